#include "slice/print/job/AbstractJobSupervisor.h"

#include "nuvprint/print/job/unexpected/UnexpectedEventManager.h"
#include "slice/ErrorCode.h"
#include "slice/print/JobCardRecord.h"
#include "slice/print/TracedDelete.h"
#include "slice/print/collect/JobDataCollectorImpl.h"
#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/LifeLine.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvprn/processor/IJobProcessor.h>
#include <nuvservice/nuvprint/print/job/monitor/ILanguageMonitor.h>

#include <Poco/Thread.h>

#include <fstream>
#include <mutex>
#include <sstream>

namespace slice::print::job {

using nuvcore::ErrorCode;

namespace {

constexpr long kLockPollMs = 10;

nuvcore::LogStream line(Poco::Message::Priority priority, int sourceLine)
{
    return nuvcore::LogMessage("NuvService", priority, __FILE__, sourceLine).log();
}

} // namespace

AbstractJobSupervisor::AbstractJobSupervisor(nuvcore::transversal::IProviderTransversalObject* provider,
                                             JobParts parts)
    : transversalProvider_(provider), parts_(std::move(parts))
{
    if (transversalProvider_ != nullptr) {
        objectRegistry_ =
            static_cast<nuvcore::IObjectManager*>(transversalProvider_->GetItem("RegisteredObjectProvider"));
    }
    nuvcore::LifeLine::construct(typeid(AbstractJobSupervisor), this);
}

AbstractJobSupervisor::~AbstractJobSupervisor()
{
    line(Poco::Message::PRIO_DEBUG, __LINE__)
        << "[SlicePrint] [AbstractJobSupervisor::~AbstractJobSupervisor] "
           "[Object LifeLine] [Start destruction : AbstractJobSupervisor ("
        << static_cast<const void*>(this) << ")]";
    nuvcore::LifeLine::startDestruct(typeid(AbstractJobSupervisor), this);
    if (state_ == State::DocStarted) {
        EndDoc();
    }
    Poco::Mutex::ScopedLock teardown(mutex_);
    state_ = State::Destroying;
    languageMonitorReady_ = false;
    tracedDelete(processor_);
    tracedDelete(languageMonitor_);
    tracedDelete(unexpectedEventManager_);
    if (jobDataCollector_ != nullptr) {
        jobDataCollector_->planForDelete();
        jobDataCollector_ = nullptr;
    }
    // Empty after every EndDoc; nothing of a document outlives its supervisor.
    ResetBundlesList();
    nuvcore::LifeLine::destruct(typeid(AbstractJobSupervisor), this);
}

bool AbstractJobSupervisor::IsRequiredParametersDefined() const
{
    return objectRegistry_ != nullptr && outSliceEntryPoint_ != nullptr && jobData_ != nullptr &&
           !deviceName_.empty();
}

void AbstractJobSupervisor::logEntry(const char* operation) const
{
    line(Poco::Message::PRIO_DEBUG, __LINE__)
        << "[SlicePrint] [AbstractJobSupervisor::" << operation << "] [deviceName: " << deviceName_ << "]";
}

int AbstractJobSupervisor::guarded(const char* operation, State neededState, const std::function<int()>& work)
{
    logEntry(operation);
    if (state_ == State::NotInitialized) {
        return ErrorCode::kFailed;
    }
    if (!mutex_.tryLock()) {
        return ErrorCode::kPrintActionInProgress;
    }
    std::unique_lock<Poco::Mutex> held(mutex_, std::adopt_lock);
    if (state_ == State::Destroying) {
        return ErrorCode::kPrintActionInProgress;
    }
    if (state_ != neededState) {
        return ErrorCode::kPrintError;
    }
    return work();
}

int AbstractJobSupervisor::Initialize(Poco::Event* interruptEvent, const std::string* deviceName,
                                      nuvcore::type::dictionary::StringStringDictionary* jobData,
                                      nuvcore::slice::IOutSliceEntryPoint* outSliceEntryPoint,
                                      nuvcore::IObservable<nuvcore::print::IJobEvent*>* jobObservable)
{
    line(Poco::Message::PRIO_DEBUG, __LINE__)
        << "[SlicePrint] [AbstractJobSupervisor::Initialize] [deviceName: "
        << (deviceName != nullptr ? *deviceName : std::string()) << "]";
    bool locked = true;
    while (!mutex_.tryLock()) {
        if (state_ == State::Destroying) {
            locked = false;
            break;
        }
        Poco::Thread::sleep(kLockPollMs);
    }
    if (locked) {
        std::unique_lock<Poco::Mutex> held(mutex_, std::adopt_lock);
        if (state_ == State::NotInitialized) {
            interruptEvent_ = interruptEvent;
            outSliceEntryPoint_ = outSliceEntryPoint;
            jobObservable_ = jobObservable;
            jobData_ = jobData;
            deviceName_ = deviceName != nullptr ? *deviceName : std::string();
            if (IsRequiredParametersDefined() && Initialize() == 0) {
                state_ = State::Initialized;
            }
        }
    }
    if (state_ == State::Initialized) {
        return ErrorCode::kOk;
    }
    line(Poco::Message::PRIO_DEBUG, __LINE__)
        << "[SlicePrint] [AbstractJobSupervisor::Initialize] [fail] [deviceName: " << deviceName_ << "]";
    return ErrorCode::kFailed;
}

int AbstractJobSupervisor::CommonInitialize(nuvcore::type::DeviceTypeEnum type, const char* className)
{
    const std::string prefix = std::string("[SlicePrint] [") + className + "::Initialize] ";
    const std::string device = "[deviceName: " + deviceName_ + "]";
    line(Poco::Message::PRIO_DEBUG, __LINE__) << prefix << device;
    line(Poco::Message::PRIO_DEBUG, __LINE__)
        << prefix << "[Create unexpected::event::UnexpectedEventManager] " << device;
    unexpectedEventManager_ =
        nuvprint::job::unexpected::UnexpectedEventManagerFactory::Build(transversalProvider_, nullptr);
    if (unexpectedEventManager_ == nullptr ||
        unexpectedEventManager_->Initialize(&deviceName_, static_cast<int>(type)) != 0) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << prefix << "[Create unexpected::event::UnexpectedEventManager] [fail] " << device;
    } else {
        line(Poco::Message::PRIO_DEBUG, __LINE__) << prefix << "[Create PrintJobLanguageMonitor] " << device;
        languageMonitor_ = parts_.monitor ? parts_.monitor(type, transversalProvider_) : nullptr;
        if (languageMonitor_ == nullptr ||
            languageMonitor_->Initialize(interruptEvent_, &deviceName_, jobData_, outSliceEntryPoint_,
                                         jobObservable_, unexpectedEventManager_) != 0) {
            line(Poco::Message::PRIO_ERROR, __LINE__)
                << prefix << "[Create PrintJobLanguageMonitor] [fail] " << device;
        } else {
            languageMonitorReady_ = true;
            const int ready = InitializePrintJobProcessor();
            if (ready != ErrorCode::kFailed) {
                return ready;
            }
        }
    }
    languageMonitorReady_ = false;
    tracedDelete(languageMonitor_);
    tracedDelete(unexpectedEventManager_);
    return ErrorCode::kFailed;
}

