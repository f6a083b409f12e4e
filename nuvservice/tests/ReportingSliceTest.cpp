// The Reporting slice on a bus with a Print slice stand-in: its registration
// as an observer of job events, the pushes it answers, and its destruction
// while job events are still arriving.

#include "ReportingLog.h"
#include "slice/reporting/ReportingManager.h"
#include <nuvcore/IObjectManager.h>
#include <nuvcore/print/JobEvent.h>
#include <nuvcore/transversal/TransversalObjectProvider.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/interslice/com/ComManager.h>
#include <nuvservice/interslice/com/object/MapObjectManager.h>
#include <nuvservice/slice/ReportingSliceEntryPoint.h>
#include <nuvservice/slice/reporting/observer/PrintObserver.h>
#include <nuvtest/TestSliceEntryPoint.h>

#include <nuvtest/Concurrency.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/Poll.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <latch>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using nuvcore::type::dictionary::StringStringDictionary;
using slice::ReportingSliceEntryPoint;

const std::string kHeader =
    "Message>Printer Name>Job Name>Job ID>Job Computer Name>Job User Name>Status>RawStatus";
const std::string kStart = "Start Print Log Service -------->>>>>>>";
const std::string kEnd = "End   Print Log Service-------->>>>>>>";
const std::string kRegister = "41 text:ReportingSlice.LogPrintEvent";
const std::string kUnregister = "42 text:ReportingSlice.LogPrintEvent";

// Sets just the document name, which is enough for a test to tell its events apart in the log.
std::unique_ptr<nuvcore::print::JobEvent> openRequest(const std::string& document)
{
    auto* data = new StringStringDictionary;
    data->add("DocumentName", document);
    return std::make_unique<nuvcore::print::JobEvent>(static_cast<nuvcore::type::print::EventType>(2), "P",
                                                      data);
}

// The entry for openRequest(): the other job columns are empty, and of the last two ">" one closes
// the driver and one the empty status.
std::string openRequestEntry(const std::string& document)
{
    return "Open Session Request              >Device: P>Document: " + document +
           ">JobId: >Computer: >User: >Driver: >>";
}

// The service's provider, object registry and bus, with a Print slice
// stand-in following `printRules`, and the log captured at trace.
class ReportingBus : public ::testing::Test
{
protected:
    // The registry is offered under the name by which the observer finds it; with a provider that
    // lacks this item, PrintObserver::initialize() answers 1, as the last test shows.
    void SetUp() override
    {
        provider_.Initialize();
        registry_.Initialize();
        bus_.Initialize();
        provider_.AddItem("RegisteredObjectProvider", static_cast<nuvcore::IObjectManager*>(&registry_));
    }
    void TearDown() override
    {
        bus_.RemoveItem("ReportingSlice");
        bus_.RemoveItem("PrintSlice");
    }

    void addPrintSlice(const std::string& rules)
    {
        print_ = TestSliceEntryPoint::withRules("PrintSlice", rules, &provider_);
        print_->Initialize(&bus_);
        bus_.AddItem("PrintSlice", print_.get());
    }
    // Puts the slice on the bus without initialising it, so that tests can check the answers of
    // Initialize() and of pushes made before it.
    ReportingSliceEntryPoint*
    addReportingSlice(slice::reporting::observer::PrintObserver::ManagerFactory factory = {})
    {
        slice_ = factory ? new ReportingSliceEntryPoint(&provider_, std::move(factory))
                         : new ReportingSliceEntryPoint(&provider_, nullptr);
        bus_.AddItem("ReportingSlice", slice_);
        return slice_;
    }
    // The slice leaves the bus before it is deleted, so no push through the bus can reach a
    // deleted object. The deletion withdraws the registration and writes the end entry, so tests
    // read the log after this call.
    void destroySlice()
    {
        bus_.RemoveItem("ReportingSlice");
        delete slice_;
        slice_ = nullptr;
    }

