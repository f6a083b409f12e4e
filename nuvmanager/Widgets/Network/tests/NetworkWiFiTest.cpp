// The Wi-Fi route on an emulated printer known to the device manager: its
// Wi-Fi module checked, then its Wi-Fi interface configured.

#include "NetworkTestKit.h"

#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "InstallationType.h"
#include "NuvComboBox.h"
#include "PrinterSelection.h"
#include "ServiceDetectorThread.h"
#include "WiFiSteps.h"

#include <nuvemu/Emulator.h>
#include <nuvtest/Files.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/SuiteCupsd.h>

#include <QTemporaryDir>

#include <QRadioButton>

#include <algorithm>

using namespace std::chrono_literals;
using namespace networktest;

namespace {

constexpr const char* kPrinterName = "Corvel_WiFi";

// The manager without its service detector, whose pauses would move the
// test clock on.
class QuietManager : public DevicesManager
{
public:
    QuietManager() : DevicesManager(DeviceComStrategy::NuvManager)
    {
        serviceDetectorThread()->stopDetection();
        serviceDetectorThread()->wait();
        QCoreApplication::processEvents();
    }
};

class NetworkWiFiTest : public NetworkWizardFixture
{
protected:
    NetworkWiFiTest()
    {
        manager_->shutdownManager();
        manager_ = new QuietManager;
    }
    // The printer's queue in a private cupsd, on the emulator's TCP port.
    static void SetUpTestSuite()
    {
        emu_.emplace();
        nuvtest::SuiteCupsd::start("nuvwificups", [](nuvtest::PrivateCupsd& cupsd) {
            cupsd.addQueueFromPpd(kPrinterName, emu_->uri(),
                                  std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd",
                                  "Nuvara Corvel 2 CUPS v1.2.3");
        });
    }
    static void TearDownTestSuite()
    {
        nuvtest::SuiteCupsd::stop();
        emu_.reset();
    }
    void SetUp() override
    {
        NetworkWizardFixture::SetUp();
        NUVTEST_REQUIRE_SUITE_CUPSD();
        emu_->printer().clearFaults();
        emu_->printer().resetCommands();
        // The commands an earlier test's wizard sent are not this test's.
        emu_->printer().clearRecord();
    }
    // The printer announced to the manager as discovery would, on the
    // emulator's TCP port; true once its handler is known.
    bool announcePrinter()
    {
        auto* record = new DeviceOfflineInfos;
        record->_deviceID = kPrinterName;
        record->_name = kPrinterName;
        record->_displayName = kPrinterName;
        record->_modelName = "Nuvara Corvel 2";
        record->_model = NUVARA_MODEL_CORVEL_2;
        record->_uri = QString::fromStdString(emu_->uri());
        bool initialised = false;
        const QMetaObject::Connection announced = QObject::connect(
            manager_, &DevicesManager::newDeviceDetected, [&initialised] { initialised = true; });
        manager_->newCreateNewDevice(record);
        // Its first readings done, so that the wizard's commands do not wait
        // behind them.
        const bool done = processUntil([&initialised] { return initialised; });
        QObject::disconnect(announced);
        return done && manager_->findDeviceHandler(kPrinterName) != nullptr;
    }

    // Wi-Fi chosen, the printer picked: the preparation page current.
    PreparePrinterWiFi& reachPreparation()
    {
        open();
        page<InstallationType>(NetworkWizard::InstallationTypePage).wifiOption()->click();
        next();
        auto& selection = page<PrinterSelection>(NetworkWizard::PrinterSelectionPage);
        NuvComboBox* list = selection.findChild<NuvComboBox*>();
        list->setCurrentIndex(list->findText(kPrinterName));
        next();
        return page<PreparePrinterWiFi>(NetworkWizard::PreparePrinterWiFiPage);
    }
    // A printer's first readings may still be queued before the wizard's
    // command: a guard of about a minute.
    template <typename Done>
    bool processLongUntil(Done done)
    {
        for (int i = 0; i < 3 && !processUntil(done); ++i) {
        }
        return done();
    }
    bool nextEnabled() const { return wizard().nextButton()->isEnabled(); }
    long count(const std::string& command)
    {
        const std::vector<std::string> commands = emu_->printer().commands();
        return std::count(commands.begin(), commands.end(), command);
    }

    bool logged(const std::string& text) const
    {
        return nuvtest::readFile(logPath()).find(text) != std::string::npos;
    }
    std::string logPath() const { return (dir_.path() + QStringLiteral("/log.txt")).toStdString(); }

    static inline std::optional<nuvemu::Emulator> emu_;
    QTemporaryDir dir_;
    // Every logger down to debug, into the test's own file.
    nuvtest::LogCapture log_{logPath(), Poco::Message::PRIO_INFORMATION, "%q %t", Poco::Message::PRIO_TRACE};
};

// No answer within the time-out: the connection error; an answer that comes
// afterwards no longer moves the wizard on.
TEST_F(NetworkWiFiTest, LateAnswerAfterTheTimeOutIsIgnored)
{
    ASSERT_TRUE(announcePrinter());
    PreparePrinterWiFi& prepare = reachPreparation();
    ASSERT_TRUE(processUntil([this] { return nextEnabled(); }));
    // The answer waits on the printer's clock until the test moves it on.
    emu_->printer().setReply("Rtp;w", "1");
    emu_->printer().faultOn("Rtp;w", nuvemu::Fault::delay(60s));
    next();
    ASSERT_TRUE(processLongUntil([this] { return count("Rtp;w") == 1; }));
    clock_->advance(30000ms);
    ASSERT_TRUE(processUntil([&prepare] { return messageShows(prepare, "No communication with printer"); }));
    emu_->printer().advanceClock(60s);
    ASSERT_TRUE(processLongUntil([this] { return logged("isWifiOptAvailableCmdResult"); }));
    settle();
    EXPECT_EQ(current(), NetworkWizard::PreparePrinterWiFiPage);
    EXPECT_TRUE(messageShows(prepare, "No communication with printer"));
}

// A printer that has gone since it was picked: Next stays disabled.
TEST_F(NetworkWiFiTest, DepartedPrinterKeepsNextDisabled)
{
    ASSERT_TRUE(announcePrinter());
    open();
    page<InstallationType>(NetworkWizard::InstallationTypePage).wifiOption()->click();
    next();
    auto& selection = page<PrinterSelection>(NetworkWizard::PrinterSelectionPage);
    NuvComboBox* list = selection.findChild<NuvComboBox*>();
    list->setCurrentIndex(list->findText(kPrinterName));
    manager_->removeDeviceHandler(kPrinterName);
    next();
    ASSERT_EQ(current(), NetworkWizard::PreparePrinterWiFiPage);
    settle();
    EXPECT_FALSE(nextEnabled());
}

} // namespace
