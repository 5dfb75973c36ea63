// SPDX-License-Identifier: GPL-3.0-or-later
// The language file format: header, column cuts, duplicate keys, lookup, and the
// built-in English file itself.

#include "melvoLang.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QtTest>

using namespace melvoLang;

class tst_lang : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its _data slot by name and calls it once per data row, so the two
    // names have to change together.
    void header_data();
    void header();
    void entry_data();
    void entry();
    void blankLinesAreNoEntries();
    void fileParse();
    void firstKeyWins();
    void missingKeyShowsKey();
    void badBytesNeverCrash_data();
    void badBytesNeverCrash();
    void formRoundTrip();
    void builtInFile();
    void everyKeyInSourcesHasText();
};

void tst_lang::header_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("brackets removed")            << "[English]"                      << "English";
    QTest::newRow("blanks around trimmed")       << "   [Français]  \r"              << "Français";
    // The cut comes before the ends are removed: 19 characters leave "[Portugues do Brasi", and
    // then the "[" and the last "i" go. The closing bracket was the 21st character and is already
    // lost.
    QTest::newRow("only 19 characters taken")    << "[Portugues do Brasil]"          << "Portugues do Bras";
    // This row fixes the order of the steps. The cut leaves three blanks after "prova"; they are
    // trimmed first, and only then do the end characters go, which costs the "a". Trimming last
    // would give "Lingua di prova".
    QTest::newRow("inner blank at cut trimmed")  << "[Lingua di prova   x]"          << "Lingua di prov";
    // The ends are removed by position, without looking whether they are brackets.
    QTest::newRow("no brackets loses ends")      << "Deutsch"                        << "eutsc";
    QTest::newRow("entry as header")             << "butOkOk             OK"         << "utOkO";
    // A single character has no inside left once its ends are taken, so the name is empty.
    QTest::newRow("one character")               << "["                              << "";
    QTest::newRow("empty")                       << ""                               << "";
    // One whole character goes from each end, here an emoji of two UTF-16 units. The brackets then
    // stay, as they are no longer at the ends.
    QTest::newRow("emoji name kept whole")       << QString::fromUtf8("\xf0\x9f\x8e\xac[Film]\xf0\x9f\x8e\xac") << "[Film]";
    // clang-format on
}

void tst_lang::header()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    QCOMPARE(fLangHead(line), name);
}

