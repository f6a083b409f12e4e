// The printer text commands of the requests, the error-management switch and
// the laminator count, against an emulated printer reached directly.
#include "RequestTools.h"
#include "DeviceContext.h"
#include "InfosRequest.h"
#include "ReplyParsers.h"

#include <nuvemu/Emulator.h>
#include <nuvemu/Fault.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

// Each test runs against its own emulated printer and an open session to it, and a test can call
// open() again to change the printer's profile. The order of the members matters: log takes its
// path from dir, so dir must be built first, and being destroyed in reverse order the log goes
// before its directory.
class RequestTools : public ::testing::Test
{
protected:
    void SetUp() override { open("default"); }
    // Runs before the members are destroyed, so the emulator is still there while the session
    // closes.
    void TearDown() override { nuvara_close(context._nuvaraContext); }

    // The old session is closed before its emulator is replaced. A failed assertion leaves only
    // this helper: after a call in the middle of a test, the test's next statement still runs.
    void open(const char* profile)
    {
        nuvara_close(context._nuvaraContext);
        emu = std::make_unique<nuvemu::Emulator>(nuvemu::PrinterProfile::loadNamed(profile));
        context._nuvaraContext = nuvara_open((emu->uri() + "?type=nuvara").c_str());
        ASSERT_NE(context._nuvaraContext, nullptr);
        // What opening the session sent must not count as sent by the code under test.
        emu->printer().clearRecord();
    }
    nuvemu::Printer& printer() { return emu->printer(); }
    // How often the printer got `command`, and how many pauses of `pause`
    // were made (the device library makes pauses of its own).
    // The commands the printer got, without the sessions the device library
    // opens around each one.
    Strings commands()
    {
        Strings found;
        for (const std::string& command : printer().commands()) {
            // Searching from position 0 only makes this a prefix test.
            if (command.rfind("Psid;", 0) != 0) {
                found.push_back(command);
            }
        }
        return found;
    }
    // Compares whole commands in the unfiltered record, so the sessions are in the list searched.
    std::size_t countSent(const std::string& command)
    {
        const Strings commands = printer().commands();
        return static_cast<std::size_t>(std::count(commands.begin(), commands.end(), command));
    }

    QTemporaryDir dir;
    nuvtest::LogCapture log{(dir.path() + QStringLiteral("/log.txt")).toStdString(),
                            Poco::Message::PRIO_TRACE, "%q %t", Poco::Message::PRIO_TRACE};
    std::unique_ptr<nuvemu::Emulator> emu;
    DeviceContext context;
};

TEST_F(RequestTools, RepliesAndRefusals)
{
    printer().setReply("Xok", "OK");
    printer().setReply("Xlong", std::string(1500, 'r'));
    // A positive result is the length of the reply handed back: 2 for "OK", and 1023 for the 1500
    // characters, which are cut to that length. Refused commands give -6 and an empty reply.
    const struct
    {
        QString command;
        int result;
        std::string reply;
        bool sent;
    } cases[] = {
        {QStringLiteral("Xok"), 2, "OK", true},
        {QStringLiteral("Xlong"), 1023, std::string(1023, 'r'), true},
        {QString(), -6, "", false},
        // No byte stands for a character outside Latin-1: refused, not sent with '?'.
        {QStringLiteral("Xok\u20ac"), -6, "", false},
    };
    for (const auto& c : cases) {
        printer().clearRecord();
        // Starts with text in it, so that a refusal has to empty the reply and not just leave it
        // alone.
        QString reply = QStringLiteral("held before");
        EXPECT_EQ(doSendCommandWithErrorCode(context, c.command, reply, 30000), c.result)
            << c.command.toStdString();
        EXPECT_EQ(reply.toStdString(), c.reply);
        // Counted before the second call below, which sends the same command again.
        EXPECT_EQ(countSent(c.command.toStdString()), c.sent ? 1u : 0u) << c.command.toStdString();
        reply = QStringLiteral("held before");
        // The boolean form must agree with the code: true exactly when that is positive, with the
        // same reply.
        EXPECT_EQ(doSendCommand(context, c.command, reply, 30000), c.result > 0);
        EXPECT_EQ(reply.toStdString(), c.reply);
    }
    EXPECT_TRUE(log.logged("I doSendCommandWithErrorCode begin: 'Xok'  'timeout=30000'")) << log.text();
    EXPECT_TRUE(log.logged("I doSendCommandWithErrorCode end: 'Xok' => 2 'OK'")) << log.text();
}

TEST_F(RequestTools, ASilentPrinterTimesOut)
{
    QString reply;
    // A normal exchange first, so that the failure below comes from the fault and not from the
    // command.
    ASSERT_TRUE(doSendCommand(context, QStringLiteral("Rfv"), reply, 30000));
    printer().faultOn("Rfv", nuvemu::Fault::noAnswer(10s), 1);
    reply = QStringLiteral("held before");
    // The 10 s of silence far exceed the 200 ms allowed. A timeout has its own code, -7, apart
    // from the -6 of a refused command.
    EXPECT_EQ(doSendCommandWithErrorCode(context, QStringLiteral("Rfv"), reply, 200), -7);
    EXPECT_TRUE(reply.isEmpty());
}

