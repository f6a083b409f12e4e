/*
 * Checks how NUVARA_ROOT relocates absolute paths, and that an unset, empty or "/" value leaves
 * them unchanged. The environment belongs to the whole process, so each case sets the variable
 * itself and the fixture clears it afterwards.
 */
#include <nuvcore/SystemPaths.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class SystemPathsTest : public ::testing::Test
{
protected:
    void TearDown() override { unsetenv(nuvcore::SystemPaths::kRootVariable); }
};

TEST_F(SystemPathsTest, RealPathsHoldWithoutRoot)
{
    unsetenv("NUVARA_ROOT");
    EXPECT_EQ(nuvcore::SystemPaths::root(), "");
    EXPECT_EQ(nuvcore::SystemPaths::resolve("/etc/printers"), "/etc/printers");
    setenv("NUVARA_ROOT", "", 1);
    EXPECT_EQ(nuvcore::SystemPaths::resolve("/var/run"), "/var/run");
    setenv("NUVARA_ROOT", "/", 1);
    EXPECT_EQ(nuvcore::SystemPaths::resolve("/var/run"), "/var/run");
}

TEST_F(SystemPathsTest, RootPrefixesEveryFixedPath)
{
    // The trailing slashes of the root are dropped before joining, but a trailing slash of the
    // path stays. Relative and empty paths get no prefix.
    setenv("NUVARA_ROOT", "/tmp/sandbox//", 1);
    struct Case
    {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"/etc/printers", "/tmp/sandbox/etc/printers"},
        {"/var/run/Trmx2Server00.sock", "/tmp/sandbox/var/run/Trmx2Server00.sock"},
        {"/tmp/nuvara/", "/tmp/sandbox/tmp/nuvara/"},
        {"/opt/nuvara", "/tmp/sandbox/opt/nuvara"},
        {"relative/file", "relative/file"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nuvcore::SystemPaths::resolve(c.in), c.out) << c.in;
    }
    // The two-part form joins with exactly one slash, whether both parts bring one or neither
    // does.
    EXPECT_EQ(nuvcore::SystemPaths::resolve("/etc/printers/", "/P1"), "/tmp/sandbox/etc/printers/P1");
    EXPECT_EQ(nuvcore::SystemPaths::resolve("/var/run", "x.sock"), "/tmp/sandbox/var/run/x.sock");
}

} // namespace
