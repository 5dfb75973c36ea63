// SPDX-License-Identifier: GPL-3.0-or-later
// Plays linear timecode into a PulseAudio sink while it watches the display frame on the X
// server, for the end-to-end run of the time source. The timecode is written by libltc's
// encoder; the moment the audio starts is taken where it is heard, on the sink's monitor
// (parec, the first sample that is not silence); the display is read every 2 ms. Prints
// "start", then "on MS" / "off MS": when text came on and went off the display frame, in
// milliseconds of audio from the start.
// Usage: melvoLtcxPlay SINK PLAN...   PLAN: hh:mm:ss:ff@seconds (timecode) or -@seconds (silence)

#include "ltcxMake.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {
constexpr int iRate = 48000;

long long fNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Bright pixels in the display frame's band at the top of the screen.
int fBrig(Display* pDisp, Window pRoot)
{
    XImage* pImag = XGetImage(pDisp, pRoot, 1, 1, 1278, 160, AllPlanes, ZPixmap);
    if (!pImag)
        return 0;
    int iBrig = 0;
    for (int y = 0; y < 160; y += 2)
        for (int x = 0; x < 1278; x += 2) {
            const unsigned long p = XGetPixel(pImag, x, y);
            if (((p >> 16) & 0xff) > 128 || ((p >> 8) & 0xff) > 128 || (p & 0xff) > 128)
                ++iBrig;
        }
    XDestroyImage(pImag);
    return iBrig;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SINK PLAN...\n", argv[0]);
        return 2;
    }
    const std::string sSink = argv[1];
    std::vector<float> lSamp(iRate / 2, 0.0f); // half a second of silence first
    for (int i = 2; i < argc; ++i) {
        const std::string sPlan = argv[i];
        const size_t iAt = sPlan.find('@');
        if (iAt == std::string::npos)
            return 2;
        const double dSecs = std::atof(sPlan.c_str() + iAt + 1);
        if (sPlan[0] == '-') {
            lSamp.resize(lSamp.size() + static_cast<size_t>(dSecs * iRate), 0.0f);
            continue;
        }
        ltcxMake::oTime oTime{};
        if (std::sscanf(sPlan.c_str(), "%d:%d:%d:%d", &oTime.h, &oTime.m, &oTime.s, &oTime.f) != 4)
            return 2;
        const std::vector<float> lPart = ltcxMake::fMake(iRate, 25, oTime, static_cast<int>(dSecs * 25), -12, false);
        lSamp.insert(lSamp.end(), lPart.begin(), lPart.end());
    }
    lSamp.resize(lSamp.size() + iRate / 2, 0.0f);

    Display* pDisp = XOpenDisplay(nullptr);
    if (!pDisp) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const Window oRoot = DefaultRootWindow(pDisp);

    // The ear on the monitor first, so that it hears the start.
    const std::string sHear =
        "parec --raw --format=s16le --rate=48000 --channels=1 --latency-msec=2 --device=" + sSink + ".monitor";
    FILE* pHear = popen(sHear.c_str(), "r");
    if (!pHear) {
        std::fprintf(stderr, "parec did not start\n");
        return 1;
    }
    std::atomic<long long> iStar{0};
    std::atomic<bool> bDone{false};
    std::thread oHear([&] {
        short lBuff[96];
        while (!bDone) {
            const size_t iRead = std::fread(lBuff, sizeof(short), 96, pHear);
            if (iRead == 0)
                break;
            const long long iWall = fNow();
            if (iStar == 0)
                for (size_t k = 0; k < iRead; ++k)
                    if (lBuff[k] > 300 || lBuff[k] < -300) {
                        iStar = iWall - static_cast<long long>(iRead - k) * 1000000000LL / iRate;
                        break;
                    }
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // A long buffer: a writer that falls short on a busy machine makes the sink play silence
    // into the timecode, which then runs late against the start heard. The moment of hearing
    // is taken on the monitor, whatever the buffer.
    const std::string sPlay =
        "paplay --raw --format=s16le --rate=48000 --channels=1 --latency-msec=200 --device=" + sSink;
    FILE* pPlay = popen(sPlay.c_str(), "w");
    if (!pPlay) {
        std::fprintf(stderr, "paplay did not start\n");
        return 1;
    }
    std::thread oPlay([&] {
        std::vector<short> lOut(lSamp.size());
        for (size_t k = 0; k < lSamp.size(); ++k)
            lOut[k] = static_cast<short>(lSamp[k] * 32767.0f);
        std::fwrite(lOut.data(), sizeof(short), lOut.size(), pPlay);
        pclose(pPlay);
    });

    const long long iEnde = fNow() + static_cast<long long>(lSamp.size()) * 1000000000LL / iRate + 1000000000LL;
    bool bShow = fBrig(pDisp, oRoot) > 5;
    std::vector<std::pair<bool, long long>> lEven;
    while (fNow() < iEnde) {
        // The change was on the screen by the time this reading began to be answered: its
        // time is the reading's start (a reading can take milliseconds on a busy machine).
        const long long iLook = fNow();
        const bool bNoww = fBrig(pDisp, oRoot) > 5;
        if (bNoww != bShow) {
            lEven.emplace_back(bNoww, iLook);
            bShow = bNoww;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    oPlay.join();
    bDone = true;
    oHear.join();
    pclose(pHear);
    if (iStar == 0) {
        std::fprintf(stderr, "the monitor never heard the timecode\n");
        return 1;
    }
    std::printf("start\n");
    for (const auto& [bOn, iWall] : lEven)
        std::printf("%s %.1f\n", bOn ? "on" : "off", (iWall - iStar) / 1e6);
    return 0;
}
