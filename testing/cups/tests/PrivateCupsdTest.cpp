#include "nuvtest/PrivateCupsd.h"
#include "nuvtest/Files.h"
#include "nuvtest/QueueJobs.h"
#include "nuvtest/Skip.h"
#include "nuvtest/TestRoot.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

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
        prepare();
        cupsd.start();
    }
    // Before the scheduler starts.
    virtual void prepare() {}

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

// A link found at the name of a queue's PPD is replaced: what it points to
// stays as it was, and the queue has its PPD.
TEST_F(PrivateCupsdHelpers, AQueuesPpdReplacesALinkAtItsName)
{
    const std::string elsewhere = cupsd.folder() + "/elsewhere.ppd";
    nuvtest::writeFile(elsewhere, "not the queue's\n");
    fs::create_symlink(elsewhere, cupsd.folder() + "/ppd/linked.ppd");

    cupsd.addQueue("linked", "socket://127.0.0.1:9", "Nuvara Test");

    EXPECT_EQ(nuvtest::readFile(elsewhere), "not the queue's\n");
    EXPECT_EQ(cupsd.queueDefault("linked", "PageSize"), "CR80");
}

// A stand-in of the system's CUPS helper folder, as on a machine where the
// filter and the back end a test installs are installed too: links to the
// system's helpers, and files of its own under those two names.
class PrivateCupsdOverInstalledHelpers : public PrivateCupsdHelpers
{
protected:
    struct Installed
    {
        std::string path;
        std::string content;
        mode_t mode;
    };

    void prepare() override
    {
        const fs::path system = nuvtest::PrivateCupsd::systemServerBin();
        const fs::path standIn = folder.path();
        // As root cupsd runs the helpers as lp, through these links.
        fs::permissions(standIn, fs::perms(0755));
        for (const fs::directory_entry& entry : fs::directory_iterator(system)) {
            const std::string name = entry.path().filename().string();
            if (name != "backend" && name != "filter") {
                fs::create_directory_symlink(entry.path(), standIn / name);
                continue;
            }
            fs::create_directory(standIn / name);
            for (const fs::directory_entry& helper : fs::directory_iterator(entry.path())) {
                if (helper.path().filename() != "nuvtestfilter" && helper.path().filename() != "nuvtestbe") {
                    fs::create_symlink(helper.path(), standIn / name / helper.path().filename());
                }
            }
        }
        for (const Installed& file : installed) {
            nuvtest::writeFile(file.path, file.content);
            fs::permissions(file.path, fs::perms(file.mode));
        }
        cupsd.setSystemServerBin(standIn);
    }

    nuvtest::TempDir folder{"nuvsystemcups"};
    const std::vector<Installed> installed{
        {folder / "filter/nuvtestfilter", "#!/bin/sh\necho \"the system's filter\"\n", 0750},
        {folder / "backend/nuvtestbe", "#!/bin/sh\necho \"the system's back end\" >&2\nexit 1\n", 0700},
    };
};

// Our helpers replace the links to the system's of their names, whose files
// stay as they were, and the job runs through ours.
TEST_F(PrivateCupsdOverInstalledHelpers, OurHelpersReplaceTheLinksToTheSystemsOfTheirNames)
{
    const std::string serverBin = cupsd.folder() + "/serverbin";
    ASSERT_TRUE(fs::is_symlink(serverBin + "/filter/nuvtestfilter"));
    const std::string out = cupsd.folder() + "/delivered";
    cupsd.installFilter("nuvtestfilter", writeScript("filter", "echo \"our filter\"\ncat \"${6:--}\"\n"));
    cupsd.installBackend("nuvtestbe",
                         writeScript("backend", "[ $# -eq 0 ] && exit 0\ncat \"${6:--}\" > " + out + "\n"));
    cupsd.addQueue("ours", "nuvtestbe://card", "Nuvara Test", {}, {"text/plain 0 nuvtestfilter"});

    cupsd.waitForJobCompleted(cupsd.submitJob("ours", "card data\n", "text/plain"));

    EXPECT_EQ(nuvtest::readFile(out), "our filter\ncard data\n");
    for (const Installed& file : installed) {
        struct stat st
        {
        };
        ASSERT_EQ(::lstat(file.path.c_str(), &st), 0) << file.path;
        EXPECT_EQ(st.st_mode & 07777, file.mode) << file.path;
        EXPECT_EQ(nuvtest::readFile(file.path), file.content) << file.path;
    }
    for (const char* helper : {"/filter/nuvtestfilter", "/backend/nuvtestbe"}) {
        EXPECT_EQ(fs::symlink_status(serverBin + helper).type(), fs::file_type::regular) << helper;
    }
}

TEST_F(PrivateCupsdHelpers, HelperNamesMustBePlainFileNames)
{
    const std::string program = writeScript("any", "exit 0\n");
    for (const std::string name : {"", ".", "..", "a/b", "../backend"}) {
        EXPECT_THROW(cupsd.installFilter(name, program), std::invalid_argument) << name;
    }
    EXPECT_THROW(cupsd.installBackend("nuvtestbe", cupsd.folder() + "/missing"), std::runtime_error);
}

// A change of the queue's description by this process's user, as a program
// of the suite asks it: the scheduler's answer.
ipp_status_t describe(const std::string& queue, const std::string& info)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0, "/printers/%s",
                     queue.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-info", nullptr, info.c_str());
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/admin/"));
    return cupsLastError();
}

// A queue that refuses changes keeps printing its job, and the other queues
// take theirs; once it accepts them again, it takes the same change.
TEST_F(PrivateCupsdHelpers, AQueueRefusesChangesUntilItAcceptsThemAgain)
{
    cupsd.addProcessingQueue("busy", "Nuvara Test");
    cupsd.addQueue("other", "socket://127.0.0.1:9", "Nuvara Test");

    cupsd.refuseQueueChanges("busy", true);
    EXPECT_EQ(describe("busy", "refused"), IPP_STATUS_ERROR_FORBIDDEN) << cupsLastErrorString();
    EXPECT_EQ(describe("other", "taken"), IPP_STATUS_OK) << cupsLastErrorString();
    EXPECT_EQ(cupsd.queueState("busy"), nuvtest::PrivateCupsd::kProcessing);
    EXPECT_EQ(nuvtest::jobsOf("busy").size(), 1u);
    EXPECT_EQ(cupsd.queueDefault("busy", "PageSize"), "CR80");

    cupsd.refuseQueueChanges("busy", false);
    EXPECT_EQ(describe("busy", "taken"), IPP_STATUS_OK) << cupsLastErrorString();
    EXPECT_EQ(cupsd.queueState("busy"), nuvtest::PrivateCupsd::kProcessing);
    EXPECT_EQ(nuvtest::jobsOf("busy").size(), 1u);
}

} // namespace
