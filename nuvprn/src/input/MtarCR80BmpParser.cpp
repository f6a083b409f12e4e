/*
 * Prepares bitmap images for a memory manager: resize scales through the base class, while
 * parseRawData picks the expected size and the unpadded row length for the current type and lets
 * the base do the copy. Both turn COLOR_BMP_24_MONO away before they touch a pixel.
 */
#include "input/MtarCR80BmpParser.h"

#include "graphic/MediaDefinition.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::input {

using datamanager::Data::DataType;
using log::InternalLog;

MtarCR80BmpParser::MtarCR80BmpParser(datamanager::IGDataMemoryManager* manager,
                                     AlignmentOutputBuffer alignment)
    : AbstractCR80BmpParser(manager, alignment, 1024, 650)
{
    InternalLog::print(
        log::TRACE,
        L"[RAWPROCESSOR] [MtarCR80BmpParser::MtarCR80BmpParser] [Object LifeLine] [+MtarCR80BmpParser (%lx)]",
        log::logPtr(this));
}

MtarCR80BmpParser::~MtarCR80BmpParser()
{
    InternalLog::print(log::TRACE,
                       L"[RAWPROCESSOR] [MtarCR80BmpParser::~MtarCR80BmpParser] [Object LifeLine] "
                       L"[-MtarCR80BmpParser (%lx)]",
                       log::logPtr(this));
}

bool MtarCR80BmpParser::resize(unsigned char* data, unsigned width, unsigned height, DataType type,
                               unsigned char** out, unsigned newWidth, unsigned newHeight)
{
    // Refused before resizeImage is called, so `out` stays as the caller passed it.
    if (type == datamanager::Data::COLOR_BMP_24_MONO) {
        return false;
    }
    return resizeImage(L"MtarCR80BmpParser", data, width, height, type, out, newWidth, newHeight);
}

bool MtarCR80BmpParser::parseRawData(unsigned width, unsigned height, graphic::MediaDefinition* media,
                                     unsigned char* data, unsigned char** resized)
{
    // Tests the type held in the object, where resize tests its argument.
    if (type_ == datamanager::Data::COLOR_BMP_24_MONO) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [MtarCR80BmpParser::parseRawData] [WARNING - data type %d "
                           L"refused]",
                           static_cast<int>(type_));
        return fail(NO_IMAGE, resized);
    }
    const bool colour = type_ == datamanager::Data::COLOR_BMP_24;
    const unsigned size = colour ? media->colorSize : media->pixelCount;
    // Bytes of one row without padding: 1024 pixels take 3072 bytes in 24-bit colour, 1024 in
    // BMP_8 and 128 in the remaining types. 3ULL makes the product 64-bit, so a large width cannot
    // wrap.
    const uint64_t packedRow = colour ? 3ULL * width : type_ == datamanager::Data::BMP_8 ? width : width / 8;
    return copyIntoManager(width, height, size, packedRow, data, resized);
}

} // namespace nuvprn::processor::raw::input
