// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoGrid.h"

#include <QTest>

// Checks the arithmetic and text rules behind a subtitle table: column widths, height, dragging,
// the edit record, cell text, typed row numbers and searching. The melvoGrid functions work on
// plain values, arrays and callbacks, so no table widget is created. Qt Test runs the private
// slots, and a slot ending in _data fills the rows for which the slot of the same name is then
// run. A column added there must match, in name and type, what QFETCH or QTEST reads. The slots
// share no members, so one can be run or changed without the others.
class tst_melvoGrid : public QObject
{
    Q_OBJECT
private slots:
    void colsCalc_data();
    void colsCalc();
    void colsLan2_data();
    void colsLan2();
    void proportionalColumns();
    void heightMaximum_data();
    void heightMaximum();
    void drag_data();
    void drag();
    void secondLine_data();
    void secondLine();
    void editRecord();
    void editRoom_data();
    void editRoom();
    void editDrop();
    void editTextLine_data();
    void editTextLine();
    void editPart_data();
    void editPart();
    void gotoNumber_data();
    void gotoNumber();
    void find_data();
    void find();
};

// Column 0 is the mark column, 1 and 2 the times, 3 to 6 the four text lines. The 20 pixels of
// column 0 are already inside the fixed 145, so the totals do not add them again.
void tst_melvoGrid::colsCalc_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("srtx");
    QTest::addColumn<QList<int>>("maxi");
    QTest::addColumn<QList<int>>("cols");
    QTest::addColumn<int>("total");
    // clang-format off
    // 1280 screen: cap (1280-2-145)/lines; SubRip time columns 80+9 each.
    QTest::newRow("plain text hides the time columns") << 2 << false << QList<int>{300, 200, 0, 0}
        << QList<int>{20, 0, 0, 309, 209, 0, 0} << 145 + 309 + 209;
    // A text column is its widest text plus 9, but a widest text of 0 gives 0 and not 9, so an
    // unused line takes no space. The cap of (1133 - 178) / 4 = 238 is not reached here.
    QTest::newRow("empty text column stays hidden")    << 4 << true  << QList<int>{100, 0, 0, 0}
        << QList<int>{20, 89, 89, 109, 0, 0, 0} << 145 + 178 + 109;
    QTest::newRow("wide column capped per line")       << 1 << false << QList<int>{5000, 0, 0, 0}
        << QList<int>{20, 0, 0, 1133, 0, 0, 0} << 1278;
    // After the time columns 955 pixels are left, and 955 / 2 is cut down to 477. The total is
    // therefore 1277, one below the limit of 1278.
    QTest::newRow("cap shrinks with time columns")     << 2 << true  << QList<int>{5000, 5000, 0, 0}
        << QList<int>{20, 89, 89, 477, 477, 0, 0} << 145 + 178 + 954;
    // clang-format on
}

void tst_melvoGrid::colsCalc()
{
    QFETCH(int, lines);
    QFETCH(bool, srtx);
    QFETCH(QList<int>, maxi);
    QFETCH(QList<int>, cols);
    QFETCH(int, total);
    // The four maxima are read by index, so a data row must list four values even when a line is
    // unused.
    int iMaxi[4] = {maxi[0], maxi[1], maxi[2], maxi[3]};
    int iCols[7] = {};
    // The call returns the total and fills iCols on the way, so the columns can be compared only
    // after it.
    QCOMPARE(melvoGrid::fGridColsCalc(1280, lines, srtx, 80, iMaxi, iCols), total);
    QList<int> lisCols(iCols, iCols + 7);
    QCOMPARE(lisCols, cols);
}

