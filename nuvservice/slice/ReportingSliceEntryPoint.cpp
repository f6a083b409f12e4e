#include <nuvservice/slice/ReportingSliceEntryPoint.h>

#include "slice/ErrorCode.h"
#include "slice/reporting/wrapper/ReportingWrapper.h"
#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/LifeLine.h>
#include <nuvcore/print/IJobEvent.h>
#include <nuvcore/transversal/ITransversalObjectProvider.h>
#include <nuvservice/interslice/com/IComProxy.h>

#include <Poco/Any.h>

namespace slice {

using nuvcore::ErrorCode;

namespace {

constexpr int kRefused = ErrorCode::kFailed;
constexpr int kWrongInObject = ErrorCode::kReportingJobEventInvalid;

void pushError(int line, nuvcore::slice::SliceMethodType method, const char* what)
{
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_ERROR, __FILE__, line)
        .log("[SliceReporting] [ReportingSliceEntryPoint::Push] [methodID: %d] [%s]",
             static_cast<int>(method), std::string(what));
}

} // namespace

ReportingSliceEntryPoint::ReportingSliceEntryPoint(nuvcore::transversal::ITransversalObjectProvider* provider,
                                                   const std::map<std::string, std::string>*)
    : provider_(provider)
{
    nuvcore::LifeLine::construct(typeid(*this), this);
}

ReportingSliceEntryPoint::ReportingSliceEntryPoint(nuvcore::transversal::ITransversalObjectProvider* provider,
                                                   reporting::observer::PrintObserver::ManagerFactory factory)
    : provider_(provider), factory_(std::move(factory))
{
    nuvcore::LifeLine::construct(typeid(*this), this);
}

ReportingSliceEntryPoint::~ReportingSliceEntryPoint()
{
    nuvcore::LifeLine::startDestruct(typeid(*this), this);
    if (interrupt_ != nullptr) {
        interrupt_->set();
    }
    if (wrapper_ != nullptr) {
        // A push that passed the interrupt test may still be on its way to
        // the observer or waiting for it: those waiting give up, and the
        // wrapper goes only once every push has left.
        if (reporting::observer::PrintObserver* observer = wrapper_->getPrintObserver()) {
            observer->beginDestruction();
        }
        pushes_.waitUntilNone();
        nuvcore::MemTrace::free(typeid(reporting::wrapper::ReportingWrapper*), wrapper_.get());
        wrapper_.reset();
    }
    pushes_.waitUntilNone();
    interrupt_.reset();
    nuvcore::LifeLine::destruct(typeid(*this), this);
}

int ReportingSliceEntryPoint::Initialize(interslice::com::IComProxy* proxy)
{
    if (state_ == 1) {
        return ErrorCode::kOk;
    }
    proxy_ = proxy;
    if (proxy_ == nullptr) {
        return ErrorCode::kFailed;
    }
    wrapper_ = std::make_unique<reporting::wrapper::ReportingWrapper>(provider_, nullptr, factory_);
    nuvcore::MemTrace::alloc(typeid(reporting::wrapper::ReportingWrapper*), wrapper_.get());
    if (wrapper_->initialize(this) == 0 && wrapper_->getPrintObserver()->Start() == 0) {
        // Made before the state changes, so that a push that sees state 1 finds it.
        interrupt_ = std::make_unique<Poco::Event>(Poco::Event::EVENT_MANUALRESET);
        state_ = 1;
        return ErrorCode::kOk;
    }
    nuvcore::MemTrace::free(typeid(reporting::wrapper::ReportingWrapper*), wrapper_.get());
    wrapper_.reset();
    return ErrorCode::kFailed;
}

void ReportingSliceEntryPoint::InterruptCommunication()
{
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_TRACE, __FILE__, __LINE__).log()
        << "[SliceReporting] [ReportingSliceEntryPoint::InterruptCommunication]";
    if (interrupt_ != nullptr) {
        interrupt_->set();
    }
}

int ReportingSliceEntryPoint::Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
                                   const std::string& inObjectId, const std::string& outObjectId)
{
    if (state_ != 1) {
        return ErrorCode::kFailed;
    }
    return proxy_->Push(sliceName, method, inObjectId, outObjectId);
}

int ReportingSliceEntryPoint::Push(nuvcore::slice::SliceMethodType method, const std::string& inObjectId,
                                   const std::string&)
{
    reporting::CallsInProgress::Scope push(pushes_);
    if (state_ != 1) {
        return kRefused;
    }
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_TRACE, __FILE__, __LINE__)
        .log("[SliceReporting] [ReportingSliceEntryPoint::Push] [methodID: %d]", static_cast<int>(method));
    if (method != nuvcore::slice::ReportingSlice_LogPrintEvent || interrupt_->tryWait(0)) {
        return kRefused;
    }
    auto* registry =
        provider_ != nullptr
            ? static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"))
            : nullptr;
    if (registry == nullptr) {
        pushError(__LINE__, method, "cannot get RegisteredObjectProvider");
        return kRefused;
    }
    Poco::Any* in = nullptr;
    if (registry->Get(inObjectId, &in) != 0 || in == nullptr) {
        pushError(__LINE__, method, "cannot get in object pointer");
        return kRefused;
    }
    if (in->type() != typeid(nuvcore::print::IJobEvent*)) {
        pushError(__LINE__, method, "incorrect type of in object");
        return kWrongInObject;
    }
    wrapper_->getPrintObserver()->Notify(Poco::AnyCast<nuvcore::print::IJobEvent*>(*in));
    return ErrorCode::kOk;
}

} // namespace slice
