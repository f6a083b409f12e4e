#pragma once

// What the tests that print a card the whole way share: the queue's jobs,
// the files a print leaves behind, a TMPDIR of the test's own and the check
// of the printed job from the queue to the emulated printer's ledger.
#include "ManagedPrinterService.h"

#include <nuvtest/QueueJobs.h>
#include <nuvtest/TestRoot.h>

#include <cups/cups.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace processtest {

// The ids of the queue's jobs, completed ones included.
inline std::vector<int> jobIdsOf(const char* queue)
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        ids.push_back(jobs[i].id);
    }
    cupsFreeJobs(count, jobs);
    return ids;
}

// The files under `folder`, as paths relative to it.
inline std::vector<std::string> filesUnder(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code ignored;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        if (!it->is_directory(ignored)) {
            files.push_back(std::filesystem::relative(it->path(), folder, ignored).string());
        }
    }
    return files;
}

// TMPDIR pointed at a folder of the test's own (mode 0700) while it lives:
// the printing dialog puts its copy of the card there.
class PrivateTemp
{
public:
    PrivateTemp()
    {
        if (const char* previous = std::getenv("TMPDIR")) {
            previous_ = previous;
        }
        ::setenv("TMPDIR", dir_.path().c_str(), 1);
    }
    ~PrivateTemp()
    {
        if (previous_) {
            ::setenv("TMPDIR", previous_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }
    PrivateTemp(const PrivateTemp&) = delete;
    PrivateTemp& operator=(const PrivateTemp&) = delete;

    const std::string& path() const { return dir_.path(); }

private:
    nuvtest::TempDir dir_{"nuvcardprint"};
    std::optional<std::string> previous_;
};

// One job on the fixture's queue of `copies` copies of one picture fitted
// to the card, printed by the service as that many cards on the emulated
// printer, the job then let go by the service, and nothing of the card left
// behind: no file in `privateTemp`, none beyond `serviceFilesBefore` in the
// service's `serviceTemp`.
inline void expectCardsPrinted(nuvtest::ManagedPrinterService& service, int copies,
                               const std::string& privateTemp, const std::string& serviceTemp,
                               const std::vector<std::string>& serviceFilesBefore, int hangGuardMs)
{
    using nuvtest::ManagedPrinterService;
    const std::vector<int> jobs = jobIdsOf(ManagedPrinterService::kPrinter);
    ASSERT_EQ(jobs.size(), 1U);
    const std::vector<nuvtest::QueueJob> queued = nuvtest::jobsOf(ManagedPrinterService::kPrinter);
    ASSERT_EQ(queued.size(), 1U);
    EXPECT_EQ(queued.front().copies, copies);
    EXPECT_EQ(queued.front().fitToPage, std::optional<bool>(true));
    EXPECT_EQ(queued.front().orientation, 3);
    EXPECT_EQ(queued.front().sides, "one-sided");

    service.cupsd().waitForJobCompleted(jobs.front(), std::chrono::milliseconds(hangGuardMs));
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] {
        return service.printer().state().job.cardsDelivered >= copies;
    })) << service.sliceLog();
    EXPECT_EQ(service.printer().state().job.cardsDelivered, copies) << service.sliceLog();
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] {
        return ManagedPrinterService::errorCode(service.ask("PrintSlice.GetJobId", R"({"content":"P"})")) !=
               0;
    })) << "the service still holds the job";

    EXPECT_EQ(filesUnder(privateTemp), std::vector<std::string>{});
    EXPECT_EQ(filesUnder(serviceTemp), serviceFilesBefore);
}

} // namespace processtest
