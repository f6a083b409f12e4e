// What a print job's threads pay for its data collector (counting, events and
// answers), and what building the job and options sections of a record costs
// its worker.

#include "slice/print/collect/JobDataCollectorImpl.h"
#include <nuvprn/bundle/Bundle.h>

#include <benchmark/benchmark.h>

#include <QJsonObject>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using slice::print::collect::JobDataCollectorImpl;

constexpr auto kRaised = static_cast<nuvcore::type::print::EventType>(6);

// A collector that is deleted with the benchmark.
struct Collector
{
    Collector() : collector(new JobDataCollectorImpl(nullptr, "P")) {}
    ~Collector() { collector->planForDelete(); }
    JobDataCollectorImpl* collector;
};

// An options record holding every reported key and as many others.
std::vector<unsigned char> optionsRecord()
{
    std::string payload;
    for (const std::string& key : JobDataCollectorImpl::_CstCollectedOptionKeys) {
        payload += key + '\0' + "value-of-" + key + '\0';
        payload += "Other" + key + '\0' + "x" + '\0';
    }
    for (const std::string& key : JobDataCollectorImpl::_CstCollectedIsSetOptionKeys) {
        payload += key + '\0' + std::string(256, 'd') + '\0';
    }
    const auto total = static_cast<std::uint32_t>(payload.size() + 8);
    std::string header(8, '\0');
    for (int i = 0; i < 4; ++i) {
        header[i] = static_cast<char>(total >> (8 * i));
    }
    header[4] = 2;
    const std::string record = header + payload;
    return std::vector<unsigned char>(record.begin(), record.end());
}

void BM_JobThreadCalls(benchmark::State& state)
{
    Collector made;
    for (auto _ : state) {
        made.collector->incrFaceBitmap();
        made.collector->incrProcessFace(false);
        made.collector->addUnexpectedEvent(nuvcore::type::UnexpectedEventEnum::BUSY, kRaised, "P");
        made.collector->setUnexpectedEventAction(nuvcore::type::UnexpectedEventEnum::BUSY,
                                                 nuvcore::type::ActionEventTypeEnum::OK);
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_JobThreadCalls);

void BM_JobSectionWithAFullEventList(benchmark::State& state)
{
    Collector made;
    for (std::size_t i = 0; i < JobDataCollectorImpl::kMaxUnexpectedEvents; ++i) {
        made.collector->addUnexpectedEvent(nuvcore::type::UnexpectedEventEnum::BUSY, kRaised, "P");
    }
    for (auto _ : state) {
        QJsonObject record;
        made.collector->fillJobInfos(record);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_JobSectionWithAFullEventList);

void BM_OptionsSection(benchmark::State& state)
{
    Collector made;
    std::vector<unsigned char> bytes = optionsRecord();
    nuvprn::bundle::Bundle options(bytes.data(), static_cast<unsigned>(bytes.size()),
                                   nuvprn::bundle::Bundle::BORROWED);
    made.collector->setOptions(&options);
    for (auto _ : state) {
        QJsonObject record;
        made.collector->fillNuvprnOptions(record);
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_OptionsSection);

} // namespace
