// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a SubRip file on past its broken blocks: by the setting, which the factory reset
// leaves and the settings window sets, and once by the file information window's button
// after a load that stopped. The problems, the box and the log stay those of a stopped
// load, with one entry for every block skipped.

#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_winMain.h"
#include "gui/melvoTestKit.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using melvoTestKit::objTestModa;

namespace {
const QString cDot = QStringLiteral(u"\u00B7");

QString fCell(winMain& w, int iR, int iC)
{
    // Empty cells hold no item.
    QTableWidgetItem* pItem = w.griText->item(iR, iC);
    return pItem ? pItem->text() : QString();
}

QString fE(int iLine, int iRows, const QString& sDeta)
{
    return QStringLiteral("|%1 (file line %2) - ").arg(iLine).arg(iRows) + sDeta;
}

// tests/data/srt-broken-blocks.srt: block 1 has a timecode without milliseconds (file
// line 2), block 3 a fifth text line (file line 15); blocks 2 and 4 are sound.
const QString sLeng = "Timecode " + cDot + " wrong length (should be 29 char.)";
const QString sBlan = QStringLiteral("Line break not found, empty line expected");
const QString sStri = fE(1, 2, sLeng) + fE(1, 2, QStringLiteral("STOPPED BEFORE END OF FILE"));
const QString sKeep = fE(1, 2, sLeng) + fE(1, 2, QStringLiteral("SKIPPED TO FILE LINE 5")) + fE(3, 15, sBlan) +
                      fE(3, 15, QStringLiteral("SKIPPED TO FILE LINE 17"));

// The broken fixture in a scratch folder, where its log may be written.
QString fCopy(const QTemporaryDir& oDir)
{
    return melvoTestKit::fDataCopy(oDir, QStringLiteral("srt-broken-blocks.srt"), QStringLiteral("broken.srt"));
}

// The rows of the whole file read on past both broken blocks.
void fCheckWhole(winMain& w)
{
    QCOMPARE(w.gRowsMaxi - 1, 3);
    QCOMPARE(fCell(w, 1, 1), QStringLiteral("00:00:03,000"));
    QCOMPARE(fCell(w, 1, 3), QStringLiteral("Two"));
    QCOMPARE(fCell(w, 2, 3), QStringLiteral("Three"));
    QCOMPARE(fCell(w, 2, 6), QStringLiteral("still more"));
    QCOMPARE(fCell(w, 3, 2), QStringLiteral("00:00:08,000"));
    QCOMPARE(fCell(w, 3, 3), QStringLiteral("Four is the last"));
    QCOMPARE(w.gSrtxStop, QStringLiteral("00:00:08,000"));
    QCOMPARE(w.gFileErro, sKeep);
    QCOMPARE(w.gSrtxHalt, false);
    QCOMPARE(w.gAuto, true);
}
} // namespace

