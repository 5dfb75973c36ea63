// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_CUESKIN_H
#define MELVO_CUESKIN_H

// The widgets of cueing on the console and of the audience output's hold and panic.
//
// holdSkin stands over the display frame's place on the output while the output is held
// (the picture the audience had, kept as it was) or in panic (black). It never takes the
// keyboard or the mouse.
//
// nextSkin is the console's next-up strip: the current row of the total, the countdown
// to the next change, the next subtitle's text, or a passing note; with no file loaded it
// shows the first-screen hint. notiSkin is the strip of the program's own notices, in the
// colours of the question box; a click on it acknowledges them. Neither takes the keyboard
// nor is dragged: keys that reach them, Escape among them, go on to the surface.

#include "Melvo_diaSkin.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

class holdSkin : public framSkin
{
    Q_OBJECT
public:
    explicit holdSkin(QWidget* parent);
    QPixmap oPixm; // the picture kept; none: black

protected:
    void paintEvent(QPaintEvent* event) override;
};

class nextSkin : public framSkin
{
    Q_OBJECT
public:
    explicit nextSkin(QWidget* parent);
    QString sNumb; // "12 / 845"
    QString sLeft; // the countdown, empty without one
    QString sStat; // "Output: held", "Output: panic" or empty
    QString sText; // the next subtitle, or the note, or the hint
    bool bNote = false;
    bool bHint = false;
    // Sets the texts and repaints at once when any of them changed.
    void fNextSet(const QString& pNumb, const QString& pLeft, const QString& pStat, const QString& pText, bool pNote,
                  bool pHint);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class notiSkin : public framSkin
{
    Q_OBJECT
public:
    explicit notiSkin(QWidget* parent);
    QStringList lText; // the notices not yet acknowledged, oldest first; "|" breaks a line
    QString sAckn;     // how to acknowledge them
    // The size the notices need at this width at most.
    QSize fNotiSize(int pMaxi) const;
signals:
    void sAcknow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QStringList fNotiLine() const;
};

#endif
