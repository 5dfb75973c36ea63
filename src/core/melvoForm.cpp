#include "melvoForm.h"

namespace melvoForm {
namespace {
// One pair of tags and the flag that says the style is still open.
void fTagsBala(QString& sLine, const QString& sOpen, const QString& sClos, bool& bCarr, bool& bChan)
{
    const bool bOpen = sLine.contains(sOpen);
    const bool bClos = sLine.contains(sClos);
    if (bOpen && !bClos) {
        sLine.append(sClos);
        bChan = true;
        bCarr = true;
    } else if (bClos && !bOpen) {
        sLine.prepend(sOpen);
        bChan = true;
        bCarr = false;
    }
}
} // namespace

QString fLineTidy(QString sLine)
{
    sLine = sLine.trimmed();
    sLine.replace(QLatin1Char('\t'), QLatin1Char(' '));
    // QString::replace works left to right on non-overlapping matches and never rescans
    // its output, so a run of n spaces becomes a run of n/2 rounded up.
    sLine.replace(QStringLiteral("  "), QStringLiteral(" "));
    static const char* const sPair[13][2] = {
        {" .", "."}, {" :", ":"}, {" ,", ","}, {" !", "!"}, {" ?", "?"}, {"( ", "("}, {" )", ")"},
        {"[ ", "["}, {" ]", "]"}, {"{ ", "{"}, {" }", "}"}, {"<<", "<"}, {">>", ">"},
    };
    for (const auto& p : sPair)
        sLine.replace(QLatin1String(p[0]), QLatin1String(p[1]));
    return sLine;
}

QString fLineForm(QString sLine, Carry& pCarr)
{
    sLine = fLineTidy(sLine);
    bool bChan = false;
    fTagsBala(sLine, QStringLiteral("<b>"), QStringLiteral("</b>"), pCarr.bB, bChan);
    fTagsBala(sLine, QStringLiteral("<i>"), QStringLiteral("</i>"), pCarr.bI, bChan);
    fTagsBala(sLine, QStringLiteral("<u>"), QStringLiteral("</u>"), pCarr.bU, bChan);
    if (!bChan) {
        if (pCarr.bB)
            sLine = QStringLiteral("<b>") + sLine + QStringLiteral("</b>");
        if (pCarr.bI)
            sLine = QStringLiteral("<i>") + sLine + QStringLiteral("</i>");
        if (pCarr.bU)
            sLine = QStringLiteral("<u>") + sLine + QStringLiteral("</u>");
    }
    return sLine;
}

QString fTextClean(QString sText)
{
    sText = sText.trimmed();
    static const char* const sTags[6] = {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>"};
    for (const char* t : sTags)
        sText.remove(QLatin1String(t));
    return sText;
}

int fTextChar(const QString& sText)
{
    int iChar = 0;
    const int iLeng = sText.size();
    for (int i = 0; i < iLeng; ++i, ++iChar)
        if (sText.at(i).isHighSurrogate() && i + 1 < iLeng && sText.at(i + 1).isLowSurrogate())
            ++i;
    return iChar;
}

QStringList fTextPart(const QString& sLine)
{
    return sLine.trimmed().split(QLatin1Char('\\'));
}

TextResu fTextRead(const QStringList& lLine, const std::function<QString(const QString&)>& fForm,
                   const std::function<bool(int, int, const QString&, const QString&)>& fMeas,
                   const std::function<void(int, const QString (&)[4])>& fStor, const std::function<void(int)>& fProg)
{
    TextResu oResu;
    const int iLast = int(lLine.size());
    for (int iRows = 1; iRows <= iLast; ++iRows) {
        if (fProg)
            fProg(iRows);
        const QStringList lPart = fTextPart(lLine.at(iRows - 1));
        QString sForm[4];
        for (int k = 0; k < 4 && k < lPart.size(); ++k) {
            sForm[k] = fForm(lPart.at(k));
            if (fMeas && fMeas(iRows, k, lPart.at(k), sForm[k])) {
                oResu.bStop = true;
                return oResu;
            }
        }
        if (fStor)
            fStor(iRows, sForm);
        oResu.iPart = qMax(oResu.iPart, int(lPart.size()));
    }
    return oResu;
}
} // namespace melvoForm
