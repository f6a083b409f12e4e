// The settings functions of the interface: model questions without a
// printer, the null handle, the set functions with and without rules, and
// export and import in memory and in files, over a printer on the emulator
// in a private NUVARA_ROOT.

#include "capi/Context.h"
#include "capi/nuvara_p.h"
#include <nuvara/c/nuvara.h>
#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/SettingsManager.h>

#include "ConnectionTestSupport.h"
#include "EmulatorIoSupport.h"
#include "SettingCommandsSupport.h"

#include "nuvemu/Emulator.h"
#include "nuvtest/Files.h"
#include "nuvtest/Skip.h"
#include "nuvtest/SuiteCupsd.h"
#include "nuvtest/TestRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// The model that most tests ask about. CreateUsesATextProtocolContextOnly expects the default
// emulated printer to answer as this model too, so the model tests and the printer fixture speak
// of the same set of settings.
constexpr nuvara_model_e kCorvel2 = NUVARA_MODEL_CORVEL_2;

// Reaches the manager behind a handle for what the C interface does not offer, such as its
// connection or a setting's allowed values. The cast is unchecked, so the handle must come from
// one of the create functions; null stays null.
nuvara::SettingsManager* managerOf(nuvsettings_ctx* handle)
{
    return static_cast<nuvara::SettingsManager*>(handle);
}

// Copies the C strings so that lists compare by content and not by pointer. A null entry becomes
// "(null)", because building a std::string from null is undefined, and it then shows up as a plain
// mismatch.
Strings texts(const char* const* values, int count)
{
    Strings out;
    for (int i = 0; i < count; ++i) {
        out.emplace_back(values[i] != nullptr ? values[i] : "(null)");
    }
    return out;
}

// The record starts all zero and strncpy fills at most one byte less than each field, so the last
// byte stays zero and both texts are terminated even when a longer one is cut.
nuvsettings_option_s option(const std::string& key, const std::string& value)
{
    nuvsettings_option_s record{};
    std::strncpy(record.key, key.c_str(), sizeof record.key - 1);
    std::strncpy(record.value, value.c_str(), sizeof record.value - 1);
    return record;
}

// Asks twice, as a caller has to: a null array gives the count, then the array of that size is
// filled. Both answers must agree. With no keys the vector is empty and the result is an empty
// list.
std::vector<nuvsettings_key_e> updatedKeysOf(nuvsettings_ctx* handle)
{
    std::vector<nuvsettings_key_e> keys(
        static_cast<std::size_t>(NuvSettings_GetKeysUpdatedByRules(handle, nullptr)));
    EXPECT_EQ(NuvSettings_GetKeysUpdatedByRules(handle, keys.data()), static_cast<int>(keys.size()));
    return keys;
}

// Replaces any earlier content and writes the bytes unchanged. The stream closes when the function
// returns, so the file is complete before the caller hands its path to an import.
void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

TEST(NuvSettingsModel, ValueRangeOfAListAndAnInteger)
{
    // GPipeDetection: "OFF,DEFAULT,CUSTOM"; IGMonochromeSpeed an integer.
    struct Case
    {
        nuvsettings_key_e key;
        bool nullArray;
        int size;
        int result;
        Strings stored;
    };
    const Strings all = {"OFF", "DEFAULT", "CUSTOM"};
    // The result has two meanings. With an array and a positive size it is the index of the last
    // value stored: 2 for all three, 1 for size 2, 0 for size 1. With a null array or a size of 0
    // or less it is the number of values, 3. Where there is no list it is -1, and the last row
    // shows that this holds for a null array and size 0 as well.
    const Case cases[] = {
        {NUVSETTINGS_KEY_GPipeDetection, false, 10, 2, all},
        {NUVSETTINGS_KEY_GPipeDetection, true, 10, 3, {}},
        {NUVSETTINGS_KEY_GPipeDetection, false, 0, 3, {}},
        {NUVSETTINGS_KEY_GPipeDetection, false, -4, 3, {}},
        {NUVSETTINGS_KEY_GPipeDetection, false, 2, 1, {"OFF", "DEFAULT"}},
        {NUVSETTINGS_KEY_GPipeDetection, false, 1, 0, {"OFF"}},
        {NUVSETTINGS_KEY_IGMonochromeSpeed, false, 10, -1, {}},
        {NUVSETTINGS_KEY_Unknown, false, 10, -1, {}},
        {NUVSETTINGS_KEY_UIScannerActivation, true, 0, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " size " + std::to_string(c.size));
        // Ten slots match the largest size passed and leave room past the three values, so the
        // slot after the last stored one can be read in each row.
        std::vector<const char*> values(10, nullptr);
        const int result =
            NuvSettings_GetValueRange2(kCorvel2, c.key, c.nullArray ? nullptr : values.data(), c.size);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(texts(values.data(), static_cast<int>(c.stored.size())), c.stored);
        // Index of the first slot that must still be null. For size 2 it is values[2], which would
        // hold "CUSTOM" if the function went past the size; where nothing is stored it is
        // values[0].
        const int untouched = c.stored.empty() ? 0 : static_cast<int>(c.stored.size());
        EXPECT_EQ(values[static_cast<std::size_t>(untouched)], nullptr);
    }
}

