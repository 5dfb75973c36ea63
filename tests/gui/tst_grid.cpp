// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_winMain.h"
#include "gui/melvoTestKit.h"
#include "melvoFlog.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using melvoTestKit::objTestAnsw;
using melvoTestKit::objTestModa;

namespace {
using Rows = QList<QStringList>;

// The button shows exactly this image of the resources.
bool fIconIs(QAbstractButton* pButt, const char* sImag)
{
    const QSize oSize(25, 25);
    const QImage oWant = QIcon(QPixmap(QString::fromLatin1(sImag))).pixmap(oSize).toImage();
    return !oWant.isNull() && pButt->icon().pixmap(oSize).toImage() == oWant;
}

Rows fSampRows()
{
    // clang-format off
    return {
        {"", "00:00:01,000", "00:00:02,000", "Hello there",          "I love you",           "", ""},
        {"", "00:00:03,000", "00:00:04,000", "<i>Italic first</i>",  "",                     "", ""},
        {"", "00:00:05,000", "00:00:06,000", "Plain",                "<i>second italic</i>", "", ""},
        {"", "00:00:07,000", "00:00:08,000", "love again",           "love twice",           "", ""},
        {"", "00:00:09,000", "00:00:10,000", "Only here 5",          "",                     "", ""},
    };
    // clang-format on
}
} // namespace

class tst_grid : public QObject
{
    Q_OBJECT
private:
    winMain* w = nullptr;
    void fFill(const Rows& pRows, bool pSrtx, int pLines = 2);
    QString fCell(int r, int c) { return w->fGridCellText(r, c); }
    bool fEdit(int r, int c, const QString& sText, objTestModa** pPoke = nullptr);
    void fKeys(int iKey, Qt::KeyboardModifiers iMods);

private slots:
    void init();
    void cleanup();
    void gridFontToggleOwnPicker();

    void tableLayout_data();
    void tableLayout();
    void rowLabelsDrawn_data();
    void rowLabelsDrawn();
    void rowLabelsAfterChanges();
    void cellItems();
    void rowShownOnDisplay_data();
    void rowShownOnDisplay();
    void currentCellShowsRow();
    void resetKeepsContents();

    void editAndUndoInReverse();
    void undoKeepsMarkWhileRowHasEdits();
    void editReplacesFlag();
    void editRefused_data();
    void editRefused();
    void editKeyAfterStep_data();
    void editKeyAfterStep();
    void editCancelledOrUntouched();
    void editTypedAndDeleted();
    void edit99thRefused();
    void editRoomAfterSave_data();
    void editRoomAfterSave();
    void editLongText();
    void editPastedLineBreaks();
    void editRecordSurvivesLineCount();
    void saveState();
    void saveWrites();
    void saveFailureStops_data();
    void saveFailureStops();
    void logFollowsEdits();
    void factoryResetKeepsFile_data();
    void factoryResetKeepsFile();

    void gotoDialog_data();
    void gotoDialog();
    void findDialog();
    void findEmptyKeepsPrevious();
    void findButtonsRefusedWhilePlaying();
    void flags();
    void tableKeys();
    void clickRebasesTimer_data();
    void clickRebasesTimer();

    void fontSize_data();
    void fontSize();
    void fontChangeAsksNothing();
    void colourScheme();
    void title();
    void titleElidesName_data();
    void titleElidesName();

    void frameProportionalColumns();
    void frameHeights();
    void frameDragLimits();
    void frameResizeBounds();
    void frameBinding();
    void frameWholeOnScreen_data();
    void frameWholeOnScreen();
    void linkButton();
};

void tst_grid::init()
{
    w = new winMain;
    if (!w->griText) {
        // Built here when the start-up sequence has not built the grid.
        QRect oScre = QGuiApplication::primaryScreen()->geometry();
        if (w->objWind.widt == 0) {
            w->objWind.widt = oScre.width();
            w->objWind.heig = oScre.height();
            w->objWind.midW = oScre.width() / 2;
            w->objWind.midH = oScre.height() / 2;
            w->objWind.basW = oScre.width() - 2;
        }
        w->fGridCrea();
    }
    QVERIFY(w->griText);
    QVERIFY(w->diaGrid);
}

void tst_grid::cleanup()
{
    delete w;
    w = nullptr;
}

void tst_grid::fFill(const Rows& pRows, bool pSrtx, int pLines)
{
    QList<QStringList> lSubs;
    for (const QStringList& lisRows : pRows)
        lSubs.append(lisRows.mid(1)); // the mark column is the program's
    QVERIFY(melvoTestKit::fGridFill(*w, lSubs, pSrtx, pLines));
    w->griText->setCurrentCell(0, 1);
}

bool tst_grid::fEdit(int r, int c, const QString& sText, objTestModa** pPoke)
{
    // An edit taken is one more in the log (the record may have let its oldest go).
    const qsizetype iFlog = w->gEditFlog.size();
    auto* oPoke = new objTestModa({}, objTestAnsw::Yess, [sText](QDialog* d) {
        QLineEdit* oLine = d->findChild<QLineEdit*>();
        if (!oLine) {
            d->done(0);
            return;
        }
        oLine->setText(sText);
        oLine->setModified(true);
        QTest::keyClick(oLine, Qt::Key_Return);
    });
    w->fGridEdit(r, c);
    if (pPoke)
        *pPoke = oPoke;
    else
        delete oPoke;
    return w->gEditFlog.size() == iFlog + 1;
}

void tst_grid::fKeys(int iKey, Qt::KeyboardModifiers iMods)
{
    QKeyEvent oEven(QEvent::KeyPress, iKey, iMods, QString());
    QApplication::sendEvent(w->griText, &oEven);
}

// ----------------------------------------------------------------------------

void tst_grid::tableLayout_data()
{
    QTest::addColumn<bool>("srtx");
    QTest::newRow("SubRip") << true;
    QTest::newRow("plain text") << false;
}

void tst_grid::tableLayout()
{
    QFETCH(bool, srtx);
    w->gSrtx = srtx;
    w->fGridZero();
    QCOMPARE(w->griText->rowCount(), 2);
    QCOMPARE(w->griText->columnCount(), 7);
    QCOMPARE(fCell(0, 1), srtx ? QStringLiteral("00:00:00,000") : QString());
    QCOMPARE(fCell(1, 2), srtx ? QStringLiteral("99:99:99,999") : QString());
    QVERIFY(!w->griText->item(1, 6)); // an empty cell holds no item

    fFill(fSampRows(), srtx);
    QCOMPARE(w->gRowsMaxi, 6);
    QCOMPARE(fCell(1, 3), QStringLiteral("Hello there"));
    QCOMPARE(fCell(5, 3), QStringLiteral("Only here 5"));
    QCOMPARE(fCell(6, 1), srtx ? QStringLiteral("99:99:99,999") : QString());
    const auto* oHead = dynamic_cast<diaGridHead*>(w->griText->verticalHeader());
    QVERIFY(oHead);
    for (int r = 0; r <= w->gRowsMaxi; ++r) {
        // Each row is labelled by its index, drawn by the header without an item per row.
        QVERIFY(!w->griText->verticalHeaderItem(r));
        QCOMPARE(oHead->fHeadText(r), QString::number(r));
        QCOMPARE(fGridRowsLabl(w->griText, r), QString::number(r));
        QCOMPARE(w->griText->rowHeight(r), 18);
        for (int c = 0; c < 7; ++c) {
            // Items only where a cell has text, each with the grid's two flags.
            const QTableWidgetItem* pItem = w->griText->item(r, c);
            QCOMPARE(pItem != nullptr, !fCell(r, c).isEmpty());
            if (pItem)
                QCOMPARE(pItem->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        }
    }
    QCOMPARE(w->griText->horizontalHeader()->height(), 2);
    QCOMPARE(w->griText->columnWidth(0), 20);
    const int iTime = QFontMetrics(w->gGridFont).horizontalAdvance(QStringLiteral("99:99:99,999")) + 9;
    QCOMPARE(w->griText->columnWidth(1), srtx ? iTime : 0);
    QCOMPARE(w->griText->columnWidth(3), w->gFileMaxiColu[0] + 9);
    QCOMPARE(w->griText->columnWidth(5), 0);
}

void tst_grid::rowLabelsDrawn_data()
{
    QTest::addColumn<int>("rows"); // rows of the table
    QTest::addColumn<bool>("dark");
    QTest::newRow("a short file") << 7 << true;
    QTest::newRow("a short file, at its top") << 0 << true;
    QTest::newRow("a short file, light grid") << 7 << false;
    QTest::newRow("four digits") << 1500 << true;
    QTest::newRow("six digits") << 150000 << true;
    QTest::newRow("seven digits, light grid") << 1000005 << false;
}

// The labels the header draws from the row index look exactly as the header items that
// held them before: the whole table grabbed both ways, the current row highlighted.
void tst_grid::rowLabelsDrawn()
{
    QFETCH(int, rows);
    QFETCH(bool, dark);
    if (w->gGridColoDark != dark)
        w->fGridColo();
    fFill(fSampRows(), true);
    if (rows > w->griText->rowCount()) {
        w->griText->setRowCount(rows);
        w->gRowsMaxi = rows - 1;
        w->fGridInit();
    }
    QApplication::processEvents();
    const int iCurr = rows ? rows - 4 : 2;
    w->griText->setCurrentCell(iCurr, 3);
    w->griText->scrollTo(w->griText->model()->index(iCurr, 3), QAbstractItemView::PositionAtCenter);
    QApplication::processEvents();
    const QImage oDraw = w->griText->grab().toImage();

    const int iTopx = w->griText->rowAt(0);
    int iBott = w->griText->rowAt(w->griText->viewport()->height() - 1);
    if (iBott < 0)
        iBott = rows - 1;
    QVERIFY2(iTopx >= 0 && iTopx <= iCurr && iCurr <= iBott, qPrintable(QStringLiteral("%1 %2").arg(iTopx).arg(iBott)));
    // The old way: a header item per row, and cells of plain table items.
    for (int r = iTopx; r <= iBott; ++r) {
        w->griText->setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(r)));
        for (int c = 0; c < 7; ++c) {
            const QTableWidgetItem* oCell = w->griText->item(r, c);
            if (!oCell)
                continue;
            auto* oPlai = new QTableWidgetItem(oCell->text());
            oPlai->setFlags(oCell->flags());
            w->griText->setItem(r, c, oPlai);
        }
    }
    QApplication::processEvents();
    QCOMPARE(w->griText->grab().toImage(), oDraw);

    // The grab shows the labels: one label changed changes the image.
    w->griText->verticalHeaderItem(iCurr)->setText(QStringLiteral("7"));
    QApplication::processEvents();
    QVERIFY(w->griText->grab().toImage() != oDraw);
}

