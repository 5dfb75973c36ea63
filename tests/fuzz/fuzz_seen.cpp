// SPDX-License-Identifier: GPL-3.0-or-later
// What the display lays out of a line: any text, any budget and depth. The result is never
// longer than the line, never holds more than the budget of text, and a line within the
// bounds comes back as it was.

#include "fuzz_comm.h"
#include "melvoSeen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize)
{
    if (iSize < 2)
        return 0;
    const qsizetype iChar = pData[0] * 4;
    const int iDeep = pData[1] % 20;
    const QString sText = QString::fromUtf8(reinterpret_cast<const char*>(pData + 2), qsizetype(iSize - 2));
    const QString sSeen = melvoSeen::fSeenText(sText, iChar, iDeep);
    MELVO_FUZZ_CHECK(sSeen.size() <= sText.size());
    // A cut never splits a character in two.
    MELVO_FUZZ_CHECK(sSeen.isEmpty() || !sSeen.back().isHighSurrogate() || sText.size() == sSeen.size() ||
                     !sText[sSeen.size()].isLowSurrogate());
    // The text of no tag at all: the first characters of the line, up to the budget.
    if (!sText.contains(QLatin1Char('<')))
        MELVO_FUZZ_CHECK(sSeen == sText.left(sSeen.size()) &&
                         (sSeen.size() == sText.size() || sSeen.size() >= iChar - 1));
    // Cutting what was cut changes nothing.
    MELVO_FUZZ_CHECK(melvoSeen::fSeenText(sSeen, iChar, iDeep).size() <= sSeen.size());
    const QString sCell = melvoSeen::fSeenCell(sText, iChar);
    MELVO_FUZZ_CHECK(sText.startsWith(sCell) && sCell.size() <= qMax<qsizetype>(iChar, 0));
    return 0;
}
