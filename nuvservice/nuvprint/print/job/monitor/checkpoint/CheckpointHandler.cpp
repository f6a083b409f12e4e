#include "nuvprint/print/job/monitor/checkpoint/CheckpointHandler.h"

#include "nuvprint/print/job/monitor/CheckpointDataKeys.h"
#include "nuvprint/print/job/monitor/checkpoint/CheckpointActionHandlerFactory.h"
#include "nuvprint/print/job/monitor/checkpoint/CheckpointServices.h"
#include "nuvprint/print/job/unexpected/IUnexpectedEventManager.h"
#include "nuvprint/print/job/unexpected/UnexpectedEventEvaluatorFactory.h"
#include "nuvprint/print/job/unexpected/event/UnexpectedEvent.h"
#include "nuvprint/print/util/Utils.h"
#include <nuvcore/Clock.h>
#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/device/IDeviceStatus.h>
#include <nuvcore/device/IMclStream.h>
#include <nuvcore/print/Global.h>
#include <nuvcore/print/JobEvent.h>
#include <nuvcore/reporting/Messages.h>
#include <nuvcore/slice/SlicesDevices_Status_BaseObject.h>
#include <nuvcore/type/dictionary/GenericKeyValueList.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/nuvprint/print/job/unexpected/DeviceStatusMap.h>

#include <Poco/Event.h>

#include <algorithm>
#include <memory>

