// SPDX-License-Identifier: GPL-3.0-or-later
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

// The statistics of a file: the six lists of the nine widest lines and the widest grid
// width per text column (arrays held by the window).
struct List
{
    int* pLeng; // display width, the sort key
    int* pGrid; // grid width
    int* pChar; // drawn characters
    int* pRows; // table row
    int* pColo; // table column
    int* pLine; // the number the operator knows the line by
    int* pColu; // four column maxima, columns 3 to 6
};

// Empties all lists and the column maxima.
void fMaxiRese(const List& oList);

// Whether a line whose display width is at most iHigh can enter the list: it is not
// narrower than the ninth entry (a full list never takes a line narrower than all nine).
inline bool fMaxiNeed(const List& oList, int iHigh)
{
    return iHigh > 0 && iHigh >= oList.pLeng[cMaxi - 1];
}

// Whether a grid width of at most iHigh can raise the maximum of column iC.
inline bool fMaxiNeedColu(const List& oList, int iHigh, int iC)
{
    return iC >= 3 && iC <= 6 && iHigh > oList.pColu[iC - 3];
}

// Records one line: the column maximum (text columns 3 to 6 only) and its place in the
// list by display width. Returns whether it entered the list.
bool fMaxiNote(const List& oList, int iGrid, int iLeng, int iChar, int iRows, int iLine, int iC);

// Names every entry by its table row (pLine = pRows), as measuring the whole table names
// the lines it records.
void fMaxiRows(const List& oList);

// A line is too wide when its display width exceeds the usable screen width.
inline bool fMaxiWide(int iLeng, int iBasW)
{
    return iLeng > iBasW;
}
} // namespace melvoMaxi

#endif
