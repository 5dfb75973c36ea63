// SPDX-License-Identifier: GPL-3.0-or-later
// Show control by OSC over UDP (OscxPort, OscxFrom), and the one entry of every remote's
// commands into the window (fRemoComm).
//
// A thread of its own receives: it waits on the sockets, drops what is too big, what comes
// from a sender not let in and what floods, reads the rest with liblo and checks it against
// the address table (melvoOscx). Only a command that passes reaches the window, as a call
// queued to the interface thread: the thread never touches the window, and the interface
// thread never waits for the network.

#include "Melvo_winMain.h"
#include "melvoKeys.h"

#include "Melvo_diaGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <lo/lo.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

using melvoOscx::Comm;
using melvoOscx::Drop;

class objOscxRecv : public QObject
{
public:
    objOscxRecv(winMain* pMain, std::vector<int> lSock, melvoOscx::From oFrom)
        : QObject(pMain), pWind(pMain), lSock(std::move(lSock)), oFrom(std::move(oFrom))
    {
        for (auto& i : lDrop)
            i = 0;
        oThre = std::thread([this] { fLoop(); });
    }
    ~objOscxRecv() override
    {
        bStop = true;
        oThre.join();
        for (int i : lSock)
            ::close(i);
    }
    // Packets by what became of them (melvoOscx::Drop order); Take counts those carried out.
    std::atomic<int> lDrop[melvoOscx::cDropKind];
    std::atomic<int> iBusy{0}; // commands the window could not take (a question box open)

    // Sends pPack to the sender pFrom (its sockaddr, as received), from the socket that
    // received it. UDP never waits here: a full buffer drops the answer.
    void fAnsw(const QByteArray& pFrom, const QByteArray& pPack)
    {
        if (pFrom.size() < int(sizeof(int)))
            return;
        int iSock = -1;
        std::memcpy(&iSock, pFrom.constData(), sizeof(int));
        const QByteArray bAddr = pFrom.mid(sizeof(int));
        ::sendto(iSock, pPack.constData(), size_t(pPack.size()), MSG_DONTWAIT,
                 reinterpret_cast<const sockaddr*>(bAddr.constData()), socklen_t(bAddr.size()));
    }

private:
    winMain* pWind;
    std::vector<int> lSock;
    melvoOscx::From oFrom;
    std::atomic<bool> bStop{false};
    std::thread oThre;
    melvoOscx::Flud oFlud;
    QElapsedTimer oTime;

    void fCoun(Drop pDrop) { ++lDrop[int(pDrop)]; }

    void fLoop()
    {
        oTime.start();
        std::vector<pollfd> lPoll;
        for (int i : lSock)
            lPoll.push_back(pollfd{i, POLLIN, 0});
        char bData[melvoOscx::cOscxMaxi + 1];
        while (!bStop) {
            // The wait is short so that stopping never takes long.
            if (::poll(lPoll.data(), nfds_t(lPoll.size()), 100) <= 0)
                continue;
            for (const pollfd& p : lPoll) {
                if (!(p.revents & POLLIN))
                    continue;
                // Reading a socket dry, a burst at a time, so that a flood cannot starve stopping.
                for (int iRead = 0; iRead < 256 && !bStop; ++iRead) {
                    sockaddr_storage oAddr{};
                    socklen_t iAddr = sizeof(oAddr);
                    const ssize_t iSize = ::recvfrom(p.fd, bData, sizeof(bData), MSG_DONTWAIT | MSG_TRUNC,
                                                     reinterpret_cast<sockaddr*>(&oAddr), &iAddr);
                    if (iSize < 0)
                        break;
                    fPack(p.fd, bData, iSize, oAddr, iAddr);
                }
            }
        }
    }

