#pragma once

#include "processor/IRawProcessorParts.h"

namespace nuvprn::processor::raw {

// The parts of the processor's own stages for a family. The option
// conversion and the document supervisors are not part of this library yet,
// so it answers null and every job fails at setOptions with 1 and its faces
// with 61, rather than printing nothing and claiming success.
class RawProcessorPartsFactory
{
public:
    static IRawProcessorParts* build(PrinterFamily::PrinterFamilyName family);
};

} // namespace nuvprn::processor::raw
