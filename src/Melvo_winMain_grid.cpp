// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_winMain.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "melvoGrid.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <climits>

namespace {
// Questions and pickers belong to the full-screen surface, which stays on top of
// everything: parented to the main window beneath it they could open out of sight.
QWidget* fGridPare(winMain* pMain)
{
    return pMain->winWind ? pMain->winWind : static_cast<QWidget*>(pMain);
}

// The edit field opens with its cursor after the text and nothing selected, whatever
// focus reason the window system gives: a first key press must not wipe the line.
class ediKeepFilt : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* pObje, QEvent* pEven) override
    {
        if (pEven->type() == QEvent::FocusIn || pEven->type() == QEvent::Show) {
            QLineEdit* oLine = qobject_cast<QLineEdit*>(pObje);
            if (oLine)
                QTimer::singleShot(0, oLine, [oLine] {
                    oLine->deselect();
                    oLine->end(false);
                });
        }
        return false;
    }
};
} // namespace

// ----------------------------------------------------------------------------
// The subtitle table
// ----------------------------------------------------------------------------

void winMain::fGridCrea()
{
    const int iW = objWind.widt - 2;
    gGridModi = 0;
    gGridRowsHeig = 18;
    const int iH = 7 * 18 + 34;

    QWidget* oPare = fGridPare(this);
    diaGrid = new diaGridSkin(oPare, fraMenu, fL(QStringLiteral("Grid")), iW, iH);
    // Keys the frame does not keep go straight to the keyboard commands.
    diaGrid->parWin = this;
    diaGrid->labTitl->setTextFormat(Qt::PlainText);
    diaGrid->fWorkLang(gLangCode, gLangText);
    connect(diaGrid, &diaGridSkin::sMoved, this, &winMain::fRowsStat);

    griText = new diaGridC(diaGrid, this, fraMenu);
    griText->stackUnder(diaGrid->fraSizL);
    griText->setColumnCount(7);
    griText->setGeometry(2, 31, iW - 81, 7 * 18 + 2);
    griText->setSelectionBehavior(QAbstractItemView::SelectRows);
    griText->setSelectionMode(QAbstractItemView::SingleSelection);
    griText->setStyleSheet(gGriCStyl);
    griText->fCellFont(gGridFont);
    griText->verticalHeader()->setMinimumSectionSize(1);
    // The row numbers' column is as wide from the start as fGridInit makes it.
    griText->verticalHeader()->setFixedWidth(34);
    griText->horizontalHeader()->setMinimumSectionSize(0);
    connect(griText, &QTableWidget::currentCellChanged, this, &winMain::fGridChan);
    connect(griText, &QTableWidget::cellClicked, this, &winMain::fGridClic);
    connect(griText, &diaGridC::sMarkTogg, this, &winMain::fFlogKeep);
    griText->fWorkLang(gLangCode, gLangText);

    auto fButt = [this, iW](const char* sName, const char* sImag, int iX, int iY, auto pSlot) {
        const QString sKeyx = fLAllKeyx(QString::fromLatin1(sName));
        butToolC* oButt =
            new butToolC(diaGrid, QPixmap(QString::fromLatin1(sImag)), QStringLiteral("M") + fL(sKeyx), false);
        oButt->setObjectName(QString::fromLatin1(sName));
        oButt->move(iW - iX, iY);
        connect(oButt, &QToolButton::clicked, this, pSlot);
        return oButt;
    };
    butGridInfo = fButt("butGridInfo", ":/Imag/Melvo_info_enab.png", 69, 36, &winMain::fFileInfoDial);
    butGridSave = fButt("butGridSave", ":/Imag/Melvo_save_disa.png", 39, 36, &winMain::fGridSave);
    butGridEdit = fButt("butGridEdit", ":/Imag/Melvo_edit_enab.png", 69, 66, &winMain::fGridEditButt);
    butGridUndo = fButt("butGridUndo", ":/Imag/Melvo_undo_disa.png", 39, 66, &winMain::fGridUndo);
    butGridGoto = fButt("butGridGoto", ":/Imag/Melvo_goto_enab.png", 69, 96, &winMain::fGridGoto);
    butGridFind = fButt("butGridFind", ":/Imag/Melvo_find_enab.png", 39, 96, &winMain::fGridFind);
    butGridClea = fButt("butGridClea", ":/Imag/Melvo_clea.png", 69, 126, &winMain::fClearGrid);
    butGridLink = fButt("butGridLink", ":/Imag/Melvo_link_none.png", 39, 126, &winMain::fGridLink);
}

