/*
 * Checks the translation of setting names and values between the library and its stores: the
 * printer, the driver, the CUPS queue and the solo files. The first tests pin the tables that hold
 * the commands, markers, value pairs and file names. The later ones build a formatter with
 * ValueFormattor::Build for a connector and a direction, and compare what Format and FormatKey
 * return. Reading goes from the store's form to the setting's, writing goes the other way, and the
 * tables drive both. A changed table row therefore has to be changed here too, and may alter the
 * expected results of the formatter tests.
 */
#include "settings/SettingIo/CupsValueFormattor.h"
#include "settings/SettingIo/DrvValueFormattor.h"
#include "settings/SettingIo/PrnCommand.h"
#include "settings/SettingIo/PrnValueFormattor.h"
#include "settings/SettingIo/SettingNameTables.h"
#include "settings/SettingIo/SoloFileFormattor.h"
#include "settings/SettingIo/ValueFormattor.h"
#include <nuvara/settings/Setting.h>
#include <nuvara/settings/SettingsUtils.h>

#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using nuvara::Setting;
using nuvara::ValueFormattor;
using settingstest::pairsOf;

// Builds a setting with an empty third argument. The Resolution cases further down pass a
// comma-separated list of accepted values there; left empty, it does not narrow the choice between
// pairs.
Setting global(nuvsettings_key_e key)
{
    return Setting(key, Setting::DefaultValue(), "");
}

// Turns a store's value into the setting's value. The direction is fixed when the formatter is
// built, so each call builds its own.
std::string read(nuvsettings_connector_e connector, const Setting& setting, const std::string& value)
{
    return ValueFormattor::Build(connector, true)->Format(setting, value);
}

// The opposite direction of read(): takes the setting's value and returns what is sent to or kept
// in the store.
std::string write(nuvsettings_connector_e connector, const Setting& setting, const std::string& value)
{
    return ValueFormattor::Build(connector, false)->Format(setting, value);
}

// The printer's commands: key, read command, write format and the value pairs
// as "setting=printer", joined with ",".
struct PrnRow
{
    const char* key;
    const char* read;
    // The printer's value takes the place of %s, so "Pr;%s;t" with 0 becomes "Pr;0;t".
    const char* write;
    // The order matters where a name or a printer value occurs twice, because the first matching
    // pair wins in either direction. With "OFF=,OFF=a", OFF is written as the empty value while
    // "a" still reads as OFF. An empty list leaves the value as it is.
    const char* pairs;
};

