// libFuzzer harness: see nuvmanagerfuzz::powerAnswer in PowerAnswerFuzzTarget.h.
#include "PowerAnswerFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::powerAnswer(data, size);
    return 0;
}
