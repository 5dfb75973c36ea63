// SPDX-License-Identifier: GPL-3.0-or-later
// What Melvo writes only where it should, and what it reads of its own files: a link, a
// device, a pipe or a socket at a name it writes is refused and left alone; a save asks
// before it writes through a link the operator chose or over a file changed on disk; a
// save left in the picker stops the way out; its own files are read bounded, and the rich
// text they hold loads nothing but the program's own images.

#include "Melvo_cueSkin.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_winMain.h"
#include "gui/melvoTestKit.h"
#include "melvoGrid.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QTimer>
#include <QToolTip>

#include <sys/stat.h>

using melvoTestKit::objTestAnsw;
using melvoTestKit::objTestModa;

namespace {
QByteArray fRead(const QString& sFile)
{
    QFile oFile(sFile);
    return oFile.open(QIODevice::ReadOnly) ? oFile.readAll() : QByteArray("<missing>");
}

void fWrit(const QString& sFile, const QByteArray& sText)
{
    QFile oFile(sFile);
    QVERIFY(oFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    oFile.write(sText);
}

const QByteArray cSrtx = "1\n00:00:01,000 --> 00:00:02,000\nOne\n\n"
                         "2\n00:00:03,000 --> 00:00:04,000\n$(touch PWNED)\n\n"
                         "3\n00:00:05,000 --> 00:00:06,000\nThree\n\n";
const QByteArray cKeep = "export KEEP=1\n";

// Puts at sName what a row of the writers' tables names.
void fMake(const QString& sKind, const QString& sName, const QString& sReal)
{
    if (sKind == QLatin1String("link"))
        QVERIFY(QFile::link(sReal, sName));
    else if (sKind == QLatin1String("device link"))
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), sName));
    else if (sKind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(sName).constData(), 0600), 0);
}

// The edit dialog of a cell, its field set to sText and taken.
void fEdit(winMain& w, int r, int c, const QString& sText)
{
    objTestModa oPoke({}, objTestAnsw::Yess, [sText](QDialog* d) {
        QLineEdit* oLine = d->findChild<QLineEdit*>();
        if (!oLine) {
            d->done(0);
            return;
        }
        oLine->setText(sText);
        oLine->setModified(true);
        QTest::keyClick(oLine, Qt::Key_Return);
    });
    w.fGridEdit(r, c);
}
} // namespace

class tst_targ : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void writersRefuse_data();
    void writersRefuse();
    void pickerLinkAsks_data();
    void pickerLinkAsks();
    void newerOnDiskAsks_data();
    void newerOnDiskAsks();
    void cancelledSaveStays_data();
    void cancelledSaveStays();
    void vanishedFolderSaid();
    void ownFilesAtStart_data();
    void ownFilesAtStart();
    void languageFileBounded_data();
    void languageFileBounded();
    void richTextLoadsOwnImagesOnly();
    void argsQuestionClockTicks();
    void editFieldHoldsWhatIsSeen();
    void framesFittedKeepOff();
};

void tst_targ::init()
{
    for (const char* sName : {"Melvo.cfg", "Melvo_Lang.txt", "Melvo_Help.htm"}) {
        QFile::remove(QString::fromLatin1(sName));
        QDir().rmdir(QString::fromLatin1(sName));
    }
}

// The log beside the subtitle file, Melvo.cfg and the file's own settings: a link, a link
// to a device or a pipe at the name is refused with one message naming it, the show goes
// on, and what is on disk stays exactly as it was.
void tst_targ::writersRefuse_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("kind");
    for (const char* sWrit : {"log", "Melvo.cfg", "film.cfg"})
        for (const char* sKind : {"link", "device link", "pipe"})
            QTest::addRow("%s: %s", sWrit, sKind) << QString::fromLatin1(sWrit) << QString::fromLatin1(sKind);
}

