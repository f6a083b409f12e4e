#include "ServiceEntry.h"
#include "TestSliceEntryPoint.h"
#include "slice/DeviceSliceEntryPoint.h"
#include "slice/DevicesSliceEntryPoint.h"
#include "slice/ServerSliceEntryPoint.h"
#include "slice/SliceEntryPointFactory.h"
#include "slice/server/JsonRequestSupervisors.h"
#include "transversal/ITransversalObjectProvider.h"

// nuvservice with the scriptable test slices in place of the real ones. With
// the script rule "ServerSlice real" the Server slice is the service's own,
// with "DeviceSlice real" the Device slice, with "DevicesSlice real" the
// Devices slice.
int main(int argc, char** argv)
{
    const std::pair<slice::SliceComManagerType, const char*> slices[] = {
        {slice::SliceComManagerType_Server, "ServerSlice"},
        {slice::SliceComManagerType_Devices, "DevicesSlice"},
        {slice::SliceComManagerType_Device, "DeviceSlice"},
        {slice::SliceComManagerType_Print, "PrintSlice"},
        {slice::SliceComManagerType_Resource, "ResourceSlice"},
        {slice::SliceComManagerType_Reporting, "ReportingSlice"},
    };
    for (const auto& [type, name] : slices) {
        std::string sliceName = name;
        slice::SliceEntryPointFactory::setBuilder(
            type,
            [sliceName](nuvcore::transversal::ITransversalObjectProvider* provider,
                        const std::map<std::string, std::string>*) -> slice::ISliceEntryPoint* {
                const std::string script = TestSliceEntryPoint::defaultScriptPath();
                if (sliceName == "ServerSlice" && TestSliceEntryPoint::scriptHas(script, sliceName, "real")) {
                    return new slice::ServerSliceEntryPoint(
                        provider, slice::ServerSliceEntryPoint::serviceConfiguration(),
                        sliceServer::jsonRequestSupervisors());
                }
                if (sliceName == "DevicesSlice" &&
                    TestSliceEntryPoint::scriptHas(script, sliceName, "real")) {
                    return new slice::DevicesSliceEntryPoint(provider, nullptr);
                }
                if (sliceName == "DeviceSlice" && TestSliceEntryPoint::scriptHas(script, sliceName, "real")) {
                    return new slice::DeviceSliceEntryPoint(provider, nullptr);
                }
                return new TestSliceEntryPoint(sliceName, script, provider);
            });
    }
    return runServiceEntry(argc, argv);
}
