#pragma once

#include <nuvservice/slice/ISliceEntryPoint.h>
#include <nuvservice/slice/reporting/CallsInProgress.h>
#include <nuvservice/slice/reporting/observer/PrintObserver.h>

#include <Poco/Event.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
class ITransversalObjectProvider;
} // namespace nuvcore::transversal
namespace slice::reporting::wrapper {
class ReportingWrapper;
}

namespace slice {

// The Reporting slice: keeps the print event log. Once initialised its print
// observer registers "ReportingSlice.LogPrintEvent" (81) with the Print
// slice, whose job notifier then pushes every job event here; the event (an
// IJobEvent* in-object, read during the push) becomes one log entry. Push
// answers 0, 81 for an in-object of another type, 1 otherwise (not
// initialised, another method, after InterruptCommunication, objects
// missing). Push may be entered by any thread; destruction waits for the
// pushes in progress, after telling those still waiting to give up.
class ReportingSliceEntryPoint : public ISliceEntryPoint
{
public:
    // The parameters are not read.
    ReportingSliceEntryPoint(nuvcore::transversal::ITransversalObjectProvider* provider,
                             const std::map<std::string, std::string>* parameters);
    // The print observer makes its reporting manager with `factory`.
    ReportingSliceEntryPoint(nuvcore::transversal::ITransversalObjectProvider* provider,
                             reporting::observer::PrintObserver::ManagerFactory factory);
    ~ReportingSliceEntryPoint() override;

    ReportingSliceEntryPoint(const ReportingSliceEntryPoint&) = delete;
    ReportingSliceEntryPoint& operator=(const ReportingSliceEntryPoint&) = delete;

    int Push(nuvcore::slice::SliceMethodType method, const std::string& inObjectId,
             const std::string& outObjectId) override;
    // Every later push answers 1.
    void InterruptCommunication() override;
    // 0 (also when done before); 1 for a null proxy or when the log or the
    // observer thread cannot be set up (nothing is left behind).
    int Initialize(interslice::com::IComProxy* proxy) override;
    // The proxy's answer once initialised; 1 before.
    int Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
             const std::string& inObjectId, const std::string& outObjectId) override;

private:
    std::atomic<int> state_{0};
    nuvcore::transversal::IProviderTransversalObject* provider_;
    interslice::com::IComProxy* proxy_ = nullptr;
    std::unique_ptr<Poco::Event> interrupt_;
    std::unique_ptr<reporting::wrapper::ReportingWrapper> wrapper_;
    reporting::observer::PrintObserver::ManagerFactory factory_;
    reporting::CallsInProgress pushes_;
};

} // namespace slice
