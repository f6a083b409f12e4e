// The job monitor's utilities: the unexpected-event record and the typed
// Device slice calls, over the real bus with a recording stand-in.

#include "MonitorBus.h"

#include "nuvprint/print/util/Utils.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Map = std::map<std::string, std::string>;
namespace util = nuvprint::util;

// Parses text payloads into a map that may already hold entries, and checks both the result flag
// and what the map holds afterwards.
TEST(UnexpectedEventRecordParse, Payloads)
{
    struct Case
    {
        std::string text;
        Map before;
        bool ok;
        Map after;
    };
    // Within one text the last duplicate wins, so a=1;a=2; gives 2, but a key already in the map
    // keeps its value: a=5; leaves an existing 1. Entries with an empty key or an empty value are
    // dropped without failing. An entry with no equals sign makes the result false, yet the
    // entries after it are still taken.
    const std::vector<Case> cases = {
        {"a=1;b=2;", {}, true, {{"a", "1"}, {"b", "2"}}},
        {"a=1;a=2;", {}, true, {{"a", "2"}}},
        {"=1;b=;c=3;", {}, true, {{"c", "3"}}},
        {"x;b=2;", {}, false, {{"b", "2"}}},
        {"", {}, true, {}},
        {"a=5;", {{"a", "1"}}, true, {{"a", "1"}}},
        {"ribbonLowCounter=3;ribbonLowPeriod=1700000000;",
         {},
         true,
         {{"ribbonLowCounter", "3"}, {"ribbonLowPeriod", "1700000000"}}},
    };
    for (Case c : cases) {
        Map map = c.before;
        EXPECT_EQ(util::buildMapForUnexpectedEventBundle(&c.text, &map), c.ok) << c.text;
        EXPECT_EQ(map, c.after) << c.text;
    }
    std::string text = "a=1;";
    Map map;
    // A null text or a null map is refused with false.
    EXPECT_FALSE(util::buildMapForUnexpectedEventBundle(nullptr, &map));
    EXPECT_FALSE(util::buildMapForUnexpectedEventBundle(&text, nullptr));
}

class MonitorUtilsTest : public testing::Test
{
protected:
    monitortest::MonitorBus bus;
};

TEST_F(MonitorUtilsTest, RecordIsWrittenInKeyOrderAndReadBack)
{
    Map map;
    EXPECT_EQ(util::readUnexpectedEventBundle(&bus.registry, &bus.caller, "4711", &map), 77u)
        << "no record yet";
    EXPECT_TRUE(map.empty());
    // An empty map is refused with 1 before anything reaches the store.
    EXPECT_EQ(util::writeUnexpectedEventBundle(&bus.registry, &bus.caller, "4711", {}), 1u);
    EXPECT_TRUE(bus.slice.stored.empty());

    // The entries are given as b, a; the map sorts them, which is why the stored text below starts
    // with a.
    ASSERT_EQ(util::writeUnexpectedEventBundle(&bus.registry, &bus.caller, "4711", {{"b", "2"}, {"a", "1"}}),
              0u);
    ASSERT_EQ(bus.slice.stored.size(), 1u);
    const auto& stored = bus.slice.stored.begin()->second;
    // The resource id is a fixed prefix followed by the printer id, so each printer has a record
    // of its own.
    EXPECT_EQ(stored.resourceId, "$INT_UE_COUNTER_ID_4711");
    EXPECT_EQ(stored.target, "4711");
    EXPECT_TRUE(stored.isResourceIdDefined);
    EXPECT_TRUE(stored.isPersistent);
    EXPECT_TRUE(stored.isUpdateAllowed);
    EXPECT_TRUE(stored.lockToken.empty());
    ASSERT_NE(stored.bundle, nullptr);
    EXPECT_EQ(stored.bundle->getType(), 15u);
    // The size covers exactly the eight characters of the text, with no terminating NUL.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(stored.bundle->getBuffer()), stored.bundle->getSize()),
              "a=1;b=2;");

    ASSERT_EQ(util::readUnexpectedEventBundle(&bus.registry, &bus.caller, "4711", &map), 0u);
    EXPECT_EQ(map, (Map{{"a", "1"}, {"b", "2"}}));
}

TEST_F(MonitorUtilsTest, MalformedRecordAndRefusedWrite)
{
    // The key itself contains a separator, so the record becomes x;b=2; and reads back as two
    // entries. The first, x, has no equals sign and makes the read answer 1.
    ASSERT_EQ(util::writeUnexpectedEventBundle(&bus.registry, &bus.caller, "p", {{"x;b", "2"}}), 0u);
    Map map;
    EXPECT_EQ(util::readUnexpectedEventBundle(&bus.registry, &bus.caller, "p", &map), 1u);
    EXPECT_EQ(map, (Map{{"b", "2"}})) << "the entries after the bad one stay";
    bus.slice.writeAnswer = 78;
    EXPECT_EQ(util::writeUnexpectedEventBundle(&bus.registry, &bus.caller, "q", {{"a", "1"}}), 78u);
}

TEST_F(MonitorUtilsTest, DeviceCallsPassTheSliceAnswers)
{
    nuvcore::slice::SlicesDevices_Mcl_SendObject send;
    send.action = nuvcore::type::DeviceComSessionAction::DCSA_WRITE;
    // The 9 is a marker that shows what each call does to bytes already in the vector.
    std::vector<unsigned char> answer = {9};
    EXPECT_EQ(util::DeviceMclSend(&bus.registry, &bus.caller, &send, &answer), 0u);
    EXPECT_EQ(answer, std::vector<unsigned char>{9}) << "a write answers no bytes";
    // This is the second send, but with a single answer the index is min(2, 1) - 1 = 0, so OK is
    // returned. Its two bytes go in front of the marker and the NUL behind them is not copied.
    bus.slice.answers = {{'O', 'K'}};
    EXPECT_EQ(util::DeviceMclSend(&bus.registry, &bus.caller, &send, &answer), 0u);
    EXPECT_EQ(answer, (std::vector<unsigned char>{'O', 'K', 9}));
    EXPECT_EQ(util::DeviceMclSend(&bus.registry, &bus.caller, &send, nullptr), 1u);
    EXPECT_EQ(bus.slice.sent.size(), 2u) << "nothing pushed without an answer vector";

    nuvcore::slice::SlicesDevices_Opt_BaseObject option;
    option.optionName = "OptionMag";
    bool present = true;
    bus.slice.optionPresent = true;
    EXPECT_EQ(util::DeviceOptionIsPresent(&bus.registry, &bus.caller, &option, &present), 0u);
    EXPECT_TRUE(present);
    nuvcore::slice::SliceDevice_SettingsRules_BaseObject rules;
    EXPECT_EQ(util::DeviceSettingsRulesApply(&bus.registry, &bus.caller, &rules), 1u) << "no handler";
    // With no Device slice on the bus the call fails, and the flag, true until now, is reset to
    // false.
    bus.bus.RemoveItem("DeviceSlice");
    EXPECT_EQ(util::DeviceOptionIsPresent(&bus.registry, &bus.caller, &option, &present), 1u);
    EXPECT_FALSE(present);
    // Put back so that the bus destructor finds the item it removes.
    bus.bus.AddItem("DeviceSlice", &bus.slice);
}

} // namespace
