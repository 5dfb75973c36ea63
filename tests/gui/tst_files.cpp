// SPDX-License-Identifier: GPL-3.0-or-later
// Subtitle files in: loading through the window and through the real file picker, the
// table each kind of file gives, the encodings, bad input, and the open flow.

#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_winMain.h"
#include "gui/melvoTestKit.h"
#include "melvoFlog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QRandomGenerator>

#include <sys/stat.h>

using melvoTestKit::objTestModa;

namespace {
// A fixture is opened from a copy in a folder of the run's own, so that what a load writes
// beside it (the log of a file with problems) never lands in the source tree.
QString fData(const QString& sName)
{
    static QTemporaryDir oCopy;
    const QString sCopy = oCopy.filePath(sName);
    return QFileInfo::exists(sCopy) ? sCopy : melvoTestKit::fDataCopy(oCopy, sName);
}

QString fCell(winMain& w, int iR, int iC)
{
    QTableWidgetItem* pItem = w.griText->item(iR, iC);
    return pItem ? pItem->text() : QString(); // an empty cell holds no item
}

QString fE(int iLine, int iRows, const QString& sDeta)
{
    return QStringLiteral("|%1 (file line %2) - ").arg(iLine).arg(iRows) + sDeta;
}

void fWrit(const QString& sFile, const QByteArray& bByte)
{
    QFile oFile(sFile);
    QVERIFY(oFile.open(QIODevice::WriteOnly));
    QCOMPARE(oFile.write(bByte), bByte.size());
}

// Lines of many widths and kinds, repeated widths among them: Latin of every length, tags,
// entities, Cyrillic, Arabic, emoji; iSeed picks them.
QString fGeneLine(QRandomGenerator& oRand)
{
    static const char* const cPart[] = {"word",
                                        "Wide",
                                        "i",
                                        "MMMM",
                                        "\xd0\x9f\xd1\x80\xd0\xb8",
                                        "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7",
                                        "\xf0\x9f\x98\x80",
                                        "&amp;",
                                        "<i>tilt</i>",
                                        "<b>bold</b>",
                                        "two  spaces",
                                        "( x )"};
    QString sLine;
    const int iWord = 1 + int(oRand.bounded(9));
    for (int i = 0; i < iWord; ++i)
        sLine += (i ? QStringLiteral(" ") : QString()) + QString::fromUtf8(cPart[oRand.bounded(12)]);
    return sLine;
}

} // namespace

class tst_files : public QObject
{
    Q_OBJECT
private slots:
    void fPickSrtx();
    void fLoad_data();
    void fLoad();
    void fLoadFail_data();
    void fLoadFail();
    void fOpenBounds_data();
    void fOpenBounds();
    void fLongLine();
    void fWideRefuse();
    void fCarrOverFiles();
    void fPickToggle();
    void fPickGoesAfterGrid();
    void fPickCancel();
    void fPickConfirmNo();
    void fMaxiColumn();
    void fProbes();
    void fFirstLoadStyle();
    void fLoadEscape_data();
    void fLoadEscape();
    void fLoadOpenLate();
    void fMaxiAsMeasured_data();
    void fMaxiAsMeasured();
    void fRowsLabl();
};

// The whole road: the open command, the real picker, the SubRip reader, the grid shown.
void tst_files::fPickSrtx()
{
    winMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.fFileDial();
    QVERIFY(w.gFileDial);
    QVERIFY(w.diaFile);
    QFileDialog* pDial = w.diaFile->diaFile;
    QVERIFY(pDial);
    const QString sFile = fData(QStringLiteral("srt-crlf-bom.srt"));
    pDial->setDirectory(QFileInfo(sFile).absolutePath());
    // Typed into the picker's name field and confirmed, as the operator does.
    auto* pName = pDial->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(pName);
    pName->setText(QStringLiteral("srt-crlf-bom.srt"));
    objTestModa oMess;
    QTest::keyClick(pName, Qt::Key_Return);
    QTRY_VERIFY(w.gGridShow);
    QCOMPARE(w.gFileDial, false);
    QCOMPARE(w.gFile, sFile);
    QCOMPARE(w.gSrtx, true);
    QCOMPARE(w.gAuto, true);
    QCOMPARE(w.gFileEnco, false);
    QCOMPARE(w.gFileErro, QString());
    QCOMPARE(w.gSrtxStop, QStringLiteral("00:00:04,000"));
    QCOMPARE(w.griText->rowCount(), 4);
    QCOMPARE(w.gRowsMaxi, 3);
    const QStringList lRow0{"", "00:00:00,000", "00:00:00,000", "", "", "", ""};
    const QStringList lRow1{"", "00:00:01,000", "00:00:02,000", QString::fromUtf8("<i>Café</i>"), "", "", ""};
    const QStringList lRow2{"", "00:00:03,000", "00:00:04,000", "second", "", "", ""};
    const QStringList lRow3{"", "99:99:99,999", "99:99:99,999", "", "", "", ""};
    const QList<QStringList> lWant{lRow0, lRow1, lRow2, lRow3};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 7; ++c)
            QCOMPARE(fCell(w, r, c), lWant.at(r).at(c));
    // The display follows the file: one line, 33 px for the 22 pt font, the frame as wide
    // as the widest line needs.
    QCOMPARE(w.objRowsNumb.valu, 1);
    QCOMPARE(w.objRowsHeig.valu, 33);
    QVERIFY(w.gFileMaxiLeng[0] > 0);
    QCOMPARE(w.gFileMaxiRows[0], 2); // "second" is wider than "Café"
    QCOMPARE(w.gFileMaxiLine[0], 2);
    QCOMPARE(w.gFileMaxiColo[0], 3);
    QCOMPARE(w.gFileMaxiChar[0], 6);
    QCOMPARE(w.gFileMaxiChar[1], 4);
    // The widths are measured as drawn: the frame takes the widest line's width.
    int iWidt = w.gFileMaxiLeng[0];
    iWidt = qMax(100, iWidt + iWidt % 2);
    QCOMPARE(w.fraRows->iW, iWidt);
    QCOMPARE(oMess.lLine, QStringList());
    // The progress bar lives only while reading.
    QCOMPARE(w.winWind->findChildren<QProgressBar*>().size(), 0);
}

