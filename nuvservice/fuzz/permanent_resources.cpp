// libFuzzer harness of the permanent resources file loader: the bytes are a
// file image (see PermanentResourcesFuzz.h).

#include "PermanentResourcesFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    permanentfuzz::fuzzOne(data, size);
    return 0;
}
