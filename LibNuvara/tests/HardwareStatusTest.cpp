/*
 * Checks the flag numbering and bit layout of a hardware status against a table written out by
 * hand. The two mask tables are flattened by goldenFlags() into 256 entries of number, flag, word
 * and mask; one test proves that table complete, and another sets and clears each entry on an
 * all-zero and an all-one status. The esv flags form a second enum with a word of their own and
 * get the same treatment. The remaining tests cover values outside the enums, the count of
 * extension words, the build functions and an update without a connection.
 */
#include <nuvara/com/HardwareStatus.h>
#include <nuvara/com/MtarHwStatus.h>
#include <nuvara/com/NuvHwStatus.h>

#include "StatusTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace {

using nuvara::HardwareStatus;
using nuvara::NuvHwStatus;
using statustest::Word;
using statustest::words;

// One table entry: the number a flag must have, written as a plain integer, beside the enum name.
// Keeping both lets a test catch an enum value that has moved.
struct Cell
{
    int index;
    nuvara_flag_e flag;
};

// The flags that share one mask in the four words of a block. The column decides the word, so the
// order of the cells matters: in the first table the third cell of mask 0x00000200 is in WAR,
// although its flag is named NUVARA_INF_RIBBON_COMPATIBLE.
struct MaskRow
{
    std::uint32_t mask;
    std::array<Cell, 4> cells;
};

