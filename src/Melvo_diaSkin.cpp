// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_diaSkin.h"

#include "melvoKeys.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtMath>

namespace {
QPointer<QScreen> gDeskScre;
} // namespace

void fDeskScre(QScreen* pScre)
{
    gDeskScre = pScre;
}

QScreen* fDeskScre()
{
    return gDeskScre ? gDeskScre.data() : QGuiApplication::primaryScreen();
}

QRect fDeskGeom(bool pAvai)
{
    const QScreen* screen = fDeskScre();
    if (!screen)
        return QRect(0, 0, 1280, 1024);
    return pAvai ? screen->availableGeometry() : screen->geometry();
}

namespace {

QString fFontFami()
{
    return QApplication::font().family();
}

// A cursor drawn from one of the program's images; the arrow when the image is missing,
// so a broken resource never leaves a frame without a pointer.
QCursor fCursImag(const QString& pName)
{
    const QPixmap iPixm(pName);
    if (iPixm.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(iPixm);
}

// Step 4 and 5 of every dialog frame: the bold blue title and the close button.
QLabel* fTitlCrea(QFrame* pFram, const QString& pTitl, int pWidt)
{
    auto* labTitl = new QLabel(pFram);
    // Titles come from the language file: shown as written, never read as markup.
    labTitl->setTextFormat(Qt::PlainText);
    labTitl->setText(pTitl);
    labTitl->setStyleSheet(fStylTitl());
    labTitl->setMinimumSize(pWidt, 30);
    labTitl->move(0, 0);
    return labTitl;
}

QToolButton* fClosCrea(QFrame* pFram, int pWidt)
{
    auto* butClos = new QToolButton(pFram);
    butClos->setStyleSheet(fStylClos());
    butClos->setContentsMargins(0, 0, 0, 0);
    butClos->resize(16, 16);
    butClos->move(pWidt - 22, 7);
    butClos->setAutoRepeat(false);
    return butClos;
}

// The frame part shared by diaSkin and the pickers: limits, placement, style and size.
void fFramInit(QFrame* pFram, QFrame* pMenu, const QString& pStyl, int pWidt, int pHeig, int& pLefx, int& pTopy,
               int& iPr, int& iPb, int& iPm)
{
    const QRect iDesk = fDeskGeom();
    iPr = iDesk.width() - 1;
    iPb = iDesk.height() - 1;
    iPm = iDesk.height() / 2;
    if (pLefx == -1)
        pLefx = fCalcPosX(pWidt);
    if (pTopy == -1)
        pTopy = fCalcPosY(pHeig, pMenu);
    pFram->setStyleSheet(pStyl);
    pFram->setMinimumSize(pWidt, pHeig);
    pFram->setMaximumSize(pWidt, pHeig);
    pFram->setContentsMargins(0, 0, 0, 0);
    pFram->setCursor(Qt::ArrowCursor);
    pFram->setGeometry(pLefx, pTopy, pWidt, pHeig);
}

// New top-left corner for a drag step, kept 1 pixel inside the left and top edges and
// with the frame's right and bottom borders on the last pixel column and row at most.
QPoint fDragPosi(const QWidget* pFram, int pLefx, int pTopy, int iPr, int iPb)
{
    if (pLefx <= 0)
        pLefx = 1;
    if (pLefx > iPr - pFram->width())
        pLefx = iPr - pFram->width();
    if (pTopy <= 0)
        pTopy = 1;
    if (pTopy > iPb - pFram->height())
        pTopy = iPb - pFram->height();
    return QPoint(pLefx, pTopy);
}

// The dialog frames move on every second move event only, so a quick drag does not
// flood the screen with repaints of the large pickers.
void fDragStep(QFrame* pFram, QMouseEvent* pEven, int& iMoveCoun, int& iCx, int& iCy, int iPr, int iPb)
{
    if (pEven->buttons() == Qt::NoButton)
        return;
    ++iMoveCoun;
    if (iMoveCoun < 2)
        return;
    iMoveCoun = 0;
    const QPoint iGlob = pEven->globalPosition().toPoint();
    pFram->move(fDragPosi(pFram, pFram->x() + (iGlob.x() - iCx), pFram->y() + (iGlob.y() - iCy), iPr, iPb));
    iCx = iGlob.x();
    iCy = iGlob.y();
}

void fDragStar(QFrame* pFram, QMouseEvent* pEven, int& iCx, int& iCy)
{
    const QPoint iGlob = pEven->globalPosition().toPoint();
    iCx = iGlob.x();
    iCy = iGlob.y();
    pFram->raise();
    pFram->setFocus();
}

// The toolkit's own dialogs can need more room than the frame's nominal size (the colour
// dialog does, with its OK and Cancel buttons below the frame's edge): the frame grows to
// hold the hosted dialog whole, and is placed again for its new size.
void fPickFits(QFrame* pFram, QDialog* pDial, QToolButton* pClos, QLabel* pTitl, QFrame* pMenu)
{
    // The frame grows only when the hosted dialog cannot fit in it at all; the dialog then
    // fills the frame below the title line, so no empty strip is left beside it.
    const QSize iNeed = pDial->minimumSizeHint() + QSize(2, 31);
    const QSize iSize = pFram->size().expandedTo(iNeed);
    pDial->resize(iSize - QSize(2, 31));
    if (iSize == pFram->size())
        return;
    pFram->setMinimumSize(iSize);
    pFram->setMaximumSize(iSize);
    pFram->setGeometry(fCalcPosX(iSize.width()), fCalcPosY(iSize.height(), pMenu), iSize.width(), iSize.height());
    pClos->move(iSize.width() - 22, 7);
    pTitl->setMinimumSize(iSize.width(), 30);
}

// Rules shared by the hosted pickers' style sheets.
const char* const sStylPushBase = "min-height:20px;max-height:20px;min-width:50px;max-width:110px;"
                                  "background-color:#202020;color:#ffffff;border:1px solid #151515;"
                                  "border-radius:3px;text-align:left;padding-left:5px;}";

} // namespace

int diaSkin::iMoveCoun = 0;
int diaColoSkin::iMoveCoun = 0;
int diaFontSkin::iMoveCoun = 0;
int diaFileSkin::iMoveCoun = 0;

int fCalcPosX(int iWidt)
{
    return (fDeskGeom().width() - iWidt) / 2;
}

int fCalcPosY(int iHeig, QFrame* parMen)
{
    const QRect iDesk = fDeskGeom();
    // Without a menu bar to lean on, the window is centred.
    if (!parMen)
        return (iDesk.height() - iHeig) / 2;
    const int iMidd = iDesk.height() / 2;
    const QRect iMenu = parMen->frameGeometry();
    if (iMenu.top() > iMidd)
        return iMenu.top() - iHeig;
    return iMenu.bottom() + 1;
}

QString fStylFram()
{
    return QStringLiteral("font:normal 11px ") + fFontFami() +
           QStringLiteral(";background-color:#151515;color:#ffffff;border:1px solid #0055aa;border-radius:3px;");
}

// The look of the file pickers, open and save alike: light fields, column headers with
// their texts in black on grey.
QString fStylFile()
{
    return QStringLiteral(
        "QFileDialog {background-color:#151515;border:none;}"
        "QWidget {border:none;}"
        "QLabel {background-color:#151515;border:none;}"
        "QPushButton {min-height:20px;max-height:20px;min-width:50px;max-width:110px;background-color:#202020;"
        "color:#ffffff;border:1px solid #151515;border-radius:3px;text-align:left;padding-left:5px;}"
        "QPushButton:hover {border-color:#0055aa;}"
        "QGroupBox {margin-top:7px;border:1px solid #555555;}"
        "QGroupBox::title {subcontrol-origin:margin;subcontrol-position:top left;border:none;}"
        "QComboBox {background-color:#cccccc;color:#000000;border:none;}"
        "QComboBox:editable {background-color:#aaaaaa;color:#000000;border:1px solid #555555;}"
        "QComboBox:!editable {background-color:#aaaaaa;color:#000000;border:none;}"
        "QComboBox QAbstractItemView {selection-background-color:#aaaaaa;color:#000000;border:none;}"
        "QHeaderView::section:horizontal {background-color:#aaaaaa;color:#000000;border:none;}"
        "QAbstractScrollArea {background-color:#cccccc;color:#000000;border:1px solid #aaaaaa;}"
        "QLineEdit {background-color:#aaaaaa;color:#000000;border:none;selection-background-color:#0055aa;"
        "selection-color:#000000;}");
}

QString fStylTitl()
{
    return QStringLiteral("font:bold;color:#0055aa;padding-left:10px;");
}

QString fStylButt()
{
    return QStringLiteral("height:20px;width:40px;background-color:#202020;color:#ffffff;border:1px solid #202020;"
                          "border-radius:3px;text-align:left;padding-left:2px;");
}

QString fStylClos()
{
    return QStringLiteral("QToolButton {image:url(:/Imag/Melvo_clos.png);border:none;} "
                          "QToolButton:hover {image:url(:/Imag/Melvo_clos_over.png);}");
}

void fKeysForw(QWidget* pTarg, QKeyEvent* pEven)
{
    if (!pEven)
        return;
    // The original is finished here: left unaccepted it would climb the parent chain
    // and reach the key table a second time.
    pEven->accept();
    if (!pTarg)
        return;
    QKeyEvent iCopy(QEvent::KeyPress, pEven->key(), pEven->modifiers(), QString(), false, 1);
    // The moment of the press goes with it (the playback clock takes its keys at the press).
    iCopy.setTimestamp(pEven->timestamp());
    QCoreApplication::sendEvent(pTarg, &iCopy);
}

// ---------------------------------------------------------------------------
// framSkin: what every skinned frame shares
// ---------------------------------------------------------------------------

framSkin::framSkin(QWidget* parent, QFrame* pMenu, int* pMoveCoun, Qt::WindowFlags pFlag)
    : QFrame(parent, pFlag), pMoveCoun(pMoveCoun)
{
    parWin = parent;
    parMen = pMenu;
}

void framSkin::fHostDone()
{
    // Closing a visible dialog rejects it, which would call fGridClos a second time.
    disconnect(diaHost, nullptr, this, nullptr);
    diaHost->close();
    close();
}

void framSkin::fGridClos()
{
    if (diaHost) {
        fHostDone();
        emit sClosed();
        return;
    }
    emit sClosed();
    close();
}

void framSkin::fStanInit(const QString& pName)
{
    setObjectName(pName);
    eDrag = DragNone;
    bEscaClos = false;
    setFocusPolicy(Qt::NoFocus);
}

void framSkin::mousePressEvent(QMouseEvent* event)
{
    if (eDrag == DragNone) {
        QFrame::mousePressEvent(event);
        return;
    }
    if (fraSizT) {
        // The edges under the mouse, of those the frame has strips for.
        const QPoint iPosi = event->position().toPoint();
        bSizT = iPosi.y() >= 0 && iPosi.y() <= 5;
        bSizB = fraSizB && iPosi.y() >= iH - 5 && iPosi.y() <= iH;
        bSizL = fraSizL && iPosi.x() <= 5;
        bSizR = fraSizR && iPosi.x() >= iW - 5;
        fDragTake(event);
    } else if (bPresTake)
        fDragStar(this, event, iCx, iCy);
    else
        fDragTake(event);
}

void framSkin::mouseMoveEvent(QMouseEvent* event)
{
    if (eDrag == DragNone) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    if (eDrag == DragKept) {
        fDragKept(event);
        return;
    }
    if (fraSizT) {
        if (event->buttons() == Qt::NoButton)
            return;
        const QPoint iGlob = event->globalPosition().toPoint();
        if (bSizT)
            fGridSizeVert(false, iCy - iGlob.y());
        else if (bSizL)
            fGridSizeHori(true, iGlob.x());
        else if (bSizB)
            fGridSizeVert(true, iCy - iGlob.y());
        else if (bSizR)
            fGridSizeHori(false, iGlob.x());
        else
            fDragEdge(iGlob);
        iCx = iGlob.x();
        iCy = iGlob.y();
        return;
    }
    int iEver = 1; // without a counter, every move event moves
    fDragStep(this, event, pMoveCoun ? *pMoveCoun : iEver, iCx, iCy, iPr, iPb);
}

void framSkin::keyPressEvent(QKeyEvent* event)
{
    if (bEscaClos && event->key() == Qt::Key_Escape) {
        event->accept();
        fGridClos();
        return;
    }
    fKeysForw(parWin, event);
}

QLabel* framSkin::fDialInit(const QString& pStyl, const QString& pTitl, int pWidt, int pHeig, int pLefx, int pTopy)
{
    fFramInit(this, parMen, pStyl, pWidt, pHeig, pLefx, pTopy, iPr, iPb, iPm);
    QLabel* labTitl = fTitlCrea(this, pTitl, pWidt);
    butClos = fClosCrea(this, pWidt);
    connect(butClos, &QToolButton::clicked, this, &framSkin::fGridClos);
    return labTitl;
}

void framSkin::fHostInit(QDialog* pDial)
{
    diaHost = pDial;
    pDial->setWindowFlags(Qt::SubWindow);
    pDial->setCursor(Qt::ArrowCursor);
    pDial->move(1, 30);
    connect(pDial, &QDialog::rejected, this, &framSkin::fGridClos);
}

void framSkin::fHostShow(QLabel* pTitl)
{
    fPickFits(this, diaHost, butClos, pTitl, parMen);
    diaHost->show();
    show();
}

void framSkin::fGridSizeVert(bool, int) {}

void framSkin::fGridSizeHori(bool, int) {}

void framSkin::fDragEdge(const QPoint&) {}

QFrame* framSkin::fEdgeMake(const QString& pImag, Qt::CursorShape pShap)
{
    auto* fraSize = new QFrame(this);
    fraSize->setFrameShape(QFrame::NoFrame);
    fraSize->setStyleSheet(sStylBord);
    const QCursor iCurs = fCursImag(pImag);
    fraSize->setCursor(iCurs.shape() == Qt::ArrowCursor ? QCursor(pShap) : iCurs);
    return fraSize;
}

void framSkin::fDragTake(QMouseEvent* event)
{
    const QPoint iGlob = event->globalPosition().toPoint();
    iCx = iGlob.x();
    iCy = iGlob.y();
}

// One drag step of the display frame or the menu bar: the new corner is the old one plus
// the mouse movement, kept 1 pixel inside the left and top edges and inside the right and
// bottom limits.
void framSkin::fDragKept(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        return;
    const QPoint iGlob = event->globalPosition().toPoint();
    iX = qMin(qMax(iX + iGlob.x() - iCx, 1), iPr - iW);
    iY = qMin(qMax(iY + iGlob.y() - iCy, 1), iPb - iH);
    move(iX, iY);
    iCx = iGlob.x();
    iCy = iGlob.y();
    emit sMoved();
}

// ---------------------------------------------------------------------------
// rowSkin: the display frame
// ---------------------------------------------------------------------------

rowSkin::rowSkin(QWidget* parent, int pWidt, int pHeig) : framSkin(parent, nullptr)
{
    bEscaClos = false;
    eDrag = DragKept;
    bPresTake = false;
    iW = pWidt;
    iH = pHeig;
    iX = 1;
    iY = 1;
    const QRect iDesk = fDeskGeom();
    iPr = iDesk.width() - 1;
    iPb = iDesk.height() - 1;
    setStyleSheet(QStringLiteral("border:none;border-radius:0px;"));
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(0, 0, 0, 0);
    setCursor(fCursImag(QStringLiteral(":/Imag/Melvo_curH.png")));
    setGeometry(iX, iY, iW, iH);
    show();
    raise();
}

rowSpil::rowSpil(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

bool rowSpil::fSpilAny() const
{
    for (const QPixmap& oP : oPixm)
        if (!oP.isNull())
            return true;
    return false;
}

void rowSpil::fSpilPain(QPainter& oPain) const
{
    for (int i = 0; i < 4; ++i)
        if (!oPixm[i].isNull())
            oPain.drawPixmap(oPosi[i], oPixm[i]);
}

void rowSpil::fSpilLine(int i, const QPixmap& oSpil, const QRect& oBand)
{
    if (i < 0 || i >= 4)
        return;
    oPixm[i] = oSpil;
    oPosi[i] = QPointF(oBand.x(), oBand.y() - (oSpil.deviceIndependentSize().height() - oBand.height()) / 2);
}

void rowSpil::fSpilShow(rowSpil* pRims)
{
    // Level lines draw nothing beyond their bands: then the layer is not there at all.
    setVisible(fSpilAny());
    if (!isHidden())
        update();
    if (!pRims)
        return;
    for (int i = 0; i < 4; ++i) {
        pRims->oPixm[i] = oPixm[i];
        pRims->oPosi[i] = oPosi[i];
    }
    pRims->fRimsSync();
}

void rowSpil::paintEvent(QPaintEvent*)
{
    QPainter oPain(this);
    if (fraOver) {
        // Within the frame the layer on its lines draws.
        oPain.setClipRegion(QRegion(rect()) - QRegion(0, iRimT, width(), fraOver->height()));
        oPain.translate(0, iRimT);
    }
    fSpilPain(oPain);
}

void rowSpil::fRimsOver(QWidget* pFram)
{
    fraOver = pFram;
    if (pFram)
        pFram->installEventFilter(this);
    fRimsSync();
}

void rowSpil::fRimsSync()
{
    if (!fraOver || bSync)
        return;
    bSync = true;
    QWidget* wPare = fraOver->parentWidget();
    if (parentWidget() != wPare)
        setParent(wPare);
    int iTopy = 0;
    int iBott = 0;
    for (int i = 0; i < 4; ++i) {
        if (oPixm[i].isNull())
            continue;
        iTopy = qMax(iTopy, qCeil(-oPosi[i].y()));
        iBott = qMax(iBott, qCeil(oPosi[i].y() + oPixm[i].deviceIndependentSize().height()) - fraOver->height());
    }
    iRimT = iTopy;
    if (wPare && !fraOver->isHidden() && (iTopy > 0 || iBott > 0)) {
        setGeometry(fraOver->geometry().adjusted(0, -iTopy, 0, iBott));
        // Right above the frame: under whatever stands over it.
        const QObjectList& lKids = wPare->children();
        QWidget* wNext = nullptr;
        for (qsizetype k = lKids.indexOf(fraOver) + 1; k > 0 && k < lKids.size() && !wNext; ++k) {
            QWidget* wKid = qobject_cast<QWidget*>(lKids[k]);
            if (wKid && wKid != this && !wKid->isWindow())
                wNext = wKid;
        }
        if (wNext)
            stackUnder(wNext);
        else
            raise();
        show();
        update();
    } else
        hide();
    bSync = false;
}

bool rowSpil::eventFilter(QObject* pObje, QEvent* pEven)
{
    if (pObje == fraOver) {
        switch (pEven->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::ParentChange:
        case QEvent::ZOrderChange: fRimsSync(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(pObje, pEven);
}

// ---------------------------------------------------------------------------
// menuSkin: the menu bar frame
// ---------------------------------------------------------------------------

menuSkin::menuSkin(QWidget* parent, int pWidt, int pHeig, int pLefx, int pTopy) : framSkin(parent, nullptr)
{
    bEscaClos = false;
    eDrag = DragKept;
    iX = pLefx;
    iY = pTopy;
    iW = pWidt;
    iH = pHeig;
    bLink = true;
    const QRect iDesk = fDeskGeom();
    iPr = iDesk.width() - 1;
    iPb = iDesk.height() - 1;
    if (iX == -1)
        iX = (iDesk.width() - pWidt) / 2;
    if (iY == -1)
        iY = iDesk.height() - pHeig - 1;
    setStyleSheet(QStringLiteral("background-color:#101010;color:#ffffff;border:none;"));
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    setGeometry(iX, iY, iW, iH);
    setFocusPolicy(Qt::NoFocus);
    show();
    raise();
}

void menuSkin::mouseMoveEvent(QMouseEvent* event)
{
    // Bound to the grid frame, the bar moves only with it.
    if (!bLink)
        framSkin::mouseMoveEvent(event);
}

// ---------------------------------------------------------------------------
// diaSkin: the generic dialog frame
// ---------------------------------------------------------------------------

diaSkin::diaSkin(QWidget* parent, QFrame* pMenu, QString pTitl, int pWidt, int pHeig, int pLefx, int pTopy)
    : framSkin(parent, pMenu, &iMoveCoun)
{
    labTitl = fDialInit(fStylFram(), pTitl, pWidt, pHeig, pLefx, pTopy);
    hide();
}

void diaSkin::fRePosi()
{
    move(fCalcPosX(frameGeometry().width()), fCalcPosY(frameGeometry().height(), parMen));
}

// ---------------------------------------------------------------------------
// diaColoSkin: the colour picker frame
// ---------------------------------------------------------------------------

diaColoSkin::diaColoSkin(QWidget* parent, QFrame* pMenu, QString pTitl, QString pColo)
    : framSkin(parent, pMenu, &iMoveCoun)
{
    QLabel* labTitl = fDialInit(fStylFram(), pTitl, 500, 380);
    diaColo = new QColorDialog(this);
    fHostInit(diaColo);
    diaColo->setOption(QColorDialog::DontUseNativeDialog, true);
    diaColo->setCurrentColor(QColor(pColo));
    connect(diaColo, &QColorDialog::colorSelected, this, &diaColoSkin::fColorGet);
    diaColo->setStyleSheet(QStringLiteral("QColorDialog {background-color:#151515;border:none;}"
                                          "QWidget {border:none;}"
                                          "QLabel {background-color:#151515;}"
                                          "QPushButton {") +
                           QLatin1String(sStylPushBase) +
                           QStringLiteral("QPushButton:hover {border-color:#0055aa;}"
                                          "QSpinBox {height:24px;color:#ffffff;border:1px solid #777777;"
                                          "background-color:#eeeeee;color:#000000;}"
                                          "QFocusFrame {border:1px solid #eeeeee;}"));
    fHostShow(labTitl);
    setFocus();
}

void diaColoSkin::fColorGet(QColor pColo)
{
    fHostDone();
    emit sColorGet(pColo);
}

// ---------------------------------------------------------------------------
// diaFontSkin: the font picker frame
// ---------------------------------------------------------------------------

diaFontSkin::diaFontSkin(QWidget* parent, QFrame* pMenu, QString pTitl, QFont pFont)
    : framSkin(parent, pMenu, &iMoveCoun)
{
    QLabel* labTitl =
        fDialInit(QStringLiteral("background-color:#151515;color:#ffffff;border:1px solid #0055aa;border-radius:3px;"),
                  pTitl, 505, 395);
    const QString sF = QStringLiteral("font:normal 11px ") + fFontFami();
    diaFont = new QFontDialog(this);
    fHostInit(diaFont);
    diaFont->setOption(QFontDialog::DontUseNativeDialog, true);
    diaFont->setCurrentFont(pFont);
    diaFont->setSizeGripEnabled(false);
    connect(diaFont, &QFontDialog::fontSelected, this, &diaFontSkin::fFontGet);
    diaFont->setStyleSheet(
        QStringLiteral("QFontDialog {background-color:#151515;border:none;}"
                       "QWidget {border:none;}"
                       "QLabel {") +
        sF + QStringLiteral(";background-color:#151515;}QPushButton {") + sF + QStringLiteral(";") +
        QLatin1String(sStylPushBase) +
        QStringLiteral("QPushButton:hover {border-color:#0055aa;}"
                       "QGroupBox {margin-top:7px;border:1px solid #555555;}"
                       "QGroupBox::title {") +
        sF +
        QStringLiteral(";subcontrol-origin:margin;subcontrol-position:top left;border:none;}"
                       "QComboBox {") +
        sF +
        QStringLiteral(";background-color:#cccccc;color:#000000;border:none;}"
                       "QComboBox:editable {background-color:#aaaaaa;color:#000000;border:1px solid #555555;}"
                       "QComboBox:!editable {background-color:#aaaaaa;color:#000000;border:none;}"
                       "QComboBox QAbstractItemView {selection-background-color:#aaaaaa;color:#000000;border:none;}"
                       "QAbstractScrollArea {") +
        sF +
        QStringLiteral(";background-color:#cccccc;color:#000000;border:1px solid #aaaaaa;}"
                       "QLineEdit {background-color:#aaaaaa;color:#000000;border:none;"
                       "selection-background-color:#0055aa;selection-color:#000000;}"));
    fHostShow(labTitl);
    setFocus();
}

void diaFontSkin::fFontGet(QFont pFont)
{
    fHostDone();
    emit sFontGet(pFont);
}

// ---------------------------------------------------------------------------
// diaFileSkin: the file picker frame, destroyed when it closes
// ---------------------------------------------------------------------------

diaFileSkin::diaFileSkin(QWidget* parent, QFrame* pMenu, QString pTitl, QString pFold, QString pFile, QString pType,
                         QString pFilt)
    : framSkin(parent, pMenu, &iMoveCoun)
{
    QLabel* labTitl = fDialInit(fStylFram(), pTitl, 643, 440);
    setAttribute(Qt::WA_DeleteOnClose);
    diaFile = new QFileDialog(this, QString(), QDir::currentPath(), pFilt);
    fHostInit(diaFile);
    diaFile->setLabelText(QFileDialog::LookIn, pFold);
    diaFile->setLabelText(QFileDialog::FileName, pFile);
    diaFile->setLabelText(QFileDialog::FileType, pType);
    diaFile->setOption(QFileDialog::DontUseNativeDialog, true);
    diaFile->setSizeGripEnabled(false);
    diaFile->setFileMode(QFileDialog::ExistingFile);
    diaFile->setViewMode(QFileDialog::Detail);
    diaFile->setAcceptMode(QFileDialog::AcceptOpen);
    connect(diaFile, &QFileDialog::fileSelected, this, &diaFileSkin::fFileGet);
    diaFile->setStyleSheet(fStylFile());
    fHostShow(labTitl);
    // The keyboard starts in the file-name field: a name and Return open the file, Tab
    // walks through the picker, Escape cancels it.
    if (auto* wName = diaFile->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        wName->installEventFilter(this);
        wName->setFocus();
    } else {
        setFocus();
    }
}

bool diaFileSkin::eventFilter(QObject* pObje, QEvent* pEven)
{
    // The widget showing the chosen file is being painted: the frame goes once that paint
    // is on its way to the screen.
    if (pObje == wShow.data() && pEven->type() == QEvent::Paint) {
        wShow->removeEventFilter(this);
        QTimer::singleShot(0, this, &QObject::deleteLater);
        return false;
    }
    // The picker's name field accepts every key it is given, even those it does nothing
    // with: the commands that open and close the windows would end there.
    if (pEven->type() == QEvent::KeyPress) {
        auto* oKeys = static_cast<QKeyEvent*>(pEven);
        switch (melvoKeys::fKeysComm(oKeys->key(), oKeys->modifiers(), false, false)) {
        case melvoKeys::CommFile:
        case melvoKeys::CommExit:
        case melvoKeys::CommHelp:
        case melvoKeys::CommSett:
        case melvoKeys::CommInfo: fKeysForw(parWin, oKeys); return true;
        default: break;
        }
    }
    return framSkin::eventFilter(pObje, pEven);
}

void diaFileSkin::fFileGet(QString pFile)
{
    disconnect(diaFile, nullptr, this, nullptr);
    // The owner reads the file and may ask questions in modal boxes. Run inside the
    // dialog's own Return handling, that would leave the file-name completer's popup
    // open and holding the keyboard, so no box could be answered: the result goes out
    // once the dialog is done, and the frame goes after it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    diaFile->close();
    close();
    QMetaObject::invokeMethod(
        this,
        [this, pFile]() {
            emit sFileGet(pFile);
            fFileGone();
        },
        Qt::QueuedConnection);
}

void diaFileSkin::fFileGone()
{
    QWidget* w = wShow;
    if (!w || !w->isVisible()) {
        deleteLater();
        return;
    }
    w->installEventFilter(this);
    // Should that paint never come, the frame goes all the same.
    QTimer::singleShot(cGoneWait, this, &QObject::deleteLater);
}

// ---------------------------------------------------------------------------
// diaInfoSkin: the file information frame, resizable in height
// ---------------------------------------------------------------------------

diaInfoSkin::diaInfoSkin(QWidget* parent, QFrame* pMenu, QString pTitl, int pWidt, int pHeig, int pLefx, int pTopy)
    : framSkin(parent, pMenu)
{
    labTitl = fDialInit(fStylFram(), pTitl, pWidt, qBound(iMinH, pHeig, iMaxH), pLefx, pTopy);
    // Its height follows its edges, within the limits.
    setMinimumSize(pWidt, iMinH);
    setMaximumSize(pWidt, iMaxH);
    iX = x();
    iY = y();
    iW = width();
    iH = height();

    fraSizT = fEdgeMake(QStringLiteral(":/Imag/Melvo_size_vert.png"), Qt::SizeVerCursor);
    fraSizB = fEdgeMake(QStringLiteral(":/Imag/Melvo_size_vert.png"), Qt::SizeVerCursor);
    fraSizT->setGeometry(0, 0, iW, 5);
    fraSizB->setGeometry(0, iH - 5, iW, 5);
    fraSizT->raise();
    fraSizB->raise();
    hide();
}

void diaInfoSkin::fRePosi()
{
    iX = fCalcPosX(frameGeometry().width());
    iY = fCalcPosY(frameGeometry().height(), parMen);
    move(iX, iY);
}

void diaInfoSkin::fGridSizeVert(bool pBott, int pDelt)
{
    int iNewH = pBott ? iH - pDelt : iH + pDelt;
    // A quick pull past a limit stops at the limit instead of leaving the edge behind.
    iNewH = qBound(int(iMinH), iNewH, int(iMaxH));
    if (iNewH == iH)
        return;
    const int iStep = iNewH - iH;
    iH = iNewH;
    resize(iW, iH);
    if (!pBott) {
        iY -= iStep;
        if (iY > iPb - iH)
            iY = iPb - iH;
    }
    move(iX, iY);
    fGridSizeBord();
}

void diaInfoSkin::fGridSizeBord()
{
    if (auto* griInfo = findChild<QTableWidget*>(QString(), Qt::FindDirectChildrenOnly))
        griInfo->resize(griInfo->width(), iH - 33);
    fraSizB->setGeometry(0, iH - 5, iW, 5);
    fraSizB->raise();
}

// Dragged on every move event, its corner kept in iX/iY.
void diaInfoSkin::fDragEdge(const QPoint& pGlob)
{
    const QPoint iPosi = fDragPosi(this, iX + (pGlob.x() - iCx), iY + (pGlob.y() - iCy), iPr, iPb);
    iX = iPosi.x();
    iY = iPosi.y();
    move(iX, iY);
}

void diaInfoSkin::showEvent(QShowEvent* event)
{
    // The owner adds the table after the strips; they must stay on top to be grabbed.
    fraSizT->raise();
    fraSizB->raise();
    QFrame::showEvent(event);
}

// ---------------------------------------------------------------------------
// grpSkin: a group frame of the settings window
// ---------------------------------------------------------------------------

grpSkin::grpSkin(QWidget* parent, int pLefx, int pTopy, int pWidt, int pHeig) : QFrame(parent)
{
    setStyleSheet(QStringLiteral("background-color:#222222;color:#ffffff;border:1px solid #222222;border-radius:3px;"));
    setMinimumSize(pWidt, pHeig);
    setMaximumSize(pWidt, pHeig);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    setGeometry(pLefx, pTopy, pWidt, pHeig);
    show();
}

void grpSkin::keyPressEvent(QKeyEvent* event)
{
    // The keys its spin boxes pass on climb further, to the dialog frame.
    event->ignore();
}

// ---------------------------------------------------------------------------
// messSkin: the question and notice box
// ---------------------------------------------------------------------------

bool messSkin::fMess(QWidget* parent, QFrame* menu, QString sMess, QString sBut1, QString sBut2, bool pYesx)
{
    parWin = parent;
    parMen = menu;
    if (!bHush)
        QApplication::beep();

    const QStringList sPart = sMess.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    QString sText = sPart.value(0).trimmed() + QLatin1Char(' ');
    for (int i = 1; i < sPart.size() && i < 5; ++i)
        sText += QLatin1Char('\n') + sPart.at(i).trimmed();

    // A second question on the same object starts from an empty button row.
    for (QAbstractButton* iButt : messBox.buttons()) {
        messBox.removeButton(iButt);
        delete iButt;
    }
    messBox.setParent(parent, Qt::ToolTip);
    messBox.setIcon(QMessageBox::NoIcon);
    // File names and other outside text end up in messages: never read them as markup.
    messBox.setTextFormat(Qt::PlainText);
    messBox.setText(sText);
    messBox.setStyleSheet(QStringLiteral("font:normal 11px ") + fFontFami() +
                          QStringLiteral(";background-color:#32cd32;color:#000000;border:none;"));

    bY = messBox.addButton(sBut1, QMessageBox::YesRole);
    bY->setStyleSheet(fStylButt());
    messBox.setDefaultButton(bY);
    messBox.setEscapeButton(bY);
    bN = nullptr;
    if (!sBut2.isEmpty()) {
        bN = messBox.addButton(sBut2, QMessageBox::NoRole);
        bN->setStyleSheet(fStylButt());
        messBox.setDefaultButton(pYesx ? bY : bN);
        messBox.setEscapeButton(bN);
    }

    messBox.show();
    // A box of its own on the screen: placed from the console's corner.
    messBox.move(fDeskGeom().topLeft() +
                 QPoint(fCalcPosX(messBox.frameGeometry().width()), fCalcPosY(messBox.frameGeometry().height(), menu)));
    messBox.exec();
    const bool bAnsw = messBox.clickedButton() == bY;
    // The box lives on in its owner; it must not stay a child of a window that may go first.
    messBox.setParent(nullptr, Qt::ToolTip);
    return bAnsw;
}
