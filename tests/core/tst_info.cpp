// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoInfo.h"

#include <QtTest>

using namespace melvoInfo;

// Checks the entries of an information list: how a widest-line entry is worded, which of nine such
// entries are shown, and how a clicked entry's text is read back into a place to go to. The first
// and last belong together, since fInfoGoto has to understand what fInfoWide writes, and one case
// feeds the output of one straight into the other.
class tst_info : public QObject
{
    Q_OBJECT

private slots:
    void wideEntry_data();
    void wideEntry();
    void wideList_data();
    void wideList();
    void gotoEntry_data();
    void gotoEntry();
};

void tst_info::wideEntry_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("colo");
    QTest::addColumn<int>("leng");
    QTest::addColumn<int>("nchr");
    QTest::addColumn<QString>("want");
    // The column is the table's: lines 1 to 4 are columns 3 to 6.
    // clang-format off
    QTest::newRow("first line of row 12")   << 12     << 3 << 640  << 40  << "12 - 1   (640 pix)   (40 c.)";
    QTest::newRow("fourth line")            << 7      << 6 << 1278 << 101 << "7 - 4   (1278 pix)   (101 c.)";
    // Numbers are written in plain digits, without grouping marks, even near the top of the int
    // range.
    QTest::newRow("large numbers")          << 999999 << 4 << 2000000000 << 5000000 << "999999 - 2   (2000000000 pix)   (5000000 c.)";
    // clang-format on
}

void tst_info::wideEntry()
{
    QFETCH(int, rows);
    QFETCH(int, colo);
    QFETCH(int, leng);
    QFETCH(int, nchr);
    QFETCH(QString, want);
    QCOMPARE(fInfoWide(rows, colo, leng, nchr), want);
}

void tst_info::wideList_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("want");
    // clang-format off
    QTest::newRow("every entry of its own row") << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1} << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8};
    // An entry is dropped only when the one right before it has the same row. Row 5 is therefore
    // listed twice: at index 0, and again at index 6 after row 9 came between.
    QTest::newRow("a row's lines in a row once") << QList<int>{5, 5, 5, 2, 2, 9, 5, 1, 1} << QList<int>{0, 3, 5, 6, 7};
    QTest::newRow("unset entries are left out") << QList<int>{4, 0, 0, 0, 0, 0, 0, 0, 0} << QList<int>{0};
    // Row 0 marks an unset entry. The 3 at index 4 is kept although index 2 has the same row,
    // because an unset entry lies between them.
    QTest::newRow("entry 0 always, even unset") << QList<int>{0, 0, 3, 0, 3, 0, 0, 0, 0} << QList<int>{0, 2, 4};
    // clang-format on
}

void tst_info::wideList()
{
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, want);
    // The function takes a plain array of nine numbers, so every row of the table must give
    // exactly nine.
    int iLine[9] = {};
    for (int i = 0; i < 9; ++i)
        iLine[i] = rows.at(i);
    QCOMPARE(fInfoWideList(iLine), want);
}

void tst_info::gotoEntry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("good");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("colu");
    // clang-format off
    QTest::newRow("a widest-line entry")       << fInfoWide(12, 5, 700, 44) << true  << 12 << 3;
    // An entry with a row but no line gives column 0.
    QTest::newRow("a problem entry")           << "27 : Timecode format problem" << true << 27 << 0;
    QTest::newRow("a row without a column")    << "3"                       << true  << 3  << 0;
    QTest::newRow("a heading is no target")    << "Widest lines"            << false << 0  << 0;
    QTest::newRow("an empty entry")            << ""                        << false << 0  << 0;
    // clang-format on
}

void tst_info::gotoEntry()
{
    QFETCH(QString, text);
    QFETCH(bool, good);
    QFETCH(int, rows);
    QFETCH(int, colu);
    // Starting from -1, a value the function forgot to set cannot pass for a real row or for
    // column 0.
    int iRows = -1;
    int iColu = -1;
    QCOMPARE(fInfoGoto(text, iRows, iColu), good);
    // When the text is no target, the two numbers are left unchecked, so callers should look at
    // the answer first.
    if (good) {
        QCOMPARE(iRows, rows);
        QCOMPARE(iColu, colu);
    }
}

QTEST_APPLESS_MAIN(tst_info)
#include "tst_info.moc"
