#pragma once

#include <nuvara/com/platform/AdminRunner.h>

#include <mutex>
#include <string>
#include <vector>

namespace nuvtest {

// Test double of the administrator runner: records every argument vector it
// is given. By default it grants the rights without asking anyone (elevate()
// answers the vector unchanged, and run() really runs the program as the
// current user); refuse() makes it answer like a system without a way to
// get them.
class FakeAdminRunner : public nuvara::platform::AdminRunner
{
public:
    std::vector<std::string> elevate(const std::vector<std::string>& argv, std::string* error) const override;
    int run(const std::vector<std::string>& argv, std::string* error = nullptr) const override;

    // elevate() and run() fail with this message from now on.
    void refuse(const std::string& message);
    // From now on elevate() and run() put `program` in front of the vector,
    // as the system's runner puts pkexec: a pkexec double
    // (testing/permissions) that waits, refuses or grants as its test tells it.
    void elevateThrough(const std::string& program);

    // Every vector given to elevate() or run(), in order.
    std::vector<std::vector<std::string>> calls() const;

private:
    mutable std::mutex mutex_;
    mutable std::vector<std::vector<std::string>> calls_;
    std::string refusal_;
    std::string elevator_;
};

} // namespace nuvtest
