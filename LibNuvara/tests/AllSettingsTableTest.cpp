/*
 * Checks the global settings definitions of AllSettings against tables typed out by hand. One test
 * walks kRows beside the map returned by Get and compares the fields of a definition, using maskOf
 * and typeOf to turn names into numbers; others check the save behavior, the totals and the
 * defaults. The remaining tests cover lookups by key and by name, including misses, and the
 * translation between key numbers and names through kKeyNames. A new definition therefore needs a
 * row in kRows at its key's position and new totals, and a new key needs its name in kKeyNames.
 */
#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/SettingsUtils.h>

#include <nuvcore/StringUtils.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using nuvara::AllSettings;
using nuvara::Setting;

// One row of the global settings list as the list of settings gives it:
// stores by name, joined with ";".
struct Row
{
    // The numeric value of the key. Rows stand in ascending order from 1 to 165 because the test
    // pairs them with the map by position, not by search.
    int key;
    // Compared as text and also used as the trace label, so a failed check tells which setting it
    // belongs to.
    const char* name;
    // One of the four names known to typeOf; another spelling makes typeOf throw.
    const char* type;
    // Names known to maskOf; their order within the string does not matter, because the bits are
    // combined with OR.
    const char* connectors;
    // Compared with IsPrnOption. It is independent of the PRN name among the connectors:
    // BBlackManagement has true here with only DRV and CUPS.
    bool prnOption;
    // The default in text form, for numbers too, so an INT default of ten is written as "10".
    const char* defaultValue;
    // For LIST the value names in their exact order, for INT the lower and upper bound such as
    // "1,20", and empty for TEXT and BLOB.
    const char* allowed;
};

// The 35 ribbon values of GRibbonType, kept apart from the row because of their length. Their
// order counts, since both the joined string and the split list are compared. The compiler joins
// adjacent literals without a separator, so a piece that continues on the next line must end with
// a comma; without it the last code of one line and the first of the next would fuse into one.
const char* const kRibbonCodes =
    "RC_YMCKI,RC_YMCKKI,RC_YMCFK,RC_YMCK,RC_YMCKK,RC_YMCKO,RC_YMCKOS,RC_YMCKOS13,RC_YMCKOK,RC_YMCKOKS13,"
    "RC_YMCKOKOS,RC_YMCKOO,RM_KO,RM_KBLACK,RM_KWHITE,RM_KRED,RM_KGREEN,RM_KBLUE,RM_KSCRATCH,RM_KMETALSILVER,"
    "RM_KMETALGOLD,RM_KSIGNATURE,RM_KWAX,RM_KPREMIUM,RM_KRMS,RM_HOLO,RM_SOKO,RM_SO,RC_YMCK_A,RC_YMCKK_A,"
    "RC_YMCKI_A,RC_YMCKH_A,RC_YMCFK_A,RC_YMCKSI_A,RM_KBLACK_R";

