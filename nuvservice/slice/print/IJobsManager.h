#pragma once

#include <nuvcore/IItemManagingEvent.h>
#include <nuvcore/IObservable.h>
#include <nuvcore/print/IJobEvent.h>
#include <nuvcore/type/dictionary/StringObjectPtrDictionaryIterator.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <string>

namespace Poco {
class Event;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}
namespace slice::print::job {
class IJobSupervisor;
}

namespace slice::print {

// The Print slice's registry of jobs: one job per printer, keyed by its
// service job id ("JOB" and six digits). Every operation may be called from
// any thread; a call that waits for the jobs lock gives up with its failure
// value once the manager is being destroyed.
class IJobsManager
{
public:
    virtual ~IJobsManager() = default;
    // Borrows all three; 0 when initialised, 1 without an outbound side.
    virtual int Initialize(Poco::Event* interruptEvent, nuvcore::slice::IOutSliceEntryPoint* outbound,
                           nuvcore::IObservable<nuvcore::print::IJobEvent*>* jobNotifier) = 0;
    // Adding and removing jobs (results: 0, 1, 52 unknown printer, 54 no
    // printer name, 56 the printer has a job, 58 id listed / not listed).
    virtual nuvcore::IItemManagingEvent<nuvcore::type::dictionary::StringStringDictionary*>*
    GetItemManagingEvent() = 0;
    // The printer's job id; empty when it has none.
    virtual std::string GetPrintJobTrmxJobId(std::string deviceName) = 0;
    // The job's supervisor, lent until ReleaseJobSupervisorForAction with the
    // same id; null for an unknown job or one being removed.
    virtual job::IJobSupervisor* GetJobSupervisorForAction(std::string trmxJobId) = 0;
    virtual int ReleaseJobSupervisorForAction(std::string trmxJobId) = 0;
    // A new copy of the job's data the caller owns, or null.
    virtual nuvcore::type::dictionary::StringStringDictionary* GetPrintJobTaskData(std::string trmxJobId) = 0;
    // A new snapshot of every job's data by job id the caller owns; null when not initialised.
    virtual nuvcore::type::dictionary::StringObjectPtrDictionaryIterator<
        nuvcore::type::dictionary::StringStringDictionary>*
    BuildIterator() = 0;
};

} // namespace slice::print
