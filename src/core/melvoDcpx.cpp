// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoDcpx.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace melvoDcpx {
namespace {
// Fonts nest; past this depth a font element styles nothing of its own.
constexpr int cFontDept = 64;

// The style in force at one level of nested fonts. It is passed on by copy, so whatever an inner
// font leaves unset carries over from the outer one.
struct Styl
{
    bool bB = false, bI = false, bU = false;
    QString sColo;
};

// Any other value, an empty one included, counts as no.
bool fYesx(QStringView s)
{
    return s.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0 ||
           s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// oStyl comes in as a copy of the enclosing font's style and only attributes that are present
// change it, so Italic="no" switches off an outer italic while a missing Italic keeps it.
Styl fFont(const QXmlStreamAttributes& lAttr, Styl oStyl)
{
    if (lAttr.hasAttribute(QLatin1String("Italic")))
        oStyl.bI = fYesx(lAttr.value(QLatin1String("Italic")));
    if (lAttr.hasAttribute(QLatin1String("Weight")))
        oStyl.bB = lAttr.value(QLatin1String("Weight")).compare(QLatin1String("bold"), Qt::CaseInsensitive) == 0;
    // Interop says Underlined, SMPTE Underline.
    for (const char* sName : {"Underlined", "Underline"})
        if (lAttr.hasAttribute(QLatin1String(sName)))
            oStyl.bU = fYesx(lAttr.value(QLatin1String(sName)));
    if (lAttr.hasAttribute(QLatin1String("Color"))) {
        // AARRGGBB, or RRGGBB.
        const QStringView sColo = lAttr.value(QLatin1String("Color"));
        bool bOkay = false;
        // Other lengths are not tried as numbers. When the value can't be read, bOkay stays false
        // and the inherited colour remains.
        const quint32 iArgb = sColo.size() == 8 || sColo.size() == 6 ? sColo.toUInt(&bOkay, 16) : 0;
        if (bOkay)
            oStyl.sColo = melvoCuex::fColoText(iArgb);
    }
    return oStyl;
}

// HH:MM:SS:EEE with EEE in ticks of 4 ms (Interop) or in frames of the time code rate
// (SMPTE), or HH:MM:SS.sss; -1 when it is not one of them.
qint64 fTime(QStringView s, bool bSmpt, int iRate)
{
    s = s.trimmed();
    const QList<QStringView> lPart = s.split(QLatin1Char(':'));
    if (lPart.size() != 4 && lPart.size() != 3)
        return -1;
    // Takes one to three ASCII digits up to iMaxi, else gives -1. The digits are checked first
    // because toInt would also accept a sign or surrounding spaces.
    auto fNumb = [](QStringView t, int iMaxi) {
        if (t.isEmpty() || t.size() > 3)
            return -1;
        for (QChar c : t)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return -1;
        const int n = t.toInt();
        return n <= iMaxi ? n : -1;
    };
    const int h = fNumb(lPart.at(0), 99);
    const int m = fNumb(lPart.at(1), 59);
    qint64 iFrac = 0;
    int sec = -1;
    if (lPart.size() == 4) {
        sec = fNumb(lPart.at(2), 59);
        // The last part must stay below one second: 249 ticks are 996 ms, and at 24 frames the
        // highest frame is 23.
        const int e = fNumb(lPart.at(3), bSmpt ? iRate - 1 : 249);
        if (e < 0)
            return -1;
        // At 24 frames, 00:00:01:12 adds 12 * 1000 / 24 = 500 ms and gives 1500. In Interop,
        // 00:00:01:125 gives the same through 125 * 4. iRate is at least 1 here, as fReadAll
        // accepts no lower rate.
        iFrac = bSmpt ? qint64(e) * 1000 / iRate : qint64(e) * 4;
    } else {
        const QStringView t = lPart.at(2);
        const qsizetype iDott = t.indexOf(QLatin1Char('.'));
        if (iDott < 0)
            return -1;
        sec = fNumb(t.first(iDott), 59);
        const QStringView sFrac = t.sliced(iDott + 1);
        const int f = fNumb(sFrac, 999);
        if (f < 0)
            return -1;
        // The digits are a decimal fraction, so their number sets their weight: ".5" is 500 ms,
        // ".05" is 50 and ".005" is 5.
        iFrac = sFrac.size() == 1 ? f * 100 : sFrac.size() == 2 ? f * 10 : f;
    }
    if (h < 0 || m < 0 || sec < 0)
        return -1;
    return ((qint64(h) * 60 + m) * 60 + sec) * 1000 + iFrac;
}

// Where a text element stands on the screen, top first, from its alignment and position
// in percent of the screen's height: only the order of the lines is kept.
double fHigh(const QXmlStreamAttributes& lAttr)
{
    // The two forms spell these attributes with different capitals. The Interop spelling wins when
    // present; with neither, the value is empty and a position reads as 0.
    auto fAttr = [&](const char* sInte, const char* sSmpt) {
        return lAttr.hasAttribute(QLatin1String(sInte)) ? lAttr.value(QLatin1String(sInte))
                                                        : lAttr.value(QLatin1String(sSmpt));
    };
    const QStringView sAlig = fAttr("VAlign", "Valign");
    const double dPosi = fAttr("VPosition", "Vposition").toDouble();
    if (sAlig.compare(QLatin1String("top"), Qt::CaseInsensitive) == 0)
        return dPosi;
    // A bottom position counts upwards, so it is turned round to match the top: 8 becomes 92 and
    // 14 becomes 86, which puts the second above the first.
    if (sAlig.compare(QLatin1String("bottom"), Qt::CaseInsensitive) == 0)
        return 100 - dPosi;
    // Every other alignment, or none, is measured upwards from the middle.
    return 50 - dPosi;
}

// One text element of a subtitle; a smaller dHigh stands higher on the screen.
struct Text
{
    double dHigh = 0;
    QStringList lText;
};
} // namespace

// Walks the XML token by token. The start of a subtitle reads its times, its text elements gather
// lines through oLine, and its end puts them in screen order and hands the cue to oSink, whose
// result is returned on each way out.
melvoSrtx::Resu fReadAll(const QByteArray& bByte, int iPrev, melvoForm::Carry oCarr,
                         const std::function<bool(int)>& fStop, bool bKeep, const melvoCuex::Look& fLook)
{
    melvoCuex::Sink oSink(QStringLiteral("DCP XML"), iPrev, oCarr, fStop, bKeep, fLook);
    // The encoding comes from the declaration. Nothing outside the file is ever read: a
    // document type declaration ends the reading before any entity of it is used.
    QXmlStreamReader x(bByte);
    // Names are compared without their prefix, so a prefixed Subtitle element is recognised too.
    x.setNamespaceProcessing(true);
    auto fRows = [&x] { return int(qBound(qint64(1), x.lineNumber(), qint64(1) << 30)); };
    bool bRoot = false;
    bool bSmpt = false;
    bool bRate = false;
    int iRate = 24;
    // The first entry is the plain style and is never popped, so back() always has something to
    // give.
    std::vector<Styl> lFont{Styl()};
    int iDept = 0; // font elements open beyond cFontDept
    bool bSubt = false;
    bool bSkip = false; // inside a subtitle whose times were not read
    bool bImag = false;
    melvoCuex::Cue oCuex;
    std::vector<Text> lText;
    bool bText = false;
    melvoCuex::Line oLine;
    // Copies the innermost font's style to the line builder. It must run when a text element
    // starts and whenever a font opens or closes inside one.
    auto fTake = [&] {
        const Styl& s = lFont.back();
        oLine.bB = s.bB;
        oLine.bI = s.bI;
        oLine.bU = s.bU;
        oLine.sColo = s.sColo;
    };
    while (!x.atEnd()) {
        const QXmlStreamReader::TokenType eToke = x.readNext();
        if (eToke == QXmlStreamReader::DTD) {
            oSink.fLast(fRows(), QStringLiteral("DcpxProbDtdx"));
            return oSink.fDone();
        }
        if (eToke == QXmlStreamReader::StartElement) {
            const QStringView sName = x.name();
            if (!bRoot) {
                bRoot = true;
                bSmpt = sName == QLatin1String("SubtitleReel");
                if (!bSmpt && sName != QLatin1String("DCSubtitle")) {
                    oSink.fLast(fRows(), QStringLiteral("DcpxProbRoot"));
                    return oSink.fDone();
                }
                continue;
            }
            if (bSmpt && !bSubt && (sName == QLatin1String("TimeCodeRate") || sName == QLatin1String("EditRate"))) {
                // Settled before readElementText moves the reader on, since sName is only a view
                // of the reader's current name.
                const bool bCode = sName == QLatin1String("TimeCodeRate");
                const QString sRate = x.readElementText();
                const QStringList lRate = sRate.simplified().split(QLatin1Char(' '));
                const int n = lRate.value(0).toInt();
                const int d = lRate.size() > 1 ? lRate.value(1).toInt() : 1;
                // "24 1" gives 24. A quotient outside 1 to 120 leaves the rate as it was, and once
                // a TimeCodeRate is taken an EditRate no longer replaces it, whichever comes
                // first.
                if (n > 0 && d > 0 && n / d >= 1 && n / d <= 120 && (bCode || !bRate)) {
                    iRate = n / d;
                    bRate = bRate || bCode;
                }
                continue;
            }
            if (sName == QLatin1String("Font")) {
                // The plain entry counts towards the limit, so 63 nested fonts get a style; deeper
                // ones are only counted, to keep their end tags matched.
                if (int(lFont.size()) < cFontDept)
                    lFont.push_back(fFont(x.attributes(), lFont.back()));
                else
                    ++iDept;
                if (bText)
                    fTake();
            } else if (sName == QLatin1String("Subtitle") && !bSubt) {
                if (!oSink.fBloc(fRows()))
                    break;
                bSubt = true;
                bSkip = false;
                bImag = false;
                lText.clear();
                oCuex = melvoCuex::Cue();
                oCuex.iLine = oSink.iLine;
                oCuex.iRows = fRows();
                const QXmlStreamAttributes lAttr = x.attributes();
                oCuex.iTinx = fTime(lAttr.value(QLatin1String("TimeIn")), bSmpt, iRate);
                oCuex.iTout = fTime(lAttr.value(QLatin1String("TimeOut")), bSmpt, iRate);
                if (oCuex.iTinx < 0 || oCuex.iTout < 0) {
                    const QStringView sBadx =
                        lAttr.value(QLatin1String(oCuex.iTinx < 0 ? "TimeIn" : "TimeOut")).left(20);
                    if (!oSink.fCrit(oCuex.iRows, QStringLiteral("DcpxProbHour"), sBadx.toString()))
                        break;
                    // Reading on past the bad time: the elements inside are still followed so that
                    // the flags stay paired, but the cue is dropped at the end tag.
                    bSkip = true;
                }
            } else if (sName == QLatin1String("Text") && bSubt && !bText) {
                bText = true;
                lText.push_back(Text());
                lText.back().dHigh = fHigh(x.attributes());
                fTake();
            } else if (sName == QLatin1String("Image") && bSubt && !bSkip && !bImag) {
                // One warning per subtitle, however many images it holds.
                bImag = true;
                oSink.fWarn(fRows(), QStringLiteral("DcpxProbImag"));
            } else if (sName == QLatin1String("Space") && bText) {
                oLine.fText(QStringLiteral(" "));
            }
        } else if (eToke == QXmlStreamReader::Characters && bText) {
            const QStringView sText = x.text();
            qsizetype i = 0;
            // Each newline ends a line, but the rest after the last one stays open, so text going
            // on in a nested font joins the same line. The reader has already resolved entities,
            // so "<" must be escaped again or the display would take it for a tag.
            for (qsizetype j; (j = sText.indexOf(QLatin1Char('\n'), i)) >= 0; i = j + 1) {
                oLine.fText(melvoCuex::fTextEsca(sText.mid(i, j - i)));
                oLine.fBrea();
            }
            oLine.fText(melvoCuex::fTextEsca(sText.sliced(i)));
        } else if (eToke == QXmlStreamReader::EndElement) {
            const QStringView sName = x.name();
            if (sName == QLatin1String("Font")) {
                // The fonts beyond the limit are the innermost, so they close first, before any
                // style is popped.
                if (iDept > 0)
                    --iDept;
                else if (lFont.size() > 1)
                    lFont.pop_back();
                if (bText)
                    fTake();
            } else if (sName == QLatin1String("Text") && bText) {
                bText = false;
                lText.back().lText = oLine.fDone();
            } else if (sName == QLatin1String("Subtitle") && bSubt) {
                bSubt = false;
                if (bSkip)
                    continue;
                // Stable, so texts at the same height keep their order in the file.
                std::stable_sort(lText.begin(), lText.end(),
                                 [](const Text& a, const Text& b) { return a.dHigh < b.dHigh; });
                for (const Text& t : lText)
                    oCuex.lText << t.lText;
                oSink.fCuex(oCuex);
            }
        }
    }
    // A malformed file ends the loop as well. The error is reported only if the reading had not
    // already ended by a stop or a critical problem.
    if (x.hasError() && !oSink.bStop && oSink.bOkay) {
        oSink.fLast(fRows(), QStringLiteral("DcpxProbForm"), x.errorString().left(200));
    } else if (!bRoot && !oSink.bStop && oSink.bOkay) {
        oSink.fLast(1, QStringLiteral("DcpxProbRoot"));
    }
    return oSink.fDone();
}
} // namespace melvoDcpx
