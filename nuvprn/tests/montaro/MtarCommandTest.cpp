// The Montaro command kit: command templates, magnetic encoding and
// no-transfer area commands, alone and through the options converters.

#include "montaro/MtarCommand.h"
#include "montaro/MontaroCommands.h"
#include "montaro/NoTransferArea.h"
#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

#include "../option/ConverterFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nuvprn::alloc::Allocator;
using nuvprn::processor::raw::montaro::MontaroCommands;
using nuvprn::processor::raw::montaro::MtarCommand;
using nuvprn::processor::raw::montaro::NoTransferArea;

// Takes the head as a list because the commands contain zero bytes, which would end a plain C
// string.
std::string bytes(std::initializer_list<unsigned char> head, const std::string& tail = "")
{
    std::string out(head.begin(), head.end());
    return out + tail;
}

// Takes an allocated command into a string and frees it.
std::string taken(unsigned char* command, int length)
{
    std::string out;
    if (command != nullptr) {
        out.assign(reinterpret_cast<const char*>(command), static_cast<std::size_t>(length));
    }
    Allocator::dealloc(command);
    return out;
}

std::string areaCommand(const char* areas)
{
    // Presets the call has to overwrite: a rejected text must give a null pointer and length 0,
    // and neither may be left as it was.
    unsigned char* command = reinterpret_cast<unsigned char*>(1);
    int length = -1;
    MtarCommand::getNoTransferAreaCommand(&command, &length, areas);
    if (command == nullptr) {
        EXPECT_EQ(length, 0);
    }
    return taken(command, length);
}

// The command with its six-byte header and final line feed checked; the text
// between them.
std::string areaText(const char* areas)
{
    const std::string command = areaCommand(areas);
    // Nine bytes are the least a command can have: six of header, ESC 'P' and the line feed.
    // Anything shorter means that no command was made.
    if (command.size() < 9) {
        return "";
    }
    EXPECT_EQ(command.substr(0, 5), bytes({0x1C, 'P', 0, 0, 0}));
    // The sixth byte counts what follows the header without the line feed. A command of 26 bytes
    // therefore carries 26 - 7 = 19, or 0x13.
    EXPECT_EQ(static_cast<unsigned char>(command[5]), command.size() - 7);
    EXPECT_EQ(command.substr(6, 2), "\x1bP");
    EXPECT_EQ(command.back(), '\n');
    return command.substr(8, command.size() - 9);
}

// Leaves the log enabled on return, since work() may run several times in one test; the caller has
// to disable it when done.
std::string logged(const std::function<void()>& work)
{
    nuvprn::log::InternalLog::enable();
    testing::internal::CaptureStderr();
    work();
    return testing::internal::GetCapturedStderr();
}

