// SPDX-License-Identifier: GPL-3.0-or-later
// Linear timecode as the playback clock: the decoder and the lock, fed with timecode that
// libltc's own encoder writes, at every frame rate, both polarities, levels from -30 dBFS
// to full scale, with noise, dropouts, stops and jumps.

#include "ltcxMake.h"
#include "melvoLtcx.h"

#include <QTest>

#include <cmath>
#include <random>
#include <vector>

using namespace melvoLtcx;

namespace {
constexpr qint64 iMs = 1000000;
constexpr qint64 iSec = 1000 * iMs;

using ltcxMake::fMake;
using ltcxMake::oTime;

void fNois(std::vector<float>& lSamp, double pDb, unsigned pSeed = 7)
{
    std::mt19937 oRand(pSeed);
    const double dAmpl = std::pow(10.0, pDb / 20.0);
    std::normal_distribution<float> oDist(0.0f, static_cast<float>(dAmpl));
    for (float& f : lSamp)
        f += oDist(oRand);
}

// Feeds the samples in buffers of pBuff, each handed over the moment its last sample is
// captured plus pLate (ns); the first sample is captured at pZero. pLook is called after
// every buffer with the wall time of the hand-over.
template <typename F>
void fFeed(oLtcxLock& oLock, const std::vector<float>& lSamp, int pRate, qint64 pZero, int pBuff, qint64 pLate, F pLook)
{
    for (size_t iPos = 0; iPos < lSamp.size(); iPos += static_cast<size_t>(pBuff)) {
        const size_t iLeng = qMin(lSamp.size() - iPos, static_cast<size_t>(pBuff));
        const qint64 iWall = pZero + static_cast<qint64>(iPos + iLeng) * iSec / pRate + pLate;
        oLock.fLtcxFeed(lSamp.data() + iPos, static_cast<qsizetype>(iLeng), iWall);
        pLook(iWall);
    }
}
} // namespace

