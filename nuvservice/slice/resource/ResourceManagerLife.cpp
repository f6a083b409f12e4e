// The resource manager's life: initialisation, its two timers and destruction.
#include "slice/resource/ResourceManager.h"

#include "slice/ErrorCode.h"
#include "slice/resource/IStorageManager.h"
#include "slice/resource/ResourceParameters.h"
#include "slice/resource/StorageManagerFactory.h"
#include <nuvcommon/PathManager.h>
#include <nuvcore/Clock.h>
#include <nuvcore/IObjectManager.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>
#include <nuvservice/interslice/com/helper/SliceCalls.h>

#include <Poco/Exception.h>

#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace slice::resource {

using nuvcore::ErrorCode;

using Priority = Poco::Message::Priority;

namespace {

// Memory storages whose resources were still in use when their manager
// went: kept for the rest of the process, since readers share their buffers.
void keepForReaders(IStorageManager* storage)
{
    // Function-local statics are built once, on first use, and that construction is thread-safe.
    // The mutex then guards the pushes, since several managers may be destroyed at the same time.
    static std::mutex lock;
    // The vector is allocated and never deleted, so no static destructor takes it away at process
    // exit and the storages in it stay reachable.
    static auto* kept = new std::vector<IStorageManager*>();
    std::lock_guard<std::mutex> guard(lock);
    kept->push_back(storage);
}

} // namespace

// The timers only receive their intervals here; initialize starts them. A periodic interval of 0
// makes a Poco::Timer fire once, which is how the clean-up runs a single time while the save
// repeats.
ResourceManager::ResourceManager(nuvcore::transversal::IProviderTransversalObject* provider,
                                 const std::map<std::string, std::string>*, Milliseconds cleanupDelay,
                                 Milliseconds firstSaveDelay, Milliseconds savePeriod, QueueLookup queues)
    : provider_(provider), receiveTimeoutTimer_(static_cast<long>(cleanupDelay.count()), 0),
      saveTimer_(static_cast<long>(firstSaveDelay.count()), static_cast<long>(savePeriod.count())),
      queues_(std::move(queues))
{
    // Without a provider objectManager_ stays null, and initialize then answers kFailed.
    if (provider_ != nullptr) {
        objectManager_ =
            static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
    }
}

ResourceManager::~ResourceManager()
{
    // Stopping comes first and without the mutex: Poco's stop() waits for a running callback to
    // finish, and both callbacks need mutex_, so holding it here could deadlock. After this no
    // timer can touch the storages freed below.
    receiveTimeoutTimer_.stop();
    saveTimer_.stop();
    // Readers that still hold a resource get a bounded time to give it back.
    const nuvcore::Clock::time_point deadline = nuvcore::Clock::now() + kDestructionWaitLimit;
    // The loop can look about 100 times (5000 ms in pauses of 50 ms); remembering the ids keeps
    // the warning to one line per resource.
    std::set<std::string> reported;
    for (;;) {
        bool busy = false;
        {
            // The mutex is held only for one look. If it were kept during the pause, readers on
            // other threads could not release or unlock their resources and the wait would always
            // run to its limit.
            Lock lock(mutex_);
            for (const auto& [id, parameters] : resources_) {
                if (!parameters->isLocked() && parameters->getCounter() == 0) {
                    continue;
                }
                busy = true;
                if (reported.insert(id).second) {
                    logLine(Priority::PRIO_WARNING, __LINE__,
                            "[SliceResource] [ResourceManager::~ResourceManager] [Unable to finish object "
                            "destruction: The resource (Id:%s) is busy or locked]",
                            id);
                }
            }
        }
        // The deadline is tested after a look, so the registry is examined at least once and an
        // idle manager leaves without pausing.
        if (!busy || nuvcore::Clock::now() >= deadline) {
            break;
        }
        nuvcore::Clock::sleepFor(kDestructionPause);
    }
    // freeStorages reads the users counts in resources_, so the registry must be cleared after it,
    // not before.
    Lock lock(mutex_);
    freeStorages();
    resources_.clear();
}