void tst_files::fLoad_data()
{
    QTest::addColumn<QString>("sName");
    QTest::addColumn<bool>("bSrtx");
    QTest::addColumn<bool>("bEnco");
    QTest::addColumn<int>("iUnic");
    QTest::addColumn<int>("iSubs");
    QTest::addColumn<int>("iNumb");         // display lines
    QTest::addColumn<QStringList>("lCell"); // "row,column=text"
    QTest::addColumn<QString>("sErro");     // "*": some problem, whichever
    QTest::addColumn<bool>("bCrit");        // the critical-problem box is shown

    const QString cDot = QStringLiteral(u"\u00B7");
    // clang-format off
    QTest::newRow("latin-1 with A tilde")
        << "txt-latin1-a-tilde.txt" << false << true << 0 << 1 << 2
        << QStringList{QString::fromUtf8("1,3=À bientôt"), QString::fromUtf8("1,4=Ã la fin"), "1,1="} << "" << false;
    QTest::newRow("windows-1252 oe and quotes")
        << "txt-cp1252-oe-quotes.txt" << false << true << 0 << 1 << 1
        << QStringList{QString::fromUtf8("1,3=“Cœur” – déjà… 5 €")} << "" << false;
    QTest::newRow("utf-8 cyrillic")
        << "srt-utf8-cyrillic.srt" << true << false << 0 << 1 << 2
        << QStringList{QString::fromUtf8("1,3=Привет, мир"), QString::fromUtf8("1,4=Как дела?")} << "" << false;
    QTest::newRow("utf-16 LE with its mark")
        << "srt-utf16le-bom.srt" << true << false << 16 << 2 << 1
        << QStringList{QString::fromUtf8("1,3=Über “quotes”"), QString::fromUtf8("2,3=日本語"), "2,1=00:00:03,000"} << "" << false;
    QTest::newRow("utf-16 BE with its mark")
        << "srt-utf16be-bom.srt" << true << false << 16 << 2 << 1
        << QStringList{QString::fromUtf8("1,3=Über “quotes”"), QString::fromUtf8("2,3=日本語")} << "" << false;
    QTest::newRow("utf-16 LE without a mark")
        << "srt-utf16le-nomark.srt" << true << false << 16 << 2 << 1
        << QStringList{QString::fromUtf8("1,3=Über “quotes”"), QString::fromUtf8("2,3=日本語"), "1,1=00:00:01,000"} << "" << false;
    QTest::newRow("utf-16 BE cyrillic without a mark")
        << "srt-utf16be-nomark-cyrillic.srt" << true << false << 16 << 1 << 2
        << QStringList{QString::fromUtf8("1,3=Привет, мир"), QString::fromUtf8("1,4=Как дела?"), "1,1=00:00:01,000"} << "" << false;
    QTest::newRow("utf-8 with one invalid byte")
        << "srt-utf8-one-invalid-byte.srt" << true << false << 0 << 2 << 1
        << QStringList{QString::fromUtf8("1,3=Ça déjà vu"), QStringLiteral(u"2,3=stray \uFFFD byte")} << "" << false;
    QTest::newRow("CR only line ends")
        << "srt-cr-only.srt" << true << true << 0 << 2 << 1
        << QStringList{"1,3=first", "2,3=second", "2,2=00:00:04,000"} << "" << false;
    QTest::newRow("three empty lines at the end")
        << "srt-three-trailing-empty.srt" << true << true << 0 << 2 << 1
        << QStringList{"2,3=second"} << "" << false;
    QTest::newRow("NUL byte")
        << "srt-nul-byte.srt" << true << true << 0 << 1 << 1
        << QStringList{QStringLiteral(u"1,3=nul\u0000here")}
        << fE(1, 3, "Text line " + cDot + " non-printable character (at 4)") << false;
    QTest::newRow("binary data")
        << "srt-binary.srt" << true << true << 0 << -1 << -1 << QStringList{} << "*" << true;
    QTest::newRow("empty SubRip file")
        << "srt-empty.srt" << true << true << 0 << 0 << 1 << QStringList{"0,1=00:00:00,000", "1,1=99:99:99,999"} << "" << false;
    QTest::newRow("empty plain-text file")
        << "txt-empty.txt" << false << true << 0 << 0 << 1 << QStringList{"0,1=", "1,3="} << "" << false;
    QTest::newRow("two empty lines between blocks")
        << "srt-double-empty-line.srt" << true << true << 0 << 1 << 1 << QStringList{"1,3=first"}
        << fE(1, 5, "Subtitle number " + cDot + " unexpected empty line") + fE(1, 5, "STOPPED BEFORE END OF FILE") << true;
    QTest::newRow("timecode of 28 characters")
        << "srt-timecode-28-chars.srt" << true << true << 0 << 1 << 1 << QStringList{"1,1=", "1,2=", "1,3="}
        << fE(1, 2, "Timecode " + cDot + " wrong length (should be 29 char.)") + fE(1, 2, "STOPPED BEFORE END OF FILE") << true;
    QTest::newRow("warning, then two empty lines")
        << "e2e-problems.srt" << true << true << 0 << 2 << 1 << QStringList{"2,1=00:00:03.000", "2,3=Two"}
        << fE(2, 6, "Timecode " + cDot + " wrong separator, expected ','")
               + fE(2, 9, "Subtitle number " + cDot + " unexpected empty line") + fE(2, 9, "STOPPED BEFORE END OF FILE") << true;
    QTest::newRow("five parts keep four")
        << "txt-five-parts.txt" << false << true << 0 << 2 << 4
        << QStringList{"1,3=one", "1,6=four", "2,3=single", "2,4="} << "" << false;
    QTest::newRow("two backslashes")
        << "txt-two-backslashes.txt" << false << true << 0 << 1 << 3 << QStringList{"1,3=a", "1,4=", "1,5=b"} << "" << false;
    QTest::newRow("upper-case SRT is SubRip")
        << "srt-upper-case-name.SRT" << true << true << 0 << 1 << 1 << QStringList{"1,3=upper", "1,1=00:00:01,000"} << "" << false;
    QTest::newRow("x.srt.txt is plain text")
        << "srt-extension-double.srt.txt" << false << true << 0 << 2 << 1 << QStringList{"1,3=1", "1,1="} << "" << false;
    QTest::newRow("a name without a dot is plain text")
        << "srt-no-dot" << false << true << 0 << 2 << 1 << QStringList{"1,3=1", "2,3=00:00:01,000 --> 00:00:02,000"} << "" << false;
    // clang-format on
}

