/*
 * Builds one table of default options per printer family and turns the table that matches a driver
 * type into name and value lines. Nine tables are edited copies of the Corvel pairs, made by
 * derived(), and four others are written out in full through table(). The tables are filled during
 * static initialisation, which runs from top to bottom in this file, so the base pairs and name
 * groups must stay above the tables that use them. For the same reason getDefaultOptions() must
 * not be called from another file's static initialiser, where the tables may still be empty. After
 * start-up everything here is constant and only read.
 */
#include "options/DefaultOptions.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace driver::options {

// These values are the exact, case-sensitive keys that getDefaultOptions() compares with. Several
// differ from their identifiers: CORVEL2_PRINTER is "CORVEL", KIVRA2_PRINTER is "KIVRA", and the
// three JARVO names are spelled "JRVO".
const std::string DefaultOptions::CORVEL2_PRINTER = "CORVEL";
const std::string DefaultOptions::MONTARO_PRINTER = "MONTARO";
const std::string DefaultOptions::BRISCA_PRINTER = "BRISCA";
const std::string DefaultOptions::TAVIK_PRINTER = "TAVIK";
const std::string DefaultOptions::TAVIK100_PRINTER = "TAVIK100";
const std::string DefaultOptions::TAVIK200_PRINTER = "TAVIK200";
const std::string DefaultOptions::TALMO1_PRINTER = "TALMO1";
const std::string DefaultOptions::TALMO_PRINTER = "TALMO";
const std::string DefaultOptions::HOLMA100_PRINTER = "HOLMA100";
const std::string DefaultOptions::HOLMA200_PRINTER = "HOLMA200";
const std::string DefaultOptions::JARVO_ACCESS_PRINTER = "JRVOACCESS";
const std::string DefaultOptions::JARVO_FLEX_PRINTER = "JRVOFLEX";
const std::string DefaultOptions::JARVO_DUPLEX_PRINTER = "JRVODUPLEX";
const std::string DefaultOptions::KIVRA2_PRINTER = "KIVRA";
const std::string DefaultOptions::PIMRARW_PRINTER = "PIMRARW";

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;
using Names = std::initializer_list<const char*>;

// A name given twice keeps its first value.
DefaultOptions::Table table(const Pairs& pairs)
{
    DefaultOptions::Table out;
    for (const auto& [name, value] : pairs) {
        out.emplace(name, value);
    }
    return out;
}

// Serves both as the Corvel table and as the base of every derived() table. A pair added here
// therefore also appears in each derived family unless that family removes it, while the Montaro,
// Holma, Jarvo Access and Pimrarw tables stay as they are. The 46 names are all different.
const Pairs kCorvelPairs = {
    {"Orientation", "LANDSCAPE_CC90"},
    {"FPageRotate180", "OFF"},
    {"BPageRotate180", "OFF"},
    {"GRibbonType", "RC_YMCKO"},
    {"Duplex", "NONE"},
    {"GDuplexType", "DUPLEX_CC"},
    {"Resolution", "DPI300"},
    {"PaperSize", "CR80"},
    {"FColorBrightness", "VAL10"},
    {"BColorBrightness", "VAL10"},
    {"FColorContrast", "VAL10"},
    {"BColorContrast", "VAL10"},
    {"FBlackManagement", "ALLBLACKPOINT"},
    {"BBlackManagement", "ALLBLACKPOINT"},
    {"FHalftoning", "THRESHOLD"},
    {"BHalftoning", "THRESHOLD"},
    {"FMonochromeContrast", "VAL10"},
    {"BMonochromeContrast", "VAL10"},
    {"FOverlayManagement", "FULLVARNISH"},
    {"BOverlayManagement", "FULLVARNISH"},
    {"FOverlaySecondManagement", "NOVARNISH"},
    {"BOverlaySecondManagement", "NOVARNISH"},
    {"FOverlayContrast", "VAL10"},
    {"BOverlayContrast", "VAL10"},
    {"GSmoothing", "ADVSMOOTH"},
    {"GShortPanelManagement", "OFF"},
    {"IGMonochromeSpeed", "VAL10"},
    {"GMagT1Encoding", "NONE"},
    {"GMagT2Encoding", "NONE"},
    {"GMagT3Encoding", "NONE"},
    {"GMagCoercivity", "HICO"},
    {"GPipeDetection", "OFF"},
    {"GInputTray", "PRINTER"},
    {"GOutputTray", "PRINTER"},
    {"GRejectBox", "PRINTER"},
    {"GCardPreloading", "OFF"},
    {"GColorProfileMode", "NOPROFILE"},
    {"IFColorProfileMode", "DRIVERPROFILE"},
    {"IBColorProfileMode", "DRIVERPROFILE"},
    {"GColorProfileRendering", "PERCEPTUAL"},
    {"GPrintingMode", "D2T2"},
    {"GRwCard", "MBLACK"},
    {"FRwManagement", "FULLREWRITE"},
    {"BRwManagement", "FULLREWRITE"},
    {"IFRegionPrintingMode", "RESIN"},
    {"IBRegionPrintingMode", "RESIN"},
};