namespace nuvprint::job::monitor::checkpoint {

using K = nuvcore::type::PrintJobCheckpointTypeEnum;
using U = unexpected::UnexpectedEventEvaluatorTypeEnum;
using A = nuvcore::type::PrintJobCheckpointActionTypeEnum;
using E = nuvcore::type::UnexpectedEventEnum;
using G = nuvcore::print::Global;
using M = nuvcore::reporting::Messages;

const std::map<K, U> CheckpointHandler::_CstCheckpointEvaluatorMapping = {
    {K::STARTJOB, U::UEE_STARTJOB},
    {K::STARTJOB_WO_ERROR, U::UEE_STARTJOB_WO_ERROR},
    {K::OPTIONMAG, U::UEE_OPTION_ISO_MAG},
    {K::OPTIONDUPLEX, U::UEE_OPTION_DUPLEX},
    {K::OPTIONDPI, U::UEE_OPTION_DPI},
    {K::BEFORE_FACE_PRINT, U::UEE_BEFORE_FACE_PRINT},
    {K::AFTER_FACE_PRINT, U::UEE_AFTER_FACE_PRINT},
    {K::BEFORECARDPRINT, U::UEE_BEFORE_CARD_PRINT},
    {K::BEFORECARDPRINT_WO_ERROR, U::UEE_BEFORE_CARD_PRINT_WO_ERROR},
    {K::AFTERCARDPRINT, U::UEE_AFTER_CARD_PRINT},
    {K::AFTERCARDPRINT_WO_ERROR, U::UEE_AFTER_CARD_PRINT_WO_ERROR},
    {K::RAWCOMMANDERROR, U::UEE_RAW_COMMAND_ERROR},
    {K::MAGCOMMANDERROR, U::UEE_MAG_COMMAND_ERROR},
    {K::ENDDOC, U::UEE_END_DOC},
    {K::END, U::UEE_END},
    {K::ENDJOB, U::UEE_END_JOB},
    {K::ENDJOB_WO_ERROR, U::UEE_END_JOB_WO_ERROR},
    {K::OPTIONJISMAG, U::UEE_OPTION_JIS_MAG},
};

namespace {

constexpr A post(int number)
{
    return static_cast<A>(number);
}

} // namespace

const std::map<K, A> CheckpointHandler::_CstCheckpointPostActionMapping = {
    {K::STARTJOB, A::PJCAT_POST_STARTJOB},
    {K::STARTJOB_WO_ERROR, A::PJCAT_POST_STARTJOB_WO_ERROR},
    {K::OPTIONMAG, post(2)},
    {K::OPTIONDUPLEX, post(3)},
    {K::OPTIONDPI, post(4)},
    {K::BEFORE_FACE_PRINT, post(7)},
    {K::AFTER_FACE_PRINT, post(8)},
    {K::BEFORECARDPRINT, A::PJCAT_POST_BEFORECARDPRINT},
    {K::BEFORECARDPRINT_WO_ERROR, post(6)},
    {K::AFTERCARDPRINT, post(9)},
    {K::AFTERCARDPRINT_WO_ERROR, post(10)},
    {K::RAWCOMMANDERROR, post(12)},
    {K::MAGCOMMANDERROR, post(13)},
    {K::ENDDOC, post(14)},
    {K::END, post(15)},
    {K::ENDJOB, A::PJCAT_POST_ENDJOB},
    {K::ENDJOB_WO_ERROR, A::PJCAT_POST_ENDJOB_WO_ERROR},
    {K::OPTIONJISMAG, post(2)},
};

namespace {

constexpr int kDeviceOffline = 5;
constexpr int kCoverOpenError = 135;
constexpr int kRetransferTemperatureError = 199;
constexpr int kParallelPrinting = 344;

std::string printerName(const CheckpointContext& context)
{
    return context.jobData != nullptr ? context.jobData->getValue(G::_cstIJobDataManagerKeyDeviceName, "")
                                      : std::string();
}

void debug(const CheckpointContext& context, const char* format)
{
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
        .log(format, printerName(context));
}

void debugEvent(const CheckpointContext& context, const std::string& text)
{
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
        .log("[NuvPrint] [CheckpointHandler::handleUnexpectedEvent] %s [deviceName: %s]", text,
             printerName(context));
}

std::string eventName(E event)
{
    auto found = G::_CstUnexpectedEventMapping.find(event);
    return found != G::_CstUnexpectedEventMapping.end() ? found->second
                                                        : std::to_string(static_cast<int>(event));
}

std::map<std::string, std::string>* checkpointMap(Poco::Any* data)
{
    if (data == nullptr)
        return nullptr;
    auto* const* map = Poco::AnyCast<std::map<std::string, std::string>*>(data);
    return map != nullptr ? *map : nullptr;
}

std::string rawDataText(int number)
{
    switch (number) {
    case 8:
        return "[NUVARA_PRINT_RESULT_RAW_DATA_NOT_SYNCH unexpected event found]";
    case 88:
        return "[MONTARO_PRINT_RESULT_RAW_DATA_NOT_SYNCH unexpected event found]";
    case 89:
        return "[MONTARO_PRINT_ENABLE_RAW_DATA_NOT_SYNCH unexpected event found]";
    default:
        return "[MONTARO_LAMINATION_RESULT_RAW_DATA_NOT_SYNCH unexpected event found]";
    }
}

// Whether the checkpoint data map marks `key` "true".
bool marked(Poco::Any* data, const std::string& key)
{
    const std::map<std::string, std::string>* map = checkpointMap(data);
    if (map == nullptr)
        return false;
    const auto found = map->find(key);
    return found != map->end() && found->second == "true";
}

bool isFiltered(const std::vector<E>& filtered, E event)
{
    return std::find(filtered.begin(), filtered.end(), event) != filtered.end();
}

void addFiltered(std::vector<E>& filtered, E event)
{
    if (!isFiltered(filtered, event))
        filtered.push_back(event);
}

void setOutput(unexpected::UnexpectedEventHandlerOutput& output, bool handled, bool pass, bool evaluateAgain)
{
    output.handled = handled;
    output.pass = pass;
    output.evaluateAgain = evaluateAgain;
}

// A wait that ended with the job stopped (cancelled by the operator or the
// spooler, or a job id that cannot be read).
bool stoppedForGood(const unexpected::UnexpectedEventHandlerOutput& output)
{
    return output.handled && !output.pass && !output.evaluateAgain;
}

constexpr auto kWaitBegins = static_cast<nuvcore::type::print::EventType>(6);
constexpr auto kWaitEnds = static_cast<nuvcore::type::print::EventType>(7);

// One evaluation of a checkpoint's unexpected-event stage: the reading of
// the turn (raw map for the actions, its raised states for the evaluators).
struct Turn
{
    CheckpointHandler::StatusMap* raw = nullptr;
    unexpected::DeviceStatusMap reading;

