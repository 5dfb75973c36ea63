#include "Melvo_fadShow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>

FaderWidget::FaderWidget(QWidget* parent)
    : QWidget(parent)
{
    // MELVO_PENDING
}

void FaderWidget::paintEvent(QPaintEvent* event)
{
    // MELVO_PENDING
}
