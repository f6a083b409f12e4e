// The permissions program's logic without a display: the state and exit code
// of each kind of process, the texts of each state, what adding runs and
// what its outcomes lead to, where pkexec is looked for, and the facts of
// this process.

#include "PermissionsCheck.h"

#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using State = PermissionsCheck::State;
using Facts = PermissionsCheck::Facts;

constexpr const char* kPkexec = "/usr/bin/pkexec";

Facts outside(const char* user = "alice")
{
    Facts facts;
    facts.groupExists = true;
    facts.user = QString::fromUtf8(user);
    facts.uid = 1000;
    facts.pkexec = kPkexec;
    return facts;
}

std::string text(const QString& value)
{
    return value.toStdString();
}

} // namespace

// Only a process that runs as root or in the group may go on (exit 0);
// every other answers 1, and only a user who is not in the group at all is
// offered to be added.
TEST(PermissionsCheck, StateAndExitCodeOfEachProcess)
{
    struct Case
    {
        const char* name;
        Facts facts;
        State state;
        int exitCode;
        bool canAdd;
    };
    Facts root = outside();
    root.root = true;
    Facts rootWithoutGroup = root;
    rootWithoutGroup.groupExists = false;
    Facts inSession = outside();
    inSession.processHasGroup = true;
    inSession.listed = true;
    Facts nextLogin = outside();
    nextLogin.listed = true;
    Facts noPkexec = outside();
    noPkexec.pkexec.clear();
    Facts noGroup = outside();
    noGroup.groupExists = false;
    Facts unknown = outside("");
    const Case cases[] = {
        {"root", root, State::MayGoOn, 0, false},
        {"root, no group", rootWithoutGroup, State::MayGoOn, 0, false},
        {"in the session's groups", inSession, State::MayGoOn, 0, false},
        {"not in the group", outside(), State::NotMember, 1, true},
        {"not in the group, no pkexec", noPkexec, State::NotMember, 1, false},
        {"listed, not in the session", nextLogin, State::NextLogin, 1, false},
        {"no group", noGroup, State::NoGroup, 1, false},
        {"no user name", unknown, State::UnknownUser, 1, false},
    };
    for (const Case& c : cases) {
        const PermissionsCheck check(c.facts);
        EXPECT_EQ(check.state(), c.state) << c.name;
        EXPECT_EQ(check.exitCode(), c.exitCode) << c.name;
        EXPECT_EQ(check.canAdd(), c.canAdd) << c.name;
    }
}

