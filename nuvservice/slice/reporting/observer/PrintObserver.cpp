#include <nuvservice/slice/reporting/observer/PrintObserver.h>

#include "slice/ErrorCode.h"
#include "slice/reporting/ReportingManager.h"
#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/LifeLine.h>
#include <nuvcore/slice/IOutSliceEntryPoint.h>
#include <nuvcore/slice/SliceNames.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>

#include <Poco/Any.h>
#include <Poco/Thread.h>

#include <string>

namespace slice::reporting::observer {

using nuvcore::ErrorCode;

namespace {

constexpr long kLockRetryMs = 10;

void trace(int line, const char* text, Poco::Message::Priority priority = Poco::Message::PRIO_TRACE)
{
    nuvcore::LogMessage("NuvService", priority, __FILE__, line).log() << text;
}

} // namespace

PrintObserver::PrintObserver(nuvcore::transversal::IProviderTransversalObject* provider,
                             ManagerFactory factory)
    : nuvcore::thread::ThreadManager(0), provider_(provider), factory_(std::move(factory))
{
    if (provider_ != nullptr) {
        registry_ = static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
    }
    nuvcore::LifeLine::construct(typeid(*this), this);
}

PrintObserver::~PrintObserver()
{
    nuvcore::LifeLine::startDestruct(typeid(*this), this);
    beginDestruction();
    mutex_.lock();
    TerminateThread(0);
    if (registered_) {
        _unregisterObserver();
    }
    if (manager_ != nullptr) {
        nuvcore::MemTrace::free(typeid(ReportingManager*), manager_.get());
        manager_.reset();
    }
    // Callers that gave up are still on their way out of Notify.
    calls_.waitUntilNone();
    mutex_.unlock();
    nuvcore::LifeLine::destruct(typeid(*this), this);
}

void PrintObserver::beginDestruction()
{
    life_ = kDestroying;
}

bool PrintObserver::isDestroying() const
{
    return life_ == kDestroying;
}

bool PrintObserver::isRegistered() const
{
    return registered_;
}

bool PrintObserver::_lock()
{
    // Poco::Mutex throws "cannot lock mutex" for any error but a busy mutex.
    while (!mutex_.tryLock()) {
        if (life_ == kDestroying) {
            return false;
        }
        Poco::Thread::sleep(kLockRetryMs);
    }
    return true;
}

void PrintObserver::_unlock()
{
    mutex_.unlock();
}

int PrintObserver::initialize(nuvcore::slice::IOutSliceEntryPoint* outSlice)
{
    if (!_lock()) {
        return ErrorCode::kOk;
    }
    int result = ErrorCode::kOk;
    if (life_ == kCreated) {
        outSlice_ = outSlice;
        if (outSlice_ == nullptr || registry_ == nullptr) {
            result = ErrorCode::kFailed;
        } else {
            trace(__LINE__, "[SliceReporting] [PrintObserver::initialize] [Create ReportingManager]");
            manager_.reset(factory_ ? factory_() : new ReportingManager);
            nuvcore::MemTrace::alloc(typeid(ReportingManager*), manager_.get());
            if (manager_ != nullptr && manager_->initialize() == 0) {
                SetThreadShutdownTimeout(0);
                int created = kCreated;
                life_.compare_exchange_strong(created, kReady);
            } else {
                trace(__LINE__,
                      "[SliceReporting] [PrintObserver::initialize] [Create ReportingManager] [fail]",
                      Poco::Message::PRIO_ERROR);
                nuvcore::MemTrace::free(typeid(ReportingManager*), manager_.get());
                manager_.reset();
                result = ErrorCode::kFailed;
            }
        }
    }
    _unlock();
    return result;
}

int PrintObserver::Start()
{
    trace(__LINE__, "[SliceReporting] [PrintObserver::Start]");
    if (_lock()) {
        if (life_ == kReady && StartThread(Poco::Thread::PRIO_NORMAL)) {
            int ready = kReady;
            life_.compare_exchange_strong(ready, kRunning);
        }
        _unlock();
    }
    if (life_ == kRunning) {
        return ErrorCode::kOk;
    }
    trace(__LINE__, "[SliceReporting] [PrintObserver::Start] [fail]", Poco::Message::PRIO_ERROR);
    return ErrorCode::kFailed;
}

void PrintObserver::Stop()
{
    trace(__LINE__, "[SliceReporting] [PrintObserver::Stop]");
    if (!_lock()) {
        return;
    }
    if (life_ == kRunning) {
        TerminateThread(0);
        if (registered_) {
            _unregisterObserver();
        }
    }
    _unlock();
}

void PrintObserver::Notify(nuvcore::print::IJobEvent* event)
{
    CallsInProgress::Scope call(calls_);
    trace(__LINE__, "[SliceReporting] [PrintObserver::Notify]");
    if (!_lock()) {
        trace(__LINE__, "[SliceReporting] [PrintObserver::Notify] [fail]");
        return;
    }
    try {
        if (life_ == kRunning && registered_ && manager_ != nullptr) {
            trace(__LINE__, "[SliceReporting] [PrintObserver::Notify] [Print Log event]");
            manager_->logPrintEvent(event);
        } else {
            trace(__LINE__, "[SliceReporting] [PrintObserver::Notify] [fail]");
        }
    } catch (...) {
        _unlock();
        throw;
    }
    _unlock();
}

void PrintObserver::run()
{
    registered_ = false;
    do {
        if (!registered_) {
            _registerObserver();
        }
    } while (!stopEvent().tryWait(kRegisterRetryMs));
    int running = kRunning;
    life_.compare_exchange_strong(running, kReady);
}

int PrintObserver::_pushObserverName(nuvcore::slice::SliceMethodType method)
{
    std::string name =
        nuvcore::slice::fullMethodName(nuvcore::slice::sliceNames::ReportingSlice, "LogPrintEvent");
    Poco::Any in(&name);
    std::string inId;
    if (registry_ == nullptr || outSlice_ == nullptr || registry_->Register(&in, &inId) != 0) {
        return ErrorCode::kFailed;
    }
    const int result = outSlice_->Push(nuvcore::slice::sliceNames::PrintSlice, method, inId, "");
    registry_->Unregister(inId);
    return result;
}

void PrintObserver::_registerObserver()
{
    trace(__LINE__, "[SliceReporting] [PrintObserver::registerObserver]");
    if (_pushObserverName(nuvcore::slice::PrintSlice_RegisterObs) == 0) {
        registered_ = true;
        trace(__LINE__, "[SliceReporting] [PrintObserver::registerObserver] [observer registered]");
    }
}

void PrintObserver::_unregisterObserver()
{
    trace(__LINE__, "[SliceReporting] [PrintObserver::unregisterObserver]");
    if (_pushObserverName(nuvcore::slice::PrintSlice_UnregisterObs) != 0) {
        trace(__LINE__, "[SliceReporting] [PrintObserver::unregisterObserver] [fail]",
              Poco::Message::PRIO_ERROR);
    }
    registered_ = false;
}

} // namespace slice::reporting::observer
