// The Wi-Fi configuration page on an emulated printer known to the device
// manager: the networks the printer reports, the form's rules, then the
// configuration written into the printer in its four stages.

#include "NetworkTestKit.h"

#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "InstallationType.h"
#include "NuvComboBox.h"
#include "PrinterSelection.h"
#include "ServiceDetectorThread.h"
#include "UsbDisconnection.h"
#include "WiFiConfiguration.h"
#include "WiFiSteps.h"

#include <nuvemu/Emulator.h>
#include <nuvtest/Files.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/SuiteCupsd.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>

using namespace std::chrono_literals;
using namespace networktest;

namespace {

constexpr const char* kPrinterName = "Corvel_WiFi_Form";
// Office and lab are access points, Lab an ad hoc network; the rows without
// a name, with a name that would cut a command short, or with fewer than
// five fields are not offered.
constexpr const char* kNetworks =
    "Office,AP,x,WPA2,6\r\nLab,ADHOC,x,NONE,1\r\n,AP,x,WPA,1\r\nlab,AP,x,NONE,11\r\n"
    "Bad;net,AP,x,NONE,1\r\nShort,AP,x,WPA\r\nTiny,AP,x";
constexpr const char* kKey = "Office-K3y!";
constexpr const char* kEapPassword = "Radius-Pa55";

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

class NetworkWiFiConfigurationTest : public NetworkWizardFixture
{
protected:
    // The real clock while the printer is first read (its exchanges poll
    // the manager's clock); a test clock is put in place where a test needs
    // time to pass (useTestClock).
    NetworkWiFiConfigurationTest() : NetworkWizardFixture(false)
    {
        manager_->shutdownManager();
        manager_ = new QuietManager;
    }
    static void SetUpTestSuite()
    {
        emu_.emplace();
        nuvtest::SuiteCupsd::start("nuvwificonfcups", [](nuvtest::PrivateCupsd& cupsd) {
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
        // A network name already set: the printer's first readings get an
        // answer to "Rwifi;WSI0" (an empty one would wait for its time-out).
        emu_->printer().update([](nuvemu::PrinterState& state) {
            state.settings.wifiSsid = "previous-net";
            state.settings.wifiState = 0;
        });
        emu_->printer().setReply("Rtp;w", "1");
        emu_->printer().setReply("Cwifi;RP20", kNetworks);
    }

    // The printer announced to the manager as discovery would; true once its
    // handler is known and its first readings are done.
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
        const bool done = processUntil([&initialised] { return initialised; });
        QObject::disconnect(announced);
        return done && manager_->findDeviceHandler(kPrinterName) != nullptr;
    }
    // Wi-Fi chosen, the printer picked, its module found: the configuration
    // page current with the printer's networks listed.
    WiFiConfiguration* reachConfiguration()
    {
        if (!announcePrinter()) {
            return nullptr;
        }
        open();
        page<InstallationType>(NetworkWizard::InstallationTypePage).wifiOption()->click();
        next();
        NuvComboBox* list =
            page<PrinterSelection>(NetworkWizard::PrinterSelectionPage).findChild<NuvComboBox*>();
        list->setCurrentIndex(list->findText(kPrinterName));
        next();
        if (!processLongUntil([this] { return nextEnabled(); })) {
            return nullptr;
        }
        next();
        auto& form = page<WiFiConfiguration>(NetworkWizard::WiFiConfigurationPage);
        if (!processLongUntil([this, &form] {
                return current() == NetworkWizard::WiFiConfigurationPage &&
                       form.progressDialog() == nullptr && form.standardList()->count() > 1;
            })) {
            return nullptr;
        }
        return &form;
    }

    template <typename Done>
    bool processLongUntil(Done done, int guards = 3)
    {
        for (int i = 0; i < guards && !processUntil(done); ++i) {
        }
        return done();
    }
    void useTestClock() { clock_.emplace(); }
    bool nextEnabled() const { return wizard().nextButton()->isEnabled(); }
    // A text typed into a field, then the field left.
    static void enter(QLineEdit& field, const QString& text)
    {
        field.setText(text);
        emit field.editingFinished();
    }
    static QStringList items(const NuvComboBox& list)
    {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i) {
            texts << list.itemText(i);
        }
        return texts;
    }
    // The commands the printer received from the first "Pwifi;WST0;0" on.
    static std::vector<std::string> configurationCommands()
    {
        const std::vector<std::string> all = emu_->printer().commands();
        const auto first = std::find(all.begin(), all.end(), std::string("Pwifi;WST0;0"));
        std::vector<std::string> kept;
        std::copy_if(first, all.end(), std::back_inserter(kept), [](const std::string& command) {
            return command.rfind("Pwifi;", 0) == 0 || command.rfind("Cwifi;", 0) == 0 || command == "Snetw";
        });
        return kept;
    }
    static long count(const std::string& command)
    {
        const std::vector<std::string> commands = emu_->printer().commands();
        return std::count(commands.begin(), commands.end(), command);
    }
    static bool acceptable(const QLineEdit& field) { return field.property("isAcceptable").toBool(); }

