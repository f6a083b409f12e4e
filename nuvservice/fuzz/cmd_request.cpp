// libFuzzer harness of the CMD and SUPERVISION requests: the request
// supervisor and the two services over an emulated printer inside the
// process (see CmdRequestFuzz.h).

#include "CmdRequestFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    cmdfuzz::fuzzOne(data, size);
    return 0;
}
