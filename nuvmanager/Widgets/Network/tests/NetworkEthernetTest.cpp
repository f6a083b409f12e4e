// The Ethernet route end to end: the emulated printer answering discovery
// in a network namespace of the test and, once the discovery has ended (its
// answers come back to TCP port 9100), on TCP 9100 itself, its addressing
// changed over the network, and its queue created by the real lpadmin in a
// private cupsd with the suite's PPDs.

#include "NetworkQueues.h"
#include "NetworkTestKit.h"

#include "InstanceCreation.h"
#include "IpAddressingType.h"
#include "NetworkDiscovery.h"

#include <nuvemu/DiscoveryResponder.h>
#include <nuvemu/Printer.h>
#include <nuvemu/TcpServer.h>
#include <nuvtest/NetNamespace.h>
#include <nuvtest/SuiteCupsd.h>
#include <nuvtest/ThreadSanitizer.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>
#include <optional>

using namespace networktest;
using nuvtest::NetNamespace;

namespace {

constexpr const char* kCorvelMakeAndModel = "Nuvara Corvel 2 CUPS v1.2.3";

class NetworkEthernetTest : public NetworkWizardFixture
{
protected:
    NetworkEthernetTest() : NetworkWizardFixture(false) {}

    static void SetUpTestSuite()
    {
        if (!NetNamespace::inside()) {
            return; // the scheduler runs in the namespace's run of the test
        }
        nuvtest::SuiteCupsd::start("nuvnetcups", [](nuvtest::PrivateCupsd& cupsd) {
            cupsd.installBackend("nuvsrv", NUVMANAGER_NETWORK_BACKEND);
            cupsd.installFilter("nuvrasterizer", NUVMANAGER_NETWORK_RASTERIZER);
        });
    }
    static void TearDownTestSuite()
    {
        if (NetNamespace::inside()) {
            nuvtest::SuiteCupsd::stop();
        }
    }

    // The suite's PPDs where the packages install them, in the test's root.
    static std::string installPpds() { return networktest::installPpds(NUVMANAGER_NETWORK_PPD_DIR); }

    // The printer found on the network with a fixed address, picked, and
    // the addressing page current with `dhcp` chosen.
    bool reachAddressing(bool dhcp, bool printerDhcp = false)
    {
        printer_.update([printerDhcp](nuvemu::PrinterState& state) {
            state.ipAddress = "127.0.0.1";
            state.settings.dhcp = printerDhcp;
        });
        open();
        next();
        auto& discovery = page<NetworkDiscovery>(NetworkWizard::NetworkDiscoveryPage);
        // On the real clock: a discovery that ended before the answer came
        // is started again (each one lasts longer).
        for (int attempt = 0; discovery.table()->rowCount() == 0; ++attempt) {
            if (attempt == 4) {
                return false;
            }
            processUntil(
                [&discovery] { return discovery.table()->rowCount() > 0 || !discovery.discovering(); });
            if (discovery.table()->rowCount() == 0) {
                discovery.closeAndDeleteMessageDialog();
                discovery.restartButton()->click();
            }
        }
        discovery.printerSelected(discovery.table()->item(0, 0));
        // The discovery has let go of port 9100.
        server_.emplace(printer_, 9100);
        next();
        auto& addressing = page<IpAddressingType>(NetworkWizard::IpAddressingTypePage);
        if (current() != NetworkWizard::IpAddressingTypePage ||
            !(printerDhcp ? addressing.dhcpOption() : addressing.staticOption())->isChecked()) {
            return false;
        }
        (dhcp ? addressing.dhcpOption() : addressing.staticOption())->click();
        return true;
    }
    long count(const std::string& command) const
    {
        const std::vector<std::string> commands = printer_.commands();
        return std::count(commands.begin(), commands.end(), command);
    }
    // The exchanges of `command` and whether each ran in session 4.
    std::vector<bool> reservedFor(const std::string& command) const
    {
        return networktest::reservedFor(printer_, command);
    }

