#include "input/CR80BmpParser.h"

#include "graphic/MediaDefinition.h"
#include "graphic/resizer/Resizer.h"
#include "log/InternalLog.h"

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
    const int bits = (type == datamanager::Data::COLOR_BMP_24 || type == datamanager::Data::COLOR_BMP_24_MONO)
                         ? 24
                     : type == datamanager::Data::BMP_8 ? 8
                                                        : 1;
    InternalLog::print(
        log::DEBUG,
        L"[RAWPROCESSOR] [CR80BmpParser::resize] [ptr:%lx srcW:%lu srcH:%lu bpp:%d dstW:%lu dstH:%lu]",
        log::logPtr(data), static_cast<unsigned long>(width), static_cast<unsigned long>(height), bits,
        static_cast<unsigned long>(newWidth), static_cast<unsigned long>(newHeight));
    unsigned size = 0;
    if (!graphic::resizer::Resizer::resize(graphic::resizer::Resizer::NEAREST_NEIGHBOUR, data,
                                           static_cast<int>(width), static_cast<int>(height), type, out,
                                           static_cast<int>(newWidth), static_cast<int>(newHeight), &size)) {
        InternalLog::print(log::WARNING, L"[RAWPROCESSOR] [CR80BmpParser::resize] [WARNING]");
        return false;
    }
    return true;
}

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
        size = alignment_ == PACKED_ROWS ? media->oneBitSize : (media->width + 31) / 32 * 4 * media->height;
        packedRow = width / 8;
    }
    return copyIntoManager(width, height, size, packedRow, data, resized);
}

} // namespace nuvprn::processor::raw::input
