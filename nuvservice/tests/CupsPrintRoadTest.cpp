// A CUPS job end to end: `lp` on a private cupsd queue whose device URI is
// "nuvsrv:/" and the emulated printer's own URI; CUPS's filters make the
// raster, nuvrasterizer the bundle stream and the nuvsrv back end hands it
// to the real service, which prints the card on the emulator it supervises.

#include "CupsPrintRoute.h"
#include "ManagedPrinterService.h"
#include "ReportingLog.h"
#include "slice/print/JobCardRecord.h"

#include "nuvemu/Condition.h"
#include "nuvemu/StatusFlags.h"

#include <nuvtest/ChildProcess.h>
#include <nuvtest/Files.h>
#include <nuvtest/Poll.h>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using nuvtest::ManagedPrinterService;

class CupsPrintRoad : public ::testing::Test
{
protected:
    void SetUp() override { startRoad(false); }

    // The service and its queue, `printer` behind it; with `retrying`, the
    // scheduler sends a job whose back end failed again after kRetrySeconds,
    // as Debian's does after its own interval ("ErrorPolicy retry-job").
    void startRoad(bool retrying, const nuvtest::CupsPrintRoute::Printer& printer = {})
    {
        nuvtest::CupsPrintRoute::startService(service_, printer, [&](ManagedPrinterService& service) {
            if (retrying)
                service.cupsd().setErrorPolicy("retry-job", std::chrono::seconds(kRetrySeconds));
        });
    }
    static constexpr int kRetrySeconds = 2;

    // Sends a file with lp; the CUPS job id.
    int lp(const std::vector<std::string>& options)
    {
        std::string error;
        const int job = nuvtest::CupsPrintRoute::lp(options, &error);
        EXPECT_TRUE(error.empty()) << error;
        return job;
    }

    int cardsDelivered() const { return service_->printer().state().job.cardsDelivered; }

    // Waits (hang guard 60 s) until the CUPS job is in `state`; false if it never is.
    bool waitForJobState(int job, int state) const
    {
        return ManagedPrinterService::pollEvery(
            [&] { return nuvtest::CupsPrintRoute::jobState(job) == state; });
    }

    // True once the service holds no job for the queue.
    bool serviceHoldsNoJob() const
    {
        return ManagedPrinterService::pollEvery([&] {
            return ManagedPrinterService::errorCode(
                       service_->ask("PrintSlice.GetJobId", R"({"content":"P"})")) != 0;
        });
    }

    // The printer's cover is open when the job comes: the job waits at the
    // event before its first card; the event as SUPERVISION.GetEvent names it.
    std::string jobHeldByAnOpenCover()
    {
        service_->printer().openCover();
        const int job = lp({});
        EXPECT_GT(job, 0);
        job_ = job;
        std::string event;
        const bool raised = ManagedPrinterService::pollEvery([&] {
            event =
                ManagedPrinterService::resultText(service_->ask("SUPERVISION.GetEvent", R"({"device":"P"})"));
            return !event.empty() && event != "NONE";
        });
        EXPECT_TRUE(raised) << "no event while the job waits:\n" << service_->sliceLog();
        return event;
    }

    // After a job cancelled before its card, the emulator leaves the
    // service's closing exchange unanswered (it waits 30 s for it): the
    // printer is switched off first.
    void leaveQuickly() { service_->switchPrinterOff(); }

    static std::string jobMessage(int job) { return nuvtest::CupsPrintRoute::jobMessage(job); }

    int job_ = -1;

    std::unique_ptr<ManagedPrinterService> service_;
};

TEST_F(CupsPrintRoad, LpPrintsOneCardThroughTheBackEndAndTheService)
{
    const int job = lp({});
    ASSERT_GT(job, 0);
    service_->cupsd().waitForJobCompleted(job, std::chrono::seconds(120));
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return cardsDelivered() >= 1; }))
        << service_->sliceLog();
    EXPECT_EQ(cardsDelivered(), 1);

    // The job is gone from the service.
    EXPECT_NE(ManagedPrinterService::errorCode(service_->ask("PrintSlice.GetJobId", R"({"content":"P"})")),
              0);

    // Two-sided: still one card (its back white).
    const int duplex = lp({"sides=two-sided-long-edge"});
    ASSERT_GT(duplex, 0);
    service_->cupsd().waitForJobCompleted(duplex, std::chrono::seconds(120));
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return cardsDelivered() >= 2; }))
        << service_->sliceLog();
    EXPECT_EQ(cardsDelivered(), 2);
    // A normal start and run tell no error.
    EXPECT_EQ(service_->errorLines(), "") << service_->sliceLog();
}

// The CUPS job cancelled while the service holds it at an event: the
// service sees the job gone from the spooler and ends its own job.
TEST_F(CupsPrintRoad, CancelInCupsEndsTheJobHeldAtAnEvent)
{
    const std::string event = jobHeldByAnOpenCover();
    ASSERT_FALSE(event.empty());
    const nuvtest::ProgramResult canceled = nuvtest::runProgram("/usr/bin/cancel", {std::to_string(job_)});
    ASSERT_EQ(canceled.exitCode, 0) << canceled.err;
    EXPECT_TRUE(waitForJobState(job_, IPP_JSTATE_CANCELED)) << nuvtest::CupsPrintRoute::jobState(job_);
    EXPECT_TRUE(serviceHoldsNoJob()) << service_->sliceLog();
    EXPECT_EQ(cardsDelivered(), 0);
    leaveQuickly();
}

// CANCEL answered to the event: the back end gets 1705 and ends with the
// status that cancels the CUPS job; the print event log tells the event's
// story under the CUPS job's name, id and user.
TEST_F(CupsPrintRoad, CancelAnsweredToAnEventCancelsTheCupsJob)
{
    // The back end's log on (the filter's off) shows when it has seen the
    // event that the job waits on.
    nuvtest::writeFile(service_->service().root().real("/etc/printers/driver.conf"), "KVDLM = 1\n");
    const std::string event = jobHeldByAnOpenCover();
    ASSERT_NE(event.find("CANCEL"), std::string::npos) << event;
    const std::string name = event.substr(0, event.find(':'));
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] {
        return service_->cupsd().errorLog().find("[BackendJob::watchEvent] [Job ") != std::string::npos &&
               service_->cupsd().errorLog().find(" waits on " + name + "]") != std::string::npos;
    })) << service_->cupsd().errorLog();
    EXPECT_EQ(ManagedPrinterService::resultText(
                  service_->ask("SUPERVISION.SetEvent", R"({"device":"P","action":")" + name + ":CANCEL\"}")),
              "OK");
    EXPECT_TRUE(waitForJobState(job_, IPP_JSTATE_CANCELED)) << nuvtest::CupsPrintRoute::jobState(job_);
    EXPECT_TRUE(serviceHoldsNoJob()) << service_->sliceLog();
    EXPECT_EQ(cardsDelivered(), 0);
    leaveQuickly();
    // The print event log names the CUPS job: document, job id and user.
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    const std::string job = ">Device: P>Document: card.pdf>JobId: " + std::to_string(job_) +
                            ">Computer: >User: " + user->pw_name + ">Driver: >";
    std::vector<std::string> notes;
    for (const std::string& entry :
         nuvtest::printLogEntries(service_->service().root().real("/opt/nuvara/var/log/Prnlog.log"), -1)) {
        const std::size_t at = entry.find(job);
        if (at != std::string::npos)
            notes.push_back(entry.substr(at + job.size()));
    }
    EXPECT_EQ(notes, (std::vector<std::string>{"Notification sent: DEF_COVER_OPEN>",
                                               "Notification action: (Manual) Cancel job>",
                                               "Notification ended: DEF_COVER_OPEN>"}));
    EXPECT_NE(
        service_->cupsd().errorLog().find("[Job " + std::to_string(job_) + "] Backend returned status 5"),
        std::string::npos)
        << service_->cupsd().errorLog();
    // The job's message, as `lpstat -l` shows it, is the operator's cancel,
    // not the filter's send that the back end's end cut short.
    EXPECT_EQ(jobMessage(job_),
              "Job canceled by the operator at the printer's event " + name + ", 0 cards printed")
        << service_->cupsd().errorLog();
}

// No service behind the sockets: the back end fails the job with status 1
// and, with its log on, says why in an "ERROR:" line.
TEST_F(CupsPrintRoad, BackEndWithoutTheServiceFailsTheJob)
{
    nuvtest::writeFile(service_->service().root().real("/etc/printers/driver.conf"), "KVDLM = 1\n");
    service_->stop();
    const int job = lp({});
    ASSERT_GT(job, 0);
    const std::string tag = "[Job " + std::to_string(job) + "] ";
    std::string log;
    // cupsd keeps the job for a retry and logs the back end's ERROR: lines at
    // its error level without their prefix.
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] {
        log = service_->cupsd().errorLog();
        return log.find(tag + "Job held for") != std::string::npos;
    })) << log;
    EXPECT_NE(log.find(tag + "Backend returned status 1 (failed)"), std::string::npos) << log;
    EXPECT_TRUE(std::regex_search(
        log, std::regex("\nE \\[[^\n]*\\] \\[Job " + std::to_string(job) +
                        "\\] \\[NUVARA MONITOR\\] \\[BackendJob::start\\] \\[Cannot reach the service")))
        << log;
    const int state = nuvtest::CupsPrintRoute::jobState(job);
    EXPECT_TRUE(state == IPP_JSTATE_PENDING || state == IPP_JSTATE_HELD) << state;
    EXPECT_EQ(cardsDelivered(), 0);
}

// Under Debian's error policy a job whose back end fails is sent again
// whole: the back end fails a job only where that can print no card twice.
// The cards of the printer's ledger that came out printed (a card the
// printer gave up when its stream broke is kept as dropped).
long deliveredInLedger(const std::vector<nuvemu::CardRecord>& ledger)
{
    return std::count_if(ledger.begin(), ledger.end(),
                         [](const nuvemu::CardRecord& card) { return card.outcome == "delivered"; });
}

class CupsPrintRoadRetrying : public CupsPrintRoad
{
protected:
    // The back end's own log stays off, as on an operator's machine: with it
    // on, its first error line would be the job's message in `lpstat -l`.
    void SetUp() override { startRoad(true); }

    static int finalJobState(int job) { return nuvtest::CupsPrintRoute::finalJobState(job); }

    // What `lpstat -l` tells of the queue's jobs.
    static std::string lpstatJobs()
    {
        const nuvtest::ProgramResult listed =
            nuvtest::runProgram("/usr/bin/lpstat", {"-l", "-o", ManagedPrinterService::kPrinter});
        return listed.out + listed.err;
    }

    // The cards the CUPS job's record counts as printed; 0 while there is none.
    unsigned int recordedCards() const { return recordedCardsIn(recordFolder()); }

    std::filesystem::path recordFolder() const
    {
        return service_->service().root().real(slice::print::JobCardRecord::kFolder);
    }

