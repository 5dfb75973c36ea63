#include "melvoScal.h"

#include <QHash>

#include <climits>

namespace melvoScal {

namespace {
// In 64 bits: a value read from a file may be as large as an int holds.
int fProp(qint64 pValu, qint64 pScre, qint64 pBase)
{
    const qint64 iV = pValu * pScre / pBase;
    if (iV > INT_MAX)
        return INT_MAX;
    if (iV < INT_MIN)
        return INT_MIN;
    return int(iV);
}

int fInte(const QHash<QString, QString>& hValu, const QString& sKey, int iDefa, bool* pHave = nullptr)
{
    bool bOk = false;
    const int iV = hValu.value(sKey).trimmed().toInt(&bOk);
    if (pHave)
        *pHave = bOk;
    return bOk ? iV : iDefa;
}
} // namespace

int fScalHeig(int pValu, int pScreH, int pMini)
{
    const int iV = fProp(pValu, pScreH, iScalBasH);
    return iV < pMini ? pMini : iV;
}

int fScalWidt(int pValu, int pScreW)
{
    return fProp(qint64(pValu) + 2, pScreW, iScalBasW) - 2;
}

int fScalCent(int pLefx, int pWidt, int pWidtNew, int pScreW)
{
    const int iX = fProp(qint64(pLefx) + pWidt / 2, pScreW, iScalBasW) - pWidtNew / 2;
    return iX < 1 ? 1 : iX;
}

int fScalMidd(int pTopy, int pHeig, int pHeigNew, int pScreH)
{
    const int iY = fProp(qint64(pTopy) + pHeig / 2, pScreH, iScalBasH) - pHeigNew / 2;
    return iY < 1 ? 1 : iY;
}

QList<QPair<QString, QString>> fScalConf(const QList<QPair<QString, QString>>& lPair, int pWindW, int pWindH,
                                         int pRowsW, int pRowsH)
{
    if (pWindW == iScalBasW && pWindH == iScalBasH && pRowsW == iScalBasW && pRowsH == iScalBasH)
        return lPair;
    QHash<QString, QString> hValu;
    for (const auto& oPair : lPair)
        hValu.insert(oPair.first, oPair.second);

    // The frames whose left edge follows from their centre need their old and new widths.
    const int iRowsW = fInte(hValu, QStringLiteral("Rows-W"), iScalBasW - 2);
    const int iRowsH = fInte(hValu, QStringLiteral("Rows-H"), 120);
    const int iGridW = fInte(hValu, QStringLiteral("Grid-W"), iScalBasW - 2);
    const int iMenuW = fInte(hValu, QStringLiteral("Menu-W"), 226);

    QList<QPair<QString, QString>> lScal;
    lScal.reserve(lPair.size());
    for (const auto& oPair : lPair) {
        const QString& sKey = oPair.first;
        bool bNumb = false;
        const int iV = oPair.second.trimmed().toInt(&bNumb);
        if (!bNumb) {
            lScal.append(oPair);
            continue;
        }
        int iN = iV;
        const bool bLine = sKey.size() > 4 && sKey.startsWith(QLatin1String("Row")) && sKey.at(3).isDigit();
        const QString sItem = bLine ? sKey.mid(4) : QString();
        if (sKey == QLatin1String("Rows-W") || (bLine && sItem == QLatin1String("Widt")))
            iN = fScalWidt(iV, pRowsW);
        else if (sKey == QLatin1String("Rows-X"))
            iN = fScalCent(iV, iRowsW, fScalWidt(iRowsW, pRowsW), pRowsW);
        else if (sKey == QLatin1String("Rows-Y"))
            iN = fScalMidd(iV, iRowsH, fScalHeig(iRowsH, pRowsH), pRowsH);
        else if (sKey == QLatin1String("RowsSpac") || (bLine && sItem == QLatin1String("Spac")))
            iN = fScalHeig(iV, pRowsH, INT_MIN); // a spacing may be negative: lines overlap
        else if (sKey == QLatin1String("Rows-H") || sKey == QLatin1String("RowsHone") ||
                 (bLine &&
                  (sItem == QLatin1String("Heig") || sItem == QLatin1String("-Y") || sItem == QLatin1String("Outl"))))
            iN = fScalHeig(iV, pRowsH);
        else if (bLine && sItem == QLatin1String("FontSize"))
            iN = fScalHeig(iV, pRowsH, 1);
        else if (sKey == QLatin1String("Grid-W"))
            iN = fScalWidt(iV, pWindW);
        else if (sKey == QLatin1String("Grid-X"))
            iN = fScalCent(iV, iGridW, fScalWidt(iGridW, pWindW), pWindW);
        else if (sKey == QLatin1String("Grid-Y") || sKey == QLatin1String("Menu-Y"))
            iN = fScalHeig(iV, pWindH);
        else if (sKey == QLatin1String("Menu-X"))
            // The menu bar keeps its width (its buttons do): only its centre moves.
            iN = fScalCent(iV, iMenuW, iMenuW, pWindW);
        lScal.append(qMakePair(sKey, QString::number(iN)));
    }
    return lScal;
}

} // namespace melvoScal