// IBColorProfileMode is not in this group, so a family that removes only these names still carries
// it. Talmo1 lists it separately for that reason.
const Names kBackSide = {"Duplex",
                         "GDuplexType",
                         "BPageRotate180",
                         "BColorBrightness",
                         "BColorContrast",
                         "BBlackManagement",
                         "BHalftoning",
                         "BMonochromeContrast",
                         "BOverlayManagement",
                         "BOverlaySecondManagement",
                         "BOverlayContrast",
                         "BRwManagement",
                         "IBRegionPrintingMode"};
// Besides the GMag names this group takes out GPrintingMode and GRwCard, but not FRwManagement or
// BRwManagement, which need another group to go.
const Names kMagnetic = {"GMagT1Encoding", "GMagT2Encoding", "GMagT3Encoding", "GMagCoercivity",
                         "GPipeDetection", "GPrintingMode",  "GRwCard"};

// The base pairs without `removed` (any number of name groups), with the
// values of `changed` and then the pairs of `added`.
DefaultOptions::Table derived(std::initializer_list<Names> removed, const Pairs& changed,
                              const Pairs& added = {})
{
    // Each call edits its own fresh copy, so removing a name for one family cannot affect another.
    DefaultOptions::Table out = table(kCorvelPairs);
    for (const Names& group : removed) {
        for (const char* name : group) {
            // Erasing a name that is not in the table does nothing, so groups may overlap, but a
            // misspelt name also passes silently and leaves the option in place.
            out.erase(name);
        }
    }
    for (const auto& [name, value] : changed) {
        // Runs after the removal and inserts a missing name as well as overwriting an existing
        // one. A name that is both removed and changed therefore ends up in the table again, with
        // the new value.
        out[name] = value;
    }
    for (const auto& [name, value] : added) {
        // Unlike the step above, this never overwrites: a pair whose name is still in the table is
        // dropped. New values for existing options belong in `changed`.
        out.emplace(name, value);
    }
    return out;
}

// Shared by the Tavik200 and Tavik100 tables. It holds 13 names that are all in the base, which
// leaves 33 options.
const Names kTavik200Removed = {"FOverlaySecondManagement",
                                "BOverlaySecondManagement",
                                "GCardPreloading",
                                "GColorProfileMode",
                                "IFColorProfileMode",
                                "IBColorProfileMode",
                                "GColorProfileRendering",
                                "GPrintingMode",
                                "GRwCard",
                                "FRwManagement",
                                "BRwManagement",
                                "IFRegionPrintingMode",
                                "IBRegionPrintingMode"};

} // namespace

const DefaultOptions::Table DefaultOptions::defaultCorvelOptions = table(kCorvelPairs);

// From 46 base options, 13 go with kBackSide and 2 with the colour profile pair, and one is added,
// which gives 32. GSmoothing keeps its place with a new value.
const DefaultOptions::Table DefaultOptions::defaultTalmo1Options =
    derived({kBackSide, {"IFColorProfileMode", "IBColorProfileMode"}}, {{"GSmoothing", "STDSMOOTH"}},
            {{"GHighQualityMode", "OFF"}});

