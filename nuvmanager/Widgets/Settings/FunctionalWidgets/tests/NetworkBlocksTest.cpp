// The network page's blocks: the IP settings (addressing type, static
// address, mask and gateway, the refusal of what may not reach a printer
// command), the host name and MAC address, and the network wizard link,
// against the emulated Corvel 2 through its real device handler.
#include "IpSettings.h"
#include "NetworkInfoWidget.h"
#include "NetworkWizardLink.h"

#include "EmulatedPrinterSet.h"
#include "GlobalTranslator.h"
#include "InfosHandler.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "RecordingLauncher.h"
#include "SettingInfos.h"

#include <nuvcommon/PathManager.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTest>

#include <InfosClasses.h>

#include <memory>

namespace {

using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using G = GenericInfos;

// The network settings the blocks write and ask, in the order sent.
class NetworkSignals
{
public:
    // Connects through pointers to the base class's signals, so one recorder serves both
    // `IpSettings` and `NetworkInfoWidget`. The lambdas keep this recorder's address while the
    // connections end with the block, so the block must not emit after the recorder is gone.
    // Create it after `detach()`, which would cut these connections too.
    explicit NetworkSignals(ConnectedQWidget& block)
    {
        // Signals that carry a value are recorded with it, so picking the static button reads
        // "SetIpAdrressType(1)". The name is kept as a bare pointer, which holds because the
        // callers pass string literals.
        const auto set = [this, &block](auto signal, const char* name) {
            QObject::connect(&block, signal, &block, [this, name](const NuvVariant& v) {
                sent << QStringLiteral("%1(%2)").arg(QLatin1String(name), v.toString());
            });
        };
        set(&ConnectedQWidget::SetIpAdrressType, "SetIpAdrressType");
        set(&ConnectedQWidget::SetIpAdrress, "SetIpAdrress");
        set(&ConnectedQWidget::SetSubnetMask, "SetSubnetMask");
        set(&ConnectedQWidget::SetGatewayAddress, "SetGatewayAddress");
        set(&ConnectedQWidget::SetMulticastAddress, "SetMulticastAddress");
        set(&ConnectedQWidget::SetHostname, "SetHostname");
        // Requests carry no value and are recorded by name alone. They share one list with the
        // writes, so a test can check that a write came before the reads that follow it.
        const auto ask = [this, &block](auto signal, const char* name) {
            QObject::connect(&block, signal, &block, [this, name] { sent << QLatin1String(name); });
        };
        ask(&ConnectedQWidget::AskHostname, "AskHostname");
        ask(&ConnectedQWidget::AskIpAdrressType, "AskIpAdrressType");
        ask(&ConnectedQWidget::AskIpAdrress, "AskIpAdrress");
        ask(&ConnectedQWidget::AskSubnetMask, "AskSubnetMask");
        ask(&ConnectedQWidget::AskGatewayAddress, "AskGatewayAddress");
        // `changeHostname` belongs to `IpSettings` and not to the base class. For a
        // `NetworkInfoWidget` the cast gives null and this connection is left out.
        if (auto* ip = qobject_cast<IpSettings*>(&block)) {
            QObject::connect(ip, &IpSettings::changeHostname, ip, [this] { sent << "changeHostname"; });
        }
    }
    // Returns what was recorded since the last call and empties the list, so each expectation
    // covers only the step just before it.
    QStringList take()
    {
        QStringList all = sent;
        sent.clear();
        return all;
    }
    QStringList sent;
};

// The order counts, since the lists are compared whole: a request that moves, repeats or drops out
// fails the test.
const QStringList kAsks{"AskHostname", "AskIpAdrressType", "AskIpAdrress", "AskSubnetMask",
                        "AskGatewayAddress"};
// After a change of the addressing type, whose own answer brings the type.
const QStringList kModeAsks{"AskHostname", "AskIpAdrress", "AskSubnetMask", "AskGatewayAddress"};

// A delivery as the printer would make it: 0 is DHCP, 1 is static. The value is not checked here,
// so a test can also send a number that has no button, such as 7.
std::unique_ptr<IpAdrressTypeSettingInfos> addressType(int value)
{
    auto infos = std::make_unique<IpAdrressTypeSettingInfos>();
    infos->_value = value;
    infos->_valueKnown = true;
    return infos;
}

std::unique_ptr<StatusInfos> status(bool on)
{
    auto infos = std::make_unique<StatusInfos>();
    // The tests read major state 1 as on and 0 as off.
    infos->_majorState = on ? 1 : 0;
    infos->_statusValid = true;
    return infos;
}

// In these tests link 1 stands for USB and link 2 for the network; the blocks lock their editing
// for link 2.
std::unique_ptr<DeviceOfflineInfos> connection(int link)
{
    auto infos = std::make_unique<DeviceOfflineInfos>();
    infos->_link = link;
    return infos;
}

// Finds a control's row label from the layout and not from a member, so it also proves that the
// two stand in the same row. The result is empty if no grid of the block holds the control or if
// column 0 holds something other than a label. The row must have an item in column 0.
QString labelAt(const QWidget& block, QWidget* control)
{
    for (auto* grid : block.findChildren<QGridLayout*>()) {
        // `indexOf` gives -1 for a grid that does not hold the control, and the search goes on to
        // the block's next grid.
        const int index = grid->indexOf(control);
        if (index >= 0) {
            int row = 0;
            int column = 0;
            int rows = 0;
            int columns = 0;
            // The row is all that is needed; the column and the spans are there because the call
            // fills four outputs.
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget());
            return label != nullptr ? label->text() : QString();
        }
    }
    return {};
}

