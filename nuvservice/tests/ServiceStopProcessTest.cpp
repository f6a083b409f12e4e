// SIGTERM of the real service, as the system's service manager stops it:
// the service supervising an emulated printer behind a private cupsd queue
// ends, with status 0, whether its printer is idle or a CUPS job is between
// its cards. Each round stops the service and starts it again on the same
// root, so the next round also meets a service that has just taken its
// printer back.

#include "CupsPrintRoute.h"
#include "ManagedPrinterService.h"

#include <nuvtest/ChildProcess.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using nuvtest::ManagedPrinterService;

class ServiceStopProcess : public ::testing::Test
{
protected:
    void SetUp() override { nuvtest::CupsPrintRoute::startService(service_); }

    int cardsDelivered() const { return service_->printer().state().job.cardsDelivered; }

    // The last lines of the service log (the whole log of a few rounds is
    // too long for a failure message).
    std::string logTail() const
    {
        const std::string log = service_->sliceLog();
        constexpr std::size_t kTail = 12000;
        return log.size() > kTail ? log.substr(log.size() - kTail) : log;
    }

    std::unique_ptr<ManagedPrinterService> service_;
};

TEST_F(ServiceStopProcess, EndsOnEverySigtermIdleOrBetweenTheCardsOfAJob)
{
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        const bool midJob = round % 2 == 1;
        SCOPED_TRACE("round " + std::to_string(round) + (midJob ? " (a job between its cards)" : " (idle)"));
        if (midJob) {
            const int before = cardsDelivered();
            std::string error;
            const int job = nuvtest::CupsPrintRoute::lp({"copies=3"}, &error);
            ASSERT_GT(job, 0) << error;
            ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return cardsDelivered() > before; }))
                << logTail();
        }
        // The service must end within 10 s of the signal; the hang guard
        // leaves it more than twice that, but less than the 30 s in which
        // a printer command goes unanswered: a stop that waits for a printer
        // that cannot answer is a stop that does not come.
        std::string stacks;
        ASSERT_EQ(service_->stop(&stacks, std::chrono::seconds(25)), 0) << stacks << "\n" << logTail();
        // The stopped job is held by its back end; it is not the next round's.
        nuvtest::runProgram("/usr/bin/cancel", {"-a", ManagedPrinterService::kPrinter});
        if (round + 1 < kRounds) {
            const std::string failure = service_->restart();
            ASSERT_TRUE(failure.empty()) << failure;
        }
    }
}

} // namespace
