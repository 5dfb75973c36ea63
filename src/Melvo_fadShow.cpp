// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_fadShow.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

// Each timer tick only requests a repaint; paintEvent draws the current opacity and then raises
// it, so painting itself drives the fade, and repaints from other causes hasten it.
FaderWidget::FaderWidget(QWidget* parent) : QWidget(parent)
{
    startColor = parent ? parent->palette().window().color() : QColor(Qt::white);
    currentAlpha = 0;
    duration = 2000;
    timer = new QTimer(this);
    timer->setInterval(50);
    connect(timer, &QTimer::timeout, this, QOverload<>::of(&QWidget::update));
    // The close() that ends the fade also deletes the widget: create it with new and keep no plain
    // pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    if (parent)
        resize(parent->size());
}

void FaderWidget::start()
{
    currentAlpha = 0;
    timer->start();
    show();
}

void FaderWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    QColor semiTransparentColor = startColor;
    semiTransparentColor.setAlpha(qBound(0, currentAlpha, 255));
    painter.fillRect(rect(), semiTransparentColor);
    painter.end();
    // A duration of 0 would stop the steps from growing: take the whole step at once.
    const int iStep = duration > 0 ? timer->interval() * 255 / duration : 255;
    // By default 50 * 255 / 2000 gives 6, so the 43rd paint, drawn at 252, is the last; above
    // 12750 ms the quotient is 0 and 1 is used.
    currentAlpha += iStep > 0 ? iStep : 1;
    if (currentAlpha > 254) {
        timer->stop();
        hide();
        close();
    }
}
