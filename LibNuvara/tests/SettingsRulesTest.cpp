// The settings rules over a settings handler in memory: which settings each
// rule changes at which level, and when UpdatedByDrv is lowered.

#include "settings/SettingsRules.h"

#include <nuvara/utils/ribbons/Ribbons.h>

#include "SettingsHandlerDouble.h"
#include "StatusTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using nuvara::Ribbon;
using nuvara::Ribbons;
using nuvara::SettingsRules;
using settingstest::TableHandler;

// The first GRibbonType value whose ribbon has (or lacks) the attribute; a
// value the catalogue does not hold names a ribbon without any. Empty when none.
std::string ribbonWith(nuvara::ribbon::Attribute attribute, bool present)
{
    const nuvara::Setting& type = nuvara::AllSettings::GetGlobalSetting(NUVSETTINGS_KEY_GRibbonType);
    for (const std::string& code : type.GetAllowedValues()) {
        if (Ribbons::findByGpdCode(code).has(attribute) == present) {
            return code;
        }
    }
    return {};
}

bool wrote(const TableHandler& handler, nuvsettings_key_e key)
{
    return std::any_of(handler.writes.begin(), handler.writes.end(),
                       [key](const auto& write) { return write.first == key; });
}

class SettingsRulesTest : public statustest::LogCapture
{
protected:
    TableHandler handler{nuvara::AllSettings::Get()};
};

TEST_F(SettingsRulesTest, LevelZeroStillRunsTheRulesThatNeedNoLevel)
{
    handler.set(NUVSETTINGS_KEY_GPrintingMode, "RW_2IN1");
    handler.set(NUVSETTINGS_KEY_GRwCard, "CUSTOM_DUPLEX");
    handler.set(NUVSETTINGS_KEY_GRibbonType, ribbonWith(nuvara::ribbon::BLACK, false));
    handler.set(NUVSETTINGS_KEY_IGDuplexPreset, "79");
    handler.set(NUVSETTINGS_KEY_GPipeDetection, "DEFAULT");
    handler.set(NUVSETTINGS_KEY_IPipeDefinition, "|x|");
    handler.capabilities = TableHandler::Capabilities{false, true, true};
    handler.ribbonType = 9999;

    EXPECT_TRUE(handler.ApplyRules(0));
    EXPECT_EQ(handler.value(NUVSETTINGS_KEY_Duplex), "HORIZONTAL");
    EXPECT_EQ(handler.value(NUVSETTINGS_KEY_FBlackManagement), "NOBLACKPOINT");
    EXPECT_EQ(handler.value(NUVSETTINGS_KEY_BBlackManagement), "NOBLACKPOINT");
    EXPECT_EQ(handler.value(NUVSETTINGS_KEY_GUvPremium), "OFF");
    EXPECT_EQ(handler.value(NUVSETTINGS_KEY_IPipeDefinition), "||");
    for (nuvsettings_key_e untouched :
         {NUVSETTINGS_KEY_GPrintingMode, NUVSETTINGS_KEY_GRibbonType, NUVSETTINGS_KEY_GDuplexType,
          NUVSETTINGS_KEY_IGDuplexPreset, NUVSETTINGS_KEY_GMagT1Encoding, NUVSETTINGS_KEY_GMagT2Encoding,
          NUVSETTINGS_KEY_GMagT3Encoding}) {
        EXPECT_FALSE(wrote(handler, untouched)) << untouched;
    }
    EXPECT_TRUE(logged("Debug|Initializing SettingsRules with level 0x0")) << logText();
}

