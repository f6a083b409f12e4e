// Panel data managers and the memory manager: layouts, orientation, fills and refused accesses.

#include "datamanager/CR80ColorBmp8BppManager.h"
#include "datamanager/CR80ColorBmpManager.h"
#include "datamanager/CR80GrayDataManager.h"
#include "datamanager/CR80MonoDataManager.h"
#include "datamanager/CR80UvDataManager.h"
#include "datamanager/CR80YMCManager.h"
#include "datamanager/DataManagerFactory.h"
#include "datamanager/GDMemoryManager.h"
#include "datamanager/MtarCR80YMCManager.h"
#include "graphic/pixel/ColorPixel.h"
#include <nuvprn/log/InternalLog.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace nuvprn::processor::raw;
using datamanager::GDMemoryManager;
using graphic::MediaDefinition;
using graphic::pixel::ColorPixel;
using testing::HasSubstr;
using testing::Not;

// The managers take the media by address, so a test has to keep the result in a variable that
// outlives its manager.
MediaDefinition mediaOf(unsigned w, unsigned h)
{
    MediaDefinition m;
    m.setSize(w, h);
    return m;
}

/// Runs `f` with the internal log on and returns what it printed.
template <class F>
std::string logged(F f)
{
    // The log is on only while `f` runs, so other tests stay quiet. Calls must not be nested,
    // because GoogleTest allows one stderr capture at a time.
    nuvprn::log::InternalLog::enable();
    testing::internal::CaptureStderr();
    f();
    std::string text = testing::internal::GetCapturedStderr();
    nuvprn::log::InternalLog::disable();
    return text;
}

/// Whether caller position (x, y) of a monochrome panel of media mw × mh has a bit of its own
/// row: rows hold whole bytes, so the last columns of a width that is not a multiple of 8 are
/// not stored.
bool storedBit(nuvprn::type::CardOrientation o, int x, int y, int mw, int mh)
{
    // Orientations 2 and 3 store the panel turned, with width and height swapped. The comparison
    // relies on the order of the enum values.
    const bool turned = o >= nuvprn::type::ORIENTATION_2;
    const int w = turned ? mh : mw;
    const int h = turned ? mw : mh;
    // These starting values are the mapping of orientation 3; the branches below replace them for
    // the other three.
    int column = y, row = x;
    if (o == nuvprn::type::ORIENTATION_0) {
        column = x;
        row = h - 1 - y;
    } else if (o == nuvprn::type::ORIENTATION_1) {
        column = w - 1 - x;
        row = y;
    } else if (o == nuvprn::type::ORIENTATION_2) {
        column = w - 1 - y;
        row = h - 1 - x;
    }
    // Rounding down to whole bytes gives the stored columns: a width of 45 keeps 45 / 8 × 8 = 40,
    // so column 39 has a bit and column 40 has none. The checks against zero catch positions past
    // the far edge, which the mirrored mappings turn into negative numbers.
    return column >= 0 && row >= 0 && column < w / 8 * 8 && row < h;
}

TEST(DataManagerTest, ColourBitmapAtOrientationZeroStoresPixelZeroInTheLastRowAsBlueGreenRed)
{
    MediaDefinition media = mediaOf(4, 3);
    GDMemoryManager memory;
    datamanager::CR80ColorBmpManager manager(&memory, &media);
    ASSERT_TRUE(manager.newRaster(nullptr, false));
    ColorPixel cyan;
    cyan.set(0, 0, 255);
    manager.setPixel(0, 0, &cyan);
    // Three stored rows of 4 pixels at 3 bytes each: row 2 starts at byte 24. The bytes hold
    // light, not ink, so full cyan leaves blue and green at 255 and red at 0.
    const unsigned lastRow = 2 * 4 * 3;
    EXPECT_EQ(memory.getByte(lastRow), 255);
    EXPECT_EQ(memory.getByte(lastRow + 1), 255);
    EXPECT_EQ(memory.getByte(lastRow + 2), 0);
    ColorPixel back;
    manager.getPixel(0, 0, &back);
    EXPECT_EQ(back.getC(), 255);
    EXPECT_EQ(back.getY(), 0);
}

