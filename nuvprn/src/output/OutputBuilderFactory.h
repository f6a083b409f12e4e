#pragma once

#include "datamanager/IGDataManager.h"
#include "output/IGDataOutputBuilder.h"
#include <nuvprn/datamanager/Data.h>
#include <nuvprn/datamanager/IGDataMemoryManager.h>
#include <nuvprn/option/IGDataOptions.h>

namespace nuvprn::processor::raw::output {

// Chooses the output builder of a panel kind and printer family.
class OutputBuilderFactory
{
public:
    // A new builder owned by the caller over the options, the memory and the
    // data manager's media (none owned); null for a missing data manager, a
    // type above 9 or a family other than standard and Montaro where the
    // builder depends on it.
    static IGDataOutputBuilder* build(datamanager::Data::DataType type, option::IGDataOptions* options,
                                      datamanager::IGDataMemoryManager* memory,
                                      datamanager::IGDataManager* data,
                                      PrinterFamily::PrinterFamilyName family);
};

} // namespace nuvprn::processor::raw::output
