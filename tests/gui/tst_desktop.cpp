// SPDX-License-Identifier: GPL-3.0-or-later
// Melvo as a desktop program: a file given on the command line opens once the logo has
// gone, and a file dropped on the surface opens as if chosen in the picker.

#include "Melvo_winMain.h"
#include "gui/melvoTestKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {
// A fixture is opened from a copy in a folder of the run's own (a missing one stays
// missing there).
QString fData(const QString& sName)
{
    static QTemporaryDir oCopy;
    const QString sCopy = oCopy.filePath(sName);
    if (!QFileInfo::exists(sCopy))
        melvoTestKit::fDataCopy(oCopy, sName);
    return sCopy;
}

QMimeData* fMime(const QList<QUrl>& lUrls)
{
    auto* oData = new QMimeData;
    oData->setUrls(lUrls);
    return oData;
}

// Delivers a drag entering and a drop on the surface, as the platform's drag would; true
// when the window took the drag.
bool fDrop(winMain& w, QMimeData* pData)
{
    const QPoint oPosi(640, 300);
    QDragEnterEvent oEnte(oPosi, Qt::CopyAction, pData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.winWind, &oEnte);
    const bool bTake = oEnte.isAccepted();
    QDropEvent oDrop(QPointF(oPosi), Qt::CopyAction, pData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.winWind, &oDrop);
    return bTake && oDrop.isAccepted();
}
} // namespace

class tst_desktop : public QObject
{
    Q_OBJECT

private slots:
    void argsFileAfterLogo();
    void drop_data();
    void drop();
    void dropRefusedWhileClockRuns();
    void tipsLimeGreen_data();
    void tipsLimeGreen();
    void menuCaptionsWhole();
};

void tst_desktop::argsFileAfterLogo()
{
    winMain w;
    w.gArgsFile = fData(QStringLiteral("e2e-timed.srt"));
    w.fMenuClok();
    w.fMenuClok();
    // The logo is still up: nothing is opened yet.
    QCOMPARE(w.gGridShow, false);
    w.fMenuClok();
    // Once the tick that took the logo away is over.
    QTRY_COMPARE(w.gGridShow, true);
    QCOMPARE(w.gFile, fData(QStringLiteral("e2e-timed.srt")));
    QCOMPARE(w.gSrtx, true);
    QVERIFY(w.gArgsFile.isEmpty());
    // Later ticks never open it again.
    w.fButtNext();
    const int iRows = w.gRows;
    w.fMenuClok();
    QCOMPARE(w.gRows, iRows);
}

void tst_desktop::drop_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("opens");
    const QUrl oSrtx = QUrl::fromLocalFile(fData(QStringLiteral("e2e-timed.srt")));
    const QUrl oText = QUrl::fromLocalFile(fData(QStringLiteral("e2e-four.txt")));
    // clang-format off
    QTest::newRow("a SubRip file opens")            << QList<QUrl>{oSrtx}                                    << true;
    QTest::newRow("a plain-text file opens")        << QList<QUrl>{oText}                                    << true;
    QTest::newRow("two files are refused")          << QList<QUrl>{oSrtx, oText}                             << false;
    QTest::newRow("a web address is refused")       << QList<QUrl>{QUrl(QStringLiteral("http://x/a.srt"))}   << false;
    QTest::newRow("a folder is refused")            << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral(MELVO_TEST_DATA))} << false;
    QTest::newRow("a missing file is refused")      << QList<QUrl>{QUrl::fromLocalFile(fData(QStringLiteral("none.srt")))} << false;
    // clang-format on
}

void tst_desktop::drop()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, opens);
    winMain w;
    std::unique_ptr<QMimeData> oData(fMime(urls));
    QCOMPARE(fDrop(w, oData.get()), opens);
    // The file opens from the event loop, after the drop has ended.
    if (opens) {
        QTRY_COMPARE(w.gGridShow, true);
        QCOMPARE(w.gFile, urls.first().toLocalFile());
    } else {
        QTest::qWait(50);
        QCOMPARE(w.gGridShow, false);
        QVERIFY(w.gFile.isEmpty());
    }
}

