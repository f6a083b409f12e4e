#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct _ipp_s;

namespace nuvtest {

class StalledPrinter;

// A private CUPS scheduler for tests: a real cupsd with its own temporary
// folder (configuration, spool, cache, state and logs), listening only on a
// Unix-domain socket inside that folder. Nothing of the system's CUPS is read
// or changed, and no network port is opened.
//
// start() points CUPS_SERVER (and CUPS_SERVERROOT) of this process at the
// private scheduler, HOME at a folder of its own (so that the user's saved
// options are neither read nor written), and makes libcups of the calling
// thread forget the server it had cached, so every libcups call of the
// process that uses the default server, the device library's included,
// reaches it; stop() restores the three variables. Run one started
// scheduler per process at a time. Other threads pick the server up on
// their first libcups call.
//
// As root, cupsd runs its back ends as "lp"; otherwise everything runs as
// the current user, and back ends that only root may run (usb) are replaced
// by stand-ins that find no device, so their URI schemes stay usable for
// queues that never print.
//
// Every operation blocks until the scheduler has answered. Failures throw
// std::runtime_error whose text ends with the scheduler's error log.
class PrivateCupsd
{
public:
    // IPP printer-state values.
    static constexpr int kIdle = 3;
    static constexpr int kProcessing = 4;
    static constexpr int kStopped = 5;

    PrivateCupsd();
    // Stops the scheduler and removes its folder.
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    // The user the fixture's own requests that change queues name: the
    // scheduler takes them from that user whatever its policies.
    static constexpr const char* kAdministrator = "nuvtest-admin";

    // Before start(): the scheduler takes the requests that add, change,
    // pause or remove queues and classes only from kAdministrator, as a
    // system's scheduler takes them only from its administrators. Any other
    // user is refused: a request of this process's own user (whom cupsd
    // recognises on its socket) is answered Forbidden, one that names another
    // user Unauthorized. Throws std::logic_error once started.
    void restrictQueueAdministration();
    // Before start(): what the scheduler does with a job whose back end
    // failed (cupsd.conf's ErrorPolicy: "retry-job", "retry-current-job",
    // "abort-job" or "stop-printer", cupsd's own default), and for
    // "retry-job" how long it holds the job before it sends it again
    // (JobRetryInterval). Queues added afterwards take the policy. Throws
    // std::logic_error once started.
    void setErrorPolicy(const std::string& policy,
                        std::chrono::seconds retryInterval = std::chrono::seconds(30));
    // Once started: the scheduler refuses (`refuse` true) the requests that
    // change, pause or remove the queue `name` from any user but
    // kAdministrator, answered as restrictQueueAdministration() answers them,
    // or takes them again from everyone (false, unless the administration is
    // restricted). The queue keeps its options, state and jobs; the other
    // queues are not touched. Takes effect at once: the queue's
    // printer-op-policy is switched, cupsd is not reloaded.
    void refuseQueueChanges(const std::string& name, bool refuse);
    // The choice that the queue's PPD, as the scheduler keeps it, gives for
    // the option (its *Default<option> line); "" when it has none. Throws when
    // the scheduler has no PPD for the queue.
    std::string queueDefault(const std::string& name, const std::string& option) const;

    // Empty when a scheduler can be started on this machine, otherwise why it
    // cannot (for GTEST_SKIP).
    static std::string unavailableReason();
    // The system's CUPS helper folder (/usr/lib/cups, ...) whose back ends and
    // filters the scheduler's own helper folder links; "" when there is none.
    static std::string systemServerBin();
    // Before start(): the helpers of `folder`, laid out as the system's, are
    // linked instead (for tests of the fixture itself). Throws
    // std::logic_error once started, std::invalid_argument when `folder` has
    // no backend folder.
    void setSystemServerBin(const std::string& folder);

