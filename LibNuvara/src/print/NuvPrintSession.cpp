/*
 * Runs one print job on a directly connected printer, from the reservation to the final verdict.
 * printExec logs what _printReserved returns; that method takes the session and the error
 * management lock, brings the printer in line with the job through _syncPrinter, waits until it is
 * ready and only then asks the execution data for the print file that _processPrn sends. Settings
 * travel as short framed commands gathered into one block, and the status read from the connection
 * decides how the job goes on. No setting or print data goes out before both locks are held.
 */
#include "print/NuvPrintSession.h"

#include "Utils.h"
#include "com/ErrorManagementLocker.h"
#include "com/SessionLocker.h"
#include "print/PrintExecutionData.h"
#include "settings/SettingIo/PrnValueFormattor.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/NuvConnection.h>
#include <nuvara/com/NuvHwStatus.h>
#include <nuvara/com/io/NuvConnectionIo.h>
#include <nuvara/settings/AllSettings.h>
#include <nuvara/utils/Timeout.h>
#include <nuvara/utils/ribbons/Ribbons.h>
#include <nuvprn/processor/JobProcessorFactory.h>

#include <nuvcore/Clock.h>
#include <nuvcore/Log.h>

#include <cstdio>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";
constexpr int kReplySize = 64;

// Puts ESC before and CR after the text, the frame that NuvPrnFile::parse reads back: "Pr;X"
// becomes 6 bytes.
std::string framed(const std::string& command)
{
    return "\x1b" + command + "\r";
}

// The forced setting of that name, else the print settings' value.
std::string jobValue(PrintSettings& settings, const char* name, nuvsettings_key_e key)
{
    if (settings.hasForcedSetting(std::string(name)))
        return settings.forcedSetting(name);
    // With neither source the result is an empty text, which _updatePpmode takes as "not
    // rewritable".
    return settings.hasKey(key) ? settings.value(key) : std::string();
}

} // namespace

NuvConnection* NuvPrintSession::nuvConnection() const
{
    // The cast is unchecked: whoever calls this needs a session built on a NuvConnection.
    return static_cast<NuvConnection*>(_connection);
}

std::unique_ptr<nuvprn::processor::IJobProcessor> NuvPrintSession::getJobProcessor() const
{
    return std::unique_ptr<nuvprn::processor::IJobProcessor>(nuvprn::processor::JobProcessorFactory::build(
        nuvprn::processor::JobProcessorFactory::RAW_PROCESSOR,
        nuvprn::processor::raw::PrinterFamily::STANDARD_FAMILY));
}

int NuvPrintSession::printTestCard(int kind)
{
    // One zeroed byte more than the size passed on, so a reply of the full 64 bytes still ends in
    // a null.
    char reply[kReplySize + 1] = {};
    // The wait is bounded at 300000 ms, five minutes, for the whole request; only the exact text
    // "OK" gives 0.
    const int rc = _connection->sendCommand(kind != 0 ? "Stt" : "St", reply, kReplySize, 300000);
    return rc >= 0 && std::string(reply) == "OK" ? 0 : -1;
}

int NuvPrintSession::printExec(int timeoutMs)
{
    const int rc = _printReserved(timeoutMs);
    if (rc != 0)
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "NuvPrintSession::printExec() => " << Utils::rcCodeToString(rc);
    return rc;
}

int NuvPrintSession::_printReserved(int timeoutMs)
{
    const Timeout timeout(timeoutMs);
    // Both lockers are locals, so every return below destroys them in reverse order: error
    // management first, then the session.
    SessionLocker session(*nuvConnection(), 2, 5000);
    if (!session.isReserved())
        return session.errorCode();
    ErrorManagementLocker errorManagement(*_connection, 30000);
    if (!errorManagement.isLocked()) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "printExec(): Couldn't set ErrorManagement mode";
        return errorManagement.errorCode();
    }
    NuvHwStatus status;
    Connection::StatusMode mode = Connection::STATUS_MODE_CACHED;
    if (_connection->getStatus(&status, Connection::STATUS_MODE_CACHED, 30000) == 0) {
        // Apart from the unknown ribbon, a failed sync does not end the job here: the mode stays
        // cached and the status read below decides.
        const int synced = _syncPrinter(*timeout, status);
        // A ribbon the printer cannot be told about would print the card
        // with whatever ribbon setting it holds: the job ends here.
        if (synced == NUVARA_RC_PRINT_EUNKNOWNRIBBON)
            return synced;
        // With status reading off, the cached status may predate the commands just sent, so it is
        // requested anew.
        if (synced == 0 && !nuvConnection()->nuvIo()->ioIsReadStatusEnabled())
            mode = Connection::STATUS_MODE_REQUEST;
    }
    if (const int rc = _connection->getStatus(&status, mode, 30000); rc != 0)
        return rc;
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "printExec: Current session: " << status.sessionId();
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "printExec: Current status: " << status.toString(true);
    if (!status.isReadyToPrint()) {
        if (status.needUserAction())
            return NUVARA_RC_PRINT_NEEDACTION;
        if (status.isInErrorState())
            return NUVARA_RC_PRINT_EMECHANICAL;
        // Busy without error: wait for it rather than report a card printed
        // with nothing sent.
        if (const int rc = _waitReady(&status, *timeout); rc != 0)
            return rc;
    }
    // prn() generates the file on first use, so a printer that is not ready costs no generation.
    // `file` refers into `data`, which must stay in scope until _processPrn returns.
    std::shared_ptr<PrintExecutionData> data = executionData();
    const PrnFile& file = data->prn();
    const int generated = data->lastError(PrintExecutionData::GENERATION);
    // A generation error goes first; NUVARA_RC_PRINT_EDATA is left for an empty file that came
    // without an error code.
    if (file.isEmpty() || generated != 0)
        return generated != 0 ? generated : NUVARA_RC_PRINT_EDATA;
    return _processPrn(file, *timeout);
}

