// nuvsrv: the CUPS back end that carries the raster filter's bundles to the
// service's Print slice. Device URI "nuvsrv:/" followed by the printer's own
// URI; the service opens the printer itself.
//   nuvsrv job-id user title copies options [file]
//   nuvsrv                (lists the back end for lpinfo -v)

#include "backend/BackendRun.h"
#include "backend/CupsJob.h"
#include "log/NuvLog.h"
#include "signals/Signals.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// How long the scheduler may take to tell the job's uuid.
constexpr int kAskSchedulerMs = 2000;
// The most copies the scheduler takes (its MaxCopies is 9999 by default).
constexpr unsigned long kMaxCopies = 1000000;

// The back end's failure, with the reason line that CUPS shows for the job.
int failed()
{
    NuvLog::reportFailure();
    return driver::backend::kBackendFailed;
}

// The job's copies as CUPS names them (a count the scheduler checked); 1
// for anything else.
unsigned int copies(const char* text)
{
    char* end = nullptr;
    errno = 0;
    const unsigned long count = std::strtoul(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && count >= 1 && count <= kMaxCopies
               ? static_cast<unsigned int>(count)
               : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 1) {
        std::printf("network nuvsrv \"Unknown\" \"Nuvara Velora Suite 2 service\"\n");
        return driver::backend::kBackendOk;
    }
    const char* tmp = std::getenv("TMPDIR");
    NuvLog::init(tmp != nullptr ? std::string(tmp) + "/nuvsrv.log"
                                : std::string("/var/spool/cups/tmp/nuvsrv.log"),
                 TAG_MONITOR);
    driver::signals::init();
    // Unlike the filter, the back end stops waiting for the stream at a
    // SIGTERM: its wait for the stream is interrupted and the job removed.
    struct sigaction term = {};
    term.sa_handler = driver::signals::cancelJob;
    sigemptyset(&term.sa_mask);
    sigaction(SIGTERM, &term, nullptr);
    if (argc != 6 && argc != 7) {
        NuvLog::print(LOG_ERROR_T, "Expected args: job-id user title copies options [file]");
        return failed();
    }
    const char* printer = std::getenv("PRINTER");
    if (printer == nullptr || *printer == '\0') {
        NuvLog::print(LOG_ERROR_T, "[nuvsrv] [No PRINTER in the environment]");
        return failed();
    }
    int input = 0;
    if (argc == 7) {
        input = open(argv[6], O_RDONLY | O_CLOEXEC);
        if (input < 0) {
            NuvLog::print(LOG_ERROR_T, "[nuvsrv] [Unable to open the job file]");
            return failed();
        }
    }
    // The scheduler that runs the back end names itself in CUPS_SERVER: the
    // job's uuid, when the options lack it, is asked of no other.
    const bool scheduled = std::getenv("CUPS_SERVER") != nullptr;
    const driver::backend::BackendJob::Info info{
        printer,
        argv[1],
        argv[2],
        argv[3],
        driver::backend::CupsJob::uuid(scheduled ? argv[1] : "", argv[5], kAskSchedulerMs),
        copies(argv[4])};
    const int status = driver::backend::runBackendJob(input, info);
    if (input > 0) {
        close(input);
    }
    // Not an INFO line: CUPS keeps the last INFO or ERROR line as the job's
    // message, which is the job's reason when it has one.
    NuvLog::print(LOG_DEBUG_T, "[nuvsrv] [Job ended with status %d]", status);
    return status == driver::backend::kBackendFailed ? failed() : status;
}