    // Pushes method `method` to the Reporting slice with `object` as in-object.
    template <typename T>
    int push(T object, int method = 81)
    {
        // The Any holds exactly the type T of the argument, and the slice accepts no other than
        // IJobEvent*. Callers choose that type with a cast.
        Poco::Any in(object);
        std::string id;
        // The slice gets the object by its id, not by pointer. -1 marks a failed registration
        // here, apart from the slice's own answers.
        if (registry_.Register(&in, &id) != 0)
            return -1;
        const int result =
            bus_.Push("ReportingSlice", static_cast<nuvcore::slice::SliceMethodType>(method), id, "");
        // Has to come before the return, because the registered address is that of a local
        // variable.
        registry_.Unregister(id);
        return result;
    }
    int pushEvent(nuvcore::print::JobEvent& event)
    {
        return push(static_cast<nuvcore::print::IJobEvent*>(&event));
    }

    // Registration takes place on the observer's own thread after Initialize() has returned, so it
    // has to be waited for. The result is false when it does not show up in time.
    bool waitForRegistration() const
    {
        return nuvtest::pollUntil([&] {
            return log_.loggedContaining(
                "[SliceReporting] [PrintObserver::registerObserver] [observer registered]");
        });
    }
    // Counts lines equal to the text, not lines containing it: a "[PrintObserver::Notify] [fail]"
    // line does not count as "[PrintObserver::Notify]".
    std::size_t countLines(const std::string& text) const
    {
        const std::vector<std::string> lines = log_.lines();
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), text));
    }
    std::size_t countCalls(const std::string& call) const
    {
        const std::vector<std::string> calls = print_->calls();
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
    }
    std::vector<std::string> entries() const
    {
        return nuvtest::printLogEntries(root_.real("/opt/nuvara/var/log/Prnlog.log"));
    }

    nuvtest::TestRoot root_{"reporting"};
    nuvtest::LogCapture log_{root_.base() + "/service.log", Poco::Message::PRIO_TRACE, "%t",
                             Poco::Message::PRIO_TRACE};
    nuvcore::transversal::TransversalObjectProvider provider_{nullptr};
    interslice::com::object::MapObjectManager registry_{nullptr};
    interslice::com::ComManager bus_{nullptr, nullptr};
    std::unique_ptr<TestSliceEntryPoint> print_;
    // A plain pointer, because the moment of deletion is part of what the tests check;
    // destroySlice() deletes it.
    ReportingSliceEntryPoint* slice_ = nullptr;
};

TEST_F(ReportingBus, RegistersWithThePrintSliceLogsEachEventAndUnregistersWhenDestroyed)
{
    addPrintSlice("");
    ReportingSliceEntryPoint* slice = addReportingSlice();
    ASSERT_EQ(slice->Initialize(&bus_), 0);
    EXPECT_EQ(slice->Initialize(&bus_), 0) << "a second call changes nothing";
    EXPECT_EQ(entries(), (std::vector<std::string>{kHeader, kStart}));
    // An event that arrives before the registration would be dropped, so the pushes have to wait
    // for it.
    ASSERT_TRUE(waitForRegistration());
    auto first = openRequest("one");
    auto second = openRequest("two");
    EXPECT_EQ(pushEvent(*first), 0);
    EXPECT_EQ(pushEvent(*second), 0);
    destroySlice();
    // Header and start appear once, which shows that the second Initialize() opened no second log.
    EXPECT_EQ(entries(), (std::vector<std::string>{kHeader, kStart, openRequestEntry("one"),
                                                   openRequestEntry("two"), kEnd}));
    EXPECT_EQ(print_->calls(), (std::vector<std::string>{kRegister, kUnregister}));
}

