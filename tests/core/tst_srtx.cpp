// SPDX-License-Identifier: GPL-3.0-or-later
// The SubRip grammar: every problem text and its numbers, what is stored when the reading
// ends early, the state each block carries, and the previous time out that lives from one
// file to the next.

#include "melvoEnco.h"
#include "melvoForm.h"
#include "melvoSrtx.h"

#include <QtTest>

namespace {
// The dot between the subject of a problem and its detail, as in "Timecode · wrong hours format".
// It is written as an escape, so the encoding of the source file does not matter.
const QString cDot = QStringLiteral(u"\u00B7");

// One reading reduced to lists that compare in a single step, with the full result kept beside
// them for the tests that need its other fields.
struct Run
{
    QStringList lRows; // "time in|time out|line 1|line 2|line 3|line 4" per block
    QStringList lNumb; // the subtitle counter each block was read with
    QString sErro;
    melvoSrtx::Resu oResu;
};

// Everything a reading gives, as one text: each block with the state it carries, and the
// result's fields.
QString fRunWhol(const melvoSrtx::Resu& oResu)
{
    // Two readings are equal when these texts are equal. A field left out here would escape the
    // comparison in fRun, so a new field of Block or Resu has to be added as well.
    QString sWhol;
    for (const melvoSrtx::Block& b : oResu.lBloc) {
        sWhol += QStringList{b.sTinx, b.sTout, b.sText[0], b.sText[1], b.sText[2], b.sText[3]}.join('|');
        sWhol +=
            QStringLiteral(" #%1 r%2 p%3 e%4 m%5").arg(b.iLine).arg(b.iRows).arg(b.iPrev).arg(b.iErro).arg(b.iMeas);
        // The styles of all text lines are written, also of those past the last line in use, so
        // these must agree between readings too.
        for (const melvoForm::Carry& c : b.oCarr)
            sWhol += QStringLiteral(" %1%2%3").arg(c.bB).arg(c.bI).arg(c.bU);
        sWhol += QLatin1Char('\n');
    }
    return sWhol +
           QStringLiteral("%1|%2|%3%4%5|%6|%7|%8|%9|")
               .arg(oResu.sErro)
               .arg(oResu.iPrev)
               .arg(oResu.oCarr.bB)
               .arg(oResu.oCarr.bI)
               .arg(oResu.oCarr.bU)
               .arg(oResu.bOkay)
               .arg(oResu.iSkip)
               .arg(oResu.bStop)
               .arg(oResu.iText) +
           oResu.sStop;
}

// Reads a whole text as the window does, into a list of rows; iStopRows: the file line at
// which the reading is asked to stop. The text is read from its lines split at once, and
// again from its bytes in UTF-8 and in UTF-16 decoded a few bytes at a time (so parts end at
// every line end the text has): all readings must give the same.
Run fRun(const QString& sText, int& iPrev, melvoForm::Carry& oCarr, int iStopRows = 0, bool bKeep = false)
{
    Run oRun;
    // One way of reading for all sources of the text, with the same starting state, stop request
    // and bKeep. A stop line of 0 matches nothing, because file lines count from 1.
    const auto fRead = [&](const melvoEnco::Text& oText) {
        return melvoSrtx::fReadAll(
            oText, iPrev, oCarr, [iStopRows](int iRows) { return iRows == iStopRows; }, bKeep);
    };
    oRun.oResu = fRead(melvoEnco::Text(sText));
    const QString sWhol = fRunWhol(oRun.oResu);
    // These are the code units as they lie in memory, two bytes each, so they count as Utf16LE on
    // a little-endian machine.
    QByteArray bU16(reinterpret_cast<const char*>(sText.utf16()), sText.size() * 2);
    // With parts of 1 byte each UTF-16 unit and each longer UTF-8 character is split. With 5, an
    // odd size, parts also end in the middle of a unit, and 64 holds whole units.
    for (qsizetype iPart : {1, 5, 64}) {
        const QString sUtf8 = fRunWhol(fRead(melvoEnco::Text(sText.toUtf8(), melvoEnco::Utf8, iPart)));
        const QString sUt16 = fRunWhol(fRead(melvoEnco::Text(bU16, melvoEnco::Utf16LE, iPart)));
        // QFAIL would return without a value, which a function giving a Run cannot do. qFail
        // records the failure and the function goes on, so the caller's own checks still run.
        if (sUtf8 != sWhol || sUt16 != sWhol)
            QTest::qFail(qPrintable(QStringLiteral("read in parts of %1 bytes:\n%2\n%3\nwhole:\n%4")
                                        .arg(iPart)
                                        .arg(sUtf8, sUt16, sWhol)),
                         __FILE__, __LINE__);
    }
    for (const melvoSrtx::Block& b : oRun.oResu.lBloc) {
        oRun.lRows << QStringList{b.sTinx, b.sTout, b.sText[0], b.sText[1], b.sText[2], b.sText[3]}.join('|');
        oRun.lNumb << QString::number(b.iLine);
    }
    oRun.sErro = oRun.oResu.sErro;
    // The state goes back to the caller after all seven readings. Writing it earlier would let one
    // reading start from where another ended, and they would differ for that reason alone.
    iPrev = oRun.oResu.iPrev;
    oCarr = oRun.oResu.oCarr;
    return oRun;
}

// For texts read on their own: no previous time out, no carried style, no stop, and the state
// after the reading is dropped.
Run fRun(const QString& sText)
{
    int iPrev = 0;
    melvoForm::Carry oCarr;
    return fRun(sText, iPrev, oCarr);
}

QString fE(int iLine, int iRows, const QString& sDeta)
{
    return QStringLiteral("|%1 (file line %2) - ").arg(iLine).arg(iRows) + sDeta;
}

// The entry that follows a critical problem when the reading ends there. It repeats the subtitle
// and file line of the problem itself.
QString fStop(int iLine, int iRows)
{
    return fE(iLine, iRows, QStringLiteral("STOPPED BEFORE END OF FILE"));
}

// Reading on past a broken block: the entry that takes the place of the STOPPED one.
QString fSkip(int iLine, int iRows, int iResu)
{
    // File lines count from 1, so an iResu of 0 is free to mean that no place to go on was found.
    return fE(iLine, iRows,
              iResu ? QStringLiteral("SKIPPED TO FILE LINE %1").arg(iResu) : QStringLiteral("SKIPPED TO END OF FILE"));
}

// A fixture's text, decoded as the window decodes a file.
QString fData(const char* pName)
{
    // MELVO_TEST_DATA must be a string literal, since it is joined with "/" at compile time.
    QFile oFile(QStringLiteral(MELVO_TEST_DATA "/") + QLatin1String(pName));
    // The text returned for a fixture that cannot be opened is no valid subtitle number, so the
    // row using it fails instead of passing as an empty file.
    if (!oFile.open(QIODevice::ReadOnly))
        return QStringLiteral("missing fixture");
    const QByteArray bByte = oFile.readAll();
    return melvoEnco::fEncoDeco(bByte, melvoEnco::fEncoProb(bByte));
}

// The three times follow each other without touching: 1000 to 2000, 3000 to 4000 and 5000 to 6000
// ms. Used in this order they raise no problem; a row that wants one swaps or alters them.
const QString T1 = QStringLiteral("00:00:01,000 --> 00:00:02,000");
const QString T2 = QStringLiteral("00:00:03,000 --> 00:00:04,000");
const QString T3 = QStringLiteral("00:00:05,000 --> 00:00:06,000");
} // namespace

