// The program permissions_check as child processes in a private root, run
// as root, or as the user "nobody" with or without the suite's group (so
// the test runs as root): its exit codes and what it writes without a
// display; and, with a display (offscreen, walked by the scripted user of
// testing/updater/user), its answer given while its window lives on, the
// window's action running the pkexec double of testing/permissions.

#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

enum class Identity
{
    Root,          // this process's user
    NobodyOutside, // "nobody", in no group but its own
    NobodyInGroup, // "nobody", with the suite's group as well
};

struct Outcome
{
    int exitCode = -1;
    std::string err;
};

const char* const kNotMember =
    "The user nobody is not in the group _nuvara, which the suite needs to reach the "
    "printers and the printer service.";
const char* const kOnceAdded = "Once added, the group counts from the next login: log out and log back in, "
                               "then start the manager again.";

class PermissionsProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const passwd* nobody = getpwnam("nobody");
        const group* suite = getgrnam("_nuvara");
        if (geteuid() != 0 || nobody == nullptr || suite == nullptr) {
            GTEST_SKIP() << "runs the program as the user nobody, in the group _nuvara and outside it: needs "
                            "root, the user nobody and the group _nuvara (scripts/install-deps makes it)";
        }
        nobody_ = nobody->pw_uid;
        nobodyGroup_ = nobody->pw_gid;
        suite_ = suite->gr_gid;
        // The user nobody reads and writes the test's files.
        for (const std::string& folder : {root_.base(), root_.root(), root_.base() + "/home"}) {
            fs::create_directories(folder);
            chmod(folder.c_str(), 01777);
        }
        fs::create_directories(root_.real("/opt/nuvara/etc"));
        env_ = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "NUVARA_LOG_FILE",
                                 "NUVARA_LOG_LEVEL", "NUVARA_LOG_PATTERN", "XDG_DATA_HOME"}) {
            env_.remove(name);
        }
        env_.insert("NUVARA_ROOT", QString::fromStdString(root_.root()));
        env_.insert("HOME", QString::fromStdString(root_.base() + "/home"));
        env_.insert("PATH", QStringLiteral(NUVTEST_PKEXEC_FOLDER ":/usr/bin:/bin"));
        // Never the name the program tells.
        env_.insert("USER", "nuvtest-intruder");
        env_.insert("LOGNAME", "nuvtest-intruder");
    }

    void TearDown() override
    {
        if (window_ > 0) {
            ::kill(window_, SIGKILL);
            ::waitpid(window_, nullptr, 0);
        }
        if (subreaper_) {
            ::prctl(PR_SET_CHILD_SUBREAPER, 0);
        }
    }

    Outcome run(Identity identity)
    {
        QProcess process;
        process.setProcessEnvironment(env_);
        const std::string err = root_.base() + "/err-" + std::to_string(++runs_);
        process.setStandardErrorFile(QString::fromStdString(err));
        const uid_t user = nobody_;
        const gid_t own = nobodyGroup_;
        const gid_t suite = suite_;
        process.setChildProcessModifier([identity, user, own, suite] {
            // A window that cannot start aborts in the program's child: no core file.
            const rlimit none{0, 0};
            ::setrlimit(RLIMIT_CORE, &none);
            if (identity == Identity::Root) {
                return;
            }
            const gid_t groups[] = {suite};
            if (::setgroups(identity == Identity::NobodyInGroup ? 1 : 0, groups) != 0 || ::setgid(own) != 0 ||
                ::setuid(user) != 0) {
                ::_exit(125);
            }
        });
        process.start(PERMISSIONS_CHECK_PROGRAM, QStringList());
        Outcome outcome;
        if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit) {
            outcome.exitCode = process.exitCode();
        }
        outcome.err = nuvtest::readFile(err);
        return outcome;
    }

    std::string textOf(const std::string& path) const
    {
        return fs::exists(path) ? nuvtest::readFile(path) : std::string();
    }
    void append(const std::string& path, const std::string& text) const
    {
        std::ofstream(path, std::ios::app) << text;
        chmod(path.c_str(), 0666);
    }
    // Waits (bounded) until the file holds the text.
    bool waitForText(const std::string& path, const std::string& text) const
    {
        for (int i = 0; i < 1500; ++i) {
            if (textOf(path).find(text) != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    nuvtest::TestRoot root_{"nuvpermissions-program"};
    QProcessEnvironment env_;
    uid_t nobody_ = 0;
    gid_t nobodyGroup_ = 0;
    gid_t suite_ = 0;
    pid_t window_ = -1;
    bool subreaper_ = false;

private:
    int runs_ = 0;
};

} // namespace

// Without a display: 0 and nothing written where the process may go on;
// otherwise 1 and the texts on standard error, with the command to type, in
// the preferences' language. A display where no window can be opened (a
// platform that cannot start) reads as none.
TEST_F(PermissionsProgram, AnswersAndConsoleTexts)
{
    const std::string pkexecTexts =
        std::string("permissions_check: ") + kNotMember +
        "\nTo add the user to the group, run this command (it asks for an administrator's password):\n"
        "    pkexec /usr/sbin/adduser nobody _nuvara\n" +
        kOnceAdded + "\n";
    const std::string byHandTexts = std::string("permissions_check: ") + kNotMember +
                                    "\nAn administrator can add the user with this command, run as root:\n"
                                    "    /usr/sbin/adduser nobody _nuvara\n" +
                                    kOnceAdded + "\n";
    struct Case
    {
        const char* name;
        Identity identity;
        const char* path;     // PATH; nullptr: the one with the pkexec double
        const char* display;  // DISPLAY and QT_QPA_PLATFORM; nullptr: none
        const char* language; // the preferences' "Language"; nullptr: no preferences
        int exitCode;
        std::string err; // exactly, or its start for a language
    };
    const Case cases[] = {
        {"root", Identity::Root, nullptr, nullptr, nullptr, 0, ""},
        {"in the group", Identity::NobodyInGroup, nullptr, nullptr, nullptr, 0, ""},
        {"outside", Identity::NobodyOutside, nullptr, nullptr, nullptr, 1, pkexecTexts},
        {"outside, no pkexec", Identity::NobodyOutside, "/nonexistent", nullptr, nullptr, 1, byHandTexts},
        {"outside, no window", Identity::NobodyOutside, nullptr, "nuvtest-no-such-platform", "en", 1,
         pkexecTexts},
        {"outside, German", Identity::NobodyOutside, nullptr, nullptr, "de", 1,
         "permissions_check: Der Benutzer nobody ist nicht in der Gruppe _nuvara"},
    };
    for (const Case& c : cases) {
        fs::remove(root_.real("/opt/nuvara/etc/settings.ini"));
        if (c.language != nullptr) {
            nuvtest::writeFile(root_.real("/opt/nuvara/etc/settings.ini"),
                               std::string("[General]\nLanguage=") + c.language + "\n");
        }
        env_.insert("PATH", c.path != nullptr ? QString::fromUtf8(c.path)
                                              : QStringLiteral(NUVTEST_PKEXEC_FOLDER ":/usr/bin:/bin"));
        env_.remove("DISPLAY");
        env_.remove("QT_QPA_PLATFORM");
        if (c.display != nullptr) {
            env_.insert("DISPLAY", ":nuvtest");
            env_.insert("QT_QPA_PLATFORM", c.display);
        }
        const Outcome outcome = run(c.identity);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.name;
        if (c.language != nullptr && std::string(c.language) != "en") {
            EXPECT_EQ(outcome.err.substr(0, c.err.size()), c.err) << c.name;
            EXPECT_NE(outcome.err.find("\n    pkexec /usr/sbin/adduser nobody _nuvara\n"), std::string::npos)
                << c.name << ": " << outcome.err;
        } else {
            EXPECT_EQ(outcome.err, c.err) << c.name;
        }
    }
    EXPECT_FALSE(fs::exists(root_.real("/pkexec-calls")));
}

// With a display the program answers 1 at once, while its window lives on
// in a process of its own: the operator adds the user there, the password
// prompt (the double, held) takes as long as it takes, and the window shows
// the outcome and closes when asked.
TEST_F(PermissionsProgram, WindowLivesOnAfterTheAnswer)
{
    // The window's process, whose parent ends at once, becomes this one's
    // child: the test sees its end.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    subreaper_ = true;
    const std::string script = root_.base() + "/user-script";
    const std::string record = root_.base() + "/user-record";
    append(script, std::string("see ") + kNotMember + "\n");
    append(record, "");
    env_.insert("DISPLAY", ":nuvtest");
    env_.insert("QT_QPA_PLATFORM", "offscreen");
    env_.insert("QT_PLUGIN_PATH", NUVTEST_USER_PLUGIN_PATH);
    env_.insert("QT_QPA_GENERIC_PLUGINS", "nuvtestuser");
    env_.insert("NUVTEST_USER_SCRIPT", QString::fromStdString(script));
    env_.insert("NUVTEST_USER_RECORD", QString::fromStdString(record));
    nuvtest::writeFile(root_.real("/pkexec-hold"), "");

    const Outcome answer = run(Identity::NobodyOutside);
    EXPECT_EQ(answer.exitCode, 1);
    EXPECT_EQ(answer.err, "");
    ASSERT_TRUE(waitForText(record, std::string("see ") + kNotMember + "\n")) << textOf(record);
    std::istringstream seen(textOf(record));
    std::string program;
    seen >> program >> window_;
    EXPECT_EQ(program, "permissions_check");
    ASSERT_GT(window_, 0);
    ASSERT_EQ(::waitpid(window_, nullptr, WNOHANG), 0) << "the window ended with the answer";

    append(script, "click Add me to the group\n");
    ASSERT_TRUE(waitForText(root_.real("/pkexec-calls"), "\n")) << textOf(record);
    EXPECT_EQ(textOf(root_.real("/pkexec-calls")), "[/usr/sbin/adduser][nobody][_nuvara]\n");
    append(script,
           "see Adding the user nobody to the group _nuvara: answer the request for an administrator's "
           "password.\n");
    ASSERT_TRUE(waitForText(record, "see Adding the user nobody")) << textOf(record);

    fs::remove(root_.real("/pkexec-hold"));
    append(script, "see The user nobody is now in the group _nuvara.\nclick Close\n");
    int status = -1;
    pid_t ended = 0;
    for (int i = 0; i < 1500 && ended == 0; ++i) {
        ended = ::waitpid(window_, &status, WNOHANG);
        if (ended == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ASSERT_EQ(ended, window_) << textOf(record);
    window_ = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_NE(textOf(record).find("click Close"), std::string::npos);
    EXPECT_EQ(textOf(root_.real("/pkexec-calls")), "[/usr/sbin/adduser][nobody][_nuvara]\n");
}
