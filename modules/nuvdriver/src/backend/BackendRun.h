#pragma once

#include "backend/BackendJob.h"

namespace driver::backend {

// CUPS back-end exit statuses.
enum BackendStatus
{
    kBackendOk = 0,
    kBackendFailed = 1,
    kBackendCancel = 5,
};

// Reads the filter's bundle stream from `input` as it arrives and carries
// it to the service. A failure or a cancel removes the job first. A SIGTERM
// (driver::signals), also one while a call waits for the service's answer,
// cancels the job at the service (BackendJob::cancel), status 0.
int runBackendJob(int input, const BackendJob::Info& info);

} // namespace driver::backend
