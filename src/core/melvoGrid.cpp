// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoGrid.h"

#include <QStringLiteral>

namespace melvoGrid {
// Works out widths, positions, edit entries, input texts and search hits for the subtitle grid
// from plain arguments, with no stored state. The column widths start in fGridColsCalc, which
// fGridColsLan2 calls with less screen and one line more before it adds two columns of its own.
// The edit functions work on arrays the caller owns, with entries 1 to pModi in use: fEditRoom
// tells whether an entry is free, and fEditDrop frees one when the record is full.
int fGridColsCalc(int pScreWidt, int pLines, bool pSrtx, int pTimeWidt, const int pMaxi[4], int pCols[7])
{
    int iLine = pLines < 1 ? 1 : pLines;
    for (int i = 0; i < 7; ++i)
        pCols[i] = 0;
    pCols[0] = 20;
    int iTota = 145;
    int iCapx = (pScreWidt - 2 - iTota) / iLine;
    if (pSrtx) {
        int iW = pTimeWidt + 9;
        pCols[1] = iW;
        pCols[2] = iW;
        iTota += 2 * iW;
        iCapx = (pScreWidt - 2 - iTota) / iLine;
    }
    for (int n = 3; n <= 6; ++n) {
        int iW = pMaxi[n - 3];
        if (iW > 0)
            iW += 9;
        // The cap comes before the floor at 0, because on a narrow screen iCapx is negative. With
        // a screen of 1920, two lines and pTimeWidt 91 in a SubRip file, iCapx is (1920 - 2 - 345)
        // / 2 = 786.
        if (iW > iCapx)
            iW = iCapx;
        if (iW < 0)
            iW = 0;
        iTota += iW;
        pCols[n] = iW;
    }
    return iTota;
}

int fGridColsLan2(int pScreWidt, int pLines, bool pSrtx, int pTimeWidt, const int pMaxi[4], bool pTime2, int pMaxi2,
                  int pCols[9])
{
    const int iTime = pTimeWidt + 9;
    // The second's time takes its room first: the lines share what is left.
    int iTota = fGridColsCalc(pScreWidt - (pTime2 ? iTime : 0), qMax(1, pLines) + 1, pSrtx, pTimeWidt, pMaxi, pCols);
    const int iLine = qMax(1, pLines) + 1;
    int iFixd = 145 + (pSrtx ? 2 * iTime : 0) + (pTime2 ? iTime : 0);
    // The same share that fGridColsCalc gave the first language's columns. qMax is needed because
    // qBound wants an upper limit that is not under its lower one.
    const int iCapx = qMax(0, (pScreWidt - 2 - iFixd) / iLine);
    pCols[7] = pTime2 ? iTime : 0;
    pCols[8] = qBound(0, pMaxi2 > 0 ? pMaxi2 + 9 : 0, iCapx);
    return iTota + pCols[7] + pCols[8];
}

double fGridColuPart(int pColuWidt, int pTablWidt)
{
    if (pTablWidt <= 0)
        return 0.0;
    return double(pColuWidt) / double(pTablWidt);
}

int fGridColuWidt(double pPart, int pTablWidt)
{
    // Truncation toward zero loses a pixel now and then; a tiny bias keeps exact
    // shares (300 of 1000 on 1100) from landing one pixel short.
    return int(pPart * pTablWidt + 1e-9);
}

int fGridHeigMaxi(int pRows)
{
    // 16 rows give 16 * 18 + 34 = 322, so the height grows evenly up to there and then stays.
    return pRows <= 15 ? pRows * 18 + 34 : 322;
}

int fGridDragX(int pOldX, int pDelta, int pWidt, int pRigh, bool pBoun, int pMenuX, int pMenuW)
{
    int iX = pOldX + pDelta;
    if (iX <= 0)
        iX = 1;
    if (iX > pRigh - pWidt)
        iX = pRigh - pWidt;
    // The menu bar's limits come last and replace the clamped position: with the bar at an edge,
    // the frame moves one pixel back from pOldX, whatever pDelta says.
    if (pBoun && pMenuX <= 0)
        iX = pOldX + 1;
    if (pBoun && pMenuX > pRigh - pMenuW)
        iX = pOldX - 1;
    return iX;
}

int fGridDragY(int pOldY, int pDelta, int pHeig, int pBott, bool pBoun)
{
    int iY = pOldY + pDelta;
    if (iY <= 0)
        iY = 1;
    if (pBoun && iY <= 40)
        iY = 41;
    // The bottom limits follow the top ones and so win when the frame is too tall for both. Bound,
    // with pBott 1000 and pHeig 300, y stays within 41 to 660.
    if (iY > pBott - pHeig)
        iY = pBott - pHeig;
    if (pBoun && iY > pBott - pHeig - 40)
        iY = pBott - pHeig - 40;
    return iY;
}

void fGridSecoLine(QString& pLine1, QString& pLine2, bool pSecoText, bool pSecoItal)
{
    if (pSecoText && pLine2.isEmpty()) {
        pLine2 = pLine1;
        pLine1.clear();
    }
    if (pSecoItal) {
        // One "<i>" anywhere in the line is enough to turn all of it upright.
        if (pLine2.contains(QStringLiteral("<i>"))) {
            pLine2.remove(QStringLiteral("<i>"));
            pLine2.remove(QStringLiteral("</i>"));
        } else {
            pLine2 = QStringLiteral("<i>") + pLine2 + QStringLiteral("</i>");
        }
    }
}

bool fEditRowsHeld(const int pRows[nEditSize], int pModi, int pRow)
{
    for (int k = 1; k <= pModi && k < nEditSize; ++k)
        if (pRows[k] == pRow)
            return true;
    return false;
}

bool fEditFull(int pModi)
{
    return pModi + 1 >= nEditSize;
}

EditRoom fEditRoom(int pModi, int pSaved)
{
    if (!fEditFull(pModi))
        return RoomFree;
    return pSaved > 0 ? RoomDrop : RoomFull;
}

void fEditDrop(int pRows[nEditSize], int pColu[nEditSize], int pLine[nEditSize], QString pOldx[nEditSize],
               QString pNewx[nEditSize], int& pModi, int& pSaved)
{
    const int iTopx = qBound(0, pModi, nEditSize - 1);
    if (iTopx <= 0)
        return;
    for (int k = 1; k < iTopx; ++k) {
        pRows[k] = pRows[k + 1];
        pColu[k] = pColu[k + 1];
        pLine[k] = pLine[k + 1];
        pOldx[k] = std::move(pOldx[k + 1]);
        pNewx[k] = std::move(pNewx[k + 1]);
    }
    pRows[iTopx] = 0;
    pColu[iTopx] = 0;
    pLine[iTopx] = 0;
    pOldx[iTopx].clear();
    pNewx[iTopx].clear();
    pModi = iTopx - 1;
    // The dropped entry is the oldest: 98 edits with 10 saved become 97 with 9, and 0 saved stays
    // 0.
    pSaved = qBound(0, pSaved - 1, pModi);
}

bool fEditFlogHeld(const QList<objEditFlog>& pFlog, int pRow)
{
    for (const objEditFlog& oEdit : pFlog)
        if (oEdit.rows == pRow)
            return true;
    return false;
}

QString fEditTextLine(const QString& pText)
{
    QString sText = pText;
    // The pair goes first, so that a Windows line break becomes one blank and not two.
    sText.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    sText.replace(QLatin1Char('\r'), QLatin1Char(' '));
    sText.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return sText;
}

EditPart fEditPart(const QString& pText, qsizetype pMaxi)
{
    EditPart oPart;
    qsizetype iCut = qBound<qsizetype>(0, pMaxi, pText.size());
    if (iCut > 0 && iCut < pText.size() && pText.at(iCut - 1).isHighSurrogate() && pText.at(iCut).isLowSurrogate())
        --iCut;
    oPart.sHead = pText.left(iCut);
    oPart.sTail = pText.mid(iCut);
    return oPart;
}

int fGotoNumb(const QString& pText)
{
    QString sText = pText.trimmed();
    if (sText.isEmpty())
        return 0;
    int iStar = (sText.at(0) == QLatin1Char('-') || sText.at(0) == QLatin1Char('+')) ? 1 : 0;
    if (iStar == sText.size())
        return 0;
    for (int i = iStar; i < sText.size(); ++i) {
        QChar c = sText.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    bool bOkay = false;
    // Only an overflow can still fail here: 3000000000 does not fit an int and gives 0, while -5
    // stays -5.
    int iNumb = sText.toInt(&bOkay, 10);
    return bOkay ? iNumb : 0;
}

bool fFindLoop(const QString& pText, int pFrom, int pRows, const std::function<bool(int)>& pShown,
               const std::function<QString(int, int)>& pCell, int& pFoundRow, int& pFoundColu)
{
    const QString sNeed = pText.toLower();
    // The search does not wrap to the top, and without a hit pFoundRow and pFoundColu keep their
    // values.
    for (int r = pFrom < 0 ? 0 : pFrom; r < pRows; ++r) {
        for (int c = 1; c <= 6; ++c) {
            if (!pShown(c))
                continue;
            if (pCell(r, c).toLower().contains(sNeed)) {
                pFoundRow = r;
                pFoundColu = c;
                return true;
            }
        }
    }
    return false;
}
} // namespace melvoGrid
