// SPDX-License-Identifier: GPL-3.0-or-later
// The audience output and the keyboard on the one 1280 x 1024 screen of the test run:
// an output screen that is not there leaves the one surface as it is, the bounds follow
// the display's screen, the General page lists the screens, the file picker starts in
// its name field, and the quit dialog answers the keys of a question.

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_outSkin.h"
#include "Melvo_winMain.h"
#include "gui/melvoTestKit.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include <memory>

class tst_output : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<winMain> fWindMake();
private slots:
    void init();
    void missingScreenKeepsOneSurface();
    void boundsFollowTheDisplayScreen();
    void generalPageListsScreens();
    void awaitedScreenSaved();
    void operatorPlaceKept();
    void pickerStartsInNameField_data();
    void pickerStartsInNameField();
    void quitDialogKeys_data();
    void quitDialogKeys();
    void quitDialogKeepsEveryKey();
};

void tst_output::init()
{
    QFile::remove(QStringLiteral("./Melvo.cfg"));
    QFile::remove(QStringLiteral("./film.cfg"));
}

static void fWrit(const QString& sPath, const QByteArray& bData)
{
    QFile oFile(sPath);
    QVERIFY(oFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(oFile.write(bData), bData.size());
}

std::unique_ptr<winMain> tst_output::fWindMake()
{
    auto w = std::make_unique<winMain>();
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    return w;
}

void tst_output::missingScreenKeepsOneSurface()
{
    QCOMPARE(QGuiApplication::screens().size(), 1);
    auto w = fWindMake();
    QVERIFY(w);
    const QRect oFram = w->fraRows->geometry();
    // The one screen itself, the one surface, and screens that are not there (awaited: the
    // preview is only the caption that says so, beside the frame, never over it).
    for (const char* sScre : {"0", "-1", "1", "2", "7", "PROJ", "default"}) {
        w->gOutpScre = QString::fromLatin1(sScre);
        const bool bWait = w->gOutpScre != QLatin1String("0") && w->gOutpScre != QLatin1String("-1") &&
                           w->gOutpScre != QGuiApplication::primaryScreen()->name();
        w->fOutpPlac();
        QCOMPARE(w->fOutpScre(), nullptr);
        QCOMPARE(w->fOutpCons(), QGuiApplication::primaryScreen());
        QCOMPARE(w->gOutpWait, bWait);
        QCOMPARE(w->fraRows->parentWidget(), w->winWind);
        QVERIFY(!w->winOutp || w->winOutp->isHidden());
        QCOMPARE(w->fraPrev && w->fraPrev->isVisible(), bWait);
        if (bWait) {
            QVERIFY(w->fraPrev->bWait);
            QCOMPARE(w->fraPrev->sStat, QStringLiteral("Output: waiting for %1").arg(w->gOutpScre));
            QVERIFY(!w->fraPrev->geometry().intersects(w->fraRows->geometry()));
            QCOMPARE(w->cmbOutpScre->currentText(), QStringLiteral("%1 (not connected)").arg(w->gOutpScre));
        }
        QCOMPARE(w->objOutp.widt, 1280);
        QCOMPARE(w->objOutp.heig, 1024);
        QCOMPARE(w->fraRows->geometry(), oFram);
        QVERIFY(w->fraRows->isVisible());
    }
    // What the frame shows is untouched, and the screen colour still reaches it.
    w->gWindBack = QStringLiteral("#123456");
    w->fWindBack();
    QVERIFY(w->winWind->styleSheet().contains(QStringLiteral("#123456")));
}

// The bounds of a 1280 x 1024 screen taken to the display's screen, and back.
void tst_output::boundsFollowTheDisplayScreen()
{
    auto w = fWindMake();
    QVERIFY(w);
    QCOMPARE(w->objRowsHeig.mini, 20);
    QCOMPARE(w->objRowsHeig.maxi, 100);
    QCOMPARE(w->objRowsHeig.val0, 30);
    QCOMPARE(w->objRowsWidt.maxi, 1278);
    QCOMPARE(w->gRowsFont.pointSize(), 22);
    QCOMPARE(w->objRow4.y, 90);

    w->fOutpBoun(3840, 2160);
    QCOMPARE(w->objRowsHeig.mini, 42);
    QCOMPARE(w->objRowsHeig.maxi, 210);
    QCOMPARE(w->objRowsHeig.val0, 63);
    QCOMPARE(w->objRowsHeig.valu, 42); // 30 is below the new least height
    QCOMPARE(w->objRowsWidt.maxi, 3838);
    QCOMPARE(w->spiRowsDimH->maximum(), 3838);
    QCOMPARE(w->spiRowsDimV->maximum(), 210);
    QCOMPARE(w->spiShedHei0->minimum(), 42);
    QCOMPARE(w->fraRows->iPr, 3839);

    w->fOutpBoun(1280, 1024);
    QCOMPARE(w->objRowsHeig.mini, 20);
    QCOMPARE(w->objRowsHeig.maxi, 100);
    QCOMPARE(w->objRowsWidt.maxi, 1278);
    QCOMPARE(w->spiRowsDimH->maximum(), 1278);
    QCOMPARE(w->fraRows->iPb, 1023);
}

void tst_output::generalPageListsScreens()
{
    auto w = fWindMake();
    QVERIFY(w->cmbOutpScre);
    QCOMPARE(w->cmbOutpScre->parentWidget()->parentWidget(), w->tabGene);
    QCOMPARE(w->cmbOutpScre->count(), 1);
    QCOMPARE(w->cmbOutpScre->itemText(0), QStringLiteral("Same screen"));
    QCOMPARE(w->cmbOutpScre->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w->labOutpScre->text(), QStringLiteral("Output screen"));
    // Choosing the one entry there is keeps the one surface.
    w->gOutpScre = QStringLiteral("1");
    w->fOutpList();
    QCOMPARE(w->cmbOutpScre->count(), 2); // the screen awaited is listed as such
    emit w->cmbOutpScre->activated(0);
    QCOMPARE(w->gOutpScre, QStringLiteral("0"));
    QCOMPARE(w->fraRows->parentWidget(), w->winWind);
}

// A projector that is not there is awaited under its name, and every save writes that
// name: a later start finds it again, whenever it comes.
void tst_output::awaitedScreenSaved()
{
    fWrit(QStringLiteral("./Melvo.cfg"), "OutpScre=PROJ\n");
    auto w = fWindMake();
    QVERIFY(w);
    QCOMPARE(w->gOutpScre, QStringLiteral("PROJ"));
    QVERIFY(w->gOutpWait);
    QCOMPARE(w->fraRows->parentWidget(), w->winWind);
    QCOMPARE(w->cmbOutpScre->currentText(), QStringLiteral("PROJ (not connected)"));
    {
        melvoTestKit::objTestModa oAnsw({}, melvoTestKit::objTestAnsw::Firs);
        w->fConfWrit(1);
    }
    QFile oFile(QStringLiteral("./Melvo.cfg"));
    QVERIFY(oFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> lLine = oFile.readAll().split('\n');
    QCOMPARE(lLine.value(86), QByteArray("OutpScre=PROJ                          ' output screen (0=same screen)"));
}

// A place the operator gave the display frame stays through the files opened after it;
// the factory reset asked for puts it back at the factory place.
void tst_output::operatorPlaceKept()
{
    auto w = fWindMake();
    QVERIFY(w);
    fWrit(QStringLiteral("./film.srt"), "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello there\r\n\r\n");
    const QString sFilm = QDir::currentPath() + QStringLiteral("/film.srt");
    w->fFileDialRepo(sFilm);
    QTRY_VERIFY(w->gGridShow);
    const QPoint oFact = w->fraRows->geometry().center();
    for (int i = 0; i < 40; ++i)
        w->fRowsLocDFast();
    for (int i = 0; i < 10; ++i)
        w->fRowsLocLFast();
    const QPoint oMove = w->fraRows->geometry().center();
    QCOMPARE(oMove, oFact + QPoint(-50, 200));
    w->fFileDialRepo(sFilm);
    QTRY_VERIFY(w->gGridShow);
    QCOMPARE(w->fraRows->geometry().center(), oMove);
    {
        melvoTestKit::objTestModa oAnsw({}, melvoTestKit::objTestAnsw::Yess);
        w->fSettBaseDial();
    }
    w->fFileDialRepo(sFilm);
    QTRY_VERIFY(w->gGridShow);
    QCOMPARE(w->fraRows->geometry().center(), oFact);
}

// The keyboard starts in the picker's name field; Escape there cancels the picker.
// The keyboard starts in the picker's name field; from there Escape cancels the picker and
// Ctrl+O, the command that opened it, closes it again, with or without a name typed.
void tst_output::pickerStartsInNameField_data()
{
    QTest::addColumn<int>("iKeys");
    QTest::addColumn<int>("iModi");
    QTest::addColumn<QString>("sName");
    // clang-format off
    QTest::newRow("Escape cancels")            << int(Qt::Key_Escape) << int(Qt::NoModifier)      << QString();
    QTest::newRow("Ctrl+O closes")             << int(Qt::Key_O)      << int(Qt::ControlModifier) << QString();
    QTest::newRow("Ctrl+O closes with a name") << int(Qt::Key_O)      << int(Qt::ControlModifier) << QStringLiteral("film");
    // clang-format on
}

void tst_output::pickerStartsInNameField()
{
    QFETCH(int, iKeys);
    QFETCH(int, iModi);
    QFETCH(QString, sName);
    auto w = fWindMake();
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->fFileDial();
    QVERIFY(w->diaFile);
    auto* wName = w->diaFile->diaFile->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(wName);
    QTRY_COMPARE(QApplication::focusWidget(), wName);
    if (!sName.isEmpty())
        QTest::keyClicks(wName, sName);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(iKeys), Qt::KeyboardModifiers(iModi));
    QTRY_VERIFY(!w->gFileDial);
    QTRY_VERIFY(!w->diaFile);
    QVERIFY(!w->gGridShow);
    // The keys are the show's again.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->fraMenu));
}

void tst_output::quitDialogKeys_data()
{
    QTest::addColumn<QList<int>>("lKeys");
    QTest::addColumn<QString>("sChck");
    QTest::addColumn<bool>("bOpen");
    // With no file loaded the per-file choice is disabled: Down walks the two others.
    // clang-format off
    QTest::newRow("opens on don't save")     << QList<int>{}                                        << "radExitSavN" << true;
    QTest::newRow("Down: save as default")   << QList<int>{Qt::Key_Down}                            << "radExitSavP" << true;
    QTest::newRow("Down twice wraps round")  << QList<int>{Qt::Key_Down, Qt::Key_Down}              << "radExitSavN" << true;
    QTest::newRow("Up wraps to the last")    << QList<int>{Qt::Key_Up}                              << "radExitSavP" << true;
    QTest::newRow("Escape cancels")          << QList<int>{Qt::Key_Down, Qt::Key_Escape}            << "radExitSavP" << false;
    // clang-format on
}

void tst_output::quitDialogKeys()
{
    QFETCH(QList<int>, lKeys);
    QFETCH(QString, sChck);
    QFETCH(bool, bOpen);
    auto w = fWindMake();
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->fWindExitDial();
    QVERIFY(w->gExitDial);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->diaExit));
    for (int iKey : lKeys)
        QTest::keyClick(w->diaExit, Qt::Key(iKey));
    QCOMPARE(w->gExitDial, bOpen);
    QVERIFY(w->findChild<QRadioButton*>(sChck)->isChecked());
    // The subtitles were not stepped by the dialog's keys.
    QCOMPARE(w->gRows, 0);
    if (bOpen) {
        // Return confirms: the settings are saved as the radio button says, and the
        // saving's notice is answered by its default button.
        melvoTestKit::objTestModa oAnsw({}, melvoTestKit::objTestAnsw::Retu);
        QTest::keyClick(w->diaExit, Qt::Key_Return);
        QVERIFY(w->gExitDone);
        QCOMPARE(QFile::exists(QStringLiteral("./Melvo.cfg")), sChck == QLatin1String("radExitSavP"));
    }
}

