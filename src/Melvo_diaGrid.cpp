// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_diaGrid.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaSkin.h"
#include "melvoGrid.h"
#include "melvoLang.h"
#include "melvoSeen.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QToolButton>

namespace {
// Draws a cell from the characters that can be seen in it: a line of megabytes is cut,
// for the drawing only, to what its cell can hold; the cell keeps the whole line.
class gridDele : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Before the view tidies the text (line ends), which would walk all of it.
    QString displayText(const QVariant& pValu, const QLocale& pLoca) const override
    {
        // First of two cuts: a string longer than cSeenMaxi is shortened before the base class
        // touches it, and initStyleOption then shortens the result to the cell's width. Shorter
        // strings and other types pass unchanged.
        if (pValu.userType() == QMetaType::QString) {
            const QString sText = pValu.toString();
            if (sText.size() > melvoSeen::cSeenMaxi)
                return QStyledItemDelegate::displayText(melvoSeen::fSeenCell(sText, melvoSeen::cSeenMaxi), pLoca);
        }
        return QStyledItemDelegate::displayText(pValu, pLoca);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* pOpti, const QModelIndex& pIndx) const override
    {
        QStyledItemDelegate::initStyleOption(pOpti, pIndx);
        // QFontInfo gives a pixel size even for a font set in points, for which QFont::pixelSize()
        // returns -1.
        const int iPixe = qMax(1, QFontInfo(pOpti->font).pixelSize());
        const int iWidt = pOpti->rect.width();
        // An option without a usable rectangle has no width to reckon with, so the general limit
        // serves instead.
        pOpti->text = melvoSeen::fSeenCell(pOpti->text, iWidt > 0 ? melvoSeen::fSeenChar(iWidt, iPixe, iPixe)
                                                                  : melvoSeen::cSeenMaxi);
    }
};

QRect fScreGeom()
{
    return fDeskGeom();
}

} // namespace

// ----------------------------------------------------------------------------
// diaGridSkin
// ----------------------------------------------------------------------------

diaGridSkin::diaGridSkin(QWidget* parent, menuSkin* pMenu, QString pTitl, int pWidt, int pHeig)
    : framSkin(parent, pMenu)
{
    // Escape is a key of the show here: the grid frame is closed by its own command.
    bEscaClos = false;
    QRect oScre = fScreGeom();
    // iPr and iPb are the last column and row counted from 0, iPm the middle: a screen of 1920 by
    // 1080 gives 1919, 1079 and 540.
    iPr = oScre.width() - 1;
    iPb = oScre.height() - 1;
    iPm = oScre.height() / 2;
    sPf = QApplication::font().family();
    bLink = true;
    iW = pWidt;
    iH = pHeig;
    iWidtMaxi = pWidt;
    iX = (oScre.width() - iW) / 2;
    // iPm and iH must be set before this call, which compares the menu bar with the one and
    // subtracts the other.
    iY = fGridMenuTopy();

    setStyleSheet(fStylFram());
    setMinimumSize(500, iH);
    setMaximumSize(iW, iH + 160);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    // The frame is not visible yet, so Qt holds its resize event back until it is shown. By then
    // the title and the edges exist, which resizeEvent reaches through fGridSizeBord.
    setGeometry(iX, iY, iW, iH);
    hide();

    labTitl = new QLabel(this);
    // Titles come from the language file: shown as written, never read as markup.
    labTitl->setTextFormat(Qt::PlainText);
    labTitl->setText(pTitl);
    labTitl->setStyleSheet(fStylTitl());
    labTitl->setGeometry(0, 0, iW, 30);
    sTitlName = pTitl;

    fraSizT = fEdgeMake(QStringLiteral(":/Imag/Melvo_size_vert.png"), Qt::SizeVerCursor);
    fraSizT->setGeometry(0, 0, iW, 5);
    fraSizT->raise();
    fraSizL = fEdgeMake(QStringLiteral(":/Imag/Melvo_size.png"), Qt::SizeHorCursor);
    fraSizL->setGeometry(0, 0, 5, iH);
    fraSizL->raise();
    fraSizR = fEdgeMake(QStringLiteral(":/Imag/Melvo_size.png"), Qt::SizeHorCursor);
    fraSizR->setGeometry(iW - 5, 0, 5, iH);
    fraSizB = fEdgeMake(QStringLiteral(":/Imag/Melvo_size_vert.png"), Qt::SizeVerCursor);
    fraSizB->setGeometry(0, iH - 5, iW, 5);
    fraSizB->raise();
}

