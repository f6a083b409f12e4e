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
#include <nuvtest/TestSliceEntryPoint.h>

#include <QMetaObject>
#include <QString>

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// The service's Device slice whose manager, once the service's event loop
// runs, adds the printers of the script's "DeviceSlice add <name>
// managed|unmanaged" rules, as the Devices slice's events would.
class ScriptedDeviceSlice : public slice::DeviceSliceEntryPoint
{
public:
    ScriptedDeviceSlice(nuvcore::transversal::ITransversalObjectProvider* provider, const std::string& script)
        : slice::DeviceSliceEntryPoint(provider, nullptr)
    {
        std::ifstream rules(script);
        std::string line;
        while (std::getline(rules, line)) {
            std::istringstream words(line);
            std::string sliceName, rule, name, managed;
            if ((words >> sliceName >> rule >> name >> managed) && sliceName == "DeviceSlice" &&
                rule == "add")
                printers_.emplace_back(name, managed == "managed");
        }
    }

    int Initialize(interslice::com::IComProxy* proxy) override
    {
        const int result = slice::DeviceSliceEntryPoint::Initialize(proxy);
        slice::device::DeviceSliceManager* manager = GetDeviceSliceManager();
        if (result == 0) {
            for (const auto& [name, managed] : printers_) {
                QString printer = QString::fromStdString(name);
                const bool wanted = managed;
                QMetaObject::invokeMethod(
                    manager, [manager, printer, wanted] { manager->AddDevice(printer, wanted); },
                    Qt::QueuedConnection);
            }
        }
        return result;
    }

private:
    std::vector<std::pair<std::string, bool>> printers_;
};

// True when the script holds any rule for the slice.
bool scriptHasRuleFor(const std::string& script, const std::string& sliceName)
{
    std::ifstream rules(script);
    std::string line;
    while (std::getline(rules, line)) {
        std::istringstream words(line);
        std::string name;
        if ((words >> name) && name == sliceName)
            return true;
    }
    return false;
}

} // namespace

// nuvservice with the scriptable test slices in place of the real ones. With
// the script rule "ServerSlice real" the Server slice is the service's own,
// with "DeviceSlice real" the Device slice (see ScriptedDeviceSlice), with
// "DevicesSlice real" the Devices slice, with "ReportingSlice real" the
// Reporting slice. The Resource slice is the service's own unless the script
// has "ResourceSlice stand-in"; the Print slice is the service's own unless
// the script holds a rule for it ("PrintSlice stand-in" or any stand-in
// rule), which makes it the stand-in.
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
                    return new ScriptedDeviceSlice(provider, script);
                }
                if (sliceName == "ReportingSlice" &&
                    TestSliceEntryPoint::scriptHas(script, sliceName, "real")) {
                    return new slice::ReportingSliceEntryPoint(provider, nullptr);
                }
                if (sliceName == "ResourceSlice" &&
                    !TestSliceEntryPoint::scriptHas(script, sliceName, "stand-in")) {
                    return new slice::ResourceSliceEntryPoint(provider, nullptr);
                }
                if (sliceName == "PrintSlice" && !scriptHasRuleFor(script, sliceName)) {
                    return new slice::PrintSliceEntryPoint(provider, nullptr);
                }
                return new TestSliceEntryPoint(sliceName, script, provider);
            });
    }
    return runServiceEntry(argc, argv);
}
