// The composite and no-op setting stores: registration, selection by
// connector mask and dispatch to the first store that holds a setting.

#include "settings/SettingIo/Readers/NoOpSettingReader.h"
#include "settings/SettingIo/Writers/NoOpSettingWriter.h"
#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/Setting.h>
#include <nuvara/settings/SettingIo/Readers/CompositeSettingReader.h>
#include <nuvara/settings/SettingIo/Writers/CompositeSettingWriter.h>

#include "StatusTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using nuvara::Setting;

// A store that records the keys it was asked for and answers as told.
struct Journal
{
    // Entries read "store:key" in call order, so one vector shows both which store was asked and
    // how often.
    std::vector<std::string> calls;
    // Counted by RecordingReader's destructor only; the writers leave it alone.
    int destroyed = 0;
};

// Overrides only Get, so whether a setting belongs to this store is decided by the base class from
// the connector passed to it.
class RecordingReader : public nuvara::SettingReader
{
public:
    RecordingReader(nuvsettings_connector_e connector, Journal& journal, std::string name, bool answer = true)
        : SettingReader(connector), journal_(journal), name_(std::move(name)), answer_(answer)
    {
    }
    ~RecordingReader() override { ++journal_.destroyed; }
    bool Get(Setting* setting) override
    {
        // Recorded before answering, so a call that fails shows up too. The setting itself is not
        // changed.
        journal_.calls.push_back(name_ + ":" + setting->GetKeyName());
        return answer_;
    }

private:
    Journal& journal_;
    std::string name_;
    bool answer_;
};

// When told to fail it returns a bare false and gives no reason, which makes the composite fall
// back on a reason of its own.
class RecordingWriter : public nuvara::SettingWriter
{
public:
    RecordingWriter(nuvsettings_connector_e connector, Journal& journal, std::string name, bool answer = true)
        : SettingWriter(connector), journal_(journal), name_(std::move(name)), answer_(answer)
    {
    }
    bool Set(Setting* setting) override
    {
        journal_.calls.push_back(name_ + ":" + setting->GetKeyName());
        return answer_;
    }

private:
    Journal& journal_;
    std::string name_;
    bool answer_;
};

// A store that refuses every write with a reason.
class RefusingWriter : public nuvara::SettingWriter
{
public:
    explicit RefusingWriter(nuvsettings_connector_e connector,
                            nuvsettings_write_error_e code = NUVSETTINGS_WRITE_EDENIED)
        : SettingWriter(connector), code_(code)
    {
    }
    // Goes through Refuse rather than returning false directly, so that the code and the text can
    // reach the caller through the composite's LastError.
    bool Set(Setting*) override { return Refuse(code_, "Forbidden"); }

private:
    nuvsettings_write_error_e code_;
};

// Returns an object of the test's own, since the stores take a pointer to a non-const Setting.
Setting global(nuvsettings_key_e key)
{
    return nuvara::AllSettings::GetGlobalSetting(key);
}

// The log capture base supplies logged() and logText(). The framework builds a new fixture for
// each test, so the journal starts out empty.
class SettingStores : public statustest::LogCapture
{
protected:
    // The four stores of a printer manager, each answering true.
    void registerFour(nuvara::CompositeSettingReader& readers)
    {
        // The composite takes ownership of the stores, so nothing here deletes them. They answer
        // only after a SelectReaders call, which is left to the test.
        readers.AddReader(NUVSETTINGS_CONNECTOR_SOLO,
                          new RecordingReader(NUVSETTINGS_CONNECTOR_SOLO, journal, "solo"));
        readers.AddReader(NUVSETTINGS_CONNECTOR_PRN,
                          new RecordingReader(NUVSETTINGS_CONNECTOR_PRN, journal, "prn"));
        readers.AddReader(NUVSETTINGS_CONNECTOR_CONF,
                          new RecordingReader(NUVSETTINGS_CONNECTOR_CONF, journal, "conf"));
        readers.AddReader(NUVSETTINGS_CONNECTOR_CUPS,
                          new RecordingReader(NUVSETTINGS_CONNECTOR_CUPS, journal, "cups"));
    }

