// The debug mode block on an emulated printer's real device handler
// (widgets offscreen): the switch writes the manager's log preferences, sets
// the manager's logging up again and runs the real service program's
// "set-log-level" through the administrator runner (the test double runs it
// as the current user), whose properties then hold the level, off the GUI
// thread; through the pkexec double, a refused or unanswered prompt puts
// everything back and says so. The Download button writes the log archive,
// read back here with Qt's zip reader.
#include "DebugMode.h"

#include "BlockingTasks.h"
#include "CapturedLog.h"
#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "InfosClasses.h"
#include "ManagerClock.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/SystemPaths.h>
#include <nuvtest/ChildProcess.h>
#include <nuvtest/FakeAdminRunner.h>
#include <nuvtest/Files.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtGui/private/qzipreader_p.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using framestest::kDirect;
using framestest::kHangGuardMs;
using Settings = NuvManagerSettings;

// The root logger as it was, back when the object goes (the block sets the
// manager's logging up from the preferences, as at start); the manager's log
// file goes again when it was not there before.
class LoggingKept
{
public:
    LoggingKept()
        : root_(nuvcore::Log::get("")), enabled_(root_.isEnabled()), level_(root_.level()),
          pattern_(root_.pattern()), file_(root_.filePath()), fileOutput_(root_.isFileOutputEnabled()),
          console_(root_.isConsoleOutputEnabled()), libEnabled_(nuvcore::Log::get("LibNuvara").isEnabled()),
          managerLog_(PathManager::getPathOfEntity(PathManager::NUVMANAGER_LOG)),
          managerLogThere_(std::filesystem::exists(managerLog_))
    {
    }
    ~LoggingKept()
    {
        root_.setLevel(level_);
        root_.setPattern(pattern_);
        root_.setFilePath(file_);
        root_.setFileOutputEnabled(fileOutput_);
        root_.setConsoleOutputEnabled(console_);
        root_.setEnabled(enabled_);
        nuvcore::Log::get("LibNuvara").setEnabled(libEnabled_);
        if (!managerLogThere_) {
            std::filesystem::remove(managerLog_);
        }
    }
    LoggingKept(const LoggingKept&) = delete;
    LoggingKept& operator=(const LoggingKept&) = delete;

private:
    nuvcore::Log& root_;
    bool enabled_;
    Poco::Message::Priority level_;
    std::string pattern_;
    std::string file_;
    bool fileOutput_;
    bool console_;
    bool libEnabled_;
    std::string managerLog_;
    bool managerLogThere_;
};

class DebugModeTest : public framestest::FramesTest
{
protected:
    void SetUp() override
    {
        FramesTest::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        for (const auto key : {Settings::LogEnabled, Settings::LogLevel, Settings::DebugModeActivated}) {
            Settings::remove(key);
        }
    }
    void TearDown() override
    {
        // No service command outlives the test's runner.
        std::filesystem::remove(pkexecFile("hold"));
        blockingTaskPool().waitForDone();
        for (const auto key : {Settings::LogEnabled, Settings::LogLevel, Settings::DebugModeActivated}) {
            Settings::remove(key);
        }
        for (const char* name : {"calls", "hold", "status"}) {
            std::filesystem::remove(pkexecFile(name));
        }
        managerclock::setLocalDateTimeForTests(QDateTime());
        FramesTest::TearDown();
    }

    // The files of the pkexec double in the test's root: its calls, its
    // hold (the prompt waits while it exists) and its exit status.
    static std::string pkexecFile(const char* name)
    {
        const char* root = std::getenv("NUVARA_ROOT");
        return std::string(root != nullptr ? root : "/nonexistent") + "/pkexec-" + name;
    }
    // The block's service command has ended, its outcome shown: the switch,
    // disabled while it runs, is enabled again.
    static bool commandEnded(const DebugMode& block)
    {
        return QTest::qWaitFor([&] { return block.debugSwitch()->isEnabled(); }, kHangGuardMs);
    }

