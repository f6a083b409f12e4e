// libFuzzer harness of the readers of a print job's option texts and inline
// data (see JobOptionsFuzz.h).

#include "JobOptionsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    joboptionsfuzz::fuzzOne(data, size);
    return 0;
}
