/*
 * Serves one manager preference as an infos object, with NuvManagerSettings as the source instead
 * of a printer exchange. The key decides the value's kind, through three key sets, and whether it
 * is stored globally or under the printer's name. Updates and changes both end in
 * handleInfosRequest, which reads the stored value into a fresh object and hands it to setInfos. A
 * change writes first and reads back afterwards, so the published value is the one the settings
 * hold.
 */
#include "QSettingInfosHandler.h"

#include "DeviceLink.h"
#include "InfosHandlerConfig.h"
#include "NuvVariant.h"
#include "SettingInfos.h"

#include <QSet>

#include <memory>

namespace {

enum class Kind
{
    None,
    String,
    Bool,
    Int,
};

// The value kind of each preference, by key.
const QSet<int> kStringKeys = {
    1, 3, 32, 33, 36, 37, 40, 41, 42, 43, 48, 49, 52, 53, 58, 59, 60, 61,
};
const QSet<int> kBoolKeys = {
    2, 4, 5, 6, 26, 27, 28, 29, 44, 45, 54, 55, 56, 57, 62,
};
const QSet<int> kIntKeys = {
    7, 24, 25, 30, 31, 34, 35, 38, 39, 46, 47, 50, 51, 63, 64, 65,
};

// The three sets share no key, so the order of the lookups does not matter. Key 32 is a string, 44
// a bool and 7 an int; keys 8 to 23 are in no set and give None, on which reading and changing
// stop.
Kind kindOf(int key)
{
    if (kStringKeys.contains(key)) {
        return Kind::String;
    }
    if (kBoolKeys.contains(key)) {
        return Kind::Bool;
    }
    return kIntKeys.contains(key) ? Kind::Int : Kind::None;
}

bool isGlobal(int key)
{
    // Both ends belong to the range, so the test relies on the enum keeping its global keys
    // together between these two.
    return key >= NuvManagerSettings::Language && key <= NuvManagerSettings::CommandTimeout;
}

bool isPerPrinter(int key)
{
    return key >= NuvManagerSettings::Varnish_FApplicationId && key <= NuvManagerSettings::GraphicalTestCard;
}

} // namespace

QSettingInfosHandler::QSettingInfosHandler(NuvManagerSettings::SettingsKey key, DeviceLink* deviceHandler,
                                           const GenericInfos::InfosType& type, int interval)
    : InfosHandler(deviceHandler, type, 0), _settingsKey(key)
{
    (void)interval;
    // The name selects the store of a per-printer key. Global keys do not use it, so a null link
    // merely leaves it unset.
    if (deviceHandler != nullptr) {
        _printerName = deviceHandler->getDeviceName();
    }
}

QSettingInfosHandler::~QSettingInfosHandler() = default;

void QSettingInfosHandler::resetToDefault()
{
    internalResetToDefaultInfos();
}

void QSettingInfosHandler::handleInfosRequest(NuvRequest* request)
{
    (void)request;
    const int key = _settingsKey;
    if (!isGlobal(key) && !isPerPrinter(key)) {
        return;
    }
    // Owned by this method and destroyed on return, so the reference given to setInfos holds only
    // during that call.
    const std::unique_ptr<GenericInfos> read(GenericInfos::createGenericInfos(_infosType));
    auto* setting = qobject_cast<GenericSettingInfos*>(read.get());
    // The cast of a null pointer is null too, so a type that creates no object and one that is not
    // a setting both stop here.
    if (setting == nullptr) {
        return;
    }
    setting->_valueKnown = true;
    setting->_defaultKnown = false;
    // Both casts are prepared, but only the one that fits isGlobal(key) is used below.
    const auto fixed = static_cast<NuvManagerSettings::FixedGroupSettingsKey>(key);
    const auto printer = static_cast<NuvManagerSettings::PrinterSettingsKey>(key);
    switch (kindOf(key)) {
    case Kind::String:
        if (auto* text = qobject_cast<StringSettingInfos*>(setting)) {
            text->_value = isGlobal(key) ? NuvManagerSettings::getStringValue(fixed)
                                         : NuvManagerSettings::getStringValue(_printerName, printer);
        }
        break;
    case Kind::Bool:
        if (auto* flag = qobject_cast<BoolSettingInfos*>(setting)) {
            flag->_value = isGlobal(key) ? NuvManagerSettings::getBoolValue(fixed)
                                         : NuvManagerSettings::getBoolValue(_printerName, printer);
        }
        break;
    case Kind::Int:
        if (auto* number = qobject_cast<IntSettingInfos*>(setting)) {
            number->_value = isGlobal(key) ? NuvManagerSettings::getIntValue(fixed)
                                           : NuvManagerSettings::getIntValue(_printerName, printer);
        }
        break;
    case Kind::None:
        return;
    }
    setInfos(*setting);
}

void QSettingInfosHandler::handleFailedRequest(NuvRequest* request)
{
    (void)request;
    emit failToGetInfos(_infosType);
}

void QSettingInfosHandler::internalUpdateInfos(QObject* sender)
{
    refreshSenderInfo(sender, QSETTING_HANDLER);
    // Null will do, since the method ignores its argument and works from _settingsKey.
    handleInfosRequest(nullptr);
}

void QSettingInfosHandler::internalChangeInfos(const NuvVariant& value)
{
    // A change is dropped without a signal while no infos are held, or when their type lies
    // outside the settings range.
    if (_infos == nullptr || _infos->getInfosType() < GenericInfos::IT_LanguageSettingInfos ||
        _infos->getInfosType() > GenericInfos::IT_GraphicalTestCardSettingInfos) {
        return;
    }
    const int key = _settingsKey;
    const auto fixed = static_cast<NuvManagerSettings::FixedGroupSettingsKey>(key);
    const auto printer = static_cast<NuvManagerSettings::PrinterSettingsKey>(key);
    const bool global = isGlobal(key);
    if (!global && !isPerPrinter(key)) {
        return;
    }
    // The key's kind picks the conversion, not the type held in value: the text "1" sent to an int
    // key is stored as 1.
    switch (kindOf(key)) {
    case Kind::String:
        global ? NuvManagerSettings::setStringValue(fixed, value.toString())
               : NuvManagerSettings::setStringValue(_printerName, printer, value.toString());
        break;
    case Kind::Bool:
        global ? NuvManagerSettings::setBoolValue(fixed, value.toBool())
               : NuvManagerSettings::setBoolValue(_printerName, printer, value.toBool());
        break;
    case Kind::Int:
        global ? NuvManagerSettings::setIntValue(fixed, value.toInt())
               : NuvManagerSettings::setIntValue(_printerName, printer, value.toInt());
        break;
    case Kind::None:
        return;
    }
    handleInfosRequest(nullptr);
}

void QSettingInfosHandler::internalResetToDefaultInfos()
{
    // This range starts later than the one in internalChangeInfos, at the first per-printer type,
    // so global preferences are not reset here.
    if (_infos == nullptr || _infos->getInfosType() < GenericInfos::IT_Varnish_FApplicationIdSettingInfos ||
        _infos->getInfosType() > GenericInfos::IT_GraphicalTestCardSettingInfos ||
        !isPerPrinter(_settingsKey)) {
        return;
    }
    // Removes the stored entry and reads nothing back itself; the next update picks up what the
    // settings then return.
    NuvManagerSettings::remove(_printerName,
                               static_cast<NuvManagerSettings::PrinterSettingsKey>(_settingsKey));
}
