// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of WebVTT, SSA/ASS, EBU STL and DCP XML: the rows each fixture gives (times to
// the millisecond, lines with the tags the display draws), the problem text in the SubRip
// layout, the stop at a critical problem and the reading on past it, and hostile input.
//
// The fixtures in tests/data, written for these tests:
//  form-vttx.vtt         WEBVTT header line with a title; a NOTE block (skipped); cue "first"
//                        at 00:00:01.000 --> 00:00:02.500 with cue settings, two lines with
//                        <b>, <i>, <c.yellow>, &amp; and <u>; a cue without hours
//                        (00:03.250 --> 00:04.000) with a <v Anna> voice and &lt; &gt;; a
//                        cue at 01:00:05.000 --> 01:00:06.125.
//  form-vttx-broken.vtt  three cues, the second's arrow written "->" (critical, line 6).
//  form-ssax.ass         [Script Info], two styles (Default white, Aside yellow and italic,
//                        -1 as SSA writes "on"), four events: a Dialogue at 0:00:01.00 with
//                        \pos (dropped), \b1..\b0, \N, \u1..\u0; a Comment (not shown); a
//                        Dialogue at 0:00:05.00 in the Aside style with commas in its text;
//                        a Dialogue at 0:00:03.00 (out of order in the file) with \c&H0000FF&
//                        (red), \r, a soft break \n and a literal <tag>.
//  form-ssax-broken.ass  three Dialogue lines, the second's end time "0:00:4.00" (line 7).
//  form-stlx*.stl        written by tools/melvoStlx.py, which lists their bytes.
//  form-dcpx-interop.xml DCSubtitle, two subtitles: two Text lines given bottom line first
//                        (VPosition 10 below 16), a nested italic Font; ticks 125 = 500 ms and
//                        249 = 996 ms; a red bold Font and the entities &amp; &lt;.
//  form-dcpx-smpte.xml   SubtitleReel, TimeCodeRate 25 (EditRate 24 1 does not count then):
//                        01:05 = 1.200 s, 02:24 = 2.960 s; two top-aligned lines, an
//                        underlined Font; a second subtitle that is an Image only.
//  form-dcpx-broken.xml  a Text element not closed in the second subtitle (line 9).
//  form-dcpx-entity.xml  a DOCTYPE declaring an external entity (file:///etc/hostname) and
//                        an internal one, both used in a Text.

#include "melvoCuex.h"
#include "melvoDcpx.h"
#include "melvoSsax.h"
#include "melvoStlx.h"
#include "melvoVttx.h"

#include <QtTest>

namespace {
// Sits between the format name and the message in a log entry. The expected texts are joined with
// it, so the non-ASCII character is spelled in one place.
const QString cDot = QStringLiteral(u" \u00B7 ");

// Gives an empty array when the file cannot be opened. fFixt checks for that before it reads, so a
// fixture that was not found is reported as such and not as a reader that gave no rows.
QByteArray fData(const QString& sName)
{
    QFile oFile(QStringLiteral(MELVO_TEST_DATA "/") + sName);
    if (!oFile.open(QIODevice::ReadOnly))
        return QByteArray();
    return oFile.readAll();
}

// Chooses the reader from the file name alone, so a test on bytes built in memory needs no file,
// just a name such as "x.ass". With bKeep a reader goes on past a critical problem. An empty fStop
// means that nobody asks for a stop.
melvoSrtx::Resu fRead(const QString& sName, const QByteArray& bByte, bool bKeep,
                      const std::function<bool(int)>& fStop = {})
{
    switch (melvoCuex::fKind(sName)) {
    case melvoCuex::Vttx: return melvoVttx::fReadAll(bByte, 0, melvoForm::Carry(), fStop, bKeep);
    case melvoCuex::Ssax: return melvoSsax::fReadAll(bByte, 0, melvoForm::Carry(), fStop, bKeep);
    case melvoCuex::Stlx: return melvoStlx::fReadAll(bByte, 0, melvoForm::Carry(), fStop, bKeep);
    case melvoCuex::Dcpx: return melvoDcpx::fReadAll(bByte, 0, melvoForm::Carry(), fStop, bKeep);
    // The kind without a reader falls through to the empty result below. It is listed, and there
    // is no default branch, so that a compiler's switch warning can point at a kind added to the
    // enum and forgotten here.
    case melvoCuex::None: break;
    }
    return melvoSrtx::Resu();
}

// "time in|time out|line 1|line 2|line 3|line 4 #counter" per block.
QStringList fRows(const melvoSrtx::Resu& oResu)
{
    QStringList lRows;
    // The four text lines are joined whether filled or not, so the number of bars is fixed: a
    // block with the one line "Good cue" ends in "|Good cue||| #1", one with no text in "|||| #2".
    for (const melvoSrtx::Block& b : oResu.lBloc)
        lRows << QStringList{b.sTinx, b.sTout, b.sText[0], b.sText[1], b.sText[2], b.sText[3]}.join('|') +
                     QStringLiteral(" #%1").arg(b.iLine);
    return lRows;
}

// The problem text as the log writes it, one "[Error] Row" line per entry.
QStringList fLogx(const QString& sErro)
{
    QStringList lLogx;
    const QStringList lEntr = sErro.split(QLatin1Char('|'));
    for (qsizetype i = 1; i < lEntr.size(); ++i)
        lLogx << QStringLiteral("[Error] Row ") + lEntr.at(i);
    return lLogx;
}

// A minimal EBU STL file: the GSI block with the fields the reader looks at, then one TTI
// block per text, 00:00:01:00 to 00:00:02:00, 25 frames a second.
QByteArray fStlx(const QByteArray& bTabl, const QList<QByteArray>& lText)
{
    // The header is filled with spaces, so a field not set below reads as blank. The replacements
    // have the length of the span they replace, which keeps the header at 1024 bytes and the first
    // TTI block at offset 1024.
    QByteArray bGsix(1024, ' ');
    bGsix.replace(0, 3, "850");
    bGsix.replace(3, 8, "STL25.01");
    bGsix.replace(12, 2, bTabl);
    // The block count is five digits with leading zeros, "00001" for one text. Tests that need a
    // count that lies overwrite the same five bytes at 238.
    bGsix.replace(238, 5, QByteArray::number(lText.size()).rightJustified(5, '0'));
    QByteArray bFile = bGsix;
    int iNumb = 0;
    for (const QByteArray& bText : lText) {
        // Zero bytes leave the hours and frames of both times at 0. Bytes 5 to 8 are the time in
        // and 9 to 12 the time out, so setting byte 7 to 1 and byte 11 to 2 gives one second to
        // two seconds.
        QByteArray t(128, '\0');
        t[1] = char(++iNumb);
        // 0xFF marks the block as the last of its subtitle. Any chain of blocks has to clear it,
        // as fHost_data does for its extension test.
        t[3] = char(0xFF);
        t[6] = 0;
        t[7] = 1;
        t[11] = 2;
        // The text has the 112 bytes from offset 16 on. A longer one would make the array grow
        // past 128 bytes and shift the blocks after it.
        t.replace(16, bText.size(), bText);
        // The rest of the field is filler that must not show up as text: "Part" is followed by 108
        // such bytes, and the rows expected for it hold the four letters alone.
        for (int k = 16 + int(bText.size()); k < 128; ++k)
            t[k] = char(0x8F);
        bFile += t;
    }
    return bFile;
}
} // namespace

