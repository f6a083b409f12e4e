/*
 * Checks the parser that splits a passthrough text into commands, each with an optional bracketed
 * prefix for tag, priority and persistence. begin() takes the text, and each next() moves to one
 * more command, whose values the getters then return. The first malformed item ends the parsing,
 * while the items before it remain valid. Commands are not copied: they point into the caller's
 * text, which must outlive their use.
 */
#include "input/PassthroughOptionsParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nuvprn::processor::raw::input::PassthroughOptionsParser;

struct Item
{
    int tag;
    std::string command;
    int priority;
    int persistence;
    bool operator==(const Item&) const = default;
};

// Lets GoogleTest print readable items when a comparison fails. It has to be in the namespace of
// Item to be found.
std::ostream& operator<<(std::ostream& out, const Item& item)
{
    return out << "{" << item.tag << ", \"" << item.command << "\", " << item.priority << ", "
               << item.persistence << "}";
}

std::vector<Item> parseAll(const std::string& text)
{
    PassthroughOptionsParser parser;
    std::vector<Item> items;
    if (!parser.begin(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()))) {
        return items;
    }
    while (parser.next()) {
        // The command is copied with its explicit size, since it lies inside the text and has no
        // terminator of its own.
        items.push_back({parser.getPrintingTag(),
                         std::string(reinterpret_cast<const char*>(parser.getCommand()),
                                     static_cast<size_t>(parser.getCommandSize())),
                         parser.getPriority(), parser.getPersistence()});
    }
    EXPECT_FALSE(parser.next()) << "the parsing stays ended";
    return items;
}

// Without a prefix an item gets tag 6, the same as "DH", and zeros for the rest. Tags ignore case,
// blanks around the parts are dropped, and an empty priority counts as 0. Priorities end at 65535:
// 65536 and numbers too long for an integer are refused. "Pone||Ptwo" yields just "Pone", because
// the empty item stops the parsing before "Ptwo".
TEST(PassthroughOptionsParserTest, Items)
{
    struct Case
    {
        std::string text;
        std::vector<Item> items;
    } cases[] = {
        {"Pone|Ptwo", {{6, "Pone", 0, 0}, {6, "Ptwo", 0, 0}}},
        {"[fh, 20, o]Pcmd", {{2, "Pcmd", 20, 1}}},
        {"  [ BT , 7 , A ]   Pcmd   ", {{5, "Pcmd", 7, 0}}},
        {"[DT]a|[CH]b|[CT]c|[FT]d|[BH]e|[DH]f",
         {{7, "a", 0, 0}, {0, "b", 0, 0}, {1, "c", 0, 0}, {3, "d", 0, 0}, {4, "e", 0, 0}, {6, "f", 0, 0}}},
        {"[XX]Pcmd", {}},
        {"[FH,20Pcmd", {}},
        {"Pone|", {{6, "Pone", 0, 0}}},
        {"Pone||Ptwo", {{6, "Pone", 0, 0}}},
        {"[FH,1,Z]Pcmd", {}},
        {"[FH,65535]Pcmd", {{2, "Pcmd", 65535, 0}}},
        {"[FH,65536]Pcmd", {}},
        {"[FH,99999999999999999999999]Pcmd", {}},
        {"[FH,]Pcmd", {{2, "Pcmd", 0, 0}}},
        {"[" + std::string(256, 'F') + "]Pcmd", {}},
        {"Pone|[BH]", {{6, "Pone", 0, 0}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseAll(c.text), c.items) << c.text;
    }
}

TEST(PassthroughOptionsParserTest, CommandPointsIntoTheTextAndBeginNeedsInput)
{
    const std::string text = "[FH]  Pabc  |x";
    PassthroughOptionsParser parser;
    EXPECT_FALSE(parser.begin(nullptr, 5));
    EXPECT_FALSE(parser.next());
    EXPECT_EQ(parser.getCommand(), nullptr);
    EXPECT_FALSE(parser.begin(reinterpret_cast<const unsigned char*>(text.data()), 0));
    ASSERT_TRUE(
        parser.begin(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size())));
    // Before the first next() the getters return start values, not those of an item: tag 8 matches
    // none of the tags 0 to 7, and persistence is 1 where an item without a prefix has 0.
    EXPECT_EQ(parser.getPriority(), 0);
    EXPECT_EQ(parser.getPersistence(), 1);
    EXPECT_EQ(parser.getPrintingTag(), 8);
    ASSERT_TRUE(parser.next());
    // "[FH]" takes offsets 0 to 3 and two blanks follow, so the command starts at 6. Its size of 4
    // leaves out the blanks before the separator.
    EXPECT_EQ(parser.getCommand(), reinterpret_cast<const unsigned char*>(text.data()) + 6);
    EXPECT_EQ(parser.getCommandSize(), 4);
}

TEST(PassthroughOptionsParserTest, OwnSyntaxCharacters)
{
    // The arguments are the item separator, the opening and closing brackets and the parameter
    // separator, in this order.
    PassthroughOptionsParser parser('#', '<', '>', '/');
    const std::string text = "<bh/3/o>Pa#Pb";
    ASSERT_TRUE(
        parser.begin(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size())));
    ASSERT_TRUE(parser.next());
    EXPECT_EQ(parser.getPrintingTag(), 4);
    EXPECT_EQ(parser.getPriority(), 3);
    EXPECT_EQ(parser.getPersistence(), 1);
    ASSERT_TRUE(parser.next());
    EXPECT_EQ(parser.getPrintingTag(), 6);
    EXPECT_FALSE(parser.next());
}

} // namespace
