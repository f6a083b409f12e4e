/*
 * Checks the settings tables of models 35 to 43, 49 and 50, and the encoder base table, against
 * typed-in rows. A family's own rows are laid over shared ones by joined, and the result, with a
 * model list and a hand-written size, becomes one case of the MergedTables suite. expectFamily
 * then fetches each model's table and compares it row by row; where a row gives no text, the key's
 * global definition is the measure. The joined vectors must stay above the case array, since a
 * case holds only a span into their storage and takes it when the array is initialized.
 */
#include "SettingsTableBaseRows.h"
#include "SettingsTableCheck.h"

#include "utils/settingstables/SettingsTables.h"
#include <nuvara/c/nuvara_device_types.h>
#include <nuvara/settings/AllSettings.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using settingstablecheck::BuiltIn;
using settingstablecheck::ExpectedRow;

using settingstablerows::kCommonBaseRows;
using settingstablerows::kEncoderBaseRows;

// Corvel 2 rows of its own, on top of the common base and the encoder base.
const ExpectedRow kCorvel2OwnRows[] = {
    {NUVSETTINGS_KEY_BOverlayContrast},
    {NUVSETTINGS_KEY_FOverlayContrast},
    {NUVSETTINGS_KEY_IBOverlayCustom},
    {NUVSETTINGS_KEY_IBOverlayDefaultContent},
    {NUVSETTINGS_KEY_IBOverlaySecondDefaultContent},
    {NUVSETTINGS_KEY_IBOverlaySecondCustom},
    {NUVSETTINGS_KEY_IBRwCustom},
    {NUVSETTINGS_KEY_IBRwCustomBitmap},
    {NUVSETTINGS_KEY_FRwErasingSpeed},
    {NUVSETTINGS_KEY_FRwErasingTemperature},
    {NUVSETTINGS_KEY_FRwPrintingSpeed},
    {NUVSETTINGS_KEY_FRwPrintingTemperature},
    {NUVSETTINGS_KEY_BRwErasingSpeed},
    {NUVSETTINGS_KEY_BRwErasingTemperature},
    {NUVSETTINGS_KEY_BRwPrintingSpeed},
    {NUVSETTINGS_KEY_BRwPrintingTemperature},
    {NUVSETTINGS_KEY_IShortPanelShift},
    {NUVSETTINGS_KEY_GColorProfileMode},
    {NUVSETTINGS_KEY_GColorProfile},
    {NUVSETTINGS_KEY_GColorProfileRendering},
    {NUVSETTINGS_KEY_IGColorProfileCustom},
    {NUVSETTINGS_KEY_IGColorProfileContent},
    {NUVSETTINGS_KEY_UIColorProfileName},
    {NUVSETTINGS_KEY_IGMonochromeSpeed},
    {NUVSETTINGS_KEY_IFOverlayCustom},
    {NUVSETTINGS_KEY_IFOverlayDefaultContent},
    {NUVSETTINGS_KEY_IFOverlaySecondDefaultContent},
    {NUVSETTINGS_KEY_IFOverlaySecondCustom},
    {NUVSETTINGS_KEY_IFRwCustom},
    {NUVSETTINGS_KEY_IFRwCustomBitmap},
    {NUVSETTINGS_KEY_IGIQLABC},
    {NUVSETTINGS_KEY_IGIQLABM},
    {NUVSETTINGS_KEY_IGIQLABY},
    {NUVSETTINGS_KEY_IGIQLACC},
    {NUVSETTINGS_KEY_IGIQLACM},
    {NUVSETTINGS_KEY_IGIQLACY},
    {NUVSETTINGS_KEY_PLScanSpeed},
    {NUVSETTINGS_KEY_PLScanOffset},
    {NUVSETTINGS_KEY_IGDisableAutoEject},
    {NUVSETTINGS_KEY_IFColorProfileMode},
    {NUVSETTINGS_KEY_IBColorProfileMode},
    {NUVSETTINGS_KEY_IFColorProfileCustom},
    {NUVSETTINGS_KEY_IBColorProfileCustom},
    {NUVSETTINGS_KEY_IFColorProfileContent},
    {NUVSETTINGS_KEY_IBColorProfileContent},
    {NUVSETTINGS_KEY_IFIqla},
    {NUVSETTINGS_KEY_IBIqla},
    {NUVSETTINGS_KEY_UIBColorProfileName},
    {NUVSETTINGS_KEY_UIFColorProfileName},
    {NUVSETTINGS_KEY_BOverlayManagement, "FULLVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH"},
    {NUVSETTINGS_KEY_BOverlaySecondManagement, "NOVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH"},
    {NUVSETTINGS_KEY_FOverlayManagement, "FULLVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH"},
    {NUVSETTINGS_KEY_FOverlaySecondManagement, "NOVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH"},
    {NUVSETTINGS_KEY_GPrintingMode, "D2T2", "D2T2,RW_2IN1"},
    {NUVSETTINGS_KEY_GRwCard, "MBLACK", "MBLACK,MBLUE,CUSTOM_FRONT,CUSTOM_DUPLEX"},
    {NUVSETTINGS_KEY_FRwManagement, "FULLREWRITE", "WRITEONLY,FULLREWRITE,BMPREWRITE"},
    {NUVSETTINGS_KEY_BRwManagement, "FULLREWRITE", "WRITEONLY,FULLREWRITE,BMPREWRITE"},
    {NUVSETTINGS_KEY_GDigitalScrambling, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_GShortPanelManagement, "OFF", "AUTO,CUSTOM,OFF"},
    {NUVSETTINGS_KEY_GCardPreloading, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_GInputTray, "PRINTER", "PRINTER,FEEDER"},
    {NUVSETTINGS_KEY_IOverlayCustomContentAfnor, nullptr, nullptr, BuiltIn::Afnor},
    {NUVSETTINGS_KEY_IOverlayCustomContentIso, nullptr, nullptr, BuiltIn::Iso},
    {NUVSETTINGS_KEY_IOverlayCustomContentMag, nullptr, nullptr, BuiltIn::Mag},
    {NUVSETTINGS_KEY_IGSendIQLA, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_PLScanImageResolution, "DPI300", "DPI300,DPI600"},
    {NUVSETTINGS_KEY_PLScanImageDepth, "BPP32", "BPP8,BPP32"},
    {NUVSETTINGS_KEY_PLScanImageFileFormat, "JPG", "JPG,BMP,PNG"},
    {NUVSETTINGS_KEY_PLScanCardSides, "FRONT_BACK", "FRONT_BACK,FRONT_ONLY,BACK_ONLY"},
    {NUVSETTINGS_KEY_IFColorProfile, "STDPROFILE", "STDPROFILE"},
    {NUVSETTINGS_KEY_IBColorProfile, "STDPROFILE", "STDPROFILE"},
    {NUVSETTINGS_KEY_IFSendIQLA, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_IBSendIQLA, "OFF", "ON,OFF"},
};

