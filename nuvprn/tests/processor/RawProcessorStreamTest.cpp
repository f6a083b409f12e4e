// Whole print files from the raw processor over its real stages (options
// converter, document and card supervisors) with recording face supervisors:
// the checkpoint sections of both families, copies, magnetic tracks,
// passthrough data and a refused conversion.

#include "processor/JobBundles.h"
#include "workflow/RecordingFaces.h"

#include "processor/RawProcessorParts.h"
#include <nuvprn/processor/JobProcessorFactory.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using nuvprn::processor::IJobProcessor;
using nuvprn::processor::JobProcessorFactory;
using nuvprn::processor::raw::PrinterFamily;
using nuvprn::test::count;
using nuvprn::test::missingInOrder;

using enum nuvprn::bundle::BufferBundleEncoder::DeclarationType;

const std::string ESC = "\x1b";

class RawProcessorStreamTest : public testing::Test
{
protected:
    void start(PrinterFamily::PrinterFamilyName family)
    {
        processor_.reset(
            JobProcessorFactory::build(JobProcessorFactory::RAW_PROCESSOR, family,
                                       std::make_shared<nuvprn::processor::raw::RawProcessorParts>(
                                           nuvprn::test::recordingFaces(faces_))));
        ASSERT_NE(processor_, nullptr);
        ASSERT_EQ(processor_->initialize(&sink_), 0);
    }
    int printFace(unsigned width = 1016, unsigned height = 648)
    {
        EXPECT_EQ(processor_->setBitmap(job_.face(width, height)), 0);
        return processor_->processNewFace();
    }
    // Ends the job; the whole print file.
    std::string finish()
    {
        processor_.reset();
        return sink_.all();
    }

    std::shared_ptr<nuvprn::test::FaceLog> faces_ = std::make_shared<nuvprn::test::FaceLog>();
    nuvprn::test::RecordingSink sink_;
    nuvprn::test::JobBundles job_;
    std::unique_ptr<IJobProcessor> processor_;
};
TEST_F(RawProcessorStreamTest, StandardJobHoldsTheSectionsInOrder)
{
    start(PrinterFamily::STANDARD_FAMILY);
    ASSERT_EQ(processor_->setOptions(job_.options({{"GRibbonType", "RC_YMCKO"}})), 0);
    ASSERT_EQ(printFace(), 0);
    const std::string file = finish();
    const std::string prefix = ESC + "Psync;1;0\r<HEADER>" + ESC + "Psmgr;1\r" + ESC + "Ppws;";
    ASSERT_TRUE(file.starts_with(prefix)) << testing::PrintToString(file.substr(0, 80));
    EXPECT_EQ(missingInOrder(file, nuvprn::test::defaultStandardJob({"[panels]"})),
              std::vector<std::string>{});
    EXPECT_TRUE(file.ends_with(ESC + "Psync;11;1\r<END>" + ESC + "Psync;11;0\r"));
    EXPECT_EQ(count(file, "<HEADER>"), 1u);
    EXPECT_EQ(count(file, "<CARD>"), 1u);
}

TEST_F(RawProcessorStreamTest, DuplexCardsAndASecondOptionSet)
{
    start(PrinterFamily::STANDARD_FAMILY);
    ASSERT_EQ(
        processor_->setOptions(job_.options({{"GRibbonType", "RC_YMCKO"}, {"GDuplexMode", "DUPLEX_CC"}})), 0);
    ASSERT_EQ(printFace(), 0);
    ASSERT_EQ(printFace(), 0);
    ASSERT_EQ(processor_->setOptions(job_.options({{"GRibbonType", "RC_YMCKO"}})), 0);
    ASSERT_EQ(printFace(), 0);
    const std::string file = finish();
    EXPECT_EQ(count(file, "<HEADER>"), 2u) << "the head again after new options";
    EXPECT_EQ(count(file, "<CARD>"), 2u);
    EXPECT_EQ(count(file, "<FACE>"), 3u);
    EXPECT_EQ(count(file, "<END>"), 1u);
    EXPECT_EQ(missingInOrder(file, {"<DOC Duplex=1>", "<CARD>", ESC + "Sr\r", "</FACE>", ESC + "Sv\r",
                                    "</FACE>", "</CARD>", "<HEADER>", "<DOC Duplex=0>", "<CARD>", "</CARD>",
                                    "</DOC>", "<END>"}),
              std::vector<std::string>{});
}

TEST_F(RawProcessorStreamTest, CopiesRepeatTheCardWithoutTheHead)
{
    start(PrinterFamily::STANDARD_FAMILY);
    ASSERT_EQ(processor_->setPublicDevMode(job_.pageHeader(3)), 0);
    ASSERT_EQ(processor_->setOptions(job_.options({{"GRibbonType", "RC_YMCKO"}})), 0);
    ASSERT_EQ(printFace(), 0);
    ASSERT_EQ(sink_.writes.size(), 3u);
    EXPECT_EQ(count(sink_.writes[0], "<HEADER>"), 1u);
    EXPECT_EQ(sink_.writes[1], sink_.writes[2]);
    EXPECT_TRUE(sink_.writes[0].ends_with(sink_.writes[1]));
    const std::string file = finish();
    EXPECT_EQ(count(file, "<CARD>"), 3u);
    EXPECT_EQ(count(file, "<END>"), 1u);
}