// Qt Test runs a slot once per row of the table that its _data slot fills. fFixt reads the fixture
// files, and fHost reads bytes built in memory, each input once stopping at a critical problem and
// once reading on. The other slots check one part each: character tables, timing lines, file
// kinds, the stop by the operator and the message texts. The class has no members, so no slot
// depends on another having run.
class tst_cuex : public QObject
{
    Q_OBJECT
private slots:
    void fFixt_data();
    void fFixt();
    void fHost_data();
    void fHost();
    void fStlxTabl_data();
    void fStlxTabl();
    void fVttxTime_data();
    void fVttxTime();
    void fKind_data();
    void fKind();
    void fStop();
    void fMessLang();
};

// Each row is one fixture in one reading mode. A critical problem adds two entries, the problem
// itself and STOPPED or SKIPPED, and bOkay is false just where the log says STOPPED.
void tst_cuex::fFixt_data()
{
    QTest::addColumn<QString>("sName");
    QTest::addColumn<bool>("bKeep");
    QTest::addColumn<QStringList>("lRows");
    QTest::addColumn<QStringList>("lLogx");
    QTest::addColumn<bool>("bOkay");
    // The rows hold markup, not plain text: the colour class has become a font tag, and the
    // ampersand stays written as an entity so that the display does not take text for a tag.
    const QString sVttxRows1 = QStringLiteral("00:00:01,000|00:00:02,500|<b>Bold</b> and <i>italic</i>|"
                                              "<font color=\"#ffff00\">yellow</font> &amp; <u>under</u>|| #1");
    // The voice tag leaves no trace in the second row, and a time without hours comes out with 00
    // for them.
    const QStringList lVttx{sVttxRows1, QStringLiteral("00:00:03,250|00:00:04,000|Hi &lt;there&gt;||| #2"),
                            QStringLiteral("01:00:05,000|01:00:06,125|One hour on||| #3")};
    // clang-format off
    QTest::newRow("WebVTT: tags, colour class, entities, times with and without hours")
        << "form-vttx.vtt" << false << lVttx << QStringList() << true;
    // The cue before the broken one is kept. The entry names row 2, the cue that was being read,
    // although no block comes out for it.
    QTest::newRow("WebVTT: a broken timing line stops the reading")
        << "form-vttx-broken.vtt" << false
        << QStringList{"00:00:01,000|00:00:02,000|Good cue||| #1"}
        << QStringList{"[Error] Row 2 (file line 6) - WebVTT" + cDot + "cue identifier without a timing line",
                       "[Error] Row 2 (file line 6) - STOPPED BEFORE END OF FILE"}
        << false;
    // The broken cue uses up its number, so the one after it is #3 and not #2. Reading on counts
    // as success, hence bOkay is true although the log has entries.
    QTest::newRow("WebVTT: reading on past it goes on at the next cue")
        << "form-vttx-broken.vtt" << true
        << QStringList{"00:00:01,000|00:00:02,000|Good cue||| #1", "00:00:05,000|00:00:06,000|After the broken one||| #3"}
        << QStringList{"[Error] Row 2 (file line 6) - WebVTT" + cDot + "cue identifier without a timing line",
                       "[Error] Row 2 (file line 6) - SKIPPED TO FILE LINE 9"}
        << true;
    // The blocks are sorted by time, but the counter keeps the order of the Dialogue lines, so #3
    // comes before #2. The Comment event is not counted. SSA writes colours as blue, green, red,
    // so &H0000FF& becomes #ff0000, and the soft break becomes a space.
    QTest::newRow("SSA/ASS: override tags, styles, \\N, events in the order of their times")
        << "form-ssax.ass" << false
        << QStringList{"00:00:01,000|00:00:02,500|<b>Bold</b>, plain|<u>under</u>, tail|| #1",
                       "00:00:03,000|00:00:04,250|<font color=\"#ff0000\">red</font> back soft &lt;tag&gt;||| #3",
                       "00:00:05,000|00:00:06,000|<i><font color=\"#ffff00\">In the aside style, a, b</font></i>||| #2"}
        << QStringList() << true;
    QTest::newRow("SSA/ASS: a time not read stops the reading")
        << "form-ssax-broken.ass" << false
        << QStringList{"00:00:01,000|00:00:02,000|Good line||| #1"}
        << QStringList{"[Error] Row 2 (file line 7) - SSA/ASS" + cDot + "time not read (expected h:mm:ss.cc): 0:00:4.00",
                       "[Error] Row 2 (file line 7) - STOPPED BEFORE END OF FILE"}
        << false;
    QTest::newRow("SSA/ASS: reading on past it")
        << "form-ssax-broken.ass" << true
        << QStringList{"00:00:01,000|00:00:02,000|Good line||| #1", "00:00:05,000|00:00:06,000|After the bad one||| #3"}
        << QStringList{"[Error] Row 2 (file line 7) - SSA/ASS" + cDot + "time not read (expected h:mm:ss.cc): 0:00:4.00",
                       "[Error] Row 2 (file line 7) - SKIPPED TO FILE LINE 8"}
        << true;
    // The time out 2,480 is 12 frames of 40 ms after the second, and 6,200 is 5 frames. The angle
    // brackets in the text of the second subtitle come out escaped, so they cannot be taken for
    // tags.
    QTest::newRow("EBU STL: frames, italics, underline, colour, 6937 diacritic, comment, extension block")
        << "form-stlx.stl" << false
        << QStringList{"00:00:01,000|00:00:02,480|Italic <i>word</i>|Caf\u00e9|| #1",
                       "00:00:03,000|00:00:04,000|<font color=\"#ff0000\">Red </font> white <u>under</u> &lt;b&gt;||| #2",
                       "00:00:05,000|00:00:06,200|Two blocks||| #3"}
        << QStringList() << true;
    QTest::newRow("EBU STL: a time code out of range stops the reading")
        << "form-stlx-broken.stl" << false
        << QStringList{"00:00:01,000|00:00:02,000|Good one||| #1"}
        << QStringList{"[Error] Row 2 (file line 3) - EBU STL" + cDot + "time code out of range (00:61:00:00)",
                       "[Error] Row 2 (file line 3) - STOPPED BEFORE END OF FILE"}
        << false;
    QTest::newRow("EBU STL: reading on past it")
        << "form-stlx-broken.stl" << true
        << QStringList{"00:00:01,000|00:00:02,000|Good one||| #1", "00:00:05,000|00:00:06,000|After the bad one||| #3"}
        << QStringList{"[Error] Row 2 (file line 3) - EBU STL" + cDot + "time code out of range (00:61:00:00)",
                       "[Error] Row 2 (file line 3) - SKIPPED TO FILE LINE 4"}
        << true;
    QTest::newRow("EBU STL: a block count that lies reads the blocks the file holds")
        << "form-stlx-count-lies.stl" << false
        << QStringList{"00:00:01,000|00:00:02,000|First||| #1", "00:00:03,000|00:00:04,000|Second||| #2"}
        << QStringList{"[Error] Row 0 (file line 1) - EBU STL" + cDot + "the GSI block counts 99999 TTI blocks, the file holds 2",
                       "[Error] Row 0 (file line 4) - EBU STL" + cDot + "the file ends inside a TTI block (17 bytes left out)"}
        << true;
    // Half a second is 15 frames at 30 a second but no whole number of frames at 25, so this row
    // fails if the reader does not take the rate from the file.
    QTest::newRow("EBU STL: table 01 (ISO 8859-5), 30 frames a second")
        << "form-stlx-cyrillic.stl" << false
        << QStringList{"00:00:01,500|00:00:02,000|\u041f\u0440\u0438\u0432\u0435\u0442||| #1"}
        << QStringList() << true;
    // The order of the tags is part of the comparison: the font tag lies inside the bold one, as
    // it lies inside the italic one in the SSA/ASS row.
    QTest::newRow("DCP XML Interop: ticks of 4 ms, lines top first, nested fonts")
        << "form-dcpx-interop.xml" << false
        << QStringList{"00:00:01,000|00:00:02,500|Upper <i>italic</i> word|Lower line|| #1",
                       "00:00:03,000|00:00:04,996|<b><font color=\"#ff0000\">Red &amp; bold</font></b> &lt;3||| #2"}
        << QStringList() << true;
    // The image subtitle still gives a block with its times and four empty lines. Its 3,480 is 12
    // frames at 25 a second. The entry is a remark and not critical, so bOkay is true.
    QTest::newRow("DCP XML SMPTE: frames of the time code rate, an image subtitle")
        << "form-dcpx-smpte.xml" << false
        << QStringList{"00:00:01,200|00:00:02,960|Top first|<u>under</u> second|| #1",
                       "00:00:03,000|00:00:03,480|||| #2"}
        << QStringList{"[Error] Row 2 (file line 16) - DCP XML" + cDot + "image subtitle (no text to show)"}
        << true;
    // The detail in brackets is compared word for word, so a change in its wording fails this row
    // even if the reading stays the same.
    QTest::newRow("DCP XML: not well-formed stops the reading")
        << "form-dcpx-broken.xml" << false
        << QStringList{"00:00:01,000|00:00:02,000|Good one||| #1"}
        << QStringList{"[Error] Row 2 (file line 9) - DCP XML" + cDot + "not well-formed XML (Opening and ending tag mismatch.)",
                       "[Error] Row 2 (file line 9) - STOPPED BEFORE END OF FILE"}
        << false;
    // After a well-formedness error there is no later point to resume from, so the rest of the
    // file is skipped. The result still counts as read, with the one good block.
    QTest::newRow("DCP XML: reading on past it finds no more")
        << "form-dcpx-broken.xml" << true
        << QStringList{"00:00:01,000|00:00:02,000|Good one||| #1"}
        << QStringList{"[Error] Row 2 (file line 9) - DCP XML" + cDot + "not well-formed XML (Opening and ending tag mismatch.)",
                       "[Error] Row 2 (file line 9) - SKIPPED TO END OF FILE"}
        << true;
    // The reader refuses the declaration itself, before any subtitle, so neither the external nor
    // the internal entity is used. That is why there are no rows and the row number is 0.
    QTest::newRow("DCP XML: an external entity is never resolved, the DTD is not read")
        << "form-dcpx-entity.xml" << false << QStringList()
        << QStringList{"[Error] Row 0 (file line 2) - DCP XML" + cDot + "a document type declaration (DTD) is not read",
                       "[Error] Row 0 (file line 2) - STOPPED BEFORE END OF FILE"}
        << false;
    // Reading on must not become a way round the refusal: it skips to the end of the file and
    // gives no rows either.
    QTest::newRow("DCP XML: nor when reading on")
        << "form-dcpx-entity.xml" << true << QStringList()
        << QStringList{"[Error] Row 0 (file line 2) - DCP XML" + cDot + "a document type declaration (DTD) is not read",
                       "[Error] Row 0 (file line 2) - SKIPPED TO END OF FILE"}
        << true;
    // clang-format on
}