// The frame's top when it sits against the menu bar: above a menu bar in the lower half
// of the screen, below one in the upper half.
int diaGridSkin::fGridMenuTopy()
{
    if (!parMen)
        return iY;
    QRect oMenu = parMen->geometry();
    // Besides returning the top, the call refreshes bMenuBelo, which fMenuMove and fGridSizeVert
    // read later. With iPm 540 and iH 400, a bar at 1000 puts the frame's top at 600; a bar on
    // rows 0 to 39 puts it at 40.
    bMenuBelo = oMenu.top() > iPm;
    if (bMenuBelo)
        return oMenu.top() - iH;
    return oMenu.bottom() + 1;
}

QPoint diaGridSkin::fGridKeep(int pX, int pY) const
{
    // A bound grid leaves 40 pixels free at the top and the bottom for its bar. With iPb 1079 and
    // iH 400 its top may lie between 41 and 639. The outer qMax wins when the frame is too large
    // for the screen, so its top left corner stays in view.
    const int iMenu = bLink && parMen ? 40 : 0;
    const int iX = qMax(1, qMin(pX, iPr - iW));
    const int iY = qMax(1 + iMenu, qMin(pY, iPb - iH - iMenu));
    return {iX, iY};
}

void diaGridSkin::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The members follow the real size, whoever asked for the resize; the positions worked out
    // below depend on them.
    iW = width();
    iH = height();
    if (QTableWidget* oTabl = fGridTabl())
        oTabl->resize(iW - 81, iH - 33);
    // A change of height alone leaves the column widths as they are.
    if (event->oldSize().width() != iW)
        fGridColsScal();
    fGridSizeBord();
    fGridButtMove();
    const QPoint oKeep = fGridKeep(x(), y());
    // Moving only on a difference spares needless moves; the move itself comes back through
    // moveEvent, which takes a bound menu bar along.
    if (oKeep != pos()) {
        iX = oKeep.x();
        iY = oKeep.y();
        move(oKeep);
    }
}

QTableWidget* diaGridSkin::fGridTabl()
{
    // The table is made with this frame as its parent and is found that way. Before it exists the
    // result is null, so callers test it.
    return findChild<QTableWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void diaGridSkin::fRePosi()
{
    // iPr + 1 is the screen's width: 1920 and a frame of 1000 give (1920 - 1000) / 2 = 460.
    iX = (iPr + 1 - iW) / 2;
    if (bLink)
        iY = fGridMenuTopy();
    bool bKeep = bLink;
    // Here the frame goes to its menu bar. With bLink still set, moveEvent would push the bar away
    // in turn, so the flag is off during the move and restored after it.
    bLink = false;
    move(iX, iY);
    bLink = bKeep;
}

void diaGridSkin::fGridButtMove()
{
    const QList<QToolButton*> lisButt = findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < lisButt.size(); ++i) {
        QToolButton* oButt = lisButt.at(i);
        // Buttons stand in two columns by their order among the children: even indexes at the
        // left, odd ones at the right. Adding a button in between therefore shifts the later ones
        // to the other column; their heights are not touched.
        oButt->move(i % 2 == 0 ? iW - 69 : iW - 39, oButt->y());
    }
}

void diaGridSkin::fGridColsScal()
{
    QTableWidget* oTabl = fGridTabl();
    if (!oTabl)
        return;
    int iWidt = iW - 81;
    const double dPart[4] = {dPou3, dPou4, dPou5, dPou6};
    // The widths come from the shares fGridSizeInit stored, not from the present widths, so
    // rounding does not add up over many resizes. Columns 0 to 2 keep their widths.
    for (int i = 0; i < nColo && i < 4; ++i)
        oTabl->setColumnWidth(3 + i, melvoGrid::fGridColuWidt(dPart[i], iWidt));
}

