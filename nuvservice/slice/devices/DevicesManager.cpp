#include "slice/devices/DevicesManager.h"

#include "slice/ErrorCode.h"
#include <nuvcore/Clock.h>
#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/LifeLine.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>
#include <nuvcore/type/DeviceDataManagerFactory.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/interslice/com/helper/SliceCalls.h>
#include <nuvservice/slice/devices/DevicesDetector.h>
#include <nuvservice/slice/devices/IDevicesFinder.h>

#include <chrono>

namespace slice::devices {

using nuvcore::ErrorCode;

namespace {

using Keys = nuvcore::type::DeviceDataManagerFactory;

constexpr auto kLockPollPause = std::chrono::milliseconds(10);

template <typename... Args>
void logLine(Poco::Message::Priority priority, int line, const char* format, const Args&... args)
{
    nuvcore::LogMessage("NuvService", priority, __FILE__, line).log(format, args...);
}

} // namespace

DevicesManager::DevicesManager(nuvcore::transversal::IProviderTransversalObject* provider,
                               std::shared_ptr<IDevicesFinder> finder)
    : provider_(provider), finder_(std::move(finder))
{
    if (provider_ != nullptr) {
        registry_ = static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
    }
    nuvcore::LifeLine::construct(typeid(*this), this);
}

DevicesManager::~DevicesManager()
{
    nuvcore::LifeLine::startDestruct(typeid(*this), this);
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        state_ = Destroying;
    }
    // Freeing the detector waits for its thread, whose cycle may be waiting
    // for the lock in an item operation: the lock is free meanwhile, and the
    // operation is refused.
    _FreeResources();
    nuvcore::LifeLine::destruct(typeid(*this), this);
}

void DevicesManager::_FreeResources()
{
    if (detector_ != nullptr) {
        nuvcore::MemTrace::free(typeid(DevicesDetector*), detector_.get());
        detector_.reset();
    }
    if (list_ != nullptr) {
        nuvcore::MemTrace::free(typeid(MapDevicesListManager*), list_.get());
        list_.reset();
    }
}

std::unique_lock<std::recursive_mutex> DevicesManager::_PollLock()
{
    std::unique_lock<std::recursive_mutex> guard(lock_, std::defer_lock);
    while (!guard.try_lock()) {
        if (state_ == Stopping || state_ == Destroying) {
            return guard;
        }
        nuvcore::Clock::sleepFor(kLockPollPause);
    }
    return guard;
}

bool DevicesManager::_Answers() const
{
    return state_ == Started || state_ == Initialized;
}

bool DevicesManager::_AnswersNow()
{
    std::unique_lock<std::recursive_mutex> guard = _PollLock();
    return guard.owns_lock() && _Answers();
}

bool DevicesManager::_TakesChanges() const
{
    return _Answers() || state_ == Stopping;
}

int DevicesManager::Initialize(nuvcore::IObservable<DevicesEvent*>* notifier,
                               nuvcore::slice::IOutSliceEntryPoint* out)
{
    std::unique_lock<std::recursive_mutex> guard = _PollLock();
    if (!guard.owns_lock()) {
        return ErrorCode::kFailed;
    }
    if (state_ == NotInitialized) {
        notifier_ = notifier;
        out_ = out;
        list_ = std::make_unique<MapDevicesListManager>();
        nuvcore::MemTrace::alloc(typeid(MapDevicesListManager*), list_.get());
        detector_ =
            std::make_unique<DevicesDetector>(this, provider_, std::map<std::string, std::string>(), finder_);
        nuvcore::MemTrace::alloc(typeid(DevicesDetector*), detector_.get());
        state_ = Initialized;
    }
    return state_ == Initialized ? 0 : 1;
}

int DevicesManager::Start()
{
    logLine(Poco::Message::PRIO_TRACE, __LINE__, "[TRMXSlDevices] [DevicesManager::Start]");
    int result = ErrorCode::kFailed;
    std::unique_lock<std::recursive_mutex> guard = _PollLock();
    if (guard.owns_lock()) {
        if (state_ == Started) {
            result = 0;
        } else if (state_ == Initialized && detector_->Start() == 0) {
            state_ = Started;
            result = 0;
        }
    }
    if (result != 0) {
        logLine(Poco::Message::PRIO_ERROR, __LINE__, "[TRMXSlDevices] [DevicesManager::Start] [fail]");
    }
    return result;
}

void DevicesManager::Stop()
{
    logLine(Poco::Message::PRIO_TRACE, __LINE__, "[TRMXSlDevices] [DevicesManager::Stop]");
    {
        std::unique_lock<std::recursive_mutex> guard = _PollLock();
        if (!guard.owns_lock() || state_ != Started) {
            return;
        }
        state_ = Stopping;
    }
    // The detector's cycle may be waiting for the lock in an item operation:
    // the wait for its thread happens without the lock, and the cycle's
    // operations are still taken while stopping.
    detector_->Stop();
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (state_ == Stopping) {
        state_ = Initialized;
    }
}

std::unique_ptr<DevicesManager::Dictionary> DevicesManager::GetDeviceData(const std::string& name)
{
    std::unique_lock<std::recursive_mutex> guard = _PollLock();
    if (!guard.owns_lock() || !_Answers()) {
        return nullptr;
    }
    return list_->Get(name);
}

