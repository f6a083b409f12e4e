// libFuzzer harness of the Montaro reply header and records: the first byte
// picks the request, the rest is what the printer answers, read through a
// scripted channel (6-byte header, then the announced data). Any read past
// the script or past a record fails.

#include "MtarRunRequest.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    fuzzsupport::runMtarRequest(data[0], std::vector<char>(data + 1, data + size));
    return 0;
}