// clang-format off
const PrnRow kPrnRows[] = {
    {"IGMonochromeSpeed", "Rsk", "Psk;%s", ""},
    {"BColorBrightness", "Rl;y", "Pl;a;=;%s", ""},
    {"BColorContrast", "Rc;y", "Pc;a;=;%s", ""},
    {"BMonochromeContrast", "Rc;k", "Pc;k;=;%s", ""},
    {"BOverlayContrast", "Rc;o", "Pc;o;=;%s", ""},
    {"FColorBrightness", "Rl;y", "Pl;a;=;%s", ""},
    {"FColorContrast", "Rc;y", "Pc;a;=;%s", ""},
    {"FMonochromeContrast", "Rc;k", "Pc;k;=;%s", ""},
    {"FOverlayContrast", "Rc;o", "Pc;o;=;%s", ""},
    {"GInputTray", "Rcim;1;1;1", "Pcim;%s", "AUTO=B,FEEDER=F,MANUAL=M,BEZEL=I,HOPPER=R,PRINTER="},
    {"GMagCoercivity", "Rmc;1", "Pmc;%s", "HICO=h,LOCO=l,OFF=,OFF=a,OFF=af,OFF=af2"},
    {"GMagT1Encoding", "Rmt;1;1", "Pmt;1;%s", "C2=5,C4=7,ISO1=1,ISO2=2,ISO3=3,JIS2=6,SIPASS=4,NONE=,NONE=cI,NONE=d"},
    {"GMagT2Encoding", "Rmt;2;1", "Pmt;2;%s", "C2=5,C4=7,ISO1=1,ISO2=2,ISO3=3,JIS2=6,SIPASS=4,NONE=,NONE=cI,NONE=d"},
    {"GMagT3Encoding", "Rmt;3;1", "Pmt;3;%s", "C2=5,C4=7,ISO1=1,ISO2=2,ISO3=3,JIS2=6,SIPASS=4,NONE=,NONE=cI,NONE=d"},
    {"GOutputTray", "Rcem;1", "Pcem;%s", "BEZEL=I,HOPPER=D,REJECT=K,MANUAL=M,REAR=R,PRINTER="},
    {"GRejectBox", "Rcrm;1", "Pcrm;%s", "BEZEL=I,DEFAULTREJECT=D,HOPPER=R,MANUAL=M,REJECT=K,PRINTER="},
    {"GFeederCfg", "Rkc;m", "Pkc;m;%s", "AUTO=0,ALTERNATE=a,FEEDER1=1,FEEDER2=2,FEEDER3=3,FEEDER4=4"},
    {"GCardPreloading", "Reoic;k", "Peoic;k;%s", "ON=E,OFF=D"},
    {"GRibbonType", "Rr;1;1;1", "Pr;%s;t", "UNKNOWN=-1,RC_YMCKO=0,RC_YMCKOS=3,RC_YMCKOS13=5,RC_YMCKOK=4,RC_YMCKOKS13=9,RC_YMCKOKOS=10,RC_YMCKOO=13,RM_KO=1,RM_KBLACK=100,RM_KWHITE=105,RM_KRED=103,RM_KGREEN=102,RM_KBLUE=101,RM_KSCRATCH=108,RM_KMETALSILVER=107,RM_KMETALGOLD=106,RM_KSIGNATURE=114,RM_KWAX=112,RM_KPREMIUM=115,RM_KRMS=116,RM_HOLO=91,RM_SOKO=12,RC_YMCFK=1002,RC_YMCK=1000,RC_YMCKS=1050,RC_YMCKH=1003,RC_YMCKI=1004,RC_YMCKK=1001,RC_YMCKKS=1051,RC_YMCKKI=1005,RM_KBLACK_R=1100,RT_CLEAR=2000,RM_SO=16"},
    {"GPrintingMode", "Rpmode", "Ppmode;%s", "D2T2=0,RW_2IN1=1"},
    {"GRwCard", "Rrw", "Prw;%s", "MBLACK=mblack,MBLACK=rw mblack,MBLUE=mblue,MBLUE=rw mblue,CUSTOM_FRONT=custom,CUSTOM_DUPLEX=custom,CUSTOM_DUPLEX=rw custom"},
    {"IG10milCardThickness", "Rct", "Pct;%s", "ON=1,OFF=0,OFF=CR80 30mil,ON=CR80 10mil"},
};
// clang-format on

TEST(SettingCommandTables, PrinterCommandsAsListed)
{
    const auto& commands = nuvara::prnCommands();
    // The keys of the rows are distinct, so an equal count together with a successful lookup of
    // each row also rules out an extra command in the library's table.
    ASSERT_EQ(commands.size(), std::size(kPrnRows));
    for (const PrnRow& row : kPrnRows) {
        SCOPED_TRACE(row.key);
        const nuvara::PrnCommand* command = nuvara::findPrnCommand(row.key);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->readCommand, row.read);
        EXPECT_EQ(command->writeFormat, row.write);
        EXPECT_EQ(command->values, pairsOf(row.pairs));
    }
    // The UV settings have no printer command, and the lookup reports that with a null pointer,
    // which callers must expect.
    EXPECT_EQ(nuvara::findPrnCommand("BUvBrightness"), nullptr);
}

