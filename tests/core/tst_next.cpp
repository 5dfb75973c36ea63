// SPDX-License-Identifier: GPL-3.0-or-later
// The next-up strip's rules: the next subtitle by hand and by the clock, the countdown to
// the next change, and what it says of the audience output.

#include "melvoNext.h"

#include <QTest>

using namespace melvoNext;

// Lets a data table hold an Outp in a column of its own. The macro has to stand outside any
// namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(melvoNext::Outp)

namespace {
// Four subtitles: row k from k * 10 s to k * 10 s + 5 s; row 5 is the trailing row.
constexpr int iMaxi = 5;
// Rows 0 and 5 hold no subtitle and answer 0, so a result of 0 is no real time here. Row 2 starts
// at 20000 ms and, by fStop, ends at 25000 ms.
qint64 fStar(int iRows)
{
    return iRows >= 1 && iRows < iMaxi ? iRows * 10000 : 0;
}
qint64 fStop(int iRows)
{
    return iRows >= 1 && iRows < iMaxi ? iRows * 10000 + 5000 : 0;
}

// The state of one row of the table, as a short text: which flags are set.
//   T timed file, I clock started, P clock running, S next step shows, B last step forward,
//   H output held, X panic
Stat fStat(const QString& sFlag, int iCurr, int iRows, qint64 iClok, double dFact)
{
    // A letter that is absent from sFlag leaves its flag false, and the order of the letters does
    // not matter. The row count is fixed at iMaxi, so a test that wants another size must change
    // it afterwards.
    Stat oStat;
    oStat.iCurr = iCurr;
    oStat.iRows = iRows;
    oStat.iMaxi = iMaxi;
    oStat.bAuto = sFlag.contains(QLatin1Char('T'));
    oStat.bInit = sFlag.contains(QLatin1Char('I'));
    oStat.bPlay = sFlag.contains(QLatin1Char('P'));
    oStat.bShow = sFlag.contains(QLatin1Char('S'));
    oStat.bButt = sFlag.contains(QLatin1Char('B'));
    oStat.bHold = sFlag.contains(QLatin1Char('H'));
    oStat.bPani = sFlag.contains(QLatin1Char('X'));
    oStat.iClok = iClok;
    oStat.dFact = dFact;
    // The times go in as functions, so the code under test asks for the rows it needs and no
    // subtitle table has to be built.
    oStat.fStar = fStar;
    oStat.fStop = fStop;
    return oStat;
}
} // namespace

