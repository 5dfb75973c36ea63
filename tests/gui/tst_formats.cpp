// SPDX-License-Identifier: GPL-3.0-or-later
// The other timed formats through the window: each fixture opened as the picker opens it
// gives the grid's rows, timed playback and the problem text of its reader; a broken one
// leaves its log lines; an edited one is saved as SubRip beside it, the original untouched.

#include "Melvo_diaGrid.h"
#include "Melvo_winMain.h"
#include "gui/melvoTestKit.h"

#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using melvoTestKit::objTestModa;

namespace {
QString fCell(winMain& w, int iR, int iC)
{
    QTableWidgetItem* pItem = w.griText->item(iR, iC);
    return pItem ? pItem->text() : QString();
}

QByteArray fRead(const QString& sFile)
{
    QFile oFile(sFile);
    return oFile.open(QIODevice::ReadOnly) ? oFile.readAll() : QByteArray();
}

} // namespace

class tst_formats : public QObject
{
    Q_OBJECT
private slots:
    void fLoad_data();
    void fLoad();
    void fLogx_data();
    void fLogx();
    void fSave();
    void fKeep();
};

void tst_formats::fLoad_data()
{
    QTest::addColumn<QString>("sName");
    QTest::addColumn<int>("iSubs");
    QTest::addColumn<int>("iNumb");
    QTest::addColumn<QStringList>("lCell"); // "row,column=text"
    // clang-format off
    QTest::newRow("WebVTT") << "form-vttx.vtt" << 3 << 2
        << QStringList{"1,1=00:00:01,000", "1,2=00:00:02,500", "1,3=<b>Bold</b> and <i>italic</i>",
                       "3,2=01:00:06,125"};
    QTest::newRow("ASS") << "form-ssax.ass" << 3 << 2
        << QStringList{"1,3=<b>Bold</b>, plain", "1,4=<u>under</u>, tail", "2,1=00:00:03,000"};
    QTest::newRow("EBU STL") << "form-stlx.stl" << 3 << 2
        << QStringList{"1,2=00:00:02,480", "1,4=Caf\u00e9", "3,3=Two blocks"};
    QTest::newRow("DCP Interop") << "form-dcpx-interop.xml" << 2 << 2
        << QStringList{"1,3=Upper <i>italic</i> word", "1,4=Lower line", "2,2=00:00:04,996"};
    QTest::newRow("DCP SMPTE") << "form-dcpx-smpte.xml" << 2 << 2
        << QStringList{"1,1=00:00:01,200", "1,4=<u>under</u> second"};
    // clang-format on
}

void tst_formats::fLoad()
{
    QFETCH(QString, sName);
    QFETCH(int, iSubs);
    QFETCH(int, iNumb);
    QFETCH(QStringList, lCell);
    QTemporaryDir oDir;
    winMain w;
    objTestModa oMess;
    w.fFileDialRepo(melvoTestKit::fDataCopy(oDir, sName));
    QVERIFY(w.gFormKind != melvoCuex::None);
    // Timed, as SubRip: the clock plays the rows by their times.
    QCOMPARE(w.gSrtx, true);
    QCOMPARE(w.gAuto, true);
    QCOMPARE(w.gGridShow, true);
    QCOMPARE(w.gRowsMaxi - 1, iSubs);
    QCOMPARE(w.objRowsNumb.valu, iNumb);
    for (const QString& sCell : lCell) {
        const int iEqua = int(sCell.indexOf(QLatin1Char('=')));
        const QStringList lPosi = sCell.left(iEqua).split(QLatin1Char(','));
        QCOMPARE(fCell(w, lPosi.at(0).toInt(), lPosi.at(1).toInt()), sCell.mid(iEqua + 1));
    }
    QCOMPARE(w.gSrtxStop, fCell(w, iSubs, 2));
    QVERIFY(!oMess.lLine.contains(w.fL(QStringLiteral("FileProbCritMess"))));
}