void tst_lang::entry_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    const QString sLong = QString(120, QLatin1Char('x'));
    // clang-format off
    QTest::newRow("20-character key field")      << "butOkOk             OK"                       << "butOkOk"     << "OK";
    QTest::newRow("CR LF end trimmed")           << "butNoNo             No\r\n"                   << "butNoNo"     << "No";
    QTest::newRow("text trimmed")                << "butYeYe                Yes   "                << "butYeYe"     << "Yes";
    // The key field is indexes 0 to 18, index 19 separates, and the text starts at index 20. The
    // "Q" stands at 19 and so belongs to neither field.
    QTest::newRow("19-wide field loses a char")  << "butExit            Quit"                      << "butExit"     << "uit";
    QTest::newRow("leading blanks shift left")   << "   butFile             Open"                  << "butFile"     << "Open";
    QTest::newRow("key of 19 characters")        << "abcdefghijklmnopqrs Text"                     << "abcdefghijklmnopqrs" << "Text";
    // The key takes a to s, 19 characters, the "t" falls on the separating column and is lost, and
    // the text begins with "u".
    QTest::newRow("longer key is cut")           << "abcdefghijklmnopqrstuvwxyz"                   << "abcdefghijklmnopqrs" << "uvwxyz";
    QTest::newRow("short line has no text")      << "onlyKey"                                      << "onlyKey"     << "";
    // The last character is at index 19, so nothing stands where a text would start. The line
    // still counts as an entry, with an empty text.
    QTest::newRow("exactly 20 characters")       << "key20               "                         << "key20"       << "";
    QTest::newRow("21 characters")               << "key21               T"                        << "key21"       << "T";
    QTest::newRow("text cut at 99")              << "longText            " + sLong                 << "longText"    << QString(99, QLatin1Char('x'));
    // The reader hands on the bar and %1 as plain text; it neither splits nor fills them in.
    QTest::newRow("bar and placeholder kept")    << "FileProbWideMess    Line (%1) is too wide!|Go" << "FileProbWideMess" << "Line (%1) is too wide!|Go";
    QTest::newRow("non-ASCII text")              << "labGridFind         F3 → next"                << "labGridFind" << "F3 → next";
    // Inside the key a tab is an ordinary character: only the ends are trimmed.
    QTest::newRow("tab inside the key field")    << "a\tb                 X"                       << "a\tb"        << "X";
    // Columns count characters: an emoji (two UTF-16 units) at an edge stays whole.
    QTest::newRow("emoji at the key edge")       << QString(QString(18, QLatin1Char('k')) + QString::fromUtf8("\xf0\x9f\x8e\xac") + QStringLiteral(" Text"))
                                                 << QString(QString(18, QLatin1Char('k')) + QString::fromUtf8("\xf0\x9f\x8e\xac")) << "Text";
    // U+FEFF is not white space, so trimming stops at it and the two blanks behind it stay. A mark
    // within a line is also not taken for a byte-order mark and dropped.
    QTest::newRow("mark U+FEFF starting a text")  << QString(QStringLiteral("butOkOk             ") + QChar(0xFEFF) + QStringLiteral("  OK"))
                                                 << "butOkOk" << QString(QChar(0xFEFF) + QStringLiteral("  OK"));
    // 98 letters and the emoji make 99 characters but 100 UTF-16 units. Counting units would cut
    // the emoji in half; counting characters keeps it and drops the "!".
    QTest::newRow("emoji at the text edge")      << QString(QStringLiteral("emojiText           ") + QString(98, QLatin1Char('x')) + QString::fromUtf8("\xf0\x9f\x8e\xac!"))
                                                 << "emojiText" << QString(QString(98, QLatin1Char('x')) + QString::fromUtf8("\xf0\x9f\x8e\xac"));
    // clang-format on
}

void tst_lang::entry()
{
    QFETCH(QString, line);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QString sKeyx, sText;
    QVERIFY(fLangLine(line, sKeyx, sText));
    QCOMPARE(sKeyx, key);
    QCOMPARE(sText, text);
}

void tst_lang::blankLinesAreNoEntries()
{
    // Filled beforehand, so that a refused line can be seen to leave the caller's key as it was.
    QString sKeyx = QStringLiteral("kept"), sText = QStringLiteral("kept");
    QVERIFY(!fLangLine(QString(), sKeyx, sText));
    QVERIFY(!fLangLine(QStringLiteral(" \t \r"), sKeyx, sText));
    QCOMPARE(sKeyx, QStringLiteral("kept"));
}

void tst_lang::fileParse()
{
    // Mixes CR LF with bare LF, has an empty line and one of blanks only, and ends without a
    // newline: none of these may add an entry or lose one.
    const QByteArray sData = "[Testish]\r\n"
                             "butOkOk             Okay\r\n"
                             "\r\n"
                             "   \n"
                             "butNoNo             Nope\n"
                             "x\n"
                             "butYeYe             Yep";
    const objLang oLang = fLangPars(sData);
    QCOMPARE(oLang.name, QStringLiteral("Testish"));
    QCOMPARE(oLang.code, QStringList({"butOkOk", "butNoNo", "x", "butYeYe"}));
    // The two lists are paired by index. The bare key "x" must add an empty text, or "Yep" would
    // slide to index 2 and be shown for "x".
    QCOMPARE(oLang.text, QStringList({"Okay", "Nope", "", "Yep"}));

    // The first line is the header whatever it holds: an entry there is lost.
    const objLang oNoHe = fLangPars("butOkOk             OK\nbutNoNo             No\n");
    QCOMPARE(oNoHe.code, QStringList({"butNoNo"}));

    // A byte-order mark written by an editor must not end up in the language's name.
    const objLang oBom = fLangPars("\xEF\xBB\xBF[Svenska]\nbutOkOk             OK\n");
    // Were the mark left in, it would be the first character removed as an end, and the name would
    // come out as "[Svenska".
    QCOMPARE(oBom.name, QStringLiteral("Svenska"));
    QCOMPARE(fLangFind(oBom.code, oBom.text, QStringLiteral("butOkOk")), QStringLiteral("OK"));
}

