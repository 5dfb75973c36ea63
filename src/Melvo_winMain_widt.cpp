// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_winMain.h"

#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_widtMeas.h"

#include "melvoGrid.h"
#include "melvoMaxi.h"
#include "melvoRows.h"
#include "melvoWidt.h"

#include <QTableWidget>

#include <memory>

// ---- measuring lines for the widest-line statistics and the too-wide question ----

namespace {
melvoMaxi::List fFileMaxiList(winMain& w)
{
    return {w.gFileMaxiLeng, w.gFileMaxiGrid, w.gFileMaxiChar, w.gFileMaxiRows,
            w.gFileMaxiColo, w.gFileMaxiLine, w.gFileMaxiColu};
}
} // namespace

// The fonts of the grid and of the display as they are now: the template's font (the
// display font, for the time columns) and the four lines' own fonts, each as the
// display's document sets it.
namespace {
std::array<objWidtMeas::Html, 5> fFileWidtHtml(const winMain& w)
{
    std::array<objWidtMeas::Html, 5> lHtml;
    objRows oTemp = w.objRow1;
    oTemp.font = w.gRowsFont;
    const QString sSuff = QStringLiteral("</p>");
    lHtml[0] = {w.fRowsTextPref(oTemp), sSuff};
    lHtml[1] = {w.fRowsTextPref(w.objRow1), sSuff};
    lHtml[2] = {w.fRowsTextPref(w.objRow2), sSuff};
    lHtml[3] = {w.fRowsTextPref(w.objRow3), sSuff};
    lHtml[4] = {w.fRowsTextPref(w.objRow4), sSuff};
    return lHtml;
}
} // namespace

objWidtMeas* winMain::fFileWidtMeas()
{
    return new objWidtMeas(gGridFont, fFileWidtHtml(*this));
}

// What objWidtMeas is made from (the grid font, the display's HTML of each line) and the
// second-line options fFileWidtLine applies.
QString winMain::fFileWidtKeyx() const
{
    QString sKeyx = gGridFont.key();
    for (const objWidtMeas::Html& oHtml : fFileWidtHtml(*this))
        sKeyx += QLatin1Char('\n') + oHtml.sPref + oHtml.sSuff;
    sKeyx += gSecoText ? QStringLiteral("\n1") : QStringLiteral("\n0");
    sKeyx += gSecoItal ? QStringLiteral("1") : QStringLiteral("0");
    return sKeyx;
}

// The display line a cell of column iC is drawn on (0: none, the time columns) and its
// text there: the second-line options move a single line to line 2 (bAlon: the row's
// second line is empty) and turn line 2 italic.
int winMain::fFileWidtLine(int iC, const QString& sForm, bool bAlon, QString& sDraw) const
{
    sDraw = sForm;
    if (iC < 3 || iC > 6)
        return 0;
    if (iC == 3 && gSecoText && bAlon) {
        QString sLin1 = sForm;
        sDraw.clear();
        melvoGrid::fGridSecoLine(sLin1, sDraw, true, gSecoItal);
        return 2;
    }
    if (iC == 4) {
        QString sLin1 = QStringLiteral("-");
        melvoGrid::fGridSecoLine(sLin1, sDraw, false, gSecoItal);
        return 2;
    }
    return iC - 2;
}

// The too-wide rule on a line as the display draws it: only a line whose bound passes the
// usable width is shaped.
bool winMain::fFileWidtWide(objWidtMeas& oMeas, int iC, const QString& sForm, bool bAlon, int* pHigh, int* pExac)
{
    if (sForm.isEmpty())
        return false;
    QString sDraw;
    const int iL = fFileWidtLine(iC, sForm, bAlon, sDraw);
    const int iHigh = pHigh && *pHigh != cWidtNone ? *pHigh : oMeas.fRowsHigh(sDraw, iL);
    if (pHigh)
        *pHigh = iHigh;
    if (iHigh >= 0 && melvoWidt::fWidtFits(iHigh, objWind.basW))
        return false;
    const int iExac = pExac && *pExac != cWidtNone ? *pExac : oMeas.fRowsExac(sDraw, iL);
    if (pExac)
        *pExac = iExac;
    return melvoMaxi::fMaxiWide(iExac, objWind.basW);
}

