// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_WIDTMEAS_H
#define MELVO_WIDTMEAS_H

// Line widths as the grid and the display draw them. A width is either estimated from
// tables of character advances (an upper bound, cheap) or measured exactly by shaping
// the text in the fonts the display's document gives it; the statistics and the too-wide
// rule shape only the lines whose bound can change what they decide.

#include "melvoWidt.h"

#include <QFont>
#include <QString>
#include <QThreadPool>

#include <array>
#include <memory>
#include <vector>

class objWidtMeas
{
public:
    // The display's HTML around a text, for the template (0) and the lines 1 to 4.
    struct Html
    {
        QString sPref;
        QString sSuff;
    };
    objWidtMeas(const QFont& oGrid, const std::array<Html, 5>& lHtml);
    ~objWidtMeas();

    // Display width on line iLine (0 to 4) of a formed line: an upper bound, or -1 when
    // only shaping can tell (see melvoWidt::fWidtSafe), and the exact width in pixels.
    int fRowsHigh(const QString& sForm, int iLine);
    int fRowsExac(const QString& sForm, int iLine);
    // Drawn characters of a formed line.
    int fRowsChar(const QString& sForm, int iLine);
    // Grid width of a formed line, tags shown: an upper bound or -1, and the exact width.
    int fGridHigh(const QString& sForm);
    int fGridExac(const QString& sForm);

    // Many exact widths at once: each one's figure as fRowsExac (iLine 0 to 4) or fGridExac
    // (iLine -1) gives it, the plain lines shaped on as many threads as the machine has
    // cores for (each with fonts of its own), the others here.
    struct Exac
    {
        QString sText;
        int iLine = 0;
        int iWidt = 0;
    };
    void fExacMany(std::vector<Exac>& lExac);

    struct Tabl;

private:
    Tabl* fRowsTabl(int iLine, unsigned char iStyl);
    double fDocuWidt(const QString& sForm, int iLine, int* pChar);

    std::array<Html, 5> lHtml;
    Tabl* pGrid = nullptr;
    std::array<std::array<Tabl*, 8>, 5> lRows{};
    // The threads of fExacMany, kept from one call to the next (each keeps the fonts it
    // has loaded) and ended with this object.
    std::unique_ptr<QThreadPool> pPool;
};

#endif
