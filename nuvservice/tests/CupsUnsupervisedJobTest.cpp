// A CUPS job for a printer that the service does not supervise: a Brisca
// (a model the service never takes on its own), a printer whose supervision
// is switched off in its configuration folder, and one that another service
// holds. The service refuses the job as it comes, so the back end cancels it
// in CUPS with the reason instead of leaving it to wait for a supervision
// that never comes and then fail, to be sent again and again.

#include "CupsPrintRoute.h"
#include "ManagedPrinterService.h"

#include <nuvtest/Files.h>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

namespace {

using nuvtest::CupsPrintRoute;
using nuvtest::ManagedPrinterService;

struct UnsupervisedPrinter
{
    const char* name;
    CupsPrintRoute::Printer printer;
    // Done on the printer and its root before the service starts.
    std::function<void(ManagedPrinterService&)> prepare;
};

void PrintTo(const UnsupervisedPrinter& printer, std::ostream* out)
{
    *out << printer.name;
}

CupsPrintRoute::Printer unsupervised(const char* profile, const std::string& ppd, nuvara_model_e model)
{
    return {profile, ppd, model, false};
}

class CupsUnsupervisedJob : public ::testing::TestWithParam<UnsupervisedPrinter>
{
protected:
    void SetUp() override { CupsPrintRoute::startService(service_, GetParam().printer, GetParam().prepare); }

    // The service log's lines that tell a refused job.
    int refusals() const
    {
        int count = 0;
        std::istringstream log(service_->sliceLog());
        for (std::string line; std::getline(log, line);)
            count += line.find("[P is not supervised: print job refused]") != std::string::npos ? 1 : 0;
        return count;
    }

    std::unique_ptr<ManagedPrinterService> service_;
};

TEST_P(CupsUnsupervisedJob, TheJobIsCanceledAtOnceWithItsReason)
{
    // The service has taken its decision on the printer (a job sent before
    // that waits for it).
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] {
        return service_->ask("SUPERVISION.GetInfos", "").find(R"("minor":"PRINTER_NOT_SUPERVISED")") !=
               std::string::npos;
    })) << service_->ask("SUPERVISION.GetInfos", "");
    std::string error;
    const int job = CupsPrintRoute::lp({}, &error);
    ASSERT_GT(job, 0) << error;
    EXPECT_EQ(CupsPrintRoute::finalJobState(job), IPP_JSTATE_CANCELED)
        << service_->cupsd().errorLog() << service_->sliceLog();
    const std::string reason = CupsPrintRoute::jobMessage(job);
    EXPECT_NE(reason.find("The printer P is not supervised by the Nuvara service"), std::string::npos)
        << reason;
    EXPECT_NE(reason.find(": job canceled"), std::string::npos) << reason;
    // Refused once, as it came: the service made no job of it, and nothing
    // of it reached the printer.
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return refusals() > 0; })) << service_->sliceLog();
    EXPECT_EQ(refusals(), 1) << service_->sliceLog();
    EXPECT_NE(ManagedPrinterService::errorCode(service_->ask("PrintSlice.GetJobId", R"({"content":"P"})")),
              0);
    const nuvemu::JobState printed = service_->printer().state().job;
    EXPECT_EQ(printed.cardsFed, 0);
    EXPECT_EQ(printed.facesPrinted, 0);
    EXPECT_TRUE(printed.ledger.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Printers, CupsUnsupervisedJob,
    ::testing::Values(UnsupervisedPrinter{"Brisca",
                                          unsupervised("brisca",
                                                       std::string(NUVSERVICE_SHIPPED_PPD_DIR) +
                                                           "/nuvara-brisca.ppd",
                                                       NUVARA_MODEL_BRISCA),
                                          nullptr},
                      UnsupervisedPrinter{"SupervisionSwitchedOff",
                                          unsupervised("", "nuvara-corvel2.ppd", NUVARA_MODEL_CORVEL_2),
                                          [](ManagedPrinterService& service) {
                                              const std::string folder =
                                                  service.service().root().real("/etc/printers/P");
                                              std::filesystem::create_directories(folder);
                                              nuvtest::writeFile(folder + "/PrinterIsManaged", "0\n");
                                          }},
                      UnsupervisedPrinter{"HeldByAnotherService",
                                          unsupervised("", "nuvara-corvel2.ppd", NUVARA_MODEL_CORVEL_2),
                                          [](ManagedPrinterService& service) {
                                              ASSERT_TRUE(service.printer().raiseFlag("INF_PCSVC_LOCKED"));
                                          }}),
    [](const ::testing::TestParamInfo<UnsupervisedPrinter>& info) { return std::string(info.param.name); });

} // namespace
