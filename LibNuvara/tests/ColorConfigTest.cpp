// The colour presets: the preset table entry by entry, their texts, and what
// applying one writes to a face.

#include <nuvara/settings/ColorConfig.h>
#include <nuvara/settings/SettingsManager.h>

#include "SettingsHandlerDouble.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using nuvara::ColorConfig;
using S = nuvara::ColorConfigSetting;
using settingstest::TableHandler;

constexpr auto kBrisca = static_cast<nuvara_model_e>(45);

struct PresetRow
{
    nuvara_color_config_e preset;
    const char* key;
    const char* name;
    const char* description;
    std::map<S, std::string> settings;
    std::array<std::uint32_t, 4> density;
    std::array<std::uint32_t, 3> heat;
    bool iqlaOn;
    std::array<std::uint32_t, 6> iqla;
};

const std::vector<PresetRow>& presetRows()
{
    static const std::vector<PresetRow> rows = {
        {NUVARA_COLOR_CONFIG_STANDARD,
         "STANDARD",
         "Standard",
         "Default configuration",
         {{S::PROFILE_MODE, "DRIVERPROFILE"},
          {S::PROFILE, "STDPROFILE"},
          {S::BRIGHTNESS, "10"},
          {S::CONTRAST, "10"}},
         {100, 180, 115, 115},
         {119402, 0, 0},
         false,
         {}},
        {NUVARA_COLOR_CONFIG_INTENSE_COLORS,
         "INTENSE_COLORS",
         "Intense colors",
         "Alternative to the standard configuration that provides more intense colors",
         {{S::PROFILE_MODE, "NOPROFILE"}, {S::BRIGHTNESS, "10"}, {S::CONTRAST, "10"}},
         {100, 180, 115, 115},
         {119402, 0, 0},
         false,
         {}},
        {NUVARA_COLOR_CONFIG_COLOR_HARMONY,
         "COLOR_HARMONY",
         "Color harmony",
         "Balanced and polyvalent configuration adapted for designs with a mix of elements (photos, solid "
         "color "
         "areas, gradients)",
         {{S::PROFILE_MODE, "DRIVERPROFILE"},
          {S::PROFILE, "STDPROFILE"},
          {S::BRIGHTNESS, "15"},
          {S::CONTRAST, "12"}},
         {100, 180, 127, 127},
         {107462, 0, 0},
         false,
         {}},
        {NUVARA_COLOR_CONFIG_SOLID_COLORS,
         "SOLID_COLORS",
         "Solid colors",
         "Configuration for designs with several solid color areas",
         {{S::PROFILE_MODE, "DRIVERPROFILE"},
          {S::PROFILE, "STDPROFILE"},
          {S::BRIGHTNESS, "15"},
          {S::CONTRAST, "15"}},
         {100, 180, 127, 127},
         {107462, 0, 0},
         false,
         {}},
        {NUVARA_COLOR_CONFIG_GREY_SHADES,
         "GREY_SHADES",
         "Grey shades",
         "Configuration for a better rendering of shades of grey (especially light greys)",
         {{S::PROFILE_MODE, "DRIVERPROFILE"}, {S::PROFILE, "STDPROFILE"}},
         {100, 180, 127, 127},
         {107462, 0, 0},
         true,
         {12, 20, 12, 20, 18, 20}},
        {NUVARA_COLOR_CONFIG_ID_PICTURE_STD,
         "ID_PICTURE_STD",
         "ID picture",
         "Configuration suitable for printing portraits, based on a custom Nuvara profile",
         {{S::PROFILE_MODE, "DRIVERPROFILE"},
          {S::PROFILE, "STDPROFILE"},
          {S::BRIGHTNESS, "15"},
          {S::CONTRAST, "5"}},
         {100, 180, 127, 127},
         {107462, 0, 0},
         false,
         {}},
        {NUVARA_COLOR_CONFIG_ID_PICTURE_ADOBE,
         "ID_PICTURE_ADOBE",
         "ID picture (Adobe)",
         "Configuration suitable for printing portraits, based on the Adobe 1998 profile",
         {{S::PROFILE_MODE, "DRIVERPROFILE"},
          {S::PROFILE, "ADOBEPROFILE"},
          {S::BRIGHTNESS, "10"},
          {S::CONTRAST, "10"}},
         {100, 180, 127, 127},
         {107462, 0, 0},
         false,
         {}},
    };
    return rows;
}