// Describes a moment of the show as a Stat, hands it to fNextCalc and checks the next row, whether
// a countdown applies, the milliseconds left and the output's state. The two text helpers,
// fNextLeft and fNextNumb, are checked apart from it with plain numbers.
class tst_next : public QObject
{
    Q_OBJECT
private slots:
    void nextRows_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("curr");
        QTest::addColumn<int>("rows");
        // The rows write qint64(0) and not 0, because a value must have exactly the type of its
        // column or Qt Test stops the run.
        QTest::addColumn<qint64>("clok");
        QTest::addColumn<double>("fact");
        QTest::addColumn<int>("next");
        QTest::addColumn<bool>("time");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<Outp>("outp");
        // clang-format off
        QTest::newRow("by hand, first row: subtitle 1")         << "SB"    << 0 << 0 << qint64(0)     << 1.0 << 1  << false << qint64(0)    << OutpLive;
        QTest::newRow("by hand, shown: the blank counts through") << "B"   << 1 << 1 << qint64(0)     << 1.0 << 2  << false << qint64(0)    << OutpLive;
        QTest::newRow("by hand, blank: the next row")           << "SB"    << 1 << 1 << qint64(0)     << 1.0 << 2  << false << qint64(0)    << OutpLive;
        // S without B means the step back left this row waiting to be shown, so the next step
        // shows row 2 itself. With B also set, as in the row above, the answer is the row after.
        QTest::newRow("by hand, after a step back: same row")   << "S"     << 2 << 2 << qint64(0)     << 1.0 << 2  << false << qint64(0)    << OutpLive;
        // The row after 4 is the trailing row 5, which is no subtitle, so the answer is -1.
        QTest::newRow("by hand, last subtitle: none")           << "B"     << 4 << 4 << qint64(0)     << 1.0 << -1 << false << qint64(0)    << OutpLive;
        QTest::newRow("by hand, trailing row: none")            << "SB"    << 5 << 5 << qint64(0)     << 1.0 << -1 << false << qint64(0)    << OutpLive;
        QTest::newRow("by hand, held: the grid's next row")     << "SBH"   << 1 << 1 << qint64(0)     << 1.0 << 2  << false << qint64(0)    << OutpHeld;
        // Both H and X are set, and panic is the one reported.
        QTest::newRow("by hand, panic over a hold")             << "SBHX"  << 1 << 1 << qint64(0)     << 1.0 << 2  << false << qint64(0)    << OutpPani;
        QTest::newRow("timed, never started: subtitle 1")       << "TSB"   << 0 << 0 << qint64(0)     << 1.0 << 1  << false << qint64(0)    << OutpLive;
        // Before the clock has started the selected row decides: iCurr 3 gives 4, although iRows
        // is still 0. There is no countdown yet.
        QTest::newRow("timed, never started, row 3 clicked")    << "TSB"   << 3 << 0 << qint64(0)     << 1.0 << 4  << false << qint64(0)    << OutpLive;
        // A subtitle stays up through the millisecond of its time out, so the change comes one
        // later: 15000 + 1 - 10000 = 5001.
        QTest::newRow("timed, first row at its time in")        << "TIPSB" << 1 << 1 << qint64(10000) << 1.0 << 2  << true  << qint64(5001) << OutpLive;
        QTest::newRow("timed, paused in a gap: its time in")    << "TISB"  << 1 << 2 << qint64(17000) << 1.0 << 2  << true  << qint64(3000) << OutpLive;
        QTest::newRow("timed, running in a gap: its time in")   << "TIPSB" << 1 << 2 << qint64(17000) << 1.0 << 2  << true  << qint64(3000) << OutpLive;
        // Time left is in real milliseconds, so the 3000 ms to the time in at 20000 are divided by
        // the speed: 3000 / 2.0 = 1500, and at 0.5 they become 6000.
        QTest::newRow("timed, gap at double speed: half")       << "TIPSB" << 1 << 2 << qint64(17000) << 2.0 << 2  << true  << qint64(1500) << OutpLive;
        QTest::newRow("timed, gap at half speed: twice")        << "TIPSB" << 1 << 2 << qint64(17000) << 0.5 << 2  << true  << qint64(6000) << OutpLive;
        QTest::newRow("timed, shown: its time out")             << "TIPSB" << 2 << 2 << qint64(21000) << 1.0 << 3  << true  << qint64(4001) << OutpLive;
        QTest::newRow("timed, shown and held: the same")        << "TIPSBH"<< 2 << 2 << qint64(21000) << 1.0 << 3  << true  << qint64(4001) << OutpHeld;
        QTest::newRow("timed, paused while shown and held")     << "TISBH" << 2 << 2 << qint64(21000) << 1.0 << 3  << true  << qint64(4001) << OutpHeld;
        // The clock has passed row 2's time in at 20000 but the row has not been made current.
        // What is left stops at 0 and does not become -1000.
        QTest::newRow("timed, at its time in, not yet current") << "TIPSB" << 1 << 2 << qint64(21000) << 1.0 << 2  << true  << qint64(0)    << OutpLive;
        // Row 2 ended at 25000, so the countdown turns to row 3's time in: 30000 - 26000 = 4000,
        // without the extra millisecond that a time out gets.
        QTest::newRow("timed, past its time out: next time in") << "TIPSB" << 2 << 2 << qint64(26000) << 1.0 << 3  << true  << qint64(4000) << OutpLive;
        // A countdown can run with no next subtitle: iNext is -1, yet the last one still has to
        // go, at 45001.
        QTest::newRow("timed, last subtitle shown: none after") << "TIPSB" << 4 << 4 << qint64(41000) << 1.0 << -1 << true  << qint64(4001) << OutpLive;
        QTest::newRow("timed, last subtitle gone: due now")     << "TIPSB" << 4 << 4 << qint64(46000) << 1.0 << -1 << true  << qint64(0)    << OutpLive;
        QTest::newRow("timed, trailing row: nothing to come")   << "TIPSB" << 5 << 5 << qint64(46000) << 1.0 << -1 << false << qint64(0)    << OutpLive;
        QTest::newRow("timed, panic: paused, exact")            << "TISBX" << 3 << 3 << qint64(32000) << 1.0 << 4  << true  << qint64(3001) << OutpPani;
        // clang-format on
    }
    void nextRows()
    {
        QFETCH(QString, flag);
        QFETCH(int, curr);
        QFETCH(int, rows);
        QFETCH(qint64, clok);
        QFETCH(double, fact);
        const Next oNext = fNextCalc(fStat(flag, curr, rows, clok, fact));
        // QTEST looks up the expected value in the named column itself, so only the inputs are
        // fetched above.
        QTEST(oNext.iNext, "next");
        QTEST(oNext.bTime, "time");
        QTEST(oNext.iLeft, "left");
        QTEST(oNext.iOutp, "outp");
    }

    // A file of no rows has nothing to come, by hand or by the clock.
    void emptyTable()
    {
        Stat oStat = fStat(QStringLiteral("TIPSB"), 0, 0, 0, 1.0);
        // The clock flags and the time functions still describe a filled table, so iMaxi alone
        // says that there are no rows.
        oStat.iMaxi = 0;
        QCOMPARE(fNextCalc(oStat).iNext, -1);
        QCOMPARE(fNextCalc(oStat).bTime, false);
    }

    void countdownText_data()
    {
        QTest::addColumn<qint64>("msec");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("due")                  << qint64(0)     << "0.0";
        QTest::newRow("past")                 << qint64(-40)   << "0.0";
        // Tenths are rounded up, so 0.0 is read only when the change is due. In the same way 4001
        // ms gives 4.1 and 101 ms gives 0.2.
        QTest::newRow("one ms reads a tenth") << qint64(1)     << "0.1";
        QTest::newRow("a tenth exactly")      << qint64(100)   << "0.1";
        QTest::newRow("just past a tenth")    << qint64(101)   << "0.2";
        QTest::newRow("seconds and a tenth")  << qint64(4001)  << "4.1";
        QTest::newRow("minutes in seconds")   << qint64(123400)<< "123.4";
        // clang-format on
    }
    void countdownText()
    {
        QFETCH(qint64, msec);
        QTEST(fNextLeft(msec), "text");
    }

    void rowsOfTotal_data()
    {
        QTest::addColumn<int>("curr");
        QTest::addColumn<int>("maxi");
        QTest::addColumn<QString>("text");
        QTest::newRow("leading row") << 0 << 846 << "0 / 845";
        QTest::newRow("a subtitle") << 12 << 846 << "12 / 845";
        QTest::newRow("the last") << 845 << 846 << "845 / 845";
        // The table's 846 includes the trailing row, so the total reads 845, and a current row of
        // 846 is held down to that total.
        QTest::newRow("trailing row counts as the last") << 846 << 846 << "845 / 845";
    }
    void rowsOfTotal()
    {
        QFETCH(int, curr);
        QFETCH(int, maxi);
        QTEST(fNextNumb(curr, maxi), "text");
    }
};

QTEST_APPLESS_MAIN(tst_next)
#include "tst_next.moc"
