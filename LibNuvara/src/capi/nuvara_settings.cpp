// The settings functions of the interface: a settings manager behind a C
// handle, null checks, C-friendly results and copies into caller buffers.

#include "capi/nuvara_p.h"
#include <nuvara/c/nuvara.h>
#include <nuvara/com/io/CommandMask.h>

#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/Setting.h>
#include <nuvara/settings/SettingsManager.h>
#include <nuvara/settings/SettingsUtils.h>

#include <nuvcore/Log.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <list>
#include <map>
#include <memory>
#include <string>

namespace {

// The logger name shared by the log lines below, and by the Log::get call in logValue; the two
// must stay the same, since logValue tests the level of that logger before it writes to it.
constexpr const char* kLogger = "LibNuvara";
// The characters of a value shown in a debug line; trace shows it whole.
constexpr std::size_t kShownValueChars = 64;
// The size of one read in NuvSettings_ImportFile2. The buffer lives on the stack there, and this
// is also the most by which the text read can exceed the manager's document limit.
constexpr std::size_t kReadChunk = 4096;
// The rules of the ribbon: its configuration and its panels.
constexpr int kRibbonRulesLevel = 3;

using Options = std::map<std::string, std::string>;

// A null handle stays null, so callers test the result and not the handle. The cast checks
// nothing: the handle must come from a create function and must not yet have been given to
// NuvSettings_Delete.
nuvara::SettingsManager* managerOf(nuvsettings_ctx* handle)
{
    return static_cast<nuvara::SettingsManager*>(handle);
}

// The key's name for log lines, or its number when it has none, as a std::string must not be built
// from a null pointer. A nameless key 9999 shows as "9999".
std::string keyText(nuvsettings_key_e key)
{
    const char* name = nuvara::SettingsUtils::keyToString(key);
    return name != nullptr ? name : std::to_string(static_cast<int>(key));
}

void logCall(const char* function, nuvsettings_key_e key)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << function << " key=" << keyText(key);
}

void logCall(const char* function)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << function << "(...)";
}