    // The stores keep a reference to it and the readers count their destruction in it, so it has
    // to outlive them. It does, as the composites are locals of the test bodies.
    Journal journal;
};

TEST_F(SettingStores, SelectionByMaskAndAliases)
{
    nuvara::CompositeSettingReader readers;
    registerFour(readers);
    // BColorBrightness lives in PRN and CUPS; IBColorProfile in CONF; srvAddress in SOLO.
    Setting brightness = global(NUVSETTINGS_KEY_BColorBrightness);
    Setting profile = global(NUVSETTINGS_KEY_IBColorProfile);
    Setting address = global(NUVSETTINGS_KEY_srvAddress);
    struct Case
    {
        int mask;
        bool brightness;
        bool profile;
        bool address;
        // Null when no store may be asked, in which case the journal has to stay empty.
        const char* brightnessStore;
    };
    // DRIVER reaches the CUPS, CONF and SOLO settings and PRINTER only the PRN one. With both
    // selected, two stores hold the brightness and only prn is asked. Mask 0 selects nothing.
    for (const Case& c :
         {Case{NUVSETTINGS_CONNECTOR_DRIVER, true, true, true, "cups"},
          Case{NUVSETTINGS_CONNECTOR_PRINTER, true, false, false, "prn"},
          Case{NUVSETTINGS_CONNECTOR_PRINTER | NUVSETTINGS_CONNECTOR_DRIVER, true, true, true, "prn"},
          Case{NUVSETTINGS_CONNECTOR_PRN | NUVSETTINGS_CONNECTOR_CUPS, true, false, false, "prn"},
          Case{0, false, false, false, nullptr}}) {
        SCOPED_TRACE(c.mask);
        // A selection replaces the previous one instead of adding to it: the profile and address
        // found in the first row are gone in the second.
        readers.SelectReaders(c.mask);
        EXPECT_EQ(readers.IsCompatible(&brightness), c.brightness);
        EXPECT_EQ(readers.IsCompatible(&profile), c.profile);
        EXPECT_EQ(readers.IsCompatible(&address), c.address);
        // The rows share one journal; without this the second row would still see the "cups" entry
        // of the first.
        journal.calls.clear();
        EXPECT_EQ(readers.Get(&brightness), c.brightness);
        EXPECT_EQ(journal.calls,
                  c.brightnessStore == nullptr
                      ? std::vector<std::string>{}
                      : std::vector<std::string>{std::string(c.brightnessStore) + ":BColorBrightness"});
    }
    EXPECT_FALSE(readers.IsCompatible(nullptr));
    EXPECT_FALSE(readers.Get(nullptr));
}

TEST_F(SettingStores, FailingStoreIsLoggedAndNotFollowedByAnother)
{
    nuvara::CompositeSettingWriter writers;
    // PRN is asked first for the brightness and fails. The CUPS writer would succeed, so its
    // absence from the journal shows that a failure is final and not retried elsewhere.
    writers.AddWriter(NUVSETTINGS_CONNECTOR_PRN,
                      new RecordingWriter(NUVSETTINGS_CONNECTOR_PRN, journal, "prn", false));
    writers.AddWriter(NUVSETTINGS_CONNECTOR_CUPS,
                      new RecordingWriter(NUVSETTINGS_CONNECTOR_CUPS, journal, "cups"));
    writers.SelectWriters(NUVSETTINGS_CONNECTOR_PRINTER | NUVSETTINGS_CONNECTOR_DRIVER);
    Setting brightness = global(NUVSETTINGS_KEY_BColorBrightness);
    EXPECT_FALSE(writers.Set(&brightness));
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"prn:BColorBrightness"}));
    EXPECT_TRUE(logged("Error|Set: error setting BColorBrightness")) << logText();
    // No compatible store: false without a message.
    Setting rotate = global(NUVSETTINGS_KEY_GPipeDetection);
    // False alone does not tell a failed write from one that no store could take; the missing
    // error line marks the difference here.
    EXPECT_FALSE(writers.Set(&rotate));
    EXPECT_FALSE(logged("Error|Set: error setting GPipeDetection"));
}

