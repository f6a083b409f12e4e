#include "nuvtest/FakeAdminRunner.h"

#include <nuvara/com/platform/ChildProcess.h>

namespace nuvtest {

using nuvara::platform::ChildProcess;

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
    if (elevator_.empty()) {
        return argv;
    }
    std::vector<std::string> command{elevator_};
    command.insert(command.end(), argv.begin(), argv.end());
    return command;
}

int FakeAdminRunner::run(const std::vector<std::string>& argv, std::string* error) const
{
    std::vector<std::string> command = argv;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back(argv);
        if (!refusal_.empty()) {
            if (error != nullptr) {
                *error = refusal_;
            }
            return -1;
        }
        if (!elevator_.empty()) {
            command.insert(command.begin(), elevator_);
        }
    }
    std::string why;
    const pid_t pid = ChildProcess::spawn(command, false, &why);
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

void FakeAdminRunner::elevateThrough(const std::string& program)
{
    std::lock_guard<std::mutex> lock(mutex_);
    elevator_ = program;
}

std::vector<std::vector<std::string>> FakeAdminRunner::calls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

} // namespace nuvtest
