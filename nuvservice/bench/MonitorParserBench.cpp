// The job monitor parsers over a duplex print file of the print-data
// processor, as their monitors drive them; the stream is forwarded in place
// (the standard family) and counted, not kept.

#include "MonitorStreams.h"
#include "ParserDrivers.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

template <typename Driver>
void parse(benchmark::State& state, const std::string& stream)
{
    if (stream.empty()) {
        state.SkipWithError("no print file");
        return;
    }
    std::string buffer = stream;
    std::uint64_t forwarded = 0;
    for (auto _ : state) {
        Driver driver(nuvtest::monitor::CountingSink{&forwarded});
        driver.write(reinterpret_cast<unsigned char*>(buffer.data()),
                     static_cast<std::uint32_t>(buffer.size()));
        benchmark::DoNotOptimize(driver.run.items.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(stream.size()));
    state.counters["forwarded"] = static_cast<double>(forwarded) / static_cast<double>(state.iterations());
}

void StandardParserDuplexCard(benchmark::State& state)
{
    static const std::string stream = monitortest::standardDuplexStream();
    parse<nuvtest::monitor::NuvaraDriver<nuvtest::monitor::CountingSink>>(state, stream);
}
BENCHMARK(StandardParserDuplexCard);

void MontaroParserDuplexCard(benchmark::State& state)
{
    static const std::string stream = monitortest::montaroDuplexStream();
    parse<nuvtest::monitor::MontaroDriver<nuvtest::monitor::CountingSink>>(state, stream);
}
BENCHMARK(MontaroParserDuplexCard);

} // namespace
