/*
 * Sets the output size and packed row length for a bitmap of the standard card, 1016 by 648, and
 * leaves the copying and scaling to the base class.
 */
#include "input/CR80BmpParser.h"

#include "graphic/MediaDefinition.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::input {

using datamanager::Data::DataType;
using log::InternalLog;

CR80BmpParser::CR80BmpParser(datamanager::IGDataMemoryManager* manager, AlignmentOutputBuffer alignment)
    : AbstractCR80BmpParser(manager, alignment, 1016, 648)
{
    InternalLog::print(
        log::TRACE, L"[RAWPROCESSOR] [CR80BmpParser::CR80BmpParser] [Object LifeLine] [+CR80BmpParser (%lx)]",
        log::logPtr(this));
}

CR80BmpParser::~CR80BmpParser()
{
    InternalLog::print(
        log::TRACE,
        L"[RAWPROCESSOR] [CR80BmpParser::~CR80BmpParser] [Object LifeLine] [-CR80BmpParser (%lx)]",
        log::logPtr(this));
}

bool CR80BmpParser::resize(unsigned char* data, unsigned width, unsigned height, DataType type,
                           unsigned char** out, unsigned newWidth, unsigned newHeight)
{
    return resizeImage(L"CR80BmpParser", data, width, height, type, out, newWidth, newHeight);
}

// Output size comes from the media, while packedRow comes from the source image's own width, since
// the two may differ. type_ is normalised on the way, so afterwards it holds one of three types.
bool CR80BmpParser::parseRawData(unsigned width, unsigned height, graphic::MediaDefinition* media,
                                 unsigned char* data, unsigned char** resized)
{
    unsigned size = 0;
    uint64_t packedRow = 0;
    if (type_ == datamanager::Data::COLOR_BMP_24 || type_ == datamanager::Data::COLOR_BMP_24_MONO) {
        type_ = datamanager::Data::COLOR_BMP_24;
        size = media->colorSize;
        packedRow = 3ULL * width;
    } else if (type_ == datamanager::Data::BMP_8) {
        size = media->pixelCount;
        packedRow = width;
    } else {
        type_ = datamanager::Data::BMP_1;
        // Without packed rows, each row is rounded up to a multiple of 32 bits: a width of 1016
        // gives (1016 + 31) / 32 * 4 = 128 bytes, against 127 when divided by 8.
        size = alignment_ == PACKED_ROWS ? media->oneBitSize : (media->width + 31) / 32 * 4 * media->height;
        packedRow = width / 8;
    }
    return copyIntoManager(width, height, size, packedRow, data, resized);
}

} // namespace nuvprn::processor::raw::input
