// The Wi-Fi configuration block: its tables, the credential rows of each
// security, Apply's writes and what it refuses, a received mode shown and
// never written back, the access rules, and end to end against the emulated
// Corvel 2 with a Wi-Fi module through its real device handler.
#include "WiFiConfig.h"
#include "WifiSignals.h"

#include "EmulatedPrinterSet.h"
#include "InfosHandler.h"
#include "NuvComboBox.h"
#include "NuvTranslatedControls.h"
#include "SettingInfos.h"

#include <nuvemu/ControlChannel.h>
#include <nuvtest/Files.h>
#include <nuvtest/LogCapture.h>

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <InfosClasses.h>

#include <algorithm>
#include <memory>

namespace {

using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using G = GenericInfos;

// The expected texts are the translation keys themselves, so the checks that use them need the
// translation to hand keys back unchanged.
constexpr const char* kOnKey = "KVD2_Manager_PrinterSettings_Network_WiFiOn_Lbl";
constexpr const char* kOffKey = "KVD2_Manager_PrinterSettings_Network_WiFiOff_Lbl";

// Builds a known value of whichever setting class the test names. The callers write
// GetWifiMode(*intValue<...>(2)): the temporary lives until the end of that statement, which is
// long enough for a direct call of the slot.
template <typename Infos>
std::unique_ptr<Infos> intValue(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_value = value;
    infos->_valueKnown = true;
    return infos;
}

// The power state in the two fields the tests rely on: major state 1 is on, 0 is off, and the
// status is flagged valid in both cases so that "off" is not taken for "no status yet".
std::unique_ptr<StatusInfos> status(bool on)
{
    auto infos = std::make_unique<StatusInfos>();
    infos->_majorState = on ? 1 : 0;
    infos->_statusValid = true;
    return infos;
}

// Link 1 is USB and 2 is the network. The tests also deliver 0, which leaves the controls editable
// just as 1 does.
std::unique_ptr<DeviceOfflineInfos> connection(int link)
{
    auto infos = std::make_unique<DeviceOfflineInfos>();
    infos->_link = link;
    return infos;
}

// Only the Wi-Fi flag is set; the other fields keep what the default constructor gives them.
std::unique_ptr<DeviceInfos> device(bool wifi)
{
    auto infos = std::make_unique<DeviceInfos>();
    infos->_hasWifi = wifi;
    return infos;
}

// The grid cell's widget, null when empty.
QWidget* cell(const QWidget& block, int row, int column)
{
    // The search is recursive and returns the first grid it meets, so these helpers rely on the
    // rows lying in that grid.
    auto* grid = block.findChild<QGridLayout*>();
    if (grid == nullptr) {
        return nullptr;
    }
    // Both steps can give null: no item at the position, or an item that holds a layout or a
    // spacer instead of a widget. The table test uses this to check that column 2 is empty in rows
    // without an eye button.
    QLayoutItem* item = grid->itemAtPosition(row, column);
    return item != nullptr ? item->widget() : nullptr;
}

// A missing or different widget gives an empty string, so a wrong layout fails the comparison with
// the expected label and does not crash the test.
QString labelText(const QWidget& block, int row)
{
    auto* label = qobject_cast<QLabel*>(cell(block, row, 0));
    return label != nullptr ? label->text() : QString();
}

// A field that was never checked has no such property, and an invalid QVariant converts to false.
// Without the isValid() test an untouched field would count as marked.
bool marked(const QLineEdit* edit)
{
    return edit->property("isAcceptable").isValid() && !edit->property("isAcceptable").toBool();
}

// Calls the slot by name through the meta-object, past the Apply button. A click on a disabled
// button does nothing, so this is the way to check that setValues itself refuses to write.
void apply(WiFiConfig& block)
{
    QMetaObject::invokeMethod(&block, "setValues");
}

// The tests use the printer in two ways. Most of them cut a block off with detach() and call its
// slots directly, so each step is synchronous; the end to end test leaves the block connected and
// waits for the emulator's answers.
class WiFiConfigTest : public blockstest::EmulatedPrinterSet
{
protected:
    nuvemu::Printer& printer() { return emulatorOf(kCorvel2).printer(); }

