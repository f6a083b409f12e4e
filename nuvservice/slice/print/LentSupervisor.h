#pragma once

#include "slice/print/IJobsManager.h"

#include <string>

namespace slice::print {

// A job's supervisor taken for one action from the jobs manager, given back
// when this goes (or earlier with giveBack), on every path.
class LentSupervisor
{
public:
    LentSupervisor(IJobsManager* jobs, std::string jobId)
        : jobs_(jobs), jobId_(std::move(jobId)),
          supervisor_(jobs_ != nullptr ? jobs_->GetJobSupervisorForAction(jobId_) : nullptr)
    {
    }
    ~LentSupervisor() { giveBack(); }
    LentSupervisor(const LentSupervisor&) = delete;
    LentSupervisor& operator=(const LentSupervisor&) = delete;

    // Null when the job is unknown or being removed.
    job::IJobSupervisor* get() const { return supervisor_; }
    void giveBack()
    {
        if (supervisor_ != nullptr) {
            supervisor_ = nullptr;
            jobs_->ReleaseJobSupervisorForAction(jobId_);
        }
    }

private:
    IJobsManager* jobs_;
    std::string jobId_;
    job::IJobSupervisor* supervisor_;
};

} // namespace slice::print