void tst_files::fLoad()
{
    QFETCH(QString, sName);
    QFETCH(bool, bSrtx);
    QFETCH(bool, bEnco);
    QFETCH(int, iUnic);
    QFETCH(int, iSubs);
    QFETCH(int, iNumb);
    QFETCH(QStringList, lCell);
    QFETCH(QString, sErro);
    QFETCH(bool, bCrit);
    winMain w;
    objTestModa oMess;
    w.fFileDialRepo(fData(sName));
    QCOMPARE(w.gSrtx, bSrtx);
    QCOMPARE(w.gFileEnco, bEnco);
    QCOMPARE(w.gFileUnic, iUnic);
    QCOMPARE(w.gGridShow, true);
    QCOMPARE(w.gRowsMaxi, w.griText->rowCount() - 1);
    if (iSubs >= 0)
        QCOMPARE(w.gRowsMaxi - 1, iSubs);
    if (iNumb >= 0)
        QCOMPARE(w.objRowsNumb.valu, iNumb);
    for (const QString& sCell : lCell) {
        const int iEqua = int(sCell.indexOf(QLatin1Char('=')));
        const QStringList lPosi = sCell.left(iEqua).split(QLatin1Char(','));
        QCOMPARE(fCell(w, lPosi.at(0).toInt(), lPosi.at(1).toInt()), sCell.mid(iEqua + 1));
    }
    if (sErro == QLatin1String("*"))
        QVERIFY(!w.gFileErro.isEmpty());
    else
        QCOMPARE(w.gFileErro, sErro);
    const QString sCrit = w.fL(QStringLiteral("FileProbCritMess"));
    QCOMPARE(oMess.lLine.contains(sCrit), bCrit);
    QCOMPARE(oMess.lLine.count(sCrit), bCrit ? 1 : 0);
}

void tst_files::fLoadFail_data()
{
    QTest::addColumn<QString>("sKind");
    QTest::newRow("path vanished") << "vanished";
    QTest::newRow("a directory") << "directory";
}