bool winMain::fFileWidtPart(objWidtMeas& oMeas, const std::vector<melvoForm::Subt>& lSubt, size_t iFrom, size_t iUpto,
                            std::vector<int>& lMeas, const std::function<bool(int)>& fPump)
{
    lMeas.assign((iUpto - iFrom) * 16, cWidtNone);
    std::vector<objWidtMeas::Exac> lExac;
    std::vector<int*> lDest;
    qsizetype iChar = 0;
    int iRows = 0;
    auto fShap = [&]() {
        oMeas.fExacMany(lExac);
        for (size_t i = 0; i < lExac.size(); ++i)
            *lDest[i] = lExac[i].iWidt;
        lExac.clear();
        lDest.clear();
        iChar = 0;
        // Shaping takes a while: the pump is told after each batch.
        return fPump(iRows);
    };
    for (size_t s = iFrom; s < iUpto; ++s) {
        const melvoForm::Subt& oSubt = lSubt[s];
        iRows = oSubt.iRows;
        for (int k = 0; k < oSubt.iMeas; ++k) {
            const QString& sForm = oSubt.sText[k];
            if (sForm.isEmpty())
                continue;
            int* pMeas = &lMeas[((s - iFrom) * 4 + size_t(k)) * 4];
            QString sDraw;
            const int iL = fFileWidtLine(k + 3, sForm, oSubt.sText[1].isEmpty(), sDraw);
            pMeas[0] = oMeas.fRowsHigh(sDraw, iL);
            pMeas[2] = oMeas.fGridHigh(sForm);
            if (pMeas[0] < 0 || !melvoWidt::fWidtFits(pMeas[0], objWind.basW)) {
                iChar += sDraw.size();
                lExac.push_back({sDraw, iL, 0});
                lDest.push_back(&pMeas[1]);
            }
            // A line of megabytes takes a while to measure: the pump is told of each.
            if (fPump(oSubt.iRows))
                return true;
            if (iChar >= cWidtPartChar && fShap())
                return true;
        }
    }
    return !lExac.empty() && fShap();
}

size_t winMain::fFileWidtStat(objWidtMeas& oMeas, const std::vector<melvoForm::Subt>& lSubt, size_t iBase, size_t iFrom,
                              size_t iUpto, std::vector<int>& lMeas)
{
    // The ninth width of the list and the column maxima only rise: a line they do not let
    // in now, they let in at no later line either.
    const melvoMaxi::List oList = fFileMaxiList(*this);
    std::vector<objWidtMeas::Exac> lExac;
    std::vector<int*> lDest;
    qsizetype iChar = 0;
    size_t s = iFrom;
    for (; s < iUpto && (s == iFrom || iChar < cWidtPartChar); ++s) {
        const melvoForm::Subt& oSubt = lSubt[s];
        for (int k = 0; k < oSubt.iMeas; ++k) {
            const QString& sForm = oSubt.sText[k];
            int* pMeas = &lMeas[((s - iBase) * 4 + size_t(k)) * 4];
            if (sForm.isEmpty() || pMeas[0] == cWidtNone)
                continue;
            if (pMeas[1] == cWidtNone && (pMeas[0] < 0 || melvoMaxi::fMaxiNeed(oList, pMeas[0]))) {
                QString sDraw;
                const int iL = fFileWidtLine(k + 3, sForm, oSubt.sText[1].isEmpty(), sDraw);
                iChar += sDraw.size();
                lExac.push_back({sDraw, iL, 0});
                lDest.push_back(&pMeas[1]);
            }
            if (pMeas[3] == cWidtNone && (pMeas[2] < 0 || melvoMaxi::fMaxiNeedColu(oList, pMeas[2], k + 3))) {
                iChar += sForm.size();
                lExac.push_back({sForm, -1, 0});
                lDest.push_back(&pMeas[3]);
            }
        }
    }
    oMeas.fExacMany(lExac);
    for (size_t i = 0; i < lExac.size(); ++i)
        *lDest[i] = lExac[i].iWidt;
    return s;
}

