// SPDX-License-Identifier: GPL-3.0-or-later
// The text of saved subtitle files and the safe save.

#include "melvoWrit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using melvoWrit::objWritRows;

// QtTest stores the values of a data column through the meta-type system, so both types must be
// declared before addColumn() or QFETCH uses them.
Q_DECLARE_METATYPE(QList<objWritRows>)
Q_DECLARE_METATYPE(melvoWrit::Targ)

// A device that accepts a few bytes, then fails like a disk that filled up.
class failBuff : public QBuffer
{
public:
    // The limit counts from the start of the buffer and covers all writes together, not each write
    // alone.
    explicit failBuff(qint64 pLimi) : iLimi(pLimi) {}

protected:
    qint64 writeData(const char* pData, qint64 pLeng) override
    {
        if (pos() >= iLimi) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        // With a limit of 4, a first write of 10 bytes takes 4 and returns 4, which is not yet an
        // error. Only the next call, at position 4, returns -1, so a caller has to go on after a
        // short write to learn why it stopped.
        return QBuffer::writeData(pData, qMin(pLeng, iLimi - pos()));
    }

private:
    qint64 iLimi;
};

// A device with a buffer of its own, like a file: every write goes into the buffer and
// works; pushing the buffer out fails like a disk that filled up, once pFail is set.
class flusDevi : public QIODevice
{
public:
    explicit flusDevi(bool pFail) : bFail(pFail) {}
    QByteArray sDisk;
    // Reports what has been accepted but has not reached sDisk, so a caller can see that a
    // successful write is not yet finished.
    qint64 bytesToWrite() const override { return sBuff.size(); }
    // The timeout is ignored: either the whole buffer moves to sDisk at once or nothing does.
    // After a failure sBuff is kept, so bytesToWrite() stays above zero.
    bool waitForBytesWritten(int) override
    {
        if (bFail) {
            setErrorString(QStringLiteral("No space left on device"));
            return false;
        }
        sDisk += sBuff;
        sBuff.clear();
        return true;
    }

protected:
    // QIODevice declares this pure virtual, so it must exist; the tests only write.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* pData, qint64 pLeng) override
    {
        // Takes all bytes even when bFail is set, so the failure can show up only in
        // waitForBytesWritten().
        sBuff.append(pData, pLeng);
        return pLeng;
    }

private:
    bool bFail;
    QByteArray sBuff;
};

static objWritRows fRows(const QString& sNumb, const QString& sTin, const QString& sTout, const QStringList& lLine)
{
    objWritRows oRow;
    oRow.numb = sNumb;
    oRow.tin = sTin;
    oRow.tout = sTout;
    for (int i = 0; i < 4; ++i)
        oRow.line[i] = lLine.value(i);
    return oRow;
}

// The tests work on real files, pipes, sockets and device nodes, so they need a POSIX system that
// has /dev/full. Those that save a file do so in a temporary folder of their own, which is removed
// when it goes out of scope.
class tst_writ : public QObject
{
    Q_OBJECT
private slots:
    void text_data()
    {
        QTest::addColumn<QList<objWritRows>>("rows");
        QTest::addColumn<int>("numb");
        QTest::addColumn<bool>("seco");
        QTest::addColumn<QString>("text");
        // Stands in for both times, which do not appear in this text format.
        const QString t;
        // clang-format off
        QTest::newRow("empty line 2 skipped, line 3 moves up") << QList<objWritRows>{fRows("1", t, t, {"a", "", "c"})} << 3 << false << "a\\c\n";
        // The display line count cuts by position: c and d are dropped although they have text.
        QTest::newRow("two display lines leave lines 3 and 4 out") << QList<objWritRows>{fRows("1", t, t, {"a", "b", "c", "d"})} << 2 << false << "a\\b\n";
        QTest::newRow("four lines joined")                       << QList<objWritRows>{fRows("1", t, t, {"a", "b", "c", "d"})} << 4 << false << "a\\b\\c\\d\n";
        QTest::newRow("empty line 1 keeps its backslash")        << QList<objWritRows>{fRows("1", t, t, {"", "b"})} << 2 << false << "\\b\n";
        QTest::newRow("empty line 1 with bottom-line option")    << QList<objWritRows>{fRows("1", t, t, {"", "b"})} << 2 << true << "b\n";
        QTest::newRow("one display line writes line 1 only")     << QList<objWritRows>{fRows("1", t, t, {"a", "b"})} << 1 << false << "a\n";
        // A row without text still writes its newline, which keeps one output line per row and the
        // later rows in their place.
        QTest::newRow("row without text is an empty line")       << QList<objWritRows>{fRows("1", t, t, {}), fRows("2", t, t, {"x"})} << 4 << false << "\nx\n";
        // The %1 must come through untouched, which would not hold if user text were used as a
        // pattern for QString::arg().
        QTest::newRow("tags and user text written as they stand") << QList<objWritRows>{fRows("1", t, t, {"<i>%1 |x</i>"})} << 4 << false << "<i>%1 |x</i>\n";
        // clang-format on
    }
    void text()
    {
        QFETCH(QList<objWritRows>, rows);
        QFETCH(int, numb);
        QFETCH(bool, seco);
        QFETCH(QString, text);
        QCOMPARE(melvoWrit::fWritText(rows, numb, seco), text);
    }

