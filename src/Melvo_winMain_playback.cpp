#include "Melvo_winMain.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"

#include "melvoTime.h"

#include <QLabel>
#include <QPixmap>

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
static void fAutoGridCent(diaGridC* pGrid, int iRows)
{
    if (!pGrid || iRows < 0 || iRows >= pGrid->rowCount())
        return;
    pGrid->setCurrentCell(iRows, 1);
    pGrid->scrollTo(pGrid->model()->index(iRows, 1), QAbstractItemView::PositionAtCenter);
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
    gJump = 0;
    // A clock left running by the previous file must not tick into this one.
    if (tmrAuto)
        tmrAuto->stop();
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
}

void winMain::fAutoClok()
{
    const qint64 iNow = fAutoNano();
    const qint64 iElap = iNow - gAutoLast;
    gAutoLast = iNow;
    timAuto = melvoTime::fTimeAdva(timAuto, gJump, iElap, gPuls, gAcce, gAutoRest);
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
}

void winMain::fAutoAcceShow()
{
    if (labPuls)
        labPuls->setText(melvoTime::fTimeFact(gPuls, gAcce));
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

void winMain::fAutoAcce()
{
    if (gAcce < 800)
        gAcce += 1;
    fAutoAcceShow();
}

void winMain::fAutoDece()
{
    if (gAcce >= -49)
        gAcce -= 1;
    fAutoAcceShow();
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