    // The real service program where the block runs it from, its installed
    // properties with the logging keys, and the driver's configuration.
    static void installService()
    {
        const std::filesystem::path program = PathManager::getPathOfEntity(PathManager::NUVSERVICE_BIN);
        std::filesystem::create_directories(program.parent_path());
        std::filesystem::remove(program);
        std::filesystem::create_symlink(NUVSERVICE_PROGRAM, program);
        const std::filesystem::path properties =
            PathManager::getPathOfEntity(PathManager::NUVSERVICE_PROPERTIES);
        std::filesystem::create_directories(properties.parent_path());
        nuvtest::writeFile(properties.string(), nuvtest::readFile(NUVSERVICE_PROPERTIES_FILE) +
                                                    "TRMXService.log = false\nTRMXService.loglevel = 6\n");
        const std::filesystem::path driver = PathManager::getPathOfEntity(PathManager::DRIVER_CONF_FILE);
        std::filesystem::create_directories(driver.parent_path());
        nuvtest::writeFile(driver.string(), "KVDDRVK = 5\nKVDLM = 5\n");
    }
    static std::string properties()
    {
        return nuvtest::readFile(PathManager::getPathOfEntity(PathManager::NUVSERVICE_PROPERTIES));
    }
    static std::string program() { return PathManager::getPathOfEntity(PathManager::NUVSERVICE_BIN); }
};

TEST_F(DebugModeTest, ItsTextsAndDisplay)
{
    DebugMode block(handlerOf(kDirect), nullptr);
    EXPECT_EQ(block.titleSection()->titleLabel()->text(), "Debug mode");
    EXPECT_EQ(block.debugSwitch()->text(), "Enable debug mode");
    EXPECT_EQ(block.downloadButton()->text(), "Download");
    EXPECT_EQ(block.downloadButton()->objectName(), "settingButton");
    block.uiAdvancedDisplay(false);
    EXPECT_TRUE(block.isHidden()) << "advanced mode only";
    block.uiAdvancedDisplay(true);
    EXPECT_FALSE(block.isHidden());

    GlobalTranslator::changeLanguage(LangFrench, true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(block.downloadButton()->text(), QStringLiteral("Télécharger"));
    EXPECT_EQ(block.debugSwitch()->text(), QStringLiteral("Activer le mode débogage"));
    GlobalTranslator::changeLanguage(LangEnglish, true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// On: "logEnabled" true, "logLevel" 7, the manager's logging at 7, the
// service's properties at 7 and "DebugModeActivated" stored; off: false, 0,
// the manager's logging off, the service's logging off (its level kept).
TEST_F(DebugModeTest, TheSwitchSetsTheManagerAndTheService)
{
    installService();
    LoggingKept logging;
    nuvtest::FakeAdminRunner admin;
    DebugMode block(handlerOf(kDirect), nullptr, &admin);
    ASSERT_FALSE(block.debugSwitch()->isChecked());

    const struct
    {
        bool on;
        int level;
        const char* serviceLines;
    } cases[] = {
        {true, 7, "TRMXService.log = true\nTRMXService.loglevel = 7\n"},
        {false, 0, "TRMXService.log = false\nTRMXService.loglevel = 7\n"},
    };
    std::vector<std::vector<std::string>> runs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.on);
        block.debugSwitch()->setChecked(c.on);
        ASSERT_TRUE(commandEnded(block));
        EXPECT_TRUE(block.debugSwitch()->isEnabled());
        EXPECT_EQ(block.switchMessage(), nullptr);
        EXPECT_EQ(Settings::getBoolValue(Settings::LogEnabled), c.on);
        EXPECT_EQ(Settings::getIntValue(Settings::LogLevel), c.level);
        EXPECT_EQ(nuvcore::Log::get("").isEnabled(), c.on) << "the manager's logging set up again";
        if (c.on) {
            EXPECT_EQ(nuvcore::Log::get("").level(), Poco::Message::PRIO_DEBUG);
        }
        runs.push_back({program(), "set-log-level", std::to_string(c.level)});
        EXPECT_EQ(admin.calls(), runs);
        const std::string text = properties();
        EXPECT_NE(text.find(c.serviceLines), std::string::npos) << text;
        EXPECT_EQ(nuvtest::readFile(PathManager::getPathOfEntity(PathManager::DRIVER_CONF_FILE)),
                  c.on ? "KVDDRVK = 512\nKVDLM = 512\n" : "KVDDRVK = 0\nKVDLM = 0\n");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return Settings::exists(Settings::DebugModeActivated) &&
                       Settings::getBoolValue(Settings::DebugModeActivated) == c.on;
            },
            kHangGuardMs));
        EXPECT_EQ(block.debugSwitch()->isChecked(), c.on) << "the setting's answer agrees";
    }

    // A new value of the setting moves the switch, and nothing else.
    DebugModeActivatedSettingInfos activated;
    activated._value = true;
    block.GetDebugModeActivated(activated);
    EXPECT_TRUE(block.debugSwitch()->isChecked());
    EXPECT_FALSE(Settings::getBoolValue(Settings::LogEnabled));
    EXPECT_EQ(Settings::getIntValue(Settings::LogLevel), 0);
    EXPECT_EQ(admin.calls(), runs);

    // A new block shows "logEnabled" and runs nothing.
    const std::size_t before = admin.calls().size();
    Settings::setBoolValue(Settings::LogEnabled, true);
    Settings::setBoolValue(Settings::DebugModeActivated, true);
    DebugMode second(handlerOf(kDirect), nullptr, &admin);
    EXPECT_TRUE(second.debugSwitch()->isChecked());
    EXPECT_EQ(admin.calls().size(), before);
}