void tst_cuex::fFixt()
{
    QFETCH(QString, sName);
    QFETCH(bool, bKeep);
    QFETCH(QStringList, lRows);
    QFETCH(QStringList, lLogx);
    QFETCH(bool, bOkay);
    const QByteArray bByte = fData(sName);
    // Without this check a fixture that was not found would look like a reading problem in the
    // comparisons that follow.
    QVERIFY(!bByte.isEmpty());
    const melvoSrtx::Resu r = fRead(sName, bByte, bKeep);
    QCOMPARE(fRows(r), lRows);
    QCOMPARE(fLogx(r.sErro), lLogx);
    QCOMPARE(r.bOkay, bOkay);
    // The playback stops at the last subtitle's time out.
    QCOMPARE(r.sStop, r.lBloc.empty() ? QString() : r.lBloc.back().sTout);
    // The number of skips is checked against the SKIPPED entries in the expected log, so the table
    // needs no column for it.
    if (bKeep)
        QCOMPARE(r.iSkip, int(lLogx.filter(QStringLiteral("SKIPPED")).size()));
}

// Each input carries its expected result for both reading modes. Where no problem is critical the
// two modes agree, and "=" fits as well, since there is no STOPPED entry to reword.
void tst_cuex::fHost_data()
{
    // A plain string literal streamed into a row is stored as a QString. It suits this column,
    // while the byte column needs values that are already a QByteArray.
    QTest::addColumn<QString>("sName");
    QTest::addColumn<QByteArray>("bByte");
    QTest::addColumn<QStringList>("lRows");
    QTest::addColumn<QStringList>("lLogx");
    // Reading on past a critical problem: the rows and the log, or "=" for the same rows and
    // the same log with SKIPPED TO END OF FILE for the STOPPED entry.
    QTest::addColumn<QStringList>("lRowsKeep");
    QTest::addColumn<QStringList>("lLogxKeep");
    // fHost compares the two Keep columns with this same list, so a list holding just "=" cannot
    // be used as a real expectation.
    const QStringList s = {QStringLiteral("=")};
    const QByteArray bSsax = "[Script Info]\n[Events]\nDialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,";
    // Left open inside the Text element: the rows that use it append the content and the closing
    // tags.
    const QByteArray bDcpx = "<?xml version=\"1.0\"?><DCSubtitle Version=\"1.0\"><Subtitle TimeIn=\"00:00:01:000\" "
                             "TimeOut=\"00:00:02:000\"><Text>";
    // This entry names no format, unlike the others, and is not critical: a line that is too long
    // is reported and still shown whole.
    const QString sLong = QStringLiteral("[Error] Row 1 (file line 3) - Text line") + cDot + "line length > 99 char.";
    QByteArray bChai = fStlx("00", {"Part"});
    // The one block says more follow (extension 0x00) forty times over: the text stops at 32.
    for (int k = 0; k < 40; ++k)
        bChai += bChai.mid(1024, 128);
    bChai[1024 + 3] = 0;
    // Together with the line before the loop this clears byte 3 in all 41 blocks, so none says it
    // is the last and only the reader's own limit ends the chain.
    for (int k = 0; k < 40; ++k)
        bChai[1024 + 128 * (k + 1) + 3] = 0;
    QString sChai;
    // 32 times four letters are 128 characters, which is why the first subtitle of that row also
    // logs a line longer than 99.
    for (int k = 0; k < 32; ++k)
        sChai += QStringLiteral("Part");
    QByteArray bNest = bDcpx;
    for (int k = 0; k < 200; ++k)
        bNest += "<Font Italic=\"yes\">";
    bNest += "deep";
    for (int k = 0; k < 200; ++k)
        bNest += "</Font>";
    bNest += "</Text></Subtitle></DCSubtitle>";
    // Each entity is ten times the one before: 10, 100 and 1000 letters, so the text would grow to
    // 2000 if it were expanded. The expected result has no rows at all.
    const QByteArray bLaug = "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                             "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                             "<DCSubtitle><Subtitle TimeIn=\"00:00:01:000\" TimeOut=\"00:00:02:000\"><Text>&c;&c;"
                             "</Text></Subtitle></DCSubtitle>";
    const QString sUtf16 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><DCSubtitle><Subtitle "
                                          "TimeIn=\"00:00:01:000\" TimeOut=\"00:00:02:000\"><Text>\u00e9t\u00e9</Text>"
                                          "</Subtitle></DCSubtitle>");
    // size() counts 16-bit units, hence the factor 2 for the bytes. The mark FF FE announces the
    // low byte first, in agreement with the UTF-16 that the declaration names.
    const QByteArray bUtf16 =
        QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char*>(sUtf16.utf16()), sUtf16.size() * 2);
    // clang-format off
    QTest::newRow("SSA/ASS: 10,000 override tags with no text between them leave no tag")
        << "x.ass" << bSsax + QByteArray("{\\i1}{\\i0}").repeated(5000) + "x"
        << QStringList{"00:00:01,000|00:00:02,000|x||| #1"} << QStringList() << s << s;
    // Tags are written only around text, so 5000 pairs come out for 5000 italic runs. The line
    // shows 10,000 letters and is logged as too long, but not cut.
    QTest::newRow("SSA/ASS: 10,000 override tags around text: one pair of tags per run of text")
        << "x.ass" << bSsax + QByteArray("{\\i1}a{\\i0}b").repeated(5000)
        << QStringList{"00:00:01,000|00:00:02,000|" + QStringLiteral("<i>a</i>b").repeated(5000) + "||| #1"}
        << QStringList{sLong} << s << s;
    // Repeating a state that is already set adds nothing: one pair of bold tags comes out, and the
    // font size is dropped.
    QTest::newRow("SSA/ASS: 10,000 tags in one override block")
        << "x.ass" << bSsax + "{" + QByteArray("\\b1\\fs20").repeated(5000) + "}y"
        << QStringList{"00:00:01,000|00:00:02,000|<b>y</b>||| #1"} << QStringList() << s << s;
    // With no closing brace there is no block to interpret, so the brace and the tag in it are
    // shown as they stand rather than losing the text.
    QTest::newRow("SSA/ASS: an override block never closed is text")
        << "x.ass" << bSsax + "{\\i1 open"
        << QStringList{"00:00:01,000|00:00:02,000|{\\i1 open||| #1"} << QStringList() << s << s;
    QTest::newRow("SSA/ASS: no [Script Info] first")
        << "x.ass" << QByteArray("[Events]\nDialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,a\n") << QStringList()
        << QStringList{"[Error] Row 0 (file line 1) - SSA/ASS" + cDot + "first line is not [Script Info]",
                       "[Error] Row 0 (file line 1) - STOPPED BEFORE END OF FILE"}
        << QStringList{"00:00:01,000|00:00:02,000|a||| #1"}
        << QStringList{"[Error] Row 0 (file line 1) - SSA/ASS" + cDot + "first line is not [Script Info]",
                       "[Error] Row 0 (file line 1) - SKIPPED TO FILE LINE 2"};
    // The line has 2 fields of the 10. Nothing follows it, so reading on skips to the end of the
    // file.
    QTest::newRow("SSA/ASS: a Dialogue line short of fields")
        << "x.ass" << QByteArray("[Script Info]\n[Events]\nDialogue: 0,0:00:01.00\n") << QStringList()
        << QStringList{"[Error] Row 1 (file line 3) - SSA/ASS" + cDot + "Dialogue line with fewer than 10 fields",
                       "[Error] Row 1 (file line 3) - STOPPED BEFORE END OF FILE"} << s << s;
    QTest::newRow("EBU STL: shorter than its GSI block")
        << "x.stl" << QByteArray(1000, ' ') << QStringList()
        << QStringList{"[Error] Row 0 (file line 1) - EBU STL" + cDot + "file shorter than its GSI block (1024 bytes)",
                       "[Error] Row 0 (file line 1) - STOPPED BEFORE END OF FILE"} << s << s;
    // A header without blocks is not critical: the count is reported as wrong, and the result is
    // an empty list with bOkay true.
    QTest::newRow("EBU STL: a GSI block alone that counts 99999 blocks")
        << "x.stl" << fStlx("00", {}).replace(238, 5, "99999") << QStringList()
        << QStringList{"[Error] Row 0 (file line 1) - EBU STL" + cDot + "the GSI block counts 99999 TTI blocks, the file holds 0"} << s << s;
    // Three unreadable header fields each fall back to something usable: 25 frames, table 00 and
    // the number of blocks in the file. The control byte in the count is logged as %01, so it does
    // not reach the log raw.
    QTest::newRow("EBU STL: a count that is no number, an unknown table and disk format")
        << "x.stl" << fStlx("0X", {"Hi"}).replace(238, 5, "ab\x01 d").replace(3, 8, "STL99.01")
        << QStringList{"00:00:01,000|00:00:02,000|Hi||| #1"}
        << QStringList{"[Error] Row 0 (file line 1) - EBU STL" + cDot + "disk format code 'STL99.01' unknown (25 frames a second taken)",
                       "[Error] Row 0 (file line 1) - EBU STL" + cDot + "character code table '0X' unknown (Latin, 00, taken)",
                       "[Error] Row 0 (file line 1) - EBU STL" + cDot + "the GSI block counts ab%01 d TTI blocks, the file holds 1"} << s << s;
    QTest::newRow("EBU STL: extension blocks that never end are cut at 32")
        << "x.stl" << QByteArray(bChai).replace(238, 5, "00041")
        << QStringList{"00:00:01,000|00:00:02,000|" + sChai + "||| #1",
                       "00:00:01,000|00:00:02,000|" + QStringLiteral("Part").repeated(9) + "||| #2"}
        << QStringList{"[Error] Row 1 (file line 2) - Text line" + cDot + "line length > 99 char.",
                       "[Error] Row 2 (file line 34) - EBU STL" + cDot + "time in < previous time out"} << s << s;
    // Byte 0x8A separates rows. The literal is split after each one because the letters a to e are
    // hex digits and would be read as part of the escape.
    QTest::newRow("EBU STL: more than four rows keep the first four")
        << "x.stl" << fStlx("00", {"a\x8a" "b\x8a" "c\x8a" "d\x8a" "e"})
        << QStringList{"00:00:01,000|00:00:02,000|a|b|c|d #1"}
        << QStringList{"[Error] Row 1 (file line 2) - EBU STL" + cDot + "more than 4 lines (the lines after the 4th are left out)"} << s << s;
    // 200 nested italics collapse to one pair of tags, and the depth is neither an error nor
    // logged.
    QTest::newRow("DCP XML: fonts nested 200 deep")
        << "x.xml" << bNest << QStringList{"00:00:01,000|00:00:02,000|<i>deep</i>||| #1"} << QStringList() << s << s;
    QTest::newRow("DCP XML: entities that grow (a DTD) are not expanded")
        << "x.xml" << bLaug << QStringList()
        << QStringList{"[Error] Row 0 (file line 1) - DCP XML" + cDot + "a document type declaration (DTD) is not read",
                       "[Error] Row 0 (file line 1) - STOPPED BEFORE END OF FILE"} << s << s;
    // The subtitle has been opened, so the entry names row 1, but no block comes out for a
    // subtitle that was not finished.
    QTest::newRow("DCP XML: an undeclared entity is not well-formed")
        << "x.xml" << bDcpx + "&secret;</Text></Subtitle></DCSubtitle>" << QStringList()
        << QStringList{"[Error] Row 1 (file line 1) - DCP XML" + cDot + "not well-formed XML (Entity 'secret' not declared.)",
                       "[Error] Row 1 (file line 1) - STOPPED BEFORE END OF FILE"} << s << s;
    QTest::newRow("DCP XML: another root element")
        << "x.xml" << QByteArray("<tt><p>a</p></tt>") << QStringList()
        << QStringList{"[Error] Row 0 (file line 1) - DCP XML" + cDot + "root element is neither DCSubtitle nor SubtitleReel",
                       "[Error] Row 0 (file line 1) - STOPPED BEFORE END OF FILE"} << s << s;
    // A tick is 4 ms, so 249 ticks are 996 ms and 250 would be a whole second. The time is refused
    // and not carried over into the seconds.
    QTest::newRow("DCP XML: Interop ticks past 249")
        << "x.xml" << QByteArray("<DCSubtitle><Subtitle TimeIn=\"00:00:01:250\" TimeOut=\"00:00:02:000\"/></DCSubtitle>")
        << QStringList()
        << QStringList{"[Error] Row 1 (file line 1) - DCP XML" + cDot + "TimeIn or TimeOut not read (00:00:01:250)",
                       "[Error] Row 1 (file line 1) - STOPPED BEFORE END OF FILE"} << s << s;
    // The bar separates the entries in the problem text. The reader puts U+00A6 in its place when
    // it quotes the time, or fLogx would see an extra entry here.
    QTest::newRow("DCP XML: a bar in a time does not split the problem text")
        << "x.xml" << QByteArray("<DCSubtitle><Subtitle TimeIn=\"00:00|01:000\" TimeOut=\"00:00:02:000\"/></DCSubtitle>")
        << QStringList()
        << QStringList{"[Error] Row 1 (file line 1) - DCP XML" + cDot + "TimeIn or TimeOut not read (00:00\u00a601:000)",
                       "[Error] Row 1 (file line 1) - STOPPED BEFORE END OF FILE"} << s << s;
    QTest::newRow("DCP XML: UTF-16 by its declaration and mark")
        << "x.xml" << bUtf16
        << QStringList{"00:00:01,000|00:00:02,000|\u00e9t\u00e9||| #1"} << QStringList() << s << s;
    // Reading on picks up after the next blank line. This input has none, so the cue below the
    // missing header is passed over as well.
    QTest::newRow("WebVTT: no WEBVTT line")
        << "x.vtt" << QByteArray("00:01.000 --> 00:02.000\nHi\n") << QStringList()
        << QStringList{"[Error] Row 0 (file line 1) - WebVTT" + cDot + "first line is not WEBVTT",
                       "[Error] Row 0 (file line 1) - STOPPED BEFORE END OF FILE"} << s << s;
    // None of the three problems is critical, so each cue gives a block. Times past the limit are
    // both held at 99:59:59,999, and that cue is not reported a second time for equal times.
    QTest::newRow("WebVTT: bytes that are not UTF-8, times in the wrong order, a time past 99 hours")
        << "x.vtt" << QByteArray("WEBVTT\n\n00:05.000 --> 00:06.000\nA\xff\n\n00:02.000 --> 00:01.000\nB\n\n"
                                 "100:00:00.000 --> 100:00:01.000\nC\n")
        << QStringList{"00:00:05,000|00:00:06,000|A\ufffd||| #1", "00:00:02,000|00:00:01,000|B||| #2",
                       "99:59:59,999|99:59:59,999|C||| #3"}
        << QStringList{"[Error] Row 0 (file line 4) - WebVTT" + cDot + "bytes that are not UTF-8 (shown as \ufffd)",
                       "[Error] Row 2 (file line 6) - WebVTT" + cDot + "time in >= time out",
                       "[Error] Row 3 (file line 9) - WebVTT" + cDot + "time past 99:59:59,999"} << s << s;
    // "kan" and "ji" join because the reading between them and the time tag are removed. The
    // language tag and the unknown colour class lose their tags but keep their text.
    QTest::newRow("WebVTT: ruby readings and karaoke times are not shown, unknown tags dropped")
        << "x.vtt" << QByteArray("WEBVTT\n\n00:01.000 --> 00:02.000\n<ruby>kan<rt>ka</rt></ruby>"
                                 "<00:01.500>ji <lang en>word</lang> <c.nocolour>c</c>\n")
        << QStringList{"00:00:01,000|00:00:02,000|kanji word c||| #1"} << QStringList() << s << s;
    // The display gets each line as a string of its own, so a tag left open is closed at the end
    // of the line and opened again on the next.
    QTest::newRow("WebVTT: tags open over two lines close on each")
        << "x.vtt" << QByteArray("WEBVTT\n\n00:01.000 --> 00:02.000\n<i>one\ntwo</i> three\n")
        << QStringList{"00:00:01,000|00:00:02,000|<i>one</i>|<i>two</i> three|| #1"} << QStringList() << s << s;
    // clang-format on
}

