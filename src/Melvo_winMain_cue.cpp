// SPDX-License-Identifier: GPL-3.0-or-later
// Cueing without the audience seeing: the hold of the audience output (F, keypad 5), the
// panic (Escape), the console's next-up strip under the preview, and the strip of the
// program's own notices, which never takes the keyboard from the show.

#include "Melvo_winMain.h"

#include "melvoSeen.h"

#include "Melvo_cueSkin.h"
#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_outSkin.h"

#include "melvoNext.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTableWidgetItem>

void winMain::fCueCrea()
{
    if (!winWind)
        return;
    fraNext = new nextSkin(winWind);
    fraNext->hide();
    fraNoti = new notiSkin(winWind);
    connect(fraNoti, &notiSkin::sAcknow, this, &winMain::fNotiAckn);
    tmrNext = new QTimer(this);
    // Twenty a second: the countdown shows tenths, and a tick may come late.
    tmrNext->setInterval(50);
    connect(tmrNext, &QTimer::timeout, this, &winMain::fNextShow);
    tmrNextNote = new QTimer(this);
    tmrNextNote->setSingleShot(true);
    connect(tmrNextNote, &QTimer::timeout, this, [this] {
        gNextNote.clear();
        fNextShow();
    });
}

// ---- hold and panic ----

void winMain::fRowsVisi()
{
    if (!fraRows)
        return;
    const bool bVisi = sShow && !bHoldOutp && !bPaniOutp;
    // Shown before the cover goes, hidden after it came: the output never shows a gap.
    if (bVisi)
        fraRows->setVisible(true);
    fHoldCove();
    if (!bVisi)
        fraRows->setVisible(false);
    fLan2Outp();
    fWebxLive();
}

void winMain::fHoldTake()
{
    gHoldRect = fraRows ? fraRows->geometry() : QRect();
    gHoldPixm = QPixmap();
    if (!fraRows)
        return;
    if (winOutp && fraRows->parentWidget() == winOutp) {
        // The output as the audience sees it, to the pixel: its window drawn once more.
        const QPixmap oFull = winOutp->grab();
        gHoldPixm = oFull.copy(gHoldRect);
        if (!fraHold || fraHold->parentWidget() != winOutp) {
            delete fraHold;
            fraHold = new holdSkin(winOutp);
        }
        fraHold->oPixm = oFull;
        return;
    }
    if (!fraRows->isVisible())
        return;
    // On the one surface the frame is kept over the surface's colour.
    const QString sStyl = winWind ? winWind->styleSheet() : QString();
    const QColor oBack(sStyl.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 1));
    QPixmap oPixm(fraRows->size());
    oPixm.fill(oBack.isValid() ? oBack : QColor(0, 0, 0));
    fraRows->render(&oPixm, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    gHoldPixm = oPixm;
}

// The cover of the output: over the whole output screen (the held picture, or black in
// panic); on the one surface over the frame's place only, under the console's windows,
// and only while held (in panic the hidden frame leaves the surface's colour).
void winMain::fHoldCove()
{
    const bool bOutp = winOutp && fraRows && fraRows->parentWidget() == winOutp;
    QWidget* wPare = bOutp ? static_cast<QWidget*>(winOutp) : winWind;
    const bool bCove = bPaniOutp ? bOutp : bHoldOutp && (bOutp || !gHoldPixm.isNull());
    if (!bCove || !wPare) {
        if (fraHold)
            fraHold->hide();
        return;
    }
    if (!fraHold || fraHold->parentWidget() != wPare) {
        delete fraHold;
        fraHold = new holdSkin(wPare);
    }
    if (bPaniOutp) {
        fraHold->oPixm = QPixmap();
        fraHold->setGeometry(wPare->rect());
    } else if (bOutp) {
        fraHold->setGeometry(wPare->rect());
    } else {
        fraHold->oPixm = gHoldPixm;
        fraHold->setGeometry(gHoldRect);
    }
    if (bOutp)
        fraHold->raise();
    else if (fraRows)
        fraHold->stackUnder(fraRows);
    fraHold->show();
}

void winMain::fHoldTogg()
{
    // In panic the output stays black until the display is shown again.
    if (bPaniOutp || !fraRows)
        return;
    if (!bHoldOutp) {
        fHoldTake();
        bHoldOutp = true;
        fRowsVisi();
    } else {
        bHoldOutp = false;
        fRowsVisi();
        // What is current now, at once: the frame was drawn all along, behind the cover.
        QWidget* wOutp = fraRows->window();
        if (wOutp)
            wOutp->repaint(gHoldRect.united(fraRows->geometry()));
        gHoldPixm = QPixmap();
        if (fraHold)
            fraHold->oPixm = QPixmap();
    }
    fOutpPrev();
    fNextShow();
    fJourMark();
}

