// libFuzzer harness of the JSON-RPC request path: framing across chunk
// splits, parsing, both request handlers and the object serializer over a
// fake bus (see JsonRequestFuzz.h).

#include "JsonRequestFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    reqfuzz::fuzzOne(data, size);
    return 0;
}
