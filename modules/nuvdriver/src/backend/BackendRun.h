#pragma once

#include "backend/BackendJob.h"

namespace driver::backend {

// CUPS back-end exit statuses.
enum BackendStatus
{
    kBackendOk = 0,
    kBackendFailed = 1,
    kBackendHold = 3,
    kBackendCancel = 5,
};

// Reads the filter's bundle stream from `input` as it arrives and carries
// it to the service. A failure or a cancel removes the job first. A SIGTERM
// (driver::signals), also one while a call waits for the service's answer,
// cancels the job at the service (BackendJob::cancel), status 0.
//
// CUPS may send a failed job again whole, so the status of a job that ends
// otherwise says what a second run would do: the service's cancel, and a
// stream that can never print, cancel the job (with an "ERROR:" line); a
// failure once a face was asked to print holds it, its "ERROR:" line saying
// how many of its cards were printed, so that none is printed twice unless
// the operator releases it; an earlier failure fails it. The counts are
// those of the service's card record of a job that names its job-uuid. The
// back end ends only once the scheduler has read the "ERROR:" line, so that
// no filter ending after it stands in its place as the job's message.
int runBackendJob(int input, const BackendJob::Info& info);

} // namespace driver::backend
