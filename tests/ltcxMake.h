// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_LTCX_MAKE_H
#define MELVO_LTCX_MAKE_H

// Linear timecode as an audio signal, written by libltc's encoder: for the tests, the
// bench and the tool that writes a timecode track to play.

#include <ltc.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace ltcxMake {
struct oTime
{
    int h, m, s, f;
};

// nFram frames from pStar at pFps (29.97 is drop-frame), as float samples at pDb dBFS,
// inverted when pInve. The first sample of each frame goes to pStarSamp.
inline std::vector<float> fMake(double pRate, double pFps, oTime pStar, int nFram, double pDb, bool pInve,
                                std::vector<long long>* pStarSamp = nullptr)
{
    const int iFps = static_cast<int>(std::ceil(pFps));
    const LTC_TV_STANDARD eStan = iFps == 25 ? LTC_TV_625_50 : iFps == 24 ? LTC_TV_FILM_24 : LTC_TV_525_60;
    LTCEncoder* oEnco = ltc_encoder_create(pRate, pFps, eStan, 0);
    ltc_encoder_set_volume(oEnco, 0.0);
    SMPTETimecode oTc{};
    oTc.hours = static_cast<unsigned char>(pStar.h);
    oTc.mins = static_cast<unsigned char>(pStar.m);
    oTc.secs = static_cast<unsigned char>(pStar.s);
    oTc.frame = static_cast<unsigned char>(pStar.f);
    ltc_encoder_set_timecode(oEnco, &oTc);
    const float fLevl = static_cast<float>(std::pow(10.0, pDb / 20.0)) * (pInve ? -1.0f : 1.0f);
    std::vector<float> lOut;
    for (int i = 0; i < nFram; ++i) {
        if (pStarSamp)
            pStarSamp->push_back(static_cast<long long>(lOut.size()));
        ltc_encoder_encode_frame(oEnco);
        ltcsnd_sample_t* pBuff = nullptr;
        const int iLeng = ltc_encoder_get_bufferptr(oEnco, &pBuff, 1);
        for (int k = 0; k < iLeng; ++k)
            lOut.push_back((static_cast<float>(pBuff[k]) - 128.0f) / 127.0f * fLevl);
        ltc_encoder_inc_timecode(oEnco);
    }
    ltc_encoder_free(oEnco);
    return lOut;
}

// The samples as a mono 16-bit WAV file's bytes.
inline std::vector<char> fWave(const std::vector<float>& lSamp, int pRate)
{
    std::vector<char> lByte;
    auto put = [&lByte](uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            lByte.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const uint32_t iData = static_cast<uint32_t>(lSamp.size() * 2);
    for (char c : {'R', 'I', 'F', 'F'})
        lByte.push_back(c);
    put(36 + iData, 4);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '})
        lByte.push_back(c);
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(static_cast<uint32_t>(pRate), 4);
    put(static_cast<uint32_t>(pRate * 2), 4);
    put(2, 2);
    put(16, 2);
    for (char c : {'d', 'a', 't', 'a'})
        lByte.push_back(c);
    put(iData, 4);
    for (float f : lSamp) {
        const long v = std::lround(std::fmax(-1.0f, std::fmin(1.0f, f)) * 32767.0f);
        put(static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))), 2);
    }
    return lByte;
}
} // namespace ltcxMake

#endif
