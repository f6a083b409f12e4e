#pragma once

#include "slice/print/IJobsManager.h"
#include <nuvservice/slice/print/job/JobParts.h>

#include <Poco/Mutex.h>

#include <atomic>

#include <map>
#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}
namespace slice::print::list {
class IJobListManager;
}

namespace slice::print {

// Builds each job's family supervisor from the printer's "Type" in the
// Devices slice's device data, lists it, lends it out for actions and tells
// the job notifier of every job added and removed.
class JobsManager : public IJobsManager,
                    public nuvcore::IItemManagingEvent<nuvcore::type::dictionary::StringStringDictionary*>
{
public:
    JobsManager(nuvcore::transversal::IProviderTransversalObject* provider, job::JobParts parts);
    // Refuses every caller from now on, tells the notifier that each job is
    // removed (in id order) and frees the jobs.
    ~JobsManager() override;
    JobsManager(const JobsManager&) = delete;
    JobsManager& operator=(const JobsManager&) = delete;

    int Initialize(Poco::Event* interruptEvent, nuvcore::slice::IOutSliceEntryPoint* outbound,
                   nuvcore::IObservable<nuvcore::print::IJobEvent*>* jobNotifier) override;
    nuvcore::IItemManagingEvent<nuvcore::type::dictionary::StringStringDictionary*>*
    GetItemManagingEvent() override;
    std::string GetPrintJobTrmxJobId(std::string deviceName) override;
    job::IJobSupervisor* GetJobSupervisorForAction(std::string trmxJobId) override;
    int ReleaseJobSupervisorForAction(std::string trmxJobId) override;
    nuvcore::type::dictionary::StringStringDictionary* GetPrintJobTaskData(std::string trmxJobId) override;
    nuvcore::type::dictionary::StringObjectPtrDictionaryIterator<
        nuvcore::type::dictionary::StringStringDictionary>*
    BuildIterator() override;

    // Writes a generated id into `jobData`; the caller keeps the dictionary.
    int OnAddingItem(nuvcore::type::dictionary::StringStringDictionary* jobData) override;
    int OnRemovingItem(std::string trmxJobId) override;
    // Jobs are never updated: 1.
    int OnUpdatingItem(std::string trmxJobId,
                       nuvcore::type::dictionary::StringStringDictionary* jobData) override;

    bool IsInitialized() const { return lifeState_ != 0; }
    bool IsDestroying() const { return lifeState_ == 2; }
    bool IsRequiredParametersDefined() const { return outbound_ != nullptr; }

    static const std::string _CstTrmxJobIdPrefix;

private:
    // False when the manager started being destroyed while the lock was busy.
    bool lockJobs();
    // The family of the printer's device data, asked of the Devices slice:
    // 0 and the family, or the failure code.
    int askFamily(const std::string& deviceName, nuvcore::type::DeviceTypeEnum* family);
    int addJob(nuvcore::type::dictionary::StringStringDictionary* jobData,
               nuvcore::type::dictionary::StringStringDictionary** eventData);
    void notify(nuvcore::type::print::EventType type, nuvcore::type::dictionary::StringStringDictionary* data,
                const char* failure);
    void FreeResources();

    static int _trmxJobId;

    std::atomic<int> lifeState_{0};
    Poco::Mutex jobsMutex_;
    Poco::Mutex actionMutex_;
    nuvcore::transversal::IProviderTransversalObject* provider_;
    job::JobParts parts_;
    Poco::Event* interruptEvent_ = nullptr;
    nuvcore::slice::IOutSliceEntryPoint* outbound_ = nullptr;
    nuvcore::IObservable<nuvcore::print::IJobEvent*>* jobNotifier_ = nullptr;
    list::IJobListManager* jobs_ = nullptr;
    std::map<std::string, std::string> deviceJobIds_;
};

class JobsManagerFactory
{
public:
    // A new manager with the library's own job parts; the parameters are not read.
    static IJobsManager* Build(nuvcore::transversal::IProviderTransversalObject* provider,
                               const std::map<std::string, std::string>* parameters);
    static IJobsManager* Build(nuvcore::transversal::IProviderTransversalObject* provider,
                               job::JobParts parts);
};

} // namespace slice::print
