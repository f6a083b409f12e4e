#pragma once

#include <nuvcore/type/dictionary/StringObjectPtrDictionaryIterator.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <string>

namespace slice::print::job {
class IJobSupervisor;
}

namespace slice::print::list {

class IJobItemManager;

// The jobs of the Print slice by job id. Lookups answer copies; every
// operation may be called from any thread.
class IJobListManager
{
public:
    virtual ~IJobListManager() = default;
    // 0 and the list owns the item; 1 (caller keeps it) for a null item or a listed id.
    virtual int Add(std::string jobId, IJobItemManager* item) = 0;
    // 0, also for an absent id; waits while the job's supervisor is taken.
    virtual int Remove(std::string jobId) = 0;
    virtual bool IsPrintJobTaskExists(std::string jobId) = 0;
    // 1 for an absent id; else 0 and the job gets a copy of `data`.
    virtual int Update(std::string jobId, nuvcore::type::dictionary::StringStringDictionary* data) = 0;
    // A new copy the caller owns; null for an absent id.
    virtual nuvcore::type::dictionary::StringStringDictionary* GetPrintJobTaskData(std::string jobId) = 0;
    // Null for an absent id or a job being destroyed; give it back with the release.
    virtual job::IJobSupervisor* GetJobSupervisorForAction(std::string jobId) = 0;
    virtual void ReleaseJobSupervisorForAction(std::string jobId) = 0;
    // A new snapshot (copies of every job's data in id order) the caller owns.
    virtual nuvcore::type::dictionary::StringObjectPtrDictionaryIterator<
        nuvcore::type::dictionary::StringStringDictionary>*
    CreateIterator() = 0;
};

} // namespace slice::print::list
