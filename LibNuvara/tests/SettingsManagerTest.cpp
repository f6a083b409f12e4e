// The settings manager: set-up for a model and for a printer on the
// emulator, pull, push and synchronisation through the printer store.

#include <nuvara/settings/SettingsManager.h>

#include <nuvara/com/Device.h>

#include "SettingCommandsSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Strings = std::vector<std::string>;
using nuvara::SettingsManager;

constexpr auto kBrisca = static_cast<nuvara_model_e>(45);

bool contains(const Strings& commands, const std::string& command)
{
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

TEST(SettingsManagerModel, ModelManagerHasNoOpStoresAndDefaults)
{
    SettingsManager manager;
    manager.Initialize(kBrisca);
    EXPECT_EQ(manager.GetPrinterName(), "model://" + nuvara::Device::toString(kBrisca, true));
    EXPECT_EQ(manager.GetModel(), kBrisca);
    EXPECT_EQ(manager.GetNuvConnection(), nullptr);
    ASSERT_GT(manager.GetCollectionSize(), 0u);
    EXPECT_EQ(manager.GetKey(manager.GetCollectionSize()), NUVSETTINGS_KEY_Unknown);
    EXPECT_LT(manager.GetKey(0), manager.GetKey(1));
    // Print options are held by the no-op stores, the others by none.
    EXPECT_NE(manager.ReadSetting(NUVSETTINGS_KEY_BColorBrightness), nullptr);
    EXPECT_EQ(manager.ReadSetting(NUVSETTINGS_KEY_IGDuplexPreset), nullptr);
    EXPECT_FALSE(manager.WriteSetting(NUVSETTINGS_KEY_IGDuplexPreset, "3"));
    EXPECT_TRUE(manager.WriteSetting(NUVSETTINGS_KEY_BColorBrightness, "12"));
    EXPECT_FALSE(manager.WriteSetting(NUVSETTINGS_KEY_BColorBrightness, "21"));
    EXPECT_EQ(manager.GetSetting(NUVSETTINGS_KEY_BColorBrightness)->GetValue(), "12");
    EXPECT_EQ(manager.GetSetting(NUVSETTINGS_KEY_IGDuplexPreset)->GetValue(),
              manager.GetSetting(NUVSETTINGS_KEY_IGDuplexPreset)->GetDefaultStringValue());
    EXPECT_EQ(manager.GetSetting(NUVSETTINGS_KEY_GPrintingMode), nullptr);
    EXPECT_FALSE(manager.IsSettingAvailable(NUVSETTINGS_KEY_GPrintingMode));
}

class SettingsManagerOnPrinter : public conntest::EmulatorConnection
{
protected:
    // A manager on the emulator named by its URI: no printer is looked up,
    // the model comes from the printer.
    void initialize()
    {
        connection_ = connect(emu.uri());
        ASSERT_TRUE(manager_.Initialize(*connection_)) << logText();
        manager_.SelectReaders(NUVSETTINGS_CONNECTOR_PRINTER);
        manager_.SelectWriters(NUVSETTINGS_CONNECTOR_PRINTER);
        printer().clearRecord();
    }

    std::unique_ptr<nuvara::NuvConnection> connection_;
    SettingsManager manager_;
};

TEST_F(SettingsManagerOnPrinter, InitializesOnceFromTheConnection)
{
    connection_ = connect(emu.uri());
    ASSERT_TRUE(manager_.Initialize(*connection_));
    EXPECT_EQ(manager_.GetModel(), NUVARA_MODEL_CORVEL_2);
    EXPECT_EQ(manager_.GetPrinterName(), emu.uri());
    EXPECT_EQ(manager_.GetNuvConnection(), connection_.get());
    const std::size_t size = manager_.GetCollectionSize();
    EXPECT_FALSE(manager_.Initialize(*connection_));
    EXPECT_TRUE(logged("Error|Trying to initialize a second time: initialization will fail")) << logText();
    EXPECT_EQ(manager_.GetCollectionSize(), size);

    // A model without settings: no stores, so a later set-up is possible.
    printer().update([](nuvemu::PrinterState& s) { s.typeName = "No Such Printer"; });
    SettingsManager unknown;
    auto other = connect(emu.uri());
    EXPECT_FALSE(unknown.Initialize(*other));
    EXPECT_TRUE(logged("Error|No settings found for model 0")) << logText();
}

TEST_F(SettingsManagerOnPrinter, SyncFollowsThePrintingMode)
{
    initialize();
    struct Case
    {
        const char* mode;
        bool rwCard;
        bool ribbon;
    };
    for (const Case& c : {Case{"1", true, false}, Case{"0", false, true}}) {
        SCOPED_TRACE(c.mode);
        printer().update([&](nuvemu::PrinterState& s) { s.settings.printingMode = c.mode; });
        printer().clearRecord();
        EXPECT_TRUE(manager_.Sync()) << logText();
        const Strings commands = settingstest::settingCommands(printer());
        EXPECT_EQ(commands.empty() ? "" : commands.front(), "Rpmode");
        EXPECT_EQ(contains(commands, "Rrw"), c.rwCard);
        EXPECT_EQ(contains(commands, "Rr;1;1;1"), c.ribbon);
        EXPECT_TRUE(contains(commands, "Rsk"));
        EXPECT_TRUE(contains(commands, "Psk;10"));
    }
    // An unreadable printing mode: neither of the two.
    printer().setReply("Rpmode", "7");
    printer().clearRecord();
    EXPECT_FALSE(manager_.Sync());
    EXPECT_TRUE(logged("Error|Sync: error reading key GPrintingMode"));
    EXPECT_FALSE(contains(settingstest::settingCommands(printer()), "Rrw"));
    EXPECT_FALSE(contains(settingstest::settingCommands(printer()), "Rr;1;1;1"));
}

TEST_F(SettingsManagerOnPrinter, PullThenPushWritesEverySettingPastAFailure)
{
    initialize();
    printer().update([](nuvemu::PrinterState& s) { s.settings.colorContrast = "4"; });
    ASSERT_TRUE(manager_.Pull()) << logText();
    EXPECT_EQ(manager_.GetSetting(NUVSETTINGS_KEY_BColorContrast)->GetValue(), "4");

    // The brightness of both faces is refused; each is reported, every other
    // setting is still written, and the push says failure.
    printer().setReply("Pl;a;=", "ERR BAD PARAMETER");
    printer().clearRecord();
    EXPECT_FALSE(manager_.Push());
    EXPECT_TRUE(logged("Error|Push: error pushing key BColorBrightness")) << logText();
    EXPECT_TRUE(logged("Error|Push: error pushing key FColorBrightness")) << logText();
    const Strings commands = settingstest::settingCommands(printer());
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front(), "Pl;a;=;10");
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "Pl;a;=;10"), 2);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "Pc;a;=;4"), 2);
    EXPECT_EQ(commands.back(), "Psk;10"); // the model's last printer setting
    EXPECT_EQ(printer().state().settings.monochromeSpeed, "10");

    // Without a refusal the push succeeds.
    printer().setReply("Pl;a;=", "OK");
    EXPECT_TRUE(manager_.Push()) << logText();
}

