// One BEFORECARDPRINT checkpoint of a standard-family job run by the
// checkpoint handler on the service's bus, with the real Device slice and
// its device thread supervising a printer of the local emulator over TCP:
// the status read, the evaluators and the post actions of the checkpoint.
// Goal: under 50 ms a checkpoint. Counters: the pushes the checkpoint made on
// the bus and the exchanges the printer had, per checkpoint.
//
// The fixture belongs to the test infrastructure; a build without it
// compiles this file to nothing.

#if __has_include("DeviceSliceFixture.h") && __has_include("MonitorDrivers.h") &&                            \
                                                           __has_include("nuvemu/Emulator.h")

#include "DeviceSliceFixture.h"
#include "MonitorDrivers.h"

#include "nuvprint/print/job/monitor/CheckpointDataKeys.h"
#include "nuvprint/print/job/monitor/checkpoint/CheckpointHandler.h"

#include <nuvtest/Poll.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>

namespace {

namespace cp = nuvprint::job::monitor::checkpoint;
using Kind = nuvcore::type::PrintJobCheckpointTypeEnum;

// The Print slice's side of the bus as the job's monitor uses it, counting
// every push it makes.
class CountingCaller : public nuvtest::ForwardingSlice
{
public:
    int Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method, const std::string& inId,
             const std::string& outId) override
    {
        ++pushes;
        return nuvtest::ForwardingSlice::Push(sliceName, method, inId, outId);
    }
    using nuvtest::ForwardingSlice::Push;
    std::atomic<long> pushes{0};
};

// The Device slice's fixture with the printer P supervised by its device
// thread, and what a job's checkpoint runs with.
class Rig : public devicetest::DeviceSliceTest
{
public:
    Rig() : manager_(&provider_)
    {
        withThread_ = true;
        if (startSlice() != 0) {
            failure_ = "the Device slice did not start";
            return;
        }
        manager().AddDevice("P", true);
        const bool managed = nuvtest::pollUntil([this] {
            auto device = manager().GetDevice(QString("P"));
            return device != nullptr && device->GetHardwareStatus().isOn(slice::device::NUVARA_ESV_MANAGED);
        });
        if (!managed) {
            failure_ = "P never became managed";
            return;
        }
        caller_.Initialize(&bus_);
        jobData_.add(nuvcore::print::Global::_cstIJobDataManagerKeyDeviceName, "P");
        manager_.Initialize(&printerName_, static_cast<int>(nuvcore::type::DeviceTypeEnum::DT_NUVARA));
        data_ = {{nuvprint::job::monitor::DEV_COM_SESSION_CLIENT_ID_TOKEN, "$INTCLID_PJLM_bench"},
                 {"DUPLEX_MODE", "true"}};
        // The job's first checkpoint claims the printer, as at StartDoc.
        cp::CheckpointHandlerOutput start = run(Kind::STARTJOB);
        if (!start.pass)
            failure_ = "the job's start did not pass: " + std::to_string(start.resultCode);
    }
    ~Rig() override
    {
        if (failure_.empty())
            run(Kind::ENDJOB);
        bus_.RemoveItem("DeviceSlice");
        device_.reset();
    }
    void TestBody() override {}

    cp::CheckpointHandlerOutput run(Kind kind)
    {
        Poco::Any any(&data_);
        cp::CheckpointContext context;
        context.interruptEvent = &interrupt_;
        context.deviceType = nuvcore::type::DeviceTypeEnum::DT_NUVARA;
        context.jobData = &jobData_;
        context.jobNotifier = &notifier_;
        context.eventManager = &manager_;
        context.slicePoint = &caller_;
        context.objectManager = &registry_;
        context.transversal = &provider_;
        context.checkpointData = &any;
        cp::CheckpointHandlerOutput output;
        cp::CheckpointHandler::handle(kind, output, context);
        return output;
    }

    const std::string& failure() const { return failure_; }
    long pushes() const { return caller_.pushes; }

private:
    std::string failure_;
    std::string printerName_ = "P";
    CountingCaller caller_;
    nuvprint::job::unexpected::UnexpectedEventManager manager_;
    nuvcore::type::dictionary::StringStringDictionary jobData_;
    nuvtest::monitor::RecordingNotifier notifier_;
    Poco::Event interrupt_{Poco::Event::EVENT_MANUALRESET};
    std::map<std::string, std::string> data_;
};

void BM_BeforeCardPrintCheckpointOnTheEmulator(benchmark::State& state)
{
    Rig rig;
    if (!rig.failure().empty()) {
        state.SkipWithError(rig.failure().c_str());
        return;
    }
    const long pushesBefore = rig.pushes();
    const std::size_t exchangesBefore = rig.printer().exchanges().size();
    for (auto _ : state) {
        const cp::CheckpointHandlerOutput output = rig.run(Kind::BEFORECARDPRINT);
        if (!output.pass) {
            state.SkipWithError("the checkpoint did not pass");
            return;
        }
    }
    const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["bus_pushes"] = static_cast<double>(rig.pushes() - pushesBefore) / runs;
    state.counters["printer_exchanges"] =
        static_cast<double>(rig.printer().exchanges().size() - exchangesBefore) / runs;
}
BENCHMARK(BM_BeforeCardPrintCheckpointOnTheEmulator)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

#endif