// The printer's bit assignment, laid out as the hardware documents it: one row
// per mask, one column per word. First block CFG, INF, WAR, ERR; second block
// EX1, EX2, EX3, EX4.
// clang-format off
const MaskRow kMainWords[] = {
    {0x80000000u, {{{0, NUVARA_CFG_X01}, {52, NUVARA_INF_CLAIM}, {151, NUVARA_WAR_POWER_SUPPLY}, {220, NUVARA_RSV_ERR_0X80000000}}}},
    {0x40000000u, {{{1, NUVARA_CFG_X02}, {53, NUVARA_INF_CARD_HOPPER}, {152, NUVARA_WAR_REMOVE_RIBBON}, {221, NUVARA_RSV_ERR_0X40000000}}}},
    {0x20000000u, {{{2, NUVARA_CFG_R02}, {54, NUVARA_INF_CARD_FEEDER}, {153, NUVARA_WAR_ASSOCIATION}, {181, NUVARA_ERR_HEAD_TEMP}}}},
    {0x10000000u, {{{3, NUVARA_CFG_X04}, {55, NUVARA_INF_CARD_FLIP}, {154, NUVARA_WAR_RECEPTACLE_OPEN}, {182, NUVARA_ERR_NO_OPTION}}}},
    {0x08000000u, {{{4, NUVARA_CFG_EXTENSION_1}, {56, NUVARA_INF_CARD_CONTACTLESS}, {155, NUVARA_WAR_REJECT_BOX_FULL}, {183, NUVARA_ERR_FEEDER_ERROR}}}},
    {0x04000000u, {{{5, NUVARA_CFG_S01}, {57, NUVARA_INF_CARD_SMART}, {156, NUVARA_WAR_CARD_ON_EJECT}, {184, NUVARA_ERR_RIBBON_ERROR}}}},
    {0x02000000u, {{{6, NUVARA_CFG_X20}, {58, NUVARA_INF_CARD_PRINT}, {157, NUVARA_WAR_WAIT_CARD}, {185, NUVARA_ERR_COVER_OPEN}}}},
    {0x01000000u, {{{7, NUVARA_CFG_TAVIK200}, {59, NUVARA_INF_CARD_EJECT}, {158, NUVARA_WAR_FEEDER_EMPTY}, {186, NUVARA_ERR_MECHANICAL}}}},
    {0x00800000u, {{{8, NUVARA_CFG_WIFI}, {60, NUVARA_INF_PRINTER_MASTER}, {211, NUVARA_RSV_WAR_0X00800000}, {187, NUVARA_ERR_REJECT_BOX_FULL}}}},
    {0x00400000u, {{{9, NUVARA_CFG_ETHERNET}, {61, NUVARA_INF_PCSVC_LOCKED}, {212, NUVARA_RSV_WAR_0X00400000}, {188, NUVARA_ERR_BAD_RIBBON}}}},
    {0x00200000u, {{{10, NUVARA_CFG_USB_OVER_IP}, {62, NUVARA_INF_SLEEP_MODE}, {159, NUVARA_WAR_COOLING}, {189, NUVARA_ERR_RIBBON_ENDED}}}},
    {0x00100000u, {{{11, NUVARA_CFG_FLIP}, {63, NUVARA_INF_UNKNOWN_RIBBON}, {160, NUVARA_WAR_HOPPER_FULL}, {190, NUVARA_ERR_HOPPER_FULL}}}},
    {0x00080000u, {{{12, NUVARA_CFG_CONTACTLESS}, {64, NUVARA_INF_RIBBON_LOW}, {161, NUVARA_WAR_RIBBON_ENDED}, {191, NUVARA_ERR_BLANK_TRACK}}}},
    {0x00040000u, {{{13, NUVARA_CFG_SMART}, {65, NUVARA_INF_CLEANING_MANDATORY}, {162, NUVARA_WAR_PRINTER_LOCKED}, {192, NUVARA_ERR_MAGNETIC_DATA}}}},
    {0x00020000u, {{{14, NUVARA_CFG_MAGNETIC}, {66, NUVARA_INF_CLEANING}, {163, NUVARA_WAR_COVER_OPEN}, {193, NUVARA_ERR_READ_MAGNETIC}}}},
    {0x00010000u, {{{15, NUVARA_CFG_REWRITE}, {67, NUVARA_INF_RESET}, {164, NUVARA_WAR_NO_RIBBON}, {194, NUVARA_ERR_WRITE_MAGNETIC}}}},
    {0x00008000u, {{{16, NUVARA_CFG_FEED_MANUALLY}, {68, NUVARA_INF_CLEAN_OUTWARRANTY}, {165, NUVARA_WAR_UNSUPPORTED_RIBBON}, {195, NUVARA_ERR_FEATURE}}}},
    {0x00004000u, {{{17, NUVARA_CFG_FEED_BY_CDE}, {69, NUVARA_INF_CLEAN_LAST_OUTWARRANTY}, {213, NUVARA_RSV_WAR_0X00004000}, {196, NUVARA_ERR_RET_TEMPERATURE}}}},
    {0x00002000u, {{{18, NUVARA_CFG_FEED_BY_FEEDER}, {70, NUVARA_INF_CLEAN_2ND_PASS}, {166, NUVARA_WAR_NO_CLEAR}, {197, NUVARA_ERR_CLEAR_ERROR}}}},
    {0x00001000u, {{{19, NUVARA_CFG_EJECT_REVERSE}, {71, NUVARA_INF_READY_FOR_CLEANING}, {167, NUVARA_WAR_CLEAR_END}, {198, NUVARA_ERR_CLEAR_ENDED}}}},
    {0x00000800u, {{{20, NUVARA_CFG_FEED_CDE_REVERSE}, {72, NUVARA_INF_CLEANING_ADVANCED}, {168, NUVARA_WAR_CLEAR_UNSUPPORTED}, {199, NUVARA_ERR_BAD_CLEAR}}}},
    {0x00000400u, {{{21, NUVARA_CFG_EXTENDED_RESOLUTION}, {73, NUVARA_INF_WRONG_ZONE_RIBBON}, {169, NUVARA_WAR_REJECT_BOX_COVER_OPEN}, {200, NUVARA_ERR_REJECT_BOX_COVER_OPEN}}}},
    {0x00000200u, {{{22, NUVARA_CFG_LCD}, {74, NUVARA_INF_RIBBON_CHANGED}, {84, NUVARA_INF_RIBBON_COMPATIBLE}, {201, NUVARA_ERR_CARD_ON_EJECT}}}},
    {0x00000100u, {{{23, NUVARA_CFG_LOCK}, {75, NUVARA_INF_CLEANING_REQUIRED}, {170, NUVARA_WAR_FEEDER_OPEN}, {202, NUVARA_ERR_NO_CARD_INSERTED}}}},
    {0x00000080u, {{{24, NUVARA_CFG_OEM}, {76, NUVARA_INF_PRINTING_RUNNING}, {214, NUVARA_RSV_WAR_0X00000080}, {203, NUVARA_ERR_FEEDER_OPEN}}}},
    {0x00000040u, {{{25, NUVARA_CFG_JIS_MAG_HEAD}, {77, NUVARA_INF_ENCODING_RUNNING}, {215, NUVARA_RSV_WAR_0X00000040}, {204, NUVARA_ERR_INTERNAL_PRINTER}}}},
    {0x00000020u, {{{26, NUVARA_CFG_REJECT_SLOT}, {78, NUVARA_INF_CLEANING_RUNNING}, {216, NUVARA_RSV_WAR_0X00000020}, {222, NUVARA_RSV_ERR_0X00000020}}}},
    {0x00000010u, {{{27, NUVARA_CFG_IO_EXT}, {79, NUVARA_INF_WRONG_ZONE_ALERT}, {217, NUVARA_RSV_WAR_0X00000010}, {223, NUVARA_RSV_ERR_0X00000010}}}},
    {0x00000008u, {{{28, NUVARA_CFG_MONO_ONLY}, {80, NUVARA_INF_WRONG_ZONE_EXPIRED}, {218, NUVARA_RSV_WAR_0X00000008}, {224, NUVARA_RSV_ERR_0X00000008}}}},
    {0x00000004u, {{{29, NUVARA_CFG_TAVIK100}, {81, NUVARA_INF_SYNCH_CARDELO}, {171, NUVARA_WAR_SYSTEM}, {225, NUVARA_RSV_ERR_0X00000004}}}},
    {0x00000002u, {{{30, NUVARA_CFG_LISQ}, {82, NUVARA_INF_UPDATING_FIRMWARE}, {219, NUVARA_RSV_WAR_0X00000002}, {226, NUVARA_RSV_ERR_0X00000002}}}},
    {0x00000001u, {{{31, NUVARA_CFG_WIFI_ENA}, {83, NUVARA_INF_BUSY}, {172, NUVARA_WAR_KVD_NO_AUTO}, {205, NUVARA_ERR_HARDWARE}}}},
};

