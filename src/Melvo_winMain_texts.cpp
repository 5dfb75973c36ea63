// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_winMain.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_rowsDocu.h"
#include "melvoFile.h"
#include "melvoLang.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace {
const QString cLangBase = QStringLiteral(":/Help/Melvo_Lang_En.txt");
const QString cLangOthe = QStringLiteral("./Melvo_Lang.txt");
const QString cHelpBase = QStringLiteral(":/Help/Melvo_Help_En.htm");
const QString cHelpOthe = QStringLiteral("./Melvo_Help.htm");
} // namespace

void winMain::fLangFileRead()
{
    const QString sPath = (gLang == 1) ? cLangOthe : cLangBase;
    const melvoFile::Read oRead = melvoFile::fFileOwnx(sPath, melvoFile::OwnxLang);
    if (oRead.eKind != melvoFile::Good) {
        // A file that cannot be read whole is as unusable as a missing one: half a table
        // would leave the operator with a mix of keys and texts. The table in use stays
        // as it is, so the controls keep readable texts.
        fOwnxProb(sPath, oRead, melvoFile::OwnxLang);
        return;
    }

    const melvoLang::objLang oTabl = melvoLang::fLangPars(oRead.bByte);
    if (gLang == 1 && radLangOthe)
        radLangOthe->setText(oTabl.name);
    gLangCode = oTabl.code;
    gLangText = oTabl.text;
}

void winMain::fOwnxProb(const QString& sPath, const melvoFile::Read& oRead, melvoFile::Ownx eOwnx)
{
    const QString sMess = fL(QStringLiteral("FileProbWarnMess")) + QLatin1Char('|') + QDir::toNativeSeparators(sPath) +
                          QLatin1Char('|') + fFileReadErro(oRead, melvoFile::fFileOwnxMaxi(eOwnx));
    // Before the window is up (its own files are read while it is built) the box would come
    // first and alone: it comes once the window is there.
    // A file read twice meanwhile (the configuration, against each screen) is told once.
    if (!isVisible()) {
        if (gOwnxHeld.contains(sMess))
            return;
        gOwnxHeld.append(sMess);
        QTimer::singleShot(0, this, [this, sMess] {
            gOwnxHeld.removeOne(sMess);
            fMessNote(sMess);
        });
        return;
    }
    fMessNote(sMess);
}

QString winMain::fL(QString sI)
{
    return melvoLang::fLangFind(gLangCode, gLangText, sI);
}

QString winMain::fHelpFileRead()
{
    // The operator's own page replaces the built-in one only with the other interface
    // language, and only when it can be read (a regular file of at most 4 MB); otherwise
    // the English page is shown.
    if (gLang == 1) {
        const melvoFile::Read oRead = melvoFile::fFileOwnx(cHelpOthe, melvoFile::OwnxHelp);
        if (oRead.eKind == melvoFile::Good)
            return QString::fromUtf8(oRead.bByte);
    }
    return QString::fromUtf8(melvoFile::fFileOwnx(cHelpBase, melvoFile::OwnxHelp).bByte);
}

QString winMain::fLAllKeyx(const QString& pName)
{
    // Controls whose text key is not their name. The rows of the Advanced tab end in the
    // line's digit; the clock read-outs carry their texts as tool tips (set apart), and the
    // other-language button shows the language's own name.
    // clang-format off
    static const QHash<QString, QString> cAlia = {
        {"butGridLink", "butLink"},     {"butGridFont", "butFont"},     {"labShedHori", "labTextAliH"},
        {"labShedVert", "labTextAliV"}, {"labShedOutl", "labRowsOutl"}, {"radSaveExiF", "radExitSavF"},
        {"radSaveExiP", "radExitSavP"}, {"butShedHoC", "butHoriCent"},  {"butShedHoL", "butHoriLeft"},
        {"butShedHoR", "butHoriRigh"},  {"butShedVeB", "butVertBott"},  {"butShedVeC", "butVertCent"},
        {"butShedVeT", "butVertTopy"},  {"labClok", QString()},         {"labTime", QString()},
        {"labPuls", QString()},         {"radLangOthe", QString()}};
    // clang-format on
    if (pName.isEmpty())
        return QString();
    QString sStem = pName;
    if (pName.startsWith(QLatin1String("butShed")) && pName.back().isDigit())
        sStem.chop(1);
    const auto oAlia = cAlia.constFind(sStem);
    return oAlia == cAlia.constEnd() ? pName : oAlia.value();
}

