// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoLang.h"

#include <QList>

namespace melvoLang {
namespace {
// The number of characters of a text: a surrogate pair counts one.
qsizetype fLangChar(const QString& sText)
{
    qsizetype iChar = 0;
    for (qsizetype i = 0; i < sText.size(); ++i, ++iChar)
        if (sText.at(i).isHighSurrogate() && i + 1 < sText.size() && sText.at(i + 1).isLowSurrogate())
            ++i;
    return iChar;
}

// The columns count characters, not UTF-16 units: a character outside the Basic
// Multilingual Plane at a column edge is kept whole or left out whole. The cut is made in
// the text itself, so every character, a byte-order mark included, comes through as it is.
QString fLangCut(const QString& sText, qsizetype iFrom, qsizetype iLeng)
{
    // UTF-16 position of the character number iChar (or the end of the text).
    const auto fUnit = [&sText](qsizetype iChar) {
        qsizetype iUnit = 0;
        for (qsizetype i = 0; i < iChar && iUnit < sText.size(); ++i)
            iUnit +=
                sText.at(iUnit).isHighSurrogate() && iUnit + 1 < sText.size() && sText.at(iUnit + 1).isLowSurrogate()
                    ? 2
                    : 1;
        return iUnit;
    };
    if (iLeng <= 0)
        return QString();
    const qsizetype iStar = fUnit(iFrom);
    return sText.mid(iStar, fUnit(iFrom + iLeng) - iStar);
}
} // namespace

QString fLangHead(const QString& sLine)
{
    const QString sName = fLangCut(sLine.trimmed(), 0, cKeyxLeng).trimmed();
    const qsizetype iCode = fLangChar(sName);
    if (iCode < 2)
        return QString();
    return fLangCut(sName, 1, iCode - 2);
}

bool fLangLine(const QString& sLine, QString& sKeyx, QString& sText)
{
    const QString sTrim = sLine.trimmed();
    if (sTrim.isEmpty())
        return false;
    sKeyx = fLangCut(sTrim, 0, cKeyxLeng).trimmed();
    sText = fLangCut(sTrim, cTextStar, cTextLeng).trimmed();
    return true;
}

objLang fLangPars(const QByteArray& pData)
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

QString fLangFind(const QStringList& pCode, const QStringList& pText, const QString& sKeyx)
{
    const int i = pCode.indexOf(sKeyx);
    if (i < 0 || i >= pText.size())
        return sKeyx;
    return pText.at(i);
}

QString fLangForm(const QString& sKeyx, const QString& sText)
{
    const qsizetype iCode = fLangChar(sKeyx);
    return sKeyx + QString(qMax<qsizetype>(0, cTextStar - iCode), QLatin1Char(' ')) + sText;
}
} // namespace melvoLang
