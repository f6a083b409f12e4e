/*
 * Supplies the magnetic-track and pipe-detection entries as a shared layer rather than as a
 * model's table. The builder for the Brisca family merges them beneath its own rows, so it has to
 * run after this one; a change here reaches each table merged from it.
 */
#include "utils/settingstables/SettingsTables.h"

namespace nuvara {

// Magnetic encoding and pipe detection: merged into the tables of models with an encoder, read by
// no model directly.
void buildEncoderBaseSettings()
{
    // The assignment replaces the whole table. Each track starts at NONE and admits the same eight
    // values, so a new encoding has to be added to all three lists; coercivity starts at HICO
    // although no track is encoded yet.
    encoderBaseSettings = toMap({
        Setting(NUVSETTINGS_KEY_GMagCoercivity, GMagCoercivity::HICO,
                {GMagCoercivity::OFF, GMagCoercivity::LOCO, GMagCoercivity::HICO}),
        Setting(NUVSETTINGS_KEY_GMagT1Encoding, MagEncoding::NONE,
                {MagEncoding::ISO1, MagEncoding::ISO2, MagEncoding::ISO3, MagEncoding::SIPASS,
                 MagEncoding::C2, MagEncoding::JIS2, MagEncoding::C4, MagEncoding::NONE}),
        Setting(NUVSETTINGS_KEY_GMagT2Encoding, MagEncoding::NONE,
                {MagEncoding::ISO1, MagEncoding::ISO2, MagEncoding::ISO3, MagEncoding::SIPASS,
                 MagEncoding::C2, MagEncoding::JIS2, MagEncoding::C4, MagEncoding::NONE}),
        Setting(NUVSETTINGS_KEY_GMagT3Encoding, MagEncoding::NONE,
                {MagEncoding::ISO1, MagEncoding::ISO2, MagEncoding::ISO3, MagEncoding::SIPASS,
                 MagEncoding::C2, MagEncoding::JIS2, MagEncoding::C4, MagEncoding::NONE}),
        Setting(NUVSETTINGS_KEY_GPipeDetection, GPipeDetection::OFF,
                {GPipeDetection::OFF, GPipeDetection::DEFAULT, GPipeDetection::CUSTOM}),
        Setting(NUVSETTINGS_KEY_IPipeDefinition, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_UIMagTrackSettingMode, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_Track1Data, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_Track2Data, Setting::DefaultValue(), ""),
        Setting(NUVSETTINGS_KEY_Track3Data, Setting::DefaultValue(), ""),
    });
}

} // namespace nuvara
