#include "com/platform/FakeAdminRunner.h"

#include "com/platform/ChildProcess.h"

namespace nuvara::platform {

std::vector<std::string> FakeAdminRunner::elevate(const std::vector<std::string>& argv,
                                                  std::string* error) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(argv);
    if (!refusal_.empty()) {
        if (error != nullptr) {
            *error = refusal_;
        }
        return {};
    }
    return argv;
}

int FakeAdminRunner::run(const std::vector<std::string>& argv, std::string* error) const
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back(argv);
        if (!refusal_.empty()) {
            if (error != nullptr) {
                *error = refusal_;
            }
            return -1;
        }
        if (scripted_) {
            return status_;
        }
    }
    std::string why;
    const pid_t pid = ChildProcess::spawn(argv, false, &why);
    if (pid < 0) {
        if (error != nullptr) {
            *error = why;
        }
        return -1;
    }
    return ChildProcess::wait(pid);
}

void FakeAdminRunner::refuse(const std::string& message)
{
    std::lock_guard<std::mutex> lock(mutex_);
    refusal_ = message.empty() ? "refused" : message;
}

void FakeAdminRunner::exitStatus(int status)
{
    std::lock_guard<std::mutex> lock(mutex_);
    scripted_ = true;
    status_ = status;
}

std::vector<std::vector<std::string>> FakeAdminRunner::calls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

} // namespace nuvara::platform
