// The entry's helpers in the test process: the group match, the permissions
// program's exit codes and time-out, the style sheet's source.

#include "ManagerEntry.h"

#include <nuvcommon/ChildProgram.h>
#include <nuvcommon/PathManager.h>

#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <grp.h>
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

// Outside the suite's group the permissions program decides: its exit code,
// or 1 when it cannot start, dies or does not end within its wait.
TEST(ManagerEntry, PermissionsProgramGivesTheExitCode)
{
    if (ManagerEntry::isInGroup(ManagerEntry::kSuiteGroup)) {
        GTEST_SKIP() << "this user belongs to " << ManagerEntry::kSuiteGroup;
    }
    nuvtest::TestRoot root;
    EXPECT_EQ(ManagerEntry::permissionsProgramPath(),
              QString::fromStdString(root.real("/opt/nuvara/bin/permissions_check")));
    struct Case
    {
        const char* body; // nullptr: no program installed
        int exitCode;
    };
    const Case cases[] = {
        {"exit 0", 0}, {"exit 3", 3}, {"exit 255", 255}, {nullptr, 1}, {"kill -9 $$", 1},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(ManagerEntry::permissionsProgramPath().toStdString());
        if (c.body != nullptr) {
            installPermissionsProgram(c.body);
        }
        const std::optional<int> code = ManagerEntry::startupCheckExitCode();
        ASSERT_TRUE(code.has_value()) << (c.body ? c.body : "none");
        EXPECT_EQ(*code, c.exitCode) << (c.body ? c.body : "none");
    }

    // A program that does not end within the wait: killed, exit code 1.
    installPermissionsProgram("exec sleep 600");
    int waits = 0;
    int waitedMs = 0;
    const ChildProgram::Wait previous = ChildProgram::installWait([&](QProcess&, int milliseconds) {
        ++waits;
        waitedMs = milliseconds;
        return false;
    });
    const std::optional<int> timedOut = ManagerEntry::startupCheckExitCode();
    ChildProgram::installWait(previous);
    EXPECT_EQ(timedOut, std::optional<int>(1));
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(waitedMs, 30000);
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
