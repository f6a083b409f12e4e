// libFuzzer harness: see nuvmanagerfuzz::areasHash in DesignerFuzzTargets.h.
#include "DesignerFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::areasHash(data, size);
    return 0;
}

// LeakSanitizer finds this hook by its fixed C name and applies the returned suppressions to its
// leak reports.
extern "C" const char* __lsan_default_suppressions()
{
    return nuvmanagerfuzz::kFuzzLeakSuppressions;
}
