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
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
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

    // What a failed run leaves to read: the CUPS job's state and message,
    // the scheduler's log (the back end's lines), the printer's exchanges
    // of the job (card feeds and ends, counter reads, faults, answers not
    // sent), its ledger, then the service's log.
    std::string trail(int job) const
    {
        std::ostringstream text;
        text << "CUPS job " << job << " state " << nuvtest::CupsPrintRoute::jobState(job) << "\n"
             << nuvtest::runProgram("/usr/bin/lpstat", {"-l", "-o", ManagedPrinterService::kPrinter}).out
             << "--- scheduler log\n"
             << service_->cupsd().errorLog() << "--- printer exchanges\n";
        for (const nuvemu::Exchange& exchange : service_->printer().exchanges()) {
            std::string commands;
            for (const std::string& command : exchange.commands()) {
                if (command == "Ss" || command == "Se" || command.rfind("Rco", 0) == 0 ||
                    command.rfind("Psid", 0) == 0 || command == "Scs" || command == "Sls")
                    commands += " " + command;
            }
            const bool lost = exchange.delivery != nuvemu::Delivery::Reply;
            if (commands.empty() && !exchange.fault && !lost)
                continue;
            text << "#" << exchange.number << " at " << exchange.at.count() << " ms" << commands;
            if (exchange.fault)
                text << " fault " << exchange.fault->toString();
            if (lost)
                text << (exchange.delivery == nuvemu::Delivery::Reset ? " reset" : " silence");
            text << "\n";
        }
        text << "--- ledger:";
        for (const nuvemu::CardRecord& card : service_->printer().state().job.ledger)
            text << " " << card.number << "=" << card.outcome;
        text << "\n--- service log\n" << service_->sliceLog();
        return text.str();
    }

    // The service log's error lines, and those of them not in `before`
    // (each line carries its time to the millisecond).
    std::vector<std::string> errorLines() const
    {
        std::vector<std::string> lines;
        std::istringstream text(service_->errorLines());
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }
    std::vector<std::string> errorLinesSince(const std::vector<std::string>& before) const
    {
        std::vector<std::string> lines = errorLines();
        std::erase_if(lines, [&](const std::string& line) {
            return std::find(before.begin(), before.end(), line) != before.end();
        });
        return lines;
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

// The printer is switched off after the first card of three, and on again
// once the service has seen it offline: the printer forgot the job's session
// and its place in the document, and the supervision takes the printer back
// first. The job takes its own session again and goes on from its first card
// not printed: three cards delivered, each once, and the CUPS job completes,
// with no error line.
TEST_F(CupsOwnJob, APrinterSwitchedOffAndOnAfterTheFirstCardGetsItsJobBack)
{
    struct Case
    {
        const char* name;
        // Whether the printer is switched off after this exchange, given the
        // cards it took for the job so far (`cards`, in order) and whether it
        // is the first exchange after the one that delivered the first card.
        bool (*now)(const std::vector<nuvemu::CardRecord>& cards, bool printing, bool afterFirst);
    };
    const std::vector<Case> cases = {
        {"with the second card in the printer",
         [](const std::vector<nuvemu::CardRecord>& cards, bool printing, bool) {
             return printing && cards.size() == 2;
         }},
        {"right after the first card came out",
         [](const std::vector<nuvemu::CardRecord>&, bool, bool afterFirst) { return afterFirst; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = printer().state().job.ledger.size();
        const int deliveredBefore = delivered();
        // Shared with the observer, which a reply in flight may still call
        // after it is taken off.
        struct Watch
        {
            std::mutex lock; // the emulator's serving threads call the observer
            std::uint64_t firstOut = 0;
            std::atomic<bool> switchedOff{false};
        };
        const auto watch = std::make_shared<Watch>();
        nuvemu::Printer* const emulated = &printer();
        const auto now = c.now;
        printer().setObserver([=](const nuvemu::Exchange& exchange, const nuvemu::PrinterState& state) {
            std::lock_guard<std::mutex> lock(watch->lock);
            if (watch->switchedOff)
                return;
            const std::vector<nuvemu::CardRecord> cards(state.job.ledger.begin() + before,
                                                        state.job.ledger.end());
            const bool afterFirst = watch->firstOut != 0 && exchange.number > watch->firstOut;
            if (watch->firstOut == 0 && state.job.cardsDelivered == deliveredBefore + 1)
                watch->firstOut = exchange.number;
            if (now(cards, state.job.printing, afterFirst)) {
                watch->switchedOff = true;
                emulated->setPowered(false);
            }
        });
        const int job = lp(3);
        ASSERT_GT(job, 0);
        ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return watch->switchedOff.load(); }))
            << service_->sliceLog();
        printer().setObserver(nullptr);
        ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return reports("PRINTER_OFFLINE"); }))
            << service_->sliceLog();
        EXPECT_EQ(delivered(), deliveredBefore + 1);
        // A printer out of reach is an error of the link; once it is back nothing is.
        const std::vector<std::string> errorsBefore = errorLines();
        printer().setPowered(true);

        EXPECT_TRUE(waitForJobState(job, IPP_JSTATE_COMPLETED))
            << nuvtest::CupsPrintRoute::jobState(job) << "\n"
            << service_->ask("SUPERVISION.GetEvent", R"({"device":"P"})") << "\n"
            << service_->sliceLog();
        EXPECT_EQ(delivered(), deliveredBefore + 3);
        // The card the printer was taking when it went off is given up, never printed.
        std::vector<std::string> taken = outcomes();
        taken.erase(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(before));
        std::erase(taken, std::string(nuvemu::JobState::kDropped));
        EXPECT_EQ(taken, std::vector<std::string>(3, nuvemu::JobState::kDelivered)) << service_->sliceLog();
        EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return !reports("PRINTER_OFFLINE"); }));
        // A read under way as the power returns may still meet the reset of
        // the printer that was off (errno 104, the out-of-reach error too).
        std::vector<std::string> errorsAfter = errorLinesSince(errorsBefore);
        std::erase_if(errorsAfter,
                      [](const std::string& line) { return line.find(" errno=104 ") != std::string::npos; });
        EXPECT_EQ(errorsAfter, std::vector<std::string>{}) << service_->sliceLog();
        if (HasFailure()) {
            // The service's stop would wait for a job that never ends.
            nuvtest::runProgram("/usr/bin/cancel", {std::to_string(job)});
            return;
        }
    }
}