void tst_desktop::dropRefusedWhileClockRuns()
{
    winMain w;
    const QString sFirs = fData(QStringLiteral("e2e-timed.srt"));
    w.fFileDialRepo(sFirs);
    QVERIFY(w.gAuto);
    w.fAutoStar();
    QVERIFY(w.gPlay);
    std::unique_ptr<QMimeData> oData(fMime({QUrl::fromLocalFile(fData(QStringLiteral("e2e-four.txt")))}));
    QCOMPARE(fDrop(w, oData.get()), false);
    QTest::qWait(50);
    QCOMPARE(w.gFile, sFirs);
    // Paused, the same drop asks whether to close the loaded file, as the picker does,
    // and on Yes opens the other file.
    w.fAutoStar();
    QVERIFY(!w.gPlay);
    melvoTestKit::objTestModa oModa;
    QCOMPARE(fDrop(w, oData.get()), true);
    QTRY_COMPARE(w.gFile, fData(QStringLiteral("e2e-four.txt")));
    QCOMPARE(oModa.lLine, QStringList{w.fL(QStringLiteral("FileProbOpenMess"))});
    QCOMPARE(w.gSrtx, false);
}

void tst_desktop::tipsLimeGreen_data()
{
    QTest::addColumn<QString>("widget");
    QTest::newRow("a menu bar button") << QStringLiteral("butExit");
    QTest::newRow("the clock read-out") << QStringLiteral("labClok");
    QTest::newRow("a grid button") << QStringLiteral("butGridInfo");
}

// Every tip is black on lime green, wherever its widget sits: the frames around a widget
// carry unscoped style rules that would otherwise paint it as the frame.
void tst_desktop::tipsLimeGreen()
{
    QFETCH(QString, widget);
    winMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.fFileDialRepo(fData(QStringLiteral("e2e-timed.srt")));
    QWidget* oWidg = w.findChild<QWidget*>(widget);
    QVERIFY(oWidg);
    const QPoint oPosi = oWidg->rect().center();
    QHelpEvent oHelp(QEvent::ToolTip, oPosi, oWidg->mapToGlobal(oPosi));
    QApplication::sendEvent(oWidg, &oHelp);
    // The tip label deletes itself once hidden: held by a guarded pointer.
    QPointer<QWidget> oTips;
    QTRY_VERIFY((oTips = [] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->inherits("QTipLabel") && t->isVisible())
                return t;
        return static_cast<QWidget*>(nullptr);
    }()));
    const QImage oImag = oTips->grab().toImage();
    QCOMPARE(QColor(oImag.pixel(2, oImag.height() / 2)), QColor(0x32, 0xcd, 0x32));
    int iDark = 0;
    for (int x = 0; x < oImag.width(); ++x)
        iDark += qGray(oImag.pixel(x, oImag.height() / 2)) < 60;
    QVERIFY2(iDark > 0, "no black text on the tip");
    // Leaving the widget takes the tip away.
    QEvent oLeav(QEvent::Leave);
    QApplication::sendEvent(oWidg, &oLeav);
    QTRY_VERIFY(!oTips || !oTips->isVisible());
}

// The captions above the speed and jump read-outs show their whole word, centred over
// their read-outs ("Speed" was cut to "Speec").
void tst_desktop::menuCaptionsWhole()
{
    winMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.fFileDialRepo(fData(QStringLiteral("e2e-timed.srt")));
    QVERIFY(w.gAuto);
    for (QLabel* oLabe : {w.texPuls, w.texJump}) {
        oLabe->ensurePolished();
        const int iText = oLabe->fontMetrics().horizontalAdvance(oLabe->text());
        QVERIFY2(iText <= oLabe->contentsRect().width(), qPrintable(oLabe->text()));
        // No widget stacked above the caption covers its word.
        const QRect oText(oLabe->geometry().center().x() - iText / 2, oLabe->y(), iText, oLabe->height());
        const QObjectList& lSibl = oLabe->parentWidget()->children();
        for (qsizetype i = lSibl.indexOf(oLabe) + 1; i < lSibl.size(); ++i) {
            auto* oWidg = qobject_cast<QWidget*>(lSibl.at(i));
            if (oWidg && oWidg->isVisible())
                QVERIFY2(!oWidg->geometry().intersects(oText),
                         qPrintable(oLabe->text() + QStringLiteral(" under ") + oWidg->objectName()));
        }
    }
    QCOMPARE(w.texPuls->geometry().center().x(), w.labPuls->geometry().center().x());
    QCOMPARE(w.texJump->geometry().center().x(), w.labJump->geometry().center().x());
}

QTEST_MAIN(tst_desktop)
#include "tst_desktop.moc"
