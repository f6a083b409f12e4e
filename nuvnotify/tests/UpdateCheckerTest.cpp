#include "UpdateChecker.h"
#include "AutomaticUpdateDialogWidget.h"
#include "AutomaticUpdateManager.h"
#include "ConcreteEventDispatcher.h"
#include "NotifyTestEnvironment.h"
#include "PrinterInfoStore.h"
#include "PrintersEventManager.h"
#include "RecordingLauncher.h"
#include "SystemUpToDateDialogWidget.h"
#include "UpdatePopUp.h"
#include <nuvcommon/InstallStatusDialogWidget.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/PrinterUpdateInfos.h>
#include <nuvcommon/Utils.h>

#include <nuvtest/HttpFixture.h>
#include <nuvtest/ServiceStandIn.h>

#include <Poco/JSON/Object.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include <mutex>

#ifdef NUVNOTIFY_HAVE_UPDATER
#include "ManagerStandIn.h"
#include "SuitePackages.h"
#include "UpdaterPlatform.h"
#include "UpdaterProgram.h"
#include <nuvcommon/ProgramLogger.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/UpdaterDoubles.h>

#include <QApplication>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>
#endif

using nuvtest::ServiceAnswer;

// Runs the scanner check, which no component of a description reaches.
class UpdateCheckerTestAccess
{
public:
    // Fills in by hand the members that describe the component being checked, then calls the check
    // directly. Printer "P" must be in the store already, because its pointer is used without a
    // test.
    static void checkScanner(UpdateChecker& checker, const QString& device, const QString& version)
    {
        checker._device = device;
        checker._version = version;
        checker._changeLog = "notes";
        checker._file = "https://update.example/scan.bin";
        checker._sha1 = "ab";
        checker._checkScannerFirmUpdate(*PrinterInfoStore::getPrinterInfo("P"));
    }
    static void refreshSettings(UpdateChecker& checker) { checker._refreshSettings(); }
};

namespace {

// One day, 86400000 ms, which still fits an int. It is far longer than a test run, so timers set
// to it do not start anything by themselves.
constexpr int kNever = 24 * 3600 * 1000;

// An old-layout firmware file of type "X20" and version "0513".
std::string firmwareFile()
{
    std::string bytes(64, '\0');
    bytes.replace(0, 3, "X20");
    bytes.replace(3, 4, ";VEZ");
    bytes[16] = 0x05;
    // The version is stored as two digits per byte: 0x05 and 0x13 read as "0513", the version that
    // printerFirmware() announces. The two have to change together.
    bytes[17] = 0x13;
    return bytes;
}

// Gives the digest as 40 lower-case hex digits, the form in which the descriptions carry it.
std::string sha1Of(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha1)
        .toHex()
        .toStdString();
}

