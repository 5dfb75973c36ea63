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
// Nor a configuration file (Melvo.cfg, a subtitle file's own settings) or a language
// file of 1 MB, nor a help page of 4 MB: the built-in ones are a few kilobytes.
constexpr qint64 cConfMaxi = qint64(1) * 1024 * 1024;
constexpr qint64 cLangMaxi = qint64(1) * 1024 * 1024;
constexpr qint64 cHelpMaxi = qint64(4) * 1024 * 1024;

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
    qint64 iMtim = 0; // when Good: the time of the last change, in ns since 1970
    quint64 iDevi = 0;
    quint64 iInod = 0;
};

// What tells whether a file on disk is still the one that was read: the file itself
// (device and inode, so a file put in its place counts as another), its size and the
// time of its last change.
struct Stam
{
    bool bHave = false; // a regular file is there
    qint64 iSize = 0;
    qint64 iMtim = 0;
    quint64 iDevi = 0;
    quint64 iInod = 0;
};

// Opens sPath without waiting (a pipe with no writer does not block), refuses anything but
// a regular file, refuses a file whose stated size is above iMaxi, and reads at most
// iMaxi + 1 bytes whatever the file states, so a file that grows or lies is refused too.
Read fFileRead(const QString& sPath, qint64 iMaxi = cFileMaxi);

// The program's own files, each with the limit of its kind.
enum Ownx {
    OwnxConf, // Melvo.cfg, a subtitle file's own settings
    OwnxLang, // Melvo_Lang.txt
    OwnxHelp, // Melvo_Help.htm
};
qint64 fFileOwnxMaxi(Ownx eOwnx);

// A file of the program's own: one of its built-in resources (a name starting with ":/",
// read whole), or any other through fFileRead with the limit of its kind.
Read fFileOwnx(const QString& sPath, Ownx eOwnx);

// A read that found nothing at the name: no file there, not a refusal to be reported.
bool fFileNone(const Read& oRead);

// The one thing rich text drawn from a file (the help page, the texts of a language file)
// may load: one of the program's own images, named ":/Imag/..." or "qrc:/Imag/...". Its
// resource name, or empty for any other name (a file, a device, an address, another
// resource).
QString fFileOwnxImag(const QString& sName);

// The stamp of what a Good read read, and of what is at the name now (through links).
Stam fFileStam(const Read& oRead);
Stam fFileStam(const QString& sPath);
// True when both name the same regular file, unchanged.
bool fFileSame(const Stam& oOne, const Stam& oTwo);

// A size in megabytes (of 1024 x 1024 bytes) as the messages show it: one decimal, rounded
// up ("80.5", "64.1" for one byte past 64 MB), whole numbers without it ("64").
QString fFileMega(qint64 iSize);
} // namespace melvoFile

#endif