// Rukla rows of its own, on top of the common base.
const ExpectedRow kRuklaOwnRows[] = {
    {NUVSETTINGS_KEY_BOverlayContrast},
    {NUVSETTINGS_KEY_FOverlayContrast},
    {NUVSETTINGS_KEY_IBOverlayCustom},
    {NUVSETTINGS_KEY_IBOverlayDefaultContent},
    {NUVSETTINGS_KEY_IShortPanelShift},
    {NUVSETTINGS_KEY_GColorProfile},
    {NUVSETTINGS_KEY_GColorProfileMode},
    {NUVSETTINGS_KEY_GColorProfileRendering},
    {NUVSETTINGS_KEY_IGMonochromeSpeed},
    {NUVSETTINGS_KEY_IFOverlayCustom},
    {NUVSETTINGS_KEY_IFOverlayDefaultContent},
    {NUVSETTINGS_KEY_IGIQLABC},
    {NUVSETTINGS_KEY_IGIQLABM},
    {NUVSETTINGS_KEY_IGIQLABY},
    {NUVSETTINGS_KEY_IGIQLACC},
    {NUVSETTINGS_KEY_IGIQLACM},
    {NUVSETTINGS_KEY_IGIQLACY},
    {NUVSETTINGS_KEY_IGDisableAutoEject},
    {NUVSETTINGS_KEY_IFColorProfileMode},
    {NUVSETTINGS_KEY_IBColorProfileMode},
    {NUVSETTINGS_KEY_IFColorProfileCustom},
    {NUVSETTINGS_KEY_IBColorProfileCustom},
    {NUVSETTINGS_KEY_IFColorProfileContent},
    {NUVSETTINGS_KEY_IBColorProfileContent},
    {NUVSETTINGS_KEY_IFIqla},
    {NUVSETTINGS_KEY_IBIqla},
    {NUVSETTINGS_KEY_UIBColorProfileName},
    {NUVSETTINGS_KEY_UIFColorProfileName},
    {NUVSETTINGS_KEY_BOverlayManagement, "FULLVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH"},
    {NUVSETTINGS_KEY_FOverlayManagement, "FULLVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH"},
    {NUVSETTINGS_KEY_GDigitalScrambling, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_GShortPanelManagement, "OFF", "AUTO,CUSTOM,OFF"},
    {NUVSETTINGS_KEY_GInputTray, "PRINTER", "PRINTER,FEEDER"},
    {NUVSETTINGS_KEY_GOutputTray, "PRINTER", "PRINTER,HOPPER"},
    {NUVSETTINGS_KEY_GRejectBox, "PRINTER", "PRINTER,HOPPER"},
    {NUVSETTINGS_KEY_IOverlayCustomContentAfnor, nullptr, nullptr, BuiltIn::Afnor},
    {NUVSETTINGS_KEY_IOverlayCustomContentIso, nullptr, nullptr, BuiltIn::Iso},
    {NUVSETTINGS_KEY_IOverlayCustomContentMag, nullptr, nullptr, BuiltIn::Mag},
    {NUVSETTINGS_KEY_IGSendIQLA, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_Resolution, "DPI300", "DPI300"},
    {NUVSETTINGS_KEY_GRibbonType, "RC_YMCKO", "RC_YMCKO,RC_YMCKOKOS"},
    {NUVSETTINGS_KEY_IFColorProfile, "STDPROFILE", "STDPROFILE"},
    {NUVSETTINGS_KEY_IBColorProfile, "STDPROFILE", "STDPROFILE"},
    {NUVSETTINGS_KEY_IFSendIQLA, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_IBSendIQLA, "OFF", "ON,OFF"},
};

