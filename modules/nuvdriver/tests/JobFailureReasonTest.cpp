// The one "ERROR:" line that CUPS shows for a failed job, written by the
// filter and by the back end whatever the log switch.

#include "DriverTestSupport.h"

#include "bundle/Bundle.h"

#include "nuvtest/TestRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using nuvdrivertest::RunResult;

namespace {

// The reason lines: "ERROR: " and the text, unlike the log's padded "ERROR:    [" lines.
std::vector<std::string> reasonLines(const std::string& err)
{
    std::vector<std::string> out;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("ERROR: ", 0) == 0 && line.size() > 7 && line[7] != ' ') {
            out.push_back(line);
        }
    }
    return out;
}

class JobFailureReason : public ::testing::Test
{
protected:
    nuvtest::TestRoot root_{"nuvdriver-reason"};

    std::vector<std::string> env(bool ppd = true) const
    {
        std::vector<std::string> out = {"PRINTER=Queue1", "NUVARA_ROOT=" + root_.root(),
                                        "TMPDIR=" + root_.base()};
        if (ppd) {
            out.push_back("PPD=" NUVDRIVER_PPD);
        }
        return out;
    }
    std::string raster(const std::string& name, const std::vector<nuvdrivertest::RasterPage>& pages,
                       const std::string& tail = std::string(), size_t cut = 0)
    {
        const std::string path = root_.base() + "/" + name;
        nuvdrivertest::writeRaster(path, pages);
        std::string bytes = nuvdrivertest::readFile(path);
        nuvdrivertest::writeFile(path, bytes.substr(0, bytes.size() - cut) + tail);
        return path;
    }
};

TEST_F(JobFailureReason, TheFilterNamesWhyTheJobFailed)
{
    const auto page = nuvdrivertest::rgbHeader(4, 2);
    auto cmy = page;
    cmy.cupsColorSpace = CUPS_CSPACE_CMY;
    const std::string good = raster("good.ras", {{page, 2, nullptr}, {page, 2, nullptr}});
    struct Case
    {
        const char* name;
        std::vector<std::string> args;
        bool ppd;
        const char* reason; // null: the job succeeds and gives none
    };
    const std::vector<Case> cases = {
        {"two good pages", {"1", "u", "t", "1", "", good}, true, nullptr},
        {"no arguments", {}, true, "ERROR: Expected args: job-id user title copies options [file]"},
        {"no PPD", {"1", "u", "t", "1", "", good}, false, "ERROR: Unable to get ppd"},
        {"no page header",
         {"1", "u", "t", "1", "", raster("empty.ras", {})},
         true,
         "ERROR: Unable to read the first page header"},
        {"CMY page",
         {"1", "u", "t", "1", "", raster("cmy.ras", {{cmy, 2, nullptr}})},
         true,
         "ERROR: Page 1: [CupsDriverManager::getRasterData] Unsupported colour space CMY (4)"},
        {"second page cut",
         {"1", "u", "t", "1", "", raster("cut.ras", {{page, 2, nullptr}, {page, 2, nullptr}}, "", 10)},
         true,
         "ERROR: Page 2: [CupsDriverManager::getRasterData] Raster ended inside the page"},
        {"garbage after the first page",
         {"1", "u", "t", "1", "", raster("garbage.ras", {{page, 2, nullptr}}, std::string(100, 'Z'))},
         true,
         "ERROR: [Printer: Queue1] page 2: the raster holds no valid page header"},
    };
    for (bool log : {false, true}) {
        nuvdrivertest::writeFile(root_.real("/etc/printers/driver.conf"),
                                 log ? "KVDDRVK = 1\n" : "KVDDRVK = 0\n");
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (log ? ", log on" : ", log off"));
            const RunResult r = nuvdrivertest::runWith(NUVDRIVER_RASTERIZER, c.args, env(c.ppd));
            EXPECT_EQ(r.status, c.reason != nullptr ? 1 : 0);
            EXPECT_EQ(reasonLines(r.err),
                      c.reason != nullptr ? std::vector<std::string>{c.reason} : std::vector<std::string>{});
            // The log's own lines come only with the log on.
            EXPECT_EQ(r.err.find("ERROR:    [NUVARA RASTER]") != std::string::npos,
                      log && c.reason != nullptr);
        }
    }
}

