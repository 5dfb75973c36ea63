#ifndef MELVO_FADSHOW_H
#define MELVO_FADSHOW_H

// A transparent overlay that paints its parent over with one colour whose opacity
// grows to full: the logo fades into the black screen at start-up.

#include <QColor>
#include <QWidget>

class QTimer;

class FaderWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FaderWidget(QWidget* parent);
    // FaderWidget: declarations
protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif
