// The Resource slice's start-up clean-up in the real service, against a
// private cupsd: records go only with the printer's configuration.

#include "ManagedPrinterService.h"
#include "ResourceFileSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

using nuvtest::ManagedPrinterService;
using nuvtest::ServiceProcess;
using resourcetest::record;

// At start-up the printer "Off" has its queue but its device does not answer
// and nothing is detected yet; "Gone" has no queue any more. The clean-up
// (after 300 ms: once the slices are on the bus, before the first detection,
// which the service starts a second after start-up) keeps the records of
// "Off" and deletes those of "Gone".
TEST(ResourceCleanupProcess, APrinterOffAtStartUpKeepsItsRecords)
{
    if (!ManagedPrinterService::runsHere())
        return;
    nuvtest::PrivateCupsd cupsd;
    cupsd.start();
    const nuvtest::ProgramResult added = nuvtest::runProgram(
        "/usr/sbin/lpadmin",
        {"-p", "Off", "-E", "-v", "socket://127.0.0.1:" + std::to_string(nuvtest::freePort()), "-P",
         std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd"});
    ASSERT_EQ(added.exitCode, 0) << added.err;

    ServiceProcess service(NUVSERVICE_PROGRAM, "",
                           std::string(ServiceProcess::kProperties) +
                               "RequestServer.pipeaddr = CleanupServer00\n"
                               "ResourceServer.pipeaddr = CleanupServerResources00\n"
                               "ServiceAddOnManager.enabled = false\n"
                               "TRMXService.enableTelemetry = false\n"
                               "ResourceManager.cleanupdelay = 300\n");
    const std::string file = service.root().real("/opt/nuvara/etc/PermanentResources/PermanentResources");
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    nuvtest::writeFile(file,
                       record("COUNTERS_Gone", "Gone", 16, "7") + record("COUNTERS_Off", "Off", 16, "5"));

    ASSERT_GT(service.start(), 0);
    ASSERT_TRUE(service.waitForLog("[Deleting the resources of Gone: the printer is no longer configured]"))
        << service.log();
    ASSERT_TRUE(service.waitForLog("[Keeping the resources of Off: its print queue exists]"))
        << service.log();
    service.signal(SIGTERM);
    EXPECT_EQ(service.wait(), 0);

    const std::string saved = nuvtest::readFile(file);
    EXPECT_NE(saved.find(record("COUNTERS_Off", "Off", 16, "5")), std::string::npos);
    EXPECT_EQ(saved.find("COUNTERS_Gone"), std::string::npos);
}
