// The nuvupdate program itself, offscreen in a private root: started as the
// notifier starts it, with a package that is not there, so that it touches
// nothing of the system (no pgrep, no dpkg) and waits on its status for the
// user, who never comes: the test ends it.

#include <nuvtest/Poll.h>
#include <nuvtest/TestRoot.h>
#include <nuvtest/ThreadSanitizer.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

std::string textOf(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(UpdaterProgram, StartsLogsAndShowsTheMissingPackage)
{
    if (nuvtest::kThreadSanitized) {
        GTEST_SKIP() << "the program runs on Qt's own threads, which ThreadSanitizer does not see through in "
                        "a Qt built without it";
    }
    nuvtest::TestRoot root("nuvupdate-program");
    std::filesystem::create_directories(root.real("/opt/nuvara/etc"));
    std::ofstream(root.real("/opt/nuvara/etc/settings.ini")) << "[General]\nlogEnabled=true\n";
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("XDG_DATA_HOME", (root.base() + "/xdg").c_str(), 1);

    // A path with a blank and a non-ASCII letter reaches the program unchanged.
    const std::string package = root.real("/opt/nuvara/etc/autoupdt") + "/Suite é 2.deb";
    std::vector<std::string> args = {NUVUPDATE_PROGRAM, "2.1.0", package};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);

    const std::string log = root.real("/opt/nuvara/var/log/nuvupdate.log");
    const std::string missing = "[KVDInstaller] ERROR - SW file (" + package + ") does NOT exists!";
    const bool shown = nuvtest::pollUntil([&] { return textOf(log).find(missing) != std::string::npos; },
                                          std::chrono::seconds(60));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ASSERT_TRUE(shown) << textOf(log);
    const std::string text = textOf(log);
    EXPECT_NE(text.find(">Nuvupdate> Nuvupdate started !"), std::string::npos) << text;
    EXPECT_EQ(text.find("Prerequisites checked successfully"), std::string::npos);
}

} // namespace