TEST(ColorConfig, PresetTableEntryByEntry)
{
    for (nuvara_model_e model : {kBrisca, static_cast<nuvara_model_e>(46), static_cast<nuvara_model_e>(47)}) {
        ASSERT_EQ(ColorConfig::listForModel(model).size(), presetRows().size());
        for (std::size_t i = 0; i < presetRows().size(); ++i) {
            const PresetRow& row = presetRows()[i];
            SCOPED_TRACE(row.key);
            EXPECT_EQ(ColorConfig::listForModel(model)[i], row.preset);
            const ColorConfig& config = ColorConfig::get(row.preset, model);
            EXPECT_EQ(config.preset, row.preset);
            EXPECT_EQ(config.settings, row.settings);
            EXPECT_TRUE(config.densityEnabled);
            EXPECT_EQ(config.density, row.density);
            EXPECT_EQ(config.heatLevel, row.heat);
            EXPECT_EQ(config.iqlaEnabled, row.iqlaOn);
            EXPECT_EQ(config.iqla, row.iqla);
            EXPECT_EQ(config.models, (std::set<nuvara_model_e>{kBrisca, static_cast<nuvara_model_e>(46),
                                                               static_cast<nuvara_model_e>(47)}));
            EXPECT_EQ(ColorConfig::keyOf(row.preset), row.key);
            EXPECT_EQ(ColorConfig::nameOf(row.preset), row.name);
            EXPECT_EQ(ColorConfig::description(row.preset), row.description);
            EXPECT_TRUE(ColorConfig::isCompatibleWith(row.preset, model));
        }
    }
    EXPECT_EQ(&ColorConfig::getGreyShades(kBrisca),
              &ColorConfig::get(NUVARA_COLOR_CONFIG_GREY_SHADES, kBrisca));
    EXPECT_TRUE(ColorConfig::listForModel(static_cast<nuvara_model_e>(44)).empty());
    EXPECT_EQ(&ColorConfig::getStandard(static_cast<nuvara_model_e>(44)), &ColorConfig::getInvalid());
    EXPECT_EQ(ColorConfig::getInvalid().preset, NUVARA_COLOR_CONFIG_INVALID);
    EXPECT_TRUE(ColorConfig::getInvalid().models.empty());
    EXPECT_EQ(ColorConfig::nameOf(static_cast<nuvara_color_config_e>(7)), "Invalid color_cfg");
    EXPECT_EQ(ColorConfig::keyOf(NUVARA_COLOR_CONFIG_INVALID), "UNKNOWN");
    EXPECT_EQ(ColorConfig::description(static_cast<nuvara_color_config_e>(7)), "Invalid color configuration");
}

TEST(ColorConfig, SettingKeysOfEachFace)
{
    struct Row
    {
        S setting;
        nuvsettings_key_e front;
        nuvsettings_key_e back;
    };
    for (const Row& row :
         {Row{S::PROFILE_MODE, NUVSETTINGS_KEY_IFColorProfileMode, NUVSETTINGS_KEY_IBColorProfileMode},
          Row{S::PROFILE, NUVSETTINGS_KEY_IFColorProfile, NUVSETTINGS_KEY_IBColorProfile},
          Row{S::BRIGHTNESS, NUVSETTINGS_KEY_FColorBrightness, NUVSETTINGS_KEY_BColorBrightness},
          Row{S::CONTRAST, NUVSETTINGS_KEY_FColorContrast, NUVSETTINGS_KEY_BColorContrast},
          Row{S::IMAGE_DENSITY, NUVSETTINGS_KEY_IFImageDensity, NUVSETTINGS_KEY_IBImageDensity},
          Row{S::HEAT_LEVEL, NUVSETTINGS_KEY_IFHeatLevel, NUVSETTINGS_KEY_IBHeatLevel},
          Row{S::IQLA_SWITCH, NUVSETTINGS_KEY_IFSendIQLA, NUVSETTINGS_KEY_IBSendIQLA},
          Row{S::IQLA, NUVSETTINGS_KEY_IFIqla, NUVSETTINGS_KEY_IBIqla}}) {
        EXPECT_EQ(nuvara::settingKeyForFace(row.setting, NUVARA_FACE_FRONT), row.front);
        EXPECT_EQ(nuvara::settingKeyForFace(row.setting, NUVARA_FACE_BACK), row.back);
        EXPECT_EQ(nuvara::settingKeyForFace(row.setting, static_cast<nuvara_face_e>(2)), row.back);
    }
    EXPECT_EQ(nuvara::settingKeyForFace(static_cast<S>(8), NUVARA_FACE_FRONT), NUVSETTINGS_KEY_Unknown);
}

