#pragma once

#include <nuvprn/processor/IRawProcessorParts.h>

namespace nuvprn::processor::raw {

// The processor's own stages for a family (RawProcessorParts with the
// family's face supervisors); null for a family without them, so that its
// jobs fail at setOptions with 1 and their faces with 61 rather than print
// nothing and claim success.
class RawProcessorPartsFactory
{
public:
    static IRawProcessorParts* build(PrinterFamily::PrinterFamilyName family);
};

} // namespace nuvprn::processor::raw
