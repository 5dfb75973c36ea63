// SPDX-License-Identifier: GPL-3.0-or-later
// Cueing on the console: the hold and the panic of the output on the one surface, Escape
// with a window open, the next-up strip, the notice strip that leaves the keys to the show,
// and a declined too-wide line that leaves no log.

#include "Melvo_cueSkin.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_winMain.h"
#include "melvoTestKit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using melvoTestKit::objTestAnsw;
using melvoTestKit::objTestModa;

class tst_cue : public QObject
{
    Q_OBJECT
    QTemporaryDir oDir;

    std::unique_ptr<winMain> fWindLoad(const char* sData)
    {
        QDir::setCurrent(oDir.path());
        const QString sFile = melvoTestKit::fDataCopy(oDir, QString::fromLatin1(sData));
        if (sFile.isEmpty())
            return nullptr;
        auto w = std::make_unique<winMain>();
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        w->tmrClok->stop();
        w->fFileDialRepo(sFile);
        if (!w->gGridShow)
            return nullptr;
        return w;
    }

private slots:
    // On the one surface the hold keeps the frame's picture in its place while the grid
    // steps on behind it; the release shows the current row through the same frame.
    void holdFreezesTheFrame()
    {
        auto w = fWindLoad("e2e-four.txt");
        QVERIFY(w);
        w->fButtNext();
        QCOMPARE(w->objRow1.text, QStringLiteral("First line of the evening."));
        QTRY_VERIFY(w->fraRows->isVisible());
        const QRect oRect = w->fraRows->geometry();
        const QImage oAirx = w->winWind->grab(oRect).toImage();
        w->fHoldTogg();
        QVERIFY(w->bHoldOutp);
        QVERIFY(w->fraRows->isHidden());
        QVERIFY(w->fraHold && w->fraHold->isVisible());
        QCOMPARE(w->fraHold->geometry(), oRect);
        w->fButtNext();
        w->fButtNext();
        QCOMPARE(w->griText->currentRow(), 2);
        QVERIFY(w->objRow1.text.startsWith(QStringLiteral("Second")));
        QCOMPARE(w->winWind->grab(oRect).toImage(), oAirx);
        w->fHoldTogg();
        QVERIFY(!w->bHoldOutp);
        QVERIFY(w->fraRows->isVisible());
        QVERIFY(w->fraHold->isHidden());
        QVERIFY(w->winWind->grab(oRect).toImage() != oAirx);
    }

    // Escape: a window open closes; with none, the panic: hidden, clock paused, N shows
    // again, a second Escape keeps it hidden, F does nothing meanwhile.
    void escapePanics()
    {
        auto w = fWindLoad("e2e-timed.srt");
        QVERIFY(w);
        w->fAutoStar();
        QVERIFY(w->gPlay);
        w->fSettShow();
        QVERIFY(w->gSettShow);
        QTest::keyClick(w->griText, Qt::Key_Escape);
        QVERIFY(!w->gSettShow);
        QVERIFY(!w->bPaniOutp);
        QVERIFY(w->gPlay);
        QTest::keyClick(w->griText, Qt::Key_Escape);
        QVERIFY(w->bPaniOutp);
        QVERIFY(!w->gPlay);
        QVERIFY(w->fraRows->isHidden());
        QCOMPARE(w->fOutpStat(), QStringLiteral("labOutpPani"));
        QTest::keyClick(w->griText, Qt::Key_Escape);
        QVERIFY(w->bPaniOutp);
        QTest::keyClick(w->griText, Qt::Key_F);
        QVERIFY(!w->bHoldOutp);
        // Space resumes the clock; the output stays black until N.
        QTest::keyClick(w->griText, Qt::Key_Space);
        QVERIFY(w->gPlay);
        QVERIFY(w->fraRows->isHidden());
        QTest::keyClick(w->griText, Qt::Key_N);
        QVERIFY(!w->bPaniOutp);
        QVERIFY(w->sShow);
        QVERIFY(w->fraRows->isVisible());
    }

