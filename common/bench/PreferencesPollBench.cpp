// The preference reads of one tick of the main window's one-second poll
// ("Language", "ShowPrinter", "ShowWindow", "startTuto", "UpdateFirmware",
// each a call of its own that opens the file) on a settings.ini that holds
// 300 printer groups (goal: under 10 ms a tick). "Unchanged" reads a file no
// program changed since the last tick; "ChangedEachTick" gives the file a
// new time before every tick, as a write of another program would, so that
// each tick parses it again.
//
// The private root belongs to the test infrastructure; a build without it
// compiles this file to nothing.

#if __has_include(<nuvtest/TestRoot.h>)

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>

#include <nuvtest/TestRoot.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using S = NuvManagerSettings;

constexpr int kPrinters = 300;

// A private root whose preferences file has the fixed groups and 300
// printer groups of 12 keys each.
class PreferencesOfManyPrinters
{
public:
    PreferencesOfManyPrinters()
    {
        std::filesystem::create_directories(root_.real("/opt/nuvara/etc"));
        path_ = PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING);
        std::ofstream file(path_);
        file << "[General]\nLanguage=fr\nEnableNotification=true\nCommandTimeout=60\nlogEnabled=true\n"
                "logLevel=7\n\n[Tutorial]\nLaunchTutoAtStart=false\n\n[AutoUpdate]\nCheckForUpdates=0\n\n";
        for (int printer = 0; printer < kPrinters; ++printer) {
            file << "[Nuvara%20Corvel%20" << printer << "]\n"
                 << "DuplexModeD2T2=1\nDuplexModeRW=0\nVarnish_FApplicationId=1\nVarnish_BApplicationId=2\n"
                 << "Varnish_FImagePath=/home/op/varnish/front-" << printer << ".bmp\n"
                 << "Uv_FUvDesign=1\nUv_BUvDesign=0\nColor_FColorPreset=3\nColor_BColorPreset=0\n"
                 << "NoTransfer_FCustomAreas=10x10x20x20:30x30x40x40\n"
                 << "RW_FCustomAreas=0x0x100x100\nGraphicalTestCard=0\n\n";
        }
    }

    void touch()
    {
        stamp_ += std::chrono::seconds(1);
        std::filesystem::last_write_time(path_, stamp_);
    }

private:
    nuvtest::TestRoot root_;
    std::string path_;
    std::filesystem::file_time_type stamp_ = std::filesystem::file_time_type::clock::now();
};

void pollTick()
{
    benchmark::DoNotOptimize(S::getStringValue(S::Language, QString()));
    benchmark::DoNotOptimize(S::getStringValue(S::ShowPrinter));
    benchmark::DoNotOptimize(S::getBoolValue(S::ShowWindow));
    benchmark::DoNotOptimize(S::getBoolValue(S::StartTuto));
    benchmark::DoNotOptimize(S::getStringValue(S::UpdateFirmware));
}

void BM_PollTickUnchanged(benchmark::State& state)
{
    PreferencesOfManyPrinters preferences;
    pollTick();
    for (auto _ : state) {
        pollTick();
    }
}
BENCHMARK(BM_PollTickUnchanged)->Unit(benchmark::kMillisecond);

void BM_PollTickChangedEachTick(benchmark::State& state)
{
    PreferencesOfManyPrinters preferences;
    for (auto _ : state) {
        state.PauseTiming();
        preferences.touch();
        state.ResumeTiming();
        pollTick();
    }
}
BENCHMARK(BM_PollTickChangedEachTick)->Unit(benchmark::kMillisecond);

} // namespace

#endif