QString winMain::fGridCellText(int pRow, int pColu)
{
    if (!griText)
        return QString();
    QTableWidgetItem* oItem = griText->item(pRow, pColu);
    return oItem ? oItem->text() : QString();
}

void winMain::fGridZero()
{
    griText->setRowCount(0);
    griText->setColumnCount(7);
    griText->setRowCount(2);
    griText->fCellFont(gGridFont);
    // Rows come in at the grid's row height: the layout after a load has none to change.
    griText->verticalHeader()->setMinimumSectionSize(1);
    griText->verticalHeader()->setDefaultSectionSize(gGridRowsHeig);
    if (gSrtx) {
        fGridItemSetx(QStringLiteral("00:00:00,000"), 0, 1);
        fGridItemSetx(QStringLiteral("00:00:00,000"), 0, 2);
        fGridItemSetx(QStringLiteral("99:99:99,999"), 1, 1);
        fGridItemSetx(QStringLiteral("99:99:99,999"), 1, 2);
    }
}

// Only a cell with text holds an item; an empty cell reads as empty text. The grid font is
// the table's own, set once for every cell (fGridZero, fGridFontSize).
void winMain::fGridItemSetx(QString text, int row, int column)
{
    if (text.isEmpty()) {
        delete griText->takeItem(row, column);
        return;
    }
    QTableWidgetItem* oItem = new diaGridItem(text);
    oItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    griText->setItem(row, column, oItem);
}

void winMain::fGridInit()
{
    // The readers call this with the grid hidden, after a new file; a change of the number
    // of display lines calls it with the grid shown, and the edits must survive that.
    if (!gGridShow) {
        for (int k = 0; k < melvoGrid::nEditSize; ++k) {
            gEditTextRows[k] = 0;
            gEditTextColu[k] = 0;
            gEditTextLine[k] = 0;
            gEditTextOldx[k].clear();
            gEditTextNewx[k].clear();
        }
        gGridModiSave = 0;
        gEditFlog.clear();
    }
    griText->horizontalHeader()->setFixedHeight(2);
    griText->verticalHeader()->setFixedWidth(34);
    fGridInitCols();
    fGridInitRows();
    fLan2Grid();
}

void winMain::fGridInitCols()
{
    int iCols[9] = {};
    const QFontMetrics oMetr(gGridFont);
    int iTime = oMetr.horizontalAdvance(QStringLiteral("99:99:99,999"));
    int iTota = 0;
    if (gLan2Trac.fEmpt()) {
        iTota = melvoGrid::fGridColsCalc(objWind.widt, objRowsNumb.valu, gSrtx, iTime, gFileMaxiColu, iCols);
        griText->setColumnCount(7);
    } else {
        // The second language's columns after the first's, read-only.
        int iMaxi = 0;
        const int iRows = qMin(gLan2Trac.fCoun(), qMax(0, griText->rowCount() - 2));
        for (int i = 0; i < iRows; ++i)
            iMaxi = qMax(iMaxi, oMetr.horizontalAdvance(gLan2Trac.fRows(i).fGridText()));
        const bool bTime = gLan2Trac.fCoun() > 0 && gLan2Trac.fRows(0).iTinx >= 0;
        iTota =
            melvoGrid::fGridColsLan2(objWind.widt, objRowsNumb.valu, gSrtx, iTime, gFileMaxiColu, bTime, iMaxi, iCols);
        griText->setColumnCount(9);
        griText->setColumnWidth(7, iCols[7]);
        griText->setColumnWidth(8, iCols[8]);
    }
    for (int c = 0; c < 7; ++c)
        griText->setColumnWidth(c, c < 3 ? iCols[c] : 0);
    diaGrid->iWid3 = iCols[3];
    diaGrid->iWid4 = iCols[4];
    diaGrid->iWid5 = iCols[5];
    diaGrid->iWid6 = iCols[6];
    diaGrid->nColo = objRowsNumb.valu;
    diaGrid->fGridSizeInit(iTota, griText->rowCount());
    fRowsStat();
}