// The value given to a set function: whole at trace, cut when long below
// trace; card data shows as '*' at every level (its length stays visible).
void logValue(const char* function, nuvsettings_key_e key, const std::string& value)
{
    // Tested first, so that no masking or copying is done when neither level would show the value.
    const nuvcore::Log& log = nuvcore::Log::get(kLogger);
    if (!log.passes(Poco::Message::PRIO_DEBUG)) {
        return;
    }
    const char* name = nuvara::SettingsUtils::keyToString(key);
    // Masking comes before the choice of level, so both branches below only ever see the masked
    // text. A key without a name is masked under an empty name, because the name may be null.
    std::string shown = nuvara::maskSettingValue(name != nullptr ? name : "", value);
    if (log.passes(Poco::Message::PRIO_TRACE)) {
        NUV_LOG(kLogger, Poco::Message::PRIO_TRACE) << function << " value=" << shown;
        return;
    }
    // With 100 masked characters the line shows the first 64, then "... (100 bytes)". The size is
    // that of the value as given, not of the cut text.
    if (shown.size() > kShownValueChars) {
        shown = shown.substr(0, kShownValueChars) + "... (" + std::to_string(value.size()) + " bytes)";
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << function << " value=" << shown;
}

// The setting of the model's table of defaults, or null.
const nuvara::Setting* modelSetting(nuvara_model_e model, nuvsettings_key_e key)
{
    const nuvara::SettingsMap& table = nuvara::AllSettings::ByModel(model);
    const auto found = table.find(key);
    return found != table.end() ? &found->second : nullptr;
}

// Uses GetSetting, where readFor uses ReadSetting. The type, range, default and connector queries
// go through here; the calls that return a current value go through readFor.
const nuvara::Setting* managerSetting(nuvsettings_ctx* handle, nuvsettings_key_e key)
{
    nuvara::SettingsManager* manager = managerOf(handle);
    return manager != nullptr ? manager->GetSetting(key) : nullptr;
}

// The setting read through the selected readers, or null (also for a null
// handle or out).
const nuvara::Setting* readFor(nuvsettings_ctx* handle, nuvsettings_key_e key, const void* out)
{
    // Taking out as const void* lets one helper check the result pointers of the text, boolean and
    // integer getters. The check comes before ReadSetting, so a call that could not deliver its
    // result reads nothing.
    nuvara::SettingsManager* manager = managerOf(handle);
    return manager != nullptr && out != nullptr ? manager->ReadSetting(key) : nullptr;
}

// Answers for a missing setting too, so callers can hand over the result of a lookup without
// testing it for null.
nuvsettings_type_e typeOf(const nuvara::Setting* setting)
{
    return setting != nullptr ? setting->GetType() : NUVSETTINGS_TYPE_UNKNOWN;
}

// Works in two modes. Without an array, or with a size of zero or less, it returns the number of
// allowed values. With an array it stores up to size pointers and returns the index of the last
// one stored. Three allowed values give 3 in the first mode and 2 in the second; with size 2 the
// second gives 1. A missing setting or one that is not a list gives -1.
int valueRange(const nuvara::Setting* setting, const char** values, int size)
{
    if (setting == nullptr || setting->GetType() != NUVSETTINGS_TYPE_LIST) {
        return -1;
    }
    const std::vector<std::string>& allowed = setting->GetAllowedValues();
    if (values == nullptr || size <= 0) {
        return static_cast<int>(allowed.size());
    }
    int stored = 0;
    for (const std::string& value : allowed) {
        if (stored == size) {
            break;
        }
        // Stores a pointer to the characters of the string, not a copy, so the caller must not
        // free the entries.
        values[stored++] = value.c_str();
    }
    // The index of the last entry, not a count: a loop over the result must include it. An empty
    // list leaves stored at 0 and so gives -1.
    return stored - 1;
}

// Accepts the text only when all of it is one decimal int. "-5" passes; "12a" stops before the
// end, "+5" and " 5" do not parse, and "99999999999" is out of range, so these four fail. After a
// failure the number must not be used, as "12a" has already stored 12 in it.
bool toInt(const std::string& text, int* number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *number);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Takes the range from the first and the last allowed value of an integer setting; values between
// them are not looked at. Once the pointers have passed the null check both outputs are set to 0,
// so a later failure leaves 0 and 0 and not old data. Callers must still look at the result, since
// 0 can be a real bound.
bool intValueRange(const nuvara::Setting* setting, int* minimum, int* maximum)
{
    if (setting == nullptr || minimum == nullptr || maximum == nullptr) {
        return false;
    }
    *minimum = 0;
    *maximum = 0;
    const std::vector<std::string>& allowed = setting->GetAllowedValues();
    int first = 0;
    int last = 0;
    // The order matters: front and back must not be called on an empty list, so the empty test
    // stands before them. A single allowed value is both first and last, which makes minimum and
    // maximum equal.
    if (setting->GetType() != NUVSETTINGS_TYPE_INT || allowed.empty() || !toInt(allowed.front(), &first) ||
        !toInt(allowed.back(), &last)) {
        return false;
    }
    *minimum = std::min(first, last);
    *maximum = std::max(first, last);
    // The bounds were ordered by value above, so a list that runs from "100" down to "0" still
    // gives 0 and 100.
    return true;
}

// Null means no such setting, or whatever the setting itself returns as null, so the caller has to
// test it before use.
const char* defaultValue(const nuvara::Setting* setting)
{
    return setting != nullptr ? setting->GetDefaultConstCharValue() : nullptr;
}

// False stands both for a default of false and for a missing setting; NuvSettings_ContainsKey or
// the value type tells them apart. The setting's type is not tested here, unlike in
// defaultIntValue.
bool defaultBoolValue(const nuvara::Setting* setting)
{
    return setting != nullptr && setting->GetDefaultBoolValue();
}

// The conditional covers the whole && test, so a missing setting and one of another type both give
// 0. A caller who must tell that from a default of 0 has to ask for the type first.
int defaultIntValue(const nuvara::Setting* setting)
{
    return setting != nullptr && setting->GetType() == NUVSETTINGS_TYPE_INT ? setting->GetDefaultIntValue()
                                                                            : 0;
}

// A set call starts without the reason of an earlier write's failure.
void forgetLastWriteError(nuvara::SettingsManager* manager)
{
    if (manager != nullptr) {
        manager->ClearLastWriteError();
    }
}

// Gives the setting `text` (the setting's own form of the value) and writes
// it through the first selected writer that holds it.
bool setValue(nuvara::SettingsManager* manager, nuvsettings_key_e key, const std::string& text)
{
    // An unknown key ends here without a log line, while a known key that cannot be written gets
    // the warning below. Neither case reaches WriteSetting.
    if (manager == nullptr || manager->GetSetting(key) == nullptr) {
        return false;
    }
    if (!manager->IsWritable(key)) {
        NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
            << "Setting " << static_cast<int>(key) << " is not compatible";
        return false;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "Setting " << static_cast<int>(key) << " is compatible";
    // The text goes to the manager unchanged. Typed values have been through textOf before this
    // point, but text from the caller has not been checked in this function.
    return manager->WriteSetting(key, text);
}

// The text a setting takes for a boolean or an integer, as the setting
// itself converts it; false when the setting refuses the value.
template <typename T>
bool textOf(nuvara::SettingsManager* manager, nuvsettings_key_e key, T value, std::string* text)
{
    const nuvara::Setting* setting = manager != nullptr ? manager->GetSetting(key) : nullptr;
    if (setting == nullptr) {
        return false;
    }
    // The conversion runs on a copy, so the manager's own setting keeps its value if the new one
    // is refused or the later write fails. T picks the SetValue overload: a bool is converted as a
    // boolean and an int as an integer.
    nuvara::Setting probe = *setting;
    if (!probe.SetValue(value)) {
        return false;
    }
    *text = probe.GetValue();
    return true;
}

// The set, then one rules run (with the ribbon rules for the ribbon type).
// A rules run in which a rule could not do its work is a failure.
bool setWithRules(nuvara::SettingsManager* manager, nuvsettings_key_e key, const std::string& text)
{
    // The list is emptied before the write, so that after a failed set
    // NuvSettings_GetKeysUpdatedByRules does not report the keys of an earlier run. The manager is
    // used here without a null check, so callers must have made one.
    manager->GetKeysUpdatedByRules().clear();
    if (!setValue(manager, key, text)) {
        return false;
    }
    // The rules run only after the write has succeeded. If they then fail, the value has already
    // been written and is not taken back here: a false result does not prove that the setting is
    // unchanged. Success is read from LastRulesSucceeded and not from the result of ApplyRules.
    manager->ApplyRules(key == NUVSETTINGS_KEY_GRibbonType);
    if (!manager->LastRulesSucceeded()) {
        NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
            << "The rules run after setting " << keyText(key) << " failed";
        return false;
    }
    return true;
}

// Converts first and writes second, so a value the setting refuses never reaches a writer. A null
// manager needs no test of its own, as textOf returns false for it.
template <typename T>
bool setTyped(nuvara::SettingsManager* manager, nuvsettings_key_e key, T value)
{
    std::string text;
    return textOf(manager, key, value, &text) && setValue(manager, key, text);
}

// The null check cannot be left to textOf here, because the refusal branch uses the manager
// itself.
template <typename T>
bool setTypedWithRules(nuvara::SettingsManager* manager, nuvsettings_key_e key, T value)
{
    if (manager == nullptr) {
        return false;
    }
    std::string text;
    if (!textOf(manager, key, value, &text)) {
        // A refused value never gets to setWithRules, which would have emptied the list, so it is
        // emptied here. Both ways of failing then leave no old keys behind.
        manager->GetKeysUpdatedByRules().clear();
        return false;
    }
    return setWithRules(manager, key, text);
}

// The field need not end in a zero byte: strnlen stops at 256, so a completely filled field gives
// a text of 256 characters. The array reference keeps the size in the type; with a plain pointer,
// sizeof would give the size of the pointer.
std::string recordText(const char (&field)[256])
{
    return std::string(field, strnlen(field, sizeof field));
}

} // namespace

extern "C" {

const char* NuvSettings_GetVersion(void)
{
    logCall("NuvSettings_GetVersion");
    return nuvara_version();
}

// The caller owns the returned handle and ends it with NuvSettings_Delete. Null means that no
// printer name was given or that Initialize failed; only the second is logged as an error.
nuvsettings_ctx* NuvSettings_Create(const char* printer, void* printerContext)
{
    logCall("NuvSettings_Create");
    if (printer == nullptr) {
        return nullptr;
    }
    // The unique_ptr frees the manager on the failure path; release hands it over only once
    // Initialize has succeeded.
    auto manager = std::make_unique<nuvara::SettingsManager>();
    if (!manager->Initialize(std::string(printer), printerContext)) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Failed to initialize manager";
        return nullptr;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_INFORMATION) << "Successfully created manager";
    return manager.release();
}

void NuvSettings_Delete(nuvsettings_ctx* settings)
{
    logCall("NuvSettings_Delete");
    // The cast gives delete the real type of the object, so the manager's destructor runs.
    // Deleting null does nothing.
    delete managerOf(settings);
}

void NuvSettings_SelectReaders(nuvsettings_ctx* settings, int connectors)
{
    logCall("NuvSettings_SelectReaders");
    if (nuvara::SettingsManager* manager = managerOf(settings)) {
        manager->SelectReaders(connectors);
    }
}

void NuvSettings_SelectWriters(nuvsettings_ctx* settings, int connectors)
{
    logCall("NuvSettings_SelectWriters");
    if (nuvara::SettingsManager* manager = managerOf(settings)) {
        manager->SelectWriters(connectors);
    }
}

bool NuvSettings_Pull(nuvsettings_ctx* settings)
{
    logCall("NuvSettings_Pull");
    nuvara::SettingsManager* manager = managerOf(settings);
    return manager != nullptr && manager->Pull();
}

bool NuvSettings_Push(nuvsettings_ctx* settings)
{
    logCall("NuvSettings_Push");
    nuvara::SettingsManager* manager = managerOf(settings);
    return manager != nullptr && manager->Push();
}

// Like several functions here it returns 1 or 0 as an int. The && binds tighter than the
// conditional, so a null handle gives 0 without a call.
int NuvSettings_Sync(nuvsettings_ctx* settings)
{
    logCall("NuvSettings_Sync");
    nuvara::SettingsManager* manager = managerOf(settings);
    return manager != nullptr && manager->Sync() ? 1 : 0;
}

void NuvSettings_ResetToDefault(nuvsettings_ctx* settings)
{
    logCall("NuvSettings_ResetToDefault");
    if (nuvara::SettingsManager* manager = managerOf(settings)) {
        manager->ResetToDefault();
    }
}

// Gives -1 for a null handle, so that it can be told from an empty collection. A loop from 0 up to
// this result works for both.
int NuvSettings_GetCollectionSize(nuvsettings_ctx* settings)
{
    logCall("NuvSettings_GetCollectionSize");
    nuvara::SettingsManager* manager = managerOf(settings);
    return manager != nullptr ? static_cast<int>(manager->GetCollectionSize()) : -1;
}

nuvsettings_key_e NuvSettings_GetKey(nuvsettings_ctx* settings, int index)
{
    logCall("NuvSettings_GetKey");
    nuvara::SettingsManager* manager = managerOf(settings);
    // A negative index must be stopped before the cast, since -1 would become the largest
    // std::size_t. The upper end is left to the manager.
    if (manager == nullptr || index < 0) {
        return NUVSETTINGS_KEY_Unknown;
    }
    return manager->GetKey(static_cast<std::size_t>(index));
}

bool NuvSettings_ContainsKey(nuvsettings_ctx* settings, nuvsettings_key_e key)
{
    logCall("NuvSettings_ContainsKey", key);
    nuvara::SettingsManager* manager = managerOf(settings);
    return manager != nullptr && manager->ContainsKey(key);
}

bool NuvSettings_IsReadable(nuvsettings_ctx* settings, nuvsettings_key_e key)
{
    logCall("NuvSettings_IsReadable", key);
    nuvara::SettingsManager* manager = managerOf(settings);
    return manager != nullptr && manager->IsReadable(key);
}

bool NuvSettings_IsWritable(nuvsettings_ctx* settings, nuvsettings_key_e key)
{
    logCall("NuvSettings_IsWritable", key);
    nuvara::SettingsManager* manager = managerOf(settings);
    return manager != nullptr && manager->IsWritable(key);
}

// Here -1 means that there is no manager or no such setting.
int NuvSettings_GetConnectors(nuvsettings_ctx* settings, nuvsettings_key_e key)
{
    logCall("NuvSettings_GetConnectors", key);
    const nuvara::Setting* setting = managerSetting(settings, key);
    return setting != nullptr ? setting->GetConnectors() : -1;
}

const char* NuvSettings_KeyToString(nuvsettings_key_e key)
{
    logCall("NuvSettings_KeyToString", key);
    return nuvara::SettingsUtils::keyToString(key);
}

// The null test comes first; null gives the same Unknown key that stands for no key elsewhere in
// this interface.
nuvsettings_key_e NuvSettings_KeyFromString(const char* name)
{
    logCall("NuvSettings_KeyFromString");
    return name != nullptr ? nuvara::SettingsUtils::keyFromString(name) : NUVSETTINGS_KEY_Unknown;
}

const char* NuvSettings_ConnectorToString(nuvsettings_connector_e connector)
{
    logCall("NuvSettings_ConnectorToString");
    return nuvara::SettingsUtils::connectorToString(connector);
}

nuvsettings_connector_e NuvSettings_ConnectorFromString(const char* name)
{
    logCall("NuvSettings_ConnectorFromString");
    return name != nullptr ? nuvara::SettingsUtils::connectorFromString(name) : NUVSETTINGS_CONNECTOR_UNKNOWN;
}

// On success the caller receives a pointer, not a copy, and must not free it. On failure the
// output is left as it was. A setting that was read but has no text counts as a failure.
bool NuvSettings_GetValue(nuvsettings_ctx* settings, nuvsettings_key_e key, const char** value)
{
    logCall("NuvSettings_GetValue", key);
    const nuvara::Setting* setting = readFor(settings, key, value);
    if (setting == nullptr || setting->GetConstCharValue() == nullptr) {
        return false;
    }
    *value = setting->GetConstCharValue();
    return true;
}

// The result tells whether the setting could be read; the boolean itself is in the output. The
// setting's type is not tested here, and on failure the output keeps its old content.
bool NuvSettings_GetBoolValue(nuvsettings_ctx* settings, nuvsettings_key_e key, bool* value)
{
    logCall("NuvSettings_GetBoolValue", key);
    const nuvara::Setting* setting = readFor(settings, key, value);
    if (setting == nullptr) {
        return false;
    }
    *value = setting->GetBoolValue();
    return true;
}

bool NuvSettings_GetIntValue(nuvsettings_ctx* settings, nuvsettings_key_e key, int* value)
{
    logCall("NuvSettings_GetIntValue", key);
    const nuvara::Setting* setting = readFor(settings, key, value);
    if (setting == nullptr) {
        return false;
    }
    *value = setting->GetIntValue();
    return true;
}

nuvsettings_type_e NuvSettings_GetValueType(nuvsettings_ctx* settings, nuvsettings_key_e key)
{
    logCall("NuvSettings_GetValueType", key);
    return typeOf(managerSetting(settings, key));
}

// The functions ending in 2 that take a model need no handle and no printer: they look the key up
// in the model's table of defaults and then share the helper with their counterpart.
nuvsettings_type_e NuvSettings_GetValueType2(nuvara_model_e model, nuvsettings_key_e key)
{
    logCall("NuvSettings_GetValueType2", key);
    return typeOf(modelSetting(model, key));
}

int NuvSettings_GetValueRange(nuvsettings_ctx* settings, nuvsettings_key_e key, const char** values, int size)
{
    logCall("NuvSettings_GetValueRange", key);
    return valueRange(managerSetting(settings, key), values, size);
}

int NuvSettings_GetValueRange2(nuvara_model_e model, nuvsettings_key_e key, const char** values, int size)
{
    logCall("NuvSettings_GetValueRange2", key);
    return valueRange(modelSetting(model, key), values, size);
}

bool NuvSettings_GetIntValueRange(nuvsettings_ctx* settings, nuvsettings_key_e key, int* minimum,
                                  int* maximum)
{
    logCall("NuvSettings_GetIntValueRange", key);
    return intValueRange(managerSetting(settings, key), minimum, maximum);
}

bool NuvSettings_GetIntValueRange2(nuvara_model_e model, nuvsettings_key_e key, int* minimum, int* maximum)
{
    logCall("NuvSettings_GetIntValueRange2", key);
    return intValueRange(modelSetting(model, key), minimum, maximum);
}

const char* NuvSettings_GetDefaultValue(nuvsettings_ctx* settings, nuvsettings_key_e key)
{
    logCall("NuvSettings_GetDefaultValue", key);
    return defaultValue(managerSetting(settings, key));
}

const char* NuvSettings_GetDefaultValue2(nuvara_model_e model, nuvsettings_key_e key)
{
    logCall("NuvSettings_GetDefaultValue2", key);
    return defaultValue(modelSetting(model, key));
}

bool NuvSettings_GetDefaultBoolValue(nuvsettings_ctx* settings, nuvsettings_key_e key)
{
    logCall("NuvSettings_GetDefaultBoolValue", key);
    return defaultBoolValue(managerSetting(settings, key));
}

bool NuvSettings_GetDefaultBoolValue2(nuvara_model_e model, nuvsettings_key_e key)
{
    logCall("NuvSettings_GetDefaultBoolValue2", key);
    return defaultBoolValue(modelSetting(model, key));
}

int NuvSettings_GetDefaultIntValue(nuvsettings_ctx* settings, nuvsettings_key_e key)
{
    logCall("NuvSettings_GetDefaultIntValue", key);
    return defaultIntValue(managerSetting(settings, key));
}

int NuvSettings_GetDefaultIntValue2(nuvara_model_e model, nuvsettings_key_e key)
{
    logCall("NuvSettings_GetDefaultIntValue2", key);
    return defaultIntValue(modelSetting(model, key));
}

// The order of the steps matters. The old write error is cleared even when the value is null, so
// that a refused call does not leave an earlier reason standing. The null test must come before
// logValue and setValue, which both build a std::string from the value.
bool NuvSettings_SetValue(nuvsettings_ctx* settings, nuvsettings_key_e key, const char* value)
{
    logCall("NuvSettings_SetValue", key);
    forgetLastWriteError(managerOf(settings));
    if (value == nullptr) {
        return false;
    }
    logValue("NuvSettings_SetValue", key, value);
    return setValue(managerOf(settings), key, value);
}

bool NuvSettings_SetBoolValue(nuvsettings_ctx* settings, nuvsettings_key_e key, bool value)
{
    logCall("NuvSettings_SetBoolValue", key);
    forgetLastWriteError(managerOf(settings));
    return setTyped(managerOf(settings), key, value);
}

bool NuvSettings_SetIntValue(nuvsettings_ctx* settings, nuvsettings_key_e key, int value)
{
    logCall("NuvSettings_SetIntValue", key);
    forgetLastWriteError(managerOf(settings));
    return setTyped(managerOf(settings), key, value);
}

// Both pointers are tested before the shared steps, since setWithRules uses the manager unchecked.
// A null value returns before the list of updated keys is emptied, so that list then still belongs
// to an earlier call.
bool NuvSettings_SetValue_WithRules(nuvsettings_ctx* settings, nuvsettings_key_e key, const char* value)
{
    logCall("NuvSettings_SetValue_WithRules", key);
    forgetLastWriteError(managerOf(settings));
    nuvara::SettingsManager* manager = managerOf(settings);
    if (manager == nullptr || value == nullptr) {
        return false;
    }
    logValue("NuvSettings_SetValue_WithRules", key, value);
    return setWithRules(manager, key, value);
}

bool NuvSettings_SetBoolValue_WithRules(nuvsettings_ctx* settings, nuvsettings_key_e key, bool value)
{
    logCall("NuvSettings_SetBoolValue_WithRules", key);
    forgetLastWriteError(managerOf(settings));
    return setTypedWithRules(managerOf(settings), key, value);
}

bool NuvSettings_SetIntValue_WithRules(nuvsettings_ctx* settings, nuvsettings_key_e key, int value)
{
    logCall("NuvSettings_SetIntValue_WithRules", key);
    forgetLastWriteError(managerOf(settings));
    return setTypedWithRules(managerOf(settings), key, value);
}

// Both outputs are optional. A null handle gives the OK code and leaves them untouched. The detail
// is a pointer to text, not a copy, and the set functions clear the record when they start, so the
// caller should read or copy the reason before the next set.
nuvsettings_write_error_e NuvSettings_GetLastWriteError(nuvsettings_ctx* settings,
                                                        nuvsettings_connector_e* store, const char** detail)
{
    logCall("NuvSettings_GetLastWriteError");
    const nuvara::SettingsManager* manager = managerOf(settings);
    if (manager == nullptr) {
        return NUVSETTINGS_WRITE_OK;
    }
    const nuvara::SettingWriteError& error = manager->LastWriteError();
    if (store != nullptr) {
        *store = error.store;
    }
    if (detail != nullptr) {
        *detail = error.detail.c_str();
    }
    return error.code;
}

int NuvSettings_ApplyRules(nuvsettings_ctx* settings)
{
    logCall("NuvSettings_ApplyRules");
    nuvara::SettingsManager* manager = managerOf(settings);
    return manager != nullptr && manager->ApplyRules(false) ? 1 : 0;
}

// Made for two calls: one with null to learn the count, one with an array to fill. No array size
// is passed, so the array must hold the full count; for three updated keys it needs three entries.
// The set functions with rules empty the list, so it has to be read before the next of them.
int NuvSettings_GetKeysUpdatedByRules(nuvsettings_ctx* settings, nuvsettings_key_e* keys)
{
    logCall("NuvSettings_GetKeysUpdatedByRules");
    nuvara::SettingsManager* manager = managerOf(settings);
    if (manager == nullptr) {
        return 0;
    }
    const std::list<nuvsettings_key_e>& updated = manager->GetKeysUpdatedByRules();
    if (keys != nullptr) {
        std::copy(updated.begin(), updated.end(), keys);
    }
    return static_cast<int>(updated.size());
}

int NuvSettings_CheckIfUpdatedByDrv(nuvsettings_ctx* settings)
{
    logCall("NuvSettings_CheckIfUpdatedByDrv");
    nuvara::SettingsManager* manager = managerOf(settings);
    return manager != nullptr && manager->CheckIfUpdatedByDrv() ? 1 : 0;
}

int NuvSettings_ApplyColorConfig(nuvsettings_ctx* settings, nuvara_color_config_e preset, nuvara_face_e face)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "NuvSettings_ApplyColorConfig(settings=" << settings << ", preset=" << static_cast<int>(preset)
        << ", face=" << static_cast<int>(face) << ")";
    nuvara::SettingsManager* manager = managerOf(settings);
    // Without a manager the result is an error code, not 0, so it cannot be mistaken for success.
    // Zero is logged as "OK" and other codes by name.
    const int rc = manager != nullptr ? manager->ApplyColorConfig(preset, face) : NUVARA_RC_EUNDEFINED;
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "NuvSettings_ApplyColorConfig(...) => " << rc << "="
                                                << (rc == 0 ? "OK" : nuvara_get_error_name(rc));
    return rc;
}