TEST_F(ReportingBus, PushesItDoesNotServe)
{
    addPrintSlice("");
    ReportingSliceEntryPoint* slice = addReportingSlice();
    auto event = openRequest("early");
    EXPECT_EQ(pushEvent(*event), 1) << "before Initialize";
    EXPECT_EQ(slice->Push("PrintSlice", nuvcore::slice::PrintSlice_GetJobsList, "", ""), 1)
        << "nothing goes out before Initialize";
    // A null bus is refused without spoiling the slice: the next call with a real one succeeds.
    EXPECT_EQ(slice->Initialize(nullptr), 1);
    ASSERT_EQ(slice->Initialize(&bus_), 0);
    ASSERT_TRUE(waitForRegistration());

    std::string text = "not an event";
    // The in-object has the right type here, so the method number alone is the reason for the
    // refusal.
    EXPECT_EQ(push(static_cast<nuvcore::print::IJobEvent*>(event.get()), 80), 1) << "another method";
    EXPECT_EQ(push(&text), 81) << "another in-object type";
    // A derived pointer type is refused as well, since the content of an Any is matched by exact
    // type and not converted to a base.
    EXPECT_EQ(push(static_cast<nuvcore::print::JobEvent*>(event.get())), 81) << "not exactly IJobEvent*";
    EXPECT_EQ(bus_.Push("ReportingSlice", nuvcore::slice::ReportingSlice_LogPrintEvent, "no such id", ""), 1);
    EXPECT_TRUE(
        log_.logged("[SliceReporting] [ReportingSliceEntryPoint::Push] [methodID: 81] [incorrect type of in "
                    "object]"));
    EXPECT_TRUE(
        log_.logged("[SliceReporting] [ReportingSliceEntryPoint::Push] [methodID: 81] [cannot get in object "
                    "pointer]"));

    // From here on the slice refuses events although it still exists and is still on the bus; the
    // log is closed only by its destruction.
    slice->InterruptCommunication();
    EXPECT_EQ(pushEvent(*event), 1) << "after InterruptCommunication";
    EXPECT_TRUE(log_.logged("[SliceReporting] [ReportingSliceEntryPoint::InterruptCommunication]"));
    destroySlice();
    EXPECT_EQ(entries(), (std::vector<std::string>{kHeader, kStart, kEnd})) << "none of them was logged";
}

TEST_F(ReportingBus, RefusedRegistrationIsRetriedAndNoEventIsLogged)
{
    addPrintSlice("answer 41 3\n");
    ReportingSliceEntryPoint* slice = addReportingSlice();
    ASSERT_EQ(slice->Initialize(&bus_), 0);
    // Three calls prove at least two retries after the first refusal.
    ASSERT_TRUE(nuvtest::pollUntil([&] { return countCalls(kRegister) >= 3; }));
    auto event = openRequest("dropped");
    // The answer tells that the event reached the observer, not that it was logged; the failure
    // shows only in the service log.
    EXPECT_EQ(pushEvent(*event), 0) << "the push itself succeeds";
    EXPECT_TRUE(log_.logged("[SliceReporting] [PrintObserver::Notify] [fail]"));
    destroySlice();
    EXPECT_EQ(entries(), (std::vector<std::string>{kHeader, kStart, kEnd}));
    EXPECT_EQ(countCalls(kUnregister), 0u) << "never registered, so nothing to withdraw";
    // Every recorded call is a registration attempt. The count is stable because the slice, and
    // with it the retrying, is already gone.
    EXPECT_EQ(countCalls(kRegister), print_->calls().size());
}

TEST_F(ReportingBus, EventsFromManyThreadsGiveWholeEntriesOneAfterTheOther)
{
    addPrintSlice("");
    ReportingSliceEntryPoint* slice = addReportingSlice();
    ASSERT_EQ(slice->Initialize(&bus_), 0);
    ASSERT_TRUE(waitForRegistration());
    // 8 threads with 25 events each give 200 entries, or 203 lines with header, start and end.
    constexpr int kThreads = 8;
    constexpr int kEvents = 25;
    std::atomic<int> failures{0};
    nuvtest::runConcurrently(kThreads, [&](int thread) {
        for (int i = 0; i < kEvents; ++i) {
            // Thread and event number make each document name unique, as in "t3-7", so a lost or
            // doubled entry can be told.
            auto event = openRequest("t" + std::to_string(thread) + "-" + std::to_string(i));
            if (pushEvent(*event) != 0)
                ++failures;
        }
    });
    destroySlice();
    EXPECT_EQ(failures, 0);
    std::vector<std::string> written = entries();
    ASSERT_EQ(written.size(), 3u + kThreads * kEvents);
    EXPECT_EQ(written.front(), kHeader);
    EXPECT_EQ(written.back(), kEnd);
    // Compared as multisets because the order between threads is not fixed, while duplicates still
    // have to count. Two entries mixed into one line would match none of the expected texts.
    std::multiset<std::string> logged(written.begin() + 2, written.end() - 1);
    std::multiset<std::string> expected;
    for (int thread = 0; thread < kThreads; ++thread)
        for (int i = 0; i < kEvents; ++i)
            expected.insert(openRequestEntry("t" + std::to_string(thread) + "-" + std::to_string(i)));
    EXPECT_EQ(logged, expected);
}