// A field is marked only when the property exists and is false. Without the `isValid()` test, a
// field never checked would count as marked, because an unset property also converts to false.
bool marked(const QLineEdit* edit)
{
    return edit->property("isAcceptable").isValid() && !edit->property("isAcceptable").toBool();
}

// Gives the tests two ways to work. With `detach()` or `detachedIpSettings()` a block sees only
// what the test hands it, and its signals can be compared exactly. The end-to-end test leaves the
// blocks connected and checks the emulated printer's state and received commands instead.
class NetworkBlocksTest : public blockstest::EmulatedPrinterSet
{
protected:
    // The emulated printer behind the handler: tests change its state to play the printer's side
    // and read its commands to see what arrived.
    nuvemu::Printer& printer() { return emulatorOf(kCorvel2).printer(); }

    // The printer's commands that begin with one of `prefixes`, in order.
    std::vector<std::string> commandsOf(std::initializer_list<const char*> prefixes)
    {
        std::vector<std::string> found;
        for (const std::string& command : printer().commands()) {
            for (const char* prefix : prefixes) {
                // `rfind` with position 0 looks at the start of the command only, so "Pip" finds
                // "Pip;dhcp" but not a command that merely contains it.
                if (command.rfind(prefix, 0) == 0) {
                    found.push_back(command);
                    // One match is enough; going on would list a command twice when two prefixes
                    // fit it.
                    break;
                }
            }
        }
        return found;
    }

    // The block on the test's deliveries only: neither the printer's values
    // nor the block's writes travel (they would come at any time).
    static void detach(ConnectedQWidget& block, DeviceHandler& handler,
                       const QMap<G::InfosType, int>& requested)
    {
        // Cuts the connections of the block's own signals, whoever receives them. The buttons and
        // fields inside are senders of their own, so clicks and typing still work. A
        // `NetworkSignals` made before this call would be cut as well.
        QObject::disconnect(&block, nullptr, nullptr, nullptr);
        for (const G::InfosType type : requested.keys()) {
            // The handler may have no entry for a requested type, and there is then nothing to
            // cut.
            if (InfosHandler* infos = handler.getInfosHandlerContainer().getInfosHandler(type)) {
                // Only the connections from the printer's values to this block go; the test can
                // still call the block's `Get...` methods directly.
                QObject::disconnect(infos, nullptr, &block, nullptr);
            }
        }
    }

    // An IP settings block on the test's deliveries, on and reached by USB,
    // with a first addressing type delivered.
    std::unique_ptr<IpSettings> detachedIpSettings(int type)
    {
        DeviceHandler& handler = handlerOf(kCorvel2);
        auto block = std::make_unique<IpSettings>(handler, nullptr);
        // Cut before the first delivery, so that a value from the emulated printer cannot replace
        // what the test delivers next.
        detach(*block, handler, IpSettings::_requestedSettings);
        // Power and link are both needed: a block that is off, or reached through the network,
        // keeps its controls disabled, and `click()` does nothing on a disabled button.
        block->GetStatusInfos(*status(true));
        block->GetDeviceOfflineInfos(*connection(1));
        block->GetIpAdrressType(*addressType(type));
        return block;
    }
};

