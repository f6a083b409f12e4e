// The update run across the two programs: the real nuvnotify, offscreen in a
// private root, finds a suite package on its HTTP fixture, downloads it,
// checks its digest and starts "nuvupdate" from the root's program folder,
// where the updater's own entry on the doubles of its platform classes
// stands. The updater closes the uniquely named stand-in of the manager,
// installs the package with dpkg into the root, cleans up and quits; the
// notifier takes the preferences' end mark and checks for updates again when
// asked. A scripted user (a Qt input plugin both programs load) clicks
// "Install" in the notifier and "Exit" in the updater.

#include "ManagerStandIn.h"
#include "SuitePackages.h"

#include <nuvcommon/PathManager.h>
#include <nuvtest/HttpFixture.h>
#include <nuvtest/Poll.h>
#include <nuvtest/ServiceStandIn.h>
#include <nuvtest/TestRoot.h>
#include <nuvtest/ThreadSanitizer.h>

#include <Poco/JSON/Object.h>

#include <QCryptographicHash>
#include <QSettings>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A guard against a hang only.
constexpr auto kHangGuard = 120s;

std::string textOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The preferences file's keys ("group/key") and their texts as another
// program reads them now.
std::map<std::string, std::string> preferences()
{
    QSettings file(QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING)),
                   QSettings::IniFormat);
    file.sync();
    std::map<std::string, std::string> keys;
    for (const QString& key : file.allKeys()) {
        keys[key.toStdString()] = file.value(key).toString().toStdString();
    }
    return keys;
}

std::vector<std::string> autoUpdateKeys()
{
    std::vector<std::string> found;
    for (const auto& [key, value] : preferences()) {
        if (key.rfind("AutoUpdate", 0) == 0) {
            found.push_back(key + "=" + value);
        }
    }
    return found;
}

// One click of the scripted user: the program, its process and the button.
struct Click
{
    std::string program;
    pid_t pid = -1;
    std::string button;
};

std::vector<Click> clicksIn(const std::string& record)
{
    std::vector<Click> clicks;
    std::istringstream lines(textOf(record));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        Click click;
        words >> click.program >> click.pid;
        std::getline(words >> std::ws, click.button);
        clicks.push_back(click);
    }
    return clicks;
}