void tst_targ::writersRefuse()
{
    QFETCH(QString, writer);
    QFETCH(QString, kind);
    QTemporaryDir oDir;
    const QString sFile = oDir.filePath(QStringLiteral("film.srt"));
    const QString sReal = oDir.filePath(QStringLiteral("bashrc"));
    fWrit(sFile, cSrtx);
    fWrit(sReal, cKeep);
    const QString sName = writer == QLatin1String("log")         ? oDir.filePath(QStringLiteral("film.log"))
                          : writer == QLatin1String("Melvo.cfg") ? QStringLiteral("./Melvo.cfg")
                                                                 : oDir.filePath(QStringLiteral("film.cfg"));
    winMain w;
    w.show();
    {
        objTestModa oLoad({}, objTestAnsw::NoNo);
        w.fFileDialRepo(sFile);
    }
    QVERIFY(w.gGridShow);
    fMake(kind, sName, sReal);
    struct stat oBefo
    {
    };
    QCOMPARE(::lstat(QFile::encodeName(sName).constData(), &oBefo), 0);
    objTestModa oMess({}, objTestAnsw::Firs);
    // The log's problem arises from the show's own work: the notice strip says it.
    QStringList lSaid;
    if (writer == QLatin1String("log")) {
        w.fGridMarkRows(2);
        QVERIFY(w.fraNoti);
        lSaid = w.fraNoti->lText;
        QCOMPARE(oMess.lText.size(), 0);
    } else {
        w.fConfWrit(writer == QLatin1String("Melvo.cfg") ? 1 : 2);
        lSaid = oMess.lText;
    }
    QCOMPARE(lSaid.size(), 1);
    QVERIFY2(lSaid.first().startsWith(w.fL(QStringLiteral("msgFileLinkProb")).left(20)), qPrintable(lSaid.first()));
    QVERIFY2(lSaid.first().contains(QDir::toNativeSeparators(sName)), qPrintable(lSaid.first()));
    QCOMPARE(fRead(sReal), cKeep);
    struct stat oAfte
    {
    };
    QCOMPARE(::lstat(QFile::encodeName(sName).constData(), &oAfte), 0);
    QCOMPARE(oAfte.st_mode, oBefo.st_mode);
    QCOMPARE(oAfte.st_ino, oBefo.st_ino);
    // Nothing was left beside it either.
    QCOMPARE(QDir(oDir.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size(),
             writer == QLatin1String("Melvo.cfg") ? 2 : 3);
    QVERIFY(w.gGridShow);
    const QTableWidgetItem* oMark = w.griText->item(2, 0);
    QCOMPARE(oMark ? oMark->text() : QString(), writer == QLatin1String("log") ? QStringLiteral("I") : QString());
    QFile::remove(sName);
}

// A name chosen in the save picker that is a link to a regular file: the operator is told
// and asked; yes writes into the file it leads to, and the link stays a link.
void tst_targ::pickerLinkAsks_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void tst_targ::pickerLinkAsks()
{
    QFETCH(bool, yes);
    QTemporaryDir oDir;
    const QString sFile = oDir.filePath(QStringLiteral("film.srt"));
    const QString sReal = oDir.filePath(QStringLiteral("real.srt"));
    const QString sLink = oDir.filePath(QStringLiteral("link.srt"));
    fWrit(sFile, cSrtx);
    fWrit(sReal, cKeep);
    QVERIFY(QFile::link(sReal, sLink));
    winMain w;
    w.show();
    {
        objTestModa oLoad({}, objTestAnsw::NoNo);
        w.fFileDialRepo(sFile);
    }
    fEdit(w, 1, 3, QStringLiteral("corrected"));
    QVERIFY(w.gGridSave);
    // The picker's own question (the name is there already) first.
    objTestModa oPoke({objTestAnsw::Yess}, yes, [sLink](QDialog* d) {
        auto* oFile = qobject_cast<QFileDialog*>(d);
        QVERIFY(oFile);
        oFile->selectFile(sLink);
        // Its question on a name that is there comes from within accept(): after this poll.
        QTimer::singleShot(0, d, [d] { d->accept(); });
    });
    QCOMPARE(w.fGridSave(), yes);
    QCOMPARE(oPoke.lText.size(), 2);
    QVERIFY2(oPoke.lText.last().startsWith(w.fL(QStringLiteral("msgFileLinkAsks")).section(QLatin1Char('|'), 0, 0)),
             qPrintable(oPoke.lText.last()));
    QVERIFY(oPoke.lText.last().contains(QDir::toNativeSeparators(sLink)));
    QVERIFY(QFileInfo(sLink).isSymLink());
    QCOMPARE(fRead(sReal).contains("corrected"), yes);
    QCOMPARE(fRead(sReal) == cKeep, !yes);
    QCOMPARE(w.gGridSave, !yes);
}

// The loaded file changed by another program since it was read: the save asks first; a
// file left alone is saved without a question.
void tst_targ::newerOnDiskAsks_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("asked");
    // clang-format off
    QTest::newRow("left alone")                 << "none"    << true  << 0;
    QTest::newRow("rewritten, replace it")      << "rewrite" << true  << 1;
    QTest::newRow("rewritten, keep it")         << "rewrite" << false << 1;
    QTest::newRow("another put in its place")   << "replace" << false << 1;
    // clang-format on
}

