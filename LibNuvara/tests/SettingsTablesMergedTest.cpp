#include "SettingsTableCheck.h"

#include "c/nuvara_device_types.h"
#include "settings/AllSettings.h"
#include "utils/settingstables/SettingsTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using settingstablecheck::BuiltIn;
using settingstablecheck::ExpectedRow;

// The common base table that several merged tables start from.
const ExpectedRow kCommonBaseRows[] = {
    {NUVSETTINGS_KEY_BColorBrightness},
    {NUVSETTINGS_KEY_BColorContrast},
    {NUVSETTINGS_KEY_BMonochromeContrast},
    {NUVSETTINGS_KEY_FColorBrightness},
    {NUVSETTINGS_KEY_FColorContrast},
    {NUVSETTINGS_KEY_FMonochromeContrast},
    {NUVSETTINGS_KEY_IBBlackCustom},
    {NUVSETTINGS_KEY_IBBlackLevelValue},
    {NUVSETTINGS_KEY_IBDarkLevelValue},
    {NUVSETTINGS_KEY_IBRegionPrintingMode},
    {NUVSETTINGS_KEY_IBTextRegion},
    {NUVSETTINGS_KEY_IBThresholdValue},
    {NUVSETTINGS_KEY_IFBlackCustom},
    {NUVSETTINGS_KEY_IFBlackLevelValue},
    {NUVSETTINGS_KEY_IFDarkLevelValue},
    {NUVSETTINGS_KEY_IFRegionPrintingMode},
    {NUVSETTINGS_KEY_IFTextRegion},
    {NUVSETTINGS_KEY_IFThresholdValue},
    {NUVSETTINGS_KEY_IGBlackSub},
    {NUVSETTINGS_KEY_IGDuplexPreset},
    {NUVSETTINGS_KEY_IGRegionOrientation},
    {NUVSETTINGS_KEY_IGTextRectErr},
    {NUVSETTINGS_KEY_PrinterIsManaged},
    {NUVSETTINGS_KEY_RawData},
    {NUVSETTINGS_KEY_UIRibbonMode},
    {NUVSETTINGS_KEY_UpdatedByDrv},
    {NUVSETTINGS_KEY_UpdatedBySrv},
    {NUVSETTINGS_KEY_srvAddress},
    {NUVSETTINGS_KEY_ISendBlankPanel},
    {NUVSETTINGS_KEY_BBlackManagement, "ALLBLACKPOINT", "NOBLACKPOINT,ALLBLACKPOINT,TEXTINBLACK,BMPBLACK"},
    {NUVSETTINGS_KEY_BHalftoning, "THRESHOLD", "THRESHOLD,FLOYD,DITHERING,CLUSTERED_DITHERING"},
    {NUVSETTINGS_KEY_BPageRotate180, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_Duplex, "NONE", "NONE,HORIZONTAL"},
    {NUVSETTINGS_KEY_FBlackManagement, "ALLBLACKPOINT", "NOBLACKPOINT,ALLBLACKPOINT,TEXTINBLACK,BMPBLACK"},
    {NUVSETTINGS_KEY_FHalftoning, "THRESHOLD", "THRESHOLD,FLOYD,DITHERING,CLUSTERED_DITHERING"},
    {NUVSETTINGS_KEY_FPageRotate180, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_GDuplexType, "DUPLEX_CC", "DUPLEX_CC,DUPLEX_CM,DUPLEX_MC,DUPLEX_MM"},
    {NUVSETTINGS_KEY_GHighQualityMode, "ON", "ON,OFF"},
    {NUVSETTINGS_KEY_GInputTray, "PRINTER", "PRINTER,FEEDER,AUTO,MANUAL"},
    {NUVSETTINGS_KEY_GOutputTray, "PRINTER", "PRINTER,HOPPER,REAR"},
    {NUVSETTINGS_KEY_GRejectBox, "PRINTER", "PRINTER,DEFAULTREJECT,HOPPER"},
    {NUVSETTINGS_KEY_GRibbonType, "RC_YMCKO",
     "RC_YMCKO,RC_YMCKOS,RC_YMCKOS13,RC_YMCKOK,RC_YMCKOKOS,RC_YMCKOO,RM_KO,RM_KBLACK,RM_KWHITE,RM_KRED,RM_"
     "KGREEN,RM_KBLUE,RM_KSCRATCH,RM_KMETALSILVER,RM_KMETALGOLD,RM_KSIGNATURE,RM_KWAX,RM_HOLO,RM_SOKO,RM_SO"},
    {NUVSETTINGS_KEY_GSmoothing, "ADVSMOOTH", "STDSMOOTH,ADVSMOOTH,NOSMOOTH"},
    {NUVSETTINGS_KEY_IGMonoReaderType, "REG", "REG,FILE"},
    {NUVSETTINGS_KEY_IGSendSpoolerSession, "ON", "ON,OFF"},
    {NUVSETTINGS_KEY_IGStrictPageSetup, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_IPostSmoothing, "NOSMOOTH", "STDSMOOTH,ADVSMOOTH,NOSMOOTH"},
    {NUVSETTINGS_KEY_Orientation, "PORTRAIT", "LANDSCAPE_CC90,PORTRAIT"},
    {NUVSETTINGS_KEY_PaperSize, "CR80", "CR80,ISOCR80"},
    {NUVSETTINGS_KEY_Resolution, "DPI300", "DPI300,DPI600300,DPI1200300"},
};

