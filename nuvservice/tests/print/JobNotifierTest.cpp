// The job notifier's observers on the bus, and the print wrapper that makes it.

#include "PrintBus.h"

#include "slice/print/PrintWrapper.h"
#include "slice/print/event/JobNotifier.h"
#include <nuvcore/print/JobEvent.h>

#include <nuvtest/LogCapture.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

namespace {

using slice::print::event::JobNotifier;

// Checks how a job notifier passes one event to observer slices over the bus, and how the print
// wrapper hands out its manager and notifier. The fixture adds two observers to the one PrintBus
// registers as ReportingSlice, each with its own answer and event list. A test registers pairs of
// slice and method, calls notify and compares the lists. Registration has to follow a successful
// Initialize of the notifier, which refuses observers until then.
class JobNotifierTest : public ::testing::Test
{
protected:
    JobNotifierTest() : second_(&bus.registry), third_(&bus.registry)
    {
        second_.Initialize(&bus.bus);
        third_.Initialize(&bus.bus);
        bus.bus.AddItem("DeviceSlice2", &second_);
        bus.bus.AddItem("DeviceSlice3", &third_);
    }
    // The observers are destroyed before the bus, so their names come off it here, while the
    // pointers it was given are still valid.
    ~JobNotifierTest() override
    {
        bus.bus.RemoveItem("DeviceSlice2");
        bus.bus.RemoveItem("DeviceSlice3");
    }
    // The event lives only for this call, so an observer has to read it inside Push. Its
    // dictionary has no TRMXJobId, which is why the expected entries end in a space after the
    // printer.
    void notify(JobNotifier& notifier)
    {
        std::unique_ptr<nuvcore::print::IJobEvent> event(
            nuvcore::print::JobEventFactory::build(nuvcore::type::print::EventType::JobAdded, "P",
                                                   new nuvcore::type::dictionary::StringStringDictionary));
        notifier.NotifyObservers(event.get());
    }

    // Declared before the observers because both take the address of its registry when they are
    // constructed.
    printtest::PrintBus bus;
    printtest::ObserverSlice second_;
    printtest::ObserverSlice third_;
};

TEST_F(JobNotifierTest, AFailingObserverDoesNotStopTheOthers)
{
    JobNotifier notifier(&bus.provider);
    ASSERT_EQ(notifier.Initialize(&bus.caller), 0);
    ASSERT_EQ(notifier.RegisterObserver("ReportingSlice", nuvcore::slice::ReportingSlice_LogPrintEvent), 0);
    ASSERT_EQ(notifier.RegisterObserver("DeviceSlice2", nuvcore::slice::DeviceSlice_UpdateState), 0);
    ASSERT_EQ(notifier.RegisterObserver("DeviceSlice3", nuvcore::slice::DeviceSlice_UpdateState), 0);
    // A pair already registered is answered with 1 and not stored twice: the first observer gets a
    // single entry below.
    EXPECT_EQ(notifier.RegisterObserver("ReportingSlice", nuvcore::slice::ReportingSlice_LogPrintEvent), 1);
    // ObserverSlice keeps the event before it returns this answer, so the failing observer still
    // has its entry.
    second_.answer = 3;
    nuvtest::TempDir logs("notifierlog");
    nuvtest::LogCapture log(logs.path() + "/log", Poco::Message::PRIO_TRACE, "%t", Poco::Message::PRIO_TRACE);
    notify(notifier);
    EXPECT_EQ(bus.observer.events(), std::vector<std::string>{"81 1 P "});
    EXPECT_EQ(second_.events(), std::vector<std::string>{"37 1 P "});
    EXPECT_EQ(third_.events(), std::vector<std::string>{"37 1 P "});
    EXPECT_TRUE(log.logged(
        "[SlicePrint] [JobNotifier::NotifyObservers] [sliceId: DeviceSlice2, methodId: 37] [fail]"));

    // Without the first, the others keep their order; a null event reaches nobody.
    notifier.UnregisterObserver("ReportingSlice", nuvcore::slice::ReportingSlice_LogPrintEvent);
    // Removing a pair that is already gone must leave the other registrations alone.
    notifier.UnregisterObserver("ReportingSlice", nuvcore::slice::ReportingSlice_LogPrintEvent);
    notify(notifier);
    notifier.NotifyObservers(nullptr);
    EXPECT_TRUE(log.logged("[SlicePrint] [JobNotifier::NotifyObservers] [null event]"));
    EXPECT_EQ(bus.observer.events().size(), 1u);
    EXPECT_EQ(second_.events().size(), 2u);
    EXPECT_EQ(third_.events().size(), 2u);
}

TEST_F(JobNotifierTest, ANotifierNotInitialisedIgnoresEverything)
{
    JobNotifier notifier(&bus.provider);
    EXPECT_EQ(notifier.RegisterObserver("ReportingSlice", nuvcore::slice::ReportingSlice_LogPrintEvent), 1);
    notify(notifier);
    EXPECT_TRUE(bus.observer.events().empty());
    // Either missing piece is enough for a refusal: the caller here, the registry in the next
    // case.
    EXPECT_EQ(notifier.Initialize(nullptr), 1);
    JobNotifier withoutRegistry(nullptr);
    EXPECT_EQ(withoutRegistry.Initialize(&bus.caller), 1);
}

TEST_F(JobNotifierTest, TheWrapperMakesBothPartsOrNone)
{
    std::unique_ptr<slice::print::IPrintWrapper> refused(
        slice::print::PrintWrapperFactory::Build(&bus.provider, bus.parts()));
    EXPECT_EQ(refused->Initialize(nullptr, nullptr), 1);
    EXPECT_EQ(refused->GetJobsManager(), nullptr);
    EXPECT_EQ(refused->GetJobNotifier(), nullptr);
    std::unique_ptr<slice::print::IPrintWrapper> wrapper(
        slice::print::PrintWrapperFactory::Build(nullptr, bus.parts()));
    // The caller is valid this time, so the refusal comes from the null provider the notifier is
    // built on.
    EXPECT_EQ(wrapper->Initialize(nullptr, &bus.caller), 1) << "a notifier without registry";
    EXPECT_EQ(wrapper->GetJobNotifier(), nullptr);
    std::unique_ptr<slice::print::IPrintWrapper> made(
        slice::print::PrintWrapperFactory::Build(&bus.provider, bus.parts()));
    EXPECT_EQ(made->Initialize(nullptr, &bus.caller), 0);
    EXPECT_NE(made->GetJobsManager(), nullptr);
    EXPECT_NE(made->GetJobNotifier(), nullptr);
}

} // namespace
