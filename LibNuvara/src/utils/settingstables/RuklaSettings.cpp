/*
 * Builds the table of model 36 by laying its own rows over a copy of commonBaseSettings, which
 * therefore has to be complete before this builder runs. Unlike the QTX300 rows, these have no
 * second overlay and no GCardPreloading, but they do set the output tray, the reject box, the
 * resolution and the ribbons. A row needed by both models has to be changed in both builders
 * unless it is moved to the common table.
 */
#include "utils/settingstables/SettingsTables.h"

namespace nuvara {

// Rukla (model 36).
void buildRuklaSettings()
{
    // Several rows narrow the global definition. Resolution is pinned to DPI300, the two color
    // profile rows IFColorProfile and IBColorProfile to STDPROFILE, and GRibbonType leaves
    // RC_YMCKO and RC_YMCKOKOS to choose from. The tray and reject box rows start at PRINTER and
    // allow one alternative, FEEDER for input and HOPPER for the other two. When a choice is
    // removed, the default must stay in the list that remains.
    const SettingsMap own = toMap({
        Setting(NUVSETTINGS_KEY_BOverlayContrast, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_FOverlayContrast, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IBOverlayCustom, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IBOverlayDefaultContent, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IShortPanelShift, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_GColorProfile, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_GColorProfileMode, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_GColorProfileRendering, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGMonochromeSpeed, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFOverlayCustom, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFOverlayDefaultContent, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGIQLABC, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGIQLABM, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGIQLABY, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGIQLACC, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGIQLACM, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGIQLACY, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGDisableAutoEject, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFColorProfileMode, Setting::DefaultValue(), ""),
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
            NUVSETTINGS_KEY_FOverlayManagement, OverlayManagement::FULLVARNISH,
            {OverlayManagement::NOVARNISH, OverlayManagement::FULLVARNISH, OverlayManagement::BMPVARNISH}),
        Setting(NUVSETTINGS_KEY_GDigitalScrambling, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_GShortPanelManagement, GShortPanelManagement::OFF,
                {GShortPanelManagement::AUTO, GShortPanelManagement::CUSTOM, GShortPanelManagement::OFF}),
        Setting(NUVSETTINGS_KEY_GInputTray, GInputTray::PRINTER, {GInputTray::PRINTER, GInputTray::FEEDER}),
        Setting(NUVSETTINGS_KEY_GOutputTray, GOutputTray::PRINTER,
                {GOutputTray::PRINTER, GOutputTray::HOPPER}),
        Setting(NUVSETTINGS_KEY_GRejectBox, GRejectBox::PRINTER, {GRejectBox::PRINTER, GRejectBox::HOPPER}),
        Setting(NUVSETTINGS_KEY_IOverlayCustomContentAfnor, defaultAfnor1016x648B64(), ""),
        Setting(NUVSETTINGS_KEY_IOverlayCustomContentIso, defaultIso1016x648B64(), ""),
        Setting(NUVSETTINGS_KEY_IOverlayCustomContentMag, defaultMag1016x648B64(), ""),
        Setting(NUVSETTINGS_KEY_IGSendIQLA, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_Resolution, Resolution::DPI300, {Resolution::DPI300}),
        Setting(NUVSETTINGS_KEY_GRibbonType, GRibbonType::RC_YMCKO,
                {GRibbonType::RC_YMCKO, GRibbonType::RC_YMCKOKOS}),
        Setting(NUVSETTINGS_KEY_IFColorProfile, ColorProfileName::STDPROFILE, {ColorProfileName::STDPROFILE}),
        Setting(NUVSETTINGS_KEY_IBColorProfile, ColorProfileName::STDPROFILE, {ColorProfileName::STDPROFILE}),
        Setting(NUVSETTINGS_KEY_IFSendIQLA, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_IBSendIQLA, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
    });
    // Keeping own last makes the narrowed rows effective: if the common table has a longer ribbon
    // list, the two ribbons above replace it whole instead of being joined with it. Common keys
    // that own does not name are carried over unchanged. Since the tables are copied,
    // ruklaSettings does not follow a later change of commonBaseSettings.
    ruklaSettings = merge({commonBaseSettings, own});
}

} // namespace nuvara
