// SPDX-License-Identifier: GPL-3.0-or-later
// The audience output: the display frame on a screen of its own (gOutpScre), the
// operator's preview of it, the screens that come and go during a show, the console's
// screen, and the choice of the screen on the settings window's General page.

#include "Melvo_winMain.h"

#include "Melvo_cueSkin.h"
#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_outSkin.h"

#include "melvoScal.h"

#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

melvoRoom::objRoom winMain::fOutpRoom() const
{
    const QList<QScreen*> lScre = QGuiApplication::screens();
    QStringList lName;
    for (const QScreen* oScre : lScre)
        lName.append(oScre->name());
    return melvoRoom::fRoomPick(lName, int(lScre.indexOf(QGuiApplication::primaryScreen())), gOutpScre, fLan2Want());
}

QScreen* winMain::fOutpScre() const
{
    const QList<QScreen*> lScre = QGuiApplication::screens();
    const int iOutp = fOutpRoom().outp;
    return iOutp >= 0 && iOutp < lScre.size() ? lScre.at(iOutp) : nullptr;
}

QScreen* winMain::fOutpCons() const
{
    const QList<QScreen*> lScre = QGuiApplication::screens();
    const int iCons = fOutpRoom().cons;
    return iCons >= 0 && iCons < lScre.size() ? lScre.at(iCons) : QGuiApplication::primaryScreen();
}

// Read before any window is made, so that the console opens on its screen.
QString winMain::fOutpMach(const QString& sPath)
{
    QString sScre = QStringLiteral("0");
    // Bounded, like every reading of the file: a pipe or a device in its place is left to
    // the configuration reader, which says why.
    const melvoFile::Read oRead = melvoFile::fFileOwnx(sPath, melvoFile::OwnxConf);
    if (oRead.eKind != melvoFile::Good)
        return sScre;
    const int iK = melvoConf::fConfFind(QStringLiteral("OutpScre"));
    for (const auto& oPair : melvoConf::fConfPars(QString::fromUtf8(oRead.bByte)))
        if (iK >= 0 && oPair.first == QLatin1String("OutpScre"))
            sScre = melvoConf::fConfTake(melvoConf::fConfKeys().at(iK), oPair.second, {}).text;
    return sScre;
}

// The screen the display frame is on, and the bounds that follow from its size: the
// frame may be as wide as that screen less 2, and the line heights are those of a
// 1280 x 1024 screen in proportion to its height.
void winMain::fOutpBoun(int pWidt, int pHeig)
{
    objOutp.widt = pWidt;
    objOutp.heig = pHeig;
    objOutp.midW = pWidt / 2;
    objOutp.midH = pHeig / 2;
    objOutp.basW = pWidt - 2;
    objRowsWidt.maxi = objOutp.basW;
    objRowsWidt.val0 = objOutp.basW;
    objRowsWidt.valu = qMin(objRowsWidt.valu, objOutp.basW);
    objRowsHeig.mini = melvoScal::fScalHeig(20, pHeig, 1);
    objRowsHeig.maxi = melvoScal::fScalHeig(100, pHeig, objRowsHeig.mini);
    objRowsHeig.val0 = melvoScal::fScalHeig(30, pHeig, objRowsHeig.mini);
    objRowsHeig.valu = qBound(objRowsHeig.mini, objRowsHeig.valu, objRowsHeig.maxi);
    if (fraRows) {
        fraRows->iPr = pWidt - 1;
        fraRows->iPb = pHeig - 1;
    }
    if (spiRowsDimH) {
        const QSignalBlocker oBlok(spiRowsDimH);
        spiRowsDimH->setRange(objRowsWidt.mini, objRowsWidt.maxi);
    }
    for (QSpinBox* wSpin : {static_cast<QSpinBox*>(spiRowsDimV), spiShedHei0}) {
        if (!wSpin)
            continue;
        const QSignalBlocker oBlok(wSpin);
        wSpin->setRange(objRowsHeig.mini, objRowsHeig.maxi);
    }
}