    void fPack(int iSock, char* bData, ssize_t iSize, const sockaddr_storage& oAddr, socklen_t iAddr)
    {
        melvoOscx::Addr oFrom{};
        if (oAddr.ss_family == AF_INET) {
            const auto* a = reinterpret_cast<const sockaddr_in*>(&oAddr);
            oFrom[10] = 0xff;
            oFrom[11] = 0xff;
            std::memcpy(oFrom.data() + 12, &a->sin_addr, 4);
        } else if (oAddr.ss_family == AF_INET6) {
            std::memcpy(oFrom.data(), &reinterpret_cast<const sockaddr_in6*>(&oAddr)->sin6_addr, 16);
        } else {
            fCoun(Drop::From);
            return;
        }
        if (!melvoOscx::fFromTake(this->oFrom, oFrom)) {
            fCoun(Drop::From);
            return;
        }
        if (iSize > melvoOscx::cOscxMaxi) {
            fCoun(Drop::Size);
            return;
        }
        if (!oFlud.fTake(oTime.nsecsElapsed())) {
            fCoun(Drop::Flud);
            return;
        }
        int iResu = 0;
        // A bundle is no command: the desk sends each cue as a message of its own.
        lo_message oMess = iSize >= 8 && std::memcmp(bData, "#bundle", 8) == 0
                               ? nullptr
                               : lo_message_deserialise(bData, size_t(iSize), &iResu);
        const char* sPath = oMess ? lo_get_path(bData, iSize) : nullptr;
        if (!oMess || !sPath) {
            if (oMess)
                lo_message_free(oMess);
            fCoun(Drop::Malf);
            return;
        }
        const char* sType = lo_message_get_types(oMess);
        QByteArray bType = sType ? QByteArray(sType) : QByteArray();
        if (bType.startsWith(','))
            bType.remove(0, 1);
        qint32 iInte = 0;
        if (bType == "i")
            iInte = lo_message_get_argv(oMess)[0]->i;
        const melvoOscx::Call oCall = melvoOscx::fOscxCall(QByteArray(sPath), bType, iInte);
        lo_message_free(oMess);
        if (oCall.eDrop != Drop::Take) {
            fCoun(oCall.eDrop);
            return;
        }
        QByteArray bFrom(reinterpret_cast<const char*>(&iSock), sizeof(int));
        bFrom.append(reinterpret_cast<const char*>(&oAddr), int(iAddr));
        // Queued to this object: a command still on its way when the server stops goes with it.
        QMetaObject::invokeMethod(
            this, [this, oCall, bFrom] { pWind->fOscxTake(oCall.eComm, oCall.iRows, bFrom); }, Qt::QueuedConnection);
    }
};

// ---------------------------------------------------------------------------
// The commands of every remote
// ---------------------------------------------------------------------------

bool winMain::fRemoBusy() const
{
    // While a question box is open or a file is read, the keys do not reach the window:
    // nor does a remote.
    return gFileBusy || QApplication::activeModalWidget() != nullptr;
}

bool winMain::fRemoComm(Comm pComm, int pRows)
{
    if (fRemoBusy())
        return false;
    switch (pComm) {
    case Comm::None:
    case Comm::Stat: return true;
    case Comm::Next: fButtNext(); break;
    case Comm::Prev: fButtPrev(); break;
    case Comm::Goxx:
        // Space: what it does depends on the file, as the key table says.
        if (melvoKeys::fKeysComm(Qt::Key_Space, Qt::NoModifier, gAuto, gGridShow) == melvoKeys::CommStar)
            fAutoStar();
        else
            fButtNext();
        break;
    case Comm::Paus:
        if (gAuto && gPlay)
            fAutoStar();
        break;
    case Comm::Hide: fRowsShow(-1); break;
    case Comm::Hold: fHoldTogg(); break;
    case Comm::Pani: fPaniKeys(); break;
    case Comm::Tapx: fAutoSync(); break;
    case Comm::Rows: fGridGotoRows(pRows); break;
    case Comm::Fast: fAutoAcce(); break;
    case Comm::Slow: fAutoDece(); break;
    }
    // As after a show key given while the quit dialog is open: the keyboard goes back to the grid.
    if (gExitDial)
        fGridFocus();
    fWebxLive();
    return true;
}

void winMain::fGridGotoRows(int pRows)
{
    // The conditions of the go-to dialog: not while the clock runs, a row of the file.
    if ((gAuto && gPlay) || !griText)
        return;
    griText->fGridGotoRows(pRows);
}

QString winMain::fRemoOutp() const
{
    if (bPaniOutp)
        return QStringLiteral("panic");
    if (bHoldOutp)
        return QStringLiteral("held");
    return sShow ? QStringLiteral("shown") : QStringLiteral("hidden");
}

// ---------------------------------------------------------------------------
// The server
// ---------------------------------------------------------------------------

void winMain::fOscxSett()
{
    if (!tmrNetxSett) {
        tmrNetxSett = new QTimer(this);
        tmrNetxSett->setSingleShot(true);
        tmrNetxSett->setInterval(0);
        connect(tmrNetxSett, &QTimer::timeout, this, [this] {
            fOscxStar();
            fWebxStar();
        });
    }
    tmrNetxSett->start();
}

void winMain::fOscxStop()
{
    delete oOscx;
    oOscx = nullptr;
}

