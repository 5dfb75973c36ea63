// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoMaxi.h"

namespace melvoMaxi {
// Walks from the widest entry down, so the first narrower entry is the slot; this relies on pLeng
// being in descending order with its empty entries last. With widths 80, 60, 0, ... a line of 70
// gets slot 1, while 60 meets its equal and 0 meets the first empty entry, both giving -1.
int fMaxiSlot(const int* pLeng, int iLeng)
{
    for (int i = 0; i < cMaxi; ++i) {
        if (pLeng[i] == iLeng)
            return -1;
        if (pLeng[i] < iLeng)
            return i;
    }
    return -1;
}

void fMaxiInse(int* pList, int iSlot, int iValu)
{
    // Runs from the end so that each value is copied before it is overwritten.
    for (int i = cMaxi - 1; i > iSlot; --i)
        pList[i] = pList[i - 1];
    pList[iSlot] = iValu;
}

void fMaxiRese(const List& oList)
{
    for (int i = 0; i < 4; ++i)
        oList.pColu[i] = 0;
    for (int i = 0; i < cMaxi; ++i) {
        oList.pLeng[i] = 0;
        oList.pGrid[i] = 0;
        oList.pChar[i] = 0;
        oList.pRows[i] = 0;
        oList.pColo[i] = 0;
        oList.pLine[i] = 0;
    }
}

void fMaxiRows(const List& oList)
{
    for (int i = 0; i < cMaxi; ++i)
        oList.pLine[i] = oList.pRows[i];
}

bool fMaxiNote(const List& oList, int iGrid, int iLeng, int iChar, int iRows, int iLine, int iC)
{
    // Done before the slot is looked up, so a line the list refuses still raises its column's
    // maximum.
    if (iC >= 3 && iC <= 6 && iGrid > oList.pColu[iC - 3])
        oList.pColu[iC - 3] = iGrid;
    const int iSlot = fMaxiSlot(oList.pLeng, iLeng);
    if (iSlot < 0)
        return false;
    // The slot was found before pLeng shifts and serves all six lists, so one index keeps
    // describing one line.
    fMaxiInse(oList.pLeng, iSlot, iLeng);
    fMaxiInse(oList.pGrid, iSlot, iGrid);
    fMaxiInse(oList.pChar, iSlot, iChar);
    fMaxiInse(oList.pRows, iSlot, iRows);
    fMaxiInse(oList.pColo, iSlot, iC);
    fMaxiInse(oList.pLine, iSlot, iLine);
    return true;
}
} // namespace melvoMaxi