void AbstractJobSupervisor::CommonCreatePrintJobProcessor(int processorType, int printerFamily)
{
    line(Poco::Message::PRIO_DEBUG, __LINE__)
        << "[SlicePrint] [AbstractJobSupervisor::CommonCreatePrintJobProcessor] [Create PrintJobProcessor] "
           "[deviceName: "
        << deviceName_ << "]";
    tracedDelete(processor_);
    processor_ = parts_.processor ? parts_.processor(processorType, printerFamily) : nullptr;
    if (jobDataCollector_ != nullptr) {
        jobDataCollector_->planForDelete();
    }
    jobDataCollector_ = new collect::JobDataCollectorImpl(transversalProvider_, deviceName_);
}

int AbstractJobSupervisor::CommonInitializePrintJobProcessor(std::string& defaultOptions)
{
    line(Poco::Message::PRIO_DEBUG, __LINE__)
        << "[SlicePrint] [AbstractJobSupervisor::CommonInitializePrintJobProcessor] [Initialize "
           "PrintJobProcessor] [deviceName: "
        << deviceName_ << "]";
    int result = ErrorCode::kFailed;
    if (processor_ != nullptr && languageMonitor_ != nullptr &&
        processor_->initialize(languageMonitor_->GetWriterCallblack()) == 0) {
        if (defaultOptions.empty()) {
            result = ErrorCode::kOk;
        } else if (processor_->setDefaultOptions(&defaultOptions) == 0) {
            if (jobDataCollector_ != nullptr) {
                jobDataCollector_->setDefaultOptions(defaultOptions);
            }
            result = ErrorCode::kOk;
        }
    }
    if (jobDataCollector_ != nullptr && unexpectedEventManager_ != nullptr) {
        unexpectedEventManager_->LinkToJobDataCollector(jobDataCollector_);
    }
    return result;
}

