// The processor's bundle and encoder: record validation, copies and the
// record layouts, against records built by hand in the wire format.

#include "BundleBytes.h"

#include <nuvprn/bundle/BufferBundleEncoder.h>
#include <nuvprn/bundle/Bundle.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>

namespace {

using nuvprn::bundle::BufferBundleEncoder;
using nuvprn::bundle::Bundle;
using nuvprn::test::Bytes;
using nuvprn::test::record;

// A record is accepted when more than 8 bytes are given and the declared total lies between 8 and
// the given length. The size is the declared total less the 8 header bytes, so 12 declared in 20
// given leaves 4 and the spare bytes are ignored.
TEST(BundleTest, ValidationOfTheDeclaredAndTheGivenLength)
{
    struct Case
    {
        const char* name;
        std::uint32_t declared;
        unsigned given;
        bool accepted;
        unsigned size;
    };
    const Case cases[] = {
        {"9 bytes declaring 9", 9, 9, true, 1},         {"8 bytes declaring 8", 8, 8, false, 0},
        {"declared equals given", 20, 20, true, 12},    {"declared one above given", 21, 20, false, 0},
        {"declared below given", 12, 20, true, 4},      {"empty payload in a longer buffer", 8, 20, true, 0},
        {"declared below the header", 3, 20, false, 0}, {"declared zero", 0, 20, false, 0},
        {"declared 4 GB", 0xFFFFFFFF, 20, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes(c.given, 0xAB);
        nuvprn::test::Bytes header;
        nuvprn::test::appendWord(header, c.declared);
        nuvprn::test::appendWord(header, 12);
        // The header overwrites the first 8 bytes, which fits even the shortest case of 8;
        // whatever follows keeps the 0xAB filler.
        std::copy(header.begin(), header.end(), bytes.begin());
        // The vector keeps its memory, so the bundle may only borrow it; an owning bundle would
        // free it a second time.
        Bundle bundle(bytes.data(), c.given, Bundle::BORROWED);
        EXPECT_EQ(bundle.getBuffer() != nullptr, c.accepted);
        EXPECT_EQ(bundle.getSize(), c.size);
        // Each case writes type 12 into the record, so 18 can only be the bundle's own answer for
        // a rejected one.
        EXPECT_EQ(bundle.getType(), c.accepted ? 12u : 18u);
        EXPECT_EQ(bundle.getPower(), c.accepted ? Bundle::BORROWED : Bundle::INVALID);
        // An accepted record with an empty payload counts as undefined too, although its type and
        // buffer are kept.
        EXPECT_EQ(bundle.isUndefined(), !c.accepted || c.size == 0);
    }
}

TEST(BundleTest, DecodeChangesNothingWhenTheRecordDoesNotFit)
{
    Bytes bytes = record(5, "abcdef");
    Bundle bundle(bytes.data(), static_cast<unsigned>(bytes.size()), Bundle::BORROWED);
    // The record is 8 + 6 = 14 bytes long, so 13 is one short: decode returns 1 and the size of 6
    // stays.
    EXPECT_EQ(bundle.decode(13), 1);
    EXPECT_EQ(bundle.getSize(), 6u);
    // The bundle reads the borrowed bytes in place and the total is stored low byte first, so this
    // one write turns 14 into 10 and the next decode gives 10 - 8 = 2.
    bytes[0] = 10; // shrink the declared total to 10
    EXPECT_EQ(bundle.decode(static_cast<unsigned>(bytes.size())), 0);
    EXPECT_EQ(bundle.getSize(), 2u);

    // A null buffer gives an undefined bundle whatever length and ownership come with it, and a
    // later decode does not change that.
    Bundle undefined(nullptr, 100, Bundle::OWNED);
    EXPECT_EQ(undefined.decode(100), 1);
    EXPECT_TRUE(undefined.isUndefined());
}

TEST(BundleTest, CopiesShareOrOwnTheRecord)
{
    Bytes bytes = record(2, "key\0value\0");
    Bundle bundle(bytes.data(), static_cast<unsigned>(bytes.size()), Bundle::BORROWED);

    std::unique_ptr<Bundle> view(bundle.shallowCopy());
    // The view holds the same pointer and does not own it, so the bytes must outlive both bundles.
    EXPECT_EQ(view->getBuffer(), bundle.getBuffer());
    EXPECT_EQ(view->getPower(), Bundle::BORROWED);

    std::unique_ptr<Bundle> copy(bundle.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->getBuffer(), bundle.getBuffer());
    EXPECT_EQ(copy->getPower(), Bundle::OWNED);
    EXPECT_EQ(copy->getType(), 2u);
    // getBuffer points at the payload, 8 bytes into the record. Stepping back over the header
    // compares the whole record and shows that the clone copied the header too.
    EXPECT_EQ(Bytes(copy->getBuffer() - 8, copy->getBuffer() + copy->getSize()), bytes);

    Bytes headerOnly = record(13, "");
    // A bare header of 8 bytes would be rejected, so one spare byte is given while the declared
    // total stays 8.
    headerOnly.push_back(0);
    Bundle empty(headerOnly.data(), static_cast<unsigned>(headerOnly.size()), Bundle::BORROWED);
    std::unique_ptr<Bundle> emptyCopy(empty.clone());
    ASSERT_NE(emptyCopy, nullptr);
    EXPECT_EQ(emptyCopy->getType(), 13u) << "a copy without payload keeps its type";
    EXPECT_EQ(emptyCopy->getSize(), 0u);
    EXPECT_EQ(emptyCopy->getPower(), Bundle::OWNED);

    Bundle undefined(nullptr, 0, Bundle::BORROWED);
    std::unique_ptr<Bundle> undefinedCopy(undefined.clone());
    ASSERT_NE(undefinedCopy, nullptr);
    EXPECT_TRUE(undefinedCopy->isUndefined());
    std::unique_ptr<Bundle> undefinedView(undefined.shallowCopy());
    EXPECT_TRUE(undefinedView->isUndefined());
}

TEST(BundleTest, AnOwnedBundleFreesItsBuffer)
{
    // Leak checking builds (ASan) fail here if the buffer is not freed.
    const Bytes bytes = record(7, "pixels");
    // The buffer is handed over to the bundle, so nothing here frees it.
    auto* buffer = static_cast<unsigned char*>(std::malloc(bytes.size()));
    std::memcpy(buffer, bytes.data(), bytes.size());
    Bundle bundle(buffer, static_cast<unsigned>(bytes.size()), Bundle::OWNED);
    EXPECT_EQ(bundle.getPower(), Bundle::OWNED);
}

TEST(BufferBundleEncoderTest, RecordLayouts)
{
    unsigned char data[] = {'1', '2', '3'};
    {
        BufferBundleEncoder encoder(true);
        ASSERT_TRUE(encoder.digest(BufferBundleEncoder::PASSTHROUGH, data, 3));
        EXPECT_EQ(Bytes(encoder.buffer, encoder.buffer + encoder.length), record(5, "123"));
    }
    {
        BufferBundleEncoder encoder(true);
        ASSERT_TRUE(encoder.digest(BufferBundleEncoder::BITMAP, data, 3, 640, 480, 24));
        // The 20 bytes are the 8 of the record header and 12 more that carry the three image
        // values ahead of the data.
        EXPECT_EQ(encoder.length, 3u + 20);
        EXPECT_EQ(Bytes(encoder.buffer, encoder.buffer + encoder.length),
                  record(7, nuvprn::test::image(640, 480, 24, Bytes(data, data + 3))));
    }
    {
        BufferBundleEncoder encoder(true);
        ASSERT_TRUE(encoder.digest(BufferBundleEncoder::MAGNETIC_TRACK, '2', data, 3));
        // The 9 bytes are the record header and one character for the track, which leads the
        // payload: '2' and "123" give "2123".
        EXPECT_EQ(encoder.length, 3u + 9);
        EXPECT_EQ(Bytes(encoder.buffer, encoder.buffer + encoder.length), record(4, "2123"));
    }
    {
        BufferBundleEncoder encoder(true);
        ASSERT_TRUE(encoder.digest(BufferBundleEncoder::RECTANGLE, 1, -2, 3, 4, 5));
        Bytes payload;
        // Each value takes one 32-bit word, with -2 in two's complement as 0xFFFFFFFE; five words
        // and the header make 28 bytes.
        for (std::uint32_t value : {1u, 0xFFFFFFFEu, 3u, 4u, 5u}) {
            nuvprn::test::appendWord(payload, value);
        }
        EXPECT_EQ(encoder.length, 28u);
        EXPECT_EQ(Bytes(encoder.buffer, encoder.buffer + encoder.length), record(6, payload));
    }
    {
        BufferBundleEncoder encoder(true);
        std::stringstream stream;
        stream << "K1" << '\0' << "V1" << '\0';
        stream.seekg(2); // the whole content is taken, wherever the stream stands
        ASSERT_TRUE(encoder.digest(BufferBundleEncoder::OPTIONS, &stream));
        EXPECT_EQ(Bytes(encoder.buffer, encoder.buffer + encoder.length),
                  record(2, std::string("K1\0V1\0", 6)));
    }
}

TEST(BufferBundleEncoderTest, EmptyDataBuildsNothingAndSucceeds)
{
    BufferBundleEncoder encoder(true);
    unsigned char data[] = {1};
    std::stringstream empty;
    // A true result does not promise a record: with nothing to encode the buffer stays null and
    // the length 0, which a bundle then takes as undefined.
    EXPECT_TRUE(encoder.digest(BufferBundleEncoder::PASSTHROUGH, data, 0));
    EXPECT_TRUE(encoder.digest(BufferBundleEncoder::BITMAP, data, 0, 1, 1, 24));
    EXPECT_TRUE(encoder.digest(BufferBundleEncoder::MAGNETIC_TRACK, '1', data, 0));
    EXPECT_TRUE(encoder.digest(BufferBundleEncoder::OPTIONS, &empty));
    EXPECT_EQ(encoder.buffer, nullptr);
    EXPECT_EQ(encoder.length, 0u);
    Bundle bundle(encoder.buffer, encoder.length, Bundle::OWNED);
    EXPECT_TRUE(bundle.isUndefined());

    // A null pointer with a length of 3 is an error, unlike a valid pointer with a length of 0
    // above.
    EXPECT_FALSE(encoder.digest(BufferBundleEncoder::PASSTHROUGH, nullptr, 3)) << "data missing";
    EXPECT_FALSE(encoder.digest(BufferBundleEncoder::OPTIONS, static_cast<std::stringstream*>(nullptr)));
}

} // namespace
