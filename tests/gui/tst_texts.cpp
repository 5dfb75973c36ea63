// SPDX-License-Identifier: GPL-3.0-or-later
// Interface texts and help on a live window at 1280 x 1024: the resources every window
// relies on, the language switch and its failures, raw keys on screen, and the help
// window's toggle and page choice. Each run works in its own empty folder, where
// ./Melvo_Lang.txt and ./Melvo_Help.htm are written and removed by the cases.

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_winMain.h"
#include "gui/melvoTestKit.h"
#include "melvoLang.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {
const QString cLangFile = QStringLiteral("Melvo_Lang.txt");
const QString cHelpFile = QStringLiteral("Melvo_Help.htm");

// Mean brightness of the drawn pixels, weighted by their opacity.
double fImagLumi(const QImage& pImag)
{
    const QImage sImag = pImag.convertToFormat(QImage::Format_ARGB32);
    double sSum = 0;
    double sWeig = 0;
    for (int y = 0; y < sImag.height(); ++y)
        for (int x = 0; x < sImag.width(); ++x) {
            const QRgb p = sImag.pixel(x, y);
            const double a = qAlpha(p) / 255.0;
            sSum += a * (0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p));
            sWeig += a;
        }
    return sWeig > 0 ? sSum / sWeig : 0;
}

void fFileWrit(const QString& pName, const QByteArray& pData)
{
    QFile oFile(pName);
    QVERIFY(oFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(oFile.write(pData), qint64(pData.size()));
}

// Every text a widget puts on screen: caption, tool tip, tab titles.
QStringList fShowText(QWidget* w)
{
    QStringList sText;
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        sText << b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        sText << l->text();
    if (auto* t = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < t->count(); ++i)
            sText << t->tabText(i);
    sText << w->toolTip();
    sText.removeAll(QString());
    return sText;
}
} // namespace

class tst_texts : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<winMain> fWindMake();
    void fLangSet(winMain& w, int pLang);
private slots:
    void init();
    void cleanup();
    void imagesLoadInPairs();
    void imagesNamedInSourcesExist();
    void builtInFilesAreUtf8_data();
    void builtInFilesAreUtf8();
    void noRawKeyOnScreen();
    void switchLanguageAndBack();
    void everyListedControlFollows();
    void languageFileFailureKeepsTable_data();
    void languageFileFailureKeepsTable();
    void languageFileLacksKey();
    void helpToggle();
    void helpNotDuringPlayback();
    void helpPageChoice();
    void helpKeepsNoKeys();
    void liveSyncKeyNamed();
};

void tst_texts::init()
{
    QFile::remove(cLangFile);
    QFile::remove(cHelpFile);
    QDir().rmdir(cLangFile);
}

void tst_texts::cleanup()
{
    init();
}

std::unique_ptr<winMain> tst_texts::fWindMake()
{
    auto w = std::make_unique<winMain>();
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    return w;
}

// The language as the operator chooses it: by the General tab's radio buttons when the
// settings window exists, else as the configuration reader does.
void tst_texts::fLangSet(winMain& w, int pLang)
{
    if (w.radLangOthe && w.radLangEngl)
        (pLang == 1 ? w.radLangOthe : w.radLangEngl)->setChecked(true);
    w.gLang = pLang;
    w.fLAll();
}

void tst_texts::imagesLoadInPairs()
{
    QStringList sName;
    QDirIterator it(QStringLiteral(":/Imag"));
    while (it.hasNext())
        sName << it.next();
    QVERIFY(sName.size() >= 70);
    for (const QString& s : sName) {
        const QImage sImag(s);
        QVERIFY2(!sImag.isNull(), qPrintable(s));
        QVERIFY2(sImag.width() >= 9 && sImag.height() >= 6, qPrintable(s));
        if (!s.contains(QStringLiteral("_enab.")))
            continue;
        QString sTwin = s;
        sTwin.replace(QStringLiteral("_enab."), QStringLiteral("_disa."));
        QVERIFY2(sName.contains(sTwin), qPrintable(s + QStringLiteral(" has no disabled twin")));
        const QImage sDisa(sTwin);
        QCOMPARE(sDisa.size(), sImag.size());
        // Told apart at a glance on the black menu bar: the disabled twin is much dimmer.
        QVERIFY2(fImagLumi(sImag) > fImagLumi(sDisa) + 60, qPrintable(s));
    }
    for (const QString& s : sName)
        if (s.contains(QStringLiteral("_disa.")))
            QVERIFY2(sName.contains(QString(s).replace(QStringLiteral("_disa."), QStringLiteral("_enab."))),
                     qPrintable(s));
}

