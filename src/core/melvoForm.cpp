// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoForm.h"

#include <utility>

namespace melvoForm {
namespace {
// One pair of tags and the flag that says the style is still open.
void fTagsBala(QString& sLine, const QString& sOpen, const QString& sClos, bool bOpen, bool bClos, bool& bCarr,
               bool& bChan)
{
    if (bOpen && !bClos) {
        sLine.append(sClos);
        bChan = true;
        bCarr = true;
    } else if (bClos && !bOpen) {
        sLine.prepend(sOpen);
        bChan = true;
        bCarr = false;
    }
}
} // namespace

Scan fLineScan(QStringView sLine)
{
    Scan oScan;
    const qsizetype iLeng = sLine.size();
    const QChar* p = sLine.data();
    for (qsizetype i = 0; i < iLeng; ++i) {
        const char16_t c = p[i].unicode();
        if (c >= 0x100) {
            oScan.bWide = true;
            continue;
        }
        // Letters and most punctuation begin nothing the tidying or the tags look for.
        if (c > u'>' && c != u'[' && c != u'{')
            continue;
        const char16_t n = i + 1 < iLeng ? p[i + 1].unicode() : 0;
        switch (c) {
        case u'\t': oScan.bPair = true; break;
        case u' ':
            if (n == u' ' || n == u'.' || n == u':' || n == u',' || n == u'!' || n == u'?' || n == u')' || n == u']' ||
                n == u'}')
                oScan.bPair = true;
            break;
        case u'(':
        case u'[':
        case u'{':
            if (n == u' ')
                oScan.bPair = true;
            break;
        case u'<': {
            oScan.bTags = true;
            if (n == u'<')
                oScan.bPair = true;
            // "<b>", "</b>" and the like: the slash moves the letter and the '>' one on.
            const qsizetype k = n == u'/' ? i + 2 : i + 1;
            if (k + 1 < iLeng && p[k + 1].unicode() == u'>') {
                const char16_t t = p[k].unicode();
                const int iBase = t == u'b' ? 0 : t == u'i' ? 2 : t == u'u' ? 4 : -1;
                if (iBase >= 0)
                    oScan.iStyl |= static_cast<unsigned char>(1u << (iBase + (n == u'/' ? 1 : 0)));
            }
            break;
        }
        case u'>':
            if (n == u'>')
                oScan.bPair = true;
            break;
        default: break;
        }
    }
    return oScan;
}

QString fLineTidyFull(QString sLine)
{
    sLine = sLine.trimmed();
    sLine.replace(QLatin1Char('\t'), QLatin1Char(' '));
    // QString::replace works left to right on non-overlapping matches and never rescans
    // its output, so a run of n spaces becomes a run of n/2 rounded up.
    sLine.replace(QStringLiteral("  "), QStringLiteral(" "));
    static const char* const sPair[13][2] = {
        {" .", "."}, {" :", ":"}, {" ,", ","}, {" !", "!"}, {" ?", "?"}, {"( ", "("}, {" )", ")"},
        {"[ ", "["}, {" ]", "]"}, {"{ ", "{"}, {" }", "}"}, {"<<", "<"}, {">>", ">"},
    };
    for (const auto& p : sPair)
        sLine.replace(QLatin1String(p[0]), QLatin1String(p[1]));
    return sLine;
}

namespace {
// QString::replace of the two characters a, b by the one character c, in place: matches
// are found from left to right, each search going on after the previous match, and what
// was written is never searched again.
qsizetype fPairRepl(QChar* p, qsizetype n, char16_t a, char16_t b, char16_t c)
{
    qsizetype i = 0;
    while (i + 1 < n && !(p[i].unicode() == a && p[i + 1].unicode() == b))
        ++i;
    if (i + 1 >= n)
        return n;
    qsizetype o = i;
    while (i < n) {
        if (i + 1 < n && p[i].unicode() == a && p[i + 1].unicode() == b) {
            p[o++] = QChar(c);
            i += 2;
        } else {
            p[o++] = p[i++];
        }
    }
    return o;
}

// fLineTidyFull in one buffer: the same passes in the same order, each a loop over the
// characters instead of a search and a new string.
QString fLineTidyPair(QString sLine)
{
    sLine = sLine.trimmed();
    QChar* p = sLine.data();
    qsizetype n = sLine.size();
    // The passes only take characters away: a pass of a character the line does not hold
    // has nothing to do, then or later.
    quint64 iHave = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c == u'\t')
            p[i] = QChar(u' ');
        if (c < 0x40)
            iHave |= quint64(1) << p[i].unicode();
        else if (c == u'[' || c == u']' || c == u'{' || c == u'}')
            iHave |= quint64(1) << (c == u'[' ? 1 : c == u']' ? 2 : c == u'{' ? 3 : 4);
    }
    // '[', ']', '{' and '}' take the bits of four controls, which the passes never look for.
    auto fHave = [iHave](char16_t c) {
        const int iBit = c < 0x40 ? int(c) : c == u'[' ? 1 : c == u']' ? 2 : c == u'{' ? 3 : 4;
        return (iHave >> iBit) & 1;
    };
    if (fHave(u' '))
        n = fPairRepl(p, n, u' ', u' ', u' ');
    static const char16_t sPair[13][3] = {
        {u' ', u'.', u'.'}, {u' ', u':', u':'}, {u' ', u',', u','}, {u' ', u'!', u'!'}, {u' ', u'?', u'?'},
        {u'(', u' ', u'('}, {u' ', u')', u')'}, {u'[', u' ', u'['}, {u' ', u']', u']'}, {u'{', u' ', u'{'},
        {u' ', u'}', u'}'}, {u'<', u'<', u'<'}, {u'>', u'>', u'>'},
    };
    for (const auto& r : sPair)
        if (fHave(r[0]) && fHave(r[1]))
            n = fPairRepl(p, n, r[0], r[1], r[2]);
    sLine.truncate(n);
    return sLine;
}
} // namespace

