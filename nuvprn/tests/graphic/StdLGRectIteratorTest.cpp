/*
 * Checks how rectangles are converted to panel coordinates, how walking a rectangle list switches
 * the black level, and two small helpers for card faces and hexadecimal digits. The transform
 * tests first call the free function on single rectangles, then the iterator's own methods, which
 * rewrite the rectangles held by the list. The level tests share one PixelLevels object with the
 * iterator: init() comes first, the level is read at each step, and the restored level is read
 * once the walk has ended.
 */
#include "graphic/rectangle/StdLGRectIterator.h"
#include "graphic/OrientationTransform.h"
#include "utils/Utils.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace nuvprn::processor::raw;
using graphic::rectangle::GRect;

// Lists both x edges before both y edges, unlike the GRect constructor, which takes left, top,
// right, bottom. Expected values must follow this order.
std::vector<unsigned> corners(const GRect& r)
{
    return {r.left, r.right, r.top, r.bottom};
}

// An edge v is mirrored as size - 1 - v, which also swaps the smaller and the larger edge: y
// 20..60 on height 80 becomes 19..59. Orientations 2 and 3 exchange the axes, and the two families
// differ in whether y is mirrored. The value 7 gives the same result as orientation 3.
TEST(OrientationTransformTest, EveryOrientationAndFamily)
{
    // A rectangle x 10..30, y 20..60 on a 100 x 80 panel.
    struct Case
    {
        int family;
        int orientation;
        std::vector<unsigned> expected; // x1, x2, y1, y2
    } cases[] = {
        {0, 0, {10, 30, 80 - 1 - 60, 80 - 1 - 20}},
        {0, 1, {100 - 1 - 30, 100 - 1 - 10, 20, 60}},
        {0, 2, {20, 60, 10, 30}},
        {0, 3, {100 - 1 - 60, 100 - 1 - 20, 80 - 1 - 30, 80 - 1 - 10}},
        {1, 0, {10, 30, 20, 60}},
        {1, 1, {100 - 1 - 30, 100 - 1 - 10, 80 - 1 - 60, 80 - 1 - 20}},
        {1, 2, {20, 60, 80 - 1 - 30, 80 - 1 - 10}},
        {1, 3, {100 - 1 - 60, 100 - 1 - 20, 10, 30}},
        {0, 7, {100 - 1 - 60, 100 - 1 - 20, 80 - 1 - 30, 80 - 1 - 10}},
    };
    for (const Case& c : cases) {
        GRect rect(10, 20, 30, 60, 0, -1);
        graphic::orientationTransform(static_cast<nuvprn::type::CardOrientation>(c.orientation), &rect, 100,
                                      80, static_cast<PrinterFamily::PrinterFamilyName>(c.family));
        EXPECT_EQ(corners(rect), c.expected) << "family " << c.family << " orientation " << c.orientation;
    }
}

TEST(OrientationTransformTest, RightEdgeIsKeptInsideThePanel)
{
    // On a panel 100 wide the last column is 99, so a right edge of 100 is pulled back by one.
    GRect rect(0, 0, 100, 10, 0, -1);
    graphic::orientationTransform(nuvprn::type::ORIENTATION_0, &rect, 100, 80,
                                  PrinterFamily::STANDARD_FAMILY);
    EXPECT_EQ(rect.right, 99u);
}

TEST(StdLGRectIteratorTest, RectangleBlackLevelsAndTheSavedLevel)
{
    graphic::rectangle::StdLGRect list;
    list.Add(new GRect(0, 0, 10, 10, 0, -1));
    list.Add(new GRect(20, 20, 30, 30, 230, -1));
    graphic::pixel::PixelLevels levels;
    levels.BlackLevel = 249;
    graphic::rectangle::StdLGRectIterator iterator(&list, &levels);
    ASSERT_TRUE(iterator.init());
    std::vector<unsigned> seen;
    while (iterator.isUncompleted()) {
        GRect* rect = iterator.getRect();
        ASSERT_NE(rect, nullptr);
        // The level is read while its rectangle is current: the first one carries 0 and keeps the
        // caller's 249, the second puts its own 230 in place.
        seen.push_back(levels.BlackLevel);
        iterator.next();
    }
    EXPECT_EQ(seen, (std::vector<unsigned>{249, 230}));
    EXPECT_EQ(levels.BlackLevel, 249) << "the saved level is back after the list";
}

TEST(StdLGRectIteratorTest, EmptyListLeavesTheLevel)
{
    graphic::rectangle::StdLGRect list;
    graphic::pixel::PixelLevels levels;
    levels.BlackLevel = 200;
    graphic::rectangle::StdLGRectIterator iterator(&list, &levels);
    EXPECT_TRUE(iterator.init());
    EXPECT_FALSE(iterator.isUncompleted());
    EXPECT_EQ(levels.BlackLevel, 200);
    // A null list counts as an empty one: init() succeeds and the walk is already complete.
    graphic::rectangle::StdLGRectIterator none(nullptr, &levels);
    EXPECT_TRUE(none.init());
    EXPECT_FALSE(none.isUncompleted());
}

TEST(StdLGRectIteratorTest, TransformsChangeTheListInPlace)
{
    graphic::rectangle::StdLGRect list;
    list.Add(new GRect(10, 20, 30, 60, 0, -1));
    graphic::rectangle::StdLGRectIterator iterator(&list);
    iterator.standardTransform(80);
    EXPECT_EQ(corners(*list.getHead()->rect), (std::vector<unsigned>{10, 30, 19, 59}));
    iterator.setPrinterFamily(PrinterFamily::MONTARO_FAMILY);
    // Works on the result of the first transform: y 19..59 becomes the x range, and x 10..30
    // becomes y 49..69.
    iterator.orientationTransform(nuvprn::type::ORIENTATION_2, 100, 80);
    EXPECT_EQ(corners(*list.getHead()->rect), (std::vector<unsigned>{19, 59, 80 - 1 - 30, 80 - 1 - 10}));
}

TEST(UtilsTest, FacesAndHexadecimalDigits)
{
    nuvprn::type::CardFace face = nuvprn::type::FRONT;
    // The call also advances the variable passed to it, so the same face gives BACK and then
    // FRONT.
    EXPECT_EQ(nuvprn::utils::Utils::nextFace(face), nuvprn::type::BACK);
    EXPECT_EQ(nuvprn::utils::Utils::nextFace(face), nuvprn::type::FRONT);
    EXPECT_EQ(nuvprn::utils::Utils::hexChar2ToByte('F', 'f'), 255);
    // 'G' is no hexadecimal digit; the pair yields 0 instead of an error.
    EXPECT_EQ(nuvprn::utils::Utils::hexChar2ToByte('0', 'G'), 0);
    EXPECT_EQ(nuvprn::utils::Utils::hexChar2ToByte('1', '0'), 16);
    EXPECT_EQ(nuvprn::utils::Utils::hexCharToByte('a'), 10);
    EXPECT_EQ(nuvprn::utils::Utils::hexCharToByte('9'), 9);
}

} // namespace
