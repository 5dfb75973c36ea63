// The encoding probe, the decoding and the line splitting of subtitle files.

#include "melvoEnco.h"

#include <QtTest>

using melvoEnco::Enco;
Q_DECLARE_METATYPE(melvoEnco::Enco)

namespace {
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
    void fEncoFile_data();
    void fEncoFile();
    void fEncoAnsi();
    void fEncoLine_data();
    void fEncoLine();
};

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
    QTest::newRow("overlong is invalid")         << QByteArray("\xC0\xAF")                << melvoEnco::Ansi;
    QTest::newRow("surrogate is invalid")        << QByteArray("\xED\xA0\x80")            << melvoEnco::Ansi;
    QTest::newRow("truncated at end")            << QByteArray("\xE2\x82")                << melvoEnco::Ansi;
    QTest::newRow("utf-16 LE mark")              << QByteArray("\xFF\xFE" "a\0", 4)       << melvoEnco::Utf16LE;
    QTest::newRow("utf-16 BE mark")              << QByteArray("\xFE\xFF\0a", 4)          << melvoEnco::Utf16BE;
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
    QTest::newRow("utf-8, one stray byte")  << "srt-utf8-one-invalid-byte.srt" << melvoEnco::Utf8    << "1";
    QTest::newRow("ascii")                  << "txt-ascii.txt"                 << melvoEnco::Ansi    << "plain ascii\\second part";
    // clang-format on
}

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
    if (sName.startsWith(QLatin1String("srt-utf16"))) {
        QCOMPARE(lLine.value(2), QString::fromUtf8("Über “quotes”"));
        QCOMPARE(lLine.value(6), QString::fromUtf8("日本語"));
    }
    if (sName == QLatin1String("srt-utf8-cyrillic.srt"))
        QCOMPARE(lLine.value(2), QString::fromUtf8("Привет, мир"));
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
    const QString sText = melvoEnco::fEncoDeco(bByte, melvoEnco::Ansi);
    QCOMPARE(sText.size(), 256);
    QCOMPARE(sText.at(0x41), QChar(u'A'));
    QCOMPARE(sText.at(0x80), QChar(u'\u20AC'));
    QCOMPARE(sText.at(0x85), QChar(u'\u2026'));
    QCOMPARE(sText.at(0x93), QChar(u'\u201C'));
    QCOMPARE(sText.at(0x9C), QChar(u'\u0153'));
    QCOMPARE(sText.at(0x9F), QChar(u'\u0178'));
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

QTEST_APPLESS_MAIN(tst_enco)
#include "tst_enco.moc"
