// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-License-Identifier: GPL-3.0-or-later
// The time source: the playback clock follows linear timecode (LTC) on an audio input.
// The audio comes through Qt Multimedia's audio input; the decoding and the lock are
// melvoLtcx's. While the timecode is locked or freewheeling the clock is the timecode less
// the offset, and the keys that would move the clock say that they do not apply.

#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_winMain.h"

#include "melvoTime.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QComboBox>
#include <QLabel>
#include <QMediaDevices>
#include <QSpinBox>
#include <QTableWidgetItem>

#include <limits>

using melvoLtcx::eLtcxStat;
using melvoLtcx::LtcxFree;
using melvoLtcx::LtcxLock;
using melvoLtcx::LtcxLost;

// ---- the settings ----

namespace {
QLabel* fTimeLabe(QWidget* pPare, const QString& sName, const QString& sText, int iX, int iY)
{
    auto* lab = new QLabel(sText, pPare);
    lab->setObjectName(sName);
    lab->move(iX, iY);
    lab->adjustSize();
    return lab;
}
} // namespace

void winMain::fSettCreaTime()
{
    QWidget* p = tabGene;
    const QString sComb =
        QStringLiteral("QComboBox {background-color:#aaaaaa;color:#000000;border:none;padding-left:3px;}"
                       "QComboBox QAbstractItemView {background-color:#aaaaaa;color:#000000;"
                       "selection-background-color:#0055aa;selection-color:#ffffff;}");
    labTimeSour = fTimeLabe(p, QStringLiteral("labTimeSour"), fL(QStringLiteral("labTimeSour")), 472, 120);
    // Right of the check boxes, whose texts run long.
    auto* g = new grpSkin(p, 472, 138, 203, 104);
    g->setObjectName(QStringLiteral("grpTimeSour"));
    // Clicked, never focused: Up and Down stay the operator's steps.
    cmbTimeSour = new QComboBox(g);
    cmbTimeSour->setObjectName(QStringLiteral("cmbTimeSour"));
    cmbTimeSour->setStyleSheet(sComb);
    cmbTimeSour->setGeometry(3, 6, 197, 22);
    cmbTimeSour->setFocusPolicy(Qt::NoFocus);
    labTimeDevi = fTimeLabe(g, QStringLiteral("labTimeDevi"), fL(QStringLiteral("labTimeDevi")), 3, 34);
    cmbTimeDevi = new QComboBox(g);
    cmbTimeDevi->setObjectName(QStringLiteral("cmbTimeDevi"));
    cmbTimeDevi->setStyleSheet(sComb);
    cmbTimeDevi->setGeometry(3, 50, 197, 22);
    cmbTimeDevi->setFocusPolicy(Qt::NoFocus);
    labTimeOffs = fTimeLabe(g, QStringLiteral("labTimeOffs"), fL(QStringLiteral("labTimeOffs")), 3, 78);
    spiTimeOffs = new QSpinBox(g);
    spiTimeOffs->setObjectName(QStringLiteral("spiTimeOffs"));
    spiTimeOffs->setStyleSheet(gSpinStyl);
    spiTimeOffs->setGeometry(100, 76, 100, 24);
    spiTimeOffs->setFocusPolicy(Qt::ClickFocus);
    spiTimeOffs->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    spiTimeOffs->setValue(gTimeOffs);
    spiTimeOffs->setToolTip(fL(QStringLiteral("spiTimeOffs")));
    fTimeList();
    connect(cmbTimeSour, qOverload<int>(&QComboBox::activated), this, &winMain::fTimeSourChan);
    connect(cmbTimeDevi, qOverload<int>(&QComboBox::activated), this, &winMain::fTimeDeviChan);
    connect(spiTimeOffs, qOverload<int>(&QSpinBox::valueChanged), this, &winMain::fTimeOffsChan);
}