void winMain::fGridInitRows()
{
    QHeaderView* oHead = griText->verticalHeader();
    oHead->setMinimumSectionSize(1);
    oHead->setDefaultSectionSize(gGridRowsHeig);
    const int iRows = griText->rowCount();
    for (int r = 0; r < iRows; ++r)
        if (griText->rowHeight(r) != gGridRowsHeig)
            griText->setRowHeight(r, gGridRowsHeig);
    // Each row's label is its index: the grid's header draws it (diaGridHead).
}

// The texts row `row` gives the display lines; only the first objRowsNumb.valu are used.
bool winMain::fGridRowsText(int row, QString (&lText)[4])
{
    if (!griText || row < 0 || row >= griText->rowCount())
        return false;
    lText[0] = fGridCellText(row, 3);
    lText[1] = lText[2] = lText[3] = QString();
    const int iNumb = objRowsNumb.valu;
    if (iNumb > 1) {
        lText[1] = fGridCellText(row, 4);
        melvoGrid::fGridSecoLine(lText[0], lText[1], gSecoText, gSecoItal);
    }
    if (iNumb > 2)
        lText[2] = fGridCellText(row, 5);
    if (iNumb > 3)
        lText[3] = fGridCellText(row, 6);
    return true;
}

void winMain::fGridRows(int row)
{
    QString lText[4];
    if (!fGridRowsText(row, lText))
        return;
    fLan2Stak(lText);
    const int iNumb = objRowsNumb.valu;
    objRow1.text = lText[0];
    if (iNumb > 1)
        objRow2.text = lText[1];
    if (iNumb > 2)
        objRow3.text = lText[2];
    if (iNumb > 3)
        objRow4.text = lText[3];
    fRowsTextForm();
    fRowsPain();
    fRowsTextWarmNext();
}

void winMain::fGridChan(int p0, int p1, int p2, int p3)
{
    Q_UNUSED(p2);
    Q_UNUSED(p3);
    if (!griText || p0 < 0)
        return;
    if (griText->currentRow() != p0 || griText->currentColumn() != p1)
        griText->setCurrentCell(p0, p1);
    fGridRows(p0);
    fJourMark();
    fNextShow();
}

void winMain::fClearGrid()
{
    messSkin oMess;
    if (!oMess.fMess(fGridPare(this), fraMenu, fL(QStringLiteral("msgCleaGridMess")), fL(QStringLiteral("butYeYe")),
                     fL(QStringLiteral("butNoNo"))))
        return;
    fGridClearStep(false);
}

void winMain::fClearAll(bool p0)
{
    Q_UNUSED(p0);
    fGridClearStep(true);
}

// The reset shared by Ctrl+R and the open flow; pAll also re-places the display and the
// grid, as a new file starts from a clean screen.
void winMain::fGridClearStep(bool pAll)
{
    if (gAuto && gPlay)
        fAutoPaus();
    fWindLogoHide();
    fWindClear();
    if (pAll)
        fRowsFramPosi();
    fRowsShow(1);
    fRowsClear();
    fSettClos();
    if (pAll && diaGrid)
        diaGrid->fRePosi();
    fGridEditEnab();
    if (gInfoDial && diaInfo)
        diaInfo->close();
    gInfoDial = false;
    if (gHelpDial && diaHelp)
        diaHelp->close();
    gHelpDial = false;
    gPlay = false;
    gInit = false;
    gAcce = 0;
    gAcceFrac = 0.0;
    gJump = 0;
    gSyncHist.fSyncClea();
    gSyncUndo = {};
    if (labTime)
        labTime->setText(QStringLiteral("00:00:00"));
    if (labPuls)
        labPuls->setText(QString());
    if (labJump)
        labJump->setText(QString());
    if (gGridShow && griText && griText->rowCount() > 0)
        griText->setCurrentCell(0, 1);
}

