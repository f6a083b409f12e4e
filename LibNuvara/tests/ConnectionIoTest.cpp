// The channel base (defaults, switches, the reservation retry loop) and the
// connection around a channel.

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/NuvConnection.h>
#include <nuvara/com/io/ConnectionIo.h>

#include "EmulatorIoSupport.h"
#include "nuvtest/ManualClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using iotest::Clock;
using nuvara::ConnectionIo;
using nuvara::NuvConnection;

namespace {

// A channel whose reservation attempts answer from a script and are
// recorded; everything else does nothing.
class ScriptedIo : public ConnectionIo
{
public:
    struct Attempt
    {
        unsigned short id;
        bool force;
        bool retry;
        Clock::time_point at;
    };

    explicit ScriptedIo(std::function<int(int attempt, unsigned short id)> script)
        : ConnectionIo("scripted://printer"), script_(std::move(script))
    {
    }

    std::string name() const override { return "scripted"; }
    nuvara_mark_e mark() override { return NUVARA_MARK_NUVARA; }
    nuvara_model_e model() override { return NUVARA_MODEL_CORVEL_2; }
    bool ioOpen() override { return true; }
    bool ioIsOpen() const override { return true; }
    void ioClose() override {}
    int ioRead(char*, std::size_t, int) override { return -1; }
    int ioWrite(const char*, std::size_t, int) override { return -1; }
    int ioSendCommand(const char*, char*, std::size_t, int) override { return -1; }
    int ioSendCommand(const char*, std::size_t, char*, std::size_t, int) override { return -1; }
    int ioReleasePrinter(bool) override { return 0; }
    std::pair<bool, bool> ioSupportedFeatures() override { return {false, true}; }
    int ioInternalReservePrinter(unsigned short id, bool force, bool retry) override
    {
        attempts.push_back({id, force, retry, Clock::now()});
        return script_(static_cast<int>(attempts.size()), id);
    }

    std::vector<Attempt> attempts;

private:
    std::function<int(int, unsigned short)> script_;
};

int alwaysBusy(int, unsigned short)
{
    return NUVARA_RC_SESSION_EBUSY;
}

} // namespace

TEST(ConnectionIoBase, DefaultsAndSwitchesOfAPlainChannel)
{
    ScriptedIo io(alwaysBusy);
    EXPECT_EQ(io.uri(), "scripted://printer");
    EXPECT_EQ(io.linkType(), NUVARA_LINK_NONE);
    EXPECT_FALSE(io.isSrvIo());
    EXPECT_EQ(io.asSrvIo(), nullptr);
    EXPECT_FALSE(io.isHttpIo());
    EXPECT_EQ(io.asHttpIo(), nullptr);

    // Switches that only other channels act on stay off.
    io.ioSetForceClearPrinterUsbBuffer(true);
    EXPECT_FALSE(io.ioIsForceClearPrinterUsbBufferOn());
    io.ioSetAllowUncheckedCert(true);
    EXPECT_FALSE(io.ioGetAllowUncheckedCert());

    EXPECT_TRUE(io.ioIsSessionManagementOn());
    io.ioSetSessionManagementOn(false, true);
    EXPECT_FALSE(io.ioIsSessionManagementOn());
    io.ioSetSessionManagementOn(true, false);
    EXPECT_TRUE(io.ioIsSessionManagementOn());
}

TEST(ConnectionIoBase, SessionTimeoutRefusesValuesBelowOne)
{
    ScriptedIo io(alwaysBusy);
    EXPECT_EQ(io.ioSessionTimeout(), 45);
    const struct
    {
        int set;
        int stored;
    } cases[] = {{30, 30}, {0, 45}, {1, 1}, {-5, 45}, {600, 600}};
    for (const auto& c : cases) {
        io.ioSetSessionTimeout(c.set);
        EXPECT_EQ(io.ioSessionTimeout(), c.stored) << "set " << c.set;
    }
}

TEST(ConnectionIoBase, SessionIdZeroAsksForARandomIdThatTheResultNames)
{
    for (int round = 0; round < 20; ++round) {
        ScriptedIo io([](int, unsigned short id) { return static_cast<int>(id); });
        const int rc = io.ioReservePrinter(0, 1000, false);
        ASSERT_EQ(io.attempts.size(), 1u);
        EXPECT_GE(io.attempts[0].id, 11);
        EXPECT_EQ(rc, io.attempts[0].id);
    }
}

TEST(ConnectionIoBase, TimeoutOfZeroOrLessMakesExactlyOneAttempt)
{
    for (int timeoutMs : {0, -1}) {
        for (bool force : {false, true}) {
            ScriptedIo io(alwaysBusy);
            EXPECT_EQ(io.ioReservePrinter(1234, timeoutMs, force), NUVARA_RC_SESSION_EBUSY);
            ASSERT_EQ(io.attempts.size(), 1u) << "timeout " << timeoutMs;
            EXPECT_EQ(io.attempts[0].id, 1234);
            EXPECT_EQ(io.attempts[0].force, force);
            EXPECT_EQ(io.attempts[0].retry, force);
        }
    }
}