// The two lists as the settings stand: the sources, and the inputs the audio layer lists
// (by their names; a stored input that is not there now stays in the list, so that saving
// the settings on another machine keeps it). The audio layer is asked only once the
// timecode is the source: Melvo's own clock needs no sound system at all.
void winMain::fTimeList()
{
    if (cmbTimeSour) {
        const QSignalBlocker oBloc(cmbTimeSour);
        cmbTimeSour->clear();
        cmbTimeSour->addItem(fL(QStringLiteral("cmbTimeOwnx")));
        cmbTimeSour->addItem(fL(QStringLiteral("cmbTimeLtcx")));
        cmbTimeSour->setCurrentIndex(gTimeSour == 1 ? 1 : 0);
    }
    if (cmbTimeDevi) {
        const QSignalBlocker oBloc(cmbTimeDevi);
        cmbTimeDevi->clear();
        cmbTimeDevi->addItem(fL(QStringLiteral("cmbTimeDefa")), QString());
        int iCurr = 0;
        const QList<QAudioDevice> lDevi = gTimeSour == 1 ? QMediaDevices::audioInputs() : QList<QAudioDevice>();
        for (const QAudioDevice& oDevi : lDevi) {
            const QString sName = QString::fromUtf8(oDevi.id());
            cmbTimeDevi->addItem(oDevi.description(), sName);
            if (!gTimeDevi.isEmpty() && (sName == gTimeDevi || oDevi.description() == gTimeDevi))
                iCurr = cmbTimeDevi->count() - 1;
        }
        if (!gTimeDevi.isEmpty() && iCurr == 0) {
            cmbTimeDevi->addItem(gTimeDevi, gTimeDevi);
            iCurr = cmbTimeDevi->count() - 1;
        }
        cmbTimeDevi->setCurrentIndex(iCurr);
        cmbTimeDevi->setEnabled(gTimeSour == 1);
    }
    if (spiTimeOffs) {
        const QSignalBlocker oBloc(spiTimeOffs);
        spiTimeOffs->setValue(gTimeOffs);
    }
}

void winMain::fTimeSourChan(int pIndx)
{
    gTimeSour = pIndx == 1 ? 1 : 0;
    fTimeList();
    fLtcxOpen();
}

void winMain::fTimeDeviChan(int pIndx)
{
    if (!cmbTimeDevi)
        return;
    gTimeDevi = cmbTimeDevi->itemData(pIndx).toString();
    fLtcxOpen();
}

// A new offset moves a clock that follows the timecode at once.
void winMain::fTimeOffsChan(int pValu)
{
    gTimeOffs = pValu;
    if (fLtcxDriv() && gPlay)
        fLtcxSeek();
}

// ---- the audio input ----

void winMain::fLtcxOpenLate()
{
    if (gLtcxPend)
        return;
    gLtcxPend = true;
    QTimer::singleShot(0, this, [this] {
        gLtcxPend = false;
        fLtcxOpen();
    });
}

void winMain::fLtcxOpen()
{
    fLtcxClos();
    if (gTimeSour != 1) {
        fLtcxShow();
        return;
    }
    // The named input, or the default one; a named input that is not there is no input
    // (another machine's), not some other microphone.
    QAudioDevice oDevi;
    if (gTimeDevi.isEmpty()) {
        oDevi = QMediaDevices::defaultAudioInput();
    } else {
        for (const QAudioDevice& oTry : QMediaDevices::audioInputs())
            if (QString::fromUtf8(oTry.id()) == gTimeDevi || oTry.description() == gTimeDevi) {
                oDevi = oTry;
                break;
            }
    }
    QAudioFormat oForm;
    oForm.setSampleRate(48000);
    oForm.setChannelCount(1);
    oForm.setSampleFormat(QAudioFormat::Float);
    if (!oDevi.isNull() && !oDevi.isFormatSupported(oForm))
        oForm = oDevi.preferredFormat();
    gLtcxForm = oForm;
    gLtcxLock = std::make_unique<melvoLtcx::oLtcxLock>(oForm.sampleRate() > 0 ? oForm.sampleRate() : 48000);
    gLtcxLast = LtcxLost;
    gLtcxJump = 0;
    if (!tmrLtcx) {
        // Between the buffers, a stopped timecode must still be seen as stopped.
        tmrLtcx = new QTimer(this);
        tmrLtcx->setInterval(20);
        connect(tmrLtcx, &QTimer::timeout, this, &winMain::fLtcxFollow);
    }
    tmrLtcx->start();
    if (!oDevi.isNull()) {
        audLtcx = new QAudioSource(oDevi, oForm, this);
        // Short buffers: a sample waits at most about 20 ms for the program.
        audLtcx->setBufferSize(oForm.bytesForDuration(20000));
        ioLtcx = audLtcx->start();
        if (ioLtcx)
            connect(ioLtcx, &QIODevice::readyRead, this, &winMain::fLtcxRead);
    }
    fLtcxShow();
}

