// The devices manager with its detector over a scripted finder, notifying a
// test slice over the real bus.

#include "RequestBus.h"
#include <nuvtest/DevicesDetectorDoubles.h>

#include "slice/devices/DevicesManager.h"
#include "slice/devices/event/DevicesNotifier.h"
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/Poll.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <future>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using slice::devices::DevicesManager;
using Dictionary = nuvcore::type::dictionary::StringStringDictionary;
using Devices = std::vector<nuvara::Device>;
using Events = std::vector<std::string>;

nuvara::Device printer(const std::string& name, bool managed = false, const std::string& displayName = "",
                       int model = 47, int link = 1)
{
    nuvara::Device device;
    device.setId("id-" + name);
    device.setName(name);
    device.setDisplayName(displayName);
    device.setModel(static_cast<nuvara_model_e>(model));
    device.setLink(static_cast<nuvara_link_e>(link));
    device.setSupervised(managed);
    return device;
}

std::unique_ptr<Dictionary> dictionary(const std::map<std::string, std::string>& pairs)
{
    auto data = std::make_unique<Dictionary>();
    for (const auto& [key, value] : pairs)
        data->add(key, value);
    return data;
}

// A pair of a test slice's event description ("... {k=v,k2=v2}").
std::string pairOf(const std::string& description, const std::string& key)
{
    const std::size_t open = description.find('{');
    std::istringstream pairs(description.substr(open + 1, description.size() - open - 2));
    std::string pair;
    while (std::getline(pairs, pair, ','))
        if (pair.compare(0, key.size() + 1, key + "=") == 0)
            return pair.substr(key.size() + 1);
    return "(none)";
}

// The observer's calls as "Added <name>", "Removed <name> <ManagedModeState>"
// and "Updated <name> <ManagedModeState> <DisplayName>".
Events summaries(const std::vector<std::string>& calls)
{
    Events events;
    for (const std::string& call : calls) {
        std::istringstream words(call.substr(call.find("event:") + 6));
        int type = -1;
        std::string name;
        words >> type >> name;
        if (type == 0)
            events.push_back("Added " + name);
        else if (type == 1)
            events.push_back("Removed " + name + " " + pairOf(call, "ManagedModeState"));
        else
            events.push_back("Updated " + name + " " + pairOf(call, "ManagedModeState") + " " +
                             pairOf(call, "DisplayName"));
    }
    return events;
}

class DevicesManagerTest : public ::testing::Test
{
protected:
    explicit DevicesManagerTest(reqtest::RequestBus::Rules rules = {{"DeviceSlice", ""}, {"PrintSlice", ""}})
        : bus_(std::move(rules))
    {
    }
    void SetUp() override
    {
        ASSERT_EQ(notifier_.Initialize(bus_.server()), 0);
        ASSERT_EQ(notifier_.RegisterObserver("DeviceSlice", nuvcore::slice::DeviceSlice_Notify), 0);
        ASSERT_EQ(manager_.Initialize(&notifier_, bus_.server()), 0);
    }

    // Lets the detector report the scripted answers whole; the events the
    // observer received meanwhile.
    Events detect(std::vector<Devices> answers)
    {
        const auto count = static_cast<int>(answers.size());
        finder_->script(std::move(answers));
        EXPECT_TRUE(finder_->awaitMoreCalls(count + 1));
        return takeEvents();
    }
    Events takeEvents()
    {
        const std::vector<std::string> calls = bus_.slice("DeviceSlice").calls();
        Events events =
            summaries(std::vector<std::string>(calls.begin() + static_cast<long>(seen_), calls.end()));
        seen_ = calls.size();
        return events;
    }
    std::string value(const std::string& name, const std::string& key)
    {
        std::unique_ptr<Dictionary> data = manager_.GetDeviceData(name);
        return data == nullptr ? "(not listed)" : data->getValue(key, "(none)");
    }

    nuvtest::ManualClock clock_;
    nuvtest::TempDir logs_{"nuvdevices-log"};
    nuvtest::LogCapture log_{logs_.path() + "/log", Poco::Message::PRIO_DEBUG, "%q %t",
                             Poco::Message::PRIO_TRACE};
    std::shared_ptr<nuvtest::ScriptedDevicesFinder> finder_ =
        std::make_shared<nuvtest::ScriptedDevicesFinder>();
    reqtest::RequestBus bus_;
    slice::devices::DevicesNotifier notifier_{&bus_.provider()};
    DevicesManager manager_{&bus_.provider(), finder_};
    std::size_t seen_ = 0;
};

} // namespace

