// SPDX-License-Identifier: GPL-3.0-or-later
// One subtitle line made of a great many tags or entities: the load reads it, forms it,
// measures it, stores it in the grid and asks the too-wide question at a cost that grows
// with the line, not with the square of its tags; the file loads whole and Escape stops it.

#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_winMain.h"
#include "gui/melvoTestKit.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using melvoTestKit::objTestAnsw;
using melvoTestKit::objTestModa;

namespace {
// A SubRip file whose first subtitle is one line of iCoun copies of sUnit, and a second
// ordinary subtitle after it.
QString fGene(const QTemporaryDir& oDir, const QByteArray& sUnit, int iCoun, int iLine = 1)
{
    const QString sFile = oDir.filePath(QStringLiteral("tags.srt"));
    QFile oFile(sFile);
    if (!oFile.open(QIODevice::WriteOnly))
        return QString();
    const QByteArray sText = sUnit.repeated(iCoun);
    for (int i = 1; i <= iLine; ++i)
        oFile.write(QByteArray::number(i) + "\n00:00:01,000 --> 00:00:02,000\n" + sText + "\n\n");
    oFile.write(QByteArray::number(iLine + 1) + "\n00:00:03,000 --> 00:00:04,000\nafter\n\n");
    return oFile.error() == QFileDevice::NoError ? sFile : QString();
}
} // namespace

class tst_tags : public QObject
{
    Q_OBJECT
private slots:
    void init() { QFile::remove(QStringLiteral("./Melvo.cfg")); }
    void oneLineOfTags_data();
    void oneLineOfTags();
    void escapeStopsTagLines_data();
    void escapeStopsTagLines();
    void screenLiveInOneLine();
};

void tst_tags::oneLineOfTags_data()
{
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<int>("count");
    for (const int iCoun : {100000, 1000000}) {
        const QByteArray sCoun = QByteArray::number(iCoun);
        QTest::newRow("<br> x " + sCoun) << QByteArray("<br>") << iCoun;
        QTest::newRow("<font> x " + sCoun) << QByteArray("<font color=\"#ff0000\">x</font>") << iCoun;
        QTest::newRow("<b> x " + sCoun) << QByteArray("<b>x</b>") << iCoun;
        QTest::newRow("entity x " + sCoun) << QByteArray("&amp;") << iCoun;
    }
}

void tst_tags::oneLineOfTags()
{
    QFETCH(QByteArray, unit);
    QFETCH(int, count);
    QTemporaryDir oDir;
    const QString sFile = fGene(oDir, unit, count);
    QVERIFY(!sFile.isEmpty());
    winMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Yes to going on past a line too wide for the screen.
    objTestModa oMess({}, objTestAnsw::Yess);
    w.fFileDialRepo(sFile);
    QVERIFY(w.gGridShow);
    QCOMPARE(w.gRowsMaxi, 3);
    // The line is the table's whole, and the subtitle after it is read too.
    QCOMPARE(w.griText->item(1, 3)->text().size(), unit.size() * count);
    QCOMPARE(w.griText->item(2, 3)->text(), QStringLiteral("after"));
    // Measured as drawn: a line of visible text is too wide for the screen (asked once, and
    // recorded), a line of line breaks alone is not.
    const bool bText = unit != "<br>";
    QCOMPARE(w.gFileErro.contains(QStringLiteral("|1 - Line is too wide")), bText);
    QVERIFY(oMess.lText.size() >= (bText ? 1 : 0));
    QCOMPARE(w.gFileMaxiRows[0], bText ? 1 : 2);
    // The frame stays within the screen, and the first subtitle is drawn in it.
    QVERIFY(w.fraRows->iW <= w.objOutp.basW);
    w.griText->setCurrentCell(1, 1);
    QVERIFY(w.objRow1.text.size() > 0);
}

// Escape stops a load as a file that cannot be opened: a file of ten lines of 3 MB each,
// Escape the first event the load handles; and one line of 57 MB, Escape pressed while the
// reading stands on that line (at the first paint of the bar at its value there, 3 / 2).
void tst_tags::escapeStopsTagLines_data()
{
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("inLine");
    QTest::newRow("first event, ten lines") << QByteArray("x<br>") << 600000 << 10 << false;
    QTest::newRow("inside one line") << QByteArray("<font color=\"#ff0000\">x</font>") << 2000000 << 1 << true;
}

void tst_tags::escapeStopsTagLines()
{
    QFETCH(QByteArray, unit);
    QFETCH(int, count);
    QFETCH(int, lines);
    QFETCH(bool, inLine);
    QTemporaryDir oDir;
    const QString sFile = fGene(oDir, unit, count, lines);
    QVERIFY(!sFile.isEmpty());
    winMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    objTestModa oMess;
    bool bSent = false;
    auto fSend = [&] {
        if (bSent)
            return;
        bSent = true;
        QTimer::singleShot(0, &w, [&w] { QTest::keyClick(w.fraMenu, Qt::Key_Escape); });
    };
    if (!inLine)
        fSend();
    // Inside the line: at a paint of the bar at the long line's value.
    melvoTestKit::objTestPain oPain([&](QProgressBar* pProg) {
        if (inLine && pProg->maximum() == 8 && pProg->value() == 1)
            fSend();
        return true;
    });
    w.fFileDialRepo(sFile);
    QVERIFY2(bSent, "the load ended before it could be stopped");
    QVERIFY(oPain.iCoun > 0);
    QCOMPARE(w.gGridShow, false);
    QCOMPARE(w.gWork, false);
    QCOMPARE(w.griText->rowCount(), 2);
    QVERIFY(oMess.lText.isEmpty());
}

// One line of 57 MB, near the largest file a load takes: while the reading is inside that
// one line (the bar standing at its value), the screen goes on being repainted, the bar
// with it, more than once. A load that gives way only between lines never paints the bar
// at that value: it is past the line before the screen is repainted.
void tst_tags::screenLiveInOneLine()
{
    QTemporaryDir oDir;
    const QString sFile = fGene(oDir, "<font color=\"#ff0000\">x</font>", 2000000);
    QVERIFY(!sFile.isEmpty());
    winMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    objTestModa oMess({}, objTestAnsw::Yess);
    // The reading stands at file line 3 of 8 (the long line) while it reads it: the bar,
    // which gives the reading its first half, shows 3 / 2.
    melvoTestKit::objTestPain oPain([](QProgressBar* pProg) { return pProg->maximum() == 8 && pProg->value() == 1; });
    w.fFileDialRepo(sFile);
    QVERIFY(w.gGridShow);
    QCOMPARE(w.griText->item(1, 3)->text().size(), qsizetype(30) * 2000000);
    QVERIFY2(oPain.iCoun >= 2, qPrintable(QStringLiteral("the bar was painted %1 times in the line").arg(oPain.iCoun)));
}

QTEST_MAIN(tst_tags)
#include "tst_tags.moc"
