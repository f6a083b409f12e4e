// The manual route over USB: a printer connected by its USB cable (the
// emulator's USB test device on the program's emulated bus) chosen on the
// addressing page, its addressing read and written over USB through its
// device handler, then the cable pages waiting for the cable to be pulled.
// Each test runs in a network namespace of its own, for the discovery page
// it passes through (its fixed ports and multicast never leave the test).

#include "NetworkTestKit.h"

#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "InstallationType.h"
#include "InstanceCreation.h"
#include "IpAddressingType.h"
#include "NetworkDiscovery.h"
#include "NuvComboBox.h"
#include "NuvTranslatedControls.h"
#include "PrinterSelection.h"
#include "ServiceDetectorThread.h"
#include "UsbDisconnection.h"
#include "WiFiConfig.h"
#include "WifiSignals.h"

#include <nuvemu/ControlChannel.h>
#include <nuvemu/Printer.h>
#include <nuvemu/UsbTestDevice.h>
#include <nuvtest/Files.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/NetNamespace.h>
#include <nuvtest/SuiteCupsd.h>
#include <nuvtest/UsbTestBus.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

using namespace std::chrono_literals;
using namespace networktest;
using nuvtest::NetNamespace;

namespace {

constexpr const char* kPrinterName = "Corvel_USB";
// The URI of the default USB test device ("Nuvara", "Corvel 2", "K2A00123").
constexpr const char* kPrinterUri = "usb://Nuvara/Corvel%202?serial=K2A00123";
// A second one of the same model, on the next port.
constexpr const char* kSecondName = "Corvel_USB_2";
constexpr const char* kSecondSerial = "K2A00124";
constexpr const char* kSecondUri = "usb://Nuvara/Corvel%202?serial=K2A00124";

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

class NetworkUsbTest : public NetworkWizardFixture
{
protected:
    NetworkUsbTest()
    {
        manager_->shutdownManager();
        manager_ = new QuietManager;
    }
    // In the namespace's run of each test: the printer on the bus, its queue
    // (on its USB URI) in a private cupsd, which is how the device library
    // finds a printer by its name.
    static void SetUpTestSuite()
    {
        if (!NetNamespace::inside()) {
            return;
        }
        device_ = std::make_shared<nuvemu::UsbTestDevice>();
        nuvtest::usbTestBus()->plug(device_);
        nuvemu::UsbTestDevice::Identity second;
        second.serial = kSecondSerial;
        second.ports = {2};
        second_ = std::make_shared<nuvemu::UsbTestDevice>(second);
        nuvtest::usbTestBus()->plug(second_);
        nuvtest::SuiteCupsd::start("nuvusbcups", [](nuvtest::PrivateCupsd& cupsd) {
            // The scheme must have a back end for the scheduler to take the
            // queue; nothing is printed.
            cupsd.installBackend("usb", "/bin/true");
            cupsd.addQueueFromPpd(kPrinterName, kPrinterUri,
                                  std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd",
                                  "Nuvara Corvel 2 CUPS v1.2.3");
            cupsd.addQueueFromPpd(kSecondName, kSecondUri,
                                  std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd",
                                  "Nuvara Corvel 2 CUPS v1.2.3");
        });
    }
    static void TearDownTestSuite()
    {
        if (NetNamespace::inside()) {
            nuvtest::SuiteCupsd::stop();
        }
    }

    nuvemu::Printer& printer() { return device_->printer(); }

