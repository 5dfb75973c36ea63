// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_FLOG_H
#define MELVO_FLOG_H

// The lines of the log written beside a subtitle file when the program quits: problems
// found while loading, flagged rows and grid edits. User texts go in as they stand.

#include <QByteArray>
#include <QList>
#include <QString>

namespace melvoFlog {
// The log's path: the subtitle file's path less its last four characters, plus ".log".
QString fFlogName(const QString& pFile);

// True when the log would be the loaded subtitle file itself (a subtitle file named
// like "talk.log"): the log must then not be written.
bool fFlogSame(const QString& pFile);

// "[Error] Row <problem entry>\n"
QString fFlogErro(const QString& pEntr);

// "[Flag] Row <row> Col 1 : Text [<line 1>...]\n"
QString fFlogFlag(const QString& pRows, const QString& pLin1);

// "[Edit] Row <row> Col <column> : [<old>]→ [<new>]\n"
QString fFlogEdit(int pLine, int pColu, const QString& pOldx, const QString& pNewx);

// The log that stood beside the subtitle file before this run first rewrote it. The log
// follows the show (every flag and every edit rewrites it), so the older log is held here
// from before the first rewrite: a show that ends with nothing to log puts it back.
struct objFlogKept
{
    bool held = false; // the older log has been looked for (and held when there was one)
    bool exis = false; // there was one: its bytes are in data
    QByteArray data;
};

// The largest older log held aside; a larger one is never rewritten by the show.
constexpr qint64 cFlogKeptMaxi = qint64(64) * 1024 * 1024;

// Holds the log named pName aside, once per run of one subtitle file. False when an older
// log stands there that cannot be held (unreadable, or larger than cFlogKeptMaxi): it must
// then not be rewritten. Something that is not a file (a folder) is not a log to keep.
bool fFlogKeep(const QString& pName, objFlogKept& pKept);

// The problem lines of a problem text whose entries each begin with "|".
QList<QString> fFlogErroList(const QString& pErro);
} // namespace melvoFlog

#endif
