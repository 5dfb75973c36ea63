// SPDX-License-Identifier: GPL-3.0-or-later
// The second language through the window: its rows in the grid's own read-only columns
// beside the first's, whatever either file's length; edits refused there; on a screen
// that is not there, its lines below the first's and the operator told once.

#include "Melvo_cueSkin.h"
#include "Melvo_diaGrid.h"
#include "Melvo_outSkin.h"
#include "Melvo_winMain.h"
#include "gui/melvoTestKit.h"

#include "Melvo_widtMeas.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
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

// A SubRip file of iCoun subtitles, one a second from 00:00:01, "pText k" each (two lines
// for every third).
QString fWrit(const QTemporaryDir& oDir, const QString& sName, int iCoun, const QString& pText)
{
    QByteArray bText;
    for (int k = 1; k <= iCoun; ++k) {
        bText += QStringLiteral("%1\n00:00:%2,000 --> 00:00:%3,500\n%4 %1\n")
                     .arg(k)
                     .arg(k, 2, 10, QLatin1Char('0'))
                     .arg(k, 2, 10, QLatin1Char('0'))
                     .arg(pText)
                     .toUtf8();
        if (k % 3 == 0)
            bText += "second line\n";
        bText += "\n";
    }
    const QString sPath = oDir.filePath(sName);
    QFile oFile(sPath);
    if (oFile.open(QIODevice::WriteOnly))
        oFile.write(bText);
    return sPath;
}
} // namespace

class tst_lang2 : public QObject
{
    Q_OBJECT
private slots:
    void fGridColu_data();
    void fGridColu();
    void fScreAway_data();
    void fScreAway();
    void fFramWidt();
    void fLineCoun();
    void fNoneSame();
    void fLoadEscape_data();
    void fLoadEscape();
};

void tst_lang2::fGridColu_data()
{
    QTest::addColumn<int>("iFirs");
    QTest::addColumn<int>("iSeco");
    // clang-format off
    QTest::newRow("as many rows")        << 5 << 5;
    QTest::newRow("the second shorter")  << 6 << 2;
    QTest::newRow("the second longer")   << 2 << 7;
    QTest::newRow("one row each")        << 1 << 1;
    // clang-format on
}

void tst_lang2::fGridColu()
{
    QFETCH(int, iFirs);
    QFETCH(int, iSeco);
    QTemporaryDir oDir;
    winMain w;
    objTestModa oMess;
    w.fFileDialRepo(fWrit(oDir, QStringLiteral("film.srt"), iFirs, QStringLiteral("ALPHA")));
    QCOMPARE(w.gRowsMaxi - 1, iFirs);
    QCOMPARE(w.griText->columnCount(), 7);
    w.fLan2DialRepo(fWrit(oDir, QStringLiteral("film.fr.srt"), iSeco, QStringLiteral("BRAVO")));
    QCOMPARE(w.griText->columnCount(), 9);
    QVERIFY(w.griText->columnWidth(7) > 0);
    QVERIFY(w.griText->columnWidth(8) > 0);
    const int iLast = w.griText->rowCount() - 1;
    QCOMPARE(iLast, iFirs + 1);
    QCOMPARE(fCell(w, 0, 8), QString());
    QCOMPARE(fCell(w, iLast, 8), QString());
    for (int r = 1; r < iLast; ++r) {
        // The first's rows as they were, the second's beside them while it has rows.
        QCOMPARE(fCell(w, r, 3), QStringLiteral("ALPHA %1").arg(r));
        const QString sText = r > iSeco    ? QString()
                              : r % 3 == 0 ? QStringLiteral("BRAVO %1 / second line").arg(r)
                                           : QStringLiteral("BRAVO %1").arg(r);
        QCOMPARE(fCell(w, r, 8), sText);
        QCOMPARE(fCell(w, r, 7),
                 r > iSeco ? QString() : QStringLiteral("00:00:%1,000").arg(r, 2, 10, QLatin1Char('0')));
    }
    // The grid's own frame holds the new columns.
    int iWidt = 0;
    for (int c = 0; c < 9; ++c)
        iWidt += w.griText->columnWidth(c);
    QVERIFY2(iWidt <= w.objWind.widt, qPrintable(QString::number(iWidt)));

    // Its columns are read only: an edit there is refused as anywhere outside the first's.
    const int iMess = oMess.lText.size();
    w.gGridEdit = true;
    w.fGridEdit(1, 8);
    QTRY_COMPARE(oMess.lText.size(), iMess + 1);
    QCOMPARE(oMess.lLine.last(), w.fL(QStringLiteral("msgGridEditMess")));
    QVERIFY(!w.diaEdit || !w.diaEdit->isVisible());

    // Stepping to the last row by hand and beyond the second's end draws without it.
    w.griText->setCurrentCell(iLast - 1, 3);
    QCOMPARE(w.objRow1.text, QStringLiteral("ALPHA %1").arg(iLast - 1));

    // Closed, its columns go.
    w.fLan2Clos();
    QCOMPARE(w.griText->columnCount(), 7);
    QCOMPARE(fCell(w, 1, 3), QStringLiteral("ALPHA 1"));
}

