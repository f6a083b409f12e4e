// Nearest-neighbour resizing of 24-bit, 8-bit and 1-bit bitmaps.

#include "graphic/resizer/Resizer.h"
#include <nuvprn/alloc/Allocator.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using nuvprn::processor::raw::datamanager::Data::DataType;
using nuvprn::processor::raw::graphic::resizer::Resizer;

struct Output
{
    unsigned char* data = nullptr;
    unsigned length = 0;
    // Frees what resize allocated, also when a failed ASSERT leaves the test early.
    ~Output() { nuvprn::alloc::Allocator::dealloc(data); }
};

TEST(ResizerTest, DoublingRepeatsPixelsAndRows)
{
    std::vector<unsigned char> source = {1, 2, 3, 4, 5, 6, 0, 0}; // 2 × 1, row of 8 bytes
    Output out;
    ASSERT_TRUE(Resizer::resize(Resizer::NEAREST_NEIGHBOUR, source.data(), 2, 1, DataType::COLOR_BMP_24,
                                &out.data, 4, 2, &out.length));
    // Four pixels of 3 bytes fill 12 bytes and need no padding; two such rows make 24.
    ASSERT_EQ(out.length, 24u);
    for (int row = 0; row < 2; ++row) {
        const unsigned char* r = out.data + row * 12;
        EXPECT_EQ(std::vector<unsigned char>(r, r + 12),
                  (std::vector<unsigned char>{1, 2, 3, 1, 2, 3, 4, 5, 6, 4, 5, 6}));
    }
}

TEST(ResizerTest, ShrinkingThreeToTwoTakesPixelsZeroAndOne)
{
    std::vector<unsigned char> source = {10, 20, 30, 0};
    Output out;
    ASSERT_TRUE(Resizer::resize(Resizer::NEAREST_NEIGHBOUR, source.data(), 3, 1, DataType::BMP_8, &out.data,
                                2, 1, &out.length));
    // Destination pixel x takes source pixel x * 3 / 2, rounded down: 0 gives 0 and 1 gives 1, so
    // the value 30 is dropped.
    EXPECT_EQ(out.data[0], 10);
    EXPECT_EQ(out.data[1], 20);
}

TEST(ResizerTest, DestinationLengthsFollowTheRowLayouts)
{
    struct Case
    {
        DataType type;
        int width;
        unsigned rowBytes;
    };
    // Rows are padded to 4 bytes: ten 1-bit pixels need 2 bytes and take 4, five 24-bit pixels
    // need 15 and take 16, five 8-bit pixels need 5 and take 8.
    const Case cases[] = {{DataType::BMP_1, 10, 4}, {DataType::COLOR_BMP_24, 5, 16}, {DataType::BMP_8, 5, 8}};
    std::vector<unsigned char> source(64, 0xFF);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Output out;
        ASSERT_TRUE(Resizer::resize(Resizer::NEAREST_NEIGHBOUR, source.data(), 2, 2, c.type, &out.data,
                                    c.width, 3, &out.length));
        EXPECT_EQ(out.length, c.rowBytes * 3);
    }
}

TEST(ResizerTest, OneBitPixelsAreSetAndClearedExplicitly)
{
    std::vector<unsigned char> source = {0x80, 0, 0, 0}; // 2 × 1: pixel 0 set, pixel 1 clear
    Output out;
    ASSERT_TRUE(Resizer::resize(Resizer::NEAREST_NEIGHBOUR, source.data(), 2, 1, DataType::BMP_1, &out.data,
                                4, 1, &out.length));
    // The leftmost pixel is the highest bit. The set pixel doubles to 11 and the clear one to 00,
    // hence 0xC0; the low four bits lie beyond the width and are masked out.
    EXPECT_EQ(out.data[0] & 0xF0, 0xC0);
}

TEST(ResizerTest, RefusedSizesAllocateNothingAndLeaveTheOutputs)
{
    std::vector<unsigned char> source(16, 1);
    unsigned char sentinel = 0;
    // Points to a local variable, so that a change of the output pointer is noticed. It must not
    // be freed, which rules out an Output here.
    unsigned char* out = &sentinel;
    unsigned length = 77;
    // Source width and height, then destination width and height. The last row exceeds the limit
    // by one, on one side only.
    const int sides[][4] = {{2, 2, 0, 2}, {2, 2, 2, 0},         {2, 2, -1, 2},
                            {0, 2, 2, 2}, {2, 2, 70000, 70000}, {2, 2, Resizer::MAX_SIDE + 1, 1}};
    for (const auto& s : sides) {
        EXPECT_FALSE(Resizer::resize(Resizer::NEAREST_NEIGHBOUR, source.data(), s[0], s[1],
                                     DataType::COLOR_BMP_24, &out, s[2], s[3], &length));
        EXPECT_EQ(out, &sentinel);
        EXPECT_EQ(length, 77u);
    }
    EXPECT_FALSE(
        Resizer::resize(Resizer::NEAREST_NEIGHBOUR, nullptr, 2, 2, DataType::BMP_8, &out, 2, 2, &length));
    EXPECT_FALSE(
        Resizer::resize(Resizer::PLATFORM, source.data(), 2, 2, DataType::BMP_1, &out, 2, 2, &length));
    EXPECT_FALSE(Resizer::resize(static_cast<Resizer::ResizeAlgorithm>(2), source.data(), 2, 2,
                                 DataType::BMP_8, &out, 2, 2, &length));
    EXPECT_EQ(out, &sentinel);
}

} // namespace
