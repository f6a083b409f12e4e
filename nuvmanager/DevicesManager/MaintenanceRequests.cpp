// The maintenance actions of the cleaning, calibration, print head and
// rewritable-card pages: each runs on the printer's infos thread and tells
// its outcome through its command object.
#include "DeviceContext.h"
#include "ManagerClock.h"
#include "RequestClasses.h"
#include "RequestTools.h"

#include <chrono>

namespace {

constexpr int kTimeoutMs = 30000;
constexpr int kTCardCleaningTimeoutMs = 300000;
constexpr int kAdhesiveCleaningTimeoutMs = 90000;
// A card the printer refuses to erase is tried again at most this many times
// before the batch ends: a printer that keeps refusing must not hold the
// thread for ever.
constexpr int kEraseRetriesPerCard = 3;
// The card waiting at the eject position is waited for this many seconds.
constexpr int kEjectWaits = 60;
constexpr std::chrono::seconds kEjectPause{1};

bool isOn(const nuvara_status_s& status, nuvara_flag_e flag)
{
    return nuvara_status_is_on(&status, flag) != 0;
}

// The command is acknowledged; the answered flag tells whether it was answered.
bool acknowledgedInto(DeviceContext& context, GenericSendCmdInfos& infos, const QString& command,
                      int timeoutMs = kTimeoutMs)
{
    return doSendAcknowledged(context, command, infos._commandSent, timeoutMs);
}

// "Scp;<sequence>", under the caller's error management.
bool clean(DeviceContext& context, GenericSendCmdInfos& infos, const QString& sequence, int timeoutMs)
{
    return acknowledgedInto(context, infos, QStringLiteral("Scp;") + sequence, timeoutMs);
}

// One command that must be acknowledged, under error management.
bool acknowledgedHeld(DeviceContext& context, GenericSendCmdInfos& infos, const char* command)
{
    const ErrorManagmentRequester errorManagement(context);
    return acknowledgedInto(context, infos, QLatin1String(command));
}

// A value that could end the command early is refused unsent.
bool refusedUnsent(GenericSendCmdInfos& infos, const QString& value)
{
    if (isSafeCommandValue(value)) {
        return false;
    }
    infos._commandSent = false;
    return true;
}

// The card just erased waits at the eject position until it is taken.
void waitForCardTaken(DeviceContext& context)
{
    nuvara_status_s status{};
    (void)readPrinterStatus(context, status);
    for (int wait = 0; wait < kEjectWaits && isOn(status, NUVARA_WAR_CARD_ON_EJECT); ++wait) {
        managerclock::pause(kEjectPause);
        (void)readPrinterStatus(context, status);
    }
}

// The batch itself: the erasing settings, then one "Sp;e;1" per card while
// the erasing flag stays set.
bool eraseCards(DeviceContext& context, SendCmdRWErase& erase)
{
    if (refusedUnsent(erase, erase._eraseParams)) {
        return false;
    }
    // Without a status the printer may not be in rewrite mode, or out of
    // cards: nothing is sent.
    nuvara_status_s status{};
    if (!readPrinterStatus(context, status) || !isOn(status, NUVARA_CFG_REWRITE) ||
        isOn(status, NUVARA_WAR_REMOVE_RIBBON) || isOn(status, NUVARA_WAR_FEEDER_EMPTY)) {
        return false;
    }
    for (const QString& command : {QStringLiteral("Prw;") + erase._eraseParams,
                                   QStringLiteral("Pc;e;=;") + QString::number(erase._pceValue),
                                   QStringLiteral("Ps;o;=;") + QString::number(erase._psoValue)}) {
        if (!acknowledgedInto(context, erase, command)) {
            return false;
        }
    }
    int refusals = 0;
    while (erase._running && erase._cardCount > 0) {
        if (!readPrinterStatus(context, status) || isOn(status, NUVARA_WAR_FEEDER_EMPTY)) {
            return false;
        }
        const bool erased = acknowledgedInto(context, erase, QStringLiteral("Sp;e;1"));
        waitForCardTaken(context);
        if (!erased) {
            if (++refusals > kEraseRetriesPerCard) {
                return false;
            }
            continue;
        }
        refusals = 0;
        --erase._cardCount;
        if (erase._cardCount == 0) {
            erase._running = false;
        }
        emit erase.nbCardRemainingChanged(erase._cardCount);
    }
    return erase._commandSent;
}

bool setTray(int tray, int (*set)(nuvara_ctx*, int), DeviceContext& context)
{
    return tray <= 0 || set(context._nuvaraContext, tray) == 0;
}

int setInputTray(nuvara_ctx* context, int tray)
{
    return nuvara_set_input_tray(context, static_cast<nuvara_intray_e>(tray));
}

int setOutputTray(nuvara_ctx* context, int tray)
{
    return nuvara_set_output_tray(context, static_cast<nuvara_outtray_e>(tray));
}

} // namespace

