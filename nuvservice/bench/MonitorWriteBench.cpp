// The standard family's language monitor taking a duplex print file of the
// print-data processor as one document: every chunk goes over the bus to a
// Device slice stand-in that counts it and keeps nothing. The checkpoints
// pass at once (recording runner) or run the checkpoint handler on the
// stand-in's healthy printer.

#include "MonitorDrivers.h"
#include "MonitorStreams.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void writeDocument(benchmark::State& state, bool realCheckpoints)
{
    static const std::string stream = monitortest::standardDuplexStream();
    if (stream.empty()) {
        state.SkipWithError("no print file");
        return;
    }
    nuvtest::monitor::MonitorRig rig(nuvcore::type::DeviceTypeEnum::DT_NUVARA, !realCheckpoints);
    rig.device.keep = false;
    // A printer with what the document asks for (flip, extended resolution).
    rig.device.options = {"OptionMag", "OptionFlip"};
    rig.device.states[72] = true;
    std::string buffer = stream;
    for (auto _ : state) {
        rig.monitor->StartDoc();
        unsigned int written = 0;
        rig.monitor->Write(reinterpret_cast<unsigned char*>(buffer.data()),
                           static_cast<unsigned int>(buffer.size()), &written);
        rig.monitor->EndDoc();
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(stream.size()));
    state.counters["chunks"] = static_cast<double>(rig.device.writes) /
                               static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["forwarded"] = static_cast<double>(rig.device.bytesWritten) /
                                  static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
}

void StandardMonitorWriteDuplexCard(benchmark::State& state)
{
    writeDocument(state, false);
}
BENCHMARK(StandardMonitorWriteDuplexCard);

void StandardMonitorWriteDuplexCardWithCheckpointHandler(benchmark::State& state)
{
    writeDocument(state, true);
}
BENCHMARK(StandardMonitorWriteDuplexCardWithCheckpointHandler);

} // namespace