// Gives each test a fresh checker, a known printer and clean settings. Checks do not start by
// timer; a test starts them with _startCheckUpdate or through the settings key that asks for one.
class UpdateCheckerTest : public ::testing::Test
{
protected:
    // The checker gets no launcher here. Tests that install a suite package build a second checker
    // with a RecordingLauncher.
    UpdateCheckerTest() : service(notifyTestRoot()), printers(&dispatcher), checker(&dispatcher, timings())
    {
        folder = QString::fromStdString(PathManager::getPathOfFolderEntity(PathManager::AUTO_UPDATE_FOLDER));
        // Files or skip lists left behind by an aborted run would change what is offered, so they
        // go before anything is started.
        QDir(folder).removeRecursively();
        Utils::appSettings()->remove("SkippedVersions");
        Utils::appSettings()->setValue("CheckUpdate/updateCheckLink",
                                       QString::fromStdString(http.baseUrl() + "/KVD2/check.json"));
        Utils::appSettings()->setValue("EnableNotification", true);
        Utils::appSettings()->setValue("AutoUpdate/CheckForUpdates", 0);
        Utils::appSettings()->sync();

        Poco::JSON::Object::Ptr entry = new Poco::JSON::Object;
        entry->set("event", "NONE");
        entry->set("minor", "PRINTER_READY");
        entry->set("major", "READY");
        entry->set("model", "Nuvara Corvel 2");
        entry->set("displayName", "Corvel");
        Poco::JSON::Object::Ptr result = new Poco::JSON::Object;
        // The result maps printer names to their entries; "P" is the name used in the store, in
        // the skip keys and in the requests.
        result->set("P", entry);
        service.answer("SUPERVISION.GetInfos", ServiceAnswer::result(result));
        // Both answers stand for version 0512, one below the offered 0513, so the firmware counts
        // as newer unless a test changes something. The commands are kept in order so that tests
        // can tell how far a check got.
        service.handle("CMD.SendCommand", [this](const nuvtest::ServiceRequest& request) {
            const std::string command = request.param("command");
            // The handler and the test body both use the list, so each access takes the lock.
            std::lock_guard<std::mutex> lock(mutex);
            commands.push_back(command);
            return ServiceAnswer::result(command == "Rifv" ? std::string("0512") : std::string("0512abc"));
        });
        http.serve("/fw/p0513.bin", firmwareFile());

        // The checker has seen the printer once the store, updated in the
        // same routing, has it.
        PrinterInfoStore::updatePrintersInfo({});
        dispatcher.addPrintersEventManager(&printers);
        dispatcher.addUpdateChecker(&checker);
        dispatcher.linkManagers(&printers, &checker);
        dispatcher.linkManagers(&checker, &printers);
        printers.init(5);
        checker.init();
        checker.popUp()->setTimings(5, 5);
        // Tests look up "P" at once, so construction waits for the first poll. EXPECT is used
        // because the fatal ASSERT macros return from the function, which a constructor does not
        // allow.
        EXPECT_TRUE(waitFor([] { return PrinterInfoStore::getPrinterInfo("P") != nullptr; }));
    }
    // The store and the settings belong to the process, not to the fixture. Emptying them keeps
    // the next test from finding "P" before its own poll has brought it.
    ~UpdateCheckerTest() override
    {
        QDir(folder).removeRecursively();
        Utils::appSettings()->remove("SkippedVersions");
        Utils::appSettings()->remove("CheckUpdate");
        Utils::appSettings()->remove("AutoUpdate");
        Utils::appSettings()->sync();
        PrinterInfoStore::updatePrintersInfo({});
    }

    // Static because it is called in the constructor's initializer list, before the checker
    // exists. The two periodic timers are put out of reach, while the waits for answers are long
    // enough that a slow machine does not turn a success into a time-out.
    static UpdateChecker::Timings timings()
    {
        UpdateChecker::Timings t;
        t.firstCheckMs = kNever;
        t.settingsRefreshMs = kNever;
        t.answerWaitMs = 10000;
        t.descriptionTimeoutMs = 10000;
        return t;
    }
    // Takes the components as JSON text separated by commas; an empty string gives a valid
    // description with nothing in it. Calling it again replaces the description for the next
    // check.
    void describe(const std::string& components)
    {
        http.serve("/KVD2/check.json", "{\"components\": [" + components + "]}");
    }
    // The digest is that of the file served by the constructor, so this component passes the
    // download check unless a test serves other bytes under the same path. The device "all"
    // addresses the printer whatever its model.
    std::string printerFirmware(int order, const std::string& device = "all")
    {
        return "{\"updateOrder\": " + std::to_string(order) +
               ", \"type\": \"printerFirmware\", \"device\": \"" + device +
               "\", \"version\": \"0513\", \"changeLog\": \"https://notes.example/0513\", \"file\": \"" +
               http.baseUrl() + "/fw/p0513.bin\", \"sha1\": \"" + sha1Of(firmwareFile()) + "\"}";
    }
    // Returns a copy made under the lock, so the caller can compare it while commands may still
    // arrive.
    std::vector<std::string> sentCommands()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return commands;
    }

    nuvtest::HttpFixture http;
    nuvtest::ServiceStandIn service;
    // Declared before the two managers that keep its address: members are destroyed in reverse
    // order, so the dispatcher outlives both.
    ConcreteEventDispatcher dispatcher;
    PrintersEventManager printers;
    UpdateChecker checker;
    QString folder;
    std::mutex mutex;
    std::vector<std::string> commands;
};

} // namespace