    void srtx_data()
    {
        QTest::addColumn<QList<objWritRows>>("rows");
        QTest::addColumn<bool>("seco");
        QTest::addColumn<QString>("text");
        const QString a = QStringLiteral("00:00:01,000");
        const QString b = QStringLiteral("00:00:02,500");
        // clang-format off
        QTest::newRow("block with two lines") << QList<objWritRows>{fRows("1", a, b, {"one", "two"})} << false << "1\n00:00:01,000 --> 00:00:02,500\none\ntwo\n\n";
        // The number is taken from the row and not counted while writing: a single row numbered 3
        // gives block 3, not block 1.
        QTest::newRow("row number, not the source number") << QList<objWritRows>{fRows("3", a, b, {"x"})} << false << "3\n00:00:01,000 --> 00:00:02,500\nx\n\n";
        // The block is kept with its number and times, and the empty line that ends it follows at
        // once.
        QTest::newRow("row without text")     << QList<objWritRows>{fRows("1", a, b, {})} << false << "1\n00:00:01,000 --> 00:00:02,500\n\n";
        QTest::newRow("empty lines skipped")  << QList<objWritRows>{fRows("1", a, b, {"", "", "c", "d"})} << false << "1\n00:00:01,000 --> 00:00:02,500\nc\nd\n\n";
        QTest::newRow("bottom-line option moves line 2 up") << QList<objWritRows>{fRows("1", a, b, {"", "b"})} << true << "1\n00:00:01,000 --> 00:00:02,500\nb\n\n";
        // In SubRip a blank line ends a block, so a line of spaces has to go, or "two" would be
        // cut off from its times. The second row shows that the next block still starts in the
        // right place.
        QTest::newRow("line of spaces would end the block") << QList<objWritRows>{fRows("1", a, b, {"  ", "two"}), fRows("2", a, b, {"x"})} << false << "1\n00:00:01,000 --> 00:00:02,500\ntwo\n\n2\n00:00:01,000 --> 00:00:02,500\nx\n\n";
        QTest::newRow("spaces around edited times")         << QList<objWritRows>{fRows("1", " 00:00:01,000 ", "00:00:02,500 ", {"x"})} << false << "1\n00:00:01,000 --> 00:00:02,500\nx\n\n";
        // clang-format on
    }
    void srtx()
    {
        QFETCH(QList<objWritRows>, rows);
        QFETCH(bool, seco);
        QFETCH(QString, text);
        QCOMPARE(melvoWrit::fWritSrtx(rows, seco), text);
    }

    void saveUtf8()
    {
        QTemporaryDir oDir;
        const QString sFile = oDir.filePath(QStringLiteral("out.txt"));
        QString sErro;
        // The text goes through fWritText() first, so this covers the path from a row to the bytes
        // on disk.
        QVERIFY(melvoWrit::fWritSave(
            sFile, melvoWrit::fWritText({fRows("1", {}, {}, {QStringLiteral("\u00e9")})}, 4, false).toUtf8(), sErro));
        QFile oFile(sFile);
        QVERIFY(oFile.open(QIODevice::ReadOnly));
        // é becomes the two bytes C3 A9, with no byte order mark before it and a plain line feed
        // after it. The file is opened without the Text flag, so the bytes are compared unchanged.
        QCOMPARE(oFile.readAll(), QByteArray("\xC3\xA9\n"));
    }