// The tests work at two levels. fVeriHour, fVeriNumb, fVeriText and fHourSpli call the checks for
// a single line, while the others read whole texts through fRun, which also compares the ways of
// decoding. Slots ending in _data fill the table for the slot of the same name. Each test starts
// from its own previous time out and styles, so their order does not matter.
class tst_srtx : public QObject
{
    Q_OBJECT
private slots:
    void fReadAll_data();
    void fReadAll();
    void fVeriHour_data();
    void fVeriHour();
    void fVeriNumb_data();
    void fVeriNumb();
    void fVeriText_data();
    void fVeriText();
    void fPrevOverFiles();
    void fStopProt_data();
    void fStopProt();
    void fBlocStat();
    void fReadKeep_data();
    void fReadKeep();
    void fHourSpli_data();
    void fHourSpli();
};

void tst_srtx::fReadAll_data()
{
    // lRows and sErro are the blocks and the joined problem entries. bOkay turns false at a
    // critical problem, iText is the largest number of text lines in a block, and sStop is the
    // closing time.
    QTest::addColumn<QString>("sText");
    QTest::addColumn<QStringList>("lRows");
    QTest::addColumn<QString>("sErro");
    QTest::addColumn<bool>("bOkay");
    QTest::addColumn<int>("iText");
    QTest::addColumn<QString>("sStop");

    // Under the limit of 99 by itself, but above it once the 7 characters of <i> and </i> are put
    // around it.
    const QString sX96 = QString(96, QLatin1Char('x'));
    // The start of a result row for a block timed with T1; the four text lines follow.
    const QString sStrt = QStringLiteral("00:00:01,000|00:00:02,000|");
    // clang-format off
    QTest::newRow("one block")
        << "1\n00:01:10,680 --> 00:01:12,477\nHello\n\n"
        << QStringList{"00:01:10,680|00:01:12,477|Hello|||"} << "" << true << 1 << "00:01:12,477";
    // The first number is taken as it comes, and counting goes on from there, so 5, 6, 7 raises
    // nothing.
    QTest::newRow("numbering may start at 5")
        << "5\n" + T1 + "\na\n\n6\n" + T2 + "\nb\n\n7\n" + T3 + "\nc\n"
        << QStringList{sStrt + "a|||", "00:00:03,000|00:00:04,000|b|||", "00:00:05,000|00:00:06,000|c|||"}
        << "" << true << 1 << "00:00:06,000";
    QTest::newRow("number skipped: one warning, counter follows")
        << "1\n" + T1 + "\na\n\n2\n" + T2 + "\nb\n\n4\n" + T3 + "\nc\n\n5\n00:00:07,000 --> 00:00:08,000\nd\n"
        << QStringList{sStrt + "a|||", "00:00:03,000|00:00:04,000|b|||", "00:00:05,000|00:00:06,000|c|||",
                       "00:00:07,000|00:00:08,000|d|||"}
        << fE(3, 9, "Subtitle number " + cDot + " read: 4, expected: 3") << true << 1 << "00:00:08,000";
    // The entry is spelled out because fE takes an int, and 2147483648 is one more than an int
    // holds.
    QTest::newRow("number at the largest int: the next expected is reported, not wrapped")
        << fData("srt-number-int-max.srt")
        << QStringList{sStrt + "one|||", "00:00:03,000|00:00:04,000|two|||"}
        << "|2147483648 (file line 5) - Subtitle number " + cDot + " read: 2147483647, expected: 2147483648"
        << true << 1 << "00:00:04,000";
    // The first empty line closes block 1 and the second stands where a number is due. Compare the
    // row with three empty lines at the end, where nothing follows and no problem is raised.
    QTest::newRow("two empty lines between blocks stop")
        << "1\n" + T1 + "\na\n\n\n2\n" + T2 + "\nb\n"
        << QStringList{sStrt + "a|||"}
        << fE(1, 5, "Subtitle number " + cDot + " unexpected empty line") + fStop(1, 5) << false << 1 << "";
    QTest::newRow("number line not a number stops")
        << "1\n" + T1 + "\na\n\nx2\n" + T2 + "\n"
        << QStringList{sStrt + "a|||"}
        << fE(1, 5, "Subtitle number " + cDot + " expected: 1") + fStop(1, 5) << false << 1 << "";
    QTest::newRow("file begins with an empty line")
        << "\n1\n" + T1 + "\na\n"
        << QStringList{} << fE(0, 1, "Subtitle number " + cDot + " unexpected empty line") + fStop(0, 1)
        << false << 0 << "";
    // The block keeps the full stops as written, while the closing time comes out with commas.
    QTest::newRow("full stops before milliseconds: warning, times as written")
        << "1\n00:01:10.680 --> 00:01:12.477\na\n"
        << QStringList{"00:01:10.680|00:01:12.477|a|||"}
        << fE(1, 2, "Timecode " + cDot + " wrong separator, expected ','") << true << 1 << "00:01:12.477";
    // " ==> " is as long as " --> ", so the line still has 29 characters and both times lie at
    // their usual places.
    QTest::newRow("29 characters without arrow: times by position")
        << "1\n00:01:10,680 ==> 00:01:12,477\na\n"
        << QStringList{"00:01:10,680|00:01:12,477|a|||"}
        << fE(1, 2, "Timecode " + cDot + " wrong 'time in' - 'time out' separator, expected ' --> '") << true << 1
        << "00:01:12,477";
    // A wrong length is critical, unlike a wrong separator. The block is stored with its number
    // but without times or text, and the closing time stays empty.
    QTest::newRow("timecode of 28 characters stops, block kept without times")
        << "1\n00:01:10,680 --> 00:01:12,47\na\n\n2\n" + T2 + "\n"
        << QStringList{"|||||"}
        << fE(1, 2, "Timecode " + cDot + " wrong length (should be 29 char.)") + fStop(1, 2) << false << 0 << "";
    QTest::newRow("empty timecode line stops")
        << "1\n\na\n"
        << QStringList{"|||||"}
        << fE(1, 2, "Timecode " + cDot + " unexpected empty line") + fStop(1, 2) << false << 0 << "";
    // The empty line directly after the timecode ends the block, which is kept with four empty
    // text lines and no problem.
    QTest::newRow("block without text")
        << "1\n" + T1 + "\n\n2\n" + T2 + "\nb\n"
        << QStringList{sStrt + "|||", "00:00:03,000|00:00:04,000|b|||"} << "" << true << 1 << "00:00:04,000";
    // The fifth line is where an empty one is due. The block is stored with a to d, and its time
    // out still becomes the closing time although the reading failed.
    QTest::newRow("fifth text line stops, four lines kept")
        << "1\n" + T1 + "\na\nb\nc\nd\ne\n\n2\n" + T2 + "\nf\n"
        << QStringList{sStrt + "a|b|c|d"}
        << fE(1, 7, "Line break not found, empty line expected") + fStop(1, 7) << false << 4 << "00:00:02,000";
    // The last block has one line, but iText stays 4: it is the largest count, not the latest.
    QTest::newRow("four lines then the empty line")
        << "1\n" + T1 + "\na\nb\nc\nd\n\n2\n" + T2 + "\nf\n"
        << QStringList{sStrt + "a|b|c|d", "00:00:03,000|00:00:04,000|f|||"} << "" << true << 4 << "00:00:04,000";
    // If the first block had set the previous time out to 5000, block 2 starting at 1000 would
    // raise a second entry. One entry shows that it did not.
    QTest::newRow("time in equal to time out leaves previous time out")
        << "1\n00:00:05,000 --> 00:00:05,000\na\n\n2\n00:00:01,000 --> 00:00:02,000\nb\n"
        << QStringList{"00:00:05,000|00:00:05,000|a|||", sStrt + "b|||"}
        << fE(1, 2, "Timecode " + cDot + " time in >= time out") << true << 1 << "00:00:02,000";
    QTest::newRow("time in before previous time out")
        << "1\n" + T2 + "\na\n\n2\n" + T1 + "\nb\n"
        << QStringList{"00:00:03,000|00:00:04,000|a|||", sStrt + "b|||"}
        << fE(2, 6, "Timecode " + cDot + " time in < previous time out") << true << 1 << "00:00:02,000";
    // Italic opened in block 1 is closed at its end and opened again in block 2. The length is
    // checked with these tags: 3 + 96 + 4 = 103.
    QTest::newRow("96 characters in carried italic are 103")
        << "1\n" + T1 + "\n<i>start\n\n2\n" + T2 + "\n" + sX96 + "\n\n3\n" + T3 + "\nend</i>\n"
        << QStringList{sStrt + "<i>start</i>|||", "00:00:03,000|00:00:04,000|<i>" + sX96 + "</i>|||",
                       "00:00:05,000|00:00:06,000|<i>end</i>|||"}
        << fE(2, 7, "Text line " + cDot + " line length > 99 char.") << true << 1 << "00:00:06,000";
    // The emoji takes two UTF-16 units but counts as one character, so the first control character
    // is at 3, not 4. The literals are split because a hex escape would otherwise swallow the a or
    // b after it.
    QTest::newRow("non-printable character, code points counted")
        << QString::fromUtf8("1\n") + T1 + QString::fromUtf8("\n\xF0\x9F\x98\x80" "a\x01" "b\x02\n")
        << QStringList{sStrt + QString::fromUtf8("\xF0\x9F\x98\x80" "a\x01" "b\x02|||")}
        << fE(1, 3, "Text line " + cDot + " non-printable character (at 3)") << true << 1 << "00:00:02,000";
    // The number alone already makes a block, stored without times. The closing time is then
    // empty, even though block 1 had one.
    QTest::newRow("file ends after a number line")
        << "1\n" + T1 + "\na\n\n2\n"
        << QStringList{sStrt + "a|||", "|||||"} << "" << true << 1 << "";
    QTest::newRow("file ends without an empty line")
        << "1\n" + T1 + "\na" << QStringList{sStrt + "a|||"} << "" << true << 1 << "00:00:02,000";
    QTest::newRow("three empty lines at the end are no problem")
        << "1\n" + T1 + "\na\n\n2\n" + T2 + "\nb\n\n\n\n"
        << QStringList{sStrt + "a|||", "00:00:03,000|00:00:04,000|b|||"} << "" << true << 1 << "00:00:04,000";
    // The line with a single space is empty after trimming, so it ends nothing and starts nothing
    // at the end of the file.
    QTest::newRow("empty lines at the end after a fourth line")
        << "1\n" + T1 + "\na\nb\nc\nd\n\n \n"
        << QStringList{sStrt + "a|b|c|d"} << "" << true << 4 << "00:00:02,000";
    QTest::newRow("CR only line ends")
        << "1\r" + T1 + "\ra\r\r2\r" + T2 + "\rb\r"
        << QStringList{sStrt + "a|||", "00:00:03,000|00:00:04,000|b|||"} << "" << true << 1 << "00:00:04,000";
    QTest::newRow("surrounding spaces trimmed")
        << " 1 \n " + T1 + " \n  a  \n \n"
        << QStringList{sStrt + "a|||"} << "" << true << 1 << "00:00:02,000";
    QTest::newRow("empty file") << "" << QStringList{} << "" << true << 0 << "";
    // clang-format on
}

