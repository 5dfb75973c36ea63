#include "Melvo_diaButt.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>

butToolC::butToolC(QWidget* pPare, QPixmap pixmap, QString text, bool autoRepeat)
    : QToolButton(pPare)
{
    // MELVO_PENDING
}

void butToolC::keyPressEvent(QKeyEvent* event)
{
    // MELVO_PENDING
}

butToolX::butToolX(QWidget* parent)
    : QToolButton(parent)
{
    // MELVO_PENDING
}

void butToolX::keyPressEvent(QKeyEvent* event)
{
    // MELVO_PENDING
}

butSpin::butSpin(QWidget* wParent, int iX, int iY, int iMin, int iMax, int iStep, int iValu)
    : QSpinBox(wParent)
{
    // MELVO_PENDING
}

void butSpin::keyPressEvent(QKeyEvent* event)
{
    // MELVO_PENDING
}