void tst_cuex::fHost()
{
    QFETCH(QString, sName);
    QFETCH(QByteArray, bByte);
    QFETCH(QStringList, lRows);
    QFETCH(QStringList, lLogx);
    QFETCH(QStringList, lRowsKeep);
    QFETCH(QStringList, lLogxKeep);
    const QStringList s = {QStringLiteral("=")};
    const melvoSrtx::Resu r = fRead(sName, bByte, false);
    QCOMPARE(fRows(r), lRows);
    QCOMPARE(fLogx(r.sErro), lLogx);
    // There is no column for this: the reading is expected to fail exactly when the expected log
    // has a STOPPED entry.
    QCOMPARE(r.bOkay, !lLogx.join(QString()).contains(QStringLiteral("STOPPED")));
    // The same bytes go through the same reader again, this time reading on past critical
    // problems.
    const melvoSrtx::Resu k = fRead(sName, bByte, true);
    QCOMPARE(fRows(k), lRowsKeep == s ? lRows : lRowsKeep);
    QStringList lWant = lLogx;
    // Builds the expectation behind "=": the same entries with STOPPED reworded as a skip to the
    // end. A row whose reading resumes at a later line needs its own list, and a log without
    // STOPPED passes unchanged.
    lWant.replaceInStrings(QStringLiteral("STOPPED BEFORE END OF FILE"), QStringLiteral("SKIPPED TO END OF FILE"));
    QCOMPARE(fLogx(k.sErro), lLogxKeep == s ? lWant : lLogxKeep);
    // Reading on ends in success whatever the input held, even when no block was found.
    QVERIFY(k.bOkay);
}

