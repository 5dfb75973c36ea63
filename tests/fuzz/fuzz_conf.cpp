// The configuration reader: the file split into key/value pairs as the window reads it
// (text mode, UTF-8), each pair taken through the key table, and the bounded values
// checked against their ranges.

#include "fuzz_comm.h"
#include "melvoConf.h"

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
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize)
{
    using namespace melvoConf;
    QByteArray bByte = fFuzzByte(pData, iSize);
    QBuffer oBuff(&bByte);
    oBuff.open(QIODevice::ReadOnly | QIODevice::Text);
    const QList<QPair<QString, QString>> lPair = fConfPars(QString::fromUtf8(oBuff.readAll()));
    const QList<Key>& lKeys = fConfKeys();
    MELVO_FUZZ_CHECK(lKeys.size() == 88);
    // The screen width less 2 of a 1280-pixel screen bounds the line widths.
    constexpr int cBasW = 1278;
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
        const int iValu = fConfInte(sValu);
        bool bNumb = false;
        const int iRead = sValu.toInt(&bNumb);
        MELVO_FUZZ_CHECK(!bNumb || iValu == iRead);
        switch (oKey.kind) {
        case Kind::Bool: MELVO_FUZZ_CHECK(fConfBool(sValu) == (sValu == QLatin1String("true"))); break;
        case Kind::Colo: {
            const QString sColo = fConfColo(sValu, oKey.fact);
            MELVO_FUZZ_CHECK(fFuzzHexa(oKey.fact));
            // A good colour is kept (in lower case, as the writer writes it); any other gives the default.
            MELVO_FUZZ_CHECK(fFuzzHexa(sColo));
            MELVO_FUZZ_CHECK(sColo == (fFuzzHexa(sValu) ? sValu.toLower() : oKey.fact));
            break;
        }
        case Kind::Inte: {
            int iMini = 0, iMaxi = 0, iVal0 = 0;
            switch (oKey.boun) {
            case Boun::Numb:
                iMini = 1;
                iMaxi = 4;
                iVal0 = 4;
                break;
            case Boun::Heig:
                iMini = 20;
                iMaxi = 100;
                iVal0 = 30;
                break;
            case Boun::Spac:
                iMini = -10;
                iMaxi = 200;
                iVal0 = 0;
                break;
            case Boun::Widt:
                iMini = 100;
                iMaxi = cBasW;
                iVal0 = cBasW;
                break;
            case Boun::Scre: // two screens: 0 and 1
                iMini = 0;
                iMaxi = 1;
                iVal0 = 0;
                break;
            case Boun::None: break;
            }
            if (oKey.boun != Boun::None) {
                const int iBoun = fConfBoun(iValu, iMini, iMaxi, iVal0);
                MELVO_FUZZ_CHECK(iBoun >= iMini && iBoun <= iMaxi);
                MELVO_FUZZ_CHECK(iBoun == iValu || iBoun == iVal0);
            }
            if (oKey.item == Item::RowFontWeig) {
                const int iWeig = fConfWeig(iValu);
                MELVO_FUZZ_CHECK(iWeig >= 0 && iWeig <= 99);
            }
            break;
        }
        case Kind::Text: break;
        }
        // What the writer makes of a value the reader kept is read back the same.
        if (fConfTidy(sValu) == sValu && !sValu.isEmpty()) {
            const QString sLine = fConfLine(sKeyx + QLatin1Char('=') + sValu, oKey.comm);
            const QList<QPair<QString, QString>> lBack = fConfPars(sLine);
            MELVO_FUZZ_CHECK(lBack.size() == 1 && lBack.first() == p);
        }
    }
    return 0;
}
