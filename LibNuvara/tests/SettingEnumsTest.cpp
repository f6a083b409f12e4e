/*
 * Pins down the text names of the settings enumerations in both directions, and how Setting
 * constructors turn typed or integer defaults and allowed values into strings. One template walks
 * a compact table written as text and drives toString and fromString from it, so an enumeration
 * needs a single call in the table test. The later tests cover what the tables leave out: the
 * identity of the returned strings, near-miss texts, a null target, and constructors given empty
 * lists, unnamed values or bare numbers. The tests share no state, so they can run in any order.
 */
#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/Setting.h>

#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace {

using nuvara::AllSettings;
using nuvara::Setting;

// `pairs` lists every value of the enumeration as "number:name", joined with
// ",", in ascending order: each name is the value's, each value the name's,
// and the numbers between and around them have no name.
template <typename T>
void expectNames(const std::string& pairs)
{
    // The list must not be empty, since back() is read below, and it must ascend, since the walk
    // compares only the front entry with the running number.
    std::vector<std::pair<int, std::string>> expected;
    for (const auto& [number, name] : settingstest::pairsOf(pairs, ',', ':')) {
        expected.emplace_back(std::stoi(number), name);
    }
    std::size_t next = 0;
    // Runs from -1 to one past the last listed number, so both edges are checked for an empty
    // name. For "0:ON,1:OFF" the numbers are -1, 0, 1 and 2, with names expected at 0 and 1.
    for (int number = -1; number <= expected.back().first + 1; ++number) {
        const T value = static_cast<T>(number);
        if (next < expected.size() && expected[next].first == number) {
            EXPECT_EQ(AllSettings::toString(value), expected[next].second) << number;
            // -7 is outside the walked range, so a fromString that returns true without storing
            // anything fails the comparison below.
            T found = static_cast<T>(-7);
            EXPECT_TRUE(AllSettings::fromString(expected[next].second, &found)) << expected[next].second;
            EXPECT_EQ(static_cast<int>(found), number) << expected[next].second;
            ++next;
        } else {
            EXPECT_EQ(AllSettings::toString(value), "") << number;
        }
    }
    // Falls short when the walk passed a listed number without matching it, as happens when the
    // list repeats a number or is out of order.
    EXPECT_EQ(next, expected.size());
}

