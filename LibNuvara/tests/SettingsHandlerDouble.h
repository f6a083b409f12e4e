#pragma once

// A settings handler over a table in memory, for the rules and colour preset
// tests: every setting is readable unless marked otherwise, writes go into
// the records (or fail when told) and are recorded in order.

#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/Setting.h>
#include <nuvara/settings/SettingsHandler.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace settingstest {

class TableHandler : public nuvara::SettingsHandler
{
public:
    // Every key of the table, at its default.
    explicit TableHandler(nuvara::SettingsMap table, nuvara_model_e model = NUVARA_MODEL_INVALIDMODEL)
        : settings(std::move(table)), model(model)
    {
        for (auto& entry : settings) {
            entry.second.ResetToDefault();
        }
    }

    bool IsSettingAvailable(nuvsettings_key_e key) const override { return settings.count(key) != 0; }
    bool WriteSetting(nuvsettings_key_e key, const std::string& value) override
    {
        writes.emplace_back(key, value);
        const auto found = settings.find(key);
        return found != settings.end() && failing.count(key) == 0 && found->second.SetValue(value);
    }
    nuvara::Setting* ReadSetting(nuvsettings_key_e key) override
    {
        const auto found = settings.find(key);
        return found == settings.end() || unreadable.count(key) != 0 ? nullptr : &found->second;
    }
    bool GetPrinterOptions(bool& hasFlip, bool& hasJisMagEnc, bool& hasRewrite) const override
    {
        if (!capabilities) {
            return false;
        }
        hasFlip = capabilities->flip;
        hasJisMagEnc = capabilities->jis;
        hasRewrite = capabilities->rewrite;
        return true;
    }
    int GetRibbonType() const override { return ribbonType; }
    nuvara_model_e GetModel() const override { return model; }

    // Sets a record directly, outside the written list.
    void set(nuvsettings_key_e key, const std::string& value) { settings.at(key).SetValue(value); }
    const std::string& value(nuvsettings_key_e key) const { return settings.at(key).GetValue(); }

    struct Capabilities
    {
        bool flip = true;
        bool jis = false;
        bool rewrite = false;
    };

    nuvara::SettingsMap settings;
    nuvara_model_e model;
    std::optional<Capabilities> capabilities;
    int ribbonType = -1;
    std::set<nuvsettings_key_e> unreadable;
    std::set<nuvsettings_key_e> failing;
    std::vector<std::pair<nuvsettings_key_e, std::string>> writes;
};

} // namespace settingstest
