#pragma once

// The job's surroundings for a language monitor inside one process: the real
// bus and object registry, a Device slice stand-in that takes what the
// monitor sends (keeping it, handing it on, or dropping it) and answers
// status reads from a state set the test chooses, and the job's event
// manager, dictionary and notifier. Shared by the unit tests, the fuzz
// harnesses and the benchmark.

#include "ParserDrivers.h"
#include "nuvprint/print/job/monitor/AbstractLanguageMonitor.h"
#include "nuvprint/print/job/monitor/LanguageMonitorFactory.h"
#include "nuvprint/print/job/unexpected/UnexpectedEventManager.h"
#include "slice/device/DeviceStatus.h"
#include <nuvcore/print/Global.h>
#include <nuvcore/print/IJobEvent.h>
#include <nuvcore/slice/SlicesDevices_Mcl_AnswerFromSendObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_SendObject.h>
#include <nuvcore/slice/SlicesDevices_Opt_BaseObject.h>
#include <nuvcore/slice/SlicesDevices_Status_AnswerFromGetObject.h>
#include <nuvcore/transversal/TransversalObjectProvider.h>
#include <nuvcore/type/dictionary/IGenericKeyValueList.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/interslice/com/ComManager.h>
#include <nuvservice/interslice/com/object/MapObjectManager.h>
#include <nuvservice/slice/ISliceEntryPoint.h>
#include <nuvtest/ForwardingSlice.h>

#include <Poco/Event.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace nuvtest::monitor {

using Bytes = std::vector<unsigned char>;
using Kind = nuvcore::type::PrintJobCheckpointTypeEnum;

// One DeviceSlice.Mcl_Send as the stand-in took it.
struct Send
{
    std::string clientId;
    int action = 0;
    Bytes data;
    unsigned int timeout = 0; // "CmdTimeout", 0 when absent
    bool ok = true;           // the stand-in answered 0
};

class DeviceStandIn : public slice::ISliceEntryPoint
{
public:
    explicit DeviceStandIn(nuvcore::IObjectManager* registry) : registry_(registry) {}

    int Push(nuvcore::slice::SliceMethodType method, const std::string& inId,
             const std::string& outId) override
    {
        Poco::Any* in = nullptr;
        Poco::Any* out = nullptr;
        if (registry_->Get(inId, &in) != 0 || registry_->Get(outId, &out) != 0)
            return 23;
        switch (method) {
        case nuvcore::slice::DeviceSlice_Mcl_Send:
            return send(*Poco::AnyCast<nuvcore::slice::SlicesDevices_Mcl_SendObject*>(*in), out);
        case nuvcore::slice::DeviceSlice_Mcl_Open:
        case nuvcore::slice::DeviceSlice_Mcl_Close:
        case nuvcore::slice::DeviceSlice_Mcl_Claim:
        case nuvcore::slice::DeviceSlice_Mcl_Release: {
            // Sessions are taken unless a code is given for the method.
            std::lock_guard<std::mutex> lock(mutex_);
            sessionCalls.push_back(static_cast<int>(method));
            const auto result = sessionResults.find(static_cast<int>(method));
            return result == sessionResults.end() ? 0 : result->second;
        }
        case nuvcore::slice::DeviceSlice_Status_Refresh:
            return 0;
        case nuvcore::slice::DeviceSlice_Status_Get: {
            std::lock_guard<std::mutex> lock(mutex_);
            ++statusReads;
            auto* map = new std::map<nuvcore::type::DeviceStatusEnum, nuvcore::device::IDeviceStatus*>;
            for (const auto& [number, raised] : states) {
                const auto status = static_cast<nuvcore::type::DeviceStatusEnum>(number);
                (*map)[status] = new slice::device::DeviceStatus(status, raised);
            }
            auto* answer = new nuvcore::slice::SlicesDevices_Status_AnswerFromGetObject;
            answer->status = map;
            *out = answer;
            return 0;
        }
        case nuvcore::slice::DeviceSlice_Opt_IsPresent: {
            auto* option = Poco::AnyCast<nuvcore::slice::SlicesDevices_Opt_BaseObject*>(*in);
            *out = new bool(options.count(option->optionName) != 0);
            return 0;
        }
        default:
            return 1;
        }
    }
    void InterruptCommunication() override {}
    int Initialize(interslice::com::IComProxy*) override { return 0; }
    int Push(const std::string&, nuvcore::slice::SliceMethodType, const std::string&,
             const std::string&) override
    {
        return 1;
    }

