#pragma once

#include <nuvcore/type/DeviceTypeEnum.h>
#include <nuvservice/nuvprint/print/job/monitor/ILanguageMonitor.h>

#include <map>
#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace nuvprint::job::monitor {

class LanguageMonitorFactory
{
public:
    // A new monitor owned by the caller: 3 Montaro, 2 standard, 1 trivial;
    // null for any other type. The parameters are not used.
    static ILanguageMonitor* Build(nuvcore::type::DeviceTypeEnum deviceType,
                                   nuvcore::transversal::IProviderTransversalObject* provider,
                                   const std::map<std::string, std::string>* parameters);
};

} // namespace nuvprint::job::monitor