// clang-format off
const Row kRows[] = {
    {1, "BBlackManagement", "LIST", "DRV;CUPS", true, "ALLBLACKPOINT", "NOBLACKPOINT,ALLBLACKPOINT,TEXTINBLACK,BMPBLACK"},
    {2, "BColorBrightness", "INT", "PRN;DRVP;CUPS", true, "10", "1,20"},
    {3, "BColorContrast", "INT", "PRN;DRVP;CUPS", true, "10", "1,20"},
    {4, "BDualDeposite", "LIST", "DRV;CONF", true, "OFF", "ON,OFF"},
    {5, "BHalftoning", "LIST", "DRVP;CUPS", true, "THRESHOLD", "THRESHOLD,FLOYD,DITHERING,CLUSTERED_DITHERING"},
    {6, "BMonochromeContrast", "INT", "PRN;DRVP;CUPS", true, "10", "1,20"},
    {7, "BOverlayContrast", "INT", "PRN;DRVP;CUPS", true, "10", "1,20"},
    {8, "BOverlayManagement", "LIST", "DRV;CUPS", true, "FULLVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH"},
    {9, "BOverlaySecondManagement", "LIST", "DRV;CONF", true, "NOVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH"},
    {10, "BPageRotate180", "LIST", "DRVP;CUPS", true, "OFF", "ON,OFF"},
    {11, "BRwErasingSpeed", "INT", "DRV;CONF", true, "10", "1,10"},
    {12, "BRwErasingTemperature", "INT", "DRV;CONF", true, "10", "1,20"},
    {13, "BRwManagement", "LIST", "DRV;CONF", true, "FULLREWRITE", "WRITEONLY,FULLREWRITE,BMPREWRITE"},
    {14, "BRwPrintingSpeed", "INT", "DRV;CONF", true, "10", "1,10"},
    {15, "BRwPrintingTemperature", "INT", "DRV;CONF", true, "10", "1,20"},
    {16, "BUvBrightness", "INT", "PRN;DRVP;CONF", true, "10", "1,20"},
    {17, "BUvContrast", "INT", "PRN;DRVP;CONF", true, "10", "1,20"},
    {18, "BUvManagement", "LIST", "DRV;CONF", true, "NOUV", "NOUV,BMPUV"},
    {19, "Duplex", "LIST", "DEV;DEVG;CUPS", true, "NONE", "NONE,HORIZONTAL"},
    {20, "FBlackManagement", "LIST", "DRV;CUPS", true, "ALLBLACKPOINT", "NOBLACKPOINT,ALLBLACKPOINT,TEXTINBLACK,BMPBLACK"},
    {21, "FColorBrightness", "INT", "PRN;DRVP;CUPS", true, "10", "1,20"},
    {22, "FColorContrast", "INT", "PRN;DRVP;CUPS", true, "10", "1,20"},
    {23, "FDualDeposite", "LIST", "DRV;CONF", true, "OFF", "ON,OFF"},
    {24, "FHalftoning", "LIST", "DRVP;CUPS", true, "THRESHOLD", "THRESHOLD,FLOYD,DITHERING,CLUSTERED_DITHERING"},
    {25, "FMonochromeContrast", "INT", "PRN;DRVP;CUPS", true, "10", "1,20"},
    {26, "FOverlayContrast", "INT", "PRN;DRVP;CUPS", true, "10", "1,20"},
    {27, "FOverlayManagement", "LIST", "DRV;CUPS", true, "FULLVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH"},
    {28, "FOverlaySecondManagement", "LIST", "DRV;CONF", true, "NOVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH"},
    {29, "FPageRotate180", "LIST", "DRVP;CUPS", true, "OFF", "ON,OFF"},
    {30, "FRwErasingSpeed", "INT", "DRV;CONF", true, "10", "1,10"},
    {31, "FRwErasingTemperature", "INT", "DRV;CONF", true, "10", "1,20"},
    {32, "FRwManagement", "LIST", "DRV;CONF", true, "FULLREWRITE", "WRITEONLY,FULLREWRITE,BMPREWRITE"},
    {33, "FRwPrintingSpeed", "INT", "DRV;CONF", true, "10", "1,10"},
    {34, "FRwPrintingTemperature", "INT", "DRV;CONF", true, "10", "1,20"},
    {35, "FUvBrightness", "INT", "PRN;DRVP;CONF", true, "10", "1,20"},
    {36, "FUvContrast", "INT", "PRN;DRVP;CONF", true, "10", "1,20"},
    {37, "FUvManagement", "LIST", "DRV;CONF", true, "NOUV", "NOUV,BMPUV"},
    {38, "GCardPreloading", "LIST", "PRN;DRV;CUPS", true, "OFF", "ON,OFF"},
    {39, "GDigitalScrambling", "LIST", "DRV;CONF", true, "OFF", "ON,OFF"},
    {40, "GDuplexType", "LIST", "DRV;CUPS", true, "DUPLEX_CC", "DUPLEX_CC,DUPLEX_CM,DUPLEX_MC,DUPLEX_MM"},
    {41, "GFeederCfg", "LIST", "DRV;CONF", true, "PRINTER", "PRINTER,AUTO,FEEDERA,FEEDERB,FEEDERC,FEEDERD,ALTERNATE,FEEDER1,FEEDER2,FEEDER3,FEEDER4,NONE"},
    {42, "GFeederPos", "LIST", "DRV;CONF", true, "PRINTER", "PRINTER,FEEDERA,FEEDERB,FEEDERC,FEEDERD,MIDDLE,OFF"},
    {43, "GHighQualityMode", "LIST", "DRV;CONF", true, "ON", "ON,OFF"},
    {44, "GInputTray", "LIST", "PRN;DRVP;CUPS", true, "PRINTER", "PRINTER,FEEDER,AUTO,MANUAL,HOPPER,BEZEL"},
    {45, "GMagCoercivity", "LIST", "PRN;DRVP;CUPS", true, "HICO", "OFF,LOCO,HICO"},
    {46, "GMagT1Encoding", "LIST", "PRN;DRV;CUPS", true, "NONE", "ISO1,ISO2,ISO3,SIPASS,C2,JIS2,C4,NONE"},
    {47, "GMagT2Encoding", "LIST", "PRN;DRV;CUPS", true, "NONE", "ISO1,ISO2,ISO3,SIPASS,C2,JIS2,C4,NONE"},
    {48, "GMagT3Encoding", "LIST", "PRN;DRV;CUPS", true, "NONE", "ISO1,ISO2,ISO3,SIPASS,C2,JIS2,C4,NONE"},
    {49, "GOutputTray", "LIST", "PRN;DRVP;CUPS", true, "PRINTER", "PRINTER,HOPPER,REAR,MANUAL,REJECT,BEZEL"},
    {50, "GPipeDetection", "LIST", "DRVP;CONF", true, "OFF", "OFF,DEFAULT,CUSTOM"},
    {51, "GRejectBox", "LIST", "PRN;DRVP;CUPS", true, "PRINTER", "PRINTER,DEFAULTREJECT,HOPPER,MANUAL,REJECT,BEZEL"},
    {52, "GRibbonType", "LIST", "PRN;DRV;CUPS", true, "RC_YMCKO", kRibbonCodes},
    {53, "GRwCard", "LIST", "PRN;DRV;CUPS", true, "MBLACK", "MBLACK,MBLUE,CUSTOM_FRONT,CUSTOM_DUPLEX"},
    {54, "GPrintingMode", "LIST", "PRN;DRV;CUPS", true, "D2T2", "D2T2,RW_2IN1"},
    {55, "GShortPanelManagement", "LIST", "DRV;CUPS", true, "OFF", "AUTO,CUSTOM,OFF"},
    {56, "GSmoothing", "LIST", "DRVP;CUPS", true, "ADVSMOOTH", "STDSMOOTH,ADVSMOOTH,NOSMOOTH"},
    {57, "GUvPremium", "LIST", "DRV;CONF", true, "ON", "ON,OFF"},
    {58, "IBBlackCustom", "TEXT", "DRVP;CONF", true, "", ""},
    {59, "IBBlackLevelValue", "INT", "DRVP;CONF", true, "249", "1,255"},
    {60, "IBColorProfile", "LIST", "DRVP;CONF", true, "STDPROFILE", "ADOBEPROFILE,STDPROFILE"},
    {61, "IBColorProfileCustom", "TEXT", "DRVP;CONF", true, "", ""},
    {62, "IBColorProfileContent", "BLOB", "REG;SOLO", false, "", ""},
    {63, "IBColorProfileMode", "LIST", "DRVP;CUPS", true, "DRIVERPROFILE", "NOPROFILE,DRIVERPROFILE,CUSTOM"},
    {64, "IBDarkLevelValue", "INT", "DRVP;CONF", true, "200", "0,255"},
    {65, "IBImageDensity", "TEXT", "DRV;CONF", true, "", ""},
    {66, "IBIqla", "TEXT", "DRV;CONF", true, "", ""},
    {67, "IBHeatLevel", "TEXT", "DRV;CONF", true, "", ""},
    {68, "IBNoTransferAreas", "TEXT", "DRVP;CONF", true, "", ""},
    {69, "IBOverlayCustom", "TEXT", "DRVP;CONF", true, "", ""},
    {70, "IBOverlayDefaultContent", "BLOB", "REG;SOLO", false, "", ""},
    {71, "IBOverlaySecondCustom", "TEXT", "DRVP;CONF", true, "", ""},
    {72, "IBOverlaySecondDefaultContent", "BLOB", "REG;SOLO", false, "", ""},
    {73, "IBRegionPrintingMode", "LIST", "DRV;CONF", true, "BLACK_COMPOSITE", "RESIN,BLACK_COMPOSITE"},
    {74, "IBRwCustom", "TEXT", "DRVP;CONF", true, "", ""},
    {75, "IBRwCustomBitmap", "BLOB", "REG;SOLO", false, "", ""},
    {76, "IBSendIQLA", "LIST", "DRVP;CONF", true, "OFF", "ON,OFF"},
    {77, "IBTextRegion", "TEXT", "DRVP;CONF", true, "", ""},
    {78, "IBThresholdValue", "INT", "DRVP;CONF", true, "128", "1,255"},
    {79, "IBUvContent", "BLOB", "REG;SOLO", false, "", ""},
    {80, "IBUvCustom", "TEXT", "DRVP;CONF", true, "", ""},
    {81, "IFBlackCustom", "TEXT", "DRVP;CONF", true, "", ""},
    {82, "IFBlackLevelValue", "INT", "DRVP;CONF", true, "249", "1,255"},
    {83, "IFColorProfile", "LIST", "DRVP;CONF", true, "STDPROFILE", "ADOBEPROFILE,STDPROFILE"},
    {84, "IFColorProfileCustom", "TEXT", "DRVP;CONF", true, "", ""},
    {85, "IFColorProfileContent", "BLOB", "REG;SOLO", false, "", ""},
    {86, "IFColorProfileMode", "LIST", "DRVP;CUPS", true, "DRIVERPROFILE", "NOPROFILE,DRIVERPROFILE,CUSTOM"},
    {87, "IFDarkLevelValue", "INT", "DRVP;CONF", true, "200", "0,255"},
    {88, "IFImageDensity", "TEXT", "DRV;CONF", true, "", ""},
    {89, "IFIqla", "TEXT", "DRV;CONF", true, "", ""},
    {90, "IFHeatLevel", "TEXT", "DRV;CONF", true, "", ""},
    {91, "IFNoTransferAreas", "TEXT", "DRVP;CONF", true, "", ""},
    {92, "IFOverlayCustom", "TEXT", "DRVP;CONF", true, "", ""},
    {93, "IFOverlayDefaultContent", "BLOB", "REG;SOLO", false, "", ""},
    {94, "IFOverlaySecondCustom", "TEXT", "DRVP;CONF", true, "", ""},
    {95, "IFOverlaySecondDefaultContent", "BLOB", "REG;SOLO", false, "", ""},
    {96, "IFRegionPrintingMode", "LIST", "DRV;CONF", true, "BLACK_COMPOSITE", "RESIN,BLACK_COMPOSITE"},
    {97, "IFRwCustom", "TEXT", "DRVP;CONF", true, "", ""},
    {98, "IFRwCustomBitmap", "BLOB", "REG;SOLO", false, "", ""},
    {99, "IFSendIQLA", "LIST", "DRVP;CONF", true, "OFF", "ON,OFF"},
    {100, "IFTextRegion", "TEXT", "DRVP;CONF", true, "", ""},
    {101, "IFUvContent", "BLOB", "REG;SOLO", false, "", ""},
    {102, "IFUvCustom", "TEXT", "DRVP;CONF", true, "", ""},
    {103, "IFThresholdValue", "INT", "DRVP;CONF", true, "128", "1,255"},
    {104, "IGBlackSub", "TEXT", "DRVP;CONF", true, "", ""},
    {105, "IG10milCardThickness", "LIST", "PRN;DRVP;CONF", true, "OFF", "ON,OFF"},
    {106, "IGDuplexPreset", "INT", "DRV;CONF", false, "0", "0,99"},
    {107, "IGIQLABC", "INT", "DRVP;CONF", true, "10", "0,20"},
    {108, "IGIQLABM", "INT", "DRVP;CONF", true, "10", "0,20"},
    {109, "IGIQLABY", "INT", "DRVP;CONF", true, "10", "0,20"},
    {110, "IGIQLACC", "INT", "DRVP;CONF", true, "10", "0,20"},
    {111, "IGIQLACM", "INT", "DRVP;CONF", true, "10", "0,20"},
    {112, "IGIQLACY", "INT", "DRVP;CONF", true, "10", "0,20"},
    {113, "IGMonoReaderType", "LIST", "DRVP;CONF", false, "REG", "REG,FILE"},
    {114, "IGMonochromeSpeed", "INT", "PRN;DRVP;CUPS", true, "10", "1,10"},
    {115, "IGRegionOrientation", "LIST", "DRV;CONF", true, "LANDSCAPE", "LANDSCAPE,PORTRAIT"},
    {116, "IGSendIQLA", "LIST", "DRVP;CONF", true, "OFF", "ON,OFF"},
    {117, "IGSendSpoolerSession", "LIST", "DRV;CONF", false, "ON", "ON,OFF"},
    {118, "IGDisableAutoEject", "LIST", "DRV;CONF", true, "OFF", "ON,OFF"},
    {119, "IGStrictPageSetup", "LIST", "DRVP;CONF", true, "OFF", "ON,OFF"},
    {120, "IGTextRectErr", "INT", "DRVP;CONF", true, "2", "0,20"},
    {121, "IOverlayCustomContentAfnor", "BLOB", "REG;SOLO", false, "", ""},
    {122, "IOverlayCustomContentIso", "BLOB", "REG;SOLO", false, "", ""},
    {123, "IOverlayCustomContentMag", "BLOB", "REG;SOLO", false, "", ""},
    {124, "IPipeDefinition", "TEXT", "DRV;CONF", false, "||", ""},
    {125, "IPostSmoothing", "LIST", "DRVP;CONF", true, "NOSMOOTH", "STDSMOOTH,ADVSMOOTH,NOSMOOTH"},
    {126, "ISendBlankPanel", "LIST", "DRV;CONF", true, "OFF", "ON,OFF"},
    {127, "IShortPanelShift", "INT", "DRVP;CONF", true, "3", "0,9999"},
    {128, "Orientation", "LIST", "DEV;DEVG;CUPS", true, "PORTRAIT", "LANDSCAPE_CC90,PORTRAIT"},
    {129, "RawData", "TEXT", "DRVP;CONF", false, "", ""},
    {130, "Resolution", "LIST", "DEV;DEVG;CUPS", true, "DPI300", "DPI300260,DPI300,DPI600300,DPI600,DPI1200300"},
    {131, "Track1Data", "TEXT", "DRVP;CONF", false, "", ""},
    {132, "Track2Data", "TEXT", "DRVP;CONF", false, "", ""},
    {133, "Track3Data", "TEXT", "DRVP;CONF", false, "", ""},
    {134, "PrinterIsManaged", "INT", "REG2;SOLO", false, "1", "0,1"},
    {135, "srvAddress", "TEXT", "REG2;SOLO", false, "", ""},
    {136, "UIMagTrackSettingMode", "INT", "REG2;CONF", false, "1", "0,1"},
    {137, "UIRibbonMode", "INT", "REG2;CONF", false, "1", "0,1"},
    {138, "UpdatedByDrv", "INT", "REG2;CONF", false, "0", "0,1"},
    {139, "UpdatedBySrv", "INT", "REG2;CONF", false, "0", "0,1"},
    {140, "GColorProfileMode", "LIST", "DRVP;CONF", true, "DEPRECATED", "NOPROFILE,DRIVERPROFILE,CUSTOM,DEPRECATED"},
    {141, "GColorProfile", "LIST", "DRVP;CONF", true, "STDPROFILE", "ADOBEPROFILE,STDPROFILE"},
    {142, "GColorProfileRendering", "LIST", "DRVP;CONF", true, "PERCEPTUAL", "PERCEPTUAL,SATURATION"},
    {143, "IGColorProfileCustom", "TEXT", "DRVP;CONF", true, "", ""},
    {144, "IGColorProfileContent", "BLOB", "REG;SOLO", false, "", ""},
    {145, "UIColorProfileName", "TEXT", "REG2;CONF", false, "", ""},
    {146, "UIBColorProfileName", "TEXT", "REG2;CONF", false, "", ""},
    {147, "UIFColorProfileName", "TEXT", "REG2;CONF", false, "", ""},
    {148, "PLScanImageDepth", "LIST", "DRV;CONF", false, "BPP32", "BPP8,BPP16,BPP24,BPP32"},
    {149, "PLScanImageResolution", "LIST", "DRV;CONF", false, "DPI300", "DPI300,DPI600"},
    {150, "PLScanImageFileFormat", "LIST", "DRV;CONF", false, "JPG", "JPG,BMP,PNG"},
    {151, "PLScanSpeed", "INT", "DRV;CONF", false, "20", "0,40"},
    {152, "PLScanOffset", "INT", "DRV;CONF", false, "20", "0,40"},
    {153, "PLScanCardSides", "LIST", "DRV;CONF", false, "FRONT_BACK", "FRONT_BACK,FRONT_ONLY,BACK_ONLY"},
    {154, "passthrough", "TEXT", "DRVP;CONF", false, "", ""},
    {155, "PaperSize", "LIST", "DEV;DEVG;CUPS", true, "CR80", "CR80,ISOCR80,CR120X50,CR150X50,MONTAROCR80"},
    {156, "FGamma", "LIST", "DRV;CUPS", true, "OFF", "ON,OFF"},
    {157, "FGammaFactor", "INT", "DRV;CUPS", true, "10", "0,100"},
    {158, "BGamma", "LIST", "DRV;CUPS", true, "OFF", "ON,OFF"},
    {159, "BGammaFactor", "INT", "DRV;CUPS", true, "10", "0,100"},
    {160, "FBlackPrinting", "LIST", "DRV;CUPS", true, "OFF", "ON,OFF"},
    {161, "BBlackPrinting", "LIST", "DRV;CUPS", true, "OFF", "ON,OFF"},
    {162, "FSilverManagement", "LIST", "DRV;CUPS", true, "NOSILVER", "NOSILVER"},
    {163, "IFSilverCustom", "TEXT", "DRVP;CONF", true, "", ""},
    {164, "BSilverManagement", "LIST", "DRV;CUPS", true, "NOSILVER", "NOSILVER"},
    {165, "IBSilverCustom", "TEXT", "DRVP;CONF", true, "", ""},
};
// clang-format on

