#include "melvoMaxi.h"

namespace melvoMaxi {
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
    for (int i = cMaxi - 1; i > iSlot; --i)
        pList[i] = pList[i - 1];
    pList[iSlot] = iValu;
}
} // namespace melvoMaxi
