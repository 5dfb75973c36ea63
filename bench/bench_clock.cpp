// Playback timing figures, printed, never judged:
//   clock: the playback clock's lag behind the wall clock after a long run with the GUI
//          thread stalled for 150 ms every 10 s and the other cores busy;
//   keys:  the time from a Down key event to the four display lines drawn, at
//          1280 x 1024 with an outline of 4 on every line.
// Usage: bench_clock [clock|keys|all] [seconds of playback, default 60]

#include "Melvo_diaGrid.h"
#include "Melvo_winMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {
QString fBencTime(qint64 iMsec)
{
    return QTime(0, 0).addMSecs(static_cast<int>(iMsec)).toString(QStringLiteral("hh:mm:ss,zzz"));
}

// A long SubRip table: a subtitle of four lines every 2 s, shown for 1.5 s.
void fBencFill(winMain& w, int iSubs)
{
    QTableWidget* oGrid = w.griText;
    w.gSrtx = true;
    oGrid->setRowCount(0);
    oGrid->setColumnCount(7);
    oGrid->setRowCount(iSubs + 2);
    for (int iR = 0; iR < iSubs + 2; ++iR) {
        QStringList lCell(7);
        if (iR == 0)
            lCell[1] = lCell[2] = QStringLiteral("00:00:00,000");
        else if (iR == iSubs + 1)
            lCell[1] = lCell[2] = QStringLiteral("99:99:99,999");
        else {
            lCell[1] = fBencTime(iR * 2000LL);
            lCell[2] = fBencTime(iR * 2000LL + 1500);
            for (int iC = 3; iC < 7; ++iC)
                lCell[iC] = QStringLiteral("Subtitle %1, line %2 of a fairly long text").arg(iR).arg(iC - 2);
        }
        for (int iC = 0; iC < 7; ++iC)
            oGrid->setItem(iR, iC, new QTableWidgetItem(lCell.at(iC)));
        oGrid->setVerticalHeaderItem(iR, new QTableWidgetItem(QString::number(iR)));
    }
    w.gRowsMaxi = iSubs + 1;
    w.gWork = true;
    w.gGridShow = true;
}

void fBencClok(int iSecs)
{
    winMain w;
    w.setGeometry(0, 0, 1280, 1024);
    w.show();
    fBencFill(w, iSecs / 2 + 100);
    w.fAutoInit();
    w.griText->setCurrentCell(1, 1);

    std::atomic<bool> bStop{false};
    std::vector<std::thread> lBusy;
    const unsigned iCore = std::max(1u, std::min(3u, std::thread::hardware_concurrency() - 1));
    for (unsigned i = 0; i < iCore; ++i)
        lBusy.emplace_back([&bStop] {
            volatile unsigned long iX = 0;
            while (!bStop.load(std::memory_order_relaxed))
                iX = iX + 1;
        });

    int iTick = 0;
    QTimer oStal;
    oStal.setInterval(10000);
    QObject::connect(&oStal, &QTimer::timeout, [] { QThread::msleep(150); });

    QElapsedTimer oWall;
    w.fAutoStar();
    if (!w.tmrAuto) {
        std::printf("clock: no playback timer, nothing measured\n");
        bStop = true;
        for (auto& t : lBusy)
            t.join();
        return;
    }
    QObject::connect(w.tmrAuto, &QTimer::timeout, [&iTick] { ++iTick; });
    const qint64 iStar = w.timAuto;
    oWall.start();
    oStal.start();
    QEventLoop oLoop;
    QTimer::singleShot(iSecs * 1000, &oLoop, &QEventLoop::quit);
    oLoop.exec();
    // Read both clocks at one instant: the clock as it would stand now.
    const qint64 iWall = oWall.elapsed();
    w.fAutoClok();
    const qint64 iPlay = w.timAuto - iStar;
    bStop = true;
    for (auto& t : lBusy)
        t.join();
    std::printf("clock: %d s with a 150 ms stall every 10 s, %u busy threads\n", iSecs, iCore);
    std::printf("clock: wall %lld ms, playback clock %lld ms, lag %lld ms\n", static_cast<long long>(iWall),
                static_cast<long long>(iPlay), static_cast<long long>(iWall - iPlay));
    std::printf("clock: %d ticks delivered; a clock of 100 ms per tick would lag %lld ms\n", iTick,
                static_cast<long long>(iWall - iTick * 100LL));
    std::printf("BENCH|playback clock lag after %d s with 150 ms stalls, busy cores|%lld ms|< 10 ms|tick-counting "
                "clock: %lld ms\n",
                iSecs, static_cast<long long>(iWall - iPlay), static_cast<long long>(iWall - iTick * 100LL));
}

void fBencKeys()
{
    winMain w;
    w.setGeometry(0, 0, 1280, 1024);
    w.show();
    fBencFill(w, 600);
    w.objRowsNumb.valu = 4;
    w.gShed = 0;
    w.fRowsOutlThik(4);
    w.gAuto = false;
    w.fManuInit();
    QElapsedTimer oWait;
    oWait.start();
    while (oWait.elapsed() < 200)
        QCoreApplication::processEvents();
    std::vector<double> lShow;
    std::vector<double> lAll;
    QElapsedTimer oTime;
    for (int i = 0; i < 1000; ++i) {
        const bool bShow = w.gShow;
        oTime.start();
        QKeyEvent oDown(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(&w, &oDown);
        const double fMsec = oTime.nsecsElapsed() / 1e6;
        lAll.push_back(fMsec);
        if (bShow)
            lShow.push_back(fMsec);
        if (i % 50 == 0)
            QCoreApplication::processEvents();
    }
    auto fPerc = [](std::vector<double> l, double p) {
        if (l.empty())
            return 0.0;
        std::sort(l.begin(), l.end());
        return l[static_cast<size_t>(p * (l.size() - 1))];
    };
    std::printf("keys: outline %d, %d lines, current row %d\n", w.objRow1.outl, w.objRowsNumb.valu,
                w.griText->currentRow());
    std::printf("keys: subtitle shown (%zu presses): median %.3f ms, 99th percentile %.3f ms\n", lShow.size(),
                fPerc(lShow, 0.5), fPerc(lShow, 0.99));
    std::printf("keys: every press (%zu): median %.3f ms, 99th percentile %.3f ms\n", lAll.size(), fPerc(lAll, 0.5),
                fPerc(lAll, 0.99));
    std::printf("BENCH|Down key to the four lines drawn, outline 4 (median)|%.2f ms|< 3 ms|-\n", fPerc(lShow, 0.5));
    std::printf("BENCH|Down key to the four lines drawn, outline 4 (99th pct)|%.2f ms|-|-\n", fPerc(lShow, 0.99));
}
} // namespace

int main(int argc, char** argv)
{
    QApplication oAppl(argc, argv);
    const QString sMode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("all");
    const int iSecs = argc > 2 ? qMax(5, atoi(argv[2])) : 60;
    if (sMode == QLatin1String("keys") || sMode == QLatin1String("all"))
        fBencKeys();
    if (sMode == QLatin1String("clock") || sMode == QLatin1String("all"))
        fBencClok(iSecs);
    std::fflush(stdout);
    return 0;
}
