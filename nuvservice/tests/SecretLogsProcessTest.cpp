// The secrets of the printer commands that carry one (the Wi-Fi key, the
// passphrase, the enterprise login and password, the magnetic track text)
// sent through the real service program at its most verbose log level, by
// the device library's client and as raw JSON-RPC requests, and read back
// from the printer, to a printer of the text family and in the Montaro
// pass-through request: no log file of the service's root, no output of the
// service and no line of the client's own log shows a secret, in clear, in
// Base64 or in hexadecimal.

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
// secret of its own that nothing else in a log could spell, and the command
// that reads the secret back (the printer answers it with the secret).
const struct SecretCommand
{
    const char* what;
    const char* prefix;
    const char* secret;
    const char* readBack;
} kSecretCommands[] = {
    {"WEP key", "Pwifi;WKY0;", "Wep0123456789KeyQ", "Rwifi;WKY0"},
    {"Wi-Fi passphrase", "Pwifi;WPP0;", "Corr3ctHorseBattery", "Rwifi;WPP0"},
    {"EAP login", "Pwifi;EUSN;", "corp-alice-Login77", "Rwifi;EUSN"},
    {"EAP password", "Pwifi;EPSW;", "EapPa55w0rdZebra", "Rwifi;EPSW"},
    {"magnetic track", "Dm;1;", "HOLDERNAMEXYZW4912", "Rmb;1"},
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

// `text` as JSON string content, its first letter and every control
// character written as "\u" escapes.
std::string jsonEscaped(const std::string& text)
{
    std::string json;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (i == 0 || c < 0x20) {
            char escaped[8] = {};
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
            json += escaped;
        } else {
            if (c == '"' || c == '\\')
                json += '\\';
            json += static_cast<char>(c);
        }
    }
    return json;
}

// The Montaro pass-through request of a text command: its header (1C 'P' and
// the length of what follows), ESC and the command.
std::string montaroPassThrough(const std::string& command)
{
    const std::size_t length = command.size() + 1;
    std::string request = {
        '\x1C', 'P', 0, 0, static_cast<char>((length >> 8) & 0xFF), static_cast<char>(length & 0xFF)};
    return request + "\x1B" + command;
}

class SecretLogsProcessTest : public ::testing::Test
{
protected:
    // The real service at level 8 with the request log on (every line it
    // can write), supervising the emulated printer of `profile`.
    void start(const std::string& profile = "", const std::string& ppd = "nuvara-corvel2.ppd",
               nuvara_model_e model = NUVARA_MODEL_CORVEL_2)
    {
        if (!ManagedPrinterService::runsHere())
            GTEST_SKIP();
        service_ = std::make_unique<ManagedPrinterService>(
            "",
            "TRMXService.enableTelemetry = false\nResourceServer.pipeaddr = NuvCmdServerResources00\n"
            "RequestServer.logrequest = true\nResourceServer.logresource = true\n",
            NUVSERVICE_PROGRAM, profile, ppd, model);
        // A Montaro printer that restarts is back at once.
        service_->printer().update([](nuvemu::PrinterState& s) { s.montaro.restartMs = 0; });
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

    // `command` to the printer by the device library's client on `context`
    // (unless null: "CMD.SendCommand" with the command in Base64) and as raw
    // requests: in Base64, alone and framed (`framed`), and as JSON text with
    // its first letter and its control characters escaped.
    void sendEveryWay(nuvara_ctx* context, const std::string& command, const std::string& framed,
                      const char* what)
    {
        if (context != nullptr) {
            char reply[256] = {};
            EXPECT_GT(nuvara_commandt(context, command.data(), command.size(), reply, sizeof reply, 30000), 0)
                << what << ": " << command;
        }
        for (const std::string& sent : {command, framed}) {
            const std::string answer = service_->ask(
                "CMD.SendCommand", R"({"device":"P","command":"base64:)" + base64(sent) + "\"}");
            EXPECT_EQ(ManagedPrinterService::errorCode(answer), 0) << what << ": " << answer;
        }
        const std::string answer = service_->ask(
            "CMD.SendCommand", std::string(R"({"device":"P","command":")") + jsonEscaped(command) + "\"}");
        EXPECT_EQ(ManagedPrinterService::errorCode(answer), 0) << what << ": " << answer;
    }

    // Stops the service; then no file below its root (its logs, the
    // request log, the client's log) shows a secret in any encoding.
    void expectNoSecretInAnyLog()
    {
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

    std::unique_ptr<ManagedPrinterService> service_;
    std::unique_ptr<nuvtest::LogCapture> clientLog_;
};

// Each secret written, then read back: neither the commands nor the
// printer's replies show it.
TEST_F(SecretLogsProcessTest, NoLogShowsTheSecretOfAnyCommandInAnyEncoding)
{
    start();
    if (HasFatalFailure() || IsSkipped())
        return;
    for (const SecretCommand& c : kSecretCommands) {
        // The Wi-Fi secrets are not read back by the emulated printer unless told.
        if (std::string(c.readBack).rfind("Rwifi;", 0) == 0)
            service_->printer().setReply(c.readBack, c.secret);
    }
    nuvara_ctx* context = nuvara_open_with_mode(ManagedPrinterService::kPrinter, NUVARA_OPEN_MODE_SUPERVISED);
    ASSERT_NE(context, nullptr);
    for (const SecretCommand& c : kSecretCommands) {
        for (const std::string& command : {std::string(c.prefix) + c.secret, std::string(c.readBack)})
            sendEveryWay(context, command, "\x1B" + command + "\r", c.what);
    }
    nuvara_close(context);
    // Every command reached the printer: the secrets went where they belong.
    const std::vector<std::string> received = service_->printer().commands();
    for (const SecretCommand& c : kSecretCommands) {
        for (const std::string& expected : {std::string(c.secret), std::string(c.readBack)}) {
            EXPECT_GE(std::count_if(
                          received.begin(), received.end(),
                          [&](const std::string& seen) { return seen.find(expected) != std::string::npos; }),
                      4)
                << c.what << ": " << expected;
        }
    }
    expectNoSecretInAnyLog();
}

// A Montaro printer takes text commands in its pass-through requests: the
// requests that carry a secret show it nowhere, whole or as hex dumps.
TEST_F(SecretLogsProcessTest, NoLogShowsTheSecretOfAMontaroPassThroughRequest)
{
    start("montaro", "nuvara-montaro.ppd", NUVARA_MODEL_MONTARO);
    if (HasFatalFailure() || IsSkipped())
        return;
    // The device library's client opens no Montaro printer through the
    // service: raw requests only.
    for (const SecretCommand& c : kSecretCommands) {
        const std::string command = std::string(c.prefix) + c.secret;
        sendEveryWay(nullptr, montaroPassThrough(command), montaroPassThrough(command + "\r"), c.what);
    }
    // The three raw requests of each reached the printer.
    const std::vector<std::string> received = service_->printer().state().montaro.passThrough;
    for (const SecretCommand& c : kSecretCommands) {
        EXPECT_GE(
            std::count_if(received.begin(), received.end(),
                          [&](const std::string& seen) { return seen.find(c.secret) != std::string::npos; }),
            3)
            << c.what;
    }
    expectNoSecretInAnyLog();
}

} // namespace