// Pins what the blocks request and how they look before a value arrives. Most expected texts are
// the translation keys themselves, so the test counts on no translation being in effect; with one,
// the gateway label would read "Gateway" as in the next test.
TEST_F(NetworkBlocksTest, TheBlocksTables)
{
    const QMap<G::InfosType, int> ipRequested{
        {G::IT_DeviceOfflineInfos, 5},           {G::IT_StatusInfos, 5},
        {G::IT_IpAdrressTypeSettingInfos, 7},    {G::IT_IpAdrressSettingInfos, 7},
        {G::IT_SubnetMaskSettingInfos, 7},       {G::IT_GatewayAddressSettingInfos, 7},
        {G::IT_MulticastAddressSettingInfos, 7},
    };
    // Compared as whole maps: a type added, a type dropped or a changed number fails.
    EXPECT_EQ(IpSettings::_requestedSettings, ipRequested);
    const QMap<G::InfosType, int> infoRequested{
        {G::IT_MacAddressSettingInfos, 5},    {G::IT_StatusInfos, 5},        {G::IT_HostnameSettingInfos, 7},
        {G::IT_IpAdrressTypeSettingInfos, 5}, {G::IT_DeviceOfflineInfos, 5},
    };
    EXPECT_EQ(NetworkInfoWidget::_requestedSettings, infoRequested);

    DeviceHandler& handler = handlerOf(kCorvel2);
    IpSettings ip(handler, nullptr);
    detach(ip, handler, IpSettings::_requestedSettings);
    // An assertion and not an expectation, because the next line goes through this pointer.
    ASSERT_NE(ip.titleSection(), nullptr);
    EXPECT_EQ(ip.titleSection()->titleLabel()->text(), "KVD2_Manager_PrinterSettings_Network_IPSettings_Lbl");
    QButtonGroup* group = ip.addressingType()->buttonGroup();
    ASSERT_EQ(ip.addressingType()->buttons().size(), 2);
    // The button ids are the values written to the printer: picking the button with id 1 sends
    // "SetIpAdrressType(1)". Changing the order or the ids changes what is sent.
    EXPECT_EQ(group->id(ip.addressingType()->buttons()[0]), 0);
    EXPECT_EQ(ip.addressingType()->buttons()[0]->text(),
              "KVD2_Manager_PrinterSettings_Network_IPSettings_DHCPLbl");
    EXPECT_EQ(group->id(ip.addressingType()->buttons()[1]), 1);
    EXPECT_EQ(ip.addressingType()->buttons()[1]->text(),
              "KVD2_Manager_PrinterSettings_Network_IPSettings_StaticIPLbl");
    // DHCP is checked before a type has been delivered. This is only the starting look; Apply
    // still does nothing until the real type is known.
    EXPECT_EQ(group->checkedId(), 0);

    const struct
    {
        QWidget* control;
        const char* label;
        bool validated;
    } rows[] = {
        {ip.addressingType(), "KVD2_Manager_Wizard_Network_IPAdressingType_Lbl", false},
        {ip.ipAddress(), "KVD2_Manager_PrinterSettings_Network_IPSettings_IPAdressLbl", true},
        {ip.subnetMask(), "KVD2_Manager_PrinterSettings_Network_IPSettings_SubnetmaskLbl", true},
        {ip.gateway(), "KVD2_Manager_PrinterSettings_Network_IPSettings_GatewayLbl", true},
        {ip.multicast(), "Multicast", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(labelAt(ip, row.control), row.label);
        // The addressing type is a group of buttons and not a line edit, so the cast gives null
        // and only its label is checked.
        if (auto* edit = qobject_cast<QLineEdit*>(row.control)) {
            EXPECT_EQ(edit->text(), "0.0.0.0");
            EXPECT_EQ(edit->objectName(), "networkLineEdit");
            EXPECT_EQ(edit->minimumWidth(), 240);
            // Compares the pointer: the three editable addresses share one validator object. The
            // multicast field has none, as it is read-only.
            EXPECT_EQ(edit->validator(), row.validated ? ip.addressValidator() : nullptr);
        }
    }
    EXPECT_TRUE(ip.multicast()->isReadOnly());
    EXPECT_FALSE(ip.multicast()->isEnabled());
    EXPECT_EQ(ip.applyButton()->text(), "KVD2_Manager_PrinterSettings_Network_ApplyConfiguration");
    EXPECT_EQ(ip.refreshButton()->text(), "KVD2_Manager_PrinterSettings_Network_RefreshConfiguration");
    // A property that was never set converts to false, so this also fails when the button lacks
    // it.
    EXPECT_TRUE(ip.applyButton()->property("settingButton").toBool());
    EXPECT_TRUE(ip.refreshButton()->property("settingButton").toBool());

    NetworkInfoWidget info(handler, nullptr);
    detach(info, handler, NetworkInfoWidget::_requestedSettings);
    ASSERT_NE(info.titleSection(), nullptr);
    EXPECT_EQ(info.titleSection()->titleLabel()->text(), "GEN_InformationLbl");
    EXPECT_EQ(labelAt(info, info.hostname()), "Hostname");
    EXPECT_EQ(labelAt(info, info.macAddress()), "KVD2_Manager_PrinterSettings_Network_MACAddressLbl");
    for (QLineEdit* edit : {info.hostname(), info.macAddress()}) {
        EXPECT_EQ(edit->objectName(), "networkLineEdit");
        EXPECT_EQ(edit->minimumWidth(), 240);
    }
    EXPECT_TRUE(info.macAddress()->isReadOnly());
    EXPECT_FALSE(info.macAddress()->isEnabled());

    // Takes the place of a real launcher, so the link starts no process. It is declared before the
    // link and so outlives it.
    RecordingLauncher launcher;
    NetworkWizardLink link(handler, nullptr, &launcher);
    ASSERT_NE(link.titleSection(), nullptr);
    EXPECT_EQ(link.titleSection()->titleLabel()->text(),
              "KVD2_Manager_PrinterSettings_Network_WizardWidget_Lbl");
    EXPECT_EQ(link.startButton()->text(), "KVD2_Manager_PrinterSettings_Network_WizardBtn");
    EXPECT_TRUE(link.startButton()->property("settingButton").toBool());
    // Direct children only, so a label nested in a child widget is not taken for the explanatory
    // text.
    EXPECT_EQ(link.findChildren<QLabel*>(Qt::FindDirectChildrenOnly).first()->text(),
              "KVD2_Manager_PrinterSettings_Network_WizardLbl");
}

// The row labels read in the interface language, the host name and the
// multicast address as well as the keyed ones, and follow a change of it.
TEST_F(NetworkBlocksTest, TheRowLabelsFollowTheInterfaceLanguage)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    // Both blocks are built before the first change of language, so the labels must be updated in
    // place; text set once in a constructor would fail.
    IpSettings ip(handler, nullptr);
    detach(ip, handler, IpSettings::_requestedSettings);
    NetworkInfoWidget info(handler, nullptr);
    detach(info, handler, NetworkInfoWidget::_requestedSettings);
    const struct
    {
        NuvaraLanguages language;
        const char* hostname;
        const char* mac;
        const char* gateway;
        const char* multicast;
    } cases[] = {
        {LangFrench, "Nom d'hôte", "Adresse MAC", "Passerelle", "Multidiffusion"},
        {LangJapanese, "ホスト名", "MAC アドレス", "ゲートウェイ", "マルチキャスト"},
        {LangEnglish, "Hostname", "MAC address", "Gateway", "Multicast"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hostname);
        GlobalTranslator::changeLanguage(c.language, true);
        // The language change reaches widgets as posted events and no event loop runs here.
        // Without this call the labels could still read in the previous language.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // `toStdString()` gives UTF-8, so the accented and Japanese texts are compared byte for
        // byte with the literals in the table.
        EXPECT_EQ(labelAt(info, info.hostname()).toStdString(), c.hostname);
        EXPECT_EQ(labelAt(info, info.macAddress()).toStdString(), c.mac);
        EXPECT_EQ(labelAt(ip, ip.gateway()).toStdString(), c.gateway);
        EXPECT_EQ(labelAt(ip, ip.multicast()).toStdString(), c.multicast);
    }
}

