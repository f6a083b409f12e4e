// The device manager's sessions, claims and exchanges against the printer emulator.

#include "DeviceSupportTest.h"

#include "slice/device/SupervisionRecord.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvcore/type/dictionary/GenericKeyValueList.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>

#include "nuvemu/Fault.h"
#include "nuvemu/StatusFlags.h"

#include <nuvtest/CountingRibbonTypeStore.h>

#include <nuvtest/Poll.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using nuvcore::type::DeviceComSessionAction;
using slice::device::DeviceManager;

class DeviceManagerTest : public devicetest::EmulatedPrinter
{
public:
    // The raw bytes of every exchange the emulator received.
    std::vector<std::string> received()
    {
        std::vector<std::string> out;
        for (const nuvemu::Exchange& exchange : printer().exchanges()) {
            out.push_back(exchange.received);
        }
        return out;
    }
    // True when an exchange brought these bytes, one after the other.
    bool receivedWhole(const std::string& bytes)
    {
        for (const std::string& got : received()) {
            if (got.find(bytes) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    int pausesOf(std::chrono::milliseconds length) const
    {
        const auto all = clock_.pauses();
        return static_cast<int>(std::count(all.begin(), all.end(), length));
    }
};

struct ManagerCase
{
    const char* name;
    std::function<void(DeviceManagerTest&, DeviceManager&)> check;
};

// A job's write that the link fails, after bytes of the job that a status
// read answered (`answered`) or that none did: the Device slice's code.
ManagerCase writeTheLinkFails(const char* name, bool answered, int code)
{
    return {name, [answered, code](DeviceManagerTest& t, DeviceManager& m) {
                ASSERT_TRUE(m.Open(QString("job")));
                ASSERT_TRUE(m.Claim(QString("job"), 2, 180));
                const std::string card = "\x1BSe\r</CARD>";
                const auto write = [&] {
                    return m.ExecIo(QString("job"), DeviceComSessionAction::DCSA_WRITE, card.data(),
                                    card.size(), nullptr, nullptr, nullptr);
                };
                ASSERT_EQ(write(), 0);
                if (answered)
                    m.RefreshStatus();
                t.emu_.stop();
                EXPECT_EQ(write(), code);
            }};
}

// One scenario per row, each on a manager of its own.
const std::vector<ManagerCase> kManagerCases = {
    {"ClaimWithoutOpenIsRefused",
     [](DeviceManagerTest& t, DeviceManager& m) {
         t.printer().clearRecord();
         EXPECT_FALSE(m.Claim(QString("c1"), 0, 45));
         EXPECT_TRUE(t.log_.loggedContaining("[P] clientId=c1 Claim: client not registered"));
         EXPECT_EQ(t.printer().exchangeCount(), 0u);
         EXPECT_TRUE(m.GetCurrentClientId().isEmpty());
     }},
    {"WaitClaimOnABusyPrinterRetriesEvery100msAndFails",
     [](DeviceManagerTest& t, DeviceManager& m) {
         t.printer().holdSession(77);
         ASSERT_TRUE(m.Open(QString("c1")));
         const auto start = nuvcore::Clock::now();
         EXPECT_FALSE(m.WaitClaim(QString("c1"), 1, 5000));
         EXPECT_EQ(t.pausesOf(std::chrono::milliseconds(100)), 50);
         EXPECT_GE(nuvcore::Clock::now() - start, std::chrono::milliseconds(5000));
         EXPECT_EQ(t.printer().session(), 77);
         EXPECT_TRUE(m.GetCurrentClientId().isEmpty());
     }},
    {"WaitClaimWithoutWaitTriesOnce",
     [](DeviceManagerTest& t, DeviceManager& m) {
         t.printer().holdSession(77);
         ASSERT_TRUE(m.Open(QString("c1")));
         EXPECT_FALSE(m.WaitClaim(QString("c1"), 1, 0));
         EXPECT_EQ(t.pausesOf(std::chrono::milliseconds(100)), 1);
     }},
    {"PrintJobClaimTakesOverAndTheOldHolderCannotRelease",
     [](DeviceManagerTest& t, DeviceManager& m) {
         ASSERT_TRUE(m.Open(QString("cmd")));
         ASSERT_TRUE(m.Claim(QString("cmd"), 0, 45));
         ASSERT_TRUE(m.Open(QString("job")));
         EXPECT_TRUE(m.Claim(QString("job"), 2, 180));
         EXPECT_EQ(m.GetCurrentClientId(), QString("job"));
         EXPECT_EQ(t.printer().session(), 2);
         EXPECT_FALSE(m.Release(QString("cmd")));
         EXPECT_TRUE(t.log_.loggedContaining("Release: session not taken by client / _currentClient=job"));
         char reply[16] = {};
         EXPECT_EQ(m.Send(QString("cmd"), "Rfv", reply, sizeof reply, 30000), -1);
         EXPECT_TRUE(m.Release(QString("job")));
         EXPECT_EQ(t.printer().session(), 0);
     }},
    {"ClaimAgainByTheHolderSendsNothing",
     [](DeviceManagerTest& t, DeviceManager& m) {
         ASSERT_TRUE(m.Open(QString("c1")));
         ASSERT_TRUE(m.Claim(QString("c1"), 0, 45));
         t.printer().clearRecord();
         EXPECT_TRUE(m.Claim(QString("c1"), 9, 45));
         EXPECT_EQ(t.printer().exchangeCount(), 0u);
     }},
    {"EscapeAndTextWithoutCarriageReturnArriveWhole",
     [](DeviceManagerTest& t, DeviceManager& m) {
         ASSERT_TRUE(m.Open(QString("c1")));
         ASSERT_TRUE(m.Claim(QString("c1"), 0, 45));
         const std::string unframed = "\x1BSs";
         EXPECT_EQ(m.Write(QString("c1"), unframed.data(), unframed.size(), 30000), 3);
         const std::string plain = "no frame at all";
         EXPECT_EQ(m.Write(QString("c1"), plain.data(), plain.size(), 30000), static_cast<int>(plain.size()));
         // A command exchange after them: whatever the channel still held has gone out.
         char reply[16] = {};
         EXPECT_GT(m.Send(QString("c1"), "Rfv", reply, sizeof reply, 30000), 0);
         EXPECT_TRUE(t.receivedWhole(unframed));
         EXPECT_TRUE(t.receivedWhole(plain));
         EXPECT_EQ(m.Write(QString("c1"), plain.data(), 0, 30000), 0);
     }},
    {"WriteByAnotherClientIsRefused",
     [](DeviceManagerTest& t, DeviceManager& m) {
         ASSERT_TRUE(m.Open(QString("c1")));
         ASSERT_TRUE(m.Claim(QString("c1"), 0, 45));
         ASSERT_TRUE(m.Open(QString("c2")));
         t.printer().clearRecord();
         EXPECT_EQ(m.Write(QString("c2"), "\x1BSs\r", 4, 30000), -1);
         EXPECT_TRUE(t.log_.loggedContaining("Write: write not allowed / _currentClient=c1"));
         char buffer[16];
         EXPECT_EQ(m.Read(QString("c2"), buffer, sizeof buffer, 1000), -1);
         EXPECT_EQ(t.printer().exchangeCount(), 0u);
     }},
    {"ExecIoUnknownActionAnswers1",
     [](DeviceManagerTest&, DeviceManager& m) {
         ASSERT_TRUE(m.Open(QString("c1")));
         ASSERT_TRUE(m.Claim(QString("c1"), 0, 45));
         char* answer = nullptr;
         std::size_t length = 0;
         EXPECT_EQ(m.ExecIo(QString("c1"), static_cast<DeviceComSessionAction>(3), "Rfv", 3, &answer, &length,
                            nullptr),
                   1);
         EXPECT_EQ(answer, nullptr);
     }},
    {"ExecIoUsesTheContextsCmdTimeout",
     [](DeviceManagerTest& t, DeviceManager& m) {
         ASSERT_TRUE(m.Open(QString("c1")));
         ASSERT_TRUE(m.Claim(QString("c1"), 0, 45));
         nuvcore::type::dictionary::GenericKeyValueList context;
         context.SetValue("CmdTimeout", Poco::Any(5000));
         char* answer = nullptr;
         std::size_t length = 0;
         ASSERT_EQ(
             m.ExecIo(QString("c1"), DeviceComSessionAction::DCSA_SEND, "Rfv", 3, &answer, &length, &context),
             0);
         const std::unique_ptr<char[]> owned(answer);
         EXPECT_EQ(std::string(answer, length), "5.1.14");
         EXPECT_TRUE(t.log_.loggedContaining("[P] clientId=c1 ExecIo: action=0 timeout=5000"));
         EXPECT_FALSE(t.log_.loggedContaining("timeout=30000"));
         // The job monitor's actions give it as an unsigned int.
         context.SetValue("CmdTimeout", Poco::Any(300000u));
         ASSERT_EQ(
             m.ExecIo(QString("c1"), DeviceComSessionAction::DCSA_SEND, "Rfv", 3, &answer, &length, &context),
             0);
         const std::unique_ptr<char[]> second(answer);
         EXPECT_TRUE(t.log_.loggedContaining("[P] clientId=c1 ExecIo: action=0 timeout=300000"));
     }},
    {"ExecIoFailuresAnswer25And33",
     [](DeviceManagerTest&, DeviceManager& m) {
         ASSERT_TRUE(m.Open(QString("c1")));
         char* answer = nullptr;
         std::size_t length = 0;
         EXPECT_EQ(
             m.ExecIo(QString("c1"), DeviceComSessionAction::DCSA_SEND, "Rfv", 3, &answer, &length, nullptr),
             33);
         EXPECT_EQ(m.ExecIo(QString("c1"), DeviceComSessionAction::DCSA_WRITE, "\x1BSs\r", 4, &answer,
                            &length, nullptr),
                   25);
         EXPECT_EQ(m.ExecIo(QString("c1"), DeviceComSessionAction::DCSA_READ, nullptr, 0, &answer, &length,
                            nullptr),
                   25);
     }},
    {"DataTheLinkLostBeforeAnyAnswerFailTheWritersNextWrite",
     [](DeviceManagerTest& t, DeviceManager& m) {
         ASSERT_TRUE(m.Open(QString("job")));
         ASSERT_TRUE(m.Claim(QString("job"), 2, 180));
         const std::string card = "\x1BSe\r</CARD>";
         const int taken = static_cast<int>(card.size());
         const auto write = [&] { return m.Write(QString("job"), card.data(), card.size(), 30000); };
         // Answered by the status read that follows them.
         ASSERT_EQ(write(), taken);
         m.RefreshStatus();
         ASSERT_EQ(write(), taken);
         // The connection that carried them is reset before any answer.
         t.printer().faultNext(nuvemu::Fault::reset());
         m.RefreshStatus();
         EXPECT_EQ(write(), NUVARA_RC_PRINTER_ENOCOM);
         EXPECT_TRUE(t.log_.loggedContaining(
             "[P] clientId=job Write: refused, the printer never answered the data written before"));
         // Told once; a read that breaks with nothing written before it loses nothing.
         EXPECT_EQ(write(), taken);
         m.RefreshStatus();
         t.printer().faultNext(nuvemu::Fault::reset());
         m.RefreshStatus();
         EXPECT_EQ(write(), taken);
         // A loss left untold is forgotten when the printer changes hands.
         t.printer().faultNext(nuvemu::Fault::reset());
         m.RefreshStatus();
         ASSERT_TRUE(m.Release(QString("job")));
         ASSERT_TRUE(m.Claim(QString("job"), 2, 180));
         EXPECT_EQ(write(), taken);
     }},
    // A bus client's write counts only once the printer has answered it, the
    // last one before a release too: a printer that resets the connection as
    // the data arrive, or whose answer is lost, fails that write itself, and
    // only its own bytes are lost (26), for those before it were answered.
    {"AWriteOfABusClientCountsOnlyOnceThePrinterAnsweredIt",
     [](DeviceManagerTest& t, DeviceManager& m) {
         ASSERT_TRUE(m.Open(QString("job")));
         ASSERT_TRUE(m.Claim(QString("job"), 2, 180));
         const std::string card = "\x1BSe\r</CARD>";
         const auto write = [&] {
             return m.ExecIo(QString("job"), DeviceComSessionAction::DCSA_WRITE, card.data(), card.size(),
                             nullptr, nullptr, nullptr);
         };
         const struct
         {
             const char* name;
             std::optional<nuvemu::Fault> fault;
             int code;
         } writes[] = {
             {"answered", std::nullopt, 0},
             {"reset as the data arrive", nuvemu::Fault::dropWhileWriting(1), 26},
             {"the answer lost", nuvemu::Fault::reset(), 26},
             {"answered again", std::nullopt, 0},
         };
         for (const auto& w : writes) {
             SCOPED_TRACE(w.name);
             t.printer().clearRecord();
             if (w.fault)
                 t.printer().faultNext(*w.fault);
             EXPECT_EQ(write(), w.code);
             // The write's own exchange, ended before the write answers.
             const std::vector<nuvemu::Exchange> record = t.printer().exchanges();
             const auto own = std::find_if(record.begin(), record.end(), [&](const nuvemu::Exchange& e) {
                 return e.received.find("</CARD>") != std::string::npos;
             });
             ASSERT_NE(own, record.end());
             EXPECT_EQ(own->delivery == nuvemu::Delivery::Reply, w.code == 0);
         }
         EXPECT_TRUE(t.log_.loggedContaining(
             "[P] clientId=job Write: the printer never answered the data written: "));
         ASSERT_TRUE(m.Release(QString("job")));
     }},
    // A write the link fails itself (the printer gone: its port closed)
    // after the writer's bytes before it had been answered: only its own
    // bytes are lost (26).
    writeTheLinkFails("AWriteTheLinkFailsAfterAnAnswerLosesOnlyItself", true, 26),
    {"OpenTwiceKeepsOneEntryAndCloseByTheHolderKeepsTheClaim",
     [](DeviceManagerTest&, DeviceManager& m) {
         EXPECT_TRUE(m.Open(QString("c1")));
         EXPECT_TRUE(m.Open(QString("c1")));
         ASSERT_TRUE(m.Claim(QString("c1"), 0, 45));
         EXPECT_TRUE(m.Close(QString("c1")));
         EXPECT_FALSE(m.Close(QString("c1")));
         EXPECT_EQ(m.GetCurrentClientId(), QString("c1"));
         EXPECT_FALSE(m.Claim(QString("c2"), 0, 45));
         EXPECT_TRUE(m.Release(QString("c1")));
         EXPECT_TRUE(m.GetCurrentClientId().isEmpty());
     }},
    {"OpenWhileOfflineIsRefused",
     [](DeviceManagerTest&, DeviceManager& m) {
         ASSERT_TRUE(m.Open(QString("c1")));
         nuvara::NuvHwStatus offline;
         offline.set(slice::device::NUVARA_ESV_OFFLINE, true);
         m.SetHardwareStatus(offline);
         EXPECT_FALSE(m.Open(QString("c1")));
         EXPECT_FALSE(m.Open(QString("c2")));
     }},
    {"AnOfflineVerdictOlderThanTheLinksLastAnswerHoldsNoJob",
     [](DeviceManagerTest& t, DeviceManager& m) {
         nuvara::NuvHwStatus offline;
         offline.set(slice::device::NUVARA_ESV_OFFLINE, true);
         // The supervision's read began before the printer answered the link.
         const auto silentAt = nuvcore::Clock::now();
         t.clock_.advance(std::chrono::milliseconds(1));
         m.RefreshStatus();
         m.SetHardwareStatus(offline, nullptr, &silentAt);
         EXPECT_TRUE(m.GetHardwareStatus().isOn(slice::device::NUVARA_ESV_OFFLINE)) << "its own view stays";
         EXPECT_FALSE(m.TakeJobHardwareStatus().isOn(slice::device::NUVARA_ESV_OFFLINE));
         EXPECT_TRUE(m.Open(QString("job")));
         // One that began after the link's answer holds.
         t.clock_.advance(std::chrono::milliseconds(1));
         const auto laterAt = nuvcore::Clock::now();
         m.SetHardwareStatus(offline, nullptr, &laterAt);
         EXPECT_TRUE(m.TakeJobHardwareStatus().isOn(slice::device::NUVARA_ESV_OFFLINE));
         EXPECT_FALSE(m.Open(QString("other")));
     }},
    {"StatusReadsKeepTheServiceFlags",
     [](DeviceManagerTest&, DeviceManager& m) {
         nuvara::NuvHwStatus flags;
         flags.set(slice::device::NUVARA_ESV_MANAGED, true);
         m.SetHardwareStatus(flags);
         m.RefreshStatus();
         EXPECT_TRUE(m.IsManaged());
         ASSERT_TRUE(m.Open(QString("c1")));
         ASSERT_TRUE(m.Claim(QString("c1"), 0, 45));
         EXPECT_TRUE(m.IsManaged());
         EXPECT_NE(m.GetCurrentSession(), 0);
     }},
    {"OptionNamesCompareWithTheirCase",
     [](DeviceManagerTest&, DeviceManager& m) {
         EXPECT_FALSE(m.IsOptionPresent(QString("OptionMag")));
         EXPECT_FALSE(m.IsOptionPresent(QString("optionmag")));
         EXPECT_FALSE(m.IsOptionPresent(QString("OptionJISHead")));
     }},
};

class ManagerCases : public DeviceManagerTest, public ::testing::WithParamInterface<ManagerCase>
{
};

TEST_P(ManagerCases, Behaves)
{
    std::unique_ptr<DeviceManager> manager = makeManager();
    ASSERT_TRUE(manager->HasConnection());
    GetParam().check(*this, *manager);
}

INSTANTIATE_TEST_SUITE_P(DeviceManager, ManagerCases, ::testing::ValuesIn(kManagerCases),
                         [](const ::testing::TestParamInfo<ManagerCase>& info) { return info.param.name; });

// A print job claims the printer again after its link or its printer was
// lost (the monitor's resend does): a session the printer kept is still the
// job's; one the printer dropped, switched off and on, is taken again only
// once the supervision has the printer back, never from a supervision task
// in the middle of its work, and that task's own claim is not refused
// because of the session the printer dropped. A session another program
// took is not taken from it.
TEST_F(DeviceManagerTest, AJobClaimingAgainWaitsForTheSupervisionWhenThePrinterDroppedItsSession)
{
    struct Case
    {
        const char* name;
        bool switchedOff;
        // What the supervision shows when the job claims again.
        bool supervisionPending;
        bool taskHolds;
        std::uint16_t otherSession; // another program's session on the printer, 0 for none
        bool claimed;               // the job's claim again
    };
    const std::vector<Case> cases = {
        {"the link came back: the printer kept the session", false, true, false, 0, true},
        {"switched off and on, the supervision not back yet", true, true, false, 0, false},
        {"switched off and on, a supervision task holds the printer", true, false, true, 0, false},
        {"switched off and on, the supervision back", true, false, false, 0, true},
        {"another program took the printer", false, false, false, 4242, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<DeviceManager> m = makeManager();
        const QString job("job");
        const QString task("P/StartManagingTask");
        ASSERT_TRUE(m->Open(job, DeviceManager::Opener::Service));
        ASSERT_TRUE(m->Open(task, DeviceManager::Opener::Service));
        ASSERT_TRUE(m->Claim(job, 2, 180));
        ASSERT_EQ(printer().session(), 2);
        if (c.switchedOff) {
            printer().setPowered(false);
            printer().setPowered(true);
        }
        if (c.taskHolds) {
            ASSERT_TRUE(m->Claim(task, 1, 45));
            EXPECT_EQ(printer().session(), 1);
        }
        if (c.otherSession != 0)
            printer().holdSession(c.otherSession);
        nuvara::NuvHwStatus supervision;
        supervision.set(slice::device::NUVARA_ESV_MANAGED, true);
        supervision.set(slice::device::NUVARA_ESV_MANAGEMENT_INIT, c.supervisionPending);
        m->SetHardwareStatus(supervision);
        printer().clearRecord();

        EXPECT_EQ(m->Claim(job, 2, 180), c.claimed);
        const auto commands = printer().commands();
        const bool reserved = std::find(commands.begin(), commands.end(), "Psid;2;180") != commands.end();
        EXPECT_EQ(reserved, c.claimed && c.switchedOff);
        EXPECT_EQ(printer().session(), c.claimed ? 2 : (c.taskHolds ? 1 : c.otherSession));
        // Until another client claims, the manager still names the job.
        EXPECT_EQ(m->GetCurrentClientId(), c.taskHolds && !c.claimed ? task : job);
        if (c.taskHolds) {
            // Once the task is done the job takes its session again.
            ASSERT_TRUE(m->Release(task));
            EXPECT_TRUE(m->Claim(job, 2, 180));
            EXPECT_EQ(printer().session(), 2);
            EXPECT_EQ(m->GetCurrentClientId(), job);
        }
        EXPECT_FALSE(log_.loggedContaining("Unexpected session id"));
        if (c.otherSession != 0)
            printer().releaseSession();
        m->Release(job);
    }
}

// A print job's release that the printer does not take (it resets data
// writes while it answers status reads) leaves the printer holding the job's
// hardware claim and, when its session's release was reset too, its session:
// owed until the printer takes data again. An attempt while the writes still
// reset, or while another program holds the printer, gives nothing and
// changes nothing; the first one the printer takes gives both back, and
// nobody holds the printer any more. A later job's claim takes the debt
// over, and what it leaves is its own.
TEST_F(DeviceManagerTest, AJobsReleaseThePrinterDidNotTakeIsGivenOnceItTakesData)
{
    using slice::device::SupervisionRecord;
    struct Case
    {
        const char* name;
        // Every write reset until the printer takes data again, else only
        // the job's release of its claim.
        bool everyWrite;
        bool sessionTimesOut;       // the printer times the job's session out meanwhile
        std::uint16_t otherSession; // another program's session then, 0 for none
        bool nextJob;               // a job claims the printer before the debt is settled
    };
    const Case cases[] = {
        {"every write reset", true, false, 0, false},
        {"every write reset, the session timed out meanwhile", true, true, 0, false},
        {"every write reset, the session timed out and taken by another program", true, true, 4242, false},
        {"the claim's release reset, the session's taken", false, false, 0, false},
        {"every write reset, then the next job", true, false, 0, true},
    };
    const auto claimed = [&] {
        return nuvemu::StatusFlags::find(nuvemu::StatusFlags::kClaim)->isOn(printer().state().status);
    };
    const auto sent = [&](const std::string& command) {
        const auto commands = printer().commands();
        return std::count(commands.begin(), commands.end(), command);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<DeviceManager> m = makeManager();
        const QString job("P/job");
        ASSERT_TRUE(m->Open(job, DeviceManager::Opener::Service));
        ASSERT_TRUE(m->Claim(job, 2, 180));
        char reply[8] = {};
        ASSERT_GT(m->Send(job, "Pcla;1", reply, sizeof reply, 5000), 0);
        ASSERT_TRUE(claimed());
        if (c.everyWrite) {
            printer().faultAlways(nuvemu::Fault::dropWhileWriting(1));
        } else {
            printer().faultOn("Pcla", nuvemu::Fault::dropWhileWriting(1));
        }
        EXPECT_LT(m->Send(job, "Pcla;0", reply, sizeof reply, 5000), 0);
        EXPECT_EQ(m->Release(job), !c.everyWrite);
        m->Close(job);
        EXPECT_TRUE(m->OwesJobRelease());
        EXPECT_EQ(printer().session(), c.everyWrite ? 2 : 0);
        EXPECT_TRUE(claimed());

        if (c.everyWrite) {
            EXPECT_FALSE(m->SettleJobRelease());
            EXPECT_TRUE(claimed());
            EXPECT_EQ(printer().session(), 2);
            EXPECT_EQ(m->GetCurrentClientId(), job);
            EXPECT_EQ(SupervisionRecord::JobSession(kName), 2);
            if (c.sessionTimesOut) {
                printer().advanceClock(std::chrono::seconds(181));
                ASSERT_EQ(printer().session(), 0);
            }
            printer().clearFaults();
        }
        if (c.otherSession != 0) {
            printer().holdSession(c.otherSession);
            printer().clearRecord();
            EXPECT_FALSE(m->SettleJobRelease());
            EXPECT_EQ(sent("Pcla;0"), 0) << "nothing under another program's session";
            EXPECT_EQ(printer().session(), c.otherSession);
            printer().releaseSession();
        }
        if (c.nextJob) {
            const QString next("P/next");
            ASSERT_TRUE(m->Open(next, DeviceManager::Opener::Service));
            ASSERT_TRUE(m->Claim(next, 2, 180));
            EXPECT_FALSE(m->OwesJobRelease());
            printer().clearRecord();
            EXPECT_TRUE(m->SettleJobRelease());
            EXPECT_TRUE(printer().commands().empty()) << "nothing given in the next job's stead";
            EXPECT_EQ(m->GetCurrentClientId(), next);
            ASSERT_GT(m->Send(next, "Pcla;0", reply, sizeof reply, 5000), 0);
            EXPECT_TRUE(m->Release(next));
            m->Close(next);
        } else {
            printer().clearRecord();
            EXPECT_TRUE(m->SettleJobRelease());
            EXPECT_EQ(sent("Pcla;0"), 1);
        }
        EXPECT_FALSE(claimed());
        EXPECT_EQ(printer().session(), 0);
        EXPECT_FALSE(m->OwesJobRelease());
        EXPECT_TRUE(m->GetCurrentClientId().isEmpty());
        EXPECT_EQ(SupervisionRecord::JobSession(kName), 0);
        EXPECT_EQ(m->GetHardwareStatus().sessionId(), 0) << "the status kept is the printer's own";
        // Nothing more to give: nothing sent.
        printer().clearRecord();
        EXPECT_TRUE(m->SettleJobRelease());
        EXPECT_TRUE(printer().commands().empty());
    }
}

// A printer found without a usable URI gets no link; the prefix counts only
// at the very start.
// Whether the service knows that it does not supervise the printer (what
// lets a print job for it be refused at once): only once the device thread
// settled the supervision for the wish now in force and the printer came out
// unsupervised; never while that is pending, nor on a decision taken for a
// wish changed since (the thread shows the change pending in its next status).
TEST_F(DeviceManagerTest, APrinterIsKnownUnsupervisedOnlyOnceItsSupervisionIsSettled)
{
    using slice::device::NUVARA_ESV_MANAGED;
    using slice::device::NUVARA_ESV_MANAGEMENT_DONE;
    using slice::device::NUVARA_ESV_MANAGEMENT_INIT;
    // One step: a wish set by the Device slice manager, or a status handed
    // over by the device thread with these flags on.
    struct Step
    {
        std::optional<bool> wish;
        std::vector<nuvara_esv_flag_e> flags;
    };
    const Step pending{std::nullopt, {NUVARA_ESV_MANAGEMENT_INIT}};
    // The decision flag stays once set: pending again after a decision.
    const Step pendingAgain{std::nullopt, {NUVARA_ESV_MANAGEMENT_DONE, NUVARA_ESV_MANAGEMENT_INIT}};
    const Step stopping{std::nullopt,
                        {NUVARA_ESV_MANAGEMENT_DONE, NUVARA_ESV_MANAGED, NUVARA_ESV_MANAGEMENT_INIT}};
    const Step settledOff{std::nullopt, {NUVARA_ESV_MANAGEMENT_DONE}};
    const Step settledOn{std::nullopt, {NUVARA_ESV_MANAGEMENT_DONE, NUVARA_ESV_MANAGED}};
    const Step wishOff{false, {}};
    const Step wishOn{true, {}};
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        bool known;
    };
    const std::vector<Case> cases = {
        {"no status yet", {}, false},
        {"the first cycle, management pending", {wishOff, pending}, false},
        {"not to be supervised, settled", {wishOff, pending, settledOff}, true},
        {"supervised", {pending, settledOn}, false},
        {"to be supervised, another service holds it", {pending, settledOff}, true},
        {"supervision stopped, settled", {pending, settledOn, wishOff, stopping, settledOff}, true},
        {"asked again, the thread not there yet", {wishOff, pending, settledOff, wishOn}, false},
        {"asked again, pending", {wishOff, pending, settledOff, wishOn, pendingAgain}, false},
        {"the same wish again keeps the decision", {wishOff, pending, settledOff, wishOff}, true},
        {"pending again while settled before (back online)",
         {wishOff, pending, settledOff, pendingAgain},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<DeviceManager> manager = makeManager();
        for (const Step& step : c.steps) {
            if (step.wish) {
                manager->SetShouldBeManaged(*step.wish);
                continue;
            }
            nuvara::NuvHwStatus status;
            for (nuvara_esv_flag_e flag : step.flags)
                status.set(flag, true);
            manager->SetHardwareStatus(status);
        }
        EXPECT_EQ(manager->IsKnownUnsupervised(), c.known);
    }
}

TEST_F(DeviceManagerTest, EmptyUrisGiveNoConnection)
{
    struct Row
    {
        std::string uri;
        bool empty;
    };
    const std::vector<Row> rows = {{"", true},         {"usb://", true},       {"socket://", true},
                                   {"model://", true}, {"x socket://", false}, {emu_.uri(), false}};
    for (const Row& row : rows) {
        nuvara::Device device = record();
        device.setUri(row.uri);
        const DeviceManager manager(
            "P", nullptr, [device](const std::string&) { return device; }, false);
        EXPECT_EQ(manager.HasEmptyURI(), row.empty) << row.uri;
        if (row.empty) {
            EXPECT_FALSE(manager.HasConnection()) << row.uri;
        }
    }
    EXPECT_TRUE(
        log_.loggedContaining("DeviceManager Ctor - Try nb. 3/3 for 'P' device supervision initialization"));
    EXPECT_TRUE(log_.loggedContaining("device FAILED due to empty URI (_device.uri() = 'usb://')!"));
}

} // namespace

namespace {

// The stored ribbon type is read from the owner once, then answered from the cache.
TEST_F(DeviceManagerTest, RibbonTypeIsReadFromTheOwnerOnce)
{
    nuvtest::CountingRibbonTypeStore store;
    store.types[QString("P")] = 1002;
    const nuvara::Device device = record();
    DeviceManager manager(
        "P", &store, [device](const std::string&) { return device; }, false);
    EXPECT_EQ(manager.GetRibbonType(), 1002);
    EXPECT_EQ(manager.GetRibbonType(), 1002);
    EXPECT_EQ(store.reads, 1);
    EXPECT_EQ(manager.SetRibbonType(7), 0);
    EXPECT_EQ(store.types[QString("P")], 7);
    EXPECT_EQ(manager.GetRibbonType(), 7);
    store.refuseWrites = true;
    EXPECT_NE(manager.SetRibbonType(8), 0);
    EXPECT_EQ(store.reads, 1);
}

} // namespace
