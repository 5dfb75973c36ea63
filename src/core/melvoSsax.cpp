// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoSsax.h"

#include "melvoEnco.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace melvoSsax {
namespace {
// ASCII digits only, unlike QChar::isDigit, which also accepts the digits of other scripts. fTime
// relies on this when it subtracts u'0' to get a digit's value.
bool fDigi(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// h:mm:ss.cc (centiseconds; three digits are read as milliseconds); -1 when it is not one.
qint64 fTime(QStringView s)
{
    s = s.trimmed();
    qint64 lPart[3] = {0, 0, 0};
    int iDigi[3] = {0, 0, 0};
    int iPart = 0;
    qsizetype i = 0;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (fDigi(c)) {
            // At most four digits a part, so the sums below stay far inside qint64.
            if (iDigi[iPart] >= 4)
                return -1;
            lPart[iPart] = lPart[iPart] * 10 + (c.unicode() - u'0');
            ++iDigi[iPart];
        } else if (c == QLatin1Char(':') && iPart < 2) {
            ++iPart;
        } else {
            break;
        }
    }
    // The loop stops at the first character that is neither a digit nor one of the two colons. By
    // then there must be three parts, the minutes and seconds with exactly two digits and at most
    // 59; the hours may have one to four.
    if (iPart != 2 || iDigi[0] < 1 || iDigi[1] != 2 || iDigi[2] != 2 || lPart[1] > 59 || lPart[2] > 59)
        return -1;
    if (i >= s.size() || s.at(i) != QLatin1Char('.'))
        return -1;
    const QStringView sFrac = s.sliced(i + 1);
    if (sFrac.size() < 2 || sFrac.size() > 3 || !std::all_of(sFrac.begin(), sFrac.end(), fDigi))
        return -1;
    const int iFrac = sFrac.toInt();
    // "0:01:02.50" has the parts 0, 1 and 2 and the fraction 50, which gives 62 * 1000 + 500 =
    // 62500 ms. "0:01:02.500" gives the same, its three digits being taken as they are.
    return ((lPart[0] * 60 + lPart[1]) * 60 + lPart[2]) * 1000 + (sFrac.size() == 2 ? iFrac * 10 : iFrac);
}

// &HAABBGGRR& (hexadecimal, SSA/ASS) or a decimal number (SSA): the colour as 0xRRGGBB.
bool fColo(QStringView s, quint32& iRgbx)
{
    s = s.trimmed();
    bool bOkay = false;
    quint64 iBgrx = 0;
    if (s.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        s = s.sliced(2);
        qsizetype n = 0;
        // Stops at the closing "&" or any other character that is no hex digit. With no digit at
        // all the conversion of the empty view fails and the colour is refused.
        while (n < s.size() && n < 8 && QStringLiteral("0123456789abcdefABCDEF").contains(s.at(n)))
            ++n;
        iBgrx = s.first(n).toULongLong(&bOkay, 16);
    } else {
        iBgrx = quint64(s.toLongLong(&bOkay));
    }
    if (!bOkay)
        return false;
    // Swaps the red and blue bytes and drops the alpha above them: &H00FF8040 has blue FF, green
    // 80 and red 40, and becomes 0x4080FF. On a false return iRgbx is left untouched, so callers
    // use it only after true.
    iRgbx = quint32(((iBgrx & 0xFF) << 16) | (iBgrx & 0xFF00) | ((iBgrx >> 16) & 0xFF));
    return true;
}

// The part of a style that is carried into the text. An empty sColo means that no colour was set.
struct Styl
{
    bool bB = false, bI = false, bU = false;
    QString sColo;
};

// "-1" (SSA) and "1" are on, "0" off; a bold weight of 600 or more is bold.
bool fFlag(QStringView s)
{
    // Text that is no number converts to 0 and so counts as off, as does the empty view of a
    // column that is absent. A weight of 400 is off, 700 is on.
    const int n = s.trimmed().toInt();
    return n == -1 || n == 1 || n >= 600;
}

// The override block between "{" and "}": the tags that style the text, the others dropped.
void fOver(QStringView sBloc, Styl& oNow, const Styl& oBase, const QHash<QString, Styl>& lStyl)
{
    // Walks from backslash to backslash; whatever stands before the first one is ignored. The last
    // tag has j = -1, which takes the rest of the block and then ends the loop.
    for (qsizetype i = sBloc.indexOf(QLatin1Char('\\')); i >= 0;) {
        const qsizetype j = sBloc.indexOf(QLatin1Char('\\'), i + 1);
        const QStringView t = sBloc.mid(i + 1, j < 0 ? -1 : j - i - 1).trimmed();
        // Moved on before the tests below, so that the continue for an empty tag cannot loop on
        // the same backslash.
        i = j;
        if (t.isEmpty())
            continue;
        const QChar c = t.at(0);
        const QStringView sArgs = t.sliced(1);
        auto fBool = [&](bool& b) {
            if (!sArgs.isEmpty() && fDigi(sArgs.at(0)))
                b = sArgs.toInt() != 0;
        };
        // The digit test keeps longer tags with the same first letter apart: "b1" is bold, while
        // "bord2" and "blur3" have a letter next and are dropped.
        if (c == QLatin1Char('i') && (sArgs.isEmpty() || fDigi(sArgs.at(0)))) {
            fBool(oNow.bI);
        } else if (c == QLatin1Char('b') && (sArgs.isEmpty() || fDigi(sArgs.at(0)))) {
            if (!sArgs.isEmpty())
                oNow.bB = fFlag(sArgs);
        } else if (c == QLatin1Char('u') && (sArgs.isEmpty() || fDigi(sArgs.at(0)))) {
            fBool(oNow.bU);
        } else if (c == QLatin1Char('r')) {
            // Drops the overrides made so far in the line: the style named after "r" takes over,
            // or the event's own style when no style has that name.
            oNow = lStyl.value(sArgs.toString(), oBase);
        } else if (t.startsWith(QLatin1String("1c&")) || t.startsWith(QLatin1String("c&"))) {
            quint32 iRgbx = 0;
            const QStringView sValu = t.sliced(t.indexOf(QLatin1Char('&')));
            // Cuts the value before its second "&", so "&H0000FF&" is passed as "&H0000FF".
            // Without a second one, left(-1) gives the whole value. An unreadable colour keeps the
            // current one.
            if (fColo(sValu.left(sValu.indexOf(QLatin1Char('&'), 1) > 0 ? sValu.indexOf(QLatin1Char('&'), 1) : -1),
                      iRgbx))
                oNow.sColo = melvoCuex::fColoText(iRgbx);
        }
    }
}

// Gathers plain characters in sRuns and hands them to oLine whenever the style or the line
// changes. "{\i1}Hi{\i0} you" thus gives "Hi" in italics, then " you" without.
QStringList fText(QStringView s, const Styl& oBase, const QHash<QString, Styl>& lStyl)
{
    melvoCuex::Line oLine;
    Styl oNow = oBase;
    auto fTake = [&] {
        oLine.bB = oNow.bB;
        oLine.bI = oNow.bI;
        oLine.bU = oNow.bU;
        oLine.sColo = oNow.sColo;
    };
    fTake();
    QString sRuns;
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('{')) {
            const qsizetype iShut = s.indexOf(QLatin1Char('}'), i + 1);
            // A "{" with no "}" after it is no override block and falls through to be kept as
            // text.
            if (iShut > i) {
                // The text gathered so far must go out before fOver and fTake change the style, or
                // it would get the style of the text after the block.
                oLine.fText(melvoCuex::fTextEsca(sRuns));
                sRuns.clear();
                fOver(s.mid(i + 1, iShut - i - 1), oNow, oBase, lStyl);
                fTake();
                i = iShut + 1;
                continue;
            }
        }
        if (c == QLatin1Char('\\') && i + 1 < s.size()) {
            const QChar d = s.at(i + 1);
            if (d == QLatin1Char('N')) {
                oLine.fText(melvoCuex::fTextEsca(sRuns));
                sRuns.clear();
                oLine.fBrea();
                i += 2;
                continue;
            }
            if (d == QLatin1Char('n') || d == QLatin1Char('h')) {
                sRuns += QLatin1Char(' ');
                i += 2;
                continue;
            }
        }
        // A backslash before any other character is kept as text too, and that character is then
        // read on its own.
        sRuns += c;
        ++i;
    }
    oLine.fText(melvoCuex::fTextEsca(sRuns));
    return oLine.fDone();
}

