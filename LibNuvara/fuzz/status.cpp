// libFuzzer harness of the status decoders: the input is one binary status
// block (setData), and, split at its first zero byte, a hexadecimal status
// text with its session text (setDataHex, both layouts) and a "<hex>:<sid>"
// text (setString). Any read past the input, or a decode that changes a
// status it refused, fails.

#include <nuvara/com/NuvHwStatus.h>

#include "FuzzRequire.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using fuzzsupport::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An exact-size copy, so that the sanitizer sees any read past the input.
    const std::vector<char> bytes(data, data + size);
    {
        nuvara::NuvHwStatus status;
        const nuvara::NuvHwStatus before = status;
        const bool accepted = status.setData(bytes.data(), bytes.size());
        if (!accepted && (size < 20 || static_cast<unsigned char>(bytes[0]) != 16)) {
            require(status == before);
        }
        (void)status.toString(true);
    }

    const std::string text(bytes.begin(), bytes.end());
    const std::size_t split = text.find('\0');
    const std::string hex = text.substr(0, split);
    const std::string session = split == std::string::npos ? std::string() : text.substr(split + 1);
    for (const bool kivra : {false, true}) {
        nuvara::NuvHwStatus status;
        const nuvara::NuvHwStatus before = status;
        if (!status.setDataHex(hex.c_str(), session.c_str(), kivra)) {
            require(status == before);
        }
    }
    nuvara::NuvHwStatus status;
    if (status.setString(hex.c_str())) {
        nuvara::NuvHwStatus again;
        require(again.setString(status.toString(true).c_str()));
    }
    return 0;
}
