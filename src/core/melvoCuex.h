// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_CUEX_H
#define MELVO_CUEX_H

// What the readers of the other subtitle formats (WebVTT, SSA/ASS, EBU STL, DCP XML) share:
// each turns its file into cues (two times in milliseconds and the lines of text, with the
// styles of the format already written as the tags the display draws), and a Sink checks
// them and gives the same reading result as the SubRip reader: blocks for the table, the
// problem text in the SubRip layout, the stop at a critical problem or, when asked, the
// reading on past it.

#include "melvoForm.h"
#include "melvoSrtx.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace melvoCuex {
// The formats read here, by the suffix of a file's name (any case): .vtt, .ssa and .ass,
// .stl, .xml. None for every other name.
enum Kind { None, Vttx, Ssax, Stlx, Dcpx };
Kind fKind(const QString& sFile);
// The name an edited file of these kinds is saved under as SubRip: its own name with
// ".srt" after it, beside it ("show.stl" gives "show.stl.srt").
QString fSaveName(const QString& sFile);

// The texts of the problems come from the interface-text table when a lookup is given; a
// key it does not know (it gives the key back) takes the English text of fMessDefa.
using Look = std::function<QString(const QString&)>;
QString fMessDefa(const QString& sKeyx);
// Every key of the readers' problems, for the check against the built-in English table.
QStringList fMessKeys();
QString fMess(const Look& fLook, const QString& sKeyx);

// A time in milliseconds as HH:MM:SS,mmm; the largest is 99:59:59,999.
constexpr qint64 cHourMaxi = ((99 * 60 + 59) * 60 + 59) * 1000 + 999;
QString fHourText(qint64 iMsec);

// One subtitle as a format gives it.
struct Cue
{
    qint64 iTinx = 0;
    qint64 iTout = 0;
    QStringList lText; // its lines, styles as tags; empty lines are dropped
    int iLine = 0;     // the subtitle counter it was read with
    int iRows = 0;     // the file line (EBU STL: the block) it begins at
};

// Builds the lines of a cue from runs of text in the styles of the moment. Tags are written
// only around text, so style changes with no text between them leave nothing, however many
// there are; each line closes what it opened, so every line is drawn on its own.
class Line
{
public:
    bool bB = false;
    bool bI = false;
    bool bU = false;
    QString sColo; // "#rrggbb", or empty: the colour of the display line
    // Text as the display reads it: "<" and ">" of the file are given as entities by the
    // caller when the format has no markup of that kind.
    void fText(QStringView sText);
    void fBrea();
    QStringList fDone();

private:
    void fSync();
    void fShut(int iFrom);
    bool bOpen[4] = {false, false, false, false}; // written so far: b, i, u, colour
    QString sOpen;                                // the colour written
    QString sLine;
    QStringList lLine;
};

// "<" ">" and "&" of plain text as the display's entities.
QString fTextEsca(QStringView sText);

// A colour of the file as "#rrggbb"; white is no colour (the display line's own applies).
QString fColoText(quint32 iRgbx);

class Sink
{
public:
    // sForm: the format's name before each of its problems ("WebVTT", ...).
    Sink(QString pForm, int pPrev, melvoForm::Carry pCarr, const std::function<bool(int)>& pStop, bool pKeep,
         Look pLook);
    // A block begins at file line iRows: the counter moves on, a read-past comes to its end
    // there. False: the operator stopped the reading (fStop).
    bool fBloc(int iRows);
    // A warning of the block being read (the counter of now), and a critical problem: false
    // when the reading ends there; true when it goes on to the next block (read-past).
    void fWarn(int iRows, const QString& sKeyx, const QString& sArg3 = QString(), const QString& sArg4 = QString());
    bool fCrit(int iRows, const QString& sKeyx, const QString& sArg3 = QString(), const QString& sArg4 = QString());
    // A critical problem after which nothing can be read: the reading ends in any case.
    void fLast(int iRows, const QString& sKeyx, const QString& sArg3 = QString());
    // Checks the times and lines of a cue, forms them and keeps the block.
    void fCuex(const Cue& oCuex);
    melvoSrtx::Resu fDone();

    int iLine = 0;
    bool bOkay = true;
    bool bStop = false;

private:
    QString fDeta(const QString& sKeyx, const QString& sArg3, const QString& sArg4) const;
    QString sForm;
    int iPrev;
    qint64 iLast = 0; // time out of the last cue whose times were in order
    melvoForm::Carry oCarr;
    std::function<bool(int)> fStop;
    bool bKeep;
    Look fLook;
    QString sErro;
    QString sHalt; // the STOPPED entry of a critical problem, put last
    std::vector<melvoSrtx::Block> lBloc;
    int iText = 0;
    int iSkip = 0;
    int iSkipLine = 0; // a read-past waiting for the next block: the counter and line of
    int iSkipRows = 0; // its problem (0: none)
};
} // namespace melvoCuex

#endif
