// SPDX-License-Identifier: GPL-3.0-or-later
// What leaves Melvo: saved subtitle files (read back by ffmpeg and by Melvo itself), the
// log beside the subtitle file, and the file information window.

#include "Melvo_cueSkin.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_widtMeas.h"
#include "Melvo_winMain.h"
#include "gui/melvoTestKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using melvoTestKit::fGridFill;
using melvoTestKit::objTestAnsw;
using melvoTestKit::objTestModa;

namespace {
// Runs the main window's writers on small tables and checks the bytes that reach the disk: saved
// subtitle files, the log named after the subtitle file, and beside them the table of the
// information window. A test function builds its own winMain, fills it through fGridFill, by
// loading a copied fixture or by setting its fields directly, calls a writer, then reads the
// result back. Objects of objTestModa answer the boxes a call may open and keep their texts, so
// they are created before that call. The last test hands a saved file to ffmpeg and reads ffmpeg's
// own output back in.
QByteArray fTestRead(const QString& sFile)
{
    QFile oFile(sFile);
    // A file that cannot be opened reads as "<missing>", so a failed comparison tells an absent
    // file from an empty one.
    return oFile.open(QIODevice::ReadOnly) ? oFile.readAll() : QByteArray("<missing>");
}

// A failed QVERIFY here returns from this helper only; the test is marked failed but the caller
// runs on. The file is closed when oFile goes out of scope, so the bytes can be read by the time
// the helper returns.
void fTestWrit(const QString& sFile, const QByteArray& baData)
{
    QFile oFile(sFile);
    QVERIFY(oFile.open(QIODevice::WriteOnly));
    oFile.write(baData);
}

// Each entry is a start time, a stop time, then text lines, which land in table columns 1, 2 and
// from 3 on. Entry n becomes table row n, counted from 1. The third entry has an empty line
// between "a" and "c", and the fourth holds "%1" and "|", which would show if a writer took text
// for a placeholder or a separator.
const QList<QStringList> lSrtx{
    {QStringLiteral("00:00:01,000"), QStringLiteral("00:00:02,500"), QStringLiteral("Caf\u00e9"),
     QStringLiteral("two")},
    {QStringLiteral("00:00:03,120"), QStringLiteral("00:00:04,000"), QStringLiteral("<i>I love you</i>")},
    {QStringLiteral("00:01:05,007"), QStringLiteral("00:01:09,999"), QStringLiteral("a"), QString(),
     QStringLiteral("c")},
    {QStringLiteral("01:02:03,456"), QStringLiteral("01:02:04,000"), QStringLiteral("100%1 | sure")}};
} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data, calling it once per data row. The tests share no window, so they can run alone or in any
// order.
class tst_fileout : public QObject
{
    Q_OBJECT
private slots:
    // The wanted bytes fix the format: UTF-8 without a mark, bare line feeds, SubRip blocks
    // numbered from 1 and closed by an empty line, the last one included. The empty middle line of
    // the third subtitle is dropped by both writers: "a", "", "c" becomes two lines in SubRip and
    // "a\c" in plain text, where a backslash parts the lines.
    void writersSave_data()
    {
        QTest::addColumn<bool>("srtx");
        QTest::addColumn<QByteArray>("want");
        QTest::newRow("SubRip") << true
                                << QByteArray("1\n00:00:01,000 --> 00:00:02,500\nCaf\xC3\xA9\ntwo\n\n"
                                              "2\n00:00:03,120 --> 00:00:04,000\n<i>I love you</i>\n\n"
                                              "3\n00:01:05,007 --> 00:01:09,999\na\nc\n\n"
                                              "4\n01:02:03,456 --> 01:02:04,000\n100%1 | sure\n\n");
        QTest::newRow("plain text") << false << QByteArray("Caf\xC3\xA9\\two\n<i>I love you</i>\na\\c\n100%1 | sure\n");
    }
    void writersSave()
    {
        QFETCH(bool, srtx);
        QTemporaryDir oDir;
        winMain w;
        QVERIFY(fGridFill(w, lSrtx, srtx));
        w.objRowsNumb.valu = 4;
        // Set by hand so that the false checked after the save can only come from the writer.
        w.gGridSave = true;
        // Both data rows save under the same name, so the format must come from the method called
        // and not from the extension.
        const QString sFile = oDir.filePath(QStringLiteral("saved.any"));
        QCOMPARE(srtx ? w.fFileWritSrtx(sFile) : w.fFileWrit(sFile), true);
        QCOMPARE(w.gGridSave, false);
        QTEST(fTestRead(sFile), "want");
    }