TEST_F(UpdateCheckerTest, AFirmwareAndTheSuiteAreFoundStageByStage)
{
    // The suite component has neither file nor digest and is offered all the same: a suite package
    // is fetched when the user installs it, whereas printer firmware is downloaded and verified
    // during the check.
    describe(printerFirmware(1) +
             ", {\"updateOrder\": 2, \"type\": \"softwareSuiteMAC\", \"version\": \"9.4.0.33907\"}"
             ", {\"updateOrder\": 4, \"type\": \"lcdFirmware\", \"device\": \"Nuvara Corvel 2\"}");
    // The call returns when all stages are through, so the results can be read without waiting.
    checker._startCheckUpdate();

    // Stages 1 and 2, and stage 3 that ends the check: order 4 is never reached.
    EXPECT_EQ(http.requestCount("/KVD2/check.json"), 3U);
    // "Rfv" comes first and decides whether the firmware is newer; "Rifv" follows once the file
    // has been downloaded and matched its digest.
    EXPECT_EQ(sentCommands(), (std::vector<std::string>{"Rfv", "Rifv"}));
    AutomaticUpdateManager* manager = checker.autoUpdateManager();
    const PrinterUpdateInfos* p = manager->printersUpdateInfos().value("P");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getVersionFW(UPDATE_PRINTER), "0513");
    EXPECT_EQ(p->getDetailsFW(UPDATE_PRINTER), "https://notes.example/0513");
    // No intermediate firmware on the way.
    EXPECT_EQ(p->getVersionFW(UPDATE_INTERMEDIATE_PRINTER), "");
    // The suite does not appear among the update types. It is kept apart, in kvdUpdate and
    // kvdVersion.
    EXPECT_EQ(manager->updateTypes(), QList<UpdateType>{UPDATE_PRINTER});
    EXPECT_TRUE(manager->kvdUpdate());
    EXPECT_EQ(manager->kvdVersion(), "9.4.0.33907");
    EXPECT_FALSE(checker.popUp()->isHidden());
    EXPECT_EQ(checker.popUp()->getUi()->ignoreButton->objectName(), "cancelButton");
    EXPECT_TRUE(checker.popUp()->getUi()->updateButton->property("highlight").toBool());

    // Ignore keeps both versions from being offered again.
    checker.popUp()->getUi()->ignoreButton->click();
    // The click writes one list under the printer and one for the suite, then empties the manager,
    // so nothing found by this check stays behind to be installed.
    EXPECT_EQ(Utils::appSettings()->value("SkippedVersions/P/printerFirmware").toString(), "0513");
    EXPECT_EQ(Utils::appSettings()->value("SkippedVersions/softwareSuite").toString(), "9.4.0.33907");
    EXPECT_TRUE(manager->printersUpdateInfos().isEmpty());
    EXPECT_FALSE(manager->kvdUpdate());
}

TEST_F(UpdateCheckerTest, WhatIsNotOffered)
{
    struct Case
    {
        std::string components;
        // How many printer commands the check may send. It is 0 in all rows: these components are
        // ruled out by their own data before the printer is asked.
        std::size_t commands;
    };
    const Case cases[] = {
        // The build's own suite version.
        {R"({"updateOrder": 1, "type": "softwareSuiteMAC", "version": "9.4.0.33906"})", 0},
        // A leading 0 reads the first part as octal.
        {R"({"updateOrder": 1, "type": "softwareSuiteMAC", "version": "09.4.0.40000"})", 0},
        // Another model's firmware; LCD firmware for "all" matches no model.
        {printerFirmware(1, "Nuvara Brisca"), 0},
        {R"({"updateOrder": 1, "type": "lcdFirmware", "device": "all", "version": "0600"})", 0},
        {R"({"updateOrder": 1, "type": "scannerFirmware"})", 0},
    };
    // The rows share one checker, so each also relies on the one before having left nothing
    // behind.
    for (const Case& c : cases) {
        describe(c.components);
        {
            // The braces end the lock before the check starts. The command handler takes the same
            // mutex, so holding it during the check would block the answer to any command.
            std::lock_guard<std::mutex> lock(mutex);
            commands.clear();
        }
        checker._startCheckUpdate();
        EXPECT_EQ(sentCommands().size(), c.commands) << c.components;
        EXPECT_FALSE(checker.autoUpdateManager()->kvdUpdate()) << c.components;
        EXPECT_TRUE(checker.autoUpdateManager()->printersUpdateInfos().isEmpty()) << c.components;
        EXPECT_TRUE(checker.popUp()->isHidden()) << c.components;
        // Back at the first stage, so the next check starts from the beginning and not where this
        // one stopped.
        EXPECT_EQ(checker.updateOrder(), 1) << c.components;
    }
}

