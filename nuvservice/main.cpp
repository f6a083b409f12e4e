#include <nuvcore/transversal/ITransversalObjectProvider.h>
#include <nuvservice/ServiceEntry.h>
#include <nuvservice/slice/DeviceSliceEntryPoint.h>
#include <nuvservice/slice/DevicesSliceEntryPoint.h>
#include <nuvservice/slice/PrintSliceEntryPoint.h>
#include <nuvservice/slice/ReportingSliceEntryPoint.h>
#include <nuvservice/slice/ResourceSliceEntryPoint.h>
#include <nuvservice/slice/ServerSliceEntryPoint.h>
#include <nuvservice/slice/SliceEntryPointFactory.h>
#include <nuvservice/slice/server/JsonRequestSupervisors.h>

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
        slice::SliceComManagerType_Reporting,
        [](nuvcore::transversal::ITransversalObjectProvider* provider,
           const std::map<std::string, std::string>* parameters) -> slice::ISliceEntryPoint* {
            return new slice::ReportingSliceEntryPoint(provider, parameters);
        });
    slice::SliceEntryPointFactory::setBuilder(
        slice::SliceComManagerType_Resource,
        [](nuvcore::transversal::ITransversalObjectProvider* provider,
           const std::map<std::string, std::string>* parameters) -> slice::ISliceEntryPoint* {
            return new slice::ResourceSliceEntryPoint(provider, parameters);
        });
    slice::SliceEntryPointFactory::setBuilder(
        slice::SliceComManagerType_Print,
        [](nuvcore::transversal::ITransversalObjectProvider* provider,
           const std::map<std::string, std::string>* parameters) -> slice::ISliceEntryPoint* {
            return new slice::PrintSliceEntryPoint(provider, parameters);
        });
    return runServiceEntry(argc, argv);
}
