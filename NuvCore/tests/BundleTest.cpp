/*
 * Checks how bundle records are built, wrapped, copied and freed. A record is a little-endian u32
 * total length that counts the 8-byte header, a u32 type, and then the payload.
 * BufferBundleEncoder writes such records and Bundle reads them, so many tests pass a buffer from
 * one to the other and check who owns it afterwards. The log tests capture the trace lines of the
 * core and use block addresses in them to see which buffers were freed and when.
 */
#include <nuvcore/Log.h>
#include <nuvcore/bundle/Allocator.h>
#include <nuvcore/bundle/BufferBundleEncoder.h>
#include <nuvcore/bundle/Bundle.h>

#include <gtest/gtest.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/TestRoot.h>

#include <cinttypes>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nuvcore::Allocator;
using nuvcore::BufferBundleEncoder;
using nuvcore::Bundle;
using Bytes = std::vector<unsigned char>;
using Power = Bundle::Destructibility;

// Little-endian u32, the bundle header's and payload words' byte order.
void put32(Bytes& bytes, std::uint32_t value)
{
    // Lowest byte first: 0x01020304 is appended as 04, 03, 02, 01.
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<unsigned char>(value >> shift));
    }
}

Bytes words(std::initializer_list<std::uint32_t> values)
{
    Bytes bytes;
    for (std::uint32_t value : values) {
        put32(bytes, value);
    }
    return bytes;
}

// The total is taken as given and not computed, so tests can write headers that disagree with the
// bytes after them. header(12, 2) describes 4 payload bytes of type 2.
Bytes header(std::uint32_t total, std::uint32_t type)
{
    return words({total, type});
}

// Counts up from first and wraps past 255, so that a shifted or missing byte shows in a
// comparison: pattern(3) is 1, 2, 3.
Bytes pattern(std::size_t count, unsigned char first = 1)
{
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<unsigned char>(first + i);
    }
    return bytes;
}

// The first argument is taken by value and extended, so the caller's vector stays as it was.
Bytes concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes recordOf(const BufferBundleEncoder& encoder)
{
    // Without a buffer there is no range to copy, so an encoder that built nothing compares equal
    // to an empty record.
    return encoder.buffer == nullptr ? Bytes{} : Bytes(encoder.buffer, encoder.buffer + encoder.size);
}

// A copy of `bytes` in a buffer of the service allocator, as an owning bundle expects.
unsigned char* allocated(const Bytes& bytes)
{
    // The block belongs to the caller until an Owned bundle accepts it; a bundle that refuses it
    // leaves the caller to dealloc it.
    unsigned char* block = Allocator::alloc(static_cast<unsigned int>(bytes.size()));
    std::memcpy(block, bytes.data(), bytes.size());
    return block;
}