TEST(NuvSettingsModel, IntegerRangeAndDefaults)
{
    // The start values lie outside 1 to 10, so a call that returns true without writing its outs
    // cannot pass.
    int minimum = 77;
    int maximum = 88;
    EXPECT_TRUE(
        NuvSettings_GetIntValueRange2(kCorvel2, NUVSETTINGS_KEY_IGMonochromeSpeed, &minimum, &maximum));
    EXPECT_EQ(minimum, 1);
    EXPECT_EQ(maximum, 10);

    // A key the model lacks or a null out: false, outs untouched.
    minimum = 77;
    maximum = 88;
    EXPECT_FALSE(NuvSettings_GetIntValueRange2(kCorvel2, NUVSETTINGS_KEY_Unknown, &minimum, &maximum));
    EXPECT_FALSE(
        NuvSettings_GetIntValueRange2(kCorvel2, NUVSETTINGS_KEY_IGMonochromeSpeed, nullptr, &maximum));
    EXPECT_FALSE(
        NuvSettings_GetIntValueRange2(kCorvel2, NUVSETTINGS_KEY_IGMonochromeSpeed, &minimum, nullptr));
    // One check covers the three refused calls above. It also shows that when one out is null, the
    // other one is not written either.
    EXPECT_EQ(minimum, 77);
    EXPECT_EQ(maximum, 88);
    // A setting that is no integer: false, both outs 0.
    EXPECT_FALSE(NuvSettings_GetIntValueRange2(kCorvel2, NUVSETTINGS_KEY_srvAddress, &minimum, &maximum));
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 0);

    EXPECT_EQ(NuvSettings_GetValueType2(kCorvel2, NUVSETTINGS_KEY_GPipeDetection), NUVSETTINGS_TYPE_LIST);
    EXPECT_EQ(NuvSettings_GetValueType2(kCorvel2, NUVSETTINGS_KEY_IGMonochromeSpeed), NUVSETTINGS_TYPE_INT);
    EXPECT_EQ(NuvSettings_GetValueType2(kCorvel2, NUVSETTINGS_KEY_Unknown), NUVSETTINGS_TYPE_UNKNOWN);
    // The same key has a type on Corvel 2, so the unknown type here comes from the model alone.
    EXPECT_EQ(NuvSettings_GetValueType2(NUVARA_MODEL_INVALIDMODEL, NUVSETTINGS_KEY_GPipeDetection),
              NUVSETTINGS_TYPE_UNKNOWN);
    EXPECT_STREQ(NuvSettings_GetDefaultValue2(kCorvel2, NUVSETTINGS_KEY_GPipeDetection), "OFF");
    EXPECT_EQ(NuvSettings_GetDefaultValue2(kCorvel2, NUVSETTINGS_KEY_Unknown), nullptr);
    // A result of 0 or false does not tell an absent setting from one whose default is just that.
    // A caller that needs the difference has to ask for the type, which is unknown for an absent
    // key.
    EXPECT_EQ(NuvSettings_GetDefaultIntValue2(kCorvel2, NUVSETTINGS_KEY_IGMonochromeSpeed), 10);
    // Not an integer, or absent: 0.
    EXPECT_EQ(NuvSettings_GetDefaultIntValue2(kCorvel2, NUVSETTINGS_KEY_GPipeDetection), 0);
    EXPECT_EQ(NuvSettings_GetDefaultIntValue2(kCorvel2, NUVSETTINGS_KEY_Unknown), 0);
    EXPECT_FALSE(NuvSettings_GetDefaultBoolValue2(kCorvel2, NUVSETTINGS_KEY_Unknown));
    EXPECT_TRUE(NuvSettings_GetDefaultBoolValue2(kCorvel2, NUVSETTINGS_KEY_PrinterIsManaged));
}

// The bounds come from the first and the last allowed value, whichever order.
TEST(NuvSettingsModel, IntegerBoundsInEitherOrder)
{
    nuvsettings_ctx* handle = _NuvSettings_Create_From_Model(kCorvel2);
    ASSERT_NE(handle, nullptr);
    // Puts the larger bound first. Taking the first value as the minimum would give 100 and 0; the
    // expected answer is still 0 and 100.
    managerOf(handle)->GetSetting(NUVSETTINGS_KEY_IGMonochromeSpeed)->SetAllowedValues("100,0");
    int minimum = -1;
    int maximum = -1;
    EXPECT_TRUE(NuvSettings_GetIntValueRange(handle, NUVSETTINGS_KEY_IGMonochromeSpeed, &minimum, &maximum));
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 100);
    NuvSettings_Delete(handle);
}

// Names match with their case, so "ginputtray" finds nothing. The two directions fail differently:
// a number without a name gives null, while a name that is not known, or null, gives the unknown
// key or connector.
TEST(NuvSettingsModel, NamesOfKeysAndConnectors)
{
    EXPECT_STREQ(NuvSettings_GetVersion(), "9.6.0.10906");
    EXPECT_STREQ(NuvSettings_KeyToString(NUVSETTINGS_KEY_GRibbonType), "GRibbonType");
    EXPECT_EQ(NuvSettings_KeyToString(static_cast<nuvsettings_key_e>(400)), nullptr);
    EXPECT_EQ(NuvSettings_KeyFromString("GInputTray"), NUVSETTINGS_KEY_GInputTray);
    EXPECT_EQ(NuvSettings_KeyFromString("ginputtray"), NUVSETTINGS_KEY_Unknown);
    EXPECT_EQ(NuvSettings_KeyFromString(nullptr), NUVSETTINGS_KEY_Unknown);
    EXPECT_STREQ(NuvSettings_ConnectorToString(NUVSETTINGS_CONNECTOR_CUPS), "CUPS");
    EXPECT_EQ(NuvSettings_ConnectorToString(static_cast<nuvsettings_connector_e>(3)), nullptr);
    EXPECT_EQ(NuvSettings_ConnectorFromString("PRINTER"), NUVSETTINGS_CONNECTOR_PRINTER);
    EXPECT_EQ(NuvSettings_ConnectorFromString("NONE"), NUVSETTINGS_CONNECTOR_UNKNOWN);
    EXPECT_EQ(NuvSettings_ConnectorFromString(nullptr), NUVSETTINGS_CONNECTOR_UNKNOWN);
}

