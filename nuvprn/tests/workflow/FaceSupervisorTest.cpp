// The standard family's face supervisor: panel rasters of colour and
// monochrome faces from the CR80 sample designs, the face stream written per
// panel (checked byte for byte against the panels' own output builders), the
// pixel levels of each job, resources that are missing or do not load, the
// colour profile, and short writes.

#include "workflow/face/FaceSupervisor.h"

#include "invariant/IGDInvariantProcessor.h"
#include "workflow/FaceDoubles.h"
#include <nuvprn/rectangle/GRect.h>
#include <nuvprn/rectangle/StdLGRect.h>

#include <nuvtest/Concurrency.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace nuvprn::processor::raw;
using nuvprn::test::binarySection;
using nuvprn::test::Bytes;
using nuvprn::test::bytesOf;
using nuvprn::test::FaceImage;
using nuvprn::test::inkDots;
using nuvprn::test::LogCapture;
using nuvprn::test::MemoryReader;
using nuvprn::test::panelOutput;
using nuvprn::test::RecordingWriter;
using nuvprn::test::sampleImage;
using testing::HasSubstr;
using testing::Not;
using workflow::MonoDeviceSupervisor;
using workflow::face::FaceResourceReader;
using workflow::face::FaceSupervisor;
using K = option::NuvGdiOptions;
namespace Data = datamanager::Data;

// Head and tail differ in a single letter, h or t, so an expected stream with the two swapped
// would not match.
const Bytes kHead = bytesOf("\033Sfront;h\r");
const Bytes kTail = bytesOf("\033Sfront;t\r");

// The left side is taken by value, so a chain such as kHead + x + y leaves kHead untouched and
// moves the growing buffer from one step to the next.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A null processor or a null text gives no bytes, so an expected stream can add an invariant
// without first asking whether the face has one. The text is taken up to its terminator, which is
// not part of the stream.
Bytes invariantOf(goperation::invariant::IGDInvariantProcessor* processor)
{
    const char* text = processor != nullptr ? processor->getInvariant() : nullptr;
    return text != nullptr ? Bytes(text, text + std::strlen(text)) : Bytes();
}

// One face of the standard CR80 card at 300 dpi.
struct StandardFace : nuvprn::test::FaceCard<FaceSupervisor>
{
    // The values are applied after the defaults of the base and before the face is built, so a
    // test's THRESHOLD of 60 replaces the 126 set there.
    explicit StandardFace(std::initializer_list<std::pair<const K::Keys, int>> values = {})
        : FaceCard(PrinterFamily::STANDARD_FAMILY, 300, 1016, 648, values, kHead, kTail)
    {
    }
};

// The expected stream is put together from the panels' own output after the face was sent, so this
// also requires that sending leaves the panel rasters as they were.
TEST(FaceSupervisorTest, ColourFaceIsWrittenPanelByPanelInBinarySections)
{
    StandardFace card({{K::BLACK_MANAGEMENT, 14}, {K::OVERLAY_MANAGEMENT, 21}});
    ASSERT_TRUE(card.process(sampleImage("photo.bmp")));
    EXPECT_EQ(card.option(K::INPUT_COLOR_MODE), 12);
    ASSERT_NE(card.face->getColorInvariant(), nullptr);
    ASSERT_NE(card.face->getMonoInvariant(), nullptr);

    RecordingWriter writer;
    ASSERT_EQ(card.send(writer), 0);
    const Bytes ymc = panelOutput(card.face->getYMCSupervisor());
    const Bytes black = panelOutput(card.face->getBlackSupervisor());
    const Bytes overlay = panelOutput(card.face->getOverlaySupervisor());
    // An empty panel adds no section to the expected stream. Without these three checks a face
    // that sent nothing for a panel could still match.
    ASSERT_FALSE(ymc.empty());
    ASSERT_FALSE(black.empty()) << "the photo's name lines are black";
    ASSERT_FALSE(overlay.empty());
    // The colour invariant stands before the YMC section and the mono invariant before the black
    // one, while the overlay section has no text of its own.
    const Bytes expected = kHead + invariantOf(card.face->getColorInvariant()) + binarySection(ymc) +
                           invariantOf(card.face->getMonoInvariant()) + binarySection(black) +
                           binarySection(overlay) + kTail;
    EXPECT_EQ(writer.all(), expected);
    // Head and tail must each arrive as one whole write, which the joined bytes alone would not
    // show.
    EXPECT_EQ(writer.writes.front(), kHead);
    EXPECT_EQ(writer.writes.back(), kTail);
    // The card passes the writer's own address as the context, and sendFace has to hand that
    // pointer on unchanged with each write.
    for (void* context : writer.contexts) {
        EXPECT_EQ(context, &writer);
    }
}

TEST(FaceSupervisorTest, MonochromeFaceSendsTheBlackPanelOnly)
{
    StandardFace card({{K::FACE_COLOR_MODE, 13}, {K::HALFTONING, 19}});
    ASSERT_TRUE(card.process(sampleImage("text.bmp")));
    // A monochrome face has no colour invariant at all, so the mono invariant follows the head
    // directly in the stream below.
    EXPECT_EQ(card.face->getColorInvariant(), nullptr);
    ASSERT_NE(card.face->getMonoInvariant(), nullptr);
    EXPECT_EQ(card.face->getBlackSupervisor()->getOrientation(), nuvprn::type::ORIENTATION_2);
    EXPECT_GT(inkDots(card.face->getBlackSupervisor()), 0);

    RecordingWriter writer;
    ASSERT_EQ(card.send(writer), 0);
    const Bytes black = panelOutput(card.face->getBlackSupervisor());
    ASSERT_FALSE(black.empty());
    EXPECT_EQ(writer.all(),
              kHead + invariantOf(card.face->getMonoInvariant()) + binarySection(black) + kTail);
}

