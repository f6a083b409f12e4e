/*
 * Fills montaroSettings with the defaults and, where a list is given, the permitted values of the
 * settings for model 44. The table is made straight from its own entries, without merge, so
 * nothing from commonBaseSettings reaches it and a key that is not written here is absent from the
 * result. For the same reason this builder does not depend on another table being filled before
 * it. Until the assignment has run, ByModel has no Montaro rows to answer with.
 */
#include "utils/settingstables/SettingsTables.h"

namespace nuvara {

// Montaro (model 44).
void buildMontaroSettings()
{
    // Wherever a list follows a default, that default is a member of the list; keep this when a
    // list is narrowed. A list with one member pins the setting: Resolution can only be DPI600 and
    // PaperSize only MONTAROCR80, although the global definitions start from DPI300 and CR80. The
    // rows with a bare 10 state a default and no range. Matching F and B rows carry equal values,
    // so changing one of a pair makes the two differ.
    montaroSettings = toMap({
        Setting(NUVSETTINGS_KEY_Orientation, Orientation::LANDSCAPE_CC90,
                {Orientation::LANDSCAPE_CC90, Orientation::PORTRAIT}),
        Setting(NUVSETTINGS_KEY_FPageRotate180, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_BPageRotate180, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_GRibbonType, GRibbonType::RC_YMCK_A,
                {GRibbonType::RC_YMCK_A, GRibbonType::RC_YMCKK_A, GRibbonType::RC_YMCKI_A,
                 GRibbonType::RC_YMCKH_A, GRibbonType::RC_YMCFK_A, GRibbonType::RC_YMCKSI_A}),
        Setting(NUVSETTINGS_KEY_Duplex, Duplex::NONE, {Duplex::NONE, Duplex::HORIZONTAL}),
        Setting(NUVSETTINGS_KEY_GDuplexType, Ribbon::Duplex::DUPLEX_CC,
                {Ribbon::Duplex::DUPLEX_CC, Ribbon::Duplex::DUPLEX_CM, Ribbon::Duplex::DUPLEX_MC,
                 Ribbon::Duplex::DUPLEX_MM}),
        Setting(NUVSETTINGS_KEY_Resolution, Resolution::DPI600, {Resolution::DPI600}),
        Setting(NUVSETTINGS_KEY_PaperSize, PaperSize::MONTAROCR80, {PaperSize::MONTAROCR80}),
        Setting(NUVSETTINGS_KEY_FGamma, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_FGammaFactor, 10),
        Setting(NUVSETTINGS_KEY_BGamma, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_BGammaFactor, 10),
        Setting(NUVSETTINGS_KEY_FColorBrightness, 10),
        Setting(NUVSETTINGS_KEY_BColorBrightness, 10),
        Setting(NUVSETTINGS_KEY_FColorContrast, 10),
        Setting(NUVSETTINGS_KEY_BColorContrast, 10),
        Setting(NUVSETTINGS_KEY_FBlackManagement, BlackManagement::ALLBLACKPOINT,
                {BlackManagement::NOBLACKPOINT, BlackManagement::ALLBLACKPOINT}),
        Setting(NUVSETTINGS_KEY_BBlackManagement, BlackManagement::ALLBLACKPOINT,
                {BlackManagement::NOBLACKPOINT, BlackManagement::ALLBLACKPOINT}),
        Setting(NUVSETTINGS_KEY_FBlackPrinting, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_BBlackPrinting, OnOff::OFF, {OnOff::ON, OnOff::OFF}),
        Setting(NUVSETTINGS_KEY_FHalftoning, Halftoning::THRESHOLD, {Halftoning::THRESHOLD}),
        Setting(NUVSETTINGS_KEY_BHalftoning, Halftoning::THRESHOLD, {Halftoning::THRESHOLD}),
        Setting(NUVSETTINGS_KEY_FUvManagement, UvManagement::NOUV, {UvManagement::NOUV}),
        Setting(NUVSETTINGS_KEY_BUvManagement, UvManagement::NOUV, {UvManagement::NOUV}),
        Setting(NUVSETTINGS_KEY_FSilverManagement, FSilverManagement::NOSILVER,
                {FSilverManagement::NOSILVER}),
        Setting(NUVSETTINGS_KEY_BSilverManagement, BSilverManagement::NOSILVER,
                {BSilverManagement::NOSILVER}),
        Setting(NUVSETTINGS_KEY_GSmoothing, Smoothing::ADVSMOOTH, {Smoothing::ADVSMOOTH}),
        Setting(NUVSETTINGS_KEY_GMagT1Encoding, MagEncoding::NONE, {MagEncoding::NONE}),
        Setting(NUVSETTINGS_KEY_GMagT2Encoding, MagEncoding::NONE, {MagEncoding::NONE}),
        Setting(NUVSETTINGS_KEY_GMagT3Encoding, MagEncoding::NONE, {MagEncoding::NONE}),
        Setting(NUVSETTINGS_KEY_GPipeDetection, GPipeDetection::OFF, {GPipeDetection::OFF}),
        Setting(NUVSETTINGS_KEY_IGDisableAutoEject, Setting::DefaultValue(), ""),
    });
}

} // namespace nuvara