void tst_srtx::fReadAll()
{
    QFETCH(QString, sText);
    QFETCH(QStringList, lRows);
    QFETCH(QString, sErro);
    QFETCH(bool, bOkay);
    QFETCH(int, iText);
    QFETCH(QString, sStop);
    const Run oRun = fRun(sText);
    QCOMPARE(oRun.lRows, lRows);
    QCOMPARE(oRun.sErro, sErro);
    QCOMPARE(oRun.oResu.bOkay, bOkay);
    QCOMPARE(oRun.oResu.iText, iText);
    QCOMPARE(oRun.oResu.sStop, sStop);
    // No stop was asked for. A critical problem shows in bOkay, so the two ways of ending early
    // stay apart.
    QCOMPARE(oRun.oResu.bStop, false);
}

void tst_srtx::fVeriHour_data()
{
    // iPrev is the previous time out in milliseconds before the call and iPrevAfte the one
    // expected after it. A line with a problem leaves it unchanged.
    QTest::addColumn<QString>("sText");
    QTest::addColumn<int>("iLine");
    QTest::addColumn<int>("iPrev");
    QTest::addColumn<QString>("sDeta"); // empty: no problem
    QTest::addColumn<int>("iPrevAfte");

    const QString sTime = QStringLiteral("Timecode ") + cDot + " ";
    // clang-format off
    QTest::newRow("well formed")          << "00:00:01,000 --> 00:00:02,000" << 2 << 0     << ""                                    << 2000;
    QTest::newRow("hours")                << "0a:00:01,000 --> 00:00:02,000" << 2 << 0     << sTime + "wrong hours format"          << 0;
    // The line still has 29 characters, but the time out starts with "0:", so its hours are not
    // two digits.
    QTest::newRow("hours of time out")    << "00:00:01,000 --> 0:000:02,000" << 2 << 0     << sTime + "wrong hours format"          << 0;
    QTest::newRow("first colon")          << "00-00:01,000 --> 00:00:02,000" << 2 << 0     << sTime + "wrong separator, expected ':'" << 0;
    QTest::newRow("minutes")              << "00:0a:01,000 --> 00:00:02,000" << 2 << 0     << sTime + "wrong minutes format"        << 0;
    QTest::newRow("second colon")         << "00:00-01,000 --> 00:00:02,000" << 2 << 0     << sTime + "wrong separator, expected ':'" << 0;
    QTest::newRow("seconds")              << "00:00:0a,000 --> 00:00:02,000" << 2 << 0     << sTime + "wrong seconds format"        << 0;
    QTest::newRow("comma")                << "00:00:01,000 --> 00:00:02.000" << 2 << 0     << sTime + "wrong separator, expected ','" << 0;
    QTest::newRow("milliseconds")         << "00:00:01,00a --> 00:00:02,000" << 2 << 0     << sTime + "wrong milliseconds format"   << 0;
    QTest::newRow("arrow")                << "00:00:01,000 --< 00:00:02,000" << 2 << 0     << sTime + "wrong 'time in' - 'time out' separator, expected ' --> '" << 0;
    QTest::newRow("time in >= time out")  << "00:00:02,000 --> 00:00:01,999" << 2 << 0     << sTime + "time in >= time out"         << 0;
    // A subtitle may start at the very millisecond the previous one ends; the next row shows that
    // one millisecond earlier is reported.
    QTest::newRow("equal to previous out") << "00:00:01,000 --> 00:00:02,000" << 2 << 1000  << ""                                    << 2000;
    QTest::newRow("before previous out!") << "00:00:01,000 --> 00:00:02,000" << 2 << 1001  << sTime + "time in < previous time out" << 1001;
    // Hours, minutes, seconds and milliseconds are all wrong here, yet the line gives one entry,
    // for the first of them.
    QTest::newRow("first failure only")   << "0a:0a:0a,00a --> 00:00:02,000" << 2 << 0     << sTime + "wrong hours format"          << 0;
    // Arabic-Indic digits are digits to Unicode but not to the grammar. The padding to 29 keeps
    // the length right, so the hours are what is tested.
    QTest::newRow("ascii digits only")    << QString::fromUtf8("\xD9\xA0\xD9\xA0:00:01,000 --> 00:00:02,000").leftJustified(29, QLatin1Char('0'), true) << 2 << 0 << sTime + "wrong hours format" << 0;
    // Subtitle 1 begins a new count, so the previous time out of 99999 is ignored and then
    // replaced by 2000.
    QTest::newRow("subtitle 1 resets")    << "00:00:01,000 --> 00:00:02,000" << 1 << 99999 << ""                                    << 2000;
    // 36000000 ms against 35999999: the smallest possible step backwards, across all four fields.
    QTest::newRow("hours weigh most")     << "10:00:00,000 --> 09:59:59,999" << 2 << 0     << sTime + "time in >= time out"         << 0;
    // clang-format on
}