int AbstractJobSupervisor::CommonPrintJobProcessorStep(const char* className, int processorType,
                                                       int printerFamily,
                                                       const std::function<std::string()>& defaultOptions)
{
    const std::string prefix = std::string("[SlicePrint] [") + className + "::InitializePrintJobProcessor] ";
    const std::string device = "[deviceName: " + deviceName_ + "]";
    line(Poco::Message::PRIO_DEBUG, __LINE__) << prefix << device;
    if (!languageMonitorReady_) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << prefix << "[Create PrintJobProcessor] [fail1] " << device;
        return ErrorCode::kFailed;
    }
    if (processorType >= 0) {
        CommonCreatePrintJobProcessor(processorType, printerFamily);
        std::string options = defaultOptions();
        if (CommonInitializePrintJobProcessor(options) == 0) {
            return ErrorCode::kOk;
        }
    } else {
        line(Poco::Message::PRIO_DEBUG, __LINE__) << prefix << "[Create PrintJobProcessor] " << device;
    }
    tracedDelete(processor_);
    line(Poco::Message::PRIO_ERROR, __LINE__) << prefix << "[Create PrintJobProcessor] [fail2] " << device;
    return ErrorCode::kFailed;
}

std::string AbstractJobSupervisor::getOptionsContent(std::string path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        line(Poco::Message::PRIO_WARNING, __LINE__)
            << "[SlicePrint] [AbstractJobSupervisor::getOptionsContent] [deviceName: " << deviceName_
            << "] [Unable to open default options file: " << path << "]";
        return {};
    }
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

int AbstractJobSupervisor::StartDoc()
{
    return guarded("StartDoc", State::Initialized, [this] {
        const int result = languageMonitor_->StartDoc();
        if (result == 0) {
            countEarlierRuns();
            // The run goes on after the cards printed before: the processor
            // places the job's tracks by the card's place in the whole job.
            if (processor_ != nullptr) {
                processor_->setCardsBefore(cardsPrintedBefore());
            }
            endsRecorded_ = 0;
            fedRecorded_ = 0;
            languageMonitor_->setCardEndListener([this] { recordCards(0); });
            languageMonitor_->setCardFeedListener([this] { recordCards(0); });
            state_ = State::DocStarted;
            if (jobDataCollector_ != nullptr) {
                jobDataCollector_->onStartDoc();
            }
        }
        return result;
    });
}

int AbstractJobSupervisor::PrintFace()
{
    return guarded("PrintFace", State::DocStarted, [this] {
        printing_ = true;
        const int result = processor_ != nullptr ? processor_->processNewFace() : int{ErrorCode::kFailed};
        printing_ = false;
        recordCards(result);
        if (jobDataCollector_ != nullptr) {
            jobDataCollector_->incrProcessFace(result != 0);
        }
        return result;
    });
}

int AbstractJobSupervisor::EndDoc()
{
    return guarded("EndDoc", State::DocStarted, [this] {
        // The processor writes the end of the print data into the monitor.
        tracedDelete(processor_);
        if (jobDataCollector_ != nullptr) {
            jobDataCollector_->sendData();
        }
        const int result = languageMonitor_->EndDoc();
        if (result == ErrorCode::kPrintJobCanceled) {
            recordCards(result);
        }
        // The processor is gone, so nothing reads the bundles any more: their
        // read locks go also when the printer refused the end of the document.
        ResetBundlesList();
        state_ = State::NotInitialized;
        return result;
    });
}

void AbstractJobSupervisor::countEarlierRuns()
{
    // The printer is this document's now: nothing printed on it since a run
    // that left a counter mark but this run's earlier document. The cards
    // the counter moved by since that run's mark are that run's, up to those
    // whose end may have reached the printer; a counter below the mark is
    // another printer's.
    std::vector<std::pair<std::string, JobCardRecord::Entry>> marked = JobCardRecord::MarkedOn(deviceName_);
    if (marked.empty()) {
        return;
    }
    const std::optional<long long> counter = languageMonitor_->readCardCounterNow();
    const std::string own =
        jobData_ != nullptr ? JobCardRecord::Key(jobData_->getValue(JobCardRecord::kJobUuidKey, "")) : "";
    for (auto& [key, entry] : marked) {
        const JobCardRecord::CounterMark& mark = *entry.mark;
        if (counter && *counter >= mark.counterAtStart) {
            const long long moved = std::min<long long>(*counter - mark.counterAtStart, mark.endsSent);
            const unsigned int printed = mark.base + static_cast<unsigned int>(moved);
            if (printed > entry.printed) {
                line(Poco::Message::PRIO_INFORMATION, __LINE__)
                    << "[SlicePrint] [AbstractJobSupervisor::StartDoc] [deviceName: " << deviceName_
                    << "] [the printer's counter shows " << (printed - entry.printed)
                    << " more cards of the job " << key << " printed: " << printed << " cards printed]";
                entry.printed = printed;
            }
        }
        // Counted once: later documents moved the counter.
        entry.mark.reset();
        JobCardRecord::Write(key, entry);
        if (key == own) {
            jobData_->add(JobCardRecord::kCardsPrintedKey, std::to_string(entry.printed));
        }
    }
}

