// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoSrtx.h"

#include <QChar>

#include <utility>

namespace melvoSrtx {
namespace {
inline bool fDigi(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool fDigiAll(QStringView s, std::initializer_list<int> lPosi)
{
    for (int i : lPosi)
        if (!fDigi(s.at(i)))
            return false;
    return true;
}

bool fCharAll(QStringView s, std::initializer_list<int> lPosi, QChar c)
{
    for (int i : lPosi)
        if (s.at(i) != c)
            return false;
    return true;
}

// Control characters, unassigned code points and halves of a broken surrogate pair.
bool fPrin(char32_t c)
{
    const QChar::Category eCate = QChar::category(c);
    return eCate != QChar::Other_Control && eCate != QChar::Other_NotAssigned && eCate != QChar::Other_Surrogate;
}
} // namespace

QString fErroEntr(qint64 iLine, int iRows, const QString& sDeta)
{
    return QStringLiteral("|%1 (file line %2) - ").arg(iLine).arg(iRows) + sDeta;
}

QString fErroStop(int iLine, int iRows)
{
    return fErroEntr(iLine, iRows, QStringLiteral("STOPPED BEFORE END OF FILE"));
}

QString fErroSkip(int iLine, int iRows, int iResu)
{
    return fErroEntr(iLine, iRows,
                     iResu > 0 ? QStringLiteral("SKIPPED TO FILE LINE %1").arg(iResu)
                               : QStringLiteral("SKIPPED TO END OF FILE"));
}

int fVeriNumb(int iRows, QStringView sText, int iLine, QString& sErro)
{
    if (sText.isEmpty()) {
        sErro += fErroEntr(iLine, iRows, QStringLiteral(u"Subtitle number \u00B7 unexpected empty line"));
        sErro += fErroStop(iLine, iRows);
        return -1;
    }
    if (!fDigi(sText.at(0))) {
        sErro += fErroEntr(iLine, iRows, QStringLiteral(u"Subtitle number \u00B7 expected: %1").arg(iLine));
        sErro += fErroStop(iLine, iRows);
        return -1;
    }
    const int iRead = sText.toInt(); // 0 when the line is not all digits
    // A file may number its blocks up to the largest int: the one expected after it is
    // counted wider, so it is reported instead of wrapping to a negative counter.
    const qint64 iNext = iLine == 0 ? iRead : qint64(iLine) + 1;
    if (iNext == iRead)
        return iRead;
    sErro += fErroEntr(iNext, iRows,
                       QStringLiteral(u"Subtitle number \u00B7 read: %3, expected: %1")
                           .replace(QStringLiteral("%3"), QString::number(iRead))
                           .arg(iNext));
    return iRead;
}

int fHourValu(QStringView sText, int iPos)
{
    auto d = [&](int k) { return sText.at(iPos + k).unicode() - u'0'; };
    return (d(0) * 10 + d(1)) * 10000000 + (d(3) * 10 + d(4)) * 100000 + (d(6) * 10 + d(7)) * 1000 + d(9) * 100 +
           d(10) * 10 + d(11);
}

bool fVeriHour(int iRows, QStringView sText, int iLine, int& iPrev, QString& sErro)
{
    if (iLine == 1)
        iPrev = 0;
    if (sText.isEmpty()) {
        sErro += fErroEntr(iLine, iRows, QStringLiteral(u"Timecode \u00B7 unexpected empty line"));
        sErro += fErroStop(iLine, iRows);
        return false;
    }
    if (sText.size() != 29) {
        sErro += fErroEntr(iLine, iRows, QStringLiteral(u"Timecode \u00B7 wrong length (should be 29 char.)"));
        sErro += fErroStop(iLine, iRows);
        return false;
    }
    const QString* pDeta = nullptr;
    static const QString sHour = QStringLiteral(u"Timecode \u00B7 wrong hours format");
    static const QString sSepC = QStringLiteral(u"Timecode \u00B7 wrong separator, expected ':'");
    static const QString sMinu = QStringLiteral(u"Timecode \u00B7 wrong minutes format");
    static const QString sSeco = QStringLiteral(u"Timecode \u00B7 wrong seconds format");
    static const QString sSepM = QStringLiteral(u"Timecode \u00B7 wrong separator, expected ','");
    static const QString sMill = QStringLiteral(u"Timecode \u00B7 wrong milliseconds format");
    static const QString sArro =
        QStringLiteral(u"Timecode \u00B7 wrong 'time in' - 'time out' separator, expected ' --> '");
    static const QString sOrde = QStringLiteral(u"Timecode \u00B7 time in >= time out");
    static const QString sPrev = QStringLiteral(u"Timecode \u00B7 time in < previous time out");
    int iTinx = 0, iTout = 0;
    if (!fDigiAll(sText, {0, 1, 17, 18}))
        pDeta = &sHour;
    else if (!fCharAll(sText, {2, 19}, QLatin1Char(':')))
        pDeta = &sSepC;
    else if (!fDigiAll(sText, {3, 4, 20, 21}))
        pDeta = &sMinu;
    else if (!fCharAll(sText, {5, 22}, QLatin1Char(':')))
        pDeta = &sSepC;
    else if (!fDigiAll(sText, {6, 7, 23, 24}))
        pDeta = &sSeco;
    else if (!fCharAll(sText, {8, 25}, QLatin1Char(',')))
        pDeta = &sSepM;
    else if (!fDigiAll(sText, {9, 10, 11, 26, 27, 28}))
        pDeta = &sMill;
    else if (sText.mid(12, 5) != QLatin1String(" --> "))
        pDeta = &sArro;
    else if ((iTinx = fHourValu(sText, 0)) >= (iTout = fHourValu(sText, 17)))
        pDeta = &sOrde;
    else if (iTinx < iPrev)
        pDeta = &sPrev;
    if (pDeta)
        sErro += fErroEntr(iLine, iRows, *pDeta);
    else
        iPrev = iTout;
    return true;
}

bool fVeriText(int iRows, const QString& sText, int iLine, QString& sErro, bool bWide)
{
    // The length in code points and the 1-based position of the first character that is not
    // printable (0: none). In Latin-1 each character is a code point and only the controls
    // are not printable.
    qsizetype iLeng = sText.size();
    qsizetype iBadx = 0;
    if (!bWide) {
        for (qsizetype i = 0; iLeng <= 99 && i < iLeng && !iBadx; ++i) {
            const char16_t c = sText.at(i).unicode();
            if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
                iBadx = i + 1;
        }
    } else {
        // Code point by code point, as QString::toUcs4 gives them: a surrogate without its
        // other half counts as one replacement character.
        const QChar* p = sText.constData();
        const qsizetype n = sText.size();
        iLeng = 0;
        for (qsizetype i = 0; i < n; ++i) {
            char32_t c = p[i].unicode();
            if (QChar::isSurrogate(c)) {
                if (QChar::isHighSurrogate(c) && i + 1 < n && p[i + 1].isLowSurrogate())
                    c = QChar::surrogateToUcs4(char16_t(c), p[++i].unicode());
                else
                    c = QChar::ReplacementCharacter;
            }
            ++iLeng;
            if (iBadx || iLeng > 99)
                continue;
            const bool bPrin = c < 0x100 ? !(c < 0x20 || (c >= 0x7F && c <= 0x9F)) : fPrin(c);
            if (!bPrin)
                iBadx = iLeng;
        }
    }
    if (iLeng > 99)
        sErro += fErroEntr(iLine, iRows, QStringLiteral(u"Text line \u00B7 line length > 99 char."));
    else if (iBadx)
        sErro += fErroEntr(iLine, iRows,
                           QStringLiteral(u"Text line \u00B7 non-printable character (at %3)")
                               .replace(QStringLiteral("%3"), QString::number(iBadx)));
    return true;
}

bool fVeriBlan(int iRows, QStringView sText, int iLine, QString& sErro)
{
    if (sText.isEmpty())
        return true;
    sErro += fErroEntr(iLine, iRows, QStringLiteral("Line break not found, empty line expected"));
    sErro += fErroStop(iLine, iRows);
    return false;
}

void fHourSpli(QStringView sText, QString& sTinx, QString& sTout)
{
    // A line laid out as a timecode line holds its one arrow at 12.
    if (fHourForm(sText)) {
        sTinx = sText.first(12).toString();
        sTout = sText.sliced(17).toString();
        return;
    }
    const qsizetype iArro = sText.indexOf(QLatin1String(" --> "));
    if (iArro >= 0) {
        sTinx = sText.left(iArro).toString();
        const qsizetype iNext = sText.indexOf(QLatin1String(" --> "), iArro + 5);
        sTout = sText.mid(iArro + 5, iNext < 0 ? -1 : iNext - iArro - 5).toString();
    } else {
        sTinx = sText.mid(0, 12).toString();
        sTout = sText.mid(17, 12).toString();
    }
}

bool fHourForm(QStringView sText)
{
    return sText.size() == 29 && fDigiAll(sText, {0, 1, 3, 4, 6, 7, 9, 10, 11, 17, 18, 20, 21, 23, 24, 26, 27, 28}) &&
           fCharAll(sText, {2, 5, 19, 22}, QLatin1Char(':')) && fCharAll(sText, {8, 25}, QLatin1Char(',')) &&
           sText.mid(12, 5) == QLatin1String(" --> ");
}

int fLineResu(const melvoEnco::Text& oText, int iRows)
{
    auto fText = [&oText](int n) { return oText.fLine(n).trimmed(); };
    for (int t = qMax(iRows + 1, 2); oText.fHave(t); ++t) {
        if (!fHourForm(fText(t)))
            continue;
        if (fText(t - 1).isEmpty())
            return t;
        if (!fText(t - 2).isEmpty())
            continue;
        // A number line after the empty line is read as the block's own; anything else there
        // is passed over, and so is the line of the problem itself.
        return t - 1 > iRows && fDigi(fText(t - 1).at(0)) ? t - 1 : t;
    }
    return 0;
}

int fLineLast(const melvoEnco::Text& oText)
{
    int n = 0;
    while (oText.fHave(n + 1))
        ++n;
    while (n > 0 && oText.fLine(n).trimmed().isEmpty())
        --n;
    return n;
}

Block Reader::fTake(int iRows)
{
    oPend.iRows = iRows;
    oPend.iPrev = iPrev;
    oPend.iErro = sErro.size();
    for (melvoForm::Carry& c : oPend.oCarr)
        c = oCarr;
    bPend = false;
    return std::exchange(oPend, Block());
}

bool Reader::fRead(int iRows, QStringView sLine)
{
    switch (iPosi) {
    case 1: {
        const int iNumb = fVeriNumb(iRows, sLine, iLine, sErro);
        if (iNumb < 0)
            return bOkay = false;
        iLine = iNumb;
        oPend.iLine = iNumb;
        bPend = true;
        iPosi = 2;
        return true;
    }
    case 2: {
        const qsizetype iErro = sErro.size();
        if (!fVeriHour(iRows, sLine, iLine, iPrev, sErro))
            return bOkay = false;
        // A line the check found nothing wrong with is laid out as a timecode line: its
        // times are where fHourSpli would take them, without looking at the layout again.
        if (sErro.size() == iErro) {
            oPend.sTinx = sLine.first(12).toString();
            oPend.sTout = sLine.sliced(17).toString();
        } else {
            fHourSpli(sLine, oPend.sTinx, oPend.sTout);
        }
        iPosi = 3;
        return true;
    }
    case 7:
        if (!fVeriBlan(iRows, sLine, iLine, sErro))
            return bOkay = false;
        iPosi = 1;
        return true;
    default: {
        const int k = iPosi - 2;
        if (sLine.isEmpty()) {
            oPend.sText[k - 1].clear();
            iPosi = 1;
            return true;
        }
        melvoForm::Scan oScan;
        QString sForm = melvoForm::fLineForm(sLine.toString(), oCarr, &oScan);
        fVeriText(iRows, sForm, iLine, sErro, oScan.bWide);
        iText = qMax(iText, k);
        oPend.sText[k - 1] = std::move(sForm);
        oPend.iMeas = k;
        ++iPosi;
        return true;
    }
    }
}

int Reader::fKeep(const melvoEnco::Text& oText, int iRows, std::vector<Block>& lBloc)
{
    const QString sStop = fErroStop(iLine, iRows);
    if (sErro.endsWith(sStop))
        sErro.chop(sStop.size());
    // A block broken at its timecode line has no times: it is not read. One whose fourth
    // text line was followed by more text was read whole.
    const bool bDrop = iPosi == 2;
    if (bDrop) {
        oPend = Block();
        bPend = false;
    } else if (iPosi == 7 && bPend) {
        lBloc.push_back(fTake(iRows));
    }
    const int iResu = fLineResu(oText, iRows);
    sErro += fErroSkip(iLine, iRows, iResu);
    ++iSkip;
    bOkay = true;
    if (iResu == 0) {
        iPosi = 1;
        return 0;
    }
    if (fHourForm(oText.fLine(iResu).trimmed())) {
        // A block without its number line: it takes the next number, or the one its broken
        // block had already taken.
        if (!bDrop)
            ++iLine;
        oPend.iLine = iLine;
        bPend = true;
        iPosi = 2;
    } else {
        // The numbers lost in the skip are no further problem: the counter starts anew.
        iLine = 0;
        iPosi = 1;
    }
    return iResu;
}

Resu fReadAll(const melvoEnco::Text& oText, int iPrev, melvoForm::Carry oCarr, const std::function<bool(int)>& fStop,
              bool bKeep)
{
    Reader oRead(iPrev, oCarr);
    Resu oResu;
    // Every block takes two lines at least (a timecode line and the line before it), so the
    // blocks never outgrow this; the room no block fills is never touched.
    oResu.lBloc.reserve(size_t(oText.fCoun()) / 2 + 1);
    int iRows = 0;
    // Empty lines at the very end close no block and are no problem.
    for (int i = 1; oText.fBody(i); ++i) {
        iRows = i;
        if (oRead.fStorDue())
            oResu.lBloc.push_back(oRead.fTake(iRows));
        if (fStop && fStop(iRows)) {
            oResu.bStop = true;
            break;
        }
        if (!oRead.fRead(iRows, oText.fLine(iRows).trimmed())) {
            if (!bKeep)
                break;
            const int iResu = oRead.fKeep(oText, iRows, oResu.lBloc);
            if (iResu == 0)
                break;
            i = iResu - 1;
        }
    }
    if (!oResu.bStop && oRead.fPend()) {
        oResu.lBloc.push_back(oRead.fTake(iRows));
        oResu.sStop = oResu.lBloc.back().sTout;
    } else if (!oResu.bStop && oRead.iSkip > 0 && !oResu.lBloc.empty()) {
        oResu.sStop = oResu.lBloc.back().sTout;
    }
    oResu.iSkip = oRead.iSkip;
    oResu.bOkay = oRead.bOkay;
    oResu.iText = oRead.iText;
    oResu.sErro = std::move(oRead.sErro);
    oResu.iPrev = oRead.iPrev;
    oResu.oCarr = oRead.oCarr;
    return oResu;
}
} // namespace melvoSrtx