// While the administrator's password prompt is open, the GUI thread goes on
// (its timer ticks) and the switch waits, disabled; once the operator gives
// the password the switch is on and the setting stored.
TEST_F(DebugModeTest, ThePromptWaitsOffTheGuiThread)
{
    installService();
    LoggingKept logging;
    nuvtest::FakeAdminRunner admin;
    admin.elevateThrough(NUVTEST_PKEXEC);
    nuvtest::writeFile(pkexecFile("hold"), "");
    DebugMode block(handlerOf(kDirect), nullptr, &admin);
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(0);

    block.debugSwitch()->setChecked(true);
    const int before = ticks;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ticks > before + 3 && std::filesystem::exists(pkexecFile("calls")); }, kHangGuardMs));
    EXPECT_EQ(nuvtest::readFile(pkexecFile("calls")), "[" + program() + "][set-log-level][7]\n");
    EXPECT_FALSE(block.debugSwitch()->isEnabled()) << "the prompt still waits";
    EXPECT_TRUE(block.debugSwitch()->isChecked());
    EXPECT_EQ(Settings::getIntValue(Settings::LogLevel), 7) << "the manager's logging at once";
    EXPECT_FALSE(Settings::exists(Settings::DebugModeActivated));

    std::filesystem::remove(pkexecFile("hold"));
    ASSERT_TRUE(commandEnded(block));
    EXPECT_TRUE(block.debugSwitch()->isEnabled());
    EXPECT_TRUE(block.debugSwitch()->isChecked());
    EXPECT_EQ(block.switchMessage(), nullptr);
    EXPECT_TRUE(Settings::getBoolValue(Settings::LogEnabled));
    ASSERT_TRUE(
        QTest::qWaitFor([] { return Settings::getBoolValue(Settings::DebugModeActivated); }, kHangGuardMs));
}

