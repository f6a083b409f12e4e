#include <nuvara/settings/ColorConfig.h>

#include <nuvara/settings/SettingsHandler.h>
#include <nuvara/settings/SettingsUtils.h>

#include <nuvcore/Log.h>

#include <Poco/Format.h>

namespace nuvara {

namespace {

using S = ColorConfigSetting;

constexpr int kWriteFailed = -1;
constexpr int kNotOffered = -5;

// Key, name and description of each preset, and of any other value.
enum Text : std::size_t
{
    KEY = 0,
    NAME = 1,
    DESCRIPTION = 2,
};
using Texts = std::array<std::string, 3>;

const std::string& presetText(nuvara_color_config_e preset, Text which)
{
    static const std::map<nuvara_color_config_e, Texts> texts = {
        {NUVARA_COLOR_CONFIG_STANDARD, {"STANDARD", "Standard", "Default configuration"}},
        {NUVARA_COLOR_CONFIG_INTENSE_COLORS,
         {"INTENSE_COLORS", "Intense colors",
          "Alternative to the standard configuration that provides more intense colors"}},
        {NUVARA_COLOR_CONFIG_COLOR_HARMONY,
         {"COLOR_HARMONY", "Color harmony",
          "Balanced and polyvalent configuration adapted for designs with a mix of elements (photos, solid "
          "color areas, gradients)"}},
        {NUVARA_COLOR_CONFIG_SOLID_COLORS,
         {"SOLID_COLORS", "Solid colors", "Configuration for designs with several solid color areas"}},
        {NUVARA_COLOR_CONFIG_GREY_SHADES,
         {"GREY_SHADES", "Grey shades",
          "Configuration for a better rendering of shades of grey (especially light greys)"}},
        {NUVARA_COLOR_CONFIG_ID_PICTURE_STD,
         {"ID_PICTURE_STD", "ID picture",
          "Configuration suitable for printing portraits, based on a custom Nuvara profile"}},
        {NUVARA_COLOR_CONFIG_ID_PICTURE_ADOBE,
         {"ID_PICTURE_ADOBE", "ID picture (Adobe)",
          "Configuration suitable for printing portraits, based on the Adobe 1998 profile"}},
    };
    static const Texts invalid = {"UNKNOWN", "Invalid color_cfg", "Invalid color configuration"};
    const auto found = texts.find(preset);
    return (found != texts.end() ? found->second : invalid)[which];
}

const std::set<nuvara_model_e>& offeringModels()
{
    static const std::set<nuvara_model_e> models = {
        static_cast<nuvara_model_e>(45), static_cast<nuvara_model_e>(46), static_cast<nuvara_model_e>(47)};
    return models;
}

ColorConfig makePreset(nuvara_color_config_e preset, std::map<ColorConfigSetting, std::string> settings,
                       std::array<std::uint32_t, 4> density, std::array<std::uint32_t, 3> heatLevel,
                       bool iqlaEnabled, std::array<std::uint32_t, 6> iqla)
{
    ColorConfig config;
    config.preset = preset;
    config.settings = std::move(settings);
    config.densityEnabled = true;
    config.density = density;
    config.heatLevel = heatLevel;
    config.iqlaEnabled = iqlaEnabled;
    config.iqla = iqla;
    config.models = offeringModels();
    return config;
}

const std::map<nuvara_color_config_e, ColorConfig>& presets()
{
    static const std::map<nuvara_color_config_e, ColorConfig> all = [] {
        const std::array<std::uint32_t, 6> noIqla{};
        std::map<nuvara_color_config_e, ColorConfig> made;
        made[NUVARA_COLOR_CONFIG_STANDARD] = makePreset(NUVARA_COLOR_CONFIG_STANDARD,
                                                        {{S::PROFILE_MODE, "DRIVERPROFILE"},
                                                         {S::PROFILE, "STDPROFILE"},
                                                         {S::BRIGHTNESS, "10"},
                                                         {S::CONTRAST, "10"}},
                                                        {100, 180, 115, 115}, {119402, 0, 0}, false, noIqla);
        made[NUVARA_COLOR_CONFIG_INTENSE_COLORS] =
            makePreset(NUVARA_COLOR_CONFIG_INTENSE_COLORS,
                       {{S::PROFILE_MODE, "NOPROFILE"}, {S::BRIGHTNESS, "10"}, {S::CONTRAST, "10"}},
                       {100, 180, 115, 115}, {119402, 0, 0}, false, noIqla);
        made[NUVARA_COLOR_CONFIG_COLOR_HARMONY] =
            makePreset(NUVARA_COLOR_CONFIG_COLOR_HARMONY,
                       {{S::PROFILE_MODE, "DRIVERPROFILE"},
                        {S::PROFILE, "STDPROFILE"},
                        {S::BRIGHTNESS, "15"},
                        {S::CONTRAST, "12"}},
                       {100, 180, 127, 127}, {107462, 0, 0}, false, noIqla);
        made[NUVARA_COLOR_CONFIG_SOLID_COLORS] =
            makePreset(NUVARA_COLOR_CONFIG_SOLID_COLORS,
                       {{S::PROFILE_MODE, "DRIVERPROFILE"},
                        {S::PROFILE, "STDPROFILE"},
                        {S::BRIGHTNESS, "15"},
                        {S::CONTRAST, "15"}},
                       {100, 180, 127, 127}, {107462, 0, 0}, false, noIqla);
        made[NUVARA_COLOR_CONFIG_GREY_SHADES] = makePreset(
            NUVARA_COLOR_CONFIG_GREY_SHADES, {{S::PROFILE_MODE, "DRIVERPROFILE"}, {S::PROFILE, "STDPROFILE"}},
            {100, 180, 127, 127}, {107462, 0, 0}, true, {12, 20, 12, 20, 18, 20});
        made[NUVARA_COLOR_CONFIG_ID_PICTURE_STD] =
            makePreset(NUVARA_COLOR_CONFIG_ID_PICTURE_STD,
                       {{S::PROFILE_MODE, "DRIVERPROFILE"},
                        {S::PROFILE, "STDPROFILE"},
                        {S::BRIGHTNESS, "15"},
                        {S::CONTRAST, "5"}},
                       {100, 180, 127, 127}, {107462, 0, 0}, false, noIqla);
        made[NUVARA_COLOR_CONFIG_ID_PICTURE_ADOBE] =
            makePreset(NUVARA_COLOR_CONFIG_ID_PICTURE_ADOBE,
                       {{S::PROFILE_MODE, "DRIVERPROFILE"},
                        {S::PROFILE, "ADOBEPROFILE"},
                        {S::BRIGHTNESS, "10"},
                        {S::CONTRAST, "10"}},
                       {100, 180, 127, 127}, {107462, 0, 0}, false, noIqla);
        return made;
    }();
    return all;
}

std::string joined(const std::uint32_t* numbers, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += (i == 0 ? "" : ";") + Poco::format("%u", static_cast<unsigned>(numbers[i]));
    }
    return text;
}

} // namespace