void tst_lang::firstKeyWins()
{
    const objLang oLang = fLangPars("[X]\n"
                                    "butOkOk             First\n"
                                    "butOkOk             Second\n");
    // Holds for reading and lookup together: whatever the lists contain, the later line must not
    // replace the earlier text.
    QCOMPARE(fLangFind(oLang.code, oLang.text, QStringLiteral("butOkOk")), QStringLiteral("First"));
}

void tst_lang::missingKeyShowsKey()
{
    const objLang oLang = fLangPars("[X]\nbutOkOk             OK\n");
    QCOMPARE(fLangFind(oLang.code, oLang.text, QStringLiteral("msgConfWriteDone")), QStringLiteral("msgConfWriteDone"));
    // Lookup is exact and case-sensitive.
    QCOMPARE(fLangFind(oLang.code, oLang.text, QStringLiteral("butokok")), QStringLiteral("butokok"));
    // "butOk" is the beginning of a key that exists, which is not enough for a match.
    QCOMPARE(fLangFind(oLang.code, oLang.text, QStringLiteral("butOk")), QStringLiteral("butOk"));
    // Lists of different lengths (a table handed over half-filled) fall back to the key.
    QCOMPARE(fLangFind({QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("A")}, QStringLiteral("b")),
             QStringLiteral("b"));
    // With nothing to search, the key comes back even when it is empty.
    QCOMPARE(fLangFind({}, {}, QString()), QString());
}

void tst_lang::badBytesNeverCrash_data()
{
    QTest::addColumn<QByteArray>("data");
    // The factor 37 is odd, so each run of 256 steps goes through all byte values once, newline
    // included; 4096 bytes make 16 such runs. The data is the same on each run of the test, so a
    // failure can be repeated.
    QByteArray sBina;
    for (int i = 0; i < 4096; ++i)
        sBina.append(char((i * 37 + 11) & 0xff));
    // Lines k0 to k19999. The first is used up as the header, the others are keys without a text.
    QByteArray sMany;
    for (int i = 0; i < 20000; ++i)
        sMany.append("k" + QByteArray::number(i) + "\n");
    // clang-format off
    QTest::newRow("empty")           << QByteArray();
    QTest::newRow("only newlines")   << QByteArray("\n\n\n\n");
    // The length has to be given: without it the array would end at the first NUL. It counts the
    // bytes of the literal, 4 + 3 + 3 + 4 + 6 = 20, and must follow any change to it.
    QTest::newRow("NUL bytes")       << QByteArray("[A]\n\0\0\0key\0\0\0\0 text\n", 20);
    QTest::newRow("invalid UTF-8")   << QByteArray("[\xff\xfe]\n\xc3\x28\xa0\xa1 \xf0\x28\x8c\x28\n");
    QTest::newRow("binary")          << sBina;
    QTest::newRow("many short keys") << sMany;
    // clang-format on
}

void tst_lang::badBytesNeverCrash()
{
    QFETCH(QByteArray, data);
    const objLang oLang = fLangPars(data);
    // Lookup depends on both lists having the same length, so this has to hold for garbage too.
    QCOMPARE(oLang.code.size(), oLang.text.size());
    for (const QString& sText : oLang.text)
        QVERIFY(sText.size() <= cTextLeng);
    // A blank line makes no entry, so an empty key would mean that one had slipped through.
    for (const QString& sKeyx : oLang.code)
        QVERIFY(!sKeyx.isEmpty() && sKeyx.size() <= cKeyxLeng);
}

