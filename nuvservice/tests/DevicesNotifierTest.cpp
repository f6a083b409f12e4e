// The devices notifier over the real bus, with test slices as observers.

#include "RequestBus.h"

#include "slice/devices/event/DevicesNotifier.h"
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/slice/devices/event/DevicesEvent.h>

#include <nuvtest/LogCapture.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using slice::devices::DevicesEvent;
using slice::devices::DevicesNotifier;
using Calls = std::vector<std::string>;

nuvcore::type::dictionary::StringStringDictionary* data(const std::string& name, const std::string& managed)
{
    auto* dictionary = new nuvcore::type::dictionary::StringStringDictionary;
    dictionary->add("Name", name);
    dictionary->add("ManagedModeState", managed);
    return dictionary;
}

class DevicesNotifierTest : public ::testing::Test
{
protected:
    explicit DevicesNotifierTest(reqtest::RequestBus::Rules rules = {{"DeviceSlice", ""},
                                                                     {"ResourceSlice", ""}})
        : bus_(std::move(rules))
    {
    }
    void SetUp() override { ASSERT_EQ(notifier_.Initialize(bus_.server()), 0); }

    Calls calls(const std::string& slice) { return bus_.slice(slice).calls(); }

    nuvtest::TempDir logs_{"nuvnotifier-log"};
    nuvtest::LogCapture log_{logs_.path() + "/log", Poco::Message::PRIO_DEBUG, "%q %t",
                             Poco::Message::PRIO_TRACE};
    reqtest::RequestBus bus_;
    DevicesNotifier notifier_{&bus_.provider()};
};

class FailingObserverTest : public DevicesNotifierTest
{
protected:
    FailingObserverTest()
        : DevicesNotifierTest({{"DeviceSlice", "answer 20 5\nthrow 37\n"}, {"ResourceSlice", ""}})
    {
    }
};

} // namespace

TEST(DevicesNotifierSetUp, NeedsTheEntryPointAndTheRegistry)
{
    reqtest::RequestBus bus;
    DevicesNotifier notifier(&bus.provider());
    EXPECT_FALSE(notifier.IsRequiredParametersDefined());
    EXPECT_EQ(notifier.RegisterObserver("DeviceSlice", nuvcore::slice::DeviceSlice_Notify), 1);
    EXPECT_EQ(notifier.Initialize(nullptr), 1);
    EXPECT_FALSE(notifier.IsInitialized());
    EXPECT_EQ(notifier.Initialize(bus.server()), 0);
    EXPECT_TRUE(notifier.IsInitialized());
    EXPECT_EQ(notifier.Initialize(nullptr), 0) << "already initialised";

    DevicesNotifier withoutRegistry(nullptr);
    EXPECT_EQ(withoutRegistry.Initialize(bus.server()), 1);
    DevicesEvent event(DevicesEvent::Added, "P", data("P", "Enabled"));
    withoutRegistry.NotifyObservers(&event); // nothing to send through
}

TEST_F(DevicesNotifierTest, RegistrationKeepsOrderAndRefusesDuplicates)
{
    EXPECT_EQ(notifier_.RegisterObserver("DeviceSlice", nuvcore::slice::DeviceSlice_Notify), 0);
    EXPECT_EQ(notifier_.RegisterObserver("DeviceSlice", nuvcore::slice::DeviceSlice_Notify), 1);
    EXPECT_EQ(notifier_.RegisterObserver("ResourceSlice", nuvcore::slice::ResourceSlice_Notify), 0);
    EXPECT_EQ(notifier_.RegisterObserver("DeviceSlice", nuvcore::slice::DeviceSlice_UpdateState), 0);
    notifier_.UnregisterObserver("PrintSlice", nuvcore::slice::DeviceSlice_Notify); // never registered
    notifier_.UnregisterObserver("ResourceSlice", nuvcore::slice::ResourceSlice_Notify);
    using Observers = std::vector<std::pair<std::string, nuvcore::slice::SliceMethodType>>;
    EXPECT_EQ(notifier_.Observers(), (Observers{{"DeviceSlice", nuvcore::slice::DeviceSlice_Notify},
                                                {"DeviceSlice", nuvcore::slice::DeviceSlice_UpdateState}}));
    EXPECT_TRUE(log_.loggedContaining(
        "[TRMXSlDevices] [DevicesNotifier::RegisterObserver] [sliceName: DeviceSlice, callbackMethod: 20]"));
    EXPECT_TRUE(log_.loggedContaining("[TRMXSlDevices] [DevicesNotifier::UnregisterObserver] [sliceName: "
                                      "ResourceSlice, callbackMethod: 59]"));
}

