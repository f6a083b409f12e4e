// What the logs may show of a command and of its reply: the Wi-Fi secrets,
// sent or read back, and the magnetic track text are masked; everything else
// is shown byte for byte.
#include <nuvara/com/io/CommandMask.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(CommandMask, Commands)
{
    const struct
    {
        std::string command;
        std::string shown;
    } cases[] = {
        {"Pwifi;WPP0;s3cret", "Pwifi;WPP0;********"},
        {"Pwifi;WKY0;0123456789", "Pwifi;WKY0;********"},
        {"Pwifi;EUSN;corp/alice", "Pwifi;EUSN;********"},
        {"Pwifi;EPSW;pa;ss", "Pwifi;EPSW;********"},
        // Framed, the framing stays; the mask has one length for every secret.
        {"\x1BPwifi;WPP0;a\r", "\x1BPwifi;WPP0;********\r"},
        {"\x1BPwifi;WPP0;" + std::string(63, 'k') + "\r\0"s, "\x1BPwifi;WPP0;********\r\0"s},
        // As typed at the command prompt: any case, blanks before it, several frames.
        {"pwifi;wpp0;s3cret", "pwifi;wpp0;********"},
        {"  Pwifi;EPSW;s3cret", "  Pwifi;EPSW;********"},
        {"\x1BPwifi;WSI0;home\r\x1BPwifi;WPP0;s3cret\r\x1BSnetw\r",
         "\x1BPwifi;WSI0;home\r\x1BPwifi;WPP0;********\r\x1BSnetw\r"},
        // Emptied secrets hide nothing.
        {"Pwifi;WPP0;", "Pwifi;WPP0;"},
        {"\x1BPwifi;EUSN;\r", "\x1BPwifi;EUSN;\r"},
        // The other Wi-Fi settings are no secrets.
        {"Pwifi;WSI0;home", "Pwifi;WSI0;home"},
        {"Pwifi;WST0;106", "Pwifi;WST0;106"},
        {"Pwifi;WPP0x", "Pwifi;WPP0x"},
        {"Rwifi;all", "Rwifi;all"},
        // Track text: one '*' per character.
        {"Dm;2;1234567890=4912", "Dm;2;***************"},
        {"\x1B"
         "Dm;1;QWX\r",
         "\x1B"
         "Dm;1;***\r"},
        {"Dm;2", "Dm;2"},
        {"Rfv", "Rfv"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nuvara::maskCommand(c.command), c.shown) << c.command;
    }
}

TEST(CommandMask, Replies)
{
    const std::string listing = "WLCH=6\r\nMDE=2\r\nWSI0=home\r\nWST0=106";
    const struct
    {
        std::string command;
        std::string reply;
        std::string shown;
    } cases[] = {
        {"Rwifi;all", listing, listing},
        // A printer that lists the secrets too.
        {"Rwifi;all", listing + "\r\nWKY0=k3y\r\nWPP0=s3cret\r\nEUSN=corp/alice\r\nEPSW=pa=ss",
         listing + "\r\nWKY0=********\r\nWPP0=********\r\nEUSN=********\r\nEPSW=********"},
        {"Rwifi;all", "wpp0 = s3cret\nEPSW=\nWLCH=6", "wpp0 =********\nEPSW=\nWLCH=6"},
        // Without the command, as a reply cut from its status block.
        {"", "WPP0=s3cret\r\n", "WPP0=********\r\n"},
        // A secret read back: the whole reply.
        {"Rwifi;WPP0", "s3cret", "********"},
        {"\x1BRwifi;epsw\r", "pa;ss", "********"},
        {"Rwifi;EUSN", "", ""},
        {"Rwifi;WSI0", "home", "home"},
        // A reply that repeats the command.
        {"Pwifi;WPP0;s3cret", "ERR Pwifi;WPP0;s3cret", "ERR Pwifi;WPP0;********"},
        {"Pwifi;WPP0;s3cret", "OK", "OK"},
        {"Rfv", "1.2.3", "1.2.3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nuvara::maskReply(c.command, c.reply), c.shown) << c.command << " " << c.reply;
    }
}

} // namespace
