// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoCuex.h"

#include <utility>

namespace melvoCuex {
namespace {
// Tells a subtitle format from a file's suffix, supplies the problem texts and time text, and
// builds styled lines and the final list of blocks. Line writes text with nested tags that follow
// the wanted styles, and fDone hands over its finished lines. Sink counts blocks in fBloc, records
// problems in fWarn, fCrit and fLast, and turns cues into blocks in fCuex; its fDone comes last,
// as it moves the results out. The counter iLine ties a problem to its block, and the error text
// grows in the order of the calls.
struct Mess
{
    const char* sKeyx;
    // A text may hold %3 and %4, which Sink::fDeta replaces with its arguments.
    const char16_t* sText;
};
// clang-format off
const Mess cMess[] = {
    {"FormProbOrde", u"time in >= time out"},
    {"FormProbPrev", u"time in < previous time out"},
    {"FormProbMore", u"more than 4 lines (the lines after the 4th are left out)"},
    {"FormProbHour", u"time past 99:59:59,999"},
    {"VttxProbHead", u"first line is not WEBVTT"},
    {"VttxProbHour", u"timing line not read (expected [hh:]mm:ss.ttt --> [hh:]mm:ss.ttt)"},
    {"VttxProbCuex", u"cue identifier without a timing line"},
    {"VttxProbUtf8", u"bytes that are not UTF-8 (shown as \uFFFD)"},
    {"SsaxProbHead", u"first line is not [Script Info]"},
    {"SsaxProbFiel", u"Dialogue line with fewer than %3 fields"},
    {"SsaxProbHour", u"time not read (expected h:mm:ss.cc): %3"},
    {"StlxProbShor", u"file shorter than its GSI block (1024 bytes)"},
    {"StlxProbRate", u"disk format code '%3' unknown (25 frames a second taken)"},
    {"StlxProbTabl", u"character code table '%3' unknown (Latin, 00, taken)"},
    {"StlxProbCoun", u"the GSI block counts %3 TTI blocks, the file holds %4"},
    {"StlxProbTail", u"the file ends inside a TTI block (%3 bytes left out)"},
    {"StlxProbHour", u"time code out of range (%3)"},
    {"DcpxProbDtdx", u"a document type declaration (DTD) is not read"},
    {"DcpxProbRoot", u"root element is neither DCSubtitle nor SubtitleReel"},
    {"DcpxProbForm", u"not well-formed XML (%3)"},
    {"DcpxProbHour", u"TimeIn or TimeOut not read (%3)"},
    {"DcpxProbImag", u"image subtitle (no text to show)"},
};
// clang-format on
} // namespace

Kind fKind(const QString& sFile)
{
    const qsizetype iDott = sFile.lastIndexOf(QLatin1Char('.'));
    // Both kinds of slash count, so a dot in a folder name is not taken for a suffix:
    // "films.v2/intro" gives None.
    const qsizetype iSlas = qMax(sFile.lastIndexOf(QLatin1Char('/')), sFile.lastIndexOf(QLatin1Char('\\')));
    if (iDott < 0 || iDott < iSlas)
        return None;
    const QString sSuff = sFile.sliced(iDott + 1).toLower();
    if (sSuff == QLatin1String("vtt"))
        return Vttx;
    if (sSuff == QLatin1String("ssa") || sSuff == QLatin1String("ass"))
        return Ssax;
    if (sSuff == QLatin1String("stl"))
        return Stlx;
    if (sSuff == QLatin1String("xml"))
        return Dcpx;
    return None;
}

QString fSaveName(const QString& sFile)
{
    // The suffix is added, not replaced: "film.vtt" becomes "film.vtt.srt", a name different from
    // the source file's.
    return sFile + QStringLiteral(".srt");
}

QString fMessDefa(const QString& sKeyx)
{
    for (const Mess& m : cMess)
        if (sKeyx == QLatin1String(m.sKeyx))
            return QString::fromUtf16(m.sText);
    // An unknown key comes back unchanged, so a problem still shows something.
    return sKeyx;
}

QStringList fMessKeys()
{
    QStringList lKeyx;
    for (const Mess& m : cMess)
        lKeyx << QString::fromLatin1(m.sKeyx);
    return lKeyx;
}

QString fMess(const Look& fLook, const QString& sKeyx)
{
    if (fLook) {
        const QString sText = fLook(sKeyx);
        // An empty answer, or the key itself, counts as no translation, and the built-in text is
        // used.
        if (!sText.isEmpty() && sText != sKeyx)
            return sText;
    }
    return fMessDefa(sKeyx);
}

QString fHourText(qint64 iMsec)
{
    // Negative times become 0 and times past cHourMaxi become cHourMaxi. As an example, 3723004 ms
    // gives 01:02:03,004.
    iMsec = qBound(qint64(0), iMsec, cHourMaxi);
    const qint64 iSeco = iMsec / 1000;
    return QStringLiteral("%1:%2:%3,%4")
        .arg(iSeco / 3600, 2, 10, QLatin1Char('0'))
        .arg(iSeco / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(iSeco % 60, 2, 10, QLatin1Char('0'))
        .arg(iMsec % 1000, 3, 10, QLatin1Char('0'));
}

QString fTextEsca(QStringView sText)
{
    QString sOutp;
    sOutp.reserve(sText.size());
    for (QChar c : sText) {
        if (c == QLatin1Char('<'))
            sOutp += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            sOutp += QLatin1String("&gt;");
        else if (c == QLatin1Char('&'))
            sOutp += QLatin1String("&amp;");
        else
            sOutp += c;
    }
    return sOutp;
}

QString fColoText(quint32 iRgbx)
{
    // Bits above the lower 24 are dropped. White gives an empty text, which Line::fSync treats as
    // needing no font tag; 0x0000FF gives "#0000ff".
    iRgbx &= 0xFFFFFF;
    if (iRgbx == 0xFFFFFF)
        return QString();
    return QStringLiteral("#%1").arg(iRgbx, 6, 16, QLatin1Char('0'));
}

// ---- Line ----

void Line::fShut(int iFrom)
{
    static const QLatin1String cShut[4] = {QLatin1String("</b>"), QLatin1String("</i>"), QLatin1String("</u>"),
                                           QLatin1String("</font>")};
    // The tags close in the reverse of the order b, i, u, font in which fSync opens them, down to
    // iFrom. Those below iFrom stay open.
    for (int k = 3; k >= iFrom; --k) {
        if (bOpen[k])
            sLine += cShut[k];
        bOpen[k] = false;
    }
    if (iFrom <= 3)
        sOpen.clear();
}

void Line::fSync()
{
    const bool bWant[4] = {bB, bI, bU, !sColo.isEmpty()};
    int iFrom = 0;
    // Finds the first tag whose state has to change; an open font tag also counts as changed when
    // its colour differs. With b and i open and only i wanted, this stops at 0: i and b are closed
    // and i is opened again.
    while (iFrom < 4 && bWant[iFrom] == bOpen[iFrom] && (iFrom < 3 || sColo == sOpen))
        ++iFrom;
    if (iFrom == 4)
        return;
    // Tags nest: what opened after the first one that changes closes with it.
    fShut(iFrom);
    static const QLatin1String cOpen[3] = {QLatin1String("<b>"), QLatin1String("<i>"), QLatin1String("<u>")};
    for (int k = iFrom; k < 4; ++k) {
        if (!bWant[k])
            continue;
        if (k < 3) {
            sLine += cOpen[k];
        } else {
            sLine += QStringLiteral("<font color=\"%1\">").arg(sColo);
            sOpen = sColo;
        }
        bOpen[k] = true;
    }
}

void Line::fText(QStringView sText)
{
    if (sText.isEmpty())
        return;
    // Tags are written only when text follows, so a style switched on and off with nothing between
    // leaves no empty tags. The text itself is added as it comes, without escaping.
    fSync();
    sLine += sText;
}

void Line::fBrea()
{
    // Closing all tags makes each line complete by itself. The wanted styles are not touched, so
    // the next text opens them again on the new line.
    fShut(0);
    lLine << std::exchange(sLine, QString());
}

QStringList Line::fDone()
{
    // The current line is ended even when it is empty, so the list has at least one entry. The
    // exchange leaves the list empty for the next use.
    fBrea();
    return std::exchange(lLine, QStringList());
}

// ---- Sink ----

Sink::Sink(QString pForm, int pPrev, melvoForm::Carry pCarr, const std::function<bool(int)>& pStop, bool pKeep,
           Look pLook)
    : sForm(std::move(pForm)), iPrev(pPrev), oCarr(pCarr), fStop(pStop), bKeep(pKeep), fLook(std::move(pLook))
{
}

QString Sink::fDeta(const QString& sKeyx, const QString& sArg3, const QString& sArg4) const
{
    // What a file puts in a problem never breaks the problem text into entries of its own.
    auto fSafe = [](QString s) {
        for (QChar& c : s)
            if (c == QLatin1Char('|'))
                c = QChar(0x00A6);
            else if (c.category() == QChar::Other_Control)
                c = QLatin1Char(' ');
        return s;
    };
    QString sText = fMess(fLook, sKeyx);
    sText.replace(QStringLiteral("%3"), fSafe(sArg3));
    sText.replace(QStringLiteral("%4"), fSafe(sArg4));
    return sForm + QStringLiteral(u" \u00B7 ") + sText;
}

bool Sink::fBloc(int iRows)
{
    // The stop is asked for before anything changes: a stopped reading neither raises the counter
    // nor reports a pending skip.
    if (fStop && fStop(iRows)) {
        bStop = true;
        return false;
    }
    if (iSkipRows > 0) {
        sErro += melvoSrtx::fErroSkip(iSkipLine, iSkipRows, iRows);
        iSkipRows = 0;
    }
    ++iLine;
    return true;
}

void Sink::fWarn(int iRows, const QString& sKeyx, const QString& sArg3, const QString& sArg4)
{
    sErro += melvoSrtx::fErroEntr(iLine, iRows, fDeta(sKeyx, sArg3, sArg4));
}

bool Sink::fCrit(int iRows, const QString& sKeyx, const QString& sArg3, const QString& sArg4)
{
    fWarn(iRows, sKeyx, sArg3, sArg4);
    // Without bKeep the reading ends here: the closing entry waits in sHalt until fDone, and false
    // tells the caller to stop.
    if (!bKeep) {
        sHalt = melvoSrtx::fErroStop(iLine, iRows);
        bOkay = false;
        return false;
    }
    // Said once the next block is found: where the reading goes on.
    if (iSkipRows == 0) {
        // Only the first problem of a run is noted: critical ones at rows 12 and 15 with no fBloc
        // between them give one skip, from row 12, counted once.
        iSkipLine = iLine;
        iSkipRows = iRows;
        ++iSkip;
    }
    return true;
}

void Sink::fLast(int iRows, const QString& sKeyx, const QString& sArg3)
{
    fWarn(iRows, sKeyx, sArg3);
    // A skip still pending is closed with 0 in place of the row where reading goes on, since no
    // block follows.
    if (iSkipRows > 0) {
        sErro += melvoSrtx::fErroSkip(iSkipLine, iSkipRows, 0);
        iSkipRows = 0;
    }
    if (bKeep) {
        sErro += melvoSrtx::fErroSkip(iLine, iRows, 0);
        ++iSkip;
    } else {
        sHalt = melvoSrtx::fErroStop(iLine, iRows);
        bOkay = false;
    }
}

void Sink::fCuex(const Cue& oCuex)
{
    // Its problems go by the counter it was read with, also when the format's cues are
    // checked in an order of their own.
    const int iNow = std::exchange(iLine, oCuex.iLine);
    // These checks only warn; the cue is added either way. iLast moves on only for a cue in order:
    // after 1 to 5 s, a cue from 3 to 4 s is warned about and the next is still compared with 5 s.
    if (oCuex.iTinx > cHourMaxi || oCuex.iTout > cHourMaxi)
        fWarn(oCuex.iRows, QStringLiteral("FormProbHour"));
    if (oCuex.iTinx >= oCuex.iTout)
        fWarn(oCuex.iRows, QStringLiteral("FormProbOrde"));
    else if (oCuex.iTinx < iLast)
        fWarn(oCuex.iRows, QStringLiteral("FormProbPrev"));
    else
        iLast = oCuex.iTout;
    melvoSrtx::Block oBloc;
    oBloc.sTinx = fHourText(oCuex.iTinx);
    oBloc.sTout = fHourText(oCuex.iTout);
    oBloc.iLine = oCuex.iLine;
    oBloc.iRows = oCuex.iRows;
    oBloc.iPrev = iPrev;
    int k = 0;
    for (const QString& sText : oCuex.lText) {
        // Lines that are empty once cleaned take up none of the four places, so the limit counts
        // only lines with text.
        if (melvoForm::fTextClean(sText).isEmpty())
            continue;
        if (k == 4) {
            fWarn(oCuex.iRows, QStringLiteral("FormProbMore"));
            break;
        }
        melvoForm::Scan oScan;
        oBloc.sText[k] = melvoForm::fLineForm(sText, oCarr, &oScan);
        melvoSrtx::fVeriText(oCuex.iRows, oBloc.sText[k], oCuex.iLine, sErro, oScan.bWide);
        // Each line keeps the carry as it stands after that line; the unused places get the last
        // one, so all four are filled.
        oBloc.oCarr[k] = oCarr;
        ++k;
    }
    for (int j = k; j < 4; ++j)
        oBloc.oCarr[j] = oCarr;
    oBloc.iMeas = k;
    // Marks how long the problem text is once this block's own problems are in it.
    oBloc.iErro = sErro.size();
    iText = qMax(iText, k);
    lBloc.push_back(std::move(oBloc));
    iLine = iNow;
}

melvoSrtx::Resu Sink::fDone()
{
    if (iSkipRows > 0 && !bStop) {
        sErro += melvoSrtx::fErroSkip(iSkipLine, iSkipRows, 0);
        iSkipRows = 0;
    }
    // The STOPPED entry ends the list, after the problems of the cues a format checks once
    // all are read.
    sErro += sHalt;
    melvoSrtx::Resu oResu;
    oResu.bStop = bStop;
    oResu.bOkay = bOkay;
    oResu.iSkip = iSkip;
    oResu.iText = iText;
    oResu.iPrev = iPrev;
    oResu.oCarr = oCarr;
    // The last block's end time has to be read before the list is moved out below. It stays unset
    // when the reading was stopped or gave no blocks.
    if (!bStop && !lBloc.empty())
        oResu.sStop = lBloc.back().sTout;
    oResu.sErro = std::move(sErro);
    oResu.lBloc = std::move(lBloc);
    return oResu;
}
} // namespace melvoCuex
