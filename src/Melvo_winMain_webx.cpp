// SPDX-License-Identifier: GPL-3.0-or-later
// The web remote and the live viewer (WebxPort, WebxBind, WebxKeyx): a small HTTP server
// and its WebSockets on the interface thread, every socket non-blocking.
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
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <qrencode.h>

#include <sys/resource.h>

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

class objWebxServ : public QObject
{
public:
    objWebxServ(winMain* pMain) : QObject(pMain), pWind(pMain)
    {
        oTime.start();
        rlimit oLimi{};
        if (::getrlimit(RLIMIT_NOFILE, &oLimi) == 0 && oLimi.rlim_cur != RLIM_INFINITY)
            iCapx = qBound<qsizetype>(16, qsizetype(oLimi.rlim_cur) - 256, qsizetype(cWebxSock));
        oSock = new QWebSocketServer(QStringLiteral("Melvo"), QWebSocketServer::NonSecureMode, this);
        oSock->setHandshakeTimeout(int(cWebxHead));
        connect(oSock, &QWebSocketServer::newConnection, this, &objWebxServ::fSockNewx);
        tmrSwee = new QTimer(this);
        tmrSwee->setInterval(500);
        connect(tmrSwee, &QTimer::timeout, this, &objWebxServ::fSwee);
        tmrSwee->start();
        tmrPost = new QTimer(this);
        tmrPost->setSingleShot(true);
        tmrPost->setInterval(0);
        connect(tmrPost, &QTimer::timeout, this, &objWebxServ::fBroa);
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

    // The output may have changed: the clients follow once the change is drawn.
    void fPost() { tmrPost->start(); }
    int fView() const { return int(lView.size()); }
    int fRemo() const { return int(lRemo.size()); }
    int fPend() const { return int(lPend.size()); }

private:
    winMain* pWind;
    QElapsedTimer oTime;
    qsizetype iCapx = cWebxSock; // sockets at most, within the descriptors the system allows
    QList<QTcpServer*> lServ;
    QWebSocketServer* oSock = nullptr;
    QTimer* tmrSwee = nullptr;
    QTimer* tmrPost = nullptr;
    QHash<QTcpSocket*, qint64> lPend; // connections sending their head, since when
    QList<QWebSocket*> lView;
    QList<QWebSocket*> lRemo;
    melvoWebx::Lock oLock;
    QByteArray bView; // the last message sent to the viewers
    QByteArray bRemo; // and to the remotes

    qint64 fMsec() const { return oTime.elapsed(); }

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
        // The remotes' countdown follows the clock.
        fBroa();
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
        if (!melvoWebx::fKeyxSame(bGive, pWind->gWebxLive)) {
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
            bool bKeyx = false;
            melvoWebx::fQuerValu(r.bQuer, "key", &bKeyx);
            const int iKeyx = bKeyx || r.bQuer.contains("key") ? fKeyx(sAddr, r.bQuer) : 0;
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
            const bool bDone = pWind->fRemoComm(eComm);
            fAnsw(s, bDone ? 204 : 503, sText, bDone ? QByteArray() : QByteArray("Busy\n"));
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
            connect(w, &QWebSocket::disconnected, this, [this, w] { fSockDrop(w); });
            if (bKeyx)
                connect(w, &QWebSocket::textMessageReceived, this, [this, w](const QString& s) { fRemoMess(w, s); });
            // A viewer's socket is read-only: what it sends is read (within the bounds) and dropped.
            fSend(w, bKeyx ? fRemoStat() : fViewStat());
        }
    }

    void fSockDrop(QWebSocket* w)
    {
        if (!lView.removeOne(w) && !lRemo.removeOne(w))
            return;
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
        const QByteArray bKeyx = o.value(QStringLiteral("key")).toString().toUtf8();
        QJsonObject oAnsw;
        if (oLock.fShut(sAddr, fMsec())) {
            oAnsw.insert(QStringLiteral("refused"), 403);
        } else if (!melvoWebx::fKeyxSame(bKeyx, pWind->gWebxLive)) {
            oLock.fFail(sAddr, fMsec());
            oAnsw.insert(QStringLiteral("refused"), bKeyx.isEmpty() ? 401 : 403);
        } else {
            const QByteArray sComm = o.value(QStringLiteral("comm")).toString().toLatin1();
            const Comm eComm = fWebxComm(sComm);
            if (eComm == Comm::None)
                oAnsw.insert(QStringLiteral("refused"), 400);
            else if (!pWind->fRemoComm(eComm))
                oAnsw.insert(QStringLiteral("busy"), QString::fromLatin1(sComm));
            else
                oAnsw.insert(QStringLiteral("done"), QString::fromLatin1(sComm));
        }
        fSend(w, QJsonDocument(oAnsw).toJson(QJsonDocument::Compact));
    }

