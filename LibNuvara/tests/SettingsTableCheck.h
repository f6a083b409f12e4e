// Checks a settings table entry by entry against rows typed into a test: the
// key set, each key's default and allowed values, and every other field
// against the key's global definition.
#pragma once

#include "settings/OverlayDefaults.h"
#include <nuvara/c/nuvara_device_types.h>
#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/Setting.h>

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace settingstablecheck {

using Table = nuvara::SettingsMap;

// The built-in overlay pictures a row may take as its default.
enum class BuiltIn
{
    None,
    Afnor,
    Iso,
    Mag,
};

// One expected entry. A null default or allowed text means "as the global
// definition"; a built-in default replaces the default text.
struct ExpectedRow
{
    nuvsettings_key_e key;
    const char* defaultValue = nullptr;
    const char* allowed = nullptr;
    BuiltIn builtIn = BuiltIn::None;
};

using Rows = std::span<const ExpectedRow>;

inline const char* builtInContent(BuiltIn builtIn)
{
    switch (builtIn) {
    case BuiltIn::Afnor:
        return nuvara::defaultAfnor1016x648B64().content;
    case BuiltIn::Iso:
        return nuvara::defaultIso1016x648B64().content;
    case BuiltIn::Mag:
        return nuvara::defaultMag1016x648B64().content;
    case BuiltIn::None:
        break;
    }
    return nullptr;
}

inline std::vector<std::string> splitAtComma(const std::string& text)
{
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    for (;;) {
        const auto comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) {
            return pieces;
        }
        start = comma + 1;
    }
}

// The rows of several typed-in tables joined as a merge joins tables: the row
// of a later list replaces the row of an earlier one for the same key.
inline std::vector<ExpectedRow> joined(std::initializer_list<Rows> lists)
{
    std::map<nuvsettings_key_e, ExpectedRow> byKey;
    for (const Rows rows : lists) {
        for (const ExpectedRow& row : rows) {
            byKey.insert_or_assign(row.key, row);
        }
    }
    std::vector<ExpectedRow> rows;
    for (const auto& [key, row] : byKey) {
        rows.push_back(row);
    }
    return rows;
}

// What a table entry always takes from its global definition.
inline void expectSameDefinition(const nuvara::Setting& actual, const nuvara::Setting& expected)
{
    EXPECT_EQ(actual.IsPrnOption(), expected.IsPrnOption());
    EXPECT_EQ(actual.GetConnectors(), expected.GetConnectors());
    EXPECT_EQ(actual.GetType(), expected.GetType());
    EXPECT_EQ(actual.GetSaveBehavior(), expected.GetSaveBehavior());
}

inline void expectSameDefault(const nuvara::Setting& actual, const nuvara::Setting& expected)
{
    EXPECT_EQ(actual.GetDefaultStringValue(), expected.GetDefaultStringValue());
    EXPECT_STREQ(actual.GetDefaultConstCharValue(), expected.GetDefaultConstCharValue());
}

inline void expectSameAllowed(const nuvara::Setting& actual, const nuvara::Setting& expected)
{
    EXPECT_EQ(actual.GetAllowedValuesString(), expected.GetAllowedValuesString());
    EXPECT_EQ(actual.GetAllowedValues(), expected.GetAllowedValues());
}

// Every field of two settings, compared one by one.
inline void expectSameSetting(const nuvara::Setting& actual, const nuvara::Setting& expected)
{
    EXPECT_EQ(actual.GetKey(), expected.GetKey());
    expectSameDefinition(actual, expected);
    expectSameDefault(actual, expected);
    expectSameAllowed(actual, expected);
    EXPECT_EQ(actual.GetValue(), expected.GetValue());
}

inline void expectSameTable(const Table& actual, const Table& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [key, setting] : expected) {
        SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(key));
        const auto found = actual.find(key);
        ASSERT_NE(found, actual.end());
        expectSameSetting(found->second, setting);
    }
}

// Checks `table` against `rows`: exactly their keys, each entry with the
// row's default and allowed values, and everything else (and whatever the row
// leaves open) as in the key's global definition.
inline void expectTable(const Table& table, Rows rows, std::size_t expectedSize)
{
    ASSERT_EQ(rows.size(), expectedSize) << "the typed-in rows themselves";
    EXPECT_EQ(table.size(), expectedSize);
    std::map<nuvsettings_key_e, const ExpectedRow*> expected;
    for (const ExpectedRow& row : rows) {
        EXPECT_TRUE(expected.emplace(row.key, &row).second)
            << "key typed twice: " << static_cast<int>(row.key);
    }
    for (const auto& [key, setting] : table) {
        EXPECT_TRUE(expected.count(key)) << "unexpected key " << static_cast<int>(key);
    }

    const Table& global = nuvara::AllSettings::Get();
    for (const ExpectedRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(row.key));
        const auto found = table.find(row.key);
        if (found == table.end()) {
            ADD_FAILURE() << "key missing";
            continue;
        }
        const auto definition = global.find(row.key);
        ASSERT_NE(definition, global.end()) << "key without a global definition";
        const nuvara::Setting& actual = found->second;
        const nuvara::Setting& def = definition->second;

        EXPECT_EQ(actual.GetKey(), row.key);
        expectSameDefinition(actual, def);
        EXPECT_EQ(actual.GetValue(), "");

        if (row.builtIn != BuiltIn::None) {
            EXPECT_EQ(actual.GetDefaultStringValue(), "");
            EXPECT_EQ(actual.GetDefaultConstCharValue(), builtInContent(row.builtIn));
        } else if (row.defaultValue != nullptr) {
            EXPECT_EQ(actual.GetDefaultStringValue(), row.defaultValue);
            EXPECT_STREQ(actual.GetDefaultConstCharValue(), row.defaultValue);
        } else {
            expectSameDefault(actual, def);
        }

        if (row.allowed != nullptr) {
            EXPECT_EQ(actual.GetAllowedValuesString(), row.allowed);
            EXPECT_EQ(actual.GetAllowedValues(), splitAtComma(row.allowed));
        } else {
            expectSameAllowed(actual, def);
        }
    }
}

// A model family: its name (for the test name), the models that share its
// table, and the rows that table holds.
struct FamilyCase
{
    const char* name;
    std::vector<int> models;
    Rows rows;
    std::size_t size;
};

// Names the case in test output instead of dumping its bytes.
inline void PrintTo(const FamilyCase& family, std::ostream* os)
{
    *os << family.name;
}

inline std::string familyName(const testing::TestParamInfo<FamilyCase>& info)
{
    return info.param.name;
}

inline const Table& tableOfModel(int model)
{
    return nuvara::AllSettings::ByModel(static_cast<nuvara_model_e>(model));
}

inline void expectFamily(const FamilyCase& family)
{
    for (const int model : family.models) {
        SCOPED_TRACE(testing::Message() << "model " << model);
        expectTable(tableOfModel(model), family.rows, family.size);
    }
}

} // namespace settingstablecheck
