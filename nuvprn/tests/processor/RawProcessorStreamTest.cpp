// Whole print files from the raw processor over its real stages (options
// converter, document and card supervisors) with recording face supervisors:
// the checkpoint sections of both families, copies, magnetic tracks,
// passthrough data and a refused conversion.

#include "BundleBytes.h"
#include "workflow/RecordingFaces.h"

#include "bundle/BufferBundleEncoder.h"
#include "bundle/Bundle.h"
#include "processor/JobProcessorFactory.h"
#include "processor/RawProcessorParts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using nuvprn::bundle::Bundle;
using nuvprn::processor::IJobProcessor;
using nuvprn::processor::JobProcessorFactory;
using nuvprn::processor::raw::PrinterFamily;
using nuvprn::test::Bytes;

using enum nuvprn::bundle::BufferBundleEncoder::DeclarationType;

constexpr const char* ESC = "\x1b";

// The position of each piece in `text`, each searched after the previous
// one; npos from the first piece missing on.
std::vector<std::size_t> positionsInOrder(const std::string& text, const std::vector<std::string>& pieces)
{
    std::vector<std::size_t> positions;
    std::size_t from = 0;
    for (const std::string& piece : pieces) {
        const std::size_t found = from == std::string::npos ? std::string::npos : text.find(piece, from);
        positions.push_back(found);
        from = found == std::string::npos ? found : found + piece.size();
    }
    return positions;
}

#define EXPECT_IN_ORDER(text, ...)                                                                           \
    do {                                                                                                     \
        const std::vector<std::string> pieces_ = __VA_ARGS__;                                                \
        const std::vector<std::size_t> found_ = positionsInOrder(text, pieces_);                             \
        for (std::size_t i_ = 0; i_ < pieces_.size(); ++i_) {                                                \
            EXPECT_NE(found_[i_], std::string::npos)                                                         \
                << "missing in order: " << testing::PrintToString(pieces_[i_]);                              \
        }                                                                                                    \
    } while (false)

std::size_t count(const std::string& text, const std::string& piece)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++n;
    }
    return n;
}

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
    Bundle* bundle(std::uint32_t type, const Bytes& payload)
    {
        bytes_.push_back(nuvprn::test::record(type, payload));
        bundles_.push_back(std::make_unique<Bundle>(
            bytes_.back().data(), static_cast<unsigned>(bytes_.back().size()), Bundle::BORROWED));
        return bundles_.back().get();
    }
    Bundle* options(const std::vector<std::pair<std::string, std::string>>& settings)
    {
        Bytes payload;
        for (const auto& [key, value] : settings) {
            payload.insert(payload.end(), key.begin(), key.end());
            payload.push_back(0);
            payload.insert(payload.end(), value.begin(), value.end());
            payload.push_back(0);
        }
        return bundle(OPTIONS, payload);
    }
    Bundle* bitmap(unsigned width, unsigned height)
    {
        return bundle(BITMAP,
                      nuvprn::test::image(width, height, 24, Bytes(std::size_t{width} * height * 3, 0x80)));
    }
    int printFace(unsigned width = 1016, unsigned height = 648)
    {
        EXPECT_EQ(processor_->setBitmap(bitmap(width, height)), 0);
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
    std::deque<Bytes> bytes_;
    std::deque<std::unique_ptr<Bundle>> bundles_;
    std::unique_ptr<IJobProcessor> processor_;
};

TEST_F(RawProcessorStreamTest, StandardJobHoldsTheSectionsInOrder)
{
    start(PrinterFamily::STANDARD_FAMILY);
    ASSERT_EQ(processor_->setOptions(options({{"GRibbonType", "RC_YMCKO"}})), 0);
    ASSERT_EQ(printFace(), 0);
    EXPECT_EQ(faces_->calls.size() > 0, true);
    const std::string file = finish();
    const std::string prefix = std::string(ESC) + "Psync;1;0\r<HEADER>" + ESC + "Psmgr;1\r" + ESC + "Ppws;";
    ASSERT_TRUE(file.starts_with(prefix)) << testing::PrintToString(file.substr(0, 80));
    EXPECT_IN_ORDER(file,
                    {prefix,
                     std::string(ESC) + "Pcla;1\r",
                     std::string(ESC) + "Ppmode;0\r",
                     std::string(ESC) + "Pr;0;t\r",
                     std::string(ESC) + "Pwres;300;300;0\r",
                     std::string(ESC) + "Peoic;k;",
                     std::string(ESC) + "Psync;2\r</HEADER>",
                     std::string(ESC) + "Psync;12;1\r<OPTION Dpi=300x300>" + ESC + "Psync;13;0\r</OPTION>",
                     std::string(ESC) + "Psync;3;1\r<DOC Duplex=0>" + ESC + "Psync;3;0\r",
                     std::string(ESC) + "Psync;5;1\r<CARD>" + ESC + "Psync;5;0\r",
                     std::string(ESC) + "Ss\r",
                     std::string(ESC) + "Mr;s\r",
                     std::string(ESC) + "Psync;9;1\r<FACE>" + ESC + "Psync;9;0\r",
                     std::string(ESC) + "Sr\r",
                     std::string(ESC) + "Pc;k;=;",
                     "[panels]",
                     std::string(ESC) + "Psync;10;1\r</FACE>" + ESC + "Psync;10;0\r",
                     std::string(ESC) + "Se\r",
                     std::string(ESC) + "Psync;6;1\r</CARD>" + ESC + "Psync;6;0\r",
                     std::string(ESC) + "Psync;4;1\r</DOC>" + ESC + "Psync;4;0\r",
                     std::string(ESC) + "Pcla;0\r",
                     std::string(ESC) + "Psync;11;1\r<END>" + ESC + "Psync;11;0\r"});
    EXPECT_TRUE(file.ends_with(std::string(ESC) + "Psync;11;1\r<END>" + ESC + "Psync;11;0\r"));
    EXPECT_EQ(count(file, "<HEADER>"), 1u);
    EXPECT_EQ(count(file, "<CARD>"), 1u);
}

