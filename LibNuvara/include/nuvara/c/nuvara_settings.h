#ifndef NUVARA_SETTINGS_H
#define NUVARA_SETTINGS_H

#include <nuvara/c/nuvara_device_types.h>
#include <nuvara/c/nuvara_face.h>

#include <stdbool.h>
#include <stddef.h>

/*
 * Enumerations of the settings model: the setting keys, the value types and
 * the stores (connectors) that hold a setting.
 *
 * Enumerators are NUVSETTINGS_<STEM>_<NAME>: the stem is the type's name
 * without "nuvsettings_" and "_e" in upper case, the name is the text that
 * nuvara::SettingsUtils gives for the value (key 1 is
 * NUVSETTINGS_KEY_BBlackManagement, "BBlackManagement"). The numbers are
 * shared by every program, file and protocol that names a setting and never
 * change.
 */

/* In C++ the enumerations are 32-bit signed, as in C: any int is a value of
 * the type (an unnamed number or a mask of several connectors included). */
#ifdef __cplusplus
#define NUVSETTINGS_ENUM_BASE : int
#else
#define NUVSETTINGS_ENUM_BASE
#endif

/* Setting keys, 0 to 166 without gaps. 0 is no setting; 166 has a name but
 * no definition. */
typedef enum nuvsettings_key_e NUVSETTINGS_ENUM_BASE
{
    NUVSETTINGS_KEY_Unknown = 0,
    NUVSETTINGS_KEY_BBlackManagement = 1,
    NUVSETTINGS_KEY_BColorBrightness = 2,
    NUVSETTINGS_KEY_BColorContrast = 3,
    NUVSETTINGS_KEY_BDualDeposite = 4,
    NUVSETTINGS_KEY_BHalftoning = 5,
    NUVSETTINGS_KEY_BMonochromeContrast = 6,
    NUVSETTINGS_KEY_BOverlayContrast = 7,
    NUVSETTINGS_KEY_BOverlayManagement = 8,
    NUVSETTINGS_KEY_BOverlaySecondManagement = 9,
    NUVSETTINGS_KEY_BPageRotate180 = 10,
    NUVSETTINGS_KEY_BRwErasingSpeed = 11,
    NUVSETTINGS_KEY_BRwErasingTemperature = 12,
    NUVSETTINGS_KEY_BRwManagement = 13,
    NUVSETTINGS_KEY_BRwPrintingSpeed = 14,
    NUVSETTINGS_KEY_BRwPrintingTemperature = 15,
    NUVSETTINGS_KEY_BUvBrightness = 16,
    NUVSETTINGS_KEY_BUvContrast = 17,
    NUVSETTINGS_KEY_BUvManagement = 18,
    NUVSETTINGS_KEY_Duplex = 19,
    NUVSETTINGS_KEY_FBlackManagement = 20,
    NUVSETTINGS_KEY_FColorBrightness = 21,
    NUVSETTINGS_KEY_FColorContrast = 22,
    NUVSETTINGS_KEY_FDualDeposite = 23,
    NUVSETTINGS_KEY_FHalftoning = 24,
    NUVSETTINGS_KEY_FMonochromeContrast = 25,
    NUVSETTINGS_KEY_FOverlayContrast = 26,
    NUVSETTINGS_KEY_FOverlayManagement = 27,
    NUVSETTINGS_KEY_FOverlaySecondManagement = 28,
    NUVSETTINGS_KEY_FPageRotate180 = 29,
    NUVSETTINGS_KEY_FRwErasingSpeed = 30,
    NUVSETTINGS_KEY_FRwErasingTemperature = 31,
    NUVSETTINGS_KEY_FRwManagement = 32,
    NUVSETTINGS_KEY_FRwPrintingSpeed = 33,
    NUVSETTINGS_KEY_FRwPrintingTemperature = 34,
    NUVSETTINGS_KEY_FUvBrightness = 35,
    NUVSETTINGS_KEY_FUvContrast = 36,
    NUVSETTINGS_KEY_FUvManagement = 37,
    NUVSETTINGS_KEY_GCardPreloading = 38,
    NUVSETTINGS_KEY_GDigitalScrambling = 39,
    NUVSETTINGS_KEY_GDuplexType = 40,
    NUVSETTINGS_KEY_GFeederCfg = 41,
    NUVSETTINGS_KEY_GFeederPos = 42,
    NUVSETTINGS_KEY_GHighQualityMode = 43,
    NUVSETTINGS_KEY_GInputTray = 44,
    NUVSETTINGS_KEY_GMagCoercivity = 45,
    NUVSETTINGS_KEY_GMagT1Encoding = 46,
    NUVSETTINGS_KEY_GMagT2Encoding = 47,
    NUVSETTINGS_KEY_GMagT3Encoding = 48,
    NUVSETTINGS_KEY_GOutputTray = 49,
    NUVSETTINGS_KEY_GPipeDetection = 50,
    NUVSETTINGS_KEY_GRejectBox = 51,
    NUVSETTINGS_KEY_GRibbonType = 52,
    NUVSETTINGS_KEY_GRwCard = 53,
    NUVSETTINGS_KEY_GPrintingMode = 54,
    NUVSETTINGS_KEY_GShortPanelManagement = 55,
    NUVSETTINGS_KEY_GSmoothing = 56,
    NUVSETTINGS_KEY_GUvPremium = 57,
    NUVSETTINGS_KEY_IBBlackCustom = 58,
    NUVSETTINGS_KEY_IBBlackLevelValue = 59,
    NUVSETTINGS_KEY_IBColorProfile = 60,
    NUVSETTINGS_KEY_IBColorProfileCustom = 61,
    NUVSETTINGS_KEY_IBColorProfileContent = 62,
    NUVSETTINGS_KEY_IBColorProfileMode = 63,
    NUVSETTINGS_KEY_IBDarkLevelValue = 64,
    NUVSETTINGS_KEY_IBImageDensity = 65,
    NUVSETTINGS_KEY_IBIqla = 66,
    NUVSETTINGS_KEY_IBHeatLevel = 67,
    NUVSETTINGS_KEY_IBNoTransferAreas = 68,
    NUVSETTINGS_KEY_IBOverlayCustom = 69,
    NUVSETTINGS_KEY_IBOverlayDefaultContent = 70,
    NUVSETTINGS_KEY_IBOverlaySecondCustom = 71,
    NUVSETTINGS_KEY_IBOverlaySecondDefaultContent = 72,
    NUVSETTINGS_KEY_IBRegionPrintingMode = 73,
    NUVSETTINGS_KEY_IBRwCustom = 74,
    NUVSETTINGS_KEY_IBRwCustomBitmap = 75,
    NUVSETTINGS_KEY_IBSendIQLA = 76,
    NUVSETTINGS_KEY_IBTextRegion = 77,
    NUVSETTINGS_KEY_IBThresholdValue = 78,
    NUVSETTINGS_KEY_IBUvContent = 79,
    NUVSETTINGS_KEY_IBUvCustom = 80,
    NUVSETTINGS_KEY_IFBlackCustom = 81,
    NUVSETTINGS_KEY_IFBlackLevelValue = 82,
    NUVSETTINGS_KEY_IFColorProfile = 83,
    NUVSETTINGS_KEY_IFColorProfileCustom = 84,
    NUVSETTINGS_KEY_IFColorProfileContent = 85,
    NUVSETTINGS_KEY_IFColorProfileMode = 86,
    NUVSETTINGS_KEY_IFDarkLevelValue = 87,
    NUVSETTINGS_KEY_IFImageDensity = 88,
    NUVSETTINGS_KEY_IFIqla = 89,
    NUVSETTINGS_KEY_IFHeatLevel = 90,
    NUVSETTINGS_KEY_IFNoTransferAreas = 91,
    NUVSETTINGS_KEY_IFOverlayCustom = 92,
    NUVSETTINGS_KEY_IFOverlayDefaultContent = 93,
    NUVSETTINGS_KEY_IFOverlaySecondCustom = 94,
    NUVSETTINGS_KEY_IFOverlaySecondDefaultContent = 95,
    NUVSETTINGS_KEY_IFRegionPrintingMode = 96,
    NUVSETTINGS_KEY_IFRwCustom = 97,
    NUVSETTINGS_KEY_IFRwCustomBitmap = 98,
    NUVSETTINGS_KEY_IFSendIQLA = 99,
    NUVSETTINGS_KEY_IFTextRegion = 100,
    NUVSETTINGS_KEY_IFUvContent = 101,
    NUVSETTINGS_KEY_IFUvCustom = 102,
    NUVSETTINGS_KEY_IFThresholdValue = 103,
    NUVSETTINGS_KEY_IGBlackSub = 104,
    NUVSETTINGS_KEY_IG10milCardThickness = 105,
    NUVSETTINGS_KEY_IGDuplexPreset = 106,
    NUVSETTINGS_KEY_IGIQLABC = 107,
    NUVSETTINGS_KEY_IGIQLABM = 108,
    NUVSETTINGS_KEY_IGIQLABY = 109,
    NUVSETTINGS_KEY_IGIQLACC = 110,
    NUVSETTINGS_KEY_IGIQLACM = 111,
    NUVSETTINGS_KEY_IGIQLACY = 112,
    NUVSETTINGS_KEY_IGMonoReaderType = 113,
    NUVSETTINGS_KEY_IGMonochromeSpeed = 114,
    NUVSETTINGS_KEY_IGRegionOrientation = 115,
    NUVSETTINGS_KEY_IGSendIQLA = 116,
    NUVSETTINGS_KEY_IGSendSpoolerSession = 117,
    NUVSETTINGS_KEY_IGDisableAutoEject = 118,
    NUVSETTINGS_KEY_IGStrictPageSetup = 119,
    NUVSETTINGS_KEY_IGTextRectErr = 120,
    NUVSETTINGS_KEY_IOverlayCustomContentAfnor = 121,
    NUVSETTINGS_KEY_IOverlayCustomContentIso = 122,
    NUVSETTINGS_KEY_IOverlayCustomContentMag = 123,
    NUVSETTINGS_KEY_IPipeDefinition = 124,
    NUVSETTINGS_KEY_IPostSmoothing = 125,
    NUVSETTINGS_KEY_ISendBlankPanel = 126,
    NUVSETTINGS_KEY_IShortPanelShift = 127,
    NUVSETTINGS_KEY_Orientation = 128,
    NUVSETTINGS_KEY_RawData = 129,
    NUVSETTINGS_KEY_Resolution = 130,
    NUVSETTINGS_KEY_Track1Data = 131,
    NUVSETTINGS_KEY_Track2Data = 132,
    NUVSETTINGS_KEY_Track3Data = 133,
    NUVSETTINGS_KEY_PrinterIsManaged = 134,
    NUVSETTINGS_KEY_srvAddress = 135,
    NUVSETTINGS_KEY_UIMagTrackSettingMode = 136,
    NUVSETTINGS_KEY_UIRibbonMode = 137,
    NUVSETTINGS_KEY_UpdatedByDrv = 138,
    NUVSETTINGS_KEY_UpdatedBySrv = 139,
    NUVSETTINGS_KEY_GColorProfileMode = 140,
    NUVSETTINGS_KEY_GColorProfile = 141,
    NUVSETTINGS_KEY_GColorProfileRendering = 142,
    NUVSETTINGS_KEY_IGColorProfileCustom = 143,
    NUVSETTINGS_KEY_IGColorProfileContent = 144,
    NUVSETTINGS_KEY_UIColorProfileName = 145,
    NUVSETTINGS_KEY_UIBColorProfileName = 146,
    NUVSETTINGS_KEY_UIFColorProfileName = 147,
    NUVSETTINGS_KEY_PLScanImageDepth = 148,
    NUVSETTINGS_KEY_PLScanImageResolution = 149,
    NUVSETTINGS_KEY_PLScanImageFileFormat = 150,
    NUVSETTINGS_KEY_PLScanSpeed = 151,
    NUVSETTINGS_KEY_PLScanOffset = 152,
    NUVSETTINGS_KEY_PLScanCardSides = 153,
    NUVSETTINGS_KEY_passthrough = 154,
    NUVSETTINGS_KEY_PaperSize = 155,
    NUVSETTINGS_KEY_FGamma = 156,
    NUVSETTINGS_KEY_FGammaFactor = 157,
    NUVSETTINGS_KEY_BGamma = 158,
    NUVSETTINGS_KEY_BGammaFactor = 159,
    NUVSETTINGS_KEY_FBlackPrinting = 160,
    NUVSETTINGS_KEY_BBlackPrinting = 161,
    NUVSETTINGS_KEY_FSilverManagement = 162,
    NUVSETTINGS_KEY_IFSilverCustom = 163,
    NUVSETTINGS_KEY_BSilverManagement = 164,
    NUVSETTINGS_KEY_IBSilverCustom = 165,
    NUVSETTINGS_KEY_UIScannerActivation = 166
} nuvsettings_key_e;

