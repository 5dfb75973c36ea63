// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoSign.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace melvoSign {
namespace {
int gSignPipe[2] = {-1, -1};
const int cSignList[] = {SIGTERM, SIGHUP};

// Only async-signal-safe calls here: one write, and errno kept for the code interrupted.
extern "C" void fSignHand(int iSign)
{
    const int iErrn = errno;
    const unsigned char cByte = static_cast<unsigned char>(iSign);
    const ssize_t iDone = ::write(gSignPipe[1], &cByte, 1);
    (void)iDone;
    errno = iErrn;
}

bool fSignActi(void (*pHand)(int))
{
    struct sigaction oActi = {};
    oActi.sa_handler = pHand;
    sigemptyset(&oActi.sa_mask);
    oActi.sa_flags = SA_RESTART;
    for (const int iSign : cSignList)
        if (::sigaction(iSign, &oActi, nullptr) != 0)
            return false;
    return true;
}
} // namespace

bool fSignWatc(QObject* pOwnr, std::function<void(int)> pCall)
{
    if (gSignPipe[0] < 0 && ::pipe2(gSignPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        gSignPipe[0] = gSignPipe[1] = -1;
        return false;
    }
    auto* oNoti = new QSocketNotifier(gSignPipe[0], QSocketNotifier::Read, pOwnr);
    QObject::connect(oNoti, &QSocketNotifier::activated, oNoti, [pCall = std::move(pCall)] {
        unsigned char cByte[16];
        ssize_t iRead = 0;
        while ((iRead = ::read(gSignPipe[0], cByte, sizeof cByte)) > 0)
            for (ssize_t i = 0; i < iRead; ++i)
                pCall(cByte[i]);
    });
    // Nobody is left to act on a signal: let it end the process as it would have.
    QObject::connect(oNoti, &QObject::destroyed, [] { fSignActi(SIG_DFL); });
    if (!fSignActi(fSignHand)) {
        fSignActi(SIG_DFL);
        delete oNoti;
        return false;
    }
    return true;
}
} // namespace melvoSign
