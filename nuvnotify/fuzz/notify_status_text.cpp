// libFuzzer harness: see nuvnotifyfuzz::statusText in NotifyFuzzTargets.h.
#include "NotifyFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvnotifyfuzz::statusText(data, size);
    return 0;
}