// The magnetic encoding and pipe detection rows that several merged tables add.
const ExpectedRow kEncoderBaseRows[] = {
    {NUVSETTINGS_KEY_GMagCoercivity, "HICO", "OFF,LOCO,HICO"},
    {NUVSETTINGS_KEY_GMagT1Encoding, "NONE", "ISO1,ISO2,ISO3,SIPASS,C2,JIS2,C4,NONE"},
    {NUVSETTINGS_KEY_GMagT2Encoding, "NONE", "ISO1,ISO2,ISO3,SIPASS,C2,JIS2,C4,NONE"},
    {NUVSETTINGS_KEY_GMagT3Encoding, "NONE", "ISO1,ISO2,ISO3,SIPASS,C2,JIS2,C4,NONE"},
    {NUVSETTINGS_KEY_GPipeDetection, "OFF", "OFF,DEFAULT,CUSTOM"},
    {NUVSETTINGS_KEY_IPipeDefinition},
    {NUVSETTINGS_KEY_UIMagTrackSettingMode},
    {NUVSETTINGS_KEY_Track1Data},
    {NUVSETTINGS_KEY_Track2Data},
    {NUVSETTINGS_KEY_Track3Data},
};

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
     "RC_YMCKO,RC_YMCKOS,RM_KO,RM_KBLACK,RM_KWHITE,RM_KRED,RM_KGREEN,RM_KBLUE,RM_KSCRATCH,RM_KMETALSILVER,RM_"
     "KMETALGOLD,RM_KSIGNATURE,RM_KWAX,RM_HOLO"},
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
     "RC_YMCKO,RC_YMCKOS,RC_YMCKOO,RM_KO,RM_KBLACK,RM_KWHITE,RM_KRED,RM_KGREEN,RM_KBLUE,RM_KSCRATCH,RM_"
     "KMETALSILVER,RM_KMETALGOLD,RM_KSIGNATURE,RM_KWAX,RM_HOLO"},
    {NUVSETTINGS_KEY_FOverlaySecondManagement, "NOVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH"},
    {NUVSETTINGS_KEY_IFOverlaySecondDefaultContent},
    {NUVSETTINGS_KEY_IFOverlaySecondCustom},
    {NUVSETTINGS_KEY_IGDisableAutoEject},
};

using settingstablecheck::joined;

// Merged tables: the expected content is the typed-in rows of their inputs,
// a later input's row replacing an earlier one's for the same key.
struct MergedCase
{
    const char* name;
    std::vector<int> models;
    std::vector<ExpectedRow> rows;
    std::size_t size;
};

const MergedCase kMergedFamilies[] = {
    {"Corvel2",
     {35, 37, 38, 39, 40, 41, 42},
     joined({kCommonBaseRows, kEncoderBaseRows, kCorvel2OwnRows}),
     132},
    {"Rukla", {36}, joined({kCommonBaseRows, kRuklaOwnRows}), 90},
    {"Qtx300", {43}, joined({kCommonBaseRows, kQtx300OwnRows}), 100},
    {"Talmo2Classic", {49}, joined({kTalmo2ClassicRows}), 79},
    {"Talmo2Expert", {50}, joined({kTalmo2ClassicRows, kEncoderBaseRows, kTalmo2ExpertOwnRows}), 92},
};

void PrintTo(const MergedCase& family, std::ostream* os)
{
    *os << family.name;
}

class MergedTables : public testing::TestWithParam<MergedCase>
{
};

TEST_P(MergedTables, EveryModelHasTheMergedRows)
{
    const MergedCase& family = GetParam();
    settingstablecheck::expectFamily({family.name, family.models, family.rows, family.size});
}

INSTANTIATE_TEST_SUITE_P(Families, MergedTables, testing::ValuesIn(kMergedFamilies),
                         [](const testing::TestParamInfo<MergedCase>& info) {
                             return std::string(info.param.name);
                         });

// The encoder base serves no model of its own; it is checked as it stands.
TEST(EncoderBaseTable, HoldsItsTenRows)
{
    settingstablecheck::expectTable(nuvara::encoderBaseSettings, kEncoderBaseRows, 10);
}

// Building a merged table leaves its inputs as they were.
TEST(MergedTables, InputsStayUnchanged)
{
    settingstablecheck::expectTable(nuvara::commonBaseSettings, kCommonBaseRows, 50);
    settingstablecheck::expectTable(nuvara::talmo2ClassicSettings, kTalmo2ClassicRows, 79);
}

} // namespace
