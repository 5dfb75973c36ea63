// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a subtitle file whole, bounded: regular files only, a size limit checked before
// and during the read, nothing that waits or reads on without end.

#include "melvoFile.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

// Checks the bounded reading of files and the decisions around it. A row names what is to stand at
// a path, the test builds that in a temporary folder, calls fFileRead or fFileOwnx and compares
// the kind of the outcome and its bytes; a refused file gives no bytes. A stamp taken from such a
// read is later compared with the path after a change to it. The last two tables need no files:
// one maps image names, the other writes sizes in megabytes. The metatypes let Kind and Ownx be
// columns.
Q_DECLARE_METATYPE(melvoFile::Kind)
Q_DECLARE_METATYPE(melvoFile::Ownx)

class tst_file : public QObject
{
    Q_OBJECT
private slots:
    void fFileRead_data();
    void fFileRead();
    void fFileLyin();
    void fFileMega_data();
    void fFileMega();
    void fFileOwnx_data();
    void fFileOwnx();
    void fFileStam_data();
    void fFileStam();
    void fFileOwnxImag_data();
    void fFileOwnxImag();
};

void tst_file::fFileRead_data()
{
    QTest::addColumn<QString>("sKind");
    QTest::addColumn<qint64>("iMaxi");
    QTest::addColumn<melvoFile::Kind>("eKind");
    QTest::addColumn<qint64>("iSize");
    // clang-format off
    QTest::newRow("small file")            << "file"   << melvoFile::cFileMaxi << melvoFile::Good << qint64(11);
    QTest::newRow("empty file")            << "empty"  << melvoFile::cFileMaxi << melvoFile::Good << qint64(0);
    QTest::newRow("file at the limit")     << "file"   << qint64(11)           << melvoFile::Good << qint64(11);
    // Eleven bytes against a limit of ten: a file as large as the limit is allowed, one byte more
    // is not. The size is still reported, here 11, though the bytes are left empty.
    QTest::newRow("file past the limit")   << "file"   << qint64(10)           << melvoFile::Size << qint64(11);
    QTest::newRow("past 64 MB (sparse)")   << "large"  << melvoFile::cFileMaxi << melvoFile::Size << melvoFile::cFileMaxi + 1;
    QTest::newRow("link to a file")        << "link"   << melvoFile::cFileMaxi << melvoFile::Good << qint64(11);
    QTest::newRow("folder")                << "folder" << melvoFile::cFileMaxi << melvoFile::Dire << qint64(0);
    // Opening a pipe for reading normally waits for a writer, and none comes here, so the pipe has
    // to be told for what it is without that wait.
    QTest::newRow("pipe without a writer") << "fifo"   << melvoFile::cFileMaxi << melvoFile::Irre << qint64(0);
    QTest::newRow("/dev/zero")             << "zero"   << melvoFile::cFileMaxi << melvoFile::Irre << qint64(0);
    QTest::newRow("link to /dev/zero")     << "zlink"  << melvoFile::cFileMaxi << melvoFile::Irre << qint64(0);
    QTest::newRow("/dev/null")             << "null"   << melvoFile::cFileMaxi << melvoFile::Irre << qint64(0);
    QTest::newRow("missing")               << "gone"   << melvoFile::cFileMaxi << melvoFile::Open << qint64(0);
    QTest::newRow("empty name")            << "none"   << melvoFile::cFileMaxi << melvoFile::Open << qint64(0);
    // clang-format on
}