TEST_F(ReportingBus, ALogThatCannotBeSetUpFailsInitializeAndLeavesNothing)
{
    // A file where a folder is needed keeps the log from being created; it has to be there before
    // Initialize().
    std::ofstream(root_.real("/opt/nuvara/var")) << "not a folder";
    addPrintSlice("");
    ReportingSliceEntryPoint* slice = addReportingSlice();
    EXPECT_EQ(slice->Initialize(&bus_), 1);
    auto event = openRequest("x");
    // The failed Initialize() leaves the slice refusing events, as if it had not been called.
    EXPECT_EQ(pushEvent(*event), 1);
    destroySlice();
    EXPECT_TRUE(
        log_.logged("[SliceReporting] [ReportingWrapper::initialize] [Create PrintObservers] [fail]"));
    EXPECT_TRUE(log_.logged("[SliceReporting] [PrintObserver::initialize] [Create ReportingManager] [fail]"));
    // Checked after the destruction, so it covers a withdrawal as well as a registration.
    EXPECT_TRUE(print_->calls().empty()) << "no observer thread was started";
}

// A reporting manager that counts its entries; with `block` the first one
// blocks until the test lets it go.
struct Gate
{
    // Set to false for a manager that only counts. It has to be set before the first event, as it
    // is read without a lock.
    bool block = true;
    // Counted down by the manager once the first event is inside, which is what the test waits
    // for.
    std::latch entered{1};
    // Opened by the test to let the first event finish. It starts at one, so it may be counted
    // down just once.
    std::latch release{1};
    std::atomic<int> events{0};
};

// Stands in for the real manager without touching a log file, so a test can hold an event in
// progress for as long as it needs.
class BlockingManager : public slice::reporting::ReportingManager
{
public:
    explicit BlockingManager(Gate& gate) : gate_(gate) {}
    int initialize() override { return 0; }
    int logPrintEvent(nuvcore::print::IJobEvent*) override
    {
        // The increment comes first in the condition, so events are counted in both modes. It
        // yields the old value, so only the first caller sees 0 and blocks.
        if (gate_.events++ == 0 && gate_.block) {
            // Has to precede the wait: the test opens the second latch only after it has passed
            // this one.
            gate_.entered.count_down();
            gate_.release.wait();
        }
        return 0;
    }

private:
    // A reference, so the gate has to outlive the manager; the tests declare it before the slice
    // or observer that owns one.
    Gate& gate_;
};

