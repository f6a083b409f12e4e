// libFuzzer harness: see nuvmanagerfuzz::designerAreas in DesignerFuzzTargets.h.
#include "DesignerFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::designerAreas(data, size);
    return 0;
}

// The name and C linkage must stay as they are, or LeakSanitizer would not pick up these
// suppressions.
extern "C" const char* __lsan_default_suppressions()
{
    return nuvmanagerfuzz::kFuzzLeakSuppressions;
}
