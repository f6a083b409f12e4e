#include "RawClient.h"

#include "nuvemu/Printer.h"

#include <gtest/gtest.h>

using nuvemu::Exchange;
using nuvemu::Frame;
using nuvemu::Printer;
using rawclient::frame;

namespace {

std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values) {
        out.push_back(static_cast<char>(v));
    }
    return out;
}

// The default printer's status block, written out byte by byte.
const std::string kDefaultBlock = bytes({16, 0x08, 0x52, 0x04, 0x00, 0, 0, 0, 0x04, 0, 0, 0, 0, 0, 0, 0, 0, //
                                         2,  0x00, 0x00,                                                    //
                                         4,  0x80, 0,    0,    0,                                           //
                                         4,  0x80, 0,    0,    0,                                           //
                                         4,  0x80, 0,    0,    0,                                           //
                                         4,  0,    0,    0,    0});

std::string textOf(const nuvemu::Outcome& outcome)
{
    return rawclient::split(outcome.bytes).text;
}

} // namespace

TEST(TextProtocol, DecodesFramesAndRawData)
{
    struct Expected
    {
        Frame::Kind kind;
        std::string bytes;
        bool terminated;
    };
    struct Case
    {
        const char* what;
        std::string request;
        std::vector<Expected> frames;
    };
    using K = Frame::Kind;
    const std::string longText(nuvemu::TextProtocol::kMaxCommandText, 'A');
    const Case cases[] = {
        {"status-only read", "", {}},
        {"one command and its NUL", frame("Rfv"), {{K::Command, "Rfv", true}}},
        {"command without NUL", "\x1BRfv\r", {{K::Command, "Rfv", false}}},
        {"two commands",
         frame("Rtp") + frame("Roem"),
         {{K::Command, "Rtp", true}, {K::Command, "Roem", true}}},
        {"commands back to back",
         "\x1BRtp\r\x1BRoem\r" + std::string(1, '\0'),
         {{K::Command, "Rtp", false}, {K::Command, "Roem", true}}},
        {"fields", frame("Psid;1234;45"), {{K::Command, "Psid;1234;45", true}}},
        {"raw data block", bytes({1, 2, 0x1B, 0}), {{K::Data, bytes({1, 2, 0x1B}), true}}},
        {"data then command",
         "AB" + std::string(1, '\0') + frame("Rok"),
         {{K::Data, "AB", true}, {K::Command, "Rok", true}}},
        {"command then binary",
         frame("Rok") + bytes({0x1B, 1, 0x0D, 0}),
         {{K::Command, "Rok", true}, {K::Data, bytes({0x1B, 1, 0x0D}), true}}},
        {"ESC frame inside data is data",
         "X\x1BRok\r" + std::string(1, '\0'),
         {{K::Data, "X\x1BRok\r", true}}},
        {"text must begin with a letter",
         frame("1abc"),
         {{K::Data,
           "\x1B"
           "1abc\r",
           true}}},
        {"control byte in the text",
         "\x1BR\x01x\r" + std::string(1, '\0'),
         {{K::Data, "\x1BR\x01x\r", true}}},
        {"binary lead byte of another family",
         bytes({0x1C, 'S', 0, 0, 0, 0x16}),
         {{K::Data, bytes({0x1C, 'S', 0, 0, 0, 0x16}), false}}},
        {"longest command text", frame(longText), {{K::Command, longText, true}}},
        {"command text one byte too long",
         frame(longText + "A"),
         {{K::Data, "\x1B" + longText + "A\r", true}}},
        {"stray NUL between commands",
         frame("Rok") + std::string(1, '\0') + frame("Rok"),
         {{K::Command, "Rok", true}, {K::Data, "", true}, {K::Command, "Rok", true}}},
    };
    const nuvemu::TextProtocol protocol;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Frame> frames = protocol.decode(c.request);
        ASSERT_EQ(frames.size(), c.frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i].kind, c.frames[i].kind) << i;
            EXPECT_EQ(frames[i].bytes, c.frames[i].bytes) << i;
            EXPECT_EQ(frames[i].terminated, c.frames[i].terminated) << i;
        }
    }
}

