#include "melvoLang.h"

#include <QList>

namespace melvoLang {
QString fLangHead(const QString &sLine)
{
    const QString sName = sLine.trimmed().left(cKeyxLeng).trimmed();
    if (sName.size() < 2)
        return QString();
    return sName.mid(1, sName.size() - 2);
}

bool fLangLine(const QString &sLine, QString &sKeyx, QString &sText)
{
    const QString sTrim = sLine.trimmed();
    if (sTrim.isEmpty())
        return false;
    sKeyx = sTrim.left(cKeyxLeng).trimmed();
    sText = sTrim.mid(cTextStar, cTextLeng).trimmed();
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
    return sKeyx.leftJustified(cTextStar, QLatin1Char(' ')) + sText;
}
} // namespace melvoLang
