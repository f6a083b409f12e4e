#pragma once

#include <nuvara/c/nuvara_settings.h>
#include <nuvara/utils/ribbons/Ribbon.h>

#include <list>
#include <string>
#include <vector>

namespace nuvara {

class Setting;
class SettingsHandler;

} // namespace nuvara

// Bits of a rules level mask: a group of rules acts when all its bits are set.
enum nuvara_settings_rules_level_e : int
{
    NUVARA_RL_RIBBON_CONFIG = 0x0001, // duplex type and preset from the ribbon's configurations
    NUVARA_RL_RIBBON_PANELS = 0x0002, // panel management switched on when the ribbon has the panel
    NUVARA_RL_MAG_TRACKS = 0x0010,    // magnetic track encodings (with NUVARA_RL_PRINTER_INFO)
    NUVARA_RL_PRINTING_MODE = 0x0020, // printing mode (with NUVARA_RL_PRINTER_INFO)
    NUVARA_RL_DETECT_RIBBON = 0x4000, // ribbon type compared with the detected ribbon
    NUVARA_RL_PRINTER_INFO = 0x8000,  // rules that use the printer's capabilities
};

namespace nuvara {

// One pass of the nineteen settings rules over a settings handler: each rule
// reads settings through the handler, decides and writes the values it
// changes back; the keys changed are recorded in the handler's list of
// updated keys. One object per run, in the caller's thread; reads and writes
// block as the handler's stores do.
class SettingsRules
{
public:
    // Runs at exactly that level mask.
    SettingsRules(SettingsHandler& handler, int level);
    // Runs at the level computed from the settings: the printer's
    // capabilities, the detected ribbon when UIRibbonMode is on, the track
    // encodings when UIMagTrackSettingMode is on, and with the flag the
    // ribbon configuration (and panels when the ribbon is detected).
    SettingsRules(SettingsHandler& handler, bool withRibbonConfiguration);
    virtual ~SettingsRules();

    SettingsRules(const SettingsRules&) = delete;
    SettingsRules& operator=(const SettingsRules&) = delete;

    // Runs every rule once; when UpdatedByDrv was raised and every rule
    // succeeded, lowers it and lists every driver setting as updated. True
    // when the list of updated keys is not empty.
    bool Apply();
    // Whether every rule of the last Apply() did its work: false when one
    // could not read or write a setting it needed.
    bool Succeeded() const { return _succeeded; }

    // The keys of the global list whose stores include DRV, DRVP or DEV, in
    // ascending order (built once).
    static const std::vector<nuvsettings_key_e>& _getDrvSettings();

    int Level() const { return _level; }

private:
    using Rule = bool (SettingsRules::*)();
    static const std::vector<Rule>& _rules();

    void _activateRules(int level) { _level |= level; }
    void _disableRules(int level) { _level &= ~level; }
    bool _isActive(int level) const { return (_level & level) == level; }
    Setting* _ReadValue(nuvsettings_key_e key);
    bool _IsNotAvailable(nuvsettings_key_e key) const;
    // Writes the value unless the setting already holds it, recording the key;
    // a failed write counts as done for a setting the handler does not have.
    bool _SetValue(nuvsettings_key_e key, const std::string& value);
    void _checkUpdatedByDrv();
    void _fetchPrinterInfo();
    void _fetchPrinterRibbon();
    bool _panelRule(nuvsettings_key_e key, ribbon::Attribute attribute, const char* without,
                    const char* with);
    bool _setDefaultDuplexType(const char* warning);

    bool _GPrintingModeHandler();
    bool _GRibbonTypeHandler();
    bool _DuplexHandler();
    bool _GDuplexTypeHandler();
    bool _IGDuplexPresetHandler();
    bool _GShortPanelManagementHandler();
    bool _FBlackManagementHandler();
    bool _BBlackManagementHandler();
    bool _FOverlayManagementHandler();
    bool _BOverlayManagementHandler();
    bool _FOverlaySecondManagementHandler();
    bool _BOverlaySecondManagementHandler();
    bool _FUvManagementHandler();
    bool _BUvManagementHandler();
    bool _GUvPremiumHandler();
    bool _GMagT1EncodingHandler();
    bool _GMagT2EncodingHandler();
    bool _GMagT3EncodingHandler();
    bool _IPipeDefinitionHandler();

    SettingsHandler& _handler;
    std::list<nuvsettings_key_e>& _updatedKeys;
    bool _hasFlip = false;
    bool _hasJisMagEnc = false;
    bool _hasRewrite = false;
    int _detectedRibbonType = -1;
    bool _ribbonKnown = false;
    Ribbon _currentRibbon;
    bool _updatedByDrv = false;
    int _level = 0;
    bool _succeeded = true;
};

} // namespace nuvara
