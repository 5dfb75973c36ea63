// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_winMain.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"

#include "melvoSync.h"
#include "melvoTime.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QTableWidgetItem>

#include <cmath>
#include <ctime>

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
    fNextShow();
}

// Makes a row the current one (which displays it) and keeps it in the middle of the grid.
// The display is drawn and handed to the X server first (fGridRows paints it at once);
// the grid holds its own repaint until then and repaints after, with the next events.
void fAutoGridCent(diaGridC* pGrid, int iRows)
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
    gSyncUndo = {};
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
    fJourMark();
    fNextShow();
}

void winMain::fButtPrev()
{
    gSyncUndo = {};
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
    fJourMark();
    fNextShow();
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

void winMain::fAutoKeysTake(const QKeyEvent* pEven)
{
    gKeysNano = -1;
    // Only the X server's stamps are of the monotonic clock; tests set the clock themselves.
    if (!pEven || gAutoTest >= 0 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    timespec oMono{};
    clock_gettime(CLOCK_MONOTONIC, &oMono);
    const qint64 iMono = qint64(oMono.tv_sec) * 1000000000LL + oMono.tv_nsec;
    const qint64 iNow = fAutoNano();
    const qint64 iKeys = melvoSync::fSyncKeys(iMono, static_cast<quint32>(pEven->timestamp()));
    if (iKeys >= 0)
        gKeysNano = qMax<qint64>(0, iNow - (iMono - iKeys));
}

// The instant a command takes effect: the key's press, or now. A running clock has been
// brought up to its last reading already: no instant before that (the clock would count
// the time between twice).
qint64 winMain::fAutoKeys()
{
    const qint64 iNow = fAutoNano();
    if (gKeysNano < 0 || gKeysNano > iNow)
        return iNow;
    return gPlay ? qMax(gKeysNano, gAutoLast) : gKeysNano;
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
    gJumpLast = -1;
    gSyncHist.fSyncClea();
    gSyncUndo = {};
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
    fNextShow();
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
    gSyncHist.fSyncClea();
    // The read-out shows where the clock stopped, not where the last tick left it; at the
    // end of the table, where the last subtitle went.
    if (labTime) {
        qint64 iShow = timAuto;
        if (griText && gRows >= gRowsMaxi && gRowsMaxi >= 2 && griText->item(gRowsMaxi - 1, 2))
            iShow = fAutoTimeConv(griText->item(gRowsMaxi - 1, 2)->text());
        labTime->setText(melvoTime::fTimeShow(iShow));
    }
    fJourMark();
    messSkin::bHush = false;
    fNextShow();
}

void winMain::fAutoStarInit()
{
    gSyncUndo = {};
    if (!griText)
        return;
    gRows = qMax(0, griText->currentRow());
    if (gRows == 0 && griText->rowCount() > 1) {
        gRows = 1;
        griText->setCurrentCell(1, 1);
    }
    fAutoTimeInit();
}

// pNow: the monotonic time at which the clock stands at the time in (the key that set it);
// -1 for now.
void winMain::fAutoTimeInit(qint64 pNow)
{
    timAuto = 0;
    QTableWidgetItem* oItem = griText ? griText->item(gRows, 1) : nullptr;
    if (oItem && !oItem->text().isEmpty())
        timAuto = fAutoTimeConv(oItem->text());
    // The clock now stands at the time in: real time counts from here.
    fAutoElapStar();
    if (pNow >= 0)
        gAutoLast = pNow;
    if (labTime)
        labTime->setText(melvoTime::fTimeShow(timAuto));
    fAutoNextAim();
    fJourMark();
}

qint64 winMain::fAutoTimeConv(QString sT)
{
    return melvoTime::fTimeConv(sT);
}

void winMain::fAutoStar()
{
    if (fLtcxKeys())
        return;
    // The key press is the instant the clock starts at or stops at, whatever drawing the
    // start then takes.
    const qint64 iKeys = fAutoKeys();
    gSyncUndo = {};
    if (gPlay)
        fAutoClokFold(iKeys);
    gPlay = !gPlay;
    if (!gPlay) {
        fAutoPaus();
        return;
    }
    fAutoRuns();
    if (gInit) {
        // The pause is not playing time: count afresh from the resume.
        gAutoLast = iKeys;
        tmrAuto->start(gPuls);
    } else {
        fAutoStarInit();
        gAutoLast = iKeys;
        tmrAuto->start(gPuls);
        gInit = true;
    }
    fAutoNextAim();
    fJourMark();
    fNextShow();
}

// What every start of the clock does, by the key or by the timecode: the windows that
// a running clock forbids close, the grid is locked, the display shows.
void winMain::fAutoRuns()
{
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
    if (gLtcxLock && !tmrAuto->isActive())
        tmrAuto->start(gPuls);
    messSkin::bHush = true;
}

void winMain::fAutoClok()
{
    const qint64 iNow = fAutoNano();
    if (fLtcxDriv(iNow)) {
        fAutoClokFold(iNow);
    } else {
        const qint64 iElap = iNow - gAutoLast;
        gAutoLast = iNow;
        // A jump has moved the clock at its key already (fAutoJumpMove); gJump only tells
        // this tick to show it.
        timAuto = melvoTime::fTimeAdva(timAuto, 0, iElap, gPuls, gAcce, gAutoRest, gAcceFrac);
    }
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
        iJumpShow = 25;
    } else if (iJumpShow > 0) {
        --iJumpShow;
    } else if (labJump) {
        labJump->clear();
    }
    // The clock leapt: the journal's instant and clock no longer tell it.
    if (gJump != 0)
        fJourMark();
    gJump = 0;
    fAutoGridShow();
    fLan2Tick();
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
    if (fLtcxKeys())
        return;
    // The new speed counts from the key: the clock is brought up to it at the old one.
    gSyncUndo = {};
    if (gPlay)
        fAutoClokFold(fAutoKeys());
    if (gAcce < 800)
        gAcce += 1;
    if (gAcce + gAcceFrac > 800) {
        gAcce = 800;
        gAcceFrac = 0.0;
    }
    fAutoAcceShow();
    fAutoNextAim();
    fJourMark();
}

void winMain::fAutoDece()
{
    if (fLtcxKeys())
        return;
    gSyncUndo = {};
    if (gPlay)
        fAutoClokFold(fAutoKeys());
    if (gAcce >= -49)
        gAcce -= 1;
    if (gAcce + gAcceFrac < -50) {
        gAcce = -50;
        gAcceFrac = 0.0;
    }
    fAutoAcceShow();
    fAutoNextAim();
    fJourMark();
}

void winMain::fAutoJump()
{
    if (fLtcxKeys())
        return;
    if (gPlay)
        fAutoJumpMove(gJumpBase);
}

void winMain::fAutoBack()
{
    if (fLtcxKeys())
        return;
    if (gPlay)
        fAutoJumpMove(-gJumpBase);
}

// A jump moves the clock at the instant of its key, and the display follows at once.
// Presses within one tick of the last jump count once, as they did when the tick took them.
void winMain::fAutoJumpMove(int pJump)
{
    const qint64 iNow = fAutoKeys();
    if (gJump != 0 && gJumpLast >= 0 && iNow - gJumpLast < qint64(qMax(gPuls, 1)) * 1000000)
        return;
    gSyncUndo = {};
    fAutoClokFold(iNow);
    gJump = pJump;
    gJumpLast = iNow;
    timAuto = qBound<qint64>(0, timAuto + pJump, melvoTime::cTimeMaxi);
    if (labJump)
        labJump->setText(melvoTime::fTimeJump(pJump, gJumpBase));
    iJumpShow = 25;
    if (pJump < 0)
        fAutoJumpBack();
    fAutoNext();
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
    // Following the timecode, the clock is the timecode less the offset.
    if (fLtcxDriv(pNow))
        return qBound<qint64>(0, gLtcxLock->fLtcxNano(pNow) - qint64(gTimeOffs) * 1000000,
                              melvoTime::cTimeMaxi * 1000000);
    qint64 iNano = timAuto * 1000000LL + gAutoRest;
    if (gPlay && pNow > gAutoLast)
        iNano += std::llround(static_cast<double>(pNow - gAutoLast) * fAutoFact());
    return iNano;
}

// Brings the clock up to the monotonic time pNow (-1: now), as a tick would without its
// read-outs.
void winMain::fAutoClokFold(qint64 pNow)
{
    const qint64 iNow = pNow >= 0 ? pNow : fAutoNano();
    if (fLtcxDriv(iNow)) {
        const qint64 iNano = fAutoClokNano(iNow);
        timAuto = iNano / 1000000;
        gAutoRest = iNano % 1000000;
        gAutoLast = iNow;
        return;
    }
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
    const double dFact = fLtcxDriv(iNow) ? gLtcxLock->fLtcxRate() : fAutoFact();
    const qint64 iWait = melvoSync::fSyncWait(iClok, iNext, dFact);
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

bool winMain::fAutoLine() const
{
    return !objRow1.text.isEmpty() || !objRow2.text.isEmpty() || !objRow3.text.isEmpty() || !objRow4.text.isEmpty();
}

// The row a tap marks: the subtitle whose start the operator just saw. Of the playback row
// (on the display, or during a blank the next to come), the one before it and the one
// after, the one whose time in is nearest the clock. With the output held, the operator
// has said which: the current row, wherever the clock is.
int winMain::fAutoSyncRows()
{
    if (!griText)
        return -1;
    if (bHoldOutp) {
        const int iCurr = griText->currentRow();
        return iCurr >= 1 && iCurr < gRowsMaxi ? iCurr : -1;
    }
    if (gRows >= gRowsMaxi)
        return -1;
    const int iBase = qMax(gRows, 1);
    melvoSync::oSyncCand lCand[3];
    int iNumb = 0;
    for (int iRows : {iBase, iBase - 1, iBase + 1}) {
        if (iRows < 1 || iRows >= gRowsMaxi)
            continue;
        QTableWidgetItem* oStar = griText->item(iRows, 1);
        lCand[iNumb++] = {iRows, fAutoTimeConv(oStar ? oStar->text() : QString())};
    }
    const qint64 iClok = fAutoClokNano(fAutoNano()) / 1000000;
    const int iBest = melvoSync::fSyncNear(iClok, lCand, iNumb);
    return iBest >= 0 ? lCand[iBest].iRows : -1;
}

// A tap re-bases the clock on the marked row's time in, as a click on the row does.
// While the clock runs, a tap at least 10 s of wall time after an earlier one also sets
// the speed that makes both true, when that speed is one a film can run at.
void winMain::fAutoSync()
{
    if (!gAuto || !gGridShow || !griText || fLtcxKeys())
        return;
    const qint64 iKeys = fAutoKeys();
    const int iRows = fAutoSyncRows();
    if (iRows < 1)
        return;
    if (gPlay)
        fAutoClokFold(iKeys);
    gSyncUndo = {true,        timAuto,  gAutoRest, gAutoLast, gAcce, gAcceFrac, gRows, griText->currentRow(),
                 fAutoLine(), gSyncHist};
    const qint64 iBefo = fAutoClokNano(iKeys);
    if (griText->currentRow() != iRows)
        fAutoGridCent(griText, iRows);
    else if (!fAutoLine())
        fGridRows(iRows);
    gRows = iRows;
    fAutoTimeInit(iKeys);
    // The row is drawn behind the held picture: the output shows it in the same frame.
    if (bHoldOutp)
        fHoldTogg();
    const qint64 iCorr = timAuto * 1000000 - iBefo;
    QString sWhy;
    if (!gPlay) {
        gSyncHist.fSyncClea();
    } else {
        double dFact = 1.0;
        switch (gSyncHist.fSyncTake({iKeys, timAuto, iRows}, dFact)) {
        case melvoSync::SyncSets: fAutoFactSet(dFact); break;
        case melvoSync::SyncSoon: sWhy = fL(QStringLiteral("SyncSoonNote")); break;
        case melvoSync::SyncRang: sWhy = fL(QStringLiteral("SyncRangNote")); break;
        case melvoSync::SyncBase: break;
        }
        fAutoNextAim();
    }
    QString sNote = fL(QStringLiteral("SyncDoneNote"))
                        .arg(fGridRowsLabl(griText, iRows))
                        .arg((iCorr > 0 ? QStringLiteral("+") : QString()) + QString::number(iCorr / 1e9, 'f', 2))
                        .arg(QString::number(fAutoFact(), 'f', 3));
    if (!sWhy.isEmpty())
        sNote += QStringLiteral(" \u00b7 ") + sWhy;
    fAutoNote(sNote, 5000);
}

// Ctrl+Z right after a tap: the clock and the speed go back to what they would be had
// the tap not come, and the display with them.
bool winMain::fAutoSyncUndo()
{
    if (!gSyncUndo.bVali || !griText)
        return false;
    const oSyncUndo oUndo = std::exchange(gSyncUndo, oSyncUndo());
    timAuto = oUndo.iTime;
    gAutoRest = oUndo.iRest;
    gAutoLast = oUndo.iLast;
    gAcce = oUndo.iAcce;
    gAcceFrac = oUndo.dFrac;
    gSyncHist = oUndo.oHist;
    if (gPlay)
        fAutoClokFold();
    else
        gAutoLast = fAutoNano();
    gRows = oUndo.iRows;
    if (oUndo.iCurr >= 0 && oUndo.iCurr < griText->rowCount()) {
        if (griText->currentRow() != oUndo.iCurr)
            fAutoGridCent(griText, oUndo.iCurr);
        else if (oUndo.bLine)
            fGridRows(oUndo.iCurr);
    }
    if (!oUndo.bLine)
        fRowsClear();
    fAutoAcceShow();
    if (labTime)
        labTime->setText(melvoTime::fTimeShow(timAuto));
    fAutoNote(fL(QStringLiteral("SyncUndoNote")), 5000);
    if (gPlay)
        fAutoNext();
    return true;
}

void winMain::fAutoNote(const QString& sText, int iMsec)
{
    gAutoNote = sText;
    fNextNote(sText, iMsec);
}