// Runs one case for each form of digest and compares the whole record, so the header's total, the
// type and the order of the extra fields are covered together.
TEST(BundleEncoderTest, EachDigestWritesTheBundleStreamBytes)
{
    Bytes raster = pattern(100);
    Bytes track = pattern(10, 0x30);
    Bytes options = {'a', '=', '1', ';'};
    std::stringstream profile;
    profile << "ICC-profile";

    struct Case
    {
        const char* what;
        // The lambdas capture the buffers above by reference, so those have to stay alive until
        // the loop has run.
        std::function<bool(BufferBundleEncoder&)> digest;
        Bytes expected;
    };
    const Case cases[] = {
        {"raw data",
         [&](BufferBundleEncoder& e) { return e.digest(BufferBundleEncoder::OPTIONS, options.data(), 4); },
         concat(header(12, 2), options)},
        {"stream",
         [&](BufferBundleEncoder& e) { return e.digest(BufferBundleEncoder::COLOR_PROFILE, &profile); },
         concat(header(19, 12), Bytes{'I', 'C', 'C', '-', 'p', 'r', 'o', 'f', 'i', 'l', 'e'})},
        // 100 raster bytes: header 8, three words 12, raster 100.
        {"bitmap",
         [&](BufferBundleEncoder& e) {
             return e.digest(BufferBundleEncoder::BITMAP, raster.data(), 100, 10, 5, 16);
         },
         concat(concat(header(120, 7), words({10, 5, 16})), raster)},
        {"image with negative bits per pixel",
         [&](BufferBundleEncoder& e) {
             // The three words are written as 32-bit values, so -1 becomes FF FF FF FF. The total
             // is 8 + 12 + 1 = 21.
             return e.digest(BufferBundleEncoder::BLACK, raster.data(), 1, 1, 1, -1);
         },
         concat(header(21, 9), Bytes{1, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1})},
        // 10 track bytes: header 8, track byte 1, data 10.
        {"magnetic track",
         [&](BufferBundleEncoder& e) {
             // The track number takes a single byte, unlike the four-byte words of an image, which
             // gives 8 + 1 + 10 = 19.
             return e.digest(BufferBundleEncoder::MAGNETIC_TRACK, 2, track.data(), 10);
         },
         concat(concat(header(19, 4), Bytes{2}), track)},
        {"five values",
         [&](BufferBundleEncoder& e) {
             // Five words make 8 + 5 * 4 = 28 bytes. -2 is stored as FE FF FF FF and INT_MIN as 00
             // 00 00 80.
             return e.digest(BufferBundleEncoder::RESOURCE_DATA, 1, -2, 0x01020304, 0, INT_MIN);
         },
         concat(header(28, 16),
                Bytes{1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0x80})},
    };
    for (const Case& c : cases) {
        // A new encoder for each case, built with true so that it frees its record at the end of
        // the pass.
        BufferBundleEncoder encoder(true);
        ASSERT_TRUE(c.digest(encoder)) << c.what;
        EXPECT_EQ(encoder.size, c.expected.size()) << c.what;
        EXPECT_EQ(recordOf(encoder), c.expected) << c.what;
    }
}

