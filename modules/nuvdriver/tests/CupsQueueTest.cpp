// A card job through a private cupsd: a queue with our Corvel 2 PPD, CUPS's
// own filters up to the raster, nuvrasterizer, and a back end that keeps
// what reaches it.

#include "DriverTestSupport.h"

#include "nuvtest/Poll.h"
#include "nuvtest/ResourceServerStandIn.h"
#include "nuvtest/ServiceStandIn.h"
#include "nuvtest/SuiteCupsd.h"

#include <Poco/JSON/Object.h>

#include <gtest/gtest.h>

#include <regex>

#include <sys/stat.h>

namespace {

// The tests share one cupsd, started before the first and stopped after the last. Both install a
// filter under the same name and create a queue called Corvel2, so each writes its own wrapper
// first and removes the queue at its end.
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
        // 0755 adds the execute bit for other users, which matters because the scheduler runs
        // filters under an unprivileged account.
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
    // CUPS calls a back end without arguments to list devices, so the script then leaves at once
    // with success. For a job, the sixth argument, when present, names the file to print;
    // otherwise the data comes on standard input.
    cupsd.installBackend("nuvcapture",
                         script("nuvcapture.sh", "[ $# -eq 0 ] && exit 0\n"
                                                 "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > " +
                                                     out + "\n"));
    cupsd.addQueueFromPpd("Corvel2", "nuvcapture://card", NUVTEST_CUPS_PPD_DIR "/nuvara-corvel2.ppd",
                          "Nuvara Corvel 2 CUPS v1.2.3");
    const int job = cupsd.submitJob("Corvel2", nuvdrivertest::readFile(NUVDRIVER_DATA_DIR "/card.pdf"),
                                    "application/pdf");
    // The capture file is complete only once the job has ended, so reading it has to follow this
    // wait.
    cupsd.waitForJobCompleted(job, std::chrono::seconds(60));
    const std::string delivered = nuvdrivertest::readFile(out);
    const auto bundles =
        nuvdrivertest::splitBundles(std::vector<unsigned char>(delivered.begin(), delivered.end()));
    EXPECT_EQ(nuvdrivertest::types(bundles), (std::vector<uint32_t>{0, 1, 13, 3, 2, 7}));
    ASSERT_EQ(bundles.size(), 6u);
    // The explicit length keeps the closing NUL: 11 characters plus one byte make 12, whereas a
    // string built from the bare literal would stop at 11.
    EXPECT_EQ(std::string(bundles[0].payload.begin(), bundles[0].payload.end()),
              std::string("Trmx2Server\0", 12));
    // Twelve bytes hold width, height and bit depth as 32-bit values. The pixels follow: 1016 x 3
    // = 3048 bytes a row, times 648 rows, is 1975104.
    EXPECT_EQ(bundles[5].payload.size(), 12u + 1975104u);
    cupsd.removeQueue("Corvel2");
}

TEST_F(CupsQueue, BackEndHandsTheJobToTheService)
{
    auto& cupsd = nuvtest::SuiteCupsd::cupsd();
    const nuvtest::TestRoot& root = nuvtest::SuiteCupsd::root();
    nuvtest::ServiceStandIn service(root);
    nuvtest::ResourceServerStandIn resources(root.real("/var/run/Trmx2ServerResources00.sock"));
    resources.addInstance("Corvel2");
    Poco::JSON::Object::Ptr jobId = new Poco::JSON::Object;
    jobId->set("content", "JOB000001");
    Poco::JSON::Object::Ptr ok = new Poco::JSON::Object;
    ok->set("content", "OK");
    service.answer("PrintSlice.AddJob", nuvtest::ServiceAnswer::result(jobId));
    service.answerOthers(nuvtest::ServiceAnswer::result(ok));
    // CUPS runs back ends as lp: the root's folders and both sockets must let it in.
    chmod(root.base().c_str(), 0711);
    // Search permission without read permission: lp can pass through a folder by name but cannot
    // list it.
    chmod(root.root().c_str(), 0711);
    chmod(root.real("/var").c_str(), 0711);
    chmod(root.real("/var/run").c_str(), 0711);
    // On Linux, connecting to a Unix-domain socket takes write permission on its file.
    chmod(service.socketPath().c_str(), 0666);
    chmod(resources.path().c_str(), 0666);

    cupsd.installFilter(
        "nuvrasterizer",
        script("nuvrasterizer.sh", "NUVARA_ROOT=" + root.root() + " exec " NUVDRIVER_RASTERIZER " \"$@\"\n"));
    // The device listing call, without arguments, runs the real back end as it is. A job call also
    // gets NUVARA_ROOT, so that it works inside the test's root, where the sockets are.
    cupsd.installBackend("nuvsrv",
                         script("nuvsrv.sh", "[ $# -eq 0 ] && exec " NUVDRIVER_BACKEND "\n"
                                             "NUVARA_ROOT=" +
                                                 root.root() + " exec " NUVDRIVER_BACKEND " \"$@\"\n"));
    cupsd.addQueueFromPpd("Corvel2", "nuvsrv:/socket://127.0.0.1:9?type=nuvara",
                          NUVTEST_CUPS_PPD_DIR "/nuvara-corvel2.ppd", "Nuvara Corvel 2 CUPS v1.2.3");
    const int job = cupsd.submitJob("Corvel2", nuvdrivertest::readFile(NUVDRIVER_DATA_DIR "/card.pdf"),
                                    "application/pdf");
    cupsd.waitForJobCompleted(job, std::chrono::seconds(60));

    std::vector<std::string> methods;
    for (const auto& request : service.requests()) {
        methods.push_back(request.method);
    }
    // Comparing the whole list checks order and number: an extra, repeated or missing call fails
    // as well.
    EXPECT_EQ(methods, (std::vector<std::string>{"PrintSlice.AddJob", "PrintSlice.SetPublicDevmode",
                                                 "PrintSlice.SetOptions", "PrintSlice.SetBitmap",
                                                 "PrintSlice.PrintFace", "PrintSlice.RemoveJob"}));
    const auto added = service.requests("PrintSlice.AddJob");
    ASSERT_EQ(added.size(), 1u);
    std::ostringstream params;
    added[0].params->stringify(params);
    // The CUPS job's uuid names the job across the scheduler's restarts.
    const std::regex expected(R"(\{"contentMap":\[\{"DeviceName":"Corvel2"\},)"
                              R"(\{"DocumentName":"nuvara test job"\},\{"OsJobId":")" +
                              std::to_string(job) +
                              R"("\},\{"UserName":"root"\},)"
                              R"(\{"JobUuid":"urn:uuid:[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-)"
                              R"([0-9a-f]{4}-[0-9a-f]{12}"\}\]\})");
    // regex_match has to cover the entire text, so the order of the entries counts and an
    // additional entry fails.
    EXPECT_TRUE(std::regex_match(params.str(), expected)) << params.str();
    // The face went whole to the resource socket: its bundle with the 1796-byte header's BITMAP.
    const auto stored = resources.record("Corvel2", "RES000003");
    ASSERT_TRUE(stored.has_value());
    // The stored resource keeps the bundle's own 8 bytes in front of the payload: 8 + 12 + 1975104
    // = 1975124.
    EXPECT_EQ(stored->size(), 8u + 12u + 1975104u);
    cupsd.removeQueue("Corvel2");
}

} // namespace