TEST(DevicesManagerStates, StartNeedsInitialisationAndStopOnlyActsWhenStarted)
{
    nuvtest::ManualClock clock;
    nuvtest::TempDir logs("nuvdevices-log");
    nuvtest::LogCapture log(logs.path() + "/log", Poco::Message::PRIO_DEBUG, "%q %t",
                            Poco::Message::PRIO_TRACE);
    reqtest::RequestBus bus;
    auto finder = std::make_shared<nuvtest::ScriptedDevicesFinder>();
    DevicesManager manager(&bus.provider(), finder);

    EXPECT_EQ(manager.GetState(), DevicesManager::NotInitialized);
    EXPECT_EQ(manager.Start(), 1);
    EXPECT_TRUE(log.loggedContaining("[TRMXSlDevices] [DevicesManager::Start] [fail]"));
    EXPECT_EQ(manager.BuildIterator(), nullptr);
    std::unique_ptr<Dictionary> data =
        dictionary({{"Id", "1"}, {"Name", "P"}, {"Type", "StdNuvara"}, {"ManagedModeState", "Enabled"}});
    EXPECT_EQ(manager.OnAddingItem(data.get()), 1);
    EXPECT_EQ(manager.OnRemovingItem("P"), 1);

    // No notifier: changes are kept without being told.
    ASSERT_EQ(manager.Initialize(nullptr, bus.server()), 0);
    EXPECT_EQ(manager.Initialize(nullptr, bus.server()), 0);
    EXPECT_EQ(manager.OnAddingItem(data.get()), 0);
    manager.Stop();
    EXPECT_EQ(manager.GetState(), DevicesManager::Initialized);
    EXPECT_EQ(finder->calls(), 0);

    EXPECT_EQ(manager.Start(), 0);
    EXPECT_EQ(manager.Start(), 0);
    EXPECT_TRUE(manager.IsStarted());
    EXPECT_EQ(manager.Initialize(nullptr, bus.server()), 1) << "already started";
    EXPECT_TRUE(finder->awaitMoreCalls(2));
    manager.Stop();
    EXPECT_EQ(manager.GetState(), DevicesManager::Initialized);
    EXPECT_NE(manager.GetDeviceData("P"), nullptr) << "the list stays over a stop";
}

TEST_F(DevicesManagerTest, DetectedPrintersAreListedAndNotified)
{
    ASSERT_EQ(manager_.Start(), 0);
    EXPECT_EQ(detect({{printer("A", false, "", 44, 1), printer("B", false, "", 47, 2),
                       printer("C", true, "", 47, 3), printer("D", false, "", 47, 0)}}),
              (Events{"Added A", "Added B", "Added C", "Added D"}));
    struct Row
    {
        const char* name;
        const char* type;
        const char* portType;
        const char* managed;
    };
    for (const Row& row :
         {Row{"A", "Montaro", "IP", "Disabled"}, Row{"B", "StdNuvara", "USB", "Disabled"},
          Row{"C", "StdNuvara", "FILE", "Enabled"}, Row{"D", "StdNuvara", "Unknown", "Disabled"}}) {
        EXPECT_EQ(value(row.name, "Type"), row.type) << row.name;
        EXPECT_EQ(value(row.name, "PortType"), row.portType) << row.name;
        EXPECT_EQ(value(row.name, "ManagedModeState"), row.managed) << row.name;
    }

    // A display name alone, or with the managed state: one update each.
    EXPECT_EQ(detect({{printer("A", false, "Front desk", 44, 1)}}),
              (Events{"Removed B Disabled", "Removed C Enabled", "Removed D Disabled",
                      "Updated A Disabled Front desk"}));
    EXPECT_EQ(detect({{printer("A", true, "Back office", 44, 1)}}),
              (Events{"Updated A Enabled Back office"}));
    EXPECT_EQ(value("A", "DisplayName"), "Back office");
    EXPECT_EQ(detect({{printer("A", true, "Back office", 44, 1)}}), Events{});
}

