// The printer setting store against the printer emulator: the commands sent,
// the replies taken, and what the emulated printer ended up holding.

#include "settings/SettingIo/PrnCommand.h"
#include "settings/SettingIo/Readers/PrinterSettingReader.h"
#include "settings/SettingIo/Writers/PrinterSettingWriter.h"
#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/Setting.h>
#include <nuvara/settings/SettingIo/Readers/CompositeSettingReader.h>

#include "SettingCommandsSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Strings = std::vector<std::string>;

// Resetting the local setting gives each test a known starting value, whatever the global setting
// holds. Tests rely on it: the monochrome speed and BUvBrightness both start at "10".
nuvara::Setting settingOf(nuvsettings_key_e key)
{
    nuvara::Setting setting = nuvara::AllSettings::GetGlobalSetting(key);
    setting.ResetToDefault();
    return setting;
}

// A reader that only counts what it is asked.
class CountingReader : public nuvara::SettingReader
{
public:
    explicit CountingReader(nuvsettings_connector_e connector) : SettingReader(connector) {}
    // Reports success without touching the setting, so if a composite reader did fall back to this
    // one, both the count and the result would show it.
    bool Get(nuvara::Setting*) override
    {
        ++gets;
        return true;
    }
    int gets = 0;
};

// Gives each test an open connection to the emulated printer and an empty command record. Readers
// and writers in the tests borrow the connection as a raw pointer; the fixture keeps ownership.
class PrinterSettingStore : public conntest::EmulatorConnection
{
protected:
    void SetUp() override
    {
        // The base is set up before its connect() and printer() are used. The record is cleared
        // last, so that nothing sent while connecting counts as a test's own command.
        EmulatorConnection::SetUp();
        connection_ = connect();
        printer().clearRecord();
    }

    // The list without the reservation commands, so expectations name only the setting commands.
    // Tests that demand no traffic at all look at printer().commands() instead.
    Strings settingCommands() { return settingstest::settingCommands(printer()); }

    std::unique_ptr<nuvara::NuvConnection> connection_;
};

TEST_F(PrinterSettingStore, ReadSendsTheReadCommandAndStoresTheAnswer)
{
    // 7 differs from the default of 10, so finding "7" afterwards shows that the value came from
    // the printer.
    printer().update([](nuvemu::PrinterState& s) { s.settings.monochromeSpeed = "7"; });
    nuvara::PrinterSettingReader reader(connection_.get());
    nuvara::Setting speed = settingOf(NUVSETTINGS_KEY_IGMonochromeSpeed);
    ASSERT_TRUE(reader.Get(&speed));
    EXPECT_EQ(speed.GetValue(), "7");
    EXPECT_EQ(settingCommands(), (Strings{"Rsk"}));
    // Reserved and released around the command.
    EXPECT_EQ(printer().session(), 0);
}

TEST_F(PrinterSettingStore, WriteSucceedsOnlyOnAnExactOk)
{
    nuvara::PrinterSettingWriter writer(connection_.get());
    nuvara::Setting speed = settingOf(NUVSETTINGS_KEY_IGMonochromeSpeed);
    ASSERT_TRUE(speed.SetValue(std::string("10")));
    // The printer starts at 3, so the 10 found after the write can only have come from the
    // command.
    printer().update([](nuvemu::PrinterState& s) { s.settings.monochromeSpeed = "3"; });
    ASSERT_TRUE(writer.Set(&speed));
    EXPECT_EQ(settingCommands(), (Strings{"Psk;10"}));
    EXPECT_EQ(printer().state().settings.monochromeSpeed, "10");

    // Near misses of "OK": text after it, lower case, one letter too many, and a plain error.
    // Comparing only the beginning, or ignoring case, would let some of them pass.
    for (const char* reply : {"OK then", "ok", "OKX", "ERR BAD PARAMETER"}) {
        SCOPED_TRACE(reply);
        printer().setReply("Psk", reply);
        EXPECT_FALSE(writer.Set(&speed));
    }
}