void winMain::fOutpInit()
{
    connect(qApp, &QGuiApplication::screenAdded, this, &winMain::fOutpScreAdde);
    connect(qApp, &QGuiApplication::screenRemoved, this, &winMain::fOutpScreLate);
    for (QScreen* oScre : QGuiApplication::screens())
        connect(oScre, &QScreen::geometryChanged, this, &winMain::fOutpScreLate, Qt::UniqueConnection);
    fOutpPlac();
    // The configuration was read against the operator's screen: read it again against
    // the output's, where its display positions belong.
    if (fOutpScre())
        fConfRead(true);
}

void winMain::fOutpScreAdde(QScreen* pScre)
{
    if (pScre)
        connect(pScre, &QScreen::geometryChanged, this, &winMain::fOutpScreLate, Qt::UniqueConnection);
    fOutpScreLate();
}

// Screens are added, removed and resized in bursts, and a screen that goes is still in
// the list while it is being reported: the output is placed again once the burst is over.
void winMain::fOutpScreLate()
{
    QTimer::singleShot(0, this, &winMain::fOutpPlac);
}

void winMain::fOutpPlac()
{
    if (!fraRows || !winWind)
        return;
    fOutpConsPlac();
    fOutpList();
    QScreen* oScre = fOutpScre();
    gOutpWait = fOutpRoom().wait;
    // The output moves to another surface: a picture held on the old one means nothing
    // there, and the operator is told when the output's screen went away.
    const bool bOnto = fraRows->parentWidget() == winOutp && winOutp;
    if (bHoldOutp && bOnto != (oScre != nullptr)) {
        bHoldOutp = false;
        gHoldPixm = QPixmap();
    }
    if (bOnto && !oScre && gOutpWait && gGridShow)
        fNotiShow(fL(QStringLiteral("msgOutpGone")));
    const int iOldW = objOutp.widt;
    const int iOldH = objOutp.heig;
    const QRect oGeom = oScre ? oScre->geometry() : QRect(0, 0, objWind.widt, objWind.heig);

    if (oScre || gOutpWait) {
        if (!fraPrev) {
            QLabel* const wLabe[4] = {texRow1, texRow2, texRow3, texRow4};
            fraPrev = new prevSkin(winWind, fraRows, wLabe);
            fraPrev->stackUnder(fraMenu);
            connect(fraPrev, &prevSkin::sDrag, this, &winMain::fOutpDrag);
            connect(fraPrev, &prevSkin::sChan, this, &winMain::fOutpPrev);
        }
        // Waiting for its screen, the display is on the console: the preview is its caption.
        fraPrev->bWait = !oScre;
        fraPrev->setAttribute(Qt::WA_TransparentForMouseEvents, !oScre);
    }
    if (oScre) {
        if (!winOutp) {
            winOutp = new outpSkin(this);
            winOutp->setStyleSheet(winWind->styleSheet().isEmpty() ? winOutp->styleSheet() : winWind->styleSheet());
        }
        winOutp->setScreen(oScre);
        winOutp->setGeometry(oGeom);
        winOutp->show();
        if (fraRows->parentWidget() != winOutp) {
            gRowsCurs = fraRows->cursor();
            fraRows->setParent(winOutp);
            fraRows->setCursor(Qt::BlankCursor);
        }
    } else {
        if (fraRows->parentWidget() != winWind) {
            fraRows->setParent(winWind);
            fraRows->setCursor(gRowsCurs);
            if (fraMenu)
                fraRows->stackUnder(fraMenu);
        }
        if (winOutp)
            winOutp->hide();
    }
    fRowsVisi();
    if (fraPrev)
        fraPrev->setVisible(oScre != nullptr || gOutpWait);

    if (oGeom.width() != iOldW || oGeom.height() != iOldH) {
        fOutpBoun(oGeom.width(), oGeom.height());
        fOutpLayo(iOldW, iOldH);
    }
    // Lines drawn for a screen of another density are drawn again for this one.
    QScreen* oDraw = oScre ? oScre : fOutpCons();
    const qreal dDpr = oDraw ? oDraw->devicePixelRatio() : 1.0;
    if (dDpr != gRowsDpr) {
        gRowsDpr = dDpr;
        fRowsTextForm();
    }
    fOutpPrev();
    fLan2Plac();
}

