// The entry's helpers in the test process: the group match (and, in probe
// processes of chosen users and groups, that only the process's own groups
// count), the permissions program's exit codes and time-out, the style
// sheet's source.

#include "ManagerEntry.h"

#include <nuvcommon/ChildProgram.h>
#include <nuvcommon/PathManager.h>

#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The name of the group this process runs in.
std::string ownGroupName()
{
    const group* own = getgrgid(getegid());
    return own != nullptr ? own->gr_name : std::string();
}

// Installs the permissions program as a shell script with that body.
void installPermissionsProgram(const std::string& body)
{
    const std::string path = ManagerEntry::permissionsProgramPath().toStdString();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    nuvtest::writeFile(path, "#!/bin/sh\n" + body + "\n");
    chmod(path.c_str(), 0755);
}

} // namespace

// Only a group of exactly the name counts: no part of it, nothing longer.
TEST(ManagerEntry, GroupIsMatchedExactly)
{
    const std::string own = ownGroupName();
    ASSERT_FALSE(own.empty());
    EXPECT_TRUE(ManagerEntry::isInGroup(own.c_str()));
    EXPECT_FALSE(ManagerEntry::isInGroup(own.substr(0, own.size() - 1).c_str()));
    EXPECT_FALSE(ManagerEntry::isInGroup(("x" + own).c_str()));
    EXPECT_FALSE(ManagerEntry::isInGroup((own + "_").c_str()));
    EXPECT_FALSE(ManagerEntry::isInGroup(""));
    EXPECT_FALSE(ManagerEntry::isInGroup("_nuvara_no_such_group"));
}

// Only the groups the process runs in count, not those the group database
// gives its user (a group added there counts from the next login): root's
// own group is not root's once the process has left it. Root may always
// use the suite; any other user only in a process that has the group.
TEST(ManagerEntry, OnlyTheProcessGroupsCount)
{
    const passwd* nobody = getpwnam("nobody");
    const group* suite = getgrnam(ManagerEntry::kSuiteGroup);
    const group* rootGroup = getgrgid(0);
    if (geteuid() != 0 || nobody == nullptr || suite == nullptr || rootGroup == nullptr) {
        GTEST_SKIP() << "runs probes as chosen users and groups: needs root, the user nobody and the group "
                     << ManagerEntry::kSuiteGroup;
    }
    struct Case
    {
        const char* name;
        uid_t uid;
        gid_t gid;
        bool withSuiteGroup; // as a supplementary group
        const char* answers; // in root's group, in the suite's group, may use the suite
    };
    const Case cases[] = {
        {"root in its own group", 0, 0, false, "1\n0\n1\n"},
        {"root, its own group left", 0, nobody->pw_gid, false, "0\n0\n1\n"},
        {"root in the suite's group", 0, nobody->pw_gid, true, "0\n1\n1\n"},
        {"nobody", nobody->pw_uid, nobody->pw_gid, false, "0\n0\n0\n"},
        {"nobody, the suite's group supplementary", nobody->pw_uid, nobody->pw_gid, true, "0\n1\n1\n"},
        {"nobody, the suite's group its own", nobody->pw_uid, suite->gr_gid, false, "0\n1\n1\n"},
    };
    const gid_t suiteGid = suite->gr_gid;
    for (const Case& c : cases) {
        QProcess probe;
        probe.setChildProcessModifier([c, suiteGid] {
            if (setgroups(c.withSuiteGroup ? 1 : 0, &suiteGid) != 0 || setresgid(c.gid, c.gid, c.gid) != 0 ||
                setresuid(c.uid, c.uid, c.uid) != 0) {
                _exit(125);
            }
        });
        probe.start(NUVMANAGER_GROUP_PROBE, {rootGroup->gr_name, ManagerEntry::kSuiteGroup});
        ASSERT_TRUE(probe.waitForFinished(60000)) << c.name;
        EXPECT_EQ(probe.exitCode(), 0) << c.name;
        EXPECT_EQ(probe.readAllStandardOutput().toStdString(), c.answers) << c.name;
    }
}

// The permissions program decides: its exit code, or 1 when it cannot
// start, dies or does not end within its wait; its error output is the
// manager's.
TEST(ManagerEntry, PermissionsProgramGivesTheExitCode)
{
    nuvtest::TestRoot root;
    EXPECT_EQ(ManagerEntry::permissionsProgramPath(),
              QString::fromStdString(root.real("/opt/nuvara/bin/permissions_check")));
    struct Case
    {
        const char* body; // nullptr: no program installed
        int exitCode;
        const char* outcome;
    };
    const Case cases[] = {
        {"exit 0", 0, "answered 0"},
        {"exit 3", 3, "answered 3"},
        {"exit 255", 255, "answered 255"},
        {nullptr, 1, "could not be started ("},
        {"kill -9 $$", 1, "was ended by a signal"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(ManagerEntry::permissionsProgramPath().toStdString());
        if (c.body != nullptr) {
            installPermissionsProgram(c.body);
        }
        const ManagerEntry::PermissionsRun run = ManagerEntry::runPermissionsProgram();
        EXPECT_EQ(run.exitCode, c.exitCode) << (c.body ? c.body : "none");
        EXPECT_EQ(run.outcome.rfind(c.outcome, 0), 0u) << run.outcome;
    }

    // A program that does not end within the wait: killed, exit code 1.
    installPermissionsProgram("exec sleep 600");
    int waits = 0;
    int waitedMs = 0;
    const ChildProgram::Wait previous =
        ManagerEntry::installPermissionsWait([&](QProcess&, int milliseconds) {
            ++waits;
            waitedMs = milliseconds;
            return false;
        });
    const ManagerEntry::PermissionsRun timedOut = ManagerEntry::runPermissionsProgram();
    ManagerEntry::installPermissionsWait(previous);
    EXPECT_EQ(timedOut.exitCode, 1);
    EXPECT_EQ(timedOut.outcome, "did not end within 30000 ms");
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(waitedMs, 30000);

    // The check asks the program only when this process may not use the
    // suite, and then gives its code and why.
    installPermissionsProgram("exit 7");
    std::string why;
    const std::optional<int> code = ManagerEntry::startupCheckExitCode(&why);
    if (ManagerEntry::mayUseTheSuite()) {
        EXPECT_EQ(code, std::nullopt);
        EXPECT_EQ(why, "");
    } else {
        EXPECT_EQ(code, std::optional<int>(7));
        EXPECT_EQ(why, "not started: this session is not in the group _nuvara, and the permissions program " +
                           root.real("/opt/nuvara/bin/permissions_check") + " answered 7");
    }
}

TEST(ManagerEntry, StyleSheetFromTheWorkingFolderOrBuiltIn)
{
    nuvtest::TempDir folder("nuvstyle");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder.path())));

    const QString builtIn = ManagerEntry::_getAppStyleSheet();
    EXPECT_TRUE(builtIn.contains("#005592"));
    EXPECT_TRUE(builtIn.contains("\"Poppins\", \"Noto Sans JP\", \"Noto Sans SC\", \"Noto Sans TC\", "
                                 "\"Noto Sans KR\", \"Noto Sans Arabic\", \"Noto Sans\""));
    EXPECT_TRUE(builtIn.contains("rgba(0, 85, 146, 0.15)"));

    // A sheet of the working folder replaces the built-in one entirely.
    nuvtest::writeFile(folder / "appStyle.qss", "QLabel { color: red; }\n");
    EXPECT_EQ(ManagerEntry::_getAppStyleSheet(), QString("QLabel { color: red; }\n"));

    QDir::setCurrent(previous);
}
