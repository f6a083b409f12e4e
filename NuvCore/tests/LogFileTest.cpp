// File output: the default folder and its rights, refusal of files planted
// in a shared folder, the FileChannel properties, and failing writes.

#include "LogTestSupport.h"

#include <Poco/FileChannel.h>
#include <nuvtest/Files.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using logtest::Child;
using logtest::inFreshProcess;
using logtest::readLines;
using nuvcore::Log;
using nuvtest::readFile;
using Poco::Message;

// The permission bits in octal ("0700"), or "missing".
std::string modeOf(const std::string& path)
{
    // The word struct is needed because a function of the same name hides the type.
    struct stat info
    {
    };
    // Any failure of stat gives "missing", also a folder on the way that may not be searched.
    if (::stat(path.c_str(), &info) != 0) {
        return "missing";
    }
    // The mask leaves at most four octal digits, so 07777 needs five bytes with the ending zero.
    // It drops the file type but keeps the sticky bit: 01777 reads "1777".
    char text[8];
    std::snprintf(text, sizeof(text), "%04o", static_cast<unsigned>(info.st_mode & 07777));
    return text;
}

TEST(LogFileTest, FoldersTheLoggerMakesAreOwnerOnly)
{
    inFreshProcess([](Child& child) {
        ::umask(022);
        Log& root = Log::get("");
        root.setPattern("%t");
        root.setFileOutputEnabled(true);
        child.check(root.isFileOutputEnabled(), "file output on");
        // Under the umask 022 a folder made with the usual 0777 would come out as 0755, so 0700
        // shows that the logger asks for owner rights itself.
        child.equal(modeOf(child.root + "/tmp"), std::string("0700"), "missing parent made 0700");
        child.equal(modeOf(child.root + "/tmp/nuvara"), std::string("0700"), "default folder made 0700");
        NUV_LOG("LibNuvara", Message::PRIO_INFORMATION) << "kept";
        child.equal(readLines(child.root + "/tmp/nuvara/app.log"), std::vector<std::string>{"kept"},
                    "default file");

        // A folder that already exists keeps its rights.
        const std::string existing = child.root + "/existing";
        ::mkdir(existing.c_str(), 0755);
        // Only the missing part of the path is made: "existing" is there already, "deeper" is not.
        root.setFilePath(existing + "/deeper/own.log");
        child.check(root.isFileOutputEnabled(), "file output on in an existing folder");
        child.equal(modeOf(existing), std::string("0755"), "existing folder untouched");
        child.equal(modeOf(existing + "/deeper"), std::string("0700"), "new subfolder made 0700");

        // A relative path is taken from the current folder.
        child.check(::chdir(child.root.c_str()) == 0, "chdir");
        // Depends on the chdir just before, which changes the folder of the child process alone.
        root.setFilePath("relative/here.log");
        NUV_LOG("LibNuvara", Message::PRIO_INFORMATION) << "relative";
        child.equal(readLines(child.root + "/relative/here.log"), std::vector<std::string>{"relative"},
                    "relative path");
    });
}

TEST(LogFileTest, RefusesFilesPlantedInTheFolder)
{
    inFreshProcess([](Child& child) {
        const std::string folder = child.root + "/tmp/nuvara";
        // Made ahead of the logger, which would otherwise create the folder itself with owner-only
        // rights and leave no shared folder to test.
        std::filesystem::create_directories(folder);
        // A shared folder that anybody may write into.
        ::chmod(folder.c_str(), 01777);
        // Has to be the root's default file, as the plants only matter at the name the logger is
        // about to open.
        const std::string path = folder + "/app.log";
        const std::string victim = child.root + "/victim";
        const std::string elsewhere = child.root + "/created-elsewhere";
        nuvtest::writeFile(victim, "secret\n");

        struct Case
        {
            const char* name;
            std::function<void()> plant;
        };
        // -1 means no FIFO is open. The plant lambdas capture this by reference, so the loop sees
        // the descriptor that the FIFO case stores.
        int fifoReader = -1;
        const std::vector<Case> cases = {
            {"symbolic link to a file", [&] { std::filesystem::create_symlink(victim, path); }},
            {"dangling symbolic link", [&] { std::filesystem::create_symlink(elsewhere, path); }},
            {"hard link to a file", [&] { std::filesystem::create_hard_link(victim, path); }},
            // With a reader, a FIFO that slipped through would take the line instead of blocking the open.
            {"FIFO",
             [&] {
                 ::mkfifo(path.c_str(), 0666);
                 // Without O_NONBLOCK, opening a FIFO for reading would wait for a writer, and
                 // none is there yet.
                 fifoReader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
             }},
            {"folder", [&] { std::filesystem::create_directory(path); }},
        };
        Log& root = Log::get("");
        root.setPattern("%t");
        for (const Case& c : cases) {
            c.plant();
            // A refusal leaves the output off, so each round's call is a new attempt to open the
            // file with the next plant in place.
            root.setFileOutputEnabled(true);
            child.check(!root.isFileOutputEnabled(), std::string("file output refused: ") + c.name);
            child.check(root.fileOutput().isNull(), std::string("no file channel: ") + c.name);
            // Logging with no file channel has to be harmless; the line must not reach the file
            // through an earlier or half-opened channel.
            NUV_LOG("LibNuvara", Message::PRIO_INFORMATION) << "must not land";
            child.equal(readFile(victim), std::string("secret\n"),
                        std::string("victim untouched: ") + c.name);
            // This is the target of the dangling link: an open that creates files and follows
            // links would make it appear.
            child.check(!std::filesystem::exists(elsewhere), std::string("nothing created: ") + c.name);
            if (fifoReader >= 0) {
                char taken[64];
                // read gives 0 without a writer and -1 when a writer has sent nothing; only a line
                // that got through gives a positive count.
                child.check(::read(fifoReader, taken, sizeof(taken)) <= 0, "nothing written into the FIFO");
                ::close(fifoReader);
                fifoReader = -1;
            }
            // Removes the planted name, not what a link points to, so the victim lives on and the
            // next plant finds the name free.
            std::filesystem::remove(path);
        }
        // An explicit path is vetted the same way.
        std::filesystem::create_symlink(victim, child.root + "/link.log");
        root.setFilePath(child.root + "/link.log");
        child.check(!root.isFileOutputEnabled(), "explicit symbolic link refused");

        root.setFileOutputEnabled(false);
        // The empty path leads back to the default file, now free of plants; the output is then
        // switched on again to open it.
        root.setFilePath("");
        root.setFileOutputEnabled(true);
        child.check(root.isFileOutputEnabled(), "a plain file is accepted once the link is gone");
        NUV_LOG("LibNuvara", Message::PRIO_INFORMATION) << "landed";
        child.equal(readLines(path), std::vector<std::string>{"landed"}, "default file");
        child.equal(readFile(victim), std::string("secret\n"), "victim untouched at the end");
    });
}

