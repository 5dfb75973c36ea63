// SPDX-License-Identifier: GPL-3.0-or-later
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
    Q_PROPERTY(QColor fadeColor READ fadeColor WRITE setFadeColor)
    Q_PROPERTY(int fadeDuration READ fadeDuration WRITE setFadeDuration)
public:
    explicit FaderWidget(QWidget* parent);
    QColor fadeColor() const { return startColor; }
    void setFadeColor(const QColor& newColor) { startColor = newColor; }
    int fadeDuration() const { return duration; }
    void setFadeDuration(int milliseconds) { duration = milliseconds; }
    void start();

    QTimer* timer = nullptr;
    QColor startColor;
    int currentAlpha = 0;
    int duration = 2000;

protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif
