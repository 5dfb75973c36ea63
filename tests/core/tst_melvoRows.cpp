// SPDX-License-Identifier: GPL-3.0-or-later
// The display-line arithmetic: heights from the font, the frame width from the widest
// line, the stacking of the lines, the centre rule and the move clamps.

#include "melvoRows.h"

#include <QtTest>

// Checks how the height, width and position of the display lines and their frame are worked out
// from plain numbers. Every slot takes its cases from the _data slot of the same name. The
// calculations are tested apart, but their rules fit together: heights are limited before lines
// are stacked, and a frame's corner is not allowed below 1, whether the frame changes size or is
// moved. The expected numbers sit at the limits and one step beside them, where a wrong comparison
// or rounding would show.
class tst_melvoRows : public QObject
{
    Q_OBJECT

private slots:
    void heigCalc_data();
    void heigCalc();
    void widtCalc_data();
    void widtCalc();
    void stac_data();
    void stac();
    void keep_data();
    void keep();
    void move_data();
    void move();
};

// The heights fit points x 20 / 13 with the fraction dropped: 22 x 20 / 13 = 33.8 gives 33.
void tst_melvoRows::heigCalc_data()
{
    QTest::addColumn<int>("poin");
    QTest::addColumn<int>("heig");
    // clang-format off
    QTest::newRow("22 pt gives 33")                 << 22 << 33;
    QTest::newRow("40 pt gives 61")                 << 40 << 61;
    QTest::newRow("70 pt gives 107, cut to 100")    << 70 << 100;
    QTest::newRow("8 pt gives 12")                  << 8  << 12;
    // The division comes out even here, so a floating-point result just under 20 would be cut to
    // 19. The row guards against that.
    QTest::newRow("13 pt is exactly 20, not 19")    << 13 << 20;
    QTest::newRow("65 pt is exactly 100")           << 65 << 100;
    // clang-format on
}

void tst_melvoRows::heigCalc()
{
    QFETCH(int, poin);
    QFETCH(int, heig);
    QCOMPARE(melvoRows::fHeigCalc(poin, 100), heig);
}

// Lengths are raised to 100 at least, odd ones are made even by adding one, and anything above
// 1278 is cut and reported as too wide.
void tst_melvoRows::widtCalc_data()
{
    QTest::addColumn<int>("leng");
    QTest::addColumn<int>("widt");
    QTest::addColumn<bool>("wide");
    // clang-format off
    QTest::newRow("978 px drawn gives 978")              << 978  << 978  << false;
    QTest::newRow("979 px drawn made even: 980")         << 979  << 980  << false;
    QTest::newRow("short line widened to 100")           << 50   << 100  << false;
    QTest::newRow("empty file widened to 100")           << 0    << 100  << false;
    QTest::newRow("exactly the usable width")            << 1278 << 1278 << false;
    // Only a line longer than the usable width sets the flag; 1278 itself still fits.
    QTest::newRow("one pixel more: cut to the width")    << 1279 << 1278 << true;
    QTest::newRow("far too wide")                        << 9000 << 1278 << true;
    // clang-format on
}

void tst_melvoRows::widtCalc()
{
    QFETCH(int, leng);
    QFETCH(int, widt);
    QFETCH(bool, wide);
    // The flag starts as the opposite of what is expected, so the function has to write it in both
    // cases and not only when a line is too wide.
    bool bWide = !wide;
    QCOMPARE(melvoRows::fWidtCalc(leng, 100, 1278, &bWide), widt);
    QCOMPARE(bWide, wide);
}

// Each line starts where the one before it ends, plus that line's spacing, and a hidden line has
// height 0. In the uneven row 0 + 33 + 5 = 38, 38 + 12 + 0 = 50, 50 + 61 + 7 = 118, and the frame
// ends at 118 + 20 = 138.
void tst_melvoRows::stac_data()
{
    QTest::addColumn<QList<int>>("heig");
    QTest::addColumn<QList<int>>("spac");
    QTest::addColumn<QList<int>>("y");
    QTest::addColumn<int>("fram");
    // clang-format off
    QTest::newRow("defaults")              << QList<int>{30, 30, 30, 30} << QList<int>{0, 0, 0, 0}
                                           << QList<int>{0, 30, 60, 90} << 120;
    QTest::newRow("line 4 hidden")         << QList<int>{30, 30, 30, 0}  << QList<int>{0, 0, 0, 0}
                                           << QList<int>{0, 30, 60, 90} << 90;
    QTest::newRow("line 2 hidden")         << QList<int>{30, 0, 30, 30}  << QList<int>{0, 0, 0, 0}
                                           << QList<int>{0, 30, 30, 60} << 90;
    QTest::newRow("spacing -10 overlaps")  << QList<int>{30, 30, 30, 30} << QList<int>{-10, -10, -10, 0}
                                           << QList<int>{0, 20, 40, 60} << 90;
    QTest::newRow("uneven lines")          << QList<int>{33, 12, 61, 20} << QList<int>{5, 0, 7, 0}
                                           << QList<int>{0, 38, 50, 118} << 138;
    // clang-format on
}

void tst_melvoRows::stac()
{
    QFETCH(QList<int>, heig);
    QFETCH(QList<int>, spac);
    QFETCH(QList<int>, y);
    QFETCH(int, fram);
    // The first line stays at 0. The others start at -1, a value no row expects, so a position
    // that is not written is noticed.
    int iY[4] = {0, -1, -1, -1};
    const int iH[4] = {heig[0], heig[1], heig[2], heig[3]};
    const int iS[4] = {spac[0], spac[1], spac[2], spac[3]};
    QCOMPARE(melvoRows::fStac(iY, iH, iS), fram);
    // The extra parentheses are needed because the commas inside the braces would otherwise split
    // the macro's arguments.
    QCOMPARE((QList<int>{iY[0], iY[1], iY[2], iY[3]}), y);
}

// The corner moves by the difference between the old and new centre offsets, so the centre stays
// in place: 1 + 60 - 45 = 16, and 1 + 60 equals 16 + 45.
void tst_melvoRows::keep_data()
{
    QTest::addColumn<int>("posi");
    QTest::addColumn<int>("prev");
    QTest::addColumn<int>("cent");
    QTest::addColumn<int>("expe");
    // clang-format off
    QTest::newRow("shrinking moves the corner in")     << 1   << 60 << 45  << 16;
    QTest::newRow("growing moves the corner out")      << 300 << 45 << 60  << 285;
    // There is no earlier centre to keep here. 1 + 0 - 639 is far below 1, so the clamp leaves the
    // corner at 1.
    QTest::newRow("first layout from centre 0")        << 1   << 0  << 639 << 1;
    QTest::newRow("corner would reach 0: clamped to 1")<< 15  << 45 << 60  << 1;
    // clang-format on
}

void tst_melvoRows::keep()
{
    QFETCH(int, posi);
    QFETCH(int, prev);
    QFETCH(int, cent);
    QFETCH(int, expe);
    QCOMPARE(melvoRows::fKeep(posi, prev, cent), expe);
}

void tst_melvoRows::move_data()
{
    QTest::addColumn<bool>("fore");
    QTest::addColumn<int>("posi");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("expe");
    // A frame 1000 long on a screen 1280 long: its corner may go from 1 to 279.
    // clang-format off
    QTest::newRow("back at 1 is refused")              << false << 1   << 1 << 1;
    QTest::newRow("back by 1")                         << false << 2   << 1 << 1;
    QTest::newRow("fast back from 3 stops at 1")       << false << 3   << 5 << 1;
    QTest::newRow("fast back from 6 reaches 1")        << false << 6   << 5 << 1;
    QTest::newRow("fast back from 7")                  << false << 7   << 5 << 2;
    QTest::newRow("fore at the edge is refused")       << true  << 279 << 1 << 279;
    QTest::newRow("fore by 1 up to the edge")          << true  << 278 << 1 << 279;
    // 277 + 5 = 282 would pass the limit of 1280 - 1000 - 1 = 279, so the last step is shortened
    // and not refused.
    QTest::newRow("fast fore clamped at the edge")     << true  << 277 << 5 << 279;
    QTest::newRow("fast fore")                         << true  << 100 << 5 << 105;
    // clang-format on
}

void tst_melvoRows::move()
{
    QFETCH(bool, fore);
    QFETCH(int, posi);
    QFETCH(int, step);
    QFETCH(int, expe);
    // Moving back needs neither frame nor screen length, because its limit is always 1.
    if (fore)
        QCOMPARE(melvoRows::fMoveFore(posi, 1000, 1280, step), expe);
    else
        QCOMPARE(melvoRows::fMoveBack(posi, step), expe);
}

QTEST_APPLESS_MAIN(tst_melvoRows)
#include "tst_melvoRows.moc"
