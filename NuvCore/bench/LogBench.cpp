// Cost of log statements: a trace statement that the level filters out (every
// printer command is traced at trace priority) and a statement written to a
// file.

#include <nuvcore/Log.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using nuvcore::Log;
using Poco::Message;

// One process-wide set-up: the logging variables cleared, NUVARA_ROOT in a
// fresh temporary folder (removed at exit), the root at information.
class BenchLogs
{
public:
    // The local static is built once even when four benchmark threads arrive together, the others
    // waiting for it; its destructor runs at normal exit and removes the folder.
    static BenchLogs& instance()
    {
        static BenchLogs logs;
        return logs;
    }

    const std::string& folder() const { return folder_; }

    ~BenchLogs()
    {
        // File output goes off before the folder that holds the log is removed. The error code
        // overload reports a failed removal without throwing out of the destructor.
        Log::get("").setFileOutputEnabled(false);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    BenchLogs()
    {
        // A non-empty variable would win over the setLevel() and setFilePath() calls made here,
        // and the results would depend on the caller's environment.
        for (const char* variable :
             {"NUVARA_LOG_LEVEL", "NUVARA_LOG_PATTERN", "NUVARA_LOG_CONSOLE", "NUVARA_LOG_FILE"}) {
            unsetenv(variable);
        }
        folder_ = (std::filesystem::temp_directory_path() / "nuvlogbench-XXXXXX").string();
        // mkdtemp() replaces the XXXXXX in place, so folder_ holds the real name afterwards.
        if (mkdtemp(folder_.data()) == nullptr) {
            std::abort();
        }
        setenv("NUVARA_ROOT", folder_.c_str(), 1);
        Log::get("").setLevel(Message::PRIO_INFORMATION);
    }

    std::string folder_;
};

void BM_FilteredTrace(benchmark::State& state)
{
    BenchLogs::instance();
    const std::string command = "Rok";
    int reply = 0;
    for (auto _ : state) {
        // The operands are still evaluated, but the stream is inactive at this level and converts
        // none of them.
        NUV_LOG("LibNuvara", Message::PRIO_TRACE)
            << "command " << command << " reply " << reply << " in " << 1.5 << " ms";
        benchmark::DoNotOptimize(++reply);
    }
}
BENCHMARK(BM_FilteredTrace);
BENCHMARK(BM_FilteredTrace)->Threads(4);

void BM_FilteredTraceFormatted(benchmark::State& state)
{
    BenchLogs::instance();
    const std::string command = "Rok";
    int reply = 0;
    for (auto _ : state) {
        // This form tests the level before it packs its arguments into Poco::Any, so a filtered
        // call builds no vector.
        nuvcore::LogMessage("LibNuvara", Message::PRIO_TRACE, __FILE__, __LINE__)
            .log("command %s reply %d", command, reply);
        benchmark::DoNotOptimize(++reply);
    }
}
BENCHMARK(BM_FilteredTraceFormatted);

void BM_WrittenToFile(benchmark::State& state)
{
    Log& root = Log::get("");
    root.setFilePath(BenchLogs::instance().folder() + "/bench.log");
    if (!root.isFileOutputEnabled()) {
        state.SkipWithError("file output refused");
        return;
    }
    const std::string command = "Rok";
    int reply = 0;
    for (auto _ : state) {
        // "LibNuvara" is not a root logger, so its line goes through the root's chain into
        // bench.log.
        NUV_LOG("LibNuvara", Message::PRIO_INFORMATION)
            << "command " << command << " reply " << reply << " in " << 1.5 << " ms";
        ++reply;
    }
    root.setFileOutputEnabled(false);
}
BENCHMARK(BM_WrittenToFile);

} // namespace
