// The device thread's polling and management tasks against the printer emulator.

#include "DeviceSupportTest.h"
#include "MtarTestSupport.h"

#include "slice/device/DeviceStatus.h"
#include "slice/device/SupervisionRecord.h"
#include <nuvservice/slice/device/ExtendedStatusFlags.h>
#include <nuvservice/slice/device/MontaroStateBits.h>

#include "nuvemu/Fault.h"
#include "nuvemu/TestPrintFile.h"

#include <nuvtest/Poll.h>

#include <nuvcore/SystemPaths.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using slice::device::DeviceManager;
namespace flags = slice::device;

const std::vector<std::string> kStartCommands = {"Ppcid;PC1;12", "Psmgr;2", "Scs"};
const std::vector<std::string> kStopCommands = {"Ppcid;0", "Psmgr;0", "Mc;+;500", "Mc;-;500"};

class DeviceThreadTest : public devicetest::EmulatedPrinter
{
public:
    // The printer's commands that belong to supervision, in order, from its
    // `from`th command on.
    std::vector<std::string> supervisionCommands(std::size_t from = 0)
    {
        std::vector<std::string> out;
        const std::vector<std::string> all = printer().commands();
        for (std::size_t i = from; i < all.size(); ++i) {
            const std::string& command = all[i];
            if (command.rfind("Ppcid", 0) == 0 || command.rfind("Psmgr", 0) == 0 || command == "Scs" ||
                command.rfind("Mc;", 0) == 0) {
                out.push_back(command);
            }
        }
        return out;
    }
    int countOf(const std::string& command)
    {
        const auto all = printer().commands();
        return static_cast<int>(std::count(all.begin(), all.end(), command));
    }
    bool statusHas(nuvara_esv_flag_e flag) const { return manager_->GetHardwareStatus().isOn(flag); }
    bool raised(int value) const
    {
        auto map = slice::device::DeviceStatus::GetCompatibilityMap(manager_->GetHardwareStatus());
        const bool on = map.at(static_cast<nuvcore::type::DeviceStatusEnum>(value))->IsRaised();
        for (auto& entry : map) {
            delete entry.second;
        }
        return on;
    }
    // Lets the thread go round `count` more polling cycles (its 250 ms pauses).
    void cycles(int count)
    {
        const int wanted = cyclePauses() + count;
        ASSERT_TRUE(nuvtest::pollUntil([&] { return cyclePauses() >= wanted; }));
    }
    int cyclePauses() const
    {
        const auto all = clock_.pauses();
        return static_cast<int>(std::count(all.begin(), all.end(), std::chrono::milliseconds(250)));
    }
    // Managed, with the checks that follow the start (infos, ribbon) done.
    void startManaged()
    {
        manager_ = makeManager(true);
        ASSERT_TRUE(nuvtest::pollUntil([&] { return statusHas(flags::NUVARA_ESV_MANAGED); }));
        cycles(3);
    }

    std::unique_ptr<DeviceManager> manager_;
};

TEST_F(DeviceThreadTest, ManagementSendsItsCommandsInOrderThenReadsInfosOnce)
{
    startManaged();
    EXPECT_TRUE(statusHas(flags::NUVARA_ESV_MANAGEMENT_DONE));
    EXPECT_FALSE(statusHas(flags::NUVARA_ESV_MANAGEMENT_INIT));
    cycles(10);
    EXPECT_EQ(supervisionCommands(), kStartCommands);
    // Each command framed on its own.
    for (const std::string& command : kStartCommands) {
        const std::string framed = "\x1B" + command + "\r";
        const auto exchanges = printer().exchanges();
        EXPECT_TRUE(std::any_of(exchanges.begin(), exchanges.end(), [&](const nuvemu::Exchange& e) {
            return e.received.find(framed) != std::string::npos;
        })) << command;
    }
    EXPECT_TRUE(printer().state().status.inf & 0x00400000u); // the printer reports its supervisor
    const int infoReads = countOf("Rsn");
    EXPECT_GE(infoReads, 1);
    cycles(10);
    EXPECT_EQ(countOf("Rsn"), infoReads);
    EXPECT_EQ(countOf("Psmgr;2"), 1);
    EXPECT_TRUE(manager_->IsManaged());
}