// A cell's item answers, notifies and copies as any table item does.
void tst_grid::cellItems()
{
    fFill(fSampRows(), true);
    QTableWidgetItem* oItem = w->griText->item(1, 3);
    QVERIFY(dynamic_cast<diaGridItem*>(oItem));
    const QModelIndex oIndx = w->griText->model()->index(1, 3);
    QCOMPARE(oIndx.data(Qt::DisplayRole), QVariant(QStringLiteral("Hello there")));
    QCOMPARE(oIndx.data(Qt::EditRole), QVariant(QStringLiteral("Hello there")));
    QVERIFY(!oIndx.data(Qt::DecorationRole).isValid());
    int iChan = 0;
    connect(w->griText, &QTableWidget::itemChanged, this, [&iChan, oItem](QTableWidgetItem* pItem) {
        QCOMPARE(pItem, oItem);
        ++iChan;
    });
    oItem->setText(QStringLiteral("Hello there"));
    QCOMPARE(iChan, 0); // the same text is no change
    oItem->setText(QStringLiteral("changed"));
    QCOMPARE(iChan, 1);
    QCOMPARE(oIndx.data().toString(), QStringLiteral("changed"));
    QCOMPARE(w->fGridCellText(1, 3), QStringLiteral("changed"));
    QVERIFY(w->griText->model()->setData(oIndx, QStringLiteral("by the model")));
    QCOMPARE(iChan, 2);
    QCOMPARE(oItem->text(), QStringLiteral("by the model"));
    oItem->setIcon(QIcon(QStringLiteral(":/Imag/Melvo_edit.png")));
    QCOMPARE(iChan, 3);
    QVERIFY(!oItem->icon().isNull());
    QCOMPARE(oItem->text(), QStringLiteral("by the model"));
    const std::unique_ptr<QTableWidgetItem> oCopy(oItem->clone());
    QCOMPARE(oCopy->text(), QStringLiteral("by the model"));
    QCOMPARE(oCopy->flags(), oItem->flags());
    QVERIFY(!oCopy->icon().isNull());
    oCopy->setText(QStringLiteral("copy"));
    QCOMPARE(oItem->text(), QStringLiteral("by the model"));
}

// Every reader of the labels sees the row's index: after an edit, after the number of
// display lines changes, and in the writers and the log.
void tst_grid::rowLabelsAfterChanges()
{
    fFill(fSampRows(), true);
    const auto* oHead = dynamic_cast<diaGridHead*>(w->griText->verticalHeader());
    QVERIFY(oHead);
    QVERIFY(fEdit(3, 3, QStringLiteral("edited")));
    QCOMPARE(w->gEditTextLine[1], 3);
    w->objRowsNumb.valu = 3;
    w->fRowsNumb();
    w->griText->fGridMarkTogg(5);
    for (int r = 0; r < w->griText->rowCount(); ++r) {
        QVERIFY(!w->griText->verticalHeaderItem(r));
        QCOMPARE(oHead->fHeadText(r), QString::number(r));
    }
    const QString sLogx = w->fFlogText();
    QVERIFY2(sLogx.contains(melvoFlog::fFlogFlag(QStringLiteral("5"), QStringLiteral("Only here 5"))),
             qPrintable(sLogx));
    QTemporaryDir oDir;
    const QString sFile = oDir.filePath(QStringLiteral("out.srt"));
    QVERIFY(w->fFileWritSrtx(sFile));
    QFile oFile(sFile);
    QVERIFY(oFile.open(QIODevice::ReadOnly));
    const QByteArray bText = oFile.readAll();
    QVERIFY2(bText.startsWith("1\n00:00:01,000 --> 00:00:02,000\n"), bText.left(80).constData());
    QVERIFY(bText.contains("\n3\n00:00:05,000 --> 00:00:06,000\nedited\n"));
    QVERIFY(bText.contains("\n5\n00:00:09,000 --> 00:00:10,000\n"));
}

void tst_grid::rowShownOnDisplay_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("seco");
    QTest::addColumn<bool>("ital");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    // clang-format off
    QTest::newRow("one line ignores the options")   << 1 << true  << true  << 2 << "<i>Italic first</i>" << "untouched";
    QTest::newRow("two lines")                      << 2 << false << false << 1 << "Hello there" << "I love you";
    QTest::newRow("lone line moved down")           << 2 << true  << false << 2 << ""            << "<i>Italic first</i>";
    QTest::newRow("italic second line made plain")  << 2 << false << true  << 3 << "Plain"       << "second italic";
    QTest::newRow("plain second line made italic")  << 2 << false << true  << 1 << "Hello there" << "<i>I love you</i>";
    // clang-format on
}

void tst_grid::rowShownOnDisplay()
{
    QFETCH(int, lines);
    QFETCH(bool, seco);
    QFETCH(bool, ital);
    QFETCH(int, row);
    fFill(fSampRows(), true, lines);
    w->gSecoText = seco;
    w->gSecoItal = ital;
    w->objRow2.text = QStringLiteral("untouched");
    w->fGridRows(row);
    QTEST(w->objRow1.text, "line1");
    QTEST(w->objRow2.text, "line2");
    w->fGridRows(-1);
    w->fGridRows(99);
}

void tst_grid::currentCellShowsRow()
{
    fFill(fSampRows(), true, 4);
    w->griText->setCurrentCell(4, 1);
    QCOMPARE(w->objRow1.text, QStringLiteral("love again"));
    QCOMPARE(w->objRow2.text, QStringLiteral("love twice"));
    QCOMPARE(w->objRow3.text, QString());
    w->griText->setCurrentCell(0, 1);
    QCOMPARE(w->objRow1.text, QString());
}

void tst_grid::resetKeepsContents()
{
    fFill(fSampRows(), true);
    QVERIFY(fEdit(2, 3, QStringLiteral("fixed")));
    w->fGridMarkRows(4);
    w->griText->setCurrentCell(3, 3);
    w->gPlay = false;
    w->gInit = true;
    w->gAcce = 30;
    w->gJump = 200;
    w->fGridEditDisa();
    w->fClearAll(false);
    QCOMPARE(w->griText->currentRow(), 0);
    QCOMPARE(w->griText->currentColumn(), 1);
    QCOMPARE(w->gInit, false);
    QCOMPARE(w->gAcce, 0);
    QCOMPARE(w->gJump, 0);
    QCOMPARE(w->gGridEdit, true);
    QCOMPARE(fCell(2, 3), QStringLiteral("fixed"));
    QCOMPARE(fCell(2, 0), QStringLiteral("E"));
    QCOMPARE(fCell(4, 0), QStringLiteral("I"));
    QCOMPARE(w->gGridModi, 1);

    // Ctrl+R asks first; "No" leaves everything as it is.
    w->griText->setCurrentCell(3, 3);
    {
        objTestModa oPoke({}, objTestAnsw::NoNo);
        w->fClearGrid();
        QCOMPARE(oPoke.lText.size(), 1);
    }
    QCOMPARE(w->griText->currentRow(), 3);
    {
        objTestModa oPoke;
        w->fClearGrid();
    }
    QCOMPARE(w->griText->currentRow(), 0);
}

// ----------------------------------------------------------------------------
// Editing

