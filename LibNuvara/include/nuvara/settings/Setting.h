#pragma once

#include <nuvara/c/nuvara_settings.h>
#include <nuvara/settings/SettingEnums.h>
#include <nuvara/utils/ribbons/Ribbon.h>

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace nuvara {

// How the configuration-file store keeps a setting.
enum class SaveBehavior : std::int32_t
{
    Always = 0,          // the key is always written
    RemoveIfDefault = 1, // the key is removed from the file while the setting holds its default
};

// One printer setting: its key, the stores that hold it (connector mask), the
// kind of value, the default, the allowed values and the current value, which
// is always text ("ON", "1", decimal numbers, list names).
//
// A plain value type: copies are independent, except that built-in fixed
// content of a default is shared by reference. No lock: one thread at a time
// may change a setting. Nothing is thrown except by the constructors that take
// their definition from the global settings list, for a key without one.
class Setting
{
public:
    // A default: a text, or fixed content that lives for the whole run of the
    // program and is never copied (the built-in overlay bitmaps). Fixed content,
    // when present, is the default.
    struct DefaultValue
    {
        DefaultValue() = default;
        DefaultValue(std::string text) : text(std::move(text)) {}
        DefaultValue(const char* text) : text(text != nullptr ? text : "") {}

        // Empty text, `content` as fixed content (null: none).
        static DefaultValue fixed(const char* content);

        // True when neither a text nor fixed content is held.
        bool empty() const { return text.empty() && content == nullptr; }

        std::string text;
        const char* content = nullptr;
    };

    // The empty setting: key 0, type UNKNOWN, everything empty.
    Setting();

    // A full definition taken unchanged; the allowed values are `allowed` split
    // at ",". Consults nothing. The global settings list is made with it.
    Setting(nuvsettings_key_e key, bool prnOption, int connectors, nuvsettings_type_e type,
            const DefaultValue& defaultValue, const std::string& allowed, SaveBehavior saveBehavior);

    // The key's global definition with `defaultValue` (when not empty) and
    // `allowed` (when not empty) laid over it. Throws std::runtime_error
    // "Setting not referenced in AllSettings::Get() map." for a key without one.
    Setting(nuvsettings_key_e key, const DefaultValue& defaultValue, const std::string& allowed);

    // Typed constructors: the key's global definition, the name of `defaultValue`
    // as the default (a value without a name keeps the global default) and the
    // names of `allowed`, in list order and joined with ",", as the allowed
    // values (always replaced, also by an empty list). Throw as above.
    Setting(nuvsettings_key_e key, Ribbon::Duplex defaultValue, const std::list<Ribbon::Duplex>& allowed);
    Setting(nuvsettings_key_e key, BlackManagement defaultValue, const std::list<BlackManagement>& allowed);
    Setting(nuvsettings_key_e key, ColorProfileMode defaultValue, const std::list<ColorProfileMode>& allowed);
    Setting(nuvsettings_key_e key, ColorProfileModeLegacy defaultValue,
            const std::list<ColorProfileModeLegacy>& allowed);
    Setting(nuvsettings_key_e key, ColorProfileName defaultValue, const std::list<ColorProfileName>& allowed);
    Setting(nuvsettings_key_e key, Halftoning defaultValue, const std::list<Halftoning>& allowed);
    Setting(nuvsettings_key_e key, MagEncoding defaultValue, const std::list<MagEncoding>& allowed);
    Setting(nuvsettings_key_e key, OnOff defaultValue, const std::list<OnOff>& allowed);
    Setting(nuvsettings_key_e key, OverlayManagement defaultValue,
            const std::list<OverlayManagement>& allowed);
    Setting(nuvsettings_key_e key, RegionOrientation defaultValue,
            const std::list<RegionOrientation>& allowed);
    Setting(nuvsettings_key_e key, RegionPrintingMode defaultValue,
            const std::list<RegionPrintingMode>& allowed);
    Setting(nuvsettings_key_e key, RwManagement defaultValue, const std::list<RwManagement>& allowed);
    Setting(nuvsettings_key_e key, Smoothing defaultValue, const std::list<Smoothing>& allowed);
    Setting(nuvsettings_key_e key, UvManagement defaultValue, const std::list<UvManagement>& allowed);
    Setting(nuvsettings_key_e key, Duplex defaultValue, const std::list<Duplex>& allowed);
    Setting(nuvsettings_key_e key, GFeederCfg defaultValue, const std::list<GFeederCfg>& allowed);
    Setting(nuvsettings_key_e key, GFeederPos defaultValue, const std::list<GFeederPos>& allowed);
    Setting(nuvsettings_key_e key, GInputTray defaultValue, const std::list<GInputTray>& allowed);
    Setting(nuvsettings_key_e key, GMagCoercivity defaultValue, const std::list<GMagCoercivity>& allowed);
    Setting(nuvsettings_key_e key, GOutputTray defaultValue, const std::list<GOutputTray>& allowed);
    Setting(nuvsettings_key_e key, GPipeDetection defaultValue, const std::list<GPipeDetection>& allowed);
    Setting(nuvsettings_key_e key, GRejectBox defaultValue, const std::list<GRejectBox>& allowed);
    Setting(nuvsettings_key_e key, GRwCard defaultValue, const std::list<GRwCard>& allowed);
    Setting(nuvsettings_key_e key, GPrintingMode defaultValue, const std::list<GPrintingMode>& allowed);
    Setting(nuvsettings_key_e key, GShortPanelManagement defaultValue,
            const std::list<GShortPanelManagement>& allowed);
    Setting(nuvsettings_key_e key, IGMonoReaderType defaultValue, const std::list<IGMonoReaderType>& allowed);
    Setting(nuvsettings_key_e key, Orientation defaultValue, const std::list<Orientation>& allowed);
    Setting(nuvsettings_key_e key, Resolution defaultValue, const std::list<Resolution>& allowed);
    Setting(nuvsettings_key_e key, GColorProfileRendering defaultValue,
            const std::list<GColorProfileRendering>& allowed);
    Setting(nuvsettings_key_e key, PLScanImageDepth defaultValue, const std::list<PLScanImageDepth>& allowed);
    Setting(nuvsettings_key_e key, PLScanImageResolution defaultValue,
            const std::list<PLScanImageResolution>& allowed);
    Setting(nuvsettings_key_e key, PLScanImageFileFormat defaultValue,
            const std::list<PLScanImageFileFormat>& allowed);
    Setting(nuvsettings_key_e key, PLScanCardSides defaultValue, const std::list<PLScanCardSides>& allowed);
    Setting(nuvsettings_key_e key, PaperSize defaultValue, const std::list<PaperSize>& allowed);
    Setting(nuvsettings_key_e key, FSilverManagement defaultValue,
            const std::list<FSilverManagement>& allowed);
    Setting(nuvsettings_key_e key, BSilverManagement defaultValue,
            const std::list<BSilverManagement>& allowed);
    Setting(nuvsettings_key_e key, GRibbonType defaultValue, const std::list<GRibbonType>& allowed);

    // The key's global definition with the decimal `defaultValue` as default;
    // the allowed values stay the global ones. Throws as above.
    Setting(nuvsettings_key_e key, int defaultValue);
    // As above, with the allowed values "<minimum>,<maximum>" (not checked).
    Setting(nuvsettings_key_e key, int defaultValue, int minimum, int maximum);

    nuvsettings_key_e GetKey() const { return _key; }
    // The key's name; null for a number without a name.
    const char* GetKeyName() const;
    bool IsPrnOption() const { return _prnOption; }
    int GetConnectors() const { return _connectors; }
    nuvsettings_type_e GetType() const { return _type; }
    SaveBehavior GetSaveBehavior() const { return _saveBehavior; }

    // The default's text (empty when the default is fixed content).
    const std::string& GetDefaultStringValue() const { return _default.text; }
    // The fixed content when present, else the default's text.
    const char* GetDefaultConstCharValue() const;
    // The default's text as an integer; 0 when it holds none.
    int GetDefaultIntValue() const;
    bool GetDefaultBoolValue() const { return _ToBool(_default.text); }
    const std::vector<std::string>& GetAllowedValues() const { return _allowedValues; }
    const std::string& GetAllowedValuesString() const { return _allowedValuesString; }

    const std::string& GetValue() const { return _value; }
    const char* GetConstCharValue() const { return _value.c_str(); }
    // The current value when not empty, else the default in force.
    const char* GetValueOrDefault() const;
    // The current value as an integer; when it holds none, logs an error and
    // falls back to the default's number, then to 0.
    int GetIntValue() const;
    bool GetBoolValue() const { return _ToBool(_value); }
    bool IsEmpty() const { return _value.empty(); }
    // The current value equals the default in force (an empty value only an
    // empty default).
    bool IsDefaultValue() const;
    // Whether `value` is acceptable as the current value: a LIST value matches
    // an allowed value exactly; an INT value is wholly a decimal number within
    // the two bounds; a TEXT value bound for the printer, the CUPS queue or the
    // configuration files holds no CR, LF, NUL or separator of those stores.
    bool IsValidValue(const std::string& value) const;
    // The current value, or the default, as a print option: unchanged for the
    // page settings (DEV, DEVG), through the driver formatter for DRV and DRVP,
    // unchanged for REG or REG2 alone, empty otherwise.
    std::string GetPrnOption() const;
    std::string GetDefaultPrnOption() const;

    void SetKey(nuvsettings_key_e key) { _key = key; }
    void SetPrnOption(bool prnOption) { _prnOption = prnOption; }
    void SetConnectors(int connectors) { _connectors = connectors; }
    void SetType(nuvsettings_type_e type) { _type = type; }
    // Each takes the value only when IsValidValue accepts its text form and
    // answers whether it did; a refused value leaves the current one. A null C
    // text is refused; a boolean is "1"/"0" on INT, "ON"/"OFF" on LIST and the
    // empty text on any other type.
    bool SetValue(const std::string& value);
    bool SetValue(const char* value);
    bool SetValue(int value);
    bool SetValue(bool value);
    // The current value becomes the default in force.
    void ResetToDefault();
    void SetDefaultValue(const DefaultValue& defaultValue) { _default = defaultValue; }
    // The decimal text of `value` becomes the default; fixed content is cleared.
    void SetDefaultIntValue(int value);
    // `allowed` becomes the allowed-values text and its split at "," the list.
    void SetAllowedValues(const std::string& allowed);

private:
    static bool _ToInt(const std::string& text, int* number);
    bool _ToBool(const std::string& text) const;
    static std::string _FromInt(int value);
    std::string _FromBool(bool value) const;
    std::string _ToPrnOption(const char* text) const;
    bool _IsValidIntValue(const std::string& value) const;
    bool _IsValidListValue(const std::string& value) const;
    bool _IsValidTextValue(const std::string& value) const;

    template <typename T>
    static std::string _JoinNames(const std::list<T>& values);

    nuvsettings_key_e _key = NUVSETTINGS_KEY_Unknown;
    bool _prnOption = false;
    int _connectors = 0;
    nuvsettings_type_e _type = NUVSETTINGS_TYPE_UNKNOWN;
    DefaultValue _default;
    std::string _allowedValuesString;
    std::vector<std::string> _allowedValues;
    std::string _value;
    SaveBehavior _saveBehavior = SaveBehavior::Always;
};

} // namespace nuvara
