#pragma once

// What the help blocks' and pages' tests share: the installation type of the
// private root, and real pauses where the test clock would run a wait at
// once.
#include <nuvcommon/PathManager.h>
#include <nuvcore/Clock.h>
#include <nuvtest/Files.h>

#include <filesystem>
#include <string>

namespace helptest {

// A standard installation when `standard`, else a minimal one (no
// installation-type file).
inline void setStandardInstallation(bool standard)
{
    const std::string path = PathManager::getPathOfEntity(PathManager::UNIX_INSTALLATION_TYPE_FILE);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (standard) {
        nuvtest::writeFile(path, "true\n");
    } else {
        std::filesystem::remove(path);
    }
}

// The steady clock while it lives (the test clock runs each pause at once).
class RealTime
{
public:
    RealTime() : previous_(nuvcore::Clock::install(nullptr)) {}
    ~RealTime() { nuvcore::Clock::install(previous_); }
    RealTime(const RealTime&) = delete;
    RealTime& operator=(const RealTime&) = delete;

private:
    nuvcore::Clock* previous_;
};

} // namespace helptest