void diaGridSkin::fGridSizeInit(int pWidt, int pRows)
{
    int iHeigMaxi = melvoGrid::fGridHeigMaxi(pRows);
    // Few rows may need less than the minimum height; the maximum must not fall below it.
    if (iHeigMaxi < minimumHeight())
        iHeigMaxi = minimumHeight();
    setMaximumSize(iWidtMaxi, iHeigMaxi);
    // The width is brought between 500 and iWidtMaxi, the latter winning: a request for 300
    // becomes 500 if the maximum allows it.
    iW = pWidt < 500 ? 500 : pWidt;
    if (iW > iWidtMaxi)
        iW = iWidtMaxi;
    if (iH > iHeigMaxi)
        iH = iHeigMaxi;
    if (iH < minimumHeight())
        iH = minimumHeight();
    // This can run resizeEvent, which scales the columns by the old shares. So the widths iWid3 to
    // iWid6 are set after it, and the new shares are taken from them last.
    resize(iW, iH);
    int iWidt = iW - 81;
    if (QTableWidget* oTabl = fGridTabl()) {
        oTabl->resize(iWidt, iH - 33);
        oTabl->setColumnWidth(3, iWid3);
        oTabl->setColumnWidth(4, iWid4);
        oTabl->setColumnWidth(5, iWid5);
        oTabl->setColumnWidth(6, iWid6);
    }
    dPou3 = melvoGrid::fGridColuPart(iWid3, iWidt);
    dPou4 = melvoGrid::fGridColuPart(iWid4, iWidt);
    dPou5 = melvoGrid::fGridColuPart(iWid5, iWidt);
    dPou6 = melvoGrid::fGridColuPart(iWid6, iWidt);
    fGridSizeBord();
    fGridButtMove();
    if (bLink)
        fMenuMove();
}

void diaGridSkin::fGridSizeVert(bool pBott, int pD)
{
    // A positive pD means the edge went up: from a height of 400, a pD of 10 makes 410 at the top
    // edge and 390 at the bottom edge.
    int iHeig = pBott ? iH - pD : iH + pD;
    // A step outside the limits is refused whole, not shortened, and nothing has been changed yet.
    if (iHeig < minimumHeight() || iHeig > maximumHeight())
        return;
    // Bound, the grid grows away from its menu bar: not past the screen's edge.
    if (bLink && parMen && (bMenuBelo ? parMen->y() - iHeig < 1 : parMen->geometry().bottom() + 1 + iHeig > iPb))
        return;
    iH = iHeig;
    resize(iW, iH);
    if (bLink) {
        // Bound, the bar stands still and the frame is set against it again, whichever edge was
        // pulled: a bar below at 1000 and a new height of 410 give a top of 590. bLink is off
        // meanwhile so that moveEvent does not shift the bar.
        iY = !parMen ? iY : bMenuBelo ? parMen->y() - iH : parMen->geometry().bottom() + 1;
        bLink = false;
        move(iX, iY);
        bLink = true;
    } else {
        // Unbound, the frame is pushed up when it would pass the bottom: with iPb 1079 and a
        // height of 410, a top of 700 becomes 669.
        if (iY > iPb - iH)
            iY = iPb - iH;
        move(iX, iY);
    }
    if (QTableWidget* oTabl = fGridTabl())
        oTabl->resize(oTabl->width(), iH - 33);
    fGridSizeBord();
    if (bLink)
        fMenuMove();
}

void diaGridSkin::fGridSizeHori(bool pLeft, int pGx)
{
    int iLefx = x();
    // At the left edge the right side stays in place: a frame at 100, 800 wide, pulled to 150
    // becomes 750 wide. At the right edge the left side stays.
    int iWidt = pLeft ? x() + width() - pGx : pGx - x();
    if (pLeft)
        iLefx = pGx;
    // The test stands before the first change, so a refused step leaves iX, iW and the widget in
    // agreement.
    if (iWidt < minimumWidth() || iWidt > iWidtMaxi)
        return;
    if (pLeft) {
        iX = iLefx;
        // A bound bar is centred by moveEvent while iW still holds the old width; fMenuMove at the
        // end sets it right.
        move(iX, iY);
    }
    iW = iWidt;
    resize(iW, iH);
    if (QTableWidget* oTabl = fGridTabl())
        oTabl->resize(iW - 81, oTabl->height());
    fGridColsScal();
    fGridSizeBord();
    fGridButtMove();
    if (bLink)
        fMenuMove();
}

