// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoLan2.h"

#include "melvoTime.h"

#include <algorithm>

namespace melvoLan2 {
// Replaces what the track held. The text lines are moved out of lSubt, so the caller must not
// count on them afterwards.
void Track::fTake(std::vector<melvoForm::Subt>& lSubt, bool pTime)
{
    lRows.clear();
    lMaxi.clear();
    bSort = true;
    iText = 0;
    lRows.reserve(lSubt.size());
    qint64 iMaxi = -1;
    for (melvoForm::Subt& s : lSubt) {
        Row r;
        if (pTime) {
            r.iTinx = melvoTime::fTimeConv(s.sTinx);
            r.iTout = melvoTime::fTimeConv(s.sTout);
            r.sTinx = s.sTinx;
            if (!lRows.empty() && r.iTinx < lRows.back().iTinx)
                bSort = false;
            // Running maximum, not this row's own time out: fFindTime needs it to know when no
            // earlier row can still be showing.
            iMaxi = qMax(iMaxi, r.iTout);
        }
        for (int k = 0; k < 4; ++k)
            r.sText[k] = std::move(s.sText[k]);
        iText = qMax(iText, s.iMeas);
        lRows.push_back(std::move(r));
        lMaxi.push_back(iMaxi);
    }
}

QString Row::fGridText() const
{
    QString sCell;
    for (const QString& sLine : sText) {
        if (sLine.isEmpty())
            continue;
        if (!sCell.isEmpty())
            sCell += QStringLiteral(" / ");
        sCell += sLine;
    }
    return sCell;
}

int Track::fFindTime(qint64 iMsec) const
{
    if (lRows.empty() || lRows.front().iTinx < 0)
        return -1;
    qsizetype iLast = qsizetype(lRows.size()) - 1;
    if (bSort) {
        // The last row that began by now; rows before it may still hold the time when spans
        // overlap, as far back as a time out past it reaches.
        const auto it =
            std::upper_bound(lRows.begin(), lRows.end(), iMsec, [](qint64 t, const Row& r) { return t < r.iTinx; });
        // Before the first time in this gives -1, and the loop below does not run.
        iLast = qsizetype(it - lRows.begin()) - 1;
    }
    for (qsizetype i = iLast; i >= 0; --i) {
        const Row& r = lRows[size_t(i)];
        if (r.iTinx <= iMsec && iMsec < r.iTout)
            return int(i);
        // With spans 0-10 s and 2-3 s, 5 s misses row 1, but its maximum of 10 s sends the search
        // back to row 0; at 12 s it stops at once.
        if (bSort && lMaxi[size_t(i)] <= iMsec)
            break;
    }
    return -1;
}

int Track::fFindRows(int iRows) const
{
    return iRows >= 1 && iRows <= int(lRows.size()) ? iRows - 1 : -1;
}

void fStak(QString (&lText)[4], const QString (&lFirs)[4], const QString (&lSeco)[4])
{
    // One past the last first-language line with text, so a blank between two lines keeps its
    // place.
    int iUsed = 0;
    for (int k = 0; k < 4; ++k) {
        lText[k] = lFirs[k];
        if (!lFirs[k].isEmpty())
            iUsed = k + 1;
    }
    for (int k = 0; k < 4 && iUsed < 4; ++k)
        if (!lSeco[k].isEmpty())
            lText[iUsed++] = lSeco[k];
}
} // namespace melvoLan2