// Every key name, 0 to 166.
const char* const kKeyNames[] = {
    "Unknown",
    "BBlackManagement",
    "BColorBrightness",
    "BColorContrast",
    "BDualDeposite",
    "BHalftoning",
    "BMonochromeContrast",
    "BOverlayContrast",
    "BOverlayManagement",
    "BOverlaySecondManagement",
    "BPageRotate180",
    "BRwErasingSpeed",
    "BRwErasingTemperature",
    "BRwManagement",
    "BRwPrintingSpeed",
    "BRwPrintingTemperature",
    "BUvBrightness",
    "BUvContrast",
    "BUvManagement",
    "Duplex",
    "FBlackManagement",
    "FColorBrightness",
    "FColorContrast",
    "FDualDeposite",
    "FHalftoning",
    "FMonochromeContrast",
    "FOverlayContrast",
    "FOverlayManagement",
    "FOverlaySecondManagement",
    "FPageRotate180",
    "FRwErasingSpeed",
    "FRwErasingTemperature",
    "FRwManagement",
    "FRwPrintingSpeed",
    "FRwPrintingTemperature",
    "FUvBrightness",
    "FUvContrast",
    "FUvManagement",
    "GCardPreloading",
    "GDigitalScrambling",
    "GDuplexType",
    "GFeederCfg",
    "GFeederPos",
    "GHighQualityMode",
    "GInputTray",
    "GMagCoercivity",
    "GMagT1Encoding",
    "GMagT2Encoding",
    "GMagT3Encoding",
    "GOutputTray",
    "GPipeDetection",
    "GRejectBox",
    "GRibbonType",
    "GRwCard",
    "GPrintingMode",
    "GShortPanelManagement",
    "GSmoothing",
    "GUvPremium",
    "IBBlackCustom",
    "IBBlackLevelValue",
    "IBColorProfile",
    "IBColorProfileCustom",
    "IBColorProfileContent",
    "IBColorProfileMode",
    "IBDarkLevelValue",
    "IBImageDensity",
    "IBIqla",
    "IBHeatLevel",
    "IBNoTransferAreas",
    "IBOverlayCustom",
    "IBOverlayDefaultContent",
    "IBOverlaySecondCustom",
    "IBOverlaySecondDefaultContent",
    "IBRegionPrintingMode",
    "IBRwCustom",
    "IBRwCustomBitmap",
    "IBSendIQLA",
    "IBTextRegion",
    "IBThresholdValue",
    "IBUvContent",
    "IBUvCustom",
    "IFBlackCustom",
    "IFBlackLevelValue",
    "IFColorProfile",
    "IFColorProfileCustom",
    "IFColorProfileContent",
    "IFColorProfileMode",
    "IFDarkLevelValue",
    "IFImageDensity",
    "IFIqla",
    "IFHeatLevel",
    "IFNoTransferAreas",
    "IFOverlayCustom",
    "IFOverlayDefaultContent",
    "IFOverlaySecondCustom",
    "IFOverlaySecondDefaultContent",
    "IFRegionPrintingMode",
    "IFRwCustom",
    "IFRwCustomBitmap",
    "IFSendIQLA",
    "IFTextRegion",
    "IFUvContent",
    "IFUvCustom",
    "IFThresholdValue",
    "IGBlackSub",
    "IG10milCardThickness",
    "IGDuplexPreset",
    "IGIQLABC",
    "IGIQLABM",
    "IGIQLABY",
    "IGIQLACC",
    "IGIQLACM",
    "IGIQLACY",
    "IGMonoReaderType",
    "IGMonochromeSpeed",
    "IGRegionOrientation",
    "IGSendIQLA",
    "IGSendSpoolerSession",
    "IGDisableAutoEject",
    "IGStrictPageSetup",
    "IGTextRectErr",
    "IOverlayCustomContentAfnor",
    "IOverlayCustomContentIso",
    "IOverlayCustomContentMag",
    "IPipeDefinition",
    "IPostSmoothing",
    "ISendBlankPanel",
    "IShortPanelShift",
    "Orientation",
    "RawData",
    "Resolution",
    "Track1Data",
    "Track2Data",
    "Track3Data",
    "PrinterIsManaged",
    "srvAddress",
    "UIMagTrackSettingMode",
    "UIRibbonMode",
    "UpdatedByDrv",
    "UpdatedBySrv",
    "GColorProfileMode",
    "GColorProfile",
    "GColorProfileRendering",
    "IGColorProfileCustom",
    "IGColorProfileContent",
    "UIColorProfileName",
    "UIBColorProfileName",
    "UIFColorProfileName",
    "PLScanImageDepth",
    "PLScanImageResolution",
    "PLScanImageFileFormat",
    "PLScanSpeed",
    "PLScanOffset",
    "PLScanCardSides",
    "passthrough",
    "PaperSize",
    "FGamma",
    "FGammaFactor",
    "BGamma",
    "BGammaFactor",
    "FBlackPrinting",
    "BBlackPrinting",
    "FSilverManagement",
    "IFSilverCustom",
    "BSilverManagement",
    "IBSilverCustom",
    "UIScannerActivation",
};

