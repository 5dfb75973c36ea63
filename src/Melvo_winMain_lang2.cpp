// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_winMain.h"

#include "Melvo_cueSkin.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_loadPump.h"
#include "Melvo_outSkin.h"
#include "Melvo_widtMeas.h"

#include "melvoDcpx.h"
#include "melvoEnco.h"
#include "melvoFile.h"
#include "melvoFlog.h"
#include "melvoLang.h"
#include "melvoRows.h"
#include "melvoSsax.h"
#include "melvoStlx.h"
#include "melvoVttx.h"
#include "melvoWrit.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>

#include <memory>

// ---- the second language: a second file, its subtitles after the first's in the frame or on
// a screen of its own, its rows in the grid beside the first's ----

void winMain::fLan2Dial()
{
    if (gLan2Dial) {
        if (diaLan2) {
            diaLan2->disconnect(this);
            diaLan2->close();
        }
        gLan2Dial = false;
        return;
    }
    fWindLogoHide();
    if (!gLan2File.isEmpty()) {
        messSkin oMess;
        if (oMess.fMess(winWind, fraMenu,
                        fL(QStringLiteral("Lan2ClosMess")) + QStringLiteral("|%1").arg(QFileInfo(gLan2File).fileName()),
                        fL(QStringLiteral("butYeYe")), fL(QStringLiteral("butNoNo"))))
            fLan2Clos();
        return;
    }
    gLan2Dial = true;
    diaLan2 = new diaFileSkin(winWind, fraMenu, fL(QStringLiteral("diaLan2")), fL(QStringLiteral("diaFileFolder")),
                              fL(QStringLiteral("diaFileName")), fL(QStringLiteral("diaFileType")), fFileFilt());
    connect(diaLan2, &diaFileSkin::sFileGet, this, &winMain::fLan2DialRepo);
    connect(diaLan2, &diaFileSkin::sClosed, this, [this] {
        gLan2Dial = false;
        if (fraMenu)
            fraMenu->setFocus();
    });
}

void winMain::fLan2DialRepo(QString sFile)
{
    gLan2Dial = false;
    if (fraMenu)
        fraMenu->setFocus();
    if (sFile.isEmpty() || !fLan2Read(sFile))
        return;
    gLan2Base = objRowsNumb.valu;
    gLan2Rais = 0;
    gLan2Away = false;
    // Its screen, when it has one, is taken from the console's choice of screens.
    fOutpPlac();
    if (gGridShow && griText)
        fGridInit();
}

