/*
 * Pins the numbers and names of unexpected events and actions, in both directions. Events are
 * compared with a complete table written out in the test, by size and then entry by entry. Actions
 * exist both as arrays, where the position of a row counts, and as maps, which are looked up by
 * key. A renamed, renumbered, added or dropped entry makes a check fail, so such a change has to
 * be made here as well.
 */
#include <nuvcore/print/Global.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using nuvcore::print::Global;
using nuvcore::type::ActionEventTypeEnum;
using nuvcore::type::UnexpectedEventEnum;

TEST(EventNames, EveryUnexpectedEventBothWays)
{
    // Written as literals and not derived from the enum, so the enum and its tables cannot drift
    // together unnoticed. A new event needs a row here and a higher count in the size checks
    // below.
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "NONE"},
        {1, "PRINTER_OFFLINE"},
        {2, "PRINTER_SUPERVISION_UNINITIALIZED"},
        {3, "PRINTER_SUPERVISION_INITIALIZING"},
        {4, "PRINTER_STATUS_DISABLED"},
        {5, "PRINTER_NOT_SUPERVISED"},
        {6, "BUSY"},
        {7, "INTERNALERROR"},
        {8, "PRINT_RESULT_RAW_DATA_NOT_SYNCH"},
        {9, "SPOOLER_JOB_DELETION"},
        {10, "INF_LAMI_TEMP_NOT_READY"},
        {11, "INF_LAMINATE_LOW"},
        {12, "INF_LAMINATE_UNKNOWN"},
        {13, "INF_LAMI_CLEANING"},
        {14, "DEF_LAMI_COVER_OPEN"},
        {15, "DEF_LAMI_HOPPER_FULL"},
        {16, "DEF_LAMINATE_END"},
        {17, "DEF_LAMINATE_UNSUPPORTED"},
        {18, "DEF_NO_LAMINATE"},
        {19, "ERR_LAMI_COVER_OPEN"},
        {20, "ERR_LAMI_MECHANICAL"},
        {21, "ERR_LAMI_TEMPERATURE"},
        {22, "ERR_LAMINATE"},
        {23, "ERR_LAMINATE_END"},
        {24, "CFG_EXTENDED_RESOLUTION"},
        {25, "CFG_FLIP"},
        {26, "CFG_MAGNETIC"},
        {27, "INF_CLEAN_2ND_PASS"},
        {28, "INF_CLEAN_LAST_OUTWARRANTY"},
        {29, "INF_CLEANING"},
        {30, "INF_CLEANING_ADVANCED"},
        {31, "INF_CLEANING_REQUIRED"},
        {32, "INF_FEEDER_NEAR_EMPTY"},
        {33, "INF_HEATING"},
        {34, "INF_RIBBON_LOW"},
        {35, "INF_SLEEP_MODE_FULL"},
        {36, "INF_UNKNOWN_RIBBON1"},
        {37, "INF_UNKNOWN_RIBBON2"},
        {38, "INF_WRONG_ZONE_ALERT"},
        {39, "INF_WRONG_ZONE_RIBBON"},
        {40, "INF_WRONG_ZONE_EXPIRED"},
        {41, "DEF_CARD_ON_EJECT"},
        {42, "DEF_COOLING"},
        {43, "DEF_COVER_OPEN"},
        {44, "DEF_FEEDER_EMPTY"},
        {45, "DEF_FEEDER_OPEN"},
        {46, "DEF_HOPPER_FULL"},
        {47, "DEF_NO_RIBBON"},
        {48, "DEF_POWER_SUPPLY"},
        {49, "DEF_PRINTER_LOCKED"},
        {50, "DEF_RECEPTACLE_OPEN"},
        {51, "DEF_REJECT_BOX_FULL"},
        {52, "DEF_REMOVE_RIBBON"},
        {53, "DEF_RIBBON_ENDED"},
        {54, "DEF_UNSUPPORTED_RIBBON"},
        {55, "DEF_WAIT_CARD"},
        {56, "ERR_BAD_RIBBON"},
        {57, "ERR_BLANK_TRACK"},
        {58, "ERR_CARD_ON_EJECT"},
        {59, "ERR_COVER_OPEN"},
        {60, "ERR_FEATURE"},
        {61, "ERR_FEEDER_ERROR"},
        {62, "ERR_FEEDER_OPEN"},
        {63, "ERR_HEAD_TEMP"},
        {64, "ERR_HOPPER_FULL"},
        {65, "ERR_MAGNETIC_DATA"},
        {66, "ERR_MECHANICAL"},
        {67, "ERR_NO_CARD_INSERTED"},
        {68, "ERR_NO_OPTION"},
        {69, "ERR_READ_MAGNETIC"},
        {70, "ERR_REJECT_BOX_FULL"},
        {71, "ERR_RIBBON_ENDED"},
        {72, "ERR_RIBBON_ERROR"},
        {73, "ERR_WRITE_MAGNETIC"},
        {74, "DEF_NO_CLEAR"},
        {75, "DEF_CLEAR_UNSUPPORTED"},
        {76, "DEF_REJECT_BOX_COVER_OPEN"},
        {77, "ERR_REJECT_BOX_COVER_OPEN"},
        {78, "ERR_RET_TEMPERATURE"},
        {79, "ERR_CLEAR_ERROR"},
        {80, "DEF_CLEAR_ENDED"},
        {81, "ERR_CLEAR_ENDED"},
        {82, "ERR_BAD_CLEAR"},
        {83, "INF_CLEAR_UNKNOWN"},
        {84, "INF_CLEAR_LOW"},
        {85, "INF_WRONG_ZONE_CLEAR"},
        {86, "INF_WRONG_ZONE_CLEAR_ALERT"},
        {87, "INF_WRONG_ZONE_CLEAR_EXPIRED"},
        {88, "MONTARO_PRINT_RESULT_RAW_DATA_NOT_SYNCH"},
        {89, "MONTARO_PRINT_ENABLE_RAW_DATA_NOT_SYNCH"},
        {90, "MONTARO_LAMINATION_RESULT_RAW_DATA_NOT_SYNCH"},
        {91, "MONTARO_SPE_ERROR_WARNING"},
        {92, "MONTARO_SPE_LAMI_ERROR_WARNING"},
        {93, "MONTARO_LAM_WAIT_CARD_INSERTION"},
        {94, "MONTARO_LAM_WAIT_CARD_INSERTION_PASSED_ONCE"},
        {95, "MONTARO_DEF_FEEDER_EMPTY"},
        {96, "MONTARO_ERR_FEEDER_EMPTY"},
        {97, "MONTARO_DEF_COVER_OPEN"},
        {98, "MONTARO_ERR_COVER_OPEN"},
        {99, "MONTARO_DEF_TEMP_TOOLOW"},
        {100, "MONTARO_DEF_RIBBON_ENDED"},
        {101, "MONTARO_ERR_RIBBON_ENDED"},
        {102, "MONTARO_DEF_RIBBON_ERROR"},
        {103, "MONTARO_ERR_RIBBON_ERROR"},
        {104, "MONTARO_DEF_FILM_ENDED"},
        {105, "MONTARO_ERR_FILM_ENDED"},
        {106, "MONTARO_DEF_FILM_ERROR"},
        {107, "MONTARO_ERR_FILM_ERROR"},
        {108, "MONTARO_DEF_RIBBON_FILM_ENDED"},
        {109, "MONTARO_ERR_RIBBON_FILM_ENDED"},
        {110, "MONTARO_ERR_CARD_JAM"},
        {111, "MONTARO_ERR_SERVICE_CALL"},
        {112, "MONTARO_ERR_READ_MAGNETIC"},
        {113, "MONTARO_ERR_WRITE_MAGNETIC"},
        {114, "MONTARO_ERR_IC_ERROR"},
        {115, "MONTARO_INF_UNKNOWN_RIBBON"},
        {116, "MONTARO_ERR_MANUAL_REQUIRED"},
        {117, "MONTARO_OPT_MAGNETIC"},
        {118, "MONTARO_OPT_MAGNETIC_JIS2"},
    };
    // Numbers 0 to 118 make 119 rows. The sizes of both maps are compared too, because the loop
    // looks up only the rows listed here and would miss a surplus entry.
    ASSERT_EQ(expected.size(), 119u);
    EXPECT_EQ(Global::_CstUnexpectedEventMapping.size(), 119u);
    EXPECT_EQ(Global::_CstUnexpectedEventMappingInv.size(), 119u);
    // Follows a row there and back: 6 must give BUSY in the first map, and BUSY must give 6 in the
    // inverse.
    for (const auto& [value, name] : expected) {
        auto event = static_cast<UnexpectedEventEnum>(value);
        // Presence is asserted first because at() throws on a missing key. This way the test stops
        // with the number or name concerned in its message.
        ASSERT_EQ(Global::_CstUnexpectedEventMapping.count(event), 1u) << value;
        EXPECT_EQ(Global::_CstUnexpectedEventMapping.at(event), name) << value;
        ASSERT_EQ(Global::_CstUnexpectedEventMappingInv.count(name), 1u) << name;
        EXPECT_EQ(static_cast<int>(Global::_CstUnexpectedEventMappingInv.at(name)), value) << name;
    }
    // The loop reaches events only by casting numbers. These two lines tie the named enumerators
    // at both ends to their values; an enumerator slipped in between without a number of its own
    // would normally push the last one to 119.
    EXPECT_EQ(static_cast<int>(UnexpectedEventEnum::NONE), 0);
    EXPECT_EQ(static_cast<int>(UnexpectedEventEnum::MONTARO_OPT_MAGNETIC_JIS2), 118);
    // Lookup is by exact spelling, so a lower-case name is not found.
    EXPECT_EQ(Global::_CstUnexpectedEventMappingInv.count("none"), 0u);
    // 119 is the first number past the end and must have no name.
    EXPECT_EQ(Global::_CstUnexpectedEventMapping.count(static_cast<UnexpectedEventEnum>(119)), 0u);
}

