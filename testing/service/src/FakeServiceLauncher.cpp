#include "nuvtest/FakeServiceLauncher.h"

namespace nuvtest {

int FakeServiceLauncher::start(const std::string& label)
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back("start " + label);
    const int status = status_.count("start") != 0 ? status_["start"] : kExitOk;
    if (status == kExitOk) {
        running_.insert(label);
    }
    return status;
}

int FakeServiceLauncher::stop(const std::string& label)
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back("stop " + label);
    const int status = status_.count("stop") != 0 ? status_["stop"] : kExitOk;
    if (status == kExitOk) {
        running_.erase(label);
    }
    return status;
}

bool FakeServiceLauncher::isRunning(const std::string& label) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return running_.count(label) != 0;
}

void FakeServiceLauncher::setExitStatus(const std::string& operation, int status)
{
    std::lock_guard<std::mutex> lock(mutex_);
    status_[operation] = status;
}

std::vector<std::string> FakeServiceLauncher::calls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

} // namespace nuvtest
