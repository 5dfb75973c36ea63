// SPDX-License-Identifier: GPL-3.0-or-later
// Key to pixels for the worst lines a file can hold: the Down key that shows a subtitle,
// through the display's drawing and the grid's repaint, until the event loop is idle
// again (every picture painted). Lines: an ordinary one, 300,000 characters, 10 MB, and
// <font> tags nested 1,000 and 2,000 deep. Target: one 60 Hz frame, 16 ms, for each.
//
// Run under an X server at 1280 x 1024: DISPLAY=:N QT_QPA_PLATFORM=xcb ./bench_seen

#include "Melvo_diaGrid.h"
#include "Melvo_winMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
QString fWords(qsizetype iSize)
{
    static const QString sWord = QStringLiteral("subtitle line words ");
    QString s;
    s.reserve(iSize);
    while (s.size() < iSize)
        s += sWord;
    s.truncate(iSize);
    return s;
}

QString fDeep(int iDeep)
{
    return QStringLiteral("<font color=\"#ffff00\">").repeated(iDeep) + QStringLiteral("Deep inside") +
           QStringLiteral("</font>").repeated(iDeep);
}

void fKey(winMain& w, int iKey)
{
    QKeyEvent oPres(QEvent::KeyPress, iKey, Qt::NoModifier);
    QApplication::sendEvent(&w, &oPres);
    QKeyEvent oRele(QEvent::KeyRelease, iKey, Qt::NoModifier);
    QApplication::sendEvent(&w, &oRele);
}

// Milliseconds from the key to an idle event loop.
double fKeyToPixe(winMain& w, int iKey)
{
    QElapsedTimer oTime;
    oTime.start();
    fKey(w, iKey);
    QApplication::processEvents();
    QApplication::sync();
    return oTime.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication oAppl(argc, argv);
    QTemporaryDir oTemp;
    QDir::setCurrent(oTemp.path());

    struct objCase
    {
        const char* sName;
        QString sText;
    };
    std::vector<objCase> lCase = {
        {"ordinary line (40 characters)", QStringLiteral("Where were you on the night of the 14th?")},
        {"300,000 characters", fWords(300000)},
        {"10 MB line", fWords(10 * 1024 * 1024)},
        {"<font> nested 1,000 deep", fDeep(1000)},
        {"<font> nested 2,000 deep", fDeep(2000)},
    };
    const int iRuns = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;

    // A plain-text file of as many short subtitles, whose texts are then replaced: the
    // load itself is not what is measured here.
    {
        QFile oFile(QStringLiteral("bench.txt"));
        if (!oFile.open(QIODevice::WriteOnly))
            return 1;
        for (size_t i = 0; i < lCase.size(); ++i)
            oFile.write("line\n");
    }
    winMain w;
    w.show();
    w.fFileDialRepo(QDir::current().filePath(QStringLiteral("bench.txt")));
    if (!w.gGridShow || w.griText->rowCount() < int(lCase.size()) + 2) {
        std::printf("the bench file did not load\n");
        return 1;
    }
    for (size_t i = 0; i < lCase.size(); ++i)
        w.griText->item(int(i) + 1, 3)->setText(lCase[i].sText);
    QApplication::processEvents();

    std::printf("target: every subtitle on screen within one 60 Hz frame, 16 ms, key to pixels\n");
    bool bAllx = true;
    for (size_t i = 0; i < lCase.size(); ++i) {
        std::vector<double> lTime;
        for (int r = 0; r < iRuns; ++r) {
            // From the row before, showing: Down shows the next subtitle.
            w.griText->setCurrentCell(int(i), 1);
            w.gShow = true;
            w.gShowButt = true;
            QApplication::processEvents();
            lTime.push_back(fKeyToPixe(w, Qt::Key_Down));
            if (w.griText->currentRow() != int(i) + 1)
                std::printf("  (the key did not reach row %d)\n", int(i) + 1);
        }
        std::sort(lTime.begin(), lTime.end());
        const double dMedi = lTime[lTime.size() / 2];
        const double dMaxi = lTime.back();
        const bool bMet = dMaxi <= 16.0;
        bAllx = bAllx && bMet;
        std::printf("%-32s median %8.2f ms, worst %8.2f ms of %d: %s\n", lCase[i].sName, dMedi, dMaxi, iRuns,
                    bMet ? "met" : "not met");
        std::printf("BENCH|key to pixels, %s (worst of %d)|%.2f ms|<= 16 ms|%s\n", lCase[i].sName, iRuns, dMaxi,
                    bMet ? "met" : "not met");
    }
    std::printf("all lines within one frame: %s\n", bAllx ? "met" : "not met");
    return 0;
}