TEST(TextProtocol, DefaultPrinterAnswersItsCommands)
{
    struct Case
    {
        const char* command;
        const char* reply;
    };
    const Case cases[] = {
        {"Rok", "OK"},
        {"Rtp", "Corvel 2"},
        {"Rtp;d", "35"},
        {"Roem", "0"},
        {"Rfv", "5.1.14"},
        {"Rsn", "K2A00123"},
        {"Rkn", "KH-4521"},
        {"Rzp", "EU"},
        {"Rpst", "0852040000000004000000000000000080000000800000008000000000000000"},
        {"Rem;1", "0"},
        {"Rem", "0"},
        {"Pps;1", "OK"},
        {"Rfv;x", "5.1.14"}, // answered by its first fields
        {"Rfvx", "ERR UNKNOWN COMMAND"},
        {"Scs", "OK"},
        {"Rco;clean", "advised: 1000\nmandatory: 5000\nrem_advised: 750\nlast_periodic: 124706\n"
                      "periodic_global: 12\nadvanced_global: 3\nperiodic_head: 7\nmax_head: 2000\n"
                      "max_global: 9000"},
        {"Rco;card", "inserted_head: 123456\ninserted_global: 234567"},
        {"Rco;c", "123456"},
        {"Rco;n", "12"},
        {"Rco;clp", "750"},
        {"Rco;s;1", "1000 5000"},
        {"Rco;r", "124706"},
        {"Rco;cnac", "3"},
        {"Rlpm", "S"},
        {"Rindent;Offset;1", "12"},
        {"Rindent;Spacing;1", "3"},
        {"Sindent", "ERR BAD PARAMETER"}, // no job set
        {"Scp;x", "ERR BAD PARAMETER"},
        {"Zzz", "ERR UNKNOWN COMMAND"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Printer printer;
        EXPECT_EQ(textOf(printer.exchange(frame(c.command))), c.reply);
    }
}

TEST(TextProtocol, AnswerIsTextNulTwoBytesAndStatusBlock)
{
    Printer printer;
    EXPECT_EQ(printer.exchange(frame("Rfv")).bytes, "5.1.14" + std::string(1, '\0') + "\r\n" + kDefaultBlock);
    EXPECT_EQ(printer.exchange("").bytes, std::string(1, '\0') + "\r\n" + kDefaultBlock);
}

TEST(TextProtocol, StatusBlockAndRpstFollowTheExtensionCount)
{
    for (int count = 0; count <= 4; ++count) {
        SCOPED_TRACE(count);
        Printer printer;
        printer.setStatus({0x11223344u, 0x55667788u, 0x99AABBCCu, 0xDDEEFF00u, {1, 2, 3, 4}, count});
        const rawclient::Answer answer = rawclient::split(printer.exchange(frame("Rpst")).bytes);
        ASSERT_EQ(answer.block.size(), 20u + 5u * static_cast<unsigned>(count));
        const auto status = rawclient::decodeStatus(answer.block);
        ASSERT_TRUE(status);
        EXPECT_EQ(status->cfg, 0x11223344u);
        EXPECT_EQ(status->inf, 0x55667788u);
        EXPECT_EQ(status->war, 0x99AABBCCu);
        EXPECT_EQ(status->err, 0xDDEEFF00u);
        std::vector<std::uint32_t> ex;
        std::string hex = "112233445566778899AABBCCDDEEFF00";
        for (int i = 1; i <= count; ++i) {
            ex.push_back(static_cast<std::uint32_t>(i));
            hex += "0000000" + std::to_string(i);
        }
        EXPECT_EQ(status->ex, ex);
        EXPECT_EQ(answer.text, hex);
    }
}

TEST(TextProtocol, RepliesOfOneExchangeAreJoinedByCr)
{
    Printer printer;
    EXPECT_EQ(textOf(printer.exchange(frame("Rtp") + frame("Roem") + frame("Rok"))), "Corvel 2\r0\rOK");
}

TEST(TextProtocol, StatusBlocksFollowPps)
{
    Printer printer;
    const std::string bare = std::string(1, '\0') + "\r\n";
    // The answer to "Pps;0" already goes without a block: it shows the state after the command.
    EXPECT_EQ(printer.exchange(frame("Pps;0;n")).bytes, "OK" + bare);
    EXPECT_FALSE(printer.state().statusEnabled);
    EXPECT_EQ(printer.exchange("").bytes, bare);
    EXPECT_EQ(textOf(printer.exchange(frame("Rpst"))).size(), 64u); // the hex status still answers

    EXPECT_EQ(printer.exchange(frame("Pps;1")).bytes, "OK" + bare + kDefaultBlock);
    EXPECT_TRUE(printer.state().statusEnabled);

    for (const char* bad : {"Pps", "Pps;2", "Pps;on"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(textOf(printer.exchange(frame(bad))), "ERR BAD PARAMETER");
        EXPECT_TRUE(printer.state().statusEnabled);
    }
}

TEST(TextProtocol, TestsOverrideAndRestoreCommands)
{
    Printer printer;
    printer.setReply("Rtp", "Talmo");
    printer.setReply("Rco;clean", "advised: 1000");
    EXPECT_EQ(textOf(printer.exchange(frame("Rtp"))), "Talmo");
    EXPECT_EQ(textOf(printer.exchange(frame("Rtp;d"))), "35"); // its own entry stays
    EXPECT_EQ(textOf(printer.exchange(frame("Rco;clean"))), "advised: 1000");
    EXPECT_EQ(textOf(printer.exchange(frame("Rco;card"))),
              "inserted_head: 123456\ninserted_global: 234567"); // its own entry stays

    // A handler sees the command and changes the state; the same answer's status shows the change.
    printer.setHandler("Xcl", [](const std::string& command, nuvemu::PrinterState& state) {
        state.status.err = 0;
        return command == "Xcl" ? std::string("OK") : std::string("ERR");
    });
    printer.update([](nuvemu::PrinterState& s) { s.status.err = 0x01000000u; });
    const rawclient::Answer cleared = rawclient::split(printer.exchange(frame("Xcl")).bytes);
    EXPECT_EQ(cleared.text, "OK");
    EXPECT_EQ(rawclient::decodeStatus(cleared.block)->err, 0u);

    printer.removeCommand("Rfv");
    EXPECT_EQ(textOf(printer.exchange(frame("Rfv"))), "ERR UNKNOWN COMMAND");
    printer.resetCommands();
    EXPECT_EQ(textOf(printer.exchange(frame("Rfv"))), "5.1.14");
    EXPECT_EQ(textOf(printer.exchange(frame("Rtp"))), "Corvel 2");
    EXPECT_EQ(textOf(printer.exchange(frame("Rco;clean"))).substr(0, 14), "advised: 1000\n");
    EXPECT_EQ(textOf(printer.exchange(frame("Xcl"))), "ERR UNKNOWN COMMAND");
}

TEST(TextProtocol, ScsClearsTheErrorsOfTheSameAnswer)
{
    Printer printer;
    printer.update([](nuvemu::PrinterState& s) { s.status.err = 0x01000000u; });
    const rawclient::Answer cleared = rawclient::split(printer.exchange(frame("Scs")).bytes);
    EXPECT_EQ(cleared.text, "OK");
    EXPECT_EQ(rawclient::decodeStatus(cleared.block)->err, 0u);
}

// Each sequence is counted where the printer counts it; a cleaning-card or
// full cleaning restarts the advised interval at the head's card count and
// clears the cleaning-due flags.
TEST(TextProtocol, CleaningSequencesCountAndClearTheDueFlags)
{
    struct Case
    {
        const char* command;
        const char* periodic;
        const char* advanced;
        std::uint32_t inf; // after the cleaning, from 0x00047900 (due flags, advanced, ready, 2nd pass)
        std::uint32_t ex1; // after the cleaning, from 0x80010000 (reminder)
    };
    const Case cases[] = {
        {"Scp;T card", "13", "3", 0x00003800u, 0x80000000u},
        {"Scp;t card", "13", "3", 0x00003800u, 0x80000000u},
        {"Scp;Adhesive card", "13", "3", 0x00003800u, 0x80000000u},
        {"Scp;a card", "13", "3", 0x00003800u, 0x80000000u},
        {"Scp;a", "12", "4", 0x00003000u, 0x80000000u},
        {"Scp;l", "12", "3", 0x00047900u, 0x80010000u},
        {"Scp;feeder", "12", "3", 0x00047900u, 0x80010000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Printer printer;
        printer.update([](nuvemu::PrinterState& s) {
            s.status.inf = 0x00047900u;
            s.status.ex[0] = 0x80010000u;
        });
        EXPECT_EQ(textOf(printer.exchange(frame(c.command))), "OK");
        const bool counted = c.inf != 0x00047900u;
        EXPECT_EQ(textOf(printer.exchange(frame("Rco;n"))), c.periodic);
        EXPECT_EQ(textOf(printer.exchange(frame("Rco;cnac"))), c.advanced);
        EXPECT_EQ(textOf(printer.exchange(frame("Rco;r"))), counted ? "124456" : "124706");
        EXPECT_EQ(textOf(printer.exchange(frame("Rco;clp"))), counted ? "1000" : "750");
        const nuvemu::PrinterState state = printer.state();
        EXPECT_EQ(state.status.inf, c.inf);
        EXPECT_EQ(state.status.ex[0], c.ex1);
        EXPECT_EQ(state.lastCleaning, c.command);
        EXPECT_EQ(state.cleanings, 1);
    }
}

TEST(TextProtocol, ParallelModeAndIndentingKeepTheirState)
{
    Printer printer;
    EXPECT_EQ(textOf(printer.exchange(frame("Plpm;A"))), "OK");
    EXPECT_EQ(textOf(printer.exchange(frame("Rlpm"))), "A");
    EXPECT_EQ(textOf(printer.exchange(frame("Plpm;S"))), "OK");
    EXPECT_EQ(textOf(printer.exchange(frame("Rlpm"))), "S");

    EXPECT_EQ(printer.state().status.ex[2] & 0x10u, 0u);
    EXPECT_EQ(textOf(printer.exchange(frame("Siind"))), "OK");
    EXPECT_EQ(printer.state().status.ex[2] & 0x10u, 0x10u);
    EXPECT_EQ(textOf(printer.exchange(frame("Pindent;AB 12;;3"))), "OK");
    EXPECT_EQ(printer.state().indentJob, "AB 12;;3");
    EXPECT_EQ(textOf(printer.exchange(frame("Sindent"))), "OK");
    EXPECT_EQ(textOf(printer.exchange(frame("Sindent"))), "ERR BAD PARAMETER"); // the job ran once
    EXPECT_EQ(printer.state().indented, (std::vector<std::string>{"AB 12;;3"}));
    EXPECT_EQ(textOf(printer.exchange(frame("Sce"))), "OK");
    EXPECT_EQ(printer.state().status.ex[2] & 0x10u, 0u); // the card left the indenting position
}

TEST(TextProtocol, ProfileRepliesAndStateReachTheWire)
{
    nuvemu::PrinterProfile profile = nuvemu::PrinterProfile::loadNamed("old-firmware");
    Printer printer(profile);
    EXPECT_EQ(textOf(printer.exchange(frame("Rem;1"))), "ERR UNKNOWN COMMAND");
    EXPECT_EQ(textOf(printer.exchange(frame("Rco;clean"))), "ERR UNKNOWN COMMAND");
    EXPECT_EQ(textOf(printer.exchange(frame("Rco;card"))), "ERR UNKNOWN COMMAND");
    EXPECT_EQ(textOf(printer.exchange(frame("Rco;c"))), "123456"); // the single counters answer
    EXPECT_EQ(textOf(printer.exchange(frame("Rco;s;1"))), "1000 5000");
    EXPECT_EQ(textOf(printer.exchange(frame("Rfv"))), "3.2.0");
    EXPECT_EQ(rawclient::split(printer.exchange("").bytes).block.size(), 20u);
}

TEST(TextProtocol, RecordsEveryExchange)
{
    Printer printer;
    const std::string data = bytes({0x1B, 'D', 'b', 0, 1, 2, 0x0D, 0});
    printer.exchange(frame("Rfv"), "tcp");
    printer.exchange(data);
    printer.exchange("");

    const std::vector<Exchange> record = printer.exchanges();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0].number, 1u);
    EXPECT_EQ(record[0].transport, "tcp");
    EXPECT_EQ(record[0].protocol, "text");
    EXPECT_EQ(record[0].received, frame("Rfv"));
    ASSERT_EQ(record[0].frames.size(), 1u);
    EXPECT_EQ(record[0].frames[0].reply, "5.1.14");
    EXPECT_EQ(record[0].replyText, "5.1.14");
    EXPECT_EQ(record[0].sent, "5.1.14" + std::string(1, '\0') + "\r\n" + kDefaultBlock);
    EXPECT_TRUE(record[0].statusAppended);
    EXPECT_FALSE(record[0].fault);

    EXPECT_EQ(record[1].transport, "direct");
    EXPECT_TRUE(record[1].commands().empty());
    EXPECT_EQ(record[1].data(), std::vector<std::string>{data.substr(0, data.size() - 1)});
    EXPECT_EQ(record[1].replyText, "");

    EXPECT_TRUE(record[2].frames.empty());
    EXPECT_EQ(printer.commands(), std::vector<std::string>{"Rfv"});

    printer.clearRecord();
    EXPECT_EQ(printer.exchangeCount(), 0u);
    printer.exchange(frame("Rok"));
    EXPECT_EQ(printer.lastExchange()->number, 4u);
}