// Halftoning 19 picks the thresholding operation for a colour image. A one-bit image is already
// reduced to dots, so the same setting must end in the standard operation, which the log names.
TEST(FaceSupervisorTest, OneBitImageOfAMonochromeFaceIsCopied)
{
    StandardFace card({{K::FACE_COLOR_MODE, 13}, {K::HALFTONING, 19}});
    const FaceImage bits = nuvprn::test::oneBitImage(sampleImage("text.bmp"));
    // The operation names are logged when the operations are allocated, at trace level, so the
    // capture has to start before the face is processed.
    LogCapture log(nuvprn::log::TRACE);
    ASSERT_TRUE(card.process(bits));
    const std::string text = log.text();
    // The option records the kind of image received: 13 here, against 12 for the 24-bit photo of a
    // colour face.
    EXPECT_EQ(card.option(K::INPUT_COLOR_MODE), 13);
    EXPECT_THAT(text, HasSubstr("ALLOC - NEW StandardRasterOperation"));
    EXPECT_THAT(text, Not(HasSubstr("ThresholdingRasterOperation")));
    EXPECT_GT(inkDots(card.face->getBlackSupervisor()), 0);
}

TEST(FaceSupervisorTest, HalftoningChoosesTheOperationOfAMonochromeFace)
{
    struct Case
    {
        int halftoning;
        const char* operation;
    };
    // The values 17 to 20 each have an operation of their own. The values 0 and 21 lie just
    // outside and fall back to the standard operation instead of failing the face.
    const Case cases[] = {
        {17, "DitheringRasterOperation"},    {18, "FloydRasterOperation"},
        {19, "ThresholdingRasterOperation"}, {20, "OrderedClusteredDotDitheringRasterOperation"},
        {0, "StandardRasterOperation"},      {21, "StandardRasterOperation"}};
    const FaceImage image = sampleImage("logo.bmp");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.halftoning);
        // The card is built before the capture starts, so the log searched below holds the lines
        // of processing and none from building the face.
        StandardFace card({{K::FACE_COLOR_MODE, 13}, {K::HALFTONING, c.halftoning}});
        LogCapture log(nuvprn::log::TRACE);
        ASSERT_TRUE(card.process(image));
        // The name is matched together with the text before and after it. Otherwise
        // "DitheringRasterOperation" would also be found inside
        // "OrderedClusteredDotDitheringRasterOperation" and the row for 17 could pass with the
        // operation of 20.
        EXPECT_THAT(log.text(),
                    HasSubstr(std::string("[GRasterOperationFactory::build] [MEM] [ALLOC - NEW ") +
                              c.operation + " \t"));
    }
}

TEST(FaceSupervisorTest, PixelLevelsAreTheFaceOwnAndLimitedTo255)
{
    struct Case
    {
        int threshold, black, dark;
        unsigned char wantThreshold, wantBlack, wantDark;
    };
    // The options are ints and the levels are single bytes, so values are limited to 0..255 and
    // not cut to their low byte: 256 must become 255 where a plain conversion gives 0, and -4 must
    // become 0 where it gives 252.
    const Case cases[] = {
        {126, 253, 200, 126, 253, 200}, {300, 1000, 256, 255, 255, 255}, {255, 0, -4, 255, 0, 0}};
    const FaceImage image = sampleImage("ramp.bmp");
    for (const Case& c : cases) {
        StandardFace card({{K::THRESHOLD, c.threshold}, {K::BLACK_LEVEL, c.black}, {K::DARK_LEVEL, c.dark}});
        ASSERT_TRUE(card.process(image));
        EXPECT_EQ(card.face->getPixelLevels().Threshold, c.wantThreshold) << c.threshold;
        EXPECT_EQ(card.face->getPixelLevels().BlackLevel, c.wantBlack) << c.black;
        EXPECT_EQ(card.face->getPixelLevels().DarkLevel, c.wantDark) << c.dark;
    }

    // Two jobs' faces in one process: processing one never moves the other's
    // threshold, so the same image gives each face its own black panel again.
    StandardFace light({{K::FACE_COLOR_MODE, 13}, {K::HALFTONING, 19}, {K::THRESHOLD, 60}});
    StandardFace dark({{K::FACE_COLOR_MODE, 13}, {K::HALFTONING, 19}, {K::THRESHOLD, 220}});
    ASSERT_TRUE(light.process(image));
    const Bytes lightPanel = panelOutput(light.face->getBlackSupervisor());
    ASSERT_TRUE(dark.process(image));
    const Bytes darkPanel = panelOutput(dark.face->getBlackSupervisor());
    // The two thresholds have to give different panels, or the comparison at the end would hold
    // even if both faces used one level.
    EXPECT_NE(lightPanel, darkPanel);
    EXPECT_EQ(light.face->getPixelLevels().Threshold, 60);
    // This third run comes after the face with 220. If the threshold were shared between faces,
    // the light face would now use 220 and its panel would differ from its first one.
    ASSERT_TRUE(light.process(image));
    EXPECT_EQ(panelOutput(light.face->getBlackSupervisor()), lightPanel);
}