// In table 00 a diacritic byte comes before its letter and the two make one character: C1 and "a"
// give U+00E0. The literals are split where the next letter is a hex digit, or it would become
// part of the escape.
void tst_cuex::fStlxTabl_data()
{
    QTest::addColumn<QByteArray>("bTabl");
    QTest::addColumn<QByteArray>("bText");
    QTest::addColumn<QString>("sText");
    // clang-format off
    QTest::newRow("00: grave, diaeresis, caron, ring, cedilla, double acute, ogonek")
        << QByteArray("00") << QByteArray("\xc1" "a\xc8" "u\xcf" "c\xca" "A\xcb" "c\xcd" "o\xce" "e")
        << QString::fromUtf16(u"\u00e0\u00fc\u010d\u00c5\u00e7\u0151\u0119");
    // The mark does not swallow the space: C2, space, "x", C3 gives an acute accent, the space,
    // "x" and a circumflex.
    QTest::newRow("00: a diacritic before a space or at the end stands alone")
        << QByteArray("00") << QByteArray("\xc2 x\xc3") << QString::fromUtf16(u"\u00b4 x^");
    QTest::newRow("00: a diacritic before a digit stands alone, the digit stays")
        << QByteArray("00") << QByteArray("\xc8" "1") << QString::fromUtf16(u"\u00a81");
    QTest::newRow("00: letters and signs of the upper half")
        << QByteArray("00") << QByteArray("\xe9\xfb\xea\xa4\xa3\xd5\xe8")
        << QString::fromUtf16(u"\u00d8\u00df\u0152$\u00a3\u266a\u0141");
    // C0 lies just below the diacritics tested above but has no mark of its own, so only that byte
    // is dropped and the "b" after it stays plain.
    QTest::newRow("00: bytes with no character are left out")
        << QByteArray("00") << QByteArray("a\xc0" "b\xd8" "c\x7f" "d") << QStringLiteral("abcd");
    // The letters lie at the byte plus 0x360, so B0 gives U+0410. F0 breaks that pattern and gives
    // the numero sign U+2116, so a plain offset is not enough.
    QTest::newRow("01: ISO 8859-5")
        << QByteArray("01") << QByteArray("\xb0\xd0\xa1\xf1\xf0") << QString::fromUtf16(u"\u0410\u0430\u0401\u0451\u2116");
    QTest::newRow("02: ISO 8859-6")
        << QByteArray("02") << QByteArray("\xc7\xe4\xac") << QString::fromUtf16(u"\u0627\u0644\u060c");
    QTest::newRow("03: ISO 8859-7")
        << QByteArray("03") << QByteArray("\xc1\xe1\xb6\xd3") << QString::fromUtf16(u"\u0391\u03b1\u0386\u03a3");
    // AA is the exception in this row: the letters lie at the byte plus 0x4F0, but AA gives the
    // multiplication sign U+00D7.
    QTest::newRow("04: ISO 8859-8")
        << QByteArray("04") << QByteArray("\xe0\xfa\xaa") << QString::fromUtf16(u"\u05d0\u05ea\u00d7");
    // The bytes that give one accented letter in table 00 give two characters here, so the pairing
    // must depend on the table.
    QTest::newRow("01: 6937 diacritic bytes are letters there")
        << QByteArray("01") << QByteArray("\xc1" "a") << QString::fromUtf16(u"\u0421a");
    // clang-format on
}