// A flag's prefix does not tell its word. In EX1, for example, 0x00800000 is an INF flag between
// two CFG ones. The numbers follow the prefixes instead: CFG 0 to 51, INF 52 to 150, WAR 151 to
// 180, ERR 181 to 210 and RSV 211 to 255, which is why they jump about within a column. The top
// bit of the four words holds NUVARA_CFG_EXTENSION_2 to NUVARA_CFG_EXTENSION_5.
const MaskRow kExtensionWords[] = {
    {0x80000000u, {{{32, NUVARA_CFG_EXTENSION_2}, {45, NUVARA_CFG_EXTENSION_3}, {47, NUVARA_CFG_EXTENSION_4}, {51, NUVARA_CFG_EXTENSION_5}}}},
    {0x40000000u, {{{33, NUVARA_CFG_KIOSK}, {104, NUVARA_INF_SA_PROCESSING}, {124, NUVARA_INF_RETRANSFER_RUNNING}, {227, NUVARA_RSV_EX4_0X40000000}}}},
    {0x20000000u, {{{34, NUVARA_CFG_KIVRA}, {105, NUVARA_INF_SCP_PROCESSING}, {125, NUVARA_INF_HEATING}, {150, NUVARA_INF_INDENTING_LOW}}}},
    {0x10000000u, {{{35, NUVARA_CFG_OSKEL}, {106, NUVARA_INF_OPT_PROCESSING}, {126, NUVARA_INF_RX_COM_ALIVE}, {180, NUVARA_WAR_INDENTING_NO_RIBBON}}}},
    {0x08000000u, {{{36, NUVARA_CFG_DORVA}, {107, NUVARA_INF_X08_PRINTER_UNLOCKED}, {127, NUVARA_INF_CARD_MAN_FEED}, {228, NUVARA_RSV_EX4_0X08000000}}}},
    {0x04000000u, {{{37, NUVARA_CFG_GISTO}, {108, NUVARA_INF_X08_FEEDER_OPEN}, {128, NUVARA_INF_HEAT_ROLLER_WORN_OUT}, {229, NUVARA_RSV_EX4_0X04000000}}}},
    {0x02000000u, {{{38, NUVARA_CFG_SCANNER}, {109, NUVARA_INF_X08_EJECTBOX_FULL}, {129, NUVARA_INF_ETH_CONF_CHANGED}, {230, NUVARA_RSV_EX4_0X02000000}}}},
    {0x01000000u, {{{39, NUVARA_CFG_MEM_LAMINATION_MODULE_2}, {110, NUVARA_INF_X08_PRINT_UNLOCKED}, {48, NUVARA_CFG_REGULATION_TEMP_HMD}, {231, NUVARA_RSV_EX4_0X01000000}}}},
    {0x00800000u, {{{85, NUVARA_INF_NO_LAMINATION_TO_DO}, {46, NUVARA_CFG_LAMINATION_MODULE_2}, {130, NUVARA_INF_LOCK}, {232, NUVARA_RSV_EX4_0X00800000}}}},
    {0x00400000u, {{{40, NUVARA_CFG_SEICO_FEEDER}, {111, NUVARA_INF_LAMINATE_UNKNOWN}, {131, NUVARA_INF_LIFT_CARD_INSIDE}, {233, NUVARA_RSV_EX4_0X00400000}}}},
    {0x00200000u, {{{41, NUVARA_CFG_KYTRONIC_FEEDER}, {112, NUVARA_INF_LAMINATE_LOW}, {132, NUVARA_INF_LIFT_POS_EMBOSSER}, {234, NUVARA_RSV_EX4_0X00200000}}}},
    {0x00100000u, {{{42, NUVARA_CFG_HOPPER}, {113, NUVARA_INF_LAMI_CARD}, {133, NUVARA_INF_LIFT_POS_TROLLEY}, {235, NUVARA_RSV_EX4_0X00100000}}}},
    {0x00080000u, {{{43, NUVARA_CFG_LAMINATOR}, {114, NUVARA_INF_LAMI_CLEANING_RUNNING}, {134, NUVARA_INF_LAMI_CLEANING}, {236, NUVARA_RSV_EX4_0X00080000}}}},
    {0x00040000u, {{{86, NUVARA_INF_LAMI_ALLOW_TO_INSERT}, {115, NUVARA_INF_LAMI_UPDATING_FIRMWARE}, {135, NUVARA_INF_UNLOCKED}, {237, NUVARA_RSV_EX4_0X00040000}}}},
    {0x00020000u, {{{87, NUVARA_INF_LAMINATING_RUNNING}, {116, NUVARA_INF_LAMI_READY_FOR_CLEANING}, {136, NUVARA_INF_BEZEL_CARD_OUTSIDE}, {238, NUVARA_RSV_EX4_0X00020000}}}},
    {0x00010000u, {{{88, NUVARA_INF_CLEAN_REMINDER}, {117, NUVARA_INF_CARD_REAR}, {137, NUVARA_INF_BEZEL_CARD_RE_INSERT}, {239, NUVARA_RSV_EX4_0X00010000}}}},
    {0x00008000u, {{{89, NUVARA_INF_LAMI_TEMP_NOT_READY}, {173, NUVARA_WAR_NO_LAMINATE}, {138, NUVARA_INF_BEZEL_CARD_EJECT}, {240, NUVARA_RSV_EX4_0X00008000}}}},
    {0x00004000u, {{{90, NUVARA_INF_SYNCHRONOUS_MODE}, {174, NUVARA_WAR_LAMI_COVER_OPEN}, {139, NUVARA_INF_BEZEL_CARD_INSERT}, {241, NUVARA_RSV_EX4_0X00004000}}}},
    {0x00002000u, {{{91, NUVARA_INF_LCD_BUT_ACK}, {175, NUVARA_WAR_LAMINATE_END}, {140, NUVARA_INF_TROLLEY_POSITION}, {242, NUVARA_RSV_EX4_0X00002000}}}},
    {0x00001000u, {{{92, NUVARA_INF_LCD_BUT_OK}, {176, NUVARA_WAR_LAMI_HOPPER_FULL}, {141, NUVARA_INF_INDENTING_RUNNING}, {243, NUVARA_RSV_EX4_0X00001000}}}},
    {0x00000800u, {{{93, NUVARA_INF_LCD_BUT_RETRY}, {177, NUVARA_WAR_LAMINATE_UNSUPPORTED}, {142, NUVARA_INF_CARD_IN_TROLLEY}, {244, NUVARA_RSV_EX4_0X00000800}}}},
    {0x00000400u, {{{94, NUVARA_INF_LCD_BUT_CANCEL}, {118, NUVARA_INF_CLEAR_UNKNOWN}, {178, NUVARA_WAR_LIFT_POSITION}, {245, NUVARA_RSV_EX4_0X00000400}}}},
    {0x00000200u, {{{44, NUVARA_CFG_BEZEL}, {119, NUVARA_INF_CLEAR_LOW}, {179, NUVARA_WAR_TROLLEY_POSITION}, {246, NUVARA_RSV_EX4_0X00000200}}}},
    {0x00000100u, {{{95, NUVARA_INF_FEEDER_NEAR_EMPTY}, {120, NUVARA_INF_WRONG_ZONE_CLEAR}, {143, NUVARA_INF_REJECTBOX1_FULL}, {247, NUVARA_RSV_EX4_0X00000100}}}},
    {0x00000080u, {{{96, NUVARA_INF_FEEDER1_EMPTY}, {206, NUVARA_ERR_LAMI_TEMPERATURE}, {49, NUVARA_CFG_BRIDGE}, {248, NUVARA_RSV_EX4_0X00000080}}}},
    {0x00000040u, {{{97, NUVARA_INF_FEEDER2_EMPTY}, {207, NUVARA_ERR_LAMINATE}, {144, NUVARA_INF_CARD_BRIDGE}, {249, NUVARA_RSV_EX4_0X00000040}}}},
    {0x00000020u, {{{98, NUVARA_INF_FEEDER3_EMPTY}, {208, NUVARA_ERR_LAMI_MECHANICAL}, {50, NUVARA_CFG_INDENTING}, {250, NUVARA_RSV_EX4_0X00000020}}}},
    {0x00000010u, {{{99, NUVARA_INF_FEEDER4_EMPTY}, {209, NUVARA_ERR_LAMINATE_END}, {145, NUVARA_INF_CARD_INDENTING}, {251, NUVARA_RSV_EX4_0X00000010}}}},
    {0x00000008u, {{{100, NUVARA_INF_FEEDER1_NEAR_EMPTY}, {210, NUVARA_ERR_LAMI_COVER_OPEN}, {146, NUVARA_INF_BRIDGE_UPDATING_FIRMWARE}, {252, NUVARA_RSV_EX4_0X00000008}}}},
    {0x00000004u, {{{101, NUVARA_INF_FEEDER2_NEAR_EMPTY}, {121, NUVARA_INF_CLEAR_CHANGED}, {147, NUVARA_INF_PHYSICAL_COVER_OPEN}, {253, NUVARA_RSV_EX4_0X00000004}}}},
    {0x00000002u, {{{102, NUVARA_INF_FEEDER3_NEAR_EMPTY}, {122, NUVARA_INF_WRONG_ZONE_CLEAR_ALERT}, {148, NUVARA_INF_CASSETTE_PRESENCE}, {254, NUVARA_RSV_EX4_0X00000002}}}},
    {0x00000001u, {{{103, NUVARA_INF_FEEDER4_NEAR_EMPTY}, {123, NUVARA_INF_WRONG_ZONE_CLEAR_EXPIRED}, {149, NUVARA_INF_FLASHDRIVE_COPY}, {255, NUVARA_RSV_EX4_0X00000001}}}},
};
// clang-format on

