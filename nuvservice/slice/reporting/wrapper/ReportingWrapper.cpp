#include "slice/reporting/wrapper/ReportingWrapper.h"

#include "slice/ErrorCode.h"
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/LifeLine.h>

namespace slice::reporting::wrapper {

using nuvcore::ErrorCode;

ReportingWrapper::ReportingWrapper(nuvcore::transversal::IProviderTransversalObject* provider,
                                   const std::map<std::string, std::string>*,
                                   observer::PrintObserver::ManagerFactory factory)
    : provider_(provider), factory_(std::move(factory))
{
    nuvcore::LifeLine::construct(typeid(*this), this);
}

ReportingWrapper::~ReportingWrapper()
{
    nuvcore::LifeLine::startDestruct(typeid(*this), this);
    if (printObserver_ != nullptr) {
        nuvcore::MemTrace::free(typeid(observer::PrintObserver*), printObserver_.get());
        printObserver_.reset();
    }
    nuvcore::LifeLine::destruct(typeid(*this), this);
}

int ReportingWrapper::initialize(nuvcore::slice::IOutSliceEntryPoint* outSlice)
{
    if (state_ == 1) {
        return ErrorCode::kOk;
    }
    outSlice_ = outSlice;
    if (outSlice_ == nullptr) {
        return ErrorCode::kFailed;
    }
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_TRACE, __FILE__, __LINE__).log()
        << "[SliceReporting] [ReportingWrapper::initialize] [Create PrintObservers]";
    printObserver_ = std::make_unique<observer::PrintObserver>(provider_, factory_);
    nuvcore::MemTrace::alloc(typeid(observer::PrintObserver*), printObserver_.get());
    if (printObserver_->initialize(outSlice_) == 0) {
        state_ = 1;
        return ErrorCode::kOk;
    }
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_ERROR, __FILE__, __LINE__).log()
        << "[SliceReporting] [ReportingWrapper::initialize] [Create PrintObservers] [fail]";
    nuvcore::MemTrace::free(typeid(observer::PrintObserver*), printObserver_.get());
    printObserver_.reset();
    return ErrorCode::kFailed;
}

observer::PrintObserver* ReportingWrapper::getPrintObserver()
{
    return printObserver_.get();
}

} // namespace slice::reporting::wrapper
