// The Device slice's observers: what each devices event and job event turns
// into, and their registration with the observed slices.

#include "slice/device/DevicesSliceObserver.h"
#include "slice/device/PrintSliceObserver.h"
#include <nuvcore/print/JobEvent.h>
#include <nuvcore/transversal/TransversalObjectProvider.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/interslice/com/ComManager.h>
#include <nuvservice/interslice/com/object/MapObjectManager.h>
#include <nuvtest/TestSliceEntryPoint.h>

#include <nuvtest/LogCapture.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using nuvcore::type::dictionary::StringStringDictionary;
using slice::device::DevicesSliceObserver;
using slice::device::PrintSliceObserver;

// The signals of a devices observer, one text each.
std::vector<std::string> signalsOf(DevicesSliceObserver& observer, int type, const std::string& name,
                                   const std::map<std::string, std::string>* data)
{
    // The lambdas below hold this list by reference. A connection to a lambda without a context
    // object runs at once in the emitting thread, so the list is complete when NotifyChange
    // returns. The connections stay on the observer after this function ends, when the list they
    // refer to is gone, so the observer must not be notified again.
    std::vector<std::string> seen;
    QObject::connect(&observer, &DevicesSliceObserver::NewDevice, [&](const QString& n, bool managed) {
        seen.push_back("new " + n.toStdString() + (managed ? " managed" : " unmanaged"));
    });
    QObject::connect(&observer, &DevicesSliceObserver::UpdateDevice,
                     [&](const QString& n, bool managed, const QString& display) {
                         seen.push_back("update " + n.toStdString() + (managed ? " managed" : " unmanaged") +
                                        " '" + display.toStdString() + "'");
                     });
    QObject::connect(&observer, &DevicesSliceObserver::RemoveDevice,
                     [&](const QString& n) { seen.push_back("remove " + n.toStdString()); });
    // Lives on this function's stack and is lent by address, so NotifyChange may read it during
    // the call but must neither keep nor delete it.
    StringStringDictionary dictionary;
    if (data != nullptr) {
        for (const auto& [key, value] : *data) {
            dictionary.add(key, value);
        }
    }
    // No data is passed on as a null pointer, not as an empty dictionary, so the row {0, nullptr}
    // tests an event that comes without data.
    observer.NotifyChange(type, name, data != nullptr ? &dictionary : nullptr);
    return seen;
}

