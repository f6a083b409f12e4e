// The diagnostic tests, the card path switches, the print offsets and line
// counts and the internal version read, on the printer's infos thread.
#include "DeviceContext.h"
#include "LaminatorRoutines.h"
#include "ManagerClock.h"
#include "ManagerLog.h"
#include "OffsetReplies.h"
#include "ReplyParsers.h"
#include "RequestClasses.h"
#include "RequestTools.h"

#include <chrono>
#include <initializer_list>
#include <optional>

namespace {

constexpr int kTimeoutMs = 30000;
constexpr std::chrono::milliseconds kTestPause{2000};
constexpr std::chrono::milliseconds kCardPollPause{200};
// Status reads for the card to reach the flip module, and sleeps for it to
// leave the hopper, flip and print positions.
constexpr int kCardPolls = 25;

bool acknowledged(DeviceContext& context, const QString& command)
{
    bool answered = false;
    return doSendAcknowledged(context, command, answered, kTimeoutMs);
}

// Any of the flags is on in a status read now; a failed read shows none.
bool statusShows(DeviceContext& context, std::initializer_list<nuvara_flag_e> flags)
{
    nuvara_status_s status{};
    (void)readPrinterStatus(context, status);
    for (const nuvara_flag_e flag : flags) {
        if (nuvara_status_is_on(&status, flag) != 0) {
            return true;
        }
    }
    return false;
}

void logLamiTest(const char* what)
{
    managerLog(Poco::Message::PRIO_ERROR,
               QStringLiteral("[SendCmdMechanicalTestsLamiRequest::doRequest] ") + QLatin1String(what));
}

// Both commands are sent whatever the first outcome; true when both were
// acknowledged.
bool writePair(DeviceContext& context, const QString& first, const QString& second)
{
    const bool firstDone = acknowledged(context, first);
    const bool secondDone = acknowledged(context, second);
    return firstDone && secondDone;
}

// "Rx" / "Ry", "Rnl" / "Rnw": the second value is written only when both
// reads were answered with a number; the first reply is read with
// `readFirst`. An answer that is no number fails the read and leaves its
// value as the command carried it.
bool readPair(DeviceContext& context, const char* first, int& firstValue, const char* second,
              int& secondValue, std::optional<int> (*readFirst)(const QString&))
{
    QString reply;
    std::optional<int> firstRead;
    if (doSendCommand(context, QLatin1String(first), reply, kTimeoutMs)) {
        firstRead = readFirst(reply);
    }
    if (firstRead) {
        firstValue = *firstRead;
    }
    std::optional<int> secondRead;
    if (doSendCommand(context, QLatin1String(second), reply, kTimeoutMs)) {
        secondRead = offsetreplies::offsetValue(reply);
    }
    if (firstRead && secondRead) {
        secondValue = *secondRead;
    }
    return firstRead && secondRead;
}

bool readInto(DeviceContext& context, GenericSendCmdInfos& infos, const char* command, QString& reply)
{
    infos._commandSent = doSendCommand(context, QLatin1String(command), reply, kTimeoutMs);
    return infos._commandSent;
}

} // namespace

// The page reads the voltage from the reply.
bool SendCmdGetVoltageRequest::doRequest(DeviceContext& context)
{
    return readInto(context, *_infos, _infos->_vph ? "Rse;vph" : "Rse;v", _infos->_reply);
}

// The laminator's automatic lamination is off during the tests and its
// saved settings go back afterwards, also after a failed test.
bool SendCmdMechanicalTestsRequest::doRequest(DeviceContext& context)
{
    SendCmdMechanicalTests& tests = *_infos;
    const bool saved = tests.saveLamiSettings(context);
    if (saved) {
        tests._commandSent = true;
        auto pauses = tests._commands.size();
        // A failed test does not stop the next ones.
        for (const QString& command : tests._commands) {
            tests._commandSent = acknowledged(context, command) && tests._commandSent;
            if (pauses >= 2) {
                managerclock::pause(kTestPause);
                --pauses;
            }
        }
    }
    const bool restored = tests.restoreLamiSettings(context);
    return saved && tests._commandSent && restored;
}