TEST(FaceSupervisorTest, JobsOnTwoThreadsKeepTheirOwnLevels)
{
    // Two devices' jobs processed at the same time in one process: each face
    // thresholds with its own level, card after card.
    const FaceImage image = sampleImage("ramp.bmp");
    const int thresholds[] = {60, 220};
    Bytes alone[2];
    // The reference panels are made one after the other before any thread starts, so they cannot
    // be affected by a second job.
    for (int job = 0; job < 2; ++job) {
        StandardFace card({{K::FACE_COLOR_MODE, 13}, {K::HALFTONING, 19}, {K::THRESHOLD, thresholds[job]}});
        ASSERT_TRUE(card.process(image));
        alone[job] = panelOutput(card.face->getBlackSupervisor());
    }
    ASSERT_NE(alone[0], alone[1]);
    // Each job counts in its own element, so the threads share no counter, and the expectations
    // are checked after both are done.
    int mismatches[2] = {0, 0};
    // The image is shared but only read, since the card copies the pixels for each run. The face
    // belongs to one thread and is used for four cards in a row, so a level that changes between
    // cards is noticed too.
    nuvtest::runConcurrently(2, [&](int job) {
        StandardFace card({{K::FACE_COLOR_MODE, 13}, {K::HALFTONING, 19}, {K::THRESHOLD, thresholds[job]}});
        for (int cardNumber = 0; cardNumber < 4; ++cardNumber) {
            // A card that fails to process counts as a mismatch as well, and its panel is then not
            // compared.
            if (!card.process(image) || panelOutput(card.face->getBlackSupervisor()) != alone[job]) {
                ++mismatches[job];
            }
        }
    });
    EXPECT_EQ(mismatches[0], 0);
    EXPECT_EQ(mismatches[1], 0);
}

// Value 14 takes the black points of the whole card, which gives the reference count that the runs
// with value 15 are measured against.
TEST(FaceSupervisorTest, TextInBlackWithoutRectanglesExtractsTheWholeCardAndSendsNoBlack)
{
    const FaceImage image = sampleImage("photo.bmp");
    StandardFace all({{K::BLACK_MANAGEMENT, 14}});
    ASSERT_TRUE(all.process(image));
    const int everyBlackPoint = inkDots(all.face->getBlackSupervisor());
    ASSERT_GT(everyBlackPoint, 0);

    StandardFace card({{K::BLACK_MANAGEMENT, 15}});
    graphic::rectangle::StdLGRect none;
    ASSERT_TRUE(card.process(image, &none));
    // With an empty rectangle list the black points are still extracted into the panel, but the
    // option is set to 0. Sending goes by the option, so the stream has neither the mono invariant
    // nor a black section although the panel holds ink.
    EXPECT_EQ(card.option(K::BLACK_MANAGEMENT), 0);
    EXPECT_EQ(inkDots(card.face->getBlackSupervisor()), everyBlackPoint);
    RecordingWriter writer;
    ASSERT_EQ(card.send(writer), 0);
    EXPECT_EQ(writer.all(), kHead + invariantOf(card.face->getColorInvariant()) +
                                binarySection(panelOutput(card.face->getYMCSupervisor())) + kTail);

    // With a rectangle the black points come from inside it only (or from
    // outside it when the rectangles are excluded regions).
    StandardFace inside({{K::BLACK_MANAGEMENT, 15}});
    graphic::rectangle::StdLGRect one;
    // The rectangle spans the card's width of 1016 and 324, half of its 648 rows, so the design
    // has black points on both sides of the border.
    one.Add(new graphic::rectangle::GRect(0, 0, 1016, 324, 0, 0));
    ASSERT_TRUE(inside.process(image, &one));
    EXPECT_EQ(inside.option(K::BLACK_MANAGEMENT), 15);
    const int insideDots = inkDots(inside.face->getBlackSupervisor());

    // The same rectangle is used with region mode 47, which turns it from the area to extract into
    // the area to leave out.
    StandardFace outside({{K::BLACK_MANAGEMENT, 15}, {K::REGION_PRINTING_MODE, 47}});
    graphic::rectangle::StdLGRect excluded;
    excluded.Add(new graphic::rectangle::GRect(0, 0, 1016, 324, 0, 0));
    ASSERT_TRUE(outside.process(image, &excluded));
    const int outsideDots = inkDots(outside.face->getBlackSupervisor());
    // Both parts must hold some ink, or a face that ignored the rectangle in one mode could still
    // reach the right sum.
    EXPECT_GT(insideDots, 0);
    EXPECT_GT(outsideDots, 0);
    // The two runs split the reference exactly: a point on the border that was lost or counted in
    // both would change the sum.
    EXPECT_EQ(insideDots + outsideDots, everyBlackPoint);
}

TEST(FaceSupervisorTest, BlackFromBitmapComesThroughTheBlackReader)
{
    StandardFace card({{K::BLACK_MANAGEMENT, 16}});
    MemoryReader black;
    // A row of 1016 one-bit pixels takes 127 bytes and is padded to 128, so 40 dark rows are 5120
    // zero bytes at the start of the bitmap.
    black.data[Data::BMP_1] = card.oneBitCard(40);
    card.face->setResourceReader(FaceResourceReader::Black, &black);
    ASSERT_TRUE(card.process(sampleImage("fullbleed.bmp")));
    // The bitmap is asked for once and with the one-bit type, so no other type is tried first.
    EXPECT_EQ(black.asked, std::vector<Data::DataType>{Data::BMP_1});
    // All 40640 dots come from the bitmap: 40 full rows. The padding byte of each row must not be
    // counted, and the design itself must add nothing.
    EXPECT_EQ(inkDots(card.face->getBlackSupervisor()), 40 * 1016);
}

// The panels filled from a resource bitmap: the management value that asks
// for it, the reader slot, the data type read and the reading operation.
struct BitmapPanel
{
    const char* name;
    K::Keys key;
    int value;
    FaceResourceReader slot;
    Data::DataType type;
    const char* operation;
};
// Both overlays use management value 22 but have their own option key and reader slot. The UV
// panel is the one that reads a bitmap of one byte per pixel, BMP_8, instead of a one-bit one.
const BitmapPanel kBitmapPanels[] = {
    {"black", K::BLACK_MANAGEMENT, 16, FaceResourceReader::Black, Data::BMP_1, "runMonochromeProcessing"},
    {"overlay", K::OVERLAY_MANAGEMENT, 22, FaceResourceReader::Overlay, Data::BMP_1, "runOverlayProcessing"},
    {"second overlay", K::OVERLAY_SECOND_MANAGEMENT, 22, FaceResourceReader::SecondOverlay, Data::BMP_1,
     "runOverlaySecondProcessing"},
    {"uv", K::UV_MANAGEMENT, 24, FaceResourceReader::Uv, Data::BMP_8, "runUvProcessing"},
};

