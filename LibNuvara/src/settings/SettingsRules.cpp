/*
 * Brings settings that depend on each other in line with the printer's abilities and its ribbon. A
 * level, kept as a set of bits, says which groups of rules are on; it is given or worked out in
 * the constructor and can still change during a run. Apply checks the driver's flag, asks for
 * printer and ribbon data, then calls the rules in a fixed order. The rules share the level and
 * the current ribbon, and they write through _SetValue, which notes the updated keys. A failed
 * rule does not stop the others, so the success of a run and its changes are reported separately.
 */
#include "settings/SettingsRules.h"

#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/Setting.h>
#include <nuvara/settings/SettingsHandler.h>
#include <nuvara/utils/ribbons/Ribbons.h>

#include <nuvcore/Log.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";
// The catalogue's ribbon for a detected type it does not know.
constexpr auto kFallbackRibbonType = static_cast<Ribbon::Type>(100);
// The duplex preset that has no UV premium.
constexpr int kPresetWithoutUvPremium = 79;

// The cast is there because %x takes an unsigned value; 255 gives 0xff.
std::string hex(int level)
{
    char text[16] = {};
    std::snprintf(text, sizeof(text), "0x%x", static_cast<unsigned>(level));
    return text;
}

// Accepts a value only if the whole text is a number. 79 passes; 79a fails although number has by
// then been set to 79, so number counts only when the result is true.
bool toInt(const Setting& setting, int* number)
{
    const std::string& value = setting.GetValue();
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), *number);
    return error == std::errc() && end == value.data() + value.size() && !value.empty();
}

} // namespace

SettingsRules::SettingsRules(SettingsHandler& handler, int level)
    : _handler(handler), _updatedKeys(handler.GetKeysUpdatedByRules()), _level(level)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "Initializing SettingsRules with level " << hex(_level);
}

// Starts with PRINTER_INFO and adds bits as the two UI settings and the argument ask for them; a
// setting that cannot be read counts as switched off. RIBBON_PANELS needs both the argument and
// ribbon detection: with the argument alone, just RIBBON_CONFIG is added.
SettingsRules::SettingsRules(SettingsHandler& handler, bool withRibbonConfiguration)
    : _handler(handler), _updatedKeys(handler.GetKeysUpdatedByRules()), _level(NUVARA_RL_PRINTER_INFO)
{
    const Setting* ribbonMode = _ReadValue(NUVSETTINGS_KEY_UIRibbonMode);
    if (ribbonMode != nullptr && ribbonMode->GetBoolValue()) {
        _activateRules(NUVARA_RL_DETECT_RIBBON);
    }
    const Setting* trackMode = _ReadValue(NUVSETTINGS_KEY_UIMagTrackSettingMode);
    if (trackMode != nullptr && trackMode->GetBoolValue()) {
        _activateRules(NUVARA_RL_MAG_TRACKS | NUVARA_RL_PRINTER_INFO);
    }
    if (withRibbonConfiguration) {
        _activateRules(NUVARA_RL_RIBBON_CONFIG);
        if (_isActive(NUVARA_RL_DETECT_RIBBON)) {
            _activateRules(NUVARA_RL_RIBBON_PANELS);
        }
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "Automatically computed rules level: " << hex(_level);
}

SettingsRules::~SettingsRules() = default;

// The order matters, since a rule may read what an earlier one left. The printing mode comes
// before Duplex, the ribbon type before the rules that use _currentRibbon, and the preset before
// GUvPremium. A new rule belongs after those it depends on.
const std::vector<SettingsRules::Rule>& SettingsRules::_rules()
{
    static const std::vector<Rule> rules = {
        &SettingsRules::_GPrintingModeHandler,
        &SettingsRules::_GRibbonTypeHandler,
        &SettingsRules::_DuplexHandler,
        &SettingsRules::_GDuplexTypeHandler,
        &SettingsRules::_IGDuplexPresetHandler,
        &SettingsRules::_GShortPanelManagementHandler,
        &SettingsRules::_FBlackManagementHandler,
        &SettingsRules::_BBlackManagementHandler,
        &SettingsRules::_FOverlayManagementHandler,
        &SettingsRules::_BOverlayManagementHandler,
        &SettingsRules::_FOverlaySecondManagementHandler,
        &SettingsRules::_BOverlaySecondManagementHandler,
        &SettingsRules::_FUvManagementHandler,
        &SettingsRules::_BUvManagementHandler,
        &SettingsRules::_GUvPremiumHandler,
        &SettingsRules::_GMagT1EncodingHandler,
        &SettingsRules::_GMagT2EncodingHandler,
        &SettingsRules::_GMagT3EncodingHandler,
        &SettingsRules::_IPipeDefinitionHandler,
    };
    return rules;
}

// Built once, at the first call. One of the three connector bits is enough for a key to be taken.
// The source is AllSettings::Get(), so the handler's model plays no part.
const std::vector<nuvsettings_key_e>& SettingsRules::_getDrvSettings()
{
    static const std::vector<nuvsettings_key_e> keys = [] {
        std::vector<nuvsettings_key_e> found;
        const int driverStores =
            NUVSETTINGS_CONNECTOR_DRV | NUVSETTINGS_CONNECTOR_DRVP | NUVSETTINGS_CONNECTOR_DEV;
        for (const auto& [key, setting] : AllSettings::Get()) {
            if ((setting.GetConnectors() & driverStores) != 0) {
                found.push_back(key);
            }
        }
        return found;
    }();
    return keys;
}

bool SettingsRules::Apply()
{
    const std::vector<Rule>& rules = _rules();
    // The flag comes first because it can add rules, then the fetches, which can take rules away
    // when no data is to be had. The rules run on the level that is left.
    _checkUpdatedByDrv();
    if (_isActive(NUVARA_RL_PRINTER_INFO)) {
        _fetchPrinterInfo();
    }
    if (_isActive(NUVARA_RL_DETECT_RIBBON)) {
        _fetchPrinterRibbon();
    }
    _updatedKeys.clear();
    bool succeeded = true;
    for (const Rule rule : rules) {
        // The rule is called before the earlier result is looked at, so a failure does not keep
        // later rules from running.
        succeeded = (this->*rule)() && succeeded;
    }
    _succeeded = succeeded;
    // A run with a failure leaves the flag up for the next one. Once it is lowered, the list is
    // replaced by the driver keys as a whole, so it also names settings that no rule wrote.
    if (_updatedByDrv && succeeded && _SetValue(NUVSETTINGS_KEY_UpdatedByDrv, "0")) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
            << "The rules were successfully applied, the UpdatedByDrv flag has been lowered";
        const std::vector<nuvsettings_key_e>& driverKeys = _getDrvSettings();
        _updatedKeys.assign(driverKeys.begin(), driverKeys.end());
    }
    return !_updatedKeys.empty();
}