int NuvPrintSession::_waitReady(NuvHwStatus* status, int timeoutMs)
{
    // A negative rest of time counts as 0, so the first check below ends the wait with
    // NUVARA_RC_PRINTER_EBUSY.
    const Timeout timeout(std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0));
    for (;;) {
        if (timeout.remainingMs() <= 0) {
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "printExec: the printer stayed busy";
            return NUVARA_RC_PRINTER_EBUSY;
        }
        // The pause comes before the read because the caller has just seen a busy status.
        nuvcore::Clock::sleepFor(std::chrono::milliseconds(250));
        if (const int rc = _connection->getStatus(status, Connection::STATUS_MODE_FRESH, 30000); rc != 0)
            return rc;
        if (status->isReadyToPrint())
            return 0;
        if (status->needUserAction())
            return NUVARA_RC_PRINT_NEEDACTION;
        if (status->isInErrorState())
            return NUVARA_RC_PRINT_EMECHANICAL;
    }
}

int NuvPrintSession::_syncPrinter(int timeoutMs, const NuvHwStatus& status)
{
    // The Kivra ribbon is looked up first, so that a ribbon without a Kivra
    // name leaves the printer untouched (no printing-mode switch either); its
    // command still ends the block.
    std::string ribbon;
    if (nuvConnection()->nuvIo()->ioIsKivra()) {
        if (const int rc = _updateKIV2Ribbon(&ribbon); rc != 0)
            return rc;
    }
    std::string commands;
    _updatePsid(&commands, status);
    // This one sends its own command at once, so a mode switch goes out ahead of the block written
    // below.
    _updatePpmode(status.isOn(NUVARA_CFG_REWRITE));
    _updateInputTray(&commands);
    commands += ribbon;
    if (commands.empty())
        return 0;
    const int rc = nuvConnection()->blockingWrite(commands.data(), commands.size(), timeoutMs);
    return rc < 0 ? rc : 0;
}

void NuvPrintSession::_updatePsid(std::string* commands, const NuvHwStatus& status)
{
    if (status.isSessionFree())
        return;
    char text[32];
    // Session 12 gives "Psid;12;180". The longest int takes 11 characters, so the text needs at
    // most 21 bytes with its null.
    std::snprintf(text, sizeof text, "Psid;%d;%d", static_cast<int>(status.sessionId()), 180);
    *commands += framed(text);
}

void NuvPrintSession::_updatePpmode(bool printerIsInRewritableMode)
{
    const bool wanted = jobValue(settings(), "GPrintingMode", NUVSETTINGS_KEY_GPrintingMode) == "RW_2IN1";
    // The command is sent only on a difference: a job that wants "RW_2IN1" on a printer already in
    // that mode sends nothing.
    if (wanted == printerIsInRewritableMode)
        return;
    char reply[kReplySize + 1] = {};
    _connection->sendCommand(wanted ? "Ppmode;1" : "Ppmode;0", reply, kReplySize, 30000);
}

void NuvPrintSession::_updateInputTray(std::string* commands)
{
    PrintSettings& printSettings = settings();
    const std::string value = jobValue(printSettings, "GInputTray", NUVSETTINGS_KEY_GInputTray);
    const std::string command =
        PrnValueFormattor(false).Format(printSettings.getModelSetting(NUVSETTINGS_KEY_GInputTray), value);
    // An empty result from the formatter means no tray command; framing it would send a bare ESC
    // and CR.
    if (!command.empty())
        *commands += framed(command);
}

