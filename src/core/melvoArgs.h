// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_ARGS_H
#define MELVO_ARGS_H

// The command line: `Melvo [FILE]`, `Melvo --help`, `Melvo --version`. Read before any
// window or display exists, so that the two informative options work without a screen.

#include <QString>
#include <QStringList>

namespace melvoArgs {
enum Kind {
    ArgsRuns, // start the program (with a file to open, or none)
    ArgsHelp, // print the usage and end with 0
    ArgsVers, // print the version and end with 0
    ArgsErro  // print the error and end with 2
};

struct objArgs
{
    Kind kind = ArgsRuns;
    QString file; // the file to open at start-up, as given (empty: none)
    QString erro; // the error line, for ArgsErro
};

// pArgs are the arguments after the program's name. "--help" and "--version" are the
// options; any other argument that starts with "--" is an unknown option (the usage, and
// 2), unless it comes after "--". Everything else is a file name: a name may start with one
// dash, and after "--" with two.
objArgs fArgsRead(const QStringList& pArgs);

// The texts printed for --help and --version.
QString fArgsHelp(const QString& pVers);
QString fArgsVers(const QString& pVers);
} // namespace melvoArgs

#endif