Setting* SettingsRules::_ReadValue(nuvsettings_key_e key)
{
    return _handler.ReadSetting(key);
}

bool SettingsRules::_IsNotAvailable(nuvsettings_key_e key) const
{
    return !_handler.IsSettingAvailable(key);
}

// A value that already matches is neither written nor listed, so a second run with nothing new
// adds no key. The write is tried even after a failed read. A failed write still counts as success
// if the model lacks the setting, which lets rules run on models without it.
bool SettingsRules::_SetValue(nuvsettings_key_e key, const std::string& value)
{
    const Setting* setting = _ReadValue(key);
    if (setting != nullptr) {
        if (setting->GetValue() == value) {
            return true;
        }
        // Logged before the write, while the record still has the old value.
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
            << "SettingsRules: Changing value " << setting->GetValue() << " to " << value;
    }
    if (_handler.WriteSetting(key, value)) {
        _updatedKeys.push_back(key);
        return true;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
        << "Couldn't write value " << value << " for setting " << static_cast<int>(key);
    return _IsNotAvailable(key);
}

void SettingsRules::_checkUpdatedByDrv()
{
    const Setting* updated = _ReadValue(NUVSETTINGS_KEY_UpdatedByDrv);
    _updatedByDrv = updated != nullptr && updated->GetBoolValue();
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "The UpdatedByDrv flag is " << _updatedByDrv;
    // After a change by the driver the ribbon rules are wanted even if the ribbon is the same.
    // These bits stay on if the ribbon fetch that follows fails and takes DETECT_RIBBON away.
    if (_updatedByDrv && _isActive(NUVARA_RL_DETECT_RIBBON)) {
        _activateRules(NUVARA_RL_RIBBON_CONFIG | NUVARA_RL_RIBBON_PANELS);
    }
}

void SettingsRules::_fetchPrinterInfo()
{
    if (!_handler.GetPrinterOptions(_hasFlip, _hasJisMagEnc, _hasRewrite)) {
        NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
            << "Couldn't fetch printer info, NUVARA_RL_PRINTER_INFO rules will be disabled";
        // Without data the three flags say nothing about the printer. If the bit stayed on,
        // _DuplexHandler could set NONE just because _hasFlip had not been filled.
        _disableRules(NUVARA_RL_PRINTER_INFO);
    }
}

void SettingsRules::_fetchPrinterRibbon()
{
    _detectedRibbonType = _handler.GetRibbonType();
    // -1 is the handler's sign for no information. With detection left on, it would be looked up
    // as if it were a ribbon type.
    if (_detectedRibbonType == -1) {
        NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
            << "Couldn't fetch ribbon info from printer, NUVARA_RL_DETECT_RIBBON rules will be disabled";
        _disableRules(NUVARA_RL_DETECT_RIBBON);
    }
}

bool SettingsRules::_GPrintingModeHandler()
{
    if (!_isActive(NUVARA_RL_PRINTER_INFO | NUVARA_RL_PRINTING_MODE)) {
        return true;
    }
    return _SetValue(NUVSETTINGS_KEY_GPrintingMode, _hasRewrite ? "RW_2IN1" : "D2T2");
}

// Loads _currentRibbon and _ribbonKnown for the later rules, even with detection off. If the
// detected type differs from the stored one, or that could not be read, the detected ribbon wins
// and the ribbon rules are switched on, so later rules match their settings to it in the same run.
bool SettingsRules::_GRibbonTypeHandler()
{
    const Setting* ribbonType = _ReadValue(NUVSETTINGS_KEY_GRibbonType);
    _ribbonKnown = ribbonType != nullptr;
    if (_ribbonKnown) {
        _currentRibbon = Ribbons::findByGpdCode(ribbonType->GetValue());
    }
    if (!_isActive(NUVARA_RL_DETECT_RIBBON)) {
        return true;
    }
    if (_ribbonKnown && _detectedRibbonType == _currentRibbon.type) {
        return true;
    }
    _activateRules(NUVARA_RL_RIBBON_CONFIG | NUVARA_RL_RIBBON_PANELS);
    _currentRibbon = Ribbons::findByType(static_cast<Ribbon::Type>(_detectedRibbonType));
    // A detected type that the catalogue lacks gets the ribbon of type 100, whose gpdCode is then
    // stored.
    if (!_currentRibbon.isValid()) {
        _currentRibbon = Ribbons::findByType(kFallbackRibbonType);
    }
    _ribbonKnown = true;
    return _SetValue(NUVSETTINGS_KEY_GRibbonType, _currentRibbon.gpdCode);
}

bool SettingsRules::_DuplexHandler()
{
    if (_isActive(NUVARA_RL_PRINTER_INFO) && !_hasFlip) {
        return _SetValue(NUVSETTINGS_KEY_Duplex, "NONE");
    }
    // From here on only RW_2IN1 leads to a write: CUSTOM_DUPLEX gives HORIZONTAL, any other card
    // NONE. With D2T2, or a mode or card that cannot be read or recognised, Duplex stays as it is
    // and the rule succeeds.
    const Setting* printingMode = _ReadValue(NUVSETTINGS_KEY_GPrintingMode);
    const Setting* rwCard = _ReadValue(NUVSETTINGS_KEY_GRwCard);
    if (printingMode == nullptr || rwCard == nullptr) {
        return true;
    }
    GPrintingMode mode = GPrintingMode::D2T2;
    if (!AllSettings::fromString(printingMode->GetValue(), &mode) || mode != GPrintingMode::RW_2IN1) {
        return true;
    }
    GRwCard card = GRwCard::MBLACK;
    if (!AllSettings::fromString(rwCard->GetValue(), &card)) {
        return true;
    }
    return _SetValue(NUVSETTINGS_KEY_Duplex, card == GRwCard::CUSTOM_DUPLEX ? "HORIZONTAL" : "NONE");
}

// GDuplexType becomes the duplex name of the ribbon's default configuration;
// without one, `warning` (when given) is logged and the rule fails.
bool SettingsRules::_setDefaultDuplexType(const char* warning)
{
    const Ribbon::Config config = _currentRibbon.findDefaultConfig();
    // The settings model's names: the catalogue also names "no duplex",
    // which no GDuplexType value is.
    const std::string& name = config.isValid() ? AllSettings::toString(config.duplex) : std::string();
    if (name.empty()) {
        if (warning == nullptr) {
            return true;
        }
        NUV_LOG(kLogger, Poco::Message::PRIO_WARNING) << warning;
        return false;
    }
    // A one-sided model takes one duplex type whatever its ribbon: a colour
    // ribbon's default configuration names one that it does not take.
    const Setting* current = _ReadValue(NUVSETTINGS_KEY_GDuplexType);
    // An empty list of allowed values sets no limit, so the name then goes straight to _SetValue.
    if (current != nullptr && !current->GetAllowedValues().empty()) {
        const std::vector<std::string>& allowed = current->GetAllowedValues();
        if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
            return true;
        }
    }
    return _SetValue(NUVSETTINGS_KEY_GDuplexType, name);
}

