// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_OUTSKIN_H
#define MELVO_OUTSKIN_H

// The audience output on a screen of its own, and the operator's view of it.
//
// outpSkin is a frameless, stay-on-top window that covers one screen, in the screen
// colour, without a cursor; the display frame is moved into it and draws there exactly
// as on the one surface. It never takes the keyboard: keys that reach it go on to the
// main window, Escape among them. Nobody drags it.
//
// prevSkin stands on the operator's surface where the display frame would stand, scaled
// to fit that screen: it paints the lines of the display frame as they are, within a thin
// border, under a caption that says whether the audience sees a subtitle, nothing, or a
// hidden display. Dragging it moves the display frame on the output. While the output's
// screen is awaited it is the caption alone, beside the display frame. Keys that reach it,
// Escape among them, go on to the surface it stands on.

#include "Melvo_diaSkin.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QString>

class QLabel;

class outpSkin : public framSkin
{
    Q_OBJECT
public:
    outpSkin(QWidget* pMain);
};

class prevSkin : public framSkin
{
    Q_OBJECT
public:
    prevSkin(QWidget* parent, QWidget* pRows, QLabel* const pLabe[4]);
    // The preview's scale and the size of the output screen.
    double dScal = 1.0;
    int iOutW = 0;
    int iOutH = 0;
    QColor oBack = QColor(0, 0, 0);
    QString sStat;     // the caption: subtitle, blank, hidden, held or in panic
    bool bShow = true; // the display is shown (the frame itself is hidden while held)
    QPixmap oAirx;     // while held: the frame's picture the audience sees, drawn below
    QColor oBord = QColor(0x00, 0x55, 0xaa);
    int iStrp = 14;     // height of the caption strip
    bool bBelo = false; // the caption strip lies below the preview (no room above it)
    // The output's screen is not there and the display frame is on the operator's screen
    // itself: the preview is only its caption, beside the frame.
    bool bWait = false;
    QPointer<QWidget> fraRows;
    QPointer<QLabel> texRow[4];
    // Places the preview over the frame's place on the operator's screen.
    void fPrevPlac(int pOperW, int pOperH);
    QRect fPrevRect() const; // the picture of the display frame, in the preview's coordinates
    QRect fPrevAirx() const; // the held picture on air, below it (empty when not held)
signals:
    void sDrag(int pX, int pY); // the display frame's new corner on the output
    void sChan();               // the display frame moved, resized, was shown, hidden or redrawn

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* pObje, QEvent* pEven) override;

private:
    QPoint oFram; // the display frame's corner at the press
    int iOperW = 0;
    int iOperH = 0;
};

#endif
