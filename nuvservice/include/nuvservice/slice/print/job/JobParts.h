#pragma once

#include <nuvcore/type/DeviceTypeEnum.h>

#include <functional>
#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}
namespace nuvprint::job::monitor {
class ILanguageMonitor;
}
namespace nuvprn::processor {
class IJobProcessor;
}

namespace slice::print::job {

// Where a job supervisor gets the parts it owns for its job. The service
// uses the library's own factories (standard()); tests give recording
// doubles. Each builder answers a new object owned by the caller, or null.
struct JobParts
{
    std::function<nuvprint::job::monitor::ILanguageMonitor*(
        nuvcore::type::DeviceTypeEnum, nuvcore::transversal::IProviderTransversalObject*)>
        monitor;
    // Processor type and printer family (0 standard, 1 Montaro).
    std::function<nuvprn::processor::IJobProcessor*(int processorType, int printerFamily)> processor;
    // The model number of the detected printer of that name; 0 when none.
    std::function<int(const std::string& deviceName)> detectedModel;

    // The language monitor factory, the processor factory and the device finder.
    static JobParts standard();
};

} // namespace slice::print::job