bool winMain::fLan2Read(const QString& sFile)
{
    // Read as the first file is: on the reading's thread, with the progress bar, and
    // Escape stops it (nothing of it is kept then).
    std::unique_ptr<QProgressBar> pProg(fFileProg(1));
    objLoadPump fPump(pProg.get());
    const QScopedValueRollback<bool> oBusy(gFileBusy, true);
    melvoFile::Read oRead;
    fPump.fWork([&](const std::function<bool(int)>&) {
        oRead = melvoFile::fFileRead(sFile);
        return true;
    });
    if (oRead.eKind != melvoFile::Good) {
        fPump.fHide();
        messSkin oMess;
        oMess.fMess(winWind, fraMenu,
                    fL(QStringLiteral("FileProbWarnMess")) + QStringLiteral("|%1|%2").arg(sFile, fFileReadErro(oRead)),
                    fL(QStringLiteral("butOkOk")), QString());
        return false;
    }
    const QByteArray bByte = std::move(oRead.bByte);
    const melvoCuex::Kind eKind = melvoCuex::fKind(sFile);
    const bool bSrtx = QFileInfo(sFile).suffix().toLower() == QLatin1String("srt");
    const bool bTime = eKind != melvoCuex::None || bSrtx;
    // The bar counts blocks in EBU STL, lines in the others.
    fPump.fRang(eKind == melvoCuex::Stlx ? int(qMin(bByte.size() / 128 + 1, qsizetype(1) << 30))
                                         : int(qMin(bByte.count('\n') + 1, qsizetype(1) << 30)));
    // The reading's thread touches nothing of the window: the texts from a copy of the table.
    const melvoCuex::Look fLook = [lCode = gLangCode, lText = gLangText](const QString& sKeyx) {
        return melvoLang::fLangFind(lCode, lText, sKeyx);
    };
    const bool bKeep = gSrtxKeep;
    melvoSrtx::Resu oResu = fPump.fWork([&](const std::function<bool(int)>& fStop) {
        const melvoForm::Carry oCarr;
        switch (eKind) {
        case melvoCuex::Vttx: return melvoVttx::fReadAll(bByte, 0, oCarr, fStop, bKeep, fLook);
        case melvoCuex::Ssax: return melvoSsax::fReadAll(bByte, 0, oCarr, fStop, bKeep, fLook);
        case melvoCuex::Stlx: return melvoStlx::fReadAll(bByte, 0, oCarr, fStop, bKeep, fLook);
        case melvoCuex::Dcpx: return melvoDcpx::fReadAll(bByte, 0, oCarr, fStop, bKeep, fLook);
        case melvoCuex::None: break;
        }
        const melvoEnco::Text oText(bByte, melvoEnco::fEncoProb(bByte));
        if (bSrtx)
            return melvoSrtx::fReadAll(oText, 0, oCarr, fStop, bKeep);
        melvoForm::TextResu oText1 = melvoForm::fTextRead(oText, oCarr, fStop);
        melvoSrtx::Resu oPlai;
        oPlai.bStop = oText1.bStop;
        oPlai.lBloc = std::move(oText1.lSubt);
        return oPlai;
    });
    fPump.fHide();
    if (oResu.bStop || fPump.bStop)
        return false;
    gLan2Trac.fTake(oResu.lBloc, bTime);
    gLan2File = sFile;
    gLan2Show = -1;
    fLan2Meas();
    // Its problems go to a log of its own, beside it, as the first file's go to its own.
    if (!oResu.sErro.isEmpty() && !melvoFlog::fFlogSame(sFile)) {
        QString sText;
        for (const QString& sLine : melvoFlog::fFlogErroList(oResu.sErro))
            sText += sLine;
        QString sErro;
        melvoWrit::fWritSave(melvoFlog::fFlogName(sFile), sText.toUtf8(), sErro);
    }
    if (!oResu.bOkay || oResu.iSkip > 0) {
        messSkin oMess;
        oMess.fMess(winWind, fraMenu,
                    fL(QStringLiteral("Lan2ProbMess")) +
                        QStringLiteral("|%1").arg(QDir::toNativeSeparators(melvoFlog::fFlogName(sFile))),
                    fL(QStringLiteral("butOkOk")), QString());
    }
    return true;
}

void winMain::fLan2Clos()
{
    gLan2File.clear();
    std::vector<melvoForm::Subt> lNone;
    gLan2Trac.fTake(lNone, false);
    gLan2Show = -1;
    gLan2Widt = 0;
    gLan2Away = false;
    // The lines it added go with it, unless the operator has set a count since.
    if (gLan2Rais > 0 && objRowsNumb.valu == gLan2Rais && gLan2Base > 0) {
        objRowsNumb.valu = gLan2Base;
        fRowsChck();
        fRowsNumb();
    }
    gLan2Rais = 0;
    fOutpPlac();
    fLan2Draw(true);
    if (gGridShow && griText)
        fGridInit();
}

// The subtitle of the second file that goes with the display now: by the clock when timed,
// by the first file's row by hand.
int winMain::fLan2Find() const
{
    if (gLan2Trac.fEmpt())
        return -1;
    if (gAuto)
        return gLan2Trac.fFindTime(timAuto);
    return griText ? gLan2Trac.fFindRows(griText->currentRow()) : -1;
}

