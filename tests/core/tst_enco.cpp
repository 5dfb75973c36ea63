// SPDX-License-Identifier: GPL-3.0-or-later
// The encoding probe, the decoding and the line splitting of subtitle files.

#include "melvoEnco.h"

#include <QtTest>

using melvoEnco::Enco;
// Checks how the bytes of a subtitle file become lines of text. Bytes go to fEncoProb, which picks
// the encoding, then to fEncoDeco, which makes a string, then to fEncoLine, which cuts it into
// lines; literal rows test the steps and fixture files test the chain. The Text class, which
// decodes a part at a time, is then held against that chain. QtTest feeds the rows of a _data slot
// to the slot of the same name, so both names must stay in step, and the metatype lets an encoding
// be a column.
Q_DECLARE_METATYPE(melvoEnco::Enco)

namespace {
// Writes each UTF-16 unit as two bytes and adds no mark, so a caller who wants one puts it in
// front. Surrogates pass through as they are, lone ones too. The letter a gives 61 00 in
// little-endian and 00 61 in big-endian.
QByteArray fU16(const QString& sText, bool bBigE)
{
    QByteArray bByte;
    for (const QChar c : sText) {
        const char cHigh = char(c.unicode() >> 8), cLowe = char(c.unicode() & 0xFF);
        bByte.append(bBigE ? cHigh : cLowe).append(bBigE ? cLowe : cHigh);
    }
    return bByte;
}

// Reads a fixture whole. The folder macro must expand to a string literal, since it is joined to
// the slash at compile time. A fixture that cannot be opened ends the whole run, so no row is
// tested on empty bytes by mistake.
QByteArray fData(const char* pName)
{
    QFile oFile(QStringLiteral(MELVO_TEST_DATA "/") + QLatin1String(pName));
    if (!oFile.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", pName);
    return oFile.readAll();
}
} // namespace

class tst_enco : public QObject
{
    Q_OBJECT
private slots:
    void fEncoProb_data();
    void fEncoProb();
    void fEncoUtf16_data();
    void fEncoUtf16();
    void fEncoFile_data();
    void fEncoFile();
    void fEncoAnsi();
    void fEncoLine_data();
    void fEncoLine();
    void fTextPart_data();
    void fTextPart();
    void fTextBody();
    void fTextLazy();
};

// Without a mark, valid UTF-8 sequences have to outnumber the invalid ones in these rows: one
// against one gives Ansi, two against one gives Utf8. Pure ASCII has no sequence to count and is
// Ansi as well.
void tst_enco::fEncoProb_data()
{
    QTest::addColumn<QByteArray>("bByte");
    QTest::addColumn<Enco>("eEnco");
    // clang-format off
    QTest::newRow("empty")                       << QByteArray()                          << melvoEnco::Ansi;
    QTest::newRow("pure ascii")                  << QByteArray("plain text\n")            << melvoEnco::Ansi;
    QTest::newRow("utf-8 mark, ascii after")     << QByteArray("\xEF\xBB\xBFplain")       << melvoEnco::Utf8;
    QTest::newRow("one valid sequence")          << QByteArray("caf\xC3\xA9")             << melvoEnco::Utf8;
    QTest::newRow("one valid, one invalid")      << QByteArray("caf\xC3\xA9 \xE9")        << melvoEnco::Ansi;
    QTest::newRow("two valid, one invalid")      << QByteArray("\xC3\xA9\xC3\xA8 \xE9")   << melvoEnco::Utf8;
    QTest::newRow("latin-1 A tilde")             << QByteArray("\xC3 la")                 << melvoEnco::Ansi;
    QTest::newRow("cp1252 oe")                   << QByteArray("c\x9Cur")                 << melvoEnco::Ansi;
    QTest::newRow("three-byte sequence")         << QByteArray("\xE2\x82\xAC")            << melvoEnco::Utf8;
    QTest::newRow("four-byte sequence")          << QByteArray("\xF0\x9F\x98\x80")        << melvoEnco::Utf8;
    // C0 AF would be a slash spelled in two bytes where one is enough, and ED A0 80 in the next
    // row would be the surrogate U+D800; UTF-8 forbids both.
    QTest::newRow("overlong is invalid")         << QByteArray("\xC0\xAF")                << melvoEnco::Ansi;
    QTest::newRow("surrogate is invalid")        << QByteArray("\xED\xA0\x80")            << melvoEnco::Ansi;
    QTest::newRow("truncated at end")            << QByteArray("\xE2\x82")                << melvoEnco::Ansi;
    // The literal is split because a hex escape takes in all hex digits that follow, and the
    // letter a is one. The explicit sizes keep the NUL bytes, at which a QByteArray made from a
    // bare literal would stop.
    QTest::newRow("utf-16 LE mark")              << QByteArray("\xFF\xFE" "a\0", 4)       << melvoEnco::Utf16LE;
    QTest::newRow("utf-16 BE mark")              << QByteArray("\xFE\xFF\0a", 4)          << melvoEnco::Utf16BE;
    // This mark begins with FF FE, the whole UTF-16 LE mark, so the longer one has to be
    // recognised before the shorter.
    QTest::newRow("utf-32 LE mark")              << QByteArray("\xFF\xFE\0\0a\0\0\0", 8)  << melvoEnco::Utf32LE;
    QTest::newRow("utf-32 BE mark")              << QByteArray("\0\0\xFE\xFF\0\0\0a", 8)  << melvoEnco::Utf32BE;
    // clang-format on
}

void tst_enco::fEncoProb()
{
    QFETCH(QByteArray, bByte);
    QFETCH(Enco, eEnco);
    QCOMPARE(melvoEnco::fEncoProb(bByte), eEnco);
}

// UTF-16 without a mark: the rule on the NUL bytes of the first 4 KB.
void tst_enco::fEncoUtf16_data()
{
    QTest::addColumn<QByteArray>("bByte");
    QTest::addColumn<Enco>("eEnco");
    QTest::addColumn<QString>("sHead"); // the start of the decoded text, when UTF-16
    const QString sSrtx = QStringLiteral("1\r\n00:00:01,000 --> 00:00:02,000\r\nHello there\r\n\r\n");
    const QString sLati = QString::fromUtf8("éàüçÉÀÜÇ«»");
    // U+4E00 and U+3000 have a NUL low byte, on the side where the other byte order would have its
    // NULs. These few must not upset the choice made from the ASCII digits and line ends.
    const QString sCjke = QString::fromUtf8("1\n00:00:01,000 --> 00:00:02,000\n一二三　日本語\n");
    // One unit in four has a NUL high byte, 50 NULs in 400 bytes, and the text is still found; the
    // next one has one in five, 50 NULs in 500 bytes, and is not. The Cyrillic letters have no NUL
    // in either byte.
    const QString sQuar = QString::fromUtf8("aПри").repeated(50);  // ASCII a quarter of the text
    const QString sFift = QString::fromUtf8("aПрив").repeated(50); // a fifth
    // 28 bytes taken 200 times make 5600, more than the 4096 that are looked at, so what is
    // appended to this lies outside the probe.
    const QByteArray bAsci = QByteArray("plain 8-bit text, all ASCII\n").repeated(200);
    QByteArray bNulx("1\n00:00:01,000 --> 00:00:02,000\nnul");
    bNulx.append('\0').append("here\n");
    // clang-format off
    QTest::newRow("LE, ASCII subrip")               << fU16(sSrtx, false)                 << melvoEnco::Utf16LE << QStringLiteral("1\r\n");
    QTest::newRow("BE, ASCII subrip")               << fU16(sSrtx, true)                  << melvoEnco::Utf16BE << QStringLiteral("1\r\n");
    QTest::newRow("LE, Latin-1 letters, no ASCII")  << fU16(sLati, false)                 << melvoEnco::Utf16LE << QString::fromUtf8("éàü");
    QTest::newRow("BE, Latin-1 letters, no ASCII")  << fU16(sLati, true)                  << melvoEnco::Utf16BE << QString::fromUtf8("éàü");
    QTest::newRow("LE, CJK with NUL low bytes")     << fU16(sCjke, false)                 << melvoEnco::Utf16LE << QStringLiteral("1\n0");
    QTest::newRow("BE, CJK with NUL low bytes")     << fU16(sCjke, true)                  << melvoEnco::Utf16BE << QStringLiteral("1\n0");
    QTest::newRow("LE, a quarter ASCII")            << fU16(sQuar, false)                 << melvoEnco::Utf16LE << QString::fromUtf8("aПри");
    QTest::newRow("BE, a quarter ASCII")            << fU16(sQuar, true)                  << melvoEnco::Utf16BE << QString::fromUtf8("aПри");
    QTest::newRow("LE, a fifth ASCII is not found") << fU16(sFift, false)                 << melvoEnco::Ansi << QString();
    QTest::newRow("LE after 4 KB of ASCII")         << bAsci + fU16(sSrtx, false)         << melvoEnco::Ansi << QString();
    // The subrip text is 49 units, 98 bytes; 60 of them make 5880 bytes, so the 8-bit tail begins
    // past the first 4096.
    QTest::newRow("LE, 8-bit after 4 KB")           << fU16(sSrtx.repeated(60), false) + bAsci << melvoEnco::Utf16LE << QStringLiteral("1\r\n");
    QTest::newRow("odd last byte ignored")          << fU16(sSrtx, false) + "x"           << melvoEnco::Utf16LE << QStringLiteral("1\r\n");
    QTest::newRow("8-bit ASCII")                    << bAsci                              << melvoEnco::Ansi << QString();
    QTest::newRow("8-bit Latin-1")                  << QByteArray("d\xE9j\xE0 vu, c\x9Cur\n") << melvoEnco::Ansi << QString();
    QTest::newRow("8-bit with one NUL byte")        << bNulx                              << melvoEnco::Ansi << QString();
    QTest::newRow("8-bit padded with NUL bytes")    << bAsci.left(100) + QByteArray(400, '\0') << melvoEnco::Ansi << QString();
    QTest::newRow("UTF-8 stays UTF-8")              << sLati.toUtf8()                     << melvoEnco::Utf8 << QString();
    // Read as 16-bit units, this has NUL high bytes throughout but also a NUL low byte in every
    // second unit, so it must not pass for UTF-16.
    QTest::newRow("UTF-32 LE without a mark")       << QByteArray("a\0\0\0b\0\0\0c\0\0\0", 12) << melvoEnco::Ansi << QString();
    QTest::newRow("empty")                          << QByteArray()                       << melvoEnco::Ansi << QString();
    // clang-format on
}

void tst_enco::fEncoUtf16()
{
    QFETCH(QByteArray, bByte);
    QFETCH(Enco, eEnco);
    QFETCH(QString, sHead);
    QCOMPARE(melvoEnco::fEncoProb(bByte), eEnco);
    // Decoded from the very first byte: no character is taken for a mark.
    if (!sHead.isEmpty())
        QCOMPARE(melvoEnco::fEncoDeco(bByte, eEnco).left(sHead.size()), sHead);
}

void tst_enco::fEncoFile_data()
{
    QTest::addColumn<QString>("sName");
    QTest::addColumn<Enco>("eEnco");
    QTest::addColumn<QString>("sFirs"); // the first line as decoded
    // clang-format off
    QTest::newRow("latin-1 with A tilde")   << "txt-latin1-a-tilde.txt"        << melvoEnco::Ansi    << QString::fromUtf8("À bientôt\\Ã la fin");
    QTest::newRow("cp1252 oe and quotes")   << "txt-cp1252-oe-quotes.txt"      << melvoEnco::Ansi    << QString::fromUtf8("“Cœur” – déjà… 5 €");
    QTest::newRow("utf-8 cyrillic")         << "srt-utf8-cyrillic.srt"         << melvoEnco::Utf8    << "1";
    QTest::newRow("utf-8 mark, CR LF")      << "srt-crlf-bom.srt"              << melvoEnco::Utf8    << "1";
    QTest::newRow("utf-16 LE")              << "srt-utf16le-bom.srt"           << melvoEnco::Utf16LE << "1";
    QTest::newRow("utf-16 BE")              << "srt-utf16be-bom.srt"           << melvoEnco::Utf16BE << "1";
    QTest::newRow("utf-16 LE, no mark")     << "srt-utf16le-nomark.srt"        << melvoEnco::Utf16LE << "1";
    QTest::newRow("utf-16 BE, no mark")     << "srt-utf16be-nomark.srt"        << melvoEnco::Utf16BE << "1";
    QTest::newRow("utf-16 LE cyrillic, no mark") << "srt-utf16le-nomark-cyrillic.srt" << melvoEnco::Utf16LE << "1";
    QTest::newRow("utf-16 BE cyrillic, no mark") << "srt-utf16be-nomark-cyrillic.srt" << melvoEnco::Utf16BE << "1";
    QTest::newRow("utf-8, one stray byte")  << "srt-utf8-one-invalid-byte.srt" << melvoEnco::Utf8    << "1";
    QTest::newRow("ascii")                  << "txt-ascii.txt"                 << melvoEnco::Ansi    << "plain ascii\\second part";
    // clang-format on
}

// The decoding gets the expected encoding, which the comparison before it has shown equal to the
// probed one. A SubRip cue is a number, a time line, the text and an empty line, so index 2 is the
// text of the first cue and index 6 that of the second.
void tst_enco::fEncoFile()
{
    QFETCH(QString, sName);
    QFETCH(Enco, eEnco);
    QFETCH(QString, sFirs);
    const QByteArray bByte = fData(sName.toUtf8().constData());
    QCOMPARE(melvoEnco::fEncoProb(bByte), eEnco);
    const QStringList lLine = melvoEnco::fEncoLine(melvoEnco::fEncoDeco(bByte, eEnco));
    QVERIFY(!lLine.isEmpty());
    QCOMPARE(lLine.first(), sFirs);
    // This case comes first because two of the cyrillic names also start with srt-utf16 but hold
    // other text. value() gives an empty string past the end, so a short list fails the comparison
    // instead of asserting.
    if (sName.contains(QLatin1String("cyrillic")))
        QCOMPARE(lLine.value(2), QString::fromUtf8("Привет, мир"));
    else if (sName.startsWith(QLatin1String("srt-utf16"))) {
        QCOMPARE(lLine.value(2), QString::fromUtf8("Über “quotes”"));
        QCOMPARE(lLine.value(6), QString::fromUtf8("日本語"));
    }
    if (sName == QLatin1String("srt-utf8-one-invalid-byte.srt")) {
        QCOMPARE(lLine.value(2), QString::fromUtf8("Ça déjà vu"));
        QCOMPARE(lLine.value(6), QStringLiteral(u"stray \uFFFD byte"));
    }
}

void tst_enco::fEncoAnsi()
{
    // Every byte has a character; 0x80..0x9F are Windows-1252 except the five undefined.
    QByteArray bByte;
    for (int i = 0; i < 256; ++i)
        bByte.append(char(i));
    // Byte and index are the same number below, which holds only while each byte, NUL included,
    // gives exactly one character; the size check stands for that.
    const QString sText = melvoEnco::fEncoDeco(bByte, melvoEnco::Ansi);
    QCOMPARE(sText.size(), 256);
    QCOMPARE(sText.at(0x41), QChar(u'A'));
    QCOMPARE(sText.at(0x80), QChar(u'\u20AC'));
    QCOMPARE(sText.at(0x85), QChar(u'\u2026'));
    QCOMPARE(sText.at(0x93), QChar(u'\u201C'));
    QCOMPARE(sText.at(0x9C), QChar(u'\u0153'));
    QCOMPARE(sText.at(0x9F), QChar(u'\u0178'));
    // The five come out as the control character of the same number, so they are neither dropped
    // nor replaced by U+FFFD.
    for (int i : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        QCOMPARE(sText.at(i).unicode(), char16_t(i));
    QCOMPARE(sText.at(0xC3), QChar(u'\u00C3'));
    QCOMPARE(sText.at(0xFF), QChar(u'\u00FF'));
    // A mark of UTF-8 at the start is not text; one inside the text is.
    QCOMPARE(melvoEnco::fEncoDeco(QByteArray("\xEF\xBB\xBF"
                                             "a\xEF\xBB\xBF"),
                                  melvoEnco::Utf8),
             QStringLiteral(u"a\uFEFF"));
}

// A line end closes a line and does not open another: one LF alone gives one empty line, while no
// text gives no line at all. CR LF counts as one end, but LF CR as two, hence the empty line in
// its row.
void tst_enco::fEncoLine_data()
{
    QTest::addColumn<QString>("sText");
    QTest::addColumn<QStringList>("lLine");
    // clang-format off
    QTest::newRow("empty")               << ""              << QStringList{};
    QTest::newRow("one line, no end")    << "a"             << QStringList{"a"};
    QTest::newRow("LF at the end")       << "a\n"           << QStringList{"a"};
    QTest::newRow("empty line kept")     << "a\n\nb"        << QStringList{"a", "", "b"};
    QTest::newRow("CR LF")               << "a\r\nb\r\n"    << QStringList{"a", "b"};
    QTest::newRow("lone CR")             << "a\rb\r\rc"     << QStringList{"a", "b", "", "c"};
    QTest::newRow("LF CR is two ends")   << "a\n\rb"        << QStringList{"a", "", "b"};
    QTest::newRow("mixed")               << "a\r\nb\nc\rd"  << QStringList{"a", "b", "c", "d"};
    QTest::newRow("only a line end")     << "\n"            << QStringList{""};
    // clang-format on
}

void tst_enco::fEncoLine()
{
    QFETCH(QString, sText);
    QFETCH(QStringList, lLine);
    QCOMPARE(melvoEnco::fEncoLine(sText), lLine);
}

namespace {
// toUcs4 joins a surrogate pair into one code point before the bytes are written. U+1F600 gives 00
// F6 01 00 in little-endian, where k counts from the lowest byte, and 00 01 F6 00 in big-endian.
QByteArray fU32(const QString& sText, bool bBigE)
{
    QByteArray bByte;
    for (const uint c : sText.toUcs4())
        for (int k = 0; k < 4; ++k)
            bByte.append(char(c >> (8 * (bBigE ? 3 - k : k))));
    return bByte;
}
} // namespace

// The lines the readers take, decoded and split a part at a time, are the lines of the
// whole text decoded at once, whatever the size of the parts: a part may end anywhere in
// a character, a UTF-16 pair, a CR LF or a run of invalid bytes, and the line count known
// from the start is the count of the lines split.
void tst_enco::fTextPart_data()
{
    QTest::addColumn<QByteArray>("bByte");
    QTest::addColumn<Enco>("eEnco");
    // Five lines, the third of them empty between two CRs. The break in the literal keeps the
    // letter a out of the hex escape before it.
    const QString sPair = QString::fromUtf8("\xF0\x9F\x98\x80\r\n\xF0\x9F\x98\x80"
                                            "a\r\rb\n\xF0\x9F\x98\x80");
    // clang-format off
    QTest::newRow("UTF-8, two-byte characters")    << QByteArray("a\nd\xC3\xA9j\xC3\xA0\nb\xC3\xA9") << melvoEnco::Utf8;
    QTest::newRow("UTF-8, four-byte characters")   << QByteArray("\xF0\x9F\x98\x80\n\xF0\x9F\x98\x80x\r\n\xF0\x9F\x98\x80") << melvoEnco::Utf8;
    QTest::newRow("UTF-8, CR LF everywhere")       << QByteArray("a\r\nb\r\n\r\nc\r\n")       << melvoEnco::Utf8;
    QTest::newRow("lone CR and CR LF mixed")       << QByteArray("a\rb\r\n\rc\r\r\n\r")     << melvoEnco::Utf8;
    QTest::newRow("UTF-8 cut off at the end")      << QByteArray("a\nb\n\xE2\x82")             << melvoEnco::Utf8;
    QTest::newRow("UTF-8 cut off, no line end")    << QByteArray("\xF0\x9F\x98")                << melvoEnco::Utf8;
    QTest::newRow("UTF-8 invalid next to ends")    << QByteArray("\xF0\xBF\n\xC2\r\n\xE0\x80\r\xFFx\xED\xA0\x80\n\xC0") << melvoEnco::Utf8;
    QTest::newRow("UTF-8 mark, then a second one") << QByteArray("\xEF\xBB\xBF" "a\n\xEF\xBB\xBF" "b\n") << melvoEnco::Utf8;
    QTest::newRow("UTF-8 mark only")               << QByteArray("\xEF\xBB\xBF")                << melvoEnco::Utf8;
    QTest::newRow("UTF-16 LE pairs, mark")         << QByteArray("\xFF\xFE") + fU16(sPair, false) << melvoEnco::Utf16LE;
    QTest::newRow("UTF-16 BE pairs, no mark")      << fU16(sPair, true)                         << melvoEnco::Utf16BE;
    QTest::newRow("UTF-16 LE odd last byte")       << fU16(QStringLiteral("a\r\nb"), false) + "x" << melvoEnco::Utf16LE;
    QTest::newRow("UTF-16 LE odd byte after end")  << fU16(QStringLiteral("a\r\nb\n"), false) + "x" << melvoEnco::Utf16LE;
    // The first two halves would make one character if put together, but a line end stands between
    // them, so each must stay on its own line.
    QTest::newRow("UTF-16 lone halves at ends")    << fU16(QString(QChar(0xD83D)) + "\n" + QChar(0xDE00) + "\r\n" + QChar(0xD83D), false) << melvoEnco::Utf16LE;
    QTest::newRow("UTF-32 LE, mark")               << QByteArray("\xFF\xFE\0\0", 4) + fU32(sPair, false) << melvoEnco::Utf32LE;
    QTest::newRow("UTF-32 BE, cut last unit")      << QByteArray("\0\0\xFE\xFF", 4) + fU32(sPair, true) + QByteArray("\0\0", 2) << melvoEnco::Utf32BE;
    QTest::newRow("8-bit")                         << QByteArray("d\xE9j\xE0\r\n\x9C\n\x81\r")   << melvoEnco::Ansi;
    QTest::newRow("8-bit, no line end")            << QByteArray("abc")                         << melvoEnco::Ansi;
    QTest::newRow("only line ends")                << QByteArray("\n\r\n\r\r\n\n")               << melvoEnco::Ansi;
    QTest::newRow("8-bit, 3000 empty lines")       << QByteArray(3000, '\n') + "a"            << melvoEnco::Ansi;
    QTest::newRow("UTF-8, 3000 empty lines")       << QByteArray(3000, '\n') + "\xC3\xA9"      << melvoEnco::Utf8;
    QTest::newRow("empty")                         << QByteArray()                              << melvoEnco::Ansi;
    QTest::newRow("empty, UTF-16")                 << QByteArray()                              << melvoEnco::Utf16LE;
    // clang-format on
    // Lines of every length from 0 to 20 with every kind of line end, 8-bit letters at
    // every place: line ends and bytes past ASCII at every offset of a word of the text.
    QByteArray bLong, bLife;
    const char* const cEnds[] = {"\n", "\r\n", "\r"};
    const char cHigh[] = {char(0xE9), char(0x8A), char(0x8D), char(0xFF)};
    for (int n = 0; n < 300; ++n) {
        QByteArray bLine;
        // The 8-bit letter changes its place as n grows. For n = 7 the line has 7 places, and 49 +
        // 3k is a multiple of 11 at k = 2 only, so it is a, b, 0x8D, d, e, f, g, and 7 % 3 = 1
        // ends it with CR LF.
        for (int k = 0; k < n % 21; ++k)
            bLine += (n * 7 + k * 3) % 11 == 0 ? cHigh[k % 4] : char('a' + k);
        bLong += bLine + cEnds[n % 3];
        bLife += bLine + '\n';
    }
    QTest::newRow("8-bit, lines of every length") << bLong << melvoEnco::Ansi;
    QTest::newRow("8-bit, LF only, every length") << bLife << melvoEnco::Ansi;
    // The same text in other encodings is made by decoding the 8-bit bytes and encoding the result
    // again. Each 8-bit letter takes two bytes in UTF-8, so a part can end inside it.
    QTest::newRow("UTF-8, lines of every length")
        << melvoEnco::fEncoDeco(bLong, melvoEnco::Ansi).toUtf8() << melvoEnco::Utf8;
    QTest::newRow("UTF-16, lines of every length")
        << fU16(melvoEnco::fEncoDeco(bLong, melvoEnco::Ansi), false) << melvoEnco::Utf16LE;
    // The fixtures become rows as well, with the encoding the probe gives them, so a file added to
    // the folder is tested without a change here.
    const QDir oData(QStringLiteral(MELVO_TEST_DATA));
    for (const QString& sName : oData.entryList(QDir::Files)) {
        const QByteArray bByte = fData(sName.toUtf8().constData());
        QTest::newRow(qPrintable(sName)) << bByte << melvoEnco::fEncoProb(bByte);
    }
}

void tst_enco::fTextPart()
{
    QFETCH(QByteArray, bByte);
    QFETCH(Enco, eEnco);
    const QStringList lLine = melvoEnco::fEncoLine(melvoEnco::fEncoDeco(bByte, eEnco));
    // Ends as the 1-based number of the last line with something other than white space, or 0 when
    // there is none: a, b and a blank line give 2.
    int iLast = int(lLine.size());
    while (iLast > 0 && lLine.at(iLast - 1).trimmed().isEmpty())
        --iLast;
    // Holds cTextPart first, then 1, 2, 3 and so on up to one more than the byte count, where a
    // single part has room for the whole input, but not beyond 70. Three bytes add the sizes 1 to
    // 4, no bytes add only 1.
    QList<qsizetype> lPart{melvoEnco::cTextPart};
    for (qsizetype i = 1; i <= qMin<qsizetype>(bByte.size() + 1, 70); ++i)
        lPart << i;
    for (const qsizetype iPart : lPart) {
        const melvoEnco::Text oText(bByte, eEnco, iPart);
        QCOMPARE(oText.fCoun(), int(lLine.size()));
        QStringList lRead;
        // Lines are numbered from 1. The loop ends at the first number fHave refuses, so a line
        // too few or too many shows in the comparison. toString copies the line out of the view.
        for (int i = 1; oText.fHave(i); ++i)
            lRead << oText.fLine(i).toString();
        QCOMPARE(lRead, lLine);
        QCOMPARE(oText.fLine(int(lLine.size()) + 1).size(), 0);
        QCOMPARE(oText.fHave(0), false);
        // One number past the end is asked too, and fBody must be false there. Blank lines before
        // iLast still count as body.
        for (int i = 1; i <= lLine.size() + 1; ++i)
            QCOMPARE(oText.fBody(i), i <= iLast);
    }
    // The text decoded already is split the same way.
    QStringList lRead;
    const melvoEnco::Text oText(melvoEnco::fEncoDeco(bByte, eEnco));
    for (int i = 1; oText.fHave(i); ++i)
        lRead << oText.fLine(i).toString();
    QCOMPARE(lRead, lLine);
    QCOMPARE(oText.fCoun(), int(lLine.size()));
}

// The empty lines that end a file are those with nothing but white space, Unicode spaces
// included; asked in any order, the answer stays the same.
void tst_enco::fTextBody()
{
    const melvoEnco::Text oText(QStringList{"a", "", " \t", "b", "", QStringLiteral(u"\u3000\u00A0"), ""});
    QCOMPARE(oText.fBody(7), false);
    QCOMPARE(oText.fBody(5), false);
    QCOMPARE(oText.fBody(2), true);
    QCOMPARE(oText.fBody(4), true);
    QCOMPARE(oText.fBody(6), false);
    QCOMPARE(oText.fBody(1), true);
    QCOMPARE(oText.fBody(8), false);
    QCOMPARE(melvoEnco::Text(QStringList{"", " "}).fBody(1), false);
    QCOMPARE(melvoEnco::Text(QStringList{}).fBody(1), false);
}

// A long file is decoded only as far as it is read.
void tst_enco::fTextLazy()
{
    const QByteArray bByte = QByteArray("1\n00:00:01,000 --> 00:00:02,000\nsome text\n\n").repeated(100000);
    const melvoEnco::Text oText(bByte, melvoEnco::Utf8);
    // The count is known while nothing is decoded yet. Both checks have to stand before fHave,
    // which starts the decoding.
    QCOMPARE(oText.fCoun(), 400000);
    QCOMPARE(oText.fDone(), 0);
    QVERIFY(oText.fHave(1));
    QVERIFY(oText.fDone() > 0);
    QVERIFY(oText.fDone() < 100000);
    // 399999 is 4 * 99999 + 3, the text line of the last of 100000 cues. Reaching it leaves all
    // 400000 lines done, the empty one after it included.
    QCOMPARE(oText.fLine(399999), QStringView(u"some text"));
    QCOMPARE(oText.fDone(), 400000);
    QCOMPARE(oText.fBody(400000), false);
    QCOMPARE(oText.fBody(399999), true);
}

// Runs without an application object, so the tests may use nothing that needs one. The moc output
// is included because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_APPLESS_MAIN(tst_enco)
#include "tst_enco.moc"
