// The card moves and the small printing commands of the pages and wizards:
// insertion and ejection, the moves to the back and to the encoder
// stations, the encoder test scenarios, the rewrite printing mode, the
// laminate-only and holographic batches, the status clearing, the
// ribbon-data masking (Lisquel) mode and the technical test card.
#include "DeviceContext.h"
#include "ManagerClock.h"
#include "RequestClasses.h"
#include "RequestTools.h"

#include <nuvmanager/PortablePCSC.h>

namespace {

using namespace std::chrono_literals;

constexpr int kTimeoutMs = 30000;
constexpr int kLaminateCardTimeoutMs = 210000;
constexpr int kTestCardTimeoutMs = 300000;
constexpr int kRetryAttempts = 3;
// The laminator wait after a laminate-only batch: reads one second apart.
constexpr int kLaminatorReads = 60;

const QLatin1String kOk("OK");

bool acknowledged(DeviceContext& context, const QString& command, QString& reply, int timeoutMs = kTimeoutMs)
{
    return doSendCommand(context, command, reply, timeoutMs) && reply == kOk;
}

bool acknowledged(DeviceContext& context, const QString& command, int timeoutMs = kTimeoutMs)
{
    QString reply;
    return acknowledged(context, command, reply, timeoutMs);
}

// A command that carries a value after its ';': refused unsent when the value
// could end the command early.
bool acknowledgedWithValue(DeviceContext& context, const char* prefix, const QString& value, QString& reply)
{
    if (!isSafeCommandValue(value)) {
        reply.clear();
        return false;
    }
    return acknowledged(context, QLatin1String(prefix) + value, reply);
}

// "Scs" ends a batch whose card failed, on the batch's last round only; its
// reply does not matter.
void clearStatusOnLastRound(DeviceContext& context, int roundsLeft)
{
    if (roundsLeft == 0) {
        (void)acknowledged(context, QStringLiteral("Scs"));
    }
}

} // namespace

bool SendCmdEjectRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    return nuvara_eject(context._nuvaraContext) == 0;
}

bool SendCmdInsertRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    return nuvara_insert(context._nuvaraContext) == 0;
}

bool SendCmdInsertBackRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    return acknowledged(context, QStringLiteral("Sib"), _infos->_reply);
}

bool SendCmdInsertContactRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    return acknowledged(context, QStringLiteral("Sis"), _infos->_reply);
}

bool SendCmdInsertContactlessRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    return acknowledged(context, QStringLiteral("Sic"), _infos->_reply);
}

// A mode that could end the command is refused before the printer is touched.
bool SendCmdSetPrintingModeRequest::doRequest(DeviceContext& context)
{
    if (!isSafeCommandValue(_infos->_mode)) {
        _infos->_reply.clear();
        return false;
    }
    const ErrorManagmentRequester errorManagement(context);
    return acknowledged(context, QStringLiteral("Ppmode;") + _infos->_mode, _infos->_reply);
}

bool SendCmdClearStatusRequest::doRequest(DeviceContext& context)
{
    const QString& parameter = _infos->_param;
    if (parameter.isEmpty()) {
        return acknowledged(context, QStringLiteral("Scs"));
    }
    QString reply;
    return acknowledgedWithValue(context, "Scs;", parameter, reply);
}

// Any answer is the mode: it is not compared with "OK".
bool SendCmdGetLisquelRequest::doRequest(DeviceContext& context)
{
    _infos->_commandSucceeded = doSendCommand(context, QStringLiteral("Rlisq;M"), _infos->_reply, kTimeoutMs);
    return _infos->_commandSucceeded;
}

bool SendCmdSetLisquelRequest::doRequest(DeviceContext& context)
{
    QString reply;
    return acknowledgedWithValue(context, "Plisq;", _infos->_value, reply);
}

bool SendCmdPrintTechnicalTestcardRequest::doRequest(DeviceContext& context)
{
    return acknowledged(context, QStringLiteral("St"), kTestCardTimeoutMs);
}

