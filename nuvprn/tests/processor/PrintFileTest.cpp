// Whole print files of the job processor as the print path builds it (every
// stage real, face supervisors included): the standard stream of a colour
// card with its panels in binary sections, a high-quality card with every
// panel, copies, magnetic tracks, and a Montaro card.

#include "processor/JobBundles.h"
#include "workflow/RecordingFaces.h"

#include <nuvprn/processor/JobProcessorFactory.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using nuvprn::processor::IJobProcessor;
using nuvprn::processor::JobProcessorFactory;
using nuvprn::processor::raw::PrinterFamily;
using nuvprn::test::count;
using nuvprn::test::missingInOrder;

using enum nuvprn::bundle::BufferBundleEncoder::DeclarationType;

const std::string ESC = "\x1b";

// The members are destroyed in reverse order, so the processor goes first, while the sink it
// writes to and the bundles made for it still exist. Keep processor_ declared last.
class PrintFileTest : public testing::Test
{
protected:
    // A failed ASSERT leaves only this helper, not the test that called it. ASSERT also needs a
    // function returning void, which is why printFace() uses EXPECT.
    void start(PrinterFamily::PrinterFamilyName family)
    {
        processor_.reset(JobProcessorFactory::build(JobProcessorFactory::RAW_PROCESSOR, family));
        ASSERT_NE(processor_, nullptr);
        ASSERT_EQ(processor_->initialize(&sink_), 0);
    }
    int printFace(unsigned width, unsigned height)
    {
        EXPECT_EQ(processor_->setBitmap(job_.face(width, height)), 0);
        return processor_->processNewFace();
    }
    // Destroying the processor is what ends the job: the closing sections reach the sink during
    // the reset, so the output has to be read after it.
    std::string finish()
    {
        processor_.reset();
        return sink_.all();
    }

    nuvprn::test::RecordingSink sink_;
    nuvprn::test::JobBundles job_;
    std::unique_ptr<IJobProcessor> processor_;
};
TEST_F(PrintFileTest, ColourCardOfTheStandardFamily)
{
    start(PrinterFamily::STANDARD_FAMILY);
    ASSERT_EQ(processor_->setOptions(job_.options({{"GRibbonType", "RC_YMCKO"}})), 0);
    ASSERT_EQ(printFace(1016, 648), 0);
    const std::string file = finish();
    const std::string prefix = ESC + "Psync;1;0\r<HEADER>" + ESC + "Psmgr;1\r" + ESC + "Ppws;";
    // missingInOrder() accepts other bytes between the fragments and before the first one, so the
    // two ends of the file are pinned separately, here and with ends_with() below.
    ASSERT_TRUE(file.starts_with(prefix)) << testing::PrintToString(file.substr(0, 60));
    EXPECT_EQ(
        missingInOrder(file, nuvprn::test::defaultStandardJob({"<BINARY Size=", ESC + "Db;y;", ESC + "Db;m;",
                                                               ESC + "Db;c;", "</BINARY>"})),
        std::vector<std::string>{});
    EXPECT_TRUE(file.ends_with(ESC + "Psync;11;1\r<END>" + ESC + "Psync;11;0\r"));
    EXPECT_EQ(count(file, "<BINARY Size="), count(file, "</BINARY>"));
    // Each binary section holds exactly the bytes it declares.
    for (std::size_t at = file.find("<BINARY Size="); at != std::string::npos;
         at = file.find("<BINARY Size=", at + 1)) {
        const std::size_t open = file.find('>', at) + 1;
        // The mark "<BINARY Size=" is 13 characters long, and the number runs from there to the
        // '>'. With the mark at 100 and "2048>" after it, open is 118 and the length is 118 - 1 -
        // 100 - 13 = 4 digits.
        const unsigned long size = std::stoul(file.substr(at + 13, open - 1 - at - 13));
        // The data starts right after the '>', so the closing mark must stand exactly size bytes
        // further on. A size reaching past the end of the file makes compare() throw, which fails
        // the test as well.
        EXPECT_EQ(file.compare(open + size, 9, "</BINARY>"), 0) << "section at " << at;
    }
}

// A high-quality face with every panel of the standard family.
const std::vector<std::pair<std::string, std::string>> kEveryPanel = {
    {"GRibbonType", "RC_YMCKO"},
    {"GHighQualityMode", "ON"},
    {"ISendBlankPanel", "ON"},
    {"FBlackManagement", "ALLBLACKPOINT"},
    {"FOverlayManagement", "FULLVARNISH"},
    {"FOverlaySecondManagement", "FULLVARNISH"},
    {"FUvManagement", "FULLUV"}};

TEST_F(PrintFileTest, HighQualityCardWithEveryPanelIsSent)
{
    start(PrinterFamily::STANDARD_FAMILY);
    ASSERT_EQ(processor_->setOptions(job_.options(kEveryPanel)), 0);
    ASSERT_EQ(printFace(1016, 648), 0);
    const std::string file = finish();
    for (const char* panel : {"y;256;", "m;256;", "c;256;", "k;2;", "o;2;", "l;2;", "f;256;"}) {
        // Exactly one match is wanted: a dropped panel gives 0 and a repeated one gives 2.
        EXPECT_EQ(count(file, ESC + "Db;" + panel), 1u) << panel;
    }
    // 658368 is 1016 x 648, the dots of the face, so four planes of one byte per dot take 2633472
    // bytes. The commands and the remaining panels come on top, hence the strict comparison.
    EXPECT_GT(file.size(), 4u * 658368) << "three colour planes and the UV panel of one byte per dot";
    EXPECT_TRUE(file.ends_with(ESC + "Psync;11;1\r<END>" + ESC + "Psync;11;0\r"));
}