// A second language's columns share the screen with the first's text columns as one line more.
void tst_melvoGrid::colsLan2_data()
{
    // Nine columns are expected: the seven of fGridColsCalc, then column 7 for the second
    // language's time and column 8 for its text.
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("time2");
    QTest::addColumn<QList<int>>("maxi");
    QTest::addColumn<int>("maxi2");
    QTest::addColumn<QList<int>>("cols");
    // clang-format off
    // 1280 screen, SubRip: fixed 145 + 2 x 89, its time 89; cap (1280-2-145-178-89)/(lines+1).
    QTest::newRow("narrow texts keep their widths")  << 2 << true  << QList<int>{250, 200, 0, 0} << 250
        << QList<int>{20, 89, 89, 259, 209, 0, 0, 89, 259};
    // The cap is 866 / 3 = 288, so 309 is cut to 288 for both languages while 209 stays. The
    // pixels left over by the narrow column are not handed to the wide ones.
    QTest::newRow("each capped at its share")        << 2 << true  << QList<int>{300, 200, 0, 0} << 300
        << QList<int>{20, 89, 89, 288, 209, 0, 0, 89, 288};
    QTest::newRow("wide texts share the screen")     << 1 << true  << QList<int>{5000, 0, 0, 0} << 5000
        << QList<int>{20, 89, 89, 433, 0, 0, 0, 89, 433};
    // Without the second time column its 89 pixels go back to the texts: (866 + 89) / 2 = 477.
    QTest::newRow("plain second: no time column")    << 1 << false << QList<int>{5000, 0, 0, 0} << 5000
        << QList<int>{20, 89, 89, 477, 0, 0, 0, 0, 477};
    // The second time column depends on time2 alone and stays at 89 although the text beside it
    // has width 0.
    QTest::newRow("empty second text")               << 2 << true  << QList<int>{100, 100, 0, 0} << 0
        << QList<int>{20, 89, 89, 109, 109, 0, 0, 89, 0};
    // clang-format on
}

void tst_melvoGrid::colsLan2()
{
    QFETCH(int, lines);
    QFETCH(bool, time2);
    QFETCH(QList<int>, maxi);
    QFETCH(int, maxi2);
    QFETCH(QList<int>, cols);
    int iMaxi[4] = {maxi[0], maxi[1], maxi[2], maxi[3]};
    int iCols[9] = {};
    const int iTota = melvoGrid::fGridColsLan2(1280, lines, true, 80, iMaxi, time2, maxi2, iCols);
    QCOMPARE(QList<int>(iCols, iCols + 9), cols);
    // The total is rebuilt from the returned widths. Column 0 is first taken out of 145 because
    // the loop adds it again: for the wide texts 125 + 20 + 178 + 433 + 89 + 433 = 1278.
    int iSumx = 145 - iCols[0];
    for (int c : iCols)
        iSumx += c;
    QCOMPARE(iTota, iSumx);
    QVERIFY(iTota <= 1278);
}

void tst_melvoGrid::proportionalColumns()
{
    // 300 and 200 of a 1000-pixel table become 330 and 220 when the table is 1100 wide.
    const double d3 = melvoGrid::fGridColuPart(300, 1000);
    const double d4 = melvoGrid::fGridColuPart(200, 1000);
    QCOMPARE(melvoGrid::fGridColuWidt(d3, 1100), 330);
    QCOMPARE(melvoGrid::fGridColuWidt(d4, 1100), 220);
    // The exact value is 166.5 and 166 is expected. Rounding up could make the columns together
    // wider than the table.
    QCOMPARE(melvoGrid::fGridColuWidt(melvoGrid::fGridColuPart(333, 1000), 500), 166);
    // A table width of 0 must give 0.0 and not a division by zero.
    QCOMPARE(melvoGrid::fGridColuPart(100, 0), 0.0);
}

// The height is 18 pixels a row plus 34, for at most 16 rows: 7 x 18 + 34 = 160 and 16 x 18 + 34 =
// 322. The row count is two more than the subtitles, so 5 give 7 and 100 give 102.
void tst_melvoGrid::heightMaximum_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("heig");
    QTest::newRow("5 subtitles") << 7 << 160;
    QTest::newRow("15 rows") << 15 << 15 * 18 + 34;
    QTest::newRow("16 rows") << 16 << 322;
    QTest::newRow("100 subtitles") << 102 << 322;
}

void tst_melvoGrid::heightMaximum()
{
    QFETCH(int, rows);
    QFETCH(int, heig);
    QCOMPARE(melvoGrid::fGridHeigMaxi(rows), heig);
}