TEST(SettingCommandTables, DriverAndCupsTablesAsListed)
{
    // The keys whose values are kept with the "VAL" marker in front. Sets are compared whole, so
    // both a missing and an additional key fail the test.
    const std::set<std::string> marked = {
        "IGMonochromeSpeed",
        "IGIQLABY",
        "IGIQLACY",
        "IGIQLABM",
        "IGIQLACM",
        "IGIQLABC",
        "IGIQLACC",
        "BColorBrightness",
        "BColorContrast",
        "BMonochromeContrast",
        "BOverlayContrast",
        "FColorBrightness",
        "FColorContrast",
        "FMonochromeContrast",
        "FOverlayContrast",
        "BRwErasingSpeed",
        "BRwErasingTemperature",
        "BRwPrintingSpeed",
        "BRwPrintingTemperature",
        "FRwErasingSpeed",
        "FRwErasingTemperature",
        "FRwPrintingSpeed",
        "FRwPrintingTemperature",
    };
    EXPECT_EQ(nuvara::drvMarkedKeys(), marked);
    EXPECT_EQ(nuvara::drvValueMarker(), "VAL");
    // PaperSize is the one setting whose option in the queue has a different name; other names
    // pass through unchanged.
    EXPECT_EQ(nuvara::cupsOptionNames(), (std::map<std::string, std::string>{{"PaperSize", "PageSize"}}));
    // Pairs are "setting=queue", and their order decides ambiguous reads. "600dpi" belongs to both
    // DPI600 and DPI600300, and "CR80" must precede "Card" so that writing CR80 gives "CR80" while
    // "Card" can still be read.
    const std::map<std::string, nuvara::CupsValueList> lists = {
        {"Duplex", pairsOf("NONE=None,HORIZONTAL=DuplexNoTumble")},
        {"GShortPanelManagement", pairsOf("CUSTOM=CUSTOMMGT")},
        {"GColorProfileMode", pairsOf("CUSTOM=CUSTOMMGT")},
        {"Resolution",
         pairsOf("DPI300=300dpi,DPI600=600dpi,DPI600300=600dpi,DPI1200300=1200dpi,DPI300260=260dpi")},
        {"PaperSize", pairsOf("CR80=CR80,ISOCR80=ISOCR80,CR80=Card")},
    };
    EXPECT_EQ(nuvara::cupsValueLists(), lists);
    // Maps a setting to the name of its file. Being in this map also means that the file holds raw
    // bytes, which the formatter converts to and from base64, so adding a key changes how its
    // content is handled as well as its name.
    const std::map<std::string, std::string> files = {
        {"IBOverlayDefaultContent", "backOverlay"},
        {"IBOverlaySecondDefaultContent", "backOverlaySecond"},
        {"IFOverlayDefaultContent", "overlay"},
        {"IFOverlaySecondDefaultContent", "overlaySecond"},
        {"IOverlayCustomContentAfnor", "custom_afnor"},
        {"IOverlayCustomContentIso", "custom_iso"},
        {"IOverlayCustomContentMag", "custom_mag"},
        {"IGColorProfileContent", "custom_colorprofile"},
        {"IFColorProfileContent", "custom_frontColorProfile"},
        {"IBColorProfileContent", "custom_backColorProfile"},
        {"IFRwCustomBitmap", "IFRwCustomBitmap"},
        {"IBRwCustomBitmap", "IBRwCustomBitmap"},
        {"IFUvContent", "uvCustom"},
        {"IBUvContent", "backUvCustom"},
    };
    EXPECT_EQ(nuvara::SoloFileFormattor::GetConversionMap(), files);
}

TEST(ValueFormattor, BuildPicksTheFormatterOfOneStore)
{
    struct Case
    {
        // An int rather than the enum, because one row combines two connectors with |; it is cast
        // back for Build.
        int connector;
        // A reference, since type_info cannot be copied. The objects that typeid refers to live
        // until the program ends.
        const std::type_info& type;
    };
    // DRV and DRVP share a formatter, as do REG and SOLO. CONF has none of its own, and a
    // combination of connectors matches no single store, so both get the base class.
    const Case cases[] = {
        {NUVSETTINGS_CONNECTOR_PRN, typeid(nuvara::PrnValueFormattor)},
        {NUVSETTINGS_CONNECTOR_DRV, typeid(nuvara::DrvValueFormattor)},
        {NUVSETTINGS_CONNECTOR_DRVP, typeid(nuvara::DrvValueFormattor)},
        {NUVSETTINGS_CONNECTOR_REG, typeid(nuvara::SoloFileFormattor)},
        {NUVSETTINGS_CONNECTOR_SOLO, typeid(nuvara::SoloFileFormattor)},
        {NUVSETTINGS_CONNECTOR_CUPS, typeid(nuvara::CupsValueFormattor)},
        {NUVSETTINGS_CONNECTOR_CONF, typeid(ValueFormattor)},
        {NUVSETTINGS_CONNECTOR_PRN | NUVSETTINGS_CONNECTOR_CUPS, typeid(ValueFormattor)},
    };
    for (const Case& c : cases) {
        for (const bool direction : {true, false}) {
            const std::unique_ptr<ValueFormattor> formattor =
                ValueFormattor::Build(static_cast<nuvsettings_connector_e>(c.connector), direction);
            // typeid reports the dynamic type of a reference to a polymorphic class, so this tells
            // a derived formatter from the base.
            const ValueFormattor& built = *formattor;
            EXPECT_EQ(typeid(built), c.type) << c.connector;
            EXPECT_EQ(formattor->IsRead(), direction);
        }
    }
    // The base formatter changes neither values nor names. If the combination were taken for CUPS,
    // these would come back as "DuplexNoTumble" and "PageSize".
    const Setting duplex = global(NUVSETTINGS_KEY_Duplex);
    const auto identity = ValueFormattor::Build(
        static_cast<nuvsettings_connector_e>(NUVSETTINGS_CONNECTOR_PRN | NUVSETTINGS_CONNECTOR_CUPS), false);
    EXPECT_EQ(identity->Format(duplex, "HORIZONTAL"), "HORIZONTAL");
    EXPECT_EQ(identity->FormatKey("PaperSize"), "PaperSize");
}

