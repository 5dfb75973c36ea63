// SPDX-License-Identifier: GPL-3.0-or-later
// One full redraw of the display (fRowsTextForm): four lines of 40 characters across
// the 1278-px frame of a 1280 x 1024 screen, an outline of 4 on every line. Prints the
// median time per redraw rendered afresh (the kept pictures emptied before each), the
// same without outlines, turned 3 degrees (the outlined-document path), and copied from
// the kept pictures. Target: a median under 2 ms, so that a subtitle change never waits
// on the drawing.
//
// Run under an X server at 1280 x 1024: DISPLAY=:N QT_QPA_PLATFORM=xcb ./bench_redraw

#include "Melvo_diaSkin.h"
#include "Melvo_winMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Every redraw shows another subtitle, as during a screening: the texts cycle through
// a set of different lines of 40 visible characters.
const char* const sText[] = {
    "Where were you on the night of the 14th?",        "I told the inspector everything I knew!!",
    "<i>The train left Paddington at nine sharp.</i>", "Nobody saw the stranger leave the house.",
    "The letter was burnt before anyone came.",        "She kept the key in her glove, always...",
    "Quick, fetch the lamp from the scullery!",        "Twelve jurors, and not one of them awake",
    "Mrs. Hudson says the tea has gone cold..",        "<b>Thirty-two</b> steps down to the cellar, sr.",
    "He swore he had never heard of Lord Vane",        "A fog like that hides more than a coach.",
};
constexpr int iText = sizeof(sText) / sizeof(sText[0]);

void fFill(winMain& w, int iRun)
{
    for (int i = 1; i <= 4; ++i)
        w.fRowsLine(i).text = QString::fromUtf8(sText[(iRun * 4 + i) % iText]);
}

double fMedi(winMain& w, int iRuns, bool bCach = false)
{
    std::vector<qint64> oTime;
    oTime.reserve(iRuns);
    QElapsedTimer oTimr;
    for (int i = 0; i < iRuns; ++i) {
        fFill(w, i);
        // A line seen before is copied from the kept pictures: time the rendering itself.
        if (!bCach)
            w.gRowsCach.clear();
        oTimr.start();
        w.fRowsTextForm();
        oTime.push_back(oTimr.nsecsElapsed());
    }
    std::sort(oTime.begin(), oTime.end());
    return oTime[oTime.size() / 2] / 1e6;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication oAppl(argc, argv);
    // The window reads ./Melvo.cfg at start: measure the factory display, not a
    // configuration that happens to lie in the current folder.
    QTemporaryDir oTemp;
    QDir::setCurrent(oTemp.path());

    winMain w;
    fFill(w, 0);
    std::printf("frame %d x %d, lines %d px wide, %lld characters each\n", w.fraRows->iW, w.fraRows->iH, w.objRow1.widt,
                static_cast<long long>(QString::fromUtf8(sText[0]).size()));

    // The first outlined redraw strokes every glyph it meets; later ones copy them.
    w.objRow1.outl = w.objRow2.outl = w.objRow3.outl = w.objRow4.outl = 4;
    QElapsedTimer oCold;
    oCold.start();
    w.fRowsTextForm();
    const double dCold = oCold.nsecsElapsed() / 1e6;

    const int iRuns = 400;
    w.fRowsOutlThik(0);
    fMedi(w, 20);
    const double dPlai = fMedi(w, iRuns);
    w.fRowsOutlThik(4);
    fMedi(w, 20);
    const double dOutl = fMedi(w, iRuns);
    const double dCach = fMedi(w, iRuns, true);
    w.gRowsOutlExac = true;
    const double dExac = fMedi(w, 40);
    w.gRowsOutlExac = false;
    // Turned lines take the outlined document: the costly path.
    w.fRowsRota(30);
    fMedi(w, 10);
    const double dRota = fMedi(w, 100);
    const double dRotaCach = fMedi(w, iRuns, true);
    w.fRowsRota(0);

    std::printf("median redraw, outline 4 on every line: %.3f ms (target < 2 ms)\n", dOutl);
    std::printf("first outlined redraw (cold glyphs):    %.3f ms\n", dCold);
    std::printf("median redraw, no outline:              %.3f ms\n", dPlai);
    std::printf("median redraw, whole outlined document: %.3f ms\n", dExac);
    std::printf("outline / no outline:                   %.2f\n", dPlai > 0 ? dOutl / dPlai : 0.0);
    std::printf("whole document / stroked-glyph copies:  %.2f\n", dOutl > 0 ? dExac / dOutl : 0.0);
    std::printf("median redraw, turned 3 degrees, outline 4: %.3f ms (from the kept pictures %.3f ms)\n", dRota,
                dRotaCach);
    std::printf(
        "BENCH|full redraw, 4 lines of 40 characters, outline 4 (median)|%.3f ms|< 2 ms|no outline: %.3f ms|%s\n",
        dOutl, dPlai, dOutl < 2 ? "met" : "not met");
    std::printf("BENCH|full redraw, turned 3 degrees, outline 4 (median)|%.3f ms|< 2 ms|from the kept pictures: %.3f "
                "ms|%s\n",
                dRota, dRotaCach, dRota < 2 ? "met" : "not met");
    std::printf("BENCH|redraw of lines shown before (kept pictures, median)|%.3f ms|< 2 ms|rendered: %.3f ms|%s\n",
                dCach, dOutl, dCach < 2 ? "met" : "not met");
    return 0;
}