// What was listed stays over a stop; a printer that went meanwhile is
// reported as removed after the next start, and nothing is added again.
TEST_F(DevicesManagerTest, StopThenStartReportsOnlyWhatChanged)
{
    ASSERT_EQ(manager_.Start(), 0);
    EXPECT_EQ(detect({{printer("A"), printer("B", true)}}), (Events{"Added A", "Added B"}));
    manager_.Stop();
    EXPECT_EQ(value("B", "ManagedModeState"), "Enabled");
    std::unique_ptr<slice::devices::DevicesManager::Iterator> listed = manager_.BuildIterator();
    EXPECT_EQ(listed->Count(), 2u);

    finder_->script({{printer("A")}});
    ASSERT_EQ(manager_.Start(), 0);
    EXPECT_EQ(detect({{printer("A")}}), Events{"Removed B Enabled"});
    EXPECT_EQ(value("B", "Name"), "(not listed)");
    EXPECT_EQ(value("A", "Name"), "A");
}

// A stop while the detector's cycle is under way: the stop waits for the
// cycle without holding the manager's lock, so the cycle's addition is
// taken, notified, and the stop returns.
TEST_F(DevicesManagerTest, StopDuringADetectionCycleReturns)
{
    ASSERT_EQ(manager_.Start(), 0);
    EXPECT_EQ(detect({{printer("A")}}), Events{"Added A"});
    finder_->hold();
    finder_->script({{printer("A"), printer("B")}});
    ASSERT_TRUE(finder_->awaitHeldCall());
    auto stopped = std::async(std::launch::async, [&] { manager_.Stop(); });
    ASSERT_TRUE(nuvtest::pollUntil([&] { return manager_.IsStopping(); }));
    EXPECT_EQ(manager_.GetDeviceData("A"), nullptr) << "no answers while stopping";
    EXPECT_EQ(manager_.Start(), 1);
    finder_->release();
    ASSERT_EQ(stopped.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    stopped.get();
    EXPECT_EQ(manager_.GetState(), DevicesManager::Initialized);
    EXPECT_EQ(takeEvents(), Events{"Added B"});
    EXPECT_EQ(value("B", "Name"), "B");
}

TEST_F(DevicesManagerTest, AdditionsNeedTheirKeysAndANewName)
{
    const std::map<std::string, std::string> complete = {{"Id", "7"},
                                                         {"Name", "P"},
                                                         {"Type", "StdNuvara"},
                                                         {"PortType", "IP"},
                                                         {"ManagedModeState", "Enabled"}};
    for (const char* missing : {"Id", "Name", "Type", "ManagedModeState"}) {
        for (const bool empty : {false, true}) {
            std::map<std::string, std::string> pairs = complete;
            if (empty)
                pairs[missing] = "";
            else
                pairs.erase(missing);
            EXPECT_EQ(manager_.OnAddingItem(dictionary(pairs).get()), 13)
                << missing << (empty ? " empty" : "");
        }
    }
    EXPECT_EQ(manager_.OnAddingItem(nullptr), 13);
    EXPECT_TRUE(log_.loggedContaining("[TRMXSlDevices] [DevicesManager::OnAddingItem] [fail]"));
    EXPECT_EQ(takeEvents(), Events{});
    EXPECT_EQ(manager_.BuildIterator()->Count(), 0u);

    std::map<std::string, std::string> withoutPortType = complete;
    withoutPortType.erase("PortType");
    std::unique_ptr<Dictionary> given = dictionary(withoutPortType);
    EXPECT_EQ(manager_.OnAddingItem(given.get()), 0);
    given->add("Type", "Montaro"); // the caller's own: the list keeps a copy
    EXPECT_EQ(manager_.OnAddingItem(dictionary(complete).get()), 1);
    EXPECT_EQ(takeEvents(), Events{"Added P"});
    EXPECT_EQ(value("P", "Type"), "StdNuvara");
    EXPECT_EQ(value("P", "PortType"), "(none)");

    std::unique_ptr<Dictionary> copy = manager_.GetDeviceData("P");
    copy->add("Type", "Trivial");
    EXPECT_EQ(value("P", "Type"), "StdNuvara");
}

TEST_F(DevicesManagerTest, UpdatesOnlyForManagedStateOrDisplayNameAndRemovalsOfListedPrinters)
{
    const std::map<std::string, std::string> stored = {{"Id", "7"},
                                                       {"Name", "P"},
                                                       {"Type", "StdNuvara"},
                                                       {"DisplayName", "Desk"},
                                                       {"ManagedModeState", "Disabled"}};
    ASSERT_EQ(manager_.OnAddingItem(dictionary(stored).get()), 0);
    takeEvents();

    std::map<std::string, std::string> typeOnly = stored;
    typeOnly["Type"] = "Montaro";
    EXPECT_EQ(manager_.OnUpdatingItem("P", dictionary(typeOnly).get()), 0);
    EXPECT_EQ(value("P", "Type"), "StdNuvara") << "nothing stored";

    std::map<std::string, std::string> renamed = typeOnly;
    renamed["DisplayName"] = "Counter";
    EXPECT_EQ(manager_.OnUpdatingItem("P", dictionary(renamed).get()), 0);
    EXPECT_EQ(value("P", "Type"), "Montaro") << "the whole dictionary is stored";
    EXPECT_EQ(manager_.OnUpdatingItem("Q", dictionary(renamed).get()), 1);
    EXPECT_TRUE(
        log_.loggedContaining("[TRMXSlDevices] [DevicesManager::OnUpdatingItem] [deviceName: Q] [fail]"));
    EXPECT_EQ(takeEvents(), Events{"Updated P Disabled Counter"});

    EXPECT_EQ(manager_.OnRemovingItem("Q"), 0);
    EXPECT_EQ(takeEvents(), Events{});
    EXPECT_EQ(manager_.OnRemovingItem("P"), 0);
    // The removal carries the last stored data.
    const std::vector<std::string> calls = bus_.slice("DeviceSlice").calls();
    EXPECT_EQ(pairOf(calls.back(), "DisplayName"), "Counter");
    EXPECT_EQ(takeEvents(), Events{"Removed P Disabled"});
    EXPECT_EQ(value("P", "Name"), "(not listed)");
}

namespace {

class DevicesManagerQueriesTest : public DevicesManagerTest
{
protected:
    DevicesManagerQueriesTest()
        : DevicesManagerTest({{"DeviceSlice", "out 33 map MajorState=READY,MinorState=PRINTER_READY\n"},
                              {"PrintSlice", "out 57 text RIBBON_OUT:OK,CANCEL\n"}})
    {
    }
};

} // namespace

// The state and the pending event come from the Device and Print slices,
// pushed with the printer's name; each answer belongs to the caller.
TEST_F(DevicesManagerQueriesTest, StateAndEventComeFromTheOtherSlices)
{
    std::string name = "P";
    std::unique_ptr<std::map<std::string, std::string>> state = manager_.GetDeviceState(&name);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(*state,
              (std::map<std::string, std::string>{{"MajorState", "READY"}, {"MinorState", "PRINTER_READY"}}));
    std::unique_ptr<std::string> event = manager_.GetDeviceUnexpectedEvent(&name);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(*event, "RIBBON_OUT:OK,CANCEL");
    EXPECT_EQ(bus_.slice("DeviceSlice").calls(), std::vector<std::string>{"33 text:P"});
    EXPECT_EQ(bus_.slice("PrintSlice").calls(), std::vector<std::string>{"57 text:P"});
    EXPECT_EQ(bus_.registry().registered(), 0u);
}

namespace {

class DevicesManagerEmptyEventTest : public DevicesManagerTest
{
protected:
    DevicesManagerEmptyEventTest()
        : DevicesManagerTest({{"DeviceSlice", ""}, {"PrintSlice", "out 57 emptytext\n"}})
    {
    }
};

} // namespace

// A printer without a pending event may answer the empty text: it reads as no event.
TEST_F(DevicesManagerEmptyEventTest, AnEmptyEventTextReadsNone)
{
    std::string name = "P";
    std::unique_ptr<std::string> event = manager_.GetDeviceUnexpectedEvent(&name);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(*event, "NONE");
    EXPECT_EQ(bus_.registry().registered(), 0u);
}

TEST_F(DevicesManagerTest, StateAndEventAreNoneWhenTheOtherSliceAnswersNothing)
{
    std::string name = "P";
    EXPECT_EQ(manager_.GetDeviceState(&name), nullptr);
    EXPECT_EQ(manager_.GetDeviceUnexpectedEvent(&name), nullptr);
    EXPECT_EQ(manager_.GetDeviceState(nullptr), nullptr);
    EXPECT_EQ(bus_.registry().registered(), 0u);
}
