// The device status map: one entry per condition, raised by its own flag.

#include "slice/device/DeviceStatus.h"

#include <nuvara/com/NuvHwStatus.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using slice::device::DeviceStatus;
using Value = nuvcore::type::DeviceStatusEnum;

// Owns the entries of a compatibility map: GetCompatibilityMap returns raw pointers that its
// caller has to delete. Copying is ruled out because two copies would delete the same entries.
class StatusMap
{
public:
    explicit StatusMap(const nuvara::NuvHwStatus& status) : map_(DeviceStatus::GetCompatibilityMap(status)) {}
    ~StatusMap()
    {
        for (auto& entry : map_) {
            delete entry.second;
        }
    }
    StatusMap(const StatusMap&) = delete;
    StatusMap& operator=(const StatusMap&) = delete;

    const DeviceStatus::StatusMap& map() const { return map_; }
    // The raised values as plain numbers, so that they can be compared directly with the first
    // column of kTable.
    std::set<int> raised() const
    {
        std::set<int> out;
        for (const auto& [value, status] : map_) {
            if (status->IsRaised()) {
                out.insert(static_cast<int>(value));
            }
        }
        return out;
    }

private:
    DeviceStatus::StatusMap map_;
};

// The table of condition values and their flags, entry by entry.
const std::vector<std::pair<int, int>> kTable = {
    {1, 256},   {2, 257},   {3, 258},   {4, 259},   {5, 260},   {6, 62},    {7, 261},   {8, 262},
    {10, 43},   {11, 46},   {12, 39},   {13, 86},   {14, 90},   {15, 113},  {16, 116},  {17, 87},
    {18, 114},  {19, 115},  {20, 85},   {21, 111},  {22, 112},  {23, 173},  {24, 175},  {25, 209},
    {26, 207},  {27, 177},  {28, 208},  {29, 174},  {30, 210},  {31, 89},   {32, 206},  {33, 176},
    {51, 0},    {52, 1},    {53, 2},    {54, 3},    {55, 4},    {56, 5},    {58, 7},    {59, 8},
    {60, 9},    {61, 10},   {62, 11},   {63, 12},   {64, 13},   {65, 14},   {66, 15},   {67, 16},
    {68, 17},   {69, 18},   {70, 19},   {71, 20},   {72, 21},   {73, 22},   {74, 23},   {75, 24},
    {76, 25},   {77, 26},   {78, 27},   {79, 28},   {80, 29},   {81, 31},   {82, 52},   {83, 53},
    {84, 54},   {85, 55},   {86, 56},   {87, 57},   {88, 58},   {89, 59},   {90, 60},   {91, 61},
    {92, 63},   {93, 64},   {94, 65},   {95, 66},   {96, 67},   {97, 68},   {98, 69},   {99, 70},
    {100, 71},  {101, 72},  {102, 73},  {103, 74},  {104, 75},  {105, 76},  {106, 77},  {107, 78},
    {108, 79},  {109, 80},  {110, 81},  {111, 82},  {112, 83},  {113, 151}, {114, 152}, {115, 154},
    {116, 155}, {117, 156}, {118, 157}, {119, 158}, {120, 159}, {121, 160}, {122, 161}, {123, 162},
    {124, 163}, {125, 164}, {126, 165}, {127, 169}, {128, 172}, {129, 170}, {130, 181}, {131, 202},
    {132, 182}, {133, 183}, {134, 184}, {135, 185}, {136, 186}, {137, 187}, {138, 188}, {139, 189},
    {140, 190}, {141, 191}, {142, 192}, {143, 193}, {144, 194}, {145, 195}, {146, 203}, {147, 32},
    {148, 33},  {149, 34},  {150, 35},  {151, 36},  {152, 37},  {153, 40},  {154, 41},  {155, 42},
    {156, 88},  {157, 91},  {158, 92},  {159, 93},  {160, 94},  {161, 44},  {162, 95},  {163, 96},
    {164, 97},  {165, 98},  {166, 99},  {167, 100}, {168, 101}, {169, 102}, {170, 103}, {171, 45},
    {172, 104}, {173, 105}, {174, 106}, {175, 107}, {176, 108}, {177, 109}, {178, 110}, {179, 117},
    {180, 134}, {181, 47},  {182, 51},  {183, 118}, {184, 119}, {185, 121}, {186, 124}, {187, 125},
    {188, 120}, {189, 122}, {190, 123}, {191, 167}, {192, 168}, {193, 166}, {194, 199}, {195, 201},
    {196, 197}, {197, 198}, {198, 200}, {199, 196}, {200, 127}, {201, 128}, {202, 129},
};