    nuvemu::Printer printer_;
    std::optional<nuvemu::TcpServer> server_;
};

#define NETWORK_ETHERNET_PRECONDITIONS()                                                                     \
    NUVTEST_IN_NET_NAMESPACE(NetNamespace::kLoopbackOnly);                                                   \
    NUVTEST_REQUIRE_SUITE_CUPSD();                                                                           \
    const std::string ppdFolder = installPpds();                                                             \
    if (nuvtest::kThreadSanitized) {                                                                         \
        GTEST_SKIP() << "lpadmin is started from a process that runs the emulator's threads";                \
    }                                                                                                        \
    nuvemu::DiscoveryResponder::Options responderOptions;                                                    \
    responderOptions.hostName = "corvel-lab";                                                                \
    responderOptions.dhcp = printerDhcp;                                                                     \
    nuvemu::DiscoveryResponder responder(printer_, responderOptions)

TEST_F(NetworkEthernetTest, DhcpForAFixedAddressPrinter)
{
    const bool printerDhcp = false;
    NETWORK_ETHERNET_PRECONDITIONS();
    ASSERT_TRUE(reachAddressing(true));
    next();
    ASSERT_TRUE(processUntil([this] { return current() == NetworkWizard::InstanceCreationPage; }));
    EXPECT_EQ(reservedFor("Pip;dhcp"), std::vector<bool>{true});
    EXPECT_TRUE(printer_.state().settings.dhcp);
    // Now known by its host name.
    auto& creation = page<InstanceCreation>(NetworkWizard::InstanceCreationPage);
    EXPECT_TRUE(creation.deviceSelected().dhcp);
    EXPECT_EQ(creation.addressLabel()->text(), "Hostname:");
    EXPECT_EQ(creation.addressField()->text(), "corvel-lab");
}

// The address changed on the queue page: written into the printer once, then
// the queue on that address, named beside the model's queues.
TEST_F(NetworkEthernetTest, ChangedAddressThenTheQueue)
{
    const bool printerDhcp = false;
    NETWORK_ETHERNET_PRECONDITIONS();
    const std::string ppd = ppdFolder + "/nuvara-corvel2.ppd";
    struct Case
    {
        std::vector<std::string> existing;
        std::string queue;
    };
    const Case cases[] = {
        {{}, "Nuvara_Corvel_2"},
        {{"Nuvara_Corvel_2", "Nuvara_Corvel_2_3"}, "Nuvara_Corvel_2_4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        for (const std::string& name : queueNames()) {
            nuvtest::SuiteCupsd::cupsd().removeQueue(name);
        }
        for (const std::string& name : c.existing) {
            nuvtest::SuiteCupsd::cupsd().addQueueFromPpd(name, "socket://10.0.0.1:9100", ppd,
                                                         kCorvelMakeAndModel);
        }
        printer_.clearRecord();
        ASSERT_TRUE(reachAddressing(false));
        next();
        ASSERT_TRUE(processUntil([this] { return current() == NetworkWizard::InstanceCreationPage; }));
        EXPECT_EQ(count("Pip;dhcp"), 0);
        auto& creation = page<InstanceCreation>(NetworkWizard::InstanceCreationPage);
        EXPECT_EQ(creation.addressField()->text(), "127.0.0.1");
        creation.addressField()->setText("10.0.0.9");
        emit creation.addressField()->editingFinished();
        ASSERT_TRUE(wizard().nextButton()->isEnabled());
        next();
        ASSERT_TRUE(processUntil([this] { return current() == NetworkWizard::InstallationCompletePage; }))
            << messageTexts(creation);
        EXPECT_EQ(reservedFor("Pip;10.0.0.9"), std::vector<bool>{true});
        EXPECT_EQ(printer_.state().ipAddress, "10.0.0.9");
        const auto options = queueOptions(c.queue);
        EXPECT_EQ(options.count("device-uri") ? options.at("device-uri") : "",
                  "nuvsrv:/socket://10.0.0.9:9100/");
        EXPECT_EQ(options.count("printer-is-shared") ? options.at("printer-is-shared") : "", "false");
        std::vector<std::string> expected = c.existing;
        expected.push_back(c.queue);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(queueNames(), expected);
        window_.reset();
        server_.reset();
    }
}

TEST_F(NetworkEthernetTest, RefusedAddressMakesNoQueue)
{
    const bool printerDhcp = false;
    NETWORK_ETHERNET_PRECONDITIONS();
    for (const std::string& name : queueNames()) {
        nuvtest::SuiteCupsd::cupsd().removeQueue(name);
    }
    printer_.setReply("Pip;10.0.0.9", "ERROR");
    ASSERT_TRUE(reachAddressing(false));
    next();
    ASSERT_TRUE(processUntil([this] { return current() == NetworkWizard::InstanceCreationPage; }));
    auto& creation = page<InstanceCreation>(NetworkWizard::InstanceCreationPage);
    creation.addressField()->setText("10.0.0.9");
    emit creation.addressField()->editingFinished();
    next();
    ASSERT_TRUE(processUntil([&creation] { return messageShows(creation, "Printer setup"); }));
    EXPECT_EQ(current(), NetworkWizard::InstanceCreationPage);
    EXPECT_EQ(count("Pip;10.0.0.9"), 1);
    EXPECT_TRUE(queueNames().empty());
    EXPECT_TRUE(wizard().nextButton()->isEnabled());
}

// A printer that cannot be reached when the address is to change: no queue
// for an address the printer never took; one whose address stays gets its
// queue all the same.
TEST_F(NetworkEthernetTest, UnreachablePrinterGetsNoQueueForANewAddress)
{
    const bool printerDhcp = false;
    NETWORK_ETHERNET_PRECONDITIONS();
    for (const std::string& name : queueNames()) {
        nuvtest::SuiteCupsd::cupsd().removeQueue(name);
    }
    ASSERT_TRUE(reachAddressing(false));
    next();
    ASSERT_TRUE(processUntil([this] { return current() == NetworkWizard::InstanceCreationPage; }));
    server_.reset(); // 9100 no longer answers
    auto& creation = page<InstanceCreation>(NetworkWizard::InstanceCreationPage);
    creation.addressField()->setText("10.0.0.9");
    emit creation.addressField()->editingFinished();
    next();
    ASSERT_TRUE(processUntil([&creation] { return messageShows(creation, "Printer setup"); }));
    EXPECT_TRUE(queueNames().empty());

    creation.closeAndDeleteMessageDialog();
    creation.addressField()->setText("127.0.0.1");
    emit creation.addressField()->editingFinished();
    next();
    ASSERT_TRUE(processUntil([this] { return current() == NetworkWizard::InstallationCompletePage; }));
    EXPECT_EQ(queueNames(), std::vector<std::string>{"Nuvara_Corvel_2"});
}

// A printer on DHCP given a fixed address: the conversion warning; its Back
// sends nothing and leaves Next usable, its Continue has the printer keep the
// address it has as its fixed one.
TEST_F(NetworkEthernetTest, FixedAddressForADhcpPrinterAfterTheWarning)
{
    const bool printerDhcp = true;
    NETWORK_ETHERNET_PRECONDITIONS();
    ASSERT_TRUE(reachAddressing(false, true));
    auto& addressing = page<IpAddressingType>(NetworkWizard::IpAddressingTypePage);
    next();
    ASSERT_TRUE(messageShows(addressing, "Warning"));
    addressing.messageWidget()->backButton()->click();
    EXPECT_EQ(addressing.messageDialog(), nullptr);
    EXPECT_EQ(current(), NetworkWizard::IpAddressingTypePage);
    EXPECT_TRUE(wizard().nextButton()->isEnabled());
    EXPECT_EQ(count("Pip;127.0.0.1"), 0);

    next();
    ASSERT_TRUE(messageShows(addressing, "Warning"));
    addressing.messageWidget()->continueButton()->click();
    ASSERT_TRUE(processUntil([this] { return current() == NetworkWizard::InstanceCreationPage; }));
    EXPECT_EQ(reservedFor("Pip;127.0.0.1"), std::vector<bool>{true});
    EXPECT_FALSE(printer_.state().settings.dhcp);
    auto& creation = page<InstanceCreation>(NetworkWizard::InstanceCreationPage);
    EXPECT_FALSE(creation.deviceSelected().dhcp);
    EXPECT_EQ(creation.addressField()->text(), "127.0.0.1");
}

} // namespace