    // The lines the output shows, as the viewer gets them.
    QJsonArray fViewRows() const
    {
        QJsonArray a;
        if (!pWind->sShow)
            return a;
        for (int iR = 1; iR <= pWind->objRowsNumb.valu && iR <= 4; ++iR) {
            const objRows& oL = pWind->fRowsLine(iR);
            if (oL.show && !oL.text.isEmpty())
                a.append(melvoWebx::fViewJson(melvoWebx::fViewRuns(oL.text)));
        }
        return a;
    }

    QByteArray fViewStat() const
    {
        QJsonObject o;
        o.insert(QStringLiteral("rows"), fViewRows());
        o.insert(QStringLiteral("outp"), pWind->fRemoOutp());
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    }

    QByteArray fRemoStat() const
    {
        QJsonObject o;
        o.insert(QStringLiteral("rows"), fViewRows());
        o.insert(QStringLiteral("outp"), pWind->fRemoOutp());
        diaGridC* g = pWind->griText;
        const int iCurr = g ? g->currentRow() : 0;
        o.insert(QStringLiteral("row"), iCurr);
        o.insert(QStringLiteral("play"), pWind->gAuto && pWind->gPlay);
        o.insert(QStringLiteral("auto"), pWind->gAuto);
        o.insert(QStringLiteral("speed"), qRound(pWind->fAutoFact() * 1000.0) / 10.0);
        QJsonArray aNext;
        const int iNext = iCurr + 1;
        qint64 iWait = -1;
        if (g && iNext > 0 && iNext < pWind->gRowsMaxi) {
            QString lText[4];
            pWind->fGridRowsText(iNext, lText);
            for (const QString& s : lText)
                if (!s.isEmpty())
                    aNext.append(melvoWebx::fViewJson(melvoWebx::fViewRuns(s)));
            if (pWind->gAuto) {
                const qint64 iStar = pWind->fAutoTimeConv(pWind->fGridCellText(iNext, 1));
                const double dFact = pWind->fAutoFact();
                if (iStar >= pWind->timAuto && dFact > 0)
                    iWait = qint64(double(iStar - pWind->timAuto) / dFact);
            }
        }
        o.insert(QStringLiteral("next"), aNext);
        // Tenths of a second: the countdown's resolution, so that an unchanged state is not sent again.
        o.insert(QStringLiteral("wait"), iWait < 0 ? -1 : double(iWait / 100) / 10.0);
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    }

    void fBroa()
    {
        if (!lView.isEmpty()) {
            const QByteArray b = fViewStat();
            if (b != bView) {
                bView = b;
                const QList<QWebSocket*> l = lView;
                for (QWebSocket* w : l)
                    fSend(w, b);
            }
        }
        if (!lRemo.isEmpty()) {
            const QByteArray b = fRemoStat();
            if (b != bRemo) {
                bRemo = b;
                const QList<QWebSocket*> l = lRemo;
                for (QWebSocket* w : l)
                    fSend(w, b);
            }
        }
    }
};

// ---------------------------------------------------------------------------
// The window's side
// ---------------------------------------------------------------------------

void winMain::fWebxSett()
{
    fOscxSett(); // one restart of both, once the settings read have all been taken
}

void winMain::fWebxStop()
{
    delete oWebx;
    oWebx = nullptr;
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
    oWebx = new objWebxServ(this);
    QString sErro;
    int iGood = 0;
    const QStringList lBind = gWebxBind.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& sBind : lBind) {
        const QHostAddress oAddr(sBind.trimmed());
        if (oAddr.isNull()) {
            sErro = sBind.trimmed();
            continue;
        }
        iGood += oWebx->fList(oAddr, gWebxPort, sErro) ? 1 : 0;
    }
    if (iGood == 0 || iGood != lBind.size()) {
        fWebxStop();
        gWebxErro = sErro.isEmpty() ? fL(QStringLiteral("msgOscxNone")) : sErro;
    }
    fNetxStat();
}

void winMain::fWebxLive()
{
    if (oWebx)
        oWebx->fPost();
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
                    .replace(QStringLiteral("%1"), QString::number(oWebx->fView()))
                    .replace(QStringLiteral("%2"), QString::number(oWebx->fRemo()));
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
