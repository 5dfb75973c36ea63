// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_JOUR_H
#define MELVO_JOUR_H

// The show journal: a small text file in Melvo's folder that holds what a show would
// lose in a crash or a power cut (the loaded file, the row, the display state, the clock,
// the speed, the settings, the flags and the unsaved edits), rewritten whenever the show
// changes and removed when the program ends in order. A journal found at start-up means
// the last show did not end in order. The format (one "key=value" line each, the version
// line first, the seal line last) is described in the README.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace melvoJour {
// The journal's name, relative to the folder Melvo runs in, and the version it writes.
QString fJourName();
constexpr int nJourVers = 1;
// The largest journal read (a show of 100,000 flagged rows stays far below it).
constexpr qint64 nJourByte = 16 * 1024 * 1024;
// The largest clock value taken (1000 hours, in ms) and the most edits a show holds.
constexpr qint64 nJourClok = 1000LL * 3600 * 1000;
constexpr int nJourEdit = 98;
// Rows beyond any table the program could load (64 MB of subtitles).
constexpr int nJourRows = 64 * 1024 * 1024;
// Writes of one show: at most one every nJourPace ms, however fast the keys come.
constexpr qint64 nJourPace = 100;

// One grid edit, as the edit record holds it.
struct objJourEdit
{
    int rows = 0; // table row
    int colu = 0; // table column, 1 to 6
    int line = 0; // the row's number in the log
    QString oldx;
    QString newx;
};

struct objJour
{
    QString file;     // the subtitle file, absolute path
    qint64 size = -1; // its size and modification time (ms since the epoch) when loaded
    qint64 modi = -1;
    bool srtx = false;    // SubRip (timed) or plain text (stepped)
    int rows = 0;         // the table's current row
    int play = 0;         // the row the stepping or the clock is at
    bool step = true;     // the next step shows (the display is blank between two subtitles)
    bool butt = true;     // the last step was forward
    bool blan = false;    // the display lines are empty
    bool show = true;     // the display frame is shown (not hidden)
    bool held = false;    // the audience output is held
    bool pani = false;    // the audience output is black (panic), the clock paused
    qint64 clok = 0;      // the playback clock (ms) at the instant wall
    qint64 wall = 0;      // the instant of the writing, ms since the epoch
    bool runs = false;    // the clock runs
    bool init = false;    // the clock has been started for this file
    double fact = 1.0;    // the clock's speed against real time
    qint64 syncWall = -1; // the last live-sync tap: its instant (ms since the epoch), clock and row
    qint64 syncClok = -1;
    int syncRows = -1;
    QString outp;                        // the output screen, as the settings name it
    bool save = false;                   // there are edits not saved
    QList<QPair<QString, QString>> conf; // the show's settings, key and value as the writer writes them
    QList<int> flag;                     // flagged rows
    QList<objJourEdit> edit;             // the edit record, oldest first
};

// The journal's text.
QByteArray fJourText(const objJour& pJour);

enum class Stat {
    Good,
    None, // no journal
    Kind, // not a regular file (a pipe, a device, a folder)
    Larg, // larger than nJourByte
    Vers, // another version's journal
    Brok  // cut short, or a line that is not as this version writes it
};

struct objJourRead
{
    Stat stat = Stat::None;
    objJour jour;
    int line = 0; // the first line found wrong (Brok), counted from 1
};

// Reads a journal's text; anything out of bounds (a negative row, a clock past 1000
// hours, a speed out of range, a relative path) makes it Brok.
objJourRead fJourPars(const QByteArray& pText);
// Reads the journal at pPath without blocking on it: only a regular file is opened.
objJourRead fJourRead(const QString& pPath);

// The clock at the instant pWall (ms since the epoch): a running clock has gone on at its
// speed since the journal was written; a wall clock set back counts as no time.
qint64 fJourClok(const objJour& pJour, qint64 pWall);

// The subtitle file the journal names, as it is now.
enum class File {
    Same, // as it was when loaded
    Chan, // changed since (size or time)
    Miss, // gone
    Kind  // not a regular file any more
};
File fJourFile(const objJour& pJour);

// Whether the journal's edit k (0-based) may be put back on a table whose cell holds
// pCell: only over the text the edit was made on.
bool fJourEditTake(const objJourEdit& pEdit, const QString& pCell);

// How long (ms) a write wanted at pNoww waits when the last one was at pLast (-1: none).
qint64 fJourWait(qint64 pLast, qint64 pNoww);

// Writes the journal through the one checked save: a crash in the middle leaves the
// journal before it whole.
bool fJourSave(const QString& pPath, const objJour& pJour, QString& pErro);

// The journal's writer: the checked save flushes to the disk, which can take a while (and
// far longer on a busy or failing disk), so it runs on a thread of its own and the
// interface only hands it the state to write. It holds one state, the latest: a state
// handed over while another still waits takes its place, so writes never queue up. It
// starts no write sooner than nJourPace after the end of the one before.
class objJourWork
{
public:
    // The save (fJourSave's, or a test's); pFail hears of a save that failed, on the
    // writer's thread, with the system's reason.
    using Save = std::function<bool(const QString& pPath, const objJour& pJour, QString& pErro)>;
    using Fail = std::function<void(const QString& pErro)>;
    explicit objJourWork(Fail pFail = Fail(), Save pSave = Save());
    // Writes what still waits, then ends.
    ~objJourWork();
    objJourWork(const objJourWork&) = delete;
    objJourWork& operator=(const objJourWork&) = delete;

    // The show's state, to be written at pPath (absolute: the thread does not follow the
    // folder the program is in).
    void fWorkPost(const QString& pPath, const objJour& pJour);
    // The end of the journal at pPath: a state not yet written is dropped, a write under
    // way is waited for, and only then the journal is removed, so that no write lands
    // after its removal. The writer stays ready for another show.
    void fWorkDrop(const QString& pPath);
    // True while a drop waits for a write under way.
    bool fWorkQuit() const;
    // Waits until nothing waits to be written and no write is under way.
    void fWorkIdle();
    // Writes done (failed ones included).
    int fWorkDone() const;

private:
    void fWorkRuns();
    Save oSave;
    Fail oFail;
    mutable std::mutex oLock;
    std::condition_variable oWake; // a state handed over, or the end
    std::condition_variable oIdle; // a write done, or nothing left
    bool bHave = false;            // a state waits
    bool bBusy = false;            // a write is under way
    bool bQuit = false;            // a drop waits for the write under way
    bool bEnds = false;            // the writer ends
    int iDone = 0;
    QString sPath;
    objJour oJour;
    std::chrono::steady_clock::time_point oLast; // the end of the last write
    bool bLast = false;
    std::thread oThre;
};

// The name a journal of the instant pWall (ms since the epoch) is kept aside under, beside
// pPath: "Melvo_Show-YYYYMMDD-HHMMSS.txt", with "-2", "-3" ... when that is taken.
QString fJourAsidName(const QString& pPath, qint64 pWall);
// Renames the journal aside; the new name, or empty when it could not be renamed.
QString fJourAsid(const QString& pPath);
} // namespace melvoJour

#endif
