// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoInfo.h"

#include <QStringList>

namespace melvoInfo {
// Formats the entries of the widest-line list, picks which of the nine are shown, and reads the
// two numbers back from a clicked one.
QString fInfoWide(int pRows, int pColo, int pLeng, int pChar)
{
    return QStringLiteral("%1 - %2   (%3 pix)   (%4 c.)")
        .arg(QString::number(pRows), QString::number(pColo - 2), QString::number(pLeng), QString::number(pChar));
}

QList<int> fInfoWideList(const int pLine[9])
{
    QList<int> lList{0};
    for (int i = 1; i < 9; ++i) {
        if (pLine[i] > 0 && pLine[i] != pLine[i - 1])
            lList.append(i);
    }
    return lList;
}

bool fInfoGoto(const QString& pText, int& pRows, int& pColu)
{
    // Split at single blanks, "12 - 3   (80 pix)" starts with 12, - and 3; value gives an empty
    // text past the end, which is no number.
    const QStringList lPart = pText.split(QLatin1Char(' '));
    bool bOk = false;
    pRows = lPart.value(0).toInt(&bOk);
    if (!bOk)
        return false;
    bool bCol = false;
    pColu = lPart.value(2).toInt(&bCol);
    if (!bCol)
        pColu = 0;
    return true;
}
} // namespace melvoInfo
