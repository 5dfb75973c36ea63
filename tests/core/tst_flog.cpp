// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of the log file, its name, and the older log held aside.

#include "melvoFlog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Checks the wording of log lines, the name made for a log, and the holding of an older log before
// a rewrite. The tests take their cases from the function of the same name ending in _data, except
// problems(), which has its two cases inline. The table for lines() already calls the functions
// under test, so lines() itself just compares two strings. keep() puts a real file, folder, pipe
// or link in a fresh temporary folder, then looks at both the answer and the object filled by the
// call.
class tst_flog : public QObject
{
    Q_OBJECT
private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("want");
        // clang-format off
        QTest::newRow("problem")   << melvoFlog::fFlogErro(QStringLiteral("12 (file line 50) - Timecode \u00b7 wrong hours format"))
                                   << QStringLiteral("[Error] Row 12 (file line 50) - Timecode \u00b7 wrong hours format\n");
        // The row comes in as text here, while an edit passes its row as a number. The three dots
        // are part of the line whatever the length of the text.
        QTest::newRow("flag")      << melvoFlog::fFlogFlag(QStringLiteral("7"), QStringLiteral("first line of row 7"))
                                   << QStringLiteral("[Flag] Row 7 Col 1 : Text [first line of row 7...]\n");
        QTest::newRow("edit")      << melvoFlog::fFlogEdit(4, 3, QStringLiteral("old text"), QStringLiteral("new text"))
                                   << QStringLiteral("[Edit] Row 4 Col 3 : [old text]\u2192 [new text]\n");
        // User text may hold %1 or %2. Were the line built by chained arg() calls, a later call
        // would fill those marks inside text already put in, so the text must come through
        // unchanged.
        QTest::newRow("edit with placeholders and bars kept literally")
                                   << melvoFlog::fFlogEdit(2, 1, QStringLiteral("%1 was | %2"), QStringLiteral("%2%1"))
                                   << QStringLiteral("[Edit] Row 2 Col 1 : [%1 was | %2]\u2192 [%2%1]\n");
        QTest::newRow("flag with placeholder kept literally")
                                   << melvoFlog::fFlogFlag(QStringLiteral("3"), QStringLiteral("100%1 sure"))
                                   << QStringLiteral("[Flag] Row 3 Col 1 : Text [100%1 sure...]\n");
        // clang-format on
    }
    void lines()
    {
        QFETCH(QString, line);
        QFETCH(QString, want);
        QCOMPARE(line, want);
    }

    void problems()
    {
        // An empty problem list gives no lines at all, not one line with an empty text.
        QCOMPARE(melvoFlog::fFlogErroList(QString()), QList<QString>{});
        const QList<QString> lWant{QStringLiteral("[Error] Row 3 - Line is too wide\n"),
                                   QStringLiteral("[Error] Row \n"),
                                   QStringLiteral("[Error] Row 9 (file line 40) - x\n")};
        // Entries are parted by bars. The bar at the very start adds no entry, but the doubled bar
        // in the middle does: it becomes the bare "[Error] Row " line, so three lines come out.
        QCOMPARE(melvoFlog::fFlogErroList(QStringLiteral("|3 - Line is too wide||9 (file line 40) - x")), lWant);
    }

    void name_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("log");
        QTest::addColumn<bool>("same");
        // clang-format off
        QTest::newRow("srt")                   << "/tmp/a/show.srt" << "/tmp/a/show.log" << false;
        QTest::newRow("txt")                   << "show.txt"        << "show.log"        << false;
        // Four characters are cut whatever they are, not the part after the dot: "show.en" loses
        // "w.en" and becomes "sho" plus ".log".
        QTest::newRow("short extension")       << "show.en"         << "sho.log"         << false;
        // The subtitle file and its log would be one file here, so writing the log would overwrite
        // the subtitles. fFlogSame reports that case.
        QTest::newRow("subtitle file is a log") << "/tmp/a/talk.log" << "/tmp/a/talk.log" << true;
        // With fewer than four characters nothing is left of the name, and the log is called just
        // ".log".
        QTest::newRow("shorter than four")     << "ab"              << ".log"            << false;
        // clang-format on
    }
    void name()
    {
        QFETCH(QString, file);
        QFETCH(QString, log);
        QFETCH(bool, same);
        QCOMPARE(melvoFlog::fFlogName(file), log);
        QCOMPARE(melvoFlog::fFlogSame(file), same);
    }

    // What stands at the log's name before the first rewrite: a log is held, nothing or
    // something that is not a file is no log to keep (a pipe is never waited on), and a log
    // that cannot be held must not be rewritten.
    void keep_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("take"); // the log may be rewritten
        QTest::addColumn<bool>("exis"); // an older log is held
        // clang-format off
        QTest::newRow("nothing there")    << QStringLiteral("none") << true  << false;
        QTest::newRow("an older log")     << QStringLiteral("file") << true  << true;
        QTest::newRow("a folder")         << QStringLiteral("dire") << true  << false;
        QTest::newRow("a pipe")           << QStringLiteral("fifo") << true  << false;
        QTest::newRow("a link to a pipe") << QStringLiteral("lnfi") << true  << false;
        QTest::newRow("over 64 MB")       << QStringLiteral("larg") << false << false;
        // clang-format on
    }
    void keep()
    {
        QFETCH(QString, kind);
        QFETCH(bool, take);
        QFETCH(bool, exis);
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        const QString sName = oDir.filePath(QStringLiteral("show.log"));
        const QByteArray bName = QFile::encodeName(sName);
        QFile oFile(sName);
        if (kind == QLatin1String("file")) {
            QVERIFY(oFile.open(QIODevice::WriteOnly));
            // The thirteen bytes include the line feed. The same text is expected back in data at
            // the end.
            QCOMPARE(oFile.write("[Flag] Row 3\n"), qint64(13));
            oFile.close();
        } else if (kind == QLatin1String("dire")) {
            QVERIFY(QDir().mkdir(sName));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(mkfifo(bName.constData(), 0600), 0);
        } else if (kind == QLatin1String("lnfi")) {
            const QString sFifo = oDir.filePath(QStringLiteral("pipe"));
            QCOMPARE(mkfifo(QFile::encodeName(sFifo).constData(), 0600), 0);
            // The link stands at the log's name and leads to the pipe, so a check that looks at
            // the link alone would miss what is behind it.
            QVERIFY(QFile::link(sFifo, sName));
        } else if (kind == QLatin1String("larg")) {
            QVERIFY(oFile.open(QIODevice::WriteOnly));
            // One byte past the limit is the smallest size refused. Setting the size spares the
            // test from writing that much data.
            QVERIFY(oFile.resize(melvoFlog::cFlogKeptMaxi + 1));
            oFile.close();
        }
        melvoFlog::objFlogKept oKept;
        QCOMPARE(melvoFlog::fFlogKeep(sName, oKept), take);
        // held means the question of the older log is settled, so it is true even when there was
        // none; exis tells whether there is something to put back.
        QCOMPARE(oKept.held, take);
        QCOMPARE(oKept.exis, exis);
        // A log over the limit must leave data empty too, not partly filled.
        QCOMPARE(oKept.data, exis ? QByteArray("[Flag] Row 3\n") : QByteArray());
    }
};

QTEST_APPLESS_MAIN(tst_flog)
#include "tst_flog.moc"
