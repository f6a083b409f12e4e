// libFuzzer harness: see nuvmanagerfuzz::commandLine in CommandLineFuzzTarget.h.
#include "CommandLineFuzzTarget.h"
#include "FuzzRoot.h"

// libFuzzer calls this once before any input, so the private root is in place when commandLine
// first runs.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    nuvfuzz::usePrivateRoot("nuvfuzz-cmdline");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::commandLine(data, size);
    return 0;
}
