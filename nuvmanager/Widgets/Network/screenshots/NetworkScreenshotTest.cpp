// The network-only window on a real X server (Xvfb at 1440x900, Qt's xcb
// platform) with the manager's built-in style sheet, grabbed into a PNG file
// of the artefact folder (NUVMANAGER_SCREENSHOT_DIR) for a person to look
// at. Without Xvfb the test is skipped, except in CI, where it fails.

#include "InstanceCreation.h"
#include "IpAddressingType.h"
#include "ManagerEntry.h"
#include "NetworkDiscovery.h"
#include "NetworkWidget.h"
#include "NetworkWizard.h"
#include "ServiceDetectorThread.h"
#include "UsbDisconnection.h"
#include "WiFiConfiguration.h"
#include "WiFiSteps.h"
#include "WizardShots.h"

#include "DevicesManager.h"
#include "GlobalTranslator.h"
#include "InfosClasses.h"
#include "NuvComboBox.h"

#include <nuvcommon/PathManager.h>

#include <nuvemu/Emulator.h>

#include <nuvtest/PreferencesFile.h>
#include <nuvtest/ScreenshotProgram.h>
#include <nuvtest/Skip.h>
#include <nuvtest/SuiteCupsd.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <chrono>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

using nuvtest::screen::unavailable;

namespace {

// The window grabbed once its layouts have settled, as the operator sees it.
void keepWindow(const char* name, QWidget& window)
{
    wizardshots::settle();
    nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), name, window);
}

} // namespace

