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

#include "CardPrintKit.h"
#include "CupsPrintRoute.h"
#include "ManagedPrinterService.h"
#include "ProcessKit.h"

#include <nuvara/com/NuvService.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/TestRoot.h>

#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using nuvtest::CupsPrintRoute;
using nuvtest::ManagedPrinterService;

// A guard against a hang, never a measure: the service and CUPS run in real time.
constexpr int kHangGuardMs = 120000;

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
    processtest::PrivateTemp temp;
    const std::string serviceTemp = service.service().root().real("/tmp");
    const std::vector<std::string> serviceFilesBefore = processtest::filesUnder(serviceTemp);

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
        // Until lp has taken the job, neither Print asks for another one.
        EXPECT_FALSE(chooser.printButton()->isEnabled());
        EXPECT_FALSE(block.graphicalPrintButton()->isEnabled());
        QTest::mouseClick(block.graphicalPrintButton(), Qt::LeftButton);
        EXPECT_FALSE(block.graphicalDialog()->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kHangGuardMs)) << log.text();
        ASSERT_TRUE(finished.at(0).at(0).toBool()) << log.text();
        EXPECT_TRUE(chooser.printButton()->isEnabled());
        EXPECT_TRUE(block.graphicalPrintButton()->isEnabled());
    }

    // One job of 5 copies of that picture, fitted to the card (no second
    // job); nothing of the card is left behind: neither the block's copy nor
    // the service's.
    processtest::expectCardsPrinted(service, 5, temp.path(), serviceTemp, serviceFilesBefore, kHangGuardMs);
}

} // namespace
