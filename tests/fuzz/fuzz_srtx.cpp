// The SubRip reader and its validator: the block reader over the lines of a file, the
// problem text it builds, and the rows it stores.

#include "fuzz_comm.h"
#include "melvoForm.h"
#include "melvoSrtx.h"

#include <QRegularExpression>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize)
{
    const QStringList lLine = fFuzzLine(fFuzzByte(pData, iSize));
    melvoForm::Carry oCarr;
    QString sErro;
    int iPrev = 0;
    QList<melvoSrtx::Block> lRows;
    int iProg = 0;
    const melvoSrtx::Resu oResu = melvoSrtx::fReadAll(
        lLine, sErro, iPrev, [&](const QString& s) { return melvoForm::fLineForm(s, oCarr); },
        [&](const melvoSrtx::Block& oBloc) {
            lRows.append(oBloc);
            return false;
        },
        [&](int iRows) {
            MELVO_FUZZ_CHECK(iRows == iProg + 1 && iRows <= lLine.size());
            iProg = iRows;
        });
    MELVO_FUZZ_CHECK(!oResu.bStop);
    MELVO_FUZZ_CHECK(oResu.iText >= 0 && oResu.iText <= 4);
    MELVO_FUZZ_CHECK(iPrev >= 0);

    // Every problem entry is "|<subtitle> (file line <n>) - <detail>", n a line of the file,
    // in file order; a critical problem is followed by the STOPPED entry, and it ends the list.
    MELVO_FUZZ_CHECK(sErro.isEmpty() || sErro.startsWith(QLatin1Char('|')));
    static const QRegularExpression rEntr(QStringLiteral("^(\\d+) \\(file line (\\d+)\\) - (.+)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QStringList lEntr = sErro.split(QLatin1Char('|'));
    int iLastRows = 0, iStop = 0;
    for (qsizetype i = 1; i < lEntr.size(); ++i) {
        const QRegularExpressionMatch m = rEntr.match(lEntr.at(i));
        MELVO_FUZZ_CHECK(m.hasMatch());
        bool bOkay = false;
        const int iRows = m.captured(2).toInt(&bOkay);
        MELVO_FUZZ_CHECK(bOkay && iRows >= qMax(1, iLastRows) && iRows <= lLine.size());
        iLastRows = iRows;
        if (m.captured(3) == QLatin1String("STOPPED BEFORE END OF FILE")) {
            ++iStop;
            MELVO_FUZZ_CHECK(i == lEntr.size() - 1);
        }
    }
    MELVO_FUZZ_CHECK(iStop == (oResu.bOkay ? 0 : 1));

    // One row per block read; a block's text lines fill its slots from the first one, at
    // most four, each non-empty, balanced and on one line.
    int iText = 0;
    for (const melvoSrtx::Block& oBloc : lRows) {
        MELVO_FUZZ_CHECK(!oBloc.sNumb.isEmpty() && oBloc.iNumb >= 0);
        MELVO_FUZZ_CHECK(oBloc.sTinx.size() <= 29 && oBloc.sTout.size() <= 29);
        int iFill = 0;
        for (int k = 0; k < 4; ++k) {
            if (oBloc.sText[k].isEmpty())
                continue;
            MELVO_FUZZ_CHECK(iFill == k);
            ++iFill;
            MELVO_FUZZ_CHECK(fFuzzBala(oBloc.sText[k]) && fFuzzLineEnds(oBloc.sText[k]));
        }
        iText = qMax(iText, iFill);
    }
    MELVO_FUZZ_CHECK(oResu.iText == iText);

    // Each block begins at a number line of its own, so there are never more rows than lines
    // that begin with a digit; a reading without a critical problem reads every line and
    // ends with the last block pending, whose time out the playback stops at.
    const qsizetype iNumb = std::count_if(lLine.begin(), lLine.end(), [](const QString& s) {
        const QString t = s.trimmed();
        return !t.isEmpty() && t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('9');
    });
    MELVO_FUZZ_CHECK(lRows.size() <= iNumb);
    for (const melvoSrtx::Block& oBloc : lRows)
        MELVO_FUZZ_CHECK(oBloc.sNumb.at(0) >= QLatin1Char('0') && oBloc.sNumb.at(0) <= QLatin1Char('9'));
    MELVO_FUZZ_CHECK(oResu.sStop.isEmpty() || (!lRows.isEmpty() && oResu.sStop == lRows.last().sTout));
    if (oResu.bOkay) {
        MELVO_FUZZ_CHECK(iProg == melvoSrtx::fLineLast(lLine));
        MELVO_FUZZ_CHECK(lRows.isEmpty() == (iProg == 0));
        if (!lRows.isEmpty())
            MELVO_FUZZ_CHECK(oResu.sStop == lRows.last().sTout);
    }
    return 0;
}
