// SPDX-License-Identifier: GPL-3.0-or-later
// The encoding probe, the decoding and the splitting into lines of a subtitle file.

#include "fuzz_comm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize)
{
    using namespace melvoEnco;
    const QByteArray bByte = fFuzzByte(pData, iSize);
    qsizetype iVali = 0, iInva = 0;
    fEncoUtf8Coun(bByte, iVali, iInva);
    MELVO_FUZZ_CHECK(iVali >= 0 && iInva >= 0 && 2 * iVali + iInva <= bByte.size());

    const Enco eEnco = fEncoProb(bByte);
    const bool bMark8 = bByte.startsWith("\xEF\xBB\xBF");
    const bool bMark = bMark8 || bByte.startsWith("\xFF\xFE") || bByte.startsWith("\xFE\xFF") ||
                       bByte.startsWith(QByteArray("\0\0\xFE\xFF", 4));
    // Without a mark: UTF-16 when its NUL bytes say so, else UTF-8 or 8-bit by the count.
    const Enco eNoma = fEncoUtf16(bByte);
    MELVO_FUZZ_CHECK(eNoma == Ansi || eNoma == Utf16LE || eNoma == Utf16BE);
    MELVO_FUZZ_CHECK(bMark || eEnco == (eNoma != Ansi ? eNoma : (iVali > iInva ? Utf8 : Ansi)));
    MELVO_FUZZ_CHECK((fEncoUnic(eEnco) != 0) == (eEnco != Ansi && eEnco != Utf8));

    const QString sText = fEncoDeco(bByte, eEnco);
    if (eEnco == Ansi) {
        // One character per byte; the C1 range only where Windows-1252 leaves a byte undefined.
        MELVO_FUZZ_CHECK(sText.size() == bByte.size());
        for (qsizetype i = 0; i < sText.size(); ++i) {
            const char16_t c = sText.at(i).unicode();
            if (c >= 0x80 && c <= 0x9F)
                MELVO_FUZZ_CHECK(c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D);
        }
    }
    if (eEnco == Utf8 && iInva == 0) {
        // Well-formed UTF-8 decodes without loss; only the first mark is taken off.
        MELVO_FUZZ_CHECK(sText.toUtf8() == (bMark8 ? bByte.mid(3) : bByte));
    }

    const QStringList lLine = fEncoLine(sText);
    QString sNorm = sText;
    sNorm.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    sNorm.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (sNorm.endsWith(QLatin1Char('\n')))
        sNorm.chop(1);
    qsizetype iEnds = sNorm.count(QLatin1Char('\n'));
    for (const QString& sLine : lLine)
        MELVO_FUZZ_CHECK(fFuzzLineEnds(sLine));
    MELVO_FUZZ_CHECK(lLine.join(QLatin1Char('\n')) == sNorm);
    MELVO_FUZZ_CHECK(lLine.size() == (sText.isEmpty() ? 0 : iEnds + 1));

    // Decoded and split a part at a time, the same lines, counted from the start.
    const std::unique_ptr<Text> oText = fFuzzText(bByte);
    MELVO_FUZZ_CHECK(oText->fCoun() == lLine.size());
    int iLast = 0;
    for (int i = 1; i <= lLine.size(); ++i) {
        MELVO_FUZZ_CHECK(oText->fHave(i) && oText->fLine(i) == lLine.at(i - 1));
        if (!lLine.at(i - 1).trimmed().isEmpty())
            iLast = i;
    }
    MELVO_FUZZ_CHECK(!oText->fHave(int(lLine.size()) + 1));
    for (int i = 1; i <= lLine.size() + 1; ++i)
        MELVO_FUZZ_CHECK(oText->fBody(i) == (i <= iLast));
    return 0;
}
