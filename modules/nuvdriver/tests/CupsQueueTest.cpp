// A card job through a private cupsd: a queue with our Corvel 2 PPD, CUPS's
// own filters up to the raster, nuvrasterizer, and a back end that keeps
// what reaches it.

#include "DriverTestSupport.h"

#include "nuvtest/SuiteCupsd.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class CupsQueue : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { nuvtest::SuiteCupsd::start("nuvdriver-cupsd"); }
    static void TearDownTestSuite() { nuvtest::SuiteCupsd::stop(); }
    void SetUp() override { NUVTEST_REQUIRE_SUITE_CUPSD(); }

    std::string script(const std::string& name, const std::string& body) const
    {
        const std::string path = nuvtest::SuiteCupsd::cupsd().folder() + "/" + name;
        nuvdrivertest::writeFile(path, "#!/bin/sh\n" + body);
        chmod(path.c_str(), 0755);
        return path;
    }
};

TEST_F(CupsQueue, PdfCardReachesTheBackEndAsBundles)
{
    auto& cupsd = nuvtest::SuiteCupsd::cupsd();
    const std::string out = cupsd.folder() + "/delivered";
    // CUPS gives filters a clean environment: the wrapper keeps ours inside the test's root.
    cupsd.installFilter("nuvrasterizer",
                        script("nuvrasterizer.sh", "NUVARA_ROOT=" + nuvtest::SuiteCupsd::root().root() +
                                                       " exec " NUVDRIVER_RASTERIZER " \"$@\"\n"));
    cupsd.installBackend("nuvcapture",
                         script("nuvcapture.sh", "[ $# -eq 0 ] && exit 0\n"
                                                 "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > " +
                                                     out + "\n"));
    cupsd.addQueueFromPpd("Corvel2", "nuvcapture://card", NUVTEST_CUPS_PPD_DIR "/nuvara-corvel2.ppd",
                          "Nuvara Corvel 2 CUPS v1.2.3");
    const int job = cupsd.submitJob("Corvel2", nuvdrivertest::readFile(NUVDRIVER_DATA_DIR "/card.pdf"),
                                    "application/pdf");
    cupsd.waitForJobCompleted(job, std::chrono::seconds(60));
    const std::string delivered = nuvdrivertest::readFile(out);
    const auto bundles =
        nuvdrivertest::splitBundles(std::vector<unsigned char>(delivered.begin(), delivered.end()));
    EXPECT_EQ(nuvdrivertest::types(bundles), (std::vector<uint32_t>{0, 1, 13, 3, 2, 7}));
    ASSERT_EQ(bundles.size(), 6u);
    EXPECT_EQ(std::string(bundles[0].payload.begin(), bundles[0].payload.end()),
              std::string("Trmx2Server\0", 12));
    EXPECT_EQ(bundles[5].payload.size(), 12u + 1975104u);
    cupsd.removeQueue("Corvel2");
}

} // namespace