TEST(DataManagerTest, OrientationsMapCallerPositionsAsTheTableSays)
{
    // Caller (1, 0) on a 4 × 3 media; the stored raster is 4 × 3 for 0 and 1, 3 × 4 for 2 and 3.
    struct Case
    {
        nuvprn::type::CardOrientation orientation;
        unsigned index; // stored row × stored width + stored column
    };
    // With w and h the stored sizes, orientation 0 uses row h - 1 - y, 1 uses column w - 1 - x, 2
    // uses column w - 1 - y with row h - 1 - x, and 3 uses column y with row x. For orientation 2
    // that is column 3 - 1 - 0 = 2 and row 4 - 1 - 1 = 2, so index 8.
    const Case cases[] = {{nuvprn::type::ORIENTATION_0, 2 * 4 + 1},
                          {nuvprn::type::ORIENTATION_1, 0 * 4 + 2},
                          {nuvprn::type::ORIENTATION_2, 2 * 3 + 2},
                          {nuvprn::type::ORIENTATION_3, 1 * 3 + 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.orientation));
        MediaDefinition media = mediaOf(4, 3);
        GDMemoryManager memory;
        datamanager::CR80GrayDataManager manager(&memory, &media);
        // Set before the raster is made, so that the raster and the write below use the same
        // layout.
        manager.setOrientation(c.orientation, nullptr);
        ASSERT_TRUE(manager.newRaster(nullptr, false));
        ColorPixel ink;
        ink.set(200, 0, 0);
        manager.setPixel(1, 0, &ink);
        // The gray panel stores light, the complement of the ink: 255 - 200 = 55.
        EXPECT_EQ(memory.getByte(c.index), 55);
    }
}

TEST(DataManagerTest, EightBitPackingKeepsTheTopBitsAndReadsBackAtFullInkBelow)
{
    MediaDefinition media = mediaOf(2, 2);
    GDMemoryManager memory;
    datamanager::CR80ColorBmp8BppManager manager(&memory, &media);
    ASSERT_TRUE(manager.newRaster(nullptr, false));
    ColorPixel yellow;
    yellow.set(255, 0, 0);
    manager.setPixel(0, 1, &yellow);
    // The byte holds three bits of blue, three of green and two of red. Full yellow is blue 0 with
    // green and red at 255, giving 000 111 11, or 0x1F. It lands in byte 0 because caller row 1 of
    // 2 is the first stored row.
    EXPECT_EQ(memory.getByte(0), 0x1F);
    ColorPixel back;
    manager.getPixel(0, 1, &back);
    EXPECT_EQ(back.getY(), 255);
    // The low bits lost in packing come back as zero light, which is extra ink: green returns as
    // 224, so magenta is 255 - 224 = 31, and red returns as 192, so cyan is 255 - 192 = 63.
    EXPECT_EQ(back.getM(), 31);
    EXPECT_EQ(back.getC(), 63);
}

TEST(DataManagerTest, MonochromeBitFollowsTheInvertFlag)
{
    MediaDefinition media = mediaOf(16, 2);
    ColorPixel black;
    black.set(nuvprn::processor::raw::graphic::pixel::PixelColor::BLACK);
    for (bool invert : {false, true}) {
        SCOPED_TRACE(invert);
        GDMemoryManager memory;
        datamanager::CR80MonoDataManager manager(&memory, &media, nuvprn::type::ORIENTATION_0, invert);
        ASSERT_TRUE(manager.newRaster(nullptr, false));
        // Inversion turns the meaning of a bit round, so a blank panel is all ones and a black
        // pixel clears its bit: 0xFF without 0x40 is 0xBF.
        EXPECT_EQ(memory.getByte(0), invert ? 0xFF : 0x00);
        manager.setPixel(9, 1, &black); // row 0 of the stored raster, second byte, bit 6
        EXPECT_EQ(memory.getByte(1), invert ? 0xBF : 0x40);
        ColorPixel back;
        manager.getPixel(9, 1, &back);
        // Reading applies the same flag as writing, so the caller sees black in both cases.
        EXPECT_TRUE(back.isBlack());
    }
}

