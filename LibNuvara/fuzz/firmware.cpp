// libFuzzer harness of the firmware file header: the input is a whole
// firmware file. Any read past the input fails, and so does a download
// command for a file whose kind the header does not name.

#include <nuvara/com/NuvFirmware.h>

#include "FuzzRequire.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<unsigned char> bytes(data, data + size);
    const nuvara::NuvFirmware firmware(bytes.empty() ? nullptr : bytes.data(), bytes.size());
    fuzzsupport::require(firmware.type() != 0 || firmware.dfCommand().empty());
    (void)firmware.isCheckReplyOk(std::string(bytes.begin(), bytes.end()), false);
    (void)firmware.resolveTimeout(true, 0);
    return 0;
}