// ----------------------------------------------------------------------------
// The view
// ----------------------------------------------------------------------------

void winMain::fGridShow(bool p0)
{
    gGridShow = p0;
    if (!diaGrid)
        return;
    if (p0) {
        diaGrid->fRePosi();
        diaGrid->show();
    } else {
        diaGrid->hide();
    }
}

void winMain::fGridTitle()
{
    if (!diaGrid)
        return;
    QString sRest = QStringLiteral("  \u00b7  ") + QString::number(gRowsMaxi - 1) + QStringLiteral(" ") +
                    fL(QStringLiteral("diaGridTitlLine")) + QStringLiteral(" (") +
                    fL(QStringLiteral("diaGridTitlWidt")) + QStringLiteral(": ") + QString::number(gFileMaxiRows[0]);
    if (gSrtx)
        sRest += QStringLiteral(" \u00b7 ") + fL(QStringLiteral("diaGridTitlEnd")) + QStringLiteral(": ") +
                 gSrtxStop.left(8);
    sRest += QStringLiteral(")");
    // A long file name gives way in its middle; the count and the times always show.
    diaGrid->fGridTitl(QFileInfo(gFile).fileName(), sRest);
}

void winMain::fGridColo()
{
    if (gGridColoDark) {
        gGridBack = QStringLiteral("#ffffff");
        gGridColo = QStringLiteral("#000000");
        gGridColoDark = false;
    } else {
        gGridBack = QStringLiteral("#222222");
        gGridColo = QStringLiteral("#ffffff");
        gGridColoDark = true;
    }
    if (QRadioButton* oDark = findChild<QRadioButton*>(QStringLiteral("radGridDark")))
        oDark->setChecked(gGridColoDark);
    gGriCStyl = QStringLiteral("background:") + gGridBack + QStringLiteral(";color:") + gGridColo +
                QStringLiteral(";selection-background-color:#0055aa;selection-color:#ffffff;border:none;");
    if (griText)
        griText->setStyleSheet(gGriCStyl);
    fWindStyle();
}

void winMain::fGridColoTogg()
{
    QRadioButton* oDark = findChild<QRadioButton*>(QStringLiteral("radGridDark"));
    gGridColoDark = !(oDark && oDark->isChecked());
    fGridColo();
}

void winMain::fGridFontDial()
{
    if (gGridDial) {
        if (gGridFontPick)
            gGridFontPick->close();
        gGridDial = false;
        return;
    }
    gGridDial = true;
    if (gGridFontPick)
        gGridFontPick->deleteLater();
    gGridFontPick = new diaFontSkin(fGridPare(this), fraMenu, fL(QStringLiteral("diaGridFont")), gGridFont);
    diaFont = gGridFontPick;
    connect(gGridFontPick, &diaFontSkin::sClosed, this, &winMain::fGridFontClos);
    connect(gGridFontPick, &diaFontSkin::sFontGet, this, &winMain::fGridFontGet);
}

void winMain::fGridFontClos()
{
    gGridDial = false;
}

void winMain::fGridFontGet(QFont pFont)
{
    if (pFont != gGridFont) {
        gGridFont = pFont;
        fGridFontSize();
    }
    gGridDial = false;
}

void winMain::fGridFontSize()
{
    int iSize = gGridFont.pointSize();
    if (iSize <= 7)
        iSize = 8;
    if (iSize > 16)
        iSize = 16;
    gGridFont.setPointSize(iSize);
    gGridRowsHeig = iSize <= 9 ? 18 : (iSize == 10 ? 19 : 20);
    if (!gWork || !griText)
        return;

    griText->fCellFont(gGridFont);
    // Measured as the readers measure, without their question: every line was checked
    // against the screen when the file was read.
    fFileMaxiTabl(1, qMin(objRowsNumb.valu + 2, 6));
    fGridInitCols();
    fGridInitRows();
    fLan2Grid();
}

