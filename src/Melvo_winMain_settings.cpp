// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_winMain.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "melvoConf.h"
#include "melvoScal.h"
#include "melvoWrit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusFrame>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

namespace {

// While the window is built, each picture file is read once and its icon shared by every
// button that shows it (a colour button's picture is on seven of them).
QHash<QString, QIcon>* gSettIcon = nullptr;

QIcon fSettIcon(const QString& sFile)
{
    if (!gSettIcon)
        return QIcon(sFile);
    auto it = gSettIcon->find(sFile);
    if (it == gSettIcon->end())
        it = gSettIcon->insert(sFile, QIcon(sFile));
    return *it;
}

QLabel* fSettLabe(QWidget* pPare, const QString& sName, const QString& sText, int iX, int iY, int iMiniW)
{
    auto* lab = new QLabel(pPare);
    // Texts of the language file are shown as written: never read as markup, which could
    // name files to load.
    lab->setTextFormat(Qt::PlainText);
    lab->setText(sText);
    lab->setObjectName(sName);
    lab->move(iX, iY);
    if (iMiniW > 0)
        lab->setMinimumWidth(iMiniW);
    lab->adjustSize();
    return lab;
}

QLabel* fSettLine(QWidget* pPare, const QString& sName, int iX, int iY, int iW, int iH)
{
    auto* lab = new QLabel(pPare);
    lab->setObjectName(sName);
    lab->setStyleSheet(QStringLiteral("background-color:#333333;"));
    lab->setGeometry(iX, iY, iW, iH);
    return lab;
}

// Icon push button; a caption, when given, follows the icon after one blank.
QPushButton* fSettPush(QWidget* pPare, const QString& sName, const QString& sIcon, const QString& sText, int iX, int iY,
                       int iW, int iH)
{
    auto* but = new QPushButton(fSettIcon(sIcon), sText.isEmpty() ? QString() : QStringLiteral(" ") + sText, pPare);
    but->setObjectName(sName);
    // The application sheet's width limits would push small buttons out of their frames
    // and cut the caption of wide ones: the size given here holds.
    but->setStyleSheet(QStringLiteral("QPushButton{min-width:0px;max-width:1000px;}"));
    but->setIconSize(QSize(16, 16));
    but->setGeometry(iX, iY, iW, iH);
    but->setCursor(Qt::ArrowCursor);
    return but;
}

butToolX* fSettTool(QWidget* pPare, const QString& sName, const QString& sIcon, const QString& sText, int iX, int iY)
{
    auto* but = new butToolX(pPare);
    but->setObjectName(sName);
    but->setIcon(fSettIcon(sIcon));
    but->setText(sText);
    but->setToolTip(sText);
    but->move(iX, iY);
    return but;
}

QRadioButton* fSettRadi(QWidget* pPare, const QString& sName, const QString& sText, int iX, int iY,
                        const QString& sStyl)
{
    auto* rad = new QRadioButton(sText, pPare);
    rad->setObjectName(sName);
    if (!sStyl.isEmpty())
        rad->setStyleSheet(sStyl);
    rad->move(iX, iY);
    rad->adjustSize();
    return rad;
}

void fSettSpin(QSpinBox* pSpin, int iValu)
{
    if (pSpin == nullptr)
        return;
    const QSignalBlocker block(pSpin);
    pSpin->setValue(iValu);
}

void fSettText(QLabel* pLabe, const QString& sText)
{
    if (pLabe != nullptr)
        pLabe->setText(sText);
}

// The window's buttons, radio buttons and check boxes are clicked, never focused: a
// clicked control would otherwise keep the operator's keys, Space clicking it again and
// the arrows walking the focus along the controls instead of stepping the subtitles.
void fSettNoFo(QWidget* pDial)
{
    for (QAbstractButton* but : pDial->findChildren<QAbstractButton*>())
        but->setFocusPolicy(Qt::NoFocus);
}

} // namespace

// ---------------------------------------------------------------------------
// Configuration reader
// ---------------------------------------------------------------------------

objRows* winMain::fConfRows(int iL)
{
    switch (iL) {
    case 1: return &objRow1;
    case 2: return &objRow2;
    case 3: return &objRow3;
    case 4: return &objRow4;
    default: return nullptr;
    }
}

void winMain::fConfRead(bool pMach)
{
    // A configuration that is not there is no problem: the settings stay as they are.
    const melvoFile::Read oRead = melvoFile::fFileOwnx(gConfFile, melvoFile::OwnxConf);
    if (oRead.eKind != melvoFile::Good) {
        if (!melvoFile::fFileNone(oRead))
            fOwnxProb(gConfFile, oRead, melvoFile::OwnxConf);
        return;
    }
    // Lines end in LF or CR LF; the parser trims the CR away.
    QList<QPair<QString, QString>> pairs = melvoConf::fConfPars(QString::fromUtf8(oRead.bByte));
    // The factory values are those of a 1280 x 1024 screen: on any other they are taken in
    // proportion to it. A file the operator saved holds the values of their own screen.
    if (gConfFile == QLatin1String(":/Help/Melvo_Default.cfg"))
        pairs = melvoScal::fScalConf(pairs, objWind.widt, objWind.heig, objOutp.widt, objOutp.heig);
    fConfAppl(pairs, pMach);
}

void winMain::fConfAppl(QList<QPair<QString, QString>> pairs, bool pMach)
{
    const QList<melvoConf::Key>& keys = melvoConf::fConfKeys();
    bool bFram = false;
    // The menu bar and the grid as the file places them, before any is brought onto the screen.
    melvoConf::Fram oMenu =
        fraMenu ? melvoConf::Fram{fraMenu->iX, fraMenu->iY, fraMenu->iW, fraMenu->iH} : melvoConf::Fram{};
    melvoConf::Fram oGrid =
        diaGrid ? melvoConf::Fram{diaGrid->iX, diaGrid->iY, diaGrid->iW, diaGrid->iH} : melvoConf::Fram{};
    for (const auto& pair : pairs) {
        const int iK = melvoConf::fConfFind(pair.first);
        if (iK >= 0 && keys.at(iK).mach && !pMach)
            continue;
        if (iK >= 0) {
            const int iValu = melvoConf::fConfInte(pair.second);
            switch (keys.at(iK).item) {
            case melvoConf::Item::MenuX: oMenu.x = iValu; break;
            case melvoConf::Item::MenuY: oMenu.y = iValu; break;
            case melvoConf::Item::MenuW: oMenu.w = iValu; break;
            case melvoConf::Item::MenuH: oMenu.h = iValu; break;
            case melvoConf::Item::GridX: oGrid.x = iValu; break;
            case melvoConf::Item::GridY: oGrid.y = iValu; break;
            case melvoConf::Item::GridW: oGrid.w = iValu; break;
            case melvoConf::Item::GridH: oGrid.h = iValu; break;
            default: break;
            }
        }
        fConfConf(pair.first, pair.second);
        if (iK >= 0 && (keys.at(iK).item == melvoConf::Item::RowsX || keys.at(iK).item == melvoConf::Item::RowsY ||
                        keys.at(iK).item == melvoConf::Item::RowsW))
            bFram = true;
    }

    if (gLang == 1)
        fLAll();
    fConfDone();
    fConfKeep(oMenu, oGrid);
    // A file the operator saved places the display frame as they did.
    if (bFram && gConfFile != QLatin1String(":/Help/Melvo_Default.cfg"))
        fOutpSetx();
}

void winMain::fConfDone()
{
    fConfScre();
    fRowsFramCent();
    gRowsHcenPrev = gRowsHcen;
    gRowsVcenPrev = gRowsVcen;
    fRowsAdapt();
    // The lines read may make the display frame taller than the height stored for it. A top
    // for line 1 that takes the lines past the screen's bottom is raised as far as needed.
    if (fraRows != nullptr) {
        const int iOver = fraRows->iH - objOutp.heig;
        if (iOver > 0 && objRow1.y > 0) {
            objRow1.y = qMax(0, objRow1.y - iOver);
            fRowsAdapt();
        }
        const melvoConf::Fram oFram =
            melvoConf::fConfFram({fraRows->iX, fraRows->iY, fraRows->iW, fraRows->iH}, objOutp.widt, objOutp.heig);
        if (oFram.x != fraRows->iX || oFram.y != fraRows->iY) {
            fraRows->iX = oFram.x;
            fraRows->iY = oFram.y;
            fRowsFram();
        }
    }
    if (diaGrid != nullptr)
        diaGrid->setGeometry(diaGrid->iX, diaGrid->iY, diaGrid->iW, diaGrid->iH);
}