void tst_srtx::fVeriHour()
{
    QFETCH(QString, sText);
    QFETCH(int, iLine);
    QFETCH(int, iPrev);
    QFETCH(QString, sDeta);
    QFETCH(int, iPrevAfte);
    QString sErro;
    // True in every row: these problems are noted but do not end the reading. iPrev is changed in
    // place, which the last comparison checks.
    QCOMPARE(melvoSrtx::fVeriHour(7, sText, iLine, iPrev, sErro), true);
    QCOMPARE(sErro, sDeta.isEmpty() ? QString() : fE(iLine, 7, sDeta));
    QCOMPARE(iPrev, iPrevAfte);
}

void tst_srtx::fVeriNumb_data()
{
    // iLine is the last number read, with 0 for none yet. iNumb is the number taken from the line,
    // or -1 when the reading has to stop.
    QTest::addColumn<QString>("sText");
    QTest::addColumn<int>("iLine");
    QTest::addColumn<int>("iNumb");
    QTest::addColumn<QString>("sErro");
    const QString sNumb = QStringLiteral("Subtitle number ") + cDot + " ";
    // clang-format off
    QTest::newRow("first may be any")   << "17"  << 0 << 17 << "";
    QTest::newRow("next")               << "3"   << 2 << 3  << "";
    // The wrong number is returned as read, so counting continues from 9.
    QTest::newRow("wrong number")       << "9"   << 2 << 9  << fE(3, 4, sNumb + "read: 9, expected: 3");
    // The first character decides whether the line counts as a number. "12a" begins with a digit,
    // so it is taken as 0 with a warning, whereas "-3" stops the reading.
    QTest::newRow("not all digits")     << "12a" << 2 << 0  << fE(3, 4, sNumb + "read: 0, expected: 3");
    QTest::newRow("empty")              << ""    << 2 << -1 << fE(2, 4, sNumb + "unexpected empty line") + fStop(2, 4);
    QTest::newRow("not a digit")        << "-3"  << 2 << -1 << fE(2, 4, sNumb + "expected: 2") + fStop(2, 4);
    QTest::newRow("arabic-indic digit") << QString::fromUtf8("\xD9\xA1") << 0 << -1 << fE(0, 4, sNumb + "expected: 0") + fStop(0, 4);
    // clang-format on
}

