// Text rectangle lists: pieces of one text area cut by bands are joined again;
// the bundle decoding and the per-card manager.

#include "BundleBytes.h"

#include "rectangle/RectangleBundleCodec.h"
#include "rectangle/StdLGRectManager.h"
#include <nuvprn/rectangle/StdLGRect.h>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace {

using nuvprn::processor::raw::graphic::rectangle::GRect;
using nuvprn::processor::raw::graphic::rectangle::GrectListNode;
using nuvprn::processor::raw::graphic::rectangle::RectangleBundleCodec;
using nuvprn::processor::raw::graphic::rectangle::StdLGRect;
using nuvprn::processor::raw::graphic::rectangle::StdLGRectManager;

// left, top, right, bottom, band of every rectangle, in list order.
using Rects = std::vector<std::tuple<unsigned, unsigned, unsigned, unsigned, int>>;

// Leaves out the black level, so the clone test has to check it separately.
Rects rects(const StdLGRect& list)
{
    Rects result;
    for (GrectListNode* node = list.getHead(); node != nullptr; node = node->next) {
        result.emplace_back(node->rect->left, node->rect->top, node->rect->right, node->rect->bottom,
                            node->rect->bandId);
    }
    return result;
}

// A new piece joins an earlier one when left and right are equal, its band is the next one and its
// top is not below the earlier bottom. The joined rectangle keeps its top and takes the bottom and
// band of the new piece.
TEST(StdLGRectTest, PiecesOfOneAreaAreJoinedBandByBand)
{
    struct Piece
    {
        long left, top, right, bottom;
        int band;
    };
    struct Case
    {
        const char* name;
        std::vector<Piece> pieces;
        Rects expected;
    };
    // In the first case bands 1 and 2 give 10, 0, 50, 40 with band 2, and only because the band
    // moved on can band 3 join. A gap of one row, 20 to 21, keeps pieces apart. Bands −1 and 0 are
    // consecutive, so that case shows that band 0 is left out of the joining.
    const Case cases[] = {
        {"consecutive bands touching",
         {{10, 0, 50, 20, 1}, {10, 20, 50, 40, 2}, {10, 40, 50, 60, 3}},
         {{10, 0, 50, 60, 3}}},
        {"overlapping, the later bottom wins even above",
         {{10, 0, 50, 20, 1}, {10, 5, 50, 15, 2}},
         {{10, 0, 50, 15, 2}}},
        {"bands not consecutive",
         {{10, 0, 50, 20, 1}, {10, 20, 50, 40, 3}},
         {{10, 0, 50, 20, 1}, {10, 20, 50, 40, 3}}},
        {"a gap between the pieces",
         {{10, 0, 50, 20, 1}, {10, 21, 50, 40, 2}},
         {{10, 0, 50, 20, 1}, {10, 21, 50, 40, 2}}},
        {"another extent",
         {{10, 0, 50, 20, 1}, {10, 20, 51, 40, 2}},
         {{10, 0, 50, 20, 1}, {10, 20, 51, 40, 2}}},
        {"band 0 is always appended",
         {{10, 0, 50, 20, -1}, {10, 20, 50, 40, 0}},
         {{10, 0, 50, 20, -1}, {10, 20, 50, 40, 0}}},
        {"negative coordinates become 0", {{-5, -1, 50, 20, 4}}, {{0, 0, 50, 20, 4}}},
        {"the first matching piece takes it",
         {{10, 0, 50, 20, 1}, {10, 0, 50, 20, 1}, {10, 20, 50, 40, 2}},
         {{10, 0, 50, 40, 2}, {10, 0, 50, 20, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StdLGRect list;
        for (const Piece& p : c.pieces) {
            EXPECT_TRUE(list.Add(new GRect(p.left, p.top, p.right, p.bottom, 0, p.band)));
        }
        EXPECT_EQ(rects(list), c.expected);
    }
}

TEST(StdLGRectTest, CloneCopiesEveryRectangleWithItsBlackLevel)
{
    StdLGRect list;
    list.Add(new GRect(1, 2, 3, 4, 200, 0));
    // A null rectangle adds no node: the copy below has two entries.
    list.Add(nullptr);
    list.Add(new GRect(5, 6, 7, 8, 0, 0));
    std::unique_ptr<StdLGRect> copy(list.clone());
    EXPECT_EQ(rects(*copy), (Rects{{1, 2, 3, 4, 0}, {5, 6, 7, 8, 0}}));
    ASSERT_NE(copy->getHead(), nullptr);
    // Different pointers show a deep copy, so a change to a rectangle of one list does not reach
    // the other.
    EXPECT_NE(copy->getHead()->rect, list.getHead()->rect);
    EXPECT_EQ(copy->getHead()->rect->blackLevel, 200);
}

TEST(RectangleBundleCodecTest, DecodesWholeRecordsOnly)
{
    using nuvprn::test::appendWord;
    // A record is five 32-bit words: left, top, right, bottom and band. Negative values keep their
    // bits in the unsigned cast, so the decoder can read −5 back and make it 0.
    auto payload = [](std::initializer_list<std::int32_t> values) {
        nuvprn::test::Bytes bytes;
        for (std::int32_t v : values) {
            appendWord(bytes, static_cast<std::uint32_t>(v));
        }
        return bytes;
    };
    struct Case
    {
        const char* name;
        nuvprn::test::Bytes payload;
        bool decoded;
        Rects expected;
    };
    // Decoding follows the same joining rule as Add, so two records can end as one rectangle. 30
    // bytes are one and a half records of 20, and the result is then null, not a list with the
    // first record alone.
    const Case cases[] = {
        {"two records that join", payload({10, 0, 50, 20, 1, 10, 20, 50, 40, 2}), true, {{10, 0, 50, 40, 2}}},
        {"two records apart",
         payload({10, 0, 50, 20, 1, 60, 20, 90, 40, 2}),
         true,
         {{10, 0, 50, 20, 1}, {60, 20, 90, 40, 2}}},
        {"negative left", payload({-5, 0, 50, 20, 0}), true, {{0, 0, 50, 20, 0}}},
        {"30 bytes", nuvprn::test::Bytes(30, 0), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvprn::test::Bytes bytes = nuvprn::test::record(6, c.payload);
        // The bundle is given a pointer into bytes, so bytes has to stay alive and unchanged until
        // decoding is over.
        nuvprn::bundle::Bundle bundle(bytes.data(), static_cast<unsigned>(bytes.size()),
                                      nuvprn::bundle::Bundle::BORROWED);
        std::unique_ptr<StdLGRect> list(RectangleBundleCodec::decode(&bundle));
        ASSERT_EQ(list != nullptr, c.decoded);
        if (list != nullptr) {
            EXPECT_EQ(rects(*list), c.expected);
        }
    }
    EXPECT_EQ(RectangleBundleCodec::decode(nullptr), nullptr);
    nuvprn::bundle::Bundle undefined(nullptr, 0, nuvprn::bundle::Bundle::BORROWED);
    EXPECT_EQ(RectangleBundleCodec::decode(&undefined), nullptr);
}

TEST(StdLGRectManagerTest, CreateCopiesTheSourceListsOrMakesEmptyOnes)
{
    StdLGRectManager source;
    source.create(nullptr);
    ASSERT_NE(source.getFrontList(), nullptr);
    ASSERT_NE(source.getBackList(), nullptr);
    EXPECT_EQ(source.getFrontList()->getHead(), nullptr);
    source.getBackList()->Add(new GRect(1, 2, 3, 4, 0, 0));

    StdLGRectManager copy;
    copy.create(&source);
    EXPECT_TRUE(rects(*copy.getFrontList()).empty());
    EXPECT_EQ(rects(*copy.getBackList()), (Rects{{1, 2, 3, 4, 0}}));
    EXPECT_NE(copy.getBackList(), source.getBackList());

    StdLGRectManager unset;
    // copy already holds a rectangle in its back list. Calling create again replaces the lists
    // instead of adding to them.
    copy.create(&unset);
    EXPECT_TRUE(rects(*copy.getBackList()).empty()) << "a source without lists gives empty ones";
}

} // namespace
