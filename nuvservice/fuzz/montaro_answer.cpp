// libFuzzer harness of the Montaro printer's answers to the laminator and
// error-management actions: read polls, settings blocks of any length,
// refusals (see MontaroAnswerFuzz.h).

#include "MontaroAnswerFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    montarofuzz::fuzzOne(data, size);
    return 0;
}
