// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_widtMeas.h"

#include "Melvo_rowsDocu.h"

#include "melvoSeen.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QThread>
#include <QtMath>

#include <atomic>
#include <limits>

// The advances of the characters of one font, each measured once, when first met. Tables
// live as long as the program: a font met once is met again at the next load.
struct objWidtMeas::Tabl
{
    explicit Tabl(const QFont& oFont) : oFont(oFont), oMetr(oFont), oMetI(oFont) {}
    QFont oFont;
    QFontMetricsF oMetr;
    QFontMetrics oMetI;
    std::array<std::unique_ptr<float[]>, 256> lBloc;
    std::array<std::unique_ptr<float[]>, 256> lOver;

    // How far a character's glyph reaches past its advance: the document's line takes it in
    // when the character ends the line.
    float fOver(char16_t u)
    {
        std::unique_ptr<float[]>& pBloc = lOver[u >> 8];
        if (!pBloc) {
            pBloc.reset(new float[256]);
            for (int i = 0; i < 256; ++i)
                pBloc[i] = -1.0f;
        }
        float& fOver = pBloc[u & 0xff];
        if (fOver < 0)
            fOver = float(qMax(0.0, -oMetr.rightBearing(QChar(u))));
        return fOver;
    }

    float fAdva(char16_t u)
    {
        std::unique_ptr<float[]>& pBloc = lBloc[u >> 8];
        if (!pBloc) {
            pBloc.reset(new float[256]);
            for (int i = 0; i < 256; ++i)
                pBloc[i] = -1.0f;
        }
        float& fAdva = pBloc[u & 0xff];
        if (fAdva < 0)
            fAdva = float(oMetr.horizontalAdvance(QChar(u)));
        return fAdva;
    }

    // The shaped width, in pieces: the font engine's fixed-point widths overflow past
    // about 33 million pixels.
    double fShap(const QString& sText) const
    {
        constexpr qsizetype cPiec = 4096;
        if (sText.size() <= cPiec)
            return oMetr.horizontalAdvance(sText);
        double dWidt = 0;
        for (qsizetype i = 0; i < sText.size();) {
            qsizetype n = qMin(cPiec, sText.size() - i);
            if (i + n < sText.size() && sText.at(i + n - 1).isHighSurrogate())
                --n;
            dWidt += oMetr.horizontalAdvance(QStringView(sText).mid(i, n).toString());
            i += n;
        }
        return dWidt;
    }
};