    // A save that fails keeps the edits marked unsaved, leaves the target alone and says why.
    void writersFailure_data()
    {
        QTest::addColumn<bool>("srtx");
        QTest::newRow("SubRip") << true;
        QTest::newRow("plain text") << false;
    }
    void writersFailure()
    {
        QFETCH(bool, srtx);
        QTemporaryDir oDir;
        winMain w;
        QVERIFY(fGridFill(w, lSrtx, srtx));
        w.gGridSave = true;
        // The folder "gone" is never created, so opening the target fails whatever rights the user
        // running the test has.
        const QString sFile = oDir.filePath(QStringLiteral("gone/saved.srt"));
        // The box is modal: with nobody to answer it, the writer would not return. The object must
        // therefore live across the call, and it keeps the text checked below.
        objTestModa oMess({}, objTestAnsw::Firs);
        QCOMPARE(srtx ? w.fFileWritSrtx(sFile) : w.fFileWrit(sFile), false);
        QCOMPARE(w.gGridSave, true);
        QVERIFY(!QFile::exists(sFile));
        QCOMPARE(oMess.lText.size(), 1);
        QCOMPARE(oMess.lButt, QList<int>{1});
        QVERIFY2(oMess.lText.first().contains(QDir::toNativeSeparators(sFile)), qPrintable(oMess.lText.first()));
        QVERIFY2(oMess.lText.first().contains(w.fL(QStringLiteral("msgFileWritProb"))),
                 qPrintable(oMess.lText.first()));
        // A write has its own text: it is not the message of a file that cannot be read.
        QCOMPARE(w.fL(QStringLiteral("msgFileWritProb")), QStringLiteral("Cannot write file:"));
    }

    // Problems first, then per row its flag or its edits, oldest first.
    void logOrder_data()
    {
        QTest::addColumn<bool>("srtx");
        QTest::addColumn<int>("colu");
        // The edits below are all in table column 3, the first text column. A SubRip log names it
        // 3, as the time columns count; a plain text log names it 1, the first line.
        QTest::newRow("SubRip counts table columns") << true << 3;
        QTest::newRow("plain text counts lines") << false << 1;
    }
    void logOrder()
    {
        QFETCH(bool, srtx);
        QFETCH(int, colu);
        QTemporaryDir oDir;
        winMain w;
        QList<QStringList> lSubs;
        // Row i holds the text "line i", so a wrong row in the log shows at once in its text.
        for (int i = 1; i <= 8; ++i)
            lSubs.append({QStringLiteral("00:00:%1,000").arg(i, 2, 10, QLatin1Char('0')),
                          QStringLiteral("00:00:%1,500").arg(i, 2, 10, QLatin1Char('0')),
                          QStringLiteral("line %1").arg(i)});
        QVERIFY(fGridFill(w, lSubs, srtx));
        w.gFile = oDir.filePath(srtx ? QStringLiteral("show.srt") : QStringLiteral("show.txt"));
        // Problems are kept in one string, a "|" before each. Row 12 lies past the eight rows
        // filled here and comes before row 3, so the log has to copy this list in its own order,
        // without looking the rows up in the table or sorting them.
        w.gFileErro = QStringLiteral("|12 (file line 50) - Timecode \u00b7 wrong hours format|3 - Line is too wide");
        // Column 0 carries the state of a row: "I" for flagged, "E" for edited. The marks are set
        // in the order 7, 4, 2, while the log is expected in the order 2, 4, 7, so that order must
        // come from the table.
        w.fGridItemSetx(QStringLiteral("I"), 7, 0);
        w.fGridItemSetx(QStringLiteral("E"), 4, 0);
        w.fGridItemSetx(QStringLiteral("E"), 2, 0);
        // edits: row 4, then row 2, then row 4 again with texts that look like placeholders
        const int iRows[] = {4, 2, 4};
        const QString sOldx[] = {QStringLiteral("line 4"), QStringLiteral("line 2"), QStringLiteral("%1 |a")};
        const QString sNewx[] = {QStringLiteral("%1 |a"), QStringLiteral("x"), QStringLiteral("%2")};
        for (int k = 0; k < 3; ++k)
            w.gEditFlog.append({iRows[k], 3, iRows[k], sOldx[k], sNewx[k]});
        // The count of edits has to agree with the three journal entries just added.
        w.gGridModi = 3;
        w.fFileLogx();
        const QString sC = QString::number(colu);
        // Joined with + because arg() would fill the "%1" and "%2" that belong to the texts. The
        // flag line says "Col 1" for both kinds of file; only the edit lines follow colu.
        const QString sWant = QStringLiteral("[Error] Row 12 (file line 50) - Timecode \u00b7 wrong hours format\n"
                                             "[Error] Row 3 - Line is too wide\n") +
                              QStringLiteral("[Edit] Row 2 Col ") + sC + QStringLiteral(" : [line 2]\u2192 [x]\n") +
                              QStringLiteral("[Edit] Row 4 Col ") + sC + QStringLiteral(" : [line 4]\u2192 [%1 |a]\n") +
                              QStringLiteral("[Edit] Row 4 Col ") + sC + QStringLiteral(" : [%1 |a]\u2192 [%2]\n") +
                              QStringLiteral("[Flag] Row 7 Col 1 : Text [line 7...]\n");
        QCOMPARE(QString::fromUtf8(fTestRead(oDir.filePath(QStringLiteral("show.log")))), sWant);
        // The log must be closed after the write, so that the whole text is on disk and the next
        // rewrite can open the file again.
        QVERIFY(!w.oFlog.isOpen());
    }