// QTX300 rows of its own, on top of the common base.
const ExpectedRow kQtx300OwnRows[] = {
    {NUVSETTINGS_KEY_BOverlayContrast},
    {NUVSETTINGS_KEY_FOverlayContrast},
    {NUVSETTINGS_KEY_IBOverlayCustom},
    {NUVSETTINGS_KEY_IBOverlayDefaultContent},
    {NUVSETTINGS_KEY_IBOverlaySecondDefaultContent},
    {NUVSETTINGS_KEY_IBOverlaySecondCustom},
    {NUVSETTINGS_KEY_IShortPanelShift},
    {NUVSETTINGS_KEY_GColorProfileMode},
    {NUVSETTINGS_KEY_GColorProfile},
    {NUVSETTINGS_KEY_GColorProfileRendering},
    {NUVSETTINGS_KEY_IGColorProfileCustom},
    {NUVSETTINGS_KEY_IGColorProfileContent},
    {NUVSETTINGS_KEY_UIColorProfileName},
    {NUVSETTINGS_KEY_IGMonochromeSpeed},
    {NUVSETTINGS_KEY_IFOverlayCustom},
    {NUVSETTINGS_KEY_IFOverlayDefaultContent},
    {NUVSETTINGS_KEY_IFOverlaySecondDefaultContent},
    {NUVSETTINGS_KEY_IFOverlaySecondCustom},
    {NUVSETTINGS_KEY_IGIQLABC},
    {NUVSETTINGS_KEY_IGIQLABM},
    {NUVSETTINGS_KEY_IGIQLABY},
    {NUVSETTINGS_KEY_IGIQLACC},
    {NUVSETTINGS_KEY_IGIQLACM},
    {NUVSETTINGS_KEY_IGIQLACY},
    {NUVSETTINGS_KEY_IGDisableAutoEject},
    {NUVSETTINGS_KEY_IFColorProfile},
    {NUVSETTINGS_KEY_IFColorProfileMode},
    {NUVSETTINGS_KEY_IBColorProfile},
    {NUVSETTINGS_KEY_IBColorProfileMode},
    {NUVSETTINGS_KEY_IFColorProfileCustom},
    {NUVSETTINGS_KEY_IBColorProfileCustom},
    {NUVSETTINGS_KEY_IFColorProfileContent},
    {NUVSETTINGS_KEY_IBColorProfileContent},
    {NUVSETTINGS_KEY_IFIqla},
    {NUVSETTINGS_KEY_IBIqla},
    {NUVSETTINGS_KEY_UIBColorProfileName},
    {NUVSETTINGS_KEY_UIFColorProfileName},
    {NUVSETTINGS_KEY_BOverlayManagement, "FULLVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH"},
    {NUVSETTINGS_KEY_BOverlaySecondManagement, "NOVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH"},
    {NUVSETTINGS_KEY_FOverlayManagement, "FULLVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH"},
    {NUVSETTINGS_KEY_FOverlaySecondManagement, "NOVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH"},
    {NUVSETTINGS_KEY_GDigitalScrambling, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_GShortPanelManagement, "OFF", "AUTO,CUSTOM,OFF"},
    {NUVSETTINGS_KEY_GCardPreloading, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_GInputTray, "PRINTER", "PRINTER,FEEDER"},
    {NUVSETTINGS_KEY_IOverlayCustomContentAfnor, nullptr, nullptr, BuiltIn::Afnor},
    {NUVSETTINGS_KEY_IOverlayCustomContentIso, nullptr, nullptr, BuiltIn::Iso},
    {NUVSETTINGS_KEY_IOverlayCustomContentMag, nullptr, nullptr, BuiltIn::Mag},
    {NUVSETTINGS_KEY_IGSendIQLA, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_IFSendIQLA, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_IBSendIQLA, "OFF", "ON,OFF"},
};