TEST(FaceSupervisorTest, MissingOrUnreadableResourcesFailTheFace)
{
    const FaceImage image = sampleImage("logo.bmp");
    for (const BitmapPanel& c : kBitmapPanels) {
        SCOPED_TRACE(c.name);
        // With no reader set the face fails, but the management value stays as it was. This
        // differs from a bitmap that was read and did not load, which sets the value to 0.
        StandardFace noReader({{c.key, c.value}});
        EXPECT_FALSE(noReader.process(image));
        EXPECT_EQ(noReader.option(c.key), c.value);

        StandardFace empty({{c.key, c.value}});
        // A reader without data answers null and size 0, which must fail the face in the same way
        // as no reader.
        MemoryReader reader;
        empty.face->setResourceReader(c.slot, &reader);
        LogCapture log(nuvprn::log::WARNING);
        EXPECT_FALSE(empty.process(image));
        EXPECT_THAT(log.text(), HasSubstr(std::string("[RAWPROCESSOR] [FaceSupervisor::") + c.operation +
                                          "] [WARNING - Failed (reading external data)]"));
        // The single entry shows that the right type was asked for and that the read was not tried
        // again.
        EXPECT_EQ(reader.asked, std::vector<Data::DataType>{c.type});
    }
    // A management value outside its table fails the face too.
    StandardFace odd({{K::OVERLAY_MANAGEMENT, 5}});
    EXPECT_FALSE(odd.process(image));
}

TEST(FaceSupervisorTest, BitmapThatDoesNotLoadSwitchesItsPanelOff)
{
    const FaceImage image = sampleImage("logo.bmp");
    for (const BitmapPanel& c : kBitmapPanels) {
        SCOPED_TRACE(c.name);
        StandardFace card({{c.key, c.value}});
        MemoryReader reader;
        // A one-bit card needs 128 * 648 = 82944 bytes and a UV card 1016 * 648 = 658368, so 16
        // bytes are too few for both kinds. The reader does return data here, so the failure comes
        // from loading and not from reading.
        reader.data[c.type] = Bytes(16, 0xFF); // far less than a card
        card.face->setResourceReader(c.slot, &reader);
        EXPECT_FALSE(card.process(image));
        // The value is reset although processing reports failure, and this reset is what lets the
        // face be sent below without the panel.
        EXPECT_EQ(card.option(c.key), 0);

        // The same face is sent later without that panel.
        RecordingWriter writer;
        ASSERT_EQ(card.send(writer), 0);
        // The YMC raster is already there when the bitmap fails, so it is sent in full. For the
        // black panel the mono invariant disappears together with the section.
        EXPECT_EQ(writer.all(), kHead + invariantOf(card.face->getColorInvariant()) +
                                    binarySection(panelOutput(card.face->getYMCSupervisor())) + kTail);
    }
}

TEST(FaceSupervisorTest, OverlayFromBitmapIsSent)
{
    StandardFace card({{K::OVERLAY_MANAGEMENT, 22}, {K::OVERLAY_SECOND_MANAGEMENT, 22}});
    MemoryReader overlay;
    // The two overlays get different numbers of dark rows, 100 and 10, so readers or panels that
    // were mixed up would show in the dot counts: 101600 against 10160.
    overlay.data[Data::BMP_1] = card.oneBitCard(100);
    MemoryReader second;
    second.data[Data::BMP_1] = card.oneBitCard(10);
    card.face->setResourceReader(FaceResourceReader::Overlay, &overlay);
    card.face->setResourceReader(FaceResourceReader::SecondOverlay, &second);
    ASSERT_TRUE(card.process(sampleImage("logo.bmp")));
    EXPECT_EQ(inkDots(card.face->getOverlaySupervisor()), 100 * 1016);
    EXPECT_EQ(inkDots(card.face->getOverlaySecondSupervisor()), 10 * 1016);

    RecordingWriter writer;
    ASSERT_EQ(card.send(writer), 0);
    // No black panel is in use here, so the overlay sections follow the YMC section directly,
    // without a mono invariant between them.
    EXPECT_EQ(writer.all(), kHead + invariantOf(card.face->getColorInvariant()) +
                                binarySection(panelOutput(card.face->getYMCSupervisor())) +
                                binarySection(panelOutput(card.face->getOverlaySupervisor())) +
                                binarySection(panelOutput(card.face->getOverlaySecondSupervisor())) + kTail);
}

TEST(FaceSupervisorTest, UvPremiumSendsTheUvPanelAfterTheBlackPanel)
{
    const Bytes retransfer = bytesOf("<RETRANSFER>\033Sret;;N\r\033Si;f\r</RETRANSFER>");
    for (int premium : {0, 1}) {
        SCOPED_TRACE(premium);
        StandardFace card({{K::BLACK_MANAGEMENT, 14}, {K::UV_MANAGEMENT, 24}, {K::UV_PREMIUM, premium}});
        MemoryReader uv;
        // A byte of 0xFF means no UV at that pixel, so the bitmap starts out blank and the next
        // step marks the first 30 rows, 30480 bytes, with 0x00.
        uv.data[Data::BMP_8] = Bytes(card.media.pixelCount, 0xFF);
        std::fill_n(uv.data[Data::BMP_8].begin(), 1016 * 30, 0x00);
        card.face->setResourceReader(FaceResourceReader::Uv, &uv);
        ASSERT_TRUE(card.process(sampleImage("photo.bmp")));

        RecordingWriter writer;
        ASSERT_EQ(card.send(writer), 0);
        // The stream is built in pieces because the option changes their order and not their
        // content. The mono invariant belongs to the black piece and moves with it.
        const Bytes colour = kHead + invariantOf(card.face->getColorInvariant()) +
                             binarySection(panelOutput(card.face->getYMCSupervisor()));
        const Bytes black = invariantOf(card.face->getMonoInvariant()) +
                            binarySection(panelOutput(card.face->getBlackSupervisor()));
        const Bytes uvPanel = panelOutput(card.face->getUvSupervisor());
        ASSERT_FALSE(uvPanel.empty());
        // With UV premium the UV section goes last, after the black panel and the retransfer text.
        // Without it the UV section stands between the YMC section and the mono invariant, and no
        // retransfer text is written.
        if (premium == 1) {
            EXPECT_EQ(writer.all(), colour + black + retransfer + binarySection(uvPanel) + kTail);
        } else {
            EXPECT_EQ(writer.all(), colour + binarySection(uvPanel) + black + kTail);
        }
    }
}