    // The printer as the other tests know it: no Wi-Fi module, nothing set.
    void TearDown() override
    {
        blockstest::EmulatedPrinterSet::TearDown();
        // Undoes the "raise CFG_WIFI" of the end to end test. The other tests raise nothing, but
        // the clearing runs after each of them too.
        nuvemu::ControlChannel::execute(printer(), "clear CFG_WIFI");
        printer().update([](nuvemu::PrinterState& s) {
            // A default constructed set of values supplies the starting state, so the defaults are
            // not repeated here. A test that changes a further Wi-Fi setting needs a line for it
            // below.
            const nuvemu::SettingValues start;
            s.settings.wifiSsid = start.wifiSsid;
            s.settings.wifiSecurity = start.wifiSecurity;
            s.settings.wifiMode = start.wifiMode;
            s.settings.wifiChannel = start.wifiChannel;
            s.settings.wifiPassphrase = start.wifiPassphrase;
            s.settings.wifiLogin = start.wifiLogin;
            s.settings.wifiPassword = start.wifiPassword;
        });
    }

    // The write commands the printer received, in the order of its command list. Reads begin with
    // "Rwifi;" and are left out, so an empty result means that nothing was written, not that
    // nothing was exchanged.
    std::vector<std::string> wifiCommands()
    {
        std::vector<std::string> found;
        for (const std::string& command : printer().commands()) {
            // rfind with position 0 can match only at the start of the string, which makes it a
            // prefix test.
            if (command.rfind("Pwifi;", 0) == 0) {
                found.push_back(command);
            }
        }
        return found;
    }

    // The block on the test's deliveries only: neither the printer's values
    // nor the block's writes travel.
    static void detach(ConnectedQWidget& block, DeviceHandler& handler)
    {
        // Drops every connection from the block's own signals, whoever receives them. A
        // WifiSignals recorder must therefore be made after detach(), or it would record nothing.
        // The buttons and selectors inside the block are senders of their own and keep working.
        QObject::disconnect(&block, nullptr, nullptr, nullptr);
        // The other direction: each requested type has its own sender object in the handler, and
        // one without a sender is skipped.
        for (const G::InfosType type : WiFiConfig::_requestedSettings.keys()) {
            if (InfosHandler* infos = handler.getInfosHandlerContainer().getInfosHandler(type)) {
                QObject::disconnect(infos, nullptr, &block, nullptr);
            }
        }
    }

    // A block on the test's deliveries, on, reached by USB, with Wi-Fi.
    std::unique_ptr<WiFiConfig> detachedBlock()
    {
        // The block is detached before the first delivery, so the three values below are the only
        // ones it starts with. No security, mode or channel is delivered here; a test that depends
        // on one delivers it itself.
        DeviceHandler& handler = handlerOf(kCorvel2);
        auto block = std::make_unique<WiFiConfig>(handler, nullptr);
        detach(*block, handler);
        block->GetStatusInfos(*status(true));
        block->GetDeviceOfflineInfos(*connection(1));
        block->GetDeviceInfos(*device(true));
        return block;
    }