TEST(LogFileTest, FileChannelProperties)
{
    inFreshProcess([](Child& child) {
        Log& root = Log::get("");
        const std::string path = child.root + "/tmp/nuvara/app.log";
        struct Property
        {
            const char* name;
            std::string value;
        };
        // Fetches the channel anew on each call, because changing the configuration or the path
        // may put another channel in its place.
        const auto expectProperties = [&](const std::vector<Property>& expected, const std::string& what) {
            const Poco::AutoPtr<Poco::FileChannel> channel = root.fileOutput();
            child.check(!channel.isNull(), what + ": channel present");
            if (channel.isNull()) {
                return;
            }
            for (const Property& p : expected) {
                child.equal(channel->getProperty(p.name), p.value, what + ": " + p.name);
            }
        };

        root.setFileOutputEnabled(true);
        expectProperties({{"path", path},
                          {"rotation", "30M"},
                          {"purgeCount", "10"},
                          {"archive", "timestamp"},
                          {"times", "local"}},
                         "file output");

        root.setCustomLogConfiguration("5");
        // The text "5" becomes the purge count, and rotation goes from 30M to daily with it; path,
        // archive and times stay as they were.
        expectProperties({{"path", path},
                          {"rotation", "daily"},
                          {"purgeCount", "5"},
                          {"archive", "timestamp"},
                          {"times", "local"}},
                         "custom configuration");

        root.setCustomLogConfiguration("several");
        child.check(!root.isFileOutputEnabled(), "bad purge count leaves the file output off");

        // Starts from the output left off by the bad purge count, so a channel here shows that
        // setting a path is enough to switch it on.
        root.setFilePath(child.root + "/chosen.log");
        expectProperties({{"path", child.root + "/chosen.log"}}, "setFilePath switches file output on");
        root.setFilePath("");
        child.check(!root.isFileOutputEnabled(), "empty setFilePath switches file output off");
        child.equal(root.filePath(), path, "back to the default path");
    });
}

TEST(LogFileTest, FailingWritesDoNotEscapeTheStatement)
{
    inFreshProcess([](Child& child) {
        // Writes past this size fail with EFBIG, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. The signal is ignored because its default action would
        // end the process before the failed write could return an error.
        limit.rlim_cur = 2048;
        child.check(::setrlimit(RLIMIT_FSIZE, &limit) == 0, "setrlimit");
        Log& root = Log::get("");
        root.setFilePath(child.root + "/small.log");
        const std::string text(60, 'x');
        // Three lines of at least 60 characters in each of 100 passes make over 18000 bytes, so
        // most writes meet the 2048 byte limit. The three ways of logging are each tried, and an
        // exception from one of them would leave this function and fail the test.
        for (int i = 0; i < 100; ++i) {
            NUV_LOG("LibNuvara", Message::PRIO_INFORMATION) << text << i;
            root.log(Message::PRIO_INFORMATION, __FILE__, __LINE__, text);
            nuvcore::LogMessage("LibNuvara", Message::PRIO_ERROR, __FILE__, __LINE__).log("%s", text);
        }
        child.check(std::filesystem::file_size(child.root + "/small.log") <= 2048,
                    "file stopped at the limit");
    });
}

} // namespace
