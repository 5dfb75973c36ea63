#include "Melvo_winMain.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"

#include "melvoSync.h"
#include "melvoTime.h"

#include <QLabel>
#include <QPixmap>
#include <QTableWidgetItem>

#include <cmath>

// ---- manual stepping ----

void winMain::fManuInit()
{
    gManu = true;
    gShow = true;
    gShowButt = true;
    gRows = griText ? qMax(0, griText->currentRow()) : 0;
    fMenuAdapt(1);
    fGridFocus();
    if (griText && griText->rowCount() > 0)
        griText->setCurrentCell(0, 1);
}

// Makes a row the current one (which displays it) and keeps it in the middle of the grid.
// The display is drawn and handed to the X server first (fGridRows paints it at once);
// the grid holds its own repaint until then and repaints after, with the next events.
static void fAutoGridCent(diaGridC* pGrid, int iRows)
{
    if (!pGrid || iRows < 0 || iRows >= pGrid->rowCount())
        return;
    const bool bUpda = pGrid->updatesEnabled();
    pGrid->setUpdatesEnabled(false);
    pGrid->setCurrentCell(iRows, 1);
    pGrid->scrollTo(pGrid->model()->index(iRows, 1), QAbstractItemView::PositionAtCenter);
    pGrid->setUpdatesEnabled(bUpda);
}

void winMain::fButtNext()
{
    if (!gGridShow || !griText)
        return;
    if (gShow) {
        const int iCurr = griText->currentRow();
        if (iCurr < gRowsMaxi) {
            if (gShowButt) {
                gRows = iCurr + 1;
                fAutoGridCent(griText, gRows);
            } else {
                fGridRows(gRows);
            }
            fGridFocus();
            if (gAuto)
                fAutoTimeInit();
        }
    } else {
        fRowsClear();
    }
    gShow = !gShow;
    gShowButt = true;
}

void winMain::fButtPrev()
{
    if (!gGridShow || !griText)
        return;
    if (!gShow) {
        fRowsClear();
    } else if (griText->currentRow() > 0) {
        if (gShowButt) {
            fGridRows(gRows);
        } else {
            gRows = griText->currentRow() - 1;
            fAutoGridCent(griText, gRows);
        }
        fGridFocus();
        if (gAuto)
            fAutoTimeInit();
    }
    gShow = !gShow;
    gShowButt = false;
}

// ---- timed playback ----

qint64 winMain::fAutoNano()
{
    if (gAutoTest >= 0)
        return gAutoTest;
    if (!tmrAutoElap.isValid())
        tmrAutoElap.start();
    return tmrAutoElap.nsecsElapsed();
}

void winMain::fAutoElapStar()
{
    gAutoLast = fAutoNano();
    gAutoRest = 0;
}

void winMain::fAutoInit()
{
    gAuto = true;
    gShow = true;
    gShowButt = true;
    gPlay = false;
    gInit = false;
    gRows = 0;
    gAcce = 0;
    gAcceFrac = 0.0;
    gJump = 0;
    gSyncLast = {};
    // A clock left running by the previous file must not tick into this one.
    if (tmrAuto)
        tmrAuto->stop();
    fAutoNextAim();
    fMenuAdapt(2);
    if (diaGrid)
        diaGrid->fRePosi();
    fGridFocus();
    if (griText && griText->rowCount() > 0)
        griText->setCurrentCell(0, 1);
}

void winMain::fAutoPaus()
{
    fGridEditEnab();
    if (butProjPlay)
        butProjPlay->setIcon(QPixmap(QStringLiteral(":/Imag/Melvo_play.png")));
    if (tmrAuto)
        tmrAuto->stop();
    if (tmrAutoNext)
        tmrAutoNext->stop();
    gAutoNext = -1;
    // Wall time between two taps counts playing time only.
    gSyncLast = {};
}

void winMain::fAutoStarInit()
{
    if (!griText)
        return;
    gRows = qMax(0, griText->currentRow());
    if (gRows == 0 && griText->rowCount() > 1) {
        gRows = 1;
        griText->setCurrentCell(1, 1);
    }
    fAutoTimeInit();
}

void winMain::fAutoTimeInit()
{
    timAuto = 0;
    QTableWidgetItem* oItem = griText ? griText->item(gRows, 1) : nullptr;
    if (oItem && !oItem->text().isEmpty())
        timAuto = fAutoTimeConv(oItem->text());
    // The clock now stands at the time in: real time counts from here.
    fAutoElapStar();
    if (labTime)
        labTime->setText(melvoTime::fTimeShow(timAuto));
    fAutoNextAim();
}

qint64 winMain::fAutoTimeConv(QString sT)
{
    return melvoTime::fTimeConv(sT);
}