// Turns the connector names of a row into the bit mask that GetConnectors should return.
// "PRN;DRVP;CUPS" gives 8 + 32 + 2048 = 2088, and "REG;SOLO" gives 256 + 8192 = 8448.
int maskOf(const std::string& names)
{
    // The numbers are written out instead of taken from the library's constants, so a changed bit
    // value shows up as a failed comparison. The map is static and is built once, on the first
    // call.
    static const std::map<std::string, int> bits = {
        {"PRN", 8},   {"DRV", 16},   {"DRVP", 32},   {"DEV", 64},    {"DEVG", 128},
        {"REG", 256}, {"REG2", 512}, {"CUPS", 2048}, {"CONF", 4096}, {"SOLO", 8192},
    };
    int mask = 0;
    for (const std::string& name : nuvcore::StringUtils::split(names, ';')) {
        // Lookup with at throws std::out_of_range for a name that is not in the map, so a mistyped
        // connector stops the test instead of silently adding no bit. The operator [] would not
        // compile here because the map is const.
        mask |= bits.at(name);
    }
    return mask;
}

// Gives the number that GetType should return for a type name of kRows, again as a literal value,
// so renumbering the types in the library would be noticed. An unknown name throws, as in maskOf.
int typeOf(const std::string& name)
{
    static const std::map<std::string, int> types = {{"BLOB", 1}, {"LIST", 2}, {"INT", 3}, {"TEXT", 4}};
    return types.at(name);
}

