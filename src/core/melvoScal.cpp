// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoScal.h"

#include "melvoConf.h"

#include <QHash>

#include <climits>
#include <functional>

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

    // A key's value on the new screens, by the key table's scaling column. A frame's left or
    // top edge needs the frame's old and new width or height: its "-W" / "-H" key, as the
    // file holds it (the table's factory value when it does not), scaled by its own rule.
    std::function<int(const melvoConf::Key&, int)> fScal = [&](const melvoConf::Key& pKey, int iV) -> int {
        const bool bWind = pKey.boun == melvoConf::Boun::Scrx || pKey.boun == melvoConf::Boun::Scry;
        const int iW = bWind ? pWindW : pRowsW;
        const int iH = bWind ? pWindH : pRowsH;
        switch (pKey.scal) {
        case melvoConf::Scal::Widt: return fScalWidt(iV, iW);
        case melvoConf::Scal::Heig: return fScalHeig(iV, iH);
        case melvoConf::Scal::Spac: return fScalHeig(iV, iH, INT_MIN); // a spacing may be negative: lines overlap
        case melvoConf::Scal::Font: return fScalHeig(iV, iH, 1);
        case melvoConf::Scal::Cent:
        case melvoConf::Scal::Midd: {
            const bool bCent = pKey.scal == melvoConf::Scal::Cent;
            const QString sSize = pKey.key.left(pKey.key.size() - 1) + (bCent ? QLatin1Char('W') : QLatin1Char('H'));
            const int iSize = melvoConf::fConfFind(sSize);
            if (iSize < 0)
                return iV;
            const melvoConf::Key& oSize = melvoConf::fConfKeys().at(iSize);
            const int iOld = fInte(hValu, sSize, oSize.fact.toInt());
            const int iNew = fScal(oSize, iOld);
            return bCent ? fScalCent(iV, iOld, iNew, iW) : fScalMidd(iV, iOld, iNew, iH);
        }
        case melvoConf::Scal::None:
        case melvoConf::Scal::Unse: break;
        }
        return iV;
    };

    QList<QPair<QString, QString>> lScal;
    lScal.reserve(lPair.size());
    for (const auto& oPair : lPair) {
        bool bNumb = false;
        const int iV = oPair.second.trimmed().toInt(&bNumb);
        const int iKey = melvoConf::fConfFind(oPair.first);
        if (!bNumb || iKey < 0) {
            lScal.append(oPair);
            continue;
        }
        lScal.append(qMakePair(oPair.first, QString::number(fScal(melvoConf::fConfKeys().at(iKey), iV))));
    }
    return lScal;
}

} // namespace melvoScal