// Only the Brisca wizard passes an input tray to switch to after the cleaning.
bool SendCmdTCardCleaningRequest::doRequest(DeviceContext& context)
{
    SendCmdTCardCleaning& cleaning = *_infos;
    if (refusedUnsent(cleaning, cleaning._param)) {
        return false;
    }
    const ErrorManagmentRequester errorManagement(context);
    return clean(context, cleaning, cleaning._param, kTCardCleaningTimeoutMs) &&
           setTray(cleaning._inputTray, setInputTray, context);
}

bool SendCmdAdhesiveCardCleaningRequest::doRequest(DeviceContext& context)
{
    if (refusedUnsent(*_infos, _infos->_param)) {
        return false;
    }
    const ErrorManagmentRequester errorManagement(context);
    return clean(context, *_infos, _infos->_param, kAdhesiveCleaningTimeoutMs);
}

bool SendCmdLaminationCleaningRequest::doRequest(DeviceContext& context)
{
    return acknowledgedHeld(context, *_infos, "Scp;L");
}

bool SendCmdFeederCleaningRequest::doRequest(DeviceContext& context)
{
    return acknowledgedHeld(context, *_infos, "Scp;feeder");
}

// The calibration's object carries nothing back.
bool SendCmdLCDCalibRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    bool answered = false;
    return doSendAcknowledged(context, QStringLiteral("Clcd;Tcal"), answered, kTimeoutMs);
}

// The wizard switched the trays to the feeder and the standard output before
// queueing the batch: they are put back whatever its outcome, and a failed
// switch back fails the request. The answered flag of a failed batch keeps
// telling about its last command.
bool SendCmdRWEraseRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    SendCmdRWErase& erase = *_infos;
    const bool erased = eraseCards(context, erase);
    const bool inputRestored = setTray(erase._inputTray, setInputTray, context);
    const bool outputRestored = setTray(erase._outputTray, setOutputTray, context);
    if (!erased) {
        return false;
    }
    if (erase._inputTray > 0 || erase._outputTray > 0) {
        erase._commandSent = inputRestored && outputRestored;
    }
    return inputRestored && outputRestored;
}

// The kit number goes in with the printer under the manager's supervision
// mode 2 when it was in none (0): the mode read first is written back at the
// end, after a failure too. Each write is sent only once the one before was
// acknowledged ("OK"); the first refusal or missing answer ends the sequence
// as a failure, so that nothing (the restart) follows a kit number the
// printer did not store.
bool SendCmdSetPKNRequest::doRequest(DeviceContext& context)
{
    SendCmdSetPKN& kit = *_infos;
    const QString& number = kit._printHeadNumber;
    if (refusedUnsent(kit, number)) {
        return false;
    }
    const auto acknowledged = [&](const QString& command) { return acknowledgedInto(context, kit, command); };
    QString mode;
    kit._commandSent = doSendCommand(context, QStringLiteral("Rsmgr"), mode, kTimeoutMs);
    if (!kit._commandSent) {
        return false;
    }
    // Not a number, or beyond 32 bits: 0.
    const int saved = decimalReply(mode);
    const QString savedMode = QStringLiteral("Psmgr;") + QString::number(saved);
    const bool switching = saved == 0;
    // The print head keeps the last 8 characters.
    const bool written = (!switching || acknowledged(QStringLiteral("Psmgr;2"))) &&
                         acknowledged(QStringLiteral("Pkn;") + number) &&
                         acknowledged(QStringLiteral("Phn;") + number.right(8));
    if (!written) {
        if (switching) {
            QString ignored;
            (void)doSendCommand(context, savedMode, ignored, kTimeoutMs);
        }
        return false;
    }
    return acknowledged(savedMode);
}

bool SendCmdRestartPrinterRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    _infos->_commandSucceeded = acknowledgedInto(context, *_infos, QStringLiteral("Srs"));
    return _infos->_commandSucceeded;
}

bool SendCmdRestorePrinterRequest::doRequest(DeviceContext& context)
{
    return acknowledgedHeld(context, *_infos, "Srh");
}
