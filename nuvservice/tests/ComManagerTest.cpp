#include "interslice/com/ComManagerFactory.h"
#include <nuvcore/slice/IInSliceEntryPoint.h>
#include <nuvservice/interslice/com/ComManager.h>

#include <nuvtest/Concurrency.h>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using interslice::com::ComManagerFactory;
using interslice::com::IComManager;
using nuvcore::slice::SliceMethodType;

namespace {

// Records every inbound call and answers a fixed code.
class RecordingEntryPoint : public nuvcore::slice::IInSliceEntryPoint
{
public:
    explicit RecordingEntryPoint(int answer = 0) : answer_(answer) {}
    int Push(SliceMethodType method, const std::string& inObjectId, const std::string& outObjectId) override
    {
        std::lock_guard<std::mutex> guard(mutex_);
        calls.push_back(std::to_string(method) + " " + inObjectId + " " + outObjectId);
        return answer_;
    }
    void InterruptCommunication() override {}
    int Initialize(interslice::com::IComProxy*) override { return 0; }

    std::vector<std::string> calls;

private:
    std::mutex mutex_;
    int answer_;
};

std::unique_ptr<IComManager> makeBus(bool initialise = true)
{
    std::unique_ptr<IComManager> bus(
        ComManagerFactory::Build(interslice::com::ComManagerType_Default, nullptr, nullptr));
    if (initialise) {
        EXPECT_EQ(bus->Initialize(), 0);
    }
    return bus;
}

} // namespace

TEST(ComManager, FactoryKinds)
{
    std::unique_ptr<IComManager> bus(
        ComManagerFactory::Build(interslice::com::ComManagerType_Default, nullptr, nullptr));
    ASSERT_NE(bus, nullptr);
    auto* concrete = dynamic_cast<interslice::com::ComManager*>(bus.get());
    ASSERT_NE(concrete, nullptr);
    EXPECT_FALSE(concrete->IsInitialized());
    EXPECT_TRUE(concrete->IsRequiredParametersDefined());
    EXPECT_EQ(bus->Initialize(), 0);
    EXPECT_TRUE(concrete->IsInitialized());
    EXPECT_EQ(ComManagerFactory::Build(static_cast<interslice::com::ComManagerType>(1), nullptr, nullptr),
              nullptr);
}

TEST(ComManager, NothingWorksBeforeInitialize)
{
    auto bus = makeBus(false);
    RecordingEntryPoint slice;
    EXPECT_EQ(bus->AddItem("PrintSlice", &slice), 1);
    EXPECT_EQ(bus->Push("PrintSlice", nuvcore::slice::PrintSlice_AddJob, "", ""), 1);
    EXPECT_EQ(bus->RemoveItem("PrintSlice"), 1);
    EXPECT_TRUE(slice.calls.empty());
}

TEST(ComManager, RoutesByNameAndKeepsTheFirstRegistration)
{
    auto bus = makeBus();
    RecordingEntryPoint first(7), second(0);
    EXPECT_EQ(bus->AddItem("PrintSlice", &first), 0);
    EXPECT_EQ(bus->AddItem("PrintSlice", &second), 1);
    EXPECT_EQ(bus->Push("PrintSlice", nuvcore::slice::PrintSlice_AddJob, "in", "out"), 7)
        << "answer unchanged";
    EXPECT_EQ(first.calls, std::vector<std::string>{"43 in out"});
    EXPECT_TRUE(second.calls.empty());

    EXPECT_EQ(bus->Push("printslice", nuvcore::slice::PrintSlice_AddJob, "", ""), 1);
    EXPECT_EQ(bus->Push("ServerSlice", nuvcore::slice::ServerSlice_StartRequestIpcServer, "", ""), 1);
    EXPECT_EQ(bus->RemoveItem("ServerSlice"), 1);
    EXPECT_EQ(bus->RemoveItem("PrintSlice"), 0);
    EXPECT_EQ(bus->Push("PrintSlice", nuvcore::slice::PrintSlice_AddJob, "", ""), 1);
    EXPECT_EQ(first.calls.size(), 1u);
    EXPECT_EQ(bus->AddItem("PrintSlice", &second), 0) << "the name is free again";
}

