// Magnetic tracks sent with lp, end to end: our raster filter and back end
// on a private cupsd queue in front of the real service and the emulated
// printer, for a standard-family printer (Corvel 2) and a retransfer one
// (Montaro). A track that its format cannot hold ends the job at once,
// canceled and never sent again, with a reason that names the track and its
// limit in `lpstat -l`; a track that fits reaches the printer.

#include "CupsPrintRoute.h"
#include "ManagedPrinterService.h"

#include <nuvtest/ChildProcess.h>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using nuvtest::ManagedPrinterService;

struct Family
{
    const char* name;
    const char* profile; // the emulator's, empty for its default printer
    const char* ppd;
    nuvara_model_e model;
    const char* defaultOptions; // the model's default options in the service
};

const Family kFamilies[] = {
    {"Corvel2", "", "nuvara-corvel2.ppd", NUVARA_MODEL_CORVEL_2, "GRibbonType\nRC_YMCKO\n"},
    {"Montaro", "montaro", "nuvara-montaro.ppd", NUVARA_MODEL_MONTARO, "GRibbonType\nRC_YMCK_A\n"},
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

class CupsMagneticTrack : public ::testing::TestWithParam<Family>
{
protected:
    void SetUp() override
    {
        const std::string reason = ManagedPrinterService::unavailableReason();
        if (!reason.empty())
            NUVTEST_SKIP_UNLESS_CI(reason);
        const Family& family = GetParam();
        service_ = std::make_unique<ManagedPrinterService>("", nuvtest::CupsPrintRoute::kProperties,
                                                           NUVSERVICE_PROGRAM, family.profile, family.ppd,
                                                           family.model);
        if (montaro()) {
            service_->printer().update([](nuvemu::PrinterState& s) {
                s.montaro.restartMs = 0;
                EXPECT_TRUE(s.montaro.setOption("ISOMagEncoder", true));
            });
        }
        // A job whose back end failed would be sent again after 2 s, as
        // Debian's scheduler sends it again after its own interval.
        service_->cupsd().setErrorPolicy("retry-job", std::chrono::seconds(2));
        const std::string failure = nuvtest::CupsPrintRoute::start(*service_);
        ASSERT_TRUE(failure.empty()) << failure;
        service_->writeDefaultOptions(family.defaultOptions);
    }

    bool montaro() const { return GetParam().model == NUVARA_MODEL_MONTARO; }
    int cardsDelivered() const { return service_->printer().state().job.cardsDelivered; }

    static int finalJobState(int job) { return nuvtest::CupsPrintRoute::finalJobState(job); }

    // What `lpstat -l` tells of the queue's ended jobs.
    static std::string lpstatEndedJobs()
    {
        const nuvtest::ProgramResult listed = nuvtest::runProgram(
            "/usr/bin/lpstat", {"-W", "completed", "-l", "-o", ManagedPrinterService::kPrinter});
        return listed.out + listed.err;
    }

    std::unique_ptr<ManagedPrinterService> service_;
};

TEST_P(CupsMagneticTrack, ATrackItsFormatCannotHoldEndsTheJobAtOnceWithItsReason)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> options;
        const char* reason;
    };
    const Case cases[] = {
        {"track 2 of 45 digits",
         {"GMagT2Encoding=ISO2", "Track2Data=" + std::string(45, '7')},
         "Magnetic track 2 (ISO2) takes at most 37 characters; Track2Data has 45: job canceled"},
        {"track 1 of 90 characters",
         {"Track1Data=" + std::string(90, 'N')},
         "Magnetic track 1 (ISO1) takes at most 76 characters; Track1Data has 90: job canceled"},
        {"track 3 with a letter",
         {"GMagT3Encoding=ISO3", "Track3Data=1234X"},
         "Magnetic track 3 (ISO3) takes only digits and : ; < = > ? ('0' to '?'); Track3Data has 'X' at "
         "character 5: job canceled"},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // A Montaro encodes a track only in its own formats: without one, the
    // card would print without its track.
    if (montaro()) {
        all.push_back(
            {"track 1 without an encoding",
             {"Track1Data=NUVARA42"},
             "Magnetic track 1 is encoded by this printer only as ISO1, JIS1, JIS2 (GMagT1Encoding), "
             "not NONE: job canceled"});
    }
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        std::string error;
        const int job = nuvtest::CupsPrintRoute::lp(c.options, &error);
        ASSERT_GT(job, 0) << error;
        EXPECT_EQ(finalJobState(job), IPP_JSTATE_CANCELED) << service_->cupsd().errorLog();
        const std::string listed = lpstatEndedJobs();
        EXPECT_NE(listed.find(c.reason), std::string::npos) << listed << service_->cupsd().errorLog();
        // Its back end ended once: the job was not sent again. (A queue
        // change that the service makes as it starts may restart a job
        // that has just started, before its back end has ended.)
        EXPECT_EQ(service_->cupsd().timesLogged(job, "Backend returned status"), 1u)
            << service_->cupsd().errorLog();
        EXPECT_EQ(service_->cupsd().timesLogged(job, "Backend returned status 5 (cancel job)"), 1u);
    }
    EXPECT_EQ(cardsDelivered(), 0);
    // The service never met these jobs' options, nor a job of them.
    EXPECT_EQ(service_->errorLines(), "") << service_->sliceLog();
}

TEST_P(CupsMagneticTrack, ATrackThatFitsReachesThePrinter)
{
    const std::string digits = "1234567890123456789012345678901234567"; // 37, the most of ISO2
    std::string error;
    const int job = nuvtest::CupsPrintRoute::lp({"GMagT2Encoding=ISO2", "Track2Data=" + digits}, &error);
    ASSERT_GT(job, 0) << error;
    EXPECT_EQ(finalJobState(job), IPP_JSTATE_COMPLETED)
        << service_->cupsd().errorLog() << service_->sliceLog();
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return cardsDelivered() >= 1; }))
        << service_->sliceLog();
    EXPECT_EQ(cardsDelivered(), 1);
    const nuvemu::PrinterState state = service_->printer().state();
    if (montaro()) {
        const std::vector<std::string>& sent = state.montaro.passThrough;
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "M2,37." + digits), 1)
            << ::testing::PrintToString(sent);
    } else {
        EXPECT_NE(state.job.streamReceived.find("\x1b"
                                                "Dm;2;" +
                                                digits + "\r"),
                  std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, CupsMagneticTrack, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