/// Lines written to a monochrome panel set exactly the bits setPixel sets, in every orientation
/// (stored rows rising and falling, stored columns), with and without inversion, for lines that
/// start and end inside a byte and lines of whole bytes, sixteen and more pixels long; a line that
/// reaches the columns the rows do not store writes nothing.
TEST(DataManagerTest, MonochromeLinesSetTheBitsOfTheirPixels)
{
    // Neither side is a multiple of 8, so every layout has columns it cannot store: rows 45 wide
    // keep columns 0 to 39, and turned rows 38 wide keep columns 0 to 31.
    MediaDefinition media = mediaOf(45, 38);
    graphic::pixel::PixelLevels levels;
    struct Line
    {
        // A line starts at (x, y) and runs for `count` pixels towards rising x when `alongX` is
        // set, otherwise towards rising y.
        int x, y;
        bool alongX;
        int count;
    };
    const Line lines[] = {{0, 0, true, 45},  {3, 5, true, 37},  {8, 7, true, 16},  {5, 2, true, 3},
                          {0, 0, false, 38}, {7, 3, false, 34}, {44, 1, false, 17}};
    for (const auto orientation : {nuvprn::type::ORIENTATION_0, nuvprn::type::ORIENTATION_1,
                                   nuvprn::type::ORIENTATION_2, nuvprn::type::ORIENTATION_3}) {
        for (bool invert : {false, true}) {
            for (const Line& l : lines) {
                SCOPED_TRACE(testing::Message()
                             << "orientation " << orientation << " invert " << invert << " line " << l.x
                             << "," << l.y << " " << l.alongX << " " << l.count);
                const int w = orientation >= nuvprn::type::ORIENTATION_2 ? 38 : 45;
                const int h = orientation >= nuvprn::type::ORIENTATION_2 ? 45 : 38;
                if ((l.alongX ? l.x + l.count : l.x + 1) > w || (l.alongX ? l.y + 1 : l.y + l.count) > h) {
                    continue;
                }
                // Two separate buffers with the same layout: one is filled by the line call under
                // test, the other pixel by pixel as the reference.
                GDMemoryManager byLine, byPixel;
                datamanager::CR80MonoDataManager lineManager(&byLine, &media, orientation, invert);
                datamanager::CR80MonoDataManager pixelManager(&byPixel, &media, orientation, invert);
                ASSERT_TRUE(lineManager.newRaster(nullptr, false));
                ASSERT_TRUE(pixelManager.newRaster(nullptr, false));
                std::vector<unsigned char> ys(l.count), ms(l.count), cs(l.count);
                for (int k = 0; k < l.count; ++k) {
                    // Sums on both sides of the black level, and exactly at it.
                    ys[k] = static_cast<unsigned char>((k * 97) % 256);
                    ms[k] = static_cast<unsigned char>((k * 61 + 30) % 256);
                    cs[k] = k % 5 == 0 ? static_cast<unsigned char>(3 * levels.BlackLevel - ys[k] - ms[k])
                                       : static_cast<unsigned char>((k * 13) % 256);
                    // The pixel gets the same levels as the line call below, so both paths decide
                    // black against the same threshold.
                    ColorPixel p(&levels);
                    p.set(ys[k], ms[k], cs[k]);
                    pixelManager.setPixel(l.alongX ? l.x + k : l.x, l.alongX ? l.y : l.y + k, &p);
                }
                // A line that reaches the columns the rows do not store is refused and writes nothing.
                bool fits = true;
                // One pixel without a bit is enough to refuse the whole line. The line of 37 from
                // (3, 5) fits at orientation 0, where it covers columns 3 to 39, but not at
                // orientation 1, where it starts at column 44 - 3 = 41.
                for (int k = 0; k < l.count; ++k) {
                    fits = fits &&
                           storedBit(orientation, l.alongX ? l.x + k : l.x, l.alongX ? l.y : l.y + k, 45, 38);
                }
                ASSERT_EQ(lineManager.writeLine(l.x, l.y, l.alongX, l.count, ys.data(), ms.data(), cs.data(),
                                                levels),
                          fits);
                // The whole buffer is compared, not just the line's bytes, so a stray bit in
                // another row fails too. For a refused line the reference pixels don't count, and
                // each byte has to be still blank: 0xFF when inverted, otherwise 0x00.
                for (unsigned i = 0; i < byLine.getSize(); ++i) {
                    ASSERT_EQ(byLine.getByte(i), fits ? byPixel.getByte(i) : (invert ? 0xFF : 0x00))
                        << "byte " << i;
                }
            }
        }
    }
}