void tst_file::fFileRead()
{
    QFETCH(QString, sKind);
    QFETCH(qint64, iMaxi);
    QFETCH(melvoFile::Kind, eKind);
    QFETCH(qint64, iSize);
    QTemporaryDir oDir;
    const QByteArray bText("hello\nworld");
    // Nothing is made at this path up front. For gone no case below matches, so the path stays
    // without a file, which is what that row needs.
    QString sPath = oDir.filePath(QStringLiteral("sub.srt"));
    {
        QFile oFile(oDir.filePath(QStringLiteral("real.srt")));
        QVERIFY(oFile.open(QIODevice::WriteOnly));
        oFile.write(bText);
    }
    if (sKind == QLatin1String("file")) {
        sPath = oDir.filePath(QStringLiteral("real.srt"));
    } else if (sKind == QLatin1String("empty")) {
        QFile oFile(sPath);
        QVERIFY(oFile.open(QIODevice::WriteOnly));
    } else if (sKind == QLatin1String("large")) {
        QFile oFile(sPath);
        QVERIFY(oFile.open(QIODevice::WriteOnly));
        QVERIFY(oFile.resize(melvoFile::cFileMaxi + 1)); // a hole: nothing written
    } else if (sKind == QLatin1String("link")) {
        QVERIFY(QFile::link(oDir.filePath(QStringLiteral("real.srt")), sPath));
    } else if (sKind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(sPath));
    } else if (sKind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(sPath).constData(), 0600), 0);
    } else if (sKind == QLatin1String("zero")) {
        sPath = QStringLiteral("/dev/zero");
    } else if (sKind == QLatin1String("zlink")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), sPath));
    } else if (sKind == QLatin1String("null")) {
        sPath = QStringLiteral("/dev/null");
    } else if (sKind == QLatin1String("none")) {
        sPath.clear();
    }
    QElapsedTimer oTime;
    oTime.start();
    const melvoFile::Read oRead = melvoFile::fFileRead(sPath, iMaxi);
    QCOMPARE(oRead.eKind, eKind);
    QCOMPARE(oRead.iSize, iSize);
    // Only a good read hands out bytes. left(iSize) gives all eleven for the file and the link and
    // none for the empty file.
    QCOMPARE(oRead.bByte, eKind == melvoFile::Good ? bText.left(iSize) : QByteArray());
    // An error text goes with Open and Fail alone. The other kinds, a refusal by size or by type
    // among them, leave it empty.
    QCOMPARE(oRead.sErro.isEmpty(), eKind != melvoFile::Open && eKind != melvoFile::Fail);
}

// A file whose stated size is not what it holds (those of /proc state 0) is read no
// further than the limit.
void tst_file::fFileLyin()
{
    const QString sPath = QStringLiteral("/proc/self/maps");
    QFileInfo oInfo(sPath);
    // A stated size of 0 is within the limits used here, which is why a check before the read is
    // not enough.
    QCOMPARE(oInfo.size(), 0);
    const melvoFile::Read oWhol = melvoFile::fFileRead(sPath);
    QCOMPARE(oWhol.eKind, melvoFile::Good);
    QVERIFY(oWhol.bByte.size() > 100);
    const melvoFile::Read oCut = melvoFile::fFileRead(sPath, 50);
    QCOMPARE(oCut.eKind, melvoFile::Size);
    // Limit + 1: one byte past 50 is enough to know that the file is too large, and the reading
    // stops there. The size is what was read, not what the file holds.
    QCOMPARE(oCut.iSize, 51);
    QCOMPARE(oCut.bByte, QByteArray());
}

// Each of the program's own files: only a regular file, no larger than its kind allows
// (a configuration or language file 1 MB, a help page 4 MB).
void tst_file::fFileOwnx_data()
{
    QTest::addColumn<melvoFile::Ownx>("eOwnx");
    QTest::addColumn<QString>("sKind");
    QTest::addColumn<melvoFile::Kind>("eKind");
    QTest::addColumn<bool>("bNone");
    // The names only label the rows. The test calls its files own and real, so the limit comes
    // from the Ownx value and not from the file name.
    const struct
    {
        const char* name;
        melvoFile::Ownx kind;
    } lOwnx[] = {{"Melvo.cfg", melvoFile::OwnxConf},
                 {"Melvo_Lang.txt", melvoFile::OwnxLang},
                 {"Melvo_Help.htm", melvoFile::OwnxHelp}};
    for (const auto& o : lOwnx) {
        // addRow formats the label, for example Melvo.cfg: pipe. The return type is written out
        // because a lambda would otherwise return QTestData by value, while the columns have to go
        // into the row that QtTest keeps.
        auto fRow = [&o](const char* pCase) -> QTestData& { return QTest::addRow("%s: %s", o.name, pCase); };
        // clang-format off
        fRow("small file")         << o.kind << "file"     << melvoFile::Good << false;
        fRow("at its limit")       << o.kind << "limit"    << melvoFile::Good << false;
        fRow("one byte past it")   << o.kind << "past"     << melvoFile::Size << false;
        fRow("link to a file")     << o.kind << "link"     << melvoFile::Good << false;
        fRow("pipe")               << o.kind << "fifo"     << melvoFile::Irre << false;
        fRow("link to /dev/zero")  << o.kind << "zlink"    << melvoFile::Irre << false;
        fRow("folder")             << o.kind << "folder"   << melvoFile::Dire << false;
        // Only here is fFileNone true: a file that is not there is told apart from one that is
        // there but refused.
        fRow("missing")            << o.kind << "gone"     << melvoFile::Open << true;
        // clang-format on
    }
}

