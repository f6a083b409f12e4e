#pragma once

#include "datamanager/IGDataManager.h"
#include <nuvprn/datamanager/IGDataMemoryManager.h>

namespace nuvprn::processor::raw::datamanager {

/// Chooses the data manager of a panel kind and printer family.
class DataManagerFactory
{
public:
    /// A new manager owned by the caller; null for a missing media, a type above 9, or a family
    /// other than standard and Montaro for the family-dependent types.
    static IGDataManager* build(Data::DataType type, IGDataMemoryManager* memory,
                                graphic::MediaDefinition* media, PrinterFamily::PrinterFamilyName family);
};

} // namespace nuvprn::processor::raw::datamanager