// Walks the map and kRows in step, comparing row n with the nth definition. This relies on the map
// being iterated in ascending key order. A failed EXPECT lets the walk go on, so one run can
// report several wrong definitions, whereas a failed ASSERT ends the test.
TEST(AllSettingsTable, EveryDefinitionAsListed)
{
    const auto& settings = AllSettings::Get();
    // The sizes must agree before the walk begins: a surplus definition at the end of the map
    // would never be reached by a loop over the rows, and a surplus row would have no definition
    // to compare with.
    ASSERT_EQ(settings.size(), std::size(kRows));
    auto it = settings.begin();
    for (const Row& row : kRows) {
        // Adds the row's name to failure messages up to the end of this pass; without it they
        // would show only the differing values.
        SCOPED_TRACE(row.name);
        ASSERT_NE(it, settings.end());
        // The key is checked twice: here as the map's index and below as the key stored in the
        // setting itself. An entry filed under the wrong key would pass one check and fail the
        // other.
        EXPECT_EQ(static_cast<int>(it->first), row.key);
        const Setting& setting = it->second;
        EXPECT_EQ(static_cast<int>(setting.GetKey()), row.key);
        // A null name ends the test here, before the text comparison. EXPECT_STREQ then compares
        // characters, where EXPECT_EQ on two char pointers would compare addresses.
        ASSERT_NE(setting.GetKeyName(), nullptr);
        EXPECT_STREQ(setting.GetKeyName(), row.name);
        EXPECT_EQ(static_cast<int>(setting.GetType()), typeOf(row.type));
        // The masks must be equal, not merely overlap, so an additional connector in the
        // definition fails just like a lacking one.
        EXPECT_EQ(setting.GetConnectors(), maskOf(row.connectors));
        EXPECT_EQ(setting.IsPrnOption(), row.prnOption);
        // The default is read through both accessors, the string and the C string, which must give
        // the same text.
        EXPECT_EQ(setting.GetDefaultStringValue(), row.defaultValue);
        EXPECT_STREQ(setting.GetDefaultConstCharValue(), row.defaultValue);
        EXPECT_EQ(setting.GetAllowedValuesString(), row.allowed);
        // The list form must match the joined form after splitting at commas: "1,20" has to come
        // back as the two texts "1" and "20". For an empty text the expectation is whatever split
        // returns for it, so this line sets no separate rule for that case.
        EXPECT_EQ(setting.GetAllowedValues(), nuvcore::StringUtils::split(row.allowed, ','));
        // A global definition carries a default but no current value, even where the default is
        // not empty.
        EXPECT_EQ(setting.GetValue(), "");
        ++it;
    }
}

