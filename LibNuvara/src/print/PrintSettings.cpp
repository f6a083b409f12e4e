/*
 * Keeps the print options of one job as a map from key to Setting, limited to what the connected
 * model offers as print options. Each init function starts in _load, which empties the map and
 * fills it with the model's defaults or with stored values, then makes its own choices and may run
 * ApplyRules to settle dependent settings. Writes go through _setValue, which refuses keys the
 * model lacks. Lookups that miss return an empty text, 0, false or null instead of failing, so a
 * null connection is tolerated.
 */
#include <nuvara/print/PrintSettings.h>

#include <nuvara/com/Connection.h>
#include <nuvara/com/HardwareStatus.h>
#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/SettingsManager.h>
#include <nuvara/utils/ribbons/Ribbons.h>

#include <nuvcore/Log.h>

#include <memory>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

// One shared empty string, so the getters that return a reference have something that outlives the
// call when a key is missing.
const std::string& emptyText()
{
    static const std::string empty;
    return empty;
}

const char* rwCardName(GRwCard card)
{
    switch (card) {
    case GRwCard::MBLACK:
        return "MBLACK";
    case GRwCard::MBLUE:
        return "MBLUE";
    case GRwCard::CUSTOM_FRONT:
        return "CUSTOM_FRONT";
    case GRwCard::CUSTOM_DUPLEX:
        return "CUSTOM_DUPLEX";
    }
    return "";
}

} // namespace

PrintSettings::PrintSettings(Connection* connection) : _connection(connection) {}

const std::map<nuvsettings_key_e, Setting>* PrintSettings::_modelSettings() const
{
    if (_connection == nullptr)
        return nullptr;
    return &AllSettings::ByModel(_connection->model());
}

bool PrintSettings::IsSettingAvailable(nuvsettings_key_e key) const
{
    const auto* model = _modelSettings();
    return model != nullptr && model->count(key) != 0;
}

// Stricter than IsSettingAvailable: the model must know the key and also mark it as a print
// option. A setting that exists but is no print option can therefore not be written here.
bool PrintSettings::isKeyValid(nuvsettings_key_e key) const
{
    const auto* model = _modelSettings();
    if (model == nullptr)
        return false;
    const auto found = model->find(key);
    return found != model->end() && found->second.IsPrnOption();
}

const Setting& PrintSettings::getModelSetting(nuvsettings_key_e key) const
{
    static const Setting none;
    const auto* model = _modelSettings();
    if (model == nullptr)
        return none;
    const auto found = model->find(key);
    return found != model->end() ? found->second : none;
}

const std::string& PrintSettings::getDefaultValue(nuvsettings_key_e key) const
{
    const auto* model = _modelSettings();
    if (model == nullptr)
        return emptyText();
    const auto found = model->find(key);
    return found != model->end() ? found->second.GetDefaultStringValue() : emptyText();
}

bool PrintSettings::WriteSetting(nuvsettings_key_e key, const std::string& value)
{
    return _setValue(key, value);
}

// The pointer leads into the held map and ends with the next clear(), hence with any of the init
// functions. Changes made through it bypass the checks and follow-ups of _setValue.
Setting* PrintSettings::ReadSetting(nuvsettings_key_e key)
{
    const auto found = _values.find(key);
    return found != _values.end() ? &found->second : nullptr;
}

bool PrintSettings::GetPrinterOptions(bool& hasFlip, bool& hasJisMagEnc, bool& hasRewrite) const
{
    if (_connection == nullptr)
        return false;
    std::unique_ptr<HardwareStatus> status(_connection->allocStatusPtr());
    // On failure the three outputs are left as they were, so the caller must look at the result
    // before using them.
    if (!status || _connection->getStatus(status.get(), Connection::STATUS_MODE_CACHED, 30000) != 0)
        return false;
    hasFlip = status->isOn(NUVARA_CFG_FLIP);
    hasJisMagEnc = status->isOn(NUVARA_CFG_JIS_MAG_HEAD);
    hasRewrite = status->isOn(NUVARA_CFG_REWRITE);
    return true;
}

int PrintSettings::GetRibbonType() const
{
    return _connection != nullptr ? _connection->getRibbonType() : -1;
}

nuvara_model_e PrintSettings::GetModel() const
{
    return _connection != nullptr ? _connection->model() : NUVARA_MODEL_INVALIDMODEL;
}

const std::string& PrintSettings::value(nuvsettings_key_e key) const
{
    const auto found = _values.find(key);
    return found != _values.end() ? found->second.GetValue() : emptyText();
}

// A missing key and a held value of zero both give 0.
int PrintSettings::intValue(nuvsettings_key_e key) const
{
    const auto found = _values.find(key);
    return found != _values.end() ? found->second.GetIntValue() : 0;
}

bool PrintSettings::boolValue(nuvsettings_key_e key) const
{
    const auto found = _values.find(key);
    return found != _values.end() && found->second.GetBoolValue();
}

nuvsettings_key_e PrintSettings::keyAt(int index) const
{
    if (!hasKeyAt(index))
        return static_cast<nuvsettings_key_e>(0);
    // The index counts in the map's iteration order, so adding or removing a setting can shift
    // later positions.
    auto it = _values.begin();
    std::advance(it, index);
    return it->first;
}

const std::string& PrintSettings::forcedSetting(const std::string& name) const
{
    const auto found = _forced.find(name);
    return found != _forced.end() ? found->second : emptyText();
}

const std::string& PrintSettings::forcedSettingKey(int index) const
{
    if (index < 0 || static_cast<unsigned long>(index) >= _forced.size())
        return emptyText();
    auto it = _forced.begin();
    std::advance(it, index);
    return it->first;
}