void tst_cuex::fStlxTabl()
{
    QFETCH(QByteArray, bTabl);
    QFETCH(QByteArray, bText);
    QFETCH(QString, sText);
    const melvoSrtx::Resu r = melvoStlx::fReadAll(fStlx(bTabl, {bText}), 0, melvoForm::Carry());
    // QCOMPARE leaves the slot when it fails, so the access to the first block below is not
    // reached with an empty list.
    QCOMPARE(r.lBloc.size(), size_t(1));
    QCOMPARE(r.lBloc[0].sText[0], sText);
    // Bytes without a character are dropped without an entry, so the problem text is empty for
    // each row, including those that lose bytes.
    QCOMPARE(r.sErro, QString());
}

void tst_cuex::fVttxTime_data()
{
    QTest::addColumn<QByteArray>("bTimi");
    // The empty string is the marker for a line that must be refused. fVttxTime branches on it.
    QTest::addColumn<QString>("sTimi"); // "time in|time out", empty: not read
    // clang-format off
    QTest::newRow("minutes and seconds")       << QByteArray("00:01.000 --> 00:02.000")        << "00:00:01,000|00:00:02,000";
    QTest::newRow("hours of three digits")     << QByteArray("010:00:00.000 --> 010:00:01.000") << "10:00:00,000|10:00:01,000";
    QTest::newRow("tabs and cue settings")     << QByteArray("00:01.000\t-->\t00:02.000 align:start") << "00:00:01,000|00:00:02,000";
    // Hours may be left out or have two or more digits, but one digit is refused, while the "010"
    // above is read as 10.
    QTest::newRow("an hour of one digit")      << QByteArray("1:00:01.000 --> 1:00:02.000")    << "";
    QTest::newRow("a comma before the millis") << QByteArray("00:01,000 --> 00:02,000")        << "";
    QTest::newRow("two digits of millis")      << QByteArray("00:01.00 --> 00:02.00")          << "";
    QTest::newRow("60 seconds")                << QByteArray("00:60.000 --> 01:02.000")        << "";
    // Text after the time out has to be set off by white space. With a tab or space before it, as
    // in "align:start" above, it counts as cue settings and is ignored.
    QTest::newRow("text right after the time") << QByteArray("00:01.000 --> 00:02.000x")       << "";
    QTest::newRow("no space before the arrow") << QByteArray("00:01.000--> 00:02.000")         << "00:00:01,000|00:00:02,000";
    // clang-format on
}