// Every function answers a null handle (and a null out) with its absent
// result and touches nothing.
TEST(NuvSettingsNull, NullHandleGivesTheAbsentResult)
{
    const nuvsettings_key_e key = NUVSETTINGS_KEY_GInputTray;
    // Each out starts with a value that can be recognized later, which is how the test sees that a
    // call left it alone.
    const char* text = "kept";
    bool flag = true;
    int number = 5;
    size_t size = 9;
    char buffer[8] = "kept";
    nuvsettings_option_s records[1] = {option("k", "v")};
    nuvsettings_key_e keys[1] = {key};
    EXPECT_EQ(NuvSettings_Create(nullptr, nullptr), nullptr);
    // These four return nothing; the test is that they come back at all. The fixtures rely on the
    // first one, since their TearDown may pass a handle that was never created.
    NuvSettings_Delete(nullptr);
    NuvSettings_SelectReaders(nullptr, 2);
    NuvSettings_SelectWriters(nullptr, 2);
    NuvSettings_ResetToDefault(nullptr);
    EXPECT_FALSE(NuvSettings_Pull(nullptr));
    EXPECT_FALSE(NuvSettings_Push(nullptr));
    // The absent result differs from function to function: 0 here, -1 for the collection size, the
    // connectors and the value range. A caller cannot use one common test for a missing handle.
    EXPECT_EQ(NuvSettings_Sync(nullptr), 0);
    EXPECT_EQ(NuvSettings_GetCollectionSize(nullptr), -1);
    EXPECT_EQ(NuvSettings_GetKey(nullptr, 0), NUVSETTINGS_KEY_Unknown);
    EXPECT_FALSE(NuvSettings_ContainsKey(nullptr, key));
    EXPECT_FALSE(NuvSettings_IsReadable(nullptr, key));
    EXPECT_FALSE(NuvSettings_IsWritable(nullptr, key));
    EXPECT_EQ(NuvSettings_GetConnectors(nullptr, key), -1);
    EXPECT_FALSE(NuvSettings_GetValue(nullptr, key, &text));
    EXPECT_FALSE(NuvSettings_GetBoolValue(nullptr, key, &flag));
    EXPECT_FALSE(NuvSettings_GetIntValue(nullptr, key, &number));
    EXPECT_STREQ(text, "kept");
    EXPECT_TRUE(flag);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(NuvSettings_GetValueType(nullptr, key), NUVSETTINGS_TYPE_UNKNOWN);
    EXPECT_EQ(NuvSettings_GetValueRange(nullptr, key, nullptr, 0), -1);
    EXPECT_FALSE(NuvSettings_GetIntValueRange(nullptr, key, &number, &number));
    EXPECT_EQ(NuvSettings_GetDefaultValue(nullptr, key), nullptr);
    EXPECT_FALSE(NuvSettings_GetDefaultBoolValue(nullptr, key));
    EXPECT_EQ(NuvSettings_GetDefaultIntValue(nullptr, key), 0);
    EXPECT_FALSE(NuvSettings_SetValue(nullptr, key, "FEEDER"));
    EXPECT_FALSE(NuvSettings_SetBoolValue(nullptr, key, true));
    EXPECT_FALSE(NuvSettings_SetIntValue(nullptr, key, 1));
    EXPECT_FALSE(NuvSettings_SetValue_WithRules(nullptr, key, "FEEDER"));
    EXPECT_FALSE(NuvSettings_SetBoolValue_WithRules(nullptr, key, true));
    EXPECT_FALSE(NuvSettings_SetIntValue_WithRules(nullptr, key, 1));
    nuvsettings_connector_e store = NUVSETTINGS_CONNECTOR_PRN;
    // OK is also the answer without a handle, so it does not prove that a write took place. The
    // store out keeps its value here, whereas a real handle with nothing to report sets it to the
    // unknown connector.
    EXPECT_EQ(NuvSettings_GetLastWriteError(nullptr, &store, &text), NUVSETTINGS_WRITE_OK);
    EXPECT_EQ(store, NUVSETTINGS_CONNECTOR_PRN);
    EXPECT_STREQ(text, "kept");
    EXPECT_EQ(NuvSettings_ApplyRules(nullptr), 0);
    EXPECT_EQ(NuvSettings_GetKeysUpdatedByRules(nullptr, keys), 0);
    EXPECT_EQ(keys[0], key);
    EXPECT_EQ(NuvSettings_CheckIfUpdatedByDrv(nullptr), 0);
    EXPECT_EQ(NuvSettings_ApplyColorConfig(nullptr, NUVARA_COLOR_CONFIG_STANDARD, NUVARA_FACE_FRONT), -1);
    EXPECT_FALSE(NuvSettings_Export(nullptr, &size, buffer, sizeof buffer));
    EXPECT_EQ(size, 9u);
    EXPECT_STREQ(buffer, "kept");
    // The folder does not exist, so even a call that went on to open the file would leave nothing
    // on the disk.
    EXPECT_FALSE(NuvSettings_ExportFile(nullptr, "/nonexistent/x.xml"));
    EXPECT_FALSE(NuvSettings_ExportFile2(nullptr, "/nonexistent/x.xml", records, 1));
    EXPECT_FALSE(NuvSettings_Import(nullptr, "<settings/>"));
    EXPECT_FALSE(NuvSettings_ImportFile(nullptr, "/nonexistent/x.xml"));
    EXPECT_EQ(NuvSettings_ImportFile2(nullptr, "/nonexistent/x.xml", records, 1), -1);
    EXPECT_EQ(_NuvSettings_ApplyRibbonRules(nullptr), 0);
}

// A handle over a printer on the emulator, named by its URI, with the
// printer store selected, in a private NUVARA_ROOT.
class NuvSettingsOnPrinter : public statustest::LogCapture
{
protected:
    // The log capture starts first, because the tests look for messages logged while the handle is
    // created. The context comes before the handle that is created with it. The record is cleared
    // last, so sent() shows only what the test itself causes and not the commands of the setup.
    void SetUp() override
    {
        LogCapture::SetUp();
        ctx_ = nuvara_open(uri().c_str());
        ASSERT_NE(ctx_, nullptr);
        handle_ = NuvSettings_Create(uri().c_str(), ctx_);
        ASSERT_NE(handle_, nullptr) << logText();
        NuvSettings_SelectReaders(handle_, NUVSETTINGS_CONNECTOR_PRINTER);
        NuvSettings_SelectWriters(handle_, NUVSETTINGS_CONNECTOR_PRINTER);
        printer().clearRecord();
    }
    // Takes things down in the reverse order: the manager may hold the context's connection, so
    // the handle goes before the context is closed. TearDown also runs when an assertion stopped
    // SetUp, and then handle_ can still be null.
    void TearDown() override
    {
        NuvSettings_Delete(handle_);
        nuvara_close(ctx_);
        LogCapture::TearDown();
    }

    // The type in the query chooses the protocol of the context. The Montaro cases open their
    // emulator with "type=montaro" instead.
    std::string uri() const { return emu.uri() + "?type=nuvara"; }
    nuvemu::Printer& printer() { return emu.printer(); }
    nuvara::SettingsManager& manager() { return *managerOf(handle_); }
    // The setting commands recorded since the last clearRecord(), in order. For IGMonochromeSpeed
    // a read shows as "Rsk" and a write as "Psk;" with the value.
    Strings sent() { return settingstest::settingCommands(printer()); }
    std::string file(const std::string& name) const { return root_.base() + "/" + name; }

    // Members are built in this order before SetUp runs and destroyed in reverse after TearDown.
    // The private root is therefore in place before the emulator starts and outlives it.
    nuvtest::ManualClock clock_;
    nuvtest::TestRoot root_{"nuvsettingsapi"};
    iotest::NoCupsServer noCups_;
    nuvemu::Emulator emu;
    nuvara_ctx* ctx_ = nullptr;
    nuvsettings_ctx* handle_ = nullptr;
};

TEST_F(NuvSettingsOnPrinter, CreateUsesATextProtocolContextOnly)
{
    // Log entries are matched as the level, a bar and the text, so a message logged at another
    // level does not count.
    EXPECT_TRUE(logged("Information|Successfully created manager")) << logText();
    EXPECT_EQ(manager().GetModel(), kCorvel2);
    EXPECT_NE(manager().GetNuvConnection(), nullptr);

    // A URI without a context has no printer to take the model from.
    EXPECT_EQ(NuvSettings_Create(uri().c_str(), nullptr), nullptr);
    EXPECT_TRUE(logged("Error|Failed to initialize manager"));

    // A Montaro context: the manager is set up without its connection (so
    // here, named by a URI, without a model).
    nuvemu::Emulator montaro(nuvemu::PrinterProfile::loadNamed("montaro"));
    const std::string montaroUri = montaro.uri() + "?type=montaro";
    nuvara_ctx* montaroCtx = nuvara_open(montaroUri.c_str());
    ASSERT_NE(montaroCtx, nullptr);
    // A failed NuvSettings_Create returns null and leaves nothing to ask. Initializing a manager
    // directly lets the test see that it refused the connection, and not only that it failed.
    nuvara::SettingsManager direct;
    EXPECT_FALSE(direct.Initialize(montaroUri, montaroCtx));
    EXPECT_EQ(direct.GetNuvConnection(), nullptr);
    EXPECT_TRUE(logged("Error|No settings found for model 0")) << logText();
    EXPECT_EQ(NuvSettings_Create(montaroUri.c_str(), montaroCtx), nullptr);
    // Neither attempt may have tunnelled a command through the Montaro connection; the refusal has
    // to come before anything is sent.
    EXPECT_TRUE(montaro.printer().state().montaro.passThrough.empty());
    nuvara_close(montaroCtx);
}

