/*
 * Checks the numbers, names and grouping of the printer states against two tables typed in by
 * hand. kMinorStates lists the minor states and kMapping gives the ranges of minor values that
 * belong to a major state; expectedMajors() spreads those ranges into a map from value to major
 * state. The tests send both tables through the conversions of Utils, from number to text, from
 * text to number and from minor to major, and then try numbers and texts that belong to no state.
 * Nothing here is derived from the library, so adding or moving a state means editing
 * kMinorStates, kMapping and the expected count of 121 together.
 */
#include "Utils.h"
#include <nuvara/States.h>
#include <nuvara/c/nuvara_states.h>

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using nuvara::MajorState;
using nuvara::MinorState;
using nuvara::Utils;

// Casts without a check, so that the tests can also hand over numbers that have no enumerator,
// such as 7 or 122.
MinorState minor(int value)
{
    return static_cast<MinorState>(value);
}

// The same unchecked cast for major states; -1 and INT_MAX go through it too.
MajorState major(int value)
{
    return static_cast<MajorState>(value);
}

// One row of the expected list. The number stands beside both enumerators, so a shift in either
// the C++ or the C header shows up even when the two headers still agree with each other.
struct Minor
{
    int value;
    const char* name;
    MinorState cppEnumerator;
    nuvara_minor_state_e cEnumerator;
};