// The pushers call the entry point directly here: the bus itself waits for
// its calls before it lets a slice go, a pusher that holds the entry point
// does not.
TEST_F(ReportingBus, DestructionMakesAWaitingEventGiveUpAndWaitsForTheOneInProgress)
{
    addPrintSlice("");
    Gate gate;
    auto* slice = new ReportingSliceEntryPoint(&provider_, [&gate] { return new BlockingManager(gate); });
    ASSERT_EQ(slice->Initialize(&bus_), 0);
    ASSERT_TRUE(waitForRegistration());
    // Like push(), but straight to the slice. Each call has its own in-object and id, so two
    // threads can use it at once.
    auto pushTo = [&](nuvcore::print::JobEvent& event) {
        Poco::Any in(static_cast<nuvcore::print::IJobEvent*>(&event));
        std::string id;
        registry_.Register(&in, &id);
        const int result = slice->Push(nuvcore::slice::ReportingSlice_LogPrintEvent, id, "");
        registry_.Unregister(id);
        return result;
    };

    auto first = openRequest("first");
    auto second = openRequest("second");
    // The async policy forces a thread of its own; a deferred call would run only at get() and the
    // wait below would not end.
    auto inManager = std::async(std::launch::async, [&] { return pushTo(*first); });
    // Fixes the roles: the first event is inside the manager before the second one is pushed.
    gate.entered.wait();
    auto waiting = std::async(std::launch::async, [&] { return pushTo(*second); });
    // Both are inside the observer: one holds its mutex, the other waits for it.
    const bool bothInside =
        nuvtest::pollUntil([&] { return countLines("[SliceReporting] [PrintObserver::Notify]") == 2; });
    // The assertion below leaves the test on failure, and the futures' destructors then wait for
    // their threads. Without this release the first one would block for good.
    if (!bothInside)
        gate.release.count_down();
    ASSERT_TRUE(bothInside);

    auto destroyed = std::async(std::launch::async, [slice] { delete slice; });
    // The waiting event gives up while the first one still holds the mutex.
    const bool gaveUp = waiting.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    // Asked without waiting and before the release, while the first event is still held in the
    // manager.
    const bool destroyedEarly = destroyed.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
    // Comes before the expectations and the get() calls, as neither the first push nor the
    // deletion can finish until then.
    gate.release.count_down();
    EXPECT_TRUE(gaveUp);
    EXPECT_FALSE(destroyedEarly) << "the destruction waits for the event in progress";
    EXPECT_EQ(inManager.get(), 0);
    // The push that gave up also answers 0; its loss shows only in the single event counted and
    // the one failure line.
    EXPECT_EQ(waiting.get(), 0);
    destroyed.get();
    EXPECT_EQ(gate.events, 1);
    EXPECT_EQ(countLines("[SliceReporting] [PrintObserver::Notify] [fail]"), 1u);
    EXPECT_EQ(print_->calls(), (std::vector<std::string>{kRegister, kUnregister}));
}

TEST_F(ReportingBus, ObserverStopWithdrawsTheRegistration)
{
    using slice::reporting::observer::PrintObserver;
    addPrintSlice("");
    Gate gate;
    auto factory = [&gate] { return new BlockingManager(gate); };
    // Notify() runs on the test's own thread here, so a blocking manager would wait for a release
    // that nobody gives.
    gate.block = false;
    {
        // The scope ends before the calls are compared, so that the observer's destructor is
        // covered too: after Stop() it must not withdraw a second time.
        PrintObserver observer(&provider_, factory);
        EXPECT_EQ(observer.Start(), 1) << "not initialised";
        EXPECT_EQ(observer.initialize(nullptr), 1);
        EXPECT_EQ(observer.initialize(print_.get()), 0);
        EXPECT_EQ(observer.initialize(print_.get()), 0) << "a second call changes nothing";
        ASSERT_EQ(observer.Start(), 0);
        ASSERT_TRUE(waitForRegistration());
        EXPECT_TRUE(observer.isRegistered());
        auto event = openRequest("x");
        observer.Notify(event.get());
        observer.Stop();
        EXPECT_FALSE(observer.isRegistered());
        observer.Notify(event.get());
        EXPECT_EQ(gate.events, 1) << "nothing reaches the manager once stopped";
        // Stopping is not destruction: the flag stays false after Stop().
        EXPECT_FALSE(observer.isDestroying());
    }
    EXPECT_EQ(print_->calls(), (std::vector<std::string>{kRegister, kUnregister}));
    EXPECT_TRUE(log_.logged("[SliceReporting] [PrintObserver::Start] [fail]"));

    // A provider without the "RegisteredObjectProvider" item: initialize() has to fail although
    // the slice and the factory are valid.
    nuvcore::transversal::TransversalObjectProvider empty(nullptr);
    empty.Initialize();
    PrintObserver withoutRegistry(&empty, factory);
    EXPECT_EQ(withoutRegistry.initialize(print_.get()), 1);
}

} // namespace