    // The same, read from the folder of the job records.
    static unsigned int recordedCardsIn(const std::filesystem::path& folder)
    {
        std::error_code error;
        for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
            if (file.path().extension() == ".new")
                continue;
            std::ifstream in(file.path());
            std::string line;
            while (std::getline(in, line)) {
                if (line.rfind("printed ", 0) == 0)
                    return static_cast<unsigned int>(std::stoul(line.substr(8)));
            }
        }
        return 0;
    }

    // Watches, from its making to its end, that at no exchange with the
    // printer the CUPS job's record counts a card the printer has not
    // delivered, so that a run of the job again would not skip a card
    // missing; each such miscount once.
    class RecordWatch
    {
    public:
        // The observer keeps the folder of the records, not the road: an
        // exchange in flight may call it while the test stops the service.
        explicit RecordWatch(CupsPrintRoadRetrying& road) : printer_(&road.service_->printer())
        {
            auto seen = seen_;
            const std::filesystem::path folder = road.recordFolder();
            printer_->setObserver([seen, folder](const nuvemu::Exchange&, const nuvemu::PrinterState& state) {
                const unsigned int recorded = recordedCardsIn(folder);
                if (recorded > static_cast<unsigned int>(state.job.cardsDelivered)) {
                    std::lock_guard<std::mutex> guard(seen->lock);
                    seen->miscounts.insert(std::to_string(recorded) + " recorded with " +
                                           std::to_string(state.job.cardsDelivered) + " delivered");
                }
            });
        }
        ~RecordWatch() { printer_->setObserver(nullptr); }
        RecordWatch(const RecordWatch&) = delete;
        RecordWatch& operator=(const RecordWatch&) = delete;

        std::set<std::string> miscounts() const
        {
            std::lock_guard<std::mutex> guard(seen_->lock);
            return seen_->miscounts;
        }

    private:
        // Shared with the observer, which a reply in flight may still call
        // after it is taken off.
        struct Seen
        {
            std::mutex lock; // the emulator's serving threads call the observer
            std::set<std::string> miscounts;
        };
        nuvemu::Printer* printer_;
        std::shared_ptr<Seen> seen_ = std::make_shared<Seen>();
    };

    // Waits until the job waits on an event that offers CANCEL; the event's name.
    std::string eventOfferingCancel()
    {
        std::string event;
        ManagedPrinterService::pollEvery([&] {
            event =
                ManagedPrinterService::resultText(service_->ask("SUPERVISION.GetEvent", R"({"device":"P"})"));
            return event.find("CANCEL") != std::string::npos;
        });
        EXPECT_NE(event.find("CANCEL"), std::string::npos) << event << "\n" << service_->sliceLog();
        return event.substr(0, event.find(':'));
    }

    // The service ended by `stop`, which gives the start of the held job's
    // message, and started again: the job is held, its message in `lpstat -l`
    // beginning with that text, and the service supervises its printer again.
    void stopAndHold(int job, const std::function<std::string()>& stop)
    {
        const std::string held = stop();
        const std::string failure = service_->startAgain();
        ASSERT_TRUE(failure.empty()) << failure;
        std::string listed;
        EXPECT_TRUE(ManagedPrinterService::pollEvery([&] {
            listed = lpstatJobs();
            return listed.find(held) != std::string::npos;
        })) << listed
            << service_->cupsd().errorLog();
        ASSERT_EQ(nuvtest::CupsPrintRoute::jobState(job), IPP_JSTATE_HELD) << service_->cupsd().errorLog();
        ASSERT_TRUE(ManagedPrinterService::pollEvery([&] {
            return ManagedPrinterService::errorCode(service_->ask("CMD.GetStatus", R"({"device":"P"})")) == 0;
        })) << service_->sliceLog();
    }

    // stopAndHold() with the service killed mid-job (`whileDown` right after).
    void killAndHold(int job, const std::string& held, const std::function<void()>& whileDown = {})
    {
        stopAndHold(job, [&] {
            service_->kill();
            if (whileDown)
                whileDown();
            return held;
        });
    }

    // stopAndHold(), then released with `lp -i JOB -H resume` once the
    // printer answers (and `beforeRelease` ran), the job completes, the
    // printer's three cards of the job delivered, each once (`delivered`:
    // the printer's cards delivered then, those of earlier jobs included).
    void stopHoldAndRelease(int job, const std::function<std::string()>& stop,
                            const std::function<void()>& beforeRelease = {}, int delivered = 3)
    {
        stopAndHold(job, stop);
        if (HasFatalFailure())
            return;
        if (beforeRelease)
            beforeRelease();

        const nuvtest::ProgramResult released =
            nuvtest::runProgram("/usr/bin/lp", {"-i", std::to_string(job), "-H", "resume"});
        ASSERT_EQ(released.exitCode, 0) << released.err;
        EXPECT_EQ(finalJobState(job), IPP_JSTATE_COMPLETED)
            << service_->cupsd().errorLog() << service_->sliceLog();
        EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return cardsDelivered() >= delivered; }))
            << service_->sliceLog();
        EXPECT_TRUE(serviceHoldsNoJob()) << service_->sliceLog();
        EXPECT_EQ(cardsDelivered(), delivered) << service_->cupsd().errorLog() << service_->sliceLog();
        EXPECT_EQ(deliveredInLedger(service_->printer().state().job.ledger), delivered);
    }

    // stopHoldAndRelease() with the service killed mid-job (`whileDown`
    // right after); the held job's message begins with `held`.
    void killHoldAndRelease(int job, const std::string& held, const std::function<void()>& whileDown = {},
                            const std::function<void()>& beforeRelease = {}, int delivered = 3)
    {
        stopHoldAndRelease(
            job,
            [&] {
                service_->kill();
                if (whileDown)
                    whileDown();
                return held;
            },
            beforeRelease, delivered);
    }

    // stopHoldAndRelease() with the service stopped with SIGTERM mid-job, as
    // the system's service manager stops it (`whileDown` right after): the
    // stop must end the service whatever the printer does (the hang guard
    // leaves it more than twice its 10 s, but less than the 30 s in which a
    // printer command goes unanswered) and leave the job as a kill leaves it,
    // its record on disk; the held job's message begins with `held`.
    void sigtermHoldAndRelease(int job, const std::string& held, const std::function<void()>& whileDown = {},
                               const std::function<void()>& beforeRelease = {})
    {
        stopHoldAndRelease(
            job,
            [&] {
                std::string stacks;
                EXPECT_EQ(service_->stop(&stacks, std::chrono::seconds(25)), 0) << stacks << "\n"
                                                                                << service_->sliceLog();
                const std::string records =
                    service_->service().root().real("/opt/nuvara/var/lib/nuvservice/jobs");
                std::error_code error;
                EXPECT_FALSE(std::filesystem::is_empty(records, error)) << records << ": " << error.message();
                if (whileDown)
                    whileDown();
                return held;
            },
            beforeRelease);
    }

    // The printer lost (`lose`) after the first card of three, the operator
    // answers CANCEL to the job's event as the notifier does, then the
    // printer is back (`restore`): the CUPS job ends canceled, so the
    // scheduler never sends it again, and no card is printed after the
    // answer.
    void cancelAnsweredOnceThePrinterIsLost(const std::function<void()>& lose,
                                            const std::function<void()>& restore)
    {
        const int job = lp({"copies=3"});
        ASSERT_GT(job, 0);
        ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return cardsDelivered() >= 1; }))
            << service_->sliceLog();
        lose();
        const std::string event = eventOfferingCancel();
        const int delivered = cardsDelivered();
        // Counted from here: a queue change that the service makes as it
        // starts may restart a job that has just started, before its first card.
        const std::size_t runs = service_->cupsd().timesLogged(job, "Started backend");
        EXPECT_EQ(ManagedPrinterService::resultText(service_->ask(
                      "SUPERVISION.SetEvent", R"({"device":"P","action":")" + event + ":CANCEL\"}")),
                  "OK");
        restore();
        EXPECT_EQ(finalJobState(job), IPP_JSTATE_CANCELED) << service_->cupsd().errorLog();
        EXPECT_TRUE(serviceHoldsNoJob()) << service_->sliceLog();
        EXPECT_EQ(cardsDelivered(), delivered);
        // Canceled either by the back end (status 5, the job's send failed)
        // or by the service in CUPS at once (the printer seen offline first,
        // its back end then ended by CUPS): never a failure that CUPS retries.
        EXPECT_EQ(
            service_->cupsd().errorLog().find("[Job " + std::to_string(job) + "] Backend returned status 1"),
            std::string::npos)
            << service_->cupsd().errorLog();
        EXPECT_EQ(service_->cupsd().timesLogged(job, "Started backend"), runs)
            << service_->cupsd().errorLog();
        leaveQuickly();
    }
};

TEST_F(CupsPrintRoadRetrying, CancelAnsweredWhenThePrinterIsSwitchedOffEndsTheCupsJob)
{
    cancelAnsweredOnceThePrinterIsLost([&] { service_->printer().setPowered(false); },
                                       [&] { service_->printer().setPowered(true); });
}

TEST_F(CupsPrintRoadRetrying, CancelAnsweredWhenTheLinkIsResetEndsTheCupsJob)
{
    cancelAnsweredOnceThePrinterIsLost([&] { service_->printer().faultAlways(nuvemu::Fault::reset()); },
                                       [&] { service_->printer().clearFaults(); });
}

// The printer takes no data for a while (it resets every connection as soon
// as data arrive, while it answers every status read), after the first card
// of three or with the second card in the printer: a chunk the printer reset
// is not taken for sent, the last ones of the job included, and a printer
// that takes no data after the job's retries cannot print: the operator is
// asked. Once the printer takes data again the job goes on from its first
// card not printed, by itself, also after the operator was asked: three
// cards delivered, each once, and the CUPS job completed. The card the
// printer was taking is given up, never left half printed. The operator's
// CANCEL ends the job canceled instead, with no card after the answer.
TEST_F(CupsPrintRoadRetrying, APrinterThatTakesNoDataForAWhileGetsTheWholeJob)
{
    struct Case
    {
        const char* name;
        bool secondCardIn; // the fault starts with card 2 in the printer, else right after card 1
        int refused;       // exchanges the printer resets; 0: until the operator is asked
        bool cancelled;    // the operator answers CANCEL
    };
    const Case cases[] = {
        {"a few resets after the first card", false, 6, false},
        {"the retries' worth of resets after the first card", false, 20, false},
        {"resets until the operator is asked, with card 2 in the printer", true, 0, false},
        {"resets until the operator cancels, with card 2 in the printer", true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = service_->printer().state().job.ledger.size();
        const int deliveredBefore = cardsDelivered();
        // Shared with the observer, which a reply in flight may still call
        // after it is taken off.
        struct Watch
        {
            std::mutex lock; // the emulator's serving threads call the observer
            std::atomic<bool> started{false};
            std::atomic<int> refused{0};
        };
        const auto watch = std::make_shared<Watch>();
        nuvemu::Printer* const emulated = &service_->printer();
        const bool secondCardIn = c.secondCardIn;
        const int refused = c.refused;
        emulated->setObserver([=](const nuvemu::Exchange& exchange, const nuvemu::PrinterState& state) {
            std::lock_guard<std::mutex> lock(watch->lock);
            if (!watch->started) {
                const std::size_t cards = state.job.ledger.size() - before;
                if (secondCardIn ? state.job.printing && cards == 2
                                 : state.job.cardsDelivered == deliveredBefore + 1) {
                    watch->started = true;
                    emulated->faultAlways(nuvemu::Fault::dropWhileWriting(1));
                }
                return;
            }
            if (exchange.fault && exchange.fault->kind == nuvemu::FaultKind::DropWhileWriting &&
                ++watch->refused == refused)
                emulated->clearFaults();
        });
        const int job = lp({"copies=3"});
        ASSERT_GT(job, 0);
        ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return watch->started.load(); }))
            << service_->sliceLog();
        // A queue change that the service makes may restart a job before its
        // first card; from its first card on the job runs once.
        const std::size_t runs = service_->cupsd().timesLogged(job, "Started backend");
        int atAnswer = -1;
        if (refused == 0) {
            const std::string event = eventOfferingCancel();
            EXPECT_EQ(event, "INTERNALERROR") << service_->sliceLog();
            if (c.cancelled) {
                atAnswer = cardsDelivered();
                EXPECT_EQ(ManagedPrinterService::resultText(service_->ask(
                              "SUPERVISION.SetEvent", R"({"device":"P","action":")" + event + ":CANCEL\"}")),
                          "OK");
            }
            emulated->clearFaults();
        }
        EXPECT_EQ(finalJobState(job), c.cancelled ? IPP_JSTATE_CANCELED : IPP_JSTATE_COMPLETED)
            << service_->ask("SUPERVISION.GetEvent", R"({"device":"P"})") << "\n"
            << service_->sliceLog() << service_->cupsd().errorLog();
        emulated->setObserver(nullptr);
        EXPECT_GE(watch->refused.load(), refused == 0 ? 1 : refused);
        if (c.cancelled) {
            EXPECT_TRUE(serviceHoldsNoJob()) << service_->sliceLog();
            EXPECT_EQ(cardsDelivered(), atAnswer);
            EXPECT_EQ(atAnswer, deliveredBefore + 1);
        } else {
            EXPECT_TRUE(ManagedPrinterService::pollEvery([&] {
                return cardsDelivered() >= deliveredBefore + 3;
            })) << service_->sliceLog();
            EXPECT_EQ(cardsDelivered(), deliveredBefore + 3);
            std::vector<std::string> taken;
            for (std::size_t i = before; i < service_->printer().state().job.ledger.size(); ++i)
                taken.push_back(service_->printer().state().job.ledger[i].outcome);
            std::erase(taken, std::string(nuvemu::JobState::kDropped));
            EXPECT_EQ(taken, std::vector<std::string>(3, nuvemu::JobState::kDelivered))
                << service_->sliceLog();
        }
        EXPECT_FALSE(service_->printer().state().job.printing);
        EXPECT_EQ(
            ManagedPrinterService::resultText(service_->ask("SUPERVISION.GetEvent", R"({"device":"P"})")),
            "NONE");
        // Never a failure that the scheduler sends again.
        EXPECT_EQ(service_->cupsd().timesLogged(job, "Started backend"), runs)
            << service_->cupsd().errorLog();
        if (HasFailure()) {
            emulated->clearFaults();
            // The service's stop would wait for a job that never ends.
            nuvtest::runProgram("/usr/bin/cancel", {std::to_string(job)});
            return;
        }
    }
    leaveQuickly();
}

