#include "datamanager/GDMemoryManager.h"
#include <nuvprn/alloc/Allocator.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using nuvprn::alloc::Allocator;

// Large buffers handed back are kept for the next panel of about the same size; what the
// previous owner wrote must never show through a reused buffer.
TEST(AllocatorTest, ReusedLargeBufferShowsNoEarlierBytes)
{
    struct Case
    {
        unsigned first, second;
    };
    const Case cases[] = {{2u << 20, 2u << 20}, {2u << 20, (2u << 20) - 4096}, {300000, 300000}};
    for (const Case& c : cases) {
        unsigned char* a = Allocator::alloc(c.first);
        ASSERT_NE(a, nullptr);
        std::memset(a, 0xA5, c.first);
        Allocator::dealloc(a);

        unsigned char* zeroed = Allocator::alloc(c.second);
        ASSERT_NE(zeroed, nullptr);
        unsigned nonZero = 0;
        for (unsigned i = 0; i < c.second; ++i) {
            nonZero += zeroed[i] != 0 ? 1 : 0;
        }
        EXPECT_EQ(nonZero, 0u) << c.first << " then " << c.second;
        std::memset(zeroed, 0x5A, c.second);
        Allocator::dealloc(zeroed);

        unsigned char* filled = Allocator::allocFilled(c.second, 0xFF);
        ASSERT_NE(filled, nullptr);
        unsigned notFill = 0;
        for (unsigned i = 0; i < c.second; ++i) {
            notFill += filled[i] != 0xFF ? 1 : 0;
        }
        EXPECT_EQ(notFill, 0u) << c.first << " then " << c.second;
        Allocator::dealloc(filled);
    }
    Allocator::destroy(true);
}

// A panel allocated again (the next face) holds only its fill, whatever the last face left.
TEST(AllocatorTest, PanelOfTheNextFaceHoldsOnlyItsFill)
{
    const unsigned size = 1016 * 648;
    for (const unsigned char fill : {0x00, 0xFF}) {
        {
            nuvprn::processor::raw::datamanager::GDMemoryManager face;
            ASSERT_TRUE(face.allocate(static_cast<int>(size), 0x00));
            std::memset(face.getBuffer(0), 0x3C, size);
        }
        nuvprn::processor::raw::datamanager::GDMemoryManager next;
        ASSERT_TRUE(next.allocate(static_cast<int>(size), fill));
        EXPECT_TRUE(next.isConstantBuffer(0, size, fill)) << int(fill);
    }
    Allocator::destroy(true);
}

} // namespace
