// The software versions block on the emulated printers' real device handlers
// (widgets offscreen): its rows per printer and installation, the module rows
// from the emulator's answers, the wizard buttons, the update button
// following the service, and the update check handed to the notifier's real
// update checker through the preferences file, on the test clock.
#include "SoftwareVersionInfo.h"
#include "BlockingTasks.h"
#include "WizardManager.h"

#include "ConcreteEventDispatcher.h"
#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "HelpTestSupport.h"
#include "NuvTranslatedControls.h"
#include "SystemUpToDateDialogWidget.h"
#include "UpdateChecker.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/Utils.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvtest/HttpFixture.h>

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QThreadPool>

#include <filesystem>
#include <memory>

namespace {

using helptest::RealTime;
using helptest::setStandardInstallation;

using framestest::kDirect;
using framestest::kHangGuardMs;
using framestest::kRetransfer;

// Puts the interface in one known state before a test, English with the standard installation and
// no recorded wizard requests, and afterwards undoes what the tests do to the direct-to-card
// emulator and the preferences.
class SoftwareVersionInfoTest : public framestest::FramesTest
{
protected:
    void SetUp() override
    {
        FramesTest::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
        // Delivers any language change still queued, so that a block built by the test does not
        // start with one pending.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        setStandardInstallation(true);
        // The wizard test compares the whole request list, so a request left by an earlier test
        // would fail it.
        WizardManager::clearRequests();
    }
    void TearDown() override
    {
        // No check may outlive the test clock.
        blockingTaskPool().waitForDone();
        // Undoes the LCD flag and the fitted modules. The answers are dropped on purpose: a line
        // the emulator refuses here does not fail the test.
        for (const char* line : {"clear CFG_LCD", "reply reset", "module remove 2", "module remove 1"}) {
            (void)control(kDirect, line);
        }
        // Tests leave the key at 0 or 1. A value left over would look like a finished or a pending
        // request to the next one.
        NuvManagerSettings::remove(NuvManagerSettings::CheckForUpdates);
        FramesTest::TearDown();
    }

    // Asks for one kind of infos only. The rows may follow later, so callers wait for the widgets
    // instead of reading them straight after the call.
    static void publish(DeviceHandler& handler, GenericInfos::InfosType type)
    {
        handler.getInfosHandlerContainer().getInfosHandler(type)->UpdateInfos();
    }

