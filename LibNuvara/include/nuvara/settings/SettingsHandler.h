#pragma once

#include <nuvara/c/nuvara_device_types.h>
#include <nuvara/c/nuvara_face.h>
#include <nuvara/c/nuvara_settings.h>
#include <nuvara/settings/ColorConfig.h>

#include <list>
#include <string>

namespace nuvara {

class Setting;

// A holder of one printer's (or model's) settings on which the settings rules
// and the colour presets work. Used by one thread at a time.
class SettingsHandler
{
public:
    SettingsHandler() = default;
    virtual ~SettingsHandler();

    // The holder has a setting of that key.
    virtual bool IsSettingAvailable(nuvsettings_key_e key) const = 0;
    // Takes the value and stores it; false when refused or not stored.
    virtual bool WriteSetting(nuvsettings_key_e key, const std::string& value) = 0;
    // The setting, freshly read; null when it cannot be read.
    virtual Setting* ReadSetting(nuvsettings_key_e key) = 0;
    // The printer's flip module, JIS magnetic encoder and rewrite capability;
    // false, outputs untouched, when unknown.
    virtual bool GetPrinterOptions(bool& hasFlip, bool& hasJisMagEnc, bool& hasRewrite) const = 0;
    // The ribbon catalogue's type of the loaded ribbon, -1 when unknown.
    virtual int GetRibbonType() const = 0;
    virtual nuvara_model_e GetModel() const = 0;

    // One rules run at the level computed from the settings, with or without
    // the ribbon configuration rules; true when it changed a setting.
    bool ApplyRules(bool withRibbonConfiguration);
    // One rules run at exactly that level mask; true when it changed a setting.
    bool ApplyRules(int level);
    // Applies a colour preset to one face: 0, -1 when a write failed, -5 when
    // the model does not offer the preset.
    int ApplyColorConfig(nuvara_color_config_e preset, nuvara_face_e face);
    // The keys the last rules run changed, in order; the caller may clear it.
    std::list<nuvsettings_key_e>& GetKeysUpdatedByRules();
    // Whether every rule of the last run did its work (true before any run).
    bool LastRulesSucceeded() const { return _lastRulesSucceeded; }

private:
    std::list<nuvsettings_key_e> _keysUpdatedByRules;
    bool _lastRulesSucceeded = true;
};

} // namespace nuvara