struct GoldenFlag
{
    // The expected value of the enum constant, kept apart from the constant itself.
    int index;
    nuvara_flag_e flag;
    // Also serves, cast to int, as the position in the array that words() returns: CFG is 0, ERR
    // is 3, EX4 is 7.
    Word word;
    std::uint32_t mask;
};

// Flattens both tables, 32 rows of 4 cells each, into 256 entries. For mask 0x08000000 the fourth
// cell of the first table becomes number 183, NUVARA_ERR_FEEDER_ERROR, word ERR.
std::vector<GoldenFlag> goldenFlags()
{
    std::vector<GoldenFlag> all;
    // These two lists give the columns their meaning and must stay in the column order of the
    // tables; swapping two names would assign 32 flags each to the wrong word.
    const Word mainWords[] = {Word::CFG, Word::INF, Word::WAR, Word::ERR};
    const Word extWords[] = {Word::EX1, Word::EX2, Word::EX3, Word::EX4};
    for (const MaskRow& row : kMainWords) {
        for (int w = 0; w < 4; ++w) {
            all.push_back({row.cells[w].index, row.cells[w].flag, mainWords[w], row.mask});
        }
    }
    for (const MaskRow& row : kExtensionWords) {
        for (int w = 0; w < 4; ++w) {
            all.push_back({row.cells[w].index, row.cells[w].flag, extWords[w], row.mask});
        }
    }
    return all;
}