    std::string logText() const { return nuvtest::readFile(logPath()); }
    std::string logPath() const { return (dir_.path() + QStringLiteral("/log.txt")).toStdString(); }

    static inline std::optional<nuvemu::Emulator> emu_;
    QTemporaryDir dir_;
    nuvtest::LogCapture log_{logPath(), Poco::Message::PRIO_INFORMATION, "%q %t", Poco::Message::PRIO_TRACE};
};

// The printer's answer feeds both lists in code-unit order; its serial number
// is in the page's message.
TEST_F(NetworkWiFiConfigurationTest, ReportedNetworksFeedTheForm)
{
    WiFiConfiguration* form = reachConfiguration();
    ASSERT_NE(form, nullptr) << messageTexts(page<PreparePrinterWiFi>(NetworkWizard::PreparePrinterWiFiPage));
    EXPECT_EQ(items(*form->standardList()), QStringList({"No network selected", "Lab", "Office", "lab"}));
    EXPECT_EQ(items(*form->advancedList()),
              QStringList({QStringLiteral("Other\u2026"), "Lab", "Office", "lab"}));
    EXPECT_EQ(form->configType(), WiFiConfiguration::StandardType);
    EXPECT_EQ(form->deviceId(), QString::fromLatin1(kPrinterName));
    EXPECT_FALSE(nextEnabled());
    EXPECT_EQ(form->blockPosition(form->standardBlock()), 2);
    EXPECT_EQ(form->blockPosition(form->advancedBlock()), -1);
    ASSERT_TRUE(processUntil([form] {
        for (const QLabel* label : form->messageArea()->findChildren<QLabel*>()) {
            if (label->isVisibleTo(form) && label->text().contains("K2A00123")) {
                return true;
            }
        }
        return false;
    }));
}

// The key rules on the page: the block comes with the requirement shown and
// the empty confirmation accepted; Next follows the fields once they are
// left, never while typing.
TEST_F(NetworkWiFiConfigurationTest, KeyRulesOfASecuredAccessPoint)
{
    WiFiConfiguration* form = reachConfiguration();
    ASSERT_NE(form, nullptr);
    form->standardList()->setCurrentIndex(form->standardList()->findText("Office"));
    EXPECT_EQ(form->blockPosition(form->standardKeyBlock()), 3);
    EXPECT_TRUE(form->standardKeyBlock()->isVisibleTo(form));
    EXPECT_EQ(form->keyTitle()->text(), "Please enter the wireless network security key (type WPA2):");
    EXPECT_TRUE(form->keyError()->isVisibleTo(form));
    EXPECT_FALSE(acceptable(*form->keyField()));
    EXPECT_TRUE(acceptable(*form->confirmationField()));
    EXPECT_FALSE(nextEnabled());

    form->keyField()->setText(kKey);
    form->confirmationField()->setText(kKey);
    EXPECT_FALSE(nextEnabled()) << "not while typing";

    struct Case
    {
        const char* name;
        QString key;
        QString confirmation;
        bool next;
    };
    const Case cases[] = {
        {"8 characters twice", QStringLiteral("abcdefgh"), QStringLiteral("abcdefgh"), true},
        {"63 characters twice", QString(63, 'k'), QString(63, 'k'), true},
        {"7 characters", QStringLiteral("abcdefg"), QStringLiteral("abcdefg"), false},
        {"64 characters", QString(64, 'k'), QString(64, 'k'), false},
        {"a character past U+007E", QStringLiteral("abcdefg\u00e9"), QStringLiteral("abcdefg\u00e9"), false},
        {"confirmation in another case", QStringLiteral("abcdefgh"), QStringLiteral("ABCDEFGH"), false},
        {"semicolon", QStringLiteral("abcd;efgh"), QStringLiteral("abcd;efgh"), false},
        {"carriage return", QStringLiteral("abcd\refgh"), QStringLiteral("abcd\refgh"), false},
        {"line feed", QStringLiteral("abcd\nefgh"), QStringLiteral("abcd\nefgh"), false},
        {"escape", QStringLiteral("abcd\x1b") + "efgh", QStringLiteral("abcd\x1b") + "efgh", false},
        {"NUL", QStringLiteral("abcd") + QChar(0) + "efgh", QStringLiteral("abcd") + QChar(0) + "efgh",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(*form->keyField(), c.key);
        enter(*form->confirmationField(), c.confirmation);
        EXPECT_EQ(nextEnabled(), c.next);
        // A key that breaks its rule is marked, its requirement shown.
        if (!c.next && c.key == c.confirmation) {
            EXPECT_FALSE(acceptable(*form->keyField()));
            EXPECT_TRUE(form->keyError()->isVisibleTo(form));
        }
    }
}

// Networks that need no key: an ad hoc one warns and goes on, an open
// access point goes on at once; the placeholder disables Next again.
TEST_F(NetworkWiFiConfigurationTest, NetworksWithoutKey)
{
    WiFiConfiguration* form = reachConfiguration();
    ASSERT_NE(form, nullptr);
    form->standardList()->setCurrentIndex(form->standardList()->findText("Lab"));
    EXPECT_TRUE(messageShows(*form, "Warning"));
    EXPECT_EQ(form->blockPosition(form->standardKeyBlock()), -1);
    EXPECT_TRUE(nextEnabled());
    form->messageWidget()->continueButton()->click();
    EXPECT_EQ(form->messageWidget(), nullptr);
    EXPECT_EQ(form->standardList()->currentText(), "Lab");

    form->standardList()->setCurrentIndex(form->standardList()->findText("lab"));
    EXPECT_EQ(form->messageWidget(), nullptr);
    EXPECT_TRUE(nextEnabled());
    form->standardList()->setCurrentIndex(0);
    EXPECT_FALSE(nextEnabled());
}

// The advanced form: the enterprise kinds only for an access point, the SSID
// typed or taken from the list, and texts a printer command cannot carry
// refused with the field marked.
TEST_F(NetworkWiFiConfigurationTest, AdvancedFormRules)
{
    WiFiConfiguration* form = reachConfiguration();
    ASSERT_NE(form, nullptr);
    form->advancedOption()->click();
    ASSERT_TRUE(processLongUntil(
        [form] { return form->progressDialog() == nullptr && form->advancedList()->count() > 1; }));
    EXPECT_EQ(form->configType(), WiFiConfiguration::AdvancedType);
    EXPECT_EQ(form->blockPosition(form->advancedBlock()), 2);
    EXPECT_EQ(form->blockPosition(form->standardBlock()), -1);
    EXPECT_EQ(form->securityList()->count(), 3);
    // The width the page's layout takes for the list while it has three
    // entries; the enterprise ones that come with the access point mode
    // widen it to its longest entry (the width of a list made with them).
    (void)form->securityList()->sizeHint();
    form->modeList()->setCurrentIndex(1);
    EXPECT_EQ(form->securityList()->count(), 5);
    NuvComboBox made;
    for (int entry = 0; entry < form->securityList()->count(); ++entry) {
        made.addItem(form->securityList()->itemText(entry));
    }
    EXPECT_GE(form->securityList()->sizeHint().width(), made.sizeHint().width());
    form->modeList()->setCurrentIndex(0);
    EXPECT_EQ(form->securityList()->count(), 3);
    EXPECT_FALSE(nextEnabled());

    form->advancedList()->setCurrentIndex(form->advancedList()->findText("Office"));
    EXPECT_TRUE(form->ssidField()->isReadOnly());
    EXPECT_EQ(form->ssidField()->text(), "Office");
    EXPECT_TRUE(nextEnabled());
    form->advancedList()->setCurrentIndex(0);
    EXPECT_FALSE(form->ssidField()->isReadOnly());
    EXPECT_TRUE(form->ssidField()->text().isEmpty());

    struct Case
    {
        const char* name;
        QString ssid;
        bool next;
    };
    const Case ssids[] = {
        {"a name", QStringLiteral("Corp net"), true},
        {"empty", QString(), false},
        {"semicolon", QStringLiteral("Corp;net"), false},
        {"carriage return", QStringLiteral("Corp\rnet"), false},
        {"line feed", QStringLiteral("Corp\nnet"), false},
        {"escape", QStringLiteral("Corp\x1b") + "net", false},
        {"NUL", QStringLiteral("Corp") + QChar(0) + "net", false},
    };
    for (const Case& c : ssids) {
        SCOPED_TRACE(c.name);
        enter(*form->ssidField(), c.ssid);
        EXPECT_EQ(nextEnabled(), c.next);
        EXPECT_EQ(acceptable(*form->ssidField()), c.next);
        EXPECT_EQ(form->ssidError()->isVisibleTo(form), !c.next);
    }

    enter(*form->ssidField(), QStringLiteral("Corp"));
    form->modeList()->setCurrentIndex(1);
    form->securityList()->setCurrentIndex(4);
    EXPECT_EQ(form->blockPosition(form->eapBlock()), 3);
    EXPECT_EQ(form->blockPosition(form->passphraseBlock()), -1);
    EXPECT_FALSE(nextEnabled());
    enter(*form->eapLoginField(), QStringLiteral("CORP/alice"));
    enter(*form->eapPasswordField(), QStringLiteral("pass;word"));
    EXPECT_FALSE(nextEnabled());
    EXPECT_FALSE(acceptable(*form->eapPasswordField()));
    EXPECT_TRUE(form->eapPasswordError()->isVisibleTo(form));
    enter(*form->eapPasswordField(), QString::fromLatin1(kEapPassword));
    EXPECT_TRUE(nextEnabled());

    // The eye shows the field in clear; another security hides it again.
    form->eapPasswordEye()->click();
    EXPECT_EQ(form->eapPasswordField()->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(form->eapPasswordEye()->property("isVisible").toBool());
    form->securityList()->setCurrentIndex(2);
    EXPECT_EQ(form->blockPosition(form->passphraseBlock()), 3);
    EXPECT_EQ(form->blockPosition(form->eapBlock()), -1);
    EXPECT_EQ(form->eapPasswordField()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(form->eapPasswordEye()->property("isVisible").toBool());
    EXPECT_TRUE(form->eapPasswordField()->text().isEmpty());
    EXPECT_FALSE(nextEnabled());
    enter(*form->passphraseField(), QStringLiteral("pass\nphrase"));
    EXPECT_FALSE(nextEnabled());
    enter(*form->passphraseField(), QStringLiteral("passphrase"));
    EXPECT_TRUE(nextEnabled());
    form->securityList()->setCurrentIndex(0);
    EXPECT_EQ(form->blockPosition(form->passphraseBlock()), -1);
    EXPECT_TRUE(nextEnabled());
}

// A refresh takes the lists back to their placeholders and the key block
// away; rows reported once stay.
TEST_F(NetworkWiFiConfigurationTest, RefreshKeepsEarlierNetworks)
{
    WiFiConfiguration* form = reachConfiguration();
    ASSERT_NE(form, nullptr);
    form->standardList()->setCurrentIndex(form->standardList()->findText("Office"));
    enter(*form->keyField(), kKey);
    emu_->printer().setReply("Cwifi;RP20", "Guest,AP,x,NONE,3");
    form->standardRefresh()->click();
    ASSERT_TRUE(processLongUntil([form] { return form->progressDialog() == nullptr; }));
    EXPECT_EQ(items(*form->standardList()),
              QStringList({"No network selected", "Guest", "Lab", "Office", "lab"}));
    EXPECT_EQ(form->standardList()->currentIndex(), 0);
    EXPECT_EQ(form->blockPosition(form->standardKeyBlock()), -1);
    EXPECT_TRUE(form->keyField()->text().isEmpty());
    EXPECT_FALSE(nextEnabled());
}

// Standard, WPA2 access point: the reset, the configuration, the restart,
// then the link polled until it is up; the wizard goes on with the printer.
// Neither the key nor any other secret reaches a log line.
TEST_F(NetworkWiFiConfigurationTest, StandardConfigurationWrittenInStages)
{
    WiFiConfiguration* form = reachConfiguration();
    ASSERT_NE(form, nullptr);
    form->standardList()->setCurrentIndex(form->standardList()->findText("Office"));
    enter(*form->keyField(), kKey);
    enter(*form->confirmationField(), kKey);
    ASSERT_TRUE(nextEnabled());
    next();
    ASSERT_TRUE(processLongUntil([this] { return current() == NetworkWizard::UsbDisconnectionWifiPage; }))
        << messageTexts(*form);
    const std::vector<std::string> expected = {
        "Pwifi;WST0;0", "Pwifi;WKY0;", "Pwifi;WPP0;",       "Pwifi;EUSN;",  "Pwifi;EPSW;",
        "Pwifi;WLCH;6", "Pwifi;MDE;2", "Pwifi;WSI0;Office", "Pwifi;WST0;4", std::string("Pwifi;WPP0;") + kKey,
        "Snetw",        "Cwifi;RP2"};
    EXPECT_EQ(configurationCommands(), expected);
    EXPECT_EQ(emu_->printer().state().settings.wifiPassphrase, kKey);
    EXPECT_EQ(page<UsbDisconnectionWifi>(NetworkWizard::UsbDisconnectionWifiPage).deviceId(),
              QString::fromLatin1(kPrinterName));
    const std::string log = logText();
    EXPECT_NE(log.find("getWifiStatusCmdResult commandResult=true"), std::string::npos);
    EXPECT_EQ(log.find(kKey), std::string::npos);
}

// Advanced, WPA2-AES Enterprise: the login and the password, no passphrase;
// neither the password nor the login in a log line or dump.
TEST_F(NetworkWiFiConfigurationTest, EnterpriseConfiguration)
{
    WiFiConfiguration* form = reachConfiguration();
    ASSERT_NE(form, nullptr);
    form->advancedOption()->click();
    ASSERT_TRUE(processLongUntil(
        [form] { return form->progressDialog() == nullptr && form->advancedList()->count() > 1; }));
    form->modeList()->setCurrentIndex(1);
    form->channelList()->setCurrentIndex(form->channelList()->findText("11"));
    enter(*form->ssidField(), QStringLiteral("Corp"));
    form->securityList()->setCurrentIndex(4);
    enter(*form->eapLoginField(), QStringLiteral("CORP/alice"));
    enter(*form->eapPasswordField(), QString::fromLatin1(kEapPassword));
    ASSERT_TRUE(nextEnabled());
    next();
    ASSERT_TRUE(processLongUntil([this] { return current() == NetworkWizard::UsbDisconnectionWifiPage; }))
        << messageTexts(*form);
    const std::vector<std::string> expected = {"Pwifi;WST0;0",
                                               "Pwifi;WKY0;",
                                               "Pwifi;WPP0;",
                                               "Pwifi;EUSN;",
                                               "Pwifi;EPSW;",
                                               "Pwifi;WLCH;11",
                                               "Pwifi;MDE;2",
                                               "Pwifi;WSI0;Corp",
                                               "Pwifi;WST0;106",
                                               "Pwifi;EUSN;CORP/alice",
                                               std::string("Pwifi;EPSW;") + kEapPassword,
                                               "Snetw",
                                               "Cwifi;RP2"};
    EXPECT_EQ(configurationCommands(), expected);
    EXPECT_EQ(logText().find(kEapPassword), std::string::npos);
    EXPECT_FALSE(log_.reveals(kEapPassword)) << logText();
    EXPECT_FALSE(log_.reveals("CORP/alice")) << logText();
}

// A link that never comes up: 75 status commands, their pauses on the
// manager's clock, then "Activation failed" on the page.
TEST_F(NetworkWiFiConfigurationTest, LinkNeverUpEndsInActivationFailed)
{
    WiFiConfiguration* form = reachConfiguration();
    ASSERT_NE(form, nullptr);
    emu_->printer().setReply("Cwifi;RP2", "lab,0,2");
    form->standardList()->setCurrentIndex(form->standardList()->findText("lab"));
    ASSERT_TRUE(nextEnabled());
    useTestClock();
    next();
    ASSERT_TRUE(processLongUntil([form] { return messageShows(*form, "Activation failed"); }))
        << messageTexts(*form);
    EXPECT_EQ(count("Cwifi;RP2"), 75);
    const auto pauses = clock_->pauses();
    EXPECT_EQ(std::count(pauses.begin(), pauses.end(), std::chrono::steady_clock::duration(200ms)), 75);
    EXPECT_EQ(count("Snetw"), 1);
    EXPECT_EQ(current(), NetworkWizard::WiFiConfigurationPage);
    EXPECT_EQ(form->progressDialog(), nullptr);
    const std::vector<std::string> commands = configurationCommands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), std::string("Pwifi;WST0;0")), 2)
        << "the reset, then the open network's security";
    EXPECT_EQ(std::count(commands.begin(), commands.end(), std::string("Pwifi;WPP0;")), 1);
}

// A restart answered with anything but "OK": the connection error, although
// the printer answered.
TEST_F(NetworkWiFiConfigurationTest, RestartNotAcknowledged)
{
    WiFiConfiguration* form = reachConfiguration();
    ASSERT_NE(form, nullptr);
    emu_->printer().setReply("Snetw", "ERR");
    form->standardList()->setCurrentIndex(form->standardList()->findText("lab"));
    next();
    ASSERT_TRUE(processLongUntil([form] { return messageShows(*form, "No communication with printer"); }));
    EXPECT_EQ(count("Cwifi;RP2"), 0);
    EXPECT_EQ(current(), NetworkWizard::WiFiConfigurationPage);
}

// No answer to the reset within its time-out: the connection error; the
// answer that comes afterwards no longer sends the configuration.
TEST_F(NetworkWiFiConfigurationTest, LateResetAnswerIsIgnored)
{
    WiFiConfiguration* form = reachConfiguration();
    ASSERT_NE(form, nullptr);
    form->standardList()->setCurrentIndex(form->standardList()->findText("lab"));
    emu_->printer().faultOn("Pwifi;WST0;0", nuvemu::Fault::delay(60s));
    useTestClock();
    next();
    ASSERT_TRUE(processLongUntil([] { return count("Pwifi;WST0;0") == 1; }));
    clock_->advance(30000ms);
    ASSERT_TRUE(processUntil([form] { return messageShows(*form, "No communication with printer"); }));
    emu_->printer().advanceClock(60s);
    ASSERT_TRUE(processLongUntil(
        [this] { return logText().find("answer after the time-out ignored") != std::string::npos; }));
    settle();
    EXPECT_EQ(count("Pwifi;WLCH;11"), 0);
    EXPECT_EQ(count("Snetw"), 0);
    EXPECT_TRUE(messageShows(*form, "No communication with printer"));
    EXPECT_EQ(current(), NetworkWizard::WiFiConfigurationPage);
}

// The Wi-Fi module check of page 2: only a reply reading exactly 1 hands
// the printer to page 3; any other answer is "Detection failed" and the
// wizard stays on page 2.
TEST_F(NetworkWiFiConfigurationTest, OnlyAReplyOfOneFindsTheWiFiModule)
{
    ASSERT_TRUE(announcePrinter());
    const struct
    {
        const char* reply;
        bool found;
    } cases[] = {{"0", false}, {"x", false}, {"12", false}, {"1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        emu_->printer().setReply("Rtp;w", c.reply);
        open();
        page<InstallationType>(NetworkWizard::InstallationTypePage).wifiOption()->click();
        next();
        NuvComboBox* list =
            page<PrinterSelection>(NetworkWizard::PrinterSelectionPage).findChild<NuvComboBox*>();
        list->setCurrentIndex(list->findText(kPrinterName));
        next();
        ASSERT_TRUE(processLongUntil([this] { return nextEnabled(); }));
        const long before = count("Rtp;w");
        auto& prepare = page<PreparePrinterWiFi>(NetworkWizard::PreparePrinterWiFiPage);
        next();
        if (c.found) {
            // Page 3, its network list answered (no command left in flight
            // when the window goes).
            auto& form = page<WiFiConfiguration>(NetworkWizard::WiFiConfigurationPage);
            ASSERT_TRUE(processLongUntil([this, &form] {
                return current() == NetworkWizard::WiFiConfigurationPage &&
                       form.progressDialog() == nullptr && form.standardList()->count() > 1;
            }));
            EXPECT_FALSE(messageShows(prepare, "Detection failed"));
        } else {
            ASSERT_TRUE(processLongUntil([&prepare] { return messageShows(prepare, "Detection failed"); }))
                << messageTexts(prepare);
            EXPECT_EQ(current(), NetworkWizard::PreparePrinterWiFiPage);
            EXPECT_TRUE(nextEnabled()) << "the buttons given back";
        }
        EXPECT_EQ(count("Rtp;w"), before + 1);
    }
}

// A time-out while the list is being refreshed shows the connection error
// although no action runs.
TEST_F(NetworkWiFiConfigurationTest, ListTimeOut)
{
    WiFiConfiguration* form = reachConfiguration();
    ASSERT_NE(form, nullptr);
    emu_->printer().faultOn("Cwifi;RP20", nuvemu::Fault::delay(60s));
    useTestClock();
    form->standardRefresh()->click();
    ASSERT_TRUE(processLongUntil([] { return count("Cwifi;RP20") == 2; }));
    clock_->advance(30000ms);
    ASSERT_TRUE(processUntil([form] { return messageShows(*form, "No communication with printer"); }));
    EXPECT_EQ(form->progressDialog(), nullptr);
    emu_->printer().advanceClock(60s);
    ASSERT_TRUE(processLongUntil(
        [this] { return logText().find("answer after the time-out ignored") != std::string::npos; }));
}

} // namespace

namespace {

// A printer that has gone since the page became current: Next stays
// disabled whatever is chosen.
TEST_F(NetworkWiFiConfigurationTest, DepartedPrinterKeepsNextDisabled)
{
    WiFiConfiguration* form = reachConfiguration();
    ASSERT_NE(form, nullptr);
    manager_->removeDeviceHandler(kPrinterName);
    settle();
    form->standardList()->setCurrentIndex(form->standardList()->findText("lab"));
    EXPECT_FALSE(nextEnabled());
    EXPECT_EQ(count("Pwifi;WST0;0"), 0);
}

} // namespace
