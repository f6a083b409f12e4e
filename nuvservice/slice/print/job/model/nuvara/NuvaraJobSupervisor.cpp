#include "slice/print/job/model/nuvara/NuvaraJobSupervisor.h"

#include <nuvara/com/Device.h>
#include <nuvcommon/PathManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/print/Global.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <algorithm>

namespace slice::print::job::model::nuvara {

namespace {

constexpr int kStandardProcessor = 0;
constexpr int kStandardFamily = 0;

} // namespace

NuvaraJobSupervisor::NuvaraJobSupervisor(nuvcore::transversal::IProviderTransversalObject* provider,
                                         JobParts parts)
    : AbstractJobSupervisor(provider, std::move(parts))
{
    setLanguageMonitorReady(false);
}

int NuvaraJobSupervisor::Initialize()
{
    return CommonInitialize(nuvcore::type::DeviceTypeEnum::DT_NUVARA, "NuvaraJobSupervisor");
}

std::string NuvaraJobSupervisor::defaultOptionsPath(int model)
{
    std::string name = ::nuvara::Device::toString(static_cast<nuvara_model_e>(model), false);
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return PathManager::getPathOfFolderEntity(PathManager::DEFAULT_OPTIONS_FOLDER) +
           PathManager::getSeparator() + name + "DefaultOptions";
}

int NuvaraJobSupervisor::InitializePrintJobProcessor()
{
    return CommonPrintJobProcessorStep("NuvaraJobSupervisor", kStandardProcessor, kStandardFamily, [this] {
        const std::string driverName = jobData()->getValue(nuvcore::print::Global::JOB_DRIVER_NAME, "");
        int model = static_cast<int>(::nuvara::Device::findModel(driverName, -1));
        if (model == 0 && parts().detectedModel) {
            model = parts().detectedModel(deviceName());
        }
        if (model == 0) {
            NUV_LOG("NuvService", Poco::Message::PRIO_ERROR)
                << "[SlicePrint] [NuvaraJobSupervisor::InitializePrintJobProcessor] [Load DefaultOptions] "
                   "Could "
                   "not open default options file because model is unknown";
            return std::string();
        }
        return getOptionsContent(defaultOptionsPath(model));
    });
}

} // namespace slice::print::job::model::nuvara
