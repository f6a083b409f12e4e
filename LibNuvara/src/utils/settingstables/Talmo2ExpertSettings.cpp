/*
 * Builds the table of model 50 from three layers, so the Classic and encoder tables must both be
 * filled before this builder runs.
 */
#include "utils/settingstables/SettingsTables.h"

namespace nuvara {

// Talmo 2 Expert (model 50): the Classic table with the encoder rows, a second overlay panel and
// one more ribbon.
void buildTalmo2ExpertSettings()
{
    // The ribbon row has to repeat the complete list, because it replaces an earlier row whole.
    // Only the F side gets a second overlay here.
    const SettingsMap own = toMap({
        Setting(NUVSETTINGS_KEY_GRibbonType, GRibbonType::RC_YMCKO,
                {GRibbonType::RC_YMCKO, GRibbonType::RC_YMCKOS, GRibbonType::RC_YMCKOO, GRibbonType::RM_KO,
                 GRibbonType::RM_KBLACK, GRibbonType::RM_KWHITE, GRibbonType::RM_KRED, GRibbonType::RM_KGREEN,
                 GRibbonType::RM_KBLUE, GRibbonType::RM_KSCRATCH, GRibbonType::RM_KMETALSILVER,
                 GRibbonType::RM_KMETALGOLD, GRibbonType::RM_KSIGNATURE, GRibbonType::RM_KWAX,
                 GRibbonType::RM_HOLO}),
        Setting(
            NUVSETTINGS_KEY_FOverlaySecondManagement, OverlayManagement::NOVARNISH,
            {OverlayManagement::NOVARNISH, OverlayManagement::FULLVARNISH, OverlayManagement::BMPVARNISH}),
        Setting(NUVSETTINGS_KEY_IFOverlaySecondDefaultContent, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IFOverlaySecondCustom, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_IGDisableAutoEject, Setting::DefaultValue(), ""),
    });
    // On a shared key the encoder rows beat the Classic ones, and own beats both.
    talmo2ExpertSettings = merge({talmo2ClassicSettings, encoderBaseSettings, own});
}

} // namespace nuvara