void winMain::fGridFocus()
{
    if (!diaGrid || !griText)
        return;
    // With the settings window open and holding the keyboard, the keys stay there: they
    // travel on to the window's table from it as from the grid, and Escape still closes it.
    QWidget* oFocu = QApplication::focusWidget();
    if (diaSett && diaSett->isVisible() && oFocu && (oFocu == diaSett || diaSett->isAncestorOf(oFocu)))
        return;
    diaGrid->activateWindow();
    griText->setFocus();
}

void winMain::fGridClic(int p0, int p1)
{
    if (p1 == 0) {
        fGridMarkRows(p0);
        return;
    }
    if (!gAuto)
        return;
    if (!gInit) {
        griText->setCurrentCell(p0, p1);
        fAutoStarInit();
        return;
    }
    const bool bRuns = gPlay;
    if (bRuns && tmrAuto)
        tmrAuto->stop();
    griText->setCurrentCell(p0, p1);
    fAutoStarInit();
    if (bRuns && tmrAuto)
        tmrAuto->start();
}

// ----------------------------------------------------------------------------
// The frame and the menu bar
// ----------------------------------------------------------------------------

void winMain::fMenuMove()
{
    if (diaGrid)
        diaGrid->fMenuMove();
}

void winMain::fGridLink()
{
    if (!diaGrid)
        return;
    diaGrid->fGridLink();
    if (butGridLink)
        butGridLink->setIcon(QIcon(QPixmap(diaGrid->bLink ? QStringLiteral(":/Imag/Melvo_link_none.png")
                                                          : QStringLiteral(":/Imag/Melvo_link_done.png"))));
}

// ----------------------------------------------------------------------------
// Editing, undo and save
// ----------------------------------------------------------------------------

void winMain::fGridEditButt()
{
    if (!griText)
        return;
    // Stepping puts the current cell on the time in; a plain-text file hides its time
    // columns, so the edit key takes the row's first line there.
    int iColu = griText->currentColumn();
    if ((iColu == 1 || iColu == 2) && griText->columnWidth(iColu) <= 0)
        iColu = 3;
    fGridEdit(griText->currentRow(), iColu);
}