std::unique_ptr<DevicesManager::Iterator> DevicesManager::BuildIterator()
{
    std::unique_lock<std::recursive_mutex> guard = _PollLock();
    if (!guard.owns_lock() || !_Answers()) {
        return nullptr;
    }
    return list_->CreateIterator();
}

std::unique_ptr<std::map<std::string, std::string>> DevicesManager::GetDeviceState(std::string* name)
{
    if (name == nullptr || !_AnswersNow()) {
        return nullptr;
    }
    std::map<std::string, std::string>* state = nullptr;
    if (interslice::com::helper::DeviceStateGet(registry_, out_, name, &state) != 0) {
        return nullptr;
    }
    return std::unique_ptr<std::map<std::string, std::string>>(state);
}

std::unique_ptr<std::string> DevicesManager::GetDeviceUnexpectedEvent(std::string* name)
{
    if (name == nullptr || !_AnswersNow()) {
        return nullptr;
    }
    std::string* event = nullptr;
    if (interslice::com::helper::PrintGetUnexpectedEvent(registry_, out_, name, &event) != 0) {
        return nullptr;
    }
    std::unique_ptr<std::string> answer(event);
    if (answer != nullptr && answer->empty()) {
        *answer = "NONE";
    }
    return answer;
}

void DevicesManager::_Notify(DevicesEvent::Type type, const std::string& name, Dictionary* data)
{
    if (notifier_ == nullptr) {
        delete data;
        return;
    }
    DevicesEvent event(type, name, data);
    notifier_->NotifyObservers(&event);
}

int DevicesManager::OnAddingItem(Dictionary* dictionary)
{
    logLine(Poco::Message::PRIO_TRACE, __LINE__, "[TRMXSlDevices] [DevicesManager::OnAddingItem]");
    std::lock_guard<std::recursive_mutex> guard(lock_);
    int result = ErrorCode::kFailed;
    if (_TakesChanges()) {
        const std::string name =
            dictionary == nullptr ? "" : dictionary->getValue(Keys::_cstIDeviceDataKeyName, "");
        const bool complete =
            dictionary != nullptr && !dictionary->getValue(Keys::_cstIDeviceDataKeyId, "").empty() &&
            !name.empty() && !dictionary->getValue(Keys::_cstIDeviceDataKeyType, "").empty() &&
            !dictionary->getValue(Keys::_cstIDeviceDataKeyManagedModeState, "").empty();
        if (!complete) {
            result = ErrorCode::kDevicesAddInvalidData;
        } else {
            logLine(Poco::Message::PRIO_TRACE, __LINE__,
                    "[TRMXSlDevices] [DevicesManager::OnAddingItem] [deviceName: %s]", name);
            std::unique_ptr<Dictionary> copy(dictionary->clone());
            result = list_->Add(name, copy.get());
            if (result == 0) {
                const Dictionary* stored = copy.release();
                nuvcore::MemTrace::alloc(typeid(Dictionary*), stored);
                _Notify(DevicesEvent::Added, name, dictionary->clone());
            }
        }
    }
    if (result != 0) {
        logLine(Poco::Message::PRIO_ERROR, __LINE__, "[TRMXSlDevices] [DevicesManager::OnAddingItem] [fail]");
    }
    return result;
}

int DevicesManager::OnRemovingItem(std::string name)
{
    logLine(Poco::Message::PRIO_TRACE, __LINE__,
            "[TRMXSlDevices] [DevicesManager::OnRemovingItem] [deviceName: %s]", name);
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (!_TakesChanges()) {
        logLine(Poco::Message::PRIO_ERROR, __LINE__,
                "[TRMXSlDevices] [DevicesManager::OnRemovingItem] [deviceName: %s] [fail]", name);
        return ErrorCode::kFailed;
    }
    // Observers are told first, so that they can still read the printer's
    // data while they handle the removal.
    if (std::unique_ptr<Dictionary> last = list_->Get(name)) {
        _Notify(DevicesEvent::Removed, name, last.release());
    }
    list_->Remove(name);
    return ErrorCode::kOk;
}

int DevicesManager::OnUpdatingItem(std::string name, Dictionary* dictionary)
{
    logLine(Poco::Message::PRIO_TRACE, __LINE__,
            "[TRMXSlDevices] [DevicesManager::OnUpdatingItem] [deviceName: %s]", name);
    std::lock_guard<std::recursive_mutex> guard(lock_);
    int result = ErrorCode::kFailed;
    std::unique_ptr<Dictionary> stored;
    if (_TakesChanges() && dictionary != nullptr) {
        stored = list_->Get(name);
    }
    if (stored != nullptr) {
        const std::string& managed = Keys::_cstIDeviceDataKeyManagedModeState;
        const std::string& displayName = Keys::_cstIDeviceDataKeyDisplayName;
        if (stored->getValue(managed, "") == dictionary->getValue(managed, "") &&
            stored->getValue(displayName, "") == dictionary->getValue(displayName, "")) {
            result = 0;
        } else {
            result = list_->Update(name, dictionary);
            if (result == 0) {
                _Notify(DevicesEvent::Updated, name, dictionary->clone());
            }
        }
    }
    if (result != 0) {
        logLine(Poco::Message::PRIO_ERROR, __LINE__,
                "[TRMXSlDevices] [DevicesManager::OnUpdatingItem] [deviceName: %s] [fail]", name);
    }
    return result;
}

} // namespace slice::devices