TEST_F(NuvSettingsOnPrinter, CollectionKeysAndStores)
{
    const int size = NuvSettings_GetCollectionSize(handle_);
    // More than one setting is needed for the order check below, where index 0 and index size - 1
    // must be two different entries.
    ASSERT_GT(size, 1);
    EXPECT_EQ(size, static_cast<int>(nuvara::AllSettings::ByModel(kCorvel2).size()));
    // Valid indexes run from 0 to size - 1. The first index past the end and a negative one both
    // give the unknown key.
    EXPECT_EQ(NuvSettings_GetKey(handle_, size), NUVSETTINGS_KEY_Unknown);
    EXPECT_EQ(NuvSettings_GetKey(handle_, -1), NUVSETTINGS_KEY_Unknown);
    // The collection is ordered by key, so its first key is below its last.
    EXPECT_LT(NuvSettings_GetKey(handle_, 0), NuvSettings_GetKey(handle_, size - 1));
    EXPECT_EQ(NuvSettings_GetConnectors(handle_, NUVSETTINGS_KEY_Unknown), -1);
    // The stores of a setting come as a bit mask, in the same form as the selections take it. -1
    // is kept for a setting that is not there.
    EXPECT_EQ(NuvSettings_GetConnectors(handle_, NUVSETTINGS_KEY_IGMonochromeSpeed),
              NUVSETTINGS_CONNECTOR_PRN | NUVSETTINGS_CONNECTOR_DRVP | NUVSETTINGS_CONNECTOR_CUPS);
    EXPECT_TRUE(NuvSettings_ContainsKey(handle_, NUVSETTINGS_KEY_IGMonochromeSpeed));
    // Readable and writable only through a selected store.
    EXPECT_TRUE(NuvSettings_IsReadable(handle_, NUVSETTINGS_KEY_IGMonochromeSpeed));
    EXPECT_TRUE(NuvSettings_IsWritable(handle_, NUVSETTINGS_KEY_IGMonochromeSpeed));
    // No printer store holds IGDuplexPreset, so with only the printer selected it can be neither
    // read nor written, although the model has it. The queue tests find it in the configuration
    // folder.
    EXPECT_FALSE(NuvSettings_IsReadable(handle_, NUVSETTINGS_KEY_IGDuplexPreset));
    EXPECT_FALSE(NuvSettings_IsWritable(handle_, NUVSETTINGS_KEY_IGDuplexPreset));
    // Changes the readers alone. IGMonochromeSpeed is no longer readable but stays writable, which
    // shows that the two selections are independent.
    NuvSettings_SelectReaders(handle_, NUVSETTINGS_CONNECTOR_CONF);
    EXPECT_FALSE(NuvSettings_IsReadable(handle_, NUVSETTINGS_KEY_IGMonochromeSpeed));
    EXPECT_TRUE(NuvSettings_IsWritable(handle_, NUVSETTINGS_KEY_IGMonochromeSpeed));
    EXPECT_TRUE(logged("Debug|NuvSettings_IsReadable key=IGMonochromeSpeed")) << logText();
    EXPECT_TRUE(logged("Debug|NuvSettings_GetCollectionSize(...)"));
}

TEST_F(NuvSettingsOnPrinter, GettersReadThePrinterFirst)
{
    // Changes the printer behind the handle's back. The handle was never told of the 4, nor of the
    // 6 that follows, so each can only come from a fresh read.
    printer().update([](nuvemu::PrinterState& s) { s.settings.monochromeSpeed = "4"; });
    const char* text = nullptr;
    int number = 0;
    ASSERT_TRUE(NuvSettings_GetValue(handle_, NUVSETTINGS_KEY_IGMonochromeSpeed, &text)) << logText();
    EXPECT_STREQ(text, "4");
    printer().update([](nuvemu::PrinterState& s) { s.settings.monochromeSpeed = "6"; });
    ASSERT_TRUE(NuvSettings_GetIntValue(handle_, NUVSETTINGS_KEY_IGMonochromeSpeed, &number));
    EXPECT_EQ(number, 6);
    // One read command for each get: the second is not answered from the value the first one left
    // in the handle.
    EXPECT_EQ(sent(), (Strings{"Rsk", "Rsk"}));

    // No selected reader, a failed read, a null out: absent, outs untouched.
    text = "kept";
    bool flag = true;
    EXPECT_FALSE(NuvSettings_GetValue(handle_, NUVSETTINGS_KEY_IGDuplexPreset, &text));
    EXPECT_FALSE(NuvSettings_GetBoolValue(handle_, NUVSETTINGS_KEY_IGDuplexPreset, &flag));
    EXPECT_FALSE(NuvSettings_GetValue(handle_, NUVSETTINGS_KEY_IGMonochromeSpeed, nullptr));
    // Makes every further read of this setting fail for the rest of the test. The default and the
    // type asked for below still answer, since they do not depend on a successful read.
    printer().setReply("Rsk", "ERR UNKNOWN COMMAND");
    EXPECT_FALSE(NuvSettings_GetIntValue(handle_, NUVSETTINGS_KEY_IGMonochromeSpeed, &number));
    EXPECT_STREQ(text, "kept");
    EXPECT_TRUE(flag);
    EXPECT_EQ(number, 6);
    EXPECT_STREQ(NuvSettings_GetDefaultValue(handle_, NUVSETTINGS_KEY_IGMonochromeSpeed), "10");
    EXPECT_EQ(NuvSettings_GetDefaultIntValue(handle_, NUVSETTINGS_KEY_IGMonochromeSpeed), 10);
    EXPECT_EQ(NuvSettings_GetValueType(handle_, NUVSETTINGS_KEY_IGMonochromeSpeed), NUVSETTINGS_TYPE_INT);
    EXPECT_EQ(NuvSettings_GetValueType(handle_, NUVSETTINGS_KEY_Unknown), NUVSETTINGS_TYPE_UNKNOWN);
}