// A menu bar or a grid that had to be brought onto the screen keeps off the display's
// lines when the display is on the same screen, and the grid off the menu bar too, where
// the screen leaves room: fitted to a corner, each would cover what the operator and the
// audience need to see. A frame that was on the screen stays where it was read.
void winMain::fConfKeep(const melvoConf::Fram& oMenu, const melvoConf::Fram& oGrid)
{
    QList<melvoConf::Fram> lKeep;
    if (fraRows != nullptr && fraRows->parentWidget() == winWind) {
        for (int i = 1; i <= 4; ++i) {
            const objRows& oL = fRowsLine(i);
            if (oL.show && oL.heig > 0)
                lKeep.append({fraRows->iX + oL.x, fraRows->iY + oL.y, oL.widt, oL.heig});
        }
    }
    // Only a frame the file put off the screen is placed again.
    auto fOffx = [this](const melvoConf::Fram& p) {
        const melvoConf::Fram f = melvoConf::fConfFram(p, objWind.widt, objWind.heig);
        return f.x != p.x || f.y != p.y || f.w != p.w || f.h != p.h;
    };
    if (fraMenu != nullptr && fOffx(oMenu)) {
        const melvoConf::Fram f =
            melvoConf::fConfFramKeep({oMenu.x, oMenu.y, fraMenu->iW, fraMenu->iH}, objWind.widt, objWind.heig, lKeep);
        if (f.x != fraMenu->iX || f.y != fraMenu->iY) {
            fraMenu->iX = f.x;
            fraMenu->iY = f.y;
            fraMenu->move(fraMenu->iX, fraMenu->iY);
        }
    }
    if (fraMenu != nullptr)
        lKeep.append({fraMenu->iX, fraMenu->iY, fraMenu->iW, fraMenu->iH});
    // A grid bound to the menu bar has its place beside it.
    if (diaGrid != nullptr && !diaGrid->bLink && fOffx(oGrid)) {
        const melvoConf::Fram f =
            melvoConf::fConfFramKeep({oGrid.x, oGrid.y, diaGrid->iW, diaGrid->iH}, objWind.widt, objWind.heig, lKeep,
                                     diaGrid->minimumWidth(), diaGrid->minimumHeight());
        if (f.x != diaGrid->iX || f.y != diaGrid->iY) {
            diaGrid->iX = f.x;
            diaGrid->iY = f.y;
            diaGrid->setGeometry(diaGrid->iX, diaGrid->iY, diaGrid->iW, diaGrid->iH);
        }
    }
}

// A configuration made on another screen, or edited by hand, may put a frame partly or
// wholly off this one: then the operator could not reach the menu bar, the grid or the
// dialogs placed beside the menu bar, and the audience would not see the display. Each
// frame read is fitted whole onto the screen (a frame that is on it stays exactly as
// read); a grid bound to the menu bar keeps room above and below it for the menu bar.
void winMain::fConfScre()
{
    const int iW = objWind.widt;
    const int iH = objWind.heig;
    auto fit = [](int& pX, int& pY, int& pW, int& pH, melvoConf::Fram pFram) {
        pX = pFram.x;
        pY = pFram.y;
        pW = pFram.w;
        pH = pFram.h;
    };
    // The display frame is fitted onto the screen it is on: the output's, when it has one.
    if (fraRows != nullptr)
        fit(fraRows->iX, fraRows->iY, fraRows->iW, fraRows->iH,
            melvoConf::fConfFram({fraRows->iX, fraRows->iY, fraRows->iW, fraRows->iH}, objOutp.widt, objOutp.heig));
    if (fraMenu != nullptr)
        fit(fraMenu->iX, fraMenu->iY, fraMenu->iW, fraMenu->iH,
            melvoConf::fConfFram({fraMenu->iX, fraMenu->iY, fraMenu->iW, fraMenu->iH}, iW, iH));
    if (diaGrid != nullptr) {
        const int iMenu = diaGrid->bLink && fraMenu != nullptr ? fraMenu->frameGeometry().height() : 0;
        melvoConf::Fram oFram = melvoConf::fConfFram({diaGrid->iX, diaGrid->iY - iMenu, diaGrid->iW, diaGrid->iH}, iW,
                                                     iH - 2 * iMenu, diaGrid->minimumWidth(), diaGrid->minimumHeight());
        oFram.y += iMenu;
        fit(diaGrid->iX, diaGrid->iY, diaGrid->iW, diaGrid->iH, oFram);
    }
}

// The one map from a key to what it addresses in the window, for the reader and the
// writer alike. A hidden line keeps its height and spacing aside (heig and spac are 0
// then): the writer writes what it gets back when shown, and the reader sets both.
objConfFiel winMain::fConfFiel(const melvoConf::Key& key)
{
    using melvoConf::Item;
    objConfFiel f;
    objRows* row = fConfRows(key.line);
    const bool bHide = row != nullptr && !row->show && row->heig == 0;
    auto font = [&f](QFont& pFont, objConfFiel::Part pPart) {
        f.font = &pFont;
        f.part = pPart;
    };
    switch (key.item) {
    case Item::GridH: f.inte = diaGrid ? &diaGrid->iH : nullptr; break;
    case Item::GridW: f.inte = diaGrid ? &diaGrid->iW : nullptr; break;
    case Item::GridX: f.inte = diaGrid ? &diaGrid->iX : nullptr; break;
    case Item::GridY: f.inte = diaGrid ? &diaGrid->iY : nullptr; break;
    case Item::GridFontFami: font(gGridFont, objConfFiel::Part::Fami); break;
    case Item::GridFontSize: font(gGridFont, objConfFiel::Part::Size); break;
    case Item::JumpBase: f.inte = &gJumpBase; break;
    case Item::Lang: f.inte = &gLang; break;
    case Item::MenuLink:
        f.bVal = diaGrid ? &diaGrid->bLink : nullptr;
        f.bVal2 = fraMenu ? &fraMenu->bLink : nullptr;
        break;
    case Item::MenuX: f.inte = fraMenu ? &fraMenu->iX : nullptr; break;
    case Item::MenuY: f.inte = fraMenu ? &fraMenu->iY : nullptr; break;
    case Item::MenuW: f.inte = fraMenu ? &fraMenu->iW : nullptr; break;
    case Item::MenuH: f.inte = fraMenu ? &fraMenu->iH : nullptr; break;
    case Item::RowBackColo: f.colo = &row->colB; break;
    case Item::RowFontItal: font(row->font, objConfFiel::Part::Ital); break;
    case Item::RowFontName: font(row->font, objConfFiel::Part::Fami); break;
    case Item::RowFontSize: font(row->font, objConfFiel::Part::Size); break;
    case Item::RowFontWeig: font(row->font, objConfFiel::Part::Weig); break;
    case Item::RowHeig:
        f.inte = bHide ? &row->savH : &row->heig;
        f.inte2 = bHide ? &row->heig : &row->savH;
        break;
    case Item::RowHori: f.inte = &row->hori; break;
    case Item::RowOutl: f.inte = &row->outl; break;
    case Item::RowRota: f.inte = &row->rota; break;
    case Item::RowShow: f.bVal = &row->show; break;
    case Item::RowSpac:
        f.inte = bHide ? &row->savS : &row->spac;
        f.inte2 = bHide ? &row->spac : &row->savS;
        break;
    case Item::RowTextColo: f.colo = &row->colF; break;
    case Item::RowVert: f.inte = &row->vert; break;
    case Item::RowWidt: f.inte = &row->widt; break;
    case Item::RowX: f.inte = &row->x; break;
    case Item::RowY: f.inte = &row->y; break;
    case Item::RowsHone: f.inte = &objRowsHeig.valu; break;
    case Item::RowsNumb: f.inte = &objRowsNumb.valu; break;
    case Item::RowsSpac: f.inte = &objRowsSpac.valu; break;
    case Item::RowsX: f.inte = fraRows ? &fraRows->iX : nullptr; break;
    case Item::RowsY: f.inte = fraRows ? &fraRows->iY : nullptr; break;
    case Item::RowsW: f.inte = fraRows ? &fraRows->iW : nullptr; break;
    case Item::RowsH: f.inte = fraRows ? &fraRows->iH : nullptr; break;
    case Item::TextOutlColo: f.colo = &gOutlColo; break;
    case Item::TextSecoItal: f.bVal = &gSecoItal; break;
    case Item::TextSecoText: f.bVal = &gSecoText; break;
    case Item::OutpScre: f.text = &gOutpScre; break;
    case Item::SrtxKeep: f.bVal = &gSrtxKeep; break;
    case Item::TimeSour: f.inte = &gTimeSour; break;
    case Item::TimeDevi: f.text = &gTimeDevi; break;
    case Item::TimeOffs: f.inte = &gTimeOffs; break;
    case Item::OscxPort: f.inte = &gOscxPort; break;
    case Item::OscxFrom: f.text = &gOscxFrom; break;
    case Item::WebxPort: f.inte = &gWebxPort; break;
    case Item::WebxBind: f.text = &gWebxBind; break;
    case Item::WebxKeyx: f.text = &gWebxKeyx; break;
    case Item::Lan2Plac: f.inte = &gLan2Plac; break;
    case Item::Lan2Scre: f.text = &gLan2Scre; break;
    }
    return f;
}

// The range of the checks that depend on the window: the bounded settings and the screen.
melvoConf::Rang winMain::fConfRang(melvoConf::Boun pBoun)
{
    using melvoConf::Boun;
    auto rang = [](const objMinMax& o) { return melvoConf::Rang{o.mini, o.maxi, o.val0}; };
    switch (pBoun) {
    case Boun::Numb: return rang(objRowsNumb);
    case Boun::Heig: return rang(objRowsHeig);
    case Boun::Spac: return rang(objRowsSpac);
    case Boun::Widt: return rang(objRowsWidt);
    case Boun::Scrx: return {0, objWind.widt, 0};
    case Boun::Scry: return {0, objWind.heig, 0};
    case Boun::Outx: return {0, objOutp.widt, 0};
    case Boun::Outy: return {0, objOutp.heig, 0};
    default: return {};
    }
}

