// The Devices slice's methods as pushers see them, over the real bus and
// through the request server's internal request handler.

#include "RequestBus.h"
#include <nuvtest/DevicesDetectorDoubles.h>

#include "slice/devices/DevicesManager.h"
#include "slice/devices/DevicesWrapper.h"
#include "slice/devices/event/DevicesNotifier.h"
#include "slice/server/request/SliceCallObjects.h"
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/interslice/com/IComManager.h>
#include <nuvservice/slice/DevicesSliceEntryPoint.h>

#include <nuvtest/ManualClock.h>
#include <nuvtest/Poll.h>

#include <gtest/gtest.h>

#include <future>
#include <map>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace ids = nuvcore::slice;
using TextMap = std::map<std::string, std::string>;
using DevicesMap = std::map<std::string, TextMap*>;
using ListFilter = std::map<std::string, std::vector<std::string>*>;
using Names = std::vector<std::string>;

// One push to the Devices slice with an in-object (freed afterwards through
// the registry, as the out-object is).
class Pushed
{
public:
    // The push runs inside the constructor, so code is settled as soon as the object exists.
    // Callers put a heap pointer in the Any, such as new TextMap, and do not delete it themselves.
    Pushed(reqtest::RequestBus& bus, ids::SliceMethodType method, Poco::Any in = Poco::Any(),
           bool withOut = true)
        : objects_(&bus.registry())
    {
        objects_.in = std::move(in);
        // Push receives ids, not objects, so both objects must be in the registry before the call.
        EXPECT_TRUE(objects_.registerBoth());
        code = bus.server()->Push("DevicesSlice", method, objects_.inId, withOut ? objects_.outId : "");
    }
    template <typename T>
    T* out()
    {
        // The type has to match exactly, because AnyCast throws on a mismatch. A missing or
        // different answer gives nullptr instead, which a test can check.
        return objects_.out.type() == typeid(T*) ? Poco::AnyCast<T*>(objects_.out) : nullptr;
    }
    std::string text() { return out<std::string>() == nullptr ? "(no text)" : *out<std::string>(); }
    bool outEmpty() const { return objects_.out.empty(); }
    // The printer names of a devices map answer.
    Names names()
    {
        // Names come out in the map's sorted order. No map and an empty map both give an empty
        // list, so tests that care about the difference also look at outEmpty().
        Names found;
        if (DevicesMap* devices = out<DevicesMap>())
            for (const auto& entry : *devices)
                found.push_back(entry.first);
        return found;
    }

    int code = -1;

private:
    // Holds the objects for as long as the Pushed lives, so a pointer from out() must not outlive
    // it. Reading code from a temporary Pushed works because the int is copied.
    sliceServer::SliceCallObjects objects_;
};

// Puts a real Devices slice on the bus among scripted neighbours. Tests change it through Pushed
// and look at the result through manager(), stored() and observed().
class DevicesSliceTest : public ::testing::Test
{
protected:
    // Each rule pairs a slice name with its script. Here DeviceSlice answers method 33 with a map
    // of two states and PrintSlice answers method 57 with the text NONE, which GetNotifInfo later
    // joins.
    explicit DevicesSliceTest(reqtest::RequestBus::Rules rules =
                                  {{"DeviceSlice", "out 33 map MajorState=READY,MinorState=PRINTER_READY\n"},
                                   {"PrintSlice", "out 57 text NONE\n"},
                                   {"ResourceSlice", ""}})
        : bus_(std::move(rules))
    {
    }
    void SetUp() override
    {
        comManager_ = static_cast<interslice::com::IComManager*>(bus_.provider().GetItem("ComManager"));
        // The wrapper behind manager() depends on this call. The slice is then added under the
        // very name that Pushed pushes to; before that the bus has no such slice.
        ASSERT_EQ(devices_.Initialize(comManager_), 0);
        ASSERT_EQ(comManager_->AddItem("DevicesSlice", &devices_), 0);
    }
    // The com manager was given a bare pointer to a fixture member, so the entry has to go before
    // the fixture is destroyed.
    void TearDown() override { comManager_->RemoveItem("DevicesSlice"); }