// The validator: four octets of 0 to 255 whole, shorter forms only while
// typing; a fifth octet or an octet above 255 cannot even be typed.
TEST_F(NetworkBlocksTest, TheAddressValidatorTakesFourOctetsOfAtMost255)
{
    // Static type, because the address fields must be enabled for the typing part below.
    const auto block = detachedIpSettings(1);
    const QRegularExpressionValidator* validator = block->addressValidator();
    // Each octet is one of three forms: up to three digits starting with 0 or 1 at most (0 to 199,
    // leading zeros allowed, so "010" passes), 200 to 249, or 250 to 255. The last three octets
    // each bring their own dot.
    EXPECT_EQ(
        validator->regularExpression().pattern(),
        "^(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])(\\.(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5]))"
        "(\\.(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5]))(\\.(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5]))$");
    // Two separate checks on one text: the validator's state governs typing, while
    // `isWritableAddress` decides what may be sent. "192.168.1" shows the difference: it may stand
    // in the field while typing but may not be written.
    const struct
    {
        const char* text;
        QValidator::State state;
        bool writable;
    } cases[] = {
        {"192.168.1.10", QValidator::Acceptable, true},
        {"0.0.0.0", QValidator::Acceptable, true},
        {"255.255.255.255", QValidator::Acceptable, true},
        {"010.001.000.255", QValidator::Acceptable, true},
        {"192.168.1", QValidator::Intermediate, false},
        {"192.168.1.", QValidator::Intermediate, false},
        {"", QValidator::Intermediate, false},
        {"256.1.1.1", QValidator::Invalid, false},
        {"1.2.3.4.5", QValidator::Invalid, false},
        {"1.2.3.4.", QValidator::Invalid, false},
        {"1.2.3.0256", QValidator::Invalid, false},
        {"1.2.3.4;", QValidator::Invalid, false},
        {"a.b.c.d", QValidator::Invalid, false},
        // "$" also matches before a final line feed: not accepted whole,
        // and refused by the command check anyway.
        {"1.2.3.4\n", QValidator::Intermediate, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString text = QString::fromLatin1(c.text);
        int position = 0;
        // `validate` takes the text by reference and may change it, so the line below converts the
        // original again.
        EXPECT_EQ(validator->validate(text, position), c.state);
        EXPECT_EQ(IpSettings::isWritableAddress(QString::fromLatin1(c.text)), c.writable);
    }

    const struct
    {
        const char* typed;
        const char* shown;
    } typing[] = {
        {"10.0.0.7.9", "10.0.0.79"}, {"256.1.1.1", "25.1.1.1"}, {"1.2.3.4.", "1.2.3.4"}, {"12a.3;", "12.3"}};
    for (const auto& t : typing) {
        SCOPED_TRACE(t.typed);
        // Typed keys are added to what the field holds, so the text of the previous case must go
        // first.
        block->ipAddress()->clear();
        QTest::keyClicks(block->ipAddress(), QString::fromLatin1(t.typed));
        EXPECT_EQ(block->ipAddress()->text(), t.shown);
    }
}

// Picking a type writes it at once and reads the host name and addresses
// back; Refresh reads the five values.
TEST_F(NetworkBlocksTest, PickingATypeWritesItAndAsksTheHostNameAndAddressesInOrder)
{
    const auto block = detachedIpSettings(0);
    NetworkSignals recorded(*block);
    for (QLineEdit* edit : {block->ipAddress(), block->subnetMask(), block->gateway()}) {
        EXPECT_FALSE(edit->isEnabled());
    }
    block->addressingType()->buttons()[1]->click();
    // The write comes first, so the reads that follow can bring values that belong to the new
    // type.
    EXPECT_EQ(recorded.take(), QStringList{"SetIpAdrressType(1)"} + kModeAsks);
    // The block is detached and gets no answer, so the fields are enabled by the pick itself and
    // not by a type read back.
    for (QLineEdit* edit : {block->ipAddress(), block->subnetMask(), block->gateway()}) {
        EXPECT_TRUE(edit->isEnabled());
    }
    block->addressingType()->buttons()[0]->click();
    EXPECT_EQ(recorded.take(), QStringList{"SetIpAdrressType(0)"} + kModeAsks);
    for (QLineEdit* edit : {block->ipAddress(), block->subnetMask(), block->gateway()}) {
        EXPECT_FALSE(edit->isEnabled());
    }
    block->refreshButton()->click();
    EXPECT_EQ(recorded.take(), kAsks);
}

// A delivered type is shown and never written back, whatever it was.
TEST_F(NetworkBlocksTest, AReceivedTypeIsShownAndWritesNothing)
{
    const auto block = detachedIpSettings(0);
    NetworkSignals recorded(*block);
    // The sequence covers a repeated value, a change each way and a number without a button. After
    // 7 the static button is still checked, as the 1 before it left it, and the address field is
    // enabled.
    for (const int type : {1, 1, 0, 1, 7}) {
        SCOPED_TRACE(type);
        block->GetIpAdrressType(*addressType(type));
        EXPECT_EQ(block->addressingType()->buttonGroup()->checkedId(), type == 7 ? 1 : type);
        EXPECT_EQ(block->ipAddress()->isEnabled(), type != 0);
    }
    // One check after the loop covers the five deliveries together; a block that wrote on a
    // programmatic change of the button would show up here.
    EXPECT_TRUE(recorded.take().isEmpty());
}

// Apply: nothing before a first type; then once per click, the three
// addresses in static mode or the host name's request in DHCP mode.
TEST_F(NetworkBlocksTest, ApplyWritesTheThreeAddressesOrAsksForTheHostName)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    // Built by hand and not with `detachedIpSettings()`, which delivers a type; this test needs
    // the state before one is known.
    IpSettings block(handler, nullptr);
    detach(block, handler, IpSettings::_requestedSettings);
    block.GetStatusInfos(*status(true));
    block.GetDeviceOfflineInfos(*connection(1));
    NetworkSignals recorded(block);
    block.applyButton()->click();
    EXPECT_TRUE(recorded.take().isEmpty()) << "no addressing type known yet";

    block.GetIpAdrressType(*addressType(1));
    // The second, equal delivery is deliberate: Apply must still write each address once and not
    // once per delivery.
    block.GetIpAdrressType(*addressType(1));
    block.ipAddress()->setText("10.0.0.7");
    block.subnetMask()->setText("255.255.0.0");
    block.gateway()->setText("10.0.0.1");
    block.applyButton()->click();
    EXPECT_EQ(recorded.take(), (QStringList{"SetIpAdrress(10.0.0.7)", "SetSubnetMask(255.255.0.0)",
                                            "SetGatewayAddress(10.0.0.1)"}));

    block.GetIpAdrressType(*addressType(0));
    block.applyButton()->click();
    // In DHCP mode the addresses are not written even though the fields still hold them. The block
    // only signals; `NetworkInfoWidget::setValues` sends the name once the two are connected, as
    // in the end-to-end test.
    EXPECT_EQ(recorded.take(), QStringList{"changeHostname"});
}

