// SPDX-License-Identifier: GPL-3.0-or-later
// The grid on large files: the table is filled the way the readers fill it (a row
// inserted before the trailing row, seven cells each), then fGridInit (column widths,
// frame size, row heights and labels) and a search that runs through every row without
// a hit are timed for 10,000 and 100,000 subtitles. Prints the median times and the
// 100,000 / 10,000 ratios: about 10 means the work grows linearly with the file.
//
// Run under an X server at 1280 x 1024: DISPLAY=:N QT_QPA_PLATFORM=xcb ./bench_grid

#include "Melvo_diaGrid.h"
#include "Melvo_winMain.h"
#include "melvoGrid.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double fMedi(std::vector<double> oTime)
{
    std::sort(oTime.begin(), oTime.end());
    return oTime[oTime.size() / 2];
}

void fFill(winMain& w, int iRows)
{
    w.gSrtx = true;
    w.fGridShow(false);
    w.fGridZero();
    for (int k = 1; k <= iRows; ++k) {
        w.griText->insertRow(k);
        w.fGridItemSetx(QString(), k, 0);
        w.fGridItemSetx(QStringLiteral("00:01:02,300"), k, 1);
        w.fGridItemSetx(QStringLiteral("00:01:04,500"), k, 2);
        w.fGridItemSetx(QStringLiteral("A subtitle line of about forty chars %1").arg(k), k, 3);
        w.fGridItemSetx(k % 3 ? QString() : QStringLiteral("<i>and a second line in italics</i>"), k, 4);
        w.fGridItemSetx(QString(), k, 5);
        w.fGridItemSetx(QString(), k, 6);
    }
    w.gRowsMaxi = w.griText->rowCount() - 1;
    w.gFileMaxiColu[0] = 260;
    w.gFileMaxiColu[1] = 220;
}

struct Figures
{
    double dFirs = 0;
    double dInit = 0;
    double dFind = 0;
};

Figures fRun(winMain& w, int iRows, int iRuns)
{
    fFill(w, iRows);
    std::vector<double> oInit;
    std::vector<double> oFind;
    QElapsedTimer oTimr;
    for (int i = 0; i < iRuns; ++i) {
        w.fGridShow(false);
        oTimr.start();
        w.fGridInit();
        oInit.push_back(oTimr.nsecsElapsed() / 1e6);

        diaGridC* t = w.griText;
        int iR = -1;
        int iC = -1;
        oTimr.start();
        melvoGrid::fFindLoop(
            QStringLiteral("no such text"), 0, t->rowCount(), [t](int c) { return t->columnWidth(c) > 0; },
            [t](int r, int c) {
                QTableWidgetItem* o = t->item(r, c);
                return o ? o->text() : QString();
            },
            iR, iC);
        oFind.push_back(oTimr.nsecsElapsed() / 1e6);
    }
    return {oInit.front(), fMedi(oInit), fMedi(oFind)};
}
} // namespace

int main(int argc, char** argv)
{
    QApplication oAppl(argc, argv);
    winMain w;
    const Figures f10 = fRun(w, 10000, 5);
    const Figures f100 = fRun(w, 100000, 3);
    std::printf("first fGridInit 10,000 rows: %7.2f ms   100,000 rows: %8.2f ms   ratio %.1f\n", f10.dFirs, f100.dFirs,
                f100.dFirs / f10.dFirs);
    std::printf("fGridInit      10,000 rows: %8.2f ms   100,000 rows: %8.2f ms   ratio %.1f\n", f10.dInit, f100.dInit,
                f100.dInit / f10.dInit);
    std::printf("find, no hit   10,000 rows: %8.2f ms   100,000 rows: %8.2f ms   ratio %.1f\n", f10.dFind, f100.dFind,
                f100.dFind / f10.dFind);
    // Linear: ten times the rows take at most twelve times as long.
    const double dInit = f100.dInit / f10.dInit, dFind = f100.dFind / f10.dFind;
    std::printf("BENCH|fGridInit 10,000 / 100,000 rows|%.1f / %.1f ms|linear (ratio <= 12)|ratio %.1f|%s\n", f10.dInit,
                f100.dInit, dInit, dInit <= 12 ? "met" : "not met");
    std::printf("BENCH|find with no hit 10,000 / 100,000 rows|%.1f / %.1f ms|linear (ratio <= 12)|ratio %.1f|%s\n",
                f10.dFind, f100.dFind, dFind, dFind <= 12 ? "met" : "not met");
    return 0;
}