// The fields of a line after "Key:", the last one taking every comma left.
QList<QStringView> fFiel(QStringView s, int iCoun)
{
    // With iCoun 3, "a, b,c,d" gives "a", "b" and "c,d". A line with too few commas gives fewer
    // fields, which the caller must check. The fields are views into the line, so it has to
    // outlive them.
    QList<QStringView> lFiel;
    qsizetype i = 0;
    while (int(lFiel.size()) < iCoun - 1) {
        const qsizetype j = s.indexOf(QLatin1Char(','), i);
        if (j < 0)
            break;
        lFiel << s.mid(i, j - i).trimmed();
        i = j + 1;
    }
    // The last field is not trimmed, so the spaces of a dialogue text survive. After a closing
    // comma it is empty but still counts as a field.
    lFiel << s.sliced(qMin(i, s.size()));
    return lFiel;
}

// The index of a column by name, in any case, the first match winning; iDefa when the Format line
// does not name it.
int fColu(const QStringList& lForm, const char* sName, int iDefa)
{
    for (int k = 0; k < int(lForm.size()); ++k)
        if (lForm.at(k).compare(QLatin1String(sName), Qt::CaseInsensitive) == 0)
            return k;
    return iDefa;
}

// An event held back until the whole file is read. Its text stays raw, since it can only be formed
// once the styles are known, and these may stand after the events.
struct Even
{
    melvoCuex::Cue oCuex;
    QString sStyl;
    QString sText;
};
} // namespace