void tst_srtx::fVeriNumb()
{
    QFETCH(QString, sText);
    QFETCH(int, iLine);
    QFETCH(int, iNumb);
    QFETCH(QString, sErro);
    QString sProb;
    // The 4 is the file line, as it appears in the expected entries.
    QCOMPARE(melvoSrtx::fVeriNumb(4, sText, iLine, sProb), iNumb);
    QCOMPARE(sProb, sErro);
}

void tst_srtx::fVeriText_data()
{
    QTest::addColumn<QString>("sText");
    QTest::addColumn<QString>("sErro");
    const QString sText = QStringLiteral("Text line ") + cDot + " ";
    // The limit itself is allowed; the next row shows the first length over it.
    QTest::newRow("99 characters") << QString(99, QLatin1Char('x')) << "";
    QTest::newRow("100 characters") << QString(100, QLatin1Char('x')) << fE(1, 2, sText + "line length > 99 char.");
    // 99 emoji are 198 UTF-16 units, so counting units would report this line.
    QTest::newRow("99 emoji are 99 characters") << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(99) << "";
    // Built from a QChar because a plain literal would end at the NUL and leave the line empty.
    QTest::newRow("NUL") << QString(QChar(0)) + "x" << fE(1, 2, sText + "non-printable character (at 1)");
    // U+0378 has no character assigned and counts as non-printable. The position is counted from
    // 1, hence 3.
    QTest::newRow("unassigned code point")
        << QStringLiteral(u"ab\u0378") << fE(1, 2, sText + "non-printable character (at 3)");
    QTest::newRow("only the first reported") << "a\x01\x02" << fE(1, 2, sText + "non-printable character (at 2)");
    QTest::newRow("accents and euro") << QStringLiteral(u"\u00e9\u20ac\u0153") << "";
}

void tst_srtx::fVeriText()
{
    QFETCH(QString, sText);
    QFETCH(QString, sErro);
    QString sProb;
    // Like the timecode checks, a text problem is a warning and the return value stays true.
    QCOMPARE(melvoSrtx::fVeriText(2, sText, 1, sProb), true);
    QCOMPARE(sProb, sErro);
}

void tst_srtx::fPrevOverFiles()
{
    int iPrev = 0;
    melvoForm::Carry oCarr;
    // Sets the previous time out to 6000 through the variables that the next two readings share.
    fRun("1\n" + T3 + "\na\n", iPrev, oCarr);
    QCOMPARE(iPrev, 6000);
    // A second file whose first block is not number 1 is checked against the first file.
    Run oRun = fRun("5\n" + T1 + "\nb\n", iPrev, oCarr);
    QCOMPARE(oRun.sErro, fE(5, 2, "Timecode " + cDot + " time in < previous time out"));
    // Block 1 starts over.
    oRun = fRun("1\n" + T1 + "\nb\n", iPrev, oCarr);
    // Block 1 starts at 1000, well before the 6000 kept from the first file, and raises nothing.
    // The reading then leaves its own 2000.
    QCOMPARE(oRun.sErro, QString());
    QCOMPARE(iPrev, 2000);
}

