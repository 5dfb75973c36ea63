#include "melvoEnco.h"

#include <QStringDecoder>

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
} // namespace

void fEncoUtf8Coun(const QByteArray& pByte, qsizetype& iVali, qsizetype& iInva)
{
    iVali = 0;
    iInva = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(pByte.constData());
    const qsizetype n = pByte.size();
    qsizetype i = 0;
    while (i < n) {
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
