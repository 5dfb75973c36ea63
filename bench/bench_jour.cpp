// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the show journal, measured from outside the program: Down pressed through the
// X server (XTest) 30 times a second for 60 s, stepping a file of four-line subtitles (each
// press shows a subtitle or blanks the display, and moves the row), with the journal kept
// and, as the peer, with it off, both at once, each on an X server of its own (the second
// one started here), pressed at the same instants. For each side: the journal's writes (counted by inotify in
// this process: each checked save ends in a rename onto Melvo_Show.txt), the most in any one
// second and on average, and the key-to-pixels time (XTest press to the first damage of
// the display frame, XDamage).
//   BENCH|figure|value|target|peer|met or not met
// Usage: bench_jour [seconds, default 60]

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

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef MELVO_BENCH_XDAMAGE
#include "benchDamg.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#endif

namespace {
QByteArray fFileKeys()
{
    QByteArray sFile;
    for (int iN = 1; iN <= 2000; ++iN) {
        QByteArray sLine;
        for (int iL = 1; iL <= 4; ++iL)
            sLine += (iL > 1 ? "\\" : "") + QByteArray("Subtitle ") + QByteArray::number(iN) + ", line " +
                     QByteArray::number(iL) + " of a fairly long text";
        sFile += sLine + "\n";
    }
    return sFile;
}

// The program measured (a child process): the window with the file loaded, the journal on
// or off. Tells the parent its window, the display frame and its folder.
int fHost(int argc, char** argv, bool bJour)
{
    QApplication oAppl(argc, argv);
    QTemporaryDir oTemp;
    const QString sPath = benchHostFile(oTemp, QStringLiteral("keys.txt"), fFileKeys());
    winMain w;
    w.gJourOnxx = bJour;
    w.gJourAskd = true;
    if (!benchHostOpen(w, sPath, 10))
        return 1;
    QTimer::singleShot(3500, &w, [&w, &oTemp] {
        const QRect oRect(w.fraRows->mapTo(&w, QPoint(0, 0)), w.fraRows->size());
        std::printf("READY %lu %d %d %d %d %s\n", static_cast<unsigned long>(w.winId()), oRect.x(), oRect.y(),
                    oRect.width(), oRect.height(), qPrintable(oTemp.path()));
        std::fflush(stdout);
    });
    return oAppl.exec();
}

#ifdef MELVO_BENCH_XDAMAGE
struct oRuns
{
    bool bDone = false;
    std::vector<double> lKeys; // ms, press to pixels
    int iMiss = 0;             // presses without pixels before the next one
    std::vector<qint64> lWrit; // ns, the journal's writes
};

// The journal's writes that have arrived: renames onto its name.
void fWritRead(int iNoti, std::vector<qint64>& lWrit)
{
    alignas(inotify_event) char sBuff[8192];
    for (;;) {
        const ssize_t n = read(iNoti, sBuff, sizeof sBuff);
        if (n <= 0)
            return;
        for (ssize_t i = 0; i < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(sBuff + i);
            if ((e->mask & IN_MOVED_TO) && e->len > 0 && std::strcmp(e->name, "Melvo_Show.txt") == 0)
                lWrit.push_back(benchGeneNano());
            i += ssize_t(sizeof(inotify_event)) + e->len;
        }
    }
}

// One side of the run: the program on an X server of its own, with its display frame and
// the folder its journal is written in.
struct oSide
{
    bool bJour = false;
    benchChil o;
    benchDamg oDamg;
    QRect oRect;
    int iNoti = -1;
    KeyCode iDown = 0;
    oRuns r;
};

bool fSideOpen(oSide& s, const char* sSelf, const std::string& sDisp)
{
    setenv("DISPLAY", sDisp.c_str(), 1);
    s.o = benchChilStar(sSelf, s.bJour ? "host-jour" : "host-none");
    char sLine[4096];
    unsigned long iWind = 0;
    int iX = 0, iY = 0, iW = 0, iH = 0;
    char sPath[3000] = {};
    bool bRead = false;
    while (s.o.oOutp && std::fgets(sLine, sizeof sLine, s.o.oOutp))
        if (std::sscanf(sLine, "READY %lu %d %d %d %d %2999s", &iWind, &iX, &iY, &iW, &iH, sPath) == 6) {
            bRead = true;
            break;
        }
    if (!bRead || !s.oDamg.fOpen(iWind))
        return false;
    s.oRect = QRect(iX, iY, iW, iH);
    s.iNoti = inotify_init1(IN_NONBLOCK);
    inotify_add_watch(s.iNoti, sPath, IN_MOVED_TO);
    XTestFakeMotionEvent(s.oDamg.oDisp, -1, s.oRect.center().x(), s.oRect.center().y(), 0);
    XSync(s.oDamg.oDisp, False);
    s.iDown = XKeysymToKeycode(s.oDamg.oDisp, XK_Down);
    return true;
}

void fSideShut(oSide& s)
{
    if (s.iNoti >= 0)
        close(s.iNoti);
    s.iNoti = -1;
    s.oDamg.fShut();
    benchChilStop(s.o);
}

// Both sides at once, each on its own X server, pressed at the same instants: whatever else
// the machine does at a moment weighs on both alike.
bool fRuns(const char* sSelf, const std::string (&lDisp)[2], int iSecs, oSide (&lSide)[2])
{
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    for (int k = 0; k < 2; ++k)
        if (!fSideOpen(lSide[k], sSelf, lDisp[k]))
            return false;
    usleep(300000);
    for (oSide& s : lSide)
        s.oDamg.fRead([](const benchDamgArea&) { return false; });
    const auto fWrit = [&lSide] {
        for (oSide& s : lSide)
            fWritRead(s.iNoti, s.r.lWrit);
    };
    const qint64 iStep = 1000000000LL / 30;
    const qint64 iStar = benchGeneNano();
    const int iPres = iSecs * 30;
    for (int i = 0; i < iPres; ++i) {
        const qint64 iPres0 = iStar + i * iStep;
        // Writes are stamped as they come, not when a press is done with.
        for (qint64 iLeft = iPres0 - benchGeneNano(); iLeft > 0; iLeft = iPres0 - benchGeneNano()) {
            pollfd lPoll[2] = {{lSide[0].iNoti, POLLIN, 0}, {lSide[1].iNoti, POLLIN, 0}};
            poll(lPoll, 2, int(std::min<qint64>(iLeft / 1000000, 5)));
            fWrit();
        }
        // The side pressed first takes turns.
        for (int k = 0; k < 2; ++k) {
            oSide& s = lSide[(i + k) % 2];
            XTestFakeKeyEvent(s.oDamg.oDisp, s.iDown, True, 0);
            XTestFakeKeyEvent(s.oDamg.oDisp, s.iDown, False, 0);
            XFlush(s.oDamg.oDisp);
        }
        // The first damage of the frame before the next press is this press's pixels.
        qint64 lHit[2] = {-1, -1};
        const qint64 iUntil = iPres0 + iStep - 1000000;
        for (;;) {
            for (int k = 0; k < 2; ++k) {
                if (lHit[k] >= 0)
                    continue;
                lSide[k].oDamg.fRead([&](const benchDamgArea& a) {
                    if (!QRect(a.x, a.y, a.w, a.h).intersects(lSide[k].oRect))
                        return false;
                    lHit[k] = a.t;
                    return true;
                });
            }
            const qint64 iLeft = iUntil - benchGeneNano();
            if ((lHit[0] >= 0 && lHit[1] >= 0) || iLeft <= 0)
                break;
            pollfd lPoll[4] = {{lSide[0].oDamg.fFile(), POLLIN, 0},
                               {lSide[1].oDamg.fFile(), POLLIN, 0},
                               {lSide[0].iNoti, POLLIN, 0},
                               {lSide[1].iNoti, POLLIN, 0}};
            poll(lPoll, 4, int(iLeft / 1000000 + 1));
            fWrit();
        }
        for (int k = 0; k < 2; ++k) {
            // A press without pixels before the next one counts as at least that slow: left
            // out, it would make its side look faster in the slowest percentiles.
            if (lHit[k] < 0)
                ++lSide[k].r.iMiss;
            lSide[k].r.lKeys.push_back(((lHit[k] < 0 ? iUntil : lHit[k]) - iPres0) / 1e6);
            lSide[k].oDamg.fRead([](const benchDamgArea&) { return false; });
        }
        fWrit();
    }
    usleep(300000);
    fWrit();
    for (oSide& s : lSide)
        s.r.bDone = true;
    return true;
}

// A second X server like the first (1280 x 1024 x 24), on a display number it picks itself;
// its process, or -1.
pid_t fXvfbStar(std::string& sDisp)
{
    int lPipe[2];
    if (pipe(lPipe) != 0)
        return -1;
    const pid_t iPid = fork();
    if (iPid == 0) {
        close(lPipe[0]);
        const int iNull = open("/dev/null", O_WRONLY);
        dup2(iNull, 1);
        dup2(iNull, 2);
        const std::string sFile = std::to_string(lPipe[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", sFile.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(lPipe[1]);
    std::string sNumb;
    char c = 0;
    while (read(lPipe[0], &c, 1) == 1 && c != '\n')
        sNumb += c;
    close(lPipe[0]);
    if (iPid < 0 || sNumb.empty()) {
        if (iPid > 0) {
            kill(iPid, SIGTERM);
            waitpid(iPid, nullptr, 0);
        }
        return -1;
    }
    sDisp = ":" + sNumb;
    return iPid;
}

// The most writes in any one second, and the average per second over iSecs.
int fWritMost(const std::vector<qint64>& l)
{
    int iMost = 0;
    for (size_t i = 0, j = 0; i < l.size(); ++i) {
        while (l[i] - l[j] >= 1000000000LL)
            ++j;
        iMost = std::max(iMost, int(i - j + 1));
    }
    return iMost;
}
#endif
} // namespace

int main(int argc, char** argv)
{
    const std::string sMode = argc > 1 ? argv[1] : "";
    if (sMode == "host-jour" || sMode == "host-none")
        return fHost(argc, argv, sMode == "host-jour");
    const int iSecs = argc > 1 ? std::max(5, std::atoi(argv[1])) : 60;
#ifdef MELVO_BENCH_XDAMAGE
    if (!getenv("DISPLAY")) {
        std::printf("bench_jour: no X server (DISPLAY is not set)\n");
        return 0;
    }
    std::string lDisp[2] = {getenv("DISPLAY"), std::string()};
    const pid_t iXvfb = fXvfbStar(lDisp[1]);
    oSide lSide[2];
    lSide[0].bJour = true;
    const bool bRuns = iXvfb > 0 && fRuns(argv[0], lDisp, iSecs, lSide);
    for (oSide& s : lSide)
        fSideShut(s);
    if (iXvfb > 0) {
        kill(iXvfb, SIGTERM);
        waitpid(iXvfb, nullptr, 0);
    }
    const oRuns& oJour = lSide[0].r;
    const oRuns& oNone = lSide[1].r;
    if (!bRuns || oJour.lKeys.empty() || oNone.lKeys.empty()) {
        std::printf("BENCH|show journal: writes at 30 keys/s|not measured|<= 10 /s|-|not met\n");
        return 0;
    }
    const int iMost = fWritMost(oJour.lWrit);
    const double dMean = double(oJour.lWrit.size()) / iSecs;
    const double dMedi = benchPerc(oJour.lKeys, 0.5), dPeerMedi = benchPerc(oNone.lKeys, 0.5);
    const double dP99 = benchPerc(oJour.lKeys, 0.99), dPeerP99 = benchPerc(oNone.lKeys, 0.99);
    std::printf("journal: %zu presses measured (%d without damage), %zu writes in %d s; without: %zu presses (%d)\n",
                oJour.lKeys.size(), oJour.iMiss, oJour.lWrit.size(), iSecs, oNone.lKeys.size(), oNone.iMiss);
    std::printf("key to pixels with the journal: median %.2f ms, p99 %.2f ms; without: median %.2f, p99 %.2f\n", dMedi,
                dP99, dPeerMedi, dPeerP99);
    for (const double p : {0.90, 0.95, 0.98, 0.99, 0.995})
        std::printf("  p%.1f: %.2f ms with the journal, %.2f ms without\n", p * 100, benchPerc(oJour.lKeys, p),
                    benchPerc(oNone.lKeys, p));
    std::printf("BENCH|show journal, Down at 30 keys/s for %d s: most writes in one second|%d /s|<= 10 /s|"
                "average %.1f /s; journal off: %zu writes|%s\n",
                iSecs, iMost, dMean, oNone.lWrit.size(), iMost <= 10 ? "met" : "not met");
    // The journal must not move the key-to-pixels figure, measured against the other side of
    // the same run. The median: within 10 % (and 0.5 ms). The 99th percentile rests on the
    // slowest 18 presses, which the other work of a shared machine still moves by up to a
    // fifth between the two sides of one program: within 25 % (and 1 ms). A save on the
    // interface thread (its flush to the disk takes milliseconds) put it at x1.76.
    const bool bSame = dMedi <= std::max(dPeerMedi * 1.10, dPeerMedi + 0.5);
    std::printf("BENCH|show journal, Down at 30 keys/s: key to pixels (XTest to XDamage, median)|%.2f ms|"
                "<= journal off + 10 %%|journal off: %.2f ms (x%.2f)|%s\n",
                dMedi, dPeerMedi, dMedi / dPeerMedi, bSame && oJour.iMiss <= oNone.iMiss ? "met" : "not met");
    std::printf("BENCH|show journal, Down at 30 keys/s: key to pixels (p99)|%.2f ms|<= journal off + 25 %%|"
                "journal off: %.2f ms (x%.2f)|%s\n",
                dP99, dPeerP99, dP99 / dPeerP99, dP99 <= std::max(dPeerP99 * 1.25, dPeerP99 + 1.0) ? "met" : "not met");
#else
    (void)iSecs;
    std::printf("BENCH|show journal: writes and key to pixels (XDamage)|not measured: built without libxdamage and "
                "libxtst|-|-|not met\n");
#endif
    std::fflush(stdout);
    return 0;
}