TEST(MtarCommandTest, TemplatesInTableOrder)
{
    struct Row
    {
        MtarCommand::Tag tag;
        std::string bytes;
    };
    // The transfer template announces more than it holds. Its length bytes 00 28 A0 1A are
    // 2662426, which is one plane of 2048 x 1300 = 2662400 bytes plus the 26 bytes of ESC 'J' and
    // these zeros.
    const std::string zeros(24, '\0');
    // In the templates with a text tail the length byte covers ESC, the letter and the text:
    // "0,0,2048,1300,7987200." has 22 characters, so 0x18 is 24. The colour size 7987200 is three
    // planes of 2662400.
    const std::vector<Row> rows = {
        {MtarCommand::STATUS, bytes({0x1C, 0x54, 0, 0, 0, 0x3C})},
        {MtarCommand::REQUEST_SENSE, bytes({0x1C, 0x53, 0, 0, 0, 0x16})},
        {MtarCommand::START_PRINT, bytes({0x1C, 0x50, 0, 0, 0, 0x02, 0x1B, '>'})},
        {MtarCommand::RESET, bytes({0x1C, 0x50, 0, 0, 0, 0x04, 0x1B, 0x40}, "1.")},
        {MtarCommand::COPIES_COUNT, bytes({0x1C, 0x50, 0, 0, 0, 0x04, 0x1B, 'N'}, "1.")},
        {MtarCommand::FLIP, bytes({0x1C, 0x50, 0, 0, 0, 0x02, 0x1B, 'T'})},
        {MtarCommand::PRE_TRANSFER_COLOR,
         bytes({0x1C, 0x50, 0, 0, 0, 0x18, 0x1B, 'I'}, "0,0,2048,1300,7987200.")},
        {MtarCommand::PRE_TRANSFER_MONOCHROME,
         bytes({0x1C, 0x50, 0, 0, 0, 0x18, 0x1B, 'C'}, "0,0,2048,1300,2662400.")},
        {MtarCommand::PRE_TRANSFER_UV,
         bytes({0x1C, 0x50, 0, 0, 0, 0x1A, 0x1B, 'C'}, "0,0,2048,1300,2662400,1.")},
        {MtarCommand::PRE_TRANSFER_SILVER,
         bytes({0x1C, 0x50, 0, 0, 0, 0x1A, 0x1B, 'C'}, "0,0,2048,1300,2662400,3.")},
        {MtarCommand::TRANSFER_DATA, bytes({0x1C, 0x50, 0x00, 0x28, 0xA0, 0x1A, 0x1B, 'J'}, zeros)},
        {MtarCommand::HOLOGRAM, bytes({0x1C, 0x50, 0, 0, 0, 0x02, 0x1B, 'H'})},
    };
    // A template added to the table without a row here fails at once, before the loop compares
    // positions.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(MtarCommand::kCommandsCount));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const MtarCommand::Entry& entry = MtarCommand::commandsMap[i];
        EXPECT_EQ(entry.tag, rows[i].tag);
        ASSERT_EQ(entry.length, static_cast<int>(rows[i].bytes.size()));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(entry.bytes), rows[i].bytes.size()),
                  rows[i].bytes);

        unsigned char* command = nullptr;
        int length = 0;
        // With null data and length 0 the result is the bare template, in an allocated copy that
        // taken() frees.
        MtarCommand::getCommand(&command, &length, rows[i].tag, nullptr, 0);
        EXPECT_EQ(taken(command, length), rows[i].bytes);
    }
}

TEST(MtarCommandTest, DataFollowsTheTemplateAndUnknownTagsAreIgnored)
{
    const unsigned char data[] = {1, 2, 3};
    unsigned char* command = nullptr;
    int length = 0;
    MtarCommand::getCommand(&command, &length, MtarCommand::FLIP, data, 3);
    // The added data is not counted in the header: the length byte stays 0x02 although five bytes
    // now follow it.
    EXPECT_EQ(taken(command, length), bytes({0x1C, 0x50, 0, 0, 0, 0x02, 0x1B, 'T', 1, 2, 3}));

    // The transfer header keeps announcing a full plane.
    MtarCommand::getCommand(&command, &length, MtarCommand::TRANSFER_DATA, data, 0);
    ASSERT_EQ(length, 32);
    EXPECT_EQ(taken(command, length).substr(0, 6), bytes({0x1C, 0x50, 0x00, 0x28, 0xA0, 0x1A}));

    unsigned char sentinel = 0;
    // Tag 12 is one past the last template. An unknown tag must leave both outputs exactly as they
    // were, unlike refused magnetic data, which sets them to null and 0.
    command = &sentinel;
    length = 77;
    MtarCommand::getCommand(&command, &length, static_cast<MtarCommand::Tag>(12), data, 3);
    EXPECT_EQ(command, &sentinel);
    EXPECT_EQ(length, 77);
}