// The printer resets every data write from the first card of three on, while
// it answers every status read, until the job waits for the operator, who
// answers CANCEL: the job's release is reset too, so the printer is left
// holding the job's session and claim. Once the printer takes data again the
// service gives both back by itself, on the first of its status rounds (one
// status read every 250 ms) that finds the printer taking data, without a
// new job: the printer free and not claimed, and the service shows it ready.
TEST_F(CupsPrintRoadRetrying, APrinterWhoseReleaseWasResetIsReleasedOnceItTakesDataAgain)
{
    nuvemu::Printer* const emulated = &service_->printer();
    const auto faulted = std::make_shared<std::atomic<bool>>(false);
    emulated->setObserver([=](const nuvemu::Exchange&, const nuvemu::PrinterState& state) {
        if (state.job.cardsDelivered == 1 && !faulted->exchange(true))
            emulated->faultAlways(nuvemu::Fault::dropWhileWriting(1));
    });
    const int job = lp({"copies=3"});
    ASSERT_GT(job, 0);
    const std::string event = eventOfferingCancel();
    emulated->setObserver(nullptr);
    EXPECT_EQ(ManagedPrinterService::resultText(service_->ask(
                  "SUPERVISION.SetEvent", R"({"device":"P","action":")" + event + ":CANCEL\"}")),
              "OK");
    EXPECT_EQ(finalJobState(job), IPP_JSTATE_CANCELED) << service_->cupsd().errorLog();
    ASSERT_TRUE(service_->service().waitForLog("[ReleaseDeviceActionHandler::Handle] [handled]"))
        << service_->sliceLog();
    const auto claimed = [&] {
        return nuvemu::StatusFlags::find(nuvemu::StatusFlags::kClaim)->isOn(emulated->state().status);
    };
    ASSERT_EQ(emulated->session(), 2) << "the resets let the job's release through";
    ASSERT_TRUE(claimed());
    const auto state = [&] {
        try {
            const auto infos = Poco::JSON::Parser()
                                   .parse(service_->ask("SUPERVISION.GetInfos", R"({"device":"P"})"))
                                   .extract<Poco::JSON::Object::Ptr>()
                                   ->getObject("result")
                                   ->getObject("P");
            return infos->getValue<std::string>("major") + "," + infos->getValue<std::string>("minor");
        } catch (const std::exception&) {
            return std::string();
        }
    };
    const std::size_t cards = emulated->state().job.ledger.size();
    const std::size_t from = emulated->exchangeCount();
    emulated->clearFaults();

    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return state() == "READY,PRINTER_READY"; }))
        << state() << "\n"
        << service_->sliceLog();
    EXPECT_EQ(emulated->session(), 0);
    EXPECT_FALSE(claimed());
    // The status reads before the release: the round's own (one a round) and
    // the release's (three at most, those of an attempt the printer reset as
    // the data came back besides). Any more would be rounds that found the
    // printer taking data and left it claimed.
    const std::vector<nuvemu::Exchange> exchanges = emulated->exchanges();
    int reads = 0;
    bool released = false;
    for (std::size_t i = from; i < exchanges.size() && !released; ++i) {
        const std::vector<std::string> commands = exchanges[i].commands();
        released = std::any_of(commands.begin(), commands.end(),
                               [](const std::string& command) { return command.rfind("Psid;0;", 0) == 0; });
        reads += exchanges[i].frames.empty() ? 1 : 0;
    }
    EXPECT_TRUE(released);
    EXPECT_LE(reads, 6) << "the release waited for more rounds than the printer needed";
    EXPECT_EQ(emulated->state().job.ledger.size(), cards) << "no card after the operator's cancel";
    leaveQuickly();
}

// `cancel` and `lprm` of a job that waits at an event after its first card
// (the cover opened): the scheduler ends the back end, the job ends
// canceled and is not sent again; the service drops it, so no card comes
// of it once the cover is closed.
class CupsPrintRoadCancel : public CupsPrintRoadRetrying, public ::testing::WithParamInterface<const char*>
{
protected:
    // The operator's cancel of the job: "cancel" runs the program, "lprm"
    // asks as lprm does (cupsCancelJob2), which not every system installs.
    static std::string cancel(int job)
    {
        if (std::string(GetParam()) == "cancel") {
            const nuvtest::ProgramResult canceled =
                nuvtest::runProgram("/usr/bin/cancel", {std::to_string(job)});
            return canceled.exitCode == 0 ? std::string() : "cancel failed: " + canceled.err;
        }
        return cupsCancelJob2(CUPS_HTTP_DEFAULT, ManagedPrinterService::kPrinter, job, 0) == IPP_STATUS_OK
                   ? std::string()
                   : std::string("Cancel-Job failed: ") + cupsLastErrorString();
    }
};

TEST_P(CupsPrintRoadCancel, APrintingJobEndsCanceled)
{
    const int job = lp({"copies=3"});
    ASSERT_GT(job, 0);
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return cardsDelivered() >= 1; }))
        << service_->sliceLog();
    service_->printer().openCover();
    eventOfferingCancel();
    const int delivered = cardsDelivered();
    const std::size_t runs = service_->cupsd().timesLogged(job, "Started backend");
    const std::string failure = cancel(job);
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_EQ(finalJobState(job), IPP_JSTATE_CANCELED) << service_->cupsd().errorLog();
    EXPECT_TRUE(serviceHoldsNoJob()) << service_->sliceLog();
    service_->printer().closeCover();
    EXPECT_EQ(cardsDelivered(), delivered);
    EXPECT_EQ(service_->cupsd().timesLogged(job, "Started backend"), runs) << service_->cupsd().errorLog();
    leaveQuickly();
}

INSTANTIATE_TEST_SUITE_P(Commands, CupsPrintRoadCancel, ::testing::Values("cancel", "lprm"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// The operator's CANCEL of a job at a printer's event, on each family: the
// CUPS job ends canceled, and its message, as `lpstat -l` shows it, names the
// operator's cancel and the event and counts the card the printer delivered
// (printed, or one that may have printed without its answer); the back end
// asks the service once to remove the job it added (a job cancelled as it
// starts was never added). Answered as soon as the event shows, before the
// back end could look at the event itself.
class CupsPrintRoadOperatorCancel : public CupsPrintRoadRetrying
{
protected:
    void SetUp() override {}

    // The message's card count for `delivered` cards, with or without the
    // answer of the last one's face; with `nextUntold`, the printer went
    // silent as the next card was sent, which the suite cannot tell from a
    // card printed without its answer.
    static std::vector<std::string> countsOf(int delivered, bool nextUntold)
    {
        const auto printed = [](int n) {
            return std::to_string(n) + (n == 1 ? " card printed" : " cards printed");
        };
        const auto untold = [](int card) {
            return " (card " + std::to_string(card) + " may have printed too)";
        };
        std::vector<std::string> counts = {printed(delivered)};
        if (delivered > 0)
            counts.push_back(printed(delivered - 1) + untold(delivered));
        if (nextUntold)
            counts.push_back(printed(delivered) + untold(delivered + 1));
        return counts;
    }

    std::size_t removals() const
    {
        std::size_t count = 0;
        const std::string log = service_->sliceLog();
        const std::string removal = "[serviceId.methodId: PrintSlice.RemoveJob]";
        for (std::size_t at = log.find(removal); at != std::string::npos; at = log.find(removal, at + 1))
            ++count;
        return count;
    }
};

TEST_F(CupsPrintRoadOperatorCancel, TheJobsMessageNamesTheOperatorAndTheEvent)
{
    enum class Trouble
    {
        RefusedWrites, // the printer resets every write right after card 1
        OpenCover,     // the cover is open when the job comes
        SwitchedOff,   // the printer is switched off after card 1
        OffAtTheStart, // the printer is switched off when the job comes
    };
    struct Case
    {
        const char* name;
        nuvtest::CupsPrintRoute::Printer printer;
        Trouble trouble;
        const char* event;
        bool nextUntold = false; // the next card's send may be unanswered (countsOf)
        // RemoveJob requests: none for a job cancelled as it was being added.
        std::size_t removals = 1;
    };
    const nuvtest::CupsPrintRoute::Printer montaro{"montaro", "nuvara-montaro.ppd", NUVARA_MODEL_MONTARO};
    const Case cases[] = {
        {"Corvel 2 refusing writes after card 1", {}, Trouble::RefusedWrites, "INTERNALERROR"},
        {"Corvel 2 with its cover open", {}, Trouble::OpenCover, "DEF_COVER_OPEN"},
        {"Montaro switched off after card 1", montaro, Trouble::SwitchedOff, "PRINTER_OFFLINE", true},
        {"Montaro switched off when the job comes", montaro, Trouble::OffAtTheStart, "PRINTER_OFFLINE", false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvtest::CupsPrintRoute::startService(service_, c.printer, [](ManagedPrinterService& service) {
            service.cupsd().setErrorPolicy("retry-job", std::chrono::seconds(kRetrySeconds));
        });
        ASSERT_NE(service_, nullptr);
        nuvemu::Printer* const emulated = &service_->printer();
        emulated->update([](nuvemu::PrinterState& state) { state.montaro.restartMs = 0; });
        if (c.trouble == Trouble::OpenCover)
            emulated->openCover();
        if (c.trouble == Trouble::OffAtTheStart)
            emulated->setPowered(false);
        if (c.trouble == Trouble::RefusedWrites) {
            const auto faulted = std::make_shared<std::atomic<bool>>(false);
            emulated->setObserver([=](const nuvemu::Exchange&, const nuvemu::PrinterState& state) {
                if (!faulted->load() && state.job.cardsDelivered == 1) {
                    faulted->store(true);
                    emulated->faultAlways(nuvemu::Fault::dropWhileWriting(1));
                }
            });
        }
        const int job = lp({"copies=3"});
        ASSERT_GT(job, 0);
        if (c.trouble == Trouble::SwitchedOff) {
            ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return cardsDelivered() >= 1; }))
                << service_->sliceLog();
            emulated->setPowered(false);
        }
        const std::string event = eventOfferingCancel();
        EXPECT_EQ(event, c.event) << service_->sliceLog();
        const int delivered = cardsDelivered();
        EXPECT_EQ(ManagedPrinterService::resultText(service_->ask(
                      "SUPERVISION.SetEvent", R"({"device":"P","action":")" + event + ":CANCEL\"}")),
                  "OK");
        emulated->setObserver(nullptr);
        emulated->clearFaults();
        emulated->closeCover();
        emulated->setPowered(true);
        EXPECT_EQ(finalJobState(job), IPP_JSTATE_CANCELED) << service_->cupsd().errorLog();
        EXPECT_TRUE(serviceHoldsNoJob()) << service_->sliceLog();
        EXPECT_EQ(cardsDelivered(), delivered);
        const std::string said = jobMessage(job);
        const std::string reason = "Job canceled by the operator at the printer's event " + event + ", ";
        const std::vector<std::string> counts = countsOf(delivered, c.nextUntold);
        EXPECT_TRUE(said.starts_with(reason) &&
                    std::find(counts.begin(), counts.end(), said.substr(reason.size())) != counts.end())
            << said << "\n"
            << service_->sliceLog();
        EXPECT_EQ(removals(), c.removals) << service_->sliceLog();
        leaveQuickly();
        service_.reset();
        if (HasFailure())
            return;
    }
}