// Place 1 on a machine of one screen: its lines go below the first's, the notice strip says
// so once, and the first's frame alone again once the place is 0.
void tst_lang2::fScreAway_data()
{
    QTest::addColumn<QString>("sScre");
    QTest::addColumn<QString>("sKeyx");
    QTest::newRow("none chosen") << ""
                                 << "msgLan2None";
    QTest::newRow("not connected") << "PROJ2"
                                   << "msgLan2Away";
    QTest::newRow("the console's own") << "*"
                                       << "msgLan2Take";
}

void tst_lang2::fScreAway()
{
    QFETCH(QString, sScre);
    QFETCH(QString, sKeyx);
    if (sScre == QLatin1String("*"))
        sScre = QGuiApplication::primaryScreen()->name();
    QTemporaryDir oDir;
    winMain w;
    objTestModa oMess;
    w.fFileDialRepo(fWrit(oDir, QStringLiteral("film.srt"), 3, QStringLiteral("ALPHA")));
    w.gLan2Plac = 1;
    w.gLan2Scre = sScre;
    w.fLan2DialRepo(fWrit(oDir, QStringLiteral("film.fr.srt"), 3, QStringLiteral("BRAVO")));
    QVERIFY(w.winLan2 == nullptr || w.winLan2->isHidden());
    QVERIFY(w.fraNoti);
    const QString sText = w.fL(sKeyx);
    QCOMPARE(w.fraNoti->lText, QStringList{sText.contains(QLatin1String("%1")) ? sText.arg(sScre) : sText});
    // Timed, the second's subtitle is the clock's.
    w.griText->setCurrentCell(1, 3);
    w.timAuto = 1200;
    w.fLan2Tick();
    QCOMPARE(w.objRow1.text, QStringLiteral("ALPHA 1"));
    QCOMPARE(w.objRow2.text, QStringLiteral("BRAVO 1"));
    // Placed again (a screen came or went elsewhere): told once only.
    w.fOutpPlac();
    QCOMPARE(w.fraNoti->lText.size(), 1);
    QCOMPARE(w.objRow2.text, QStringLiteral("BRAVO 1"));
}

// Below the first's lines, a wider line of the second widens the frame to it: never drawn
// past the frame's edge.
void tst_lang2::fFramWidt()
{
    QTemporaryDir oDir;
    winMain w;
    objTestModa oMess;
    w.fFileDialRepo(fWrit(oDir, QStringLiteral("film.srt"), 2, QStringLiteral("A")));
    const int iNarr = w.fraRows->iW;
    const QString sWide = QStringLiteral("BRAVO WWWWWWWWWWWWWWWWWWWWWWWWWW");
    w.fLan2DialRepo(fWrit(oDir, QStringLiteral("film.fr.srt"), 2, sWide));
    const std::unique_ptr<objWidtMeas> oMeas(w.fFileWidtMeas());
    const int iNeed = oMeas->fRowsExac(sWide + QStringLiteral(" 1"), 2);
    QVERIFY2(iNarr < iNeed, qPrintable(QStringLiteral("%1 %2").arg(iNarr).arg(iNeed)));
    QVERIFY2(w.fraRows->iW >= iNeed, qPrintable(QStringLiteral("%1 %2").arg(w.fraRows->iW).arg(iNeed)));
    QVERIFY(w.fraRows->iW <= w.objOutp.basW);
    QCOMPARE(w.texRow2->width(), w.fraRows->iW);
    // A font change fits the frame again, to both files' lines.
    w.fRowsFontChan();
    QVERIFY(w.fraRows->iW >= iNeed);
}

