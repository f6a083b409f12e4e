/*
 * Converts setting connectors, keys and value types between enumerators and texts, and connector
 * masks to and from semicolon-separated lists. Three tables, one per enumeration, serve both
 * directions: nameOf looks a value up and valueOf searches the same table by text, so the two
 * directions cannot drift apart. Of the mask functions, one walks the connector table entry by
 * entry and the other ORs together the results of single lookups. The only shared state is the
 * tables, built on first use and constant afterwards, so calls may come in any order. A value
 * without a text gives a null pointer, while a text without a value gives 0.
 */
#include <nuvara/settings/SettingsUtils.h>

#include <nuvcore/StringUtils.h>

#include <map>

namespace nuvara {

namespace {

// The texts are pointers to string literals, which live as long as the program, so nameOf can hand
// one out without copying and the caller has nothing to free. An added entry must also point to
// storage that is never released.
template <typename E>
using Names = std::map<E, const char*>;

// DRIVER and PRINTER are listed beside the other connectors although expandAliases treats them as
// groups. connectorFromString gives only their own value, not their members; a caller who wants
// the members has to run expandAliases on the mask.
const Names<nuvsettings_connector_e>& connectorNames()
{
    // A function-local static is built on the first call, guarded by the language when several
    // threads arrive together, so it is also ready for code that runs during static
    // initialisation. The map sorts by numeric value, which sets the order of names in
    // connectorsToString.
    static const Names<nuvsettings_connector_e> names = {
        {NUVSETTINGS_CONNECTOR_UNKNOWN, "UNKNOWN"}, {NUVSETTINGS_CONNECTOR_COMPOSITE, "COMPOSITE"},
        {NUVSETTINGS_CONNECTOR_PRINTER, "PRINTER"}, {NUVSETTINGS_CONNECTOR_DRIVER, "DRIVER"},
        {NUVSETTINGS_CONNECTOR_PRN, "PRN"},         {NUVSETTINGS_CONNECTOR_DRV, "DRV"},
        {NUVSETTINGS_CONNECTOR_DRVP, "DRVP"},       {NUVSETTINGS_CONNECTOR_DEV, "DEV"},
        {NUVSETTINGS_CONNECTOR_DEVG, "DEVG"},       {NUVSETTINGS_CONNECTOR_REG, "REG"},
        {NUVSETTINGS_CONNECTOR_REG2, "REG2"},       {NUVSETTINGS_CONNECTOR_PC1, "PC1"},
        {NUVSETTINGS_CONNECTOR_CUPS, "CUPS"},       {NUVSETTINGS_CONNECTOR_CONF, "CONF"},
        {NUVSETTINGS_CONNECTOR_SOLO, "SOLO"},       {NUVSETTINGS_CONNECTOR_HTTP, "HTTP"},
    };
    return names;
}

// Each text is the enumerator's name without its NUVSETTINGS_KEY_ prefix, in the same case:
// keyFromString("SrvAddress") finds nothing, because the entry is "srvAddress". A new key needs a
// line here, otherwise keyToString returns null for it and keyFromString cannot find it. Changing
// a text changes both what is produced and what is accepted.
const Names<nuvsettings_key_e>& keyNames()
{
    // The round trip from key to text and back holds only while no value and no text appears
    // twice. With a repeated value the map silently keeps the first pair written and drops the
    // later one; with a repeated text, valueOf reaches only the lower value. Neither mistake stops
    // the build.
    static const Names<nuvsettings_key_e> names = {
        {NUVSETTINGS_KEY_Unknown, "Unknown"},
        {NUVSETTINGS_KEY_BBlackManagement, "BBlackManagement"},
        {NUVSETTINGS_KEY_BColorBrightness, "BColorBrightness"},
        {NUVSETTINGS_KEY_BColorContrast, "BColorContrast"},
        {NUVSETTINGS_KEY_BDualDeposite, "BDualDeposite"},
        {NUVSETTINGS_KEY_BHalftoning, "BHalftoning"},
        {NUVSETTINGS_KEY_BMonochromeContrast, "BMonochromeContrast"},
        {NUVSETTINGS_KEY_BOverlayContrast, "BOverlayContrast"},
        {NUVSETTINGS_KEY_BOverlayManagement, "BOverlayManagement"},
        {NUVSETTINGS_KEY_BOverlaySecondManagement, "BOverlaySecondManagement"},
        {NUVSETTINGS_KEY_BPageRotate180, "BPageRotate180"},
        {NUVSETTINGS_KEY_BRwErasingSpeed, "BRwErasingSpeed"},
        {NUVSETTINGS_KEY_BRwErasingTemperature, "BRwErasingTemperature"},
        {NUVSETTINGS_KEY_BRwManagement, "BRwManagement"},
        {NUVSETTINGS_KEY_BRwPrintingSpeed, "BRwPrintingSpeed"},
        {NUVSETTINGS_KEY_BRwPrintingTemperature, "BRwPrintingTemperature"},
        {NUVSETTINGS_KEY_BUvBrightness, "BUvBrightness"},
        {NUVSETTINGS_KEY_BUvContrast, "BUvContrast"},
        {NUVSETTINGS_KEY_BUvManagement, "BUvManagement"},
        {NUVSETTINGS_KEY_Duplex, "Duplex"},
        {NUVSETTINGS_KEY_FBlackManagement, "FBlackManagement"},
        {NUVSETTINGS_KEY_FColorBrightness, "FColorBrightness"},
        {NUVSETTINGS_KEY_FColorContrast, "FColorContrast"},
        {NUVSETTINGS_KEY_FDualDeposite, "FDualDeposite"},
        {NUVSETTINGS_KEY_FHalftoning, "FHalftoning"},
        {NUVSETTINGS_KEY_FMonochromeContrast, "FMonochromeContrast"},
        {NUVSETTINGS_KEY_FOverlayContrast, "FOverlayContrast"},
        {NUVSETTINGS_KEY_FOverlayManagement, "FOverlayManagement"},
        {NUVSETTINGS_KEY_FOverlaySecondManagement, "FOverlaySecondManagement"},
        {NUVSETTINGS_KEY_FPageRotate180, "FPageRotate180"},
        {NUVSETTINGS_KEY_FRwErasingSpeed, "FRwErasingSpeed"},
        {NUVSETTINGS_KEY_FRwErasingTemperature, "FRwErasingTemperature"},
        {NUVSETTINGS_KEY_FRwManagement, "FRwManagement"},
        {NUVSETTINGS_KEY_FRwPrintingSpeed, "FRwPrintingSpeed"},
        {NUVSETTINGS_KEY_FRwPrintingTemperature, "FRwPrintingTemperature"},
        {NUVSETTINGS_KEY_FUvBrightness, "FUvBrightness"},
        {NUVSETTINGS_KEY_FUvContrast, "FUvContrast"},
        {NUVSETTINGS_KEY_FUvManagement, "FUvManagement"},
        {NUVSETTINGS_KEY_GCardPreloading, "GCardPreloading"},
        {NUVSETTINGS_KEY_GDigitalScrambling, "GDigitalScrambling"},
        {NUVSETTINGS_KEY_GDuplexType, "GDuplexType"},
        {NUVSETTINGS_KEY_GFeederCfg, "GFeederCfg"},
        {NUVSETTINGS_KEY_GFeederPos, "GFeederPos"},
        {NUVSETTINGS_KEY_GHighQualityMode, "GHighQualityMode"},
        {NUVSETTINGS_KEY_GInputTray, "GInputTray"},
        {NUVSETTINGS_KEY_GMagCoercivity, "GMagCoercivity"},
        {NUVSETTINGS_KEY_GMagT1Encoding, "GMagT1Encoding"},
        {NUVSETTINGS_KEY_GMagT2Encoding, "GMagT2Encoding"},
        {NUVSETTINGS_KEY_GMagT3Encoding, "GMagT3Encoding"},
        {NUVSETTINGS_KEY_GOutputTray, "GOutputTray"},
        {NUVSETTINGS_KEY_GPipeDetection, "GPipeDetection"},
        {NUVSETTINGS_KEY_GRejectBox, "GRejectBox"},
        {NUVSETTINGS_KEY_GRibbonType, "GRibbonType"},
        {NUVSETTINGS_KEY_GRwCard, "GRwCard"},
        {NUVSETTINGS_KEY_GPrintingMode, "GPrintingMode"},
        {NUVSETTINGS_KEY_GShortPanelManagement, "GShortPanelManagement"},
        {NUVSETTINGS_KEY_GSmoothing, "GSmoothing"},
        {NUVSETTINGS_KEY_GUvPremium, "GUvPremium"},
        {NUVSETTINGS_KEY_IBBlackCustom, "IBBlackCustom"},
        {NUVSETTINGS_KEY_IBBlackLevelValue, "IBBlackLevelValue"},
        {NUVSETTINGS_KEY_IBColorProfile, "IBColorProfile"},
        {NUVSETTINGS_KEY_IBColorProfileCustom, "IBColorProfileCustom"},
        {NUVSETTINGS_KEY_IBColorProfileContent, "IBColorProfileContent"},
        {NUVSETTINGS_KEY_IBColorProfileMode, "IBColorProfileMode"},
        {NUVSETTINGS_KEY_IBDarkLevelValue, "IBDarkLevelValue"},
        {NUVSETTINGS_KEY_IBImageDensity, "IBImageDensity"},
        {NUVSETTINGS_KEY_IBIqla, "IBIqla"},
        {NUVSETTINGS_KEY_IBHeatLevel, "IBHeatLevel"},
        {NUVSETTINGS_KEY_IBNoTransferAreas, "IBNoTransferAreas"},
        {NUVSETTINGS_KEY_IBOverlayCustom, "IBOverlayCustom"},
        {NUVSETTINGS_KEY_IBOverlayDefaultContent, "IBOverlayDefaultContent"},
        {NUVSETTINGS_KEY_IBOverlaySecondCustom, "IBOverlaySecondCustom"},
        {NUVSETTINGS_KEY_IBOverlaySecondDefaultContent, "IBOverlaySecondDefaultContent"},
        {NUVSETTINGS_KEY_IBRegionPrintingMode, "IBRegionPrintingMode"},
        {NUVSETTINGS_KEY_IBRwCustom, "IBRwCustom"},
        {NUVSETTINGS_KEY_IBRwCustomBitmap, "IBRwCustomBitmap"},
        {NUVSETTINGS_KEY_IBSendIQLA, "IBSendIQLA"},
        {NUVSETTINGS_KEY_IBTextRegion, "IBTextRegion"},
        {NUVSETTINGS_KEY_IBThresholdValue, "IBThresholdValue"},
        {NUVSETTINGS_KEY_IBUvContent, "IBUvContent"},
        {NUVSETTINGS_KEY_IBUvCustom, "IBUvCustom"},
        {NUVSETTINGS_KEY_IFBlackCustom, "IFBlackCustom"},
        {NUVSETTINGS_KEY_IFBlackLevelValue, "IFBlackLevelValue"},
        {NUVSETTINGS_KEY_IFColorProfile, "IFColorProfile"},
        {NUVSETTINGS_KEY_IFColorProfileCustom, "IFColorProfileCustom"},
        {NUVSETTINGS_KEY_IFColorProfileContent, "IFColorProfileContent"},
        {NUVSETTINGS_KEY_IFColorProfileMode, "IFColorProfileMode"},
        {NUVSETTINGS_KEY_IFDarkLevelValue, "IFDarkLevelValue"},
        {NUVSETTINGS_KEY_IFImageDensity, "IFImageDensity"},
        {NUVSETTINGS_KEY_IFIqla, "IFIqla"},
        {NUVSETTINGS_KEY_IFHeatLevel, "IFHeatLevel"},
        {NUVSETTINGS_KEY_IFNoTransferAreas, "IFNoTransferAreas"},
        {NUVSETTINGS_KEY_IFOverlayCustom, "IFOverlayCustom"},
        {NUVSETTINGS_KEY_IFOverlayDefaultContent, "IFOverlayDefaultContent"},
        {NUVSETTINGS_KEY_IFOverlaySecondCustom, "IFOverlaySecondCustom"},
        {NUVSETTINGS_KEY_IFOverlaySecondDefaultContent, "IFOverlaySecondDefaultContent"},
        {NUVSETTINGS_KEY_IFRegionPrintingMode, "IFRegionPrintingMode"},
        {NUVSETTINGS_KEY_IFRwCustom, "IFRwCustom"},
        {NUVSETTINGS_KEY_IFRwCustomBitmap, "IFRwCustomBitmap"},
        {NUVSETTINGS_KEY_IFSendIQLA, "IFSendIQLA"},
        {NUVSETTINGS_KEY_IFTextRegion, "IFTextRegion"},
        {NUVSETTINGS_KEY_IFUvContent, "IFUvContent"},
        {NUVSETTINGS_KEY_IFUvCustom, "IFUvCustom"},
        {NUVSETTINGS_KEY_IFThresholdValue, "IFThresholdValue"},
        {NUVSETTINGS_KEY_IGBlackSub, "IGBlackSub"},
        {NUVSETTINGS_KEY_IG10milCardThickness, "IG10milCardThickness"},
        {NUVSETTINGS_KEY_IGDuplexPreset, "IGDuplexPreset"},
        {NUVSETTINGS_KEY_IGIQLABC, "IGIQLABC"},
        {NUVSETTINGS_KEY_IGIQLABM, "IGIQLABM"},
        {NUVSETTINGS_KEY_IGIQLABY, "IGIQLABY"},
        {NUVSETTINGS_KEY_IGIQLACC, "IGIQLACC"},
        {NUVSETTINGS_KEY_IGIQLACM, "IGIQLACM"},
        {NUVSETTINGS_KEY_IGIQLACY, "IGIQLACY"},
        {NUVSETTINGS_KEY_IGMonoReaderType, "IGMonoReaderType"},
        {NUVSETTINGS_KEY_IGMonochromeSpeed, "IGMonochromeSpeed"},
        {NUVSETTINGS_KEY_IGRegionOrientation, "IGRegionOrientation"},
        {NUVSETTINGS_KEY_IGSendIQLA, "IGSendIQLA"},
        {NUVSETTINGS_KEY_IGSendSpoolerSession, "IGSendSpoolerSession"},
        {NUVSETTINGS_KEY_IGDisableAutoEject, "IGDisableAutoEject"},
        {NUVSETTINGS_KEY_IGStrictPageSetup, "IGStrictPageSetup"},
        {NUVSETTINGS_KEY_IGTextRectErr, "IGTextRectErr"},
        {NUVSETTINGS_KEY_IOverlayCustomContentAfnor, "IOverlayCustomContentAfnor"},
        {NUVSETTINGS_KEY_IOverlayCustomContentIso, "IOverlayCustomContentIso"},
        {NUVSETTINGS_KEY_IOverlayCustomContentMag, "IOverlayCustomContentMag"},
        {NUVSETTINGS_KEY_IPipeDefinition, "IPipeDefinition"},
        {NUVSETTINGS_KEY_IPostSmoothing, "IPostSmoothing"},
        {NUVSETTINGS_KEY_ISendBlankPanel, "ISendBlankPanel"},
        {NUVSETTINGS_KEY_IShortPanelShift, "IShortPanelShift"},
        {NUVSETTINGS_KEY_Orientation, "Orientation"},
        {NUVSETTINGS_KEY_RawData, "RawData"},
        {NUVSETTINGS_KEY_Resolution, "Resolution"},
        {NUVSETTINGS_KEY_Track1Data, "Track1Data"},
        {NUVSETTINGS_KEY_Track2Data, "Track2Data"},
        {NUVSETTINGS_KEY_Track3Data, "Track3Data"},
        {NUVSETTINGS_KEY_PrinterIsManaged, "PrinterIsManaged"},
        {NUVSETTINGS_KEY_srvAddress, "srvAddress"},
        {NUVSETTINGS_KEY_UIMagTrackSettingMode, "UIMagTrackSettingMode"},
        {NUVSETTINGS_KEY_UIRibbonMode, "UIRibbonMode"},
        {NUVSETTINGS_KEY_UpdatedByDrv, "UpdatedByDrv"},
        {NUVSETTINGS_KEY_UpdatedBySrv, "UpdatedBySrv"},
        {NUVSETTINGS_KEY_GColorProfileMode, "GColorProfileMode"},
        {NUVSETTINGS_KEY_GColorProfile, "GColorProfile"},
        {NUVSETTINGS_KEY_GColorProfileRendering, "GColorProfileRendering"},
        {NUVSETTINGS_KEY_IGColorProfileCustom, "IGColorProfileCustom"},
        {NUVSETTINGS_KEY_IGColorProfileContent, "IGColorProfileContent"},
        {NUVSETTINGS_KEY_UIColorProfileName, "UIColorProfileName"},
        {NUVSETTINGS_KEY_UIBColorProfileName, "UIBColorProfileName"},
        {NUVSETTINGS_KEY_UIFColorProfileName, "UIFColorProfileName"},
        {NUVSETTINGS_KEY_PLScanImageDepth, "PLScanImageDepth"},
        {NUVSETTINGS_KEY_PLScanImageResolution, "PLScanImageResolution"},
        {NUVSETTINGS_KEY_PLScanImageFileFormat, "PLScanImageFileFormat"},
        {NUVSETTINGS_KEY_PLScanSpeed, "PLScanSpeed"},
        {NUVSETTINGS_KEY_PLScanOffset, "PLScanOffset"},
        {NUVSETTINGS_KEY_PLScanCardSides, "PLScanCardSides"},
        {NUVSETTINGS_KEY_passthrough, "passthrough"},
        {NUVSETTINGS_KEY_PaperSize, "PaperSize"},
        {NUVSETTINGS_KEY_FGamma, "FGamma"},
        {NUVSETTINGS_KEY_FGammaFactor, "FGammaFactor"},
        {NUVSETTINGS_KEY_BGamma, "BGamma"},
        {NUVSETTINGS_KEY_BGammaFactor, "BGammaFactor"},
        {NUVSETTINGS_KEY_FBlackPrinting, "FBlackPrinting"},
        {NUVSETTINGS_KEY_BBlackPrinting, "BBlackPrinting"},
        {NUVSETTINGS_KEY_FSilverManagement, "FSilverManagement"},
        {NUVSETTINGS_KEY_IFSilverCustom, "IFSilverCustom"},
        {NUVSETTINGS_KEY_BSilverManagement, "BSilverManagement"},
        {NUVSETTINGS_KEY_IBSilverCustom, "IBSilverCustom"},
        {NUVSETTINGS_KEY_UIScannerActivation, "UIScannerActivation"},
    };
    return names;
}

// A number outside these five entries gets null from typeToString, not "UNKNOWN"; that text
// belongs to NUVSETTINGS_TYPE_UNKNOWN alone.
const Names<nuvsettings_type_e>& typeNames()
{
    static const Names<nuvsettings_type_e> names = {
        {NUVSETTINGS_TYPE_UNKNOWN, "UNKNOWN"}, {NUVSETTINGS_TYPE_BLOB, "BLOB"},
        {NUVSETTINGS_TYPE_LIST, "LIST"},       {NUVSETTINGS_TYPE_INT, "INT"},
        {NUVSETTINGS_TYPE_TEXT, "TEXT"},
    };
    return names;
}

// Finds the entry by its value and returns the table's own pointer, so repeated calls for one
// value give the same address.
template <typename E>
const char* nameOf(const Names<E>& names, E value)
{
    const auto it = names.find(value);
    // Null, not an empty text, marks a value without an entry. Callers must test for it before
    // building a std::string from the result, which is undefined for a null pointer.
    return it != names.end() ? it->second : nullptr;
}

// The first value, in ascending order, whose name equals `name`; 0 when none.
template <typename E>
E valueOf(const Names<E>& names, const std::string& name)
{
    // The table is ordered by value, not by text, so this direction has to walk the entries one by
    // one. An unknown key text is therefore compared with every key before the search gives up.
    for (const auto& [value, candidate] : names) {
        // With a std::string on one side, == compares characters and not addresses. The match is
        // exact: neither "drv" nor " DRV" equals "DRV".
        if (name == candidate) {
            return value;
        }
    }
    // A caller cannot tell this 0 from a match on an entry whose own value is 0. In a mask it adds
    // no bits, which connectorsFromString relies on.
    return static_cast<E>(0);
}

} // namespace

// Expects a single connector. A mask that joins several is looked up as one number and finds a
// text only if that very number is listed; connectorsToString handles masks.
const char* SettingsUtils::connectorToString(nuvsettings_connector_e connector)
{
    return nameOf(connectorNames(), connector);
}

// Takes one name: "DRV;DEV" is compared as a whole, matches no entry and gives 0.
nuvsettings_connector_e SettingsUtils::connectorFromString(const std::string& name)
{
    return valueOf(connectorNames(), name);
}

// Names come out in ascending order of their values, so a mask gives the same text whatever order
// its bits were set in. Bits that belong to no entry leave no trace in the text, and a mask of 0
// gives an empty one.
std::string SettingsUtils::connectorsToString(int mask)
{
    std::string text;
    for (const auto& [value, name] : connectorNames()) {
        // An entry is listed when it shares at least one bit with the mask, even if its other bits
        // are clear; for a single-bit entry there is no difference. An entry whose value is 0
        // never passes.
        if ((mask & value) == 0) {
            continue;
        }
        // The separator goes in front of every name but the first, so the text has none at either
        // end: one match gives no ';', two matches give one.
        if (!text.empty()) {
            text += ';';
        }
        text += name;
    }
    return text;
}

// Splits the list, looks each piece up and ORs the values: "DRV;DEV" gives DRV | DEV. Order and
// repeated names make no difference to the result. Aliases stay as their own bits here;
// expandAliases is a separate step.
int SettingsUtils::connectorsFromString(const std::string& names)
{
    int mask = 0;
    for (const std::string& piece : nuvcore::StringUtils::split(names, ';')) {
        // An unknown or empty piece yields 0 and is dropped without notice, so "DRV;XYZ" gives the
        // same mask as "DRV". A result of 0 may mean an empty list or one in which no name was
        // recognised.
        mask |= connectorFromString(piece);
    }
    return mask;
}

// A number cast to the key type but absent from the table gives null, so a key from outside needs
// a check before its text is used.
const char* SettingsUtils::keyToString(nuvsettings_key_e key)
{
    return nameOf(keyNames(), key);
}

// The lookup reports no error: an unrecognised text comes back as key 0, which the caller has to
// check before using the key.
nuvsettings_key_e SettingsUtils::keyFromString(const std::string& name)
{
    return valueOf(keyNames(), name);
}

const char* SettingsUtils::typeToString(nuvsettings_type_e type)
{
    return nameOf(typeNames(), type);
}

// Accepts the texts typeToString produces, in the same upper case; "int" is not "INT" and gives 0.
nuvsettings_type_e SettingsUtils::typeFromString(const std::string& name)
{
    return valueOf(typeNames(), name);
}

// Adds bits in place and removes none: the alias bit stays set, so later tests for DRIVER or
// PRINTER still hold. PRINTER alone becomes PRINTER | PRN, and a second call changes nothing more.
// A null pointer is accepted and ignored.
void SettingsUtils::expandAliases(int* mask)
{
    if (mask == nullptr) {
        return;
    }
    int expanded = *mask;
    if ((expanded & NUVSETTINGS_CONNECTOR_DRIVER) != 0) {
        // DRIVER stands for these nine connectors. DEVG and PC1 are not among them, so a caller
        // who needs either must set its bit separately.
        expanded |= NUVSETTINGS_CONNECTOR_DRV | NUVSETTINGS_CONNECTOR_DRVP | NUVSETTINGS_CONNECTOR_DEV |
                    NUVSETTINGS_CONNECTOR_REG | NUVSETTINGS_CONNECTOR_REG2 | NUVSETTINGS_CONNECTOR_CUPS |
                    NUVSETTINGS_CONNECTOR_CONF | NUVSETTINGS_CONNECTOR_SOLO | NUVSETTINGS_CONNECTOR_HTTP;
    }
    // Tested independently of DRIVER, so a mask holding both aliases receives both sets of
    // members.
    if ((expanded & NUVSETTINGS_CONNECTOR_PRINTER) != 0) {
        expanded |= NUVSETTINGS_CONNECTOR_PRN;
    }
    *mask = expanded;
}

// The answer is false for whatever text is passed; the parameter is unnamed because it is not
// read.
bool SettingsUtils::isDocSettingsEnabled(const std::string&)
{
    return false;
}

} // namespace nuvara