// What may not reach a printer command is refused whole, its field marked
// until it is edited; the other fields are not marked.
TEST_F(NetworkBlocksTest, ApplyRefusesAnIncompleteOrUnsafeAddressAndMarksItsField)
{
    const auto block = detachedIpSettings(1);
    NetworkSignals recorded(*block);
    const QList<QLineEdit*> edits{block->ipAddress(), block->subnetMask(), block->gateway()};
    // One sample for each kind of refusal: an octet too large, an octet too many, one missing, no
    // text, and a semicolon or carriage return after a good address.
    const char* const refused[] = {"256.1.1.1", "1.2.3.4.5", "192.168.1", "", "1.2.3.4;", "1.2.3.4\r"};
    for (int field = 0; field < edits.size(); ++field) {
        for (const char* text : refused) {
            SCOPED_TRACE(std::to_string(field) + " " + text);
            // All three start from a good address, so the one set next is the only reason for a
            // refusal.
            for (QLineEdit* edit : edits) {
                edit->setText("192.168.1.2"); // as a delivered or pasted text: unvalidated
            }
            edits[field]->setText(QString::fromLatin1(text));
            block->applyButton()->click();
            // Nothing at all is sent, even when the bad field is the gateway and the two before it
            // are good. The three must be checked before the first is written, or the printer
            // would get half a configuration.
            EXPECT_TRUE(recorded.take().isEmpty());
            for (int other = 0; other < edits.size(); ++other) {
                // Also shows that old marks go: when the loop moves from the address to the mask,
                // the address is good again and must no longer be marked.
                EXPECT_EQ(marked(edits[other]), other == field);
            }
        }
    }
    // The loop ended with the gateway refused and marked, so this is the field to edit. A key
    // press stands for the user's own edit.
    QTest::keyClick(edits[2], Qt::Key_Backspace);
    EXPECT_FALSE(marked(edits[2])) << "editing clears the mark";
    edits[2]->setText("192.168.1.254");
    block->applyButton()->click();
    EXPECT_EQ(recorded.take(), (QStringList{"SetIpAdrress(192.168.1.2)", "SetSubnetMask(192.168.1.2)",
                                            "SetGatewayAddress(192.168.1.254)"}));
}

