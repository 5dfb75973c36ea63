// SPDX-License-Identifier: GPL-3.0-or-later
// A screening rehearsal: a two-hour SubRip file is loaded as the operator loads it and
// played at normal speed by the program's own timed playback, with the other cores busy.
// Every time a subtitle becomes the current row (and so is drawn on the display lines),
// its lateness against its time in is recorded; the largest lateness is printed.
// Target: under 120 ms (the next 100 ms tick and one redraw).
// Usage: bench_rehearsal [seconds of real time, default 600]

#include "Melvo_diaGrid.h"
#include "Melvo_winMain.h"
#include "benchGene.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int iSecs = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 600;

    QTemporaryDir oDir;
    QDir::setCurrent(oDir.path());
    QVector<qint64> lStar;
    QFile oFile(oDir.filePath(QStringLiteral("rehearsal.srt")));
    if (!oFile.open(QIODevice::WriteOnly) || oFile.write(benchGeneReha(&lStar)) < 0)
        return 1;
    oFile.close();

    winMain w;
    w.show();
    w.fFileDialRepo(oFile.fileName());
    if (w.gRowsMaxi != lStar.size() + 1) {
        std::printf("the rehearsal file did not load (%d rows)\n", w.gRowsMaxi);
        return 1;
    }

    // Lateness of each subtitle: when its row became current, against when its time in
    // falls on the wall clock (the clock starts at subtitle 1's time in).
    QElapsedTimer oWall;
    qint64 iMaxi = 0;
    int iSeen = 0, iLate = 0;
    QObject::connect(w.griText, &QTableWidget::currentCellChanged, [&](int iRow, int, int iPrev, int) {
        if (iRow < 1 || iRow > lStar.size() || iRow == iPrev || !oWall.isValid())
            return;
        const qint64 iLateness = oWall.elapsed() - (lStar.at(iRow - 1) - lStar.at(0));
        iMaxi = std::max(iMaxi, iLateness);
        iLate += iLateness > 120 ? 1 : 0;
        ++iSeen;
    });

    std::atomic<bool> bStop{false};
    std::vector<std::thread> lBusy;
    const unsigned iCore = std::max(1u, std::thread::hardware_concurrency() - 1);
    for (unsigned i = 0; i < iCore; ++i)
        lBusy.emplace_back([&bStop] {
            volatile unsigned long iX = 0;
            while (!bStop.load(std::memory_order_relaxed))
                iX = iX + 1;
        });

    oWall.start();
    w.fAutoStar();
    // The window asks before it closes: end the loop itself, not by closing the windows.
    QTimer::singleShot(iSecs * 1000, &app, [] { QCoreApplication::exit(0); });
    app.exec();
    w.fAutoStar();
    bStop = true;
    for (auto& oT : lBusy)
        oT.join();

    std::printf("rehearsal: %d s of playback, %d subtitles shown, %d later than 120 ms, largest lateness %lld ms\n",
                iSecs, iSeen, iLate, static_cast<long long>(iMaxi));
    std::printf("BENCH|rehearsal: largest lateness of a subtitle (%d s, busy cores)|%lld ms|< 120 ms|-\n", iSecs,
                static_cast<long long>(iMaxi));
    return 0;
}