    // What the stand-in does with a send: keeps it (true), hands DCSA_WRITE
    // data to `onWrite` too, or only counts it (false).
    bool keep = true;
    std::function<void(const unsigned char*, std::size_t)> onWrite;
    // The answers of DCSA_SEND in order, the last one repeated; none: empty.
    std::vector<Bytes> answers;
    // Answers the DCSA_SEND requests it knows (a status read, a
    // reservation) before `answers`; those are not counted among the
    // commands that `failingCommands` numbers.
    std::function<std::optional<Bytes>(const Bytes&)> answerOf;
    // The Device slice's code for every send, or for the sends of one action.
    int sendResult = 0;
    std::map<int, int> actionResults;
    // Fails the DCSA_WRITE sends whose number (from 0) is in the set, with
    // this code (26: the writes before them had been answered).
    std::set<int> failingWrites;
    int failingWriteResult = 25;
    // Fails the DCSA_SEND sends whose number (from 0) is in the set, as the
    // Device slice fails a command that got no answer (33).
    std::set<int> failingCommands;
    // The options the printer has.
    std::set<std::string> options;
    // The printer's states for Status_Get: number, raised. The default is a
    // printer that the service manages, supervised, online, with its card
    // data in step (110).
    std::map<int, bool> states = {{2, true}, {4, true}, {5, false}, {1, false}, {110, true}};

    std::vector<Send> sends;
    std::uint64_t bytesWritten = 0;
    int writes = 0;
    int commands = 0;
    int statusReads = 0;
    // The Mcl_Open, Mcl_Close, Mcl_Claim and Mcl_Release pushes, in order,
    // and the Device slice's code for each (0 when not given).
    std::vector<int> sessionCalls;
    std::map<int, int> sessionResults;
    std::atomic<int> interrupts{0};

    // The DCSA_WRITE data, joined.
    std::string written() const
    {
        std::string all;
        for (const Send& s : sends)
            if (s.action == 1 && s.ok)
                all.append(s.data.begin(), s.data.end());
        return all;
    }

private:
    int send(const nuvcore::slice::SlicesDevices_Mcl_SendObject& in, Poco::Any* out)
    {
        const int action = static_cast<int>(in.action);
        int result = sendResult;
        if (auto found = actionResults.find(action); found != actionResults.end())
            result = found->second;
        if (action == 3)
            ++interrupts;
        std::optional<Bytes> known;
        if (action == 0 && answerOf)
            known = answerOf(Bytes(in.data, in.data + in.dataLength));
        if (action == 0 && !known && failingCommands.count(commands++) != 0)
            result = 33;
        if (action == 1) {
            if (failingWrites.count(writes) != 0)
                result = failingWriteResult;
            ++writes;
            if (result == 0) {
                bytesWritten += in.dataLength;
                if (onWrite)
                    onWrite(in.data, in.dataLength);
            }
        }
        if (keep) {
            Send s;
            s.clientId = in.clientId;
            s.action = action;
            s.ok = result == 0;
            s.data.assign(in.data, in.data + in.dataLength);
            if (in.options != nullptr) {
                Poco::Any value = in.options->GetValue("CmdTimeout");
                if (const auto* timeout = Poco::AnyCast<unsigned int>(&value))
                    s.timeout = *timeout;
            }
            sends.push_back(std::move(s));
        }
        if (result != 0)
            return result;
        auto* answer = new nuvcore::slice::SlicesDevices_Mcl_AnswerFromSendObject;
        if (action == 0 && (known || !answers.empty())) {
            const Bytes& bytes = known ? *known : answers[std::min(commandsAnswered_++, answers.size() - 1)];
            answer->data = new char[bytes.size() + 1];
            if (!bytes.empty())
                std::memcpy(answer->data, bytes.data(), bytes.size());
            answer->length = bytes.size();
        }
        *out = answer;
        return 0;
    }

    nuvcore::IObjectManager* registry_;
    std::mutex mutex_;
    std::size_t commandsAnswered_ = 0;
};

// The outbound side the code under test pushes through.
using CallerSlice = nuvtest::ForwardingSlice;

