// SPDX-License-Identifier: GPL-3.0-or-later
// Melvo icon generator: draws every image of the program's resources with QPainter.
//
// Run it again whenever an icon changes, then commit the PNG files it writes:
//   cmake --build build-text --target melvoIcon
//   QT_QPA_PLATFORM=offscreen build-text/tools/melvoIcon resources/Imag
//
// The build never runs it: the PNG files under resources/Imag are the committed output.
// No font is used, so the output is the same on every machine.
//
// One style for all: light strokes with round caps on a transparent ground, the program's blue as
// the accent. A disabled twin (_disa) is the same drawing flat in dark grey without the accent, so
// the two read apart at a glance on the black menu bar and grid.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The colours a drawing is asked to use. The same function run with a second Pale gives the
// disabled picture, so both twins keep identical shapes. Drawings that also mix in fixed colours,
// such as the red cross or the orange flag, stand in the icon list without a twin, because a fixed
// colour would stay lit in the disabled file.
struct Pale
{
    QColor fore;
    QColor acce;
};

// tests/gui/tst_texts.cpp wants an enabled image more than 60 brighter on average than its twin.
// By the test's weights fore is 238 against 85, but the blue accent is only about 138, a lead of
// 53. A twinned drawing therefore needs enough fore strokes; one drawn in accent alone would fail.
const Pale gPaleEnab{QColor(0xee, 0xee, 0xee), QColor(0x3d, 0x9b, 0xff)};
const Pale gPaleDisa{QColor(0x55, 0x55, 0x55), QColor(0x55, 0x55, 0x55)};

// Every drawing works in a 32 x 32 design square; fImagMake scales it to the file's size.
using DrawFunc = std::function<void(QPainter&, const Pale&)>;

