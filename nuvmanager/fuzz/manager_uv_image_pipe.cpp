// libFuzzer harness: see nuvmanagerfuzz::uvImagePipe in UvImagePipeFuzzTarget.h.
#include "UvImagePipeFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::uvImagePipe(data, size);
    return 0;
}
