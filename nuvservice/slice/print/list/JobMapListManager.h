#pragma once

#include "slice/print/list/IJobListManager.h"

#include <Poco/Mutex.h>

#include <map>

namespace slice::print::list {

// The jobs in a map ordered by id (byte-wise); one mutex for every operation.
class JobMapListManager : public IJobListManager
{
public:
    JobMapListManager() = default;
    // Destroys every item in id order, each waiting for its users.
    ~JobMapListManager() override;
    JobMapListManager(const JobMapListManager&) = delete;
    JobMapListManager& operator=(const JobMapListManager&) = delete;

    int Add(std::string jobId, IJobItemManager* item) override;
    int Remove(std::string jobId) override;
    bool IsPrintJobTaskExists(std::string jobId) override;
    int Update(std::string jobId, nuvcore::type::dictionary::StringStringDictionary* data) override;
    nuvcore::type::dictionary::StringStringDictionary* GetPrintJobTaskData(std::string jobId) override;
    job::IJobSupervisor* GetJobSupervisorForAction(std::string jobId) override;
    void ReleaseJobSupervisorForAction(std::string jobId) override;
    nuvcore::type::dictionary::StringObjectPtrDictionaryIterator<
        nuvcore::type::dictionary::StringStringDictionary>*
    CreateIterator() override;

private:
    Poco::Mutex mutex_;
    std::map<std::string, IJobItemManager*> jobs_;
};

enum PrintJobTasksListManagerType : int
{
    PrintJobTasksListManagerType_Map = 0,
};

class JobListManagerFactory
{
public:
    // A new empty map list for type 0; null for any other type.
    static IJobListManager* Build(PrintJobTasksListManagerType type);
};

} // namespace slice::print::list
