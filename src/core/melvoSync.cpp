// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoSync.h"

#include <cmath>

namespace melvoSync {
namespace {
// Works out when timed playback must next change the display and what speed two taps imply, by
// arithmetic on the times passed in; it reads no clock itself. fSyncNext gives an instant that
// fSyncWait can turn into a wall delay, while oSyncHist keeps past taps and lets fSyncFact judge a
// pair. iMsec, the nanoseconds in a millisecond, links the two units.
constexpr qint64 iMsec = 1000000;

// -1 ns gives -1, where plain division would give 0.
qint64 fSyncMsec(qint64 pNano)
{
    // Whole milliseconds, rounded down also before the clock's zero.
    return pNano >= 0 ? pNano / iMsec : -((-pNano + iMsec - 1) / iMsec);
}
} // namespace

qint64 fSyncNext(qint64 pClok, qint64 pStar, qint64 pStop, bool pCurr)
{
    const qint64 iClok = fSyncMsec(pClok);
    if (iClok > pStop)
        return pClok;
    // The current row stays through its whole last millisecond: pStop 2000 gives 2001000000 ns.
    if (iClok >= pStar)
        return pCurr ? (pStop + 1) * iMsec : pClok;
    return pStar * iMsec;
}

qint64 fSyncKeys(qint64 pNow, quint32 pStam)
{
    if (pNow < 0)
        return -1;
    const qint64 iNowMsec = pNow / iMsec;
    // Unsigned: a stamp ahead of now wraps to an age of weeks.
    const quint32 iAge = static_cast<quint32>(iNowMsec) - pStam;
    if (iAge > iSyncKeysOlde)
        return -1;
    // The middle of the millisecond may lie past the present, hence the bound by pNow.
    return qMin(pNow, (iNowMsec - iAge) * iMsec + iMsec / 2);
}

qint64 fSyncWait(qint64 pClok, qint64 pNext, double pFact)
{
    if (pNext <= pClok)
        return 0;
    const double dFact = pFact > 0 ? pFact : 1.0;
    return static_cast<qint64>(std::ceil(static_cast<double>(pNext - pClok) / dFact));
}

eSyncSped fSyncFact(const oSyncTaps& pFirs, const oSyncTaps& pSeco, double& pFact)
{
    if (!pFirs.fValid() || !pSeco.fValid())
        return SyncBase;
    const qint64 iWall = pSeco.iWall - pFirs.iWall;
    if (iWall < iSyncWall)
        return SyncSoon;
    const qint64 iSpan = pSeco.iRows == pFirs.iRows ? 0 : pSeco.iTime - pFirs.iTime;
    // 9600 ms between the times in over 10 s of wall time give 0.96.
    const double dFact = static_cast<double>(iSpan) * iMsec / static_cast<double>(iWall);
    if (dFact < dSyncLowe || dFact > dSyncHigh)
        return SyncRang;
    pFact = dFact;
    return SyncSets;
}

int fSyncNear(qint64 pClok, const oSyncCand* pCand, int pNumb)
{
    int iBest = -1;
    qint64 iDist = 0;
    for (int i = 0; i < pNumb; ++i) {
        if (pCand[i].iRows < 0)
            continue;
        const qint64 iD = qAbs(pCand[i].iTime - pClok);
        if (iBest < 0 || iD < iDist || (iD == iDist && pCand[i].iRows < pCand[iBest].iRows)) {
            iBest = i;
            iDist = iD;
        }
    }
    return iBest;
}

eSyncSped oSyncHist::fSyncTake(const oSyncTaps& pTaps, double& pFact)
{
    eSyncSped eSped = SyncBase;
    // Newest first, so the first tap old enough is the latest such one; taps passed over leave
    // SyncSoon, an empty list SyncBase.
    for (qsizetype i = lTaps.size() - 1; i >= 0; --i) {
        if (pTaps.iWall - lTaps.at(i).iWall >= iSyncWall) {
            eSped = fSyncFact(lTaps.at(i), pTaps, pFact);
            break;
        }
        eSped = SyncSoon;
    }
    lTaps.append(pTaps);
    if (lTaps.size() > iSyncKeep)
        lTaps.removeFirst();
    return eSped;
}
} // namespace melvoSync