/* The kind of value a setting holds; every value travels as text. */
typedef enum nuvsettings_type_e NUVSETTINGS_ENUM_BASE
{
    NUVSETTINGS_TYPE_UNKNOWN = 0, /* only the empty setting */
    NUVSETTINGS_TYPE_BLOB = 1,    /* bulk content (Base64), never validated */
    NUVSETTINGS_TYPE_LIST = 2,    /* one of the allowed values, matched exactly */
    NUVSETTINGS_TYPE_INT = 3,     /* a decimal integer within the two allowed bounds */
    NUVSETTINGS_TYPE_TEXT = 4     /* free text */
} nuvsettings_type_e;

/* The stores of a setting, one bit each; a connector mask is an int of these
 * bits. PRINTER and DRIVER are aliases for groups of stores. */
typedef enum nuvsettings_connector_e NUVSETTINGS_ENUM_BASE
{
    NUVSETTINGS_CONNECTOR_UNKNOWN = 0,   /* no store, and the no-op stores */
    NUVSETTINGS_CONNECTOR_COMPOSITE = 1, /* dispatches to the registered stores */
    NUVSETTINGS_CONNECTOR_PRINTER = 2,   /* alias of PRN */
    NUVSETTINGS_CONNECTOR_DRIVER = 4,    /* alias of DRV, DRVP, DEV, REG, REG2, CUPS, CONF, SOLO, HTTP */
    NUVSETTINGS_CONNECTOR_PRN = 8,       /* the printer's text commands */
    NUVSETTINGS_CONNECTOR_DRV = 16,
    NUVSETTINGS_CONNECTOR_DRVP = 32,
    NUVSETTINGS_CONNECTOR_DEV = 64,
    NUVSETTINGS_CONNECTOR_DEVG = 128,
    NUVSETTINGS_CONNECTOR_REG = 256,
    NUVSETTINGS_CONNECTOR_REG2 = 512,
    NUVSETTINGS_CONNECTOR_PC1 = 1024,
    NUVSETTINGS_CONNECTOR_CUPS = 2048, /* the printer's CUPS queue and its PPD */
    NUVSETTINGS_CONNECTOR_CONF = 4096, /* the printer's key/value configuration files */
    NUVSETTINGS_CONNECTOR_SOLO = 8192, /* one file per setting in the configuration folder */
    NUVSETTINGS_CONNECTOR_HTTP = 16384
} nuvsettings_connector_e;