TEST(FaceSupervisorTest, UvPremiumWritesTheRetransferTextOnlyWhenTheUvPanelHasOutput)
{
    const Bytes retransfer = bytesOf("<RETRANSFER>\033Sret;;N\r\033Si;f\r</RETRANSFER>");
    // A whole-face UV panel, and a UV bitmap without any UV.
    for (int management : {23, 24}) {
        SCOPED_TRACE(management);
        StandardFace card({{K::UV_MANAGEMENT, management}, {K::UV_PREMIUM, 1}});
        MemoryReader uv;
        uv.data[Data::BMP_8] = Bytes(card.media.pixelCount, 0xFF);
        card.face->setResourceReader(FaceResourceReader::Uv, &uv);
        ASSERT_TRUE(card.process(sampleImage("photo.bmp")));
        const Bytes uvPanel = panelOutput(card.face->getUvSupervisor());
        RecordingWriter writer;
        ASSERT_EQ(card.send(writer), 0);
        const Bytes colour = kHead + invariantOf(card.face->getColorInvariant()) +
                             binarySection(panelOutput(card.face->getYMCSupervisor()));
        // The expected stream depends on what the UV panel gives: the retransfer text and the
        // section are written together or both left out, so the text never stands without a panel
        // after it.
        EXPECT_EQ(writer.all(),
                  colour + (uvPanel.empty() ? Bytes() : retransfer + binarySection(uvPanel)) + kTail);
        // Only the blank bitmap is required to give an empty panel. For the whole-face panel the
        // comparison above holds with or without output.
        if (management == 24) {
            EXPECT_TRUE(uvPanel.empty());
        }
    }
}

TEST(FaceSupervisorTest, PanelWithoutOutputWritesNothingAndCountsAsSent)
{
    // No black in the saturated design: the black panel has no output.
    StandardFace card({{K::BLACK_MANAGEMENT, 14}});
    ASSERT_TRUE(card.process(sampleImage("fullbleed.bmp")));
    // The size starts at 1 so that the 0 required below must have been stored by panelOutput. If
    // the panel gave no builder, the variable would keep its 1, and that case would not pass for a
    // panel with zero bytes.
    unsigned size = 1;
    EXPECT_TRUE(panelOutput(card.face->getBlackSupervisor(), &size).empty());
    ASSERT_EQ(size, 0u);
    RecordingWriter writer;
    ASSERT_EQ(card.send(writer), 0);
    const Bytes all = writer.all();
    // The mono invariant is still written although no black section follows it: it depends on the
    // black panel being asked for, not on the panel having output.
    EXPECT_EQ(all, kHead + invariantOf(card.face->getColorInvariant()) +
                       binarySection(panelOutput(card.face->getYMCSupervisor())) +
                       invariantOf(card.face->getMonoInvariant()) + kTail);
}

TEST(FaceSupervisorTest, PanelWhoseOutputCannotBeBuiltFailsTheFace)
{
    StandardFace card;
    // Processing has to succeed first, so that the failure expected below can only come from
    // building the output.
    ASSERT_TRUE(card.process(sampleImage("photo.bmp")));
    // The panels were built for the card; a media grown since asks more
    // than they hold, so no output builder can be initialised.
    card.media.setSize(card.media.width * 2, card.media.height);
    LogCapture log(nuvprn::log::ERROR);
    RecordingWriter writer;
    // The panels refer to card.media by address, so they meet the doubled width as soon as the
    // face is sent, with no new processing in between.
    EXPECT_NE(card.send(writer), 0);
    EXPECT_THAT(log.text(), HasSubstr("[ERROR - the panel's output cannot be built]"));
}

TEST(FaceSupervisorTest, LegacyDriverWritesBareChunksWithoutInvariantUvOrSecondOverlay)
{
    StandardFace card({{K::BLACK_MANAGEMENT, 14},
                       {K::OVERLAY_MANAGEMENT, 21},
                       {K::OVERLAY_SECOND_MANAGEMENT, 21},
                       {K::UV_MANAGEMENT, 23}});
    // The flag is set before processing, so both steps, processing and sending, run as for the
    // legacy driver.
    card.face->setIsLegacyDriver(true);
    ASSERT_TRUE(card.process(sampleImage("photo.bmp")));
    RecordingWriter writer;
    ASSERT_EQ(card.send(writer), 0);
    // The second overlay and the UV panel are asked for in the options and must still be missing.
    // What remains is the raw output of three panels between head and tail.
    EXPECT_EQ(writer.all(), kHead + panelOutput(card.face->getYMCSupervisor()) +
                                panelOutput(card.face->getBlackSupervisor()) +
                                panelOutput(card.face->getOverlaySupervisor()) + kTail);
    // The comparison above would also hold if the panels' own output contained the marker, so its
    // absence is checked separately.
    const Bytes all = writer.all();
    const std::string text(all.begin(), all.end());
    EXPECT_THAT(text, Not(HasSubstr("<BINARY")));
}