    // The rows' visibility, as the block decides it (the block itself is
    // not on screen).
    static bool rowShown(QWidget* label, QWidget* edit) { return !label->isHidden() && !edit->isHidden(); }
};

// Checks the static tables, the layout and the state before any value arrives. The block is
// detached right after construction and given nothing, because a delivery would change the
// defaults checked at the end.
TEST_F(WiFiConfigTest, TheBlocksTables)
{
    const QMap<G::InfosType, int> requested{
        {G::IT_DeviceOfflineInfos, 5},
        {G::IT_DeviceInfos, 5},
        {G::IT_StatusInfos, 5},
        {G::IT_WifiSSIDSettingInfos, 7},
        {G::IT_WifiSecuritySettingInfos, 7},
        {G::IT_WifiPassphraseSettingInfos, 6},
        {G::IT_WifiLoginSettingInfos, 6},
        {G::IT_WifiPasswordSettingInfos, 6},
        {G::IT_WifiModeSettingInfos, 7},
        {G::IT_WifiChannelSettingInfos, 7},
    };
    // Comparing whole maps catches a missing type, an extra one and a changed number alike.
    EXPECT_EQ(WiFiConfig::_requestedSettings, requested);

    DeviceHandler& handler = handlerOf(kCorvel2);
    WiFiConfig block(handler, nullptr);
    detach(block, handler);
    ASSERT_NE(block.titleSection(), nullptr);
    EXPECT_EQ(block.titleSection()->titleLabel()->text(), "KVD2_Manager_PrinterSettings_Network_WiFiCfg_Lbl");
    EXPECT_EQ(block.displayLevel(), 0);

    // One entry for each grid row below the on/off box: label in column 0, control in column 1,
    // eye button in column 2. A null eye means that the cell must be empty.
    const struct
    {
        int row;
        const char* label;
        QWidget* control;
        QWidget* eye;
    } rows[] = {
        {1, "SSID", block.ssid(), nullptr},
        {2, "KVD2_Manager_PrinterSettings_Network_WiFiFrecuency_Lbl", block.frequency(), nullptr},
        {3, "KVD2_Manager_PrinterSettings_Network_WiFiSecurity_Lbl", block.security(), nullptr},
        {4, "GEN_Passphrase", block.passphrase(), block.passphraseEye()},
        {5, "GEN_Login", block.login(), nullptr},
        {6, "GEN_Password", block.password(), block.passwordEye()},
        {7, "KVD2_Manager_PrinterSettings_Network_WiFiMode_Lbl", block.mode(), nullptr},
        {8, "KVD2_Manager_PrinterSettings_Network_WiFiCanal_Lbl", block.channel(), nullptr},
    };
    EXPECT_EQ(cell(block, 0, 0), block.onOffBox());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(labelText(block, row.row), row.label);
        EXPECT_EQ(cell(block, row.row, 1), row.control);
        EXPECT_EQ(cell(block, row.row, 2), row.eye);
        // The two kinds of control are sized differently: a line edit has a minimum width of 240
        // and may grow, while a selector is fixed at 240 by equal minimum and maximum.
        if (auto* edit = qobject_cast<QLineEdit*>(row.control)) {
            EXPECT_EQ(edit->objectName(), "networkLineEdit");
            EXPECT_EQ(edit->minimumWidth(), 240);
        } else {
            EXPECT_EQ(row.control->minimumWidth(), 240);
            EXPECT_EQ(row.control->maximumWidth(), 240);
        }
        if (row.eye != nullptr) {
            EXPECT_EQ(row.eye->objectName(), "visibilityBtn");
            EXPECT_FALSE(row.eye->property("isVisible").toBool());
        }
    }
    EXPECT_EQ(block.security()->objectName(), "networkCB");
    EXPECT_EQ(block.mode()->objectName(), "networkCB");
    EXPECT_EQ(block.frequency()->text(), "2.4 GHz");
    EXPECT_TRUE(block.frequency()->isReadOnly());
    EXPECT_EQ(block.passphrase()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(block.login()->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(block.password()->echoMode(), QLineEdit::Password);

    // Lists each entry's id and text in display order, so the comparisons below check the order as
    // well as the content.
    const auto items = [](NuvQComboBox* selector) {
        QList<std::pair<int, QString>> all;
        for (int i = 0; i < selector->comboBox()->count(); ++i) {
            all.append({selector->comboBox()->itemData(i).toInt(), selector->comboBox()->itemText(i)});
        }
        return all;
    };
    // The ids are not the positions: index 2 holds id 4 and index 3 holds id 105. Code that mixes
    // up the two would write a wrong security.
    EXPECT_EQ(items(block.security()),
              (QList<std::pair<int, QString>>{{0, "GEN_None"},
                                              {3, "WPA-PSK [TKIP]"},
                                              {4, "WPA2-PSK [AES]"},
                                              {105, "WPA-TKIP Enterprise (RADIUS)"},
                                              {106, "WPA2-AES Enterprise (RADIUS)"}}));
    EXPECT_EQ(items(block.mode()), (QList<std::pair<int, QString>>{
                                       {1, "KVD2_Manager_PrinterSettings_Network_WiFiMode_AdHocLbl"},
                                       {2, "KVD2_Manager_PrinterSettings_Network_WiFiMode_AccessPointLbl"}}));
    // For channels the id is the index plus one, and the text is the id: index 5 is channel 6 and
    // index 12 is channel 13.
    QList<std::pair<int, QString>> channels;
    for (int id = 1; id <= 13; ++id) {
        channels.append({id, QString::number(id)});
    }
    EXPECT_EQ(items(block.channel()), channels);

    EXPECT_EQ(block.applyButton()->text(), "KVD2_Manager_PrinterSettings_Network_ApplyWiFi");
    EXPECT_EQ(block.refreshButton()->text(), "KVD2_Manager_PrinterSettings_Network_RefreshWiFi");
    EXPECT_TRUE(block.applyButton()->property("settingButton").toBool());
    EXPECT_TRUE(block.refreshButton()->property("settingButton").toBool());

    // Before any delivery: every row there and enabled, the first items,
    // the box clear without text, the block itself hidden.
    EXPECT_FALSE(block.onOffBox()->isChecked());
    EXPECT_TRUE(block.onOffBox()->text().isEmpty());
    // Each selector stands on its first entry, which gives the ids 0, 1 and 1.
    EXPECT_EQ(block.security()->getID(), 0);
    EXPECT_EQ(block.mode()->getID(), 1);
    EXPECT_EQ(block.channel()->getID(), 1);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             block.passphrase(), block.passphraseEye(), block.login(), block.password(), block.passwordEye(),
             block.ssid(), block.security(), block.mode(), block.channel(), block.applyButton()}) {
        EXPECT_FALSE(widget->isHidden());
        EXPECT_TRUE(widget->isEnabled());
    }
    EXPECT_TRUE(block.isHidden());
}

