// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_LAN2_H
#define MELVO_LAN2_H

// The second language: a second subtitle file read by the same readers, kept beside the
// table of the first (read-only), the row of it that goes with the first's moment, and the
// display lines of both stacked in one frame.

#include "melvoForm.h"

#include <QString>

#include <vector>

namespace melvoLan2 {
struct Row
{
    qint64 iTinx = -1; // ms; -1: a file without times (plain text)
    qint64 iTout = -1;
    QString sTinx; // the time in as the file gives it (empty without times)
    QString sText[4];
    // Its lines as one grid cell: those with text, by " / ".
    QString fGridText() const;
};

class Track
{
public:
    // The subtitles a reader gave, in their order.
    void fTake(std::vector<melvoForm::Subt>& lSubt, bool pTime);
    bool fEmpt() const { return lRows.empty(); }
    int fCoun() const { return int(lRows.size()); }
    const Row& fRows(int i) const { return lRows[size_t(i)]; }
    // Timed: the subtitle whose span holds the time (time in <= t < time out); of several,
    // the one that began last. -1: none.
    int fFindTime(qint64 iMsec) const;
    // By hand: the subtitle of the same index as the first file's row iRows (1 is the
    // first subtitle); -1 past its end or before its start.
    int fFindRows(int iRows) const;
    int iText = 0; // most lines in one subtitle

private:
    std::vector<Row> lRows;
    std::vector<qint64> lMaxi; // the latest time out up to each row (for the search)
    bool bSort = true;         // times in never go back
};

// The lines of one frame: the first language's lines (lFirs, the first iNumb shown), then
// the second's after the last of them that holds text, as far as the frame's four lines
// go. The lines of the second take the places (and so the styles) of the lines after.
void fStak(QString (&lText)[4], const QString (&lFirs)[4], const QString (&lSeco)[4]);
} // namespace melvoLan2

#endif