// Talmo 2 Classic: model 49.
const ExpectedRow kTalmo2ClassicRows[] = {
    {NUVSETTINGS_KEY_FColorBrightness},
    {NUVSETTINGS_KEY_FColorContrast},
    {NUVSETTINGS_KEY_FMonochromeContrast},
    {NUVSETTINGS_KEY_IFBlackCustom},
    {NUVSETTINGS_KEY_IFBlackLevelValue},
    {NUVSETTINGS_KEY_IFDarkLevelValue},
    {NUVSETTINGS_KEY_IFRegionPrintingMode},
    {NUVSETTINGS_KEY_IFTextRegion},
    {NUVSETTINGS_KEY_IFThresholdValue},
    {NUVSETTINGS_KEY_IGBlackSub},
    {NUVSETTINGS_KEY_IGRegionOrientation},
    {NUVSETTINGS_KEY_IGTextRectErr},
    {NUVSETTINGS_KEY_PrinterIsManaged},
    {NUVSETTINGS_KEY_RawData},
    {NUVSETTINGS_KEY_UIRibbonMode},
    {NUVSETTINGS_KEY_UpdatedByDrv},
    {NUVSETTINGS_KEY_UpdatedBySrv},
    {NUVSETTINGS_KEY_srvAddress},
    {NUVSETTINGS_KEY_FOverlayContrast},
    {NUVSETTINGS_KEY_FRwErasingSpeed},
    {NUVSETTINGS_KEY_FRwErasingTemperature},
    {NUVSETTINGS_KEY_FRwPrintingSpeed},
    {NUVSETTINGS_KEY_FRwPrintingTemperature},
    {NUVSETTINGS_KEY_IShortPanelShift},
    {NUVSETTINGS_KEY_GColorProfileMode},
    {NUVSETTINGS_KEY_GColorProfile},
    {NUVSETTINGS_KEY_GColorProfileRendering},
    {NUVSETTINGS_KEY_IGColorProfileCustom},
    {NUVSETTINGS_KEY_IGColorProfileContent},
    {NUVSETTINGS_KEY_UIColorProfileName},
    {NUVSETTINGS_KEY_IGMonochromeSpeed},
    {NUVSETTINGS_KEY_IFOverlayCustom},
    {NUVSETTINGS_KEY_IFOverlayDefaultContent},
    {NUVSETTINGS_KEY_IFRwCustom},
    {NUVSETTINGS_KEY_IFRwCustomBitmap},
    {NUVSETTINGS_KEY_IGIQLABC},
    {NUVSETTINGS_KEY_IGIQLABM},
    {NUVSETTINGS_KEY_IGIQLABY},
    {NUVSETTINGS_KEY_IGIQLACC},
    {NUVSETTINGS_KEY_IGIQLACM},
    {NUVSETTINGS_KEY_IGIQLACY},
    {NUVSETTINGS_KEY_IGDisableAutoEject},
    {NUVSETTINGS_KEY_IFColorProfileMode},
    {NUVSETTINGS_KEY_IFColorProfileCustom},
    {NUVSETTINGS_KEY_IFColorProfileContent},
    {NUVSETTINGS_KEY_IFIqla},
    {NUVSETTINGS_KEY_UIFColorProfileName},
    {NUVSETTINGS_KEY_Duplex, "NONE", "NONE"},
    {NUVSETTINGS_KEY_FBlackManagement, "ALLBLACKPOINT", "NOBLACKPOINT,ALLBLACKPOINT,TEXTINBLACK,BMPBLACK"},
    {NUVSETTINGS_KEY_FHalftoning, "THRESHOLD", "THRESHOLD,FLOYD,DITHERING,CLUSTERED_DITHERING"},
    {NUVSETTINGS_KEY_FPageRotate180, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_GHighQualityMode, "ON", "ON,OFF"},
    {NUVSETTINGS_KEY_GInputTray, "PRINTER", "PRINTER,FEEDER,AUTO,MANUAL"},
    {NUVSETTINGS_KEY_GOutputTray, "PRINTER", "PRINTER,HOPPER,MANUAL,REAR"},
    {NUVSETTINGS_KEY_GRejectBox, "PRINTER", "PRINTER,DEFAULTREJECT,HOPPER,MANUAL"},
    {NUVSETTINGS_KEY_GRibbonType, "RC_YMCKO",
     "RC_YMCKO,RC_YMCKOS,RM_KO,RM_KBLACK,RM_KWHITE,RM_KRED,RM_KGREEN,RM_KBLUE,"
     "RM_KSCRATCH,RM_KMETALSILVER,RM_KMETALGOLD,RM_KSIGNATURE,RM_KWAX,RM_HOLO"},
    {NUVSETTINGS_KEY_GSmoothing, "ADVSMOOTH", "STDSMOOTH,ADVSMOOTH,NOSMOOTH"},
    {NUVSETTINGS_KEY_GCardPreloading, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_IGMonoReaderType, "REG", "REG,FILE"},
    {NUVSETTINGS_KEY_IGSendSpoolerSession, "ON", "ON,OFF"},
    {NUVSETTINGS_KEY_IGStrictPageSetup, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_IPostSmoothing, "NOSMOOTH", "STDSMOOTH,ADVSMOOTH,NOSMOOTH"},
    {NUVSETTINGS_KEY_ISendBlankPanel, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_Orientation, "PORTRAIT", "LANDSCAPE_CC90,PORTRAIT"},
    {NUVSETTINGS_KEY_PaperSize, "CR80", "CR80,ISOCR80"},
    {NUVSETTINGS_KEY_Resolution, "DPI300", "DPI300,DPI600300,DPI1200300"},
    {NUVSETTINGS_KEY_FOverlayManagement, "FULLVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH"},
    {NUVSETTINGS_KEY_GPrintingMode, "D2T2", "D2T2,RW_2IN1"},
    {NUVSETTINGS_KEY_GRwCard, "MBLACK", "MBLACK,MBLUE,CUSTOM_FRONT,CUSTOM_DUPLEX"},
    {NUVSETTINGS_KEY_FRwManagement, "FULLREWRITE", "WRITEONLY,FULLREWRITE,BMPREWRITE"},
    {NUVSETTINGS_KEY_GDigitalScrambling, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_GShortPanelManagement, "OFF", "AUTO,CUSTOM,OFF"},
    {NUVSETTINGS_KEY_IOverlayCustomContentAfnor, nullptr, nullptr, BuiltIn::Afnor},
    {NUVSETTINGS_KEY_IOverlayCustomContentIso, nullptr, nullptr, BuiltIn::Iso},
    {NUVSETTINGS_KEY_IOverlayCustomContentMag, nullptr, nullptr, BuiltIn::Mag},
    {NUVSETTINGS_KEY_IGSendIQLA, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_IG10milCardThickness, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_IFColorProfile, "STDPROFILE", "STDPROFILE"},
    {NUVSETTINGS_KEY_IFSendIQLA, "OFF", "ON,OFF"},
};

