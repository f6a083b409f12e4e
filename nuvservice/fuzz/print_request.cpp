// libFuzzer harness of the print service's readers of request data: the raw
// data rule, BMP files to bundles, "Set" options and key/value buffers (see
// PrintRequestFuzz.h).

#include "PrintRequestFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    printfuzz::fuzzOne(data, size);
    return 0;
}
