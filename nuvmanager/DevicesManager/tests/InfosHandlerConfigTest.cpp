/*
 * Checks the handler configuration table against a second, hand-written copy of it, kept as groups
 * of rows that share everything but type number and key. One test looks up each listed type and
 * then makes sure the table holds nothing else, one asks for types without a row, and one runs
 * flag filters whose expected lists are built from number ranges or from the same groups. A change
 * to the real table therefore has to be repeated in the groups, and often in the filter cases and
 * the sizes too.
 */
#include "InfosHandlerConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

using Type = GenericInfos::InfosType;

// Rows that differ only in type number and key. A row that needs another handler type, interval or
// flag set belongs in another group, since those three values are compared for every type of the
// group.
struct Group
{
    int handlerType;
    int reAskInterval;
    // The exact flag word, not a minimum: a row with one extra bit fails the comparison.
    int flags;
    // Matched to keys by position, so inserting a type in a group with keys means inserting its
    // key at the same index. In the manager-wide group the first pair is 10117 with key 1; in the
    // per-printer group it is 10124 with key 24.
    std::vector<int> types;
    // The preference key of each type; none given means 0 for all.
    std::vector<int> keys;
};

// The table as its 14 groups of rows; handler types 0 ask, 1 fixed,
// 2 not cached, 3 setting, 4 preference. Flags: 0x001 fake, 0x002 fixed,
// 0x004 command, 0x008 setting, 0x010 real, 0x020 enum, 0x040 lamination,
// 0x080 preference, 0x100 global, 0x400 ask default, 0x800 always.
const std::vector<Group>& groups()
{
    // Built on the first call and then shared by reference. The order of the groups matters:
    // inGroups picks them by index, and indexes 4 and 5 must stay the two groups with flag 0x010.
    // Put new groups at the end, or adjust those calls.
    static const std::vector<Group> all = {
        // Records
        {0, 0, 0x001, {10001, 10002, 10003, 10004, 10005, 10006}, {}},
        // Status
        {0, 1000, 0x001, {10007}, {}},
        // Discovery record
        {1, 0, 0x002, {10008}, {}},
        // Commands
        {2,
         0,
         0x001 | 0x004,
         {10009, 10010, 10011, 10012, 10013, 10014, 10015, 10016, 10017, 10018, 10019, 10020,
          10021, 10022, 10023, 10024, 10025, 10026, 10027, 10028, 10029, 10030, 10031, 10032,
          10033, 10034, 10035, 10036, 10037, 10038, 10039, 10040, 10041, 10042, 10043, 10044,
          10045, 10046, 10047, 10048, 10049, 10050, 10051, 10052, 10053, 10054, 10055, 10056,
          10057, 10058, 10059, 10060, 10061, 10062, 10063, 10064, 10065, 10066, 10067, 10068},
         {}},
        // Library settings
        {3,
         0,
         0x008 | 0x010,
         {2,   3,   6,   7,   10,  11,  12,  14,  15,  16,  17,  21,  22,  25,  26,  29,  30,  31,  33,
          34,  35,  36,  38,  39,  43,  58,  59,  61,  62,  64,  65,  66,  67,  68,  69,  70,  71,  72,
          74,  75,  77,  78,  79,  80,  81,  82,  84,  85,  87,  88,  89,  90,  91,  92,  93,  94,  95,
          97,  98,  100, 101, 102, 103, 104, 106, 107, 108, 109, 110, 111, 112, 114, 117, 119, 120, 121,
          122, 123, 124, 126, 127, 129, 131, 132, 133, 134, 136, 137, 143, 144, 145, 146, 147, 151, 152},
         {}},
        // Library settings named from a list
        {3,
         0,
         0x008 | 0x010 | 0x020,
         {1,  4,  5,   8,   9,   13,  18,  19,  20,  23,  24,  27,  28,  32,  37,  40,  44, 45,
          46, 47, 48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  60,  63,  73,  76,  83, 86,
          96, 99, 105, 113, 115, 116, 125, 128, 130, 140, 141, 142, 148, 149, 150, 153, 155},
         {}},
        // Laminator settings
        {3,
         0,
         0x001 | 0x008 | 0x040,
         {10069, 10070, 10071, 10072, 10073, 10074, 10075, 10076, 10077, 10078, 10079, 10080, 10081, 10082},
         {}},
        // Device-side settings, default asked first
        {3,
         0,
         0x001 | 0x008 | 0x400,
         {10083, 10084, 10085, 10086, 10087, 10088, 10089, 10090, 10091, 10092, 10093, 10094, 10095, 10096,
          10097, 10098, 10099, 10100, 10101, 10102, 10103, 10104, 10105, 10106, 10107, 10108, 10109},
         {}},
        // Card trays
        {3, 0, 0x001 | 0x008, {10110, 10111, 10112}, {}},
        // Laminator settings named from a list
        {3, 0, 0x001 | 0x008 | 0x020 | 0x040, {10113, 10114, 10115, 10116}, {}},
        // Manager-wide preferences
        {4, 0, 0x080 | 0x100, {10117, 10118, 10119, 10120, 10121, 10122, 10123}, {1, 2, 3, 4, 5, 6, 7}},
        // Per-printer preferences
        {4,
         0,
         0x080,
         {10124, 10125, 10126, 10127, 10128, 10129, 10130, 10131, 10132, 10133, 10134, 10135, 10136, 10137,
          10138, 10139, 10140, 10141, 10142, 10143, 10144, 10145, 10146, 10147, 10148, 10149, 10150, 10151,
          10152, 10153, 10154, 10155, 10156, 10157, 10158, 10159, 10160, 10161, 10162, 10163, 10164, 10165},
         {24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44,
          45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65}},
        // ApplyRules
        {3, 0, 0x001 | 0x008 | 0x800, {10166}, {}},
        // CheckSettingChanges
        {3, 5000, 0x001 | 0x008 | 0x800, {10167}, {}},
    };
    return all;
}

