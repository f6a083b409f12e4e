/*
 * Drives an unexpected-event manager through its interface and checks its return codes, the answer
 * it holds and what reaches a recording collector. A test builds a manager, initialises it with a
 * printer name and device type, feeds it begin and end events and answers the one that waits. The
 * device type decides which answers a kind of event offers. Answers are accepted between a begin
 * and its end; the end moves the chosen answer from the selected to the ended getter. The last
 * test runs the same calls from several threads at once.
 */
#include "nuvprint/print/job/unexpected/UnexpectedEventManager.h"
#include "nuvprint/print/job/unexpected/event/UnexpectedEvent.h"
#include <nuvcore/print/JobEvent.h>

#include <nuvtest/RecordingEventCollector.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace ue = nuvprint::job::unexpected;
using A = nuvcore::type::ActionEventTypeEnum;
using E = nuvcore::type::UnexpectedEventEnum;

namespace {

// Value-initialised, so it is the enum's zero value; the getters are compared with it wherever no
// answer is expected.
constexpr A NoAnswer{};

// An event as the checkpoint handler hands it over: type 6 begins a wait, 7 ends it.
std::unique_ptr<ue::event::UnexpectedEvent> notified(E kind, int type, const std::string& printer = "Brisca")
{
    return std::make_unique<ue::event::UnexpectedEvent>(
        kind, nuvcore::print::JobEventFactory::build(static_cast<nuvcore::type::print::EventType>(type),
                                                     printer, nullptr));
}

// The manager receives the addresses of both members below, so they must outlive it. They do,
// because each test keeps its manager in a local variable, destroyed before the fixture.
class UnexpectedEventManagerTest : public ::testing::Test
{
protected:
    std::unique_ptr<ue::IUnexpectedEventManager> make(int deviceType)
    {
        std::unique_ptr<ue::IUnexpectedEventManager> manager(
            ue::UnexpectedEventManagerFactory::Build(nullptr, nullptr));
        EXPECT_EQ(manager->Initialize(&printer, deviceType), 0);
        manager->LinkToJobDataCollector(&collector);
        return manager;
    }
    // A failed ASSERT here leaves this helper only; the calling test carries on with its next
    // line.
    void wait(ue::IUnexpectedEventManager& manager, E kind)
    {
        // The event is a temporary destroyed at the end of this statement, so later checks such as
        // GetEventActions run when it no longer exists.
        ASSERT_EQ(manager.SetUnexpectedEvent(notified(kind, 6).get()), 0);
    }

    std::string printer = "Brisca";
    nuvtest::RecordingEventCollector collector;
};

} // namespace

TEST_F(UnexpectedEventManagerTest, NoWaitingEventRefusesAnswers)
{
    auto manager = make(2);
    // 65 is the reply when nothing waits: here before the first event, and again below once the
    // wait has ended.
    EXPECT_EQ(manager->SetEventAction(E::PRINTER_OFFLINE, A::CANCEL), 65);
    wait(*manager, E::PRINTER_OFFLINE);
    EXPECT_EQ(manager->SetUnexpectedEvent(notified(E::PRINTER_OFFLINE, 7).get()), 0);
    EXPECT_EQ(manager->SetEventAction(E::PRINTER_OFFLINE, A::CANCEL), 65);
    EXPECT_EQ(manager->GetSelectedEventAction(), NoAnswer);

    // Both outputs start with values that differ from the expected ones, so the checks can tell an
    // overwritten output (the event becomes NONE) from an untouched one (the list).
    E event = E::BUSY;
    std::vector<A> actions = {A::OK};
    EXPECT_EQ(manager->GetEventActions(&event, &actions), 0);
    EXPECT_EQ(event, E::NONE);
    EXPECT_EQ(actions, std::vector<A>{A::OK}) << "the list is left as it was";
}