// Each security's credential rows; a security of no entry leaves the
// selector empty, every row hidden and Apply disabled until the operator
// picks one of the list.
TEST_F(WiFiConfigTest, TheCredentialRowsAndApplyFollowTheSecurity)
{
    const auto block = detachedBlock();
    WifiSignals recorded(*block);
    // The order matters. Security 4 after the unlisted 1 shows that a listed value brings the rows
    // and Apply back, and the closing 7 leaves the block on an unlisted security for the check
    // after the loop.
    const struct
    {
        int security;
        bool passphrase;
        bool login;
        bool listed;
    } cases[] = {
        {3, true, false, true},  {4, true, false, true},   {105, false, true, true}, {106, false, true, true},
        {0, false, false, true}, {1, false, false, false}, {4, true, false, true},   {7, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.security);
        block->GetWifiSecurity(*intValue<WifiSecuritySettingInfos>(c.security));
        // The received id is kept even when the selector has no entry for it: after 7,
        // securityId() is 7 while the selector's index is -1.
        EXPECT_EQ(block->securityId(), c.security);
        EXPECT_EQ(rowShown(block->passphraseLabel(), block->passphrase()), c.passphrase);
        EXPECT_EQ(!block->passphraseEye()->isHidden(), c.passphrase);
        EXPECT_EQ(rowShown(block->loginLabel(), block->login()), c.login);
        EXPECT_EQ(rowShown(block->passwordLabel(), block->password()), c.login);
        EXPECT_EQ(!block->passwordEye()->isHidden(), c.login);
        EXPECT_EQ(block->applyButton()->isEnabled(), c.listed);
        EXPECT_EQ(block->security()->comboBox()->currentIndex() >= 0, c.listed);
        if (c.listed) {
            EXPECT_EQ(block->security()->getID(), c.security);
        }
    }
    // Apply is disabled at this point, so the slot is called directly; the refusal has to come
    // from setValues and not just from the button.
    apply(*block);
    EXPECT_TRUE(recorded.take().isEmpty()) << "an unlisted security writes nothing, not open Wi-Fi";

    // The operator's choice makes Apply possible again.
    block->security()->comboBox()->setCurrentIndex(2);
    // Index 2 is the third entry, WPA2-PSK with id 4, and it replaces the unlisted 7.
    EXPECT_EQ(block->securityId(), 4);
    EXPECT_TRUE(block->applyButton()->isEnabled());
    EXPECT_TRUE(rowShown(block->passphraseLabel(), block->passphrase()));
    EXPECT_TRUE(recorded.take().isEmpty()) << "choosing writes nothing by itself";
}

