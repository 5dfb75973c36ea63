// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a subtitle file whole, bounded: regular files only, a size limit checked before
// and during the read, nothing that waits or reads on without end.

#include "melvoFile.h"

#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

Q_DECLARE_METATYPE(melvoFile::Kind)

class tst_file : public QObject
{
    Q_OBJECT
private slots:
    void fFileRead_data();
    void fFileRead();
    void fFileLyin();
    void fFileMega_data();
    void fFileMega();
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
    QTest::newRow("file past the limit")   << "file"   << qint64(10)           << melvoFile::Size << qint64(11);
    QTest::newRow("past 64 MB (sparse)")   << "large"  << melvoFile::cFileMaxi << melvoFile::Size << melvoFile::cFileMaxi + 1;
    QTest::newRow("link to a file")        << "link"   << melvoFile::cFileMaxi << melvoFile::Good << qint64(11);
    QTest::newRow("folder")                << "folder" << melvoFile::cFileMaxi << melvoFile::Dire << qint64(0);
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
    QCOMPARE(oRead.bByte, eKind == melvoFile::Good ? bText.left(iSize) : QByteArray());
    QCOMPARE(oRead.sErro.isEmpty(), eKind != melvoFile::Open && eKind != melvoFile::Fail);
}

// A file whose stated size is not what it holds (those of /proc state 0) is read no
// further than the limit.
void tst_file::fFileLyin()
{
    const QString sPath = QStringLiteral("/proc/self/maps");
    QFileInfo oInfo(sPath);
    QCOMPARE(oInfo.size(), 0);
    const melvoFile::Read oWhol = melvoFile::fFileRead(sPath);
    QCOMPARE(oWhol.eKind, melvoFile::Good);
    QVERIFY(oWhol.bByte.size() > 100);
    const melvoFile::Read oCut = melvoFile::fFileRead(sPath, 50);
    QCOMPARE(oCut.eKind, melvoFile::Size);
    QCOMPARE(oCut.iSize, 51);
    QCOMPARE(oCut.bByte, QByteArray());
}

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