void tst_targ::newerOnDiskAsks()
{
    QFETCH(QString, change);
    QFETCH(bool, yes);
    QFETCH(int, asked);
    QTemporaryDir oDir;
    const QString sFile = oDir.filePath(QStringLiteral("film.srt"));
    fWrit(sFile, cSrtx);
    winMain w;
    w.show();
    {
        objTestModa oLoad({}, objTestAnsw::NoNo);
        w.fFileDialRepo(sFile);
    }
    fEdit(w, 1, 3, QStringLiteral("corrected"));
    const QByteArray sOthe = cSrtx + "4\n00:00:07,000 --> 00:00:08,000\nAdded elsewhere\n\n";
    if (change == QLatin1String("rewrite")) {
        fWrit(sFile, sOthe);
    } else if (change == QLatin1String("replace")) {
        fWrit(sFile + QStringLiteral(".new"), sOthe);
        QCOMPARE(::rename(QFile::encodeName(sFile + QStringLiteral(".new")).constData(),
                          QFile::encodeName(sFile).constData()),
                 0);
    }
    // The picker's own question (the name is there already) first.
    objTestModa oPoke({objTestAnsw::Yess}, yes, [sFile](QDialog* d) {
        auto* oFile = qobject_cast<QFileDialog*>(d);
        QVERIFY(oFile);
        oFile->selectFile(sFile);
        // Its question on a name that is there comes from within accept(): after this poll.
        QTimer::singleShot(0, d, [d] { d->accept(); });
    });
    const bool bSave = w.fGridSave();
    QCOMPARE(oPoke.lText.size(), asked + 1);
    if (asked)
        QVERIFY2(oPoke.lText.last().startsWith(w.fL(QStringLiteral("msgFileNewrAsks")).section(QLatin1Char('|'), 0, 0)),
                 qPrintable(oPoke.lText.last()));
    QCOMPARE(bSave, yes);
    QCOMPARE(fRead(sFile).contains("corrected"), yes);
    QCOMPARE(w.gGridSave, !yes);
    if (!yes)
        QCOMPARE(fRead(sFile), sOthe);
}

// Ctrl+Q or Ctrl+O, yes to saving, then Escape in the save picker: the quit or the open
// does not go on, and the operator is back in the show with the edit.
void tst_targ::cancelledSaveStays_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("quit") << true;
    QTest::newRow("open") << false;
}

