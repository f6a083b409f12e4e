// The jobs list and its items: ownership, copies, snapshots, and an item
// that is never destroyed while a caller holds its supervisor.

#include "slice/print/job/IJobSupervisor.h"
#include "slice/print/list/JobItemManager.h"
#include "slice/print/list/JobMapListManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace {

using Dictionary = nuvcore::type::dictionary::StringStringDictionary;
using namespace slice::print::list;

// A supervisor that only tells when it is destroyed.
class FakeSupervisor : public slice::print::job::IJobSupervisor
{
public:
    explicit FakeSupervisor(std::atomic<int>* destroyed) : destroyed_(destroyed) {}
    ~FakeSupervisor() override { ++*destroyed_; }
    int Initialize(Poco::Event*, const std::string*, Dictionary*, nuvcore::slice::IOutSliceEntryPoint*,
                   nuvcore::IObservable<nuvcore::print::IJobEvent*>*) override
    {
        return 0;
    }
    int StartDoc() override { return 0; }
    int EndDoc() override { return 0; }
    int PrintFace() override { return 0; }
    int SetOptions(unsigned char*, unsigned int) override { return 0; }
    int SetOptionsByResource(const std::string*, bool) override { return 0; }
    int SetBitmap(unsigned char*, unsigned int) override { return 0; }
    int SetOverlay(unsigned char*, unsigned int) override { return 0; }
    int SetOverlayByResource(const std::string*, bool) override { return 0; }
    int SetBlack(unsigned char*, unsigned int) override { return 0; }
    int SetUv(unsigned char*, unsigned int) override { return 0; }
    int SetBlackByResource(const std::string*, bool) override { return 0; }
    int SetUvByResource(const std::string*, bool) override { return 0; }
    int SetBitmapByResource(const std::string*, bool) override { return 0; }
    int MarkCopyOfFirstCard() override { return 0; }
    int SetMagneticData(unsigned char, unsigned char*, unsigned int) override { return 0; }
    int SetMagneticDataByResource(const std::string*, bool) override { return 0; }
    int SetPassthroughData(unsigned char*, unsigned int) override { return 0; }
    int SetPassthroughDataByResource(const std::string*, bool) override { return 0; }
    int SetTextRectangleByResource(const std::string*, bool) override { return 0; }
    int SetPublicDevmode(unsigned char*, unsigned int) override { return 0; }
    int SetPublicDevmodeByResource(const std::string*, bool) override { return 0; }
    int SetColorProfile(unsigned char*, unsigned int) override { return 0; }
    int SetColorProfileByResource(const std::string*, bool) override { return 0; }
    bool IsPrintJobTaskPrinting() override { return false; }
    int SetUnexpectedEventAction(nuvcore::type::UnexpectedEventEnum,
                                 nuvcore::type::ActionEventTypeEnum) override
    {
        return 0;
    }
    int GetUnexpectedEventActions(nuvcore::type::UnexpectedEventEnum*,
                                  std::vector<nuvcore::type::ActionEventTypeEnum>*) override
    {
        return 0;
    }

private:
    std::atomic<int>* destroyed_;
};

class JobListsTest : public ::testing::Test
{
protected:
    IJobItemManager* item(const std::string& printer)
    {
        auto* data = new Dictionary;
        data->add("DeviceName", printer);
        return JobItemManagerFactory::Build(new FakeSupervisor(&destroyed_), data);
    }

    std::atomic<int> destroyed_{0};
    std::unique_ptr<IJobListManager> list_{JobListManagerFactory::Build(PrintJobTasksListManagerType_Map)};
};

TEST_F(JobListsTest, OnlyTheMapListIsBuilt)
{
    EXPECT_NE(list_, nullptr);
    EXPECT_EQ(JobListManagerFactory::Build(static_cast<PrintJobTasksListManagerType>(1)), nullptr);
}

