// The plain-text reader: one subtitle per line, its lines separated by backslashes, stored
// in a table that holds a leading and a trailing row around the subtitles.

#include "fuzz_comm.h"
#include "melvoForm.h"

#include <array>

using Row = std::array<QString, 4>;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize)
{
    const QStringList lLine = fFuzzLine(fFuzzByte(pData, iSize));
    melvoForm::Carry oCarr;
    // The table as the grid holds it: row 0 and the last row are the boundary rows.
    QList<Row> lRows(2);
    int iMeasRows = 0, iMeasPart = -1, iProg = 0, iStop = 0;
    const melvoForm::TextResu oResu = melvoForm::fTextRead(
        lLine, [&](const QString& s) { return melvoForm::fLineForm(s, oCarr); },
        [&](int iRows, int k, const QString& sPart, const QString& sForm) {
            MELVO_FUZZ_CHECK(iRows == iProg && k >= 0 && k < 4);
            MELVO_FUZZ_CHECK(iRows > iMeasRows || (iRows == iMeasRows && k == iMeasPart + 1));
            MELVO_FUZZ_CHECK(k == 0 || iRows == iMeasRows);
            iMeasRows = iRows;
            iMeasPart = k;
            MELVO_FUZZ_CHECK(!sPart.contains(QLatin1Char('\\')) && fFuzzLineEnds(sPart));
            MELVO_FUZZ_CHECK(fFuzzBala(sForm));
            // Stands for the operator refusing to go on past a line too wide for the screen.
            if (melvoForm::fTextChar(melvoForm::fTextClean(sPart)) > 3000) {
                iStop = iRows;
                return true;
            }
            return false;
        },
        [&](int iRows, const QString(&sForm)[4]) {
            // Rows go in file order just before the trailing row, one per line of the file.
            MELVO_FUZZ_CHECK(iRows == lRows.size() - 1 && iRows == iProg && iRows == iMeasRows);
            const QStringList lPart = melvoForm::fTextPart(lLine.at(iRows - 1));
            MELVO_FUZZ_CHECK(iMeasPart == qMin<qsizetype>(lPart.size(), 4) - 1);
            Row aRow;
            for (int k = 0; k < 4; ++k) {
                MELVO_FUZZ_CHECK(k < lPart.size() || sForm[k].isEmpty());
                MELVO_FUZZ_CHECK(fFuzzBala(sForm[k]) && fFuzzLineEnds(sForm[k]));
                MELVO_FUZZ_CHECK(!sForm[k].contains(QLatin1Char('\\')));
                aRow[size_t(k)] = sForm[k];
            }
            lRows.insert(iRows, aRow);
        },
        [&](int iRows) {
            MELVO_FUZZ_CHECK(iRows == iProg + 1);
            iProg = iRows;
        });
    MELVO_FUZZ_CHECK(oResu.bStop == (iStop > 0));
    if (oResu.bStop) {
        MELVO_FUZZ_CHECK(lRows.size() == iStop + 1);
    } else {
        MELVO_FUZZ_CHECK(lRows.size() == lLine.size() + 2);
        MELVO_FUZZ_CHECK(iProg == lLine.size());
        qsizetype iPart = 0;
        for (const QString& sLine : lLine)
            iPart = qMax(iPart, melvoForm::fTextPart(sLine).size());
        MELVO_FUZZ_CHECK(oResu.iPart == iPart);
        MELVO_FUZZ_CHECK(lLine.isEmpty() ? oResu.iPart == 0 : oResu.iPart >= 1);
    }
    MELVO_FUZZ_CHECK(lRows.first() == Row() && lRows.last() == Row());
    return 0;
}
