#pragma once

#include "slice/print/list/IJobItemManager.h"

#include <Poco/Mutex.h>

#include <cstdint>

namespace slice::print::list {

class JobItemManager : public IJobItemManager
{
public:
    // Takes over both.
    JobItemManager(job::IJobSupervisor* supervisor, nuvcore::type::dictionary::StringStringDictionary* data);
    // Refuses new takers, waits (50 ms steps) for the present ones, then
    // deletes the supervisor and the task data.
    ~JobItemManager() override;
    JobItemManager(const JobItemManager&) = delete;
    JobItemManager& operator=(const JobItemManager&) = delete;

    job::IJobSupervisor* GetJobSupervisorForAction() override;
    int ReleaseJobSupervisorForAction() override;
    nuvcore::type::dictionary::StringStringDictionary* GetPrintJobTaskData() override;
    void SetPrintJobTaskData(nuvcore::type::dictionary::StringStringDictionary* data) override;
    bool isCurrentlyUsed() override;

private:
    Poco::Mutex actionMutex_;
    Poco::Mutex counterMutex_;
    std::uint32_t usageCounter_ = 0;
    job::IJobSupervisor* jobSupervisor_;
    nuvcore::type::dictionary::StringStringDictionary* printJobTaskData_;
};

class JobItemManagerFactory
{
public:
    // A new item owning both, with nobody using it.
    static IJobItemManager* Build(job::IJobSupervisor* supervisor,
                                  nuvcore::type::dictionary::StringStringDictionary* data);
};

} // namespace slice::print::list