void tst_melvoGrid::drag_data()
{
    QTest::addColumn<bool>("bound");
    QTest::addColumn<int>("deltaX");
    QTest::addColumn<int>("deltaY");
    QTest::addColumn<int>("menuX");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // Frame 600 x 160 at (300, 400) on a 1280 x 1024 screen (right 1279, bottom 1023).
    // clang-format off
    QTest::newRow("unbound far left stops at 1")      << false << -900 << 0     << 0    << 1   << 400;
    // A menuX of 0 would push a bound frame aside. Here x stays at 300, so the menu position must
    // count only when the frame is bound.
    QTest::newRow("unbound far up stops at 1")        << false << 0    << -900  << 0    << 300 << 1;
    QTest::newRow("unbound far down stops at bottom") << false << 0    << 900   << 0    << 300 << 1023 - 160;
    QTest::newRow("unbound far right stops at edge")  << false << 900  << 0     << 0    << 679 << 400;
    // A bound frame keeps 40 pixels more free above and below, so y runs from 41 to 1023 - 160 -
    // 40 = 823.
    QTest::newRow("bound top stops at 41")            << true  << 0    << -900  << 500  << 300 << 41;
    QTest::newRow("bound bottom leaves 40 pixels")    << true  << 0    << 900   << 500  << 300 << 1023 - 160 - 40;
    // The move of -50 is not shortened but replaced by one pixel the other way, from 300 to 301.
    QTest::newRow("bound menu past left pushes back") << true  << -50  << 0     << 0    << 301 << 400;
    // 1100 plus the 226 passed in drag() is 1326, past the right limit of 1279, so the frame goes
    // back one pixel to 299.
    QTest::newRow("bound menu past right pushes back")<< true  << 50   << 0     << 1100 << 299 << 400;
    QTest::newRow("bound plain move")                 << true  << 10   << 20    << 500  << 310 << 420;
    // clang-format on
}

void tst_melvoGrid::drag()
{
    QFETCH(bool, bound);
    QFETCH(int, deltaX);
    QFETCH(int, deltaY);
    QFETCH(int, menuX);
    QFETCH(int, x);
    QFETCH(int, y);
    QCOMPARE(melvoGrid::fGridDragX(300, deltaX, 600, 1279, bound, menuX, 226), x);
    QCOMPARE(melvoGrid::fGridDragY(400, deltaY, 160, 1023, bound), y);
}

void tst_melvoGrid::secondLine_data()
{
    QTest::addColumn<QString>("in1");
    QTest::addColumn<QString>("in2");
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("ital");
    QTest::addColumn<QString>("out1");
    QTest::addColumn<QString>("out2");
    // clang-format off
    QTest::newRow("no option")                 << "a" << ""               << false << false << "a" << "";
    QTest::newRow("lone line moves down")      << "a" << ""               << true  << false << ""  << "a";
    QTest::newRow("two lines stay")            << "a" << "b"              << true  << false << "a" << "b";
    QTest::newRow("italic forced")             << "a" << "b"              << false << true  << "a" << "<i>b</i>";
    // The italic option is a toggle: a line already in italics loses its tags instead of getting a
    // second pair.
    QTest::newRow("italic line loses italics") << "a" << "<i>b</i>"       << false << true  << "a" << "b";
    // The order matters here. The line has to move down first, because the italic step works on
    // the second line only.
    QTest::newRow("both: moved then italic")   << "a" << ""               << true  << true  << ""  << "<i>a</i>";
    // The tag test is case-sensitive, so a line in capital tags is wrapped once more.
    QTest::newRow("capital tag is not italic") << "a" << "<I>b</I>"       << false << true  << "a" << "<i><I>b</I></i>";
    // clang-format on
}

void tst_melvoGrid::secondLine()
{
    QFETCH(QString, in1);
    QFETCH(QString, in2);
    QFETCH(bool, text);
    QFETCH(bool, ital);
    // The call rewrites in1 and in2 in place. They are local copies, so the data table keeps its
    // input.
    melvoGrid::fGridSecoLine(in1, in2, text, ital);
    QTEST(in1, "out1");
    QTEST(in2, "out2");
}

// Entries count from 1, and the second argument tells how many are in use. With count 1 the row 7
// in entry 2 is not seen, and with count 0 nothing is held.
void tst_melvoGrid::editRecord()
{
    int iRows[melvoGrid::nEditSize] = {};
    iRows[1] = 4;
    iRows[2] = 7;
    iRows[3] = 4;
    QVERIFY(melvoGrid::fEditRowsHeld(iRows, 2, 4));
    QVERIFY(!melvoGrid::fEditRowsHeld(iRows, 2, 5));
    QVERIFY(!melvoGrid::fEditRowsHeld(iRows, 0, 4));
    QVERIFY(!melvoGrid::fEditRowsHeld(iRows, 1, 7));
    // Entries 1..98 hold edits: the 99th has no place.
    QVERIFY(!melvoGrid::fEditFull(97));
    QVERIFY(melvoGrid::fEditFull(98));
}

