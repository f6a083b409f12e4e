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

// The suite's temporary folder of the user (the test's own home).
std::string temporaryFolder()
{
    return (QDir::homePath() + QStringLiteral("/tmp/nuvara")).toStdString();
}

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

// Whether a process of this machine runs with `part` in its command line.
bool runningWith(const std::string& part)
{
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream in(entry.path() / "cmdline");
        const std::string line{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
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
        EXPECT_FALSE(runningWith(program()));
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
    EXPECT_FALSE(runningWith(program()));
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

// The log files of both log folders at the root, the temporary files under
// "driver"; nothing else.
TEST_F(DebugModeTest, TheLogArchive)
{
    const FilesIn manager(PathManager::getPathOfFolderEntity(PathManager::NUVMANAGER_LOG),
                          {{"debugmodetest.log", "manager log\n"},
                           {"debugmodetest-notifier.log.1", "notifier log\n"},
                           {"debugmodetest.txt", "not a log\n"}});
    const FilesIn service(PathManager::getPathOfFolderEntity(PathManager::NUVSERVICE_LOG),
                          {{"nuvservice.log", "service log\n"},
                           {"nuvservice.log.2", "older service log\n"},
                           {"notes.txt", "not a log\n"}});
    const FilesIn temporary(temporaryFolder(), {{"job.prn", "print file"}, {"driver.tmp", "driver state"}});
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
        {"debugmodetest.log", "manager log\n"}, {"debugmodetest-notifier.log.1", "notifier log\n"},
        {"nuvservice.log", "service log\n"},    {"nuvservice.log.2", "older service log\n"},
        {"driver/job.prn", "print file"},       {"driver/driver.tmp", "driver state"},
    };
    for (const auto& [name, data] : expected) {
        ASSERT_EQ(entries.count(name), 1u) << name.toStdString();
        EXPECT_EQ(entries.at(name), data) << name.toStdString();
    }
    // The manager's log folder may hold the test program's own logs too:
    // every root entry is a log file all the same.
    const QRegularExpression logFile(
        QRegularExpression::wildcardToRegularExpression(QStringLiteral("*.log*")));
    for (const auto& [name, data] : entries) {
        if (name.contains('/')) {
            EXPECT_TRUE(name == "driver/job.prn" || name == "driver/driver.tmp") << name.toStdString();
        } else {
            EXPECT_TRUE(logFile.match(name).hasMatch()) << name.toStdString();
        }
    }
    EXPECT_EQ(log.linesWith("D  add nuvmanager and nuvnotifier log in zip, file : debugmodetest.log"), 2u)
        << log.text();
    EXPECT_EQ(log.linesWith("D  add nuvservice log in zip, file : nuvservice.log.2"), 2u) << log.text();
    EXPECT_EQ(log.linesWith("D  add temporary file in zip, file : job.prn"), 2u) << log.text();
    EXPECT_EQ(log.linesWith("notes.txt"), 0u);
    EXPECT_EQ(log.linesWith("Error adding file"), 0u) << log.text();
}

// A cancelled dialog writes and logs nothing; an archive that cannot be
// written logs each addition's failure and still tries the others.
TEST_F(DebugModeTest, NoArchive)
{
    const FilesIn service(PathManager::getPathOfFolderEntity(PathManager::NUVSERVICE_LOG),
                          {{"nuvservice.log", "service log\n"}});
    const FilesIn temporary(temporaryFolder(), {{"job.prn", "print file"}});
    managerclock::setLocalDateTimeForTests(QDateTime(QDate(2026, 3, 4), QTime(7, 8, 9)));
    QTemporaryDir chosen;
    DebugMode block(handlerOf(kDirect), nullptr);
    {
        devicetest::CapturedLog log;
        answerFileDialog(QString());
        block.downloadButton()->click();
        EXPECT_TRUE(QDir(chosen.path()).isEmpty());
        EXPECT_EQ(log.linesWith("in zip"), 0u) << log.text();
    }

    // A folder in the archive's place.
    ASSERT_TRUE(QDir(chosen.path()).mkdir("Nuvara Velora Suite 2-logs-2026-03-04_070809.zip"));
    devicetest::CapturedLog log;
    answerFileDialog(chosen.path());
    block.downloadButton()->click();
    EXPECT_EQ(log.linesWith("E Error adding file nuvservice.log to zip!"), 1u) << log.text();
    EXPECT_EQ(log.linesWith("E Error adding file job.prn to zip!"), 1u) << log.text();
    EXPECT_EQ(log.linesWith("D  add temporary file in zip, file : job.prn"), 1u) << log.text();
}

} // namespace
