/*
 * Builds the table of model 43 in two layers: a local map with the rows written for this model,
 * and a merge that lays it over commonBaseSettings. The common table must already be filled,
 * because merge copies what it finds at that moment; the fixed builder order takes care of this.
 * Keys such as Orientation or GRibbonType are not written here, so the result has them only if the
 * common table does.
 */
#include "utils/settingstables/SettingsTables.h"

namespace nuvara {

// QTX300 (model 43).
void buildQtx300Settings()
{
    // Two forms of entry are mixed. Rows with Setting::DefaultValue() and an empty string spell
    // out no value for this model, while rows with a list fix both the default and the choices.
    // The first overlay starts at FULLVARNISH and the second at NOVARNISH, for F and B alike, with
    // the same three choices. GInputTray offers two of the six values in its global definition.
    // The IOverlayCustomContent rows get their defaults from function calls, which run when the
    // builder runs and not while globals are initialised.
    const SettingsMap own = toMap({
        Setting(NUVSETTINGS_KEY_BOverlayContrast, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_FOverlayContrast, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IBOverlayCustom, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IBOverlayDefaultContent, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IBOverlaySecondDefaultContent, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IBOverlaySecondCustom, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IShortPanelShift, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_GColorProfileMode, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_GColorProfile, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_GColorProfileRendering, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGColorProfileCustom, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGColorProfileContent, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_UIColorProfileName, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGMonochromeSpeed, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFOverlayCustom, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFOverlayDefaultContent, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFOverlaySecondDefaultContent, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFOverlaySecondCustom, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGIQLABC, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGIQLABM, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGIQLABY, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGIQLACC, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGIQLACM, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGIQLACY, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGDisableAutoEject, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFColorProfile, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFColorProfileMode, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IBColorProfile, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IBColorProfileMode, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFColorProfileCustom, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IBColorProfileCustom, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFColorProfileContent, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IBColorProfileContent, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFIqla, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IBIqla, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_UIBColorProfileName, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_UIFColorProfileName, Setting::DefaultValue(), ""),
        Setting(
            NUVSETTINGS_KEY_BOverlayManagement, OverlayManagement::FULLVARNISH,
            {OverlayManagement::NOVARNISH, OverlayManagement::FULLVARNISH, OverlayManagement::BMPVARNISH}),
        Setting(
            NUVSETTINGS_KEY_BOverlaySecondManagement, OverlayManagement::NOVARNISH,
            {OverlayManagement::NOVARNISH, OverlayManagement::FULLVARNISH, OverlayManagement::BMPVARNISH}),
        Setting(
            NUVSETTINGS_KEY_FOverlayManagement, OverlayManagement::FULLVARNISH,
            {OverlayManagement::NOVARNISH, OverlayManagement::FULLVARNISH, OverlayManagement::BMPVARNISH}),
        Setting(
            NUVSETTINGS_KEY_FOverlaySecondManagement, OverlayManagement::NOVARNISH,
            {OverlayManagement::NOVARNISH, OverlayManagement::FULLVARNISH, OverlayManagement::BMPVARNISH}),
        Setting(NUVSETTINGS_KEY_GDigitalScrambling, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_GShortPanelManagement, GShortPanelManagement::OFF,
                {GShortPanelManagement::AUTO, GShortPanelManagement::CUSTOM, GShortPanelManagement::OFF}),
        Setting(NUVSETTINGS_KEY_GCardPreloading, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_GInputTray, GInputTray::PRINTER, {GInputTray::PRINTER, GInputTray::FEEDER}),
        Setting(NUVSETTINGS_KEY_IOverlayCustomContentAfnor, defaultAfnor1016x648B64(), ""),
        Setting(NUVSETTINGS_KEY_IOverlayCustomContentIso, defaultIso1016x648B64(), ""),
        Setting(NUVSETTINGS_KEY_IOverlayCustomContentMag, defaultMag1016x648B64(), ""),
        Setting(NUVSETTINGS_KEY_IGSendIQLA, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_IFSendIQLA, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_IBSendIQLA, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
    });
    // The list order decides the result: the later table wins, and it wins with the whole entry,
    // default and choices together. If the common table also held GInputTray, the result would
    // still be PRINTER with the choices PRINTER and FEEDER, and no choice from the common row
    // would be added. With own placed first, common rows would replace the rows of this model.
    qtx300Settings = merge({commonBaseSettings, own});
}

} // namespace nuvara