/// Blocks of lines written at once to a monochrome panel set exactly the bits setPixel sets and
/// keep every other bit, in every orientation (lines down stored columns a byte of lines at a time,
/// the others line by line), with and without inversion, for blocks that start and end inside a
/// byte column and on the panel's edges; a block whose last line leaves the panel, or reaches the
/// columns the rows do not store, writes nothing.
TEST(DataManagerTest, MonochromeBlocksOfLinesSetTheBitsOfTheirPixels)
{
    MediaDefinition media = mediaOf(45, 38);
    graphic::pixel::PixelLevels levels;
    struct Block
    {
        // `count` is the length of one line and `lines` how many there are; successive lines move
        // along the other axis, towards rising y when `alongX` is set.
        int x, y;
        bool alongX;
        int count, lines;
    };
    // The 38 × 38 block fits at orientation 0 only: at 1 it reaches stored column 44, and at 2 and
    // 3 column 37, all past the stored bytes. The last block ends at y = 30 + 9 = 39, below a
    // panel 38 high, while the one before it ends exactly on the edge.
    const Block blocks[] = {{0, 0, true, 38, 8},  {3, 5, true, 29, 11}, {2, 1, true, 17, 5},
                            {0, 0, true, 1, 38},  {1, 2, true, 3, 1},   {0, 0, false, 38, 38},
                            {7, 3, false, 34, 9}, {5, 0, false, 16, 3}, {0, 30, true, 20, 8},
                            {40, 30, true, 2, 9}};
    for (const auto orientation : {nuvprn::type::ORIENTATION_0, nuvprn::type::ORIENTATION_1,
                                   nuvprn::type::ORIENTATION_2, nuvprn::type::ORIENTATION_3}) {
        // Callers address the media's width and height in every orientation.
        const int w = 45, h = 38;
        for (bool invert : {false, true}) {
            for (const Block& b : blocks) {
                SCOPED_TRACE(testing::Message()
                             << "orientation " << orientation << " invert " << invert << " block " << b.x
                             << "," << b.y << " " << b.alongX << " " << b.count << "x" << b.lines);
                GDMemoryManager byBlock, byPixel;
                datamanager::CR80MonoDataManager blockManager(&byBlock, &media, orientation, invert);
                datamanager::CR80MonoDataManager pixelManager(&byPixel, &media, orientation, invert);
                ASSERT_TRUE(blockManager.newRaster(nullptr, false));
                ASSERT_TRUE(pixelManager.newRaster(nullptr, false));
                // Both rasters start from the same uneven pattern instead of a blank one. On a
                // blank panel, a write that wrongly cleared the neighbouring bits of a shared byte
                // would go unseen.
                for (unsigned i = 0; i < byBlock.getSize(); ++i) {
                    *byBlock.getBuffer(i) = *byPixel.getBuffer(i) = static_cast<unsigned char>(i * 151 + 7);
                }
                // The pitch is three bytes longer than a line, so code that stepped from line to
                // line by `count` would read the wrong inks from the second line on.
                const long pitch = b.count + 3;
                std::vector<unsigned char> ys(pitch * b.lines), ms(ys.size()), cs(ys.size());
                // The block has to lie inside the panel as the caller sees it, and the loop below
                // then requires a stored bit for each pixel. One miss refuses the block as a
                // whole.
                bool fits = (b.alongX ? b.x + b.count : b.x + b.lines) <= w &&
                            (b.alongX ? b.y + b.lines : b.y + b.count) <= h;
                for (int j = 0; j < b.lines && fits; ++j) {
                    for (int k = 0; k < b.count; ++k) {
                        fits = fits && storedBit(orientation, b.alongX ? b.x + k : b.x + j,
                                                 b.alongX ? b.y + j : b.y + k, w, h);
                    }
                }
                for (int j = 0; j < b.lines; ++j) {
                    for (int k = 0; k < b.count; ++k) {
                        const long at = j * pitch + k;
                        // The line number enters the value, so neighbouring lines carry different
                        // inks and swapped or repeated lines show up.
                        const int v = k * 7 + j * 31;
                        // Sums on both sides of the black level, and exactly at it.
                        ys[at] = static_cast<unsigned char>((v * 97) % 256);
                        ms[at] = static_cast<unsigned char>((v * 61 + 30) % 256);
                        cs[at] = v % 5 == 0
                                     ? static_cast<unsigned char>(3 * levels.BlackLevel - ys[at] - ms[at])
                                     : static_cast<unsigned char>((v * 13) % 256);
                        ColorPixel p(&levels);
                        p.set(ys[at], ms[at], cs[at]);
                        // For a block that must be refused the reference keeps its starting
                        // pattern, so the comparison at the end also proves that the refused call
                        // changed no byte.
                        if (fits) {
                            pixelManager.setPixel(b.alongX ? b.x + k : b.x + j, b.alongX ? b.y + j : b.y + k,
                                                  &p);
                        }
                    }
                }
                EXPECT_EQ(blockManager.writeLines(b.x, b.y, b.alongX, b.count, b.lines, pitch, ys.data(),
                                                  ms.data(), cs.data(), levels),
                          fits);
                // Bytes outside the block are compared as well, and they must still hold the
                // starting pattern.
                for (unsigned i = 0; i < byBlock.getSize(); ++i) {
                    ASSERT_EQ(byBlock.getByte(i), byPixel.getByte(i)) << "byte " << i;
                }
            }
        }
    }
}