    // Searches the whole tree under the block by object name and gives null when nothing matches.
    // Tests use that null to tell a row that was not built from one that is merely hidden.
    template <typename T = QWidget>
    static T* child(const QWidget& block, const char* name)
    {
        return block.findChild<T*>(QString::fromLatin1(name));
    }
    static bool shown(const QWidget& block, const char* name)
    {
        // The block itself is never shown, so isVisible() would be false for its children.
        // isHidden() tells whether the widget itself was hidden. A missing widget is recorded as a
        // failure and counts as not shown.
        auto* widget = child(block, name);
        EXPECT_NE(widget, nullptr) << name;
        return widget != nullptr && !widget->isHidden();
    }
};

TEST_F(SoftwareVersionInfoTest, TheRowsOfEachPrinterAndInstallation)
{
    // The same printer appears with both installations, so the third case differs from the first
    // by the installation alone.
    const struct
    {
        framestest::PrinterOf printer;
        bool standard;
        const char* version;
    } cases[] = {
        {kDirect, true, "9.4.0 (build 33906) - Standard installation"},
        {kRetransfer, true, "9.4.0 (build 33906) - Standard installation"},
        {kDirect, false, "9.4.0 (build 33906) - Minimal installation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.printer.queue) + (c.standard ? " standard" : " minimal"));
        // Set before the block is built, because the rows are checked straight after construction.
        setStandardInstallation(c.standard);
        DeviceHandler& handler = handlerOf(c.printer);
        SoftwareVersionInfo block(handler, nullptr);
        EXPECT_EQ(block.objectName(), "softwareVersionsTab");
        ASSERT_NE(child<QLabel>(block, "kvd2Version"), nullptr);
        EXPECT_EQ(child<QLabel>(block, "kvd2Version")->text(), c.version);
        // These three rows are built or left out, not hidden. In the minimal case no update button
        // is expected, whatever canCheckForUpdates() says.
        EXPECT_EQ(child(block, "lcdUpdateBtn") != nullptr, !handler.isRetransfer());
        EXPECT_EQ(child(block, "lcdResourcesBtn") != nullptr, handler.hasLcdResources());
        EXPECT_EQ(child(block, "updateBtn") != nullptr, c.standard && handler.canCheckForUpdates());
        // Before any infos only the printer's button shows.
        EXPECT_TRUE(shown(block, "printerUpdateBtn"));
        // These widgets exist but are hidden. lcdUpdateBtn is not listed because shown() fails on
        // a missing widget, and the retransfer printer has no such button.
        for (const char* hidden : {"lam1UpdateBtn", "lam2UpdateBtn", "scannerUpdateLbl"}) {
            EXPECT_FALSE(shown(block, hidden)) << hidden;
        }
        EXPECT_EQ(child<QLabel>(block, "computerName")->text(), QSysInfo::machineHostName());
        // The text depends on the machine running the test, so only its presence is checked.
        EXPECT_FALSE(child<QLabel>(block, "operatingSystem")->text().isEmpty());
    }
}

// The suite's line is one translated text, so each language words and
// punctuates it as its own; a language change composes it again.
TEST_F(SoftwareVersionInfoTest, TheSuitesLineIsWordedInTheInterfaceLanguage)
{
    SoftwareVersionInfo block(handlerOf(kDirect), nullptr);
    // The label is looked up once and read after each change, so the block has to rewrite this
    // very label and not replace it with a new one.
    const QLabel* version = child<QLabel>(block, "kvd2Version");
    ASSERT_NE(version, nullptr);
    // The block starts in English, so the first case is a real change, and the last one checks the
    // way back to the starting text.
    const std::pair<NuvaraLanguages, const char*> cases[] = {
        {LangJapanese, "9.4.0（ビルド 33906）- 標準インストール"},
        {LangRussian, "9.4.0 (сборка 33906) - Стандартная установка"},
        {LangEnglish, "9.4.0 (build 33906) - Standard installation"},
    };
    for (const auto& [language, line] : cases) {
        GlobalTranslator::changeLanguage(language, true);
        // The change reaches widgets as a posted event and no event loop runs here. Without this
        // call the label could still hold the previous language's text.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(version->text().toStdString(), line);
    }
}

TEST_F(SoftwareVersionInfoTest, TheComponentsAsLinkedWithTheirLicenceFiles)
{
    SoftwareVersionInfo block(handlerOf(kDirect), nullptr);
    const QList<SoftwareVersionInfo::Component> components = SoftwareVersionInfo::components();
    QStringList names;
    for (const auto& component : components) {
        names << component.name;
        // The pattern is anchored at the start only: "1.1.1w" passes through its leading "1.1.1",
        // while a lone "9" fails for want of a second number.
        EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+(\\.\\d+)?").match(component.version).hasMatch())
            << component.name << " " << component.version.toStdString();
    }
    EXPECT_EQ(names, (QStringList{"Google Fonts", "libusb", "Little CMS", "OpenSSL", "Poco", "Qt"}));
    // qVersion() reports the Qt library loaded at run time. last() is the Qt entry because the
    // names were just compared in order.
    EXPECT_EQ(components.last().version, QString::fromLatin1(qVersion()));

    // Pairs the object name of each licence label with the file it must link to.
    const std::pair<const char*, PathManager::Entity> links[] = {
        {"googleFontsLicense", PathManager::LICENSE_GOOGLEFONTS_FILE},
        {"libusbLicense", PathManager::LICENSE_LIBUSB_FILE},
        {"littleCmsLicense", PathManager::LICENSE_LITTLECMS_FILE},
        {"openSslLicense", PathManager::LICENSE_OPENSSL_FILE},
        {"pocoLicense", PathManager::LICENSE_POCO_FILE},
        {"qtLicense", PathManager::LICENSE_QT_FILE},
    };
    for (const auto& [name, entity] : links) {
        auto* link = child<QLabel>(block, name);
        ASSERT_NE(link, nullptr) << name;
        EXPECT_TRUE(
            link->text().contains("file:///" + QString::fromStdString(PathManager::getPathOfEntity(entity))))
            << link->text().toStdString();
        // With this set the label opens the link itself. Without it QLabel would only emit
        // linkActivated.
        EXPECT_TRUE(link->openExternalLinks());
        // The package holds a notice of that name.
        const std::string notice =
            std::string(NUVMANAGER_LICENCE_NOTICES_DIR) + "/" + PathManager::getFileOfEntity(entity);
        // The link names the installed path, while this looks for the same file name in the
        // notices directory given at build time. An empty notice fails as well.
        EXPECT_FALSE(nuvtest::readFile(notice).empty()) << notice;
    }
}

TEST_F(SoftwareVersionInfoTest, TheModuleRowsFollowTheEmulatorsAnswers)
{
    DeviceHandler& handler = handlerOf(kDirect);
    SoftwareVersionInfo block(handler, nullptr);
    // One block goes through all the cases. Each expects other rows than the state before it, from
    // none to two, one and none again, so the wait cannot succeed on the old rows.
    const struct
    {
        int modules;
        bool first;
        bool second;
    } cases[] = {{2, true, true}, {1, true, false}, {0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modules);
        for (int module = 1; module <= 2; ++module) {
            // With c.modules at 1 the loop sends "module fit 1" and then "module remove 2", so
            // each case sets both modules whatever the previous one left.
            const std::string action = module <= c.modules ? "module fit " : "module remove ";
            ASSERT_EQ(control(kDirect, action + std::to_string(module)), "ok");
        }
        publish(handler, GenericInfos::IT_LaminationInfos);
        // Both buttons are tested in one condition, so a moment when only one row has followed
        // does not end the wait.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return shown(block, "lam1UpdateBtn") == c.first && shown(block, "lam2UpdateBtn") == c.second;
            },
            kHangGuardMs));
    }

    // The LCD rows come with the status flag, and the LCD versions are asked
    // again then.
    EXPECT_FALSE(shown(block, "lcdUpdateBtn"));
    // Raised first and then cleared, so the row must both appear and go again on the same block.
    for (const bool lcd : {true, false}) {
        SCOPED_TRACE(lcd);
        ASSERT_EQ(control(kDirect, lcd ? "raise CFG_LCD" : "clear CFG_LCD"), "ok");
        ASSERT_TRUE(publishStatusUntil(handler, [&] { return shown(block, "lcdUpdateBtn") == lcd; }));
    }
    // The last status is published already: one more, unchanged, would not be.
    publish(handler, GenericInfos::IT_DeviceInfos);
    // Waits for any text and compares afterwards, so a wrong version is reported with its value
    // instead of as a timeout.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !child<QLabel>(block, "printerFirmwareVersion")->text().isEmpty(); }, kHangGuardMs));
    EXPECT_EQ(child<QLabel>(block, "printerFirmwareVersion")->text(), "5.1.14");
}