namespace {
QHash<QString, objWidtMeas::Tabl*>& fWidtTablAll()
{
    static QHash<QString, objWidtMeas::Tabl*> lTabl;
    return lTabl;
}

// The tables hold fonts and metrics: they go with the application, before its fonts do.
void fWidtTablFree()
{
    QHash<QString, objWidtMeas::Tabl*>& lTabl = fWidtTablAll();
    qDeleteAll(lTabl);
    lTabl.clear();
}

objWidtMeas::Tabl* fWidtTabl(const QFont& oFont)
{
    QHash<QString, objWidtMeas::Tabl*>& lTabl = fWidtTablAll();
    const QString sKey = oFont.key();
    auto it = lTabl.constFind(sKey);
    if (it != lTabl.constEnd())
        return *it;
    if (lTabl.isEmpty())
        qAddPostRoutine(fWidtTablFree);
    return *lTabl.insert(sKey, new objWidtMeas::Tabl(oFont));
}

int fWidtPixe(double dWidt)
{
    const double dCeil = std::ceil(dWidt - 1e-6);
    return dCeil >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(qMax(0.0, dCeil));
}

// The text of a formed line is plain when nothing in it is markup or collapsed blanks:
// it is drawn as it is, in the line's own font.
bool fWidtPlai(const QString& sForm)
{
    QChar cPrev;
    for (const QChar c : sForm) {
        const char16_t u = c.unicode();
        if (u == '<' || u == '>' || u == '&' || u == '\t' || u == '\n' || u == '\r' || u == '\f')
            return false;
        if (u == ' ' && cPrev == QLatin1Char(' '))
            return false;
        cPrev = c;
    }
    return sForm.isEmpty() || (sForm.front() != QLatin1Char(' ') && sForm.back() != QLatin1Char(' '));
}

// What of a formed line is ever drawn: the display draws no more of a line than
// melvoSeen lets through for the largest box, the grid no more of a cell than its first
// cSeenMaxi characters. A line is measured as drawn, so a line of megabytes costs what
// its drawn part does, and what is measured holds all that is drawn.
QString fWidtRows(const QString& sForm)
{
    return sForm.size() <= melvoSeen::cSeenMaxi ? sForm : melvoSeen::fSeenText(sForm, melvoSeen::cSeenMaxi);
}

QString fWidtGrid(const QString& sForm)
{
    return melvoSeen::fSeenCell(sForm, melvoSeen::cSeenMaxi);
}

// The reach of the last glyph past its advance (none for a character outside the
// basic plane: its glyph may come from another font).
double fWidtOver(objWidtMeas::Tabl* pTabl, const QString& sText)
{
    const QChar c = sText.back();
    return c.isSurrogate() ? 0.0 : pTabl->fOver(c.unicode());
}

QString fWidtWrap(unsigned char iStyl, const QString& sText)
{
    QString s = sText;
    if (iStyl & melvoWidt::Bold)
        s = QStringLiteral("<b>") + s + QStringLiteral("</b>");
    if (iStyl & melvoWidt::Ital)
        s = QStringLiteral("<i>") + s + QStringLiteral("</i>");
    if (iStyl & melvoWidt::Unde)
        s = QStringLiteral("<u>") + s + QStringLiteral("</u>");
    return s;
}
} // namespace

objWidtMeas::objWidtMeas(const QFont& oGrid, const std::array<Html, 5>& pHtml) : lHtml(pHtml)
{
    pGrid = fWidtTabl(oGrid);
}

objWidtMeas::~objWidtMeas() = default;

// The font the display's document gives a text of these styles on this line.
objWidtMeas::Tabl* objWidtMeas::fRowsTabl(int iLine, unsigned char iStyl)
{
    Tabl*& pTabl = lRows[size_t(iLine)][iStyl & 7];
    if (!pTabl) {
        rowsDocu oDocu;
        oDocu.setDocumentMargin(0);
        oDocu.setHtml(lHtml[size_t(iLine)].sPref + fWidtWrap(iStyl, QStringLiteral("x")) + lHtml[size_t(iLine)].sSuff);
        QFont oFont;
        for (QTextBlock b = oDocu.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().text().contains(QLatin1Char('x')))
                    oFont = it.fragment().charFormat().font();
        pTabl = fWidtTabl(oFont);
    }
    return pTabl;
}

double objWidtMeas::fDocuWidt(const QString& sForm, int iLine, int* pChar)
{
    // Measured as the display draws it, and like the display it loads nothing the text names.
    rowsDocu oDocu;
    oDocu.setDocumentMargin(0);
    oDocu.setHtml(lHtml[size_t(iLine)].sPref + fWidtRows(sForm) + lHtml[size_t(iLine)].sSuff);
    if (pChar) {
        const QString sText = oDocu.toPlainText();
        *pChar = int(sText.toUcs4().size());
    }
    return oDocu.idealWidth();
}