TEST_F(RequestTools, RetriesUntilTheExpectedReply)
{
    nuvtest::ManualClock clock;
    // A pause follows each reply that does not match, even the last: three times "ok" make three
    // pauses, while "ERR", "ERR", "OK" make two. When the attempts run out, the last reply is
    // returned as it is. With zero or negative attempts nothing is sent and the result is empty.
    const struct
    {
        Strings replies;
        int attempts;
        std::string result;
        std::size_t commands;
        int pauses;
    } cases[] = {
        {{"ERR", "ERR", "OK"}, 3, "OK", 3, 2},
        // The comparison is case-sensitive.
        {{"ok", "ok", "ok"}, 3, "ok", 3, 3},
        {{"OK"}, 0, "", 0, 0},
        {{"OK"}, -1, "", 0, 0},
    };
    for (const auto& c : cases) {
        printer().clearRecord();
        std::size_t next = 0;
        const Strings replies = c.replies;
        // The handler gives the listed replies in turn and then repeats the last one. The list
        // must not be empty, or size() - 1 would wrap around.
        printer().setHandler("Xretry", [&next, replies](const std::string&, nuvemu::PrinterState&) {
            return replies[std::min(next++, replies.size() - 1)];
        });
        const auto pausesOf = [&clock](std::chrono::milliseconds pause) {
            const auto pauses = clock.pauses();
            return static_cast<int>(std::count(pauses.begin(), pauses.end(), pause));
        };
        // The clock's list is not reset between the cases, so each case counts only what it adds.
        const int pausesBefore = pausesOf(100ms);
        const QString reply =
            doSendCommandWithRetry(context, QStringLiteral("Xretry"), QStringLiteral("OK"), c.attempts);
        EXPECT_EQ(reply.toStdString(), c.result);
        EXPECT_EQ(countSent("Xretry"), c.commands) << c.result;
        EXPECT_EQ(pausesOf(100ms) - pausesBefore, c.pauses) << c.result;
    }
}

TEST_F(RequestTools, WifiSecretsAreMaskedInTheLog)
{
    printer().setReply("Pwifi", "OK");
    Strings sent;
    // Everything after the prefix is masked by eight asterisks, the second semicolon included:
    // "Pwifi;WKY0;s3cret;x" is logged as "Pwifi;WKY0;********".
    for (const char* prefix : {"Pwifi;WKY0;", "Pwifi;WPP0;", "Pwifi;EUSN;", "Pwifi;EPSW;"}) {
        QString reply;
        doSendCommand(context, QString::fromLatin1(prefix) + QStringLiteral("s3cret;x"), reply, 30000);
        EXPECT_TRUE(log.logged("I doSendCommandWithErrorCode begin: '" + std::string(prefix) +
                               "********'  'timeout=30000'"))
            << log.text();
        EXPECT_TRUE(log.loggedContaining("end: '" + std::string(prefix) + "********' => 2 'OK'"))
            << log.text();
        // Kept unmasked, to show at the end that the printer got the real text.
        sent.push_back(std::string(prefix) + "s3cret;x");
    }
    // Read back: the printer's reply to the caller unchanged, masked in the log.
    printer().setReply("Rwifi;all", "WSI0=home\r\nWPP0=s3cret");
    printer().setReply("Rwifi;EPSW", "s3cret");
    // The logged length is that of the real reply: 9 + 2 + 11 = 22 for the two lines, though the
    // masked text is longer. In the list only the value after "WPP0=" is masked; the reply to
    // "Rwifi;EPSW" has no key in it and is masked whole.
    const struct
    {
        const char* command;
        const char* reply;
        const char* logged;
    } reads[] = {
        {"Rwifi;all", "WSI0=home\r\nWPP0=s3cret",
         "I doSendCommandWithErrorCode end: 'Rwifi;all' => 22 "
         "'WSI0=home\r\nWPP0=********'"},
        {"Rwifi;EPSW", "s3cret", "I doSendCommandWithErrorCode end: 'Rwifi;EPSW' => 6 '********'"},
    };
    for (const auto& c : reads) {
        QString reply;
        doSendCommand(context, QString::fromLatin1(c.command), reply, 30000);
        EXPECT_EQ(reply.toStdString(), c.reply);
        // Searched in the whole text because the first expected entry contains a line break.
        EXPECT_NE(log.text().find(c.logged), std::string::npos) << log.text();
        sent.push_back(c.command);
    }
    for (const std::string& line : log.lines()) {
        if (line.find("doSendCommandWithErrorCode") != std::string::npos) {
            EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
        }
    }
    // Equality also fixes the order and rules out any extra command besides the sessions.
    EXPECT_EQ(commands(), sent);
}