TEST_F(SoftwareVersionInfoTest, EachButtonOpensItsWizard)
{
    DeviceHandler& handler = handlerOf(kDirect);
    // lcdResourcesBtn is built only when the handler has LCD resources. Without them the loop
    // below would stop at a missing button.
    ASSERT_TRUE(handler.hasLcdResources());
    SoftwareVersionInfo block(handler, nullptr);
    // The number is the wizard that the click must request. The two lam buttons share wizard 8, so
    // it is expected twice.
    const std::pair<const char*, int> buttons[] = {
        {"printerUpdateBtn", 1}, {"lcdUpdateBtn", 7},    {"lam1UpdateBtn", 8},
        {"lam2UpdateBtn", 8},    {"lcdResourcesBtn", 9}, {"scannerUpdateLbl", 14},
    };
    QList<int> expected;
    for (const auto& [name, wizard] : buttons) {
        auto* button = child<QPushButton>(block, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), "Start the update wizard");
        // click() works on a hidden button but does nothing on a disabled one, so the rows need
        // not be showing for this test.
        button->click();
        expected << wizard;
    }
    // Compares order and length too, so a click that opened two wizards or none would fail.
    EXPECT_EQ(WizardManager::requests(), expected);
}

TEST_F(SoftwareVersionInfoTest, TheUpdateButtonFollowsTheService)
{
    DeviceHandler& handler = handlerOf(kDirect);
    // Each pass checks two paths: the state a new block reads from the handler, and a change made
    // while the block exists. With running false the button starts disabled and must then become
    // enabled.
    for (const bool running : {false, true}) {
        handler.updateServiceRunning(running);
        SoftwareVersionInfo block(handler, nullptr);
        auto* update = child<QPushButton>(block, "updateBtn");
        ASSERT_NE(update, nullptr);
        EXPECT_EQ(update->text(), "Check for updates");
        EXPECT_EQ(update->isEnabled(), running) << "from the handler's state";
        handler.updateServiceRunning(!running);
        // No event loop turn lies between the call and this check, so the change has to reach the
        // button within the call.
        EXPECT_EQ(update->isEnabled(), !running);
    }
}

