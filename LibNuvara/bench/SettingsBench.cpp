#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/Setting.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using nuvara::AllSettings;

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct ProbeRun
{
    bool ok = false;
    long long toMainNs = 0;
    long long firstByModelNs = 0;
};

// Starts the start-up probe (a program that links the device library and
// nothing else) and reads what it measured. Its log output is discarded.
ProbeRun runProbe(bool byModel)
{
    ProbeRun run;
    int out[2];
    if (pipe(out) != 0) {
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string path = NUVARA_SETTINGS_STARTUP_PROBE;
    std::string spawned = std::to_string(nowNs());
    std::string mode = byModel ? "bymodel" : "main";
    char* argv[] = {path.data(), spawned.data(), mode.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return run;
    }
    char line[128] = {};
    std::size_t length = 0;
    ssize_t got = 0;
    while (length < sizeof line - 1 && (got = read(out[0], line + length, sizeof line - 1 - length)) > 0) {
        length += static_cast<std::size_t>(got);
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    std::size_t settings = 0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
             std::sscanf(line, "%lld %lld %zu", &run.toMainNs, &run.firstByModelNs, &settings) == 3;
    return run;
}

// Times one probe run per iteration with what the probe measured itself.
void timeProbe(benchmark::State& state, bool byModel, long long ProbeRun::*measured)
{
    for (auto _ : state) {
        const ProbeRun run = runProbe(byModel);
        if (!run.ok) {
            state.SkipWithError("the start-up probe did not run");
            break;
        }
        state.SetIterationTime(static_cast<double>(run.*measured) / 1e9);
    }
}

// From the spawn of a program that links the device library to its main: the
// settings unit must add nothing to it, since no table is built before main.
void BM_ProcessStartToMain(benchmark::State& state)
{
    timeProbe(state, false, &ProbeRun::toMainNs);
}
BENCHMARK(BM_ProcessStartToMain)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The first ByModel call of a process: the start-up sequence builds every
// table, then every model's copy is taken.
void BM_FirstByModelCall(benchmark::State& state)
{
    timeProbe(state, true, &ProbeRun::firstByModelNs);
}
BENCHMARK(BM_FirstByModelCall)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Every later call: one map search, no copy.
void BM_ByModelLookup(benchmark::State& state)
{
    AllSettings::ByModel(NUVARA_MODEL_TAVIK_ESSENTIAL);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&AllSettings::ByModel(NUVARA_MODEL_TAVIK_ESSENTIAL));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ByModelLookup);

// A table entry: a copy of the global definition with the family's values.
void BM_TypedSettingConstruction(benchmark::State& state)
{
    for (auto _ : state) {
        nuvara::Setting setting(NUVSETTINGS_KEY_GInputTray, nuvara::GInputTray::FEEDER,
                                {nuvara::GInputTray::FEEDER, nuvara::GInputTray::MANUAL});
        benchmark::DoNotOptimize(setting);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TypedSettingConstruction);

} // namespace