TEST_F(NuvSettingsOnPrinter, SetWritesAcceptedValuesAtOnce)
{
    struct Case
    {
        const char* what;
        // A plain function pointer, so the lambdas in the table can capture nothing and get the
        // handle as an argument.
        bool (*set)(nuvsettings_ctx*);
        bool result;
        Strings commands;
    };
    // The allowed range is 1 to 10, so 11 and 0 lie just outside it. The rows without commands
    // show that a refused value never reaches the printer. The order matters too: "7" is the last
    // accepted value and is the one checked after the loop.
    const Case cases[] = {
        {"text",
         [](nuvsettings_ctx* h) { return NuvSettings_SetValue(h, NUVSETTINGS_KEY_IGMonochromeSpeed, "3"); },
         true,
         {"Psk;3"}},
        {"integer",
         [](nuvsettings_ctx* h) { return NuvSettings_SetIntValue(h, NUVSETTINGS_KEY_IGMonochromeSpeed, 7); },
         true,
         {"Psk;7"}},
        {"refused text",
         [](nuvsettings_ctx* h) { return NuvSettings_SetValue(h, NUVSETTINGS_KEY_IGMonochromeSpeed, "11"); },
         false,
         {}},
        {"refused integer",
         [](nuvsettings_ctx* h) { return NuvSettings_SetIntValue(h, NUVSETTINGS_KEY_IGMonochromeSpeed, 0); },
         false,
         {}},
        {"null text",
         [](nuvsettings_ctx* h) {
             return NuvSettings_SetValue(h, NUVSETTINGS_KEY_IGMonochromeSpeed, nullptr);
         },
         false,
         {}},
        {"no selected writer",
         [](nuvsettings_ctx* h) { return NuvSettings_SetIntValue(h, NUVSETTINGS_KEY_IGDuplexPreset, 3); },
         false,
         {}},
        {"missing setting",
         [](nuvsettings_ctx* h) { return NuvSettings_SetValue(h, NUVSETTINGS_KEY_Unknown, "1"); },
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this a refused row would still show the command of the row before it.
        printer().clearRecord();
        EXPECT_EQ(c.set(handle_), c.result) << logText();
        EXPECT_EQ(sent(), c.commands);
    }
    // The first row wrote 3 and the second 7; the five refused rows after them changed nothing.
    EXPECT_EQ(printer().state().settings.monochromeSpeed, "7");
    EXPECT_TRUE(logged("Debug|Setting 114 is compatible")) << logText();
    EXPECT_TRUE(logged("Warning|Setting 106 is not compatible"));
    EXPECT_TRUE(logged("Debug|NuvSettings_SetValue key=IGMonochromeSpeed"));

    // The printer refusing the value: false, and the printer is the store
    // that failed. A set refused before any store is asked has no store's
    // reason to tell, whatever the set before it failed of.
    printer().setReply("Psk", "ERR BAD PARAMETER");
    // 5 is within the range, so it passes the handle's own check and fails only at the printer,
    // which now answers each write with an error.
    EXPECT_FALSE(NuvSettings_SetValue(handle_, NUVSETTINGS_KEY_IGMonochromeSpeed, "5"));
    nuvsettings_connector_e store = NUVSETTINGS_CONNECTOR_UNKNOWN;
    const char* detail = nullptr;
    EXPECT_EQ(NuvSettings_GetLastWriteError(handle_, &store, &detail), NUVSETTINGS_WRITE_EFAILED);
    EXPECT_EQ(store, NUVSETTINGS_CONNECTOR_PRN);
    EXPECT_STREQ(detail, "");
    for (const Case& c : cases) {
        // The accepted rows are left out because the printer now refuses their writes, which would
        // make them failures of a store and not refusals before one.
        if (c.result) {
            continue;
        }
        SCOPED_TRACE(c.what);
        // Each round begins with a real failure of the printer. Otherwise the OK expected after
        // the refused set could be left over from the previous round.
        EXPECT_FALSE(NuvSettings_SetValue(handle_, NUVSETTINGS_KEY_IGMonochromeSpeed, "5"));
        ASSERT_EQ(NuvSettings_GetLastWriteError(handle_, nullptr, nullptr), NUVSETTINGS_WRITE_EFAILED);
        EXPECT_FALSE(c.set(handle_));
        // The set returned false and yet the write error is OK: it speaks of stores only. A caller
        // has to go by the result of the set first and ask here only for a store's reason.
        EXPECT_EQ(NuvSettings_GetLastWriteError(handle_, &store, &detail), NUVSETTINGS_WRITE_OK);
        EXPECT_EQ(store, NUVSETTINGS_CONNECTOR_UNKNOWN);
    }
}

TEST_F(NuvSettingsOnPrinter, CardDataIsMaskedAtEveryLevel)
{
    const std::string track = "%B4111111111111111^HOLDER/CARD^2512?";
    // The mask has one star for each character, so the log still tells how long the value was.
    const std::string masked(track.size(), '*');
    for (const auto& [level, name] :
         {std::pair{Poco::Message::PRIO_DEBUG, "Debug"}, std::pair{Poco::Message::PRIO_TRACE, "Trace"}}) {
        // The same message is logged under whichever of the two levels is set, so the masking has
        // to hold in both rounds.
        nuvcore::Log::get("LibNuvara").setLevel(level);
        // The results of these two sets are not looked at; only what they log matters here.
        NuvSettings_SetValue(handle_, NUVSETTINGS_KEY_Track1Data, track.c_str());
        NuvSettings_SetValue_WithRules(handle_, NUVSETTINGS_KEY_Track2Data, track.c_str());
        EXPECT_TRUE(logged(std::string(name) + "|NuvSettings_SetValue value=" + masked)) << logText();
        // Other values show.
        NuvSettings_SetValue(handle_, NUVSETTINGS_KEY_IGMonochromeSpeed, "3");
        EXPECT_TRUE(logged(std::string(name) + "|NuvSettings_SetValue value=3"));
    }
    // Searches the whole log of both rounds, which also covers the lines of the call with rules
    // that are not matched one by one above.
    EXPECT_EQ(logText().find("4111111111111111"), std::string::npos) << logText();
}

TEST_F(NuvSettingsOnPrinter, SetWithRulesReportsTheSetAndTheRules)
{
    // The rules cannot read GPipeDetection from the printer store alone: the
    // run fails and so does the call, though the value was written.
    EXPECT_FALSE(NuvSettings_SetValue_WithRules(handle_, NUVSETTINGS_KEY_IGMonochromeSpeed, "3"))
        << logText();
    // A false result does not mean that nothing was written: the set comes before the rules and is
    // not taken back when they fail.
    EXPECT_EQ(printer().state().settings.monochromeSpeed, "3");
    EXPECT_TRUE(logged("Warning|Invalid or unknown GPipeDetection"));
    EXPECT_TRUE(logged("Warning|The rules run after setting IGMonochromeSpeed failed"));

    // A model handle: its no-op stores hold the print options only.
    nuvsettings_ctx* model = _NuvSettings_Create_From_Model(kCorvel2);
    ASSERT_NE(model, nullptr);
    // "OFF" gives the rules nothing to change, so both the set and the run succeed and the list of
    // updated keys is empty.
    EXPECT_TRUE(NuvSettings_SetValue_WithRules(model, NUVSETTINGS_KEY_GPipeDetection, "OFF")) << logText();
    EXPECT_EQ(NuvSettings_GetKeysUpdatedByRules(model, nullptr), 0);
    // "DEFAULT" makes the pipe rule write IPipeDefinition, which no store of
    // the handle holds: the rules fail and so does the call.
    EXPECT_FALSE(NuvSettings_SetValue_WithRules(model, NUVSETTINGS_KEY_GPipeDetection, "DEFAULT"));
    EXPECT_TRUE(logged("Warning|Couldn't write value || for setting 124"));
    EXPECT_TRUE(logged("Warning|The rules run after setting GPipeDetection failed"));

    // A refused value: false, the rules do not run and the list is emptied.
    for (bool (*refused)(nuvsettings_ctx*) :
         {+[](nuvsettings_ctx* h) {
              return NuvSettings_SetValue_WithRules(h, NUVSETTINGS_KEY_GPipeDetection, "SOMETIMES");
          },
          +[](nuvsettings_ctx* h) {
              return NuvSettings_SetIntValue_WithRules(h, NUVSETTINGS_KEY_IGMonochromeSpeed, 99);
          },
          +[](nuvsettings_ctx* h) {
              return NuvSettings_SetBoolValue_WithRules(h, NUVSETTINGS_KEY_srvAddress, true);
          }}) {
        // Plants two keys as if an earlier run had left them, and the next check makes sure they
        // are visible through the interface. Without them, an empty list after the refused set
        // would prove nothing.
        managerOf(model)->GetKeysUpdatedByRules().assign(
            {NUVSETTINGS_KEY_Duplex, NUVSETTINGS_KEY_GDuplexType});
        EXPECT_EQ(updatedKeysOf(model),
                  (std::vector<nuvsettings_key_e>{NUVSETTINGS_KEY_Duplex, NUVSETTINGS_KEY_GDuplexType}));
        EXPECT_FALSE(refused(model));
        EXPECT_EQ(NuvSettings_GetKeysUpdatedByRules(model, nullptr), 0);
    }
    NuvSettings_Delete(model);
}

TEST_F(NuvSettingsOnPrinter, ExportToMemoryAsksTheSizeFirst)
{
    size_t length = 0;
    // The size query: a size out together with a buffer size of 0. The length does not count the
    // terminating zero, so a caller has to provide one byte more.
    ASSERT_TRUE(NuvSettings_Export(handle_, &length, nullptr, 0));
    const std::string text = manager().Export({});
    EXPECT_EQ(length, text.size());
    // The table below uses length - 1, which would wrap around to a huge buffer size if the text
    // were empty.
    ASSERT_GT(length, 0u);
    EXPECT_NE(text.find("<settings version=\"9.6.0.10906\">"), std::string::npos) << text;
    EXPECT_NE(text.find("name=\"IGMonochromeSpeed\""), std::string::npos);

    struct Case
    {
        const char* what;
        bool sizeOut;
        bool withBuffer;
        std::size_t bufferSize;
        bool result;
        bool copied;
    };
    // Buffer size 0 with a size out is a query and leaves even a given buffer alone. Any other
    // size asks for a copy and needs length + 1 bytes: for a text of 100 characters, 100 is
    // refused and 101 accepted. A buffer that is too small gets nothing, not a cut text.
    const Case cases[] = {
        {"size out, buffer size 0", true, true, 0, true, false},
        {"nothing to answer into", false, false, 0, false, false},
        {"buffer exactly the length", true, true, length, false, false},
        {"buffer one byte short", false, true, length - 1, false, false},
        {"buffer with room for the zero", true, true, length + 1, true, true},
        {"larger buffer, no size out", false, true, length + 10, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Six bytes more than the largest size passed. The text begins with "<", so a "#" in the
        // first byte means that nothing was copied, and a "#" after the zero means that the copy
        // stopped there.
        std::vector<char> buffer(length + 16, '#');
        size_t size = 12345;
        const bool result = NuvSettings_Export(handle_, c.sizeOut ? &size : nullptr,
                                               c.withBuffer ? buffer.data() : nullptr, c.bufferSize);
        EXPECT_EQ(result, c.result);
        if (c.copied) {
            EXPECT_EQ(std::string(buffer.data()), text);
            EXPECT_EQ(buffer[length], '\0');
            EXPECT_EQ(buffer[length + 1], '#');
        } else {
            EXPECT_EQ(buffer[0], '#');
        }
        // The size out is written only by the size query.
        EXPECT_EQ(size, c.sizeOut && c.bufferSize == 0 ? length : 12345u);
    }
}

TEST_F(NuvSettingsOnPrinter, FileRoundTripWithExtraOptions)
{
    ASSERT_TRUE(NuvSettings_SetValue(handle_, NUVSETTINGS_KEY_IGMonochromeSpeed, "4"));
    // Five options, one key given twice (its last value stays); the records
    // past the count are not taken.
    const nuvsettings_option_s records[] = {
        option("zeta", "26"), option("alpha", "first"), option("mu", "12"),     option("alpha", "1"),
        option("beta", "2"),  option("gamma", "3"),     option("omitted", "no")};
    const std::string path = file("backup.xml");
    // The count of 6 stops before "omitted". Of those six records two share the key "alpha", which
    // leaves five options in the file.
    ASSERT_TRUE(NuvSettings_ExportFile2(handle_, path.c_str(), records, 6)) << logText();
    const std::string written = nuvtest::readFile(path);
    EXPECT_NE(written.find("is_option=\"true\" name=\"alpha\" value=\"1\""), std::string::npos) << written;
    EXPECT_EQ(written.find("omitted"), std::string::npos);

    // Moves both the handle and the printer away from the 4 in the file, so the checks below can
    // tell which of them the import changed.
    ASSERT_TRUE(NuvSettings_SetValue(handle_, NUVSETTINGS_KEY_IGMonochromeSpeed, "9"));
    // One record more than the count passed, to show that the import does not write past it.
    nuvsettings_option_s found[3] = {option("untouched", "x"), option("untouched", "x"),
                                     option("untouched", "x")};
    // The result is the number of options in the file, not the number stored: 5, although only two
    // records fit. A caller can use it to size its array. The options come sorted by key, so
    // "alpha" and "beta" are stored, although "zeta" was given first.
    EXPECT_EQ(NuvSettings_ImportFile2(handle_, path.c_str(), found, 2), 5) << logText();
    EXPECT_STREQ(found[0].key, "alpha");
    EXPECT_STREQ(found[0].value, "1");
    EXPECT_STREQ(found[1].key, "beta");
    EXPECT_STREQ(found[1].value, "2");
    EXPECT_STREQ(found[2].key, "untouched");
    // The import changes the handle's settings; the printer only on a push.
    EXPECT_EQ(manager().GetSetting(NUVSETTINGS_KEY_IGMonochromeSpeed)->GetValue(), "4");
    EXPECT_EQ(printer().state().settings.monochromeSpeed, "9");
    printer().clearRecord();
    ASSERT_TRUE(NuvSettings_Push(handle_)) << logText();
    EXPECT_EQ(printer().state().settings.monochromeSpeed, "4");

    // Without records: the count only. The plain file functions.
    EXPECT_EQ(NuvSettings_ImportFile2(handle_, path.c_str(), nullptr, 0), 5);
    EXPECT_TRUE(NuvSettings_ImportFile(handle_, path.c_str()));
    ASSERT_TRUE(NuvSettings_ExportFile(handle_, file("plain.xml").c_str()));
    // The plain export writes no options. The answer is then 0, which differs from the -1 of a
    // failed import.
    EXPECT_EQ(NuvSettings_ImportFile2(handle_, file("plain.xml").c_str(), found, 3), 0);
}

TEST_F(NuvSettingsOnPrinter, ImportAndExportFailures)
{
    // One file breaks off inside a tag; the other is well-formed but has the wrong root. An import
    // has to refuse both.
    writeFile(file("broken.xml"), "<settings><setting name=");
    writeFile(file("other.xml"), "<other/>");
    struct Case
    {
        const char* what;
        std::string path;
    };
    const Case cases[] = {
        {"missing file", file("missing.xml")},
        {"not well-formed", file("broken.xml")},
        {"no settings root", file("other.xml")},
        {"a folder", root_.base()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NuvSettings_ImportFile2(handle_, c.path.c_str(), nullptr, 0), -1);
        EXPECT_FALSE(NuvSettings_ImportFile(handle_, c.path.c_str()));
    }
    EXPECT_EQ(NuvSettings_ImportFile2(handle_, nullptr, nullptr, 0), -1);
    EXPECT_FALSE(NuvSettings_ExportFile(handle_, nullptr));
    // An export does not create missing folders; it fails.
    EXPECT_FALSE(NuvSettings_ExportFile(handle_, (root_.base() + "/no/such/folder/x.xml").c_str()));
    EXPECT_FALSE(NuvSettings_Import(handle_, nullptr));
    EXPECT_FALSE(NuvSettings_Import(handle_, "not xml"));
    // Neither an XML declaration nor a version on the root is required. The import also works
    // after the failures above, so they leave the handle usable.
    EXPECT_TRUE(NuvSettings_Import(handle_,
                                   "<settings><setting name=\"IGMonochromeSpeed\" value=\"2\"/></settings>"));
    EXPECT_EQ(manager().GetSetting(NUVSETTINGS_KEY_IGMonochromeSpeed)->GetValue(), "2");
}

TEST_F(NuvSettingsOnPrinter, PullPushResetAndPresets)
{
    printer().update([](nuvemu::PrinterState& s) { s.settings.monochromeSpeed = "5"; });
    ASSERT_TRUE(NuvSettings_Pull(handle_)) << logText();
    // The pull brings the printer's value into the handle, as seen by asking the setting itself
    // and not a getter, which would read the printer again.
    EXPECT_EQ(manager().GetSetting(NUVSETTINGS_KEY_IGMonochromeSpeed)->GetValue(), "5");
    NuvSettings_ResetToDefault(handle_);
    // The reset does not stop at the handle: the default, 10, has reached the printer through the
    // selected writer without a push.
    EXPECT_EQ(printer().state().settings.monochromeSpeed, "10");
    EXPECT_EQ(NuvSettings_Sync(handle_), 1) << logText();
    // Corvel 2 offers no colour preset.
    EXPECT_EQ(NuvSettings_ApplyColorConfig(handle_, NUVARA_COLOR_CONFIG_INTENSE_COLORS, NUVARA_FACE_FRONT),
              NUVARA_RC_EUNSUPPORTED);
    // The log shows the code both as a number and by name. -5 for a preset the model does not
    // offer can be told from the -1 for a null handle.
    EXPECT_TRUE(logged("Debug|NuvSettings_ApplyColorConfig(...) => -5=NUVARA_RC_EUNSUPPORTED")) << logText();
    EXPECT_EQ(NuvSettings_CheckIfUpdatedByDrv(handle_), 0);
}

// The ribbon rules over a model handle: the duplex type of the ribbon's
// default configuration; the rules without them leave it.
TEST(NuvSettingsRibbonRules, DuplexTypeFollowsTheRibbon)
{
    nuvsettings_ctx* handle = _NuvSettings_Create_From_Model(NUVARA_MODEL_BRISCA);
    ASSERT_NE(handle, nullptr);
    // Set without rules, so the duplex type is still as created when the ribbon rules run, and the
    // change found below is theirs.
    ASSERT_TRUE(NuvSettings_SetValue(handle, NUVSETTINGS_KEY_GRibbonType, "RM_KBLACK_R"));
    EXPECT_EQ(_NuvSettings_ApplyRibbonRules(handle), 1);
    EXPECT_EQ(updatedKeysOf(handle), (std::vector<nuvsettings_key_e>{NUVSETTINGS_KEY_GDuplexType}));
    const char* duplex = nullptr;
    ASSERT_TRUE(NuvSettings_GetValue(handle, NUVSETTINGS_KEY_GDuplexType, &duplex));
    EXPECT_STREQ(duplex, "DUPLEX_MM");
    // Has to come after the checks above, because each run of rules starts the list of updated
    // keys anew: the GDuplexType that the ribbon rules reported is gone afterwards.
    EXPECT_EQ(NuvSettings_ApplyRules(handle), 0);
    EXPECT_EQ(NuvSettings_GetKeysUpdatedByRules(handle, nullptr), 0);
    EXPECT_EQ(NuvSettings_CheckIfUpdatedByDrv(handle), 0);
    NuvSettings_Delete(handle);
}

// A Brisca with a CUPS queue on a private cupsd, its configuration folder in
// a private NUVARA_ROOT; the queue's device is a Montaro printer on the
// emulator.
class NuvSettingsOnQueue : public ::testing::Test
{
protected:
    // Names the queue and also its folder below /etc/printers/, where folderFile() looks.
    static constexpr const char* kQueue = "BriscaApi";

    // Runs once for all tests of the fixture, in an order that matters: the queue takes its device
    // from the emulator, which must exist by then. The tests share the root and the queue, so what
    // one of them writes to the folder is still there for the next.
    static void SetUpTestSuite()
    {
        root_.emplace("nuvsettingsapiqueue");
        montaro_.emplace(nuvemu::PrinterProfile::loadNamed("montaro"));
        nuvtest::SuiteCupsd::start(nullptr, [](nuvtest::PrivateCupsd& cupsd) {
            cupsd.addQueueFromPpd(kQueue, montaro_->uri(),
                                  std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-settings.ppd",
                                  "Nuvara Brisca CUPS v1.0");
        });
    }

    // Stops cupsd first, since its queue points at the emulator, then removes the emulator and
    // last the root.
    static void TearDownTestSuite()
    {
        nuvtest::SuiteCupsd::stop();
        montaro_.reset();
        root_.reset();
    }

    // A machine without a usable cupsd leads to a skip where that is allowed; a cupsd that is
    // there but did not start is a failure. No context is needed for the handle, because the queue
    // itself names the model.
    void SetUp() override
    {
        if (!nuvtest::SuiteCupsd::skipReason().empty()) {
            NUVTEST_SKIP_UNLESS_CI("no private cupsd: " + nuvtest::SuiteCupsd::skipReason());
        }
        ASSERT_TRUE(nuvtest::SuiteCupsd::startError().empty()) << nuvtest::SuiteCupsd::startError();
        handle_ = NuvSettings_Create(kQueue, nullptr);
        ASSERT_NE(handle_, nullptr);
        NuvSettings_SelectReaders(handle_, NUVSETTINGS_CONNECTOR_CONF);
        NuvSettings_SelectWriters(handle_, NUVSETTINGS_CONNECTOR_CONF);
    }

    // Also runs after a skip, when handle_ is still null.
    void TearDown() override { NuvSettings_Delete(handle_); }

    // Gives the place of the queue's configuration file inside the private root, never in the /etc
    // of the machine.
    static std::string folderFile(const std::string& name)
    {
        return root_->real("/etc/printers/") + kQueue + "/" + name;
    }

    nuvtest::TempDir files_{"nuvsettingsapifiles"};
    nuvsettings_ctx* handle_ = nullptr;

    // Optional, so that both are built and destroyed by the suite's setup and teardown and not at
    // the start and end of the program.
    static inline std::optional<nuvtest::TestRoot> root_;
    static inline std::optional<nuvemu::Emulator> montaro_;
};

TEST_F(NuvSettingsOnQueue, MontaroContextIsNotUsed)
{
    // The queue names the printer (and so the model); the context is a
    // Montaro connection to the same printer.
    nuvara_ctx* ctx = nuvara_open((montaro_->uri() + "?type=montaro").c_str());
    ASSERT_NE(ctx, nullptr);
    // Makes sure the context really holds a Montaro connection; otherwise a missing connection in
    // the manager would show nothing.
    ASSERT_NE(static_cast<nuvara::Context*>(ctx)->mtarConnection(), nullptr);
    nuvsettings_ctx* handle = NuvSettings_Create(kQueue, ctx);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(managerOf(handle)->GetModel(), NUVARA_MODEL_BRISCA);
    EXPECT_EQ(managerOf(handle)->GetNuvConnection(), nullptr);
    // The printer store has no connection: nothing reaches the printer.
    NuvSettings_SelectReaders(handle, NUVSETTINGS_CONNECTOR_PRINTER);
    // Selecting the printer store is allowed even without a connection; it is the pull that fails.
    EXPECT_FALSE(NuvSettings_Pull(handle));
    EXPECT_TRUE(montaro_->printer().state().montaro.passThrough.empty());
    // A handle made with a context is deleted before the context is closed, as in the printer
    // fixture. The fixture's own handle_ is not touched here.
    NuvSettings_Delete(handle);
    nuvara_close(ctx);
}

TEST_F(NuvSettingsOnQueue, ImportedFileReachesTheConfigurationFolderOnPush)
{
    const std::string path = files_ / "import.xml";
    // The options stand in reverse order of their keys, to show that the records come back sorted
    // and not as in the file. The two settings carry no is_option, so they go to the handle and
    // the count is 5, not 7. The value of "alpha" is longer than a record can hold.
    writeFile(path, "<?xml version=\"1.0\"?>\n<settings version=\"9.6.0.10906\">"
                    "<setting name=\"IGDuplexPreset\" value=\"79\"/>"
                    "<setting name=\"GPipeDetection\" value=\"CUSTOM\"/>"
                    "<setting name=\"epsilon\" value=\"5\" is_option=\"true\"/>"
                    "<setting name=\"delta\" value=\"4\" is_option=\"true\"/>"
                    "<setting name=\"charlie\" value=\"3\" is_option=\"true\"/>"
                    "<setting name=\"bravo\" value=\"2\" is_option=\"true\"/>"
                    "<setting name=\"alpha\" value=\"" +
                        std::string(300, 'a') +
                        "\" is_option=\"true\"/>"
                        "</settings>");
    nuvsettings_option_s found[2] = {};
    ASSERT_EQ(NuvSettings_ImportFile2(handle_, path.c_str(), found, 2), 5);
    EXPECT_STREQ(found[0].key, "alpha");
    // The 300 characters are cut to 255, and the text in the record is still terminated. The cut
    // does not make the import fail.
    EXPECT_EQ(std::string(found[0].value), std::string(255, 'a'));
    EXPECT_STREQ(found[1].key, "bravo");
    EXPECT_STREQ(found[1].value, "2");
    ASSERT_TRUE(NuvSettings_Push(handle_));
    // One push writes two files: the duplex preset goes to Settings.nuvopt and the print option to
    // PrintSettings.nuvopt. In both, the name stands on one line and the value on the next.
    EXPECT_NE(nuvtest::readFile(folderFile("Settings.nuvopt")).find("IGDuplexPreset\n79\n"),
              std::string::npos);
    EXPECT_NE(nuvtest::readFile(folderFile("PrintSettings.nuvopt")).find("GPipeDetection\nCUSTOM\n"),
              std::string::npos);

    // A second handle reads them back from the folder.
    nuvsettings_ctx* other = NuvSettings_Create(kQueue, nullptr);
    ASSERT_NE(other, nullptr);
    NuvSettings_SelectReaders(other, NUVSETTINGS_CONNECTOR_CONF);
    const char* value = nullptr;
    ASSERT_TRUE(NuvSettings_GetValue(other, NUVSETTINGS_KEY_IGDuplexPreset, &value));
    EXPECT_STREQ(value, "79");
    NuvSettings_Delete(other);
}

TEST_F(NuvSettingsOnQueue, RaisedUpdatedByDrvRunsTheRulesAndIsLowered)
{
    // Every setting in the folder and the queue first: the rules read what
    // they need from there.
    NuvSettings_SelectReaders(handle_, NUVSETTINGS_CONNECTOR_CONF | NUVSETTINGS_CONNECTOR_CUPS);
    NuvSettings_SelectWriters(handle_, NUVSETTINGS_CONNECTOR_CONF | NUVSETTINGS_CONNECTOR_CUPS);
    // Writes the defaults to both stores, which also replaces what an earlier test may have left
    // in the shared folder.
    NuvSettings_ResetToDefault(handle_);
    // Raises the flag through the set without rules, so the run that follows is started by the
    // check alone.
    ASSERT_TRUE(NuvSettings_SetValue(handle_, NUVSETTINGS_KEY_UpdatedByDrv, "1"));
    EXPECT_EQ(NuvSettings_CheckIfUpdatedByDrv(handle_), 1);
    EXPECT_GT(NuvSettings_GetKeysUpdatedByRules(handle_, nullptr), 1);
    // The check writes the 0 back to the folder and not only to the handle. That is why the second
    // call finds nothing to do and the rules do not run again.
    EXPECT_NE(nuvtest::readFile(folderFile("Settings.nuvopt")).find("UpdatedByDrv\n0\n"), std::string::npos);
    EXPECT_EQ(NuvSettings_CheckIfUpdatedByDrv(handle_), 0);
}

// Needs neither a printer nor a queue. The same call is unsupported on Corvel 2, so the 0 here
// depends on the model.
TEST(NuvSettingsPresets, ModelHandleAppliesAPreset)
{
    nuvsettings_ctx* handle = _NuvSettings_Create_From_Model(NUVARA_MODEL_BRISCA);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(NuvSettings_ApplyColorConfig(handle, NUVARA_COLOR_CONFIG_STANDARD, NUVARA_FACE_FRONT), 0);
    // Applying a preset changes values only; the handle still has exactly the settings of its
    // model.
    EXPECT_EQ(NuvSettings_GetCollectionSize(handle),
              static_cast<int>(nuvara::AllSettings::ByModel(NUVARA_MODEL_BRISCA).size()));
    NuvSettings_Delete(handle);
}

} // namespace