// Rule by rule for the panels: without the ribbon's attribute the panel is
// switched off at any level; with it, it is switched on only with the panel
// level.
TEST_F(SettingsRulesTest, PanelRulesFollowTheRibbonsAttributes)
{
    struct Row
    {
        nuvsettings_key_e key;
        nuvara::ribbon::Attribute attribute;
        const char* without;
        const char* with;
    };
    const Row rows[] = {
        {NUVSETTINGS_KEY_GShortPanelManagement, nuvara::ribbon::SHORT_PANEL, "OFF", "AUTO"},
        {NUVSETTINGS_KEY_FBlackManagement, nuvara::ribbon::BLACK, "NOBLACKPOINT", "ALLBLACKPOINT"},
        {NUVSETTINGS_KEY_BBlackManagement, nuvara::ribbon::BLACK, "NOBLACKPOINT", "ALLBLACKPOINT"},
        {NUVSETTINGS_KEY_FOverlayManagement, nuvara::ribbon::OVERLAY, "NOVARNISH", "FULLVARNISH"},
        {NUVSETTINGS_KEY_BOverlayManagement, nuvara::ribbon::OVERLAY, "NOVARNISH", "FULLVARNISH"},
        {NUVSETTINGS_KEY_FOverlaySecondManagement, nuvara::ribbon::SECOND_OVERLAY, "NOVARNISH",
         "FULLVARNISH"},
        {NUVSETTINGS_KEY_BOverlaySecondManagement, nuvara::ribbon::SECOND_OVERLAY, "NOVARNISH",
         "FULLVARNISH"},
        {NUVSETTINGS_KEY_FUvManagement, nuvara::ribbon::UV, "NOUV", "BMPUV"},
        {NUVSETTINGS_KEY_BUvManagement, nuvara::ribbon::UV, "NOUV", "BMPUV"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        const std::string without = ribbonWith(row.attribute, false);
        const std::string with = ribbonWith(row.attribute, true);
        ASSERT_FALSE(without.empty());
        ASSERT_FALSE(with.empty());

        TableHandler off{nuvara::AllSettings::Get()};
        off.set(row.key, row.with);
        off.set(NUVSETTINGS_KEY_GRibbonType, without);
        off.ApplyRules(0);
        EXPECT_EQ(off.value(row.key), row.without);

        TableHandler kept{nuvara::AllSettings::Get()};
        kept.set(row.key, row.without);
        kept.set(NUVSETTINGS_KEY_GRibbonType, with);
        kept.ApplyRules(0);
        EXPECT_EQ(kept.value(row.key), row.without);

        TableHandler on{nuvara::AllSettings::Get()};
        on.set(row.key, row.without);
        on.set(NUVSETTINGS_KEY_GRibbonType, with);
        on.ApplyRules(NUVARA_RL_RIBBON_PANELS);
        EXPECT_EQ(on.value(row.key), row.with);
    }
}

TEST_F(SettingsRulesTest, DetectedRibbonEqualToTheSettingChangesNothing)
{
    const Ribbon ymcko = Ribbons::findByGpdCode("RC_YMCKO");
    ASSERT_TRUE(ymcko.has(nuvara::ribbon::BLACK));
    handler.set(NUVSETTINGS_KEY_GRibbonType, "RC_YMCKO");
    handler.set(NUVSETTINGS_KEY_FBlackManagement, "BMPBLACK");
    handler.ribbonType = ymcko.type;
    handler.ApplyRules(NUVARA_RL_DETECT_RIBBON);
    EXPECT_FALSE(wrote(handler, NUVSETTINGS_KEY_GRibbonType));
    EXPECT_EQ(handler.value(NUVSETTINGS_KEY_FBlackManagement), "BMPBLACK");
}

// A detected ribbon the catalogue does not know becomes its type-100 ribbon;
// with UpdatedByDrv raised the whole run succeeds and lowers it.
TEST_F(SettingsRulesTest, UnknownDetectedRibbonAndLoweredUpdatedByDrv)
{
    handler.set(NUVSETTINGS_KEY_UpdatedByDrv, "1");
    handler.ribbonType = 9999;
    handler.capabilities = TableHandler::Capabilities{};
    ASSERT_FALSE(Ribbons::findByType(static_cast<Ribbon::Type>(9999)).isValid());
    const Ribbon fallback = Ribbons::findByType(static_cast<Ribbon::Type>(100));
    ASSERT_TRUE(fallback.isValid());

    EXPECT_TRUE(handler.ApplyRules(true));
    EXPECT_EQ(handler.value(NUVSETTINGS_KEY_GRibbonType), fallback.gpdCode);
    EXPECT_EQ(handler.value(NUVSETTINGS_KEY_UpdatedByDrv), "0");
    EXPECT_TRUE(logged("Debug|The rules were successfully applied, the UpdatedByDrv flag has been lowered"))
        << logText();
    const std::vector<nuvsettings_key_e>& driverKeys = SettingsRules::_getDrvSettings();
    EXPECT_EQ(std::vector<nuvsettings_key_e>(handler.GetKeysUpdatedByRules().begin(),
                                             handler.GetKeysUpdatedByRules().end()),
              driverKeys);
    // The computed level: printer information, detected ribbon (UIRibbonMode),
    // tracks (UIMagTrackSettingMode) and, with the flag, configuration and panels.
    EXPECT_TRUE(logged("Debug|Automatically computed rules level: 0xc013")) << logText();
    EXPECT_EQ(handler.value(NUVSETTINGS_KEY_GMagT1Encoding), "ISO1");
    EXPECT_EQ(handler.value(NUVSETTINGS_KEY_GMagT3Encoding), "ISO3");
}

// An ordinary duplex preset is no error for the UV premium rule, so a run that
// changes nothing lowers a raised UpdatedByDrv; an unreadable preset keeps it.
TEST_F(SettingsRulesTest, CleanRunLowersUpdatedByDrvUnlessARuleFails)
{
    handler.set(NUVSETTINGS_KEY_UpdatedByDrv, "1");
    handler.set(NUVSETTINGS_KEY_IGDuplexPreset, "3");
    EXPECT_TRUE(handler.ApplyRules(0));
    EXPECT_EQ(handler.writes, (decltype(handler.writes){{NUVSETTINGS_KEY_UpdatedByDrv, "0"}}));
    EXPECT_EQ(handler.GetKeysUpdatedByRules().size(), SettingsRules::_getDrvSettings().size());
    EXPECT_EQ(handler.value(NUVSETTINGS_KEY_GUvPremium), "ON");

    TableHandler unreadable{nuvara::AllSettings::Get()};
    unreadable.set(NUVSETTINGS_KEY_UpdatedByDrv, "1");
    unreadable.unreadable.insert(NUVSETTINGS_KEY_IGDuplexPreset);
    EXPECT_FALSE(unreadable.ApplyRules(0));
    EXPECT_EQ(unreadable.value(NUVSETTINGS_KEY_UpdatedByDrv), "1");
    EXPECT_TRUE(logged("Warning|Invalid or unknown IGDuplexPreset")) << logText();
}

TEST_F(SettingsRulesTest, DuplexFollowsTheRewritableCardUnlessThereIsNoFlip)
{
    struct Case
    {
        bool flip;
        const char* card;
        const char* duplex;
    };
    for (const Case& c : {Case{true, "CUSTOM_DUPLEX", "HORIZONTAL"}, Case{false, "CUSTOM_DUPLEX", "NONE"},
                          Case{true, "MBLUE", "NONE"}}) {
        SCOPED_TRACE(c.card);
        TableHandler rw{nuvara::AllSettings::Get()};
        rw.set(NUVSETTINGS_KEY_GPrintingMode, "RW_2IN1");
        rw.set(NUVSETTINGS_KEY_GRwCard, c.card);
        rw.set(NUVSETTINGS_KEY_Duplex, c.duplex[0] == 'N' ? "HORIZONTAL" : "NONE");
        rw.capabilities = TableHandler::Capabilities{c.flip, false, true};
        rw.ApplyRules(NUVARA_RL_PRINTER_INFO | NUVARA_RL_PRINTING_MODE);
        EXPECT_EQ(rw.value(NUVSETTINGS_KEY_Duplex), c.duplex);
        EXPECT_EQ(rw.value(NUVSETTINGS_KEY_GPrintingMode), "RW_2IN1");
    }
}

TEST_F(SettingsRulesTest, MissingCapabilitiesDisableTheirRulesAndSameValuesAreNotWritten)
{
    handler.ribbonType = -1;
    handler.ApplyRules(0xFFFF);
    EXPECT_TRUE(logged("Warning|Couldn't fetch printer info, NUVARA_RL_PRINTER_INFO rules will be disabled"));
    EXPECT_TRUE(
        logged("Warning|Couldn't fetch ribbon info from printer, NUVARA_RL_DETECT_RIBBON rules will be "
               "disabled"));
    EXPECT_FALSE(wrote(handler, NUVSETTINGS_KEY_GMagT1Encoding));
    EXPECT_FALSE(wrote(handler, NUVSETTINGS_KEY_GPrintingMode));
    // A failed write of a setting the handler does not have counts as done.
    TableHandler without{nuvara::AllSettings::Get()};
    without.settings.erase(NUVSETTINGS_KEY_GMagT1Encoding);
    without.capabilities = TableHandler::Capabilities{};
    without.ApplyRules(NUVARA_RL_PRINTER_INFO | NUVARA_RL_MAG_TRACKS);
    EXPECT_EQ(without.value(NUVSETTINGS_KEY_GMagT2Encoding), "ISO2");
    EXPECT_TRUE(logged("Warning|Couldn't write value ISO1 for setting 46")) << logText();
}

// Every model's own table, a ribbon of that model detected: the rules bring
// the ribbon's settings in line and succeed. A rule whose setting the model
// does not have (the one-sided models have no duplex preset, the models
// without encoder no pipe detection) has nothing to do there.
TEST_F(SettingsRulesTest, EveryModelsTableTakesTheRulesOfItsOwnRibbon)
{
    for (int number = NUVARA_MODEL_TAVIK100; number < NUVARA_MODEL_NUVBOOT; ++number) {
        const auto model = static_cast<nuvara_model_e>(number);
        const nuvara::SettingsMap& table = nuvara::AllSettings::ByModel(model);
        if (table.empty() || table.count(NUVSETTINGS_KEY_GRibbonType) == 0) {
            continue;
        }
        SCOPED_TRACE(number);
        TableHandler printer{table, model};
        printer.capabilities = TableHandler::Capabilities{};
        printer.ribbonType =
            Ribbons::findByGpdCode(table.at(NUVSETTINGS_KEY_GRibbonType).GetDefaultStringValue()).type;
        printer.ApplyRules(NUVARA_RL_DETECT_RIBBON | NUVARA_RL_RIBBON_CONFIG | NUVARA_RL_RIBBON_PANELS);
        EXPECT_TRUE(printer.LastRulesSucceeded()) << logText();
    }
}

} // namespace