TEST_F(DeviceThreadTest, RefusedSupervisionModeSendsTheRecoveryAndRetries)
{
    printer().setReply("Psmgr;2", "ERR");
    manager_ = makeManager(true);
    ASSERT_TRUE(nuvtest::pollUntil([&] { return countOf("Psmgr;2") >= 2; }));
    const std::vector<std::string> sent = supervisionCommands();
    const std::vector<std::string> firstTry = {"Ppcid;PC1;12", "Psmgr;2", "Ppcid;0"};
    ASSERT_GE(sent.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 3), firstTry);
    EXPECT_EQ(sent[3], "Ppcid;PC1;12");
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Scs"), 0);
    EXPECT_FALSE(manager_->IsManaged());
    EXPECT_TRUE(log_.loggedContaining("[StartManagingTask::Run] Error sending cmd `Psmgr;2`!"));
    EXPECT_TRUE(log_.loggedContaining("[StartManagingTask::Run] cmdOnError return size=`2`, reply=`OK`"));
}

TEST_F(DeviceThreadTest, APrinterLockedByAnotherServiceGetsNothing)
{
    ASSERT_TRUE(printer().raiseFlag("INF_PCSVC_LOCKED"));
    manager_ = makeManager(true);
    ASSERT_TRUE(nuvtest::pollUntil([&] { return statusHas(flags::NUVARA_ESV_MANAGEMENT_DONE); }));
    cycles(5);
    manager_.reset();
    EXPECT_TRUE(supervisionCommands().empty());
}

// The service records the printers it supervises until their release; a
// lock that its record shows is its own from an earlier run, released and
// taken again.
TEST_F(DeviceThreadTest, TheRecordFollowsTheLockAndARecordedLockIsTakenBack)
{
    startManaged();
    EXPECT_TRUE(slice::device::SupervisionRecord::Has(kName));
    manager_.reset();
    EXPECT_FALSE(slice::device::SupervisionRecord::Has(kName));

    ASSERT_TRUE(slice::device::SupervisionRecord::Write(kName));
    ASSERT_TRUE(printer().raiseFlag("INF_PCSVC_LOCKED"));
    startManaged();
    EXPECT_TRUE(manager_->IsManaged());
    // The lock taken back: the printer's job, should the last run have left
    // one, cancelled first.
    std::vector<std::string> expected = kStartCommands;
    expected.insert(expected.end(), kStopCommands.begin(), kStopCommands.end());
    expected.push_back("Scs");
    expected.insert(expected.end(), kStopCommands.begin(), kStopCommands.end());
    expected.insert(expected.end(), kStartCommands.begin(), kStartCommands.end());
    EXPECT_EQ(supervisionCommands(), expected);
    EXPECT_TRUE(slice::device::SupervisionRecord::Has(kName));
}

// The last run ended in the middle of a card's print stream without
// releasing the printer: killed, or stopped while the printer could not
// answer its release. The printer no longer shows that job's session (it was
// switched off meanwhile, or the stop took it), but still reads the stream.
// The start cancels that stream before it releases the last run's lock: else
// the printer takes the release for the rest of the card and answers none of
// it, and the start waits out the whole command time-out.
class DeviceThreadAfterACutStream : public DeviceThreadTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(DeviceThreadAfterACutStream, TheStartCancelsTheStreamBeforeItsRelease)
{
    using slice::device::SupervisionRecord;
    const bool jobSessionRecorded = GetParam();
    const std::string file = nuvemu::TestPrintFile::standard(1);
    const std::size_t cut = file.find("</CARD>");
    ASSERT_NE(cut, std::string::npos);
    printer().exchange(file.substr(0, cut) + std::string(1, '\0'));
    ASSERT_TRUE(printer().state().job.following);
    const std::size_t streamCommands = printer().commands().size();
    ASSERT_TRUE(SupervisionRecord::Write(kName));
    if (jobSessionRecorded) {
        ASSERT_TRUE(SupervisionRecord::WriteJobSession(kName, 2));
    }
    ASSERT_TRUE(printer().raiseFlag("INF_PCSVC_LOCKED"));
    startManaged();
    EXPECT_TRUE(manager_->IsManaged());
    EXPECT_FALSE(printer().state().job.following);
    std::vector<std::string> expected = {"Scs"};
    expected.insert(expected.end(), kStopCommands.begin(), kStopCommands.end());
    expected.insert(expected.end(), kStartCommands.begin(), kStartCommands.end());
    EXPECT_EQ(supervisionCommands(streamCommands), expected);
    EXPECT_EQ(SupervisionRecord::JobSession(kName), 0);
}

INSTANTIATE_TEST_SUITE_P(LastRun, DeviceThreadAfterACutStream, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithItsJobSessionRecorded" : "WithItsLockOnly";
                         });