void winMain::fLAll()
{
    // Without the settings window there is no radio button to read the choice from: the
    // language set by the caller (the configuration reader) stands.
    if (radLangOthe)
        gLang = radLangOthe->isChecked() ? 1 : 0;
    fLangFileRead();

    // Every control named after its text key (or after a key of the alias table) takes
    // its text again; controls not built yet get theirs when they are built. A caption
    // built with a leading blank keeps it.
    // The keys are those of the built-in table: a key the chosen file lacks shows as itself.
    static const QStringList cKeyx = [] {
        QFile oBase(cLangBase);
        return oBase.open(QIODevice::ReadOnly) ? melvoLang::fLangPars(oBase.readAll()).code : QStringList();
    }();
    for (QWidget* oWidg : findChildren<QWidget*>()) {
        const QString sKeyx = fLAllKeyx(oWidg->objectName());
        if (sKeyx.isEmpty() || !cKeyx.contains(sKeyx))
            continue;
        auto fSet = [this, &sKeyx](auto* pCont) {
            const QString sText = pCont->text();
            qsizetype iLead = 0;
            while (iLead < sText.size() && sText.at(iLead) == QLatin1Char(' '))
                ++iLead;
            pCont->setText(sText.left(iLead) + fL(sKeyx));
        };
        if (auto* oButt = qobject_cast<QAbstractButton*>(oWidg))
            fSet(oButt);
        else if (auto* oLabe = qobject_cast<QLabel*>(oWidg))
            fSet(oLabe);
    }
    if (diaSett && diaSett->labTitl)
        diaSett->labTitl->setText(fL(QStringLiteral("diaSett")));
    fOutpList();
    fOutpPrev();
    fNetxStat();
    if (labClok)
        labClok->setToolTip(fL(QStringLiteral("labClok")));
    if (labTime)
        labTime->setToolTip(fL(QStringLiteral("labTime")));
    if (labPuls)
        labPuls->setToolTip(fL(QStringLiteral("labPuls")));
    if (tabSett) {
        for (int i = 0; i < tabSett->count(); ++i)
            tabSett->setTabText(i, fL(QStringLiteral("tabSett") + QString::number(i)));
    }

    if (gGridShow)
        fGridTitle();
    if (diaGrid)
        diaGrid->fWorkLang(gLangCode, gLangText);
    if (griText)
        griText->fWorkLang(gLangCode, gLangText);
    fRowsInit();
}

void winMain::fHelpDial()
{
    if (gAuto && gPlay)
        return;
    if (gHelpDial) {
        if (diaHelp)
            diaHelp->close();
        gHelpDial = false;
        return;
    }
    gHelpDial = true;

    // A new window at every opening; the one closed before goes once its events are done.
    if (diaHelp)
        diaHelp->deleteLater();
    diaHelp = new diaSkin(winWind, fraMenu, fL(QStringLiteral("diaHelp")) + QStringLiteral("  \u00b7  Melvo ") + gVers,
                          740, 700, 1, 1);
    connect(diaHelp, &diaSkin::sClosed, this, &winMain::fHelpDialClos);

    texHelp = new QTextEdit(diaHelp);
    // The page may be the operator's file: it shows the program's images and reads nothing.
    texHelp->setDocument(new ownxDocu(texHelp));
    texHelp->setGeometry(3, 31, 740 - 5, 700 - 33);
    texHelp->setStyleSheet(QStringLiteral("QTextEdit {border:none;padding:5px;} QScrollBar:vertical "
                                          "{width:10px;background-color:#252525;margin:10 0 10 0;border:none;}"));
    texHelp->setReadOnly(true);
    // Read with the mouse only: focused, the page would keep Down, Space and the page
    // keys for scrolling, and the subtitles would stop answering them.
    texHelp->setFocusPolicy(Qt::NoFocus);
    texHelp->setFrameStyle(QFrame::NoFrame);
    texHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texHelp->setContentsMargins(1, 0, 1, 0);
    texHelp->setFont(gRowsFont);
    texHelp->setWordWrapMode(QTextOption::WordWrap);
    texHelp->document()->setDocumentMargin(0);
    texHelp->setHtml(fHelpFileRead());

    diaHelp->show();
    diaHelp->raise();
    diaHelp->setFocus();
}

void winMain::fHelpDialClos()
{
    gHelpDial = false;
}

void winMain::fMessNote(const QString& sMess, QWidget* pPare)
{
    messSkin oMess;
    oMess.fMess(pPare ? pPare : (winWind ? winWind : this), fraMenu, sMess, fL(QStringLiteral("butOkOk")), QString());
}

QString winMain::fMessPath(const QString& sKeyx, const QString& sPath, const QString& sErro)
{
    QString sMess = fL(sKeyx) + QLatin1Char('|') + QDir::toNativeSeparators(sPath);
    if (!sErro.isEmpty())
        sMess += QLatin1Char('|') + sErro;
    return sMess;
}