// Offers one cell to the statistics, measured as drawn; with bAsk a too-wide line asks
// the operator (fFileTextMaxi) and true means the operator stopped. A line is shaped only
// when its bound can reach the list or its column's maximum; what is recorded is the
// same as if every line were shaped.
bool winMain::fFileMaxiCell(objWidtMeas& oMeas, int iC, const QString& sForm, bool bAlon, int iRows, int iLine,
                            bool bAsk, int pHigh, int pExac, int pGrdH, int pGrid)
{
    if (sForm.isEmpty())
        return false;
    QString sDraw;
    const int iL = fFileWidtLine(iC, sForm, bAlon, sDraw);
    const int iHigh = pHigh != cWidtNone ? pHigh : oMeas.fRowsHigh(sDraw, iL);
    auto fExac = [&]() { return pExac != cWidtNone ? pExac : oMeas.fRowsExac(sDraw, iL); };
    auto fGrid = [&]() { return pGrid != cWidtNone ? pGrid : oMeas.fGridExac(sForm); };
    int iLeng = -1;
    if (bAsk && !(iHigh >= 0 && melvoWidt::fWidtFits(iHigh, objWind.basW))) {
        iLeng = fExac();
        if (melvoMaxi::fMaxiWide(iLeng, objWind.basW))
            return fFileTextMaxi(fGrid(), iLeng, oMeas.fRowsChar(sDraw, iL), iRows, iLine, iC);
    }
    const melvoMaxi::List oList = fFileMaxiList(*this);
    const bool bLeng = iHigh < 0 || melvoMaxi::fMaxiNeed(oList, iHigh);
    const int iGrdH = pGrdH != cWidtNone ? pGrdH : oMeas.fGridHigh(sForm);
    const bool bColu = iC >= 3 && iC <= 6 && (iGrdH < 0 || melvoMaxi::fMaxiNeedColu(oList, iGrdH, iC));
    if (!bLeng && !bColu)
        return false;
    if (!bLeng)
        iLeng = 0;
    else if (iLeng < 0)
        iLeng = fExac();
    const bool bList = melvoMaxi::fMaxiSlot(oList.pLeng, iLeng) >= 0;
    if (!bList && !bColu)
        return false;
    const int iGrid = fGrid();
    melvoMaxi::fMaxiNote(oList, iGrid, iLeng, bList ? oMeas.fRowsChar(sDraw, iL) : 0, iRows, iLine, iC);
    return false;
}

bool winMain::fGridEditMeas(int iRows, int iC)
{
    const QString sForm = fGridCellText(iRows, iC);
    if (iC < 3 || iC > 6 || sForm.isEmpty())
        return true;
    const std::unique_ptr<objWidtMeas> oMeas(fFileWidtMeas());
    const bool bAlon = fGridCellText(iRows, 4).isEmpty();
    bool bOkay = false;
    const int iLabl = fGridRowsLabl(griText, iRows).toInt(&bOkay);
    // A refused line was never the file's: its problem entry goes with it.
    const QString sErro = gFileErro;
    if (fFileMaxiCell(*oMeas, iC, sForm, bAlon, iRows, bOkay ? iLabl : iRows, true)) {
        gFileErro = sErro;
        return false;
    }
    // The frame fitted at load may be narrower than the line now: it widens to it, within
    // the screen, as a load of this line would have made it.
    QString sDraw;
    const int iL = fFileWidtLine(iC, sForm, bAlon, sDraw);
    if (fraRows && gWork && iL > 0) {
        const int iW = melvoRows::fWidtCalc(oMeas->fRowsExac(sDraw, iL), objRowsWidt.mini, objOutp.basW, nullptr);
        if (iW > fraRows->iW)
            fRowsDimH(iW);
    }
    return true;
}

// The statistics anew from the whole table, columns iFrom to iUpto, in the fonts of now,
// each row named by its row number. No question: every line was checked when the file
// was read.
void winMain::fFileMaxiTabl(int iFrom, int iUpto)
{
    fFileTextMaxi(-1, 0, 0, 0, 0, 0);
    if (!griText)
        return;
    const std::unique_ptr<objWidtMeas> oMeas(fFileWidtMeas());
    const int iLast = griText->rowCount() - 1;
    for (int r = 0; r <= iLast; ++r) {
        const bool bAlon = fGridCellText(r, 4).isEmpty();
        for (int c = iFrom; c <= iUpto; ++c)
            fFileMaxiCell(*oMeas, c, fGridCellText(r, c), bAlon, r, r, false);
    }
}
