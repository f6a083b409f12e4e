// The print-file library's bundle stack: the type priorities, the ordering of
// pushed bundles face by face, loading and saving bundle streams.

#include "BundleBytes.h"

#include <nuvprn/bundle/BufferBundleEncoder.h>

#include "bundle/BundleStack.h"

#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using nuvprn::test::Bytes;
using nuvprn::test::concat;
using nuvprn::test::record;

using enum nuvprn::bundle::BufferBundleEncoder::DeclarationType;

// Pushes a bundle whose payload is `payload`.
int push(BundleStack& stack, std::uint32_t type, const std::string& payload)
{
    Bytes data(payload.begin(), payload.end());
    // The size field counts the 8-byte record header as well, so a payload of "abc" gives 11. The
    // local buffer is gone when this returns, so the tests depend on the stack holding its own
    // copy of the payload.
    bundle_s bundle{data.data(), data.size() + 8, type};
    return stack.pushBundle(&bundle);
}

// "type:payload" of every bundle, in stack order.
std::vector<std::string> contents(const BundleStack& stack)
{
    std::vector<std::string> result;
    for (nuvprn::bundle::Bundle* bundle : stack.getBundles()) {
        const char* payload = reinterpret_cast<const char*>(bundle->getBuffer());
        // The explicit length keeps zero bytes inside a payload, and a null buffer becomes an
        // empty string.
        result.push_back(std::to_string(bundle->getType()) + ":" +
                         (payload == nullptr ? "" : std::string(payload, bundle->getSize())));
    }
    return result;
}

Bytes saved(BundleStack& stack)
{
    // The first call, with a null buffer, asks for the length and the second fills a buffer of
    // that size. EXPECT is used because ASSERT cannot appear in a function that returns a value.
    unsigned long length = 0;
    EXPECT_EQ(stack.save(nullptr, &length), 0);
    Bytes bytes(length);
    EXPECT_EQ(stack.save(bytes.data(), &length), 0);
    return bytes;
}

TEST(BundleStackTest, PriorityOfEveryType)
{
    // Bundle type -> priority, lower sorts first.
    const unsigned expected[] = {7, 8, 5, 9, 10, 11, 13, 6, 1, 0, 2, 14, 4, 15, 17, 16, 12, 3};
    for (std::uint32_t type = 0; type < std::size(expected); ++type) {
        EXPECT_EQ(BundleStack::priority(type), expected[type]) << "type " << type;
    }
    // Types past the table share priority 18, one above the table's highest value, so they sort
    // last in their group.
    for (std::uint32_t type : {18u, 19u, 1000u, 0xFFFFFFFFu}) {
        EXPECT_EQ(BundleStack::priority(type), 18u) << "type " << type;
    }
}

TEST(BundleStackTest, AFacesResourcesAndOptionsComeBeforeItsBitmapWhateverTheOrder)
{
    std::vector<std::pair<std::uint32_t, std::string>> before = {
        {OPTIONS, "options"}, {BLACK, "black"}, {OVERLAY, "overlay"}, {COLOR_PROFILE, "profile"}};
    // next_permutation must start from the sorted order to visit all 24 arrangements before it
    // returns false.
    std::sort(before.begin(), before.end());
    do {
        BundleStack stack;
        for (const auto& [type, payload] : before) {
            ASSERT_EQ(push(stack, type, payload), 0);
        }
        ASSERT_EQ(push(stack, BITMAP, "face"), 0);
        // The priorities behind this order are 0, 1, 4, 5 and 6.
        EXPECT_EQ(contents(stack),
                  (std::vector<std::string>{"9:black", "8:overlay", "12:profile", "2:options", "7:face"}));
        // Pushing the bitmap moves the fence past the whole group, here four bundles and the
        // bitmap.
        EXPECT_EQ(stack.getFence(), 5u);
    } while (std::next_permutation(before.begin(), before.end()));
}