void tst_srtx::fStopProt_data()
{
    // iStopRows is the file line before which the stop is asked for and iBloc the number of blocks
    // expected.
    QTest::addColumn<int>("iStopRows");
    QTest::addColumn<int>("iBloc");
    // Lines: 1 "1", 2 T1, 3 "a", 4 "", 5 "2", 6 T2, 7 "b", 8 "", 9 "3", 10 T3, 11 "c".
    QTest::newRow("before the first line") << 1 << 0;
    QTest::newRow("inside the second block") << 7 << 1;
    QTest::newRow("after the second block") << 9 << 2;
    // Number and timecode of block 3 have been read by then, but the block is not complete and is
    // dropped.
    QTest::newRow("at the last line") << 11 << 2;
}

void tst_srtx::fStopProt()
{
    // Asked to stop before a line: nothing from it on is read, the blocks complete before it
    // are given, and no closing time is set.
    QFETCH(int, iStopRows);
    QFETCH(int, iBloc);
    int iPrev = 0;
    melvoForm::Carry oCarr;
    const Run oRun = fRun("1\n" + T1 + "\na\n\n2\n" + T2 + "\nb\n\n3\n" + T3 + "\nc\n", iPrev, oCarr, iStopRows);
    QCOMPARE(oRun.lRows.size(), iBloc);
    // bStop tells that the stop was asked for, and bOkay stays true because the file itself had no
    // critical problem.
    QCOMPARE(oRun.oResu.bStop, true);
    QCOMPARE(oRun.oResu.bOkay, true);
    QCOMPARE(oRun.oResu.sStop, QString());
    QCOMPARE(oRun.sErro, QString());
}

void tst_srtx::fBlocStat()
{
    // Each block carries the reading's state at the moment it is stored (the line about to
    // be read, the problems so far, the previous time out, the carried styles): what a
    // refusal at that block goes back to.
    int iPrev = 0;
    melvoForm::Carry oCarr;
    const Run oRun = fRun("1\n" + T1 + "\n<i>a\n\n2\n00:00:03,000 --> 00:00:02,000\nb</i>\nc\n\n3\n" + T3 + "\n<b>d\n",
                          iPrev, oCarr);
    // The time in of 3000 is after the time out of 2000. It is the single problem of this text, so
    // its length is all the error state there is.
    const QString sOrde = fE(2, 6, "Timecode " + cDot + " time in >= time out");
    QCOMPARE(oRun.sErro, sOrde);
    const std::vector<melvoSrtx::Block>& lBloc = oRun.oResu.lBloc;
    QCOMPARE(lBloc.size(), size_t(3));
    QCOMPARE(oRun.lNumb, (QStringList{"1", "2", "3"}));
    const int iRows[3] = {5, 10, 12};
    // The length of the problem text when the block is stored. Cutting the text back to it removes
    // the entries that came later, so block 1 carries 0.
    const qsizetype iErro[3] = {0, sOrde.size(), sOrde.size()};
    const int iPrevBloc[3] = {2000, 2000, 6000}; // a timecode in the wrong order leaves it
    // The number of text lines in each block, and so the number of styles compared below.
    const int iMeas[3] = {1, 2, 1};
    // The style left open after each line. Block 1 leaves italic open, and the first line of block
    // 2 closes it, so both lines of that block carry none.
    const bool bItal[3] = {true, false, false};
    const bool bBold[3] = {false, false, true};
    for (size_t i = 0; i < 3; ++i) {
        QCOMPARE(lBloc[i].iRows, iRows[i]);
        QCOMPARE(lBloc[i].iErro, iErro[i]);
        QCOMPARE(lBloc[i].iPrev, iPrevBloc[i]);
        QCOMPARE(lBloc[i].iMeas, iMeas[i]);
        for (int k = 0; k < iMeas[i]; ++k) {
            QCOMPARE(lBloc[i].oCarr[k].bI, bItal[i]);
            QCOMPARE(lBloc[i].oCarr[k].bB, bBold[i]);
        }
    }
    // The italic from block 1 is opened again for the first line, while the second line, after the
    // closing tag, stays plain.
    QCOMPARE(oRun.lRows.at(1), QStringLiteral("00:00:03,000|00:00:02,000|<i>b</i>|c||"));
    // After the last line: the state the window keeps for the next file.
    QCOMPARE(iPrev, 6000);
    QCOMPARE(oCarr.bB, true);
    QCOMPARE(oCarr.bI, false);
}