void tst_file::fFileOwnx()
{
    QFETCH(melvoFile::Ownx, eOwnx);
    QFETCH(QString, sKind);
    QFETCH(melvoFile::Kind, eKind);
    QFETCH(bool, bNone);
    QTemporaryDir oDir;
    const qint64 iMaxi = melvoFile::fFileOwnxMaxi(eOwnx);
    QCOMPARE(iMaxi, eOwnx == melvoFile::OwnxHelp ? qint64(4) << 20 : qint64(1) << 20);
    QString sPath = oDir.filePath(QStringLiteral("own"));
    const QString sReal = oDir.filePath(QStringLiteral("real"));
    {
        QFile oFile(sReal);
        QVERIFY(oFile.open(QIODevice::WriteOnly));
        oFile.write("[x]\n");
    }
    qint64 iSize = 4;
    if (sKind == QLatin1String("file")) {
        sPath = sReal;
    } else if (sKind == QLatin1String("limit") || sKind == QLatin1String("past")) {
        iSize = sKind == QLatin1String("limit") ? iMaxi : iMaxi + 1;
        QFile oFile(sPath);
        QVERIFY(oFile.open(QIODevice::WriteOnly));
        // Resizing gives the length without writing data, so the content reads as NUL bytes and
        // only the size is compared below.
        QVERIFY(oFile.resize(iSize));
    } else if (sKind == QLatin1String("link")) {
        QVERIFY(QFile::link(sReal, sPath));
    } else if (sKind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(sPath).constData(), 0600), 0);
    } else if (sKind == QLatin1String("zlink")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), sPath));
    } else if (sKind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(sPath));
    }
    const melvoFile::Read oRead = melvoFile::fFileOwnx(sPath, eOwnx);
    QCOMPARE(oRead.eKind, eKind);
    QCOMPARE(melvoFile::fFileNone(oRead), bNone);
    if (eKind == melvoFile::Good)
        QCOMPARE(oRead.bByte.size(), iSize);
    else
        QCOMPARE(oRead.bByte, QByteArray());
}

// Whether the file on disk is still the one that was read.
void tst_file::fFileStam_data()
{
    QTest::addColumn<QString>("sChan");
    QTest::addColumn<bool>("bSame");
    // clang-format off
    QTest::newRow("left alone")                      << "none"   << true;
    QTest::newRow("rewritten, other size")           << "size"   << false;
    QTest::newRow("rewritten, same size, later")     << "time"   << false;
    QTest::newRow("another file put in its place")   << "swap"   << false;
    QTest::newRow("removed")                         << "remove" << false;
    QTest::newRow("a pipe put in its place")         << "fifo"   << false;
    // clang-format on
}

void tst_file::fFileStam()
{
    QFETCH(QString, sChan);
    QFETCH(bool, bSame);
    QTemporaryDir oDir;
    const QString sPath = oDir.filePath(QStringLiteral("film.srt"));
    auto fWrit = [](const QString& pPath, const QByteArray& pText) {
        QFile oFile(pPath);
        QVERIFY(oFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        oFile.write(pText);
    };
    fWrit(sPath, "1\n00:00:01,000 --> 00:00:02,000\nA\n");
    const melvoFile::Read oRead = melvoFile::fFileRead(sPath);
    QCOMPARE(oRead.eKind, melvoFile::Good);
    const melvoFile::Stam oRead2 = melvoFile::fFileStam(oRead);
    // The stamp of the read and a fresh one of the path must agree before anything is changed, or
    // a false answer later would prove nothing.
    QVERIFY(melvoFile::fFileSame(oRead2, melvoFile::fFileStam(sPath)));
    const QByteArray bPath = QFile::encodeName(sPath);
    if (sChan == QLatin1String("size")) {
        fWrit(sPath, "changed");
    } else if (sChan == QLatin1String("time")) {
        fWrit(sPath, "1\n00:00:01,000 --> 00:00:02,000\nB\n");
        // Another program's save within the same clock tick is still a later one.
        const timespec lTime[2] = {{0, UTIME_OMIT}, {oRead.iMtim / 1000000000 + 5, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, bPath.constData(), lTime, 0), 0);
    } else if (sChan == QLatin1String("swap")) {
        const QString sOthe = oDir.filePath(QStringLiteral("other"));
        fWrit(sOthe, "1\n00:00:01,000 --> 00:00:02,000\nA\n");
        // The other file gets the same length and, to the nanosecond, the same modification time,
        // so these two cannot tell the files apart. The time is set before the rename, which then
        // replaces the first file in one step.
        const timespec lTime[2] = {{0, UTIME_OMIT}, {oRead.iMtim / 1000000000, oRead.iMtim % 1000000000}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(sOthe).constData(), lTime, 0), 0);
        QCOMPARE(::rename(QFile::encodeName(sOthe).constData(), bPath.constData()), 0);
    } else if (sChan == QLatin1String("remove")) {
        QVERIFY(QFile::remove(sPath));
    } else if (sChan == QLatin1String("fifo")) {
        // mkfifo fails where the name exists already, so the file goes first. Taking the stamp
        // must then not wait on the pipe.
        QVERIFY(QFile::remove(sPath));
        QCOMPARE(::mkfifo(bPath.constData(), 0600), 0);
    }
    QCOMPARE(melvoFile::fFileSame(oRead2, melvoFile::fFileStam(sPath)), bSame);
}