void tst_grid::editAndUndoInReverse()
{
    fFill(fSampRows(), true);
    QVERIFY(fEdit(2, 3, QStringLiteral("first edit")));
    QCOMPARE(w->gGridSave, true);
    QCOMPARE(fCell(2, 3), QStringLiteral("first edit"));
    QCOMPARE(fCell(2, 0), QStringLiteral("E"));
    QVERIFY(!w->griText->item(2, 0)->icon().isNull());
    QCOMPARE(w->objRow1.text, QStringLiteral("first edit"));
    QVERIFY(fEdit(4, 1, QStringLiteral("00:00:07,500")));
    QCOMPARE(w->gGridModi, 2);
    QCOMPARE(w->gEditTextRows[1], 2);
    QCOMPARE(w->gEditTextColu[1], 3);
    QCOMPARE(w->gEditTextLine[1], 2);
    QCOMPARE(w->gEditTextOldx[1], QStringLiteral("<i>Italic first</i>"));
    QCOMPARE(w->gEditTextNewx[1], QStringLiteral("first edit"));
    QCOMPARE(w->gEditTextRows[2], 4);
    QCOMPARE(w->gEditTextLine[2], 4);
    QCOMPARE(w->gEditTextNewx[2], QStringLiteral("00:00:07,500"));

    w->fGridUndo();
    QCOMPARE(fCell(4, 1), QStringLiteral("00:00:07,000"));
    QCOMPARE(fCell(4, 0), QString());
    QCOMPARE(fCell(2, 3), QStringLiteral("first edit"));
    QCOMPARE(w->gGridSave, true);
    QVERIFY(fIconIs(w->butGridSave, ":/Imag/Melvo_save_enab.png"));
    QVERIFY(fIconIs(w->butGridUndo, ":/Imag/Melvo_undo_enab.png"));
    w->fGridUndo();
    QCOMPARE(fCell(2, 3), QStringLiteral("<i>Italic first</i>"));
    QCOMPARE(fCell(2, 0), QString());
    QCOMPARE(w->gGridModi, 0);
    QCOMPARE(w->gGridSave, false);
    QVERIFY(fIconIs(w->butGridSave, ":/Imag/Melvo_save_disa.png"));
    QVERIFY(fIconIs(w->butGridUndo, ":/Imag/Melvo_undo_disa.png"));
    w->fGridUndo();
    QCOMPARE(w->gGridModi, 0);

    // Undo is refused while the timer runs.
    QVERIFY(fEdit(1, 3, QStringLiteral("x")));
    w->fGridEditDisa();
    QVERIFY(fIconIs(w->butGridEdit, ":/Imag/Melvo_edit_disa.png"));
    QVERIFY(fIconIs(w->butGridFind, ":/Imag/Melvo_find_disa.png"));
    QVERIFY(fIconIs(w->butGridGoto, ":/Imag/Melvo_goto_disa.png"));
    QVERIFY(fIconIs(w->butGridInfo, ":/Imag/Melvo_info_disa.png"));
    QVERIFY(fIconIs(w->butHelp, ":/Imag/Melvo_help_disa.png"));
    w->fGridUndo();
    QCOMPARE(w->gGridModi, 1);
    QCOMPARE(fCell(1, 3), QStringLiteral("x"));
    w->fGridEditEnab();
    QVERIFY(fIconIs(w->butGridEdit, ":/Imag/Melvo_edit_enab.png"));
    QVERIFY(fIconIs(w->butHelp, ":/Imag/Melvo_help_enab.png"));
}

void tst_grid::undoKeepsMarkWhileRowHasEdits()
{
    fFill(fSampRows(), true);
    QVERIFY(fEdit(3, 3, QStringLiteral("a")));
    QVERIFY(fEdit(3, 4, QStringLiteral("b")));
    w->fGridUndo();
    QCOMPARE(fCell(3, 4), QStringLiteral("<i>second italic</i>"));
    QCOMPARE(fCell(3, 0), QStringLiteral("E"));
    w->fGridUndo();
    QCOMPARE(fCell(3, 3), QStringLiteral("Plain"));
    QCOMPARE(fCell(3, 0), QString());
}

void tst_grid::editReplacesFlag()
{
    fFill(fSampRows(), true);
    w->fGridMarkRows(1);
    QCOMPARE(fCell(1, 0), QStringLiteral("I"));
    QVERIFY(fEdit(1, 3, QStringLiteral("edited")));
    QCOMPARE(fCell(1, 0), QStringLiteral("E"));
    w->fGridMarkRows(1);
    QCOMPARE(fCell(1, 0), QStringLiteral("E"));
    w->fGridUndo();
    QCOMPARE(fCell(1, 0), QString());
    QVERIFY(!w->griText->item(1, 0)); // neither mark nor icon
}

void tst_grid::editRefused_data()
{
    QTest::addColumn<bool>("srtx");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("colu");
    QTest::addColumn<bool>("locked");
    QTest::newRow("leading row") << true << 0 << 3 << false;
    QTest::newRow("trailing row") << true << 6 << 3 << false;
    QTest::newRow("mark column") << true << 2 << 0 << false;
    QTest::newRow("no current cell") << true << -1 << -1 << false;
    QTest::newRow("timer running") << true << 2 << 3 << true;
    QTest::newRow("hidden time column of plain text") << false << 2 << 1 << false;
    QTest::newRow("hidden empty text column") << true << 2 << 5 << false;
}

void tst_grid::editRefused()
{
    QFETCH(bool, srtx);
    QFETCH(int, row);
    QFETCH(int, colu);
    QFETCH(bool, locked);
    fFill(fSampRows(), srtx);
    if (locked)
        w->fGridEditDisa();
    objTestModa* oPoke = nullptr;
    QVERIFY(!fEdit(row, colu, QStringLiteral("never"), &oPoke));
    QCOMPARE(oPoke->iDial, 0);
    QCOMPARE(oPoke->lText, QStringList{QStringLiteral("Nothing to edit. ")});
    delete oPoke;
    QCOMPARE(w->gGridSave, false);
    for (int r = 0; r <= w->gRowsMaxi; ++r)
        QCOMPARE(fCell(r, 0), QString());
}

void tst_grid::editKeyAfterStep_data()
{
    QTest::addColumn<bool>("srtx");
    QTest::addColumn<int>("colu");
    QTest::newRow("SubRip: the time in") << true << 1;
    QTest::newRow("plain text: the first line") << false << 3;
}

// The edit key right after a step opens the cell the operator can see: the time in of a
// SubRip file, the first line of a plain-text file (whose time columns are hidden).
void tst_grid::editKeyAfterStep()
{
    QFETCH(bool, srtx);
    QFETCH(int, colu);
    fFill(fSampRows(), srtx);
    w->fButtNext();
    QCOMPARE(w->griText->currentColumn(), 1);
    const int iRows = w->griText->currentRow();
    QVERIFY(iRows > 0);
    QString sSeen;
    {
        objTestModa oPoke({}, objTestAnsw::Yess, [&sSeen](QDialog* d) {
            if (QLineEdit* oLine = d->findChild<QLineEdit*>())
                sSeen = oLine->text();
            d->done(0);
        });
        w->fGridEditButt();
        QCOMPARE(oPoke.iDial, 1);
        QVERIFY(oPoke.lText.isEmpty());
    }
    QCOMPARE(sSeen, fCell(iRows, colu));
    QVERIFY(!sSeen.isEmpty());
}

