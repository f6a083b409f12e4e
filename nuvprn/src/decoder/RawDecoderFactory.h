#pragma once

#include "decoder/IRawDecoder.h"
#include "processor/PrinterFamily.h"

namespace nuvprn::processor::raw::decoder {

// The print-file decoder of a family, owned by the caller. The decoders are
// not part of this library yet: null, so every decode fails with 1.
class RawDecoderFactory
{
public:
    static IRawDecoder* build(PrinterFamily::PrinterFamilyName family);
};

} // namespace nuvprn::processor::raw::decoder
