// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoOscx.h"

#include <arpa/inet.h>

#include <cstring>

namespace melvoOscx {

// Turns the text into the 16-byte form that ranges and senders are both compared in. oAddr is
// written only on success, so a failed call leaves it as it was.
bool fAddrPars(const QString& sText, Addr& oAddr)
{
    QString sAddr = sText.trimmed();
    // A link-local IPv6 address names its interface after "%": the address is the same.
    const int iZone = sAddr.indexOf(QLatin1Char('%'));
    if (iZone >= 0 && sAddr.contains(QLatin1Char(':')))
        sAddr.truncate(iZone);
    // 45 characters is the longest text form of an IPv6 address; the interface name is already cut
    // off and does not count.
    if (sAddr.isEmpty() || sAddr.size() > 45)
        return false;
    const QByteArray bAddr = sAddr.toLatin1();
    unsigned char bFour[4];
    if (inet_pton(AF_INET, bAddr.constData(), bFour) == 1) {
        oAddr.fill(0);
        oAddr[10] = 0xff;
        oAddr[11] = 0xff;
        std::memcpy(oAddr.data() + 12, bFour, 4);
        return true;
    }
    unsigned char bSixt[16];
    if (inet_pton(AF_INET6, bAddr.constData(), bSixt) == 1) {
        std::memcpy(oAddr.data(), bSixt, 16);
        return true;
    }
    return false;
}

namespace {
bool fAddrFour(const Addr& oAddr)
{
    static const Addr oMapp{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0, 0, 0, 0};
    return std::memcmp(oAddr.data(), oMapp.data(), 12) == 0;
}

bool fRangHold(const Rang& oRang, const Addr& oAddr)
{
    const int iFull = oRang.iBits / 8;
    if (std::memcmp(oRang.oAddr.data(), oAddr.data(), size_t(iFull)) != 0)
        return false;
    const int iRest = oRang.iBits % 8;
    // A prefix of 128 bits ends here, before the byte index below would run past the array.
    if (iRest == 0)
        return true;
    const std::uint8_t iMask = std::uint8_t(0xff << (8 - iRest));
    return (oRang.oAddr[size_t(iFull)] & iMask) == (oAddr[size_t(iFull)] & iMask);
}
} // namespace

// Each entry is judged by itself: a bad one goes to lBadx as written and the rest still count,
// while empty ones between commas are skipped.
From fFromPars(const QString& sList)
{
    From oFrom;
    const QStringList lPart = sList.split(QLatin1Char(','));
    for (const QString& sRaw : lPart) {
        const QString sPart = sRaw.trimmed();
        if (sPart.isEmpty())
            continue;
        Rang oRang;
        const int iSlas = sPart.indexOf(QLatin1Char('/'));
        const QString sAddr = iSlas < 0 ? sPart : sPart.left(iSlas);
        if (!fAddrPars(sAddr, oRang.oAddr)) {
            oFrom.lBadx.append(sPart);
            continue;
        }
        // The notation decides the scale: an address written with a colon takes up to 128 bits,
        // even a mapped IPv4 one.
        const bool bFour = !sAddr.contains(QLatin1Char(':'));
        const int iMaxi = bFour ? 32 : 128;
        int iBits = iMaxi;
        if (iSlas >= 0) {
            const QString sBits = sPart.mid(iSlas + 1);
            // At most three ASCII digits, so a sign, a blank or an overflow never reaches toInt,
            // and a slash with nothing after it is a bad entry, not a full-length prefix.
            bool bOkay = !sBits.isEmpty() && sBits.size() <= 3;
            for (const QChar c : sBits)
                bOkay = bOkay && c.isDigit() && c.unicode() < 128;
            iBits = bOkay ? sBits.toInt() : -1;
            if (iBits < 0 || iBits > iMaxi) {
                oFrom.lBadx.append(sPart);
                continue;
            }
        }
        // IPv4 prefixes count from behind the 96 mapped bits: /24 is held as 120, and /0 as 96,
        // which still matches IPv4 senders only.
        oRang.iBits = bFour ? iBits + 96 : iBits;
        // The bits past the prefix do not count ("10.0.0.7/8" is 10.0.0.0/8).
        for (int i = oRang.iBits; i < 128; ++i)
            oRang.oAddr[size_t(i / 8)] &= std::uint8_t(~(0x80 >> (i % 8)));
        oFrom.lRang.append(oRang);
    }
    return oFrom;
}

bool fFromTake(const From& oFrom, const Addr& oAddr)
{
    for (const Rang& oRang : oFrom.lRang)
        if (fRangHold(oRang, oAddr))
            return true;
    return false;
}

bool fFromTake(const From& oFrom, const QString& sAddr)
{
    Addr oAddr;
    // A sender that does not parse is refused before any range is looked at.
    return fAddrPars(sAddr, oAddr) && fFromTake(oFrom, oAddr);
}

// An empty list gives true as well: it lets nobody in, so the loopback is enough.
bool fFromLoop(const From& oFrom)
{
    Addr oLoop4;
    Addr oLoop6;
    fAddrPars(QStringLiteral("127.0.0.0"), oLoop4);
    fAddrPars(QStringLiteral("::1"), oLoop6);
    for (const Rang& oRang : oFrom.lRang) {
        const bool bFour = fAddrFour(oRang.oAddr) && oRang.iBits >= 96;
        const bool bLoop = bFour ? oRang.iBits >= 104 && oRang.oAddr[12] == 127 : oRang.oAddr == oLoop6;
        if (!bLoop)
            return false;
    }
    return true;
}

namespace {
struct oPathComm
{
    const char* sPath;
    Comm eComm;
};
// clang-format off
constexpr oPathComm lPath[] = {
    {"/melvo/next",   Comm::Next},
    {"/melvo/prev",   Comm::Prev},
    {"/melvo/go",     Comm::Goxx},
    {"/melvo/pause",  Comm::Paus},
    {"/melvo/hide",   Comm::Hide},
    {"/melvo/hold",   Comm::Hold},
    {"/melvo/panic",  Comm::Pani},
    {"/melvo/tap",    Comm::Tapx},
    {"/melvo/row",    Comm::Rows},
    {"/melvo/faster", Comm::Fast},
    {"/melvo/slower", Comm::Slow},
    {"/melvo/state",  Comm::Stat},
};
// clang-format on
} // namespace

// The path must equal a table entry in full, case included. When none matches, the Call goes back
// with its defaults, Unkn and None.
Call fOscxCall(const QByteArray& pPath, const QByteArray& pType, qint32 pInte)
{
    Call oCall;
    for (const oPathComm& o : lPath) {
        if (pPath != o.sPath)
            continue;
        oCall.eComm = o.eComm;
        // A row is one 32-bit integer, every other command takes nothing.
        const QByteArray sWant = o.eComm == Comm::Rows ? QByteArray("i") : QByteArray();
        if (pType != sWant) {
            oCall.eDrop = Drop::Type;
            // Set back to None so that a dropped call carries no command.
            oCall.eComm = Comm::None;
            return oCall;
        }
        oCall.eDrop = Drop::Take;
        oCall.iRows = o.eComm == Comm::Rows ? pInte : 0;
        return oCall;
    }
    return oCall;
}

QByteArray fOscxPath(Comm pComm)
{
    for (const oPathComm& o : lPath)
        if (o.eComm == pComm)
            return QByteArray(o.sPath);
    return {};
}

// A token bucket: it starts full, each packet taken costs one token, and time refills it at
// cFludRate a second. Once empty, it lets one packet through about every 33 ms.
bool Flud::fTake(qint64 pNano)
{
    // 100 ms add 3 tokens, up to the cap of cFludBurs. The first call adds nothing, as there is no
    // earlier time to count from.
    if (iLast >= 0 && pNano > iLast)
        dToke = qMin<double>(cFludBurs, dToke + double(pNano - iLast) * cFludRate / 1e9);
    // Moves forward only, so a time that steps back cannot have the same stretch credited twice.
    // It moves for refused packets too, since their refill is already in dToke.
    if (iLast < 0 || pNano > iLast)
        iLast = pNano;
    // A refused packet costs nothing, and the fraction of a token stays for the next call.
    if (dToke < 1.0)
        return false;
    dToke -= 1.0;
    return true;
}

} // namespace melvoOscx
