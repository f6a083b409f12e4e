// libFuzzer harness: see nuvnotifyfuzz::versionAnswers in NotifyFuzzTargets.h.
#include "NotifyFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvnotifyfuzz::versionAnswers(data, size);
    return 0;
}