void tst_grid::editCancelledOrUntouched()
{
    fFill(fSampRows(), true);
    {
        // Closed without confirming (Escape).
        objTestModa oPoke({}, objTestAnsw::Yess, [](QDialog* d) {
            d->findChild<QLineEdit*>()->setText(QStringLiteral("typed"));
            d->findChild<QLineEdit*>()->setModified(true);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        w->fGridEdit(1, 3);
    }
    {
        // Confirmed without typing.
        objTestModa oPoke({}, objTestAnsw::Yess, [this](QDialog*) { w->butEditSave->click(); });
        w->fGridEdit(1, 3);
        QCOMPARE(oPoke.iDial, 1);
    }
    {
        objTestModa oPoke({}, objTestAnsw::Yess, [this](QDialog* d) {
            d->findChild<QLineEdit*>()->setText(QStringLiteral("typed"));
            d->findChild<QLineEdit*>()->setModified(true);
            w->butEditCanc->click();
        });
        w->fGridEdit(1, 3);
        QCOMPARE(oPoke.iDial, 1);
    }
    QCOMPARE(w->gGridModi, 0);
    QCOMPARE(w->gGridSave, false);
    QCOMPARE(fCell(1, 3), QStringLiteral("Hello there"));
    QCOMPARE(fCell(1, 0), QString());
}

void tst_grid::editTypedAndDeleted()
{
    fFill(fSampRows(), true);
    objTestModa oPoke({}, objTestAnsw::Yess, [](QDialog* d) {
        QLineEdit* oLine = d->findChild<QLineEdit*>();
        QVERIFY(!oLine->hasSelectedText());
        QTest::keyClick(oLine, Qt::Key_X);

        QTest::keyClick(oLine, Qt::Key_Backspace);
        QTest::keyClick(oLine, Qt::Key_Return);
    });
    w->fGridEdit(1, 4);
    QCOMPARE(w->gGridModi, 1);
    QCOMPARE(fCell(1, 0), QStringLiteral("E"));
    QCOMPARE(w->gEditTextOldx[1], QStringLiteral("I love you"));
    QCOMPARE(w->gEditTextNewx[1], QStringLiteral("I love you"));
}

void tst_grid::edit99thRefused()
{
    fFill(fSampRows(), true);
    for (int i = 0; i < 98; ++i)
        QVERIFY(fEdit(1 + i % 5, 3, QStringLiteral("edit %1").arg(i + 1)));
    QCOMPARE(w->gGridModi, 98);
    const QString sBefo = fCell(4, 4);
    objTestModa* oPoke = nullptr;
    QVERIFY(!fEdit(4, 4, QStringLiteral("one too many"), &oPoke));
    QCOMPARE(oPoke->iDial, 0);
    QCOMPARE(oPoke->lText.size(), 1);
    QCOMPARE(oPoke->lText.first(), QStringLiteral("Too many edits: save the file to go on editing. "));
    delete oPoke;
    QCOMPARE(w->gGridModi, 98);
    QCOMPARE(fCell(4, 4), sBefo);
    // The record still unwinds whole.
    for (int i = 0; i < 98; ++i)
        w->fGridUndo();
    for (int r = 1; r <= 5; ++r)
        QCOMPARE(fCell(r, 3), fSampRows().at(r - 1).at(3));
    QCOMPARE(w->gGridSave, false);
}

// A successful save gives the operator a whole record of edits again; undo reaches back as
// far as the record holds, and the log lists every edit since the file was opened.
void tst_grid::editRoomAfterSave_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("saved") << true;
    QTest::newRow("save dialog cancelled") << false;
}

void tst_grid::editRoomAfterSave()
{
    QFETCH(bool, saved);
    QTemporaryDir oTemp;
    fFill(fSampRows(), true);
    w->gFile = oTemp.filePath(QStringLiteral("film.srt"));
    for (int i = 0; i < 98; ++i)
        QVERIFY(fEdit(1 + i % 5, 3, QStringLiteral("edit %1").arg(i + 1)));
    const QString sPath = oTemp.filePath(QStringLiteral("saved.srt"));
    {
        objTestModa oPoke({}, objTestAnsw::Yess, [sPath, saved](QDialog* d) {
            auto* oFile = qobject_cast<QFileDialog*>(d);
            QVERIFY(oFile);
            oFile->selectFile(sPath);
            if (saved)
                d->accept();
            else
                d->reject();
        });
        w->fGridSave();
        QCOMPARE(oPoke.iDial, 1);
    }
    QCOMPARE(QFile::exists(sPath), saved);
    QCOMPARE(w->gGridSave, !saved);
    const int iMore = saved ? 98 : 0;
    for (int i = 0; i < iMore; ++i)
        QVERIFY2(fEdit(1 + i % 5, 4, QStringLiteral("again %1").arg(i + 1)), qPrintable(QString::number(i)));
    QCOMPARE(w->gGridModi, 98);
    // Then the record is full of unsaved edits: the next one waits for a save.
    objTestModa* oPoke = nullptr;
    QVERIFY(!fEdit(2, 4, QStringLiteral("one too many"), &oPoke));
    QCOMPARE(oPoke->lText.size(), 1);
    QVERIFY2(oPoke->lText.first().startsWith(QStringLiteral("Too many edits")), qPrintable(oPoke->lText.first()));
    delete oPoke;
    // The log has every edit since the file was opened.
    QFile oFlog(oTemp.filePath(QStringLiteral("film.log")));
    QVERIFY(oFlog.open(QIODevice::ReadOnly));
    const QString sFlog = QString::fromUtf8(oFlog.readAll());
    oFlog.close();
    QCOMPARE(sFlog.count(QStringLiteral("[Edit]")), 98 + iMore);
    QVERIFY(sFlog.contains(QStringLiteral("[edit 1]")));
    // Undo reaches back over the whole record and no further.
    for (int i = 0; i < 98; ++i)
        w->fGridUndo();
    QCOMPARE(w->gGridModi, 0);
    for (int r = 1; r <= 5; ++r) {
        QCOMPARE(fCell(r, 4), fSampRows().at(r - 1).at(4));
        // After a save the first edits stay (the record let them go), and so do their marks.
        QCOMPARE(fCell(r, 3), saved ? QStringLiteral("edit %1").arg(98 - (98 - r) % 5) : fSampRows().at(r - 1).at(3));
        QCOMPARE(fCell(r, 0), saved ? QStringLiteral("E") : QString());
    }
    w->fGridUndo();
    QCOMPARE(fCell(1, 3), saved ? QStringLiteral("edit 96") : fSampRows().at(0).at(3));
    // The log keeps the edits that stay; with none left there is no log.
    if (!saved) {
        QVERIFY(!oFlog.exists());
        return;
    }
    QVERIFY(oFlog.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(oFlog.readAll()).count(QStringLiteral("[Edit]")), 98);
}

void tst_grid::editLongText()
{
    Rows lisRows = fSampRows();
    const QString sLong(40000, QLatin1Char('w'));
    lisRows[0][3] = sLong;
    {
        // Too wide for the screen: the load asks, goes on when told to, and says that the
        // display may not fit.
        objTestModa oModa({objTestAnsw::Yess});
        fFill(lisRows, true);
        QCOMPARE(oModa.lText.size(), 2);
        QCOMPARE(oModa.lLine.at(0), w->fL(QStringLiteral("FileProbWideMess")).replace(QStringLiteral("%1"), "1"));
        QCOMPARE(oModa.lLine.at(1), w->fL(QStringLiteral("msgFontWideMess")));
    }
    QCOMPARE(fCell(1, 3), sLong);
    const QString sText = QString(10000, QLatin1Char('a')) + QStringLiteral("%1|<b>");
    QVERIFY(fEdit(2, 3, sText));
    QCOMPARE(fCell(2, 3), sText);
    // A line longer than an input field holds is handed back whole when edited.
    QVERIFY(fEdit(1, 3, sLong + QStringLiteral("!")));
    QCOMPARE(fCell(1, 3), sLong + QStringLiteral("!"));
    w->fGridUndo();
    QCOMPARE(fCell(1, 3), sLong);
}

void tst_grid::editPastedLineBreaks()
{
    // A text pasted from several lines stays one line of its subtitle: a break kept in
    // the cell would split the block when the file is written back.
    fFill(fSampRows(), true);
    QVERIFY(fEdit(2, 3, QStringLiteral("one\r\n\ntwo\rthree")));
    QCOMPARE(fCell(2, 3), QStringLiteral("one  two three"));
    QCOMPARE(w->gEditTextNewx[1], QStringLiteral("one  two three"));
    QCOMPARE(w->objRow1.text, QStringLiteral("one  two three"));
}

void tst_grid::editRecordSurvivesLineCount()
{
    fFill(fSampRows(), true);
    QVERIFY(fEdit(2, 3, QStringLiteral("changed")));
    w->objRowsNumb.valu = 3;
    w->fGridInit();
    QCOMPARE(w->gEditTextRows[1], 2);
    w->fGridUndo();
    QCOMPARE(fCell(2, 3), QStringLiteral("<i>Italic first</i>"));
    QCOMPARE(fCell(2, 0), QString());

    // A new file clears the record; undo then finds nothing to act on.
    QVERIFY(fEdit(3, 3, QStringLiteral("again")));
    w->fGridShow(false);
    w->fGridInit();
    QCOMPARE(w->gEditTextRows[1], 0);
    QCOMPARE(w->gEditTextOldx[1], QString());
    w->fGridUndo();
    QCOMPARE(fCell(3, 3), QStringLiteral("again"));
    QCOMPARE(w->gGridModi, 0);
}

void tst_grid::saveState()
{
    fFill(fSampRows(), true);
    {
        objTestModa oPoke;
        w->fGridSave();
        QCOMPARE(oPoke.iDial, 0);
    }
    QVERIFY(fEdit(1, 3, QStringLiteral("one")));
    QVERIFY(fEdit(2, 3, QStringLiteral("two")));
    {
        // Cancelled save dialog: nothing written, the edits stay unsaved.
        objTestModa oPoke({}, objTestAnsw::Yess, [](QDialog* d) { d->reject(); });
        w->fGridSave();
        QCOMPARE(oPoke.iDial, 1);
    }
    QCOMPARE(w->gGridSave, true);
    {
        objTestModa oPoke;
        w->gPlay = true;
        w->fGridSave();
        w->gPlay = false;
        QCOMPARE(oPoke.iDial, 0);
    }
    // After a save (the writer clears the flag) undo changes the table but the table does
    // not count as unsaved again, and the undo button stays available.
    w->gGridSave = false;
    w->fGridUndo();
    QCOMPARE(fCell(2, 3), QStringLiteral("<i>Italic first</i>"));
    QCOMPARE(w->gGridModi, 1);
    QCOMPARE(w->gGridSave, false);
    // The unsaved-edits question only comes with unsaved edits.
    {
        objTestModa oPoke({}, objTestAnsw::NoNo);
        w->fGridModi();
        QCOMPARE(oPoke.lText.size(), 0);
    }
    QVERIFY(fEdit(3, 3, QStringLiteral("three")));
    {
        objTestModa oPoke({}, objTestAnsw::NoNo);
        w->fGridModi();
        QCOMPARE(oPoke.lText.size(), 1);
        QCOMPARE(oPoke.iDial, 0);
    }
    // Leaving the file while the clock runs: "Yes" pauses the clock and the save dialog
    // comes, instead of a save that refuses itself.
    w->fAutoInit();
    w->griText->setCurrentCell(1, 1);
    w->fAutoStar();
    QCOMPARE(w->gPlay, true);
    {
        objTestModa oPoke({}, objTestAnsw::Yess, [](QDialog* d) { d->reject(); });
        w->fGridModi();
        QCOMPARE(oPoke.lText.size(), 1);
        QCOMPARE(oPoke.iDial, 1);
    }
    QCOMPARE(w->gPlay, false);
    QCOMPARE(w->tmrAuto->isActive(), false);
    QCOMPARE(w->gGridSave, true);
}

// The grid font command opens and closes its own picker; a subtitle font picker opened
// meanwhile stays on the screen.
void tst_grid::gridFontToggleOwnPicker()
{
    w->fGridFontDial();
    QPointer<QWidget> oGrid = w->diaFont;
    QVERIFY(oGrid && !oGrid->isHidden());
    w->fRowsFont();
    QPointer<QWidget> oText = w->diaFont;
    QVERIFY(oText && oText != oGrid && !oText->isHidden());
    w->fGridFontDial();
    QCOMPARE(w->gGridDial, false);
    QVERIFY(oText && !oText->isHidden());
    QVERIFY(!oGrid || oGrid->isHidden());
}

void tst_grid::saveWrites()
{
    QTemporaryDir oTemp;
    fFill(fSampRows(), true);
    w->gFile = oTemp.filePath(QStringLiteral("film.srt"));
    QVERIFY(fEdit(1, 3, QStringLiteral("corrected")));
    const QString sPath = oTemp.filePath(QStringLiteral("saved.txt"));
    {
        objTestModa oPoke({}, objTestAnsw::Yess, [sPath](QDialog* d) {
            auto* oFile = qobject_cast<QFileDialog*>(d);
            QVERIFY(oFile);
            oFile->selectFile(sPath);
            d->accept();
        });
        w->fGridSave();
        QCOMPARE(oPoke.iDial, 1);
    }
    QFile oSave(sPath);
    QVERIFY2(oSave.open(QIODevice::ReadOnly), qPrintable(sPath));
    const QByteArray sByte = oSave.readAll();
    // A SubRip table is written as SubRip whatever the chosen extension.
    QVERIFY(sByte.contains("00:00:01,000 --> 00:00:02,000"));
    QVERIFY(sByte.contains("corrected"));
    QCOMPARE(w->gGridSave, false);
    QCOMPARE(w->gFile, oTemp.filePath(QStringLiteral("film.srt")));
    QCOMPARE(w->gGridModi, 1);
}

// A save that fails on the way out (quitting, opening another file) stops the way out:
// the operator is told, the edits stay in the table and unsaved, and neither the quit
// dialog nor the file picker opens.
void tst_grid::saveFailureStops_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("quit command") << true;
    QTest::newRow("open command") << false;
}