TEST_F(RawProcessorStreamTest, DuplexCardsAndASecondOptionSet)
{
    start(PrinterFamily::STANDARD_FAMILY);
    ASSERT_EQ(processor_->setOptions(options({{"GRibbonType", "RC_YMCKO"}, {"GDuplexMode", "DUPLEX_CC"}})),
              0);
    ASSERT_EQ(printFace(), 0);
    ASSERT_EQ(printFace(), 0);
    ASSERT_EQ(processor_->setOptions(options({{"GRibbonType", "RC_YMCKO"}})), 0);
    ASSERT_EQ(printFace(), 0);
    const std::string file = finish();
    EXPECT_EQ(count(file, "<HEADER>"), 2u) << "the head again after new options";
    EXPECT_EQ(count(file, "<CARD>"), 2u);
    EXPECT_EQ(count(file, "<FACE>"), 3u);
    EXPECT_EQ(count(file, "<END>"), 1u);
    EXPECT_IN_ORDER(file, {"<DOC Duplex=1>", "<CARD>", std::string(ESC) + "Sr\r", "</FACE>",
                           std::string(ESC) + "Sv\r", "</FACE>", "</CARD>", "<HEADER>", "<DOC Duplex=0>",
                           "<CARD>", "</CARD>", "</DOC>", "<END>"});
}

TEST_F(RawProcessorStreamTest, CopiesRepeatTheCardWithoutTheHead)
{
    start(PrinterFamily::STANDARD_FAMILY);
    Bytes header(sizeof(cups_page_header2_t), 0);
    const std::uint32_t copies = 3;
    std::memcpy(header.data() + offsetof(cups_page_header2_t, NumCopies), &copies, sizeof copies);
    const std::uint32_t resolution[2] = {300, 300};
    std::memcpy(header.data() + offsetof(cups_page_header2_t, HWResolution), resolution, sizeof resolution);
    ASSERT_EQ(processor_->setPublicDevMode(bundle(PUBLIC_DEVMODE, header)), 0);
    ASSERT_EQ(processor_->setOptions(options({{"GRibbonType", "RC_YMCKO"}})), 0);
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
    ASSERT_EQ(processor_->setOptions(options({{"GRibbonType", "RC_YMCKO"}, {"GMagT1Encoding", "ISO1"}})), 0);
    const std::string track = "1%B1234^NAME?";
    ASSERT_EQ(processor_->addMagneticData(bundle(MAGNETIC_TRACK, Bytes(track.begin(), track.end()))), 0);
    ASSERT_EQ(printFace(), 0);
    ASSERT_EQ(printFace(), 0);
    const std::string command = std::string(ESC) + "Dm;1;%B1234^NAME?\r";
    const std::string section = std::string(ESC) +
                                "Psync;7;1\r<MAG Size=" + std::to_string(command.size() + 11) + ">" + ESC +
                                "Psync;7;0\r" + command + "</MAG>";
    ASSERT_EQ(sink_.writes.size(), 2u);
    EXPECT_IN_ORDER(sink_.writes[0], {std::string(ESC) + "Pmt;1;1\r", "<FACE>", section, "[panels]"});
    EXPECT_EQ(sink_.writes[1].find("<MAG"), std::string::npos) << "the track belongs to one card";
}

TEST_F(RawProcessorStreamTest, PassthroughDataOfOneCard)
{
    start(PrinterFamily::STANDARD_FAMILY);
    ASSERT_EQ(processor_->setOptions(options({{"GRibbonType", "RC_YMCKO"}})), 0);
    const std::string raw = std::string(ESC) + "Pxyz\r";
    ASSERT_EQ(processor_->addPassthroughData(bundle(PASSTHROUGH, Bytes(raw.begin(), raw.end()))), 0);
    ASSERT_EQ(printFace(), 0);
    ASSERT_EQ(printFace(), 0);
    ASSERT_EQ(sink_.writes.size(), 2u);
    EXPECT_IN_ORDER(sink_.writes[0], {std::string(ESC) + "Sr\r", raw, "[panels]"});
    EXPECT_EQ(sink_.writes[1].find(raw), std::string::npos);
}

TEST_F(RawProcessorStreamTest, MontaroJobStructure)
{
    start(PrinterFamily::MONTARO_FAMILY);
    ASSERT_EQ(processor_->setOptions(options({{"GRibbonType", "RC_YMCKO"}, {"GDuplexMode", "DUPLEX_CC"}})),
              0);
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

TEST_F(RawProcessorStreamTest, FailedConversionRefusesTheOptions)
{
    start(PrinterFamily::MONTARO_FAMILY);
    // More track data than a Montaro encoding command carries.
    EXPECT_EQ(processor_->setOptions(options({{"GRibbonType", "RC_YMCKO"},
                                              {"GMagT1Encoding", "ISO1"},
                                              {"Track1Data", std::string(400, '7')}})),
              1);
    EXPECT_EQ(printFace(1024, 650), 61);
    EXPECT_EQ(finish(), "") << "nothing printed";
}

} // namespace