    // What a save finds at the name it writes to: only a regular file, or nothing, is
    // written; anything else is left exactly as it was, and so is what a link leads to.
    void saveTarget_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<melvoWrit::Targ>("targ");
        // clang-format off
        QTest::newRow("nothing there")        << "none"    << melvoWrit::TargNone;
        QTest::newRow("regular file")         << "regular" << melvoWrit::TargRegu;
        QTest::newRow("link to a regular")    << "link"    << melvoWrit::TargLink;
        // Two links in a row still count as TargLink, because the chain ends at a regular file.
        QTest::newRow("link to a link to it") << "link2"   << melvoWrit::TargLink;
        // TargLino covers a link that ends at anything but a regular file: a device, a folder or
        // nothing at all.
        QTest::newRow("link to a device")     << "devlink" << melvoWrit::TargLino;
        QTest::newRow("link to nothing")      << "dangle"  << melvoWrit::TargLino;
        QTest::newRow("link to a folder")     << "dirlink" << melvoWrit::TargLino;
        QTest::newRow("device")               << "device"  << melvoWrit::TargDevi;
        QTest::newRow("pipe")                 << "fifo"    << melvoWrit::TargFifo;
        QTest::newRow("socket")               << "socket"  << melvoWrit::TargSock;
        QTest::newRow("folder")               << "folder"  << melvoWrit::TargDire;
        QTest::newRow("missing folder")       << "nofold"  << melvoWrit::TargFold;
        QTest::newRow("folder is a file")     << "notdir"  << melvoWrit::TargFold;
        // clang-format on
    }
    void saveTarget()
    {
        QFETCH(QString, kind);
        QFETCH(melvoWrit::Targ, targ);
        QTemporaryDir oDir;
        const QString sReal = oDir.filePath(QStringLiteral("real.txt"));
        {
            // Made for every kind, so that its content can show later whether a save wrote through
            // a link. The block closes the file, which puts the text on disk before the save
            // starts.
            QFile oReal(sReal);
            QVERIFY(oReal.open(QIODevice::WriteOnly));
            oReal.write("KEEP ME\n");
        }
        // The kind "none" matches no branch below, so this name stays free.
        QString sName = oDir.filePath(QStringLiteral("film.log"));
        QString sLink;
        int iSock = -1;
        if (kind == QLatin1String("regular")) {
            sName = sReal;
        } else if (kind == QLatin1String("link")) {
            sLink = sReal;
        } else if (kind == QLatin1String("link2")) {
            QVERIFY(QFile::link(sReal, oDir.filePath(QStringLiteral("mid"))));
            // The name will point to mid and mid to the real file. sLink holds the first step
            // only, which is what fWritLook() has to report.
            sLink = oDir.filePath(QStringLiteral("mid"));
        } else if (kind == QLatin1String("devlink")) {
            sLink = QStringLiteral("/dev/full");
        } else if (kind == QLatin1String("dangle")) {
            sLink = oDir.filePath(QStringLiteral("nowhere"));
        } else if (kind == QLatin1String("dirlink")) {
            sLink = oDir.path();
        } else if (kind == QLatin1String("device")) {
            // This device takes any write and keeps nothing, so a save that went ahead would look
            // successful.
            sName = QStringLiteral("/dev/null");
        } else if (kind == QLatin1String("fifo")) {
            // Opening a pipe for writing normally waits for a reader, so a save that opened the
            // name before looking at it could hang here.
            QCOMPARE(::mkfifo(QFile::encodeName(sName).constData(), 0600), 0);
        } else if (kind == QLatin1String("socket")) {
            // Binding the socket is what creates the entry at the name, and the entry stays after
            // the descriptor is closed.
            iSock = ::socket(AF_UNIX, SOCK_STREAM, 0);
            QVERIFY(iSock >= 0);
            sockaddr_un oAddr{};
            oAddr.sun_family = AF_UNIX;
            const QByteArray bName = QFile::encodeName(sName);
            // sun_path is a short fixed array. The strict comparison leaves room for the closing
            // zero, which the {} above has already set; a very long temporary path fails here.
            QVERIFY(size_t(bName.size()) < sizeof(oAddr.sun_path));
            std::memcpy(oAddr.sun_path, bName.constData(), size_t(bName.size()));
            QCOMPARE(::bind(iSock, reinterpret_cast<sockaddr*>(&oAddr), sizeof(oAddr)), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(sName));
        } else if (kind == QLatin1String("nofold")) {
            sName = oDir.filePath(QStringLiteral("gone/film.log"));
        } else if (kind == QLatin1String("notdir")) {
            // Uses the regular file as if it were a folder, so the path cannot be resolved.
            sName = sReal + QStringLiteral("/film.log");
        }
        if (!sLink.isEmpty())
            QVERIFY(QFile::link(sLink, sName));
        // Without QDir::System the list would leave out pipes, sockets and links to nothing, and a
        // change to them would not be noticed.
        const QStringList lBefo = QDir(oDir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        struct stat oBefo
        {
        };
        // lstat() does not follow links, so it records the link itself. It fails when nothing is
        // at the name, and that result is compared after the save as well.
        const bool bBefo = ::lstat(QFile::encodeName(sName).constData(), &oBefo) == 0;

        const melvoWrit::Look oLook = melvoWrit::fWritLook(sName);
        QCOMPARE(oLook.eTarg, targ);
        QCOMPARE(oLook.sLink, sLink);
        // The canonical path is needed because the temporary folder may itself lie behind a link.
        // For every other kind sReal must be empty.
        QCOMPARE(oLook.sReal, targ == melvoWrit::TargLink ? QFileInfo(sReal).canonicalFilePath() : QString());
        QString sErro;
        melvoWrit::Targ eTarg = melvoWrit::TargNone;
        // The answer of fWritTake() drives all the checks below, so fWritSave() has to accept and
        // refuse exactly the same kinds.
        const bool bTake = melvoWrit::fWritTake(targ);
        QCOMPARE(melvoWrit::fWritSave(sName, QByteArray("[Flag] $(touch PWNED)\n"), sErro, &eTarg), bTake);
        // An accepted save reports TargRegu even where the name was free before; a refused one
        // reports what stood in the way.
        QCOMPARE(eTarg, bTake ? melvoWrit::TargRegu : targ);
        QCOMPARE(sErro.isEmpty(), bTake);
        if (iSock >= 0)
            ::close(iSock);

        QFile oReal(sReal);
        QVERIFY(oReal.open(QIODevice::ReadOnly));
        QCOMPARE(oReal.readAll(),
                 QByteArray(kind == QLatin1String("regular") ? "[Flag] $(touch PWNED)\n" : "KEEP ME\n"));
        if (bTake) {
            QFile oName(sName);
            QVERIFY(oName.open(QIODevice::ReadOnly));
            QCOMPARE(oName.readAll(), QByteArray("[Flag] $(touch PWNED)\n"));
            return;
        }
        // Refused: the same entries, the same thing at the name, no file left behind.
        QCOMPARE(QDir(oDir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), lBefo);
        struct stat oAfte
        {
        };
        QCOMPARE(::lstat(QFile::encodeName(sName).constData(), &oAfte) == 0, bBefo);
        if (bBefo) {
            // The mode includes the type of the entry, and an equal inode number shows that it was
            // not removed and made again. st_rdev matters for a device, where it names the device
            // behind the node.
            QCOMPARE(oAfte.st_mode, oBefo.st_mode);
            QCOMPARE(oAfte.st_ino, oBefo.st_ino);
            QCOMPARE(oAfte.st_rdev, oBefo.st_rdev);
        }
        if (!sLink.isEmpty())
            QCOMPARE(QFile::symLinkTarget(sName), QFileInfo(sLink).absoluteFilePath());
    }

    void saveMissingFolder()
    {
        QTemporaryDir oDir;
        // The folder "gone" is never made, and the save must fail with a message instead of
        // creating it.
        const QString sFile = oDir.filePath(QStringLiteral("gone/out.srt"));
        QString sErro;
        QVERIFY(!melvoWrit::fWritSave(sFile, QByteArray("x"), sErro));
        QVERIFY(!sErro.isEmpty());
        QVERIFY(!QFile::exists(sFile));
    }

    void deviceFailsMidWrite()
    {
        failBuff oBuff(4);
        QVERIFY(oBuff.open(QIODevice::WriteOnly));
        QString sErro;
        QVERIFY(!melvoWrit::fWritDevi(oBuff, QByteArray("0123456789"), sErro));
        QCOMPARE(sErro, QStringLiteral("No space left on device"));
        // The four bytes written before the failure stay in the device: fWritDevi() does not undo
        // a partial write.
        QCOMPARE(oBuff.data(), QByteArray("0123"));
    }

    // The write into a buffer works; only pushing the buffer out meets the full disk.
    void pushFailsAtFlush_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::newRow("flush fails") << true;
        QTest::newRow("flush works") << false;
    }
    void pushFailsAtFlush()
    {
        QFETCH(bool, fail);
        flusDevi oDevi(fail);
        QVERIFY(oDevi.open(QIODevice::WriteOnly));
        QString sErro;
        // All ten bytes are accepted by the write in both rows, so fWritPush() can tell them apart
        // only by pushing the buffer out and checking the result.
        QCOMPARE(melvoWrit::fWritPush(oDevi, QByteArray("0123456789"), sErro), !fail);
        QCOMPARE(sErro, fail ? QStringLiteral("No space left on device") : QString());
        QCOMPARE(oDevi.sDisk, fail ? QByteArray() : QByteArray("0123456789"));
    }

    // A real file on a full device: the few bytes fit in the file's buffer, the flush fails.
    void pushFullDevice()
    {
        // This device opens normally and refuses the data itself, so the failure comes from the
        // system and not from a test class.
        QFile oFull(QStringLiteral("/dev/full"));
        if (!oFull.open(QIODevice::WriteOnly))
            QFAIL("/dev/full cannot be opened for writing");
        QString sErro;
        QVERIFY(!melvoWrit::fWritPush(oFull, QByteArray("0123456789"), sErro));
        QVERIFY2(sErro.contains(QStringLiteral("No space left")), qPrintable(sErro));
    }

    // A disk that fills up during the save (a file size limit stands in for it) must leave
    // the old file exactly as it was, and say so: whether the text is larger than the
    // file's buffer (the write fails) or smaller (only the flush before the commit fails).
    void saveFailureKeepsTarget_data()
    {
        // Both sizes lie above the limit of 4096 bytes set in the test. A row below it would save
        // without an error and fail the test.
        QTest::addColumn<int>("size");
        QTest::newRow("larger than the buffer") << 100000;
        QTest::newRow("within the buffer") << 8000;
    }
    void saveFailureKeepsTarget()
    {
        QFETCH(int, size);
        QTemporaryDir oDir;
        const QString sFile = oDir.filePath(QStringLiteral("show.srt"));
        {
            QFile oOld(sFile);
            QVERIFY(oOld.open(QIODevice::WriteOnly));
            oOld.write("OLD CONTENT\n");
        }
        // By default this signal ends the process when a write passes the size limit. Ignored, it
        // lets the write return an error, whose text is the "too large" checked below.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit oLimi{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &oLimi), 0);
        // Only the soft limit is lowered, because a process may raise that again up to the hard
        // limit without special rights.
        const rlimit oSave = oLimi;
        oLimi.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &oLimi), 0);
        QString sErro;
        const bool bDone = melvoWrit::fWritSave(sFile, QByteArray(size, 'x'), sErro);
        // The limit holds for the whole process, so it is put back before the first check that
        // could leave the function; otherwise later tests would run under it too.
        setrlimit(RLIMIT_FSIZE, &oSave);
        QVERIFY(!bDone);
        QVERIFY2(sErro.contains(QStringLiteral("too large")), qPrintable(sErro));
        QFile oOld(sFile);
        QVERIFY(oOld.open(QIODevice::ReadOnly));
        QCOMPARE(oOld.readAll(), QByteArray("OLD CONTENT\n"));
        // The old file must also be alone in the folder, with no partly written file listed beside
        // it.
        QCOMPARE(QDir(oDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("show.srt")});
    }
};

QTEST_APPLESS_MAIN(tst_writ)
#include "tst_writ.moc"
