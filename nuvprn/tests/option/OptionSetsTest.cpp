/*
 * Pins how print settings turn from text into the numbers that are read by key. Settings come in
 * as name and value strings, either packed in a byte payload or as lines of default text, and a
 * conversion writes numeric entries into the document and face option sets. The number lists, the
 * payload reader and the default lines are tested alone first, so a failure there can explain one
 * in the conversion tests further down. Those share one fixture object per test, so two
 * conversions in the same test write to the same option sets.
 */
#include "option/ExternalInterSettings.h"
#include "option/OptionsConverter.h"
#include <nuvprn/option/GDataOptions.h>
#include <nuvprn/option/JobOptions.h>

#include "ConverterFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace nuvprn_test {
namespace {

using option::ExternalInterSettings;
using option::GDataOptions;

TEST(GDataOptionsTest, KeysNeverSetReadZeroAndLastValueWins)
{
    // A key may have several entries. Setting replaces the first entry (200 becomes 249),
    // appending puts 7 behind it, and removing takes away only the first, so 7 becomes visible.
    // Zero therefore means either "never set" or "set to zero".
    GDataOptions options;
    EXPECT_EQ(options.getOption(K::BLACK_LEVEL), 0);
    options.setOption(K::BLACK_LEVEL, 200);
    options.setOption(K::BLACK_LEVEL, 249);
    EXPECT_EQ(options.getOption(K::BLACK_LEVEL), 249);
    options.appendMapValue(K::BLACK_LEVEL, 7);
    EXPECT_EQ(options.getOption(K::BLACK_LEVEL), 249) << "the first entry of a key answers";
    options.removeOption(K::BLACK_LEVEL);
    EXPECT_EQ(options.getOption(K::BLACK_LEVEL), 7);
}

TEST(GDataOptionsTest, RemovingTheTailKeepsAppendingRight)
{
    GDataOptions options;
    options.setOption(K::DPI_X, 300);
    options.setOption(K::DPI_Y, 600);
    // Takes out the entry added last, so the next new key has to be linked behind DPI_X. A stale
    // end pointer would lose CARD_WIDTH or write to a removed entry.
    options.removeOption(K::DPI_Y);
    options.removeOption(K::CARD_WIDTH); // absent: nothing
    options.setOption(K::CARD_WIDTH, 1016);
    EXPECT_EQ(options.getOption(K::DPI_X), 300);
    EXPECT_EQ(options.getOption(K::DPI_Y), 0);
    EXPECT_EQ(options.getOption(K::CARD_WIDTH), 1016);
    // The caller owns the clone. Emptying the source afterwards shows that the two share no
    // entries.
    std::unique_ptr<option::IGDataOptions> copy(options.clone());
    options.cleanUp();
    EXPECT_EQ(options.getOption(K::DPI_X), 0);
    EXPECT_EQ(copy->getOption(K::DPI_X), 300);
    EXPECT_EQ(copy->getOption(K::CARD_WIDTH), 1016);
}

TEST(JobOptionsTest, BothFacesAndCleanUp)
{
    option::JobOptions job;
    // One call fills the front and back sets but leaves the card set alone, which is why the card
    // still reads 0 below.
    EXPECT_TRUE(job.setBothFacesOptions(K::HALFTONING, 18));
    job.getDocumentOptions()->setOption(K::RIBBON_CODE, 5);
    EXPECT_EQ(job.getFrontFaceOptions()->getOption(K::HALFTONING), 18);
    EXPECT_EQ(job.getBackFaceOptions()->getOption(K::HALFTONING), 18);
    EXPECT_EQ(job.getCardOptions()->getOption(K::HALFTONING), 0);
    job.cleanUp();
    EXPECT_EQ(job.getFrontFaceOptions()->getOption(K::HALFTONING), 0);
    EXPECT_EQ(job.getDocumentOptions()->getOption(K::RIBBON_CODE), 0);
}

// Most callers pass a temporary payload that is gone once the reader has been built, so the tests
// depend on the reader keeping its own copy of the bytes. The cast is there only because the
// constructor takes a non-const pointer.
ExternalInterSettings fromPayload(const std::string& bytes)
{
    return ExternalInterSettings(const_cast<char*>(bytes.data()), static_cast<int>(bytes.size()));
}

TEST(ExternalInterSettingsTest, FindsNamesNeverValues)
{
    ExternalInterSettings settings = fromPayload(payload({{"Duplex", "HORIZONTAL"}}));
    ASSERT_NE(settings.findFeature("Duplex", nullptr), nullptr);
    EXPECT_STREQ(settings.findFeature("Duplex", nullptr), "HORIZONTAL");
    // A lookup has to step over values in pairs. A plain search through the bytes would find
    // HORIZONTAL here and return whatever follows it.
    EXPECT_EQ(settings.findFeature("HORIZONTAL", nullptr), nullptr);
    EXPECT_EQ(settings.findFeature("duplex", nullptr), nullptr) << "names are case-sensitive";
}

TEST(ExternalInterSettingsTest, PositionWalksRepeatedNames)
{
    ExternalInterSettings settings = fromPayload(payload({{"A", "1"}, {"B", "2"}, {"A", "3"}}));
    // The position is both input and output: each hit moves it past the pair found, so the same
    // call continues from there. The first call gives "1", the second skips B and gives "3", the
    // third finds nothing.
    int position = 0;
    EXPECT_STREQ(settings.findFeature("A", &position), "1");
    EXPECT_STREQ(settings.findFeature("A", &position), "3");
    EXPECT_EQ(settings.findFeature("A", &position), nullptr);
    // Positions are byte offsets: "A" and "1" take two bytes each with their terminators, so B
    // starts at 4. As 0 is a valid offset, a missing name is reported as -1.
    EXPECT_EQ(settings.findFeaturePosition("B"), 4);
    EXPECT_EQ(settings.findFeaturePosition("C"), -1);
}

TEST(ExternalInterSettingsTest, ContentWithoutFinalNulNeverReadsBeyondIt)
{
    // The explicit length of 10 keeps the inner NUL and leaves out the literal's own terminator:
    // four letters, one NUL, five letters.
    const std::string bytes("Name\0Value", 10); // no terminator at all
    ExternalInterSettings settings = fromPayload(bytes);
    EXPECT_STREQ(settings.findFeature("Name", nullptr), "Value");
    // The open value must be closed before a pair is added, otherwise the bytes would run together
    // as "ValueNext".
    EXPECT_TRUE(settings.insertSetting("Next", "1"));
    EXPECT_STREQ(settings.findFeature("Name", nullptr), "Value") << "the open value is kept";
    EXPECT_STREQ(settings.findFeature("Next", nullptr), "1");
}

TEST(ExternalInterSettingsTest, OversizedPayloadGivesAnEmptyReader)
{
    // A payload of exactly kMaxSize bytes is already too large. The reader then has length 0,
    // unlike a default-built one, which has length 1 and does accept pairs.
    std::string bytes(ExternalInterSettings::kMaxSize, 'a');
    ExternalInterSettings settings = fromPayload(bytes);
    EXPECT_EQ(settings.length(), 0);
    EXPECT_EQ(settings.findFeature("a", nullptr), nullptr);
    EXPECT_FALSE(settings.insertSetting("a", "b")) << "an empty reader takes no pair";
    EXPECT_EQ(settings.getMaxSize(), 16256);
}

TEST(ExternalInterSettingsTest, InsertUpdateRemoveReportWhatHappened)
{
    ExternalInterSettings settings;
    EXPECT_EQ(settings.length(), 1);
    EXPECT_TRUE(settings.insertSetting("GRibbonType", "RC_YMCKO"));
    EXPECT_TRUE(settings.insertSetting("Duplex", "NONE"));
    // The new value is three characters shorter than the old one, so reading Duplex afterwards
    // shows that the neighbouring pair survived the change in size.
    EXPECT_TRUE(settings.updateSetting("GRibbonType", "RM_KO"));
    EXPECT_STREQ(settings.findFeature("GRibbonType", nullptr), "RM_KO");
    EXPECT_STREQ(settings.findFeature("Duplex", nullptr), "NONE");
    // The result tells whether a pair was really removed, so the second call for the same name
    // returns false.
    EXPECT_TRUE(settings.removeSetting("Duplex"));
    EXPECT_FALSE(settings.removeSetting("Duplex"));
    EXPECT_EQ(settings.findFeature("Duplex", nullptr), nullptr);
    EXPECT_FALSE(settings.insertSetting(nullptr, "x"));
    EXPECT_FALSE(settings.updateSetting("x", nullptr));
}

TEST(ExternalInterSettingsTest, PairBeyondTheCapacityIsRefusedAndTheOldValueKept)
{
    ExternalInterSettings settings;
    ASSERT_TRUE(settings.insertSetting("Big", "small"));
    // The value alone is as long as the whole content may be, so no name or terminator can fit
    // beside it.
    const std::string huge(ExternalInterSettings::kMaxContent, 'v');
    EXPECT_FALSE(settings.insertSetting("Other", huge.c_str()));
    // An update has to check the room before it gives up the old pair; dropping "small" first
    // would lose it when the new value is refused.
    EXPECT_FALSE(settings.updateSetting("Big", huge.c_str()));
    EXPECT_STREQ(settings.findFeature("Big", nullptr), "small");
    // The largest pair that still fits: content length exactly kMaxContent.
    const int room = ExternalInterSettings::kMaxContent - settings.length() - 2 - 1;
    // The room left for the value is the capacity minus what is stored, minus two bytes for "F"
    // and its NUL and one for the value's own NUL. One more character would be refused.
    const std::string fitting(static_cast<size_t>(room), 'w');
    EXPECT_TRUE(settings.insertSetting("F", fitting.c_str()));
    EXPECT_EQ(settings.length(), ExternalInterSettings::kMaxContent);
}

TEST(ExternalInterSettingsTest, UpdateFromBufferAndWriteOut)
{
    ExternalInterSettings settings;
    settings.insertSetting("A", "1");
    std::string update = payload({{"A", "2"}, {"B", "3"}});
    // No length is passed, so the end of the buffer has to be found from its content. A is
    // replaced and B is added.
    EXPECT_TRUE(settings.updatePCSettingsFromBuffer(update.data()));
    EXPECT_STREQ(settings.findFeature("A", nullptr), "2");
    EXPECT_STREQ(settings.findFeature("B", nullptr), "3");

    char out[64];
    // The size is the capacity on the way in and the number of bytes written on the way out. Two
    // pairs of single characters need at least 8 bytes, so 4 is too small.
    int size = 4;
    // Filling the buffer with 'x' first proves that the NULs checked below were written by the
    // refused call.
    std::memset(out, 'x', sizeof(out));
    EXPECT_FALSE(settings.writePCSettingsToBuffer(out, &size));
    EXPECT_EQ(size, 0);
    EXPECT_EQ(out[0], '\0');
    EXPECT_EQ(out[3], '\0');
    size = static_cast<int>(sizeof(out));
    ASSERT_TRUE(settings.writePCSettingsToBuffer(out, &size));
    EXPECT_EQ(size, settings.length());
    EXPECT_EQ(std::string(out, static_cast<size_t>(size)), payload({{"A", "2"}, {"B", "3"}}));
}

TEST(DefaultOptionsTest, PairsOfLinesWithoutBlanks)
{
    option::converter::OptionsConverterData data;
    // Blanks are dropped inside a line as well as around it, so "RC_ YMCKO" becomes "RC_YMCKO".
    const std::string text = " GRibbon Type \n  RC_ YMCKO \nDuplex\n";
    data.setDefaultOptions(&text);
    EXPECT_EQ(data.defaultOptions.size(), 1u);
    EXPECT_STREQ(data.getDefaultValue("GRibbonType"), "RC_YMCKO");
    EXPECT_EQ(data.getDefaultValue("Duplex"), nullptr) << "a name without a value line is dropped";
}

TEST(DefaultOptionsTest, FirstValueOfANameStaysAndEmptyLinesSkipThePair)
{
    option::converter::OptionsConverterData data;
    // Lines are taken strictly two by two: (A, 1), (A, 2), (empty, B), (C, 3). The empty line uses
    // up B as its value, so B never becomes a name and C is still paired rightly.
    const std::string text = "A\n1\nA\n2\n\nB\nC\n3\n";
    data.setDefaultOptions(&text);
    EXPECT_STREQ(data.getDefaultValue("A"), "1");
    EXPECT_EQ(data.getDefaultValue("B"), nullptr);
    EXPECT_STREQ(data.getDefaultValue("C"), "3");
    option::converter::OptionsConverterData empty;
    empty.setDefaultOptions(nullptr);
    EXPECT_EQ(empty.getDefaultValue("A"), nullptr);
}

TEST(TwoDigitValueTest, Forms)
{
    using Data = option::converter::OptionsConverterData;
    // The text may start with "VAL" and must then hold one or two digits and nothing else; any
    // other form gives the fallback, here 10. So "VAL07" is 7, while "VAL123" and "7a" give 10.
    struct Case
    {
        const char* text;
        int expected;
    } cases[] = {{"VAL07", 7},  {"VAL7", 7}, {"VAL123", 10}, {"7a", 10},  {"42", 42},   {"5", 5},
                 {"VALx7", 10}, {"", 10},    {"XAL07", 10},  {"123", 10}, {nullptr, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(Data::twoDigitValue(c.text, 10), c.expected) << (c.text ? c.text : "(null)");
    }
}

TEST_F(ConverterTest, MissingSettingsOrOptionSetsConvertNothing)
{
    // The option sets are present here and the settings are not; the second converter has it the
    // other way round. Either gap gives the same result code.
    option::OptionsConverter noBundle(nullptr, 0, &jobOptions, &locations, &rectangles, nullptr,
                                      PrinterFamily::STANDARD_FAMILY, nullptr, nullptr);
    EXPECT_EQ(noBundle.convert(), option::OptionsConverter::MISSING_OPTIONS);
    const std::string bytes = payload({{"DriverType", "TALMO"}});
    option::OptionsConverter noJob(reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<unsigned>(bytes.size()), nullptr, &locations, &rectangles,
                                   nullptr, PrinterFamily::STANDARD_FAMILY, nullptr, nullptr);
    EXPECT_EQ(noJob.convert(), option::OptionsConverter::MISSING_OPTIONS);
    // Looking up a feature needs only the settings, so it still works after the conversion was
    // refused.
    EXPECT_STREQ(noJob.getFeatureOption("DriverType"), "TALMO");
}

TEST_F(ConverterTest, EmptySettingsAndNoDefaultsGiveTheFixedDefaults)
{
    // Every number below comes from the converter itself, as neither settings nor default text are
    // given. A change to a built-in default has to be matched here.
    ASSERT_EQ(convert({}), 0);
    EXPECT_EQ(doc(K::PRINTER_MODEL), 39);
    EXPECT_EQ(front(K::DPI_X), 300);
    EXPECT_EQ(back(K::CARD_WIDTH), 1016);
    EXPECT_EQ(front(K::PRINT_QUALITY), 4);
    EXPECT_EQ(front(K::HALFTONING), 18);
    EXPECT_EQ(front(K::THRESHOLD), 128);
    EXPECT_EQ(back(K::BLACK_LEVEL), 249);
    EXPECT_EQ(front(K::DARK_LEVEL), 200);
    EXPECT_EQ(front(K::COLOR_CONTRAST), 10);
    EXPECT_EQ(front(K::SHORT_PANEL_SHIFT), 3);
    EXPECT_EQ(doc(K::TEXT_RECT_ERROR), 2);
    EXPECT_EQ(doc(K::SEND_SPOOLER_SESSION), 1);
    EXPECT_EQ(front(K::STRICT_PAGE_SETUP), 28);
    EXPECT_EQ(doc(K::MONOCHROME_SPEED), 10);
    EXPECT_EQ(front(K::COVERING_PIXELS), 45);
    EXPECT_EQ(front(K::COVERING_BRIGHTNESS), 100);
    EXPECT_EQ(front(K::COVERING_THICKNESS), 8);
    EXPECT_EQ(front(K::COLOR_PROFILE_RENDERING), 37);
    EXPECT_EQ(front(K::REGION_PRINTING_MODE), 46);
    // The option holds a character code in an integer entry, so it is compared with a character.
    EXPECT_EQ(doc(K::CARD_PRELOADING), 'D');
    EXPECT_EQ(doc(K::IQLA_BY), 10);
    EXPECT_TRUE(locations.commands.empty());
    EXPECT_TRUE(rectangles.rects.empty());
}

TEST_F(ConverterTest, DefaultOptionsStandInForAbsentFeatures)
{
    const std::string defaults = "GRibbonType\nRM_KO\nGHighQualityMode\nON\n";
    // The ribbon is named only in the default text and so takes its value from there. The quality
    // mode is named in both, and the job's OFF gives the same 4 as empty settings do.
    ASSERT_EQ(convert({{"GHighQualityMode", "OFF"}}, PrinterFamily::STANDARD_FAMILY, nullptr, &defaults), 0);
    EXPECT_EQ(doc(K::RIBBON_CODE), 1);
    EXPECT_EQ(front(K::PRINT_QUALITY), 4) << "the job's own value wins over the default";
}

TEST_F(ConverterTest, OptionsOfAnEarlierConversionDoNotLeak)
{
    ASSERT_EQ(convert({{"FGamma", "ON"}}), 0);
    EXPECT_EQ(front(K::GAMMA), 1);
    // The second job does not mention gamma at all, so its 0 shows that entries of the first job
    // are gone from the shared sets.
    ASSERT_EQ(convert({}), 0);
    EXPECT_EQ(front(K::GAMMA), 0);
}

} // namespace
} // namespace nuvprn_test