TEST_F(PrinterSettingStore, ReadAnswerLosesTrailingBlanksAndRefusedAnswersFail)
{
    nuvara::PrinterSettingReader reader(connection_.get());
    nuvara::Setting speed = settingOf(NUVSETTINGS_KEY_IGMonochromeSpeed);
    // Carriage return, line feed and blank after the 7 must all go, as the comparison below is
    // exact.
    printer().setReply("Rsk", "7\r\n ");
    ASSERT_TRUE(reader.Get(&speed));
    EXPECT_EQ(speed.GetValue(), "7");

    // Beyond the range 1..10: the record keeps 7 and the read is no success.
    printer().setReply("Rsk", "99");
    EXPECT_FALSE(reader.Get(&speed));
    EXPECT_EQ(speed.GetValue(), "7");
}

TEST_F(PrinterSettingStore, SettingsWithoutPrinterConnectorSendNothing)
{
    nuvara::PrinterSettingReader reader(connection_.get());
    nuvara::PrinterSettingWriter writer(connection_.get());
    // GFeederCfg has a command row all the same.
    for (nuvsettings_key_e key : {NUVSETTINGS_KEY_GFeederCfg, NUVSETTINGS_KEY_BHalftoning}) {
        nuvara::Setting setting = settingOf(key);
        SCOPED_TRACE(setting.GetKeyName());
        EXPECT_FALSE(reader.Get(&setting));
        EXPECT_FALSE(writer.Set(&setting));
    }
    // The full record is empty, so not even a reservation was attempted.
    EXPECT_TRUE(printer().commands().empty());
}

// The UV intensities carry the printer connector without a command row: the
// key name goes to the printer as the read command, the value as the write.
TEST_F(PrinterSettingStore, UvIntensitiesPassTheirNameAndValueThrough)
{
    nuvara::PrinterSettingReader reader(connection_.get());
    // Four different answers, so a value stored from the wrong reply would be noticed.
    const struct
    {
        nuvsettings_key_e key;
        const char* answer;
    } reads[] = {
        {NUVSETTINGS_KEY_BUvBrightness, "12"},
        {NUVSETTINGS_KEY_BUvContrast, "13"},
        {NUVSETTINGS_KEY_FUvBrightness, "14"},
        {NUVSETTINGS_KEY_FUvContrast, "15"},
    };
    for (const auto& r : reads) {
        nuvara::Setting setting = settingOf(r.key);
        const std::string name = setting.GetKeyName();
        SCOPED_TRACE(name);
        // Cleared in each round, so the list compared below holds this key's command alone. The
        // reply is registered under the key name because the name itself is the command.
        printer().clearRecord();
        printer().setReply(name, r.answer);
        ASSERT_TRUE(reader.Get(&setting));
        EXPECT_EQ(setting.GetValue(), r.answer);
        EXPECT_EQ(settingCommands(), (Strings{name}));
    }
    // An answer the setting refuses is no read.
    nuvara::Setting brightness = settingOf(NUVSETTINGS_KEY_BUvBrightness);
    printer().setReply("BUvBrightness", "99");
    EXPECT_FALSE(reader.Get(&brightness));
    // Still the default: the refused 99 left the setting unchanged.
    EXPECT_EQ(brightness.GetValue(), "10");

    // The value itself is the command: the printer receives it framed, and
    // as it answers no "OK" to it the write is no success.
    nuvara::PrinterSettingWriter writer(connection_.get());
    ASSERT_TRUE(brightness.SetValue(std::string("7")));
    printer().clearRecord();
    EXPECT_FALSE(writer.Set(&brightness));
    const auto exchanges = printer().exchanges();
    EXPECT_TRUE(std::any_of(exchanges.begin(), exchanges.end(), [](const nuvemu::Exchange& e) {
        // The literal is split because a hex escape takes all hex digits that follow: written in
        // one piece, the 7 would become part of the escape. The bytes sought are ESC, 7 and CR.
        return e.received.find("\x1b"
                               "7\r") != std::string::npos;
    }));
}

