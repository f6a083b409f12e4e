#include "decoder/RawDecoderFactory.h"

namespace nuvprn::processor::raw::decoder {

IRawDecoder* RawDecoderFactory::build(PrinterFamily::PrinterFamilyName)
{
    return nullptr;
}

} // namespace nuvprn::processor::raw::decoder
