// libFuzzer harness: see nuvmanagerfuzz::textEditBothWays in DesignerFuzzTargets.h.
#include "DesignerFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::textEditBothWays(data, size);
    return 0;
}

// LeakSanitizer calls this itself; nothing in the harness does, so it only looks unused.
extern "C" const char* __lsan_default_suppressions()
{
    return nuvmanagerfuzz::kFuzzLeakSuppressions;
}
