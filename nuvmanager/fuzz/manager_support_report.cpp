// libFuzzer harness: see nuvmanagerfuzz::reportText in SupportReportFuzzTarget.h.
#include "SupportReportFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::reportText(data, size);
    return 0;
}
