#pragma once

#include "nuvtest/PrivateCupsd.h"
#include "nuvtest/TestRoot.h"

#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace nuvtest {

// One private cupsd for a whole test suite (start in SetUpTestSuite, stop in
// TearDownTestSuite), with a HOME of its own for the user's saved CUPS
// options (~/.cups/lpoptions), set before libcups reads it and given back
// on stop(). A scheduler that cannot run here leaves unavailable() set (for
// NUVTEST_SKIP_UNLESS_CI); one that fails to start or to take the suite's
// queues leaves startError() set.
class SuiteCupsd
{
public:
    void start(const std::function<void(PrivateCupsd&)>& addQueues = {})
    {
        unavailable_ = PrivateCupsd::unavailableReason();
        if (!unavailable_.empty()) {
            return;
        }
        home_.emplace("nuvcupshome");
        if (const char* home = std::getenv("HOME")) {
            previousHome_ = home;
        }
        ::setenv("HOME", home_->path().c_str(), 1);
        cupsd_ = std::make_unique<PrivateCupsd>();
        try {
            cupsd_->start();
            if (addQueues) {
                addQueues(*cupsd_);
            }
        } catch (const std::exception& e) {
            startError_ = e.what();
        }
    }

    void stop()
    {
        cupsd_.reset();
        if (previousHome_) {
            ::setenv("HOME", previousHome_->c_str(), 1);
            previousHome_.reset();
        }
        home_.reset();
    }

    const std::string& unavailable() const { return unavailable_; }
    const std::string& startError() const { return startError_; }
    PrivateCupsd& cupsd() { return *cupsd_; }
    const std::string& home() const { return home_->path(); }

private:
    std::string unavailable_;
    std::string startError_;
    std::unique_ptr<PrivateCupsd> cupsd_;
    std::optional<TempDir> home_;
    std::optional<std::string> previousHome_;
};

} // namespace nuvtest
