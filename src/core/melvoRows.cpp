// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoRows.h"

namespace melvoRows {

// Sizes, stacks and moves the display frame with integer functions that keep no state, so each
// result depends on the arguments alone.
int fHeigCalc(int pPoin, int pMaxi)
{
    // 20 p / 13 is 2 p / 1.3 without the rounding of a binary 1.3.
    int iH = (20 * pPoin) / 13;
    if (iH > pMaxi)
        iH = pMaxi;
    return iH;
}

int fWidtCalc(int pLeng, int pMini, int pMaxi, bool* pWide)
{
    // Wider than int, so that rounding up an odd INT_MAX cannot overflow.
    long long iW = pLeng;
    if (iW % 2 != 0)
        iW += 1;
    if (iW < pMini)
        iW = pMini;
    const bool bWide = iW > pMaxi;
    if (bWide)
        iW = pMaxi;
    if (pWide)
        *pWide = bWide;
    return int(iW);
}

int fStac(int pY[4], const int pHeig[4], const int pSpac[4])
{
    for (int i = 1; i < 4; ++i)
        pY[i] = pY[i - 1] + pHeig[i - 1] + pSpac[i - 1];
    return pY[3] + pHeig[3];
}

int fKeep(int pPosi, int pCentPrev, int pCent)
{
    // A corner at 100 whose centre offset grows from 50 to 80 moves to 70.
    int iP = pPosi + pCentPrev - pCent;
    return iP <= 0 ? 1 : iP;
}

int fMoveBack(int pPosi, int pStep)
{
    if (pPosi < 2)
        return pPosi;
    int iP = pPosi - pStep;
    return iP <= 0 ? 1 : iP;
}

int fMoveFore(int pPosi, int pSize, int pScre, int pStep)
{
    if (pPosi + pSize >= pScre - 1)
        return pPosi;
    int iP = pPosi + pStep;
    // At 1175, size 100, screen 1280 and step 10, 1185 would overshoot, so the result is 1179.
    if (iP + pSize > pScre - 1)
        iP = pScre - pSize - 1;
    return iP;
}

} // namespace melvoRows