void diaGridSkin::fGridTitl(const QString& pName, const QString& pRest)
{
    sTitlName = pName;
    // The rest is kept apart from the name because only the name is shortened when room is short.
    sTitlRest = pRest;
    fGridTitlElid();
}

void diaGridSkin::fGridTitlElid()
{
    labTitl->ensurePolished(); // the title style's bold font is the one drawn
    const QFontMetrics oMetr(labTitl->font());
    // The rest is given its room first: a label 1000 wide and a rest of 120 leave 880 for the
    // name. Cutting in the middle keeps the name's beginning and end; a rest wider than the label
    // leaves no room, which the qMax below catches.
    const int iRoom = labTitl->contentsRect().width() - oMetr.horizontalAdvance(sTitlRest);
    const QString sName = oMetr.horizontalAdvance(sTitlName) <= iRoom
                              ? sTitlName
                              : oMetr.elidedText(sTitlName, Qt::ElideMiddle, qMax(0, iRoom));
    labTitl->setText(sName + sTitlRest);
}

void diaGridSkin::fGridSizeBord()
{
    // The label is resized before fGridTitlElid, which measures the room from it.
    labTitl->resize(iW, 30);
    fGridTitlElid();
    fraSizT->resize(iW, 5);
    fraSizL->resize(5, iH);
    fraSizB->setGeometry(0, iH - 5, iW, 5);
    fraSizR->setGeometry(iW - 5, 0, 5, iH);
}

void diaGridSkin::fGridLink()
{
    // The bar's flag is written before this frame's own flag flips, so both end with the same
    // value.
    if (parMen)
        fMenu()->bLink = !bLink;
    // On binding, the half of the screen the frame's top is in decides the bar's side, and the bar
    // comes to the frame. On release both stay where they are.
    if (!bLink) {
        bMenuBelo = iY > iPm;
        fMenuMove();
    }
    bLink = !bLink;
}

void diaGridSkin::fMenuMove()
{
    if (!parMen)
        return;
    QFrame* oMenu = parMen;
    // The bar is centred on the frame: a frame at 460, 1000 wide, and a bar 600 wide give 660. The
    // bar's own iX and iY are written too, so they agree with its place.
    int iMenuX = iX + (iW - oMenu->frameGeometry().width()) / 2;
    int iMenuY = bMenuBelo ? iY + height() : iY - oMenu->frameGeometry().height();
    fMenu()->iX = iMenuX;
    fMenu()->iY = iMenuY;
    oMenu->move(iMenuX, iMenuY);
}

void diaGridSkin::fWorkLang(QStringList pCode, QStringList pText)
{
    // fL searches these lists at each call, so new lists serve the texts asked for from now on;
    // texts already shown do not change. The table keeps lists of its own and needs its own call.
    gLangCode = pCode;
    gLangText = pText;
}

QString diaGridSkin::fL(QString sI)
{
    return melvoLang::fLangFind(gLangCode, gLangText, sI);
}

// Bound, the grid keeps room for its menu bar; a dragged grid takes its menu bar to the
// side of the screen's middle it is on.
void diaGridSkin::fDragEdge(const QPoint& pGlob)
{
    int iMenuX = 0;
    int iMenuW = 0;
    if (parMen) {
        QFrame* oMenu = parMen;
        iMenuX = oMenu->x();
        iMenuW = oMenu->width();
    }
    iX = melvoGrid::fGridDragX(iX, pGlob.x() - iCx, iW, iPr, bLink && parMen, iMenuX, iMenuW);
    iY = melvoGrid::fGridDragY(iY, pGlob.y() - iCy, iH, iPb, bLink && parMen);
    // The side is chosen before the move, since moveEvent places a bound bar by it. With iPm 540,
    // a frame dragged from 300 to 600 sends its bar from above to below.
    bMenuBelo = iY > iPm;
    move(iX, iY);
    emit sMoved();
}

