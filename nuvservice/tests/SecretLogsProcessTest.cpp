// The secrets of the printer commands that carry one (the Wi-Fi key, the
// passphrase, the enterprise login and password, the magnetic track text)
// sent through the real service program at its most verbose log level, by
// the device library's client and as raw JSON-RPC requests: no log file of
// the service's root, no output of the service and no line of the client's
// own log shows a secret, in clear, in Base64 or in hexadecimal.

#include "ManagedPrinterService.h"

#include <nuvara/c/nuvara.h>
#include <nuvcore/Base64Utils.h>

#include <nuvtest/Files.h>
#include <nuvtest/LogCapture.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using nuvtest::ManagedPrinterService;

// Every command the masking table marks as carrying a secret, each with a
// secret of its own that nothing else in a log could spell.
const struct SecretCommand
{
    const char* what;
    const char* prefix;
    const char* secret;
} kSecretCommands[] = {
    {"WEP key", "Pwifi;WKY0;", "Wep0123456789KeyQ"},
    {"Wi-Fi passphrase", "Pwifi;WPP0;", "Corr3ctHorseBattery"},
    {"EAP login", "Pwifi;EUSN;", "corp-alice-Login77"},
    {"EAP password", "Pwifi;EPSW;", "EapPa55w0rdZebra"},
    {"magnetic track", "Dm;1;", "HOLDERNAMEXYZW4912"},
};

std::string base64(const std::string& bytes)
{
    return nuvcore::Base64Utils::encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                        false);
}

bool isBase64Letter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '/';
}

// The bytes a text shows in any of the encodings a log line may use: the
// text itself; every run of Base64 letters decoded from each of its first
// four characters (a secret inside a longer payload starts at any offset);
// every run of hexadecimal digits decoded from its first and second digit;
// and the bytes of the hex dumps, whose rows show one byte as two digits
// between blanks.
std::vector<std::string> shownBytes(const std::string& text)
{
    std::vector<std::string> shown{text};
    for (std::size_t i = 0; i < text.size();) {
        if (!isBase64Letter(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isBase64Letter(text[end]))
            ++end;
        for (std::size_t offset = 0; offset < 4 && i + offset < end; ++offset) {
            const std::vector<unsigned char> bytes =
                nuvcore::Base64Utils::decode(text.substr(i + offset, end - i - offset));
            shown.emplace_back(bytes.begin(), bytes.end());
        }
        i = end;
    }
    const auto hexValue = [](char c) { return std::stoi(std::string(1, c), nullptr, 16); };
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::string dumped;
    for (std::size_t i = 0; i < text.size();) {
        if (!isHex(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isHex(text[end]))
            ++end;
        if (end - i == 2)
            dumped.push_back(static_cast<char>(hexValue(text[i]) * 16 + hexValue(text[i + 1])));
        for (std::size_t offset = 0; offset < 2; ++offset) {
            std::string bytes;
            for (std::size_t at = i + offset; at + 1 < end; at += 2)
                bytes.push_back(static_cast<char>(hexValue(text[at]) * 16 + hexValue(text[at + 1])));
            shown.push_back(bytes);
        }
        i = end;
    }
    shown.push_back(dumped);
    return shown;
}

class SecretLogsProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!ManagedPrinterService::runsHere())
            GTEST_SKIP();
        // At level 8 with the request log on: every line the service can write.
        service_ = std::make_unique<ManagedPrinterService>(
            "",
            "TRMXService.enableTelemetry = false\nResourceServer.pipeaddr = NuvCmdServerResources00\n"
            "RequestServer.logrequest = true\nResourceServer.logresource = true\n",
            NUVSERVICE_PROGRAM);
        const std::string failure = service_->startSupervised();
        ASSERT_TRUE(failure.empty()) << failure;
        clientLog_ = std::make_unique<nuvtest::LogCapture>(service_->service().root().base() + "/client.log",
                                                           Poco::Message::PRIO_TRACE, "%q %s %t",
                                                           Poco::Message::PRIO_TRACE);
    }
    void TearDown() override
    {
        clientLog_.reset();
        service_.reset();
    }

    std::unique_ptr<ManagedPrinterService> service_;
    std::unique_ptr<nuvtest::LogCapture> clientLog_;
};

TEST_F(SecretLogsProcessTest, NoLogShowsTheSecretOfAnyCommandInAnyEncoding)
{
    nuvara_ctx* context = nuvara_open_with_mode(ManagedPrinterService::kPrinter, NUVARA_OPEN_MODE_SUPERVISED);
    ASSERT_NE(context, nullptr);
    for (const SecretCommand& c : kSecretCommands) {
        const std::string command = std::string(c.prefix) + c.secret;
        // The device library's client: "CMD.SendCommand" with the command in Base64.
        char reply[256] = {};
        EXPECT_GT(nuvara_commandt(context, command.data(), command.size(), reply, sizeof reply, 30000), 0)
            << c.what;
        // Raw requests: the command in Base64, alone and framed, and as JSON
        // text with its first letter escaped.
        for (const std::string& sent : {command, "\x1B" + command + "\r"}) {
            const std::string answer = service_->ask(
                "CMD.SendCommand", R"({"device":"P","command":"base64:)" + base64(sent) + "\"}");
            EXPECT_EQ(ManagedPrinterService::errorCode(answer), 0) << c.what << ": " << answer;
        }
        char escaped[8] = {};
        std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(command[0]));
        const std::string answer =
            service_->ask("CMD.SendCommand",
                          std::string(R"({"device":"P","command":")") + escaped + command.substr(1) + "\"}");
        EXPECT_EQ(ManagedPrinterService::errorCode(answer), 0) << c.what << ": " << answer;
    }
    nuvara_close(context);
    // Every command reached the printer: the secrets went where they belong.
    const std::vector<std::string> received = service_->printer().commands();
    for (const SecretCommand& c : kSecretCommands) {
        EXPECT_GE(
            std::count_if(received.begin(), received.end(),
                          [&](const std::string& seen) { return seen.find(c.secret) != std::string::npos; }),
            4)
            << c.what;
    }
    EXPECT_EQ(service_->stop(), 0);

    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(service_->service().root().base())) {
        if (entry.is_regular_file())
            files.push_back(entry.path().string());
    }
    ASSERT_FALSE(files.empty());
    bool sawServiceRequestLine = false;
    for (const std::string& file : files) {
        const std::string text = nuvtest::readFile(file);
        sawServiceRequestLine = sawServiceRequestLine || text.find("request =>") != std::string::npos;
        const std::vector<std::string> shown = shownBytes(text);
        for (const SecretCommand& c : kSecretCommands) {
            for (const std::string& bytes : shown) {
                if (bytes.find(c.secret) != std::string::npos) {
                    ADD_FAILURE() << file << " shows the " << c.what;
                    break;
                }
            }
        }
    }
    EXPECT_TRUE(sawServiceRequestLine) << "the service's request lines were looked at";
}

} // namespace