TEST(DevicesSliceObserver, EachEventTypeBecomesItsSignal)
{
    // The capture must stand before the first observer is notified: types 2 and 7 emit no signal,
    // and their log lines, looked up after the loop, are the only trace they leave.
    nuvtest::TempDir logs("devobs");
    nuvtest::LogCapture log(logs.path() + "/log", Poco::Message::PRIO_DEBUG, "%t", Poco::Message::PRIO_TRACE);
    using Data = std::map<std::string, std::string>;
    // The state is compared with its exact spelling: "Disabled" gives unmanaged, while "disabled"
    // in lowerCase gives managed. A missing entry, as in none, gives unmanaged too.
    const Data disabled = {{"ManagedModeState", "Disabled"}, {"DisplayName", "Desk"}};
    const Data enabled = {{"ManagedModeState", "Enabled"}};
    const Data lowerCase = {{"ManagedModeState", "disabled"}, {"DisplayName", "Hall"}};
    const Data none = {{"Name", "P"}};
    struct Case
    {
        int type;
        const Data* data;
        std::vector<std::string> expected;
    };
    // Type 0 ends in NewDevice, 3 in UpdateDevice and 1 in RemoveDevice, which ignores the data.
    // An update without a DisplayName still goes out, with an empty text.
    const std::vector<Case> cases = {
        {0, &none, {"new P unmanaged"}},
        {0, nullptr, {"new P unmanaged"}},
        {0, &disabled, {"new P unmanaged"}},
        {0, &enabled, {"new P managed"}},
        {0, &lowerCase, {"new P managed"}},
        {3, &disabled, {"update P unmanaged 'Desk'"}},
        {3, &lowerCase, {"update P managed 'Hall'"}},
        {3, &none, {"update P unmanaged ''"}},
        {1, &enabled, {"remove P"}},
        {2, &enabled, {}},
        {7, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Each row needs an observer of its own, since signalsOf leaves its connections behind and
        // a second use would also call the lambdas of the row before.
        DevicesSliceObserver observer;
        EXPECT_EQ(signalsOf(observer, c.type, "P", c.data), c.expected);
    }
    EXPECT_TRUE(log.loggedContaining("Notify: event type not handled: 2"));
    EXPECT_TRUE(log.loggedContaining("Notify: event type not handled: 7"));
    DevicesSliceObserver observer;
    // A null event has to be tolerated; getting past the call is the whole check.
    observer.Notify(nullptr);
}

TEST(PrintSliceObserver, RaisedAndEndedUnexpectedEventsBecomeSignals)
{
    struct Case
    {
        int type;
        const char* description;
        std::vector<std::string> expected;
    };
    // Type 6 raises and 7 ends the event named by the description, here number 19. An unknown or
    // empty description gives no signal, and neither do types 0, 1 and 8, even with a description
    // that is known.
    const std::vector<Case> cases = {
        {6, "ERR_LAMI_COVER_OPEN", {"P 19 raised"}},
        {7, "ERR_LAMI_COVER_OPEN", {"P 19 ended"}},
        {6, "NOT_AN_EVENT", {}},
        {6, "", {}},
        {1, "ERR_LAMI_COVER_OPEN", {}},
        {0, "ERR_LAMI_COVER_OPEN", {}},
        {8, "ERR_LAMI_COVER_OPEN", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.description);
        PrintSliceObserver observer;
        std::vector<std::string> seen;
        QObject::connect(&observer, &PrintSliceObserver::UnexpectedEventChanged,
                         [&](const QString& name, nuvcore::type::UnexpectedEventEnum event, bool raised) {
                             seen.push_back(name.toStdString() + " " +
                                            std::to_string(static_cast<int>(event)) +
                                            (raised ? " raised" : " ended"));
                         });
        auto* data = new StringStringDictionary;
        data->add("DeviceName", "P");
        data->add("UnexpectedEventDescription", c.description);
        // The second argument is "other", yet the expected signals name P: the printer is taken
        // from the DeviceName entry of the data.
        nuvcore::print::JobEvent event(static_cast<nuvcore::type::print::EventType>(c.type), "other", data);
        observer.Notify(&event);
        EXPECT_EQ(seen, c.expected);
    }
    PrintSliceObserver observer;
    observer.Notify(nullptr);
    // Qt can queue a signal only if the types of its arguments are known to its meta-type system.
    // The name is looked up without its namespace, so it must be registered in just this spelling.
    EXPECT_TRUE(QMetaType::fromName("UnexpectedEventEnum").isValid());
}

TEST(SliceObservers, RegisterPushesTheirMethodNamesAndTellsTheAnswer)
{
    nuvtest::TestRoot root("devobs");
    nuvcore::transversal::TransversalObjectProvider provider(nullptr);
    interslice::com::object::MapObjectManager registry(nullptr);
    interslice::com::ComManager bus(nullptr, nullptr);
    provider.Initialize();
    registry.Initialize();
    bus.Initialize();
    auto devices = TestSliceEntryPoint::withRules("DevicesSlice", "", &provider);
    auto print = TestSliceEntryPoint::withRules("PrintSlice", "answer 41 3\n", &provider);
    devices->Initialize(&bus);
    print->Initialize(&bus);
    bus.AddItem("DevicesSlice", devices.get());
    bus.AddItem("PrintSlice", print.get());

    DevicesSliceObserver devicesObserver;
    PrintSliceObserver printObserver;
    // Register fails twice before it works: first without Initialize, then because the provider
    // has no RegisteredObjectProvider item. Initialize itself succeeds without that item, so the
    // registry may be added later.
    EXPECT_FALSE(devicesObserver.Register()) << "not initialised";
    EXPECT_TRUE(devicesObserver.Initialize(&provider, devices.get()));
    EXPECT_FALSE(devicesObserver.Register()) << "no object registry yet";
    provider.AddItem("RegisteredObjectProvider", static_cast<nuvcore::IObjectManager*>(&registry));
    EXPECT_TRUE(devicesObserver.Register());
    EXPECT_TRUE(printObserver.Initialize(&provider, devices.get()));
    EXPECT_FALSE(printObserver.Register()) << "the Print slice refuses";
    // One call only, so the two failed attempts pushed nothing. The refused push to the Print
    // slice is recorded all the same.
    EXPECT_EQ(devices->calls(), std::vector<std::string>{"12 text:DeviceSlice.Notify"});
    EXPECT_EQ(print->calls(), std::vector<std::string>{"41 text:DeviceSlice.UpdateState"});
}

} // namespace