// Every minor state with its name, typed in from the state list; the macro
// only spares writing each name three times (text, C++ and C enumerator).
// clang-format off
#define STATE(value, name) {value, #name, MinorState::name, NUVARA_MINOR_STATE_##name}
// clang-format on
const Minor kMinorStates[] = {
    STATE(0, PRINTER_UNKNOWN),
    STATE(1, PRINTER_OFFLINE),
    STATE(2, PRINTER_SUPERVISION_UNINITIALIZED),
    STATE(3, PRINTER_SUPERVISION_INITIALIZING),
    STATE(4, PRINTER_STATUS_DISABLED),
    STATE(5, PRINTER_NOT_SUPERVISED),
    STATE(6, PRINTER_READY),
    STATE(8, BUSY),
    STATE(9, INTERNALERROR),
    STATE(10, INF_LAMI_CLEANING_RUNNING),
    STATE(11, INF_LAMI_TEMP_NOT_READY),
    STATE(12, INF_LAMI_UPDATING_FIRMWARE),
    STATE(13, INF_LAMINATE_LOW),
    STATE(14, INF_LAMINATE_UNKNOWN),
    STATE(15, INF_LAMINATING_RUNNING),
    STATE(16, DEF_LAMI_COVER_OPEN),
    STATE(17, DEF_LAMI_HOPPER_FULL),
    STATE(18, DEF_LAMINATE_END),
    STATE(19, DEF_LAMINATE_UNSUPPORTED),
    STATE(20, DEF_NO_LAMINATE),
    STATE(21, ERR_LAMI_COVER_OPEN),
    STATE(22, ERR_LAMI_MECHANICAL),
    STATE(23, ERR_LAMI_TEMPERATURE),
    STATE(24, ERR_LAMINATE),
    STATE(25, ERR_LAMINATE_END),
    STATE(26, CFG_EXTENDED_RESOLUTION),
    STATE(27, CFG_FLIP),
    STATE(28, CFG_MAGNETIC),
    STATE(29, INF_CLEAN_2ND_PASS),
    STATE(30, INF_CLEAN_LAST_OUTWARRANTY),
    STATE(31, INF_CLEANING),
    STATE(32, INF_CLEANING_ADVANCED),
    STATE(33, INF_CLEANING_REQUIRED),
    STATE(34, INF_CLEANING_RUNNING),
    STATE(35, INF_CLEAR_LOW),
    STATE(36, INF_CLEAR_UNKNOWN),
    STATE(37, INF_ENCODING_RUNNING),
    STATE(38, INF_FEEDER_NEAR_EMPTY),
    STATE(39, INF_PRINTING_RUNNING),
    STATE(40, INF_RETRANSFER_RUNNING),
    STATE(41, INF_HEATING),
    STATE(42, INF_RIBBON_LOW),
    STATE(43, INF_SLEEP_MODE),
    STATE(44, INF_SLEEP_MODE_FULL),
    STATE(45, INF_UNKNOWN_RIBBON1),
    STATE(46, INF_UNKNOWN_RIBBON2),
    STATE(47, INF_UPDATING_FIRMWARE),
    STATE(48, INF_WRONG_ZONE_ALERT),
    STATE(49, INF_WRONG_ZONE_CLEAR),
    STATE(50, INF_WRONG_ZONE_CLEAR_ALERT),
    STATE(51, INF_WRONG_ZONE_CLEAR_EXPIRED),
    STATE(52, INF_WRONG_ZONE_RIBBON),
    STATE(53, INF_WRONG_ZONE_EXPIRED),
    STATE(54, DEF_CARD_ON_EJECT),
    STATE(55, DEF_CLEAR_ENDED),
    STATE(56, DEF_CLEAR_UNSUPPORTED),
    STATE(57, DEF_COOLING),
    STATE(58, DEF_COVER_OPEN),
    STATE(59, DEF_FEEDER_EMPTY),
    STATE(60, DEF_HOPPER_FULL),
    STATE(61, DEF_NO_CLEAR),
    STATE(62, DEF_NO_RIBBON),
    STATE(63, DEF_POWER_SUPPLY),
    STATE(64, DEF_PRINTER_LOCKED),
    STATE(65, DEF_RECEPTACLE_OPEN),
    STATE(66, DEF_REJECT_BOX_COVER_OPEN),
    STATE(67, DEF_REJECT_BOX_FULL),
    STATE(68, DEF_REMOVE_RIBBON),
    STATE(69, DEF_RIBBON_ENDED),
    STATE(70, DEF_UNSUPPORTED_RIBBON),
    STATE(71, DEF_WAIT_CARD),
    STATE(72, ERR_BAD_CLEAR),
    STATE(73, ERR_BAD_RIBBON),
    STATE(74, ERR_BLANK_TRACK),
    STATE(75, ERR_CARD_ON_EJECT),
    STATE(76, ERR_CLEAR_ENDED),
    STATE(77, ERR_CLEAR_ERROR),
    STATE(78, ERR_COVER_OPEN),
    STATE(79, ERR_FEATURE),
    STATE(80, ERR_FEEDER_EMPTY),
    STATE(81, ERR_FEEDER_ERROR),
    STATE(82, ERR_HEAD_TEMP),
    STATE(83, ERR_HOPPER_FULL),
    STATE(84, ERR_MAGNETIC_DATA),
    STATE(85, ERR_MECHANICAL),
    STATE(86, ERR_NO_CARD_INSERTED),
    STATE(87, ERR_NO_OPTION),
    STATE(88, ERR_READ_MAGNETIC),
    STATE(89, ERR_REJECT_BOX_FULL),
    STATE(90, ERR_REJECT_BOX_COVER_OPEN),
    STATE(91, ERR_RET_TEMPERATURE),
    STATE(92, ERR_RIBBON_ENDED),
    STATE(93, ERR_RIBBON_ERROR),
    STATE(94, ERR_WRITE_MAGNETIC),
    STATE(95, MONTARO_DEF_FEEDER_EMPTY),
    STATE(96, MONTARO_ERR_FEEDER_EMPTY),
    STATE(97, MONTARO_DEF_COVER_OPEN),
    STATE(98, MONTARO_ERR_COVER_OPEN),
    STATE(99, MONTARO_DEF_TEMP_TOOLOW),
    STATE(100, MONTARO_DEF_RIBBON_ENDED),
    STATE(101, MONTARO_ERR_RIBBON_ENDED),
    STATE(102, MONTARO_DEF_RIBBON_ERROR),
    STATE(103, MONTARO_ERR_RIBBON_ERROR),
    STATE(104, MONTARO_DEF_FILM_ENDED),
    STATE(105, MONTARO_ERR_FILM_ENDED),
    STATE(106, MONTARO_DEF_FILM_ERROR),
    STATE(107, MONTARO_ERR_FILM_ERROR),
    STATE(108, MONTARO_DEF_RIBBON_FILM_ENDED),
    STATE(109, MONTARO_ERR_RIBBON_FILM_ENDED),
    STATE(110, MONTARO_ERR_CARD_JAM),
    STATE(111, MONTARO_ERR_SERVICE_CALL),
    STATE(112, MONTARO_ERR_READ_MAGNETIC),
    STATE(113, MONTARO_ERR_WRITE_MAGNETIC),
    STATE(114, MONTARO_ERR_IC_ERROR),
    STATE(115, MONTARO_INF_UNKNOWN_RIBBON),
    STATE(116, MONTARO_ERR_MANUAL_REQUIRED),
    STATE(117, MONTARO_OPT_MAGNETIC),
    STATE(118, MONTARO_OPT_MAGNETIC_JIS2),
    STATE(119, DEF_FEEDER_OPEN),
    STATE(120, ERR_FEEDER_OPEN),
    STATE(121, INF_LAMI_CLEANING),
};
#undef STATE

