// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoVttx.h"

#include "melvoEnco.h"

#include <vector>

namespace melvoVttx {
namespace {
// Reads WebVTT subtitles from raw bytes into a melvoSrtx::Resu. fReadAll decodes the bytes to
// lines, passes the header block and walks the blocks between empty lines, dropping comments,
// style sheets and regions. In a cue block fTimi reads the timing line, then fPayl turns each line
// after it into styled text, with fTags updating the cue's one Styl and fEnti reading character
// references. Cues and problems go into one Sink, whose answers decide whether the reading goes on
// and whose fDone gives the result at either exit.
bool fDigi(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool fSpac(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// [hh:]mm:ss.ttt from iPos on, the hours of two digits or more; -1 when it is not one.
qint64 fTime(QStringView s, qsizetype& iPos)
{
    // Parts fill from the left, so "01:02.500" has its minutes at index 0 and "01:02:03.500" its
    // hours; iPart tells the two forms apart at the end. The first gives 62500.
    qint64 lPart[3] = {0, 0, 0};
    int iPart = 0;
    int iDigi[3] = {0, 0, 0};
    while (true) {
        while (iPos < s.size() && fDigi(s.at(iPos))) {
            // Past 99 hours the time is no time of a show: the digits stop counting there.
            if (iDigi[iPart] < 9)
                lPart[iPart] = lPart[iPart] * 10 + (s.at(iPos).unicode() - u'0');
            ++iDigi[iPart];
            ++iPos;
        }
        if (iPos < s.size() && s.at(iPos) == QLatin1Char(':') && iPart < 2) {
            ++iPos;
            ++iPart;
            continue;
        }
        break;
    }
    if (iPart == 0 || iPos >= s.size() || s.at(iPos) != QLatin1Char('.'))
        return -1;
    ++iPos;
    qint64 iMill = 0;
    int iMdig = 0;
    // Up to four digits are read so that a fourth is noticed and refused: exactly three make the
    // milliseconds.
    while (iPos < s.size() && fDigi(s.at(iPos)) && iMdig < 4) {
        iMill = iMill * 10 + (s.at(iPos).unicode() - u'0');
        ++iMdig;
        ++iPos;
    }
    if (iMdig != 3)
        return -1;
    const qint64 iHour = iPart == 2 ? lPart[0] : 0;
    const qint64 iMinu = iPart == 2 ? lPart[1] : lPart[0];
    const qint64 iSeco = iPart == 2 ? lPart[2] : lPart[1];
    const int iMinD = iPart == 2 ? iDigi[1] : iDigi[0];
    const int iSecD = iPart == 2 ? iDigi[2] : iDigi[1];
    if ((iPart == 2 && iDigi[0] < 2) || iMinD != 2 || iSecD != 2 || iMinu > 59 || iSeco > 59)
        return -1;
    return ((qMin(iHour, qint64(1000)) * 60 + iMinu) * 60 + iSeco) * 1000 + iMill;
}

// "time --> time" and the cue settings after it, which place the cue: not read.
bool fTimi(QStringView s, qint64& iTinx, qint64& iTout)
{
    qsizetype i = 0;
    while (i < s.size() && fSpac(s.at(i)))
        ++i;
    iTinx = fTime(s, i);
    if (iTinx < 0)
        return false;
    while (i < s.size() && fSpac(s.at(i)))
        ++i;
    if (s.mid(i, 3) != QLatin1String("-->"))
        return false;
    i += 3;
    while (i < s.size() && fSpac(s.at(i)))
        ++i;
    iTout = fTime(s, i);
    // The second time must end at a space, a tab or the end of the line: "00:02.000x" is refused.
    return iTout >= 0 && (i == s.size() || fSpac(s.at(i)));
}

QString fColo(QStringView sClas)
{
    struct Colo
    {
        const char* sName;
        quint32 iRgbx;
    };
    static const Colo cColo[] = {{"white", 0xFFFFFF},  {"lime", 0x00FF00},    {"cyan", 0x00FFFF}, {"red", 0xFF0000},
                                 {"yellow", 0xFFFF00}, {"magenta", 0xFF00FF}, {"blue", 0x0000FF}, {"black", 0x000000}};
    // Names are compared with case, and one not listed gives an empty text.
    for (const Colo& c : cColo)
        if (sClas == QLatin1String(c.sName))
            return melvoCuex::fColoText(c.iRgbx);
    return QString();
}

// The style of a cue's text as it is read: open tags, the colours of the open <c> spans.
struct Styl
{
    int iB = 0, iI = 0, iU = 0, iRuby = 0;
    std::vector<QString> lColo;
    void fTake(melvoCuex::Line& oLine) const
    {
        oLine.bB = iB > 0;
        oLine.bI = iI > 0;
        oLine.bU = iU > 0;
        oLine.sColo.clear();
        // The innermost span that has a colour decides. One without, such as c.loud inside c.red,
        // lets the red around it show through.
        for (auto it = lColo.rbegin(); it != lColo.rend(); ++it)
            if (!it->isEmpty()) {
                oLine.sColo = *it;
                break;
            }
    }
};

void fTags(QStringView sTags, Styl& oStyl)
{
    if (sTags.isEmpty() || fDigi(sTags.at(0)))
        return; // a time stamp inside the cue: karaoke timing, not read
    const bool bShut = sTags.at(0) == QLatin1Char('/');
    if (bShut)
        sTags = sTags.sliced(1);
    qsizetype iEnds = 0;
    while (iEnds < sTags.size() && sTags.at(iEnds) != QLatin1Char('.') && !fSpac(sTags.at(iEnds)))
        ++iEnds;
    const QStringView sName = sTags.first(iEnds);
    // Counters, not flags: after two opening b tags and one closing the text is still bold, and a
    // closing tag too many stops at 0.
    auto fStep = [bShut](int& n) { n = bShut ? qMax(0, n - 1) : qMin(n + 1, 1 << 20); };
    if (sName == QLatin1String("b")) {
        fStep(oStyl.iB);
    } else if (sName == QLatin1String("i")) {
        fStep(oStyl.iI);
    } else if (sName == QLatin1String("u")) {
        fStep(oStyl.iU);
    } else if (sName == QLatin1String("rt")) {
        fStep(oStyl.iRuby); // the reading of a ruby is not shown
    } else if (sName == QLatin1String("c")) {
        // A closing tag takes off the innermost span; with none open it does nothing.
        if (bShut) {
            if (!oStyl.lColo.empty())
                oStyl.lColo.pop_back();
            return;
        }
        QString sColo;
        const QStringView sClas = sTags.sliced(iEnds);
        for (qsizetype i = 0; i < sClas.size();) {
            if (sClas.at(i) != QLatin1Char('.')) {
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < sClas.size() && sClas.at(j) != QLatin1Char('.') && !fSpac(sClas.at(j)))
                ++j;
            const QString sFoun = fColo(sClas.mid(i + 1, j - i - 1));
            // The last known colour class wins: c.red.bg_blue stays red, as bg_blue is not in the
            // table.
            if (!sFoun.isEmpty() || sClas.mid(i + 1, j - i - 1) == QLatin1String("white"))
                sColo = sFoun.isEmpty() ? QStringLiteral("white") : sFoun;
            i = j;
        }
        // A span in white takes the display line's own colour again.
        if (sColo == QLatin1String("white"))
            sColo.clear();
        // A span without a colour is pushed too, so that its closing tag removes its own entry and
        // not that of the span around it.
        if (oStyl.lColo.size() < 64)
            oStyl.lColo.push_back(sColo);
    }
}

// One character reference from iPos (at "&"), as the display reads it; iPos moves past it.
QString fEnti(QStringView s, qsizetype& iPos)
{
    const qsizetype iSemi = s.indexOf(QLatin1Char(';'), iPos);
    if (iSemi > iPos && iSemi - iPos <= 10) {
        const QStringView sName = s.mid(iPos + 1, iSemi - iPos - 1);
        QString sChar;
        // These three stay escaped, as fPayl writes the bare signs, while the names below become
        // the character itself.
        if (sName == QLatin1String("amp") || sName == QLatin1String("lt") || sName == QLatin1String("gt"))
            sChar = QLatin1Char('&') + sName.toString() + QLatin1Char(';');
        else if (sName == QLatin1String("nbsp"))
            sChar = QStringLiteral(u"\u00A0");
        else if (sName == QLatin1String("lrm"))
            sChar = QStringLiteral(u"\u200E");
        else if (sName == QLatin1String("rlm"))
            sChar = QStringLiteral(u"\u200F");
        if (!sChar.isEmpty()) {
            iPos = iSemi + 1;
            return sChar;
        }
    }
    // Only the ampersand is consumed here and the caller copies the rest, so "&copy;" comes out as
    // "&amp;copy;".
    ++iPos;
    return QStringLiteral("&amp;");
}

void fPayl(QStringView s, Styl& oStyl, melvoCuex::Line& oLine)
{
    QString sRuns;
    // Hands over the text gathered under the present style; inside an rt tag it is dropped.
    auto fFlus = [&] {
        if (oStyl.iRuby == 0)
            oLine.fText(sRuns);
        sRuns.clear();
    };
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('<')) {
            const qsizetype iShut = s.indexOf(QLatin1Char('>'), i + 1);
            // Tags are matched within one line: an opening bracket with no closing one after it is
            // plain text.
            if (iShut < 0) {
                sRuns += QLatin1String("&lt;");
                ++i;
                continue;
            }
            // Flushed before the tag is applied, or the text ahead of it would take the new style.
            fFlus();
            fTags(s.mid(i + 1, iShut - i - 1), oStyl);
            oStyl.fTake(oLine);
            i = iShut + 1;
        } else if (c == QLatin1Char('&')) {
            sRuns += fEnti(s, i);
        } else if (c == QLatin1Char('>')) {
            sRuns += QLatin1String("&gt;");
            ++i;
        } else {
            sRuns += c;
            ++i;
        }
    }
    fFlus();
    oLine.fBrea();
}

bool fHead(QStringView s)
{
    return s.startsWith(QLatin1String("WEBVTT")) && (s.size() == 6 || fSpac(s.at(6)));
}

// A block of its own that is no cue: a comment, a style sheet, a region of the screen.
bool fMeta(QStringView s)
{
    for (const char* sWord : {"NOTE", "STYLE", "REGION"}) {
        const QLatin1String w(sWord);
        // A first line holding an arrow is taken for a cue even when it begins with one of these
        // words.
        if (s.startsWith(w) && (s.size() == w.size() || fSpac(s.at(w.size()))))
            return !s.contains(QLatin1String("-->"));
    }
    return false;
}
} // namespace

melvoSrtx::Resu fReadAll(const QByteArray& bByte, int iPrev, melvoForm::Carry oCarr,
                         const std::function<bool(int)>& fStop, bool bKeep, const melvoCuex::Look& fLook)
{
    melvoCuex::Sink oSink(QStringLiteral("WebVTT"), iPrev, oCarr, fStop, bKeep, fLook);
    const QStringList lLine = melvoEnco::fEncoLine(melvoEnco::fEncoDeco(bByte, melvoEnco::Utf8));
    const int iCoun = int(lLine.size());
    // Lines count from 1, the way oSink is told them. The views point into lLine, which must
    // outlive them.
    auto fText = [&lLine](int n) { return QStringView(lLine.at(n - 1)); };
    auto fEmpt = [&](int n) { return fText(n).trimmed().isEmpty(); };

    // The count over the raw bytes decides whether to warn; the replacement character only locates
    // the line to name, the last one if none holds it.
    qsizetype iVali = 0, iInva = 0;
    melvoEnco::fEncoUtf8Coun(bByte, iVali, iInva);
    if (iInva > 0) {
        int n = 1;
        while (n < iCoun && !fText(n).contains(QChar(0xFFFD)))
            ++n;
        oSink.fWarn(qMin(n, qMax(iCoun, 1)), QStringLiteral("VttxProbUtf8"));
    }
    // The header block, the WEBVTT line and what follows it up to an empty line, is no cue;
    // reading on past a wrong first line passes over that block all the same.
    if (iCoun == 0 || !fHead(fText(1))) {
        if (!oSink.fCrit(1, QStringLiteral("VttxProbHead")))
            return oSink.fDone();
    }
    int i = 1;
    while (i <= iCoun && !fEmpt(i))
        ++i;
    while (true) {
        while (i <= iCoun && fEmpt(i))
            ++i;
        if (i > iCoun)
            break;
        const int iBegi = i;
        int iEnds = i;
        while (iEnds <= iCoun && !fEmpt(iEnds))
            ++iEnds;
        // Set ahead of each continue below, so that every path moves on to the next block.
        i = iEnds;
        // Passed over before fBloc is called, so such a block is not announced as a subtitle.
        if (fMeta(fText(iBegi).trimmed()))
            continue;
        if (!oSink.fBloc(iBegi))
            break;
        // A cue may open with an identifier line, which puts the timing on its second line; the
        // identifier is not kept.
        const int iTimi = fText(iBegi).contains(QLatin1String("-->")) ? iBegi : iBegi + 1;
        if (iTimi >= iEnds || !fText(iTimi).contains(QLatin1String("-->"))) {
            if (!oSink.fCrit(iBegi, QStringLiteral("VttxProbCuex")))
                break;
            continue;
        }
        melvoCuex::Cue oCuex;
        if (!fTimi(fText(iTimi), oCuex.iTinx, oCuex.iTout)) {
            if (!oSink.fCrit(iTimi, QStringLiteral("VttxProbHour")))
                break;
            continue;
        }
        oCuex.iLine = oSink.iLine;
        oCuex.iRows = iTimi;
        // One style serves all lines of the cue, so an i tag left open runs on into the next line
        // but not into the next cue.
        Styl oStyl;
        melvoCuex::Line oLine;
        for (int n = iTimi + 1; n < iEnds; ++n)
            fPayl(fText(n), oStyl, oLine);
        oCuex.lText = oLine.fDone();
        oSink.fCuex(oCuex);
    }
    return oSink.fDone();
}
} // namespace melvoVttx