// Pins which settings have the save behavior RemoveIfDefault. The comparison runs over the
// complete map, so it fails both when a listed key lacks the behavior and when an unlisted key has
// it.
TEST(AllSettingsTable, OnlyTheSpoolerSessionAndTrackDataAreRemovedWhileDefault)
{
    // The numbers are keys of kRows: 117 is IGSendSpoolerSession, and 131 to 133 are Track1Data,
    // Track2Data and Track3Data.
    const std::vector<int> removed = {117, 131, 132, 133};
    for (const auto& [key, setting] : AllSettings::Get()) {
        const bool expected =
            std::find(removed.begin(), removed.end(), static_cast<int>(key)) != removed.end();
        EXPECT_EQ(setting.GetSaveBehavior() == nuvara::SaveBehavior::RemoveIfDefault, expected) << key;
    }
}

// Compares totals, which catches a type or print option changed in the definitions and in kRows
// alike. Adding a definition means raising one of the type counts, and the print option count too
// if it is one.
TEST(AllSettingsTable, CountsByTypeAndPrintOptions)
{
    std::map<int, int> byType;
    int prnOptions = 0;
    for (const auto& [key, setting] : AllSettings::Get()) {
        // The operator [] creates a missing counter with the value 0, so the first setting of a
        // type needs no special case.
        ++byType[setting.GetType()];
        prnOptions += setting.IsPrnOption() ? 1 : 0;
    }
    // The four counts add up to the number of rows: 70 + 45 + 36 + 14 = 165. A setting with some
    // other type would leave one of them short or the map larger than kRows.
    EXPECT_EQ(byType[NUVSETTINGS_TYPE_LIST], 70);
    EXPECT_EQ(byType[NUVSETTINGS_TYPE_INT], 45);
    EXPECT_EQ(byType[NUVSETTINGS_TYPE_TEXT], 36);
    EXPECT_EQ(byType[NUVSETTINGS_TYPE_BLOB], 14);
    // Of the 165 definitions, 38 are not print options: the 14 BLOB settings and 24 others, so 165
    // - 38 = 127.
    EXPECT_EQ(prnOptions, 127);
}

