/*
 * Turns printer names and brands into configuration folders inside a private root and checks what
 * then stands on the disk: folders, links, markers, groups, modes and access lists. The settings
 * files lie under "/etc/printers" and the brand root holds a link to that place, so the tests look
 * through both paths. Snapshots from tree(), taken before and after a call, show that nothing was
 * touched. takeLog() hands out captured lines once, so a test calls it first to drop what its
 * preparation logged.
 */
#include "settings/NuvConfigurationFolder.h"
#include <nuvara/settings/ConfigFileAccess.h>
#include <nuvara/settings/FileKeyValueBuffer.h>

#include <nuvcore/Log.h>

#include <gtest/gtest.h>
#include <nuvtest/Files.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/TestRoot.h>

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using nuvara::Brand;
using nuvara::ConfigFileAccess;
using nuvara::NuvConfigurationFolder;
namespace fs = std::filesystem;

constexpr gid_t kRootGroup = 4242;

using nuvtest::readFile;
using nuvtest::writeFile;

// Uses lstat(), so a link is described itself and not the folder behind it; the S_ISLNK check
// rests on this. A missing path fails the test but does not stop it, and the caller gets an
// all-zero record.
struct stat attributesOf(const std::string& path)
{
    struct stat attributes = {};
    EXPECT_EQ(lstat(path.c_str(), &attributes), 0) << path;
    return attributes;
}

// Every entry below folder, with its kind, mode, group and size.
std::set<std::string> tree(const std::string& folder)
{
    std::set<std::string> entries;
    // The iterator does not follow links to folders, so a printer's link is one entry and its
    // files are listed once, under "/etc/printers". The set makes the result independent of the
    // order in which a folder is read.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const struct stat a = attributesOf(entry.path().string());
        std::ostringstream line;
        // The mode is octal with its file type bits: a folder of mode 0755 and group 0 gives
        // "/printers 40755 0 0". The size of a folder depends on the file system, so it is written
        // as 0.
        line << entry.path().string().substr(folder.size()) << " " << std::oct << a.st_mode << " " << std::dec
             << a.st_gid << " " << (S_ISREG(a.st_mode) ? a.st_size : 0);
        entries.insert(line.str());
    }
    return entries;
}

// The named-group entries of a file's access list, as gid -> rights ("rw-").
std::vector<std::pair<gid_t, std::string>> groupEntries(const std::string& path)
{
    std::vector<std::pair<gid_t, std::string>> found;
    acl_t acl = acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    // A list that cannot be read gives an empty result. So does a file without named entries,
    // whose list is made from its mode bits.
    if (acl == nullptr) {
        return found;
    }
    acl_entry_t entry;
    for (int more = acl_get_entry(acl, ACL_FIRST_ENTRY, &entry); more == 1;
         more = acl_get_entry(acl, ACL_NEXT_ENTRY, &entry)) {
        acl_tag_t tag;
        acl_get_tag_type(entry, &tag);
        // ACL_GROUP marks a named group; the owning group has a tag of its own and is passed over
        // like the users and the mask.
        if (tag != ACL_GROUP) {
            continue;
        }
        // The qualifier is a copy that belongs to the caller, so it is released after its value
        // has gone into the result.
        auto* gid = static_cast<gid_t*>(acl_get_qualifier(entry));
        acl_permset_t permissions;
        acl_get_permset(entry, &permissions);
        std::string rights;
        rights += acl_get_perm(permissions, ACL_READ) ? 'r' : '-';
        rights += acl_get_perm(permissions, ACL_WRITE) ? 'w' : '-';
        rights += acl_get_perm(permissions, ACL_EXECUTE) ? 'x' : '-';
        found.emplace_back(*gid, rights);
        acl_free(gid);
    }
    acl_free(acl);
    return found;
}

