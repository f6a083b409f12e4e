/*
 * Checks how a variant converts between number, text, bytes and boolean. The result depends on the
 * kind last stored: a setter replaces the kind along with the value, and isInt() tells the held
 * kind, not whether the content could be read as a number.
 */
#include "NuvVariant.h"

#include <gtest/gtest.h>

namespace {

TEST(NuvVariant, ConversionsFollowTheHeldKind)
{
    const NuvVariant boolean(true);
    EXPECT_FALSE(boolean.isInt());
    EXPECT_EQ(boolean.toInt(), 1);
    EXPECT_EQ(boolean.toString(), "true");
    EXPECT_EQ(boolean.toBlob(), QByteArray("true"));

    const NuvVariant digits(QStringLiteral("12"));
    EXPECT_FALSE(digits.isInt());
    EXPECT_EQ(digits.toInt(), 12);
    // Text that is no number reads as 0, without any sign of failure.
    EXPECT_EQ(NuvVariant(QStringLiteral("abc")).toInt(), 0);

    const NuvVariant negative(-3);
    EXPECT_TRUE(negative.isInt());
    EXPECT_EQ(negative.toString(), "-3");
    EXPECT_EQ(negative.toBlob(), QByteArray("-3"));
    EXPECT_TRUE(negative.toBool());
    EXPECT_FALSE(NuvVariant(0).toBool());

    const NuvVariant blob(QByteArray("42"));
    EXPECT_FALSE(blob.isInt());
    EXPECT_EQ(blob.toInt(), 42);
    EXPECT_EQ(blob.toString(), "42");
}

TEST(NuvVariant, TextsAsBooleans)
{
    // Text and bytes share one rule: "False", "false", "0" and the empty text are false. Other
    // content counts as true, even "no" and "00".
    const struct
    {
        const char* text;
        bool expected;
    } cases[] = {{"False", false}, {"false", false}, {"0", false},   {"", false},
                 {"no", true},     {"1", true},      {"true", true}, {"00", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(NuvVariant(QString::fromLatin1(c.text)).toBool(), c.expected) << c.text;
        EXPECT_EQ(NuvVariant(QByteArray(c.text)).toBool(), c.expected) << c.text;
    }
}

TEST(NuvVariant, EmptyVariantAndSetters)
{
    NuvVariant variant;
    EXPECT_FALSE(variant.isInt());
    EXPECT_FALSE(variant.toBool());
    EXPECT_EQ(variant.toInt(), 0);
    EXPECT_TRUE(variant.toString().isEmpty());
    EXPECT_TRUE(variant.toBlob().isEmpty());

    variant.fromInt(7);
    EXPECT_TRUE(variant.isInt());
    variant.fromString(QStringLiteral("7"));
    EXPECT_FALSE(variant.isInt());
    EXPECT_EQ(variant.toInt(), 7);
    variant.fromBool(false);
    EXPECT_EQ(variant.toString(), "false");
    // The two bytes are the UTF-8 form of U+00E9, so bytes become text by decoding, not byte by
    // byte.
    variant.fromBlob(QByteArray("\xC3\xA9", 2));
    EXPECT_EQ(variant.toString(), QString(QChar(0xE9)));
}

} // namespace
