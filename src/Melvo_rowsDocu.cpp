// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_rowsDocu.h"

#include "melvoFile.h"

#include <QImage>
#include <QUrl>

namespace {
// One transparent pixel, made once: a null image would make the document load the file by
// its name.
const QImage& fDocuNone()
{
    static const QImage oNone = [] {
        QImage oImag(1, 1, QImage::Format_ARGB32_Premultiplied);
        oImag.fill(Qt::transparent);
        return oImag;
    }();
    return oNone;
}
} // namespace

QVariant rowsDocu::loadResource(int pType, const QUrl& pName)
{
    Q_UNUSED(pName);
    if (pType == QTextDocument::ImageResource)
        return fDocuNone();
    return QVariant();
}

QVariant ownxDocu::loadResource(int pType, const QUrl& pName)
{
    // Not null: a null answer would make the document read the file itself.
    if (pType != QTextDocument::ImageResource)
        return QByteArray("");
    // A resource name (colon, slash) is no valid address: its name is all in the path.
    const QString sReso = melvoFile::fFileOwnxImag(pName.scheme().isEmpty() ? pName.path() : pName.toString());
    if (!sReso.isEmpty()) {
        const QImage oImag(sReso);
        if (!oImag.isNull())
            return oImag;
    }
    return fDocuNone();
}