// The counterpart of GoldenFlag for the second enum. It needs no word, since these flags are all
// kept in the value that esv() returns.
struct GoldenEsv
{
    int value;
    nuvara_esv_flag_e flag;
    std::uint32_t mask;
};

// Numbers go on where the other enum ends, at 256, and the bit follows from the number: 260 is 256
// + 4, so its mask is 1 << 4, or 0x10.
const GoldenEsv kEsvFlags[] = {
    {256, NUVARA_ESV_STATUS_DISABLED, 0x01},
    {257, NUVARA_ESV_SUPERVISED, 0x02},
    {258, NUVARA_ESV_SUPERVISION_INITIALIZING, 0x04},
    {259, NUVARA_ESV_SUPERVISION_DECIDED, 0x08},
    {260, NUVARA_ESV_OFFLINE, 0x10},
    {261, NUVARA_ESV_SLEEP_MODE_FULL, 0x20},
    {262, NUVARA_RSV_ESV_0X00000040, 0x40},
};

// Names an entry by number and word for failure messages, because the bare mask occurs once in
// each of the eight words.
std::string describe(const GoldenFlag& golden)
{
    return "flag " + std::to_string(golden.index) + " in " + statustest::wordName(golden.word);
}

TEST(HardwareStatusTest, GoldenTableCoversEveryBitOnceAndEveryIndexOnce)
{
    // Guards the golden table itself against a slip in typing.
    std::set<int> indices;
    // Word and mask together identify a bit; the mask alone repeats across words.
    std::set<std::pair<int, std::uint32_t>> bits;
    for (const GoldenFlag& golden : goldenFlags()) {
        // insert() reports false in its second member when the value was already there, so a
        // duplicate is named at once and not only seen in the final count.
        EXPECT_TRUE(indices.insert(golden.index).second) << golden.index;
        EXPECT_TRUE(bits.insert({static_cast<int>(golden.word), golden.mask}).second) << describe(golden);
    }
    // 256 different numbers with smallest 0 and largest 255 leave no room for a gap.
    EXPECT_EQ(indices.size(), 256u);
    EXPECT_EQ(*indices.begin(), 0);
    EXPECT_EQ(*indices.rbegin(), 255);
    // Eight words of 32 bits are 256 places, so that many different pairs of word and single-bit
    // mask fill them all.
    EXPECT_EQ(bits.size(), 256u);
}