namespace {

// A slice whose calls wait until the test lets them return.
class BlockingEntryPoint : public nuvcore::slice::IInSliceEntryPoint
{
public:
    // Only the first call blocks; the test's probing calls return at once.
    int Push(SliceMethodType, const std::string&, const std::string&) override
    {
        if (first.exchange(false) == false)
            return 0;
        entered.set_value();
        release.get_future().wait();
        record("push returned");
        return 0;
    }
    void InterruptCommunication() override {}
    int Initialize(interslice::com::IComProxy*) override { return 0; }

    void record(const std::string& event)
    {
        std::lock_guard<std::mutex> guard(mutex);
        events.push_back(event);
    }

    std::atomic<bool> first{true};
    std::promise<void> entered;
    std::promise<void> release;
    std::mutex mutex;
    std::vector<std::string> events;
};

} // namespace

TEST(ComManager, RemoveItemWaitsForTheCallsInsideTheSlice)
{
    auto bus = makeBus();
    BlockingEntryPoint slice;
    ASSERT_EQ(bus->AddItem("DeviceSlice", &slice), 0);
    std::thread caller(
        [&] { EXPECT_EQ(bus->Push("DeviceSlice", nuvcore::slice::DeviceSlice_Mcl_Send, "", ""), 0); });
    slice.entered.get_future().wait();
    std::thread remover([&] {
        EXPECT_EQ(bus->RemoveItem("DeviceSlice"), 0);
        slice.record("remove returned");
    });
    // Once the name is gone, the remover is inside RemoveItem; new calls answer 1.
    while (bus->Push("DeviceSlice", nuvcore::slice::DeviceSlice_Mcl_Send, "", "") != 1)
        std::this_thread::yield();
    slice.release.set_value();
    caller.join();
    remover.join();
    EXPECT_EQ(slice.events, (std::vector<std::string>{"push returned", "remove returned"}));
}

namespace {

// Writes to its own state on every call, so a call into a deleted slice is
// a use after free under AddressSanitizer and a race under ThreadSanitizer.
class CountingEntryPoint : public nuvcore::slice::IInSliceEntryPoint
{
public:
    int Push(SliceMethodType, const std::string&, const std::string&) override
    {
        calls.fetch_add(1);
        return 0;
    }
    void InterruptCommunication() override {}
    int Initialize(interslice::com::IComProxy*) override { return 0; }
    std::atomic<int> calls{0};
};

} // namespace

TEST(ComManager, NoCallRunsInADeletedSlice)
{
    auto bus = makeBus();
    auto* slice = new CountingEntryPoint;
    ASSERT_EQ(bus->AddItem("PrintSlice", slice), 0);
    std::atomic<int> answered{0}, refused{0};
    std::atomic<bool> removed{false};
    nuvtest::runConcurrently(9, [&](int t) {
        if (t == 0) {
            while (answered.load() < 100)
                std::this_thread::yield();
            EXPECT_EQ(bus->RemoveItem("PrintSlice"), 0);
            delete slice;
            removed = true;
            return;
        }
        // Each pusher keeps going until it has seen the removal take effect.
        int refusedAfterRemoval = 0;
        while (refusedAfterRemoval < 10) {
            int answer = bus->Push("PrintSlice", nuvcore::slice::PrintSlice_GetJobsList, "", "");
            if (answer == 0) {
                answered.fetch_add(1);
            } else {
                refused.fetch_add(1);
                if (removed.load())
                    ++refusedAfterRemoval;
            }
        }
    });
    EXPECT_GE(answered.load(), 100);
    EXPECT_GE(refused.load(), 80);
}
