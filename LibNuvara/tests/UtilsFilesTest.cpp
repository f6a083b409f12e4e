/*
 * Checks how Utils turns hex text into bytes and back, and how it makes folders, empty files and
 * links on a real file system. The file tests share a fixture that gives each test its own
 * temporary folder, and they repeat calls to see that what exists is accepted and left alone. The
 * printing group reported by FileAclUtils depends on the host, and it decides whether file modes
 * are checked.
 */
#include "Utils.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/utils/FileAclUtils.h>

#include <gtest/gtest.h>
#include <nuvtest/TestRoot.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using nuvara::FileAclUtils;
using nuvara::Utils;
namespace fs = std::filesystem;

struct HexCase
{
    const char* text;
    int bufferSize;
    // The number of bytes decoded, or the return code of a refusal.
    int expected;
};

TEST(UtilsHexTest, DecodesOnlyWellFormedTextsThatFit)
{
    const HexCase cases[] = {
        {"0aFF", 2, 2},
        {"0aFF", 1, NUVARA_RC_EPARAMS},
        {"abc", 8, NUVARA_RC_EPARAMS},
        {"zz", 4, NUVARA_RC_EPARAMS},
        {"", 0, 0},
        {"00", -3, NUVARA_RC_EPARAMS},
    };
    for (const HexCase& c : cases) {
        // The filler shows whether a refused call wrote anything: "0aFF" needs two bytes, so with
        // a size of 1 the first byte must still be '.'.
        char buffer[8] = {'.', '.', '.', '.', '.', '.', '.', '.'};
        EXPECT_EQ(Utils::convertHexStrToNuvbuf(c.text, buffer, c.bufferSize), c.expected) << c.text;
        if (c.expected < 0) {
            EXPECT_EQ(buffer[0], '.') << c.text;
        }
    }
    char buffer[2] = {};
    ASSERT_EQ(Utils::convertHexStrToNuvbuf("0aFF", buffer, 2), 2);
    EXPECT_EQ(buffer[0], '\x0A');
    EXPECT_EQ(buffer[1], '\xFF');
}

TEST(UtilsHexTest, EncodesUpperCaseAndAppends)
{
    std::string out = "x";
    EXPECT_EQ(Utils::convertNuvbufToHexStr("\x0A\xFF", 2, out), 0);
    EXPECT_EQ(out, "x0AFF");
    // A null pointer is accepted with length 0 and appends nothing; with length 1 it is a
    // parameter error.
    EXPECT_EQ(Utils::convertNuvbufToHexStr(nullptr, 0, out), 0);
    EXPECT_EQ(out, "x0AFF");
    EXPECT_EQ(Utils::convertNuvbufToHexStr(nullptr, 1, out), NUVARA_RC_EPARAMS);
}

class UtilsFilesTest : public ::testing::Test
{
protected:
    std::string path(const std::string& name) const { return folder_ / name; }
    static mode_t modeOf(const std::string& p)
    {
        struct stat attributes
        {
        };
        EXPECT_EQ(::stat(p.c_str(), &attributes), 0) << p;
        // The mask drops the file type but keeps the setuid, setgid and sticky bits, so a stray
        // one fails the comparison.
        return attributes.st_mode & 07777;
    }

    nuvtest::TempDir folder_{"nuvutils"};
};

TEST_F(UtilsFilesTest, FolderAndFileAreMadeOnceAndKeptAfterwards)
{
    const unsigned gid = static_cast<unsigned>(::getgid());
    const std::string folder = path("printer");
    const std::string file = folder + "/PrinterIsManaged";
    ASSERT_TRUE(Utils::createFolder(folder, gid));
    ASSERT_TRUE(Utils::createEmptyFile(file, gid));
    EXPECT_EQ(fs::file_size(file), 0u);
    // Exact modes are expected only on a host without a printing group.
    if (FileAclUtils::printingGroup().empty()) {
        EXPECT_EQ(modeOf(folder), 0770u);
        EXPECT_EQ(modeOf(file), 0660u);
    }

    // The temporary stream closes at the end of the statement, so "1" is on disk before the second
    // createEmptyFile, which must not truncate it.
    std::ofstream(file) << "1";
    ASSERT_EQ(::chmod(folder.c_str(), 0750), 0);
    EXPECT_TRUE(Utils::createEmptyFile(file, gid));
    EXPECT_TRUE(Utils::createFolder(folder, gid));
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1");
    // Only the last path component is created; a missing parent makes the call fail.
    EXPECT_FALSE(Utils::createFolder(path("missing/child"), gid));
}

TEST_F(UtilsFilesTest, LinkIsMadeOrAcceptedButNeverReplaced)
{
    const std::string target = path("target");
    std::ofstream(target) << "t";
    EXPECT_TRUE(Utils::createLink(target, path("link")));
    EXPECT_EQ(fs::read_symlink(path("link")), target);
    EXPECT_TRUE(Utils::createLink(target, path("link")));
    EXPECT_FALSE(Utils::createLink(path("other"), path("link")));
    EXPECT_EQ(fs::read_symlink(path("link")), target);

    std::ofstream(path("regular")) << "r";
    EXPECT_FALSE(Utils::createLink(target, path("regular")));
    // symlink_status does not follow links, so a link put in place of the file would show here.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path("regular"))));
}

TEST(FileAclUtilsTest, PrintingGroupIsTheSystemsOrDebiansOrNone)
{
    const std::string group = FileAclUtils::printingGroup();
    EXPECT_TRUE(group.empty() || group == "_lp" || group == "lp") << group;
    EXPECT_EQ(FileAclUtils::printingGroup(), group);
}

} // namespace