// A private NUVARA_ROOT with the brand root of KVD (group kRootGroup) and
// "/etc/printers", and the library's log lines captured as "priority|text".
class ConfigurationFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testRoot_ = std::make_unique<nuvtest::TestRoot>(
            "nuvcfg", std::initializer_list<const char*>{"/etc/printers", "/opt/nuvara"});
        base_ = testRoot_->base();
        root_ = testRoot_->root();
        // The owner -1 leaves the owner as it is. FirstCallBuildsTheLayout expects this group on
        // the printers folder, the real folder and the marker.
        ASSERT_EQ(chown((root_ + "/opt/nuvara").c_str(), static_cast<uid_t>(-1), kRootGroup), 0);
        printers_ = root_ + "/opt/nuvara/printers/";
        real_ = root_ + "/etc/printers/";

        // The pattern writes the priority as a number before the text: "3|" for an error, "6|" for
        // information. The file lies beside the root, not in it, so logging does not disturb a
        // snapshot of root_.
        log_.emplace(base_ + "/capture.log", Poco::Message::PRIO_TRACE, "%l|%t", Poco::Message::PRIO_TRACE);
        ASSERT_TRUE(nuvcore::Log::get("").isFileOutputEnabled());
    }

    void TearDown() override
    {
        // The capture file lies in the base folder of testRoot_, so the capture ends before
        // testRoot_ is released.
        log_.reset();
        testRoot_.reset();
    }

    // The lines of information priority or above logged since the last call.
    std::vector<std::string> takeLog()
    {
        std::vector<std::string> lines;
        // logRead_ counts the bytes handed out so far, and reading starts behind them. If a first
        // call saw 200 bytes and the file has grown to 260, the next one looks at the last 60.
        std::istringstream text(readFile(log_->path()).substr(logRead_));
        logRead_ += text.str().size();
        for (std::string line; std::getline(text, line);) {
            // Priorities 1 to 6 run from fatal to information. Debug and trace lines, 7 and 8, are
            // left out, as are the further lines of a longer message, which lack the number.
            if (line.size() > 1 && line[0] >= '1' && line[0] <= '6' && line[1] == '|') {
                lines.push_back(line);
            }
        }
        return lines;
    }

    std::unique_ptr<nuvtest::TestRoot> testRoot_;
    std::string base_;
    std::string root_;
    std::string printers_;
    std::string real_;
    std::optional<nuvtest::LogCapture> log_;
    std::size_t logRead_ = 0;
};

TEST_F(ConfigurationFolderTest, FirstCallBuildsTheLayout)
{
    const std::string folder = NuvConfigurationFolder::getPrinterFolder("Card Printer 1", Brand::KVD);
    EXPECT_EQ(folder, printers_ + "Card Printer 1");

    const struct stat printers = attributesOf(printers_);
    EXPECT_TRUE(S_ISDIR(printers.st_mode));
    // The mask 07777 drops the file type but keeps the set-id and sticky bits, so 040770 passes as
    // 0770 while 042770 would fail as 02770.
    EXPECT_EQ(printers.st_mode & 07777, 0770u);
    EXPECT_EQ(printers.st_gid, kRootGroup);

    // The real folder under /etc/printers takes the printers folder's group.
    const std::string real = real_ + "Card Printer 1";
    const struct stat realFolder = attributesOf(real);
    EXPECT_TRUE(S_ISDIR(realFolder.st_mode));
    EXPECT_EQ(realFolder.st_mode & 07777, 0770u);
    EXPECT_EQ(realFolder.st_gid, kRootGroup);

    // The printer folder is a link to it, by its resolved path.
    EXPECT_TRUE(S_ISLNK(attributesOf(folder).st_mode));
    EXPECT_EQ(fs::read_symlink(folder).string(), real);

    const std::string marker = real + "/brand.info";
    EXPECT_EQ(readFile(marker), "KVD");
    const struct stat markerAttributes = attributesOf(marker);
    EXPECT_EQ(markerAttributes.st_mode & 07777, 0660u);
    EXPECT_EQ(markerAttributes.st_gid, kRootGroup);

    // The brand code, not the display name, of each brand sharing the root.
    EXPECT_NE(NuvConfigurationFolder::getPrinterFolder("Dev", Brand::KVD_DEV), "");
    EXPECT_EQ(readFile(real_ + "Dev/brand.info"), "KVD_DEV");
}