TEST(DataManagerTest, MonochromeRowLengthsFollowTheOrientation)
{
    MediaDefinition card = mediaOf(1016, 648);
    GDMemoryManager memory;
    datamanager::CR80MonoDataManager turned(&memory, &card, nuvprn::type::ORIENTATION_2);
    // Turned, the 648 side becomes the row: 648 / 8 = 81 bytes, with 1016 rows. No raster is
    // needed, as the sizes follow from the media and the orientation alone.
    EXPECT_EQ(turned.getRowLength(), 81);
    EXPECT_EQ(turned.getHeight(), 1016);
    // The coordinates are those of the stored raster, column then row; this is its last position,
    // which the unturned card would not have, being only 648 high.
    EXPECT_TRUE(turned.areValidCoordinates(647, 1015));
    MediaDefinition odd = mediaOf(1013, 10);
    datamanager::CR80MonoDataManager plain(&memory, &odd, nuvprn::type::ORIENTATION_0);
    // 1013 / 8 rounds down to 126 bytes, so columns 1008 to 1012 have no place in the row.
    EXPECT_EQ(plain.getRowLength(), 126);
}

/// A position off a monochrome panel, or in the last columns of a width that is not a multiple
/// of 8 (rows of whole bytes do not store them), writes nothing, by pixel or by line: the bit
/// would land in a neighbouring row's byte. Media 13 × 3 at orientation 0, 3 × 13 at orientation 2:
/// rows of one byte, columns 8 to 12 unstored.
TEST(DataManagerTest, MonochromePositionsOffThePanelWriteNothing)
{
    struct Case
    {
        nuvprn::type::CardOrientation orientation;
        int x, y;
    };
    // Both kinds of refusal appear. (4, 2) at orientation 1 maps to column 13 - 1 - 4 = 8, just
    // past the single stored byte, while (3, 5) at orientation 2 has a stored column, 7, but row 3
    // - 1 - 3 = -1.
    const Case cases[] = {
        {nuvprn::type::ORIENTATION_0, 8, 1},  {nuvprn::type::ORIENTATION_0, 12, 0},
        {nuvprn::type::ORIENTATION_0, 13, 0}, {nuvprn::type::ORIENTATION_0, -1, 0},
        {nuvprn::type::ORIENTATION_0, 0, 3},  {nuvprn::type::ORIENTATION_0, 0, -1},
        {nuvprn::type::ORIENTATION_1, 0, 0},  {nuvprn::type::ORIENTATION_1, 4, 2},
        {nuvprn::type::ORIENTATION_2, 0, 0},  {nuvprn::type::ORIENTATION_2, 2, 4},
        {nuvprn::type::ORIENTATION_2, 3, 5},  {nuvprn::type::ORIENTATION_3, 1, 9},
    };
    ColorPixel black;
    black.set(nuvprn::processor::raw::graphic::pixel::PixelColor::BLACK);
    const std::vector<unsigned char> inks(2, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "orientation " << c.orientation << " at " << c.x << "," << c.y);
        const bool turned = c.orientation >= nuvprn::type::ORIENTATION_2;
        MediaDefinition media = turned ? mediaOf(3, 13) : mediaOf(13, 3);
        GDMemoryManager memory;
        datamanager::CR80MonoDataManager manager(&memory, &media, c.orientation);
        ASSERT_TRUE(manager.newRaster(nullptr, false));
        // Pins down the layout that the cases depend on: 13 / 8 gives one byte per row, so column
        // 8 of row 0 would land in byte 1, the start of row 1.
        ASSERT_EQ(manager.getRowLength(), 1);
        // `setPixel` gives the caller no result to test here, so the refusal is recognised by its
        // log message; `writeLine` reports it by returning false.
        const std::string text = logged([&] { manager.setPixel(c.x, c.y, &black); });
        EXPECT_THAT(text, HasSubstr("[CR80MonoDataManager] setPixel : Given coordinates are invalid !"));
        EXPECT_FALSE(manager.writeLine(c.x, c.y, true, 1, inks.data(), inks.data(), inks.data(),
                                       nuvprn::processor::raw::graphic::pixel::IPixel::Defaults));
        for (unsigned i = 0; i < memory.getSize(); ++i) {
            EXPECT_EQ(memory.getByte(i), 0) << "byte " << i;
        }
    }
    // The last stored column of each layout is still written.
    MediaDefinition media = mediaOf(13, 3);
    GDMemoryManager memory;
    datamanager::CR80MonoDataManager manager(&memory, &media, nuvprn::type::ORIENTATION_0);
    ASSERT_TRUE(manager.newRaster(nullptr, false));
    // Caller row 2 of 3 is stored row 0, and column 7 is the lowest bit of its byte, hence 0x01.
    manager.setPixel(7, 2, &black);
    EXPECT_EQ(memory.getByte(0), 0x01);
}