// Both ends are included, so range(10008, 10008) gives one type; a first above last gives an empty
// list.
QList<Type> range(int first, int last)
{
    QList<Type> types;
    for (int number = first; number <= last; ++number) {
        types.append(Type(number));
    }
    return types;
}

// The types of the groups at these indexes, counted from 0. An index is not checked against the
// number of groups.
QList<Type> inGroups(std::initializer_list<int> indexes)
{
    QList<Type> types;
    for (const int index : indexes) {
        for (const int number : groups()[index].types) {
            types.append(Type(number));
        }
    }
    // The groups interleave: group 4 starts 2, 3, 6 and group 5 starts 1, 4, 5. Filter results are
    // compared element by element in ascending order, so the joined list has to be sorted first.
    std::sort(types.begin(), types.end());
    return types;
}

TEST(InfosHandlerConfig, TableEntryByEntry)
{
    QList<Type> listed;
    for (const Group& group : groups()) {
        // Guards the keys[i] lookup below: a shorter key list would be read past its end. It has
        // to be an ASSERT, which leaves the test before that happens.
        ASSERT_TRUE(group.keys.empty() || group.keys.size() == group.types.size());
        for (size_t i = 0; i < group.types.size(); ++i) {
            const int number = group.types[i];
            const InfosHandlerConfig row = InfosHandlerConfig::getConfig(Type(number));
            EXPECT_EQ(row.infosType, number);
            EXPECT_EQ(row.handlerType, group.handlerType) << number;
            EXPECT_EQ(row.reAskInterval, group.reAskInterval) << number;
            EXPECT_EQ(row.settingsKey, group.keys.empty() ? 0 : group.keys[i]) << number;
            EXPECT_EQ(row.flags, group.flags) << number;
            listed.append(Type(number));
        }
    }
    // 148 types numbered up to 155 plus the 167 from 10001 to 10167. The lookups above cannot
    // notice a surplus row in the table, which is why the complete list and the table's own size
    // are compared too.
    ASSERT_EQ(listed.size(), 315);
    std::sort(listed.begin(), listed.end());
    // No row beyond those, none twice.
    EXPECT_EQ(InfosHandlerConfig::getInfosTypeWithFilter(0, 0), listed);
    EXPECT_EQ(InfosHandlerConfig::_allInfosHandlerConfig.size(), 315);
}

