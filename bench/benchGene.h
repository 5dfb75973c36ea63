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
//   benchGeneDial: accented dialogue as a French film's subtitles have it (UTF-8, CR LF):
//                  two lines in three blocks in four, each of them opened by "- ", 18 to
//                  42 characters a line, typographic apostrophes and ellipses, one block
//                  in eight in italics; a new block every 2 to 4 s. About 104 bytes a block.
//   benchGeneSame: one line of 22 characters a block, all of about the same width (words
//                  of the same letters), LF line ends, a new block every 0.3 s. About 61
//                  bytes a block: a million stay under the 64 MB read limit.
// benchGeneReha: the two hours of dialogue the playback benchmarks play: a subtitle every 3.1
// to 4.3 s, shown for 2.4 s, one or two lines, CR LF line ends.
// benchGeneNano: a monotonic clock in nanoseconds, comparable between processes.

#include <QByteArray>

#include <QVector>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

enum class benchGeneStyl { benchGeneReal, benchGeneShor, benchGeneDial, benchGeneSame };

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

// A line of accented words (UTF-8), as long as possible within iMaxi characters.
inline void fLineDial(QByteArray& b, uint32_t& iSeed, int iMaxi)
{
    // Each word with its length in characters (the UTF-8 bytes of an accented letter count one).
    static const char* const lWord[] = {"je",
                                        "tu",
                                        "il",
                                        "elle",
                                        "nous",
                                        "vous",
                                        "c\u2019est",
                                        "j\u2019ai",
                                        "qu\u2019il",
                                        "n\u2019est",
                                        "d\u00e9j\u00e0",
                                        "\u00e0",
                                        "o\u00f9",
                                        "\u00e7a",
                                        "tr\u00e8s",
                                        "m\u00eame",
                                        "apr\u00e8s",
                                        "peut-\u00eatre",
                                        "voil\u00e0",
                                        "gar\u00e7on",
                                        "fen\u00eatre",
                                        "ch\u00e2teau",
                                        "No\u00ebl",
                                        "na\u00efve",
                                        "\u00e9l\u00e8ve",
                                        "caf\u00e9",
                                        "\u00e9t\u00e9",
                                        "derri\u00e8re",
                                        "p\u00e8re",
                                        "m\u00e8re",
                                        "fr\u00e8re",
                                        "s\u0153ur",
                                        "c\u0153ur",
                                        "\u00e9coute",
                                        "r\u00eaver",
                                        "l\u00e0",
                                        "bient\u00f4t",
                                        "d\u00e9sol\u00e9",
                                        "pr\u00eat",
                                        "for\u00eat",
                                        "\u00c9videmment",
                                        "\u00catre",
                                        "maison",
                                        "toujours",
                                        "jamais",
                                        "rien",
                                        "encore",
                                        "demain",
                                        "soir",
                                        "pourquoi",
                                        "comment",
                                        "avec",
                                        "sans",
                                        "pour",
                                        "dans",
                                        "le",
                                        "la",
                                        "les",
                                        "un",
                                        "une",
                                        "de",
                                        "et",
                                        "mais",
                                        "donc",
                                        "alors",
                                        "oui",
                                        "non",
                                        "merci",
                                        "attends",
                                        "viens"};
    constexpr int iWord = int(sizeof lWord / sizeof lWord[0]);
    auto fChar = [](const char* s) {
        int n = 0;
        for (; *s; ++s)
            n += (static_cast<unsigned char>(*s) & 0xc0) != 0x80 ? 1 : 0;
        return n;
    };
    int iUsed = 0;
    const qsizetype iFirs = b.size();
    for (;;) {
        iSeed = iSeed * 1664525u + 1013904223u;
        const char* sWord = lWord[(iSeed >> 16) % iWord];
        const int iLeng = fChar(sWord);
        if (iUsed > 0 && iUsed + 1 + iLeng > iMaxi)
            break;
        if (iUsed > 0)
            b += ' ';
        b += sWord;
        iUsed += (iUsed > 0 ? 1 : 0) + iLeng;
    }
    if (b.at(iFirs) >= 'a' && b.at(iFirs) <= 'z')
        b[iFirs] = char(b.at(iFirs) - 'a' + 'A');
    // Ends as dialogue does: a full stop, a question, an ellipsis.
    static const char* const lEnds[] = {".", ".", " ?", " !", ",", "\u2026", "."};
    b += lEnds[(iSeed >> 8) % (sizeof lEnds / sizeof lEnds[0])];
}

// A line of exactly iChar characters from words of the same letters, so that every line has
// about the same width.
inline void fLineSame(QByteArray& b, uint32_t& iSeed, int iChar)
{
    static const char* const lWord[] = {"stone", "notes", "tones", "onset", "seton", "steno"};
    static const char* const lLast[] = {"tone", "note", "nets", "sent", "nest", "tens"};
    int iUsed = 0;
    while (iUsed + (iUsed > 0 ? 1 : 0) + 5 + 5 <= iChar) {
        iSeed = iSeed * 1664525u + 1013904223u;
        if (iUsed > 0) {
            b += ' ';
            ++iUsed;
        }
        b += lWord[(iSeed >> 16) % 6];
        iUsed += 5;
    }
    iSeed = iSeed * 1664525u + 1013904223u;
    b += ' ';
    b += lLast[(iSeed >> 16) % 6];
    for (iUsed += 5; iUsed < iChar; ++iUsed)
        b += 's';
}
} // namespace benchGeneDeta

inline QByteArray benchGene(int iBloc, benchGeneStyl eStyl)
{
    using namespace benchGeneDeta;
    const bool bReal = eStyl == benchGeneStyl::benchGeneReal;
    const bool bDial = eStyl == benchGeneStyl::benchGeneDial;
    const bool bSame = eStyl == benchGeneStyl::benchGeneSame;
    const bool bCrlf = bReal || bDial;
    const char* sEnds = bCrlf ? "\r\n" : "\n";
    QByteArray b;
    b.reserve(qsizetype(iBloc) * (bDial ? 132 : bReal ? 104 : bSame ? 64 : 58));
    uint32_t iSeed = 12345;
    int64_t iStar = 1000;
    for (int i = 1; i <= iBloc; ++i) {
        iSeed = iSeed * 1664525u + 1013904223u;
        const uint32_t iRand = iSeed >> 8;
        const int64_t iLeng = bReal || bDial ? 1200 + iRand % 2600 : 250;
        b += QByteArray::number(i);
        b += sEnds;
        fTime(b, iStar);
        b += " --> ";
        fTime(b, iStar + iLeng);
        b += sEnds;
        const bool bItal = !bSame && iRand % (bReal || bDial ? 8 : 10) == 3;
        const int iLine = bSame ? 1 : bDial ? (iRand % 4 != 1 ? 2 : 1) : iRand % (bReal ? 3 : 10) == 1 ? 2 : 1;
        for (int l = 0; l < iLine; ++l) {
            if (bItal)
                b += "<i>";
            // Two lines of dialogue each begin with a dash.
            if (iLine == 2 && (bDial || bReal))
                b += "- ";
            if (bSame)
                fLineSame(b, iSeed, 22);
            else if (bDial)
                fLineDial(b, iSeed, 18 + int(iRand >> 4) % 25);
            else
                fLine(b, iSeed, bReal ? 18 + int(iRand >> 4) % 25 : 6 + int(iRand >> 4) % 17);
            if (bItal)
                b += "</i>";
            b += sEnds;
        }
        b += sEnds;
        iStar += bReal || bDial ? iLeng + 300 + (iRand >> 3) % 900 : 300;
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
