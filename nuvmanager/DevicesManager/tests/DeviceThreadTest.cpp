// The printer's request threads: opening, reservation around the requests
// that need it, busy and failing printers, and requests that are not run.
#include "DeviceThreadFixture.h"
#include "RequestClasses.h"

#include <nuvemu/Fault.h>

#include <QPointer>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>

namespace {

using devicetest::Outcome;
using namespace std::chrono_literals;

// The emulator and queue are shared by the suite, while the request threads and the log are made
// anew for each test. Counts of commands and of connection lines therefore start at zero, and a
// thread opens its connection only once a test asks for it.
class DeviceThreads : public devicetest::DeviceThreadTest
{
protected:
    // The base joins the threads first, so none is still talking to the printer while its state is
    // put back. The base SetUp clears only the record and the faults; a disabled status or a held
    // session would otherwise reach the next test.
    void TearDown() override
    {
        DeviceThreadTest::TearDown();
        printer().setStatusEnabled(true);
        // Any session held by another program ends.
        printer().advanceClock(120s);
    }

    // The match is anchored at the start of the command, and the closing semicolon in a prefix
    // matters: "Psid;5;" does not count a command starting "Psid;50;".
    static std::size_t sentWithPrefix(const std::string& prefix)
    {
        const auto commands = printer().commands();
        return static_cast<std::size_t>(std::count_if(
            commands.begin(), commands.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
    // Counts lines, not occurrences: a line holding the text twice counts once.
    std::size_t linesWith(const std::string& part) const
    {
        const auto lines = log.lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    // Must stay declared before the log, whose path is built from it; the folder is then also
    // removed after the log is destroyed.
    QTemporaryDir dir;
    nuvtest::LogCapture log{(dir.path() + QStringLiteral("/log.txt")).toStdString(),
                            Poco::Message::PRIO_INFORMATION, "%q %t", Poco::Message::PRIO_TRACE};
};

TEST_F(DeviceThreads, OnlyTheInfosThreadReservesAndNotForTheFirstRecords)
{
    InfosThread& infos = infosThread();
    // The outcomes are ignored here, since only the commands sent count.
    for (int type : {10001, 10002, 10003, 10005}) {
        const auto request = make(type, NuvRequest::Get);
        run(infos, request.get());
    }
    EXPECT_EQ(sentWithPrefix("Psid;5;"), 0u);
    const auto lamination = make(10004, NuvRequest::Get);
    run(infos, lamination.get());
    EXPECT_EQ(sentWithPrefix("Psid;5;"), 1u);
    SendFakeCommandRequest fake;
    EXPECT_EQ(run(infos, &fake), Outcome::Done);
    EXPECT_EQ(sentWithPrefix("Psid;5;"), 2u);
    // The device library's information read opens a session of its own
    // (neither 0 nor 5) and releases it too.
    const std::size_t ownSessions =
        sentWithPrefix("Psid;") - sentWithPrefix("Psid;0;") - sentWithPrefix("Psid;5;");
    // For example, with one session of the library's own there are two "Psid;5;", one other
    // opening and three "Psid;0;", six in all: 6 - 3 - 2 = 1 own session, and 2 + 1 = 3 releases.
    EXPECT_EQ(sentWithPrefix("Psid;0;"), 2u + ownSessions) << "each reservation is released";

    // The status and settings threads never reserve.
    const auto status = make(10007, NuvRequest::Get);
    run(statusThread(), status.get());
    const auto rules = make(10166, NuvRequest::Get);
    EXPECT_EQ(run(settingsThread(), rules.get()), Outcome::Done);
    EXPECT_EQ(sentWithPrefix("Psid;4;") + sentWithPrefix("Psid;6;"), 0u);
    // A failed request closes the connection and the next one opens it again
    // (the cleaning warning is not a setting of this model): two openings on
    // the infos thread, one on each of the others.
    const auto refused = make(10108, NuvRequest::Get);
    EXPECT_EQ(run(infos, refused.get()), Outcome::Failed);
    SendFakeCommandRequest after;
    EXPECT_EQ(run(infos, &after), Outcome::Done);
    EXPECT_EQ(linesWith("Connecting to printer = true  supervised : false"), 4u) << log.text();
}

TEST_F(DeviceThreads, APrinterWithoutSessionsRunsTheRequestUnreserved)
{
    printer().setStatusEnabled(false);
    SendFakeCommandRequest fake;
    EXPECT_EQ(run(infosThread(), &fake), Outcome::Done);
    EXPECT_EQ(sentWithPrefix("Psid;"), 0u);
    // The copy is kept in a variable because the iterator found below points into it.
    const auto lines = log.lines();
    const auto done = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("SEND_CMD_FAKE_COMMAND") != std::string::npos;
    });
    ASSERT_NE(done, lines.end()) << log.text();
    EXPECT_EQ(done->rfind(
                  "I  [(Infos)    Emulated] SEND_CMD_FAKE_COMMAND_______________ == request done ==  - ", 0),
              0u)
        << *done;
    const std::string end = " Rel=0 sessionDis=true";
    // The size is compared first because the subtraction is unsigned and would wrap on a line
    // shorter than the ending.
    EXPECT_TRUE(done->size() > end.size() && done->compare(done->size() - end.size(), end.size(), end) == 0)
        << *done;
}

TEST_F(DeviceThreads, ABusyPrinterEndsDoneWithTheResultIgnored)
{
    nuvtest::ManualClock clock;
    printer().holdSession(4321, 45);
    SendFakeCommandRequest fake;
    // Busy is not a failure for the requester: requestDone arrives, and skipRecopy() is what tells
    // it that the infos hold no result to take.
    EXPECT_EQ(run(infosThread(), &fake), Outcome::Done);
    EXPECT_TRUE(fake.getInfos()->skipRecopy());
    EXPECT_EQ(fake.getStatus(), 1);
    // The request has been handed back to the main thread, where this stack object is destroyed.
    EXPECT_EQ(fake.thread(), QCoreApplication::instance()->thread());
    const auto pauses = clock.pauses();
    // One pause for each of the three attempts that the log reports as Res=3.
    EXPECT_EQ(std::count(pauses.begin(), pauses.end(), 250ms), 3);
    EXPECT_EQ(linesWith(" == reserve Busy == "), 1u) << log.text();
    EXPECT_EQ(linesWith("Res=3 Rel=0"), 1u) << log.text();

    // The connection stays open for the next request.
    printer().advanceClock(46s);
    // 46 seconds are past the 45 of the held session, so this reservation succeeds on the
    // connection opened for the first request.
    SendFakeCommandRequest next;
    EXPECT_EQ(run(infosThread(), &next), Outcome::Done);
    EXPECT_FALSE(next.getInfos()->skipRecopy());
    EXPECT_EQ(linesWith("Connecting to printer = "), 1u) << log.text();
}

TEST_F(DeviceThreads, APrinterThatCannotBeOpenedFailsEveryRequest)
{
    auto record = this->record();
    record->_deviceID = QStringLiteral("NoSuchPrinter");
    // This thread is local and unknown to TearDown, so the test has to stop and join it itself
    // before it goes out of scope.
    SettingsThread thread(*record, false);
    thread.startNuvThread();
    // The second round shows that a failed opening is tried again for the next request, hence two
    // lines of each kind below.
    for (int round = 0; round < 2; ++round) {
        const auto rules = make(10166, NuvRequest::Get);
        EXPECT_EQ(run(thread, rules.get()), Outcome::Failed);
        EXPECT_EQ(rules->getStatus(), 2);
    }
    EXPECT_EQ(linesWith("GET_ApplyRules______________________/!\\ Connection to printer FAILED!  - "), 2u)
        << log.text();
    EXPECT_EQ(linesWith("Connecting to printer = false  supervised : false"), 2u) << log.text();
    thread.prepareStop();
    thread.wait();
}

TEST_F(DeviceThreads, RequestsThatAreNotRunAreAnsweredAsFailed)
{
    InfosThread& infos = infosThread();
    infos.setOfflineBehavior(true);
    SendFakeCommandRequest offline;
    EXPECT_EQ(run(infos, &offline), Outcome::Failed);
    infos.setOfflineBehavior(false);
    SendFakeCommandRequest online;
    EXPECT_EQ(run(infos, &online), Outcome::Done);

    // Queued, then cleared as the printer goes off: each gets one answer.
    std::vector<std::unique_ptr<SendFakeCommandRequest>> queued;
    std::vector<std::unique_ptr<devicetest::Answers>> answers;
    for (int i = 0; i < 6; ++i) {
        queued.push_back(std::make_unique<SendFakeCommandRequest>());
        // Connected before the request is queued, so that an answer cannot be missed.
        answers.push_back(std::make_unique<devicetest::Answers>(queued.back().get()));
        infos.addInfosRequest(queued.back().get());
    }
    infos.setOfflineBehavior(true);
    const auto answered = [&] {
        // The thread may have run some of the six before the switch, so done and failed both
        // count. A request answered twice would keep this false until the guard expires.
        return std::all_of(answers.begin(), answers.end(), [](const auto& a) { return a->count() == 1; });
    };
    EXPECT_TRUE(QTest::qWaitFor(answered, devicetest::kHangGuardMs));
    infos.setOfflineBehavior(false);

    // One that nobody receives any more (its handler went while it waited)
    // is deleted, not left behind.
    infos.setOfflineBehavior(true);
    QPointer<NuvRequest> orphan = new SendFakeCommandRequest;
    infos.addInfosRequest(orphan);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Ordinary event processing leaves deferred deletions pending, so they are delivered
            // here explicitly.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return orphan.isNull();
        },
        devicetest::kHangGuardMs));
    // Back online before the stop, so that the last failure comes from the stop alone. TearDown
    // calls prepareStop() on this thread again, so it has to bear a second call.
    infos.setOfflineBehavior(false);