void tst_lang::formRoundTrip()
{
    const QString sLine = fLangForm(QStringLiteral("butProjBack"), QStringLiteral("Jump backward [←]"));
    // The search is case-sensitive and the key holds only a small "j", so the first capital "J" is
    // where the text begins.
    QCOMPARE(sLine.indexOf(QLatin1Char('J')), cTextStar);
    QString sKeyx, sText;
    QVERIFY(fLangLine(sLine, sKeyx, sText));
    QCOMPARE(sKeyx, QStringLiteral("butProjBack"));
    QCOMPARE(sText, QStringLiteral("Jump backward [←]"));
}

// The built-in file is read from the source tree: a key typed one column off or a
// duplicated key would silently hide a text.
void tst_lang::builtInFile()
{
    // The macro must be a string literal, since it is joined to the path at compile time.
    QFile oFile(QStringLiteral(MELVO_SOURCE_DIR "/resources/Help/Melvo_Lang_En.txt"));
    QVERIFY2(oFile.open(QIODevice::ReadOnly), qPrintable(oFile.errorString()));
    const QByteArray sData = oFile.readAll();
    QVERIFY(!sData.isEmpty());
    // Checked on the raw bytes because the reader trims a CR from line ends, so it would go
    // unnoticed further down.
    QVERIFY(!sData.contains('\r'));
    QStringDecoder oDeco(QStringDecoder::Utf8);
    // The decoder works only when its result is turned into a QString. Naming that type here makes
    // it run before hasError() is asked; with auto the check would come too early.
    const QString sText = oDeco(sData);
    QVERIFY(!oDeco.hasError());

    const QStringList sLine = sText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(sLine.first(), QStringLiteral("[English]"));
    for (int i = 1; i < sLine.size(); ++i) {
        const QString& s = sLine.at(i);
        // Column 19 must be blank and column 20 must not be, so a text one column early or late
        // fails. The last part compares the key field with the line up to its first blank, which
        // rules out a blank inside the key, a leading blank and a text begun too soon.
        QVERIFY2(s.size() > cTextStar && s.at(cTextStar - 1) == QLatin1Char(' ') &&
                     s.at(cTextStar) != QLatin1Char(' ') && s.left(cTextStar - 1).trimmed() == s.section(' ', 0, 0),
                 qPrintable(QStringLiteral("not in the 20-column layout: ") + s));
    }

    const objLang oLang = fLangPars(sData);
    QCOMPARE(oLang.name, QStringLiteral("English"));
    // A set keeps one of each key, so any duplicate makes it smaller than the list.
    QCOMPARE(QSet<QString>(oLang.code.begin(), oLang.code.end()).size(), oLang.code.size());

    // A sample of the texts the other windows rely on, exactly as the operator sees them.
    struct
    {
        const char* key;
        const char* text;
    } const sWant[] = {
        {"butOkOk", "OK"},
        {"butProjBack", "Jump backward [←]"},
        {"labGridFind", "F3 → next"},
        {"labShedRota", "Rotation (0.1°)"},
        {"FileProbWideMess", "Line (%1) is too wide!|Continue anyway..."},
        {"chkSecoText", "Display text on bottom lines when not all lines are used"},
        {"msgGridEditFull", "Too many edits: save the file to go on editing."},
        {"texRowsCent", "Show center"},
        {"diaSaveFileExte", "Supported (*.srt *.txt)"},
    };
    // The arrows take several bytes in UTF-8, so both strings need fromUtf8; a Latin-1 conversion
    // would spoil them.
    for (const auto& w : sWant)
        QCOMPARE(fLangFind(oLang.code, oLang.text, QString::fromUtf8(w.key)), QString::fromUtf8(w.text));

    // Every key the program asks for, and the ones a translator needs for completeness.
    const QStringList sKeys = {
        "barFileReading",   "barFileSrt",       "barFileTxt",       "butClea",          "butDimeCent",
        "butDimeDown",      "butDimeLeft",      "butDimeRigh",      "butDimeUpup",      "butGridColo",
        "FileConfExisTitl", "FileProbCritTitl", "FileProbOpenTitl", "FileProbSettMess", "FileProbSettTitl",
        "FileProbWarnTitl", "FileProbWideTitl", "GridTextModiTitl", "labShedFore",      "msgCleaAllTitl",
        "msgCleaGridTitl",  "msgFontWideTitl",  "radBott",          "radCenH",          "radCenV",
        "radLeft",          "radRigh",          "radTopy",          "radWindBacB",      "radWindBacG",
        "ResetConfirmMess", "ResetConfirmTitl", "texRowsCent",      "butEditCanc",      "butGridFindEnd",
        "diaFileFolder",    "GridLastItem",     "widInfoRows",      "msgFileWritProb",  "msgFlogWritProb",
        "chkSrtxKeep",      "butInfoKeep",      "cmbOutpSame",      "cmbOutpItem",      "labOutpScre",
        "labOutpSubt",      "labOutpBlan",      "labOutpHide",      "msgFileKindProb",  "msgFileSizeProb",
        "SyncDoneNote",     "SyncSoonNote",     "SyncRangNote",     "SyncUndoNote",     "SyncNextNote",
        "labOutpWait",      "cmbOutpAbse",      "msgJourLast",      "msgJourResu",      "msgJourChan",
        "msgJourWritProb",  "FlogResuLine",     "labOutpHeld",      "labOutpPani",      "labNextHint",
        "labNextLeft",      "labNotiAckn",      "msgOutpGone",      "LtcxStatLock",     "LtcxStatFree",
        "LtcxStatLost",     "LtcxKeysNote",     "labTimeSour",      "labTimeDevi",      "labTimeOffs",
        "msgFileLinkProb",  "msgFileLinkAsks",  "msgFileNewrAsks",  "msgFileFoldGone",  "msgOwnxSizeProb",
        "diaFileFilt",      "msgFormSaveDone",  "VttxProbHead",     "StlxProbCoun",     "DcpxProbDtdx",
        "diaLan2",          "Lan2ClosMess",     "Lan2ProbMess",     "labLan2Plac",      "radLan2Belo",
        "radLan2Ownx",      "labLan2Scre",      "cmbLan2None",      "msgLan2Away",      "msgLan2None",
        "msgLan2Take"};
    for (const QString& sKeyx : sKeys)
        QVERIFY2(oLang.code.contains(sKeyx), qPrintable(sKeyx));
    // An exact count of the entries, header excluded: adding or removing a text in the file means
    // changing this number as well.
    QCOMPARE(oLang.code.size(), 273);
}

