// libFuzzer harness: see nuvmanagerfuzz::prnFaceNames in PrnViewerFuzzTargets.h.
#include "PrnViewerFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::prnFaceNames(data, size);
    return 0;
}