TEST_F(ConfigurationFolderTest, OneFileSettingsAreSharedWithTheFolderUnderEtcPrinters)
{
    const std::string folder = NuvConfigurationFolder::getPrinterFolder("Managed", Brand::KVD);
    ASSERT_EQ(folder, printers_ + "Managed");
    // What the service and the device library read: the folder, "/" and the
    // file name, whoever wrote it through either path.
    writeFile(real_ + "Managed/PrinterIsManaged", "1");
    writeFile(folder + "/srvAddress", "Trmx2Server00");
    EXPECT_EQ(readFile(folder + "/PrinterIsManaged"), "1");
    EXPECT_EQ(readFile(real_ + "Managed/srvAddress"), "Trmx2Server00");

    // Key/value files land in the same real folder.
    nuvara::NuvaraKeyValueBuffer* settings =
        nuvara::FileKeyValueBuffer::get("Managed", Brand::KVD, "Settings.nuvopt");
    ASSERT_NE(settings, nullptr);
    settings->setValue("UIRibbonMode", "AUTO");
    ASSERT_TRUE(settings->save());
    EXPECT_EQ(readFile(real_ + "Managed/Settings.nuvopt"), "UIRibbonMode\nAUTO\n");
}

TEST_F(ConfigurationFolderTest, BrandRootWithOrWithoutTrailingSlash)
{
    const std::string expected = root_ + "/opt/nuvara/printers/";
    // The given path does not name the test root, but the result has it in front and ends in one
    // slash either way.
    EXPECT_EQ(NuvConfigurationFolder::_buildBrandRootPath("/opt/nuvara", "_nuvara"), expected);
    EXPECT_EQ(NuvConfigurationFolder::_buildBrandRootPath("/opt/nuvara/", "_nuvara"), expected);
    EXPECT_EQ(NuvConfigurationFolder::_buildBrandRootPath(Brand::KVD), expected);
}

TEST_F(ConfigurationFolderTest, UriNamesHaveNoFolder)
{
    NuvConfigurationFolder::_buildBrandRootPath(Brand::KVD);
    const auto before = tree(root_);
    takeLog();
    for (const char* uri : {"usb://Nuvara/Printer?serial=1", "socket://127.0.0.1:9100?type=nuvara", "x://",
                            "://", "Printer ://suffix"}) {
        EXPECT_EQ(NuvConfigurationFolder::getPrinterFolder(uri, Brand::KVD), "") << uri;
        EXPECT_EQ(takeLog(),
                  std::vector<std::string>{"6|URI connections do not support driver configurations."})
            << uri;
    }
    EXPECT_EQ(tree(root_), before);
}

TEST_F(ConfigurationFolderTest, SecondCallCreatesAndRewritesNothing)
{
    const std::string folder = NuvConfigurationFolder::getPrinterFolder("P", Brand::KVD);
    ASSERT_FALSE(folder.empty());
    const auto before = tree(root_);
    EXPECT_EQ(NuvConfigurationFolder::getPrinterFolder("P", Brand::KVD), folder);
    EXPECT_EQ(tree(root_), before);

    // A non-empty marker stays whatever it holds, even for another brand of
    // the same root; an empty one is filled.
    const std::string marker = real_ + "P/brand.info";
    writeFile(marker, "something else\n");
    EXPECT_EQ(NuvConfigurationFolder::getPrinterFolder("P", Brand::KVDSP), folder);
    EXPECT_EQ(readFile(marker), "something else\n");
    writeFile(marker, "");
    EXPECT_EQ(NuvConfigurationFolder::getPrinterFolder("P", Brand::KVDSP), folder);
    EXPECT_EQ(readFile(marker), "KVDSP");

    // Called directly, a marker that is already filled counts as success although it names another
    // brand.
    EXPECT_TRUE(NuvConfigurationFolder::_buildBrandInfoFile(real_ + "P", Brand::KVD));
    EXPECT_EQ(readFile(marker), "KVDSP");
    EXPECT_FALSE(NuvConfigurationFolder::_buildBrandInfoFile("", Brand::KVD));
    EXPECT_FALSE(NuvConfigurationFolder::_buildBrandInfoFile(real_ + "missing", Brand::KVD));
    EXPECT_FALSE(fs::exists(real_ + "missing"));
}

