// The Montaro face supervisor: panel rasters from the CR80 sample designs,
// the face written as the builders' bare items in panel order, the UV bitmap
// through the overlay reader, the silver panel, black extraction inside text
// rectangles, and short writes.

#include "workflow/face/MtarFaceSupervisor.h"

#include "workflow/FaceDoubles.h"
#include <nuvprn/rectangle/GRect.h>
#include <nuvprn/rectangle/StdLGRect.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace nuvprn::processor::raw;
using nuvprn::test::Bytes;
using nuvprn::test::bytesOf;
using nuvprn::test::FaceImage;
using nuvprn::test::inkDots;
using nuvprn::test::LogCapture;
using nuvprn::test::MemoryReader;
using nuvprn::test::RecordingWriter;
using nuvprn::test::sampleImage;
using testing::HasSubstr;
using workflow::MonoDeviceSupervisor;
using workflow::face::FaceResourceReader;
using workflow::face::MtarFaceSupervisor;
using K = option::NuvGdiOptions;
namespace Data = datamanager::Data;

// Head and tail have the same length and differ in their last byte only, so a swap of the two
// shows up in the expected stream.
const Bytes kHead = bytesOf("\x1cP\x00\x00\x00\x02\x1b>");
const Bytes kTail = bytesOf("\x1cP\x00\x00\x00\x02\x1bT");

// The panel's items in the order the Montaro face asks for them.
Bytes panelOutput(MonoDeviceSupervisor* panel)
{
    return nuvprn::test::panelOutput(panel, nullptr, true);
}

// The left operand is taken by value, so chains that begin with the constant kHead leave it
// unchanged.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One face of the Montaro CR80 card at 600 dpi, the resolution its items
// describe.
struct MontaroFace : nuvprn::test::FaceCard<MtarFaceSupervisor>
{
    explicit MontaroFace(std::initializer_list<std::pair<const K::Keys, int>> values = {})
        : FaceCard(PrinterFamily::MONTARO_FAMILY, 600, 1024, 650, values, kHead, kTail)
    {
    }
};

// A colour face with every panel: black points, UV from the overlay reader's
// bitmap (60 rows) and silver (20 rows).
struct FullFace
{
    // The body runs once all members exist, which lets it use the card, declared first, to make
    // bitmaps of the card's own size before the readers are attached.
    FullFace()
    {
        uv.data[Data::BMP_1] = card.oneBitCard(60);
        silver.data[Data::BMP_1] = card.oneBitCard(20);
        card.face->setResourceReader(FaceResourceReader::Overlay, &uv);
        card.face->setResourceReader(FaceResourceReader::Silver, &silver);
    }
    MontaroFace card{{K::BLACK_MANAGEMENT, 14}, {K::UV_MANAGEMENT, 24}, {K::SILVER_MANAGEMENT, 27}};
    MemoryReader uv;
    MemoryReader silver;
};

TEST(MtarFaceSupervisorTest, ColourFaceIsWrittenAsBareItemsInPanelOrder)
{
    FullFace full;
    MontaroFace& card = full.card;
    ASSERT_TRUE(card.process(sampleImage("photo.bmp")));
    // The input mode is derived from the image: 12 for this colour picture, 13 for the one-bit
    // image further down.
    EXPECT_EQ(card.option(K::INPUT_COLOR_MODE), 12);
    EXPECT_EQ(full.uv.asked, std::vector<Data::DataType>{Data::BMP_1});
    // Every dot of the bitmap's 20 rows is ink, at 2048 dots a row: 40960.
    EXPECT_EQ(inkDots(card.face->getSilverSupervisor()), 20 * 2048);

    const Bytes ymc = panelOutput(card.face->getYMCSupervisor());
    const Bytes black = panelOutput(card.face->getBlackSupervisor());
    const Bytes uvPanel = panelOutput(card.face->getOverlaySupervisor());
    const Bytes silverPanel = panelOutput(card.face->getSilverSupervisor());
    // An empty panel would vanish from both the expected and the written bytes, so the comparison
    // below would pass without it; hence the separate checks.
    ASSERT_FALSE(ymc.empty());
    ASSERT_FALSE(black.empty());
    ASSERT_FALSE(uvPanel.empty());
    ASSERT_FALSE(silverPanel.empty());
    const Bytes expected = kHead + ymc + black + uvPanel + silverPanel + kTail;

    RecordingWriter writer;
    ASSERT_EQ(card.send(writer), 0);
    EXPECT_EQ(writer.all(), expected);
    // The context given to sendFace has to reach each write unchanged; the card passes the writer
    // itself.
    for (void* context : writer.contexts) {
        EXPECT_EQ(context, &writer);
    }

    // The legacy-driver flag changes nothing in this family.
    card.face->setIsLegacyDriver(true);
    // Sending the same processed face again gives the same bytes, so a send does not use up the
    // panels.
    RecordingWriter legacy;
    ASSERT_EQ(card.send(legacy), 0);
    EXPECT_EQ(legacy.all(), expected);
}