// Every observer has handled the event, in registration order, once
// NotifyObservers returns; the event is read in place, not copied.
TEST_F(DevicesNotifierTest, EveryObserverGetsEveryEventBeforeTheCallReturns)
{
    DevicesEvent nobody(DevicesEvent::Added, "P", data("P", "Enabled"));
    notifier_.NotifyObservers(&nobody);
    EXPECT_TRUE(calls("DeviceSlice").empty());

    ASSERT_EQ(notifier_.RegisterObserver("DeviceSlice", nuvcore::slice::DeviceSlice_Notify), 0);
    ASSERT_EQ(notifier_.RegisterObserver("ResourceSlice", nuvcore::slice::ResourceSlice_Notify), 0);
    ASSERT_EQ(notifier_.RegisterObserver("DeviceSlice", nuvcore::slice::DeviceSlice_UpdateState), 0);
    const std::vector<std::pair<DevicesEvent::Type, std::string>> kinds = {
        {DevicesEvent::Added, "0 P {ManagedModeState=Enabled,Name=P}"},
        {DevicesEvent::Updated, "3 P {ManagedModeState=Disabled,Name=P}"},
        {DevicesEvent::Removed, "1 P {ManagedModeState=Disabled,Name=P}"},
    };
    Calls device, resource;
    for (const auto& [type, text] : kinds) {
        DevicesEvent event(type, "P", data("P", type == DevicesEvent::Added ? "Enabled" : "Disabled"));
        notifier_.NotifyObservers(&event);
        device.push_back("20 event:" + text);
        device.push_back("37 event:" + text);
        resource.push_back("59 event:" + text);
        EXPECT_EQ(calls("DeviceSlice"), device);
        EXPECT_EQ(calls("ResourceSlice"), resource);
    }
    EXPECT_EQ(bus_.registry().registered(), 0u) << "every in-object is unregistered";
    EXPECT_TRUE(log_.loggedContaining(
        "[TRMXSlDevices] [DevicesNotifier::NotifyObservers] [sliceId: ResourceSlice, methodId: 59]"));

    notifier_.NotifyObservers(nullptr);
    EXPECT_TRUE(log_.loggedContaining("[TRMXSlDevices] [DevicesNotifier::NotifyObservers] [null event]"));
    EXPECT_EQ(calls("DeviceSlice").size(), device.size());
}

// An observer that fails, throws or is not on the bus misses the event; the
// others still get it.
TEST_F(FailingObserverTest, AFailingObserverDoesNotStopTheOthers)
{
    ASSERT_EQ(notifier_.RegisterObserver("DeviceSlice", nuvcore::slice::DeviceSlice_Notify), 0);
    ASSERT_EQ(notifier_.RegisterObserver("DeviceSlice", nuvcore::slice::DeviceSlice_UpdateState), 0);
    ASSERT_EQ(notifier_.RegisterObserver("PrintSlice", nuvcore::slice::PrintSlice_RegisterObs), 0);
    ASSERT_EQ(notifier_.RegisterObserver("ResourceSlice", nuvcore::slice::ResourceSlice_Notify), 0);
    DevicesEvent event(DevicesEvent::Removed, "P", data("P", "Enabled"));
    notifier_.NotifyObservers(&event);
    EXPECT_EQ(calls("DeviceSlice").size(), 2u);
    EXPECT_EQ(calls("ResourceSlice"), Calls{"59 event:1 P {ManagedModeState=Enabled,Name=P}"});
    for (const char* line :
         {"[sliceId: DeviceSlice, methodId: 20] [fail]", "[sliceId: DeviceSlice, methodId: 37] [fail]",
          "[sliceId: PrintSlice, methodId: 41] [fail]"}) {
        EXPECT_TRUE(
            log_.loggedContaining(std::string("[TRMXSlDevices] [DevicesNotifier::NotifyObservers] ") + line))
            << line;
    }
    EXPECT_FALSE(log_.loggedContaining("[sliceId: ResourceSlice, methodId: 59] [fail]"));
    EXPECT_EQ(bus_.registry().registered(), 0u);
}
