// libFuzzer harness of the stored ribbon type's payload: the bytes are the
// payload read back from the Resource slice (see RibbonPayloadFuzz.h).

#include "RibbonPayloadFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ribbonfuzz::fuzzOne(data, size);
    return 0;
}