// A misspelt image name shows as an empty button: every name the sources and the help
// page use must be in the resources.
void tst_texts::imagesNamedInSourcesExist()
{
    QStringList sFile;
    QDirIterator it(QStringLiteral(MELVO_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        sFile << it.next();
    sFile << QStringLiteral(":/Help/Melvo_Help_En.htm");
    const QRegularExpression sExpr(QStringLiteral(":/Imag/[A-Za-z0-9_]+\\.png"));
    int iSeen = 0;
    for (const QString& f : sFile) {
        QFile oFile(f);
        QVERIFY(oFile.open(QIODevice::ReadOnly));
        const QString sText = QString::fromUtf8(oFile.readAll());
        for (auto m = sExpr.globalMatch(sText); m.hasNext();) {
            const QString sName = m.next().captured();
            QVERIFY2(QFile::exists(sName), qPrintable(f + QStringLiteral(": ") + sName));
            ++iSeen;
        }
    }
    QVERIFY(iSeen > 0);
}

void tst_texts::builtInFilesAreUtf8_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("English texts") << QStringLiteral(":/Help/Melvo_Lang_En.txt");
    QTest::newRow("help page") << QStringLiteral(":/Help/Melvo_Help_En.htm");
    QTest::newRow("factory settings") << QStringLiteral(":/Help/Melvo_Default.cfg");
}

void tst_texts::builtInFilesAreUtf8()
{
    QFETCH(QString, name);
    QFile oFile(name);
    QVERIFY(oFile.open(QIODevice::ReadOnly));
    const QByteArray sData = oFile.readAll();
    QVERIFY(!sData.isEmpty());
    QStringDecoder oDeco(QStringDecoder::Utf8);
    const QString sText = oDeco(sData);
    QVERIFY(!oDeco.hasError());
    QVERIFY(!sText.contains(QChar(0)));
}

// The windows are built in full (the settings window and the grid exist hidden); every
// widget named after a text key must find it in the English table, and no text on any
// widget may be a bare key.
void tst_texts::noRawKeyOnScreen()
{
    auto w = fWindMake();
    QVERIFY(w);
    const QRegularExpression sKeyx(
        QStringLiteral("^(but|lab|tex|rad|chk|dia|tab|msg|wid|grp|spi|File|Grid|fRows)[A-Z][A-Za-z0-9]*$"));
    QList<QWidget*> sWidg = w->findChildren<QWidget*>();
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t != w.get())
            sWidg << t << t->findChildren<QWidget*>();
    int iKeyx = 0;
    for (QWidget* c : sWidg) {
        const QString sName = c->objectName();
        const QStringList sShow = fShowText(c);
        for (const QString& s : sShow) {
            QVERIFY2(!sKeyx.match(s).hasMatch(),
                     qPrintable(QStringLiteral("raw key on screen: ") + s + QStringLiteral(" on ") + sName));
        }
        if (sName.isEmpty() || !w->gLangCode.contains(sName))
            continue;
        ++iKeyx;
        // A widget named after a key shows that key's text somewhere (captions may carry
        // a leading blank).
        const QString sWant = w->fL(sName);
        bool bSeen = false;
        for (const QString& s : sShow)
            bSeen = bSeen || s.trimmed() == sWant;
        if (!sShow.isEmpty())
            QVERIFY2(bSeen, qPrintable(sName + QStringLiteral(" does not show ") + sWant));
    }
    // The menu bar alone names a dozen of its widgets after their keys.
    QVERIFY2(iKeyx >= 10, qPrintable(QString::number(iKeyx)));

    // Every control that is re-labelled has its text in the English table.
    const QStringList sList = {"butExit",     "butFile",     "butHelp",     "butSett",     "butRoll",
                               "butProjUpup", "butProjDown", "butProjPlay", "butProjDece", "butProjAcce",
                               "butProjBack", "butProjJump", "butLink",     "labClok",     "labTime",
                               "diaSett",     "tabSett0",    "tabSett3",    "radExitSavF", "radExitSavP"};
    for (const QString& s : sList)
        QVERIFY2(w->gLangCode.contains(s), qPrintable(s));
}

