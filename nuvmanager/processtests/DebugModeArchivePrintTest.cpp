// The support tools' log archive after a card printed through CUPS with the
// driver's log on: `lp` on the private cupsd's queue, our filter and back
// end, the real service printing on the emulated printer. The archive's
// "driver" folder then holds the driver's lines of the scheduler's error log
// and the back end's bundle dump, found from the scheduler's own
// cups-files.conf, and nothing of another job in the scheduler's temporary
// folder.
#include "DebugMode.h"

#include "CupsPrintRoute.h"
#include "ManagedPrinterService.h"
#include "ProcessKit.h"

#include <nuvtest/ChildProcess.h>
#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include <sys/stat.h>

namespace {

using nuvtest::CupsPrintRoute;
using nuvtest::ManagedPrinterService;

// A guard against a hang, never a measure: the service and CUPS run in real time.
constexpr int kHangGuardMs = 120000;

// The names of the archive's entries, as `unzip -Z1` lists them.
std::set<std::string> entriesOf(const std::string& archive)
{
    const nuvtest::ProgramResult listed = nuvtest::runProgram("/usr/bin/unzip", {"-Z1", archive});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    std::set<std::string> names;
    std::istringstream lines(listed.out);
    for (std::string line; std::getline(lines, line);) {
        names.insert(line);
    }
    return names;
}

// One entry's bytes, as `unzip -p` extracts them.
std::string entryOf(const std::string& archive, const std::string& name)
{
    const nuvtest::ProgramResult extracted = nuvtest::runProgram("/usr/bin/unzip", {"-p", archive, name});
    EXPECT_EQ(extracted.exitCode, 0) << extracted.err;
    return extracted.out;
}

std::uint32_t wordAt(const std::string& bytes, std::size_t at)
{
    std::uint32_t word = 0;
    for (int i = 3; i >= 0; --i) {
        word = (word << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return word;
}

TEST(DebugModeArchivePrint, TheDriverFolderHoldsWhatTheDriverWroteForAPrintedCard)
{
    PROCESSTEST_REQUIRE_SERVICE();
    ManagedPrinterService service("", CupsPrintRoute::kProperties, NUVSERVICE_PROGRAM);
    const std::string failure = CupsPrintRoute::start(service);
    ASSERT_TRUE(failure.empty()) << failure;
    const nuvtest::TestRoot& root = service.service().root();
    nuvtest::PrivateCupsd& cupsd = service.cupsd();

    // The driver's log on for the filter and the back end, and the back
    // end's bundle dump, which the file's presence switches on (CUPS runs
    // both as lp).
    nuvtest::writeFile(root.real("/etc/printers/driver.conf"), "KVDDRVK = 1\nKVDLM = 1\n");
    const std::string dumpFolder = root.real("/var/spool/cups/tmp");
    std::filesystem::create_directories(dumpFolder);
    nuvtest::writeFile(dumpFolder + "/lmBundle.bdl", "");
    ::chmod((dumpFolder + "/lmBundle.bdl").c_str(), 0666);
    // CUPS's configuration where the manager reads it: the scheduler's own.
    std::filesystem::create_directories(root.real("/etc/cups"));
    std::filesystem::copy_file(cupsd.folder() + "/cups-files.conf", root.real("/etc/cups/cups-files.conf"));
    // Another user's file in the scheduler's temporary folder.
    const std::string foreign = cupsd.folder() + "/spool/tmp/0a1b2c3d4e5f";
    nuvtest::writeFile(foreign, "another user's job");

    std::string error;
    const int job = CupsPrintRoute::lp({}, &error);
    ASSERT_GT(job, 0) << error;
    cupsd.waitForJobCompleted(job, std::chrono::milliseconds(kHangGuardMs));

    QTemporaryDir chosen;
    const std::string archive = chosen.path().toStdString() + "/logs.zip";
    ASSERT_TRUE(DebugMode::writeArchive(QString::fromStdString(archive)));

    std::set<std::string> driver;
    for (const std::string& name : entriesOf(archive)) {
        if (name.rfind("driver/", 0) == 0) {
            driver.insert(name);
        }
    }
    EXPECT_EQ(driver, (std::set<std::string>{"driver/cups-error_log", "driver/lmBundle.bdl"}))
        << "the filter and the back end log to CUPS's error log, not to files of their own";

    // The driver's lines of this job, tagged by the filter and by the back
    // end; none of the scheduler's own.
    const std::string lines = entryOf(archive, "driver/cups-error_log");
    const std::string jobTag = "[Job " + std::to_string(job) + "] ";
    for (const char* expected :
         {"[NUVARA RASTER] Nuvara raster started !", "[NUVARA RASTER] Nuvara raster End",
          "[NUVARA MONITOR] [nuvsrv] [Job ended with status 0]"}) {
        EXPECT_NE(lines.find(jobTag + expected), std::string::npos) << expected << "\n" << lines;
    }
    std::istringstream stream(lines);
    for (std::string line; std::getline(stream, line);) {
        EXPECT_TRUE(line.find("] [NUVARA RASTER] ") != std::string::npos ||
                    line.find("] [NUVARA MONITOR] ") != std::string::npos)
            << line;
        EXPECT_EQ(line.find("job-printer-state-message"), std::string::npos) << "cupsd's own line: " << line;
    }

    // The dump holds the job's bundles, each its total length and type.
    const std::string dump = entryOf(archive, "driver/lmBundle.bdl");
    EXPECT_EQ(dump, nuvtest::readFile(dumpFolder + "/lmBundle.bdl"));
    ASSERT_GE(dump.size(), 8u);
    std::size_t at = 0;
    int bundles = 0;
    while (at + 8 <= dump.size()) {
        const std::uint32_t length = wordAt(dump, at);
        ASSERT_GE(length, 8u) << "bundle " << bundles;
        at += length;
        ++bundles;
    }
    EXPECT_EQ(at, dump.size()) << bundles << " bundles";
    EXPECT_TRUE(std::filesystem::exists(foreign));
}

} // namespace