TEST_F(JobListsTest, AddKeepsTheFirstItemOfAnId)
{
    ASSERT_EQ(list_->Add("JOB000001", item("P")), 0);
    std::unique_ptr<IJobItemManager> second(item("Q"));
    EXPECT_EQ(list_->Add("JOB000001", second.get()), 1);
    EXPECT_EQ(list_->Add("JOB000002", nullptr), 1);
    std::unique_ptr<Dictionary> data(list_->GetPrintJobTaskData("JOB000001"));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getValue("DeviceName", ""), "P");
    // A copy: changing it leaves the list as it was.
    data->add("DeviceName", "changed");
    std::unique_ptr<Dictionary> again(list_->GetPrintJobTaskData("JOB000001"));
    EXPECT_EQ(again->getValue("DeviceName", ""), "P");
    EXPECT_EQ(list_->GetPrintJobTaskData("JOB000009"), nullptr);
    EXPECT_EQ(list_->GetJobSupervisorForAction("JOB000009"), nullptr);
    EXPECT_EQ(list_->Remove("JOB000009"), 0);
    EXPECT_EQ(list_->Update("JOB000009", data.get()), 1);
    EXPECT_EQ(list_->Update("JOB000001", data.get()), 0);
    EXPECT_EQ(
        std::unique_ptr<Dictionary>(list_->GetPrintJobTaskData("JOB000001"))->getValue("DeviceName", ""),
        "changed");
}

TEST_F(JobListsTest, SnapshotsAreCopiesInIdOrder)
{
    list_->Add("JOB000002", item("Q"));
    list_->Add("JOB000001", item("P"));
    std::unique_ptr<nuvcore::type::dictionary::StringObjectPtrDictionaryIterator<Dictionary>> snapshot(
        list_->CreateIterator());
    list_->Add("JOB000003", item("R"));
    list_->Remove("JOB000001");
    ASSERT_EQ(snapshot->Count(), 2u);
    EXPECT_EQ(snapshot->Next()->getValue("DeviceName", ""), "P");
    EXPECT_EQ(snapshot->Next()->getValue("DeviceName", ""), "Q");
    snapshot.reset();
    EXPECT_EQ(destroyed_, 1) << "only the removed job's supervisor went";
    EXPECT_TRUE(list_->IsPrintJobTaskExists("JOB000002"));
}

TEST_F(JobListsTest, GivingBackMoreThanTakenLeavesNoTaker)
{
    std::unique_ptr<IJobItemManager> one(item("P"));
    EXPECT_NE(one->GetJobSupervisorForAction(), nullptr);
    EXPECT_TRUE(one->isCurrentlyUsed());
    one->ReleaseJobSupervisorForAction();
    one->ReleaseJobSupervisorForAction();
    EXPECT_FALSE(one->isCurrentlyUsed());
    EXPECT_NE(one->GetJobSupervisorForAction(), nullptr);
    EXPECT_TRUE(one->isCurrentlyUsed());
    one->ReleaseJobSupervisorForAction();
}

TEST_F(JobListsTest, RemoveWaitsForTheTakerWhileTheListServesOthers)
{
    list_->Add("JOB000001", item("P"));
    list_->Add("JOB000002", item("Q"));
    ASSERT_NE(list_->GetJobSupervisorForAction("JOB000001"), nullptr);
    std::promise<void> removedPromise;
    std::future<void> removed = removedPromise.get_future();
    std::thread remover([&] {
        list_->Remove("JOB000001");
        removedPromise.set_value();
    });
    // The list answers while the removal waits, and the item is still there.
    EXPECT_TRUE(list_->IsPrintJobTaskExists("JOB000002"));
    EXPECT_EQ(destroyed_, 0);
    EXPECT_NE(removed.wait_for(std::chrono::milliseconds(0)), std::future_status::ready);
    list_->ReleaseJobSupervisorForAction("JOB000001");
    ASSERT_EQ(removed.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "hang guard";
    remover.join();
    EXPECT_EQ(destroyed_, 1);
    EXPECT_FALSE(list_->IsPrintJobTaskExists("JOB000001"));
}

TEST_F(JobListsTest, AnItemUnderDestructionLendsNothing)
{
    auto* one = item("P");
    ASSERT_NE(one->GetJobSupervisorForAction(), nullptr);
    std::thread destroyer([one] { delete one; });
    // The destruction holds the item: takers are refused until it ends.
    while (one->GetJobSupervisorForAction() != nullptr) {
        one->ReleaseJobSupervisorForAction();
        std::this_thread::yield();
    }
    EXPECT_EQ(destroyed_, 0);
    one->ReleaseJobSupervisorForAction();
    destroyer.join();
    EXPECT_EQ(destroyed_, 1);
}

} // namespace
