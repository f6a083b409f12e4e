/*
 * Checks how a log level is stored in the service's properties and the driver's configuration, and
 * how a started manager brings the running log in line with the properties. The files lie in a
 * private root, and the application is pointed at the properties there. Setting a level works on
 * the files without a start; following changes and queued writing need one. The root log is shared
 * by the whole process, so tests that start a manager switch its file output off at the end.
 */
#include "LogManager.h"
#include "TRMXService.h"
#include <nuvcore/Log.h>

#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <acl/libacl.h>
#include <grp.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class LogManagerTest : public ::testing::Test
{
protected:
    LogManagerTest()
    {
        std::filesystem::create_directories(root.real("/opt/nuvara/etc"));
        std::filesystem::create_directories(root.real("/opt/nuvara/var/log"));
        application.setCustomConfigPath(properties);
    }

    void writeProperties(const std::string& text) { nuvtest::writeFile(properties, text); }

    // Must stay the first member: the two paths below are computed from it, and the constructor
    // body already uses both root and properties.
    nuvtest::TestRoot root;
    const std::string properties = root.real("/opt/nuvara/etc/nuvservice.properties");
    const std::string driver = root.real("/etc/printers/driver.conf");
    TRMXService application;
};

// The comment, MyService.log and the port line are there to show that a rewrite leaves other lines
// alone, even one whose key also ends in ".log".
const char* const kProperties = "# service\n"
                                "TRMXService.log = true\n"
                                "TRMXService.loglevel = 6\n"
                                "MyService.log = true\n"
                                "RequestServer.port=1\n";

// True when the file's access list has an entry for the group.
bool hasGroupEntry(const std::string& path, gid_t group)
{
    // Looks for an entry that names the group. The file's owning group has a different tag,
    // ACL_GROUP_OBJ, and does not count, so ownership alone gives false.
    bool found = false;
    acl_t acl = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    if (acl == nullptr)
        return false;
    acl_entry_t entry;
    // acl_get_entry returns 1 for an entry, 0 at the end and -1 on an error, so both of the latter
    // end the loop.
    for (int more = ::acl_get_entry(acl, ACL_FIRST_ENTRY, &entry); more == 1;
         more = ::acl_get_entry(acl, ACL_NEXT_ENTRY, &entry)) {
        acl_tag_t tag;
        if (::acl_get_tag_type(entry, &tag) == 0 && tag == ACL_GROUP) {
            // The qualifier is a copy allocated for the caller and has to be freed apart from the
            // list.
            auto* gid = static_cast<gid_t*>(::acl_get_qualifier(entry));
            found = found || (gid != nullptr && *gid == group);
            ::acl_free(gid);
        }
    }
    ::acl_free(acl);
    return found;
}

} // namespace

TEST_F(LogManagerTest, LevelsWrittenToBothFiles)
{
    struct Case
    {
        int level;
        bool accepted;
        const char* properties;
        const char* driver;
    };
    // Levels 0 to 8 are accepted, and 9 and -1 lie just outside. Level 0 turns the switch off but
    // leaves the stored number at 6; level 8 changes the number. The driver has just two values
    // here, 0 for off and 512 for on. A refused level touches neither file.
    const Case cases[] = {
        {0, true,
         "# service\nTRMXService.log = false\nTRMXService.loglevel = 6\nMyService.log = "
         "true\nRequestServer.port=1\n",
         "KVDDRVK = 0\nKVDLM = 0\n"},
        {8, true,
         "# service\nTRMXService.log = true\nTRMXService.loglevel = 8\nMyService.log = "
         "true\nRequestServer.port=1\n",
         "KVDDRVK = 512\nKVDLM = 512\n"},
        {9, false, kProperties, "KVDDRVK = 7\nKVDLM = 7\n"},
        {-1, false, kProperties, "KVDDRVK = 7\nKVDLM = 7\n"},
    };
    for (const Case& c : cases) {
        // Both files are reset because the case before may have rewritten them.
        writeProperties(kProperties);
        nuvtest::writeFile(driver, "KVDDRVK = 7\nKVDLM = 7\n");
        // The application is shared by the cases, so it has to read the properties again after
        // they changed underneath it.
        application.reloadConfiguration();
        LogManager manager(&application);
        EXPECT_EQ(manager.setLevel(c.level), c.accepted) << c.level;
        EXPECT_EQ(nuvtest::readFile(properties), c.properties) << c.level;
        EXPECT_EQ(nuvtest::readFile(driver), c.driver) << c.level;
    }
}

