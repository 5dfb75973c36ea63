// SPDX-License-Identifier: GPL-3.0-or-later
// The language-file reader: a header line, then one entry per line with the key in a
// field of 20 characters and the text after it.

#include "fuzz_comm.h"
#include "melvoLang.h"

namespace {
// The columns count characters (code points), not UTF-16 units.
qsizetype fFuzzChar(const QString& s)
{
    return s.toUcs4().size();
}

// A character cut in half would show as a replacement mark on every control using it.
bool fFuzzWhol(const QString& s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i).isHighSurrogate() && (i + 1 == s.size() || !s.at(i + 1).isLowSurrogate()))
            return false;
        if (s.at(i).isLowSurrogate() && (i == 0 || !s.at(i - 1).isHighSurrogate()))
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize)
{
    using namespace melvoLang;
    const QByteArray bByte = fFuzzByte(pData, iSize);
    const objLang oLang = fLangPars(bByte);
    MELVO_FUZZ_CHECK(oLang.code.size() == oLang.text.size());
    // Only LF ends a line (CR LF through the trimming): a lone CR stays inside the line.
    MELVO_FUZZ_CHECK(fFuzzChar(oLang.name) <= cKeyxLeng - 2 && !oLang.name.contains(QLatin1Char('\n')));
    MELVO_FUZZ_CHECK(oLang.code.size() <= bByte.count('\n'));
    for (qsizetype i = 0; i < oLang.code.size(); ++i) {
        const QString& sKeyx = oLang.code.at(i);
        const QString& sText = oLang.text.at(i);
        MELVO_FUZZ_CHECK(!sKeyx.isEmpty() && fFuzzChar(sKeyx) <= cKeyxLeng && sKeyx == sKeyx.trimmed());
        MELVO_FUZZ_CHECK(fFuzzChar(sText) <= cTextLeng && sText == sText.trimmed());
        MELVO_FUZZ_CHECK(!sKeyx.contains(QLatin1Char('\n')) && !sText.contains(QLatin1Char('\n')));
        // The layout the built-in file is written in reads back to the same entry.
        QString sBackKeyx, sBackText;
        MELVO_FUZZ_CHECK(fLangLine(fLangForm(sKeyx, sText), sBackKeyx, sBackText));
        MELVO_FUZZ_CHECK(sBackKeyx == sKeyx && sBackText == sText);
        // The first entry of a key is the one every lookup finds.
        if (oLang.code.indexOf(sKeyx) == i)
            MELVO_FUZZ_CHECK(fLangFind(oLang.code, oLang.text, sKeyx) == sText);
    }
    for (qsizetype i = 0; i < oLang.code.size(); ++i)
        MELVO_FUZZ_CHECK(fFuzzWhol(oLang.code.at(i)) && fFuzzWhol(oLang.text.at(i)));
    MELVO_FUZZ_CHECK(fFuzzWhol(oLang.name));
    return 0;
}
