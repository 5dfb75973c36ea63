// SPDX-License-Identifier: GPL-3.0-or-later
// The web remote and the live viewer (WebxPort, WebxBind, WebxKeyx): a small HTTP server
// and its WebSockets on a thread of their own, every socket non-blocking.
//
// The server reads request heads itself, within fixed bounds (melvoWebx::fRequPars): a
// head of at most 8 KB, no body, five seconds to send it, a bounded number of connections
// waiting; only then is a connection answered or handed to the WebSocket server. Viewers'
// sockets are read-only; a remote's socket is opened with the key, and every command on it
// carries the key again. A client whose unsent messages pile up is dropped.

#include "Melvo_winMain.h"

#include "Melvo_diaGrid.h"
#include "melvoWebx.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <qrencode.h>

#include <sys/resource.h>

#include <atomic>
#include <functional>
#include <utility>

using melvoOscx::Comm;

namespace {
constexpr int cWebxPend = 256;           // connections still sending their head, at most
constexpr int cWebxSock = 4000;          // WebSockets at most
constexpr qint64 cWebxHead = 5000;       // ms a connection has to send its head
constexpr qint64 cWebxQueu = 256 * 1024; // bytes not yet sent to a client before it is dropped
constexpr int cWebxMess = 1024;          // the largest message a client may send

struct oWebxComm
{
    const char* sName;
    Comm eComm;
};
// The remote's buttons, by the word its page sends.
// clang-format off
constexpr oWebxComm lWebxComm[] = {
    {"next", Comm::Next}, {"prev", Comm::Prev}, {"go", Comm::Goxx}, {"hide", Comm::Hide},
    {"hold", Comm::Hold}, {"panic", Comm::Pani}, {"tap", Comm::Tapx},
};
// clang-format on

Comm fWebxComm(const QByteArray& sName)
{
    for (const oWebxComm& o : lWebxComm)
        if (sName == o.sName)
            return o.eComm;
    return Comm::None;
}
} // namespace

// The server and every socket live on a thread of their own, so that hundreds of phones
// never weigh on the window's event loop. The window sends it what the output shows
// (fPush); the commands of the remotes go to the window as calls queued to its thread,
// and their answers come back the same way.
class objWebxServ : public QObject
{
public:
    objWebxServ(winMain* pMain, QByteArray pKeyx) : pWind(pMain), bKeyx(std::move(pKeyx))
    {
        oTime.start();
        rlimit oLimi{};
        if (::getrlimit(RLIMIT_NOFILE, &oLimi) == 0 && oLimi.rlim_cur != RLIM_INFINITY)
            iCapx = qBound<qsizetype>(16, qsizetype(oLimi.rlim_cur) - 256, qsizetype(cWebxSock));
    }

    // On the server's thread, once: the WebSocket server and the sweep of late heads.
    void fInit()
    {
        oSock = new QWebSocketServer(QStringLiteral("Melvo"), QWebSocketServer::NonSecureMode, this);
        oSock->setHandshakeTimeout(int(cWebxHead));
        connect(oSock, &QWebSocketServer::newConnection, this, &objWebxServ::fSockNewx);
        tmrSwee = new QTimer(this);
        tmrSwee->setInterval(500);
        connect(tmrSwee, &QTimer::timeout, this, &objWebxServ::fSwee);
        tmrSwee->start();
    }

    bool fList(const QHostAddress& oAddr, int iPort, QString& sErro)
    {
        auto* oServ = new QTcpServer(this);
        oServ->setMaxPendingConnections(64);
        if (!oServ->listen(oAddr, quint16(iPort))) {
            sErro = oServ->errorString();
            delete oServ;
            return false;
        }
        connect(oServ, &QTcpServer::newConnection, this, [this, oServ] { fConnNewx(oServ); });
        lServ.append(oServ);
        return true;
    }

