/*
 * Pins the tables that tie the names of device states to their numbers, and the functions that
 * look them up in either direction. The expected rows are literals, so a renamed, renumbered,
 * added or lost state fails here. Each table is first compared by size and then row by row, which
 * together leave no room for an unexpected entry. The last test covers what lies outside the
 * tables: unknown names and unused numbers.
 */
#include <nuvcommon/DeviceStateTables.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(DeviceStateTables, MajorStateNames)
{
    // Listed by name, with the numbers written out and not taken from the enumeration, so that a
    // change of its values cannot pass unseen.
    const std::vector<std::pair<const char*, int>> expected{
        {"ERROR", 3}, {"OFF", 0}, {"READY", 1}, {"WARNING", 2}};
    // The cast gives both sides the signed type of Qt's sizes. As the four names differ, equal
    // sizes and four hits mean that the table holds exactly these.
    ASSERT_EQ(majorStateNames().size(), static_cast<qsizetype>(expected.size()));
    for (const auto& [name, number] : expected) {
        // The default is -1 because 0 is a real number here, that of OFF: a missing name must not
        // look like it.
        EXPECT_EQ(majorStateNames().value(name, -1), number) << name;
    }
    EXPECT_EQ(majorStateOf("WARNING"), nuvcore::type::WARNING);
    // The lookup minds the case, and a name it does not know becomes OFF, as does the empty one. A
    // caller cannot tell such a name from a real "OFF" by the result.
    EXPECT_EQ(majorStateOf("warning"), nuvcore::type::OFF);
    EXPECT_EQ(majorStateOf(""), nuvcore::type::OFF);
}