    slice::devices::DevicesManager& manager() { return *devices_.GetDevicesWrapper()->GetDevicesManager(); }
    int add(const TextMap& pairs) { return Pushed(bus_, ids::DevicesSlice_Add, new TextMap(pairs)).code; }
    std::unique_ptr<nuvcore::type::dictionary::StringStringDictionary> stored(const std::string& name)
    {
        // Asks the manager directly rather than over the bus, so a check does not depend on the
        // method under test. An unknown name gives nullptr.
        return manager().GetDeviceData(name);
    }
    // Lists what the scripted DeviceSlice was asked, state requests as well as notifications. Its
    // size counts notifications only in tests that never ask for states.
    std::vector<std::string> observed() { return bus_.slice("DeviceSlice").calls(); }

    nuvtest::ManualClock clock_;
    // Shared with the slice, so a test can hold and release the finder while the slice is using
    // it.
    std::shared_ptr<nuvtest::ScriptedDevicesFinder> finder_ =
        std::make_shared<nuvtest::ScriptedDevicesFinder>();
    reqtest::RequestBus bus_;
    interslice::com::IComManager* comManager_ = nullptr;
    // Must stay below bus_ and finder_: it is built from both, and members are destroyed in
    // reverse order, so the slice goes first while they still exist.
    slice::DevicesSliceEntryPoint devices_{&bus_.provider(), nullptr, finder_};
};

std::string request(const std::string& method, const std::string& params)
{
    // params is pasted in as raw JSON and left out when empty. For DevicesSlice.Remove with
    // {"content":"P"} the result is
    // {"jsonrpc":"2.0","method":"DevicesSlice.Remove","params":{"content":"P"},"id":"4"}. The id
    // is the text "4", which the expected answers repeat.
    return R"({"jsonrpc":"2.0","method":")" + method + R"(")" +
           (params.empty() ? "" : ",\"params\":" + params) + R"(,"id":"4"})";
}

} // namespace

TEST(DevicesSliceSetUp, NothingRunsBeforeInitialisation)
{
    reqtest::RequestBus bus;
    slice::DevicesSliceEntryPoint devices(&bus.provider(), nullptr);
    // The casts choose between the two Push functions: the inward one takes a method and two ids,
    // the outward one also takes the target slice's name. Both answer 1 until Initialize has
    // succeeded.
    EXPECT_EQ(static_cast<nuvcore::slice::IInSliceEntryPoint&>(devices).Push(ids::DevicesSlice_Start, "", ""),
              1);
    EXPECT_EQ(static_cast<nuvcore::slice::IOutSliceEntryPoint&>(devices).Push(
                  "DeviceSlice", ids::DeviceSlice_Notify, "", ""),
              1);
    // A null com manager is refused, and no wrapper is left behind.
    EXPECT_EQ(devices.Initialize(nullptr), 1);
    EXPECT_EQ(devices.GetDevicesWrapper(), nullptr);
}

TEST_F(DevicesSliceTest, MethodsOutsideTheTableAnswerOne)
{
    for (int method : {0, 5, 17, 59})
        EXPECT_EQ(Pushed(bus_, static_cast<ids::SliceMethodType>(method)).code, 1) << method;
    // SetUp has already initialised the slice; a second call is accepted with 0 rather than
    // reported as an error.
    EXPECT_EQ(devices_.Initialize(comManager_), 0) << "already initialised";
}

