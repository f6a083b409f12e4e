// libFuzzer harness of the unexpected-event evaluators: every chain and link
// of every family on readings with states missing, raised or not, and with
// arbitrary filtered events (see UnexpectedEvalFuzz.h).

#include "UnexpectedEvalFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    uefuzz::fuzzOne(data, size);
    return 0;
}