// A definition's own default must be one of its values, or a fresh setting
// could not be reset and saved.
TEST(AllSettingsTable, EveryDefaultIsAnAllowedValue)
{
    for (const auto& [key, definition] : AllSettings::Get()) {
        // TEXT and BLOB definitions have an empty allowed text in kRows, so there is no set of
        // values to test their default against. That leaves 70 LIST and 45 INT settings, 115 in
        // total.
        if (definition.GetType() != NUVSETTINGS_TYPE_LIST && definition.GetType() != NUVSETTINGS_TYPE_INT) {
            continue;
        }
        // The work is done on a copy, because the definitions are reached through a const
        // reference and resetting changes the setting.
        Setting setting = definition;
        setting.ResetToDefault();
        // For a LIST the default must be one of the names, for an INT it must lie within the
        // bounds: IFBlackLevelValue has 249 within 1 to 255. The next check confirms that the
        // reset really left the setting at its default.
        EXPECT_TRUE(setting.IsValidValue(setting.GetDefaultStringValue())) << setting.GetKeyName();
        EXPECT_TRUE(setting.IsDefaultValue()) << setting.GetKeyName();
    }
}

// A lookup that finds no definition must give a usable setting with the Unknown key instead of
// throwing. The test covers both forms of the lookup, by key and by name.
TEST(AllSettingsTable, KeysWithoutDefinitionGiveTheEmptySetting)
{
    // 0 is the Unknown key and 166 is UIScannerActivation, which has a name in kKeyNames but no
    // definition. 200 and -1 lie outside the named range of 0 to 166.
    for (const int key : {0, 166, 200, -1}) {
        const Setting& setting = AllSettings::GetGlobalSetting(static_cast<nuvsettings_key_e>(key));
        EXPECT_EQ(setting.GetKey(), NUVSETTINGS_KEY_Unknown) << key;
        EXPECT_EQ(setting.GetType(), NUVSETTINGS_TYPE_UNKNOWN) << key;
        EXPECT_EQ(setting.GetConnectors(), 0) << key;
        EXPECT_TRUE(setting.GetAllowedValues().empty()) << key;
        EXPECT_EQ(setting.GetDefaultStringValue(), "") << key;
    }
    // The first two names belong to keys without a definition. The lowercase and the misspelled
    // name show that a lookup needs the exact spelling, with case, and the empty name is a miss as
    // well.
    for (const char* name : {"Unknown", "UIScannerActivation", "bblackmanagement", "BBlackManagment", ""}) {
        EXPECT_EQ(AllSettings::GetGlobalSetting(std::string(name)).GetKey(), NUVSETTINGS_KEY_Unknown) << name;
    }
    // Comparing addresses shows that a miss by key and a miss by name return the same object, not
    // two settings that merely look equal.
    EXPECT_EQ(&AllSettings::GetGlobalSetting(NUVSETTINGS_KEY_Unknown),
              &AllSettings::GetGlobalSetting(std::string("nothing")));
}

