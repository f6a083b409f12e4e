// libFuzzer harness: see nuvmanagerfuzz::statusEdges in StatusEdgesFuzzTarget.h.
#include "StatusEdgesFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::statusEdges(data, size);
    return 0;
}