// Reading on past broken blocks: each kind of critical problem in the first, a middle and
// the last block of a three-block file, against the rows a lenient reader gives (every
// block that can be read, in file order), with the same problem entries and one skip entry
// for each broken block in place of the STOPPED one.
void tst_srtx::fReadKeep_data()
{
    // The file is given line by line, so file line n in an entry is the nth item of lLine. iSkip
    // counts the skipped places.
    QTest::addColumn<QStringList>("lLine");
    QTest::addColumn<QStringList>("lRows");
    QTest::addColumn<QStringList>("lNumb");
    QTest::addColumn<QString>("sErro");
    QTest::addColumn<int>("iSkip");
    QTest::addColumn<QString>("sStop");

    const QString R1 = QStringLiteral("00:00:01,000|00:00:02,000|one|||");
    const QString R2 = QStringLiteral("00:00:03,000|00:00:04,000|two|||");
    const QString R3 = QStringLiteral("00:00:05,000|00:00:06,000|three|||");
    // 21 characters instead of 29, which makes the timecode a critical problem.
    const QString S1 = QStringLiteral("00:00:01 --> 00:00:02"); // no milliseconds
    const QString S2 = QStringLiteral("00:00:03 --> 00:00:04");
    const QString S3 = QStringLiteral("00:00:05 --> 00:00:06");
    const QString T4 = QStringLiteral("00:00:07,000 --> 00:00:08,000");
    const QString sLeng = "Timecode " + cDot + " wrong length (should be 29 char.)";
    const QString sHEmp = "Timecode " + cDot + " unexpected empty line";
    // Completed by arg() in each row with the last number read before the broken line.
    const QString sNumb = "Subtitle number " + cDot + " expected: %1";
    const QString sNEmp = "Subtitle number " + cDot + " unexpected empty line";
    const QString sBlan = QStringLiteral("Line break not found, empty line expected");
    const QString sFour = QStringLiteral("|a|b|c|d");
    const QStringList lAll{R1, R2, R3};
    const QStringList l123{"1", "2", "3"};
    const QString sEnd = QStringLiteral("00:00:06,000");
    // clang-format off
    QTest::newRow("no milliseconds, first block")
        << QStringList{"1", S1, "one", "", "2", T2, "two", "", "3", T3, "three"}
        << QStringList{R2, R3} << QStringList{"2", "3"} << fE(1, 2, sLeng) + fSkip(1, 2, 5) << 1 << sEnd;
    QTest::newRow("no milliseconds, middle block")
        << QStringList{"1", T1, "one", "", "2", S2, "two", "", "3", T3, "three"}
        << QStringList{R1, R3} << QStringList{"1", "3"} << fE(2, 6, sLeng) + fSkip(2, 6, 9) << 1 << sEnd;
    // No block follows, so the skip entry names the end of the file and the closing time stays
    // that of block 2.
    QTest::newRow("no milliseconds, last block")
        << QStringList{"1", T1, "one", "", "2", T2, "two", "", "3", S3, "three"}
        << QStringList{R1, R2} << QStringList{"1", "2"} << fE(3, 10, sLeng) + fSkip(3, 10, 0) << 1 << "00:00:04,000";
    QTest::newRow("number not a number, first block")
        << QStringList{"x1", T1, "one", "", "2", T2, "two", "", "3", T3, "three"}
        << lAll << l123 << fE(0, 1, sNumb.arg(0)) + fSkip(0, 1, 2) << 1 << sEnd;
    QTest::newRow("number not a number, middle block")
        << QStringList{"1", T1, "one", "", "x2", T2, "two", "", "3", T3, "three"}
        << lAll << l123 << fE(1, 5, sNumb.arg(1)) + fSkip(1, 5, 6) << 1 << sEnd;
    QTest::newRow("number not a number, last block")
        << QStringList{"1", T1, "one", "", "2", T2, "two", "", "x3", T3, "three"}
        << lAll << l123 << fE(2, 9, sNumb.arg(2)) + fSkip(2, 9, 10) << 1 << sEnd;
    QTest::newRow("empty line inside the first block")
        << QStringList{"1", T1, "one", "", "more", "", "2", T2, "two", "", "3", T3, "three"}
        << lAll << l123 << fE(1, 5, sNumb.arg(1)) + fSkip(1, 5, 7) << 1 << sEnd;
    QTest::newRow("empty line inside a middle block")
        << QStringList{"1", T1, "one", "", "2", T2, "two", "", "more", "", "3", T3, "three"}
        << lAll << l123 << fE(2, 9, sNumb.arg(2)) + fSkip(2, 9, 11) << 1 << sEnd;
    QTest::newRow("empty line inside the last block")
        << QStringList{"1", T1, "one", "", "2", T2, "two", "", "3", T3, "three", "", "more"}
        << lAll << l123 << fE(3, 13, sNumb.arg(3)) + fSkip(3, 13, 0) << 1 << sEnd;
    QTest::newRow("fifth text line, first block")
        << QStringList{"1", T1, "a", "b", "c", "d", "e", "", "2", T2, "two", "", "3", T3, "three"}
        << QStringList{"00:00:01,000|00:00:02,000" + sFour, R2, R3} << l123 << fE(1, 7, sBlan) + fSkip(1, 7, 9) << 1 << sEnd;
    QTest::newRow("fifth text line, middle block")
        << QStringList{"1", T1, "one", "", "2", T2, "a", "b", "c", "d", "e", "", "3", T3, "three"}
        << QStringList{R1, "00:00:03,000|00:00:04,000" + sFour, R3} << l123 << fE(2, 11, sBlan) + fSkip(2, 11, 13) << 1 << sEnd;
    QTest::newRow("fifth text line, last block")
        << QStringList{"1", T1, "one", "", "2", T2, "two", "", "3", T3, "a", "b", "c", "d", "e"}
        << QStringList{R1, R2, "00:00:05,000|00:00:06,000" + sFour} << l123 << fE(3, 15, sBlan) + fSkip(3, 15, 0) << 1 << sEnd;
    // The timecode is one line late. Reading goes on there, and the block keeps the number read
    // before the gap.
    QTest::newRow("empty timecode line, first block")
        << QStringList{"1", "", T1, "one", "", "2", T2, "two", "", "3", T3, "three"}
        << lAll << l123 << fE(1, 2, sHEmp) + fSkip(1, 2, 3) << 1 << sEnd;
    QTest::newRow("empty timecode line, middle block")
        << QStringList{"1", T1, "one", "", "2", "", T2, "two", "", "3", T3, "three"}
        << lAll << l123 << fE(2, 6, sHEmp) + fSkip(2, 6, 7) << 1 << sEnd;
    QTest::newRow("empty timecode line, last block")
        << QStringList{"1", T1, "one", "", "2", T2, "two", "", "3", "", T3, "three"}
        << lAll << l123 << fE(3, 10, sHEmp) + fSkip(3, 10, 11) << 1 << sEnd;
    QTest::newRow("empty line before the first block")
        << QStringList{"", "1", T1, "one", "", "2", T2, "two", "", "3", T3, "three"}
        << lAll << l123 << fE(0, 1, sNEmp) + fSkip(0, 1, 2) << 1 << sEnd;
    QTest::newRow("two empty lines before a middle block")
        << QStringList{"1", T1, "one", "", "", "2", T2, "two", "", "3", T3, "three"}
        << lAll << l123 << fE(1, 5, sNEmp) + fSkip(1, 5, 6) << 1 << sEnd;
    QTest::newRow("two empty lines before the last block")
        << QStringList{"1", T1, "one", "", "2", T2, "two", "", "", "3", T3, "three"}
        << lAll << l123 << fE(2, 9, sNEmp) + fSkip(2, 9, 10) << 1 << sEnd;
    // Each broken block gives its problem and its skip entry, in file order. Both good blocks keep
    // the numbers written in the file.
    QTest::newRow("two broken blocks, each skipped once")
        << QStringList{"1", S1, "one", "", "2", T2, "two", "", "3", S3, "three", "", "4", T4, "four"}
        << QStringList{R2, "00:00:07,000|00:00:08,000|four|||"} << QStringList{"2", "4"}
        << fE(1, 2, sLeng) + fSkip(1, 2, 5) + fE(3, 10, sLeng) + fSkip(3, 10, 13) << 2 << "00:00:08,000";
    QTest::newRow("no empty line before the next timecode: to the end")
        << QStringList{"1", T1, "one", "", "junk", "more junk", T2, "two"}
        << QStringList{R1} << QStringList{"1"} << fE(1, 5, sNumb.arg(1)) + fSkip(1, 5, 0) << 1 << "00:00:02,000";
    // clang-format on
}

