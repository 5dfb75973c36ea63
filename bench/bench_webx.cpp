// SPDX-License-Identifier: GPL-3.0-or-later
// The web viewer under load, measured from outside the program:
//   viewers: 500 WebSocket viewers (a small client of this bench, one thread, epoll) on the
//            program's server; for each Down key (XTest) the time from the first damage of
//            the display frame's pixels (XDamage) to each viewer's message (median, p99),
//            and the key to pixels with and without the viewers;
//   hostile: a thousand connections opened and left, slowloris heads a byte at a time,
//            oversized heads, malformed requests and WebSocket frames of every malformed
//            kind, all at once: the program's memory (VmRSS) before, during and after, and
//            the key to pixels meanwhile.
// The program runs as a child of this process ("host"); this process drives the keys,
// watches the damage and runs the clients. Figures are printed as
//   BENCH|figure|value|target|peer|met or not met
// Usage: bench_webx [presses, default 60]

#include "Melvo_diaSkin.h"
#include "Melvo_winMain.h"
#include "benchHost.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

// After Qt: the X headers define words that Qt uses.
#include "benchDamg.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr int cView = 500;

// ---- the program measured (child process) ----

int fHost(int argc, char** argv, int iPort)
{
    QApplication oAppl(argc, argv);
    QTemporaryDir oTemp;
    QByteArray sFile;
    for (int iN = 1; iN <= 600; ++iN)
        sFile += "Subtitle " + QByteArray::number(iN) + ", a line of a fairly long text\\and its <i>second</i> line\n";
    const QString sPath = benchHostFile(oTemp, QStringLiteral("show.txt"), sFile);
    winMain w;
    if (!benchHostOpen(w, sPath, 10))
        return 1;
    w.gWebxPort = iPort;
    w.gWebxBind = QStringLiteral("127.0.0.1");
    w.gWebxKeyx = QStringLiteral("benchkey");
    w.fWebxStar();
    if (!w.oWebx)
        return 1;
    QTimer::singleShot(4000, &w, [&w] {
        const QRect oRect(w.fraRows->mapTo(&w, QPoint(0, 0)), w.fraRows->size());
        std::printf("READY %lu %d %d %d %d\n", static_cast<unsigned long>(w.winId()), oRect.x(), oRect.y(),
                    oRect.width(), oRect.height());
        std::fflush(stdout);
    });
    return oAppl.exec();
}

// ---- this process ----

// The host's resident memory in KB.
long fRssx(pid_t iPid)
{
    FILE* f = std::fopen(("/proc/" + std::to_string(iPid) + "/status").c_str(), "r");
    if (!f)
        return -1;
    char sLine[256];
    long iKbyt = -1;
    while (std::fgets(sLine, sizeof sLine, f))
        if (std::sscanf(sLine, "VmRSS: %ld kB", &iKbyt) == 1)
            break;
    std::fclose(f);
    return iKbyt;
}

const char* fMet(bool bMet)
{
    return bMet ? "met" : "not met";
}

int fConn(int iPort)
{
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(iPort));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (s < 0 || connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        if (s >= 0)
            close(s);
        return -1;
    }
    const int iOn = 1;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &iOn, sizeof iOn);
    return s;
}