// Talmo 2 Expert rows of its own, on top of the Classic rows and the encoder base.
const ExpectedRow kTalmo2ExpertOwnRows[] = {
    {NUVSETTINGS_KEY_GRibbonType, "RC_YMCKO",
     "RC_YMCKO,RC_YMCKOS,RC_YMCKOO,RM_KO,RM_KBLACK,RM_KWHITE,RM_KRED,RM_KGREEN,"
     "RM_KBLUE,RM_KSCRATCH,RM_KMETALSILVER,RM_KMETALGOLD,RM_KSIGNATURE,RM_KWAX,RM_HOLO"},
    {NUVSETTINGS_KEY_FOverlaySecondManagement, "NOVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH"},
    {NUVSETTINGS_KEY_IFOverlaySecondDefaultContent},
    {NUVSETTINGS_KEY_IFOverlaySecondCustom},
    {NUVSETTINGS_KEY_IGDisableAutoEject},
};

using settingstablecheck::joined;

// Merged tables: the expected content is the typed-in rows of their inputs,
// a later input's row replacing an earlier one's for the same key.
const std::vector<ExpectedRow> kCorvel2Rows = joined({kCommonBaseRows, kEncoderBaseRows, kCorvel2OwnRows});
// Of the 45 own rows, 40 bring new keys and five replace common rows: GInputTray, GOutputTray,
// GRejectBox, Resolution and GRibbonType. So 50 + 45 - 5 gives the 90 entries stated for the
// family below. A replaced row goes whole, default and allowed text together: Resolution ends with
// DPI300 alone, not with the base's three choices. The order of the arguments matters, since with
// the base last its wider texts would win while the size stayed 90. The encoder rows are left out,
// so a key such as GMagCoercivity in model 36's table fails as unexpected.
const std::vector<ExpectedRow> kRuklaRows = joined({kCommonBaseRows, kRuklaOwnRows});
// The 51 own rows share one key with the common base, GInputTray, which drops from four choices to
// PRINTER and FEEDER; 50 + 51 - 1 makes the expected 100. The vector needs a name because joined
// returns by value and a FamilyCase keeps only a span: built inside the case array, the rows would
// be gone once the array was initialized. A null text in an own row means the key's global
// definition, never an earlier row's text, so IFColorProfile, typed here as a key alone, is not
// checked against the STDPROFILE text that Rukla's row carries.
const std::vector<ExpectedRow> kQtx300Rows = joined({kCommonBaseRows, kQtx300OwnRows});
// This join starts from the Classic rows and not from the common base, so common keys that Classic
// lacks, such as BColorBrightness, must be absent here too. Classic's 79 rows and the 10 encoder
// rows share no key. Of the five own rows, GRibbonType and IGDisableAutoEject replace Classic rows
// and three are new: 79 + 10 + 5 - 2 = 92. The ribbon row adds RC_YMCKOO to the Classic list,
// while the IGDisableAutoEject row equals the one it replaces. An edit to a Classic row therefore
// changes what is expected of model 50 as well, unless an own row covers that key.
const std::vector<ExpectedRow> kTalmo2ExpertRows =
    joined({kTalmo2ClassicRows, kEncoderBaseRows, kTalmo2ExpertOwnRows});