// A file that cannot be read after another was loaded leaves nothing of the first behind.
void tst_files::fLoadFail()
{
    QFETCH(QString, sKind);
    QTemporaryDir oDir;
    winMain w;
    objTestModa oMess;
    w.fFileDialRepo(fData(QStringLiteral("srt-nul-byte.srt")));
    QVERIFY(!w.gFileErro.isEmpty());
    QVERIFY(w.gGridShow);
    QString sPath = oDir.filePath(QStringLiteral("gone.srt"));
    if (sKind == QLatin1String("directory")) {
        sPath = oDir.filePath(QStringLiteral("folder.srt"));
        QVERIFY(QDir().mkdir(sPath));
    }
    w.fFileDialRepo(sPath);
    QCOMPARE(oMess.lLine.size(), 1);
    const QStringList lLine = oMess.lLine.first().split(QLatin1Char('|'));
    QCOMPARE(lLine.size(), 3);
    QCOMPARE(lLine.at(0), w.fL(QStringLiteral("FileProbWarnMess")));
    QCOMPARE(lLine.at(1), sPath);
    QVERIFY(!lLine.at(2).isEmpty());
    QCOMPARE(w.gFile, sPath);
    QCOMPARE(w.gFileErro, QString());
    QCOMPARE(w.gGridShow, false);
    QCOMPARE(w.gWork, false);
    QCOMPARE(w.griText->rowCount(), 2);
    QCOMPARE(w.gRowsMaxi, 1);
    QCOMPARE(w.gGridModi, 0);
}

void tst_files::fOpenBounds_data()
{
    QTest::addColumn<QString>("sKind");
    QTest::newRow("a pipe without a writer") << "fifo";
    QTest::newRow("a link to /dev/zero") << "zero";
    QTest::newRow("/dev/null") << "null";
    QTest::newRow("past 64 MB") << "large";
}

// Only regular files of at most 64 MB are opened: anything else is refused at once with
// a message that says why (for a file too large, its size and the limit), and nothing of
// the file before is left loaded.
void tst_files::fOpenBounds()
{
    QFETCH(QString, sKind);
    QTemporaryDir oDir;
    winMain w;
    objTestModa oMess;
    w.fFileDialRepo(fData(QStringLiteral("srt-nul-byte.srt")));
    QVERIFY(w.gGridShow);
    oMess.lLine.clear();
    QString sPath = oDir.filePath(QStringLiteral("film.srt"));
    QString sWhy = w.fL(QStringLiteral("msgFileKindProb"));
    if (sKind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(sPath).constData(), 0600), 0);
    } else if (sKind == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), sPath));
    } else if (sKind == QLatin1String("null")) {
        sPath = QStringLiteral("/dev/null");
    } else {
        QFile oFile(sPath);
        QVERIFY(oFile.open(QIODevice::WriteOnly));
        QVERIFY(oFile.resize(qint64(80) * 1024 * 1024 + 512 * 1024)); // a hole of 80.5 MB
        sWhy = QStringLiteral("The file is 80.5 MB, more than the 64 MB any subtitle file can be.");
        QCOMPARE(w.fL(QStringLiteral("msgFileSizeProb"))
                     .replace(QStringLiteral("%1"), QStringLiteral("80.5"))
                     .replace(QStringLiteral("%2"), QStringLiteral("64")),
                 sWhy);
    }
    w.fFileDialRepo(sPath);
    QCOMPARE(oMess.lLine, QStringList{w.fL(QStringLiteral("FileProbWarnMess")) + QLatin1Char('|') + sPath +
                                      QLatin1Char('|') + sWhy});
    QCOMPARE(w.gGridShow, false);
    QCOMPARE(w.gWork, false);
    QCOMPARE(w.griText->rowCount(), 2);
    QCOMPARE(w.gFileErro, QString());
}

// A 5 MB line is read whole; it is too wide and the operator goes on.
void tst_files::fLongLine()
{
    QTemporaryDir oDir;
    const QByteArray bLong(5 * 1024 * 1024, 'w');
    const QString sText = oDir.filePath(QStringLiteral("long.txt"));
    fWrit(sText, "short\n" + bLong + "\nlast\n");
    winMain w;
    objTestModa oMess;
    w.fFileDialRepo(sText);
    QCOMPARE(w.gRowsMaxi, 4);
    QCOMPARE(fCell(w, 2, 3).size(), bLong.size());
    QCOMPARE(fCell(w, 3, 3), QStringLiteral("last"));
    QCOMPARE(w.gFileErro, QStringLiteral("|2 - Line is too wide"));
    // The question at the line, then, fitting the display, the notice that the widest
    // line does not fit the screen (as for any too-wide line the operator keeps).
    QCOMPARE(oMess.lLine,
             (QStringList{w.fL(QStringLiteral("FileProbWideMess")).replace(QStringLiteral("%1"), QStringLiteral("2")),
                          w.fL(QStringLiteral("msgFontWideMess"))}));
    QCOMPARE(w.gGridShow, true);
}

// Refusing to go on past a too-wide line stops the reading there: no grid, nothing after.
void tst_files::fWideRefuse()
{
    QTemporaryDir oDir;
    const QString sFile = oDir.filePath(QStringLiteral("wide.srt"));
    fWrit(sFile, "1\n00:00:01,000 --> 00:00:02,000\nshort\n\n2\n00:00:03,000 --> 00:00:04,000\n" +
                     QByteArray(400, 'W') + "\n\n3\n00:00:05,000 --> 00:00:06,000\nafter\n");
    winMain w;
    objTestModa oMess({false});
    w.fFileDialRepo(sFile);
    QCOMPARE(oMess.lLine.size(), 1);
    QCOMPARE(w.gFileErro, fE(2, 7, QStringLiteral(u"Text line \u00B7 line length > 99 char.")) +
                              QStringLiteral("|2 - Line is too wide"));
    QCOMPARE(w.gGridShow, false);
    QCOMPARE(w.griText->rowCount(), 4); // rows 1 and 2 stored, block 3 never read
    QCOMPARE(fCell(w, 1, 3), QStringLiteral("short"));
    QCOMPARE(w.gSrtxStop, QString());
    QCOMPARE(w.gFileMaxiLine[0], 1);
    QCOMPARE(w.gFileMaxiLeng[1], 0);
}