menuSkin* diaGridSkin::fMenu() const
{
    // The constructor takes a menuSkin, which is what this unchecked cast relies on. Callers test
    // parMen before using the result.
    return static_cast<menuSkin*>(parMen);
}

void diaGridSkin::moveEvent(QMoveEvent* event)
{
    // Moves made by other code are recorded here as well. Since a bound bar is taken along, code
    // that sets the frame against its bar clears bLink first.
    iX = event->pos().x();
    iY = event->pos().y();
    if (bLink)
        fMenuMove();
}

// ----------------------------------------------------------------------------
// diaGridHead
// ----------------------------------------------------------------------------

diaGridHead::diaGridHead(QTableWidget* pTabl) : QHeaderView(Qt::Vertical, pTabl)
{
    // As the table's own vertical header is made.
    setSectionsClickable(true);
    setHighlightSections(true);
}

void diaGridHead::initStyleOptionForIndex(QStyleOptionHeader* pOpti, int pIndx) const
{
    QHeaderView::initStyleOptionForIndex(pOpti, pIndx);
    // A row without a header item shows its own index, where the table would show the index plus
    // one. Rows thus need no item merely to carry their number; a row that has one keeps what the
    // base class filled in.
    const auto* oTabl = qobject_cast<const QTableWidget*>(parentWidget());
    if (!oTabl || oTabl->verticalHeaderItem(pIndx))
        return;
    // What a header item holding only the text would give: the header's own alignment.
    pOpti->text = QString::number(pIndx);
    pOpti->textAlignment = defaultAlignment();
}

QSize diaGridHead::sizeHint() const
{
    // The base class measures section texts to find a width. When the minimum and maximum are
    // equal the width is already settled, and that work is spared.
    if (minimumWidth() != maximumWidth())
        return QHeaderView::sizeHint();
    return QSize(maximumWidth(), defaultSectionSize());
}

QString diaGridHead::fHeadText(int pIndx) const
{
    QStyleOptionHeaderV2 oOpti;
    // The option is filled by the same steps as for drawing, so the text returned is the one
    // shown, with or without a header item.
    initStyleOption(&oOpti);
    initStyleOptionForIndex(&oOpti, pIndx);
    return oOpti.text;
}

// ----------------------------------------------------------------------------
// diaGridItem
// ----------------------------------------------------------------------------

diaGridItem::diaGridItem(const QString& pText) : sText(pText) {}

QVariant diaGridItem::data(int pRole) const
{
    // Both roles share the one string in sText, so an edit and the display cannot differ. Other
    // roles stay with the base class.
    if (pRole == Qt::DisplayRole || pRole == Qt::EditRole)
        return sText;
    return QTableWidgetItem::data(pRole);
}

void diaGridItem::setData(int pRole, const QVariant& pValu)
{
    if (pRole != Qt::DisplayRole && pRole != Qt::EditRole) {
        QTableWidgetItem::setData(pRole, pValu);
        return;
    }
    // Any value is kept as text, the number 12 as "12". Setting the same text again ends here
    // without a signal.
    const QString sNewx = pValu.toString();
    if (sNewx == sText)
        return;
    // Stored before the signal below, because the views read the item again when they hear it.
    sText = sNewx;
    // The table is told, as for any item's change: its views draw it anew.
    if (QTableWidget* oTabl = tableWidget()) {
        const QModelIndex oIndx = oTabl->model()->index(oTabl->row(this), oTabl->column(this));
        // An item the table does not hold at a cell gives no valid index, and then nothing is
        // announced.
        if (oIndx.isValid())
            emit oTabl->model()->dataChanged(oIndx, oIndx, {Qt::DisplayRole, Qt::EditRole});
    }
}

QTableWidgetItem* diaGridItem::clone() const
{
    // The base class's clone would make a plain QTableWidgetItem, and the text in sText would be
    // lost.
    return new diaGridItem(*this);
}

