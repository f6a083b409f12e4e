/*
 * Carries out the print-job methods of the inter-slice bus. Initialize has to succeed first; the
 * Push that takes only a method then finds the in and out objects by their ids, checks the in
 * object's type and hands over to one handler. Handlers work on the jobs list, or borrow a job's
 * supervisor through LentSupervisor, and put their answer into the out object. Those that run
 * inside Push's try block and take a "reached" code keep it up to date, so that a Poco exception
 * is answered with the code of the step it interrupted. Once the interrupt event is set, new calls
 * are refused, except for unregistering an observer.
 */
#include <nuvservice/slice/PrintSliceEntryPoint.h>

#include "slice/ErrorCode.h"
#include "slice/devices/list/DictionaryFilter.h"
#include "slice/print/IJobsManager.h"
#include "slice/print/JobCardRecord.h"
#include "slice/print/LentSupervisor.h"
#include "slice/print/PrintWrapper.h"
#include "slice/print/TracedDelete.h"
#include "slice/print/event/JobNotifier.h"
#include "slice/print/job/IJobSupervisor.h"
#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/LifeLine.h>
#include <nuvcore/print/Global.h>
#include <nuvcore/slice/SliceNames.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>
#include <nuvcore/type/dictionary/StringObjectPtrDictionarySelector.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/interslice/com/IComProxy.h>
#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventHandler.h>

#include <Poco/Event.h>
#include <Poco/Exception.h>
#include <Poco/StringTokenizer.h>

#include <memory>
#include <optional>
#include <vector>