void winMain::fGridEdit(int p0, int p1)
{
    const bool bRefu = !gGridEdit || !griText || p1 <= 0 || p1 > 6 || p0 <= 0 || p0 >= gRowsMaxi ||
                       p0 >= griText->rowCount() || griText->columnWidth(p1) <= 0;
    if (bRefu) {
        messSkin oMess;
        oMess.fMess(fGridPare(this), fraMenu, fL(QStringLiteral("msgGridEditMess")), fL(QStringLiteral("butOkOk")),
                    QString());
        fGridFocus();
        return;
    }
    if (melvoGrid::fEditRoom(gGridModi, gGridModiSave) == melvoGrid::RoomFull) {
        messSkin oMess;
        oMess.fMess(fGridPare(this), fraMenu, fL(QStringLiteral("msgGridEditFull")), fL(QStringLiteral("butOkOk")),
                    QString());
        fGridFocus();
        return;
    }

    const int iEdit = griText->columnWidth(p1) + 10;
    const int iWidt = iEdit + 95;
    const QPoint oOrig = diaGrid->mapToGlobal(QPoint(0, 0));
    diaEdit = new QDialog(diaGrid, Qt::Window | Qt::FramelessWindowHint);
    diaEdit->setModal(true);
    diaEdit->setCursor(Qt::ArrowCursor);
    diaEdit->setMinimumSize(iWidt, 65);
    diaEdit->setMaximumSize(iWidt, 65);
    diaEdit->move(qMax(1, oOrig.x() + diaGrid->width() - iWidt - 79), qMax(1, oOrig.y() + 2));
    diaEdit->setStyleSheet(QStringLiteral("QDialog {font:normal 11px ") + gSystFontFami +
                           QStringLiteral(";background-color:#32cd32;color:#000000;border:none}"
                                          "QLineEdit {background-color:#ffffff;color:#000000;"
                                          "border:1px solid #202020;font:11px normal courier new;}"
                                          "QLabel {background-color:#32cd32;color:#202020;border:none;"
                                          "text-align:left;}"
                                          "QPushButton {background-color:#202020;color:#ffffff;border:none;"
                                          "text-align:left;padding-left:2px;}"));

    const QString sOldx = fGridCellText(p0, p1);
    // The field lays its whole text out again at every key: it holds what can be seen of
    // the cell (and far more), the rest follows it unchanged when the edit is taken.
    const melvoGrid::EditPart oPart = melvoGrid::fEditPart(sOldx);
    QLineEdit* ediEdit = new QLineEdit(diaEdit);
    ediEdit->setFont(gGridFont);
    ediEdit->setEchoMode(QLineEdit::Normal);
    // A long line must come back whole: the field's own limit would cut it.
    ediEdit->setMaxLength(qMax(32767, int(oPart.sHead.size()) + 32767));
    ediEdit->setText(oPart.sHead);
    ediEdit->setGeometry(10, 10, iEdit, 20);
    connect(ediEdit, &QLineEdit::returnPressed, this, &winMain::fGridEditSave);
    ediEdit->installEventFilter(new ediKeepFilt(ediEdit));

    butEditSave =
        new QPushButton(QIcon(QStringLiteral(":/Imag/Melvo_okok.png")), fL(QStringLiteral("butEditSave")), diaEdit);
    butEditSave->setIconSize(QSize(16, 16));
    butEditSave->setGeometry(iEdit + 15, 10, 70, 20);
    butEditSave->setAutoDefault(false);
    connect(butEditSave, &QPushButton::clicked, this, &winMain::fGridEditSave);
    butEditCanc =
        new QPushButton(QIcon(QStringLiteral(":/Imag/Melvo_canc.png")), fL(QStringLiteral("butEditCanc")), diaEdit);
    butEditCanc->setIconSize(QSize(16, 16));
    butEditCanc->setGeometry(iEdit + 15, 35, 70, 20);
    butEditCanc->setAutoDefault(false);
    connect(butEditCanc, &QPushButton::clicked, this, &winMain::fGridEditCanc);
    ediEdit->setFocus();

    gGridEditSave = false;
    diaEdit->exec();
    const bool bTake = gGridEditSave && ediEdit->isModified();
    const QString sNewx = melvoGrid::fEditTextLine(ediEdit->text() + oPart.sTail);
    delete diaEdit;
    diaEdit = nullptr;
    butEditSave = nullptr;
    butEditCanc = nullptr;

    if (bTake && p0 < griText->rowCount()) {
        fGridItemSetx(sNewx, p0, p1);
        // Too wide for the screen and refused: the cell keeps its text, nothing is recorded.
        if (!fGridEditMeas(p0, p1)) {
            fGridItemSetx(sOldx, p0, p1);
            fGridFocus();
            return;
        }
        // A full record makes room by the oldest edit that is already in a saved file.
        if (melvoGrid::fEditRoom(gGridModi, gGridModiSave) == melvoGrid::RoomDrop)
            melvoGrid::fEditDrop(gEditTextRows, gEditTextColu, gEditTextLine, gEditTextOldx, gEditTextNewx, gGridModi,
                                 gGridModiSave);
        gGridSave = true;
        gGridModi += 1;
        fGridItemSetx(QStringLiteral("E"), p0, 0);
        griText->item(p0, 0)->setIcon(QIcon(QStringLiteral(":/Imag/Melvo_edit.png")));
        fGridSaveIcon();
        fGridRows(p0);
        fGridEditMemo(p0, p1, sOldx);
        fFileLogx();
        fJourMark();
        // A time edited while the clock runs moves the next change.
        fAutoNextAim();
    }
    fGridFocus();
}