TEST_F(WiFiConfigTest, ApplyWritesModeChannelSsidSecurityThenTheCredentials)
{
    const auto block = detachedBlock();
    WifiSignals recorded(*block);
    // All four texts are filled in before the loop, so the credentials that get written depend on
    // the security alone and not on which fields are empty.
    block->ssid()->setText("Office");
    block->passphrase()->setText("Office-K3y!");
    block->login()->setText("alice");
    block->password()->setText("Radius-Pa55");
    block->GetWifiMode(*intValue<WifiModeSettingInfos>(2));
    block->GetWifiChannel(*intValue<WifiChannelSettingInfos>(6));
    // The part common to all securities: mode 2 and channel 6 come from the two deliveries above,
    // the SSID from the text field.
    const QStringList head{"SetWifiMode(2)", "SetWifiChannel(6)", "SetWifiSSID(Office)"};
    // What follows the head: nothing but the security for 0, the passphrase for 3 and 4, the login
    // and then the password for 105 and 106.
    const struct
    {
        int security;
        QStringList tail;
    } cases[] = {
        {0, {"SetWifiSecurity(0)"}},
        {3, {"SetWifiSecurity(3)", "SetWifiPassphrase(Office-K3y!)"}},
        {4, {"SetWifiSecurity(4)", "SetWifiPassphrase(Office-K3y!)"}},
        {105, {"SetWifiSecurity(105)", "SetWifiLogin(alice)", "SetWifiPassword(Radius-Pa55)"}},
        {106, {"SetWifiSecurity(106)", "SetWifiLogin(alice)", "SetWifiPassword(Radius-Pa55)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.security);
        block->GetWifiSecurity(*intValue<WifiSecuritySettingInfos>(c.security));
        block->applyButton()->click();
        // take() also empties the record, so each case is compared with its own click only.
        EXPECT_EQ(recorded.take(), head + c.tail);
    }
    // The mode and channel selectors' own choices.
    block->mode()->comboBox()->setCurrentIndex(0);
    // Mode index 0 is id 1 and channel index 12 is id 13. The expected writes below carry the ids,
    // not the indexes.
    block->channel()->comboBox()->setCurrentIndex(12);
    block->GetWifiSecurity(*intValue<WifiSecuritySettingInfos>(0));
    block->applyButton()->click();
    EXPECT_EQ(recorded.take(), (QStringList{"SetWifiMode(1)", "SetWifiChannel(13)", "SetWifiSSID(Office)",
                                            "SetWifiSecurity(0)"}));
}

// A text that would end a "Pwifi;..." command early: nothing is written, the
// field is marked until edited; a text of a row not in use is not looked at.
TEST_F(WiFiConfigTest, ATextThatCouldEndTheCommandIsRefusedWithItsFieldMarked)
{
    const auto block = detachedBlock();
    WifiSignals recorded(*block);
    // A separator, a carriage return, a line feed, an escape and a null character. The null is
    // appended as a QChar because a plain literal would end at it.
    const QString refused[] = {"Off;ice", "Office\r", "Off\nice", QStringLiteral("Office\x1b"),
                               QString("Office") + QChar(0)};
    // Each field is paired with a security that writes it; the SSID is written with all of them,
    // so 0 is enough there.
    const struct
    {
        int security;
        QLineEdit* field;
    } fields[] = {
        {0, block->ssid()},    {3, block->passphrase()}, {4, block->passphrase()},
        {105, block->login()}, {106, block->password()},
    };
    for (const auto& f : fields) {
        for (const QString& text : refused) {
            SCOPED_TRACE(std::to_string(f.security) + " " + text.toStdString());
            for (QLineEdit* edit : {block->ssid(), block->passphrase(), block->login(), block->password()}) {
                // The other fields hold an acceptable text, so a refusal can only come from the
                // field under test.
                edit->setText("fine-text");
            }
            block->GetWifiSecurity(*intValue<WifiSecuritySettingInfos>(f.security));
            f.field->setText(text);
            block->applyButton()->click();
            EXPECT_TRUE(recorded.take().isEmpty());
            EXPECT_TRUE(marked(f.field));
            // The key presses stand for the operator's edit, as QLineEdit emits textEdited for
            // typing but not for setText. The End key puts the new letter last, so "Off;ice"
            // becomes "Off;icea": the mark goes because of the edit, though the semicolon is still
            // there.
            QTest::keyClick(f.field, Qt::Key_End);
            QTest::keyClick(f.field, Qt::Key_A);
            EXPECT_FALSE(marked(f.field)) << "editing clears the mark";
            f.field->setText("fine-text");
        }
    }
    // The passphrase is not written with security 105: its text does not
    // matter.
    block->GetWifiSecurity(*intValue<WifiSecuritySettingInfos>(105));
    block->passphrase()->setText("a;b");
    block->applyButton()->click();
    // Six writes: mode, channel, SSID, security, login and password. The bad passphrase neither
    // blocks them nor appears among them.
    EXPECT_EQ(recorded.take().size(), 6);
    EXPECT_FALSE(marked(block->passphrase()));
}

// A received mode moves the selector and the box, and writes nothing: a mode
// 1 with the box clear stays 1.
TEST_F(WiFiConfigTest, AReceivedModeIsShownAndNeverWritten)
{
    const auto block = detachedBlock();
    WifiSignals recorded(*block);
    // Modes 1 and 2 check the box and select their entry. Modes 0 and 7 have no entry: they clear
    // the box and leave the selector where it was, so 0 after 1 keeps 1 and 0 after 2 keeps 2.
    const struct
    {
        int mode;
        bool on;
        int selected;
    } cases[] = {{1, true, 1},  {0, false, 1}, {2, true, 2}, {2, true, 2},
                 {0, false, 2}, {7, false, 2}, {1, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        block->GetWifiMode(*intValue<WifiModeSettingInfos>(c.mode));
        EXPECT_EQ(block->onOffBox()->isChecked(), c.on);
        EXPECT_EQ(block->onOffBox()->text(), c.on ? kOnKey : kOffKey);
        EXPECT_EQ(block->mode()->getID(), c.selected);
    }
    // Checked once for all seven deliveries: setting the box and the selector from a received
    // value must not run the code that serves the operator's choice.
    EXPECT_TRUE(recorded.take().isEmpty());
}

// The operator's box: on is access point mode, off mode 0; the mode is
// asked again either way.
TEST_F(WiFiConfigTest, TheBoxWritesMode2OrMode0AndAsksTheModeAgain)
{
    const auto block = detachedBlock();
    // Mode 0 clears the box first, so the first click below switches it on. The recorder is made
    // afterwards.
    block->GetWifiMode(*intValue<WifiModeSettingInfos>(0));
    WifiSignals recorded(*block);
    block->onOffBox()->click();
    EXPECT_EQ(recorded.take(), (QStringList{"SetWifiMode(2)", "AskWifiMode"}));
    EXPECT_EQ(block->onOffBox()->text(), kOnKey);
    block->onOffBox()->click();
    EXPECT_EQ(recorded.take(), (QStringList{"SetWifiMode(0)", "AskWifiMode"}));
    EXPECT_EQ(block->onOffBox()->text(), kOffKey);
    // Refresh asks for four settings; passphrase, login and password are not among them.
    block->refreshButton()->click();
    EXPECT_EQ(recorded.take(),
              (QStringList{"AskWifiSSID", "AskWifiSecurity", "AskWifiMode", "AskWifiChannel"}));
}

// Editable while on and not reached through the network; refresh always.
// Switched off or on the network, the credential rows go until a security
// value comes.
TEST_F(WiFiConfigTest, TheControlsFollowThePowerAndTheLink)
{
    const auto block = detachedBlock();
    // Security 105 is delivered once, before the loop. The last case expects the login and
    // password rows back after they were hidden, with no further security value.
    block->GetWifiSecurity(*intValue<WifiSecuritySettingInfos>(105));
    // Only the network link 2 and the power off state block editing. The last case returns to USB
    // and on after two blocked ones, to show that the lock is lifted again.
    const struct
    {
        int link;
        bool on;
        bool editable;
    } cases[] = {{1, true, true},   {0, true, true},   {2, true, false},
                 {1, false, false}, {2, false, false}, {1, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.link) + (c.on ? " on" : " off"));
        block->GetDeviceOfflineInfos(*connection(c.link));
        block->GetStatusInfos(*status(c.on));
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 block->onOffBox(), block->ssid(), block->security(), block->frequency(), block->mode(),
                 block->channel(), block->applyButton()}) {
            EXPECT_EQ(widget->isEnabled(), c.editable) << widget->metaObject()->className();
        }
        EXPECT_TRUE(block->refreshButton()->isEnabled());
        EXPECT_EQ(rowShown(block->loginLabel(), block->login()), c.editable);
        EXPECT_EQ(rowShown(block->passwordLabel(), block->password()), c.editable);
        EXPECT_EQ(!block->passwordEye()->isHidden(), c.editable);
        EXPECT_FALSE(rowShown(block->passphraseLabel(), block->passphrase()));
    }
    // The loop ended with the power on, so the link alone now locks the controls. Showing the rows
    // of a received security and allowing Apply are separate decisions.
    block->GetDeviceOfflineInfos(*connection(2));
    block->GetWifiSecurity(*intValue<WifiSecuritySettingInfos>(3));
    EXPECT_TRUE(rowShown(block->passphraseLabel(), block->passphrase())) << "a security value shows its rows";
    EXPECT_FALSE(block->applyButton()->isEnabled());
}