melvoSrtx::Resu fReadAll(const QByteArray& bByte, int iPrev, melvoForm::Carry oCarr,
                         const std::function<bool(int)>& fStop, bool bKeep, const melvoCuex::Look& fLook)
{
    melvoCuex::Sink oSink(QStringLiteral("SSA/ASS"), iPrev, oCarr, fStop, bKeep, fLook);
    // The views taken in the loop below point into these strings, so lLine must stay unchanged
    // while they are in use.
    const QStringList lLine = melvoEnco::fEncoLine(melvoEnco::fEncoDeco(bByte, melvoEnco::fEncoProb(bByte)));
    const int iCoun = int(lLine.size());
    int iFirs = 1;
    while (iFirs <= iCoun && lLine.at(iFirs - 1).trimmed().isEmpty())
        ++iFirs;
    if (iFirs > iCoun || lLine.at(iFirs - 1).trimmed().compare(QLatin1String("[Script Info]"), Qt::CaseInsensitive)) {
        // Keeps the reported line inside the file: three blank lines leave iFirs at 4, reported as
        // 3, and a file with no lines is reported at 1. When fCrit returns true the reading goes
        // on without the header.
        if (!oSink.fCrit(qMin(iFirs, qMax(iCoun, 1)), QStringLiteral("SsaxProbHead")))
            return oSink.fDone();
    }
    QString sSect;
    // The columns as the Format lines name them; both forms have ten event fields.
    QStringList lStylForm{QStringLiteral("Name"),
                          QStringLiteral("Fontname"),
                          QStringLiteral("Fontsize"),
                          QStringLiteral("PrimaryColour"),
                          QStringLiteral("SecondaryColour"),
                          QStringLiteral("OutlineColour"),
                          QStringLiteral("BackColour"),
                          QStringLiteral("Bold"),
                          QStringLiteral("Italic"),
                          QStringLiteral("Underline")};
    QStringList lEvenForm{QStringLiteral("Layer"),   QStringLiteral("Start"),   QStringLiteral("End"),
                          QStringLiteral("Style"),   QStringLiteral("Name"),    QStringLiteral("MarginL"),
                          QStringLiteral("MarginR"), QStringLiteral("MarginV"), QStringLiteral("Effect"),
                          QStringLiteral("Text")};
    QHash<QString, Styl> lStyl;
    std::vector<Even> lEven;
    bool bStop = false;
    for (int n = iFirs; n <= iCoun && !bStop; ++n) {
        const QStringView s = QStringView(lLine.at(n - 1)).trimmed();
        if (s.startsWith(QLatin1Char('['))) {
            // Section names match in any case, while the keys before the colon must match exactly.
            // Lines ahead of the first section match no branch and are passed over.
            sSect = s.toString().toLower();
            continue;
        }
        const qsizetype iColo = s.indexOf(QLatin1Char(':'));
        if (iColo <= 0)
            continue;
        const QStringView sKeyx = s.first(iColo).trimmed();
        const QStringView sValu = s.sliced(iColo + 1);
        const bool bStyl = sSect == QLatin1String("[v4 styles]") || sSect == QLatin1String("[v4+ styles]");
        if (bStyl && sKeyx == QLatin1String("Format")) {
            // A Format line replaces the default columns whole and holds for the lines after it,
            // so it must come before the lines it describes.
            lStylForm.clear();
            for (const QStringView f : sValu.split(QLatin1Char(',')))
                lStylForm << f.trimmed().toString();
        } else if (bStyl && sKeyx == QLatin1String("Style")) {
            const QList<QStringView> lFiel = fFiel(sValu, int(lStylForm.size()));
            auto fGet = [&](const char* sName) {
                const int k = fColu(lStylForm, sName, -1);
                return k >= 0 && k < lFiel.size() ? lFiel.at(k) : QStringView();
            };
            Styl oStyl;
            oStyl.bB = fFlag(fGet("Bold"));
            oStyl.bI = fFlag(fGet("Italic"));
            oStyl.bU = fFlag(fGet("Underline"));
            quint32 iRgbx = 0;
            if (fColo(fGet("PrimaryColour"), iRgbx))
                oStyl.sColo = melvoCuex::fColoText(iRgbx);
            // Bounds the table: at 4096 styles, later ones are ignored. Until then a repeated name
            // replaces the earlier style.
            if (lStyl.size() < 4096)
                lStyl.insert(fGet("Name").trimmed().toString(), oStyl);
        } else if (sSect == QLatin1String("[events]") && sKeyx == QLatin1String("Format")) {
            lEvenForm.clear();
            for (const QStringView f : sValu.split(QLatin1Char(',')))
                lEvenForm << f.trimmed().toString();
        } else if (sSect == QLatin1String("[events]") && sKeyx == QLatin1String("Dialogue")) {
            // Called before the line is parsed, so that a stop comes ahead of any problem report
            // for it, and oSink.iLine is read further down for this event.
            if (!oSink.fBloc(n)) {
                bStop = true;
                break;
            }
            const int iFiel = qMax(int(lEvenForm.size()), 1);
            const QList<QStringView> lFiel = fFiel(sValu, iFiel);
            if (lFiel.size() < iFiel) {
                if (!oSink.fCrit(n, QStringLiteral("SsaxProbFiel"), QString::number(iFiel)))
                    break;
                continue;
            }
            // The fallbacks are the positions in the default columns. An index past the fields
            // gives an empty view, which fTime refuses, so a missing time is reported as a bad
            // one.
            const int iStar = fColu(lEvenForm, "Start", 1);
            const int iEnds = fColu(lEvenForm, "End", 2);
            const int iStyl = fColu(lEvenForm, "Style", 3);
            const int iText = fColu(lEvenForm, "Text", iFiel - 1);
            Even oEven;
            oEven.oCuex.iTinx = fTime(lFiel.value(iStar));
            oEven.oCuex.iTout = fTime(lFiel.value(iEnds));
            if (oEven.oCuex.iTinx < 0 || oEven.oCuex.iTout < 0) {
                // When both times are bad the start is the one reported.
                const QStringView sBadx = oEven.oCuex.iTinx < 0 ? lFiel.value(iStar) : lFiel.value(iEnds);
                if (!oSink.fCrit(n, QStringLiteral("SsaxProbHour"), sBadx.left(20).toString()))
                    break;
                continue;
            }
            // The counter and file line are stored now, because the events are sorted before they
            // reach the sink.
            oEven.oCuex.iLine = oSink.iLine;
            oEven.oCuex.iRows = n;
            oEven.sStyl = lFiel.value(iStyl).trimmed().toString();
            if (oEven.sStyl.startsWith(QLatin1Char('*')))
                oEven.sStyl.remove(0, 1);
            oEven.sText = lFiel.value(iText).toString();
            lEven.push_back(std::move(oEven));
        }
    }
    // Events need not come in the order of their times: the table plays them in that order.
    std::stable_sort(lEven.begin(), lEven.end(),
                     [](const Even& a, const Even& b) { return a.oCuex.iTinx < b.oCuex.iTinx; });
    if (!oSink.bStop) {
        for (Even& oEven : lEven) {
            // A style name that is not in the table gives a plain Styl: no bold, italics,
            // underline or colour.
            const Styl oBase = lStyl.value(oEven.sStyl);
            oEven.oCuex.lText = fText(oEven.sText, oBase, lStyl);
            oSink.fCuex(oEven.oCuex);
        }
    }
    return oSink.fDone();
}
} // namespace melvoSsax