// A model without GDuplexType or IGDuplexPreset (the one-sided models) has
// no duplex to bring in line with the ribbon: those rules have nothing to do.
bool SettingsRules::_GDuplexTypeHandler()
{
    if (_IsNotAvailable(NUVSETTINGS_KEY_GDuplexType)) {
        return true;
    }
    // With this bit on, the default replaces even a type that would fit the ribbon. The null
    // warning means that a ribbon without a default is no error here.
    if (_isActive(NUVARA_RL_RIBBON_CONFIG)) {
        return _setDefaultDuplexType(nullptr);
    }
    // Otherwise the type is checked only after a change by the driver: one found in the ribbon's
    // configurations stays, another gives way to the default, and a missing default fails the
    // rule.
    if (!_updatedByDrv) {
        return true;
    }
    const char* warning = "Invalid or unknown GDuplexType";
    const Setting* duplexType = _ReadValue(NUVSETTINGS_KEY_GDuplexType);
    if (duplexType == nullptr) {
        NUV_LOG(kLogger, Poco::Message::PRIO_WARNING) << warning;
        return false;
    }
    const Ribbon::Duplex duplex = Ribbon::duplexFromString(duplexType->GetValue());
    for (const auto& [type, config] : _currentRibbon.configs) {
        if (config.duplex == duplex) {
            return true;
        }
    }
    return _setDefaultDuplexType(warning);
}