void tst_grid::saveFailureStops()
{
    QFETCH(bool, quit);
    QTemporaryDir oTemp;
    fFill(fSampRows(), true);
    w->gFile = oTemp.filePath(QStringLiteral("film.srt"));
    QVERIFY(fEdit(1, 3, QStringLiteral("corrected")));
    const QString sPath = oTemp.filePath(QStringLiteral("gone/film.srt"));
    {
        objTestModa oPoke({}, objTestAnsw::Yess, [sPath](QDialog* d) {
            auto* oFile = qobject_cast<QFileDialog*>(d);
            QVERIFY(oFile);
            oFile->selectFile(sPath);
            d->accept();
        });
        if (quit)
            w->fWindExitDial();
        else
            w->fFileDial();
        QCOMPARE(oPoke.iDial, 1);
        QCOMPARE(oPoke.lText.size(), 2);
        QVERIFY(
            oPoke.lText.at(0).startsWith(w->fL(QStringLiteral("GridTextModiMess")).section(QLatin1Char('|'), 0, 0)));
        QVERIFY2(oPoke.lText.at(1).startsWith(w->fL(QStringLiteral("msgFileWritProb"))), qPrintable(oPoke.lText.at(1)));
    }
    QVERIFY(!QFile::exists(sPath));
    QCOMPARE(w->gGridSave, true);
    QCOMPARE(fCell(1, 3), QStringLiteral("corrected"));
    QCOMPARE(w->gExitDial, false);
    QVERIFY(!w->diaExit || w->diaExit->isHidden());
    QCOMPARE(w->gFileDial, false);
    QVERIFY(!w->diaFile);
    QVERIFY(!w->gExitDone);
}

// Every edit and every undo rewrites the log beside the file at once.
void tst_grid::logFollowsEdits()
{
    QTemporaryDir oTemp;
    fFill(fSampRows(), true);
    w->gFile = oTemp.filePath(QStringLiteral("film.srt"));
    const QString sFlog = oTemp.filePath(QStringLiteral("film.log"));
    auto fFlog = [&sFlog] {
        QFile oFlog(sFlog);
        return oFlog.open(QIODevice::ReadOnly) ? QString::fromUtf8(oFlog.readAll()) : QStringLiteral("<none>");
    };
    QVERIFY(fEdit(2, 3, QStringLiteral("fixed")));
    const QString sOne = QStringLiteral("[Edit] Row 2 Col 3 : [<i>Italic first</i>]\u2192 [fixed]\n");
    QCOMPARE(fFlog(), sOne);
    QVERIFY(fEdit(4, 4, QStringLiteral("twice")));
    QCOMPARE(fFlog(), sOne + QStringLiteral("[Edit] Row 4 Col 4 : [love twice]\u2192 [twice]\n"));
    w->fGridUndo();
    QCOMPARE(fFlog(), sOne);
    w->fGridUndo();
    QCOMPARE(fFlog(), QStringLiteral("<none>"));
}

// "Restore factory settings" resets the settings, not the loaded file: its edits, their
// record and its timed mode stay; unsaved edits are offered for saving first.
void tst_grid::factoryResetKeepsFile_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("unsaved edits") << true;
    QTest::newRow("edits saved") << false;
}

void tst_grid::factoryResetKeepsFile()
{
    QFETCH(bool, unsaved);
    fFill(fSampRows(), true);
    w->fSettEnab();
    QVERIFY(fEdit(2, 3, QStringLiteral("fixed")));
    w->gGridSave = unsaved;
    {
        // Yes to every question; the save dialog is cancelled.
        objTestModa oPoke({}, objTestAnsw::Yess, [](QDialog* d) { d->reject(); });
        w->fSettBaseDial();
        QStringList lWant;
        if (unsaved)
            lWant << w->fL(QStringLiteral("GridTextModiMess"));
        lWant << w->fL(QStringLiteral("msgCleaAllMess"));
        QCOMPARE(oPoke.lText.size(), lWant.size());
        for (int i = 0; i < lWant.size(); ++i)
            QVERIFY2(oPoke.lText.at(i).startsWith(lWant.at(i).section(QLatin1Char('|'), 0, 0)),
                     qPrintable(oPoke.lText.at(i)));
        QCOMPARE(oPoke.iDial, unsaved ? 1 : 0);
    }
    // The settings are the factory's ...
    QCOMPARE(w->objRowsNumb.valu, 4);
    // ... the file is as it was.
    QCOMPARE(w->gGridSave, unsaved);
    QCOMPARE(w->gGridModi, 1);
    QCOMPARE(fCell(2, 3), QStringLiteral("fixed"));
    QCOMPARE(fCell(2, 0), QStringLiteral("E"));
    QVERIFY(w->gSrtx);
    QVERIFY(w->gAuto);
    QVERIFY(w->gWork);
    // Space runs the clock of a timed file rather than stepping by hand.
    QTest::keyClick(w, Qt::Key_Space);
    QVERIFY(w->gPlay);
    w->fAutoStar();
    QVERIFY(!w->gPlay);
    // The record still undoes the edit.
    w->fGridUndo();
    QCOMPARE(fCell(2, 3), QStringLiteral("<i>Italic first</i>"));
    QCOMPARE(w->gGridModi, 0);
    QCOMPARE(w->gGridSave, false);
}

// ----------------------------------------------------------------------------
// Go-to, find and flags

void tst_grid::gotoDialog_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::newRow("zero") << "0" << -1;
    QTest::newRow("one past the last") << "6" << -1;
    QTest::newRow("letters") << "abc" << -1;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("exponent") << "1e3" << -1;
    QTest::newRow("arabic-indic three") << QStringLiteral("\u0663") << -1;
    QTest::newRow("first") << "1" << 1;
    QTest::newRow("last") << "5" << 5;
}

void tst_grid::gotoDialog()
{
    QFETCH(QString, text);
    QFETCH(int, row);
    fFill(fSampRows(), true);
    bool bStay = false;
    QString sLabl;
    objTestModa oPoke({}, objTestAnsw::Yess, [&](QDialog* d) {
        QLineEdit* oLine = d->findChild<QLineEdit*>();
        sLabl = d->findChild<QLabel*>()->text();
        oLine->setText(text);
        QTest::keyClick(oLine, Qt::Key_Return);
        bStay = d->isVisible();
        if (bStay)
            w->griText->fGridGotoCanc();
    });
    w->fGridGoto();
    QCOMPARE(oPoke.iDial, 1);
    QCOMPARE(sLabl, QStringLiteral("1 \u2192 5"));
    QCOMPARE(bStay, row < 0);
    QCOMPARE(w->griText->currentRow(), row < 0 ? 0 : row);
    if (row > 0) {
        QCOMPARE(w->griText->currentColumn(), 3);
        QCOMPARE(w->objRow1.text, fSampRows().at(row - 1).at(3));
    }
}