// A switch the service's command did not follow goes back, with the
// manager's logging, and its message says so; the next switch hides it. The
// block going while the prompt waits stops the prompt.
TEST_F(DebugModeTest, ASwitchTheServiceDidNotFollowGoesBack)
{
    installService();
    LoggingKept logging;
    const struct
    {
        const char* name;
        const char* status;  // the pkexec double's exit status; nullptr: its prompt waits
        const char* refusal; // no pkexec at all
    } cases[] = {
        {"refused", "126", nullptr},
        {"unanswered", nullptr, nullptr},
        {"no pkexec", nullptr, "pkexec is not installed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::remove(Settings::LogEnabled);
        Settings::setIntValue(Settings::LogLevel, 3);
        Settings::remove(Settings::DebugModeActivated);
        std::filesystem::remove(pkexecFile("calls"));
        nuvtest::FakeAdminRunner admin;
        admin.elevateThrough(NUVTEST_PKEXEC);
        if (c.refusal != nullptr) {
            admin.refuse(c.refusal);
        } else if (c.status != nullptr) {
            nuvtest::writeFile(pkexecFile("status"), c.status);
        } else {
            nuvtest::writeFile(pkexecFile("hold"), "");
        }
        DebugMode block(handlerOf(kDirect), nullptr, &admin);
        block.setServiceCommandLimit(std::chrono::milliseconds(200));

        block.debugSwitch()->setChecked(true);
        ASSERT_TRUE(commandEnded(block));

        EXPECT_FALSE(block.debugSwitch()->isChecked());
        EXPECT_TRUE(block.debugSwitch()->isEnabled());
        ASSERT_NE(block.switchMessage(), nullptr);
        EXPECT_TRUE(block.switchMessage()->isVisibleTo(&block));
        EXPECT_EQ(block.switchMessage()->text().toStdString(),
                  "Debug mode was not changed: the service's log level could not be set. It needs "
                  "administrator rights, which were refused or not given in time.");
        EXPECT_FALSE(Settings::exists(Settings::LogEnabled)) << "as it was";
        EXPECT_EQ(Settings::getIntValue(Settings::LogLevel), 3);
        EXPECT_FALSE(nuvcore::Log::get("").isEnabled()) << "the manager's logging set up again";
        EXPECT_FALSE(Settings::exists(Settings::DebugModeActivated));
        EXPECT_NE(properties().find("TRMXService.log = false\nTRMXService.loglevel = 6\n"),
                  std::string::npos);
        EXPECT_FALSE(nuvtest::processRunningWith(program()));
        std::filesystem::remove(pkexecFile("hold"));
        std::filesystem::remove(pkexecFile("status"));

        // The next switch, granted, hides the message.
        block.debugSwitch()->setChecked(true);
        EXPECT_FALSE(block.switchMessage()->isVisibleTo(&block));
        if (c.refusal == nullptr) {
            ASSERT_TRUE(commandEnded(block));
            EXPECT_TRUE(block.debugSwitch()->isChecked());
        }
        ASSERT_TRUE(commandEnded(block));
    }

    // The block goes while the prompt waits: the prompt goes with it.
    nuvtest::FakeAdminRunner admin;
    admin.elevateThrough(NUVTEST_PKEXEC);
    nuvtest::writeFile(pkexecFile("hold"), "");
    std::filesystem::remove(pkexecFile("calls"));
    Settings::remove(Settings::LogEnabled);
    {
        DebugMode block(handlerOf(kDirect), nullptr, &admin);
        block.debugSwitch()->setChecked(true);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return std::filesystem::exists(pkexecFile("calls")); }, kHangGuardMs));
    }
    blockingTaskPool().waitForDone();
    EXPECT_TRUE(std::filesystem::exists(pkexecFile("hold"))) << "never answered";
    EXPECT_FALSE(nuvtest::processRunningWith(program()));
}

TEST_F(DebugModeTest, TheArchiveName)
{
    const struct
    {
        QDateTime at;
        const char* name;
    } cases[] = {
        {QDateTime(QDate(2026, 3, 4), QTime(7, 8, 9)), "Nuvara Velora Suite 2-logs-2026-03-04_070809.zip"},
        {QDateTime(QDate(2031, 12, 31), QTime(23, 59, 0)),
         "Nuvara Velora Suite 2-logs-2031-12-31_235900.zip"},
        {QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0)), "Nuvara Velora Suite 2-logs-2026-01-01_000000.zip"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DebugMode::archiveName(c.at), c.name);
    }
}

// The entries of an archive, by name.
std::map<QString, QByteArray> entriesOf(const QString& path)
{
    std::map<QString, QByteArray> entries;
    QZipReader reader(path);
    for (const QZipReader::FileInfo& info : reader.fileInfoList()) {
        entries[info.filePath] = reader.fileData(info.filePath);
    }
    return entries;
}

// Files in a folder for one test, gone with the object.
class FilesIn
{
public:
    FilesIn(const std::string& folder, const std::map<std::string, std::string>& files)
    {
        std::filesystem::create_directories(folder);
        for (const auto& [name, text] : files) {
            paths_.push_back(folder + "/" + name);
            nuvtest::writeFile(paths_.back(), text);
        }
    }
    ~FilesIn()
    {
        for (const std::string& path : paths_) {
            std::filesystem::remove(path);
        }
    }
    FilesIn(const FilesIn&) = delete;
    FilesIn& operator=(const FilesIn&) = delete;

private:
    std::vector<std::string> paths_;
};

// CUPS's files of the test, named in cups-files.conf under the root: its
// temporary folder and its error log, gone with the object.
class CupsFolders
{
public:
    CupsFolders()
    {
        std::filesystem::create_directories(tempDir());
        std::filesystem::create_directories(logFolder());
        std::filesystem::create_directories(conf().parent_path());
        nuvtest::writeFile(conf().string(), "# the test's CUPS\nTempDir " + tempDir() + "\nErrorLog " +
                                                errorLog() + "\nLogFileGroup adm\n");
    }
    ~CupsFolders()
    {
        std::filesystem::remove(conf());
        std::filesystem::remove_all(folder_.path().toStdString());
    }
    CupsFolders(const CupsFolders&) = delete;
    CupsFolders& operator=(const CupsFolders&) = delete;

