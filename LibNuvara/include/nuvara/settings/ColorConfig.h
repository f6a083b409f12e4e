#pragma once

#include <nuvara/c/nuvara_device_types.h>
#include <nuvara/c/nuvara_face.h>
#include <nuvara/c/nuvara_settings.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace nuvara {

class SettingsHandler;

// The colour settings a preset sets on one face.
enum class ColorConfigSetting : std::int32_t
{
    PROFILE_MODE = 0,
    PROFILE = 1,
    BRIGHTNESS = 2,
    CONTRAST = 3,
    IMAGE_DENSITY = 4,
    HEAT_LEVEL = 5,
    IQLA_SWITCH = 6,
    IQLA = 7,
};

// The built-in colour presets: which models offer them, their names and
// values, and how they are applied through a settings handler. The records
// and texts are built once (thread-safe) and never change.
class ColorConfig
{
public:
    // The presets a model offers, in preset order (45, 46 and 47: all seven;
    // other models none).
    static const std::vector<nuvara_color_config_e>& listForModel(nuvara_model_e model);
    // The preset's record for a model that offers it, else the invalid preset.
    static const ColorConfig& get(nuvara_color_config_e preset, nuvara_model_e model);
    static const ColorConfig& getInvalid();
    static const ColorConfig& getStandard(nuvara_model_e model);
    static const ColorConfig& getIntenseColors(nuvara_model_e model);
    static const ColorConfig& getColorHarmony(nuvara_model_e model);
    static const ColorConfig& getSolidColors(nuvara_model_e model);
    static const ColorConfig& getGreyShades(nuvara_model_e model);
    static const ColorConfig& getIdPictureStd(nuvara_model_e model);
    static const ColorConfig& getIdPictureAdobe(nuvara_model_e model);
    static bool isCompatibleWith(nuvara_color_config_e preset, nuvara_model_e model);

    // "Invalid color_cfg", "UNKNOWN" and "Invalid color configuration" for a
    // value that is no preset.
    static const std::string& nameOf(nuvara_color_config_e preset);
    static const std::string& keyOf(nuvara_color_config_e preset);
    static const std::string& description(nuvara_color_config_e preset);

    // Writes the preset's values to one face through the handler, the
    // writes stopping at the first failure except the empty heat level and
    // the IQLA switch "OFF". 0 when all were written, -1 when one failed, -5
    // (nothing written) when the handler's model does not offer the preset.
    static int apply(SettingsHandler& handler, nuvara_color_config_e preset, nuvara_face_e face);

    nuvara_color_config_e preset = NUVARA_COLOR_CONFIG_INVALID;
    std::map<ColorConfigSetting, std::string> settings;
    bool densityEnabled = false;
    std::array<std::uint32_t, 4> density{};
    std::array<std::uint32_t, 3> heatLevel{};
    bool iqlaEnabled = false;
    std::array<std::uint32_t, 6> iqla{};
    std::set<nuvara_model_e> models;
};

// The key of a colour setting on a face (0 the front, any other the back);
// key 0 for a value that is no colour setting.
nuvsettings_key_e settingKeyForFace(ColorConfigSetting setting, nuvara_face_e face);

// Writes the value through the handler under the face's key; a failure is
// logged "Failed to write setting <key>".
bool setSettingForFace(SettingsHandler& handler, ColorConfigSetting setting, const std::string& value,
                       nuvara_face_e face);

} // namespace nuvara