void tst_texts::switchLanguageAndBack()
{
    auto w = fWindMake();
    QVERIFY(w);
    QVERIFY(w->butExit && w->butHelp && w->labClok);
    const QString sExit = w->butExit->text();
    QCOMPARE(sExit, QStringLiteral("Quit [Ctrl+Q]"));
    QCOMPARE(w->labClok->toolTip(), QStringLiteral("Current time"));

    QByteArray sData = "[Testlingo]\r\n";
    const char* sEntr[4][2] = {
        {"butExit", "Sluiten"}, {"labClok", "Klok"}, {"butExit", "Tweede"}, {"tabSett1", "Algemeen"}};
    for (const auto& e : sEntr)
        sData += melvoLang::fLangForm(QString::fromLatin1(e[0]), QString::fromLatin1(e[1])).toUtf8() + "\r\n";
    fFileWrit(cLangFile, sData);
    fLangSet(*w, 1);
    QCOMPARE(w->gLang, 1);
    QCOMPARE(w->butExit->text(), QStringLiteral("Sluiten"));
    QCOMPARE(w->labClok->toolTip(), QStringLiteral("Klok"));
    if (w->radLangOthe)
        QCOMPARE(w->radLangOthe->text(), QStringLiteral("Testlingo"));
    if (w->tabSett && w->tabSett->count() > 1)
        QCOMPARE(w->tabSett->tabText(1), QStringLiteral("Algemeen"));

    fLangSet(*w, 0);
    QCOMPARE(w->gLang, 0);
    QCOMPARE(w->butExit->text(), sExit);
    QCOMPARE(w->labClok->toolTip(), QStringLiteral("Current time"));
    if (w->tabSett && w->tabSett->count() > 1)
        QCOMPARE(w->tabSett->tabText(1), QStringLiteral("General"));
    if (w->labTime)
        QCOMPARE(w->labTime->toolTip(), QStringLiteral("Timer"));
}