// The name is sent inside a command, as "Pehn;corvel-7" in the end-to-end test. A name such as
// "lab;Pip;dhcp" carries the separator and the text of the command that switches to DHCP, so it
// must be refused whole and not shortened.
TEST_F(NetworkBlocksTest, AHostNameThatCouldEndTheCommandIsRefused)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    NetworkInfoWidget block(handler, nullptr);
    detach(block, handler, NetworkInfoWidget::_requestedSettings);
    NetworkSignals recorded(block);
    // The null character is appended as a `QChar`, because a plain literal would end at it and
    // leave just "lab".
    const QString refused[] = {"lab;Pip;dhcp", "lab\r", "lab\nPip;dhcp", QStringLiteral("lab\x1b"),
                               QString("lab") + QChar(0)};
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        block.hostname()->setText(name);
        // Called directly, as this is the slot that Apply's `changeHostname` reaches in DHCP mode.
        block.setValues();
        EXPECT_TRUE(recorded.take().isEmpty());
        EXPECT_TRUE(marked(block.hostname()));
    }
    block.hostname()->setText("corvel-7");
    block.setValues();
    EXPECT_EQ(recorded.take(), QStringList{"SetHostname(corvel-7)"});
    EXPECT_FALSE(marked(block.hostname()));
}

// Editable only while on and not reached through the network (link 2); the
// host name in DHCP mode only; refresh always, multicast and MAC never.
TEST_F(NetworkBlocksTest, TheControlsFollowThePowerTheLinkAndTheType)
{
    const auto block = detachedIpSettings(0);
    DeviceHandler& handler = handlerOf(kCorvel2);
    NetworkInfoWidget info(handler, nullptr);
    detach(info, handler, NetworkInfoWidget::_requestedSettings);
    // Editable is true exactly when the printer is on and the link is not 2. The type does not
    // affect it; it only decides which fields open, as checked below.
    const struct
    {
        int link;
        bool on;
        int type;
        bool editable;
    } cases[] = {
        {1, true, 0, true},  {1, true, 1, true},   {0, true, 1, true},   {2, true, 0, false},
        {2, true, 1, false}, {1, false, 0, false}, {1, false, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.link) + (c.on ? " on " : " off ") + std::to_string(c.type));
        // The same three deliveries go to both blocks, and each case sends all three, so nothing
        // is left over from the case before.
        for (ConnectedQWidget* widget : std::initializer_list<ConnectedQWidget*>{block.get(), &info}) {
            widget->GetDeviceOfflineInfos(*connection(c.link));
            widget->GetStatusInfos(*status(c.on));
            widget->GetIpAdrressType(*addressType(c.type));
        }
        EXPECT_EQ(block->addressingType()->isEnabled(), c.editable);
        EXPECT_EQ(block->applyButton()->isEnabled(), c.editable);
        for (QLineEdit* edit : {block->ipAddress(), block->subnetMask(), block->gateway()}) {
            // The addresses and the host name are never open together. With link 1 and power on,
            // type 1 opens the three addresses and type 0 opens the host name.
            EXPECT_EQ(edit->isEnabled(), c.editable && c.type == 1);
        }
        EXPECT_TRUE(block->refreshButton()->isEnabled());
        EXPECT_FALSE(block->multicast()->isEnabled());
        EXPECT_EQ(info.hostname()->isEnabled(), c.editable && c.type == 0);
        EXPECT_FALSE(info.macAddress()->isEnabled());
    }
}

