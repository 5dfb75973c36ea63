#ifndef MELVO_MAXI_H
#define MELVO_MAXI_H

// The list of the nine widest lines of a file, ordered by display width from widest to
// narrowest; an entry of width 0 is empty.

namespace melvoMaxi {
constexpr int cMaxi = 9;

// Where a line of display width iLeng goes in the list, or -1 when it is not recorded:
// narrower than nine entries, or as wide as an entry already there (the first line of a
// width is kept), which also keeps lines of width 0 out.
int fMaxiSlot(const int* pLeng, int iLeng);

// Moves entries iSlot..7 one place down (entry 8 drops out) and writes iValu at iSlot.
void fMaxiInse(int* pList, int iSlot, int iValu);

// A line is too wide when its display width exceeds the usable screen width.
inline bool fMaxiWide(int iLeng, int iBasW)
{
    return iLeng > iBasW;
}
} // namespace melvoMaxi

#endif
