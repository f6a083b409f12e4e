#pragma once

// A supervised printer for the connection tests: the service stand-in in
// front of an in-process printer emulator, answering the requests of the
// service-routed channel the way the service carries them to its printer.

#include "com/io/NuvSrvConnectionIo.h"
#include <nuvara/com/Device.h>
#include <nuvara/com/NuvConnection.h>

#include "nuvemu/Printer.h"
#include "nuvemu/StatusBlock.h"
#include "nuvtest/ServiceStandIn.h"
#include "nuvtest/TestRoot.h"

#include <Poco/Base64Decoder.h>

#include <memory>
#include <mutex>
#include <sstream>
#include <string>

namespace srvtest {

using nuvtest::ServiceAnswer;
using nuvtest::ServiceRequest;

// "CMD.SendCommand" goes to the printer as one exchange (a plain command is
// framed with ESC and CR; a command that already starts with ESC, such as a
// firmware download, goes as it stands); "CMD.GetStatus" is a status-only
// exchange answered with the printer's words and the service's session;
// "CMD.Reserve" and "CMD.Release" keep that session (a reservation for 0
// gets session 7); "SUPERVISION.GetState" answers READY while the printer
// answers and OFF while it does not. A printer that does not answer makes
// the command and status requests fail, as the service reports them.
class ServicePrinter
{
public:
    static constexpr const char* kPrinter = "Supervised Printer 1";
    static constexpr const char* kAddress = "Trmx2ServerH4";

    explicit ServicePrinter(nuvtest::TestRoot& root) : service_(root, kAddress)
    {
        service_.handle("CMD.SendCommand", [this](const ServiceRequest& r) { return forward(r); });
        service_.handle("CMD.GetStatus", [this](const ServiceRequest&) { return status(); });
        service_.handle("CMD.Reserve", [this](const ServiceRequest& r) {
            std::lock_guard<std::mutex> lock(mutex_);
            const int asked = std::stoi(r.param("session"));
            if (session_ != 0 && session_ != asked) {
                return ServiceAnswer::result(-11);
            }
            session_ = asked == 0 ? 7 : asked;
            return ServiceAnswer::result(session_);
        });
        service_.handle("CMD.Release", [this](const ServiceRequest&) {
            std::lock_guard<std::mutex> lock(mutex_);
            session_ = 0;
            return ServiceAnswer::result("OK");
        });
        service_.handle("SUPERVISION.GetState", [this](const ServiceRequest&) {
            return ServiceAnswer::result(answers() ? "READY,PRINTER_READY" : "OFF,PRINTER_OFFLINE");
        });
        device_.setName(kPrinter);
        device_.setSrvAddress(kAddress);
    }

    // A connection through the service to this printer.
    std::unique_ptr<nuvara::NuvConnection> connect()
    {
        return nuvara::NuvConnection::build(std::make_unique<nuvara::NuvSrvConnectionIo>(device_));
    }

    nuvemu::Printer& printer() { return printer_; }
    nuvtest::ServiceStandIn& service() { return service_; }

    // What the service does with "CMD.SendCommand"; public so that a test's
    // own handler can carry the command and answer differently.
    ServiceAnswer forward(const ServiceRequest& request)
    {
        std::string command = commandOf(request);
        if (command.empty() || command[0] != '\x1b') {
            command = "\x1b" + command + "\r";
        }
        const nuvemu::Outcome outcome = printer_.exchange(command + std::string(1, '\0'), "service");
        if (!answered(outcome)) {
            return ServiceAnswer::error(1200, "printer not responding");
        }
        // The command replies end at the NUL that precedes the status block.
        return ServiceAnswer::result(outcome.bytes.substr(0, outcome.bytes.find('\0')));
    }

    // The commands the printer received, without the status-only reads.
    std::vector<std::string> commands() const { return printer_.commands(); }

    // The bytes a "CMD.SendCommand" request carries.
    static std::string commandOf(const ServiceRequest& request) { return decode(request.param("command")); }

private:
    static std::string decode(const std::string& text)
    {
        const std::string prefix = "base64:";
        if (text.compare(0, prefix.size(), prefix) != 0) {
            return text;
        }
        std::istringstream in(text.substr(prefix.size()));
        Poco::Base64Decoder decoder(in);
        std::ostringstream out;
        out << decoder.rdbuf();
        return out.str();
    }

    // A printer that answers sends at least the NUL and CR LF that end the
    // replies; one that is restarting sends nothing at all.
    static bool answered(const nuvemu::Outcome& outcome)
    {
        return outcome.delivery == nuvemu::Delivery::Reply && !outcome.bytes.empty();
    }
    bool answers() { return answered(printer_.exchange("", "service")); }

    ServiceAnswer status()
    {
        if (!answers()) {
            return ServiceAnswer::error(1200, "printer not responding");
        }
        const std::string words = nuvemu::StatusBlock::hexText(printer_.state().status);
        std::lock_guard<std::mutex> lock(mutex_);
        return ServiceAnswer::result(words + ":" + std::to_string(session_));
    }

    nuvemu::Printer printer_;
    nuvara::Device device_;
    std::mutex mutex_;
    int session_ = 0;
    // Last: its threads stop before the printer they use goes away.
    nuvtest::ServiceStandIn service_;
};

} // namespace srvtest