TEST_F(SoftwareVersionInfoTest, TheWaitReadsUntilTheKeyIsReset)
{
    // The flag is the wait's cancel signal: false lets it run, true ends it.
    const std::atomic<bool> going{false};
    NuvManagerSettings::setIntValue(NuvManagerSettings::CheckForUpdates, 0);
    // The result is the number of reads. The key is already 0 at the first one, so the wait ends
    // there.
    EXPECT_EQ(SoftwareVersionInfo::waitForValueReset(going), 1) << "no pause";

    // An absent key counts as pending: every poll, then the wait gives up.
    NuvManagerSettings::remove(NuvManagerSettings::CheckForUpdates);
    // The clock's count may already include earlier pauses, so only the difference is compared.
    const int sleeps = clock_.sleeps();
    EXPECT_EQ(SoftwareVersionInfo::waitForValueReset(going), SoftwareVersionInfo::kPolls);
    EXPECT_EQ(clock_.sleeps() - sleeps, SoftwareVersionInfo::kPolls) << "no read after the last pause";
    // The wait only reads: giving up must not create the key.
    EXPECT_FALSE(NuvManagerSettings::exists(NuvManagerSettings::CheckForUpdates));

    const std::atomic<bool> cancelled{true};
    NuvManagerSettings::setIntValue(NuvManagerSettings::CheckForUpdates, 1);
    // The key is pending, yet nothing is read, so the flag is looked at before the first read.
    EXPECT_EQ(SoftwareVersionInfo::waitForValueReset(cancelled), 0);
}

