// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_OSCX_H
#define MELVO_OSCX_H

// Show control from a desk by OSC over UDP: which senders are let in (OscxFrom), what an
// address asks for, and how many packets a second are taken. Nothing here touches a
// socket or the window: the receiving thread asks these functions, and the window carries
// out what is left.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace melvoOscx {

// The commands a remote can give; each is the command of a key of the window.
enum class Comm {
    None,
    Next, // Down
    Prev, // Up
    Goxx, // Space: start or pause the clock; by hand, the next subtitle
    Paus, // pause the clock when it runs
    Hide, // N
    Hold, // F
    Pani, // the panic of Escape
    Tapx, // S
    Rows, // go to a row and show it, as go-to
    Fast, // +
    Slow, // -
    Stat  // the sender asks for the show's state
};

// An IPv4 or IPv6 address, IPv4 held as an IPv4-mapped IPv6 address (::ffff:a.b.c.d), so
// that a dual-stack socket's senders match the IPv4 ranges.
using Addr = std::array<std::uint8_t, 16>;

// One range: the addresses whose first iBits bits are those of oAddr.
struct Rang
{
    Addr oAddr{};
    int iBits = 128;
};

struct From
{
    QList<Rang> lRang;
    QStringList lBadx; // the entries of the list that are neither an address nor a range
};

// A numeric address ("192.168.1.20", "::1", "fe80::1%eth0"); false when it is none.
bool fAddrPars(const QString& sText, Addr& oAddr);
// The comma-separated list of addresses and CIDR ranges of OscxFrom ("127.0.0.1,
// 10.0.0.0/24, ::1, fd00::/8"). An empty list lets nobody in.
From fFromPars(const QString& sList);
// The sender sAddr (as a numeric address) is let in.
bool fFromTake(const From& oFrom, const QString& sAddr);
bool fFromTake(const From& oFrom, const Addr& oAddr);
// Every range of the list is on this machine (127.0.0.0/8, ::1): the server then listens
// on the loopback only, and nothing from the network reaches it at all.
bool fFromLoop(const From& oFrom);

// Why a packet was dropped, or Take.
enum class Drop { Take, From, Size, Flud, Malf, Unkn, Type };
constexpr int cDropKind = 7;

// The largest packet taken: every command is a short address and at most one integer.
constexpr int cOscxMaxi = 512;

// What an OSC message asks: pComm and its row (Rows only), or why it is dropped.
struct Call
{
    Drop eDrop = Drop::Unkn;
    Comm eComm = Comm::None;
    int iRows = 0;
};

// The address table: pPath ("/melvo/next") and pType (the type tags without the ",";
// "i" for one 32-bit integer), with the integer pInte when there is one. A known address
// with other arguments than its own is Type; an address outside the table is Unkn.
Call fOscxCall(const QByteArray& pPath, const QByteArray& pType, qint32 pInte = 0);

// The address of a command ("/melvo/next"), empty for None.
QByteArray fOscxPath(Comm pComm);

// At most cFludRate packets a second are taken from the senders let in, with bursts of
// cFludBurs: a desk fires a few cues together, a flood is dropped without reaching the
// show. pNano: the monotonic clock in nanoseconds.
constexpr int cFludRate = 30;
constexpr int cFludBurs = 30;
class Flud
{
public:
    bool fTake(qint64 pNano);

private:
    double dToke = cFludBurs;
    qint64 iLast = -1;
};

} // namespace melvoOscx

#endif
