// libFuzzer harness: see nuvnotifyfuzz::printersInfo in NotifyFuzzTargets.h.
#include "NotifyFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvnotifyfuzz::printersInfo(data, size);
    return 0;
}
