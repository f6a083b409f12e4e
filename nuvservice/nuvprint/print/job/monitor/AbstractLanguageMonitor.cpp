#include "nuvprint/print/job/monitor/AbstractLanguageMonitor.h"

#include "nuvprint/print/job/monitor/CheckpointDataKeys.h"
#include "nuvprint/print/job/monitor/checkpoint/common/ClaimDeviceActionHandler.h"
#include "nuvprint/print/job/monitor/parser/LanguageParserFactory.h"
#include "nuvprint/print/util/Utils.h"
#include "slice/ErrorCode.h"
#include <nuvcore/Clock.h>
#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/Allocator.h>
#include <nuvcore/device/IMclStream.h>
#include <nuvcore/slice/SlicesDevices_Mcl_SendObject.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>
#include <nuvcore/type/dictionary/GenericKeyValueList.h>

#include <Poco/Event.h>
#include <Poco/UUIDGenerator.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <set>
#include <vector>

namespace nuvprint::job::monitor {

using nuvcore::ErrorCode;

const std::string AbstractLanguageMonitor::_CstPrintJobLanguageMonitorDevComSessionClientIdRoot =
    "$INTCLID_PJLM_";

AbstractLanguageMonitor::AbstractLanguageMonitor(nuvcore::transversal::IProviderTransversalObject* provider,
                                                 nuvcore::type::DeviceTypeEnum deviceType)
    : provider_(provider), threadPool_(1, 1, 60), timer_(0, 0)
{
    checkpointContext_.deviceType = deviceType;
    if (provider_ != nullptr)
        objectManager_ =
            static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
    checkpointContext_.objectManager = objectManager_;
    checkpointContext_.transversal = provider_;
    checkpointContext_.statesRead = [this](const unexpected::DeviceStatusMap& states) {
        statesReadLast_ = states;
        noteStates(states);
    };
}

AbstractLanguageMonitor::~AbstractLanguageMonitor()
{
    timer_.stop();
    threadPool_.joinAll();
    if (parser_ != nullptr) {
        nuvcore::MemTrace::free(typeid(parser_), parser_);
        delete parser_;
    }
}

const char* AbstractLanguageMonitor::deviceName() const
{
    return deviceName_ != nullptr ? deviceName_->c_str() : "";
}

void AbstractLanguageMonitor::log(const std::string& format, int priority) const
{
    nuvcore::LogMessage("NuvService", static_cast<Poco::Message::Priority>(priority), __FILE__, __LINE__)
        .log(format.c_str(), std::string(deviceName()));
}

bool AbstractLanguageMonitor::IsRequiredParametersDefined() const
{
    return checkpointContext_.slicePoint != nullptr && checkpointContext_.eventManager != nullptr &&
           deviceName_ != nullptr && checkpointContext_.jobData != nullptr && objectManager_ != nullptr;
}

int AbstractLanguageMonitor::Initialize(Poco::Event* event, const std::string* deviceName,
                                        nuvcore::type::dictionary::StringStringDictionary* jobDictionary,
                                        nuvcore::slice::IOutSliceEntryPoint* slicePoint,
                                        nuvcore::IObservable<nuvcore::print::IJobEvent*>* jobNotifier,
                                        unexpected::IUnexpectedEventManager* eventManager)
{
    auto fail = [this] {
        log("[NuvPrint] [AbstractLanguageMonitor::Initialize] [fail] [deviceName: %s]",
            Poco::Message::PRIO_ERROR);
        return ErrorCode::kFailed;
    };
    if (deviceName != nullptr && deviceName_ == nullptr)
        deviceName_ = deviceName;
    log("[NuvPrint] [AbstractLanguageMonitor::Initialize] [deviceName: %s]");
    if (state_ == kReady)
        return ErrorCode::kOk;
    if (state_ == kDocumentOpen)
        return fail();
    interruptEvent_ = event;
    deviceName_ = deviceName;
    checkpointContext_.interruptEvent = event;
    checkpointContext_.jobData = jobDictionary;
    checkpointContext_.slicePoint = slicePoint;
    checkpointContext_.jobNotifier = jobNotifier;
    checkpointContext_.eventManager = eventManager;
    checkpointContext_.cardGoesOn = [this] { return cardGoesOn(); };
    if (!IsRequiredParametersDefined() || Initialize() != 0)
        return fail();
    if (interruptPeriodMs_ > 0) {
        timer_.setStartInterval(interruptPeriodMs_);
        timer_.setPeriodicInterval(interruptPeriodMs_);
        timer_.start(Poco::TimerCallback<AbstractLanguageMonitor>(
                         *this, &AbstractLanguageMonitor::onReceiveInterruptExecutionTimeoutTimer),
                     threadPool_);
    }
    state_ = kReady;
    return ErrorCode::kOk;
}

bool AbstractLanguageMonitor::stopping()
{
    if (interruptEvent_ == nullptr || !interruptEvent_->tryWait(0))
        return false;
    nuvcore::Clock::duration::rep unseen = kStopUnseen;
    stopSeenAt_.compare_exchange_strong(unseen, nuvcore::Clock::now().time_since_epoch().count());
    return true;
}

bool AbstractLanguageMonitor::cardGoesOn(long long* leftMs)
{
    if (!stopping())
        return true;
    const nuvcore::Clock::time_point seen{nuvcore::Clock::duration{stopSeenAt_.load()}};
    const auto until =
        seen + kStopCardTime + (cardEndWent() ? kStopCardEndTime : std::chrono::milliseconds(0));
    const long long left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - nuvcore::Clock::now()).count();
    if (leftMs != nullptr)
        *leftMs = left;
    return takingCard() && left >= kStopAnswerTime.count();
}