TEST_F(WiFiConfigTest, ChannelZeroKeepsTheChannelAndTheEyesToggle)
{
    const auto block = detachedBlock();
    block->GetWifiChannel(*intValue<WifiChannelSettingInfos>(9));
    // The selector has entries 1 to 13 only; a received 0 matches none of them and must leave 9
    // selected, not empty the selector.
    block->GetWifiChannel(*intValue<WifiChannelSettingInfos>(0));
    EXPECT_EQ(block->channel()->getID(), 9);
    EXPECT_EQ(block->channel()->comboBox()->currentText(), "9");

    const struct
    {
        QPushButton* eye;
        QLineEdit* edit;
    } eyes[] = {{block->passphraseEye(), block->passphrase()}, {block->passwordEye(), block->password()}};
    // Two clicks on each eye: the first shows the text, the second hides it again. The eye's
    // property and the echo mode of its own field must change together.
    for (const auto& e : eyes) {
        e.eye->click();
        EXPECT_TRUE(e.eye->property("isVisible").toBool());
        EXPECT_EQ(e.edit->echoMode(), QLineEdit::Normal);
        e.eye->click();
        EXPECT_FALSE(e.eye->property("isVisible").toBool());
        EXPECT_EQ(e.edit->echoMode(), QLineEdit::Password);
    }
}