// What an operator without a display reads on standard error: what is
// wrong, the exact command to type, and that the group counts from the next
// login; nothing is asked.
TEST(PermissionsCheck, ConsoleTexts)
{
    Facts noPkexec = outside();
    noPkexec.pkexec.clear();
    Facts nextLogin = outside();
    nextLogin.listed = true;
    Facts noGroup = outside();
    noGroup.groupExists = false;
    struct Case
    {
        const char* name;
        Facts facts;
        const char* console;
    };
    const Case cases[] = {
        {"not in the group", outside(),
         "permissions_check: The user alice is not in the group _nuvara, which the suite needs to reach the "
         "printers and the printer service.\n"
         "To add the user to the group, run this command (it asks for an administrator's password):\n"
         "    pkexec /usr/sbin/adduser alice _nuvara\n"
         "Once added, the group counts from the next login: log out and log back in, then start the manager "
         "again.\n"},
        {"no pkexec", noPkexec,
         "permissions_check: The user alice is not in the group _nuvara, which the suite needs to reach the "
         "printers and the printer service.\n"
         "An administrator can add the user with this command, run as root:\n"
         "    /usr/sbin/adduser alice _nuvara\n"
         "Once added, the group counts from the next login: log out and log back in, then start the manager "
         "again.\n"},
        {"listed, not in the session", nextLogin,
         "permissions_check: The user alice is in the group _nuvara, but this session was opened before the "
         "user was added.\n"
         "The group counts from the next login: log out and log back in, then start the manager again.\n"},
        {"no group", noGroup,
         "permissions_check: The group _nuvara does not exist on this computer: the suite is not completely "
         "installed. Install the suite's package again.\n"},
        {"no user name", outside(""),
         "permissions_check: The user id 1000 has no name on this computer: it cannot be added to the group "
         "_nuvara.\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(PermissionsCheck(c.facts).consoleText()), c.console) << c.name;
    }
}

// The command is an argument vector with the user's name as one argument,
// whatever it holds; the line shown for a shell quotes what a shell would
// read otherwise.
TEST(PermissionsCheck, AddCommandAndItsLine)
{
    struct Case
    {
        const char* user;
        const char* line;
    };
    const Case cases[] = {
        {"alice", "pkexec /usr/sbin/adduser alice _nuvara"},
        {"jean.dupont-2", "pkexec /usr/sbin/adduser jean.dupont-2 _nuvara"},
        {"a b;reboot", "pkexec /usr/sbin/adduser 'a b;reboot' _nuvara"},
        {"o'neil", "pkexec /usr/sbin/adduser 'o'\\''neil' _nuvara"},
        {"$(id)", "pkexec /usr/sbin/adduser '$(id)' _nuvara"},
    };
    for (const Case& c : cases) {
        const PermissionsCheck check(outside(c.user));
        EXPECT_EQ(check.addCommand(),
                  QStringList({kPkexec, "/usr/sbin/adduser", QString::fromUtf8(c.user), "_nuvara"}))
            << c.user;
        EXPECT_EQ(text(check.addCommandLine(true)), c.line) << c.user;
    }
    EXPECT_EQ(text(PermissionsCheck(outside()).addCommandLine(false)), "/usr/sbin/adduser alice _nuvara");
}

// Each outcome of the add command: only success changes what the user is
// told to do next, and the exit code stays 1 whatever happened, since this
// session still lacks the group. A refusal or failure offers the action
// again; a failure shows the command an administrator can run by hand.
TEST(PermissionsCheck, OutcomesOfAdding)
{
    struct Case
    {
        const char* name;
        int status; // -1: not started
        bool crashed;
        State state;
        bool canAdd;
        const char* message;
        bool byHand;
    };
    const Case cases[] = {
        {"added", 0, false, State::Added, false, "The user alice is now in the group _nuvara.", false},
        {"dismissed", 126, false, State::Refused, true,
         "The user alice was not added to the group _nuvara: the administrator rights were not granted.",
         false},
        {"not authorised", 127, false, State::Refused, true,
         "The user alice was not added to the group _nuvara: the administrator rights were not granted.",
         false},
        {"adduser failed", 1, false, State::AddFailed, true,
         "The user alice was not added to the group _nuvara: the command ended with the code 1.", true},
        {"killed", 9, true, State::AddFailed, true,
         "The user alice was not added to the group _nuvara: the command was ended by a signal.", true},
        {"not started", -1, false, State::AddFailed, true,
         "The user alice was not added to the group _nuvara: the command could not be started.", true},
    };
    for (const Case& c : cases) {
        PermissionsCheck check(outside());
        ASSERT_TRUE(check.canAdd());
        check.addStarted();
        EXPECT_EQ(check.state(), State::Adding) << c.name;
        EXPECT_FALSE(check.canAdd()) << c.name;
        EXPECT_EQ(check.exitCode(), 1) << c.name;
        if (c.status < 0) {
            check.addNotStarted();
        } else {
            check.addEnded(c.status, c.crashed);
        }
        EXPECT_EQ(check.state(), c.state) << c.name;
        EXPECT_EQ(check.exitCode(), 1) << c.name;
        EXPECT_EQ(check.canAdd(), c.canAdd) << c.name;
        EXPECT_EQ(text(check.message()), c.message) << c.name;
        EXPECT_NE(check.nextStep().indexOf("next login"), -1) << c.name;
        EXPECT_EQ(text(check.commandHelp()),
                  c.byHand ? "An administrator can add the user with this command, run as root:\n"
                             "/usr/sbin/adduser alice _nuvara"
                           : "")
            << c.name;
    }
}

// pkexec is the first executable file of that name in an absolute folder of
// the search path: relative entries, folders and files that cannot be run
// do not count.
TEST(PermissionsCheck, ProgramSearch)
{
    nuvtest::TempDir dir("nuvpermissions-path");
    namespace fs = std::filesystem;
    for (const char* folder : {"plain", "folder", "first", "second"}) {
        fs::create_directories(dir / folder);
    }
    nuvtest::writeFile(dir / "plain/pkexec", "#!/bin/sh\n");
    chmod((dir / "plain/pkexec").c_str(), 0644);
    fs::create_directories(dir / "folder/pkexec");
    for (const char* program : {"first/pkexec", "second/pkexec"}) {
        nuvtest::writeFile(dir / program, "#!/bin/sh\n");
        chmod((dir / program).c_str(), 0755);
    }
    const QString base = QString::fromStdString(dir.path());
    struct Case
    {
        QString searchPath;
        QString found;
    };
    const Case cases[] = {
        {base + "/first:" + base + "/second", base + "/first/pkexec"},
        {base + "/plain:" + base + "/folder:" + base + "/second", base + "/second/pkexec"},
        {"first:second::" + base + "/second", base + "/second/pkexec"},
        {base + "/plain", ""},
        {"", ""},
    };
    const QString previous = QDir::currentPath();
    // A relative entry would find these from the test's folder.
    ASSERT_TRUE(QDir::setCurrent(base));
    for (const Case& c : cases) {
        EXPECT_EQ(PermissionsCheck::findProgram("pkexec", c.searchPath), c.found) << text(c.searchPath);
    }
    QDir::setCurrent(previous);
}

// The facts of this process: the user is that of the real user id, never
// one the environment names.
TEST(PermissionsCheck, SystemFactsNameTheRealUser)
{
    const passwd* own = getpwuid(getuid());
    ASSERT_NE(own, nullptr);
    const QByteArray user = qgetenv("USER");
    const QByteArray logName = qgetenv("LOGNAME");
    qputenv("USER", "nuvtest-intruder");
    qputenv("LOGNAME", "nuvtest-intruder");
    const Facts facts = PermissionsCheck::systemFacts();
    qputenv("USER", user);
    qputenv("LOGNAME", logName);
    EXPECT_EQ(text(facts.user), own->pw_name);
    EXPECT_EQ(facts.uid, static_cast<long>(getuid()));
    EXPECT_EQ(facts.root, geteuid() == 0);
}