// The minor-to-major mapping, typed in as its table gives it: value ranges
// per major state.
const std::vector<std::pair<MajorState, std::vector<std::pair<int, int>>>> kMapping = {
    {MajorState::OFF, {{0, 5}, {44, 44}}},
    {MajorState::READY,
     {{6, 6},
      {10, 13},
      {15, 15},
      {29, 29},
      {31, 31},
      {34, 34},
      {37, 37},
      {39, 41},
      {43, 43},
      {47, 47},
      {121, 121}}},
    {MajorState::WARNING,
     {{8, 8},   {14, 14},   {16, 20},   {26, 28},   {30, 30},   {32, 32},   {33, 33},   {35, 35},  {36, 36},
      {38, 38}, {42, 42},   {45, 45},   {46, 46},   {48, 50},   {52, 52},   {54, 73},   {95, 95},  {97, 97},
      {99, 99}, {100, 100}, {102, 102}, {104, 104}, {106, 106}, {108, 108}, {115, 115}, {117, 119}}},
    {MajorState::ERROR,
     {{9, 9},
      {21, 25},
      {51, 51},
      {53, 53},
      {74, 94},
      {96, 96},
      {98, 98},
      {101, 101},
      {103, 103},
      {105, 105},
      {107, 107},
      {109, 114},
      {116, 116},
      {120, 120}}},
};

// Expands kMapping into one entry per minor value. emplace() does not overwrite, so a value that
// stands in two ranges keeps the major state found first and is reported as a failure. The check
// is an EXPECT because a fatal assertion returns without a value, which does not compile in a
// function that returns a map.
std::map<int, MajorState> expectedMajors()
{
    std::map<int, MajorState> majors;
    for (const auto& [majorState, ranges] : kMapping) {
        for (const auto& [first, last] : ranges) {
            // Both ends belong to the range: {0, 5} gives the six values 0 to 5, and {44, 44}
            // gives just 44.
            for (int value = first; value <= last; ++value)
                EXPECT_TRUE(majors.emplace(value, majorState).second) << value << " mapped twice";
        }
    }
    return majors;
}