TEST(DataManagerTest, GrayManagerWritesAndReadsOneBytePerPixel)
{
    MediaDefinition media = mediaOf(3, 1);
    GDMemoryManager memory;
    datamanager::CR80GrayDataManager manager(&memory, &media);
    ASSERT_TRUE(manager.newRaster(nullptr, false));
    ColorPixel p;
    const std::string text = logged([&] {
        for (int x = 0; x < 3; ++x) {
            // Only the first ink reaches the panel: the stored bytes are 255 - 10, 255 - 20 and
            // 255 - 30, and the 99s leave no trace.
            p.set(static_cast<unsigned char>(10 * (x + 1)), 99, 99);
            manager.setPixel(x, 0, &p);
        }
    });
    EXPECT_THAT(text, Not(HasSubstr("Error setting byte")));
    EXPECT_EQ(memory.getByte(0), 245);
    EXPECT_EQ(memory.getByte(1), 235);
    EXPECT_EQ(memory.getByte(2), 225);
    ColorPixel back;
    manager.getPixel(1, 0, &back);
    // One byte is stored per pixel, so the same value comes back in all three inks: 255 - 235 =
    // 20.
    EXPECT_EQ(back.getY(), 20);
    EXPECT_EQ(back.getM(), 20);
    EXPECT_EQ(back.getC(), 20);
}

TEST(DataManagerTest, PlaneManagersLayOutTheirPlanes)
{
    MediaDefinition media = mediaOf(3, 2);
    ColorPixel p;
    p.set(1, 2, 3);
    GDMemoryManager standardMemory;
    datamanager::CR80YMCManager standard(&standardMemory, &media);
    ASSERT_TRUE(standard.newRaster(nullptr, false));
    standard.setPixel(2, 1, &p); // column by column: 2 × 2 + 1
    // Each plane takes 3 × 2 = 6 bytes, one after another in the order Y, M, C, so the pixel is
    // found at the same offset 5 in each plane.
    EXPECT_EQ(standardMemory.getByte(5), 1);
    EXPECT_EQ(standardMemory.getByte(6 + 5), 2);
    EXPECT_EQ(standardMemory.getByte(12 + 5), 3);
    GDMemoryManager montaroMemory;
    datamanager::MtarCR80YMCManager montaro(&montaroMemory, &media);
    // The true flag fills the new raster with 0xFF, which is checked before the pixel is written.
    ASSERT_TRUE(montaro.newRaster(nullptr, true));
    EXPECT_EQ(montaroMemory.getByte(0), 0xFF);
    montaro.setPixel(2, 1, &p); // row by row, planes C, M, Y: 1 × 3 + 2
    EXPECT_EQ(montaroMemory.getByte(5), 3);
    EXPECT_EQ(montaroMemory.getByte(6 + 5), 2);
    EXPECT_EQ(montaroMemory.getByte(12 + 5), 1);
    // Because this layout runs column by column, its stored width is the media's height and the
    // other way round.
    EXPECT_EQ(standard.getWidth(), 2);
    EXPECT_EQ(standard.getHeight(), 3);
}