// Serves both directions: value is the input of the conversion and expected its result, so for
// reads value is the printer's answer and for writes it is the setting's value.
struct PrnCase
{
    nuvsettings_key_e key;
    const char* value;
    const char* expected;
};

// N is deduced from the array, so a row can be added to a case table without keeping a count.
template <std::size_t N>
void expectPrn(bool readDirection, const PrnCase (&cases)[N])
{
    for (const PrnCase& c : cases) {
        const Setting setting = global(c.key);
        EXPECT_EQ(readDirection ? read(NUVSETTINGS_CONNECTOR_PRN, setting, c.value)
                                : write(NUVSETTINGS_CONNECTOR_PRN, setting, c.value),
                  c.expected)
            << nuvara::SettingsUtils::keyToString(c.key) << " " << c.value;
    }
}

TEST(PrnValueFormattor, WritesTheWholeCommand)
{
    // A write looks up the key's row, replaces the setting's value by the first matching printer
    // value and puts that into the write format: ON becomes 1 and then "Pct;1". When the pair maps
    // to the empty value, as OFF does for GMagCoercivity, the whole result is empty instead of a
    // command with an empty field. The carriage return is refused for keys without a row too, as
    // the FUvBrightness case shows.
    const PrnCase cases[] = {
        {NUVSETTINGS_KEY_IG10milCardThickness, "ON", "Pct;1"},
        {NUVSETTINGS_KEY_IG10milCardThickness, "OFF", "Pct;0"},
        {NUVSETTINGS_KEY_GRibbonType, "RC_YMCKO", "Pr;0;t"},
        {NUVSETTINGS_KEY_GRibbonType, "RM_KBLACK_R", "Pr;1100;t"},
        // A value missing from the list goes out as it stands.
        {NUVSETTINGS_KEY_GRibbonType, "RC_YMCK_A", "Pr;RC_YMCK_A;t"},
        {NUVSETTINGS_KEY_IGMonochromeSpeed, "10", "Psk;10"},
        {NUVSETTINGS_KEY_FColorContrast, "12", "Pc;a;=;12"},
        {NUVSETTINGS_KEY_GRwCard, "MBLACK", "Prw;mblack"},
        {NUVSETTINGS_KEY_GRwCard, "CUSTOM_DUPLEX", "Prw;custom"},
        {NUVSETTINGS_KEY_GFeederCfg, "ALTERNATE", "Pkc;m;a"},
        {NUVSETTINGS_KEY_GCardPreloading, "ON", "Peoic;k;E"},
        {NUVSETTINGS_KEY_GMagT2Encoding, "JIS2", "Pmt;2;6"},
        // Nothing to send.
        {NUVSETTINGS_KEY_GMagCoercivity, "OFF", ""},
        {NUVSETTINGS_KEY_GMagT1Encoding, "NONE", ""},
        {NUVSETTINGS_KEY_GInputTray, "PRINTER", ""},
        {NUVSETTINGS_KEY_GOutputTray, "PRINTER", ""},
        {NUVSETTINGS_KEY_GRejectBox, "PRINTER", ""},
        {NUVSETTINGS_KEY_GInputTray, "", ""},
        // Keys without a command row (the UV intensities) pass their value through.
        {NUVSETTINGS_KEY_BUvBrightness, "10", "10"},
        {NUVSETTINGS_KEY_FUvContrast, "1", "1"},
        {NUVSETTINGS_KEY_FUvBrightness, "7\rRst", ""},
        // A value that would end the command or add a field is never sent.
        {NUVSETTINGS_KEY_GRibbonType, "X;t\rPr;5", ""},
        {NUVSETTINGS_KEY_IGMonochromeSpeed, "1\rRst", ""},
    };
    expectPrn(false, cases);
}

