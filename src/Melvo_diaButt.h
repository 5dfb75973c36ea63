// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_DIABUTT_H
#define MELVO_DIABUTT_H

// The icon buttons and the spin box of Melvo's windows.

#include <QPixmap>
#include <QSpinBox>
#include <QString>
#include <QToolButton>

class QKeyEvent;

// Shows a tool tip for a widget in the application's own tip style (black on lime green):
// shown for the widget itself, the tip would take the unscoped rules of the frames around
// it instead. The tip goes when the pointer leaves the widget or a button is pressed.
void fTipsShow(QWidget* pWidg, const QPoint& pPosi, const QString& pText);

// An icon button sized by the code letter that starts its text (L, M, S or R);
// the rest of the text is its tool tip.
class butToolC : public QToolButton
{
    Q_OBJECT
public:
    butToolC(QWidget* pPare, QPixmap pixmap, QString text, bool autoRepeat);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// An icon button whose owner sets icon, text and tool tip.
class butToolX : public QToolButton
{
    Q_OBJECT
public:
    explicit butToolX(QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A spin box that keeps only its editing keys and passes every other key on.
class butSpin : public QSpinBox
{
    Q_OBJECT
public:
    butSpin(QWidget* wParent, int iX, int iY, int iMin, int iMax, int iStep, int iValu);
    QWidget* parWin = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

#endif
