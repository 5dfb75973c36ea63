// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to first pixels, measured from outside the program through the X server: from
// the moment this process starts Melvo (fork and exec of the program itself, in an empty
// folder, no file) to the first damage of the screen (XDamage, read in this process). The
// peer, in the same run and the same way: a minimal Qt window (peer_window, one frameless
// window the size of the screen painting a line), started alternately with Melvo. Figure:
// the median of each, and their ratio against 1.5.
//   BENCH|figure|value|target|peer|met or not met
// Usage: bench_start [rounds, default 15]

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef MELVO_BENCH_XDAMAGE
#include "benchDamg.h"
#endif

namespace {
#ifdef MELVO_BENCH_XDAMAGE
// Milliseconds from the start of sProg to the first damage of the screen; -1 when none came
// within 10 s. The program is ended (SIGTERM, then SIGKILL) and waited for.
double fStar(const char* sProg, const char* sFold)
{
    benchDamgRect oW;
    if (!oW.fOpen(0, QRect(0, 0, 1 << 15, 1 << 15)))
        return -1;
    // Whatever the last program left to be drawn is not this one's.
    oW.fDrai(200000000LL);
    const qint64 iStar = benchGeneNano();
    const pid_t iPid = fork();
    if (iPid == 0) {
        if (chdir(sFold) != 0)
            _exit(126);
        const int iNull = open("/dev/null", O_WRONLY);
        if (iNull >= 0) {
            dup2(iNull, 1);
            dup2(iNull, 2);
        }
        execl(sProg, sProg, static_cast<char*>(nullptr));
        _exit(127);
    }
    const qint64 iDamg = oW.fNext(iStar + 10000000000LL);
    // Let it settle before it is ended, so that its end does not fall on the next start.
    oW.fDrai(300000000LL);
    kill(iPid, SIGTERM);
    int iStat = 0;
    for (int i = 0; i < 200 && waitpid(iPid, &iStat, WNOHANG) == 0; ++i)
        usleep(10000);
    if (waitpid(iPid, &iStat, WNOHANG) == 0) {
        kill(iPid, SIGKILL);
        waitpid(iPid, &iStat, 0);
    }
    oW.fDrai(100000000LL);
    oW.fShut();
    return iDamg < 0 ? -1 : (iDamg - iStar) / 1e6;
}

double fMedi(std::vector<double> l)
{
    if (l.empty())
        return -1;
    std::sort(l.begin(), l.end());
    return l[l.size() / 2];
}
#endif
} // namespace

int main(int argc, char** argv)
{
#ifdef MELVO_BENCH_XDAMAGE
    if (!getenv("DISPLAY")) {
        std::printf("bench_start: no X server (DISPLAY is not set)\n");
        return 0;
    }
    const int iRoun = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    char sTemp[] = "/tmp/melvo-bench-start.XXXXXX";
    if (!mkdtemp(sTemp)) {
        std::printf("BENCH|start-up to first pixels|failed: no folder|<= 1.5 x minimal Qt window|-|not met\n");
        return 0;
    }
    // The first start of each loads its libraries from the disk: not what is measured.
    fStar(MELVO_BENCH_PROG, sTemp);
    fStar(MELVO_BENCH_PEER, sTemp);
    std::vector<double> lMelv, lPeer;
    int iMiss = 0;
    for (int i = 0; i < iRoun; ++i) {
        const double dMelv = fStar(MELVO_BENCH_PROG, sTemp);
        const double dPeer = fStar(MELVO_BENCH_PEER, sTemp);
        if (dMelv < 0 || dPeer < 0) {
            ++iMiss;
            continue;
        }
        lMelv.push_back(dMelv);
        lPeer.push_back(dPeer);
    }
    // Melvo leaves its journal and log settings in the folder it ran in: none here.
    std::system((std::string("rm -rf ") + sTemp).c_str());
    if (lMelv.empty()) {
        std::printf("BENCH|start-up to first pixels (XDamage)|not measured|<= 1.5 x minimal Qt window|-|not met\n");
        return 0;
    }
    const double dMelv = fMedi(lMelv), dPeer = fMedi(lPeer);
    std::printf("start-up: Melvo %zu starts (%d without pixels), median %.1f ms, least %.1f, largest %.1f; "
                "minimal window median %.1f ms, least %.1f, largest %.1f\n",
                lMelv.size(), iMiss, dMelv, *std::min_element(lMelv.begin(), lMelv.end()),
                *std::max_element(lMelv.begin(), lMelv.end()), dPeer, *std::min_element(lPeer.begin(), lPeer.end()),
                *std::max_element(lPeer.begin(), lPeer.end()));
    std::printf("BENCH|start-up to first pixels, exec to the first damage of the screen (XDamage, median of %zu)|"
                "%.1f ms|<= 1.5 x minimal Qt window|minimal Qt window: %.1f ms (x%.2f)|%s\n",
                lMelv.size(), dMelv, dPeer, dMelv / dPeer, dMelv <= 1.5 * dPeer && iMiss == 0 ? "met" : "not met");
#else
    (void)argc;
    (void)argv;
    std::printf("BENCH|start-up to first pixels|not measured: built without libxdamage|-|-|not met\n");
#endif
    std::fflush(stdout);
    return 0;
}