TEST_F(SoftwareVersionInfoTest, TheNotifiersUpdateCheckerTakesTheRequest)
{
    // The notifier's checker, refreshing its preferences quickly, with an
    // update description that offers this very suite.
    nuvtest::HttpFixture http;
    // The version offered, 9.4.0.33906, is the suite's own 9.4.0 build 33906, so the checker finds
    // nothing newer and answers with its up-to-date dialog.
    http.serve(
        "/KVD2/check.json",
        R"({"components": [{"updateOrder": 1, "type": "softwareSuiteMAC", "version": "9.4.0.33906"}]})");
    Utils::appSettings()->setValue("CheckUpdate/updateCheckLink",
                                   QString::fromStdString(http.baseUrl() + "/KVD2/check.json"));
    // The request value starts at 0 and is written out before the checker starts, so a request it
    // finds later comes from the click.
    Utils::appSettings()->setValue("AutoUpdate/CheckForUpdates", 0);
    Utils::appSettings()->sync();
    UpdateChecker::Timings timings;
    // One day, 86400000 ms, which still fits a 32-bit int. The scheduled first check cannot fall
    // within the test, so the dialog can only come from the request.
    timings.firstCheckMs = 24 * 3600 * 1000;
    timings.settingsRefreshMs = 20;
    // Declared ahead of the dispatcher, the checker and the block, so it is destroyed after them.
    RealTime realTime;
    ConcreteEventDispatcher dispatcher;
    UpdateChecker checker(&dispatcher, timings);
    dispatcher.addUpdateChecker(&checker);
    checker.init();

    DeviceHandler& handler = handlerOf(kDirect);
    // The button must be enabled first, as click() on a disabled button does nothing.
    handler.updateServiceRunning(true);
    SoftwareVersionInfo block(handler, nullptr);
    auto* update = child<QPushButton>(block, "updateBtn");
    ASSERT_NE(update, nullptr);
    update->click();
    // Disabled while the check runs, so a second click cannot start another.
    EXPECT_FALSE(update->isEnabled());
    ASSERT_NE(block.progressDialog(), nullptr);
    EXPECT_TRUE(block.progressDialog()->isVisible());
    EXPECT_TRUE(block.progressDialog()->isModal());
    QStringList texts;
    for (const QLabel* label : block.progressDialog()->findChildren<QLabel*>()) {
        texts << label->text();
    }
    EXPECT_TRUE(texts.contains("Checking for updates...")) << "what runs, not the button's words";

    // Ends on the dialog or on the end of the check, whichever comes first. The check may still be
    // polling when the dialog appears, so the next wait is needed as well.
    ASSERT_TRUE(QTest::qWaitFor([&] { return checker.upToDateDialog() != nullptr || !block.checkRunning(); },
                                kHangGuardMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !block.checkRunning(); }, kHangGuardMs));
    EXPECT_NE(checker.upToDateDialog(), nullptr) << "the notifier ran its check";
    // The fallback is 1, so a missing key would not pass for one that was reset.
    EXPECT_EQ(NuvManagerSettings::getIntValue(NuvManagerSettings::CheckForUpdates, 1), 0);
    EXPECT_GE(block.lastCheck().reads, 1);
    // A wait that gives up reports kPolls reads, so fewer means that the reset ended it.
    EXPECT_LT(block.lastCheck().reads, SoftwareVersionInfo::kPolls);
    EXPECT_EQ(block.progressDialog(), nullptr);
    // No service answers in this root.
    EXPECT_FALSE(block.lastCheck().serviceAnswers);
    // The handler was told that the service runs, but the check found no answer, and that later
    // finding decides the button.
    EXPECT_FALSE(update->isEnabled());
    // The link points to this test's own server, which ends with the test, so it must not stay in
    // the settings.
    Utils::appSettings()->remove("CheckUpdate");
    Utils::appSettings()->sync();
}

TEST_F(SoftwareVersionInfoTest, ABlockDestroyedDuringTheCheckEndsTheWait)
{
    RealTime realTime;
    DeviceHandler& handler = handlerOf(kDirect);
    handler.updateServiceRunning(true);
    // Held by pointer so that the test can destroy the block while its check is still running.
    auto block = std::make_unique<SoftwareVersionInfo>(handler, nullptr);
    child<QPushButton>(*block, "updateBtn")->click();
    // If the check had already ended, the destruction below would prove nothing.
    ASSERT_TRUE(block->checkRunning());
    block.reset();
    // The task ends after its current pause, and touches nothing of the block.
    blockingTaskPool().waitForDone();
    QCoreApplication::processEvents();
    // processEvents() does not handle deferred deletions outside an event loop, so they are sent
    // here, after whatever the task queued has run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The fallback is 0, so the 1 must really be stored. Destroying the block ends the wait but
    // does not withdraw the request.
    EXPECT_EQ(NuvManagerSettings::getIntValue(NuvManagerSettings::CheckForUpdates, 0), 1)
        << "the request stays for the notifier";
}

} // namespace