bool SettingsRules::_IGDuplexPresetHandler()
{
    if (!_isActive(NUVARA_RL_RIBBON_CONFIG) || _IsNotAvailable(NUVSETTINGS_KEY_IGDuplexPreset)) {
        return true;
    }
    const char* warning = "Invalid or unknown IGDuplexPreset";
    const Setting* preset = _ReadValue(NUVSETTINGS_KEY_IGDuplexPreset);
    if (preset == nullptr) {
        NUV_LOG(kLogger, Poco::Message::PRIO_WARNING) << warning;
        return false;
    }
    int number = 0;
    // A preset that the ribbon offers is kept, and its number is the key into configs. If the map
    // has a key 12, then 12 stays, while 12x or a number not in the map is replaced by the default
    // configuration's type number.
    if (toInt(*preset, &number) &&
        _currentRibbon.configs.count(static_cast<Ribbon::Config::Type>(number)) != 0) {
        return true;
    }
    const Ribbon::Config config = _currentRibbon.findDefaultConfig();
    if (!config.isValid()) {
        NUV_LOG(kLogger, Poco::Message::PRIO_WARNING) << warning;
        return false;
    }
    return _SetValue(NUVSETTINGS_KEY_IGDuplexPreset, std::to_string(static_cast<int>(config.type)));
}

// Has no test for a model without the setting: _SetValue counts the failed write as success in
// that case.
bool SettingsRules::_GShortPanelManagementHandler()
{
    if (!_ribbonKnown) {
        return true;
    }
    if (!_currentRibbon.has(ribbon::SHORT_PANEL)) {
        return _SetValue(NUVSETTINGS_KEY_GShortPanelManagement, "OFF");
    }
    return _isActive(NUVARA_RL_RIBBON_PANELS) ? _SetValue(NUVSETTINGS_KEY_GShortPanelManagement, "AUTO")
                                              : true;
}

// A ribbon without the attribute forces the first value at every level; one that has it gets the
// second only under RIBBON_PANELS, and otherwise the present choice stays. For black, that is
// NOBLACKPOINT in the first case and ALLBLACKPOINT or no change in the second.
bool SettingsRules::_panelRule(nuvsettings_key_e key, ribbon::Attribute attribute, const char* without,
                               const char* with)
{
    if (_IsNotAvailable(key) || !_ribbonKnown) {
        return true;
    }
    if (!_currentRibbon.has(attribute)) {
        return _SetValue(key, without);
    }
    return _isActive(NUVARA_RL_RIBBON_PANELS) ? _SetValue(key, with) : true;
}

bool SettingsRules::_FBlackManagementHandler()
{
    return _panelRule(NUVSETTINGS_KEY_FBlackManagement, ribbon::BLACK, "NOBLACKPOINT", "ALLBLACKPOINT");
}

bool SettingsRules::_BBlackManagementHandler()
{
    return _panelRule(NUVSETTINGS_KEY_BBlackManagement, ribbon::BLACK, "NOBLACKPOINT", "ALLBLACKPOINT");
}

