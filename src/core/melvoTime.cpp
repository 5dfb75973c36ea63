// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoTime.h"

#include <cmath>

namespace melvoTime {
// A part read in place: no string is made for it.
static int fTimePart(QStringView sT, int iPos, int iLen)
{
    // A text too short for the part gives an empty view, which is no number and so counts 0.
    bool bOk = false;
    const int iV = sT.mid(iPos, iLen).toInt(&bOk);
    return bOk && iV >= 0 ? iV : 0;
}

qint64 fTimeConv(const QString& pT)
{
    const QStringView sT(pT);
    const qint64 iH = fTimePart(sT, 0, 2);
    const qint64 iM = fTimePart(sT, 3, 2);
    const qint64 iS = fTimePart(sT, 6, 2);
    const qint64 iZ = fTimePart(sT, 9, 3);
    if (iM > 59 || iS > 59)
        return 0;
    // "01:02:03,004" gives 3723004.
    return ((iH * 60 + iM) * 60 + iS) * 1000 + iZ;
}

qint64 fTimeAdva(qint64 iT, int pJump, qint64 pElapNano, int pPuls, int pAcce, qint64& pRest, double pFrac)
{
    const qint64 iPuls = pPuls > 0 ? pPuls : 100;
    const qint64 iSped = qMax<qint64>(iPuls + pAcce, 0);
    // A stall of more than a day between two ticks is no playing time worth keeping; the
    // bound keeps the product below overflow.
    const qint64 iElap = qBound<qint64>(0, pElapNano, 86400LL * 1000 * 1000 * 1000);
    // With iPuls 100, pAcce 10, no rest and 16700000 ns elapsed the sum is 18370000: the clock
    // moves 18 ms and 370000 ns stay in pRest for the next tick.
    qint64 iNano = iElap * iSped / iPuls + pRest;
    // Only a fractional correction needs floating point; without one the sum stays in exact
    // integers.
    if (pFrac != 0.0) {
        const double dSped = qMax(0.0, static_cast<double>(iSped) + pFrac);
        iNano = std::llround(static_cast<double>(iElap) * dSped / static_cast<double>(iPuls)) + pRest;
    }
    pRest = iNano % 1000000;
    const qint64 iBase = qBound<qint64>(0, iT, cTimeMaxi);
    return qBound<qint64>(0, iBase + pJump + iNano / 1000000, cTimeMaxi);
}

QString fTimeShow(qint64 iT)
{
    // One millisecond under the limit, so a clock at 100 hours shows 99:59:59 and the hours keep
    // two digits.
    const qint64 iS = qBound<qint64>(0, iT, cTimeMaxi - 1) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(iS / 3600, 2, 10, QLatin1Char('0'))
        .arg(iS / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(iS % 60, 2, 10, QLatin1Char('0'));
}

QString fTimeFact(int pPuls, int pAcce, double pFrac)
{
    if (pPuls <= 0 || (pAcce == 0 && pFrac == 0.0))
        return QString();
    return QString::number((pPuls + pAcce + pFrac) / pPuls, 'f', 2);
}

QString fTimeJump(int pJump, int pJumpBase)
{
    if (pJump == 0)
        return QString();
    // pJump gives only the sign; the size shown is pJumpBase, so 200 reads 0.2.
    const QString sS = QString::number(pJumpBase / 1000.0, 'f', 1);
    return (pJump > 0 ? QStringLiteral("+") : QStringLiteral("-")) + sS;
}
} // namespace melvoTime