// Writes a value if the model takes the key. The choice of a card or ribbon also sets the matching
// printing mode, but just when that key was not held before; the nested calls end at once because
// GPrintingMode has no follow-up of its own.
bool PrintSettings::_setValue(nuvsettings_key_e key, const std::string& value)
{
    if (!isKeyValid(key))
        return false;
    const auto held = _values.find(key);
    // A held key gets its new value and nothing more: the follow-ups below are skipped.
    if (held != _values.end())
        return held->second.SetValue(value);
    Setting setting = getModelSetting(key);
    // Tried on a copy first, so a refused value leaves no half-made entry in the map.
    if (!setting.SetValue(value))
        return false;
    _values[key] = setting;
    if (key == NUVSETTINGS_KEY_GRwCard) {
        _setValue(NUVSETTINGS_KEY_GPrintingMode, "RW_2IN1");
    } else if (key == NUVSETTINGS_KEY_GRibbonType) {
        _setValue(NUVSETTINGS_KEY_GPrintingMode, "D2T2");
        ApplyRules(3);
    }
    return true;
}

// Rebuilds the map from the model's print options. With fromStores it then overlays the values
// read by the manager, and returns false if one could not be read, unless that setting has a
// single allowed value and so needs no reading.
bool PrintSettings::_load(bool fromStores)
{
    clear();
    const auto* model = _modelSettings();
    if (model == nullptr)
        return !fromStores;
    std::unique_ptr<SettingsManager> manager;
    if (fromStores) {
        manager = std::make_unique<SettingsManager>();
        // The connection cannot be null here, since a null one gives no model and has already
        // returned.
        manager->Initialize(*_connection);
    }
    bool result = true;
    for (const auto& [key, definition] : *model) {
        if (!definition.IsPrnOption())
            continue;
        Setting setting = definition;
        setting.ResetToDefault();
        // Stored before the read, so _setValue below finds the key held and a stored ribbon or
        // card does not override the printing mode.
        _values[key] = setting;
        if (!manager)
            continue;
        const Setting* read = manager->ReadSetting(key);
        if (read != nullptr) {
            _setValue(key, read->GetValue());
        } else if (definition.GetAllowedValues().size() == 1 && setting.IsDefaultValue()) {
            NUV_LOG(kLogger, Poco::Message::PRIO_INFORMATION)
                << "Could not read setting " << definition.GetKeyName()
                << " but it only has a single possible value";
        } else {
            NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
                << "Could not read setting " << definition.GetKeyName()
                << " the default value will be used instead";
            result = false;
        }
    }
    return result;
}

void PrintSettings::_enableDuplex()
{
    // A model without a Duplex print option gets no empty value for it.
    const auto duplex = _values.find(NUVSETTINGS_KEY_Duplex);
    if (duplex != _values.end() && duplex->second.IsValidValue("HORIZONTAL"))
        duplex->second.SetValue("HORIZONTAL");
}

void PrintSettings::clear()
{
    _values.clear();
    _forced.clear();
    // An emptied set counts as initialized, and since _load calls this first, each init function
    // marks the settings too.
    _initialized = true;
}

bool PrintSettings::init_auto()
{
    _load(false);
    _enableDuplex();
    // The result is that of the rules; the one from _load is not needed, as loading defaults
    // reports no failure.
    return ApplyRules(0xffff);
}

bool PrintSettings::init_with_ribbon(Ribbon::Type type)
{
    _load(false);
    _enableDuplex();
    _setValue(NUVSETTINGS_KEY_GPrintingMode, "D2T2");
    const auto found = Ribbons::itByType(type);
    if (found == Ribbons::allRibbons().end()) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Invalid ribbon value: " << static_cast<int>(type);
        // Turning an unlisted type into UNKNOWN keeps the next condition from reading through the
        // end iterator.
        type = Ribbon::UNKNOWN;
    }
    if (type != Ribbon::UNKNOWN && _setValue(NUVSETTINGS_KEY_GRibbonType, found->second.gpdCode))
        return true;
    NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
        << "Could not set ribbon " << static_cast<int>(type) << " the GRibbonType setting will be left empty";
    // The default loaded earlier would pass for a chosen ribbon, so the key is taken out before
    // the rules run.
    remove(NUVSETTINGS_KEY_GRibbonType);
    ApplyRules(0);
    return false;
}

bool PrintSettings::init_with_rw_card(GRwCard card)
{
    _load(false);
    // The mode comes first, and if it is refused the card is not tried. Either refusal leads to
    // the removal of GRwCard below.
    if (_setValue(NUVSETTINGS_KEY_GPrintingMode, "RW_2IN1") &&
        _setValue(NUVSETTINGS_KEY_GRwCard, rwCardName(card))) {
        ApplyRules(0);
        return true;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
        << "Could not set rw card type " << rwCardName(card) << " the GRwCard setting will be left empty";
    remove(NUVSETTINGS_KEY_GRwCard);
    ApplyRules(0);
    return false;
}

bool PrintSettings::init_from_driver()
{
    const bool loaded = _load(true);
    // The rules run even after an incomplete load, because the unread settings hold their defaults
    // by then.
    ApplyRules(0);
    return loaded;
}

// Refreshes one setting from the printer alone, leaving the other stores out. If the read gives
// nothing, the model's default replaces the value held so far.
void PrintSettings::sync(nuvsettings_key_e key)
{
    std::string value = getDefaultValue(key);
    if (_connection != nullptr) {
        SettingsManager manager;
        manager.Initialize(*_connection);
        manager.SelectReaders(NUVSETTINGS_CONNECTOR_PRINTER);
        if (const Setting* read = manager.ReadSetting(key))
            value = read->GetValue();
    }
    _setValue(key, value);
}

} // namespace nuvara
