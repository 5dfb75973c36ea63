// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoArgs.h"

namespace melvoArgs {
// Turns the arguments after the program's name into one result, and builds the texts printed for
// --help and --version. fArgsRead walks the list once, gathering file names, and returns at the
// first --help or --version it meets among the options. An unknown option is only noted during the
// walk, so a later --help still wins over it. File names are judged after the walk, and only when
// no unknown option was noted.
objArgs fArgsRead(const QStringList& pArgs)
{
    objArgs oArgs;
    QStringList lFile;
    bool bOpts = true; // "--" ends the options: a file may then start with "--"
    for (const QString& sArgs : pArgs) {
        if (bOpts && sArgs == QLatin1String("--")) {
            bOpts = false;
            continue;
        }
        if (!bOpts || !sArgs.startsWith(QLatin1String("--"))) {
            lFile.append(sArgs);
            continue;
        }
        if (sArgs == QLatin1String("--help")) {
            oArgs.kind = ArgsHelp;
            return oArgs;
        }
        if (sArgs == QLatin1String("--version")) {
            oArgs.kind = ArgsVers;
            return oArgs;
        }
        // Only the first unknown option is reported: for "--foo --bar" the message names --foo.
        if (oArgs.kind != ArgsErro) {
            oArgs.kind = ArgsErro;
            oArgs.erro =
                QStringLiteral("Melvo: unknown option %1\nUsage: Melvo [--help] [--version] [--] [FILE]").arg(sArgs);
        }
    }
    if (oArgs.kind == ArgsErro)
        return oArgs;
    if (lFile.size() > 1) {
        oArgs.kind = ArgsErro;
        oArgs.erro = QStringLiteral("Melvo: one file at a time (try: Melvo --help)");
        return oArgs;
    }
    if (!lFile.isEmpty()) {
        // An empty argument does not start with "--", so it lands in the list. It is refused here
        // because an empty file field already means that no file was given.
        if (lFile.first().isEmpty()) {
            oArgs.kind = ArgsErro;
            oArgs.erro = QStringLiteral("Melvo: an empty file name (try: Melvo --help)");
            return oArgs;
        }
        oArgs.file = lFile.first();
    }
    return oArgs;
}

QString fArgsHelp(const QString& pVers)
{
    return QStringLiteral("Usage: Melvo [FILE]\n"
                          "Projects subtitles live during a screening or a performance.\n"
                          "\n"
                          "FILE, a SubRip (.srt) or plain-text subtitle file, is opened at start-up\n"
                          "as if chosen with Ctrl+O.\n"
                          "\n"
                          "  --help     print this help and exit\n"
                          "  --version  print the version and exit\n"
                          "  --         end of the options: a FILE may then start with \"--\"\n"
                          "\n"
                          "Melvo reads and writes Melvo.cfg, Melvo_Lang.txt and Melvo_Help.htm in the\n"
                          "current folder. Melvo %1; see Melvo(1) for the keys.\n")
        .arg(pVers);
}

QString fArgsVers(const QString& pVers)
{
    return QStringLiteral("Melvo %1\n").arg(pVers);
}
} // namespace melvoArgs
