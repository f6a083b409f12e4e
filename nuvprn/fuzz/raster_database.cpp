// libFuzzer harness of the raster-database parsers: the bytes after the first
// are a print-file stream parsed from memory with every panel manager given;
// the first byte picks the family (bit 0). The parse must end in one of the
// parser's states, and loaded panels must fit their managers.

#include "datamanager/GDMemoryManager.h"
#include "graphic/MediaDefinition.h"
#include "input/CR80DBParser.h"
#include "input/MtarCR80DBParser.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    datamanager::GDMemoryManager colour, mono, third, fourth, fifth;
    std::unique_ptr<input::AbstractCR80DBParser> parser;
    if ((data[0] & 1) != 0) {
        parser = std::make_unique<input::MtarCR80DBParser>(&colour, &mono, &third, &fourth);
    } else {
        parser = std::make_unique<input::CR80DBParser>(&colour, &mono, &third, &fourth, &fifth);
    }
    graphic::MediaDefinition media;
    option::GDataOptions options;
    // Batches follow one another in one stream: parse until the end.
    for (int batch = 0; batch < 8; ++batch) {
        const bool parsed = parser->parseBuffer(data + 1, size - 1, &options, &media);
        const int status = parser->getStatus();
        require(status == 0 || status == 1 || status == 2 || status == 4 || status == 5);
        require(parsed == (status == 0));
        if (!parsed) {
            break;
        }
    }
    require(media.width <= 9952 && media.height <= 2600);
    return 0;
}