// The entries of one laminator module: "need_insertion" brings a card from
// the printer into the module (its automatic lamination off first),
// "need_ejection" takes it out, every other entry is a module command. Once
// an entry is not answered, the later ones are not sent. The settings read
// at the first "need_insertion" are put back at the end, whatever the
// outcome, so that the test never leaves the automatic lamination off.
bool SendCmdMechanicalTestsLamiRequest::doRequest(DeviceContext& context)
{
    SendCmdMechanicalTestsLami& tests = *_infos;
    const bool secondModule = tests._module == 2;
    const QString prefix = QStringLiteral("Clam;%1;").arg(tests._module);
    tests._commandSent = true;
    bool go = true;
    bool saved = false;
    QString saved1;
    QString saved2;
    auto pauses = tests._commands.size();
    for (const QString& entry : tests._commands) {
        if (!go) {
            logLamiTest("Unable to send command");
            continue;
        }
        if (entry == QLatin1String("need_insertion")) {
            if (!saved) {
                saved = doSendCommand(context, QStringLiteral("Clam;1;Rslam"), saved1, kTimeoutMs) &&
                        (!secondModule ||
                         doSendCommand(context, QStringLiteral("Clam;2;Rslam"), saved2, kTimeoutMs));
                if (!saved) {
                    logLamiTest("Unable to save current Rslam values !");
                    tests._commandSent = false;
                    break;
                }
            }
            QString reply;
            bool done = doSendCommand(context, QStringLiteral("Clam;1;Pslam;R;0"), reply, kTimeoutMs);
            if (done && secondModule) {
                done = reply == QLatin1String("OK") &&
                       doSendCommand(context, QStringLiteral("Clam;2;Pslam;R;0"), reply, kTimeoutMs);
            }
            if (!done) {
                logLamiTest("Unable to disable auto lamination, can't continue.");
                tests._commandSent = false;
                break;
            }
            done = doSendCommand(context, QStringLiteral("Sie"), reply, kTimeoutMs);
            if (done && secondModule) {
                done = reply == QLatin1String("OK") &&
                       doSendCommand(context, QStringLiteral("Clam;1;Se"), reply, kTimeoutMs);
            }
            if (!done) {
                logLamiTest("Unable to send card to the requested lamination module !");
                tests._commandSent = false;
                break;
            }
            continue;
        }
        const bool ejection = entry == QLatin1String("need_ejection");
        QString reply;
        go = doSendCommand(context, prefix + (ejection ? QStringLiteral("Se") : entry), reply, kTimeoutMs);
        tests._commandSent = tests._commandSent && go && reply == QLatin1String("OK");
        if (!ejection && pauses >= 2) {
            managerclock::pause(kTestPause);
            --pauses;
        }
    }
    if (!saved) {
        return tests._commandSent;
    }
    const bool restored =
        laminator::restoreSettings(context._nuvaraContext, saved1, secondModule ? saved2 : QString(), false);
    return tests._commandSent && restored;
}

