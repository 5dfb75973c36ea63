// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_TESTKIT_H
#define MELVO_TESTKIT_H

// What the GUI tests share: answering the modal boxes and dialogs the program opens, from
// inside their own event loops, while keeping what they said; the main window with its key
// table replaced by a recorder; the subtitle table filled as a reader fills it; the
// fixtures copied out of the source tree before they are loaded.

#include "Melvo_winMain.h"
#include "melvoForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace melvoTestKit {
// One answer to a message box: its Yes (or accept) button, its No (or reject) button, its
// first button, the Return key, the Escape key, or the button whose text contains a text.
struct objTestAnsw
{
    enum Kind { Yess, NoNo, Firs, Retu, Esca, Text };
    Kind kind = Yess;
    QString text;
    objTestAnsw(Kind pKind = Yess) : kind(pKind) {}
    objTestAnsw(const char* pText) : kind(Text), text(QString::fromUtf8(pText)) {}
    objTestAnsw(QString pText) : kind(Text), text(std::move(pText)) {}
    objTestAnsw(bool pYess) : kind(pYess ? Yess : NoNo) {}
};

// Answers every modal window that opens while it lives: message boxes with the answers
// given in turn and then with pRest; other modal dialogs by pDial (or by closing them).
class objTestModa : public QObject
{
public:
    explicit objTestModa(QList<objTestAnsw> pAnsw = {}, objTestAnsw pRest = objTestAnsw::Yess,
                         std::function<void(QDialog*)> pDial = {})
        : lAnsw(std::move(pAnsw)), oRest(std::move(pRest)), fDial(std::move(pDial))
    {
        oPoll.setInterval(5);
        connect(&oPoll, &QTimer::timeout, this, [this] { fPoll(); });
        oPoll.start();
    }

    QList<objTestAnsw> lAnsw; // the answers still to give
    QStringList lText;        // each box's text, as the program set it
    QStringList lLine;        // the same, each shown line trimmed, joined by "|"
    QList<int> lButt;         // each box's number of buttons
    QStringList lClas;        // the class of every modal window answered
    int iDial = 0;            // modal dialogs other than message boxes

private:
    void fPoll()
    {
        QWidget* oModa = QApplication::activeModalWidget();
        if (!oModa || !oModa->isVisible())
            return;
        for (const QPointer<QWidget>& oDone : std::as_const(lDone))
            if (oDone == oModa)
                return;
        lDone.append(oModa);
        lClas.append(QString::fromLatin1(oModa->metaObject()->className()));
        if (auto* oBox = qobject_cast<QMessageBox*>(oModa)) {
            fBoxx(oBox, lAnsw.isEmpty() ? oRest : lAnsw.takeFirst());
            return;
        }
        ++iDial;
        if (auto* oDial = qobject_cast<QDialog*>(oModa); oDial && fDial)
            fDial(oDial);
        else if (auto* oDial = qobject_cast<QDialog*>(oModa))
            oDial->done(0);
        else
            oModa->close();
    }

    void fBoxx(QMessageBox* pBox, const objTestAnsw& pAnsw)
    {
        lText.append(pBox->text());
        QStringList lPart = pBox->text().split(QLatin1Char('\n'));
        for (QString& sPart : lPart)
            sPart = sPart.trimmed();
        lLine.append(lPart.join(QLatin1Char('|')));
        const QList<QAbstractButton*> lList = pBox->buttons();
        lButt.append(int(lList.size()));
        if (pAnsw.kind == objTestAnsw::Retu || pAnsw.kind == objTestAnsw::Esca) {
            QTest::keyClick(pBox, pAnsw.kind == objTestAnsw::Retu ? Qt::Key_Return : Qt::Key_Escape);
            return;
        }
        QAbstractButton* oPick = nullptr;
        for (QAbstractButton* oButt : lList) {
            const QMessageBox::ButtonRole eRole = pBox->buttonRole(oButt);
            const bool bYess = eRole == QMessageBox::AcceptRole || eRole == QMessageBox::YesRole;
            if (!oPick && ((pAnsw.kind == objTestAnsw::Yess && bYess) || (pAnsw.kind == objTestAnsw::NoNo && !bYess) ||
                           (pAnsw.kind == objTestAnsw::Text && oButt->text().contains(pAnsw.text))))
                oPick = oButt;
        }
        // A box of one button has one answer; so has a box asked for its first button.
        if (!oPick && !lList.isEmpty() && (lList.size() == 1 || pAnsw.kind != objTestAnsw::NoNo))
            oPick = lList.first();
        if (oPick)
            oPick->click();
        else
            pBox->reject();
    }