// Shown only in the advanced display for a printer with Wi-Fi, whatever the
// order of the information and the display.
TEST_F(WiFiConfigTest, ShownInTheAdvancedDisplayOnlyForAPrinterWithWiFi)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    // The block gets a parent that is really shown, because isVisible() is false for a child of a
    // window that is not on screen. The parent also owns the block and deletes it.
    QWidget page;
    auto* block = new WiFiConfig(handler, &page);
    detach(*block, handler);
    page.show();
    const struct
    {
        bool wifi;
        bool advanced;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wifi) + std::to_string(c.advanced));
        // Each case runs in both orders. For no Wi-Fi with the advanced display, the display comes
        // first and the block must stay hidden; then the opposite device information makes it
        // displayable, and the last delivery must hide it again.
        block->uiAdvancedDisplay(c.advanced);
        block->GetDeviceInfos(*device(c.wifi));
        EXPECT_EQ(block->isVisible(), c.wifi && c.advanced);
        // isDisplayable() follows the Wi-Fi module alone, whatever the display mode.
        EXPECT_EQ(block->isDisplayable(), c.wifi);
        block->GetDeviceInfos(*device(!c.wifi));
        block->uiAdvancedDisplay(c.advanced);
        block->GetDeviceInfos(*device(c.wifi));
        EXPECT_EQ(block->isVisible(), c.wifi && c.advanced);
    }
}

