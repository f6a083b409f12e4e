#pragma once

// Helpers of the connection tests: text-protocol connections on the printer
// emulator, under a printer name that has an information cache.

#include <nuvara/com/NuvConnection.h>
#include <nuvara/com/NuvHwStatus.h>
#include <nuvara/com/io/NuvIpConnectionIo.h>

#include "EmulatorIoSupport.h"
#include "StatusTestSupport.h"

#include <nuvtest/Files.h>
#include <nuvtest/ManualClock.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace conntest {

// A TCP channel that goes by a printer name of the maker's brand, so that
// the connection's information cache has a folder (a URI has none).
class NamedIpIo : public nuvara::NuvIpConnectionIo
{
public:
    NamedIpIo(const std::string& uri, std::string name) : NuvIpConnectionIo(uri), name_(std::move(name)) {}
    std::string name() const override { return name_; }
    nuvara::Brand::Name brand() override { return nuvara::Brand::KVD; }

private:
    std::string name_;
};

// The CFG word with exactly these flags set.
inline std::uint32_t cfgWith(std::initializer_list<nuvara_flag_e> flags)
{
    nuvara::NuvHwStatus status;
    for (nuvara_flag_e flag : flags) {
        status.set(flag, true);
    }
    return status.cfg();
}

// Status words with exactly these flags set, in whichever word each lives.
inline nuvemu::StatusWords statusWith(std::initializer_list<nuvara_flag_e> flags)
{
    nuvara::NuvHwStatus status;
    for (nuvara_flag_e flag : flags) {
        status.set(flag, true);
    }
    return nuvemu::StatusWords{status.cfg(),
                               status.inf(),
                               status.war(),
                               status.err(),
                               {status.ex1(), status.ex2(), status.ex3(), status.ex4()},
                               4};
}

// The commands of a record without the reservations around them and the
// model identification of the channel.
inline std::vector<std::string> printerCommands(const std::vector<std::string>& all)
{
    std::vector<std::string> out;
    for (const std::string& c : all) {
        if (c.rfind("Psid", 0) != 0 && c != "Rtp" && c != "Roem") {
            out.push_back(c);
        }
    }
    return out;
}

// A connection over the emulator, opened, with a fresh record and log.
class EmulatorConnection : public statustest::LogCapture
{
protected:
    static constexpr const char* kPrinter = "Card Printer 1";

    // A current firmware: the counter pair and clearing errors.
    void SetUp() override
    {
        LogCapture::SetUp();
        printer().setHandler("Rco;clean",
                             [](const std::string&, nuvemu::PrinterState& s) { return s.cleanCounters; });
        printer().setHandler("Rco;card",
                             [](const std::string&, nuvemu::PrinterState& s) { return s.cardCounters; });
        printer().setHandler("Scs", [](const std::string&, nuvemu::PrinterState& s) {
            s.status.err = 0;
            return std::string("OK");
        });
    }

    std::unique_ptr<nuvara::NuvConnection> connect(const std::string& name = kPrinter)
    {
        auto io = std::make_unique<NamedIpIo>(emu.uri(), name);
        io_ = io.get();
        auto connection = nuvara::NuvConnection::build(std::move(io));
        EXPECT_TRUE(connection->open());
        return connection;
    }

    nuvemu::Printer& printer() { return emu.printer(); }
    std::vector<std::string> sent() { return printerCommands(printer().commands()); }

    std::string cacheFile(const std::string& file) const
    {
        return nuvtest::readFile(root_.real("/etc/printers/") + kPrinter + "/" + file);
    }

    // The status cache, the reservations and every wait of the connection run
    // on it: a test moves it past the cache instead of sleeping.
    nuvtest::ManualClock clock_;
    nuvtest::TestRoot root_{"nuvconn"};
    iotest::NoCupsServer noCups_;
    nuvemu::Emulator emu;
    NamedIpIo* io_ = nullptr;
};

} // namespace conntest
