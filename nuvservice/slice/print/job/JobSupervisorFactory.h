#pragma once

#include "slice/print/job/IJobSupervisor.h"
#include <nuvcore/type/DeviceTypeEnum.h>
#include <nuvservice/slice/print/job/JobParts.h>

#include <map>
#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace slice::print::job {

class JobSupervisorFactory
{
public:
    // A new uninitialised supervisor of the family (3 Montaro, 2 Nuvara, 1
    // trivial) owned by the caller; null for another type. The parameters
    // are not read.
    static IJobSupervisor* Build(nuvcore::type::DeviceTypeEnum type,
                                 nuvcore::transversal::IProviderTransversalObject* provider,
                                 const std::map<std::string, std::string>* parameters);
    // The same with the given job parts.
    static IJobSupervisor* Build(nuvcore::type::DeviceTypeEnum type,
                                 nuvcore::transversal::IProviderTransversalObject* provider, JobParts parts);
};

} // namespace slice::print::job