// Keeps every job event's type and "Info1"/"Info2"; `onEvent` sees each one.
class RecordingNotifier : public nuvcore::IObservable<nuvcore::print::IJobEvent*>
{
public:
    struct Seen
    {
        int type;
        std::string info1;
        std::string info2;
    };
    // Observers are not slices here: every event is recorded.
    int Initialize(nuvcore::slice::IOutSliceEntryPoint*) override { return 0; }
    int RegisterObserver(const std::string&, nuvcore::slice::SliceMethodType) override { return 0; }
    void UnregisterObserver(const std::string&, nuvcore::slice::SliceMethodType) override {}
    void NotifyObservers(nuvcore::print::IJobEvent* event) override
    {
        auto* data = event->getPrintJobTaskData();
        seen.push_back(
            {static_cast<int>(event->getType()),
             data != nullptr ? data->getValue(nuvcore::print::Global::JOB_ADDITIONAL_INFO1, "") : "",
             data != nullptr ? data->getValue(nuvcore::print::Global::JOB_ADDITIONAL_INFO2, "") : ""});
        if (onEvent)
            onEvent(*event);
    }
    std::vector<Seen> seen;
    std::function<void(nuvcore::print::IJobEvent&)> onEvent;
};

// One checkpoint as a recording runner saw it.
struct Checkpoint
{
    Kind kind;
    std::map<std::string, std::string> data; // the checkpoint data map at that moment
    std::size_t sends;                       // the stand-in's sends before it
    bool operator==(const Checkpoint&) const = default;
};

// A monitor of one family on the stand-in, initialised.
class MonitorRig
{
public:
    // interruptTimerMs 0: the test calls the interrupt tick itself.
    explicit MonitorRig(nuvcore::type::DeviceTypeEnum family, bool recordCheckpoints = true,
                        long interruptTimerMs = 0, std::string printerName = "printer")
        : printer(std::move(printerName)), registry(nullptr), provider(nullptr), bus(nullptr, nullptr),
          device(&registry), manager(&provider), family(static_cast<int>(family))
    {
        registry.Initialize();
        provider.Initialize();
        provider.AddItem("RegisteredObjectProvider", static_cast<nuvcore::IObjectManager*>(&registry));
        bus.Initialize();
        bus.AddItem("DeviceSlice", &device);
        bus.AddItem("PrintSlice", &caller);
        caller.Initialize(&bus);
        jobData.add(nuvcore::print::Global::_cstIJobDataManagerKeyDeviceName, printer);
        manager.Initialize(&printer, static_cast<int>(family));
        monitor.reset(static_cast<nuvprint::job::monitor::AbstractLanguageMonitor*>(
            nuvprint::job::monitor::LanguageMonitorFactory::Build(family, &provider, nullptr)));
        monitor->setInterruptTimerPeriod(interruptTimerMs);
        if (recordCheckpoints)
            monitor->setCheckpointRunner([this, m = monitor.get()](Kind kind, auto& output, auto& context) {
                checkpoints.push_back({kind, m->checkpointData(), device.sends.size()});
                if (readStates)
                    nuvprint::job::monitor::checkpoint::CheckpointHandler::deleteDeviceStatus(
                        nuvprint::job::monitor::checkpoint::CheckpointHandler::getDeviceStatus(context));
                // An operator's wait in which the monitor's lost data may go
                // through again: one try per turn, until one is taken.
                if (context.dataTakenAgain) {
                    for (int turn = 0; turn < waitTurns; ++turn) {
                        ++dataTries;
                        if (context.dataTakenAgain()) {
                            output.handled = true;
                            output.pass = true;
                            output.repeat = false;
                            output.resultCode = 0;
                            return;
                        }
                    }
                }
                output.handled = true;
                output.pass = verdict(kind);
                output.repeat = false;
                output.resultCode = output.pass ? 0 : cancelCode;
            });
        initialized = monitor->Initialize(&interrupt, &printer, &jobData, &caller, &notifier, &manager);
    }
    ~MonitorRig()
    {
        monitor.reset();
        bus.RemoveItem("DeviceSlice");
        bus.RemoveItem("PrintSlice");
    }
    MonitorRig(const MonitorRig&) = delete;
    MonitorRig& operator=(const MonitorRig&) = delete;

    std::vector<Kind> kinds() const
    {
        std::vector<Kind> out;
        for (const Checkpoint& c : checkpoints)
            out.push_back(c.kind);
        return out;
    }
    int write(const std::string& bytes, unsigned int* written = nullptr)
    {
        Bytes copy(bytes.begin(), bytes.end());
        unsigned int taken = 0;
        int result = monitor->Write(copy.data(), static_cast<unsigned int>(copy.size()), &taken);
        if (written != nullptr)
            *written = taken;
        return result;
    }