TEST_F(DevicesSliceTest, StartStopAndRestart)
{
    Pushed started(bus_, ids::DevicesSlice_Start);
    EXPECT_EQ(started.code, 0);
    EXPECT_EQ(started.text(), "OK");
    // Starting a list that already runs succeeds. Starting without an out-object gives 10, whereas
    // a stop in the same situation gives 0.
    EXPECT_EQ(Pushed(bus_, ids::DevicesSlice_Start).code, 0);
    EXPECT_EQ(Pushed(bus_, ids::DevicesSlice_Start, Poco::Any(), false).code, 10);

    // Without an out-object a stop stops nothing, and still succeeds.
    EXPECT_EQ(Pushed(bus_, ids::DevicesSlice_Stop, Poco::Any(), false).code, 0);
    EXPECT_TRUE(manager().IsStarted());
    Pushed stopped(bus_, ids::DevicesSlice_Stop);
    EXPECT_EQ(stopped.code, 0);
    EXPECT_EQ(stopped.text(), "OK");
    EXPECT_FALSE(manager().IsStarted());

    // The list is stopped at this point, yet it still takes a new printer. The restart then begins
    // from the stopped state and leaves the list running.
    ASSERT_EQ(add({{"Name", "P"}, {"Id", "1"}}), 0);
    Pushed restarted(bus_, ids::DevicesSlice_Restart);
    EXPECT_EQ(restarted.code, 0);
    EXPECT_EQ(restarted.text(), "OK");
    EXPECT_TRUE(manager().IsStarted());
    EXPECT_NE(stored("P"), nullptr) << "a restart keeps the list";
}

TEST_F(DevicesSliceTest, AddFillsTheDefaultsAndNeedsANewNameAndAnId)
{
    // With DeviceSlice as observer, an addition that is notified shows up as one entry in
    // observed().
    ASSERT_EQ(Pushed(bus_, ids::DevicesSlice_RegisterObs, new std::string("DeviceSlice.Notify")).code, 0);
    Pushed added(bus_, ids::DevicesSlice_Add, new TextMap{{"Name", "P"}, {"Id", "1"}});
    EXPECT_EQ(added.code, 0);
    EXPECT_EQ(added.text(), "OK");
    const TextMap expected = {{"Type", "Unknown"},
                              {"URI", ""},
                              {"PortType", "Unknown"},
                              {"LclPortName", ""},
                              {"ManagedModeState", "Disabled"},
                              {"Name", "P"},
                              {"Id", "1"}};
    // The fallback "(none)" tells a key that is missing from one stored with an empty value, as
    // URI and LclPortName are.
    for (const auto& [key, value] : expected)
        EXPECT_EQ(stored("P")->getValue(key, "(none)"), value) << key;

    // The name alone decides what a duplicate is. A second P is refused even with another Id, and
    // the first entry keeps Id 1.
    Pushed duplicate(bus_, ids::DevicesSlice_Add, new TextMap{{"Name", "P"}, {"Id", "2"}});
    EXPECT_EQ(duplicate.code, 1);
    EXPECT_TRUE(duplicate.outEmpty());
    EXPECT_EQ(stored("P")->getValue("Id", ""), "1");
    EXPECT_EQ(add({{"Name", "Q"}}), 13);
    // Defaults fill in only keys that are absent. A Type given as empty is refused with 13, like a
    // missing Id, and does not become Unknown.
    EXPECT_EQ(add({{"Name", "Q"}, {"Id", "3"}, {"Type", ""}}), 13);
    // Code 17 means the in-object is missing or of the wrong type; 13 means the map arrived but
    // its contents were refused.
    EXPECT_EQ(Pushed(bus_, ids::DevicesSlice_Add, new std::string("Q")).code, 17);
    EXPECT_EQ(Pushed(bus_, ids::DevicesSlice_Add).code, 17);
    EXPECT_EQ(observed().size(), 1u) << "one addition notified";
}

