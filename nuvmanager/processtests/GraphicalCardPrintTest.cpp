// The graphical test card printed the whole way: the dialog's "Print" runs
// `lp` on the printer's queue of a private cupsd with our filter and back
// end, the real service prints the cards on the emulated printer it
// supervises. The dialog finds the queue through the printer's own handler.
// CUPS makes the template fitted to the card a page of 1015 pixels, a width
// whose bitmap rows the filter pads.
#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"
#include "GraphicalCardWidget.h"
#include "ImagePane.h"

#include "CardPrintKit.h"
#include "CupsPrintRoute.h"
#include "ManagedPrinterService.h"
#include "ProcessKit.h"

#include <nuvara/com/NuvService.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/TestRoot.h>

#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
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

TEST(GraphicalCardPrint, ThreeCopiesOfTheChosenTemplateBecomeThreeCardsOnThePrinter)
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
        GraphicalCardWidget dialog(*handler);
        // The printer's record, with its queue's name, as the handler
        // answers the dialog's binding.
        emit dialog.AskDeviceOfflineInfos();
        QTest::mouseClick(dialog.templatePanes().value(1), Qt::LeftButton);
        ASSERT_EQ(dialog.selectedIndex(), 1);
        dialog.copies = 3;
        QSignalSpy closed(&dialog, &GraphicalCardWidget::closeGraphicalCardDialog);
        QSignalSpy finished(&dialog, &GraphicalCardWidget::printFinished);

        dialog.printButton()->click();
        EXPECT_EQ(closed.count(), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kHangGuardMs)) << log.text();
        ASSERT_TRUE(finished.at(0).at(0).toBool()) << log.text();
        EXPECT_EQ(dialog.errorDialog(), nullptr);
    }

    // One job of 3 copies of that picture, fitted to the card; nothing of
    // the card is left behind: neither the dialog's copy nor the service's.
    processtest::expectCardsPrinted(service, 3, temp.path(), serviceTemp, serviceFilesBefore, kHangGuardMs);
}

} // namespace