bool AbstractLanguageMonitor::leftAtStop(const char* className)
{
    if (!stopping())
        return false;
    log("[NuvPrint] [" + std::string(className) +
        "::EndDoc] [the service stops: the job's end is left to its next run] [deviceName: %s]");
    closeSession();
    state_ = kReady;
    return true;
}

int AbstractLanguageMonitor::verdictCode(const checkpoint::CheckpointHandlerOutput& output)
{
    return output.resultCode == checkpoint::CheckpointHandlerOutput::kInterrupted
               ? int{ErrorCode::kFailed}
               : int{ErrorCode::kPrintJobCanceled};
}

void AbstractLanguageMonitor::onReceiveInterruptExecutionTimeoutTimer(Poco::Timer&)
{
    if (!stopping()) {
        interruptSent_ = false;
        return;
    }
    std::string clientId;
    {
        std::lock_guard<std::mutex> lock(checkpointDataLock_);
        clientId = timerClientId_;
    }
    if (clientId.empty()) {
        interruptSent_ = false;
        return;
    }
    if (interruptSent_)
        return;
    nuvcore::slice::SlicesDevices_Mcl_SendObject in;
    in.printerName = deviceName();
    in.clientId = clientId;
    in.action = DCSA_INTERRUPT;
    std::vector<unsigned char> answer;
    if (util::DeviceMclSend(objectManager_, checkpointContext_.slicePoint, &in, &answer) == 0) {
        interruptSent_ = true;
        log("[NuvPrint] [AbstractLanguageMonitor::onReceiveInterruptExecutionTimeoutTimer] [pass] "
            "[deviceName: %s]");
    } else {
        log("[NuvPrint] [AbstractLanguageMonitor::onReceiveInterruptExecutionTimeoutTimer] [fail] "
            "[deviceName: %s]");
    }
}

int AbstractLanguageMonitor::SendDataToDevice(const std::string* clientId, unsigned char* data,
                                              unsigned int length, unsigned int* sent, bool wantAnswer,
                                              unsigned char** answer, unsigned int* answerLength,
                                              nuvcore::type::DeviceComSessionAction action,
                                              unsigned int timeoutMs)
{
    if (data == nullptr || length == 0 || sent == nullptr || objectManager_ == nullptr)
        return ErrorCode::kFailed;
    // Past the service's stop the printer gets nothing but the rest of the
    // card it is taking (cardGoesOn), and what is sent waits for its answer
    // the time left and the time a card's end is followed: a command the
    // printer took but whose answer the service gave up on (its card's end,
    // say) may print a card that the job then counts as not printed.
    long long leftMs = 0;
    if (!cardGoesOn(&leftMs)) {
        log("[NuvPrint] [AbstractLanguageMonitor::SendDataToDevice] [the service stops: nothing more is "
            "sent] [deviceName: %s]");
        return ErrorCode::kDeviceNoCommunication;
    }
    if (stopping())
        timeoutMs =
            static_cast<unsigned int>(std::min<long long>(timeoutMs, leftMs + kStopCardEndTime.count()));
    nuvcore::type::dictionary::GenericKeyValueList options;
    options.SetValue(nuvcore::device::IMclStream::_CstSendActionCmdTimeoutCtxParamToken,
                     Poco::Any(timeoutMs));
    nuvcore::slice::SlicesDevices_Mcl_SendObject in;
    in.printerName = deviceName();
    in.clientId = clientId != nullptr ? *clientId : std::string();
    in.action = action;
    in.data = data;
    in.dataLength = length;
    in.options = &options;
    std::vector<unsigned char> received;
    const unsigned int result =
        util::DeviceMclSend(objectManager_, checkpointContext_.slicePoint, &in, &received);
    if (result != 0)
        return static_cast<int>(result);
    *sent = length;
    if (wantAnswer && answer != nullptr && answerLength != nullptr) {
        *answerLength = static_cast<unsigned int>(received.size());
        *answer = nuvcore::Allocator::alloc(received.size());
        if (*answer != nullptr && !received.empty())
            std::memcpy(*answer, received.data(), received.size());
    }
    return ErrorCode::kOk;
}

