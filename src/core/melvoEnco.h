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

// UTF-16 and UTF-32 are recognised by their byte-order mark only. UTF-8 by its mark, or
// when the bytes hold more valid multi-byte UTF-8 sequences than bytes invalid in UTF-8,
// so one stray byte does not turn a UTF-8 file into 8-bit. Everything else, pure ASCII
// and an empty file included, is 8-bit.
Enco fEncoProb(const QByteArray& pByte);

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