bool SettingsRules::_FOverlayManagementHandler()
{
    return _panelRule(NUVSETTINGS_KEY_FOverlayManagement, ribbon::OVERLAY, "NOVARNISH", "FULLVARNISH");
}

bool SettingsRules::_BOverlayManagementHandler()
{
    return _panelRule(NUVSETTINGS_KEY_BOverlayManagement, ribbon::OVERLAY, "NOVARNISH", "FULLVARNISH");
}

bool SettingsRules::_FOverlaySecondManagementHandler()
{
    // Tests an attribute of its own: a ribbon with OVERLAY but not SECOND_OVERLAY gets NOVARNISH
    // here, while FOverlayManagement may keep FULLVARNISH.
    return _panelRule(NUVSETTINGS_KEY_FOverlaySecondManagement, ribbon::SECOND_OVERLAY, "NOVARNISH",
                      "FULLVARNISH");
}

bool SettingsRules::_BOverlaySecondManagementHandler()
{
    return _panelRule(NUVSETTINGS_KEY_BOverlaySecondManagement, ribbon::SECOND_OVERLAY, "NOVARNISH",
                      "FULLVARNISH");
}

bool SettingsRules::_FUvManagementHandler()
{
    return _panelRule(NUVSETTINGS_KEY_FUvManagement, ribbon::UV, "NOUV", "BMPUV");
}

bool SettingsRules::_BUvManagementHandler()
{
    return _panelRule(NUVSETTINGS_KEY_BUvManagement, ribbon::UV, "NOUV", "BMPUV");
}

// Only a preset that cannot be read is an error; every readable preset other
// than the one without UV premium leaves GUvPremium as it is.
bool SettingsRules::_GUvPremiumHandler()
{
    if (_IsNotAvailable(NUVSETTINGS_KEY_GUvPremium)) {
        return true;
    }
    // Read afresh, as the preset rule may just have changed it. 79 turns GUvPremium off and 80
    // leaves it alone, whatever the level.
    const Setting* preset = _ReadValue(NUVSETTINGS_KEY_IGDuplexPreset);
    int number = 0;
    if (preset == nullptr || !toInt(*preset, &number)) {
        NUV_LOG(kLogger, Poco::Message::PRIO_WARNING) << "Invalid or unknown IGDuplexPreset";
        return false;
    }
    return number == kPresetWithoutUvPremium ? _SetValue(NUVSETTINGS_KEY_GUvPremium, "OFF") : true;
}

// The three track rules belong together: with _hasJisMagEnc the tracks get JIS2, NONE and NONE,
// otherwise ISO1, ISO2 and ISO3. A change to one has to fit the other two.
bool SettingsRules::_GMagT1EncodingHandler()
{
    if (!_isActive(NUVARA_RL_PRINTER_INFO | NUVARA_RL_MAG_TRACKS)) {
        return true;
    }
    return _SetValue(NUVSETTINGS_KEY_GMagT1Encoding, _hasJisMagEnc ? "JIS2" : "ISO1");
}

bool SettingsRules::_GMagT2EncodingHandler()
{
    if (!_isActive(NUVARA_RL_PRINTER_INFO | NUVARA_RL_MAG_TRACKS)) {
        return true;
    }
    return _SetValue(NUVSETTINGS_KEY_GMagT2Encoding, _hasJisMagEnc ? "NONE" : "ISO2");
}

bool SettingsRules::_GMagT3EncodingHandler()
{
    if (!_isActive(NUVARA_RL_PRINTER_INFO | NUVARA_RL_MAG_TRACKS)) {
        return true;
    }
    return _SetValue(NUVSETTINGS_KEY_GMagT3Encoding, _hasJisMagEnc ? "NONE" : "ISO3");
}

// Only a model with a magnetic encoder has the pipe detection.
bool SettingsRules::_IPipeDefinitionHandler()
{
    if (_IsNotAvailable(NUVSETTINGS_KEY_GPipeDetection)) {
        return true;
    }
    const Setting* detection = _ReadValue(NUVSETTINGS_KEY_GPipeDetection);
    if (detection == nullptr) {
        NUV_LOG(kLogger, Poco::Message::PRIO_WARNING) << "Invalid or unknown GPipeDetection";
        return false;
    }
    GPipeDetection value = GPipeDetection::OFF;
    // An unrecognised value is passed over without error, whereas a setting that could not be read
    // has already failed the rule above. Only DEFAULT leads to a write.
    if (!AllSettings::fromString(detection->GetValue(), &value) || value != GPipeDetection::DEFAULT) {
        return true;
    }
    return _SetValue(NUVSETTINGS_KEY_IPipeDefinition, "||");
}

} // namespace nuvara