std::map<std::string, std::string> AbstractLanguageMonitor::checkpointData() const
{
    std::lock_guard<std::mutex> lock(checkpointDataLock_);
    return checkpointData_;
}

void AbstractLanguageMonitor::initCheckPtHandlerOutput(checkpoint::CheckpointHandlerOutput* output)
{
    if (output == nullptr)
        return;
    output->handled = false;
    output->pass = false;
    output->repeat = true;
    output->count = 0;
    output->resultCode = 0;
}

checkpoint::CheckpointHandlerOutput
AbstractLanguageMonitor::runCheckpoint(nuvcore::type::PrintJobCheckpointTypeEnum kind)
{
    checkpointAny_ = Poco::Any(&checkpointData_);
    checkpointContext_.checkpointData = &checkpointAny_;
    checkpoint::CheckpointHandlerOutput output;
    initCheckPtHandlerOutput(&output);
    statesReadLast_.reset();
    if (runner_)
        runner_(kind, output, checkpointContext_);
    else
        checkpoint::CheckpointHandler::handle(kind, output, checkpointContext_);
    return output;
}

namespace {

// The printers whose last document of this service ended whole (see
// lastDocumentEndedWhole).
std::mutex endedWholeLock;
std::set<std::string>& endedWhole()
{
    static std::set<std::string> printers;
    return printers;
}

} // namespace

bool AbstractLanguageMonitor::lastDocumentEndedWhole(const std::string& printer)
{
    std::lock_guard<std::mutex> lock(endedWholeLock);
    return endedWhole().count(printer) != 0;
}

void AbstractLanguageMonitor::noteDocumentEnd(const std::string& printer, bool whole)
{
    std::lock_guard<std::mutex> lock(endedWholeLock);
    if (whole)
        endedWhole().insert(printer);
    else
        endedWhole().erase(printer);
}

std::string AbstractLanguageMonitor::openSession()
{
    const std::string id = _CstPrintJobLanguageMonitorDevComSessionClientIdRoot +
                           Poco::UUIDGenerator::defaultGenerator().createOne().toString();
    std::lock_guard<std::mutex> lock(checkpointDataLock_);
    checkpointData_.clear();
    checkpointData_[DEV_COM_SESSION_CLIENT_ID_TOKEN] = id;
    timerClientId_ = id;
    return id;
}

void AbstractLanguageMonitor::closeSession()
{
    std::lock_guard<std::mutex> lock(checkpointDataLock_);
    checkpointData_.clear();
    timerClientId_.clear();
}

void AbstractLanguageMonitor::setCheckpointValue(const std::string& key, const std::string& value)
{
    std::lock_guard<std::mutex> lock(checkpointDataLock_);
    checkpointData_[key] = value;
}

void AbstractLanguageMonitor::eraseCheckpointValue(const std::string& key)
{
    std::lock_guard<std::mutex> lock(checkpointDataLock_);
    checkpointData_.erase(key);
}

AbstractLanguageMonitor::LinkResume
AbstractLanguageMonitor::resumeAfterLinkLoss(nuvcore::type::PrintJobCheckpointTypeEnum kind,
                                             const std::function<bool()>& resend, int* code)
{
    for (int attempt = 0;; ++attempt) {
        // A printer whose status still reads as before the loss (the
        // supervision has not seen it silent yet) lets the checkpoint pass at
        // once: the next resend waits a little.
        if (attempt > 0)
            nuvcore::Clock::sleepFor(kLinkRetryPause);
        const bool linkLost = attempt < kLinkAttempts;
        bool resent = false;
        if (linkLost) {
            setCheckpointValue(LINK_LOST, "true");
        } else {
            // A printer that answers but takes no data cannot print: the
            // operator is asked, and the wait tries the resend at every turn,
            // so that the job goes on by itself once the printer takes data
            // again.
            checkpointContext_.dataTakenAgain = [&] {
                resent = claimAgain() && resend();
                return resent;
            };
        }
        const checkpoint::CheckpointHandlerOutput output = runCheckpoint(kind);
        eraseCheckpointValue(LINK_LOST);
        checkpointContext_.dataTakenAgain = nullptr;
        if (!output.pass) {
            if (code != nullptr)
                *code = output.resultCode;
            return LinkResume::Cancelled;
        }
        if (resent || (claimAgain() && resend())) {
            log("[NuvPrint] [AbstractLanguageMonitor::resumeAfterLinkLoss] [sent again] [deviceName: %s]");
            return LinkResume::Resent;
        }
        log("[NuvPrint] [AbstractLanguageMonitor::resumeAfterLinkLoss] [fail] [deviceName: %s]");
    }
}

