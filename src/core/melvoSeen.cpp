// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoSeen.h"

#include <QHash>

#include <vector>

namespace melvoSeen {
namespace {
struct Open
{
    QString sName; // lower case
    bool bDrop;    // left out, and so is its closing tag
};

bool fSeenVoid(const QString& sName)
{
    // The elements the document closes at once: they hold nothing.
    return sName == QLatin1String("br") || sName == QLatin1String("img") || sName == QLatin1String("hr") ||
           sName == QLatin1String("meta");
}

// The tag's name: after blanks, up to a blank, '/', '>' or '='; lower case.
QString fSeenName(QStringView sTag)
{
    qsizetype i = 0;
    while (i < sTag.size() && sTag[i].isSpace())
        ++i;
    const qsizetype iFrom = i;
    while (i < sTag.size() && !sTag[i].isSpace() && sTag[i] != u'/' && sTag[i] != u'>' && sTag[i] != u'=')
        ++i;
    return sTag.mid(iFrom, i - iFrom).toString().toLower();
}
} // namespace

qsizetype fSeenChar(int pWidt, int pHeig, int pPixe)
{
    const qsizetype iPixe = qMax(1, pPixe);
    const qsizetype iLine = qMax(0, pHeig) / iPixe + 2;
    const qsizetype iWide = qMax(0, pWidt) / qMax<qsizetype>(1, iPixe / 8) + 2;
    return qMin(cSeenMaxi, iLine * iWide + 64);
}

QString fSeenText(const QString& sText, qsizetype pChar, int pDeep)
{
    const qsizetype iLeng = sText.size();
    const QStringView sView(sText);
    QString sOut;
    bool bEdit = false;
    qsizetype iKeep = 0; // the text from here on is still to be copied
    // Leaves out [iFrom, iUpto): the text before it is copied.
    auto fDrop = [&](qsizetype iFrom, qsizetype iUpto) {
        if (!bEdit) {
            sOut.reserve(qMin(iLeng, cSeenScan));
            bEdit = true;
        }
        sOut += sView.mid(iKeep, iFrom - iKeep);
        iKeep = iUpto;
    };
    qsizetype iChar = 0;
    qsizetype i = 0;
    // A tag kept counts as a character; one left out costs nothing to draw.
    auto fSeenKeep = [&](bool bKeep, qsizetype iFrom, qsizetype iUpto) {
        if (bKeep)
            ++iChar;
        else
            fDrop(iFrom, iUpto);
        i = iUpto;
    };
    std::vector<Open> lOpen;
    QHash<QString, int> lCoun; // open tags by name
    while (i < iLeng) {
        if (iChar >= pChar || i >= cSeenScan)
            break;
        if (sView[i] != u'<') {
            ++iChar;
            ++i;
            continue;
        }
        // A comment, or a tag up to the next '>' (to the end when there is none).
        qsizetype iEnde;
        const bool bComm = sView.mid(i, 4) == QLatin1String("<!--");
        if (bComm) {
            iEnde = sText.indexOf(QLatin1String("-->"), i + 4);
            iEnde = iEnde < 0 ? iLeng : iEnde + 3;
        } else {
            iEnde = sText.indexOf(u'>', i + 1);
            iEnde = iEnde < 0 ? iLeng : iEnde + 1;
        }
        const QStringView sTag = sView.mid(i + 1, iEnde - i - 1);
        const bool bLong = iEnde - i > cSeenTagx;
        if (bComm || sTag.startsWith(u'!')) {
            fSeenKeep(!bLong, i, iEnde);
            continue;
        }
        QStringView sBody = sTag.trimmed();
        if (sBody.endsWith(u'>'))
            sBody.chop(1);
        sBody = sBody.trimmed();
        if (sBody.startsWith(u'/')) {
            // A closing tag closes the nearest open tag of its name and all inside it; one
            // that closes nothing is ignored.
            const QString sName = fSeenName(sBody.mid(1));
            bool bDrop = bLong;
            if (lCoun.value(sName) > 0) {
                while (!lOpen.empty()) {
                    Open oOpen = std::move(lOpen.back());
                    lOpen.pop_back();
                    --lCoun[oOpen.sName];
                    if (oOpen.sName == sName) {
                        bDrop = bDrop || oOpen.bDrop;
                        break;
                    }
                }
            }
            fSeenKeep(!bDrop, i, iEnde);
            continue;
        }
        const QString sName = fSeenName(sBody);
        const bool bSelf = sBody.endsWith(u'/') || fSeenVoid(sName);
        const bool bDrop = bLong || (!bSelf && int(lOpen.size()) >= pDeep);
        if (!bSelf) {
            lOpen.push_back({sName, bDrop});
            ++lCoun[sName];
        }
        fSeenKeep(!bDrop, i, iEnde);
    }
    if (!bEdit && i >= iLeng)
        return sText;
    // Cut: never between the two halves of a character.
    if (i < iLeng && i > iKeep && sView[i].isLowSurrogate())
        --i;
    if (!bEdit)
        return sText.left(qMax(iKeep, i));
    sOut += sView.mid(iKeep, qMax<qsizetype>(0, i - iKeep));
    return sOut;
}

QString fSeenCell(const QString& sText, qsizetype pChar)
{
    if (sText.size() <= pChar)
        return sText;
    qsizetype i = qMax<qsizetype>(0, pChar);
    if (i > 0 && sText[i].isLowSurrogate())
        --i;
    return sText.left(i);
}
} // namespace melvoSeen
