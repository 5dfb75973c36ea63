// SPDX-License-Identifier: GPL-3.0-or-later
// The panic key measured from outside the program, through the X server: an XTest Escape
// press while the clock plays a SubRip file with a subtitle on the display, to the first
// damage of the display frame's pixels (XDamage, read in this process), which is the
// frame going to the surface's black. After each press N shows the display again and
// Space resumes the clock; the N press to its damage is the peer (an ordinary change of
// the display). The program runs as a child of this process.
// Every figure is printed as
//   BENCH|figure|value|target|peer|met or not met
// Usage: bench_panic [presses, default 40]

#include "Melvo_diaSkin.h"
#include "Melvo_winMain.h"
#include "benchGene.h"
#include "benchHost.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef MELVO_BENCH_XDAMAGE
#include "benchDamg.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#endif

namespace {
// One subtitle of two lines from 00:00:01 to 09:59:00: on the display the whole run.
QByteArray fFilePani()
{
    return QByteArrayLiteral("1\n00:00:01,000 --> 09:59:00,000\nA subtitle on the screen when the panic comes\n"
                             "and its second line, outlined\n\n");
}

int fHostPani(int argc, char** argv)
{
    QApplication oAppl(argc, argv);
    QTemporaryDir oTemp;
    const QString sPath = benchHostFile(oTemp, QStringLiteral("panic.srt"), fFilePani());
    winMain w;
    if (!benchHostOpen(w, sPath, 2))
        return 1;
    w.gShed = 0;
    w.fRowsOutlThik(4);
    // Wait out the logo, start the clock, then tell where the frame is.
    QTimer::singleShot(4000, &w, [&w] {
        w.fAutoStar();
        const QRect oRect(w.fraRows->mapTo(&w, QPoint(0, 0)), w.fraRows->size());
        std::printf("READY %lu %d %d %d %d\n", static_cast<unsigned long>(w.winId()), oRect.x(), oRect.y(),
                    oRect.width(), oRect.height());
        std::fflush(stdout);
    });
    return oAppl.exec();
}

#ifdef MELVO_BENCH_XDAMAGE
using oWatc = benchDamgRect;

int fRun(const char* sSelf, int iPres)
{
    int lPipe[2];
    if (pipe(lPipe) != 0)
        return 1;
    const pid_t iPid = fork();
    if (iPid == 0) {
        dup2(lPipe[1], 1);
        close(lPipe[0]);
        close(lPipe[1]);
        execl(sSelf, sSelf, "host", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(lPipe[1]);
    FILE* oOutp = fdopen(lPipe[0], "r");
    char sBuff[512];
    unsigned long iWind = 0;
    int iX = 0, iY = 0, iW = 0, iH = 0;
    bool bRead = false;
    while (oOutp && std::fgets(sBuff, sizeof sBuff, oOutp))
        if (std::sscanf(sBuff, "READY %lu %d %d %d %d", &iWind, &iX, &iY, &iW, &iH) == 5) {
            bRead = true;
            break;
        }
    oWatc oW;
    std::vector<double> lPani, lShow;
    int iMiss = 0;
    if (bRead && oW.fOpen(iWind, QRect(iX, iY, iW, iH))) {
        Display* oDisp = oW.oDisp;
        XTestFakeMotionEvent(oDisp, -1, iX + iW / 2, iY + iH / 2, 0);
        XSync(oDisp, False);
        oW.fDrai(500000000LL);
        const auto fPres = [&](KeySym iSym) {
            const KeyCode iCode = XKeysymToKeycode(oDisp, iSym);
            const qint64 iPres0 = benchGeneNano();
            XTestFakeKeyEvent(oDisp, iCode, True, 0);
            XFlush(oDisp);
            const qint64 iDamg = oW.fNext(iPres0 + 500000000LL);
            XTestFakeKeyEvent(oDisp, iCode, False, 0);
            XFlush(oDisp);
            return iDamg < 0 ? -1.0 : (iDamg - iPres0) / 1e6;
        };
        for (int i = 0; i < iPres; ++i) {
            const double dPani = fPres(XK_Escape);
            if (dPani < 0)
                ++iMiss;
            else
                lPani.push_back(dPani);
            oW.fDrai(150000000LL);
            const double dShow = fPres(XK_n);
            if (dShow >= 0)
                lShow.push_back(dShow);
            oW.fDrai(100000000LL);
            fPres(XK_space);
            oW.fDrai(250000000LL);
        }
        oW.fShut();
    }
    kill(iPid, SIGTERM);
    waitpid(iPid, nullptr, 0);
    if (oOutp)
        fclose(oOutp);
    if (lPani.empty()) {
        std::printf("BENCH|Escape to a black output while playing (XDamage)|not measured|<= 20 ms|-|not met\n");
        return 0;
    }
    const double dMaxi = benchPerc(lPani, 1.0);
    std::printf("panic: %zu presses measured, %d without damage; N (show again) %zu measured\n", lPani.size(), iMiss,
                lShow.size());
    std::printf("panic: median %.2f ms, p99 %.2f ms, largest %.2f ms; N: median %.2f, largest %.2f ms\n",
                benchPerc(lPani, 0.5), benchPerc(lPani, 0.99), dMaxi, benchPerc(lShow, 0.5), benchPerc(lShow, 1.0));
    std::printf("BENCH|Escape to a black output while playing, largest (XDamage)|%.1f ms|<= 20 ms|N shows again: "
                "%.1f ms|%s\n",
                dMaxi, benchPerc(lShow, 1.0), dMaxi <= 20 && iMiss == 0 ? "met" : "not met");
    std::printf("BENCH|Escape to a black output while playing, median (XDamage)|%.2f ms|<= 20 ms|N shows again: "
                "%.2f ms|%s\n",
                benchPerc(lPani, 0.5), benchPerc(lShow, 0.5), benchPerc(lPani, 0.5) <= 20 ? "met" : "not met");
    return 0;
}
#endif
} // namespace

int main(int argc, char** argv)
{
    const std::string sMode = argc > 1 ? argv[1] : "";
    if (sMode == "host")
        return fHostPani(argc, argv);
    if (!getenv("DISPLAY")) {
        std::printf("bench_panic: no X server (DISPLAY is not set)\n");
        return 0;
    }
#ifdef MELVO_BENCH_XDAMAGE
    return fRun(argv[0], sMode.empty() ? 40 : std::max(1, std::atoi(sMode.c_str())));
#else
    std::printf("BENCH|Escape to a black output while playing (XDamage)|not measured|<= 20 ms|-|not met\n");
    return 0;
#endif
}
