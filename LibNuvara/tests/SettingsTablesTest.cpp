#include "utils/settingstables/SettingsTables.h"
#include <nuvara/settings/AllSettings.h>

#include <nuvtest/Concurrency.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

using nuvara::AllSettings;
using nuvara::Setting;
using nuvara::SettingsMap;

Setting withDefault(nuvsettings_key_e key, int defaultValue)
{
    return Setting(key, defaultValue);
}

TEST(SettingsTableOps, ToMapKeepsTheLaterSettingOfAKeyWhole)
{
    EXPECT_TRUE(nuvara::toMap({}).empty());

    const SettingsMap table = nuvara::toMap({
        Setting(NUVSETTINGS_KEY_BColorBrightness, 5, 1, 9),
        Setting(NUVSETTINGS_KEY_GCardPreloading, nuvara::OnOff::ON, {nuvara::OnOff::ON}),
        Setting(NUVSETTINGS_KEY_BColorBrightness, 7),
    });
    ASSERT_EQ(table.size(), 2u);
    const Setting& brightness = table.at(NUVSETTINGS_KEY_BColorBrightness);
    EXPECT_EQ(brightness.GetDefaultStringValue(), "7");
    // Nothing of the first entry survives: the allowed values are the global ones again.
    EXPECT_EQ(brightness.GetAllowedValuesString(), "1,20");
    EXPECT_EQ(table.begin()->first, NUVSETTINGS_KEY_BColorBrightness);
}

TEST(SettingsTableOps, MergeTakesTheWholeSettingOfTheLastTable)
{
    EXPECT_TRUE(nuvara::merge({}).empty());

    const SettingsMap a = nuvara::toMap({withDefault(NUVSETTINGS_KEY_FColorContrast, 10),
                                         Setting(NUVSETTINGS_KEY_FColorBrightness, 3, 0, 5)});
    const SettingsMap b = nuvara::toMap({Setting(NUVSETTINGS_KEY_FColorBrightness, 5)});
    const SettingsMap none = nuvara::toMap({withDefault(NUVSETTINGS_KEY_Duplex, 0)});

    const SettingsMap ab = nuvara::merge({a, b});
    ASSERT_EQ(ab.size(), 2u);
    EXPECT_EQ(ab.at(NUVSETTINGS_KEY_FColorBrightness).GetDefaultStringValue(), "5");
    EXPECT_EQ(ab.at(NUVSETTINGS_KEY_FColorBrightness).GetAllowedValuesString(), "1,20");
    EXPECT_EQ(ab.at(NUVSETTINGS_KEY_FColorContrast).GetDefaultStringValue(), "10");

    const SettingsMap aNone = nuvara::merge({a, none});
    ASSERT_EQ(aNone.size(), 3u);
    EXPECT_EQ(aNone.at(NUVSETTINGS_KEY_FColorBrightness).GetDefaultStringValue(), "3");
    EXPECT_EQ(aNone.at(NUVSETTINGS_KEY_FColorBrightness).GetAllowedValuesString(), "0,5");
}

class ByModelTest : public ::testing::Test
{
protected:
    static std::string line(int model)
    {
        return "E No settings definition found for model " + std::to_string(model) +
               " the list of allowed settings will be empty";
    }

    nuvtest::TempDir folder_{"nuvbymodel"};
    nuvtest::LogCapture log_{folder_ / "lib.log", Poco::Message::PRIO_TRACE, "%q %t",
                             Poco::Message::PRIO_INFORMATION};
};

TEST_F(ByModelTest, ModelsWithoutATableGetTheEmptyTableAndAnErrorLine)
{
    const SettingsMap& none = AllSettings::ByModel(NUVARA_MODEL_INVALIDMODEL);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(log_.logged(line(0))) << log_.text();
    for (const int model : {52, 63}) {
        const SettingsMap& table = AllSettings::ByModel(static_cast<nuvara_model_e>(model));
        EXPECT_EQ(&table, &none) << model;
        EXPECT_TRUE(log_.logged(line(model))) << log_.text();
    }
    log_.clear();
    AllSettings::ByModel(NUVARA_MODEL_INVALIDMODEL);
    EXPECT_TRUE(log_.logged(line(0))) << "every call logs again";
}