void winMain::fGridEditSave()
{
    gGridEditSave = true;
    if (diaEdit)
        diaEdit->done(0);
}

void winMain::fGridEditCanc()
{
    gGridEditSave = false;
    if (diaEdit)
        diaEdit->done(0);
}

void winMain::fGridEditMemo(int p0, int p1, QString p2)
{
    const int k = gGridModi;
    if (k <= 0 || k >= melvoGrid::nEditSize)
        return;
    gEditTextRows[k] = p0;
    gEditTextColu[k] = p1;
    bool bOkay = false;
    const int iLabl = fGridRowsLabl(griText, p0).toInt(&bOkay);
    gEditTextLine[k] = bOkay ? iLabl : p0;
    gEditTextOldx[k] = p2;
    gEditTextNewx[k] = fGridCellText(p0, p1);
    gEditFlog.append({gEditTextRows[k], p1, gEditTextLine[k], p2, gEditTextNewx[k]});
}

void winMain::fGridUndo()
{
    if (!gGridEdit || gGridModi <= 0 || !griText)
        return;
    const int k = qMin(gGridModi, melvoGrid::nEditSize - 1);
    const int iRows = gEditTextRows[k];
    const int iColu = gEditTextColu[k];
    if (iRows <= 0 || iColu <= 0 || iColu > 6 || iRows >= griText->rowCount()) {
        // A cleared entry is no edit: nothing is left to undo.
        gGridModi = 0;
        fGridSaveIcon();
        return;
    }
    fGridItemSetx(gEditTextOldx[k], iRows, iColu);
    const bool bLast = gGridModi == 1;
    gGridModi = k - 1;
    gGridModiSave = qMin(gGridModiSave, gGridModi);
    // The newest edit of the log is the one undone.
    if (!gEditFlog.isEmpty())
        gEditFlog.removeLast();
    if (!melvoGrid::fEditFlogHeld(gEditFlog, iRows))
        fGridItemSetx(QString(), iRows, 0);
    if (bLast)
        gGridSave = false;
    fGridSaveIcon();
    fFileLogx();
    fJourMark();
    fAutoNextAim();
}

bool winMain::fGridSave()
{
    gGridCanc = false;
    if (!gGridSave || (gAuto && gPlay))
        return true;
    if (gFormKind != melvoCuex::None)
        return fFormSave();
    // The file's folder went since the file was loaded: the picker would open in another
    // one without a word. Say so; the picker opens in the nearest folder still there.
    QString sStar = gFile;
    const QFileInfo oStar(sStar);
    if (!sStar.isEmpty() && !QFileInfo(oStar.absolutePath()).isDir()) {
        fMessNote(fMessPath(QStringLiteral("msgFileFoldGone"), oStar.absolutePath()), fGridPare(this));
        QString sNear = oStar.absolutePath();
        while (!QFileInfo(sNear).isDir() && sNear != QDir::rootPath())
            sNear = QFileInfo(sNear).path();
        sStar = QDir(sNear).filePath(oStar.fileName());
    }
    // Skinned as the open picker is, with its texts; a question the operator asked, so modal.
    QFileDialog oDial(fGridPare(this), fL(QStringLiteral("diaSaveFileTitl")), sStar,
                      fL(QStringLiteral("diaSaveFileExte")));
    oDial.setOption(QFileDialog::DontUseNativeDialog, true);
    oDial.setAcceptMode(QFileDialog::AcceptSave);
    oDial.setFileMode(QFileDialog::AnyFile);
    oDial.setViewMode(QFileDialog::Detail);
    oDial.setLabelText(QFileDialog::LookIn, fL(QStringLiteral("diaFileFolder")));
    oDial.setLabelText(QFileDialog::FileName, fL(QStringLiteral("diaFileName")));
    oDial.setLabelText(QFileDialog::FileType, fL(QStringLiteral("diaFileType")));
    oDial.setStyleSheet(fStylFile());
    oDial.selectFile(sStar);
    const QString sName = oDial.exec() == QDialog::Accepted && !oDial.selectedFiles().isEmpty()
                              ? oDial.selectedFiles().constFirst()
                              : QString();
    // No name chosen is no save: whatever was to follow it (quitting, another file) does
    // not come, and the edits stay.
    bool bDone = false;
    if (sName.isEmpty()) {
        gGridCanc = true;
    } else {
        bDone = gSrtx ? fFileWritSrtx(sName) : fFileWrit(sName);
        // What the record holds is in a file now: it may make room for further edits.
        if (bDone)
            gGridModiSave = gGridModi;
        fGridSaveIcon();
    }
    if (griText)
        griText->setFocus();
    return bDone;
}

