/*
 * Holds the in-memory settings of one printer model and moves their values between memory and the
 * stores. An Initialize call has to come first, as it fills the settings table and the readers and
 * writers that the other calls go through. Pull goes from store to memory, Push from memory to
 * store, and Sync reads a setting and writes it on before taking the next. The rules come back
 * through ReadSetting and WriteSetting, so they work on freshly read values.
 */
#include <nuvara/settings/SettingsManager.h>

#include "capi/Context.h"
#include "com/info/Cache.h"
#include "settings/SettingIo/Readers/NoOpSettingReader.h"
#include "settings/SettingIo/Readers/PrinterSettingReader.h"
#include "settings/SettingIo/Writers/NoOpSettingWriter.h"
#include "settings/SettingIo/Writers/PrinterSettingWriter.h"
#include "settings/SettingIo/unix/Readers/ConfFileSettingReader.h"
#include "settings/SettingIo/unix/Readers/CupsSettingReader.h"
#include "settings/SettingIo/unix/Readers/SoloFileSettingReader.h"
#include "settings/SettingIo/unix/Writers/ConfFileSettingWriter.h"
#include "settings/SettingIo/unix/Writers/CupsSettingWriter.h"
#include "settings/SettingIo/unix/Writers/SoloFileSettingWriter.h"
#include <nuvara/com/Connection.h>
#include <nuvara/com/Device.h>
#include <nuvara/com/DeviceFinder.h>
#include <nuvara/com/NuvConnection.h>
#include <nuvara/settings/SettingsUtils.h>

#include <nuvcore/Log.h>

#include <iterator>
#include <vector>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

std::string keyName(const Setting& setting)
{
    // A std::string must not be built from a null pointer, so a missing name is logged as an empty
    // one.
    const char* name = setting.GetKeyName();
    return name != nullptr ? name : "";
}

void logKey(Poco::Message::Priority priority, const char* format, const Setting& setting)
{
    nuvcore::LogMessage(kLogger, priority, __FILE__, __LINE__).log(format, keyName(setting));
}

} // namespace

SettingsManager::SettingsManager() = default;

SettingsManager::~SettingsManager() = default;

bool SettingsManager::Initialize(Connection& connection)
{
    if (connection.type() != NUVARA_TYPE_NUVARA) {
        return false;
    }
    auto* nuvConnection = dynamic_cast<NuvConnection*>(&connection);
    if (nuvConnection == nullptr) {
        return false;
    }
    return _InternalInitialize(connection.io()->name(), nuvConnection);
}

bool SettingsManager::Initialize(const std::string& nameOrUri)
{
    return _InternalInitialize(nameOrUri, nullptr);
}

bool SettingsManager::Initialize(const std::string& nameOrUri, void* context)
{
    // A void pointer carries no type to check: the caller must pass a Context or null. Null means
    // no printer connection.
    const auto* ctx = static_cast<const Context*>(context);
    return _InternalInitialize(nameOrUri, ctx != nullptr ? ctx->nuvConnection() : nullptr);
}

// Works out the model, then builds a reader and a writer for each of four stores. The fields are
// filled only after the checks, so a refused call, such as a second one, leaves the earlier state
// as it was.
bool SettingsManager::_InternalInitialize(const std::string& name, NuvConnection* connection)
{
    std::vector<Device> devices;
    // A URI is not looked up among the devices: its printer id stays empty and its model can come
    // only from the connection.
    if (!Connection::nameIsUri(name)) {
        devices = DeviceFinder::findAll();
    }
    if (_hasStores) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "Trying to initialize a second time: initialization will fail";
        return false;
    }
    nuvara_model_e model = NUVARA_MODEL_INVALIDMODEL;
    std::string printerId;
    // There is no break, so if two devices share the name, the last one gives model and id.
    for (const Device& device : devices) {
        if (device.name() == name) {
            model = device.model();
            printerId = device.id();
        }
    }
    if (model == NUVARA_MODEL_INVALIDMODEL && connection != nullptr) {
        model = connection->io()->model();
    }
    const Brand brand = Device::findBrand(model);
    const SettingsMap& table = AllSettings::ByModel(model);
    if (table.empty()) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "No settings found for model " << static_cast<int>(model);
        return false;
    }
    _model = model;
    _printerId = printerId;
    _brand = brand;
    _settings = table;
    _printerName = name;
    _connection = connection;

    _readers.AddReader(NUVSETTINGS_CONNECTOR_PRN, new PrinterSettingReader(connection));
    _readers.AddReader(NUVSETTINGS_CONNECTOR_CUPS, new CupsSettingReader(_printerId));
    _readers.AddReader(NUVSETTINGS_CONNECTOR_CONF, new ConfFileSettingReader(_printerId, _brand));
    _readers.AddReader(NUVSETTINGS_CONNECTOR_SOLO, new SoloFileSettingReader(_printerId, _brand));
    _writers.AddWriter(NUVSETTINGS_CONNECTOR_PRN, new PrinterSettingWriter(connection));
    _writers.AddWriter(NUVSETTINGS_CONNECTOR_CUPS, new CupsSettingWriter(_printerId));
    _writers.AddWriter(NUVSETTINGS_CONNECTOR_CONF, new ConfFileSettingWriter(_printerId, _brand));
    _writers.AddWriter(NUVSETTINGS_CONNECTOR_SOLO, new SoloFileSettingWriter(_printerId, _brand));
    _hasStores = true;
    SelectReaders(NUVSETTINGS_CONNECTOR_DRIVER);
    SelectWriters(NUVSETTINGS_CONNECTOR_DRIVER);
    return true;
}

