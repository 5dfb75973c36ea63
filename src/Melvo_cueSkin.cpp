// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_cueSkin.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Painting and measuring both take their font from here, so the width fNotiSize works out fits
// what paintEvent draws. The widget's own family is kept; the size is fixed at 11 pixels.
QFont fCueFont(const QWidget* pWidg, bool pBold = false)
{
    QFont oFont = pWidg->font();
    oFont.setPixelSize(11);
    oFont.setBold(pBold);
    return oFont;
}
} // namespace

holdSkin::holdSkin(QWidget* parent) : framSkin(parent, nullptr)
{
    fStanInit(QStringLiteral("fraHold"));
    // Qt does not clear the background under this attribute, so paintEvent has to fill the whole
    // rectangle itself. The kept picture is drawn unscaled from the top left corner, so it has to
    // be as large as the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void holdSkin::paintEvent(QPaintEvent*)
{
    QPainter oPain(this);
    if (oPixm.isNull())
        oPain.fillRect(rect(), QColor(0, 0, 0));
    else
        oPain.drawPixmap(0, 0, oPixm);
}

nextSkin::nextSkin(QWidget* parent) : framSkin(parent, nullptr)
{
    fStanInit(QStringLiteral("fraNext"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void nextSkin::fNextSet(const QString& pNumb, const QString& pLeft, const QString& pStat, const QString& pText,
                        bool pNote, bool pHint)
{
    // A repeated call with the same six values costs no repaint. Code that writes the public
    // fields directly gets no update() either.
    if (pNumb == sNumb && pLeft == sLeft && pStat == sStat && pText == sText && pNote == bNote && pHint == bHint)
        return;
    sNumb = pNumb;
    sLeft = pLeft;
    sStat = pStat;
    sText = pText;
    bNote = pNote;
    bHint = pHint;
    update();
}

void nextSkin::paintEvent(QPaintEvent*)
{
    QPainter oPain(this);
    // Its own greys, not the preview's blue nor its caption's panel: the strip is the
    // console's, not a picture of the output.
    oPain.fillRect(rect(), QColor(0x1a, 0x1a, 0x1a));
    oPain.setPen(QColor(0x44, 0x44, 0x44));
    // A one-pixel pen draws one pixel beyond the rectangle's width and height; the shrunk
    // rectangle keeps the right and bottom lines inside the widget.
    oPain.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect oText = rect().adjusted(6, 1, -6, -1);
    oPain.setFont(fCueFont(this));
    // The hint takes the whole strip: number, countdown and status are not drawn beside it, even
    // when set.
    if (bHint) {
        oPain.setPen(QColor(0xff, 0xff, 0xff));
        oPain.drawText(oText, Qt::AlignCenter, sText);
        return;
    }
    const QFontMetrics oMetr(oPain.font());
    int iLefx = oText.left();
    oPain.setPen(QColor(0xaa, 0xaa, 0xaa));
    oPain.drawText(QRect(iLefx, oText.top(), oText.width(), oText.height()), Qt::AlignLeft | Qt::AlignVCenter, sNumb);
    // iLefx is the left end of the room still free. A number 40 pixels wide starts at 6, so the
    // next piece starts at 6 + 40 + 12 = 58.
    iLefx += oMetr.horizontalAdvance(sNumb) + 12;
    if (!sLeft.isEmpty()) {
        oPain.setFont(fCueFont(this, true));
        oPain.setPen(QColor(0xff, 0xd7, 0x00));
        oPain.drawText(QRect(iLefx, oText.top(), oText.right() - iLefx, oText.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, sLeft);
        iLefx += QFontMetrics(oPain.font()).horizontalAdvance(sLeft) + 12;
        oPain.setFont(fCueFont(this));
    }
    int iRigh = oText.right();
    if (!sStat.isEmpty()) {
        oPain.setFont(fCueFont(this, true));
        oPain.setPen(QColor(0xff, 0x8c, 0x00));
        const int iW = QFontMetrics(oPain.font()).horizontalAdvance(sStat);
        // right() is the last pixel inside the rectangle, hence the width of iW + 1: with iRigh
        // 293 and iW 60 the box runs from 233 to 293.
        oPain.drawText(QRect(iRigh - iW, oText.top(), iW + 1, oText.height()), Qt::AlignRight | Qt::AlignVCenter,
                       sStat);
        iRigh -= iW + 12;
        oPain.setFont(fCueFont(this));
    }
    oPain.setPen(bNote ? QColor(0x32, 0xcd, 0x32) : QColor(0xff, 0xff, 0xff));
    // On a narrow strip the pieces from the left and the right can meet, which would make the
    // width negative.
    const int iW = qMax(0, iRigh - iLefx);
    oPain.drawText(QRect(iLefx, oText.top(), iW, oText.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   oMetr.elidedText(sText, Qt::ElideRight, iW));
}

notiSkin::notiSkin(QWidget* parent) : framSkin(parent, nullptr)
{
    fStanInit(QStringLiteral("fraNoti"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    hide();
}

QStringList notiSkin::fNotiLine() const
{
    QStringList lLine;
    for (const QString& sText : lText)
        for (const QString& sPart : sText.split(QLatin1Char('|')))
            lLine.append(sPart.trimmed());
    // The acknowledging line has to stay last: fNotiSize and paintEvent make the last line bold by
    // its index. The notice "a|b" gives three lines with it.
    lLine.append(sAckn);
    return lLine;
}

QSize notiSkin::fNotiSize(int pMaxi) const
{
    const QFontMetrics oMetr(fCueFont(this));
    const QFontMetrics oBold(fCueFont(this, true));
    int iW = 0;
    const QStringList lLine = fNotiLine();
    for (int i = 0; i < lLine.size(); ++i)
        iW = qMax(iW, (i == lLine.size() - 1 ? oBold : oMetr).horizontalAdvance(lLine.at(i)));
    // The margins match paintEvent: 12 pixels at each side, 6 above and below. Three lines of a
    // font 13 pixels high need 3 * 15 + 12 = 57. Lines wider than pMaxi allows are cut when drawn.
    return QSize(qMin(pMaxi, iW + 24), int(lLine.size()) * (oMetr.height() + 2) + 12);
}

void notiSkin::paintEvent(QPaintEvent*)
{
    QPainter oPain(this);
    oPain.fillRect(rect(), QColor(0x32, 0xcd, 0x32));
    oPain.setFont(fCueFont(this));
    const QFontMetrics oMetr(oPain.font());
    const QStringList lLine = fNotiLine();
    int iY = 6;
    for (int i = 0; i < lLine.size(); ++i) {
        const bool bAckn = i == lLine.size() - 1;
        oPain.setFont(fCueFont(this, bAckn));
        oPain.setPen(QColor(0, 0, 0));
        oPain.drawText(QRect(12, iY, width() - 24, oMetr.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       QFontMetrics(oPain.font()).elidedText(lLine.at(i), Qt::ElideMiddle, width() - 24));
        iY += oMetr.height() + 2;
    }
}

void notiSkin::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // lText is left as it is here; emptying it and hiding the strip is up to whoever receives the
    // signal.
    emit sAcknow();
}
