// Importing a settings document whose one data setting holds a large value:
// the time must grow with the document's size, not with its square.
//
// With NUVARA_BENCH_XML_FILE set, the 32 MiB document is also written to that
// path, so that a plain XML parser can be timed on the same bytes.

#include <nuvara/settings/SettingsManager.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace {

constexpr auto kBrisca = static_cast<nuvara_model_e>(45);

// A document with the value of IFUvContent `valueLength`
// characters of Base64 long, as an export writes it.
std::string documentWithDataValue(std::size_t valueLength)
{
    nuvara::SettingsManager manager;
    manager.Initialize(kBrisca);
    const std::string marker = "AAAA";
    manager.GetSetting(NUVSETTINGS_KEY_IFUvContent)->SetValue(marker);
    std::string document = manager.Export({});
    const std::string quoted = "\"" + marker + "\"";
    const std::size_t at = document.find(quoted);
    if (at == std::string::npos) {
        return {};
    }
    document.replace(at + 1, marker.size(), std::string(valueLength / 4 * 4, 'Q'));
    return document;
}

void BM_ImportDataValue(benchmark::State& state)
{
    const std::size_t mib = static_cast<std::size_t>(state.range(0));
    const std::string document = documentWithDataValue(mib * 1024u * 1024u);
    if (document.empty()) {
        state.SkipWithError("no data setting in the export");
        return;
    }
    if (const char* path = std::getenv("NUVARA_BENCH_XML_FILE"); path != nullptr && mib == 32) {
        std::ofstream(path, std::ios::binary) << document;
    }
    nuvara::SettingsManager manager;
    manager.Initialize(kBrisca);
    for (auto _ : state) {
        std::map<std::string, std::string> options;
        if (!manager.Import(document, &options)) {
            state.SkipWithError("the import failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(document.size()));
}
BENCHMARK(BM_ImportDataValue)->Arg(1)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