/// Blocks of lines written to the colour planes of both layouts hold what the same lines written
/// one by one hold; a block whose last line leaves the panel writes nothing.
TEST(DataManagerTest, PlaneBlocksOfLinesWriteWhatTheirLinesWrite)
{
    struct Block
    {
        int x, y;
        bool alongX;
        int count, lines;
        bool fits;
    };
    // The flag is written by hand rather than computed. Five lines from x = 3 would end at 8 on a
    // panel 7 wide, and five lines from y = 1 would end at 6 on one 5 high; in both, the earlier
    // lines still fit, so writing them before noticing the last one would be caught.
    const Block blocks[] = {{0, 0, false, 5, 7, true}, {2, 1, false, 3, 4, true},  {0, 4, true, 7, 1, true},
                            {1, 0, true, 6, 5, true},  {3, 2, false, 3, 5, false}, {0, 1, true, 7, 5, false}};
    MediaDefinition media = mediaOf(7, 5);
    // Longer than the longest line, 7, so the step between lines differs from the line length. The
    // arrays have room for 7 lines, the largest number used.
    const long pitch = 9;
    std::vector<unsigned char> ys(pitch * 7), ms(ys.size()), cs(ys.size());
    for (size_t i = 0; i < ys.size(); ++i) {
        // Each plane gets its own sequence, so inks written to the wrong plane differ from the
        // reference.
        ys[i] = static_cast<unsigned char>(i * 7 + 1);
        ms[i] = static_cast<unsigned char>(i * 13 + 2);
        cs[i] = static_cast<unsigned char>(i * 29 + 3);
    }
    for (const bool montaro : {false, true}) {
        for (const Block& b : blocks) {
            SCOPED_TRACE(testing::Message() << (montaro ? "montaro " : "standard ") << b.x << "," << b.y
                                            << " " << b.alongX << " " << b.count << "x" << b.lines);
            GDMemoryManager byBlock, byLines;
            // Both layouts are used through the common interface, so the same checks run for each.
            std::unique_ptr<datamanager::IGDataManager> block, lines;
            if (montaro) {
                block = std::make_unique<datamanager::MtarCR80YMCManager>(&byBlock, &media);
                lines = std::make_unique<datamanager::MtarCR80YMCManager>(&byLines, &media);
            } else {
                block = std::make_unique<datamanager::CR80YMCManager>(&byBlock, &media);
                lines = std::make_unique<datamanager::CR80YMCManager>(&byLines, &media);
            }
            ASSERT_TRUE(block->newRaster(nullptr, false));
            ASSERT_TRUE(lines->newRaster(nullptr, false));
            EXPECT_EQ(block->writeLines(b.x, b.y, b.alongX, b.count, b.lines, pitch, ys.data(), ms.data(),
                                        cs.data(), graphic::pixel::IPixel::Defaults),
                      b.fits);
            // Does nothing for a block that must be refused; the reference then stays blank and
            // the comparison demands that the block call wrote nothing.
            for (int j = 0; j < b.lines && b.fits; ++j) {
                // The start of line j moves across the direction of the line, and its inks begin j
                // × pitch bytes into each array.
                ASSERT_TRUE(lines->writeLine(b.alongX ? b.x : b.x + j, b.alongX ? b.y + j : b.y, b.alongX,
                                             b.count, ys.data() + j * pitch, ms.data() + j * pitch,
                                             cs.data() + j * pitch, graphic::pixel::IPixel::Defaults));
            }
            for (unsigned i = 0; i < byBlock.getSize(); ++i) {
                ASSERT_EQ(byBlock.getByte(i), byLines.getByte(i)) << "byte " << i;
            }
        }
    }
}

TEST(DataManagerTest, UvPanelPacksInkColumnByColumn)
{
    MediaDefinition media = mediaOf(2, 3);
    GDMemoryManager memory;
    datamanager::CR80UvDataManager manager(&memory, &media);
    ASSERT_TRUE(manager.newRaster(nullptr, false));
    ColorPixel p;
    p.set(255, 0, 255);
    manager.setPixel(1, 2, &p);
    // Pixels run down the columns, 3 to a column, so (1, 2) is byte 5. Three bits of Y, three of M
    // and two of C give 111 000 11, or 0xE3; the ink is stored directly, not as its complement.
    EXPECT_EQ(memory.getByte(1 * 3 + 2), 0xE3);
    ColorPixel back;
    manager.getPixel(1, 2, &back);
    EXPECT_EQ(back.getY(), 255);
    // The dropped low bits are read back as ones, so an ink of 0 returns as 31 with three bits
    // kept, while a full ink returns as 255.
    EXPECT_EQ(back.getM(), 31);
    EXPECT_EQ(back.getC(), 255);
}