// DriverType is not among the base pairs, so it has to be added. Only this table, Brisca and
// Pimrarw carry it, and in each its value equals the key that selects the table.
const DefaultOptions::Table DefaultOptions::defaultTalmoOptions =
    derived({kBackSide}, {}, {{"DriverType", "TALMO"}});

// Removes just four names, so unlike Tavik100 and Tavik200 this family keeps options such as
// GCardPreloading, GPrintingMode and GRwCard.
const DefaultOptions::Table DefaultOptions::defaultTavikOptions = derived(
    {{"IFColorProfileMode", "IBColorProfileMode", "IFRegionPrintingMode", "IBRegionPrintingMode"}}, {});

const DefaultOptions::Table DefaultOptions::defaultTavik200Options = derived({kTavik200Removed}, {});

// Has the same names as the Tavik200 table and differs from it only in these two values.
const DefaultOptions::Table DefaultOptions::defaultTavik100Options =
    derived({kTavik200Removed}, {{"GRibbonType", "RM_KBLACK"}, {"GDuplexType", "DUPLEX_MM"}});

// The largest table: 46 base options less 3, plus 11 added, makes 54. The four changed names are
// all in the base, so they replace values and do not alter the count.
const DefaultOptions::Table DefaultOptions::defaultBriscaOptions =
    derived({{"GRwCard", "FRwManagement", "BRwManagement"}},
            {{"GRibbonType", "RC_YMCK"},
             {"Resolution", "DPI600"},
             {"FOverlayManagement", "NOVARNISH"},
             {"BOverlayManagement", "NOVARNISH"}},
            {{"FUvManagement", "NOUV"},
             {"BUvManagement", "NOUV"},
             {"FUvContrast", "VAL10"},
             {"BUvContrast", "VAL10"},
             {"FUvBrightness", "VAL10"},
             {"BUvBrightness", "VAL10"},
             {"FDualDeposite", "OFF"},
             {"BDualDeposite", "OFF"},
             {"GUvPremium", "ON"},
             {"ISendBlankPanel", "ON"},
             {"DriverType", "BRISCA"}});

// GDuplexType can be changed here because kBackSide is not removed, so the option is still in the
// copy.
const DefaultOptions::Table DefaultOptions::defaultJarvoDuplexOptions =
    derived({kMagnetic}, {{"GRibbonType", "RM_KWHITE"}, {"GDuplexType", "DUPLEX_MM"}});

// The two groups share no name, so 20 of the 46 options go and 26 remain. Listing GDuplexType
// among the changes, as the duplex table does, would bring back an option that kBackSide has just
// removed.
const DefaultOptions::Table DefaultOptions::defaultJarvoFlexOptions =
    derived({kBackSide, kMagnetic}, {{"GRibbonType", "RM_KWHITE"}});

// Eighteen names go and 28 stay. GMagCoercivity is neither removed nor changed, so it keeps the
// base value HICO beside the new encodings.
const DefaultOptions::Table DefaultOptions::defaultKivra2Options =
    derived({{"FOverlaySecondManagement", "BOverlaySecondManagement", "GSmoothing", "GShortPanelManagement",
              "IGMonochromeSpeed", "GInputTray", "GOutputTray", "GRejectBox", "GColorProfileMode",
              "IFColorProfileMode", "IBColorProfileMode", "GColorProfileRendering", "GPrintingMode",
              "GRwCard", "FRwManagement", "BRwManagement", "IFRegionPrintingMode", "IBRegionPrintingMode"}},
            {{"FHalftoning", "FLOYD"},
             {"BHalftoning", "FLOYD"},
             {"GMagT1Encoding", "ISO1"},
             {"GMagT2Encoding", "ISO2"},
             {"GMagT3Encoding", "ISO3"},
             {"GCardPreloading", "PRINTING"}});

