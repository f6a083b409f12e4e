#include <nuvara/settings/Setting.h>

#include "settings/SettingIo/ValueFormattor.h"
#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/SettingsUtils.h>

#include <nuvcore/Log.h>
#include <nuvcore/StringUtils.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

} // namespace

Setting::DefaultValue Setting::DefaultValue::fixed(const char* content)
{
    DefaultValue value;
    value.content = content;
    return value;
}

Setting::Setting() = default;

Setting::Setting(nuvsettings_key_e key, bool prnOption, int connectors, nuvsettings_type_e type,
                 const DefaultValue& defaultValue, const std::string& allowed, SaveBehavior saveBehavior)
    : _key(key), _prnOption(prnOption), _connectors(connectors), _type(type), _default(defaultValue),
      _allowedValuesString(allowed), _allowedValues(nuvcore::StringUtils::split(allowed, ',')),
      _saveBehavior(saveBehavior)
{
}

Setting::Setting(nuvsettings_key_e key, const DefaultValue& defaultValue, const std::string& allowed)
{
    const SettingsMap& settings = AllSettings::Get();
    const auto definition = settings.find(key);
    if (definition == settings.end()) {
        throw std::runtime_error("Setting not referenced in AllSettings::Get() map.");
    }
    *this = definition->second;
    _key = key;
    _value.clear();
    if (!defaultValue.empty()) {
        _default = defaultValue;
    }
    if (!allowed.empty()) {
        SetAllowedValues(allowed);
    }
}

Setting::Setting(nuvsettings_key_e key, int defaultValue) : Setting(key, DefaultValue(), std::string())
{
    SetDefaultIntValue(defaultValue);
}

Setting::Setting(nuvsettings_key_e key, int defaultValue, int minimum, int maximum)
    : Setting(key, defaultValue)
{
    SetAllowedValues(_FromInt(minimum) + "," + _FromInt(maximum));
}

const char* Setting::GetKeyName() const
{
    return SettingsUtils::keyToString(_key);
}

const char* Setting::GetDefaultConstCharValue() const
{
    return _default.content != nullptr ? _default.content : _default.text.c_str();
}

int Setting::GetDefaultIntValue() const
{
    int number = 0;
    return _ToInt(_default.text, &number) ? number : 0;
}

const char* Setting::GetValueOrDefault() const
{
    return !_value.empty() ? _value.c_str() : GetDefaultConstCharValue();
}

int Setting::GetIntValue() const
{
    int number = 0;
    if (_ToInt(_value, &number)) {
        return number;
    }
    nuvcore::LogMessage(kLogger, Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
        .log("GetIntValue: %s is not a valid int value", _value);
    return _ToInt(_default.text, &number) ? number : 0;
}

bool Setting::IsDefaultValue() const
{
    if (_default.content != nullptr) {
        const std::size_t length = std::strlen(_default.content);
        return _value.size() == length && std::memcmp(_value.data(), _default.content, length) == 0;
    }
    return _value == _default.text;
}

bool Setting::IsValidValue(const std::string& value) const
{
    switch (_type) {
    case NUVSETTINGS_TYPE_LIST:
        return _IsValidListValue(value);
    case NUVSETTINGS_TYPE_INT:
        return _IsValidIntValue(value);
    case NUVSETTINGS_TYPE_TEXT:
        return _IsValidTextValue(value);
    default:
        return true;
    }
}

std::string Setting::GetPrnOption() const
{
    return _ToPrnOption(_value.c_str());
}

std::string Setting::GetDefaultPrnOption() const
{
    return _ToPrnOption(GetDefaultConstCharValue());
}

bool Setting::SetValue(const std::string& value)
{
    if (!IsValidValue(value)) {
        return false;
    }
    _value = value;
    return true;
}

bool Setting::SetValue(const char* value)
{
    return value != nullptr && SetValue(std::string(value));
}

bool Setting::SetValue(int value)
{
    return SetValue(_FromInt(value));
}

bool Setting::SetValue(bool value)
{
    return SetValue(_FromBool(value));
}

void Setting::ResetToDefault()
{
    _value = GetDefaultConstCharValue();
}

void Setting::SetDefaultIntValue(int value)
{
    _default = DefaultValue(_FromInt(value));
}

void Setting::SetAllowedValues(const std::string& allowed)
{
    _allowedValuesString = allowed;
    _allowedValues = nuvcore::StringUtils::split(allowed, ',');
}

// Wholly a decimal number: an optional sign and at least one digit, nothing
// before or after, within the 32-bit signed range. A value such as "12abc" is
// no number, so that it can never reach a store as one.
bool Setting::_ToInt(const std::string& text, int* number)
{
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-') {
            return false;
        }
    }
    int parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed, 10);
    if (error != std::errc() || end != last) {
        return false;
    }
    *number = parsed;
    return true;
}