// Four characters are consumed first. The record must still hold the ten digits, total 8 + 10 =
// 18, so digest has to go back to the start of the stream.
TEST(BundleEncoderTest, StreamIsReadFromItsStartWhateverItsReadPosition)
{
    std::stringstream stream;
    stream << "0123456789";
    char skipped[4];
    stream.read(skipped, 4);

    BufferBundleEncoder encoder(true);
    ASSERT_TRUE(encoder.digest(BufferBundleEncoder::PASSTHROUGH, &stream));
    EXPECT_EQ(recordOf(encoder),
              concat(header(18, 5), Bytes{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
}

// Covers zero lengths, null sources and lengths too large for the header. Each must answer false
// and leave buffer null and size 0, so that nothing half-built can be wrapped.
TEST(BundleEncoderTest, NoPayloadIsAFailureThatBuildsNothing)
{
    unsigned char data[4] = {1, 2, 3, 4};
    std::stringstream empty;
    struct Case
    {
        const char* what;
        std::function<bool(BufferBundleEncoder&)> digest;
    };
    const Case cases[] = {
        {"raw length 0",
         [&](BufferBundleEncoder& e) { return e.digest(BufferBundleEncoder::OPTIONS, data, 0); }},
        {"empty stream",
         [&](BufferBundleEncoder& e) { return e.digest(BufferBundleEncoder::COLOR_PROFILE, &empty); }},
        {"null stream",
         [&](BufferBundleEncoder& e) { return e.digest(BufferBundleEncoder::COLOR_PROFILE, nullptr); }},
        {"image length 0",
         [&](BufferBundleEncoder& e) { return e.digest(BufferBundleEncoder::BITMAP, data, 0, 10, 10, 24); }},
        {"track length 0",
         [&](BufferBundleEncoder& e) { return e.digest(BufferBundleEncoder::MAGNETIC_TRACK, 1, data, 0); }},
        {"raw null data",
         [&](BufferBundleEncoder& e) { return e.digest(BufferBundleEncoder::OPTIONS, nullptr, 4); }},
        {"image null data",
         [&](BufferBundleEncoder& e) { return e.digest(BufferBundleEncoder::BITMAP, nullptr, 4, 1, 1, 8); }},
        {"track null data",
         [&](BufferBundleEncoder& e) {
             return e.digest(BufferBundleEncoder::MAGNETIC_TRACK, 1, nullptr, 4);
         }},
        // Would wrap the u32 total length; refused before anything is allocated or read.
        {"raw too large",
         [&](BufferBundleEncoder& e) {
             // The smallest raw length that wraps: adding the 8 header bytes gives exactly 2^32,
             // which a u32 would hold as 0. data has 4 bytes, so reading this length would run far
             // past it.
             return e.digest(BufferBundleEncoder::OPTIONS, data, UINT32_MAX - 7);
         }},
        {"image too large",
         [&](BufferBundleEncoder& e) {
             // An image adds 20 bytes before its raster, so the limit lies 12 lower than for raw
             // data: UINT32_MAX - 19 + 20 is 2^32.
             return e.digest(BufferBundleEncoder::BITMAP, data, UINT32_MAX - 19, 1, 1, 8);
         }},
        {"track too large",
         [&](BufferBundleEncoder& e) {
             // A track adds 9 bytes, and UINT32_MAX - 8 + 9 is again 2^32.
             return e.digest(BufferBundleEncoder::MAGNETIC_TRACK, 1, data, UINT32_MAX - 8);
         }},
    };
    for (const Case& c : cases) {
        // Built with false, so the encoder would not free a record made by mistake; the null check
        // below has to show that there is none.
        BufferBundleEncoder encoder(false);
        EXPECT_FALSE(c.digest(encoder)) << c.what;
        EXPECT_EQ(encoder.buffer, nullptr) << c.what;
        EXPECT_EQ(encoder.size, 0u) << c.what;

        // What a caller that ignored the answer would wrap.
        Bundle bundle(encoder.buffer, encoder.size, Power::Owned);
        EXPECT_TRUE(bundle.isUndefined()) << c.what;
        EXPECT_EQ(bundle.getType(), Bundle::UNDEFINED) << c.what;
        // The bundle was asked to own its buffer, but with nothing to hold it drops to Undefined.
        EXPECT_EQ(bundle.getPower(), Power::Undefined) << c.what;
    }
}

// The return value is 0 on refusal and 4 on success, where 4 is also the number of bytes the total
// takes at the front of the buffer.
TEST(BundleEncoderTest, DeclareSizeRefusesATotalPastTheU32Range)
{
    BufferBundleEncoder encoder(true);
    // 2^32 - 8 data bytes and 8 header bytes make 2^32, one past the largest u32.
    EXPECT_EQ(encoder.declareSize(UINT32_MAX - 7), 0u);
    EXPECT_EQ(encoder.buffer, nullptr);

    // The same encoder still works after a refusal. Three data bytes give a total of 3 + 8 = 11.
    EXPECT_EQ(encoder.declareSize(3), 4u);
    ASSERT_NE(encoder.buffer, nullptr);
    EXPECT_EQ(encoder.size, 11u);
    // Looks at the first four bytes alone, because declareSize is given a length but no type or
    // payload to write.
    EXPECT_EQ(Bytes(encoder.buffer, encoder.buffer + 4), (Bytes{11, 0, 0, 0}));
}

TEST(BundleEncoderTest, EncodedRecordWrapsAsTheSameBundle)
{
    Bytes data = pattern(33);
    // false makes the encoder leave the record alone when it is destroyed. That is needed here
    // because the bundle takes the buffer as Owned, and two owners would free it twice.
    BufferBundleEncoder encoder(false);
    ASSERT_TRUE(encoder.digest(BufferBundleEncoder::RESOURCE_DATA, data.data(), 33));

    auto bundle = std::make_unique<Bundle>(encoder.buffer, encoder.size, Power::Owned);
    EXPECT_FALSE(bundle->isUndefined());
    EXPECT_EQ(bundle->getType(), Bundle::RESOURCE_DATA);
    EXPECT_EQ(bundle->getPower(), Power::Owned);
    // The encoder's size counts the header and the bundle's does not: 41 bytes in the record, 33
    // in the payload.
    ASSERT_EQ(bundle->getSize(), 33u);
    EXPECT_EQ(Bytes(bundle->getBuffer(), bundle->getBuffer() + 33), data);

    // The five-value record: a 28-byte bundle with a 20-byte payload.
    BufferBundleEncoder five(false);
    // Resolves to the overload with five ints, so these numbers are payload words and not a
    // pointer and length.
    ASSERT_TRUE(five.digest(BufferBundleEncoder::OPTIONS, 1, 2, 3, 4, 5));
    EXPECT_EQ(five.size, 28u);
    Bundle fiveBundle(five.buffer, five.size, Power::Owned);
    EXPECT_FALSE(fiveBundle.isUndefined());
    EXPECT_EQ(fiveBundle.getSize(), 20u);
    EXPECT_EQ(fiveBundle.getType(), Bundle::OPTIONS);
}

// Gives the constructor headers that agree or disagree with the length it is told. A record is
// accepted when its total is at least 8 and at most that length, and when the length itself is
// more than 8. Bytes after the total are ignored, and a refused record reports size 0 and type 18.
TEST(BundleTest, HeaderIsCheckedAgainstTheBytesAtHand)
{
    struct Case
    {
        const char* what;
        Bytes bytes;
        unsigned int length; // what the caller says it holds (never more than bytes.size())
        // Separate from isUndefined: a kept record with an empty payload or with type 18 has a
        // buffer and yet counts as undefined.
        bool defined;        // holds a record (buffer kept)
        unsigned int size;
        std::uint32_t type;
    };
    const Case cases[] = {
        {"header only, 8 bytes", header(8, 16), 8, false, 0, 18},
        {"one payload byte", concat(header(9, 16), {0x41}), 9, true, 1, 16},
        {"total below the length: the rest is ignored", concat(header(10, 7), pattern(20)), 28, true, 2, 7},
        {"total above the length", concat(header(30, 16), pattern(20)), 28, false, 0, 18},
        {"length says fewer bytes than the total", concat(header(28, 16), pattern(20)), 27, false, 0, 18},
        {"total 0", concat(header(0, 16), pattern(20)), 28, false, 0, 18},
        {"total 7", concat(header(7, 16), pattern(20)), 28, false, 0, 18},
        {"total 0xFFFFFFFF", concat(header(UINT32_MAX, 16), pattern(20)), 28, false, 0, 18},
        {"total 8 in a longer buffer: empty payload", concat(header(8, 16), pattern(4)), 12, true, 0, 16},
        {"type 18 as read", concat(header(12, 18), pattern(4)), 12, true, 4, 18},
        {"unknown type is kept", concat(header(12, 1234), pattern(4)), 12, true, 4, 1234},
    };
    for (const Case& c : cases) {
        // A local copy that outlives the bundle, which borrows it and points into it.
        Bytes bytes = c.bytes;
        Bundle bundle(bytes.data(), c.length, Power::Borrowed);
        EXPECT_EQ(bundle.getBuffer() != nullptr, c.defined) << c.what;
        EXPECT_EQ(bundle.getSize(), c.size) << c.what;
        EXPECT_EQ(static_cast<std::uint32_t>(bundle.getType()), c.type) << c.what;
        EXPECT_EQ(bundle.getPower(), c.defined ? Power::Borrowed : Power::Undefined) << c.what;
        // Three ways to be undefined: no buffer, no payload, or the type number 18, which an
        // undefined bundle also reports.
        EXPECT_EQ(bundle.isUndefined(), !c.defined || c.size == 0 || c.type == 18) << c.what;
        if (c.defined) {
            // The payload pointer leads into the caller's own bytes, just after the header;
            // nothing was copied.
            EXPECT_EQ(bundle.getBuffer(), bytes.data() + 8) << c.what;
        }
    }

    // A null pointer is refused whatever the length says.
    Bundle none(nullptr, 100, Power::Borrowed);
    EXPECT_TRUE(none.isUndefined());
    EXPECT_EQ(none.getBuffer(), nullptr);

    // Marked undefined by its maker: undefined whatever the header holds.
    Bytes good = concat(header(12, 16), pattern(4));
    Bundle marked(good.data(), 12, Power::Undefined);
    EXPECT_TRUE(marked.isUndefined());
    // The header is still read, 12 - 8 = 4, although the bundle counts as undefined.
    EXPECT_EQ(marked.getSize(), 4u);
}

TEST(BundleTest, RefusedBufferStaysTheCallers)
{
    // Freed here after the bundle: a refused buffer freed by the bundle too
    // would be a double free under the sanitizers.
    unsigned char* block = allocated(concat(header(40, 16), pattern(4)));
    {
        // The header claims 40 bytes but 12 are at hand, so the bundle refuses the block and does
        // not take ownership even though Owned was asked for.
        Bundle bundle(block, 12, Power::Owned);
        EXPECT_TRUE(bundle.isUndefined());
        EXPECT_EQ(bundle.getPower(), Power::Undefined);
    }
    // Reads the low byte of the total after the bundle is gone, which needs the block to be still
    // allocated and unchanged.
    EXPECT_EQ(block[0], 40);
    Allocator::dealloc(block);
}

// Calls decode again and again on one bundle while its header changes underneath. A result of 0
// means the new size and type were taken, 1 that the call was refused.
TEST(BundleTest, DecodeRereadsTheHeader)
{
    Bytes bytes = concat(header(20, 16), pattern(22));
    // The borrowed buffer has 8 + 22 = 30 bytes and a total of 20, so the bundle starts with 12
    // payload bytes and 10 unused ones after them.
    Bundle bundle(bytes.data(), 30, Power::Borrowed);
    ASSERT_EQ(bundle.getSize(), 12u);

    struct Case
    {
        unsigned int length;
        std::uint32_t total; // written into the header before decoding
        int result;
        unsigned int size;
        std::uint32_t type; // a refused decode keeps the earlier size and type
    };
    // The order matters because the cases share one bundle: the refused ones run first and must
    // leave 12 and 16 in place, and the accepted ones then change them. Totals 14 and 30 give
    // sizes 6 and 22, and 14 also shows that a length equal to the total is enough.
    const Case cases[] = {
        {8, 20, 1, 12, 16},  // 8 bytes or less never hold a payload
        {19, 20, 1, 12, 16}, // shorter than the header's total
        {30, 7, 1, 12, 16},  // a total below the header's size
        {30, 0, 1, 12, 16},  {30, 14, 0, 6, 9}, {14, 14, 0, 6, 9}, {30, 30, 0, 22, 9},
    };
    for (const Case& c : cases) {
        // Writes over the header inside the bundle's own view. The type is 9 in each case, so a
        // refused decode that took it over would show as 9 in place of 16.
        std::memcpy(bytes.data(), header(c.total, 9).data(), 8);
        EXPECT_EQ(bundle.decode(c.length), c.result) << c.length << " / " << c.total;
        EXPECT_EQ(bundle.getSize(), c.size) << c.length << " / " << c.total;
        EXPECT_EQ(static_cast<std::uint32_t>(bundle.getType()), c.type) << c.length << " / " << c.total;
        EXPECT_EQ(bundle.getPower(), Power::Borrowed);
        // Neither result may move the payload pointer, since decoding rereads the header in place.
        EXPECT_EQ(bundle.getBuffer(), bytes.data() + 8);
    }

    Bundle undefined(nullptr, 0, Power::Owned);
    // With no buffer there is no header to read, so the length of 100 makes no difference.
    EXPECT_EQ(undefined.decode(100), 1);
    EXPECT_TRUE(undefined.isUndefined());
}

// The two copies differ here: clone has no bytes to duplicate and returns null, while shallowCopy
// still returns an object, itself undefined. A caller of clone therefore has to test the result.
TEST(BundleTest, CopiesOfAnUndefinedBundle)
{
    Bundle undefined(nullptr, 0, Power::Owned);
    EXPECT_EQ(undefined.clone(), nullptr);
    std::unique_ptr<Bundle> view(undefined.shallowCopy());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isUndefined());
    EXPECT_EQ(view->getPower(), Power::Undefined);

    // An empty payload (total 8) would not wrap again.
    Bytes empty = concat(header(8, 16), pattern(4));
    // The length of 12 makes the constructor keep this record. A clone would have 8 bytes at most
    // to wrap, and a bundle of 8 bytes is refused.
    Bundle hollow(empty.data(), 12, Power::Borrowed);
    EXPECT_EQ(hollow.clone(), nullptr);
}

// The service core's trace lines, captured through the root logger's file.
class BundleLogTest : public ::testing::Test
{
protected:
    std::vector<std::string> lines() const { return log_.lines(); }
    bool logged(const std::string& line) const { return log_.logged(line); }
    // Has to print an address just as the core's log lines do, with 0x and upper-case digits,
    // because the tests compare whole lines.
    static std::string hex(const void* address)
    {
        char text[32];
        std::snprintf(text, sizeof text, "0x%" PRIXPTR, reinterpret_cast<std::uintptr_t>(address));
        return text;
    }
    // The line logged when a block is freed. The address is the start of the allocation, which
    // lies 8 bytes before a bundle's payload.
    static std::string freed(const void* block)
    {
        return "T|~~~ [MEM] [FREE unsigned char* PTR: " + hex(block) + "]";
    }

    // Declared before log_ because the capture's file path is built from it, and members are
    // destroyed in reverse order, so the folder outlasts the log.
    nuvtest::TempDir folder_{"nuvbundle"};
    // In Poco's pattern %q is the one-letter priority and %t the text, hence the T| and E| at the
    // start of the expected lines.
    nuvtest::LogCapture log_{folder_ / "core.log", Poco::Message::PRIO_TRACE, "%q|%t",
                             Poco::Message::PRIO_TRACE};
};

// Follows one buffer from the encoder to the bundle and compares the complete log, so an extra
// line, a missing one or a changed order fails the test.
TEST_F(BundleLogTest, LifeLinesAndMemoryLinesOfOneBundle)
{
    unsigned char data[3] = {7, 8, 9};
    // Created with new so that the test decides when the destructor runs and where its lines fall
    // among the others.
    auto* encoder = new BufferBundleEncoder(false);
    ASSERT_TRUE(encoder->digest(BufferBundleEncoder::PASSTHROUGH, data, 3));
    unsigned char* block = encoder->buffer;
    // The address is turned into text while the object exists, since the lines are compared after
    // it has been deleted.
    const std::string encoderAt = hex(encoder);
    // No FREE line may appear at this point: the encoder was built with false and the block passes
    // to the bundle.
    delete encoder;
    // 11 is the 8-byte header and the three data bytes.
    auto* bundle = new Bundle(block, 11, Power::Owned);
    const std::string bundleAt = hex(bundle);
    delete bundle;

    const std::vector<std::string> expected = {
        "T|~~~ [Object LifeLine] [CONSTRUCT +nuvcore::BufferBundleEncoder " + encoderAt + "]",
        "T|[BufferBundleEncoder::declareSize] [preparing a buffer of size(size header): (4) + size(header "
        "fnct): (4) "
        "+ size(data): 3]",
        "T|~~~ [MEM] [ALLOC unsigned char* PTR: " + hex(block) + "]",
        "T|~~~ [Object LifeLine] [DESTRUCT -nuvcore::BufferBundleEncoder PTR: " + encoderAt + "]",
        "T|~~~ [Object LifeLine] [CONSTRUCT +nuvcore::Bundle " + bundleAt + "]",
        "T|~~~ [Object LifeLine] [START DESTRUCT nuvcore::Bundle " + bundleAt + "]",
        freed(block),
        "T|~~~ [Object LifeLine] [DESTRUCT -nuvcore::Bundle PTR: " + bundleAt + "]",
    };
    // The block is freed between the bundle's START DESTRUCT and DESTRUCT lines, so the release
    // happens inside the destructor's own span.
    EXPECT_EQ(lines(), expected);
}

// An empty payload is logged at trace level, while a total that does not fit is logged as an
// error: UINT32_MAX + 8 would wrap to 7.
TEST_F(BundleLogTest, EmptyDigestLogsNothingToDo)
{
    BufferBundleEncoder encoder(true);
    unsigned char data[1] = {0};
    EXPECT_FALSE(encoder.digest(BufferBundleEncoder::OPTIONS, data, 0));
    EXPECT_TRUE(logged("T|[BufferBundleEncoder::digest] [null buffer - nothing to do]"));
    EXPECT_EQ(encoder.declareSize(UINT32_MAX), 0u);
    EXPECT_TRUE(logged("E|[BufferBundleEncoder::declareSize] [fail]"));
}

// Compares an owner, a shallow copy that shares its buffer and a clone with a buffer of its own,
// then destroys them one after the other and looks in the log for each release.
TEST_F(BundleLogTest, OwnershipDecidesWhoFreesTheBuffer)
{
    unsigned char* block = allocated(concat(header(16, 16), pattern(8)));
    auto* owner = new Bundle(block, 16, Power::Owned);
    std::unique_ptr<Bundle> view(owner->shallowCopy());
    std::unique_ptr<Bundle> copy(owner->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(view->getPower(), Power::Borrowed);
    // Same payload address means that the view depends on the owner, so it has to be dropped
    // before the owner goes.
    EXPECT_EQ(view->getBuffer(), owner->getBuffer());
    EXPECT_EQ(copy->getPower(), Power::Owned);
    EXPECT_NE(copy->getBuffer(), owner->getBuffer());

    // A shallow copy never frees.
    view.reset();
    EXPECT_FALSE(logged(freed(block)));
    // Reads the first payload byte through the owner, which pattern set to 1, to show that the
    // buffer outlived the view.
    EXPECT_EQ(owner->getBuffer()[0], 1);

    // The owner frees its buffer; the clone outlives it with its own bytes.
    delete owner;
    EXPECT_TRUE(logged(freed(block)));
    ASSERT_EQ(copy->getSize(), 8u);
    // The original block has been freed by now, so matching bytes must come from the clone's own
    // buffer.
    EXPECT_EQ(Bytes(copy->getBuffer(), copy->getBuffer() + 8), pattern(8));
    EXPECT_EQ(copy->getType(), Bundle::RESOURCE_DATA);
    // Steps back over the header to the start of the clone's allocation, the address its FREE line
    // carries. It is taken before the reset, while the clone still exists.
    unsigned char* copied = copy->getBuffer() - 8;
    copy.reset();
    EXPECT_TRUE(logged(freed(copied)));
}

TEST_F(BundleLogTest, EncoderFreesOnlyWhatItOwns)
{
    unsigned char data[2] = {1, 2};
    unsigned char* first = nullptr;
    unsigned char* second = nullptr;
    {
        BufferBundleEncoder owning(true);
        ASSERT_TRUE(owning.digest(BufferBundleEncoder::OPTIONS, data, 2));
        // Kept because the next digest replaces buffer; afterwards the pointer serves for its
        // address in the log line and is not read through.
        first = owning.buffer;
        // Building the next record releases the earlier one it owns.
        ASSERT_TRUE(owning.digest(BufferBundleEncoder::OPTIONS, data, 1));
        second = owning.buffer;
        EXPECT_TRUE(logged(freed(first)));
        // One data byte and the header, 9 in total, so size belongs to the new record and did not
        // add up with the old one.
        EXPECT_EQ(owning.size, 9u);
    }
    // The second record is released when the owning encoder leaves its scope.
    EXPECT_TRUE(logged(freed(second)));

    unsigned char* handedOver = nullptr;
    {
        BufferBundleEncoder lending(false);
        ASSERT_TRUE(lending.digest(BufferBundleEncoder::OPTIONS, data, 2));
        handedOver = lending.buffer;
    }
    // The lending encoder is gone, yet its record is still allocated and now belongs to whoever
    // kept the pointer.
    EXPECT_FALSE(logged(freed(handedOver)));
    // Takes the record over as Owned, so the block is released when the test ends. Its total of 10
    // leaves a payload of 2.
    Bundle taker(handedOver, 10, Power::Owned);
    EXPECT_EQ(taker.getSize(), 2u);
}

} // namespace