bool winMain::fGridModi()
{
    if (!gGridSave)
        return true;
    messSkin oMess;
    if (!oMess.fMess(fGridPare(this), fraMenu, fL(QStringLiteral("GridTextModiMess")), fL(QStringLiteral("butYeYe")),
                     fL(QStringLiteral("butNoNo"))))
        return true;
    // The file is being left (another file, or quitting): a running clock would make the
    // save refuse itself and the edits the operator asked to keep would be lost.
    if (gAuto && gPlay)
        fAutoStar();
    // A save that failed has said so: the operator stays with the file and its edits,
    // and whatever was to follow (the quit dialog, the file picker) does not come.
    return fGridSave();
}

void winMain::fGridSaveIcon()
{
    if (!diaGrid || !butGridSave || !butGridUndo)
        return;
    const bool bNone = gGridModi <= 0;
    butGridSave->setIcon(QIcon(
        QPixmap(bNone ? QStringLiteral(":/Imag/Melvo_save_disa.png") : QStringLiteral(":/Imag/Melvo_save_enab.png"))));
    butGridUndo->setIcon(QIcon(
        QPixmap(bNone ? QStringLiteral(":/Imag/Melvo_undo_disa.png") : QStringLiteral(":/Imag/Melvo_undo_enab.png"))));
}

namespace {
void fGridButtStat(QToolButton* pButt, const char* sStem, bool pEnab)
{
    if (!pButt)
        return;
    pButt->setIcon(QIcon(QPixmap(QStringLiteral(":/Imag/Melvo_") + QString::fromLatin1(sStem) +
                                 (pEnab ? QStringLiteral("_enab.png") : QStringLiteral("_disa.png")))));
}
} // namespace

void winMain::fGridEditEnab()
{
    gGridEdit = true;
    fGridButtStat(butGridEdit, "edit", true);
    fGridButtStat(butGridFind, "find", true);
    fGridButtStat(butGridGoto, "goto", true);
    fGridButtStat(butGridInfo, "info", true);
    fGridButtStat(butHelp, "help", true);
}

void winMain::fGridEditDisa()
{
    gGridEdit = false;
    fGridButtStat(butGridEdit, "edit", false);
    fGridButtStat(butGridFind, "find", false);
    fGridButtStat(butGridGoto, "goto", false);
    fGridButtStat(butGridInfo, "info", false);
    fGridButtStat(butHelp, "help", false);
}

// ----------------------------------------------------------------------------
// Go-to, find and flags
// ----------------------------------------------------------------------------

void winMain::fGridGoto()
{
    if ((gAuto && gPlay) || !griText)
        return;
    QKeyEvent oEven(QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier, QString(), false, 1);
    QApplication::sendEvent(griText, &oEven);
}

void winMain::fGridFind()
{
    if ((gAuto && gPlay) || !griText)
        return;
    QKeyEvent oEven(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier, QString(), false, 1);
    QApplication::sendEvent(griText, &oEven);
}

void winMain::fGridMarkRows(int row)
{
    if (!griText || row <= 0 || row >= gRowsMaxi || row >= griText->rowCount())
        return;
    griText->fGridMarkTogg(row);
}
