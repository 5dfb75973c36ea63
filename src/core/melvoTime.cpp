#include "melvoTime.h"

namespace melvoTime {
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

QTime fTimeAdva(const QTime& tT, int pJump, qint64 pElapNano, int pPuls, int pAcce, qint64& pRest)
{
    const qint64 iPuls = pPuls > 0 ? pPuls : 100;
    const qint64 iSped = qMax<qint64>(iPuls + pAcce, 0);
    const qint64 iElap = qMax<qint64>(pElapNano, 0);
    const qint64 iNano = iElap * iSped / iPuls + pRest;
    pRest = iNano % 1000000;
    const QTime tBase = tT.isValid() ? tT : QTime(0, 0);
    return tBase.addMSecs(static_cast<int>((pJump + iNano / 1000000) % 86400000));
}

QString fTimeShow(const QTime& tT)
{
    return (tT.isValid() ? tT : QTime(0, 0)).toString(QStringLiteral("hh:mm:ss"));
}

QString fTimeFact(int pPuls, int pAcce)
{
    if (pPuls <= 0 || pAcce == 0)
        return QString();
    return QString::number(static_cast<double>(pPuls + pAcce) / pPuls, 'f', 2);
}

QString fTimeJump(int pJump, int pJumpBase)
{
    if (pJump == 0)
        return QString();
    const QString sS = QString::number(pJumpBase / 1000.0, 'f', 1);
    return (pJump > 0 ? QStringLiteral("+") : QStringLiteral("-")) + sS;
}
} // namespace melvoTime