void tst_grid::findDialog()
{
    fFill(fSampRows(), true);
    auto fFind = [this](const QString& sText) {
        objTestModa oPoke({}, objTestAnsw::Yess, [sText](QDialog* d) {
            QLineEdit* oLine = d->findChild<QLineEdit*>();
            oLine->setText(sText);
            QTest::keyClick(oLine, Qt::Key_Return);
        });
        fKeys(Qt::Key_F, Qt::ControlModifier);
        return oPoke.lText;
    };
    QCOMPARE(fFind(QStringLiteral("LOVE")), QStringList());
    QCOMPARE(w->griText->currentRow(), 1);
    QCOMPARE(w->griText->currentColumn(), 4);
    QCOMPARE(w->griText->gFindFrom, 2);
    QCOMPARE(w->objRow2.text, QStringLiteral("I love you"));

    // Two hits in row 4: F3 goes on to the next row, and never wraps.
    {
        objTestModa oPoke;
        fKeys(Qt::Key_F3, Qt::NoModifier);
        QCOMPARE(w->griText->currentRow(), 4);
        QCOMPARE(w->griText->currentColumn(), 3);
        fKeys(Qt::Key_F3, Qt::NoModifier);
        QCOMPARE(oPoke.lText, QStringList{QStringLiteral("End of file reached. ")});
        QCOMPARE(w->griText->currentRow(), 4);
        fKeys(Qt::Key_F3, Qt::NoModifier);
        QCOMPARE(oPoke.lText.size(), 2);
        QCOMPARE(w->griText->gFindFrom, 5);
    }

    QCOMPARE(fFind(QStringLiteral("<i>")), QStringList());
    QCOMPARE(w->griText->currentRow(), 2);
    QCOMPARE(fFind(QStringLiteral("00:00")), QStringList());
    QCOMPARE(w->griText->currentRow(), 0);
    QCOMPARE(fFind(QStringLiteral("(.*)[")), QStringList{QStringLiteral("End of file reached. ")});
    QCOMPARE(w->griText->currentRow(), 0);
    QCOMPARE(fFind(QStringLiteral("here 5")), QStringList());
    QCOMPARE(w->griText->currentRow(), 5);
    {
        objTestModa oPoke;
        fKeys(Qt::Key_F3, Qt::NoModifier);
        QCOMPARE(oPoke.lText.size(), 1);
    }
    QCOMPARE(fFind(QStringLiteral("here 5")), QStringList());
    QCOMPARE(w->griText->currentRow(), 5);
}

void tst_grid::findEmptyKeepsPrevious()
{
    fFill(fSampRows(), false);
    {
        // F3 before any search does nothing.
        objTestModa oPoke;
        fKeys(Qt::Key_F3, Qt::NoModifier);
        QCOMPARE(oPoke.lText.size(), 0);
        QCOMPARE(w->griText->currentRow(), 0);
    }
    {
        objTestModa oPoke({}, objTestAnsw::Yess,
                          [](QDialog* d) { QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_Return); });
        fKeys(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(oPoke.iDial, 1);
        QCOMPARE(oPoke.lText.size(), 0);
    }
    QCOMPARE(w->griText->gFindText, QString());
    QCOMPARE(w->griText->currentRow(), 0);
    w->griText->gFindText = QStringLiteral("plain");
    {
        objTestModa oPoke({}, objTestAnsw::Yess,
                          [](QDialog* d) { QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_Return); });
        fKeys(Qt::Key_F, Qt::ControlModifier);
    }
    QCOMPARE(w->griText->gFindText, QStringLiteral("plain"));
    // Plain text: the hidden time columns are not searched.
    {
        objTestModa oPoke({}, objTestAnsw::Yess, [](QDialog* d) {
            d->findChild<QLineEdit*>()->setText(QStringLiteral("00:00"));
            QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_Return);
        });
        w->fGridItemSetx(QStringLiteral("00:00"), 2, 1);
        fKeys(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(oPoke.lText.size(), 1);
    }
}

void tst_grid::findButtonsRefusedWhilePlaying()
{
    fFill(fSampRows(), true);
    w->gPlay = true;
    {
        objTestModa oPoke;
        w->fGridFind();
        w->fGridGoto();
        QCOMPARE(oPoke.iDial, 0);
    }
    w->gPlay = false;
    {
        objTestModa oPoke;
        w->fGridGoto();
        w->fGridFind();
        QCOMPARE(oPoke.iDial, 2);
    }
}

void tst_grid::flags()
{
    fFill(fSampRows(), true);
    w->fGridMarkRows(3);
    QCOMPARE(fCell(3, 0), QStringLiteral("I"));
    QVERIFY(!w->griText->item(3, 0)->icon().isNull());
    w->fGridMarkRows(3);
    QCOMPARE(fCell(3, 0), QString());
    QVERIFY(!w->griText->item(3, 0)); // neither mark nor icon
    w->fGridMarkRows(0);
    w->fGridMarkRows(6);
    w->fGridMarkRows(-1);
    w->fGridMarkRows(70);
    QCOMPARE(fCell(0, 0), QString());
    QCOMPARE(fCell(6, 0), QString());

    // A click on the mark column toggles; on the boundary rows it only moves the row.
    w->fGridClic(2, 0);
    QCOMPARE(fCell(2, 0), QStringLiteral("I"));
    w->fGridClic(6, 0);
    QCOMPARE(fCell(6, 0), QString());

    // "!" in the table flags the current row, not the boundary rows.
    w->griText->setCurrentCell(5, 3);
    fKeys(Qt::Key_Exclam, Qt::NoModifier);
    QCOMPARE(fCell(5, 0), QStringLiteral("I"));
    // On layouts that type "!" with Shift, the same key toggles the flag off again.
    fKeys(Qt::Key_Exclam, Qt::ShiftModifier);
    QCOMPARE(fCell(5, 0), QString());
    fKeys(Qt::Key_Exclam, Qt::ShiftModifier);
    QCOMPARE(fCell(5, 0), QStringLiteral("I"));
    w->griText->setCurrentCell(6, 3);
    fKeys(Qt::Key_Exclam, Qt::NoModifier);
    QCOMPARE(fCell(6, 0), QString());

    // An edited row keeps its edit mark.
    QVERIFY(fEdit(1, 3, QStringLiteral("e")));
    w->fGridClic(1, 0);
    w->griText->setCurrentCell(1, 3);
    fKeys(Qt::Key_Exclam, Qt::NoModifier);
    QCOMPARE(fCell(1, 0), QStringLiteral("E"));
}

namespace {
class KeySpy : public QObject
{
public:
    QList<QPair<int, int>> lisKeys;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            lisKeys.append({k->key(), int(k->modifiers())});
            return true;
        }
        return false;
    }
};
} // namespace

void tst_grid::tableKeys()
{
    fFill(fSampRows(), true);
    KeySpy oSpy;
    w->installEventFilter(&oSpy);
    w->griText->setCurrentCell(2, 3);
    fKeys(Qt::Key_Down, Qt::NoModifier);
    fKeys(Qt::Key_Exclam, Qt::AltModifier);
    fKeys(Qt::Key_E, Qt::ControlModifier);
    fKeys(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    w->removeEventFilter(&oSpy);
    const QList<QPair<int, int>> lisWant = {{Qt::Key_Down, int(Qt::NoModifier)},
                                            {Qt::Key_Exclam, int(Qt::AltModifier)},
                                            {Qt::Key_E, int(Qt::ControlModifier)},
                                            {Qt::Key_F, int(Qt::ControlModifier | Qt::ShiftModifier)}};
    QCOMPARE(oSpy.lisKeys, lisWant);
    // The table never moves its own current cell by keyboard.
    QCOMPARE(w->griText->currentRow(), 2);
    QCOMPARE(fCell(2, 0), QString());
}

void tst_grid::clickRebasesTimer_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("running");
    QTest::newRow("never started") << false << false;
    QTest::newRow("paused") << true << false;
    QTest::newRow("running") << true << true;
}

void tst_grid::clickRebasesTimer()
{
    QFETCH(bool, started);
    QFETCH(bool, running);
    fFill(fSampRows(), true);
    w->gInit = started;
    w->gPlay = running;
    if (running)
        w->tmrAuto->start();
    w->griText->setCurrentCell(4, 3);
    w->fGridClic(4, 3);
    QCOMPARE(w->griText->currentRow(), 4);
    QCOMPARE(w->gRows, 4);
    QCOMPARE(w->timAuto, qint64(7000));
    QCOMPARE(w->tmrAuto->isActive(), running);
    QCOMPARE(w->gPlay, running);
    w->tmrAuto->stop();

    // Manual mode: a click only makes the row current.
    fFill(fSampRows(), false);
    w->gRows = 0;
    w->griText->setCurrentCell(2, 3);
    w->fGridClic(2, 3);
    QCOMPARE(w->gRows, 0);
    QCOMPARE(w->objRow1.text, QStringLiteral("<i>Italic first</i>"));
}

// ----------------------------------------------------------------------------
// View

void tst_grid::fontSize_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("height");
    QTest::newRow("6 points") << 6 << 8 << 18;
    QTest::newRow("9 points") << 9 << 9 << 18;
    QTest::newRow("10 points") << 10 << 10 << 19;
    QTest::newRow("12 points") << 12 << 12 << 20;
    QTest::newRow("20 points") << 20 << 16 << 20;
}