    // Without problems, flags or edits no log is made, and one already there is not touched. The
    // second call matters because opening a log for writing before knowing whether there is
    // anything to say would empty the older one.
    void logNothingToSay()
    {
        QTemporaryDir oDir;
        winMain w;
        QVERIFY(fGridFill(w, lSrtx, true));
        w.gFile = oDir.filePath(QStringLiteral("show.srt"));
        w.fFileLogx();
        QVERIFY(!QFile::exists(oDir.filePath(QStringLiteral("show.log"))));
        fTestWrit(oDir.filePath(QStringLiteral("show.log")), "older log\n");
        w.fFileLogx();
        QCOMPARE(fTestRead(oDir.filePath(QStringLiteral("show.log"))), QByteArray("older log\n"));
    }

    // A file closed by opening another one leaves its log behind, under its own name; the
    // file opened next starts without one.
    void logOnOpeningAnother()
    {
        QTemporaryDir oDir;
        const QString sOldx = oDir.filePath(QStringLiteral("broken.srt"));
        const QString sNewx = oDir.filePath(QStringLiteral("next.srt"));
        QVERIFY(QFile::copy(QStringLiteral(MELVO_TEST_DATA "/e2e-problems.srt"), sOldx));
        QVERIFY(QFile::copy(QStringLiteral(MELVO_TEST_DATA "/e2e-timed.srt"), sNewx));
        winMain w;
        w.show();
        // Loading e2e-problems.srt brings up the box about a critical problem, which has to be
        // answered for the load to end.
        objTestModa oMess({}, objTestAnsw::Firs);
        w.fFileDialRepo(sOldx);
        QVERIFY(w.gGridShow);
        // The file has problems, yet loading it writes no log; that happens when it is left,
        // below.
        QVERIFY(!QFile::exists(oDir.filePath(QStringLiteral("broken.log"))));
        // The log of the first file has to be written before gFile takes the new path, or its
        // problems would end up in next.log.
        w.fFileDialRepo(sNewx);
        QCOMPARE(w.gFile, sNewx);
        QCOMPARE(QString::fromUtf8(fTestRead(oDir.filePath(QStringLiteral("broken.log")))),
                 QStringLiteral("[Error] Row 2 (file line 6) - Timecode \u00b7 wrong separator, expected ','\n"
                                "[Error] Row 2 (file line 9) - Subtitle number \u00b7 unexpected empty line\n"
                                "[Error] Row 2 (file line 9) - STOPPED BEFORE END OF FILE\n"));
        QVERIFY(!QFile::exists(oDir.filePath(QStringLiteral("next.log"))));
    }

    // Each flag set or taken off rewrites the log at once, so that a crash loses nothing;
    // a log written in this run follows the file down to nothing left to say.
    void logFollowsFlags()
    {
        QTemporaryDir oDir;
        const QString sFile = oDir.filePath(QStringLiteral("film.srt"));
        const QString sFlog = oDir.filePath(QStringLiteral("film.log"));
        QVERIFY(QFile::copy(QStringLiteral(MELVO_TEST_DATA "/e2e-timed.srt"), sFile));
        winMain w;
        w.show();
        objTestModa oMess({}, objTestAnsw::Firs);
        w.fFileDialRepo(sFile);
        QVERIFY(w.gGridShow);
        QVERIFY(!QFile::exists(sFlog));
        // fGridMarkRows toggles: this call sets the flag of row 3 and the same call further down
        // takes it off. No fFileLogx is called in this test, so the rewrite must come from the
        // toggle itself.
        w.fGridMarkRows(3);
        QCOMPARE(fTestRead(sFlog), QByteArray("[Flag] Row 3 Col 1 : Text [Three, then a long pause...]\n"));
        // The grid's own "!" key takes the same road.
        w.griText->setCurrentCell(1, 1);
        QTest::keyClick(w.griText, Qt::Key_Exclam);
        // Row 1 was flagged after row 3 but is listed first: the log is rebuilt from the table,
        // not added to.
        QCOMPARE(fTestRead(sFlog), QByteArray("[Flag] Row 1 Col 1 : Text [One...]\n"
                                              "[Flag] Row 3 Col 1 : Text [Three, then a long pause...]\n"));
        w.fGridMarkRows(3);
        w.fGridMarkRows(1);
        // Nothing left to say and no older log: no log at all, never an empty one.
        QVERIFY(!QFile::exists(sFlog));
        QVERIFY(oMess.lText.isEmpty());
    }

