/*
 * Walks the settings tables of models 1 to 51 and checks rules that hold whatever rows a table
 * has. Each entry must carry the key it is filed under and a default its own allowed values admit,
 * no model may end up with the key set of a base table, and models of one family must get equal
 * tables at different addresses. The tables come through tableOfModel; the base tables are read
 * directly, after initModelSettingsTables.
 */
#include "SettingsTableCheck.h"

#include "utils/settingstables/SettingsTables.h"
#include <nuvara/c/nuvara_device_types.h>
#include <nuvara/settings/AllSettings.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using settingstablecheck::Table;
using settingstablecheck::tableOfModel;

constexpr int kFirstModel = 1;
constexpr int kLastModel = 51;

bool readsAsInteger(const std::string& text, long& number)
{
    // Without this test an empty text would count as 0: strtol reads no digits, leaves end at the
    // start, and the character there is already the terminator.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    number = std::strtol(text.c_str(), &end, 10);
    return *end == '\0';
}

// Whether a setting's default is one of the values its allowed values admit:
// one of the names of a list, or a number inside the two bounds of an
// integer, in either order. Text and binary settings take any value.
::testing::AssertionResult defaultIsAllowed(const nuvara::Setting& setting)
{
    const std::string value = setting.GetDefaultConstCharValue();
    const std::vector<std::string>& allowed = setting.GetAllowedValues();
    switch (setting.GetType()) {
    case NUVSETTINGS_TYPE_LIST:
        if (std::find(allowed.begin(), allowed.end(), value) != allowed.end()) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "\"" << value << "\" not in \"" << setting.GetAllowedValuesString() << "\"";
    case NUVSETTINGS_TYPE_INT: {
        long number = 0, first = 0, second = 0;
        // The size is tested first, so allowed[0] and allowed[1] exist when read. With bounds
        // "1,20" a default of "10" passes, and "20,1" gives the same answer through min and max;
        // "10x" fails to read as a number.
        if (allowed.size() == 2 && readsAsInteger(value, number) && readsAsInteger(allowed[0], first) &&
            readsAsInteger(allowed[1], second) && number >= std::min(first, second) &&
            number <= std::max(first, second)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "\"" << value << "\" outside \"" << setting.GetAllowedValuesString() << "\"";
    }
    default:
        return ::testing::AssertionSuccess();
    }
}

TEST(AllModelTables, EveryEntryIsAKnownKeyWithAnAllowedDefault)
{
    for (int model = kFirstModel; model <= kLastModel; ++model) {
        SCOPED_TRACE(testing::Message() << "model " << model);
        const Table& table = tableOfModel(model);
        EXPECT_FALSE(table.empty());
        for (const auto& [key, setting] : table) {
            SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(key));
            EXPECT_GE(static_cast<int>(key), 1);
            EXPECT_LE(static_cast<int>(key), 165);
            EXPECT_EQ(setting.GetKey(), key);
            EXPECT_TRUE(defaultIsAllowed(setting));
        }
    }
}

bool sameKeys(const Table& a, const Table& b)
{
    // The sizes must match before std::equal runs, because it takes no end for b and would read
    // past a shorter one.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](const auto& x, const auto& y) { return x.first == y.first; });
}

// The two base tables exist only to be merged into others.
TEST(AllModelTables, NoModelIsGivenABaseTable)
{
    nuvara::initModelSettingsTables();
    // The sizes are asserted first because an empty base table would differ from every filled
    // model table, and the loop below would then pass without proving anything.
    ASSERT_EQ(nuvara::commonBaseSettings.size(), 50u);
    ASSERT_EQ(nuvara::encoderBaseSettings.size(), 10u);
    for (int model = kFirstModel; model <= kLastModel; ++model) {
        const Table& table = tableOfModel(model);
        EXPECT_FALSE(sameKeys(table, nuvara::commonBaseSettings)) << "model " << model;
        EXPECT_FALSE(sameKeys(table, nuvara::encoderBaseSettings)) << "model " << model;
    }
}

// Models that share a family's table get equal copies of it, each its own.
TEST(AllModelTables, ModelsOfOneFamilyGetEqualSeparateCopies)
{
    const std::vector<std::vector<int>> families = {
        {1, 2},           {3, 4},   {7, 8, 9, 10, 11, 12, 13, 14}, {15, 16},     {17, 18, 19}, {20, 21, 22},
        {26, 27, 28, 29}, {32, 33}, {35, 37, 38, 39, 40, 41, 42},  {45, 46, 47},
    };
    for (const std::vector<int>& family : families) {
        const Table& first = tableOfModel(family.front());
        for (const int model : family) {
            SCOPED_TRACE(testing::Message() << "models " << family.front() << " and " << model);
            // The first model is in the loop too, and its table has the same address as itself.
            if (model != family.front()) {
                EXPECT_NE(&tableOfModel(model), &first);
            }
            settingstablecheck::expectSameTable(tableOfModel(model), first);
        }
    }
}

} // namespace
