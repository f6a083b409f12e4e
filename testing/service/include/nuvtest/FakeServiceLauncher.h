#pragma once

#include <nuvara/com/platform/ServiceLauncher.h>

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace nuvtest {

// Test double of the service launcher: starts and stops nothing, keeps the
// set of labels it reports running and records every call as "start <label>"
// or "stop <label>". setExitStatus() makes start or stop fail.
class FakeServiceLauncher : public nuvara::platform::ServiceLauncher
{
public:
    int start(const std::string& label) override;
    int stop(const std::string& label) override;
    bool isRunning(const std::string& label) const override;

    // The answer of later start ("start") or stop ("stop") calls; a non-zero
    // status leaves the running set unchanged.
    void setExitStatus(const std::string& operation, int status);
    std::vector<std::string> calls() const;

private:
    // Records the call and answers the status scripted for `operation`; on
    // success the label is running or not, as `running` says.
    int answer(const std::string& operation, const std::string& label, bool running);

    mutable std::mutex mutex_;
    std::set<std::string> running_;
    std::map<std::string, int> status_;
    std::vector<std::string> calls_;
};

} // namespace nuvtest
