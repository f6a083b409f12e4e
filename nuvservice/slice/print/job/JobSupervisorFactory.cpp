#include "slice/print/job/JobSupervisorFactory.h"

#include "nuvprint/print/job/monitor/LanguageMonitorFactory.h"
#include "slice/print/job/model/montaro/MontaroJobSupervisor.h"
#include "slice/print/job/model/nuvara/NuvaraJobSupervisor.h"
#include "slice/print/job/model/trivial/TrivialJobSupervisor.h"
#include <nuvara/com/DeviceFinder.h>
#include <nuvcore/MemTrace.h>
#include <nuvprn/processor/JobProcessorFactory.h>

namespace slice::print::job {

JobParts JobParts::standard()
{
    JobParts parts;
    parts.monitor = [](nuvcore::type::DeviceTypeEnum type,
                       nuvcore::transversal::IProviderTransversalObject* provider) {
        return nuvprint::job::monitor::LanguageMonitorFactory::Build(type, provider, nullptr);
    };
    parts.processor = [](int processorType, int printerFamily) {
        using Factory = nuvprn::processor::JobProcessorFactory;
        return Factory::build(
            static_cast<Factory::PrintJobProcessorType>(processorType),
            static_cast<nuvprn::processor::raw::PrinterFamily::PrinterFamilyName>(printerFamily));
    };
    parts.detectedModel = [](const std::string& deviceName) {
        for (const ::nuvara::Device& device : ::nuvara::DeviceFinder::findAll()) {
            if (device.name() == deviceName) {
                return static_cast<int>(device.model());
            }
        }
        return 0;
    };
    return parts;
}

IJobSupervisor* JobSupervisorFactory::Build(nuvcore::type::DeviceTypeEnum type,
                                            nuvcore::transversal::IProviderTransversalObject* provider,
                                            const std::map<std::string, std::string>*)
{
    return Build(type, provider, JobParts::standard());
}

IJobSupervisor* JobSupervisorFactory::Build(nuvcore::type::DeviceTypeEnum type,
                                            nuvcore::transversal::IProviderTransversalObject* provider,
                                            JobParts parts)
{
    IJobSupervisor* supervisor = nullptr;
    switch (type) {
    case nuvcore::type::DeviceTypeEnum::DT_MONTARO:
        supervisor = new model::montaro::MontaroJobSupervisor(provider, std::move(parts));
        break;
    case nuvcore::type::DeviceTypeEnum::DT_NUVARA:
        supervisor = new model::nuvara::NuvaraJobSupervisor(provider, std::move(parts));
        break;
    case nuvcore::type::DeviceTypeEnum::DT_TRIVIAL:
        supervisor = new model::trivial::TrivialJobSupervisor(provider, std::move(parts));
        break;
    default:
        return nullptr;
    }
    nuvcore::MemTrace::alloc(typeid(supervisor), supervisor);
    return supervisor;
}

} // namespace slice::print::job