namespace {
// A UDP socket bound to pAddr:pPort (pAddr empty: every address, IPv6 and IPv4), or -1
// with the reason in sErro.
int fOscxSock(const QByteArray& pAddr, int pPort, QString& sErro)
{
    sockaddr_storage oAddr{};
    socklen_t iAddr = 0;
    int iFami = AF_INET6;
    if (pAddr.contains('.')) {
        iFami = AF_INET;
        auto* a = reinterpret_cast<sockaddr_in*>(&oAddr);
        a->sin_family = AF_INET;
        a->sin_port = htons(quint16(pPort));
        inet_pton(AF_INET, pAddr.constData(), &a->sin_addr);
        iAddr = sizeof(sockaddr_in);
    } else {
        auto* a = reinterpret_cast<sockaddr_in6*>(&oAddr);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(quint16(pPort));
        a->sin6_addr = in6addr_any;
        if (!pAddr.isEmpty())
            inet_pton(AF_INET6, pAddr.constData(), &a->sin6_addr);
        iAddr = sizeof(sockaddr_in6);
    }
    const int iSock = ::socket(iFami, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (iSock < 0) {
        sErro = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    if (iFami == AF_INET6) {
        const int iOnly = pAddr.isEmpty() ? 0 : 1;
        ::setsockopt(iSock, IPPROTO_IPV6, IPV6_V6ONLY, &iOnly, sizeof(iOnly));
    }
    if (::bind(iSock, reinterpret_cast<sockaddr*>(&oAddr), iAddr) != 0) {
        sErro = QString::fromLocal8Bit(std::strerror(errno));
        ::close(iSock);
        return -1;
    }
    return iSock;
}
} // namespace

void winMain::fOscxStar()
{
    fOscxStop();
    gOscxErro.clear();
    if (gOscxPort <= 0 || gOscxPort > 65535) {
        fNetxStat();
        return;
    }
    const melvoOscx::From oFrom = melvoOscx::fFromPars(gOscxFrom);
    std::vector<int> lSock;
    QString sErro;
    if (melvoOscx::fFromLoop(oFrom)) {
        // Nobody but this machine is let in: nothing from the network reaches the port at all.
        bool bFour = false;
        bool bSixt = false;
        for (const melvoOscx::Rang& r : oFrom.lRang)
            (r.iBits >= 96 && r.oAddr[10] == 0xff && r.oAddr[11] == 0xff ? bFour : bSixt) = true;
        if (bFour)
            lSock.push_back(fOscxSock("127.0.0.1", gOscxPort, sErro));
        if (bSixt)
            lSock.push_back(fOscxSock("::1", gOscxPort, sErro));
    } else {
        lSock.push_back(fOscxSock(QByteArray(), gOscxPort, sErro));
        if (lSock.back() < 0) // a machine without IPv6
            lSock.back() = fOscxSock("0.0.0.0", gOscxPort, sErro);
    }
    std::vector<int> lGood;
    for (int i : lSock)
        if (i >= 0)
            lGood.push_back(i);
    if (lGood.size() != lSock.size() || lGood.empty()) {
        for (int i : lGood)
            ::close(i);
        gOscxErro = sErro.isEmpty() ? fL(QStringLiteral("msgOscxNone")) : sErro;
        fNetxStat();
        return;
    }
    oOscx = new objOscxRecv(this, lGood, oFrom);
    fNetxStat();
}

void winMain::fOscxTake(Comm pComm, int pRows, const QByteArray& pFrom)
{
    if (!oOscx)
        return;
    if (!fRemoComm(pComm, pRows)) {
        ++oOscx->iBusy;
        return;
    }
    ++oOscx->lDrop[int(Drop::Take)];
    if (pComm != Comm::Stat)
        return;
    // The state, to the sender: row, clock (ms), speed (% of real time), output.
    lo_message oMess = lo_message_new();
    lo_message_add_int32(oMess, griText ? griText->currentRow() : 0);
    lo_message_add_int32(oMess, qint32(qBound<qint64>(0, timAuto, qint64(std::numeric_limits<qint32>::max()))));
    lo_message_add_float(oMess, float(fAutoFact() * 100.0));
    lo_message_add_string(oMess, fRemoOutp().toUtf8().constData());
    size_t iSize = 0;
    void* pData = lo_message_serialise(oMess, "/melvo/state", nullptr, &iSize);
    lo_message_free(oMess);
    if (pData) {
        oOscx->fAnsw(pFrom, QByteArray(static_cast<const char*>(pData), int(iSize)));
        std::free(pData);
    }
}

// The counters of what came in, for the settings page.
QString winMain::fOscxCoun()
{
    objOscxRecv* pRecv = oOscx;
    if (!pRecv)
        return {};
    const int iTake = pRecv->lDrop[int(Drop::Take)];
    int iDrop = pRecv->iBusy;
    for (int i = 1; i < melvoOscx::cDropKind; ++i)
        iDrop += pRecv->lDrop[i];
    return fL(QStringLiteral("labOscxCoun"))
        .replace(QStringLiteral("%1"), QString::number(iTake))
        .replace(QStringLiteral("%2"), QString::number(iDrop))
        .replace(QStringLiteral("%3"), QString::number(pRecv->lDrop[int(Drop::From)]))
        .replace(QStringLiteral("%4"), QString::number(pRecv->lDrop[int(Drop::Malf)] + pRecv->lDrop[int(Drop::Unkn)] +
                                                       pRecv->lDrop[int(Drop::Type)] + pRecv->lDrop[int(Drop::Size)]))
        .replace(QStringLiteral("%5"), QString::number(pRecv->lDrop[int(Drop::Flud)]));
}