TEST(MtarFaceSupervisorTest, MonochromeFaceSendsTheBlackPanelOnly)
{
    MontaroFace card({{K::FACE_COLOR_MODE, 13}, {K::HALFTONING, 19}});
    // The capture has to exist before processing starts, at trace level, because the choice of
    // raster operation is visible in the log alone.
    LogCapture log(nuvprn::log::TRACE);
    ASSERT_TRUE(card.process(sampleImage("text.bmp")));
    EXPECT_THAT(log.text(), HasSubstr("ALLOC - NEW ThresholdingRasterOperation"));
    EXPECT_GT(inkDots(card.face->getBlackSupervisor()), 0);
    RecordingWriter writer;
    ASSERT_EQ(card.send(writer), 0);
    const Bytes black = panelOutput(card.face->getBlackSupervisor());
    ASSERT_FALSE(black.empty());
    EXPECT_EQ(writer.all(), kHead + black + kTail);
}

TEST(MtarFaceSupervisorTest, OneBitImageOfAColourFaceIsCopiedIntoTheYmcPanel)
{
    // No options are set, so the face keeps its colour default and the one-bit input alone decides
    // the path taken.
    MontaroFace card;
    const FaceImage bits = nuvprn::test::oneBitImage(sampleImage("text.bmp"));
    LogCapture log(nuvprn::log::TRACE);
    ASSERT_TRUE(card.process(bits));
    const std::string text = log.text();
    EXPECT_EQ(card.option(K::INPUT_COLOR_MODE), 13);
    EXPECT_THAT(text, HasSubstr("ALLOC - NEW StandardRasterOperation"));
    EXPECT_FALSE(panelOutput(card.face->getYMCSupervisor()).empty());
}

TEST(MtarFaceSupervisorTest, UvBitmapComesThroughTheOverlayReaderOnly)
{
    const FaceImage image = sampleImage("logo.bmp");
    MontaroFace wrongSlot({{K::UV_MANAGEMENT, 24}});
    MemoryReader uv;
    uv.data[Data::BMP_1] = wrongSlot.oneBitCard(60);
    // A bitmap in the Uv slot is not even asked for: this family takes its UV data from the
    // Overlay slot, and the face fails as if no reader had been set.
    wrongSlot.face->setResourceReader(FaceResourceReader::Uv, &uv);
    EXPECT_FALSE(wrongSlot.process(image));
    EXPECT_TRUE(uv.asked.empty());

    // Here the slot is right but the reader holds nothing, so the failure comes from the read and
    // is logged as a warning.
    MontaroFace empty({{K::UV_MANAGEMENT, 24}});
    MemoryReader nothing;
    empty.face->setResourceReader(FaceResourceReader::Overlay, &nothing);
    LogCapture log(nuvprn::log::WARNING);
    EXPECT_FALSE(empty.process(image));
    EXPECT_THAT(log.text(),
                HasSubstr("[RAWPROCESSOR] [MtarFaceSupervisor::runUvProcessing] [WARNING - Failed "
                          "(reading external data)]"));

    // Mode 23 needs no reader, unlike 24, while the unknown mode 7 is refused instead of being
    // ignored.
    MontaroFace full({{K::UV_MANAGEMENT, 23}});
    EXPECT_TRUE(full.process(image));
    MontaroFace odd({{K::UV_MANAGEMENT, 7}});
    EXPECT_FALSE(odd.process(image));
}

TEST(MtarFaceSupervisorTest, SilverThatCannotBeReadOrLoadedFailsTheFace)
{
    const FaceImage image = sampleImage("logo.bmp");
    MontaroFace noReader({{K::SILVER_MANAGEMENT, 27}});
    EXPECT_FALSE(noReader.process(image));

    MontaroFace unreadable({{K::SILVER_MANAGEMENT, 27}});
    MemoryReader nothing;
    unreadable.face->setResourceReader(FaceResourceReader::Silver, &nothing);
    LogCapture log(nuvprn::log::WARNING);
    EXPECT_FALSE(unreadable.process(image));
    EXPECT_THAT(log.text(),
                HasSubstr("[RAWPROCESSOR] [MtarFaceSupervisor::runSilverProcessing] [WARNING - Failed "
                          "(reading external data)]"));
    // A failed read leaves the option as it was, in contrast to the bitmap below, which is read
    // but does not load.
    EXPECT_EQ(unreadable.option(K::SILVER_MANAGEMENT), 27);

    // A bitmap that does not load switches silver off for the rest of the job.
    MontaroFace broken({{K::SILVER_MANAGEMENT, 27}});
    MemoryReader shortBitmap;
    shortBitmap.data[Data::BMP_1] = Bytes(12, 0x00);
    broken.face->setResourceReader(FaceResourceReader::Silver, &shortBitmap);
    EXPECT_FALSE(broken.process(image));
    EXPECT_EQ(broken.option(K::SILVER_MANAGEMENT), 0);
    RecordingWriter writer;
    // The face can still be sent after the failure: the YMC panel was already made, and with
    // silver at 0 no silver panel follows it.
    ASSERT_EQ(broken.send(writer), 0);
    EXPECT_EQ(writer.all(), kHead + panelOutput(broken.face->getYMCSupervisor()) + kTail);
}