QString fGridRowsLabl(const QTableWidget* pGrid, int pRows)
{
    // Without a label the row's index is given, the same number diaGridHead draws. A null grid
    // gives the number too.
    const QTableWidgetItem* oItem = pGrid ? pGrid->verticalHeaderItem(pRows) : nullptr;
    return oItem && !oItem->text().isEmpty() ? oItem->text() : QString::number(pRows);
}

// ----------------------------------------------------------------------------
// diaGridC
// ----------------------------------------------------------------------------

diaGridC::diaGridC(diaGridSkin* pEnt, QWidget* pWin, QFrame* pMen) : QTableWidget(pEnt)
{
    parEnt = pEnt;
    parWin = pWin;
    parMen = pMen;
    gFindText = QString();
    gFindFrom = 0;
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new gridDele(this));
    setVerticalHeader(new diaGridHead(this));
}

void diaGridC::fWorkLang(QStringList pCode, QStringList pText)
{
    gLangCode = pCode;
    gLangText = pText;
}

QString diaGridC::fL(QString sI)
{
    return melvoLang::fLangFind(gLangCode, gLangText, sI);
}

QDialog* diaGridC::fGridDialCrea(int pWidt, int pEdit, QString sEdit, QString sLabl, QString sSave, QString sCanc,
                                 QLineEdit*& pLine)
{
    // The caller runs the dialog and deletes it. The line handed back through pLine is a child of
    // the dialog and goes with it, so its text must be read first.
    QDialog* oDial = new QDialog(parEnt, Qt::Window | Qt::FramelessWindowHint);
    oDial->setModal(true);
    oDial->setCursor(Qt::ArrowCursor);
    oDial->setMinimumSize(pWidt, 65);
    oDial->setMaximumSize(pWidt, 65);
    QPoint oOrig = parEnt ? parEnt->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    int iFramWidt = parEnt ? parEnt->width() : pWidt;
    // The dialog sits near the frame's upper right corner: a frame at 460, 1000 wide, and a dialog
    // of 145 give 460 + 1000 - 145 - 79 = 1236. Neither coordinate falls below 1.
    oDial->move(qMax(1, oOrig.x() + iFramWidt - pWidt - 79), qMax(1, oOrig.y() + 2));
    oDial->setStyleSheet(QStringLiteral("QDialog {font:normal 11px ") + QApplication::font().family() +
                         QStringLiteral(";background-color:#32cd32;color:#000000;border:none}") + sEdit +
                         QStringLiteral("QLabel {background-color:#32cd32;color:#202020;border:none;text-align:left;}"
                                        "QPushButton {background-color:#202020;color:#ffffff;border:none;"
                                        "text-align:left;padding-left:2px;}"));

    pLine = new QLineEdit(oDial);
    pLine->setEchoMode(QLineEdit::Normal);
    pLine->setGeometry(10, 10, pEdit, 20);
    QLabel* oLabl = new QLabel(oDial);
    oLabl->setTextFormat(Qt::PlainText);
    oLabl->setText(sLabl);
    oLabl->move(10, 35);

    QPushButton* oSave = new QPushButton(QIcon(QStringLiteral(":/Imag/Melvo_okok.png")), sSave, oDial);
    oSave->setIconSize(QSize(16, 16));
    oSave->setGeometry(pEdit + 15, 10, 70, 20);
    // Without this, Return in the line could also click a button, on top of the line's own
    // returnPressed.
    oSave->setAutoDefault(false);
    // fGridGoto and fGridFind look the buttons up by these names to connect them; a changed name
    // has to be changed there too.
    oSave->setObjectName(QStringLiteral("butSave"));
    QPushButton* oCanc = new QPushButton(QIcon(QStringLiteral(":/Imag/Melvo_canc.png")), sCanc, oDial);
    oCanc->setIconSize(QSize(16, 16));
    oCanc->setGeometry(pEdit + 15, 35, 70, 20);
    oCanc->setAutoDefault(false);
    oCanc->setObjectName(QStringLiteral("butCanc"));
    pLine->setFocus();
    return oDial;
}

