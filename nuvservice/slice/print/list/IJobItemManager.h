#pragma once

namespace nuvcore::type::dictionary {
class StringStringDictionary;
}
namespace slice::print::job {
class IJobSupervisor;
}

namespace slice::print::list {

// One listed job: its supervisor and task data (both owned) and the number
// of callers using the supervisor right now. Destroying the item waits until
// every taker has given the supervisor back.
class IJobItemManager
{
public:
    virtual ~IJobItemManager() = default;
    // The supervisor, counted as taken; null while the item is being destroyed.
    virtual job::IJobSupervisor* GetJobSupervisorForAction() = 0;
    // Gives one taking back (never below none); 0.
    virtual int ReleaseJobSupervisorForAction() = 0;
    // The item's own task data; it keeps ownership.
    virtual nuvcore::type::dictionary::StringStringDictionary* GetPrintJobTaskData() = 0;
    // Takes over `data` and frees the previous task data.
    virtual void SetPrintJobTaskData(nuvcore::type::dictionary::StringStringDictionary* data) = 0;
    virtual bool isCurrentlyUsed() = 0;
};

} // namespace slice::print::list