// Ties number, name, C++ enumerator and C enumerator of the four major states together, in both
// directions of the text conversion.
TEST(States, MajorStatesAndNames)
{
    struct Major
    {
        int value;
        const char* name;
        MajorState cppEnumerator;
        nuvara_major_state_e cEnumerator;
    };
    const Major majors[] = {
        {0, "OFF", MajorState::OFF, NUVARA_MAJOR_STATE_OFF},
        {1, "READY", MajorState::READY, NUVARA_MAJOR_STATE_READY},
        {2, "WARNING", MajorState::WARNING, NUVARA_MAJOR_STATE_WARNING},
        {3, "ERROR", MajorState::ERROR, NUVARA_MAJOR_STATE_ERROR},
    };
    // Failures inside the loop do not stop it, and the trace names the state, so one run shows the
    // full set of broken rows.
    for (const Major& m : majors) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(static_cast<int>(m.cppEnumerator), m.value);
        EXPECT_EQ(static_cast<int>(m.cEnumerator), m.value);
        EXPECT_STREQ(Utils::majorToString(major(m.value)), m.name);
        // For OFF this line proves little, because OFF is also the answer for a text that matches
        // nothing; the other three rows carry the check.
        EXPECT_EQ(Utils::majorFromString(m.name), major(m.value));
    }
    // A number outside 0 to 3 has no name, and the answer is a null pointer rather than an empty
    // text, so a caller must test the pointer before using it. 4 is the first number past ERROR.
    for (int value : {-1, 4, 5, INT_MIN, INT_MAX})
        EXPECT_EQ(Utils::majorToString(major(value)), nullptr) << value;
}

// Walks the full list once and checks a state's number, its name in both directions and its major
// state. The two size checks come first and are fatal, since a loop over incomplete tables could
// pass while saying nothing about the missing states.
TEST(States, EveryMinorStateHasItsNameAndMajorState)
{
    // The numbers run from 0 to 121 with 7 left out: 0 to 6 are 7 states and 8 to 121 are 114,
    // together 121.
    ASSERT_EQ(std::size(kMinorStates), 121u);
    const std::map<int, MajorState> majors = expectedMajors();
    // The ranges of kMapping cover 7 values for OFF, 16 for READY, 55 for WARNING and 43 for
    // ERROR, again 121. With equal sizes and the lookup of every listed state below, neither table
    // can hold a value that the other lacks.
    ASSERT_EQ(majors.size(), 121u);
    for (const Minor& m : kMinorStates) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(static_cast<int>(m.cppEnumerator), m.value);
        EXPECT_EQ(static_cast<int>(m.cEnumerator), m.value);
        EXPECT_STREQ(Utils::minorToString(minor(m.value)), m.name);
        // Round trip of every value through its name.
        EXPECT_EQ(Utils::minorFromString(Utils::minorToString(minor(m.value))), minor(m.value));
        // Fatal, because at() on the next line throws std::out_of_range for a value that the map
        // does not hold.
        ASSERT_EQ(majors.count(m.value), 1u) << "not in the mapping";
        EXPECT_EQ(Utils::majorFromMinor(minor(m.value)), majors.at(m.value));
    }
}

// Fixes the answers for numbers without a state: no name, and OFF as the major state. OFF alone
// therefore does not tell an unknown number from a real state such as 5; the null name does.
TEST(States, ValuesThatAreNoMinorState)
{
    std::map<int, const char*> known;
    for (const Minor& m : kMinorStates)
        known.emplace(m.value, m.name);
    // Starts with the extremes of int and one far negative number; the loop below adds the gaps
    // and the near surroundings of the list.
    std::vector<int> values = {INT_MIN, -1000, INT_MAX};
    // Of the 606 numbers from -5 to 600, 121 are known, so 485 are added: -5 to -1, the gap at 7,
    // and 122 to 600.
    for (int value = -5; value <= 600; ++value) {
        if (!known.count(value))
            values.push_back(value);
    }
    for (int value : values) {
        EXPECT_EQ(Utils::minorToString(minor(value)), nullptr) << value;
        EXPECT_EQ(Utils::majorFromMinor(minor(value)), MajorState::OFF) << value;
    }
    // The three borders are spelled out once more as literals, independent of how the list above
    // was filled: 7 is the hole, 121 the last state and 122 the first number after it.
    EXPECT_EQ(Utils::minorToString(minor(7)), nullptr);
    EXPECT_EQ(Utils::minorToString(minor(122)), nullptr);
    EXPECT_STREQ(Utils::minorToString(minor(121)), "INF_LAMI_CLEANING");
}

