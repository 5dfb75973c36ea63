// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_BENCHGENE_H
#define MELVO_BENCHGENE_H

// Generated SubRip text for the load benchmarks: numbered blocks, their times, one or two
// lines of dialogue of varying length from a fixed vocabulary, some of them in <i> tags.
// The same count and style always give the same bytes.
//   benchGeneReal: dialogue as films have it, CR LF line ends, 20 to 42 characters a line,
//                  about a third of the blocks with two lines, one in eight in italics;
//                  a new block every 2 to 4 s. About 100 bytes a block.
//   benchGeneShor: short lines (8 to 24 characters), LF line ends, one block in ten with
//                  two lines, a new block every 0.3 s (a million end before 100 hours).
//                  About 56 bytes a block: a million stay under the 64 MB read limit.
// benchGeneReha: the two hours of dialogue the playback benchmarks play: a subtitle every 3.1
// to 4.3 s, shown for 2.4 s, one or two lines, CR LF line ends.
// benchGeneNano: a monotonic clock in nanoseconds, comparable between processes.

#include <QByteArray>

#include <QVector>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

enum class benchGeneStyl { benchGeneReal, benchGeneShor };

namespace benchGeneDeta {
inline void fTime(QByteArray& b, int64_t iMs)
{
    char s[48];
    std::snprintf(s, sizeof s, "%02lld:%02lld:%02lld,%03lld", static_cast<long long>(iMs / 3600000),
                  static_cast<long long>(iMs / 60000 % 60), static_cast<long long>(iMs / 1000 % 60),
                  static_cast<long long>(iMs % 1000));
    b += s;
}

// A line of words, as long as possible within iMaxi characters and at least one word.
inline void fLine(QByteArray& b, uint32_t& iSeed, int iMaxi)
{
    static const char* const lWord[] = {
        "I",     "you",    "we",     "they",  "it's",   "don't", "know",  "what",  "where", "never",  "always",
        "think", "really", "going",  "back",  "home",   "now",   "here",  "there", "tell",  "me",     "the",
        "a",     "little", "time",   "night", "before", "after", "all",   "right", "come",  "on",     "look",
        "at",    "this",   "that's", "not",   "why",    "can",   "we'll", "see",   "him",   "her",    "today",
        "wait",  "please", "okay",   "sorry", "maybe",  "about", "again", "went",  "said",  "nothing"};
    constexpr int iWord = int(sizeof lWord / sizeof lWord[0]);
    int iUsed = 0;
    const qsizetype iFirs = b.size();
    for (;;) {
        iSeed = iSeed * 1664525u + 1013904223u;
        const char* sWord = lWord[(iSeed >> 16) % iWord];
        const int iLeng = int(std::strlen(sWord));
        if (iUsed > 0 && iUsed + 1 + iLeng > iMaxi)
            break;
        if (iUsed > 0)
            b += ' ';
        b += sWord;
        iUsed += (iUsed > 0 ? 1 : 0) + iLeng;
    }
    if (b.at(iFirs) >= 'a' && b.at(iFirs) <= 'z')
        b[iFirs] = char(b.at(iFirs) - 'a' + 'A');
    static const char lEnds[] = {'.', '.', '?', '!', ',', '.'};
    b += lEnds[(iSeed >> 8) % sizeof lEnds];
}
} // namespace benchGeneDeta

inline QByteArray benchGene(int iBloc, benchGeneStyl eStyl)
{
    using namespace benchGeneDeta;
    const bool bReal = eStyl == benchGeneStyl::benchGeneReal;
    const char* sEnds = bReal ? "\r\n" : "\n";
    QByteArray b;
    b.reserve(qsizetype(iBloc) * (bReal ? 104 : 58));
    uint32_t iSeed = 12345;
    int64_t iStar = 1000;
    for (int i = 1; i <= iBloc; ++i) {
        iSeed = iSeed * 1664525u + 1013904223u;
        const uint32_t iRand = iSeed >> 8;
        const int64_t iLeng = bReal ? 1200 + iRand % 2600 : 250;
        b += QByteArray::number(i);
        b += sEnds;
        fTime(b, iStar);
        b += " --> ";
        fTime(b, iStar + iLeng);
        b += sEnds;
        const bool bItal = iRand % (bReal ? 8 : 10) == 3;
        const int iLine = iRand % (bReal ? 3 : 10) == 1 ? 2 : 1;
        for (int l = 0; l < iLine; ++l) {
            if (bItal)
                b += "<i>";
            // The first of two lines often begins with a dash, as in dialogue.
            if (iLine == 2 && bReal)
                b += "- ";
            fLine(b, iSeed, bReal ? 18 + int(iRand >> 4) % 25 : 6 + int(iRand >> 4) % 17);
            if (bItal)
                b += "</i>";
            b += sEnds;
        }
        b += sEnds;
        iStar += bReal ? iLeng + 300 + (iRand >> 3) % 900 : 300;
    }
    return b;
}

inline QByteArray benchGeneReha(QVector<qint64>* lStar = nullptr)
{
    QByteArray sFile;
    qint64 iT = 1000;
    for (int iN = 1; iT < 2 * 3600 * 1000; ++iN) {
        if (lStar)
            lStar->append(iT);
        sFile += QByteArray::number(iN) + "\r\n";
        benchGeneDeta::fTime(sFile, iT);
        sFile += " --> ";
        benchGeneDeta::fTime(sFile, iT + 2400);
        sFile += "\r\n";
        sFile += "Line " + QByteArray::number(iN) + " of the rehearsal, spoken clearly\r\n";
        if (iN % 3 == 0)
            sFile += "<i>and a second line in italics</i>\r\n";
        sFile += "\r\n";
        iT += 3100 + (iN * 397) % 1200;
    }
    return sFile;
}

inline qint64 benchGeneNano()
{
    timespec oT{};
    clock_gettime(CLOCK_MONOTONIC, &oT);
    return qint64(oT.tv_sec) * 1000000000LL + oT.tv_nsec;
}

#endif