int objWidtMeas::fRowsHigh(const QString& sLine, int iLine)
{
    const QString sForm = fWidtRows(sLine);
    if (sForm.isEmpty())
        return 0;
    if (fWidtPlai(sForm)) {
        Tabl* pTabl = fRowsTabl(iLine, 0);
        double dSum = 0;
        for (const QChar c : sForm) {
            if (!melvoWidt::fWidtSafeChar(c.unicode()))
                return -1;
            dSum += pTabl->fAdva(c.unicode());
        }
        return melvoWidt::fWidtHigh(dSum + pTabl->fOver(sForm.back().unicode()));
    }
    const melvoWidt::Draw oDraw = melvoWidt::fWidtDraw(sForm);
    if (!oDraw.bExac)
        return -1;
    double dSum = 0;
    for (const melvoWidt::Run& oRun : oDraw.lRuns) {
        if (!melvoWidt::fWidtSafe(oRun.sText))
            return -1;
        Tabl* pTabl = fRowsTabl(iLine, oRun.iStyl);
        for (const QChar c : oRun.sText)
            dSum += pTabl->fAdva(c.unicode());
    }
    if (!oDraw.lRuns.isEmpty())
        dSum += fRowsTabl(iLine, oDraw.lRuns.back().iStyl)->fOver(oDraw.lRuns.back().sText.back().unicode());
    return melvoWidt::fWidtHigh(dSum);
}

int objWidtMeas::fRowsExac(const QString& sLine, int iLine)
{
    const QString sForm = fWidtRows(sLine);
    if (sForm.isEmpty())
        return 0;
    if (fWidtPlai(sForm)) {
        Tabl* pTabl = fRowsTabl(iLine, 0);
        return fWidtPixe(pTabl->fShap(sForm) + fWidtOver(pTabl, sForm));
    }
    const melvoWidt::Draw oDraw = melvoWidt::fWidtDraw(sForm);
    if (!oDraw.bExac)
        return fWidtPixe(fDocuWidt(sForm, iLine, nullptr));
    double dWidt = 0;
    for (const melvoWidt::Run& oRun : oDraw.lRuns)
        dWidt += fRowsTabl(iLine, oRun.iStyl)->fShap(oRun.sText);
    if (!oDraw.lRuns.isEmpty())
        dWidt += fWidtOver(fRowsTabl(iLine, oDraw.lRuns.back().iStyl), oDraw.lRuns.back().sText);
    return fWidtPixe(dWidt);
}

int objWidtMeas::fRowsChar(const QString& sLine, int iLine)
{
    const QString sForm = fWidtRows(sLine);
    if (fWidtPlai(sForm))
        return melvoWidt::fWidtChar(melvoWidt::Draw{{melvoWidt::Run{sForm, 0}}, true});
    const melvoWidt::Draw oDraw = melvoWidt::fWidtDraw(sForm);
    if (oDraw.bExac)
        return melvoWidt::fWidtChar(oDraw);
    int iChar = 0;
    fDocuWidt(sForm, iLine, &iChar);
    return iChar;
}

int objWidtMeas::fGridHigh(const QString& sCell)
{
    const QString sForm = fWidtGrid(sCell);
    double dSum = 0;
    for (const QChar c : sForm) {
        if (!melvoWidt::fWidtSafeChar(c.unicode()))
            return -1;
        dSum += pGrid->fAdva(c.unicode());
    }
    return melvoWidt::fWidtHigh(dSum);
}

