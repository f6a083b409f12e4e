/*
 * Runs the settings rules, either at a level worked out from the settings or at a given one, and
 * hands colour presets to ColorConfig.
 */
#include <nuvara/settings/SettingsHandler.h>

#include "settings/SettingsRules.h"

namespace nuvara {

SettingsHandler::~SettingsHandler() = default;

bool SettingsHandler::ApplyRules(bool withRibbonConfiguration)
{
    SettingsRules rules(*this, withRibbonConfiguration);
    const bool changed = rules.Apply();
    // Kept apart from the result: a run can change keys and still have a rule fail.
    _lastRulesSucceeded = rules.Succeeded();
    return changed;
}

bool SettingsHandler::ApplyRules(int level)
{
    SettingsRules rules(*this, level);
    const bool changed = rules.Apply();
    _lastRulesSucceeded = rules.Succeeded();
    return changed;
}

int SettingsHandler::ApplyColorConfig(nuvara_color_config_e preset, nuvara_face_e face)
{
    return ColorConfig::apply(*this, preset, face);
}

std::list<nuvsettings_key_e>& SettingsHandler::GetKeysUpdatedByRules()
{
    return _keysUpdatedByRules;
}

} // namespace nuvara