// A full record makes room only by an edit that is in a saved file.
void tst_melvoGrid::editRoom_data()
{
    QTest::addColumn<int>("modi");
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("room");
    // clang-format off
    QTest::newRow("empty record")                 << 0  << 0  << int(melvoGrid::RoomFree);
    QTest::newRow("one entry left")               << 97 << 0  << int(melvoGrid::RoomFree);
    QTest::newRow("full, nothing saved")          << 98 << 0  << int(melvoGrid::RoomFull);
    QTest::newRow("full, all saved")              << 98 << 98 << int(melvoGrid::RoomDrop);
    // One saved edit is enough, because the oldest edit is the one dropped and the saved edits are
    // counted from the oldest.
    QTest::newRow("full, the oldest one saved")   << 98 << 1  << int(melvoGrid::RoomDrop);
    // clang-format on
}

void tst_melvoGrid::editRoom()
{
    QFETCH(int, modi);
    QFETCH(int, saved);
    QTEST(int(melvoGrid::fEditRoom(modi, saved)), "room");
}

void tst_melvoGrid::editDrop()
{
    int iRows[melvoGrid::nEditSize] = {};
    int iColu[melvoGrid::nEditSize] = {};
    int iLine[melvoGrid::nEditSize] = {};
    QString sOldx[melvoGrid::nEditSize];
    QString sNewx[melvoGrid::nEditSize];
    // The rows, lines and texts carry the entry's own number, so an array left out of the shift
    // shows up as a wrong value below.
    for (int k = 1; k < melvoGrid::nEditSize; ++k) {
        iRows[k] = k;
        iColu[k] = 1 + k % 6;
        iLine[k] = 100 + k;
        sOldx[k] = QStringLiteral("old %1").arg(k);
        sNewx[k] = QStringLiteral("new %1").arg(k);
    }
    int iModi = 98;
    int iSave = 98;
    // The arrays move down one place and both counts are lowered in the caller's variables.
    melvoGrid::fEditDrop(iRows, iColu, iLine, sOldx, sNewx, iModi, iSave);
    QCOMPARE(iModi, 97);
    QCOMPARE(iSave, 97);
    // Entry 1 is the edit that was second, entry 97 the newest; entry 98 is free again.
    QCOMPARE(iRows[1], 2);
    QCOMPARE(iColu[1], 1 + 2 % 6);
    QCOMPARE(iLine[1], 102);
    QCOMPARE(sOldx[1], QStringLiteral("old 2"));
    QCOMPARE(sNewx[97], QStringLiteral("new 98"));
    // The freed slot has to be wiped, or the newest edit would stand in the record twice.
    QCOMPARE(iRows[98], 0);
    QCOMPARE(sOldx[98], QString());
    // The dropped entry is overwritten, not pushed down into slot 0.
    QCOMPARE(iRows[0], 0);
    // The saved part shrinks with the record.
    iSave = 1;
    melvoGrid::fEditDrop(iRows, iColu, iLine, sOldx, sNewx, iModi, iSave);
    QCOMPARE(iModi, 96);
    QCOMPARE(iSave, 0);
    QCOMPARE(iRows[1], 3);
}

void tst_melvoGrid::editTextLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    // clang-format off
    QTest::newRow("one line kept as typed")   << "a  <i>b</i> %1|" << "a  <i>b</i> %1|";
    QTest::newRow("pasted lines joined")      << "a\nb"            << "a b";
    // CR and LF replaced one by one would give two spaces here.
    QTest::newRow("CR LF is one break")       << "a\r\nb"          << "a b";
    QTest::newRow("lone CR")                  << "a\rb"            << "a b";
    QTest::newRow("blank line inside")        << "a\n\nb"          << "a  b";
    // Breaks at the ends become spaces too, and nothing is trimmed.
    QTest::newRow("breaks at the ends")       << "\na\r\n"         << " a ";
    // clang-format on
}

void tst_melvoGrid::editTextLine()
{
    QFETCH(QString, text);
    QTEST(melvoGrid::fEditTextLine(text), "line");
}