// In these rows a name is accepted only when it leads to the built-in images, and it comes back in
// the :/ form whichever way it was written. The refused ones give an empty string.
void tst_file::fFileOwnxImag_data()
{
    QTest::addColumn<QString>("sName");
    QTest::addColumn<QString>("sReso");
    // clang-format off
    QTest::newRow("built-in image")          << ":/Imag/Melvo_acce.png"          << ":/Imag/Melvo_acce.png";
    QTest::newRow("as an address")           << "qrc:/Imag/Melvo_acce.png"       << ":/Imag/Melvo_acce.png";
    QTest::newRow("address, three slashes")  << "qrc:///Imag/Melvo_acce.png"     << ":/Imag/Melvo_acce.png";
    QTest::newRow("device")                  << "/dev/zero"                      << "";
    QTest::newRow("file address")            << "file:///dev/zero"               << "";
    QTest::newRow("relative file")           << "Melvo.cfg"                      << "";
    QTest::newRow("web address")             << "http://127.0.0.1/x.png"         << "";
    QTest::newRow("other resource")          << ":/Help/Melvo_Default.cfg"       << "";
    // The right beginning is not enough, since the two dots lead out of the images. The next row
    // writes the same step as %2e%2e, the percent form of two dots, and is refused too.
    QTest::newRow("up out of the images")    << ":/Imag/../Help/Melvo_Help_En.htm" << "";
    QTest::newRow("up, as an address")       << "qrc:/Imag/%2e%2e/Help/x.htm"    << "";
    QTest::newRow("Qt's own resources")      << ":/qt-project.org/styles/x.png"  << "";
    QTest::newRow("empty")                   << ""                               << "";
    // clang-format on
}

void tst_file::fFileOwnxImag()
{
    QFETCH(QString, sName);
    QFETCH(QString, sReso);
    QCOMPARE(melvoFile::fFileOwnxImag(sName), sReso);
}

// Megabytes of 1048576 bytes with at most one decimal, rounded up and without a trailing .0.
// Rounding up lets a file one byte past the limit read as 64.1 and not as 64, the limit itself,
// and keeps a single byte from showing as 0.
void tst_file::fFileMega_data()
{
    QTest::addColumn<qint64>("iSize");
    QTest::addColumn<QString>("sMega");
    // clang-format off
    QTest::newRow("the limit")        << melvoFile::cFileMaxi     << "64";
    QTest::newRow("one byte past it") << melvoFile::cFileMaxi + 1 << "64.1";
    QTest::newRow("80.5 MB")          << qint64(80.5 * 1048576)   << "80.5";
    QTest::newRow("a byte")           << qint64(1)                << "0.1";
    QTest::newRow("nothing")          << qint64(0)                << "0";
    // The product, 3221225472, does not fit in a signed 32-bit int, so one factor is made 64-bit
    // first.
    QTest::newRow("3 GB")             << qint64(3) * 1073741824   << "3072";
    // clang-format on
}

void tst_file::fFileMega()
{
    QFETCH(qint64, iSize);
    QFETCH(QString, sMega);
    QCOMPARE(melvoFile::fFileMega(iSize), sMega);
}

QTEST_APPLESS_MAIN(tst_file)
#include "tst_file.moc"
