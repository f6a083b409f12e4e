// The network installation wizard's routes and its discovery page, each test
// in a network namespace of its own: the discovery's fixed ports and
// multicast never leave the test.

#include "NetworkTestKit.h"

#include "ExitWizardDialogWidget.h"
#include "InstallationType.h"
#include "InstanceCreation.h"
#include "IpAddressingType.h"
#include "NetworkDiscovery.h"
#include "UsbDisconnection.h"

#include <nuvemu/DiscoveryResponder.h>
#include <nuvemu/Printer.h>
#include <nuvtest/NetNamespace.h>

#include "NuvComboBox.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>

#include <thread>

using namespace std::chrono_literals;
using namespace networktest;
using nuvtest::NetNamespace;

namespace {

class NetworkWizardTest : public NetworkWizardFixture
{
protected:
    NetworkDiscovery& discovery() const
    {
        return page<NetworkDiscovery>(NetworkWizard::NetworkDiscoveryPage);
    }

    // Answers reach the page as they do from the library's threads.
    void answer(const nuvara_netdevice_s& device)
    {
        nuvara_netdevice_s copy = device;
        std::thread([&copy, this] { NetworkDiscovery::onDeviceDetected(&copy, &discovery()); }).join();
    }
    int rows() const { return discovery().table()->rowCount(); }

    // Runs the event loop until the wizard asks the application to quit
    // (a guard against a hang ends it after 20 s); whether the quit came.
    // The guard goes with the call: it never ends a later test's loop.
    bool runUntilQuit(const std::function<void()>& action)
    {
        bool guarded = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&guarded] {
            guarded = true;
            QCoreApplication::exit(99);
        });
        QTimer::singleShot(0, action);
        guard.start(20000);
        const int code = QCoreApplication::exec();
        return !guarded && code == 0;
    }
};

