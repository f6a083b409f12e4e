// The job's unexpected-event work on the real bus, against the emulated
// printer on its local socket: one turn of a wait for the operator and one
// evaluation of the standard family's before-card chain.

#include "nuvprint/print/job/monitor/checkpoint/CheckpointHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/CheckpointServices.h"
#include "nuvprint/print/job/unexpected/UnexpectedEventEvaluatorFactory.h"
#include "nuvprint/print/job/unexpected/UnexpectedEventManager.h"
#include "nuvprint/print/job/unexpected/event/UnexpectedEvent.h"
#include "nuvprint/print/util/Utils.h"
#include <nuvcore/device/IDeviceStatus.h>
#include <nuvservice/nuvprint/print/job/unexpected/DeviceStatusMap.h>
#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventHandler.h>

#include <nuvcore/print/Global.h>
#include <nuvcore/print/JobEvent.h>
#include <nuvcore/transversal/TransversalObjectProvider.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/interslice/com/ComManager.h>
#include <nuvservice/interslice/com/object/MapObjectManager.h>
#include <nuvservice/slice/DeviceSliceEntryPoint.h>
#include <nuvservice/slice/device/DeviceManager.h>
#include <nuvservice/slice/device/DeviceSliceManager.h>
#include <nuvtest/ForwardingSlice.h>
#include <nuvtest/TestSliceEntryPoint.h>

#include "nuvemu/Emulator.h"
#include "nuvtest/NoCupsServer.h"
#include "nuvtest/TestRoot.h"
#include <nuvara/com/Device.h>
#include <nuvara/com/NuvHwStatus.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace checkpoint = nuvprint::job::monitor::checkpoint;
namespace ue = nuvprint::job::unexpected;
using E = nuvcore::type::UnexpectedEventEnum;
using A = nuvcore::type::PrintJobCheckpointActionTypeEnum;
using Kind = checkpoint::CheckpointHandler::Kind;

// The outbound side of the job's code, counting the pushes it makes.
class CountingCaller : public nuvtest::ForwardingSlice
{
public:
    using nuvtest::ForwardingSlice::Push;
    int Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method, const std::string& inId,
             const std::string& outId) override
    {
        ++pushes;
        ++bySlice[sliceName];
        return nuvtest::ForwardingSlice::Push(sliceName, method, inId, outId);
    }
    std::int64_t pushes = 0;
    std::map<std::string, std::int64_t> bySlice;
};

// The Device slice on a bus of its own with the printer "P" of the
// emulator; the other slices are test slices (the Devices slice knows P).
class EmulatedDeviceBus
{
public:
    EmulatedDeviceBus() : provider_(nullptr), registry_(nullptr), bus_(nullptr, nullptr)
    {
        provider_.Initialize();
        registry_.Initialize();
        provider_.AddItem("RegisteredObjectProvider", static_cast<nuvcore::IObjectManager*>(&registry_));
        bus_.Initialize();
        for (const char* name : {"DevicesSlice", "PrintSlice", "ResourceSlice"}) {
            others_.push_back(TestSliceEntryPoint::withRules(
                name, std::string(name) == "DevicesSlice" ? "printer P P-ID\n" : "", &provider_));
            others_.back()->Initialize(&bus_);
            bus_.AddItem(name, others_.back().get());
        }
        nuvara::Device record;
        record.setId("P");
        record.setName("P");
        record.setModel(NUVARA_MODEL_CORVEL_2);
        record.setLink(NUVARA_LINK_NETWORK);
        record.setUri(emulator_.uri());
        device_ = std::make_unique<slice::DeviceSliceEntryPoint>(
            &provider_, [record](const QString& name, slice::device::IRibbonTypeStore* store) {
                return std::make_shared<slice::device::DeviceManager>(
                    name, nullptr, [record](const std::string&) { return record; }, false, store);
            });
        // The raw-data synchronisation and the extended resolution that the
        // job's checkpoints look for, which the emulator does not raise.
        for (const char* flag : {"INF_SYNCH_CARDELO", "CFG_EXTENDED_RESOLUTION"})
            emulator_.printer().raiseFlag(flag);
        initialized_ = device_->Initialize(&bus_);
        bus_.AddItem("DeviceSlice", device_.get());
        caller_.Initialize(&bus_);
        // Supervised, as the device thread (not run here) would have made it.
        slice::device::DeviceSliceManager& devices = *device_->GetDeviceSliceManager();
        devices.AddDevice("P", true);
        nuvara::NuvHwStatus supervised;
        supervised.set(slice::device::NUVARA_ESV_MANAGED, true);
        supervised.set(slice::device::NUVARA_ESV_MANAGEMENT_DONE, true);
        if (auto manager = devices.GetDevice(QString("P")))
            manager->SetHardwareStatus(supervised);
    }
    ~EmulatedDeviceBus() { bus_.RemoveItem("DeviceSlice"); }
    EmulatedDeviceBus(const EmulatedDeviceBus&) = delete;
    EmulatedDeviceBus& operator=(const EmulatedDeviceBus&) = delete;