TEST_F(SettingsManagerOnPrinter, WritesOnlyWhatASelectedStoreHolds)
{
    initialize();
    EXPECT_TRUE(manager_.WriteSetting(NUVSETTINGS_KEY_IGMonochromeSpeed, "3"));
    EXPECT_EQ(printer().state().settings.monochromeSpeed, "3");
    EXPECT_FALSE(manager_.WriteSetting(NUVSETTINGS_KEY_IGMonochromeSpeed, "11"));
    EXPECT_FALSE(manager_.WriteSetting(NUVSETTINGS_KEY_IGDuplexPreset, "3"));
    EXPECT_TRUE(logged("Warning|Setting 106 is not compatible")) << logText();
    EXPECT_TRUE(logged("Trace|Setting 114 is compatible")) << logText();
    // The value the record took stays even when the printer refuses it.
    printer().setReply("Psk", "ERR BAD PARAMETER");
    EXPECT_FALSE(manager_.WriteSetting(NUVSETTINGS_KEY_IGMonochromeSpeed, "5"));
    EXPECT_EQ(manager_.GetSetting(NUVSETTINGS_KEY_IGMonochromeSpeed)->GetValue(), "5");
    // UpdatedByDrv is no printer setting.
    EXPECT_FALSE(manager_.CheckIfUpdatedByDrv());
    // A printer store that is not selected is not asked.
    manager_.SelectReaders(NUVSETTINGS_CONNECTOR_CONF);
    EXPECT_FALSE(manager_.IsReadable(NUVSETTINGS_KEY_IGMonochromeSpeed));
    printer().clearRecord();
    EXPECT_EQ(manager_.ReadSetting(NUVSETTINGS_KEY_IGMonochromeSpeed), nullptr);
    EXPECT_TRUE(printer().commands().empty());
}

} // namespace