TEST_F(UpdateCheckerTest, ASkippedVersionIsNotAsked)
{
    // The offered version is second in the list, so the whole list has to be searched. Not even
    // "Rfv" is sent, which shows that the skip list is consulted before the printer.
    Utils::appSettings()->setValue("SkippedVersions/P/printerFirmware", "0500,0513");
    describe(printerFirmware(1));
    checker._startCheckUpdate();
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_TRUE(checker.autoUpdateManager()->printersUpdateInfos().isEmpty());
}

TEST_F(UpdateCheckerTest, AWrongFileIsNotOffered)
{
    // The description still carries the digest of the real firmware, so the download succeeds and
    // the comparison fails.
    http.serve("/fw/p0513.bin", "not the firmware");
    describe(printerFirmware(1));
    checker._startCheckUpdate();
    // The file did not match its SHA-1: no "Rifv", nothing offered, no file.
    EXPECT_EQ(sentCommands(), std::vector<std::string>{"Rfv"});
    EXPECT_TRUE(checker.autoUpdateManager()->printersUpdateInfos().isEmpty());
    EXPECT_FALSE(QFile::exists(folder + "/p0513.bin"));
}

TEST_F(UpdateCheckerTest, PreferencesOfTheCheck)
{
    struct Case
    {
        QVariant period;
        qint64 expected;
    };
    // The shortest accepted period is 60000 ms. One less is not raised to the limit but replaced
    // by the default of one day, the same value a missing key gives.
    const Case cases[] = {{59999, 86400000}, {60000, 60000}, {QVariant(), 86400000}};
    for (const Case& c : cases) {
        // An invalid QVariant stands for a key that is not there, which has to be removed since
        // the row before left a value in it.
        if (c.period.isValid()) {
            Utils::appSettings()->setValue("CheckUpdate/timeForNextCheck", c.period);
        } else {
            Utils::appSettings()->remove("CheckUpdate/timeForNextCheck");
        }
        checker._refreshSettings();
        EXPECT_EQ(checker.checkPeriod(), c.expected);
    }

    // nuvupdate writes true when it is done; it is read and reset.
    Utils::appSettings()->setValue("AutoUpdate/TimerAfterUpdateDetected", "true");
    checker._refreshSettings();
    EXPECT_EQ(Utils::appSettings()->value("AutoUpdate/TimerAfterUpdateDetected").toInt(), 0);

    // A check asked for by nuvmanager runs at once and the key reads 0 after.
    describe("");
    Utils::appSettings()->setValue("AutoUpdate/CheckForUpdates", 1);
    checker._refreshSettings();
    // Exactly one request: the description is empty, so stage 1 already ends the check.
    EXPECT_EQ(http.requestCount("/KVD2/check.json"), 1U);
    EXPECT_EQ(Utils::appSettings()->value("AutoUpdate/CheckForUpdates").toInt(), 0);
}

// A poll that fails (a service restart) announces no printers: the skip
// lists stay, so the ignored firmware is not offered again when the printer
// is back. Only SkippedVersions::removePrinter clears them.
TEST_F(UpdateCheckerTest, APrinterThatGoesKeepsItsSkipLists)
{
    Utils::appSettings()->setValue("SkippedVersions/P/printerFirmware", "0513");
    Utils::appSettings()->setValue("SkippedVersions/Q/lcdFirmware", "0100");
    // Fails a single poll. The standing answer set by the constructor serves the next one, which
    // brings "P" back without further help.
    service.answerOnce("SUPERVISION.GetInfos", ServiceAnswer::hangUp());
    ASSERT_TRUE(waitFor([] { return PrinterInfoStore::getPrinterInfo("P") == nullptr; }));
    EXPECT_EQ(Utils::appSettings()->value("SkippedVersions/P/printerFirmware").toString(), "0513");
    // Q was never announced by the service at all, and its list is kept too.
    EXPECT_EQ(Utils::appSettings()->value("SkippedVersions/Q/lcdFirmware").toString(), "0100");

    ASSERT_TRUE(waitFor([] { return PrinterInfoStore::getPrinterInfo("P") != nullptr; }));
    describe(printerFirmware(1));
    checker._startCheckUpdate();
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_TRUE(checker.autoUpdateManager()->printersUpdateInfos().isEmpty());
}