/* Why a store did not take a value (NuvSettings_GetLastWriteError). */
typedef enum nuvsettings_write_error_e NUVSETTINGS_ENUM_BASE
{
    NUVSETTINGS_WRITE_OK = 0,           /* no store failed */
    NUVSETTINGS_WRITE_EFAILED = 1,      /* the store failed; its detail (and the log) say how */
    NUVSETTINGS_WRITE_EBUSY = 2,        /* the CUPS queue is printing a job */
    NUVSETTINGS_WRITE_ENOTFOUND = 3,    /* the CUPS queue does not exist (or went during the write) */
    NUVSETTINGS_WRITE_ENOOPTION = 4,    /* the queue's PPD has no option for the setting */
    NUVSETTINGS_WRITE_EVALUE = 5,       /* the value is no choice a PPD line can hold */
    NUVSETTINGS_WRITE_EDENIED = 6,      /* CUPS refused the change to the user: it needs a CUPS
                                         * administrator or root (forbidden, unauthorized) */
    NUVSETTINGS_WRITE_EUNREACHABLE = 7, /* the CUPS server could not be reached */
    NUVSETTINGS_WRITE_EREFUSED = 8      /* CUPS answered the change with another error */
} nuvsettings_write_error_e;

/* The colour configuration presets of NuvSettings_ApplyColorConfig. */
typedef enum nuvara_color_config_e NUVSETTINGS_ENUM_BASE
{
    NUVARA_COLOR_CONFIG_STANDARD = 0,
    NUVARA_COLOR_CONFIG_INTENSE_COLORS = 1,
    NUVARA_COLOR_CONFIG_COLOR_HARMONY = 2,
    NUVARA_COLOR_CONFIG_SOLID_COLORS = 3,
    NUVARA_COLOR_CONFIG_GREY_SHADES = 4,
    NUVARA_COLOR_CONFIG_ID_PICTURE_STD = 5,
    NUVARA_COLOR_CONFIG_ID_PICTURE_ADOBE = 6,
    NUVARA_COLOR_CONFIG_INVALID = -1
} nuvara_color_config_e;

