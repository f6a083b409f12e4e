#pragma once

// The rows of the two base tables that joined tables start from, typed in
// once for every test of a table built from them: a key alone keeps its
// global definition; a default and allowed values text are the table's own.

#include "SettingsTableCheck.h"

namespace settingstablerows {

using settingstablecheck::ExpectedRow;

// The common base table; no model selects it.
inline const ExpectedRow kCommonBaseRows[] = {
    {NUVSETTINGS_KEY_BBlackManagement, "ALLBLACKPOINT", "NOBLACKPOINT,ALLBLACKPOINT,TEXTINBLACK,BMPBLACK"},
    {NUVSETTINGS_KEY_BColorBrightness},
    {NUVSETTINGS_KEY_BColorContrast},
    {NUVSETTINGS_KEY_BHalftoning, "THRESHOLD", "THRESHOLD,FLOYD,DITHERING,CLUSTERED_DITHERING"},
    {NUVSETTINGS_KEY_BMonochromeContrast},
    {NUVSETTINGS_KEY_BPageRotate180, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_Duplex, "NONE", "NONE,HORIZONTAL"},
    {NUVSETTINGS_KEY_FBlackManagement, "ALLBLACKPOINT", "NOBLACKPOINT,ALLBLACKPOINT,TEXTINBLACK,BMPBLACK"},
    {NUVSETTINGS_KEY_FColorBrightness},
    {NUVSETTINGS_KEY_FColorContrast},
    {NUVSETTINGS_KEY_FHalftoning, "THRESHOLD", "THRESHOLD,FLOYD,DITHERING,CLUSTERED_DITHERING"},
    {NUVSETTINGS_KEY_FMonochromeContrast},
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
    {NUVSETTINGS_KEY_IGMonoReaderType, "REG", "REG,FILE"},
    {NUVSETTINGS_KEY_IGRegionOrientation},
    {NUVSETTINGS_KEY_IGSendSpoolerSession, "ON", "ON,OFF"},
    {NUVSETTINGS_KEY_IGStrictPageSetup, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_IGTextRectErr},
    {NUVSETTINGS_KEY_IPostSmoothing, "NOSMOOTH", "STDSMOOTH,ADVSMOOTH,NOSMOOTH"},
    {NUVSETTINGS_KEY_Orientation, "PORTRAIT", "LANDSCAPE_CC90,PORTRAIT"},
    {NUVSETTINGS_KEY_PaperSize, "CR80", "CR80,ISOCR80"},
    {NUVSETTINGS_KEY_PrinterIsManaged},
    {NUVSETTINGS_KEY_RawData},
    {NUVSETTINGS_KEY_Resolution, "DPI300", "DPI300,DPI600300,DPI1200300"},
    {NUVSETTINGS_KEY_UIRibbonMode},
    {NUVSETTINGS_KEY_UpdatedByDrv},
    {NUVSETTINGS_KEY_UpdatedBySrv},
    {NUVSETTINGS_KEY_srvAddress},
    {NUVSETTINGS_KEY_ISendBlankPanel},
};

// The magnetic-encoding base table, which the Brisca table joins.
inline const ExpectedRow kEncoderBaseRows[] = {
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

} // namespace settingstablerows
