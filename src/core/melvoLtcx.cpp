// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoLtcx.h"

#include <ltc.h>

#include <algorithm>
#include <cmath>

namespace melvoLtcx {
namespace {
constexpr qint64 iNano = 1000LL * 1000 * 1000;
// The automatic gain: the peak falls to half in about half a second of quieter signal, and
// a signal at -30 dBFS is brought near full scale, no further.
constexpr int iGainChun = 256;
constexpr float fGainMaxi = 40.0f;
constexpr float fGainTarg = 0.8f;
// How far a frame may lie from where the running clock puts it and still continue the
// sequence: a little over half a frame.
constexpr double dSequTole = 0.6;
// The span over which the rate is measured.
constexpr qint64 iRateSpan = 2 * iNano;
// How fast the start of the sample clock may move later by itself, as the device's clock runs
// slower than the monotonic one: 500 parts in a million, far more than any sound card drifts,
// far less than a machine under load delays its reads.
constexpr qint64 iZeroDrif = 2000;
// Hand-overs later than the start kept by more than this, for seconds on end, mean the count
// of samples fell behind (the device lost some): the start is taken from them at once.
constexpr qint64 iZeroLoss = iNano / 10;
// How much larger one measure of the device's latency may be than the one before.
constexpr qint64 iDeviStep = 2 * iNano / 1000;
} // namespace

qint64 fLtcxTime(int pHour, int pMinu, int pSeco, int pFram, int pFps, bool pDrop)
{
    if (pDrop) {
        // Frames since the last ten-minute mark: 17982 in each block, the first minute of a
        // block whole (1800 frames), every other minute missing its frames 0 and 1.
        const int iMinu = pMinu % 10;
        const qint64 iBloc = (static_cast<qint64>(pHour) * 60 + pMinu - iMinu) * 60 * iNano;
        // (1800 + (m - 1) * 1798 frames before minute m, whose first frame is number 2.)
        const qint64 iFram = static_cast<qint64>(iMinu) * 1798 + pSeco * 30LL + pFram;
        // 30000/1001 frames a second.
        return iBloc + iFram * 1001 * iNano / 30000;
    }
    const int iFps = pFps > 0 ? pFps : 25;
    return ((static_cast<qint64>(pHour) * 60 + pMinu) * 60 + pSeco) * iNano + pFram * iNano / iFps;
}

oLtcxDeco::oLtcxDeco(int pRate)
{
    oDeco = ltc_decoder_create(qMax(1, pRate / 25), 32);
}

oLtcxDeco::~oLtcxDeco()
{
    if (oDeco)
        ltc_decoder_free(oDeco);
}

void oLtcxDeco::fLtcxFeed(const float* pData, qsizetype pCoun, QList<oLtcxFram>& pFram)
{
    if (!oDeco || !pData || pCoun <= 0)
        return;
    static const float fDeca = std::pow(0.5f, 1.0f / 94.0f);
    for (qsizetype iPos = 0; iPos < pCoun; iPos += iGainChun) {
        const qsizetype iLeng = qMin<qsizetype>(iGainChun, pCoun - iPos);
        float fChun = 0.0f;
        for (qsizetype i = 0; i < iLeng; ++i)
            fChun = std::max(fChun, std::fabs(pData[iPos + i]));
        fPeak = std::max(fChun, fPeak * fDeca);
        const float fGain = fPeak > fGainTarg / fGainMaxi ? fGainTarg / fPeak : fGainMaxi;
        lGain.resize(static_cast<size_t>(iLeng));
        for (qsizetype i = 0; i < iLeng; ++i)
            lGain[static_cast<size_t>(i)] = std::clamp(pData[iPos + i] * fGain, -1.0f, 1.0f);
        ltc_decoder_write_float(oDeco, lGain.data(), static_cast<size_t>(iLeng), iSamp);
        iSamp += iLeng;
    }
    LTCFrameExt oExte;
    while (ltc_decoder_read(oDeco, &oExte) > 0) {
        // Played backwards the timecode tells no time to follow.
        if (oExte.reverse)
            continue;
        SMPTETimecode oTime;
        ltc_frame_to_time(&oTime, &oExte.ltc, 0);
        oLtcxFram oFram;
        oFram.iHour = oTime.hours;
        oFram.iMinu = oTime.mins;
        oFram.iSeco = oTime.secs;
        oFram.iFram = oTime.frame;
        oFram.bDrop = oExte.ltc.dfbit != 0;
        oFram.iStar = oExte.off_start;
        oFram.iEnde = oExte.off_end;
        if (oFram.iMinu > 59 || oFram.iSeco > 59 || oFram.iFram > 29)
            continue;
        pFram.append(oFram);
    }
}

oLtcxLock::oLtcxLock(int pRate) : iRate(pRate > 0 ? pRate : 48000), oDeco(iRate) {}

void oLtcxLock::fLtcxFeed(const float* pData, qsizetype pCoun, qint64 pWall)
{
    if (pCoun <= 0)
        return;
    QList<oLtcxFram> lFram;
    oDeco.fLtcxFeed(pData, pCoun, lFram);
    const qint64 iSamp = oDeco.fLtcxSamp();
    // The sample clock's start as this hand-over shows it; a late hand-over shows it late,
    // so the earliest is the one to trust. A loaded machine reads late for seconds on end:
    // the start kept moves later only as slowly as a device's clock can drift, unless the
    // hand-overs of the last seconds all lie far later (samples were lost).
    const qint64 iThis = pWall - iSamp * iNano / iRate;
    if (lHand.empty()) {
        iZero = iThis;
    } else {
        iZero = qMin(iThis, iZero + qMax<qint64>(0, pWall - lHand.back().first) / iZeroDrif);
    }
    lHand.emplace_back(pWall, iSamp);
    const bool bFull = pWall - lHand.front().first >= 3 * iNano;
    while (lHand.size() > 1 && pWall - lHand.front().first > 3 * iNano)
        lHand.pop_front();
    if (bFull) {
        qint64 iEarl = iThis;
        for (const auto& oHand : lHand)
            iEarl = qMin(iEarl, oHand.first - oHand.second * iNano / iRate);
        if (iEarl - iZero > iZeroLoss)
            iZero = iEarl;
    }
    lWait.push_back(pWall - (iZero + iSamp * iNano / iRate) + pCoun * iNano / iRate);
    if (lWait.size() > 200)
        lWait.pop_front();
    fLtcxDeviMeas();
    for (const oLtcxFram& oFram : lFram)
        fLtcxTake(oFram);
}

void oLtcxLock::fLtcxStrm(qint64 pWall, qint64 pTime)
{
    if (pTime <= 0)
        return;
    lTime.emplace_back(pWall, pWall - pTime);
    while (lTime.size() > 1 && pWall - lTime.front().first > 3 * iNano)
        lTime.pop_front();
    fLtcxDeviMeas();
}

// The stream's clock is read a moment after each hand-over, and some layers step it: the
// median of the last seconds' starts, against the earliest hand-over's. Never negative (the
// hand-overs cannot come before the capture), and never more than a second (a clock that far
// off is not the stream's). A device that held its sound longer would hand it over later
// too; a stream's clock that steps ahead while the hand-overs do not has stepped by itself:
// a measure is taken when it is smaller, or larger by no more than the device's clock can
// drift between two measures (the start of the sample clock moves with it).
void oLtcxLock::fLtcxDeviMeas()
{
    if (lTime.size() < 10 || lHand.empty())
        return;
    std::vector<qint64> lSort;
    lSort.reserve(lTime.size());
    for (const auto& oTime : lTime)
        lSort.push_back(oTime.second);
    std::nth_element(lSort.begin(), lSort.begin() + static_cast<std::ptrdiff_t>(lSort.size() / 2), lSort.end());
    const qint64 iMeas = qBound<qint64>(0, iZero - lSort[lSort.size() / 2], iNano);
    if (iDeviMeas < 0 || iMeas <= iDeviMeas + iDeviStep)
        iDeviMeas = iMeas;
    iDevi = iDeviMeas;
}

// The hand-over clock's time of a moment of the sample clock. The device's latency comes off
// where the clock is read (fLtcxStat, fLtcxNano); neither it nor the start of the sample
// clock takes part in the sequence of the frames.
qint64 oLtcxLock::fLtcxWall(qint64 pTime) const
{
    return iZero + pTime;
}

double oLtcxLock::fLtcxFps() const
{
    return bDrop ? 30000.0 / 1001.0 : iFram;
}

qint64 oLtcxLock::fLtcxFramNano() const
{
    return static_cast<qint64>(iNano / fLtcxFps());
}

qint64 oLtcxLock::fLtcxLate() const
{
    if (lWait.empty())
        return iDevi;
    std::vector<qint64> lSort(lWait.begin(), lWait.end());
    std::nth_element(lSort.begin(), lSort.begin() + static_cast<std::ptrdiff_t>(lSort.size() / 2), lSort.end());
    return lSort[lSort.size() / 2] + iDevi;
}

void oLtcxLock::fLtcxTake(const oLtcxFram& pFram)
{
    // The frame rate: drop-frame says so; otherwise the frame's length in samples, among
    // the rates whose frame numbers reach as far as the timecode's have.
    const double dSpfr = static_cast<double>(pFram.iEnde - pFram.iStar + 1);
    if (dSpfr > 0)
        dSpfx = dSpfx > 0 ? 0.9 * dSpfx + 0.1 * dSpfr : dSpfr;
    iFramMaxi = qMax(iFramMaxi, pFram.iFram);
    bDrop = pFram.bDrop;
    if (!bDrop && dSpfx > 0) {
        const double dFps = iRate / dSpfx;
        int iBest = 30;
        for (int iFps : {24, 25, 30})
            if (iFps > iFramMaxi && std::fabs(dFps - iFps) < std::fabs(dFps - iBest))
                iBest = iFps;
        iFram = iBest > iFramMaxi ? iBest : 30;
    }
    const qint64 iTime = fLtcxTime(pFram.iHour, pFram.iMinu, pFram.iSeco, pFram.iFram, iFram, bDrop);
    // The frames are dated by their place in the stream of samples, never by when they were
    // handed over: reads that come late or in bunches move no frame against another.
    const qint64 iWall = pFram.iStar * iNano / iRate;
    const qint64 iTole = static_cast<qint64>(dSequTole * fLtcxFramNano());

    // A lock that has run out (the timecode stopped for longer than the freewheel) takes
    // two frames in a row again.
    if (bLock && !lLock.empty() && iWall - lLock.back().second > fLtcxFramNano() + iLtcxFree)
        bLock = false;
    if (bLock) {
        const auto& oLast = lLock.back();
        const qint64 iWant = oLast.first + std::llround(static_cast<double>(iWall - oLast.second) * dRate);
        if (qAbs(iTime - iWant) <= iTole) {
            bCand = false;
            lLock.emplace_back(iTime, iWall);
            while (lLock.size() > 2 && iWall - lLock.front().second > iRateSpan)
                lLock.pop_front();
            const qint64 iSpan = iWall - lLock.front().second;
            if (iSpan >= iNano / 4)
                dRate = qBound(0.5, static_cast<double>(iTime - lLock.front().first) / static_cast<double>(iSpan), 2.0);
            return;
        }
    }
    if (bCand && qAbs(iTime - (iCandNano + std::llround(static_cast<double>(iWall - iCandWall) * dRate))) <= iTole) {
        // Two frames in their own sequence: the clock takes them now.
        lLock.clear();
        lLock.emplace_back(iCandNano, iCandWall);
        lLock.emplace_back(iTime, iWall);
        if (bSeen)
            ++iJump;
        bSeen = true;
        bLock = true;
        bCand = false;
        return;
    }
    bCand = true;
    iCandNano = iTime;
    iCandWall = iWall;
}

eLtcxStat oLtcxLock::fLtcxStat(qint64 pNow) const
{
    if (!bSeen || lLock.empty())
        return LtcxLost;
    // The age by the hand-overs: a frame is known only once it has come through the device.
    const qint64 iAge = pNow - fLtcxWall(lLock.back().second);
    const qint64 iFram = fLtcxFramNano();
    if (iAge > iFram + iLtcxFree)
        return LtcxLost;
    // A frame is known once it has ended and its hand-over came: allow two frames and the
    // longest wait of a buffer before calling the timecode stopped.
    qint64 iWait = 0;
    for (qint64 iW : lWait)
        iWait = qMax(iWait, iW);
    if (iAge > 2 * iFram + qMin<qint64>(iWait, iNano / 5) + iNano / 50)
        return LtcxFree;
    return LtcxLock;
}

qint64 oLtcxLock::fLtcxNano(qint64 pNow) const
{
    if (lLock.empty())
        return 0;
    const auto& oLast = lLock.back();
    const qint64 iLast = fLtcxWall(oLast.second);
    const qint64 iStop = iLast + fLtcxFramNano() + iLtcxFree;
    // The frame sounded the device's latency before its hand-over time.
    const qint64 iThen = qMin(pNow, iStop) + iDevi;
    return oLast.first + std::llround(static_cast<double>(iThen - iLast) * dRate);
}
} // namespace melvoLtcx