TEST_F(RawProcessorStreamTest, MagneticTrackOfOneCard)
{
    start(PrinterFamily::STANDARD_FAMILY);
    ASSERT_EQ(processor_->setOptions(job_.options({{"GRibbonType", "RC_YMCKO"}, {"GMagT1Encoding", "ISO1"}})),
              0);
    const std::string track = "1%B1234^NAME?";
    ASSERT_EQ(processor_->addMagneticData(job_.bundle(MAGNETIC_TRACK, track)), 0);
    ASSERT_EQ(printFace(), 0);
    ASSERT_EQ(printFace(), 0);
    const std::string command = ESC + "Dm;1;%B1234^NAME?\r";
    const std::string section = std::string(ESC) +
                                "Psync;7;1\r<MAG Size=" + std::to_string(command.size() + 11) + ">" + ESC +
                                "Psync;7;0\r" + command + "</MAG>";
    ASSERT_EQ(sink_.writes.size(), 2u);
    EXPECT_EQ(missingInOrder(sink_.writes[0], {ESC + "Pmt;1;1\r", "<FACE>", section, "[panels]"}),
              std::vector<std::string>{});
    EXPECT_EQ(sink_.writes[1].find("<MAG"), std::string::npos) << "the track belongs to one card";
}

TEST_F(RawProcessorStreamTest, PassthroughDataOfOneCard)
{
    start(PrinterFamily::STANDARD_FAMILY);
    ASSERT_EQ(processor_->setOptions(job_.options({{"GRibbonType", "RC_YMCKO"}})), 0);
    const std::string raw = ESC + "Pxyz\r";
    ASSERT_EQ(processor_->addPassthroughData(job_.bundle(PASSTHROUGH, raw)), 0);
    ASSERT_EQ(printFace(), 0);
    ASSERT_EQ(printFace(), 0);
    ASSERT_EQ(sink_.writes.size(), 2u);
    EXPECT_EQ(missingInOrder(sink_.writes[0], {ESC + "Sr\r", raw, "[panels]"}), std::vector<std::string>{});
    EXPECT_EQ(sink_.writes[1].find(raw), std::string::npos);
}

TEST_F(RawProcessorStreamTest, MontaroJobStructure)
{
    start(PrinterFamily::MONTARO_FAMILY);
    ASSERT_EQ(
        processor_->setOptions(job_.options({{"GRibbonType", "RC_YMCKO"}, {"GDuplexMode", "DUPLEX_CC"}})), 0);
    ASSERT_EQ(printFace(1024, 650), 0);
    ASSERT_EQ(printFace(1024, 650), 0);
    const std::string file = finish();
    const std::string reset = std::string("B,10,\x1cP\0\0\0\x04\x1b@1.\n", 16);
    const std::string flip = std::string("B,8,\x1cP\0\0\0\x02\x1bT\n", 13);
    const std::string start = std::string("B,8,\x1cP\0\0\0\x02\x1b>\n", 13);
    EXPECT_EQ(file, "D,HEADER_BEGIN\nD,HEADER_END\nD,DOC_BEGIN\nD,DUPLEX\nD,CARD_BEGIN\n" + reset +
                        "D,FACE_BEGIN\n[panels]" + flip + start +
                        "D,FACE_END\nD,FACE_BEGIN\n[panels]D,FACE_END\n" + start + "D,CARD_END\nD,DOC_END\n");
    EXPECT_EQ(faces_->families, (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(RawProcessorStreamTest, MontaroTrackOfTheOptionsIsEncodedWithTheCommandKit)
{
    start(PrinterFamily::MONTARO_FAMILY);
    ASSERT_EQ(processor_->setOptions(job_.options(
                  {{"GRibbonType", "RC_YMCKO"}, {"GMagT1Encoding", "ISO1"}, {"Track1Data", "ABC"}})),
              0);
    ASSERT_EQ(printFace(1024, 650), 0);
    const std::string encoded = std::string("B,15,\x1cP\0\0\0\x09\x1bM0,3.ABC\n", 21);
    EXPECT_EQ(missingInOrder(finish(), {"D,FACE_BEGIN\n[panels]",
                                        "D,MAG_ISO_BEGIN\n" + encoded + "D,MAG_ISO_END\n", "D,FACE_END\n"}),
              std::vector<std::string>{});
}

TEST_F(RawProcessorStreamTest, FailedConversionRefusesTheOptions)
{
    start(PrinterFamily::MONTARO_FAMILY);
    // More track data than a Montaro encoding command carries.
    EXPECT_EQ(processor_->setOptions(job_.options({{"GRibbonType", "RC_YMCKO"},
                                                   {"GMagT1Encoding", "ISO1"},
                                                   {"Track1Data", std::string(400, '7')}})),
              1);
    EXPECT_EQ(printFace(1024, 650), 61);
    EXPECT_EQ(finish(), "") << "nothing printed";
}

} // namespace