// Expects the caller to hold mutex_. Slot 0 is the memory storage, slot 1 the permanent one.
// Example: with memory resources A (0 users) and B (2 users), A is deleted from the storage, and
// the storage itself is kept with B in it.
void ResourceManager::freeStorages()
{
    // A memory resource still in use shares its buffer with the reader's
    // bundle: that storage keeps it rather than free it under the reader.
    std::vector<std::string> released;
    bool inUse = false;
    for (const auto& [id, parameters] : resources_) {
        if (parameters->isPersistent()) {
            continue;
        }
        if (parameters->getCounter() > 0) {
            inUse = true;
        } else {
            released.push_back(id);
        }
    }
    if (storageManagers_[0] != nullptr && inUse) {
        // The kept storage lives as long as the process, so the resources nobody reads are deleted
        // one by one; otherwise their data would stay with it.
        for (const std::string& id : released) {
            storageManagers_[0]->deleteResource(id);
        }
        logLine(
            Priority::PRIO_WARNING, __LINE__,
            "[SliceResource] [ResourceManager::~ResourceManager] [Resources still in use are left to their "
            "readers]");
        // Ownership passes to the kept list, so this storage must not be deleted afterwards.
        keepForReaders(storageManagers_[0]);
    } else {
        delete storageManagers_[0];
    }
    // The permanent storage writes its file one last time.
    delete storageManagers_[1];
    storageManagers_[0] = nullptr;
    storageManagers_[1] = nullptr;
}

int ResourceManager::initialize(nuvcore::slice::IOutSliceEntryPoint* outSlice)
{
    // A repeated call stops here, so the storages are not built twice and the timers are not
    // started again.
    if (initialized_) {
        return ErrorCode::kOk;
    }
    outSlice_ = outSlice;
    if (outSlice_ != nullptr && objectManager_ != nullptr) {
        Lock lock(mutex_);
        storageManagers_[0] = StorageManagerFactory::build(provider_, false, nullptr);
        if (storageManagers_[0] == nullptr || storageManagers_[0]->initialize(nullptr) != 0) {
            logLine(Priority::PRIO_ERROR, __LINE__,
                    "[SliceResource] [ResourceManager::initialize] [Unable to create or initialize a "
                    "storage::MemoryStorageManager]");
        } else {
            logLine(
                Priority::PRIO_TRACE, __LINE__,
                "[SliceResource] [ResourceManager::initialize] [storage::MemoryStorageManager successfully "
                "created]");
            const std::string path = PathManager::getPathOfEntity(PathManager::PERMANENT_RESOURCES);
            storageManagers_[1] = StorageManagerFactory::build(provider_, true, nullptr);
            if (storageManagers_[1] == nullptr || storageManagers_[1]->initialize(&path) != 0) {
                logLine(Priority::PRIO_ERROR, __LINE__,
                        "[SliceResource] [ResourceManager::initialize] [Unable to create/initialize an "
                        "storage::PermanentStorageManager]");
            } else {
                logLine(Priority::PRIO_TRACE, __LINE__,
                        "[SliceResource] [ResourceManager::initialize] [storage::PermanentStorageManager "
                        "successfully created]");
                // The registry is filled before initialized_ is set, so an operation that passes
                // the initialisation check never meets a half-loaded list.
                loadPermanentResource();
                initialized_ = true;
            }
        }
        // Undoes a partial start. Deleting a null pointer does nothing, so this serves whichever
        // storage failed, and the cleared pointers let a later call try again.
        if (!initialized_) {
            delete storageManagers_[0];
            delete storageManagers_[1];
            storageManagers_[0] = nullptr;
            storageManagers_[1] = nullptr;
            return ErrorCode::kFailed;
        }
    } else {
        return ErrorCode::kFailed;
    }
    // Started only once initialized_ is true, because the callbacks give up without it. Each
    // running timer occupies a pool thread, and the pool has two, one per timer; another timer on
    // this pool would find no thread free.
    receiveTimeoutTimer_.start(
        Poco::TimerCallback<ResourceManager>(*this, &ResourceManager::onReceiveResourceTimeoutTimer),
        threadPool_);
    saveTimer_.start(Poco::TimerCallback<ResourceManager>(*this, &ResourceManager::savePermanentResources),
                     threadPool_);
    return ErrorCode::kOk;
}

// Registers a persistent record for each id the permanent storage lists. The targets are not
// copied, as the registry holds none; they stay with the storage.
bool ResourceManager::loadPermanentResource()
{
    std::map<std::string, std::string> list;
    storageManagers_[1]->getList(&list);
    for (const auto& [id, target] : list) {
        resources_.emplace(id, std::make_unique<ResourceParameters>(true));
    }
    return true;
}

