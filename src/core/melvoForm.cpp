// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoForm.h"

#include <utility>

namespace melvoForm {
namespace {
// One pair of tags and the flag that says the style is still open.
void fTagsBala(QString& sLine, const QString& sOpen, const QString& sClos, bool& bCarr, bool& bChan)
{
    const bool bOpen = sLine.contains(sOpen);
    const bool bClos = sLine.contains(sClos);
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
        case u'<':
            oScan.bTags = true;
            if (n == u'<')
                oScan.bPair = true;
            break;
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

QString fLineTidy(QString sLine)
{
    // Trimming only removes characters: a pair absent from the line is absent after it.
    if (!fLineScan(sLine).bPair)
        return sLine.trimmed();
    return fLineTidyFull(std::move(sLine));
}

namespace {
// Step 5 and 6 of the forming, on a tidied line; bTags false: the line holds no "<".
QString fLineTags(QString sLine, Carry& pCarr, bool bTags)
{
    bool bChan = false;
    if (bTags) {
        fTagsBala(sLine, QStringLiteral("<b>"), QStringLiteral("</b>"), pCarr.bB, bChan);
        fTagsBala(sLine, QStringLiteral("<i>"), QStringLiteral("</i>"), pCarr.bI, bChan);
        fTagsBala(sLine, QStringLiteral("<u>"), QStringLiteral("</u>"), pCarr.bU, bChan);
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
    // The tidying never makes a "<" where there was none.
    sLine = oScan.bPair ? fLineTidyFull(std::move(sLine)) : sLine.trimmed();
    return fLineTags(std::move(sLine), pCarr, oScan.bTags);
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