    // What the output shows now, for the viewers and for the remotes: sent to each when it
    // differs from what they have.
    void fPush(const QByteArray& pView, const QByteArray& pRemo)
    {
        if (pView != bView) {
            bView = pView;
            const QList<QWebSocket*> l = lView;
            for (QWebSocket* w : l)
                fSend(w, bView);
        }
        if (!pRemo.isEmpty() && pRemo != bRemo) {
            bRemo = pRemo;
            const QList<QWebSocket*> l = lRemo;
            for (QWebSocket* w : l)
                fSend(w, bRemo);
        }
    }

    std::atomic<int> iView{0};
    std::atomic<int> iRemo{0};

private:
    winMain* pWind; // only ever called on its own thread
    const QByteArray bKeyx;
    QElapsedTimer oTime;
    qsizetype iCapx = cWebxSock; // sockets at most, within the descriptors the system allows
    QList<QTcpServer*> lServ;
    QWebSocketServer* oSock = nullptr;
    QTimer* tmrSwee = nullptr;
    QHash<QTcpSocket*, qint64> lPend; // connections sending their head, since when
    QList<QWebSocket*> lView;
    QList<QWebSocket*> lRemo;
    melvoWebx::Lock oLock;
    QByteArray bView; // the last message of the viewers
    QByteArray bRemo; // and of the remotes

    qint64 fMsec() const { return oTime.elapsed(); }

    void fCoun()
    {
        iView = int(lView.size());
        iRemo = int(lRemo.size());
    }