TEST(PrnValueFormattor, ReadsTheAnswer)
{
    // Reads search the same pairs from the printer's side. "custom" stands for both CUSTOM_FRONT
    // and CUSTOM_DUPLEX, and the earlier pair gives CUSTOM_FRONT; a duplex card is recognised by
    // "rw custom". An answer that is not listed, such as 4242, comes back unchanged.
    const PrnCase cases[] = {
        {NUVSETTINGS_KEY_GMagCoercivity, "af2", "OFF"},
        {NUVSETTINGS_KEY_GMagCoercivity, "a", "OFF"},
        {NUVSETTINGS_KEY_GMagCoercivity, "h", "HICO"},
        {NUVSETTINGS_KEY_GRwCard, "custom", "CUSTOM_FRONT"},
        {NUVSETTINGS_KEY_GRwCard, "rw mblue", "MBLUE"},
        {NUVSETTINGS_KEY_IG10milCardThickness, "CR80 10mil", "ON"},
        {NUVSETTINGS_KEY_IG10milCardThickness, "CR80 30mil", "OFF"},
        {NUVSETTINGS_KEY_GRibbonType, "1004", "RC_YMCKI"},
        {NUVSETTINGS_KEY_GRibbonType, "4242", "4242"},
        {NUVSETTINGS_KEY_GMagT3Encoding, "cI", "NONE"},
        {NUVSETTINGS_KEY_IGMonochromeSpeed, "7", "7"},
        // An empty answer is an empty value, even where the list maps the empty printer value.
        {NUVSETTINGS_KEY_GInputTray, "", ""},
        {NUVSETTINGS_KEY_BUvBrightness, "5", "5"},
    };
    expectPrn(true, cases);
}

TEST(PrnValueFormattor, KeysGiveTheirReadCommandOrTheirName)
{
    // The direction decides what a key becomes. A reader needs the command that asks for the
    // value, while for a writer Format already returns the complete command, so FormatKey leaves
    // the name alone.
    const auto reader = ValueFormattor::Build(NUVSETTINGS_CONNECTOR_PRN, true);
    const auto writer = ValueFormattor::Build(NUVSETTINGS_CONNECTOR_PRN, false);
    EXPECT_EQ(reader->FormatKey("GRibbonType"), "Rr;1;1;1");
    EXPECT_EQ(reader->FormatKey("FColorBrightness"), "Rl;y");
    EXPECT_EQ(writer->FormatKey("GRibbonType"), "GRibbonType");
    // The UV intensities carry the printer store without a row: their key name is the read command.
    for (const char* key : {"BUvBrightness", "BUvContrast", "FUvBrightness", "FUvContrast", "Duplex"}) {
        // Duplex has no printer row either, so it takes the same fallback as the UV keys.
        EXPECT_EQ(reader->FormatKey(key), key);
    }
}

TEST(DrvValueFormattor, MarkedKeysCarryTheMarker)
{
    // BColorBrightness is in drvMarkedKeys() and FHalftoning is not; the marker is added and
    // removed by key, not by the look of the value.
    const Setting marked = global(NUVSETTINGS_KEY_BColorBrightness);
    const Setting unmarked = global(NUVSETTINGS_KEY_FHalftoning);
    EXPECT_EQ(read(NUVSETTINGS_CONNECTOR_DRV, marked, "VAL12"), "12");
    EXPECT_EQ(read(NUVSETTINGS_CONNECTOR_DRV, marked, "VAL"), "");
    // A marked key whose stored value lacks the marker is still read, as it stands.
    EXPECT_EQ(read(NUVSETTINGS_CONNECTOR_DRV, marked, "12"), "12");
    EXPECT_EQ(write(NUVSETTINGS_CONNECTOR_DRVP, marked, "12"), "VAL12");
    // An empty value is written as the bare marker, which reads back as empty, so the round trip
    // holds.
    EXPECT_EQ(write(NUVSETTINGS_CONNECTOR_DRV, marked, ""), "VAL");
    // Stripping the prefix without looking at the key would turn "VALUE" into "UE".
    EXPECT_EQ(read(NUVSETTINGS_CONNECTOR_DRV, unmarked, "VALUE"), "VALUE");
    EXPECT_EQ(write(NUVSETTINGS_CONNECTOR_DRV, unmarked, "FLOYD"), "FLOYD");
    EXPECT_EQ(ValueFormattor::Build(NUVSETTINGS_CONNECTOR_DRV, true)->FormatKey("BColorBrightness"),
              "BColorBrightness");
}

