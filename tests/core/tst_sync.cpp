// When timed playback changes the display next, and the speed two live taps make true.

#include "melvoSync.h"

#include <QTest>

using namespace melvoSync;

namespace {
constexpr qint64 iMs = 1000000;
}

class tst_sync : public QObject
{
    Q_OBJECT
private slots:
    // The row shows from its time in up to its time out, in whole milliseconds.
    void nextChange_data()
    {
        QTest::addColumn<qint64>("clok");
        QTest::addColumn<qint64>("star");
        QTest::addColumn<qint64>("stop");
        QTest::addColumn<bool>("curr");
        QTest::addColumn<qint64>("next");
        // clang-format off
        QTest::newRow("before the time in")              << 1000 * iMs     << qint64(2000) << qint64(3000) << false << 2000 * iMs;
        QTest::newRow("a nanosecond before the time in") << 2000 * iMs - 1 << qint64(2000) << qint64(3000) << false << 2000 * iMs;
        QTest::newRow("at the time in, not yet current") << 2000 * iMs     << qint64(2000) << qint64(3000) << false << 2000 * iMs;
        QTest::newRow("shown: goes past the time out")   << 2500 * iMs     << qint64(2000) << qint64(3000) << true  << 3001 * iMs;
        QTest::newRow("shown through the time out's ms") << 3000 * iMs + 999999 << qint64(2000) << qint64(3000) << true << 3001 * iMs;
        QTest::newRow("past the time out: due")          << 3001 * iMs     << qint64(2000) << qint64(3000) << true  << 3001 * iMs;
        QTest::newRow("past the time out, never shown")  << 3500 * iMs     << qint64(2000) << qint64(3000) << false << 3500 * iMs;
        QTest::newRow("time out before time in")         << 2500 * iMs     << qint64(3000) << qint64(2000) << false << 2500 * iMs;
        QTest::newRow("trailing row, times 0")           << 5 * iMs        << qint64(0)    << qint64(0)    << false << 5 * iMs;
        // clang-format on
    }
    void nextChange()
    {
        QFETCH(qint64, clok);
        QFETCH(qint64, star);
        QFETCH(qint64, stop);
        QFETCH(bool, curr);
        QTEST(fSyncNext(clok, star, stop, curr), "next");
    }

    // Clock time to wall time: divided by the speed, rounded up, never negative.
    void wallWait_data()
    {
        QTest::addColumn<qint64>("clok");
        QTest::addColumn<qint64>("next");
        QTest::addColumn<double>("fact");
        QTest::addColumn<qint64>("wait");
        // clang-format off
        QTest::newRow("normal speed")      << qint64(0)     << 1798 * iMs << 1.0    << 1798 * iMs;
        QTest::newRow("twice as fast")     << qint64(0)     << 1798 * iMs << 2.0    << 899 * iMs;
        QTest::newRow("half speed")        << qint64(0)     << 1798 * iMs << 0.5    << 3596 * iMs;
        QTest::newRow("rounded up")        << qint64(0)     << qint64(10) << 3.0    << qint64(4);
        QTest::newRow("4.27 % fast")       << qint64(0)     << 1000 * iMs << 1.0427 << qint64(959048624);
        QTest::newRow("already due")       << 5 * iMs       << 5 * iMs    << 1.0    << qint64(0);
        QTest::newRow("past")              << 6 * iMs       << 5 * iMs    << 1.0    << qint64(0);
        // clang-format on
    }
    void wallWait()
    {
        QFETCH(qint64, clok);
        QFETCH(qint64, next);
        QFETCH(double, fact);
        QTEST(fSyncWait(clok, next, fact), "wait");
    }

    void speedFromTaps_data()
    {
        QTest::addColumn<qint64>("wallSeco"); // wall ns from the first tap to the second
        QTest::addColumn<qint64>("timeSeco"); // time in of the second tap's row, ms
        QTest::addColumn<int>("rowsSeco");
        QTest::addColumn<bool>("sets");
        QTest::addColumn<double>("fact");
        const qint64 iSec = 1000 * iMs;
        // clang-format off
        QTest::newRow("exact, 4.27 % fast")        << std::llround(20e9 / 1.0427) << qint64(80000) << 6 << true  << 1.0427;
        QTest::newRow("slower")                    << 25 * iSec << qint64(80000)  << 6 << true  << 0.8;
        QTest::newRow("exactly 10 s of clock")     << 10 * iSec << qint64(70000)  << 4 << true  << 1.0;
        QTest::newRow("under 10 s of clock")       << 9 * iSec  << qint64(69999)  << 4 << false << 0.0;
        QTest::newRow("the same row")              << 30 * iSec << qint64(90000)  << 2 << false << 0.0;
        QTest::newRow("an earlier row")            << 30 * iSec << qint64(30000)  << 1 << false << 0.0;
        QTest::newRow("no wall time")              << qint64(0) << qint64(80000)  << 6 << false << 0.0;
        QTest::newRow("clamped to 9")              << 1 * iSec  << qint64(160000) << 9 << true  << 9.0;
        QTest::newRow("clamped to 0.5")            << 100 * iSec << qint64(80000) << 6 << true  << 0.5;
        // clang-format on
    }
    void speedFromTaps()
    {
        QFETCH(qint64, wallSeco);
        QFETCH(qint64, timeSeco);
        QFETCH(int, rowsSeco);
        QFETCH(bool, sets);
        QFETCH(double, fact);
        const oSyncTaps oFirs{5 * 1000 * iMs, 60000, 2};
        const oSyncTaps oSeco{oFirs.iWall + wallSeco, timeSeco, rowsSeco};
        double dFact = -1;
        QCOMPARE(fSyncFact(oFirs, oSeco, dFact), sets);
        if (sets)
            QVERIFY2(qAbs(dFact - fact) < 1e-9, qPrintable(QString::number(dFact, 'f', 12)));
        else
            QCOMPARE(dFact, -1.0);
        // No first tap yet: nothing to set.
        QVERIFY(!fSyncFact(oSyncTaps(), oSeco, dFact));
    }
};

QTEST_APPLESS_MAIN(tst_sync)
#include "tst_sync.moc"
