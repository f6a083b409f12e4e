// libFuzzer harness: the standard family's job monitor parser fed in
// pieces cut from the input (see ParserDrivers.h for the input's form).

#include "ParserDrivers.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (!nuvtest::monitor::splitsAgree<nuvtest::monitor::NuvaraDriver<>>(data, size))
        std::abort();
    return 0;
}