void tst_files::fCarrOverFiles()
{
    QTemporaryDir oDir;
    const QString sFirs = oDir.filePath(QStringLiteral("first.txt"));
    const QString sSeco = oDir.filePath(QStringLiteral("second.srt"));
    fWrit(sFirs, "plain\nends <u>open\n");
    fWrit(sSeco, "1\n00:00:01,000 --> 00:00:02,000\nstill underlined\nclose</u>\n\n"
                 "2\n00:00:03,000 --> 00:00:04,000\nplain\n");
    winMain w;
    objTestModa oMess;
    w.fFileDialRepo(sFirs);
    QCOMPARE(fCell(w, 2, 3), QStringLiteral("ends <u>open</u>"));
    w.fFileDialRepo(sSeco);
    QCOMPARE(fCell(w, 1, 3), QStringLiteral("<u>still underlined</u>"));
    QCOMPARE(fCell(w, 1, 4), QStringLiteral("<u>close</u>"));
    QCOMPARE(fCell(w, 2, 3), QStringLiteral("plain"));
}

void tst_files::fPickToggle()
{
    winMain w;
    w.show();
    w.gFile = QStringLiteral("kept.srt");
    w.fFileDial();
    QVERIFY(w.gFileDial);
    QPointer<diaFileSkin> pPick = w.diaFile.data();
    QVERIFY(pPick);
    QCOMPARE(pPick->diaFile->nameFilters(),
             QStringList{QStringLiteral("Subtitle files (*.srt *.txt *.vtt *.ssa *.ass *.stl *.xml)")});
    w.fFileDial();
    QCOMPARE(w.gFileDial, false);
    QCOMPARE(w.gFile, QStringLiteral("kept.srt"));
    QTRY_VERIFY(pPick.isNull());
}

// The picker's dialog writes its settings to disk as it goes: that waits until the grid
// showing the file chosen, row numbers and all, has been painted. The grid is painted
// here as soon as it is shown, so a widget of the test's own, painted only when the test
// says, stands in for its row numbers.
void tst_files::fPickGoesAfterGrid()
{
    winMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWidget wRows;
    wRows.resize(40, 40);
    wRows.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wRows));
    QTest::qWait(50);
    w.fFileDial();
    QPointer<diaFileSkin> pPick = w.diaFile.data();
    QVERIFY(pPick);
    QCOMPARE(pPick->wShow.data(), w.griText->verticalHeader()->viewport());
    pPick->wShow = &wRows;
    QFileDialog* pDial = pPick->diaFile;
    const QString sFile = fData(QStringLiteral("srt-crlf-bom.srt"));
    pDial->setDirectory(QFileInfo(sFile).absolutePath());
    class objPain : public QObject
    {
    public:
        QPointer<diaFileSkin> pPick;
        int iPain = 0;
        bool bPick = false; // the picker was still there at the first paint
        bool eventFilter(QObject*, QEvent* pEven) override
        {
            if (pEven->type() == QEvent::Paint && iPain++ == 0)
                bPick = !pPick.isNull();
            return false;
        }
    } oPain;
    oPain.pPick = pPick;
    wRows.installEventFilter(&oPain);
    objTestModa oMess;
    pDial->selectFile(QFileInfo(sFile).fileName());
    static_cast<QDialog*>(pDial)->accept();
    // The load runs from the events already posted; whatever was to go by then has gone.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.gGridShow);
    QCOMPARE(w.gRowsMaxi, 3);
    QCOMPARE(w.gFileDial, false);
    // The window no longer counts it as open, but it is there until the paint.
    QVERIFY(!w.diaFile);
    QCOMPARE(oPain.iPain, 0);
    QVERIFY(pPick);
    QVERIFY(pPick->isHidden());
    wRows.update();
    QTRY_VERIFY(oPain.iPain > 0);
    QVERIFY(oPain.bPick);
    QTRY_VERIFY(pPick.isNull());
    wRows.removeEventFilter(&oPain);
}

// Cancelling the picker after confirming the close keeps the loaded file on screen, with
// its name.
void tst_files::fPickCancel()
{
    winMain w;
    w.show();
    objTestModa oMess;
    w.fFileDialRepo(fData(QStringLiteral("srt-cr-only.srt")));
    QVERIFY(w.gGridShow);
    w.fFileDial();
    QCOMPARE(oMess.lLine, QStringList{w.fL(QStringLiteral("FileProbOpenMess"))});
    QVERIFY(w.gFileDial);
    QVERIFY(w.diaFile);
    QTest::keyClick(w.diaFile.data(), Qt::Key_Escape);
    QCOMPARE(w.gFileDial, false);
    // The file that stays loaded keeps its name, which its log and its settings go by.
    QCOMPARE(w.gFile, fData(QStringLiteral("srt-cr-only.srt")));
    QCOMPARE(w.gGridShow, true);
    QCOMPARE(fCell(w, 1, 3), QStringLiteral("first"));
}

