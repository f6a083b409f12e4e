// The request thread's queue: refusals, queue policies, numbering, the loop's
// end and restart, and the shutdown signal.
#include "NuvThread.h"
#include "NuvRequest.h"

#include <nuvtest/LogCapture.h>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

// A guard against a hang, never a measure.
constexpr int kHangGuardMs = 60000;

// Does no device work; it exists to show which requests get deleted, through a counter it can be
// given. The counter has to outlive the request, so the tests declare it before the thread that
// may still hold requests.
class ProbeRequest : public NuvRequest
{
public:
    ProbeRequest(int id, int policy, std::atomic<int>* deleted = nullptr) : deleted_(deleted)
    {
        // The tests use three policies: 0 queues the request whatever is waiting, 1 takes the
        // place of a waiting request with the same id, 2 is dropped when one with the same id is
        // waiting.
        _requestId = id;
        _queuePolicy = policy;
    }
    ~ProbeRequest() override
    {
        if (deleted_ != nullptr) {
            ++*deleted_;
        }
    }
    bool doRequest(DeviceContext&) override { return true; }
    GenericInfos* getInfos() override { return nullptr; }

private:
    std::atomic<int>* deleted_;
};

// Runs each request by noting its id and unique number and keeping it for
// the test's thread to delete (a request belongs to the thread it was made
// in); a held thread waits in processRequest until it is let go.
class RecordingThread : public NuvThread
{
public:
    RecordingThread() { _threadName = QStringLiteral("T"); }
    // Runs in this class's destructor because the loop calls the processRequest below and uses the
    // mutex and lists, which are gone once this body ends. The hold goes first: a thread still
    // waiting in processRequest would never finish, and wait() would block for good.
    ~RecordingThread() override
    {
        letGo();
        prepareStop();
        wait();
    }

    // Takes effect at the next request that reaches the wait in processRequest; one that has
    // already been noted is not affected.
    void hold()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = true;
    }
    // The flag changes under the mutex, so the waiting thread cannot miss the wake-up between
    // testing the flag and going to sleep.
    void letGo()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = false;
        changed_.notify_all();
    }
    // Gives a copy made under the mutex, so a test can compare it while the thread goes on
    // appending.
    std::vector<std::pair<int, int>> ran() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return ran_;
    }
    // Counts a request before it waits, unlike ran(). While the thread is held, started() == 1
    // with an empty ran() means that the first request has left the queue and is being processed.
    std::size_t started() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return started_;
    }

protected:
    void processRequest(NuvRequest* request) override
    {
        // The wait releases this mutex while it blocks, so hold(), letGo(), started() and ran()
        // stay usable from the test's thread while a request is held.
        std::unique_lock<std::mutex> lock(mutex_);
        ++started_;
        changed_.wait(lock, [this] { return !held_; });
        ran_.emplace_back(request->getRequestId(), request->getUniqueId());
        done_.emplace_back(request);
    }
    void beforeLeaveLoop() override {}

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    std::size_t started_ = 0;
    std::vector<std::pair<int, int>> ran_;
    // Owns the requests that ran until the thread object is destroyed, so their deletion counters
    // do not move during a test's checks.
    std::vector<std::unique_ptr<NuvRequest>> done_;
};

class NuvThreadTest : public ::testing::Test
{
protected:
    // The number counter is static and outlives a test; without the reset, the unique numbers
    // expected below would depend on which tests ran before.
    void SetUp() override { NuvThread::_uniqReqID = 0; }

    // qWaitFor handles events between its checks of the predicate, so signals queued to the test's
    // thread arrive during the wait. It gives false when the time runs out.
    template <typename Predicate>
    static bool waitFor(Predicate predicate)
    {
        return QTest::qWaitFor(predicate, kHangGuardMs);
    }

    // Declared before the log, whose file lies in this folder: the path must exist when the log
    // opens, and the log is destroyed before the folder is removed.
    QTemporaryDir dir;
    // "%q" writes the priority as one letter, so a warning of the thread named "T" reads "W [T]
    // ...".
    nuvtest::LogCapture log{(dir.path() + QStringLiteral("/log.txt")).toStdString(),
                            Poco::Message::PRIO_TRACE, "%q %t", Poco::Message::PRIO_TRACE};
};

// Tries the three states in which a request is refused: never started, stopped, and preparing to
// stop. The request lives on the stack, so the thread must neither keep nor delete it.
TEST_F(NuvThreadTest, RefusedRequestsAreLeftToTheCaller)
{
    std::atomic<int> deleted{0};
    ProbeRequest request(7, 0, &deleted);
    const std::string notAdded = "W [T] == Not added == " + request.getDebugInfo().toStdString();
    {
        RecordingThread thread;
        EXPECT_FALSE(thread.addEventToQueuedList(&request, false, NuvThread::InsertAtEnd));
        EXPECT_TRUE(log.logged(notAdded)) << log.text();
        thread.startNuvThread();
        thread.stopNuvThread();
        // Drops the first refusal's line, so the next check can be met by the second refusal
        // alone.
        log.clear();
        EXPECT_FALSE(thread.addEventToQueuedList(&request, false, NuvThread::InsertAtEnd));
        EXPECT_TRUE(log.logged(notAdded)) << log.text();

        thread.startNuvThread();
        thread.prepareStop();
        log.clear();
        EXPECT_FALSE(thread.addEventToQueuedList(&request, false, NuvThread::InsertAtEnd));
        // After prepareStop the test looks for the clearing of the queue instead of "Not added";
        // this message has two blanks after the letter.
        EXPECT_TRUE(log.logged("I  [T] == Clear all requests !!! ==")) << log.text();
        EXPECT_TRUE(thread.ran().empty());
    }
    // Checked after the block, so the thread's destruction is covered as well: no deletion, and no
    // number taken by a refused request.
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(request.getUniqueId(), 0);
}