bool fSendAll(int s, const std::string& b)
{
    size_t i = 0;
    while (i < b.size()) {
        const ssize_t n = send(s, b.data() + i, b.size() - i, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        i += size_t(n);
    }
    return true;
}

std::string fHand(int iPort, const std::string& sPath)
{
    return "GET " + sPath + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(iPort) +
           "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
           "Sec-WebSocket-Version: 13\r\n\r\n";
}

// The bench's WebSocket viewers: one thread reads every socket (epoll) and notes, for each
// text message after the handshake, the time it arrived.
struct oView
{
    std::vector<int> lSock;
    std::vector<std::string> lBuff;
    std::vector<bool> lOpen;
    std::mutex oLock;
    std::vector<qint64> lMess; // arrival times of the messages since the last fTake
    std::atomic<int> iOpen{0};
    std::atomic<bool> bStop{false};
    std::thread oThre;
    int iEpol = -1;

    bool fStar(int iPort, int iCoun)
    {
        iEpol = epoll_create1(EPOLL_CLOEXEC);
        for (int i = 0; i < iCoun; ++i) {
            const int s = fConn(iPort);
            if (s < 0 || !fSendAll(s, fHand(iPort, "/live")))
                return false;
            fcntl(s, F_SETFL, O_NONBLOCK);
            epoll_event e{};
            e.events = EPOLLIN;
            e.data.u32 = uint32_t(lSock.size());
            epoll_ctl(iEpol, EPOLL_CTL_ADD, s, &e);
            lSock.push_back(s);
            lBuff.emplace_back();
            lOpen.push_back(false);
        }
        oThre = std::thread([this] { fLoop(); });
        return true;
    }
    void fStop()
    {
        bStop = true;
        if (oThre.joinable())
            oThre.join();
        for (int s : lSock)
            close(s);
        if (iEpol >= 0)
            close(iEpol);
    }
    std::vector<qint64> fTake()
    {
        std::lock_guard<std::mutex> g(oLock);
        return std::exchange(lMess, {});
    }
    void fLoop()
    {
        epoll_event lEven[256];
        char bData[65536];
        while (!bStop) {
            const int n = epoll_wait(iEpol, lEven, 256, 50);
            const qint64 t = benchGeneNano();
            for (int k = 0; k < n; ++k) {
                const uint32_t i = lEven[k].data.u32;
                const ssize_t r = recv(lSock[i], bData, sizeof bData, 0);
                if (r <= 0) {
                    epoll_ctl(iEpol, EPOLL_CTL_DEL, lSock[i], nullptr);
                    continue;
                }
                std::string& b = lBuff[i];
                b.append(bData, size_t(r));
                if (!lOpen[i]) {
                    const size_t e = b.find("\r\n\r\n");
                    if (e == std::string::npos)
                        continue;
                    lOpen[i] = b.compare(0, 12, "HTTP/1.1 101") == 0;
                    iOpen += lOpen[i] ? 1 : 0;
                    b.erase(0, e + 4);
                }
                // Frames from the server: unmasked, a text message each.
                for (;;) {
                    if (b.size() < 2)
                        break;
                    size_t iLeng = uint8_t(b[1]) & 0x7f, iHead = 2;
                    if (iLeng == 126) {
                        if (b.size() < 4)
                            break;
                        iLeng = (size_t(uint8_t(b[2])) << 8) | uint8_t(b[3]);
                        iHead = 4;
                    } else if (iLeng == 127) {
                        if (b.size() < 10)
                            break;
                        iLeng = 0;
                        for (int j = 2; j < 10; ++j)
                            iLeng = (iLeng << 8) | uint8_t(b[size_t(j)]);
                        iHead = 10;
                    }
                    if (b.size() < iHead + iLeng)
                        break;
                    if ((uint8_t(b[0]) & 0x0f) == 1) {
                        std::lock_guard<std::mutex> g(oLock);
                        lMess.push_back(t);
                    }
                    b.erase(0, iHead + iLeng);
                }
            }
        }
    }
};

using oWatc = benchDamgRect;

struct oPres
{
    std::vector<double> lPixe; // ms, key to the display's first damage
    std::vector<double> lView; // ms, the display's damage to each viewer's message
    std::vector<double> lKeyv; // ms, key to each viewer's message
    int iMiss = 0;             // presses without damage
    int iLost = 0;             // viewer messages that did not come
};

// iPres Down presses at an operator's pace; with pView, the viewers' messages of each.
oPres fPres(oWatc& oW, int iPres, oView* pView)
{
    oPres o;
    Display* oDisp = oW.oDisp;
    const KeyCode iDown = XKeysymToKeycode(oDisp, XK_Down);
    for (int i = 0; i < iPres; ++i) {
        if (pView)
            pView->fTake();
        const qint64 t0 = benchGeneNano();
        XTestFakeKeyEvent(oDisp, iDown, True, 0);
        XFlush(oDisp);
        const qint64 tD = oW.fNext(t0 + 500000000LL);
        XTestFakeKeyEvent(oDisp, iDown, False, 0);
        XFlush(oDisp);
        if (tD < 0)
            ++o.iMiss;
        else
            o.lPixe.push_back((tD - t0) / 1e6);
        const qint64 iPaus = benchGeneNano() + 150000000LL;
        while (oW.fNext(iPaus) >= 0) {
        }
        if (pView) {
            const std::vector<qint64> l = pView->fTake();
            o.iLost += std::max(0, pView->iOpen.load() - int(l.size()));
            for (qint64 t : l) {
                o.lKeyv.push_back((t - t0) / 1e6);
                if (tD >= 0)
                    o.lView.push_back((t - tD) / 1e6);
            }
        }
    }
    return o;
}

// The hostile clients, all at once: what each kind sends, then left open.
struct oHost
{
    std::vector<int> lSock;
    void fOpen(int iPort)
    {
        auto add = [&](const std::string& b) {
            const int s = fConn(iPort);
            if (s < 0)
                return -1;
            fcntl(s, F_SETFL, O_NONBLOCK);
            if (!b.empty())
                send(s, b.data(), b.size(), MSG_NOSIGNAL);
            lSock.push_back(s);
            return s;
        };
        for (int i = 0; i < 1000; ++i) // opened and left
            add({});
        const std::string sHuge(1 << 20, 'a');
        for (int i = 0; i < 50; ++i) // an oversized head
            add("GET /" + sHuge);
        for (int i = 0; i < 50; ++i) // a body announced
            add("POST /remote/comm?key=x&comm=next HTTP/1.1\r\nContent-Length: 1000000000\r\n\r\n" + sHuge);
        const char* lBadx[] = {"\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03",
                               "GET / HTTP/9.9\r\n\r\n",
                               "GET  /  HTTP/1.1\r\n\r\n",
                               "GET / HTTP/1.1\r\nX\r\n\r\n",
                               "GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n",
                               "\r\n\r\n\r\n\r\n"};
        for (int i = 0; i < 100; ++i)
            add(lBadx[i % 6]);
        // WebSocket frames of every malformed kind after a good handshake: unmasked, reserved
        // bits, unknown opcodes, a length of 2^63, a fragmented ping, a frame of megabytes.
        const std::string lFram[] = {
            std::string("\x81\x05hello", 7),
            std::string("\xf1\x85\x00\x00\x00\x00hello", 11),
            std::string("\x83\x80\x00\x00\x00\x00", 6),
            std::string("\x81\xff\x7f\xff\xff\xff\xff\xff\xff\xff\x00\x00\x00\x00", 14),
            std::string("\x09\x80\x00\x00\x00\x00", 6),
            std::string("\x81\xfe\xff\xff\x00\x00\x00\x00", 8) + std::string(65535, 'x'),
            std::string("\x01\x81\x00\x00\x00\x00"
                        "a"
                        "\x01\x81\x00\x00\x00\x00"
                        "a",
                        14),
        };
        for (int i = 0; i < 70; ++i)
            add(fHand(iPort, "/live") + lFram[i % 7]);
    }
    // Slowloris: a byte of a head every round, to a hundred connections.
    std::vector<int> lSlow;
    void fSlow(int iPort)
    {
        for (int i = 0; i < 100; ++i) {
            const int s = fConn(iPort);
            if (s >= 0) {
                fcntl(s, F_SETFL, O_NONBLOCK);
                lSlow.push_back(s);
            }
        }
    }
    void fDrip()
    {
        for (int s : lSlow)
            send(s, "G", 1, MSG_NOSIGNAL);
    }
    void fShut()
    {
        for (int s : lSock)
            close(s);
        for (int s : lSlow)
            close(s);
        lSock.clear();
        lSlow.clear();
    }
};

void fBench(const char* sSelf, int iPres)
{
    // Hundreds of sockets on this side too.
    rlimit oLimi{};
    if (getrlimit(RLIMIT_NOFILE, &oLimi) == 0) {
        oLimi.rlim_cur = oLimi.rlim_max;
        setrlimit(RLIMIT_NOFILE, &oLimi);
    }
    const int iPort = 30000 + int(getpid() % 20000);
    benchChil o = benchChilStar(sSelf, "host", std::to_string(iPort).c_str());
    char sLine[512];
    unsigned long iWind = 0;
    int iX = 0, iY = 0, iW = 0, iH = 0;
    bool bRead = false;
    while (o.oOutp && std::fgets(sLine, sizeof sLine, o.oOutp))
        if (std::sscanf(sLine, "READY %lu %d %d %d %d", &iWind, &iX, &iY, &iW, &iH) == 5) {
            bRead = true;
            break;
        }
    oWatc oW;
    if (!bRead || !oW.fOpen(iWind, QRect(iX, iY, iW, iH))) {
        std::printf("BENCH|500 viewers: change to viewer|not measured|-|-|not met\n");
        benchChilStop(o);
        return;
    }
    XTestFakeMotionEvent(oW.oDisp, -1, iX + iW / 2, iY + iH / 2, 0);
    XSync(oW.oDisp, False);
    usleep(300000);
    oW.fNext(benchGeneNano() + 200000000LL);

    const long iRss0 = fRssx(o.iPid);
    // Without and with the viewers in turns, so that a change of the machine's load falls
    // on both alike.
    oPres oAlon;
    oPres oWith;
    auto add = [](oPres& a, const oPres& b) {
        a.lPixe.insert(a.lPixe.end(), b.lPixe.begin(), b.lPixe.end());
        a.lView.insert(a.lView.end(), b.lView.begin(), b.lView.end());
        a.lKeyv.insert(a.lKeyv.end(), b.lKeyv.begin(), b.lKeyv.end());
        a.iMiss += b.iMiss;
        a.iLost += b.iLost;
    };
    bool bView = true;
    int iOpen = cView;
    long iRssV = 0;
    oView oMany;
    for (int r = 0; r < 3; ++r) {
        add(oAlon, fPres(oW, std::max(1, iPres / 3), nullptr));
        oView oTurn;
        bView = oTurn.fStar(iPort, cView) && bView;
        for (int i = 0; i < 100 && oTurn.iOpen < cView; ++i)
            usleep(50000);
        iOpen = std::min(iOpen, oTurn.iOpen.load());
        usleep(300000);
        iRssV = std::max(iRssV, fRssx(o.iPid));
        add(oWith, fPres(oW, std::max(1, iPres / 3), &oTurn));
        oTurn.fStop();
        usleep(300000);
    }
    // The viewers stay for the hostile clients.
    bView = oMany.fStar(iPort, cView) && bView;
    for (int i = 0; i < 100 && oMany.iOpen < cView; ++i)
        usleep(50000);

    oHost oBadx;
    oBadx.fOpen(iPort);
    oBadx.fSlow(iPort);
    long iRssH = 0;
    oPres oHoss;
    for (int r = 0; r < 4; ++r) {
        oBadx.fDrip();
        const oPres p = fPres(oW, std::max(1, iPres / 4), &oMany);
        oHoss.lPixe.insert(oHoss.lPixe.end(), p.lPixe.begin(), p.lPixe.end());
        oHoss.lView.insert(oHoss.lView.end(), p.lView.begin(), p.lView.end());
        oHoss.iMiss += p.iMiss;
        oHoss.iLost += p.iLost;
        iRssH = std::max(iRssH, fRssx(o.iPid));
    }
    // A fresh viewer still gets in while the hostile connections hang on.
    oView oLate;
    oLate.fStar(iPort, 1);
    for (int i = 0; i < 40 && oLate.iOpen < 1; ++i)
        usleep(50000);
    const bool bLate = oLate.iOpen == 1;
    oLate.fStop();
    oBadx.fShut();
    oMany.fStop();
    sleep(6); // the server's deadline for heads passes
    const long iRssA = fRssx(o.iPid);
    oW.fShut();
    benchChilStop(o);

    const double dAlon = benchPerc(oAlon.lPixe, 0.5), dWith = benchPerc(oWith.lPixe, 0.5);
    std::printf("viewers: %d of %d connected; %zu messages, %d lost; presses lost: alone %d, with %d\n", iOpen, cView,
                oWith.lView.size(), oWith.iLost, oAlon.iMiss, oWith.iMiss);
    std::printf("key to pixels: alone median %.2f p99 %.2f ms; with %d viewers median %.2f p99 %.2f ms\n", dAlon,
                benchPerc(oAlon.lPixe, 0.99), iOpen, dWith, benchPerc(oWith.lPixe, 0.99));
    std::printf("pixels to viewer: median %.2f p99 %.2f ms, largest %.2f ms; key to viewer median %.2f p99 %.2f ms\n",
                benchPerc(oWith.lView, 0.5), benchPerc(oWith.lView, 0.99), benchPerc(oWith.lView, 1.0),
                benchPerc(oWith.lKeyv, 0.5), benchPerc(oWith.lKeyv, 0.99));
    std::printf("memory (VmRSS): %ld KB alone, %ld KB with the viewers, at most %ld KB under the hostile clients, "
                "%ld KB after them\n",
                iRss0, iRssV, iRssH, iRssA);
    std::printf("hostile: key to pixels median %.2f p99 %.2f ms, %d presses lost, %d viewer messages lost; "
                "a new viewer %s\n",
                benchPerc(oHoss.lPixe, 0.5), benchPerc(oHoss.lPixe, 0.99), oHoss.iMiss, oHoss.iLost,
                bLate ? "got in" : "did not get in");
    const bool bAll = bView && iOpen == cView && oWith.iLost == 0;
    std::printf("BENCH|500 viewers: output's pixels to every viewer (median)|%.2f ms|<= 100 ms|p99 %.2f ms|%s\n",
                benchPerc(oWith.lView, 0.5), benchPerc(oWith.lView, 0.99),
                fMet(bAll && benchPerc(oWith.lView, 0.5) <= 100));
    std::printf("BENCH|500 viewers: output's pixels to every viewer (p99)|%.2f ms|<= 100 ms|-|%s\n",
                benchPerc(oWith.lView, 0.99), fMet(bAll && benchPerc(oWith.lView, 0.99) <= 100));
    std::printf("BENCH|Down key to display pixels with 500 viewers (median)|%.2f ms|<= 1.10 x without|"
                "without: %.2f ms (x%.2f)|%s\n",
                dWith, dAlon, dWith / dAlon, fMet(dWith <= 1.10 * dAlon && oWith.iMiss == 0));
    std::printf("BENCH|hostile clients: Down key to display pixels (p99)|%.2f ms|< 16.7 ms|-|%s\n",
                benchPerc(oHoss.lPixe, 0.99), fMet(benchPerc(oHoss.lPixe, 0.99) < 16.7 && oHoss.iMiss == 0));
    std::printf(
        "BENCH|hostile clients: memory growth over the 500 viewers (VmRSS)|%ld KB|< 65536 KB|after: %ld KB|%s\n",
        iRssH - iRssV, iRssA, fMet(iRssH - iRssV < 65536 && bLate));
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::string(argv[1]) == "host")
        return fHost(argc, argv, std::atoi(argv[2]));
    if (!getenv("DISPLAY")) {
        std::printf("bench_webx: no X server (DISPLAY is not set)\n");
        return 0;
    }
    fBench(argv[0], argc > 1 ? std::max(10, std::atoi(argv[1])) : 60);
    std::fflush(stdout);
    return 0;
}
