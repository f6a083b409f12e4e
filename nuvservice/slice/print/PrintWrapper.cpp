/*
 * Owns the job notifier and the jobs manager and hands them out only once both have started.
 * Initialize builds the notifier first, because the manager is given it as the target of its
 * events, and a failure at either step takes down what was built. state_ becomes 1 only at the end
 * of a full start, and until then both getters answer null.
 */
#include "slice/print/PrintWrapper.h"

#include "slice/ErrorCode.h"
#include "slice/print/JobsManager.h"
#include "slice/print/TracedDelete.h"
#include "slice/print/event/JobNotifier.h"
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/LifeLine.h>

namespace slice::print {

using nuvcore::ErrorCode;

namespace {

nuvcore::LogStream line(Poco::Message::Priority priority, int sourceLine)
{
    return nuvcore::LogMessage("NuvService", priority, __FILE__, sourceLine).log();
}

} // namespace

PrintWrapper::PrintWrapper(nuvcore::transversal::IProviderTransversalObject* provider, job::JobParts parts)
    : provider_(provider), parts_(std::move(parts))
{
    nuvcore::LifeLine::construct(typeid(*this), this);
}

PrintWrapper::~PrintWrapper()
{
    line(Poco::Message::PRIO_DEBUG, __LINE__)
        << "[SlicePrint] [PrintWrapper::~PrintWrapper] [Object LifeLine] [Start destruction : PrintWrapper ("
        << static_cast<const void*>(this) << ")]";
    nuvcore::LifeLine::startDestruct(typeid(*this), this);
    // The manager goes first: its destructor still sends a removal event for each listed job
    // through the notifier.
    tracedDelete(jobsManager_);
    tracedDelete(jobNotifier_);
    nuvcore::LifeLine::destruct(typeid(*this), this);
}

int PrintWrapper::Initialize(Poco::Event* interruptEvent, nuvcore::slice::IOutSliceEntryPoint* outbound)
{
    // After a successful start, further calls answer kOk and ignore their arguments. After a
    // failed one the state is unchanged, so Initialize can be called again and builds both objects
    // anew.
    if (state_ == 1) {
        return ErrorCode::kOk;
    }
    interruptEvent_ = interruptEvent;
    outbound_ = outbound;
    if (outbound_ == nullptr) {
        return ErrorCode::kFailed;
    }
    line(Poco::Message::PRIO_DEBUG, __LINE__)
        << "[SlicePrint] [PrintWrapper::Initialize] [Create JobNotifier]";
    jobNotifier_ = event::JobNotifierFactory::Build(provider_);
    // A notifier that was built but did not initialize is deleted as well, so no half-started
    // object stays behind.
    if (jobNotifier_ == nullptr || jobNotifier_->Initialize(outbound_) != 0) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SlicePrint] [PrintWrapper::Initialize] [Create JobNotifier] [fail]";
        tracedDelete(jobNotifier_);
        return ErrorCode::kFailed;
    }
    line(Poco::Message::PRIO_DEBUG, __LINE__)
        << "[SlicePrint] [PrintWrapper::Initialize] [Create JobsManager]";
    jobsManager_ = JobsManagerFactory::Build(provider_, parts_);
    // A manager that could not be built counts as failure 1, the same value its own Initialize
    // gives.
    const int result =
        jobsManager_ != nullptr ? jobsManager_->Initialize(interruptEvent_, outbound_, jobNotifier_) : 1;
    if (result == 0) {
        state_ = 1;
        return ErrorCode::kOk;
    }
    line(Poco::Message::PRIO_ERROR, __LINE__)
        << "[SlicePrint] [PrintWrapper::Initialize] [Create JobsManager] [fail]";
    // Same order as in the destructor, as the manager may already hold the notifier's pointer.
    tracedDelete(jobsManager_);
    tracedDelete(jobNotifier_);
    return result;
}

// The pointer is only lent: the wrapper deletes the manager in its destructor, so callers must not
// delete it or use it after the wrapper is gone.
IJobsManager* PrintWrapper::GetJobsManager()
{
    return state_ == 1 ? jobsManager_ : nullptr;
}

event::JobNotifier* PrintWrapper::GetJobNotifier()
{
    return state_ == 1 ? jobNotifier_ : nullptr;
}

IPrintWrapper* PrintWrapperFactory::Build(nuvcore::transversal::IProviderTransversalObject* provider,
                                          const std::map<std::string, std::string>*)
{
    return Build(provider, job::JobParts::standard());
}

// The wrapper is returned not yet started; the caller owns it and has to call Initialize before
// the getters give anything but null.
IPrintWrapper* PrintWrapperFactory::Build(nuvcore::transversal::IProviderTransversalObject* provider,
                                          job::JobParts parts)
{
    auto* wrapper = new PrintWrapper(provider, std::move(parts));
    nuvcore::MemTrace::alloc(typeid(wrapper), wrapper);
    return wrapper;
}

} // namespace slice::print
