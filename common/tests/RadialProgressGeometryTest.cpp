#include <nuvcommon/RadialProgressGeometry.h>

#include <gtest/gtest.h>

using namespace RadialProgressGeometry;

TEST(RadialProgressGeometry, SquaredCentresTheLargestSquare)
{
    struct Case
    {
        QRectF rect;
        QRectF square;
    };
    const Case cases[] = {
        {{0, 0, 100, 60}, {20, 0, 60, 60}}, {{0, 0, 60, 100}, {0, 20, 60, 60}},
        {{0, 0, 56, 56}, {0, 0, 56, 56}},   {{10, 5, 31, 20}, {15.5, 5, 20, 20}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(squared(c.rect), c.square) << c.rect.width() << "x" << c.rect.height();
    }
}

TEST(RadialProgressGeometry, TheSectorGrowsClockwiseAndStopsAtAFullTurn)
{
    struct Case
    {
        int visible;
        int maximum;
        int span;
    };
    const Case cases[] = {
        {0, 100, 0},   {40, 100, -2304}, {100, 100, -5760}, {150, 100, -5760},
        {1, 3, -1920}, {2, 3, -3840},    {1, 7, -822}, // -822.857 truncated toward zero
        {40, 0, 0},    {40, -5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sectorSpan(c.visible, c.maximum), c.span) << c.visible << "/" << c.maximum;
    }
    EXPECT_EQ(busyStart(0.0), 0);
    EXPECT_EQ(busyStart(0.25), -1440);
    EXPECT_EQ(busyStart(0.9999), -5759);
    EXPECT_EQ(kBusySpan, 4492);
}

TEST(RadialProgressGeometry, ThePercentageText)
{
    struct Case
    {
        int value;
        int maximum;
        const char* text;
    };
    const Case cases[] = {
        {0, 100, "0%"},
        {40, 100, "40%"},
        {150, 100, "150%"},
        {1, 3, "33%"},
        {2, 3, "66%"},
        {5, 200, "2%"},
        {2147483647, 100, "2147483647%"},
        {2147483647, 1, "214748364700%"},
        // No maximum, no percentage: nothing to divide by.
        {40, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(percentText("%1%", c.value, c.maximum), QString(c.text)) << c.value << "/" << c.maximum;
    }
}
