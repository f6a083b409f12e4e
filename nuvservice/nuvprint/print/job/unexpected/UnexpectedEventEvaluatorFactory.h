#pragma once

#include "nuvprint/print/job/unexpected/UnexpectedEventEvaluatorTypeEnum.h"
#include <nuvservice/nuvprint/print/job/unexpected/IUnexpectedEventEvaluator.h>

#include <string>

namespace nuvcore {
class IObjectManager;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}
namespace nuvcore::type::dictionary {
class StringStringDictionary;
}

namespace nuvprint::job::unexpected {

class UnexpectedEventEvaluatorFactory
{
public:
    // The chain of a checkpoint kind (types 0 to 17, and 50 of the standard
    // family) or one link (18 to 49, 51) for the device type (1 trivial, 2
    // standard, 3 Montaro), ahead of `next`; the caller owns the head. Null
    // for a missing name, job data or services, and for a type the family
    // has no chain or link for (`next` then stays the caller's). deviceName,
    // jobData and services are borrowed by the chain.
    static IUnexpectedEventEvaluator* Build(int deviceType, UnexpectedEventEvaluatorTypeEnum type,
                                            const std::string* deviceName,
                                            nuvcore::type::dictionary::StringStringDictionary* jobData,
                                            IEvaluatorServices* services, IUnexpectedEventEvaluator* next);

    // Asks the Device slice whether the printer has the option; false on any failure.
    static bool isDeviceOptionPresent(const std::string* deviceName,
                                      nuvcore::slice::IOutSliceEntryPoint* outSlice,
                                      nuvcore::IObjectManager* objectManager, const char* option);
};

} // namespace nuvprint::job::unexpected