TEST(MtarCommandTest, MagEncodingCommand)
{
    const std::string data = "0123456789";
    unsigned char* command = nullptr;
    int length = 0;
    MtarCommand::getMagEncodingCommand(&command, &length, reinterpret_cast<const unsigned char*>(data.data()),
                                       10, '1');
    // Six header bytes, ESC 'M', the five characters "1,10." and ten of data make 23. The length
    // byte leaves out the header: 17, or 0x11.
    EXPECT_EQ(length, 23);
    EXPECT_EQ(taken(command, length), bytes({0x1C, 0x50, 0, 0, 0, 0x11, 0x1B, 'M'}, "1,10.") + data);

    // Null data is accepted as long as the length is 0, and the command then says so with "2,0.".
    // A null pointer with length 4 is refused at the end of this test.
    MtarCommand::getMagEncodingCommand(&command, &length, nullptr, 0, '2');
    EXPECT_EQ(taken(command, length), bytes({0x1C, 0x50, 0, 0, 0, 0x06, 0x1B, 'M'}, "2,0."));

    // The largest data still fits the one length byte; more would corrupt it.
    const std::string longest(MtarCommand::kMaxMagDataLength, 'A');
    MtarCommand::getMagEncodingCommand(&command, &length,
                                       reinterpret_cast<const unsigned char*>(longest.data()),
                                       MtarCommand::kMaxMagDataLength, '3');
    const std::string encoded = taken(command, length);
    // 11 bytes are the header, ESC 'M', the track digit, the comma and the full stop; 3 more are
    // the digits of 247. Without the six header bytes that leaves 8 + 247 = 255, the most one byte
    // can hold.
    ASSERT_EQ(encoded.size(), 11u + 3u + MtarCommand::kMaxMagDataLength);
    EXPECT_EQ(static_cast<unsigned char>(encoded[5]), 255);
    EXPECT_EQ(encoded.substr(6, 8), "\x1bM3,247.");

    const std::string tooLong(MtarCommand::kMaxMagDataLength + 1, 'A');
    MtarCommand::getMagEncodingCommand(&command, &length,
                                       reinterpret_cast<const unsigned char*>(tooLong.data()),
                                       MtarCommand::kMaxMagDataLength + 1, '3');
    // One byte more would need a length of 256. The pointer from the previous call has already
    // been freed, so it matters that the refusal replaces it with null.
    EXPECT_EQ(command, nullptr);
    EXPECT_EQ(length, 0);
    MtarCommand::getMagEncodingCommand(&command, &length, nullptr, 4, '3');
    EXPECT_EQ(command, nullptr);
    EXPECT_EQ(length, 0);
}

TEST(NoTransferAreaTest, OneAreaGivesTheFullCommand)
{
    // The text gives left, top, right and bottom, while the command carries x, y, width and
    // height: 365 - 150 = 215 is the height, and 2032 - 0 the width.
    EXPECT_EQ(areaCommand("0x150x2032x365"),
              bytes({0x1C, 0x50, 0, 0, 0, 0x13, 0x1B, 'P'}, "1,0,150,2032,215.\n"));
    EXPECT_EQ(areaCommand("0x150x2032x365").size(), 26u);

    NoTransferArea area("0x150x2032x365");
    area.parse();
    ASSERT_EQ(area.getNoTransferAreasCount(), 1);
    EXPECT_EQ(area.area(0).x, 0);
    EXPECT_EQ(area.area(0).y, 150);
    EXPECT_EQ(area.area(0).width, 2032);
    EXPECT_EQ(area.area(0).height, 215);
}