// The service killed as the job's second card of three is on its way, then
// started again: the back end holds the job, with the count of its printed
// cards that `lpstat -l` shows, instead of letting the scheduler send the
// whole job again; no card of it is printed twice. The hold lasts: once the
// restarted service has its printer again and has printed a new job, the
// scheduler has still not sent the held job again.
TEST_F(CupsPrintRoadRetrying, JobInterruptedAfterACardByACrashIsHeldWithItsPrintedCards)
{
    const int job = lp({"copies=3"});
    ASSERT_GT(job, 0);
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return cardsDelivered() >= 1; }))
        << service_->sliceLog();
    service_->kill();
    const std::string failure = service_->startAgain();
    ASSERT_TRUE(failure.empty()) << failure;
    std::string listed;
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] {
        listed = lpstatJobs();
        // The card seen delivered is counted, or named as one that may
        // have printed when the kill came before its answer.
        return std::regex_search(listed,
                                 std::regex("The job stopped with ([12] of 3 cards printed|0 of 3 cards "
                                            "printed \\(card 1 may have printed too\\))"));
    })) << listed
        << service_->cupsd().errorLog();
    EXPECT_EQ(nuvtest::CupsPrintRoute::jobState(job), IPP_JSTATE_HELD);
    const std::string log = service_->cupsd().errorLog();
    EXPECT_NE(log.find("[Job " + std::to_string(job) + "] Backend returned status 3"), std::string::npos)
        << log;
    EXPECT_LE(cardsDelivered(), 3);
    const std::size_t runs = service_->cupsd().timesLogged(job, "Started backend");

    // The restarted service supervises its printer again and prints a new
    // job of one card through it.
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] {
        return ManagedPrinterService::errorCode(service_->ask("CMD.GetStatus", R"({"device":"P"})")) == 0;
    })) << service_->sliceLog();
    const int before = cardsDelivered();
    const int next = lp({});
    ASSERT_GT(next, 0);
    EXPECT_TRUE(waitForJobState(next, IPP_JSTATE_COMPLETED))
        << nuvtest::CupsPrintRoute::jobState(next) << "\n"
        << service_->sliceLog() << service_->cupsd().errorLog();
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return cardsDelivered() > before; }))
        << service_->sliceLog();

    EXPECT_EQ(nuvtest::CupsPrintRoute::jobState(job), IPP_JSTATE_HELD) << service_->cupsd().errorLog();
    EXPECT_EQ(service_->cupsd().timesLogged(job, "Started backend"), runs) << service_->cupsd().errorLog();
    // Every card but the new job's one is the killed job's.
    EXPECT_LE(cardsDelivered() - 1, 3);
    leaveQuickly();
}

// The back end's status lines on their way to the scheduler, through the
// test: the back end writes them into a FIFO that the test reads and hands
// on to the back end's own standard error (the scheduler's status pipe)
// through a second FIFO. Once held, nothing is handed on: the back end
// sees its lines unread, as it would with a scheduler slow to read them.
class StatusRelay
{
public:
    // The two FIFOs in `folder`: "from-backend" and "to-scheduler".
    explicit StatusRelay(const std::string& folder)
        : from_(folder + "/from-backend"), to_(folder + "/to-scheduler")
    {
        ok_ = ::mkfifo(from_.c_str(), 0666) == 0 && ::mkfifo(to_.c_str(), 0666) == 0 &&
              ::chmod(from_.c_str(), 0666) == 0 && ::chmod(to_.c_str(), 0666) == 0;
        // Open now, so that the back end's opening does not wait for us.
        in_ = ok_ ? ::open(from_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
        if (in_ >= 0)
            thread_ = std::thread([this] { run(); });
    }
    ~StatusRelay()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (in_ >= 0)
            ::close(in_);
    }
    bool ok() const { return ok_ && in_ >= 0; }
    const std::string& fromBackend() const { return from_; }
    const std::string& toScheduler() const { return to_; }

    void hold() { held_ = true; }
    void release() { held_ = false; }
    // What the back end wrote that is held, copied out without taking it.
    std::string held() const
    {
        std::string out;
        int copy[2];
        if (::pipe2(copy, O_NONBLOCK | O_CLOEXEC) != 0)
            return out;
        ::fcntl(copy[1], F_SETPIPE_SZ, kPipeSize);
        const ssize_t n = ::tee(in_, copy[1], kPipeSize, SPLICE_F_NONBLOCK);
        out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        out.resize(std::max<ssize_t>(::read(copy[0], out.data(), out.size()), 0));
        ::close(copy[0]);
        ::close(copy[1]);
        return out;
    }
    // Hands on a copy of what is held, the back end still seeing it unread.
    void handOnCopy()
    {
        const std::string copy = held();
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ += copy;
        copied_ += copy.size();
        seen_ = seen_ || !copy.empty();
    }
    // Takes what handOnCopy() handed on out of the FIFO, as read, and hands
    // on as before.
    void takeCopiedAndRelease()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            std::string drop(copied_, '\0');
            std::size_t got = 0;
            while (got < drop.size()) {
                const ssize_t n = ::read(in_, drop.data() + got, drop.size() - got);
                if (n <= 0)
                    break;
                got += static_cast<std::size_t>(n);
            }
            copied_ = 0;
        }
        release();
    }

private:
    static constexpr int kPipeSize = 1 << 20;

    void run()
    {
        int out = -1;
        char piece[4096];
        while (!stop_) {
            if (out < 0) {
                out = ::open(to_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (out >= 0)
                    ::fcntl(out, F_SETFL, 0); // blocking writes from here
            }
            std::string send;
            bool ended = false;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                send.swap(pending_);
                if (!held_ && copied_ == 0) {
                    const ssize_t n = ::read(in_, piece, sizeof piece);
                    if (n > 0) {
                        send.append(piece, static_cast<std::size_t>(n));
                        seen_ = true;
                    }
                    // The back end closed its end, all it wrote handed on.
                    ended = n == 0 && seen_ && send.empty();
                }
            }
            if (ended)
                break;
            if (!send.empty() && out >= 0) {
                if (::write(out, send.data(), send.size()) < 0)
                    break;
            } else {
                if (!send.empty()) {
                    std::lock_guard<std::mutex> lock(mutex_);
                    pending_.insert(0, send);
                }
                // Also while no writer has the FIFO open, which poll does not wait for.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        if (out >= 0)
            ::close(out);
    }

    std::string from_;
    std::string to_;
    bool ok_ = false;
    int in_ = -1;
    std::atomic<bool> stop_{false};
    std::atomic<bool> held_{false};
    std::mutex mutex_;
    std::string pending_;
    std::size_t copied_ = 0;
    bool seen_ = false; // the back end wrote something
    std::thread thread_;
};

// CUPS shows as a job's message the first error it takes in: the back
// end's reason line, or a filter that ended failed ("Filter failed") before
// the scheduler read that line. The back end ends only once the scheduler
// has read its reason, so a filter failing after the back end's end leaves
// the held job's reason in `lpstat -l`. Here the back end's status lines
// reach the scheduler through the test, which holds them from the service's
// kill on, the back end holds the job, and the filter fails once the back
// end has ended. What is held goes on once the scheduler has seen that
// filter end, or once the back end waits for its reason to be read; then
// the back end sees it read only once the scheduler has logged it.
TEST_F(CupsPrintRoadRetrying, TheHeldReasonStaysWhenAFilterFailsAfterTheBackEnd)
{
    nuvtest::PrivateCupsd& cupsd = service_->cupsd();
    const std::string order = cupsd.folder() + "/order";
    ASSERT_TRUE(std::filesystem::create_directory(order));
    // The filter and the back end run as lp.
    ASSERT_EQ(::chmod(order.c_str(), 0777), 0);
    StatusRelay relay(order);
    ASSERT_TRUE(relay.ok()) << std::strerror(errno);
    const std::string root = service_->service().root().root();
    const std::string filter = cupsd.folder() + "/failing-nuvrasterizer.sh";
    nuvtest::writeFile(filter, "#!/bin/sh\n[ $# -eq 0 ] && exec " + std::string(NUVSERVICE_RASTERIZER) +
                                   "\nNUVARA_ROOT=" + root + " " + NUVSERVICE_RASTERIZER +
                                   " \"$@\"\nexec >&-\ni=0\n"
                                   "while [ ! -e " +
                                   order +
                                   "/backend.ended ] && [ $i -lt 2400 ]; do sleep 0.05; "
                                   "i=$((i+1)); done\nexit 1\n");
    const std::string backend = cupsd.folder() + "/relayed-nuvsrv.sh";
    nuvtest::writeFile(backend, "#!/bin/sh\n[ $# -eq 0 ] && exec " + std::string(NUVSERVICE_BACKEND) +
                                    "\ncat " + relay.toScheduler() + " >&2 &\nNUVARA_ROOT=" + root + " " +
                                    NUVSERVICE_BACKEND + " \"$@\" 2>" + relay.fromBackend() +
                                    "\nstatus=$?\n: > " + order + "/backend.ended\nwait\nexit $status\n");
    cupsd.installFilter("nuvrasterizer", filter);
    cupsd.installBackend("nuvsrv", backend);

    const int job = lp({"copies=3"});
    ASSERT_GT(job, 0);
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return cardsDelivered() >= 1; })) << cupsd.errorLog();
    relay.hold();
    service_->kill();
    const std::string tag = "[Job " + std::to_string(job) + "] ";
    const std::string filterFailed =
        "(" + cupsd.folder() + "/serverbin/filter/nuvrasterizer) stopped with status 1";
    const std::string waits = "DEBUG: nuvsrv waits until the scheduler has read the job's reason\n";
    bool waiting = false;
    const bool ordered = ManagedPrinterService::pollEvery([&] {
        waiting = relay.held().find(waits) != std::string::npos;
        return waiting || cupsd.errorLog().find(filterFailed) != std::string::npos;
    });
    if (waiting) {
        relay.handOnCopy();
        EXPECT_TRUE(ManagedPrinterService::pollEvery([&] {
            return cupsd.errorLog().find(tag + "The job stopped with ") != std::string::npos;
        })) << cupsd.errorLog();
        relay.takeCopiedAndRelease();
    } else {
        relay.release();
    }
    ASSERT_TRUE(ordered) << relay.held() << cupsd.errorLog();
    EXPECT_TRUE(waitForJobState(job, IPP_JSTATE_HELD)) << cupsd.errorLog();
    // The filter failed, after the back end.
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] {
        return cupsd.errorLog().find(filterFailed) != std::string::npos;
    })) << cupsd.errorLog();
    const std::string said = jobMessage(job);
    EXPECT_TRUE(
        std::regex_match(said, std::regex("The job stopped with [0-2] of 3 cards printed( \\(card [1-3] "
                                          "may have printed too\\))?: job held, so that no card is "
                                          "printed twice")))
        << said << "\n"
        << cupsd.errorLog();
    leaveQuickly();
}

