// What the logs may show of a command and of its reply: the Wi-Fi secrets,
// sent or read back, and the magnetic track text are masked; everything else
// is shown byte for byte.
#include <nuvara/com/io/CommandMask.h>
#include <nuvcore/Base64Utils.h>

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
        {"  Dm;2;1234567890=4912", "  Dm;2;***************"},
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
        // A magnetic track read back: the track text.
        {"Rmb;1", "%ALICE^SMITH?", "********"},
        {"\x1Brmb;3\r", "0123456789", "********"},
        {"Rmb", "ALICE", "********"},
        {"Rmbx;1", "ALICE", "ALICE"},
        // A reply that repeats the command.
        {"Pwifi;WPP0;s3cret", "ERR Pwifi;WPP0;s3cret", "ERR Pwifi;WPP0;********"},
        {"Pwifi;WPP0;s3cret", "OK", "OK"},
        {"Rfv", "1.2.3", "1.2.3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nuvara::maskReply(c.command, c.reply), c.shown) << c.command << " " << c.reply;
    }
}

std::string base64(const std::string& bytes)
{
    return nuvcore::Base64Utils::encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                        false);
}

TEST(CommandMask, RpcRequestLines)
{
    const std::string framed = "\x1BPwifi;WPP0;s3cret\r";
    const std::string masked = "\x1BPwifi;WPP0;********\r";
    const std::string head = R"({"id":"2","jsonrpc":"2.0","method":"CMD.SendCommand","params":{"command":")";
    const std::string tail = R"(","device":"P","session":0,"timeout":30000}})";
    const struct
    {
        std::string text;
        std::string shown;
    } cases[] = {
        // The device library's request: the command in Base64.
        {head + "base64:" + base64(framed) + tail, head + "base64:" + base64(masked) + tail},
        {head + "base64:" + base64("Pwifi;EUSN;corp/alice") + tail,
         head + "base64:" + base64("Pwifi;EUSN;********") + tail},
        // The secret at any offset of a longer payload, with commands around it.
        {head + "base64:" + base64("\x1BSnetw\r" + framed + "\x1BRfv\r") + tail,
         head + "base64:" + base64("\x1BSnetw\r" + masked + "\x1BRfv\r") + tail},
        {head + "base64:" + base64("Dm;1;ALICE") + tail, head + "base64:" + base64("Dm;1;*****") + tail},
        // The command as JSON text, its framing escaped.
        {head + R"(\u001BPwifi;WKY0;k3y\r)" + tail, head + R"(\u001BPwifi;WKY0;********\u000D)" + tail},
        {head + R"(Pwifi;EPSW;pa\"ss)" + tail, head + "Pwifi;EPSW;********" + tail},
        {head + R"(\u0050wifi;WPP0;s3cret)" + tail, head + "Pwifi;WPP0;********" + tail},
        // A line cut short, in the Base64 or in the text.
        {head + "base64:" + base64(framed).substr(0, 22),
         head + "base64:" + base64("\x1BPwifi;WPP0;********")},
        {head + "Pwifi;WPP0;s3c", head + "Pwifi;WPP0;********"},
        // No JSON at all.
        {"Pwifi;WPP0;s3cret", "Pwifi;WPP0;********"},
        // Nothing to hide: byte for byte, Base64 and escapes as they were.
        {head + "base64:" + base64("\x1BRfv\r") + tail, head + "base64:" + base64("\x1BRfv\r") + tail},
        {head + R"(\u001bRwifi;WSI0\r)" + tail, head + R"(\u001bRwifi;WSI0\r)" + tail},
        {head + "base64:not base64 Pwifi" + tail, head + "base64:not base64 Pwifi" + tail},
        {R"({"id":"1","jsonrpc":"2.0","method":"ECHO.Echo","params":{"data":"Are you running ?"}})",
         R"({"id":"1","jsonrpc":"2.0","method":"ECHO.Echo","params":{"data":"Are you running ?"}})"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nuvara::maskRpcText(c.text), c.shown) << c.text;
    }
}

TEST(CommandMask, RpcReplyLines)
{
    const std::string readsPassphrase =
        R"({"id":"7","jsonrpc":"2.0","method":"CMD.SendCommand","params":{"command":"base64:)" +
        base64("\x1BRwifi;WPP0\r") + R"(","device":"P"}})";
    const std::string readsSsid = R"({"method":"CMD.SendCommand","params":{"command":"Rwifi;WSI0"}})";
    const std::string readsTrack =
        R"({"method":"CMD.SendCommand","params":{"command":"base64:)" + base64("\x1BRmb;2\r") + "\"}}";
    const struct
    {
        std::string request;
        std::string reply;
        std::string shown;
    } cases[] = {
        {readsPassphrase, R"({"id":"7","jsonrpc":"2.0","result":"s3cret"})",
         R"({"id":"7","jsonrpc":"2.0","result":"********"})"},
        {readsSsid, R"({"id":"7","jsonrpc":"2.0","result":"home"})",
         R"({"id":"7","jsonrpc":"2.0","result":"home"})"},
        {readsTrack, R"({"id":"7","jsonrpc":"2.0","result":"base64:)" + base64("%ALICE^SMITH?") + "\"}",
         R"({"id":"7","jsonrpc":"2.0","result":"base64:)" + base64("********") + "\"}"},
        // A listing, and a reply that repeats the command.
        {"", R"({"result":"WSI0=home\r\nWPP0=s3cret"})",
         R"({"result":"WSI0=home\u000D\u000AWPP0=********"})"},
        {"", R"({"result":"ERR Pwifi;EPSW;pa;ss"})", R"({"result":"ERR Pwifi;EPSW;********"})"},
        {"", R"({"result":"base64:)" + base64("WPP0=s3cret") + "\"}",
         R"({"result":"base64:)" + base64("WPP0=********") + "\"}"},
        {readsPassphrase, R"({"error":{"code":1201,"message":"Command failed"},"id":"7","jsonrpc":"2.0"})",
         R"({"error":{"code":1201,"message":"Command failed"},"id":"7","jsonrpc":"2.0"})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nuvara::maskRpcText(c.reply, c.request), c.shown) << c.reply;
    }
}

} // namespace
