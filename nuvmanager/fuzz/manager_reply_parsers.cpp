// libFuzzer harness: see nuvmanagerfuzz::replyParsers in ReplyParserTargets.h.
#include "ReplyParserTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::replyParsers(data, size);
    return 0;
}