TEST(DataManagerTest, RefusedPositionsLogTheirErrorExceptStandardColourReads)
{
    MediaDefinition media = mediaOf(3, 2);
    ColorPixel p;
    p.set(7, 7, 7);
    GDMemoryManager a, b;
    datamanager::CR80YMCManager standard(&a, &media);
    datamanager::MtarCR80YMCManager montaro(&b, &media);
    standard.newRaster(nullptr, false);
    montaro.newRaster(nullptr, false);
    // The standard colour manager says nothing about a read outside the panel and leaves the
    // caller's pixel as it was, so the 7 set earlier survives. Writes outside the panel do log.
    EXPECT_EQ(logged([&] { standard.getPixel(3, 0, &p); }), "");
    EXPECT_EQ(p.getY(), 7);
    EXPECT_THAT(logged([&] { montaro.getPixel(3, 0, &p); }),
                HasSubstr("[MtarCR80YMCManager] getPixel : Given coordinates are invalid !"));
    EXPECT_THAT(logged([&] { standard.setPixel(0, 2, &p); }),
                HasSubstr("[CR80YMCManager] setPixel : Given coordinates are invalid !"));
}

TEST(DataManagerTest, MemoryManagerRefusesAccessesOutsideItsBuffer)
{
    GDMemoryManager memory;
    EXPECT_EQ(memory.getBuffer(0), nullptr);
    // Null with size 0 is accepted and leaves the manager empty; null with a size of 10 is
    // refused, since there would be no bytes behind it.
    EXPECT_TRUE(memory.setBuffer(nullptr, 0));
    EXPECT_EQ(memory.getSize(), 0u);
    EXPECT_FALSE(memory.setBuffer(nullptr, 10));
    // Four bytes, each filled with 9.
    ASSERT_TRUE(memory.allocate(4, 9));
    // Reading one past the end gives 0 instead of failing, so a caller can't tell it from a stored
    // 0; writing there returns false.
    EXPECT_EQ(memory.getByte(4), 0);
    EXPECT_FALSE(memory.setByte(4, 1));
    // The arguments are start, length and value. A length of 0 is true for whatever value, here 5
    // although the buffer holds 9.
    EXPECT_TRUE(memory.isConstantBuffer(2, 0, 5));
    EXPECT_TRUE(memory.isConstantBuffer(0, 4, 9));
    EXPECT_FALSE(memory.isConstantBuffer(2, 4, 9)); // bytes past the end read as 0
    // The clone belongs to the caller and has a buffer of its own, so the two can be changed and
    // destroyed independently.
    std::unique_ptr<datamanager::IGDataMemoryManager> copy(memory.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getSize(), 4u);
    EXPECT_NE(copy->getBuffer(0), memory.getBuffer(0));
    // Allocating 0 bytes succeeds and drops the old buffer, which brings the manager back to its
    // empty state.
    EXPECT_TRUE(memory.allocate(0, 0));
    EXPECT_EQ(memory.getBuffer(0), nullptr);
}

TEST(DataManagerTest, FactoryBuildsTheManagerOfTheTypeAndFamily)
{
    MediaDefinition media = mediaOf(8, 8);
    GDMemoryManager memory;
    using datamanager::Data::DataType;
    struct Case
    {
        DataType type;
        PrinterFamily::PrinterFamilyName family;
        bool built;
    };
    const Case cases[] = {{DataType::COLOR_PANEL, PrinterFamily::STANDARD_FAMILY, true},
                          {DataType::MONO_PANEL, PrinterFamily::MONTARO_FAMILY, true},
                          {DataType::SILVER_PANEL, PrinterFamily::STANDARD_FAMILY, true},
                          {static_cast<DataType>(10), PrinterFamily::STANDARD_FAMILY, false}};
    for (const Case& c : cases) {
        // The factory hands over ownership of what it builds, and returns null for a type it
        // doesn't know, such as 10.
        std::unique_ptr<datamanager::IGDataManager> m(
            datamanager::DataManagerFactory::build(c.type, &memory, &media, c.family));
        EXPECT_EQ(m != nullptr, c.built) << c.type;
        if (m != nullptr) {
            // Unlike the memory manager's clone, this one returns the manager itself. The result
            // must not be given to a second owner, or the object would be deleted twice.
            EXPECT_EQ(m->clone(), m.get());
        }
    }
    // A null media is refused with a null result, even for a type that is otherwise built.
    EXPECT_EQ(datamanager::DataManagerFactory::build(DataType::COLOR_PANEL, &memory, nullptr,
                                                     PrinterFamily::STANDARD_FAMILY),
              nullptr);
}

} // namespace