TEST(HardwareStatusTest, EveryFlagHasItsNumberWordAndBit)
{
    const std::vector<GoldenFlag> all = goldenFlags();
    // 64 hex digits are eight words of 8 digits, each 0xFFFFFFFF.
    const NuvHwStatus allOnes = statustest::fromText(std::string(64, 'F') + ":0");
    for (const GoldenFlag& golden : all) {
        SCOPED_TRACE(describe(golden));
        EXPECT_EQ(static_cast<int>(golden.flag), golden.index);

        // On a zeroed status: exactly this bit of this word, and only this flag on.
        NuvHwStatus status;
        status.set(golden.flag, true);
        std::array<std::uint32_t, 8> expected{};
        // Only one of the eight words is expected to be non-zero. For flag 183 that is position 3
        // with 0x08000000.
        expected[static_cast<int>(golden.word)] = golden.mask;
        EXPECT_EQ(words(status), expected);
        // Asks for all 256 flags each time, so two flags that share a bit are found from either
        // side.
        for (const GoldenFlag& other : all) {
            EXPECT_EQ(status.isOn(other.flag), other.index == golden.index) << "flag " << other.index;
        }
        status.set(golden.flag, false);
        EXPECT_EQ(words(status), (std::array<std::uint32_t, 8>{}));

        // On a status with every bit set: clearing takes out only this bit.
        NuvHwStatus full = allOnes;
        full.set(golden.flag, false);
        std::array<std::uint32_t, 8> cleared;
        cleared.fill(0xFFFFFFFFu);
        // All ones except the flag's own bit: for mask 0x00000001 the word must become 0xFFFFFFFE.
        cleared[static_cast<int>(golden.word)] = ~golden.mask;
        EXPECT_EQ(words(full), cleared);
        EXPECT_FALSE(full.isOn(golden.flag));
        full.set(golden.flag, true);
        // Setting the flag again has to lead back to the start, which shows that the clearing lost
        // nothing else.
        EXPECT_EQ(full, allOnes);
    }
}