// The display on a screen of another size is laid out as it would have been had Melvo
// started there: every value that is the factory's for the old screen becomes the
// factory's for the new one (a value the operator or a file gave stays), the frame takes
// the operator's place or the factory's, and a loaded file's lines are fitted again as
// its load fitted them. The subtitle shown and the clock are not touched.
void winMain::fOutpLayo(int pOldW, int pOldH)
{
    // The all-lines font gives the line heights (fRowsHeigCalc): while it is the built-in
    // one, it is the built-in one of the new screen.
    if (pOldH > 0 && gRowsFont.pointSize() == melvoScal::fScalHeig(22, pOldH, 1))
        gRowsFont.setPointSize(melvoScal::fScalHeig(22, objOutp.heig, 1));
    QFile oFact(QStringLiteral(":/Help/Melvo_Default.cfg"));
    if (pOldW <= 0 || pOldH <= 0 || !oFact.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QList<QPair<QString, QString>> lFact = melvoConf::fConfPars(QString::fromUtf8(oFact.readAll()));
    const auto lOld = melvoScal::fScalConf(lFact, objWind.widt, objWind.heig, pOldW, pOldH);
    const auto lNew = melvoScal::fScalConf(lFact, objWind.widt, objWind.heig, objOutp.widt, objOutp.heig);
    using melvoConf::Item;
    const bool bFile = gGridShow && !gConf;
    const QList<melvoConf::Key>& lKeys = melvoConf::fConfKeys();
    for (int i = 0; i < lFact.size() && i < lOld.size() && i < lNew.size(); ++i) {
        const int iK = melvoConf::fConfFind(lFact.at(i).first);
        if (iK < 0 || lOld.at(i).second == lNew.at(i).second)
            continue;
        const melvoConf::Key& oKey = lKeys.at(iK);
        const bool bFram = oKey.item == Item::RowsX || oKey.item == Item::RowsY || oKey.item == Item::RowsW ||
                           oKey.item == Item::RowsH;
        const bool bRows = oKey.line != 0 || oKey.item == Item::RowsHone || oKey.item == Item::RowsSpac;
        // What a load fits to the file (line heights, widths and their stacking) starts,
        // as at the load, from the factory's, and is fitted again below.
        const bool bFitd = bFile && (oKey.item == Item::RowHeig || oKey.item == Item::RowWidt ||
                                     oKey.item == Item::RowY || oKey.item == Item::RowsHone);
        if (bFram || bFitd || (bRows && fConfValu(iK) == lOld.at(i).second))
            fConfConf(oKey.key, lNew.at(i).second);
    }
    fConfDone();
    fOutpKeep();
    // A loaded file's lines as its load fitted them, in the fonts of the new screen; a
    // file with its own settings keeps them.
    if (bFile)
        fRowsFontChan();
}

// Where the operator put the display frame is where it goes: its centre exactly, on a
// screen of the size it was put on; in proportion on any other. The frame's height is the
// lines' (a file's load fits them again about that centre).
void winMain::fOutpKeep()
{
    if (!gOutpKeep.set || !fraRows)
        return;
    int iCenX = gOutpKeep.x;
    int iCenY = gOutpKeep.y;
    if (gOutpKeep.scrW != objOutp.widt || gOutpKeep.scrH != objOutp.heig) {
        iCenX = int(qint64(iCenX) * objOutp.widt / qMax(1, gOutpKeep.scrW));
        iCenY = int(qint64(iCenY) * objOutp.heig / qMax(1, gOutpKeep.scrH));
    }
    const int iW = qMin(gOutpKeep.w, objOutp.basW);
    fraRows->iW = iW;
    for (int i = 1; i <= 4; ++i)
        fRowsLine(i).widt = iW;
    fraRows->iX = qBound(1, iCenX - iW / 2, qMax(1, objOutp.widt - iW - 1));
    fraRows->iY = qBound(1, iCenY - fraRows->iH / 2, qMax(1, objOutp.heig - fraRows->iH - 1));
    fRowsFramCent();
    gRowsHcenPrev = gRowsHcen;
    gRowsVcenPrev = gRowsVcen;
    fRowsAdapt();
}

void winMain::fOutpSetx()
{
    if (!fraRows)
        return;
    gOutpKeep = {true,        fraRows->iX + fraRows->iW / 2, fraRows->iY + fraRows->iH / 2, fraRows->iW, objOutp.widt,
                 objOutp.heig};
}

// The console on its screen: the one that is not the output's. On a screen of another
// size the menu bar and the grid keep their centres in proportion (a grid as wide as the
// screen stays so), every frame takes the new screen's bounds, and all are fitted whole
// onto it as a configuration read is.
void winMain::fOutpConsPlac()
{
    QScreen* oCons = fOutpCons();
    if (!oCons)
        return;
    fDeskScre(oCons);
    const QRect oGeom = oCons->geometry();
    if (oGeom == gOutpConsGeom && screen() == oCons)
        return;
    const bool bSize = oGeom.size() != gOutpConsGeom.size();
    gOutpConsGeom = oGeom;
    setScreen(oCons);
    move(oGeom.topLeft());
    if (!bSize)
        return;
    const int iOldW = objWind.widt;
    const int iOldH = objWind.heig;
    objWind.widt = oGeom.width();
    objWind.heig = radTaskShow && radTaskShow->isChecked() ? oCons->availableGeometry().height() : oGeom.height();
    objWind.midW = objWind.widt / 2;
    objWind.midH = objWind.heig / 2;
    objWind.basW = objWind.widt - 2;
    setFixedSize(objWind.widt, objWind.heig);
    setGeometry(oGeom.x(), oGeom.y(), objWind.widt, objWind.heig);
    winWind->setGeometry(0, 0, objWind.widt, objWind.heig);
    const QRect oDesk = fDeskGeom();
    for (framSkin* wFram : winWind->findChildren<framSkin*>()) {
        if (wFram == fraRows)
            continue;
        wFram->iPr = oDesk.width() - 1;
        wFram->iPb = oDesk.height() - 1;
        wFram->iPm = oDesk.height() / 2;
    }
    auto cent = [](int pPosi, int pSize, int pOldS, int pNewS) {
        return pOldS > 0 ? int(qint64(pPosi + pSize / 2) * pNewS / pOldS) - pSize / 2 : pPosi;
    };
    if (fraMenu) {
        fraMenu->iX = cent(fraMenu->iX, fraMenu->iW, iOldW, objWind.widt);
        fraMenu->iY = cent(fraMenu->iY, fraMenu->iH, iOldH, objWind.heig);
    }
    if (diaGrid) {
        diaGrid->iPr = oDesk.width() - 1;
        diaGrid->iPb = oDesk.height() - 1;
        diaGrid->iPm = oDesk.height() / 2;
        if (diaGrid->iW >= iOldW - 2)
            diaGrid->iW = objWind.widt - 2;
        diaGrid->iX = cent(diaGrid->iX, diaGrid->iW, iOldW, objWind.widt);
        diaGrid->iY = cent(diaGrid->iY, diaGrid->iH, iOldH, objWind.heig);
    }
    fConfScre();
    if (fraMenu)
        fraMenu->move(fraMenu->iX, fraMenu->iY);
    if (diaGrid) {
        diaGrid->setGeometry(diaGrid->iX, diaGrid->iY, diaGrid->iW, diaGrid->iH);
        if (diaGrid->bLink)
            fMenuMove();
    }
    if (diaSett)
        diaSett->fRePosi();
}

void winMain::fOutpDrag(int pX, int pY)
{
    if (!fraRows)
        return;
    fraRows->iX = qBound(1, pX, qMax(1, objOutp.widt - 1 - fraRows->iW));
    fraRows->iY = qBound(1, pY, qMax(1, objOutp.heig - 1 - fraRows->iH));
    fRowsFram();
}

QString winMain::fOutpStat() const
{
    if (bPaniOutp)
        return QStringLiteral("labOutpPani");
    if (bHoldOutp)
        return QStringLiteral("labOutpHeld");
    if (!sShow)
        return QStringLiteral("labOutpHide");
    for (int i = 1; i <= 4; ++i) {
        const objRows& oL = const_cast<winMain*>(this)->fRowsLine(i);
        if (oL.show && !oL.text.trimmed().isEmpty())
            return QStringLiteral("labOutpSubt");
    }
    return QStringLiteral("labOutpBlan");
}

void winMain::fOutpPrev()
{
    if (!fraPrev || fraPrev->isHidden()) {
        fNextPlac();
        return;
    }
    fraPrev->bShow = sShow;
    fraPrev->oAirx = bHoldOutp ? gHoldPixm : QPixmap();
    fraPrev->oBord = bPaniOutp   ? QColor(0xcc, 0x00, 0x00)
                     : bHoldOutp ? QColor(0xff, 0x8c, 0x00)
                                 : QColor(0x00, 0x55, 0xaa);
    fraPrev->iOutW = objOutp.widt;
    fraPrev->iOutH = objOutp.heig;
    // Awaiting its screen, the caption says so, and still says a hold or a panic.
    fraPrev->sStat = fL(fOutpStat());
    if (gOutpWait)
        fraPrev->sStat = fL(QStringLiteral("labOutpWait")).arg(gOutpScre) +
                         (bPaniOutp || bHoldOutp ? QStringLiteral(" \u00b7 ") + fraPrev->sStat : QString());
    // The surface's sheet begins with its colour: "background-color:#rrggbb;...".
    const QString sStyl = winWind ? winWind->styleSheet() : QString();
    const QColor oBack(sStyl.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 1));
    fraPrev->oBack = oBack.isValid() ? oBack : QColor(0, 0, 0);
    fraPrev->fPrevPlac(objWind.widt, objWind.heig);
    fNextPlac();
}

