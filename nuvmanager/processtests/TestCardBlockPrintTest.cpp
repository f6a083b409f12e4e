// The test card block's graphical card printed the whole way: the block's
// Print opens the frames' dialog, whose "Print" runs `lp` with the block's
// copies on the printer's queue of a private cupsd with our filter and back
// end; the real service prints the cards on the emulated printer it
// supervises, whose ledger counts them.
#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"
#include "GraphicalCardWidget.h"
#include "ImagePane.h"
#include "NuvQSpinBox.h"
#include "NuvTranslatedControls.h"
#include "PrintTestsCard.h"

#include "CupsPrintRoute.h"
#include "ManagedPrinterService.h"
#include "ProcessKit.h"

#include <nuvara/com/NuvService.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/QueueJobs.h>
#include <nuvtest/TestRoot.h>

#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cups/cups.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using nuvtest::CupsPrintRoute;
using nuvtest::ManagedPrinterService;

// A guard against a hang, never a measure: the service and CUPS run in real time.
constexpr int kHangGuardMs = 120000;

// The ids of the queue's jobs, completed ones included.
std::vector<int> jobIdsOf(const char* queue)
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        ids.push_back(jobs[i].id);
    }
    cupsFreeJobs(count, jobs);
    return ids;
}

// The files under `folder`, as paths relative to it.
std::vector<std::string> filesUnder(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code ignored;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        if (!it->is_directory(ignored)) {
            files.push_back(std::filesystem::relative(it->path(), folder, ignored).string());
        }
    }
    return files;
}

// TMPDIR pointed at a folder of the test's own (mode 0700) while it lives:
// the dialog puts its copy of the card there.
class PrivateTemp
{
public:
    PrivateTemp()
    {
        if (const char* previous = std::getenv("TMPDIR")) {
            previous_ = previous;
        }
        ::setenv("TMPDIR", dir_.path().c_str(), 1);
    }
    ~PrivateTemp()
    {
        if (previous_) {
            ::setenv("TMPDIR", previous_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }
    PrivateTemp(const PrivateTemp&) = delete;
    PrivateTemp& operator=(const PrivateTemp&) = delete;

    const std::string& path() const { return dir_.path(); }

private:
    nuvtest::TempDir dir_{"nuvcardprint"};
    std::optional<std::string> previous_;
};

TEST(TestCardBlockPrint, FiveCopiesOfTheGraphicalCardBecomeFiveCardsOnThePrinter)
{
    PROCESSTEST_REQUIRE_SERVICE();
    QTemporaryDir logs;
    nuvtest::LogCapture log{(logs.path() + QStringLiteral("/log.txt")).toStdString(),
                            Poco::Message::PRIO_INFORMATION, "%q %t", Poco::Message::PRIO_TRACE};
    ManagedPrinterService service("", CupsPrintRoute::kProperties, NUVSERVICE_PROGRAM);
    const std::string failure = CupsPrintRoute::start(service);
    ASSERT_TRUE(failure.empty()) << failure;
    processtest::addressFixtureService();
    // Made once cupsd runs: its helpers, as lp, could not reach a folder in there.
    PrivateTemp temp;
    const std::string serviceTemp = service.service().root().real("/tmp");
    const std::vector<std::string> serviceFilesBefore = filesUnder(serviceTemp);

    nuvtest::ManualClock clock; // nothing is asked unless the test asks
    std::unique_ptr<DeviceHandler> handler = processtest::fixturePrinterHandler();
    ASSERT_GE(handler->getGraphicalCards().size(), 2);

    {
        PrintTestsCard block(*handler, nullptr);
        block.show();
        GraphicalCardWidget& chooser = *block.graphicalChooser();
        // The printer's record, with its queue's name, as the handler
        // answers the chooser's binding.
        emit chooser.AskDeviceOfflineInfos();
        QTest::mouseClick(chooser.templatePanes().value(1), Qt::LeftButton);
        ASSERT_EQ(chooser.selectedIndex(), 1);
        block.copiesSpinBox()->setValue(5);
        QSignalSpy finished(&chooser, &GraphicalCardWidget::printFinished);

        block.graphicalPrintButton()->pressed();
        ASSERT_TRUE(QTest::qWaitFor([&] { return block.graphicalDialog()->isVisible(); }, kHangGuardMs));
        chooser.printButton()->click();
        EXPECT_FALSE(block.graphicalDialog()->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kHangGuardMs)) << log.text();
        ASSERT_TRUE(finished.at(0).at(0).toBool()) << log.text();
    }

    // One job of five copies of that picture, fitted to the card.
    const std::vector<int> jobs = jobIdsOf(ManagedPrinterService::kPrinter);
    ASSERT_EQ(jobs.size(), 1U);
    const std::vector<nuvtest::QueueJob> queued = nuvtest::jobsOf(ManagedPrinterService::kPrinter);
    ASSERT_EQ(queued.size(), 1U);
    EXPECT_EQ(queued.front().copies, 5);
    EXPECT_EQ(queued.front().fitToPage, std::optional<bool>(true));
    EXPECT_EQ(queued.front().orientation, 3);
    EXPECT_EQ(queued.front().sides, "one-sided");

    service.cupsd().waitForJobCompleted(jobs.front(), std::chrono::milliseconds(kHangGuardMs));
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] {
        return service.printer().state().job.cardsDelivered >= 5;
    })) << service.sliceLog();
    EXPECT_EQ(service.printer().state().job.cardsDelivered, 5) << service.sliceLog();

    // Nothing of the card is left behind: neither the block's copy nor the
    // service's.
    EXPECT_EQ(filesUnder(temp.path()), std::vector<std::string>{});
    EXPECT_EQ(filesUnder(serviceTemp), serviceFilesBefore);
}

} // namespace