// A language file giving every key the text "T-" + key. The test walks every widget of
// every window: a button or label that shows an English table text (a caption's leading
// blank aside) must show "T-" and one key of that text after the switch, keeping its
// blank, and its English text again after the switch back. The settings window, the grid
// and the quit dialog are built first, so their controls are among them.
void tst_texts::everyListedControlFollows()
{
    auto w = fWindMake();
    QVERIFY(w);
    w->fSettShow();
    w->fSettShow();
    QVERIFY(w->diaSett && w->diaGrid);
    QByteArray sData = "[Tee]\n";
    QMultiHash<QString, QString> sEngl; // English text -> its keys
    for (const QString& sKeyx : std::as_const(w->gLangCode)) {
        sData += melvoLang::fLangForm(sKeyx, QStringLiteral("T-") + sKeyx).toUtf8() + "\n";
        sEngl.insert(w->fL(sKeyx), sKeyx);
    }
    fFileWrit(cLangFile, sData);

    auto fWalk = [&w] {
        QList<QWidget*> lWidg = w->findChildren<QWidget*>();
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != w.get())
                lWidg << t << t->findChildren<QWidget*>();
        QList<QPair<QPointer<QWidget>, QString>> lText;
        for (QWidget* c : lWidg) {
            if (auto* b = qobject_cast<QAbstractButton*>(c))
                lText.append({c, b->text()});
            else if (auto* l = qobject_cast<QLabel*>(c))
                lText.append({c, l->text()});
        }
        return lText;
    };
    auto fText = [](QWidget* c) {
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            return b->text();
        return qobject_cast<QLabel*>(c)->text();
    };
    // Texts that are the program's own, not the table's: the clock read-outs and the
    // other-language button (the language's name).
    const QStringList sOwnx = {QStringLiteral("labClok"), QStringLiteral("labTime"), QStringLiteral("radLangOthe")};
    QList<QPair<QPointer<QWidget>, QString>> lEngl;
    for (const auto& c : fWalk()) {
        const QString sBare = c.second.trimmed();
        if (!sBare.isEmpty() && sEngl.contains(sBare) && !sOwnx.contains(c.first->objectName()))
            lEngl.append(c);
    }
    QStringList sSeen;
    fLangSet(*w, 1);
    for (const auto& c : std::as_const(lEngl)) {
        QVERIFY(c.first);
        const QString sBare = c.second.trimmed();
        const QString sLead = c.second.left(c.second.indexOf(sBare));
        const QString sNoww = fText(c.first);
        bool bGood = false;
        for (const QString& sKeyx : sEngl.values(sBare))
            bGood = bGood || sNoww == sLead + QStringLiteral("T-") + sKeyx;
        QVERIFY2(bGood, qPrintable(c.first->objectName() + QStringLiteral(" shows '") + sNoww +
                                   QStringLiteral("' after the switch (was '") + c.second + QStringLiteral("')")));
        sSeen.append(c.first->objectName());
    }
    // The controls a hand-kept list once missed, the grid's buttons and every line's row
    // of the Advanced tab follow too.
    for (const char* sName : {"labRowsDimH", "labRowsDimV", "butGridFont", "butGridInfo", "butGridLink", "butShedHoC3",
                              "butShedVeT4", "labShedOutl"})
        QVERIFY2(sSeen.contains(QLatin1String(sName)), sName);
    QCOMPARE(w->labClok->toolTip(), QStringLiteral("T-labClok"));
    QCOMPARE(w->labPuls->toolTip(), QStringLiteral("T-labPuls"));
    QCOMPARE(w->diaSett->labTitl->text(), QStringLiteral("T-diaSett"));
    for (int i = 0; i < w->tabSett->count(); ++i)
        QCOMPARE(w->tabSett->tabText(i), QStringLiteral("T-tabSett") + QString::number(i));
    QCOMPARE(w->radLangOthe->text(), QStringLiteral("Tee"));

    fLangSet(*w, 0);
    for (const auto& c : std::as_const(lEngl))
        QCOMPARE(fText(c.first), c.second);
    QCOMPARE(w->labClok->toolTip(), w->fL(QStringLiteral("labClok")));
    QCOMPARE(w->labPuls->toolTip(), w->fL(QStringLiteral("labPuls")));
}

void tst_texts::languageFileFailureKeepsTable_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("missing file") << false;
    QTest::newRow("a folder in its place") << true;
}

void tst_texts::languageFileFailureKeepsTable()
{
    QFETCH(bool, folder);
    auto w = fWindMake();
    QVERIFY(w);
    if (folder)
        QVERIFY(QDir().mkdir(cLangFile));
    const QStringList sCode = w->gLangCode;
    const QStringList sText = w->gLangText;

    melvoTestKit::objTestModa oModa({}, melvoTestKit::objTestAnsw::Retu);
    fLangSet(*w, 1);
    QTRY_VERIFY(!oModa.lText.isEmpty());
    const QString sMess = oModa.lText.first();
    QVERIFY2(sMess.startsWith(QStringLiteral("Cannot read file:")), qPrintable(sMess));
    QCOMPARE(sMess.count(QLatin1Char('\n')), 2);
    QVERIFY2(sMess.section(QLatin1Char('\n'), 1, 1).endsWith(cLangFile), qPrintable(sMess));
    QVERIFY(!sMess.section(QLatin1Char('\n'), 2, 2).isEmpty());
    // The choice stands, the English table stays in use and the texts stay readable.
    QCOMPARE(w->gLang, 1);
    QCOMPARE(w->gLangCode, sCode);
    QCOMPARE(w->gLangText, sText);
    QCOMPARE(w->butExit->text(), QStringLiteral("Quit [Ctrl+Q]"));
}