TEST_F(NetworkWizardTest, TenPagesWithoutPrinter)
{
    NUVTEST_IN_NET_NAMESPACE(NetNamespace::kLoopbackOnly);
    NetworkWizard& wizard = open();
    const char* titles[] = {"Installation type",         "Printer selection",
                            "Preparing the printer",     "Wi-Fi configuration selection",
                            "USB disconnection",         "Network discovery",
                            "IP addressing type",        "USB disconnection",
                            "Printer instance creation", "Setup complete"};
    ASSERT_EQ(wizard.pages().size(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(wizard.pages().at(i)->titleLabel()->text(), titles[i]);
        EXPECT_EQ(wizard.pages().at(i)->getId(), i);
    }
    EXPECT_EQ(wizard.titleLabel()->text(), "Network installation");
    EXPECT_EQ(wizard.helpButton(), nullptr);
    EXPECT_EQ(current(), 0);
    EXPECT_TRUE(wizard.nextButton()->isEnabled());
}

TEST_F(NetworkWizardTest, EthernetSkipsTheWiFiPagesAndBackReturnsToTheStart)
{
    NUVTEST_IN_NET_NAMESPACE(NetNamespace::kLoopbackOnly);
    NetworkWizard& wizard = open();
    auto& type = page<InstallationType>(NetworkWizard::InstallationTypePage);
    EXPECT_TRUE(type.ethernetOption()->isChecked());
    EXPECT_FALSE(type.messageArea()->isHidden());

    next();
    ASSERT_EQ(current(), NetworkWizard::NetworkDiscoveryPage);
    for (int row = 1; row <= 4; ++row) {
        EXPECT_TRUE(skipped(row)) << row;
    }
    // Back and Exit wait for the end of the discovery.
    EXPECT_FALSE(wizard.backButton()->isEnabled());
    EXPECT_FALSE(wizard.exitButton()->isEnabled());
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
    clock_->advance(3000ms);
    ASSERT_TRUE(processUntil([&wizard] { return wizard.backButton()->isEnabled(); }));
    back();
    ASSERT_EQ(current(), NetworkWizard::InstallationTypePage);
    for (int row = 1; row <= 4; ++row) {
        EXPECT_FALSE(skipped(row)) << row;
    }

    // Wi-Fi: on to the printer selection, nothing skipped; the message only
    // shows for Ethernet.
    type.wifiOption()->click();
    EXPECT_TRUE(type.messageArea()->isHidden());
    next();
    EXPECT_EQ(current(), NetworkWizard::PrinterSelectionPage);
    for (int row = 1; row <= 4; ++row) {
        EXPECT_FALSE(skipped(row)) << row;
    }
    // No printer detected: only "No printer selected", Next disabled.
    EXPECT_FALSE(wizard.nextButton()->isEnabled());

    // A new visit starts with Ethernet again.
    back();
    EXPECT_EQ(current(), NetworkWizard::InstallationTypePage);
    EXPECT_TRUE(type.ethernetOption()->isChecked());
    EXPECT_EQ(type.selectedType(), InstallationType::Ethernet);
}

// A printer picked on the network: the addressing page goes on to the queue
// creation with the cable page passed over, and Back returns to the
// addressing page.
TEST_F(NetworkWizardTest, PickedPrinterPassesOverTheCablePage)
{
    NUVTEST_IN_NET_NAMESPACE(NetNamespace::kLoopbackOnly);
    NetworkWizard& wizard = open();
    next();
    // Nothing listens at that address: no change is asked for, so the
    // addressing is left as it is.
    answer(record("Corvel 2", "corvel-lab", "K2A00123", "127.0.0.1", false));
    ASSERT_TRUE(processUntil([this] { return rows() == 1; }));
    discovery().printerSelected(discovery().table()->item(0, 1));
    EXPECT_TRUE(wizard.nextButton()->isEnabled());
    next();
    ASSERT_EQ(current(), NetworkWizard::IpAddressingTypePage);
    auto& addressing = page<IpAddressingType>(NetworkWizard::IpAddressingTypePage);
    EXPECT_TRUE(addressing.staticOption()->isChecked());
    EXPECT_TRUE(addressing.printerList()->isHidden());
    EXPECT_TRUE(addressing.addressField()->isHidden());
    EXPECT_TRUE(wizard.nextButton()->isEnabled());

    next();
    ASSERT_TRUE(processUntil([this] { return current() == NetworkWizard::InstanceCreationPage; }));
    EXPECT_EQ(wizard.pageStack()->currentWidget(), wizard.pages().at(NetworkWizard::InstanceCreationPage));
    EXPECT_TRUE(wizard.treeRows().at(NetworkWizard::InstanceCreationPage)->isSelected());
    auto& creation = page<InstanceCreation>(NetworkWizard::InstanceCreationPage);
    EXPECT_FALSE(creation.manualConfig());
    EXPECT_EQ(creation.addressField()->text(), "127.0.0.1");
    EXPECT_EQ(creation.portField()->text(), "IP_127.0.0.1");
    EXPECT_EQ(creation.nameField()->text(), "Nuvara Corvel 2");
    EXPECT_TRUE(wizard.nextButton()->isEnabled());

    back();
    EXPECT_EQ(current(), NetworkWizard::IpAddressingTypePage);
}

TEST_F(NetworkWizardTest, CompletionPageHasNoBack)
{
    NUVTEST_IN_NET_NAMESPACE(NetNamespace::kLoopbackOnly);
    NetworkWizard& wizard = open();
    auto& complete = page<InstallationComplete>(NetworkWizard::InstallationCompletePage);
    wizard.activatePage(&complete);
    EXPECT_EQ(complete.textLabel()->text(), "Your printer has been successfully installed.");
    EXPECT_FALSE(wizard.backButton()->isEnabled());
    EXPECT_FALSE(wizard.finishButton()->isHidden());
    EXPECT_TRUE(wizard.finishButton()->isEnabled());
    EXPECT_TRUE(wizard.exitButton()->isHidden());
}

// Finish quits; with "-o" the manager is then started in its normal mode.
// Exit, confirmed, quits without starting anything.
TEST_F(NetworkWizardTest, EndingQuitsAndStartsTheManagerOnlyWhenAsked)
{
    NUVTEST_IN_NET_NAMESPACE(NetNamespace::kLoopbackOnly);
    const QString manager = QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_BIN));
    struct Case
    {
        const char* name;
        bool openManager;
        bool finish;
        QList<QStringList> starts;
    };
    const Case cases[] = {
        {"finish -o", true, true, {{manager}}},
        {"finish", false, true, {}},
        {"exit -o", true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launcher.starts.clear();
        NetworkWizard& wizard = open(c.openManager);
        auto& complete = page<InstallationComplete>(NetworkWizard::InstallationCompletePage);
        EXPECT_TRUE(runUntilQuit([&] {
            if (c.finish) {
                wizard.activatePage(&complete);
                wizard.finishButton()->click();
            } else {
                wizard.exitButton()->click();
                wizard.exitDialogWidget()->findChild<QPushButton*>("exitButton")->click();
            }
        }));
        EXPECT_EQ(launcher.starts, c.starts);
    }
}