    // Creates the folder, starts "cupsd -f" and waits until its socket takes
    // connections, at most `timeout`. Throws when cupsd is missing, exits or
    // does not answer in time (the scheduler is then stopped again). cupsd is
    // sent SIGTERM when the calling thread ends, so a test program that dies
    // leaves no scheduler behind: call it from the test's main thread.
    void start(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // SIGTERM to the scheduler's process id, up to 5 s to exit, then SIGKILL;
    // then the stalled printers are closed, the folder is removed and the
    // environment is restored. Does nothing when not started.
    void stop();
    // Stops the scheduler as a system's shutdown or update does (SIGTERM,
    // then as long as it takes to end, at most 60 s) and starts it again on
    // the same folder, its queues and jobs kept, as start() does. Throws
    // std::logic_error when not started.
    void restart(std::chrono::milliseconds timeout = std::chrono::seconds(20));

    bool isRunning() const;
    pid_t pid() const { return pid_; }
    // The temporary folder, empty when not started.
    const std::string& folder() const { return folder_; }
    // The scheduler's socket (the value of CUPS_SERVER).
    std::string socketPath() const;
    // The scheduler's error log ("" when there is none).
    std::string errorLog() const;
    // How many times the error log says `what` of job `job` ("Started
    // backend", "Backend returned status").
    std::size_t timesLogged(int job, const std::string& what) const;

    // Copies `program` into the scheduler's own filter or back-end folder
    // under `name` (mode 0755), beside the system's helpers, so that a PPD's
    // *cupsFilter line or a device URI scheme can name it; it replaces the
    // link to a system's helper of that name, whose file is left alone. Call
    // after start() and before the queue that uses it is added. Throws when not
    // started, when `name` is not a plain file name or when the copy fails.
    void installFilter(const std::string& name, const std::string& program);
    void installBackend(const std::string& name, const std::string& program);

    // Adds an enabled queue that accepts jobs, or changes an existing one.
    // `makeAndModel` becomes the *NickName of the queue's PPD (a copy of
    // testing/cups/ppd/nuvara-test.ppd), which CUPS reports as
    // printer-make-and-model; an empty `makeAndModel` makes a raw queue
    // without PPD (CUPS reports it as "Local Raw Printer"). An empty `info`
    // lets CUPS take the queue name as printer-info. Non-empty `cupsFilters`
    // replace the PPD's *cupsFilter line, one line each
    // ("<source type> <cost> <program>", the program found in the filter folder).
    void addQueue(const std::string& name, const std::string& deviceUri, const std::string& makeAndModel,
                  const std::string& info = {}, const std::vector<std::string>& cupsFilters = {});
    // The same with the PPD made from `ppdTemplate` (a PPD of testing/cups/ppd/,
    // NUVTEST_CUPS_PPD_DIR) instead of nuvara-test.ppd; `makeAndModel` must
    // not be empty.
    void addQueueFromPpd(const std::string& name, const std::string& deviceUri,
                         const std::string& ppdTemplate, const std::string& makeAndModel,
                         const std::string& info = {});
    void removeQueue(const std::string& name);
    // Replaces the queue's printer-state-reasons ("none" when `reasons` is
    // empty). CUPS keeps them until they are set again.
    void setStateReasons(const std::string& name, const std::vector<std::string>& reasons);
    // Pauses the queue: printer-state 5 (stopped), reason "paused".
    void pauseQueue(const std::string& name);
    // Sends a small job to the queue, raw unless `format` names a MIME type
    // for the queue's filters; returns the job id.
    int submitJob(const std::string& name, const std::string& data = "nuvara test job\n",
                  const std::string& format = "application/vnd.cups-raw");
    // Waits until the job is completed (IPP job-state 9); throws when it ends
    // otherwise (stopped, canceled, aborted) or after `timeout`.
    void waitForJobCompleted(int job, std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;
    // The queue's printer-state, or -1 when the scheduler knows no such queue.
    int queueState(const std::string& name) const;
    // Waits until queueState(name) == state; throws after `timeout`.
    void waitForState(const std::string& name, int state,
                      std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;
    // A queue whose device is a StalledPrinter owned by this scheduler, with a
    // job sent to it; returns when the queue is "processing" (state 4). The
    // job stays processing until stop().
    void addProcessingQueue(const std::string& name, const std::string& makeAndModel,
                            const std::string& info = {});

private:
    std::string fail(const std::string& what) const;
    // SIGTERM to the running scheduler, SIGKILL once `grace` has passed
    // without its end; reaps it.
    void terminate(std::chrono::milliseconds grace);
    // A request of `operation` (ipp_op_t) for the queue `name`, named as the
    // fixture's administrator's (whom every policy of the scheduler lets in).
    _ipp_s* newAdminRequest(int operation, const std::string& name) const;
    void adminRequest(_ipp_s* request, const char* file, const std::string& what) const;
    void writeConfiguration() const;
    std::string writePpd(const std::string& name, const std::string& makeAndModel,
                         const std::vector<std::string>& cupsFilters, const std::string& ppdTemplate) const;
    void installHelper(const char* folder, const std::string& name, const std::string& program) const;
    // Starts "cupsd -f" on the folder and waits for its socket; `again`
    // appends to the log of an earlier run.
    void launch(std::chrono::milliseconds timeout, bool again);
    void waitForSocket(std::chrono::milliseconds timeout);
    void restoreEnvironment();

    std::string folder_;
    std::string systemServerBin_;
    pid_t pid_ = -1;
    bool restrictedAdministration_ = false;
    std::string errorPolicy_;
    std::chrono::seconds retryInterval_{30};
    std::vector<std::unique_ptr<StalledPrinter>> stalled_;
    struct SavedVariable
    {
        std::string name;
        bool wasSet = false;
        std::string value;
    };
    std::vector<SavedVariable> saved_;
};

} // namespace nuvtest