TEST(BundleStackTest, BundlesOfOneTypeKeepTheirOrderAndGroupsEndAtEachBitmap)
{
    BundleStack stack;
    ASSERT_EQ(push(stack, PUBLIC_DEVMODE, "header"), 0);
    ASSERT_EQ(push(stack, OVERLAY, "overlay 1"), 0);
    ASSERT_EQ(push(stack, MAGNETIC_TRACK, "1track"), 0);
    ASSERT_EQ(push(stack, OVERLAY, "overlay 2"), 0);
    ASSERT_EQ(push(stack, RECTANGLE, "r1"), 0);
    ASSERT_EQ(push(stack, OVERLAY, "overlay 3"), 0);
    ASSERT_EQ(push(stack, RECTANGLE, "r2"), 0);
    ASSERT_EQ(push(stack, BITMAP, "front"), 0);
    ASSERT_EQ(push(stack, OVERLAY, "back overlay"), 0);
    ASSERT_EQ(push(stack, PASSTHROUGH, "pass"), 0);
    ASSERT_EQ(push(stack, BITMAP, "back"), 0);
    // The first bitmap push closes a group of eight, the second a group of three. In the first
    // group the overlays have priority 1, the bitmap 6, the header 9, the track 10 and the
    // rectangles 13, so a group's bundles may follow its bitmap. The back overlay also has
    // priority 1 but cannot move ahead of the closed group.
    EXPECT_EQ(contents(stack),
              (std::vector<std::string>{"8:overlay 1", "8:overlay 2", "8:overlay 3", "7:front", "3:header",
                                        "4:1track", "6:r1", "6:r2", "8:back overlay", "7:back", "5:pass"}));
    EXPECT_EQ(stack.getFence(), 11u);
}

TEST(BundleStackTest, RefusedRecords)
{
    BundleStack stack;
    unsigned char data[16] = {};
    EXPECT_EQ(stack.pushBundle(nullptr), 5);
    bundle_s noData{nullptr, 16, OPTIONS};
    EXPECT_EQ(stack.pushBundle(&noData), 5);
    // Sizes 0 and 7 are below the 8-byte header, and 0x100000000 does not fit in 32 bits. The
    // array has only 16 bytes, so the two huge sizes must be refused before any payload is read.
    for (std::uint64_t size : {0ull, 7ull, 0x100000000ull, 0xFFFFFFFFull}) {
        bundle_s bad{data, size, OPTIONS};
        EXPECT_EQ(stack.pushBundle(&bad), 5) << "size " << size;
        EXPECT_EQ(stack._from_ext_bundle(&bad), nullptr) << "size " << size;
    }
    EXPECT_TRUE(stack.getBundles().empty());

    // Size 8 is a header with no payload, the smallest record accepted.
    bundle_s empty{data, 8, OPTIONS};
    EXPECT_EQ(stack.pushBundle(&empty), 0);
    ASSERT_EQ(stack.getBundles().size(), 1u);
    EXPECT_EQ(stack.getBundles()[0]->getType(), OPTIONS) << "an empty payload keeps its type";
    EXPECT_TRUE(stack.getBundles()[0]->isUndefined());
}

TEST(BundleStackTest, LoadedAndClonedBundlesSortWithTheNextPush)
{
    const Bytes stream = concat(
        {record(BITMAP, "old face"), record(OPTIONS, "o"), record(BLACK, "k"), record(DRIVER_TYPE, "")});
    BundleStack loaded;
    ASSERT_EQ(loaded.loadBuffer(const_cast<unsigned char*>(stream.data()), stream.size()), 0);
    EXPECT_EQ(contents(loaded), (std::vector<std::string>{"7:old face", "2:o", "9:k", "13:"}))
        << "loading never sorts";
    // With the fence at 0 the loaded bitmap has closed no group, so the next push may still move
    // every loaded bundle.
    EXPECT_EQ(loaded.getFence(), 0u);

    BundleStack copy;
    EXPECT_EQ(copy.clone(nullptr), 1);
    ASSERT_EQ(copy.clone(&loaded), 0);
    EXPECT_EQ(contents(copy), contents(loaded));
    EXPECT_EQ(saved(copy), stream);
    EXPECT_NE(copy.getBundles()[0]->getBuffer(), loaded.getBundles()[0]->getBuffer()) << "deep copies";

    ASSERT_EQ(push(copy, OVERLAY, "v"), 0);
    // One push sorts the whole stack, by priorities 0, 1, 5, 6 and 15. The loaded bitmap moves
    // from first place to fourth.
    EXPECT_EQ(contents(copy), (std::vector<std::string>{"9:k", "8:v", "2:o", "7:old face", "13:"}));
}