// Without a second file, placing the output again (a screen came or went) leaves the
// display's lines as the first's own paths set them.
// Below the first's lines the display takes as many more as the second needs; closing the
// second file gives the operator's count back, unless the operator has chosen one since.
void tst_lang2::fLineCoun()
{
    for (const bool bOper : {false, true}) {
        QTemporaryDir oDir;
        winMain w;
        objTestModa oMess;
        w.fFileDialRepo(fWrit(oDir, QStringLiteral("film.srt"), 3, QStringLiteral("ALPHA")));
        w.objRowsNumb.valu = 1;
        w.fRowsChck();
        w.fRowsNumb();
        w.fLan2DialRepo(fWrit(oDir, QStringLiteral("film.fr.srt"), 3, QStringLiteral("BRAVO")));
        QVERIFY(w.objRowsNumb.valu > 1);
        QVERIFY(w.objRow2.show);
        if (bOper) {
            w.objRowsNumb.valu = 4;
            w.fRowsChck();
            w.fRowsNumb();
        }
        w.fLan2Clos();
        QCOMPARE(w.objRowsNumb.valu, bOper ? 4 : 1);
        QCOMPARE(w.objRow2.show, bOper);
    }
}

void tst_lang2::fNoneSame()
{
    QTemporaryDir oDir;
    winMain w;
    objTestModa oMess;
    w.fFileDialRepo(fWrit(oDir, QStringLiteral("film.srt"), 3, QStringLiteral("ALPHA")));
    QVERIFY(w.gAuto);
    w.fRowsClear();
    w.objRow1.text = QStringLiteral("SAMPLE");
    w.gLan2Plac = 1;
    w.gLan2Scre = QStringLiteral("PROJ2");
    w.fOutpPlac();
    QCOMPARE(w.objRow1.text, QStringLiteral("SAMPLE"));
    QCOMPARE(w.griText->columnCount(), 7);
    QVERIFY(w.winLan2 == nullptr);
    QVERIFY(!w.fraNoti || w.fraNoti->lText.isEmpty());
}

void tst_lang2::fLoadEscape_data()
{
    QTest::addColumn<QString>("sName");
    QTest::newRow("SubRip") << "long.srt";
    QTest::newRow("plain text") << "long.txt";
    QTest::newRow("WebVTT") << "long.vtt";
}

// A long second file loads with the first's progress bar, and Escape stops it: nothing of
// it is kept, no question, no bar left; the first file plays on as it was.
void tst_lang2::fLoadEscape()
{
    QFETCH(QString, sName);
    QTemporaryDir oDir;
    QByteArray bByte = sName.endsWith(QLatin1String(".vtt")) ? "WEBVTT\n\n" : "";
    for (int i = 1; i <= 400000; ++i) {
        if (sName.endsWith(QLatin1String(".srt")))
            bByte += QByteArray::number(i) + "\n00:00:01,000 --> 00:00:02,000\nline " + QByteArray::number(i) + "\n\n";
        else if (sName.endsWith(QLatin1String(".vtt")))
            bByte += "00:00:01.000 --> 00:00:02.000\nline " + QByteArray::number(i) + "\n\n";
        else
            bByte += "line " + QByteArray::number(i) + "\\second\n";
    }
    const QString sLong = oDir.filePath(sName);
    QFile oFile(sLong);
    QVERIFY(oFile.open(QIODevice::WriteOnly));
    oFile.write(bByte);
    oFile.close();
    winMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    objTestModa oMess;
    w.fFileDialRepo(fWrit(oDir, QStringLiteral("film.srt"), 3, QStringLiteral("ALPHA")));
    QVERIFY(w.gGridShow);
    const int iNumb = w.objRowsNumb.valu;

    bool bSent = false;
    QTimer::singleShot(0, &w, [&] {
        bSent = true;
        QTest::keyClick(w.fraMenu, Qt::Key_Escape);
    });
    melvoTestKit::objTestPain oPain;
    w.fLan2DialRepo(sLong);
    QVERIFY2(bSent, "the load ended before it could be stopped");
    QVERIFY(oPain.iCoun > 0);
    QVERIFY(w.gLan2Trac.fEmpt());
    QCOMPARE(w.gLan2File, QString());
    QCOMPARE(w.griText->columnCount(), 7);
    QCOMPARE(w.objRowsNumb.valu, iNumb);
    QCOMPARE(oMess.lLine, QStringList());
    QCOMPARE(w.winWind->findChildren<QProgressBar*>().size(), 0);
    QVERIFY(w.gGridShow);
    QVERIFY(!w.bPaniOutp);
}

QTEST_MAIN(tst_lang2)
#include "tst_lang2.moc"
