#include "ServiceEntry.h"
#include "slice/DeviceSliceEntryPoint.h"
#include "slice/DevicesSliceEntryPoint.h"
#include "slice/PrintSliceEntryPoint.h"
#include "slice/ReportingSliceEntryPoint.h"
#include "slice/ResourceSliceEntryPoint.h"
#include "slice/ServerSliceEntryPoint.h"
#include "slice/SliceEntryPointFactory.h"
#include "slice/server/JsonRequestSupervisors.h"
#include "transversal/ITransversalObjectProvider.h"

// The real slices register their builders with slice::SliceEntryPointFactory
// here as they are built; until a slice type has one, the service's start-up
// fails at that slice (exit code 70).
int main(int argc, char** argv)
{
    slice::SliceEntryPointFactory::setBuilder(
        slice::SliceComManagerType_Server,
        [](nuvcore::transversal::ITransversalObjectProvider* provider,
           const std::map<std::string, std::string>*) -> slice::ISliceEntryPoint* {
            return new slice::ServerSliceEntryPoint(provider,
                                                    slice::ServerSliceEntryPoint::serviceConfiguration(),
                                                    sliceServer::jsonRequestSupervisors());
        });
    slice::SliceEntryPointFactory::setBuilder(
        slice::SliceComManagerType_Device,
        [](nuvcore::transversal::ITransversalObjectProvider* provider,
           const std::map<std::string, std::string>* parameters) -> slice::ISliceEntryPoint* {
            return new slice::DeviceSliceEntryPoint(provider, parameters);
        });
    slice::SliceEntryPointFactory::setBuilder(
        slice::SliceComManagerType_Devices,
        [](nuvcore::transversal::ITransversalObjectProvider* provider,
           const std::map<std::string, std::string>* parameters) -> slice::ISliceEntryPoint* {
            return new slice::DevicesSliceEntryPoint(provider, parameters);
        });
    slice::SliceEntryPointFactory::setBuilder(
        slice::SliceComManagerType_Resource,
        [](nuvcore::transversal::ITransversalObjectProvider* provider,
           const std::map<std::string, std::string>* parameters) -> slice::ISliceEntryPoint* {
            return new slice::ResourceSliceEntryPoint(provider, parameters);
        });
    slice::SliceEntryPointFactory::setBuilder(
        slice::SliceComManagerType_Reporting,
        [](nuvcore::transversal::ITransversalObjectProvider* provider,
           const std::map<std::string, std::string>* parameters) -> slice::ISliceEntryPoint* {
            return new slice::ReportingSliceEntryPoint(provider, parameters);
        });
    slice::SliceEntryPointFactory::setBuilder(
        slice::SliceComManagerType_Print,
        [](nuvcore::transversal::ITransversalObjectProvider* provider,
           const std::map<std::string, std::string>* parameters) -> slice::ISliceEntryPoint* {
            return new slice::PrintSliceEntryPoint(provider, parameters);
        });
    return runServiceEntry(argc, argv);
}
