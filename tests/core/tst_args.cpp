// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoArgs.h"

#include <QtTest>

using namespace melvoArgs;

// Feeds argument lists to fArgsRead and checks the kind, file name and error text that come back,
// then checks the help and version texts. Qt Test runs read() once for each row that read_data()
// adds, so a new command-line case needs a new row and no new code. The lists hold what follows
// the program name, as main() passes them. No state is shared between the rows.
class tst_args : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void texts();
};

void tst_args::read_data()
{
    // The column names and types have to match the QFETCH lines in read(). The kind travels as an
    // int, so the enum needs no registration as a Qt meta type.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");

    // clang-format off
    QTest::newRow("nothing starts the program")     << QStringList{}                                  << int(ArgsRuns) << QString();
    QTest::newRow("a file is opened")               << QStringList{"film.srt"}                        << int(ArgsRuns) << "film.srt";
    QTest::newRow("a path with blanks")             << QStringList{"/tmp/a b/film.srt"}               << int(ArgsRuns) << "/tmp/a b/film.srt";
    // A single dash does not make an option: "-x.srt" is opened as a file, while an unknown word
    // with two dashes is refused.
    QTest::newRow("a dash name is a file")          << QStringList{"-x.srt"}                          << int(ArgsRuns) << "-x.srt";
    QTest::newRow("--helpx is no --help")           << QStringList{"--helpx"}                         << int(ArgsErro) << QString();
    QTest::newRow("an unknown option is refused")   << QStringList{"--foo"}                           << int(ArgsErro) << QString();
    QTest::newRow("unknown option before a file")   << QStringList{"--foo", "film.srt"}               << int(ArgsErro) << QString();
    // After "--" the next word is a file name even if it looks like an option, known or unknown.
    QTest::newRow("-- makes --foo a file")          << QStringList{"--", "--foo"}                     << int(ArgsRuns) << "--foo";
    QTest::newRow("-- keeps --help a file")         << QStringList{"--", "--help"}                    << int(ArgsRuns) << "--help";
    QTest::newRow("--help")                         << QStringList{"--help"}                          << int(ArgsHelp) << QString();
    QTest::newRow("--version")                      << QStringList{"--version"}                       << int(ArgsVers) << QString();
    QTest::newRow("--help wins over a file")        << QStringList{"film.srt", "--help"}              << int(ArgsHelp) << QString();
    QTest::newRow("--version wins over a file")     << QStringList{"--version", "film.srt"}           << int(ArgsVers) << QString();
    QTest::newRow("two files are refused")          << QStringList{"a.srt", "b.srt"}                  << int(ArgsErro) << QString();
    // A list holding one empty string is an error, unlike the empty list of the first row, which
    // starts the program.
    QTest::newRow("an empty name is refused")       << QStringList{""}                                << int(ArgsErro) << QString();
    // clang-format on
}

void tst_args::read()
{
    QFETCH(QStringList, args);
    QFETCH(int, kind);
    QFETCH(QString, file);
    const objArgs oArgs = fArgsRead(args);
    QCOMPARE(int(oArgs.kind), kind);
    QCOMPARE(oArgs.file, file);
    // The error text is filled exactly when the kind is ArgsErro; main() prints it as it stands
    // and returns 2.
    QCOMPARE(oArgs.erro.isEmpty(), kind != ArgsErro);
    // The rows starting with "--" are left out here, since their first word is not "--foo" itself.
    if (!args.isEmpty() && args.first() == QLatin1String("--foo"))
        QVERIFY(oArgs.erro.contains(QStringLiteral("unknown option --foo\nUsage: Melvo")));
}

void tst_args::texts()
{
    QCOMPARE(fArgsVers(QStringLiteral("2.8.5")), QStringLiteral("Melvo 2.8.5\n"));
    const QString sHelp = fArgsHelp(QStringLiteral("2.8.5"));
    QVERIFY(sHelp.startsWith(QStringLiteral("Usage: Melvo [FILE]\n")));
    QVERIFY(sHelp.contains(QStringLiteral("--help")));
    QVERIFY(sHelp.contains(QStringLiteral("--version")));
    QVERIFY(sHelp.contains(QStringLiteral("Melvo 2.8.5")));
}

QTEST_APPLESS_MAIN(tst_args)
#include "tst_args.moc"