TEST_F(NetworkWizardTest, AnswersOfTheBrandEachGiveARow)
{
    NUVTEST_IN_NET_NAMESPACE(NetNamespace::kLoopbackOnly);
    NetworkWizard& wizard = open();
    next();
    const nuvara_netdevice_s corvel = record("Corvel 2", "corvel-lab", "K2A00123", "10.0.0.5", true);
    answer(corvel);
    answer(corvel);
    answer(record("Corvel 2", "other-brand", "X1", "10.0.0.6", true, 5));
    ASSERT_TRUE(processUntil([this] { return discovery().devicesFound().size() == 2; }));
    settle(); // the third answer has had its chance
    ASSERT_EQ(rows(), 2);
    const QStringList cells{"Corvel 2", "corvel-lab", "K2A00123", "10.0.0.5"};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(discovery().table()->item(row, column)->text(), cells[column]);
            EXPECT_FALSE(discovery().table()->item(row, column)->flags() & Qt::ItemIsEditable);
        }
    }
    // A pick ends the discovery at once; the later time-out shows nothing.
    discovery().printerSelected(discovery().table()->item(1, 0));
    EXPECT_FALSE(discovery().discovering());
    EXPECT_TRUE(wizard.backButton()->isEnabled());
    EXPECT_TRUE(wizard.nextButton()->isEnabled());
    clock_->advance(3000ms);
    ASSERT_TRUE(processUntil([this] { return discovery().attempt() == 1; }));
    EXPECT_EQ(discovery().messageDialog(), nullptr);
    // A restart empties the table and keeps the choice.
    discovery().restartButton()->click();
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(wizard.nextButton()->isEnabled());
    EXPECT_STREQ(discovery().chosen().hostname, "corvel-lab");
}

TEST_F(NetworkWizardTest, ManualOptionDecidesNextWithoutChoice)
{
    NUVTEST_IN_NET_NAMESPACE(NetNamespace::kLoopbackOnly);
    NetworkWizard& wizard = open();
    next();
    clock_->advance(3000ms);
    ASSERT_TRUE(processUntil([this] { return discovery().manualOption()->isEnabled(); }));
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
    discovery().manualOption()->setChecked(true);
    EXPECT_TRUE(wizard.nextButton()->isEnabled());
    EXPECT_TRUE(page<IpAddressingType>(NetworkWizard::IpAddressingTypePage).manualConfig());
    discovery().manualOption()->setChecked(false);
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
    discovery().manualOption()->setChecked(true);
    next();
    ASSERT_EQ(current(), NetworkWizard::IpAddressingTypePage);
    EXPECT_FALSE(skipped(NetworkWizard::UsbDisconnectionNetworkPage));
    // No USB printer: only "No printer selected", the choice hidden, Next
    // disabled.
    auto& addressing = page<IpAddressingType>(NetworkWizard::IpAddressingTypePage);
    EXPECT_EQ(addressing.printerList()->count(), 1);
    EXPECT_TRUE(addressing.staticOption()->isHidden() || !addressing.staticOption()->isVisibleTo(&wizard));
    EXPECT_FALSE(addressing.staticOption()->isChecked());
    EXPECT_FALSE(addressing.dhcpOption()->isChecked());
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
}

// No answer: "Detection failed" after each of the first eight discoveries,
// each restart waiting the next period; the ninth empty one shows "No
// communication with printer", whose Exit ends the program.
TEST_F(NetworkWizardTest, EmptyDiscoveriesEndInTheErrorDialog)
{
    NUVTEST_IN_NET_NAMESPACE(NetNamespace::kLoopbackOnly);
    open();
    next();
    for (int attempt = 0; attempt < NetworkDiscovery::kAttempts; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(discovery().discovering());
        clock_->advance(NetworkDiscovery::kPeriods[attempt]);
        ASSERT_TRUE(processUntil([this] { return !discovery().discovering(); }));
        if (attempt < NetworkDiscovery::kAttempts - 1) {
            EXPECT_TRUE(messageShows(discovery(), "Detection failed"));
            EXPECT_EQ(discovery().attempt(), attempt + 1);
            discovery().messageWidget()->okButton()->click();
            discovery().restartButton()->click();
        }
    }
    EXPECT_TRUE(messageShows(discovery(), "No communication with printer"));
    EXPECT_EQ(discovery().attempt(), NetworkDiscovery::kAttempts - 1);
    EXPECT_TRUE(runUntilQuit([this] { discovery().messageWidget()->exitButton()->click(); }));
    EXPECT_TRUE(launcher.starts.isEmpty());
}

