// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does before its first pixels: one frameless window the size
// of the screen, black, with one line of text. The peer of bench_start, built apart from
// Melvo's libraries so that it loads only what such a program loads.

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {
class oPeer : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter oPain(this);
        oPain.fillRect(rect(), Qt::black);
        oPain.setPen(Qt::white);
        oPain.drawText(rect(), Qt::AlignCenter, QStringLiteral("Subtitle"));
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication oAppl(argc, argv);
    oPeer oWind;
    oWind.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    oWind.setGeometry(QApplication::primaryScreen()->geometry());
    oWind.show();
    return oAppl.exec();
}
