// SPDX-License-Identifier: GPL-3.0-or-later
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

    // A key's press from the window system's stamp: the middle of the stamped millisecond,
    // across the 32-bit wrap of the stamp; a stamp that cannot be of the clock gives -1.
    void keyInstant_data()
    {
        QTest::addColumn<qint64>("now");
        QTest::addColumn<quint32>("stam");
        QTest::addColumn<qint64>("keys");
        const qint64 iWrap = qint64(1) << 32; // ms
        // clang-format off
        QTest::newRow("handed over 15 ms late")       << 90000 * iMs + 300000 << quint32(89985)      << 89985 * iMs + iMs / 2;
        QTest::newRow("in the same millisecond")      << 90000 * iMs + 300000 << quint32(90000)      << 90000 * iMs + 300000;
        QTest::newRow("half a second late")           << 90000 * iMs          << quint32(89500)      << 89500 * iMs + iMs / 2;
        QTest::newRow("more than half a second")      << 90000 * iMs          << quint32(89499)      << qint64(-1);
        QTest::newRow("ahead of the clock")           << 90000 * iMs          << quint32(90003)      << qint64(-1);
        QTest::newRow("another clock altogether")     << 90000 * iMs          << quint32(3000000000) << qint64(-1);
        QTest::newRow("across the wrap of the stamp") << (iWrap + 4) * iMs    << quint32(4294967290) << (iWrap - 6) * iMs + iMs / 2;
        QTest::newRow("after 50 days")                << (iWrap + 9000) * iMs << quint32(8990)       << (iWrap + 8990) * iMs + iMs / 2;
        // clang-format on
    }
    void keyInstant()
    {
        QFETCH(qint64, now);
        QFETCH(quint32, stam);
        QTEST(fSyncKeys(now, stam), "keys");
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

    // A pair of taps sets the speed only after 10 s of wall time and within 0.8 .. 1.25.
    void speedFromTaps_data()
    {
        QTest::addColumn<qint64>("wallSeco"); // wall ns from the first tap to the second
        QTest::addColumn<qint64>("timeSeco"); // time in of the second tap's row, ms
        QTest::addColumn<int>("rowsSeco");
        QTest::addColumn<int>("sped");
        QTest::addColumn<double>("fact");
        const qint64 iSec = 1000 * iMs;
        // clang-format off
        QTest::newRow("exact, 4.27 % fast")             << std::llround(20e9 / 1.0427) << qint64(80000) << 6 << int(SyncSets) << 1.0427;
        QTest::newRow("slower")                         << 21 * iSec   << qint64(80000)  << 6 << int(SyncSets) << 20.0 / 21;
        QTest::newRow("exactly 10 s of wall time")      << 10 * iSec   << qint64(70000)  << 4 << int(SyncSets) << 1.0;
        QTest::newRow("a nanosecond under 10 s")        << 10 * iSec - 1 << qint64(70000) << 4 << int(SyncSoon) << 0.0;
        QTest::newRow("double press across a 12 s gap") << 1300 * iMs  << qint64(72000)  << 3 << int(SyncSoon) << 0.0;
        QTest::newRow("exactly 1.25")                   << 16 * iSec   << qint64(80000)  << 6 << int(SyncSets) << 1.25;
        QTest::newRow("exactly 0.8")                    << 25 * iSec   << qint64(80000)  << 6 << int(SyncSets) << 0.8;
        QTest::newRow("faster than 1.25")               << 15 * iSec   << qint64(80000)  << 6 << int(SyncRang) << 0.0;
        QTest::newRow("slower than 0.8")                << 26 * iSec   << qint64(80000)  << 6 << int(SyncRang) << 0.0;
        QTest::newRow("the same row twice")             << 30 * iSec   << qint64(60000)  << 2 << int(SyncRang) << 0.0;
        QTest::newRow("an earlier row")                 << 30 * iSec   << qint64(30000)  << 1 << int(SyncRang) << 0.0;
        QTest::newRow("no wall time")                   << qint64(0)   << qint64(80000)  << 6 << int(SyncSoon) << 0.0;
        // clang-format on
    }
    void speedFromTaps()
    {
        QFETCH(qint64, wallSeco);
        QFETCH(qint64, timeSeco);
        QFETCH(int, rowsSeco);
        QFETCH(int, sped);
        QFETCH(double, fact);
        const oSyncTaps oFirs{5 * 1000 * iMs, 60000, 2};
        const oSyncTaps oSeco{oFirs.iWall + wallSeco, timeSeco, rowsSeco};
        double dFact = -1;
        QCOMPARE(int(fSyncFact(oFirs, oSeco, dFact)), sped);
        if (sped == SyncSets)
            QVERIFY2(qAbs(dFact - fact) < 1e-9, qPrintable(QString::number(dFact, 'f', 12)));
        else
            QCOMPARE(dFact, -1.0);
        // No first tap yet: nothing to pair with.
        QCOMPARE(int(fSyncFact(oSyncTaps(), oSeco, dFact)), int(SyncBase));
    }

    // The row a tap takes: of the row on the display, the one before and the next, the one
    // whose time in is nearest the clock, so a clock ahead or behind by up to half the gap
    // is pulled back or forward.
    void nearestRow_data()
    {
        QTest::addColumn<qint64>("clok");
        QTest::addColumn<int>("rows");
        // Rows 4, 5 and 6 start at 60 s, 72 s and 84 s.
        // clang-format off
        QTest::newRow("on time")                        << qint64(72000) << 5;
        QTest::newRow("clock 1.5 s ahead")              << qint64(73500) << 5;
        QTest::newRow("clock 1.5 s behind")             << qint64(70500) << 5;
        QTest::newRow("ahead by just under half a gap") << qint64(77999) << 5;
        QTest::newRow("ahead by just over half a gap")  << qint64(78001) << 6;
        QTest::newRow("behind by just over half a gap") << qint64(65999) << 4;
        QTest::newRow("exactly half way: the earlier")  << qint64(78000) << 5;
        QTest::newRow("far before every row")           << qint64(1000)  << 4;
        QTest::newRow("far past every row")             << qint64(999999) << 6;
        // clang-format on
    }
    void nearestRow()
    {
        QFETCH(qint64, clok);
        const oSyncCand lCand[] = {{5, 72000}, {4, 60000}, {6, 84000}};
        const int iBest = fSyncNear(clok, lCand, 3);
        QVERIFY(iBest >= 0);
        QTEST(lCand[iBest].iRows, "rows");
        // Rows that do not exist (before the first, after the last) are never taken.
        const oSyncCand lEdge[] = {{-1, clok}, {1, 5000}, {-1, clok}};
        QCOMPARE(fSyncNear(clok, lEdge, 3), 1);
        QCOMPARE(fSyncNear(clok, lCand, 0), -1);
    }

    // Taps in a row: each pairs with the latest earlier tap at least 10 s before it.
    void tapHistory_data()
    {
        QTest::addColumn<QString>("taps"); // per tap: wall seconds '@' time in seconds
        QTest::addColumn<QString>("sped"); // per tap: b(ase) s(ets) o (too soon) r(ange)
        QTest::addColumn<double>("fact");  // the factor last set, 0 for none
        // clang-format off
        QTest::newRow("first tap re-bases only")           << "0@60"                << "b"    << 0.0;
        QTest::newRow("second 20 s later sets")            << "0@60 19@80"          << "bs"   << 20.0 / 19;
        QTest::newRow("double press across a 12 s gap")    << "0@60 1.3@72"         << "bo"   << 0.0;
        QTest::newRow("a later tap pairs with it")         << "0@60 1.3@72 21.3@92" << "bos"  << 1.0;
        QTest::newRow("a good tap pairs past a soon one")  << "0@60 5@65 12@72"     << "bos"  << 1.0;
        QTest::newRow("refines from the last pair")        << "0@60 19@80 40@100"   << "bss"  << 20.0 / 21;
        QTest::newRow("out of range, then a good tap")     << "0@60 10@80 30@100"   << "brs"  << 1.0;
        QTest::newRow("out of range twice")                << "0@60 10@80 20@100"   << "brr"  << 0.0;
        QTest::newRow("two soon taps")                     << "0@60 3@63 6@66"      << "boo"  << 0.0;
        // clang-format on
    }
    void tapHistory()
    {
        QFETCH(QString, taps);
        QFETCH(QString, sped);
        QFETCH(double, fact);
        const QStringList lTaps = taps.split(QLatin1Char(' '));
        QCOMPARE(lTaps.size(), sped.size());
        oSyncHist oHist;
        double dLast = 0.0;
        for (qsizetype i = 0; i < lTaps.size(); ++i) {
            const QStringList lTap = lTaps.at(i).split(QLatin1Char('@'));
            const oSyncTaps oTaps{std::llround(lTap.at(0).toDouble() * 1e9), lTap.at(1).toLongLong() * 1000,
                                  int(i) + 1};
            double dFact = -1;
            const eSyncSped eSped = oHist.fSyncTake(oTaps, dFact);
            const char cWant = sped.at(i).toLatin1();
            const char cGot = "bsor"[eSped];
            QVERIFY2(cGot == cWant, qPrintable(QStringLiteral("tap %1: %2").arg(i + 1).arg(QLatin1Char(cGot))));
            if (eSped == SyncSets)
                dLast = dFact;
            else
                QCOMPARE(dFact, -1.0);
        }
        QVERIFY2(qAbs(dLast - fact) < 1e-9, qPrintable(QString::number(dLast, 'f', 12)));
        QCOMPARE(oHist.fSyncCoun(), lTaps.size());
    }
};

QTEST_APPLESS_MAIN(tst_sync)
#include "tst_sync.moc"
