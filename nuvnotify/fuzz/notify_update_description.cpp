// libFuzzer harness: see nuvnotifyfuzz::updateDescription in NotifyFuzzTargets.h.
#include "NotifyFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvnotifyfuzz::updateDescription(data, size);
    return 0;
}
