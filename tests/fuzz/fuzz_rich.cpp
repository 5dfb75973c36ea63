// SPDX-License-Identifier: GPL-3.0-or-later
// The help page and the language file's texts as rich text: every name such a text can ask
// for (an image's src, a link's href, a style sheet's url(), a background) goes through the
// one gate, fFileOwnxImag, which lets through nothing but one of the program's own images.
// The input is taken both as a help page and as a language file whose texts are rich text.

#include "fuzz_comm.h"
#include "melvoFile.h"
#include "melvoLang.h"

#include <QRegularExpression>

namespace {
// What the gate gives back is empty, or a resource under ":/Imag/" that cannot lead out of it.
void fFuzzGate(const QString& sName)
{
    const QString sPath = melvoFile::fFileOwnxImag(sName);
    if (sPath.isEmpty())
        return;
    MELVO_FUZZ_CHECK(sPath.startsWith(QLatin1String(":/Imag/")));
    MELVO_FUZZ_CHECK(!sPath.contains(QLatin1String("/../")) && !sPath.endsWith(QLatin1String("/..")));
    MELVO_FUZZ_CHECK(!sPath.contains(QLatin1String("//")));
    MELVO_FUZZ_CHECK(!sPath.contains(QLatin1Char('%')) && !sPath.contains(QLatin1Char('\\')));
    // The same name asked for again gives the same answer: the gate keeps no state.
    MELVO_FUZZ_CHECK(melvoFile::fFileOwnxImag(sName) == sPath);
    MELVO_FUZZ_CHECK(melvoFile::fFileOwnxImag(sPath) == sPath);
}

// Every value a rich text can name a resource by: quoted or bare attributes, and url(...).
void fFuzzRich(const QString& sText)
{
    static const QRegularExpression rAttr(
        QStringLiteral("(?:src|href|background|url)\\s*(?:=|\\()\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>)]*))"),
        QRegularExpression::CaseInsensitiveOption);
    auto it = rAttr.globalMatch(sText);
    for (int i = 0; it.hasNext() && i < 4096; ++i) {
        const QRegularExpressionMatch m = it.next();
        for (int g = 1; g <= 3; ++g)
            if (m.capturedLength(g) > 0)
                fFuzzGate(m.captured(g));
    }
    fFuzzGate(sText.left(4096));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize)
{
    const QByteArray bByte = fFuzzByte(pData, iSize);
    // As a help page, read as the program reads it: UTF-8.
    fFuzzRich(QString::fromUtf8(bByte));
    // As a language file: each text may carry markup.
    const melvoLang::objLang oLang = melvoLang::fLangPars(bByte);
    for (const QString& sText : oLang.text)
        fFuzzRich(sText);
    return 0;
}
