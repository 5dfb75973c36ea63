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

// The one checked save of every file the program writes (subtitle files, configuration
// files, logs): replaces pFile with pData atomically. The new text goes to a temporary
// file beside it, is written, flushed and checked, and only then takes the old file's
// place; on any failure the old file stays as it was and pErro holds the system's reason.
bool fWritSave(const QString& pFile, const QByteArray& pData, QString& pErro);
} // namespace melvoWrit

#endif