void winMain::fPaniKeys()
{
    if (!bPaniOutp) {
        bPaniOutp = true;
        bHoldOutp = false;
        gHoldPixm = QPixmap();
        fRowsVisi();
        // Black before anything else is done.
        if (fraHold && fraHold->isVisible())
            fraHold->repaint();
        else if (fraRows && fraRows->parentWidget())
            fraRows->parentWidget()->repaint(fraRows->geometry());
        if (butRoll)
            butRoll->setIcon(QIcon(QStringLiteral(":/Imag/Melvo_roll_clos.png")));
    }
    if (gAuto && gPlay)
        fAutoStar();
    fOutpPrev();
    fNextShow();
    fJourMark();
}

// ---- Escape: the open window first ----

QWidget* winMain::fCueWind() const
{
    const QList<QWidget*> lWind = {diaExit,       diaSett,       diaFile.data(),       diaInfo,
                                   diaHelp,       gRowsColoPick, gRowsBackPick.data(), gRowsOutlPick.data(),
                                   gRowsFontPick, gWindBackPick, gGridFontPick.data()};
    for (QWidget* wWind : lWind)
        if (wWind && wWind->isVisible())
            return wWind;
    return nullptr;
}

bool winMain::fCueEsca()
{
    QWidget* wWind = fCueWind();
    if (!wWind)
        return false;
    QKeyEvent oEven(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(wWind, &oEven);
    return true;
}

// ---- the next-up strip ----

void winMain::fNextNote(const QString& sText, int iMsec)
{
    gNextNote = sText;
    if (tmrNextNote) {
        if (iMsec > 0)
            tmrNextNote->start(iMsec);
        else
            tmrNextNote->stop();
    }
    fNextShow();
}

void winMain::fNextShow()
{
    if (!fraNext)
        return;
    if (!gGridShow || !griText) {
        if (tmrNext)
            tmrNext->stop();
        // The first screen after the logo: how to begin.
        const bool bHint = gMenuTick >= 3 && !gWork && gArgsFile.isEmpty();
        if (bHint)
            fraNext->fNextSet(QString(), QString(), QString(), fL(QStringLiteral("labNextHint")), false, true);
        fraNext->setVisible(bHint || !gNextNote.isEmpty());
        if (!bHint && !gNextNote.isEmpty())
            fraNext->fNextSet(QString(), QString(), QString(), gNextNote, true, false);
        fNextPlac();
        return;
    }
    melvoNext::Stat oStat;
    oStat.iCurr = griText->currentRow();
    oStat.iRows = gRows;
    oStat.iMaxi = gRowsMaxi;
    oStat.bShow = gShow;
    oStat.bButt = gShowButt;
    oStat.bAuto = gAuto;
    oStat.bInit = gInit;
    oStat.bPlay = gPlay;
    oStat.iClok = gAuto ? fAutoClokNano(fAutoNano()) / 1000000 : 0;
    oStat.dFact = fAutoFact();
    oStat.bHold = bHoldOutp;
    oStat.bPani = bPaniOutp;
    const auto fTime = [this](int iRows, int iColu) {
        QTableWidgetItem* oItem = griText->item(iRows, iColu);
        return fAutoTimeConv(oItem ? oItem->text() : QString());
    };
    oStat.fStar = [&fTime](int iRows) { return fTime(iRows, 1); };
    oStat.fStop = [&fTime](int iRows) { return fTime(iRows, 2); };
    const melvoNext::Next oNext = melvoNext::fNextCalc(oStat);

    QString sText = gNextNote;
    if (sText.isEmpty() && oNext.iNext > 0) {
        QStringList lLine;
        for (int iC = 3; iC <= 6; ++iC) {
            // The strip shows one elided line: no more of a cell than the grid draws of it,
            // so a line of megabytes costs no more here than anywhere else.
            const QString sLine = melvoSeen::fSeenCell(fGridCellText(oNext.iNext, iC), melvoSeen::cSeenMaxi);
            if (!sLine.isEmpty())
                lLine.append(sLine);
        }
        sText = lLine.join(QStringLiteral(" / "));
    }
    const QString sLeft =
        oNext.bTime ? fL(QStringLiteral("labNextLeft")).arg(melvoNext::fNextLeft(oNext.iLeft)) : QString();
    QString sStat;
    if (oNext.iOutp == melvoNext::OutpHeld)
        sStat = fL(QStringLiteral("labOutpHeld"));
    else if (oNext.iOutp == melvoNext::OutpPani)
        sStat = fL(QStringLiteral("labOutpPani"));
    // While the clock runs by itself: the row a tap of the live sync would take.
    if (gAuto && gPlay && !fLtcxDriv()) {
        const int iTake = fAutoSyncRows();
        if (iTake >= 1) {
            const QString sTake = fL(QStringLiteral("SyncNextNote")).arg(fGridRowsLabl(griText, iTake));
            sStat = sStat.isEmpty() ? sTake : sStat + QStringLiteral(" \u00b7 ") + sTake;
        }
    }
    fraNext->fNextSet(melvoNext::fNextNumb(oStat.iCurr, gRowsMaxi), sLeft, sStat, sText, !gNextNote.isEmpty(), false);
    if (fraNext->isHidden()) {
        fraNext->show();
        fraNext->raise();
    }
    fNextPlac();
    if (tmrNext) {
        if (gPlay && !tmrNext->isActive())
            tmrNext->start();
        else if (!gPlay)
            tmrNext->stop();
    }
}

// Under the preview of the output; on the one surface beside the menu bar, on the side
// the secondary windows open on.
void winMain::fNextPlac()
{
    if (!fraNext || !winWind || fraNext->isHidden())
        return;
    const int iH = 20;
    const int iSurW = winWind->width();
    const int iSurH = winWind->height();
    QRect oGeom;
    if (fraPrev && fraPrev->isVisible()) {
        const QRect oPrev = fraPrev->geometry();
        const int iW = qMin(iSurW - 2, qMax(oPrev.width(), 420));
        const int iX = qBound(1, oPrev.x(), qMax(1, iSurW - iW - 1));
        int iY = oPrev.bottom() + 3;
        if (iY + iH > iSurH - 1)
            iY = qMax(1, oPrev.top() - iH - 3);
        oGeom = QRect(iX, iY, iW, iH);
    } else if (fraMenu) {
        // Beside the menu bar on the side away from the grid and the secondary windows;
        // where the surface ends there, past the grid on the other side.
        const QRect oMenu = fraMenu->geometry();
        const bool bLowe = oMenu.top() > iSurH / 2;
        int iY = bLowe ? oMenu.bottom() + 2 : oMenu.top() - iH - 1;
        if (iY < 1 || iY + iH > iSurH - 1) {
            QRect oEdge = oMenu;
            if (gGridShow && diaGrid && diaGrid->isVisible())
                oEdge = oEdge.united(diaGrid->geometry());
            iY = bLowe ? oEdge.top() - iH - 1 : oEdge.bottom() + 2;
        }
        oGeom = QRect(oMenu.x(), qBound(1, iY, qMax(1, iSurH - iH - 1)), oMenu.width(), iH);
    }
    if (fraNext->geometry() != oGeom)
        fraNext->setGeometry(oGeom);
    fNotiPlac();
}

// ---- the notice strip ----

void winMain::fNotiShow(const QString& sText)
{
    // With no show going on, the question box says it, as it always has.
    if (!gGridShow || !fraNoti) {
        messSkin oMess;
        oMess.fMess(winWind ? winWind : this, fraMenu, sText, fL(QStringLiteral("butOkOk")), QString());
        return;
    }
    if (!fraNoti->lText.contains(sText))
        fraNoti->lText.append(sText);
    while (fraNoti->lText.size() > 4)
        fraNoti->lText.removeFirst();
    fraNoti->sAckn = fL(QStringLiteral("labNotiAckn"));
    if (!gPlay)
        QApplication::beep();
    fraNoti->show();
    fraNoti->raise();
    fNotiPlac();
    fraNoti->update();
}

void winMain::fNotiAckn()
{
    if (!fraNoti)
        return;
    fraNoti->lText.clear();
    fraNoti->hide();
}

// Centred, on the side of the menu bar where the secondary windows open, past the
// next-up strip when that stands there too.
void winMain::fNotiPlac()
{
    if (!fraNoti || fraNoti->isHidden() || !winWind)
        return;
    const QSize oSize = fraNoti->fNotiSize(winWind->width() - 20);
    const int iX = (winWind->width() - oSize.width()) / 2;
    int iY = (winWind->height() - oSize.height()) / 2;
    if (fraMenu) {
        const QRect oMenu = fraMenu->geometry();
        const bool bLowe = oMenu.top() > winWind->height() / 2;
        QRect oEdge = oMenu;
        if (fraNext && fraNext->isVisible() && !(fraPrev && fraPrev->isVisible()) &&
            (bLowe ? fraNext->y() < oMenu.y() : fraNext->y() > oMenu.y()))
            oEdge = oEdge.united(fraNext->geometry());
        iY = bLowe ? oEdge.top() - oSize.height() - 1 : oEdge.bottom() + 2;
    }
    fraNoti->setGeometry(QRect(QPoint(iX, qMax(1, iY)), oSize));
}