namespace {

// A printer that cannot be reached on Next: the switch to DHCP it was asked
// for is not silently skipped (the connection error, the page stays); with
// its addressing left as it is the wizard goes on.
TEST_F(NetworkEthernetTest, UnreachablePrinterGetsNoSilentDhcpSwitch)
{
    const bool printerDhcp = false;
    NETWORK_ETHERNET_PRECONDITIONS();
    ASSERT_TRUE(reachAddressing(true));
    auto& addressing = page<IpAddressingType>(NetworkWizard::IpAddressingTypePage);
    server_.reset(); // 9100 no longer answers
    next();
    ASSERT_TRUE(
        processUntil([&addressing] { return messageShows(addressing, "No communication with printer"); }));
    EXPECT_EQ(current(), NetworkWizard::IpAddressingTypePage);
    EXPECT_EQ(count("Pip;dhcp"), 0);
    EXPECT_FALSE(printer_.state().settings.dhcp);

    addressing.closeAndDeleteMessageDialog();
    addressing.staticOption()->click();
    ASSERT_TRUE(wizard().nextButton()->isEnabled());
    next();
    ASSERT_TRUE(processUntil([this] { return current() == NetworkWizard::InstanceCreationPage; }));
    EXPECT_FALSE(page<InstanceCreation>(NetworkWizard::InstanceCreationPage).deviceSelected().dhcp);
}

} // namespace
