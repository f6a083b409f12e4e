// Waits for the operator through the real service: a job of the standard
// family on the emulated printer, handed over as the CUPS back end hands it
// (PrintSlice.AddJob with the spooler's job id, the bundles stored over the
// resource socket), whose "OsJobId" names a job that the private cupsd keeps
// held on the queue P. The operator answers on a second connection with
// SUPERVISION.GetEvent and SUPERVISION.SetEvent.

// First: the reply codes name NO_DATA, which <netdb.h> defines as a macro.
#include <nuvara/com/NuvResource.h>

#include <nuvcore/bundle/Bundle.h>
#include <nuvcore/bundle/BundleRecord.h>

#include "ManagedPrinterService.h"
#include "PrintServiceBus.h"
#include "ResourceBundles.h"

#include <nuvtest/Poll.h>
#include <nuvtest/Skip.h>

#include <Poco/JSON/Parser.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <string>
#include <vector>

namespace {

using nuvtest::ManagedPrinterService;

// The printer's cancel command, ESC "Scs" CR, as the emulator records it.
constexpr const char* kCancelCommand = "Scs";

class OperatorWaitProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string reason = ManagedPrinterService::unavailableReason();
        if (!reason.empty())
            NUVTEST_SKIP_UNLESS_CI(reason);
        service_ = ManagedPrinterService::realService();
        const std::string failure = service_->startForPrinting();
        ASSERT_TRUE(failure.empty()) << failure;
        spoolerJob_ = service_->submitHeldJob(NUVSERVICE_CARD_PDF);
        ASSERT_GT(spoolerJob_, 0);
    }

    // The JSON-RPC error code of a request (0 for a result) and the
    // "content" text of its result.
    int call(const std::string& method, const std::string& params, std::string* content = nullptr) const
    {
        const std::string reply = service_->ask(method, params);
        const int code = ManagedPrinterService::errorCode(reply);
        if (code == 0 && content != nullptr) {
            try {
                auto object = Poco::JSON::Parser().parse(reply).extract<Poco::JSON::Object::Ptr>();
                *content = object->getObject("result")->getValue<std::string>("content");
            } catch (const std::exception&) {
                content->clear();
            }
        }
        return code;
    }
    static std::string pair(const std::string& key, const std::string& value)
    {
        return "{\"" + key + "\":\"" + value + "\"}";
    }

    // Stores one bundle over the resource socket; the id the service gave it
    // (empty on failure).
    std::string storeBundle(std::uint32_t type, const std::string& payload) const
    {
        return nuvtest::storeBundle(ManagedPrinterService::kPipe, ManagedPrinterService::kPrinter, type,
                                    payload);
    }

    // A new job of the printer that names the held spooler job: its error
    // code, the job's id in *job.
    int addJob(std::string* job) const
    {
        return call("PrintSlice.AddJob",
                    "{\"contentMap\":[" + pair("DeviceName", ManagedPrinterService::kPrinter) + "," +
                        pair("OsJobId", std::to_string(spoolerJob_)) + "]}",
                    job);
    }
    std::string addJob() const
    {
        std::string job;
        EXPECT_EQ(addJob(&job), 0);
        return job;
    }
    // One card of the job, its front in colour: the code of the first step
    // that fails, 0 when the card went through.
    int printCard(const std::string& job) const
    {
        std::string options;
        for (const char* text :
             {"GRibbonType", "RC_YMCKO", "GColorProfileMode", "NOPROFILE", "IGSendSpoolerSession", "OFF"})
            options.append(text).push_back('\0');
        const std::vector<unsigned char> file = printtest::bmp24(1016, 648, 0x30);
        std::string image(12, '\0');
        nuvcore::BundleRecord::writeWords(reinterpret_cast<unsigned char*>(image.data()), {1016, 648, 24});
        image.append(file.begin() + 54, file.end());
        const std::string optionsId = storeBundle(nuvcore::Bundle::OPTIONS, options);
        const std::string imageId = storeBundle(nuvcore::Bundle::BITMAP, image);
        if (optionsId.empty() || imageId.empty())
            return -1;
        for (const auto& [method, dataId] :
             {std::pair{"PrintSlice.SetOptions", optionsId}, std::pair{"PrintSlice.SetBitmap", imageId}}) {
            const int code =
                call(method, "{\"contentMap\":[" + pair("TRMXJobId", job) + "," + pair("DataId", dataId) +
                                 "," + pair("AutoDelete", "true") + "]}");
            if (code != 0)
                return code;
        }
        return call("PrintSlice.PrintFace", "{\"content\":\"" + job + "\"}");
    }
    int removeJob(const std::string& job) const
    {
        return call("PrintSlice.RemoveJob", "{\"contentMap\":[" + pair("TRMXJobId", job) + "]}");
    }

    // What SUPERVISION.GetEvent answers for the printer.
    std::string event() const
    {
        return ManagedPrinterService::resultText(service_->ask("SUPERVISION.GetEvent", R"({"device":"P"})"));
    }
    // Waits until the printer's job waits for an answer; the event's text.
    std::string waitingEvent() const
    {
        std::string text;
        ManagedPrinterService::pollEvery([&] {
            text = event();
            return !text.empty() && text != "NONE";
        });
        return text;
    }
    std::string answer(const std::string& action) const
    {
        return service_->ask("SUPERVISION.SetEvent", R"({"device":"P","action":")" + action + "\"}");
    }

    // Whether cupsd lists the spooler job among its ended jobs: a held job
    // never prints, so there it has been canceled.
    bool spoolerJobEnded() const
    {
        const nuvtest::ProgramResult listed = nuvtest::runProgram(
            "/usr/bin/lpstat", {"-W", "completed", "-o", ManagedPrinterService::kPrinter});
        const std::string name =
            std::string(ManagedPrinterService::kPrinter) + "-" + std::to_string(spoolerJob_);
        return listed.out.find(name + " ") != std::string::npos;
    }
    int cancelCommands() const
    {
        const auto all = service_->printer().commands();
        return static_cast<int>(std::count(all.begin(), all.end(), kCancelCommand));
    }
    int cardsDelivered() const { return service_->printer().state().job.cardsDelivered; }

    std::unique_ptr<ManagedPrinterService> service_;
    int spoolerJob_ = -1;
};

