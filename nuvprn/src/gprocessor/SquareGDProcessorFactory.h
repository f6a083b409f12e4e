#pragma once

#include "gprocessor/GDProcessorIFactory.h"
#include <nuvprn/datamanager/Data.h>

namespace nuvprn::processor::raw::gprocessor {

// Chooses the processor factory of a panel kind and printer family.
class SquareGDProcessorFactory
{
public:
    // A new factory owned by the caller; null for a type above 9.
    static GDProcessorIFactory* build(datamanager::Data::DataType type,
                                      PrinterFamily::PrinterFamilyName family);
};

} // namespace nuvprn::processor::raw::gprocessor