TEST_F(UpdateCheckerTest, ACheckAskedForEndsWithADialog)
{
    // Offers the version already built in, so the check finds nothing and has to say so, because
    // the user asked for it.
    describe(R"({"updateOrder": 1, "type": "softwareSuiteMAC", "version": "9.4.0.33906"})");
    Utils::appSettings()->setValue("AutoUpdate/CheckForUpdates", 1);
    checker._refreshSettings();
    EXPECT_NE(checker.upToDateDialog(), nullptr);
    EXPECT_EQ(Utils::appSettings()->value("AutoUpdate/CheckForUpdates").toInt(), 0);
    // A notice that all is up to date does not count as a running update; the dialog that offers
    // one, further down, does.
    EXPECT_FALSE(checker.updateInProgress());
    // Its OK ends the check.
    checker.upToDateDialog()->button()->click();
    // The dialog has to be gone before the next check is asked for, which is expected to show the
    // other dialog alone.
    ASSERT_TRUE(waitFor([&] { return checker.upToDateDialog() == nullptr; }));
    EXPECT_EQ(checker.updateOrder(), 1);

    describe(printerFirmware(1));
    Utils::appSettings()->setValue("AutoUpdate/CheckForUpdates", 1);
    checker._refreshSettings();
    EXPECT_NE(checker.autoUpdateDialog(), nullptr);
    EXPECT_EQ(checker.upToDateDialog(), nullptr);
    EXPECT_TRUE(checker.updateInProgress());
    EXPECT_EQ(Utils::appSettings()->value("AutoUpdate/CheckForUpdates").toInt(), 0);
}

TEST_F(UpdateCheckerTest, ASuitePackageGoesToNuvupdateOnlyWhenItsSha1Matches)
{
    RecordingLauncher launcher;
    // Declared after the launcher whose address it keeps, so it is destroyed first.
    UpdateChecker withLauncher(&dispatcher, timings(), &launcher);
    withLauncher.init();
    withLauncher.popUp()->setTimings(5, 5);
    const std::string package = "the suite package";
    http.serve("/KVD2/suite.pkg", package);
    struct Case
    {
        std::string sha1;
        bool started;
    };
    // The mismatch comes first on purpose: the same checker then has to find, offer and install
    // the package once more, which shows that a failed attempt leaves it usable. It also keeps the
    // expected number of starts at exactly one.
    const Case cases[] = {{sha1Of("something else"), false}, {sha1Of(package), true}};
    for (const Case& c : cases) {
        describe(R"({"updateOrder": 1, "type": "softwareSuiteMAC", "version": "9.4.0.33907", "file": ")" +
                 http.baseUrl() + R"(/KVD2/suite.pkg", "sha1": ")" + c.sha1 + "\"}");
        withLauncher._startCheckUpdate();
        ASSERT_FALSE(withLauncher.popUp()->isHidden());
        withLauncher.popUp()->getUi()->updateButton->click();
        ASSERT_NE(withLauncher.autoUpdateDialog(), nullptr);
        withLauncher.autoUpdateDialog()->installButton()->click();
        // The dialog closes in both cases, so it says nothing about success; the launcher and the
        // status dialog tell that apart.
        ASSERT_TRUE(waitFor([&] { return withLauncher.autoUpdateDialog() == nullptr; }));
        if (c.started) {
            ASSERT_EQ(launcher.starts.size(), 1);
            const QString updater =
                QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVUPDATE_BIN));
            // The launcher receives the program, the new version and the local path of the
            // verified package, in this order. The updater test below relies on it when it drops
            // the first entry.
            EXPECT_EQ(launcher.starts[0], (QStringList{updater, "9.4.0.33907", folder + "/suite.pkg"}));
            // The run stays open after the launch, since the updater is now at work. A later
            // reading of the settings ends it.
            EXPECT_TRUE(withLauncher.updateInProgress());
        } else {
            EXPECT_TRUE(launcher.starts.isEmpty());
            ASSERT_NE(withLauncher.installStatusDialog(), nullptr);
            EXPECT_TRUE(withLauncher.installStatusDialog()->hasError());
            // A package that failed the comparison must not stay in the folder, where it could be
            // taken for a verified one.
            EXPECT_FALSE(QFile::exists(folder + "/suite.pkg"));
            // Closing the error is what ends the run; until then the status dialog is still shown.
            withLauncher.installStatusDialog()->button()->click();
            ASSERT_TRUE(waitFor([&] { return withLauncher.installStatusDialog() == nullptr; }));
            EXPECT_FALSE(withLauncher.updateInProgress());
        }
    }
}