bool AbstractLanguageMonitor::claimAgain()
{
    if (checkpoint::common::ClaimDeviceActionHandler::ClaimJobSession(
            objectManager_, checkpointContext_.slicePoint, deviceName(), sessionClientId()))
        return true;
    log("[NuvPrint] [AbstractLanguageMonitor::claimAgain] [not yet] [deviceName: %s]");
    return false;
}

std::string AbstractLanguageMonitor::sessionClientId()
{
    std::lock_guard<std::mutex> lock(checkpointDataLock_);
    return checkpointData_[DEV_COM_SESSION_CLIENT_ID_TOKEN];
}

int AbstractLanguageMonitor::createParser(const char* className, nuvcore::type::DeviceTypeEnum parserType)
{
    const std::string name(className);
    log("[NuvPrint] [" + name + "::Initialize] [deviceName: %s]");
    log("[NuvPrint] [" + name + "::Initialize] [Create PrintJobLanguageParser] [deviceName: %s]");
    parser_ = parser::LanguageParserFactory::Build(parserType, provider_, nullptr);
    if (parser_ != nullptr) {
        nuvcore::MemTrace::alloc(typeid(parser_), parser_);
        if (parser_->Initialize(deviceName_) == 0)
            return ErrorCode::kOk;
    }
    log("[NuvPrint] [" + name + "::Initialize] [Create PrintJobLanguageParser] [fail] [deviceName: %s]");
    if (parser_ != nullptr) {
        nuvcore::MemTrace::free(typeid(parser_), parser_);
        delete parser_;
        parser_ = nullptr;
    }
    return ErrorCode::kFailed;
}

int AbstractLanguageMonitor::startDocument(const char* className, bool initializeParsing)
{
    const std::string name(className);
    log("[NuvPrint] [" + name + "::StartDoc] [deviceName: %s]");
    if (state_ == kNotInitialized)
        return ErrorCode::kFailed;
    log("[NuvPrint] [" + name + "::StartDoc] [Checkpoint: STARTJOB] [deviceName: %s]");
    const std::string id = openSession();
    const checkpoint::CheckpointHandlerOutput output =
        runCheckpoint(nuvcore::type::PrintJobCheckpointTypeEnum::STARTJOB);
    if (!output.pass) {
        log("[NuvPrint] [" + name + "::StartDoc] [Checkpoint: STARTJOB] [cancel] [deviceName: %s]");
        return verdictCode(output);
    }
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
        .log(("[NuvPrint] [" + name +
              "::StartDoc] [Checkpoint: STARTJOB] [pass] [dcscid: %s] [deviceName: %s]")
                 .c_str(),
             id, std::string(deviceName()));
    if (initializeParsing && parser_ != nullptr)
        parser_->InitializeParsing();
    state_ = kDocumentOpen;
    return ErrorCode::kOk;
}

int AbstractLanguageMonitor::endDocument(const char* className)
{
    const std::string name(className);
    log("[NuvPrint] [" + name + "::EndDoc] [deviceName: %s]");
    if (state_ != kDocumentOpen)
        return ErrorCode::kFailed;
    if (leftAtStop(className))
        return ErrorCode::kFailed;
    log("[NuvPrint] [" + name + "::EndDoc] [Checkpoint: ENDJOB] [deviceName: %s]");
    const checkpoint::CheckpointHandlerOutput output =
        runCheckpoint(nuvcore::type::PrintJobCheckpointTypeEnum::ENDJOB);
    log("[NuvPrint] [" + name + "::EndDoc] [Checkpoint: ENDJOB] [" + (output.pass ? "pass" : "cancel") +
        "] [deviceName: %s]");
    closeSession();
    state_ = kReady;
    return ErrorCode::kOk;
}

} // namespace nuvprint::job::monitor
