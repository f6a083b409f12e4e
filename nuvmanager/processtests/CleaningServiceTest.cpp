// The advanced cleaning of a printer the service supervises: the wizard on
// the printer's real handler, whose requests and cleaning commands go
// through the real nuvservice to the emulated printer.
#include "AdvancedCleaningWizard.h"
#include "CardCleaningStep.h"
#include "GenericWizardStep.h"
#include "InfosClasses.h"

#include "ManagedPrinterService.h"
#include "ProcessKit.h"

#include <nuvemu/StatusFlags.h>
#include <nuvtest/LogCapture.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using nuvtest::ManagedPrinterService;

// A guard against a hang, never a measure: the service runs in real time.
constexpr int kHangGuardMs = 120000;

bool waitFor(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, kHangGuardMs);
}

int indexOf(const GenericWizardWidget& wizard)
{
    return int(wizard.pages().indexOf(wizard.currentPage()));
}

// Next on the current page once the page allows it; true when it moved on.
bool next(GenericWizardWidget& wizard)
{
    const int from = indexOf(wizard);
    if (!waitFor([&] { return wizard.nextButton()->isEnabled(); })) {
        ADD_FAILURE() << "Next never enabled on page " << from;
        return false;
    }
    wizard.onNextPressed();
    return indexOf(wizard) == from + 1;
}

TEST(CleaningThroughTheService, TheTShapedCardCleaningRunsOnTheSupervisedPrinter)
{
#if defined(__SANITIZE_THREAD__)
    // Skipped as the window's end-to-end runs are: under ThreadSanitizer
    // every reservation of the infos thread finds the supervised printer
    // busy, so the cleaning command is never sent.
    GTEST_SKIP() << "not under ThreadSanitizer";
#endif
    processtest::ensureApplication();
    PROCESSTEST_REQUIRE_SERVICE();
    QTemporaryDir dir;
    nuvtest::LogCapture log{(dir.path() + QStringLiteral("/log.txt")).toStdString(),
                            Poco::Message::PRIO_INFORMATION, "%q %t", Poco::Message::PRIO_TRACE};
    ManagedPrinterService service("", "", NUVSERVICE_PROGRAM);
    nuvemu::Printer& printer = service.printer();
    // Fed by hand and in rewrite mode, no warning; a Wi-Fi network name for
    // the handler's first reads.
    printer.update([](nuvemu::PrinterState& s) { s.settings.wifiSsid = "nuvara-lab"; });
    for (const char* flag : {"CFG_FEED_MANUALLY", "CFG_REWRITE"}) {
        ASSERT_TRUE(printer.raiseFlag(flag)) << flag;
    }
    {
        const std::string failure = service.startSupervised();
        ASSERT_TRUE(failure.empty()) << failure;
    }
    processtest::addressFixtureService();
    printer.clearRecord();
    auto sent = [&printer](const std::string& command) {
        const std::vector<std::string> commands = printer.commands();
        return std::count(commands.begin(), commands.end(), command);
    };

    std::unique_ptr<DeviceHandler> handler = processtest::fixturePrinterHandler();
    // The feeder as the handler last published it: the pages hear the same.
    bool feederEmpty = false;
    QObject::connect(handler->getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_StatusInfos),
                     &InfosHandler::newInfos, [&feederEmpty](const GenericInfos& infos) {
                         if (const auto* status = dynamic_cast<const StatusInfos*>(&infos)) {
                             feederEmpty = status->isFeederEmpty();
                         }
                     });
    {
        AdvancedCleaningWizard wizard(*handler);
        wizard.reinitWizard();
        ASSERT_TRUE(next(wizard));
        // The preparation page's command answered (it asks for a status
        // then), the feeder emptied: the card page.
        QSignalSpy answered(wizard.pages().at(2), &GenericWizardStep::AskStatusInfos);
        ASSERT_TRUE(next(wizard));
        ASSERT_TRUE(waitFor([&] { return !answered.isEmpty(); })) << log.text();
        printer.loadCards(0, 0);
        ASSERT_TRUE(printer.raiseFlag(nuvemu::StatusFlags::kFeederEmpty));
        ASSERT_TRUE(waitFor([&] {
            emit wizard.pages().at(2)->AskStatusInfos();
            return feederEmpty;
        }));
        ASSERT_TRUE(next(wizard));
        auto* page = static_cast<CardCleaningStep*>(wizard.currentPage());
        ASSERT_TRUE(waitFor([&] { return page->inBeforeState(); }))
            << page->titleLabel()->text().toStdString() << "\n"
            << log.text();
        EXPECT_EQ(sent("Scp;T card"), 0);

        // The card in the feeder starts the cleaning; "OK" shows the page's
        // after view; Next once the card has been taken out.
        printer.loadCards(1, 0);
        ASSERT_TRUE(waitFor([&] {
            emit page->AskStatusInfos();
            return page->afterView()->isVisibleTo(page);
        })) << log.text();
        EXPECT_EQ(sent("Scp;T card"), 1) << log.text();
        ASSERT_TRUE(waitFor([&] { return !feederEmpty; }));
        EXPECT_FALSE(wizard.nextButton()->isEnabled()) << "the card is still in the feeder";
        printer.loadCards(0, 0);
        ASSERT_TRUE(printer.raiseFlag(nuvemu::StatusFlags::kFeederEmpty));
        ASSERT_TRUE(waitFor([&] {
            emit page->AskStatusInfos();
            return wizard.nextButton()->isEnabled();
        }));
        EXPECT_EQ(sent("Scp;T card"), 1);
    }
    // The cleaning command reached the printer through the service.
    const std::vector<std::string> lines = service.service().lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Scp;T card") != std::string::npos;
    })) << service.sliceLog();
    handler.reset();
}

} // namespace