TEST(EventNames, Actions)
{
    // The rows stand in the arrays' own order, which is alphabetical by name and not by number: 2,
    // 1, 3. Since the loop compares by index, sorting the arrays by number would fail here.
    const std::pair<int, const char*> forward[] = {{2, "CANCEL"}, {1, "OK"}, {3, "RETRY"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<int>(Global::typeActionEventTypeMapping[i].first), forward[i].first);
        EXPECT_EQ(Global::typeActionEventTypeMapping[i].second, forward[i].second);
        // The inverse array keeps the same row order with the two halves swapped, so row 0 is 2
        // and CANCEL in one and CANCEL and 2 in the other.
        EXPECT_EQ(Global::typeActionEventTypeMappingInv[i].first, forward[i].second);
        EXPECT_EQ(static_cast<int>(Global::typeActionEventTypeMappingInv[i].second), forward[i].first);
    }
    EXPECT_EQ(Global::_CstActionEventTypeMapping.size(), 3u);
    EXPECT_EQ(Global::_CstActionEventTypeMapping.at(ActionEventTypeEnum::OK), "OK");
    // Actions are numbered from 1, unlike events, where 0 is NONE. An action value of 0 therefore
    // has no name, and code that looks one up must be ready for a missing key.
    EXPECT_EQ(Global::_CstActionEventTypeMapping.count(static_cast<ActionEventTypeEnum>(0)), 0u);
    EXPECT_EQ(static_cast<int>(Global::_CstActionEventTypeMappingInv.at("RETRY")), 3);
    EXPECT_EQ(Global::_CstActionEventTypeMappingInv.count("retry"), 0u);
    EXPECT_EQ(Global::_CstActionEventTypeMappingInv.size(), 3u);
}