void winMain::fLan2Stak(QString (&lText)[4])
{
    for (int k = 0; k < 4; ++k)
        gLan2Firs[k] = lText[k];
    gLan2Show = fLan2Find();
    // On its own screen the first's frame keeps the first's lines alone.
    if (gLan2Show < 0 || fLan2Ownx())
        return;
    const melvoLan2::Row& oRow = gLan2Trac.fRows(gLan2Show);
    melvoLan2::fStak(lText, gLan2Firs, oRow.sText);
}

// Both languages on the display again, the first as it stands; pAlwa: also when the second's
// subtitle has not changed (a file opened or closed).
void winMain::fLan2Draw(bool pAlwa)
{
    const int iFind = fLan2Find();
    if (!pAlwa && iFind == gLan2Show)
        return;
    if (fLan2Ownx() && !pAlwa) {
        gLan2Show = iFind;
        fLan2Outp();
        return;
    }
    QString lText[4];
    bool bBlan = true;
    for (int k = 0; k < 4; ++k) {
        lText[k] = gLan2Firs[k];
        bBlan = bBlan && lText[k].isEmpty();
    }
    // By hand a blank is a blank of both.
    if (!gAuto && bBlan)
        return;
    fLan2Stak(lText);
    const int iNumb = objRowsNumb.valu;
    objRow1.text = lText[0];
    objRow2.text = iNumb > 1 ? lText[1] : QString();
    objRow3.text = iNumb > 2 ? lText[2] : QString();
    objRow4.text = iNumb > 3 ? lText[3] : QString();
    fRowsTextForm();
    fRowsPain();
}

// Timed: the second file's subtitles come and go by its own times, between the first's too.
void winMain::fLan2Tick()
{
    if (!gLan2Trac.fEmpt() && gAuto)
        fLan2Draw(false);
}

// ---- on a screen of its own ----

QString winMain::fLan2Want() const
{
    return gLan2Plac == 1 && !gLan2Trac.fEmpt() ? gLan2Scre : QString();
}

bool winMain::fLan2Ownx() const
{
    return fLan2Want().size() > 0 && winLan2 && !winLan2->isHidden();
}

