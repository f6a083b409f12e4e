// libFuzzer harness of the "options" and "images" lists of the scan service
// and of a scanner command's reply data (see ScanListsFuzz.h).

#include "ScanListsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    scanfuzz::fuzzOne(data, size);
    return 0;
}
