// Whole print files from the raw processor over its real stages (options
// converter, document and card supervisors) with recording face supervisors:
// the checkpoint sections of both families, copies, magnetic tracks (and the
// cards that carry those of the options), passthrough data and a refused
// conversion.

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

// The recording faces leave "[panels]" in the stream where the panel data would stand, which keeps
// the expected files short enough to spell out. As processor_ is declared last it is destroyed
// first, while the sink and the bundles are still there for it.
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
    // The default size is the one used for the standard family; the Montaro tests pass 1024 by
    // 650. The bitmap must be set before each processNewFace(), whose result goes back to the
    // test.
    int printFace(unsigned width = 1016, unsigned height = 648)
    {
        EXPECT_EQ(processor_->setBitmap(job_.face(width, height)), 0);
        return processor_->processNewFace();
    }
    // Ends the job; the whole print file.
    std::string finish()
    {
        // The reset makes the processor write the end of the job, so it must come before the sink
        // is read.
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
    // The same command list as for a job with real faces, with the placeholder where the binary
    // sections would be.
    EXPECT_EQ(missingInOrder(file, nuvprn::test::defaultStandardJob({"[panels]"})),
              std::vector<std::string>{});
    EXPECT_TRUE(file.ends_with(ESC + "Psync;11;1\r<END>" + ESC + "Psync;11;0\r"));
    EXPECT_EQ(count(file, "<HEADER>"), 1u);
    EXPECT_EQ(count(file, "<CARD>"), 1u);
}

// In duplex mode two faces fill one card. The second option set leaves the duplex setting out, so
// the third face is a card by itself: three faces, two cards.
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
    // The two documents differ in their Duplex value, which shows that the second option set took
    // effect. The end mark comes once, after the last document, although the head was sent twice.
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
    // One write per copy, all made while printing the face. The count is taken before finish(),
    // which adds the end of the job.
    ASSERT_EQ(sink_.writes.size(), 3u);
    EXPECT_EQ(count(sink_.writes[0], "<HEADER>"), 1u);
    // The later copies are identical, and the first one is the head followed by those same bytes.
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
    // The leading '1' of the bundle became the track number of the command, and the remaining 12
    // characters are its data, so the command has 1 + 5 + 12 + 1 = 19 bytes.
    const std::string command = ESC + "Dm;1;%B1234^NAME?\r";
    // The size covers everything between the two tags: the sync command of 11 bytes plus the 19 of
    // the track command, so 30.
    const std::string section = std::string(ESC) +
                                "Psync;7;1\r<MAG Size=" + std::to_string(command.size() + 11) + ">" + ESC +
                                "Psync;7;0\r" + command + "</MAG>";
    ASSERT_EQ(sink_.writes.size(), 2u);
    // The track belongs inside the face and before its panels, while the Pmt command comes ahead
    // of the face.
    EXPECT_EQ(missingInOrder(sink_.writes[0], {ESC + "Pmt;1;1\r", "<FACE>", section, "[panels]"}),
              std::vector<std::string>{});
    EXPECT_EQ(sink_.writes[1].find("<MAG"), std::string::npos) << "the track belongs to one card";
}

TEST_F(RawProcessorStreamTest, PassthroughDataOfOneCard)
{
    start(PrinterFamily::STANDARD_FAMILY);
    ASSERT_EQ(processor_->setOptions(job_.options({{"GRibbonType", "RC_YMCKO"}})), 0);
    const std::string raw = ESC + "Pxyz\r";
    // Given after the options and before the face, the data goes with the next card only; the
    // second card must not repeat it.
    ASSERT_EQ(processor_->addPassthroughData(job_.bundle(PASSTHROUGH, raw)), 0);
    ASSERT_EQ(printFace(), 0);
    ASSERT_EQ(printFace(), 0);
    ASSERT_EQ(sink_.writes.size(), 2u);
    // The raw bytes are expected unchanged, between the command that opens the front side and the
    // panels.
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
    // These texts hold zero bytes, so their lengths are passed explicitly. The number after "B,"
    // counts the bytes between its comma and the newline: 10 here, which with the 5 before and the
    // 1 after makes 16, and 8 in the two below, which makes 13.
    const std::string reset = std::string("B,10,\x1cP\0\0\0\x04\x1b@1.\n", 16);
    const std::string flip = std::string("B,8,\x1cP\0\0\0\x02\x1bT\n", 13);
    const std::string start = std::string("B,8,\x1cP\0\0\0\x02\x1b>\n", 13);
    // The whole file is compared, so a single additional byte fails the test. The flip and a start
    // close the first face, whereas the second face holds panels alone and its start follows
    // outside the face, just before the card ends.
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
    // The 15 counts the bytes from \x1c to the last letter, the \x09 counts the 9 bytes after it,
    // and the 3 is the length of "ABC". With the 5 bytes in front and the newline the text has 21.
    const std::string encoded = std::string("B,15,\x1cP\0\0\0\x09\x1bM0,3.ABC\n", 21);
    // On this family the track follows the panels within the face; on the standard family it
    // precedes them.
    EXPECT_EQ(missingInOrder(finish(), {"D,FACE_BEGIN\n[panels]",
                                        "D,MAG_ISO_BEGIN\n" + encoded + "D,MAG_ISO_END\n", "D,FACE_END\n"}),
              std::vector<std::string>{});
}

// The refusal has to last: the bitmap is still accepted, but printing the face returns an error,
// and ending the job writes nothing either, not even a head.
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

