#include "PrintStream.h"

#include <gtest/gtest.h>

using nuvemu::Frame;
using nuvemu::PrintStream;

namespace {

std::string panel(const std::string& header, std::size_t bytes)
{
    return "\x1b" + header + std::string(bytes, '\0') + "\r";
}

} // namespace

// The length of each panel follows from its header: card size and resolution
// (300 dpi and 1016 x 648 dots unless the header says otherwise) and levels.
TEST(PrintStream, PanelsOfABinarySection)
{
    struct Case
    {
        const char* what;
        std::string section;
        std::string letters;
    };
    const Case cases[] = {
        {"two monochrome panels of a standard card", panel("Db;k;2;", 82296) + panel("Db;o;2;", 82296), "ko"},
        {"colour planes at 256 levels", panel("Db;y;256;", 658368) + panel("Db;m;256;", 658368), "ym"},
        {"600 x 300 dpi", panel("Dbx;k;2;600;300;", 164592) + panel("Dbx;o;2;600;300;", 164592), "ko"},
        {"own card size, 128 levels",
         panel("Dbxs;y;128;300;300;16;10;", 140) + panel("Dbxs;f;256;300;300;16;10;", 160), "yf"},
        {"levels that do not tell the length: the rest is one panel",
         panel("Dbxs;k;32;300;300;16;10;", 20) + panel("Dbxs;o;2;300;300;16;10;", 20), "k"},
        {"a panel cut short still counts", panel("Db;k;2;", 100), "k"},
        {"no panel header", std::string("\x1bXx;k;2;") + "abc", ""},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PrintStream::panels(c.section), c.letters);
    }
}

TEST(PrintStream, ItemsBlocksAndWhatMakesAStream)
{
    const std::string binary = std::string("ab\0cd", 5);
    const std::string stream = "\x1bPsync;5;1\r<CARD>\x1bSs\r<BINARY Size=5>" + binary + "</BINARY>\x1bSe\r";
    const std::vector<PrintStream::Item> items = PrintStream::decode(stream);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].frame.bytes, "Psync;5;1");
    EXPECT_EQ(items[1].frame.kind, Frame::Kind::Data);
    EXPECT_EQ(items[1].frame.bytes, "<CARD>");
    EXPECT_EQ(items[2].offset, 17u); // after ESC "Psync;5;1" CR and "<CARD>"
    EXPECT_TRUE(items[3].binary);
    EXPECT_EQ(items[3].frame.bytes, binary);
    EXPECT_TRUE(items[3].frame.terminated);
    EXPECT_EQ(items[4].frame.bytes, "Se");

    // The NUL inside the binary section does not end the block.
    const std::string request = stream + std::string(1, '\0') + "\x1bRfv\r" + std::string(1, '\0');
    const std::vector<std::string_view> blocks = PrintStream::blocks(request);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0], stream + std::string(1, '\0'));
    EXPECT_EQ(blocks[1], std::string("\x1bRfv\r") + std::string(1, '\0'));

    // A section announced longer than the bytes takes what there is.
    const std::vector<PrintStream::Item> cut = PrintStream::decode("<BINARY Size=99>abc");
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].frame.bytes, "abc");
    EXPECT_FALSE(cut[0].frame.terminated);

    EXPECT_TRUE(PrintStream::isPrintStream(stream));
    EXPECT_TRUE(PrintStream::isPrintStream(std::string("\x1bRfv\r") + std::string(1, '\0') + "<END>"));
    EXPECT_FALSE(PrintStream::isPrintStream(std::string("\x1bRfv\r") + std::string(1, '\0')));
    EXPECT_FALSE(PrintStream::isPrintStream("<not a tag"));
    EXPECT_FALSE(PrintStream::isPrintStream(std::string("\x01<CARD>")));
    EXPECT_FALSE(PrintStream::isPrintStream(""));
}