// A print job's claim records its session before the printer is asked and
// its release forgets it; while the record is this manager's own, the
// start's take-back leaves the job's session alone.
TEST_F(DeviceThreadTest, AJobSessionIsRecordedFromItsClaimToItsRelease)
{
    using slice::device::SupervisionRecord;
    manager_ = makeManager(false);
    const QString job("P/job");
    ASSERT_TRUE(manager_->Open(job));
    ASSERT_TRUE(manager_->Claim(job, 2, 180));
    EXPECT_EQ(printer().session(), 2);
    EXPECT_EQ(SupervisionRecord::JobSession(kName), 2);
    bool gaveBack = true;
    EXPECT_TRUE(manager_->TakeBackJobSession(&gaveBack));
    EXPECT_FALSE(gaveBack);
    EXPECT_EQ(printer().session(), 2);
    EXPECT_EQ(SupervisionRecord::JobSession(kName), 2);
    ASSERT_TRUE(manager_->Release(job));
    EXPECT_EQ(printer().session(), 0);
    EXPECT_EQ(SupervisionRecord::JobSession(kName), 0);
    // A task's session is no job's: nothing recorded.
    ASSERT_TRUE(manager_->Claim(job, 1, 45));
    EXPECT_EQ(SupervisionRecord::JobSession(kName), 0);
    manager_->Release(job);
}