void tst_targ::cancelledSaveStays()
{
    QFETCH(bool, quit);
    QTemporaryDir oDir;
    const QString sFile = oDir.filePath(QStringLiteral("film.srt"));
    fWrit(sFile, cSrtx);
    winMain w;
    w.show();
    {
        objTestModa oLoad({}, objTestAnsw::NoNo);
        w.fFileDialRepo(sFile);
    }
    fEdit(w, 1, 3, QStringLiteral("corrected"));
    {
        objTestModa oPoke({}, objTestAnsw::Yess, [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
        QTest::keyClick(w.griText, quit ? Qt::Key_Q : Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(oPoke.iDial, 1);
        QCOMPARE(oPoke.lText.size(), 1);
    }
    QCOMPARE(w.gExitDial, false);
    QVERIFY(!w.diaExit || w.diaExit->isHidden());
    QCOMPARE(w.gFileDial, false);
    QVERIFY(!w.diaFile || w.diaFile->isHidden());
    QVERIFY(w.gGridSave);
    QCOMPARE(w.griText->item(1, 3)->text(), QStringLiteral("corrected"));
    QCOMPARE(w.gFile, sFile);
    QCOMPARE(fRead(sFile), cSrtx);
}

// The loaded file's folder went: the save says so, and the picker opens in the nearest
// folder still there, for the operator to choose.
void tst_targ::vanishedFolderSaid()
{
    QTemporaryDir oDir;
    const QString sFold = oDir.filePath(QStringLiteral("films/today"));
    QVERIFY(QDir().mkpath(sFold));
    const QString sFile = sFold + QStringLiteral("/film.srt");
    fWrit(sFile, cSrtx);
    winMain w;
    w.show();
    {
        objTestModa oLoad({}, objTestAnsw::NoNo);
        w.fFileDialRepo(sFile);
    }
    fEdit(w, 1, 3, QStringLiteral("corrected"));
    QVERIFY(QDir(oDir.filePath(QStringLiteral("films"))).removeRecursively());
    QString sSeen;
    objTestModa oPoke({}, objTestAnsw::Yess, [&sSeen](QDialog* d) {
        auto* oFile = qobject_cast<QFileDialog*>(d);
        QVERIFY(oFile);
        sSeen = oFile->directory().absolutePath();
        d->reject();
    });
    QCOMPARE(w.fGridSave(), false);
    QCOMPARE(oPoke.lText.size(), 1);
    QVERIFY2(oPoke.lText.first().startsWith(w.fL(QStringLiteral("msgFileFoldGone"))), qPrintable(oPoke.lText.first()));
    QVERIFY(oPoke.lText.first().contains(QDir::toNativeSeparators(sFold)));
    QCOMPARE(oPoke.iDial, 1);
    QCOMPARE(sSeen, QDir(oDir.path()).absolutePath());
    QVERIFY(w.gGridSave);
}

// Melvo.cfg as a pipe, a link to /dev/zero or past 1 MB: the window opens, then says why,
// and the factory settings stand.
void tst_targ::ownFilesAtStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("pipe") << "pipe"
                          << "msgFileKindProb";
    QTest::newRow("link to /dev/zero") << "zero"
                                       << "msgFileKindProb";
    QTest::newRow("past 1 MB") << "large"
                               << "msgOwnxSizeProb";
}

void tst_targ::ownFilesAtStart()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    const QString sConf = QStringLiteral("./Melvo.cfg");
    if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo("Melvo.cfg", 0600), 0);
    } else if (kind == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), sConf));
    } else {
        QFile oFile(sConf);
        QVERIFY(oFile.open(QIODevice::WriteOnly));
        oFile.write("Rows-X=321\n");
        QVERIFY(oFile.resize((1 << 20) + 1));
    }
    objTestModa oMess({}, objTestAnsw::Firs);
    winMain w;
    // Nothing is said before the window is up.
    QCOMPARE(oMess.lText.size(), 0);
    w.show();
    QTRY_COMPARE(oMess.lText.size(), 1);
    QVERIFY(w.isVisible());
    QVERIFY2(oMess.lText.first().startsWith(w.fL(QStringLiteral("FileProbWarnMess"))), qPrintable(oMess.lText.first()));
    QVERIFY(oMess.lText.first().contains(QDir::toNativeSeparators(sConf)));
    QVERIFY2(oMess.lText.first().contains(w.fL(why).section(QStringLiteral("%2"), -1)),
             qPrintable(oMess.lText.first()));
    QVERIFY(w.fraRows->iX != 321);
    QTest::qWait(50);
    QCOMPARE(oMess.lText.size(), 1);
}

// The other language's file as a pipe or a link to /dev/zero: the switch says why and the
// texts in use stay.
void tst_targ::languageFileBounded_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("link to /dev/zero") << "zero";
}

void tst_targ::languageFileBounded()
{
    QFETCH(QString, kind);
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo("Melvo_Lang.txt", 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("Melvo_Lang.txt")));
    winMain w;
    w.show();
    const QString sOkok = w.fL(QStringLiteral("butOkOk"));
    objTestModa oMess({}, objTestAnsw::Firs);
    w.gLang = 1;
    w.fLangFileRead();
    QCOMPARE(oMess.lText.size(), 1);
    QVERIFY2(oMess.lText.first().contains(w.fL(QStringLiteral("msgFileKindProb"))), qPrintable(oMess.lText.first()));
    QCOMPARE(w.fL(QStringLiteral("butOkOk")), sOkok);
    w.gLang = 0;
}