void tst_grid::fontSize()
{
    QFETCH(int, chosen);
    QFETCH(int, points);
    QFETCH(int, height);
    QFont oFont = w->gGridFont;
    oFont.setPointSize(chosen);
    // Before any file only the font and the row height change.
    w->fGridFontGet(oFont);
    QCOMPARE(w->gGridFont.pointSize(), points);
    QCOMPARE(w->gGridRowsHeig, height);
    QCOMPARE(w->gGridDial, false);

    w->gGridFont.setPointSize(9);
    w->gGridRowsHeig = 18;
    fFill(fSampRows(), true);
    w->fGridFontGet(oFont);
    QCOMPARE(w->griText->rowHeight(3), height);
    // One font for the whole table: no cell carries one of its own.
    QCOMPARE(w->griText->gCellFont.pointSize(), points);
    QVERIFY(!w->griText->item(3, 4)->data(Qt::FontRole).isValid());
    const int iWide = QFontMetrics(w->gGridFont).horizontalAdvance(QStringLiteral("<i>second italic</i>"));
    QCOMPARE(w->gFileMaxiColu[1], iWide);
}

void tst_grid::fontChangeAsksNothing()
{
    fFill(fSampRows(), true);
    // Lines too wide for the screen were asked about and logged when the file was read;
    // measuring them again for a new grid font repeats neither.
    w->gFileErro = QStringLiteral("|3 - Line is too wide");
    w->objWind.basW = 20;
    QFont oFont = w->gGridFont;
    oFont.setPointSize(12);
    {
        objTestModa oPoke({}, objTestAnsw::NoNo);
        w->fGridFontGet(oFont);
        QCOMPARE(oPoke.lText, QStringList());
    }
    QCOMPARE(w->gFileErro, QStringLiteral("|3 - Line is too wide"));
    QCOMPARE(w->objWind.basW, 20);
    QVERIFY(w->gFileMaxiLeng[0] > 0);
}

void tst_grid::colourScheme()
{
    QCOMPARE(w->gGridColoDark, true);
    w->fGridColo();
    QCOMPARE(w->gGridColoDark, false);
    QCOMPARE(w->gGriCStyl, QStringLiteral("background:#ffffff;color:#000000;selection-background-color:#0055aa;"
                                          "selection-color:#ffffff;border:none;"));
    QCOMPARE(w->griText->styleSheet(), w->gGriCStyl);
    w->fGridColo();
    QCOMPARE(w->gGridBack, QStringLiteral("#222222"));
    QCOMPARE(w->gGridColo, QStringLiteral("#ffffff"));
}

void tst_grid::title()
{
    w->gFile = QStringLiteral("/films/film.srt");
    w->gSrtx = true;
    w->gRowsMaxi = 246;
    w->gFileMaxiRows[0] = 17;
    w->gSrtxStop = QStringLiteral("01:32:10,500");
    w->fGridTitle();
    QCOMPARE(w->diaGrid->labTitl->text(),
             QStringLiteral("film.srt  \u00b7  245 subtitles (widest: 17 \u00b7 last: 01:32:10)"));
    w->gSrtx = false;
    w->gFile = QStringLiteral("<b>talk%1.txt");
    w->fGridTitle();
    QCOMPARE(w->diaGrid->labTitl->text(), QStringLiteral("<b>talk%1.txt  \u00b7  245 subtitles (widest: 17)"));
    QCOMPARE(w->diaGrid->labTitl->textFormat(), Qt::PlainText);
}

// A long file name gives way in its middle, at any frame width: the subtitle count, the
// widest row and the last time always show whole, and the title fits its bar.
void tst_grid::titleElidesName_data()
{
    QTest::addColumn<int>("iWidt");
    QTest::addColumn<bool>("bElid");
    QTest::newRow("narrowest frame") << 500 << true;
    QTest::newRow("middle width") << 600 << true;
    QTest::newRow("whole screen") << 1278 << false;
}

void tst_grid::titleElidesName()
{
    QFETCH(int, iWidt);
    QFETCH(bool, bElid);
    const QString sName = QStringLiteral("The.Long.Film.Title.2019.Director.Cut.1080p.BluRay.x264.en.srt");
    QCOMPARE(sName.size(), 62);
    const QString sRest = QStringLiteral("  \u00b7  245 subtitles (widest: 17 \u00b7 last: 83:20:02)");
    w->gFile = QStringLiteral("/films/") + sName;
    w->gSrtx = true;
    w->gRowsMaxi = 246;
    w->gFileMaxiRows[0] = 17;
    w->gSrtxStop = QStringLiteral("83:20:02,000");
    w->diaGrid->fGridSizeInit(1278, 7);
    w->fGridTitle();
    // The title follows the frame's width as the operator resizes it.
    w->diaGrid->fGridSizeHori(false, w->diaGrid->x() + iWidt);
    QCOMPARE(w->diaGrid->width(), iWidt);
    QLabel* oTitl = w->diaGrid->labTitl;
    const QString sText = oTitl->text();
    QVERIFY2(sText.endsWith(sRest), qPrintable(sText));
    const QString sShow = sText.left(sText.size() - sRest.size());
    QCOMPARE(sShow == sName, !bElid);
    if (bElid) {
        QVERIFY2(sShow.contains(QChar(0x2026)), qPrintable(sShow));
        QVERIFY2(sShow.startsWith(QStringLiteral("The.Lo")), qPrintable(sShow));
        QVERIFY2(sShow.endsWith(QStringLiteral(".en.srt")), qPrintable(sShow));
    }
    QVERIFY(QFontMetrics(oTitl->font()).horizontalAdvance(sText) <= oTitl->contentsRect().width());
    // Back to the whole width, the whole name shows again.
    w->diaGrid->fGridSizeHori(false, w->diaGrid->x() + 1278);
    QCOMPARE(oTitl->text(), sName + sRest);
}

// ----------------------------------------------------------------------------
// Frame