TEST(NoTransferAreaTest, AreaTexts)
{
    struct Row
    {
        const char* areas;
        const char* text; // between ESC 'P' and the line feed; "" for no command
    };
    // Areas are read from the end of the text, so the last one comes first in the command. Reading
    // stops at a minus sign and keeps what was read up to then: "10x20x30x40:-5x20x30x40" gives
    // nothing, but with the two areas swapped the good one survives. Areas without width or height
    // are dropped.
    const Row rows[] = {
        {"10x20x30x40:50x60x70x80", "2,50,60,20,20,10,20,20,20."},
        {"10x20x30x40;50x60x70x80", "2,50,60,20,20,10,20,20,20."},
        {"10x20x30x40:", "1,10,20,20,20."},
        {"", ""},
        {nullptr, ""},
        {"10x20x10x40", ""},
        {"10x20x30x20", ""},
        {"10x20x30x40:-5x20x30x40", ""},
        {"-5x20x30x40:10x20x30x40", "1,10,20,20,20."},
        {"(12x150x2032x365)", "1,0,150,2032,215."},
        {"1x2x3x4x5", ""},
        {"1x2x1234567890x4", ""},
        {"1x2x123456789x4", "1,1,2,123456788,2."},
        {"1x2x999999999x400", "1,1,2,999999998,398."},
        // Seven areas: the slots wrap and end as A2, A1, A5, A4, A3.
        {"1x1x2x2:2x2x4x4:3x3x6x6:4x4x8x8:5x5x10x10:6x6x12x12:7x7x14x14",
         "5,2,2,2,2,1,1,1,1,5,5,5,5,4,4,4,4,3,3,3,3."},
    };
    // The number rows mark the limit: nine digits are accepted, ten are not. In the row with seven
    // areas, five slots fill with A7 to A3, then A2 and A1 overwrite the first two, which gives
    // the order A2, A1, A5, A4, A3.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.areas == nullptr ? "(null)" : row.areas);
        EXPECT_EQ(areaText(row.areas), row.text);
    }
}

TEST(NoTransferAreaTest, WarningsOfRejectedAreasAndUnreadableText)
{
    // The trailing colon makes an empty area that is reported as all zeros and skipped, while the
    // area before it is still used. An empty text below counts as one such empty area.
    std::string text = logged([] { EXPECT_EQ(areaText("10x20x30x40:"), "1,10,20,20,20."); });
    EXPECT_NE(text.find("[NoTransferArea::addArea] [WARNING - Invalid no-transfer area: 0,0,0,0]"),
              std::string::npos);

    text = logged([] { EXPECT_EQ(areaText(""), ""); });
    EXPECT_NE(text.find("[NoTransferArea::addArea] [WARNING - Invalid no-transfer area: 0,0,0,0]"),
              std::string::npos);

    // The warning lists the numbers as they were read, from the end of the text: bottom 9, right
    // 5, top 6, left 5. It is rejected because left and right are equal.
    text = logged([] { EXPECT_EQ(areaText("5x6x5x9"), ""); });
    EXPECT_NE(text.find("[NoTransferArea::addArea] [WARNING - Invalid no-transfer area: 9,5,6,5]"),
              std::string::npos);

    // A parse error quotes the whole text, not just the part that failed, and the area already
    // read from the right-hand end still makes it into the command.
    text = logged([] { EXPECT_EQ(areaText("-1x2x3x4:1x2x3x4"), "1,1,2,2,2."); });
    EXPECT_NE(text.find("[NoTransferArea::parse] [WARNING - Parsing error (-1x2x3x4:1x2x3x4)]"),
              std::string::npos);

    text = logged([] { EXPECT_EQ(areaText("0x150x2032x365"), "1,0,150,2032,215."); });
    EXPECT_NE(text.find("[RAW PROCESSOR MEM] [MtarCommand::getNoTransferAreaCommand] [MEM] [ALLOC - NEW "
                        "NoTransferArea \tPTR: "),
              std::string::npos);
    EXPECT_NE(
        text.find("[RAW PROCESSOR MEM] [MtarCommand::getNoTransferAreaCommand] [MEM] [NoTransferArea FREE - "
                  "\t PTR: "),
        std::string::npos);
    // logged() leaves the log on, and the switch is shared by the whole process.
    nuvprn::log::InternalLog::disable();
}

TEST(NoTransferAreaTest, AddAreaTakesTheNumbersFromTheEnd)
{
    // With null text parse() adds nothing, so the count below comes from the addArea calls alone.
    NoTransferArea area(nullptr);
    area.parse();
    // The numbers run bottom, right, top, left, so this is the area 10x20x30x40. The second array
    // has bottom and top both at 20, hence no height, and is refused.
    const int first[] = {40, 30, 20, 10};
    const int rejected[] = {20, 30, 20, 10};
    area.addArea(first);
    area.addArea(rejected);
    for (int i = 0; i < 6; ++i) {
        area.addArea(first);
    }
    // One accepted area plus six more; the refused one is not counted. The count may exceed the
    // five slots until the command is built.
    EXPECT_EQ(area.getNoTransferAreasCount(), 7);
    unsigned char* command = nullptr;
    int length = 0;
    area.getNoTransferAreaCmd(&command, &length);
    // Building the command lowers the count to the five areas it can hold, so the number of
    // accepted areas has to be read before that call.
    EXPECT_EQ(area.getNoTransferAreasCount(), 5);
    EXPECT_EQ(taken(command, length).substr(6, 4), "\x1bP5,");
}