    bool ready() const { return initialized_ == 0; }
    nuvemu::Printer& printer() { return emulator_.printer(); }
    nuvcore::transversal::TransversalObjectProvider& provider() { return provider_; }
    interslice::com::object::MapObjectManager& registry() { return registry_; }
    CountingCaller& caller() { return caller_; }

private:
    int argc_ = 1;
    char name_[16] = "nuvservice";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication app_{argc_, argv_};
    nuvtest::TestRoot root_{"nuvwaitbench"};
    nuvtest::NoCupsServer noCups_;
    nuvemu::Emulator emulator_;
    nuvcore::transversal::TransversalObjectProvider provider_;
    interslice::com::object::MapObjectManager registry_;
    interslice::com::ComManager bus_;
    std::vector<std::unique_ptr<TestSliceEntryPoint>> others_;
    std::unique_ptr<slice::DeviceSliceEntryPoint> device_;
    CountingCaller caller_;
    int initialized_ = -1;
};

// One turn of a job's wait for the operator, as the checkpoint handler runs
// it every 500 ms: the printer's status read afresh through the Device
// slice, the unexpected-event handler on that reading, then the keep-awake
// action (its command sent at every turn here, the costliest case). The
// goal is well under 10 ms.
// What a checkpoint of a job on "P" runs with; stays where it is built.
struct JobOnPrinter
{
    explicit JobOnPrinter(EmulatedDeviceBus& rig)
    {
        jobData.add(nuvcore::print::Global::_cstIJobDataManagerKeyDeviceName, printer);
        context.deviceType = nuvcore::type::DeviceTypeEnum::DT_NUVARA;
        context.jobData = &jobData;
        context.slicePoint = &rig.caller();
        context.objectManager = &rig.registry();
        context.transversal = &rig.provider();
        context.checkpointData = &any;
    }
    JobOnPrinter(const JobOnPrinter&) = delete;
    JobOnPrinter& operator=(const JobOnPrinter&) = delete;

    std::string printer = "P";
    nuvcore::type::dictionary::StringStringDictionary jobData;
    std::map<std::string, std::string> data = {{"DEV_COM_SESSION_CLIENT_ID_TOKEN", "$INTCLID_PJLM_bench"}};
    Poco::Any any{&data};
    checkpoint::CheckpointContext context;
};