TEST_F(UpdateCheckerTest, TheScannerCheck)
{
    struct Case
    {
        const char* device;
        const char* offer;
        const char* skipped;
        ServiceAnswer answer;
        // The number of times the scanner may be asked: 0 when the component or the skip list
        // already rules the update out.
        std::size_t requests;
        bool recorded;
    };
    // Of the six rows only the first is recorded. The others fail in turn because the version is
    // the same, the answer is from another product, the service reports an error, the device is
    // "all", which is no match for a scanner, or the version is the second entry of the skip list.
    const Case cases[] = {
        {"Nuvara Corvel 2", "1.03.ABC12", "", ServiceAnswer::result("Pelidor PLD-1000 1.02.ABC12"), 1, true},
        {"Nuvara Corvel 2", "1.02.ABC12", "", ServiceAnswer::result("Pelidor PLD-1000 1.02.ABC12"), 1, false},
        {"Nuvara Corvel 2", "1.03.ABC12", "", ServiceAnswer::result("Other 1.02.ABC12"), 1, false},
        {"Nuvara Corvel 2", "1.03.ABC12", "", ServiceAnswer::error(1900, "no session"), 1, false},
        {"all", "1.03.ABC12", "", ServiceAnswer::result("Pelidor PLD-1000 1.02.ABC12"), 0, false},
        {"Nuvara Corvel 2", "1.03.ABC12", "0900,1.03.ABC12",
         ServiceAnswer::result("Pelidor PLD-1000 1.02.ABC12"), 0, false},
    };
    for (const Case& c : cases) {
        service.clearRequests();
        service.answer("SCAN.Version", c.answer);
        Utils::appSettings()->setValue("SkippedVersions/P/scannerFirmware", c.skipped);
        // The manager keeps its findings between calls, and printers and update types are cleared
        // separately. Without both calls the record of the first row would make the later ones
        // fail.
        checker.autoUpdateManager()->empty();
        checker.autoUpdateManager()->clearUpdateTypes();
        UpdateCheckerTestAccess::checkScanner(checker, c.device, c.offer);
        // Fatal because the next step reads the first request by index.
        ASSERT_EQ(service.requestCount("SCAN.Version"), c.requests) << c.device << " " << c.offer;
        if (c.requests > 0) {
            EXPECT_EQ(service.requests("SCAN.Version")[0].param("device"), "P");
        }
        const PrinterUpdateInfos* p = checker.autoUpdateManager()->printersUpdateInfos().value("P");
        EXPECT_EQ(p != nullptr, c.recorded) << c.device << " " << c.offer;
        if (p != nullptr) {
            EXPECT_EQ(p->getVersionFW(UPDATE_SCANNER), c.offer);
            EXPECT_EQ(p->getSha1FW(UPDATE_SCANNER), "ab");
            EXPECT_EQ(checker.autoUpdateManager()->updateTypes(), QList<UpdateType>{UPDATE_SCANNER});
        }
    }
}