TEST(ColorConfig, GreyShadesOnTheBackOfABriscaManager)
{
    nuvara::SettingsManager manager;
    manager.Initialize(kBrisca);
    const std::string brightness = manager.GetSetting(NUVSETTINGS_KEY_BColorBrightness)->GetValue();
    const std::string contrast = manager.GetSetting(NUVSETTINGS_KEY_BColorContrast)->GetValue();
    ASSERT_EQ(manager.ApplyColorConfig(NUVARA_COLOR_CONFIG_GREY_SHADES, NUVARA_FACE_BACK), 0);
    const std::map<nuvsettings_key_e, std::string> expected = {
        {NUVSETTINGS_KEY_IBColorProfileMode, "DRIVERPROFILE"},
        {NUVSETTINGS_KEY_IBColorProfile, "STDPROFILE"},
        {NUVSETTINGS_KEY_IBImageDensity, "100;180;127;127"},
        {NUVSETTINGS_KEY_IBHeatLevel, "107462;0;0"},
        {NUVSETTINGS_KEY_IBSendIQLA, "ON"},
        {NUVSETTINGS_KEY_IBIqla, "12;20;12;20;18;20"}};
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(manager.GetSetting(key)->GetValue(), value) << key;
    }
    EXPECT_EQ(manager.GetSetting(NUVSETTINGS_KEY_BColorBrightness)->GetValue(), brightness);
    EXPECT_EQ(manager.GetSetting(NUVSETTINGS_KEY_BColorContrast)->GetValue(), contrast);

    nuvara::SettingsManager other;
    other.Initialize(static_cast<nuvara_model_e>(44));
    EXPECT_EQ(other.ApplyColorConfig(NUVARA_COLOR_CONFIG_STANDARD, NUVARA_FACE_FRONT), -5);
}

TEST(ColorConfig, WritesInOrderAndKeepsTheIqlaSwitchAfterAFailure)
{
    TableHandler handler{nuvara::AllSettings::Get(), kBrisca};
    ASSERT_EQ(ColorConfig::apply(handler, NUVARA_COLOR_CONFIG_INTENSE_COLORS, NUVARA_FACE_FRONT), 0);
    using Writes = decltype(handler.writes);
    EXPECT_EQ(handler.writes, (Writes{{NUVSETTINGS_KEY_IFColorProfileMode, "NOPROFILE"},
                                      {NUVSETTINGS_KEY_FColorBrightness, "10"},
                                      {NUVSETTINGS_KEY_FColorContrast, "10"},
                                      {NUVSETTINGS_KEY_IFImageDensity, "100;180;115;115"},
                                      {NUVSETTINGS_KEY_IFHeatLevel, "119402;0;0"},
                                      {NUVSETTINGS_KEY_IFSendIQLA, "OFF"}}));

    TableHandler failing{nuvara::AllSettings::Get(), kBrisca};
    failing.failing.insert(NUVSETTINGS_KEY_IFColorProfileMode);
    EXPECT_EQ(ColorConfig::apply(failing, NUVARA_COLOR_CONFIG_STANDARD, NUVARA_FACE_FRONT), -1);
    EXPECT_EQ(failing.writes, (Writes{{NUVSETTINGS_KEY_IFColorProfileMode, "DRIVERPROFILE"},
                                      {NUVSETTINGS_KEY_IFSendIQLA, "OFF"}}));

    TableHandler iqla{nuvara::AllSettings::Get(), kBrisca};
    iqla.failing.insert(NUVSETTINGS_KEY_IBSendIQLA);
    EXPECT_EQ(ColorConfig::apply(iqla, NUVARA_COLOR_CONFIG_GREY_SHADES, NUVARA_FACE_BACK), -1);
    EXPECT_EQ(iqla.writes.back(),
              (std::pair<nuvsettings_key_e, std::string>{NUVSETTINGS_KEY_IBSendIQLA, "ON"}));
}

} // namespace
