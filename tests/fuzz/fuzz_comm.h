// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_FUZZ_COMM_H
#define MELVO_FUZZ_COMM_H

// What every fuzz target shares: the bytes of a file turned into its lines exactly as the
// readers of the window do it, and a check that stops the run on a broken invariant.

#include "melvoEnco.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <memory>

// A broken invariant is a finding like a crash: libFuzzer keeps the input that caused it.
#define MELVO_FUZZ_CHECK(cond)                                                                                         \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            std::fprintf(stderr, "invariant broken at %s:%d: %s\n", __FILE__, __LINE__, #cond);                        \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

inline QByteArray fFuzzByte(const uint8_t* pData, size_t iSize)
{
    return QByteArray(reinterpret_cast<const char*>(pData), qsizetype(iSize));
}

// The lines of a subtitle file, the whole text decoded and split at once.
inline QStringList fFuzzLine(const QByteArray& bByte)
{
    return melvoEnco::fEncoLine(melvoEnco::fEncoDeco(bByte, melvoEnco::fEncoProb(bByte)));
}

// The lines of a subtitle file as winMain::fFileLoad gives them to both readers, decoded
// a part at a time; the input chooses the size of the parts (its last byte).
inline std::unique_ptr<melvoEnco::Text> fFuzzText(const QByteArray& bByte)
{
    const qsizetype iPart = bByte.isEmpty() ? 1 : 1 + static_cast<unsigned char>(bByte.back()) % 64;
    return std::make_unique<melvoEnco::Text>(bByte, melvoEnco::fEncoProb(bByte), iPart);
}

// Both tags of a style or neither: what the display needs to render a line on its own.
inline bool fFuzzBala(const QString& sLine)
{
    static const char* const sPair[3][2] = {{"<b>", "</b>"}, {"<i>", "</i>"}, {"<u>", "</u>"}};
    for (const auto& p : sPair)
        if (sLine.contains(QLatin1String(p[0])) != sLine.contains(QLatin1String(p[1])))
            return false;
    return true;
}

inline bool fFuzzLineEnds(const QString& sText)
{
    return !sText.contains(QLatin1Char('\n')) && !sText.contains(QLatin1Char('\r'));
}

#endif
