#pragma once

#include <nuvara/settings/Setting.h>
#include <nuvara/settings/SettingEnums.h>
#include <nuvara/settings/SettingsHandler.h>
#include <nuvara/utils/ribbons/Ribbon.h>

#include <map>
#include <string>

namespace nuvara {

class Connection;

// The settings of the next print of a print session: a value for every print
// option of the printer's model plus "forced" settings given by name. The
// settings rules run on it as on a printer's own settings, so a job's values
// stay as consistent as the printer's.
class PrintSettings : public SettingsHandler
{
public:
    explicit PrintSettings(Connection* connection);
    ~PrintSettings() override = default;

    bool IsSettingAvailable(nuvsettings_key_e key) const override;
    bool WriteSetting(nuvsettings_key_e key, const std::string& value) override;
    Setting* ReadSetting(nuvsettings_key_e key) override;
    bool GetPrinterOptions(bool& hasFlip, bool& hasJisMagEnc, bool& hasRewrite) const override;
    int GetRibbonType() const override;
    nuvara_model_e GetModel() const override;

    // The model's defaults with duplex on, then every rule level; answers
    // whether the rules changed a setting.
    bool init_auto();
    bool init_with_ribbon(Ribbon::Type type);
    bool init_with_rw_card(GRwCard card);
    // The values the printer's stores hold; false when one could not be read.
    bool init_from_driver();
    // No values and no forced settings, without a later automatic start.
    void clear();
    // Reads one value again from the printer (its default when unreadable).
    void sync(nuvsettings_key_e key);
    bool isInitialized() const { return _initialized; }

    int count() const { return static_cast<int>(_values.size()); }
    bool isEmpty() const { return _values.empty() && _forced.empty(); }
    bool hasKey(nuvsettings_key_e key) const { return _values.count(key) != 0; }
    const std::string& value(nuvsettings_key_e key) const;
    int intValue(nuvsettings_key_e key) const;
    bool boolValue(nuvsettings_key_e key) const;
    bool remove(nuvsettings_key_e key) { return _values.erase(key) != 0; }
    nuvsettings_key_e keyAt(int index) const;
    bool hasKeyAt(int index) const { return index >= 0 && index < count(); }
    // The model defines the key as a print option.
    bool isKeyValid(nuvsettings_key_e key) const;
    const Setting& getModelSetting(nuvsettings_key_e key) const;
    const std::string& getDefaultValue(nuvsettings_key_e key) const;

    void setForcedSetting(const std::string& name, const std::string& value) { _forced[name] = value; }
    bool removeForcedSetting(const std::string& name) { return _forced.erase(name) != 0; }
    bool hasForcedSetting(const std::string& name) const { return _forced.count(name) != 0; }
    bool hasForcedSetting(unsigned long index) const { return index < _forced.size(); }
    const std::string& forcedSetting(const std::string& name) const;
    unsigned long forcedSettingsCount() const { return _forced.size(); }
    const std::string& forcedSettingKey(int index) const;
    const std::map<std::string, std::string>& forcedSettings() const { return _forced; }

private:
    bool _setValue(nuvsettings_key_e key, const std::string& value);
    bool _load(bool fromStores);
    void _enableDuplex();
    const std::map<nuvsettings_key_e, Setting>* _modelSettings() const;

    Connection* _connection;
    bool _initialized = false;
    std::map<nuvsettings_key_e, Setting> _values;
    std::map<std::string, std::string> _forced;
};

} // namespace nuvara