TEST(CupsValueFormattor, NamesAndValuesOfTheQueue)
{
    const auto reader = ValueFormattor::Build(NUVSETTINGS_CONNECTOR_CUPS, true);
    EXPECT_EQ(reader->FormatKey("PaperSize"), "PageSize");
    EXPECT_EQ(reader->FormatKey("Duplex"), "Duplex");

    const Setting duplex = global(NUVSETTINGS_KEY_Duplex);
    // The value goes through the Duplex pairs; reading "None" uses the same list backwards.
    EXPECT_EQ(write(NUVSETTINGS_CONNECTOR_CUPS, duplex, "HORIZONTAL"), "DuplexNoTumble");
    EXPECT_EQ(read(NUVSETTINGS_CONNECTOR_CUPS, duplex, "None"), "NONE");
    // This key has no list for the queue, but it is one of the driver's marked keys, and the
    // marker applies in the queue as well.
    EXPECT_EQ(write(NUVSETTINGS_CONNECTOR_CUPS, global(NUVSETTINGS_KEY_BColorBrightness), "10"), "VAL10");
    EXPECT_EQ(read(NUVSETTINGS_CONNECTOR_CUPS, global(NUVSETTINGS_KEY_BColorBrightness), "VAL10"), "10");
    // "Card" is the second pair for CR80, so it is understood on reading although CR80 is written
    // as "CR80".
    EXPECT_EQ(read(NUVSETTINGS_CONNECTOR_CUPS, global(NUVSETTINGS_KEY_PaperSize), "Card"), "CR80");

    // "600dpi" reads as the first resolution the setting accepts.
    EXPECT_EQ(read(NUVSETTINGS_CONNECTOR_CUPS, global(NUVSETTINGS_KEY_Resolution), "600dpi"), "DPI600");
    // Here DPI600 is the first pair for "600dpi" but is not accepted, so the search goes on to
    // DPI600300.
    const Setting only600300(NUVSETTINGS_KEY_Resolution, Setting::DefaultValue(), "DPI300,DPI600300");
    EXPECT_EQ(read(NUVSETTINGS_CONNECTOR_CUPS, only600300, "600dpi"), "DPI600300");
    const Setting only300(NUVSETTINGS_KEY_Resolution, Setting::DefaultValue(), "DPI300");
    // Neither setting value for "600dpi" is accepted, so the queue's own text is returned rather
    // than an empty value.
    EXPECT_EQ(read(NUVSETTINGS_CONNECTOR_CUPS, only300, "600dpi"), "600dpi");
    // The write direction does not check the value.
    EXPECT_EQ(write(NUVSETTINGS_CONNECTOR_CUPS, only300, "DPI600300"), "600dpi");
}

TEST(SoloFileFormattor, FilesOfTheConversionMapHoldRawBytes)
{
    // The overlay key is in the conversion map and PrinterIsManaged is not, so the two show
    // content that is converted and content that is kept as text.
    const Setting overlay = global(NUVSETTINGS_KEY_IFOverlayDefaultContent);
    const Setting managed = global(NUVSETTINGS_KEY_PrinterIsManaged);
    EXPECT_EQ(read(NUVSETTINGS_CONNECTOR_SOLO, overlay, "abc"), "YWJj");
    // The explicit length keeps the leading zero byte; built from the literal alone, the string
    // would be empty. The bytes 00 FF encode to "AP8=", and the write below restores them.
    EXPECT_EQ(read(NUVSETTINGS_CONNECTOR_SOLO, overlay, std::string("\0\xff", 2)), "AP8=");
    EXPECT_EQ(write(NUVSETTINGS_CONNECTOR_SOLO, overlay, "AP8="), std::string("\0\xff", 2));
    EXPECT_EQ(read(NUVSETTINGS_CONNECTOR_SOLO, managed, "abc"), "abc");
    // REG uses the same formatter as SOLO, and a key outside the map is written unchanged.
    EXPECT_EQ(write(NUVSETTINGS_CONNECTOR_REG, managed, "1"), "1");
    const auto reader = ValueFormattor::Build(NUVSETTINGS_CONNECTOR_SOLO, true);
    EXPECT_EQ(reader->FormatKey("IFUvContent"), "uvCustom");
    // A name that is not in the map serves as the file name itself.
    EXPECT_EQ(reader->FormatKey("srvAddress"), "srvAddress");
}

} // namespace
