// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_winMain.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_outSkin.h"
#include "Melvo_rowsDocu.h"

#include "melvoMaxi.h"
#include "melvoRows.h"
#include "melvoScal.h"
#include "melvoSeen.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadioButton>
#include <QRawFont>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QThreadPool>
#include <QToolButton>
#include <QtMath>
#include <algorithm>

// ----------------------------------------------------------------------
// Small helpers
// ----------------------------------------------------------------------

objRows& winMain::fRowsLine(int iR)
{
    switch (iR) {
    case 1: return objRow1;
    case 2: return objRow2;
    case 3: return objRow3;
    case 4: return objRow4;
    default: return objRow0;
    }
}

QLabel* winMain::fRowsLabe(int iR)
{
    switch (iR) {
    case 1: return texRow1;
    case 2: return texRow2;
    case 3: return texRow3;
    case 4: return texRow4;
    default: return nullptr;
    }
}

QSpinBox* winMain::fRowsSpin(int iKind, int iR)
{
    QSpinBox* const wHeig[4] = {spiShedHei1, spiShedHei2, spiShedHei3, spiShedHei4};
    QSpinBox* const wSpac[4] = {spiShedSpa1, spiShedSpa2, spiShedSpa3, nullptr};
    QSpinBox* const wRota[4] = {spiShedRot1, spiShedRot2, spiShedRot3, spiShedRot4};
    QSpinBox* const wOutl[4] = {spiShedOut1, spiShedOut2, spiShedOut3, spiShedOut4};
    if (iR < 1 || iR > 4)
        return nullptr;
    switch (iKind) {
    case eShedHeig: return wHeig[iR - 1];
    case eShedSpac: return wSpac[iR - 1];
    case eShedRota: return wRota[iR - 1];
    case eShedOutl: return wOutl[iR - 1];
    default: return nullptr;
    }
}

QRadioButton* winMain::fRowsRadi(int iR)
{
    QRadioButton* const wShow[4] = {radShedSho1, radShedSho2, radShedSho3, radShedSho4};
    return (iR >= 1 && iR <= 4) ? wShow[iR - 1] : nullptr;
}

void winMain::fRowsSpinSet(int iKind, int iR, int iV)
{
    QSpinBox* wSpin = fRowsSpin(iKind, iR);
    if (!wSpin)
        return;
    const bool bBlok = wSpin->blockSignals(true);
    wSpin->setValue(iV);
    wSpin->blockSignals(bBlok);
}

bool winMain::fRowsAddr(int iR)
{
    return gShed == 0 || gShed == iR;
}

// ----------------------------------------------------------------------
// Frame and line layout
// ----------------------------------------------------------------------

void winMain::fRowsCrea()
{
    gRowsFont = QFont(QApplication::font().family());
    gRowsFont.setPointSize(melvoScal::fScalHeig(22, objOutp.heig, 1));
    gRowsFont.setLegacyWeight(50);
    gRowsFont.setItalic(false);
    gRowsBack = QStringLiteral("#000000");
    gRowsColo = QStringLiteral("#ffffff");

    objRow0.text.clear();
    objRow0.show = true;
    objRow0.font = gRowsFont;
    objRow0.colB = QColor(gRowsBack);
    objRow0.colF = QColor(gRowsColo);
    objRow0.colO = gOutlColo;
    objRow0.x = 0;
    objRow0.y = 0;
    objRow0.widt = objOutp.widt - 2;
    objRow0.heig = objRowsHeig.val0;
    objRow0.spac = objRowsSpac.val0;
    objRow0.rota = objRowsRota.val0;
    objRow0.outl = objRowsOutl.val0;
    objRow0.savH = objRow0.heig;
    objRow0.savS = objRow0.spac;
    objRow0.hori = 0;
    objRow0.vert = 0;

    fRowsBase(1, 0);
    fRowsBase(2, objRow0.heig);
    fRowsBase(3, 2 * objRow0.heig);
    fRowsBase(4, 3 * objRow0.heig);

    fraRows = new rowSkin(winWind, objOutp.basW, objRow4.y + objRow4.heig);
    if (fraMenu)
        fraRows->stackUnder(fraMenu);
    connect(fraRows, &rowSkin::sMoved, this, &winMain::fRowsStat);
    connect(fraRows, &rowSkin::sMoved, this, &winMain::fOutpSetx);
    connect(fraRows, &rowSkin::sMoved, this, &winMain::fLan2Outp);

    for (int i = 1; i <= 4; ++i) {
        const objRows& oL = fRowsLine(i);
        auto* wLabe = new QLabel(fraRows);
        wLabe->setObjectName(QStringLiteral("texRow%1").arg(i));
        wLabe->setContentsMargins(0, 0, 0, 0);
        wLabe->setMargin(0);
        wLabe->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        wLabe->setGeometry(oL.x, oL.y, oL.widt, oL.heig);
        wLabe->show();
        if (i == 1)
            texRow1 = wLabe;
        else if (i == 2)
            texRow2 = wLabe;
        else if (i == 3)
            texRow3 = wLabe;
        else
            texRow4 = wLabe;
    }

    // Above the lines, below the centre marker.
    spiRows = new rowSpil(fraRows);
    spiRows->setObjectName(QStringLiteral("spiRows"));
    spiRows->setGeometry(0, 0, fraRows->iW, fraRows->iH);
    spiRows->hide();
    spiRims = new rowSpil(winWind);
    spiRims->setObjectName(QStringLiteral("spiRims"));
    spiRims->hide();
    spiRims->fRimsOver(fraRows);

    gRowsHcenPrev = 0;
    gRowsVcenPrev = 0;
    butRowsCent = new QToolButton(fraRows);
    butRowsCent->setObjectName(QStringLiteral("butRowsCent"));
    butRowsCent->setStyleSheet(QStringLiteral("border:none;"));
    butRowsCent->setIcon(QIcon(QStringLiteral(":/Imag/Melvo_cent.png")));
    butRowsCent->setIconSize(QSize(16, 16));
    butRowsCent->setAutoRepeat(false);
    butRowsCent->setGeometry(gRowsHcen - 7, gRowsVcen - 7, 16, 16);
    butRowsCent->hide();
    connect(butRowsCent, &QToolButton::clicked, this, &winMain::fRowsLocC);
}

void winMain::fRowsBase(int iR, int iY)
{
    objRows& oL = fRowsLine(iR);
    oL = objRow0;
    oL.x = 0;
    oL.y = iY;
    if (iR == 4) {
        oL.spac = 0;
        oL.savS = 0;
    }
}

