// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_WEBX_H
#define MELVO_WEBX_H

// The web remote and the live viewer, without a socket: reading an HTTP request head
// within fixed bounds, the answer's head, the remote key (its making, its comparison,
// the lock-out of an address that guesses), and what of a subtitle line the viewer
// shows. The window's server (Melvo_winMain_webx.cpp) asks these functions and sends.

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QString>

namespace melvoWebx {

// ---------------------------------------------------------------------------
// HTTP requests: one request per connection, no body, a head of at most cRequMaxi bytes.
// ---------------------------------------------------------------------------
constexpr int cRequMaxi = 8192;
constexpr int cRequHead = 64;   // header lines at most
constexpr int cRequPath = 2048; // request target at most

struct Requ
{
    // 0: a whole, well-formed head; -1: not whole yet (more bytes may come); else the
    // status of the refusal (400, 405, 413, 431, 505).
    int iStat = -1;
    int iLeng = 0; // bytes of the head, its empty line included
    QByteArray bMeth;
    QByteArray bPath;                           // percent-encoded, as sent, without the query
    QByteArray bQuer;                           // after "?", as sent
    QList<QPair<QByteArray, QByteArray>> lHead; // names in lower case, values trimmed
    QByteArray fHead(const QByteArray& sName) const;
    // A WebSocket opening handshake (GET, "Upgrade: websocket", "Connection: upgrade").
    bool fSock() const;
};

// Reads the head at the start of bData (all bytes received so far on the connection).
Requ fRequPars(const QByteArray& bData);

// The value of the query parameter sName, percent-decoded ("+" is a blank); bFind tells
// whether it is there at all. A parameter given twice counts as not given.
QByteArray fQuerValu(const QByteArray& bQuer, const QByteArray& sName, bool* bFind = nullptr);

// The reason phrase of a status.
QByteArray fStatText(int iStat);
// The head of an answer: status, type, length, no caching, and the page's security
// headers (a Content-Security-Policy that lets in nothing but the server's own scripts,
// styles and socket; no referrer, so the remote's address with its key goes nowhere).
QByteArray fAnswHead(int iStat, const QByteArray& sType, qint64 iLeng);

// ---------------------------------------------------------------------------
// The remote key
// ---------------------------------------------------------------------------
// A new key of 128 random bits from the system's generator, as 32 hexadecimal digits.
QByteArray fKeyxMake();
// The two keys are the same; the time taken depends on their lengths only, never on
// where they first differ. An empty key is never the same as anything.
bool fKeyxSame(const QByteArray& bGive, const QByteArray& bKeyx);

// Five wrong keys from one address within a minute shut that address out for a minute.
constexpr int cLockFail = 5;
constexpr qint64 cLockMsec = 60000;
constexpr int cLockMaxi = 4096; // addresses remembered at most
class Lock
{
public:
    // pAddr is shut out at pMsec (a monotonic clock in ms).
    bool fShut(const QString& pAddr, qint64 pMsec) const;
    // A wrong key from pAddr at pMsec; true when it shuts the address out.
    bool fFail(const QString& pAddr, qint64 pMsec);
    int fSize() const { return int(lFail.size()); }

private:
    QHash<QString, QList<qint64>> lFail; // the times of the wrong keys of the last minute
    QHash<QString, qint64> lShut;        // until when an address is shut out
    void fPrun(qint64 pMsec);
};

// ---------------------------------------------------------------------------
// What the viewer shows of a display line
// ---------------------------------------------------------------------------
enum Styl { StylBold = 1, StylItal = 2, StylUndr = 4 };
struct Runs
{
    QString sText;
    int iStyl = 0;
    bool operator==(const Runs& o) const { return sText == o.sText && iStyl == o.iStyl; }
};
// A display line as the output draws it, as runs of plain text with their bold, italic
// and underline. As on the output, every "<" opens a tag that ends at the next ">" and
// "<!--" a comment that ends at "-->"; the tags b, i and u (and their closings) set the
// style, br breaks the line, every other tag and comment is left out; entities are read
// as the characters they stand for. Nothing of the line is markup any more: the page sets
// each run as text. At most cViewMaxi characters are examined.
constexpr int cViewMaxi = 4096;
QList<Runs> fViewRuns(const QString& sLine);
// The runs as the pages get them: [[text, style], ...].
QJsonArray fViewJson(const QList<Runs>& lRuns);

} // namespace melvoWebx

#endif