class tst_keep : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(!QDir::current().exists(QStringLiteral("Melvo.cfg"))); }

    // The setting on: the file is read to its end, the box of a critical problem is still
    // shown, and the log lists both problems and both skipped blocks.
    void settingReadsToEnd()
    {
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        const QString sPath = fCopy(oDir);
        winMain w;
        w.gSrtxKeep = true;
        objTestModa oMess;
        w.fFileDialRepo(sPath);
        QCOMPARE(w.gSrtxKeep, true); // the factory reset before the load leaves it
        fCheckWhole(w);
        QCOMPARE(oMess.lLine, QStringList{w.fL(QStringLiteral("FileProbCritMess"))});
        w.fFileInfoDial();
        QVERIFY(w.diaInfo);
        QVERIFY(!w.diaInfo->findChild<QPushButton*>(QStringLiteral("butInfoKeep")));

        w.fFileLogx();
        QFile oLogx(oDir.filePath(QStringLiteral("broken.log")));
        QVERIFY(oLogx.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lWant{
            "[Error] Row 1 (file line 2) - " + sLeng,
            QStringLiteral("[Error] Row 1 (file line 2) - SKIPPED TO FILE LINE 5"),
            "[Error] Row 3 (file line 15) - " + sBlan,
            QStringLiteral("[Error] Row 3 (file line 15) - SKIPPED TO FILE LINE 17"),
        };
        QCOMPARE(QString::fromUtf8(oLogx.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), lWant);
    }

    // The setting off (its factory value): the load stops as always, and the file
    // information window offers to read the file again past its broken blocks, once.
    void infoButtonReloadsOnce()
    {
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        const QString sPath = fCopy(oDir);
        winMain w;
        w.setGeometry(0, 0, 1280, 1024);
        w.show();
        objTestModa oMess;
        w.fFileDialRepo(sPath);
        QCOMPARE(w.gRowsMaxi - 1, 1); // block 1 with empty times: the stop as by default
        QCOMPARE(fCell(w, 1, 1), QString());
        QCOMPARE(w.gFileErro, sStri);
        QCOMPARE(w.gSrtxHalt, true);
        QCOMPARE(oMess.lText.size(), 1);

        w.fFileInfoDial();
        QVERIFY(w.diaInfo && w.butInfoKeep);
        QCOMPARE(w.butInfoKeep->parent(), w.diaInfo);
        QCOMPARE(w.butInfoKeep->text(), w.fL(QStringLiteral("butInfoKeep")));
        QTRY_VERIFY(w.butInfoKeep->isVisible());
        // Inside the title bar, clear of the close button.
        QVERIFY(w.butInfoKeep->geometry().right() < 534 - 22);
        QVERIFY(w.butInfoKeep->geometry().left() > 0);
        // Its whole text shows: the button is as wide as the text and its padding, whatever
        // width the application's buttons are held to.
        const int iText = w.butInfoKeep->fontMetrics().horizontalAdvance(w.butInfoKeep->text());
        QVERIFY2(w.butInfoKeep->width() >= iText + 12,
                 qPrintable(QStringLiteral("%1 for a text of %2").arg(w.butInfoKeep->width()).arg(iText)));
        QTest::mouseClick(w.butInfoKeep, Qt::LeftButton);
        QTRY_COMPARE(w.gRowsMaxi - 1, 3);
        fCheckWhole(w);
        QCOMPARE(w.gInfoDial, false);
        QCOMPARE(w.gFile, sPath);
        QCOMPARE(oMess.lText.size(), 2); // the same box, for the problems it read past
        QCOMPARE(oMess.lLine.last(), w.fL(QStringLiteral("FileProbCritMess")));
        QCOMPARE(w.gSrtxKeep, false);
        QCOMPARE(w.gSrtxOnce, false);

        // Read past: no more button. The next load of the file stops again.
        w.fFileInfoDial();
        QVERIFY(w.diaInfo);
        QVERIFY(!w.diaInfo->findChild<QPushButton*>(QStringLiteral("butInfoKeep")));
        w.fFileInfoDial();
        w.fFileDialRepo(sPath);
        QCOMPARE(w.gRowsMaxi - 1, 1);
        QCOMPARE(w.gSrtxHalt, true);
    }

    // No button for a file read whole, nor for a plain-text file.
    void noButtonWithoutStop_data()
    {
        QTest::addColumn<QString>("sName");
        QTest::newRow("SubRip read whole") << QStringLiteral("srt-crlf-bom.srt");
        QTest::newRow("plain text") << QStringLiteral("txt-ascii.txt");
    }
    void noButtonWithoutStop()
    {
        QFETCH(QString, sName);
        QTemporaryDir oDir;
        winMain w;
        objTestModa oMess;
        w.fFileDialRepo(melvoTestKit::fDataCopy(oDir, sName));
        QVERIFY(w.gGridShow);
        QCOMPARE(w.gSrtxHalt, false);
        w.fFileInfoDial();
        QVERIFY(w.diaInfo);
        QVERIFY(!w.diaInfo->findChild<QPushButton*>(QStringLiteral("butInfoKeep")));
        w.fFileInfoKeep(); // no stop to read past: nothing happens
        QCOMPARE(w.gInfoDial, true);
    }

    // The General page's check box sets the setting; the factory reset leaves both, and
    // the box follows the start-up file.
    void checkBox()
    {
        {
            winMain w;
            QVERIFY(w.chkSrtxKeep);
            QCOMPARE(w.chkSrtxKeep->objectName(), QStringLiteral("chkSrtxKeep"));
            QCOMPARE(w.chkSrtxKeep->text(), w.fL(QStringLiteral("chkSrtxKeep")));
            QVERIFY(w.tabGene && w.tabGene->isAncestorOf(w.chkSrtxKeep));
            QCOMPARE(w.chkSrtxKeep->isChecked(), false);
            w.chkSrtxKeep->click();
            QCOMPARE(w.gSrtxKeep, true);
            w.fSettBase();
            QCOMPARE(w.gSrtxKeep, true);
            QCOMPARE(w.chkSrtxKeep->isChecked(), true);
            w.chkSrtxKeep->click();
            QCOMPARE(w.gSrtxKeep, false);
        }
        QFile oConf(QStringLiteral("./Melvo.cfg"));
        QVERIFY(oConf.open(QIODevice::WriteOnly));
        oConf.write("SrtxKeep=true\n");
        oConf.close();
        {
            winMain w;
            QCOMPARE(w.gSrtxKeep, true);
            QCOMPARE(w.chkSrtxKeep->isChecked(), true);
        }
        QVERIFY(QFile::remove(QStringLiteral("./Melvo.cfg")));
    }
};

QTEST_MAIN(tst_keep)
#include "tst_keep.moc"
