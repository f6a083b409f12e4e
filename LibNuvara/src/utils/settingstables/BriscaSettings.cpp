/*
 * Fills briscaSettings, the table that models 45 to 47 share. The family's entries are first
 * collected into a local map and then merged over two tables built beforehand, so the result holds
 * three sources in one map and its readers need not know of the bases. initModelSettingsTables
 * calls the builder after both base builders, and AllSettings::ByModel later serves a copy of the
 * result for each of the three models.
 */
#include "utils/settingstables/SettingsTables.h"

// The settings of the Brisca, its private-label variant and the Montaro 2
// (models 45, 46 and 47): the common base and the magnetic-encoding base
// tables with the family's own entries laid over them.

namespace nuvara {

// Both base tables have to be filled beforehand: the merge could take nothing from an empty one,
// and its keys would be absent from the family. A row gives the key, the starting value and, where
// it has them, the limits: a list, as for GRibbonType, which starts at RC_YMCK and admits six
// ribbons, or two bounds, as for FUvBrightness, which starts at 10 between 1 and 20. Each listed
// starting value is among its own choices; keep it so when changing a list. A second call replaces
// the table as a whole.
void buildBriscaSettings()
{
    // The family's list names IFColorProfileCustom and IBColorProfileCustom
    // twice; the later entry of each wins and equals the earlier one.
    const SettingsMap own = toMap({
        Setting(NUVSETTINGS_KEY_Resolution, Resolution::DPI600, {Resolution::DPI600}),
        Setting(NUVSETTINGS_KEY_GColorProfileMode, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_GColorProfile, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_GColorProfileRendering, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGColorProfileCustom, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGColorProfileContent, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFColorProfileCustom, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IBColorProfileCustom, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_UIColorProfileName, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_GInputTray, GInputTray::PRINTER,
                {GInputTray::PRINTER, GInputTray::FEEDER, GInputTray::MANUAL, GInputTray::AUTO}),
        Setting(NUVSETTINGS_KEY_GOutputTray, GOutputTray::PRINTER,
                {GOutputTray::PRINTER, GOutputTray::HOPPER, GOutputTray::REAR, GOutputTray::MANUAL}),
        Setting(NUVSETTINGS_KEY_GRejectBox, GRejectBox::PRINTER,
                {GRejectBox::PRINTER, GRejectBox::DEFAULTREJECT, GRejectBox::HOPPER, GRejectBox::MANUAL}),
        Setting(NUVSETTINGS_KEY_GRibbonType, GRibbonType::RC_YMCK,
                {GRibbonType::RC_YMCK, GRibbonType::RC_YMCKK, GRibbonType::RC_YMCKI, GRibbonType::RC_YMCKKI,
                 GRibbonType::RC_YMCFK, GRibbonType::RM_KBLACK_R}),
        Setting(NUVSETTINGS_KEY_GDigitalScrambling, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_GUvPremium, OnOff::ON, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_BUvBrightness, 10, 1, 20),
        Setting(NUVSETTINGS_KEY_BUvContrast, 10, 1, 20),
        Setting(NUVSETTINGS_KEY_FUvBrightness, 10, 1, 20),
        Setting(NUVSETTINGS_KEY_FUvContrast, 10, 1, 20),
        Setting(NUVSETTINGS_KEY_BUvManagement, UvManagement::NOUV, {UvManagement::NOUV, UvManagement::BMPUV}),
        Setting(NUVSETTINGS_KEY_FUvManagement, UvManagement::NOUV, {UvManagement::NOUV, UvManagement::BMPUV}),
        Setting(NUVSETTINGS_KEY_BDualDeposite, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_FDualDeposite, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_IBUvCustom, Setting::DefaultValue("uvCustom"), ""),
        Setting(NUVSETTINGS_KEY_IFUvCustom, Setting::DefaultValue("uvCustom"), ""),
        Setting(NUVSETTINGS_KEY_IBUvContent, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFUvContent, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFNoTransferAreas, Setting::DefaultValue("NONE"), ""),
        Setting(NUVSETTINGS_KEY_IBNoTransferAreas, Setting::DefaultValue("NONE"), ""),
        Setting(NUVSETTINGS_KEY_IGIQLABC, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGIQLABM, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGIQLABY, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGIQLACC, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGIQLACM, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGIQLACY, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGSendIQLA, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_IGDisableAutoEject, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_ISendBlankPanel, OnOff::ON, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_IFColorProfile, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IBColorProfile, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFColorProfileMode, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IBColorProfileMode, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFColorProfileCustom, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IBColorProfileCustom, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFColorProfileContent, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IBColorProfileContent, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFSendIQLA, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_IBSendIQLA, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_IFIqla, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IBIqla, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFImageDensity, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IBImageDensity, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFHeatLevel, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IBHeatLevel, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_UIBColorProfileName, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_UIFColorProfileName, Setting::DefaultValue(), ""),
    });
    // The order decides who wins: a later map overrides an earlier one, so the family's rows come
    // last. Resolution therefore ends as DPI600 whatever the common base gives, while
    // GMagCoercivity, which own does not name, comes through from the encoder base as HICO. With
    // own placed first, a key it shares with a base would take the base's entry. A key needed by
    // this family alone belongs in own, since a change in a base reaches the other tables merged
    // from it.
    briscaSettings = merge({commonBaseSettings, encoderBaseSettings, own});
}

} // namespace nuvara
