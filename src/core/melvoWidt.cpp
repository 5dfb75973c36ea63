// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoWidt.h"

#include <QChar>

namespace melvoWidt {
namespace {
// Tags of the display's HTML that change more than the colour: a line holding one is
// measured by the document itself. Unknown tags are dropped by the document and here.
bool fWidtTagsKnow(QStringView sName)
{
    static const char* const sKnow[] = {
        "a",   "address", "big",   "blockquote", "body",   "br",     "center", "cite", "code", "dd",    "dfn",
        "div", "dl",      "dt",    "em",         "h1",     "h2",     "h3",     "h4",   "h5",   "h6",    "head",
        "hr",  "html",    "img",   "kbd",        "li",     "meta",   "nobr",   "ol",   "p",    "pre",   "qt",
        "s",   "samp",    "small", "span",       "strike", "strong", "style",  "sub",  "sup",  "table", "tbody",
        "td",  "tfoot",   "th",    "thead",      "title",  "tr",     "tt",     "ul",   "var"};
    for (const char* s : sKnow)
        if (sName.compare(QLatin1String(s), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

struct objWidtPars
{
    Draw oDraw;
    int iB = 0, iI = 0, iU = 0;
    unsigned char iBase = 0;
    bool bBlan = false; // a blank is due before the next drawn character
    unsigned char iBlan = 0;
    QString sText;
    unsigned char iCurr = 0;

    unsigned char fStyl() const
    {
        return static_cast<unsigned char>(iBase | (iB > 0 ? Bold : 0) | (iI > 0 ? Ital : 0) | (iU > 0 ? Unde : 0));
    }
    void fFlus()
    {
        if (!sText.isEmpty())
            oDraw.lRuns.append(Run{sText, iCurr});
        sText.clear();
    }
    void fPut(QStringView sChar, unsigned char iStyl)
    {
        if (iStyl != iCurr) {
            fFlus();
            iCurr = iStyl;
        }
        sText += sChar;
    }
    // A run of blanks is drawn as one blank, in the style where the run began; blanks
    // before the first character are not drawn.
    void fBlan()
    {
        if (!bBlan) {
            bBlan = true;
            iBlan = fStyl();
        }
    }
    void fBlanPut()
    {
        if (bBlan && (!sText.isEmpty() || !oDraw.lRuns.isEmpty()))
            fPut(u" ", iBlan);
        bBlan = false;
    }
    void fChar(QStringView sChar)
    {
        fBlanPut();
        fPut(sChar, fStyl());
    }
    void fTags(QStringView sTags)
    {
        bool bClos = sTags.startsWith(QLatin1Char('/'));
        QStringView sRest = bClos ? sTags.mid(1) : sTags;
        qsizetype n = 0;
        while (n < sRest.size() && (sRest.at(n).isLetterOrNumber()))
            ++n;
        const QStringView sName = sRest.left(n);
        if (sName.isEmpty() || !sRest.at(0).isLetter()) {
            oDraw.bExac = false;
            return;
        }
        const QStringView sAttr = sRest.mid(n).trimmed();
        int* pDept = nullptr;
        if (sName.compare(QLatin1String("b"), Qt::CaseInsensitive) == 0)
            pDept = &iB;
        else if (sName.compare(QLatin1String("i"), Qt::CaseInsensitive) == 0)
            pDept = &iI;
        else if (sName.compare(QLatin1String("u"), Qt::CaseInsensitive) == 0)
            pDept = &iU;
        if (pDept) {
            if (!sAttr.isEmpty())
                oDraw.bExac = false;
            else if (bClos)
                *pDept = qMax(0, *pDept - 1);
            else
                ++*pDept;
            return;
        }
        if (sName.compare(QLatin1String("font"), Qt::CaseInsensitive) == 0) {
            // A coloured font changes no width; a face or a size does.
            if (!bClos && !sAttr.isEmpty() && !sAttr.startsWith(QLatin1String("color="), Qt::CaseInsensitive))
                oDraw.bExac = false;
            if (!bClos && sAttr.size() > 6 && sAttr.mid(6).contains(QLatin1Char(' ')))
                oDraw.bExac = false;
            return;
        }
        if (fWidtTagsKnow(sName))
            oDraw.bExac = false;
    }
};
} // namespace

Draw fWidtDraw(QStringView sForm, unsigned char iBase)
{
    objWidtPars oPars;
    oPars.iBase = iBase;
    oPars.iCurr = iBase;
    const qsizetype iSize = sForm.size();
    for (qsizetype i = 0; i < iSize; ++i) {
        const QChar c = sForm.at(i);
        if (c == QLatin1Char('<')) {
            const qsizetype j = sForm.indexOf(QLatin1Char('>'), i + 1);
            if (j < 0) {
                oPars.oDraw.bExac = false;
                break;
            }
            oPars.fTags(sForm.mid(i + 1, j - i - 1));
            i = j;
            continue;
        }
        if (c == QLatin1Char('>')) {
            oPars.oDraw.bExac = false;
            oPars.fChar(sForm.mid(i, 1));
            continue;
        }
        if (c == QLatin1Char('&')) {
            const qsizetype j = sForm.indexOf(QLatin1Char(';'), i + 1);
            const QStringView sEnti = j > i ? sForm.mid(i + 1, j - i - 1) : QStringView();
            char32_t iCode = 0;
            if (sEnti == QLatin1String("amp"))
                iCode = '&';
            else if (sEnti == QLatin1String("lt"))
                iCode = '<';
            else if (sEnti == QLatin1String("gt"))
                iCode = '>';
            else if (sEnti == QLatin1String("quot"))
                iCode = '"';
            else if (sEnti == QLatin1String("apos"))
                iCode = '\'';
            else if (sEnti == QLatin1String("nbsp"))
                iCode = 0xa0;
            else if (sEnti.size() > 1 && sEnti.at(0) == QLatin1Char('#')) {
                bool bOkay = false;
                const bool bHexa = sEnti.at(1) == QLatin1Char('x') || sEnti.at(1) == QLatin1Char('X');
                const uint iValu = (bHexa ? sEnti.mid(2) : sEnti.mid(1)).toUInt(&bOkay, bHexa ? 16 : 10);
                if (bOkay && iValu > 0x20 && iValu <= 0x10ffff && !(iValu >= 0xd800 && iValu < 0xe000))
                    iCode = iValu;
            }
            if (iCode == 0) {
                oPars.oDraw.bExac = false;
                oPars.fChar(sForm.mid(i, 1));
                continue;
            }
            oPars.fChar(QString::fromUcs4(&iCode, 1));
            i = j;
            continue;
        }
        if (c.isSpace() && c.unicode() != 0xa0) {
            oPars.fBlan();
            continue;
        }
        if (c.category() == QChar::Other_Control)
            oPars.oDraw.bExac = false;
        if (c.isHighSurrogate() && i + 1 < iSize && sForm.at(i + 1).isLowSurrogate()) {
            oPars.fChar(sForm.mid(i, 2));
            ++i;
            continue;
        }
        oPars.fChar(sForm.mid(i, 1));
    }
    // A blank before a closing tag at the end is drawn.
    oPars.fBlanPut();
    oPars.fFlus();
    return oPars.oDraw;
}

QString fWidtText(const Draw& oDraw)
{
    QString sText;
    for (const Run& oRun : oDraw.lRuns)
        sText += oRun.sText;
    return sText;
}

int fWidtChar(const Draw& oDraw)
{
    int iChar = 0;
    for (const Run& oRun : oDraw.lRuns) {
        const qsizetype n = oRun.sText.size();
        for (qsizetype i = 0; i < n; ++i, ++iChar)
            if (oRun.sText.at(i).isHighSurrogate() && i + 1 < n && oRun.sText.at(i + 1).isLowSurrogate())
                ++i;
    }
    return iChar;
}

bool fWidtSafeChar(char16_t u)
{
    if (u < 0x20 || (u >= 0x7f && u < 0xa0))
        return false; // controls
    if (u < 0x0300)
        return true; // Latin, IPA, spacing modifiers
    if (u < 0x0370)
        return false; // combining diacritics
    if (u < 0x0483)
        return true; // Greek, Cyrillic
    if (u < 0x048a)
        return false; // Cyrillic combining marks
    if (u < 0x0530)
        return true; // Cyrillic
    if (u < 0x1e00)
        return false; // Armenian to Mongolian and the rest: marks, joining, reordering
    if (u < 0x2000)
        return true; // Latin and Greek extended
    if (u <= 0x200f || (u >= 0x2028 && u <= 0x202e) || (u >= 0x2060 && u <= 0x206f))
        return false; // special spaces, joiners, direction marks
    if (u < 0x20d0)
        return true; // punctuation, super- and subscripts, currency
    if (u < 0x2100)
        return false; // combining marks for symbols
    if (u < 0x2c00)
        return true; // letterlike, arrows, mathematical and other symbols
    if (u < 0x3000)
        return false;
    if (u == 0x302a || (u > 0x302a && u <= 0x302f) || u == 0x3099 || u == 0x309a)
        return false; // CJK and kana combining marks
    if (u < 0xa000)
        return true; // CJK symbols, kana, ideographs
    if (u < 0xac00)
        return false;
    if (u < 0xd7a4)
        return true; // Hangul syllables
    if (u >= 0xff01 && u <= 0xffdc)
        return true; // full- and halfwidth forms
    return false;    // surrogates, private use, compatibility forms, specials
}

bool fWidtSafe(QStringView sText)
{
    for (const QChar c : sText)
        if (!fWidtSafeChar(c.unicode()))
            return false;
    return true;
}

int fWidtHigh(double dSum)
{
    const double dHigh = dSum * 1.02 + 2.0;
    return dHigh >= 2147483647.0 ? 2147483647 : int(dHigh) + 1;
}
} // namespace melvoWidt