// The help page and a language text naming a pipe, /dev/zero and a file as images, and a
// style sheet: nothing of them is read (a pipe would hold the program, /dev/zero fill its
// memory); the page's own images are there.
void tst_targ::richTextLoadsOwnImagesOnly()
{
    QTemporaryDir oDir;
    const QString sPipe = oDir.filePath(QStringLiteral("pipe.png"));
    QCOMPARE(::mkfifo(QFile::encodeName(sPipe).constData(), 0600), 0);
    const QString sPict = QStringLiteral(MELVO_SOURCE_DIR "/resources/Imag/Melvo_logo.png");
    const QString sRich = QStringLiteral("<img src=\"%1\"><img src=\"/dev/zero\"><img src=\"file://%2\">"
                                         "<img src=\":/Imag/Melvo_acce.png\"><link rel=\"stylesheet\" href=\"%1\">")
                              .arg(sPipe, sPict);
    fWrit(QStringLiteral("Melvo_Help.htm"), ("<html><body><p>Own help</p>" + sRich + "</body></html>").toUtf8());
    QByteArray sLang = "[Other]\n";
    sLang +=
        QByteArray("labWorkLang").leftJustified(20, ' ') + QByteArray("<b>x</b><img src=\"") + sPipe.toUtf8() + "\">\n";
    fWrit(QStringLiteral("Melvo_Lang.txt"), sLang);

    winMain w;
    w.show();
    w.gLang = 1;
    w.fHelpDial();
    QVERIFY(w.texHelp);
    QVERIFY(w.texHelp->toPlainText().contains(QStringLiteral("Own help")));
    QList<QSize> lSize;
    for (QTextBlock b = w.texHelp->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QString sName = it.fragment().charFormat().toImageFormat().name();
                const QImage oImag =
                    w.texHelp->document()->resource(QTextDocument::ImageResource, QUrl(sName)).value<QImage>();
                lSize.append(oImag.size());
            }
    const QImage oAcce(QStringLiteral(":/Imag/Melvo_acce.png"));
    QVERIFY(!oAcce.isNull());
    QCOMPARE(lSize, (QList<QSize>{QSize(1, 1), QSize(1, 1), QSize(1, 1), oAcce.size()}));
    w.fHelpDial();

    // A language text is drawn as rich text on its label.
    {
        objTestModa oMess({}, objTestAnsw::Firs);
        QVERIFY(w.radLangOthe);
        w.radLangOthe->setEnabled(true);
        w.radLangOthe->setChecked(true);
        w.fLAll();
        QCOMPARE(oMess.lText.size(), 0);
    }
    w.fSettShow();
    auto* oLabe = w.findChild<QLabel*>(QStringLiteral("labWorkLang"));
    QVERIFY(oLabe);
    QVERIFY(oLabe->text().contains(QStringLiteral("<img")));
    QCOMPARE(oLabe->textFormat(), Qt::PlainText);
    oLabe->grab();
    // As a tip too.
    oLabe->setToolTip(oLabe->text());
    QHelpEvent oTips(QEvent::ToolTip, QPoint(1, 1), oLabe->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(oLabe, &oTips);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains(QStringLiteral("&lt;img")));
    QToolTip::hideText();
    w.fSettClos();
    w.radLangEngl->setChecked(true);
    w.fLAll();
}

// A file given on the command line opens after the logo; while its first question is up
// the wall clock keeps ticking.
void tst_targ::argsQuestionClockTicks()
{
    QTemporaryDir oDir;
    const QString sFile = oDir.filePath(QStringLiteral("film.srt"));
    fWrit(sFile, cSrtx);
    fWrit(oDir.filePath(QStringLiteral("film.cfg")), "Rows-X=10\n");
    winMain w;
    w.show();
    w.gMenuTime = QTime(1, 0, 0);
    w.gArgsFile = sFile;
    bool bAsks = false;
    bool bTick = false;
    QElapsedTimer oWait;
    QTimer oPoll;
    oPoll.setInterval(5);
    connect(&oPoll, &QTimer::timeout, &w, [&] {
        auto* oBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!oBox || !oBox->isVisible())
            return;
        if (!bAsks) {
            bAsks = true;
            w.gMenuTime = QTime(2, 0, 0);
        }
        bTick = w.labClok->text() == QLatin1String("02:00:00");
        // A tick of the 1 s clock, or long enough to be sure there was none.
        if (!oWait.isValid())
            oWait.start();
        if (bTick || oWait.elapsed() > 2500) {
            oPoll.stop();
            oBox->buttons().last()->click();
        }
    });
    oPoll.start();
    QTRY_VERIFY_WITH_TIMEOUT(w.gGridShow, 8000);
    QVERIFY(bAsks);
    QVERIFY(bTick);
    w.gMenuTime = QTime();
}

