// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoWebx.h"

#include <QRandomGenerator>

#include <cstring>

namespace melvoWebx {

namespace {
// Reads an HTTP request head from raw bytes, builds the head of an answer, makes and compares
// keys, counts wrong keys per address, and turns a marked-up line into runs of styled plain text.
// fRequPars works on the bytes gathered so far, and its iStat says whether to wait, refuse or go
// on; fHead, fSock and fQuerValu then read the fields it filled. Lock alone carries changing state
// from call to call, and it takes the time from its caller. The runs of fViewRuns are what
// fViewJson packs for the pages.
bool fTokeChar(char c)
{
    // The characters of a token (method, header name).
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    // strchr also finds the terminating zero of its text, so without the test for 0 a NUL byte
    // would pass as a token character.
    return c != 0 && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

bool fToke(const QByteArray& b)
{
    // The loop below would let an empty text through, and a token has at least one character.
    if (b.isEmpty())
        return false;
    for (const char c : b)
        if (!fTokeChar(c))
            return false;
    return true;
}

// A request target: printable ASCII without blanks.
bool fTarg(const QByteArray& b)
{
    if (b.isEmpty() || b.size() > cRequPath || b.at(0) != '/')
        return false;
    for (const char c : b)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            return false;
    return true;
}

// Looks for one entry of a comma-separated header value, whatever its case: "keep-alive, Upgrade"
// holds "upgrade". sToke itself must be given in lower case.
bool fHasToke(const QByteArray& bList, const QByteArray& sToke)
{
    const QList<QByteArray> lPart = bList.split(',');
    for (const QByteArray& b : lPart)
        if (b.trimmed().toLower() == sToke)
            return true;
    return false;
}
} // namespace

QByteArray Requ::fHead(const QByteArray& sName) const
{
    // Names are stored in lower case, so sName must be in lower case too. The first of several
    // equal headers wins, and a missing header looks the same as an empty one.
    for (const auto& p : lHead)
        if (p.first == sName)
            return p.second;
    return {};
}

bool Requ::fSock() const
{
    return bMeth == "GET" && fHasToke(fHead("upgrade"), "websocket") && fHasToke(fHead("connection"), "upgrade");
}

Requ fRequPars(const QByteArray& bData)
{
    Requ r;
    const int iEnds = bData.indexOf("\r\n\r\n");
    if (iEnds < 0) {
        // Without the empty line the head is unfinished: -1 asks for more bytes until cRequMaxi is
        // reached. The checks below can replace either value, and the last one that applies
        // stands.
        r.iStat = bData.size() >= cRequMaxi ? 431 : -1;
        // A request line alone already too long, or bytes that no request starts with,
        // need not wait for the rest.
        const int iLine = bData.indexOf("\r\n");
        const QByteArray bLine = iLine < 0 ? bData : bData.left(iLine);
        for (const char c : bLine)
            if (c == 0 || c == '\n')
                r.iStat = 400;
        const int iBlan = bLine.indexOf(' ');
        for (const char c : bLine.left(iBlan < 0 ? bLine.size() : iBlan))
            if (!fTokeChar(c))
                r.iStat = 400;
        // The 64 bytes on top of the longest target leave room for the method, the blanks and the
        // version, so 2113 bytes without a line end are refused.
        if (iLine < 0 && bData.size() > cRequPath + 64)
            r.iStat = 414;
        return r;
    }
    if (iEnds + 4 > cRequMaxi) {
        r.iStat = 431;
        return r;
    }
    // For "GET / HTTP/1.1", "Host: a" and the empty line, iEnds is 14 + 2 + 7 = 23 and iLeng is
    // 27.
    r.iLeng = iEnds + 4;
    const QList<QByteArray> lLine = bData.left(iEnds).split('\n');
    // From here on 400 is the standing answer: each plain return below refuses with it, and only
    // the end of the function sets 0.
    r.iStat = 400;
    // Splitting at "\n" leaves a "\r" on each line but the last, whose "\r\n" was cut off at
    // iEnds. A line without it ended in a bare "\n" and is refused.
    for (const QByteArray& b : lLine)
        if (!b.endsWith('\r') && &b != &lLine.last())
            return r;
    const QByteArray bReqx = lLine.first().chopped(lLine.size() > 1 ? 1 : 0);
    const QList<QByteArray> lWord = bReqx.split(' ');
    if (lWord.size() != 3 || !fToke(lWord.at(0)) || !fTarg(lWord.at(1)))
        return r;
    // Another version written as HTTP, such as "HTTP/2.0", gets 505; a third word of some other
    // kind is a malformed line.
    if (lWord.at(2) != "HTTP/1.1" && lWord.at(2) != "HTTP/1.0") {
        r.iStat = lWord.at(2).startsWith("HTTP/") ? 505 : 400;
        return r;
    }
    r.bMeth = lWord.at(0);
    const QByteArray bTarg = lWord.at(1);
    // Only the first "?" divides: "/a?b=c?d" gives the path "/a" and the query "b=c?d".
    const int iQues = bTarg.indexOf('?');
    r.bPath = iQues < 0 ? bTarg : bTarg.left(iQues);
    r.bQuer = iQues < 0 ? QByteArray() : bTarg.mid(iQues + 1);
    // The request line is not counted, so 64 header lines pass and 65 are refused.
    if (lLine.size() - 1 > cRequHead) {
        r.iStat = 431;
        return r;
    }
    for (int i = 1; i < lLine.size(); ++i) {
        const QByteArray b = i + 1 < lLine.size() ? lLine.at(i).chopped(1) : lLine.at(i);
        const int iColo = b.indexOf(':');
        // No folded lines, no blank before the colon.
        if (iColo <= 0 || !fToke(b.left(iColo)))
            return r;
        const QByteArray bValu = b.mid(iColo + 1).trimmed();
        for (const char c : bValu)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
                return r;
        r.lHead.append(qMakePair(b.left(iColo).toLower(), bValu));
    }
    // fHead would show only the first Host, so a second one makes the request ambiguous and is
    // refused. A request without any Host passes.
    int iHost = 0;
    for (const auto& p : r.lHead)
        iHost += p.first == "host" ? 1 : 0;
    if (iHost > 1)
        return r;
    // Nothing here takes a body: a request that brings one is refused before it is read.
    const QByteArray bLeng = r.fHead("content-length");
    if (!r.fHead("transfer-encoding").isEmpty() || (!bLeng.isEmpty() && bLeng != "0")) {
        r.iStat = 413;
        return r;
    }
    if (r.bMeth != "GET" && r.bMeth != "HEAD" && r.bMeth != "POST") {
        r.iStat = 405;
        return r;
    }
    r.iStat = 0;
    return r;
}

QByteArray fQuerValu(const QByteArray& bQuer, const QByteArray& sName, bool* bFind)
{
    QByteArray bValu;
    int iFind = 0;
    const QList<QByteArray> lPair = bQuer.split('&');
    for (const QByteArray& b : lPair) {
        const int iEqua = b.indexOf('=');
        const QByteArray bName = iEqua < 0 ? b : b.left(iEqua);
        if (bName != sName)
            continue;
        // Each match is counted, not just the first, so that a repeated name can be told from a
        // single one at the end. Names are compared as sent, without decoding.
        ++iFind;
        QByteArray bRawx = iEqua < 0 ? QByteArray() : b.mid(iEqua + 1);
        // This must come before the decoding, or a real plus sign sent as %2B would turn into a
        // blank too: "a+b%2Bc" becomes "a b+c".
        bRawx.replace('+', ' ');
        bValu = QByteArray::fromPercentEncoding(bRawx);
    }
    if (bFind)
        *bFind = iFind == 1;
    return iFind == 1 ? bValu : QByteArray();
}

QByteArray fStatText(int iStat)
{
    switch (iStat) {
    case 200: return "OK";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Error";
    }
}

// The result ends with the empty line, so the body can follow directly. iLeng must be the body's
// size in bytes, not in characters; an empty sType leaves out the Content-Type line.
QByteArray fAnswHead(int iStat, const QByteArray& sType, qint64 iLeng)
{
    QByteArray b = "HTTP/1.1 " + QByteArray::number(iStat) + ' ' + fStatText(iStat) + "\r\n";
    if (!sType.isEmpty())
        b += "Content-Type: " + sType + "\r\n";
    b += "Content-Length: " + QByteArray::number(iLeng) + "\r\n";
    b += "Connection: close\r\n"
         "Cache-Control: no-store\r\n"
         "Content-Security-Policy: default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; "
         "img-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'\r\n"
         "X-Content-Type-Options: nosniff\r\n"
         "X-Frame-Options: DENY\r\n"
         "Referrer-Policy: no-referrer\r\n"
         "\r\n";
    return b;
}

QByteArray fKeyxMake()
{
    quint32 lWord[4];
    QRandomGenerator::system()->fillRange(lWord);
    // The explicit size of 16 bytes matters, since random words may contain zero bytes that would
    // end a C string early.
    return QByteArray(reinterpret_cast<const char*>(lWord), sizeof(lWord)).toHex();
}

bool fKeyxSame(const QByteArray& bGive, const QByteArray& bKeyx)
{
    // Without this, an empty given text would equal an empty key: the lengths match and the loop
    // finds no difference.
    if (bKeyx.isEmpty())
        return false;
    // Every byte of the key is compared whatever the given text; a length that differs
    // is a difference like any other.
    unsigned iDiff = unsigned(bGive.size() ^ bKeyx.size());
    for (int i = 0; i < bKeyx.size(); ++i) {
        const char c = i < bGive.size() ? bGive.at(i) : char(0);
        iDiff |= unsigned(static_cast<unsigned char>(c ^ bKeyx.at(i)));
    }
    return iDiff == 0;
}

bool Lock::fShut(const QString& pAddr, qint64 pMsec) const
{
    // An entry whose time has passed counts as open even while it is still in the table; at
    // exactly the stored time the address is open again.
    const auto it = lShut.constFind(pAddr);
    return it != lShut.constEnd() && pMsec < it.value();
}

void Lock::fPrun(qint64 pMsec)
{
    // Times are appended in the order of the calls, so the oldest stands first and trimming can
    // stop at the first recent one. This relies on pMsec never running backwards. The iterator
    // moves on in the body because erase already returns the next entry.
    for (auto it = lFail.begin(); it != lFail.end();) {
        QList<qint64>& l = it.value();
        while (!l.isEmpty() && pMsec - l.first() >= cLockMsec)
            l.removeFirst();
        it = l.isEmpty() ? lFail.erase(it) : std::next(it);
    }
    for (auto it = lShut.begin(); it != lShut.end();)
        it = pMsec >= it.value() ? lShut.erase(it) : std::next(it);
}

bool Lock::fFail(const QString& pAddr, qint64 pMsec)
{
    if (lFail.size() >= cLockMaxi || lShut.size() >= cLockMaxi)
        fPrun(pMsec);
    // Still full of addresses guessing within the minute: the oldest memory goes.
    if (lFail.size() >= cLockMaxi)
        lFail.erase(lFail.begin());
    if (lShut.size() >= cLockMaxi)
        lShut.erase(lShut.begin());
    // The entry is created when missing, and always gets a time below, so no empty list stays
    // behind.
    QList<qint64>& l = lFail[pAddr];
    while (!l.isEmpty() && pMsec - l.first() >= cLockMsec)
        l.removeFirst();
    l.append(pMsec);
    // Wrong keys at 0, 10000, 20000, 30000 and 40000 ms make five, and the last shuts the address
    // until 100000. Had the fifth come at 60000, the one at 0 would have been dropped and four
    // would remain.
    if (l.size() < cLockFail)
        return false;
    lShut[pAddr] = pMsec + cLockMsec;
    // The count starts anew after a lock-out: five more wrong keys are needed for the next one.
    lFail.remove(pAddr);
    return true;
}

namespace {
// The characters an entity stands for, or an empty text when it is none.
QString fEnti(const QString& sName)
{
    if (sName.startsWith(QLatin1Char('#'))) {
        bool bOkay = false;
        const bool bHexa = sName.size() > 1 && (sName.at(1) == QLatin1Char('x') || sName.at(1) == QLatin1Char('X'));
        const uint iCode = bHexa ? sName.mid(2).toUInt(&bOkay, 16) : sName.mid(1).toUInt(&bOkay, 10);
        // Zero, surrogates and numbers beyond Unicode are no characters. The empty result makes
        // fViewRuns keep the "&" as plain text.
        if (!bOkay || iCode == 0 || iCode > 0x10ffff || (iCode >= 0xd800 && iCode <= 0xdfff))
            return {};
        const char32_t c = char32_t(iCode);
        return QString::fromUcs4(&c, 1);
    }
    static const QHash<QString, QString> lName{
        {QStringLiteral("amp"), QStringLiteral("&")},  {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},   {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")}, {QStringLiteral("nbsp"), QString(QChar(0xa0))},
        {QStringLiteral("shy"), QString(QChar(0xad))},
    };
    return lName.value(sName);
}
} // namespace

QList<Runs> fViewRuns(const QString& sLine)
{
    QList<Runs> lRuns;
    // Depths rather than flags, so that in "<b><b>x</b>y</b>" the y is still bold.
    int iBold = 0;
    int iItal = 0;
    int iUndr = 0;
    QString sText;
    auto styl = [&] { return (iBold > 0 ? StylBold : 0) | (iItal > 0 ? StylItal : 0) | (iUndr > 0 ? StylUndr : 0); };
    auto flus = [&] {
        if (sText.isEmpty())
            return;
        // Neighbouring runs of one style are joined: "<b>a</b><b>b</b>" gives the single run "ab".
        if (!lRuns.isEmpty() && lRuns.last().iStyl == styl())
            lRuns.last().sText += sText;
        else
            lRuns.append(Runs{sText, styl()});
        sText.clear();
    };
    const QString s = sLine.left(cViewMaxi);
    const int n = int(s.size());
    int i = 0;
    while (i < n) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('<')) {
            // Comments are tested before tags because a comment may contain ">", which would end a
            // tag too early. One that is never closed swallows the rest of the line.
            if (s.mid(i, 4) == QLatin1String("<!--")) {
                const int iEnds = s.indexOf(QLatin1String("-->"), i + 4);
                i = iEnds < 0 ? n : iEnds + 3;
                continue;
            }
            const int iEnds = s.indexOf(QLatin1Char('>'), i + 1);
            const QString sTagx = s.mid(i + 1, (iEnds < 0 ? n : iEnds) - i - 1).trimmed().toLower();
            i = iEnds < 0 ? n : iEnds + 1;
            const bool bClos = sTagx.startsWith(QLatin1Char('/'));
            QString sName = bClos ? sTagx.mid(1).trimmed() : sTagx;
            // Cuts off attributes and a closing slash, so "br/" and "br /" both become "br".
            for (int j = 0; j < sName.size(); ++j)
                if (sName.at(j).isSpace() || sName.at(j) == QLatin1Char('/')) {
                    sName.truncate(j);
                    break;
                }
            int* pDept = sName == QLatin1String("b")   ? &iBold
                         : sName == QLatin1String("i") ? &iItal
                         : sName == QLatin1String("u") ? &iUndr
                                                       : nullptr;
            if (pDept) {
                // The collected text belongs to the old style and must go out before the depth
                // changes, as styl() reads the depths at that moment. A closing tag without an
                // opening one leaves the depth at 0.
                flus();
                *pDept = bClos ? qMax(0, *pDept - 1) : *pDept + 1;
            } else if (sName == QLatin1String("br") && !bClos)
                sText += QLatin1Char('\n');
            continue;
        }
        if (c == QLatin1Char('&')) {
            const int iSemi = s.indexOf(QLatin1Char(';'), i + 1);
            // At least one and at most nine characters may stand between "&" and ";". Otherwise a
            // lone "&" could reach for a semicolon far along the line.
            if (iSemi > i + 1 && iSemi - i <= 10) {
                const QString sChar = fEnti(s.mid(i + 1, iSemi - i - 1));
                if (!sChar.isEmpty()) {
                    sText += sChar;
                    // Reading goes on after the semicolon, so a decoded character is not read
                    // again: "&amp;lt;" gives the text "&lt;", not "<".
                    i = iSemi + 1;
                    continue;
                }
            }
        }
        sText += c;
        ++i;
    }
    flus();
    return lRuns;
}

QJsonArray fViewJson(const QList<Runs>& lRuns)
{
    QJsonArray a;
    // Each run becomes a pair whose second value is the sum of the Styl bits, so bold italic text
    // "x" is ["x", 3].
    for (const Runs& r : lRuns)
        a.append(QJsonArray{r.sText, r.iStyl});
    return a;
}

} // namespace melvoWebx