TEST_F(NuvThreadTest, PoliciesDecideWhatWaits)
{
    std::atomic<int> deleted{0};
    RecordingThread thread;
    thread.startNuvThread();
    thread.hold();
    ASSERT_TRUE(thread.addEventToQueuedList(new ProbeRequest(1, 0, &deleted), false, NuvThread::InsertAtEnd));
    // Request 1 must have left the queue before the others are added. Otherwise the request
    // inserted at the front could overtake it, and the policies would act on a queue of unknown
    // content.
    ASSERT_TRUE(waitFor([&] { return thread.started() == 1; }));

    auto* duplicate = new ProbeRequest(20, 2, &deleted);
    // Taken before queuing, as the thread deletes the duplicate within the call that adds it.
    const std::string duplicateText = duplicate->getDebugInfo().toStdString();
    auto* replacing = new ProbeRequest(30, 1, &deleted);
    const std::string replacingText = replacing->getDebugInfo().toStdString();
    EXPECT_TRUE(
        thread.addEventToQueuedList(new ProbeRequest(10, 0, &deleted), false, NuvThread::InsertAtEnd));
    EXPECT_TRUE(
        thread.addEventToQueuedList(new ProbeRequest(10, 0, &deleted), false, NuvThread::InsertAtEnd));
    EXPECT_TRUE(
        thread.addEventToQueuedList(new ProbeRequest(20, 2, &deleted), false, NuvThread::InsertAtEnd));
    // The answer is true although the request is dropped: true means that the thread has taken
    // ownership, not that the request will run. The pointer must not be used afterwards.
    EXPECT_TRUE(thread.addEventToQueuedList(duplicate, false, NuvThread::InsertAtEnd));
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(
        thread.addEventToQueuedList(new ProbeRequest(30, 1, &deleted), false, NuvThread::InsertAtEnd));
    // The waiting request 30 with number 5 is deleted and the new one takes number 6, so 5 is
    // missing from the expected list.
    EXPECT_TRUE(thread.addEventToQueuedList(replacing, false, NuvThread::InsertAtEnd));
    EXPECT_EQ(deleted, 2);
    // Goes ahead of the waiting requests but not of the one being processed. It runs second, yet
    // carries number 7, since numbers follow the order of the calls.
    EXPECT_TRUE(
        thread.addEventToQueuedList(new ProbeRequest(40, 1, &deleted), false, NuvThread::InsertAtFront));
    // A request queued again keeps its number and takes none.
    auto* again = new ProbeRequest(50, 0, &deleted);
    again->setUniqueId(99);
    EXPECT_TRUE(thread.addEventToQueuedList(again, true, NuvThread::InsertAtEnd));
    EXPECT_TRUE(
        thread.addEventToQueuedList(new ProbeRequest(60, 0, &deleted), false, NuvThread::InsertAtEnd));

    EXPECT_TRUE(log.logged("W [T] == Request already added == " + duplicateText)) << log.text();
    EXPECT_TRUE(log.logged("I [T] == Request replace == " + replacingText)) << log.text();
    thread.letGo();
    // Ten requests were handed over; less the duplicate and the replaced one, eight run.
    ASSERT_TRUE(waitFor([&] { return thread.ran().size() == 8; }));
    // (request id, unique number): numbers from 1 in the order of queuing.
    EXPECT_EQ(thread.ran(), (std::vector<std::pair<int, int>>{
                                {1, 1}, {40, 7}, {10, 2}, {10, 3}, {20, 4}, {30, 6}, {50, 99}, {60, 8}}))
        << "a duplicate and a replaced request never run";
    EXPECT_EQ(deleted, 2) << "the thread deletes only the duplicate and the replaced request";
}

