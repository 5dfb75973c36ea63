#include "melvoLang.h"

#include <QList>

namespace melvoLang {
namespace {
// The columns count characters, not UTF-16 units: a character outside the Basic
// Multilingual Plane at a column edge is kept whole or left out whole.
QString fLangCut(const QString &sText, qsizetype iFrom, qsizetype iLeng)
{
    const QList<uint> lCode = sText.toUcs4();
    if (iFrom >= lCode.size() || iLeng <= 0)
        return QString();
    const QList<uint> lPart = lCode.mid(iFrom, iLeng);
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(lPart.constData()), lPart.size());
}
} // namespace

QString fLangHead(const QString &sLine)
{
    const QString sName = fLangCut(sLine.trimmed(), 0, cKeyxLeng).trimmed();
    const qsizetype iCode = sName.toUcs4().size();
    if (iCode < 2)
        return QString();
    return fLangCut(sName, 1, iCode - 2);
}

bool fLangLine(const QString &sLine, QString &sKeyx, QString &sText)
{
    const QString sTrim = sLine.trimmed();
    if (sTrim.isEmpty())
        return false;
    sKeyx = fLangCut(sTrim, 0, cKeyxLeng).trimmed();
    sText = fLangCut(sTrim, cTextStar, cTextLeng).trimmed();
    return true;
}

objLang fLangPars(const QByteArray &pData)
{
    objLang oLang;
    QByteArray sData = pData;
    if (sData.startsWith("\xEF\xBB\xBF"))
        sData.remove(0, 3);
    const QList<QByteArray> sLine = sData.split('\n');
    oLang.name = fLangHead(QString::fromUtf8(sLine.value(0)));
    for (int i = 1; i < sLine.size(); ++i) {
        QString sKeyx;
        QString sText;
        if (!fLangLine(QString::fromUtf8(sLine.at(i)), sKeyx, sText))
            continue;
        oLang.code.append(sKeyx);
        oLang.text.append(sText);
    }
    return oLang;
}

QString fLangFind(const QStringList &pCode, const QStringList &pText, const QString &sKeyx)
{
    const int i = pCode.indexOf(sKeyx);
    if (i < 0 || i >= pText.size())
        return sKeyx;
    return pText.at(i);
}

QString fLangForm(const QString &sKeyx, const QString &sText)
{
    const qsizetype iCode = sKeyx.toUcs4().size();
    return sKeyx + QString(qMax<qsizetype>(0, cTextStar - iCode), QLatin1Char(' ')) + sText;
}
} // namespace melvoLang