// The quit dialog is a question the operator asked: it keeps every key until it is
// answered, wherever Tab or a click took the focus. No show key gets through.
void tst_output::quitDialogKeepsEveryKey()
{
    auto w = fWindMake();
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->fWindExitDial();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->diaExit));
    const auto fSend = [](Qt::Key iKey, Qt::KeyboardModifiers iModi = Qt::NoModifier) {
        QWidget* wFocu = QApplication::focusWidget();
        QVERIFY(wFocu);
        QTest::keyClick(wFocu, iKey, iModi);
    };
    for (int i = 0; i < 3; ++i)
        fSend(Qt::Key_Tab);
    const bool bShow = w->sShow;
    for (Qt::Key iKey : {Qt::Key_Space, Qt::Key_N, Qt::Key_F, Qt::Key_Right, Qt::Key_Plus, Qt::Key_F1})
        fSend(iKey);
    QVERIFY(w->gExitDial);
    QCOMPARE(w->sShow, bShow);
    QCOMPARE(w->bHoldOutp, false);
    QCOMPARE(w->gJump, 0);
    QCOMPARE(w->gAcce, 0);
    QCOMPARE(w->gHelpDial, false);
    // Its own keys still answer it, from wherever the focus is.
    fSend(Qt::Key_Down);
    QVERIFY(w->radExitSavP->isChecked());
    QCOMPARE(w->gRows, 0);
    // The grid holding the focus changes nothing.
    w->griText->setFocus();
    QTest::keyClick(w->griText, Qt::Key_Up);
    QVERIFY(w->radExitSavN->isChecked());
    // Ctrl+Q, the command that opened it, closes it; then the keys are the show's again.
    QTest::keyClick(w->griText, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!w->gExitDial);
    QVERIFY(!w->gExitDone);
    QTest::keyClick(w->griText, Qt::Key_Plus);
    QCOMPARE(w->gAcce, 1);
}

QTEST_MAIN(tst_output)
#include "tst_output.moc"