TEST(MtarFaceSupervisorTest, BlackFromBitmapOrAFailingOne)
{
    const FaceImage image = sampleImage("fullbleed.bmp");
    MontaroFace card({{K::BLACK_MANAGEMENT, 16}});
    MemoryReader black;
    black.data[Data::BMP_1] = card.oneBitCard(30);
    card.face->setResourceReader(FaceResourceReader::Black, &black);
    ASSERT_TRUE(card.process(image));
    // All the ink comes from the bitmap, 30 full rows of 2048 dots or 61440, and none from the
    // black points of the image.
    EXPECT_EQ(inkDots(card.face->getBlackSupervisor()), 30 * 2048);

    MontaroFace missing({{K::BLACK_MANAGEMENT, 16}});
    EXPECT_FALSE(missing.process(image));

    MontaroFace broken({{K::BLACK_MANAGEMENT, 16}});
    MemoryReader shortBitmap;
    shortBitmap.data[Data::BMP_1] = Bytes(12, 0x00);
    broken.face->setResourceReader(FaceResourceReader::Black, &shortBitmap);
    EXPECT_FALSE(broken.process(image));
    // As with silver, a bitmap that is read but does not load sets the option to 0.
    EXPECT_EQ(broken.option(K::BLACK_MANAGEMENT), 0);
}

TEST(MtarFaceSupervisorTest, TextInBlackExtractsInsideTheRectanglesWhateverTheRegionMode)
{
    const FaceImage image = sampleImage("photo.bmp");
    MontaroFace all({{K::BLACK_MANAGEMENT, 14}});
    ASSERT_TRUE(all.process(image));
    // The count without rectangles is the upper bound that the restricted runs are measured
    // against.
    const int everyBlackPoint = inkDots(all.face->getBlackSupervisor());
    ASSERT_GT(everyBlackPoint, 0);

    std::vector<int> inside;
    // The same rectangle is run under two region modes; the results are gathered so that they can
    // be compared after the loop.
    for (int region : {0, 47}) {
        MontaroFace card({{K::BLACK_MANAGEMENT, 15}, {K::REGION_PRINTING_MODE, region}});
        graphic::rectangle::StdLGRect rectangles;
        rectangles.Add(new graphic::rectangle::GRect(0, 0, 2048, 650, 0, 0));
        ASSERT_TRUE(card.process(image, &rectangles));
        EXPECT_EQ(card.option(K::BLACK_MANAGEMENT), 15);
        inside.push_back(inkDots(card.face->getBlackSupervisor()));
    }
    EXPECT_GT(inside[0], 0);
    // Strictly fewer points than the baseline prove that the rectangle limits the extraction; the
    // check above rules out an empty panel as the reason.
    EXPECT_LT(inside[0], everyBlackPoint);
    EXPECT_EQ(inside[1], inside[0]);

    MontaroFace none({{K::BLACK_MANAGEMENT, 15}});
    graphic::rectangle::StdLGRect empty;
    ASSERT_TRUE(none.process(image, &empty));
    // An empty list leaves nothing to restrict to: the option falls to 0, yet black is still
    // extracted over the whole face, with the same count as mode 14.
    EXPECT_EQ(none.option(K::BLACK_MANAGEMENT), 0);
    EXPECT_EQ(inkDots(none.face->getBlackSupervisor()), everyBlackPoint);
}

