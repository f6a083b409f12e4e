#include "processor/RawProcessorPartsFactory.h"

namespace nuvprn::processor::raw {

IRawProcessorParts* RawProcessorPartsFactory::build(PrinterFamily::PrinterFamilyName)
{
    return nullptr;
}

} // namespace nuvprn::processor::raw