    // Yesterday's log beside the file survives a show that ends with nothing to log, by
    // every road the log is rewritten on (flags, edits, undo, leaving the file, quitting),
    // and a show that does log something and then takes it back puts it back too.
    void logOlderKept_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("flag, unflag, quit") << QStringLiteral("flag");
        QTest::newRow("flag, unflag, flag, unflag, open another") << QStringLiteral("twice");
        QTest::newRow("edit, undo, quit") << QStringLiteral("edit");
    }
    void logOlderKept()
    {
        QFETCH(QString, road);
        QTemporaryDir oDir;
        const QString sFile = oDir.filePath(QStringLiteral("film.srt"));
        const QString sFlog = oDir.filePath(QStringLiteral("film.log"));
        const QByteArray baOldx("[Flag] Row 2 Col 1 : Text [yesterday...]\n");
        QVERIFY(QFile::copy(QStringLiteral(MELVO_TEST_DATA "/e2e-timed.srt"), sFile));
        // The older log must be there before the film is loaded, as it would be from an earlier
        // run.
        fTestWrit(sFlog, baOldx);
        winMain w;
        w.show();
        objTestModa oMess({}, objTestAnsw::Firs);
        w.fFileDialRepo(sFile);
        QVERIFY(w.gGridShow);
        if (road == QLatin1String("edit")) {
            // An edit is put together by hand, without the dialog: the count, the unsaved mark,
            // the "E" in column 0 and the journal entry with the former text. The log and the undo
            // both work from this state, so the parts have to agree.
            w.gGridModi = 1;
            w.gGridSave = true;
            w.fGridItemSetx(QStringLiteral("E"), 3, 0);
            w.fGridEditMemo(3, 3, QStringLiteral("old"));
            w.fFileLogx();
            QVERIFY(fTestRead(sFlog).startsWith("[Edit] Row 3"));
            // No fFileLogx stands between this call and the comparison after the branches, so the
            // undo itself has to bring the older log back.
            w.fGridUndo();
        } else {
            w.fGridMarkRows(3);
            QCOMPARE(fTestRead(sFlog), QByteArray("[Flag] Row 3 Col 1 : Text [Three, then a long pause...]\n"));
            w.fGridMarkRows(3);
            // The second round shows that the older text is still held after it was put back once.
            // If it were given up at the first restore, the second flag would overwrite it for
            // good.
            if (road == QLatin1String("twice")) {
                QCOMPARE(fTestRead(sFlog), baOldx);
                w.fGridMarkRows(1);
                QCOMPARE(fTestRead(sFlog), QByteArray("[Flag] Row 1 Col 1 : Text [One...]\n"));
                w.fGridMarkRows(1);
            }
        }
        QCOMPARE(fTestRead(sFlog), baOldx);
        if (road == QLatin1String("twice")) {
            const QString sNext = oDir.filePath(QStringLiteral("next.txt"));
            QVERIFY(QFile::copy(QStringLiteral(MELVO_TEST_DATA "/e2e-four.txt"), sNext));
            // next.txt has next.log as its log, so leaving the film for it must not change
            // film.log.
            w.fFileDialRepo(sNext);
        } else {
            // What quitting and a termination signal do with the log.
            w.fFileLogx();
        }
        QCOMPARE(fTestRead(sFlog), baOldx);
        QVERIFY(oMess.lText.isEmpty());
    }

    // A log that cannot be written is reported once for the file, on the notice strip that
    // leaves the keys to the show (no box), and the show goes on.
    void logUnwritableReportedOnce()
    {
        QTemporaryDir oDir;
        const QString sFile = oDir.filePath(QStringLiteral("film.srt"));
        QVERIFY(QFile::copy(QStringLiteral(MELVO_TEST_DATA "/e2e-timed.srt"), sFile));
        // A folder that takes the log's name makes the write fail, whatever rights the user has.
        QVERIFY(QDir(oDir.path()).mkdir(QStringLiteral("film.log")));
        winMain w;
        w.show();
        objTestModa oMess({}, objTestAnsw::Firs);
        w.fFileDialRepo(sFile);
        w.fGridMarkRows(2);
        // A reference, not a copy: the later checks see the list as it is then, including the
        // moment a new file empties it.
        const QStringList& lNoti = w.fraNoti->lText;
        QCOMPARE(lNoti.size(), 1);
        QVERIFY(w.fraNoti->isVisible());
        QVERIFY2(lNoti.first().startsWith(w.fL(QStringLiteral("msgFlogWritProb"))), qPrintable(lNoti.first()));
        QVERIFY2(lNoti.first().contains(QDir::toNativeSeparators(oDir.filePath(QStringLiteral("film.log")))),
                 qPrintable(lNoti.first()));
        // Two more writes fail here, by a flag and by a direct call, and the list still holds one
        // notice.
        w.fGridMarkRows(3);
        w.fFileLogx();
        QCOMPARE(lNoti.size(), 1);
        QVERIFY(oMess.lText.isEmpty());
        w.fNotiAckn();
        QVERIFY(w.fraNoti->isHidden());
        // The failed log does not undo the flags: both rows keep their "I".
        QCOMPARE(w.griText->item(2, 0)->text(), QStringLiteral("I"));
        QCOMPARE(w.griText->item(3, 0)->text(), QStringLiteral("I"));
        // The next file (its log has the same name) is another file: its problem is said again.
        const QString sNext = oDir.filePath(QStringLiteral("film.txt"));
        QVERIFY(QFile::copy(QStringLiteral(MELVO_TEST_DATA "/e2e-four.txt"), sNext));
        w.fFileDialRepo(sNext);
        QVERIFY(lNoti.isEmpty());
        w.fGridMarkRows(1);
        QCOMPARE(lNoti.size(), 1);
        QVERIFY(oMess.lText.isEmpty());
    }

    // An edited line is measured as a loaded one: a line wider than the frame fitted at
    // load widens the frame (it is never wrapped and cut), and one too wide for the screen
    // asks as at load; refused, the cell keeps its text and nothing is recorded.
    void editMeasuredAsLoaded_data()
    {
        // The question is expected only for 200 characters, and the edit is dropped only when it
        // is refused. The rows with words have spaces at which a line could wrap; the unbroken run
        // of M has none, so wrapping would show only in the former.
        QTest::addColumn<int>("chars");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("words");
        // clang-format off
        QTest::newRow("wider than the frame")                  << 40  << true  << false << true  << false;
        QTest::newRow("too wide for the screen, kept")         << 200 << true  << true  << true  << false;
        QTest::newRow("too wide, refused")                     << 200 << false << true  << false << false;
        QTest::newRow("words wider than the frame")            << 40  << true  << false << true  << true;
        QTest::newRow("words too wide for the screen, kept")   << 200 << true  << true  << true  << true;
        // clang-format on
    }
    void editMeasuredAsLoaded()
    {
        QFETCH(int, chars);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, taken);
        QFETCH(bool, words);
        QTemporaryDir oDir;
        const QString sFile = oDir.filePath(QStringLiteral("film.srt"));
        QVERIFY(QFile::copy(QStringLiteral(MELVO_TEST_DATA "/e2e-timed.srt"), sFile));
        winMain w;
        w.show();
        w.fFileDialRepo(sFile);
        QVERIFY(w.gGridShow);
        const int iFram = w.fraRows->iW;
        const QString sErro = w.gFileErro;
        // The words come in groups of five characters: 40 gives eight times "MMMM ", which is 39
        // characters once the last space is trimmed.
        const QString sText = words ? QStringLiteral("MMMM ").repeated(chars / 5).trimmed() : QString(chars, u'M');
        // The width is measured with the window's own meter, so it can be compared with the frame
        // in pixels. The unique_ptr frees the meter at the end of the statement.
        const int iDraw = std::unique_ptr<objWidtMeas>(w.fFileWidtMeas())->fRowsExac(sText, 1);
        // If the frame fitted at load already held the line, the checks below would prove nothing.
        QVERIFY(iDraw > iFram);
        {
            // The callback gets the edit dialog, puts the text in and presses Return; the yes or
            // no answers the question that may follow. QLineEdit::setText clears the modified
            // mark, so it is set again to make the text count as typed.
            objTestModa oPoke({}, answer ? objTestAnsw::Yess : objTestAnsw::NoNo, [sText](QDialog* d) {
                QLineEdit* oLine = d->findChild<QLineEdit*>();
                QVERIFY(oLine);
                oLine->setText(sText);
                oLine->setModified(true);
                QTest::keyClick(oLine, Qt::Key_Return);
            });
            w.fGridEdit(2, 3);
            QCOMPARE(oPoke.iDial, 1);
            QCOMPARE(oPoke.lText.size(), asked ? 1 : 0);
            if (asked)
                QVERIFY2(oPoke.lLine.first().startsWith(QStringLiteral("Line (2) is too wide!")),
                         qPrintable(oPoke.lLine.first()));
        }
        QCOMPARE(w.griText->item(2, 3)->text(), taken ? sText : QStringLiteral("Two is here"));
        QCOMPARE(w.gGridModi, taken ? 1 : 0);
        // A line kept although it is too wide joins the problems as it would at load; a refused
        // one, or one that fits, leaves the list as it was.
        QCOMPARE(w.gFileErro, asked && taken ? sErro + QStringLiteral("|2 - Line is too wide") : sErro);
        // The frame holds the line, or is as wide as the screen allows; it stays on the screen.
        const int iWant = qMin(iDraw, w.objOutp.basW);
        QVERIFY2(taken ? w.fraRows->iW >= iWant : w.fraRows->iW == iFram, qPrintable(QString::number(w.fraRows->iW)));
        QVERIFY(w.fraRows->iX + w.fraRows->iW <= w.objOutp.widt);
        QCOMPARE(w.fRowsLabe(1)->width(), w.fraRows->iW);
        // The widest-line figures follow the edit only when it is taken, so a refused line cannot
        // widen a later fit.
        QCOMPARE(w.gFileMaxiLeng[0] >= iWant, taken);
        // The display shows the line whole inside its label: nothing cut at the top or the
        // bottom, from its first letter to its last across the frame's width; a line wider
        // than the widest frame is narrowed in proportion, not wrapped and cut.
        if (!taken)
            return;
        QCOMPARE(w.objRow1.text, sText);
        // Bounds of the bright pixels, both ends included. A top of -1 means none was found, and
        // the left edge starts beyond any real width so that the first pixel found replaces it.
        struct oInkx
        {
            int iTopy = -1, iBott = -1, iLeft = 1 << 20, iRigh = -1;
        };
        // Rows are scanned downwards, so the first hit gives the top and the last one the bottom.
        // Grey values up to 64 count as background, which leaves out the faint edges of the
        // letters.
        const auto fInkx = [](const QImage& oImag) {
            oInkx o;
            for (int y = 0; y < oImag.height(); ++y)
                for (int x = 0; x < oImag.width(); ++x)
                    if (qGray(oImag.pixel(x, y)) > 64) {
                        o.iTopy = o.iTopy < 0 ? y : o.iTopy;
                        o.iBott = y;
                        o.iLeft = qMin(o.iLeft, x);
                        o.iRigh = qMax(o.iRigh, x);
                    }
            return o;
        };
        const QImage oImag = w.texRow1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const oInkx o = fInkx(oImag);
        // The same letters level and short: their height unnarrowed.
        objRows oShor = w.objRow1;
        oShor.text = QStringLiteral("MMMM");
        const oInkx oLeve = fInkx(w.fRowsTextRend(oShor, oImag.width(), oImag.height()).toImage());
        const int iHeig = oLeve.iBott - oLeve.iTopy + 1;
        // A line that fits keeps the full letter height. A wider one shrinks in proportion, with 3
        // pixels to spare: letters 24 high, a line of 3000 in an image of 1000 give 24 * 1000 /
        // 3000 + 3 = 11. Multiplying first matters, as 1000 / 3000 in whole numbers is 0.
        const int iHigh = iDraw <= oImag.width() ? iHeig : iHeig * oImag.width() / iDraw + 3;
        const QString sInkx = QStringLiteral("ink %1..%2 x %3..%4 in %5 x %6, %7 high at most")
                                  .arg(o.iTopy)
                                  .arg(o.iBott)
                                  .arg(o.iLeft)
                                  .arg(o.iRigh)
                                  .arg(oImag.width())
                                  .arg(oImag.height())
                                  .arg(iHigh);
        // Ink on the first or last pixel row would mean letters cut off. An image without ink
        // fails too, its top being -1.
        QVERIFY2(o.iTopy > 0 && o.iBott < oImag.height() - 1, qPrintable(sInkx));
        // The ink must span nine tenths of the line or of the image, whichever is narrower: at
        // least 900 pixels in an image of 1000 for a line of 3000.
        QVERIFY2(o.iRigh - o.iLeft >= qMin(iDraw, oImag.width()) * 9 / 10, qPrintable(sInkx));
        // A line wrapped onto a second row would be taller than this limit.
        QVERIFY2(o.iBott - o.iTopy + 1 <= iHigh, qPrintable(sInkx));
    }

    // A subtitle file named like a log is never overwritten by its own log.
    void logNeverOverSubtitleFile()
    {
        QTemporaryDir oDir;
        winMain w;
        QVERIFY(fGridFill(w, lSrtx, false));
        w.gFile = oDir.filePath(QStringLiteral("talk.log"));
        fTestWrit(w.gFile, "the subtitles\n");
        // A problem and a flag give the log something to say; without them nothing would be
        // written and the test would pass for the wrong reason.
        w.gFileErro = QStringLiteral("|1 - Line is too wide");
        w.fGridItemSetx(QStringLiteral("I"), 2, 0);
        w.fFileLogx();
        QCOMPARE(fTestRead(w.gFile), QByteArray("the subtitles\n"));
        // The list of files also shows that the log was not written under some other name.
        QCOMPARE(QDir(oDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("talk.log")});
    }

    // Six fixed rows for plain text, seven for SubRip; the widest lines once per subtitle.
    void infoRows_data()
    {
        QTest::addColumn<bool>("srtx");
        QTest::newRow("plain text") << false;
        QTest::newRow("SubRip") << true;
    }
    void infoRows()
    {
        QFETCH(bool, srtx);
        QTemporaryDir oDir;
        winMain w;
        QVERIFY(fGridFill(w, lSrtx, srtx));
        w.gFile = oDir.filePath(QStringLiteral("show.srt"));
        fTestWrit(w.gFile, "x");
        w.gFileEnco = false;
        w.objRowsNumb.valu = 3;
        w.gSrtxStop = QStringLiteral("01:02:04,000");
        // widest first: subtitle 3 lines 1 and 3, then subtitle 1 (these, not the fill's)
        w.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
        const int iLeng[] = {600, 500, 400};
        const int iRows[] = {3, 3, 1};
        const int iColo[] = {3, 5, 3};
        for (int i = 0; i < 3; ++i) {
            w.gFileMaxiLeng[i] = iLeng[i];
            w.gFileMaxiRows[i] = iRows[i];
            w.gFileMaxiLine[i] = iRows[i];
            w.gFileMaxiColo[i] = iColo[i];
            w.gFileMaxiChar[i] = 10 + i;
        }
        w.gFileErro = QStringLiteral("|3 (file line 9) - first|4 - Line is too wide");
        // The call is a switch: this one opens the window and the one at the end closes it.
        w.fFileInfoDial();
        QCOMPARE(w.gInfoDial, true);
        QVERIFY(w.griInfo);
        QTableWidget* g = w.griInfo;
        auto fCell = [g](int iR, int iC) {
            return g->item(iR, iC) ? g->item(iR, iC)->text() : QStringLiteral("<none>");
        };
        QCOMPARE(fCell(0, 0), w.fL(QStringLiteral("widInfoName")));
        QCOMPARE(fCell(0, 1), QStringLiteral("show.srt"));
        QCOMPARE(fCell(1, 1), QDir(oDir.path()).absolutePath());
        QCOMPARE(fCell(3, 1), QStringLiteral("UTF8"));
        QCOMPARE(fCell(4, 1), QStringLiteral("3"));
        QCOMPARE(fCell(5, 0), w.fL(QStringLiteral("widInfoRows")));
        QCOMPARE(fCell(5, 1), QStringLiteral("4"));
        // The SubRip table has one more row, the time of the last subtitle without its
        // milliseconds, which pushes the rows after it down by one.
        int iR = 6;
        if (srtx) {
            QCOMPARE(fCell(iR, 0), w.fL(QStringLiteral("GridLastItem")));
            QCOMPARE(fCell(iR, 1), QStringLiteral("01:02:04"));
            ++iR;
        }
        QCOMPARE(fCell(iR, 0), w.fL(QStringLiteral("widInfoLine")));
        QCOMPARE(fCell(iR, 1), QStringLiteral("3 - 1   (600 pix)   (10 c.)"));
        QCOMPARE(fCell(iR + 1, 0), QString());
        QCOMPARE(fCell(iR + 1, 1), QStringLiteral("1 - 1   (400 pix)   (12 c.)"));
        QCOMPARE(fCell(iR + 2, 0), w.fL(QStringLiteral("widInfoProb")));
        QCOMPARE(fCell(iR + 2, 1), QStringLiteral("3 (file line 9) - first"));
        QCOMPARE(g->item(iR + 2, 0)->background().color(), w.gErroBack);
        QCOMPARE(g->item(iR + 2, 0)->foreground().color(), w.gErroColo);
        QCOMPARE(fCell(iR + 3, 1), QStringLiteral("4 - Line is too wide"));
        QCOMPARE(g->item(iR + 3, 0)->background().color(), w.gErroBack);
        // the spare rows stay at the bottom, the inserted ones grow the table
        QCOMPARE(g->rowCount(), srtx ? 19 : 18);
        w.fFileInfoDial();
        QCOMPARE(w.gInfoDial, false);
    }

    // The encoding row names the decoding the reader used.
    void infoEncoding_data()
    {
        QTest::addColumn<bool>("ansi");
        QTest::addColumn<int>("unic");
        QTest::addColumn<QString>("want");
        // clang-format off
        QTest::newRow("8-bit")               << true  << 0  << "ANSI";
        QTest::newRow("UTF-8")               << false << 0  << "UTF8";
        QTest::newRow("UTF-16 with a mark")  << false << 16 << "UTF16";
        QTest::newRow("UTF-32 with a mark")  << false << 32 << "UTF32";
        // clang-format on
    }
    void infoEncoding()
    {
        QFETCH(bool, ansi);
        QFETCH(int, unic);
        winMain w;
        QVERIFY(fGridFill(w, lSrtx, true));
        // These two fields are what the encoding probe sets at load. The first alone means 8-bit
        // text; otherwise the second gives 16 or 32, or 0 for UTF-8.
        w.gFileEnco = ansi;
        w.gFileUnic = unic;
        w.fFileInfoDial();
        QVERIFY(w.griInfo);
        QCOMPARE(w.griInfo->item(3, 0)->text(), w.fL(QStringLiteral("widInfoEnco")));
        QTEST(w.griInfo->item(3, 1)->text(), "want");
    }

    // gAuto stays true for both calls, so it is gPlay that keeps the window shut: once playing
    // stops, the same call opens it.
    void infoGatedWhilePlaying()
    {
        winMain w;
        QVERIFY(fGridFill(w, lSrtx, true));
        w.gAuto = true;
        w.gPlay = true;
        w.fFileInfoDial();
        QCOMPARE(w.gInfoDial, false);
        w.gPlay = false;
        w.fFileInfoDial();
        QCOMPARE(w.gInfoDial, true);
    }

    // A click on an entry moves the grid to the row (first word) and column (third word).
    void infoGoto_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("colu");
        // clang-format off
        QTest::newRow("widest line")        << "12 - 2   (640 pix)   (41 c.)"          << 12 << 2;
        QTest::newRow("validator problem")  << "12 (file line 50) - wrong hours"      << 12 << 0;
        QTest::newRow("too wide")           << "9 - Line is too wide"                 << 9  << 0;
        QTest::newRow("negative row")       << "-1 - x"                               << 1  << 1;
        QTest::newRow("exponent")           << "1e3 - x"                              << 1  << 1;
        QTest::newRow("non-ASCII digits")   << "\u0663 - x"                           << 1  << 1;
        QTest::newRow("past the table")     << "99 - x"                               << 1  << 1;
        QTest::newRow("empty entry")        << ""                                     << 1  << 1;
        // clang-format on
    }
    void infoGoto()
    {
        QFETCH(QString, entry);
        winMain w;
        QList<QStringList> lSubs;
        for (int i = 1; i <= 14; ++i)
            lSubs.append({{}, {}, QStringLiteral("line %1").arg(i)});
        QVERIFY(fGridFill(w, lSubs, false));
        w.griText->setCurrentCell(1, 1);
        // Whatever its kind, the entry is put in as a problem, so that one row of the window
        // serves all the cases, the empty one included.
        w.gFileErro = QStringLiteral("|") + entry;
        w.fFileInfoDial();
        QVERIFY(w.griInfo);
        int iProb = -1;
        for (int iR = 0; iR < w.griInfo->rowCount(); ++iR)
            if (w.griInfo->item(iR, 0) && w.griInfo->item(iR, 0)->text() == w.fL(QStringLiteral("widInfoProb")))
                iProb = iR;
        QVERIFY(iProb > 0);
        w.fFileInfoGoto(iProb, 0); // the label column does nothing
        QCOMPARE(w.griText->currentRow(), 1);
        w.fFileInfoGoto(iProb, 1);
        QTEST(w.griText->currentRow(), "row");
        QTEST(w.griText->currentColumn(), "colu");
        w.fFileInfoGoto(0, 1); // a cell without the go-to icon
        w.fFileInfoGoto(500, 1);
        // Neither a cell without a target nor a row far past the end of the window's table may
        // move the grid.
        QTEST(w.griText->currentRow(), "row");
    }

    // A real client reads what Melvo writes, and Melvo reads what that client writes.
    void roundTripWithFfmpeg()
    {
        const QString sMpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        const QString sProb = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
        if (sMpeg.isEmpty() || sProb.isEmpty())
            QSKIP("ffmpeg is not installed");
        QTemporaryDir oDir;
        const QString sSave = oDir.filePath(QStringLiteral("saved.srt"));
        const QString sBack = oDir.filePath(QStringLiteral("back.srt"));
        QList<QStringList> lWant;
        {
            // The saving window lives only in this block: what is read back later comes from the
            // file and not from anything it still holds.
            winMain w;
            QVERIFY(fGridFill(w, lSrtx, true));
            w.griText->item(2, 3)->setText(QStringLiteral("edited \u00e9"));
            QVERIFY(w.fFileWritSrtx(sSave));
            // Subtitles fill rows 1 to gRowsMaxi - 1, so four subtitles make gRowsMaxi 5.
            for (int iR = 1; iR < w.gRowsMaxi; ++iR)
                lWant.append({w.griText->item(iR, 1)->text(), w.griText->item(iR, 2)->text()});
        }
        QProcess oProb;
        // ffprobe prints one line per subtitle with its start and length in seconds, such as
        // "1.000000,1.500000" for the first.
        oProb.start(sProb, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                            QStringLiteral("packet=pts_time,duration_time"), QStringLiteral("-of"),
                            QStringLiteral("csv=p=0"), sSave});
        QVERIFY(oProb.waitForFinished(30000));
        QCOMPARE(oProb.exitCode(), 0);
        const QStringList lPack =
            QString::fromUtf8(oProb.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lPack.size(), lWant.size());
        // Milliseconds since midnight: "01:02:03,456" gives 3723456.
        auto fMsec = [](const QString& sT) {
            return QTime(0, 0).msecsTo(QTime::fromString(sT, QStringLiteral("hh:mm:ss,zzz")));
        };
        for (int i = 0; i < lPack.size(); ++i) {
            const QStringList lPart = lPack.at(i).trimmed().split(QLatin1Char(','));
            QCOMPARE(lPart.size(), 2);
            QCOMPARE(qRound64(lPart.at(0).toDouble() * 1000), fMsec(lWant.at(i).at(0)));
            // The stop time is start plus length: 1.0 + 1.5 seconds is 2500, the 00:00:02,500 of
            // the table. Rounding is needed because a value such as 3.12 has no exact binary form
            // and cutting it off could lose a millisecond.
            QCOMPARE(qRound64((lPart.at(0).toDouble() + lPart.at(1).toDouble()) * 1000), fMsec(lWant.at(i).at(1)));
        }
        QProcess oMpeg;
        oMpeg.start(sMpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"),
                            sSave, sBack});
        QVERIFY(oMpeg.waitForFinished(30000));
        QCOMPARE(oMpeg.exitCode(), 0);

        winMain w;
        objTestModa oMess({}, objTestAnsw::Firs);
        // The reader is called directly, without the open flow, so the path and the kind of file
        // have to be set first.
        w.gFile = sBack;
        w.gSrtx = true;
        w.fFileReadSrtx();
        QCOMPARE(w.gRowsMaxi - 1, lWant.size());
        for (int iR = 1; iR < w.gRowsMaxi; ++iR) {
            QCOMPARE(w.griText->item(iR, 1)->text(), lWant.at(iR - 1).at(0));
            QCOMPARE(w.griText->item(iR, 2)->text(), lWant.at(iR - 1).at(1));
        }
        QCOMPARE(w.griText->item(2, 3)->text(), QStringLiteral("edited \u00e9"));
        // An empty problem list means the reader had no complaint about the file as ffmpeg wrote
        // it.
        QCOMPARE(w.gFileErro, QString());
    }
};

// QTEST_MAIN supplies main() with a QApplication, which the widgets need. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_fileout)
#include "tst_fileout.moc"