// CUPS keeps as the job's message the first error it takes in, and a filter
// that ended failed before the scheduler read its line counts as one ("Filter
// failed"). The filter tells the back end of the failure, which ends the
// job, only once its reason line has been read, and ends only then.
TEST_F(JobFailureReason, TheBackEndLearnsOfTheFailureOnlyOnceTheReasonIsRead)
{
    const auto page = nuvdrivertest::rgbHeader(4, 2);
    const std::string good = raster("good.ras", {{page, 2, nullptr}});
    struct Case
    {
        const char* name;
        std::vector<std::string> args;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a track that its format cannot hold",
         {"1", "u", "t", "1", "GMagT2Encoding=ISO2 Track2Data=" + std::string(45, '7'), good},
         "ERROR: Magnetic track 2 (ISO2) takes at most 37 characters; Track2Data has 45: job canceled"},
        {"a second page cut",
         {"1", "u", "t", "1", "", raster("cut.ras", {{page, 2, nullptr}, {page, 2, nullptr}}, "", 10)},
         "ERROR: Page 2: [CupsDriverManager::getRasterData] Raster ended inside the page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult r = nuvdrivertest::runWith(NUVDRIVER_RASTERIZER, c.args, env());
        EXPECT_EQ(r.status, 1);
        const size_t reason = r.err.find(std::string(c.reason) + "\n");
        ASSERT_NE(reason, std::string::npos) << r.err;
        // The stream's error bundle, after the faces sent.
        const std::vector<nuvdrivertest::BundleView> bundles = nuvdrivertest::splitBundles(r.out);
        ASSERT_FALSE(bundles.empty());
        EXPECT_EQ(bundles.back().type, static_cast<uint32_t>(driver::bundle::Bundle::ERROR));
        const size_t errorBundle = r.out.size() - bundles.back().length;
        // The read that took in the reason line came before the error bundle.
        const auto read = std::find_if(r.errReads.begin(), r.errReads.end(),
                                       [&](const RunResult::ErrRead& e) { return e.errAfter > reason; });
        ASSERT_NE(read, r.errReads.end());
        EXPECT_LE(read->outBefore, errorBundle) << r.err;
    }
}

TEST_F(JobFailureReason, TheBackEndNamesItsOwnFailuresOnly)
{
    // A stream naming a service that does not run, and one that the filter failed.
    const std::string absent = root_.base() + "/absent.bdl";
    nuvdrivertest::writeFile(absent, nuvdrivertest::le32(14) + nuvdrivertest::le32(0) + "Absent" +
                                         nuvdrivertest::le32(11) + nuvdrivertest::le32(1) +
                                         std::string("00\0", 3));
    const std::string failed = root_.base() + "/failed.bdl";
    nuvdrivertest::writeFile(failed, nuvdrivertest::le32(13) + nuvdrivertest::le32(14) + "ERROR");
    const std::vector<std::string> env = {"PRINTER=Queue1", "NUVARA_ROOT=" + root_.root(),
                                          "TMPDIR=" + root_.base()};

    const RunResult unreachable =
        nuvdrivertest::runWith(NUVDRIVER_BACKEND, {"1", "u", "t", "1", "", absent}, env);
    EXPECT_EQ(unreachable.status, 1);
    const auto lines = reasonLines(unreachable.err);
    ASSERT_EQ(lines.size(), 1u) << unreachable.err;
    EXPECT_EQ(lines[0].rfind("ERROR: [BackendJob::start] [Cannot reach the service at " + root_.root() +
                                 "/var/run/Absent",
                             0),
              0u)
        << lines[0];

    // The filter has given the reason; a second line would hide it in CUPS.
    // The same stream would fail again: the job is canceled, not sent again.
    const RunResult byFilter =
        nuvdrivertest::runWith(NUVDRIVER_BACKEND, {"1", "u", "t", "1", "", failed}, env);
    EXPECT_EQ(byFilter.status, 5);
    EXPECT_TRUE(reasonLines(byFilter.err).empty()) << byFilter.err;
}

} // namespace