// Each pass takes a card through the printer (and the flip module) and out
// of any laminator module; the first failed pass ends the test. The
// laminator settings saved first go back at the end, also after a failure.
bool SendCmdCardsTransportationTestRequest::doRequest(DeviceContext& context)
{
    SendCmdCardsTransportationTest& test = *_infos;
    (void)test.saveLamiSettings(context);
    for (int pass = 0; pass < test._cardCount; ++pass) {
        if (test._sfrMode) {
            test._commandSent = acknowledged(context, QStringLiteral("Sfr"));
            bool inFlip = statusShows(context, {NUVARA_INF_CARD_FLIP});
            for (int poll = 1; poll < kCardPolls && !inFlip; ++poll) {
                managerclock::pause(kCardPollPause);
                inFlip = statusShows(context, {NUVARA_INF_CARD_FLIP});
            }
            if (inFlip) {
                const bool ejected = acknowledged(context, QStringLiteral("Se"));
                const bool laminatorEmptied = test.ejectLami(context);
                test._commandSent = test._commandSent && ejected && laminatorEmptied;
            } else {
                managerclock::pause(kCardPollPause);
            }
        } else {
            const bool inserted = acknowledged(context, QStringLiteral("Sie"));
            const bool laminatorEmptied = test.ejectLami(context);
            test._commandSent = inserted && laminatorEmptied;
        }
        if (!test._commandSent) {
            break;
        }
        for (int poll = 0;
             poll < kCardPolls &&
             statusShows(context, {NUVARA_INF_CARD_HOPPER, NUVARA_INF_CARD_FLIP, NUVARA_INF_CARD_PRINT});
             ++poll) {
            managerclock::pause(kCardPollPause);
        }
    }
    const bool restored = test.restoreLamiSettings(context);
    return test._commandSent && restored;
}

bool SendCmdEnableManualInputRequest::doRequest(DeviceContext& context)
{
    return nuvara_set_input_tray(context._nuvaraContext, NUVARA_INTRAY_MANUAL) == 0;
}

bool SendCmdEnableBothInputRequest::doRequest(DeviceContext& context)
{
    return nuvara_set_input_tray(context._nuvaraContext, NUVARA_INTRAY_BOTH) == 0;
}

// With the manual slot open (manual or both) the printer goes back to the
// feeder and gives out the card waiting in the slot.
bool SendCmdDisableManualInputRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    nuvara_intray_e tray{};
    const int rc = nuvara_get_input_tray(context._nuvaraContext, &tray);
    if (rc < 0) {
        return false;
    }
    _infos->_inputTray = static_cast<int>(tray);
    if (tray != NUVARA_INTRAY_BOTH && tray != NUVARA_INTRAY_MANUAL) {
        return rc == 0;
    }
    if (nuvara_set_input_tray(context._nuvaraContext, NUVARA_INTRAY_FEEDER) < 0) {
        return false;
    }
    return nuvara_eject(context._nuvaraContext) == 0;
}

bool SendCmdSetFeederInputRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    return nuvara_set_input_tray(context._nuvaraContext, NUVARA_INTRAY_FEEDER) >= 0;
}

bool SendCmdSetManualFeederInputRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    return nuvara_set_input_tray(context._nuvaraContext, NUVARA_INTRAY_MANUAL) >= 0;
}

bool SendCmdSetStandardOutputRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    return nuvara_set_output_tray(context._nuvaraContext, NUVARA_OUTTRAY_STANDARD) >= 0;
}

bool SendCmdPrintStartPositionRequest::doRequest(DeviceContext& context)
{
    SendCmdPrintStartPosition& position = *_infos;
    if (position._write) {
        return writePair(context, QStringLiteral("Px;=;") + QString::number(position._x),
                         QStringLiteral("Py;=;") + QString::number(position._y));
    }
    return readPair(context, "Rx", position._x, "Ry", position._y, &offsetreplies::offsetValue);
}

// "Rnl" may answer the count followed by a blank and more text.
bool SendCmdPrintedLinesRequest::doRequest(DeviceContext& context)
{
    SendCmdPrintedLines& lines = *_infos;
    if (lines._write) {
        return writePair(context, QStringLiteral("Pnl;=;") + QString::number(lines._nl),
                         QStringLiteral("Pnw;=;") + QString::number(lines._nw));
    }
    return readPair(context, "Rnl", lines._nl, "Rnw", lines._nw, &offsetreplies::printedLinesValue);
}

bool SendCmdGetInternalVersionRequest::doRequest(DeviceContext& context)
{
    return readInto(context, *_infos, "Rifv", _infos->_reply);
}
