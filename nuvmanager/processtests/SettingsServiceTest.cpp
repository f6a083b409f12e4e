// The settings frame of a printer the service supervises: every page built
// on the printer's real handler, whose readings and writings go through the
// real nuvservice to the emulated printer.
#include "ClockedSpinBox.h"
#include "InfosHandler.h"
#include "LaminationEdit.h"
#include "LaminationSettings.h"
#include "NuvMultiButtonWidget.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "PrintHeadReplacement.h"
#include "PrinterPage.h"
#include "PrinterStandbyMode.h"
#include "RefusedWriteNotice.h"
#include "RewritableCardsOptions.h"
#include "SettingsCentralWidget.h"

#include "ManagedPrinterService.h"
#include "ProcessKit.h"

#include <nuvemu/PrinterProfile.h>
#include <nuvtest/LogCapture.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using nuvtest::ManagedPrinterService;

// A guard against a hang, never a measure: the service runs in real time.
constexpr int kHangGuardMs = 120000;

bool waitFor(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, kHangGuardMs);
}

// The printer's setting writes ("P..." commands) of `prefix`, in their order.
std::vector<std::string> writesOf(const nuvemu::Printer& printer, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const std::string& command : printer.commands()) {
        if (command.rfind(prefix, 0) == 0) {
            found.push_back(command);
        }
    }
    return found;
}

// Opening the frame reads the standby delay through the service and writes
// nothing; the operator's choice reaches the printer through the service and
// is read back.
TEST(SettingsThroughTheService, TheStandbyDelayIsReadWrittenAndReadBackOnTheSupervisedPrinter)
{
#if defined(__SANITIZE_THREAD__)
    // As the other end-to-end runs on the supervised printer: under
    // ThreadSanitizer each reservation of the infos thread finds the
    // printer busy.
    GTEST_SKIP() << "not under ThreadSanitizer";
#endif
    processtest::ensureApplication();
    PROCESSTEST_REQUIRE_SERVICE();
    QTemporaryDir dir;
    nuvtest::LogCapture log{(dir.path() + QStringLiteral("/log.txt")).toStdString(),
                            Poco::Message::PRIO_INFORMATION, "%q %t", Poco::Message::PRIO_TRACE};
    ManagedPrinterService service("", "", NUVSERVICE_PROGRAM);
    nuvemu::Printer& printer = service.printer();
    printer.update([](nuvemu::PrinterState& s) {
        s.standbySeconds = "0";
        s.settings.wifiSsid = "nuvara-lab";
    });
    {
        const std::string failure = service.startSupervised();
        ASSERT_TRUE(failure.empty()) << failure;
    }
    processtest::addressFixtureService();
    printer.clearRecord();

    std::unique_ptr<DeviceHandler> handler = processtest::fixturePrinterHandler();
    {
        SettingsCentralWidget frame(*handler, QStringLiteral("Corvel 2"));
        auto* page = qobject_cast<PrinterPage*>(frame.page(GenericSettingPage::PrinterPageID));
        ASSERT_NE(page, nullptr);
        PrinterStandbyMode* block = page->standbyMode();
        ASSERT_NE(block, nullptr);
        emit block->AskStandBy();
        // Off on the printer: the box clear and the model's default delay
        // proposed.
        ASSERT_TRUE(waitFor([&] {
            return block->standbyTime()->value() == 10 && printer.commands().size() > 0;
        })) << log.text();
        EXPECT_FALSE(block->standbyCheckBox()->isChecked());
        EXPECT_TRUE(writesOf(printer, "Pst").empty()) << "opening the pages writes nothing";

        block->standbyCheckBox()->click();
        ASSERT_TRUE(waitFor([&] { return printer.state().standbySeconds == "600"; })) << log.text();
        EXPECT_EQ(writesOf(printer, "Pst"), std::vector<std::string>{"Pst;600"});

        {
            const QSignalBlocker blocker(block->standbyTime());
            block->standbyTime()->setValue(1);
        }
        emit block->AskStandBy();
        ASSERT_TRUE(waitFor([&] {
            return block->standbyTime()->value() == 10 && block->standbyCheckBox()->isChecked();
        })) << log.text();
        EXPECT_EQ(writesOf(printer, "Pst").size(), 1U);
    }
    // The write reached the printer through the service.
    const std::vector<std::string> lines = service.service().lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Pst;600") != std::string::npos;
    })) << service.sliceLog();
    handler.reset();
}