void tst_files::fPickConfirmNo()
{
    winMain w;
    w.show();
    objTestModa oMess({false});
    const QString sFile = fData(QStringLiteral("srt-cr-only.srt"));
    w.fFileDialRepo(sFile);
    w.fFileDial();
    QCOMPARE(oMess.lLine.size(), 1);
    QCOMPARE(w.gFileDial, false);
    QVERIFY(!w.diaFile);
    QCOMPARE(w.gFile, sFile);
    QCOMPARE(w.gGridShow, true);
}

void tst_files::fMaxiColumn()
{
    winMain w;
    objTestModa oMess;
    w.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
    QCOMPARE(w.fFileTextMaxi(300, 200, 10, 1, 1, 4), false);
    QCOMPARE(w.fFileTextMaxi(900, 500, 20, 2, 2, 1), false); // time column: listed only
    QCOMPARE(w.gFileMaxiColu[0], 0);
    QCOMPARE(w.gFileMaxiColu[1], 300);
    QCOMPARE(w.gFileMaxiColu[2], 0);
    QCOMPARE(w.gFileMaxiLeng[0], 500);
    QCOMPARE(w.gFileMaxiColo[0], 1);
    QCOMPARE(w.gFileMaxiGrid[1], 300);
    QCOMPARE(w.gFileMaxiChar[1], 10);
    // As wide as the usable screen still fits; one pixel more asks.
    QCOMPARE(w.fFileTextMaxi(10, w.objWind.basW, 1, 3, 3, 3), false);
    QCOMPARE(oMess.lLine.size(), 0);
    w.gFileErro.clear();
    oMess.lAnsw = {false};
    QCOMPARE(w.fFileTextMaxi(10, w.objWind.basW + 1, 1, 4, 7, 3), true);
    QCOMPARE(oMess.lLine.size(), 1);
    QCOMPARE(w.gFileErro, QStringLiteral("|7 - Line is too wide"));
    QCOMPARE(w.gFileMaxiColu[0], 10); // from the line that fitted, not the refused one
    QCOMPARE(w.gFileMaxiLeng[0], w.objWind.basW);
}

void tst_files::fProbes()
{
    winMain w;
    QCOMPARE(w.fFileSize(fData(QStringLiteral("srt-cr-only.srt"))), 7);
    QCOMPARE(w.fFileSize(fData(QStringLiteral("srt-utf16le-bom.srt"))), 7);
    QCOMPARE(w.fFileSize(fData(QStringLiteral("no-such-file.srt"))), 0);
    w.fFileEncoding(fData(QStringLiteral("srt-utf16be-bom.srt")));
    QCOMPARE(w.gFileEnco, false);
    QCOMPARE(w.gFileUnic, 16);
    w.fFileEncoding(fData(QStringLiteral("txt-cp1252-oe-quotes.txt")));
    QCOMPARE(w.gFileEnco, true);
    QCOMPARE(w.gFileUnic, 0);
    w.fFileEncoding(fData(QStringLiteral("no-such-file.srt")));
    QCOMPARE(w.gFileEnco, true);
}

// The surface has its sheet from the start: the first file opened re-polishes nothing.
void tst_files::fFirstLoadStyle()
{
    struct objStylCoun : QObject
    {
        int iCoun = 0;
        bool eventFilter(QObject*, QEvent* pEven) override
        {
            iCoun += pEven->type() == QEvent::StyleChange;
            return false;
        }
    } oCoun;
    winMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QString sSurf = w.winWind->styleSheet();
    QCOMPARE(sSurf, QStringLiteral("background-color:#000000;color:#ffffff;border:none;"));
    qApp->installEventFilter(&oCoun);
    objTestModa oMess;
    w.fFileDialRepo(fData(QStringLiteral("srt-crlf-bom.srt")));
    qApp->removeEventFilter(&oCoun);
    QVERIFY(w.gGridShow);
    QCOMPARE(w.winWind->styleSheet(), sSurf);
    // A sheet set on the surface restyles each of its hundreds of widgets.
    QVERIFY2(oCoun.iCoun < 20, qPrintable(QString::number(oCoun.iCoun)));
}

void tst_files::fMaxiAsMeasured_data()
{
    QTest::addColumn<QString>("sName"); // a fixture, or "gene.srt" / "gene.txt" generated
    QTest::addColumn<int>("iWide");     // too-wide questions answered Yes
    QTest::newRow("SubRip, numbered from 10 with gaps") << "gene.srt" << 1;
    QTest::newRow("plain text in parts") << "gene.txt" << 1;
    // Lines of two widths only: the lists never fill, every line is shaped, many at once.
    QTest::newRow("same widths, shaped on threads") << "same.srt" << 0;
    QTest::newRow("timed fixture") << "e2e-timed.srt" << 0;
    QTest::newRow("four lines") << "e2e-four.txt" << 0;
    QTest::newRow("wide drawn") << "e2e-wide-drawn.srt" << 0;
    QTest::newRow("problems") << "e2e-problems.srt" << 0;
    QTest::newRow("cyrillic") << "srt-utf8-cyrillic.srt" << 0;
    QTest::newRow("five parts") << "txt-five-parts.txt" << 0;
}