TEST(HardwareStatusTest, EveryEsvFlagHasItsNumberAndBit)
{
    for (const GoldenEsv& golden : kEsvFlags) {
        SCOPED_TRACE(golden.value);
        EXPECT_EQ(static_cast<int>(golden.flag), golden.value);
        NuvHwStatus status;
        status.set(golden.flag, true);
        EXPECT_EQ(status.esv(), golden.mask);
        // These flags must not spill into the eight words, although their low masks would be valid
        // bits there too.
        EXPECT_EQ(words(status), (std::array<std::uint32_t, 8>{}));
        for (const GoldenEsv& other : kEsvFlags) {
            // Exactly one flag of this enum may be on; the others are asked as well.
            EXPECT_EQ(status.isOn(other.flag), other.value == golden.value) << other.value;
        }
        status.set(golden.flag, false);
        EXPECT_EQ(status.esv(), 0u);
    }
}

// Fixes what a default-constructed status is. Other tests compare against NuvHwStatus() to prove
// that nothing was stored, and they depend on this state.
TEST(HardwareStatusTest, ZeroedStatusHasNoFlagOn)
{
    const NuvHwStatus status;
    EXPECT_EQ(status.type(), NUVARA_TYPE_NUVARA);
    EXPECT_EQ(words(status), (std::array<std::uint32_t, 8>{}));
    // No extension words are counted at the start, yet words() still gives eight values, with the
    // missing ones as zero.
    EXPECT_EQ(status.extensionCount(), 0);
    EXPECT_EQ(status.esv(), 0u);
    // Walks the numbers and not the table, so this check does not depend on the golden entries.
    for (int flag = 0; flag <= 255; ++flag) {
        EXPECT_FALSE(status.isOn(static_cast<nuvara_flag_e>(flag))) << flag;
    }
    for (int flag = 256; flag <= 262; ++flag) {
        EXPECT_FALSE(status.isOn(static_cast<nuvara_esv_flag_e>(flag))) << flag;
    }
}

TEST(HardwareStatusTest, SettingAFlagTouchesOnlyItsOwnBit)
{
    NuvHwStatus status;
    status.set(NUVARA_ERR_FEEDER_ERROR, true);
    // The fourth position is ERR, and 0x08000000 is the mask of this flag in the main table.
    EXPECT_EQ(words(status), (std::array<std::uint32_t, 8>{0, 0, 0, 0x08000000u, 0, 0, 0, 0}));
    EXPECT_EQ(status.esv(), 0u);
    EXPECT_TRUE(status.isOn(NUVARA_ERR_FEEDER_ERROR));
    status.set(NUVARA_ERR_FEEDER_ERROR, false);
    EXPECT_EQ(words(status), (std::array<std::uint32_t, 8>{}));

    // An information flag that the hardware keeps in the warning word.
    status.set(NUVARA_INF_RIBBON_COMPATIBLE, true);
    // The word follows from the table and not from the prefix, so war() changes and inf() stays
    // zero.
    EXPECT_EQ(status.war(), 0x00000200u);
    EXPECT_EQ(status.inf(), 0u);

    // Setting twice, or clearing a flag that is off, changes nothing else.
    status.set(NUVARA_INF_RIBBON_COMPATIBLE, true);
    status.set(NUVARA_WAR_COVER_OPEN, false);
    // Only the bit from the first set is left. A version that toggled would have cleared it at the
    // second set, and would have turned on the cover flag at the clear.
    EXPECT_EQ(words(status), (std::array<std::uint32_t, 8>{0, 0, 0x00000200u, 0, 0, 0, 0, 0}));
}