    const unexpected::DeviceStatusMap* states() const { return raw != nullptr ? &reading : nullptr; }
    void read(CheckpointContext& context, CheckpointServices& services)
    {
        release();
        raw = CheckpointHandler::getDeviceStatus(context);
        reading = raw != nullptr ? unexpected::DeviceStatusMap::fromDeviceStatus(*raw)
                                 : unexpected::DeviceStatusMap{};
        services.setStatus(raw);
    }
    void release()
    {
        CheckpointHandler::deleteDeviceStatus(raw);
        raw = nullptr;
    }
};

} // namespace

bool CheckpointHandler::interrupted(const CheckpointContext& context)
{
    return context.interruptEvent != nullptr && context.interruptEvent->tryWait(0);
}

bool CheckpointHandler::stopped(Kind kind, const CheckpointContext& context)
{
    if (!interrupted(context))
        return false;
    switch (kind) {
    case K::BEFORE_FACE_PRINT:
    case K::AFTER_FACE_PRINT:
    case K::OPTIONMAG:
    case K::OPTIONJISMAG:
    case K::AFTERCARDPRINT:
    case K::AFTERCARDPRINT_WO_ERROR:
        return !context.cardGoesOn || !context.cardGoesOn();
    default:
        return true;
    }
}

bool CheckpointHandler::isRaised(const StatusMap* status, int number)
{
    if (status == nullptr)
        return false;
    auto found = status->find(static_cast<nuvcore::type::DeviceStatusEnum>(number));
    return found != status->end() && found->second != nullptr && found->second->IsRaised();
}

void CheckpointHandler::handle(Kind kind, CheckpointHandlerOutput& output, CheckpointContext& context)
{
    bool first = true;
    while (output.repeat) {
        // An action asked for both stages again (a claim the printer
        // refused): not at once, and not past the service's stop. Past it
        // nothing is asked of the printer but what finishes its card.
        if (!first && !interrupted(context))
            nuvcore::Clock::sleepFor(kRepeatPause);
        if (stopped(kind, context) || (!first && interrupted(context))) {
            output.handled = false;
            output.pass = false;
            output.resultCode = CheckpointHandlerOutput::kInterrupted;
            return;
        }
        first = false;
        handleUnexpectedEvent(kind, output, context);
        if (!output.handled)
            return;
        handlePostActions(kind, output, context);
        if (!output.handled)
            return;
    }
}

void CheckpointHandler::handleUnexpectedEvent(Kind kind, CheckpointHandlerOutput& output,
                                              CheckpointContext& context)
{
    debug(context, "[NuvPrint] [CheckpointHandler::handleUnexpectedEvent] [deviceName: %s]");
    output.handled = false;
    output.pass = false;
    output.repeat = false;
    output.count = 0;
    output.resultCode = 0;
    if (checkpointMap(context.checkpointData) == nullptr)
        return;

    std::string name = printerName(context);
    CheckpointServices services(kind, context);
    auto chainKind = _CstCheckpointEvaluatorMapping.at(kind);
    // A send lost with the printer's link is no printer error: the job waits
    // only while the printer does not answer.
    if ((kind == K::RAWCOMMANDERROR || kind == K::MAGCOMMANDERROR) &&
        marked(context.checkpointData, LINK_LOST))
        chainKind = U::UEE_DEVICE_MGMT_CONNECTIVITY;
    // A card the printer holds at the document's end (its cover opened
    // before it) is no less the job's than one held before the next card.
    if (kind == K::ENDDOC && marked(context.checkpointData, CARD_INSIDE))
        chainKind = U::UEE_END_DOC_CARD_INSIDE;
    if (kind == K::ENDJOB_WO_ERROR && marked(context.checkpointData, CARD_INSIDE))
        chainKind = U::UEE_END_JOB_WO_ERROR_CARD_INSIDE;
    std::unique_ptr<unexpected::IUnexpectedEventEvaluator> chain(
        unexpected::UnexpectedEventEvaluatorFactory::Build(static_cast<int>(context.deviceType), chainKind,
                                                           &name, context.jobData, &services, nullptr));
    if (!chain)
        return;
    nuvcore::MemTrace::alloc(typeid(chain.get()), chain.get());

    unexpected::UnexpectedEventContext ueContext;
    ueContext.deviceType = static_cast<int>(context.deviceType);
    ueContext.checkpointType = static_cast<int>(kind);
    ueContext.jobData = context.jobData;
    ueContext.eventManager = context.eventManager;
    ueContext.services = &services;
    unexpected::UnexpectedEventHandlerOutput handlerOutput;
    std::vector<E> filtered;

    Turn turn;
    turn.read(context, services);
    if (kind == K::STARTJOB && isRaised(turn.raw, kDeviceOffline)) {
        nuvcore::Clock::sleepFor(kOfflineRecheckPause);
        turn.read(context, services);
    }
    handlePrintJobCheckPointAction(A::PJCAT_UE_EVALUATION, kind, E::NONE, true, output, context, turn.raw);
    turn.release();

    auto run = [&](A action, E event, bool pass) {
        handlePrintJobCheckPointAction(action, kind, event, pass, output, context, turn.raw);
    };

    // A wait for an event that the service's stop ended: the job goes no
    // further, past the stop no event is waited for.
    bool waitStopped = false;
    while (handlerOutput.evaluateAgain && !waitStopped) {
        if (stopped(kind, context))
            break;
        turn.read(context, services);
        filterUnexpectedEvent(kind, context.checkpointData, &filtered, turn.raw);
        const E event = chain->Evaluate(turn.states(), filtered);
        const int number = static_cast<int>(event);
        if (event == E::NONE) {
            debugEvent(context, "[no unexpected event found]");
            setOutput(handlerOutput, true, true, false);
            handlerOutput.resultCode = 0;
        } else if (number == 8 || number == 88 || number == 89 || number == 90) {
            debugEvent(context, rawDataText(number));
            setOutput(handlerOutput, false, false, true);
            handlerOutput.resultCode = 0;
            nuvcore::Clock::sleepFor(kEvaluateAgainPause);
        } else if (event == E::SPOOLER_JOB_DELETION) {
            debugEvent(context, "[SPOOLER_JOB_DELETION unexpected event found]");
            setOutput(handlerOutput, true, false, false);
            handlerOutput.resultCode = 62;
            std::string text = M::STR_LOGAPP_INFO_UE_DELETING_JOB;
            notifyUnexpectedEvent(true, kWaitBegins, event, handlerOutput, ueContext, &text, nullptr);
            run(A::PJCAT_CANCEL_JOB, event, handlerOutput.handled);
        } else if (number == 91) {
            if (kind == K::BEFORECARDPRINT_WO_ERROR) {
                debugEvent(context, "[BEFORECARDPRINT MONTARO_SPE_ERROR_WARNING unexpected event found]");
                setOutput(handlerOutput, false, false, true);
                handlerOutput.resultCode = 0;
                nuvcore::Clock::sleepFor(kEvaluateAgainPause);
            } else {
                debugEvent(context, "[AFTERCARDPRINT MONTARO_SPE_ERROR_WARNING unexpected event found]");
                setOutput(handlerOutput, true, true, false);
                handlerOutput.resultCode = 0;
            }
        } else if (number == 92) {
            debugEvent(context, "[MONTARO_SPE_LAMI_ERROR_WARNING unexpected event found]");
            setOutput(handlerOutput, true, true, false);
            handlerOutput.resultCode = 0;
            run(A::PJCAT_MONTARO_QUIT_STANDBY_WITH_ERROR, event, true);
            run(A::PJCAT_MONTARO_LAM_CANCEL_JOB, event, handlerOutput.handled);
        } else if (number == 93) {
            debugEvent(context, "[MONTARO_LAM_WAIT_CARD_INSERTION sunexpected event found]");
            const bool raised = isRaised(turn.raw, kParallelPrinting);
            setOutput(handlerOutput, raised, raised, !raised);
            handlerOutput.resultCode = 0;
            const auto passedOnce = static_cast<E>(94);
            if (!isFiltered(filtered, passedOnce)) {
                run(A::PJCAT_MONTARO_LAM_SET_CARD_SIDE, event, raised);
                run(A::PJCAT_MONTARO_QUIT_STANDBY, event, handlerOutput.handled);
                filtered.push_back(passedOnce);
            }
        } else {
            // Waiting for the answer.
            debugEvent(context, "[" + eventName(event) + " unexpected event found]");
            setOutput(handlerOutput, false, false, true);
            std::string sent = M::STR_LOGAPP_INFO_UE_NOTIFICATION_SEND + eventName(event);
            if (notifyUnexpectedEvent(false, kWaitBegins, event, handlerOutput, ueContext, &sent, nullptr)) {
                run(A::PJCAT_UE_NOTIFIED, event, true);
                bool stopped = false;
                while (!handlerOutput.handled) {
                    if (interrupted(context)) {
                        stopped = true;
                        break;
                    }
                    nuvcore::Clock::sleepFor(kWaitTurn);
                    turn.read(context, services);
                    unexpected::UnexpectedEventHandler::handle(event, handlerOutput, ueContext, turn.states(),
                                                               filtered);
                    if (handlerOutput.handled)
                        break;
                    // A printer that takes data again has no condition of its
                    // own to clear: the job's lost data going through is it.
                    // Not past an answer the operator gave meanwhile.
                    if (context.dataTakenAgain &&
                        (context.eventManager == nullptr || context.eventManager->GetSelectedEventAction() !=
                                                                nuvcore::type::ActionEventTypeEnum::CANCEL) &&
                        context.dataTakenAgain()) {
                        debugEvent(context, "[the printer took the job's data again]");
                        setOutput(handlerOutput, true, true, false);
                        handlerOutput.resultCode = 0;
                        break;
                    }
                    run(A::PJCAT_KEEP_AWAKE, event, false);
                }
                waitStopped = stopped;
                run(A::PJCAT_UE_WAIT_ENDED, event, !stopped);
                std::string ended = eventName(event);
                notifyUnexpectedEvent(false, kWaitEnds, event, handlerOutput, ueContext, &ended, nullptr);
                // A CANCEL that came while the turn ended the wait (the printer
                // back, or silent, in the same moment) was accepted but never
                // seen by it: it still ends the job, which must not go on
                // once the operator gave it up.
                if (!stopped && !stoppedForGood(handlerOutput) && context.eventManager != nullptr &&
                    context.eventManager->GetEndedEventAction() == nuvcore::type::ActionEventTypeEnum::CANCEL)
                    unexpected::UnexpectedEventHandler::handleCancelAnswer(event, handlerOutput, ueContext,
                                                                           turn.states(), filtered);
            }
            debugEvent(context, "[" + eventName(event) + " unexpected event handled]");
        }
        turn.release();
    }
    services.setStatus(nullptr);

    nuvcore::MemTrace::free(typeid(chain.get()), chain.get());
    chain.reset();

    // Past the service's stop a card's checkpoint goes on only when it found
    // nothing to wait for.
    if (stopped(kind, context) || (interrupted(context) && !(handlerOutput.handled && handlerOutput.pass))) {
        output.handled = false;
        output.pass = false;
        output.resultCode = CheckpointHandlerOutput::kInterrupted;
        return;
    }
    output.handled = handlerOutput.handled;
    output.pass = handlerOutput.pass;
    output.resultCode = handlerOutput.resultCode;
}

void CheckpointHandler::handlePostActions(Kind kind, CheckpointHandlerOutput& output,
                                          CheckpointContext& context)
{
    output.handled = false;
    output.repeat = false;
    if (checkpointMap(context.checkpointData) == nullptr)
        return;
    StatusMap* status = getDeviceStatus(context);
    handlePrintJobCheckPointAction(_CstCheckpointPostActionMapping.at(kind), kind, E::NONE, output.pass,
                                   output, context, status);
    deleteDeviceStatus(status);
}

void CheckpointHandler::handlePrintJobCheckPointAction(Action action, Kind kind, Event event, bool pass,
                                                       CheckpointHandlerOutput& output,
                                                       CheckpointContext& context, StatusMap* status)
{
    std::string name = printerName(context);
    std::unique_ptr<ICheckpointActionHandler> handler(
        CheckpointActionHandlerFactory::Build(context.deviceType, action, Trigger::PJCAHTT_ALWAYS, &name,
                                              context.slicePoint, context.transversal, nullptr));
    if (!handler)
        return;
    nuvcore::MemTrace::alloc(typeid(handler.get()), handler.get());
    CheckpointActionContext actionContext;
    actionContext.jobData = context.jobData;
    actionContext.checkpointData = context.checkpointData;
    actionContext.slicePoint = context.slicePoint;
    actionContext.objectManager = context.objectManager;
    actionContext.transversal = context.transversal;
    actionContext.unexpectedEvent = event;
    actionContext.checkpointType = kind;
    CheckpointActionHandlerOutput actionOutput;
    actionOutput.handled = false;
    actionOutput.repeat = output.repeat;
    actionOutput.count = output.count;
    try {
        handler->Handle(pass, actionOutput, actionContext, status);
    } catch (const std::exception& error) {
        nuvcore::LogMessage("NuvService", Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
            .log(
                "[NuvPrint] [CheckpointHandler::handlePrintJobCheckPointAction] [fail] [%s] [deviceName: %s]",
                std::string(error.what()), name);
    }
    nuvcore::MemTrace::free(typeid(handler.get()), handler.get());
    handler.reset();
    output.handled = actionOutput.handled;
    output.repeat = actionOutput.repeat;
    output.count = actionOutput.count;
}

CheckpointHandler::StatusMap* CheckpointHandler::getDeviceStatus(CheckpointContext& context)
{
    std::unique_ptr<nuvcore::type::dictionary::IGenericKeyValueList> options(
        nuvcore::type::dictionary::GenericKeyValueListFactory::Build());
    if (!options)
        return nullptr;
    nuvcore::MemTrace::alloc(typeid(options.get()), options.get());
    options->SetValue(nuvcore::device::IMclStream::_CstSendActionForceCtxParamToken, Poco::Any(true));
    options->SetValue(nuvcore::device::IMclStream::_CstSendActionRetryCtxParamToken, Poco::Any(true));
    nuvcore::slice::SlicesDevices_Status_BaseObject in;
    in.printerName = printerName(context);
    StatusMap* status = nullptr;
    util::DeviceStatusRefresh(context.objectManager, context.slicePoint, &in);
    util::DeviceStatusGet(context.objectManager, context.slicePoint, &in, &status);
    nuvcore::MemTrace::free(typeid(options.get()), options.get());
    if (status != nullptr && context.statesRead)
        context.statesRead(unexpected::DeviceStatusMap::fromDeviceStatus(*status));
    return status;
}

void CheckpointHandler::filterUnexpectedEvent(Kind kind, Poco::Any* checkpointData,
                                              std::vector<Event>* filtered, StatusMap* status)
{
    std::map<std::string, std::string>* map = checkpointMap(checkpointData);
    if (filtered == nullptr || status == nullptr || map == nullptr)
        return;
    if (kind == K::AFTER_FACE_PRINT) {
        if (isRaised(status, kCoverOpenError) || isRaised(status, kRetransferTemperatureError))
            addFiltered(*filtered, E::INF_HEATING);
    } else if (kind == K::OPTIONDUPLEX) {
        auto duplex = map->find(DUPLEX_MODE);
        if (duplex == map->end() || duplex->second != "true")
            addFiltered(*filtered, E::CFG_FLIP);
    }
}

bool CheckpointHandler::notifyUnexpectedEvent(bool skipManager, nuvcore::type::print::EventType type,
                                              Event event,
                                              unexpected::UnexpectedEventHandlerOutput& handlerOutput,
                                              unexpected::UnexpectedEventContext& context, std::string* info1,
                                              std::string* info2)
{
    auto* data = context.jobData != nullptr ? context.jobData->clone()
                                            : new nuvcore::type::dictionary::StringStringDictionary;
    nuvcore::MemTrace::alloc(typeid(data), data);
    const std::string first = info1 != nullptr ? *info1 : std::string();
    data->add(G::JOB_ADDITIONAL_INFO1, first);
    if (info2 != nullptr)
        data->add(G::JOB_ADDITIONAL_INFO2, *info2);
    if (type == kWaitBegins || type == kWaitEnds ||
        first.find(M::STR_LOGAPP_INFO_UE_NOTIFICATION_SEND) != std::string::npos)
        data->add(G::JOB_UE_DESCRIPTION, eventName(event));
    const std::string name = data->getValue(G::_cstIJobDataManagerKeyDeviceName, "");
    nuvcore::print::IJobEvent* jobEvent = nuvcore::print::JobEventFactory::build(type, name, data);
    if (jobEvent == nullptr) {
        nuvcore::MemTrace::free(typeid(data), data);
        delete data;
        setOutput(handlerOutput, false, false, false);
        return false;
    }
    nuvcore::MemTrace::alloc(typeid(jobEvent), jobEvent);
    unexpected::event::UnexpectedEvent wrapper(event, jobEvent);
    if (!skipManager && context.eventManager != nullptr)
        context.eventManager->SetUnexpectedEvent(&wrapper);
    if (context.services != nullptr)
        context.services->notifyObservers(jobEvent);
    nuvcore::MemTrace::free(typeid(jobEvent), jobEvent);
    return true;
}

void CheckpointHandler::deleteDeviceStatus(StatusMap* status)
{
    if (status == nullptr)
        return;
    for (auto& [key, entry] : *status) {
        nuvcore::MemTrace::free(typeid(entry), entry);
        delete entry;
    }
    nuvcore::MemTrace::free(typeid(status), status);
    delete status;
}

} // namespace nuvprint::job::monitor::checkpoint