// Called without a buffer, it stores the text's length without the end mark, so the buffer has to
// be at least one byte larger. For a text of 100 bytes the size is 100; a buffer of 100 is refused
// and one of 101 accepted. A text that does not fit is not cut: nothing is copied. When a buffer
// is given, size is not written.
bool NuvSettings_Export(nuvsettings_ctx* settings, size_t* size, char* buffer, size_t bufferSize)
{
    logCall("NuvSettings_Export");
    nuvara::SettingsManager* manager = managerOf(settings);
    if (manager == nullptr) {
        return false;
    }
    const std::string text = manager->Export({});
    if (size != nullptr && (buffer == nullptr || bufferSize == 0)) {
        *size = text.size();
        return true;
    }
    if (buffer == nullptr || bufferSize == 0 || text.size() >= bufferSize) {
        return false;
    }
    // The extra byte is the terminating zero of c_str, for which the test above keeps room.
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

bool NuvSettings_ExportFile(nuvsettings_ctx* settings, const char* path)
{
    logCall("NuvSettings_ExportFile");
    return NuvSettings_ExportFile2(settings, path, nullptr, 0);
}

bool NuvSettings_ExportFile2(nuvsettings_ctx* settings, const char* path, const nuvsettings_option_s* options,
                             int count)
{
    logCall("NuvSettings_ExportFile2");
    Options extra;
    for (int i = 0; options != nullptr && i < count; ++i) {
        // Assignment through the map makes the last of several options with the same key win. A
        // null array or a count of zero or less adds nothing.
        extra[recordText(options[i].key)] = recordText(options[i].value);
    }
    nuvara::SettingsManager* manager = managerOf(settings);
    if (manager == nullptr || path == nullptr) {
        return false;
    }
    // The text is built before the file is opened, because opening with trunc empties a file that
    // already exists.
    const std::string text = manager->Export(extra);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "NuvSettings_ExportFile2: cannot open " << path;
        return false;
    }
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffered bytes, and a failure there shows only in the stream's state.
    // The test therefore has to follow the close; before it, a full disk could go unnoticed.
    file.close();
    if (!file) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "NuvSettings_ExportFile2: cannot write " << path;
        return false;
    }
    return true;
}