void winMain::fAutoStar()
{
    gPlay = !gPlay;
    if (!gPlay) {
        fAutoPaus();
        return;
    }
    if (gHelpDial && diaHelp)
        diaHelp->close();
    gHelpDial = false;
    if (gInfoDial && diaInfo)
        diaInfo->close();
    gInfoDial = false;
    fGridEditDisa();
    if (butProjPlay)
        butProjPlay->setIcon(QPixmap(QStringLiteral(":/Imag/Melvo_paus.png")));
    fRowsShow(1);
    if (!tmrAuto) {
        tmrAuto = new QTimer(this);
    }
    // Ticks of a coarse timer can come up to 5 % late; the clock would absorb that, but
    // the subtitles would change later than their time.
    tmrAuto->setTimerType(Qt::PreciseTimer);
    connect(tmrAuto, &QTimer::timeout, this, &winMain::fAutoClok, Qt::UniqueConnection);
    if (gInit) {
        // The pause is not playing time: count afresh from the resume.
        gAutoLast = fAutoNano();
        tmrAuto->start(gPuls);
    } else {
        fAutoStarInit();
        tmrAuto->start(gPuls);
        gInit = true;
    }
    fAutoNextAim();
}

void winMain::fAutoClok()
{
    const qint64 iNow = fAutoNano();
    const qint64 iElap = iNow - gAutoLast;
    gAutoLast = iNow;
    timAuto = melvoTime::fTimeAdva(timAuto, gJump, iElap, gPuls, gAcce, gAutoRest, gAcceFrac);
    if (labTime)
        labTime->setText(melvoTime::fTimeShow(timAuto));
    fAutoAcceShow();
    if (gJump > 0) {
        if (labJump)
            labJump->setText(melvoTime::fTimeJump(gJump, gJumpBase));
        iJumpShow = 25;
    } else if (gJump < 0) {
        if (labJump)
            labJump->setText(melvoTime::fTimeJump(gJump, gJumpBase));
        fAutoJumpBack();
        iJumpShow = 25;
    } else if (iJumpShow > 0) {
        --iJumpShow;
    } else if (labJump) {
        labJump->clear();
    }
    gJump = 0;
    fAutoGridShow();
    fAutoNextAim();
}

void winMain::fAutoAcceShow()
{
    if (labPuls)
        labPuls->setText(melvoTime::fTimeFact(gPuls, gAcce, gAcceFrac));
}

void winMain::fAutoJumpBack()
{
    if (!griText)
        return;
    const int iPrev = gRows - 1;
    if (iPrev <= 0 || !griText->item(iPrev, 1) || !griText->item(iPrev, 2))
        return;
    const qint64 iStar = fAutoTimeConv(griText->item(iPrev, 1)->text());
    const qint64 iStop = fAutoTimeConv(griText->item(iPrev, 2)->text());
    if (timAuto >= iStar && timAuto < iStop) {
        gRows = iPrev;
        // Blanked but still the current row: setting the same cell again would not draw it.
        if (griText->currentRow() == iPrev)
            fGridRows(iPrev);
    }
}

void winMain::fAutoGridShow()
{
    if (!griText)
        return;
    if (gRows > gRowsMaxi) {
        gRows = gRowsMaxi;
        if (gRowsMaxi >= 0 && gRowsMaxi < griText->rowCount())
            griText->setCurrentCell(gRowsMaxi, 1);
        fRowsClear();
        gPlay = false;
        fAutoPaus();
        return;
    }
    QTableWidgetItem* oStop = griText->item(gRows, 2);
    timStop = fAutoTimeConv(oStop ? oStop->text() : QString());
    if (timAuto > timStop) {
        fRowsClear();
        gRows += 1;
        return;
    }
    QTableWidgetItem* oStar = griText->item(gRows, 1);
    timStar = fAutoTimeConv(oStar ? oStar->text() : QString());
    if (timAuto >= timStar)
        fAutoGridCent(griText, gRows);
}

// After a live sync the speed has a fraction of a step: the keys step by 1 % from it,
// within the same range.
void winMain::fAutoAcce()
{
    if (gAcce < 800)
        gAcce += 1;
    if (gAcce + gAcceFrac > 800) {
        gAcce = 800;
        gAcceFrac = 0.0;
    }
    fAutoAcceShow();
    fAutoNextAim();
}

void winMain::fAutoDece()
{
    if (gAcce >= -49)
        gAcce -= 1;
    if (gAcce + gAcceFrac < -50) {
        gAcce = -50;
        gAcceFrac = 0.0;
    }
    fAutoAcceShow();
    fAutoNextAim();
}

void winMain::fAutoJump()
{
    if (gPlay)
        gJump = gJumpBase;
}

void winMain::fAutoBack()
{
    if (gPlay)
        gJump = -gJumpBase;
}

void winMain::fJumpBase(int iJ)
{
    gJumpBase = iJ * 100;
}

// ---- the display changes at their time ----

double winMain::fAutoFact() const
{
    const int iPuls = gPuls > 0 ? gPuls : 100;
    return (iPuls + gAcce + gAcceFrac) / iPuls;
}

void winMain::fAutoFactSet(double pFact)
{
    const int iPuls = gPuls > 0 ? gPuls : 100;
    const double dAcce = qBound(melvoSync::dSyncMini, pFact, melvoSync::dSyncMaxi) * iPuls - iPuls;
    gAcce = qBound(-50, qRound(dAcce), 800);
    gAcceFrac = dAcce - gAcce;
    fAutoAcceShow();
}