void winMain::fLtcxClos()
{
    // A clock the timecode drove stays where the timecode had it and runs on by itself.
    if (gLtcxLock && fLtcxDriv() && gPlay)
        fAutoClokFold();
    if (audLtcx) {
        audLtcx->stop();
        delete audLtcx;
    }
    ioLtcx = nullptr;
    if (tmrLtcx)
        tmrLtcx->stop();
    gLtcxLock.reset();
    gLtcxByte.clear();
    gLtcxLast = LtcxLost;
}

void winMain::fLtcxRead()
{
    if (!ioLtcx || !gLtcxLock)
        return;
    const qint64 iNow = fAutoNano();
    gLtcxByte += ioLtcx->readAll();
    const int iFram = gLtcxForm.bytesPerFrame();
    const int iSamp = gLtcxForm.bytesPerSample();
    if (iFram <= 0 || iSamp <= 0)
        return;
    const qsizetype iCoun = gLtcxByte.size() / iFram;
    if (iCoun <= 0)
        return;
    // The first channel, as floats.
    std::vector<float> lSamp(static_cast<size_t>(iCoun));
    const char* pByte = gLtcxByte.constData();
    for (qsizetype i = 0; i < iCoun; ++i)
        lSamp[static_cast<size_t>(i)] = gLtcxForm.normalizedSampleValue(pByte + i * iFram);
    gLtcxByte.remove(0, iCoun * iFram);
    fLtcxFeed(lSamp.data(), iCoun, iNow);
    // The audio layer's clock of the stream counts the sound still in the device, which
    // the hand-overs cannot show: the lock measures the device's latency from it.
    if (audLtcx && gLtcxLock)
        gLtcxLock->fLtcxStrm(fAutoNano(), audLtcx->processedUSecs() * 1000);
}

void winMain::fLtcxFeed(const float* pData, qsizetype pCoun, qint64 pWall)
{
    if (!gLtcxLock)
        return;
    gLtcxLock->fLtcxFeed(pData, pCoun, pWall);
    fLtcxFollow();
}

// ---- the clock follows ----

bool winMain::fLtcxDriv(qint64 pNow)
{
    if (gTimeSour != 1 || !gLtcxLock)
        return false;
    // Until the loss has been taken (the clock paused where the freewheel ended), the lock
    // still gives the clock: it stands there by itself.
    return gLtcxLock->fLtcxStat(pNow >= 0 ? pNow : fAutoNano()) != LtcxLost || gLtcxLast != LtcxLost;
}

bool winMain::fLtcxKeys()
{
    if (!fLtcxDriv())
        return false;
    fAutoNote(fL(QStringLiteral("LtcxKeysNote")), 3000);
    return true;
}