// End to end: a Corvel 2 with a Wi-Fi module, reached by USB. Opening shows
// its configuration (ad hoc, mode 1) and writes nothing; Apply with the
// enterprise security writes it in order, the printer takes it and neither
// the passphrase nor the password reaches the log; read back on refresh.
// Reached through the network, only refresh is possible.
TEST_F(WiFiConfigTest, EndToEndOnUsbTheConfigurationIsShownWrittenAndReadBack)
{
    // Declared before the log capture and so destroyed after it: the directory is removed only
    // once the capture is gone.
    QTemporaryDir dir;
    const std::string logPath = (dir.path() + QStringLiteral("/log.txt")).toStdString();
    nuvtest::LogCapture log{logPath, Poco::Message::PRIO_TRACE, "%q %t", Poco::Message::PRIO_TRACE};
    // The module is raised before the block is built and before the availability check below,
    // which would otherwise run against a printer without Wi-Fi.
    ASSERT_EQ(nuvemu::ControlChannel::execute(printer(), "raise CFG_WIFI"), "ok");
    printer().update([](nuvemu::PrinterState& s) {
        s.settings.wifiSsid = "corvel-lab";
        s.settings.wifiSecurity = "4";
        s.settings.wifiMode = "1";
        s.settings.wifiChannel = "11";
    });
    DeviceHandler& handler = handlerOf(kCorvel2);
    DeviceOfflineInfos usb;
    // The handler's current information is copied and only the link replaced, so everything else
    // it knows about the connection stays as it was.
    usb.recopy(handler.getDeviceOfflineInfos());
    usb._link = 1;
    handler.setDeviceOfflineInfos(usb);
    ASSERT_TRUE(FunctionalWidget::checkSettingsAvailability(handler, WiFiConfig::_requestedSettings));
    WiFiConfig block(handler, nullptr);
    block.uiAdvancedDisplay(true);
    // The block is not detached here: these signals travel to the handler and the answers come
    // back through the event loop. Refresh below asks only for Wi-Fi settings, so status, link and
    // device are asked for separately.
    emit block.AskStatusInfos();
    emit block.AskDeviceOfflineInfos();
    emit block.AskDeviceInfos();
    block.refreshButton()->click();
    // The answers arrive one by one, so the wait ends only when all of them are shown, Apply being
    // enabled included.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return block.ssid()->text() == "corvel-lab" && block.securityId() == 4 &&
                   block.mode()->getID() == 1 && block.channel()->getID() == 11 &&
                   block.onOffBox()->isChecked() && block.applyButton()->isEnabled() && block.isDisplayable();
        },
        kHangGuardMs));
    EXPECT_TRUE(rowShown(block.passphraseLabel(), block.passphrase()));
    // A read queued after anything the deliveries could have sent (the
    // cached value answers the ask at once; the printer's read comes in turn).
    const auto reads = [this] {
        const std::vector<std::string> all = printer().commands();
        return std::count(all.begin(), all.end(), std::string("Rwifi;WSI0"));
    };
    // The SSID may already have been read while the block was opening, so the wait looks for a
    // count above this one and not just for any read.
    const long before = reads();
    emit block.AskWifiSSID();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reads() > before; }, kHangGuardMs));
    EXPECT_TRUE(wifiCommands().empty()) << "opening the block writes nothing";
    EXPECT_EQ(printer().state().settings.wifiMode, "1");

    // Made only now, so the asks of the opening are not in the record. The recorder adds
    // connections and removes none: the writes are recorded and still reach the printer.
    WifiSignals recorded(block);
    // Found by id here; the two lines below use positions, where mode index 1 is id 2 and channel
    // index 5 is channel 6.
    block.security()->comboBox()->setCurrentIndex(block.security()->comboBox()->findData(105));
    block.mode()->comboBox()->setCurrentIndex(1);
    block.channel()->comboBox()->setCurrentIndex(5);
    block.ssid()->setText("Office");
    block.login()->setText("alice");
    block.password()->setText("Radius-Pa55");
    // Security 105 does not use the passphrase. It is filled in to show that it is neither sent
    // nor logged.
    block.passphrase()->setText("Never-Sent-K3y");
    block.applyButton()->click();
    EXPECT_EQ(recorded.take(),
              (QStringList{"SetWifiMode(2)", "SetWifiChannel(6)", "SetWifiSSID(Office)",
                           "SetWifiSecurity(105)", "SetWifiLogin(alice)", "SetWifiPassword(Radius-Pa55)"}));
    // The password is the last of the six writes, so once the printer holds it the earlier ones
    // have been handled too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return printer().state().settings.wifiPassword == "Radius-Pa55"; },
                                kHangGuardMs));
    EXPECT_EQ(wifiCommands(),
              (std::vector<std::string>{"Pwifi;MDE;2", "Pwifi;WLCH;6", "Pwifi;WSI0;Office", "Pwifi;WST0;105",
                                        "Pwifi;EUSN;alice", "Pwifi;EPSW;Radius-Pa55"}));
    EXPECT_EQ(printer().state().settings.wifiSsid, "Office");
    EXPECT_EQ(printer().state().settings.wifiLogin, "alice");

    // The field is spoiled first; otherwise "Office" would still be there from the typing and the
    // wait would prove nothing about the read.
    block.ssid()->setText("x");
    block.refreshButton()->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return block.ssid()->text() == "Office" && block.securityId() == 105 &&
                   block.mode()->getID() == 2;
        },
        kHangGuardMs));
    EXPECT_EQ(block.channel()->getID(), 6);

    // The secrets never reach the log (the login may).
    const std::string logged = nuvtest::readFile(logPath);
    // This hit gives the next two checks their meaning, since an empty log would pass them as
    // well.
    EXPECT_NE(logged.find("Pwifi;WSI0;Office"), std::string::npos) << "the capture sees the commands";
    EXPECT_EQ(logged.find("Radius-Pa55"), std::string::npos);
    EXPECT_EQ(logged.find("Never-Sent-K3y"), std::string::npos);

    // Reached through the network: only refresh.
    DeviceOfflineInfos network;
    network.recopy(handler.getDeviceOfflineInfos());
    network._link = 2;
    handler.setDeviceOfflineInfos(network);
    emit block.AskDeviceOfflineInfos();
    // The new link reaches the block through the event loop; Apply going disabled is the sign that
    // it has been handled, and the other controls are checked after that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !block.applyButton()->isEnabled(); }, kHangGuardMs));
    for (QWidget* widget :
         std::initializer_list<QWidget*>{block.onOffBox(), block.ssid(), block.security(), block.frequency(),
                                         block.mode(), block.channel()}) {
        EXPECT_FALSE(widget->isEnabled()) << widget->metaObject()->className();
    }
    EXPECT_TRUE(block.refreshButton()->isEnabled());
}

} // namespace