// cupsd stopped as a shutdown or an update stops it (SIGTERM) after the
// first card of three, then started again: the scheduler runs the job again,
// which goes on from its first card not printed; each card is printed once
// and the job completes.
TEST_F(CupsPrintRoadRetrying, CupsStoppedAndStartedAgainDuringAJobPrintsEachCardOnce)
{
    const int job = lp({"copies=3"});
    ASSERT_GT(job, 0);
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return cardsDelivered() >= 1; }))
        << service_->sliceLog();
    service_->cupsd().restart();
    EXPECT_EQ(finalJobState(job), IPP_JSTATE_COMPLETED)
        << service_->cupsd().errorLog() << service_->sliceLog();
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return cardsDelivered() >= 3; }))
        << service_->sliceLog();
    EXPECT_TRUE(serviceHoldsNoJob()) << service_->sliceLog();
    const auto ledger = service_->printer().state().job.ledger;
    EXPECT_EQ(cardsDelivered(), 3) << service_->cupsd().errorLog();
    EXPECT_EQ(deliveredInLedger(ledger), 3);
    // The job's record went with its end.
    const std::string records = service_->service().root().real("/opt/nuvara/var/lib/nuvservice/jobs");
    std::error_code error;
    EXPECT_TRUE(std::filesystem::is_empty(records, error)) << records << ": " << error.message();
}

// The printer lost (every exchange reset) from the moment it feeds the second
// card of three (the first one's answers all came), so that the second card
// never prints; the service
// killed while the job waits for the printer, then started again: the job is
// held with its first card counted. Released with `lp -i JOB -H resume` once
// the printer answers again, it prints its second and third cards only, and
// completes.
TEST_F(CupsPrintRoadRetrying, JobHeldAfterItsFirstCardThenReleasedPrintsTheRestOnly)
{
    std::atomic<bool> lost{false};
    service_->printer().setObserver([&](const nuvemu::Exchange&, const nuvemu::PrinterState& state) {
        if (state.job.ledger.size() >= 2 && !lost.exchange(true))
            service_->printer().faultAlways(nuvemu::Fault::reset());
    });
    const int job = lp({"copies=3"});
    ASSERT_GT(job, 0);
    eventOfferingCancel();
    service_->printer().setObserver(nullptr);
    ASSERT_EQ(cardsDelivered(), 1);
    killHoldAndRelease(job,
                       "The job stopped with 1 of 3 cards printed (card 2 may have printed too): job held",
                       [&] { service_->printer().clearFaults(); });
}

// The printer switched off as it takes the second card of three, and the
// service stopped with SIGTERM while the job waits for the printer: the stop
// ends the service, the printer still silent, and leaves the job as a kill
// would. Switched on again and the service started, the printer is
// supervised again; the job, released, prints its second and third cards only.
TEST_F(CupsPrintRoadRetrying, AStopWhileTheJobWaitsForASwitchedOffPrinterHoldsTheJob)
{
    nuvemu::Printer* const emulated = &service_->printer();
    const auto off = std::make_shared<std::atomic<bool>>(false);
    emulated->setObserver([=](const nuvemu::Exchange&, const nuvemu::PrinterState& state) {
        if (state.job.ledger.size() >= 2 && !off->exchange(true))
            emulated->setPowered(false);
    });
    const int job = lp({"copies=3"});
    ASSERT_GT(job, 0);
    EXPECT_EQ(eventOfferingCancel(), "PRINTER_OFFLINE") << service_->sliceLog();
    emulated->setObserver(nullptr);
    ASSERT_EQ(cardsDelivered(), 1);
    // The printer still reads the card the power cut broke; the restarted
    // service's supervision start must not go to it as more of that card.
    std::size_t restartedAt = 0;
    sigtermHoldAndRelease(
        job, "The job stopped with 1 of 3 cards printed",
        [&] {
            restartedAt = emulated->exchangeCount();
            emulated->setPowered(true);
        },
        [&] {
            const std::vector<nuvemu::Exchange> all = emulated->exchanges();
            for (std::size_t i = restartedAt; i < all.size(); ++i) {
                for (const nuvemu::Frame& frame : all[i].frames)
                    EXPECT_FALSE(frame.kind == nuvemu::Frame::Kind::Command && frame.reply.empty())
                        << "unanswered, taken for print data: " << frame.bytes;
            }
        });
}

// The printer goes silent as it takes the second card of three: it answers
// no exchange any more, holding each unanswered. The service stopped with
// SIGTERM ends all the same, the exchanges on their way given up, and leaves
// the job as a kill would. The printer answering again and the service
// started, the job, released, prints its second and third cards only.
TEST_F(CupsPrintRoadRetrying, AStopEndsTheServiceWhenThePrinterGoesSilentMidCard)
{
    nuvemu::Printer* const emulated = &service_->printer();
    const auto silent = std::make_shared<std::atomic<bool>>(false);
    emulated->setObserver([=](const nuvemu::Exchange&, const nuvemu::PrinterState& state) {
        if (state.job.ledger.size() >= 2 && !silent->exchange(true))
            emulated->faultAlways(nuvemu::Fault::noAnswer(std::chrono::minutes(10)));
    });
    const int job = lp({"copies=3"});
    ASSERT_GT(job, 0);
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return silent->load(); })) << service_->sliceLog();
    // The next exchange of the job is held unanswered.
    const std::size_t silentFrom = emulated->exchangeCount();
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return emulated->exchangeCount() > silentFrom + 1; }));
    ASSERT_EQ(cardsDelivered(), 1);
    sigtermHoldAndRelease(job, "The job stopped with 1 of 3 cards printed", [&] {
        emulated->setObserver(nullptr);
        emulated->clearFaults();
        // The exchanges held unanswered end.
        emulated->advanceClock(std::chrono::minutes(11));
    });
}

// SIGTERM as the printer takes the second card of three, every answer of
// the printer 150 ms late, at another moment of that card in each round (the
// `n`th exchange since the printer fed it): the service ends, the card
// finished only where the stop leaves the time for it, and the job is held;
// released, it delivers every card once.
class CupsPrintRoadStopMidCard : public CupsPrintRoadRetrying,
                                 public ::testing::WithParamInterface<std::tuple<bool, int>>
{
protected:
    // The test starts the service with its printer.
    void SetUp() override {}
};

TEST_P(CupsPrintRoadStopMidCard, EveryCardIsDeliveredOnceAfterRelease)
{
    const auto [montaro, exchangesIn] = GetParam();
    const nuvtest::CupsPrintRoute::Printer printer =
        montaro ? nuvtest::CupsPrintRoute::Printer{"montaro", "nuvara-montaro.ppd", NUVARA_MODEL_MONTARO}
                : nuvtest::CupsPrintRoute::Printer{};
    nuvtest::CupsPrintRoute::startService(service_, printer, [](ManagedPrinterService& service) {
        service.cupsd().setErrorPolicy("retry-job", std::chrono::seconds(kRetrySeconds));
        service.printer().update([](nuvemu::PrinterState& s) { s.montaro.restartMs = 0; });
    });
    ASSERT_NE(service_, nullptr);
    nuvemu::Printer* const emulated = &service_->printer();
    emulated->faultAlways(nuvemu::Fault::delay(std::chrono::milliseconds(150)));
    struct Watch
    {
        std::atomic<int> since{0};
        std::atomic<bool> reached{false};
    };
    const auto watch = std::make_shared<Watch>();
    const int wanted = exchangesIn;
    emulated->setObserver([=](const nuvemu::Exchange&, const nuvemu::PrinterState& state) {
        if (state.job.ledger.size() >= 2 && watch->since++ >= wanted)
            watch->reached = true;
    });
    const int job = lp({"copies=3"});
    ASSERT_GT(job, 0);
    ASSERT_TRUE(nuvtest::pollUntil([&] { return watch->reached.load(); }, std::chrono::seconds(60)))
        << service_->sliceLog();
    sigtermHoldAndRelease(job, "The job stopped with ", [&] {
        emulated->setObserver(nullptr);
        emulated->clearFaults();
        // The stop ran none of the job's end on the printer: no end of its
        // document, and a Montaro printer still reserved for it. The
        // service let the printer's supervision go all the same, and the
        // printer answered that (it did not take it for the rest of the
        // job's print data).
        if (montaro) {
            EXPECT_TRUE(emulated->state().montaro.reserved);
        } else {
            EXPECT_EQ(emulated->state().job.streamReceived.find("<END>"), std::string::npos);
            const std::vector<nuvemu::Exchange> all = emulated->exchanges();
            const auto release = std::find_if(all.rbegin(), all.rend(), [](const nuvemu::Exchange& e) {
                const std::vector<std::string> commands = e.commands();
                return std::find(commands.begin(), commands.end(), "Psmgr;0") != commands.end();
            });
            ASSERT_NE(release, all.rend());
            EXPECT_FALSE(release->replyText.empty()) << release->received;
        }
    });
}

// Ten moments of the card for each family; under a sanitizer, where each
// round takes several times as long, two: early in the card and late in it,
// the stop's two ways with a card its data is still going to and one whose
// end went.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kStopMidCardStep = 14;
#else
constexpr int kStopMidCardStep = 2;
#endif

INSTANTIATE_TEST_SUITE_P(Rounds, CupsPrintRoadStopMidCard,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(0, 20, kStopMidCardStep)),
                         [](const ::testing::TestParamInfo<std::tuple<bool, int>>& info) {
                             return std::string(std::get<0>(info.param) ? "Montaro" : "Corvel2") + "After" +
                                    std::to_string(std::get<1>(info.param)) + "Exchanges";
                         });

// The service killed while the printer prints the second card of three,
// the card's end taken but its answer late: the service never saw the card
// printed. Started again, the job held, then released: the printer's card
// counter shows the card printed, so the release prints the third card only.
// Older firmware's single card counter shows it as well.
class CupsPrintRoadCounters : public CupsPrintRoadRetrying
{
protected:
    // The test starts the service with each printer.
    void SetUp() override {}
};

TEST_F(CupsPrintRoadCounters, ACardPrintedAsTheServiceWasKilledIsNotPrintedAgainOnRelease)
{
    for (const char* profile : {"", "old-firmware"}) {
        SCOPED_TRACE(std::string("profile ") + profile);
        service_.reset();
        startRoad(true, nuvtest::CupsPrintRoute::Printer{profile});
        if (HasFatalFailure() || IsSkipped())
            return;
        std::atomic<bool> printing{false};
        service_->printer().faultOn("Se", nuvemu::Fault::delay(std::chrono::milliseconds(4000)), 2);
        service_->printer().setObserver(
            [&](const nuvemu::Exchange& exchange, const nuvemu::PrinterState& state) {
                const bool carriesEnd =
                    std::any_of(exchange.frames.begin(), exchange.frames.end(), [](const nuvemu::Frame& f) {
                        return f.kind == nuvemu::Frame::Kind::Command && f.bytes == "Se";
                    });
                if (carriesEnd && state.job.cardsDelivered == 1)
                    service_->printer().advanceClock(std::chrono::seconds(5)); // the first card's answer goes
                else if (carriesEnd && state.job.cardsDelivered == 2)
                    printing = true;
            });
        const int job = lp({"copies=3"});
        ASSERT_GT(job, 0);
        ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return printing.load(); }))
            << service_->sliceLog();
        killHoldAndRelease(
            job, "The job stopped with 1 of 3 cards printed (card 2 may have printed too): job held", [&] {
                service_->printer().setObserver(nullptr);
                service_->printer().clearFaults();
                EXPECT_EQ(cardsDelivered(), 2);
            });
        if (HasFailure())
            return;
    }
}

// The cover opened before the second card of three is fed: the printer took
// the card's whole data and holds it unprinted, waiting for its cover. The
// service killed while the job waits at the cover's event, then started
// again: the job is held, the card the printer held not counted as printed
// in the job's record nor in the job's message. Released with `lp -i JOB -H resume` once the
// cover is closed, it prints its second and third cards, each once, and
// completes.
TEST_F(CupsPrintRoadRetrying, ACardThePrinterTookButHeldIsPrintedWhenItsHeldJobIsReleased)
{
    std::string error;
    const std::optional<nuvemu::Condition> cover =
        nuvemu::Condition::parse("raise WAR_COVER_OPEN before card 2", &error);
    ASSERT_TRUE(cover) << error;
    service_->printer().schedule(*cover);
    const int job = lp({"copies=3"});
    ASSERT_GT(job, 0);
    eventOfferingCancel();
    ASSERT_EQ(cardsDelivered(), 1);
    // Its message counts what the record counts: the held card may have
    // printed; the next one, whose feed the printer was never asked for as
    // the job waited at the cover's event, did not.
    killHoldAndRelease(job,
                       "The job stopped with 1 of 3 cards printed (card 2 may have printed too): job held",
                       {}, [&] { service_->printer().closeCover(); });
}