void OperatorWaitTurn(benchmark::State& state)
{
    EmulatedDeviceBus rig;
    if (!rig.ready()) {
        state.SkipWithError("the Device slice did not start");
        return;
    }
    // The ribbon has run out: the job waits for the operator's answer.
    rig.printer().raiseFlag("ERR_RIBBON_ENDED");
    JobOnPrinter job(rig);
    ue::UnexpectedEventManager manager(&rig.provider());
    manager.Initialize(&job.printer, 2);
    ue::event::UnexpectedEvent waiting(
        E::ERR_RIBBON_ENDED, nuvcore::print::JobEventFactory::build(
                                 static_cast<nuvcore::type::print::EventType>(6), job.printer, nullptr));
    manager.SetUnexpectedEvent(&waiting);
    job.context.eventManager = &manager;
    checkpoint::CheckpointContext& context = job.context;
    const Kind kind = Kind::AFTERCARDPRINT;
    checkpoint::CheckpointHandlerOutput output;
    // The job holds the printer, as after its start.
    checkpoint::CheckpointHandler::handlePrintJobCheckPointAction(A::PJCAT_CLAIM_DEVICE, kind, E::NONE, true,
                                                                  output, context, nullptr);
    checkpoint::CheckpointServices services(kind, context);
    ue::UnexpectedEventContext ueContext;
    ueContext.deviceType = 2;
    ueContext.checkpointType = static_cast<int>(kind);
    ueContext.jobData = &job.jobData;
    ueContext.eventManager = &manager;
    ueContext.services = &services;
    std::vector<E> filtered;

    const auto awake = [&rig] {
        const auto all = rig.printer().commands();
        return std::count(all.begin(), all.end(), std::string("Rok"));
    };
    const auto before = awake();
    std::int64_t turns = 0;
    std::int64_t handled = 0;
    for (auto _ : state) {
        auto* raw = checkpoint::CheckpointHandler::getDeviceStatus(context);
        const ue::DeviceStatusMap reading =
            raw != nullptr ? ue::DeviceStatusMap::fromDeviceStatus(*raw) : ue::DeviceStatusMap{};
        services.setStatus(raw);
        ue::UnexpectedEventHandlerOutput handlerOutput;
        ue::UnexpectedEventHandler::handle(E::ERR_RIBBON_ENDED, handlerOutput, ueContext,
                                           raw != nullptr ? &reading : nullptr, filtered);
        handled += handlerOutput.handled ? 1 : 0;
        output.count = 1000; // past the mark: the command goes at this turn
        checkpoint::CheckpointHandler::handlePrintJobCheckPointAction(
            A::PJCAT_KEEP_AWAKE, kind, E::ERR_RIBBON_ENDED, false, output, context, raw);
        services.setStatus(nullptr);
        checkpoint::CheckpointHandler::deleteDeviceStatus(raw);
        ++turns;
    }
    state.counters["keep_awake_sent_per_turn"] =
        static_cast<double>(awake() - before) / static_cast<double>(std::max<std::int64_t>(turns, 1));
    // 0: the event stood at every turn, as a wait needs.
    state.counters["turns_that_ended_the_wait"] = static_cast<double>(handled);
}
BENCHMARK(OperatorWaitTurn)->Unit(benchmark::kMillisecond);

// The standard family's before-card chain, built and run once as a
// checkpoint does, on a reading of the emulated printer with its ribbon
// low: the option queries go to the Device slice, the printer id to the
// Devices slice and the printer's unexpected-event record to the Resource
// slice (the test slices keep it in memory). The counters give the bus
// pushes of one evaluation, by slice.
void StandardBeforeCardEvaluationOnTheBus(benchmark::State& state)
{
    EmulatedDeviceBus rig;
    if (!rig.ready()) {
        state.SkipWithError("the Device slice did not start");
        return;
    }
    rig.printer().raiseFlag("INF_RIBBON_LOW");
    JobOnPrinter job(rig);
    checkpoint::CheckpointContext& context = job.context;
    const Kind kind = Kind::BEFORECARDPRINT;
    auto* raw = checkpoint::CheckpointHandler::getDeviceStatus(context);
    if (raw == nullptr) {
        state.SkipWithError("no status from the printer");
        return;
    }
    const ue::DeviceStatusMap reading = ue::DeviceStatusMap::fromDeviceStatus(*raw);
    // The printer's record as an earlier job left it: no warning due.
    nuvprint::util::writeUnexpectedEventBundle(&rig.registry(), &rig.caller(), "P-ID",
                                               {{"ribbonLowCounter", "3"}, {"cleanningCounter", "7"}});
    checkpoint::CheckpointServices services(kind, context);
    services.setStatus(raw);
    rig.caller().pushes = 0;
    rig.caller().bySlice.clear();
    std::int64_t evaluations = 0;
    std::int64_t raised = 0;
    for (auto _ : state) {
        std::unique_ptr<ue::IUnexpectedEventEvaluator> chain(ue::UnexpectedEventEvaluatorFactory::Build(
            2, ue::UnexpectedEventEvaluatorTypeEnum::UEE_BEFORE_CARD_PRINT, &job.printer, &job.jobData,
            &services, nullptr));
        std::vector<E> filtered;
        raised += chain->Evaluate(&reading, filtered) != E::NONE ? 1 : 0;
        ++evaluations;
    }
    services.setStatus(nullptr);
    checkpoint::CheckpointHandler::deleteDeviceStatus(raw);
    const auto per = [&](std::int64_t count) {
        return static_cast<double>(count) / static_cast<double>(std::max<std::int64_t>(evaluations, 1));
    };
    state.counters["bus_pushes_per_evaluation"] = per(rig.caller().pushes);
    for (const auto& [slice, count] : rig.caller().bySlice)
        state.counters[slice + "_pushes_per_evaluation"] = per(count);
    state.counters["evaluations_that_raised"] = static_cast<double>(raised);
}
BENCHMARK(StandardBeforeCardEvaluationOnTheBus)->Unit(benchmark::kMicrosecond);

} // namespace