// The printer falls silent once the job has claimed it: the wait offers only
// CANCEL; the answer cancels the spooler job at once and sends the printer,
// which cannot hear it, no cancel command.
TEST_F(OperatorWaitProcessTest, OfflinePrinterCancelledByTheOperator)
{
    const std::string job = addJob();
    ASSERT_FALSE(job.empty()) << service_->sliceLog();
    const int cancelsBefore = cancelCommands();
    service_->printer().faultAlways(nuvemu::Fault::noAnswer(std::chrono::milliseconds(0)));
    // The card is handed once the service has seen the printer go.
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] {
        return service_->ask("SUPERVISION.GetInfos", "").find(R"("minor":"PRINTER_OFFLINE")") !=
               std::string::npos;
    }));
    auto printed = std::async(std::launch::async, [&] { return printCard(job); });

    ASSERT_EQ(waitingEvent(), "PRINTER_OFFLINE:CANCEL") << service_->sliceLog();
    EXPECT_FALSE(spoolerJobEnded());
    // An answer the event does not offer is refused and changes nothing.
    EXPECT_EQ(ManagedPrinterService::errorCode(answer("PRINTER_OFFLINE:OK")), 1001);
    EXPECT_EQ(event(), "PRINTER_OFFLINE:CANCEL");

    EXPECT_EQ(ManagedPrinterService::resultText(answer("PRINTER_OFFLINE:CANCEL")), "OK");
    ASSERT_EQ(printed.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    // The operator's cancel is what the job ends with, not the failed write
    // of the card's data, so that the back end ends the CUPS job canceled.
    EXPECT_EQ(printed.get(), 1705) << service_->sliceLog(); // the job was cancelled
    EXPECT_TRUE(spoolerJobEnded());
    EXPECT_EQ(cancelCommands(), cancelsBefore);
    EXPECT_EQ(cardsDelivered(), 0);

    service_->printer().clearFaults();
    removeJob(job);
}

