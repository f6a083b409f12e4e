/*
 * Creates a new RawDecoder for the given family; the caller has to delete it.
 */
#include <nuvprn/decoder/RawDecoderFactory.h>

#include <nuvprn/decoder/RawDecoder.h>

namespace nuvprn::processor::raw::decoder {

IRawDecoder* RawDecoderFactory::build(PrinterFamily::PrinterFamilyName family)
{
    return new RawDecoder(family);
}

} // namespace nuvprn::processor::raw::decoder