// Sets up the manager from a model alone. Unlike the other overloads it can run again: existing
// stores are kept, and the Push below then goes to them. A model without settings is logged, and
// the call goes on with an empty table.
void SettingsManager::Initialize(nuvara_model_e model)
{
    _printerName = "model://" + Device::toString(model, true);
    _model = model;
    _settings = AllSettings::ByModel(model);
    if (_settings.empty()) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "No settings found for model " << static_cast<int>(model);
    }
    if (!_hasStores) {
        _readers.AddReader(NUVSETTINGS_CONNECTOR_UNKNOWN, new NoOpSettingReader());
        _readers.SelectReaders(0);
        _writers.AddWriter(NUVSETTINGS_CONNECTOR_UNKNOWN, new NoOpSettingWriter());
        _writers.SelectWriters(0);
        _hasStores = true;
    }
    for (auto& entry : _settings) {
        entry.second.ResetToDefault();
    }
    Push();
    Setting* duplex = GetSetting(NUVSETTINGS_KEY_Duplex);
    // This follows the reset, which would otherwise undo it. The int argument picks the overload
    // that takes a level as it stands, here with the low sixteen bits set.
    if (duplex != nullptr && duplex->SetValue(std::string("HORIZONTAL"))) {
        ApplyRules(0xFFFF);
    }
}

bool SettingsManager::ResetToDefault()
{
    for (auto& entry : _settings) {
        entry.second.ResetToDefault();
    }
    return Push();
}

void SettingsManager::SelectReaders(int mask)
{
    _readers.SelectReaders(mask);
}

void SettingsManager::SelectWriters(int mask)
{
    _writers.SelectWriters(mask);
}

bool SettingsManager::Pull()
{
    bool pulled = true;
    for (auto& [key, setting] : _settings) {
        if (!_readers.IsCompatible(&setting) || _readers.Get(&setting)) {
            continue;
        }
        // A data setting that cannot be read falls back to its default and does not spoil the
        // result. For other types the result becomes false, but the walk still goes on to the next
        // setting.
        if (setting.GetType() == NUVSETTINGS_TYPE_BLOB) {
            logKey(Poco::Message::PRIO_WARNING,
                   "Couldn't obtain data setting %s, using default value instead", setting);
            setting.ResetToDefault();
        } else {
            logKey(Poco::Message::PRIO_ERROR, "Pull: error pulling key %s", setting);
            pulled = false;
        }
    }
    return pulled;
}

bool SettingsManager::Push()
{
    // One setting a store refuses (a key its PPD lacks) must not leave every
    // later setting unwritten: each failure is reported and the walk goes on.
    bool pushed = true;
    for (auto& [key, setting] : _settings) {
        if (_writers.IsCompatible(&setting) && !_writers.Set(&setting)) {
            logKey(Poco::Message::PRIO_ERROR, "Push: error pushing key %s", setting);
            pushed = false;
        }
    }
    return pushed;
}

// Carries one value from the readers to the writers by way of the record in memory. A setting that
// just one side handles cannot be carried over and counts as synced.
bool SettingsManager::_SyncSingle(Setting& setting)
{
    if (!_readers.IsCompatible(&setting) || !_writers.IsCompatible(&setting)) {
        return true;
    }
    if (!_readers.Get(&setting)) {
        logKey(Poco::Message::PRIO_ERROR, "Sync: error reading key %s", setting);
        return false;
    }
    if (!_writers.Set(&setting)) {
        logKey(Poco::Message::PRIO_ERROR, "Sync: error writing key %s", setting);
        return false;
    }
    return true;
}