TEST(ConnectionIoBase, BusyPrinterIsRetriedAtRandomIntervalsUntilTheTimeout)
{
    nuvtest::ManualClock clock;
    ScriptedIo io(alwaysBusy);
    const auto start = Clock::now();
    EXPECT_EQ(io.ioReservePrinter(77, 1500, false), NUVARA_RC_SESSION_EBUSY);
    // Attempts until the time-out is over, the last pause at most 300 ms.
    const double elapsed = iotest::msSince(start);
    EXPECT_GE(elapsed, 1500.0);
    EXPECT_LE(elapsed, 1800.0);

    ASSERT_GE(io.attempts.size(), 6u);  // at most 300 ms apart
    EXPECT_LE(io.attempts.size(), 11u); // at least 150 ms apart
    EXPECT_EQ(clock.sleeps(), static_cast<int>(io.attempts.size()) - 1);
    EXPECT_FALSE(io.attempts[0].retry);
    for (std::size_t i = 1; i < io.attempts.size(); ++i) {
        EXPECT_TRUE(io.attempts[i].retry) << "attempt " << i;
        EXPECT_EQ(io.attempts[i].id, 77);
        const double gap =
            std::chrono::duration<double, std::milli>(io.attempts[i].at - io.attempts[i - 1].at).count();
        EXPECT_GE(gap, 150.0) << "attempt " << i;
        EXPECT_LE(gap, 300.0) << "attempt " << i;
    }
}

TEST(ConnectionIoBase, OnlyAnotherSessionIsRetried)
{
    // A later attempt that succeeds ends the loop with its id; any answer but
    // "another session holds the printer" ends it at once, a running CUPS job
    // (NUVARA_RC_PRINTER_EBUSY) included, whatever the session id.
    const struct
    {
        std::vector<int> answers;
        unsigned short id;
        int result;
        std::size_t attempts;
    } cases[] = {
        {{NUVARA_RC_SESSION_EBUSY, NUVARA_RC_SESSION_EBUSY, 321}, 321, 321, 3},
        {{NUVARA_RC_PRINTER_EBUSY}, 321, NUVARA_RC_PRINTER_EBUSY, 1},
        {{NUVARA_RC_SESSION_EBUSY, NUVARA_RC_PRINTER_EBUSY}, 321, NUVARA_RC_PRINTER_EBUSY, 2},
        {{NUVARA_RC_PRINTER_EBUSY}, 2, NUVARA_RC_PRINTER_EBUSY, 1},
        {{NUVARA_RC_SESSION_FAILED}, 321, NUVARA_RC_SESSION_FAILED, 1},
        {{NUVARA_RC_PRINTER_ENOCOM}, 321, NUVARA_RC_PRINTER_ENOCOM, 1},
        {{NUVARA_RC_SESSION_DISABLED}, 321, NUVARA_RC_SESSION_DISABLED, 1},
    };
    for (const auto& c : cases) {
        ScriptedIo io([&c](int attempt, unsigned short) {
            return c.answers[std::min<std::size_t>(static_cast<std::size_t>(attempt), c.answers.size()) - 1];
        });
        nuvtest::ManualClock clock;
        EXPECT_EQ(io.ioReservePrinter(c.id, 10000, false), c.result) << "first answer " << c.answers[0];
        EXPECT_EQ(io.attempts.size(), c.attempts) << "first answer " << c.answers[0];
        // One pause between two attempts, none after the last.
        EXPECT_EQ(clock.sleeps(), static_cast<int>(c.attempts) - 1) << "first answer " << c.answers[0];
    }
}

TEST(ConnectionBase, RefusesANullChannel)
{
    try {
        NuvConnection connection(nullptr);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "_io can't be NULL");
    }
    EXPECT_EQ(NuvConnection::build(nullptr), nullptr);
}

TEST(ConnectionBase, NameIsUriWantsALowerCaseSchemeAndARest)
{
    const struct
    {
        const char* text;
        bool uri;
    } cases[] = {
        {"socket://127.0.0.1:9100", true},
        {"socket://printer?type=nuvara", true},
        {"usb://Nuvara/Corvel%202?serial=K2A00123", true},
        {"model://Corvel 2", true},
        {"secure://x", true},
        {"SOCKET://127.0.0.1", false}, // a printer name
        {"Socket://127.0.0.1", false},
        {"socket://", false},
        {"socket:/127.0.0.1", false},
        {"1socket://host", false},
        {" socket://host", false},
        {"my-printer", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nuvara::Connection::nameIsUri(c.text), c.uri) << "[" << c.text << "]";
    }
}

TEST(ConnectionBase, OpeningClosingAndRawTrafficGoToTheChannel)
{
    iotest::NoCupsServer noCups;
    nuvemu::Emulator emu;
    auto channel = iotest::ipIo(emu.uri());
    nuvara::NuvIpConnectionIo* raw = channel.get();
    NuvConnection connection(std::move(channel));

    EXPECT_EQ(connection.io(), raw);
    EXPECT_EQ(connection.nuvIo(), raw);
    EXPECT_EQ(connection.type(), NUVARA_TYPE_NUVARA);

    EXPECT_FALSE(connection.isOpen());
    EXPECT_TRUE(connection.open());
    EXPECT_TRUE(connection.isOpen());
    EXPECT_TRUE(connection.reopen());
    EXPECT_TRUE(connection.isOpen());
    connection.close();
    EXPECT_FALSE(connection.isOpen());
    EXPECT_EQ(emu.printer().exchangeCount(), 0u); // opening the TCP channel connects nowhere

    nuvara_open_mode_e mode = NUVARA_OPEN_MODE_AUTOMATIC;
    EXPECT_EQ(connection.getOpenMode(nullptr), NUVARA_RC_EPARAMS);
    EXPECT_EQ(connection.getOpenMode(&mode), NUVARA_RC_OK);
    EXPECT_EQ(mode, NUVARA_OPEN_MODE_DIRECT);

    // A framed command written raw; its reply read raw.
    const std::string frame = "\x1bRfv\r";
    EXPECT_EQ(connection.write(frame.data(), frame.size(), 5000), static_cast<int>(frame.size()));
    char buf[256] = {};
    const int n = connection.read(buf, sizeof buf, 5000);
    ASSERT_GT(n, 0);
    EXPECT_STREQ(buf, "5.1.14");
    EXPECT_EQ(emu.printer().commands(), (std::vector<std::string>{"Rfv"}));
}
