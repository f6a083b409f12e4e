// The buffered output writer: capacity, removal, flushing to the sink.

#include "output/BufferedOutputWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nuvprn::processor::raw::output::BufferedOutputWriter;

// Stands in for the output device: it records the bytes and counts the calls. A test can set the
// result code, or let the sink report fewer bytes than it was given; the full length is recorded
// even then.
class Sink : public nuvprn::writer::IWriter<unsigned char*>
{
public:
    int Write(unsigned char* data, unsigned length, unsigned* written) override
    {
        ++calls;
        received.append(reinterpret_cast<const char*>(data), length);
        *written = length - shortBy;
        return result;
    }
    std::string received;
    int calls = 0;
    int result = 0;
    unsigned shortBy = 0;
};

int write(BufferedOutputWriter& writer, std::string text)
{
    return writer.write(nullptr, text.data(), static_cast<unsigned>(text.size()));
}

// Shows the buffer's content by flushing it. This can be repeated, because a flush leaves the
// bytes in the buffer; the old record is cleared so that only this flush is returned.
std::string filled(BufferedOutputWriter& writer, Sink& sink)
{
    sink.received.clear();
    EXPECT_EQ(writer.flush(nullptr), 0);
    return sink.received;
}

TEST(BufferedOutputWriterTest, GrowsForAWriteBeyondItsCapacity)
{
    BufferedOutputWriter writer(8);
    Sink sink;
    EXPECT_EQ(write(writer, "abc"), 0) << "no sink yet";
    EXPECT_TRUE(writer.setWriter(&sink));
    EXPECT_EQ(writer.getWriter(), &sink);
    EXPECT_EQ(writer.getBufferSize(), 8u);
    EXPECT_FALSE(writer.setBufferSize(16)) << "the buffer exists already";
    EXPECT_EQ(write(writer, "abcde"), 5);
    EXPECT_EQ(write(writer, "fgh"), 3);
    EXPECT_EQ(writer.getBufferSize(), 8u) << "a write that fits exactly does not grow it";
    // The new capacity is the larger of twice the old one and what is needed: 8 + 9 = 17 beats 16
    // here, and for the next byte 34 beats 18.
    EXPECT_EQ(write(writer, "ijklmnopq"), 9);
    EXPECT_EQ(writer.getBufferSize(), 17u) << "grown to what the write needs";
    EXPECT_EQ(write(writer, "r"), 1);
    EXPECT_EQ(writer.getBufferSize(), 34u) << "or to twice the capacity";
    EXPECT_EQ(writer.getFilledBufferSize(), 18u);
    EXPECT_EQ(filled(writer, sink), "abcdefghijklmnopqr");
    // Added to the 18 bytes held, this length would wrap to 17 in 32 bits and seem to fit into 34.
    // It has to be refused before copying, as the source is only a short literal.
    EXPECT_EQ(writer.write(nullptr, const_cast<char*>("x"), 0xFFFFFFFFu), 0)
        << "more than the buffer's 32-bit size can hold is refused whole";
    EXPECT_EQ(writer.getFilledBufferSize(), 18u);

    // Without a capacity in the constructor there is no buffer, so setting a size works here
    // although it failed above.
    BufferedOutputWriter empty;
    empty.setWriter(&sink);
    EXPECT_EQ(write(empty, "a"), 0) << "no buffer";
    EXPECT_TRUE(empty.setBufferSize(2));
    EXPECT_EQ(write(empty, "ab"), 2);
}

TEST(BufferedOutputWriterTest, Unwrite)
{
    BufferedOutputWriter writer(16);
    Sink sink;
    writer.setWriter(&sink);
    write(writer, "0123456789");
    // The arguments are an offset and a count: "234" is cut out and the tail moves down, leaving 7
    // bytes.
    EXPECT_EQ(writer.unwrite(nullptr, 2, 3), 3);
    EXPECT_EQ(filled(writer, sink), "0156789");
    // 4 + 3 reaches the end of the 7 bytes, and a range that touches the end is not removed.
    EXPECT_EQ(writer.unwrite(nullptr, 4, 3), 0) << "the last bytes are refused";
    EXPECT_EQ(writer.unwrite(nullptr, 1, 0), 0);
    EXPECT_EQ(writer.unwrite(nullptr, 9, 1), 0);
    // In 32 bits this offset plus 2 wraps to 1, which a simple comparison of the end with the
    // filled size would accept.
    EXPECT_EQ(writer.unwrite(nullptr, 0xFFFFFFFFu, 2), 0) << "no wrap-around";
    EXPECT_EQ(filled(writer, sink), "0156789");
}

TEST(BufferedOutputWriterTest, FlushResults)
{
    BufferedOutputWriter writer(16);
    // 61 is the writer's own failure code, used for no sink, nothing filled and a short write; an
    // error of the sink, such as 63 below, is passed on unchanged.
    EXPECT_EQ(writer.flush(nullptr), 61) << "no sink";
    Sink sink;
    writer.setWriter(&sink);
    EXPECT_EQ(writer.flush(nullptr), 61) << "nothing filled";
    EXPECT_EQ(sink.calls, 0);
    write(writer, "card");
    EXPECT_EQ(writer.flush(nullptr), 0);
    EXPECT_EQ(writer.flush(nullptr), 0) << "flushing does not empty the buffer";
    EXPECT_EQ(sink.calls, 2);
    sink.result = 63;
    EXPECT_EQ(writer.flush(nullptr), 63);
    sink.result = 0;
    sink.shortBy = 1;
    EXPECT_EQ(writer.flush(nullptr), 61);

    // With false the bytes are zeroed but the filled size stays 4, so a flush sends four NULs.
    // With true the size drops to 0 as well.
    writer.resetBuffer(false);
    EXPECT_EQ(writer.getFilledBufferSize(), 4u);
    sink.shortBy = 0;
    EXPECT_EQ(filled(writer, sink), std::string(4, '\0'));
    writer.resetBuffer(true);
    EXPECT_EQ(writer.getFilledBufferSize(), 0u);
    EXPECT_EQ(writer.flush(nullptr), 61);
}

} // namespace