void tst_formats::fLogx_data()
{
    QTest::addColumn<QString>("sName");
    QTest::addColumn<QByteArray>("bLogx");
    // clang-format off
    QTest::newRow("WebVTT") << "form-vttx-broken.vtt" << QByteArray(
        "[Error] Row 2 (file line 6) - WebVTT \xc2\xb7 cue identifier without a timing line\n"
        "[Error] Row 2 (file line 6) - STOPPED BEFORE END OF FILE\n");
    QTest::newRow("ASS") << "form-ssax-broken.ass" << QByteArray(
        "[Error] Row 2 (file line 7) - SSA/ASS \xc2\xb7 time not read (expected h:mm:ss.cc): 0:00:4.00\n"
        "[Error] Row 2 (file line 7) - STOPPED BEFORE END OF FILE\n");
    QTest::newRow("EBU STL") << "form-stlx-broken.stl" << QByteArray(
        "[Error] Row 2 (file line 3) - EBU STL \xc2\xb7 time code out of range (00:61:00:00)\n"
        "[Error] Row 2 (file line 3) - STOPPED BEFORE END OF FILE\n");
    QTest::newRow("DCP XML") << "form-dcpx-broken.xml" << QByteArray(
        "[Error] Row 2 (file line 9) - DCP XML \xc2\xb7 not well-formed XML (Opening and ending tag mismatch.)\n"
        "[Error] Row 2 (file line 9) - STOPPED BEFORE END OF FILE\n");
    // clang-format on
}

void tst_formats::fLogx()
{
    QFETCH(QString, sName);
    QFETCH(QByteArray, bLogx);
    QTemporaryDir oDir;
    const QString sFile = melvoTestKit::fDataCopy(oDir, sName);
    winMain w;
    objTestModa oMess;
    w.fFileDialRepo(sFile);
    // Stopped as SubRip stops: the rows before the problem loaded, the operator told.
    QCOMPARE(w.gRowsMaxi - 1, 1);
    QCOMPARE(oMess.lLine.count(w.fL(QStringLiteral("FileProbCritMess"))), 1);
    QCOMPARE(w.gSrtxHalt, true);
    w.fFileLogx();
    QCOMPARE(fRead(sFile.left(sFile.size() - 4) + QStringLiteral(".log")), bLogx);
}

// The file information's button reads the file again past the broken subtitle.
void tst_formats::fKeep()
{
    QTemporaryDir oDir;
    winMain w;
    objTestModa oMess;
    w.fFileDialRepo(melvoTestKit::fDataCopy(oDir, QStringLiteral("form-stlx-broken.stl")));
    QCOMPARE(w.gRowsMaxi - 1, 1);
    w.gSrtxOnce = true;
    w.fFileDialRepo(w.gFile);
    w.gSrtxOnce = false;
    QCOMPARE(w.gRowsMaxi - 1, 2);
    QCOMPARE(fCell(w, 2, 3), QStringLiteral("After the bad one"));
    QVERIFY(w.gFileErro.endsWith(QStringLiteral("SKIPPED TO FILE LINE 4")));
}

void tst_formats::fSave()
{
    QTemporaryDir oDir;
    const QString sFile = melvoTestKit::fDataCopy(oDir, QStringLiteral("form-vttx.vtt"));
    const QByteArray bOrig = fRead(sFile);
    winMain w;
    objTestModa oMess;
    w.fFileDialRepo(sFile);
    // An edit as the grid makes it: the cell changes and the file has unsaved edits.
    w.fGridItemSetx(QStringLiteral("Edited"), 2, 3);
    w.gGridSave = true;
    QVERIFY(w.fGridSave());
    QCOMPARE(fRead(sFile), bOrig);
    const QString sSave = sFile + QStringLiteral(".srt");
    QCOMPARE(fRead(sSave), QByteArray("1\n00:00:01,000 --> 00:00:02,500\n<b>Bold</b> and <i>italic</i>\n"
                                      "<font color=\"#ffff00\">yellow</font> &amp; <u>under</u>\n\n"
                                      "2\n00:00:03,250 --> 00:00:04,000\nEdited\n\n"
                                      "3\n01:00:05,000 --> 01:00:06,125\nOne hour on\n\n"));
    QCOMPARE(w.gGridSave, false);
    // Said, with the name it went to.
    QCOMPARE(oMess.lLine.size(), 1);
    QVERIFY(oMess.lLine.at(0).startsWith(w.fL(QStringLiteral("msgFormSaveDone"))));
    QVERIFY(oMess.lLine.at(0).endsWith(QStringLiteral("form-vttx.vtt.srt")));
    // The file loaded is still the one opened: its log and settings go by its name.
    QCOMPARE(w.gFile, sFile);
}

QTEST_MAIN(tst_formats)
#include "tst_formats.moc"
