// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_outSkin.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

// Sets up the audience output's bare black window and draws the operator's scaled copy of the
// display frame. fPrevPlac fixes the scale, the caption's side and the widget's geometry;
// fPrevRect and fPrevAirx derive the inner rectangles from these, and paintEvent draws into them,
// so a layout change has to keep all four in step. iOutW and iOutH must be set before fPrevPlac
// can place anything. Control goes back by signals: the event filter reports changes of the frame
// and its lines as sChan, and a drag only asks for a new frame position through sDrag.
outpSkin::outpSkin(QWidget* pMain)
    : framSkin(pMain, nullptr, nullptr,
               Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint |
                   Qt::WindowDoesNotAcceptFocus)
{
    fStanInit(QStringLiteral("winOutp"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setCursor(Qt::BlankCursor);
    setContentsMargins(0, 0, 0, 0);
    setStyleSheet(QStringLiteral("background-color:#000000;color:#ffffff;border:none;"));
}

prevSkin::prevSkin(QWidget* parent, QWidget* pRows, QLabel* const pLabe[4]) : framSkin(parent, nullptr)
{
    // Its drag is the display frame's on the output (below).
    fStanInit(QStringLiteral("fraPrev"));
    // Qt does not erase the background first, so paintEvent has to fill the whole widget in both
    // of its branches.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::SizeAllCursor);
    fraRows = pRows;
    if (pRows)
        pRows->installEventFilter(this);
    // A filter on the frame does not see its children's events, so each line is watched too; null
    // entries are allowed.
    for (int i = 0; i < 4; ++i) {
        texRow[i] = pLabe[i];
        if (pLabe[i])
            pLabe[i]->installEventFilter(this);
    }
}

// The frame's rectangle on the output, scaled, moved into the preview by its border and
// caption strip.
QRect prevSkin::fPrevRect() const
{
    if (!fraRows)
        return QRect();
    const QRect oGeom = fraRows->geometry();
    const int iW = qMax(1, qRound(oGeom.width() * dScal));
    const int iH = qMax(1, qRound(oGeom.height() * dScal));
    return QRect(1, bBelo ? 1 : iStrp + 1, iW, iH);
}

QRect prevSkin::fPrevAirx() const
{
    if (oAirx.isNull())
        return QRect();
    const QRect oRect = fPrevRect();
    // bottom() is the picture's last row, +1 its border, +2 the held picture's border and +3 that
    // picture's first row. A caption below the preview pushes this down by iStrp.
    const int iTopy = oRect.bottom() + 3 + (bBelo ? iStrp : 0);
    return QRect(1, iTopy, qMax(1, qRound(oAirx.width() * dScal)), qMax(1, qRound(oAirx.height() * dScal)));
}

void prevSkin::fPrevPlac(int pOperW, int pOperH)
{
    iOperW = pOperW;
    iOperH = pOperH;
    if (!fraRows || iOutW <= 0 || iOutH <= 0)
        return;
    if (bWait) {
        const QRect oGeom = fraRows->geometry();
        // The drag divides by this scale, so while waiting the frame follows the mouse one to one.
        dScal = 1.0;
        bBelo = oGeom.y() - 1 - iStrp < 0;
        QFont oFont = font();
        oFont.setPixelSize(11);
        // As wide as the frame, and never narrower than what it says.
        const int iW = qMax(oGeom.width() + 2, QFontMetrics(oFont).horizontalAdvance(sStat) + 8);
        setGeometry(oGeom.x() - 1, bBelo ? oGeom.bottom() + 2 : oGeom.y() - 1 - iStrp, iW, iStrp);
        update();
        return;
    }
    // The smaller ratio fits the whole output in: 1920x1080 on 1280x1024 takes 0.667, not 0.948,
    // and a frame at x 300 stands at 200.
    dScal = qMin(double(pOperW) / iOutW, double(pOperH) / iOutH);
    const QRect oGeom = fraRows->geometry();
    const int iX = qRound(oGeom.x() * dScal);
    const int iY = qRound(oGeom.y() * dScal);
    // The caption goes above the picture when there is room for it there.
    bBelo = iY - 1 - iStrp < 0;
    const QRect oRect = fPrevRect();
    // Either way the picture's first row lands on iY: for iY 10 the top is 9 with the caption
    // below, for iY 100 it is 85 with the picture 15 rows in.
    const int iTopy = bBelo ? iY - 1 : iY - 1 - iStrp;
    const QRect oAirR = fPrevAirx();
    const int iW = qMax(oRect.width(), oAirR.width()) + 2;
    const int iH = oAirR.isEmpty() ? oRect.height() + 2 + iStrp : oAirR.bottom() + 2;
    setGeometry(iX - 1, iTopy, iW, iH);
    update();
}

void prevSkin::paintEvent(QPaintEvent*)
{
    QPainter oPain(this);
    QFont oFont = font();
    oFont.setPixelSize(11);
    if (bWait) {
        oPain.fillRect(rect(), QColor(0x15, 0x15, 0x15));
        oPain.setFont(oFont);
        oPain.setPen(QColor(0xff, 0xff, 0xff));
        oPain.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, sStat);
        return;
    }
    const QRect oRect = fPrevRect();
    const QRect oStrp = bBelo ? QRect(0, oRect.bottom() + 2, width(), iStrp) : QRect(0, 0, width(), iStrp);
    oPain.fillRect(rect(), QColor(0x15, 0x15, 0x15));
    oPain.fillRect(oRect, oBack);
    if (fraRows && bShow) {
        oPain.save();
        oPain.setClipRect(oRect);
        // Moved first, then scaled: from here on the painter counts in the display frame's own
        // pixels.
        oPain.translate(oRect.topLeft());
        oPain.scale(dScal, dScal);
        oPain.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const QPointer<QLabel>& wLabe : texRow) {
            // isHidden, not isVisible: a line whose frame is hidden, as while held, still has to
            // be drawn here.
            if (!wLabe || wLabe->isHidden())
                continue;
            const QPixmap oPixm = wLabe->pixmap();
            if (!oPixm.isNull())
                oPain.drawPixmap(wLabe->geometry().topLeft(), oPixm);
        }
        // What turned lines draw beyond their bands, over every line as on the output.
        const rowSpil* wSpil = fraRows->findChild<rowSpil*>(QString(), Qt::FindDirectChildrenOnly);
        if (wSpil && !wSpil->isHidden())
            wSpil->fSpilPain(oPain);
        oPain.restore();
    }
    oPain.setPen(oBord);
    // A one-pixel outline reaches one pixel past its rectangle on the right and below, so this
    // border lies just outside the picture.
    oPain.drawRect(oRect.adjusted(-1, -1, 0, 0));
    const QRect oAirR = fPrevAirx();
    if (!oAirR.isEmpty()) {
        oPain.save();
        oPain.setRenderHint(QPainter::SmoothPixmapTransform);
        oPain.drawPixmap(oAirR, oAirx);
        oPain.restore();
        oPain.setPen(QColor(0xcc, 0x00, 0x00));
        oPain.drawRect(oAirR.adjusted(-1, -1, 0, 0));
    }
    oPain.setFont(oFont);
    oPain.setPen(QColor(0xff, 0xff, 0xff));
    oPain.drawText(oStrp.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, sStat);
}

// The drag moves the display frame on the output, not the preview, by the mouse's way
// since the press at the output's scale.
void prevSkin::mousePressEvent(QMouseEvent* event)
{
    // Global coordinates, because local ones would shift if the preview moved under the mouse.
    const QPoint oPres = event->globalPosition().toPoint();
    iCx = oPres.x();
    iCy = oPres.y();
    oFram = fraRows ? fraRows->pos() : QPoint();
}

void prevSkin::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton || dScal <= 0)
        return;
    const QPoint oMove = event->globalPosition().toPoint() - QPoint(iCx, iCy);
    // Counted from the press, so rounding does not add up: at scale 0.5, 30 pixels of mouse are 60
    // on the output.
    emit sDrag(oFram.x() + qRound(oMove.x() / dScal), oFram.y() + qRound(oMove.y() / dScal));
}

bool prevSkin::eventFilter(QObject* pObje, QEvent* pEven)
{
    switch (pEven->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    // Sent before the watched widget handles the event; a slot that repaints that widget would set
    // off another round.
    case QEvent::Paint: emit sChan(); break;
    default: break;
    }
    return framSkin::eventFilter(pObje, pEven);
}
