#include "DriverTestSupport.h"

#include "adapter/CupsTrmxAdapter.h"
#include "alloc/Allocator.h"
#include "bundle/BufferBundleEncoder.h"
#include "bundle/Bundle.h"
#include "writer/OutputWriter.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace driver;
using nuvdrivertest::Sink;
using nuvdrivertest::splitBundles;

namespace {

class BundleWriting : public ::testing::Test
{
protected:
    void SetUp() override { Sink::reset(); }
    // The stream of one face: the declarations made by `declare`, then a flush.
    std::vector<unsigned char> face(const std::function<void(adapter::CupsTrmxAdapter&)>& declare)
    {
        adapter::CupsTrmxAdapter adapter(Sink::write, 4096);
        declare(adapter);
        adapter.declareNewFace();
        return Sink::calls.empty() ? std::vector<unsigned char>() : Sink::calls.back();
    }
};

TEST_F(BundleWriting, EachDeclarationWritesOneBundleOfItsType)
{
    char server[] = "Trmx2Server";
    char id[] = "00";
    char type[] = "CORVEL";
    unsigned char pixels[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    unsigned char track[3] = {'A', 'B', 'C'};
    unsigned char bytes[5] = {9, 9, 9, 9, 9};
    struct Case
    {
        const char* name;
        std::function<bool(adapter::CupsTrmxAdapter&)> declare;
        uint32_t type;
        std::vector<unsigned char> payload;
    };
    const std::vector<unsigned char> bitmapPayload = {2, 0, 0, 0, 1, 0, 0, 0, 24, 0,
                                                      0, 0, 1, 2, 3, 4, 5, 6, 7,  8};
    const std::vector<Case> cases = {
        {"server",
         [&](auto& a) { return a.declareServerDefinition(server); },
         0,
         {'T', 'r', 'm', 'x', '2', 'S', 'e', 'r', 'v', 'e', 'r', 0}},
        {"server id", [&](auto& a) { return a.declareServerUniqueId(id); }, 1, {'0', '0', 0}},
        {"options", [&](auto& a) { return a.declareOptions(bytes, 5); }, 2, {9, 9, 9, 9, 9}},
        {"devmode", [&](auto& a) { return a.declarePublicDevmode(bytes, 5); }, 3, {9, 9, 9, 9, 9}},
        {"magnetic", [&](auto& a) { return a.declareMagneticData(2, track, 3); }, 4, {2, 'A', 'B', 'C'}},
        {"passthrough", [&](auto& a) { return a.declarePassthrough(bytes, 5); }, 5, {9, 9, 9, 9, 9}},
        {"bitmap", [&](auto& a) { return a.declareBitmap(pixels, 8, 2, 1, 24); }, 7, bitmapPayload},
        {"overlay", [&](auto& a) { return a.declareOverlay(pixels, 8, 2, 1, 24); }, 8, bitmapPayload},
        {"black", [&](auto& a) { return a.declareBlack(pixels, 8, 2, 1, 24); }, 9, bitmapPayload},
        {"profile", [&](auto& a) { return a.declareColorProfile(bytes, 5); }, 12, {9, 9, 9, 9, 9}},
        {"driver type",
         [&](auto& a) { return a.declareDriverType(type, 6); },
         13,
         {'C', 'O', 'R', 'V', 'E', 'L'}},
        {"error", [&](auto& a) { return a.declareError(); }, 14, {'E', 'R', 'R', 'O', 'R'}},
        {"uv", [&](auto& a) { return a.declareUv(pixels, 8, 2, 1, 24); }, 17, bitmapPayload},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sink::reset();
        bool accepted = false;
        auto stream = face([&](auto& a) { accepted = c.declare(a); });
        EXPECT_TRUE(accepted);
        auto bundles = splitBundles(stream);
        ASSERT_EQ(bundles.size(), 1u);
        EXPECT_EQ(bundles[0].length, c.payload.size() + 8);
        EXPECT_EQ(bundles[0].length, stream.size());
        EXPECT_EQ(bundles[0].type, c.type);
        EXPECT_EQ(bundles[0].payload, c.payload);
    }
}

TEST_F(BundleWriting, EdgeSizesOfTheBundles)
{
    char server[] = "Trmx2Server";
    unsigned char pixels[8] = {};
    unsigned char track[3] = {1, 2, 3};
    struct Case
    {
        const char* name;
        std::function<void(adapter::CupsTrmxAdapter&)> declare;
        size_t bytes;
    };
    const std::vector<Case> cases = {
        {"server definition of 11 characters", [&](auto& a) { a.declareServerDefinition(server); }, 20},
        {"bitmap 2 x 1 of 8 bytes", [&](auto& a) { a.declareBitmap(pixels, 8, 2, 1, 24); }, 28},
        {"magnetic track 2, three bytes", [&](auto& a) { a.declareMagneticData(2, track, 3); }, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sink::reset();
        EXPECT_EQ(face(c.declare).size(), c.bytes);
    }
}

TEST_F(BundleWriting, NothingToDeclareWritesNothing)
{
    char empty[] = "";
    adapter::CupsTrmxAdapter adapter(Sink::write, 100);
    EXPECT_TRUE(adapter.declareDriverType(empty, 0));
    EXPECT_EQ(adapter.outputWriter().getFill(), 0u);
    // A missing server text builds no bundle at all.
    EXPECT_FALSE(adapter.declareServerDefinition(nullptr));
    EXPECT_EQ(adapter.outputWriter().getFill(), 0u);
    // Nothing waiting: the flush calls nothing.
    EXPECT_FALSE(adapter.declareNewFace());
    EXPECT_TRUE(Sink::calls.empty());
}

TEST_F(BundleWriting, ErrorDropsTheWaitingBundles)
{
    unsigned char bytes[4] = {1, 2, 3, 4};
    auto stream = face([&](auto& a) {
        a.declareOptions(bytes, 4);
        a.declareError();
    });
    EXPECT_EQ(nuvdrivertest::types(splitBundles(stream)), std::vector<uint32_t>{14});
}

TEST_F(BundleWriting, WriterRefusesWhatDoesNotFitWhole)
{
    writer::OutputWriter writer(100);
    writer.setWriter(Sink::write);
    std::vector<unsigned char> bytes(90, 7);
    EXPECT_EQ(writer.write(bytes.data(), 90), 90u);
    EXPECT_EQ(writer.write(bytes.data(), 20), 0u);
    EXPECT_EQ(writer.getFill(), 90u);
    EXPECT_EQ(writer.write(bytes.data(), 10), 10u);
    EXPECT_TRUE(writer.flush());
    ASSERT_EQ(Sink::calls.size(), 1u);
    EXPECT_EQ(Sink::calls[0].size(), 100u);
    EXPECT_EQ(writer.getFill(), 0u);
}

TEST_F(BundleWriting, AdapterReportsARefusedBundle)
{
    adapter::CupsTrmxAdapter adapter(Sink::write, 30);
    unsigned char pixels[8] = {};
    EXPECT_TRUE(adapter.declareBitmap(pixels, 8, 2, 1, 24));
    EXPECT_FALSE(adapter.declareBitmap(pixels, 8, 2, 1, 24));
    EXPECT_EQ(adapter.outputWriter().getFill(), 28u);
}

TEST_F(BundleWriting, ReservedBitmapIsTheBundleDeclareBitmapBuilds)
{
    const unsigned char pixels[6] = {1, 2, 3, 4, 5, 6};
    adapter::CupsTrmxAdapter declared(Sink::write, 64);
    EXPECT_TRUE(declared.declareBitmap(const_cast<unsigned char*>(pixels), 6, 2, 1, 24));
    EXPECT_TRUE(declared.declareNewFace());
    adapter::CupsTrmxAdapter reserved(Sink::write, 60);
    unsigned char* room = reserved.reserveBitmap(6, 2, 1, 24);
    ASSERT_NE(room, nullptr);
    std::memcpy(room, pixels, 6);
    // Room for one more whole bundle only: a second bitmap and an empty one are refused.
    EXPECT_EQ(reserved.reserveBitmap(20, 2, 1, 24), nullptr);
    EXPECT_EQ(reserved.reserveBitmap(0, 0, 0, 24), nullptr);
    EXPECT_EQ(reserved.outputWriter().getFill(), 26u);
    EXPECT_TRUE(reserved.declareNewFace());
    ASSERT_EQ(Sink::calls.size(), 2u);
    EXPECT_EQ(Sink::calls[0], Sink::calls[1]);
}

TEST_F(BundleWriting, PartialFlushIsReportedAndTheRestDiscarded)
{
    writer::OutputWriter writer(64);
    writer.setWriter(Sink::write);
    std::vector<unsigned char> bytes(40, 1);
    writer.write(bytes.data(), 40);
    Sink::accept = 10;
    EXPECT_FALSE(writer.flush());
    EXPECT_EQ(writer.getFill(), 0u);
    Sink::accept = -1;
    writer.write(bytes.data(), 5);
    EXPECT_TRUE(writer.flush());
    ASSERT_EQ(Sink::calls.size(), 2u);
    EXPECT_EQ(Sink::calls[1].size(), 5u);
}

TEST_F(BundleWriting, WriterWithoutBufferRefusesEverything)
{
    writer::OutputWriter writer;
    writer.setWriter(Sink::write);
    unsigned char byte = 1;
    EXPECT_EQ(writer.write(&byte, 1), 0u);
    EXPECT_FALSE(writer.flush());
    EXPECT_TRUE(writer.setBufferSize(8));
    EXPECT_FALSE(writer.setBufferSize(16));
    EXPECT_EQ(writer.getBufferSize(), 8u);
}

TEST(BundleWrapper, ValidityFollowsTheStoredLength)
{
    struct Case
    {
        const char* name;
        std::vector<unsigned char> bytes;
        bool undefined;
        unsigned type;
        unsigned size;
    };
    const std::vector<Case> cases = {
        {"exactly 8 bytes", {8, 0, 0, 0, 7, 0, 0, 0}, true, 18, 0},
        {"9 bytes, total 9", {9, 0, 0, 0, 7, 0, 0, 0, 42}, false, 7, 1},
        {"total beyond the buffer", {10, 0, 0, 0, 7, 0, 0, 0, 42}, true, 18, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> copy = c.bytes;
        bundle::Bundle b(copy.data(), static_cast<unsigned>(copy.size()), bundle::Bundle::BORROWED);
        EXPECT_EQ(b.isUndefined(), c.undefined);
        EXPECT_EQ(b.getType(), c.type);
        EXPECT_EQ(b.getSize(), c.size);
    }
}

TEST(BundleWrapper, CloneOwnsACopyAndDecodeRefreshes)
{
    unsigned char* buffer = alloc::Allocator::alloc(10);
    const unsigned char bytes[10] = {10, 0, 0, 0, 5, 0, 0, 0, 'h', 'i'};
    std::memcpy(buffer, bytes, 10);
    bundle::Bundle owned(buffer, 10, bundle::Bundle::OWNED);
    std::unique_ptr<bundle::Bundle> clone(owned.clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone->getBuffer(), owned.getBuffer());
    EXPECT_EQ(std::memcmp(clone->getBuffer(), "hi", 2), 0);
    EXPECT_EQ(clone->getPower(), bundle::Bundle::OWNED);
    std::unique_ptr<bundle::Bundle> shallow(owned.shallowCopy());
    EXPECT_EQ(shallow->getBuffer(), owned.getBuffer());
    EXPECT_EQ(shallow->getPower(), bundle::Bundle::BORROWED);
    EXPECT_FALSE(owned.decode(8));
    buffer[0] = 9;
    EXPECT_TRUE(owned.decode(10));
    EXPECT_EQ(owned.getSize(), 1u);
}

TEST(BundleEncoder, FixedFormsAndSizeDeclaration)
{
    bundle::BufferBundleEncoder five;
    ASSERT_TRUE(five.digest(3, 1, -1, 2, 3, 4));
    EXPECT_EQ(five.getBundleSize(), 28u);
    EXPECT_EQ(util::getLe32(five.getBundle() + 12), 0xFFFFFFFFu);
    bundle::BufferBundleEncoder size;
    EXPECT_EQ(size.declareSize(16), 4u);
    EXPECT_EQ(util::getLe32(size.getBundle()), 24u);
    bundle::BufferBundleEncoder none;
    EXPECT_TRUE(none.digest(2, nullptr, 0));
    EXPECT_EQ(none.getBundle(), nullptr);
}

} // namespace