// A cell of 10 MB: the edit field holds no more than can be seen of it, and an edit at its
// front gives the cell back whole behind it.
void tst_targ::editFieldHoldsWhatIsSeen()
{
    QTemporaryDir oDir;
    const QString sFile = oDir.filePath(QStringLiteral("film.srt"));
    const QByteArray sLong(10 << 20, 'w');
    fWrit(sFile, "1\n00:00:01,000 --> 00:00:02,000\n" + sLong + "\n\n");
    winMain w;
    w.show();
    {
        objTestModa oLoad({}, objTestAnsw::Yess);
        w.fFileDialRepo(sFile);
    }
    QVERIFY(w.gGridShow);
    QCOMPARE(w.griText->item(1, 3)->text().size(), sLong.size());
    qsizetype iHeld = -1;
    objTestModa oPoke({}, objTestAnsw::Yess, [&iHeld](QDialog* d) {
        QLineEdit* oLine = d->findChild<QLineEdit*>();
        if (!oLine) {
            d->done(0);
            return;
        }
        iHeld = oLine->text().size();
        oLine->setCursorPosition(0);
        QTest::keyClicks(oLine, QStringLiteral("X"));
        QTest::keyClick(oLine, Qt::Key_Return);
    });
    w.fGridEdit(1, 3);
    QCOMPARE(iHeld, melvoGrid::cEditSeen);
    const QString sCell = w.griText->item(1, 3)->text();
    QCOMPARE(sCell.size(), sLong.size() + 1);
    QVERIFY2(sCell.startsWith(QStringLiteral("Xwww")),
             qPrintable(sCell.left(8) + QStringLiteral("...") + sCell.right(8)));
    QCOMPARE(sCell.count(QLatin1Char('w')), sLong.size());
}

// A configuration that puts the menu bar and an unbound grid far off the screen, the
// display at its top: brought back, neither covers the display's lines, nor the grid the
// menu bar (its wall clock and play controls).
void tst_targ::framesFittedKeepOff()
{
    fWrit(QStringLiteral("./conf.cfg"), "MenuLink=false\nMenu-X=-5000\nMenu-Y=-5000\nGrid-X=-5000\nGrid-Y=-5000\n"
                                        "Rows-X=1\nRows-Y=1\n");
    winMain w;
    w.show();
    w.gConfFile = QStringLiteral("./conf.cfg");
    w.fConfRead();
    const QRect oMenu(w.fraMenu->iX, w.fraMenu->iY, w.fraMenu->iW, w.fraMenu->iH);
    const QRect oGrid(w.diaGrid->iX, w.diaGrid->iY, w.diaGrid->iW, w.diaGrid->iH);
    const QRect oScre(0, 0, w.objWind.widt, w.objWind.heig);
    QVERIFY(oScre.contains(oMenu));
    QVERIFY(oScre.contains(oGrid));
    QCOMPARE(w.fraMenu->pos(), oMenu.topLeft());
    for (int i = 1; i <= 4; ++i) {
        const objRows& oL = w.fRowsLine(i);
        if (!oL.show || oL.heig <= 0)
            continue;
        const QRect oLine(w.fraRows->iX + oL.x, w.fraRows->iY + oL.y, oL.widt, oL.heig);
        QVERIFY2(!oLine.intersects(oMenu), qPrintable(QStringLiteral("menu bar on line %1").arg(i)));
        QVERIFY2(!oLine.intersects(oGrid), qPrintable(QStringLiteral("grid on line %1").arg(i)));
    }
    QVERIFY(!oGrid.intersects(oMenu));
    QFile::remove(QStringLiteral("./conf.cfg"));
}

QTEST_MAIN(tst_targ)
#include "tst_targ.moc"
