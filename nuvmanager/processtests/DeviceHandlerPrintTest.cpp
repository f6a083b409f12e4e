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

#include <nuvara/com/NuvService.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>

#include <QCoreApplication>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using nuvtest::CupsPrintRoute;
using nuvtest::ManagedPrinterService;

// A guard against a hang, never a measure: the service and CUPS run in real time.
constexpr int kHangGuardMs = 120000;

TEST(DeviceHandlerPrint, ACardPrintedThroughCupsStartsThenFinishesThePrintingOnce)
{
    static int argc = 1;
    static char name[] = "nuvmanager_process_tests";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        new QCoreApplication(argc, argv);
    }
    const std::string unavailable = ManagedPrinterService::unavailableReason();
    if (!unavailable.empty()) {
        NUVTEST_SKIP_UNLESS_CI(unavailable);
    }
    QTemporaryDir dir;
    nuvtest::LogCapture log{(dir.path() + QStringLiteral("/log.txt")).toStdString(),
                            Poco::Message::PRIO_INFORMATION, "%q %t", Poco::Message::PRIO_TRACE};
    ManagedPrinterService service("", CupsPrintRoute::kProperties, NUVSERVICE_PROGRAM);
    const std::string failure = CupsPrintRoute::start(service);
    ASSERT_TRUE(failure.empty()) << failure;
    nuvara::NuvService::getSharedInstance()->setUrl(std::string("/var/run/") + ManagedPrinterService::kPipe +
                                                    ".sock");

    nuvtest::ManualClock clock; // nothing is asked unless the test asks
    DeviceOfflineInfos record;
    record._deviceID = QString::fromLatin1(ManagedPrinterService::kPrinter);
    record._name = record._deviceID;
    record._modelName = QStringLiteral("Nuvara Corvel 2");
    record._model = NUVARA_MODEL_CORVEL_2;
    record._isSupervised = true;
    QMap<GenericInfos::InfosType, InfosHandler*> shared;
    std::unique_ptr<DeviceHandler> handler(
        DeviceHandlerFactory::newDeviceHandler(record, true, shared, DeviceComStrategy::NuvManager));
    handler->init(record, shared, DeviceComStrategy::NuvManager);
    std::vector<std::string> events;
    int publications = 0;
    QObject::connect(handler.get(), &DeviceHandler::onPrinterPrintStarted,
                     [&] { events.push_back("started"); });
    QObject::connect(handler.get(), &DeviceHandler::onPrinterPrintFinished,
                     [&] { events.push_back("finished"); });
    QObject::connect(handler.get(), &DeviceHandler::isPrinterReady, [&] { ++publications; });
    InfosHandler* status = handler->getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_StatusInfos);
    ASSERT_NE(status, nullptr);
    // The print queue's answers: one query at a time, so once two more have
    // come, the first of them has been judged.
    auto lpstatAnswers = [&] {
        std::size_t count = 0;
        for (const std::string& line : log.lines()) {
            count += line.find("lpstat output:") != std::string::npos ? 1 : 0;
        }
        return count;
    };
    // Asks the status again and again until `done`; an unchanged status is
    // not published (and asks no print queue), a changed one is.
    auto watchUntil = [&](auto done) {
        return QTest::qWaitFor(
            [&] {
                status->UpdateInfos();
                return QTest::qWaitFor(done, 200);
            },
            kHangGuardMs);
    };

    ASSERT_TRUE(watchUntil([&] { return publications >= 1 && lpstatAnswers() >= 1; })) << log.text();
    EXPECT_TRUE(events.empty()) << "an idle queue";

    // The cover open, the job waits at its first card: the queue is busy
    // for as long as the test needs.
    service.printer().openCover();
    std::string error;
    const int job = CupsPrintRoute::lp({}, &error);
    ASSERT_GT(job, 0) << error;
    ASSERT_TRUE(watchUntil([&] { return !events.empty(); })) << log.text();
    EXPECT_EQ(events, std::vector<std::string>{"started"});

    service.printer().closeCover();
    service.cupsd().waitForJobCompleted(job, std::chrono::milliseconds(kHangGuardMs));
    EXPECT_EQ(service.printer().state().job.cardsDelivered, 1) << service.sliceLog();
    ASSERT_TRUE(watchUntil([&] { return events.size() >= 2; })) << log.text();

    // Two more statuses of the idle printer, each with its print queue
    // query: nothing more.
    for (const bool open : {true, false}) {
        const int published = publications;
        const std::size_t answered = lpstatAnswers();
        open ? service.printer().openCover() : service.printer().closeCover();
        ASSERT_TRUE(watchUntil([&] { return publications > published && lpstatAnswers() > answered; }))
            << log.text();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished"}));
    EXPECT_FALSE(handler->GetPrintDetected());
}

} // namespace
