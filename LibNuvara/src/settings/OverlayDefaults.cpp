#include "settings/OverlayDefaults.h"

#include <nuvcore/Base64Utils.h>

#include <cstdint>
#include <string>
#include <vector>

namespace nuvara {

namespace {

constexpr std::uint32_t kWidth = 1016;
constexpr std::uint32_t kHeight = 648;
constexpr std::uint32_t kBitsPerPixel = 1;
// 1016 pixels take 127 bytes; rows are padded to a multiple of 4 bytes.
constexpr std::size_t kRowBytes = 128;
constexpr std::size_t kHeaderBytes = 12;

struct Rectangle
{
    std::uint32_t firstColumn;
    std::uint32_t lastColumn;
    std::uint32_t firstRow;
    std::uint32_t lastRow;
};

void putLittleEndian(std::vector<unsigned char>& bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

// The Base64 text of a mask with the pixels of `area` (bounds included) set.
std::string encodeMask(const Rectangle& area)
{
    std::vector<unsigned char> bytes(kHeaderBytes + kRowBytes * kHeight, 0);
    putLittleEndian(bytes, 0, kWidth);
    putLittleEndian(bytes, 4, kHeight);
    putLittleEndian(bytes, 8, kBitsPerPixel);
    for (std::uint32_t row = area.firstRow; row <= area.lastRow; ++row) {
        unsigned char* line = bytes.data() + kHeaderBytes + row * kRowBytes;
        for (std::uint32_t column = area.firstColumn; column <= area.lastColumn; ++column) {
            line[column / 8] |= static_cast<unsigned char>(0x80u >> (column % 8));
        }
    }
    return nuvcore::Base64Utils::encode(bytes.data(), bytes.size(), false);
}

} // namespace

Setting::DefaultValue defaultAfnor1016x648B64()
{
    static const std::string mask = encodeMask({107, 306, 388, 574});
    return Setting::DefaultValue::fixed(mask.c_str());
}

Setting::DefaultValue defaultIso1016x648B64()
{
    static const std::string mask = encodeMask({86, 285, 268, 455});
    return Setting::DefaultValue::fixed(mask.c_str());
}

Setting::DefaultValue defaultMag1016x648B64()
{
    static const std::string mask = encodeMask({0, kWidth - 1, 435, 604});
    return Setting::DefaultValue::fixed(mask.c_str());
}

} // namespace nuvara
