#pragma once

#include <nuvara/c/nuvara_device_types.h>
#include <nuvara/c/nuvara_settings.h>
#include <nuvara/settings/Setting.h>
#include <nuvara/settings/SettingEnums.h>
#include <nuvara/utils/ribbons/Ribbon.h>

#include <list>
#include <map>
#include <string>

namespace nuvara {

// A settings table: one setting per key, in ascending key order, each
// setting's own key equal to its map key.
using SettingsMap = std::map<nuvsettings_key_e, Setting>;

// The schema of the settings model: the global settings list, the per-model
// tables and the names of the list values.
//
// Everything here is built once on first use (thread-safe) and only read
// afterwards, so any thread may call any member at any time. References stay
// valid until the program ends.
class AllSettings
{
public:
    AllSettings() = delete;

    // The global settings list: the 165 definitions of keys 1 to 165.
    static const SettingsMap& Get();
    // The definition of a key, or one shared empty setting for a key without
    // one (0, 166, any other number).
    static const Setting& GetGlobalSetting(nuvsettings_key_e key);
    // As above, by the key's exact name; an unknown name gives the empty setting.
    static const Setting& GetGlobalSetting(const std::string& keyName);

    // The settings table of a model, or one shared empty table (after an error
    // line in the log) for a model without a table. The first call builds every
    // table; it may throw std::runtime_error when a table names a key without a
    // definition, and the next call then tries again.
    static const SettingsMap& ByModel(nuvara_model_e model);

    // The name of a value; a value without a name gives one shared empty text.
    // fromString stores the value of an exact name and answers true; any other
    // text answers false and leaves *value untouched.
    static const std::string& toString(Ribbon::Duplex value);
    static bool fromString(const std::string& name, Ribbon::Duplex* value);
    static const std::string& toString(BlackManagement value);
    static bool fromString(const std::string& name, BlackManagement* value);
    static const std::string& toString(ColorProfileMode value);
    static bool fromString(const std::string& name, ColorProfileMode* value);
    static const std::string& toString(ColorProfileModeLegacy value);
    static bool fromString(const std::string& name, ColorProfileModeLegacy* value);
    static const std::string& toString(ColorProfileName value);
    static bool fromString(const std::string& name, ColorProfileName* value);
    static const std::string& toString(Halftoning value);
    static bool fromString(const std::string& name, Halftoning* value);
    static const std::string& toString(MagEncoding value);
    static bool fromString(const std::string& name, MagEncoding* value);
    static const std::string& toString(OnOff value);
    static bool fromString(const std::string& name, OnOff* value);
    static const std::string& toString(OverlayManagement value);
    static bool fromString(const std::string& name, OverlayManagement* value);
    static const std::string& toString(RegionOrientation value);
    static bool fromString(const std::string& name, RegionOrientation* value);
    static const std::string& toString(RegionPrintingMode value);
    static bool fromString(const std::string& name, RegionPrintingMode* value);
    static const std::string& toString(RwManagement value);
    static bool fromString(const std::string& name, RwManagement* value);
    static const std::string& toString(Smoothing value);
    static bool fromString(const std::string& name, Smoothing* value);
    static const std::string& toString(UvManagement value);
    static bool fromString(const std::string& name, UvManagement* value);
    static const std::string& toString(Duplex value);
    static bool fromString(const std::string& name, Duplex* value);
    static const std::string& toString(GFeederCfg value);
    static bool fromString(const std::string& name, GFeederCfg* value);
    static const std::string& toString(GFeederPos value);
    static bool fromString(const std::string& name, GFeederPos* value);
    static const std::string& toString(GInputTray value);
    static bool fromString(const std::string& name, GInputTray* value);
    static const std::string& toString(GMagCoercivity value);
    static bool fromString(const std::string& name, GMagCoercivity* value);
    static const std::string& toString(GOutputTray value);
    static bool fromString(const std::string& name, GOutputTray* value);
    static const std::string& toString(GPipeDetection value);
    static bool fromString(const std::string& name, GPipeDetection* value);
    static const std::string& toString(GRejectBox value);
    static bool fromString(const std::string& name, GRejectBox* value);
    static const std::string& toString(GRwCard value);
    static bool fromString(const std::string& name, GRwCard* value);
    static const std::string& toString(GPrintingMode value);
    static bool fromString(const std::string& name, GPrintingMode* value);
    static const std::string& toString(GShortPanelManagement value);
    static bool fromString(const std::string& name, GShortPanelManagement* value);
    static const std::string& toString(IGMonoReaderType value);
    static bool fromString(const std::string& name, IGMonoReaderType* value);
    static const std::string& toString(Orientation value);
    static bool fromString(const std::string& name, Orientation* value);
    static const std::string& toString(Resolution value);
    static bool fromString(const std::string& name, Resolution* value);
    static const std::string& toString(GColorProfileRendering value);
    static bool fromString(const std::string& name, GColorProfileRendering* value);
    static const std::string& toString(PLScanImageDepth value);
    static bool fromString(const std::string& name, PLScanImageDepth* value);
    static const std::string& toString(PLScanImageResolution value);
    static bool fromString(const std::string& name, PLScanImageResolution* value);
    static const std::string& toString(PLScanImageFileFormat value);
    static bool fromString(const std::string& name, PLScanImageFileFormat* value);
    static const std::string& toString(PLScanCardSides value);
    static bool fromString(const std::string& name, PLScanCardSides* value);
    static const std::string& toString(PaperSize value);
    static bool fromString(const std::string& name, PaperSize* value);
    static const std::string& toString(FSilverManagement value);
    static bool fromString(const std::string& name, FSilverManagement* value);
    static const std::string& toString(BSilverManagement value);
    static bool fromString(const std::string& name, BSilverManagement* value);
    static const std::string& toString(GRibbonType value);
    static bool fromString(const std::string& name, GRibbonType* value);
};

// A table of the settings of `settings`, a later setting of a key replacing an
// earlier one whole.
SettingsMap toMap(const std::list<Setting>& settings);

// One table of every key of `tables`; a key held by several tables takes the
// whole setting of the last of them.
SettingsMap merge(const std::list<SettingsMap>& tables);

} // namespace nuvara