// A PDF of CR80 pages, one per content stream of `contents`.
std::string pagesPdf(const std::vector<std::string>& contents)
{
    std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", ""};
    std::string kids;
    for (const std::string& content : contents) {
        objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content +
                          "endstream");
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 243.84 155.52] /Contents " +
                          std::to_string(objects.size()) + " 0 R /Resources << >> >>");
        kids += std::to_string(objects.size()) + " 0 R ";
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(contents.size()) + " >>";
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t at : offsets) {
        const std::string number = std::to_string(at);
        pdf += std::string(10 - number.size(), '0') + number + " 00000 n \n";
    }
    return pdf + "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
}

// A PDF of three CR80 pages, each of one colour of its own: three different cards.
std::string threeCardsPdf()
{
    return pagesPdf({"0.8 0.1 0.1 rg 0 0 243.84 155.52 re f\n", "0.1 0.6 0.2 rg 0 0 243.84 155.52 re f\n",
                     "0.1 0.2 0.8 rg 0 0 243.84 155.52 re f\n"});
}

// The magnetic tracks of a job (tracks 1 to 3) go with its first card and
// with every copy of it, the copies CUPS makes of `-n 2` included, and a run
// that begins at a later card encodes what the job uninterrupted encodes:
// both copies of one card, and of three different cards the first only. The
// run is cut after card 1 as the printer is lost when it feeds card 2 (every
// exchange reset); the service killed while the job waits for the printer,
// started again, and the held job released once the printer answers. The
// printer's ledger tells the tracks each card got.
TEST_F(CupsPrintRoadRetrying, EveryCopyOfTheFirstCardIsEncodedWhereverARunOfTheJobBegins)
{
    struct Case
    {
        const char* name;
        int copies;
        bool threeCards; // three different cards, else our card
        bool killed;     // after card 1, then released
        std::vector<bool> encoded;
    };
    const Case cases[] = {
        {"two copies of a card", 2, false, false, {true, true}},
        {"two copies of a card, killed after card 1 and released", 2, false, true, {true, true}},
        {"three different cards, killed after card 1 and released", 1, true, true, {true, false, false}},
    };
    const std::map<int, std::string> tracks = {{1, "NUVARA42"}, {2, "1234567890"}, {3, "987654321"}};
    const std::string three = service_->cupsd().folder() + "/three-cards.pdf";
    nuvtest::writeFile(three, threeCardsPdf());
    nuvemu::Printer* const emulated = &service_->printer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = emulated->state().job.ledger.size();
        const int deliveredBefore = cardsDelivered();
        const int cards = static_cast<int>(c.encoded.size());
        const auto lost = std::make_shared<std::atomic<bool>>(false);
        if (c.killed) {
            emulated->setObserver([=](const nuvemu::Exchange&, const nuvemu::PrinterState& state) {
                if (state.job.ledger.size() >= before + 2 && !lost->exchange(true))
                    emulated->faultAlways(nuvemu::Fault::reset());
            });
        }
        std::string error;
        const int job = nuvtest::CupsPrintRoute::lp(
            {"copies=" + std::to_string(c.copies), "GMagT1Encoding=ISO1", "GMagT2Encoding=ISO2",
             "GMagT3Encoding=ISO3", "Track1Data=" + tracks.at(1), "Track2Data=" + tracks.at(2),
             "Track3Data=" + tracks.at(3)},
            &error, c.threeCards ? three : NUVSERVICE_CARD_PDF);
        ASSERT_GT(job, 0) << error;
        if (c.killed) {
            eventOfferingCancel();
            emulated->setObserver(nullptr);
            ASSERT_EQ(cardsDelivered(), deliveredBefore + 1) << service_->sliceLog();
            killHoldAndRelease(
                job, "The job stopped with 1 of " + std::to_string(cards) + " cards printed",
                [&] { emulated->clearFaults(); }, {}, deliveredBefore + cards);
        } else {
            EXPECT_EQ(finalJobState(job), IPP_JSTATE_COMPLETED) << service_->cupsd().errorLog();
            EXPECT_TRUE(ManagedPrinterService::pollEvery([&] {
                return cardsDelivered() >= deliveredBefore + cards;
            })) << service_->sliceLog();
        }
        // A card given up as the printer was lost is none of the job's.
        std::vector<bool> encoded;
        const std::vector<nuvemu::CardRecord> ledger = emulated->state().job.ledger;
        for (std::size_t i = before; i < ledger.size(); ++i) {
            if (ledger[i].outcome == nuvemu::JobState::kDelivered) {
                EXPECT_TRUE(ledger[i].tracks.empty() || ledger[i].tracks == tracks) << "card " << i + 1;
                encoded.push_back(!ledger[i].tracks.empty());
            }
        }
        EXPECT_EQ(encoded, c.encoded) << service_->sliceLog();
        if (HasFailure())
            return;
    }
}

// A Montaro printer in parallel printing goes on printing a card after the
// job sent the card's end, and shows a card of the job inside (state 206
// down) until it came out. The second card of three stays in it unprinted
// and the printer lets no next card start (204 down); the service killed
// there, then started again: the job is held, the card inside not counted
// in the job's record. Released once the printer is fine again, it prints
// its second and third cards and completes: three cards delivered, none
// missing.
class CupsPrintRoadParallelMontaro : public CupsPrintRoadRetrying
{
protected:
    // The test starts the service with its Montaro printer.
    void SetUp() override {}
};

TEST_F(CupsPrintRoadParallelMontaro, AJobKilledWithACardInsidePrintsThatCardWhenReleased)
{
    const nuvtest::CupsPrintRoute::Printer montaro{"montaro", "nuvara-montaro.ppd", NUVARA_MODEL_MONTARO};
    nuvtest::CupsPrintRoute::startService(service_, montaro, [](ManagedPrinterService& service) {
        service.cupsd().setErrorPolicy("retry-job", std::chrono::seconds(kRetrySeconds));
        service.printer().update([](nuvemu::PrinterState& s) {
            s.montaro.statesFollowJob = false;
            s.montaro.restartMs = 0;
            s.montaro.setState(344, true);
            s.montaro.setState(204, true);
            s.montaro.setState(206, true);
        });
    });
    ASSERT_NE(service_, nullptr);
    nuvemu::Printer* const emulated = &service_->printer();
    // Every card fed shows inside; card 2 stays there unprinted.
    std::vector<std::string> conditions = {"clear montaro 204 on card 2 held"};
    for (int card = 1; card <= 5; ++card)
        conditions.push_back("clear montaro 206 before card " + std::to_string(card));
    for (const std::string& text : conditions) {
        std::string error;
        const std::optional<nuvemu::Condition> condition = nuvemu::Condition::parse(text, &error);
        ASSERT_TRUE(condition) << error;
        emulated->schedule(*condition);
    }
    // A card that came out shows so.
    auto out = std::make_shared<std::atomic<int>>(0);
    emulated->setObserver([=](const nuvemu::Exchange&, const nuvemu::PrinterState& state) {
        if (state.job.cardsDelivered > out->load()) {
            out->store(state.job.cardsDelivered);
            emulated->update([](nuvemu::PrinterState& s) { s.montaro.setState(206, true); });
        }
    });
    const auto cardStateReads = [&](std::size_t from) {
        const std::vector<nuvemu::Exchange> all = emulated->exchanges();
        int reads = 0;
        for (std::size_t i = from; i < all.size(); ++i)
            reads += all[i].received.size() >= 2 && all[i].received[1] == 'T' ? 1 : 0;
        return reads;
    };

    const int job = lp({"copies=3"});
    ASSERT_GT(job, 0);
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] {
        const nuvemu::JobState state = emulated->state().job;
        return state.ledger.size() == 2 && state.ledger[1].outcome == nuvemu::JobState::kHeld;
    })) << service_->sliceLog();
    // The job reads the printer again and again before its third card.
    const std::size_t held = emulated->exchangeCount();
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return cardStateReads(held) >= 3; }))
        << service_->sliceLog();
    EXPECT_EQ(cardsDelivered(), 1);
    // The card inside may have printed; the third, never fed, did not.
    killHoldAndRelease(
        job, "The job stopped with 1 of 3 cards printed (card 2 may have printed too): job held",
        [&] { emulated->update([](nuvemu::PrinterState& s) { s.montaro.setState(204, true); }); });
    emulated->setObserver(nullptr);
    const auto ledger = emulated->state().job.ledger;
    EXPECT_EQ(ledger.size(), 4u) << "the card left inside, and each card of the job once";
}

// The feeder of the printer runs empty before the second card of three: the
// printer's feed of that card feeds nothing. Once the operator has put
// cards in and answered the job's event, the job completes: three cards
// delivered, each once. At no exchange with the printer does the job's
// record count a card the printer has not delivered, so that a run of the
// job again (a kill, a hold and release) would not skip a card missing.
class CupsPrintRoadFeederEmpty : public CupsPrintRoadRetrying
{
protected:
    // The test starts the service with its printer.
    void SetUp() override {}

    // The job of three cards waits on `event` (its name); once the cards
    // are in, the operator answers it with `answer` through
    // SUPERVISION.SetEvent, or not at all when it is empty (the event ends
    // with its condition).
    void feederEmptyBeforeCardTwo(const std::string& event, const std::string& answer)
    {
        nuvemu::Printer* const emulated = &service_->printer();
        emulated->loadCards(1, 50);
        const RecordWatch watch(*this);
        const int job = lp({"copies=3"});
        ASSERT_GT(job, 0);
        EXPECT_EQ(eventOfferingCancel(), event) << service_->sliceLog();
        EXPECT_EQ(cardsDelivered(), 1);
        emulated->loadCards(100, 50);
        if (!answer.empty()) {
            EXPECT_EQ(
                ManagedPrinterService::resultText(service_->ask(
                    "SUPERVISION.SetEvent", R"({"device":"P","action":")" + event + ":" + answer + "\"}")),
                "OK");
        }
        EXPECT_EQ(finalJobState(job), IPP_JSTATE_COMPLETED)
            << service_->cupsd().errorLog() << service_->sliceLog();
        EXPECT_TRUE(serviceHoldsNoJob()) << service_->sliceLog();
        const auto ledger = emulated->state().job.ledger;
        EXPECT_EQ(ledger.size(), 3u);
        EXPECT_EQ(deliveredInLedger(ledger), 3) << service_->sliceLog();
        EXPECT_EQ(watch.miscounts(), std::set<std::string>{}) << service_->sliceLog();
    }
};

TEST_F(CupsPrintRoadFeederEmpty, AMontaroCardFedNothingIsSentAgainOnceRetried)
{
    const nuvtest::CupsPrintRoute::Printer montaro{"montaro", "nuvara-montaro.ppd", NUVARA_MODEL_MONTARO};
    nuvtest::CupsPrintRoute::startService(service_, montaro, [](ManagedPrinterService& service) {
        service.cupsd().setErrorPolicy("retry-job", std::chrono::seconds(kRetrySeconds));
    });
    ASSERT_NE(service_, nullptr);
    feederEmptyBeforeCardTwo("MONTARO_ERR_FEEDER_EMPTY", "RETRY");
    const std::vector<std::string> sent = service_->printer().state().montaro.passThrough;
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "@1."), 4) << "card 2's feed went again";
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Z"), 1);
}

// The standard family's printer keeps the card that it could not feed and
// prints it once cards are in: the operator's answer is the cards put in.
TEST_F(CupsPrintRoadFeederEmpty, AStandardCardWaitingForCardsPrintsOnceTheyAreIn)
{
    startRoad(true);
    ASSERT_NE(service_, nullptr);
    feederEmptyBeforeCardTwo("DEF_FEEDER_EMPTY", "");
}

