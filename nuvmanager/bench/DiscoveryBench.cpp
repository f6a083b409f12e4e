// The discovery queue with 16 printers (goal: never more than 16 messages
// waiting). One iteration is one discovery period: a search, then the 8
// timer shots of 250 ms that fit in its 2000 ms pause, so the main thread
// takes half as many messages as each search queues. "queued_max" is the
// longest the queue got; each search is timed with its messages' delivery.
// Over the finder seam (the queue's own cost) and over 16 queues of a
// private cupsd found by the device finder.
#include "../DevicesManager/tests/DiscoveryRecorder.h"
#include "DevicesListThread.h"

#include <nuvemu/Emulator.h>
#include <nuvtest/PrivateCupsd.h>
#include <nuvtest/TestRoot.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kPrinters = 16;
constexpr int kShotsPerPeriod = DevicesListThread::kPeriodMs / 250;

void runPeriods(benchmark::State& state, DevicesListThread& thread,
                discoverytest::DiscoveryRecorder& recorder)
{
    int queuedMax = 0;
    for (auto _ : state) {
        thread.search();
        queuedMax = std::max(queuedMax, thread.queuedMessages());
        for (int shot = 0; shot < kShotsPerPeriod; ++shot) {
            recorder.fireTimer(thread);
        }
        state.PauseTiming();
        recorder.arrivals.clear();
        recorder.noDevice.clear();
        state.ResumeTiming();
    }
    state.counters["queued_max"] = queuedMax;
    if (queuedMax > kPrinters) {
        state.SkipWithError("more messages waiting than printers");
    }
}

void BM_DiscoveryQueue16Printers(benchmark::State& state)
{
    std::vector<nuvara::Device> devices;
    for (int index = 0; index < kPrinters; ++index) {
        nuvara::Device device;
        device.setName("Printer" + std::to_string(index));
        device.setUri("socket://127.0.0.1:" + std::to_string(9100 + index));
        device.setLink(NUVARA_LINK_NETWORK);
        device.setModel(NUVARA_MODEL_CORVEL_2);
        devices.push_back(device);
    }
    discoverytest::DiscoveryRecorder recorder;
    DevicesListThread thread(&recorder);
    thread.setFinder([&devices] { return devices; });
    runPeriods(state, thread, recorder);
}
BENCHMARK(BM_DiscoveryQueue16Printers)->Unit(benchmark::kMicrosecond);

void BM_DiscoveryQueue16CupsQueues(benchmark::State& state)
{
    const std::string unavailable = nuvtest::PrivateCupsd::unavailableReason();
    if (!unavailable.empty()) {
        state.SkipWithError(unavailable.c_str());
        return;
    }
    const nuvtest::TestRoot root("nuvdiscoverybench"); // the queues' configuration folders
    nuvemu::Emulator emulator;
    nuvtest::PrivateCupsd cupsd;
    cupsd.start();
    for (int index = 0; index < kPrinters; ++index) {
        cupsd.addQueueFromPpd("Bench" + std::to_string(index), emulator.uri(),
                              std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd",
                              "Nuvara Corvel 2 CUPS v1.2.3");
    }
    discoverytest::DiscoveryRecorder recorder;
    DevicesListThread thread(&recorder);
    runPeriods(state, thread, recorder);
}
BENCHMARK(BM_DiscoveryQueue16CupsQueues)->Unit(benchmark::kMillisecond);

} // namespace
