// The printer's status as the program shows it: the raw status block as pairs
// of hexadecimal digits, and the list of the flags that are on.

#include "NuvComProgram.h"

#include "nuvemu/StatusFlags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nuvcomtest::nuvcom;
using nuvcomtest::NuvComTest;

// Builds a status from its four main words and four extension words. The extension count is set to
// 4 so that all of ex belongs to the status.
nuvemu::StatusWords words(std::uint32_t cfg, std::uint32_t inf, std::uint32_t war, std::uint32_t err,
                          std::array<std::uint32_t, 4> ex)
{
    nuvemu::StatusWords w;
    w.cfg = cfg;
    w.inf = inf;
    w.war = war;
    w.err = err;
    w.ex = ex;
    w.extensionCount = 4;
    return w;
}

} // namespace

TEST_F(NuvComTest, RawStatusIsTheBlockInPairsOfDigits)
{
    struct Case
    {
        nuvemu::StatusWords status;
        std::uint16_t session;
        const char* shown;
    };
    // The block is 00 00, then 10 (hexadecimal for 16) before the four main words, 02 before the
    // session number and 04 before each extension word. Words are shown high byte first:
    // 0x12345678 becomes 12 34 56 78. The second case gives the words different values, so that a
    // swapped word or byte order would show.
    const Case cases[] = {
        {words(0, 0, 0, 0, {0, 0, 0, 0}), 1,
         "00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 02 00 01 "
         "04 00 00 00 00 04 00 00 00 00 04 00 00 00 00 04 00 00 00 00\n"},
        {words(0x12345678, 0x9ABCDEF0, 0x00000001, 0x80000000,
               {0x11111111, 0x22222222, 0x33333333, 0x4444ABCD}),
         0x0102,
         "00 00 10 12 34 56 78 9A BC DE F0 00 00 00 01 80 00 00 00 02 01 02 "
         "04 11 11 11 11 04 22 22 22 22 04 33 33 33 33 04 44 44 AB CD\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        emu.printer().setStatus(c.status);
        // The session number is part of the block: 0x0102 appears as 01 02 behind its count of 02.
        emu.printer().holdSession(c.session);
        const nuvtest::ProgramResult run = nuvcom({"-i", host(), "-status"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.shown);
        // The block has 42 bytes (3 + 16 + 3 + 4 * 5). Each takes three characters: two digits and
        // a space, or the newline after the last one.
        EXPECT_EQ(run.out.size(), 42u * 3u);
    }
}

TEST_F(NuvComTest, PrettyStatusNamesEveryFlagThatIsOn)
{
    // Every bit on: every flag's name, in flag order.
    emu.printer().setStatus(words(~0u, ~0u, ~0u, ~0u, {~0u, ~0u, ~0u, ~0u}));
    nuvtest::ProgramResult run = nuvcom({"-i", host(), "-status-pretty"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Eight words of eight digits give the 64 F's.
    std::string expected = "Flags: " + std::string(64, 'F') + ":0\nActive flags:\n";
    for (const nuvemu::StatusFlag& flag : nuvemu::StatusFlags::all()) {
        expected += std::string("  NUVARA_") + flag.name + "\n";
    }
    // Eight words of 32 bits make 256 flags. Without this check, a flag missing from the
    // emulator's table would only show as a difference in the long text.
    ASSERT_EQ(nuvemu::StatusFlags::all().size(), 256u);
    EXPECT_EQ(run.out, expected);

    // One bit at each end and one in between: the top bit of cfg is the first digit (8), the war
    // bit falls in the third group of eight digits, and the lowest bit of the last extension word
    // is the final digit.
    emu.printer().setStatus(words(0x80000000, 0, 0x00020000, 0, {0, 0, 0, 1}));
    run = nuvcom({"-i", host(), "-status-pretty"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Flags: 8000000000000000000200000000000000000000000000000000000000000001:0\n"
                       "Active flags:\n"
                       "  NUVARA_CFG_X01\n"
                       "  NUVARA_WAR_COVER_OPEN\n"
                       "  NUVARA_RSV_EX4_0X00000001\n");
}

TEST_F(NuvComTest, StatusThatCannotBeRead)
{
    // A printer that sends no status block: the request form still asks it.
    emu.printer().setStatusEnabled(false);
    nuvtest::ProgramResult run = nuvcom({"-i", host(), "-status"});
    EXPECT_EQ(run.exitCode, 3);
    // The hint about -rpst belongs to this error alone; the two failures below must print just
    // their first line.
    EXPECT_EQ(run.err, "Error: Communication error (nuvara_status() => NUVARA_RC_PRINTER_NOSTATUS).\n"
                       "Reading the status from this printer is not available.\n"
                       "To obtain status information, you may use the `-rpst` option.\n");
    EXPECT_EQ(run.out, "");

    // With session management on, the status request is refused before the
    // printer is asked.
    emu.printer().clearRecord();
    // The record was cleared just before, so the count of zero speaks for this run only.
    run = nuvcom({"-i", host(), "-s", "-rpst", "-status"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, "Error: Communication error (nuvara_status() => NUVARA_RC_SESSION_ENABLED).\n");
    EXPECT_EQ(emu.printer().exchangeCount(), 0u);

    // Nothing listens here. The pretty form fails through the same nuvara_status() call as the raw
    // one.
    run = nuvcom({"-i", "127.0.0.1:1", "-status-pretty"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, "Error: Communication error (nuvara_status() => NUVARA_RC_PRINTER_ENOCOM).\n");
}

TEST_F(NuvComTest, StatusByRequestAsksThePrinter)
{
    emu.printer().setStatus(words(0x80000000, 0, 0x00020000, 0, {0, 0, 0, 0}));
    const nuvtest::ProgramResult run = nuvcom({"-i", host(), "-rpst", "-status-pretty"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("  NUVARA_WAR_COVER_OPEN\n"), std::string::npos) << run.out;
    // With -rpst the status is fetched by a command of its own, and the record shows that it is
    // the only one sent.
    EXPECT_EQ(emu.printer().commands(), std::vector<std::string>{"Rpst"});
}
