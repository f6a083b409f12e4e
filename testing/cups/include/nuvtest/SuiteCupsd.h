#pragma once

// One private cupsd shared by the tests of a GoogleTest suite, and the queues
// that one test adds and removes again.
//
//   static void SetUpTestSuite() { nuvtest::SuiteCupsd::start(); }   // or start("nuvroot-prefix")
//   static void TearDownTestSuite() { nuvtest::SuiteCupsd::stop(); }
//   void SetUp() override { NUVTEST_REQUIRE_SUITE_CUPSD(); }
//   nuvtest::SuiteCupsd::Queues queues_;   // queues_.add("Q1", uri, makeAndModel);

#include "nuvtest/PrivateCupsd.h"
#include "nuvtest/Skip.h"
#include "nuvtest/TestRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace nuvtest {

class SuiteCupsd
{
public:
    // Starts the scheduler when this machine can run one; a failure is kept
    // for the tests to report (startError). With a prefix, a private
    // NUVARA_ROOT (TestRoot) is made first and kept until stop(). HOME points
    // at a folder of its own meanwhile, so the user's saved CUPS options never
    // reach the tests. `configure` runs before the scheduler starts (to
    // restrict its queue administration), `addQueues` once it is up.
    static void start(const char* rootPrefix = nullptr,
                      const std::function<void(PrivateCupsd&)>& addQueues = {},
                      const std::function<void(PrivateCupsd&)>& configure = {})
    {
        if (rootPrefix != nullptr) {
            root_ = new TestRoot(rootPrefix);
        }
        skipReason_ = PrivateCupsd::unavailableReason();
        if (!skipReason_.empty()) {
            return;
        }
        home_ = new TempDir("nuvcupshome");
        if (const char* home = std::getenv("HOME")) {
            previousHome_ = home;
        }
        ::setenv("HOME", home_->path().c_str(), 1);
        cupsd_ = new PrivateCupsd();
        try {
            if (configure) {
                configure(*cupsd_);
            }
            cupsd_->start();
            if (addQueues) {
                addQueues(*cupsd_);
            }
        } catch (const std::exception& e) {
            startError_ = e.what();
        }
    }
    static void stop()
    {
        delete cupsd_;
        cupsd_ = nullptr;
        if (home_ != nullptr) {
            if (previousHome_.empty()) {
                ::unsetenv("HOME");
            } else {
                ::setenv("HOME", previousHome_.c_str(), 1);
            }
            delete home_;
            home_ = nullptr;
            previousHome_.clear();
        }
        delete root_;
        root_ = nullptr;
        startError_.clear();
    }

    // Why no scheduler can run here ("" when one can), and why it did not start.
    static const std::string& skipReason() { return skipReason_; }
    static const std::string& startError() { return startError_; }
    static PrivateCupsd& cupsd() { return *cupsd_; }
    // The NUVARA_ROOT made by start(prefix).
    static const TestRoot& root() { return *root_; }

    // The queues of one test, removed when the object goes.
    class Queues
    {
    public:
        Queues() = default;
        ~Queues()
        {
            for (const std::string& queue : names_) {
                if (cupsd_ != nullptr && cupsd_->isRunning()) {
                    cupsd_->removeQueue(queue);
                }
            }
        }
        Queues(const Queues&) = delete;
        Queues& operator=(const Queues&) = delete;

        void add(const std::string& name, const std::string& deviceUri, const std::string& makeAndModel,
                 const std::string& info = {})
        {
            cupsd_->addQueue(name, deviceUri, makeAndModel, info);
            names_.push_back(name);
        }
        // A queue whose job stays processing.
        void addProcessing(const std::string& name, const std::string& makeAndModel)
        {
            cupsd_->addProcessingQueue(name, makeAndModel);
            names_.push_back(name);
        }

    private:
        std::vector<std::string> names_;
    };

private:
    static inline PrivateCupsd* cupsd_ = nullptr;
    static inline TestRoot* root_ = nullptr;
    static inline std::string skipReason_;
    static inline std::string startError_;
    static inline TempDir* home_ = nullptr;
    static inline std::string previousHome_;
};

} // namespace nuvtest

// In SetUp: skips the test without a scheduler (fails it in CI) and fails it
// when the scheduler did not start.
#define NUVTEST_REQUIRE_SUITE_CUPSD()                                                                        \
    do {                                                                                                     \
        if (!::nuvtest::SuiteCupsd::skipReason().empty()) {                                                  \
            NUVTEST_SKIP_UNLESS_CI("no private cupsd: " + ::nuvtest::SuiteCupsd::skipReason());              \
        }                                                                                                    \
        ASSERT_TRUE(::nuvtest::SuiteCupsd::startError().empty()) << ::nuvtest::SuiteCupsd::startError();     \
    } while (false)
