#include "Melvo_winMain.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "melvoLang.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

namespace {
const QString cLangBase = QStringLiteral(":/Help/Melvo_Lang_En.txt");
const QString cLangOthe = QStringLiteral("./Melvo_Lang.txt");
const QString cHelpBase = QStringLiteral(":/Help/Melvo_Help_En.htm");
const QString cHelpOthe = QStringLiteral("./Melvo_Help.htm");
} // namespace

void winMain::fLangFileRead()
{
    const QString sPath = (gLang == 1) ? cLangOthe : cLangBase;
    oLang.setFileName(sPath);
    QByteArray sData;
    bool bRead = oLang.open(QIODevice::ReadOnly | QIODevice::Text);
    if (bRead) {
        sData = oLang.readAll();
        // A file that opens but fails while being read is as unusable as a missing one:
        // half a table would leave the operator with a mix of keys and texts.
        bRead = (oLang.error() == QFileDevice::NoError);
    }
    const QString sErro = oLang.errorString();
    oLang.close();
    if (!bRead) {
        // The table in use stays as it is, so the controls keep readable texts.
        messSkin oMess;
        oMess.fMess(winWind, fraMenu,
                    fL(QStringLiteral("FileProbWarnMess")) + QLatin1Char('|') + QDir::toNativeSeparators(sPath) +
                        QLatin1Char('|') + sErro,
                    fL(QStringLiteral("butOkOk")), QString());
        return;
    }

    const melvoLang::objLang oTabl = melvoLang::fLangPars(sData);
    if (gLang == 1 && radLangOthe)
        radLangOthe->setText(oTabl.name);
    gLangCode = oTabl.code;
    gLangText = oTabl.text;
}

QString winMain::fL(QString sI)
{
    return melvoLang::fLangFind(gLangCode, gLangText, sI);
}

QString winMain::fHelpFileRead()
{
    // The operator's own page replaces the built-in one only with the other interface
    // language, and only when it can be read; otherwise the English page is shown.
    if (gLang == 1) {
        oHelp.setFileName(cHelpOthe);
        if (oHelp.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QByteArray sData = oHelp.readAll();
            const bool bRead = (oHelp.error() == QFileDevice::NoError);
            oHelp.close();
            if (bRead)
                return QString::fromUtf8(sData);
        }
    }
    oHelp.setFileName(cHelpBase);
    if (!oHelp.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QString sPage = QString::fromUtf8(oHelp.readAll());
    oHelp.close();
    return sPage;
}

void winMain::fLAll()
{
    // Without the settings window there is no radio button to read the choice from: the
    // language set by the caller (the configuration reader) stands.
    if (radLangOthe)
        gLang = radLangOthe->isChecked() ? 1 : 0;
    fLangFileRead();

    // Controls are built by several windows at different times: a control not built yet
    // gets its text when it is built.
    auto fSet = [this](auto* pCont, const char* pKeyx) {
        if (pCont)
            pCont->setText(fL(QString::fromLatin1(pKeyx)));
    };
#define MELVO_SET(w) fSet(w, #w)
    MELVO_SET(butExit);
    MELVO_SET(butFile);
    MELVO_SET(butFont);
    MELVO_SET(butGridClea);
    MELVO_SET(butGridEdit);
    MELVO_SET(butGridFind);
    MELVO_SET(butGridGoto);
    MELVO_SET(butGridInfo);
    MELVO_SET(butGridSave);
    MELVO_SET(butGridUndo);
    MELVO_SET(butHelp);
    MELVO_SET(butHoriCent);
    MELVO_SET(butHoriLeft);
    MELVO_SET(butHoriRigh);
    MELVO_SET(butLocaCent);
    MELVO_SET(butLocaDown);
    MELVO_SET(butLocaLeft);
    MELVO_SET(butLocaRigh);
    MELVO_SET(butLocaUpup);
    MELVO_SET(butProjAcce);
    MELVO_SET(butProjBack);
    MELVO_SET(butProjDece);
    MELVO_SET(butProjDown);
    MELVO_SET(butProjJump);
    MELVO_SET(butProjPlay);
    MELVO_SET(butProjUpup);
    MELVO_SET(butRoll);
    MELVO_SET(butRowsOutl);
    MELVO_SET(butSett);
    MELVO_SET(butSettBase);
    MELVO_SET(butTextColo);
    MELVO_SET(butTextBack);
    MELVO_SET(butVertBott);
    MELVO_SET(butVertCent);
    MELVO_SET(butVertTopy);
    MELVO_SET(butWindBack);
    MELVO_SET(chkSecoText);
    MELVO_SET(chkSecoItal);
    MELVO_SET(labGridColo);
    MELVO_SET(labGridFont);
    MELVO_SET(labJumpBase);
    MELVO_SET(labRowsOutl);
    MELVO_SET(labShedBack);
    MELVO_SET(labShedText);
    MELVO_SET(labShedHeig);
    MELVO_SET(labShedRota);
    MELVO_SET(labShedShow);
    MELVO_SET(labShedSpac);
    MELVO_SET(labShedTit0);
    MELVO_SET(labShedTit1);
    MELVO_SET(labShedTit2);
    MELVO_SET(labShedTit3);
    MELVO_SET(labShedTit4);
    MELVO_SET(labTaskShow);
    MELVO_SET(labTextAliH);
    MELVO_SET(labTextAliV);
    MELVO_SET(labTextFont);
    MELVO_SET(labWindBack);
    MELVO_SET(labWorkLang);
    MELVO_SET(texRowsBack);
    MELVO_SET(texRowsDime);
    MELVO_SET(texRowsFram);
    MELVO_SET(texRowsLoca);
    MELVO_SET(texRowsRota);
    MELVO_SET(texRowsSpac);
    MELVO_SET(texRowsText);
    MELVO_SET(radGridDark);
    MELVO_SET(radGridWhit);
    MELVO_SET(radTaskHide);
    MELVO_SET(radTaskShow);
#undef MELVO_SET

    fSet(butGridLink, "butLink");
    fSet(butShedHoC0, "butHoriCent");
    fSet(butShedHoL0, "butHoriLeft");
    fSet(butShedHoR0, "butHoriRigh");
    fSet(butShedVeB0, "butVertBott");
    fSet(butShedVeC0, "butVertCent");
    fSet(butShedVeT0, "butVertTopy");
    fSet(labShedHori, "labTextAliH");
    fSet(labShedVert, "labTextAliV");
    fSet(radSaveExiF, "radExitSavF");
    fSet(radSaveExiP, "radExitSavP");
    if (diaSett)
        fSet(diaSett->labTitl, "diaSett");
    if (labClok)
        labClok->setToolTip(fL(QStringLiteral("labClok")));
    if (labTime)
        labTime->setToolTip(fL(QStringLiteral("labTime")));
    if (tabSett) {
        for (int i = 0; i < tabSett->count() && i < 4; ++i)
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
