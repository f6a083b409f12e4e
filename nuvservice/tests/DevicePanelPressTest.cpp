// Presses of the printer's panel buttons in the print job's status maps: the
// printer shows a press in one status reply only, whichever reader takes
// it; the Device slice keeps it for the job that holds the printer and
// gives it to the job's status request once.

#include "DeviceSliceFixture.h"

#include "slice/device/DeviceStatus.h"
#include <nuvcore/slice/SlicesDevices_Mcl_BaseObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_ClaimObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_OpenObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_SendObject.h>
#include <nuvcore/slice/SlicesDevices_Status_AnswerFromGetObject.h>
#include <nuvcore/slice/SlicesDevices_Status_BaseObject.h>

#include <string>
#include <vector>

namespace {

using slice::device::NUVARA_ESV_MANAGED;
namespace ids = nuvcore::slice;

// The buttons with their printer flags and the states of the status map.
struct Button
{
    const char* name;
    nuvara_flag_e flag;
    int state;
};
const Button kButtons[] = {
    {"OK", NUVARA_INF_LCD_BUT_OK, 158},
    {"RETRY", NUVARA_INF_LCD_BUT_RETRY, 159},
    {"CANCEL", NUVARA_INF_LCD_BUT_CANCEL, 160},
};

enum class Act
{
    JobClaims,     // the print job opens and claims the forced session
    NextJobClaims, // another print job does the same
    OtherClaims,   // a reservation of another program (session 0)
    JobReleases,
    JobCloses,
    ThreadShows,  // the device thread stores a status showing `buttons` ("" none)
    Press,        // the operator presses `buttons` on the printer
    JobRefreshes, // the job's own status read on the shared link
    JobSends,     // a command of the job, whose answer carries the status
    JobGets,      // the job's status map raises exactly `buttons`
    CacheShows,   // the cached status, as every other reader sees it, shows `buttons`
};

struct Step
{
    Act act;
    std::string buttons; // names joined by ","
};

struct PressCase
{
    const char* name;
    std::vector<Step> steps;
};

const std::vector<PressCase> kCases = {
    {"ASupervisionReadThenTheJobsReadDeliversOnce",
     {{Act::JobClaims, ""},
      {Act::ThreadShows, "RETRY"},
      {Act::JobGets, "RETRY"},
      {Act::CacheShows, "RETRY"},
      {Act::JobGets, ""}}},
    {"TheJobsOwnReadTakesThePressFromThePrinter",
     {{Act::JobClaims, ""},
      {Act::Press, "RETRY"},
      {Act::JobRefreshes, ""},
      {Act::ThreadShows, ""},
      {Act::JobGets, "RETRY"},
      {Act::JobGets, ""}}},
    {"ACommandsAnswerTakesThePress",
     {{Act::JobClaims, ""},
      {Act::Press, "OK"},
      {Act::JobSends, ""},
      {Act::JobGets, "OK"},
      {Act::JobGets, ""}}},
    {"AStatusTheThreadStoresAgainIsTheSamePress",
     {{Act::JobClaims, ""},
      {Act::ThreadShows, "CANCEL"},
      {Act::JobGets, "CANCEL"},
      {Act::ThreadShows, "CANCEL"},
      {Act::JobGets, ""},
      {Act::ThreadShows, ""},
      {Act::ThreadShows, "CANCEL"},
      {Act::JobGets, "CANCEL"}}},
    {"PressesOfTwoButtonsWaitTogether",
     {{Act::JobClaims, ""},
      {Act::ThreadShows, "OK"},
      {Act::ThreadShows, ""},
      {Act::ThreadShows, "CANCEL"},
      {Act::JobGets, "OK,CANCEL"},
      {Act::JobGets, ""}}},
    {"APressWithNoJobIsNeverDelivered",
     {{Act::ThreadShows, "RETRY"},
      {Act::JobGets, ""},
      {Act::JobClaims, ""},
      {Act::ThreadShows, "RETRY"},
      {Act::JobGets, ""}}},
    {"AnotherProgramsReservationKeepsNothing",
     {{Act::OtherClaims, ""},
      {Act::ThreadShows, "RETRY"},
      {Act::ThreadShows, ""},
      {Act::JobClaims, ""},
      {Act::JobGets, ""}}},
    {"TheJobsReleaseDropsItsKeptPress",
     {{Act::JobClaims, ""},
      {Act::ThreadShows, "CANCEL"},
      {Act::JobReleases, ""},
      {Act::JobClaims, ""},
      {Act::JobGets, ""}}},
    {"TheJobsCloseDropsItsKeptPress",
     {{Act::JobClaims, ""}, {Act::ThreadShows, "CANCEL"}, {Act::JobCloses, ""}, {Act::JobGets, ""}}},
    {"TheNextJobsClaimDropsTheKeptPress",
     {{Act::JobClaims, ""}, {Act::ThreadShows, "OK"}, {Act::NextJobClaims, ""}, {Act::JobGets, ""}}},
};

void PrintTo(const PressCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<std::string> split(const std::string& names)
{
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < names.size()) {
        const std::size_t comma = names.find(',', at);
        const std::size_t end = comma == std::string::npos ? names.size() : comma;
        out.push_back(names.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

class DevicePanelPressTest : public devicetest::DeviceSliceTest,
                             public ::testing::WithParamInterface<PressCase>
{
public:
    void SetUp() override
    {
        ASSERT_EQ(startSlice(), 0);
        manager().AddDevice("P", true);
        setStatus("P", {NUVARA_ESV_MANAGED});
    }

    // Pushes the record as its pushers do (the in-object points at it).
    template <typename Record>
    int push(int method, Record record)
    {
        Poco::Any out;
        const int result = DeviceSliceTest::push(method, &record, &out);
        release(&out);
        return result;
    }
    void claim(const char* client, int session)
    {
        ASSERT_EQ(push(ids::DeviceSlice_Mcl_Open, ids::SlicesDevices_Mcl_OpenObject{"P", client}), 0);
        ASSERT_EQ(
            push(ids::DeviceSlice_Mcl_Claim, ids::SlicesDevices_Mcl_ClaimObject{"P", client, session, 45}),
            0);
    }
    void threadShows(const std::string& buttons)
    {
        std::vector<nuvara_flag_e> flags;
        for (const Button& button : kButtons) {
            for (const std::string& name : split(buttons)) {
                if (name == button.name) {
                    flags.push_back(button.flag);
                }
            }
        }
        setStatus("P", {NUVARA_ESV_MANAGED}, flags);
    }
    void jobSends()
    {
        const std::string command = "\x1bRsn\r";
        ASSERT_EQ(push(ids::DeviceSlice_Mcl_Send,
                       ids::SlicesDevices_Mcl_SendObject{
                           "P", "job", nuvcore::type::DeviceComSessionAction::DCSA_SEND,
                           reinterpret_cast<const unsigned char*>(command.data()),
                           static_cast<std::uint32_t>(command.size())}),
                  0);
    }
    // The buttons raised in the job's status map, in the order of their states.
    std::string jobGets()
    {
        Poco::Any out;
        ids::SlicesDevices_Status_BaseObject request{"P"};
        if (DeviceSliceTest::push(ids::DeviceSlice_Status_Get, &request, &out) != 0) {
            return "(no map)";
        }
        auto* answer = Poco::AnyCast<ids::SlicesDevices_Status_AnswerFromGetObject*>(out);
        std::string raised;
        for (const Button& button : kButtons) {
            const auto found =
                answer->status->find(static_cast<nuvcore::type::DeviceStatusEnum>(button.state));
            if (found != answer->status->end() && found->second->IsRaised()) {
                raised += (raised.empty() ? "" : ",") + std::string(button.name);
            }
        }
        for (auto& entry : *answer->status) {
            delete entry.second;
        }
        delete answer->status;
        release(&out);
        return raised;
    }
    std::string cacheShows()
    {
        const nuvara::NuvHwStatus status = manager().GetDevice(QString("P"))->GetHardwareStatus();
        std::string shown;
        for (const Button& button : kButtons) {
            if (status.isOn(button.flag)) {
                shown += (shown.empty() ? "" : ",") + std::string(button.name);
            }
        }
        return shown;
    }

    void run(const Step& step)
    {
        switch (step.act) {
        case Act::JobClaims:
            claim("job", 2);
            break;
        case Act::NextJobClaims:
            claim("next-job", 2);
            break;
        case Act::OtherClaims:
            claim("program", 0);
            break;
        case Act::JobReleases:
            ASSERT_EQ(push(ids::DeviceSlice_Mcl_Release, ids::SlicesDevices_Mcl_BaseObject{"P", "job"}), 0);
            break;
        case Act::JobCloses:
            ASSERT_EQ(push(ids::DeviceSlice_Mcl_Close, ids::SlicesDevices_Mcl_BaseObject{"P", "job"}), 0);
            break;
        case Act::ThreadShows:
            threadShows(step.buttons);
            break;
        case Act::Press:
            ASSERT_TRUE(printer().pressButton(step.buttons));
            break;
        case Act::JobRefreshes:
            ASSERT_EQ(push(ids::DeviceSlice_Status_Refresh, ids::SlicesDevices_Status_BaseObject{"P"}), 0);
            break;
        case Act::JobSends:
            jobSends();
            break;
        case Act::JobGets:
            EXPECT_EQ(jobGets(), step.buttons);
            break;
        case Act::CacheShows:
            EXPECT_EQ(cacheShows(), step.buttons);
            break;
        }
    }
};

TEST_P(DevicePanelPressTest, ReachesTheJobOnce)
{
    const std::vector<Step>& steps = GetParam().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        run(steps[i]);
        if (HasFatalFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, DevicePanelPressTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PressCase>& info) { return info.param.name; });

} // namespace