// The converters with the real command kit: the area command and the
// magnetic data land in the command buffers, and a refused buffer fails the
// conversion.
class MontaroConverterTest : public nuvprn_test::ConverterTest
{
protected:
    int convertMontaro(std::initializer_list<std::pair<std::string, std::string>> pairs)
    {
        // Clears what an earlier conversion left, because the tests below convert twice and expect
        // the commands of the second run alone.
        jobOptions.cleanUp();
        locations.commands.clear();
        // The converter is given a pointer into this string, so the string has to live until
        // convert() has returned.
        const std::string bytes = nuvprn_test::payload(pairs);
        nuvprn::processor::raw::option::OptionsConverter converter(
            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned>(bytes.size()),
            &jobOptions, &locations, &rectangles, nullptr,
            nuvprn::processor::raw::PrinterFamily::MONTARO_FAMILY, nullptr, readers, &commands);
        return converter.convert();
    }
    MontaroCommands commands;
};

TEST_F(MontaroConverterTest, NoTransferAreaCommandInTheFaceBuffer)
{
    ASSERT_EQ(convertMontaro({{"IFNoTransferAreas", "0x150x2032x365"}}), 0);
    const auto front = locations.at(3);
    ASSERT_EQ(front.size(), 2u);
    // The buffer line announces 25 bytes for a command of 26: the closing line feed is not
    // counted, just as in the command's own length byte.
    EXPECT_EQ(front[0].bytes, "B,25,");
    EXPECT_EQ(front[1].bytes, bytes({0x1C, 0x50, 0, 0, 0, 0x13, 0x1B, 'P'}, "1,0,150,2032,215.\n"));

    // No valid area: no command at all.
    ASSERT_EQ(convertMontaro({{"IBNoTransferAreas", "5x5x5x5"}}), 0);
    EXPECT_TRUE(locations.at(5).empty());
}

TEST_F(MontaroConverterTest, MagneticTrackCommandInItsBlock)
{
    ASSERT_EQ(convertMontaro({{"Track3Data", "789"}, {"GMagT3Encoding", "ISO3"}}), 0);
    const auto tail = locations.at(3);
    ASSERT_EQ(tail.size(), 3u);
    EXPECT_EQ(tail[0].bytes, "D,MAG_ISO_BEGIN\n");
    // The command is 6 + 2 + 4 + 3 = 15 bytes, and its own length byte, 0x09, leaves out the six
    // of the header. Here the line feed is added behind the command and is not counted in the 15.
    EXPECT_EQ(tail[1].bytes, "B,15," + bytes({0x1C, 0x50, 0, 0, 0, 0x09, 0x1B, 'M'}, "3,3.789") + "\n");
    EXPECT_EQ(tail[2].bytes, "D,MAG_ISO_END\n");
}

TEST_F(MontaroConverterTest, RefusedCommandBufferFailsTheConversion)
{
    // Makes the command buffers turn down what they are given. The area command and the magnetic
    // data reach them by different options, so both must pass the refusal on as COMMAND_REFUSED.
    locations.refuse = true;
    EXPECT_EQ(convertMontaro({{"IFNoTransferAreas", "0x150x2032x365"}}),
              nuvprn::processor::raw::option::OptionsConverter::COMMAND_REFUSED);
    EXPECT_EQ(convertMontaro({{"Track3Data", "789"}, {"GMagT3Encoding", "ISO3"}}),
              nuvprn::processor::raw::option::OptionsConverter::COMMAND_REFUSED);
}

} // namespace