// The switch to rewritable cards on the supervised printer without a ribbon:
// the printing mode goes to the printer through the service, then the block
// writes the mode setting.
TEST(SettingsThroughTheService, TheRewriteModeSwitchReachesTheSupervisedPrinter)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "not under ThreadSanitizer";
#endif
    processtest::ensureApplication();
    PROCESSTEST_REQUIRE_SERVICE();
    QTemporaryDir dir;
    nuvtest::LogCapture log{(dir.path() + QStringLiteral("/log.txt")).toStdString(),
                            Poco::Message::PRIO_INFORMATION, "%q %t", Poco::Message::PRIO_TRACE};
    // A queue whose configuration keeps the printing mode (ribbon printing).
    ManagedPrinterService service("", "", NUVSERVICE_PROGRAM, "", "nuvara-settings.ppd");
    nuvemu::Printer& printer = service.printer();
    printer.update([](nuvemu::PrinterState& s) {
        s.settings.printingMode = "0";
        s.settings.wifiSsid = "nuvara-lab";
    });
    ASSERT_TRUE(printer.raiseFlag("WAR_NO_RIBBON"));
    {
        const std::string failure = service.startSupervised();
        ASSERT_TRUE(failure.empty()) << failure;
    }
    processtest::addressFixtureService();
    printer.clearRecord();

    std::unique_ptr<DeviceHandler> handler = processtest::fixturePrinterHandler();
    {
        RewritableCardsOptions block(*handler, nullptr);
        QStringList modeWrites;
        QObject::connect(&block, &ConnectedQWidget::SetGPrintingMode, &block,
                         [&modeWrites](const NuvVariant& v) { modeWrites << v.toString(); });
        // The mode's first delivery initialises the block; the next one is
        // the printer's current mode.
        int modes = 0;
        QObject::connect(handler->getInfosHandlerContainer()[GenericInfos::IT_GPrintingModeSettingInfos],
                         &InfosHandler::newInfos, &block, [&modes] { ++modes; });
        handler->getInfosHandlerContainer()[GenericInfos::IT_StatusInfos]->UpdateInfos();
        emit block.AskGPrintingMode();
        ASSERT_TRUE(waitFor([&] { return modes > 0; })) << log.text();
        if (!block.printingModeSet()) {
            emit block.AskGPrintingMode();
        }
        ASSERT_TRUE(waitFor([&] { return block.printingModeSet() && block.hasNoRibbon(); })) << log.text();
        EXPECT_EQ(block.printingModeButtons()->buttonGroup()->checkedId(), 0);
        printer.clearRecord();

        // A switch that finds the printer reserved by the service's own
        // requests is refused and puts "D2T2 printing" back (slow runs under
        // the sanitizers): the operator's next try.
        QButtonGroup* group = block.printingModeButtons()->buttonGroup();
        for (int attempt = 0; attempt < 20 && !modeWrites.contains("1"); ++attempt) {
            group->button(1)->click();
            ASSERT_TRUE(waitFor([&] { return modeWrites.contains("1") || group->checkedId() == 0; }))
                << log.text();
        }
        ASSERT_TRUE(modeWrites.contains("1")) << log.text() << service.sliceLog();
        EXPECT_EQ(printer.state().settings.printingMode, "1");
        EXPECT_EQ(writesOf(printer, "Ppmode"), std::vector<std::string>{"Ppmode;1"});
        // The service owns the supervised printer's error management: the
        // manager leaves it alone.
        EXPECT_TRUE(writesOf(printer, "Pem;").empty());
    }
    const std::vector<std::string> lines = service.service().lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Ppmode;1") != std::string::npos;
    })) << service.sliceLog();
    handler.reset();
}