namespace slice {

using nuvcore::ErrorCode;

namespace {

using nuvcore::slice::SliceMethodType;
using Dictionary = nuvcore::type::dictionary::StringStringDictionary;
using Iterator = nuvcore::type::dictionary::StringObjectPtrDictionaryIterator<Dictionary>;
using Filter = devices::list::DictionaryFilter;
using TextMap = std::map<std::string, std::string>;
using Global = nuvcore::print::Global;

// Push refuses numbers outside these bounds. A number between them that has no branch of its own
// in Push ends in setData, so a method added to this range needs a branch unless it carries data
// in the same way.
constexpr int kFirstMethod = nuvcore::slice::PrintSlice_GetJobsList;
constexpr int kLastMethod = nuvcore::slice::PrintSlice_SetUnexpectedEventAction;

constexpr int kRefused = ErrorCode::kFailed;
// GetJobId answers a wrong in object with 17, a code of the Devices list, where the other methods
// of this slice answer 51. Callers see the number, so the two are kept apart.
constexpr int kWrongTextType = ErrorCode::kDevicesInvalidParameters;
constexpr int kListFailed = ErrorCode::kPrintGetJobsListFailed;
constexpr int kWrongObject = ErrorCode::kPrintInvalidParameters;
constexpr int kNoSupervisor = ErrorCode::kPrintJobFailed;
// The code tells how the job was looked for: 57 when a printer's name led to no job, 58 when a
// job's supervisor could not be borrowed.
constexpr int kNoPrinterJob = ErrorCode::kPrintNoSession;
constexpr int kSupervisorNotTaken = ErrorCode::kPrintInvalidSession;
constexpr int kNoJobForEvent = ErrorCode::kPrintNoEventWaiting;
// The job's supervisor is serving another call.
constexpr int kSupervisorBusy = ErrorCode::kPrintActionInProgress;

// Returns the stream with the common prefix already written, so that a caller can append its own
// detail; Push also uses it with nothing appended, to trace the call.
nuvcore::LogStream line(Poco::Message::Priority priority, int sourceLine, int method)
{
    nuvcore::LogStream stream = nuvcore::LogMessage("NuvService", priority, __FILE__, sourceLine).log();
    stream << "[SlicePrint] [PrintSliceEntryPoint::Push] [methodID: " << method << "]";
    return stream;
}

// The pointer the Any holds when it holds exactly a T*, else null.
template <typename T>
T* held(Poco::Any* any)
{
    // The comparison is with exactly T*, so a string held by value is refused. A held null pointer
    // comes back as null as well, so callers treat it like a wrong type and may dereference any
    // other result.
    if (any == nullptr || any->empty() || any->type() != typeid(T*)) {
        return nullptr;
    }
    return Poco::AnyCast<T*>(*any);
}

bool hasKeys(const TextMap& map, std::initializer_list<const std::string*> keys)
{
    // Equal sizes plus every key found means that the map has these keys and no others, provided
    // the listed keys are distinct. With one key wanted, a map of DeviceName and Action has size 2
    // against 1 and is refused.
    if (map.size() != keys.size()) {
        return false;
    }
    for (const std::string* key : keys) {
        if (map.count(*key) == 0) {
            return false;
        }
    }
    return true;
}

void answerText(Poco::Any* out, const std::string& text)
{
    // The Any holds a bare pointer and does not delete the string when it is destroyed, so
    // ownership passes on with the out object.
    auto* answer = new std::string(text);
    nuvcore::MemTrace::alloc(typeid(answer), answer);
    *out = answer;
}

// A job that the operator cancelled at a printer's event is answered, beside
// its cancel code, with the event and whether the card at hand may have
// printed, as the event's handler left them in the job's data: the job's
// sender tells its user so. A job cancelled otherwise has neither.
void answerCancel(Poco::Any* out, Dictionary* data)
{
    using Handler = nuvprint::job::unexpected::UnexpectedEventHandler;
    // An out object that already holds something is left alone, since overwriting its bare pointer
    // would lose the earlier answer. The data may be null when the job is no longer in the list.
    if (data == nullptr || out == nullptr || !out->empty()) {
        return;
    }
    const std::string event = data->getValue(Handler::kCanceledAtEventKey, "");
    if (event.empty()) {
        return;
    }
    // If the handler left no word about the card, the answer is "true": the sender is then told
    // that the card may have printed rather than that it did not.
    auto* answer =
        new TextMap{{"event", event},
                    {"cardMayHavePrinted", data->getValue(Handler::kCanceledCardMayHavePrintedKey, "true")}};
    nuvcore::MemTrace::alloc(typeid(answer), answer);
    *out = answer;
}

} // namespace

// These texts are compared and answered character for character, so changing the spelling or case
// of one changes what callers must send or expect.
const std::string PrintSliceEntryPoint::_CstAnswerValueTrue = "true";
const std::string PrintSliceEntryPoint::_CstAnswerValueFalse = "false";
const std::string PrintSliceEntryPoint::_CstAnswerValueOk = "OK";
const std::string PrintSliceEntryPoint::_CstBase64Token = "base64";
const std::string PrintSliceEntryPoint::_CstDeviceNameParamToken = "DeviceName";
const std::string PrintSliceEntryPoint::_CstTRMXJobIdParamToken = "TRMXJobId";
const std::string PrintSliceEntryPoint::_CstDataIdParamToken = "DataId";
const std::string PrintSliceEntryPoint::_CstAutoDeleteParamToken = "AutoDelete";
const std::string PrintSliceEntryPoint::_CstDataParamToken = "Data";
const std::string PrintSliceEntryPoint::_CstTrackNbParamToken = "TrackNb";
const std::string PrintSliceEntryPoint::_CstCopyOfFirstCardParamToken = "CopyOfFirstCard";
const std::string PrintSliceEntryPoint::_CstActionParamToken = "Action";
const std::string PrintSliceEntryPoint::_CstUnexpectedEventParamToken = "Event";

// The map of settings is ignored; the job parts are the standard ones. The other constructor lets
// its caller choose them.
PrintSliceEntryPoint::PrintSliceEntryPoint(nuvcore::transversal::IProviderTransversalObject* provider,
                                           const std::map<std::string, std::string>*)
    : PrintSliceEntryPoint(provider, print::job::JobParts::standard())
{
}

// Only stores the provider and the parts. Nothing can be served until Initialize has built the
// wrapper from them.
PrintSliceEntryPoint::PrintSliceEntryPoint(nuvcore::transversal::IProviderTransversalObject* provider,
                                           print::job::JobParts parts)
    : provider_(provider), parts_(std::move(parts))
{
    nuvcore::LifeLine::construct(typeid(*this), this);
}

PrintSliceEntryPoint::~PrintSliceEntryPoint()
{
    // The wrapper goes before the event, because Initialize gave it the event's pointer and it
    // must not outlive what that points to. Both pointers may be null if Initialize never
    // succeeded.
    nuvcore::LifeLine::startDestruct(typeid(*this), this);
    print::tracedDelete(wrapper_);
    delete interruptEvent_;
    nuvcore::LifeLine::destruct(typeid(*this), this);
}

int PrintSliceEntryPoint::Initialize(interslice::com::IComProxy* proxy)
{
    // A second call after a success changes nothing and keeps the first proxy, even if it is given
    // another one.
    if (state_ == 1) {
        return ErrorCode::kOk;
    }
    proxy_ = proxy;
    if (proxy_ == nullptr) {
        return ErrorCode::kFailed;
    }
    // Manual reset keeps the event signalled once it is set, so each later check in Push sees it.
    // An event that reset itself would be used up by the first check.
    interruptEvent_ = new Poco::Event(Poco::Event::EVENT_MANUALRESET);
    wrapper_ = print::PrintWrapperFactory::Build(provider_, parts_);
    // state_ becomes 1 only here, after the wrapper is ready. Both forms of Push test it, and that
    // test is what lets them use proxy_ and wrapper_ without checking for null.
    if (wrapper_ != nullptr && wrapper_->Initialize(interruptEvent_, this) == 0) {
        state_ = 1;
        return ErrorCode::kOk;
    }
    // Undone in the same order as in the destructor. Setting the event pointer to null keeps the
    // destructor from deleting it again, and state_ is still not 1, so Initialize may be tried
    // once more.
    print::tracedDelete(wrapper_);
    delete interruptEvent_;
    interruptEvent_ = nullptr;
    return ErrorCode::kFailed;
}

void PrintSliceEntryPoint::InterruptCommunication()
{
    NUV_LOG("NuvService", Poco::Message::PRIO_TRACE)
        << "[SlicePrint] [PrintSliceEntryPoint::InterruptCommunication]";
    // There is no event before Initialize. Setting it does not wait for calls that are already
    // running; it only makes Push refuse the next ones.
    if (interruptEvent_ != nullptr) {
        interruptEvent_->set();
    }
}

// The outgoing direction: passes a call on to another slice through the proxy and returns that
// call's code unchanged.
int PrintSliceEntryPoint::Push(const std::string& sliceName, SliceMethodType method,
                               const std::string& inObjectId, const std::string& outObjectId)
{
    if (state_ != 1) {
        return ErrorCode::kFailed;
    }
    return proxy_->Push(sliceName, method, inObjectId, outObjectId);
}

// Dereferences the wrapper without a check, so it may be called only after Initialize has
// succeeded.
print::IJobsManager* PrintSliceEntryPoint::jobs() const
{
    return wrapper_->GetJobsManager();
}

int PrintSliceEntryPoint::Push(SliceMethodType methodId, const std::string& inObjectId,
                               const std::string& outObjectId)
{
    if (state_ != 1) {
        return kRefused;
    }
    const int method = static_cast<int>(methodId);
    line(Poco::Message::PRIO_TRACE, __LINE__, method);
    if (method < kFirstMethod || method > kLastMethod) {
        return kRefused;
    }
    // tryWait(0) only looks at the event and does not block. Unregistering stays possible after
    // the interruption, so that observers can still be taken off the notifier.
    if (method != nuvcore::slice::PrintSlice_UnregisterObs && interruptEvent_->tryWait(0)) {
        return kRefused;
    }
    auto* registry =
        provider_ != nullptr
            ? static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"))
            : nullptr;
    if (registry == nullptr) {
        line(Poco::Message::PRIO_ERROR, __LINE__, method) << " [cannot get RegisteredObjectProvider]";
        return kRefused;
    }
    // The observer methods give no answer, so their out object is not looked up and stays null.
    // They must therefore return before the try block, whose handler dereferences it.
    const bool observers = method == nuvcore::slice::PrintSlice_RegisterObs ||
                           method == nuvcore::slice::PrintSlice_UnregisterObs;
    Poco::Any* in = nullptr;
    Poco::Any* out = nullptr;
    if (registry->Get(inObjectId, &in) != 0 || in == nullptr ||
        (!observers && (registry->Get(outObjectId, &out) != 0 || out == nullptr))) {
        line(Poco::Message::PRIO_ERROR, __LINE__, method)
            << (observers ? " [cannot get in object pointer]" : " [cannot get in and out object pointers]");
        return kRefused;
    }
    // Handled before the type check below because an empty in object is valid here and asks for
    // the whole list, whereas held() would turn it into a wrong type.
    if (method == nuvcore::slice::PrintSlice_GetJobsList) {
        return getJobsList(method, in, out);
    }
    if (observers) {
        return registerObserver(method, in);
    }
    // Three methods take a single text, a job id for PrintFace and a printer's name for the other
    // two; the rest take a map. Only the pointer that fits the method is filled, and the switch
    // dereferences that one.
    const bool textIn = method == nuvcore::slice::PrintSlice_GetJobId ||
                        method == nuvcore::slice::PrintSlice_PrintFace ||
                        method == nuvcore::slice::PrintSlice_GetUnexpectedEvent;
    const std::string* text = textIn ? held<std::string>(in) : nullptr;
    const TextMap* map = textIn ? nullptr : held<TextMap>(in);
    if (text == nullptr && map == nullptr) {
        line(Poco::Message::PRIO_ERROR, __LINE__, method) << " [incorrect type for in object]";
        return method == nuvcore::slice::PrintSlice_GetJobId ? kWrongTextType : kWrongObject;
    }
    // The code a Poco exception ends the method with, as the work goes on.
    int reached = kRefused;
    try {
        // Handlers get the address of "reached" and move it on as they work. In printFace, for
        // example, it is 58 until the supervisor has answered and the supervisor's own code
        // afterwards. getJobId has no such steps, so an exception there leaves kRefused.
        switch (method) {
        case nuvcore::slice::PrintSlice_AddJob:
            return addJob(method, *map, out, &reached);
        case nuvcore::slice::PrintSlice_RemoveJob:
            return removeJob(method, *map, out, &reached);
        case nuvcore::slice::PrintSlice_GetJobId:
            return getJobId(*text, out);
        case nuvcore::slice::PrintSlice_PrintFace:
            return printFace(*text, out, &reached);
        case nuvcore::slice::PrintSlice_GetUnexpectedEvent:
            return getUnexpectedEvent(*text, out, &reached);
        case nuvcore::slice::PrintSlice_SetUnexpectedEventAction:
            return setUnexpectedEventAction(*map, out, &reached);
        default:
            return setData(method, *map, out, &reached);
        }
    } catch (const Poco::Exception&) {
        line(Poco::Message::PRIO_WARNING, __LINE__, method) << " [exception]";
        // A text already stored belongs to a success that did not come about, so it is released
        // and the out object emptied, and the caller never gets a text beside a failure code. A
        // map from answerCancel has another type and is left in place.
        if (!out->empty() && out->type() == typeid(std::string*)) {
            registry->Delete(out);
            *out = Poco::Any();
        }
        return reached;
    }
}

int PrintSliceEntryPoint::registerObserver(int method, Poco::Any* in)
{
    const std::string* name = held<std::string>(in);
    if (name == nullptr) {
        line(Poco::Message::PRIO_ERROR, __LINE__, method) << " [incorrect type for in object]";
        return kWrongObject;
    }
    // The name has the form slice.method. Without options the tokenizer keeps empty parts, so
    // "A.B" gives 2, while "A" gives 1 and "A.B.C" gives 3, and these last two are refused.
    Poco::StringTokenizer parts(*name, ".");
    if (parts.count() != 2) {
        return kRefused;
    }
    // A two-part name outside the table raises std::out_of_range to the pusher.
    const SliceMethodType callback = nuvcore::slice::sliceMethodIds().at(*name);
    print::event::JobNotifier* notifier = wrapper_->GetJobNotifier();
    if (method == nuvcore::slice::PrintSlice_RegisterObs) {
        return notifier->RegisterObserver(parts[0], callback);
    }
    // Unregistering is answered with 0 whatever the notifier did, while registering passes the
    // notifier's code on.
    notifier->UnregisterObserver(parts[0], callback);
    return ErrorCode::kOk;
}

// Works like the handlers called from the switch but stands outside Push's try block, so it
// catches Poco exceptions itself and answers them with kListFailed (50).
int PrintSliceEntryPoint::getJobsList(int method, Poco::Any* in, Poco::Any* out)
{
    using ListFilter = Filter::ListFilter;
    using OperatorFilter = Filter::OperatorFilter;
    const bool whole = in->empty();
    ListFilter* byList = held<ListFilter>(in);
    OperatorFilter* byOperator = held<OperatorFilter>(in);
    if (!whole && byList == nullptr && byOperator == nullptr) {
        line(Poco::Message::PRIO_ERROR, __LINE__, method) << " [incorrect type for in object]";
        return kWrongObject;
    }
    try {
        Filter::Answer answer;
        Filter conditions;
        std::unique_ptr<Filter::Matcher> matcher;
        // Stays true unless byOperator clears it, so an operator filter refused without touching
        // the flag is logged. With the flag cleared, the failure is answered by the same code but
        // without a log line.
        bool refusedFirst = true;
        if (byList != nullptr) {
            matcher = conditions.byList(*byList);
        } else if (byOperator != nullptr) {
            matcher = conditions.byOperator(*byOperator, &refusedFirst);
        }
        if (!whole && matcher == nullptr) {
            if (byList != nullptr || refusedFirst) {
                line(Poco::Message::PRIO_ERROR, __LINE__, method)
                    << (byList != nullptr ? " [cannot create object 1]" : " [cannot create object 5]");
            }
            return kListFailed;
        }
        std::unique_ptr<Iterator> snapshot(jobs()->BuildIterator());
        if (whole) {
            // A null snapshot ends the loop at once, and the answer is an empty map with success.
            while (Dictionary* data = snapshot != nullptr ? snapshot->Next() : nullptr) {
                Filter::insertCopy(*answer.map, Global::_cstIJobDataManagerKeyDeviceName, *data);
            }
        } else {
            // The selector gets bare pointers; the snapshot and the matcher are declared before it
            // and so outlive it.
            nuvcore::type::dictionary::StringObjectPtrDictionarySelector<Dictionary> selector(snapshot.get(),
                                                                                              matcher.get());
            std::unique_ptr<std::vector<Dictionary*>> selected = selector.select();
            if (selected == nullptr) {
                line(Poco::Message::PRIO_ERROR, __LINE__, method)
                    << (byList != nullptr ? " [cannot create object 3]" : " [cannot create object 7]");
                return kListFailed;
            }
            // An empty selection is no failure: the loop is skipped and the caller gets an empty
            // map.
            for (Dictionary* data : *selected) {
                Filter::insertCopy(*answer.map, Global::_cstIJobDataManagerKeyDeviceName, *data);
            }
        }
        // The owner gives the map up only here, after the last step that can fail a selection;
        // until then an early return leaves the out object untouched.
        auto* jobsMap = answer.release();
        nuvcore::MemTrace::alloc(typeid(jobsMap), jobsMap);
        *out = jobsMap;
        return ErrorCode::kOk;
    } catch (const Poco::Exception&) {
        line(Poco::Message::PRIO_WARNING, __LINE__, method)
            << (whole ? " [exception 1]" : (byList != nullptr ? " [exception 2]" : " [exception 3]"));
        return kListFailed;
    }
}

// Adds the job to the list, starts its document and answers with the job's id. A job that is added
// but does not start is taken out again, so a failed call does not keep the printer occupied.
int PrintSliceEntryPoint::addJob(int method, const TextMap& parameters, Poco::Any* out, int* reached)
{
    *reached = kNoSupervisor;
    std::unique_ptr<Dictionary> jobData(new Dictionary);
    fillPrintJobTaskData(jobData.get(), &parameters);
    // A CUPS job run again (after CUPS's restart, or released by the
    // operator) goes on after the cards its earlier runs printed; one that
    // the operator cancelled stays cancelled.
    const auto uuid = parameters.find(print::JobCardRecord::kJobUuidKey);
    // A job that names no CUPS job skips both the card record and the search for an earlier run.
    if (uuid != parameters.end()) {
        const std::optional<print::JobCardRecord::Entry> record = print::JobCardRecord::Read(uuid->second);
        // Tested before anything is added to the list, so there is nothing to undo. The out object
        // stays empty here, because no job data with an event exists yet.
        if (record && record->state == print::JobCardRecord::State::Canceled) {
            line(Poco::Message::PRIO_WARNING, __LINE__, method)
                << " [the job " << uuid->second << " was cancelled: it stays cancelled]";
            *reached = ErrorCode::kPrintJobCanceled;
            return ErrorCode::kPrintJobCanceled;
        }
        // With a record of 3 printed cards the job gets "3"; without a record it gets "0".
        jobData->add(print::JobCardRecord::kCardsPrintedKey, std::to_string(record ? record->printed : 0));
        // Has to come before the new job is added, since a job left over from an earlier run would
        // still occupy the printer.
        dropEarlierRun(method, parameters, uuid->second);
    }
    nuvcore::IItemManagingEvent<Dictionary*>* items = jobs()->GetItemManagingEvent();
    const int added = items->OnAddingItem(jobData.get());
    if (added != 0) {
        *reached = added;
        return added;
    }
    // Read back from the job's data after the add rather than from the parameters, because the
    // caller may have given no id, in which case fillPrintJobTaskData put an empty one there.
    const std::string jobId = jobData->getValue(Global::_cstIJobDataManagerKeyTRMXJobId, "");
    // Starts as a failure, so a supervisor that cannot be borrowed falls into the same clean-up as
    // a failed start. The inner block ends the loan before the job is removed.
    int started = kNoSupervisor;
    {
        print::LentSupervisor lent(jobs(), jobId);
        if (lent.get() != nullptr) {
            started = lent.get()->StartDoc();
            *reached = started;
        }
    }
    if (started != 0) {
        // The cancel answer is read from the job's data, so it must be made before OnRemovingItem
        // takes the job out of the list.
        if (started == ErrorCode::kPrintJobCanceled) {
            // The operator may cancel a job that waits at an event as it starts.
            const std::unique_ptr<Dictionary> data{jobs()->GetPrintJobTaskData(jobId)};
            answerCancel(out, data.get());
        }
        // A failed removal is only logged; the caller gets the code of the failed start, which
        // came first.
        if (items->OnRemovingItem(jobId) != 0) {
            line(Poco::Message::PRIO_ERROR, __LINE__, method) << " [fail removing print job task]";
        }
        return started;
    }
    answerText(out, jobId);
    return ErrorCode::kOk;
}

void PrintSliceEntryPoint::dropEarlierRun(int method, const TextMap& parameters, const std::string& uuid)
{
    // CUPS runs one back end at a time for a job: a job of the printer that
    // names the same CUPS job is an earlier run's, whose back end was killed
    // between two calls (CUPS stopping kills what it ran). Nobody will end it,
    // and it would keep the printer from this run. One still busy with a
    // card is left to end that card; this run is then refused as busy and
    // CUPS runs it again later.
    const auto device = parameters.find(_CstDeviceNameParamToken);
    if (device == parameters.end()) {
        return;
    }
    const std::string earlier = jobs()->GetPrintJobTrmxJobId(device->second);
    // The jobs list hands out a copy of the job's data.
    const std::unique_ptr<Dictionary> data(earlier.empty() ? nullptr : jobs()->GetPrintJobTaskData(earlier));
    // The printer's current job may belong to somebody else. It is left alone unless it carries
    // the same CUPS job's identifier; a job without one compares as an empty text.
    if (data == nullptr || data->getValue(print::JobCardRecord::kJobUuidKey, "") != uuid) {
        return;
    }
    int ended = kSupervisorNotTaken;
    {
        print::LentSupervisor lent(jobs(), earlier);
        if (lent.get() != nullptr) {
            ended = lent.get()->EndDoc();
        }
    }
    // Only these two codes keep the earlier job. Any other result of EndDoc, a failure such as 64
    // included, leaves no document to end, and the job is removed.
    if (ended == kSupervisorBusy || ended == kSupervisorNotTaken) {
        return;
    }
    line(Poco::Message::PRIO_WARNING, __LINE__, method)
        << " [" << earlier << " of an earlier run of the job, its back end gone: removed]";
    jobs()->GetItemManagingEvent()->OnRemovingItem(earlier);
}

// Ends the job's document, removes the job and then settles its card record. The job is named by
// its printer or by its own id, and the order matters because the record's key is kept in the data
// that the removal takes away.
int PrintSliceEntryPoint::removeJob(int, const TextMap& given, Poco::Any* out, int* reached)
{
    // The job's end (JobCardRecord::kJobEndKey) may come beside the job's name.
    TextMap parameters = given;
    // Erased from the copy only, so that hasKeys, which wants an exact set, sees just the job's
    // name: a printer and an end make 2 keys, and 1 remains. The end itself is read from the
    // untouched map further down.
    parameters.erase(print::JobCardRecord::kJobEndKey);
    // Exactly one of the two names is accepted; a map with both has 2 keys and is refused with 51.
    const bool byName = hasKeys(parameters, {&_CstDeviceNameParamToken});
    if (!byName && !hasKeys(parameters, {&_CstTRMXJobIdParamToken})) {
        return kWrongObject;
    }
    const int failure = byName ? kNoPrinterJob : kSupervisorNotTaken;
    *reached = failure;
    const std::string jobId = byName ? jobs()->GetPrintJobTrmxJobId(parameters.at(_CstDeviceNameParamToken))
                                     : parameters.at(_CstTRMXJobIdParamToken);
    int ended = failure;
    {
        // The block limits the loan to EndDoc, so the supervisor is given back before the job is
        // removed.
        print::LentSupervisor lent(jobs(), jobId);
        if (lent.get() == nullptr) {
            return failure;
        }
        ended = lent.get()->EndDoc();
        *reached = ended;
    }
    // A supervisor busy with another call has not ended the document: the
    // caller may try again. Any other answer leaves no document to end (a
    // failed end is final), so the job goes and the printer takes the next
    // one; the end's failure is the answer.
    if (ended == kSupervisorBusy) {
        return ended;
    }
    // Both the identifier and the cancel answer come from the job's data and are taken now, before
    // the removal. If the data is gone the identifier stays empty and the record is not touched.
    std::string uuid;
    if (const std::unique_ptr<Dictionary> data{jobs()->GetPrintJobTaskData(jobId)}) {
        uuid = data->getValue(print::JobCardRecord::kJobUuidKey, "");
        if (ended == ErrorCode::kPrintJobCanceled) {
            answerCancel(out, data.get());
        }
    }
    // The result is kept and judged last, so the card record is brought up to date even when the
    // removal fails.
    const int removed = jobs()->GetItemManagingEvent()->OnRemovingItem(jobId);
    const auto end = given.find(print::JobCardRecord::kJobEndKey);
    if (!uuid.empty() && end != given.end()) {
        // A completed job is not run again; a cancelled one stays
        // cancelled. Any other end keeps its cards for the next run.
        if (end->second == print::JobCardRecord::kCompleted && ended == 0) {
            print::JobCardRecord::Remove(uuid);
        } else if (end->second == print::JobCardRecord::kCanceled) {
            // An existing record keeps its number of printed cards and only its state changes;
            // without one, a fresh entry is written so that addJob finds the cancellation when the
            // job comes again.
            print::JobCardRecord::Entry entry =
                print::JobCardRecord::Read(uuid).value_or(print::JobCardRecord::Entry{});
            entry.state = print::JobCardRecord::State::Canceled;
            print::JobCardRecord::Write(uuid, entry);
        }
    }
    // The end's failure outranks the removal's result: with ended at 62 and removed at 0 the
    // answer is 62, beside the map that answerCancel may have stored.
    if (ended != 0) {
        return ended;
    }
    *reached = removed;
    if (removed == 0) {
        answerText(out, _CstAnswerValueOk);
    }
    return removed;
}

int PrintSliceEntryPoint::getJobId(const std::string& deviceName, Poco::Any* out)
{
    const std::string jobId = jobs()->GetPrintJobTrmxJobId(deviceName);
    // The jobs list gives an empty id for a printer without a job. The out object then stays empty
    // and the code alone tells the caller.
    if (jobId.empty()) {
        return kNoPrinterJob;
    }
    answerText(out, jobId);
    return ErrorCode::kOk;
}

// Prints through the borrowed supervisor and passes its code on. The job stays in the list
// whatever the result, a cancellation included, until removeJob takes it out.
int PrintSliceEntryPoint::printFace(const std::string& jobId, Poco::Any* out, int* reached)
{
    *reached = kSupervisorNotTaken;
    int printed = kSupervisorNotTaken;
    {
        // The loan ends with this block, before the job's data is read for a cancel answer.
        print::LentSupervisor lent(jobs(), jobId);
        if (lent.get() == nullptr) {
            return kSupervisorNotTaken;
        }
        printed = lent.get()->PrintFace();
    }
    *reached = printed;
    if (printed == 0) {
        answerText(out, _CstAnswerValueOk);
    } else if (printed == ErrorCode::kPrintJobCanceled) {
        const std::unique_ptr<Dictionary> data{jobs()->GetPrintJobTaskData(jobId)};
        answerCancel(out, data.get());
    }
    return printed;
}

// Searches a snapshot of the jobs for the first one whose printer has exactly this name. The id is
// returned as a string of its own, so it stays valid after the snapshot is gone; an empty string
// means no job.
std::string PrintSliceEntryPoint::findPrinterJob(const std::string& deviceName) const
{
    std::unique_ptr<Iterator> snapshot(jobs()->BuildIterator());
    while (Dictionary* data = snapshot != nullptr ? snapshot->Next() : nullptr) {
        if (data->getValue(Global::_cstIJobDataManagerKeyDeviceName, "") == deviceName) {
            return data->getValue(Global::_cstIJobDataManagerKeyTRMXJobId, "");
        }
    }
    return {};
}

// Answers with the waiting event's name and, after a colon, the actions on offer. A printer
// without a job is no error: it gets the name of the zero enumerator, which stands for no event,
// and success.
int PrintSliceEntryPoint::getUnexpectedEvent(const std::string& deviceName, Poco::Any* out, int* reached)
{
    *reached = kRefused;
    const std::string jobId = findPrinterJob(deviceName);
    if (jobId.empty()) {
        answerText(out, Global::_CstUnexpectedEventMapping.at(nuvcore::type::UnexpectedEventEnum{}));
        return ErrorCode::kOk;
    }
    *reached = kSupervisorNotTaken;
    print::LentSupervisor lent(jobs(), jobId);
    if (lent.get() == nullptr) {
        return kSupervisorNotTaken;
    }
    // Starts as the zero enumerator, the same value that the test below compares with to decide
    // whether actions are listed.
    nuvcore::type::UnexpectedEventEnum event{};
    std::vector<nuvcore::type::ActionEventTypeEnum> actions;
    const int result = lent.get()->GetUnexpectedEventActions(&event, &actions);
    *reached = result;
    if (result != 0) {
        return result;
    }
    std::string answer = Global::_CstUnexpectedEventMapping.at(event);
    // Two actions A and B give "Event:A,B", since the comma is written only from the second one
    // on. An event without actions still ends in the colon, and the zero enumerator gets neither
    // colon nor actions.
    if (event != nuvcore::type::UnexpectedEventEnum{}) {
        answer += ":";
        for (std::size_t i = 0; i < actions.size(); ++i) {
            answer += (i > 0 ? "," : "") + Global::_CstActionEventTypeMapping.at(actions[i]);
        }
    }
    answerText(out, answer);
    return ErrorCode::kOk;
}

int PrintSliceEntryPoint::setUnexpectedEventAction(const TextMap& parameters, Poco::Any* out, int* reached)
{
    // All three keys are required and no further one is allowed.
    if (!hasKeys(parameters,
                 {&_CstDeviceNameParamToken, &_CstActionParamToken, &_CstUnexpectedEventParamToken})) {
        return kWrongObject;
    }
    // Turned back from text to enumerators with find, so an unknown name is answered with 51
    // instead of raising the exception that at() would. This happens before any job is looked up.
    const auto action = Global::_CstActionEventTypeMappingInv.find(parameters.at(_CstActionParamToken));
    const auto event =
        Global::_CstUnexpectedEventMappingInv.find(parameters.at(_CstUnexpectedEventParamToken));
    if (action == Global::_CstActionEventTypeMappingInv.end() ||
        event == Global::_CstUnexpectedEventMappingInv.end()) {
        return kWrongObject;
    }
    *reached = kNoJobForEvent;
    // Without a job on the printer no event can be waiting, so the answer is 65, not the 57 that
    // removeJob gives for a printer without a job.
    const std::string jobId = findPrinterJob(parameters.at(_CstDeviceNameParamToken));
    if (jobId.empty()) {
        return kNoJobForEvent;
    }
    *reached = kSupervisorNotTaken;
    print::LentSupervisor lent(jobs(), jobId);
    if (lent.get() == nullptr) {
        return kSupervisorNotTaken;
    }
    // The event goes along with the action, so the supervisor knows which event the caller meant
    // and not only what to do. Its code is passed on unchanged.
    const int result = lent.get()->SetUnexpectedEventAction(event->second, action->second);
    *reached = result;
    if (result == 0) {
        answerText(out, _CstAnswerValueOk);
    }
    return result;
}

void PrintSliceEntryPoint::fillPrintJobTaskData(Dictionary* jobData,
                                                const std::map<std::string, std::string>* parameters)
{
    // The standard keys go in first with empty values and the caller's parameters follow. The
    // order matters: the other way round, the empty values would come after the caller's.
    for (const std::string* key :
         {&Global::_cstIJobDataManagerKeyDeviceName, &Global::_cstIJobDataManagerKeyTRMXJobId,
          &Global::_cstIJobDataManagerKeyOsJobId, &Global::JOB_COMPUTER_NAME, &Global::JOB_USER_NAME,
          &Global::JOB_DOCUMENT_NAME, &Global::JOB_ADDITIONAL_INFO1, &Global::JOB_ADDITIONAL_INFO2,
          &Global::JOB_UE_DESCRIPTION, &Global::JOB_DRIVER_NAME}) {
        jobData->add(*key, "");
    }
    if (parameters != nullptr) {
        // Keys outside the standard set are copied as well. That is how the CUPS job's identifier
        // gets into the job's data, where dropEarlierRun and removeJob look for it.
        for (const auto& [key, value] : *parameters) {
            jobData->add(key, value);
        }
    }
}

void PrintSliceEntryPoint::getPrinterJobInfo(wchar_t*, unsigned int, Dictionary*) {}

} // namespace slice