TEST_F(DevicesSliceTest, RemoveAndManagedModeUpdates)
{
    ASSERT_EQ(Pushed(bus_, ids::DevicesSlice_RegisterObs, new std::string("DeviceSlice.Notify")).code, 0);
    ASSERT_EQ(add({{"Name", "P"}, {"Id", "1"}}), 0);

    // Removing an unknown printer succeeds but notifies nobody: the first case below still expects
    // a total of 1, from the addition.
    Pushed absent(bus_, ids::DevicesSlice_Remove, new std::string("Nobody"));
    EXPECT_EQ(absent.code, 0);
    EXPECT_EQ(absent.text(), "OK");
    EXPECT_EQ(Pushed(bus_, ids::DevicesSlice_Remove, new TextMap).code, 17);

    struct Case
    {
        TextMap in;
        int code;
        std::size_t notified;
    };
    // The cases run in order on the same printer, and notified is a running total. An extra key, a
    // lower-case state or a missing state gives 17, and an unknown printer 18. Setting Disabled
    // succeeds without a notification because that is already the state; Enabled is a real change
    // and raises the total to 2.
    const std::vector<Case> cases = {
        {{{"Name", "P"}, {"ManagedModeState", "Enabled"}, {"Id", "1"}}, 17, 1},
        {{{"Name", "P"}, {"ManagedModeState", "enabled"}}, 17, 1},
        {{{"Name", "P"}}, 17, 1},
        {{{"Name", "Nobody"}, {"ManagedModeState", "Enabled"}}, 18, 1},
        {{{"Name", "P"}, {"ManagedModeState", "Disabled"}}, 0, 1},
        {{{"Name", "P"}, {"ManagedModeState", "Enabled"}}, 0, 2},
    };
    for (const Case& c : cases) {
        Pushed update(bus_, ids::DevicesSlice_UpdateManagedModeState, new TextMap(c.in));
        EXPECT_EQ(update.code, c.code) << c.in.size() << " " << c.in.begin()->second;
        EXPECT_EQ(update.outEmpty(), c.code != 0);
        EXPECT_EQ(observed().size(), c.notified);
    }
    EXPECT_EQ(stored("P")->getValue("ManagedModeState", ""), "Enabled");

    EXPECT_EQ(Pushed(bus_, ids::DevicesSlice_Remove, new std::string("P")).code, 0);
    // Addition, change to Enabled and removal make three.
    EXPECT_EQ(observed().size(), 3u);
    EXPECT_EQ(stored("P"), nullptr);
}

TEST_F(DevicesSliceTest, ObserversAreNamedByTheirFullMethodName)
{
    struct Case
    {
        const char* name;
        int code;
    };
    // Order matters here: the second DeviceSlice.Notify is refused because the first registered
    // it. A name needs exactly two parts around one dot, so Notify and DeviceSlice.Notify.x are
    // refused too.
    for (const Case& c :
         {Case{"DeviceSlice.Notify", 0}, Case{"DeviceSlice.Notify", 1}, Case{"ResourceSlice.Notify", 0},
          Case{"Notify", 1}, Case{"DeviceSlice.Notify.x", 1}, Case{"", 1}}) {
        EXPECT_EQ(Pushed(bus_, ids::DevicesSlice_RegisterObs, new std::string(c.name)).code, c.code)
            << c.name;
    }
    using Observers = std::vector<std::pair<std::string, ids::SliceMethodType>>;
    slice::devices::DevicesNotifier& notifier = *devices_.GetDevicesWrapper()->GetDevicesNotifier();
    EXPECT_EQ(notifier.Observers(), (Observers{{"DeviceSlice", ids::DeviceSlice_Notify},
                                               {"ResourceSlice", ids::ResourceSlice_Notify}}));

    // Unregistering is repeatable, unlike registering: the second call finds nothing to remove and
    // still answers 0.
    EXPECT_EQ(Pushed(bus_, ids::DevicesSlice_UnregisterObs, new std::string("DeviceSlice.Notify")).code, 0);
    EXPECT_EQ(Pushed(bus_, ids::DevicesSlice_UnregisterObs, new std::string("DeviceSlice.Notify")).code, 0);
    EXPECT_EQ(notifier.Observers(), (Observers{{"ResourceSlice", ids::ResourceSlice_Notify}}));
    EXPECT_EQ(Pushed(bus_, ids::DevicesSlice_RegisterObs, new TextMap).code, 17);
    EXPECT_EQ(Pushed(bus_, ids::DevicesSlice_UnregisterObs).code, 17);

    // A name the method table lacks is the pusher's error; the request
    // server answers it as an internal error.
    EXPECT_THROW(Pushed(bus_, ids::DevicesSlice_RegisterObs, new std::string("Foo.Bar")), std::out_of_range);
    // The same failure over JSON does not escape as an exception; the answer carries -32603, the
    // JSON-RPC code for an internal error.
    EXPECT_NE(bus_.ask(request("DevicesSlice.RegisterObs", R"({"content":"Foo.Bar"})")).find("-32603"),
              std::string::npos);
    // The throw left Pushed's constructor halfway, but objects_ was already built and so was
    // destroyed, which took its objects out of the registry.
    EXPECT_EQ(bus_.registry().registered(), 0u);
}

