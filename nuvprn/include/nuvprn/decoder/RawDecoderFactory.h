#pragma once

#include <nuvprn/decoder/IRawDecoder.h>
#include <nuvprn/processor/PrinterFamily.h>

namespace nuvprn::processor::raw::decoder {

// The print-file decoder of a family (0 standard, 1 Montaro), owned by the
// caller; never null.
class RawDecoderFactory
{
public:
    static IRawDecoder* build(PrinterFamily::PrinterFamilyName family);
};

} // namespace nuvprn::processor::raw::decoder