// A key the program asks for but the table lacks shows on screen as the bare key.
void tst_lang::everyKeyInSourcesHasText()
{
    QFile oTabl(QStringLiteral(MELVO_SOURCE_DIR "/resources/Help/Melvo_Lang_En.txt"));
    QVERIFY(oTabl.open(QIODevice::ReadOnly));
    const objLang oLang = fLangPars(oTabl.readAll());
    // Finds only calls written just so, with a literal key and no blank or line break in between.
    // A key put together at run time is not seen here and needs its place in the list in
    // builtInFile.
    const QRegularExpression sExpr(QStringLiteral("fL\\(QStringLiteral\\(\"([A-Za-z0-9]+)\"\\)\\)"));
    // Only .cpp files are searched, in all subfolders; a key used in a header is not checked.
    QDirIterator it(QStringLiteral(MELVO_SOURCE_DIR "/src"), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int iSeen = 0;
    while (it.hasNext()) {
        QFile oFile(it.next());
        QVERIFY(oFile.open(QIODevice::ReadOnly));
        const QString sText = QString::fromUtf8(oFile.readAll());
        for (auto m = sExpr.globalMatch(sText); m.hasNext();) {
            const QString sKeyx = m.next().captured(1);
            // The grid's title before any file is loaded: its key is the English word itself.
            if (sKeyx == QStringLiteral("Grid"))
                continue;
            QVERIFY2(oLang.code.contains(sKeyx), qPrintable(oFile.fileName() + QStringLiteral(": ") + sKeyx));
            // Counts uses, not different keys, and leaves out the skipped "Grid".
            ++iSeen;
        }
    }
    // Without this the test would pass with nothing checked if the folder were empty or the
    // pattern no longer fitted the calls.
    QVERIFY(iSeen > 20);
}

QTEST_APPLESS_MAIN(tst_lang)
#include "tst_lang.moc"
