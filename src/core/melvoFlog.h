#ifndef MELVO_FLOG_H
#define MELVO_FLOG_H

// The lines of the log written beside a subtitle file when the program quits: problems
// found while loading, flagged rows and grid edits. User texts go in as they stand.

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

// The problem lines of a problem text whose entries each begin with "|".
QList<QString> fFlogErroList(const QString& pErro);
} // namespace melvoFlog

#endif