TEST_F(ConfigurationFolderTest, SomethingElseAtTheLinkPathIsRefused)
{
    ASSERT_FALSE(NuvConfigurationFolder::_buildBrandRootPath(Brand::KVD).empty());
    ASSERT_EQ(mkdir((printers_ + "Folder").c_str(), 0770), 0);
    writeFile(printers_ + "File", "x");
    ASSERT_EQ(symlink("/nowhere", (printers_ + "Elsewhere").c_str()), 0);
    takeLog();

    for (const char* name : {"Folder", "File", "Elsewhere"}) {
        EXPECT_EQ(NuvConfigurationFolder::getPrinterFolder(name, Brand::KVD), "") << name;
        const auto lines = takeLog();
        // The text after "readlink() error: " is left open, so that line is compared by its start:
        // rfind() with position 0 tests for a prefix. The other two must match in full.
        ASSERT_EQ(lines.size(), 3u) << name;
        EXPECT_EQ(lines[0].rfind("3|readlink() error: ", 0), 0u) << lines[0];
        EXPECT_EQ(lines[1], std::string("3|The link \"") + printers_ + name +
                                "\" exists but the target is not \"" + real_ + name + "\"");
        EXPECT_EQ(lines[2], std::string("6|\"") + printers_ + name +
                                "\" may be removed to return to a working configuration, but previous "
                                "settings might be lost");
    }
    // Nothing was replaced.
    EXPECT_TRUE(S_ISDIR(attributesOf(printers_ + "Folder").st_mode));
    EXPECT_EQ(readFile(printers_ + "File"), "x");
    EXPECT_EQ(fs::read_symlink(printers_ + "Elsewhere").string(), "/nowhere");
}

TEST_F(ConfigurationFolderTest, MissingBrandRoot)
{
    ASSERT_EQ(rmdir((root_ + "/opt/nuvara").c_str()), 0);
    takeLog();
    EXPECT_EQ(NuvConfigurationFolder::getPrinterFolder("P", Brand::KVD), "");
    EXPECT_EQ(takeLog(),
              (std::vector<std::string>{
                  "3|The root folder " + root_ +
                      "/opt/nuvara does not exist. It should be created and owned by the group '_nuvara'",
              }));

    // No brand (the Montaro family): no folder by design, which is no error
    // (it was told as one, with an empty folder name, at every look-up).
    EXPECT_EQ(NuvConfigurationFolder::getPrinterFolder("P", Brand()), "");
    EXPECT_EQ(takeLog(), std::vector<std::string>{});
    EXPECT_EQ(tree(root_ + "/etc"), (std::set<std::string>{"/printers 40755 0 0"}));
    EXPECT_FALSE(fs::exists(root_ + "/opt/nuvara"));
}

TEST_F(ConfigurationFolderTest, NamesThatAreNotOneFolderEntryAreRefused)
{
    ASSERT_FALSE(NuvConfigurationFolder::_buildBrandRootPath(Brand::KVD).empty());
    // A mode unlike the 0770 given to the folders of the layout. With "" or "." the real folder
    // would be "/etc/printers" itself, so a call that went on would change this mode.
    ASSERT_EQ(chmod(real_.c_str(), 0751), 0);
    const auto rootBefore = tree(root_);
    // From "/etc/printers" the name "../../../escape" leads out of the root, so the folder around
    // it is compared too.
    const auto baseBefore = tree(base_);
    takeLog();

    // The two names with a zero byte carry their length. Built from the literal alone they would
    // end at that byte and become "a", an ordinary name, and "", which is in the list already.
    const std::string names[] = {
        "",
        ".",
        "..",
        "../x",
        "../../../escape",
        "a/b",
        "/abs",
        "P/",
        std::string("a\0b", 3),
        std::string("\0", 1),
    };
    for (const std::string& name : names) {
        EXPECT_EQ(NuvConfigurationFolder::getPrinterFolder(name, Brand::KVD), "") << name;
        const auto lines = takeLog();
        ASSERT_EQ(lines.size(), 1u) << name;
        EXPECT_EQ(lines[0].rfind("3|The printer name \"", 0), 0u) << lines[0];
        EXPECT_EQ(nuvara::FileKeyValueBuffer::get(name, Brand::KVD, "Settings.nuvopt"), nullptr) << name;
        takeLog();
    }
    // Nothing made, moved or re-permissioned, inside the root or beside it:
    // "/etc/printers" itself got no marker and kept its mode.
    EXPECT_EQ(tree(root_), rootBefore);
    auto baseAfter = tree(base_);
    auto baseBeforeWithoutLog = baseBefore;
    // The log grows with each refusal and its size is part of the entry, so it is taken out of
    // both snapshots.
    std::erase_if(baseAfter, [](const std::string& e) { return e.rfind("/capture.log", 0) == 0; });
    std::erase_if(baseBeforeWithoutLog, [](const std::string& e) { return e.rfind("/capture.log", 0) == 0; });
    EXPECT_EQ(baseAfter, baseBeforeWithoutLog);
    EXPECT_FALSE(fs::exists(real_ + "brand.info"));
    EXPECT_EQ(attributesOf(real_).st_mode & 07777, 0751u);

    // Ordinary names with odd but harmless characters are fine.
    for (const char* name : {"Card Printer (USB) #2", "a..b", ".hidden", "x"}) {
        // Dots matter only as the whole name: "." and ".." are refused, while "a..b" and ".hidden"
        // are plain entries.
        EXPECT_EQ(NuvConfigurationFolder::getPrinterFolder(name, Brand::KVD), printers_ + name) << name;
    }
}