TEST_F(RequestTools, ErrorManagementIsSwitchedOnlyFromThePrinterMode)
{
    printer().setErrorManagement(0);
    {
        const ErrorManagmentRequester requester(context);
    }
    EXPECT_EQ(commands(), (Strings{"Rem;1", "Pem;2", "Pem;0"}));

    printer().clearRecord();
    // Already in mode 2: the query is the only command, with nothing to switch or to put back.
    printer().setErrorManagement(2);
    {
        const ErrorManagmentRequester requester(context);
    }
    EXPECT_EQ(commands(), (Strings{"Rem;1"}));

    // Through the service the printer's mode is the service's business.
    printer().clearRecord();
    printer().setErrorManagement(0);
    // The mode is 0 again, which led to a switch above; now not even the query or a session
    // command may reach the printer.
    context._supervised = true;
    {
        const ErrorManagmentRequester requester(context);
    }
    EXPECT_TRUE(printer().commands().empty());
}

TEST_F(RequestTools, LaminatorModulesAreCounted)
{
    EXPECT_EQ(GetLaminationNumber(context), 0);
    // The modules belong to the emulated printer, so another profile needs a new emulator and
    // session.
    open("laminator");
    EXPECT_EQ(GetLaminationNumber(context), 1);
    ASSERT_TRUE(printer().fitModule(2, true));
    EXPECT_EQ(GetLaminationNumber(context), 2);
    ASSERT_TRUE(printer().fitModule(1, false));
    EXPECT_EQ(GetLaminationNumber(context), 0) << "the second module alone does not count";
    // No printer: the information cannot be read at all.
    DeviceContext closed;
    EXPECT_EQ(GetLaminationNumber(closed), -1);
    // An information read that times out.
    printer().faultAlways(nuvemu::Fault::noAnswer(10s));
    // Shortens the wait, so that the read gives up long before the 10 s of silence end.
    nuvara_set_timeout(context._nuvaraContext, 200);
    // A read that times out gives 0, the same as a printer without a laminator; only the missing
    // session gives -1.
    EXPECT_EQ(GetLaminationNumber(context), 0);
    // Lets the printer answer again before TearDown closes the session.
    printer().clearFaults();
}

// A NUL is not part of a number: QString alone reads the digits before it.
TEST(DecimalReplies, ANulIsNotANumber)
{
    // The lengths are given because a plain C string would end at the NUL. The last literal is in
    // two pieces because "\012" would be a single octal escape, a newline.
    const struct
    {
        QString reply;
        int value;
    } cases[] = {{QStringLiteral("12"), 12},
                 {QString::fromLatin1("4\0x", 3), 0},
                 {QString::fromLatin1("12\0", 3), 0},
                 {QString::fromLatin1("\0"
                                      "12",
                                      3),
                  0}};
    for (const auto& c : cases) {
        EXPECT_EQ(decimalReply(c.reply), c.value) << c.reply.toStdString();
        EXPECT_EQ(decimalReply64(c.reply), c.value) << c.reply.toStdString();
    }
    EXPECT_EQ(replyparsers::printedLinesOf(QString::fromLatin1("12\0 lines", 9)), 0);
    EXPECT_FALSE(replyparsers::wifiJoinedOf(QString::fromLatin1("net,1,4\0", 8)));
    // The same text without the NUL is accepted, so the NUL alone caused the refusal above.
    EXPECT_TRUE(replyparsers::wifiJoinedOf(QStringLiteral("net,1,4")));
}

TEST(CommandValues, FieldsAndAddresses)
{
    // The semicolon separates the fields of a command, so a value holding one would become two
    // fields. Control characters are refused too, while an empty value is accepted.
    const struct
    {
        const char* value;
        bool safe;
    } values[] = {{"Office-12", true}, {"", true},      {"a;b", false},
                  {"a\rb", false},     {"a\nb", false}, {"a\x1b", false}};
    for (const auto& v : values) {
        EXPECT_EQ(isSafeCommandValue(QString::fromLatin1(v.value)), v.safe) << v.value;
    }
    // Built from a QChar because a C string would end at the NUL and give the empty value, which
    // is accepted.
    EXPECT_FALSE(isSafeCommandValue(QString(QChar(0))));
    // Exactly four decimal parts from 0 to 255, with nothing before, between or after them but the
    // three dots.
    const struct
    {
        const char* address;
        bool dotted;
    } addresses[] = {{"192.168.1.10", true}, {"0.0.0.0", true}, {"255.255.255.255", true},
                     {"256.1.1.1", false},   {"1.2.3", false},  {"1.2.3.4.5", false},
                     {"1.2.3.x", false},     {"1..3.4", false}, {" 1.2.3.4", false},
                     {"1.2.3.4;", false},    {"", false},       {"1234.1.1.1", false}};
    for (const auto& a : addresses) {
        EXPECT_EQ(isDottedIPv4(QString::fromLatin1(a.address)), a.dotted) << a.address;
    }
}

} // namespace