QString fLineTidy(QString sLine)
{
    // Trimming only removes characters: a pair absent from the line is absent after it.
    if (!fLineScan(sLine).bPair)
        return sLine.trimmed();
    return fLineTidyPair(std::move(sLine));
}

namespace {
// The style tags a line holds, looked for one by one.
unsigned char fTagsFind(const QString& sLine)
{
    static const char* const sTags[6] = {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>"};
    unsigned char iStyl = 0;
    for (int i = 0; i < 6; ++i)
        if (sLine.contains(QLatin1String(sTags[i])))
            iStyl |= static_cast<unsigned char>(1u << i);
    return iStyl;
}

// Step 5 and 6 of the forming, on a tidied line; bTags false: the line holds no "<".
// iStyl: the style tags of the line (fLineScan's), or -1 to look for them.
QString fLineTags(QString sLine, Carry& pCarr, bool bTags, int iStyl = -1)
{
    bool bChan = false;
    if (bTags) {
        const unsigned char t = iStyl < 0 ? fTagsFind(sLine) : static_cast<unsigned char>(iStyl);
        fTagsBala(sLine, QStringLiteral("<b>"), QStringLiteral("</b>"), t & 1, t & 2, pCarr.bB, bChan);
        fTagsBala(sLine, QStringLiteral("<i>"), QStringLiteral("</i>"), t & 4, t & 8, pCarr.bI, bChan);
        fTagsBala(sLine, QStringLiteral("<u>"), QStringLiteral("</u>"), t & 16, t & 32, pCarr.bU, bChan);
    }
    if (!bChan) {
        if (pCarr.bB)
            sLine = QStringLiteral("<b>") + sLine + QStringLiteral("</b>");
        if (pCarr.bI)
            sLine = QStringLiteral("<i>") + sLine + QStringLiteral("</i>");
        if (pCarr.bU)
            sLine = QStringLiteral("<u>") + sLine + QStringLiteral("</u>");
    }
    return sLine;
}
} // namespace

QString fLineForm(QString sLine, Carry& pCarr, Scan* pScan)
{
    const Scan oScan = fLineScan(sLine);
    if (pScan)
        *pScan = oScan;
    // The tidying never makes a "<" where there was none. A line it leaves as it was (but
    // for its ends) holds the style tags the scan found.
    if (oScan.bPair)
        return fLineTags(fLineTidyPair(std::move(sLine)), pCarr, oScan.bTags);
    return fLineTags(sLine.trimmed(), pCarr, oScan.bTags, oScan.iStyl);
}

QString fLineFormFull(QString sLine, Carry& pCarr)
{
    return fLineTags(fLineTidyFull(std::move(sLine)), pCarr, true);
}

QString fTextClean(QString sText)
{
    sText = sText.trimmed();
    static const char* const sTags[6] = {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>"};
    for (const char* t : sTags)
        sText.remove(QLatin1String(t));
    return sText;
}

int fTextChar(const QString& sText)
{
    int iChar = 0;
    const int iLeng = sText.size();
    for (int i = 0; i < iLeng; ++i, ++iChar)
        if (sText.at(i).isHighSurrogate() && i + 1 < iLeng && sText.at(i + 1).isLowSurrogate())
            ++i;
    return iChar;
}

QStringList fTextPart(const QString& sLine)
{
    return sLine.trimmed().split(QLatin1Char('\\'));
}

TextResu fTextRead(const melvoEnco::Text& oText, Carry oCarr, const std::function<bool(int)>& fStop)
{
    TextResu oResu;
    oResu.lSubt.reserve(size_t(oText.fCoun()));
    for (int iRows = 1; oText.fHave(iRows); ++iRows) {
        if (fStop && fStop(iRows)) {
            oResu.bStop = true;
            break;
        }
        // The parts as fTextPart cuts them, without a list: the trimmed line up to each
        // backslash, empty parts kept.
        const QStringView vLine = oText.fLine(iRows).trimmed();
        Subt oSubt;
        oSubt.iLine = iRows;
        oSubt.iRows = iRows;
        int iPart = 0;
        for (qsizetype iFrom = 0;; ++iPart) {
            const qsizetype iBack = vLine.indexOf(QLatin1Char('\\'), iFrom);
            if (iPart < 4) {
                oSubt.sText[iPart] = fLineForm(vLine.mid(iFrom, iBack < 0 ? -1 : iBack - iFrom).toString(), oCarr);
                oSubt.oCarr[iPart] = oCarr;
            }
            if (iBack < 0)
                break;
            iFrom = iBack + 1;
        }
        ++iPart;
        oSubt.iMeas = qMin(4, iPart);
        oResu.lSubt.push_back(std::move(oSubt));
        oResu.iPart = qMax(oResu.iPart, iPart);
    }
    oResu.oCarr = oCarr;
    return oResu;
}
} // namespace melvoForm