TEST(DeviceStateTables, MinorStateNamesRowByRow)
{
    // In the order of the numbers, which run from 0 to 121 without 7, so 121 rows are expected. A
    // new state needs its row here as well, or the size check stops the test.
    const std::vector<std::pair<int, const char*>> expected{
        {0, "PRINTER_UNKNOWN"},
        {1, "PRINTER_OFFLINE"},
        {2, "PRINTER_SUPERVISION_UNINITIALIZED"},
        {3, "PRINTER_SUPERVISION_INITIALIZING"},
        {4, "PRINTER_STATUS_DISABLED"},
        {5, "PRINTER_NOT_SUPERVISED"},
        {6, "PRINTER_READY"},
        {8, "BUSY"},
        {9, "INTERNALERROR"},
        {10, "INF_LAMI_CLEANING_RUNNING"},
        {11, "INF_LAMI_TEMP_NOT_READY"},
        {12, "INF_LAMI_UPDATING_FIRMWARE"},
        {13, "INF_LAMINATE_LOW"},
        {14, "INF_LAMINATE_UNKNOWN"},
        {15, "INF_LAMINATING_RUNNING"},
        {16, "DEF_LAMI_COVER_OPEN"},
        {17, "DEF_LAMI_HOPPER_FULL"},
        {18, "DEF_LAMINATE_END"},
        {19, "DEF_LAMINATE_UNSUPPORTED"},
        {20, "DEF_NO_LAMINATE"},
        {21, "ERR_LAMI_COVER_OPEN"},
        {22, "ERR_LAMI_MECHANICAL"},
        {23, "ERR_LAMI_TEMPERATURE"},
        {24, "ERR_LAMINATE"},
        {25, "ERR_LAMINATE_END"},
        {26, "CFG_EXTENDED_RESOLUTION"},
        {27, "CFG_FLIP"},
        {28, "CFG_MAGNETIC"},
        {29, "INF_CLEAN_2ND_PASS"},
        {30, "INF_CLEAN_LAST_OUTWARRANTY"},
        {31, "INF_CLEANING"},
        {32, "INF_CLEANING_ADVANCED"},
        {33, "INF_CLEANING_REQUIRED"},
        {34, "INF_CLEANING_RUNNING"},
        {35, "INF_CLEAR_LOW"},
        {36, "INF_CLEAR_UNKNOWN"},
        {37, "INF_ENCODING_RUNNING"},
        {38, "INF_FEEDER_NEAR_EMPTY"},
        {39, "INF_PRINTING_RUNNING"},
        {40, "INF_RETRANSFER_RUNNING"},
        {41, "INF_HEATING"},
        {42, "INF_RIBBON_LOW"},
        {43, "INF_SLEEP_MODE"},
        {44, "INF_SLEEP_MODE_FULL"},
        {45, "INF_UNKNOWN_RIBBON1"},
        {46, "INF_UNKNOWN_RIBBON2"},
        {47, "INF_UPDATING_FIRMWARE"},
        {48, "INF_WRONG_ZONE_ALERT"},
        {49, "INF_WRONG_ZONE_CLEAR"},
        {50, "INF_WRONG_ZONE_CLEAR_ALERT"},
        {51, "INF_WRONG_ZONE_CLEAR_EXPIRED"},
        {52, "INF_WRONG_ZONE_RIBBON"},
        {53, "INF_WRONG_ZONE_EXPIRED"},
        {54, "DEF_CARD_ON_EJECT"},
        {55, "DEF_CLEAR_ENDED"},
        {56, "DEF_CLEAR_UNSUPPORTED"},
        {57, "DEF_COOLING"},
        {58, "DEF_COVER_OPEN"},
        {59, "DEF_FEEDER_EMPTY"},
        {60, "DEF_HOPPER_FULL"},
        {61, "DEF_NO_CLEAR"},
        {62, "DEF_NO_RIBBON"},
        {63, "DEF_POWER_SUPPLY"},
        {64, "DEF_PRINTER_LOCKED"},
        {65, "DEF_RECEPTACLE_OPEN"},
        {66, "DEF_REJECT_BOX_COVER_OPEN"},
        {67, "DEF_REJECT_BOX_FULL"},
        {68, "DEF_REMOVE_RIBBON"},
        {69, "DEF_RIBBON_ENDED"},
        {70, "DEF_UNSUPPORTED_RIBBON"},
        {71, "DEF_WAIT_CARD"},
        {72, "ERR_BAD_CLEAR"},
        {73, "ERR_BAD_RIBBON"},
        {74, "ERR_BLANK_TRACK"},
        {75, "ERR_CARD_ON_EJECT"},
        {76, "ERR_CLEAR_ENDED"},
        {77, "ERR_CLEAR_ERROR"},
        {78, "ERR_COVER_OPEN"},
        {79, "ERR_FEATURE"},
        {80, "ERR_FEEDER_EMPTY"},
        {81, "ERR_FEEDER_ERROR"},
        {82, "ERR_HEAD_TEMP"},
        {83, "ERR_HOPPER_FULL"},
        {84, "ERR_MAGNETIC_DATA"},
        {85, "ERR_MECHANICAL"},
        {86, "ERR_NO_CARD_INSERTED"},
        {87, "ERR_NO_OPTION"},
        {88, "ERR_READ_MAGNETIC"},
        {89, "ERR_REJECT_BOX_FULL"},
        {90, "ERR_REJECT_BOX_COVER_OPEN"},
        {91, "ERR_RET_TEMPERATURE"},
        {92, "ERR_RIBBON_ENDED"},
        {93, "ERR_RIBBON_ERROR"},
        {94, "ERR_WRITE_MAGNETIC"},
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
        {119, "DEF_FEEDER_OPEN"},
        {120, "ERR_FEEDER_OPEN"},
        {121, "INF_LAMI_CLEANING"},
    };
    // Stops before the rows if the sizes differ, so an added state shows as one failure about the
    // count.
    ASSERT_EQ(minorStateNames().size(), static_cast<qsizetype>(expected.size()));
    for (const auto& [number, name] : expected) {
        // Both directions are checked for each row, name to number here and number to name below.
        // The default -1 again keeps a missing name apart from a real 0, the number of
        // PRINTER_UNKNOWN.
        EXPECT_EQ(minorStateNames().value(name, -1), number) << name;
        EXPECT_EQ(minorStateName(number), QString(name)) << number;
    }
}

TEST(DeviceStateTables, NamesOutsideTheTables)
{
    // A name the table lacks gives PRINTER_UNKNOWN and no error. The lower-case spelling of a real
    // state counts as unknown too; the line after it shows that only the case made the difference.
    EXPECT_EQ(minorStateOf("NONE"), nuvcore::type::PRINTER_UNKNOWN);
    EXPECT_EQ(minorStateOf("def_cover_open"), nuvcore::type::PRINTER_UNKNOWN);
    EXPECT_EQ(minorStateOf("DEF_COVER_OPEN"), nuvcore::type::DEF_COVER_OPEN);
    // 7 is a gap of the numbering.
    EXPECT_EQ(minorStateName(7), QString());
    // One past the last row, 121. An unused number gives an empty string, and since QString treats
    // null and empty as equal, either would pass.
    EXPECT_EQ(minorStateName(122), QString());
}