const std::vector<nuvara_color_config_e>& ColorConfig::listForModel(nuvara_model_e model)
{
    static const std::vector<nuvara_color_config_e> all = {
        NUVARA_COLOR_CONFIG_STANDARD,        NUVARA_COLOR_CONFIG_INTENSE_COLORS,
        NUVARA_COLOR_CONFIG_COLOR_HARMONY,   NUVARA_COLOR_CONFIG_SOLID_COLORS,
        NUVARA_COLOR_CONFIG_GREY_SHADES,     NUVARA_COLOR_CONFIG_ID_PICTURE_STD,
        NUVARA_COLOR_CONFIG_ID_PICTURE_ADOBE};
    static const std::vector<nuvara_color_config_e> none;
    return offeringModels().count(model) != 0 ? all : none;
}

const ColorConfig& ColorConfig::getInvalid()
{
    static const ColorConfig invalid;
    return invalid;
}

const ColorConfig& ColorConfig::get(nuvara_color_config_e preset, nuvara_model_e model)
{
    const auto found = presets().find(preset);
    if (found == presets().end() || found->second.models.count(model) == 0) {
        return getInvalid();
    }
    return found->second;
}

const ColorConfig& ColorConfig::getStandard(nuvara_model_e model)
{
    return get(NUVARA_COLOR_CONFIG_STANDARD, model);
}

const ColorConfig& ColorConfig::getIntenseColors(nuvara_model_e model)
{
    return get(NUVARA_COLOR_CONFIG_INTENSE_COLORS, model);
}

const ColorConfig& ColorConfig::getColorHarmony(nuvara_model_e model)
{
    return get(NUVARA_COLOR_CONFIG_COLOR_HARMONY, model);
}

const ColorConfig& ColorConfig::getSolidColors(nuvara_model_e model)
{
    return get(NUVARA_COLOR_CONFIG_SOLID_COLORS, model);
}

const ColorConfig& ColorConfig::getGreyShades(nuvara_model_e model)
{
    return get(NUVARA_COLOR_CONFIG_GREY_SHADES, model);
}

const ColorConfig& ColorConfig::getIdPictureStd(nuvara_model_e model)
{
    return get(NUVARA_COLOR_CONFIG_ID_PICTURE_STD, model);
}

