// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_FILE_H
#define MELVO_FILE_H

// Reading a subtitle file whole, bounded: only a regular file is read, never more than a
// limit, and nothing waits for a writer (a pipe) or reads on without end (a device).

#include <QByteArray>
#include <QString>

namespace melvoFile {
// No subtitle file is this large: 64 MB.
constexpr qint64 cFileMaxi = qint64(64) * 1024 * 1024;

enum Kind {
    Good, // read whole
    Open, // could not be opened (sErro: the system's reason)
    Dire, // a folder
    Irre, // not a regular file: a pipe, a device, a socket
    Size, // larger than the limit (iSize: its size, or the bytes read past the limit)
    Fail, // a read error (sErro: the system's reason)
};

struct Read
{
    Kind eKind = Open;
    QByteArray bByte; // the contents, when Good
    qint64 iSize = 0; // the size found (the file's stated size, or what was read)
    QString sErro;    // the system's reason for Open and Fail
};

// Opens sPath without waiting (a pipe with no writer does not block), refuses anything but
// a regular file, refuses a file whose stated size is above iMaxi, and reads at most
// iMaxi + 1 bytes whatever the file states, so a file that grows or lies is refused too.
Read fFileRead(const QString& sPath, qint64 iMaxi = cFileMaxi);

// A size in megabytes (of 1024 x 1024 bytes) as the messages show it: one decimal, rounded
// up ("80.5", "64.1" for one byte past 64 MB), whole numbers without it ("64").
QString fFileMega(qint64 iSize);
} // namespace melvoFile

#endif
