// The raw job processor over test doubles of its later stages: refusals, the
// page header and copy count, media size, binding of resource bundles to the
// reader slots, faces, tracks, passthrough data, rectangles and the end of the
// document.

#include "BundleBytes.h"

#include "processor/FakeParts.h"
#include <nuvprn/bundle/BufferBundleEncoder.h>

#include "log/PixelTracker.h"
#include "processor/RawProcessor.h"
#include "writer/PrnWriter.h"
#include <nuvprn/processor/JobProcessorFactory.h>

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <string>

namespace {

using nuvprn::bundle::Bundle;
using nuvprn::processor::raw::PrinterFamily;
using nuvprn::processor::raw::RawProcessor;
using nuvprn::processor::raw::input::IResourceReader;
using nuvprn::test::Bytes;
using nuvprn::test::PartsLog;

using enum nuvprn::bundle::BufferBundleEncoder::DeclarationType;

// Members are destroyed in reverse order of declaration, so the processor, declared last, goes
// first. Its destructor still writes to the writer and may use the borrowed bundles, so it must
// stay below them. The log comes first because the constructor passes it on to the fake parts.
class RawProcessorTest : public testing::Test
{
protected:
    // The log is shared between the fixture and the fake parts. Tests use it both to set what the
    // parts answer and to read what the processor did with them, even after the processor is gone.
    RawProcessorTest()
        : log_(std::make_shared<PartsLog>()),
          processor_(std::make_unique<RawProcessor>(PrinterFamily::STANDARD_FAMILY,
                                                    std::make_shared<nuvprn::test::FakeParts>(log_)))
    {
        EXPECT_EQ(processor_->initialize(&writer_), 0);
    }

    // A bundle over bytes that the fixture keeps alive.
    Bundle* bundle(std::uint32_t type, const Bytes& payload)
    {
        // The bundle only borrows its bytes, so both are kept in deques: adding another element at
        // the end leaves the earlier ones where they are, and pointers returned before remain
        // valid.
        bytes_.push_back(nuvprn::test::record(type, payload));
        bundles_.push_back(std::make_unique<Bundle>(
            bytes_.back().data(), static_cast<unsigned>(bytes_.back().size()), Bundle::BORROWED));
        return bundles_.back().get();
    }
    // String literals end up here, since a literal converts to a string but not to a byte vector.
    // The terminating zero of a literal is not part of the payload: "x" gives one byte.
    Bundle* bundle(std::uint32_t type, const std::string& payload)
    {
        return bundle(type, Bytes(payload.begin(), payload.end()));
    }
    // Builds a header of the full CUPS size that is zero except for the copy count. The value is
    // copied in at its offset, so the byte buffer needs no particular alignment.
    Bundle* pageHeader(std::uint32_t copies)
    {
        Bytes header(sizeof(cups_page_header2_t), 0);
        std::memcpy(header.data() + offsetof(cups_page_header2_t, NumCopies), &copies, sizeof copies);
        return bundle(PUBLIC_DEVMODE, header);
    }
    // The length is given explicitly because the text holds zero bytes, at which a plain
    // conversion would stop. It counts 11 letters, a zero, 8 letters and a zero: 21.
    Bundle* options() { return bundle(OPTIONS, std::string("GRibbonType\0RC_YMCKO\0", 21)); }
    // Three pixels in one row at 24 bits take 9 bytes, so callers pass nine characters. The text
    // then shows up readable in the supervisor's record and in the output.
    Bundle* face(const std::string& pixels)
    {
        return bundle(BITMAP, nuvprn::test::image(3, 1, 24, Bytes(pixels.begin(), pixels.end())));
    }
    std::string written() const
    {
        return std::string(reinterpret_cast<const char*>(writer_.data()), writer_.size());
    }
    nuvprn::test::FakeReader* reader(int slot) { return log_->readers->reader(slot); }