// The two enums have separate ranges: 256 and 262 are valid esv flags but no nuvara_flag_e, while
// 0 and 255 are the reverse. A value from the wrong range must be ignored and not be mapped to a
// bit.
TEST(HardwareStatusTest, ValuesThatAreNotFlagsAreOffAndChangeNothing)
{
    // Starts with every bit on, so that a clear which lands on a wrong bit becomes visible; on a
    // zeroed status it would go unnoticed.
    NuvHwStatus status = statustest::fromText(std::string(64, 'F') + ":0");
    // Turns on 0x01, 0x10 and 0x40, so the esv value also has bits that a stray clear could
    // remove.
    for (nuvara_esv_flag_e flag :
         {NUVARA_ESV_STATUS_DISABLED, NUVARA_ESV_OFFLINE, NUVARA_RSV_ESV_0X00000040}) {
        status.set(flag, true);
    }
    const NuvHwStatus before = status;
    // Includes both neighbours of the valid range and the extremes of int, where a bounds check
    // that subtracts first could overflow.
    for (int value : {-1, 256, 262, 263, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(status.isOn(static_cast<nuvara_flag_e>(value)));
        status.set(static_cast<nuvara_flag_e>(value), false);
        EXPECT_EQ(status, before);
    }
    // 255 and 263 are the values just outside the esv range of 256 to 262.
    for (int value : {-1, 0, 255, 263, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(status.isOn(static_cast<nuvara_esv_flag_e>(value)));
        status.set(static_cast<nuvara_esv_flag_e>(value), false);
        EXPECT_EQ(status, before);
    }
}

TEST(HardwareStatusTest, SettingEveryFlagFillsTheEightWordsOnly)
{
    // 40 digits are five words: the four main ones and EX1.
    NuvHwStatus status = statustest::fromText(std::string(40, '0') + ":0"); // one extension word
    status.set(NUVARA_ESV_OFFLINE, true);
    // Also sets flags of EX2 to EX4, beyond the one extension word that this status came with.
    for (int flag = 0; flag <= 255; ++flag) {
        status.set(static_cast<nuvara_flag_e>(flag), true);
    }
    std::array<std::uint32_t, 8> full;
    full.fill(0xFFFFFFFFu);
    EXPECT_EQ(words(status), full);
    // Still only the offline flag set above; the 256 flags do not reach the esv value.
    EXPECT_EQ(status.esv(), 0x10u);
    // The count tells how many extension words were received. Setting a flag in a later word fills
    // that word but leaves the count at 1.
    EXPECT_EQ(status.extensionCount(), 1);
    EXPECT_EQ(status.type(), NUVARA_TYPE_NUVARA);
}

// The build functions return a plain pointer that the caller owns, hence the unique_ptr around
// each result. Callers have to expect null, both for a missing argument and for a type that is no
// family.
TEST(HardwareStatusTest, BuildAnswersAZeroedStatusOfTheFamilyOrNull)
{
    EXPECT_EQ(HardwareStatus::build(nullptr), nullptr);

    const std::unique_ptr<HardwareStatus> text(HardwareStatus::buildForType(NUVARA_TYPE_NUVARA));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->type(), NUVARA_TYPE_NUVARA);
    // The cast checks the class actually built, since type() alone would only show what the object
    // says of itself. It also guards the dereference in the next check.
    ASSERT_NE(dynamic_cast<NuvHwStatus*>(text.get()), nullptr);
    EXPECT_EQ(*dynamic_cast<NuvHwStatus*>(text.get()), NuvHwStatus());

    const std::unique_ptr<HardwareStatus> montaro(HardwareStatus::buildForType(NUVARA_TYPE_MONTARO));
    ASSERT_NE(montaro, nullptr);
    EXPECT_EQ(montaro->type(), NUVARA_TYPE_MONTARO);
    EXPECT_NE(dynamic_cast<nuvara::MtarHwStatus*>(montaro.get()), nullptr);

    // Other values are no family.
    for (int type : {0, 3, -1}) {
        // The numbers are cast because a type may come from outside the enum; each must be
        // answered with null and not with a default family.
        EXPECT_EQ(HardwareStatus::buildForType(static_cast<nuvara_type_e>(type)), nullptr) << type;
    }
}

TEST(HardwareStatusTest, UpdateWithoutConnectionFailsAndChangesNothing)
{
    // Starts from four non-zero words, so that an update which resets the status before it looks
    // at the connection would be noticed.
    NuvHwStatus status = statustest::fromText("0123456789ABCDEF0123456789ABCDEF:5");
    const NuvHwStatus before = status;
    EXPECT_FALSE(status.updateWith(nullptr));
    EXPECT_EQ(status, before);
}

} // namespace
