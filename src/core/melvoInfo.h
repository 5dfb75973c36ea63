// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_INFO_H
#define MELVO_INFO_H

// The texts of the file information window and the reading of a clicked entry.

#include <QList>
#include <QString>

namespace melvoInfo {
// One widest-line entry: "row - line   (width pix)   (characters c.)".
QString fInfoWide(int pRows, int pColo, int pLeng, int pChar);

// Which of the nine widest-line entries the window lists: entry 0 always, a later one
// only when its subtitle number is set and differs from the entry before it, so a
// subtitle whose lines follow each other in the list is shown once.
QList<int> fInfoWideList(const int pLine[9]);

// The target of a clicked entry: its first word is the row, its third the column (0 when
// that word is not a number). False when the first word is not a number.
bool fInfoGoto(const QString& pText, int& pRows, int& pColu);
} // namespace melvoInfo

#endif