void tst_cuex::fVttxTime()
{
    QFETCH(QByteArray, bTimi);
    QFETCH(QString, sTimi);
    const melvoSrtx::Resu r = melvoVttx::fReadAll("WEBVTT\n\n" + bTimi + "\ntext\n", 0, melvoForm::Carry());
    // These lines hold an arrow, so they are taken for timing lines and fail with a message of
    // their own. A line with "->" is reported as a cue identifier without a timing line instead,
    // as the broken fixture shows.
    if (sTimi.isEmpty()) {
        QVERIFY(r.lBloc.empty());
        QVERIFY(r.sErro.contains(QStringLiteral("timing line not read")));
        QCOMPARE(r.bOkay, false);
    } else {
        QCOMPARE(r.lBloc.size(), size_t(1));
        QCOMPARE(r.lBloc[0].sTinx + "|" + r.lBloc[0].sTout, sTimi);
    }
}

void tst_cuex::fKind_data()
{
    // The kind is kept as an int, which QCOMPARE can print when the values differ.
    QTest::addColumn<QString>("sFile");
    QTest::addColumn<int>("iKind");
    // clang-format off
    QTest::newRow("vtt")                   << "/a/show.vtt"     << int(melvoCuex::Vttx);
    QTest::newRow("ASS in capitals")       << "/a/SHOW.ASS"     << int(melvoCuex::Ssax);
    QTest::newRow("ssa")                   << "show.ssa"        << int(melvoCuex::Ssax);
    QTest::newRow("stl")                   << "show.Stl"        << int(melvoCuex::Stlx);
    QTest::newRow("xml")                   << "show.xml"        << int(melvoCuex::Dcpx);
    QTest::newRow("SubRip")                <<"show.srt"         << int(melvoCuex::None);
    // Only the last part of the path counts, so a folder named like a subtitle file does not
    // decide the kind. In the row after it only the last suffix does.
    QTest::newRow("a dot in a folder only") << "/a.vtt/show"    << int(melvoCuex::None);
    QTest::newRow("vtt then txt")          << "show.vtt.txt"    << int(melvoCuex::None);
    // clang-format on
}