void diaGridC::fGridGoto()
{
    // The label names the rows that can be reached, without the first and the last: 847 rows show
    // 1 to 845.
    diaGoto = fGridDialCrea(145, 50,
                            QStringLiteral("QLineEdit {background-color:#ffffff;color:#000000;"
                                           "border:1px solid #202020;font:11px normal courier new;}"),
                            QStringLiteral("1 \u2192 ") + QString::number(rowCount() - 2),
                            fL(QStringLiteral("butGridGotoSave")), fL(QStringLiteral("butGridGotoCanc")), ediGoto);
    connect(ediGoto, &QLineEdit::returnPressed, this, &diaGridC::fGridGotoLine);
    connect(diaGoto->findChild<QPushButton*>(QStringLiteral("butSave")), &QPushButton::clicked, this,
            &diaGridC::fGridGotoLine);
    connect(diaGoto->findChild<QPushButton*>(QStringLiteral("butCanc")), &QPushButton::clicked, this,
            &diaGridC::fGridGotoCanc);
    // Only fGridGotoLine sets the flag, so a dialog closed in another way moves nothing.
    gGridGoto = false;
    diaGoto->exec();
    // Read before the delete, which takes the line along.
    int iRows = melvoGrid::fGotoNumb(ediGoto->text());
    delete diaGoto;
    diaGoto = nullptr;
    ediGoto = nullptr;
    if (gGridGoto)
        fGridGotoRows(iRows);
    activateWindow();
    setFocus();
}

