#include "slice/print/event/JobNotifier.h"

#include "slice/ErrorCode.h"
#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/LifeLine.h>
#include <nuvcore/slice/IOutSliceEntryPoint.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>

#include <Poco/Any.h>
#include <Poco/Thread.h>

#include <cctype>
#include <mutex>

namespace slice::print::event {

using nuvcore::ErrorCode;

namespace {

constexpr long kLockPollMs = 10;

nuvcore::LogStream line(Poco::Message::Priority priority, int sourceLine)
{
    return nuvcore::LogMessage("NuvService", priority, __FILE__, sourceLine).log();
}

} // namespace

const std::string JobNotifier::_cstListNotifierSep = ":";

JobNotifier::JobNotifier(nuvcore::transversal::IProviderTransversalObject* provider) : provider_(provider)
{
    if (provider_ != nullptr) {
        registry_ = static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
    }
    nuvcore::LifeLine::construct(typeid(*this), this);
}

JobNotifier::~JobNotifier()
{
    nuvcore::LifeLine::startDestruct(typeid(*this), this);
    {
        Poco::Mutex::ScopedLock guard(mutex_);
        state_ = 2;
        observers_.clear();
    }
    nuvcore::LifeLine::destruct(typeid(*this), this);
}

bool JobNotifier::lock()
{
    while (!mutex_.tryLock()) {
        if (state_ == 2) {
            return false;
        }
        Poco::Thread::sleep(kLockPollMs);
    }
    return true;
}

int JobNotifier::Initialize(nuvcore::slice::IOutSliceEntryPoint* outEntryPoint)
{
    if (!lock()) {
        return ErrorCode::kFailed;
    }
    std::unique_lock<Poco::Mutex> held(mutex_, std::adopt_lock);
    int result = ErrorCode::kOk;
    if (state_ == 2) {
        result = ErrorCode::kFailed;
    } else if (state_ == 0) {
        outEntryPoint_ = outEntryPoint;
        if (IsRequiredParametersDefined()) {
            state_ = 1;
        } else {
            result = ErrorCode::kFailed;
        }
    }
    return result;
}

int JobNotifier::RegisterObserver(const std::string& sliceName, nuvcore::slice::SliceMethodType method)
{
    if (!lock()) {
        return ErrorCode::kFailed;
    }
    std::unique_lock<Poco::Mutex> held(mutex_, std::adopt_lock);
    int result = ErrorCode::kFailed;
    if (state_ == 1) {
        NUV_LOG("NuvService", Poco::Message::PRIO_DEBUG)
            << "[SlicePrint] [JobNotifier::RegisterObserver] [sliceName: " << sliceName
            << ", callbackMethod: " << static_cast<int>(method) << "]";
        const std::string entry = sliceName + _cstListNotifierSep + std::to_string(static_cast<int>(method));
        bool listed = false;
        for (const std::string& observer : observers_) {
            listed = listed || observer == entry;
        }
        if (!listed) {
            observers_.push_back(entry);
            result = ErrorCode::kOk;
        }
    }
    return result;
}

void JobNotifier::UnregisterObserver(const std::string& sliceName, nuvcore::slice::SliceMethodType method)
{
    if (!lock()) {
        return;
    }
    std::unique_lock<Poco::Mutex> held(mutex_, std::adopt_lock);
    if (state_ == 1) {
        NUV_LOG("NuvService", Poco::Message::PRIO_DEBUG)
            << "[SlicePrint] [JobNotifier::UnregisterObserver] [sliceName: " << sliceName
            << ", callbackMethod: " << static_cast<int>(method) << "]";
        const std::string entry = sliceName + _cstListNotifierSep + std::to_string(static_cast<int>(method));
        for (auto observer = observers_.begin(); observer != observers_.end(); ++observer) {
            if (*observer == entry) {
                observers_.erase(observer);
                break;
            }
        }
    }
}

void JobNotifier::NotifyObservers(nuvcore::print::IJobEvent* event)
{
    if (!lock()) {
        return;
    }
    std::unique_lock<Poco::Mutex> held(mutex_, std::adopt_lock);
    if (state_ == 1 && event == nullptr) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SlicePrint] [JobNotifier::NotifyObservers] [null event]";
    } else if (state_ == 1) {
        for (const std::string& observer : observers_) {
            const std::size_t separator = observer.find(_cstListNotifierSep);
            const std::string sliceName = observer.substr(0, separator);
            int method = 0;
            if (separator != std::string::npos) {
                for (std::size_t i = separator + 1;
                     i < observer.size() && std::isdigit(static_cast<unsigned char>(observer[i])) != 0; ++i) {
                    method = method * 10 + (observer[i] - '0');
                }
            }
            line(Poco::Message::PRIO_DEBUG, __LINE__)
                << "[SlicePrint] [JobNotifier::NotifyObservers] [sliceId: " << sliceName
                << ", methodId: " << method << "]";
            Poco::Any in(event);
            std::string inId;
            if (registry_->Register(&in, &inId) != 0) {
                continue;
            }
            if (outEntryPoint_->Push(sliceName, static_cast<nuvcore::slice::SliceMethodType>(method), inId,
                                     "") != 0) {
                line(Poco::Message::PRIO_ERROR, __LINE__)
                    << "[SlicePrint] [JobNotifier::NotifyObservers] [sliceId: " << sliceName
                    << ", methodId: " << method << "] [fail]";
            }
            registry_->Unregister(inId);
        }
    }
}

JobNotifier* JobNotifierFactory::Build(nuvcore::transversal::IProviderTransversalObject* provider)
{
    auto* notifier = new JobNotifier(provider);
    nuvcore::MemTrace::alloc(typeid(notifier), notifier);
    return notifier;
}

} // namespace slice::print::event
