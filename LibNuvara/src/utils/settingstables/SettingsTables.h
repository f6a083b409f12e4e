#pragma once

// The default settings tables of the printer model families.
//
// Every table is a global SettingsMap of namespace nuvara, defined in
// InitModelSettingsTables.cpp, and has one builder that fills it. The builders
// run once, in the fixed order of initModelSettingsTables, the first time
// AllSettings::ByModel is called (never before main); a table that a builder
// copies is always complete by then. Afterwards no code writes a table.
//
// Adding a table:
//   1. Create <Family>Settings.cpp in this folder (TavikEssentialSettings.cpp
//      for buildTavikEssentialSettings; CorvelLikeSettings.cpp for
//      buildCorvelLikeSettings, which fills corvelVariantSettings).
//   2. In it, define the builder in namespace nuvara. Make the entries with the
//      constructors of Setting, one call per entry in the fixed order of the
//      family's list, and assign the result to the table:
//          void buildKivra2Settings()
//          {
//              kivra2Settings = toMap({
//                  Setting(NUVSETTINGS_KEY_Orientation, Orientation::PORTRAIT,
//                          {Orientation::LANDSCAPE_CC90, Orientation::PORTRAIT}),
//                  Setting(NUVSETTINGS_KEY_FColorBrightness, 10),
//                  Setting(NUVSETTINGS_KEY_IFBlackLevelValue, 254, 1, 255),
//                  Setting(NUVSETTINGS_KEY_IGDisableAutoEject, Setting::DefaultValue(), ""),
//                  Setting(NUVSETTINGS_KEY_IOverlayCustomContentMag, defaultMag1016x648B64(), ""),
//              });
//          }
//      A table joined from others copies them through merge, which takes the
//      tables as one list (there is no separate mergeMaps), the later table
//      winning whole on a shared key:
//          briscaSettings = merge({commonBaseSettings, encoderBaseSettings, toMap({...})});
// An empty table counts as no table: ByModel answers the empty table and logs
// its error line for its models.
// A builder that names a key without a global definition throws from the
// first ByModel call, which a test then reports.

#include "settings/OverlayDefaults.h"
#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/Setting.h>

namespace nuvara {

// The tables, in the order in which they are built.
extern SettingsMap tavikEssentialSettings;
extern SettingsMap tavikPrimeSettings;
extern SettingsMap tavikMaxSettings;
extern SettingsMap tavik100Settings;
extern SettingsMap tavik200Settings;
extern SettingsMap kestro2000Settings;
extern SettingsMap kestro500Settings;
extern SettingsMap laminationModuleSettings;
extern SettingsMap kivra2Settings;
extern SettingsMap montaroSettings;
extern SettingsMap commonBaseSettings;
extern SettingsMap encoderBaseSettings;
extern SettingsMap briscaSettings;
extern SettingsMap molviSettings;
extern SettingsMap holmaSettings;
extern SettingsMap corvelSettings;
extern SettingsMap talmoSettings;
extern SettingsMap fenwaSettings;
extern SettingsMap jarvoAccessSettings;
extern SettingsMap jarvoDuplexSettings;
extern SettingsMap jarvoFlexSettings;
extern SettingsMap corvelVariantSettings;
extern SettingsMap corvel2Settings;
extern SettingsMap ruklaSettings;
extern SettingsMap qtx300Settings;
extern SettingsMap talmo2ClassicSettings;
extern SettingsMap talmo2ExpertSettings;
extern SettingsMap qtx200Settings;

// The builders, one per table; no arguments, no result. Only
// initModelSettingsTables calls them.
void buildTavikEssentialSettings();
void buildTavikPrimeSettings();
void buildTavikMaxSettings();
void buildTavik100Settings();
void buildTavik200Settings();
void buildKestro2000Settings();
void buildKestro500Settings();
void buildLaminationModuleSettings();
void buildKivra2Settings();
void buildMontaroSettings();
void buildCommonBaseSettings();
void buildEncoderBaseSettings();
void buildBriscaSettings();
void buildMolviSettings();
void buildHolmaSettings();
void buildCorvelSettings();
void buildTalmoSettings();
void buildFenwaSettings();
void buildJarvoAccessSettings();
void buildJarvoDuplexSettings();
void buildJarvoFlexSettings();
void buildCorvelLikeSettings();
void buildCorvel2Settings();
void buildRuklaSettings();
void buildQtx300Settings();
void buildTalmo2ClassicSettings();
void buildTalmo2ExpertSettings();
void buildQtx200Settings();

// Runs every builder once, in the order above (thread-safe: concurrent callers
// wait for the one run). An exception from a builder passes to the caller and
// the next call runs the sequence again.
void initModelSettingsTables();

} // namespace nuvara