// A busy store (CUPS printing on the queue) refuses for now: a warning, the
// reason kept for the caller, and no error line.
TEST_F(SettingStores, ABusyStoresRefusalIsNoError)
{
    nuvara::CompositeSettingWriter writers;
    writers.AddWriter(NUVSETTINGS_CONNECTOR_CUPS,
                      new RefusingWriter(NUVSETTINGS_CONNECTOR_CUPS, NUVSETTINGS_WRITE_EBUSY));
    writers.SelectWriters(NUVSETTINGS_CONNECTOR_CUPS);
    Setting brightness = global(NUVSETTINGS_KEY_BColorBrightness);
    EXPECT_FALSE(writers.Set(&brightness));
    EXPECT_EQ(writers.LastError().code, NUVSETTINGS_WRITE_EBUSY);
    EXPECT_TRUE(logged("Warning|Set: BColorBrightness not written while the store is busy")) << logText();
    // Searches the whole captured log, so an error line with any other wording fails the test as
    // well.
    EXPECT_EQ(logText().find("Error|"), std::string::npos) << logText();
}

// The composite tells why its last write failed: the store's own reason, or
// at least which store failed; nothing once a write needs no store or
// succeeds.
TEST_F(SettingStores, AFailingStoresReasonReachesTheCaller)
{
    nuvara::CompositeSettingWriter writers;
    // The three stores end a write in three ways: CUPS refuses with a reason, CONF fails without
    // one, and SOLO succeeds.
    writers.AddWriter(NUVSETTINGS_CONNECTOR_CUPS, new RefusingWriter(NUVSETTINGS_CONNECTOR_CUPS));
    writers.AddWriter(NUVSETTINGS_CONNECTOR_CONF,
                      new RecordingWriter(NUVSETTINGS_CONNECTOR_CONF, journal, "conf", false));
    writers.AddWriter(NUVSETTINGS_CONNECTOR_SOLO,
                      new RecordingWriter(NUVSETTINGS_CONNECTOR_SOLO, journal, "solo"));
    writers.SelectWriters(NUVSETTINGS_CONNECTOR_DRIVER);
    struct Case
    {
        nuvsettings_key_e key;
        bool written;
        nuvsettings_write_error_e code;
        // The store that failed, or UNKNOWN when there is no failure to report.
        nuvsettings_connector_e store;
        const char* detail;
    };
    // The second row shows the fallback: CONF returns a bare false, so the composite reports
    // EFAILED, names the store and leaves the detail empty.
    const Case cases[] = {
        {NUVSETTINGS_KEY_BColorBrightness, false, NUVSETTINGS_WRITE_EDENIED, NUVSETTINGS_CONNECTOR_CUPS,
         "Forbidden"},
        {NUVSETTINGS_KEY_IBColorProfile, false, NUVSETTINGS_WRITE_EFAILED, NUVSETTINGS_CONNECTOR_CONF, ""},
        // No store holds it.
        {NUVSETTINGS_KEY_Unknown, false, NUVSETTINGS_WRITE_OK, NUVSETTINGS_CONNECTOR_UNKNOWN, ""},
        {NUVSETTINGS_KEY_srvAddress, true, NUVSETTINGS_WRITE_OK, NUVSETTINGS_CONNECTOR_UNKNOWN, ""},
    };
    for (const Case& c : cases) {
        Setting setting = global(c.key);
        SCOPED_TRACE(setting.GetKeyName());
        // Each after a refusal: nothing of it stays.
        Setting brightness = global(NUVSETTINGS_KEY_BColorBrightness);
        // Puts EDENIED, CUPS and "Forbidden" into LastError. Without it, the rows that expect OK
        // would also pass if the composite never cleared an old reason.
        ASSERT_FALSE(writers.Set(&brightness));
        EXPECT_EQ(writers.Set(&setting), c.written);
        EXPECT_EQ(writers.LastError().code, c.code);
        EXPECT_EQ(writers.LastError().store, c.store);
        EXPECT_EQ(writers.LastError().detail, c.detail);
    }
}

