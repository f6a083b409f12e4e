#include "nuvtest/FakeServiceLauncher.h"

namespace nuvtest {

int FakeServiceLauncher::start(const std::string& label)
{
    return answer("start", label, true);
}

int FakeServiceLauncher::stop(const std::string& label)
{
    return answer("stop", label, false);
}

int FakeServiceLauncher::answer(const std::string& operation, const std::string& label, bool running)
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(operation + " " + label);
    const auto scripted = status_.find(operation);
    const int status = scripted != status_.end() ? scripted->second : kExitOk;
    if (status == kExitOk) {
        if (running) {
            running_.insert(label);
        } else {
            running_.erase(label);
        }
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