TEST_F(UnexpectedEventManagerTest, AnswersCheckedAgainstTheWaitingEvent)
{
    auto manager = make(2);
    wait(*manager, E::PRINTER_OFFLINE);
    // 66 means the event waits but does not offer this answer. The refusal must leave no trace,
    // neither a selected answer nor a record in the collector.
    EXPECT_EQ(manager->SetEventAction(E::PRINTER_OFFLINE, A::OK), 66);
    EXPECT_EQ(manager->GetSelectedEventAction(), NoAnswer);
    EXPECT_TRUE(collector.answered.empty());
    EXPECT_EQ(manager->SetEventAction(E::PRINTER_OFFLINE, A::CANCEL), 0);
    EXPECT_EQ(manager->GetSelectedEventAction(), A::CANCEL);
    ASSERT_EQ(collector.answered.size(), 1u);
    EXPECT_EQ(collector.answered[0].event, E::PRINTER_OFFLINE);
    EXPECT_EQ(collector.answered[0].action, A::CANCEL);

    // This wait begins without an end for PRINTER_OFFLINE: the new event replaces the waiting one,
    // so an answer naming the old kind now gets 67.
    wait(*manager, E::DEF_NO_RIBBON);
    EXPECT_EQ(manager->GetSelectedEventAction(), NoAnswer) << "a new event clears the answer";
    EXPECT_EQ(manager->SetEventAction(E::PRINTER_OFFLINE, A::CANCEL), 67);

    E event = E::NONE;
    std::vector<A> actions;
    EXPECT_EQ(manager->GetEventActions(&event, &actions), 0);
    EXPECT_EQ(event, E::DEF_NO_RIBBON);
    EXPECT_EQ(actions, std::vector<A>{A::CANCEL});

    ASSERT_EQ(collector.added.size(), 2u);
    EXPECT_EQ(collector.added[1].event, E::DEF_NO_RIBBON);
    EXPECT_EQ(collector.added[1].type, 6);
    EXPECT_EQ(collector.added[1].printer, "Brisca");
}

TEST_F(UnexpectedEventManagerTest, AnswersComeFromTheFamilysTable)
{
    // The same event and answer under three device types: type 3 accepts RETRY with 0, while types
    // 2 and 1 refuse it with 66.
    const struct
    {
        int deviceType;
        int retry;
    } cases[] = {{3, 0}, {2, 66}, {1, 66}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deviceType);
        auto manager = make(c.deviceType);
        wait(*manager, E::INF_LAMI_TEMP_NOT_READY);
        EXPECT_EQ(manager->SetEventAction(E::INF_LAMI_TEMP_NOT_READY, A::RETRY), c.retry);
    }
}

TEST_F(UnexpectedEventManagerTest, AKindWithoutARowOffersNothing)
{
    auto manager = make(2);
    // The wait itself is accepted although no answer goes with this kind. The list passed in is
    // emptied here, unlike when nothing waits, where it keeps its content.
    wait(*manager, E::MONTARO_ERR_CARD_JAM);
    EXPECT_EQ(manager->SetEventAction(E::MONTARO_ERR_CARD_JAM, A::CANCEL), 66);
    E event = E::NONE;
    std::vector<A> actions = {A::OK};
    EXPECT_EQ(manager->GetEventActions(&event, &actions), 0);
    EXPECT_EQ(event, E::MONTARO_ERR_CARD_JAM);
    EXPECT_TRUE(actions.empty());
    // The lock was released: the manager still answers.
    EXPECT_EQ(manager->SetUnexpectedEvent(notified(E::MONTARO_ERR_CARD_JAM, 7).get()), 0);
}

// The end of a wait keeps the answer chosen for it, for the job's thread to
// read once no answer can come any more; the next wait forgets it.
TEST_F(UnexpectedEventManagerTest, TheEndedWaitKeepsItsAnswer)
{
    auto manager = make(2);
    wait(*manager, E::PRINTER_OFFLINE);
    ASSERT_EQ(manager->SetEventAction(E::PRINTER_OFFLINE, A::CANCEL), 0);
    EXPECT_EQ(manager->GetEndedEventAction(), NoAnswer) << "still waiting";
    EXPECT_EQ(manager->SetUnexpectedEvent(notified(E::PRINTER_OFFLINE, 7).get()), 0);
    EXPECT_EQ(manager->GetSelectedEventAction(), NoAnswer);
    EXPECT_EQ(manager->GetEndedEventAction(), A::CANCEL);

    // The same kind again, so the cleared answer comes from the new wait and not from a change of
    // event.
    wait(*manager, E::PRINTER_OFFLINE);
    EXPECT_EQ(manager->GetEndedEventAction(), NoAnswer) << "another wait began";
    EXPECT_EQ(manager->SetUnexpectedEvent(notified(E::PRINTER_OFFLINE, 7).get()), 0);
    EXPECT_EQ(manager->GetEndedEventAction(), NoAnswer) << "ended without an answer";
}

TEST_F(UnexpectedEventManagerTest, EndOfWaitWhileNothingWaitsIsStillRecorded)
{
    auto manager = make(2);
    EXPECT_EQ(manager->SetUnexpectedEvent(notified(E::BUSY, 7).get()), 0);
    ASSERT_EQ(collector.added.size(), 1u);
    EXPECT_EQ(collector.added[0].type, 7);
    E event = E::BUSY;
    std::vector<A> actions;
    EXPECT_EQ(manager->GetEventActions(&event, &actions), 0);
    EXPECT_EQ(event, E::NONE);
}