TEST_F(PrintFileTest, PassthroughDataBeyondTheCardMarginIsSentWhole)
{
    // Every panel fills the card's buffer up to its command margin; the
    // passthrough block alone is larger than that margin.
    start(PrinterFamily::STANDARD_FAMILY);
    ASSERT_EQ(processor_->setOptions(job_.options(kEveryPanel)), 0);
    // 3 x 8192 = 24576 filler bytes, with 6 bytes before them and 1 after: 24583 in total.
    const std::string passthrough = ESC + "Pcmd;" + std::string(3 * 8192, 'P') + "\r";
    ASSERT_EQ(processor_->addPassthroughData(job_.bundle(PASSTHROUGH, passthrough)), 0);
    ASSERT_EQ(printFace(1016, 648), 0);
    const std::string file = finish();
    // Searching for the entire block shows that it was neither cut short nor split by other
    // commands.
    EXPECT_EQ(count(file, passthrough), 1u);
    EXPECT_EQ(count(file, ESC + "Db;f;256;"), 1u) << "the panels after it are all there";
    EXPECT_TRUE(file.ends_with(ESC + "Psync;11;1\r<END>" + ESC + "Psync;11;0\r"));
}

TEST_F(PrintFileTest, CopiesAndMagneticTrackOfAStandardJob)
{
    start(PrinterFamily::STANDARD_FAMILY);
    ASSERT_EQ(processor_->setPublicDevMode(job_.pageHeader(2)), 0);
    ASSERT_EQ(processor_->setOptions(job_.options({{"GRibbonType", "RC_YMCKO"}, {"GMagT2Encoding", "ISO2"}})),
              0);
    // The first character selects the track and the rest is its data. The data begins with a
    // semicolon of its own, which explains the double semicolon in the command expected below.
    const std::string track = "2;1234567890?";
    ASSERT_EQ(processor_->addMagneticData(job_.bundle(MAGNETIC_TRACK, track)), 0);
    ASSERT_EQ(printFace(1016, 648), 0);
    // Checked before finish(), when each copy has arrived as one write and the end of the job is
    // not yet there.
    ASSERT_EQ(sink_.writes.size(), 2u);
    EXPECT_EQ(count(sink_.writes[0], "<HEADER>"), 1u);
    EXPECT_TRUE(sink_.writes[0].ends_with(sink_.writes[1])) << "the second copy is the card without the head";
    const std::string command = ESC + "Dm;2;;1234567890?\r";
    // The declared size also covers the 11-byte sync command between the opening tag and the data.
    // The track command has 1 + 5 + 12 + 1 = 19 bytes, so the tag reads Size=30.
    EXPECT_EQ(
        missingInOrder(sink_.writes[1], {"<FACE>", "<MAG Size=" + std::to_string(command.size() + 11) + ">",
                                         command, "</MAG>", "<BINARY Size="}),
        std::vector<std::string>{});
    const std::string file = finish();
    EXPECT_EQ(count(file, "<CARD>"), 2u);
    EXPECT_EQ(count(file, "<END>"), 1u);
}

TEST_F(PrintFileTest, CardOfTheMontaroFamily)
{
    start(PrinterFamily::MONTARO_FAMILY);
    ASSERT_EQ(processor_->setOptions(job_.options({{"GRibbonType", "RC_YMCKO"}})), 0);
    ASSERT_EQ(printFace(1024, 650), 0);
    const std::string file = finish();
    // The length is given because the text contains zero bytes, at which a plain literal would
    // end. The 10 in the text counts the bytes after its comma without the newline: 5 + 10 + 1 =
    // 16.
    const std::string reset = std::string("B,10,\x1cP\0\0\0\x04\x1b@1.\n", 16);
    // Built the same way: 4 + 8 + 1 = 13 bytes. From here on the name hides the fixture's start().
    const std::string start = std::string("B,8,\x1cP\0\0\0\x02\x1b>\n", 13);
    EXPECT_TRUE(file.starts_with("D,HEADER_BEGIN\nD,HEADER_END\nD,DOC_BEGIN\nD,CARD_BEGIN\n" + reset +
                                 "D,FACE_BEGIN\n"))
        << testing::PrintToString(file.substr(0, 80));
    EXPECT_TRUE(file.ends_with("D,FACE_END\n" + start + "D,CARD_END\nD,DOC_END\n"));
    EXPECT_EQ(file.find("D,DUPLEX"), std::string::npos);
    // 2662400 is 2048 x 1300, twice the 1024 x 650 face in both directions at one byte per dot.
    EXPECT_GT(file.size(), 3u * 2662400) << "the colour planes at 600 dpi";
}

} // namespace