    std::string tempDir() const { return folder_.path().toStdString() + "/spool/tmp"; }
    std::string logFolder() const { return folder_.path().toStdString() + "/log"; }
    std::string errorLog() const { return logFolder() + "/error_log"; }
    // Where the back end writes its bundle dump, whatever CUPS's folder.
    static std::string bundleDumpFolder() { return nuvcore::SystemPaths::resolve("/var/spool/cups/tmp"); }
    static std::filesystem::path conf() { return nuvcore::SystemPaths::resolve("/etc/cups/cups-files.conf"); }

private:
    QTemporaryDir folder_;
};

// The archive's entries under "driver/".
std::map<QString, QByteArray> driverEntriesOf(const std::map<QString, QByteArray>& entries)
{
    std::map<QString, QByteArray> driver;
    for (const auto& [name, data] : entries) {
        if (name.startsWith("driver/")) {
            driver[name] = data;
        }
    }
    return driver;
}

// The log files of both log folders at the root; under "driver", the
// driver's files of CUPS's temporary folder (not the other files there) and
// the driver's lines of CUPS's error log, the rotated log's first.
TEST_F(DebugModeTest, TheLogArchive)
{
    // The manager's log folder is the user's own, shared by test programs
    // that run at the same time: names of this process's own.
    const std::string me = "debugmodetest-" + std::to_string(::getpid());
    const FilesIn manager(PathManager::getPathOfFolderEntity(PathManager::NUVMANAGER_LOG),
                          {{me + ".log", "manager log\n"},
                           {me + "-notifier.log.1", "notifier log\n"},
                           {me + ".txt", "not a log\n"}});
    const FilesIn service(PathManager::getPathOfFolderEntity(PathManager::NUVSERVICE_LOG),
                          {{"nuvservice.log", "service log\n"},
                           {"nuvservice.log.2", "older service log\n"},
                           {"notes.txt", "not a log\n"}});
    const CupsFolders cups;
    const FilesIn temporary(cups.tempDir(), {{"raster.log", "filter log\n"},
                                             {"nuvsrv.log", "back end log\n"},
                                             {"d00012-001", "another user's job"},
                                             {"cups-card.pdf", "another user's file"}});
    const FilesIn dump(CupsFolders::bundleDumpFolder(),
                       {{"lmBundle.bdl", std::string("\x0d\0\0\0\x07\0\0\0abcde", 13)}});
    const FilesIn logs(
        cups.logFolder(),
        {{"error_log.O", "D [03/Mar/2026:10:00:00 +0000] [Job 1] [NUVARA RASTER] Nuvara raster started !\n"
                         "I [03/Mar/2026:10:00:01 +0000] [Job 1] Job completed.\n"},
         {"error_log",
          "I [04/Mar/2026:07:00:00 +0000] [Job 2] Started filter pdftoraster (PID 10)\n"
          "D [04/Mar/2026:07:00:01 +0000] [Job 2] [NUVARA RASTER] PPD loaded\n"
          "D [04/Mar/2026:07:00:01 +0000] [Job 2] Set job-printer-state-message to \"[NUVARA RASTER] "
          "PPD loaded\", current level=INFO\n"
          "E [04/Mar/2026:07:00:02 +0000] [Job 2] ERROR: Unable to get ppd\n"
          "D [04/Mar/2026:07:00:03 +0000] [Job 2] [NUVARA MONITOR] [nuvsrv] [Job ended with status 0]"},
         {"access_log", "[NUVARA RASTER] not the error log\n"}});
    managerclock::setLocalDateTimeForTests(QDateTime(QDate(2026, 3, 4), QTime(7, 8, 9)));
    QTemporaryDir chosen;
    const QString archive = chosen.path() + "/Nuvara Velora Suite 2-logs-2026-03-04_070809.zip";

    DebugMode block(handlerOf(kDirect), nullptr);
    devicetest::CapturedLog log;
    // Twice in the same second: the second archive replaces the first.
    for (int run = 0; run < 2; ++run) {
        answerFileDialog(chosen.path());
        block.downloadButton()->click();
    }
    ASSERT_TRUE(QFile::exists(archive));
    EXPECT_EQ(QDir(chosen.path()).entryList(QDir::Files).size(), 1);

    const std::map<QString, QByteArray> entries = entriesOf(archive);
    const std::map<QString, QByteArray> expected = {
        {QString::fromStdString(me + ".log"), "manager log\n"},
        {QString::fromStdString(me + "-notifier.log.1"), "notifier log\n"},
        {"nuvservice.log", "service log\n"},
        {"nuvservice.log.2", "older service log\n"},
    };
    for (const auto& [name, data] : expected) {
        ASSERT_EQ(entries.count(name), 1u) << name.toStdString();
        EXPECT_EQ(entries.at(name), data) << name.toStdString();
    }
    const std::map<QString, QByteArray> driver = {
        {"driver/raster.log", "filter log\n"},
        {"driver/nuvsrv.log", "back end log\n"},
        {"driver/lmBundle.bdl", QByteArray("\x0d\0\0\0\x07\0\0\0abcde", 13)},
        {"driver/cups-error_log",
         "D [03/Mar/2026:10:00:00 +0000] [Job 1] [NUVARA RASTER] Nuvara raster started !\n"
         "D [04/Mar/2026:07:00:01 +0000] [Job 2] [NUVARA RASTER] PPD loaded\n"
         "D [04/Mar/2026:07:00:03 +0000] [Job 2] [NUVARA MONITOR] [nuvsrv] [Job ended with status 0]\n"},
    };
    EXPECT_EQ(driverEntriesOf(entries), driver);
    // The manager's log folder may hold the test program's own logs too:
    // every root entry is a log file all the same.
    const QRegularExpression logFile(
        QRegularExpression::wildcardToRegularExpression(QStringLiteral("*.log*")));
    for (const auto& [name, data] : entries) {
        if (!name.contains('/')) {
            EXPECT_TRUE(logFile.match(name).hasMatch()) << name.toStdString();
        }
    }
    EXPECT_EQ(log.linesWith("D  add nuvmanager and nuvnotifier log in zip, file : " + me + ".log"), 2u)
        << log.text();
    EXPECT_EQ(log.linesWith("D  add nuvservice log in zip, file : nuvservice.log.2"), 2u) << log.text();
    EXPECT_EQ(log.linesWith("D  add temporary file in zip, file : raster.log"), 2u) << log.text();
    EXPECT_EQ(log.linesWith("D  add temporary file in zip, file : lmBundle.bdl"), 2u) << log.text();
    const std::string logLine = "D  add driver lines of the CUPS error log in zip, file : " + cups.errorLog();
    EXPECT_EQ(log.linesWith(logLine + ".O"), 2u) << log.text();
    EXPECT_EQ(log.linesWith(logLine), 4u) << "the log and the rotated log, twice";
    EXPECT_EQ(log.linesWith("I Log archive " + archive.toStdString() + " written with "), 2u) << log.text();
    EXPECT_EQ(log.linesWith("notes.txt"), 0u);
    EXPECT_EQ(log.linesWith("d00012-001"), 0u);
    EXPECT_EQ(log.linesWith("E "), 0u) << log.text();
}

