// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_rowsDocu.h"

#include <QImage>

QVariant rowsDocu::loadResource(int pType, const QUrl& pName)
{
    Q_UNUSED(pName);
    if (pType == QTextDocument::ImageResource) {
        // One transparent pixel, made once: a null image would make the document load the
        // file by its name.
        static const QImage oNone = [] {
            QImage oImag(1, 1, QImage::Format_ARGB32_Premultiplied);
            oImag.fill(Qt::transparent);
            return oImag;
        }();
        return oNone;
    }
    return QVariant();
}
