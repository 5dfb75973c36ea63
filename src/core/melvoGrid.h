// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_GRID_H
#define MELVO_GRID_H

// The arithmetic and rules of the subtitle grid that need no widget: column widths,
// proportional text columns, the drag limits of the grid frame, the edit record, the
// second-line options, go-to numbers and the text search.

#include <QList>
#include <QString>

#include <functional>

namespace melvoGrid {
// Number of entries of the edit record; entry 0 is never used.
constexpr int nEditSize = 99;

// Column widths of the subtitle table. pTimeWidt is the width of "99:99:99,999" in the
// grid font (ignored for a plain-text file), pMaxi the widest grid text of each text
// column. pCols gets the seven widths (columns 3..6 as the frame will set them).
// Returns the running total the frame is sized to.
int fGridColsCalc(int pScreWidt, int pLines, bool pSrtx, int pTimeWidt, const int pMaxi[4], int pCols[7]);

// The same with a second language's two read-only columns after them (7: its time in, when
// it has times; 8: its text, pMaxi2 its widest): the screen is shared by the first's text
// columns and the second's as by one line more, so that all of them stay on it.
int fGridColsLan2(int pScreWidt, int pLines, bool pSrtx, int pTimeWidt, const int pMaxi[4], bool pTime2, int pMaxi2,
                  int pCols[9]);

// A column's share of the table width, and the width back from the share.
double fGridColuPart(int pColuWidt, int pTablWidt);
int fGridColuWidt(double pPart, int pTablWidt);

// Maximum height of the grid frame for a table of pRows rows.
int fGridHeigMaxi(int pRows);

// New position of a dragged frame. pBoun: the frame is bound to the menu bar.
// pMenuX, pMenuW: the menu bar's x and width (only used when bound).
int fGridDragX(int pOldX, int pDelta, int pWidt, int pRigh, bool pBoun, int pMenuX, int pMenuW);
int fGridDragY(int pOldY, int pDelta, int pHeig, int pBott, bool pBoun);

// The two texts of display lines 1 and 2 under the second-line options.
void fGridSecoLine(QString& pLine1, QString& pLine2, bool pSecoText, bool pSecoItal);

// True when the record (entries 1..pModi) still holds an edit of row pRow.
bool fEditRowsHeld(const int pRows[nEditSize], int pModi, int pRow);

// True when one more edit has no entry left in the record.
bool fEditFull(int pModi);

// Whether one more edit can be recorded, with pModi entries in the record of which the
// oldest pSaved are in a saved file: a free entry, or (the record full) the oldest saved
// entry makes room, or no room until the file is saved.
enum EditRoom { RoomFree, RoomDrop, RoomFull };
EditRoom fEditRoom(int pModi, int pSaved);

// Makes room in a full record: entries 2..pModi move down to 1..pModi-1, the top entry is
// cleared, and pModi and pSaved lose the dropped entry. Undo then reaches back as far as
// the record holds.
void fEditDrop(int pRows[nEditSize], int pColu[nEditSize], int pLine[nEditSize], QString pOldx[nEditSize],
               QString pNewx[nEditSize], int& pModi, int& pSaved);

// One edit as the log lists it. The log lists every edit since the file was opened, also
// those the record no longer holds; an undone edit leaves the list with its entry.
struct objEditFlog
{
    int rows = 0; // table row
    int colu = 0; // table column (1 to 6)
    int line = 0; // the row's number for the log
    QString oldx;
    QString newx;
};

// True when the log list still holds an edit of row pRow.
bool fEditFlogHeld(const QList<objEditFlog>& pFlog, int pRow);

// The text an edit stores: one subtitle line, so each line break a paste brought in
// becomes a blank (a break in a cell would split its block when the file is written).
QString fEditTextLine(const QString& pText);

// The edit field holds no more of a cell than this: a field lays its whole text out again
// at every key, and a cell of megabytes would freeze the show at each one. Far more than a
// field of a column's width shows, and a few milliseconds a key.
constexpr qsizetype cEditSeen = 65536;

// A cell's text cut for the edit field: the part the field holds (at most pMaxi
// characters, never half a surrogate pair) and the rest, which the edit leaves as it is
// and which follows the field's text again when the edit is taken.
struct EditPart
{
    QString sHead;
    QString sTail;
};
EditPart fEditPart(const QString& pText, qsizetype pMaxi = cEditSeen);

// A go-to number typed by the operator: ASCII decimal digits with an optional sign;
// anything else is 0.
int fGotoNumb(const QString& pText);

// Case-blind search from row pFrom to row pRows - 1, columns 1 to 6 left to right,
// skipping the columns pShown refuses. Returns true with the cell found.
bool fFindLoop(const QString& pText, int pFrom, int pRows, const std::function<bool(int)>& pShown,
               const std::function<QString(int, int)>& pCell, int& pFoundRow, int& pFoundColu);
} // namespace melvoGrid

#endif
