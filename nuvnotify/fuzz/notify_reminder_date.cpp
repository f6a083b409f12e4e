// libFuzzer harness: see nuvnotifyfuzz::reminderDate in NotifyFuzzTargets.h.
#include "NotifyFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvnotifyfuzz::reminderDate(data, size);
    return 0;
}
