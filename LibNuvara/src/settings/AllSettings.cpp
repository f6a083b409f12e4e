#include <nuvara/settings/AllSettings.h>

#include <nuvara/settings/SettingsUtils.h>

namespace nuvara {

namespace {

constexpr int PRN = NUVSETTINGS_CONNECTOR_PRN;
constexpr int DRV = NUVSETTINGS_CONNECTOR_DRV;
constexpr int DRVP = NUVSETTINGS_CONNECTOR_DRVP;
constexpr int DEV = NUVSETTINGS_CONNECTOR_DEV;
constexpr int DEVG = NUVSETTINGS_CONNECTOR_DEVG;
constexpr int REG = NUVSETTINGS_CONNECTOR_REG;
constexpr int REG2 = NUVSETTINGS_CONNECTOR_REG2;
constexpr int CUPS = NUVSETTINGS_CONNECTOR_CUPS;
constexpr int CONF = NUVSETTINGS_CONNECTOR_CONF;
constexpr int SOLO = NUVSETTINGS_CONNECTOR_SOLO;

constexpr nuvsettings_type_e BLOB = NUVSETTINGS_TYPE_BLOB;
constexpr nuvsettings_type_e LIST = NUVSETTINGS_TYPE_LIST;
constexpr nuvsettings_type_e INT = NUVSETTINGS_TYPE_INT;
constexpr nuvsettings_type_e TEXT = NUVSETTINGS_TYPE_TEXT;

// The ribbon codes in the value order of GRibbonType.
constexpr const char* kRibbonCodes =
    "RC_YMCKI,RC_YMCKKI,RC_YMCFK,RC_YMCK,RC_YMCKK,RC_YMCKO,RC_YMCKOS,RC_YMCKOS13,RC_YMCKOK,RC_YMCKOKS13,"
    "RC_YMCKOKOS,RC_YMCKOO,RM_KO,RM_KBLACK,RM_KWHITE,RM_KRED,RM_KGREEN,RM_KBLUE,RM_KSCRATCH,RM_KMETALSILVER,"
    "RM_KMETALGOLD,RM_KSIGNATURE,RM_KWAX,RM_KPREMIUM,RM_KRMS,RM_HOLO,RM_SOKO,RM_SO,RC_YMCK_A,RC_YMCKK_A,"
    "RC_YMCKI_A,RC_YMCKH_A,RC_YMCFK_A,RC_YMCKSI_A,RM_KBLACK_R";

struct Definition
{
    nuvsettings_key_e key;
    bool prnOption;
    int connectors;
    nuvsettings_type_e type;
    const char* defaultValue;
    const char* allowed;
    SaveBehavior saveBehavior;
};

SettingsMap buildGlobalSettings()
{
    // Key, print option, stores, type, default, allowed values, save behaviour.
    // clang-format off
    static const Definition definitions[] = {
        {NUVSETTINGS_KEY_BBlackManagement, true, DRV | CUPS, LIST, "ALLBLACKPOINT", "NOBLACKPOINT,ALLBLACKPOINT,TEXTINBLACK,BMPBLACK", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BColorBrightness, true, PRN | DRVP | CUPS, INT, "10", "1,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BColorContrast, true, PRN | DRVP | CUPS, INT, "10", "1,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BDualDeposite, true, DRV | CONF, LIST, "OFF", "ON,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BHalftoning, true, DRVP | CUPS, LIST, "THRESHOLD", "THRESHOLD,FLOYD,DITHERING,CLUSTERED_DITHERING", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BMonochromeContrast, true, PRN | DRVP | CUPS, INT, "10", "1,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BOverlayContrast, true, PRN | DRVP | CUPS, INT, "10", "1,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BOverlayManagement, true, DRV | CUPS, LIST, "FULLVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BOverlaySecondManagement, true, DRV | CONF, LIST, "NOVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BPageRotate180, true, DRVP | CUPS, LIST, "OFF", "ON,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BRwErasingSpeed, true, DRV | CONF, INT, "10", "1,10", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BRwErasingTemperature, true, DRV | CONF, INT, "10", "1,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BRwManagement, true, DRV | CONF, LIST, "FULLREWRITE", "WRITEONLY,FULLREWRITE,BMPREWRITE", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BRwPrintingSpeed, true, DRV | CONF, INT, "10", "1,10", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BRwPrintingTemperature, true, DRV | CONF, INT, "10", "1,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BUvBrightness, true, PRN | DRVP | CONF, INT, "10", "1,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BUvContrast, true, PRN | DRVP | CONF, INT, "10", "1,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BUvManagement, true, DRV | CONF, LIST, "NOUV", "NOUV,BMPUV", SaveBehavior::Always},
        {NUVSETTINGS_KEY_Duplex, true, DEV | DEVG | CUPS, LIST, "NONE", "NONE,HORIZONTAL", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FBlackManagement, true, DRV | CUPS, LIST, "ALLBLACKPOINT", "NOBLACKPOINT,ALLBLACKPOINT,TEXTINBLACK,BMPBLACK", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FColorBrightness, true, PRN | DRVP | CUPS, INT, "10", "1,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FColorContrast, true, PRN | DRVP | CUPS, INT, "10", "1,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FDualDeposite, true, DRV | CONF, LIST, "OFF", "ON,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FHalftoning, true, DRVP | CUPS, LIST, "THRESHOLD", "THRESHOLD,FLOYD,DITHERING,CLUSTERED_DITHERING", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FMonochromeContrast, true, PRN | DRVP | CUPS, INT, "10", "1,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FOverlayContrast, true, PRN | DRVP | CUPS, INT, "10", "1,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FOverlayManagement, true, DRV | CUPS, LIST, "FULLVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FOverlaySecondManagement, true, DRV | CONF, LIST, "NOVARNISH", "NOVARNISH,FULLVARNISH,BMPVARNISH", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FPageRotate180, true, DRVP | CUPS, LIST, "OFF", "ON,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FRwErasingSpeed, true, DRV | CONF, INT, "10", "1,10", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FRwErasingTemperature, true, DRV | CONF, INT, "10", "1,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FRwManagement, true, DRV | CONF, LIST, "FULLREWRITE", "WRITEONLY,FULLREWRITE,BMPREWRITE", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FRwPrintingSpeed, true, DRV | CONF, INT, "10", "1,10", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FRwPrintingTemperature, true, DRV | CONF, INT, "10", "1,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FUvBrightness, true, PRN | DRVP | CONF, INT, "10", "1,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FUvContrast, true, PRN | DRVP | CONF, INT, "10", "1,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FUvManagement, true, DRV | CONF, LIST, "NOUV", "NOUV,BMPUV", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GCardPreloading, true, PRN | DRV | CUPS, LIST, "OFF", "ON,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GDigitalScrambling, true, DRV | CONF, LIST, "OFF", "ON,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GDuplexType, true, DRV | CUPS, LIST, "DUPLEX_CC", "DUPLEX_CC,DUPLEX_CM,DUPLEX_MC,DUPLEX_MM", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GFeederCfg, true, DRV | CONF, LIST, "PRINTER", "PRINTER,AUTO,FEEDERA,FEEDERB,FEEDERC,FEEDERD,ALTERNATE,FEEDER1,FEEDER2,FEEDER3,FEEDER4,NONE", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GFeederPos, true, DRV | CONF, LIST, "PRINTER", "PRINTER,FEEDERA,FEEDERB,FEEDERC,FEEDERD,MIDDLE,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GHighQualityMode, true, DRV | CONF, LIST, "ON", "ON,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GInputTray, true, PRN | DRVP | CUPS, LIST, "PRINTER", "PRINTER,FEEDER,AUTO,MANUAL,HOPPER,BEZEL", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GMagCoercivity, true, PRN | DRVP | CUPS, LIST, "HICO", "OFF,LOCO,HICO", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GMagT1Encoding, true, PRN | DRV | CUPS, LIST, "NONE", "ISO1,ISO2,ISO3,SIPASS,C2,JIS2,C4,NONE", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GMagT2Encoding, true, PRN | DRV | CUPS, LIST, "NONE", "ISO1,ISO2,ISO3,SIPASS,C2,JIS2,C4,NONE", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GMagT3Encoding, true, PRN | DRV | CUPS, LIST, "NONE", "ISO1,ISO2,ISO3,SIPASS,C2,JIS2,C4,NONE", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GOutputTray, true, PRN | DRVP | CUPS, LIST, "PRINTER", "PRINTER,HOPPER,REAR,MANUAL,REJECT,BEZEL", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GPipeDetection, true, DRVP | CONF, LIST, "OFF", "OFF,DEFAULT,CUSTOM", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GRejectBox, true, PRN | DRVP | CUPS, LIST, "PRINTER", "PRINTER,DEFAULTREJECT,HOPPER,MANUAL,REJECT,BEZEL", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GRibbonType, true, PRN | DRV | CUPS, LIST, "RC_YMCKO", kRibbonCodes, SaveBehavior::Always},
        {NUVSETTINGS_KEY_GRwCard, true, PRN | DRV | CUPS, LIST, "MBLACK", "MBLACK,MBLUE,CUSTOM_FRONT,CUSTOM_DUPLEX", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GPrintingMode, true, PRN | DRV | CUPS, LIST, "D2T2", "D2T2,RW_2IN1", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GShortPanelManagement, true, DRV | CUPS, LIST, "OFF", "AUTO,CUSTOM,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GSmoothing, true, DRVP | CUPS, LIST, "ADVSMOOTH", "STDSMOOTH,ADVSMOOTH,NOSMOOTH", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GUvPremium, true, DRV | CONF, LIST, "ON", "ON,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBBlackCustom, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBBlackLevelValue, true, DRVP | CONF, INT, "249", "1,255", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBColorProfile, true, DRVP | CONF, LIST, "STDPROFILE", "ADOBEPROFILE,STDPROFILE", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBColorProfileCustom, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBColorProfileContent, false, REG | SOLO, BLOB, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBColorProfileMode, true, DRVP | CUPS, LIST, "DRIVERPROFILE", "NOPROFILE,DRIVERPROFILE,CUSTOM", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBDarkLevelValue, true, DRVP | CONF, INT, "200", "0,255", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBImageDensity, true, DRV | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBIqla, true, DRV | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBHeatLevel, true, DRV | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBNoTransferAreas, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBOverlayCustom, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBOverlayDefaultContent, false, REG | SOLO, BLOB, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBOverlaySecondCustom, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBOverlaySecondDefaultContent, false, REG | SOLO, BLOB, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBRegionPrintingMode, true, DRV | CONF, LIST, "BLACK_COMPOSITE", "RESIN,BLACK_COMPOSITE", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBRwCustom, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBRwCustomBitmap, false, REG | SOLO, BLOB, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBSendIQLA, true, DRVP | CONF, LIST, "OFF", "ON,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBTextRegion, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBThresholdValue, true, DRVP | CONF, INT, "128", "1,255", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBUvContent, false, REG | SOLO, BLOB, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBUvCustom, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFBlackCustom, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFBlackLevelValue, true, DRVP | CONF, INT, "249", "1,255", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFColorProfile, true, DRVP | CONF, LIST, "STDPROFILE", "ADOBEPROFILE,STDPROFILE", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFColorProfileCustom, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFColorProfileContent, false, REG | SOLO, BLOB, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFColorProfileMode, true, DRVP | CUPS, LIST, "DRIVERPROFILE", "NOPROFILE,DRIVERPROFILE,CUSTOM", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFDarkLevelValue, true, DRVP | CONF, INT, "200", "0,255", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFImageDensity, true, DRV | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFIqla, true, DRV | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFHeatLevel, true, DRV | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFNoTransferAreas, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFOverlayCustom, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFOverlayDefaultContent, false, REG | SOLO, BLOB, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFOverlaySecondCustom, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFOverlaySecondDefaultContent, false, REG | SOLO, BLOB, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFRegionPrintingMode, true, DRV | CONF, LIST, "BLACK_COMPOSITE", "RESIN,BLACK_COMPOSITE", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFRwCustom, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFRwCustomBitmap, false, REG | SOLO, BLOB, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFSendIQLA, true, DRVP | CONF, LIST, "OFF", "ON,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFTextRegion, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFUvContent, false, REG | SOLO, BLOB, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFUvCustom, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFThresholdValue, true, DRVP | CONF, INT, "128", "1,255", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IGBlackSub, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IG10milCardThickness, true, PRN | DRVP | CONF, LIST, "OFF", "ON,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IGDuplexPreset, false, DRV | CONF, INT, "0", "0,99", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IGIQLABC, true, DRVP | CONF, INT, "10", "0,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IGIQLABM, true, DRVP | CONF, INT, "10", "0,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IGIQLABY, true, DRVP | CONF, INT, "10", "0,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IGIQLACC, true, DRVP | CONF, INT, "10", "0,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IGIQLACM, true, DRVP | CONF, INT, "10", "0,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IGIQLACY, true, DRVP | CONF, INT, "10", "0,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IGMonoReaderType, false, DRVP | CONF, LIST, "REG", "REG,FILE", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IGMonochromeSpeed, true, PRN | DRVP | CUPS, INT, "10", "1,10", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IGRegionOrientation, true, DRV | CONF, LIST, "LANDSCAPE", "LANDSCAPE,PORTRAIT", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IGSendIQLA, true, DRVP | CONF, LIST, "OFF", "ON,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IGSendSpoolerSession, false, DRV | CONF, LIST, "ON", "ON,OFF", SaveBehavior::RemoveIfDefault},
        {NUVSETTINGS_KEY_IGDisableAutoEject, true, DRV | CONF, LIST, "OFF", "ON,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IGStrictPageSetup, true, DRVP | CONF, LIST, "OFF", "ON,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IGTextRectErr, true, DRVP | CONF, INT, "2", "0,20", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IOverlayCustomContentAfnor, false, REG | SOLO, BLOB, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IOverlayCustomContentIso, false, REG | SOLO, BLOB, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IOverlayCustomContentMag, false, REG | SOLO, BLOB, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IPipeDefinition, false, DRV | CONF, TEXT, "||", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IPostSmoothing, true, DRVP | CONF, LIST, "NOSMOOTH", "STDSMOOTH,ADVSMOOTH,NOSMOOTH", SaveBehavior::Always},
        {NUVSETTINGS_KEY_ISendBlankPanel, true, DRV | CONF, LIST, "OFF", "ON,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IShortPanelShift, true, DRVP | CONF, INT, "3", "0,9999", SaveBehavior::Always},
        {NUVSETTINGS_KEY_Orientation, true, DEV | DEVG | CUPS, LIST, "PORTRAIT", "LANDSCAPE_CC90,PORTRAIT", SaveBehavior::Always},
        {NUVSETTINGS_KEY_RawData, false, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_Resolution, true, DEV | DEVG | CUPS, LIST, "DPI300", "DPI300260,DPI300,DPI600300,DPI600,DPI1200300", SaveBehavior::Always},
        {NUVSETTINGS_KEY_Track1Data, false, DRVP | CONF, TEXT, "", "", SaveBehavior::RemoveIfDefault},
        {NUVSETTINGS_KEY_Track2Data, false, DRVP | CONF, TEXT, "", "", SaveBehavior::RemoveIfDefault},
        {NUVSETTINGS_KEY_Track3Data, false, DRVP | CONF, TEXT, "", "", SaveBehavior::RemoveIfDefault},
        {NUVSETTINGS_KEY_PrinterIsManaged, false, REG2 | SOLO, INT, "1", "0,1", SaveBehavior::Always},
        {NUVSETTINGS_KEY_srvAddress, false, REG2 | SOLO, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_UIMagTrackSettingMode, false, REG2 | CONF, INT, "1", "0,1", SaveBehavior::Always},
        {NUVSETTINGS_KEY_UIRibbonMode, false, REG2 | CONF, INT, "1", "0,1", SaveBehavior::Always},
        {NUVSETTINGS_KEY_UpdatedByDrv, false, REG2 | CONF, INT, "0", "0,1", SaveBehavior::Always},
        {NUVSETTINGS_KEY_UpdatedBySrv, false, REG2 | CONF, INT, "0", "0,1", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GColorProfileMode, true, DRVP | CONF, LIST, "DEPRECATED", "NOPROFILE,DRIVERPROFILE,CUSTOM,DEPRECATED", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GColorProfile, true, DRVP | CONF, LIST, "STDPROFILE", "ADOBEPROFILE,STDPROFILE", SaveBehavior::Always},
        {NUVSETTINGS_KEY_GColorProfileRendering, true, DRVP | CONF, LIST, "PERCEPTUAL", "PERCEPTUAL,SATURATION", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IGColorProfileCustom, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IGColorProfileContent, false, REG | SOLO, BLOB, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_UIColorProfileName, false, REG2 | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_UIBColorProfileName, false, REG2 | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_UIFColorProfileName, false, REG2 | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_PLScanImageDepth, false, DRV | CONF, LIST, "BPP32", "BPP8,BPP16,BPP24,BPP32", SaveBehavior::Always},
        {NUVSETTINGS_KEY_PLScanImageResolution, false, DRV | CONF, LIST, "DPI300", "DPI300,DPI600", SaveBehavior::Always},
        {NUVSETTINGS_KEY_PLScanImageFileFormat, false, DRV | CONF, LIST, "JPG", "JPG,BMP,PNG", SaveBehavior::Always},
        {NUVSETTINGS_KEY_PLScanSpeed, false, DRV | CONF, INT, "20", "0,40", SaveBehavior::Always},
        {NUVSETTINGS_KEY_PLScanOffset, false, DRV | CONF, INT, "20", "0,40", SaveBehavior::Always},
        {NUVSETTINGS_KEY_PLScanCardSides, false, DRV | CONF, LIST, "FRONT_BACK", "FRONT_BACK,FRONT_ONLY,BACK_ONLY", SaveBehavior::Always},
        {NUVSETTINGS_KEY_passthrough, false, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_PaperSize, true, DEV | DEVG | CUPS, LIST, "CR80", "CR80,ISOCR80,CR120X50,CR150X50,MONTAROCR80", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FGamma, true, DRV | CUPS, LIST, "OFF", "ON,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FGammaFactor, true, DRV | CUPS, INT, "10", "0,100", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BGamma, true, DRV | CUPS, LIST, "OFF", "ON,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BGammaFactor, true, DRV | CUPS, INT, "10", "0,100", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FBlackPrinting, true, DRV | CUPS, LIST, "OFF", "ON,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BBlackPrinting, true, DRV | CUPS, LIST, "OFF", "ON,OFF", SaveBehavior::Always},
        {NUVSETTINGS_KEY_FSilverManagement, true, DRV | CUPS, LIST, "NOSILVER", "NOSILVER", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IFSilverCustom, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
        {NUVSETTINGS_KEY_BSilverManagement, true, DRV | CUPS, LIST, "NOSILVER", "NOSILVER", SaveBehavior::Always},
        {NUVSETTINGS_KEY_IBSilverCustom, true, DRVP | CONF, TEXT, "", "", SaveBehavior::Always},
    };
    // clang-format on
    SettingsMap settings;
    for (const Definition& d : definitions) {
        settings.emplace(d.key, Setting(d.key, d.prnOption, d.connectors, d.type,
                                        Setting::DefaultValue(d.defaultValue), d.allowed, d.saveBehavior));
    }
    return settings;
}

} // namespace

const SettingsMap& AllSettings::Get()
{
    static const SettingsMap settings = buildGlobalSettings();
    return settings;
}

const Setting& AllSettings::GetGlobalSetting(nuvsettings_key_e key)
{
    static const Setting empty;
    const SettingsMap& settings = Get();
    const auto it = settings.find(key);
    return it != settings.end() ? it->second : empty;
}

const Setting& AllSettings::GetGlobalSetting(const std::string& keyName)
{
    return GetGlobalSetting(SettingsUtils::keyFromString(keyName));
}

SettingsMap toMap(const std::list<Setting>& settings)
{
    SettingsMap table;
    for (const Setting& setting : settings) {
        table[setting.GetKey()] = setting;
    }
    return table;
}

SettingsMap merge(const std::list<SettingsMap>& tables)
{
    SettingsMap merged;
    for (const SettingsMap& table : tables) {
        for (const auto& [key, setting] : table) {
            merged[key] = setting;
        }
    }
    return merged;
}

} // namespace nuvara
