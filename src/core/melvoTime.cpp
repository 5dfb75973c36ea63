#include "melvoTime.h"

namespace melvoTime
{
static int fTimePart(const QString& sT, int iPos, int iLen)
{
    bool bOk = false;
    const int iV = sT.mid(iPos, iLen).toInt(&bOk);
    return bOk && iV >= 0 ? iV : 0;
}

QTime fTimeConv(const QString& sT)
{
    int iH = fTimePart(sT, 0, 2);
    int iM = fTimePart(sT, 3, 2);
    int iS = fTimePart(sT, 6, 2);
    int iZ = fTimePart(sT, 9, 3);
    if (iH == 99)
        iH = iM = iS = iZ = 0;
    QTime tT(iH, iM, iS, iZ);
    // Parts out of a clock's range (minutes 75, say) make no valid time: count them as 0.
    return tT.isValid() ? tT : QTime(0, 0);
}
}
