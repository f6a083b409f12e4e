// libFuzzer harness of the resource socket's request path: headers and data
// of one connection through the request handler (see ResourceRequestFuzz.h).

#include "ResourceRequestFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    resourcefuzz::fuzzOne(data, size);
    return 0;
}