int NuvPrintSession::_updateKIV2Ribbon(std::string* commands)
{
    const Ribbon ribbon = Ribbons::findByGpdCode(executionData()->getSetting(NUVSETTINGS_KEY_GRibbonType));
    const std::string& name = Ribbons::kivraRibbonCmdName(ribbon.type);
    // Nothing has been appended at this point, so the caller can return with its block untouched.
    if (name.empty())
        return NUVARA_RC_PRINT_EUNKNOWNRIBBON;
    *commands += framed("Pr;" + name);
    return 0;
}

// Serves both directions: `wanted` true waits for the flag to come on, false for it to go off. It
// polls the cached status every 250 ms, and a status error ends the wait at once.
int NuvPrintSession::_waitClaimFlag(bool wanted, int timeoutMs)
{
    const Timeout timeout(timeoutMs);
    for (;;) {
        if (timeout.remainingMs() <= 0)
            return NUVARA_RC_ETIMEOUT;
        NuvHwStatus status;
        if (const int rc = _connection->getStatus(&status, Connection::STATUS_MODE_CACHED, timeoutMs);
            rc != 0)
            return rc;
        if (status.isOn(NUVARA_INF_CLAIM) == wanted)
            return 0;
        nuvcore::Clock::sleepFor(std::chrono::milliseconds(250));
    }
}

int NuvPrintSession::_processPrn(const PrnFile& file, int timeoutMs)
{
    const Timeout timeout(timeoutMs);
    // Offset of the last release command. At 0 there is nothing to send ahead of it, and at -1
    // there is none, so both take the one-piece path below.
    const int pos = file.indexOfPcla0();
    NuvConnectionIo* io = nuvConnection()->nuvIo();
    const bool statusOn = io->ioIsReadStatusEnabled();
    int rc = 0;
    if (pos > 0 && statusOn) {
        rc = _connection->write(file.constData(), static_cast<std::size_t>(pos), *timeout);
        if (rc < 0)
            return rc;
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "First part of the PRN sent, waiting for Claim flag";
        rc = _waitClaimFlag(true, *timeout);
        if (rc < 0)
            return rc;
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "Sending second part of the PRN to the printer";
        // The second part begins with the release command itself: with `pos` 1000 in a file of
        // 5000 bytes, 1000 go first and 4000 now. Sent in one go, the flag could come and go
        // between two polls.
        rc =
            _connection->write(file.constData() + pos, file.size() - static_cast<std::size_t>(pos), *timeout);
        if (rc < 0)
            return rc;
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "Waiting for the claim flag to be released";
        rc = _waitClaimFlag(false, *timeout);
    } else {
        char reference[kReplySize + 1] = {};
        // The reply taken before the file is sent serves as the mark: once the same text comes
        // back afterwards, the file counts as processed.
        const int version = _connection->sendCommand("Rfv", reference, kReplySize, *timeout);
        if (statusOn)
            NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
                << "Expecting claim flag handling but the command was not found in the PRN";
        if (version < 0)
            return version;
        rc = _connection->write(file.constData(), file.size(), *timeout);
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "PRN sent to printer";
        if (rc < 0)
            return rc;
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "Waiting for end of processing";
        std::string last;
        for (int pass = 0;; ++pass) {
            if (last == reference) {
                NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "PRN processing done";
                // The verdict at the end reads the cached status, so a status request goes out
                // before leaving the loop.
                rc = io->ioSendStatusRequest(*timeout);
                break;
            }
            if (timeout.remainingMs() <= 0) {
                rc = NUVARA_RC_ETIMEOUT;
                break;
            }
            char reply[kReplySize + 1] = {};
            // Passes 0, 21, 42 and so on send the request; the 20 passes between them only read,
            // which leaves time for a late answer without piling up requests.
            rc = pass % 21 == 0 ? _connection->sendCommand("Rfv", reply, kReplySize, *timeout)
                                : _connection->read(reply, kReplySize, *timeout);
            if (rc < 0)
                break;
            last = reply;
            nuvcore::Clock::sleepFor(std::chrono::milliseconds(100));
        }
    }
    if (rc < 0)
        return rc;
    const NuvHwStatus& cached = io->ioGetCachedStatus();
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "printExec: Current status: " << cached.toString(true);
    // Delivering every byte is not enough: an error shown by the status still turns the job into a
    // failure.
    return cached.isInErrorState() || cached.isPrintOnError() ? NUVARA_RC_PRINT_EMECHANICAL : 0;
}

} // namespace nuvara
