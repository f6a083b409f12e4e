// The job monitor's questions to the spooler, against a private cupsd.

#include "nuvprint/print/util/Utils.h"

#include <nuvtest/PrivateCupsd.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Follows one job through both cancel paths; the steps build on each other, so their order
// matters.
TEST(MonitorSpoolerTest, CanceledJobsAndTheTwoCancelPaths)
{
    if (std::string why = nuvtest::PrivateCupsd::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    nuvtest::PrivateCupsd cupsd;
    cupsd.start();
    std::string queue = "monitor";
    cupsd.addQueue(queue, "file:///dev/null", "");
    EXPECT_FALSE(nuvprint::util::isJobInDeletingState(&queue, 1)) << "no jobs";
    // Pausing comes before submitting so that the job waits in the queue instead of running to
    // completion.
    cupsd.pauseQueue(queue);
    const int job = cupsd.submitJob(queue);
    EXPECT_FALSE(nuvprint::util::isJobInDeletingState(&queue, static_cast<unsigned>(job))) << "held";
    // Not among the completed jobs: the listing path cancels nothing.
    nuvprint::util::deleteJobFromSpooler(&queue, static_cast<unsigned>(job), false);
    EXPECT_FALSE(nuvprint::util::isJobInDeletingState(&queue, static_cast<unsigned>(job)));
    // The same call with true does cancel the waiting job, and the state check turns true for the
    // first time.
    nuvprint::util::deleteJobFromSpooler(&queue, static_cast<unsigned>(job), true);
    EXPECT_TRUE(nuvprint::util::isJobInDeletingState(&queue, static_cast<unsigned>(job)));
    // A canceled job's id does not count under another queue name.
    std::string unknown = "nosuchqueue";
    EXPECT_FALSE(nuvprint::util::isJobInDeletingState(&unknown, static_cast<unsigned>(job)));
    cupsd.stop();
}

} // namespace
