// The jobs manager on the Print slice's bus, through its own interface.

#include "PrintBus.h"

#include "slice/print/JobsManager.h"
#include "slice/print/event/JobNotifier.h"

#include <Poco/Event.h>

#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace {

using Dictionary = nuvcore::type::dictionary::StringStringDictionary;

// Runs a jobs manager against the bus and checks the ids it gives, the codes for jobs it refuses
// and the events it sends as jobs come and go. Jobs enter through the managing event that the
// helper add calls, and the notifier carries each arrival and removal to the observer registered
// as ReportingSlice. Each manager is local to its test, so it is destroyed before the notifier and
// bus, which it still needs then to report the jobs it removes.
class JobsManagerTest : public ::testing::Test
{
protected:
    JobsManagerTest()
    {
        notifier_.Initialize(&bus.caller);
        notifier_.RegisterObserver("ReportingSlice", nuvcore::slice::ReportingSlice_LogPrintEvent);
    }
    // OnAddingItem of a job for the printer; the id it wrote.
    int add(slice::print::IJobsManager& jobs, const std::string& printer, std::string* id = nullptr)
    {
        // The manager writes the new id into the dictionary it is handed, so it is read back after
        // the call; the default gives an empty id when none was written.
        Dictionary data;
        data.add("DeviceName", printer);
        const int result = jobs.GetItemManagingEvent()->OnAddingItem(&data);
        if (id != nullptr)
            *id = data.getValue("TRMXJobId", "");
        return result;
    }

    nuvtest::TestRoot root_{"jobsmanager"};
    printtest::PrintBus bus;
    slice::print::event::JobNotifier notifier_{&bus.provider};
    Poco::Event interrupt_{Poco::Event::EVENT_MANUALRESET};
};

TEST_F(JobsManagerTest, NothingWorksBeforeInitialize)
{
    slice::print::JobsManager jobs(&bus.provider, bus.parts());
    EXPECT_EQ(add(jobs, "P"), 1);
    EXPECT_EQ(jobs.OnRemovingItem("JOB000001"), 1);
    EXPECT_EQ(jobs.GetPrintJobTrmxJobId("P"), "");
    EXPECT_EQ(jobs.GetJobSupervisorForAction("JOB000001"), nullptr);
    EXPECT_EQ(jobs.GetPrintJobTaskData("JOB000001"), nullptr);
    EXPECT_EQ(jobs.BuildIterator(), nullptr);
    // The caller is required: without it Initialize fails even with a valid notifier.
    EXPECT_EQ(jobs.Initialize(&interrupt_, nullptr, &notifier_), 1);
}

TEST_F(JobsManagerTest, JobsComeAndGoWithTheirEvents)
{
    // Held by pointer so that the test can destroy the manager early and still read the observer's
    // events.
    auto jobs = std::make_unique<slice::print::JobsManager>(&bus.provider, bus.parts());
    ASSERT_EQ(jobs->Initialize(&interrupt_, &bus.caller, &notifier_), 0);
    std::string first, second, third;
    ASSERT_EQ(add(*jobs, "P", &first), 0);
    EXPECT_EQ(first.size(), 9u);
    EXPECT_EQ(first.rfind("JOB", 0), 0u);
    // P already has a job, so a second is refused and leaves no event in the list below.
    EXPECT_EQ(add(*jobs, "P"), 56);
    ASSERT_EQ(add(*jobs, "Q", &second), 0);
    EXPECT_EQ(jobs->GetPrintJobTrmxJobId("Q"), second);
    Dictionary update;
    // Updating is refused even for a job that exists.
    EXPECT_EQ(jobs->OnUpdatingItem(first, &update), 1);
    EXPECT_EQ(jobs->OnRemovingItem("JOB999999"), 58);
    ASSERT_EQ(jobs->OnRemovingItem(first), 0);
    EXPECT_EQ(jobs->GetPrintJobTrmxJobId("P"), "");
    EXPECT_EQ(add(*jobs, "P", &third), 0) << "the printer takes a new job";
    // Destroying the manager removes the jobs in id order.
    jobs.reset();
    // The second number is 1 for a job added and 0 for one removed. The last two entries come from
    // the destructor: Q's job has the lower id and goes before P's newer one.
    EXPECT_EQ(bus.observer.events(),
              (std::vector<std::string>{"81 1 P " + first, "81 1 Q " + second, "81 0 P " + first,
                                        "81 1 P " + third, "81 0 Q " + second, "81 0 P " + third}));
}

TEST_F(JobsManagerTest, RemovingAJobWaitsForItsLentSupervisor)
{
    slice::print::JobsManager jobs(&bus.provider, bus.parts());
    ASSERT_EQ(jobs.Initialize(&interrupt_, &bus.caller, &notifier_), 0);
    std::string id;
    ASSERT_EQ(add(jobs, "P", &id), 0);
    ASSERT_NE(jobs.GetJobSupervisorForAction(id), nullptr);
    // Removal blocks while the supervisor is lent, so it runs on its own thread and leaves this
    // one free to release it.
    auto removed = std::async(std::launch::async, [&] { return jobs.OnRemovingItem(id); });
    // A wait of zero only looks at the state. The removal cannot be ready yet, whether or not its
    // thread has started, so the check does not depend on timing.
    EXPECT_NE(removed.wait_for(std::chrono::milliseconds(0)), std::future_status::ready);
    EXPECT_EQ(jobs.ReleaseJobSupervisorForAction(id), 0);
    ASSERT_EQ(removed.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "hang guard";
    EXPECT_EQ(removed.get(), 0);
}

} // namespace