bool SettingsManager::Sync()
{
    bool synced = true;
    bool modeKnown = false;
    GPrintingMode mode = GPrintingMode::D2T2;
    // The printing mode goes first because it decides which settings the loop leaves out. RW_2IN1
    // skips GRibbonType and carries GRwCard over; D2T2 does the reverse; if the mode is missing,
    // unreadable or not recognised, both are skipped.
    if (Setting* printingMode = GetSetting(NUVSETTINGS_KEY_GPrintingMode)) {
        synced = _SyncSingle(*printingMode);
        modeKnown = synced && AllSettings::fromString(printingMode->GetValue(), &mode);
    }
    for (auto& [key, setting] : _settings) {
        if (key == NUVSETTINGS_KEY_GPrintingMode) {
            continue;
        }
        const bool skipRwCard = !modeKnown || mode == GPrintingMode::D2T2;
        const bool skipRibbon = !modeKnown || mode == GPrintingMode::RW_2IN1;
        if ((key == NUVSETTINGS_KEY_GRwCard && skipRwCard) ||
            (key == NUVSETTINGS_KEY_GRibbonType && skipRibbon)) {
            continue;
        }
        // The call stands before the && so that an earlier failure does not keep later settings
        // from being synced.
        synced = _SyncSingle(setting) && synced;
    }
    return synced;
}

// Refreshes the record from the store, while GetSetting returns what memory holds. Null stands
// alike for a key the model lacks, one the readers do not take and a failed read.
Setting* SettingsManager::ReadSetting(nuvsettings_key_e key)
{
    Setting* setting = GetSetting(key);
    if (setting == nullptr || !_readers.IsCompatible(setting) || !_readers.Get(setting)) {
        return nullptr;
    }
    return setting;
}

bool SettingsManager::WriteSetting(nuvsettings_key_e key, const std::string& value)
{
    // Cleared before the checks, so that an error left by an earlier write is not taken for one of
    // this call.
    _writers.ClearLastError();
    Setting* setting = GetSetting(key);
    if (setting == nullptr || !_writers.IsCompatible(setting)) {
        NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
            << "Setting " << static_cast<int>(key) << " is not compatible";
        return false;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_TRACE) << "Setting " << static_cast<int>(key) << " is compatible";
    // A value that the setting refuses does not reach the store. If the store refuses it instead,
    // the record has already taken the new value.
    return setting->SetValue(value) && _writers.Set(setting);
}

bool SettingsManager::IsReadable(nuvsettings_key_e key) const
{
    const auto found = _settings.find(key);
    return found != _settings.end() && _readers.IsCompatible(&found->second);
}

bool SettingsManager::IsWritable(nuvsettings_key_e key) const
{
    const auto found = _settings.find(key);
    return found != _settings.end() && _writers.IsCompatible(&found->second);
}

Setting* SettingsManager::GetSetting(nuvsettings_key_e key)
{
    const auto found = _settings.find(key);
    return found != _settings.end() ? &found->second : nullptr;
}

bool SettingsManager::ContainsKey(nuvsettings_key_e key) const
{
    return _settings.count(key) != 0;
}

bool SettingsManager::IsSettingAvailable(nuvsettings_key_e key) const
{
    return ContainsKey(key);
}

std::size_t SettingsManager::GetCollectionSize() const
{
    return _settings.size();
}

// Allows a loop by index together with GetCollectionSize, walking from the start of the map on
// each call. With three settings, index 2 gives the third key and index 3 gives
// NUVSETTINGS_KEY_Unknown.
nuvsettings_key_e SettingsManager::GetKey(std::size_t index) const
{
    if (index >= _settings.size()) {
        return NUVSETTINGS_KEY_Unknown;
    }
    return std::next(_settings.begin(), static_cast<std::ptrdiff_t>(index))->first;
}

nuvara_model_e SettingsManager::GetModel() const
{
    return _model;
}

const std::string& SettingsManager::GetPrinterName() const
{
    return _printerName;
}

NuvConnection* SettingsManager::GetNuvConnection() const
{
    return _connection;
}

bool SettingsManager::GetPrinterOptions(bool& hasFlip, bool& hasJisMagEnc, bool& hasRewrite) const
{
    PrinterInfo info;
    // If the cache gives nothing, the three outputs keep the caller's values, so the result must
    // be looked at first.
    if (!Cache(_printerName, _brand).get(&info)) {
        return false;
    }
    hasFlip = info.hasFlip;
    hasJisMagEnc = info.hasJisMagEnc;
    hasRewrite = info.hasRewrite;
    return true;
}

int SettingsManager::GetRibbonType() const
{
    ColorRibbonInfo info;
    if (!Cache(_printerName, _brand).get(&info)) {
        return -1;
    }
    return info.type;
}

// Runs the rules only while the flag is raised. They lower it after a run without failures, so a
// failed run is tried again at the next call. The result tells whether keys were updated, not
// whether the flag was up.
bool SettingsManager::CheckIfUpdatedByDrv()
{
    const Setting* updated = ReadSetting(NUVSETTINGS_KEY_UpdatedByDrv);
    if (updated == nullptr || !updated->GetBoolValue()) {
        return false;
    }
    return ApplyRules(false);
}

} // namespace nuvara
