// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_ROWSDOCU_H
#define MELVO_ROWSDOCU_H

// The text document of subtitle text drawn as rich text. Subtitle text comes from the
// file: it loads nothing, whatever its tags ask for (an image, a style sheet, any file or
// address). Every image it names is an empty, transparent one: the document would
// otherwise read the named file itself when no image comes back.

#include <QTextDocument>

class rowsDocu : public QTextDocument
{
public:
    explicit rowsDocu(QObject* pPare = nullptr) : QTextDocument(pPare) {}

protected:
    QVariant loadResource(int pType, const QUrl& pName) override;
};

// The document of the help page, whose text comes from a file too (the operator's own
// page): it shows the program's own images (":/Imag/...") and loads nothing else; any
// other image it names is an empty one, and style sheets and files it names are not read.
class ownxDocu : public QTextDocument
{
public:
    explicit ownxDocu(QObject* pPare = nullptr) : QTextDocument(pPare) {}

protected:
    QVariant loadResource(int pType, const QUrl& pName) override;
};

#endif
