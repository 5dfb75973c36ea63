// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_SIGN_H
#define MELVO_SIGN_H

// The termination signals (SIGTERM and SIGHUP: a service manager, the session ending, the
// terminal closing, kill) brought to the event loop. The handler does nothing but write the
// signal's number into a pipe; a socket notifier on the other end calls back on the event
// loop, once per signal, in the order they came.

#include <QObject>

#include <functional>

namespace melvoSign {
// Starts watching; pCall gets each signal's number. The watch lives as long as pOwnr: when
// pOwnr goes, the signals take their default action again. One watch at a time. False when
// the pipe or a handler could not be set up (the default actions then stay).
bool fSignWatc(QObject* pOwnr, std::function<void(int)> pCall);
} // namespace melvoSign

#endif
