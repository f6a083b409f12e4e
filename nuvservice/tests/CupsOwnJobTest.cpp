// The service takes its printer while CUPS runs a job on the printer's
// queue that the service itself prints: `lp` on a private cupsd queue whose
// device URI is "nuvsrv:/" and the emulated printer's own URI, the real
// service behind the back end. The printer comes back after a power cut, is
// freed by another program, or is switched on after a restart of the
// service, each while such a job runs: the service supervises it again, and
// a job sent before the service took its printer prints its card once.

#include "CupsPrintRoute.h"
#include "ManagedPrinterService.h"
#include "nuvemu/Condition.h"

#include <nuvtest/ChildProcess.h>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using nuvtest::ManagedPrinterService;

class CupsOwnJob : public ::testing::Test
{
protected:
    void SetUp() override { nuvtest::CupsPrintRoute::startService(service_); }
    void TearDown() override
    {
        if (service_)
            service_->printer().setObserver(nullptr);
    }

    nuvemu::Printer& printer() { return service_->printer(); }
    int delivered() { return printer().state().job.cardsDelivered; }
    // What became of every card the printer took, in order.
    std::vector<std::string> outcomes()
    {
        std::vector<std::string> out;
        for (const nuvemu::CardRecord& card : printer().state().job.ledger)
            out.push_back(card.outcome);
        return out;
    }

    // Our card `copies` times in one CUPS job; its id.
    static int lp(int copies)
    {
        std::string error;
        const int job = nuvtest::CupsPrintRoute::lp({"copies=" + std::to_string(copies)}, &error);
        EXPECT_TRUE(error.empty()) << error;
        return job;
    }

    // The printer state the service reports (SUPERVISION.GetInfos) holds `minor`.
    bool reports(const std::string& minor) const
    {
        return service_->ask("SUPERVISION.GetInfos", "").find("\"minor\":\"" + minor + "\"") !=
               std::string::npos;
    }
    // True once the service holds a job for the queue.
    bool serviceHoldsAJob() const
    {
        return ManagedPrinterService::pollEvery([&] {
            return ManagedPrinterService::errorCode(
                       service_->ask("PrintSlice.GetJobId", R"({"content":"P"})")) == 0;
        });
    }
    bool waitForJobState(int job, int state) const
    {
        return ManagedPrinterService::pollEvery(
            [&] { return nuvtest::CupsPrintRoute::jobState(job) == state; });
    }

    std::unique_ptr<ManagedPrinterService> service_;
};

// The job's second card waits behind an open cover; meanwhile the printer
// is switched off and, once the service has seen it offline, on again: the
// service takes the printer back although CUPS still runs the job, which
// waits for it.
TEST_F(CupsOwnJob, APrinterSwitchedOffAndOnDuringAJobIsSupervisedAgain)
{
    std::string error;
    const std::optional<nuvemu::Condition> cover =
        nuvemu::Condition::parse("raise WAR_COVER_OPEN before card 2", &error);
    ASSERT_TRUE(cover) << error;
    printer().schedule(*cover);
    const int job = lp(3);
    ASSERT_GT(job, 0);
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] {
        const std::string event =
            ManagedPrinterService::resultText(service_->ask("SUPERVISION.GetEvent", R"({"device":"P"})"));
        return !event.empty() && event != "NONE";
    })) << service_->sliceLog();
    ASSERT_EQ(delivered(), 1);

    printer().setPowered(false);
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return reports("PRINTER_OFFLINE"); }))
        << service_->sliceLog();
    // The supervision's tasks reserve the printer under session 1.
    std::atomic<bool> taken{false};
    printer().setObserver([&](const nuvemu::Exchange&, const nuvemu::PrinterState& state) {
        if (state.session == 1)
            taken = true;
    });
    printer().setPowered(true);
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return taken.load(); })) << service_->sliceLog();
    printer().setObserver(nullptr);
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return !reports("PRINTER_OFFLINE"); }))
        << service_->ask("SUPERVISION.GetInfos", "");
    EXPECT_EQ(nuvtest::CupsPrintRoute::jobState(job), IPP_JSTATE_PROCESSING);
    // The job is put aside here: the service's stop would wait for it.
    nuvtest::runProgram("/usr/bin/cancel", {std::to_string(job)});
    EXPECT_TRUE(ManagedPrinterService::pollEvery(
        [&] { return nuvtest::CupsPrintRoute::jobState(job) != IPP_JSTATE_PROCESSING; }));
}

// A card sent while the service does not hold its printer yet: the service
// takes the printer once it is free although CUPS runs the card's job
// meanwhile, and prints the card once.
TEST_F(CupsOwnJob, ACardSentBeforeTheServiceTookItsPrinterPrints)
{
    struct Case
    {
        const char* name;
        // Keeps the printer from the service until `free`.
        std::function<void(nuvemu::Printer&)> keep;
        std::function<void(nuvemu::Printer&)> free;
    };
    const std::vector<Case> cases = {
        {"another program holds the printer as the service starts",
         [](nuvemu::Printer& p) { p.holdSession(4321, 0); }, [](nuvemu::Printer& p) { p.releaseSession(); }},
        {"the printer is switched on after the service restarted",
         [](nuvemu::Printer& p) { p.setPowered(false); }, [](nuvemu::Printer& p) { p.setPowered(true); }},
    };
    int printed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(service_->stop(), 0);
        c.keep(printer());
        const std::string started = service_->startAgain();
        ASSERT_TRUE(started.empty()) << started;
        const int job = lp(1);
        ASSERT_GT(job, 0);
        ASSERT_TRUE(serviceHoldsAJob()) << service_->sliceLog() << service_->cupsd().errorLog();
        EXPECT_EQ(delivered(), printed);
        c.free(printer());
        EXPECT_TRUE(waitForJobState(job, IPP_JSTATE_COMPLETED))
            << nuvtest::CupsPrintRoute::jobState(job) << "\n"
            << service_->sliceLog() << service_->cupsd().errorLog();
        ++printed;
        EXPECT_EQ(delivered(), printed);
    }
}

} // namespace