#ifdef NUVNOTIFY_HAVE_UPDATER
// The updater run with the arguments the notifier starts it with, on the
// package the notifier downloaded and checked: it installs the package (dpkg
// into the private root), cleans up, and the notifier's next reading of the
// preferences ends its update run.
TEST_F(UpdateCheckerTest, TheUpdaterInstallsTheDownloadAndEndsTheNotifiersUpdateRun)
{
    const std::string root = notifyTestRoot().root();
    // The private root needs a package database of its own before dpkg can install into it.
    updatertest::makeDpkgDatabase(root);
    nuvtest::TempDir build("nuvnotify-package");
    std::ifstream file(updatertest::buildPackage(build.path(), "suite.deb", {}), std::ios::binary);
    // Braces make this an object; with parentheses the line could be read as the declaration of a
    // function. The stream was opened as binary, so the bytes served are those the digest is taken
    // from.
    const std::string package{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    http.serve("/KVD2/suite.deb", package);
    describe(R"({"updateOrder": 1, "type": "softwareSuiteMAC", "version": "9.4.0.33907", "file": ")" +
             http.baseUrl() + R"(/KVD2/suite.deb", "sha1": ")" + sha1Of(package) + "\"}");

    RecordingLauncher launcher;
    UpdateChecker withLauncher(&dispatcher, timings(), &launcher);
    withLauncher.init();
    withLauncher.popUp()->setTimings(5, 5);
    withLauncher._startCheckUpdate();
    ASSERT_FALSE(withLauncher.popUp()->isHidden());
    withLauncher.popUp()->getUi()->updateButton->click();
    ASSERT_NE(withLauncher.autoUpdateDialog(), nullptr);
    withLauncher.autoUpdateDialog()->installButton()->click();
    // The download and its verification come between the click and the launch, so the start has to
    // be waited for.
    ASSERT_TRUE(waitFor([&] { return launcher.starts.size() == 1; }));
    ASSERT_TRUE(withLauncher.updateInProgress());

    nuvtest::ManualClock clock;
    // The doubles take the place of the process search, the quitting and the restart, so running
    // the updater here leaves the programs of the machine alone.
    nuvtest::NamedProcessFinder finder(updatertest::uniqueManagerName());
    nuvtest::RecordingAppQuitter quitter;
    nuvtest::CountingRestarter restarter;
    nuvtest::PrivateRootAdminRunner runner(root);
    const UpdaterPlatform platform{finder, quitter, restarter, runner, "nuvmanager"};
    // The user closes the result with its Exit button.
    QTimer user;
    // runUpdater does not return until its result window is closed, so the click has to come from
    // a timer served inside that call. It repeats every 10 ms because the moment the window
    // appears is not known, and it passes over windows that are not visible.
    QObject::connect(&user, &QTimer::timeout, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) {
                continue;
            }
            if (auto* status = window->findChild<InstallStatusDialogWidget*>()) {
                status->button()->click();
            }
        }
    });
    user.start(10);
    // A guard against a hang only, gone with the test.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(120000);
    // The style sheet belongs to the application, which the updater shares with the tests in this
    // process. It is saved here and put back afterwards, and the logger name is set again for the
    // same reason.
    const QString style = qApp->styleSheet();
    // mid(1) drops the program path: from program, version and package the updater gets version
    // and package, as it would on its command line.
    EXPECT_EQ(runUpdater(launcher.starts[0].mid(1), platform), 0);
    user.stop();
    qApp->setStyleSheet(style);
    ProgramLogger::setName("NuvNotify");

    // One privileged call is enough for the installation; more would mean more than one request
    // for rights.
    EXPECT_EQ(runner.calls().size(), 1U);
    EXPECT_TRUE(updatertest::installedIn(root));
    // Emptied, not removed: the folder is the package's.
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    // The updater cannot reach the notifier directly. It leaves its sign in the settings, and this
    // reading, which a timer would do otherwise, closes the run.
    UpdateCheckerTestAccess::refreshSettings(withLauncher);
    EXPECT_FALSE(withLauncher.updateInProgress());
    QSettings written(QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING)),
                      QSettings::IniFormat);
    EXPECT_EQ(written.value("AutoUpdate/TimerAfterUpdateDetected").toInt(), 0);
    // The root is shared with the other tests, so the package database made above must not stay in
    // it.
    std::filesystem::remove_all(root + "/var/lib/dpkg");
}
#endif