// A job whose card the printer cannot print waits on the printer's event,
// and once the operator clears it the job prints every card once.
class CupsPrintRoadCardHeld : public CupsPrintRoadRetrying
{
protected:
    // The test starts the service with each printer.
    void SetUp() override {}

    struct Case
    {
        const char* name;
        nuvtest::CupsPrintRoute::Printer printer;
        std::vector<std::string> options;
        int cards;
        const char* condition;
        const char* event;
        const char* answer;       // "": the operator closes the cover and puts cards in
        const char* message = ""; // the job's message once canceled
        int feederCards = 100;    // the cards in the feeder as the job comes
        int card = 0;             // the card the printer cannot print; 0: the last
        int spoiled = 0;          // the cards the printer spoiled
        bool parallel = false;    // a Montaro printer in parallel printing (its state 344)
    };

    // The job of case `c`: the event, the cards delivered before it and the
    // job's record, the operator's answer, the job's end, and once it is
    // over the printer's ledger: each card fed once (a feed that fed nothing
    // leaves no card in it), and none after the operator's cancel, also once
    // the cover is closed.
    void waitOnTheEventAndPrintEachCardOnce(const Case& c)
    {
        const bool parallel = c.parallel;
        nuvtest::CupsPrintRoute::startService(
            service_, c.printer, [parallel](ManagedPrinterService& service) {
                service.cupsd().setErrorPolicy("retry-job", std::chrono::seconds(kRetrySeconds));
                if (parallel)
                    service.printer().update([](nuvemu::PrinterState& s) { s.montaro.setState(344, true); });
            });
        if (HasFatalFailure())
            return;
        nuvemu::Printer* const emulated = &service_->printer();
        emulated->loadCards(c.feederCards, 50);
        if (*c.condition != '\0') {
            std::string error;
            const std::optional<nuvemu::Condition> condition = nuvemu::Condition::parse(c.condition, &error);
            ASSERT_TRUE(condition) << error;
            emulated->schedule(*condition);
        }
        const int held = c.card != 0 ? c.card : c.cards;
        const bool canceled = std::string(c.answer) == "CANCEL";
        {
            const RecordWatch watch(*this);
            const int job = lp(c.options);
            ASSERT_GT(job, 0);
            // The event, or the job's end without one.
            std::string event;
            ManagedPrinterService::pollEvery([&] {
                event = ManagedPrinterService::resultText(
                    service_->ask("SUPERVISION.GetEvent", R"({"device":"P"})"));
                return event.find("CANCEL") != std::string::npos ||
                       nuvtest::CupsPrintRoute::jobState(job) >= IPP_JSTATE_CANCELED;
            });
            EXPECT_EQ(event.substr(0, event.find(':')), c.event)
                << nuvtest::CupsPrintRoute::jobState(job) << "\n"
                << service_->sliceLog();
            EXPECT_EQ(cardsDelivered(), held - 1);
            EXPECT_EQ(recordedCards(), static_cast<unsigned int>(held - 1));
            if (*c.answer == '\0') {
                emulated->closeCover();
                emulated->loadCards(100, 50);
            } else {
                emulated->loadCards(100, 50);
                EXPECT_EQ(ManagedPrinterService::resultText(service_->ask(
                              "SUPERVISION.SetEvent",
                              R"({"device":"P","action":")" + std::string(c.event) + ":" + c.answer + "\"}")),
                          "OK");
            }
            EXPECT_EQ(finalJobState(job), canceled ? IPP_JSTATE_CANCELED : IPP_JSTATE_COMPLETED)
                << service_->cupsd().errorLog() << service_->sliceLog();
            EXPECT_TRUE(serviceHoldsNoJob()) << service_->sliceLog();
            if (canceled) {
                EXPECT_EQ(jobMessage(job), c.message) << service_->cupsd().errorLog();
            }
            EXPECT_EQ(watch.miscounts(), std::set<std::string>{}) << service_->sliceLog();
        }
        emulated->closeCover();
        emulated->loadCards(100, 50);
        const int delivered = canceled ? held - 1 : c.cards;
        EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return cardsDelivered() >= delivered; }))
            << service_->sliceLog();
        const std::vector<nuvemu::CardRecord> ledger = emulated->state().job.ledger;
        EXPECT_EQ(deliveredInLedger(ledger), delivered) << service_->sliceLog();
        EXPECT_EQ(cardsDelivered(), delivered);
        EXPECT_EQ(ledger.size(), static_cast<std::size_t>(delivered + c.spoiled)) << "each card fed once";
        if (canceled)
            leaveQuickly();
        service_.reset();
    }
};

// The printer stops before the last card of a job (its cover opened, its
// feeder empty, or on a Montaro printer its cover-open error) once it has
// the card's data: the job waits on the printer's event, as it does at any
// other card, instead of ending with the card missing. Once the operator
// closes the cover or puts cards in (or answers RETRY where the event offers
// it) the printer prints the card and the job completes, every card
// delivered once; CANCEL ends the job canceled, its message counting the
// cards delivered, and no card comes after it. Meanwhile the job's record
// counts only the cards the printer delivered.
class CupsPrintRoadLastCardHeld : public CupsPrintRoadCardHeld, public ::testing::WithParamInterface<int>
{
};

// Each row a test of its own: a row starts a service and runs a whole job.
TEST_P(CupsPrintRoadLastCardHeld, TheJobWaitsOnTheEventAndPrintsTheCardOnce)
{
    const nuvtest::CupsPrintRoute::Printer corvel{};
    const nuvtest::CupsPrintRoute::Printer talmo{
        "talmo2-expert", std::string(NUVSERVICE_SHIPPED_PPD_DIR) + "/nuvara-talmo2expert.ppd",
        NUVARA_MODEL_TALMO_2_EXPERT};
    const nuvtest::CupsPrintRoute::Printer montaro{"montaro", "nuvara-montaro.ppd", NUVARA_MODEL_MONTARO};
    const Case cases[] = {
        {"Corvel 2, cover opened before card 3 of 3",
         corvel,
         {"copies=3"},
         3,
         "raise WAR_COVER_OPEN before card 3",
         "DEF_COVER_OPEN",
         ""},
        {"Corvel 2 two-sided, cover opened before card 3 of 3",
         corvel,
         {"copies=3", "sides=two-sided-long-edge"},
         3,
         "raise WAR_COVER_OPEN before card 3",
         "DEF_COVER_OPEN",
         ""},
        {"Talmo 2 Expert, cover opened before card 3 of 3",
         talmo,
         {"copies=3"},
         3,
         "raise WAR_COVER_OPEN before card 3",
         "DEF_COVER_OPEN",
         ""},
        {"Corvel 2, cover opened before the one card",
         corvel,
         {},
         1,
         "raise WAR_COVER_OPEN before card 1",
         "DEF_COVER_OPEN",
         ""},
        {"Corvel 2, feeder empty before card 3 of 3",
         corvel,
         {"copies=3"},
         3,
         "",
         "DEF_FEEDER_EMPTY",
         "",
         "",
         2},
        {"Montaro, cover-open error before card 3 of 3, RETRY",
         montaro,
         {"copies=3"},
         3,
         "raise montaro 298 before card 3",
         "MONTARO_ERR_COVER_OPEN",
         "RETRY"},
        {"Corvel 2, cover opened before card 3 of 3, CANCEL",
         corvel,
         {"copies=3"},
         3,
         "raise WAR_COVER_OPEN before card 3",
         "DEF_COVER_OPEN",
         "CANCEL",
         "Job canceled by the operator at the printer's event DEF_COVER_OPEN, 2 of 3 cards printed (card 3 "
         "may have printed too)"},
    };
    const Case& c = cases[GetParam()];
    SCOPED_TRACE(c.name);
    waitOnTheEventAndPrintEachCardOnce(c);
}