// A model whose table is built answers its own copy, the same one on every
// call; a model whose table is still empty counts as a model without a table.
TEST_F(ByModelTest, EveryModelAnswersItsCopyOrTheEmptyTable)
{
    const SettingsMap& none = AllSettings::ByModel(NUVARA_MODEL_INVALIDMODEL);
    for (int model = 1; model <= 51; ++model) {
        log_.clear();
        const SettingsMap& table = AllSettings::ByModel(static_cast<nuvara_model_e>(model));
        EXPECT_EQ(&table, &AllSettings::ByModel(static_cast<nuvara_model_e>(model))) << model;
        if (table.empty()) {
            EXPECT_EQ(&table, &none) << model;
            EXPECT_TRUE(log_.logged(line(model))) << model;
        } else {
            EXPECT_NE(&table, &none) << model;
            EXPECT_FALSE(log_.loggedContaining("No settings definition")) << model;
            for (const auto& [key, setting] : table) {
                EXPECT_EQ(setting.GetKey(), key) << model;
                EXPECT_TRUE(setting.GetValue().empty()) << model;
            }
        }
    }
}

// Tables that several models share reach each model as a separate, equal copy.
TEST_F(ByModelTest, ModelsOfOneTableGetEqualSeparateCopies)
{
    const std::vector<std::vector<int>> families = {
        {1, 2},       {3, 4},       {7, 11, 12, 13, 14}, {8, 9, 10}, {15, 16},
        {17, 18, 19}, {20, 21, 22}, {26, 27, 28, 29},    {32, 33},   {35, 37, 38, 39, 40, 41, 42},
        {45, 46, 47},
    };
    for (const auto& family : families) {
        const SettingsMap& first = AllSettings::ByModel(static_cast<nuvara_model_e>(family.front()));
        for (const int model : family) {
            const SettingsMap& table = AllSettings::ByModel(static_cast<nuvara_model_e>(model));
            ASSERT_EQ(table.size(), first.size()) << model;
            for (const auto& [key, setting] : first) {
                ASSERT_EQ(table.count(key), 1u) << model;
                EXPECT_EQ(table.at(key).GetDefaultStringValue(), setting.GetDefaultStringValue()) << model;
                EXPECT_EQ(table.at(key).GetAllowedValuesString(), setting.GetAllowedValuesString()) << model;
            }
            if (!first.empty() && model != family.front()) {
                EXPECT_NE(&table, &first) << model;
            }
        }
    }
}

// The first calls race; each table is built once and every thread sees the
// same, complete copies (ThreadSanitizer reports any unguarded access).
TEST(ByModelConcurrency, ConcurrentFirstCallsBuildTheTablesOnce)
{
    constexpr int kThreads = 8;
    std::vector<const SettingsMap*> seen(kThreads * 52);
    nuvtest::runConcurrently(kThreads, [&](int thread) {
        for (int model = 0; model < 52; ++model) {
            const int index = (thread + model) % 52;
            seen[thread * 52 + index] = &AllSettings::ByModel(static_cast<nuvara_model_e>(index));
        }
    });
    for (int model = 0; model < 52; ++model) {
        for (int thread = 1; thread < kThreads; ++thread) {
            EXPECT_EQ(seen[thread * 52 + model], seen[model]) << model;
        }
    }

    // A second run of the start-up sequence does nothing: the tables keep the
    // nodes they were built with.
    std::vector<const Setting*> nodes;
    for (const SettingsMap* table : {&nuvara::tavikEssentialSettings, &nuvara::commonBaseSettings,
                                     &nuvara::encoderBaseSettings, &nuvara::qtx200Settings}) {
        nodes.push_back(table->empty() ? nullptr : &table->begin()->second);
    }
    nuvtest::runConcurrently(4, [](int) { nuvara::initModelSettingsTables(); });
    std::size_t i = 0;
    for (const SettingsMap* table : {&nuvara::tavikEssentialSettings, &nuvara::commonBaseSettings,
                                     &nuvara::encoderBaseSettings, &nuvara::qtx200Settings}) {
        EXPECT_EQ(table->empty() ? nullptr : &table->begin()->second, nodes[i++]);
    }
}

} // namespace
