// libFuzzer harness of the bitmap block of "--set-value-from-bitmap": the
// bytes are the file. A block is made only of a bitmap whose pixel data lies
// inside it, and then holds the three header numbers and that pixel data.

#include "SettingsTool.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string block;
    std::string why;
    if (!nuvsettings::bitmapBlock(bytes, &block, &why)) {
        require(!why.empty());
        return 0;
    }
    require(size >= 30);
    const std::uint32_t offset = data[10] | static_cast<std::uint32_t>(data[11]) << 8 |
                                 static_cast<std::uint32_t>(data[12]) << 16 |
                                 static_cast<std::uint32_t>(data[13]) << 24;
    require(offset <= size);
    require(block.size() == 12 + (size - offset));
    require(std::memcmp(block.data(), data + 18, 8) == 0);
    require(block.compare(12, std::string::npos, bytes, offset, std::string::npos) == 0);
    return 0;
}