TEST_F(DevicesSliceTest, GetListSelectsByValueListsAndOperators)
{
    for (const auto& [name, portType] : {std::pair{"A", "USB"}, {"B", "IP"}, {"Bx", "IP"}, {"C", "FILE"}})
        ASSERT_EQ(add({{"Name", name}, {"Id", name}, {"PortType", portType}}), 0);
    using List = std::vector<std::string>;
    // The pointer type inside the Any tells the slice which kind of filter it gets: lists of
    // accepted values here, maps of operator to text in the next helper.
    auto lists = [](std::map<std::string, List*> filter) {
        return Poco::Any(new ListFilter(std::move(filter)));
    };
    auto operators = [](std::map<std::string, TextMap*> filter) {
        return Poco::Any(new DevicesMap(std::move(filter)));
    };
    struct Case
    {
        const char* what;
        Poco::Any in;
        int code;
        Names names;
    };
    std::vector<Case> cases;
    cases.push_back({"no filter", Poco::Any(), 0, {"A", "B", "Bx", "C"}});
    cases.push_back({"USB or IP", lists({{"PortType", new List{"USB", "IP"}}}), 0, {"A", "B", "Bx"}});
    // A key with an empty list is a valid filter that matches nothing. A filter without keys, or a
    // key with a null list, is an error with code 15.
    cases.push_back({"empty list", lists({{"PortType", new List}}), 0, {}});
    // Values under one key are alternatives, but separate keys must all match. IP selects B and
    // Bx, the names select B and C, so only B is left.
    cases.push_back(
        {"two keys", lists({{"PortType", new List{"IP"}}, {"Name", new List{"B", "C"}}}), 0, {"B"}});
    cases.push_back({"key nobody has", lists({{"Model", new List{"x"}}}), 0, {}});
    cases.push_back({"empty value-list filter", lists({}), 15, {}});
    cases.push_back({"key without list", lists({{"PortType", nullptr}}), 15, {}});
    // Operators under one key are alternatives as well: B and Bx start with B, and C ends with C.
    cases.push_back({"starts or ends",
                     operators({{"Name", new TextMap{{"STARTSWITH", "B"}, {"ENDSWITH", "C"}}}}),
                     0,
                     {"B", "Bx", "C"}});
    cases.push_back(
        {"both keys",
         operators({{"Name", new TextMap{{"STARTSWITH", "B"}}}, {"PortType", new TextMap{{"EQUALS", "IP"}}}}),
         0,
         {"B", "Bx"}});
    cases.push_back(
        {"contains nothing", operators({{"Name", new TextMap{{"CONTAINS", ""}}}}), 0, {"A", "B", "Bx", "C"}});
    cases.push_back({"IN is no operator here", operators({{"Name", new TextMap{{"IN", "A"}}}}), 15, {}});
    cases.push_back({"lower-case operator", operators({{"Name", new TextMap{{"startswith", "A"}}}}), 15, {}});
    // This differs from value lists: a key with an empty operator map is an error, not a filter
    // that matches nothing.
    cases.push_back({"key without operators", operators({{"Name", new TextMap}}), 15, {}});
    cases.push_back({"empty operator filter", operators({}), 15, {}});
    cases.push_back({"a text", Poco::Any(new std::string("A")), 17, {}});
    for (Case& c : cases) {
        // Copying the Any copies only the pointer, and the Pushed frees what it points to. A case
        // can therefore be pushed only once.
        Pushed list(bus_, ids::DevicesSlice_GetList, c.in);
        EXPECT_EQ(list.code, c.code) << c.what;
        EXPECT_EQ(list.names(), c.names) << c.what;
        EXPECT_EQ(list.outEmpty(), c.code != 0) << c.what;
    }

    EXPECT_EQ(bus_.registry().registered(), 0u);

    // Each entry carries every pair of the printer's device data.
    Pushed whole(bus_, ids::DevicesSlice_GetList);
    ASSERT_NE(whole.out<DevicesMap>(), nullptr);
    // Name, Id and PortType were given when A was added; the other four pairs are the defaults
    // that Add filled in.
    EXPECT_EQ(*whole.out<DevicesMap>()->at("A"), (TextMap{{"Id", "A"},
                                                          {"LclPortName", ""},
                                                          {"ManagedModeState", "Disabled"},
                                                          {"Name", "A"},
                                                          {"PortType", "USB"},
                                                          {"Type", "Unknown"},
                                                          {"URI", ""}}));
}