// Flag numbers are split over two enums, and the cast picks the matching set overload: numbers
// below 256 are nuvara_flag_e, the rest nuvara_esv_flag_e. Row {51, 0} takes the first branch and
// row {1, 256} the second.
void setFlag(nuvara::NuvHwStatus& status, int flag)
{
    if (flag < 256) {
        status.set(static_cast<nuvara_flag_e>(flag), true);
    } else {
        status.set(static_cast<nuvara_esv_flag_e>(flag), true);
    }
}

TEST(DeviceStatusMap, AnEmptyStatusGives183EntriesNoneRaised)
{
    // The braces matter: with parentheses this line would declare a function instead of a map.
    const StatusMap map{nuvara::NuvHwStatus()};
    EXPECT_EQ(map.map().size(), 183u);
    EXPECT_TRUE(map.raised().empty());
    // The key of an entry and the status it reports must agree, since callers may use either.
    for (const auto& [value, status] : map.map()) {
        EXPECT_EQ(status->GetStatus(), value);
        EXPECT_EQ(status->GetWeight(), 0);
    }
}

// Each flag of the table raises its own value and nothing else; value 8
// follows a bit that no status carries.
TEST(DeviceStatusMap, EachFlagRaisesExactlyItsValue)
{
    // The table has 183 different values. As the map also has 183 entries and each table value is
    // found in it, the two hold exactly the same values, with none extra on either side.
    ASSERT_EQ(kTable.size(), 183u);
    for (const auto& [value, flag] : kTable) {
        // A new status for each row, or the flags of earlier rows would still be set and raise
        // their values too. Row {10, 43}, for instance, must give the set {10} alone.
        nuvara::NuvHwStatus status;
        setFlag(status, flag);
        const StatusMap map{status};
        ASSERT_EQ(map.map().size(), 183u);
        ASSERT_EQ(map.map().count(static_cast<Value>(value)), 1u) << value;
        // For this value only the presence of its entry is checked here; the test with every bit
        // set covers it being raised.
        if (value == 8) {
            continue;
        }
        EXPECT_EQ(map.raised(), std::set<int>{value}) << "flag " << flag;
    }
}

TEST(DeviceStatusMap, FlagsWithoutValueAddNothing)
{
    // The second column of the table, that is, the flags that do have a value.
    std::set<int> mapped;
    for (const auto& entry : kTable) {
        mapped.insert(entry.second);
    }
    // Stops below 256 because the extended flags, 256 to 262, all have a row. Flags 6 and 30, for
    // example, have none, so setting them must leave the map without a raised entry.
    for (int flag = 0; flag < 256; ++flag) {
        if (mapped.count(flag) != 0) {
            continue;
        }
        nuvara::NuvHwStatus status;
        setFlag(status, flag);
        EXPECT_TRUE(StatusMap{status}.raised().empty()) << "flag " << flag;
    }
}

TEST(DeviceStatusMap, OfflineAndSleepStates)
{
    nuvara::NuvHwStatus offline;
    // This is the row {5, 260}: being offline raises value 5 and no other condition along with it.
    offline.set(slice::device::NUVARA_ESV_OFFLINE, true);
    EXPECT_EQ(StatusMap{offline}.raised(), std::set<int>{5});

    nuvara::NuvHwStatus asleep;
    // The two sleep values come from different enums, rows {6, 62} and {7, 261}. Neither replaces
    // the other: with both flags set, both values are raised.
    asleep.set(NUVARA_INF_SLEEP_MODE, true);
    asleep.set(slice::device::NUVARA_ESV_FULL_SLEEP, true);
    EXPECT_EQ(StatusMap{asleep}.raised(), (std::set<int>{6, 7}));
}

TEST(DeviceStatusMap, EveryBitSetRaisesEveryEntry)
{
    nuvara::NuvHwStatus all;
    // Runs over both enums without a gap, setFlag switching at 256. Flags without a row are set as
    // well and add nothing, so the count stays at 183.
    for (int flag = 0; flag <= 262; ++flag) {
        setFlag(all, flag);
    }
    const StatusMap map{all};
    EXPECT_EQ(map.raised().size(), 183u);
}

TEST(DeviceStatusMap, CloneKeepsValueAndState)
{
    DeviceStatus status(static_cast<Value>(62), true);
    nuvcore::device::IDeviceStatus* copy = status.Clone();
    EXPECT_EQ(copy->GetStatus(), static_cast<Value>(62));
    EXPECT_TRUE(copy->IsRaised());
    // Changing the copy must leave the original raised, which shows that the two share no state.
    copy->SetState(false);
    EXPECT_FALSE(copy->IsRaised());
    EXPECT_TRUE(status.IsRaised());
    // Clone hands over a new object that its caller has to delete.
    delete copy;
}

} // namespace