// A value added directly after the last one of an enumeration fails here until it is listed,
// because the number past the end must have no name.
TEST(SettingEnums, EveryNameTableAsListed)
{
    // The values are powers of two, so the walk also checks 0, 3, 5, 6, 7 and 9 and expects no
    // name for them.
    expectNames<nuvara::Ribbon::Duplex>("1:DUPLEX_CC,2:DUPLEX_CM,4:DUPLEX_MC,8:DUPLEX_MM");
    expectNames<nuvara::BlackManagement>("0:NOBLACKPOINT,1:ALLBLACKPOINT,2:TEXTINBLACK,3:BMPBLACK");
    expectNames<nuvara::ColorProfileMode>("0:NOPROFILE,1:DRIVERPROFILE,2:CUSTOM");
    // Shares its first three entries with ColorProfileMode and adds 3. The lookup goes by type, so
    // 3 must stay unnamed in the table above.
    expectNames<nuvara::ColorProfileModeLegacy>("0:NOPROFILE,1:DRIVERPROFILE,2:CUSTOM,3:DEPRECATED");
    expectNames<nuvara::ColorProfileName>("0:ADOBEPROFILE,1:STDPROFILE");
    expectNames<nuvara::Halftoning>("0:THRESHOLD,1:FLOYD,2:DITHERING,3:CLUSTERED_DITHERING");
    expectNames<nuvara::MagEncoding>("0:ISO1,1:ISO2,2:ISO3,3:SIPASS,4:C2,5:JIS2,6:C4,7:NONE");
    // ON is 0 and OFF is 1, the reverse of a bool, so a plain cast between the two would flip the
    // setting.
    expectNames<nuvara::OnOff>("0:ON,1:OFF");
    expectNames<nuvara::OverlayManagement>("0:NOVARNISH,1:FULLVARNISH,2:BMPVARNISH");
    expectNames<nuvara::RegionOrientation>("0:LANDSCAPE,1:PORTRAIT");
    expectNames<nuvara::RegionPrintingMode>("0:RESIN,1:BLACK_COMPOSITE");
    expectNames<nuvara::RwManagement>("0:WRITEONLY,1:FULLREWRITE,2:BMPREWRITE");
    expectNames<nuvara::Smoothing>("0:STDSMOOTH,1:ADVSMOOTH,2:NOSMOOTH");
    expectNames<nuvara::UvManagement>("0:NOUV,1:BMPUV");
    expectNames<nuvara::Duplex>("0:NONE,1:HORIZONTAL");
    // Adjacent literals are joined before pairsOf sees them, so the break inside the entry
    // "7:FEEDER1" adds nothing to the text. The GRibbonType list below relies on the same rule.
    expectNames<nuvara::GFeederCfg>("0:PRINTER,1:AUTO,2:FEEDERA,3:FEEDERB,4:FEEDERC,5:FEEDERD,6:ALTERNATE,7:"
                                    "FEEDER1,8:FEEDER2,9:FEEDER3,10:FEEDER4,11:NONE");
    // FEEDERA is 1 here but 2 in GFeederCfg, so values of the two types can be matched by name but
    // not by number.
    expectNames<nuvara::GFeederPos>("0:PRINTER,1:FEEDERA,2:FEEDERB,3:FEEDERC,4:FEEDERD,5:MIDDLE,6:OFF");
    expectNames<nuvara::GInputTray>("0:PRINTER,1:FEEDER,2:AUTO,3:MANUAL,4:HOPPER,5:BEZEL");
    expectNames<nuvara::GMagCoercivity>("0:OFF,1:LOCO,2:HICO");
    expectNames<nuvara::GOutputTray>("0:PRINTER,1:HOPPER,2:REAR,3:MANUAL,4:REJECT,5:BEZEL");
    expectNames<nuvara::GPipeDetection>("0:OFF,1:DEFAULT,2:CUSTOM");
    expectNames<nuvara::GRejectBox>("0:PRINTER,1:DEFAULTREJECT,2:HOPPER,3:MANUAL,4:REJECT,5:BEZEL");
    expectNames<nuvara::GRwCard>("0:MBLACK,1:MBLUE,2:CUSTOM_FRONT,3:CUSTOM_DUPLEX");
    expectNames<nuvara::GPrintingMode>("0:D2T2,1:RW_2IN1");
    expectNames<nuvara::GShortPanelManagement>("0:AUTO,1:CUSTOM,2:OFF");
    expectNames<nuvara::IGMonoReaderType>("0:REG,1:FILE");
    expectNames<nuvara::Orientation>("0:LANDSCAPE_CC90,1:PORTRAIT");
    expectNames<nuvara::Resolution>("0:DPI300260,1:DPI300,2:DPI600300,3:DPI600,4:DPI1200300");
    expectNames<nuvara::GColorProfileRendering>("0:PERCEPTUAL,1:SATURATION");
    expectNames<nuvara::PLScanImageDepth>("0:BPP8,1:BPP16,2:BPP24,3:BPP32");
    expectNames<nuvara::PLScanImageResolution>("0:DPI300,1:DPI600");
    expectNames<nuvara::PLScanImageFileFormat>("0:JPG,1:BMP,2:PNG");
    expectNames<nuvara::PLScanCardSides>("0:FRONT_BACK,1:FRONT_ONLY,2:BACK_ONLY");
    expectNames<nuvara::PaperSize>("0:CR80,1:ISOCR80,2:CR120X50,3:CR150X50,4:MONTAROCR80");
    expectNames<nuvara::FSilverManagement>("0:NOSILVER");
    expectNames<nuvara::BSilverManagement>("0:NOSILVER");
    expectNames<nuvara::GRibbonType>(
        "0:RC_YMCKI,1:RC_YMCKKI,2:RC_YMCFK,3:RC_YMCK,4:RC_YMCKK,5:RC_YMCKO,6:RC_YMCKOS,7:RC_YMCKOS13,8:RC_"
        "YMCKOK,9:RC_YMCKOKS13,10:RC_YMCKOKOS,11:RC_YMCKOO,12:RM_KO,13:RM_KBLACK,14:RM_KWHITE,15:RM_KRED,16:"
        "RM_KGREEN,17:RM_KBLUE,18:RM_KSCRATCH,19:RM_KMETALSILVER,20:RM_KMETALGOLD,21:RM_KSIGNATURE,22:RM_"
        "KWAX,23:RM_KPREMIUM,24:RM_KRMS,25:RM_HOLO,26:RM_SOKO,27:RM_SO,28:RC_YMCK_A,29:RC_YMCKK_A,30:RC_"
        "YMCKI_A,31:RC_YMCKH_A,32:RC_YMCFK_A,33:RC_YMCKSI_A,34:RM_KBLACK_R");
}