// The setting requests as they come from the factory: every write of a
// printer setting is carried out, a device setting's later write replaces a
// waiting one, repeated reads fold into one.
TEST_F(NuvThreadTest, SettingRequestsKeepTheirWritesOrFoldThem)
{
    const auto make = [](int type, NuvRequest::RequestType requestType) {
        return NuvRequest::createNuvRequest(static_cast<GenericInfos::InfosType>(type), requestType);
    };
    RecordingThread thread;
    thread.startNuvThread();
    thread.hold();
    ASSERT_TRUE(thread.addEventToQueuedList(new ProbeRequest(1, 0), false, NuvThread::InsertAtEnd));
    ASSERT_TRUE(waitFor([&] { return thread.started() == 1; }));
    // Numbers 2 to 5 go to the four writes. The second write of 10115 replaces the one with number
    // 3, while both writes of 21 stay. The first read takes 6 and the first default read 7; their
    // repeats are dropped.
    for (const auto& [type, requestType] :
         std::vector<std::pair<int, NuvRequest::RequestType>>{{21, NuvRequest::Set},
                                                              {10115, NuvRequest::Set},
                                                              {21, NuvRequest::Set},
                                                              {10115, NuvRequest::Set},
                                                              {21, NuvRequest::Get},
                                                              {21, NuvRequest::Get},
                                                              {21, NuvRequest::GetDefault},
                                                              {21, NuvRequest::GetDefault}}) {
        ASSERT_TRUE(thread.addEventToQueuedList(make(type, requestType), false, NuvThread::InsertAtEnd));
    }
    thread.letGo();
    // Nine requests were queued with the probe; one write is replaced and two reads are dropped,
    // which leaves six.
    ASSERT_TRUE(waitFor([&] { return thread.ran().size() == 6; }));
    // (request id, unique number): a dropped read takes no number.
    EXPECT_EQ(thread.ran(),
              (std::vector<std::pair<int, int>>{{1, 1}, {69, 2}, {69, 4}, {651, 5}, {67, 6}, {68, 7}}));
}

TEST_F(NuvThreadTest, TheLoopEndsWhenIdleAndStartsAgainForTheNextRequest)
{
    RecordingThread thread;
    thread.startNuvThread();
    for (int round = 1; round <= 3; ++round) {
        // Waits until the loop has ended by itself, so the next request meets a finished thread
        // and has to start it again; no second startNuvThread() is called.
        ASSERT_TRUE(waitFor([&] { return thread.isFinished(); }));
        ASSERT_TRUE(thread.addEventToQueuedList(new ProbeRequest(round, 0), false, NuvThread::InsertAtEnd));
        ASSERT_TRUE(waitFor([&] { return thread.ran().size() == static_cast<std::size_t>(round); }));
    }
}

TEST_F(NuvThreadTest, ShutDownIsSignalledOnceTheThreadNoLongerRuns)
{
    {
        RecordingThread idle;
        QSignalSpy shutDown(&idle, &NuvThread::ThreadShutDown);
        idle.startNuvThread();
        // With the loop already over, prepareStop() has nothing to wait for and signals before it
        // returns, which is why the count is read without waiting.
        ASSERT_TRUE(waitFor([&] { return idle.isFinished(); }));
        idle.prepareStop();
        EXPECT_EQ(shutDown.count(), 1);
        // The end of the loop, delivered late, does not signal again.
        QCoreApplication::processEvents();
        EXPECT_EQ(shutDown.count(), 1);
    }
    std::atomic<int> deleted{0};
    RecordingThread busy;
    QSignalSpy shutDown(&busy, &NuvThread::ThreadShutDown);
    busy.startNuvThread();
    busy.hold();
    ASSERT_TRUE(busy.addEventToQueuedList(new ProbeRequest(1, 0, &deleted), false, NuvThread::InsertAtEnd));
    ASSERT_TRUE(busy.addEventToQueuedList(new ProbeRequest(2, 0, &deleted), false, NuvThread::InsertAtEnd));
    // Makes sure that request 1 is being processed and request 2 still waits when the stop comes;
    // the two are treated differently.
    ASSERT_TRUE(waitFor([&] { return busy.started() == 1; }));
    // Returns while request 1 is still held: the waiting request is deleted at once, but the
    // signal has to wait for the running one to finish.
    busy.prepareStop();
    EXPECT_EQ(shutDown.count(), 0);
    EXPECT_EQ(deleted, 1) << "the waiting request is deleted";
    busy.letGo();
    ASSERT_TRUE(waitFor([&] { return shutDown.count() == 1; }));
    EXPECT_EQ(busy.ran(), (std::vector<std::pair<int, int>>{{1, 1}}));
}

// Requests queued while the loop keeps ending: every accepted one runs.
TEST_F(NuvThreadTest, NoRequestIsStrandedByTheLoopsEnd)
{
    constexpr int kRequests = 3000;
    RecordingThread thread;
    thread.startNuvThread();
    for (int i = 0; i < kRequests; ++i) {
        ASSERT_TRUE(thread.addEventToQueuedList(new ProbeRequest(i, 0), false, NuvThread::InsertAtEnd));
        // Giving up the processor at every seventh request varies the timing, so that some
        // requests arrive just as the loop finds its queue empty and ends.
        if (i % 7 == 0) {
            QThread::yieldCurrentThread();
        }
    }
    ASSERT_TRUE(waitFor([&] { return thread.ran().size() == static_cast<std::size_t>(kRequests); }))
        << thread.ran().size() << " of " << kRequests;
    const auto ran = thread.ran();
    // The ids were given in queuing order, so position i must hold id i; a lost, repeated or
    // overtaken request shows up here.
    for (int i = 0; i < kRequests; ++i) {
        EXPECT_EQ(ran[static_cast<std::size_t>(i)].first, i);
    }
}

} // namespace
