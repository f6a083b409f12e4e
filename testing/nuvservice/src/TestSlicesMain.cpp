#include "ServiceEntry.h"
#include "TestSliceEntryPoint.h"
#include "slice/SliceEntryPointFactory.h"
#include "transversal/ITransversalObjectProvider.h"

// nuvservice with the scriptable test slices in place of the real ones.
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
                return new TestSliceEntryPoint(sliceName, TestSliceEntryPoint::defaultScriptPath(), provider);
            });
    }
    return runServiceEntry(argc, argv);
}