// While the list is being stopped there is no snapshot: the answer is empty.
TEST_F(DevicesSliceTest, GetListWhileStoppingAnswersAnEmptyMap)
{
    ASSERT_EQ(add({{"Name", "P"}, {"Id", "1"}}), 0);
    ASSERT_EQ(Pushed(bus_, ids::DevicesSlice_Start).code, 0);
    finder_->hold();
    // Waits until a finder call is really blocked. Otherwise the stop below could finish before
    // the test sees the stopping state.
    ASSERT_TRUE(finder_->awaitHeldCall());
    // The stop cannot finish while the finder is held, so it runs on its own thread and the test
    // goes on pushing meanwhile.
    auto stopped = std::async(std::launch::async, [&] { return Pushed(bus_, ids::DevicesSlice_Stop).code; });
    ASSERT_TRUE(nuvtest::pollUntil([&] { return manager().IsStopping(); }));
    Pushed whole(bus_, ids::DevicesSlice_GetList);
    EXPECT_EQ(whole.code, 0);
    EXPECT_EQ(whole.names(), Names{});
    Pushed filtered(bus_, ids::DevicesSlice_GetList,
                    Poco::Any(new ListFilter{{"Name", new std::vector<std::string>{"P"}}}));
    EXPECT_EQ(filtered.code, 0);
    EXPECT_EQ(filtered.names(), Names{});
    // A single printer has no empty answer to give, so the lookup reports 18, the same code as for
    // an unknown name.
    EXPECT_EQ(Pushed(bus_, ids::DevicesSlice_GetDeviceData, new std::string("P")).code, 18);
    // The finder has to be released before the wait, since the stop depends on it. Afterwards P is
    // listed again: stopping hid the printer but did not drop it.
    finder_->release();
    ASSERT_EQ(stopped.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(stopped.get(), 0);
    EXPECT_EQ(Pushed(bus_, ids::DevicesSlice_GetList).names(), Names{"P"});
}

TEST_F(DevicesSliceTest, GetDeviceDataAnswersACopy)
{
    ASSERT_EQ(add({{"Name", "P"}, {"Id", "1"}}), 0);
    {
        Pushed data(bus_, ids::DevicesSlice_GetDeviceData, new std::string("P"));
        EXPECT_EQ(data.code, 0);
        auto* copy = data.out<nuvcore::type::dictionary::StringStringDictionary>();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getValue("Id", ""), "1");
        // Changes only the answer. The block then ends and frees it, and the stored Id is still 1.
        copy->add("Id", "changed");
    }
    EXPECT_EQ(stored("P")->getValue("Id", ""), "1");
    EXPECT_EQ(Pushed(bus_, ids::DevicesSlice_GetDeviceData, new std::string("Q")).code, 18);
    EXPECT_EQ(Pushed(bus_, ids::DevicesSlice_GetDeviceData, new TextMap).code, 17);
    EXPECT_EQ(Pushed(bus_, ids::DevicesSlice_GetDeviceData).code, 17);
}