    // The next-up strip: the row of the total and the next subtitle; a countdown in timed
    // mode only, moving while the clock runs and still while it is paused.
    void nextStrip_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("plain text: no countdown") << "e2e-four.txt" << false << "First line of the evening."
                                                  << "Second subtitle here / with a second line.";
        QTest::newRow("SubRip: a countdown") << "e2e-timed.srt" << true << "One"
                                             << "Two is here";
    }
    void nextStrip()
    {
        QFETCH(QString, file);
        QFETCH(bool, timed);
        QFETCH(QString, first);
        QFETCH(QString, second);
        auto w = fWindLoad(file.toLatin1().constData());
        QVERIFY(w);
        QVERIFY(w->fraNext->isVisible());
        QCOMPARE(w->fraNext->bHint, false);
        QCOMPARE(w->fraNext->sNumb, QStringLiteral("0 / 4"));
        QCOMPARE(w->fraNext->sText, first);
        QVERIFY(w->fraNext->sLeft.isEmpty());
        w->fButtNext();
        QCOMPARE(w->fraNext->sNumb, QStringLiteral("1 / 4"));
        QCOMPARE(w->fraNext->sText, second);
        if (!timed) {
            QVERIFY(w->fraNext->sLeft.isEmpty());
            return;
        }
        // Paused at subtitle 1 (1 s to 2 s): its time out is 1.0 s of clock away.
        w->gAutoTest = 0;
        w->fAutoStar();
        w->fAutoStar();
        QVERIFY(!w->gPlay);
        QCOMPARE(w->fraNext->sLeft, w->fL(QStringLiteral("labNextLeft")).arg(QStringLiteral("1.1")));
        w->gAutoTest = 5000000000LL;
        w->fNextShow();
        QCOMPARE(w->fraNext->sLeft, w->fL(QStringLiteral("labNextLeft")).arg(QStringLiteral("1.1")));
        // Running: 0.3 s of real time later, 0.3 s less.
        w->gAutoTest = 0;
        w->fAutoStar();
        QVERIFY(w->gPlay);
        QVERIFY(w->tmrNext->isActive());
        QVERIFY(w->tmrNext->interval() <= 100);
        w->gAutoTest = 300000000LL;
        w->fNextShow();
        QCOMPARE(w->fraNext->sLeft, w->fL(QStringLiteral("labNextLeft")).arg(QStringLiteral("0.8")));
        // Nothing of the strip is in the display frame.
        QVERIFY(!w->fraRows->isAncestorOf(w->fraNext));
    }

    // The hint of the first screen, gone once a file is loaded.
    void firstScreenHint()
    {
        QDir::setCurrent(oDir.path());
        winMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.tmrClok->stop();
        for (int i = 0; i < 3; ++i)
            w.fMenuClok();
        QVERIFY(w.fraNext->isVisible());
        QVERIFY(w.fraNext->bHint);
        QCOMPARE(w.fraNext->sText, w.fL(QStringLiteral("labNextHint")));
        QVERIFY(!w.fraRows->isAncestorOf(w.fraNext));
        QVERIFY(!melvoTestKit::fDataCopy(oDir, QStringLiteral("e2e-four.txt"), QStringLiteral("h.txt")).isEmpty());
        w.fFileDialRepo(oDir.filePath(QStringLiteral("h.txt")));
        QVERIFY(!w.fraNext->bHint);
    }

    // The notice strip takes no key: Space starts the clock while it is shown; a click or
    // Ctrl+K acknowledges it. Without a file the box says it, as before.
    void noticeStrip()
    {
        auto w = fWindLoad("e2e-timed.srt");
        QVERIFY(w);
        objTestModa oMess({}, objTestAnsw::Firs);
        w->fNotiShow(QStringLiteral("First|second line"));
        QVERIFY(w->fraNoti->isVisible());
        QVERIFY(oMess.lText.isEmpty());
        QCOMPARE(w->fraNoti->focusPolicy(), Qt::NoFocus);
        QTest::keyClick(w->griText, Qt::Key_Space);
        QVERIFY(w->gPlay);
        QVERIFY(w->fraNoti->isVisible());
        QTest::keyClick(w->griText, Qt::Key_K, Qt::ControlModifier);
        QVERIFY(w->fraNoti->isHidden());
        w->fNotiShow(QStringLiteral("Again"));
        QTest::mouseClick(w->fraNoti, Qt::LeftButton);
        QVERIFY(w->fraNoti->isHidden());
        QVERIFY(oMess.lText.isEmpty());
        w->fFileDrop();
        w->fNotiShow(QStringLiteral("No show on"));
        QTRY_COMPARE(oMess.lText.size(), 1);
        QVERIFY(w->fraNoti->isHidden());
    }

    // The settings window by keyboard: Ctrl+Tab and Ctrl+Shift+Tab turn the pages, Tab walks
    // a page's controls, the output screen list opens with Alt+Down or F4; Space and Down on
    // a control are the show's keys still.
    void settingsByKeyboard()
    {
        auto w = fWindLoad("e2e-four.txt");
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->fSettShow();
        QVERIFY(w->gSettShow);
        QTRY_VERIFY(QApplication::focusWidget() == w->diaSett);
        const auto fSend = [](Qt::Key iKey, Qt::KeyboardModifiers iModi = Qt::NoModifier) {
            QWidget* wFocu = QApplication::focusWidget();
            QVERIFY(wFocu);
            QTest::keyClick(wFocu, iKey, iModi);
        };
        QCOMPARE(w->tabSett->currentIndex(), 0);
        fSend(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w->tabSett->currentIndex(), 1);
        fSend(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w->tabSett->currentIndex(), 0);
        fSend(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w->tabSett->currentIndex(), w->tabSett->count() - 1);
        fSend(Qt::Key_Tab, Qt::ControlModifier);
        fSend(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w->tabSett->currentIndex(), 1);
        // Tab to the output screen list, through the page's controls.
        int iStep = 0;
        while (QApplication::focusWidget() != w->cmbOutpScre && iStep < 40) {
            fSend(Qt::Key_Tab);
            ++iStep;
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->cmbOutpScre));
        QVERIFY(iStep > 1);
        // No list open: Down steps the show and leaves the list as it is.
        const int iIndx = w->cmbOutpScre->currentIndex();
        const int iRows = w->griText->currentRow();
        fSend(Qt::Key_Down);
        QCOMPARE(w->cmbOutpScre->currentIndex(), iIndx);
        QCOMPARE(w->griText->currentRow(), iRows + 1);
        fSend(Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        fSend(Qt::Key_F4);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // Back to a button: Space is the show's, Return presses it.
        fSend(Qt::Key_Backtab);
        auto* wButt = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        QVERIFY(wButt);
        const int iShow = w->griText->currentRow();
        const bool bShow = w->gShow;
        fSend(Qt::Key_Space);
        QVERIFY(w->gShow != bShow || w->griText->currentRow() != iShow);
    }

    // F2 asks where to save an edited file, as the grid's save button does, in the open
    // picker's look: its field texts and column headers in black on grey. While the clock
    // runs it does nothing, as the button does then.
    void saveByF2()
    {
        auto w = fWindLoad("e2e-timed.srt");
        QVERIFY(w);
        QString sStyl;
        QStringList lText;
        objTestModa oMess({}, objTestAnsw::Yess, [&sStyl, &lText](QDialog* pDial) {
            if (auto* oFile = qobject_cast<QFileDialog*>(pDial)) {
                sStyl = oFile->styleSheet();
                lText << oFile->labelText(QFileDialog::FileName) << oFile->labelText(QFileDialog::LookIn);
            }
            pDial->done(0);
        });
        QTest::keyClick(w->griText, Qt::Key_F2);
        QCOMPARE(oMess.iDial, 0); // nothing edited: nothing to save
        w->gGridSave = true;
        w->fAutoStar();
        QTest::keyClick(w->griText, Qt::Key_F2);
        QCOMPARE(oMess.iDial, 0);
        w->fAutoStar();
        QTest::keyClick(w->griText, Qt::Key_F2);
        QTRY_COMPARE(oMess.iDial, 1);
        QCOMPARE(sStyl, fStylFile());
        QVERIFY(
            sStyl.contains(QStringLiteral("QHeaderView::section:horizontal {background-color:#aaaaaa;color:#000000;")));
        QCOMPARE(lText, (QStringList{w->fL(QStringLiteral("diaFileName")), w->fL(QStringLiteral("diaFileFolder"))}));
    }

    // A file that is not subtitles asks about its first too-wide line; No leaves nothing of
    // it, and no log beside it, also at quitting.
    void declinedTooWideLeavesNoLog()
    {
        QDir::setCurrent(oDir.path());
        const QString sFile = oDir.filePath(QStringLiteral("notes.txt"));
        const QString sFlog = oDir.filePath(QStringLiteral("notes.log"));
        QFile oFile(sFile);
        QVERIFY(oFile.open(QIODevice::WriteOnly));
        oFile.write(QByteArray(4000, 'W') + "\n" + QByteArray(4000, 'M') + "\n");
        oFile.close();
        winMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        {
            objTestModa oMess({objTestAnsw::NoNo}, objTestAnsw::NoNo);
            w.fFileDialRepo(sFile);
            QVERIFY(!oMess.lText.isEmpty());
        }
        QVERIFY(!w.gGridShow);
        w.fFileLogx();
        QVERIFY(!QFile::exists(sFlog));
    }
};

QTEST_MAIN(tst_cue)
#include "tst_cue.moc"
