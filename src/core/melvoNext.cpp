// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoNext.h"

#include <cmath>

namespace melvoNext {
namespace {
qint64 fNextReal(qint64 pClok, double pFact)
{
    if (pClok <= 0)
        return 0;
    const double dFact = pFact > 0 ? pFact : 1.0;
    return static_cast<qint64>(std::ceil(static_cast<double>(pClok) / dFact));
}

int fNextRows(int pRows, int pMaxi)
{
    return pRows >= 1 && pRows < pMaxi ? pRows : -1;
}
} // namespace

Next fNextCalc(const Stat& pStat)
{
    Next oNext;
    oNext.iOutp = pStat.bPani ? OutpPani : pStat.bHold ? OutpHeld : OutpLive;
    if (pStat.iMaxi <= 0)
        return oNext;
    if (!pStat.bAuto || !pStat.bInit || !pStat.fStar || !pStat.fStop) {
        // By hand (and before the clock's first start, whose row the steps also reach).
        // After a step back the next step forward shows the row stepped from again.
        if (pStat.bShow && !pStat.bButt)
            oNext.iNext = fNextRows(pStat.iRows, pStat.iMaxi);
        else
            oNext.iNext = fNextRows(pStat.iCurr + 1, pStat.iMaxi);
        return oNext;
    }
    // Timed: the row awaited or shown by the clock, as each tick looks at it.
    const int iRows = pStat.iRows;
    if (iRows < 0 || iRows >= pStat.iMaxi)
        return oNext;
    const qint64 iStar = pStat.fStar(iRows);
    const qint64 iStop = pStat.fStop(iRows);
    qint64 iChan = 0;
    if (pStat.iClok > iStop) {
        // Past its time out: the display blanks now and the following row is awaited.
        oNext.iNext = fNextRows(iRows + 1, pStat.iMaxi);
        iChan = oNext.iNext > 0 ? pStat.fStar(oNext.iNext) : pStat.iClok;
    } else if (pStat.iClok >= iStar && pStat.iCurr == iRows) {
        // On the display: it goes at the first millisecond past its time out.
        oNext.iNext = fNextRows(iRows + 1, pStat.iMaxi);
        iChan = iStop + 1;
    } else {
        oNext.iNext = fNextRows(iRows, pStat.iMaxi);
        iChan = pStat.iClok >= iStar ? pStat.iClok : iStar;
    }
    oNext.bTime = true;
    oNext.iLeft = fNextReal(iChan - pStat.iClok, pStat.dFact);
    return oNext;
}

QString fNextLeft(qint64 pMsec)
{
    const qint64 iTent = pMsec > 0 ? (pMsec + 99) / 100 : 0;
    return QStringLiteral("%1.%2").arg(iTent / 10).arg(iTent % 10);
}

QString fNextNumb(int pCurr, int pMaxi)
{
    const int iTota = qMax(0, pMaxi - 1);
    return QStringLiteral("%1 / %2").arg(qBound(0, pCurr, iTota)).arg(iTota);
}
} // namespace melvoNext