// Runs on a pool thread and does not take the mutex itself, so other operations can go on while
// the devices and queues are asked for.
void ResourceManager::onReceiveResourceTimeoutTimer(Poco::Timer&)
{
    logLine(Priority::PRIO_TRACE, __LINE__,
            "[SliceResource] [ResourceManager::onReceiveResourceTimeoutTimer]");
    if (!isIntialized("onReceiveResourceTimeoutTimer")) {
        logLine(
            Priority::PRIO_ERROR, __LINE__,
            "[SliceResource] [ResourceManager::onReceiveResourceTimeoutTimer] [Unable to clean resources: "
            "internal error]");
        return;
    }
    using DeviceMap = std::map<std::string, std::map<std::string, std::string>*>;
    DeviceMap* devices = nullptr;
    // A Poco exception is treated like a failed call.
    int listed = 1;
    try {
        listed = interslice::com::helper::DevicesGetList(objectManager_, outSlice_, &devices);
    } catch (const Poco::Exception&) {
        listed = 1;
    }
    // Going on without a list would make every printer look unlisted, so nothing is deleted.
    if (listed != 0 || devices == nullptr) {
        logLine(
            Priority::PRIO_WARNING, __LINE__,
            "[SliceResource] [ResourceManager::onReceiveResourceTimeoutTimer] [Unable to clean resources: no "
            "devices list]");
        return;
    }
    std::set<std::string> printerIds;
    for (const auto& [key, data] : *devices) {
        if (data == nullptr) {
            continue;
        }
        auto id = data->find("Id");
        if (id != data->end()) {
            printerIds.insert(id->second);
        }
        // The caller owns the list and each inner map; both are freed once the ids are copied.
        delete data;
    }
    delete devices;
    // A copy of the targets, so the deletions below can change the registry without disturbing the
    // loop.
    std::set<std::string> targets;
    if (getTargetsList(&targets) != 0) {
        return;
    }
    // A printer that is not listed yet (off at boot, not detected so far)
    // is still configured while it has its queue: deletePrinterResources
    // asks the printing system, without the mutex, before it deletes.
    for (const std::string& target : targets) {
        // Example: with P1 listed and targets Global, P1 and P2, P1 is skipped, Global is deleted
        // directly and P2 only if its queue is absent.
        if (printerIds.count(target) != 0) {
            continue;
        }
        // No token is given, so a locked resource makes its whole target stay. The refusal is
        // logged and the loop goes on to the next target.
        const int result =
            target == defaultTarget_ ? deleteResources(&target, nullptr) : deletePrinterResources(target);
        if (result != 0) {
            logLine(
                Priority::PRIO_WARNING, __LINE__,
                "[SliceResource] [ResourceManager::onReceiveResourceTimeoutTimer] [Unable to clean resource "
                "for target %s]",
                target);
        }
    }
}

int ResourceManager::deletePrinterResources(const std::string& printer)
{
    // An empty lookup counts as Unknown, which keeps the resources.
    const QueueState state = queues_ ? queues_(printer) : QueueState::Unknown;
    if (state == QueueState::Absent) {
        logLine(
            Priority::PRIO_INFORMATION, __LINE__,
            "[SliceResource] [ResourceManager::deletePrinterResources] [Deleting the resources of %s: the "
            "printer is no longer configured]",
            printer);
        return deleteResources(&printer, nullptr);
    }
    logLine(Priority::PRIO_INFORMATION, __LINE__,
            "[SliceResource] [ResourceManager::deletePrinterResources] [Keeping the resources of %s: %s]",
            printer,
            std::string(state == QueueState::Present ? "its print queue exists"
                                                     : "the printing system did not answer"));
    // Keeping is a success too, so a caller cannot tell from 0 whether anything was deleted.
    return ErrorCode::kOk;
}

void ResourceManager::savePermanentResources(Poco::Timer&)
{
    logLine(Priority::PRIO_TRACE, __LINE__, "[SliceResource] [ResourceManager::savePermanentResources]");
    if (!isIntialized("savePermanentResources")) {
        logLine(
            Priority::PRIO_ERROR, __LINE__,
            "[SliceResource] [ResourceManager::savePermanentResources] [Unable to save permanent resources: "
            "internal error]");
        return;
    }
    // Holds off writes and deletes while the storage is being saved. A failed save is only logged;
    // the next period tries again.
    Lock lock(mutex_);
    if (storageManagers_[1]->saveResources() == 0) {
        logLine(Priority::PRIO_WARNING, __LINE__,
                "[SliceResource] [ResourceManager::savePermanentResources] [Permanent resources successfully "
                "saved]");
    } else {
        logLine(
            Priority::PRIO_WARNING, __LINE__,
            "[SliceResource] [ResourceManager::savePermanentResources] [Unable to save permanent resources]");
    }
}

} // namespace slice::resource