std::string lastCardHeldRowName(const ::testing::TestParamInfo<int>& info)
{
    static const char* const names[] = {"CoverBeforeLastCard",       "TwoSidedCoverBeforeLastCard",
                                        "TalmoCoverBeforeLastCard",  "CoverBeforeTheOneCard",
                                        "FeederEmptyBeforeLastCard", "MontaroCoverBeforeLastCardRetry",
                                        "CoverBeforeLastCardCancel"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Rows, CupsPrintRoadLastCardHeld, ::testing::Range(0, 7), lastCardHeldRowName);

// A Montaro printer in parallel printing (its state 344) goes on printing a
// card after the job sent it, and the job sends the next card without
// waiting for it. An error that stops the printer before a card (its cover
// open, its feeder empty) or a card it jams: the job waits on the printer's
// event as in normal printing, instead of ending "completed" with the card
// missing or waiting before the next card with no event. Once the operator
// answers RETRY (the cards put in first) the printer recovers and the card
// it could not print goes again: every card delivered once, the job
// completed. CANCEL ends the job canceled, its message counting the cards
// delivered and naming no card whose feed the printer showed fed nothing.
// Meanwhile the job's record counts only the cards delivered.
class CupsPrintRoadParallelMontaroError : public CupsPrintRoadCardHeld,
                                          public ::testing::WithParamInterface<int>
{
};

// Each row a test of its own: a row starts a service and runs a whole job.
TEST_P(CupsPrintRoadParallelMontaroError, TheJobWaitsOnTheEventAndEveryCardComesOutOnce)
{
    const nuvtest::CupsPrintRoute::Printer montaro{"montaro", "nuvara-montaro.ppd", NUVARA_MODEL_MONTARO};
    const std::vector<std::string> three = {"copies=3"};
    const Case cases[] = {
        {"cover-open error before card 3 of 3, RETRY", montaro, three, 3, "raise montaro 298 before card 3",
         "MONTARO_ERR_COVER_OPEN", "RETRY", "", 100, 3, 0, true},
        {"cover-open error before card 2 of 3, RETRY", montaro, three, 3, "raise montaro 298 before card 2",
         "MONTARO_ERR_COVER_OPEN", "RETRY", "", 100, 2, 0, true},
        {"feeder empty before card 3 of 3, RETRY", montaro, three, 3, "", "MONTARO_ERR_FEEDER_EMPTY", "RETRY",
         "", 2, 3, 0, true},
        {"card 3 of 3 jammed, RETRY", montaro, three, 3, "raise montaro 310 on card 3 spoiled",
         "MONTARO_ERR_CARD_JAM", "RETRY", "", 100, 3, 1, true},
        {"cover-open error before card 2 of 3, CANCEL", montaro, three, 3, "raise montaro 298 before card 2",
         "MONTARO_ERR_COVER_OPEN", "CANCEL",
         "Job canceled by the operator at the printer's event MONTARO_ERR_COVER_OPEN, 1 card printed", 100, 2,
         0, true},
    };
    const Case& c = cases[GetParam()];
    SCOPED_TRACE(c.name);
    waitOnTheEventAndPrintEachCardOnce(c);
}

std::string parallelErrorRowName(const ::testing::TestParamInfo<int>& info)
{
    static const char* const names[] = {"CoverBeforeLastCardRetry", "CoverBeforeMiddleCardRetry",
                                        "FeederEmptyBeforeLastCardRetry", "LastCardJammedRetry",
                                        "CoverBeforeMiddleCardCancel"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Rows, CupsPrintRoadParallelMontaroError, ::testing::Range(0, 5),
                         parallelErrorRowName);

// The service killed while a Montaro printer holds the second card of three
// with its front transferred and its back not yet printed: started again,
// the printer shows a card of the job inside (state 206 down). Before its
// first feed a job gives that card up (the printer's cancel), so that it
// never comes out half printed: the held job released prints its second and
// third cards; cancelled in CUPS, a new job of one card prints that card.
// Every card that comes out is whole, each once.
class CupsPrintRoadMontaroKilled : public CupsPrintRoadRetrying, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override {}

    // A card of two faces for lp, one CR80 page each (a colour front, a
    // black back), written into `folder`; its path.
    static std::string twoFacedCard(const std::string& folder)
    {
        const std::string pdf =
            pagesPdf({"1 0 0 rg 0 0 243.84 155.52 re f\n", "0 0 0 rg 20 20 120 60 re f\n"});
        const std::string path = folder + "/two-faced.pdf";
        nuvtest::writeFile(path, pdf);
        return path;
    }

    // The cards of the ledger from `from` on that came out, each with the
    // faces of a whole card; "dropped" for one given up.
    static std::vector<std::string> outcomesFrom(const std::vector<nuvemu::CardRecord>& ledger,
                                                 std::size_t from, const nuvemu::CardRecord& whole)
    {
        std::vector<std::string> out;
        for (std::size_t i = from; i < ledger.size(); ++i) {
            const nuvemu::CardRecord& card = ledger[i];
            const bool faces = card.front == whole.front && card.back == whole.back;
            out.push_back(card.outcome == nuvemu::JobState::kDelivered && !faces ? "delivered, not whole"
                                                                                 : card.outcome);
        }
        return out;
    }
};

TEST_P(CupsPrintRoadMontaroKilled, ACardLeftHalfPrintedIsGivenUpBeforeTheNextFeed)
{
    const bool release = GetParam();
    const nuvtest::CupsPrintRoute::Printer montaro{"montaro", "nuvara-montaro.ppd", NUVARA_MODEL_MONTARO};
    nuvtest::CupsPrintRoute::startService(service_, montaro, [](ManagedPrinterService& service) {
        service.cupsd().setErrorPolicy("retry-job", std::chrono::seconds(kRetrySeconds));
        service.printer().update([](nuvemu::PrinterState& s) { s.montaro.restartMs = 0; });
    });
    ASSERT_NE(service_, nullptr);
    nuvemu::Printer* const emulated = &service_->printer();
    // Card 2's front went out onto its film: the next print request (its
    // back's first) is answered late, so that the service is killed with the
    // card turned in the printer.
    auto turned = std::make_shared<std::atomic<bool>>(false);
    emulated->setObserver([=](const nuvemu::Exchange&, const nuvemu::PrinterState& state) {
        const std::vector<std::string>& sent = state.montaro.passThrough;
        if (!*turned && state.job.ledger.size() == 2 && state.job.printing && state.job.onBack &&
            !sent.empty() && sent.back() == ">" && state.job.ledger.back().back.empty()) {
            *turned = true;
            emulated->faultOn("P", nuvemu::Fault::delay(std::chrono::seconds(60)));
        }
    });
    const std::string card = twoFacedCard(service_->cupsd().folder());
    std::string error;
    const int job = nuvtest::CupsPrintRoute::lp({"copies=3", "sides=two-sided-long-edge"}, &error, card);
    ASSERT_GT(job, 0) << error;
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return turned->load(); })) << service_->sliceLog();
    killAndHold(job, "The job stopped with 1 of 3 cards printed", [&] {
        emulated->setObserver(nullptr);
        emulated->clearFaults();
        emulated->advanceClock(std::chrono::seconds(61));
    });
    ASSERT_FALSE(HasFatalFailure());
    const nuvemu::CardRecord whole = emulated->state().job.ledger.front();
    ASSERT_FALSE(whole.back.empty()) << "card 1 has both faces";
    EXPECT_TRUE(emulated->state().job.printing) << "card 2 is still in the printer";

    if (release) {
        const nuvtest::ProgramResult released =
            nuvtest::runProgram("/usr/bin/lp", {"-i", std::to_string(job), "-H", "resume"});
        ASSERT_EQ(released.exitCode, 0) << released.err;
        EXPECT_EQ(finalJobState(job), IPP_JSTATE_COMPLETED)
            << service_->cupsd().errorLog() << service_->sliceLog();
    } else {
        const nuvtest::ProgramResult canceled = nuvtest::runProgram("/usr/bin/cancel", {std::to_string(job)});
        ASSERT_EQ(canceled.exitCode, 0) << canceled.err;
        EXPECT_EQ(finalJobState(job), IPP_JSTATE_CANCELED) << service_->cupsd().errorLog();
        const int next = nuvtest::CupsPrintRoute::lp({"sides=two-sided-long-edge"}, &error, card);
        ASSERT_GT(next, 0) << error;
        EXPECT_EQ(finalJobState(next), IPP_JSTATE_COMPLETED)
            << service_->cupsd().errorLog() << service_->sliceLog();
    }
    EXPECT_TRUE(serviceHoldsNoJob()) << service_->sliceLog();
    const std::vector<std::string> expected =
        release ? std::vector<std::string>{"dropped", "delivered", "delivered"}
                : std::vector<std::string>{"dropped", "delivered"};
    EXPECT_EQ(outcomesFrom(emulated->state().job.ledger, 1, whole), expected) << service_->sliceLog();
    EXPECT_EQ(cardsDelivered(), release ? 3 : 2);
    const std::vector<std::string> sent = emulated->state().montaro.passThrough;
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "@2,1."), 1) << "the card given up once";
}

INSTANTIATE_TEST_SUITE_P(HeldJob, CupsPrintRoadMontaroKilled, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Released" : "CancelledThenANewJob");
                         });

// The service ended at a moment of the second card of three: the held
// job's message, as `lpstat -l` shows it, counts the cards the printer's
// record shows delivered, and names as cards that may have printed exactly
// those whose feed ("Ss") the printer was asked for past them; a card that
// the service's stop finished counts printed. Released, the job prints the
// rest: three cards, each once. (A card whose end went unanswered, and a
// Montaro card still inside in parallel printing, have their own tests
// above.)
class CupsPrintRoadStopMoments : public CupsPrintRoadRetrying
{
protected:
    // Each moment starts the service with a printer of its own.
    void SetUp() override {}

    // The held job's message for what the printer's record shows since
    // `from` exchanges and `ledgerFrom` cards: the cards delivered, and
    // those fed past them.
    std::string heldAsRecorded(std::size_t from, std::size_t ledgerFrom) const
    {
        const std::vector<nuvemu::Exchange> all = service_->printer().exchanges();
        int fed = 0;
        for (std::size_t i = from; i < all.size(); ++i) {
            const std::vector<std::string> commands = all[i].commands();
            fed += static_cast<int>(std::count(commands.begin(), commands.end(), std::string("Ss")));
        }
        const std::vector<nuvemu::CardRecord> ledger = service_->printer().state().job.ledger;
        const int printed = static_cast<int>(std::count_if(
            ledger.begin() + static_cast<long>(ledgerFrom), ledger.end(),
            [](const nuvemu::CardRecord& card) { return card.outcome == nuvemu::JobState::kDelivered; }));
        std::string text = "The job stopped with " + std::to_string(printed) + " of 3 cards printed";
        if (fed == printed + 1)
            text += " (card " + std::to_string(fed) + " may have printed too)";
        else if (fed > printed + 1)
            text += " (cards " + std::to_string(printed + 1) + " to " + std::to_string(fed) +
                    " may have printed too)";
        return text + ": job held, so that no card is printed twice";
    }
};

TEST_F(CupsPrintRoadStopMoments, TheHeldJobsMessageNamesTheCardsThePrinterWasAskedToFeed)
{
    using Check = std::function<bool(const nuvemu::Exchange&)>;
    const auto carries = [](const char* command) -> Check {
        return [command](const nuvemu::Exchange& exchange) {
            const std::vector<std::string> commands = exchange.commands();
            return std::find(commands.begin(), commands.end(), command) != commands.end();
        };
    };
    const auto held = std::chrono::seconds(60);
    struct Case
    {
        const char* name;
        // Once card 1 is out: the fault that holds the service at the moment.
        std::function<void(nuvemu::Printer&)> arm;
        // The exchange that shows the service held there.
        Check reached;
        // SIGTERM, the held exchange answered once the service's stop began
        // (the stop may finish the card); else SIGKILL.
        bool stopped;
    };
    const Case cases[] = {
        {"killed between cards, card 2 not yet at the printer",
         [](nuvemu::Printer& p) { p.faultAlways(nuvemu::Fault::dropWhileWriting(1), "Psync;5;1"); },
         [](const nuvemu::Exchange& exchange) {
             return exchange.fault && exchange.fault->kind == nuvemu::FaultKind::DropWhileWriting;
         },
         false},
        {"killed just before card 2, only its start sent",
         [held](nuvemu::Printer& p) { p.faultOn("Psync;5;1", nuvemu::Fault::delay(held)); },
         carries("Psync;5;1"), false},
        {"killed as card 2 is fed",
         [held](nuvemu::Printer& p) { p.faultOn("Ss", nuvemu::Fault::delay(held)); }, carries("Ss"), false},
        {"stopped (SIGTERM) as card 2 is fed",
         [held](nuvemu::Printer& p) { p.faultOn("Ss", nuvemu::Fault::delay(held)); }, carries("Ss"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvtest::CupsPrintRoute::startService(service_, [](ManagedPrinterService& service) {
            service.cupsd().setErrorPolicy("retry-job", std::chrono::seconds(kRetrySeconds));
        });
        ASSERT_NE(service_, nullptr);
        nuvemu::Printer* const emulated = &service_->printer();
        const std::size_t from = emulated->exchangeCount();
        const std::size_t ledgerFrom = emulated->state().job.ledger.size();
        struct Watch
        {
            std::atomic<bool> armed{false};
            std::atomic<bool> reached{false};
        };
        const auto watch = std::make_shared<Watch>();
        const std::function<void(nuvemu::Printer&)> arm = c.arm;
        const Check reached = c.reached;
        emulated->setObserver([=](const nuvemu::Exchange& exchange, const nuvemu::PrinterState& state) {
            if (!watch->armed && state.job.cardsDelivered == 1) {
                watch->armed = true;
                arm(*emulated);
            } else if (watch->armed && reached(exchange)) {
                watch->reached = true;
            }
        });
        const int job = lp({"copies=3"});
        ASSERT_GT(job, 0);
        ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return watch->reached.load(); }))
            << service_->sliceLog();
        stopHoldAndRelease(job, [&] {
            if (c.stopped) {
                // The service takes no request once its stop began; then the
                // card goes on and the service ends.
                service_->service().signal(SIGTERM);
                EXPECT_TRUE(ManagedPrinterService::pollEvery(
                    [&] { return !nuvtest::Client::unix(service_->socketPath()).connected(); }));
                emulated->advanceClock(held + std::chrono::seconds(1));
                EXPECT_EQ(service_->service().wait(), 0) << service_->sliceLog();
            } else {
                service_->kill();
            }
            emulated->setObserver(nullptr);
            emulated->clearFaults();
            return heldAsRecorded(from, ledgerFrom);
        });
        leaveQuickly();
        service_.reset();
        if (HasFailure())
            return;
    }
}

// A job that can never print ends at once, canceled with its reason in the
// scheduler's log, and is not sent again.
TEST_F(CupsPrintRoadRetrying, JobThatCanNeverPrintEndsAtOnce)
{
    struct Case
    {
        const char* name;
        const char* content;
    };
    const Case cases[] = {
        {"a PDF without a page", "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
                                 "2 0 obj\n<< /Type /Pages /Kids [] /Count 0 >>\nendobj\n"
                                 "trailer\n<< /Root 1 0 R >>\n%%EOF\n"},
        {"a file the filters cannot read", "%PDF-1.4\nnothing of a document follows\n%%EOF\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = service_->cupsd().folder() + "/unprintable.pdf";
        nuvtest::writeFile(file, c.content);
        std::string error;
        const int job = nuvtest::CupsPrintRoute::lp({}, &error, file);
        ASSERT_GT(job, 0) << error;
        const std::string tag = "[Job " + std::to_string(job) + "] ";
        EXPECT_EQ(finalJobState(job), IPP_JSTATE_CANCELED) << service_->cupsd().errorLog();
        const std::string log = service_->cupsd().errorLog();
        EXPECT_NE(log.find(tag + "The job has no card to print: job canceled"), std::string::npos) << log;
        // Its back end ended once: the job was not sent again.
        EXPECT_EQ(service_->cupsd().timesLogged(job, "Backend returned status"), 1u) << log;
    }
    EXPECT_EQ(cardsDelivered(), 0);
}

} // namespace