TEST(InfosHandlerConfig, TypesWithoutARowGetTheDefaultRecord)
{
    // Numbers around the edges of the table: 156 follows the highest low number, 155, and 10168
    // follows the last row, 10167. 10000 is the type the default record itself carries, so asking
    // for it gives the same answer as any unknown number.
    for (const int number : {10170, 10168, 10171, 10000, 0, 156, 10172, -1}) {
        const InfosHandlerConfig row = InfosHandlerConfig::getConfig(Type(number));
        EXPECT_EQ(row.infosType, 10000) << number;
        EXPECT_EQ(row.handlerType, InfosHandlerKinds::ASK_HANDLER) << number;
        // No row of the table has -1 here, so the interval also tells a default record from a real
        // one.
        EXPECT_EQ(row.reAskInterval, -1) << number;
        EXPECT_EQ(row.settingsKey, 0) << number;
        EXPECT_EQ(row.flags, 0) << number;
    }
}

TEST(InfosHandlerConfig, FilterSelections)
{
    using C = InfosHandlerConfig;
    struct Case
    {
        // A row must carry all of these bits. FLAG_FAKE with FLAG_SETTING leaves out 10001, which
        // is only fake. 0 demands nothing.
        int required;
        // One of these bits is enough to drop a row. With FLAG_SETTING and FLAG_COMMAND excluded,
        // fake rows that are a setting or a command both go, and 10001 to 10007 remain.
        int excluded;
        QList<Type> expected;
    };
    // The fake settings: 48 types from 10069 to 10116 and the two always rows, 50 in all. Expected
    // lists joined with + must have their parts in ascending order, as the comparison is order
    // sensitive.
    QList<Type> deviceSide = range(10069, 10116) + QList<Type>{Type(10166), Type(10167)};
    const Case cases[] = {
        {C::FLAG_QSETTING | C::FLAG_GLOBAL, 0, range(10117, 10123)},
        {C::FLAG_ALWAYS, 0, {Type(10166), Type(10167)}},
        {C::FLAG_FAKE | C::FLAG_SETTING, C::FLAG_REAL, deviceSide},
        {C::FLAG_FAKE | C::FLAG_SETTING, 0, deviceSide},
        {C::FLAG_FAKE | C::FLAG_SETTING | C::FLAG_LAMINATION, C::FLAG_REAL,
         range(10069, 10082) + range(10113, 10116)},
        {C::FLAG_LAMINATION, 0, range(10069, 10082) + range(10113, 10116)},
        {C::FLAG_REAL, 0, inGroups({4, 5})},
        {C::FLAG_QSETTING, 0, range(10117, 10165)},
        {C::FLAG_SETTING, 0, inGroups({4, 5}) + deviceSide},
        {C::FLAG_FAKE | C::FLAG_SETTING, C::FLAG_REAL | C::FLAG_ALWAYS, range(10069, 10116)},
        {C::FLAG_COMMAND, 0, range(10009, 10068)},
        {C::FLAG_FIXED, 0, {Type(10008)}},
        {C::FLAG_ASK_DEFAULT, 0, range(10083, 10109)},
        {C::FLAG_ENUM, C::FLAG_REAL, range(10113, 10116)},
        {C::FLAG_FAKE, C::FLAG_SETTING | C::FLAG_COMMAND, range(10001, 10007)},
        // 0x200 is carried by no row.
        {0x200, 0, {}},
        {0, C::FLAG_FAKE | C::FLAG_REAL, range(10008, 10008) + range(10117, 10165)},
    };
    // A failure prints both masks in decimal: fake and setting without real shows as 9 / 16.
    for (const Case& c : cases) {
        EXPECT_EQ(InfosHandlerConfig::getInfosTypeWithFilter(c.required, c.excluded), c.expected)
            << c.required << " / " << c.excluded;
    }
    // The sizes the device layer relies on.
    EXPECT_EQ(inGroups({4, 5}).size(), 148);
    // The 148 low-numbered settings and the 50 of deviceSide.
    EXPECT_EQ(InfosHandlerConfig::getInfosTypeWithFilter(C::FLAG_SETTING, 0).size(), 198);
    EXPECT_EQ(deviceSide.size(), 50);
    const QList<Type> all = InfosHandlerConfig::getInfosTypeWithFilter(0, 0);
    // The low numbers come before those above 10000, so the result is ordered by type number over
    // the whole table.
    EXPECT_EQ(all.front(), 1);
    EXPECT_EQ(all.back(), 10167);
}

} // namespace
