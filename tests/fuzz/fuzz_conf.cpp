// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration reader: the file split into key/value pairs as the window reads it
// (text mode, UTF-8), each pair taken through the key table's checks as the window takes
// it, what the writer writes of it read back the same, and the frames read (display
// frame, grid, menu bar) fitted onto screens of several sizes.

#include "fuzz_comm.h"
#include "melvoConf.h"
#include "melvoRoom.h"

#include <QBuffer>

namespace {
bool fFuzzHexa(const QString& s)
{
    if (s.size() != 7 || s.at(0) != QLatin1Char('#'))
        return false;
    for (int i = 1; i < 7; ++i)
        if (!QStringLiteral("0123456789abcdefABCDEF").contains(s.at(i)))
            return false;
    return true;
}

// The screen of the test: 1280 x 1024.
constexpr int cScreW = 1280;
constexpr int cScreH = 1024;

// The ranges the window gives to the checks that depend on it.
melvoConf::Rang fFuzzRang(melvoConf::Boun pBoun)
{
    using melvoConf::Boun;
    switch (pBoun) {
    case Boun::Numb: return {1, 4, 4};
    case Boun::Heig: return {20, 100, 30};
    case Boun::Spac: return {-10, 200, 0};
    case Boun::Widt: return {100, cScreW - 2, cScreW - 2};
    case Boun::Scrx:
    case Boun::Outx: return {0, cScreW, 0};
    case Boun::Scry:
    case Boun::Outy: return {0, cScreH, 0};
    default: return {};
    }
}

// The frame's corner and size as the last lines of the file left them (factory values first).
struct objFuzzFram
{
    const char* key[4];
    int valu[4];
};

void fFuzzFram(const objFuzzFram& pFram, int pMiniW, int pMiniH)
{
    using melvoConf::Fram;
    const Fram oRead{pFram.valu[0], pFram.valu[1], pFram.valu[2], pFram.valu[3]};
    // The screen read for, a smaller one (a configuration brought from another machine),
    // one that is smaller than the grid's least size and none at all.
    for (const auto& s : {std::pair<int, int>{cScreW, cScreH}, {1024, 768}, {320, 100}, {0, 0}}) {
        const Fram f = melvoConf::fConfFram(oRead, s.first, s.second, pMiniW, pMiniH);
        MELVO_FUZZ_CHECK(f.x >= 0 && f.y >= 0 && f.w >= 0 && f.h >= 0);
        MELVO_FUZZ_CHECK(qint64(f.x) + f.w <= s.first && qint64(f.y) + f.h <= s.second);
        // A frame already on the screen (and not below its least size) stays exactly as read.
        const bool bOnxx = oRead.x >= 0 && oRead.w >= qMin(pMiniW, s.first) && qint64(oRead.x) + oRead.w <= s.first;
        const bool bOnyy = oRead.y >= 0 && oRead.h >= qMin(pMiniH, s.second) && qint64(oRead.y) + oRead.h <= s.second;
        if (bOnxx)
            MELVO_FUZZ_CHECK(f.x == oRead.x && f.w == oRead.w);
        if (bOnyy)
            MELVO_FUZZ_CHECK(f.y == oRead.y && f.h == oRead.h);
        // Fitting is done once: a fitted frame fits.
        const Fram g = melvoConf::fConfFram(f, s.first, s.second, pMiniW, pMiniH);
        MELVO_FUZZ_CHECK(g.x == f.x && g.y == f.y && g.w == f.w && g.h == f.h);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize)
{
    using namespace melvoConf;
    QByteArray bByte = fFuzzByte(pData, iSize);
    QBuffer oBuff(&bByte);
    oBuff.open(QIODevice::ReadOnly | QIODevice::Text);
    const QList<QPair<QString, QString>> lPair = fConfPars(QString::fromUtf8(oBuff.readAll()));
    const QList<Key>& lKeys = fConfKeys();
    MELVO_FUZZ_CHECK(lKeys.size() == 91);
    objFuzzFram oRows{{"Rows-X", "Rows-Y", "Rows-W", "Rows-H"}, {1, 1, 1278, 120}};
    objFuzzFram oGrid{{"Grid-X", "Grid-Y", "Grid-W", "Grid-H"}, {1, 550, 1278, 160}};
    objFuzzFram oMenu{{"Menu-X", "Menu-Y", "Menu-W", "Menu-H"}, {527, 759, 226, 40}};
    for (const auto& p : lPair) {
        const QString& sKeyx = p.first;
        const QString& sValu = p.second;
        MELVO_FUZZ_CHECK(sKeyx == sKeyx.trimmed() && !sKeyx.contains(QLatin1Char('=')));
        MELVO_FUZZ_CHECK(sValu == sValu.trimmed() && !sValu.contains(QLatin1Char('=')) &&
                         !sValu.contains(QLatin1Char('\'')));
        MELVO_FUZZ_CHECK(fFuzzLineEnds(sKeyx) && fFuzzLineEnds(sValu));
        const int iK = fConfFind(sKeyx);
        if (iK < 0)
            continue;
        const Key& oKey = lKeys.at(iK);
        MELVO_FUZZ_CHECK(oKey.key == sKeyx);
        const Rang oRang = fFuzzRang(oKey.boun);
        const Valu oValu = fConfTake(oKey, sValu, oRang);
        const int iValu = fConfInte(sValu);
        bool bNumb = false;
        const int iRead = sValu.toInt(&bNumb);
        MELVO_FUZZ_CHECK(!bNumb || iValu == iRead);
        switch (oKey.kind) {
        case Kind::Bool: MELVO_FUZZ_CHECK(oValu.bVal == (sValu == QLatin1String("true"))); break;
        case Kind::Colo:
            MELVO_FUZZ_CHECK(fFuzzHexa(oKey.fact));
            // A good colour is kept (in lower case, as the writer writes it); any other gives the default.
            MELVO_FUZZ_CHECK(fFuzzHexa(oValu.text));
            MELVO_FUZZ_CHECK(oValu.text == (fFuzzHexa(sValu) ? sValu.toLower() : oKey.fact));
            break;
        case Kind::Text:
            // The output's screen is kept as read (a name, or an index), the one surface as 0.
            MELVO_FUZZ_CHECK(oValu.text == (oKey.boun == Boun::Scre ? melvoRoom::fRoomTidy(sValu) : sValu));
            break;
        case Kind::Inte: {
            const int v = oValu.inte;
            switch (oKey.boun) {
            case Boun::None: MELVO_FUZZ_CHECK(v == iValu); break;
            case Boun::Numb:
            case Boun::Heig:
            case Boun::Spac:
            case Boun::Widt:
                MELVO_FUZZ_CHECK(v >= oRang.mini && v <= oRang.maxi);
                MELVO_FUZZ_CHECK(v == iValu || v == oRang.val0);
                break;
            case Boun::Scre: MELVO_FUZZ_CHECK(v == iValu); break;
            case Boun::Lang: MELVO_FUZZ_CHECK(v == 0 || (v == 1 && iValu == 1)); break;
            case Boun::Weig: MELVO_FUZZ_CHECK(v >= 0 && v <= 99); break;
            case Boun::Posi: MELVO_FUZZ_CHECK(oValu.keep == (iValu <= 0)); break;
            case Boun::Scrx:
            case Boun::Scry:
            case Boun::Outx:
            case Boun::Outy:
                MELVO_FUZZ_CHECK(v >= 0 && v <= oRang.maxi);
                MELVO_FUZZ_CHECK(v == iValu || iValu < 0 || iValu > oRang.maxi);
                break;
            }
            if (oKey.boun != Boun::Posi)
                MELVO_FUZZ_CHECK(!oValu.keep);
            for (objFuzzFram* f : {&oRows, &oGrid, &oMenu})
                for (int i = 0; i < 4; ++i)
                    if (sKeyx == QLatin1String(f->key[i]))
                        f->valu[i] = v;
            break;
        }
        }
        // What the writer makes of the value taken is taken back as it is.
        if (!oValu.keep && fConfTidy(sValu) == sValu && !sValu.isEmpty()) {
            const QString sShow = fConfShow(oKey, oValu);
            const QString sLine = fConfLine(sKeyx + QLatin1Char('=') + sShow, oKey.comm);
            const QList<QPair<QString, QString>> lBack = fConfPars(sLine);
            MELVO_FUZZ_CHECK(lBack.size() == 1 && lBack.first().first == sKeyx);
            if (fConfTidy(sShow) == sShow) {
                MELVO_FUZZ_CHECK(lBack.first().second == sShow);
                MELVO_FUZZ_CHECK(fConfShow(oKey, fConfTake(oKey, sShow, oRang)) == sShow);
            }
        }
    }
    fFuzzFram(oRows, 0, 0);
    fFuzzFram(oGrid, 500, 160);
    fFuzzFram(oMenu, 0, 0);
    return 0;
}
