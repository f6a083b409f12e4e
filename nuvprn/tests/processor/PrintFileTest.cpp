// Whole print files of the job processor as the print path builds it (every
// stage real, face supervisors included): the standard stream of a colour
// card with its panels in binary sections, copies, magnetic tracks, and a
// Montaro card.

#include "BundleBytes.h"
#include "workflow/RecordingFaces.h"

#include "bundle/BufferBundleEncoder.h"
#include "bundle/Bundle.h"
#include "processor/JobProcessorFactory.h"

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

const std::string ESC = "\x1b";

std::size_t count(const std::string& text, const std::string& piece)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++n;
    }
    return n;
}

// The pieces that are not found in `text` in this order (empty: all are).
std::vector<std::string> missingInOrder(const std::string& text, const std::vector<std::string>& pieces)
{
    std::vector<std::string> missing;
    std::size_t from = 0;
    for (const std::string& piece : pieces) {
        const std::size_t found = text.find(piece, from);
        if (found == std::string::npos) {
            missing.push_back(piece);
        } else {
            from = found + piece.size();
        }
    }
    return missing;
}

class PrintFileTest : public testing::Test
{
protected:
    void start(PrinterFamily::PrinterFamilyName family)
    {
        processor_.reset(JobProcessorFactory::build(JobProcessorFactory::RAW_PROCESSOR, family));
        ASSERT_NE(processor_, nullptr);
        ASSERT_EQ(processor_->initialize(&sink_), 0);
    }
    Bundle* bundle(std::uint32_t type, const Bytes& payload)
    {
        bytes_.push_back(nuvprn::test::record(type, payload));
        bundles_.push_back(std::make_unique<Bundle>(bytes_.back().data(), static_cast<unsigned>(bytes_.back().size()),
                                                    Bundle::BORROWED));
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
    // A 24-bit face: a dark band on a light card.
    int printFace(unsigned width, unsigned height)
    {
        Bytes pixels(std::size_t{width} * height * 3, 0xC0);
        for (std::size_t i = 0; i < pixels.size() / 4; ++i) {
            pixels[i] = 0x10;
        }
        EXPECT_EQ(processor_->setBitmap(bundle(BITMAP, nuvprn::test::image(width, height, 24, pixels))), 0);
        return processor_->processNewFace();
    }
    std::string finish()
    {
        processor_.reset();
        return sink_.all();
    }

    nuvprn::test::RecordingSink sink_;
    std::deque<Bytes> bytes_;
    std::deque<std::unique_ptr<Bundle>> bundles_;
    std::unique_ptr<IJobProcessor> processor_;
};

TEST_F(PrintFileTest, ColourCardOfTheStandardFamily)
{
    start(PrinterFamily::STANDARD_FAMILY);
    ASSERT_EQ(processor_->setOptions(options({{"GRibbonType", "RC_YMCKO"}})), 0);
    ASSERT_EQ(printFace(1016, 648), 0);
    const std::string file = finish();
    const std::string prefix = ESC + "Psync;1;0\r<HEADER>" + ESC + "Psmgr;1\r" + ESC + "Ppws;";
    ASSERT_TRUE(file.starts_with(prefix)) << testing::PrintToString(file.substr(0, 60));
    EXPECT_EQ(missingInOrder(file, {prefix,
                                    ESC + "Pcla;1\r",
                                    ESC + "Ppmode;0\r",
                                    ESC + "Pr;0;t\r",
                                    ESC + "Pwres;300;300;0\r",
                                    ESC + "Peoic;k;",
                                    ESC + "Psync;2\r</HEADER>",
                                    ESC + "Psync;12;1\r<OPTION Dpi=300x300>" + ESC + "Psync;13;0\r</OPTION>",
                                    ESC + "Psync;3;1\r<DOC Duplex=0>" + ESC + "Psync;3;0\r",
                                    ESC + "Psync;5;1\r<CARD>" + ESC + "Psync;5;0\r",
                                    ESC + "Ss\r",
                                    ESC + "Mr;s\r",
                                    ESC + "Psync;9;1\r<FACE>" + ESC + "Psync;9;0\r",
                                    ESC + "Sr\r",
                                    ESC + "Pc;k;=;",
                                    "<BINARY Size=",
                                    ESC + "Db;y;",
                                    ESC + "Db;m;",
                                    ESC + "Db;c;",
                                    "</BINARY>",
                                    ESC + "Psync;10;1\r</FACE>" + ESC + "Psync;10;0\r",
                                    ESC + "Se\r",
                                    ESC + "Psync;6;1\r</CARD>" + ESC + "Psync;6;0\r",
                                    ESC + "Psync;4;1\r</DOC>" + ESC + "Psync;4;0\r",
                                    ESC + "Pcla;0\r",
                                    ESC + "Psync;11;1\r<END>" + ESC + "Psync;11;0\r"}),
              std::vector<std::string>{});
    EXPECT_TRUE(file.ends_with(ESC + "Psync;11;1\r<END>" + ESC + "Psync;11;0\r"));
    EXPECT_EQ(count(file, "<BINARY Size="), count(file, "</BINARY>"));
    // Each binary section holds exactly the bytes it declares.
    for (std::size_t at = file.find("<BINARY Size="); at != std::string::npos;
         at = file.find("<BINARY Size=", at + 1)) {
        const std::size_t open = file.find('>', at) + 1;
        const unsigned long size = std::stoul(file.substr(at + 13, open - 1 - at - 13));
        EXPECT_EQ(file.compare(open + size, 9, "</BINARY>"), 0) << "section at " << at;
    }
}

TEST_F(PrintFileTest, HighQualityCardWithEveryPanelIsSent)
{
    start(PrinterFamily::STANDARD_FAMILY);
    ASSERT_EQ(processor_->setOptions(options({{"GRibbonType", "RC_YMCKO"},
                                              {"GHighQualityMode", "ON"},
                                              {"ISendBlankPanel", "ON"},
                                              {"FBlackManagement", "ALLBLACKPOINT"},
                                              {"FOverlayManagement", "FULLVARNISH"},
                                              {"FOverlaySecondManagement", "FULLVARNISH"},
                                              {"FUvManagement", "FULLUV"}})),
              0);
    ASSERT_EQ(printFace(1016, 648), 0);
    const std::string file = finish();
    for (const char* panel : {"y;256;", "m;256;", "c;256;", "k;2;", "o;2;", "l;2;", "f;256;"}) {
        EXPECT_EQ(count(file, ESC + "Db;" + panel), 1u) << panel;
    }
    EXPECT_GT(file.size(), 4u * 658368) << "three colour planes and the UV panel of one byte per dot";
    EXPECT_TRUE(file.ends_with(ESC + "Psync;11;1\r<END>" + ESC + "Psync;11;0\r"));
}

TEST_F(PrintFileTest, CopiesAndMagneticTrackOfAStandardJob)
{
    start(PrinterFamily::STANDARD_FAMILY);
    Bytes header(sizeof(cups_page_header2_t), 0);
    const std::uint32_t copies = 2;
    const std::uint32_t resolution[2] = {300, 300};
    std::memcpy(header.data() + offsetof(cups_page_header2_t, NumCopies), &copies, sizeof copies);
    std::memcpy(header.data() + offsetof(cups_page_header2_t, HWResolution), resolution, sizeof resolution);
    ASSERT_EQ(processor_->setPublicDevMode(bundle(PUBLIC_DEVMODE, header)), 0);
    ASSERT_EQ(processor_->setOptions(options({{"GRibbonType", "RC_YMCKO"}, {"GMagT2Encoding", "ISO2"}})), 0);
    const std::string track = "2;1234567890?";
    ASSERT_EQ(processor_->addMagneticData(bundle(MAGNETIC_TRACK, Bytes(track.begin(), track.end()))), 0);
    ASSERT_EQ(printFace(1016, 648), 0);
    ASSERT_EQ(sink_.writes.size(), 2u);
    EXPECT_EQ(count(sink_.writes[0], "<HEADER>"), 1u);
    EXPECT_TRUE(sink_.writes[0].ends_with(sink_.writes[1])) << "the second copy is the card without the head";
    const std::string command = ESC + "Dm;2;;1234567890?\r";
    EXPECT_EQ(missingInOrder(sink_.writes[1], {"<FACE>", "<MAG Size=" + std::to_string(command.size() + 11) + ">",
                                               command, "</MAG>", "<BINARY Size="}),
              std::vector<std::string>{});
    const std::string file = finish();
    EXPECT_EQ(count(file, "<CARD>"), 2u);
    EXPECT_EQ(count(file, "<END>"), 1u);
}

TEST_F(PrintFileTest, CardOfTheMontaroFamily)
{
    start(PrinterFamily::MONTARO_FAMILY);
    ASSERT_EQ(processor_->setOptions(options({{"GRibbonType", "RC_YMCKO"}})), 0);
    ASSERT_EQ(printFace(1024, 650), 0);
    const std::string file = finish();
    const std::string reset = std::string("B,10,\x1cP\0\0\0\x04\x1b@1.\n", 16);
    const std::string start = std::string("B,8,\x1cP\0\0\0\x02\x1b>\n", 13);
    EXPECT_TRUE(file.starts_with("D,HEADER_BEGIN\nD,HEADER_END\nD,DOC_BEGIN\nD,CARD_BEGIN\n" + reset +
                                 "D,FACE_BEGIN\n"))
        << testing::PrintToString(file.substr(0, 80));
    EXPECT_TRUE(file.ends_with("D,FACE_END\n" + start + "D,CARD_END\nD,DOC_END\n"));
    EXPECT_EQ(file.find("D,DUPLEX"), std::string::npos);
    EXPECT_GT(file.size(), 3u * 2662400) << "the colour planes at 600 dpi";
}

} // namespace