TEST(FaceSupervisorTest, ShortWritesFailTheFaceWithTheirMessage)
{
    // Panel shifts at fixed positions: both invariant texts are written.
    StandardFace card({{K::BLACK_MANAGEMENT, 14},
                       {K::OVERLAY_MANAGEMENT, 21},
                       {K::OVERLAY_SECOND_MANAGEMENT, 21},
                       {K::MONO_PANEL_MANAGEMENT, 2},
                       {K::MONO_PANEL_SHIFT_XS, 12}});
    ASSERT_TRUE(card.process(sampleImage("photo.bmp")));
    // A complete send serves as the map of the stream. Sending the same card again repeats the
    // same writes, so an index found here names the same write in each later run.
    RecordingWriter complete;
    ASSERT_EQ(card.send(complete), 0);
    const std::vector<Bytes>& writes = complete.writes;
    const Bytes colourInvariant = invariantOf(card.face->getColorInvariant());
    const Bytes monoInvariant = invariantOf(card.face->getMonoInvariant());
    // An empty invariant would leave no write to cut short, and the two invariant cases below
    // would have nothing to test.
    ASSERT_FALSE(colourInvariant.empty());
    ASSERT_FALSE(monoInvariant.empty());

    // The position of each kind of write in the complete face.
    auto indexOf = [&](const Bytes& bytes, size_t from) {
        for (size_t i = from; i < writes.size(); ++i) {
            if (writes[i] == bytes) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << "write not found";
        return -1;
    };
    // The marker contains the panel's size, which differs between panels, so it is found by its
    // beginning. Calling rfind with position 0 compares at the start of the text only. If nothing
    // is found the test fails, and the -1 returned would cut no write.
    auto firstWith = [&](const std::string& prefix, size_t from) {
        for (size_t i = from; i < writes.size(); ++i) {
            if (std::string(writes[i].begin(), writes[i].end()).rfind(prefix, 0) == 0) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << prefix << " not found";
        return -1;
    };
    // Each search begins at or after the position found before it. This matters because the end
    // marker is the same text for every panel: searching from the YMC marker gives the YMC
    // section's own end.
    const int colourInv = indexOf(colourInvariant, 0);
    const int ymcMarker = firstWith("<BINARY Size=", 0);
    // The first chunk of the output is written directly after the marker.
    const int ymcChunk = ymcMarker + 1;
    const int ymcEnd = indexOf(bytesOf("</BINARY>"), static_cast<size_t>(ymcMarker));
    const int monoInv = indexOf(monoInvariant, static_cast<size_t>(ymcEnd));
    const int blackMarker = firstWith("<BINARY Size=", static_cast<size_t>(monoInv));
    // The search starts one position later, since the black marker has the same prefix and would
    // be found again.
    const int overlayMarker = firstWith("<BINARY Size=", static_cast<size_t>(blackMarker + 1));
    const int secondMarker = firstWith("<BINARY Size=", static_cast<size_t>(overlayMarker + 1));
    const int tail = static_cast<int>(writes.size()) - 1;

    struct Case
    {
        const char* name;
        int at;
        int result;
        const char* message;
    };
    // A short head, panel or tail ends the face with 61. A short invariant gives a warning and the
    // result 0, because the face goes on without that text being complete.
    const Case cases[] = {
        {"head", 0, 61, "[RAWPROCESSOR] [FaceSupervisor::sendFace] [ERROR - Face head writing error]"},
        {"colour invariant", colourInv, 0,
         "[RAWPROCESSOR] [FaceSupervisor::sendFace] [WARNING - Unable to send graphical color invariant]"},
        {"ymc marker", ymcMarker, 61,
         "[RAWPROCESSOR] [FaceSupervisor::sendFace] [ERROR - YMC Panel processing error]"},
        {"ymc chunk", ymcChunk, 61,
         "[RAWPROCESSOR] [FaceSupervisor::sendFace] [ERROR - YMC Panel processing error]"},
        {"ymc end", ymcEnd, 61,
         "[RAWPROCESSOR] [FaceSupervisor::sendFace] [ERROR - YMC Panel processing error]"},
        {"mono invariant", monoInv, 0,
         "[RAWPROCESSOR] [FaceSupervisor::sendFace] [WARNING - Unable to send graphical mono invariant]"},
        {"black", blackMarker, 61,
         "[RAWPROCESSOR] [FaceSupervisor::sendFace] [ERROR - Black panel processing error]"},
        {"overlay", overlayMarker, 61,
         "[RAWPROCESSOR] [FaceSupervisor::sendFace] [ERROR - Overlay panel processing error]"},
        {"second overlay", secondMarker, 61,
         "[RAWPROCESSOR] [FaceSupervisor::sendFace] [ERROR - Overlay second panel processing error]"},
        {"tail", tail, 61, "[RAWPROCESSOR] [FaceSupervisor::sendFace] [ERROR - Face tail writing error]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingWriter writer;
        // The chosen write takes one byte less than asked. With a cut at write 3, four writes must
        // be recorded if the face fails there, the short one included.
        writer.shortAt = c.at;
        LogCapture log(nuvprn::log::WARNING);
        EXPECT_EQ(card.send(writer), c.result);
        EXPECT_THAT(log.text(), HasSubstr(c.message));
        // Nothing is written after a failure; what was written stays.
        EXPECT_EQ(writer.writes.size(), c.result == 0 ? writes.size() : static_cast<size_t>(c.at) + 1);
    }
}

TEST(FaceSupervisorTest, MissingHeadTailOrWriterFailsAtOnce)
{
    StandardFace card;
    ASSERT_TRUE(card.process(sampleImage("logo.bmp")));
    Bytes head = kHead;
    Bytes tail = kTail;
    // The legacy and the standard way of sending must both refuse the same arguments, so all calls
    // are made once for each.
    for (bool legacy : {false, true}) {
        card.face->setIsLegacyDriver(legacy);
        RecordingWriter writer;
        EXPECT_EQ(card.face->sendFace(&writer, nullptr, nullptr, 3, tail.data(), 3), 61);
        // Here the head is valid and only the tail is missing. The check on the writer further
        // down then requires that the arguments are all looked at before the head is written.
        EXPECT_EQ(card.face->sendFace(&writer, nullptr, head.data(), 3, nullptr, 3), 61);
        EXPECT_EQ(card.face->sendFace(nullptr, nullptr, head.data(), 3, tail.data(), 3), 61);
        // A negative length counts as a missing head even though the pointer itself is valid.
        EXPECT_EQ(card.face->sendFace(&writer, nullptr, head.data(), -1, tail.data(), 3), 61);
        EXPECT_TRUE(writer.writes.empty());
        // A null panel is an error for ProcessSupervisor, unlike a panel without output, which
        // counts as sent.
        EXPECT_FALSE(card.face->ProcessSupervisor(&writer, nullptr, nullptr));
    }
}

TEST(FaceSupervisorTest, ColourProfileConvertsTheImageIsIgnoredOrFailsTheFace)
{
    const FaceImage image = sampleImage("photo.bmp");
    StandardFace plain;
    ASSERT_TRUE(plain.process(image));
    // This output without a profile is the reference: a converted image must differ from it, and
    // an ignored profile must give exactly the same bytes.
    const Bytes unprofiled = panelOutput(plain.face->getYMCSupervisor());

    MemoryReader profile;
    profile.data[Data::COLOR_PROFILE] =
        nuvprn::test::readFile(std::string(NUVPRN_SAMPLES_DIR) + "/card-lut.icc");
    // readFile gives no bytes for a file it cannot open, which the face would take for a reader
    // without a profile. The check keeps a missing sample apart from a fault in processing.
    ASSERT_FALSE(profile.data[Data::COLOR_PROFILE].empty());
    // Mode 35 uses the driver's profile and mode 2 a custom one. With a usable profile both must
    // convert the image, so the modes differ only in the failing cases further down.
    for (int mode : {35, 2}) {
        SCOPED_TRACE(mode);
        StandardFace card({{K::COLOR_PROFILE_MODE, mode}, {K::COLOR_PROFILE_RENDERING, 37}});
        card.face->setResourceReader(FaceResourceReader::ColorProfile, &profile);
        LogCapture log(nuvprn::log::WARNING);
        ASSERT_TRUE(card.process(image));
        EXPECT_THAT(log.text(), Not(HasSubstr("Color profile ignored")));
        EXPECT_NE(panelOutput(card.face->getYMCSupervisor()), unprofiled);
    }

    // Without a profile reader, or with a reader that has no profile, the
    // driver's profile is left out and the image goes on unchanged; a custom
    // profile that was asked for fails the face.
    MemoryReader empty;
    struct Case
    {
        const char* name;
        int mode;
        MemoryReader* reader;
        const char* reason;
    };
    // The reason logged depends on the reader and not on the mode: no reader at all, or a reader
    // without data. The mode then decides what this means for the face.
    const Case cases[] = {
        {"no reader", 35, nullptr,
         "[RAWPROCESSOR] [FaceSupervisor::runColorProfileProcessing] [Invalid data or parameters]"},
        {"no profile", 35, &empty,
         "[RAWPROCESSOR] [FaceSupervisor::runColorProfileProcessing] [Invalid color profile data]"},
        {"no custom reader", 2, nullptr,
         "[RAWPROCESSOR] [FaceSupervisor::runColorProfileProcessing] [Invalid data or parameters]"},
        {"no custom profile", 2, &empty,
         "[RAWPROCESSOR] [FaceSupervisor::runColorProfileProcessing] [Invalid color profile data]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandardFace card({{K::COLOR_PROFILE_MODE, c.mode}});
        if (c.reader != nullptr) {
            card.face->setResourceReader(FaceResourceReader::ColorProfile, c.reader);
        }
        LogCapture log(nuvprn::log::WARNING);
        const bool custom = c.mode == 2;
        // The same missing profile lets the face go on in mode 35 and fails it in mode 2.
        ASSERT_EQ(card.process(image), !custom);
        const std::string text = log.text();
        EXPECT_THAT(text, HasSubstr(c.reason));
        if (custom) {
            EXPECT_THAT(text,
                        HasSubstr("[ERROR - the custom color profile asked for cannot be read: the face "
                                  "is not printed]"));
            // A face that failed has no finished panel to compare with the reference, so the
            // custom cases end here.
            continue;
        }
        EXPECT_THAT(
            text,
            HasSubstr("[RAWPROCESSOR] [FaceSupervisor::runMainGraphicalProcessing] [Color profile ignored]"));
        EXPECT_EQ(panelOutput(card.face->getYMCSupervisor()), unprofiled);
    }
}

TEST(FaceSupervisorTest, ColourProfileSkipsAnImageShorterThanItsPixels)
{
    StandardFace card({{K::COLOR_PROFILE_MODE, 35}});
    MemoryReader profile;
    profile.data[Data::COLOR_PROFILE] =
        nuvprn::test::readFile(std::string(NUVPRN_SAMPLES_DIR) + "/card-rgb.icc");
    card.face->setResourceReader(FaceResourceReader::ColorProfile, &profile);
    // An image of 4 by 4 pixels at three bytes each needs 48 bytes, and this one has 47, the
    // longest length that is still too short.
    Bytes image(4 * 4 * 3 - 1, 0x40);
    const Bytes before = image;
    // The method takes the address of the pointer, which lets it put another buffer in its place.
    // The test therefore keeps its own variable and later checks that it still points to the
    // image.
    unsigned char* data = image.data();
    LogCapture log(nuvprn::log::WARNING);
    // An image of the wrong length is reported as a warning and returns true, so the face is not
    // failed by it.
    EXPECT_TRUE(card.face->runColorProfileProcessing(&data, static_cast<unsigned>(image.size()), 4, 4));
    EXPECT_THAT(log.text(), HasSubstr("[RAWPROCESSOR] [FaceSupervisor::runColorProfileProcessing] [Invalid "
                                      "graphical data format - Color profile ignored]"));
    EXPECT_EQ(data, image.data());
    EXPECT_EQ(image, before);
    // The length is checked before the profile is read, so the reader must not have been asked for
    // anything.
    EXPECT_TRUE(profile.asked.empty());
}

} // namespace

namespace {

// A copy of the design turned by a quarter (columns become rows).
FaceImage transposed(const FaceImage& image)
{
    FaceImage out;
    out.width = image.height;
    out.height = image.width;
    out.depth = image.depth;
    // Rows of three-byte pixels are padded to a multiple of four: a width of 5 gives 15 bytes and
    // a stride of 16. The turned image has another width, so it needs a stride of its own.
    const unsigned stride = (image.width * 3 + 3) / 4 * 4;
    const unsigned outStride = (out.width * 3 + 3) / 4 * 4;
    out.pixels.assign(static_cast<size_t>(outStride) * out.height, 0);
    for (unsigned y = 0; y < image.height; ++y) {
        for (unsigned x = 0; x < image.width; ++x) {
            // The pixel at (x, y) goes to (y, x). Swapping the two also mirrors the design, which
            // does no harm because the faces compared with each other are given the same portrait.
            std::copy_n(&image.pixels[y * stride + 3 * x], 3, &out.pixels[x * outStride + 3 * y]);
        }
    }
    return out;
}

// The YMC panel's ink at (x, y).
std::vector<int> inkAt(MonoDeviceSupervisor* panel, int x, int y)
{
    // The three values are copied out at once, so a later getPixel call cannot change a result
    // that is still to be compared.
    graphic::pixel::IPixel* p = panel->getPixel(x, y);
    return {p->getY(), p->getM(), p->getC()};
}

// Whether panel b holds panel a turned by half a turn.
void expectHalfTurn(MonoDeviceSupervisor* a, MonoDeviceSupervisor* b)
{
    const int w = static_cast<int>(a->getMedia()->width);
    const int h = static_cast<int>(a->getMedia()->height);
    int differing = 0;
    // The steps of 7 and 5 sample the panel, 146 * 130 = 18980 positions on a card of 1016 by 648.
    // Differences are counted, so a wrong turn gives one failure and not thousands.
    for (int x = 0; x < w; x += 7) {
        for (int y = 0; y < h; y += 5) {
            // Half a turn maps a point to its opposite from the far corner: on this card (7, 5) is
            // compared with (1008, 642).
            differing += inkAt(a, x, y) != inkAt(b, w - 1 - x, h - 1 - y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    // The same position is compared without turning it and must differ. On a blank or symmetric
    // design the count above would be 0 even if nothing had been turned.
    EXPECT_NE(inkAt(a, 3, 3), inkAt(b, 3, 3)) << "the design is not symmetric";
}

} // namespace

TEST(FaceSupervisorTest, PageRotationTurnsTheFaceHalfATurn)
{
    const FaceImage image = sampleImage("photo.bmp");
    StandardFace plain;
    StandardFace rotated({{K::ROTATE_180, 1}});
    ASSERT_TRUE(plain.process(image));
    ASSERT_TRUE(rotated.process(image));
    // The half turn leads from orientation 0 to 1 for a design that lies like the card and,
    // further down, from 2 to 3 for a portrait one.
    EXPECT_EQ(plain.face->getFaceOrientation(), nuvprn::type::ORIENTATION_0);
    EXPECT_EQ(rotated.face->getFaceOrientation(), nuvprn::type::ORIENTATION_1);
    expectHalfTurn(plain.face->getYMCSupervisor(), rotated.face->getYMCSupervisor());

    // A portrait design is turned onto the card; a landscape request reads it
    // from the other end.
    const FaceImage portrait = transposed(image);
    // No option asks for this turn: the portrait shape of the image alone leads to orientation 2.
    StandardFace turned;
    StandardFace landscape({{K::ORIENTATION_CC90, 1}});
    ASSERT_TRUE(turned.process(portrait));
    ASSERT_TRUE(landscape.process(portrait));
    EXPECT_EQ(turned.face->getFaceOrientation(), nuvprn::type::ORIENTATION_2);
    expectHalfTurn(turned.face->getYMCSupervisor(), landscape.face->getYMCSupervisor());
    StandardFace upsideDown({{K::ROTATE_180, 1}});
    ASSERT_TRUE(upsideDown.process(portrait));
    EXPECT_EQ(upsideDown.face->getFaceOrientation(), nuvprn::type::ORIENTATION_3);
}

TEST(FaceSupervisorTest, InvariantsMeasureThePanelsOfTheFace)
{
    // The colour statistics follow the design the YMC panel holds.
    StandardFace photo;
    StandardFace saturated;
    ASSERT_TRUE(photo.process(sampleImage("photo.bmp")));
    ASSERT_TRUE(saturated.process(sampleImage("fullbleed.bmp")));
    const Bytes a = invariantOf(photo.face->getColorInvariant());
    const Bytes b = invariantOf(saturated.face->getColorInvariant());
    // Two empty texts would be equal, but an empty one beside a filled one would pass the next
    // check, so the first is required to have content.
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    // The next card of the face is measured afresh.
    ASSERT_TRUE(photo.process(sampleImage("fullbleed.bmp")));
    // The face that held the photo must now give the same text as a face that never saw it.
    // Statistics left over from the first card would make the two differ.
    EXPECT_EQ(invariantOf(photo.face->getColorInvariant()), b);
}