TEST(MtarFaceSupervisorTest, ShortWritesFailTheFaceWithTheirMessage)
{
    FullFace full;
    MontaroFace& card = full.card;
    ASSERT_TRUE(card.process(sampleImage("photo.bmp")));

    // The first write of each panel, counted from the panels' own items.
    auto chunks = [](MonoDeviceSupervisor* panel) {
        std::unique_ptr<output::IGDataOutputBuilder> builder(panel->getIGDataOutputBuilder());
        int n = 0;
        do {
            n += builder->getSize() != 0 && builder->getBuffer() != nullptr ? 1 : 0;
        } while (builder->next());
        return n;
    };
    // Index 0 is the head, so YMC starts at 1 and each later panel starts where the one before
    // ends. If YMC had 5 items, black would start at 6.
    const int ymc = 1;
    const int black = ymc + chunks(card.face->getYMCSupervisor());
    const int uvFirst = black + chunks(card.face->getBlackSupervisor());
    const int silverFirst = uvFirst + chunks(card.face->getOverlaySupervisor());
    const int tail = silverFirst + chunks(card.face->getSilverSupervisor());
    RecordingWriter complete;
    ASSERT_EQ(card.send(complete), 0);
    // The complete send confirms the computed indices: the tail is the last write, so there are
    // tail + 1 of them. If this failed, the cases below would hit the wrong panel.
    ASSERT_EQ(static_cast<int>(complete.writes.size()), tail + 1);

    struct Case
    {
        const char* name;
        int at;
        const char* message;
    };
    const Case cases[] = {
        {"head", 0, "[RAWPROCESSOR] [MtarFaceSupervisor::sendFace] [ERROR - Face head writing error]"},
        {"ymc", ymc, "[RAWPROCESSOR] [MtarFaceSupervisor::sendFace] [ERROR - YMC Panel processing error]"},
        {"black", black,
         "[RAWPROCESSOR] [MtarFaceSupervisor::sendFace] [ERROR - Black panel processing error]"},
        {"uv", uvFirst, "[RAWPROCESSOR] [MtarFaceSupervisor::sendFace] [ERROR - Uv panel processing error]"},
        {"silver", silverFirst,
         "[RAWPROCESSOR] [MtarFaceSupervisor::sendFace] [ERROR - Silver panel processing error]"},
        {"tail", tail, "[RAWPROCESSOR] [MtarFaceSupervisor::sendFace] [ERROR - Face tail writing error]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingWriter writer;
        // Cuts short the write with this index, so the failure falls on the first item of the
        // panel under test.
        writer.shortAt = c.at;
        LogCapture log(nuvprn::log::ERROR);
        EXPECT_EQ(card.send(writer), 61);
        EXPECT_THAT(log.text(), HasSubstr(c.message));
        // Nothing may follow the failed write: a failure at index 0 leaves one write, the head's
        // own.
        EXPECT_EQ(writer.writes.size(), static_cast<size_t>(c.at) + 1);
    }

    // A copy, because sendFace takes non-const pointers and kHead is constant.
    Bytes head = kHead;
    RecordingWriter writer;
    // A missing tail or head is refused up front with 61, before anything reaches the writer.
    EXPECT_EQ(card.face->sendFace(&writer, nullptr, head.data(), 3, nullptr, 0), 61);
    EXPECT_EQ(card.face->sendFace(&writer, nullptr, nullptr, 0, head.data(), 3), 61);
    EXPECT_TRUE(writer.writes.empty());
}

} // namespace

TEST(MtarFaceSupervisorTest, PageRotationTurnsTheFaceHalfATurn)
{
    const FaceImage image = sampleImage("logo.bmp");
    MontaroFace plain;
    MontaroFace rotated({{K::ROTATE_180, 1}});
    ASSERT_TRUE(plain.process(image));
    ASSERT_TRUE(rotated.process(image));
    // The rotation option has to show in the face's orientation as well as in its pixels.
    EXPECT_EQ(rotated.face->getFaceOrientation(), nuvprn::type::ORIENTATION_1);
    MonoDeviceSupervisor* a = plain.face->getYMCSupervisor();
    MonoDeviceSupervisor* b = rotated.face->getYMCSupervisor();
    const int w = static_cast<int>(plain.media.width);
    const int h = static_cast<int>(plain.media.height);
    int differing = 0;
    // Steps of 13 and 11 sample the whole area without visiting every dot.
    for (int x = 0; x < w; x += 13) {
        for (int y = 0; y < h; y += 11) {
            graphic::pixel::IPixel* p = a->getPixel(x, y);
            const std::vector<int> inkA{p->getY(), p->getM(), p->getC()};
            // A half turn maps (x, y) to (w - 1 - x, h - 1 - y), so the first dot of the plain
            // face is the last of the rotated one.
            p = b->getPixel(w - 1 - x, h - 1 - y);
            const std::vector<int> inkB{p->getY(), p->getM(), p->getC()};
            // Mismatches are counted, so a failure gives one number instead of a message for each
            // dot.
            differing += inkA != inkB ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    // Guards the check above: a blank or symmetric picture would pass it without any rotation, but
    // would then give equal output.
    EXPECT_NE(panelOutput(a), panelOutput(b));
}