class tst_ltcx : public QObject
{
    Q_OBJECT
private slots:
    void timeOfCode_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("f");
        QTest::addColumn<int>("fps");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<qint64>("nano");
        // clang-format off
        QTest::newRow("25: one hour")                   << 1  << 0  << 0  << 0  << 25 << false << 3600 * iSec;
        QTest::newRow("25: frame 12 is 480 ms")         << 0  << 0  << 0  << 12 << 25 << false << 480 * iMs;
        QTest::newRow("24: frame 23")                   << 0  << 0  << 1  << 23 << 24 << false << iSec + 23 * iSec / 24;
        QTest::newRow("30: 10:00:00:00 as written")     << 10 << 0  << 0  << 0  << 30 << false << 36000 * iSec;
        QTest::newRow("drop: first frame of minute 1")  << 0  << 1  << 0  << 2  << 30 << true  << 1800 * 1001 * iSec / 30000;
        QTest::newRow("drop: last frame before it")     << 0  << 0  << 59 << 29 << 30 << true  << 1799 * 1001 * iSec / 30000;
        QTest::newRow("drop: last of a ten-minute block") << 0 << 9 << 59 << 29 << 30 << true  << 17981 * 1001 * iSec / 30000;
        QTest::newRow("drop: ten minutes on their time") << 0 << 10 << 0  << 0  << 30 << true  << 600 * iSec;
        QTest::newRow("drop: 10:00:00;00 as written")   << 10 << 0  << 0  << 0  << 30 << true  << 36000 * iSec;
        // clang-format on
    }
    void timeOfCode()
    {
        QFETCH(int, h);
        QFETCH(int, m);
        QFETCH(int, s);
        QFETCH(int, f);
        QFETCH(int, fps);
        QFETCH(bool, drop);
        QTEST(fLtcxTime(h, m, s, f, fps, drop), "nano");
    }

    // The clock follows timecode of every kind to within a millisecond at any moment.
    void followsEveryKind_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("fps");
        QTest::addColumn<double>("db");
        QTest::addColumn<bool>("inve");
        QTest::addColumn<double>("noise"); // dBFS of white noise added, 0 for none
        for (int iRate : {44100, 48000})
            for (double dFps : {24.0, 25.0, 29.97, 30.0})
                for (double dDb : {-30.0, -18.0, 0.0})
                    for (bool bInve : {false, true}) {
                        const QString sName = QStringLiteral("%1 Hz, %2 fps, %3 dBFS%4")
                                                  .arg(iRate)
                                                  .arg(dFps)
                                                  .arg(dDb)
                                                  .arg(bInve ? QStringLiteral(", inverted") : QString());
                        QTest::newRow(qPrintable(sName)) << iRate << dFps << dDb << bInve << 0.0;
                        QTest::newRow(qPrintable(sName + QStringLiteral(", noise 20 dB under")))
                            << iRate << dFps << dDb << bInve << dDb - 20.0;
                    }
    }
    void followsEveryKind()
    {
        QFETCH(int, rate);
        QFETCH(double, fps);
        QFETCH(double, db);
        QFETCH(bool, inve);
        QFETCH(double, noise);
        const bool bDrop = fps > 29 && fps < 30;
        // Drop-frame starts before a minute's end, so that frames 0 and 1 are skipped on the way.
        const oTime oStar = bDrop ? oTime{0, 0, 58, 10} : oTime{1, 2, 3, 4};
        const int iFps = static_cast<int>(std::ceil(fps));
        std::vector<float> lSamp = fMake(rate, fps, oStar, 3 * iFps, db, inve);
        if (noise < 0)
            fNois(lSamp, noise);
        const qint64 iStar = fLtcxTime(oStar.h, oStar.m, oStar.s, oStar.f, iFps, bDrop);
        const qint64 iZero = 5 * iSec;
        oLtcxLock oLock(rate);
        qint64 iWors = 0;
        int iLook = 0;
        fFeed(oLock, lSamp, rate, iZero, 1024, 0, [&](qint64 iWall) {
            if (oLock.fLtcxStat(iWall) != LtcxLock)
                return;
            // Anywhere within the next buffer's time: between the frames too.
            for (qint64 iAhea : {qint64(0), 7 * iMs, 19 * iMs}) {
                const qint64 iTrue = iStar + std::llround((iWall + iAhea - iZero) * (bDrop ? 1.0 : fps / iFps));
                iWors = qMax(iWors, qAbs(oLock.fLtcxNano(iWall + iAhea) - iTrue));
                ++iLook;
            }
        });
        QVERIFY2(iLook > 3 * 2 * iFps, qPrintable(QString::number(iLook))); // locked within the first frames
        QVERIFY2(iWors < iMs, qPrintable(QStringLiteral("%1 us off").arg(iWors / 1000)));
        QCOMPARE(oLock.fLtcxDrop(), bDrop);
        QVERIFY2(qAbs(oLock.fLtcxFps() - (bDrop ? 30000.0 / 1001 : fps)) < 1e-9,
                 qPrintable(QString::number(oLock.fLtcxFps())));
        QCOMPARE(oLock.fLtcxJump(), 0);
    }

    // Noise alone, or silence, never locks.
    void noiseNeverLocks()
    {
        std::vector<float> lSamp(48000 * 3, 0.0f);
        fNois(lSamp, -20.0, 11);
        oLtcxLock oLock(48000);
        fFeed(oLock, lSamp, 48000, 0, 1024, 0, [&](qint64 iWall) { QCOMPARE(oLock.fLtcxStat(iWall), LtcxLost); });
        QVERIFY(!oLock.fLtcxSeen());
        QCOMPARE(oLock.fLtcxNano(3 * iSec), qint64(0));
    }

    // A dropout shorter than the freewheel: the clock runs on through it and the timecode
    // picks up where the clock already is, with no jump.
    void dropoutFreewheels_data()
    {
        QTest::addColumn<bool>("silent"); // silence, else noise in the gap
        QTest::newRow("silent gap") << true;
        QTest::newRow("noise in the gap") << false;
    }
    void dropoutFreewheels()
    {
        QFETCH(bool, silent);
        const int iRate = 48000;
        std::vector<float> lSamp = fMake(iRate, 25, {0, 10, 0, 0}, 100, -12, false); // 4 s
        const size_t iFrom = 2 * iRate;
        const size_t iTill = iFrom + iRate * 7 / 10; // 700 ms out
        std::vector<float> lGap(iTill - iFrom, 0.0f);
        if (!silent)
            fNois(lGap, -30.0);
        std::copy(lGap.begin(), lGap.end(), lSamp.begin() + static_cast<std::ptrdiff_t>(iFrom));
        oLtcxLock oLock(iRate);
        bool bFree = false;
        qint64 iWors = 0;
        fFeed(oLock, lSamp, iRate, 0, 960, 0, [&](qint64 iWall) {
            const eLtcxStat eStat = oLock.fLtcxStat(iWall);
            QVERIFY(eStat != LtcxLost || iWall < iSec / 5);
            if (eStat == LtcxFree)
                bFree = true;
            if (eStat != LtcxLost)
                iWors = qMax(iWors, qAbs(oLock.fLtcxNano(iWall) - (600 * iSec + iWall)));
        });
        QVERIFY(bFree);
        QCOMPARE(oLock.fLtcxStat(4 * iSec), LtcxLock);
        QCOMPARE(oLock.fLtcxJump(), 0);
        QVERIFY2(iWors < iMs, qPrintable(QStringLiteral("%1 us off").arg(iWors / 1000)));
    }

    // The timecode stops: 2 s of freewheel at the last rate, then the clock stands; when it
    // comes back elsewhere, the clock locks to it again, at once.
    void stopThenReturn()
    {
        const int iRate = 48000;
        std::vector<float> lSamp = fMake(iRate, 25, {0, 10, 0, 0}, 50, -6, false); // 2 s
        lSamp.resize(lSamp.size() + 3 * iRate, 0.0f);                              // 3 s stopped
        const std::vector<float> lBack = fMake(iRate, 25, {0, 20, 0, 0}, 50, -6, false);
        lSamp.insert(lSamp.end(), lBack.begin(), lBack.end());
        oLtcxLock oLock(iRate);
        // The decoder closes a frame at the first transition after it, so the last frame it
        // gives before the stop is the one that started at 1.92 s.
        const qint64 iLast = 600 * iSec + 48 * 40 * iMs;
        fFeed(oLock, lSamp, iRate, 0, 1024, 0, [](qint64) {});
        // Replayed at chosen moments: a lock fed the same again up to each of them.
        struct
        {
            qint64 wall;
            eLtcxStat stat;
            qint64 nano;
        } const lWant[] = {
            {1900 * iMs, LtcxLock, 600 * iSec + 1900 * iMs},      {2300 * iMs, LtcxFree, 600 * iSec + 2300 * iMs},
            {3900 * iMs, LtcxFree, 600 * iSec + 3900 * iMs},      {4200 * iMs, LtcxLost, iLast + 40 * iMs + iLtcxFree},
            {4900 * iMs, LtcxLost, iLast + 40 * iMs + iLtcxFree}, {6000 * iMs, LtcxLock, 1200 * iSec + 1000 * iMs},
        };
        for (const auto& w : lWant) {
            oLtcxLock oStep(iRate);
            const size_t iUpto = static_cast<size_t>(w.wall * iRate / iSec);
            const std::vector<float> lPart(lSamp.begin(), lSamp.begin() + static_cast<std::ptrdiff_t>(iUpto));
            fFeed(oStep, lPart, iRate, 0, 1024, 0, [](qint64) {});
            QCOMPARE(oStep.fLtcxStat(w.wall), w.stat);
            QVERIFY2(qAbs(oStep.fLtcxNano(w.wall) - w.nano) < 2 * iMs,
                     qPrintable(QStringLiteral("at %1 ms: %2 ms off")
                                    .arg(w.wall / iMs)
                                    .arg((oStep.fLtcxNano(w.wall) - w.nano) / double(iMs))));
        }
        QCOMPARE(oLock.fLtcxJump(), 1);
    }

    // A jump in the timecode (the projectionist rewinds): the clock follows within two frames.
    void jumpMovesAtOnce_data()
    {
        QTest::addColumn<int>("to"); // minute the timecode jumps to from 00:10:02:00
        QTest::newRow("back two minutes") << 8;
        QTest::newRow("forward an hour") << 70;
    }
    void jumpMovesAtOnce()
    {
        QFETCH(int, to);
        const int iRate = 44100;
        std::vector<float> lSamp = fMake(iRate, 24, {0, 10, 0, 0}, 48, -20, true);
        const size_t iJump = lSamp.size();
        const std::vector<float> lNext = fMake(iRate, 24, {to / 60, to % 60, 0, 0}, 48, -20, true);
        lSamp.insert(lSamp.end(), lNext.begin(), lNext.end());
        oLtcxLock oLock(iRate);
        qint64 iSeen = -1;
        const qint64 iJumpWall = static_cast<qint64>(iJump) * iSec / iRate;
        fFeed(oLock, lSamp, iRate, 0, 512, 0, [&](qint64 iWall) {
            const qint64 iTrue = iWall < iJumpWall ? 600 * iSec + iWall : to * 60 * iSec + iWall - iJumpWall;
            if (iSeen < 0 && oLock.fLtcxJump() == 1)
                iSeen = iWall;
            if (iSeen >= 0)
                QVERIFY2(qAbs(oLock.fLtcxNano(iWall) - iTrue) < iMs, qPrintable(QString::number(iWall / iMs)));
        });
        QVERIFY(iSeen > 0);
        // Known once the second frame in the new sequence has ended and been handed over.
        QVERIFY2(iSeen - iJumpWall <= 3 * iSec / 24 + 512 * iSec / iRate,
                 qPrintable(QStringLiteral("%1 ms after the jump").arg((iSeen - iJumpWall) / iMs)));
    }

    // Buffers handed over late by a varying delay, after a constant latency of the device:
    // the earliest hand-over sets the sample clock, and the clock stays on the timecode as
    // far as the hand-overs show it. The device's part is seen only where the audio layer
    // keeps the stream's own clock (read a moment late and in whole milliseconds); one that
    // counts only what it handed over tells nothing, and nothing is taken off.
    void lateHandOvers_data()
    {
        QTest::addColumn<int>("devi");  // ms the device holds each sample
        QTest::addColumn<int>("clok");  // the stream's clock: 0 none, 1 capture time, 2 hand-overs
        QTest::addColumn<int>("worst"); // ms the clock may be off the timecode
        QTest::addColumn<int>("told");  // ms of device latency the lock must find
        QTest::newRow("device 2 ms, no stream clock") << 2 << 0 << 3 << 0;
        QTest::newRow("device 25 ms, the stream's clock tells it") << 25 << 1 << 3 << 25;
        QTest::newRow("device 25 ms, a clock of hand-overs tells nothing") << 25 << 2 << 28 << 0;
    }
    void lateHandOvers()
    {
        QFETCH(int, devi);
        QFETCH(int, clok);
        QFETCH(int, worst);
        QFETCH(int, told);
        const int iRate = 48000;
        const std::vector<float> lSamp = fMake(iRate, 25, {0, 0, 10, 0}, 150, -10, false); // 6 s
        oLtcxLock oLock(iRate);
        std::mt19937 oRand(3);
        std::uniform_int_distribution<int> oWait(0, 15);
        qint64 iWors = 0;
        const int iBuff = 1920; // 40 ms
        for (size_t iPos = 0; iPos < lSamp.size(); iPos += iBuff) {
            const qint64 iCapt = static_cast<qint64>(iPos + iBuff) * iSec / iRate;
            // Every tenth hand-over as soon as the device lets go, the others 0 to 15 ms later.
            const qint64 iLate = (devi + ((iPos / iBuff) % 10 == 0 ? 0 : oWait(oRand))) * iMs;
            const qint64 iWall = iCapt + iLate;
            oLock.fLtcxFeed(lSamp.data() + iPos, iBuff, iWall);
            // Read a moment after the hand-over, in whole milliseconds.
            if (clok == 1)
                oLock.fLtcxStrm(iWall + iMs / 2, (iWall + iMs / 2) / iMs * iMs);
            else if (clok == 2)
                oLock.fLtcxStrm(iWall, static_cast<qint64>(iPos + iBuff) * iSec / iRate);
            if (oLock.fLtcxStat(iWall) == LtcxLock && iCapt > iSec)
                iWors = qMax(iWors, qAbs(oLock.fLtcxNano(iWall) - (10 * iSec + iWall)));
        }
        QVERIFY2(iWors < worst * iMs, qPrintable(QString::number(iWors / double(iMs))));
        QVERIFY2(qAbs(oLock.fLtcxDevi() - told * iMs) <= 3 * iMs,
                 qPrintable(QString::number(oLock.fLtcxDevi() / double(iMs))));
        // The latency measured: the buffer's length plus the usual extra wait, and the device's.
        const qint64 iLate = oLock.fLtcxLate() - oLock.fLtcxDevi();
        QVERIFY2(iLate >= 40 * iMs && iLate <= 55 * iMs, qPrintable(QString::number(iLate / double(iMs))));
        oLock.fLtcxDeviSet(2 * iMs);
        QCOMPARE(oLock.fLtcxLate(), iLate + 2 * iMs);
    }
    // A loaded machine: the audio comes in chunks of any size, read in bunches after gaps of
    // 100 to 300 ms, each chunk handed over at the moment it is read, not the moment it was
    // captured; for seconds on end the audio layer itself lets go of the sound late; the
    // stream's clock steps. The timecode runs without a break: no jump, and the clock stays
    // on the capture of the timecode to within a few milliseconds.
    void loadedMachine_data()
    {
        QTest::addColumn<int>("stall");  // ms between bunched reads at the worst, 0 for none
        QTest::addColumn<int>("slow");   // ms the audio layer holds the sound from 4 to 9 s
        QTest::addColumn<int>("step");   // ms the stream's clock steps ahead from 5 s, 0 none
        QTest::addColumn<int>("revert"); // ms after which it steps back, 0 for never
        QTest::addColumn<int>("drift");  // parts in a million the device's clock runs fast
        QTest::addColumn<int>("worst");  // ms the clock may be off
        // clang-format off
        QTest::newRow("bunched reads after gaps")                    << 300 << 0  << 0   << 0    << 0    << 3;
        QTest::newRow("bunched reads, the layer late for 5 s")       << 300 << 40 << 0   << 0    << 0    << 4;
        QTest::newRow("steady reads, the layer late for 5 s")        << 0   << 60 << 0   << 0    << 0    << 4;
        QTest::newRow("the stream's clock steps ahead and back")     << 300 << 0  << 470 << 1200 << 0    << 3;
        QTest::newRow("the stream's clock steps ahead for good")     << 300 << 0  << 470 << 0    << 0    << 3;
        QTest::newRow("bunched reads, a device 200 ppm slow")        << 300 << 40 << 0   << 0    << -200 << 4;
        QTest::newRow("bunched reads, a device 200 ppm fast")        << 300 << 40 << 0   << 0    << 200  << 4;
        QTest::newRow("all at once")                                 << 300 << 40 << 470 << 2500 << -200 << 4;
        // clang-format on
    }
    void loadedMachine()
    {
        QFETCH(int, stall);
        QFETCH(int, slow);
        QFETCH(int, step);
        QFETCH(int, revert);
        QFETCH(int, drift);
        QFETCH(int, worst);
        const int iRate = 48000;
        // The device takes its samples at its own rate; the program counts them at 48 kHz.
        const double dReal = iRate * (1.0 + drift * 1e-6);
        const std::vector<float> lSamp = fMake(dReal, 25, {0, 30, 0, 0}, 350, -12, false); // 14 s
        // The device holds each sample 2 ms; the stream's clock counts the capture.
        const qint64 iDevi = 2 * iMs;
        std::mt19937 oRand(5);
        std::uniform_int_distribution<int> oChun(60, 3000);
        std::uniform_int_distribution<int> oGapx(100, qMax(100, stall));
        std::uniform_int_distribution<int> oNorm(3, 12);
        // Chunks of any size: (first sample, count).
        std::vector<std::pair<size_t, size_t>> lChun;
        for (size_t iPos = 0; iPos < lSamp.size();) {
            const size_t iLeng = qMin(lSamp.size() - iPos, static_cast<size_t>(oChun(oRand)));
            lChun.emplace_back(iPos, iLeng);
            iPos += iLeng;
        }
        // When the audio layer lets go of a chunk: at its capture, plus the device, plus the
        // layer's own delay while it is slow.
        auto fFree = [&](const std::pair<size_t, size_t>& c) {
            const qint64 iCapt = std::llround(static_cast<double>(c.first + c.second) * iSec / dReal);
            return iCapt + iDevi + (iCapt > 4 * iSec && iCapt < 9 * iSec ? slow * iMs : 0);
        };
        oLtcxLock oLock(iRate);
        size_t iNext = 0;
        qint64 iRead = 0;
        qint64 iWors = 0;
        int iLook = 0;
        int iBunc = 0;
        while (iNext < lChun.size()) {
            // Mostly a read every few ms; now and then one after a long gap.
            iRead += (stall > 0 && oRand() % 12 == 0 ? oGapx(oRand) : oNorm(oRand)) * iMs;
            int iThis = 0;
            while (iNext < lChun.size() && fFree(lChun[iNext]) <= iRead) {
                const auto& c = lChun[iNext++];
                // Handed over one after the other, a few microseconds apart, at the read.
                oLock.fLtcxFeed(lSamp.data() + c.first, static_cast<qsizetype>(c.second), iRead + iThis * 5000);
                ++iThis;
            }
            iBunc = qMax(iBunc, iThis);
            if (iThis == 0)
                continue;
            const qint64 iWall = iRead + iThis * 5000;
            // The stream's clock, read a moment after, in whole milliseconds; it may step.
            qint64 iStrm = (iWall + iMs / 2) / iMs * iMs;
            if (step > 0 && iWall > 5 * iSec && (revert == 0 || iWall < 5 * iSec + revert * iMs))
                iStrm += step * iMs;
            oLock.fLtcxStrm(iWall + iMs / 2, iStrm);
            QCOMPARE(oLock.fLtcxJump(), 0);
            if (oLock.fLtcxStat(iWall) == LtcxLock && iWall > iSec) {
                // The timecode sounding at this moment: 00:30:00:00 at the first sample.
                for (qint64 iAhea : {qint64(0), 11 * iMs, 23 * iMs}) {
                    const qint64 iOff = oLock.fLtcxNano(iWall + iAhea) - (1800 * iSec + iWall + iAhea);
                    iWors = qMax(iWors, qAbs(iOff));
                    ++iLook;
                }
            }
        }
        if (stall > 0)
            QVERIFY2(iBunc >= 5, qPrintable(QString::number(iBunc))); // the reads did bunch
        QVERIFY2(iLook > 300, qPrintable(QString::number(iLook)));
        QVERIFY2(iWors < worst * iMs, qPrintable(QStringLiteral("%1 ms off").arg(iWors / double(iMs))));
        QCOMPARE(oLock.fLtcxJump(), 0);
    }
    // The device lost 200 ms of sound (an overrun while the machine stalled): the samples
    // count fell behind the capture for good. The timecode as the samples carry it skips
    // (a jump, the one), and within a few seconds the start of the sample clock is taken
    // anew from the hand-overs, so that the clock is back on the timecode.
    void lostSamplesCatchUp()
    {
        const int iRate = 48000;
        std::vector<float> lSamp = fMake(iRate, 25, {0, 40, 0, 0}, 250, -12, false); // 10 s
        const qint64 iLoss = 200 * iMs;
        const size_t iFrom = 4 * iRate;
        lSamp.erase(lSamp.begin() + static_cast<std::ptrdiff_t>(iFrom),
                    lSamp.begin() + static_cast<std::ptrdiff_t>(iFrom + iRate / 5));
        oLtcxLock oLock(iRate);
        qint64 iWors = 0;
        const int iBuff = 960;
        for (size_t iPos = 0; iPos + iBuff <= lSamp.size(); iPos += iBuff) {
            // Handed over as captured: after the loss, 200 ms later than the count says.
            qint64 iWall = static_cast<qint64>(iPos + iBuff) * iSec / iRate + iMs;
            if (iPos >= iFrom)
                iWall += iLoss;
            oLock.fLtcxFeed(lSamp.data() + iPos, iBuff, iWall);
            if (iWall > 8 * iSec)
                iWors = qMax(iWors, qAbs(oLock.fLtcxNano(iWall) - (2400 * iSec + iWall - iMs)));
        }
        QVERIFY2(iWors < 3 * iMs, qPrintable(QStringLiteral("%1 ms off").arg(iWors / double(iMs))));
        QCOMPARE(oLock.fLtcxJump(), 1);
    }
};

QTEST_APPLESS_MAIN(tst_ltcx)
#include "tst_ltcx.moc"