TEST_F(UnexpectedEventManagerTest, UninitialisedManagerAnswersOne)
{
    std::unique_ptr<ue::IUnexpectedEventManager> manager(
        ue::UnexpectedEventManagerFactory::Build(nullptr, nullptr));
    E event = E::NONE;
    std::vector<A> actions;
    EXPECT_EQ(manager->SetEventAction(E::BUSY, A::CANCEL), 1);
    EXPECT_EQ(manager->GetEventActions(&event, &actions), 1);
    // Even a valid event is refused with 1 before a successful Initialize. The two failed attempts
    // below, with a null name and with device type 0, must leave the manager in that state.
    EXPECT_EQ(manager->SetUnexpectedEvent(notified(E::BUSY, 6).get()), 1);
    EXPECT_EQ(manager->GetSelectedEventAction(), NoAnswer);

    EXPECT_EQ(manager->Initialize(nullptr, 2), 1);
    EXPECT_EQ(manager->Initialize(&printer, 0), 1);
    EXPECT_EQ(manager->SetUnexpectedEvent(notified(E::BUSY, 6).get()), 1);

    EXPECT_EQ(manager->Initialize(&printer, 2), 0);
    std::string other = "Other";
    EXPECT_EQ(manager->Initialize(&other, 3), 0) << "a second Initialize keeps the first name and type";
    EXPECT_EQ(manager->SetUnexpectedEvent(notified(E::INF_LAMI_TEMP_NOT_READY, 6).get()), 0);
    // Type 3 would accept this RETRY, so 66 proves that type 2 from the first call still applies.
    EXPECT_EQ(manager->SetEventAction(E::INF_LAMI_TEMP_NOT_READY, A::RETRY), 66)
        << "still the standard table";
    EXPECT_EQ(manager->GetEventActions(nullptr, &actions), 1);
    EXPECT_EQ(manager->GetEventActions(&event, nullptr), 1);
    EXPECT_EQ(manager->SetUnexpectedEvent(nullptr), 1);
}

// Request threads answer and read while the job thread records events and
// ends them; run under the sanitizers by the CI.
TEST_F(UnexpectedEventManagerTest, RequestThreadsAgainstTheJobThread)
{
    auto manager = make(2);
    std::atomic<bool> done{false};
    std::atomic<int> accepted{0};
    // The request threads count wrong results instead of asserting; the test checks the totals
    // after the join.
    std::atomic<int> unexpectedResult{0};
    std::vector<std::thread> requests;
    for (int t = 0; t < 4; ++t)
        requests.emplace_back([&, t] {
            while (!done) {
                const int r =
                    manager->SetEventAction(t % 2 == 0 ? E::ERR_COVER_OPEN : E::DEF_NO_RIBBON, A::CANCEL);
                // 65 (between two waits) and 67 (the other kind waits) are normal outcomes of the
                // race. 66 counts as an error, since both kinds offer CANCEL.
                if (r == 0)
                    ++accepted;
                else if (r != 65 && r != 67)
                    ++unexpectedResult;
                E event = E::NONE;
                std::vector<A> actions;
                // Event and list must fit together whenever they are read: with an event waiting,
                // the list is CANCEL alone or RETRY then CANCEL.
                if (manager->GetEventActions(&event, &actions) != 0 ||
                    (event != E::NONE && actions != std::vector<A>{A::CANCEL} &&
                     actions != std::vector<A>{A::RETRY, A::CANCEL}))
                    ++unexpectedResult;
            }
        });
    int answersSeen = 0;
    for (int i = 0; i < 2000; ++i) {
        wait(*manager, i % 2 == 0 ? E::ERR_COVER_OPEN : E::DEF_NO_RIBBON);
        // Read right after the wait begins, so an answer may come too late to be seen. A round
        // adds at most one, hence the upper bound below instead of equality.
        if (manager->GetSelectedEventAction() == A::CANCEL)
            ++answersSeen;
        manager->SetUnexpectedEvent(notified(E::NONE, 7).get());
    }
    // Must be set before the joins, or the request loops would not end. The collector is read
    // after them, when no thread can still add to it: 2000 rounds of one begin and one end give
    // 4000 records.
    done = true;
    for (auto& thread : requests)
        thread.join();
    EXPECT_EQ(unexpectedResult, 0);
    EXPECT_EQ(collector.added.size(), 4000u);
    EXPECT_EQ(collector.answered.size(), static_cast<std::size_t>(accepted.load()));
    EXPECT_LE(answersSeen, accepted.load());
}