TEST_F(ConfigurationFolderTest, AccessEntriesKeepTheModeAndAreNotDuplicated)
{
    const std::string folder = base_ + "/acl-folder";
    const std::string file = folder + "/acl-file";
    ASSERT_TRUE(ConfigFileAccess::createFolder(folder, kRootGroup));
    ASSERT_TRUE(ConfigFileAccess::createEmptyFile(file, kRootGroup));

    // The group "root" stands in for the printing system's group, which
    // this machine may not have.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(ConfigFileAccess::setGroupAcl(folder, "root"));
        ASSERT_TRUE(ConfigFileAccess::setGroupAcl(file, "root"));
    }
    // Where the printing group exists, its own entry was made with the file.
    std::vector<std::pair<gid_t, std::string>> folderEntries{{0, "rwx"}};
    // A file gets no execute right, so its entry is "rw-" where the folder has "rwx". The vectors
    // are compared in order, with group 0 first.
    std::vector<std::pair<gid_t, std::string>> fileEntries{{0, "rw-"}};
    if (const std::string printing = nuvara::FileAclUtils::printingGroup(); !printing.empty()) {
        const gid_t printingGid = getgrnam(printing.c_str())->gr_gid;
        folderEntries.emplace_back(printingGid, "rwx");
        fileEntries.emplace_back(printingGid, "rw-");
    }
    EXPECT_EQ(groupEntries(folder), folderEntries);
    EXPECT_EQ(groupEntries(file), fileEntries);
    // Once a list has named entries, the group bits of the mode show its mask. So 0770 and 0660
    // also say that the mask leaves the entries above their full rights.
    EXPECT_EQ(attributesOf(folder).st_mode & 07777, 0770u);
    EXPECT_EQ(attributesOf(file).st_mode & 07777, 0660u);
    EXPECT_EQ(attributesOf(file).st_gid, kRootGroup);

    EXPECT_FALSE(ConfigFileAccess::setGroupAcl(file, "no-such-group-on-this-machine"));

    // Existing entries keep their content, group and mode.
    writeFile(file, "content");
    // Takes the write bit from the group, so the last check can tell a kept mode from a fresh
    // 0770. The calls below pass group 0 so that a changed group would show as well.
    ASSERT_EQ(chmod(folder.c_str(), 0750), 0);
    EXPECT_TRUE(ConfigFileAccess::createEmptyFile(file, 0));
    EXPECT_TRUE(ConfigFileAccess::createFolder(folder, 0));
    EXPECT_EQ(readFile(file), "content");
    EXPECT_EQ(attributesOf(file).st_gid, kRootGroup);
    EXPECT_EQ(attributesOf(folder).st_gid, kRootGroup);
    if (nuvara::FileAclUtils::printingGroup().empty()) {
        // No printing group here: the entry is left out, nothing fails and
        // the folder keeps its group bits.
        EXPECT_EQ(attributesOf(folder).st_mode & 07777, 0750u);
    }
}

} // namespace