    // The printer announced to the manager as its detection would; true once
    // its handler has made its first readings.
    bool announcePrinter(const char* name = kPrinterName, const char* uri = kPrinterUri)
    {
        auto* record = new DeviceOfflineInfos;
        record->_deviceID = name;
        record->_name = name;
        record->_displayName = name;
        record->_modelName = "Nuvara Corvel 2";
        record->_model = NUVARA_MODEL_CORVEL_2;
        record->_uri = uri;
        bool initialised = false;
        const QMetaObject::Connection announced = QObject::connect(
            manager_, &DevicesManager::newDeviceDetected, [&initialised] { initialised = true; });
        manager_->newCreateNewDevice(record);
        const bool done = processLongUntil([&initialised] { return initialised; });
        QObject::disconnect(announced);
        DeviceHandler* handler = manager_->findDeviceHandler(name);
        // The readings go over the cable at its own pace: the clock moves on
        // only once none is in flight, or under load its minute could run out
        // before they end.
        return done && handler != nullptr &&
               advanceUntil([handler] { return readingsSettled(*handler); },
                            [handler] { return noneInFlight(*handler); });
    }
    // No reading of the handler is awaiting its answer but the offline
    // infos, which only a new detection answers.
    static bool noneInFlight(const DeviceHandler& handler)
    {
        const DeviceComStrategy* strategy = handler.getComStrategy();
        if (strategy == nullptr) {
            return true;
        }
        const QList<GenericInfos::InfosType> asked = strategy->askedInfos().keys();
        return asked.size() <= (asked.contains(GenericInfos::IT_DeviceOfflineInfos) ? 1 : 0);
    }
    // The handler's own readings of the woken printer (its settings, over
    // the same cable) are done: none asked or due, but those that wait for a
    // laminator, and the offline infos, which only a new detection answers.
    // The pages' reads counted after this are the pages' own.
    static bool readingsSettled(const DeviceHandler& handler)
    {
        const DeviceComStrategy* strategy = handler.getComStrategy();
        if (strategy == nullptr || strategy->isPrinterOff()) {
            return false;
        }
        const QList<GenericInfos::InfosType> asked = strategy->askedInfos().keys();
        if (asked.size() > (asked.contains(GenericInfos::IT_DeviceOfflineInfos) ? 1 : 0)) {
            return false;
        }
        const QList<int> due = strategy->invalidInfos().values();
        return due.isEmpty() || (!strategy->isLaminatorPresent() &&
                                 std::all_of(due.begin(), due.end(), [](int c) { return c == 1; }));
    }

    // Ethernet, then on the discovery page the manual option: the
    // addressing page current in its manual mode.
    IpAddressingType* reachManualAddressing()
    {
        open();
        next();
        auto& discovery = page<NetworkDiscovery>(NetworkWizard::NetworkDiscoveryPage);
        clock_->advance(3000ms);
        if (!processUntil([&discovery] { return discovery.manualOption()->isEnabled(); })) {
            return nullptr;
        }
        discovery.manualOption()->setChecked(true);
        next();
        if (current() != NetworkWizard::IpAddressingTypePage) {
            return nullptr;
        }
        return &page<IpAddressingType>(NetworkWizard::IpAddressingTypePage);
    }

    // The printer chosen in the addressing page's list.
    static void choosePrinter(IpAddressingType& addressing, const char* name = kPrinterName)
    {
        addressing.printerList()->setCurrentIndex(addressing.printerList()->findText(name));
    }