void winMain::fRowsAdapt()
{
    if (!fraRows)
        return;
    // The settings are part of the show's journal.
    fJourMark();
    int iY[4] = {objRow1.y, 0, 0, 0};
    const int iHeig[4] = {objRow1.heig, objRow2.heig, objRow3.heig, objRow4.heig};
    const int iSpac[4] = {objRow1.spac, objRow2.spac, objRow3.spac, objRow4.spac};
    fraRows->iH = melvoRows::fStac(iY, iHeig, iSpac);
    for (int i = 1; i <= 4; ++i) {
        objRows& oL = fRowsLine(i);
        oL.y = iY[i - 1];
        if (QLabel* wLabe = fRowsLabe(i))
            wLabe->setGeometry(oL.x, oL.y, oL.widt, oL.heig);
    }
    fRowsFramCent();
    fraRows->iX = melvoRows::fKeep(fraRows->iX, gRowsHcenPrev, gRowsHcen);
    fraRows->iY = melvoRows::fKeep(fraRows->iY, gRowsVcenPrev, gRowsVcen);
    if (butRowsCent)
        butRowsCent->hide();
    gRowsHcenPrev = gRowsHcen;
    gRowsVcenPrev = gRowsVcen;
    fRowsFram();
    fRowsTextForm();
}

void winMain::fRowsFram()
{
    if (!fraRows)
        return;
    fraRows->setGeometry(fraRows->iX, fraRows->iY, fraRows->iW, fraRows->iH);
    if (spiRows)
        spiRows->setGeometry(0, 0, fraRows->iW, fraRows->iH);
    fLan2Outp();
    fRowsStat();
    // A hidden frame tells the preview nothing by itself.
    if (fraRows->isHidden())
        fOutpPrev();
}

void winMain::fRowsFramCent()
{
    if (!fraRows)
        return;
    gRowsHcen = fraRows->iW / 2;
    gRowsVcen = fraRows->iH / 2;
}

void winMain::fRowsFramPosi()
{
    if (!fraRows)
        return;
    fRowsFramCent();
    fraRows->iX = melvoRows::fKeep(fraRows->iX, gRowsHcenPrev, gRowsHcen);
    fraRows->iY = melvoRows::fKeep(fraRows->iY, gRowsVcenPrev, gRowsVcen);
    if (butRowsCent)
        butRowsCent->hide();
    gRowsHcenPrev = gRowsHcen;
    gRowsVcenPrev = gRowsVcen;
    fRowsFram();
}

// Moves by keys and buttons, pStep pixels along x (pHori) or y, negative to the left or
// up; the frame keeps a 1-pixel margin on the screen, and a refused move leaves the frame
// and the read-outs alone.
void winMain::fRowsLocMove(bool pHori, int pStep)
{
    if (!fraRows)
        return;
    int& iPosi = pHori ? fraRows->iX : fraRows->iY;
    const int iP = pStep < 0 ? melvoRows::fMoveBack(iPosi, -pStep)
                             : melvoRows::fMoveFore(iPosi, pHori ? fraRows->iW : fraRows->iH,
                                                    pHori ? objOutp.widt : objOutp.heig, pStep);
    if (iP == iPosi)
        return;
    iPosi = iP;
    fRowsFram();
    fOutpSetx();
}

void winMain::fRowsLocU()
{
    fRowsLocMove(false, -1);
}
void winMain::fRowsLocUFast()
{
    fRowsLocMove(false, -5);
}
void winMain::fRowsLocD()
{
    fRowsLocMove(false, 1);
}
void winMain::fRowsLocDFast()
{
    fRowsLocMove(false, 5);
}
void winMain::fRowsLocL()
{
    fRowsLocMove(true, -1);
}
void winMain::fRowsLocLFast()
{
    fRowsLocMove(true, -5);
}
void winMain::fRowsLocR()
{
    fRowsLocMove(true, 1);
}
void winMain::fRowsLocRFast()
{
    fRowsLocMove(true, 5);
}

void winMain::fRowsLocC()
{
    if (!fraRows || !butRowsCent)
        return;
    fRowsFramCent();
    butRowsCent->setGeometry(gRowsHcen - 8, gRowsVcen - 8, 16, 16);
    if (butRowsCent->isHidden()) {
        butRowsCent->show();
        butRowsCent->raise();
    } else
        butRowsCent->hide();
}

// ----------------------------------------------------------------------
// Size commands
// ----------------------------------------------------------------------

void winMain::fRowsDimH(int pH)
{
    if (!fraRows)
        return;
    fraRows->iW = pH;
    for (int i = 1; i <= 4; ++i)
        fRowsLine(i).widt = pH;
    fRowsAdapt();
    fOutpSetx();
}

void winMain::fRowsDimV(int pV)
{
    for (int i = 1; i <= 4; ++i) {
        fRowsLine(i).heig = pV;
        fRowsLine(i).savH = pV;
    }
    objRowsHeig.valu = pV;
    fRowsAdapt();
}

void winMain::fRowsSpac(int pS)
{
    for (int i = 1; i <= 3; ++i) {
        objRows& oL = fRowsLine(i);
        if (!oL.show)
            continue;
        oL.savS = pS;
        oL.spac = pS;
        fRowsSpinSet(eShedSpac, i, pS);
    }
    objRowsSpac.valu = pS;
    fRowsAdapt();
}

void winMain::fRowsRota(int pR)
{
    for (int i = 1; i <= 4; ++i)
        fRowsLine(i).rota = pR;
    objRowsRota.valu = pR;
    fRowsAdapt();
}

void winMain::fShedHeig(int)
{
    for (int i = 1; i <= 4; ++i)
        if (QSpinBox* wSpin = fRowsSpin(eShedHeig, i))
            fRowsLine(i).heig = wSpin->value();
    fRowsAdapt();
}

void winMain::fShedSpac(int)
{
    for (int i = 1; i <= 3; ++i)
        if (QSpinBox* wSpin = fRowsSpin(eShedSpac, i))
            fRowsLine(i).spac = wSpin->value();
    fRowsAdapt();
}

void winMain::fShedRota(int)
{
    for (int i = 1; i <= 4; ++i)
        if (QSpinBox* wSpin = fRowsSpin(eShedRota, i))
            fRowsLine(i).rota = wSpin->value();
    fRowsAdapt();
}

void winMain::fShedOutl(int)
{
    for (int i = 1; i <= 4; ++i)
        if (QSpinBox* wSpin = fRowsSpin(eShedOutl, i))
            fRowsLine(i).outl = wSpin->value();
    fRowsAdapt();
}

// ----------------------------------------------------------------------
// Number of visible lines
// ----------------------------------------------------------------------

void winMain::fRowsNumb()
{
    objRow1.show = objRowsNumb.valu > 0;
    objRow2.show = objRowsNumb.valu > 1;
    objRow3.show = objRowsNumb.valu > 2;
    objRow4.show = objRowsNumb.valu == 4;
    fRowsNumbAdap();
    if (gGridShow)
        fGridInit();
}

void winMain::fShedNumb()
{
    for (int i = 1; i <= 4; ++i)
        if (QRadioButton* wRadi = fRowsRadi(i))
            fRowsLine(i).show = wRadi->isChecked();
    fRowsNumbAdap();
    if (gGridShow)
        fGridInit();
}