// What the record file holds is read back only as a session number.
TEST_F(DeviceThreadTest, AJobSessionRecordIsReadOnlyAsASessionNumber)
{
    using slice::device::SupervisionRecord;
    ASSERT_TRUE(SupervisionRecord::WriteJobSession(kName, 65535));
    EXPECT_EQ(SupervisionRecord::JobSession(kName), 65535);
    EXPECT_FALSE(SupervisionRecord::Has(kName)) << "the lock's record is another file";
    const std::string path =
        nuvcore::SystemPaths::resolve(SupervisionRecord::kFolder, std::string(kName) + ".session");
    const struct
    {
        const char* text;
        unsigned short session;
    } cases[] = {{"2\n", 2},     {"180", 180}, {"", 0},     {"0\n", 0},
                 {"65536\n", 0}, {"-2\n", 0},  {"2x\n", 0}, {"x\n", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(path, std::ios::trunc) << c.text;
        EXPECT_EQ(SupervisionRecord::JobSession(kName), c.session);
    }
    SupervisionRecord::RemoveJobSession(kName);
    EXPECT_FALSE(std::filesystem::exists(path));
    SupervisionRecord::RemoveJobSession(kName); // nothing recorded: nothing to do
}

// The service's last run ended during a print job (killed): its lock and
// its job's session are still on the printer, both recorded. The start gives
// the session back and cancels the dead job before it takes the lock back,
// with no session time-out passing. A session the printer shows that is not
// the recorded one, or one without a record, belongs to another program and
// is left to it: the printer is not supervised while it holds it.
TEST_F(DeviceThreadTest, TheLastRunsJobSessionIsGivenBackBeforeTheStart)
{
    using slice::device::SupervisionRecord;
    struct Case
    {
        const char* name;
        unsigned short recorded; // 0: no record
        std::uint16_t held;
        bool givenBack;
    };
    const Case cases[] = {
        {"the last run's job session", 2, 2, true},
        {"another program's session", 2, 7, false},
        {"a job session without record", 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printer().clearRecord();
        ASSERT_TRUE(SupervisionRecord::Write(kName));
        ASSERT_TRUE(printer().raiseFlag("INF_PCSVC_LOCKED"));
        if (c.recorded != 0) {
            ASSERT_TRUE(SupervisionRecord::WriteJobSession(kName, c.recorded));
        }
        printer().holdSession(c.held, 180);
        manager_ = makeManager(true);
        if (c.givenBack) {
            ASSERT_TRUE(nuvtest::pollUntil([&] { return statusHas(flags::NUVARA_ESV_MANAGED); }));
            std::vector<std::string> expected = {"Scs"};
            expected.insert(expected.end(), kStopCommands.begin(), kStopCommands.end());
            expected.insert(expected.end(), kStartCommands.begin(), kStartCommands.end());
            EXPECT_EQ(supervisionCommands(), expected);
            const auto commands = printer().commands();
            const auto release =
                std::find_if(commands.begin(), commands.end(),
                             [](const std::string& command) { return command.rfind("Psid;0;", 0) == 0; });
            const auto claim = std::find(commands.begin(), commands.end(), "Psid;1;45");
            EXPECT_LT(release, claim) << "the job's session goes before the task claims the printer";
        } else {
            cycles(5);
            EXPECT_FALSE(statusHas(flags::NUVARA_ESV_MANAGED));
            EXPECT_EQ(printer().session(), c.held);
            EXPECT_TRUE(supervisionCommands().empty());
        }
        EXPECT_EQ(SupervisionRecord::JobSession(kName), 0);
        manager_.reset();
        printer().releaseSession();
        SupervisionRecord::Remove(kName);
    }
}

// At the service's end a client of the service that still holds the
// printer loses its session: the stop releases the printer at once.
TEST_F(DeviceThreadTest, TheLastStopOfTheServiceTakesThePrinterFromItsOwnClient)
{
    startManaged();
    ASSERT_TRUE(manager_->Open(QString("client")));
    ASSERT_TRUE(manager_->Claim(QString("client"), 0, 45));
    manager_->SetEndsWithService();
    manager_.reset();
    EXPECT_EQ(countOf("Psmgr;0"), 1);
    EXPECT_FALSE(printer().state().status.inf & 0x00400000u);
    EXPECT_FALSE(slice::device::SupervisionRecord::Has(kName));
}

TEST_F(DeviceThreadTest, StoppingSendsTheFourStopCommandsInOneExchange)
{
    startManaged();
    manager_.reset();
    int stops = 0;
    for (const nuvemu::Exchange& exchange : printer().exchanges()) {
        if (exchange.commands() == kStopCommands) {
            ++stops;
            EXPECT_NE(exchange.received.find("\x1BPpcid;0\r\x1BPsmgr;0\r\x1BMc;+;500\r\x1BMc;-;500\r"),
                      std::string::npos);
        }
    }
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(countOf("Psmgr;0"), 1);
    EXPECT_FALSE(printer().state().status.inf & 0x00400000u);
}

TEST_F(DeviceThreadTest, TheWishToBeManagedStopsAndResumesManagement)
{
    startManaged();
    manager_->SetShouldBeManaged(false);
    ASSERT_TRUE(nuvtest::pollUntil([&] { return !statusHas(flags::NUVARA_ESV_MANAGED); }));
    ASSERT_TRUE(nuvtest::pollUntil([&] { return countOf("Psmgr;0") == 1; }));
    EXPECT_TRUE(statusHas(flags::NUVARA_ESV_MANAGEMENT_DONE));
    // Wanted again: management is pending and taken up once more.
    manager_->SetShouldBeManaged(true);
    ASSERT_TRUE(nuvtest::pollUntil([&] { return statusHas(flags::NUVARA_ESV_MANAGED); }));
    EXPECT_EQ(countOf("Psmgr;2"), 2);
    manager_->SetShouldBeManaged(false);
    ASSERT_TRUE(nuvtest::pollUntil([&] { return !statusHas(flags::NUVARA_ESV_MANAGED); }));
    manager_.reset();
    EXPECT_EQ(countOf("Psmgr;0"), 2); // nothing more when the thread stops
}

TEST_F(DeviceThreadTest, SilenceRaisesOfflineUntilThePrinterAnswers)
{
    startManaged();
    printer().faultAlways(nuvemu::Fault::reset());
    ASSERT_TRUE(nuvtest::pollUntil([&] { return raised(5); }));
    EXPECT_FALSE(raised(7));
    EXPECT_FALSE(manager_->Open(QString("c1")));
    printer().clearFaults();
    ASSERT_TRUE(nuvtest::pollUntil([&] { return !raised(5); }));
    EXPECT_TRUE(
        log_.loggedContaining("[P] Device is now online and should be managed. Initializing management..."));
}

TEST_F(DeviceThreadTest, SleepThenSilenceIsFullSleepUntilThePrinterAnswers)
{
    startManaged();
    ASSERT_TRUE(printer().raiseFlag("INF_SLEEP_MODE"));
    cycles(2); // the thread's own status read has seen it
    printer().faultAlways(nuvemu::Fault::reset());
    ASSERT_TRUE(nuvtest::pollUntil([&] { return raised(7); }));
    printer().clearFaults();
    ASSERT_TRUE(printer().clearFlag("INF_SLEEP_MODE"));
    ASSERT_TRUE(nuvtest::pollUntil([&] { return !raised(7) && !raised(5); }));
    EXPECT_TRUE(manager_->IsManaged());
}

// The lock the printer reports after an offline spell is this thread's own:
// management is taken up again, not given up as another service's.
TEST_F(DeviceThreadTest, AfterSilenceOurOwnLockKeepsThePrinterManaged)
{
    startManaged();
    printer().faultAlways(nuvemu::Fault::reset());
    ASSERT_TRUE(nuvtest::pollUntil([&] { return raised(5); }));
    printer().clearFaults();
    ASSERT_TRUE(nuvtest::pollUntil([&] { return countOf("Psmgr;2") == 2; }));
    ASSERT_TRUE(nuvtest::pollUntil([&] {
        return !statusHas(flags::NUVARA_ESV_MANAGEMENT_INIT) && !statusHas(flags::NUVARA_ESV_OFFLINE);
    }));
    EXPECT_TRUE(manager_->IsManaged());
    EXPECT_EQ(countOf("Ppcid;PC1;12"), 2);
}

// A printer of the Montaro family: its status comes from its own binary
// requests, and nothing of the text protocol's supervision reaches it.
class MontaroDeviceThreadTest : public DeviceThreadTest
{
public:
    MontaroDeviceThreadTest()
    {
        model_ = NUVARA_MODEL_MONTARO;
        mtartest::makeMontaro(emu_);
    }
    bool blockHas(int state) const
    {
        slice::device::MontaroStateBits::Block block{};
        manager_->GetHardwareStatus(&block);
        const auto& states = slice::device::MontaroStateBits::States();
        const auto bit =
            std::find_if(states.begin(), states.end(),
                         [&](const slice::device::MontaroStateBits::Bit& b) { return b.value == state; });
        return bit != states.end() && (block[bit->byte] & bit->mask) != 0;
    }
};

TEST_F(MontaroDeviceThreadTest, ManagedOnItsStatusBlockWithoutSupervisionCommands)
{
    printer().update([](nuvemu::PrinterState& s) {
        s.montaro.setState(204, true);
        s.montaro.setOption("Laminator", true);
    });
    startManaged();
    EXPECT_TRUE(statusHas(flags::NUVARA_ESV_MANAGEMENT_DONE));
    EXPECT_FALSE(statusHas(flags::NUVARA_ESV_OFFLINE));
    EXPECT_TRUE(manager_->GetHardwareStatus().isOn(NUVARA_CFG_FLIP)) << "the family's words are kept";
    EXPECT_TRUE(blockHas(204));
    EXPECT_TRUE(manager_->IsOptionPresent(QString("Laminator")));
    EXPECT_FALSE(manager_->IsOptionPresent(QString("ISOMagEncoder")));
    // Every cycle reads the block again.
    printer().update([](nuvemu::PrinterState& s) { s.montaro.setState(204, false); });
    ASSERT_TRUE(nuvtest::pollUntil([&] { return !blockHas(204); }));
    // The information was read under a reservation of the printer's own, given back.
    ASSERT_TRUE(nuvtest::pollUntil([&] { return manager_->GetInfos().serialNumber == "MT000042"; }));
    EXPECT_FALSE(printer().state().montaro.reserved);
    EXPECT_NE(mtartest::lettersOf(printer().exchanges()).find('='), std::string::npos);

    manager_->SetShouldBeManaged(false);
    ASSERT_TRUE(nuvtest::pollUntil([&] { return !statusHas(flags::NUVARA_ESV_MANAGED); }));
    manager_->SetShouldBeManaged(true);
    ASSERT_TRUE(nuvtest::pollUntil([&] { return statusHas(flags::NUVARA_ESV_MANAGED); }));
    cycles(5);
    EXPECT_FALSE(statusHas(flags::NUVARA_ESV_MANAGEMENT_INIT)) << "no supervisor lock is awaited";
    manager_.reset();
    EXPECT_TRUE(supervisionCommands().empty());
    for (const nuvemu::Exchange& exchange : printer().exchanges()) {
        EXPECT_EQ(exchange.protocol, "montaro") << exchange.received;
    }
}

TEST_F(MontaroDeviceThreadTest, SilenceMarksItOfflineUntilItAnswers)
{
    startManaged();
    printer().faultAlways(nuvemu::Fault::reset());
    ASSERT_TRUE(nuvtest::pollUntil([&] { return raised(5); }));
    EXPECT_FALSE(manager_->Open(QString("c1")));
    printer().clearFaults();
    ASSERT_TRUE(nuvtest::pollUntil([&] { return !raised(5) && statusHas(flags::NUVARA_ESV_MANAGED); }));
    manager_.reset();
    EXPECT_TRUE(supervisionCommands().empty());
}

} // namespace