// The whole list of starts is compared, so a second start, another program or a changed argument
// fails.
TEST_F(NetworkBlocksTest, StartTheWizardRunsTheManagerWithNAndO)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    RecordingLauncher launcher;
    NetworkWizardLink link(handler, nullptr, &launcher);
    link.startButton()->click();
    // Asks for the path as the test runs, so the expectation does not depend on where the manager
    // is installed.
    const QString manager = QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_BIN));
    EXPECT_EQ(launcher.starts, (QList<QStringList>{{manager, "-n", "-o"}}));
}

// End to end: the printer's values shown, "Static IP" written and read back,
// Apply's addresses and the host name received by the printer, a type read
// from the printer never written back.
TEST_F(NetworkBlocksTest, EndToEndThePrinterGetsTheConfigurationAndIsReadBack)
{
    printer().update([](nuvemu::PrinterState& s) {
        s.settings.dhcp = true;
        s.settings.hostName = "corvel-lab";
        s.ipAddress = "192.168.1.50";
        s.subnetMask = "255.255.255.0";
        s.gateway = "192.168.1.1";
    });
    DeviceHandler& handler = handlerOf(kCorvel2);
    IpSettings ip(handler, nullptr);
    NetworkInfoWidget info(handler, nullptr);
    // Neither block makes this connection in the test, so it is made here. Without it, Apply in
    // DHCP mode would signal and no host name would be sent.
    QObject::connect(&ip, &IpSettings::changeHostname, &info, &NetworkInfoWidget::setValues);
    // What the network page asks when it is shown.
    for (ConnectedQWidget* block : std::initializer_list<ConnectedQWidget*>{&ip, &info}) {
        // Refresh does not ask for power or link, and the controls stay disabled without them, so
        // the wait below for an enabled Apply depends on these two requests.
        emit block->AskStatusInfos();
        emit block->AskDeviceOfflineInfos();
    }
    emit info.AskMacAddress();
    emit ip.AskMulticastAddress();
    // The host name is asked by this block but shown by the other; both work on the same device
    // handler, which passes the answer on.
    ip.refreshButton()->click();
    // Answers arrive through the event loop, which `qWaitFor` runs. The condition names values and
    // enabled controls together, because they come from separate answers.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return ip.ipAddress()->text() == "192.168.1.50" && ip.gateway()->text() == "192.168.1.1" &&
                   info.hostname()->text() == "corvel-lab" &&
                   info.macAddress()->text() == "00:1A:2B:3C:4D:5E" && ip.applyButton()->isEnabled() &&
                   info.hostname()->isEnabled();
        },
        kHangGuardMs));
    EXPECT_EQ(ip.subnetMask()->text(), "255.255.255.0");
    EXPECT_EQ(ip.addressingType()->buttonGroup()->checkedId(), 0);
    EXPECT_FALSE(ip.ipAddress()->isEnabled());
    EXPECT_TRUE(commandsOf({"Pip", "Penm", "Pegw", "Pehn", "Pmip"}).empty()) << "reading writes nothing";

    // Manual on the printer: shown, not written back.
    printer().update([](nuvemu::PrinterState& s) { s.settings.dhcp = false; });
    emit ip.AskIpAdrressType();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return ip.addressingType()->buttonGroup()->checkedId() == 1; }, kHangGuardMs));
    // The type asked through the IP block also reaches the host name's block, which closes its
    // field for static mode. It is waited for apart, as it is another widget.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !info.hostname()->isEnabled(); }, kHangGuardMs));
    EXPECT_TRUE(ip.ipAddress()->isEnabled());
    // The record has not been cleared since the test began, so this covers the first read as well.
    EXPECT_TRUE(commandsOf({"Pip"}).empty()) << "a received type is never written back";

    // DHCP picked: "Pip;dhcp" at once, then the values read again.
    ip.addressingType()->buttons()[0]->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return printer().state().settings.dhcp; }, kHangGuardMs));
    EXPECT_EQ(commandsOf({"Pip"}), std::vector<std::string>{"Pip;dhcp"});
    // The name's field was closed in static mode, so its opening shows that the new type has come
    // back. Apply below needs the block in DHCP mode.
    ASSERT_TRUE(QTest::qWaitFor([&] { return info.hostname()->isEnabled(); }, kHangGuardMs));

    // Apply in DHCP mode: the host name only.
    printer().clearRecord();
    info.hostname()->setText("corvel-7");
    ip.applyButton()->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return printer().state().settings.hostName == "corvel-7"; }, kHangGuardMs));
    // The address prefixes are asked for too, so the single entry proves that no address went out
    // with the name.
    EXPECT_EQ(commandsOf({"Pip", "Penm", "Pegw", "Pehn"}), std::vector<std::string>{"Pehn;corvel-7"});

    // "Static IP": the type written with the printer's current address.
    printer().clearRecord();
    ip.addressingType()->buttons()[1]->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !printer().state().settings.dhcp; }, kHangGuardMs));
    // The same command carries both types: "Pip;dhcp" for DHCP, an address for static. Picking
    // static must therefore send an address, and the current one leaves the printer where it was.
    EXPECT_EQ(commandsOf({"Pip"}), std::vector<std::string>{"Pip;192.168.1.50"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return ip.ipAddress()->isEnabled(); }, kHangGuardMs));

    // Apply in static mode: the three addresses in order, then read back.
    printer().clearRecord();
    ip.ipAddress()->setText("10.0.0.7");
    ip.subnetMask()->setText("255.255.0.0");
    ip.gateway()->setText("10.0.0.1");
    ip.applyButton()->click();
    // The gateway is written last of the three, so once the printer has it the other two have
    // arrived as well.
    ASSERT_TRUE(QTest::qWaitFor([&] { return printer().state().gateway == "10.0.0.1"; }, kHangGuardMs));
    EXPECT_EQ(commandsOf({"Pip", "Penm", "Pegw", "Pehn"}),
              (std::vector<std::string>{"Pip;10.0.0.7", "Penm;255.255.0.0", "Pegw;10.0.0.1"}));
    ip.ipAddress()->setText("0.0.0.0");
    ip.refreshButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ip.ipAddress()->text() == "10.0.0.7"; }, kHangGuardMs));

    // A refused address reaches nothing.
    printer().clearRecord();
    ip.gateway()->setText("256.1.1.1");
    ip.applyButton()->click();
    QCoreApplication::processEvents();
    emit ip.AskGatewayAddress(); // a read queued after anything the click could have sent
    ASSERT_TRUE(QTest::qWaitFor([&] { return ip.gateway()->text() == "10.0.0.1"; }, kHangGuardMs));
    EXPECT_TRUE(commandsOf({"Pip", "Penm", "Pegw"}).empty());
}

} // namespace