// clang-format off
const settingstablecheck::FamilyCase kMergedTablesFamilies[] = {
    {"Corvel2", {35, 37, 38, 39, 40, 41, 42}, kCorvel2Rows, 132},
    {"Rukla", {36}, kRuklaRows, 90},
    {"Qtx300", {43}, kQtx300Rows, 100},
    {"Talmo2Classic", {49}, kTalmo2ClassicRows, 79},
    {"Talmo2Expert", {50}, kTalmo2ExpertRows, 92},
};
// clang-format on

class MergedTables : public testing::TestWithParam<settingstablecheck::FamilyCase>
{
};

// Every model of a family gets a table holding exactly the family's rows.
TEST_P(MergedTables, EveryModelHasTheFamilyRows)
{
    // The models of a family share one test: Corvel2 checks seven tables in a single run, and the
    // trace gives the model number of a failure. An ASSERT that fails in expectTable leaves only
    // that function, so the next model is still checked, and a missing key is reported without
    // stopping the rows after it. The stated size is compared with the typed-in rows first and
    // with the model's table second. A new key typed above without raising the size therefore
    // fails for every model of the family before any table entry is looked at.
    settingstablecheck::expectFamily(GetParam());
}

// familyName supplies the last part of each test name, so a case shows up as
// Families/MergedTables.EveryModelHasTheFamilyRows/Rukla and can be picked with a filter.
// GoogleTest wants these parts unique and made of letters, digits and underscores, so a name with
// a space in it would be refused. ValuesIn copies the cases, but a copied span still points at the
// same rows; those live at namespace scope and last for the whole run. A further family needs its
// rows, a joined vector if it merges tables, and a line in the case array; this statement stays as
// it is.
INSTANTIATE_TEST_SUITE_P(Families, MergedTables, testing::ValuesIn(kMergedTablesFamilies),
                         settingstablecheck::familyName);

// The encoder base serves no model of its own; it is checked as it stands.
TEST(EncoderBaseTable, HoldsItsTenRows)
{
    // The check below reads encoderBaseSettings by name, whereas expectFamily goes through
    // AllSettings::ByModel. Calling the set-up here keeps the test from leaning on another one
    // having run before it: with a filter or in shuffled order it can be the first in the process.
    // If the table were still empty at that point, expectTable would report a size of 0 instead of
    // 10 and then list all ten keys as missing, which would look like lost rows and not like a
    // table that was never filled.
    nuvara::initModelSettingsTables();
    // Five of the ten rows give their own texts and five are keys alone, compared with the global
    // definition. For GMagCoercivity the default must read HICO through both getters, and the
    // allowed text "OFF,LOCO,HICO" must match as one string and also as the three pieces
    // splitAtComma makes of it. The same rows feed the Corvel2 and Talmo2Expert expectations,
    // where no own row replaces them, so a change to an encoder row has to hold for those models
    // too. If this test fails together with those families, look at the encoder base first.
    settingstablecheck::expectTable(nuvara::encoderBaseSettings, kEncoderBaseRows, 10);
}

} // namespace