class NotifierStartsUpdater : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (nuvtest::kThreadSanitized) {
            GTEST_SKIP() << "both programs run on Qt's own threads (network access, the installer's pool), "
                            "which ThreadSanitizer does not see through in a Qt built without it";
        }
        // The updater the notifier starts detached becomes this process's
        // child when its launching parent ends, so the test sees its exit.
        ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        for (const char* folder : {"/opt/nuvara/etc", "/opt/nuvara/bin", "/opt/nuvara/var/log"}) {
            fs::create_directories(root.real(folder));
        }
        fs::create_symlink(NUVUPDATE_WITH_DOUBLES, PathManager::getPathOfEntity(PathManager::NUVUPDATE_BIN));
        updatertest::makeDpkgDatabase(root.root());
        std::ofstream(PathManager::getPathOfEntity(PathManager::NUVSERVICE_PROPERTIES))
            << "TRMXService.name = nuvservice\nRequestServer.pipeaddr = Trmx2Server00\n";
        // No printer.
        const Poco::JSON::Object::Ptr printers = new Poco::JSON::Object;
        service.answer("SUPERVISION.GetInfos", nuvtest::ServiceAnswer::result(printers));
    }

    void TearDown() override
    {
        for (const Click& click : clicksIn(record)) {
            if (click.program == "nuvupdate" && ::kill(click.pid, 0) == 0) {
                ::kill(click.pid, SIGKILL);
                ::waitpid(click.pid, nullptr, 0);
            }
        }
        if (notifier > 0) {
            ::kill(notifier, SIGKILL);
            ::waitpid(notifier, nullptr, 0);
        }
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    }

    // The suite package on the fixture and the description offering it with
    // its digest; the description's path.
    std::string offerSuitePackage()
    {
        nuvtest::TempDir build("nuvupdate-package");
        const std::string package = textOf(updatertest::buildPackage(build.path(), "suite.deb", {}));
        const QByteArray digest =
            QCryptographicHash::hash(QByteArray::fromStdString(package), QCryptographicHash::Sha1).toHex();
        http.serve("/KVD2/suite.deb", package);
        http.serve("/KVD2/check.json",
                   R"({"components": [{"updateOrder": 1, "type": "softwareSuiteMAC", "version": "99.1.0.1", )"
                   R"("file": ")" +
                       http.baseUrl() + R"(/KVD2/suite.deb", "sha1": ")" + digest.toStdString() + "\"}]}");
        return "/KVD2/check.json";
    }

    void startNotifier()
    {
        std::vector<std::string> env;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            const std::string name = text.substr(0, text.find('='));
            if (name.rfind("NUVARA_LOG_", 0) != 0 && name.rfind("QT_", 0) != 0 && name != "XDG_DATA_HOME") {
                env.push_back(text);
            }
        }
        env.insert(env.end(), {"QT_QPA_PLATFORM=offscreen", "XDG_DATA_HOME=" + root.base() + "/xdg",
                               std::string("QT_PLUGIN_PATH=") + NUVTEST_USER_PLUGIN_PATH,
                               "QT_QPA_GENERIC_PLUGINS=nuvtestuser", "NUVTEST_USER_CLICKS=Install|Exit",
                               "NUVTEST_USER_RECORD=" + record, "NUVTEST_MANAGER_NAME=" + managerName});
        std::vector<char*> envp;
        for (std::string& text : env) {
            envp.push_back(text.data());
        }
        envp.push_back(nullptr);
        std::string program = NUVNOTIFY_PROGRAM;
        char* argv[] = {program.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        ASSERT_EQ(posix_spawn(&notifier, argv[0], &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
    }

    // What the programs wrote, for a failure's message.
    std::string diagnostics() const
    {
        return "programs' output:\n" + textOf(output) + "\nupdater log:\n" +
               textOf(PathManager::getPathOfEntity(PathManager::NUVUPDATE_LOG)) + "\nclicks:\n" +
               textOf(record);
    }

    nuvtest::TestRoot root{"nuvupdate-notifier"};
    nuvtest::HttpFixture http;
    nuvtest::ServiceStandIn service{root};
    std::string record = root.base() + "/clicks.txt";
    std::string output = root.base() + "/output.txt";
    std::string managerName = updatertest::uniqueManagerName().toStdString();
    pid_t notifier = -1;
};

TEST_F(NotifierStartsUpdater, TheNotifiersDownloadIsInstalledAndTheNotifierResumes)
{
    const std::string description = offerSuitePackage();
    {
        // A check asked for at once, and keys of the run the updater ends.
        std::ofstream(PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING))
            << "[General]\nlogEnabled=true\nEnableNotification=true\nAutoUpdateStamp=5\n\n"
               "[AutoUpdate]\nCheckForUpdates=1\nDownloaded=x\n\n"
               "[CheckUpdate]\ntimeForNextCheck=86400000\nupdateCheckLink="
            << http.baseUrl() << description << "\n";
    }
    nuvtest::TempDir folder("nuvupdate-standin");
    updatertest::ManagerStandIn manager(folder, QString::fromStdString(managerName), false);
    ASSERT_TRUE(manager.ready());
    startNotifier();

    // The user installs in the notifier, then closes the updater's status.
    Click exit;
    ASSERT_TRUE(nuvtest::pollUntil(
        [&] {
            for (const Click& click : clicksIn(record)) {
                if (click.program == "nuvupdate" && click.button == "Exit") {
                    exit = click;
                    return true;
                }
            }
            return false;
        },
        kHangGuard))
        << diagnostics();
    int status = -1;
    ASSERT_TRUE(
        nuvtest::pollUntil([&] { return ::waitpid(exit.pid, &status, WNOHANG) == exit.pid; }, kHangGuard))
        << diagnostics();
    ASSERT_TRUE(WIFEXITED(status)) << diagnostics();
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::vector<Click> clicks = clicksIn(record);
    ASSERT_EQ(clicks.size(), 2U) << diagnostics();
    EXPECT_EQ(clicks[0].program + " " + clicks[0].button, "nuvnotify Install");
    EXPECT_EQ(clicks[0].pid, notifier);
    EXPECT_EQ(clicks[1].program + " " + clicks[1].button, "nuvupdate Exit");
    EXPECT_EQ(http.requestCount("/KVD2/suite.deb"), 1U);

    // The stand-in was closed, the package installed into the root only.
    EXPECT_TRUE(manager.ended());
    EXPECT_TRUE(updatertest::installedIn(root.root()));
    EXPECT_TRUE(fs::exists(root.real("/opt/nuvara/share/updated.txt")));
    const std::string log = textOf(PathManager::getPathOfEntity(PathManager::NUVUPDATE_LOG));
    const std::string downloaded =
        PathManager::getPathOfFolderEntity(PathManager::AUTO_UPDATE_FOLDER) + "/suite.deb";
    EXPECT_NE(log.find("[KVDInstaller::launchInstallProcess] Starting install of file : " + downloaded),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("[KVDInstaller::launchInstallProcess] Printer manager closed successfully !"),
              std::string::npos)
        << log;
    // The download folder is the package's: emptied, not removed.
    EXPECT_TRUE(fs::is_directory(PathManager::getPathOfFolderEntity(PathManager::AUTO_UPDATE_FOLDER)));
    EXPECT_TRUE(fs::is_empty(PathManager::getPathOfFolderEntity(PathManager::AUTO_UPDATE_FOLDER)));

    // The updater left "AutoUpdate/TimerAfterUpdateDetected"=1 as the one
    // "AutoUpdate" key, which the notifier takes and sets back to 0 (that it
    // read a 1 shows in its next check below: only then is its run over).
    EXPECT_TRUE(nuvtest::pollUntil(
        [] { return autoUpdateKeys() == std::vector<std::string>{"AutoUpdate/TimerAfterUpdateDetected=0"}; },
        kHangGuard))
        << ::testing::PrintToString(autoUpdateKeys());
    EXPECT_EQ(preferences()["CheckUpdate/timeForNextCheck"], "86400000");
    EXPECT_EQ(preferences().count("AutoUpdateStamp"), 0U);

    // Its update run over, the notifier checks again when asked: nothing new.
    http.serve(description, R"({"components": []})");
    const std::size_t fetched = http.requestCount(description);
    {
        QSettings file(QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING)),
                       QSettings::IniFormat);
        file.setValue("AutoUpdate/CheckForUpdates", 1);
        file.sync();
    }
    EXPECT_TRUE(nuvtest::pollUntil(
        [&] {
            return http.requestCount(description) > fetched &&
                   preferences()["AutoUpdate/CheckForUpdates"] == "0";
        },
        kHangGuard))
        << diagnostics();
    EXPECT_EQ(clicksIn(record).size(), 2U);
}

} // namespace
