// libFuzzer harness: the standard family's language monitor fed a document in pieces
// cut from the input (see MonitorDrivers.h for the input's form): no read
// outside a piece, and the same bytes, commands and checkpoints as the
// document in one buffer.

#include "MonitorDrivers.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (!nuvtest::monitor::monitorSplitsAgree<nuvcore::type::DeviceTypeEnum::DT_NUVARA>(data, size))
        std::abort();
    return 0;
}