// Checks the hits, where the test above checks the misses. PLScanSpeed is tried because its
// default of 20 and bounds of 0 to 40 make a mix-up with another entry easy to see.
TEST(AllSettingsTable, LookupByName)
{
    const Setting& speed = AllSettings::GetGlobalSetting(std::string("PLScanSpeed"));
    EXPECT_EQ(static_cast<int>(speed.GetKey()), 151);
    EXPECT_EQ(speed.GetAllowedValuesString(), "0,40");
    EXPECT_EQ(speed.GetDefaultStringValue(), "20");
    // The lookup by name must return the entry that lives in the map, not a copy of it. The line
    // after it requires that repeated calls of Get return the same map.
    EXPECT_EQ(&AllSettings::GetGlobalSetting(std::string("BBlackManagement")),
              &AllSettings::Get().at(NUVSETTINGS_KEY_BBlackManagement));
    EXPECT_EQ(&AllSettings::Get(), &AllSettings::Get());
}

// Checks both directions of the name translation for keys 0 to 166. Keys 0 and 166 are included
// although they have no definition: having a name and having a definition are separate matters.
TEST(AllSettingsTable, EveryKeyHasItsName)
{
    // 167 is the 165 defined keys plus Unknown and UIScannerActivation. The loop indexes kKeyNames
    // up to 166, so a shorter array has to end the test here before it is read past its end.
    ASSERT_EQ(std::size(kKeyNames), 167u);
    for (int key = 0; key < 167; ++key) {
        const char* name = nuvara::SettingsUtils::keyToString(static_cast<nuvsettings_key_e>(key));
        ASSERT_NE(name, nullptr) << key;
        EXPECT_STREQ(name, kKeyNames[key]);
        // The way back starts from the expected name in kKeyNames, not from the text just
        // returned, so an error in one direction cannot hide an error in the other.
        EXPECT_EQ(static_cast<int>(nuvara::SettingsUtils::keyFromString(kKeyNames[key])), key);
    }
}

} // namespace