// The printer is switched off as the second card's end reaches it: either
// it printed the card and its answer, late, went with the power, or the
// card's end never got in. The printer's answers cannot tell these apart;
// its card counter, read before the card's end went and again once the
// printer is back, does: three cards delivered, each once, and the job
// completes. Older firmware's single card counter tells as well. A printer
// that gives no card counter cannot tell: the job is held, naming the card
// that may have printed, and that card never goes again.
TEST_F(CupsOwnJob, APowerCutAsACardEndsAsksThePrinterWhetherTheCardPrinted)
{
    enum class Cut
    {
        AfterThePrint,    // the card printed, its answer delayed and lost
        BeforeTheEndGotIn // the card's end never reached the printer
    };
    struct Case
    {
        const char* name;
        Cut cut;
        std::string profile; // the emulator's; "old-firmware" has only the single counters
        bool counter = true; // the printer answers its card counter
    };
    const std::vector<Case> cases = {
        {"printed before the cut", Cut::AfterThePrint, ""},
        {"not printed", Cut::BeforeTheEndGotIn, ""},
        {"printed before the cut, older firmware", Cut::AfterThePrint, "old-firmware"},
        {"printed before the cut, no card counter", Cut::AfterThePrint, "old-firmware", false},
    };
    std::string running; // the profile of the printer behind the service
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.profile != running) {
            service_.reset();
            nuvtest::CupsPrintRoute::startService(service_, nuvtest::CupsPrintRoute::Printer{c.profile});
            if (HasFatalFailure() || IsSkipped())
                return;
            running = c.profile;
        }
        if (!c.counter)
            printer().setReply("Rco;c", "ERR UNKNOWN COMMAND");
        const std::size_t before = printer().state().job.ledger.size();
        const int deliveredBefore = delivered();
        struct Watch
        {
            std::mutex lock; // the emulator's serving threads call the observer
            bool armed = false;
            std::atomic<bool> switchedOff{false};
        };
        const auto watch = std::make_shared<Watch>();
        nuvemu::Printer* const emulated = &printer();
        const Cut cut = c.cut;
        if (cut == Cut::AfterThePrint)
            printer().faultOn("Se", nuvemu::Fault::delay(std::chrono::milliseconds(4000)), 2);
        printer().setObserver([=](const nuvemu::Exchange& exchange, const nuvemu::PrinterState& state) {
            std::lock_guard<std::mutex> lock(watch->lock);
            if (watch->switchedOff)
                return;
            const bool carriesEnd =
                std::any_of(exchange.frames.begin(), exchange.frames.end(), [](const nuvemu::Frame& f) {
                    return f.kind == nuvemu::Frame::Kind::Command && f.bytes == "Se";
                });
            const int printed = state.job.cardsDelivered - deliveredBefore;
            const bool dropped = exchange.fault && *exchange.fault == nuvemu::Fault::dropAfterCard();
            if (cut == Cut::AfterThePrint && carriesEnd && printed == 1) {
                emulated->advanceClock(std::chrono::seconds(5)); // the first card's answer goes
            } else if (cut == Cut::AfterThePrint && carriesEnd && printed == 2) {
                watch->switchedOff = true;
                emulated->setPowered(false);
            } else if (cut == Cut::BeforeTheEndGotIn && carriesEnd && printed == 1 && !watch->armed) {
                watch->armed = true;
                emulated->faultOn("Se", nuvemu::Fault::dropAfterCard());
            } else if (cut == Cut::BeforeTheEndGotIn && dropped) {
                watch->switchedOff = true;
                emulated->setPowered(false);
            }
        });
        const int job = lp(3);
        ASSERT_GT(job, 0);
        ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return watch->switchedOff.load(); }))
            << trail(job);
        printer().setObserver(nullptr);
        printer().clearFaults();
        ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return reports("PRINTER_OFFLINE"); }))
            << trail(job);
        printer().setPowered(true);

        const auto cards = [&] {
            std::vector<std::string> out = outcomes();
            out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(before));
            return out;
        };
        const std::string d = nuvemu::JobState::kDelivered;
        if (c.counter) {
            EXPECT_TRUE(waitForJobState(job, IPP_JSTATE_COMPLETED)) << trail(job);
            EXPECT_EQ(delivered(), deliveredBefore + 3);
            // A card that printed is never sent again; one whose end never
            // got in was given up by the printer and goes again.
            const std::vector<std::string> expected =
                c.cut == Cut::AfterThePrint ? std::vector<std::string>{d, d, d}
                                            : std::vector<std::string>{d, nuvemu::JobState::kDropped, d, d};
            EXPECT_EQ(cards(), expected) << trail(job);
        } else {
            EXPECT_TRUE(waitForJobState(job, IPP_JSTATE_HELD)) << trail(job);
            std::string listed;
            EXPECT_TRUE(ManagedPrinterService::pollEvery([&] {
                listed =
                    nuvtest::runProgram("/usr/bin/lpstat", {"-l", "-o", ManagedPrinterService::kPrinter}).out;
                return listed.find("1 of 3 cards printed (card 2 may have printed too)") != std::string::npos;
            })) << listed;
            EXPECT_EQ(delivered(), deliveredBefore + 2);
            EXPECT_EQ(cards(), (std::vector<std::string>{d, d})) << service_->sliceLog();
        }
        EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return !reports("PRINTER_OFFLINE"); }));
        if (HasFailure() || !c.counter) {
            // The service's stop would wait for a job that never ends.
            nuvtest::runProgram("/usr/bin/cancel", {std::to_string(job)});
            if (HasFailure())
                return;
        }
    }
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