TEST_F(PrinterSettingStore, ValueWithoutCommandIsWrittenWithoutTraffic)
{
    nuvara::PrinterSettingWriter writer(connection_.get());
    // Success without a connection shows that the writer finds out that there is nothing to send
    // before it needs the printer. A value that does have a command fails on a null connection.
    nuvara::PrinterSettingWriter unconnected(nullptr);
    for (const auto& [key, value] :
         std::vector<std::pair<nuvsettings_key_e, std::string>>{{NUVSETTINGS_KEY_GInputTray, "PRINTER"},
                                                                {NUVSETTINGS_KEY_GMagCoercivity, "OFF"},
                                                                {NUVSETTINGS_KEY_GMagT2Encoding, "NONE"}}) {
        nuvara::Setting setting = settingOf(key);
        ASSERT_TRUE(setting.SetValue(value));
        EXPECT_TRUE(writer.Set(&setting)) << value;
        EXPECT_TRUE(unconnected.Set(&setting)) << value;
    }
    EXPECT_TRUE(printer().commands().empty());
}

TEST_F(PrinterSettingStore, NullConnectionOrReservedPrinterFails)
{
    nuvara::Setting speed = settingOf(NUVSETTINGS_KEY_IGMonochromeSpeed);
    EXPECT_FALSE(nuvara::PrinterSettingReader(nullptr).Get(&speed));
    EXPECT_FALSE(nuvara::PrinterSettingWriter(nullptr).Set(&speed));

    // Another program holds the printer: the reservation gives up.
    printer().holdSession(4321);
    EXPECT_FALSE(nuvara::PrinterSettingReader(connection_.get()).Get(&speed));
    EXPECT_EQ(std::count(printer().commands().begin(), printer().commands().end(), "Rsk"), 0);
    // The failed read left the default in place.
    EXPECT_EQ(speed.GetValue(), "10");
}

