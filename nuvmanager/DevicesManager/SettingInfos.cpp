#include "SettingInfos.h"

#include "InfosCopy.h"
#include "NuvVariant.h"

namespace {

// The value part when the source flagged it, then the default part (the
// default and whatever `takeDefaults` adds) when the source flagged that.
template <typename Kind, typename TakeDefaults>
bool recopyParts(Kind& mine, const Kind& other, TakeDefaults takeDefaults)
{
    // A value that becomes known is a change even when it equals the kept
    // one: a setting's start value may be the printer's, and the pages wait
    // for a value the printer gave.
    bool changed = false;
    if (other._valueKnown) {
        changed |= takeIfDifferent(mine._value, other._value);
        changed |= !mine._valueKnown;
        mine._valueKnown = true;
    }
    if (other._defaultKnown) {
        changed |= takeIfDifferent(mine._defaultValue, other._defaultValue);
        changed |= takeDefaults();
        mine._defaultKnown = true;
    }
    return changed;
}

} // namespace

GenericSettingInfos::GenericSettingInfos() = default;
GenericSettingInfos::~GenericSettingInfos() = default;

void GenericSettingInfos::initDefaultValue() {}

IntSettingInfos::IntSettingInfos() = default;
IntSettingInfos::~IntSettingInfos() = default;

bool IntSettingInfos::recopy(const GenericInfos& source)
{
    const auto& other = static_cast<const IntSettingInfos&>(source);
    return recopyParts(*this, other, [&] {
        bool changed = takeIfDifferent(_minValue, other._minValue);
        changed |= takeIfDifferent(_maxValue, other._maxValue);
        return changed;
    });
}

void IntSettingInfos::toVariant(NuvVariant& variant) const
{
    variant.fromInt(_defaultValue);
}

BoolSettingInfos::BoolSettingInfos() = default;
BoolSettingInfos::~BoolSettingInfos() = default;

bool BoolSettingInfos::recopy(const GenericInfos& source)
{
    return recopyParts(*this, static_cast<const BoolSettingInfos&>(source), [] { return false; });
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
    return recopyParts(*this, other, [&] {
        // QStringList equality: same length, then element by element,
        // case-sensitive. The list is taken even when equal.
        const bool changed = _allowedValues != other._allowedValues;
        _allowedValues = other._allowedValues;
        return changed;
    });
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
    return recopyParts(*this, static_cast<const BlobSettingInfos&>(source), [] { return false; });
}

void BlobSettingInfos::toVariant(NuvVariant& variant) const
{
    variant.fromBlob(_defaultValue);
}
