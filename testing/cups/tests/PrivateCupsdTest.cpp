#include "nuvtest/PrivateCupsd.h"
#include "nuvtest/Files.h"
#include "nuvtest/Skip.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

// A job through a filter and a back end of our own: the back end writes what
// reaches it into the scheduler's folder, so the test sees what the filter
// made of the document.
class PrivateCupsdHelpers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string reason = nuvtest::PrivateCupsd::unavailableReason();
        if (!reason.empty()) {
            NUVTEST_SKIP_UNLESS_CI(reason);
        }
        cupsd.start();
    }

    std::string writeScript(const std::string& name, const std::string& body)
    {
        const std::string path = cupsd.folder() + "/" + name + ".sh";
        nuvtest::writeFile(path, "#!/bin/sh\n" + body);
        ::chmod(path.c_str(), 0755);
        return path;
    }

    nuvtest::PrivateCupsd cupsd;
};

TEST_F(PrivateCupsdHelpers, JobRunsThroughOurFilterAndBackEnd)
{
    const std::string out = cupsd.folder() + "/delivered";
    // Filters get the document as their sixth argument or on standard input.
    cupsd.installFilter("nuvtestfilter",
                        writeScript("filter", "echo \"filtered job $1\"\n"
                                              "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi\n"));
    // Without arguments a back end lists its devices (none here).
    cupsd.installBackend("nuvtestbe",
                         writeScript("backend", "[ $# -eq 0 ] && exit 0\n"
                                                "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > " +
                                                    out + "\n"));
    cupsd.addQueue("ourfilter", "nuvtestbe://card", "Nuvara Test", {}, {"text/plain 0 nuvtestfilter"});

    const int job = cupsd.submitJob("ourfilter", "card data\n", "text/plain");
    cupsd.waitForJobCompleted(job);

    EXPECT_EQ(nuvtest::readFile(out), "filtered job " + std::to_string(job) + "\ncard data\n");
}

TEST_F(PrivateCupsdHelpers, HelperNamesMustBePlainFileNames)
{
    const std::string program = writeScript("any", "exit 0\n");
    for (const std::string name : {"", ".", "..", "a/b", "../backend"}) {
        EXPECT_THROW(cupsd.installFilter(name, program), std::invalid_argument) << name;
    }
    EXPECT_THROW(cupsd.installBackend("nuvtestbe", cupsd.folder() + "/missing"), std::runtime_error);
}

} // namespace