    objTestAnsw oRest;
    std::function<void(QDialog*)> fDial;
    QList<QPointer<QWidget>> lDone;
    QTimer oPoll;
};
// Runs pDo on the question box from inside its own modal loop. If no box turns up the
// modal widget is closed anyway so a failing test cannot hang the suite.
inline void fModaDo(std::function<void(QMessageBox*)> pDo, bool* bSeen)
{
    QTimer::singleShot(0, [pDo, bSeen]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        *bSeen = box != nullptr;
        if (box)
            pDo(box);
        else if (QWidget* other = QApplication::activeModalWidget())
            other->close();
    });
}

#ifdef MELVO_TEST_DATA
// A copy of the fixture sName of tests/data in pDir, named pAs (its own name by default):
// a load writes beside its file (the log of a file with problems), and never into the
// source tree. Empty when it could not be copied.
inline QString fDataCopy(const QTemporaryDir& pDir, const QString& sName, const QString& pAs = QString())
{
    const QString sCopy = pDir.filePath(pAs.isEmpty() ? sName : pAs);
    QFile::remove(sCopy);
    return QFile::copy(QStringLiteral(MELVO_TEST_DATA "/") + sName, sCopy) ? sCopy : QString();
}
#endif

// Fills the subtitle table as a reader leaves it, through the readers' own storing path:
// the mode of the file kind and an empty table (fFileReadInit), each subtitle stored and
// offered to the statistics as if read from a file (fFileRowsStore), the display fitted
// and the grid shown (fFileReadDone), then the first row of the timed or the plain mode.
// Each subtitle is {time in, time out, line 1 .. line 4}; a plain-text file has no times.
// pLine: the display lines the file asks for; -1: as many as its longest subtitle has.
// False when there is no table or a line was refused.
inline bool fGridFill(winMain& w, const QList<QStringList>& lSubs, bool pSrtx, int pLine = -1)
{
    if (!w.griText)
        return false;
    // The kind is the opening's, from the file's name, before the reader starts.
    w.gSrtx = pSrtx;
    w.fFileReadInit(pSrtx);
    std::vector<melvoForm::Subt> lSubt;
    int iMost = 1;
    for (const QStringList& lSub : lSubs) {
        melvoForm::Subt oSubt;
        if (pSrtx) {
            oSubt.sTinx = lSub.value(0);
            oSubt.sTout = lSub.value(1);
        }
        for (int k = 0; k < 4; ++k) {
            oSubt.sText[k] = lSub.value(k + 2);
            if (!oSubt.sText[k].isEmpty())
                oSubt.iMeas = k + 1;
        }
        oSubt.iLine = oSubt.iRows = int(lSubt.size()) + 1;
        iMost = qMax(iMost, oSubt.iMeas);
        lSubt.push_back(std::move(oSubt));
    }
    if (w.fFileRowsStore(lSubt, QString(), [](int) { return false; }))
        return false;
    w.fFileReadDone(pLine < 0 ? iMost : pLine);
    if (pSrtx)
        w.fAutoInit();
    else
        w.fManuInit();
    return true;
}

// The real main window, with its key table replaced by a recorder of the keys that reach it.
class winKeys : public winMain
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        keys.append(event->key());
        event->accept();
    }
};
// Counts the paints of the progress bars while it lives: those fCoun takes, when given (it
// may act as well, e.g. press a key once the bar stands at a value).
class objTestPain : public QObject
{
public:
    explicit objTestPain(std::function<bool(QProgressBar*)> pCoun = {}) : fCoun(std::move(pCoun))
    {
        qApp->installEventFilter(this);
    }
    ~objTestPain() override { qApp->removeEventFilter(this); }
    int iCoun = 0;

protected:
    bool eventFilter(QObject* pObje, QEvent* pEven) override
    {
        auto* pProg = qobject_cast<QProgressBar*>(pObje);
        if (pEven->type() == QEvent::Paint && pProg && (!fCoun || fCoun(pProg)))
            ++iCoun;
        return false;
    }

private:
    std::function<bool(QProgressBar*)> fCoun;
};

} // namespace melvoTestKit

#endif
