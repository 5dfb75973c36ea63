#ifndef MELVO_ENCO_H
#define MELVO_ENCO_H

// The encoding of a subtitle file, its decoding and its splitting into lines.

#include <QByteArray>
#include <QString>
#include <QStringList>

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
// without an end counts, a line end at the very end opens no further line.
QStringList fEncoLine(const QString& sText);
} // namespace melvoEnco

#endif