// What cannot be read, or is not there, is left out; the archive is still
// written with everything else. A file not there is no error: the driver
// writes its files only while its log is on.
TEST_F(DebugModeTest, WhatCannotBeReadIsLeftOut)
{
    const FilesIn service(PathManager::getPathOfFolderEntity(PathManager::NUVSERVICE_LOG),
                          {{"nuvservice.log", "service log\n"}});
    const struct
    {
        const char* what;
        // The text of cups-files.conf (none when empty); "%" stands for the test's folder.
        std::string conf;
        std::vector<std::string> folders; // below the test's folder
        std::map<std::string, std::string> files;
        std::map<QString, QByteArray> driver;
        std::vector<std::string> errors;
    } cases[] = {
        {"CUPS's defaults, nothing written", "", {}, {}, {}, {}},
        {"CUPS logs to syslog",
         "TempDir %/tmp\nErrorLog syslog\n",
         {"tmp"},
         {{"tmp/raster.log", "filter log\n"}},
         {{"driver/raster.log", "filter log\n"}},
         {}},
        {"folders in the files' places",
         "TempDir %/tmp\nErrorLog %/log/error_log\n",
         {"tmp/raster.log", "log/error_log"},
         {{"tmp/nuvsrv.log", "back end log\n"},
          {"log/error_log.O", "D [x] [Job 1] [NUVARA MONITOR] older\n"}},
         {{"driver/nuvsrv.log", "back end log\n"},
          {"driver/cups-error_log", "D [x] [Job 1] [NUVARA MONITOR] older\n"}},
         {"E Cannot read file %/tmp/raster.log: not a regular file",
          "E Cannot read file %/log/error_log: not a regular file"}},
        {"no log of CUPS yet", "ErrorLog %/log/error_log\n", {"log"}, {}, {}, {}},
    };
    managerclock::setLocalDateTimeForTests(QDateTime(QDate(2026, 3, 4), QTime(7, 8, 9)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const std::string base = folder.path().toStdString();
        const auto here = [&base](std::string text) {
            for (std::size_t at = text.find('%'); at != std::string::npos;
                 at = text.find('%', at + base.size())) {
                text.replace(at, 1, base);
            }
            return text;
        };
        std::filesystem::remove(CupsFolders::conf());
        if (!c.conf.empty()) {
            std::filesystem::create_directories(CupsFolders::conf().parent_path());
            nuvtest::writeFile(CupsFolders::conf().string(), here(c.conf));
        }
        for (const std::string& name : c.folders) {
            std::filesystem::create_directories(base + "/" + name);
        }
        for (const auto& [name, text] : c.files) {
            nuvtest::writeFile(base + "/" + name, text);
        }
        QTemporaryDir chosen;
        const QString archive = chosen.path() + "/archive.zip";
        devicetest::CapturedLog log;
        EXPECT_TRUE(DebugMode::writeArchive(archive));
        const std::map<QString, QByteArray> entries = entriesOf(archive);
        EXPECT_EQ(entries.count("nuvservice.log"), 1u);
        EXPECT_EQ(driverEntriesOf(entries), c.driver);
        for (const std::string& error : c.errors) {
            EXPECT_EQ(log.linesWith(here(error)), 1u) << log.text();
        }
        EXPECT_EQ(log.linesWith("E "), c.errors.size()) << log.text();
        EXPECT_EQ(log.linesWith("I Log archive " + archive.toStdString() + " written with "), 1u)
            << log.text();
    }
    std::filesystem::remove(CupsFolders::conf());
}

// A cancelled dialog writes and logs nothing; an archive that cannot be
// written logs each addition's failure, still tries the others, and is not
// reported written.
TEST_F(DebugModeTest, NoArchive)
{
    const FilesIn service(PathManager::getPathOfFolderEntity(PathManager::NUVSERVICE_LOG),
                          {{"nuvservice.log", "service log\n"}});
    const CupsFolders cups;
    const FilesIn temporary(cups.tempDir(), {{"raster.log", "filter log\n"}});
    const FilesIn logs(cups.logFolder(), {{"error_log", "D [x] [Job 1] [NUVARA RASTER] started\n"}});
    managerclock::setLocalDateTimeForTests(QDateTime(QDate(2026, 3, 4), QTime(7, 8, 9)));
    QTemporaryDir chosen;
    DebugMode block(handlerOf(kDirect), nullptr);
    {
        devicetest::CapturedLog log;
        answerFileDialog(QString());
        block.downloadButton()->click();
        EXPECT_TRUE(QDir(chosen.path()).isEmpty());
        EXPECT_EQ(log.linesWith("in zip"), 0u) << log.text();
        EXPECT_EQ(log.linesWith("Log archive"), 0u) << log.text();
    }

    // A folder in the archive's place.
    const QString archive = chosen.path() + "/Nuvara Velora Suite 2-logs-2026-03-04_070809.zip";
    ASSERT_TRUE(QDir(chosen.path()).mkdir("Nuvara Velora Suite 2-logs-2026-03-04_070809.zip"));
    devicetest::CapturedLog log;
    answerFileDialog(chosen.path());
    block.downloadButton()->click();
    EXPECT_EQ(log.linesWith("E Error adding file nuvservice.log to zip!"), 1u) << log.text();
    EXPECT_EQ(log.linesWith("E Error adding file raster.log to zip!"), 1u) << log.text();
    EXPECT_EQ(log.linesWith("E Error adding file error_log to zip!"), 1u) << log.text();
    EXPECT_EQ(log.linesWith("D  add temporary file in zip, file : raster.log"), 1u) << log.text();
    EXPECT_EQ(log.linesWith("E The log archive " + archive.toStdString() + " could not be written"), 1u)
        << log.text();
    EXPECT_EQ(log.linesWith("written with"), 0u) << log.text();
    EXPECT_FALSE(DebugMode::writeArchive(archive));
}

} // namespace