    // A command, carried out on the window's thread; fDone gets whether it was taken,
    // back on this thread (not at all when this server has gone meanwhile).
    void fComm(Comm eComm, std::function<void(bool)> fDone)
    {
        QPointer<objWebxServ> oServ(this);
        winMain* w = pWind;
        QMetaObject::invokeMethod(
            w,
            [w, eComm, oServ, fDone] {
                const bool bDone = w->fRemoComm(eComm);
                if (oServ)
                    QMetaObject::invokeMethod(
                        oServ.data(), [fDone, bDone] { fDone(bDone); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }

    void fConnNewx(QTcpServer* oServ)
    {
        while (QTcpSocket* s = oServ->nextPendingConnection()) {
            if (lPend.size() >= cWebxPend) {
                // Full of connections that send nothing: the oldest goes, the newcomer stays.
                QTcpSocket* oOldx = nullptr;
                qint64 iOldx = std::numeric_limits<qint64>::max();
                for (auto it = lPend.constBegin(); it != lPend.constEnd(); ++it)
                    if (it.value() < iOldx) {
                        iOldx = it.value();
                        oOldx = it.key();
                    }
                fPendDrop(oOldx);
            }
            if (lView.size() + lRemo.size() + lPend.size() >= iCapx) {
                s->abort();
                s->deleteLater();
                continue;
            }
            s->setParent(this);
            s->setReadBufferSize(melvoWebx::cRequMaxi + 1);
            lPend.insert(s, fMsec());
            connect(s, &QTcpSocket::readyRead, this, [this, s] { fConnRead(s); });
            connect(s, &QTcpSocket::disconnected, this, [this, s] { fPendDrop(s); });
        }
    }

    void fPendDrop(QTcpSocket* s)
    {
        if (!s || !lPend.remove(s))
            return;
        s->disconnect(this);
        s->abort();
        s->deleteLater();
    }

    void fSwee()
    {
        const qint64 iNow = fMsec();
        QList<QTcpSocket*> lLate;
        for (auto it = lPend.constBegin(); it != lPend.constEnd(); ++it)
            if (iNow - it.value() >= cWebxHead)
                lLate.append(it.key());
        for (QTcpSocket* s : lLate)
            fPendDrop(s);
    }

    // An answer, then the connection ends.
    void fAnsw(QTcpSocket* s, int iStat, const QByteArray& sType, const QByteArray& bBody, bool bHead = false)
    {
        lPend.remove(s);
        s->disconnect(this);
        s->write(melvoWebx::fAnswHead(iStat, sType, bBody.size()));
        if (!bHead)
            s->write(bBody);
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        s->disconnectFromHost();
        // A client that never reads its answer is not waited for.
        QTimer::singleShot(int(cWebxHead), s, [s] { s->abort(); });
    }

    void fAnswFile(QTcpSocket* s, const QString& sFile, const QByteArray& sType, bool bHead)
    {
        QFile oFile(QStringLiteral(":/Webx/") + sFile);
        if (!oFile.open(QIODevice::ReadOnly)) {
            fAnsw(s, 404, "text/plain; charset=utf-8", "Not found\n", bHead);
            return;
        }
        fAnsw(s, 200, sType, oFile.readAll(), bHead);
    }

    // The key given is the one in force, and its address is not shut out; a wrong key
    // counts towards the lock-out. 0 when let in, else the status of the refusal.
    int fKeyx(const QString& sAddr, const QByteArray& bQuer)
    {
        bool bFind = false;
        const QByteArray bGive = melvoWebx::fQuerValu(bQuer, "key", &bFind);
        if (oLock.fShut(sAddr, fMsec()))
            return 403;
        if (!bFind || bGive.isEmpty())
            return 401;
        if (!melvoWebx::fKeyxSame(bGive, bKeyx)) {
            oLock.fFail(sAddr, fMsec());
            return 403;
        }
        return 0;
    }

    void fConnRead(QTcpSocket* s)
    {
        if (!lPend.contains(s))
            return;
        const melvoWebx::Requ r = melvoWebx::fRequPars(s->peek(melvoWebx::cRequMaxi + 1));
        if (r.iStat < 0)
            return;
        const QByteArray sText = "text/plain; charset=utf-8";
        if (r.iStat > 0) {
            fAnsw(s, r.iStat, sText, melvoWebx::fStatText(r.iStat) + '\n');
            return;
        }
        const QString sAddr = s->peerAddress().toString();
        const bool bHead = r.bMeth == "HEAD";
        if (r.bPath == "/live") {
            if (!r.fSock()) {
                fAnsw(s, 400, sText, "Bad Request\n");
                return;
            }
            const int iKeyx = r.bQuer.contains("key") ? fKeyx(sAddr, r.bQuer) : 0;
            if (iKeyx != 0) {
                fAnsw(s, iKeyx, sText, melvoWebx::fStatText(iKeyx) + '\n');
                return;
            }
            // The head stays in the socket for the WebSocket server to read.
            lPend.remove(s);
            s->disconnect(this);
            oSock->handleConnection(s);
            return;
        }
        s->read(r.iLeng);
        if (r.bPath == "/remote/comm") {
            if (r.bMeth != "POST") {
                fAnsw(s, 405, sText, "Method Not Allowed\n");
                return;
            }
            const int iKeyx = fKeyx(sAddr, r.bQuer);
            if (iKeyx != 0) {
                fAnsw(s, iKeyx, sText, melvoWebx::fStatText(iKeyx) + '\n');
                return;
            }
            const Comm eComm = fWebxComm(melvoWebx::fQuerValu(r.bQuer, "comm"));
            if (eComm == Comm::None) {
                fAnsw(s, 400, sText, "Bad Request\n");
                return;
            }
            // Answered once the window has carried it out; the head's deadline still holds.
            s->disconnect(this);
            QPointer<QTcpSocket> oSock(s);
            fComm(eComm, [this, oSock, sText](bool bDone) {
                if (oSock && lPend.contains(oSock.data()))
                    fAnsw(oSock.data(), bDone ? 204 : 503, sText, bDone ? QByteArray() : QByteArray("Busy\n"));
            });
            return;
        }
        if (r.bMeth == "POST") {
            fAnsw(s, 405, sText, "Method Not Allowed\n");
            return;
        }
        if (r.bPath == "/" || r.bPath == "/index.html")
            fAnswFile(s, QStringLiteral("view.html"), "text/html; charset=utf-8", bHead);
        else if (r.bPath == "/remote") {
            const int iKeyx = fKeyx(sAddr, r.bQuer);
            if (iKeyx != 0)
                fAnsw(s, iKeyx, sText, melvoWebx::fStatText(iKeyx) + '\n', bHead);
            else
                fAnswFile(s, QStringLiteral("remote.html"), "text/html; charset=utf-8", bHead);
        } else if (r.bPath == "/view.js" || r.bPath == "/remote.js")
            fAnswFile(s, QString::fromLatin1(r.bPath.mid(1)), "text/javascript; charset=utf-8", bHead);
        else if (r.bPath == "/melvo.css")
            fAnswFile(s, QStringLiteral("melvo.css"), "text/css; charset=utf-8", bHead);
        else
            fAnsw(s, 404, sText, "Not Found\n", bHead);
    }

    void fSockNewx()
    {
        while (QWebSocket* w = oSock->nextPendingConnection()) {
            w->setParent(this);
            w->setMaxAllowedIncomingFrameSize(cWebxMess);
            w->setMaxAllowedIncomingMessageSize(cWebxMess);
            w->setReadBufferSize(cWebxMess * 4);
            // Let in before the handshake: a key in the address makes it a remote's.
            bool bKeyx = false;
            melvoWebx::fQuerValu(w->requestUrl().query(QUrl::FullyEncoded).toLatin1(), "key", &bKeyx);
            QList<QWebSocket*>& lList = bKeyx ? lRemo : lView;
            lList.append(w);
            fCoun();
            connect(w, &QWebSocket::disconnected, this, [this, w] { fSockDrop(w); });
            if (bKeyx)
                connect(w, &QWebSocket::textMessageReceived, this, [this, w](const QString& s) { fRemoMess(w, s); });
            // A viewer's socket is read-only: what it sends is read (within the bounds) and dropped.
            const QByteArray& bMess = bKeyx ? bRemo : bView;
            if (!bMess.isEmpty())
                fSend(w, bMess);
        }
        // A first remote: the window sends what the remotes show.
        if (!lRemo.isEmpty() && bRemo.isEmpty())
            QMetaObject::invokeMethod(
                pWind,
                [w = pWind] {
                    w->gWebxLastRemo.clear();
                    w->fWebxPush();
                },
                Qt::QueuedConnection);
    }

    void fSockDrop(QWebSocket* w)
    {
        if (!lView.removeOne(w) && !lRemo.removeOne(w))
            return;
        fCoun();
        if (lRemo.isEmpty())
            bRemo.clear();
        w->disconnect(this);
        w->abort();
        w->deleteLater();
    }

    // A message to one client, or the client dropped when it is too far behind.
    void fSend(QWebSocket* w, const QByteArray& bMess)
    {
        if (w->bytesToWrite() > cWebxQueu) {
            QTimer::singleShot(0, this, [this, w] { fSockDrop(w); });
            return;
        }
        w->sendTextMessage(QString::fromUtf8(bMess));
    }

    void fRemoMess(QWebSocket* w, const QString& sMess)
    {
        const QJsonObject o = QJsonDocument::fromJson(sMess.toUtf8()).object();
        const QString sAddr = w->peerAddress().toString();
        const QByteArray bGive = o.value(QStringLiteral("key")).toString().toUtf8();
        QJsonObject oAnsw;
        if (oLock.fShut(sAddr, fMsec())) {
            oAnsw.insert(QStringLiteral("refused"), 403);
        } else if (!melvoWebx::fKeyxSame(bGive, bKeyx)) {
            oLock.fFail(sAddr, fMsec());
            oAnsw.insert(QStringLiteral("refused"), bGive.isEmpty() ? 401 : 403);
        } else {
            const QByteArray sComm = o.value(QStringLiteral("comm")).toString().toLatin1().left(16);
            const Comm eComm = fWebxComm(sComm);
            if (eComm != Comm::None) {
                QPointer<QWebSocket> oSock(w);
                fComm(eComm, [this, oSock, sComm](bool bDone) {
                    if (!oSock || (!lRemo.contains(oSock.data())))
                        return;
                    QJsonObject a;
                    a.insert(bDone ? QStringLiteral("done") : QStringLiteral("busy"), QString::fromLatin1(sComm));
                    fSend(oSock.data(), QJsonDocument(a).toJson(QJsonDocument::Compact));
                });
                return;
            }
            oAnsw.insert(QStringLiteral("refused"), 400);
        }
        fSend(w, QJsonDocument(oAnsw).toJson(QJsonDocument::Compact));
    }
};

// What the output shows, as the pages get it (built on the window's thread).
namespace {
QJsonArray fWebxRows(winMain& w)
{
    QJsonArray a;
    if (!w.sShow)
        return a;
    for (int iR = 1; iR <= w.objRowsNumb.valu && iR <= 4; ++iR) {
        const objRows& oL = w.fRowsLine(iR);
        if (oL.show && !oL.text.isEmpty())
            a.append(melvoWebx::fViewJson(melvoWebx::fViewRuns(oL.text)));
    }
    return a;
}
} // namespace

QByteArray winMain::fWebxView(const QJsonArray& pRows)
{
    QJsonObject o;
    o.insert(QStringLiteral("rows"), pRows);
    o.insert(QStringLiteral("outp"), fRemoOutp());
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray winMain::fWebxRemo(const QJsonArray& pRows)
{
    QJsonObject o;
    o.insert(QStringLiteral("rows"), pRows);
    o.insert(QStringLiteral("outp"), fRemoOutp());
    const int iCurr = griText ? griText->currentRow() : 0;
    o.insert(QStringLiteral("row"), iCurr);
    o.insert(QStringLiteral("play"), gAuto && gPlay);
    o.insert(QStringLiteral("auto"), gAuto);
    o.insert(QStringLiteral("speed"), qRound(fAutoFact() * 1000.0) / 10.0);
    QJsonArray aNext;
    const int iNext = iCurr + 1;
    qint64 iWait = -1;
    if (griText && iNext > 0 && iNext < gRowsMaxi) {
        QString lText[4];
        fGridRowsText(iNext, lText);
        for (const QString& s : lText)
            if (!s.isEmpty())
                aNext.append(melvoWebx::fViewJson(melvoWebx::fViewRuns(s)));
        if (gAuto) {
            const qint64 iStar = fAutoTimeConv(fGridCellText(iNext, 1));
            const double dFact = fAutoFact();
            if (iStar >= timAuto && dFact > 0)
                iWait = qint64(double(iStar - timAuto) / dFact);
        }
    }
    o.insert(QStringLiteral("next"), aNext);
    // Tenths of a second: the countdown's resolution, so that an unchanged state is not sent again.
    o.insert(QStringLiteral("wait"), iWait < 0 ? -1 : double(iWait / 100) / 10.0);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

void winMain::fWebxPush()
{
    if (!oWebx)
        return;
    // The pages show what the output shows: in panic nothing, while held the subtitle of
    // the moment it was held.
    const QJsonArray aRows = bPaniOutp ? QJsonArray() : bHoldOutp ? gWebxHold : fWebxRows(*this);
    if (!bPaniOutp && !bHoldOutp)
        gWebxHold = aRows;
    const QByteArray bView = fWebxView(aRows);
    const QByteArray bRemo = oWebx->iRemo > 0 ? fWebxRemo(aRows) : QByteArray();
    if (bView == gWebxLastView && bRemo == gWebxLastRemo)
        return;
    gWebxLastView = bView;
    gWebxLastRemo = bRemo;
    objWebxServ* oServ = oWebx;
    QMetaObject::invokeMethod(
        oServ, [oServ, bView, bRemo] { oServ->fPush(bView, bRemo); }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------
// The window's side
// ---------------------------------------------------------------------------

void winMain::fWebxSett()
{
    fOscxSett(); // one restart of both, once the settings read have all been taken
}

void winMain::fWebxStop()
{
    if (tmrWebxPost) {
        tmrWebxPost->stop();
        tmrWebxTick->stop();
    }
    if (oWebx) {
        // The server and its sockets go on their own thread, then the thread ends.
        objWebxServ* oServ = std::exchange(oWebx, nullptr);
        QMetaObject::invokeMethod(
            oServ, [oServ] { delete oServ; }, Qt::BlockingQueuedConnection);
    }
    if (thrWebx) {
        thrWebx->quit();
        thrWebx->wait();
        delete thrWebx;
        thrWebx = nullptr;
    }
    gWebxLastView.clear();
    gWebxLastRemo.clear();
}

void winMain::fWebxStar()
{
    fWebxStop();
    gWebxErro.clear();
    // The key in force: the operator's, or a new one for this run of the program (kept
    // across restarts of the server, so that an open remote keeps working).
    if (!gWebxKeyx.isEmpty())
        gWebxLive = gWebxKeyx.toUtf8();
    else if (gWebxLive.isEmpty() || gWebxLive == gWebxKeyx.toUtf8())
        gWebxLive = melvoWebx::fKeyxMake();
    if (gWebxPort <= 0 || gWebxPort > 65535) {
        fNetxStat();
        return;
    }
    // Hundreds of phones each hold a socket: take every descriptor the system allows.
    rlimit oLimi{};
    if (::getrlimit(RLIMIT_NOFILE, &oLimi) == 0 && oLimi.rlim_cur < oLimi.rlim_max) {
        oLimi.rlim_cur = oLimi.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &oLimi);
    }
    thrWebx = new QThread();
    thrWebx->setObjectName(QStringLiteral("thrWebx"));
    thrWebx->start();
    oWebx = new objWebxServ(this, gWebxLive);
    oWebx->moveToThread(thrWebx);
    QString sErro;
    int iGood = 0;
    const QStringList lBind = gWebxBind.split(QLatin1Char(','), Qt::SkipEmptyParts);
    objWebxServ* oServ = oWebx;
    const int iPort = gWebxPort;
    // Listening is set up on the server's thread; the window waits for it, once.
    QMetaObject::invokeMethod(
        oServ,
        [oServ, lBind, iPort, &sErro, &iGood] {
            oServ->fInit();
            for (const QString& sBind : lBind) {
                const QHostAddress oAddr(sBind.trimmed());
                if (oAddr.isNull()) {
                    sErro = sBind.trimmed();
                    continue;
                }
                iGood += oServ->fList(oAddr, iPort, sErro) ? 1 : 0;
            }
        },
        Qt::BlockingQueuedConnection);
    if (iGood == 0 || iGood != lBind.size()) {
        fWebxStop();
        gWebxErro = sErro.isEmpty() ? fL(QStringLiteral("msgOscxNone")) : sErro;
        fNetxStat();
        return;
    }
    if (!tmrWebxPost) {
        // The change goes out a few ms after it is drawn: the window system gets the
        // output's pixels when the event loop next waits. Every half second the remotes'
        // countdown is brought up to date.
        tmrWebxPost = new QTimer(this);
        tmrWebxPost->setSingleShot(true);
        tmrWebxPost->setTimerType(Qt::PreciseTimer);
        tmrWebxPost->setInterval(4);
        connect(tmrWebxPost, &QTimer::timeout, this, &winMain::fWebxPush);
        tmrWebxTick = new QTimer(this);
        tmrWebxTick->setInterval(500);
        connect(tmrWebxTick, &QTimer::timeout, this, &winMain::fWebxPush);
    }
    tmrWebxTick->start();
    fWebxPush();
    fNetxStat();
}

void winMain::fWebxLive()
{
    if (oWebx && !tmrWebxPost->isActive())
        tmrWebxPost->start();
}

QString winMain::fWebxAddr() const
{
    if (!oWebx)
        return {};
    QHostAddress oHost(gWebxBind.split(QLatin1Char(',')).value(0).trimmed());
    // Listening on every address: the tablet reaches the machine by its house network's address.
    if (oHost == QHostAddress::AnyIPv4 || oHost == QHostAddress::AnyIPv6 || oHost == QHostAddress::Any) {
        for (const QHostAddress& a : QNetworkInterface::allAddresses())
            if (!a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol) {
                oHost = a;
                break;
            }
        if (oHost == QHostAddress::AnyIPv4 || oHost == QHostAddress::AnyIPv6 || oHost == QHostAddress::Any)
            oHost = QHostAddress(QHostAddress::LocalHost);
    }
    const QString sHost = oHost.protocol() == QAbstractSocket::IPv6Protocol
                              ? QLatin1Char('[') + oHost.toString() + QLatin1Char(']')
                              : oHost.toString();
    return QStringLiteral("http://%1:%2/remote?key=%3").arg(sHost).arg(gWebxPort).arg(QString::fromLatin1(gWebxLive));
}

namespace {
// The QR code of sText, in modules of pModu pixels with the quiet zone around.
QPixmap fWebxQrco(const QString& sText, int pModu)
{
    QRcode* oCode = QRcode_encodeString(sText.toUtf8().constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!oCode)
        return {};
    const int iQuie = 4;
    const int iSize = (oCode->width + 2 * iQuie) * pModu;
    QPixmap oPixm(iSize, iSize);
    oPixm.fill(Qt::white);
    QPainter oPain(&oPixm);
    for (int y = 0; y < oCode->width; ++y)
        for (int x = 0; x < oCode->width; ++x)
            if (oCode->data[y * oCode->width + x] & 1)
                oPain.fillRect((x + iQuie) * pModu, (y + iQuie) * pModu, pModu, pModu, Qt::black);
    QRcode_free(oCode);
    return oPixm;
}
} // namespace

void winMain::fNetxStat()
{
    if (texOscxStat) {
        QString s;
        if (!gOscxErro.isEmpty())
            s = fL(QStringLiteral("labNetxFail")).replace(QStringLiteral("%1"), gOscxErro);
        else if (oOscx)
            s = fOscxCoun();
        else
            s = fL(QStringLiteral("labNetxOffx"));
        texOscxStat->setText(s);
    }
    if (texWebxAddr) {
        QString s;
        if (!gWebxErro.isEmpty())
            s = fL(QStringLiteral("labNetxFail")).replace(QStringLiteral("%1"), gWebxErro);
        else if (oWebx)
            s = fWebxAddr() + QLatin1Char('\n') +
                fL(QStringLiteral("labWebxCoun"))
                    .replace(QStringLiteral("%1"), QString::number(oWebx->iView.load()))
                    .replace(QStringLiteral("%2"), QString::number(oWebx->iRemo.load()));
        else
            s = fL(QStringLiteral("labNetxOffx"));
        texWebxAddr->setText(s);
    }
    if (texWebxQrco) {
        const QString sAddr = fWebxAddr();
        if (sAddr != texWebxQrco->property("addr").toString()) {
            texWebxQrco->setProperty("addr", sAddr);
            texWebxQrco->setPixmap(sAddr.isEmpty() ? QPixmap() : fWebxQrco(sAddr, 3));
        }
        texWebxQrco->setVisible(!sAddr.isEmpty());
    }
    // The settings read from a file show on the page.
    auto sync = [](QSpinBox* s, int i) {
        if (s && !s->hasFocus() && s->value() != i) {
            const QSignalBlocker oBlok(s);
            s->setValue(i);
        }
    };
    auto same = [](QLineEdit* e, const QString& t) {
        if (e && !e->hasFocus() && e->text() != t) {
            const QSignalBlocker oBlok(e);
            e->setText(t);
        }
    };
    sync(spiOscxPort, gOscxPort);
    sync(spiWebxPort, gWebxPort);
    same(ediOscxFrom, gOscxFrom);
    same(ediWebxBind, gWebxBind);
    // The counters change while a server runs: the page follows.
    const bool bRuns = oOscx || oWebx;
    if (bRuns && !tmrNetxStat) {
        tmrNetxStat = new QTimer(this);
        tmrNetxStat->setInterval(1000);
        connect(tmrNetxStat, &QTimer::timeout, this, &winMain::fNetxStat);
    }
    if (tmrNetxStat && bRuns != tmrNetxStat->isActive())
        bRuns ? tmrNetxStat->start() : tmrNetxStat->stop();
}

// The page of the remotes in the settings window: OSC's port and senders with what came
// in, the web server's port and addresses with the remote's address and its QR code.
void winMain::fSettCreaNetx(QWidget* p)
{
    auto cap = [this, p](const char* sKey, int iX, int iY) {
        auto* lab = new QLabel(fL(QString::fromLatin1(sKey)), p);
        lab->setObjectName(QString::fromLatin1(sKey));
        lab->move(iX, iY);
        lab->adjustSize();
        return lab;
    };
    auto port = [this, p](const char* sName, int iY, int iValu, int* pPort) {
        auto* s = new QSpinBox(p);
        s->setObjectName(QString::fromLatin1(sName));
        s->setStyleSheet(gSpinStyl);
        s->setGeometry(10, iY, 70, 24);
        s->setFocusPolicy(Qt::ClickFocus);
        s->setRange(0, 65535);
        s->setValue(iValu);
        connect(s, &QSpinBox::editingFinished, this, [this, s, pPort] {
            if (*pPort != s->value()) {
                *pPort = s->value();
                fOscxSett();
            }
        });
        return s;
    };
    auto edit = [this, p](const char* sName, int iY, const QString& sValu, QString* pText) {
        auto* e = new QLineEdit(sValu, p);
        e->setObjectName(QString::fromLatin1(sName));
        e->setStyleSheet(QStringLiteral("background-color:#eeeeee;color:#000000;border:1px solid #777777;"));
        e->setGeometry(150, iY, 330, 24);
        e->setFocusPolicy(Qt::ClickFocus);
        e->setMaxLength(1000);
        connect(e, &QLineEdit::editingFinished, this, [this, e, pText] {
            if (*pText != e->text().trimmed()) {
                *pText = e->text().trimmed();
                fOscxSett();
            }
        });
        return e;
    };
    auto text = [p](const char* sName, int iY, int iH) {
        auto* lab = new QLabel(p);
        lab->setObjectName(QString::fromLatin1(sName));
        lab->setGeometry(10, iY, 470, iH);
        lab->setWordWrap(true);
        lab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lab->setTextInteractionFlags(Qt::TextSelectableByMouse);
        lab->setStyleSheet(QStringLiteral("color:#aaaaaa;border:none;"));
        return lab;
    };

    labOscxPort = cap("labOscxPort", 10, 10);
    labOscxFrom = cap("labOscxFrom", 150, 10);
    spiOscxPort = port("spiOscxPort", 30, gOscxPort, &gOscxPort);
    ediOscxFrom = edit("ediOscxFrom", 30, gOscxFrom, &gOscxFrom);
    texOscxStat = text("texOscxStat", 60, 34);
    labWebxPort = cap("labWebxPort", 10, 110);
    labWebxBind = cap("labWebxBind", 150, 110);
    spiWebxPort = port("spiWebxPort", 130, gWebxPort, &gWebxPort);
    ediWebxBind = edit("ediWebxBind", 130, gWebxBind, &gWebxBind);
    texWebxAddr = text("texWebxAddr", 160, 50);
    texWebxQrco = new QLabel(p);
    texWebxQrco->setObjectName(QStringLiteral("texWebxQrco"));
    texWebxQrco->setGeometry(500, 10, 170, 170);
    texWebxQrco->setAlignment(Qt::AlignCenter);
    fNetxStat();
}
