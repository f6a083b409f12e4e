/*
 * Gives out new parts for the standard and Montaro families, both with the same face builder
 * function, and answers other families with null.
 */
#include "processor/RawProcessorPartsFactory.h"

#include "processor/RawProcessorParts.h"
#include <nuvprn/workflow/face/IFaceSupervisor.h>

namespace nuvprn::processor::raw {

IRawProcessorParts* RawProcessorPartsFactory::build(PrinterFamily::PrinterFamilyName family)
{
    if (family != PrinterFamily::STANDARD_FAMILY && family != PrinterFamily::MONTARO_FAMILY) {
        return nullptr;
    }
    return new RawProcessorParts(&workflow::face::FaceSupervisorFactory::build);
}

} // namespace nuvprn::processor::raw
