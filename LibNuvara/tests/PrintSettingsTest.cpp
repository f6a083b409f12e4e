// The print settings of a session against the printer emulator's model.

#include <nuvara/print/PrintSettings.h>

#include <nuvara/settings/AllSettings.h>

#include "ConnectionTestSupport.h"

#include <gtest/gtest.h>

namespace {

class PrintSettingsTest : public conntest::EmulatorConnection
{
protected:
    void SetUp() override
    {
        EmulatorConnection::SetUp();
        connection_ = connect();
    }

    int printOptionCount()
    {
        int count = 0;
        for (const auto& entry : nuvara::AllSettings::ByModel(connection_->model()))
            count += entry.second.IsPrnOption() ? 1 : 0;
        return count;
    }

    std::unique_ptr<nuvara::NuvConnection> connection_;
};

TEST_F(PrintSettingsTest, AutomaticStartTakesTheModelsPrintOptionsWithDuplexOn)
{
    nuvara::PrintSettings settings(connection_.get());
    EXPECT_FALSE(settings.isInitialized());
    settings.init_auto();
    EXPECT_TRUE(settings.isInitialized());
    EXPECT_EQ(settings.count(), printOptionCount());
    ASSERT_TRUE(settings.getModelSetting(NUVSETTINGS_KEY_Duplex).IsValidValue("HORIZONTAL"));
    EXPECT_EQ(settings.value(NUVSETTINGS_KEY_Duplex), "HORIZONTAL");
    for (int i = 0; i < settings.count(); ++i)
        EXPECT_TRUE(settings.isKeyValid(settings.keyAt(i))) << settings.keyAt(i);
    EXPECT_EQ(settings.keyAt(settings.count()), 0);
    EXPECT_EQ(settings.keyAt(-1), 0);
    EXPECT_FALSE(settings.hasKeyAt(settings.count()));
}

TEST_F(PrintSettingsTest, RibbonTypeBringsPrintingModeOnlyWhenNew)
{
    nuvara::PrintSettings settings(connection_.get());
    settings.clear();
    EXPECT_TRUE(settings.isEmpty());
    ASSERT_TRUE(settings.WriteSetting(NUVSETTINGS_KEY_GRibbonType, "RC_YMCKO"));
    EXPECT_EQ(settings.value(NUVSETTINGS_KEY_GRibbonType), "RC_YMCKO");
    EXPECT_EQ(settings.value(NUVSETTINGS_KEY_GPrintingMode), "D2T2");

    // Held already: only the ribbon changes.
    ASSERT_TRUE(settings.remove(NUVSETTINGS_KEY_GPrintingMode));
    ASSERT_TRUE(settings.WriteSetting(NUVSETTINGS_KEY_GRibbonType, "RC_YMCKOK"));
    EXPECT_EQ(settings.value(NUVSETTINGS_KEY_GRibbonType), "RC_YMCKOK");
    EXPECT_FALSE(settings.hasKey(NUVSETTINGS_KEY_GPrintingMode));

    // A value the model does not allow leaves the previous one.
    EXPECT_FALSE(settings.WriteSetting(NUVSETTINGS_KEY_GRibbonType, "NOT_A_RIBBON"));
    EXPECT_EQ(settings.value(NUVSETTINGS_KEY_GRibbonType), "RC_YMCKOK");
    EXPECT_EQ(settings.ReadSetting(NUVSETTINGS_KEY_GRibbonType)->GetValue(), "RC_YMCKOK");
    EXPECT_EQ(settings.ReadSetting(NUVSETTINGS_KEY_GInputTray), nullptr);
}

TEST_F(PrintSettingsTest, RibbonAndRewritableCardStarts)
{
    nuvara::PrintSettings settings(connection_.get());
    ASSERT_TRUE(settings.init_with_ribbon(nuvara::Ribbon::YMCKO));
    EXPECT_EQ(settings.value(NUVSETTINGS_KEY_GRibbonType), "RC_YMCKO");
    EXPECT_EQ(settings.value(NUVSETTINGS_KEY_GPrintingMode), "D2T2");

    EXPECT_FALSE(settings.init_with_ribbon(static_cast<nuvara::Ribbon::Type>(9999)));
    EXPECT_TRUE(logged("Error|Invalid ribbon value: 9999"));
    EXPECT_TRUE(logged("Warning|Could not set ribbon -1 the GRibbonType setting will be left empty"));
    EXPECT_FALSE(settings.hasKey(NUVSETTINGS_KEY_GRibbonType));
    EXPECT_GT(settings.count(), 0);

    // A rewritable card on a model without that print mode.
    const bool rewritable = settings.getModelSetting(NUVSETTINGS_KEY_GPrintingMode).IsValidValue("RW_2IN1") &&
                            settings.isKeyValid(NUVSETTINGS_KEY_GRwCard);
    EXPECT_EQ(settings.init_with_rw_card(nuvara::GRwCard::MBLUE), rewritable);
    if (!rewritable) {
        EXPECT_TRUE(
            logged("Warning|Could not set rw card type MBLUE the GRwCard setting will be left empty"));
        EXPECT_FALSE(settings.hasKey(NUVSETTINGS_KEY_GRwCard));
    }
}

TEST_F(PrintSettingsTest, ForcedSettingsByName)
{
    nuvara::PrintSettings settings(connection_.get());
    settings.setForcedSetting("b", "2");
    settings.setForcedSetting("a", "1");
    settings.setForcedSetting("a", "3");
    EXPECT_FALSE(settings.isEmpty());
    EXPECT_EQ(settings.forcedSettingsCount(), 2u);
    EXPECT_EQ(settings.forcedSettingKey(0), "a");
    EXPECT_EQ(settings.forcedSetting("a"), "3");
    EXPECT_EQ(settings.forcedSetting("zz"), "");
    EXPECT_TRUE(settings.hasForcedSetting(1ul));
    EXPECT_FALSE(settings.hasForcedSetting(settings.forcedSettingsCount()));
    EXPECT_EQ(settings.forcedSettingKey(static_cast<int>(settings.forcedSettingsCount())), "");
    EXPECT_EQ(settings.forcedSettingKey(-1), "");
    EXPECT_TRUE(settings.removeForcedSetting("b"));
    EXPECT_FALSE(settings.removeForcedSetting("b"));
    settings.clear();
    EXPECT_TRUE(settings.isEmpty());
}

TEST_F(PrintSettingsTest, PrinterOptionsComeFromTheStatus)
{
    printer().update([](nuvemu::PrinterState& s) {
        s.status = conntest::statusWith({NUVARA_CFG_FLIP, NUVARA_CFG_REWRITE});
    });
    nuvara::PrintSettings settings(connection_.get());
    bool flip = false, jis = true, rewrite = false;
    ASSERT_TRUE(settings.GetPrinterOptions(flip, jis, rewrite));
    EXPECT_TRUE(flip);
    EXPECT_FALSE(jis);
    EXPECT_TRUE(rewrite);
    EXPECT_EQ(settings.GetModel(), connection_->model());
}

TEST_F(PrintSettingsTest, SyncOfAKeyThatIsNoPrintOptionChangesNothing)
{
    nuvara::PrintSettings settings(connection_.get());
    settings.init_auto();
    const int before = settings.count();
    ASSERT_FALSE(settings.isKeyValid(static_cast<nuvsettings_key_e>(0)));
    settings.sync(static_cast<nuvsettings_key_e>(0));
    EXPECT_EQ(settings.count(), before);
}

} // namespace
