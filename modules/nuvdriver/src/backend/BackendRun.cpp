#include "backend/BackendRun.h"

#include "backend/CupsJob.h"

#include "alloc/Allocator.h"
#include "bundle/Bundle.h"
#include "bundle/parser/BundleParser.h"
#include "log/NuvLog.h"
#include "signals/Signals.h"
#include "util/StatusPipe.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <unistd.h>

namespace driver::backend {

namespace {

constexpr unsigned int kReadPiece = 64 * 1024;
// How long the scheduler may take to say whether it cancelled the job.
constexpr int kAskSchedulerMs = 2000;

// The parser's socket paths are plain ASCII ("/var/run/" and the stream's
// server name, which the parser checked).
std::string narrow(const wchar_t* text)
{
    std::string out;
    for (; text != nullptr && *text != L'\0'; ++text) {
        if (*text < 0 || *text > 0x7F) {
            return {};
        }
        out.push_back(static_cast<char>(*text));
    }
    return out;
}

// Waits until the stream can be read (data, its end or an error) or the job
// is cancelled; false when cancelled. SIGTERM is held back but for the wait
// itself, so a signal that comes after the look at the cancel flag still
// ends the wait instead of leaving a read blocked until the stream ends.
bool awaitInput(int input)
{
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    sigset_t before;
    if (pthread_sigmask(SIG_BLOCK, &term, &before) != 0) {
        return !signals::isPrintJobCanceled();
    }
    sigset_t during = before;
    sigdelset(&during, SIGTERM);
    bool ready = false;
    while (!signals::isPrintJobCanceled()) {
        pollfd wanted{input, POLLIN, 0};
        const int n = ::ppoll(&wanted, 1, nullptr, &during);
        if (n > 0 || (n < 0 && errno != EINTR)) {
            ready = true; // the read tells what came, or what failed
            break;
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return ready;
}

// The line that CUPS keeps as the job's message (job-printer-state-message,
// shown by lpstat -l) and logs. CUPS keeps the first error it takes in: this
// line, or a filter that ended failed ("Filter failed") before the scheduler
// read the line. The back end ends only once the scheduler has read it, so
// that a filter ending after the back end never stands in its place.
void tellCups(const std::string& text)
{
    NuvLog::print(LOG_INFO_T, "[runBackendJob] [%s]", text.c_str());
    const std::string line = "ERROR: " + text + "\n";
    fwrite(line.data(), 1, line.size(), stderr);
    fflush(stderr);
    util::awaitSchedulerRead(STDERR_FILENO, "nuvsrv");
}

// "1 of 3 cards printed" (the stream read to its end: `whole`) or "1 card
// printed", with the cards that may have printed without the printer showing
// it: those asked to print past the printed ones, up to `mayHaveUpTo`, and
// among them only those whose feed the printer was asked for, where the
// job's record counts them. The printed count is the service's count of
// delivered cards where it gave one (what a run of the job again goes on
// after), else its answered cards.
std::string cardsText(const BackendJob::Progress& progress, unsigned int mayHaveUpTo, bool whole)
{
    const unsigned int printed =
        progress.delivered ? std::min(*progress.delivered, progress.handed) : progress.printed;
    if (progress.fed) {
        mayHaveUpTo = std::min(mayHaveUpTo, std::max(printed, *progress.fed));
    }
    std::string text = std::to_string(printed);
    if (whole) {
        text += " of " + std::to_string(progress.cards);
    }
    text += (whole ? progress.cards : printed) == 1 ? " card printed" : " cards printed";
    if (mayHaveUpTo == printed + 1) {
        text += " (card " + std::to_string(mayHaveUpTo) + " may have printed too)";
    } else if (mayHaveUpTo > printed + 1) {
        text += " (cards " + std::to_string(printed + 1) + " to " + std::to_string(mayHaveUpTo) +
                " may have printed too)";
    }
    return text;
}

// `whole`: the stream was read to its end, so the job's cards are all counted.
int statusOf(BackendJob& job, BackendJob::Outcome outcome, bool whole = false)
{
    if (signals::isPrintJobCanceled()) {
        // CUPS sends the same SIGTERM for the job's cancel and for its own
        // stop (a shutdown, an update) or a restart of the job, after which
        // it runs the job again: only a job that the scheduler ended is
        // cancelled; any other stops, its printed cards kept at the service
        // so that the next run goes on after them.
        if (job.info().jobUuid.empty() || CupsJob::ended(job.info().jobId, kAskSchedulerMs)) {
            NuvLog::print(LOG_INFO_T, "[runBackendJob] [Job canceled]");
            job.cancel();
        } else {
            NuvLog::print(LOG_INFO_T, "[runBackendJob] [Job stopped by the scheduler, not canceled: its next "
                                      "run goes on after its printed cards]");
            job.stopWithoutCancel();
        }
        return kBackendOk;
    }
    job.abandon();
    job.readRecord();
    const BackendJob::Progress progress = job.progress();
    // The service's own answer ended the job: the face it answered did not
    // print, unless its cancel said that the face's card had reached the
    // printer (the cancel came at the card's end, whose answer was lost).
    const unsigned int answered = outcome == BackendJob::Outcome::Canceled && job.answeredCardMayHavePrinted()
                                      ? progress.handed
                                      : progress.printed;
    switch (outcome) {
    case BackendJob::Outcome::Canceled:
        if (job.canceledBefore()) {
            tellCups("The job was canceled at the printer: job canceled (send it again to print it whole)");
        } else if (!job.waitedEvent().empty()) {
            tellCups("Job canceled by the operator at the printer's event " + job.waitedEvent() + ", " +
                     cardsText(progress, answered, whole));
        } else {
            tellCups("Job canceled by the service, " + cardsText(progress, answered, whole));
        }
        NuvLog::print(LOG_INFO_T, "[runBackendJob] [Job canceled by the service]");
        return kBackendCancel;
    case BackendJob::Outcome::NotSupervised:
        tellCups("The printer " + job.printer() +
                 " is not supervised by the Nuvara service, so the service does not print to it through "
                 "CUPS (a printer whose supervision was stopped can be supervised again from the Nuvara "
                 "manager; a Brisca never is)" +
                 (progress.handed > 0 ? ", " + cardsText(progress, answered, whole) : std::string()) +
                 ": job canceled");
        return kBackendCancel;
    case BackendJob::Outcome::Unprintable:
        if (job.filterFailed() && progress.handed == 0) {
            // The filter's own line is the job's reason.
            NuvLog::print(LOG_INFO_T, "[runBackendJob] [Job canceled: the filter failed it]");
        } else {
            tellCups(progress.cards == 0
                         ? std::string("The job has no card to print: job canceled")
                         : "The job cannot print whole, " + cardsText(progress, progress.handed, whole) +
                               ": job canceled");
        }
        return kBackendCancel;
    default:
        break;
    }
    if (progress.handed == 0) {
        return kBackendFailed; // nothing printed: the job may be sent again whole
    }
    tellCups("The job stopped with " + cardsText(progress, progress.handed, whole) +
             ": job held, so that no card is printed twice");
    return kBackendHold;
}

} // namespace

int runBackendJob(int input, const BackendJob::Info& info)
{
    BackendJob job(info);
    bundle::parser::BundleParser parser;
    parser.initParser();
    bool midBundle = false;
    // A job that failed once a face was asked to print: the rest of the
    // stream is read only to count the job's cards.
    bool counting = false;
    const auto failed = [&](BackendJob::Outcome outcome) {
        return statusOf(job, counting ? BackendJob::Outcome::Failed : outcome);
    };
    while (true) {
        if (signals::isPrintJobCanceled() || !awaitInput(input)) {
            return statusOf(job, BackendJob::Outcome::Canceled);
        }
        unsigned char* piece = alloc::Allocator::alloc(kReadPiece);
        if (piece == nullptr) {
            return failed(BackendJob::Outcome::Failed);
        }
        ssize_t n = 0;
        do {
            n = ::read(input, piece, kReadPiece);
        } while (n < 0 && errno == EINTR && !signals::isPrintJobCanceled());
        if (n <= 0) {
            alloc::Allocator::dealloc(piece);
            if (signals::isPrintJobCanceled()) {
                continue;
            }
            if (n < 0) {
                NuvLog::print(LOG_ERROR_T, "[runBackendJob] [Reading the job failed]");
                return failed(BackendJob::Outcome::Failed);
            }
            break;
        }
        parser.setParseBuffer(piece, static_cast<unsigned int>(n));
        while (parser.isThereDataToRead()) {
            if (!parser.parse()) {
                if (parser.isParsingError()) {
                    NuvLog::print(LOG_ERROR_T, "[runBackendJob] [The job's stream is malformed]");
                    return failed(BackendJob::Outcome::Failed);
                }
                midBundle = true; // the bundle goes on in the next piece
                break;
            }
            midBundle = false;
            std::unique_ptr<bundle::Bundle> current(parser.getCurrentBundle());
            parser.clearRequestFields();
            if (!current) {
                return failed(BackendJob::Outcome::Failed);
            }
            if (counting) {
                job.tally(*current);
                continue;
            }
            NuvLog::saveBundleFile(current.get());
            const BackendJob::Outcome outcome =
                job.take(*current, narrow(parser.getPrintServer()), narrow(parser.getResourceServer()));
            if (outcome == BackendJob::Outcome::Failed && job.progress().handed > 0 &&
                !signals::isPrintJobCanceled()) {
                job.abandon();
                counting = true;
                continue;
            }
            if (outcome != BackendJob::Outcome::Continue) {
                return statusOf(job, outcome);
            }
        }
    }
    if (midBundle) {
        NuvLog::print(LOG_ERROR_T, "[runBackendJob] [The job's stream ends inside a bundle]");
        return failed(BackendJob::Outcome::Failed);
    }
    if (counting) {
        return statusOf(job, BackendJob::Outcome::Failed, true);
    }
    const BackendJob::Outcome outcome = job.finish();
    return outcome == BackendJob::Outcome::Continue && !signals::isPrintJobCanceled()
               ? kBackendOk
               : statusOf(job, outcome, true);
}

} // namespace driver::backend