void AbstractJobSupervisor::recordCards(int result)
{
    const std::string uuid =
        jobData_ != nullptr ? jobData_->getValue(JobCardRecord::kJobUuidKey, "") : std::string();
    if (uuid.empty()) {
        return;
    }
    // A card counts once the printer showed it delivered: a printer that
    // took a card's whole data may still hold it unprinted (its cover open),
    // and a run of the job again must print that card. Only a printer that
    // cannot show it has the card counted once its end was answered. Either
    // is recorded before the face's answer leaves, so that a run of the job
    // again skips it even when the answer never reaches the caller.
    const std::optional<unsigned int> delivered =
        languageMonitor_ != nullptr ? languageMonitor_->cardsDelivered() : std::nullopt;
    const unsigned int sent =
        delivered ? *delivered : (processor_ != nullptr ? processor_->cardsSent() : cardsRecorded_);
    const bool canceled = result == ErrorCode::kPrintJobCanceled;
    // The mark goes into the record before a card's end can print the card.
    const std::optional<nuvprint::job::monitor::ILanguageMonitor::CounterMark> mark =
        languageMonitor_ != nullptr ? languageMonitor_->counterMark() : std::nullopt;
    const unsigned int ends = mark ? std::max(mark->endsSent, endsRecorded_) : endsRecorded_;
    // A card counts among those that may have printed once its feed went;
    // the record says so before the feed goes.
    const std::optional<unsigned int> fed =
        languageMonitor_ != nullptr ? languageMonitor_->cardsFed() : std::nullopt;
    if (sent == cardsRecorded_ && ends == endsRecorded_ && fed.value_or(0) == fedRecorded_ && !canceled) {
        return;
    }
    cardsRecorded_ = sent;
    endsRecorded_ = ends;
    fedRecorded_ = fed.value_or(0);
    const unsigned int before = cardsPrintedBefore();
    JobCardRecord::Entry entry{before + sent,
                               canceled ? JobCardRecord::State::Canceled : JobCardRecord::State::Printing};
    if (mark && !canceled) {
        entry.mark = JobCardRecord::CounterMark{deviceName_, mark->atStart, ends, before};
    }
    if (fed) {
        entry.fed = before + std::max(*fed, sent);
    }
    JobCardRecord::Write(uuid, entry);
}

unsigned int AbstractJobSupervisor::cardsPrintedBefore() const
{
    if (jobData_ == nullptr) {
        return 0;
    }
    try {
        return static_cast<unsigned int>(
            std::stoul(jobData_->getValue(JobCardRecord::kCardsPrintedKey, "0")));
    } catch (const std::exception&) {
        return 0;
    }
}

int AbstractJobSupervisor::MarkCopyOfFirstCard()
{
    return guarded("MarkCopyOfFirstCard", State::DocStarted, [this] {
        if (processor_ == nullptr) {
            return int{ErrorCode::kFailed};
        }
        processor_->markCopyOfFirstCard();
        return int{ErrorCode::kOk};
    });
}

bool AbstractJobSupervisor::IsPrintJobTaskPrinting()
{
    return (state_ == State::Initialized || state_ == State::DocStarted) && printing_;
}

int AbstractJobSupervisor::SetUnexpectedEventAction(nuvcore::type::UnexpectedEventEnum event,
                                                    nuvcore::type::ActionEventTypeEnum action)
{
    logEntry("SetUnexpectedEventAction");
    if (state_ == State::NotInitialized || state_ == State::Destroying ||
        unexpectedEventManager_ == nullptr) {
        return ErrorCode::kFailed;
    }
    return unexpectedEventManager_->SetEventAction(event, action);
}

int AbstractJobSupervisor::GetUnexpectedEventActions(nuvcore::type::UnexpectedEventEnum* event,
                                                     std::vector<nuvcore::type::ActionEventTypeEnum>* actions)
{
    logEntry("GetUnexpectedEventActions");
    if (state_ == State::NotInitialized || state_ == State::Destroying ||
        unexpectedEventManager_ == nullptr) {
        return ErrorCode::kFailed;
    }
    return unexpectedEventManager_->GetEventActions(event, actions);
}

} // namespace slice::print::job