// The prefix of a name does not decide the major state. Two ERR_ names are mere warnings here, two
// INF_ names are errors and one INF_ name counts as OFF, so code that derives the major state from
// the prefix would fail these rows.
TEST(States, MajorFromMinorAcrossThePrefixes)
{
    const std::pair<int, MajorState> cases[] = {
        {44, MajorState::OFF},     // INF_SLEEP_MODE_FULL
        {72, MajorState::WARNING}, // ERR_BAD_CLEAR
        {73, MajorState::WARNING}, // ERR_BAD_RIBBON
        {51, MajorState::ERROR},   // INF_WRONG_ZONE_CLEAR_EXPIRED
        {53, MajorState::ERROR},   // INF_WRONG_ZONE_EXPIRED
        {6, MajorState::READY},    // PRINTER_READY
        {8, MajorState::WARNING},  // BUSY
        {9, MajorState::ERROR},    // INTERNALERROR
        {500, MajorState::OFF},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(Utils::majorFromMinor(minor(value)), expected) << value;
}

// The match ignores upper and lower case but takes the whole text: a shortened name, a trailing
// underscore or space, and a minor state's name are refused. Refused, empty and null texts give
// OFF, the same value as the text "OFF" itself, so the result does not report a failed match.
TEST(States, MajorFromStringMatching)
{
    const std::pair<const char*, MajorState> cases[] = {
        {"warning", MajorState::WARNING},
        {"Warning", MajorState::WARNING},
        {"eRRoR", MajorState::ERROR},
        {"ready", MajorState::READY},
        {"", MajorState::OFF},
        {"WARN", MajorState::OFF},
        {"WARNING_", MajorState::OFF},
        {"WARNING ", MajorState::OFF},
        {"PRINTER_READY", MajorState::OFF},
        {nullptr, MajorState::OFF},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Utils::majorFromString(text), expected) << (text ? text : "(null)");
}

// Minor names match more loosely than a plain comparison: case is ignored, and a space may stand
// for an underscore, even with both mixed in one text as in "Def_Cover open". Length still counts,
// so "PRINTER__READY" with two separators is refused. A failed match gives PRINTER_UNKNOWN, which
// is also the real state 0.
TEST(States, MinorFromStringMatching)
{
    const std::pair<const char*, MinorState> cases[] = {
        {"def cover open", MinorState::DEF_COVER_OPEN},
        {"DEF COVER OPEN", MinorState::DEF_COVER_OPEN},
        {"Def_Cover open", MinorState::DEF_COVER_OPEN},
        {"printer_ready", MinorState::PRINTER_READY},
        {"Printer_Ready", MinorState::PRINTER_READY},
        {"PRINTER READY", MinorState::PRINTER_READY},
        {"montaro opt magnetic jis2", MinorState::MONTARO_OPT_MAGNETIC_JIS2},
        {"inf clean 2nd pass", MinorState::INF_CLEAN_2ND_PASS},
        // A cut or lengthened name matches nothing, nor does another separator.
        {"PRINTER_READ", MinorState::PRINTER_UNKNOWN},
        {"PRINTER_READY_", MinorState::PRINTER_UNKNOWN},
        {"PRINTER_READY ", MinorState::PRINTER_UNKNOWN},
        {" PRINTER_READY", MinorState::PRINTER_UNKNOWN},
        {"PRINTER__READY", MinorState::PRINTER_UNKNOWN},
        {"PRINTER-READY", MinorState::PRINTER_UNKNOWN},
        {"PRINTERREADY", MinorState::PRINTER_UNKNOWN},
        {"no such state", MinorState::PRINTER_UNKNOWN},
        {"", MinorState::PRINTER_UNKNOWN},
        {nullptr, MinorState::PRINTER_UNKNOWN},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Utils::minorFromString(text), expected) << (text ? text : "(null)");
    // Compares with the bare number 58 as well, so the text is tied to the value and not just to
    // an enumerator that might have moved.
    EXPECT_EQ(static_cast<int>(Utils::minorFromString("def cover open")), 58);
}

} // namespace