// The printer's own answer through the device library's discovery.
TEST_F(NetworkWizardTest, EmulatedPrinterIsFound)
{
    NUVTEST_IN_NET_NAMESPACE(NetNamespace::kLoopbackOnly);
    nuvemu::Printer printer;
    nuvemu::DiscoveryResponder::Options options;
    options.hostName = "corvel-lab";
    options.dhcp = false;
    nuvemu::DiscoveryResponder responder(printer, options);
    open();
    next();
    ASSERT_TRUE(processUntil([this] { return rows() == 1; }));
    EXPECT_EQ(discovery().table()->item(0, 1)->text(), "corvel-lab");
    EXPECT_FALSE(discovery().devicesFound().front().dhcp);
}

} // namespace

namespace {

// The queue page's address rule follows how the printer takes its address;
// the port and printer names must not be empty.
TEST_F(NetworkWizardTest, QueueFormRules)
{
    NetworkWizard& wizard = open();
    auto& creation = page<InstanceCreation>(NetworkWizard::InstanceCreationPage);
    struct Case
    {
        bool dhcp;
        const char* address;
        const char* name;
        bool accepted;
    };
    const Case cases[] = {
        {true, "corvel-lab", "Front desk", true},
        {true, "corvel_lab_1234", "Front desk", true},
        {true, "corvel_lab_12345", "Front desk", false}, // 16 characters
        {true, "corvel lab", "Front desk", false},
        {true, "", "Front desk", false},
        {false, "10.0.0.9", "Front desk", true},
        {false, "0.0.0.0", "Front desk", true},
        {false, "255.255.255.255", "Front desk", true},
        {false, "256.1.1.1", "Front desk", false},
        {false, "1.2.3", "Front desk", false},
        {false, "1.2.3.4.5", "Front desk", false},
        {false, " 10.0.0.9", "Front desk", false},
        {false, "10.0.0.9 ", "Front desk", false},
        {false, "10.0.0.9", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " / " + c.name);
        creation.setManualConfig(false);
        creation.setDeviceSelected(record("Corvel 2", "corvel-lab", "K2A00123", "192.168.1.50", c.dhcp));
        wizard.activatePage(&creation);
        EXPECT_EQ(creation.addressLabel()->text(), c.dhcp ? "Hostname:" : "IP address:");
        EXPECT_EQ(creation.portField()->text(), c.dhcp ? "corvel-lab" : "IP_192.168.1.50");
        creation.addressField()->setText(c.address);
        creation.nameField()->setText(c.name);
        creation.checkEnableNextPage();
        EXPECT_EQ(wizard.nextButton()->isEnabled(), c.accepted);
        const bool addressAccepted = *c.name == '\0' || c.accepted;
        EXPECT_EQ(creation.addressHint()->isHidden(), addressAccepted);
        EXPECT_EQ(creation.addressField()->property("isAcceptable").toBool(), addressAccepted);
        EXPECT_EQ(creation.nameHint()->isHidden(), *c.name != '\0');
    }
    // A model without a driver leaves the name empty: Next waits for one.
    creation.setDeviceSelected(record("Unknown 9", "x", "S", "10.0.0.5", false));
    wizard.activatePage(&creation);
    EXPECT_TRUE(creation.nameField()->text().isEmpty());
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
    EXPECT_FALSE(creation.nameHint()->isHidden());
}

} // namespace

namespace {

// The cable pages look their printer up by name on entry: a printer the
// device manager no longer knows keeps Next disabled. Page 7 after a pick on
// the network passes on to the queue page with the record.
TEST_F(NetworkWizardTest, CablePagesWithoutTheirPrinter)
{
    NetworkWizard& wizard = open();
    for (const int id :
         {int(NetworkWizard::UsbDisconnectionWifiPage), int(NetworkWizard::UsbDisconnectionNetworkPage)}) {
        SCOPED_TRACE(id);
        auto& cable = page<UsbDisconnectionStep>(id);
        if (auto* network = qobject_cast<UsbDisconnectionNetwork*>(&cable)) {
            network->setManualConfig(true);
        }
        cable.setDeviceId("departed");
        wizard.activatePage(&cable);
        settle();
        EXPECT_EQ(current(), id);
        EXPECT_FALSE(wizard.nextButton()->isEnabled());
    }

    auto& cable = page<UsbDisconnectionNetwork>(NetworkWizard::UsbDisconnectionNetworkPage);
    cable.setManualConfig(false);
    cable.setDeviceSelected(record("Corvel 2", "corvel-lab", "K2A00123", "10.0.0.5", false));
    wizard.activatePage(&cable);
    ASSERT_TRUE(processUntil([this] { return current() == NetworkWizard::InstanceCreationPage; }));
    auto& creation = page<InstanceCreation>(NetworkWizard::InstanceCreationPage);
    EXPECT_FALSE(creation.manualConfig());
    EXPECT_STREQ(creation.deviceSelected().ipAddress, "10.0.0.5");
}

} // namespace