const ColorConfig& ColorConfig::getIdPictureAdobe(nuvara_model_e model)
{
    return get(NUVARA_COLOR_CONFIG_ID_PICTURE_ADOBE, model);
}

bool ColorConfig::isCompatibleWith(nuvara_color_config_e preset, nuvara_model_e model)
{
    return &get(preset, model) != &getInvalid();
}

const std::string& ColorConfig::nameOf(nuvara_color_config_e preset)
{
    return presetText(preset, NAME);
}

const std::string& ColorConfig::keyOf(nuvara_color_config_e preset)
{
    return presetText(preset, KEY);
}

const std::string& ColorConfig::description(nuvara_color_config_e preset)
{
    return presetText(preset, DESCRIPTION);
}

int ColorConfig::apply(SettingsHandler& handler, nuvara_color_config_e preset, nuvara_face_e face)
{
    const ColorConfig& config = get(preset, handler.GetModel());
    NUV_LOG("LibNuvara", Poco::Message::PRIO_INFORMATION)
        << "Applying configuration " << nameOf(preset) << " for face "
        << (face == NUVARA_FACE_FRONT ? "front" : "back");
    if (&config == &getInvalid()) {
        return kNotOffered;
    }
    bool written = true;
    for (const auto& [setting, value] : config.settings) {
        written = written && setSettingForFace(handler, setting, value, face);
    }
    if (config.densityEnabled) {
        written = written && setSettingForFace(handler, S::IMAGE_DENSITY,
                                               joined(config.density.data(), config.density.size()), face);
    }
    const bool noHeat = config.heatLevel[0] == 0 && config.heatLevel[1] == 0 && config.heatLevel[2] == 0;
    if (noHeat) {
        setSettingForFace(handler, S::HEAT_LEVEL, std::string(), face);
    } else {
        written =
            written && setSettingForFace(handler, S::HEAT_LEVEL,
                                         joined(config.heatLevel.data(), config.heatLevel.size()), face);
    }
    if (config.iqlaEnabled) {
        written = written && setSettingForFace(handler, S::IQLA_SWITCH, "ON", face);
        written = written &&
                  setSettingForFace(handler, S::IQLA, joined(config.iqla.data(), config.iqla.size()), face);
    } else {
        setSettingForFace(handler, S::IQLA_SWITCH, "OFF", face);
    }
    return written ? 0 : kWriteFailed;
}

nuvsettings_key_e settingKeyForFace(ColorConfigSetting setting, nuvara_face_e face)
{
    struct Keys
    {
        nuvsettings_key_e front;
        nuvsettings_key_e back;
    };
    static const std::map<ColorConfigSetting, Keys> keys = {
        {S::PROFILE_MODE, {NUVSETTINGS_KEY_IFColorProfileMode, NUVSETTINGS_KEY_IBColorProfileMode}},
        {S::PROFILE, {NUVSETTINGS_KEY_IFColorProfile, NUVSETTINGS_KEY_IBColorProfile}},
        {S::BRIGHTNESS, {NUVSETTINGS_KEY_FColorBrightness, NUVSETTINGS_KEY_BColorBrightness}},
        {S::CONTRAST, {NUVSETTINGS_KEY_FColorContrast, NUVSETTINGS_KEY_BColorContrast}},
        {S::IMAGE_DENSITY, {NUVSETTINGS_KEY_IFImageDensity, NUVSETTINGS_KEY_IBImageDensity}},
        {S::HEAT_LEVEL, {NUVSETTINGS_KEY_IFHeatLevel, NUVSETTINGS_KEY_IBHeatLevel}},
        {S::IQLA_SWITCH, {NUVSETTINGS_KEY_IFSendIQLA, NUVSETTINGS_KEY_IBSendIQLA}},
        {S::IQLA, {NUVSETTINGS_KEY_IFIqla, NUVSETTINGS_KEY_IBIqla}},
    };
    const auto found = keys.find(setting);
    if (found == keys.end()) {
        return NUVSETTINGS_KEY_Unknown;
    }
    return face == NUVARA_FACE_FRONT ? found->second.front : found->second.back;
}

bool setSettingForFace(SettingsHandler& handler, ColorConfigSetting setting, const std::string& value,
                       nuvara_face_e face)
{
    const nuvsettings_key_e key = settingKeyForFace(setting, face);
    if (handler.WriteSetting(key, value)) {
        return true;
    }
    const char* name = SettingsUtils::keyToString(key);
    NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
        << "Failed to write setting " << (name != nullptr ? name : "");
    return false;
}

} // namespace nuvara