// Round caps reach half the pen width beyond the end points, so coordinates must leave that
// margin: a line from 3 to 29 with a 2.6 pen covers 1.7 to 30.3 of the 32 units.
QPen fPen(const QColor& pColo, qreal pWidt = 2.6)
{
    return QPen(pColo, pWidt, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Fills the triangle and strokes its edge in the same colour, which rounds the corners and grows
// the shape by 0.75 units per side. The painter keeps this pen and brush afterwards, so a caller
// that goes on drawing must set its own again.
void fDrawTria(QPainter& p, QPointF a, QPointF b, QPointF c, const QColor& pColo)
{
    QPainterPath sPath;
    sPath.moveTo(a);
    sPath.lineTo(b);
    sPath.lineTo(c);
    sPath.closeSubpath();
    p.setPen(fPen(pColo, 1.5));
    p.setBrush(pColo);
    p.drawPath(sPath);
}

// Draws the open line a-b-c with its corner at b. Like fDrawTria it leaves its own pen and brush
// in the painter.
void fDrawChev(QPainter& p, QPointF a, QPointF b, QPointF c, const QColor& pColo, qreal pWidt = 3.2)
{
    p.setPen(fPen(pColo, pWidt));
    p.setBrush(Qt::NoBrush);
    const QPointF sPoin[3] = {a, b, c};
    p.drawPolyline(sPoin, 3);
}

// An arrow head at pTip pointing in the direction pAngl (degrees, 0 = right, 90 = down).
void fDrawHead(QPainter& p, QPointF pTip, qreal pAngl, qreal pSize, const QColor& pColo)
{
    // Angles here turn clockwise because y grows downwards, unlike those of drawArc, which run
    // counter-clockwise in sixteenths of a degree.
    const qreal r = qDegreesToRadians(pAngl);
    const QPointF sBack(pTip.x() - pSize * qCos(r), pTip.y() - pSize * qSin(r));
    // The side vector is at right angles to the direction, 0.6 of the size long. For tip (24, 16),
    // angle 0 and size 7.5 the back centre is (16.5, 16) and the two rear corners are at y 11.5
    // and 20.5.
    const QPointF sSide(-pSize * 0.6 * qSin(r), pSize * 0.6 * qCos(r));
    fDrawTria(p, pTip, sBack + sSide, sBack - sSide, pColo);
}

// ---- menu bar --------------------------------------------------------------------------------

void fDrawExit(QPainter& p, const Pale& c)
{
    p.setPen(fPen(c.fore, 3.2));
    p.setBrush(Qt::NoBrush);
    // The arc starts at 125 degrees and runs 290 degrees counter-clockwise to 55, leaving a 70
    // degree gap centred on the top. The accent stroke comes down through that gap.
    p.drawArc(QRectF(5, 6, 22, 22), (90 + 35) * 16, (360 - 70) * 16);
    p.setPen(fPen(c.acce, 3.2));
    p.drawLine(QPointF(16, 3.5), QPointF(16, 15));
}

void fDrawHelp(QPainter& p, const Pale& c)
{
    p.setPen(fPen(c.acce, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    p.setPen(fPen(c.fore, 3.4));
    QPainterPath sPath;
    sPath.moveTo(11, 12.5);
    sPath.cubicTo(11, 6.5, 21, 6.5, 21, 12);
    sPath.cubicTo(21, 16, 16, 15.5, 16, 20);
    p.drawPath(sPath);
    p.setPen(Qt::NoPen);
    p.setBrush(c.fore);
    // The dot's top edge is at 22.7 and the curve's round cap ends at 21.7, so one unit stays open
    // between them. A thicker pen or a higher dot would join the two.
    p.drawEllipse(QPointF(16, 24.8), 2.1, 2.1);
}

void fDrawFile(QPainter& p, const Pale& c)
{
    QPainterPath sBack;
    sBack.moveTo(3, 8);
    sBack.lineTo(12, 8);
    sBack.lineTo(14.5, 11);
    sBack.lineTo(26, 11);
    sBack.lineTo(26, 26);
    sBack.lineTo(3, 26);
    sBack.closeSubpath();
    p.setPen(fPen(c.fore, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sBack);
    // The front flap shares its lower corners with the back and is drawn second, so its fill hides
    // the part of the back's outline that runs behind it.
    QPainterPath sFron;
    sFron.moveTo(3, 26);
    sFron.lineTo(8, 15);
    sFron.lineTo(30, 15);
    sFron.lineTo(26, 26);
    sFron.closeSubpath();
    p.setPen(fPen(c.fore, 2.4));
    p.setBrush(c.acce);
    p.drawPath(sFron);
}

void fDrawSett(QPainter& p, const Pale& c)
{
    // Three sliders: the settings of the display.
    const qreal sY[3] = {8, 16, 24};
    const qreal sK[3] = {20, 10, 23};
    // The track comes before its knob so that the filled knob covers the line. Changing the order
    // would draw the track across the accent.
    for (int i = 0; i < 3; ++i) {
        p.setPen(fPen(c.fore, 2.4));
        p.drawLine(QPointF(4, sY[i]), QPointF(28, sY[i]));
        p.setPen(fPen(c.fore, 1.6));
        p.setBrush(c.acce);
        p.drawEllipse(QPointF(sK[i], sY[i]), 3.6, 3.6);
    }
}

void fDrawRoll(QPainter& p, const Pale& c, bool pOpen)
{
    p.setBrush(Qt::NoBrush);
    if (pOpen) {
        p.setPen(fPen(c.fore, 2.4));
        p.drawRoundedRect(QRectF(3, 5, 26, 22), 2.5, 2.5);
        p.setPen(fPen(c.acce, 3.0));
        p.drawLine(QPointF(9, 17), QPointF(23, 17));
        p.drawLine(QPointF(11, 22), QPointF(21, 22));
    } else {
        QPen sPen = fPen(QColor(0x99, 0x99, 0x99), 2.2);
        sPen.setStyle(Qt::DashLine);
        // fPen gives round caps, which would add 1.1 units to both ends of a dash at this width
        // and nearly close the gaps between them. Flat caps keep the dashes apart.
        sPen.setCapStyle(Qt::FlatCap);
        p.setPen(sPen);
        p.drawRoundedRect(QRectF(3, 5, 26, 22), 2.5, 2.5);
        p.setPen(fPen(c.fore, 2.6));
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
    }
}

void fDrawUpup(QPainter& p, const Pale& c)
{
    fDrawChev(p, QPointF(6, 21), QPointF(16, 11), QPointF(26, 21), c.fore, 4.0);
    p.setPen(fPen(c.acce, 2.6));
    p.drawLine(QPointF(8, 6), QPointF(24, 6));
}

// The mirror image of fDrawUpup, with y replaced by 32 - y: 21 becomes 11, 11 becomes 21 and the
// bar at 6 moves to 26. Change both together to keep the pair matched.
void fDrawDown(QPainter& p, const Pale& c)
{
    fDrawChev(p, QPointF(6, 11), QPointF(16, 21), QPointF(26, 11), c.fore, 4.0);
    p.setPen(fPen(c.acce, 2.6));
    p.drawLine(QPointF(8, 26), QPointF(24, 26));
}

// A speed gauge: the needle leans left to slow down, right to speed up.
void fDrawGaug(QPainter& p, const Pale& c, bool pFast)
{
    p.setPen(fPen(c.fore, 2.6));
    p.setBrush(Qt::NoBrush);
    // The arc's box is centred on (16, 20) with radius 13. Half a turn from 0 degrees gives the
    // upper half, and the base line at y 20 closes it.
    p.drawArc(QRectF(3, 7, 26, 26), 0, 180 * 16);
    p.drawLine(QPointF(3, 20), QPointF(29, 20));
    // Negative angles point upwards in these coordinates. At -35 degrees the needle ends near (25,
    // 13.7), at -145 near (7, 13.7), so the two gauges mirror each other about x 16.
    const qreal sAngl = qDegreesToRadians(pFast ? -35.0 : -145.0);
    const QPointF sCent(16, 20);
    const QPointF sTip(16 + 11 * qCos(sAngl), 20 + 11 * qSin(sAngl));
    p.setPen(fPen(c.acce, 3.0));
    p.drawLine(sCent, sTip);
    p.setPen(Qt::NoPen);
    p.setBrush(c.fore);
    p.drawEllipse(sCent, 2.4, 2.4);
    // Sign under the gauge.
    p.setPen(fPen(c.fore, 2.4));
    // This bar alone is the minus sign; the upright added for pFast crosses its middle and makes
    // it a plus.
    p.drawLine(QPointF(12, 27), QPointF(20, 27));
    if (pFast)
        p.drawLine(QPointF(16, 23.5), QPointF(16, 30.5));
}

void fDrawJump(QPainter& p, const Pale& c, bool pBack)
{
    p.save();
    // Translating first and then scaling by -1 maps x to 32 - x, so the start at (5, 22) lands at
    // (27, 22). The save and restore around the drawing keep the mirroring from reaching anything
    // drawn later with this painter.
    if (pBack) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    p.setPen(fPen(c.fore, 3.0));
    p.setBrush(Qt::NoBrush);
    QPainterPath sPath;
    sPath.moveTo(5, 22);
    sPath.cubicTo(6, 8, 22, 6, 24, 16);
    p.drawPath(sPath);
    // With size 7 the back of the head lies near (23.8, 15.1), so the head covers the curve's end
    // at (24, 16) and no gap shows at the joint.
    fDrawHead(p, QPointF(25, 22), 80, 7, c.fore);
    p.setPen(fPen(c.acce, 3.0));
    p.drawLine(QPointF(4, 27), QPointF(28, 27));
    p.restore();
}

// ---- play button: 62 x 32 ------------------------------------------------------------------------

void fDrawPlay(QPainter& p, const Pale& c)
{
    // This design is 62 units wide, so fImagMake must be given 62 as its design width. fDrawPaus
    // draws the same frame, so that a button changing between the two images changes only its
    // mark.
    p.setPen(fPen(c.fore, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2, 2, 58, 28), 6, 6);
    fDrawTria(p, QPointF(24, 8), QPointF(40, 16), QPointF(24, 24), c.acce);
}

void fDrawPaus(QPainter& p, const Pale& c)
{
    p.setPen(fPen(c.fore, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2, 2, 58, 28), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(c.acce);
    // The bars span 23 to 28.5 and 33.5 to 39, which puts them evenly about the frame's middle at
    // x 31.
    p.drawRoundedRect(QRectF(23, 8, 5.5, 16), 1.2, 1.2);
    p.drawRoundedRect(QRectF(33.5, 8, 5.5, 16), 1.2, 1.2);
}

// ---- grid frame -------------------------------------------------------------------------------

void fDrawInfo(QPainter& p, const Pale& c)
{
    p.setPen(fPen(c.acce, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    p.setPen(Qt::NoPen);
    p.setBrush(c.fore);
    p.drawEllipse(QPointF(16, 9.5), 2.3, 2.3);
    // The stem's round cap reaches up to 12.7 while the dot ends at 11.8. The small gap between
    // them is what makes the shape read as a letter.
    p.setPen(fPen(c.fore, 3.6));
    p.drawLine(QPointF(16, 14.5), QPointF(16, 24));
    p.setPen(fPen(c.fore, 2.4));
    p.drawLine(QPointF(12.5, 24.5), QPointF(19.5, 24.5));
}

void fDrawInfoGoto(QPainter& p, const Pale& c)
{
    p.setPen(fPen(c.fore, 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(fPen(c.acce, 3.4));
    // The shaft stops at 20, inside the head that reaches from 16.5 to 24, so its round cap
    // disappears under the head. A shaft drawn up to the tip would blunt it.
    p.drawLine(QPointF(9, 16), QPointF(20, 16));
    fDrawHead(p, QPointF(24, 16), 0, 7.5, c.acce);
}

void fDrawSave(QPainter& p, const Pale& c)
{
    QPainterPath sBody;
    sBody.moveTo(4, 4);
    sBody.lineTo(23, 4);
    sBody.lineTo(28, 9);
    sBody.lineTo(28, 28);
    sBody.lineTo(4, 28);
    sBody.closeSubpath();
    p.setPen(fPen(c.fore, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sBody);
    // The filled slider is drawn after the body so that it covers the body's top edge where the
    // two overlap.
    p.setBrush(c.acce);
    p.setPen(fPen(c.acce, 1.4));
    p.drawRect(QRectF(9, 4.5, 12, 7));
    p.setPen(fPen(c.fore, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(9, 17, 14, 11));
}

void fDrawPenc(QPainter& p, const Pale& c)
{
    p.save();
    p.translate(16, 16);
    // The pencil is laid out upright around the origin and then turned 45 degrees clockwise. Its
    // point at (0, 12.5) ends up near (7.2, 24.8), lower left.
    p.rotate(45);
    p.setPen(fPen(c.fore, 2.2));
    p.setBrush(c.acce);
    p.drawRect(QRectF(-4, -13, 8, 18));
    p.setBrush(c.fore);
    fDrawTria(p, QPointF(-4, 5), QPointF(4, 5), QPointF(0, 12.5), c.fore);
    // The line under the pencil is given in plain design coordinates, so the rotation has to be
    // undone before it is drawn.
    p.restore();
    p.setPen(fPen(c.fore, 2.0));
    p.drawLine(QPointF(4, 29), QPointF(14, 29));
}

void fDrawUndo(QPainter& p, const Pale& c)
{
    p.setPen(fPen(c.fore, 3.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath sPath;
    sPath.moveTo(10, 12);
    sPath.lineTo(19, 12);
    sPath.cubicTo(30, 12, 30, 27, 19, 27);
    sPath.lineTo(12, 27);
    p.drawPath(sPath);
    // The head reaches back from 3 to 12 and the path starts at 10, so drawing the head last hides
    // the start of the path.
    fDrawHead(p, QPointF(3, 12), 180, 9, c.acce);
}

void fDrawGoto(QPainter& p, const Pale& c)
{
    p.setPen(fPen(c.fore, 2.6));
    p.drawLine(QPointF(16, 7), QPointF(29, 7));
    p.drawLine(QPointF(16, 25), QPointF(29, 25));
    p.setPen(fPen(c.acce, 3.4));
    // The accent row starts at 17 instead of 16: with its round cap it begins at 15.3, just clear
    // of the arrow head, whose outline ends at 14.75.
    p.drawLine(QPointF(17, 16), QPointF(29, 16));
    p.setPen(fPen(c.fore, 3.0));
    p.drawLine(QPointF(3, 16), QPointF(8, 16));
    fDrawHead(p, QPointF(14, 16), 0, 7, c.fore);
}

void fDrawFind(QPainter& p, const Pale& c)
{
    p.setPen(fPen(c.fore, 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(4, 4, 17, 17));
    p.setPen(fPen(c.acce, 4.6));
    // The lens has its centre at (12.5, 12.5) and radius 8.5, so its rim meets the diagonal near
    // 18.5. A handle starting at 19 touches the rim without entering the glass.
    p.drawLine(QPointF(19, 19), QPointF(27.5, 27.5));
}

void fDrawClea(QPainter& p, const Pale& c)
{
    // Back to the start: a bar and a left-pointing triangle.
    p.setPen(fPen(c.fore, 3.6));
    p.drawLine(QPointF(7, 7), QPointF(7, 25));
    fDrawTria(p, QPointF(26, 7), QPointF(26, 25), QPointF(11, 16), c.acce);
}

void fDrawLink(QPainter& p, const Pale& c, bool pDone)
{
    p.setBrush(Qt::NoBrush);
    p.save();
    p.translate(16, 16);
    p.rotate(-45);
    // In the turned coordinates the two joined links overlap from -2 to 2. In the other case they
    // stop at -3 and 3, and two short red strokes mark the break between them.
    if (pDone) {
        p.setPen(fPen(c.fore, 3.0));
        p.drawRoundedRect(QRectF(-14, -4.5, 16, 9), 4.5, 4.5);
        p.setPen(fPen(c.acce, 3.0));
        p.drawRoundedRect(QRectF(-2, -4.5, 16, 9), 4.5, 4.5);
    } else {
        p.setPen(fPen(c.fore, 3.0));
        p.drawRoundedRect(QRectF(-15, -4.5, 12, 9), 4.5, 4.5);
        p.setPen(fPen(QColor(0x99, 0x99, 0x99), 3.0));
        p.drawRoundedRect(QRectF(3, -4.5, 12, 9), 4.5, 4.5);
        p.setPen(fPen(QColor(0xe0, 0x40, 0x40), 2.2));
        p.drawLine(QPointF(-1, -9), QPointF(1, -6));
        p.drawLine(QPointF(-1, 9), QPointF(1, 6));
    }
    p.restore();
}

// ---- small icons: 16 x 16 files, still drawn in the 32 square --------------------------------------

void fDrawCent(QPainter& p, const Pale& c)
{
    p.setPen(fPen(c.acce, 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(7, 7, 18, 18));
    // The four hairs start outside the ring, cross it and stop 5 units before the centre, which
    // stays open. In a 16 px file a width of 3 units comes out as 1.5 px.
    p.setPen(fPen(c.fore, 3.0));
    p.drawLine(QPointF(16, 2), QPointF(16, 11));
    p.drawLine(QPointF(16, 21), QPointF(16, 30));
    p.drawLine(QPointF(2, 16), QPointF(11, 16));
    p.drawLine(QPointF(21, 16), QPointF(30, 16));
}

// The palette is ignored and the green is fixed. A disabled twin of this icon would therefore look
// exactly like the enabled one.
void fDrawOkok(QPainter& p, const Pale&)
{
    fDrawChev(p, QPointF(5, 17), QPointF(13, 25), QPointF(27, 8), QColor(0x40, 0xd0, 0x40), 5.0);
}

void fDrawCanc(QPainter& p, const Pale&)
{
    p.setPen(fPen(QColor(0xe8, 0x40, 0x40), 5.0));
    p.drawLine(QPointF(7, 7), QPointF(25, 25));
    p.drawLine(QPointF(25, 7), QPointF(7, 25));
}

void fDrawClos(QPainter& p, const Pale&, bool pOver)
{
    // The red disc has to come first, since the cross is drawn over it. Without the disc the cross
    // is grey instead of white, and the rest of the image stays transparent.
    if (pOver) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd0, 0x30, 0x30));
        p.drawEllipse(QRectF(1, 1, 30, 30));
    }
    p.setPen(fPen(pOver ? QColor(0xff, 0xff, 0xff) : QColor(0x99, 0x99, 0x99), 4.0));
    p.drawLine(QPointF(10, 10), QPointF(22, 22));
    p.drawLine(QPointF(22, 10), QPointF(10, 22));
}

void fDrawColo(QPainter& p, const Pale& c)
{
    const QColor sColo[3] = {QColor(0xe8, 0x40, 0x40), QColor(0x40, 0xc8, 0x40), QColor(0x3d, 0x7b, 0xff)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(sColo[i]);
        // Three 120 degree slices start at 90, 210 and 330 degrees, and the last one ends at 450,
        // which is 90 again, so the circle closes. The rim drawn afterwards covers their outer
        // edges.
        p.drawPie(QRectF(3, 3, 26, 26), (90 + 120 * i) * 16, 120 * 16);
    }
    p.setPen(fPen(c.fore, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 3, 26, 26));
}

void fDrawFont(QPainter& p, const Pale& c)
{
    fDrawChev(p, QPointF(5, 27), QPointF(16, 4), QPointF(27, 27), c.fore, 4.0);
    p.setPen(fPen(c.acce, 3.6));
    // At y 19 the legs are about 8.8 and 23.2 along x, so a bar from 10 to 22 ends within their
    // strokes and does not stick out.
    p.drawLine(QPointF(10, 19), QPointF(22, 19));
}

void fDrawFlag(QPainter& p, const Pale& c)
{
    p.setPen(fPen(c.fore, 3.0));
    p.drawLine(QPointF(7, 3), QPointF(7, 30));
    QPainterPath sPath;
    sPath.moveTo(8, 4);
    sPath.lineTo(27, 10);
    sPath.lineTo(8, 17);
    sPath.closeSubpath();
    p.setPen(fPen(QColor(0xff, 0x8c, 0x1a), 1.6));
    p.setBrush(QColor(0xff, 0x8c, 0x1a));
    p.drawPath(sPath);
}

void fDrawEditMark(QPainter& p, const Pale& c)
{
    // Reuses the pencil of the grid button with a fixed yellow in place of the accent; the
    // outline, the point and the line below keep the caller's fore colour.
    fDrawPenc(p, Pale{c.fore, QColor(0xff, 0xd0, 0x30)});
}

void fDrawHori(QPainter& p, const Pale& c, int pSide)
{
    const qreal sLong = 24, sShor = 14;
    for (int i = 0; i < 4; ++i) {
        // Rows 0 and 2 are long, rows 1 and 3 short. The long ones start at x 4 for any side, so
        // the short ones carry the meaning: they start at 4 for side 0 (left), at 9 for side 1
        // (centre) and at 14 for side 2 (right).
        const qreal sLeng = (i % 2 == 0) ? sLong : sShor;
        qreal x0 = 4;
        if (pSide == 1)
            x0 = 16 - sLeng / 2;
        else if (pSide == 2)
            x0 = 28 - sLeng;
        p.setPen(fPen(i % 2 == 0 ? c.fore : c.acce, 3.4));
        p.drawLine(QPointF(x0, 6 + 6.7 * i), QPointF(x0 + sLeng, 6 + 6.7 * i));
    }
}

void fDrawVert(QPainter& p, const Pale& c, int pSide)
{
    p.setPen(fPen(c.fore, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4, 3, 24, 26));
    // Side 0 is top and 1 is centre; any other value is taken as bottom. The outer positions lie
    // 7.5 units from the middle at 16.
    const qreal sY = (pSide == 0) ? 8.5 : (pSide == 1 ? 16 : 23.5);
    p.setPen(fPen(c.acce, 4.2));
    p.drawLine(QPointF(9, sY), QPointF(23, sY));
}

// Draws an arrow to the right around the origin and turns it clockwise by pAngl, so -90 points up
// and 90 down. The shaft ends at 4, just inside the head, which begins at 3.
void fDrawArro(QPainter& p, const Pale& c, qreal pAngl)
{
    p.save();
    p.translate(16, 16);
    p.rotate(pAngl);
    p.setPen(fPen(c.fore, 3.6));
    p.drawLine(QPointF(-11, 0), QPointF(4, 0));
    fDrawHead(p, QPointF(13, 0), 0, 10, c.acce);
    p.restore();
}

void fDrawBase(QPainter& p, const Pale& c)
{
    p.setPen(fPen(c.fore, 3.4));
    p.setBrush(Qt::NoBrush);
    // Runs 300 degrees counter-clockwise from 120 to 420, which is 60 again, and so leaves a 60
    // degree gap at the top.
    p.drawArc(QRectF(5, 5, 22, 22), 120 * 16, 300 * 16);
    fDrawHead(p, QPointF(6, 6.5), 250, 9, c.acce);
}

// ---- cursors ----------------------------------------------------------------------------------

// Cursors have a black rim so that they stay visible over the white grid and the black screen.
void fDrawRim(QPainter& p, const std::function<void(QPainter&, const QColor&, qreal)>& pDraw)
{
    // The same shape is drawn twice, the wide black one first. White at 2.2 over black at 5.0
    // leaves a rim of 1.4 on either side. The callback must use the colour and width it is handed,
    // or the rim is lost.
    pDraw(p, QColor(0, 0, 0), 5.0);
    pDraw(p, QColor(0xff, 0xff, 0xff), 2.2);
}

void fDrawCurV(QPainter& p, const Pale&)
{
    fDrawRim(p, [](QPainter& q, const QColor& pColo, qreal pWidt) {
        q.setPen(fPen(pColo, pWidt));
        // The four hairs stop 3 units from the centre. The black caps reach another 2.5, so one
        // transparent unit remains in the middle and the point being aimed at can be seen.
        q.drawLine(QPointF(16, 6), QPointF(16, 13));
        q.drawLine(QPointF(16, 19), QPointF(16, 26));
        q.drawLine(QPointF(6, 16), QPointF(13, 16));
        q.drawLine(QPointF(19, 16), QPointF(26, 16));
    });
}

void fDrawCurH(QPainter& p, const Pale&)
{
    fDrawRim(p, [](QPainter& q, const QColor& pColo, qreal pWidt) {
        q.setPen(fPen(pColo, pWidt));
        q.drawLine(QPointF(16, 5), QPointF(16, 27));
        q.drawLine(QPointF(5, 16), QPointF(27, 16));
        const QPointF sArro[4][3] = {{{12, 9}, {16, 5}, {20, 9}},
                                     {{12, 23}, {16, 27}, {20, 23}},
                                     {{9, 12}, {5, 16}, {9, 20}},
                                     {{23, 12}, {27, 16}, {23, 20}}};
        // Taking the rows by reference keeps them arrays of three points, which drawPolyline
        // needs. The middle point of each row is the tip and coincides with an end of the cross.
        for (const auto& a : sArro)
            q.drawPolyline(a, 3);
    });
}

void fDrawSize(QPainter& p, const Pale&, bool pVert)
{
    p.save();
    if (pVert) {
        // Moves the centre of the square to the origin, turns, and moves it back. The arrow's left
        // end at (5, 16) becomes the upper end at (16, 5), and the middle stays in place as the
        // hot spot.
        p.translate(16, 16);
        p.rotate(90);
        p.translate(-16, -16);
    }
    fDrawRim(p, [](QPainter& q, const QColor& pColo, qreal pWidt) {
        q.setPen(fPen(pColo, pWidt));
        q.drawLine(QPointF(5, 16), QPointF(27, 16));
        const QPointF sLeft[3] = {{10, 11}, {5, 16}, {10, 21}};
        const QPointF sRigh[3] = {{22, 11}, {27, 16}, {22, 21}};
        q.drawPolyline(sLeft, 3);
        q.drawPolyline(sRigh, 3);
    });
    p.restore();
}

// ---- style-sheet indicators, drawn in their own pixel sizes -----------------------------------------

void fDrawRadi(QPainter& p, bool pChec, qreal pSize)
{
    p.setPen(fPen(QColor(0xaa, 0xaa, 0xaa), 1.2));
    p.setBrush(QColor(0x20, 0x20, 0x20));
    // The inset of 0.8 leaves room for half the 1.2 pen, so the ring ends 0.2 px inside the image
    // and is not cut off at the edges.
    p.drawEllipse(QRectF(0.8, 0.8, pSize - 1.6, pSize - 1.6));
    if (pChec) {
        p.setPen(Qt::NoPen);
        p.setBrush(gPaleEnab.acce);
        // The mark is half as wide as the image: at size 14 it spans 3.5 to 10.5. This function
        // gets no palette, so it takes the accent from gPaleEnab directly.
        p.drawEllipse(QRectF(pSize * 0.25, pSize * 0.25, pSize * 0.5, pSize * 0.5));
    }
}

void fDrawChec(QPainter& p, bool pChec, qreal pSize)
{
    p.setPen(fPen(QColor(0xaa, 0xaa, 0xaa), 1.2));
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawRoundedRect(QRectF(0.8, 0.8, pSize - 1.6, pSize - 1.6), 2, 2);
    // The tick is given in fractions of the size. At 16 px its corner is near (6.9, 11.7) and its
    // ends near (3.7, 8.2) and (12.6, 4.2), inside the frame.
    if (pChec)
        fDrawChev(p, QPointF(pSize * 0.23, pSize * 0.51), QPointF(pSize * 0.43, pSize * 0.73),
                  QPointF(pSize * 0.79, pSize * 0.26), gPaleEnab.acce, 2.2);
}

// ---- logos ------------------------------------------------------------------------------------

// The word MELVO in strokes inside a 5-letter grid: each letter 20 wide, 28 high, 8 apart.
void fDrawWord(QPainter& p, const QColor& pColo, qreal pWidt)
{
    p.setPen(fPen(pColo, pWidt));
    p.setBrush(Qt::NoBrush);
    // Letters are written from their own x 0; this helper shifts them by x and draws one unbroken
    // stroke. The whole word takes 132 x 28 units before the pen width, and both logos choose
    // their scale to suit that.
    auto sLine = [&](qreal x, std::initializer_list<QPointF> pPoin) {
        std::vector<QPointF> sPoin;
        for (const QPointF& q : pPoin)
            sPoin.push_back(QPointF(x + q.x(), q.y()));
        p.drawPolyline(sPoin.data(), int(sPoin.size()));
    };
    sLine(0, {{0, 28}, {0, 0}, {10, 16}, {20, 0}, {20, 28}});
    sLine(28, {{20, 0}, {0, 0}, {0, 28}, {20, 28}});
    // The middle bar of the E cannot be part of the previous stroke without retracing it, so it is
    // a second one at the same offset.
    sLine(28, {{0, 14}, {15, 14}});
    sLine(56, {{0, 0}, {0, 28}, {19, 28}});
    // V and O start at 82 and 110, two units earlier than the even step of 28 would put them.
    sLine(82, {{0, 0}, {10, 28}, {20, 0}});
    p.drawEllipse(QRectF(110, 0, 22, 28));
}

// The sign: a screen with two subtitle lines and a play mark in its corner.
void fDrawSign(QPainter& p, const QRectF& pRect)
{
    // The scale comes from the width alone and serves both axes, so pRect should be square. At 120
    // px u is 3.75, and the pens grow with it: 2.4 units become 9 px.
    const qreal u = pRect.width() / 32.0;
    p.save();
    p.translate(pRect.topLeft());
    p.scale(u, u);
    p.setPen(fPen(gPaleEnab.fore, 2.4));
    p.setBrush(QColor(0x10, 0x10, 0x10));
    p.drawRoundedRect(QRectF(2, 5, 28, 22), 3, 3);
    p.setPen(fPen(QColor(0xff, 0xd8, 0x40), 2.8));
    p.drawLine(QPointF(8, 18), QPointF(24, 18));
    p.drawLine(QPointF(11, 23), QPointF(21, 23));
    fDrawTria(p, QPointF(7, 8.5), QPointF(13, 11.5), QPointF(7, 14.5), gPaleEnab.acce);
    p.restore();
}

void fDrawLogoWide(QPainter& p, int pWidt, int pHeig)
{
    fDrawSign(p, QRectF(10, (pHeig - 120) / 2.0, 120, 120));
    p.save();
    // At a height of 150 the word starts at y 47. Doubled, it is 56 high and 264 wide, reaching x
    // 414, or about 417.6 with its stroke, within the 420 px image. A larger scale or a longer
    // word needs a wider logo.
    p.translate(150, (pHeig - 56) / 2.0);
    p.scale(2.0, 2.0);
    fDrawWord(p, gPaleEnab.fore, 3.6);
    p.restore();
    p.setPen(fPen(gPaleEnab.acce, 3.0));
    p.drawLine(QPointF(150, pHeig / 2.0 + 44), QPointF(pWidt - 14, pHeig / 2.0 + 44));
}

void fDrawLogoSqua(QPainter& p, int pSize)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0a, 0x2a, 0x50));
    p.drawRoundedRect(QRectF(2, 2, pSize - 4, pSize - 4), pSize * 0.18, pSize * 0.18);
    // The sign's square ends at 0.02 + 0.72 = 0.74 of the height, exactly where the word below
    // begins. Move one and the other has to follow.
    fDrawSign(p, QRectF(pSize * 0.14, pSize * 0.02, pSize * 0.72, pSize * 0.72));
    p.save();
    p.translate(pSize * 0.16, pSize * 0.74);
    // At 128 px the scale is about 0.67, which makes the word about 89 px wide and close to
    // centred when it starts at 0.16 of the size.
    p.scale(pSize / 190.0, pSize / 190.0);
    fDrawWord(p, gPaleEnab.fore, 5.0);
    p.restore();
}

// ---- output -----------------------------------------------------------------------------------

bool fImagSave(const QImage& pImag, const QString& pDire, const QString& pName)
{
    const QString sPath = QDir(pDire).filePath(pName + QStringLiteral(".png"));
    // A failed write is reported on stderr and returned, not treated as fatal; main carries on
    // with the other images and remembers the failure for its exit code.
    if (!pImag.save(sPath, "PNG")) {
        std::fprintf(stderr, "melvoIcon: cannot write %s\n", qPrintable(sPath));
        return false;
    }
    std::printf("%s\n", qPrintable(sPath));
    return true;
}

QImage fImagBlan(int pWidt, int pHeig)
{
    QImage sImag(pWidt, pHeig, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels. Without this fill, whatever was in memory would show
    // wherever a drawing leaves the ground open.
    sImag.fill(Qt::transparent);
    return sImag;
}

// Draws a 32-square design (or 62 x 32 for the play button) scaled to the file's size.
QImage fImagMake(int pWidt, int pHeig, const DrawFunc& pDraw, const Pale& pPale, int pDesW = 32)
{
    QImage sImag = fImagBlan(pWidt, pHeig);
    QPainter p(&sImag);
    p.setRenderHint(QPainter::Antialiasing);
    // The pens are scaled too: in a 16 px file the factor is 0.5 and a 3.2 stroke becomes 1.6 px.
    // pDesW has to match the width the drawing was laid out for; the play button at the default 32
    // would be stretched almost twofold.
    p.scale(qreal(pWidt) / pDesW, qreal(pHeig) / 32.0);
    pDraw(p, pPale);
    return sImag;
}

// One square image of the list in main. The drawing is held as a std::function, so plain functions
// and lambdas that fix an extra argument fit the same field.
struct Icon
{
    const char* name;
    int size;
    DrawFunc draw;
    bool twin; // writes name_enab and name_disa
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Read after the application object is built, because Qt takes the options it knows, such as
    // -platform, out of argv first. The default folder is relative to the working directory, so
    // the tool then has to start in the source root.
    const QString sDire = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/Imag");
    if (!QDir().mkpath(sDire)) {
        std::fprintf(stderr, "melvoIcon: cannot create %s\n", qPrintable(sDire));
        return 1;
    }

    using namespace std::placeholders;
    // The names become file names, which the program's sources and help page use as resource
    // paths. Renaming an entry without changing those uses makes imagesNamedInSourcesExist fail.
    const std::vector<Icon> sIcon = {
        // menu bar and grid buttons, shown at 25 to 32 px
        {"Melvo_exit", 32, fDrawExit, false},
        {"Melvo_help", 32, fDrawHelp, true},
        {"Melvo_file", 32, fDrawFile, false},
        {"Melvo_sett", 32, fDrawSett, true},
        {"Melvo_roll_open", 32, [](QPainter& p, const Pale& c) { fDrawRoll(p, c, true); }, false},
        {"Melvo_roll_clos", 32, [](QPainter& p, const Pale& c) { fDrawRoll(p, c, false); }, false},
        {"Melvo_upup", 32, fDrawUpup, false},
        {"Melvo_down", 32, fDrawDown, false},
        {"Melvo_dece", 32, [](QPainter& p, const Pale& c) { fDrawGaug(p, c, false); }, false},
        {"Melvo_acce", 32, [](QPainter& p, const Pale& c) { fDrawGaug(p, c, true); }, false},
        {"Melvo_jump", 32, [](QPainter& p, const Pale& c) { fDrawJump(p, c, false); }, false},
        {"Melvo_jump_back", 32, [](QPainter& p, const Pale& c) { fDrawJump(p, c, true); }, false},
        {"Melvo_info", 32, fDrawInfo, true},
        {"Melvo_save", 32, fDrawSave, true},
        {"Melvo_edit", 32, fDrawPenc, true},
        {"Melvo_undo", 32, fDrawUndo, true},
        {"Melvo_goto", 32, fDrawGoto, true},
        {"Melvo_find", 32, fDrawFind, true},
        {"Melvo_clea", 32, fDrawClea, false},
        {"Melvo_link_done", 32, [](QPainter& p, const Pale& c) { fDrawLink(p, c, true); }, false},
        {"Melvo_link_none", 32, [](QPainter& p, const Pale& c) { fDrawLink(p, c, false); }, false},
        // cursors, hot spot in the middle
        {"Melvo_curV", 32, fDrawCurV, false},
        {"Melvo_curH", 32, fDrawCurH, false},
        {"Melvo_size", 32, [](QPainter& p, const Pale& c) { fDrawSize(p, c, false); }, false},
        {"Melvo_size_vert", 32, [](QPainter& p, const Pale& c) { fDrawSize(p, c, true); }, false},
        // 16 px icons of the dialogs, the settings window and the grid rows
        {"Melvo_info_goto", 16, fDrawInfoGoto, false},
        {"Melvo_cent", 16, fDrawCent, false},
        {"Melvo_okok", 16, fDrawOkok, false},
        {"Melvo_canc", 16, fDrawCanc, false},
        {"Melvo_clos", 16, [](QPainter& p, const Pale& c) { fDrawClos(p, c, false); }, false},
        {"Melvo_clos_over", 16, [](QPainter& p, const Pale& c) { fDrawClos(p, c, true); }, false},
        {"Melvo_colo", 16, fDrawColo, false},
        {"Melvo_font", 16, fDrawFont, false},
        {"Melvo_flag", 16, fDrawFlag, false},
        {"Melvo_base", 16, fDrawBase, false},
        {"Melvo_hori_left", 16, [](QPainter& p, const Pale& c) { fDrawHori(p, c, 0); }, false},
        {"Melvo_hori_cent", 16, [](QPainter& p, const Pale& c) { fDrawHori(p, c, 1); }, false},
        {"Melvo_hori_righ", 16, [](QPainter& p, const Pale& c) { fDrawHori(p, c, 2); }, false},
        {"Melvo_vert_topy", 16, [](QPainter& p, const Pale& c) { fDrawVert(p, c, 0); }, false},
        {"Melvo_vert_cent", 16, [](QPainter& p, const Pale& c) { fDrawVert(p, c, 1); }, false},
        {"Melvo_vert_bott", 16, [](QPainter& p, const Pale& c) { fDrawVert(p, c, 2); }, false},
        {"Melvo_xupx", 16, [](QPainter& p, const Pale& c) { fDrawArro(p, c, -90); }, false},
        {"Melvo_xdow", 16, [](QPainter& p, const Pale& c) { fDrawArro(p, c, 90); }, false},
        {"Melvo_xlef", 16, [](QPainter& p, const Pale& c) { fDrawArro(p, c, 180); }, false},
        {"Melvo_xrig", 16, [](QPainter& p, const Pale& c) { fDrawArro(p, c, 0); }, false},
    };

    // Updated with &= in the calls below, which still makes the call when an earlier image has
    // failed, so one run reports all the files it could not write.
    bool sGood = true;
    for (const Icon& i : sIcon) {
        const QString sName = QString::fromLatin1(i.name);
        // Melvo_help, for example, becomes Melvo_help_enab and Melvo_help_disa. Melvo_edit must
        // keep its twin flag: without it this loop would write a plain Melvo_edit, which the 16 px
        // edit mark further down would then overwrite.
        if (i.twin) {
            sGood &= fImagSave(fImagMake(i.size, i.size, i.draw, gPaleEnab), sDire, sName + QStringLiteral("_enab"));
            sGood &= fImagSave(fImagMake(i.size, i.size, i.draw, gPaleDisa), sDire, sName + QStringLiteral("_disa"));
        } else
            sGood &= fImagSave(fImagMake(i.size, i.size, i.draw, gPaleEnab), sDire, sName);
    }
    // The edit mark of a grid row: 16 px, its pencil in yellow so it stands out from a flag.
    sGood &= fImagSave(fImagMake(16, 16, fDrawEditMark, gPaleEnab), sDire, QStringLiteral("Melvo_edit"));

    // The design width of 62 equals the file width, so both axes have a scale of 1.
    sGood &= fImagSave(fImagMake(62, 32, fDrawPlay, gPaleEnab, 62), sDire, QStringLiteral("Melvo_play"));
    sGood &= fImagSave(fImagMake(62, 32, fDrawPaus, gPaleEnab, 62), sDire, QStringLiteral("Melvo_paus"));

    // Style-sheet pieces, drawn at their pixel size.
    auto sPixe = [&](int pWidt, int pHeig, const std::function<void(QPainter&)>& pDraw, const char* pName) {
        // No scale is set here, unlike in fImagMake, so the drawings below give their coordinates
        // and pen widths in real pixels.
        QImage sImag = fImagBlan(pWidt, pHeig);
        QPainter p(&sImag);
        p.setRenderHint(QPainter::Antialiasing);
        pDraw(p);
        // Ends painting before the image is saved, so that the finished picture is what gets
        // written.
        p.end();
        sGood &= fImagSave(sImag, sDire, QString::fromLatin1(pName));
    };
    sPixe(
        14, 14, [](QPainter& p) { fDrawRadi(p, true, 14); }, "Melvo_butY");
    sPixe(
        14, 14, [](QPainter& p) { fDrawRadi(p, false, 14); }, "Melvo_butN");
    sPixe(
        16, 16, [](QPainter& p) { fDrawChec(p, true, 16); }, "checkbox_checked");
    sPixe(
        16, 16, [](QPainter& p) { fDrawChec(p, false, 16); }, "checkbox_unchecked");
    // The spin-box buttons are light grey: dark arrows, a faint one at the end of the range.
    const QColor sSpin(0x30, 0x30, 0x30), sSpiD(0xb4, 0xb4, 0xb4);
    // The 0.75 px outline of fDrawTria takes the arrow from 0.05 to 8.95 across and from 0.05 to
    // 5.95 down, so it just fits. 9 x 6 is also the smallest size that imagesLoadInPairs accepts.
    sPixe(
        9, 6,
        [&](QPainter& p) {
            fDrawTria(p, {4.5, 0.8}, {8.2, 5.2}, {0.8, 5.2}, sSpin);
        },
        "spinbox_up");
    // Same points as the normal arrow with the fainter colour, so nothing shifts when a spin box
    // reaches its limit. Change both arrows together.
    sPixe(
        9, 6,
        [&](QPainter& p) {
            fDrawTria(p, {4.5, 0.8}, {8.2, 5.2}, {0.8, 5.2}, sSpiD);
        },
        "spinbox_up_disabled");
    // The up arrow mirrored, with y replaced by 6 - y.
    sPixe(
        9, 6,
        [&](QPainter& p) {
            fDrawTria(p, {0.8, 0.8}, {8.2, 0.8}, {4.5, 5.2}, sSpin);
        },
        "spinbox_down");
    sPixe(
        9, 6,
        [&](QPainter& p) {
            fDrawTria(p, {0.8, 0.8}, {8.2, 0.8}, {4.5, 5.2}, sSpiD);
        },
        "spinbox_down_disabled");
    const QColor sScro(0x99, 0x99, 0x99);
    // The four scroll arrows are one triangle, 6 px deep and 8 px across its base, turned in
    // quarter steps about the centre (6, 6).
    sPixe(
        12, 12,
        [&](QPainter& p) {
            fDrawTria(p, {6, 3}, {10, 9}, {2, 9}, sScro);
        },
        "Melvo_scro_upup");
    sPixe(
        12, 12,
        [&](QPainter& p) {
            fDrawTria(p, {2, 3}, {10, 3}, {6, 9}, sScro);
        },
        "Melvo_scro_down");
    sPixe(
        12, 12,
        [&](QPainter& p) {
            fDrawTria(p, {3, 6}, {9, 2}, {9, 10}, sScro);
        },
        "Melvo_scro_left");
    sPixe(
        12, 12,
        [&](QPainter& p) {
            fDrawTria(p, {3, 2}, {9, 6}, {3, 10}, sScro);
        },
        "Melvo_scro_righ");

    sPixe(
        420, 150, [](QPainter& p) { fDrawLogoWide(p, 420, 150); }, "Melvo_logo");
    // The help page refers to this image as :/Imag/melvo.png, and helpToggle checks that it loads
    // there, so the lower-case name has to stay.
    sPixe(
        128, 128, [](QPainter& p) { fDrawLogoSqua(p, 128); }, "melvo");

    // A non-zero result means at least one image was not written; the others may already have
    // replaced their old files.
    return sGood ? 0 : 1;
}
