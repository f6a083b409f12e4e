// The tagged command buffers of a job: chunk order, framing and re-creation.

#include "output/ExternalBufferAggregator.h"
#include <nuvprn/alloc/Allocator.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nuvprn::processor::raw::output::AggregatorNode;
using nuvprn::processor::raw::output::ExternalBufferAggregator;
using nuvprn::processor::raw::output::InternalBufferAggregator;
using nuvprn::type::AggregatePersistence;

// Follows the list in its linked order and uses each node's count, as a chunk may contain NUL
// bytes.
std::string concatenated(const InternalBufferAggregator& aggregator)
{
    std::string bytes;
    for (AggregatorNode* node = aggregator.getFirst(); node != nullptr; node = node->next) {
        bytes.append(reinterpret_cast<const char*>(node->data), node->count);
    }
    return bytes;
}

// The text is a by-value parameter because the aggregator takes a mutable pointer. It is gone on
// return, so the tests depend on the chunk having been copied.
bool add(InternalBufferAggregator& aggregator, std::string text, unsigned short key, bool framed = false)
{
    return aggregator.add(reinterpret_cast<unsigned char*>(text.data()), static_cast<int>(text.size()), key,
                          AggregatePersistence::REMOVED_AFTER_CARD, framed);
}

TEST(InternalBufferAggregatorTest, DescendingKeysNewestFirstAmongEqualKeys)
{
    InternalBufferAggregator aggregator;
    EXPECT_EQ(aggregator.getFirst(), nullptr);
    EXPECT_EQ(aggregator.getTotal(), 0u);
    // The keys arrive out of order on purpose. Higher keys come first, and a new chunk goes in
    // front of those with the same key, so "second" precedes "first".
    ASSERT_TRUE(add(aggregator, "[8000 first]", 8000));
    ASSERT_TRUE(add(aggregator, "[8001]", 8001));
    ASSERT_TRUE(add(aggregator, "[7999]", 7999));
    ASSERT_TRUE(add(aggregator, "[8000 second]", 8000));
    EXPECT_EQ(concatenated(aggregator), "[8001][8000 second][8000 first][7999]");
    // The lengths are 6 + 13 + 12 + 6 = 37.
    EXPECT_EQ(aggregator.getTotal(), 37u);
    EXPECT_EQ(aggregator.getFirst()->persistence, AggregatePersistence::REMOVED_AFTER_CARD);
}

TEST(InternalBufferAggregatorTest, FramedChunksAndRefusedOnes)
{
    InternalBufferAggregator aggregator;
    ASSERT_TRUE(add(aggregator, "abc", 1, true));
    // Framing puts ESC before the chunk and a carriage return after it, so 3 bytes become 5. The
    // literal is split because a, b and c are hex digits and would otherwise be read as part of
    // the escape.
    EXPECT_EQ(concatenated(aggregator), "\x1b"
                                        "abc\r");
    EXPECT_EQ(aggregator.getTotal(), 5u);
    // An empty framed chunk is accepted and still adds its two frame bytes, 5 + 2 = 7.
    ASSERT_TRUE(add(aggregator, "", 0, true));
    EXPECT_EQ(aggregator.getTotal(), 7u);

    unsigned char byte = 0;
    // A negative count and a null pointer with a positive count are both refused, and the total
    // must stay at 7.
    EXPECT_FALSE(aggregator.add(&byte, -1, 1, AggregatePersistence::KEPT, false));
    EXPECT_FALSE(aggregator.add(nullptr, 4, 1, AggregatePersistence::KEPT, false));
    EXPECT_EQ(aggregator.getTotal(), 7u);
}

TEST(ExternalBufferAggregatorTest, CleanUpMakesEightEmptyBuffersAgain)
{
    ExternalBufferAggregator aggregator;
    for (int tag = 0; tag < 8; ++tag) {
        ASSERT_NE(aggregator.get(tag), nullptr) << tag;
    }
    EXPECT_EQ(aggregator.get(8), nullptr);
    EXPECT_EQ(aggregator.get(-1), nullptr);
    // Puts bytes into one buffer so that the zero totals after the clean-up mean something.
    ASSERT_TRUE(add(*aggregator.get(nuvprn::type::FRONT_FACE_HEAD), "passthrough", 8000));
    // Destroying a buffer leaves its tag empty until cleanUp() makes a new one, so get() may
    // return null even for a valid tag.
    aggregator.destroy(nuvprn::type::DOCUMENT_TAIL);
    EXPECT_EQ(aggregator.get(nuvprn::type::DOCUMENT_TAIL), nullptr);

    aggregator.cleanUp();
    for (int tag = 0; tag < 8; ++tag) {
        ASSERT_NE(aggregator.get(tag), nullptr) << tag;
        EXPECT_EQ(aggregator.get(tag)->getTotal(), 0u) << tag;
    }
}

} // namespace

namespace {

TEST(InternalBufferAggregatorTest, JoinedBytesAndTheChunksOfOneCard)
{
    InternalBufferAggregator aggregator;
    // Starts at 7 so that the 0 checked below must have been written by the call.
    unsigned size = 7;
    EXPECT_EQ(aggregator.aggregate(&size), nullptr);
    EXPECT_EQ(size, 0u);
    // A failing ASSERT inside the lambda leaves only the lambda, not the test.
    auto put = [&](std::string text, unsigned short key,
                   AggregatePersistence::AggregatePersistenceType kind) {
        ASSERT_TRUE(aggregator.add(reinterpret_cast<unsigned char*>(text.data()),
                                   static_cast<int>(text.size()), key, kind, false));
    };
    // Keys fall from 30 to 5, so the chunks stay in the order they are added. The ones to be
    // removed are at the head, in the middle and at the end, which covers each way of unlinking a
    // node.
    put("[first]", 30, AggregatePersistence::REMOVED_AFTER_CARD);
    put("[kept]", 20, AggregatePersistence::KEPT);
    put("[middle]", 15, AggregatePersistence::REMOVED_AFTER_CARD);
    put("[kept too]", 10, AggregatePersistence::KEPT);
    put("[last]", 5, AggregatePersistence::REMOVED_AFTER_CARD);
    // The caller owns the joined block and gives it back through Allocator::dealloc; the chunks
    // themselves stay in the list.
    unsigned char* joined = aggregator.aggregate(&size);
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(joined), size), "[first][kept][middle][kept too][last]");
    nuvprn::alloc::Allocator::dealloc(joined);
    aggregator.RemoveMortal();
    EXPECT_EQ(concatenated(aggregator), "[kept][kept too]");
    // What remains is "[kept]" with 6 bytes and "[kept too]" with 10.
    EXPECT_EQ(aggregator.getTotal(), 16u);
}

} // namespace