// The clock (ns) as it stands at the monotonic time pNow: the last reading plus the
// real time since, at the current speed.
qint64 winMain::fAutoClokNano(qint64 pNow)
{
    qint64 iNano = timAuto * 1000000LL + gAutoRest;
    if (gPlay && pNow > gAutoLast)
        iNano += std::llround(static_cast<double>(pNow - gAutoLast) * fAutoFact());
    return iNano;
}

// Brings the clock up to now, as a tick would without its jump and read-outs.
void winMain::fAutoClokFold()
{
    const qint64 iNow = fAutoNano();
    timAuto = melvoTime::fTimeAdva(timAuto, 0, iNow - gAutoLast, gPuls, gAcce, gAutoRest, gAcceFrac);
    gAutoLast = iNow;
}

// Whether the step of fAutoGridShow changes the display at the clock time pClok; pNext
// takes the clock time of that change.
bool winMain::fAutoNextDue(qint64 pClok, qint64* pNext)
{
    qint64 iNext = pClok;
    if (griText && gRows <= gRowsMaxi) {
        QTableWidgetItem* oStar = griText->item(gRows, 1);
        QTableWidgetItem* oStop = griText->item(gRows, 2);
        const qint64 iStar = fAutoTimeConv(oStar ? oStar->text() : QString());
        const qint64 iStop = fAutoTimeConv(oStop ? oStop->text() : QString());
        iNext = melvoSync::fSyncNext(pClok, iStar, iStop, griText->currentRow() == gRows);
    }
    if (pNext)
        *pNext = iNext;
    return iNext <= pClok;
}

void winMain::fAutoNextAim()
{
    if (!tmrAutoNext) {
        tmrAutoNext = new QTimer(this);
        tmrAutoNext->setSingleShot(true);
        tmrAutoNext->setTimerType(Qt::PreciseTimer);
        connect(tmrAutoNext, &QTimer::timeout, this, &winMain::fAutoNext);
    }
    if (!gPlay || !gAutoExac || !griText) {
        tmrAutoNext->stop();
        gAutoNext = -1;
        return;
    }
    const qint64 iNow = fAutoNano();
    const qint64 iClok = fAutoClokNano(iNow);
    qint64 iNext = iClok;
    fAutoNextDue(iClok, &iNext);
    const qint64 iWait = melvoSync::fSyncWait(iClok, iNext, fAutoFact());
    gAutoNext = iNow + iWait;
    // The timer counts whole milliseconds: round up, so it never fires before the change.
    const qint64 iMsec = qMin<qint64>((iWait + 999999) / 1000000, 24LL * 3600 * 1000);
    tmrAutoNext->start(static_cast<int>(iMsec));
}

// The moment of a time in or time out: the step the next tick would take, taken now.
// A time out with the next time in already reached shows that subtitle at once.
void winMain::fAutoNext()
{
    if (!gPlay || !gAutoExac)
        return;
    fAutoClokFold();
    for (int i = 0; i < 8 && gPlay && fAutoNextDue(fAutoClokNano(fAutoNano())); ++i)
        fAutoGridShow();
    fAutoNextAim();
}

// ---- live sync: "this subtitle starts now" ----

// The row a tap marks: the subtitle on the display, or during a blank the next to come.
int winMain::fAutoSyncRows()
{
    if (!griText)
        return -1;
    int iRows = qMax(gRows, 1);
    if (iRows >= gRowsMaxi)
        return -1;
    QTableWidgetItem* oStar = griText->item(iRows, 1);
    const qint64 iStar = fAutoTimeConv(oStar ? oStar->text() : QString());
    const qint64 iClok = fAutoClokNano(fAutoNano()) / 1000000;
    const bool bLine =
        !objRow1.text.isEmpty() || !objRow2.text.isEmpty() || !objRow3.text.isEmpty() || !objRow4.text.isEmpty();
    const bool bShow = griText->currentRow() == iRows && bLine;
    if (!bShow && iClok >= iStar)
        iRows += 1;
    return iRows < gRowsMaxi ? iRows : -1;
}

// A tap re-bases the clock on the marked row's time in, as a click on the row does.
// While the clock runs, a tap on another row at least 10 s of clock after the last one
// also sets the speed that makes both taps true.
void winMain::fAutoSync()
{
    if (!gAuto || !gGridShow || !griText)
        return;
    const int iRows = fAutoSyncRows();
    if (iRows < 1)
        return;
    if (griText->currentRow() != iRows)
        fAutoGridCent(griText, iRows);
    gRows = iRows;
    fAutoTimeInit();
    if (!gPlay) {
        gSyncLast = {};
        return;
    }
    const melvoSync::oSyncTaps oTaps{gAutoLast, timAuto, iRows};
    double dFact = 1.0;
    if (melvoSync::fSyncFact(gSyncLast, oTaps, dFact)) {
        fAutoFactSet(dFact);
        fAutoNextAim();
    }
    gSyncLast = oTaps;
}