// The tracks of the options go with the job's first card and with every copy
// of it, the processor's own copies and those marked as copies of the first
// (the copies CUPS makes come as cards of their own), whichever card of the
// job a run begins at; other cards of the job carry none. A run is told the
// cards that earlier runs printed before its options. Steps: 'o' options
// with a track, 'f' a face (a card, or half of a duplex one), 'm' the card
// being built marked as a copy of the first. `encoded`: per card of the print
// file, how many times it carries the track.
TEST_F(RawProcessorStreamTest, TheTracksOfTheOptionsGoWithTheFirstCardAndItsCopiesWhereverARunBegins)
{
    using Family = PrinterFamily::PrinterFamilyName;
    // One row describes a whole run. The last two members have defaults, so most rows leave them
    // out.
    struct Case
    {
        const char* name;
        Family family;
        unsigned cardsBefore;
        const char* steps;
        // One digit per card in the file, the processor's own copies included: two copies of a
        // single card give "11".
        const char* encoded;
        std::uint32_t copies = 1; // the processor's own copies (the page header's)
        bool duplex = false;
    };
    constexpr Family kStandard = PrinterFamily::STANDARD_FAMILY;
    constexpr Family kMontaro = PrinterFamily::MONTARO_FAMILY;
    // As an example, "ofmfff" with two cards before it: the first face is card 3 of the job and
    // gets 0, the second is marked as a copy of the first card and gets 1, and the last two get 0,
    // so "0100". In the duplex row "offfmf" the mark falls between the front and back of the
    // second card and applies to that card as a whole.
    const Case cases[] = {
        {"three different cards", kStandard, 0, "offf", "100"},
        {"three different cards, the run from card 2", kStandard, 1, "off", "00"},
        {"one card, two copies of the processor", kStandard, 0, "of", "11", 2},
        {"a card and its marked copy", kStandard, 0, "ofmf", "11"},
        {"the marked copy that begins a run", kStandard, 1, "omf", "1"},
        {"a copy marked twice carries the track once", kStandard, 0, "ofmmf", "11"},
        {"two copies of three cards, the run from card 3", kStandard, 2, "ofmfff", "0100"},
        {"a first card and its copy, two copies of the processor each", kStandard, 0, "ofmf", "1111", 2},
        {"new options after card 1: with card 2", kStandard, 0, "ofof", "11"},
        {"options twice before the run's first card", kStandard, 1, "oof", "0"},
        {"duplex, the copy marked before its back", kStandard, 0, "offfmf", "11", 1, true},
        {"duplex, the run from card 2", kStandard, 1, "offff", "00", 1, true},
        {"Montaro: three different cards", kMontaro, 0, "offf", "100"},
        {"Montaro: a card and its marked copy", kMontaro, 0, "ofmf", "11"},
        {"Montaro: the run from card 2", kMontaro, 1, "of", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool montaro = c.family == kMontaro;
        // The cases share one sink, so it is emptied in place before each. The previous processor
        // is already gone by then, since finish() destroyed it.
        sink_ = nuvprn::test::RecordingSink();
        start(c.family);
        processor_->setCardsBefore(c.cardsBefore);
        ASSERT_EQ(processor_->setPublicDevMode(job_.pageHeader(c.copies)), 0);
        std::vector<std::pair<std::string, std::string>> options = {
            {"GRibbonType", "RC_YMCKO"}, {"GMagT1Encoding", "ISO1"}, {"Track1Data", "NUVARA42"}};
        if (c.duplex)
            options.emplace_back("GDuplexMode", "DUPLEX_CC");
        // Any step other than 'o' and 'm' prints a face, so a mistyped letter would count as one.
        for (const char* step = c.steps; *step != '\0'; ++step) {
            if (*step == 'o')
                ASSERT_EQ(processor_->setOptions(job_.options(options)), 0);
            else if (*step == 'm')
                processor_->markCopyOfFirstCard();
            else
                ASSERT_EQ(montaro ? printFace(1024, 650) : printFace(), 0);
        }
        const std::string file = finish();
        const std::string card = montaro ? "D,CARD_BEGIN\n" : "<CARD>";
        // The Montaro text carries the data length, 8 for "NUVARA42", so a shortened track would
        // not match.
        const std::string track = montaro ? std::string("\x1bM0,8.NUVARA42") : ESC + "Dm;1;NUVARA42\r";
        std::string encoded;
        // Cuts the file at each card mark and counts the track in every slice. For the last card
        // next is npos, and substr() then takes the rest of the file and the loop ends. A track
        // sent twice within a card shows up as a 2.
        for (std::size_t at = file.find(card); at != std::string::npos;) {
            const std::size_t next = file.find(card, at + 1);
            encoded += std::to_string(count(file.substr(at, next - at), track));
            at = next;
        }
        EXPECT_EQ(encoded, c.encoded);
        // Montaro files have no such tags, and without a 1 there is no track to look for. The size
        // 26 is the 11-byte sync command plus the track command of 1 + 5 + 8 + 1 = 15 bytes.
        if (!montaro && encoded.find('1') != std::string::npos) {
            // Framed as the printer follows it, within the front face.
            EXPECT_EQ(
                missingInOrder(file, {"<CARD>", "<FACE>", "<MAG Size=26>", track, "</MAG>", "[panels]"}),
                std::vector<std::string>{});
        }
    }
}

} // namespace
