// A normal run of each model whose PPD the suite ships, and of the Montaro
// family (its PPD is the tests' own): our card sent with `lp` through the real service to the emulated
// printer of that model (its emulator profile, behind a queue with its PPD),
// and a restart of a service killed while it supervised a Montaro printer.
// Nothing went wrong in either, so the service logs no error line. Each
// printer is supervised because the fixture asks for it (SUPERVISION.AddDevice):
// left to itself the service never supervises a Brisca, whose CUPS job is then
// canceled as it comes (CupsUnsupervisedJob).

#include "CupsPrintRoute.h"
#include "ManagedPrinterService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <ostream>
#include <regex>
#include <string>

namespace {

using nuvtest::CupsPrintRoute;
using nuvtest::ManagedPrinterService;

struct ModelRun
{
    const char* name;
    CupsPrintRoute::Printer printer;
    // The printer has a magnetic encoder, whose tracks the service's first
    // settings work sets in the queue.
    bool encoder = true;
};

void PrintTo(const ModelRun& run, std::ostream* out)
{
    *out << run.name;
}

std::string shipped(const char* ppd)
{
    return std::string(NUVSERVICE_SHIPPED_PPD_DIR) + "/" + ppd;
}

class CupsModelRun : public ::testing::TestWithParam<ModelRun>
{
protected:
    void SetUp() override { CupsPrintRoute::startService(service_, GetParam().printer); }

    std::unique_ptr<ManagedPrinterService> service_;
};

// True once the queue's default of `option` is `value` (lpoptions marks it with "*").
bool queueDefaultIs(const std::string& option, const std::string& value)
{
    const nuvtest::ProgramResult listed =
        nuvtest::runProgram("/usr/bin/lpoptions", {"-p", ManagedPrinterService::kPrinter, "-l"});
    const std::regex line("(^|\n)" + option + "/[^:]*:[^\n]* \\*" + value + "( |\n|$)");
    return std::regex_search(listed.out, line);
}

TEST_P(CupsModelRun, OneCardPrintsAndNoErrorIsLogged)
{
    // The service's first settings work on the printer it took hold of: its
    // rules set the magnetic tracks of the printer's encoder in the queue.
    // The card comes after that work, which a print job would put off.
    if (GetParam().encoder) {
        EXPECT_TRUE(ManagedPrinterService::pollEvery([] { return queueDefaultIs("GMagT1Encoding", "ISO1"); }))
            << nuvtest::runProgram("/usr/bin/lpoptions", {"-p", ManagedPrinterService::kPrinter, "-l"}).out;
    }
    std::string error;
    const int job = CupsPrintRoute::lp({}, &error);
    ASSERT_GT(job, 0) << error;
    service_->cupsd().waitForJobCompleted(job, std::chrono::seconds(120));
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] {
        return service_->printer().state().job.cardsDelivered >= 1;
    })) << service_->sliceLog();
    EXPECT_EQ(service_->printer().state().job.cardsDelivered, 1);
    EXPECT_EQ(CupsPrintRoute::jobState(job), IPP_JSTATE_COMPLETED) << service_->cupsd().errorLog();
    EXPECT_EQ(service_->errorLines(), "") << service_->sliceLog();
}

INSTANTIATE_TEST_SUITE_P(
    ShippedModels, CupsModelRun,
    ::testing::Values(ModelRun{"Corvel2", {"", shipped("nuvara-corvel2.ppd"), NUVARA_MODEL_CORVEL_2}},
                      ModelRun{
                          "Talmo2Expert",
                          {"talmo2-expert", shipped("nuvara-talmo2expert.ppd"), NUVARA_MODEL_TALMO_2_EXPERT}},
                      ModelRun{"Brisca", {"brisca", shipped("nuvara-brisca.ppd"), NUVARA_MODEL_BRISCA}},
                      ModelRun{"Montaro", {"montaro", "nuvara-montaro.ppd", NUVARA_MODEL_MONTARO}, false}),
    [](const ::testing::TestParamInfo<ModelRun>& info) { return std::string(info.param.name); });

// The service stopped while it supervises a Montaro printer, by a SIGKILL
// (the printer still holds what that service left there) or a SIGTERM, and
// started again: it takes the printer back without an error line.
class MontaroRestart : public ::testing::TestWithParam<int>
{
};

TEST_P(MontaroRestart, TheRestartedServiceLogsNoError)
{
    if (!ManagedPrinterService::runsHere())
        return;
    std::unique_ptr<ManagedPrinterService> service = ManagedPrinterService::realMontaroService();
    const std::string started = service->startSupervised();
    ASSERT_TRUE(started.empty()) << started;
    if (GetParam() == SIGKILL)
        service->kill();
    else
        ASSERT_EQ(service->stop(), 0) << service->sliceLog();
    const std::string restarted = service->startAgain();
    ASSERT_TRUE(restarted.empty()) << restarted;
    const std::string supervised = service->supervise();
    ASSERT_TRUE(supervised.empty()) << supervised;
    EXPECT_EQ(service->errorLines(), "") << service->sliceLog();
}

INSTANTIATE_TEST_SUITE_P(Signals, MontaroRestart, ::testing::Values(SIGKILL, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGKILL ? "Killed" : "Terminated");
                         });

} // namespace