namespace {

// The reader check of one test: both calls are always made.
bool readerAnswers(const QString& readerName)
{
    PortablePCSC reader;
    const bool initialized = reader.Initialize();
    const bool connected = reader.Connect(readerName.toUtf8().toStdString());
    return initialized && connected;
}

// The encoder test of the cards: each card is moved into the station
// (`station`), tested, moved back and into the station again between two
// tests, and ejected. True when the last station move or ejection and the
// last move back were acknowledged; a run in which no card went back (one
// test per card) only needs the last station move or ejection.
template <typename Scenario>
bool runScenario(DeviceContext& context, Scenario& scenario, const QString& station)
{
    QString moveReply;
    QString backReply;
    bool wentBack = false;
    const auto move = [&](const QString& command) {
        moveReply = doSendCommandWithRetry(context, command, kOk, kRetryAttempts);
        return moveReply == kOk;
    };
    while (scenario._cycles > 0) {
        if (!move(station)) {
            break;
        }
        int testsLeft = scenario._attempts + 1;
        for (;;) {
            managerclock::pause(1s);
            if (readerAnswers(scenario._readerName)) {
                ++scenario._connectOk;
            } else {
                ++scenario._connectFailed;
            }
            if (--testsLeft < 2) {
                break;
            }
            backReply = doSendCommandWithRetry(context, QStringLiteral("Sib"), kOk, kRetryAttempts);
            wentBack = true;
            if (backReply != kOk || !move(station)) {
                break;
            }
        }
        if (!move(QStringLiteral("Sce"))) {
            break;
        }
        --scenario._cycles;
    }
    return moveReply == kOk && (!wentBack || backReply == kOk);
}

} // namespace

bool SendCommandSmartScenarioRequest::doRequest(DeviceContext& context)
{
    return runScenario(context, *_infos, QStringLiteral("Sis"));
}

bool SendCommandCTLessScenarioRequest::doRequest(DeviceContext& context)
{
    return runScenario(context, *_infos, QStringLiteral("Sic"));
}

// Cards in and out of the laminator one after the other, then a wait for the
// laminator to finish. The outcome is in the object: cards remaining, the
// running flag and the answered flag, which the wizard reads to decide
// whether to queue the batch again.
bool SendPseudoCmdLaminateRequest::doRequest(DeviceContext& context)
{
    SendPseudoCmdLaminate& batch = *_infos;
    while (batch._running && batch._cardCount > 0) {
        if (!acknowledged(context, QStringLiteral("Si"), batch._reply, kLaminateCardTimeoutMs) ||
            !acknowledged(context, QStringLiteral("Se"), batch._reply, kLaminateCardTimeoutMs)) {
            clearStatusOnLastRound(context, batch._keepStatus);
            return true;
        }
        if (--batch._cardCount == 0) {
            batch._running = false;
        }
        emit batch.nbCardLaminateChanged(batch._cardCount);
    }
    // A read that fails keeps the last status read; before any, the
    // laminator counts as idle.
    nuvara_status_s status{};
    bool statusRead = false;
    for (int read = 1; read <= kLaminatorReads; ++read) {
        managerclock::pause(1s);
        nuvara_status_s next{};
        if (nuvara_status(context._nuvaraContext, &next) == 0) {
            status = next;
            statusRead = true;
        }
        const bool laminating =
            statusRead && nuvara_status_is_on(&status, NUVARA_INF_LAMINATING_RUNNING) != 0;
        if (!laminating && read < kLaminatorReads) {
            batch._commandSent = true;
            return true;
        }
    }
    clearStatusOnLastRound(context, batch._keepStatus);
    return true;
}

namespace {

// Puts back the trays the wizard switched before the batch; true when every
// tray that had to be put back was.
bool restoreTrays(DeviceContext& context, const SendPseudoCmdPrintingHolo& batch)
{
    bool restored = true;
    if (batch._inputTray > 0) {
        restored = nuvara_set_input_tray(context._nuvaraContext,
                                         static_cast<nuvara_intray_e>(batch._inputTray)) == 0;
    }
    if (batch._outputTray > 0) {
        const bool output = nuvara_set_output_tray(context._nuvaraContext,
                                                   static_cast<nuvara_outtray_e>(batch._outputTray)) == 0;
        restored = restored && output;
    }
    return restored;
}

} // namespace

// Each card is fed, given its holographic pass and ejected. A batch that went
// through, or was stopped, puts the trays back and is answered when they
// are; a card that failed ends the batch unanswered, so that the wizard
// queues it again, and the trays are put back once no round is left.
bool SendPseudoCmdPrintingHoloRequest::doRequest(DeviceContext& context)
{
    SendPseudoCmdPrintingHolo& batch = *_infos;
    while (batch._running && batch._cardCount > 0) {
        for (const char* command : {"Si", "Sp;k", "Se"}) {
            if (!acknowledged(context, QLatin1String(command), batch._reply)) {
                if (batch._keepStatus == 0) {
                    clearStatusOnLastRound(context, batch._keepStatus);
                    (void)restoreTrays(context, batch);
                }
                return true;
            }
        }
        if (--batch._cardCount == 0) {
            batch._running = false;
        }
        emit batch.nbCardPrintingChanged(batch._cardCount);
    }
    batch._commandSent = restoreTrays(context, batch);
    return true;
}
