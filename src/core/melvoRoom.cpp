// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoRoom.h"

namespace melvoRoom {

// Turns the stored screen choices and the list of present screens into screen indices. fRoomPick
// has fRoomOutp settle the output and console first, then fits in the second language's screen and
// moves the console off it if they collide. Both read a choice as the one surface first, then as a
// number, and last as an exact screen name. Nothing is kept between calls.
bool fRoomIndx(const QString& sStor, int* pIndx)
{
    bool bOkay = false;
    const int iIndx = sStor.trimmed().toInt(&bOkay, 10);
    if (bOkay && pIndx)
        *pIndx = iIndx;
    return bOkay;
}

bool fRoomSame(const QString& sStor)
{
    int iIndx = 0;
    if (sStor.trimmed().isEmpty())
        return true;
    // Empty text would fail the number parse, so it is accepted above; "0" and "-3" pass here, a
    // name does not.
    return fRoomIndx(sStor, &iIndx) && iIndx <= 0;
}

QString fRoomTidy(const QString& sStor)
{
    return fRoomSame(sStor) ? QStringLiteral("0") : sStor.trimmed();
}

namespace {

objRoom fRoomOutp(const QStringList& pName, int pPrim, const QString& sStor)
{
    objRoom oRoom;
    const int iCoun = int(pName.size());
    if (iCoun == 0)
        return oRoom;
    const int iPrim = pPrim >= 0 && pPrim < iCoun ? pPrim : 0;
    oRoom.cons = iPrim;
    if (fRoomSame(sStor))
        return oRoom;

    int iOutp = -1;
    int iIndx = 0;
    if (fRoomIndx(sStor, &iIndx)) {
        // An older file's index: the primary there was the one surface.
        if (iIndx >= iCoun) {
            oRoom.wait = true;
            return oRoom;
        }
        if (iIndx == iPrim)
            return oRoom;
        iOutp = iIndx;
    } else {
        iOutp = int(pName.indexOf(sStor.trimmed()));
        if (iOutp < 0) {
            oRoom.wait = true;
            return oRoom;
        }
    }
    // A screen of its own only while another one holds the console.
    if (iCoun < 2)
        return oRoom;
    oRoom.outp = iOutp;
    // With the output on primary 0 the console goes to 1; on primary 2 it goes to 0.
    if (iOutp == iPrim)
        oRoom.cons = iOutp == 0 ? 1 : 0;
    return oRoom;
}

} // namespace

objRoom fRoomPick(const QStringList& pName, int pPrim, const QString& sStor, const QString& sSeco)
{
    objRoom oRoom = fRoomOutp(pName, pPrim, sStor);
    const int iCoun = int(pName.size());
    int iSeco = -1;
    int iIndx = 0;
    if (fRoomSame(sSeco))
        return oRoom;
    if (fRoomIndx(sSeco, &iIndx))
        iSeco = iIndx < iCoun ? iIndx : -1;
    else
        iSeco = int(pName.indexOf(sSeco.trimmed()));
    // Its own screen: not the output's, and one left over for the console.
    const int iNeed = oRoom.outp >= 0 ? 3 : 2;
    // With two screens, output on 1 and console on 0, a second language on 0 is refused.
    if (iSeco < 0 || iSeco == oRoom.outp || iCoun < iNeed)
        return oRoom;
    oRoom.seco = iSeco;
    if (oRoom.cons == iSeco) {
        const int iPrim = pPrim >= 0 && pPrim < iCoun ? pPrim : 0;
        // -1 starts the search below: with three screens, output on primary 0 and second language
        // on 1, the console ends on 2.
        oRoom.cons = iPrim != iSeco && iPrim != oRoom.outp ? iPrim : -1;
        for (int i = 0; oRoom.cons < 0 && i < iCoun; ++i)
            if (i != iSeco && i != oRoom.outp)
                oRoom.cons = i;
    }
    return oRoom;
}

} // namespace melvoRoom
