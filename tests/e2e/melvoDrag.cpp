// SPDX-License-Identifier: GPL-3.0-or-later
// A small drag source for the end-to-end runs: a 100 x 100 window at (20, 20) that starts
// dragging the file named on its command line as soon as a mouse button goes down on it,
// prints what the drop target did with it ("copy", "move", "link" or "none"), and ends
// a little later.

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {
class winDrag : public QWidget
{
public:
    explicit winDrag(QString pFile) : sFile(std::move(pFile))
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setAutoFillBackground(true);
        QPalette oPale = palette();
        oPale.setColor(QPalette::Window, Qt::red);
        setPalette(oPale);
        setGeometry(20, 20, 100, 100);
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* oDrag = new QDrag(this);
        auto* oData = new QMimeData;
        oData->setUrls({QUrl::fromLocalFile(sFile)});
        oDrag->setMimeData(oData);
        const Qt::DropAction eDone = oDrag->exec(Qt::CopyAction | Qt::LinkAction);
        const char* sDone = eDone == Qt::CopyAction   ? "copy"
                            : eDone == Qt::MoveAction ? "move"
                            : eDone == Qt::LinkAction ? "link"
                                                      : "none";
        std::printf("%s\n", sDone);
        std::fflush(stdout);
        // The drop target fetches the data after the drop: stay a moment to hand it over,
        // as a file manager would.
        hide();
        QTimer::singleShot(3000, qApp, &QApplication::quit);
    }

private:
    QString sFile;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: melvoDrag FILE\n");
        return 2;
    }
    winDrag w(QString::fromLocal8Bit(argv[1]));
    w.show();
    return app.exec();
}
