// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_WRIT_H
#define MELVO_WRIT_H

// The text of a saved subtitle file, built from the rows of the subtitle table, and the
// one safe way to put it on disk.

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>

namespace melvoWrit {
// One subtitle row of the table: its number (the row label), time in, time out and the
// four text lines, as the table holds them.
struct objWritRows
{
    QString numb;
    QString tin;
    QString tout;
    QString line[4];
};

// The plain-text file: one subtitle per line, lines joined by a backslash; empty lines
// are skipped and lines beyond pRowsNumb (the number of display lines) are left out.
QString fWritText(const QList<objWritRows>& pRows, int pRowsNumb, bool pSecoText);

// The SubRip file: number, timecode line, the non-empty lines, an empty line.
QString fWritSrtx(const QList<objWritRows>& pRows, bool pSecoText);

// Writes every byte to an open device; false with the device's error text otherwise.
bool fWritDevi(QIODevice& pDevi, const QByteArray& pData, QString& pErro);

// Writes every byte, then pushes out what the device still holds in its buffer and checks
// that too: a buffered device reports a full disk only when it flushes. False with the
// device's error text when any step failed.
bool fWritPush(QIODevice& pDevi, const QByteArray& pData, QString& pErro);

// What is found at a name a file is to be written to. Only a name with nothing at it or
// with a regular file is ever written: a link is not followed and nothing else replaced.
enum Targ {
    TargNone, // nothing: the file is made
    TargRegu, // a regular file
    TargLink, // a symbolic link that leads to a regular file
    TargLino, // a symbolic link to anything else (a device, a pipe, a folder, nothing)
    TargDevi, // a device
    TargFifo, // a pipe
    TargSock, // a socket
    TargDire, // a folder
    TargFold, // the folder it would be in is not there
};

struct Look
{
    Targ eTarg = TargNone;
    QString sLink; // a link's text as written in it
    QString sReal; // the regular file a TargLink leads to, whole
};

// Looks at the name itself, not through a link.
Look fWritLook(const QString& pFile);

// True for the kinds a save may write: nothing there yet, or a regular file.
bool fWritTake(Targ eTarg);

// The one checked save of every file the program writes (subtitle files, configuration
// files, logs): replaces pFile with pData atomically. The new text goes to a temporary
// file beside it, is written, flushed and checked, and only then takes the old file's
// place; on any failure the old file stays as it was and pErro holds the system's reason.
// A name that holds anything but a regular file (fWritTake) is refused, before the write
// and again just before the new file takes its place: pTarg, when given, then says what
// was found there (TargRegu after a save that was not refused for its kind).
bool fWritSave(const QString& pFile, const QByteArray& pData, QString& pErro, Targ* pTarg = nullptr);
} // namespace melvoWrit

#endif