    std::shared_ptr<PartsLog> log_;
    PrnWriter writer_;
    std::deque<Bytes> bytes_;
    std::deque<std::unique_ptr<Bundle>> bundles_;
    std::unique_ptr<RawProcessor> processor_;
};

// Member function pointers put all bundle-taking operations through the same two checks. The
// processor is reused for every row, which works because a refused call must leave nothing behind
// that changes the next one.
TEST_F(RawProcessorTest, EachOperationRefusesANullBundleOrAnotherType)
{
    using Operation = int (RawProcessor::*)(Bundle*);
    struct Case
    {
        const char* name;
        Operation operation;
        std::uint32_t type;
    };
    const Case cases[] = {
        {"setPublicDevMode", &RawProcessor::setPublicDevMode, PUBLIC_DEVMODE},
        {"setOptions", &RawProcessor::setOptions, OPTIONS},
        {"setOverlay", &RawProcessor::setOverlay, OVERLAY},
        {"setBlack", &RawProcessor::setBlack, BLACK},
        {"setSilver", &RawProcessor::setSilver, SILVER},
        {"setUv", &RawProcessor::setUv, UV},
        {"setColorProfile", &RawProcessor::setColorProfile, COLOR_PROFILE},
        {"setBitmap", &RawProcessor::setBitmap, BITMAP},
        {"addMagneticData", &RawProcessor::addMagneticData, MAGNETIC_TRACK},
        {"addPassthroughData", &RawProcessor::addPassthroughData, PASSTHROUGH},
        {"addTextRectangle", &RawProcessor::addTextRectangle, RECTANGLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ((processor_.get()->*c.operation)(nullptr), 1);
        // The wrong type is OPTIONS for every operation but setOptions itself, which gets BLACK
        // instead. Without that exception the setOptions row would be given a matching type.
        EXPECT_EQ((processor_.get()->*c.operation)(bundle(c.type == OPTIONS ? BLACK : OPTIONS, "x")), 1);
    }
    EXPECT_EQ(processor_->initialize(nullptr), 1);
    EXPECT_EQ(processor_->setDefaultOptions(nullptr), 1);
}

// The header is one byte too short and filled with nines, so a count read from it by mistake would
// not look like an absent one. The following conversion must report that it ran without a header.
TEST_F(RawProcessorTest, APageHeaderShorterThanTheCupsHeaderIsRefused)
{
    EXPECT_EQ(processor_->setPublicDevMode(bundle(PUBLIC_DEVMODE, Bytes(sizeof(cups_page_header2_t) - 1, 9))),
              1);
    ASSERT_EQ(processor_->setOptions(options()), 0);
    EXPECT_EQ(log_->headers, std::vector<bool>{false}) << "no page header was kept";
}

// A missing header and a count of 0 both give one copy. So does 0x80000000, which is 2147483648
// and one more than a 32-bit int can hold. The supervisor must be told the same number that
// getCopyCount returns, exactly once.
TEST_F(RawProcessorTest, CopyCountComesFromThePageHeader)
{
    struct Case
    {
        const char* name;
        bool header;
        std::uint32_t copies;
        int expected;
    };
    const Case cases[] = {{"no header", false, 0, 1},
                          {"0 copies", true, 0, 1},
                          {"1 copy", true, 1, 1},
                          {"5 copies", true, 5, 5},
                          {"beyond int", true, 0x80000000u, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own log and processor, because a processor that has received a
        // second page header stops converting options.
        auto log = std::make_shared<PartsLog>();
        RawProcessor processor(PrinterFamily::STANDARD_FAMILY,
                               std::make_shared<nuvprn::test::FakeParts>(log));
        if (c.header) {
            ASSERT_EQ(processor.setPublicDevMode(pageHeader(c.copies)), 0);
        }
        ASSERT_EQ(processor.setOptions(options()), 0);
        EXPECT_EQ(processor.getCopyCount(), c.expected);
        EXPECT_EQ(log->supervisor->copyCounts, std::vector<int>{c.expected});
        EXPECT_EQ(log->headers, std::vector<bool>{c.header});
    }
}

// Follows one processor through a good conversion, two failing ones and another good one. At 600
// dpi the card size of 1016 by 648, counted at 300 dpi, doubles to 2032 by 1296.
TEST_F(RawProcessorTest, MediaIsSizedFromTheFrontFaceOptions)
{
    log_->frontOptions = {{2, 600}, {3, 600}, {5, 1016}, {6, 648}};
    ASSERT_EQ(processor_->setOptions(options()), 0);
    ASSERT_EQ(log_->media.size(), 1u);
    EXPECT_EQ(log_->media[0].width, 2032u);
    EXPECT_EQ(log_->media[0].height, 1296u);
    EXPECT_NE(processor_->getMedia(), nullptr);

    log_->frontOptions = {{2, 0}, {3, 600}, {5, 1016}, {6, 648}};
    EXPECT_EQ(processor_->setOptions(options()), 1) << "a resolution of 0";
    // After a failed conversion no media may be reported, even though an earlier call succeeded.
    // Otherwise a caller would go on with sizes from the previous options.
    EXPECT_EQ(processor_->getMedia(), nullptr);
    log_->jobOptions->withFront = false;
    EXPECT_EQ(processor_->setOptions(options()), 1) << "no front face options";
    log_->jobOptions->withFront = true;
    log_->frontOptions = {{2, 300}, {3, 300}, {5, 1016}, {6, 648}};
    ASSERT_EQ(processor_->setOptions(options()), 0);
    // The first setOptions builds the supervisor and the last one only updates it. The two failing
    // calls in between do neither, hence one build and one update.
    EXPECT_EQ(log_->supervisorsBuilt, 1) << "the supervisor is built once";
    EXPECT_EQ(log_->supervisor->updates, 1);
    // Destroying the processor first makes the count final. One destroyed object after two good
    // conversions shows that the second reused the media of the first, despite getMedia giving
    // null in between.
    processor_.reset();
    EXPECT_EQ(log_->mediaDestroyed, 1) << "one media object, reused";
}

// Sizes are given at 300 dpi and scaled per axis, rounding up: 1016 * 301 / 300 is 1019.4 and
// gives 1020, and 648 * 299 / 300 is 645.8 and gives 646. Zero values and the too large 2401 and
// 4097 are refused.
TEST(MediaGeometryTest, PixelSizesRoundUp)
{
    using nuvprn::processor::raw::MediaGeometry;
    struct Case
    {
        unsigned dpiX, dpiY, cardWidth, cardHeight;
        bool valid;
        unsigned width, height;
    };
    const Case cases[] = {
        {300, 300, 1016, 648, true, 1016, 648}, {600, 600, 1016, 648, true, 2032, 1296},
        {600, 300, 1024, 650, true, 2048, 650}, {301, 299, 1016, 648, true, 1020, 646},
        {0, 300, 1016, 648, false, 0, 0},       {300, 300, 0, 648, false, 0, 0},
        {2401, 300, 1016, 648, false, 0, 0},    {300, 300, 1016, 4097, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.dpiX << "x" << c.dpiY << " " << c.cardWidth << "x" << c.cardHeight);
        MediaGeometry geometry;
        ASSERT_EQ(MediaGeometry::fromResolution(c.dpiX, c.dpiY, c.cardWidth, c.cardHeight, geometry),
                  c.valid);
        if (c.valid) {
            EXPECT_EQ(geometry.width, c.width);
            EXPECT_EQ(geometry.height, c.height);
            EXPECT_EQ(geometry.pixelCount, c.width * c.height);
            EXPECT_EQ(geometry.colorByteCount, 3 * c.width * c.height);
            // The mono size is the whole pixel count divided by 8, with no rounding per row. For
            // 1020 by 646 that is 658920 / 8 = 82365 bytes, whereas rows padded to whole bytes
            // would need 128 * 646 = 82688.
            EXPECT_EQ(geometry.monoByteCount, c.width * c.height / 8);
        }
    }
}

// Overlays are handed out in the order they arrived, to the slots for which the options created a
// reader. With slots 0, 8 and 1 and two overlays, slot 0 takes the first, slot 8 the second, and
// slot 1 keeps its file reader.
TEST_F(RawProcessorTest, ResourceBundlesBindToTheSlotsTheOptionsName)
{
    struct Case
    {
        const char* name;
        std::vector<int> fileSlots;
        std::map<unsigned, int> document;
        std::map<int, int> bound; // slot -> overlay number (0: still the file reader)
    };
    const Case cases[] = {
        {"front and back overlay", {0, 1}, {}, {{0, 1}, {1, 2}}},
        {"second overlays too", {0, 8, 1}, {}, {{0, 1}, {8, 2}, {1, 0}}},
        {"no reader named", {}, {}, {}},
        {"rewritable ribbon", {0, 4, 5}, {{88, 30}}, {{4, 1}, {5, 2}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto log = std::make_shared<PartsLog>();
        log->fileReaderSlots = c.fileSlots;
        log->documentOptions = c.document;
        RawProcessor processor(PrinterFamily::STANDARD_FAMILY,
                               std::make_shared<nuvprn::test::FakeParts>(log));
        // The overlays belong to the fixture and so outlive the local processor. The check on the
        // source below compares pointers, so the reader must refer to this very bundle.
        Bundle* overlays[] = {bundle(OVERLAY, "o1"), bundle(OVERLAY, "o2")};
        ASSERT_EQ(processor.setOverlay(overlays[0]), 0);
        ASSERT_EQ(processor.setOverlay(overlays[1]), 0);
        ASSERT_EQ(processor.setOptions(options()), 0);
        // Binding replaces a file reader in its slot and must not add or drop one, so the number
        // of readers still equals the number of slots named.
        EXPECT_EQ(log->readers->readers.size(), c.fileSlots.size());
        for (const auto& [slot, overlay] : c.bound) {
            SCOPED_TRACE(slot);
            nuvprn::test::FakeReader* r = log->readers->reader(slot);
            ASSERT_NE(r, nullptr);
            if (overlay == 0) {
                EXPECT_EQ(r->kind, IResourceReader::FILE_READER);
            } else {
                EXPECT_EQ(r->kind, IResourceReader::BUNDLE_READER);
                EXPECT_EQ(r->source, overlays[overlay - 1]);
            }
        }
    }
}

TEST_F(RawProcessorTest, OtherResourceListsBindToTheirSlots)
{
    // Slot 6 is left out on purpose, as its reader has to come from the front face option below.
    // Slots 3 and 7 are named but get no bundle, so they must remain file readers.
    log_->fileReaderSlots = {2, 3, 10, 12, 13, 7};
    log_->frontOptions[16] = 35; // the driver's colour profile on the front
    Bundle* black = bundle(BLACK, "k");
    Bundle* silver = bundle(SILVER, "s");
    Bundle* uvs[] = {bundle(UV, "u1"), bundle(UV, "u2")};
    Bundle* profile = bundle(COLOR_PROFILE, "icc");
    ASSERT_EQ(processor_->setBlack(black), 0);
    ASSERT_EQ(processor_->setSilver(silver), 0);
    ASSERT_EQ(processor_->setUv(uvs[0]), 0);
    ASSERT_EQ(processor_->setUv(uvs[1]), 0);
    ASSERT_EQ(processor_->setColorProfile(profile), 0);
    ASSERT_EQ(processor_->setOptions(options()), 0);
    EXPECT_EQ(reader(2)->source, black);
    EXPECT_EQ(reader(3)->kind, IResourceReader::FILE_READER);
    EXPECT_EQ(reader(10)->source, silver);
    EXPECT_EQ(reader(12)->source, uvs[0]);
    EXPECT_EQ(reader(13)->source, uvs[1]);
    EXPECT_EQ(reader(6)->source, profile) << "the driver's profile binds slot 6 without a file";
    EXPECT_EQ(reader(7)->kind, IResourceReader::FILE_READER);
}

// Once the second header has arrived, frozen calls return 0 without doing anything, so a caller
// sees no error. setUv is the exception and still checks its argument. As the options are never
// converted there is no supervisor, and a face gives 61.
TEST_F(RawProcessorTest, ASecondPageHeaderFreezesOptionsAndMostResources)
{
    ASSERT_EQ(processor_->setPublicDevMode(pageHeader(2)), 0);
    ASSERT_EQ(processor_->setPublicDevMode(pageHeader(3)), 0);
    log_->fileReaderSlots = {0, 12};
    EXPECT_EQ(processor_->setOverlay(bundle(OVERLAY, "ignored")), 0);
    EXPECT_EQ(processor_->setOverlay(nullptr), 0) << "ignored before it is checked";
    EXPECT_EQ(processor_->setUv(nullptr), 1) << "UV bundles still go through";
    EXPECT_EQ(processor_->setOptions(options()), 0);
    EXPECT_TRUE(log_->headers.empty()) << "the options were not converted";
    EXPECT_EQ(processor_->processNewFace(), 61);
}

// A face needs a bitmap, a supervisor and a readable image; lacking any of them gives 61. The
// 12-byte bitmap shows that setBitmap accepts the bundle by type alone and that the content is
// judged only when the face is processed.
TEST_F(RawProcessorTest, FacesGoToTheSupervisor)
{
    EXPECT_EQ(processor_->processNewFace(), 61) << "no bitmap";
    ASSERT_EQ(processor_->setBitmap(face("abcdefghi")), 0);
    EXPECT_EQ(processor_->processNewFace(), 61) << "no supervisor before setOptions";
    ASSERT_EQ(processor_->setOptions(options()), 0);
    ASSERT_EQ(processor_->setBitmap(bundle(BITMAP, Bytes(12, 1))), 0);
    EXPECT_EQ(processor_->processNewFace(), 61) << "a bitmap of 12 bytes";

    ASSERT_EQ(processor_->setBitmap(face("abcdefghi")), 0);
    EXPECT_EQ(processor_->processNewFace(), 0);
    log_->supervisor->faceResult = 7;
    // The bitmap stays set after a face, so a second call without a new setBitmap processes the
    // same pixels again. That is why the record and the output both hold the face twice.
    EXPECT_EQ(processor_->processNewFace(), 7) << "the supervisor's code is passed on";
    EXPECT_EQ(log_->supervisor->faces, (std::vector<std::string>{"abcdefghi@3x1x24", "abcdefghi@3x1x24"}));
    EXPECT_EQ(written(), "<FACE abcdefghi><FACE abcdefghi>");
}

// The first payload byte names the track and the rest is its data, cut to 255 bytes: 299
// characters arrive as 255, followed by a closing zero. A track the supervisor refuses still
// reaches it and still gives 0, while a payload without a track byte never gets there.
TEST_F(RawProcessorTest, MagneticTracks)
{
    EXPECT_EQ(processor_->addMagneticData(bundle(MAGNETIC_TRACK, "1DATA")), 1) << "no supervisor";
    ASSERT_EQ(processor_->setOptions(options()), 0);
    EXPECT_EQ(processor_->addMagneticData(bundle(MAGNETIC_TRACK, "1TRACK")), 0);
    EXPECT_EQ(processor_->addMagneticData(bundle(MAGNETIC_TRACK, "2" + std::string(299, 'x'))), 0);
    EXPECT_EQ(processor_->addMagneticData(bundle(MAGNETIC_TRACK, "9refused")), 0)
        << "a refused track gives 0";
    EXPECT_EQ(processor_->addMagneticData(bundle(MAGNETIC_TRACK, Bytes{})), 1) << "no track byte";
    EXPECT_EQ(log_->supervisor->tracks,
              (std::vector<std::string>{"1:TRACK", "2:" + std::string(255, 'x'), "9:refused"}));
    EXPECT_TRUE(log_->supervisor->trackEndsWithZero);
}

TEST_F(RawProcessorTest, PassthroughDataGoesToTheFrontFaceHead)
{
    ASSERT_EQ(processor_->setOptions(options()), 0);
    EXPECT_EQ(processor_->addPassthroughData(bundle(PASSTHROUGH, Bytes{})), 1);
    // The hexadecimal escape ends at the P, which is no hex digit. A text starting with A to F or
    // a digit would be swallowed into the escape and need splitting.
    ASSERT_EQ(processor_->addPassthroughData(bundle(PASSTHROUGH, "\x1bPASS\r")), 0);
    auto* head = log_->aggregator->get(nuvprn::type::FRONT_FACE_HEAD);
    ASSERT_NE(head->getFirst(), nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(head->getFirst()->data), head->getFirst()->count),
              "\x1bPASS\r");
    // The key and the persistence are part of what is checked: the entry is stored under 8000 and
    // marked to go away after the card, so it does not carry over to the next one.
    EXPECT_EQ(head->getFirst()->key, 8000);
    EXPECT_EQ(head->getFirst()->persistence, nuvprn::type::AggregatePersistence::REMOVED_AFTER_CARD);
}

// A record is five 32-bit words: left, top, right, bottom and band, 20 bytes in all. A payload of
// 30 bytes is one and a half records and is refused as a whole.
TEST_F(RawProcessorTest, TextRectangles)
{
    auto rectangles = [](std::initializer_list<std::int32_t> values) {
        Bytes bytes;
        for (std::int32_t v : values) {
            nuvprn::test::appendWord(bytes, static_cast<std::uint32_t>(v));
        }
        return bytes;
    };
    EXPECT_EQ(processor_->addTextRectangle(bundle(RECTANGLE, rectangles({0, 0, 1, 1, 0}))), 1)
        << "no supervisor";
    ASSERT_EQ(processor_->setOptions(options()), 0);
    EXPECT_EQ(processor_->addTextRectangle(bundle(RECTANGLE, Bytes(30, 0))), 1) << "not whole records";
    // The first two records span the same columns and meet at 20, so they come out as one
    // rectangle down to 40 with the band of the second. Their left edge of -3 is raised to 0. The
    // third lies apart at 70 and stays separate.
    ASSERT_EQ(processor_->addTextRectangle(
                  bundle(RECTANGLE, rectangles({-3, 0, 50, 20, 1, -3, 20, 50, 40, 2, 70, 0, 90, 10, 0}))),
              0);
    auto& rects = log_->supervisor->rects;
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0]->left, 0u);
    EXPECT_EQ(rects[0]->bottom, 40u);
    EXPECT_EQ(rects[0]->bandId, 2);
    EXPECT_EQ(rects[1]->left, 70u);
    log_->supervisor->acceptRectangles = false;
    EXPECT_EQ(processor_->addTextRectangle(bundle(RECTANGLE, rectangles({0, 0, 1, 1, 0}))), 1);
}

// The default options are set once and must reach both conversions, the failing one included. A
// failed conversion builds no supervisor, and the processor can be given options again afterwards.
TEST_F(RawProcessorTest, ConversionFailureAndDefaultOptions)
{
    std::string defaults = "GRibbonType=RC_YMCKO";
    ASSERT_EQ(processor_->setDefaultOptions(&defaults), 0);
    log_->convertResult = 1;
    EXPECT_EQ(processor_->setOptions(options()), 1);
    EXPECT_EQ(log_->supervisorsBuilt, 0);
    log_->convertResult = 0;
    EXPECT_EQ(processor_->setOptions(options()), 0);
    EXPECT_EQ(log_->defaultOptions, (std::vector<std::string>{defaults, defaults}));
    EXPECT_EQ(log_->jobOptions->cleanUps, 2) << "the options are cleared before each conversion";
}

TEST_F(RawProcessorTest, DestructionEndsTheDocument)
{
    ASSERT_EQ(processor_->setOptions(options()), 0);
    // The tracked pixels are static state that outlives a processor. Adding one here proves that
    // the end of the document clears them, so they cannot leak into the next job.
    nuvprn::log::PixelTracker::addTrackedPixel(1, 2);
    processor_.reset();
    EXPECT_EQ(written(), "<END>");
    EXPECT_EQ(log_->supervisorsDestroyed, 1);
    EXPECT_TRUE(nuvprn::log::PixelTracker::getTrackedPixels().empty());
}

TEST(JobProcessorFactoryTest, UnknownTypeOrFamilyPrintsNothing)
{
    // The factory hands over a raw pointer that the caller owns, so it goes straight into a
    // unique_ptr. An unknown processor type gives null, whereas an unknown family still gives a
    // processor, whose setOptions then fails.
    std::unique_ptr<nuvprn::processor::IJobProcessor> unknown(nuvprn::processor::JobProcessorFactory::build(
        static_cast<nuvprn::processor::JobProcessorFactory::PrintJobProcessorType>(1),
        PrinterFamily::STANDARD_FAMILY));
    EXPECT_EQ(unknown, nullptr);
    // A family without processing stages: the job fails instead of printing nothing.
    std::unique_ptr<nuvprn::processor::IJobProcessor> processor(
        nuvprn::processor::JobProcessorFactory::build(nuvprn::processor::JobProcessorFactory::RAW_PROCESSOR,
                                                      static_cast<PrinterFamily::PrinterFamilyName>(2)));
    ASSERT_NE(processor, nullptr);
    PrnWriter writer;
    ASSERT_EQ(processor->initialize(&writer), 0);
    // This test has no fixture to keep the bytes alive, so they need named variables declared
    // before the borrowing bundle.
    Bytes optionsBytes = nuvprn::test::record(OPTIONS, std::string("GRibbonType\0RC_YMCKO\0", 21));
    Bundle optionsBundle(optionsBytes.data(), static_cast<unsigned>(optionsBytes.size()), Bundle::BORROWED);
    EXPECT_EQ(processor->setOptions(&optionsBundle), 1);
    Bytes faceBytes = nuvprn::test::record(BITMAP, nuvprn::test::image(1, 1, 24, Bytes(3, 0)));
    Bundle faceBundle(faceBytes.data(), static_cast<unsigned>(faceBytes.size()), Bundle::BORROWED);
    ASSERT_EQ(processor->setBitmap(&faceBundle), 0);
    EXPECT_EQ(processor->processNewFace(), 61);
    // The processor was declared before the writer and the bundles and would otherwise be
    // destroyed after them. Ending it here keeps them alive for its destructor and lets the next
    // check cover that step too: without a supervisor, not even an end of document is written.
    processor.reset();
    EXPECT_EQ(writer.size(), 0u);
}

} // namespace