// Every setting of the printer: written, read back from the emulator's state
// with the command of its row.
TEST_F(PrinterSettingStore, EverySettingCommandRoundTripsThroughThePrinter)
{
    // The value to write, the exact commands expected for writing and reading, and the value
    // expected after the read, which need not be the one written.
    struct Case
    {
        nuvsettings_key_e key;
        const char* value;
        const char* writeCommand;
        const char* readCommand;
        const char* readBack;
    };
    // Named values are translated both ways: "MANUAL" goes out as M in "Pcim;M", and the answer to
    // "Rcim;1;1;1" must become "MANUAL" again. Some pairs of keys, such as BColorBrightness and
    // FColorBrightness, share their commands, so they are given different values: 12 and 13.
    const Case cases[] = {
        {NUVSETTINGS_KEY_IGMonochromeSpeed, "4", "Psk;4", "Rsk", "4"},
        {NUVSETTINGS_KEY_BColorBrightness, "12", "Pl;a;=;12", "Rl;y", "12"},
        {NUVSETTINGS_KEY_FColorBrightness, "13", "Pl;a;=;13", "Rl;y", "13"},
        {NUVSETTINGS_KEY_BColorContrast, "14", "Pc;a;=;14", "Rc;y", "14"},
        {NUVSETTINGS_KEY_FColorContrast, "15", "Pc;a;=;15", "Rc;y", "15"},
        {NUVSETTINGS_KEY_BMonochromeContrast, "16", "Pc;k;=;16", "Rc;k", "16"},
        {NUVSETTINGS_KEY_FMonochromeContrast, "17", "Pc;k;=;17", "Rc;k", "17"},
        {NUVSETTINGS_KEY_BOverlayContrast, "18", "Pc;o;=;18", "Rc;o", "18"},
        {NUVSETTINGS_KEY_FOverlayContrast, "19", "Pc;o;=;19", "Rc;o", "19"},
        {NUVSETTINGS_KEY_GInputTray, "MANUAL", "Pcim;M", "Rcim;1;1;1", "MANUAL"},
        {NUVSETTINGS_KEY_GMagCoercivity, "LOCO", "Pmc;l", "Rmc;1", "LOCO"},
        {NUVSETTINGS_KEY_GMagT1Encoding, "JIS2", "Pmt;1;6", "Rmt;1;1", "JIS2"},
        {NUVSETTINGS_KEY_GMagT2Encoding, "C4", "Pmt;2;7", "Rmt;2;1", "C4"},
        {NUVSETTINGS_KEY_GMagT3Encoding, "SIPASS", "Pmt;3;4", "Rmt;3;1", "SIPASS"},
        {NUVSETTINGS_KEY_GOutputTray, "REAR", "Pcem;R", "Rcem;1", "REAR"},
        {NUVSETTINGS_KEY_GRejectBox, "REJECT", "Pcrm;K", "Rcrm;1", "REJECT"},
        {NUVSETTINGS_KEY_GCardPreloading, "ON", "Peoic;k;E", "Reoic;k", "ON"},
        {NUVSETTINGS_KEY_GRibbonType, "RM_KBLACK", "Pr;100;t", "Rr;1;1;1", "RM_KBLACK"},
        {NUVSETTINGS_KEY_GPrintingMode, "RW_2IN1", "Ppmode;1", "Rpmode", "RW_2IN1"},
        // "custom" is the printer's word for both custom cards; it reads as the front one.
        {NUVSETTINGS_KEY_GRwCard, "CUSTOM_DUPLEX", "Prw;custom", "Rrw", "CUSTOM_FRONT"},
        {NUVSETTINGS_KEY_IG10milCardThickness, "ON", "Pct;1", "Rct", "ON"},
    };
    nuvara::PrinterSettingReader reader(connection_.get());
    nuvara::PrinterSettingWriter writer(connection_.get());
    for (const Case& c : cases) {
        nuvara::Setting setting = settingOf(c.key);
        SCOPED_TRACE(setting.GetKeyName());
        // Without a row the key name and value would be sent as they are, like the UV intensities,
        // so a missing row stops the test here with a clear cause.
        ASSERT_NE(nuvara::findPrnCommand(setting.GetKeyName()), nullptr);
        ASSERT_TRUE(setting.SetValue(std::string(c.value)));
        printer().clearRecord();
        ASSERT_TRUE(writer.Set(&setting));
        // Puts the default back between write and read, so that the value just written cannot be
        // mistaken for one that was read.
        ASSERT_TRUE(setting.SetValue(setting.GetDefaultStringValue()));
        ASSERT_TRUE(reader.Get(&setting));
        EXPECT_EQ(settingCommands(), (Strings{c.writeCommand, c.readCommand}));
        EXPECT_EQ(setting.GetValue(), c.readBack);
    }
}

// With the printer and the CUPS queue selected, a setting both hold is read
// from the printer only, also when that read fails.
TEST_F(PrinterSettingStore, FailedPrinterReadIsLoggedAndNoOtherStoreIsAsked)
{
    nuvara::CompositeSettingReader readers;
    readers.AddReader(NUVSETTINGS_CONNECTOR_PRN, new nuvara::PrinterSettingReader(connection_.get()));
    // The pointer is kept to look at the count after the reader has been handed to the composite;
    // the test does not delete it.
    auto* cups = new CountingReader(NUVSETTINGS_CONNECTOR_CUPS);
    readers.AddReader(NUVSETTINGS_CONNECTOR_CUPS, cups);
    // Connectors are bits, so both are selected by joining them with OR.
    readers.SelectReaders(NUVSETTINGS_CONNECTOR_PRN | NUVSETTINGS_CONNECTOR_CUPS);
    nuvara::Setting speed = settingOf(NUVSETTINGS_KEY_IGMonochromeSpeed);

    ASSERT_TRUE(readers.Get(&speed));
    EXPECT_EQ(cups->gets, 0);
    printer().setReply("Rsk", "ERR UNKNOWN COMMAND");
    // The counting reader would have answered true, so false shows that its answer was not used in
    // place of the failed one.
    EXPECT_FALSE(readers.Get(&speed));
    EXPECT_EQ(cups->gets, 0);
    EXPECT_TRUE(logged("Error|Get: error getting IGMonochromeSpeed")) << logText();
}

} // namespace
