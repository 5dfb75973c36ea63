// The audience output: the display frame on a screen of its own (gOutpScre), the
// operator's preview of it, the screens that come and go during a show, and the
// choice of the screen on the settings window's General page.

#include "Melvo_winMain.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaSkin.h"
#include "Melvo_outSkin.h"

#include "melvoScal.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

QScreen* winMain::fOutpScre() const
{
    const QList<QScreen*> lScre = QGuiApplication::screens();
    if (gOutpScre < 1 || gOutpScre >= lScre.size())
        return nullptr;
    QScreen* oScre = lScre.at(gOutpScre);
    return oScre == QGuiApplication::primaryScreen() ? nullptr : oScre;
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
        fOutpScreAdde(oScre);
    if (fOutpScre()) {
        fOutpPlac();
        // The configuration was read against the operator's screen: read it again
        // against the output's, where its display positions belong.
        fConfRead(true);
    }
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
    fOutpList();
    QScreen* oScre = fOutpScre();
    const int iOldW = objOutp.widt;
    const int iOldH = objOutp.heig;
    const QRect oGeom = oScre ? oScre->geometry() : QRect(0, 0, objWind.widt, objWind.heig);

    if (oScre) {
        if (!winOutp) {
            winOutp = new outpSkin(this);
            winOutp->setStyleSheet(winWind->styleSheet().isEmpty() ? winOutp->styleSheet() : winWind->styleSheet());
        }
        if (!fraPrev) {
            QLabel* const wLabe[4] = {texRow1, texRow2, texRow3, texRow4};
            fraPrev = new prevSkin(winWind, fraRows, wLabe);
            fraPrev->stackUnder(fraMenu);
            connect(fraPrev, &prevSkin::sDrag, this, &winMain::fOutpDrag);
            connect(fraPrev, &prevSkin::sChan, this, &winMain::fOutpPrev);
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
    fraRows->setVisible(sShow);
    if (fraPrev)
        fraPrev->setVisible(oScre != nullptr);

    if (oGeom.width() != iOldW || oGeom.height() != iOldH) {
        fOutpBoun(oGeom.width(), oGeom.height());
        // The all-lines font gives the line heights (fRowsHeigCalc): while it is the
        // built-in one, it is the built-in one of the new screen.
        if (iOldH > 0 && gRowsFont.pointSize() == melvoScal::fScalHeig(22, iOldH, 1))
            gRowsFont.setPointSize(melvoScal::fScalHeig(22, oGeom.height(), 1));
        // The frame keeps its centre in proportion to the screen, and the width the
        // operator gave it as far as the new screen allows.
        const int iCenX =
            iOldW > 0 ? int(qint64(fraRows->iX + fraRows->iW / 2) * oGeom.width() / iOldW) : oGeom.width() / 2;
        const int iCenY =
            iOldH > 0 ? int(qint64(fraRows->iY + fraRows->iH / 2) * oGeom.height() / iOldH) : oGeom.height() / 2;
        if (gOutpWant < fraRows->iW)
            gOutpWant = fraRows->iW;
        const int iW = qMin(gOutpWant, objOutp.basW);
        if (iW == gOutpWant)
            gOutpWant = 0;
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
    fOutpPrev();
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
    if (!fraPrev || fraPrev->isHidden())
        return;
    fraPrev->iOutW = objOutp.widt;
    fraPrev->iOutH = objOutp.heig;
    fraPrev->sStat = fL(fOutpStat());
    // The surface's sheet begins with its colour: "background-color:#rrggbb;...".
    const QString sStyl = winWind ? winWind->styleSheet() : QString();
    const QColor oBack(sStyl.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 1));
    fraPrev->oBack = oBack.isValid() ? oBack : QColor(0, 0, 0);
    fraPrev->fPrevPlac(objWind.widt, objWind.heig);
}

// The output takes the surface's colour: the screen colour while it is in force, else black.
void winMain::fOutpColo()
{
    if (winOutp && winWind)
        winOutp->setStyleSheet(winWind->styleSheet());
    fOutpPrev();
}

// The General page's list: "Same screen", then every other screen by name and size.
void winMain::fOutpList()
{
    if (!cmbOutpScre)
        return;
    const QSignalBlocker oBlok(cmbOutpScre);
    cmbOutpScre->clear();
    cmbOutpScre->addItem(fL(QStringLiteral("cmbOutpSame")));
    const QList<QScreen*> lScre = QGuiApplication::screens();
    for (int i = 1; i < lScre.size(); ++i) {
        const QRect oGeom = lScre.at(i)->geometry();
        cmbOutpScre->addItem(
            fL(QStringLiteral("cmbOutpItem")).arg(lScre.at(i)->name()).arg(oGeom.width()).arg(oGeom.height()));
    }
    cmbOutpScre->setCurrentIndex(gOutpScre < cmbOutpScre->count() ? gOutpScre : 0);
}

void winMain::fOutpChan(int pIndx)
{
    if (pIndx < 0)
        return;
    gOutpScre = pIndx;
    fOutpPlac();
}