// The output takes the surface's colour: the screen colour while it is in force, else black.
void winMain::fOutpColo()
{
    if (winOutp && winWind)
        winOutp->setStyleSheet(winWind->styleSheet());
    if (winLan2 && winWind)
        winLan2->setStyleSheet(winWind->styleSheet());
    fOutpPrev();
}

// The General page's list: "Same screen", then every screen by name and size (on a machine
// of two or more), then the chosen screen when it is not there.
void winMain::fOutpList()
{
    if (!cmbOutpScre)
        return;
    const QSignalBlocker oBlok(cmbOutpScre);
    cmbOutpScre->clear();
    cmbOutpScre->addItem(fL(QStringLiteral("cmbOutpSame")), QStringLiteral("0"));
    const QList<QScreen*> lScre = QGuiApplication::screens();
    const QString sWant = gOutpScre.trimmed();
    bool bList = lScre.size() > 1;
    for (const QScreen* oScre : lScre)
        bList = bList || oScre->name() == sWant;
    for (int i = 0; bList && i < lScre.size(); ++i) {
        const QRect oGeom = lScre.at(i)->geometry();
        cmbOutpScre->addItem(
            fL(QStringLiteral("cmbOutpItem")).arg(lScre.at(i)->name()).arg(oGeom.width()).arg(oGeom.height()),
            lScre.at(i)->name());
    }
    // The screen chosen: an older file's index names the screen it stands for.
    const melvoRoom::objRoom oRoom = fOutpRoom();
    QString sItem = QStringLiteral("0");
    if (oRoom.outp >= 0)
        sItem = lScre.at(oRoom.outp)->name();
    else if (!melvoRoom::fRoomSame(sWant) && cmbOutpScre->findData(sWant) < 0) {
        cmbOutpScre->addItem(fL(QStringLiteral("cmbOutpAbse")).arg(sWant), sWant);
        sItem = sWant;
    } else if (!melvoRoom::fRoomSame(sWant))
        sItem = sWant;
    cmbOutpScre->setCurrentIndex(qMax(0, cmbOutpScre->findData(sItem)));
}

void winMain::fOutpChan(int pIndx)
{
    if (pIndx < 0 || !cmbOutpScre)
        return;
    gOutpScre = melvoRoom::fRoomTidy(cmbOutpScre->itemData(pIndx).toString());
    fOutpPlac();
}