TEST(NetworkScreenshot, TheNetworkOnlyWindow)
{
    if (!unavailable().empty()) {
        if (nuvtest::runningInCi())
            FAIL() << "Xvfb is needed on the CI machine: " << unavailable();
        GTEST_SKIP() << unavailable();
    }
    nuvtest::PreferencesFile preferences{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
    auto* manager = new DevicesManager(DeviceComStrategy::NuvManager);
    // The texts of the run's catalogue (English unless told), as the program shows them from
    // its start (the window itself looks at the preference a second later).
    GlobalTranslator::changeLanguage(GlobalTranslator::getLanguage(nuvtest::screen::language(), LangEnglish),
                                     true);
    {
        NetworkWidget window;
        window.setDeviceManager(manager, true);
        window.move(40, 40);
        window.show();
        keepWindow("network-window", window);
        EXPECT_TRUE(window.wizard()->isVisible());
    }
    manager->shutdownManager();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

nuvara_netdevice_s record(const char* host, const char* serial, const char* ip, bool dhcp)
{
    nuvara_netdevice_s device{};
    device.infoVersion = 2;
    std::strncpy(device.model, "Corvel 2", sizeof device.model - 1);
    std::strncpy(device.hostname, host, sizeof device.hostname - 1);
    std::strncpy(device.serialNumber, serial, sizeof device.serialNumber - 1);
    std::strncpy(device.ipAddress, ip, sizeof device.ipAddress - 1);
    device.dhcp = dhcp;
    return device;
}

QByteArray bytesOf(const nuvara_netdevice_s& device)
{
    return QByteArray(reinterpret_cast<const char*>(&device), sizeof device);
}

} // namespace

// Each page of the wizard in the window, as its entry leaves it (the
// discovery page with two printers found, without a discovery on the
// machine's network). The Wi-Fi configuration page is taken on an emulated
// printer (WiFiConfigurationForms), which gives it the serial number it asks
// the operator to note.
TEST(NetworkScreenshot, EveryWizardPage)
{
    if (!unavailable().empty()) {
        if (nuvtest::runningInCi())
            FAIL() << "Xvfb is needed on the CI machine: " << unavailable();
        GTEST_SKIP() << unavailable();
    }
    nuvtest::PreferencesFile preferences{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
    auto* manager = new DevicesManager(DeviceComStrategy::NuvManager);
    // The texts of the run's catalogue (English unless told), as the program shows them.
    GlobalTranslator::changeLanguage(GlobalTranslator::getLanguage(nuvtest::screen::language(), LangEnglish),
                                     true);
    {
        NetworkWidget window;
        window.setDeviceManager(manager, false);
        window.move(40, 40);
        window.show();
        NetworkWizard& wizard = *window.wizard();
        const nuvara_netdevice_s fixed = record("corvel-lab", "K2A00123", "192.168.1.50", false);
        const auto show = [&](int id, const char* name) {
            wizardshots::reach(wizard, id);
            keepWindow(name, window);
        };
        show(NetworkWizard::InstallationTypePage, "network-0-installation-type");
        show(NetworkWizard::PrinterSelectionPage, "network-1-printer-selection");

        auto* discovery =
            qobject_cast<NetworkDiscovery*>(wizard.pages().at(NetworkWizard::NetworkDiscoveryPage));
        // Shown without its entry, which would start a discovery on the
        // machine's network.
        wizard.pageStack()->setCurrentWidget(discovery);
        wizardshots::markStep(wizard, NetworkWizard::NetworkDiscoveryPage);
        discovery->onDeviceFound(bytesOf(fixed));
        discovery->onDeviceFound(bytesOf(record("corvel-hall", "K2A00456", "192.168.1.51", true)));
        keepWindow("network-5-network-discovery", window);

        auto* addressing =
            qobject_cast<IpAddressingType*>(wizard.pages().at(NetworkWizard::IpAddressingTypePage));
        addressing->setDeviceSelected(fixed);
        addressing->setManualConfig(false);
        show(NetworkWizard::IpAddressingTypePage, "network-6-ip-addressing");
        addressing->setManualConfig(true);
        show(NetworkWizard::IpAddressingTypePage, "network-6-ip-addressing-by-usb");

        auto* creation =
            qobject_cast<InstanceCreation*>(wizard.pages().at(NetworkWizard::InstanceCreationPage));
        creation->setManualConfig(false);
        creation->setDeviceSelected(fixed);
        show(NetworkWizard::InstanceCreationPage, "network-8-instance-creation");
        show(NetworkWizard::InstallationCompletePage, "network-9-setup-complete");
    }
    manager->shutdownManager();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

// The manager without its service detector, which would take the emulated
// printer, unknown to the system, for a departed one.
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

// Processes events until `done` holds (at most about 20 s).
template <typename Done>
bool processUntil(Done done)
{
    for (int i = 0; i < 4000 && !done(); ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

} // namespace

// The Wi-Fi configuration page on an emulated printer: the standard form
// with a secured access point chosen and a key too short, then the
// advanced form of an enterprise access point; and the steps that show the
// printer's pictures (preparation, the cable's disconnection).
TEST(NetworkScreenshot, WiFiConfigurationForms)
{
    if (!unavailable().empty()) {
        if (nuvtest::runningInCi())
            FAIL() << "Xvfb is needed on the CI machine: " << unavailable();
        GTEST_SKIP() << unavailable();
    }
    nuvtest::PreferencesFile preferences{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
    GlobalTranslator::changeLanguage(GlobalTranslator::getLanguage(nuvtest::screen::language(), LangEnglish),
                                     true);
    nuvemu::Emulator emu;
    // The printer's queue in a private cupsd, as the manager finds printers.
    nuvtest::SuiteCupsd::start(nullptr, [&emu](nuvtest::PrivateCupsd& cupsd) {
        cupsd.addQueueFromPpd("Corvel_WiFi", emu.uri(),
                              std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd",
                              "Nuvara Corvel 2 CUPS v1.2.3");
    });
    if (!nuvtest::SuiteCupsd::skipReason().empty() || !nuvtest::SuiteCupsd::startError().empty()) {
        const std::string reason = nuvtest::SuiteCupsd::skipReason() + nuvtest::SuiteCupsd::startError();
        nuvtest::SuiteCupsd::stop();
        GTEST_SKIP() << reason;
    }
    // A network name set: the printer's first readings get an answer to
    // "Rwifi;WSI0".
    emu.printer().update([](nuvemu::PrinterState& state) { state.settings.wifiSsid = "previous-net"; });
    emu.printer().setReply("Cwifi;RP20", "Office,AP,x,WPA2,6\r\nLab,ADHOC,x,NONE,1\r\nlab,AP,x,NONE,11");
    auto* manager = new QuietManager;
    {
        auto* record = new DeviceOfflineInfos;
        record->_deviceID = "Corvel_WiFi";
        record->_name = "Corvel_WiFi";
        record->_displayName = "Corvel_WiFi";
        record->_modelName = "Nuvara Corvel 2";
        record->_model = NUVARA_MODEL_CORVEL_2;
        record->_uri = QString::fromStdString(emu.uri());
        manager->newCreateNewDevice(record);
        ASSERT_TRUE(processUntil([manager] { return manager->findDeviceHandler("Corvel_WiFi") != nullptr; }));

        NetworkWidget window;
        window.setDeviceManager(manager, false);
        window.move(40, 40);
        window.show();
        NetworkWizard& wizard = *window.wizard();
        auto* form =
            qobject_cast<WiFiConfiguration*>(wizard.pages().at(NetworkWizard::WiFiConfigurationPage));
        form->setDeviceId("Corvel_WiFi");
        wizardshots::reach(wizard, NetworkWizard::WiFiConfigurationPage);
        ASSERT_TRUE(processUntil([form] {
            return form->progressDialog() == nullptr && form->standardList()->count() > 1 &&
                   form->serialNumber() == "K2A00123";
        }));
        // The page as its entry leaves it, with the printer's serial number.
        keepWindow("network-3-wifi-configuration", window);
        form->standardList()->setCurrentIndex(form->standardList()->findText("Office"));
        form->keyField()->setText("short");
        emit form->keyField()->editingFinished();
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        keepWindow("network-3-wifi-configuration-standard", window);

        form->advancedOption()->click();
        ASSERT_TRUE(processUntil(
            [form] { return form->progressDialog() == nullptr && form->advancedList()->count() > 1; }));
        form->modeList()->setCurrentIndex(1);
        form->channelList()->setCurrentIndex(10);
        form->ssidField()->setText("Corp");
        form->securityList()->setCurrentIndex(4);
        form->eapLoginField()->setText("CORP/alice");
        form->eapLoginEye()->click();
        emit form->eapLoginField()->editingFinished();
        // The page's layout settles before the grab.
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        keepWindow("network-3-wifi-configuration-advanced", window);

        // The steps that show the chosen printer's pictures: the preparation
        // once the printer's status says it is ready, the cable steps with
        // the printer still on its cable.
        auto* prepare =
            qobject_cast<PreparePrinterWiFi*>(wizard.pages().at(NetworkWizard::PreparePrinterWiFiPage));
        prepare->setDeviceId("Corvel_WiFi");
        wizardshots::reach(wizard, NetworkWizard::PreparePrinterWiFiPage);
        ASSERT_TRUE(processUntil([prepare] { return prepare->actionsDone(); }));
        keepWindow("network-2-preparing-the-printer", window);
        auto* unplugWifi =
            qobject_cast<UsbDisconnectionWifi*>(wizard.pages().at(NetworkWizard::UsbDisconnectionWifiPage));
        unplugWifi->setDeviceId("Corvel_WiFi");
        wizardshots::reach(wizard, NetworkWizard::UsbDisconnectionWifiPage);
        keepWindow("network-4-usb-disconnection", window);
        auto* unplugNetwork = qobject_cast<UsbDisconnectionNetwork*>(
            wizard.pages().at(NetworkWizard::UsbDisconnectionNetworkPage));
        unplugNetwork->setManualConfig(true);
        unplugNetwork->setDeviceId("Corvel_WiFi");
        wizardshots::reach(wizard, NetworkWizard::UsbDisconnectionNetworkPage);
        keepWindow("network-7-usb-disconnection", window);
    }
    manager->shutdownManager();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    nuvtest::SuiteCupsd::stop();
}

int main(int argc, char** argv)
{
    return nuvtest::screen::runScreenshotProgram(argc, argv,
                                                 {.rootName = "nuvmanager-network-shots",
                                                  .resourceFolder = NUVMANAGER_RESOURCE_FILE_FOLDER,
                                                  .fontResourceFile = NUVMANAGER_FONT_RESOURCE_FILE,
                                                  .logger = "NuvManager",
                                                  .widgetStyle = "Windows",
                                                  .styleSheet = ManagerEntry::_getAppStyleSheet});
}
