// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoStlx.h"

namespace melvoStlx {
namespace {
constexpr int cGsix = 1024; // the General Subtitle Information block
constexpr int cTtix = 128;  // one Text and Timing Information block
constexpr int cText = 112;  // its text field, from byte 16
// A subtitle spread over more extension blocks than this is cut there: 32 blocks hold more
// text than four lines can show.
constexpr int cExte = 32;

// ISO 6937 from 0xA0 (the Latin table 00); 0 where nothing is defined, and the diacritics
// 0xC1-0xCF, which combine with the letter after them, given apart below.
// clang-format off
const char16_t c6937[96] = {
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x0024, 0x00A5, 0x0023, 0x00A7, 0x00A4, 0x2018, 0x201C, 0x00AB, 0x2190, 0x2191, 0x2192, 0x2193,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00D7, 0x00B5, 0x00B6, 0x00B7, 0x00F7, 0x2019, 0x201D, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0,
    0x2015, 0x00B9, 0x00AE, 0x00A9, 0x2122, 0x266A, 0x00AC, 0x00A6, 0,      0,      0,      0,      0x215B, 0x215C, 0x215D, 0x215E,
    0x2126, 0x00C6, 0x0110, 0x00AA, 0x0126, 0,      0x0132, 0x013F, 0x0141, 0x00D8, 0x0152, 0x00BA, 0x00DE, 0x0166, 0x014A, 0x0149,
    0x0138, 0x00E6, 0x0111, 0x00F0, 0x0127, 0x0131, 0x0133, 0x0140, 0x0142, 0x00F8, 0x0153, 0x00DF, 0x00FE, 0x0167, 0x014B, 0x00AD,
};
// The combining marks of 0xC1-0xCF: grave, acute, circumflex, tilde, macron, breve, dot,
// diaeresis, (umlaut: diaeresis), ring, cedilla, (none), double acute, ogonek, caron.
const char16_t c6937Diac[15] = {0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307, 0x0308,
                                0x0308, 0x030A, 0x0327, 0,      0x030B, 0x0328, 0x030C};
// The spacing forms of the same marks, for a mark with no letter after it.
const char16_t c6937Spac[15] = {0x0060, 0x00B4, 0x005E, 0x007E, 0x00AF, 0x02D8, 0x02D9, 0x00A8,
                                0x00A8, 0x02DA, 0x00B8, 0,      0x02DD, 0x02DB, 0x02C7};
// ISO 8859-7 (Greek) from 0xA0.
const char16_t c8859_7[96] = {
    0x00A0, 0x2018, 0x2019, 0x00A3, 0x20AC, 0x20AF, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x037A, 0x00AB, 0x00AC, 0x00AD, 0,      0x2015,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x0385, 0x0386, 0x00B7, 0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F,
    0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397, 0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F,
    0x03A0, 0x03A1, 0,      0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7, 0x03A8, 0x03A9, 0x03AA, 0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF,
    0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7, 0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF,
    0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7, 0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0,
};
// clang-format on

// One byte of a text field, 0x20-0x7F or 0xA0-0xFF, in character code table iTabl; 0 where
// the table defines nothing.
char16_t fChar(int iTabl, quint8 b)
{
    if (b < 0xA0)
        return b >= 0x20 && b < 0x7F ? char16_t(b) : 0;
    const int k = b - 0xA0;
    switch (iTabl) {
    case 1: // ISO 8859-5, Cyrillic
        if (b == 0xA0)
            return 0x00A0;
        if (b == 0xAD)
            return 0x00AD;
        if (b == 0xF0)
            return 0x2116;
        if (b == 0xFD)
            return 0x00A7;
        return char16_t(0x0400 + k);
    case 2: // ISO 8859-6, Arabic
        if (b == 0xA0 || b == 0xA4 || b == 0xAD)
            return b;
        if (b == 0xAC)
            return 0x060C;
        if (b == 0xBB)
            return 0x061B;
        if (b == 0xBF)
            return 0x061F;
        if (b >= 0xC1 && b <= 0xDA)
            return char16_t(0x0621 + (b - 0xC1));
        if (b >= 0xE0 && b <= 0xF2)
            return char16_t(0x0640 + (b - 0xE0));
        return 0;
    case 3: return c8859_7[k]; // ISO 8859-7, Greek
    case 4:                    // ISO 8859-8, Hebrew
        if (b == 0xA0 || (b >= 0xA2 && b <= 0xA9) || (b >= 0xAB && b <= 0xB9) || (b >= 0xBB && b <= 0xBE))
            return b;
        if (b == 0xAA)
            return 0x00D7;
        if (b == 0xBA)
            return 0x00F7;
        if (b == 0xDF)
            return 0x2017;
        if (b >= 0xE0 && b <= 0xFA)
            return char16_t(0x05D0 + (b - 0xE0));
        if (b == 0xFD)
            return 0x200E;
        if (b == 0xFE)
            return 0x200F;
        return 0;
    default: return c6937[k]; // ISO 6937, Latin
    }
}

// The teletext colours of the alpha codes 0x00-0x07; white is the display line's own.
QString fColo(quint8 b)
{
    static const quint32 cColo[8] = {0x000000, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    return melvoCuex::fColoText(cColo[b & 7]);
}

// The text of one subtitle's text fields: 0x8A breaks the line, 0x80-0x83 are italics and
// underline on and off, 0x00-0x07 the colour to the end of the row; the other control
// codes (boxing, heights, mosaics) place or box the text and are not drawn here, and 0x8F
// fills the unused rest of a field.
QStringList fText(const QByteArray& bText, int iTabl)
{
    melvoCuex::Line oLine;
    QString sRuns;
    auto fFlus = [&] {
        oLine.fText(melvoCuex::fTextEsca(sRuns));
        sRuns.clear();
    };
    int iDiac = 0; // a pending diacritic of ISO 6937 (0xC1-0xCF), 0 none
    auto fDiac = [&](QChar cBase) {
        if (iDiac == 0)
            return false;
        const int k = iDiac - 0xC1;
        iDiac = 0;
        if (!cBase.isNull() && cBase.isLetter() && c6937Diac[k]) {
            sRuns += (QString(cBase) + QChar(c6937Diac[k])).normalized(QString::NormalizationForm_C);
            return true;
        }
        if (c6937Spac[k])
            sRuns += QChar(c6937Spac[k]);
        return false;
    };
    for (const char cByte : bText) {
        const quint8 b = quint8(cByte);
        if (iTabl == 0 && b >= 0xC1 && b <= 0xCF) {
            fDiac(QChar());
            iDiac = b;
            continue;
        }
        const char16_t c = b >= 0x20 && (b < 0x7F || b >= 0xA0) ? fChar(iTabl, b) : 0;
        if (c) {
            if (!fDiac(QChar(c)))
                sRuns += QChar(c);
            continue;
        }
        fDiac(QChar());
        if (b == 0x8F)
            continue;
        // Spacing attributes of teletext (the colours among them) take a character cell.
        if (b < 0x20)
            sRuns += QLatin1Char(' ');
        if (b <= 0x07 || b == 0x8A || (b >= 0x80 && b <= 0x83))
            fFlus();
        if (b <= 0x07) {
            oLine.sColo = fColo(b);
        } else if (b == 0x8A) {
            oLine.fBrea();
            oLine.sColo.clear(); // each row begins in white
        } else if (b == 0x80 || b == 0x81) {
            oLine.bI = b == 0x80;
        } else if (b == 0x82 || b == 0x83) {
            oLine.bU = b == 0x82;
        }
    }
    fDiac(QChar());
    fFlus();
    return oLine.fDone();
}

// A GSI field of digits; -1 when it holds anything else (spaces around it allowed).
int fNumb(const QByteArray& bGsix, int iFrom, int iSize)
{
    const QByteArray b = bGsix.mid(iFrom, iSize).trimmed();
    bool bOkay = !b.isEmpty();
    for (char c : b)
        bOkay = bOkay && c >= '0' && c <= '9';
    return bOkay ? b.toInt() : -1;
}
} // namespace

melvoSrtx::Resu fReadAll(const QByteArray& bByte, int iPrev, melvoForm::Carry oCarr,
                         const std::function<bool(int)>& fStop, bool bKeep, const melvoCuex::Look& fLook)
{
    melvoCuex::Sink oSink(QStringLiteral("EBU STL"), iPrev, oCarr, fStop, bKeep, fLook);
    if (bByte.size() < cGsix) {
        oSink.fLast(1, QStringLiteral("StlxProbShor"));
        return oSink.fDone();
    }
    const QByteArray bGsix = bByte.first(cGsix);
    // Disk format code: 25 or 30 frames a second.
    const QByteArray bRate = bGsix.mid(3, 8);
    int iRate = 25;
    if (bRate == "STL30.01")
        iRate = 30;
    else if (bRate != "STL25.01")
        oSink.fWarn(1, QStringLiteral("StlxProbRate"), QString::fromLatin1(bRate.toPercentEncoding(" .")));
    const int iTabl = fNumb(bGsix, 12, 2);
    if (iTabl < 0 || iTabl > 4)
        oSink.fWarn(1, QStringLiteral("StlxProbTabl"), QString::fromLatin1(bGsix.mid(12, 2).toPercentEncoding(" ")));
    const int iCode = iTabl < 0 || iTabl > 4 ? 0 : iTabl;
    // The blocks the file holds are read, whatever the GSI block counts.
    const qsizetype iHold = (bByte.size() - cGsix) / cTtix;
    const int iTnbx = fNumb(bGsix, 238, 5);
    if (iTnbx != iHold)
        oSink.fWarn(1, QStringLiteral("StlxProbCoun"),
                    iTnbx < 0 ? QString::fromLatin1(bGsix.mid(238, 5).toPercentEncoding(" ")) : QString::number(iTnbx),
                    QString::number(iHold));
    if ((bByte.size() - cGsix) % cTtix)
        oSink.fWarn(int(qMin(iHold + 2, qsizetype(1) << 30)), QStringLiteral("StlxProbTail"),
                    QString::number((bByte.size() - cGsix) % cTtix));

    auto fBlok = [&bByte](qsizetype k) { return bByte.constData() + cGsix + k * cTtix; };
    // A block's "file line": the GSI block is 1, the first TTI block 2.
    auto fRows = [](qsizetype k) { return int(qMin(k + 2, qsizetype(1) << 30)); };
    auto fTime = [iRate](const char* p, qint64& iMsec) {
        const int h = quint8(p[0]), m = quint8(p[1]), s = quint8(p[2]), f = quint8(p[3]);
        iMsec = ((qint64(h) * 60 + m) * 60 + s) * 1000 + qint64(f) * 1000 / iRate;
        return h <= 23 && m <= 59 && s <= 59 && f < iRate;
    };
    auto fHour = [](const char* p) {
        return QStringLiteral("%1:%2:%3:%4")
            .arg(quint8(p[0]), 2, 10, QLatin1Char('0'))
            .arg(quint8(p[1]), 2, 10, QLatin1Char('0'))
            .arg(quint8(p[2]), 2, 10, QLatin1Char('0'))
            .arg(quint8(p[3]), 2, 10, QLatin1Char('0'));
    };
    for (qsizetype k = 0; k < iHold;) {
        const char* p = fBlok(k);
        const quint8 iEbnx = quint8(p[3]);
        // User data, and comments: no subtitle.
        if (iEbnx == 0xFE || p[15] == 1) {
            ++k;
            continue;
        }
        if (!oSink.fBloc(fRows(k)))
            break;
        melvoCuex::Cue oCuex;
        oCuex.iLine = oSink.iLine;
        oCuex.iRows = fRows(k);
        const bool bTinx = fTime(p + 5, oCuex.iTinx);
        const bool bTout = fTime(p + 9, oCuex.iTout);
        // The text: this block's, and that of the extension blocks of the same subtitle
        // number after it, up to the last (0xFF).
        QByteArray bText(p + 16, cText);
        const quint16 iNumb = quint16(quint8(p[1]) | (quint8(p[2]) << 8));
        qsizetype j = k + 1;
        for (quint8 e = iEbnx; e != 0xFF && j < iHold && j - k < cExte; ++j) {
            const char* q = fBlok(j);
            if (quint16(quint8(q[1]) | (quint8(q[2]) << 8)) != iNumb || quint8(q[3]) == 0xFE)
                break;
            e = quint8(q[3]);
            bText.append(q + 16, cText);
        }
        const qsizetype iNext = j;
        if (!bTinx || !bTout) {
            if (!oSink.fCrit(oCuex.iRows, QStringLiteral("StlxProbHour"), fHour(bTinx ? p + 9 : p + 5)))
                break;
            k = iNext;
            continue;
        }
        oCuex.lText = fText(bText, iCode);
        oSink.fCuex(oCuex);
        k = iNext;
    }
    return oSink.fDone();
}
} // namespace melvoStlx