// Where the second file's lines go as the screens stand (called whenever the output is
// placed): its window on its screen, or none and its lines below the first's.
void winMain::fLan2Plac()
{
    if (!fraRows || !winWind)
        return;
    const QList<QScreen*> lScre = QGuiApplication::screens();
    const int iSeco = fOutpRoom().seco;
    QScreen* oScre = iSeco >= 0 && iSeco < lScre.size() ? lScre.at(iSeco) : nullptr;
    const bool bWant = gLan2Plac == 1 && !gLan2Trac.fEmpt();
    if (oScre) {
        if (!winLan2) {
            winLan2 = new outpSkin(this);
            winLan2->setObjectName(QStringLiteral("winLan2"));
            winLan2->setStyleSheet(winWind->styleSheet().isEmpty() ? winLan2->styleSheet() : winWind->styleSheet());
            fraLan2 = new rowSkin(winLan2, fraRows->iW, fraRows->iH);
            fraLan2->setObjectName(QStringLiteral("fraLan2"));
            fraLan2->setAttribute(Qt::WA_TransparentForMouseEvents);
            fraLan2->setCursor(Qt::BlankCursor);
            for (int i = 0; i < 4; ++i) {
                texLan2[i] = new QLabel(fraLan2);
                texLan2[i]->setObjectName(QStringLiteral("texLan%1").arg(i + 1));
                texLan2[i]->setContentsMargins(0, 0, 0, 0);
                texLan2[i]->setMargin(0);
                texLan2[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            }
            spiLan2 = new rowSpil(fraLan2);
            spiLan2->hide();
            spiLan2Rims = new rowSpil(winLan2);
            spiLan2Rims->hide();
            spiLan2Rims->fRimsOver(fraLan2);
            fraLan2Hold = new holdSkin(winLan2);
            fraLan2Hold->hide();
        }
        winLan2->setScreen(oScre);
        winLan2->setGeometry(oScre->geometry());
        winLan2->show();
        gLan2Away = false;
    } else {
        if (winLan2)
            winLan2->hide();
        // Asked for a screen it cannot have: told once, until it has it.
        if (bWant && !gLan2Away && gGridShow) {
            bool bThere = false;
            for (const QScreen* oHave : lScre)
                bThere = bThere || oHave->name() == gLan2Scre.trimmed();
            fNotiShow(gLan2Scre.trimmed().isEmpty() ? fL(QStringLiteral("msgLan2None"))
                      : bThere                      ? fL(QStringLiteral("msgLan2Take")).arg(gLan2Scre.trimmed())
                                                    : fL(QStringLiteral("msgLan2Away")).arg(gLan2Scre.trimmed()));
        }
        gLan2Away = bWant;
    }
    fLan2List();
    // Without a second file the first's lines are as the first's own paths drew them.
    if (gLan2Trac.fEmpt())
        return;
    fLan2Numb();
    fLan2Fits();
    fLan2Draw(true);
    fLan2Outp();
}

// Each of its lines may take any display line (after a first's blank, the first), so each
// is measured in the widest of the four fonts: a bound first, shaped only where the bound
// passes the widest so far.
void winMain::fLan2Meas()
{
    gLan2Widt = 0;
    if (gLan2Trac.fEmpt())
        return;
    const std::unique_ptr<objWidtMeas> oMeas(fFileWidtMeas());
    for (int i = 0; i < gLan2Trac.fCoun(); ++i)
        for (const QString& sLine : gLan2Trac.fRows(i).sText) {
            if (sLine.isEmpty())
                continue;
            for (int iL = 1; iL <= 4; ++iL) {
                const int iHigh = oMeas->fRowsHigh(sLine, iL);
                if (iHigh >= 0 && iHigh <= gLan2Widt)
                    continue;
                gLan2Widt = qMax(gLan2Widt, oMeas->fRowsExac(sLine, iL));
            }
        }
}

// Below the first's lines, a wider line of the second is never drawn outside the frame: the
// frame widens to it about its centre, within the screen, as a load fits the first's.
void winMain::fLan2Fits()
{
    if (!fraRows || gLan2Trac.fEmpt() || fLan2Ownx())
        return;
    const int iW = melvoRows::fWidtCalc(gLan2Widt, objRowsWidt.mini, objOutp.basW, nullptr);
    if (iW <= fraRows->iW)
        return;
    fraRows->iW = iW;
    for (int i = 1; i <= 4; ++i)
        fRowsLine(i).widt = iW;
    fRowsAdapt();
}

// The display's lines: below the first's, as many more as the second has (up to four); on
// its own screen, as many as the larger of the two has. Never fewer than the operator's.
void winMain::fLan2Numb()
{
    if (gLan2Trac.fEmpt() || gLan2Trac.iText <= 0 || gLan2Base <= 0)
        return;
    const int iWant = fLan2Ownx() ? qMax(gLan2Base, gLan2Trac.iText) : gLan2Base + gLan2Trac.iText;
    if (objRowsNumb.valu >= qMin(4, iWant))
        return;
    objRowsNumb.valu = qMin(4, iWant);
    gLan2Rais = objRowsNumb.valu;
    fRowsChck();
    fRowsNumb();
}

// Its frame as the first's stands: the same size and lines, each in the style of the first
// language's line of its place, its centre where the first's is, in proportion to the
// screens. Held, the audience keeps what it had; in panic, black.
void winMain::fLan2Outp()
{
    if (!winLan2 || !fraLan2 || !fraRows || winLan2->isHidden())
        return;
    if (bHoldOutp)
        return;
    const QRect oScre = winLan2->geometry();
    // As wide as the first's frame, or as its own widest line where that is wider.
    const int iW = qMin(qMax(fraRows->iW, gLan2Widt + gLan2Widt % 2), qMax(1, oScre.width() - 2));
    const int iH = fraRows->iH;
    const int iCenX = int(qint64(fraRows->iX + fraRows->iW / 2) * oScre.width() / qMax(1, objOutp.widt));
    const int iCenY = int(qint64(fraRows->iY + fraRows->iH / 2) * oScre.height() / qMax(1, objOutp.heig));
    fraLan2->iW = iW;
    fraLan2->iH = iH;
    fraLan2->iX = qBound(1, iCenX - iW / 2, qMax(1, oScre.width() - iW - 1));
    fraLan2->iY = qBound(1, iCenY - iH / 2, qMax(1, oScre.height() - iH - 1));
    fraLan2->setGeometry(fraLan2->iX, fraLan2->iY, iW, iH);
    const melvoLan2::Row* oRow =
        gLan2Show >= 0 && gLan2Show < gLan2Trac.fCoun() ? &gLan2Trac.fRows(gLan2Show) : nullptr;
    // At the density of its own screen, which may not be the first output's.
    const QScopedValueRollback<qreal> oDpr(gRowsDpr,
                                           winLan2->screen() ? winLan2->screen()->devicePixelRatio() : gRowsDpr);
    for (int i = 1; i <= 4; ++i) {
        QLabel* wLabe = texLan2[i - 1];
        const QLabel* wFirs = fRowsLabe(i);
        if (!wLabe || !wFirs)
            continue;
        objRows oL = fRowsLine(i);
        oL.text = oRow && i <= objRowsNumb.valu ? oRow->sText[i - 1] : QString();
        wLabe->setGeometry(0, wFirs->y(), iW, wFirs->height());
        QPixmap oSpil;
        wLabe->setPixmap(fRowsTextPixm(oL, wLabe->width(), wLabe->height(), &oSpil));
        wLabe->setVisible(!wFirs->isHidden());
        if (spiLan2)
            spiLan2->fSpilLine(i - 1, wFirs->isHidden() ? QPixmap() : oSpil, wLabe->geometry());
    }
    if (spiLan2) {
        spiLan2->setGeometry(0, 0, iW, iH);
        spiLan2->raise();
        spiLan2->fSpilShow(spiLan2Rims);
    }
    fraLan2->setVisible(sShow && !bPaniOutp);
    if (fraLan2Hold) {
        // Black at once when the panic begins, as the first output is.
        const bool bBlac = bPaniOutp && fraLan2Hold->isHidden();
        fraLan2Hold->oPixm = QPixmap();
        fraLan2Hold->setGeometry(winLan2->rect());
        fraLan2Hold->setVisible(bPaniOutp);
        fraLan2Hold->raise();
        if (bBlac)
            winLan2->repaint();
    }
}

// ---- the General page: its place and its screen ----

namespace {
QLabel* fLan2Labe(QWidget* pPare, const QString& sName, const QString& sText, int iX, int iY)
{
    auto* lab = new QLabel(pPare);
    // A text of the language file as written, never read as markup.
    lab->setTextFormat(Qt::PlainText);
    lab->setText(sText);
    lab->setObjectName(sName);
    lab->move(iX, iY);
    lab->adjustSize();
    return lab;
}

QRadioButton* fLan2Radi(QWidget* pPare, const QString& sName, const QString& sText, int iY)
{
    auto* rad = new QRadioButton(sText, pPare);
    rad->setObjectName(sName);
    rad->setStyleSheet(QStringLiteral("color:#ffffff;border:none;"));
    rad->setGeometry(3, iY, 89, 16);
    return rad;
}
} // namespace

void winMain::fSettCreaLan2()
{
    QWidget* p = tabGene;
    labLan2Plac = fLan2Labe(p, QStringLiteral("labLan2Plac"), fL(QStringLiteral("labLan2Plac")), 210, 10);
    auto* g = new grpSkin(p, 210, 30, 95, 40);
    radLan2Belo = fLan2Radi(g, QStringLiteral("radLan2Belo"), fL(QStringLiteral("radLan2Belo")), 3);
    radLan2Ownx = fLan2Radi(g, QStringLiteral("radLan2Ownx"), fL(QStringLiteral("radLan2Ownx")), 19);
    (gLan2Plac == 1 ? radLan2Ownx : radLan2Belo)->setChecked(true);
    connect(radLan2Belo, &QRadioButton::clicked, this, &winMain::fLan2PlacChan);
    connect(radLan2Ownx, &QRadioButton::clicked, this, &winMain::fLan2PlacChan);

    // Clicked, never focused, as the output's list: Up and Down stay the operator's steps.
    labLan2Scre = fLan2Labe(p, QStringLiteral("labLan2Scre"), fL(QStringLiteral("labLan2Scre")), 510, 74);
    cmbLan2Scre = new QComboBox(p);
    cmbLan2Scre->setObjectName(QStringLiteral("cmbLan2Scre"));
    cmbLan2Scre->setStyleSheet(fScreCombSkin());
    cmbLan2Scre->setGeometry(513, 90, 159, 20);
    cmbLan2Scre->setFocusPolicy(Qt::NoFocus);
    fLan2List();
    connect(cmbLan2Scre, qOverload<int>(&QComboBox::activated), this, &winMain::fLan2ScreChan);
}

void winMain::fLan2PlacChan()
{
    gLan2Plac = radLan2Ownx && radLan2Ownx->isChecked() ? 1 : 0;
    gLan2Away = false;
    fOutpPlac();
    fLan2Draw(true);
    if (gGridShow && griText)
        fGridInit();
}

void winMain::fLan2ScreChan(int pIndx)
{
    if (pIndx < 0 || !cmbLan2Scre)
        return;
    gLan2Scre = cmbLan2Scre->itemData(pIndx).toString().trimmed();
    gLan2Away = false;
    fOutpPlac();
    fLan2Draw(true);
    if (gGridShow && griText)
        fGridInit();
}

// The list: "None", then every screen by name and size, then the chosen one when it is not there.
void winMain::fLan2List()
{
    if (!cmbLan2Scre)
        return;
    const QSignalBlocker oBlok(cmbLan2Scre);
    cmbLan2Scre->clear();
    cmbLan2Scre->addItem(fL(QStringLiteral("cmbLan2None")), QString());
    for (const QScreen* oScre : QGuiApplication::screens()) {
        const QRect oGeom = oScre->geometry();
        cmbLan2Scre->addItem(
            fL(QStringLiteral("cmbOutpItem")).arg(oScre->name()).arg(oGeom.width()).arg(oGeom.height()), oScre->name());
    }
    const QString sWant = gLan2Scre.trimmed();
    if (!sWant.isEmpty() && cmbLan2Scre->findData(sWant) < 0)
        cmbLan2Scre->addItem(fL(QStringLiteral("cmbOutpAbse")).arg(sWant), sWant);
    cmbLan2Scre->setCurrentIndex(qMax(0, cmbLan2Scre->findData(sWant)));
}

// ---- in the grid ----

// Subtitle k of the second file beside the first's row k, in columns of its own that no
// edit, find or save touches; rows past either file's end stay empty.
void winMain::fLan2Grid()
{
    if (!griText)
        return;
    if (gLan2Trac.fEmpt()) {
        if (griText->columnCount() > 7)
            griText->setColumnCount(7);
        return;
    }
    if (griText->columnCount() < 9)
        griText->setColumnCount(9);
    const int iLast = griText->rowCount() - 1;
    for (int r = 0; r <= iLast; ++r) {
        const bool bRows = r >= 1 && r < iLast && r - 1 < gLan2Trac.fCoun();
        const melvoLan2::Row* oRow = bRows ? &gLan2Trac.fRows(r - 1) : nullptr;
        fGridItemSetx(oRow ? oRow->sTinx : QString(), r, 7);
        fGridItemSetx(oRow ? oRow->fGridText() : QString(), r, 8);
        // In a colour of their own: the operator tells at a glance the columns no edit reaches.
        for (const int c : {7, 8})
            if (QTableWidgetItem* oItem = griText->item(r, c))
                oItem->setForeground(QColor(0x5f, 0x8f, 0xbf));
    }
}
