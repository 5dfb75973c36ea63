#include "melvoSync.h"

#include <cmath>

namespace melvoSync {
namespace {
constexpr qint64 iMsec = 1000000;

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
    if (iClok >= pStar)
        return pCurr ? (pStop + 1) * iMsec : pClok;
    return pStar * iMsec;
}

qint64 fSyncWait(qint64 pClok, qint64 pNext, double pFact)
{
    if (pNext <= pClok)
        return 0;
    const double dFact = pFact > 0 ? pFact : 1.0;
    return static_cast<qint64>(std::ceil(static_cast<double>(pNext - pClok) / dFact));
}

bool fSyncFact(const oSyncTaps& pFirs, const oSyncTaps& pSeco, double& pFact)
{
    if (!pFirs.fValid() || !pSeco.fValid() || pFirs.iRows == pSeco.iRows)
        return false;
    const qint64 iSpan = pSeco.iTime - pFirs.iTime;
    const qint64 iWall = pSeco.iWall - pFirs.iWall;
    if (iSpan < iSyncSpan || iWall <= 0)
        return false;
    const double dFact = static_cast<double>(iSpan) * iMsec / static_cast<double>(iWall);
    pFact = qBound(dSyncMini, dFact, dSyncMaxi);
    return true;
}
} // namespace melvoSync