// The spooler job is canceled while the job waits for the cover to be
// closed before its card: the job ends as canceled and the printer is told
// to cancel its job.
TEST_F(OperatorWaitProcessTest, SpoolerJobCanceledDuringAWait)
{
    const std::string job = addJob();
    ASSERT_FALSE(job.empty()) << service_->sliceLog();
    service_->printer().openCover();
    auto printed = std::async(std::launch::async, [&] { return printCard(job); });

    const std::string waiting = waitingEvent();
    ASSERT_EQ(waiting.substr(0, waiting.find(':')), "DEF_COVER_OPEN") << service_->sliceLog();
    const int cancelsBefore = cancelCommands();
    const nuvtest::ProgramResult canceled =
        nuvtest::runProgram("/usr/bin/cancel", {std::to_string(spoolerJob_)});
    ASSERT_EQ(canceled.exitCode, 0) << canceled.err;

    ASSERT_EQ(printed.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(printed.get(), 1705) << service_->sliceLog(); // "(W) Cannot perform action: job canceled"
    EXPECT_EQ(cancelCommands(), cancelsBefore + 1);
    EXPECT_EQ(event(), "NONE");
    EXPECT_EQ(cardsDelivered(), 0);
    EXPECT_EQ(removeJob(job), 0);
}

// The ribbon runs low: nobody answers and the job goes on by itself once
// the event's recovery period (10 s of wall-clock time) has passed. The
// warning's counters are the printer's stored record: read back after a
// restart of the service, they keep the warning from coming back at once.
TEST_F(OperatorWaitProcessTest, RibbonLowResumesByItselfAndItsCountersOutliveARestart)
{
    ASSERT_TRUE(service_->printer().raiseFlag("INF_RIBBON_LOW"));
    const std::string job = addJob();
    ASSERT_FALSE(job.empty()) << service_->sliceLog();
    auto printed = std::async(std::launch::async, [&] { return printCard(job); });

    ASSERT_EQ(waitingEvent(), "INF_RIBBON_LOW:OK") << service_->sliceLog();
    const auto waitBegan = std::chrono::steady_clock::now();
    ASSERT_EQ(printed.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    // The period is what ended the wait, not an early pass.
    EXPECT_GE(std::chrono::steady_clock::now() - waitBegan, std::chrono::seconds(9));
    EXPECT_EQ(printed.get(), 0) << service_->sliceLog();
    EXPECT_EQ(removeJob(job), 0);
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return cardsDelivered() >= 1; }))
        << service_->sliceLog();
    EXPECT_EQ(cardsDelivered(), 1);
    EXPECT_EQ(service_->service().lines("[UnexpectedEventHandler::handleAutoRecoverableUE] [handled]").size(),
              1u);
    EXPECT_TRUE(service_->service().lines("[UnexpectedEventHandler::handleButtonAction] [handled:").empty());

    const std::string restarted = service_->restart();
    ASSERT_TRUE(restarted.empty()) << restarted;
    const std::string next = addJob();
    ASSERT_FALSE(next.empty()) << service_->sliceLog();
    EXPECT_EQ(printCard(next), 0) << service_->sliceLog();
    EXPECT_EQ(removeJob(next), 0);
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return cardsDelivered() >= 2; }))
        << service_->sliceLog();
    // One wait in all, in the one log of both runs: the second job found the
    // counter where the first left it (a new record would start it due).
    EXPECT_EQ(service_->service().lines("[TRMXService::main] [Starting TRMX Service]").size(), 2u);
    EXPECT_EQ(service_->service().lines("[INF_RIBBON_LOW unexpected event found]").size(), 1u);
}

} // namespace