void tst_cuex::fKind()
{
    QFETCH(QString, sFile);
    QFETCH(int, iKind);
    QCOMPARE(int(melvoCuex::fKind(sFile)), iKind);
    if (iKind != melvoCuex::None) {
        // Saved as SubRip beside it, never over it, and read back as SubRip.
        const QString sSave = melvoCuex::fSaveName(sFile);
        QVERIFY(sSave != sFile);
        // Both names are resolved against the current folder when they are relative, so "show.ssa"
        // can be compared like the full paths. The files need not exist.
        QCOMPARE(QFileInfo(sSave).absolutePath(), QFileInfo(sFile).absolutePath());
        QCOMPARE(QFileInfo(sSave).suffix(), QStringLiteral("srt"));
    }
}

// The readers ask fStop as they go, passing a count, and break off once it returns true. SSA/ASS
// gives no block at all then, as its events are put in the order of their times, while the other
// three give the one subtitle that was complete.
void tst_cuex::fStop()
{
    for (const char* n : {"form-vttx.vtt", "form-ssax.ass", "form-stlx.stl", "form-dcpx-interop.xml"}) {
        const QString sName = QString::fromLatin1(n);
        QList<int> lSeen;
        // The list is captured by reference so that the calls can be examined afterwards. It
        // outlives the reading because fRead returns before it goes out of scope.
        const melvoSrtx::Resu r = fRead(sName, fData(sName), false, [&lSeen](int iRows) {
            lSeen << iRows;
            return lSeen.size() == 2;
        });
        QVERIFY2(r.bStop, n);
        // Exactly two calls: the reader must not ask again after it has been told to stop.
        QCOMPARE(lSeen.size(), 2);
        QVERIFY2(lSeen.at(0) < lSeen.at(1), n);
        // The subtitle being read when the operator stopped is not given, nor a closing time.
        QCOMPARE(r.lBloc.size(), size_t(melvoCuex::fKind(sName) == melvoCuex::Ssax ? 0 : 1));
        // A stop by the operator differs from the end of a file: the block that was read does not
        // lend its time out as the stop time.
        QCOMPARE(r.sStop, QString());
    }
}

void tst_cuex::fMessLang()
{
    // Each problem text of the readers is in the built-in English table, as the readers give it.
    QFile oFile(QStringLiteral(MELVO_SOURCE_DIR "/resources/Help/Melvo_Lang_En.txt"));
    QVERIFY(oFile.open(QIODevice::ReadOnly));
    QHash<QString, QString> lText;
    // Each line of the table has its key in the first 20 columns and the text after them. Trimming
    // removes the padding and a carriage return at the end of the line.
    for (const QByteArray& b : oFile.readAll().split('\n')) {
        const QString s = QString::fromUtf8(b);
        lText.insert(s.left(20).trimmed(), s.mid(20).trimmed());
    }
    const QStringList lKeyx = melvoCuex::fMessKeys();
    // Without a lower bound an empty key list would let the loop below pass without checking
    // anything.
    QVERIFY(lKeyx.size() >= 20);
    for (const QString& sKeyx : lKeyx) {
        // Looked up first because value() gives an empty string for an unknown key, which would
        // hide what is wrong. The key is printed on failure.
        QVERIFY2(lText.contains(sKeyx), qPrintable(sKeyx));
        // The file and the built-in default must agree to the letter, so a change to a message has
        // to be made in both.
        QCOMPARE(lText.value(sKeyx), melvoCuex::fMessDefa(sKeyx));
    }
    // A lookup that knows the key gives its text; one that gives the key back, the English.
    const melvoCuex::Look fLook = [](const QString& k) {
        return k == QLatin1String("VttxProbHead") ? QStringLiteral("pas WEBVTT") : k;
    };
    const melvoSrtx::Resu r =
        melvoVttx::fReadAll("x\n\n00:01.000 -> 00:02.000\n", 0, melvoForm::Carry(), {}, true, fLook);
    QCOMPARE(fLogx(r.sErro),
             (QStringList{"[Error] Row 0 (file line 1) - WebVTT" + cDot + "pas WEBVTT",
                          "[Error] Row 0 (file line 1) - SKIPPED TO FILE LINE 3",
                          "[Error] Row 1 (file line 3) - WebVTT" + cDot + "cue identifier without a timing line",
                          "[Error] Row 1 (file line 3) - SKIPPED TO END OF FILE"}));
}

// Runs without an application object, so nothing these tests call may rely on an event loop.
QTEST_APPLESS_MAIN(tst_cuex)
#include "tst_cuex.moc"