void winMain::fRowsNumbAdap()
{
    for (int i = 1; i <= 4; ++i) {
        objRows& oL = fRowsLine(i);
        if (QRadioButton* wRadi = fRowsRadi(i)) {
            const bool bBlok = wRadi->blockSignals(true);
            wRadi->setChecked(oL.show);
            wRadi->blockSignals(bBlok);
        }
        QLabel* wLabe = fRowsLabe(i);
        const bool bWasShow = wLabe && !wLabe->isHidden();
        if (wLabe)
            wLabe->setVisible(oL.show);
        if (oL.show) {
            objRowsNumb.valu = i;
            // A height given since the line was hidden (the font sets hidden lines
            // too) is newer than the kept one; so is the spacing of a line that
            // stays visible.
            if (oL.heig == 0)
                oL.heig = oL.savH;
            else
                oL.savH = oL.heig;
            if (i < 4) {
                if (bWasShow)
                    oL.savS = oL.spac;
                else
                    oL.spac = oL.savS;
            }
        } else {
            // A line hidden already has no spacing of its own to keep.
            if (oL.heig != 0)
                oL.savH = oL.heig;
            if (bWasShow && i < 4)
                oL.savS = oL.spac;
            oL.heig = 0;
            oL.spac = 0;
        }
        fRowsSpinSet(eShedHeig, i, oL.heig);
        if (i < 4)
            fRowsSpinSet(eShedSpac, i, oL.spac);
    }
    fRowsAdapt();
}

void winMain::fRowsChck()
{
    for (int i = 1; i <= 4; ++i)
        if (QRadioButton* wRadi = fRowsRadi(i))
            wRadi->setChecked(false);
    const int iN = objRowsNumb.valu;
    const bool bChck[4] = {iN > 0, iN > 1, iN > 2, iN == 4};
    for (int i = 1; i <= 4; ++i)
        if (QRadioButton* wRadi = fRowsRadi(i))
            wRadi->setChecked(bChck[i - 1]);
}

// ----------------------------------------------------------------------
// Heights and width from the fonts
// ----------------------------------------------------------------------

void winMain::fRowsHeigCalc()
{
    const int iH = melvoRows::fHeigCalc(gRowsFont.pointSize(), objRowsHeig.maxi);
    for (int i = 1; i <= 4; ++i)
        if (fRowsAddr(i))
            fRowsLine(i).heig = iH;
    objRowsHeig.valu = iH;
}

void winMain::fRowsWidtCalc()
{
    if (!fraRows)
        return;
    if (!gWork) {
        fraRows->iW = objOutp.widt - fraRows->iX - 1;
    } else {
        // The widest lines as each display line draws them now: its font may have changed.
        // A load that has just measured every line in these same fonts holds what measuring
        // the table again would give, but for the numbers: that names each line by its row.
        if (!gFileMaxiFont.isEmpty() && gFileMaxiFont == fFileWidtKeyx())
            melvoMaxi::fMaxiRows({gFileMaxiLeng, gFileMaxiGrid, gFileMaxiChar, gFileMaxiRows, gFileMaxiColo,
                                  gFileMaxiLine, gFileMaxiColu});
        else
            fFileMaxiTabl(3, 6);
        // Below the first's, the second language's lines are the frame's too.
        int iLeng = gFileMaxiLeng[0];
        if (!gLan2Trac.fEmpt()) {
            fLan2Meas();
            if (!fLan2Ownx())
                iLeng = qMax(iLeng, gLan2Widt);
        }
        bool bWide = false;
        const int iW = melvoRows::fWidtCalc(iLeng, objRowsWidt.mini, objOutp.basW, &bWide);
        if (bWide) {
            messSkin oMess;
            oMess.fMess(winWind, fraMenu, fL(QStringLiteral("msgFontWideMess")), fL(QStringLiteral("butOkOk")),
                        QString());
        }
        fraRows->iW = iW;
    }
    for (int i = 1; i <= 4; ++i)
        fRowsLine(i).widt = fraRows->iW;
}

void winMain::fRowsFontChan()
{
    fRowsHeigCalc();
    fRowsWidtCalc();
    fRowsAdapt();
}

void winMain::fRowsInit()
{
    if (butRowsCent)
        butRowsCent->hide();
    if (gGridShow)
        return;
    if (!gSettShow) {
        fRowsClear();
        fRowsFram();
        fRowsShow(1);
        return;
    }
    const QString sLine = fL(QStringLiteral("fRowsInit"));
    for (int i = 1; i <= 4; ++i)
        fRowsLine(i).text = sLine + QStringLiteral(" %1 - ").arg(i) + sLine + QStringLiteral(" %1").arg(i);
    if (gSecoText)
        objRow2.text = sLine + QStringLiteral(" 2 / ") + sLine + QStringLiteral(" 1");
    if (gSecoItal)
        objRow2.text = QStringLiteral("<i>") + objRow2.text + QStringLiteral("</i>");
    fRowsFram();
    fRowsTextForm();
    fRowsShow(1);
}

// ----------------------------------------------------------------------
// Drawing
// ----------------------------------------------------------------------

void winMain::fRowsTextForm()
{
    fRowsTextDraw(1);
    fRowsTextDraw(2);
    fRowsTextDraw(3);
    fRowsTextDraw(4);
    if (spiRows)
        spiRows->fSpilShow(spiRims);
    if (fraRows && fraRows->isHidden() && fraPrev)
        fraPrev->update();
    fLan2Outp();
    fWebxLive();
}

