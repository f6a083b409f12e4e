// The converters that write printer commands: print quality, magnetic
// tracks, text regions, no-transfer areas and passthrough commands.

#include "ConverterFixture.h"

#include "option/converter/AggregatorCommandLocations.h"
#include "option/converter/RectManagerTextRectangles.h"
#include "output/ExternalBufferAggregator.h"
#include "output/InternalBufferAggregator.h"
#include "rectangle/StdLGRectManager.h"
#include "type/AggregatePersistence.h"
#include <nuvprn/bundle/Bundle.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace nuvprn_test {
namespace {

// Kept apart from the text after it because a hex escape takes in following hex digits: "\x1bDm"
// would read the D as part of the escape, while ESC + "Dm" does not.
const std::string ESC = "\x1b";
const std::string CR = "\r";

// Reduces commands to their bytes in the order they were added, so one comparison checks content,
// order and count together.
std::vector<std::string> texts(const std::vector<Command>& commands)
{
    std::vector<std::string> out;
    for (const Command& command : commands) {
        out.push_back(command.bytes);
    }
    return out;
}

std::vector<unsigned short> weights(const std::vector<Command>& commands)
{
    std::vector<unsigned short> out;
    for (const Command& command : commands) {
        out.push_back(command.weight);
    }
    return out;
}

using Strings = std::vector<std::string>;
using Weights = std::vector<unsigned short>;

// A value's place in the list picks both the letter and the weight: 5:0:7 gives y at 1010 and c at
// 1012, and the zero leaves 1011 unused. Both ':' and ';' separate values. Location 2 belongs to
// the front and 4 to the back, where the fourth value writes no command.
TEST_F(ConverterTest, HeatLevelWritesOneCommandPerNonZeroValue)
{
    ASSERT_EQ(convert({{"IFHeatLevel", "5:0:7"}, {"IBHeatLevel", "1;2;3;4"}}), 0);
    EXPECT_EQ(texts(locations.at(2)), (Strings{ESC + "Plht;y;=;5" + CR, ESC + "Plht;c;=;7" + CR}));
    EXPECT_EQ(weights(locations.at(2)), (Weights{1010, 1012}));
    EXPECT_EQ(texts(locations.at(4)),
              (Strings{ESC + "Plht;y;=;1" + CR, ESC + "Plht;m;=;2" + CR, ESC + "Plht;c;=;3" + CR}));
    for (const Command& command : locations.commands) {
        EXPECT_EQ(command.persistence, 0);
        EXPECT_FALSE(command.frame);
    }
}

// A list with too few values drops its own command while the job still returns 0: two values are
// too few for heat levels, three for image density. A letter after digits does not spoil a list,
// so 9x is read as 9 and the front density command is written.
TEST_F(ConverterTest, MalformedValueListsWriteNothingForTheirFace)
{
    ASSERT_EQ(convert({{"IFHeatLevel", "5:7"}, {"IBImageDensity", "1;2;3"}, {"IFImageDensity", "9x:8:7:6"}}),
              0);
    EXPECT_EQ(texts(locations.at(2)), (Strings{ESC + "Pids;9;8;7;6" + CR}));
    EXPECT_EQ(weights(locations.at(2)), (Weights{1020}));
    EXPECT_TRUE(locations.at(4).empty());
}

// The first number has twenty digits, more than 64 bits can hold, and must come out as the largest
// 32-bit int.
TEST_F(ConverterTest, OversizedListNumbersAreHeldWithoutOverflow)
{
    ASSERT_EQ(convert({{"IFHeatLevel", "99999999999999999999:1:1"}}), 0);
    EXPECT_EQ(texts(locations.at(2)).front(), ESC + "Plht;y;=;2147483647" + CR);
}

// The job-wide switch stays on the document set and leaves both faces at 0. Once a face switch is
// present, the document value drops to 0 and the faces decide for themselves.
TEST_F(ConverterTest, IqlaSwitches)
{
    ASSERT_EQ(convert({{"IGSendIQLA", "ON"}}), 0);
    EXPECT_EQ(doc(K::SEND_IQLA), 1);
    EXPECT_EQ(front(K::SEND_IQLA), 0);
    EXPECT_TRUE(locations.commands.empty()) << "the job-wide switch alone writes no command";
    ASSERT_EQ(convert({{"IGSendIQLA", "ON"}, {"IBSendIQLA", "ON"}}), 0);
    EXPECT_EQ(doc(K::SEND_IQLA), 0);
    EXPECT_EQ(front(K::SEND_IQLA), 0);
    EXPECT_EQ(back(K::SEND_IQLA), 1);
}

// The first number is capped, 25 becoming 20, while the other five pass unchanged. The enabling
// command has weight 1005 and the values 1000. The back has no switch here, yet it still gets an
// explicit a;d command.
TEST_F(ConverterTest, IqlaValuesAreClampedAndOffFacesGetTheOffCommand)
{
    ASSERT_EQ(convert({{"IFSendIQLA", "ON"}, {"IFIqla", "25;3;4;5;6;7"}, {"IGIQLABY", "VAL05"}}), 0);
    EXPECT_EQ(doc(K::IQLA_BY), 5);
    EXPECT_EQ(doc(K::IQLA_CC), 10);
    EXPECT_EQ(texts(locations.at(2)), (Strings{ESC + "Piqla;a;e" + CR, ESC + "Piqla;20;3;4;5;6;7" + CR}));
    EXPECT_EQ(weights(locations.at(2)), (Weights{1005, 1000}));
    EXPECT_EQ(texts(locations.at(4)), (Strings{ESC + "Piqla;a;d" + CR}));
}

// BRISCA selects model group 40, whose switched-off face gets contrast and brightness commands in
// place of a;d. The back is on but has no IBIqla list, so it is written with the starting values
// 10;0;0;0;0;0.
TEST_F(ConverterTest, IqlaOffFaceOfModelGroup40GetsContrastAndBrightness)
{
    ASSERT_EQ(convert({{"DriverType", "BRISCA"},
                       {"IBSendIQLA", "ON"},
                       {"FColorContrast", "12"},
                       {"FColorBrightness", "VAL08"}}),
              0);
    EXPECT_EQ(texts(locations.at(2)), (Strings{ESC + "Pc;a;=;12" + CR, ESC + "Pl;a;=;8" + CR}));
    EXPECT_EQ(weights(locations.at(2)), (Weights{1004, 1003}));
    EXPECT_EQ(texts(locations.at(4)), (Strings{ESC + "Piqla;a;e" + CR, ESC + "Piqla;10;0;0;0;0;0" + CR}));
}

// Two numbers are too few for the list, so the back ends as if switched off, with the a;d command,
// and the front keeps its own setting.
TEST_F(ConverterTest, MalformedBackIqlaDisablesTheBackOnly)
{
    ASSERT_EQ(convert({{"IFSendIQLA", "ON"}, {"IBSendIQLA", "ON"}, {"IBIqla", "1;2"}}), 0);
    EXPECT_EQ(front(K::SEND_IQLA), 1);
    EXPECT_EQ(back(K::SEND_IQLA), 0);
    EXPECT_EQ(texts(locations.at(4)), (Strings{ESC + "Piqla;a;d" + CR}));
    EXPECT_EQ(texts(locations.at(2)).front(), ESC + "Piqla;a;e" + CR);
}

TEST_F(ConverterTest, StandardMagneticTrackIsFramed)
{
    ASSERT_EQ(convert({{"Track2Data", "1234567890"}}), 0);
    const std::vector<Command> front = locations.at(2);
    const std::string command = ESC + "Dm;2;1234567890" + CR;
    // Size counts the bytes between the tags: the closing Psync sequence, which is ESC, nine
    // characters and CR, makes 11, and the 17-byte track command brings it to 28.
    ASSERT_EQ(texts(front), (Strings{ESC + "Psync;7;1" + CR + "<MAG Size=" +
                                         std::to_string(command.size() + 11) + ">" + ESC + "Psync;7;0" + CR,
                                     "</MAG>", command}));
    // The track command is added last, but its weight of 8000 lies between the opening at 8001 and
    // the closing at 7999.
    EXPECT_EQ(weights(front), (Weights{8001, 7999, 8000}));
    for (const Command& c : front) {
        EXPECT_EQ(c.persistence, nuvprn::type::AggregatePersistence::WITH_TRACK_CARDS);
    }
    // Model group 43 gets the bare track command without the sync and tag frame.
    ASSERT_EQ(convert({{"DriverType", "KIVRA"}, {"Track2Data", "1234567890"}}), 0);
    EXPECT_EQ(texts(locations.at(2)), (Strings{command}));
}

TEST_F(ConverterTest, NoTrackDataWritesNothing)
{
    ASSERT_EQ(convert({}), 0);
    ASSERT_EQ(convert({}, PrinterFamily::MONTARO_FAMILY), 0);
    EXPECT_TRUE(locations.commands.empty());

    // convert() passes this pointer on at each call, so the null reaches both conversions below.
    commandTable = nullptr;
    EXPECT_EQ(convert({}, PrinterFamily::MONTARO_FAMILY), 0) << "no tracks: the command table is not needed";
    EXPECT_TRUE(locations.commands.empty());
    EXPECT_EQ(convert({{"Track1Data", "ABC"}, {"GMagT1Encoding", "ISO1"}}, PrinterFamily::MONTARO_FAMILY),
              option::OptionsConverter::COMMAND_REFUSED)
        << "a track to encode still needs the table";
}

// The limit depends on the encoding as well as the track: 38 digits are refused on track 2 by
// default, but 45 pass under ISO1. Track 1 takes 76 characters and refuses 77. A character the
// encoding cannot hold returns the same code as excess length, and a refused track leaves no
// command behind.
TEST_F(ConverterTest, TrackDataBeyondTheTrackCapacityFailsTheJob)
{
    const std::string track2(38, '1');
    EXPECT_EQ(convert({{"Track2Data", track2}}), option::OptionsConverter::MAG_TRACK_TOO_LONG);
    EXPECT_TRUE(locations.commands.empty());
    EXPECT_EQ(convert({{"Track1Data", std::string(76, 'A')}, {"Track3Data", std::string(104, '3')}}), 0);
    EXPECT_EQ(convert({{"Track1Data", std::string(77, 'A')}}, PrinterFamily::MONTARO_FAMILY),
              option::OptionsConverter::MAG_TRACK_TOO_LONG);
    // A character outside the track's format, under its chosen encoding.
    EXPECT_EQ(convert({{"GMagT2Encoding", "ISO2"}, {"Track2Data", "12A4"}}),
              option::OptionsConverter::MAG_TRACK_TOO_LONG);
    EXPECT_EQ(convert({{"GMagT1Encoding", "ISO1"}, {"Track1Data", "A\rB"}}, PrinterFamily::MONTARO_FAMILY),
              option::OptionsConverter::MAG_TRACK_TOO_LONG);
    // The same digits under an alphanumeric encoding fit.
    EXPECT_EQ(convert({{"GMagT2Encoding", "ISO1"}, {"Track2Data", std::string(45, '4')}}), 0);
}

// FakeMontaro answers with the coding character and the text, so B,4,3789 is the converter's B,4,
// followed by coding 3 and the data 789. Track 2 under ISO3 yields no block at all. In each block
// the weights fall by one from begin to data to end, and in the ISO block just the data line
// carries the track persistence.
TEST_F(ConverterTest, MontaroMagneticBlocks)
{
    ASSERT_EQ(convert({{"Track1Data", "ABC"},
                       {"GMagT1Encoding", "JIS1"},
                       {"Track3Data", "789"},
                       {"GMagT3Encoding", "ISO3"},
                       {"Track2Data", "456"},
                       {"GMagT2Encoding", "ISO3"}},
                      PrinterFamily::MONTARO_FAMILY),
              0);
    const std::vector<Command> tail = locations.at(3);
    EXPECT_EQ(texts(tail), (Strings{"D,MAG_ISO_BEGIN\n", "B,4,3789\n", "D,MAG_ISO_END\n", "D,MAG_JIS_BEGIN\n",
                                    "B,4,1ABC\n", "D,MAG_JIS_END\n"}));
    EXPECT_EQ(weights(tail), (Weights{14101, 14100, 14099, 14111, 14110, 14109}));
    EXPECT_EQ(tail[0].persistence, 0);
    EXPECT_EQ(tail[1].persistence, nuvprn::type::AggregatePersistence::WITH_TRACK_CARDS);
    EXPECT_EQ(tail[2].persistence, 0);
}

// The refusal holds for all four conversions, because convert() clears the recorded commands but
// not this flag. Heat level, track and passthrough each have to hand a failed add() back as the
// job's result.
TEST_F(ConverterTest, ACommandThatCannotBeStoredFailsTheJob)
{
    locations.refuse = true;
    EXPECT_EQ(convert({{"IFHeatLevel", "1:2:3"}}), option::OptionsConverter::COMMAND_REFUSED);
    EXPECT_EQ(convert({{"Track1Data", "A"}}), option::OptionsConverter::COMMAND_REFUSED);
    EXPECT_EQ(convert({{"passthrough", "Pcmd"}}), option::OptionsConverter::COMMAND_REFUSED);
    EXPECT_EQ(convert({}), 0) << "nothing to store, nothing refused";
}

// The text gives x1, y1, x2, y2, whereas add() takes both x values first, so 1x2x3x4 is recorded
// as 1, 3, 2, 4. The number in parentheses becomes the tag.
TEST_F(ConverterTest, TextRegions)
{
    ASSERT_EQ(convert({{"IFTextRegion", "10x20x30x40(3):1x2x3x4"}}), 0);
    ASSERT_EQ(rectangles.rects.size(), 2u);
    const Rect& first = rectangles.rects[0];
    EXPECT_EQ(first.face, 0);
    EXPECT_EQ((std::vector<unsigned>{first.x1, first.x2, first.y1, first.y2}),
              (std::vector<unsigned>{1, 3, 2, 4}))
        << "the second entry is added first";
    const Rect& second = rectangles.rects[1];
    EXPECT_EQ((std::vector<unsigned>{second.x1, second.x2, second.y1, second.y2}),
              (std::vector<unsigned>{10, 30, 20, 40}));
    EXPECT_EQ(second.tag, 3);
    EXPECT_EQ(second.band, -1);
}

// At 600 dpi the y values are halved, 20 and 40 becoming 10 and 20, and the x values stay as
// written.
TEST_F(ConverterTest, TextRegionAt600DpiScalesTheVerticalNumbers)
{
    ASSERT_EQ(convert({{"IBTextRegion", "10x20x30x40"}, {"Resolution", "DPI600"}}), 0);
    ASSERT_EQ(rectangles.rects.size(), 1u);
    const Rect& r = rectangles.rects[0];
    EXPECT_EQ(r.face, 1);
    EXPECT_EQ((std::vector<unsigned>{r.x1, r.x2, r.y1, r.y2}), (std::vector<unsigned>{10, 30, 10, 20}));
}

// Entries are taken from the last to the first, which is why a bad first entry still leaves the
// one after it recorded. Bad text lowers the number of rectangles but does not fail the job.
TEST_F(ConverterTest, TextRegionParsing)
{
    struct Case
    {
        const char* text;
        size_t rects;
    } cases[] = {{"", 1},                 // an empty text: one rectangle of zeros
                 {"1x2x3x4;5x6x7x8:", 3}, // a trailing separator adds an empty entry
                 {"1y2x3x4:1x2x3x4", 1},  // a bad letter: the later entry stays
                 {"1x2x3x4x5", 0},        // more numbers than an entry holds
                 {"1x2x3x1234567", 0},    // a number beyond its digits
                 {"1x-25x3x4", 1},
                 {"(3)(4)", 0}};
    for (const Case& c : cases) {
        ASSERT_EQ(convert({{"IFTextRegion", c.text}}), 0);
        EXPECT_EQ(rectangles.rects.size(), c.rects) << c.text;
    }
    // Converted again because the last case of the loop has replaced the recorded rectangles.
    ASSERT_EQ(convert({{"IFTextRegion", "1x-25x3x4"}}), 0);
    EXPECT_EQ(rectangles.rects[0].y1, 0u) << "a '-' makes its number 0";
}

// Six areas are given and five are written, so 3x3x3x3 is dropped; the weights count down from
// 1000 in the order of the text. The areas also leave dual deposit at 0 on that face, although
// FDualDeposite is ON.
TEST_F(ConverterTest, StandardNoTransferAreas)
{
    ASSERT_EQ(convert({{"GRibbonType", "RC_YMCKI"},
                       {"FDualDeposite", "ON"},
                       {"IFNoTransferAreas", "1x2x3x4:5x6x7x8;9x10x11x12:1x1x1x1:2x2x2x2:3x3x3x3"}}),
              0);
    const std::vector<Command> head = locations.at(2);
    ASSERT_EQ(head.size(), 5u);
    EXPECT_EQ(head[0].bytes, ESC + "Winh;1;2;3;4" + CR);
    EXPECT_EQ(head[4].bytes, ESC + "Winh;2;2;2;2" + CR);
    EXPECT_EQ(weights(head), (Weights{1000, 999, 998, 997, 996}));
    // The explicit length of 14 keeps the closing zero byte in the expected string: 6 bytes for
    // the first sequence, 7 for the second and 1 for the zero.
    EXPECT_EQ(texts(locations.at(3)), (Strings{std::string("\x1bSp;i\r\x1bWcb;i\r\0", 14)}));
    EXPECT_EQ(locations.at(3)[0].weight, 15000);
    EXPECT_EQ(front(K::DUAL_DEPOSIT), 0);
}

// RC_YMCKO writes no areas, while RC_YMCKKI does. An area with five numbers or with a seven-digit
// number is skipped by itself, and its neighbour is still written.
TEST_F(ConverterTest, NoTransferAreasNeedTheirRibbonAndBoundedAreas)
{
    ASSERT_EQ(convert({{"GRibbonType", "RC_YMCKO"}, {"IFNoTransferAreas", "1x2x3x4"}}), 0);
    EXPECT_TRUE(locations.commands.empty());
    ASSERT_EQ(
        convert({{"GRibbonType", "RC_YMCKKI"}, {"IBNoTransferAreas", "1x2x3x4x5:6x7x8x9:1x2x9999999x1"}}), 0);
    EXPECT_EQ(texts(locations.at(4)), (Strings{ESC + "Winh;6;7;8;9" + CR}))
        << "the refused areas are left out";
}

// The prefix is a command of its own, one weight above the body that the command table returns. No
// ribbon setting is needed here.
TEST_F(ConverterTest, MontaroNoTransferAreas)
{
    ASSERT_EQ(convert({{"IBNoTransferAreas", "1x2x3x4"}}, PrinterFamily::MONTARO_FAMILY), 0);
    EXPECT_EQ(texts(locations.at(5)), (Strings{"B,7,", "1x2x3x4\n"}));
    EXPECT_EQ(weights(locations.at(5)), (Weights{16001, 16000}));
}

// The bracket holds location, weight and persistence, in either letter case: fh is location 2, BT
// is 5, o is 1 and A is 0. A bar starts the next command, and Ptwo, which has no bracket, goes to
// location 6. Spaces around the text are dropped.
TEST_F(ConverterTest, PassthroughCommandsGoToTheirLocationsFramed)
{
    ASSERT_EQ(convert({{"passthrough", "[fh, 20, o] Pone |Ptwo"}, {"RawData", "[BT,7,A]Pthree"}}), 0);
    ASSERT_EQ(locations.commands.size(), 3u);
    EXPECT_EQ(locations.commands[0].location, 2);
    EXPECT_EQ(locations.commands[0].bytes, "Pone");
    EXPECT_EQ(locations.commands[0].weight, 20);
    EXPECT_EQ(locations.commands[0].persistence, 1);
    EXPECT_TRUE(locations.commands[0].frame);
    EXPECT_EQ(locations.commands[1].location, 6);
    EXPECT_EQ(locations.commands[2].location, 5);
    EXPECT_EQ(locations.commands[2].persistence, 0);
}

// Runs the converter on a bundle with the real aggregator and rectangle manager instead of the
// recording classes, which shows that the adapters pass values on correctly.
TEST(ConverterAdaptersTest, TheRawProcessorsFormFillsTheJobsHolders)
{
    using namespace nuvprn::processor::raw;
    output::ExternalBufferAggregator aggregator;
    graphic::rectangle::StdLGRectManager manager;
    manager.create(nullptr);
    option::JobOptions jobOptions;
    const std::string pairs = payload({{"IFHeatLevel", "1:0:0"}, {"IBTextRegion", "1x2x3x4(9)"}});
    std::string record(8, '\0');
    // The length at the start of the record counts its own 8-byte header as well as the pairs.
    const uint32_t total = static_cast<uint32_t>(pairs.size() + 8);
    std::memcpy(record.data(), &total, 4);
    record[4] = 2; // OPTIONS
    record += pairs;
    nuvprn::bundle::Bundle bundle(reinterpret_cast<unsigned char*>(record.data()),
                                  static_cast<unsigned>(record.size()), nuvprn::bundle::Bundle::BORROWED);
    option::OptionsConverter converter(&bundle, &jobOptions, &aggregator, &manager, nullptr,
                                       PrinterFamily::STANDARD_FAMILY, nullptr, nullptr);
    ASSERT_EQ(converter.convert(), 0);
    ASSERT_NE(aggregator.get(2)->getFirst(), nullptr);
    // Twelve bytes are one heat command: ESC, the ten characters of Plht;y;=;1 and CR. The two
    // zeros add nothing.
    EXPECT_EQ(aggregator.get(2)->getTotal(), 12u);
    ASSERT_NE(manager.getBackList()->getHead(), nullptr);
    const auto* rect = manager.getBackList()->getHead()->rect;
    EXPECT_EQ(rect->left, 1u);
    EXPECT_EQ(rect->top, 2u);
    EXPECT_EQ(rect->right, 3u);
    EXPECT_EQ(rect->bottom, 4u);
    EXPECT_EQ(rect->blackLevel, 9);

    option::converter::AggregatorCommandLocations locations(&aggregator);
    // Removing the list after the conversion makes add() return false, the answer that the
    // converters report as COMMAND_REFUSED.
    aggregator.destroy(2);
    EXPECT_FALSE(locations.add(2, reinterpret_cast<const unsigned char*>("x"), 1, 1, 0, false))
        << "a location whose list is gone refuses";
    option::converter::RectManagerTextRectangles noLists(nullptr);
    EXPECT_EQ(noLists.add(0, 0, 1, 0, 1, 0, -1), option::converter::ITextRectangles::NO_LIST);
}

} // namespace
} // namespace nuvprn_test
