#include "settings/OverlayDefaults.h"

#include <nuvcore/Base64Utils.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Mask
{
    const char* name;
    nuvara::Setting::DefaultValue (*make)();
    int firstColumn;
    int lastColumn;
    int firstRow;
    int lastRow;
    int setBits;
};

const Mask kMasks[] = {
    {"afnor", nuvara::defaultAfnor1016x648B64, 107, 306, 388, 574, 37400},
    {"iso", nuvara::defaultIso1016x648B64, 86, 285, 268, 455, 37600},
    {"mag", nuvara::defaultMag1016x648B64, 0, 1015, 435, 604, 172720},
};

std::uint32_t littleEndian(const std::vector<unsigned char>& bytes, std::size_t offset)
{
    return bytes[offset] | (bytes[offset + 1] << 8) | (bytes[offset + 2] << 16) |
           (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

bool pixel(const std::vector<unsigned char>& bytes, int column, int row)
{
    return (bytes[12 + row * 128 + column / 8] & (0x80 >> (column % 8))) != 0;
}

class OverlayDefaults : public ::testing::TestWithParam<Mask>
{
};

TEST_P(OverlayDefaults, DecodesToTheMaskOfItsRectangle)
{
    const Mask& mask = GetParam();
    const nuvara::Setting::DefaultValue value = mask.make();
    EXPECT_EQ(value.text, "");
    ASSERT_NE(value.content, nullptr);
    EXPECT_EQ(std::strlen(value.content), 110608u);
    EXPECT_EQ(std::string(value.content).find('='), std::string::npos);
    EXPECT_EQ(mask.make().content, value.content) << "made once, never copied";

    const std::vector<unsigned char> bytes = nuvcore::Base64Utils::decode(value.content);
    ASSERT_EQ(bytes.size(), 82956u);
    EXPECT_EQ(littleEndian(bytes, 0), 1016u);
    EXPECT_EQ(littleEndian(bytes, 4), 648u);
    EXPECT_EQ(littleEndian(bytes, 8), 1u);

    int set = 0;
    for (std::size_t i = 12; i < bytes.size(); ++i) {
        set += __builtin_popcount(bytes[i]);
    }
    EXPECT_EQ(set, mask.setBits);
    int misplaced = 0;
    for (int row = 0; row < 648; ++row) {
        for (int column = 0; column < 1016; ++column) {
            const bool inside = column >= mask.firstColumn && column <= mask.lastColumn &&
                                row >= mask.firstRow && row <= mask.lastRow;
            misplaced += pixel(bytes, column, row) != inside ? 1 : 0;
        }
    }
    EXPECT_EQ(misplaced, 0);
    for (int row = 0; row < 648; ++row) {
        EXPECT_EQ(bytes[12 + row * 128 + 127], 0) << "row padding " << row;
    }

    // The corners and a point on each edge are set, their outer neighbours clear.
    const int midColumn = (mask.firstColumn + mask.lastColumn) / 2;
    const int midRow = (mask.firstRow + mask.lastRow) / 2;
    for (const auto& [column, row] : std::vector<std::pair<int, int>>{{mask.firstColumn, mask.firstRow},
                                                                      {mask.lastColumn, mask.lastRow},
                                                                      {mask.firstColumn, midRow},
                                                                      {mask.lastColumn, midRow},
                                                                      {midColumn, mask.firstRow},
                                                                      {midColumn, mask.lastRow}}) {
        EXPECT_TRUE(pixel(bytes, column, row)) << column << "," << row;
    }
    EXPECT_FALSE(pixel(bytes, midColumn, mask.firstRow - 1));
    EXPECT_FALSE(pixel(bytes, midColumn, mask.lastRow + 1));
    if (mask.firstColumn > 0) {
        EXPECT_FALSE(pixel(bytes, mask.firstColumn - 1, midRow));
    }
    if (mask.lastColumn < 1015) {
        EXPECT_FALSE(pixel(bytes, mask.lastColumn + 1, midRow));
    }
}

INSTANTIATE_TEST_SUITE_P(Masks, OverlayDefaults, ::testing::ValuesIn(kMasks),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