    // The printer's readings over USB may queue behind its first ones: a
    // guard of about a minute.
    template <typename Done>
    bool processLongUntil(Done done)
    {
        for (int i = 0; i < 3 && !processUntil(done); ++i) {
        }
        return done();
    }
    // The status is asked again every second of the manager's clock: the
    // clock moved on a second at a time until `done` holds (a guard of a
    // minute of the clock). After each second a new status request is
    // awaited for a while; a second that brought none (the re-ask had not
    // fallen due yet) is followed by the next. Each second starts once
    // `ready` holds (awaited as processLongUntil does).
    template <typename Done, typename Ready = bool (*)()>
    bool advanceUntil(
        Done done, Ready ready = [] { return true; })
    {
        for (int i = 0; i < 60 && !done(); ++i) {
            if (!processLongUntil(ready)) {
                return false;
            }
            const long before = statusReads();
            clock_->advance(1000ms);
            for (int j = 0; j < 400 && !(done() || statusReads() > before); ++j) {
                QCoreApplication::processEvents();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        return done();
    }
    bool nextEnabled() const { return wizard().nextButton()->isEnabled(); }

    // The printer's commands (each once received), those of `prefixes` in
    // their order.
    std::vector<std::string> commandsStartingWith(const std::vector<std::string>& prefixes)
    {
        std::vector<std::string> found;
        for (const std::string& command : printer().commands()) {
            for (const std::string& prefix : prefixes) {
                if (command.rfind(prefix, 0) == 0) {
                    found.push_back(command);
                }
            }
        }
        return found;
    }
    long count(const std::string& command) { return count(printer(), command); }
    static long count(const nuvemu::Printer& printer, const std::string& command)
    {
        const std::vector<std::string> commands = printer.commands();
        return std::count(commands.begin(), commands.end(), command);
    }
    // The printer's status requests carried out, from the log.
    long statusReads() const
    {
        const std::string text = nuvtest::readFile(logPath());
        const std::string line = "STATUS_INFOS_";
        long n = 0;
        for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
            ++n;
        }
        return n;
    }
    // The end of the log, for a failure's report.
    std::string logTail() const
    {
        const std::string text = nuvtest::readFile(logPath());
        return text.substr(text.size() > 6000 ? text.size() - 6000 : 0);
    }
    std::string logPath() const { return (dir_.path() + QStringLiteral("/log.txt")).toStdString(); }

    static inline std::shared_ptr<nuvemu::UsbTestDevice> device_;
    static inline std::shared_ptr<nuvemu::UsbTestDevice> second_;
    QTemporaryDir dir_;
    nuvtest::LogCapture log_{logPath(), Poco::Message::PRIO_INFORMATION, "%q %t", Poco::Message::PRIO_TRACE};
};

#define NETWORK_USB_PRECONDITIONS()                                                                          \
    NUVTEST_IN_NET_NAMESPACE(NetNamespace::kLoopbackOnly);                                                   \
    NUVTEST_REQUIRE_SUITE_CUPSD();                                                                           \
    ASSERT_TRUE(announcePrinter())

// A printer with a fixed address: "Static IP" and the fields from the
// printer; Next writes the four addresses in their order; the cable page then
// waits for the cable to be pulled, and only then lets the wizard go on.
TEST_F(NetworkUsbTest, FixedAddressWrittenOverUsbThenTheCablePulled)
{
    NETWORK_USB_PRECONDITIONS();
    printer().setReply("Rip;mode", "x Manual");
    printer().update([](nuvemu::PrinterState& state) {
        state.ipAddress = "192.168.7.20";
        state.subnetMask = "255.255.0.0";
        state.gateway = "192.168.7.1";
        state.settings.wins = "192.168.7.3";
        state.settings.hostName = "corvel-desk";
    });
    IpAddressingType* addressing = reachManualAddressing();
    ASSERT_NE(addressing, nullptr);
    EXPECT_EQ(addressing->printerList()->count(), 2);
    const long asked = count("Rip;mode");
    choosePrinter(*addressing);
    ASSERT_TRUE(processLongUntil([addressing] {
        return addressing->hostNameField()->text() == "corvel-desk";
    })) << messageTexts(*addressing);
    EXPECT_EQ(count("Rip;mode"), asked + 1) << logTail();
    EXPECT_TRUE(addressing->staticOption()->isChecked());
    EXPECT_FALSE(addressing->dhcpOption()->isChecked());
    EXPECT_EQ(addressing->addressField()->text(), "192.168.7.20");
    EXPECT_EQ(addressing->maskField()->text(), "255.255.0.0");
    EXPECT_EQ(addressing->gatewayField()->text(), "192.168.7.1");
    EXPECT_EQ(addressing->winsField()->text(), "192.168.7.3");
    EXPECT_TRUE(addressing->addressField()->isVisibleTo(&wizard()));
    EXPECT_EQ(addressing->progressDialog(), nullptr);

    addressing->addressField()->setText("192.168.7.21");
    emit addressing->addressField()->editingFinished();
    ASSERT_TRUE(processUntil([this] { return nextEnabled(); }));
    next();
    ASSERT_TRUE(processLongUntil([this] { return current() == NetworkWizard::UsbDisconnectionNetworkPage; }))
        << messageTexts(*addressing);
    EXPECT_EQ(commandsStartingWith({"Pip", "Penm", "Pegw", "Pews"}),
              (std::vector<std::string>{"Pip;192.168.7.21", "Penm;255.255.0.0", "Pegw;192.168.7.1",
                                        "Pews;192.168.7.3"}));
    EXPECT_EQ(printer().state().ipAddress, "192.168.7.21");

    // The cable still in: the page stays, Next disabled, status request
    // after status request.
    const long reads = statusReads();
    ASSERT_TRUE(advanceUntil([&] { return statusReads() >= reads + 2; })) << logTail();
    EXPECT_EQ(current(), NetworkWizard::UsbDisconnectionNetworkPage);
    EXPECT_FALSE(nextEnabled());

    device_->unplug();
    ASSERT_TRUE(advanceUntil([this] { return nextEnabled(); }));
    EXPECT_EQ(current(), NetworkWizard::UsbDisconnectionNetworkPage);
    next();
    ASSERT_EQ(current(), NetworkWizard::InstanceCreationPage);
    auto& creation = page<InstanceCreation>(NetworkWizard::InstanceCreationPage);
    EXPECT_TRUE(creation.manualConfig());
    EXPECT_STREQ(creation.deviceSelected().ipAddress, "192.168.7.21");
    EXPECT_FALSE(creation.deviceSelected().dhcp);
    // After a manual configuration Back from the queue page goes to the
    // cable page.
    back();
    EXPECT_EQ(current(), NetworkWizard::UsbDisconnectionNetworkPage);
}

// The second word of the addressing-mode answer decides the choice: only
// "Manual" is the fixed address; an answer of one word is DHCP.
TEST_F(NetworkUsbTest, AddressingModeAnswerChoosesTheOption)
{
    NETWORK_USB_PRECONDITIONS();
    IpAddressingType* addressing = reachManualAddressing();
    ASSERT_NE(addressing, nullptr);
    struct Case
    {
        const char* reply;
        bool fixed;
    };
    const Case cases[] = {
        {"x Manual", true}, {"Mode Auto", false}, {"Manual", false}, {"Mode manual", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        printer().setReply("Rip;mode", c.reply);
        const long asked = count("Rip;mode");
        const long read = count("Rehn");
        // Entering the page again leaves both options unchecked.
        wizard().activatePage(addressing);
        ASSERT_FALSE(addressing->staticOption()->isChecked() || addressing->dhcpOption()->isChecked());
        choosePrinter(*addressing);
        ASSERT_TRUE(processLongUntil([&] {
            return count("Rehn") == read + 1 && addressing->progressDialog() == nullptr;
        })) << "Rehn "
            << count("Rehn") - read << " Rip;mode " << count("Rip;mode") - asked << "\n"
            << logTail();
        EXPECT_EQ(count("Rip;mode"), asked + 1);
        EXPECT_EQ(addressing->staticOption()->isChecked(), c.fixed);
        EXPECT_EQ(addressing->dhcpOption()->isChecked(), !c.fixed);
        EXPECT_EQ(addressing->addressField()->isVisibleTo(&wizard()), c.fixed);
    }
}

// A second printer whose addressing-mode answer picks the option already
// checked: its network settings are not read, the fields keep the first
// printer's values.
TEST_F(NetworkUsbTest, SecondPrinterWithTheSameModeReadsNothingMore)
{
    NETWORK_USB_PRECONDITIONS();
    ASSERT_TRUE(announcePrinter(kSecondName, kSecondUri));
    printer().setReply("Rip;mode", "x Manual");
    printer().update([](nuvemu::PrinterState& state) { state.settings.hostName = "corvel-first"; });
    second_->printer().setReply("Rip;mode", "Mode Manual");
    second_->printer().update([](nuvemu::PrinterState& state) { state.settings.hostName = "corvel-second"; });
    IpAddressingType* addressing = reachManualAddressing();
    ASSERT_NE(addressing, nullptr);
    EXPECT_EQ(addressing->printerList()->count(), 3);
    choosePrinter(*addressing);
    ASSERT_TRUE(processLongUntil([addressing] {
        return addressing->hostNameField()->text() == "corvel-first";
    })) << logTail();
    const long asked = count(second_->printer(), "Rip;mode");
    const long read = count(second_->printer(), "Rehn");
    choosePrinter(*addressing, kSecondName);
    ASSERT_TRUE(processLongUntil([&] {
        return count(second_->printer(), "Rip;mode") == asked + 1 && addressing->progressDialog() == nullptr;
    })) << logTail();
    settle();
    EXPECT_TRUE(addressing->staticOption()->isChecked());
    EXPECT_EQ(count(second_->printer(), "Rehn"), read);
    EXPECT_EQ(addressing->hostNameField()->text(), "corvel-first");
}

// DHCP over USB: Next sends "Pip;dhcp" and the cable page is told the
// printer takes its address by DHCP, with the address read over USB.
TEST_F(NetworkUsbTest, DhcpOverUsb)
{
    NETWORK_USB_PRECONDITIONS();
    printer().setReply("Rip;mode", "Mode Auto");
    printer().update([](nuvemu::PrinterState& state) {
        state.ipAddress = "192.168.7.40";
        state.settings.hostName = "corvel-auto";
    });
    IpAddressingType* addressing = reachManualAddressing();
    ASSERT_NE(addressing, nullptr);
    const long read = count("Rehn");
    choosePrinter(*addressing);
    // The option, then the network settings read for it (its progress
    // dialog gone), before Next.
    ASSERT_TRUE(processLongUntil([&] {
        return addressing->dhcpOption()->isChecked() && count("Rehn") == read + 1 &&
               addressing->progressDialog() == nullptr;
    })) << logTail();
    ASSERT_TRUE(processLongUntil([this] { return nextEnabled(); }));
    next();
    ASSERT_TRUE(processLongUntil([this] { return current() == NetworkWizard::UsbDisconnectionNetworkPage; }))
        << messageTexts(*addressing);
    EXPECT_EQ(count("Pip;dhcp"), 1);
    EXPECT_EQ(commandsStartingWith({"Penm", "Pegw", "Pews"}), std::vector<std::string>{});
    EXPECT_STREQ(addressing->deviceSelected().ipAddress, "192.168.7.40");
    EXPECT_STREQ(addressing->deviceSelected().hostname, "corvel-auto");
    EXPECT_TRUE(addressing->deviceSelected().dhcp);
}

// Page 4 of the Wi-Fi route on the printer connected over USB: Next stays
// disabled until the cable is pulled.
TEST_F(NetworkUsbTest, WiFiCablePageWaitsForThePull)
{
    NETWORK_USB_PRECONDITIONS();
    open();
    auto& cable = page<UsbDisconnectionWifi>(NetworkWizard::UsbDisconnectionWifiPage);
    cable.setDeviceId(kPrinterName);
    wizard().activatePage(&cable);
    const long reads = statusReads();
    ASSERT_TRUE(advanceUntil([&] { return statusReads() >= reads + 2; }));
    EXPECT_EQ(current(), NetworkWizard::UsbDisconnectionWifiPage);
    EXPECT_FALSE(nextEnabled());
    device_->unplug();
    ASSERT_TRUE(advanceUntil([this] { return nextEnabled(); }));
    next();
    EXPECT_EQ(current(), NetworkWizard::NetworkDiscoveryPage);
}

// Page 1 lists the printers connected over USB and logs each printer it
// lists with its place in the manager's list.
TEST_F(NetworkUsbTest, PrinterSelectionLogsEachListedPrinter)
{
    NETWORK_USB_PRECONDITIONS();
    ASSERT_TRUE(announcePrinter(kSecondName, kSecondUri));
    open();
    page<InstallationType>(NetworkWizard::InstallationTypePage).wifiOption()->click();
    next();
    ASSERT_EQ(current(), NetworkWizard::PrinterSelectionPage);
    auto& selection = page<PrinterSelection>(NetworkWizard::PrinterSelectionPage);
    NuvComboBox* list = selection.findChild<NuvComboBox*>();
    ASSERT_EQ(list->count(), 3);
    const QList<DeviceHandler*> handlers = manager_->allDeviceHandler();
    ASSERT_EQ(handlers.size(), 2);
    const std::string text = nuvtest::readFile(logPath());
    for (int i = 0; i < 2; ++i) {
        const QString name = handlers.at(i)->getDeviceName();
        EXPECT_EQ(list->itemText(i + 1), name);
        const std::string line = "[NULL][NetworkWizard][Printer selection] getDevicesList device found [" +
                                 std::to_string(i) + "] " + name.toStdString();
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << logTail();
    }
}

// The Wi-Fi block of a printer reached over its USB cable: opening shows the
// printer's configuration (mode 1 received, nothing written); Apply with the
// enterprise security sends mode, channel, network name, security, login and
// password in that order over USB, and the printer takes them; read back on
// refresh.
TEST_F(NetworkUsbTest, TheWiFiBlockWritesAndReadsTheConfigurationOverUsb)
{
    NETWORK_USB_PRECONDITIONS();
    ASSERT_EQ(nuvemu::ControlChannel::execute(printer(), "raise CFG_WIFI"), "ok");
    printer().update([](nuvemu::PrinterState& s) {
        s.settings.wifiSsid = "corvel-lab";
        s.settings.wifiSecurity = "4";
        s.settings.wifiMode = "1";
        s.settings.wifiChannel = "11";
    });
    DeviceHandler* handler = manager_->findDeviceHandler(kPrinterName);
    ASSERT_NE(handler, nullptr);
    DeviceOfflineInfos usb;
    usb.recopy(handler->getDeviceOfflineInfos());
    usb._link = 1;
    handler->setDeviceOfflineInfos(usb);
    const auto wifiCommands = [this] { return commandsStartingWith({"Pwifi;"}); };

    WiFiConfig block(*handler, nullptr);
    WifiSignals recorded(block);
    block.uiAdvancedDisplay(true);
    emit block.AskStatusInfos();
    emit block.AskDeviceOfflineInfos();
    emit block.AskDeviceInfos();
    block.refreshButton()->click();
    ASSERT_TRUE(processLongUntil([&block] {
        return block.ssid()->text() == "corvel-lab" && block.securityId() == 4 &&
               block.mode()->getID() == 1 && block.channel()->getID() == 11 &&
               block.applyButton()->isEnabled();
    })) << logTail();
    EXPECT_TRUE(recorded.sent.filter("Set").isEmpty()) << recorded.sent.join(' ').toStdString();
    EXPECT_TRUE(wifiCommands().empty()) << "opening the block writes nothing";
    EXPECT_EQ(printer().state().settings.wifiMode, "1");

    recorded.take();
    block.security()->comboBox()->setCurrentIndex(block.security()->comboBox()->findData(105));
    block.mode()->comboBox()->setCurrentIndex(1);
    block.channel()->comboBox()->setCurrentIndex(5);
    block.ssid()->setText("Office");
    block.login()->setText("alice");
    block.password()->setText("Radius-Pa55");
    block.applyButton()->click();
    EXPECT_EQ(recorded.take(),
              (QStringList{"SetWifiMode(2)", "SetWifiChannel(6)", "SetWifiSSID(Office)",
                           "SetWifiSecurity(105)", "SetWifiLogin(alice)", "SetWifiPassword(Radius-Pa55)"}));
    ASSERT_TRUE(processLongUntil([this] { return printer().state().settings.wifiPassword == "Radius-Pa55"; }))
        << logTail();
    EXPECT_EQ(wifiCommands(),
              (std::vector<std::string>{"Pwifi;MDE;2", "Pwifi;WLCH;6", "Pwifi;WSI0;Office", "Pwifi;WST0;105",
                                        "Pwifi;EUSN;alice", "Pwifi;EPSW;Radius-Pa55"}));
    EXPECT_EQ(printer().state().settings.wifiSsid, "Office");

    block.ssid()->setText("x");
    block.refreshButton()->click();
    ASSERT_TRUE(processLongUntil([&block] {
        return block.ssid()->text() == "Office" && block.securityId() == 105 && block.mode()->getID() == 2;
    })) << logTail();
    EXPECT_EQ(block.channel()->getID(), 6);
}

} // namespace