// After a load the statistics are what measuring the whole table in the fonts of now gives
// (the display is fitted to the file after its lines were stored), every entry named by
// its row: the load measures each line once, as it is stored.
void tst_files::fMaxiAsMeasured()
{
    QFETCH(QString, sName);
    QFETCH(int, iWide);
    QTemporaryDir oDir;
    QString sFile = fData(sName);
    if (sName.startsWith(QLatin1String("gene"))) {
        QRandomGenerator oRand(1234);
        QByteArray bByte;
        const bool bSrtx = sName.endsWith(QLatin1String(".srt"));
        for (int i = 0; i < 1500; ++i) {
            QString sText = fGeneLine(oRand);
            for (int k = int(oRand.bounded(4)); k > 0; --k)
                sText += (bSrtx ? QStringLiteral("\n") : QStringLiteral("\\")) + fGeneLine(oRand);
            if (i == 700)
                sText = QString(400, QLatin1Char('W'));
            if (bSrtx)
                bByte += QByteArray::number(10 + 3 * i) + "\n00:00:" + QByteArray::number(10 + i / 100) + "," +
                         QByteArray::number(100 + i % 100 * 5) + " --> 00:00:" + QByteArray::number(10 + i / 100) +
                         "," + QByteArray::number(101 + i % 100 * 5) + "\n" + sText.toUtf8() + "\n\n";
            else
                bByte += sText.toUtf8() + "\n";
        }
        sFile = oDir.filePath(sName);
        fWrit(sFile, bByte);
    } else if (sName == QLatin1String("same.srt")) {
        QByteArray bByte;
        for (int i = 0; i < 6000; ++i)
            bByte += QByteArray::number(i + 1) + "\n00:" + QByteArray::number(10 + i / 600) + ":" +
                     QByteArray::number(10 + i / 10 % 60) + "," + QByteArray::number(100 + i % 10 * 50) +
                     " --> 00:" + QByteArray::number(10 + i / 600) + ":" + QByteArray::number(10 + i / 10 % 60) + "," +
                     QByteArray::number(120 + i % 10 * 50) + "\nLine " + QByteArray::number(100000 + i) +
                     (i % 3 ? "\n- and " + QByteArray::number(1000 + i % 9000) : QByteArray()) + "\n\n";
        sFile = oDir.filePath(sName);
        fWrit(sFile, bByte);
    }
    winMain w;
    objTestModa oMess;
    w.fFileDialRepo(sFile);
    QVERIFY(w.gGridShow);
    const QString sWide = w.fL(QStringLiteral("FileProbWideMess")).section(QLatin1Char('%'), 0, 0);
    int iAsks = 0;
    for (const QString& sLine : std::as_const(oMess.lLine))
        iAsks += sLine.startsWith(sWide) ? 1 : 0;
    QCOMPARE(iAsks, iWide);
    QVERIFY(w.gFileMaxiFont.isEmpty());
    QVERIFY(w.gFileMaxiLeng[0] > 0);
    auto fList = [&w] {
        QList<int> lList;
        for (const int* pList :
             {w.gFileMaxiLeng, w.gFileMaxiGrid, w.gFileMaxiChar, w.gFileMaxiRows, w.gFileMaxiColo, w.gFileMaxiLine})
            lList += QList<int>(pList, pList + 9);
        lList += QList<int>(w.gFileMaxiColu, w.gFileMaxiColu + 4);
        return lList;
    };
    const QList<int> lLoad = fList();
    w.fFileMaxiTabl(3, 6);
    QCOMPARE(lLoad, fList());
    for (int i = 0; i < 9; ++i)
        QCOMPARE(w.gFileMaxiLine[i], w.gFileMaxiRows[i]);
}

// Every row is labelled by its index after a load, whatever numbers the file gives its
// subtitles: the writers and the log number the rows by it.
void tst_files::fRowsLabl()
{
    QTemporaryDir oDir;
    const QString sFile = oDir.filePath(QStringLiteral("numbers.srt"));
    fWrit(sFile, "7\n00:00:01,000 --> 00:00:02,000\nfirst\n\n"
                 "9\n00:00:03,000 --> 00:00:04,000\nsecond\n\n"
                 "30\n00:00:05,000 --> 00:00:06,000\nthird\n");
    winMain w;
    objTestModa oMess;
    w.fFileDialRepo(sFile);
    QVERIFY(w.gGridShow);
    QCOMPARE(w.griText->rowCount(), 5);
    const auto* oHead = dynamic_cast<diaGridHead*>(w.griText->verticalHeader());
    QVERIFY(oHead);
    for (int r = 0; r < 5; ++r) {
        QVERIFY(!w.griText->verticalHeaderItem(r));
        QCOMPARE(oHead->fHeadText(r), QString::number(r));
    }
    w.griText->fGridMarkTogg(3);
    QVERIFY(w.fFlogText().contains(melvoFlog::fFlogFlag(QStringLiteral("3"), QStringLiteral("third"))));
    const QString sSave = oDir.filePath(QStringLiteral("saved.srt"));
    QVERIFY(w.fFileWritSrtx(sSave));
    QFile oSave(sSave);
    QVERIFY(oSave.open(QIODevice::ReadOnly));
    const QByteArray bSave = oSave.readAll();
    QVERIFY2(bSave.startsWith("1\n00:00:01,000 --> 00:00:02,000\nfirst\n\n2\n00:00:03,000"), bSave.constData());
    QVERIFY(bSave.contains("\n3\n00:00:05,000 --> 00:00:06,000\nthird\n"));
}