namespace {
// Outlined text is the cost of a redraw: antialiased stroking of every glyph outline
// takes several milliseconds per line. The stroke of a glyph depends only on its font,
// the pen and where it falls within a pixel, so each stroked glyph is rasterised once
// and then copied; subtitles reuse the same few letters all evening.
struct oGlypKey
{
    QString sFont;
    quint32 iGlyp;
    int iPhas;
    int iOutl;
    int iTurn; // tenths of a degree the glyph is turned by
    QRgb iColO;
    QRgb iColF;
    bool operator==(const oGlypKey& o) const
    {
        return iGlyp == o.iGlyp && iPhas == o.iPhas && iOutl == o.iOutl && iTurn == o.iTurn && iColO == o.iColO &&
               iColF == o.iColF && sFont == o.sFont;
    }
};

size_t qHash(const oGlypKey& o, size_t iSeed = 0)
{
    return qHashMulti(iSeed, o.sFont, o.iGlyp, o.iPhas, o.iOutl, o.iTurn, o.iColO, o.iColF);
}

struct oGlypImag
{
    QImage oImag;
    QPoint oOffs; // from the pixel that holds the glyph origin to the image's corner
};

// Quarter pixels: finer than the eye follows on a projected subtitle.
constexpr int iRowsPhas = 4;

// pScal: device pixels to a pixel of the line (the screen's density); the glyph is
// stroked at that resolution, and its image says so. pTurn: the glyph turned by that many
// tenths of a degree, clockwise on screen, as a turned line draws it.
// The kept glyphs serve the interface thread and the one that renders ahead: a copy is
// handed out (the image itself is shared), under the lock.
oGlypImag fRowsGlyp(const QRawFont& oFont, const QString& sFont, quint32 iGlyp, int iPhaX, int iPhaY, const QPen& oPen,
                    const QColor& oColF, qreal pScal, int pTurn)
{
    static QMutex oLock;
    static QHash<oGlypKey, oGlypImag> oCach;
    static qsizetype iCachByte = 0;
    const oGlypKey oKey{
        sFont, iGlyp, iPhaX * iRowsPhas + iPhaY, qRound(oPen.widthF() * 8), pTurn, oPen.color().rgba(), oColF.rgba()};
    {
        const QMutexLocker oHold(&oLock);
        auto it = oCach.constFind(oKey);
        if (it != oCach.constEnd())
            return *it;
    }

    QPainterPath oPath = oFont.pathForGlyph(iGlyp);
    if (pTurn != 0)
        oPath = (QTransform().rotate(pTurn / 10.0) * QTransform::fromScale(pScal, pScal)).map(oPath);
    else if (pScal != 1.0)
        oPath = QTransform::fromScale(pScal, pScal).map(oPath);
    oPath.setFillRule(Qt::WindingFill);
    const QPointF oPhas(double(iPhaX) / iRowsPhas, double(iPhaY) / iRowsPhas);
    const double dMarg = oPen.widthF() / 2 + 2;
    const QRectF oBoun = oPath.boundingRect().translated(oPhas).adjusted(-dMarg, -dMarg, dMarg, dMarg);
    oGlypImag oGlyp;
    oGlyp.oOffs = QPoint(qFloor(oBoun.left()), qFloor(oBoun.top()));
    const QSize oSize(qCeil(oBoun.right()) - oGlyp.oOffs.x() + 1, qCeil(oBoun.bottom()) - oGlyp.oOffs.y() + 1);
    oGlyp.oImag = QImage(oSize.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    oGlyp.oImag.fill(Qt::transparent);
    if (!oPath.isEmpty()) {
        QPainter oPain(&oGlyp.oImag);
        oPain.setRenderHint(QPainter::Antialiasing);
        oPain.translate(QPointF(-oGlyp.oOffs) + oPhas);
        oPain.fillPath(oPath, oColF);
        oPain.strokePath(oPath, oPen);
    }
    oGlyp.oImag.setDevicePixelRatio(pScal);
    const QMutexLocker oHold(&oLock);
    // Large fonts with thick outlines make large copies: start afresh past 32 MB.
    if (iCachByte > 32 * 1024 * 1024) {
        oCach.clear();
        iCachByte = 0;
    }
    iCachByte += oGlyp.oImag.sizeInBytes();
    oCach.insert(oKey, oGlyp);
    return oGlyp;
}

// Draws the outline of every glyph of a laid-out document. For a painter that translates
// and turns the line by pTurn tenths of a degree: each glyph is turned, stroked and kept
// at that angle, and placed where the turned line puts its origin.
void fRowsOutlGlyp(QPainter& oPain, QTextDocument& oDocu, const QPen& oPen, const QColor& oColF, int pTurn)
{
    // Glyphs are placed and stroked in the device's pixels: on a screen of twice the
    // density, at twice the resolution, never a picture of the lower one enlarged.
    const qreal dScal = oPain.device() ? oPain.device()->devicePixelRatioF() : 1.0;
    const QTransform oTran = oPain.worldTransform() * QTransform::fromScale(dScal, dScal);
    QPen oPenD = oPen;
    oPenD.setWidthF(oPen.widthF() * dScal);
    oPain.save();
    oPain.resetTransform();
    for (QTextBlock oBlok = oDocu.begin(); oBlok.isValid(); oBlok = oBlok.next()) {
        QTextLayout* oLayo = oBlok.layout();
        if (!oLayo)
            continue;
        const QPointF oBase = oLayo->position();
        // Line by line: the whole-layout call returns no runs in this Qt version.
        QList<QGlyphRun> oRuns;
        for (int iLine = 0; iLine < oLayo->lineCount(); ++iLine)
            oRuns += oLayo->lineAt(iLine).glyphRuns();
        for (const QGlyphRun& oRun : oRuns) {
            const QRawFont oFont = oRun.rawFont();
            const QString sFont = QStringLiteral("%1|%2|%3|%4|%5|%6")
                                      .arg(oFont.familyName(), oFont.styleName())
                                      .arg(oFont.pixelSize())
                                      .arg(int(oFont.weight()))
                                      .arg(int(oFont.style()))
                                      .arg(dScal);
            const QList<quint32> oIndx = oRun.glyphIndexes();
            const QList<QPointF> oPosi = oRun.positions();
            for (qsizetype k = 0; k < oIndx.size() && k < oPosi.size(); ++k) {
                const QPointF oDevi = oTran.map(oBase + oPosi[k]);
                int iX = qFloor(oDevi.x());
                int iY = qFloor(oDevi.y());
                int iPhaX = qRound((oDevi.x() - iX) * iRowsPhas);
                int iPhaY = qRound((oDevi.y() - iY) * iRowsPhas);
                if (iPhaX == iRowsPhas) {
                    iPhaX = 0;
                    ++iX;
                }
                if (iPhaY == iRowsPhas) {
                    iPhaY = 0;
                    ++iY;
                }
                const oGlypImag oGlyp = fRowsGlyp(oFont, sFont, oIndx[k], iPhaX, iPhaY, oPenD, oColF, dScal, pTurn);
                if (dScal == 1.0)
                    oPain.drawImage(iX + oGlyp.oOffs.x(), iY + oGlyp.oOffs.y(), oGlyp.oImag);
                else
                    oPain.drawImage(QPointF((iX + oGlyp.oOffs.x()) / dScal, (iY + oGlyp.oOffs.y()) / dScal),
                                    oGlyp.oImag);
            }
        }
    }
    oPain.restore();
}
} // namespace

namespace {
QImage fRowsTextImag(const QString& sHtml, const objRows& oL, int iW, int iH, qreal pDpr, bool pExac, int pMaxW,
                     QImage* pSpil);
} // namespace

// The text of a line as its label of iW x iH lays it out: what can be seen of it.
QString winMain::fRowsTextSeen(const objRows& oL, int iW, int iH) const
{
    const int iSize = oL.font.pointSize() > 0 ? oL.font.pointSize() : oL.font.pixelSize();
    return melvoSeen::fSeenText(oL.text, melvoSeen::fSeenChar(iW, iH, iSize));
}

void winMain::fRowsTextDraw(int iR)
{
    QLabel* wLabe = fRowsLabe(iR);
    if (!wLabe)
        return;
    QPixmap oSpil;
    wLabe->setPixmap(fRowsTextPixm(fRowsLine(iR), wLabe->width(), wLabe->height(), &oSpil));
    if (spiRows)
        spiRows->fSpilLine(iR - 1, oSpil, wLabe->geometry());
}

// A rendered line is kept under everything its pixels come from, so that any change of
// text, font, colour, outline, rotation, alignment or size finds no entry and renders
// afresh: an entry can never be stale.
QString winMain::fRowsTextKeyx(const objRows& oL, int iW, int iH) const
{
    const QChar cSepa(0x1f);
    // What is laid out of the text, not the whole of a line that may be megabytes long.
    QString sKeyx = fRowsTextSeen(oL, iW, iH);
    sKeyx += cSepa + oL.font.toString();
    for (const QColor& oColo : {oL.colF, oL.colB, oL.colO})
        sKeyx += cSepa + QString::number(oColo.rgba(), 16);
    for (const int iV : {oL.hori, oL.vert, oL.rota, oL.outl, iW, iH, int(gRowsOutlExac), int(iW >= objRowsWidt.maxi)})
        sKeyx += cSepa + QString::number(iV);
    sKeyx += cSepa + QString::number(gRowsDpr);
    return sKeyx;
}

QPixmap winMain::fRowsTextPixm(const objRows& oL, int iW, int iH, QPixmap* pSpil)
{
    if (pSpil)
        *pSpil = QPixmap();
    // A hidden line has no height: its picture is empty.
    if (iW <= 0 || iH <= 0)
        return QPixmap();
    const QString sKeyx = fRowsTextKeyx(oL, iW, iH);
    if (const QPixmap* oHave = gRowsCach.object(sKeyx)) {
        // A turned line is kept with what it draws beyond its band, or rendered again.
        const QPixmap* oBeyo = oL.rota != 0 ? gRowsSpil.object(sKeyx) : nullptr;
        if (oL.rota == 0 || oBeyo) {
            if (pSpil && oBeyo)
                *pSpil = *oBeyo;
            return *oHave;
        }
    }
    QPixmap oSpil;
    const QPixmap oPixm = fRowsTextRend(oL, iW, iH, &oSpil);
    gRowsCach.insert(sKeyx, new QPixmap(oPixm), qMax<qint64>(1, qint64(oPixm.width()) * oPixm.height() * 4 / 1024));
    if (!oSpil.isNull())
        gRowsSpil.insert(sKeyx, new QPixmap(oSpil), qMax<qint64>(1, qint64(oSpil.width()) * oSpil.height() * 4 / 1024));
    if (pSpil)
        *pSpil = oSpil;
    return oPixm;
}

// Renders the lines row iRows would show into the cache, so that the step to it only
// copies them. Lines the row does not fill keep their current text, as fGridRows leaves them.
void winMain::fRowsTextWarm(int iRows)
{
    for (int iR = 1; iR <= 4; ++iR)
        fRowsTextWarmLine(iRows, iR);
}

// Display line iR as row iRows would show it, into the cache: rendered on the thread that
// renders ahead, and taken into the cache when it is done (fRowsTextTake).
void winMain::fRowsTextWarmLine(int iRows, int iR)
{
    QLabel* wLabe = fRowsLabe(iR);
    if (!wLabe || wLabe->width() <= 0 || wLabe->height() <= 0)
        return;
    QString lText[4];
    if (!fGridRowsText(iRows, lText))
        return;
    objRows oL = fRowsLine(iR);
    if (iR <= objRowsNumb.valu)
        oL.text = lText[iR - 1];
    const int iW = wLabe->width();
    const int iH = wLabe->height();
    const QString sKeyx = fRowsTextKeyx(oL, iW, iH);
    if (gRowsCach.contains(sKeyx) || gRowsPend.contains(sKeyx))
        return;
    if (!gRowsPool) {
        gRowsPool = new QThreadPool(this);
        gRowsPool->setMaxThreadCount(1);
        gRowsPool->setExpiryTimeout(-1);
    }
    gRowsPend.insert(sKeyx);
    const QString sHtml = fRowsTextHtml(oL, iW, iH);
    const qreal dDpr = gRowsDpr;
    const bool bExac = gRowsOutlExac;
    const int iMaxW = objRowsWidt.maxi;
    gRowsPool->start([this, sKeyx, sHtml, oL, iW, iH, dDpr, bExac, iMaxW] {
        QImage oSpil;
        const QImage oImag = fRowsTextImag(sHtml, oL, iW, iH, dDpr, bExac, iMaxW, &oSpil);
        QMetaObject::invokeMethod(
            this, [this, sKeyx, oImag, oSpil] { fRowsTextTake(sKeyx, oImag, oSpil); }, Qt::QueuedConnection);
    });
}

// A line rendered ahead: into the cache, unless a step rendered it first (the picture on
// the display stays the one in the cache).
void winMain::fRowsTextTake(const QString& sKeyx, const QImage& oImag, const QImage& oSpil)
{
    gRowsPend.remove(sKeyx);
    if (gRowsCach.contains(sKeyx))
        return;
    const QPixmap oPixm = QPixmap::fromImage(oImag);
    gRowsCach.insert(sKeyx, new QPixmap(oPixm), qMax<qint64>(1, qint64(oPixm.width()) * oPixm.height() * 4 / 1024));
    if (!oSpil.isNull())
        gRowsSpil.insert(sKeyx, new QPixmap(QPixmap::fromImage(oSpil)),
                         qMax<qint64>(1, qint64(oSpil.width()) * oSpil.height() * 4 / 1024));
}

// The rows next to the playback row, rendered ahead on a thread of their own, so that a
// key pressed meanwhile waits for none of it; what a step before asked for and was not
// begun is dropped.
void winMain::fRowsTextWarmNext()
{
    if (!griText || !gGridShow)
        return;
    if (gRowsPool) {
        gRowsPool->clear();
        gRowsPend.clear();
    }
    const int iCurr = qMax(0, griText->currentRow());
    for (const int iRows : {iCurr + 1, iCurr - 1, gRows + 1, iCurr})
        fRowsTextWarm(iRows);
}

// Whether lines are still being rendered ahead.
bool winMain::fRowsTextWarmBusy() const
{
    return !gRowsPend.isEmpty();
}

// The HTML before a line's text: the line's font and colour as a style, its alignment.
QString winMain::fRowsTextPref(const objRows& oL) const
{
    // A font given in pixels reports no point size; its pixel size is what the
    // document needs then.
    const int iSize = oL.font.pointSize() > 0 ? oL.font.pointSize() : oL.font.pixelSize();
    QString sHtml = QStringLiteral("<body bgcolor=transparent><style>p{");
    sHtml += QStringLiteral("color:%1;").arg(oL.colF.name());
    sHtml += QStringLiteral("font-family:%1;").arg(oL.font.family());
    sHtml += QStringLiteral("font-size:%1px;").arg(iSize);
    if (oL.font.weight() > QFont::Normal)
        sHtml += QStringLiteral("font-weight:bold;");
    if (oL.font.italic())
        sHtml += QStringLiteral("font-style:italic;");
    if (oL.font.underline())
        sHtml += QStringLiteral("text-decoration:underline;");
    sHtml += QStringLiteral("}</style>");
    if (oL.hori < 0)
        sHtml += QStringLiteral("<p align=left>");
    else if (oL.hori == 0)
        sHtml += QStringLiteral("<p align=center>");
    else
        sHtml += QStringLiteral("<p align=right>");
    return sHtml;
}

namespace {
// How much a line laid out in oDocu at width iW is narrowed: 1 but for a line that would
// wrap in a label as wide as the frame can be, whose document is then laid out on one
// line, down to a quarter of its size.
qreal fRowsTextShri(QTextDocument& oDocu, int iW, int pMaxW)
{
    if (iW < pMaxW || oDocu.size().height() <= 0)
        return 1.0;
    bool bWrap = oDocu.idealWidth() > iW; // a word longer than the line runs past its end
    for (QTextBlock oBlok = oDocu.begin(); oBlok.isValid() && !bWrap; oBlok = oBlok.next())
        bWrap = oBlok.layout() && oBlok.layout()->lineCount() > 1;
    if (!bWrap)
        return 1.0;
    oDocu.setTextWidth(-1);
    const qreal dNatW = qMax<qreal>(iW, qCeil(oDocu.idealWidth()) + 1);
    // Past a quarter the letters could not be read: such a line (several screens long)
    // wraps as any other, drawn from what can be seen of it.
    if (dNatW > 4.0 * iW) {
        oDocu.setTextWidth(iW);
        return 1.0;
    }
    oDocu.setTextWidth(dNatW);
    return iW / dNatW;
}

// Draws a line's document sHtml as its label of iW x iH shows it, at pDpr device pixels
// to a pixel; pExac: outlines from the outlined document, pMaxW: the widest frame. Touches
// nothing of the window: the rendering ahead runs it on a thread of its own.
// pSpil: for a turned line, what it draws beyond its band (see gRowsSpil); null for a level one.
QImage fRowsTextImag(const QString& sHtml, const objRows& oL, int iW, int iH, qreal pDpr, bool pExac, int pMaxW,
                     QImage* pSpil)
{
    rowsDocu oDocu;
    oDocu.setDocumentMargin(0);
    oDocu.setPageSize(QSizeF(iW, iH));
    oDocu.setTextWidth(iW);
    oDocu.setHtml(sHtml);
    // A line wider than the widest frame the screen allows (too wide, and kept so by the
    // operator) would wrap and lose its first part above the label: it is laid out on one
    // line and drawn narrowed to the label's width instead, whole.
    const qreal dShri = fRowsTextShri(oDocu, iW, pMaxW);
    const qreal dDocW = iW / dShri;

    const qreal dDocH = oDocu.size().height() * dShri;
    qreal dY = 0;
    if (oL.vert == 0)
        dY = (iH / 2) - dDocH / 2;
    else if (oL.vert < 0)
        dY = iH - dDocH;

    // A turned line reaches above and below its band by as much as the band's rectangle,
    // turned as the text is, and its outline: it is drawn on a picture as much taller
    // (iReac device rows above and below), transparent but for the band.
    int iReac = 0;
    if (oL.rota != 0) {
        QTransform oTurn;
        oTurn.translate(0, dY);
        oTurn.translate(iW / 2, iH / 2);
        oTurn.rotate(oL.rota / 10.0);
        oTurn.translate(-(iW / 2), -(iH / 2));
        const QRectF oTurR = oTurn.mapRect(QRectF(0, -dY, iW, iH));
        const qreal dReac = qMax(-oTurR.top(), oTurR.bottom() - iH) + oL.outl / 2.0 + 2;
        iReac = qMax(0, qCeil(dReac * pDpr));
    }

    // At the density of the screen the display is on: the line is laid out in its pixels
    // (iW x iH) and drawn in the device's, text, outline and background alike. An opaque
    // band is drawn as an opaque picture of the screen is.
    const bool bOpaq = oL.colB.alpha() == 255;
    const int iBanW = qCeil(iW * pDpr);
    const int iBanH = qCeil(iH * pDpr);
    QImage oPixm(iBanW, iBanH + 2 * iReac,
                 bOpaq && iReac == 0 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    oPixm.setDevicePixelRatio(pDpr);
    if (iReac == 0)
        oPixm.fill(oL.colB);
    else {
        oPixm.fill(Qt::transparent);
        const QRgb iBand = qPremultiply(oL.colB.rgba());
        for (int y = iReac; y < iReac + iBanH; ++y) {
            QRgb* pLine = reinterpret_cast<QRgb*>(oPixm.scanLine(y));
            std::fill(pLine, pLine + iBanW, iBand);
        }
    }
    QPainter oPain(&oPixm);
    oPain.setRenderHint(QPainter::TextAntialiasing);
    if (iReac != 0)
        oPain.translate(0, iReac / pDpr);
    oPain.translate(0, dY);

    if (oL.rota != 0) {
        oPain.translate(iW / 2, iH / 2);
        oPain.rotate(oL.rota / 10.0);
        oPain.translate(-(iW / 2), -(iH / 2));
    }
    if (dShri != 1.0)
        oPain.scale(dShri, dShri);

    // No clip in document coordinates: a document taller than the label, aligned to
    // the bottom, must show its last line on the bottom edge; the pixmap's own edges
    // cut whatever lies outside the label.
    if (oL.outl != 0) {
        const QPen oPen(QBrush(oL.colO), oL.outl, Qt::SolidLine);
        // The kept glyphs are of the line's own size: a narrowed line takes the document.
        if (!pExac && dShri == 1.0)
            fRowsOutlGlyp(oPain, oDocu, oPen, oL.colF, oL.rota);
        else {
            rowsDocu oOutl;
            oOutl.setDocumentMargin(0);
            oOutl.setPageSize(QSizeF(dDocW, iH));
            oOutl.setTextWidth(dDocW);
            oOutl.setHtml(sHtml);
            QTextCharFormat oForm;
            oForm.setTextOutline(oPen);
            QTextCursor oCurs(&oOutl);
            oCurs.select(QTextCursor::Document);
            oCurs.mergeCharFormat(oForm);
            oOutl.drawContents(&oPain);
        }
    }
    oDocu.drawContents(&oPain);
    oPain.end();
    if (pSpil)
        *pSpil = QImage();
    if (iReac == 0)
        return oPixm;
    QImage oBand = oPixm.copy(0, iReac, iBanW, iBanH);
    if (bOpaq)
        oBand = std::move(oBand).convertToFormat(QImage::Format_RGB32);
    oBand.setDevicePixelRatio(pDpr);
    if (pSpil) {
        // The band and what lies on it are the label's.
        for (int y = iReac; y < iReac + iBanH; ++y)
            std::fill_n(oPixm.scanLine(y), oPixm.bytesPerLine(), uchar(0));
        *pSpil = oPixm;
    }
    return oBand;
}
} // namespace

// The HTML of a line as its label of iW x iH draws it: only what can be seen is laid out,
// the text bounded before it is drawn.
QString winMain::fRowsTextHtml(const objRows& oL, int iW, int iH) const
{
    return fRowsTextPref(oL) + fRowsTextSeen(oL, iW, iH) + QStringLiteral("</p>");
}

QPixmap winMain::fRowsTextRend(const objRows& oL, int iW, int iH, QPixmap* pSpil)
{
    QImage oSpil;
    const QPixmap oPixm = QPixmap::fromImage(
        fRowsTextImag(fRowsTextHtml(oL, iW, iH), oL, iW, iH, gRowsDpr, gRowsOutlExac, objRowsWidt.maxi, &oSpil));
    if (pSpil)
        *pSpil = oSpil.isNull() ? QPixmap() : QPixmap::fromImage(oSpil);
    return oPixm;
}

void winMain::fRowsClear()
{
    // A blank is a blank of both languages; timed, the second's own times bring it back.
    for (QString& s : gLan2Firs)
        s.clear();
    gLan2Show = -1;
    objRow1.text.clear();
    objRow2.text.clear();
    objRow3.text.clear();
    objRow4.text.clear();
    fRowsTextForm();
    fRowsPain();
}

void winMain::fRowsPain()
{
    if (fraRows && fraRows->isVisible())
        fraRows->repaint();
    // What turned lines draw beyond the frame's edges, with it.
    if (spiRims && spiRims->isVisible())
        spiRims->repaint();
}

void winMain::fRowsShow(int pShow)
{
    // After a panic, showing the display is the one way back: it shows, whatever it was.
    if (pShow == -1 && bPaniOutp) {
        bPaniOutp = false;
        sShow = true;
    } else if (pShow == -1)
        sShow = !sShow;
    else
        sShow = (pShow == 1);
    fRowsVisi();
    const bool bOpen = sShow && !bPaniOutp;
    if (butRoll)
        butRoll->setIcon(
            QIcon(bOpen ? QStringLiteral(":/Imag/Melvo_roll_open.png") : QStringLiteral(":/Imag/Melvo_roll_clos.png")));
    fOutpPrev();
    fNextShow();
    fWebxLive();
    fJourMark();
}

void winMain::fRowsShowSlot()
{
    fRowsShow(-1);
}

// ----------------------------------------------------------------------
// Alignment: one slot per target, one worker per kind
// ----------------------------------------------------------------------

// The alignment workers: set the horizontal (pHori) or vertical alignment of every
// addressed line, then redraw.
void winMain::fRowsAlig(bool pHori, int pValu)
{
    for (int i = 1; i <= 4; ++i)
        if (fRowsAddr(i))
            (pHori ? fRowsLine(i).hori : fRowsLine(i).vert) = pValu;
    fRowsTextForm();
}

void winMain::fRowsHoriLeft()
{
    fRowsAlig(true, -1);
}
void winMain::fRowsHoriCent()
{
    fRowsAlig(true, 0);
}
void winMain::fRowsHoriRigh()
{
    fRowsAlig(true, 1);
}
void winMain::fRowsVertTopy()
{
    fRowsAlig(false, 1);
}
void winMain::fRowsVertCent()
{
    fRowsAlig(false, 0);
}
void winMain::fRowsVertBott()
{
    fRowsAlig(false, -1);
}

// clang-format off
void winMain::fRowsHoriLef0() { gShed = 0; fRowsHoriLeft(); }
void winMain::fRowsHoriLef1() { gShed = 1; fRowsHoriLeft(); }
void winMain::fRowsHoriLef2() { gShed = 2; fRowsHoriLeft(); }
void winMain::fRowsHoriLef3() { gShed = 3; fRowsHoriLeft(); }
void winMain::fRowsHoriLef4() { gShed = 4; fRowsHoriLeft(); }
void winMain::fRowsHoriCen0() { gShed = 0; fRowsHoriCent(); }
void winMain::fRowsHoriCen1() { gShed = 1; fRowsHoriCent(); }
void winMain::fRowsHoriCen2() { gShed = 2; fRowsHoriCent(); }
void winMain::fRowsHoriCen3() { gShed = 3; fRowsHoriCent(); }
void winMain::fRowsHoriCen4() { gShed = 4; fRowsHoriCent(); }
void winMain::fRowsHoriRig0() { gShed = 0; fRowsHoriRigh(); }
void winMain::fRowsHoriRig1() { gShed = 1; fRowsHoriRigh(); }
void winMain::fRowsHoriRig2() { gShed = 2; fRowsHoriRigh(); }
void winMain::fRowsHoriRig3() { gShed = 3; fRowsHoriRigh(); }
void winMain::fRowsHoriRig4() { gShed = 4; fRowsHoriRigh(); }
void winMain::fRowsVertTop0() { gShed = 0; fRowsVertTopy(); }
void winMain::fRowsVertTop1() { gShed = 1; fRowsVertTopy(); }
void winMain::fRowsVertTop2() { gShed = 2; fRowsVertTopy(); }
void winMain::fRowsVertTop3() { gShed = 3; fRowsVertTopy(); }
void winMain::fRowsVertTop4() { gShed = 4; fRowsVertTopy(); }
void winMain::fRowsVertCen0() { gShed = 0; fRowsVertCent(); }
void winMain::fRowsVertCen1() { gShed = 1; fRowsVertCent(); }
void winMain::fRowsVertCen2() { gShed = 2; fRowsVertCent(); }
void winMain::fRowsVertCen3() { gShed = 3; fRowsVertCent(); }
void winMain::fRowsVertCen4() { gShed = 4; fRowsVertCent(); }
void winMain::fRowsVertBot0() { gShed = 0; fRowsVertBott(); }
void winMain::fRowsVertBot1() { gShed = 1; fRowsVertBott(); }
void winMain::fRowsVertBot2() { gShed = 2; fRowsVertBott(); }
void winMain::fRowsVertBot3() { gShed = 3; fRowsVertBott(); }
void winMain::fRowsVertBot4() { gShed = 4; fRowsVertBott(); }
void winMain::fRowsColo() { gShed = 0; fRowsColoDial(); }
void winMain::fRowsCol1() { gShed = 1; fRowsColoDial(); }
void winMain::fRowsCol2() { gShed = 2; fRowsColoDial(); }
void winMain::fRowsCol3() { gShed = 3; fRowsColoDial(); }
void winMain::fRowsCol4() { gShed = 4; fRowsColoDial(); }
void winMain::fRowsBack() { gShed = 0; fRowsBackDial(); }
void winMain::fRowsBac1() { gShed = 1; fRowsBackDial(); }
void winMain::fRowsBac2() { gShed = 2; fRowsBackDial(); }
void winMain::fRowsBac3() { gShed = 3; fRowsBackDial(); }
void winMain::fRowsBac4() { gShed = 4; fRowsBackDial(); }
void winMain::fRowsOutl() { gShed = 0; fRowsOutlDial(); }
void winMain::fRowsOut1() { gShed = 1; fRowsOutlDial(); }
void winMain::fRowsOut2() { gShed = 2; fRowsOutlDial(); }
void winMain::fRowsOut3() { gShed = 3; fRowsOutlDial(); }
void winMain::fRowsOut4() { gShed = 4; fRowsOutlDial(); }
void winMain::fRowsFont() { gShed = 0; fRowsFontDial(); }
void winMain::fRowsFon1() { gShed = 1; fRowsFontDial(); }
void winMain::fRowsFon2() { gShed = 2; fRowsFontDial(); }
void winMain::fRowsFon3() { gShed = 3; fRowsFontDial(); }
void winMain::fRowsFon4() { gShed = 4; fRowsFontDial(); }
// clang-format on

// ----------------------------------------------------------------------
// Pickers: each command opens its picker, or closes it when it is open
// ----------------------------------------------------------------------

void winMain::fRowsPickClos(QPointer<QFrame>& pPick)
{
    if (pPick) {
        // The shared pointers are plain: left on a released picker, the next command
        // that looks at them (the screen colour, the grid font) would use freed memory.
        if (static_cast<QFrame*>(diaColo) == pPick.data())
            diaColo = nullptr;
        if (static_cast<QFrame*>(diaFont) == pPick.data())
            diaFont = nullptr;
        pPick->close();
        pPick->deleteLater();
    }
    pPick = nullptr;
}

// A picker that gave its result or was closed by its own button stays hidden: it goes
// when its kind is opened again, so an evening of colour changes leaves nothing behind.
void winMain::fRowsPickFree(QPointer<QFrame>& pPick)
{
    if (pPick && pPick->isHidden())
        fRowsPickClos(pPick);
}

// The three colour commands share one toggle: the picker of the command closes when it
// is open, else a new one opens on the colour of the addressed line(s).
void winMain::fRowsColoOpen(bool& pFlag, QPointer<QFrame>& pPick, const QString& sTitl, const QString& sColo,
                            void (winMain::*pClos)(), void (winMain::*pGet)(QColor))
{
    if (pFlag) {
        fRowsPickClos(pPick);
        pFlag = false;
        return;
    }
    pFlag = true;
    fRowsPickFree(pPick);
    diaColo = new diaColoSkin(winWind, fraMenu, fL(sTitl), sColo);
    pPick = diaColo;
    connect(diaColo, &diaColoSkin::sClosed, this, pClos);
    connect(diaColo, &diaColoSkin::sColorGet, this, pGet);
}

void winMain::fRowsColoDial()
{
    fRowsColoOpen(gColoDial, gRowsColoPick, QStringLiteral("diaTextColo"),
                  gShed == 0 ? gRowsColo : fRowsLine(gShed).colF.name(), &winMain::fColoDialClos,
                  &winMain::fRowsColoGet);
}

void winMain::fRowsBackDial()
{
    fRowsColoOpen(gBackDial, gRowsBackPick, QStringLiteral("diaRowsBack"),
                  gShed == 0 ? gRowsBack : fRowsLine(gShed).colB.name(), &winMain::fBackDialClos,
                  &winMain::fRowsBackGet);
}

void winMain::fRowsOutlDial()
{
    fRowsColoOpen(gOutlDial, gRowsOutlPick, QStringLiteral("diaColoOutl"),
                  gShed == 0 ? gOutlColo.name() : fRowsLine(gShed).colO.name(), &winMain::fOutlDialClos,
                  &winMain::fRowsOutlGet);
}

void winMain::fRowsFontDial()
{
    if (gFontDial) {
        fRowsPickClos(gRowsFontPick);
        gFontDial = false;
        return;
    }
    gFontDial = true;
    const QFont oFont = gShed == 0 ? gRowsFont : fRowsLine(gShed).font;
    fRowsPickFree(gRowsFontPick);
    diaFont = new diaFontSkin(winWind, fraMenu, fL(QStringLiteral("diaTextFont")), oFont);
    gRowsFontPick = diaFont;
    connect(diaFont, &diaFontSkin::sClosed, this, &winMain::fFontDialClos);
    connect(diaFont, &diaFontSkin::sFontGet, this, &winMain::fRowsFontGet);
}

void winMain::fRowsColoGet(QColor pColo)
{
    gColoDial = false;
    if (!pColo.isValid())
        return;
    for (int i = 1; i <= 4; ++i)
        if (fRowsAddr(i))
            fRowsLine(i).colF = pColo;
    gRowsColo = pColo.name();
    fRowsTextForm();
}

void winMain::fRowsBackGet(QColor pColo)
{
    gBackDial = false;
    if (!pColo.isValid())
        return;
    for (int i = 1; i <= 4; ++i)
        if (fRowsAddr(i))
            fRowsLine(i).colB = pColo;
    gRowsBack = pColo.name();
    fRowsTextForm();
}

void winMain::fRowsOutlGet(QColor pColo)
{
    gOutlDial = false;
    if (!pColo.isValid())
        return;
    gOutlColo = pColo;
    for (int i = 1; i <= 4; ++i)
        if (fRowsAddr(i))
            fRowsLine(i).colO = pColo;
    fRowsTextForm();
}

void winMain::fRowsFontGet(QFont pFont)
{
    // Below 8 points the line height (2 p / 1.3) would fall under what a line can show.
    if (pFont.pointSize() <= 7)
        pFont.setPointSize(8);
    for (int i = 1; i <= 4; ++i)
        if (fRowsAddr(i))
            fRowsLine(i).font = pFont;
    gRowsFont = pFont;
    fRowsFontChan();
    gFontDial = false;
}

void winMain::fRowsOutlThik(int pO)
{
    for (int i = 1; i <= 4; ++i) {
        fRowsLine(i).outl = pO;
        fRowsSpinSet(eShedOutl, i, pO);
    }
    objRowsOutl.valu = pO;
    fRowsAdapt();
}

void winMain::fRowsSeco(int iChck)
{
    gSecoText = (iChck != 0);
    if (!gWork)
        fRowsInit();
    else if (griText)
        fGridRows(griText->currentRow());
}

void winMain::fRowsItal(int iChck)
{
    gSecoItal = (iChck != 0);
    if (!gWork)
        fRowsInit();
    else if (griText)
        fGridRows(griText->currentRow());
}

void winMain::fColoDialClos()
{
    gColoDial = false;
}

void winMain::fBackDialClos()
{
    gBackDial = false;
}

void winMain::fOutlDialClos()
{
    gOutlDial = false;
}

void winMain::fFontDialClos()
{
    gFontDial = false;
}
