// A CUPS job end to end: `lp` on a private cupsd queue whose device URI is
// "nuvsrv:/" and the emulated printer's own URI; CUPS's filters make the
// raster, nuvrasterizer the bundle stream and the nuvsrv back end hands it
// to the real service, which prints the card on the emulator it supervises.

#include "ManagedPrinterService.h"

#include <nuvtest/ChildProcess.h>
#include <nuvtest/Files.h>
#include <nuvtest/Skip.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using nuvtest::ManagedPrinterService;

class CupsPrintRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string reason = ManagedPrinterService::unavailableReason();
        if (!reason.empty()) {
            if (nuvtest::runningInCi())
                FAIL() << "fixture unavailable on the CI machine: " << reason;
            GTEST_SKIP() << reason;
        }
        service_ = std::make_unique<ManagedPrinterService>(
            "", "TRMXService.enableTelemetry = false\nResourceServer.pipeaddr = NuvCmdServerResources00\n",
            NUVSERVICE_PROGRAM);
        service_->writeDefaultOptions("GRibbonType\nRC_YMCKO\n");
        // The emulator does not model the raw-data synchronisation flag that
        // the job's checkpoints wait for, nor the extended resolution.
        for (const char* flag : {"INF_SYNCH_CARDELO", "CFG_EXTENDED_RESOLUTION"})
            ASSERT_TRUE(service_->printer().raiseFlag(flag)) << flag;
        const std::string failure = service_->startSupervised();
        ASSERT_TRUE(failure.empty()) << failure;

        const nuvtest::TestRoot& root = service_->service().root();
        // Our PPD names the service "Trmx2Server" "00": its sockets under
        // those names lead to the fixture's service.
        const std::string run = root.real("/var/run/");
        std::filesystem::create_symlink(run + ManagedPrinterService::kPipe + std::string(".sock"),
                                        run + "Trmx2Server00.sock");
        std::filesystem::create_symlink(run + "NuvCmdServerResources00.sock",
                                        run + "Trmx2ServerResources00.sock");
        // CUPS runs filters and back ends as lp: the way to the sockets must let it through.
        for (const std::string& folder : {root.base(), root.root(), root.real("/var"), run})
            ::chmod(folder.c_str(), 0711);

        auto& cupsd = service_->cupsd();
        cupsd.installFilter("nuvrasterizer", wrapper("nuvrasterizer.sh", NUVSERVICE_RASTERIZER));
        cupsd.installBackend("nuvsrv", wrapper("nuvsrv.sh", NUVSERVICE_BACKEND));
        const nuvtest::ProgramResult changed =
            nuvtest::runProgram("/usr/sbin/lpadmin", {"-p", ManagedPrinterService::kPrinter, "-v",
                                                      "nuvsrv:/" + service_->emulator().uri()});
        ASSERT_EQ(changed.exitCode, 0) << changed.err;
    }

    // A script that runs `program` inside the service's root (CUPS gives its
    // helpers a clean environment).
    std::string wrapper(const std::string& name, const std::string& program) const
    {
        const std::string path = service_->cupsd().folder() + "/" + name;
        nuvtest::writeFile(path, "#!/bin/sh\n[ $# -eq 0 ] && exec " + program + "\nNUVARA_ROOT=" +
                                     service_->service().root().root() + " exec " + program + " \"$@\"\n");
        ::chmod(path.c_str(), 0755);
        return path;
    }

    // Sends a file with lp; the CUPS job id.
    int lp(const std::vector<std::string>& options)
    {
        std::vector<std::string> args = {"-d", ManagedPrinterService::kPrinter};
        for (const std::string& option : options) {
            args.push_back("-o");
            args.push_back(option);
        }
        args.push_back(NUVSERVICE_CARD_PDF);
        const nuvtest::ProgramResult sent = nuvtest::runProgram("/usr/bin/lp", args);
        EXPECT_EQ(sent.exitCode, 0) << sent.err;
        std::smatch match;
        static const std::regex id(R"(request id is \S+-(\d+))");
        return std::regex_search(sent.out, match, id) ? std::stoi(match[1]) : -1;
    }

    int cardsDelivered() const { return service_->printer().state().job.cardsDelivered; }

    std::unique_ptr<ManagedPrinterService> service_;
};

TEST_F(CupsPrintRoad, LpPrintsOneCardThroughTheBackEndAndTheService)
{
    const int job = lp({});
    ASSERT_GT(job, 0);
    service_->cupsd().waitForJobCompleted(job, std::chrono::seconds(120));
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return cardsDelivered() >= 1; }))
        << service_->sliceLog();
    EXPECT_EQ(cardsDelivered(), 1);

    // The job is gone from the service.
    EXPECT_NE(ManagedPrinterService::errorCode(service_->ask("PrintSlice.GetJobId", R"({"content":"P"})")),
              0);

    // Two-sided: still one card (its back white).
    const int duplex = lp({"sides=two-sided-long-edge"});
    ASSERT_GT(duplex, 0);
    service_->cupsd().waitForJobCompleted(duplex, std::chrono::seconds(120));
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return cardsDelivered() >= 2; }))
        << service_->sliceLog();
    EXPECT_EQ(cardsDelivered(), 2);
}

} // namespace
