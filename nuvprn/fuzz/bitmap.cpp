// libFuzzer harness of the bitmap parsers: the bytes after the first are a
// BMP file parsed from memory onto a card's media; the first byte picks the
// family (bit 0) and the row alignment (bit 1). The same bytes are also fed
// as raw pixels of a size taken from bytes 1 to 4. A parser that reports
// data must have filled its memory manager with the media's plane size.

#include "datamanager/GDMemoryManager.h"
#include "graphic/MediaDefinition.h"
#include "input/CR80BmpParser.h"
#include "input/MtarCR80BmpParser.h"
#include <nuvprn/option/GDataOptions.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

using namespace nuvprn::processor::raw;

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

std::unique_ptr<input::AbstractCR80BmpParser> parserFor(uint8_t selector,
                                                        datamanager::IGDataMemoryManager* manager)
{
    const auto alignment =
        (selector & 2) != 0 ? input::IGDataParser::PACKED_ROWS : input::IGDataParser::ALIGNED_BLOCK;
    if ((selector & 1) != 0) {
        return std::make_unique<input::MtarCR80BmpParser>(manager, alignment);
    }
    return std::make_unique<input::CR80BmpParser>(manager, alignment);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    graphic::MediaDefinition media;
    // A small media keeps each resize quick; the paths are the card's.
    media.setResolution(30, 30, (data[0] & 4) != 0 ? 1024 : 1016, (data[0] & 4) != 0 ? 650 : 648);
    {
        datamanager::GDMemoryManager manager;
        auto parser = parserFor(data[0], &manager);
        const bool parsed = parser->parseBmp(data + 1, size - 1, &media);
        require(parsed == parser->isDataAvailable());
        if (parsed) {
            require(manager.getSize() > 0);
        }
    }
    if (size >= 5) {
        datamanager::GDMemoryManager manager;
        auto parser = parserFor(data[0], &manager);
        option::GDataOptions options;
        options.setOption(option::NuvGdiOptions::STRICT_PAGE_SETUP, (data[0] & 8) != 0 ? 28 : 0);
        const unsigned width = 1 + (data[1] | (data[2] & 1) << 8);
        const unsigned height = 1 + (data[3] | (data[4] & 1) << 8);
        const auto type = static_cast<datamanager::Data::DataType>(6 + (data[0] >> 4) % 4);
        parser->parse(const_cast<unsigned char*>(data + 5), static_cast<unsigned>(size - 5), width, height,
                      type, &options, &media);
    }
    return 0;
}