TEST(BundleStackTest, ACutStreamLoadsEveryWholeRecordAndSaysSoOnce)
{
    struct Case
    {
        const char* name;
        Bytes tail;
    };
    Bytes declaresTooMuch = record(PASSTHROUGH, "cut");
    // Lengths are little-endian, so byte 0 is the low byte. The record really has 11 bytes and now
    // claims 100, while only 24 remain, counting the record added after it.
    declaresTooMuch[0] = 100;
    Bytes belowHeader = record(PASSTHROUGH, "x");
    belowHeader[0] = 4;
    const Case cases[] = {
        {"declares more than remains", declaresTooMuch},
        {"fewer than 8 bytes left", Bytes{1, 2, 3}},
        {"declares less than a header", belowHeader},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A whole record follows each tail and must not appear in the result, because loading
        // stops at the first bad one.
        Bytes stream = concat({record(OPTIONS, "a"), record(BITMAP, "bb"), c.tail, record(OVERLAY, "after")});
        BundleStack stack;
        testing::internal::CaptureStdout();
        // The return value is still 0, so the printed message is the only sign of a cut stream.
        EXPECT_EQ(stack.loadBuffer(stream.data(), stream.size()), 0);
        EXPECT_EQ(
            testing::internal::GetCapturedStdout(),
            "[BundleStack::loadBuffer] Buffer still contains data but not enough to be a valid bundle.\n");
        EXPECT_EQ(contents(stack), (std::vector<std::string>{"2:a", "7:bb"}));
    }
    BundleStack stack;
    unsigned char few[7] = {};
    // Seven bytes cannot hold even one header, which is an error and not a cut stream.
    EXPECT_EQ(stack.loadBuffer(few, sizeof few), 5);
    EXPECT_EQ(stack.loadBuffer(nullptr, 100), 5);
}

TEST(BundleStackTest, SaveThenCreateRoundTripsByteForByte)
{
    nuvtest::TempDir dir("nuvprn-stack");
    // The records are deliberately not in priority order: type 3 has priority 9 but stands before
    // the bitmap with 6. Equal bytes at the end therefore also show that create and save leave the
    // order alone. An unknown type and an empty payload must survive too.
    const Bytes stream = concat({record(OPTIONS, std::string("K\0V\0", 4)), record(PUBLIC_DEVMODE, "h"),
                                 record(BITMAP, nuvprn::test::image(2, 1, 24, Bytes(6, 0x7F))),
                                 record(RECTANGLE, Bytes(20, 0)), record(99, "unknown type"),
                                 record(MAGNETIC_TRACK, Bytes{}), record(PASSTHROUGH, "p")});
    nuvtest::writeFile(dir / "job.bundles", std::string(stream.begin(), stream.end()));

    std::unique_ptr<BundleStack> stack(BundleStack::create((dir / "job.bundles").c_str()));
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->getBundles().size(), 7u);
    ASSERT_EQ(stack->save((dir / "saved.bundles").c_str()), 0);
    const std::string savedFile = nuvtest::readFile(dir / "saved.bundles");
    EXPECT_EQ(Bytes(savedFile.begin(), savedFile.end()), stream);
    EXPECT_EQ(saved(*stack), stream);
}

TEST(BundleStackTest, CreateRefusesMissingAndTinyFiles)
{
    nuvtest::TempDir dir("nuvprn-stack");
    EXPECT_EQ(BundleStack::create((dir / "missing").c_str()), nullptr);
    EXPECT_EQ(BundleStack::create(nullptr), nullptr);
    // These 8 bytes form a complete record of type 2 without payload, which loadBuffer would
    // accept, but create needs at least 9. The explicit length is needed because the literal
    // contains zero bytes.
    nuvtest::writeFile(dir / "tiny", std::string("\x08\0\0\0\x02\0\0\0", 8));
    EXPECT_EQ(BundleStack::create((dir / "tiny").c_str()), nullptr);
}

TEST(BundleStackTest, SaveToABufferAndItsLength)
{
    BundleStack stack;
    ASSERT_EQ(push(stack, OPTIONS, "abc"), 0);
    unsigned long length = 0;
    ASSERT_EQ(stack.save(nullptr, &length), 0);
    EXPECT_EQ(length, 11u);

    // This bundle would add 13 bytes and bring the stream to 24. The length stays at 11, so
    // everything must be pushed before the first save.
    ASSERT_EQ(push(stack, BITMAP, "later"), 0);
    unsigned long again = 0;
    ASSERT_EQ(stack.save(nullptr, &again), 0);
    EXPECT_EQ(again, 11u) << "the stream is built by the first save";

    Bytes buffer(11, 0);
    // On input the length is the buffer's capacity, and one byte too few is refused with 5.
    unsigned long shortLength = 10;
    EXPECT_EQ(stack.save(buffer.data(), &shortLength), 5);
    unsigned long exact = 11;
    ASSERT_EQ(stack.save(buffer.data(), &exact), 0);
    EXPECT_EQ(exact, 11u);
    EXPECT_EQ(buffer, record(OPTIONS, "abc"));
}

TEST(BundleStackTest, SaveReportsAFileThatCannotBeCreatedOrWritten)
{
    BundleStack stack;
    ASSERT_EQ(push(stack, OPTIONS, "abc"), 0);
    EXPECT_EQ(stack.save("/nonexistent-folder/x.bundles"), 2);
    // On Linux this device can be opened but every write to it fails for lack of space, so the
    // error comes after the open. The missing folder above fails at the open, and both give 2.
    EXPECT_EQ(stack.save("/dev/full"), 2) << "a short write";
}

} // namespace