    std::string printer;
    interslice::com::object::MapObjectManager registry;
    nuvcore::transversal::TransversalObjectProvider provider;
    interslice::com::ComManager bus;
    DeviceStandIn device;
    CallerSlice caller;
    nuvprint::job::unexpected::UnexpectedEventManager manager;
    nuvcore::type::dictionary::StringStringDictionary jobData;
    RecordingNotifier notifier;
    Poco::Event interrupt{Poco::Event::EVENT_MANUALRESET};
    std::unique_ptr<nuvprint::job::monitor::AbstractLanguageMonitor> monitor;
    int family;
    int initialized = -1;

    std::vector<Checkpoint> checkpoints;
    // The recording runner's verdict per checkpoint, and the code of a cancel.
    std::function<bool(Kind)> verdict = [](Kind) { return true; };
    int cancelCode = 62;
    // Turns of an operator's wait that try the monitor's lost data again
    // (a checkpoint run with CheckpointContext::dataTakenAgain) before the
    // verdict, and the tries made.
    int waitTurns = 0;
    int dataTries = 0;
    // The recording runner reads the printer's states first, as the
    // handler does, so that the monitor sees what the printer showed.
    bool readStates = false;
};

// What a document written into a monitor produced.
struct DocumentRun
{
    std::vector<Send> sends;
    std::vector<Kind> checkpoints;
    std::vector<int> results;
    std::map<std::string, std::string> dataAtEnd; // the checkpoint data map at the last checkpoint
    bool operator==(const DocumentRun& other) const
    {
        // The written stream may go in other chunks; commands go one by one.
        auto key = [](const std::vector<Send>& s) {
            std::pair<Bytes, std::vector<Bytes>> out;
            for (const Send& one : s) {
                if (one.action == 1)
                    out.first.insert(out.first.end(), one.data.begin(), one.data.end());
                else
                    out.second.push_back(one.data);
            }
            return out;
        };
        return key(sends) == key(other.sends) && checkpoints == other.checkpoints &&
               dataAtEnd == other.dataAtEnd;
    }
};

// Writes `stream` as one document, cut into pieces of the given lengths
// (the last one takes the rest), each piece in a buffer of its own so that
// a sanitizer sees a read past it. Montaro commands are acknowledged.
inline DocumentRun runDocument(nuvcore::type::DeviceTypeEnum family, const std::string& stream,
                               const std::vector<std::uint32_t>& pieces)
{
    MonitorRig rig(family);
    rig.device.answers = {{0x1C, 0x50, 0x00, 0x00, 0x00, 0x00}};
    DocumentRun run;
    rig.monitor->StartDoc();
    std::size_t at = 0;
    for (std::size_t i = 0; i <= pieces.size() && at <= stream.size(); ++i) {
        const std::size_t length =
            i < pieces.size() ? std::min<std::size_t>(pieces[i], stream.size() - at) : stream.size() - at;
        Bytes piece(stream.begin() + static_cast<std::ptrdiff_t>(at),
                    stream.begin() + static_cast<std::ptrdiff_t>(at + length));
        unsigned int written = 0;
        run.results.push_back(rig.monitor->Write(piece.data(), static_cast<unsigned int>(length), &written));
        at += length;
        if (i >= pieces.size())
            break;
    }
    rig.monitor->EndDoc();
    run.sends = rig.device.sends;
    run.checkpoints = rig.kinds();
    if (!rig.checkpoints.empty())
        run.dataAtEnd = rig.checkpoints.back().data;
    run.dataAtEnd.erase("DEV_COM_SESSION_CLIENT_ID_TOKEN");
    return run;
}

// The fuzz input: one seed byte for the piece lengths, then the stream. A
// document cut into pieces must send the same bytes and commands and run
// the same checkpoints as the document in one buffer, when that one parses
// without error. Answers false on a difference.
template <nuvcore::type::DeviceTypeEnum Family>
bool monitorSplitsAgree(const unsigned char* input, std::size_t size)
{
    if (size == 0)
        return true;
    const std::string stream(reinterpret_cast<const char*>(input + 1), size - 1);
    const DocumentRun whole = runDocument(Family, stream, {});
    for (int result : whole.results)
        if (result != 0)
            return true;
    const DocumentRun split = runDocument(Family, stream, piecesFromSeed(input[0], stream.size()));
    return split == whole;
}

} // namespace nuvtest::monitor