// The state of the timecode, looked at after every buffer and every 20 ms: a lock (or the
// timecode coming back) starts the clock where the timecode is, a jump moves it there at
// once, a loss stands it where the freewheel ended.
void winMain::fLtcxFollow()
{
    if (!gLtcxLock)
        return;
    const qint64 iNow = fAutoNano();
    const int eStat = gLtcxLock->fLtcxStat(iNow);
    const int eLast = gLtcxLast;
    const int iJump = gLtcxLock->fLtcxJump();
    const bool bJump = iJump != gLtcxJump;
    gLtcxJump = iJump;
    if (eStat != eLast) {
        const char* sKeyx = eStat == LtcxLock ? "LtcxStatLock" : eStat == LtcxFree ? "LtcxStatFree" : "LtcxStatLost";
        fAutoNote(fL(QString::fromLatin1(sKeyx)), 5000);
    }
    const bool bFile = gAuto && gGridShow && griText;
    if (eStat != LtcxLost) {
        gLtcxLast = eStat;
        if (bFile && (eLast == LtcxLost || bJump)) {
            if (!gPlay) {
                gPlay = true;
                gInit = true;
                fAutoRuns();
            }
            fLtcxSeek();
            fJourMark();
        } else if (bFile && gPlay && eStat == LtcxLock) {
            // The latest frames may have refined the rate: the next change is aimed anew.
            fAutoNextAim();
        }
    } else if (eLast != LtcxLost) {
        if (bFile && gPlay) {
            fAutoClokFold(iNow);
            gLtcxLast = eStat;
            gPlay = false;
            fAutoPaus();
            fJourMark();
        }
        gLtcxLast = eStat;
    }
    if (eStat != eLast)
        fLtcxShow();
}

// The clock has moved (a jump of the timecode, a new lock, a new offset): the row it is in
// or the next to come becomes the playback row at once, shown or blanked as it falls.
void winMain::fLtcxSeek()
{
    if (!griText)
        return;
    fAutoClokFold(fAutoNano());
    auto fTime = [this](int pRows, int pColu) {
        QTableWidgetItem* oItem = griText->item(pRows, pColu);
        return fAutoTimeConv(oItem ? oItem->text() : QString());
    };
    int iRows = 1;
    while (iRows < gRowsMaxi && fTime(iRows, 2) < timAuto)
        ++iRows;
    gRows = iRows;
    if (iRows < gRowsMaxi && fTime(iRows, 1) <= timAuto) {
        if (griText->currentRow() != iRows)
            fAutoGridCent(griText, iRows);
        else if (!fAutoLine())
            fGridRows(iRows);
    } else {
        fRowsClear();
    }
    if (labTime)
        labTime->setText(melvoTime::fTimeShow(timAuto));
    fAutoNextAim();
}

// The menu bar shows the state of the timecode above the clock, while it is the source.
void winMain::fLtcxShow()
{
    if (!fraMenu)
        return;
    if (!labLtcx) {
        labLtcx = new QLabel(fraMenu);
        labLtcx->setObjectName(QStringLiteral("labLtcx"));
        labLtcx->setAlignment(Qt::AlignCenter);
        labLtcx->setContentsMargins(0, 0, 0, 0);
        labLtcx->setToolTip(fL(QStringLiteral("labLtcx")));
    }
    const bool bShow = gTimeSour == 1 && gAuto && labTime && !labTime->isHidden();
    const int eStat = gLtcxLock ? gLtcxLast : LtcxLost;
    const char* sKeyx = eStat == LtcxLock ? "LtcxStatLock" : eStat == LtcxFree ? "LtcxStatFree" : "LtcxStatLost";
    labLtcx->setText(fL(QString::fromLatin1(sKeyx)));
    // Red once lost, as a warning; the lock in the read-outs' own colour.
    labLtcx->setStyleSheet(gExplStyl + (eStat == LtcxLost   ? QStringLiteral("color:#ff5555;")
                                        : eStat == LtcxFree ? QStringLiteral("color:#ffaa00;")
                                                            : QString()));
    labLtcx->setGeometry(labTime ? labTime->x() - 20 : 122, 0, 94, 11);
    labLtcx->setVisible(bShow);
    if (bShow)
        labLtcx->raise();
}