bool NuvSettings_Import(nuvsettings_ctx* settings, const char* xml)
{
    logCall("NuvSettings_Import");
    nuvara::SettingsManager* manager = managerOf(settings);
    return manager != nullptr && xml != nullptr && manager->Import(xml, nullptr);
}

bool NuvSettings_ImportFile(nuvsettings_ctx* settings, const char* path)
{
    logCall("NuvSettings_ImportFile");
    // The import returns the number of options found, and 0 is a normal result for a document
    // without any. Only a negative result is a failure.
    return NuvSettings_ImportFile2(settings, path, nullptr, 0) >= 0;
}

// Returns the number of options found in the document, or -1 on failure. The count may exceed
// capacity: with five found and room for two, two are copied and 5 is returned, so the caller can
// see that some are missing. The options come in key order, as they are held in a map.
int NuvSettings_ImportFile2(nuvsettings_ctx* settings, const char* path, nuvsettings_option_s* options,
                            int capacity)
{
    logCall("NuvSettings_ImportFile2");
    nuvara::SettingsManager* manager = managerOf(settings);
    if (manager == nullptr || path == nullptr) {
        return -1;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "NuvSettings_ImportFile2: cannot open " << path;
        return -1;
    }
    // A document past the manager's limit is refused by the import: reading
    // stops just beyond it.
    std::string text;
    char chunk[kReadChunk];
    // The last, short read sets the stream to failed but still delivers bytes, so the loop goes by
    // gcount and not by the stream state. A file of 5000 bytes gives 4096, then 904, then 0, which
    // ends it.
    while (text.size() <= nuvara::SettingsManager::kMaxDocumentSize &&
           file.read(chunk, sizeof chunk).gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(file.gcount()));
    }
    // Tests bad and not the stream as a whole, because reaching the end of the file normally sets
    // the fail bit too.
    if (file.bad()) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "NuvSettings_ImportFile2: cannot read " << path;
        return -1;
    }
    Options found;
    if (!manager->Import(text, &found)) {
        return -1;
    }
    if (options != nullptr && capacity > 0) {
        int copied = 0;
        // Stops at whichever ends first, the options or the array. Records past the copied ones
        // are left untouched, so the caller should read no more than the smaller of capacity and
        // the result.
        for (auto it = found.begin(); it != found.end() && copied < capacity; ++it, ++copied) {
            _nuvara_copy_text(options[copied].key, it->first);
            _nuvara_copy_text(options[copied].value, it->second);
        }
    }
    return static_cast<int>(found.size());
}

// Needs no printer name or context, as the manager is set up from the model alone. The handle
// belongs to the caller and is freed with NuvSettings_Delete, like one from NuvSettings_Create.
nuvsettings_ctx* _NuvSettings_Create_From_Model(nuvara_model_e model)
{
    const char* name = nuvara_get_model_name(model);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "_NuvSettings_Create_From_Model(model=" << (name != nullptr ? name : "") << ")";
    auto* manager = new nuvara::SettingsManager();
    manager->Initialize(model);
    return manager;
}

// Runs the same ApplyRules as NuvSettings_ApplyRules, but with the ribbon level in place of false.
int _NuvSettings_ApplyRibbonRules(nuvsettings_ctx* settings)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "_NuvSettings_ApplyRibbonRules(...)";
    nuvara::SettingsManager* manager = managerOf(settings);
    return manager != nullptr && manager->ApplyRules(kRibbonRulesLevel) ? 1 : 0;
}

} // extern "C"
