#pragma once

#include <string>

namespace driver::backend {

// What the scheduler that runs the back end tells of the back end's job.
class CupsJob
{
public:
    // The job's job-uuid ("urn:uuid:..."): among the back end's options,
    // where the scheduler puts it, else asked of the scheduler (whose socket
    // CUPS_SERVER names); "" when neither tells it.
    static std::string uuid(const std::string& jobId, const char* options, int timeoutMs);
    // True when the scheduler has ended the job (cancelled or aborted: it
    // will not run it again); false when it keeps the job (it stops, a
    // restart of the job or of CUPS) or gives no answer within `timeoutMs`
    // (a scheduler on its way out answers nothing).
    static bool ended(const std::string& jobId, int timeoutMs);
};

} // namespace driver::backend