void diaGridC::fGridGotoRows(int iRows)
{
    // Rows 1 to rowCount() - 2 are accepted, as the label says; another number leaves the current
    // row alone.
    if (iRows > 0 && iRows < rowCount() - 1) {
        setCurrentCell(iRows, 3, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
    }
}

void diaGridC::fGridGotoLine()
{
    if (!diaGoto || !ediGoto)
        return;
    int iRows = melvoGrid::fGotoNumb(ediGoto->text());
    // A number out of range leaves the dialog open for another try.
    if (iRows > 0 && iRows < rowCount() - 1) {
        gGridGoto = true;
        diaGoto->done(0);
    }
}

void diaGridC::fGridGotoCanc()
{
    gGridGoto = false;
    if (diaGoto)
        diaGoto->done(0);
}

void diaGridC::fGridFind()
{
    diaFind = fGridDialCrea(
        195, 100, QStringLiteral("QLineEdit {background-color:#ffffff;color:#000000;border:1px solid #202020;}"),
        fL(QStringLiteral("labGridFind")), fL(QStringLiteral("butGridFindSave")), fL(QStringLiteral("butGridFindCanc")),
        ediFind);
    connect(ediFind, &QLineEdit::returnPressed, this, &diaGridC::fGridFindWord);
    connect(diaFind->findChild<QPushButton*>(QStringLiteral("butSave")), &QPushButton::clicked, this,
            &diaGridC::fGridFindWord);
    connect(diaFind->findChild<QPushButton*>(QStringLiteral("butCanc")), &QPushButton::clicked, this,
            &diaGridC::fGridFindCanc);
    gGridFind = false;
    diaFind->exec();
    QString sText = ediFind->text();
    delete diaFind;
    diaFind = nullptr;
    ediFind = nullptr;
    // An empty text or a cancelled dialog keeps the former search, so F3 goes on with it.
    if (gGridFind && !sText.isEmpty()) {
        gFindText = sText;
        gFindFrom = 0;
        fGridFindLoop(gFindText, 0);
    }
    activateWindow();
    setFocus();
}

void diaGridC::fGridFindWord()
{
    gGridFind = true;
    if (diaFind)
        diaFind->done(0);
}

void diaGridC::fGridFindCanc()
{
    gGridFind = false;
    if (diaFind)
        diaFind->done(0);
}

void diaGridC::fGridFindLoop(QString sText, int iFrom)
{
    if (sText.isEmpty())
        return;
    int iRows = -1;
    int iColu = -1;
    // Hidden columns and those of width 0 are not searched, so a hit is never in a column the
    // operator cannot see. A cell without an item counts as empty text.
    bool bFoun = melvoGrid::fFindLoop(
        sText, iFrom, rowCount(), [this](int c) { return columnWidth(c) > 0 && !isColumnHidden(c); },
        [this](int r, int c) {
            QTableWidgetItem* oItem = item(r, c);
            return oItem ? oItem->text() : QString();
        },
        iRows, iColu);
    if (bFoun) {
        setCurrentCell(iRows, iColu, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        gGridFind = true;
        // The next search starts one row further: after a hit in row 20, F3 goes on from row 21
        // and passes over other hits in row 20. When nothing is found the start stays as it was.
        gFindFrom = iRows + 1;
        if (diaFind && diaFind->isVisible())
            diaFind->done(0);
        return;
    }
    messSkin oMess;
    oMess.fMess(this, parMen, fL(QStringLiteral("butGridFindEnd")), fL(QStringLiteral("butOkOk")), QString());
}

void diaGridC::fGridMarkTogg(int pRow)
{
    if (pRow < 0 || pRow >= rowCount())
        return;
    QTableWidgetItem* oMark = item(pRow, 0);
    QString sMark = oMark ? oMark->text() : QString();
    // A row marked "E" is left alone, and no signal is sent for it.
    if (sMark == QStringLiteral("E"))
        return;
    // A cell without a mark holds no item; the table's font serves every cell.
    if (sMark == QStringLiteral("I")) {
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete takeItem(pRow, 0);
    } else {
        QTableWidgetItem* oNewx = new QTableWidgetItem(QStringLiteral("I"));
        oNewx->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        oNewx->setIcon(QIcon(QStringLiteral(":/Imag/Melvo_flag.png")));
        // The table owns the new item from here on and deletes one that stood in the cell before.
        setItem(pRow, 0, oNewx);
    }
    emit sMarkTogg();
}

void diaGridC::fCellFont(const QFont& pFont)
{
    // The resolve mask records which properties were set on purpose. Fonts that compare equal but
    // differ in it can still resolve differently against the widget's font, so both are compared.
    if (gCellFont == pFont && gCellFont.resolveMask() == pFont.resolveMask())
        return;
    gCellFont = pFont;
    // The rows keep their heights (set by the window); the cells are drawn anew.
    viewport()->update();
}

void diaGridC::initViewItemOption(QStyleOptionViewItem* pOpti) const
{
    QTableWidget::initViewItemOption(pOpti);
    // As an item's own font would be: what it leaves unset comes from the widget's.
    pOpti->font = gCellFont.resolve(pOpti->font);
    // The metrics must follow the font, or the text would be laid out by the measures of the old
    // one.
    pOpti->fontMetrics = QFontMetrics(pOpti->font);
}

void diaGridC::fGridMarkRows()
{
    int iRows = currentRow();
    // The key leaves the first and the last row unmarked; fGridMarkTogg itself would take them.
    if (iRows <= 0 || iRows >= rowCount() - 1)
        return;
    fGridMarkTogg(iRows);
}

void diaGridC::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers iMods = event->modifiers();
    // Control has to be the sole modifier: Control+Shift+F is not a search and goes on to the
    // window.
    if (iMods == Qt::ControlModifier) {
        if (event->key() == Qt::Key_F) {
            fGridFind();
            return;
        }
        if (event->key() == Qt::Key_G) {
            fGridGoto();
            return;
        }
    }
    // Most keyboard layouts need Shift to type "!": the Shift that makes the character
    // belongs to the key, any other modifier makes it another command.
    if (event->key() == Qt::Key_Exclam && (iMods == Qt::NoModifier || iMods == Qt::ShiftModifier)) {
        fGridMarkRows();
        return;
    }
    if (iMods == Qt::NoModifier) {
        if (event->key() == Qt::Key_F3) {
            // Without an earlier search F3 does nothing, yet it is not passed on.
            if (!gFindText.isEmpty())
                fGridFindLoop(gFindText, gFindFrom);
            return;
        }
    }
    // The table's own key handling is never called, so arrows and paging keys go to parWin and do
    // not move the current cell from here.
    fKeysForw(parWin, event);
}
