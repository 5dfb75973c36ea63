// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoEnco.h"

#include <QStringDecoder>

#include <cstring>

namespace melvoEnco {
namespace {
// Windows-1252 for 0x80..0x9F; 0 where the table leaves the byte undefined.
const char16_t cWind[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

bool fBytePref(const QByteArray& pByte, const char* pPref, int iLeng)
{
    return pByte.size() >= iLeng && memcmp(pByte.constData(), pPref, size_t(iLeng)) == 0;
}

inline bool fCont(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Eight bytes at a time: whether none has its high bit set, and how many equal c.
constexpr quint64 cOnes = 0x0101010101010101ULL;
constexpr quint64 cHigh = 0x8080808080808080ULL;

inline quint64 fWord(const char* p)
{
    quint64 w;
    memcpy(&w, p, sizeof w);
    return w;
}

qsizetype fByteCoun(const char* p, qsizetype n, char c)
{
    constexpr quint64 cLowe = 0x7F7F7F7F7F7F7F7FULL;
    const quint64 cFind = cOnes * static_cast<unsigned char>(c);
    qsizetype iCoun = 0, i = 0;
    while (i + 8 <= n) {
        // One count per byte lane, added up before any lane can pass 255.
        quint64 iLane = 0;
        for (const qsizetype e = qMin(n - 7, i + 8 * 255); i < e; i += 8) {
            const quint64 x = fWord(p + i) ^ cFind;
            iLane += (~(((x & cLowe) + cLowe) | x) & cHigh) >> 7;
        }
        // The eight lanes added up in 16 bits: their sum passes 255.
        constexpr quint64 cPair = 0x00FF00FF00FF00FFULL;
        iLane = (iLane & cPair) + ((iLane >> 8) & cPair);
        iCoun += qsizetype((iLane * 0x0001000100010001ULL) >> 48);
    }
    for (; i < n; ++i)
        iCoun += p[i] == c;
    return iCoun;
}
} // namespace

void fEncoUtf8Coun(const QByteArray& pByte, qsizetype& iVali, qsizetype& iInva)
{
    iVali = 0;
    iInva = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(pByte.constData());
    const qsizetype n = pByte.size();
    qsizetype i = 0;
    while (i < n) {
        if (i + 8 <= n && !(fWord(reinterpret_cast<const char*>(p) + i) & cHigh)) {
            i += 8;
            continue;
        }
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int iMore = 0;
        unsigned char cLowe = 0x80, cHigh = 0xBF; // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            iMore = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            iMore = 2;
            if (c == 0xE0)
                cLowe = 0xA0; // overlong
            if (c == 0xED)
                cHigh = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            iMore = 3;
            if (c == 0xF0)
                cLowe = 0x90;
            if (c == 0xF4)
                cHigh = 0x8F;
        }
        bool bOkay = iMore > 0 && i + iMore < n && p[i + 1] >= cLowe && p[i + 1] <= cHigh;
        for (int k = 2; bOkay && k <= iMore; ++k)
            bOkay = fCont(p[i + k]);
        if (bOkay) {
            ++iVali;
            i += 1 + iMore;
        } else {
            ++iInva;
            ++i;
        }
    }
}

Enco fEncoUtf16(const QByteArray& pByte)
{
    const qsizetype iPair = qMin<qsizetype>(pByte.size(), cEncoProbSize) / 2;
    const char* p = pByte.constData();
    qsizetype iEven = 0, iOdde = 0;
    for (qsizetype i = 0; i < iPair; ++i) {
        iEven += p[2 * i] == 0;
        iOdde += p[2 * i + 1] == 0;
    }
    if (iOdde > 0 && iOdde * 4 >= iPair && iEven * 10 < iOdde)
        return Utf16LE;
    if (iEven > 0 && iEven * 4 >= iPair && iOdde * 10 < iEven)
        return Utf16BE;
    return Ansi;
}

Enco fEncoProb(const QByteArray& pByte)
{
    if (fBytePref(pByte, "\xFF\xFE\x00\x00", 4))
        return Utf32LE;
    if (fBytePref(pByte, "\x00\x00\xFE\xFF", 4))
        return Utf32BE;
    if (fBytePref(pByte, "\xEF\xBB\xBF", 3))
        return Utf8;
    if (fBytePref(pByte, "\xFF\xFE", 2))
        return Utf16LE;
    if (fBytePref(pByte, "\xFE\xFF", 2))
        return Utf16BE;
    const Enco eUnic = fEncoUtf16(pByte);
    if (eUnic != Ansi)
        return eUnic;
    qsizetype iVali = 0, iInva = 0;
    fEncoUtf8Coun(pByte, iVali, iInva);
    return iVali > iInva ? Utf8 : Ansi;
}

int fEncoUnic(Enco pEnco)
{
    switch (pEnco) {
    case Utf16LE:
    case Utf16BE: return 16;
    case Utf32LE:
    case Utf32BE: return 32;
    default: return 0;
    }
}

QString fEncoDeco(const QByteArray& pByte, Enco pEnco)
{
    if (pEnco == Ansi) {
        QString sText(pByte.size(), Qt::Uninitialized);
        QChar* q = sText.data();
        for (const char b : pByte) {
            const auto c = static_cast<unsigned char>(b);
            const char16_t u = (c >= 0x80 && c <= 0x9F) ? cWind[c - 0x80] : 0;
            *q++ = QChar(u ? u : char16_t(c));
        }
        return sText;
    }
    QStringConverter::Encoding eEnco = QStringConverter::Utf8;
    int iMark = 3;
    switch (pEnco) {
    case Utf16LE:
        eEnco = QStringConverter::Utf16LE;
        iMark = 2;
        break;
    case Utf16BE:
        eEnco = QStringConverter::Utf16BE;
        iMark = 2;
        break;
    case Utf32LE:
        eEnco = QStringConverter::Utf32LE;
        iMark = 4;
        break;
    case Utf32BE:
        eEnco = QStringConverter::Utf32BE;
        iMark = 4;
        break;
    default: break;
    }
    QByteArrayView vByte(pByte);
    // UTF-16 is also recognised without its mark: only a mark at the start is dropped.
    static const char* const cMark[] = {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF", "\xFF\xFE\0\0", "\0\0\xFE\xFF"};
    if (!fBytePref(pByte, cMark[pEnco], iMark))
        iMark = 0;
    vByte = vByte.sliced(qMin<qsizetype>(iMark, vByte.size()));
    // The mark is removed above; a second one would be text of the file.
    QStringDecoder oDeco(eEnco, QStringConverter::Flag::ConvertInitialBom);
    return oDeco.decode(vByte);
}

QStringList fEncoLine(const QString& sText)
{
    QStringList lLine;
    const QChar* p = sText.constData();
    const qsizetype n = sText.size();
    qsizetype iStar = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        lLine.append(QString(p + iStar, i - iStar));
        if (c == u'\r' && i + 1 < n && p[i + 1].unicode() == u'\n')
            ++i;
        iStar = i + 1;
    }
    if (iStar < n)
        lLine.append(QString(p + iStar, n - iStar));
    return lLine;
}
} // namespace melvoEnco

namespace melvoEnco {
namespace {
// The byte-order mark fEncoDeco drops, by encoding.
const char* const cTextMark[] = {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF", "\xFF\xFE\0\0", "\0\0\xFE\xFF"};
const int cTextMarkSize[] = {0, 3, 2, 2, 4, 4};

QStringConverter::Encoding fTextConv(Enco pEnco)
{
    switch (pEnco) {
    case Utf16LE: return QStringConverter::Utf16LE;
    case Utf16BE: return QStringConverter::Utf16BE;
    case Utf32LE: return QStringConverter::Utf32LE;
    case Utf32BE: return QStringConverter::Utf32BE;
    default: return QStringConverter::Utf8;
    }
}

// Windows-1252 with the five undefined bytes kept as ISO-8859-1, as fEncoDeco decodes.
void fTextAnsi(const char* pFrom, qsizetype iLeng, QChar* pTo)
{
    for (qsizetype i = 0; i < iLeng; ++i) {
        // ASCII eight bytes at a time.
        while (i + 8 <= iLeng && !(fWord(pFrom + i) & cHigh)) {
            for (int k = 0; k < 8; ++k)
                pTo[i + k] = QChar(char16_t(static_cast<unsigned char>(pFrom[i + k])));
            i += 8;
        }
        if (i >= iLeng)
            break;
        const auto c = static_cast<unsigned char>(pFrom[i]);
        const char16_t u = (c >= 0x80 && c <= 0x9F) ? cWind[c - 0x80] : 0;
        pTo[i] = QChar(u ? u : char16_t(c));
    }
}
} // namespace

Text::Text(QByteArray pByte, Enco pEnco, qsizetype pPart)
    : bByte(std::move(pByte)), eEnco(pEnco), iPart(qMax<qsizetype>(1, pPart))
{
    iWide = pEnco == Utf16LE || pEnco == Utf16BE ? 2 : pEnco == Utf32LE || pEnco == Utf32BE ? 4 : 1;
    const int iMark = cTextMarkSize[pEnco];
    iByte = fBytePref(bByte, cTextMark[pEnco], iMark) ? iMark : 0;
    const qsizetype n = bByte.size();
    if (pEnco != Ansi)
        oDeco = std::make_unique<QStringDecoder>(fTextConv(pEnco), QStringConverter::Flag::ConvertInitialBom);
    // Room for the whole text at once: the views of the lines never move.
    sText = QString(pEnco == Ansi ? n - iByte : oDeco->requiredSpace(n - iByte), Qt::Uninitialized);
    // The line count from the line ends of the bytes: LF, CR LF and a lone CR each end a
    // line; no decoder makes or takes either unit.
    qsizetype iEnds = 0;
    qsizetype iLast = iByte; // just past the last line end
    const char* p = bByte.constData();
    if (iWide == 1 && !memchr(p + iByte, '\r', size_t(n - iByte))) {
        iEnds = fByteCoun(p + iByte, n - iByte, '\n');
        for (qsizetype k = n; iEnds > 0 && iLast == iByte; --k)
            if (p[k - 1] == '\n')
                iLast = k;
    } else if (iWide == 1) {
        // The same walk as below, a byte a unit.
        for (qsizetype k = iByte; k < n; ++k) {
            const char c = p[k];
            if (c != '\n' && c != '\r')
                continue;
            if (c == '\r' && k + 2 <= n && p[k + 1] == '\n')
                ++k;
            ++iEnds;
            iLast = k + 1;
        }
    } else {
        for (qsizetype k = iByte; k + iWide <= n; k += iWide) {
            const qsizetype v = fUnit(k);
            if (v != '\n' && v != '\r')
                continue;
            if (v == '\r' && k + 2 * iWide <= n && fUnit(k + iWide) == '\n')
                k += iWide;
            ++iEnds;
            iLast = k + iWide;
        }
    }
    // A last line without an end counts when it decodes to anything: a few bytes of a
    // character cut off at the very end decode to nothing. Sixteen bytes always give a
    // character.
    const qsizetype iTail = n - iLast;
    bool bTail = iTail >= 16 || (iTail > 0 && pEnco == Ansi);
    if (!bTail && iTail > 0) {
        QStringDecoder oTail(fTextConv(pEnco), QStringConverter::Flag::ConvertInitialBom);
        bTail = !QString(oTail.decode(QByteArrayView(p + iLast, iTail))).isEmpty();
    }
    iCoun = int(iEnds + (bTail ? 1 : 0));
    lSpan.reserve(size_t(iCoun));
}

Text::Text(const QString& pText) : sText(pText), iText(pText.size())
{
    fCut(iText);
    if (iStar < iText)
        lSpan.push_back({quint32(iStar), quint32(iText - iStar)});
    bDone = true;
    iCoun = int(lSpan.size());
}

Text::Text(const QStringList& lLine)
{
    qsizetype iSize = 0;
    for (const QString& s : lLine)
        iSize += s.size();
    sText.reserve(iSize);
    lSpan.reserve(size_t(lLine.size()));
    for (const QString& s : lLine) {
        lSpan.push_back({quint32(sText.size()), quint32(s.size())});
        sText += s;
    }
    iText = sText.size();
    bDone = true;
    iCoun = int(lSpan.size());
}

Text::~Text() = default;

// The code unit at byte iAt (of the unit's width and byte order).
qsizetype Text::fUnit(qsizetype iAt) const
{
    const auto* p = reinterpret_cast<const unsigned char*>(bByte.constData()) + iAt;
    switch (eEnco) {
    case Utf16LE: return p[0] | p[1] << 8;
    case Utf16BE: return p[0] << 8 | p[1];
    case Utf32LE: return qsizetype(p[0]) | qsizetype(p[1]) << 8 | qsizetype(p[2]) << 16 | qsizetype(p[3]) << 24;
    case Utf32BE: return qsizetype(p[0]) << 24 | qsizetype(p[1]) << 16 | qsizetype(p[2]) << 8 | qsizetype(p[3]);
    default: return p[0];
    }
}

// Splits the decoded text from iScan up to iUpto. A CR at iUpto - 1 is a lone one: a part
// that ends with a CR followed by a LF takes the LF too.
void Text::fCut(qsizetype iUpto) const
{
    const QChar* p = sText.constData();
    constexpr quint64 cUnit = 0x0001000100010001ULL;
    constexpr quint64 cSign = 0x8000800080008000ULL;
    for (qsizetype i = iScan; i < iUpto; ++i) {
        // Four units at a time past those that cannot end a line (all above CR).
        while (i + 4 <= iUpto) {
            quint64 w;
            memcpy(&w, p + i, sizeof w);
            if ((w - cUnit * u'\x0E') & ~w & cSign)
                break;
            i += 4;
        }
        if (i >= iUpto)
            break;
        const char16_t c = p[i].unicode();
        if (c > u'\r' || (c != u'\n' && c != u'\r'))
            continue;
        lSpan.push_back({quint32(iStar), quint32(i - iStar)});
        if (c == u'\r' && i + 1 < iUpto && p[i + 1].unicode() == u'\n')
            ++i;
        iStar = i + 1;
    }
    iScan = iUpto;
}

// Decodes and splits the next part: from where the last one ended to the first line end
// at least iPart bytes on, or to the end of the bytes. False once everything is split.
bool Text::fMore() const
{
    if (bDone)
        return false;
    const qsizetype n = bByte.size();
    if (iByte < n) {
        const int iMark = cTextMarkSize[eEnco];
        const qsizetype iHead = fBytePref(bByte, cTextMark[eEnco], iMark) ? iMark : 0;
        // The first whole code unit at least iPart bytes on.
        qsizetype k = iByte + iPart;
        k += (iWide - (k - iHead) % iWide) % iWide;
        qsizetype iEnds = n;
        if (iWide == 1 && k < n) {
            // Bytes: straight to the first LF or CR, a line of megabytes at memory speed.
            const char* b = bByte.constData();
            const auto* pLf = static_cast<const char*>(memchr(b + k, '\n', size_t(n - k)));
            const qsizetype iLf = pLf ? pLf - b : n;
            const auto* pCr = static_cast<const char*>(memchr(b + k, '\r', size_t(iLf - k)));
            k = pCr ? pCr - b : iLf;
        }
        for (; k + iWide <= n; k += iWide) {
            const qsizetype v = fUnit(k);
            if (v == '\n' || v == '\r') {
                iEnds = v == '\r' && k + 2 * iWide <= n && fUnit(k + iWide) == '\n' ? k + 2 * iWide : k + iWide;
                break;
            }
        }
        const char* p = bByte.constData() + iByte;
        QChar* q = sText.data() + iText;
        if (eEnco == Ansi) {
            fTextAnsi(p, iEnds - iByte, q);
            q += iEnds - iByte;
        } else {
            q = oDeco->appendToBuffer(q, QByteArrayView(p, iEnds - iByte));
        }
        iText = q - sText.constData();
        Q_ASSERT(iText <= sText.size());
        iByte = iEnds;
    }
    fCut(iText);
    if (iByte >= n) {
        if (iStar < iText)
            lSpan.push_back({quint32(iStar), quint32(iText - iStar)});
        bDone = true;
        // Everything is decoded: the bytes are let go.
        bByte = QByteArray();
        oDeco.reset();
    }
    return true;
}

bool Text::fHave(int iLine) const
{
    while (qsizetype(lSpan.size()) < iLine && fMore()) {
    }
    return iLine >= 1 && qsizetype(lSpan.size()) >= iLine;
}

QStringView Text::fLine(int iLine) const
{
    if (!fHave(iLine))
        return QStringView();
    const Span& o = lSpan[size_t(iLine - 1)];
    return QStringView(sText.constData() + o.iStar, qsizetype(o.iLeng));
}

bool Text::fBody(int iLine) const
{
    iLine = qMax(1, iLine);
    // The last answer, found from line iAsk on: line iNext is the first after it that is
    // not empty (0: none up to the end).
    if (iAsk >= 1 && iLine >= iAsk) {
        if (iNext == 0)
            return false;
        if (iLine <= iNext)
            return true;
    }
    iAsk = iLine;
    iNext = 0;
    for (int k = iLine; fHave(k); ++k) {
        if (!fLine(k).trimmed().isEmpty()) {
            iNext = k;
            return true;
        }
    }
    return false;
}
} // namespace melvoEnco