void tst_files::fLoadEscape_data()
{
    QTest::addColumn<bool>("bSrtx");
    QTest::newRow("SubRip") << true;
    QTest::newRow("plain text") << false;
}

// Escape during a long load stops it cleanly: no grid, no playback, no question or notice,
// as after a file that cannot be opened; the styles carried from the file before stay.
void tst_files::fLoadEscape()
{
    QFETCH(bool, bSrtx);
    QTemporaryDir oDir;
    const QString sOpen = oDir.filePath(QStringLiteral("open.txt"));
    fWrit(sOpen, "plain\nends <i>open\n");
    // Enough subtitles for a load that lasts well past its first half second.
    const QString sLong = oDir.filePath(bSrtx ? QStringLiteral("long.srt") : QStringLiteral("long.txt"));
    QByteArray bByte;
    for (int i = 1; i <= 400000; ++i) {
        if (bSrtx)
            bByte += QByteArray::number(i) + "\n00:00:01,000 --> 00:00:02,000\nline " + QByteArray::number(i) + "\n\n";
        else
            bByte += "line " + QByteArray::number(i) + "\\second\n";
    }
    fWrit(sLong, bByte);
    winMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    objTestModa oMess;
    w.fFileDialRepo(sOpen);
    QVERIFY(w.gGridShow);
    QCOMPARE(w.bI, true);
    const int iPrev = w.gSrtxPrev;

    // The first events handled during the load: the operator presses Escape.
    bool bSent = false;
    QTimer::singleShot(0, &w, [&] {
        bSent = true;
        QTest::keyClick(w.fraMenu, Qt::Key_Escape);
    });
    melvoTestKit::objTestPain oPain;
    w.fFileDialRepo(sLong);
    QVERIFY2(bSent, "the load ended before it could be stopped");
    QVERIFY(oPain.iCoun > 0);
    QCOMPARE(w.gGridShow, false);
    QCOMPARE(w.gWork, false);
    QCOMPARE(w.gAuto, false);
    QCOMPARE(w.gManu, false);
    QCOMPARE(w.griText->rowCount(), 2);
    QCOMPARE(w.gRowsMaxi, 1);
    QCOMPARE(w.gFileErro, QString());
    QCOMPARE(w.gSrtxStop, QString());
    QCOMPARE(w.gFileMaxiLeng[0], 0);
    QCOMPARE(w.gFile, sLong);
    QCOMPARE(w.bI, true);
    QCOMPARE(w.gSrtxPrev, iPrev);
    QCOMPARE(oMess.lLine, QStringList());
    QCOMPARE(w.winWind->findChildren<QProgressBar*>().size(), 0);
}

// A file that falls due to open while another is loading (the command line's, once the
// logo goes) waits for that load: opened in the middle of it, it would be cleared and
// read into the table the load is filling, and the rows of the one would be shown, saved
// and journalled under the name of the other.
void tst_files::fLoadOpenLate()
{
    QTemporaryDir oDir;
    const QString sArgs = oDir.filePath(QStringLiteral("args.txt"));
    fWrit(sArgs, "given\non the command line\n");
    const QString sLong = oDir.filePath(QStringLiteral("long.txt"));
    QByteArray bByte;
    for (int i = 1; i <= 400000; ++i)
        bByte += "line " + QByteArray::number(i) + "\n";
    fWrit(sLong, bByte);
    winMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    objTestModa oMess;
    w.gArgsFile = sArgs;
    w.gMenuTick = 2;
    // The tick that sends the logo away comes among the first events handled during the load.
    bool bTick = false;
    QTimer::singleShot(0, &w, [&] {
        bTick = true;
        w.fMenuClok();
    });
    w.fFileDialRepo(sLong);
    QVERIFY2(bTick, "the load ended before the tick came");
    QCOMPARE(w.gFile, sLong);
    QVERIFY(w.gGridShow);
    auto fText = [&w](int iRows) { return w.griText->item(iRows, 3) ? w.griText->item(iRows, 3)->text() : QString(); };
    QCOMPARE(fText(1), QStringLiteral("line 1"));
    QCOMPARE(fText(400000), QStringLiteral("line 400000"));
    // Then it opens, as a file chosen with one loaded does: once the operator agrees.
    QTRY_COMPARE(w.gFile, sArgs);
    QCOMPARE(fText(1), QStringLiteral("given"));
    QCOMPARE(fText(2), QStringLiteral("on the command line"));
    QVERIFY(w.gRowsMaxi < 5);
    QCOMPARE(oMess.lText.size(), 1);
}

QTEST_MAIN(tst_files)
#include "tst_files.moc"