void tst_texts::languageFileLacksKey()
{
    auto w = fWindMake();
    QVERIFY(w);
    // An entry in the first line is the header and is lost; short lines and a bare key are entries.
    fFileWrit(cLangFile, "butHelp             Lost in the header\n"
                         "\n"
                         "butExit             Ende\n"
                         "x\n"
                         "butFile\n");
    fLangSet(*w, 1);
    QCOMPARE(w->butExit->text(), QStringLiteral("Ende"));
    QCOMPARE(w->butHelp->text(), QStringLiteral("butHelp"));
    QCOMPARE(w->butFile->text(), QString());
    QCOMPARE(w->fL(QStringLiteral("msgConfWriteDone")), QStringLiteral("msgConfWriteDone"));
    fLangSet(*w, 0);
    QCOMPARE(w->butHelp->text(), QStringLiteral("Help [F1]"));
}

void tst_texts::helpToggle()
{
    auto w = fWindMake();
    QVERIFY(w);
    QVERIFY(!w->gHelpDial);
    w->fHelpDial();
    QVERIFY(w->gHelpDial);
    QPointer<diaSkin> sFirs = w->diaHelp;
    QVERIFY(sFirs);
    QTRY_VERIFY(sFirs->isVisible());
    QCOMPARE(sFirs->geometry(), QRect(1, 1, 740, 700));
    QCOMPARE(sFirs->labTitl->text(), QStringLiteral("Help  \u00b7  Melvo " MELVO_VERSION));
    QVERIFY(w->texHelp);
    QCOMPARE(w->texHelp->geometry(), QRect(3, 31, 735, 667));
    QVERIFY(w->texHelp->isReadOnly());
    QVERIFY(w->texHelp->toPlainText().contains(QStringLiteral("Subtitles control")));
    // The page's images resolve: the document holds the logo once laid out.
    QVERIFY(!w->texHelp->document()
                 ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral(":/Imag/melvo.png")))
                 .isNull());
    w->diaHelp->grab().save(QStringLiteral("help-window.png"));

    w->fHelpDial();
    QVERIFY(!w->gHelpDial);
    QVERIFY(!sFirs || !sFirs->isVisible());

    // Opened again: a new window; Escape closes it and clears the flag.
    w->fHelpDial();
    QVERIFY(w->gHelpDial);
    QVERIFY(w->diaHelp->isVisible());
    QTest::keyClick(w->diaHelp, Qt::Key_Escape);
    QVERIFY(!w->gHelpDial);
    QTRY_VERIFY(!w->diaHelp || !w->diaHelp->isVisible());
    w->fHelpDial();
    QVERIFY(w->gHelpDial);
    QTRY_VERIFY(!sFirs);

    // F1 is the same toggle.
    w->fHelpDial();
    QVERIFY(!w->gHelpDial);
    QTest::keyClick(w.get(), Qt::Key_F1);
    QVERIFY(w->gHelpDial);
    QVERIFY(w->diaHelp->isVisible());
    QTest::keyClick(w.get(), Qt::Key_F1);
    QVERIFY(!w->gHelpDial);
    QVERIFY(!w->diaHelp->isVisible());
}

void tst_texts::helpNotDuringPlayback()
{
    auto w = fWindMake();
    QVERIFY(w);
    w->gAuto = true;
    w->gPlay = true;
    w->fHelpDial();
    QVERIFY(!w->gHelpDial);
    QVERIFY(!w->diaHelp);
    // Paused: the help opens, and the running timer never closes it by the same command.
    w->gPlay = false;
    w->fHelpDial();
    QVERIFY(w->gHelpDial);
    QVERIFY(w->diaHelp && w->diaHelp->isVisible());
    w->gPlay = true;
    w->fHelpDial();
    QVERIFY(w->gHelpDial);
    QVERIFY(w->diaHelp->isVisible());
    w->gAuto = false;
    w->gPlay = false;
}