void objWidtMeas::fExacMany(std::vector<Exac>& lExac)
{
    // What each thread shapes: the measured text in the font of a table, the reach of the
    // last glyph (known here) added after.
    struct Shap
    {
        Exac* pExac;
        size_t iTabl;
        bool bGrid;
        double dOver;
    };
    std::vector<Shap> lShap;
    std::vector<Tabl*> lTabl;
    auto fTablIndx = [&lTabl](Tabl* pTabl) {
        for (size_t i = 0; i < lTabl.size(); ++i)
            if (lTabl[i] == pTabl)
                return i;
        lTabl.push_back(pTabl);
        return lTabl.size() - 1;
    };
    for (Exac& oExac : lExac) {
        if (oExac.iLine < 0) {
            const QString sForm = fWidtGrid(oExac.sText);
            if (sForm.size() > 4096) {
                oExac.iWidt = fGridExac(oExac.sText);
                continue;
            }
            oExac.sText = sForm;
            lShap.push_back({&oExac, fTablIndx(pGrid), true, 0.0});
            continue;
        }
        const QString sForm = fWidtRows(oExac.sText);
        if (sForm.isEmpty() || sForm.size() > 4096 || !fWidtPlai(sForm)) {
            oExac.iWidt = fRowsExac(oExac.sText, oExac.iLine);
            continue;
        }
        Tabl* pTabl = fRowsTabl(oExac.iLine, 0);
        oExac.sText = sForm;
        lShap.push_back({&oExac, fTablIndx(pTabl), false, fWidtOver(pTabl, sForm)});
    }
    const int iThre = int(qBound<size_t>(1, size_t(QThread::idealThreadCount()), 8));
    // Few lines are not worth the threads; each thread shapes in fonts no other thread
    // touches, copies made here that share nothing with the tables' own.
    const int iUsed = lShap.size() < 64 ? 1 : int(qMin<size_t>(size_t(iThre), lShap.size() / 32));
    std::vector<std::vector<QFont>> lFont(static_cast<size_t>(iUsed));
    bool bSame = true;
    for (int t = 1; t < iUsed; ++t)
        for (Tabl* pTabl : lTabl) {
            QFont oFont(pTabl->oFont);
            // A change made and undone gives the copy its own data.
            oFont.setKerning(!oFont.kerning());
            oFont.setKerning(pTabl->oFont.kerning());
            bSame = bSame && oFont == pTabl->oFont;
            lFont[size_t(t)].push_back(oFont);
        }
    // The lines go out a few at a time to whichever thread asks next: a thread the machine
    // leaves waiting holds back no more than its few.
    constexpr size_t cFew = 16;
    std::atomic<size_t> iNext{0};
    auto fShapPart = [&](int t) {
        std::vector<std::unique_ptr<QFontMetricsF>> lMetr(lTabl.size());
        std::vector<std::unique_ptr<QFontMetrics>> lMetI(lTabl.size());
        for (size_t i = 0, e = 0;; ++i) {
            if (i >= e) {
                i = iNext.fetch_add(cFew);
                if (i >= lShap.size())
                    break;
                e = qMin(lShap.size(), i + cFew);
            }
            const Shap& o = lShap[i];
            if (t == 0) {
                Tabl* pTabl = lTabl[o.iTabl];
                o.pExac->iWidt = o.bGrid ? pTabl->oMetI.horizontalAdvance(o.pExac->sText)
                                         : fWidtPixe(pTabl->oMetr.horizontalAdvance(o.pExac->sText) + o.dOver);
                continue;
            }
            const QFont& oFont = lFont[size_t(t)][o.iTabl];
            if (o.bGrid) {
                if (!lMetI[o.iTabl])
                    lMetI[o.iTabl] = std::make_unique<QFontMetrics>(oFont);
                o.pExac->iWidt = lMetI[o.iTabl]->horizontalAdvance(o.pExac->sText);
            } else {
                if (!lMetr[o.iTabl])
                    lMetr[o.iTabl] = std::make_unique<QFontMetricsF>(oFont);
                o.pExac->iWidt = fWidtPixe(lMetr[o.iTabl]->horizontalAdvance(o.pExac->sText) + o.dOver);
            }
        }
    };
    if (iUsed <= 1 || !bSame) {
        fShapPart(0);
        return;
    }
    if (!pPool) {
        pPool = std::make_unique<QThreadPool>();
        pPool->setMaxThreadCount(iThre - 1);
    }
    for (int t = 1; t < iUsed; ++t)
        pPool->start([&fShapPart, t] { fShapPart(t); });
    fShapPart(0);
    // The lines are all shaped or being shaped: a thread that has not started yet is not
    // waited for.
    pPool->clear();
    pPool->waitForDone();
}

int objWidtMeas::fGridExac(const QString& sCell)
{
    const QString sForm = fWidtGrid(sCell);
    // As the grid's cells measure their text: whole pixels from the integer metrics;
    // past the pieces the font engine measures whole, the rounded sum of the pieces.
    if (sForm.size() <= 4096)
        return pGrid->oMetI.horizontalAdvance(sForm);
    const double dWidt = std::round(pGrid->fShap(sForm));
    return dWidt >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(dWidt);
}