// What the supervised printer refuses through the service reaches the
// blocks as a refusal: a lamination speed (the profile
// "lamination-settings-refused") is shown again at the printer's value with
// the block's warning, and a kit number ("kit-number-refused") restarts
// nothing and is shown as not stored.
TEST(SettingsThroughTheService, RefusedWritesOfTheSupervisedPrinterAreShown)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "not under ThreadSanitizer";
#endif
    processtest::ensureApplication();
    PROCESSTEST_REQUIRE_SERVICE();
    QTemporaryDir dir;
    nuvtest::LogCapture log{(dir.path() + QStringLiteral("/log.txt")).toStdString(),
                            Poco::Message::PRIO_INFORMATION, "%q %t", Poco::Message::PRIO_TRACE};
    ManagedPrinterService service("", "", NUVSERVICE_PROGRAM);
    nuvemu::Printer& printer = service.printer();
    ASSERT_TRUE(printer.fitModule(1, true));
    printer.update([](nuvemu::PrinterState& s) {
        s.laminationModules[0].speedFront = "10";
        s.settings.wifiSsid = "nuvara-lab";
    });
    {
        const std::string failure = service.startSupervised();
        ASSERT_TRUE(failure.empty()) << failure;
    }
    processtest::addressFixtureService();
    const auto refuseAs = [&printer](const char* profile) {
        for (const auto& [command, reply] : nuvemu::PrinterProfile::loadNamed(profile).replies) {
            printer.setReply(command, reply);
        }
    };

    std::unique_ptr<DeviceHandler> handler = processtest::fixturePrinterHandler();
    {
        Lamination1Settings block(*handler, nullptr);
        emit block.AskFrontLaminationSpeed1();
        ASSERT_TRUE(waitFor([&] { return block.frontSpeedSlider()->getValue() == 10; })) << log.text();
        refuseAs("lamination-settings-refused");
        printer.clearRecord();
        block.frontSpeedSlider()->setValue(15);
        ASSERT_TRUE(waitFor([&] { return !block.refusedWriteNotice()->isHidden(); }))
            << log.text() << service.sliceLog();
        EXPECT_EQ(writesOf(printer, "Clam;1;Pepss"), std::vector<std::string>{"Clam;1;Pepss;ss1;15"});
        ASSERT_TRUE(waitFor([&] { return block.frontSpeedSlider()->getValue() == 10; })) << log.text();
        EXPECT_EQ(printer.state().laminationModules[0].speedFront, "10");
    }
    {
        PrintHeadReplacement block(*handler, nullptr);
        handler->getInfosHandlerContainer()[GenericInfos::IT_StatusInfos]->UpdateInfos();
        ASSERT_TRUE(waitFor([&] { return block.kitNumberLine()->isEnabled(); })) << log.text();
        refuseAs("kit-number-refused");
        printer.clearRecord();
        QTest::keyClicks(block.kitNumberLine(), QStringLiteral("123-ABCDEFGH"));
        block.validateButton()->click();
        ASSERT_TRUE(waitFor([&] { return !block.kitRefusal()->isHidden(); }))
            << log.text() << service.sliceLog();
        EXPECT_EQ(writesOf(printer, "Pkn"), std::vector<std::string>{"Pkn;123-ABCDEFGH"});
        EXPECT_TRUE(writesOf(printer, "Phn").empty());
        EXPECT_TRUE(writesOf(printer, "Srs").empty()) << "no restart";
        EXPECT_EQ(block.confirmationDialog(), nullptr);
        EXPECT_EQ(block.progressDialog(), nullptr);
    }
    // Both went through the service.
    const std::vector<std::string> lines = service.service().lines();
    for (const char* command : {"Clam;1;Pepss;ss1;15", "Pkn;123-ABCDEFGH"}) {
        EXPECT_TRUE(std::any_of(
            lines.begin(), lines.end(),
            [command](const std::string& line) { return line.find(command) != std::string::npos; }))
            << command << service.sliceLog();
    }
    handler.reset();
}

} // namespace
