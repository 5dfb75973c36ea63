// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_diaButt.h"

#include "Melvo_diaSkin.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QTextDocument>
#include <QToolTip>

namespace {

// A tool-tip request shows the button's own text; everything else takes the plain
// widget road, so a disabled button lets mouse presses through to the frame below.
bool fButtTips(QToolButton* pButt, QEvent* pEven)
{
    if (pEven->type() != QEvent::ToolTip)
        return false;
    auto* iHelp = static_cast<QHelpEvent*>(pEven);
    fTipsShow(pButt, iHelp->globalPos(), pButt->text());
    return true;
}

// Hides the tip shown for one widget when the pointer leaves it, and then goes.
class objTipsHide : public QObject
{
public:
    explicit objTipsHide(QWidget* pWidg) : QObject(pWidg) { pWidg->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* pEven) override
    {
        switch (pEven->type()) {
        case QEvent::Leave:
        case QEvent::Hide:
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::WindowDeactivate:
            QToolTip::hideText();
            deleteLater();
            break;
        default: break;
        }
        return false;
    }
};

// Space never clicks a focused button: it steps on as an arrow key would. Escape, Return
// and Enter are swallowed so that a stray press cannot fire a command.
bool fButtKeys(QToolButton* pButt, QKeyEvent* pEven)
{
    const int iKey = pEven->key();
    if (iKey == Qt::Key_Space && (pEven->modifiers() == Qt::NoModifier || pEven->modifiers() == Qt::ShiftModifier)) {
        pEven->accept();
        const int iStep = pEven->modifiers() == Qt::NoModifier ? Qt::Key_Down : Qt::Key_Up;
        QKeyEvent iArro(QEvent::KeyPress, iStep, Qt::NoModifier, QString());
        QCoreApplication::sendEvent(pButt, &iArro);
        return true;
    }
    if (iKey == Qt::Key_Escape || iKey == Qt::Key_Return || iKey == Qt::Key_Enter) {
        pEven->accept();
        return true;
    }
    // The toolkit would move the focus along the buttons on an arrow key, and the
    // operator's Down would step nothing: arrows climb to the frame, which hands them on.
    if (iKey == Qt::Key_Up || iKey == Qt::Key_Down || iKey == Qt::Key_Left || iKey == Qt::Key_Right) {
        pEven->ignore();
        return true;
    }
    return false;
}

// Icon buttons are clicked, never focused: when a dialog closes, the focus must not land
// on a button that keeps keys the operator meant for the subtitles.
void fButtFocu(QToolButton* pButt)
{
    pButt->setFocusPolicy(Qt::NoFocus);
}

} // namespace

void fTipsShow(QWidget* pWidg, const QPoint& pPosi, const QString& pText)
{
    if (pText.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    // Tips are texts of the language file: shown as written, never read as markup, which
    // could name files to load.
    QToolTip::showText(pPosi, Qt::mightBeRichText(pText) ? Qt::convertFromPlainText(pText) : pText, nullptr);
    if (pWidg && !pWidg->findChild<objTipsHide*>(QString(), Qt::FindDirectChildrenOnly))
        new objTipsHide(pWidg);
}

// ---------------------------------------------------------------------------
// butToolC
// ---------------------------------------------------------------------------

butToolC::butToolC(QWidget* pPare, QPixmap pixmap, QString text, bool autoRepeat) : QToolButton(pPare)
{
    QSize iSize(28, 28);
    const QChar iCode = text.isEmpty() ? QChar() : text.at(0);
    bool bCode = true;
    if (iCode == QLatin1Char('L'))
        iSize = QSize(35, 35);
    else if (iCode == QLatin1Char('M'))
        iSize = QSize(28, 28);
    else if (iCode == QLatin1Char('S'))
        iSize = QSize(17, 17);
    else if (iCode == QLatin1Char('R'))
        iSize = QSize(65, 35);
    else
        bCode = false;
    setIcon(QIcon(pixmap));
    // Without a known size code the whole text is the tool tip, at the menu-bar size.
    setText(bCode ? text.mid(1) : text);
    setStyleSheet(QStringLiteral("border:none;"));
    setContentsMargins(0, 0, 0, 0);
    resize(iSize);
    setIconSize(QSize(iSize.width() - 3, iSize.height() - 3));
    fButtFocu(this);
    setAutoRepeat(autoRepeat);
    if (autoRepeat) {
        setAutoRepeatInterval(50);
        setAutoRepeatDelay(200);
    }
}

bool butToolC::event(QEvent* event)
{
    if (fButtTips(this, event))
        return true;
    return QWidget::event(event);
}

void butToolC::keyPressEvent(QKeyEvent* event)
{
    if (!fButtKeys(this, event))
        QToolButton::keyPressEvent(event);
}

// ---------------------------------------------------------------------------
// butToolX
// ---------------------------------------------------------------------------

butToolX::butToolX(QWidget* parent) : QToolButton(parent)
{
    resize(17, 17);
    setStyleSheet(QStringLiteral("border:none;"));
    setContentsMargins(0, 0, 0, 0);
    setIconSize(QSize(16, 16));
    fButtFocu(this);
    setAutoRepeat(true);
    setAutoRepeatInterval(50);
    setAutoRepeatDelay(200);
}

bool butToolX::event(QEvent* event)
{
    if (fButtTips(this, event))
        return true;
    return QWidget::event(event);
}

void butToolX::keyPressEvent(QKeyEvent* event)
{
    if (!fButtKeys(this, event))
        QToolButton::keyPressEvent(event);
}

// ---------------------------------------------------------------------------
// butSpin
// ---------------------------------------------------------------------------

butSpin::butSpin(QWidget* wParent, int iX, int iY, int iMin, int iMax, int iStep, int iValu) : QSpinBox(wParent)
{
    parWin = wParent;
    setStyleSheet(QStringLiteral("height:24px;color:#ffffff;border:1px solid #777777;background-color:#eeeeee;"
                                 "color:#000000;"));
    move(iX, iY);
    setRange(iMin, iMax);
    setSingleStep(iStep);
    setValue(iValu);
}

void butSpin::keyPressEvent(QKeyEvent* event)
{
    const int iKey = event->key();
    const bool bEdit = (iKey >= Qt::Key_0 && iKey <= Qt::Key_9) || iKey == Qt::Key_Minus || iKey == Qt::Key_Delete ||
                       iKey == Qt::Key_Backspace || iKey == Qt::Key_Left || iKey == Qt::Key_Right;
    if (bEdit) {
        QSpinBox::keyPressEvent(event);
        return;
    }
    // Up, Down, Page Up, Page Down and Return are the operator's commands, not steps of the value.
    fKeysForw(parWin, event);
}