TEST(SettingEnums, UnnamedValuesShareOneEmptyText)
{
    // Compares addresses, not text: unnamed values of two different enumerations must refer to the
    // same string object.
    EXPECT_EQ(&AllSettings::toString(nuvara::Ribbon::NoDuplex), &AllSettings::toString(nuvara::OnOff{7}));
    // 3 combines the bits of DUPLEX_CC and DUPLEX_CM and must not be taken for either; 16 is the
    // next bit after DUPLEX_MM.
    EXPECT_EQ(AllSettings::toString(static_cast<nuvara::Ribbon::Duplex>(3)), "");
    EXPECT_EQ(AllSettings::toString(static_cast<nuvara::Ribbon::Duplex>(16)), "");
    EXPECT_EQ(AllSettings::toString(nuvara::Ribbon::DUPLEX_MM), "DUPLEX_MM");
    EXPECT_EQ(&AllSettings::toString(nuvara::OnOff::ON), &AllSettings::toString(nuvara::OnOff::ON));
}

TEST(SettingEnums, FromStringIsExact)
{
    nuvara::OnOff onOff = nuvara::OnOff::ON;
    // Wrong case, stray spaces, an empty text and a mere prefix are all refused, and a refusal
    // must leave the target as it was.
    for (const char* text : {"on", "ON ", " OFF", "", "OF"}) {
        EXPECT_FALSE(AllSettings::fromString(text, &onOff)) << text;
        EXPECT_EQ(onOff, nuvara::OnOff::ON);
    }
    EXPECT_TRUE(AllSettings::fromString("OFF", &onOff));
    EXPECT_EQ(onOff, nuvara::OnOff::OFF);
    // "OFF" is a valid name, so the null target alone causes the refusal. The cast tells which
    // enumeration is meant, which a bare nullptr could not.
    EXPECT_FALSE(AllSettings::fromString("OFF", static_cast<nuvara::OnOff*>(nullptr)));

    nuvara::ColorProfileMode mode = nuvara::ColorProfileMode::NOPROFILE;
    EXPECT_FALSE(AllSettings::fromString("DEPRECATED", &mode));
    EXPECT_EQ(mode, nuvara::ColorProfileMode::NOPROFILE);
    nuvara::FSilverManagement silver = nuvara::FSilverManagement::NOSILVER;
    EXPECT_FALSE(AllSettings::fromString("SILVER", &silver));
}