void tst_texts::helpPageChoice()
{
    auto w = fWindMake();
    QVERIFY(w);
    QFile oBase(QStringLiteral(":/Help/Melvo_Help_En.htm"));
    QVERIFY(oBase.open(QIODevice::ReadOnly));
    const QString sBase = QString::fromUtf8(oBase.readAll());
    fFileWrit(cHelpFile, "<html><body><p>Eigene Hilfe \xc3\xbc</p></body></html>");

    w->gLang = 0;
    QCOMPARE(w->fHelpFileRead(), sBase);
    w->gLang = 1;
    QVERIFY(w->fHelpFileRead().contains(QStringLiteral("Eigene Hilfe \u00fc")));
    w->fHelpDial();
    QVERIFY(w->texHelp->toPlainText().contains(QStringLiteral("Eigene Hilfe")));
    w->fHelpDial();

    QVERIFY(QFile::remove(cHelpFile));
    QCOMPARE(w->fHelpFileRead(), sBase);
    QVERIFY(QDir().mkdir(cHelpFile));
    QCOMPARE(w->fHelpFileRead(), sBase);
    QVERIFY(QDir().rmdir(cHelpFile));
    w->gLang = 0;
}

// A click into the page must not leave the keys with it: Down, Space and Page Down are
// the operator's commands, not scrolling of the help text.
void tst_texts::helpKeepsNoKeys()
{
    melvoTestKit::winKeys w;
    w.setGeometry(0, 0, 1280, 1024);
    w.show();
    w.fHelpDial();
    QVERIFY(w.texHelp);
    QVERIFY(QTest::qWaitForWindowExposed(w.winWind));
    w.winWind->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.winWind));
    const int iScro = w.texHelp->verticalScrollBar()->value();
    QTest::mouseClick(w.texHelp->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 300));
    for (int iKey : {int(Qt::Key_Down), int(Qt::Key_Space), int(Qt::Key_PageDown)}) {
        QWidget* wFocu = QApplication::focusWidget();
        QVERIFY(wFocu);
        QTest::keyClick(wFocu, Qt::Key(iKey));
    }
    QCOMPARE(w.keys, (QList<int>{Qt::Key_Down, Qt::Key_Space, Qt::Key_PageDown}));
    QCOMPARE(w.texHelp->verticalScrollBar()->value(), iScro);
    // The mouse wheel still scrolls the page.
    QWheelEvent oWhee(QPointF(200, 300), w.texHelp->viewport()->mapToGlobal(QPointF(200, 300)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w.texHelp->viewport(), &oWhee);
    QVERIFY(w.texHelp->verticalScrollBar()->value() > iScro);
}

QTEST_MAIN(tst_texts)
#include "tst_texts.moc"

// The live-sync keys are named where the operator looks for keys: the help page, and the
// speed read-out's tooltip from the language file.
void tst_texts::liveSyncKeyNamed()
{
    auto w = fWindMake();
    QVERIFY(w);
    QFile oHelp(QStringLiteral(":/Help/Melvo_Help_En.htm"));
    QVERIFY(oHelp.open(QIODevice::ReadOnly));
    const QString sHelp = QString::fromUtf8(oHelp.readAll());
    QVERIFY(sHelp.contains(QStringLiteral("Live sync")));
    QVERIFY(sHelp.contains(QStringLiteral("[S] or [Numpad *]")));
    QVERIFY(w->gLangCode.contains(QStringLiteral("labPuls")));
    const QString sTool = w->fL(QStringLiteral("labPuls"));
    QVERIFY(sTool.contains(QStringLiteral("[S]")) && sTool.contains(QStringLiteral("[Numpad *]")));
    QVERIFY(w->labPuls);
    QCOMPARE(w->labPuls->toolTip(), sTool);
}