bool Setting::_ToBool(const std::string& text) const
{
    switch (_type) {
    case NUVSETTINGS_TYPE_INT:
        return text == "1";
    case NUVSETTINGS_TYPE_LIST:
        return text == "ON";
    default:
        return false;
    }
}

std::string Setting::_FromInt(int value)
{
    return std::to_string(value);
}

std::string Setting::_FromBool(bool value) const
{
    switch (_type) {
    case NUVSETTINGS_TYPE_INT:
        return value ? "1" : "0";
    case NUVSETTINGS_TYPE_LIST:
        return value ? "ON" : "OFF";
    default:
        return std::string();
    }
}

std::string Setting::_ToPrnOption(const char* text) const
{
    const int pageStores = NUVSETTINGS_CONNECTOR_DEV | NUVSETTINGS_CONNECTOR_DEVG;
    const int driverStores = NUVSETTINGS_CONNECTOR_DRV | NUVSETTINGS_CONNECTOR_DRVP;
    if ((_connectors & pageStores) != 0) {
        return text;
    }
    if ((_connectors & driverStores) != 0) {
        const std::unique_ptr<ValueFormattor> formattor(
            ValueFormattor::Build(NUVSETTINGS_CONNECTOR_DRV, false));
        return formattor->Format(*this, text);
    }
    if (_connectors == NUVSETTINGS_CONNECTOR_REG || _connectors == NUVSETTINGS_CONNECTOR_REG2) {
        return text;
    }
    return std::string();
}

bool Setting::_IsValidIntValue(const std::string& value) const
{
    if (_allowedValues.size() != 2) {
        return false;
    }
    int number = 0;
    int first = 0;
    int second = 0;
    if (!_ToInt(value, &number) || !_ToInt(_allowedValues[0], &first) ||
        !_ToInt(_allowedValues[1], &second)) {
        return false;
    }
    return number >= std::min(first, second) && number <= std::max(first, second);
}

bool Setting::_IsValidListValue(const std::string& value) const
{
    if (_allowedValues.empty()) {
        return false;
    }
    for (const std::string& allowed : _allowedValues) {
        if (allowed == value) {
            return true;
        }
    }
    return false;
}

// A text held by the printer becomes one field of a text command (fields end
// at ";", commands at CR); in the CUPS queue it becomes a PPD line and in the
// configuration files a key/value line (pairs and lines end at LF). A value
// that holds such a character would end its line or field early and add a
// command, line or pair of its own, so it is refused for those stores.
bool Setting::_IsValidTextValue(const std::string& value) const
{
    const int lineStores =
        NUVSETTINGS_CONNECTOR_PRN | NUVSETTINGS_CONNECTOR_CUPS | NUVSETTINGS_CONNECTOR_CONF;
    if ((_connectors & lineStores) == 0) {
        return true;
    }
    if (value.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) {
        return false;
    }
    return (_connectors & NUVSETTINGS_CONNECTOR_PRN) == 0 || value.find(';') == std::string::npos;
}

} // namespace nuvara
