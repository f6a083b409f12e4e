// A card printed through CUPS while the printer's device handler watches:
// `lp` on the private cupsd's queue, our filter and back end, the real
// service that supervises the emulated printer. The handler publishes the
// printer's status (through the service) and asks the print queue (lpstat,
// the fixture's cupsd) at each publication.
#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"
#include "InfosHandler.h"

#include "CupsPrintRoute.h"
#include "ManagedPrinterService.h"
#include "ProcessKit.h"

#include <nuvara/com/NuvService.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using nuvtest::CupsPrintRoute;
using nuvtest::ManagedPrinterService;

// A guard against a hang, never a measure: the service and CUPS run in real time.
constexpr int kHangGuardMs = 120000;

// The printer's handler on the supervised, emulated printer, and what it
// tells: its print events, its status publications and the print queue's
// answers in the log.
class DeviceHandlerPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        processtest::ensureApplication();
        PROCESSTEST_REQUIRE_SERVICE();
        log_ = std::make_unique<nuvtest::LogCapture>((dir_.path() + QStringLiteral("/log.txt")).toStdString(),
                                                     Poco::Message::PRIO_INFORMATION, "%q %t",
                                                     Poco::Message::PRIO_TRACE);
        service_ =
            std::make_unique<ManagedPrinterService>("", CupsPrintRoute::kProperties, NUVSERVICE_PROGRAM);
        // A Wi-Fi network name for the handler's first reads (an empty one
        // is not answered: each read would wait out its time-out).
        service_->printer().update([](nuvemu::PrinterState& s) { s.settings.wifiSsid = "nuvara-lab"; });
        const std::string failure = CupsPrintRoute::start(*service_);
        ASSERT_TRUE(failure.empty()) << failure;
        processtest::addressFixtureService();

        handler_ = processtest::fixturePrinterHandler();
        QObject::connect(handler_.get(), &DeviceHandler::onPrinterPrintStarted,
                         [this] { events_.push_back("started"); });
        QObject::connect(handler_.get(), &DeviceHandler::onPrinterPrintFinished,
                         [this] { events_.push_back("finished"); });
        QObject::connect(handler_.get(), &DeviceHandler::isPrinterReady, [this](const QString&, bool ready) {
            ++publications_;
            lastReady_ = ready;
        });
        status_ = handler_->getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_StatusInfos);
        ASSERT_NE(status_, nullptr);
    }

    void TearDown() override { handler_.reset(); }

    // The print queue's answers: one query at a time, so once two more have
    // come, the first of them has been judged.
    std::size_t lpstatAnswers() const
    {
        std::size_t count = 0;
        for (const std::string& line : log_->lines()) {
            count += line.find("lpstat output:") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Asks the status again and again until `done`; an unchanged status is
    // not published (and asks no print queue), a changed one is.
    template <typename Done>
    bool watchUntil(Done done)
    {
        return QTest::qWaitFor(
            [&] {
                status_->UpdateInfos();
                return QTest::qWaitFor(done, 200);
            },
            kHangGuardMs);
    }

    ManagedPrinterService& service() { return *service_; }
    std::string logText() const { return log_->text(); }

    QTemporaryDir dir_;
    nuvtest::ManualClock clock_; // nothing is asked unless the test asks
    std::unique_ptr<nuvtest::LogCapture> log_;
    std::unique_ptr<ManagedPrinterService> service_;
    std::unique_ptr<DeviceHandler> handler_;
    InfosHandler* status_ = nullptr;
    std::vector<std::string> events_;
    int publications_ = 0;
    bool lastReady_ = false; // the readiness published last
};

TEST_F(DeviceHandlerPrint, ACardPrintedThroughCupsStartsThenFinishesThePrintingOnce)
{
    ASSERT_TRUE(watchUntil([&] { return publications_ >= 1 && lpstatAnswers() >= 1; })) << logText();
    EXPECT_TRUE(events_.empty()) << "an idle queue";

    // The cover open, the job waits at its first card: the queue is busy
    // for as long as the test needs.
    service().printer().openCover();
    std::string error;
    const int job = CupsPrintRoute::lp({}, &error);
    ASSERT_GT(job, 0) << error;
    // The handler judges the opened cover by the print queue's answer at the
    // status it reads next (nothing is read unless the test asks): only once
    // the scheduler has begun the job does that answer show it printing.
    service().cupsd().waitForState(ManagedPrinterService::kPrinter, 4,
                                   std::chrono::milliseconds(kHangGuardMs));
    // A status read asked before the cover opened may still have been in
    // flight and brought the opened cover before the job began (the queue
    // then idle): the feeder runs empty as well, a change that only a status
    // read from now on can bring.
    service().printer().loadCards(0, 0);
    ASSERT_TRUE(watchUntil([&] { return !events_.empty(); })) << logText();
    EXPECT_EQ(events_, std::vector<std::string>{"started"});

    service().printer().loadCards(100, 50);
    service().printer().closeCover();
    service().cupsd().waitForJobCompleted(job, std::chrono::milliseconds(kHangGuardMs));
    EXPECT_EQ(service().printer().state().job.cardsDelivered, 1) << service().sliceLog();
    ASSERT_TRUE(watchUntil([&] { return events_.size() >= 2; })) << logText();

    // Two more statuses of the idle printer, each judged against the print
    // queue's answer to it: nothing more. A publication or an answer still
    // due from before the change is no sign of it: the test waits for the
    // readiness the change brings, then for the queue's answer to it.
    ASSERT_TRUE(watchUntil([&] { return !handler_->isAskingPrintQueue(); })) << logText();
    for (const bool open : {true, false}) {
        const int published = publications_;
        open ? service().printer().openCover() : service().printer().closeCover();
        ASSERT_TRUE(watchUntil([&] {
            return publications_ > published && lastReady_ == !open && !handler_->isAskingPrintQueue();
        })) << logText();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(events_, (std::vector<std::string>{"started", "finished"}));
    EXPECT_FALSE(handler_->GetPrintDetected());
}

// lpstat held at a gate: the handler runs the first lpstat of PATH, a
// script that notes each of its queries and holds it until the gate is open.
class DeviceHandlerPrintGated : public DeviceHandlerPrint
{
protected:
    void SetUp() override
    {
        const QString bin = dir_.path() + QStringLiteral("/bin");
        gate_ = dir_.path() + QStringLiteral("/gate");
        runs_ = dir_.path() + QStringLiteral("/runs");
        ASSERT_TRUE(QDir().mkpath(bin));
        QFile script(bin + QStringLiteral("/lpstat"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Only the handler's query ("-o -p <queue>") is noted and held.
        script.write(QStringLiteral("#!/bin/sh\nif [ \"$1\" = -o ]; then\n  echo run >> '%1'\n"
                                    "  while [ ! -e '%2' ]; do sleep 0.01; done\nfi\n"
                                    "exec /usr/bin/lpstat \"$@\"\n")
                         .arg(runs_, gate_)
                         .toUtf8());
        script.close();
        ASSERT_TRUE(
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        ASSERT_TRUE(openGate());
        savedPath_ = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
        ::setenv("PATH", (bin.toStdString() + ":" + savedPath_).c_str(), 1);
        DeviceHandlerPrint::SetUp();
    }

    void TearDown() override
    {
        openGate();
        DeviceHandlerPrint::TearDown();
        ::setenv("PATH", savedPath_.c_str(), 1);
    }

    qsizetype queueRuns() const
    {
        QFile file(runs_);
        return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
    }
    bool openGate() const
    {
        QFile file(gate_);
        return file.open(QIODevice::WriteOnly);
    }
    bool closeGate() const { return QFile::remove(gate_); }

    QString gate_;
    QString runs_;
    std::string savedPath_;
};

// A status published while the queue is being asked gets a query of its
// own once the running one has answered, without any later change of status.
TEST_F(DeviceHandlerPrintGated, AStatusPublishedWhileTheQueueIsAskedIsAskedAgain)
{
    // The first status and its query, answered at once.
    ASSERT_TRUE(openGate());
    ASSERT_TRUE(watchUntil([&] { return publications_ >= 1 && lpstatAnswers() >= 1; })) << logText();
    // Every query that began has answered and none is due: none is left to
    // slip past the gate.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !handler_->isAskingPrintQueue(); }, kHangGuardMs)) << logText();
    ASSERT_EQ(std::size_t(queueRuns()), lpstatAnswers());
    ASSERT_TRUE(closeGate());
    const qsizetype before = queueRuns();
    const std::size_t answered = lpstatAnswers();

    // The cover opens: its query waits at the gate. The cover closes while
    // it waits: that status is published too.
    service().printer().openCover();
    ASSERT_TRUE(watchUntil([&] { return queueRuns() > before; })) << logText();
    const int published = publications_;
    service().printer().closeCover();
    ASSERT_TRUE(watchUntil([&] { return publications_ > published; })) << logText();
    EXPECT_EQ(queueRuns(), before + 1) << "one query at a time";

    // The gate opens: the waiting query answers, then the queue is asked
    // once more for the status that came meanwhile, with no new status.
    ASSERT_TRUE(openGate());
    EXPECT_TRUE(QTest::qWaitFor([&] { return lpstatAnswers() >= answered + 2; }, kHangGuardMs)) << logText();
    EXPECT_EQ(queueRuns(), before + 2);
    EXPECT_TRUE(events_.empty()) << "an idle queue throughout";
}

} // namespace
