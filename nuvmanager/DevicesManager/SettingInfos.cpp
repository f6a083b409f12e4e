#include "SettingInfos.h"

#include "InfosCopy.h"
#include "NuvVariant.h"

GenericSettingInfos::GenericSettingInfos() = default;
GenericSettingInfos::~GenericSettingInfos() = default;

void GenericSettingInfos::initDefaultValue() {}

IntSettingInfos::IntSettingInfos() = default;
IntSettingInfos::~IntSettingInfos() = default;

bool IntSettingInfos::recopy(const GenericInfos& source)
{
    const auto& other = static_cast<const IntSettingInfos&>(source);
    bool changed = false;
    if (other._valueKnown) {
        changed |= takeIfDifferent(_value, other._value);
        _valueKnown = true;
    }
    if (other._defaultKnown) {
        changed |= takeIfDifferent(_defaultValue, other._defaultValue);
        changed |= takeIfDifferent(_minValue, other._minValue);
        changed |= takeIfDifferent(_maxValue, other._maxValue);
        _defaultKnown = true;
    }
    return changed;
}

void IntSettingInfos::toVariant(NuvVariant& variant) const
{
    variant.fromInt(_defaultValue);
}

BoolSettingInfos::BoolSettingInfos() = default;
BoolSettingInfos::~BoolSettingInfos() = default;

bool BoolSettingInfos::recopy(const GenericInfos& source)
{
    const auto& other = static_cast<const BoolSettingInfos&>(source);
    bool changed = false;
    if (other._valueKnown) {
        changed |= takeIfDifferent(_value, other._value);
        _valueKnown = true;
    }
    if (other._defaultKnown) {
        changed |= takeIfDifferent(_defaultValue, other._defaultValue);
        _defaultKnown = true;
    }
    return changed;
}

void BoolSettingInfos::toVariant(NuvVariant& variant) const
{
    variant.fromBool(_defaultValue);
}

StringSettingInfos::StringSettingInfos() = default;
StringSettingInfos::~StringSettingInfos() = default;

bool StringSettingInfos::recopy(const GenericInfos& source)
{
    const auto& other = static_cast<const StringSettingInfos&>(source);
    bool changed = false;
    if (other._valueKnown) {
        changed |= takeIfDifferent(_value, other._value);
        _valueKnown = true;
    }
    if (other._defaultKnown) {
        changed |= takeIfDifferent(_defaultValue, other._defaultValue);
        // QStringList equality: same length, then element by element,
        // case-sensitive. The list is taken even when equal.
        changed |= _allowedValues != other._allowedValues;
        _allowedValues = other._allowedValues;
        _defaultKnown = true;
    }
    return changed;
}

void StringSettingInfos::toVariant(NuvVariant& variant) const
{
    variant.fromString(_defaultValue);
}

EnumSettingInfos::EnumSettingInfos() = default;
EnumSettingInfos::~EnumSettingInfos() = default;

bool EnumSettingInfos::recopy(const GenericInfos& source)
{
    const auto& other = static_cast<const StringSettingInfos&>(source);
    if (other._valueKnown) {
        setEnumValueFromString(other._value);
    }
    if (other._defaultKnown) {
        setEnumDefaultValueFromString(other._defaultValue);
    }
    return StringSettingInfos::recopy(source);
}

BlobSettingInfos::BlobSettingInfos() = default;
BlobSettingInfos::~BlobSettingInfos() = default;

bool BlobSettingInfos::recopy(const GenericInfos& source)
{
    const auto& other = static_cast<const BlobSettingInfos&>(source);
    bool changed = false;
    if (other._valueKnown) {
        changed |= takeIfDifferent(_value, other._value);
        _valueKnown = true;
    }
    if (other._defaultKnown) {
        changed |= takeIfDifferent(_defaultValue, other._defaultValue);
        _defaultKnown = true;
    }
    return changed;
}

void BlobSettingInfos::toVariant(NuvVariant& variant) const
{
    variant.fromBlob(_defaultValue);
}