void tst_srtx::fReadKeep()
{
    QFETCH(QStringList, lLine);
    QFETCH(QStringList, lRows);
    QFETCH(QStringList, lNumb);
    QFETCH(QString, sErro);
    QFETCH(int, iSkip);
    QFETCH(QString, sStop);
    int iPrev = 0;
    melvoForm::Carry oCarr;
    // The line end after the last item keeps each file line equal to the item's place in the list,
    // also for texts ending in an empty item.
    const QString sText = lLine.join(QLatin1Char('\n')) + QLatin1Char('\n');
    const Run oRun = fRun(sText, iPrev, oCarr, 0, true);
    QCOMPARE(oRun.lRows, lRows);
    QCOMPARE(oRun.lNumb, lNumb);
    QCOMPARE(oRun.sErro, sErro);
    QCOMPARE(oRun.oResu.iSkip, iSkip);
    // Reading on turns critical problems into skips, so the result counts as good and iSkip is
    // what tells that something was left out.
    QCOMPARE(oRun.oResu.bOkay, true);
    QCOMPARE(oRun.oResu.sStop, sStop);
    // The same file read as by default stops at its first broken block, as always.
    int iPrevStri = 0;
    melvoForm::Carry oCarrStri;
    // Starts from its own fresh state, so nothing from the reading above reaches it.
    const Run oStri = fRun(sText, iPrevStri, oCarrStri);
    QCOMPARE(oStri.oResu.bOkay, false);
    QCOMPARE(oStri.oResu.iSkip, 0);
    QVERIFY(oStri.sErro.endsWith(QStringLiteral("STOPPED BEFORE END OF FILE")));
    // Searching for the bar from position 1 passes over the one that opens the text, so the part
    // before the next bar is exactly the first entry. Both ways of reading must report the same
    // first problem.
    QVERIFY(oStri.sErro.startsWith(sErro.left(sErro.indexOf(QStringLiteral("|"), 1))));
}

void tst_srtx::fHourSpli_data()
{
    QTest::addColumn<QString>("sText");
    QTest::addColumn<QString>("sTinx");
    QTest::addColumn<QString>("sTout");
    // clang-format off
    QTest::newRow("laid out")             << T1                                        << "00:00:01,000" << "00:00:02,000";
    // The arrow decides where a time ends, not its length, so a time in with 11 characters is
    // still split correctly.
    QTest::newRow("short time in")        << "00:00:01,00 --> 00:00:02,000"            << "00:00:01,00"  << "00:00:02,000";
    // The split does not check the times; letters come through for others to judge.
    QTest::newRow("letters in the times") << "00:0x:01,000 --> 00:00:02,0y0"           << "00:0x:01,000" << "00:00:02,0y0";
    QTest::newRow("a second arrow")       << T1 + " --> 00:00:03,000"                  << "00:00:01,000" << "00:00:02,000";
    // "->" is not the arrow, so the places of the 29-character layout are used: the first 12
    // characters, then everything from position 17. This line is one character short, so the time
    // out loses its first digit.
    QTest::newRow("no arrow")             << "00:00:01,000 -> 00:00:02,000"            << "00:00:01,000" << "0:00:02,000";
    QTest::newRow("long time out")        << "00:00:01,000 --> 100:00:02,000"          << "00:00:01,000" << "100:00:02,000";
    // clang-format on
}

// The times of a timecode line: around its first arrow, the time out up to a second one;
// without an arrow, at the places of the layout.
void tst_srtx::fHourSpli()
{
    QFETCH(QString, sText);
    QFETCH(QString, sTinx);
    QFETCH(QString, sTout);
    QString sIn, sOut;
    melvoSrtx::fHourSpli(sText, sIn, sOut);
    QCOMPARE(sIn, sTinx);
    QCOMPARE(sOut, sTout);
}

QTEST_APPLESS_MAIN(tst_srtx)
#include "tst_srtx.moc"
