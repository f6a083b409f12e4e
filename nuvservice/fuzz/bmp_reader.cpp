// libFuzzer harness of the BMP reader: the bytes are read as a BMP in memory.
// A raster accepted with a pixel area that does not lie inside the input
// fails, as does any read past the input.

#include <nuvcore/util/bmp/BmpReader.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > std::numeric_limits<unsigned int>::max())
        return 0;
    nuvcore::util::bmp::BmpReader reader;
    if (reader.load(const_cast<unsigned char*>(data), static_cast<unsigned int>(size))) {
        if (reader.raster == nullptr || reader.imageSize > size)
            std::abort();
        unsigned int total = 0;
        for (std::uint32_t i = 0; i < reader.imageSize; ++i)
            total += reader.raster[i];
        volatile unsigned int sink = total;
        (void)sink;
    }
    return 0;
}
