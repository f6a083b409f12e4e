#pragma once

#include <nuvservice/slice/reporting/observer/PrintObserver.h>

#include <map>
#include <memory>
#include <string>

namespace nuvcore::slice {
class IOutSliceEntryPoint;
}
namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace slice::reporting::wrapper {

// What the Reporting slice owns behind its entry point: the print observer
// (and with it the reporting manager).
class ReportingWrapper
{
public:
    // The parameters are not read; the factory goes to the print observer.
    ReportingWrapper(nuvcore::transversal::IProviderTransversalObject* provider,
                     const std::map<std::string, std::string>* parameters,
                     observer::PrintObserver::ManagerFactory factory = {});
    // Destroys the print observer.
    virtual ~ReportingWrapper();
    ReportingWrapper(const ReportingWrapper&) = delete;
    ReportingWrapper& operator=(const ReportingWrapper&) = delete;

    // Creates and initialises the print observer: 0 (also when done
    // before); 1 for a null outSlice or an observer that fails (dropped).
    virtual int initialize(nuvcore::slice::IOutSliceEntryPoint* outSlice);
    // Null before a successful initialize.
    virtual observer::PrintObserver* getPrintObserver();

private:
    int state_ = 0;
    nuvcore::transversal::IProviderTransversalObject* provider_;
    nuvcore::slice::IOutSliceEntryPoint* outSlice_ = nullptr;
    std::unique_ptr<observer::PrintObserver> printObserver_;
    observer::PrintObserver::ManagerFactory factory_;
};

} // namespace slice::reporting::wrapper