/* ---- Settings functions -------------------------------------------------
 *
 * A settings handle holds the settings of one printer (or of one model) with
 * the stores they live in: the printer itself, its CUPS queue, its
 * configuration files. The caller owns the handle and frees it with
 * NuvSettings_Delete; a handle made over an open printer context uses that
 * context's connection, so the context must outlive the handle. A handle is
 * used by one thread at a time. Functions that reach a store block for the
 * printer or the CUPS server. NULL handles and outs are answered with the
 * function's absent result (false, 0, -1 or NULL), never followed.
 *
 * Texts handed back point into the handle's (or the model table's) own
 * storage: valid until that setting changes or the handle is deleted (model
 * tables live as long as the process). Never free them.
 *
 * The functions ending in "2" take a model instead of a handle and answer
 * from the model's table of defaults, without printer or store.
 */

#ifdef __cplusplus
extern "C" {
#endif

typedef void nuvsettings_ctx;

/* One extra option of a settings file: key and value, each zero-terminated
 * within its width (at most 255 characters are kept). */
typedef struct nuvsettings_option_s
{
    char key[256];
    char value[256];
} nuvsettings_option_s;

/* "9.6.0.10906" */
const char* NuvSettings_GetVersion(void);

/* A new handle for a printer name or URI; printerContext (optional) is an
 * open context of nuvara_open*, whose connection is used when it speaks the
 * text protocol. NULL for a NULL name or a printer whose model has no
 * settings. */
nuvsettings_ctx* NuvSettings_Create(const char* printer, void* printerContext);
void NuvSettings_Delete(nuvsettings_ctx* settings);

/* The stores read from and written to: a mask of nuvsettings_connector_e
 * (PRINTER and DRIVER widened to their stores). A new handle uses DRIVER. */
void NuvSettings_SelectReaders(nuvsettings_ctx* settings, int connectors);
void NuvSettings_SelectWriters(nuvsettings_ctx* settings, int connectors);
/* Every setting from the readers / to the writers; false when one failed. */
bool NuvSettings_Pull(nuvsettings_ctx* settings);
bool NuvSettings_Push(nuvsettings_ctx* settings);
/* Every setting copied from the readers to the writers: 1 or 0. */
int NuvSettings_Sync(nuvsettings_ctx* settings);
/* Every setting back to its default, then pushed to the writers. */
void NuvSettings_ResetToDefault(nuvsettings_ctx* settings);

/* The model's settings: their number (-1 for NULL) and the key at an index
 * in ascending key order (0 out of range). */
int NuvSettings_GetCollectionSize(nuvsettings_ctx* settings);
nuvsettings_key_e NuvSettings_GetKey(nuvsettings_ctx* settings, int index);
bool NuvSettings_ContainsKey(nuvsettings_ctx* settings, nuvsettings_key_e key);
/* The model has the setting and a selected reader / writer holds it. */
bool NuvSettings_IsReadable(nuvsettings_ctx* settings, nuvsettings_key_e key);
bool NuvSettings_IsWritable(nuvsettings_ctx* settings, nuvsettings_key_e key);
/* The setting's stores; -1 for NULL or a setting the model lacks. */
int NuvSettings_GetConnectors(nuvsettings_ctx* settings, nuvsettings_key_e key);

/* Names of keys and connectors: NULL / 0 when there is none. */
const char* NuvSettings_KeyToString(nuvsettings_key_e key);
nuvsettings_key_e NuvSettings_KeyFromString(const char* name);
const char* NuvSettings_ConnectorToString(nuvsettings_connector_e connector);
nuvsettings_connector_e NuvSettings_ConnectorFromString(const char* name);

/* The value read through the selected readers; false (out untouched) when
 * no reader holds the setting or the read fails. */
bool NuvSettings_GetValue(nuvsettings_ctx* settings, nuvsettings_key_e key, const char** value);
bool NuvSettings_GetBoolValue(nuvsettings_ctx* settings, nuvsettings_key_e key, bool* value);
bool NuvSettings_GetIntValue(nuvsettings_ctx* settings, nuvsettings_key_e key, int* value);

/* Definitions: 0 (UNKNOWN) for a setting the model lacks. */
nuvsettings_type_e NuvSettings_GetValueType(nuvsettings_ctx* settings, nuvsettings_key_e key);
nuvsettings_type_e NuvSettings_GetValueType2(nuvara_model_e model, nuvsettings_key_e key);
/* The allowed values of a LIST setting: with a NULL array or a size of 0 or
 * less, their number; else up to size of them are stored and the index of
 * the last one stored is answered (-1 for none). -1 for a setting that is
 * missing or no list. */
int NuvSettings_GetValueRange(nuvsettings_ctx* settings, nuvsettings_key_e key, const char** values,
                              int size);
int NuvSettings_GetValueRange2(nuvara_model_e model, nuvsettings_key_e key, const char** values, int size);
/* The bounds of an INT setting. False, outs untouched, for a missing setting
 * or a NULL out; false with both outs 0 for a setting that is no integer. */
bool NuvSettings_GetIntValueRange(nuvsettings_ctx* settings, nuvsettings_key_e key, int* minimum,
                                  int* maximum);
bool NuvSettings_GetIntValueRange2(nuvara_model_e model, nuvsettings_key_e key, int* minimum, int* maximum);
/* Defaults: NULL, false, 0 when the setting is missing (0 too for a setting
 * that is no integer). */
const char* NuvSettings_GetDefaultValue(nuvsettings_ctx* settings, nuvsettings_key_e key);
const char* NuvSettings_GetDefaultValue2(nuvara_model_e model, nuvsettings_key_e key);
bool NuvSettings_GetDefaultBoolValue(nuvsettings_ctx* settings, nuvsettings_key_e key);
bool NuvSettings_GetDefaultBoolValue2(nuvara_model_e model, nuvsettings_key_e key);
int NuvSettings_GetDefaultIntValue(nuvsettings_ctx* settings, nuvsettings_key_e key);
int NuvSettings_GetDefaultIntValue2(nuvara_model_e model, nuvsettings_key_e key);

/* Sets the value and writes it at once through the first selected writer
 * that holds the setting. False when the setting is missing, no selected
 * writer holds it, the setting refuses the value or the write fails. */
bool NuvSettings_SetValue(nuvsettings_ctx* settings, nuvsettings_key_e key, const char* value);
bool NuvSettings_SetBoolValue(nuvsettings_ctx* settings, nuvsettings_key_e key, bool value);
bool NuvSettings_SetIntValue(nuvsettings_ctx* settings, nuvsettings_key_e key, int value);
/* Why the last write of a value failed in a store: NUVSETTINGS_WRITE_OK when
 * no store failed (the write succeeded, or the value was refused before any
 * store was asked: the setting is missing or refuses it, no selected writer
 * holds it). The last write is that of the last set call, or the last one of
 * the rules it ran. store (optional) receives the store that failed, detail
 * (optional) its own words, for the CUPS queue the server's status text; ""
 * when it has none; valid until the next set. For NULL: NUVSETTINGS_WRITE_OK,
 * outs untouched. */
nuvsettings_write_error_e NuvSettings_GetLastWriteError(nuvsettings_ctx* settings,
                                                        nuvsettings_connector_e* store, const char** detail);
/* The same, then one run of the settings rules (with the ribbon rules when
 * the key is GRibbonType). False when the set fails (the rules do not run)
 * or when a rule could not read or write what it needed. */
bool NuvSettings_SetValue_WithRules(nuvsettings_ctx* settings, nuvsettings_key_e key, const char* value);
bool NuvSettings_SetBoolValue_WithRules(nuvsettings_ctx* settings, nuvsettings_key_e key, bool value);
bool NuvSettings_SetIntValue_WithRules(nuvsettings_ctx* settings, nuvsettings_key_e key, int value);

/* One run of the settings rules without the ribbon rules: 1 when it changed
 * a setting, else 0 (0 for NULL). */
int NuvSettings_ApplyRules(nuvsettings_ctx* settings);
/* The number of keys the last rules run changed; with an array, all of them
 * are copied into it in order (size it by a first call with NULL). */
int NuvSettings_GetKeysUpdatedByRules(nuvsettings_ctx* settings, nuvsettings_key_e* keys);
/* When UpdatedByDrv reads true, runs the rules as NuvSettings_ApplyRules. */
int NuvSettings_CheckIfUpdatedByDrv(nuvsettings_ctx* settings);
/* 0, -1 when a write failed (or for NULL), -5 when the model does not offer
 * the preset. */
int NuvSettings_ApplyColorConfig(nuvsettings_ctx* settings, nuvara_color_config_e preset, nuvara_face_e face);

/* The settings XML text. With size and no buffer (or bufferSize 0): *size
 * becomes its length without the terminating zero. With a buffer: the text
 * and its zero are copied when they fit, else false. */
bool NuvSettings_Export(nuvsettings_ctx* settings, size_t* size, char* buffer, size_t bufferSize);
/* Writes the settings XML file (created or truncated), with the first count
 * options added as option entries (a repeated key keeps its last value). */
bool NuvSettings_ExportFile(nuvsettings_ctx* settings, const char* path);
bool NuvSettings_ExportFile2(nuvsettings_ctx* settings, const char* path, const nuvsettings_option_s* options,
                             int count);
/* Reads a settings XML text into the handle (nothing is written until
 * NuvSettings_Push). */
bool NuvSettings_Import(nuvsettings_ctx* settings, const char* xml);
bool NuvSettings_ImportFile(nuvsettings_ctx* settings, const char* path);
/* As NuvSettings_ImportFile: the number of extra options in the file (it may
 * exceed capacity), the first ones in key order copied into options; -1 when
 * the file cannot be read or is no settings document. */
int NuvSettings_ImportFile2(nuvsettings_ctx* settings, const char* path, nuvsettings_option_s* options,
                            int capacity);

#ifdef __cplusplus
}
#endif

#endif /* NUVARA_SETTINGS_H */