    // After the thread is stopped.
    infos.prepareStop();
    SendFakeCommandRequest refused;
    EXPECT_EQ(run(infos, &refused), Outcome::Failed);
}

TEST_F(DeviceThreads, AReservationThatIsNotReleasedClosesTheConnection)
{
    nuvtest::ManualClock clock;
    SendFakeCommandRequest first;
    EXPECT_EQ(run(infosThread(), &first), Outcome::Done);
    // Set after a first request that was released normally, so both requests share one connection
    // and only the second release is refused.
    printer().setReply("Psid;0;45", "ERR");
    SendFakeCommandRequest stuck;
    // The command itself was run, so the failed release does not change the answer.
    EXPECT_EQ(run(infosThread(), &stuck), Outcome::Done);
    printer().resetCommands();
    EXPECT_EQ(linesWith("Rel=3 sessionDis=false"), 1u) << log.text();
    EXPECT_EQ(linesWith("W  [(Infos)    Emulated]  == release failed 3 times, the connection is closed =="),
              1u)
        << log.text();
    printer().advanceClock(120s);
    SendFakeCommandRequest next;
    EXPECT_EQ(run(infosThread(), &next), Outcome::Done);
    // One opening for the first two requests and one after the close.
    EXPECT_EQ(linesWith("Connecting to printer = true"), 2u) << log.text();
}

} // namespace