TEST_F(DevicesSliceTest, GetNotifInfoJoinsStateEventAndDeviceData)
{
    Pushed none(bus_, ids::DevicesSlice_GetNotifInfo);
    EXPECT_EQ(none.code, 0);
    EXPECT_EQ(none.names(), Names{});
    // The method takes no in-object, so even the name of a printer is refused with 17.
    EXPECT_EQ(Pushed(bus_, ids::DevicesSlice_GetNotifInfo, new std::string("P")).code, 17);

    ASSERT_EQ(add({{"Name", "P"}, {"Id", "5"}, {"DriverName", "Nuvara Corvel 2"}}), 0);
    ASSERT_EQ(add({{"Name", "Q"}, {"Id", "6"}}), 0);
    Pushed info(bus_, ids::DevicesSlice_GetNotifInfo);
    EXPECT_EQ(info.code, 0);
    ASSERT_EQ(info.names(), (Names{"P", "Q"}));
    // Works on a copy so that the timestamp, which differs from run to run, can be checked by its
    // pattern and removed before the exact comparison.
    TextMap entry = *info.out<DevicesMap>()->at("P");
    EXPECT_TRUE(std::regex_match(entry["UeTimeStamp"], std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")))
        << entry["UeTimeStamp"];
    entry.erase("UeTimeStamp");
    // The two states come from DeviceSlice and the event from PrintSlice. Id comes from the device
    // data, and Model is the value stored as DriverName.
    EXPECT_EQ(entry, (TextMap{{"MajorState", "READY"},
                              {"MinorState", "PRINTER_READY"},
                              {"Model", "Nuvara Corvel 2"},
                              {"Id", "5"},
                              {"UnexpectedEvent", "NONE"}}));
    EXPECT_EQ(info.out<DevicesMap>()->at("Q")->at("Model"), "");
    // One state request per printer, in name order. No observer is registered, so the additions
    // leave no entries here.
    EXPECT_EQ(bus_.slice("DeviceSlice").calls(), (std::vector<std::string>{"33 text:P", "33 text:Q"}));
}

namespace {

// States are still available in this setup; it is PrintSlice's method 57 that fails, with code 1.
class DevicesSliceWithoutStatesTest : public DevicesSliceTest
{
protected:
    DevicesSliceWithoutStatesTest()
        : DevicesSliceTest({{"DeviceSlice", "out 33 map MajorState=READY,MinorState=PRINTER_READY\n"},
                            {"PrintSlice", "answer 57 1\n"}})
    {
    }
};

} // namespace

TEST_F(DevicesSliceWithoutStatesTest, GetNotifInfoFailsWhenAnEventCannotBeGot)
{
    ASSERT_EQ(add({{"Name", "P"}, {"Id", "5"}}), 0);
    Pushed info(bus_, ids::DevicesSlice_GetNotifInfo);
    // One event that cannot be had fails the whole call: no partial map is returned, even though
    // the states could be read.
    EXPECT_EQ(info.code, 16);
    EXPECT_TRUE(info.outEmpty());
    comManager_->RemoveItem("DeviceSlice");
    EXPECT_EQ(Pushed(bus_, ids::DevicesSlice_GetNotifInfo).code, 16);
}

// Through the internal request handler, as the suite's programs ask.
TEST_F(DevicesSliceTest, JsonRequestsReachTheSlice)
{
    ASSERT_EQ(add({{"Name", "P"}, {"Id", "1"}, {"PortType", "IP"}}), 0);
    // contentMap1 arrives as a value-list filter. In the answer each pair becomes an object of its
    // own inside the printer's array, in key order.
    EXPECT_EQ(
        bus_.ask(request("DevicesSlice.GetList", R"({"contentMap1":[{"PortType":["IP"]}]})")),
        R"({"id":"4","jsonrpc":"2.0","result":{"contentMap2":[{"P":[{"Id":"1"},{"LclPortName":""},)"
        R"({"ManagedModeState":"Disabled"},{"Name":"P"},{"PortType":"IP"},{"Type":"Unknown"},{"URI":""}]}]}})");
    // An empty filter makes the slice answer 15 when pushed directly; a JSON client sees error
    // 100056 with the method's name instead.
    EXPECT_EQ(bus_.ask(request("DevicesSlice.GetList", R"({"contentMap1":[]})")),
              R"({"error":{"code":100056,"message":"(E) GetList error"},"id":"4","jsonrpc":"2.0"})");
    EXPECT_EQ(bus_.ask(request("DevicesSlice.Remove", R"({"content":"P"})")),
              R"({"id":"4","jsonrpc":"2.0","result":{"content":"OK"}})");
}