// Written out in full, so changes to kCorvelPairs do not reach it. It has the three GMag encodings
// but no GMagCoercivity, and FUvManagement and BUvManagement without the contrast and brightness
// options that Brisca adds.
const DefaultOptions::Table DefaultOptions::defaultMtarOptions = table({
    {"Orientation", "LANDSCAPE_CC90"},
    {"FPageRotate180", "OFF"},
    {"BPageRotate180", "OFF"},
    {"GRibbonType", "RC_YMCK_A"},
    {"Duplex", "NONE"},
    {"GDuplexType", "DUPLEX_CC"},
    {"Resolution", "DPI600"},
    {"PaperSize", "MONTAROCR80"},
    {"FColorBrightness", "VAL10"},
    {"BColorBrightness", "VAL10"},
    {"FColorContrast", "VAL10"},
    {"BColorContrast", "VAL10"},
    {"FBlackManagement", "ALLBLACKPOINT"},
    {"BBlackManagement", "ALLBLACKPOINT"},
    {"FHalftoning", "THRESHOLD"},
    {"BHalftoning", "THRESHOLD"},
    {"GSmoothing", "ADVSMOOTH"},
    {"GMagT1Encoding", "NONE"},
    {"GMagT2Encoding", "NONE"},
    {"GMagT3Encoding", "NONE"},
    {"GPipeDetection", "OFF"},
    {"FGamma", "OFF"},
    {"BGamma", "OFF"},
    {"FGammaFactor", "VAL10"},
    {"BGammaFactor", "VAL10"},
    {"FSilverManagement", "NOSILVER"},
    {"BSilverManagement", "NOSILVER"},
    {"FBlackPrinting", "OFF"},
    {"BBlackPrinting", "OFF"},
    {"FUvManagement", "NOUV"},
    {"BUvManagement", "NOUV"},
});

// Serves both HOLMA100 and HOLMA200, so an edit changes the defaults of both. There is no Duplex
// or GDuplexType entry, and a lookup in the resulting text must cope with that.
const DefaultOptions::Table DefaultOptions::defaultHolmaOptions = table({
    {"Orientation", "LANDSCAPE_CC90"},
    {"FPageRotate180", "OFF"},
    {"GRibbonType", "RC_YMCKO"},
    {"Resolution", "DPI300260"},
    {"PaperSize", "CR80"},
    {"FColorBrightness", "VAL10"},
    {"FColorContrast", "VAL10"},
    {"FMonochromeContrast", "VAL10"},
    {"FOverlayContrast", "VAL10"},
    {"IGMonochromeSpeed", "VAL10"},
    {"FBlackManagement", "ALLBLACKPOINT"},
    {"FHalftoning", "THRESHOLD"},
    {"FOverlayManagement", "FULLVARNISH"},
    {"GSmoothing", "STDSMOOTH"},
    {"GInputTray", "FEEDER"},
    {"GOutputTray", "HOPPER"},
    {"GColorProfileMode", "NOPROFILE"},
    {"IFColorProfileMode", "DRIVERPROFILE"},
    {"IBColorProfileMode", "DRIVERPROFILE"},
    {"GColorProfileRendering", "PERCEPTUAL"},
    {"IFRegionPrintingMode", "RESIN"},
    {"IFBlackLevelValue", "254"},
});

// Has the Holma names without the four colour profile options and IFBlackLevelValue, 17 in place
// of 22. Of the shared names only GRibbonType and PaperSize have other values.
const DefaultOptions::Table DefaultOptions::defaultJarvoAccessOptions = table({
    {"Orientation", "LANDSCAPE_CC90"},
    {"FPageRotate180", "OFF"},
    {"GRibbonType", "RM_KWHITE"},
    {"Resolution", "DPI300260"},
    {"PaperSize", "CR80260"},
    {"FColorBrightness", "VAL10"},
    {"FColorContrast", "VAL10"},
    {"FMonochromeContrast", "VAL10"},
    {"FOverlayContrast", "VAL10"},
    {"IGMonochromeSpeed", "VAL10"},
    {"FBlackManagement", "ALLBLACKPOINT"},
    {"FHalftoning", "THRESHOLD"},
    {"FOverlayManagement", "FULLVARNISH"},
    {"GSmoothing", "STDSMOOTH"},
    {"GInputTray", "FEEDER"},
    {"GOutputTray", "HOPPER"},
    {"IFRegionPrintingMode", "RESIN"},
});

