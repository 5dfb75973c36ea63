// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_ENCO_H
#define MELVO_ENCO_H

// The encoding of a subtitle file, its decoding and its splitting into lines.

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <memory>
#include <vector>

namespace melvoEnco {
enum Enco {
    Ansi, // 8-bit, decoded as Windows-1252
    Utf8,
    Utf16LE,
    Utf16BE,
    Utf32LE,
    Utf32BE,
};

// UTF-32 is recognised by its byte-order mark only. UTF-16 by its mark, or without one
// by fEncoUtf16 below. UTF-8 by its mark, or when the bytes hold more valid multi-byte
// UTF-8 sequences than bytes invalid in UTF-8, so one stray byte does not turn a UTF-8
// file into 8-bit. Everything else, pure ASCII and an empty file included, is 8-bit.
Enco fEncoProb(const QByteArray& pByte);

// UTF-16 without a byte-order mark, from the NUL bytes of the first cEncoProbSize bytes
// (whole byte pairs only): little-endian when at least a quarter of the bytes at odd
// offsets are NUL and the NUL bytes at even offsets are fewer than a tenth of those;
// big-endian the other way round. Text of ASCII and Latin-1 letters has a NUL in every
// high byte; digits, timecodes and line ends keep a SubRip file of Cyrillic or CJK text
// well above a quarter. 8-bit and UTF-8 text has no NUL bytes, and UTF-32 has as many at
// both offsets. Ansi when neither holds.
constexpr int cEncoProbSize = 4096;
Enco fEncoUtf16(const QByteArray& pByte);

// Counts over the bytes as UTF-8: well-formed sequences of two to four bytes, and bytes
// that cannot be part of a well-formed sequence.
void fEncoUtf8Coun(const QByteArray& pByte, qsizetype& iVali, qsizetype& iInva);

// 16 for UTF-16, 32 for UTF-32, 0 for the others.
int fEncoUnic(Enco pEnco);

// The text of the bytes in that encoding, without its byte-order mark. Windows-1252 keeps
// the ISO-8859-1 meaning of the five bytes it leaves undefined (0x81 0x8D 0x8F 0x90 0x9D).
QString fEncoDeco(const QByteArray& pByte, Enco pEnco);

// The lines of a text. LF, CR LF and a lone CR (old Mac files) each end a line; a last line
// without an end counts, a line end at the very end opens no further line. The readers go
// through Text's line views; this list form is the tests' and the fuzzer's oracle for them.
QStringList fEncoLine(const QString& sText);

// The lines of a file as the readers take them: the same lines as fEncoLine of
// fEncoDeco, but the bytes are decoded and split a part at a time, as far as the reading
// has gone, and a line is a view into the decoded text, not a string of its own. Each
// part ends at a line end (a LF, or a CR not followed by a LF), so no character, pair of
// UTF-16 units or CR LF is cut, and the decoder is in the same state at a part's end as
// it would be there decoding the whole. The bytes are let go once all of them are decoded.
// Lines are numbered from 1. The views stay valid as long as the Text.
constexpr qsizetype cTextPart = qsizetype(1) << 20;
class Text
{
public:
    // The bytes of a file in encoding pEnco (a mark at the start is dropped, as fEncoDeco
    // does), decoded at least iPart bytes at a time.
    Text(QByteArray pByte, Enco pEnco, qsizetype iPart = cTextPart);
    // Text already decoded, split the same way.
    explicit Text(const QString& sText);
    // Lines already split: each one as given, whatever it holds.
    explicit Text(const QStringList& lLine);
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text();

    // The number of lines, known from the start (from the line ends of the bytes).
    int fCoun() const { return iCoun; }
    // Whether line iLine exists; decodes up to it when needed.
    bool fHave(int iLine) const;
    // Line iLine without its line end; empty when there is none.
    QStringView fLine(int iLine) const;
    // Whether line iLine or a line after it is not empty once trimmed: false from the
    // first of the empty lines that end a file. Decodes as far as the next such line.
    bool fBody(int iLine) const;
    // The lines decoded so far.
    int fDone() const { return int(lSpan.size()); }

private:
    struct Span
    {
        quint32 iStar;
        quint32 iLeng;
    };
    bool fMore() const;
    void fCut(qsizetype iUpto) const;
    qsizetype fUnit(qsizetype iByte) const;

    // mutable: decoding and splitting happen as the lines are asked for.
    mutable QByteArray bByte; // the bytes not yet let go (without the mark)
    Enco eEnco = Ansi;
    int iWide = 1; // bytes of one code unit of the encoding: 1, 2 or 4
    qsizetype iPart = cTextPart;
    mutable qsizetype iByte = 0; // the bytes decoded so far
    mutable std::unique_ptr<QStringDecoder> oDeco;
    mutable QString sText; // room for the whole decoded text, filled up to iText
    mutable qsizetype iText = 0;
    mutable qsizetype iScan = 0; // the text split so far
    mutable qsizetype iStar = 0; // the start of the line being split
    mutable bool bDone = false;  // all bytes decoded and split
    mutable std::vector<Span> lSpan;
    mutable int iAsk = 0;  // fBody's last search began at this line,
    mutable int iNext = 0; // and found this one not empty once trimmed (0: none)
    int iCoun = 0;
};
} // namespace melvoEnco

#endif
