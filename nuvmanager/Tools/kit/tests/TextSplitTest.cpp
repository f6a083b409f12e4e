/*
 * Checks that splitText50 cuts a text into lines of at most fifty characters without losing any. A
 * character is counted as the reader sees it in the text's code points, while QString sizes count
 * UTF-16 code units, so a line may be longer than 50 units. The helpers build long inputs and
 * reduce the result to line sizes.
 */
#include "TextSplit.h"

#include <gtest/gtest.h>

namespace {

QString repeated(const QString& unit, int times)
{
    QString text;
    for (int i = 0; i < times; ++i) {
        text += unit;
    }
    return text;
}

std::vector<qsizetype> lengths(const QStringList& lines)
{
    std::vector<qsizetype> sizes;
    for (const QString& line : lines) {
        sizes.push_back(line.size());
    }
    return sizes;
}

TEST(TextSplit, LinesOfFiftyCharacters)
{
    // A text of no characters still gives one line, and an exact multiple such as 100 gives no
    // extra line at its end.
    const struct
    {
        int characters;
        std::vector<qsizetype> lines;
    } cases[] = {
        {0, {0}}, {1, {1}}, {50, {50}}, {51, {50, 1}}, {100, {50, 50}}, {120, {50, 50, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.characters);
        const QString text = repeated(QStringLiteral("a"), c.characters);
        const QStringList lines = splitText50(text);
        EXPECT_EQ(lengths(lines), c.lines);
        // Sizes alone would not notice changed or swapped characters; the joined lines must give
        // back the text.
        EXPECT_EQ(lines.join(QString()), text);
    }
}

// U+1F5A8 (a printer) is one character in two UTF-16 code units.
TEST(TextSplit, ACharacterOutsideTheBasicPlaneStaysWhole)
{
    const QString pair = QString::fromUcs4(U"\U0001F5A8");
    ASSERT_EQ(pair.size(), 2);
    // 49 letters, then the pair as the 50th character.
    const QString text = repeated(QStringLiteral("a"), 49) + pair + QStringLiteral("b");
    // The text has 51 characters in 52 code units. The first line takes 50 characters, which are
    // 51 units; a cut after 50 units would split the pair.
    const QStringList lines = splitText50(text);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], repeated(QStringLiteral("a"), 49) + pair);
    EXPECT_EQ(lines[1], QStringLiteral("b"));

    // Fifty pairs fill one line of 100 code units; none is cut.
    const QStringList pairs = splitText50(repeated(pair, 51));
    EXPECT_EQ(lengths(pairs), (std::vector<qsizetype>{100, 2}));
    for (const QString& line : pairs) {
        // A split pair would leave its high half at the end of one line or its low half at the
        // start of the next.
        EXPECT_FALSE(line.back().isHighSurrogate());
        EXPECT_FALSE(line.front().isLowSurrogate());
    }
}

TEST(TextSplit, ALoneSurrogateCountsAsOneCharacter)
{
    const QString lone(QChar(0xD800));
    // The lone high surrogate is followed by "b", not by a low one, so it must not swallow the
    // letter: the second line holds both, two units.
    const QString text = repeated(QStringLiteral("a"), 50) + lone + QStringLiteral("b");
    EXPECT_EQ(lengths(splitText50(text)), (std::vector<qsizetype>{50, 2}));
}

} // namespace