TEST(SettingEnums, TypedConstructorsNameTheDefaultAndListInListOrder)
{
    // OFF (1) is listed before ON (0), so the check below fails if the values were sorted by
    // number.
    const Setting preloading(NUVSETTINGS_KEY_GCardPreloading, nuvara::OnOff::OFF,
                             {nuvara::OnOff::OFF, nuvara::OnOff::ON});
    EXPECT_EQ(preloading.GetDefaultStringValue(), "OFF");
    EXPECT_EQ(preloading.GetAllowedValuesString(), "OFF,ON");
    // The connectors are not an argument; the new setting has to carry the ones of the global
    // setting with the same key.
    EXPECT_EQ(preloading.GetConnectors(),
              AllSettings::GetGlobalSetting(NUVSETTINGS_KEY_GCardPreloading).GetConnectors());

    using nuvara::GInputTray;
    const Setting tray(NUVSETTINGS_KEY_GInputTray, GInputTray::FEEDER,
                       {GInputTray::PRINTER, GInputTray::FEEDER, GInputTray::MANUAL, GInputTray::AUTO});
    EXPECT_EQ(tray.GetAllowedValues(), (std::vector<std::string>{"PRINTER", "FEEDER", "MANUAL", "AUTO"}));
    EXPECT_EQ(tray.GetAllowedValuesString(), "PRINTER,FEEDER,MANUAL,AUTO");

    const Setting silver(NUVSETTINGS_KEY_BSilverManagement, nuvara::BSilverManagement::NOSILVER,
                         {nuvara::BSilverManagement::NOSILVER});
    EXPECT_EQ(silver.GetAllowedValuesString(), "NOSILVER");
    const Setting resolution(NUVSETTINGS_KEY_Resolution, nuvara::Resolution::DPI600,
                             {nuvara::Resolution::DPI600});
    EXPECT_EQ(resolution.GetAllowedValuesString(), "DPI600");

    // With no allowed values the list still holds one element, the empty string, so its size is 1
    // and not 0.
    const Setting none(NUVSETTINGS_KEY_GSmoothing, nuvara::Smoothing::STDSMOOTH, {});
    EXPECT_EQ(none.GetAllowedValuesString(), "");
    EXPECT_EQ(none.GetAllowedValues(), (std::vector<std::string>{""}));

    // A value without a name keeps the global default and adds an empty name.
    using nuvara::Ribbon;
    // Four values give three entries: the leading unnamed one leaves no trace, while the one
    // between the two names stays as an empty entry.
    const Setting duplex(NUVSETTINGS_KEY_GDuplexType, Ribbon::NoDuplex,
                         {Ribbon::NoDuplex, Ribbon::DUPLEX_CC, Ribbon::NoDuplex, Ribbon::DUPLEX_MM});
    EXPECT_EQ(duplex.GetDefaultStringValue(), "DUPLEX_CC");
    EXPECT_EQ(duplex.GetAllowedValuesString(), "DUPLEX_CC,,DUPLEX_MM");
    EXPECT_EQ(duplex.GetAllowedValues(), (std::vector<std::string>{"DUPLEX_CC", "", "DUPLEX_MM"}));
}

TEST(SettingEnums, IntegerConstructors)
{
    // Only the default is passed; the range "1,20" is not an argument and has to be found through
    // the key.
    const Setting brightness(NUVSETTINGS_KEY_BColorBrightness, 10);
    EXPECT_EQ(brightness.GetDefaultStringValue(), "10");
    EXPECT_EQ(brightness.GetAllowedValuesString(), "1,20");

    // The arguments are default, minimum and maximum. Equal bounds are still written as two
    // entries.
    const Setting ribbonMode(NUVSETTINGS_KEY_UIRibbonMode, 0, 0, 0);
    EXPECT_EQ(ribbonMode.GetDefaultStringValue(), "0");
    EXPECT_EQ(ribbonMode.GetAllowedValuesString(), "0,0");

    // For integers the allowed values are the two bounds, not a full list, so 254 is a valid
    // default although only "1" and "255" appear.
    const Setting level(NUVSETTINGS_KEY_IFBlackLevelValue, 254, 1, 255);
    EXPECT_EQ(level.GetDefaultStringValue(), "254");
    EXPECT_EQ(level.GetAllowedValues(), (std::vector<std::string>{"1", "255"}));

    // The sign has to survive both ways, into the texts and back through GetDefaultIntValue.
    const Setting negative(NUVSETTINGS_KEY_IShortPanelShift, -5, -10, 10);
    EXPECT_EQ(negative.GetDefaultStringValue(), "-5");
    EXPECT_EQ(negative.GetAllowedValuesString(), "-10,10");
    EXPECT_EQ(negative.GetDefaultIntValue(), -5);
}

} // namespace
