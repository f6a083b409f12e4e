#include "nuvprint/print/job/monitor/LanguageMonitorFactory.h"

#include "nuvprint/print/job/monitor/model/montaro/MontaroLanguageMonitor.h"
#include "nuvprint/print/job/monitor/model/nuvara/NuvaraLanguageMonitor.h"
#include "nuvprint/print/job/monitor/model/trivial/TrivialLanguageMonitor.h"

namespace nuvprint::job::monitor {

ILanguageMonitor* LanguageMonitorFactory::Build(nuvcore::type::DeviceTypeEnum deviceType,
                                                nuvcore::transversal::IProviderTransversalObject* provider,
                                                const std::map<std::string, std::string>*)
{
    using nuvcore::type::DeviceTypeEnum;
    switch (deviceType) {
    case DeviceTypeEnum::DT_MONTARO:
        return new model::montaro::MontaroLanguageMonitor(provider);
    case DeviceTypeEnum::DT_NUVARA:
        return new model::nuvara::NuvaraLanguageMonitor(provider);
    case DeviceTypeEnum::DT_TRIVIAL:
        return new model::trivial::TrivialLanguageMonitor(provider);
    default:
        return nullptr;
    }
}

} // namespace nuvprint::job::monitor