// FRwManagement is listed twice with the same value. table() keeps the first pair, so the 20 pairs
// give 19 options and changing only the second one has no effect.
const DefaultOptions::Table DefaultOptions::defaultPimraRWOptions = table({
    {"Orientation", "LANDSCAPE_CC90"},
    {"FPageRotate180", "OFF"},
    {"Resolution", "DPI300"},
    {"PaperSize", "CR80"},
    {"FHalftoning", "FLOYD"},
    {"FRwManagement", "FULLREWRITE"},
    {"FRwErasingTemperature", "VAL10"},
    {"FRwPrintingSpeed", "VAL10"},
    {"FRwPrintingTemperature", "VAL10"},
    {"GMagT1Encoding", "ISO1"},
    {"GMagT2Encoding", "ISO2"},
    {"GMagT3Encoding", "ISO3"},
    {"GMagCoercivity", "HICO"},
    {"GPipeDetection", "OFF"},
    {"GInputTray", "FEEDER"},
    {"GOutputTray", "HOPPER"},
    {"FRwManagement", "FULLREWRITE"},
    {"GPrintingMode", "RW_2IN1"},
    {"GRwCard", "MBLACK"},
    {"DriverType", "PIMRARW"},
});

std::string DefaultOptions::getDefaultOptions(std::string driverType)
{
    // Stays null when no key matches, which is how an unknown driver type is told apart from a
    // known one below.
    const Table* chosen = nullptr;
    // An empty driver type counts as Corvel, while an unknown non-empty one gets no options at
    // all. The comparisons are for whole strings, so "TALMO" and "TALMO1" cannot be confused and
    // the order of the branches does not matter.
    if (driverType.empty() || driverType == CORVEL2_PRINTER) {
        chosen = &defaultCorvelOptions;
    } else if (driverType == MONTARO_PRINTER) {
        chosen = &defaultMtarOptions;
    } else if (driverType == BRISCA_PRINTER) {
        chosen = &defaultBriscaOptions;
    } else if (driverType == TALMO1_PRINTER) {
        chosen = &defaultTalmo1Options;
    } else if (driverType == TALMO_PRINTER) {
        chosen = &defaultTalmoOptions;
    } else if (driverType == TAVIK_PRINTER) {
        chosen = &defaultTavikOptions;
    } else if (driverType == TAVIK100_PRINTER) {
        chosen = &defaultTavik100Options;
    } else if (driverType == TAVIK200_PRINTER) {
        chosen = &defaultTavik200Options;
    } else if (driverType == HOLMA100_PRINTER || driverType == HOLMA200_PRINTER) {
        chosen = &defaultHolmaOptions;
    } else if (driverType == JARVO_ACCESS_PRINTER) {
        chosen = &defaultJarvoAccessOptions;
    } else if (driverType == JARVO_FLEX_PRINTER) {
        chosen = &defaultJarvoFlexOptions;
    } else if (driverType == JARVO_DUPLEX_PRINTER) {
        chosen = &defaultJarvoDuplexOptions;
    } else if (driverType == KIVRA2_PRINTER) {
        chosen = &defaultKivra2Options;
    } else if (driverType == PIMRARW_PRINTER) {
        chosen = &defaultPimraRWOptions;
    }
    std::string text;
    if (chosen != nullptr) {
        const Table copy = *chosen;
        for (const auto& [name, value] : copy) {
            // Nothing is escaped, so a reader can pair the lines only while no name or value
            // contains a line feed. The map yields names in byte order, not in the order written
            // above: the Pimrarw text starts with "DriverType", then "PIMRARW", each on its own
            // line.
            text += name + "\n" + value + "\n";
        }
    }
    return text;
}

} // namespace driver::options
