#pragma once

#include "slice/resource/PrintQueues.h"
#include <nuvcore/Log.h>

#include <Poco/Message.h>
#include <Poco/ThreadPool.h>
#include <Poco/Timer.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace nuvcore {
class Bundle;
class IObjectManager;
} // namespace nuvcore
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}
namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace slice::resource {

class IStorageManager;
class ResourceParameters;

// The registry behind the Resource slice: bundles kept under resource ids,
// each filed under a target (a printer's "Id", or "Global") in the memory
// storage or, when persistent, in the permanent resources file. A
// readWithLock hands out a bundle that shares the stored buffer and raises
// the resource's users count; while it is above 0 the resource can be
// neither replaced, deleted nor locked. A locked resource is open only to
// callers that give its lock token. Persistent writes and deletes are saved
// at once; the file is saved again periodically and at destruction. Once,
// `cleanupDelay` after initialize, the resources of printers that are no
// longer configured are deleted: not in the devices list and without a queue
// of the printing system (a printer that is off or not yet detected keeps
// them); those of "Global" are deleted too.
//
// Every operation may be called from any thread (one recursive mutex) and
// answers a nuvcore::ErrorCode: kOk (0) for success or kFailed (1) a missing
// argument, not initialised, a storage failure or a bad unlock token;
// kResourceBusy (68) in use (also deleteResources of a target without
// resources while others exist); kResourceUpdateRefused (76) the id exists
// and no update is allowed; kResourceNotFound (77) no such resource;
// kResourceLocked (78) locked (no matching token) or already locked;
// kResourceNotPossible (80) not possible for this resource. Nothing is thrown.
class ResourceManager
{
public:
    using Milliseconds = std::chrono::milliseconds;

    // How long destruction waits for resources that stay locked or in use.
    static constexpr Milliseconds kDestructionWaitLimit{5000};
    // The pause between two looks of that wait (on nuvcore::Clock).
    static constexpr Milliseconds kDestructionPause{50};
    static constexpr std::uint32_t kMaxResourceCount = 999999;

    static constexpr Milliseconds kDefaultCleanupDelay{120000};

    // The parameters are not read. The timers: the clean-up once after
    // `cleanupDelay`, the save after `firstSaveDelay` and then every
    // `savePeriod`. `queues` tells whether a printer still has its queue.
    ResourceManager(nuvcore::transversal::IProviderTransversalObject* provider,
                    const std::map<std::string, std::string>* parameters,
                    Milliseconds cleanupDelay = kDefaultCleanupDelay,
                    Milliseconds firstSaveDelay = Milliseconds(30 * 60000),
                    Milliseconds savePeriod = Milliseconds(90 * 60000), QueueLookup queues = cupsQueueState);
    // Stops the timers, waits at most kDestructionWaitLimit for locked or
    // used resources (each logged once), then saves and frees. A memory
    // resource still in use then keeps its buffer (the reader's copy shares it).
    ~ResourceManager();
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // Creates both storages, loads the permanent resources file of the
    // suite's path table and starts the timers; 0 (also when initialised
    // already), 1 without outSlice or object registry or when a storage fails.
    int initialize(nuvcore::slice::IOutSliceEntryPoint* outSlice);

    // Stores `bundle` (taken over on 0) under *id (idDefined) or a new id
    // "RES" and six digits written back into *id. An existing id is
    // replaced only with allowUpdate, keeping its target and storage. An
    // empty or null target files the resource under "Global". A persistent
    // id or target that holds a line feed, or an empty persistent id, gives 1.
    int write(const std::string* target, std::string* id, bool idDefined, bool persistent, bool allowUpdate,
              nuvcore::Bundle* bundle, const std::string* token);
    // A new bundle for the caller with its own copy of the data.
    int read(const std::string* id, nuvcore::Bundle** bundle, const std::string* token);
    // A new bundle sharing the stored buffer of a memory resource, whose
    // users count goes up; 1 for a persistent resource.
    int readWithLock(const std::string* id, nuvcore::Bundle** bundle, const std::string* token);
    // The users count down by one (not below 0); 80 for a persistent resource.
    int releaseReadWithLock(const std::string* id, const std::string* token);
    int deleteResource(const std::string* id, const std::string* token);
    // Every resource of the target ("Global" when null or empty), or none of
    // them when one is locked or in use; 0 on an empty registry.
    int deleteResources(const std::string* target, const std::string* token);
    // The resources of a printer no longer configured: deleted (as by
    // deleteResources) only when the printing system answers that it has no
    // queue of that name; otherwise kept (logged) and 0. Blocks for that answer.
    int deletePrinterResources(const std::string& printer);
    // Adds the target of every resource to the caller's set.
    int getTargetsList(std::set<std::string>* targets);
    // A new lock token (a time-based UUID) into *token.
    int lockResource(const std::string* id, std::string* token);
    int unlockResource(const std::string* id, const std::string* token);
    // The registry's size after the last write or delete (0 before any).
    std::uint32_t count();

    // Whether initialize succeeded; when not, logs the initialisation error
    // line with the operation's name.
    bool isIntialized(const char* operation) const;
    // Open when not locked, or for the lock's own token.
    static bool isResourceAccessAuthorized(const ResourceParameters& parameters, const std::string* token);

private:
    using Registry = std::map<std::string, std::unique_ptr<ResourceParameters>>;
    using Mutex = std::recursive_mutex;
    using Lock = std::lock_guard<Mutex>;

    // One line on the "NuvService" logger.
    template <typename... Args>
    static void logLine(Poco::Message::Priority priority, int line, const char* format, const Args&... args)
    {
        nuvcore::LogMessage("NuvService", priority, __FILE__, line).log(format, args...);
    }

    // The lines of an operation's common refusals; the "%s" of the last
    // three is the id.
    struct Refusals
    {
        const char* operation;        // its name in the initialisation error line
        const char* invalidArguments; // kFailed
        const char* notInitialised;   // kFailed
        Poco::Message::Priority notFoundPriority;
        const char* notFound; // kResourceNotFound
        const char* locked;   // kResourceLocked; null: the access rule does not apply
    };

    // False (kFailed for the caller) after the refusal's line when an argument is
    // missing or the manager is not initialised.
    bool admit(bool argumentsGiven, const std::string* id, const Refusals& refusals) const;
    // Under the mutex: the record of a registered id open to `token`; null
    // with *result kResourceNotFound or kResourceLocked after the refusal's
    // line otherwise.
    ResourceParameters* find(const std::string& id, const std::string* token, const Refusals& refusals,
                             int* result);
    int internalRead(const std::string* id, nuvcore::Bundle** bundle, bool deepCopy,
                     const std::string* token);

    IStorageManager* storageOf(const ResourceParameters& parameters) const;
    void generateResourceId(std::string* id);
    bool loadPermanentResource();
    // The merged id -> target lists of both storages; false when they do not
    // match the registry.
    bool mergedList(std::map<std::string, std::string>* list);
    // Saves the permanent storage after a change of a persistent resource.
    void savePermanentNow(const char* operation);
    void freeStorages();

    void onReceiveResourceTimeoutTimer(Poco::Timer& timer);
    void savePermanentResources(Poco::Timer& timer);

    const std::string defaultTarget_ = "Global";
    const std::string idPrefix_ = "RES";
    nuvcore::transversal::IProviderTransversalObject* provider_;
    IStorageManager* storageManagers_[2] = {nullptr, nullptr};
    Registry resources_;
    Mutex mutex_;
    std::atomic<bool> initialized_{false};
    std::uint32_t resourceCount_ = 0;
    std::uint32_t nextIdNumber_ = 1;
    Poco::ThreadPool threadPool_{2, 2, 60, 0};
    Poco::Timer receiveTimeoutTimer_;
    Poco::Timer saveTimer_;
    nuvcore::slice::IOutSliceEntryPoint* outSlice_ = nullptr;
    nuvcore::IObjectManager* objectManager_ = nullptr;
    QueueLookup queues_;
};

} // namespace slice::resource