namespace {
struct Frame
{
    QWidget oWind;
    menuSkin* oMenu = nullptr;
    diaGridSkin* oGrid = nullptr;
    diaGridC* oTabl = nullptr;
    explicit Frame(int iMenuY)
    {
        oWind.setGeometry(0, 0, 1280, 1024);
        oWind.show();
        oMenu = new menuSkin(&oWind, 226, 40, -1, -1);
        oMenu->setGeometry(527, iMenuY, 226, 40);
        oMenu->iX = 527;
        oMenu->iY = iMenuY;
        oMenu->show();
        oGrid = new diaGridSkin(&oWind, oMenu, QStringLiteral("Grid"), 1278, 160);
        oTabl = new diaGridC(oGrid, &oWind, oMenu);
        oTabl->setColumnCount(7);
        oTabl->setRowCount(7);
        oGrid->show();
    }
    void fDrag(QPoint pFrom, QPoint pTo)
    {
        QMouseEvent oPres(QEvent::MouseButtonPress, QPointF(pFrom - oGrid->pos()), QPointF(pFrom), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(oGrid, &oPres);
        QMouseEvent oMove(QEvent::MouseMove, QPointF(pTo - oGrid->pos()), QPointF(pTo), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(oGrid, &oMove);
    }
};
} // namespace

void tst_grid::frameProportionalColumns()
{
    Frame f(983);
    f.oGrid->iWid3 = 300;
    f.oGrid->iWid4 = 200;
    f.oGrid->nColo = 2;
    f.oGrid->fGridSizeInit(1081, 7);
    QCOMPARE(f.oGrid->width(), 1081);
    QCOMPARE(f.oTabl->width(), 1000);
    QCOMPARE(f.oTabl->columnWidth(3), 300);
    f.oGrid->fGridSizeHori(false, f.oGrid->x() + 1181);
    QCOMPARE(f.oGrid->width(), 1181);
    QCOMPARE(f.oTabl->width(), 1100);
    QCOMPARE(f.oTabl->columnWidth(3), 330);
    QCOMPARE(f.oTabl->columnWidth(4), 220);
    QCOMPARE(f.oTabl->columnWidth(5), 0);
    // Dragged from the left edge: the right edge stays, the columns follow.
    const int iRigh = f.oGrid->x() + f.oGrid->width();
    f.fDrag(f.oGrid->pos() + QPoint(0, 80), f.oGrid->pos() + QPoint(100, 80));
    QCOMPARE(f.oGrid->width(), 1081);
    QCOMPARE(f.oGrid->x() + f.oGrid->width(), iRigh);
    QCOMPARE(f.oTabl->columnWidth(3), 300);
    // The button strip follows the right edge.
    QCOMPARE(f.oGrid->fraSizR->x(), 1081 - 5);
}

void tst_grid::frameHeights()
{
    Frame f(983);
    f.oGrid->fGridSizeInit(800, 7);
    QCOMPARE(f.oGrid->maximumHeight(), 160);
    QCOMPARE(f.oGrid->height(), 160);
    f.oGrid->fGridSizeInit(800, 102);
    QCOMPARE(f.oGrid->maximumHeight(), 322);
    QCOMPARE(f.oGrid->width(), 800);
    f.oGrid->fGridSizeInit(300, 102);
    QCOMPARE(f.oGrid->width(), 500);
    QCOMPARE(f.oTabl->width(), 500 - 81);
    // The bottom edge of a grid above the menu bar grows it upward, away from the bar.
    const int iBott = f.oGrid->y() + f.oGrid->height();
    f.fDrag(f.oGrid->pos() + QPoint(300, 158), f.oGrid->pos() + QPoint(300, 158 + 100));
    QCOMPARE(f.oGrid->height(), 260);
    QCOMPARE(f.oGrid->y() + f.oGrid->height(), iBott);
    QCOMPARE(f.oTabl->height(), 260 - 33);
    QCOMPARE(f.oGrid->fraSizB->y(), 255);
    // Past the maximum height nothing changes.
    f.fDrag(f.oGrid->pos() + QPoint(300, 1), f.oGrid->pos() + QPoint(300, 1 - 100));
    QCOMPARE(f.oGrid->height(), 260);
}

void tst_grid::frameDragLimits()
{
    Frame f(983);
    QCOMPARE(f.oGrid->y(), 983 - 160);
    QVERIFY(f.oGrid->bLink);
    f.oGrid->fGridSizeInit(600, 7);
    f.oGrid->fRePosi();
    // Bound: the top stops at 41, the bottom 40 pixels above an unbound grid's lowest place.
    f.fDrag(f.oGrid->pos() + QPoint(300, 80), QPoint(f.oGrid->x() + 300, -500));
    QCOMPARE(f.oGrid->y(), 41);
    QCOMPARE(f.oMenu->y(), 41 - 40);
    f.fDrag(f.oGrid->pos() + QPoint(300, 80), QPoint(f.oGrid->x() + 300, 3000));
    QCOMPARE(f.oGrid->y(), 1023 - 160 - 40);
    QCOMPARE(f.oMenu->y(), 983);
    QCOMPARE(f.oMenu->x(), f.oGrid->x() + (600 - 226) / 2);
    // Unbound: the far left stops at 1 and the menu bar stays where it was.
    f.oGrid->fGridLink();
    QVERIFY(!f.oGrid->bLink);
    QVERIFY(!f.oMenu->bLink);
    const QPoint oMenu = f.oMenu->pos();
    f.fDrag(f.oGrid->pos() + QPoint(300, 80), QPoint(-900, f.oGrid->y() + 80));
    QCOMPARE(f.oGrid->x(), 1);
    f.fDrag(f.oGrid->pos() + QPoint(300, 80), QPoint(300, 3000));
    QCOMPARE(f.oGrid->y(), 1023 - 160);
    QCOMPARE(f.oMenu->pos(), oMenu);
}

void tst_grid::frameResizeBounds()
{
    Frame f(983);
    f.oGrid->fGridSizeInit(600, 7);
    const QRect oBefo = f.oGrid->geometry();
    f.oGrid->fGridSizeHori(false, f.oGrid->x() + 499);
    QCOMPARE(f.oGrid->geometry(), oBefo);
    f.oGrid->fGridSizeHori(true, f.oGrid->x() + f.oGrid->width() - 1279);
    QCOMPARE(f.oGrid->geometry(), oBefo);
    f.oGrid->fGridSizeHori(false, f.oGrid->x() + 500);
    QCOMPARE(f.oGrid->width(), 500);
    f.oGrid->fGridSizeVert(true, 1);
    QCOMPARE(f.oGrid->height(), 160);
}

void tst_grid::frameBinding()
{
    Frame f(20);
    // Menu bar in the upper half: the grid sits right below it.
    QCOMPARE(f.oGrid->y(), 60);
    f.oGrid->fGridSizeInit(600, 102);
    f.oGrid->fGridLink();
    f.fDrag(f.oGrid->pos() + QPoint(300, 80), f.oGrid->pos() + QPoint(100, 380));
    QCOMPARE(f.oMenu->y(), 20);
    QCOMPARE(f.oGrid->y(), 360);
    // Binding brings the menu bar to the grid at once, centred on it.
    f.oGrid->fGridLink();
    QVERIFY(f.oGrid->bLink);
    QVERIFY(f.oMenu->bLink);
    QCOMPARE(f.oMenu->y(), 360 - f.oMenu->frameGeometry().height());
    QCOMPARE(f.oMenu->x(), f.oGrid->x() + (600 - f.oMenu->frameGeometry().width()) / 2);
    // A bound grid in the upper half grows downward from either edge.
    f.fDrag(f.oGrid->pos() + QPoint(300, 1), f.oGrid->pos() + QPoint(300, 1 - 50));
    QCOMPARE(f.oGrid->y(), 360);
    QCOMPARE(f.oGrid->height(), 210);
}

// Every road that changes the grid frame's size leaves it whole on the screen and laid
// out for its size (title, table, edges and the eight buttons inside it), and a bound menu
// bar glued to it on the side it was on, whole on the screen too.
void tst_grid::frameWholeOnScreen_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("grid font 16 pt, long lines") << QStringLiteral("font16");
    QTest::newRow("grid font 20 pt, long lines") << QStringLiteral("font20");
    QTest::newRow("factory reset widens the frame") << QStringLiteral("reset");
    QTest::newRow("top edge of a bound grid in the lower half") << QStringLiteral("top");
}

void tst_grid::frameWholeOnScreen()
{
    QFETCH(QString, road);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Enough rows for the frame to grow to its tallest.
    Rows lRows;
    for (int i = 0; i < 6; ++i)
        lRows += fSampRows();
    if (road.startsWith(QLatin1String("font")))
        for (QStringList& lRow : lRows)
            lRow[3] = QStringLiteral("A long subtitle line that fills the text column, and more");
    fFill(lRows, true);
    diaGridSkin* oGrid = w->diaGrid;
    QVERIFY(oGrid->isVisible());
    bool bBelo = true;
    if (road.startsWith(QLatin1String("font"))) {
        // The frame fits its lines in the small font, away from the screen's left edge.
        QVERIFY2(oGrid->x() > 1, qPrintable(QString::number(oGrid->width())));
        QFont oFont = w->gGridFont;
        oFont.setPointSize(road == QLatin1String("font16") ? 16 : 20);
        objTestModa oPoke;
        w->fGridFontGet(oFont);
    } else if (road == QLatin1String("reset")) {
        // Narrower first, then back to the factory's 1278 pixels.
        oGrid->fGridSizeHori(false, oGrid->x() + 700);
        QCOMPARE(oGrid->width(), 700);
        objTestModa oPoke({}, objTestAnsw::Yess, [](QDialog* d) { d->reject(); });
        w->fSettBaseDial();
        QCOMPARE(oGrid->width(), 1278);
    } else {
        // The menu bar just below the middle of the screen, the grid bound above it; its top
        // edge dragged 150 pixels up.
        w->fraMenu->move(527, 560);
        w->fraMenu->iX = 527;
        w->fraMenu->iY = 560;
        oGrid->fRePosi();
        QCOMPARE(oGrid->y() + oGrid->height(), 560);
        const int iMenuY = w->fraMenu->y();
        oGrid->fGridSizeVert(false, 150);
        QCOMPARE(oGrid->height(), 310);
        QCOMPARE(w->fraMenu->y(), iMenuY);
    }
    const QRect oScre(1, 1, 1279, 1023);
    const QRect oFram = oGrid->geometry();
    QVERIFY2(
        oScre.contains(oFram),
        qPrintable(
            QStringLiteral("frame %1,%2 %3x%4").arg(oFram.x()).arg(oFram.y()).arg(oFram.width()).arg(oFram.height())));
    QCOMPARE(oGrid->iW, oFram.width());
    QCOMPARE(oGrid->iH, oFram.height());
    QCOMPARE(oGrid->labTitl->width(), oFram.width());
    QCOMPARE(w->griText->width(), oFram.width() - 81);
    QCOMPARE(w->griText->height(), oFram.height() - 33);
    const QList<QToolButton*> lButt = oGrid->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(lButt.size(), 8);
    for (int i = 0; i < lButt.size(); ++i) {
        QVERIFY2(QRect(QPoint(0, 0), oFram.size()).contains(lButt.at(i)->geometry()), qPrintable(QString::number(i)));
        QCOMPARE(lButt.at(i)->x(), oFram.width() - (i % 2 == 0 ? 69 : 39));
    }
    // The bound menu bar is on the side it was on, against the frame, on the screen.
    const QRect oMenu = w->fraMenu->frameGeometry();
    QVERIFY(oGrid->bLink);
    QCOMPARE(oMenu.y(), bBelo ? oFram.y() + oFram.height() : oFram.y() - oMenu.height());
    QVERIFY(oScre.contains(oMenu));
}

void tst_grid::linkButton()
{
    QVERIFY(fIconIs(w->butGridLink, ":/Imag/Melvo_link_none.png"));
    QVERIFY(w->diaGrid->bLink);
    w->fGridLink();
    QVERIFY(!w->diaGrid->bLink);
    QVERIFY(!w->fraMenu->bLink);
    QVERIFY(fIconIs(w->butGridLink, ":/Imag/Melvo_link_done.png"));
    w->fGridLink();
    QVERIFY(w->fraMenu->bLink);
    QVERIFY(fIconIs(w->butGridLink, ":/Imag/Melvo_link_none.png"));
    // The strip: eight 28-pixel buttons in two columns at the frame's right edge.
    const int iW = w->objWind.widt - 2;
    QCOMPARE(w->butGridInfo->geometry(), QRect(iW - 69, 36, 28, 28));
    QCOMPARE(w->butGridLink->geometry(), QRect(iW - 39, 126, 28, 28));
    QCOMPARE(w->butGridUndo->text(), QStringLiteral("Undo changes (in reverse chronology) [Ctrl+Z]"));
    QCOMPARE(w->diaGrid->height(), 160);
    QCOMPARE(w->griText->geometry(), QRect(2, 31, iW - 81, 128));
}

QTEST_MAIN(tst_grid)
#include "tst_grid.moc"