TEST_F(LogManagerTest, SwitchingOnShortensByOneByteAndKeepsTheFile)
{
    // "false" to "true" saves one byte and 3 to 5 saves none, so the new file is one byte shorter;
    // a leftover byte of the old text would show at its end.
    const std::string before = "TRMXService.log = false\nTRMXService.loglevel = 3\n";
    writeProperties(before);
    ::chmod(properties.c_str(), 0640);
    struct group* lp = ::getgrnam("lp");
    ASSERT_NE(lp, nullptr);
    // Gives the file a group that a newly created one would not normally get, so the check below
    // shows that the rewrite carries it over.
    ASSERT_EQ(::chown(properties.c_str(), 0, lp->gr_gid), 0);
    LogManager manager(&application);
    ASSERT_TRUE(manager._setServiceLog(5));
    const std::string after = nuvtest::readFile(properties);
    EXPECT_EQ(after, "TRMXService.log = true\nTRMXService.loglevel = 5\n");
    EXPECT_EQ(after.size() + 1, before.size());
    struct stat info = {};
    ASSERT_EQ(::stat(properties.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(info.st_gid, lp->gr_gid);
    // The properties are the single entry expected in the folder, so a file left over from the
    // rewrite would raise the count to 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.real("/opt/nuvara/etc")), {}), 1)
        << "no temporary file left";

    writeProperties("TRMXService.loglevel = 3\n");
    EXPECT_TRUE(manager._setServiceLog(4)) << "an absent switch is not added";
    EXPECT_EQ(nuvtest::readFile(properties), "TRMXService.loglevel = 4\n");
    // Without properties there is nothing to rewrite, and the level is refused although 4 is in
    // range.
    std::filesystem::remove(properties);
    EXPECT_FALSE(manager.setLevel(4));
}

TEST_F(LogManagerTest, NewDriverFileGetsThePrintingGroup)
{
    writeProperties(kProperties);
    LogManager manager(&application);
    // No driver file exists yet, so this call has to create it with both keys; level 3 gives the
    // same 512 as level 8.
    ASSERT_TRUE(manager.setLevel(3));
    EXPECT_EQ(nuvtest::readFile(driver), "KVDDRVK = 512\nKVDLM = 512\n");
    struct stat info = {};
    ASSERT_EQ(::stat(driver.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0660u);
    struct group* group = ::getgrnam("_lp");
    // "_lp" comes first and "lp" is used where that group does not exist.
    if (group == nullptr)
        group = ::getgrnam("lp");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(info.st_gid, group->gr_gid);

    EXPECT_TRUE(hasGroupEntry(driver, group->gr_gid)) << "access entry of the printing group";

    // Rewriting keeps the entry and every byte outside the values.
    nuvtest::writeFile(driver, "# x\nKVDDRVK = 512\nKVDLM = 512");
    ASSERT_TRUE(manager.setLevel(0));
    EXPECT_EQ(nuvtest::readFile(driver), "# x\nKVDDRVK = 0\nKVDLM = 512")
        << "a last line without line feed stays";
}

TEST_F(LogManagerTest, WatcherFollowsTheFile)
{
    // QCoreApplication keeps a reference to argc and uses argv during its life, so both are
    // declared before it and outlive it.
    int argc = 1;
    char name[] = "nuvservice_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication qt(argc, argv);
    writeProperties("TRMXService.log = true\nTRMXService.loglevel = 6\n");
    nuvtest::writeFile(driver, "KVDDRVK = 0\nKVDLM = 0\n");
    LogManager manager(&application);
    manager.start(false);
    nuvcore::Log& rootLog = nuvcore::Log::get("");
    // The level numbers equal POCO's priorities: 6 is information, 8 trace and 4 warning.
    EXPECT_EQ(rootLog.level(), Poco::Message::PRIO_INFORMATION);

    // Runs the Qt event loop in slices of up to 50 ms until the condition holds or 20 seconds have
    // passed. Changes to the file are noticed while events are processed, so a plain sleep would
    // not do. The condition is asked once more at the end, so one that came true in the last slice
    // still counts.
    auto waitFor = [&](auto condition) {
        QElapsedTimer guard;
        guard.start();
        while (!condition() && guard.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return condition();
    };
    writeProperties("TRMXService.log = true\nTRMXService.loglevel = 8\n");
    ASSERT_TRUE(waitFor([&] { return rootLog.level() == Poco::Message::PRIO_TRACE; }));
    nuvcore::LogMessage("", Poco::Message::PRIO_TRACE, __FILE__, __LINE__).log("trace after the change");
    // The service's lines are written off the logging thread: soon after.
    EXPECT_TRUE(waitFor([&] {
        return nuvtest::readFile(root.real("/opt/nuvara/var/log/nuvservice.log"))
                   .find("trace after the change") != std::string::npos;
    }));

    // The rewrite replaces the file: the watch must follow it.
    ASSERT_TRUE(manager.setLevel(0));
    // Level 0 clears the switch and not the number, so the test asks whether even an error passes
    // instead of comparing levels.
    ASSERT_TRUE(waitFor([&] { return !rootLog.passes(Poco::Message::PRIO_ERROR); }));
    ASSERT_TRUE(manager.setLevel(4));
    EXPECT_TRUE(waitFor([&] { return rootLog.level() == Poco::Message::PRIO_WARNING; }));
    rootLog.setFileOutputEnabled(false);
}

// Started, the manager has the lines written off the logging threads; its
// end, at the service's clean stop, writes every line still queued.
TEST_F(LogManagerTest, EveryLineIsWrittenByTheManagersEnd)
{
    writeProperties("TRMXService.log = true\nTRMXService.loglevel = 7\n");
    nuvtest::writeFile(driver, "KVDDRVK = 0\nKVDLM = 0\n");
    {
        // The inner block ends the manager before the file is read, as its destructor writes out
        // what is still queued.
        LogManager manager(&application);
        manager.start(false);
        EXPECT_TRUE(nuvcore::Log::isAsynchronous());
        for (int i = 0; i < 5000; ++i)
            NUV_LOG("NuvService", Poco::Message::PRIO_DEBUG) << "queued line " << i;
    }
    EXPECT_FALSE(nuvcore::Log::isAsynchronous());
    const std::string log = nuvtest::readFile(root.real("/opt/nuvara/var/log/nuvservice.log"));
    std::size_t count = 0;
    // Searching on from one byte behind each hit counts every occurrence once.
    for (std::size_t at = log.find("queued line "); at != std::string::npos;
         at = log.find("queued line ", at + 1))
        ++count;
    EXPECT_EQ(count, 5000u);
    // The " (" behind the number belongs to what the log adds after the message, so the last line
    // was not cut off at its text.
    EXPECT_NE(log.find("queued line 4999 ("), std::string::npos);
    nuvcore::Log::get("").setFileOutputEnabled(false);
}

// /etc/printers is the suite's group's to write: a driver.conf or a link
// there that another user made switches nothing on at the start, and
// setLevel replaces it by a new file of the service's own instead of
// writing through it.
TEST_F(LogManagerTest, DriverFileOfAnotherUserIsReplaced)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a file to another user";
    constexpr uid_t kOther = 65534;
    const std::string elsewhere = root.real("/elsewhere");
    struct Case
    {
        const char* name;
        bool link;
        uid_t owner;
        const char* switchedOn; // the properties after start
    };
    // The starting state of every case. An own driver file with 512 makes the start switch the log
    // on at level 7; a foreign file or link leaves this text as it is.
    const char* const off = "TRMXService.log = false\nTRMXService.loglevel = 3\n";
    const Case cases[] = {
        {"own file", false, ::geteuid(), "TRMXService.log = true\nTRMXService.loglevel = 7\n"},
        {"another user's file", false, kOther, off},
        {"another user's link", true, kOther, off},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes a link itself and not its target, and clears the path so that the next link can
        // be created.
        std::filesystem::remove(driver);
        nuvtest::writeFile(elsewhere, "KVDDRVK = 512\nKVDLM = 512\n");
        if (c.link) {
            std::filesystem::create_symlink(elsewhere, driver);
            // lchown changes the owner of the link; chown would follow it and change the target
            // instead.
            ASSERT_EQ(::lchown(driver.c_str(), c.owner, c.owner), 0);
        } else {
            // The "# more" line tells the two outcomes apart: it survives when the service's own
            // file is rewritten and is gone when a foreign one is replaced.
            nuvtest::writeFile(driver, "KVDDRVK = 512\nKVDLM = 512\n# more\n");
            ASSERT_EQ(::chown(driver.c_str(), c.owner, c.owner), 0);
        }
        writeProperties(off);
        {
            LogManager manager(&application);
            manager.start(false);
            EXPECT_EQ(nuvtest::readFile(properties), c.switchedOn);
        }
        nuvcore::Log::get("").setFileOutputEnabled(false);

        // A second manager that is not started, so the replacement does not depend on the watch.
        LogManager manager(&application);
        ASSERT_TRUE(manager.setLevel(0));
        struct stat info = {};
        // lstat does not follow links, so a link left in place would fail the regular file check
        // below.
        ASSERT_EQ(::lstat(driver.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_uid, ::geteuid());
        EXPECT_EQ(nuvtest::readFile(driver),
                  c.owner == kOther ? "KVDDRVK = 0\nKVDLM = 0\n" : "KVDDRVK = 0\nKVDLM = 0\n# more\n");
        // The mode is checked for newly made files; the service's own file was there before.
        if (c.owner == kOther) {
            EXPECT_EQ(info.st_mode & 07777, 0660u);
        }
        EXPECT_EQ(nuvtest::readFile(elsewhere), "KVDDRVK = 512\nKVDLM = 512\n") << "the link's target stays";
    }
}