// The edit field holds a bounded head of a cell; head and tail give the cell back whole.
void tst_melvoGrid::editPart_data()
{
    QTest::addColumn<QString>("text");
    // Qt Test checks the type of a value against its column, so the rows write qsizetype(8), as a
    // bare 8 would be an int.
    QTest::addColumn<qsizetype>("maxi");
    QTest::addColumn<qsizetype>("head");
    // This character lies beyond the 16-bit range, so QString stores it as two units, a surrogate
    // pair.
    const QString sPair = QString::fromUcs4(U"\U0001F600");
    // clang-format off
    QTest::newRow("short cell whole")        << QStringLiteral("abc")                    << qsizetype(8)   << qsizetype(3);
    QTest::newRow("exactly the bound")       << QStringLiteral("abcdefgh")               << qsizetype(8)   << qsizetype(8);
    QTest::newRow("one past the bound")      << QStringLiteral("abcdefghi")              << qsizetype(8)   << qsizetype(8);
    // The pair takes units 8 and 9, so a head of 8 would end in half a character. The head stops
    // at 7 and the whole pair goes to the tail.
    QTest::newRow("pair not cut in half")    << QStringLiteral("abcdefg") + sPair + "x"  << qsizetype(8)   << qsizetype(7);
    QTest::newRow("pair just inside")        << QStringLiteral("abcdef") + sPair + "x"   << qsizetype(8)   << qsizetype(8);
    QTest::newRow("empty cell")              << QString()                                << qsizetype(8)   << qsizetype(0);
    QTest::newRow("10 MB cell")              << QString(10 << 20, QLatin1Char('w'))      << melvoGrid::cEditSeen << melvoGrid::cEditSeen;
    // clang-format on
}

void tst_melvoGrid::editPart()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, maxi);
    QFETCH(qsizetype, head);
    const melvoGrid::EditPart oPart = melvoGrid::fEditPart(text, maxi);
    QCOMPARE(oPart.sHead.size(), head);
    QCOMPARE(oPart.sHead + oPart.sTail, text);
}

// The answer 0 stands for text that is not a plain decimal int, while a negative number comes back
// as it is.
void tst_melvoGrid::gotoNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("numb");
    QTest::newRow("plain") << "12" << 12;
    QTest::newRow("blanks") << " 7 " << 7;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("exponent") << "1e3" << 0;
    // QChar counts this character as a digit, so a check with isDigit() would let it pass.
    QTest::newRow("arabic-indic digit") << QStringLiteral("\u0663") << 0;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("too large") << "99999999999999" << 0;
    QTest::newRow("hex") << "0x10" << 0;
}

void tst_melvoGrid::gotoNumber()
{
    QFETCH(QString, text);
    QTEST(melvoGrid::fGotoNumb(text), "numb");
}

void tst_melvoGrid::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("hideTime");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("colu");
    // clang-format off
    QTest::newRow("case ignored")            << "LOVE"  << 0 << false << 2  << 4;
    QTest::newRow("tags are searched")       << "<i>"   << 0 << false << 3  << 3;
    QTest::newRow("time found in row 0")     << "00:00" << 0 << false << 0  << 1;
    QTest::newRow("hidden columns skipped")  << "00:00" << 0 << true  << -1 << -1;
    // The word stands in row 1 only. A search from row 2 ends at the last row and does not start
    // again at the top.
    QTest::newRow("no wrap")                 << "hello" << 2 << false << -1 << -1;
    QTest::newRow("regex characters literal")<< ".*"    << 0 << false << -1 << -1;
    // Taken as a regular expression, [x] would already match the x in row 1.
    QTest::newRow("bracket literal")         << "[x]"   << 0 << false << 4  << 6;
    // The Q stands in column 0 of row 3. The visibility callback in find() lets column 0 through,
    // so fFindLoop has to leave it out itself.
    QTest::newRow("mark column never")       << "q"     << 0 << true  << -1 << -1;
    // clang-format on
}

void tst_melvoGrid::find()
{
    const QStringList lisRows[5] = {
        {"", "00:00:00,000", "00:00:00,000", "", "", "", ""},
        {"", "x", "y", "Hello", "", "", ""},
        {"", "x", "y", "first", "I love you", "", ""},
        {"Q", "x", "y", "<i>Italic</i>", "", "", ""},
        {"", "x", "y", "a", "", "", "[x]"},
    };
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(bool, hideTime);
    int iRows = -1;
    int iColu = -1;
    // The loop asks one callback whether a column is visible and the other for a cell's text, so
    // lisRows can take the place of a table.
    const bool bFoun = melvoGrid::fFindLoop(
        text, from, 5, [&](int c) { return !(hideTime && (c == 1 || c == 2)); },
        [&](int r, int c) { return lisRows[r].at(c); }, iRows, iColu);
    QTEST(iRows, "row");
    QTEST(iColu, "colu");
    QCOMPARE(bFoun, iRows >= 0);
}

// This main creates no application object, so a test added here must not need widgets or an event
// loop. The moc include below it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(tst_melvoGrid)
#include "tst_melvoGrid.moc"