// A replaced store is destroyed and leaves the selection: nothing reaches it
// afterwards, and the next selection takes the new one.
TEST_F(SettingStores, ReplacedStoreLeavesTheSelection)
{
    // Held by pointer so that the test can destroy the composite itself and still read the journal
    // afterwards.
    auto readers = std::make_unique<nuvara::CompositeSettingReader>();
    readers->AddReader(NUVSETTINGS_CONNECTOR_CUPS,
                       new RecordingReader(NUVSETTINGS_CONNECTOR_CUPS, journal, "first"));
    readers->SelectReaders(NUVSETTINGS_CONNECTOR_DRIVER);
    Setting brightness = global(NUVSETTINGS_KEY_BColorBrightness);
    // Shows that the first store is selected before it is replaced; otherwise the refusals below
    // would prove nothing.
    ASSERT_TRUE(readers->Get(&brightness));

    auto* second = new RecordingReader(NUVSETTINGS_CONNECTOR_CUPS, journal, "second");
    // AddReader hands back the store it was given. The raw pointer stays usable because the
    // composite keeps that object alive until the reset below.
    EXPECT_EQ(readers->AddReader(NUVSETTINGS_CONNECTOR_CUPS, second), second);
    EXPECT_EQ(journal.destroyed, 1);
    // The new store has the same connector and the mask is unchanged, yet it does not inherit the
    // selection, so no store answers until SelectReaders runs again.
    EXPECT_FALSE(readers->IsCompatible(&brightness));
    EXPECT_FALSE(readers->Get(&brightness));
    // Registering the same store again keeps it.
    readers->AddReader(NUVSETTINGS_CONNECTOR_CUPS, second);
    // Still 1: replacing without first comparing the pointers would have destroyed the very store
    // being registered.
    EXPECT_EQ(journal.destroyed, 1);
    readers->SelectReaders(NUVSETTINGS_CONNECTOR_DRIVER);
    ASSERT_TRUE(readers->Get(&brightness));
    // Two entries for three Get calls: the one made between replacement and selection reached no
    // store.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"first:BColorBrightness", "second:BColorBrightness"}));
    readers.reset();
    // One for each store: registering the second one twice must not make the composite delete it
    // twice.
    EXPECT_EQ(journal.destroyed, 2);
}

TEST_F(SettingStores, NoOpStoresHoldPrintOptionsOnlyUnderEveryMask)
{
    nuvara::CompositeSettingReader readers;
    nuvara::CompositeSettingWriter writers;
    // Registered under UNKNOWN, a connector that none of the masks below names, and still expected
    // to answer under each of them.
    readers.AddReader(NUVSETTINGS_CONNECTOR_UNKNOWN, new nuvara::NoOpSettingReader());
    writers.AddWriter(NUVSETTINGS_CONNECTOR_UNKNOWN, new nuvara::NoOpSettingWriter());
    Setting option = global(NUVSETTINGS_KEY_BColorBrightness);
    // Gives the option a value of its own, so that the final check can tell that Get reports
    // success without changing it.
    ASSERT_TRUE(option.SetValue(std::string("7")));
    // Not a print option, so the no-op stores must decline it under the same masks.
    Setting plain = global(NUVSETTINGS_KEY_UpdatedByDrv);
    // The casts give the list a single element type; an int mixed with enumeration constants could
    // not be deduced.
    for (int mask :
         {0, static_cast<int>(NUVSETTINGS_CONNECTOR_PRN), static_cast<int>(NUVSETTINGS_CONNECTOR_DRIVER)}) {
        readers.SelectReaders(mask);
        writers.SelectWriters(mask);
        EXPECT_TRUE(readers.Get(&option));
        EXPECT_TRUE(writers.Set(&option));
        EXPECT_FALSE(readers.Get(&plain));
        EXPECT_FALSE(writers.Set(&plain));
    }
    EXPECT_EQ(option.GetValue(), "7");
    // Asks the reader directly, so the null check is its own and not the composite's.
    EXPECT_FALSE(nuvara::NoOpSettingReader().IsCompatible(nullptr));
}

} // namespace