void winMain::fConfConf(QString sVari, QString sValu)
{
    using melvoConf::Item;
    if (sVari == QLatin1String("test")) {
        QMessageBox::information(
            this, QStringLiteral("test"),
            QStringLiteral("objRow1.spac %1, objRow2.spac %2").arg(objRow1.spac).arg(objRow2.spac));
        return;
    }
    const int iK = melvoConf::fConfFind(sVari);
    if (iK < 0)
        return;
    const melvoConf::Key& key = melvoConf::fConfKeys().at(iK);
    const melvoConf::Valu valu = melvoConf::fConfTake(key, sValu, fConfRang(key.boun));
    const objConfFiel fiel = fConfFiel(key);
    if (!valu.keep) {
        for (int* i : {fiel.inte, fiel.inte2})
            if (i)
                *i = valu.inte;
        for (bool* b : {fiel.bVal, fiel.bVal2})
            if (b)
                *b = valu.bVal;
        if (fiel.colo)
            *fiel.colo = QColor(valu.text);
        if (fiel.text)
            *fiel.text = valu.text;
        if (fiel.font) {
            switch (fiel.part) {
            case objConfFiel::Part::Fami: fiel.font->setFamily(valu.text); break;
            case objConfFiel::Part::Size: fiel.font->setPointSize(valu.inte); break;
            case objConfFiel::Part::Weig:
                fiel.font->setLegacyWeight(valu.inte);
                gConfWeig.insert(fiel.font, {valu.inte, fiel.font->weight()});
                break;
            case objConfFiel::Part::Ital: fiel.font->setItalic(valu.bVal); break;
            case objConfFiel::Part::None: break;
            }
        }
    }

    // The controls that show a setting follow it.
    switch (key.item) {
    case Item::JumpBase:
        if (spiJumpBase)
            spiJumpBase->setValue(gJumpBase / 100);
        break;
    case Item::Lang:
        if (radLangEngl && gLang == 0)
            radLangEngl->setChecked(true);
        if (radLangOthe && gLang == 1)
            radLangOthe->setChecked(true);
        break;
    case Item::MenuLink:
        if (butGridLink)
            butGridLink->setIcon(QIcon(valu.bVal ? QStringLiteral(":/Imag/Melvo_link_none.png")
                                                 : QStringLiteral(":/Imag/Melvo_link_done.png")));
        break;
    case Item::RowShow: {
        QRadioButton* rad[5] = {nullptr, radShedSho1, radShedSho2, radShedSho3, radShedSho4};
        if (rad[key.line])
            rad[key.line]->setChecked(valu.bVal);
        break;
    }
    case Item::TextSecoItal:
        if (chkSecoItal)
            chkSecoItal->setChecked(valu.bVal);
        break;
    case Item::TextSecoText:
        if (chkSecoText)
            chkSecoText->setChecked(valu.bVal);
        break;
    case Item::SrtxKeep:
        if (chkSrtxKeep)
            chkSrtxKeep->setChecked(gSrtxKeep);
        break;
    case Item::TimeSour:
    case Item::TimeDevi:
        fTimeList();
        fLtcxOpenLate();
        break;
    case Item::TimeOffs:
        if (spiTimeOffs)
            spiTimeOffs->setValue(gTimeOffs);
        break;
    case Item::OscxPort:
    case Item::OscxFrom: fOscxSett(); break;
    case Item::WebxPort:
    case Item::WebxBind:
    case Item::WebxKeyx: fWebxSett(); break;
    case Item::Lan2Plac:
    case Item::Lan2Scre:
        if (radLan2Belo && radLan2Ownx)
            (gLan2Plac == 1 ? radLan2Ownx : radLan2Belo)->setChecked(true);
        fLan2List();
        // With a second file open its lines move once the file is read.
        if (!gLan2Trac.fEmpt())
            fOutpScreLate();
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Configuration writer
// ---------------------------------------------------------------------------

QString winMain::fConfValu(int iK)
{
    const QList<melvoConf::Key>& keys = melvoConf::fConfKeys();
    if (iK < 0 || iK >= keys.size())
        return {};
    const melvoConf::Key& key = keys.at(iK);
    const objConfFiel fiel = fConfFiel(key);
    melvoConf::Valu valu;
    if (fiel.inte)
        valu.inte = *fiel.inte;
    else if (fiel.bVal)
        valu.bVal = *fiel.bVal;
    else if (fiel.colo)
        valu.text = fiel.colo->name();
    else if (fiel.text)
        valu.text = *fiel.text;
    else if (fiel.font) {
        valu.text = fiel.font->family();
        valu.inte = fiel.part == objConfFiel::Part::Weig ? fConfWeigShow(*fiel.font) : fiel.font->pointSize();
        valu.bVal = fiel.font->italic();
    } else // a frame not built: its factory value
        return key.fact;
    return melvoConf::fConfShow(key, valu);
}

int winMain::fConfWeigShow(const QFont& pFont) const
{
    // The font keeps its weight on a finer scale than the file's 0..99: several values of
    // the file give one weight, and the way back names only one of them. A weight read from
    // a file goes back as it was read for as long as the font keeps the weight it gave.
    const auto it = gConfWeig.constFind(&pFont);
    if (it != gConfWeig.constEnd() && it->second == pFont.weight())
        return it->first;
    return pFont.legacyWeight();
}

QString winMain::fConfPathFile()
{
    return gFile.left(gFile.size() - 4) + QStringLiteral(".cfg");
}

bool winMain::fConfSame(QString sPath)
{
    if (gFile.isEmpty())
        return false;
    const QFileInfo infoConf(sPath);
    const QFileInfo infoFile(gFile);
    if (infoConf.exists() && infoFile.exists())
        return infoConf.canonicalFilePath() == infoFile.canonicalFilePath();
    return QDir::cleanPath(infoConf.absoluteFilePath()) == QDir::cleanPath(infoFile.absoluteFilePath());
}

void winMain::fConfProb(QString sPath, QString sErro, melvoWrit::Targ eTarg)
{
    const QString sMess = fFileWritMess(QStringLiteral("msgFileWritProb"), sPath, sErro, eTarg);
    gConfFail = true;
    if (gConfNoti) {
        fNotiShow(sMess);
        return;
    }
    fMessNote(sMess);
}

void winMain::fConfWrit(int pT)
{
    gConfFail = false;
    QString sPath;
    if (pT == 1)
        sPath = QStringLiteral("./Melvo.cfg");
    else if (pT == 2 && gFile.size() > 4)
        sPath = fConfPathFile();
    else
        return;
    // A subtitle file named like "notes.cfg" would be its own configuration file.
    if (pT == 2 && fConfSame(sPath)) {
        fConfProb(sPath, fL(QStringLiteral("msgConfSameFile")));
        return;
    }

    QStringList values;
    const int iKeys = melvoConf::fConfKeys().size();
    for (int iK = 0; iK < iKeys; ++iK)
        values.append(fConfValu(iK));
    // The remote key is the machine's secret: a show's file beside its subtitles, which
    // travels with them, never holds it.
    if (pT == 2)
        values[melvoConf::fConfFind(QStringLiteral("WebxKeyx"))].clear();
    const QByteArray data = melvoConf::fConfText(values).toUtf8();

    QString sErro;
    melvoWrit::Targ eTarg = melvoWrit::TargRegu;
    if (!melvoWrit::fWritSave(sPath, data, sErro, &eTarg)) {
        fConfProb(sPath, sErro, eTarg);
        return;
    }
    fMessNote(fL(QStringLiteral("msgConfWriteDone")));
}

// ---------------------------------------------------------------------------
// Per-file settings and quitting
// ---------------------------------------------------------------------------

bool winMain::fFileConf()
{
    const QString sPath = fConfPathFile();
    gConf = false;
    if (gFile.size() <= 4 || !QFileInfo(sPath).isFile())
        return false;
    // The subtitle file itself is no configuration of its own.
    if (fConfSame(sPath))
        return false;
    messSkin mess;
    if (!mess.fMess(winWind, fraMenu, fL(QStringLiteral("FileConfExisMess")), fL(QStringLiteral("butYeYe")),
                    fL(QStringLiteral("butNoNo"))))
        return false;
    gConfFile = sPath;
    gConf = true;
    return true;
}

void winMain::fWindExitDial()
{
    if (gExitDial) {
        fWindExitCanc();
        return;
    }
    gExitDial = true;
    if (!fGridModi()) {
        gExitDial = false;
        return;
    }

    if (diaExit != nullptr)
        diaExit->deleteLater();
    QWidget* pare = winWind ? winWind : this;
    diaExit = new diaSkin(pare, fraMenu, fL(QStringLiteral("diaExit")), 300, 150, -1, -1);
    diaExit->setObjectName(QStringLiteral("diaExit"));
    connect(diaExit, &diaSkin::sClosed, this, &winMain::fWindExitClos);

    const QString sStyl = QStringLiteral("color:#ffffff;border:none;");
    radExitSavN = fSettRadi(diaExit, QStringLiteral("radExitSavN"), fL(QStringLiteral("radExitSavN")), 10, 40, sStyl);
    radExitSavP = fSettRadi(diaExit, QStringLiteral("radExitSavP"), fL(QStringLiteral("radExitSavP")), 10, 60, sStyl);
    radExitSavF = fSettRadi(diaExit, QStringLiteral("radExitSavF"), fL(QStringLiteral("radExitSavF")), 10, 80, sStyl);
    radExitSavN->setChecked(true);
    if (gFile.size() <= 4) {
        radExitSavF->setEnabled(false);
        radExitSavF->setStyleSheet(gExplDisa);
    }

    butExitCanc = fSettPush(diaExit, QStringLiteral("butExitCanc"), QStringLiteral(":/Imag/Melvo_canc.png"),
                            fL(QStringLiteral("butExitCanc")), 300 / 2 - 79, 110, 70, 20);
    butExitExit = fSettPush(diaExit, QStringLiteral("butExitExit"), QStringLiteral(":/Imag/Melvo_okok.png"),
                            fL(QStringLiteral("butExitExit")), 300 / 2 + 9, 110, 70, 20);
    connect(butExitCanc, &QPushButton::clicked, this, &winMain::fWindExitCanc);
    connect(butExitExit, &QPushButton::clicked, this, &winMain::fWindExit);
    fSettNoFo(diaExit);

    diaExit->show();
    diaExit->raise();
    diaExit->setFocus();
    // After the save question and the save picker the window gets the keyboard back only
    // once they are gone: the dialog takes it then.
    QTimer::singleShot(0, diaExit, [this] {
        if (gExitDial && diaExit && diaExit->isVisible()) {
            activateWindow();
            diaExit->setFocus();
        }
    });
}

// The quit dialog is a question the operator asked: until it is answered it keeps every
// key, wherever the focus went (Tab, a click elsewhere), so no show command slips past it.
// Up and Down choose among its enabled radio buttons, Return or Enter confirms, Escape
// cancels, and Ctrl+Q, the command that opened it, closes it. Returns whether the key was
// the dialog's.
bool winMain::fWindExitKeys(QKeyEvent* pEven)
{
    if (!diaExit || !diaExit->isVisible())
        return false;
    const Qt::KeyboardModifiers iMods = pEven->modifiers();
    if (iMods == Qt::ControlModifier && pEven->key() == Qt::Key_Q)
        return false;
    if (iMods != Qt::NoModifier && iMods != Qt::KeypadModifier)
        return true;
    switch (pEven->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        QList<QRadioButton*> lRadi;
        for (QRadioButton* wRadi : {radExitSavN, radExitSavP, radExitSavF})
            if (wRadi && wRadi->isEnabled())
                lRadi.append(wRadi);
        if (lRadi.isEmpty())
            return true;
        int iC = 0;
        for (int i = 0; i < lRadi.size(); ++i)
            if (lRadi.at(i)->isChecked())
                iC = i;
        iC = (iC + (pEven->key() == Qt::Key_Down ? 1 : lRadi.size() - 1)) % lRadi.size();
        lRadi.at(iC)->setChecked(true);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: fWindExit(); return true;
    case Qt::Key_Escape: fWindExitCanc(); return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: diaExit->setFocus(); return true;
    default: return true;
    }
}

// Closed unanswered: the keyboard goes back to the show.
void winMain::fWindExitClos()
{
    gExitDial = false;
    if (gGridShow)
        fGridFocus();
}

void winMain::fWindExitCanc()
{
    gExitDial = false;
    if (diaExit != nullptr)
        diaExit->close();
    if (gGridShow)
        fGridFocus();
}

void winMain::fWindExit()
{
    const bool bGlob = gExitDial && radExitSavP && radExitSavP->isChecked();
    const bool bFile = gExitDial && radExitSavF && radExitSavF->isChecked();
    fFileLogx();
    // An end in order leaves no journal: the next start is a normal one.
    gJourDone = true;
    fJourDrop();
    gExitDial = false;
    if (diaExit != nullptr)
        diaExit->hide();
    // Settings that could not be saved while a file is loaded keep the program running:
    // the notice strip says so, and the operator quits again, saving or not.
    gConfNoti = gGridShow;
    if (bGlob)
        fConfWrit(1);
    else if (bFile)
        fConfWrit(2);
    gConfNoti = false;
    if ((bGlob || bFile) && gConfFail && gGridShow) {
        // The show goes on, and with it its journal.
        gJourDone = false;
        fJourMark();
        return;
    }
    // Ends the main loop when it runs; a failed save has had its message by now.
    gExitDone = true;
    QCoreApplication::quit();
}

void winMain::fWindTerm()
{
    if (gExitDone)
        return;
    // Nobody is there to answer a message: a log that cannot be written goes unsaid.
    gFlogProb = true;
    fFileLogx();
    gJourDone = true;
    fJourDrop();
    gExitDone = true;
    // Ends every event loop, a question's or a dialog's included.
    QCoreApplication::exit(0);
}

// ---------------------------------------------------------------------------
// Settings window
// ---------------------------------------------------------------------------

void winMain::fSettCrea()
{
    gSettWidt = 690;
    gSettHeig = 310;
    QHash<QString, QIcon> lIcon;
    gSettIcon = &lIcon;
    QWidget* pare = winWind ? winWind : this;
    diaSett = new diaSkin(pare, fraMenu, fL(QStringLiteral("diaSett")), gSettWidt, gSettHeig, -1, -1);
    diaSett->setObjectName(QStringLiteral("diaSett"));
    connect(diaSett, &diaSkin::sClosed, this, &winMain::fSettClos);

    tabSett = new QTabWidget(diaSett);
    tabSett->setObjectName(QStringLiteral("tabSett"));
    tabSett->setTabPosition(QTabWidget::North);
    tabSett->setGeometry(3, 32, gSettWidt - 4, gSettHeig - 34);
    tabSett->setCursor(Qt::ArrowCursor);
    tabSett->setStyleSheet(QStringLiteral("border:none;"));

    // Each page goes into the tab widget before its controls are made: a page moved there
    // full would have every control's style worked out again (a third of the start-up).
    const QString sPage = QStringLiteral("border:none;background-color:#151515;");
    auto page = [this, &sPage](const char* sName, const char* sTitl) {
        auto* wPage = new QWidget();
        wPage->setObjectName(QString::fromLatin1(sName));
        wPage->setStyleSheet(sPage);
        tabSett->addTab(wPage, fL(QString::fromLatin1(sTitl)));
        return wPage;
    };
    tabRows = page("tabRows", "tabSett0");
    fSettCreaRows();
    tabGene = page("tabGene", "tabSett1");
    fSettCreaGene();
    tabShed = page("tabShed", "tabSett2");
    fSettCreaShed();
    tabSave = page("tabSave", "tabSett3");
    fSettCreaSave();
    tabNetx = page("tabNetx", "tabSett4");
    fSettCreaNetx(tabNetx);
    fSettNoFo(diaSett);
    diaSett->hide();
    fPoliLate(diaSett);
    gSettIcon = nullptr;
}

void winMain::fSettCreaRows()
{
    QWidget* p = tabRows;
    auto cap = [this, p](const char* sKey, int iX, int iY, int iMiniW) {
        const QString sName = QString::fromLatin1(sKey);
        return fSettLabe(p, sName, fL(sName), iX, iY, iMiniW);
    };
    auto tool = [this](QWidget* g, const char* sKey, const char* sIcon, int iX, int iY) {
        const QString sName = QString::fromLatin1(sKey);
        return fSettTool(g, sName, QString::fromLatin1(sIcon), fL(sName), iX, iY);
    };
    auto push = [this](QWidget* g, const char* sKey, const char* sIcon, int iX, int iY) {
        const QString sName = QString::fromLatin1(sKey);
        return fSettPush(g, sName, QString::fromLatin1(sIcon), fL(sName), iX, iY, 69, 20);
    };
    auto spin = [](QWidget* g, const char* sName, int iX, int iY, const objMinMax& m, int iStep, int iValu, int iW) {
        auto* s = new butSpin(g, iX, iY, m.mini, m.maxi, iStep, iValu);
        s->setObjectName(QString::fromLatin1(sName));
        s->resize(iW, 24);
        return s;
    };

    // Upper half: the display frame.
    texRowsFram = cap("texRowsFram", 10, 10, 70);
    texRowsLoca = cap("texRowsLoca", 105, 10, 70);
    auto* g = new grpSkin(p, 105, 30, 75, 70);
    butLocaUpup = tool(g, "butLocaUpup", ":/Imag/Melvo_xupx.png", 29, 7);
    butLocaLeft = tool(g, "butLocaLeft", ":/Imag/Melvo_xlef.png", 9, 27);
    butLocaCent = tool(g, "butLocaCent", ":/Imag/Melvo_cent.png", 29, 27);
    butLocaRigh = tool(g, "butLocaRigh", ":/Imag/Melvo_xrig.png", 49, 27);
    butLocaDown = tool(g, "butLocaDown", ":/Imag/Melvo_xdow.png", 29, 47);
    connect(butLocaUpup, &QToolButton::clicked, this, &winMain::fRowsLocU);
    connect(butLocaLeft, &QToolButton::clicked, this, &winMain::fRowsLocL);
    connect(butLocaCent, &QToolButton::clicked, this, &winMain::fRowsLocC);
    connect(butLocaRigh, &QToolButton::clicked, this, &winMain::fRowsLocR);
    connect(butLocaDown, &QToolButton::clicked, this, &winMain::fRowsLocD);

    texRowsDime = cap("texRowsDime", 205, 10, 70);
    g = new grpSkin(p, 205, 30, 75, 70);
    spiRowsDimH = spin(g, "spiRowsDimH", 6, 7, objRowsWidt, 2, objWind.basW, 46);
    labRowsDimH = fSettLabe(g, QStringLiteral("labRowsDimH"), fL(QStringLiteral("labRowsDimH")), 54, 7, 0);
    spiRowsDimV = spin(g, "spiRowsDimV", 6, 32, objRowsHeig, 1, objRowsHeig.valu, 46);
    labRowsDimV = fSettLabe(g, QStringLiteral("labRowsDimV"), fL(QStringLiteral("labRowsDimV")), 54, 32, 0);
    connect(spiRowsDimH, qOverload<int>(&QSpinBox::valueChanged), this, &winMain::fRowsDimH);
    connect(spiRowsDimV, qOverload<int>(&QSpinBox::valueChanged), this, &winMain::fRowsDimV);

    texRowsSpac = cap("texRowsSpac", 305, 10, 70);
    g = new grpSkin(p, 305, 30, 75, 40);
    spiRowsSpac = spin(g, "spiRowsSpac", 6, 7, objRowsSpac, 1, objRowsSpac.val0, 60);
    connect(spiRowsSpac, qOverload<int>(&QSpinBox::valueChanged), this, &winMain::fRowsSpac);

    texRowsBack = cap("texRowsBack", 405, 10, 70);
    g = new grpSkin(p, 405, 30, 75, 40);
    butTextBack = push(g, "butTextBack", ":/Imag/Melvo_colo.png", 3, 3);
    connect(butTextBack, &QPushButton::clicked, this, &winMain::fRowsBack);

    labWindBack = cap("labWindBack", 600, 10, 70);
    g = new grpSkin(p, 600, 30, 75, 40);
    butWindBack = push(g, "butWindBack", ":/Imag/Melvo_colo.png", 3, 3);
    connect(butWindBack, &QPushButton::clicked, this, &winMain::fWindBackDial);

    labSettLin1 = fSettLine(p, QStringLiteral("labSettLin1"), 10, 110, 665, 1);

    // Lower half: the text of all lines.
    texRowsText = cap("texRowsText", 10, 120, 70);
    labTextFont = cap("labTextFont", 105, 120, 70);
    g = new grpSkin(p, 105, 140, 75, 70);
    butFont = push(g, "butFont", ":/Imag/Melvo_font.png", 3, 4);
    butTextColo = push(g, "butTextColo", ":/Imag/Melvo_colo.png", 3, 28);
    connect(butFont, &QPushButton::clicked, this, &winMain::fRowsFont);
    connect(butTextColo, &QPushButton::clicked, this, &winMain::fRowsColo);

    labRowsOutl = cap("labRowsOutl", 205, 120, 70);
    g = new grpSkin(p, 205, 140, 75, 70);
    spiRowsOutl = spin(g, "spiRowsOutl", 6, 7, objRowsOutl, 1, 0, 60);
    // Below the spin box, which is 24 pixels high.
    butRowsOutl = push(g, "butRowsOutl", ":/Imag/Melvo_colo.png", 3, 36);
    connect(spiRowsOutl, qOverload<int>(&QSpinBox::valueChanged), this, &winMain::fRowsOutlThik);
    connect(butRowsOutl, &QPushButton::clicked, this, &winMain::fRowsOutl);

    texRowsRota = cap("texRowsRota", 305, 120, 70);
    g = new grpSkin(p, 305, 140, 75, 40);
    spiRowsRota = spin(g, "spiRowsRota", 6, 7, objRowsRota, 1, 0, 60);
    connect(spiRowsRota, qOverload<int>(&QSpinBox::valueChanged), this, &winMain::fRowsRota);

    labTextAliH = cap("labTextAliH", 405, 120, 80);
    grpTextAliH = new grpSkin(p, 405, 140, 75, 40);
    grpTextAliH->setObjectName(QStringLiteral("grpTextAliH"));
    butHoriLeft = tool(grpTextAliH, "butHoriLeft", ":/Imag/Melvo_hori_left.png", 7, 7);
    butHoriCent = tool(grpTextAliH, "butHoriCent", ":/Imag/Melvo_hori_cent.png", 29, 7);
    butHoriRigh = tool(grpTextAliH, "butHoriRigh", ":/Imag/Melvo_hori_righ.png", 51, 7);
    connect(butHoriLeft, &QToolButton::clicked, this, &winMain::fRowsHoriLef0);
    connect(butHoriCent, &QToolButton::clicked, this, &winMain::fRowsHoriCen0);
    connect(butHoriRigh, &QToolButton::clicked, this, &winMain::fRowsHoriRig0);

    labTextAliV = cap("labTextAliV", 505, 120, 80);
    grpTextAliV = new grpSkin(p, 505, 140, 75, 40);
    grpTextAliV->setObjectName(QStringLiteral("grpTextAliV"));
    butVertTopy = tool(grpTextAliV, "butVertTopy", ":/Imag/Melvo_vert_topy.png", 7, 7);
    butVertCent = tool(grpTextAliV, "butVertCent", ":/Imag/Melvo_vert_cent.png", 29, 7);
    butVertBott = tool(grpTextAliV, "butVertBott", ":/Imag/Melvo_vert_bott.png", 51, 7);
    connect(butVertTopy, &QToolButton::clicked, this, &winMain::fRowsVertTop0);
    connect(butVertCent, &QToolButton::clicked, this, &winMain::fRowsVertCen0);
    connect(butVertBott, &QToolButton::clicked, this, &winMain::fRowsVertBot0);

    auto* vers = new QPushButton(QStringLiteral("Version ") + gVers, p);
    vers->setObjectName(QStringLiteral("butSettVers"));
    vers->setStyleSheet(QStringLiteral("color:#0055aa;border:1px solid #0055aa;padding:2px;"));
    vers->move(598, 214);
    vers->adjustSize();
    vers->setFocusPolicy(Qt::NoFocus);
}

// The style of the lists of screens (the output's, the second language's).
QString winMain::fScreCombSkin()
{
    return QStringLiteral("QComboBox {background-color:#aaaaaa;color:#000000;border:none;padding-left:3px;}"
                          "QComboBox QAbstractItemView {background-color:#aaaaaa;color:#000000;"
                          "selection-background-color:#0055aa;selection-color:#ffffff;}");
}

void winMain::fSettCreaGene()
{
    QWidget* p = tabGene;
    auto cap = [this, p](const char* sKey, int iX, int iY, int iMiniW) {
        const QString sName = QString::fromLatin1(sKey);
        return fSettLabe(p, sName, fL(sName), iX, iY, iMiniW);
    };
    const QString sRadi = QStringLiteral("color:#ffffff;border:none;");
    auto radi = [this, &sRadi](QWidget* g, const char* sKey, const QString& sText, int iY) {
        QRadioButton* r = fSettRadi(g, QString::fromLatin1(sKey), sText, 3, iY, sRadi);
        r->resize(69, 16);
        return r;
    };

    labGridFont = cap("labGridFont", 10, 10, 70);
    auto* g = new grpSkin(p, 10, 30, 75, 40);
    butGridFont = fSettPush(g, QStringLiteral("butGridFont"), QStringLiteral(":/Imag/Melvo_font.png"),
                            fL(QStringLiteral("butFont")), 3, 3, 69, 20);
    connect(butGridFont, &QPushButton::clicked, this, &winMain::fGridFontDial);

    labGridColo = cap("labGridColo", 110, 10, 70);
    g = new grpSkin(p, 110, 30, 75, 40);
    radGridDark = radi(g, "radGridDark", fL(QStringLiteral("radGridDark")), 3);
    radGridWhit = radi(g, "radGridWhit", fL(QStringLiteral("radGridWhit")), 19);
    (gGridColoDark ? radGridDark : radGridWhit)->setChecked(true);
    connect(radGridDark, &QRadioButton::clicked, this, &winMain::fGridColoTogg);
    connect(radGridWhit, &QRadioButton::clicked, this, &winMain::fGridColoTogg);

    labWorkLang = cap("labWorkLang", 310, 10, 70);
    g = new grpSkin(p, 310, 30, 75, 40);
    radLangEngl = radi(g, "radLangEngl", QStringLiteral("English"), 3);
    radLangOthe = radi(g, "radLangOthe", fL(QStringLiteral("radLangOthe")), 19);
    (gLang == 1 ? radLangOthe : radLangEngl)->setChecked(true);
    if (!QFileInfo::exists(QStringLiteral("./Melvo_Lang.txt"))) {
        radLangOthe->setEnabled(false);
        radLangOthe->setStyleSheet(gExplDisa);
    }
    connect(radLangEngl, &QRadioButton::clicked, this, &winMain::fLAll);
    connect(radLangOthe, &QRadioButton::clicked, this, &winMain::fLAll);

    labTaskShow = cap("labTaskShow", 410, 10, 80);
    g = new grpSkin(p, 410, 30, 75, 40);
    radTaskShow = radi(g, "radTaskShow", fL(QStringLiteral("radTaskShow")), 3);
    radTaskHide = radi(g, "radTaskHide", fL(QStringLiteral("radTaskHide")), 19);
    radTaskHide->setChecked(true);
    connect(radTaskShow, &QRadioButton::clicked, this, &winMain::fWindTask);
    connect(radTaskHide, &QRadioButton::clicked, this, &winMain::fWindTask);

    labSettLin2 = fSettLine(p, QStringLiteral("labSettLin2"), 10, 110, 665, 1);

    labJumpBase = cap("labJumpBase", 50, 125, 140);
    spiJumpBase = new QSpinBox(p);
    spiJumpBase->setObjectName(QStringLiteral("spiJumpBase"));
    spiJumpBase->setStyleSheet(gSpinStyl);
    spiJumpBase->setGeometry(10, 120, 36, 24);
    // A plain spin box keeps Down and Space: it takes the keyboard only when clicked, never
    // by itself when its page is shown.
    spiJumpBase->setFocusPolicy(Qt::ClickFocus);
    spiJumpBase->setRange(1, 10);
    spiJumpBase->setValue(gJumpBase / 100);
    connect(spiJumpBase, qOverload<int>(&QSpinBox::valueChanged), this, &winMain::fJumpBase);

    chkSecoText = new QCheckBox(fL(QStringLiteral("chkSecoText")), p);
    chkSecoText->setObjectName(QStringLiteral("chkSecoText"));
    chkSecoText->setMinimumWidth(200);
    chkSecoText->move(10, 150);
    chkSecoText->adjustSize();
    chkSecoText->setChecked(gSecoText);
    connect(chkSecoText, &QCheckBox::stateChanged, this, &winMain::fRowsSeco);
    chkSecoItal = new QCheckBox(fL(QStringLiteral("chkSecoItal")), p);
    chkSecoItal->setObjectName(QStringLiteral("chkSecoItal"));
    chkSecoItal->setMinimumWidth(200);
    chkSecoItal->move(10, 170);
    chkSecoItal->adjustSize();
    chkSecoItal->setChecked(gSecoItal);
    connect(chkSecoItal, &QCheckBox::stateChanged, this, &winMain::fRowsItal);
    chkSrtxKeep = new QCheckBox(fL(QStringLiteral("chkSrtxKeep")), p);
    chkSrtxKeep->setObjectName(QStringLiteral("chkSrtxKeep"));
    chkSrtxKeep->setMinimumWidth(200);
    chkSrtxKeep->move(10, 195);
    chkSrtxKeep->adjustSize();
    chkSrtxKeep->setChecked(gSrtxKeep);
    connect(chkSrtxKeep, &QCheckBox::stateChanged, this, &winMain::fSrtxKeep);

    // The screen of the audience output. Clicked, never focused: Up and Down are the
    // operator's steps, not a walk through the screens.
    labOutpScre = cap("labOutpScre", 510, 10, 70);
    g = new grpSkin(p, 510, 30, 165, 40);
    cmbOutpScre = new QComboBox(g);
    cmbOutpScre->setObjectName(QStringLiteral("cmbOutpScre"));
    cmbOutpScre->setStyleSheet(fScreCombSkin());
    cmbOutpScre->setGeometry(3, 9, 159, 22);
    cmbOutpScre->setFocusPolicy(Qt::NoFocus);
    fOutpList();
    connect(cmbOutpScre, qOverload<int>(&QComboBox::activated), this, &winMain::fOutpChan);

    fSettCreaTime();
    fSettCreaLan2();
}

// ---------------------------------------------------------------------------
// The settings window by keyboard
// ---------------------------------------------------------------------------

// The controls of the shown page the keyboard walks through, in the order they were made.
QList<QWidget*> winMain::fSettCont() const
{
    QList<QWidget*> lCont;
    QWidget* wPage = tabSett ? tabSett->currentWidget() : nullptr;
    if (!wPage)
        return lCont;
    for (QWidget* wWidg : wPage->findChildren<QWidget*>()) {
        const bool bKind = qobject_cast<QAbstractButton*>(wWidg) || qobject_cast<QComboBox*>(wWidg) ||
                           qobject_cast<QAbstractSpinBox*>(wWidg);
        if (bKind && wWidg->isEnabled() && wWidg->isVisibleTo(wPage))
            lCont.append(wWidg);
    }
    return lCont;
}

void winMain::fSettFocu(QWidget* pWidg)
{
    if (!diaSett)
        return;
    if (!gSettFocu) {
        gSettFocu = new QFocusFrame(diaSett);
        gSettFocu->setStyleSheet(QStringLiteral("QFocusFrame {border:1px solid #eeeeee;}"));
    }
    if (pWidg)
        pWidg->setFocus(Qt::TabFocusReason);
    else
        diaSett->setFocus();
    gSettFocu->setWidget(pWidg);
}

// The keys of the settings window while it holds the keyboard: Ctrl+Tab and Ctrl+Shift+Tab
// turn the pages, Tab and Shift+Tab walk the page's controls, Return or Enter presses the
// control (a list opens), Alt+Down or F4 opens the output screen list, whose popup then
// takes Up, Down and Return itself. Every other key is the show's, as everywhere: a control
// the keyboard stands on keeps only its own keys (a spin box its digits), so Space never
// presses a button and Up never walks the list. Returns whether the key was used here.
bool winMain::fSettKeys(QObject* pObje, QKeyEvent* pEven)
{
    if (!diaSett || !diaSett->isVisible() || !tabSett || QApplication::activePopupWidget())
        return false;
    QWidget* wFocu = QApplication::focusWidget();
    if (pObje != wFocu || !wFocu || (wFocu != diaSett && !diaSett->isAncestorOf(wFocu)))
        return false;
    const int iKey = pEven->key();
    const Qt::KeyboardModifiers iMods = pEven->modifiers() & ~Qt::KeypadModifier;
    const bool bTabx = iKey == Qt::Key_Tab || iKey == Qt::Key_Backtab;
    if (bTabx && (iMods & Qt::ControlModifier)) {
        const bool bBack = iKey == Qt::Key_Backtab || (iMods & Qt::ShiftModifier);
        const int iCoun = tabSett->count();
        tabSett->setCurrentIndex((tabSett->currentIndex() + (bBack ? iCoun - 1 : 1)) % iCoun);
        fSettFocu(nullptr);
        return true;
    }
    if (bTabx) {
        const QList<QWidget*> lCont = fSettCont();
        if (lCont.isEmpty())
            return true;
        const bool bBack = iKey == Qt::Key_Backtab || (iMods & Qt::ShiftModifier);
        int iC = int(lCont.indexOf(wFocu));
        if (iC < 0)
            iC = bBack ? 0 : int(lCont.size()) - 1;
        fSettFocu(lCont.at((iC + (bBack ? lCont.size() - 1 : 1)) % lCont.size()));
        return true;
    }
    auto* wComb = qobject_cast<QComboBox*>(wFocu);
    auto* wButt = qobject_cast<QAbstractButton*>(wFocu);
    if (qobject_cast<QAbstractSpinBox*>(wFocu))
        return false;
    if (wComb &&
        ((iMods == Qt::AltModifier && iKey == Qt::Key_Down) || (iMods == Qt::NoModifier && iKey == Qt::Key_F4))) {
        wComb->showPopup();
        return true;
    }
    if ((wComb || wButt) && iMods == Qt::NoModifier && (iKey == Qt::Key_Return || iKey == Qt::Key_Enter)) {
        if (wComb)
            wComb->showPopup();
        else
            wButt->click();
        return true;
    }
    if (wComb || wButt) {
        fKeysForw(winWind ? winWind : this, pEven);
        return true;
    }
    return false;
}

void winMain::fSrtxKeep(int iChck)
{
    gSrtxKeep = iChck == Qt::Checked;
}

void winMain::fSettCreaShed()
{
    QWidget* p = tabShed;

    // Read-outs, written by fRowsStat; their texts are fixed.
    QLabel** outs[11] = {&labRowsLoca, &labRowsSize, &labRowsCent, &labMenuSize, &labMenuLoca, &labScreSize,
                         &labGridSize, &labGridCol3, &labGridCol4, &labGridCol5, &labGridCol6};
    const char* outNames[11] = {"labRowsLoca", "labRowsSize", "labRowsCent", "labMenuSize",
                                "labMenuLoca", "labScreSize", "labGridSize", "labGridCol3",
                                "labGridCol4", "labGridCol5", "labGridCol6"};
    for (int i = 0; i < 11; ++i) {
        auto* lab = new QLabel(p);
        lab->setTextFormat(Qt::PlainText);
        lab->setObjectName(QString::fromLatin1(outNames[i]));
        lab->setStyleSheet(gExplStyl);
        // 114 rather than 120 pixels leaves the row captions room for their longest texts.
        lab->setMinimumWidth(114);
        lab->setGeometry(10, 28 + 18 * i, 114, 16);
        *outs[i] = lab;
    }

    // Row captions.
    struct Capt
    {
        QLabel** labe;
        const char* name;
        const char* key;
        int y;
    };
    const Capt capts[9] = {
        {&labShedShow, "labShedShow", "labShedShow", 28},  {&labShedText, "labShedText", "labShedText", 50},
        {&labShedBack, "labShedBack", "labShedBack", 72},  {&labShedHeig, "labShedHeig", "labShedHeig", 96},
        {&labShedSpac, "labShedSpac", "labShedSpac", 120}, {&labShedRota, "labShedRota", "labShedRota", 144},
        {&labShedHori, "labShedHori", "labTextAliH", 169}, {&labShedVert, "labShedVert", "labTextAliV", 191},
        {&labShedOutl, "labShedOutl", "labRowsOutl", 214}};
    for (const Capt& c : capts) {
        auto* lab = new QLabel(p);
        lab->setTextFormat(Qt::PlainText);
        lab->setText(fL(QString::fromLatin1(c.key)));
        lab->setObjectName(QString::fromLatin1(c.name));
        lab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Right edge at 232; the room left of 140 (the read-outs end at 124) takes
        // captions longer than 92 pixels.
        lab->setGeometry(125, c.y, 107, 20);
        *c.labe = lab;
    }

    // The columns: lines 1 to 4, then "All lines" (index 0).
    QLabel** tits[5] = {&labShedTit0, &labShedTit1, &labShedTit2, &labShedTit3, &labShedTit4};
    QLabel** lins[5] = {&labShedLin0, &labShedLin1, &labShedLin2, &labShedLin3, &labShedLin4};
    QRadioButton** shos[5] = {nullptr, &radShedSho1, &radShedSho2, &radShedSho3, &radShedSho4};
    QPushButton** fons[5] = {&butShedFon0, &butShedFon1, &butShedFon2, &butShedFon3, &butShedFon4};
    QPushButton** fors[5] = {&butShedFor0, &butShedFor1, &butShedFor2, &butShedFor3, &butShedFor4};
    QPushButton** bacs[5] = {&butShedBac0, &butShedBac1, &butShedBac2, &butShedBac3, &butShedBac4};
    QPushButton** outc[5] = {&butShedOut0, &butShedOut1, &butShedOut2, &butShedOut3, &butShedOut4};
    butToolX** hols[5] = {&butShedHoL0, &butShedHoL1, &butShedHoL2, &butShedHoL3, &butShedHoL4};
    butToolX** hocs[5] = {&butShedHoC0, &butShedHoC1, &butShedHoC2, &butShedHoC3, &butShedHoC4};
    butToolX** hors[5] = {&butShedHoR0, &butShedHoR1, &butShedHoR2, &butShedHoR3, &butShedHoR4};
    butToolX** vets[5] = {&butShedVeT0, &butShedVeT1, &butShedVeT2, &butShedVeT3, &butShedVeT4};
    butToolX** vecs[5] = {&butShedVeC0, &butShedVeC1, &butShedVeC2, &butShedVeC3, &butShedVeC4};
    butToolX** vebs[5] = {&butShedVeB0, &butShedVeB1, &butShedVeB2, &butShedVeB3, &butShedVeB4};
    QSpinBox** heis[5] = {&spiShedHei0, &spiShedHei1, &spiShedHei2, &spiShedHei3, &spiShedHei4};
    QSpinBox** spas[5] = {&spiShedSpa0, &spiShedSpa1, &spiShedSpa2, &spiShedSpa3, nullptr};
    QSpinBox** rots[5] = {&spiShedRot0, &spiShedRot1, &spiShedRot2, &spiShedRot3, &spiShedRot4};
    QSpinBox** outs2[5] = {&spiShedOut0, &spiShedOut1, &spiShedOut2, &spiShedOut3, &spiShedOut4};

    using Slot = void (winMain::*)();
    const Slot slFon[5] = {&winMain::fRowsFont, &winMain::fRowsFon1, &winMain::fRowsFon2, &winMain::fRowsFon3,
                           &winMain::fRowsFon4};
    const Slot slFor[5] = {&winMain::fRowsColo, &winMain::fRowsCol1, &winMain::fRowsCol2, &winMain::fRowsCol3,
                           &winMain::fRowsCol4};
    const Slot slBac[5] = {&winMain::fRowsBack, &winMain::fRowsBac1, &winMain::fRowsBac2, &winMain::fRowsBac3,
                           &winMain::fRowsBac4};
    const Slot slOut[5] = {&winMain::fRowsOutl, &winMain::fRowsOut1, &winMain::fRowsOut2, &winMain::fRowsOut3,
                           &winMain::fRowsOut4};
    const Slot slHoL[5] = {&winMain::fRowsHoriLef0, &winMain::fRowsHoriLef1, &winMain::fRowsHoriLef2,
                           &winMain::fRowsHoriLef3, &winMain::fRowsHoriLef4};
    const Slot slHoC[5] = {&winMain::fRowsHoriCen0, &winMain::fRowsHoriCen1, &winMain::fRowsHoriCen2,
                           &winMain::fRowsHoriCen3, &winMain::fRowsHoriCen4};
    const Slot slHoR[5] = {&winMain::fRowsHoriRig0, &winMain::fRowsHoriRig1, &winMain::fRowsHoriRig2,
                           &winMain::fRowsHoriRig3, &winMain::fRowsHoriRig4};
    const Slot slVeT[5] = {&winMain::fRowsVertTop0, &winMain::fRowsVertTop1, &winMain::fRowsVertTop2,
                           &winMain::fRowsVertTop3, &winMain::fRowsVertTop4};
    const Slot slVeC[5] = {&winMain::fRowsVertCen0, &winMain::fRowsVertCen1, &winMain::fRowsVertCen2,
                           &winMain::fRowsVertCen3, &winMain::fRowsVertCen4};
    const Slot slVeB[5] = {&winMain::fRowsVertBot0, &winMain::fRowsVertBot1, &winMain::fRowsVertBot2,
                           &winMain::fRowsVertBot3, &winMain::fRowsVertBot4};

    auto push = [this, p](const QString& sName, const char* sIcon, int iX, int iY, Slot pSlot) {
        QPushButton* b = fSettPush(p, sName, QString::fromLatin1(sIcon), QString(), iX, iY, 30, 20);
        connect(b, &QPushButton::clicked, this, pSlot);
        return b;
    };
    auto tool = [this, p](const QString& sName, const char* sKey, const char* sIcon, int iX, int iY, Slot pSlot) {
        butToolX* b = fSettTool(p, sName, QString::fromLatin1(sIcon), fL(QString::fromLatin1(sKey)), iX, iY);
        connect(b, &QToolButton::clicked, this, pSlot);
        return b;
    };
    using SpinSlot = void (winMain::*)(int);
    auto spin = [this, p](const QString& sName, int iX, int iY, const objMinMax& m, int iValu, SpinSlot pSlot) {
        auto* s = new butSpin(p, iX, iY, m.mini, m.maxi, 1, iValu);
        s->setObjectName(sName);
        s->setStyleSheet(gSpinStyl);
        s->resize(40, 24);
        connect(s, qOverload<int>(&QSpinBox::valueChanged), this, pSlot);
        return s;
    };

    const int order[5] = {1, 2, 3, 4, 0};
    for (int iL : order) {
        const int iX = iL == 0 ? 609 : 249 + 90 * (iL - 1);
        const QString n = QString::number(iL);
        const objRows* row = iL == 0 ? &objRow0 : fConfRows(iL);

        *lins[iL] = fSettLine(p, QStringLiteral("labShedLin") + n, iX - 9, 10, 1, 230);
        const QString sTitl = QStringLiteral("labShedTit") + n;
        // The last title would reach past the page's right edge at its full 80 pixels.
        *tits[iL] = fSettLabe(p, sTitl, fL(sTitl), iX, 10, iL == 0 ? 74 : 80);
        if (shos[iL] != nullptr) {
            auto* rad = new QRadioButton(p);
            rad->setObjectName(QStringLiteral("radShedSho") + n);
            rad->setAutoExclusive(false);
            rad->setStyleSheet(QStringLiteral("QRadioButton{min-width:0px;}"));
            rad->setGeometry(iX, 28, 20, 16);
            rad->setChecked(row->show);
            connect(rad, &QRadioButton::clicked, this, &winMain::fShedNumb);
            *shos[iL] = rad;
        }
        *fons[iL] = push(QStringLiteral("butShedFon") + n, ":/Imag/Melvo_font.png", iX - 1, 48, slFon[iL]);
        *fors[iL] = push(QStringLiteral("butShedFor") + n, ":/Imag/Melvo_colo.png", iX + 42, 48, slFor[iL]);
        *bacs[iL] = push(QStringLiteral("butShedBac") + n, ":/Imag/Melvo_colo.png", iX - 1, 70, slBac[iL]);
        *heis[iL] = spin(QStringLiteral("spiShedHei") + n, iX, 94, objRowsHeig, row->heig,
                         iL == 0 ? &winMain::fRowsDimV : &winMain::fShedHeig);
        if (spas[iL] != nullptr)
            *spas[iL] =
                spin(QStringLiteral("spiShedSpa") + n, iX, 118, objRowsSpac, iL == 0 ? objRowsSpac.val0 : row->spac,
                     iL == 0 ? &winMain::fRowsSpac : &winMain::fShedSpac);
        *rots[iL] = spin(QStringLiteral("spiShedRot") + n, iX, 142, objRowsRota, objRowsRota.val0,
                         iL == 0 ? &winMain::fRowsRota : &winMain::fShedRota);
        *hols[iL] =
            tool(QStringLiteral("butShedHoL") + n, "butHoriLeft", ":/Imag/Melvo_hori_left.png", iX, 167, slHoL[iL]);
        *hocs[iL] = tool(QStringLiteral("butShedHoC") + n, "butHoriCent", ":/Imag/Melvo_hori_cent.png", iX + 22, 167,
                         slHoC[iL]);
        *hors[iL] = tool(QStringLiteral("butShedHoR") + n, "butHoriRigh", ":/Imag/Melvo_hori_righ.png", iX + 44, 167,
                         slHoR[iL]);
        *vets[iL] =
            tool(QStringLiteral("butShedVeT") + n, "butVertTopy", ":/Imag/Melvo_vert_topy.png", iX, 189, slVeT[iL]);
        *vecs[iL] = tool(QStringLiteral("butShedVeC") + n, "butVertCent", ":/Imag/Melvo_vert_cent.png", iX + 22, 189,
                         slVeC[iL]);
        *vebs[iL] = tool(QStringLiteral("butShedVeB") + n, "butVertBott", ":/Imag/Melvo_vert_bott.png", iX + 44, 189,
                         slVeB[iL]);
        *outs2[iL] = spin(QStringLiteral("spiShedOut") + n, iX, 212, objRowsOutl, row->outl,
                          iL == 0 ? &winMain::fRowsOutlThik : &winMain::fShedOutl);
        *outc[iL] = push(QStringLiteral("butShedOut") + n, ":/Imag/Melvo_colo.png", iX + 42, 212, slOut[iL]);
    }
}

void winMain::fSettCreaSave()
{
    QWidget* p = tabSave;
    const QString sStyl = QStringLiteral("color:#ffffff;border:none;width:200px;");
    auto* g = new grpSkin(p, 10, 10, 230, 70);
    radSaveExiP = fSettRadi(g, QStringLiteral("radSaveExiP"), fL(QStringLiteral("radExitSavP")), 3, 4, sStyl);
    radSaveExiF = fSettRadi(g, QStringLiteral("radSaveExiF"), fL(QStringLiteral("radExitSavF")), 3, 28, sStyl);
    connect(radSaveExiP, &QRadioButton::clicked, this, &winMain::fSettSaveGlob);
    connect(radSaveExiF, &QRadioButton::clicked, this, &winMain::fSettSaveFile);

    labSettLin4 = fSettLine(p, QStringLiteral("labSettLin4"), 10, 110, 665, 1);

    g = new grpSkin(p, 10, 120, 205, 40);
    butSettBase = fSettPush(g, QStringLiteral("butSettBase"), QStringLiteral(":/Imag/Melvo_base.png"),
                            fL(QStringLiteral("butSettBase")), 3, 3, 199, 20);
    butSettBase->setStyleSheet(
        QStringLiteral("QPushButton{min-width:0px;max-width:1000px;color:#ffffff;border:none;}"));
    connect(butSettBase, &QPushButton::clicked, this, &winMain::fSettBaseDial);
}

void winMain::fSettEnab()
{
    gSett = true;
    if (butSett != nullptr)
        butSett->setIcon(QIcon(QStringLiteral(":/Imag/Melvo_sett_enab.png")));
}

void winMain::fSettBase()
{
    // Nothing else stays open over the reset.
    fSettClos();
    if (gInfoDial && diaInfo != nullptr)
        diaInfo->close();
    if (gHelpDial && diaHelp != nullptr)
        diaHelp->close();

    // The state. Timed playback ends here: its clock stops with it, or it would go on
    // moving the subtitles behind a paused timer.
    if (tmrAuto != nullptr && tmrAuto->isActive())
        fAutoPaus();
    gLang = 0;
    gInit = gPlay = gSrtx = gAuto = gManu = gWork = false;
    gHelpDial = gInfoDial = gSettShow = gExitDial = false;
    gPuls = 100;
    gJump = 0;
    gAcce = 0;
    gAcceFrac = 0.0;
    gJumpBase = 200;
    objRowsSpac.valu = objRowsSpac.val0;
    objRowsRota.valu = objRowsRota.val0;
    gSecoItal = gSecoText = false;
    gGridEdit = true;
    gGridSave = false;
    gGridColoDark = true;
    objRowsOutl.valu = 0;

    // The playback read-outs.
    if (labTime != nullptr)
        labTime->setText(QStringLiteral("00:00:00"));
    if (labPuls != nullptr)
        labPuls->clear();
    if (labJump != nullptr)
        labJump->clear();

    // The frame width limit of the screen, and the display font back to the system family.
    objWind.basW = objWind.widt - 2;
    gRowsFont.setFamily(QApplication::font().family());

    // The built-in texts, a clear surface and its style.
    fLangFileRead();
    fWindClear();
    fWindStyle();

    // The grid: no edits counted, its factory row height and font.
    gGridModi = 0;
    gGridRowsHeig = 18;
    gGridFont = QFont(QApplication::font().family(), 9);
    gGridFont.setLegacyWeight(50);
    gGridFont.setItalic(false);
    fGridEditEnab();

    // The factory file, read like any other configuration.
    const QString sKeep = gConfFile;
    gConfFile = QStringLiteral(":/Help/Melvo_Default.cfg");
    fConfRead();
    gConfFile = sKeep;
    // Where the operator put the display frame, it stays.
    fOutpKeep();

    // A shown grid and the menu bar go back to their factory places.
    if (gGridShow && diaGrid != nullptr) {
        diaGrid->fRePosi();
        fMenuMove();
    }
}

void winMain::fSettShow()
{
    if (!gSett)
        return;
    fWindLogoHide();
    if (gInfoDial) {
        if (diaInfo != nullptr)
            diaInfo->close();
        gInfoDial = false;
    }
    if (gExitDial)
        fWindExitCanc();

    if (diaSett != nullptr && !diaSett->isHidden())
        fSettClos();
    else if (diaSett != nullptr) {
        diaSett->fRePosi();
        gSettShow = true;
        diaSett->show();
        diaSett->raise();
        diaSett->setFocus();
        if (!gWork)
            fWindBack();
    }
    fRowsInit();
}

void winMain::fSettClos()
{
    gSettShow = false;
    fRowsInit();
    if (diaSett != nullptr)
        diaSett->hide();
    if (!gWork)
        fWindClear();
    if (gGridShow)
        fGridFocus();
}

void winMain::fSettBaseDial()
{
    // Unsaved edits first, as when the file is closed: the operator may save them. A save
    // that failed stops here; the reset keeps the file and its edits, so a save the
    // operator left in the picker does not.
    if (!fGridModi() && !gGridCanc)
        return;
    messSkin mess;
    if (!mess.fMess(winWind, fraMenu, fL(QStringLiteral("msgCleaAllMess")), fL(QStringLiteral("butYeYe")),
                    fL(QStringLiteral("butNoNo"))))
        return;
    // The reset is one of the settings: a loaded file stays loaded as it is, with its edits
    // (saved or not), their record and the mode it runs in (timed for a SubRip file).
    const bool bFile = gGridShow;
    const bool bSrtx = gSrtx;
    const bool bAuto = gAuto;
    const bool bManu = gManu;
    const bool bWork = gWork;
    const bool bSave = gGridSave;
    const int iModi = gGridModi;
    // The factory values asked for: the display frame too goes back to the factory place.
    gOutpKeep.set = false;
    fSettBase();
    if (!bFile)
        return;
    gSrtx = bSrtx;
    gAuto = bAuto;
    gManu = bManu;
    gWork = bWork;
    gGridSave = bSave;
    gGridModi = iModi;
    fGridSaveIcon();
}

void winMain::fSettSaveGlob()
{
    fConfWrit(1);
}

void winMain::fSettSaveFile()
{
    fConfWrit(2);
}

// ---------------------------------------------------------------------------
// Settings controls and read-outs
// ---------------------------------------------------------------------------

void winMain::fRowsStat()
{
    fSettSpin(spiRowsDimV, objRowsHeig.valu);
    fSettSpin(spiShedHei0, objRowsHeig.valu);
    if (fraRows != nullptr)
        fSettSpin(spiRowsDimH, fraRows->iW);
    fSettSpin(spiRowsSpac, objRowsSpac.valu);
    fSettSpin(spiShedSpa0, objRowsSpac.valu);
    fSettSpin(spiRowsRota, objRowsRota.valu);
    fSettSpin(spiShedRot0, objRowsRota.valu);
    fSettSpin(spiRowsOutl, objRowsOutl.valu);
    fSettSpin(spiShedOut0, objRowsOutl.valu);

    QSpinBox* heis[4] = {spiShedHei1, spiShedHei2, spiShedHei3, spiShedHei4};
    QSpinBox* spas[4] = {spiShedSpa1, spiShedSpa2, spiShedSpa3, nullptr};
    QSpinBox* rots[4] = {spiShedRot1, spiShedRot2, spiShedRot3, spiShedRot4};
    QSpinBox* outs[4] = {spiShedOut1, spiShedOut2, spiShedOut3, spiShedOut4};
    for (int i = 0; i < 4; ++i) {
        const objRows* row = fConfRows(i + 1);
        fSettSpin(heis[i], row->heig);
        fSettSpin(spas[i], row->spac);
        fSettSpin(rots[i], row->rota);
        fSettSpin(outs[i], row->outl);
    }

    auto pair = [](const char* sForm, int a, int b) { return QString::fromLatin1(sForm).arg(a).arg(b); };
    if (fraRows != nullptr) {
        fSettText(labRowsLoca, pair("Lines location = %1,%2", fraRows->iX, fraRows->iY));
        fSettText(labRowsSize, pair("Lines size = %1,%2", fraRows->iW, fraRows->iH));
        fSettText(labRowsCent, pair("Lines center = %1,%2", fraRows->iX + gRowsHcen, fraRows->iY + gRowsVcen));
    }
    if (fraMenu != nullptr) {
        const QRect r = fraMenu->frameGeometry();
        fSettText(labMenuSize, pair("Menu location = %1,%2", r.x(), r.y()));
        fSettText(labMenuLoca, pair("Menu size = %1,%2", r.width(), r.height()));
    }
    fSettText(labScreSize, pair("Screen size = %1,%2", objWind.widt, objWind.heig));
    if (diaGrid != nullptr) {
        const QRect r = diaGrid->frameGeometry();
        fSettText(labGridSize, pair("Grid location = %1,%2", r.x(), r.y()));
    }
    if (griText != nullptr) {
        QLabel* cols[4] = {labGridCol3, labGridCol4, labGridCol5, labGridCol6};
        for (int i = 0; i < 4; ++i)
            fSettText(cols[i], QStringLiteral("Grid c-%1 width = %2").arg(i + 1).arg(griText->columnWidth(i + 3)));
    }
}
