#pragma once

// The request services inside one process over an emulated printer "P": the
// request supervisor with the object provider and the bus of RequestBus (the
// Print slice a test slice that follows its rules), a DeviceSliceManager
// that knows "P" through a DeviceManager without device thread, linked to
// the emulator, and requests sent as a given peer. Without a thread nobody
// sets the managed flag: setManaged() does what the device thread would.

#include "RequestBus.h"

#include <nuvservice/slice/device/DeviceManager.h>
#include <nuvservice/slice/device/DeviceSliceManager.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>
#include <nuvservice/slice/server/request/RequestPeer.h>

#include "nuvemu/Emulator.h"
#include "nuvtest/NoCupsServer.h"
#include "nuvtest/TestRoot.h"
#include <nuvara/com/Device.h>

#include <Poco/JSON/Parser.h>
#include <Poco/JSON/Stringifier.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace cmdtest {

// A request with "id" 7; no "params" member for empty params.
inline std::string request(const std::string& method, const std::string& params)
{
    return R"({"jsonrpc":"2.0","id":7,"method":")" + method + "\"" +
           (params.empty() ? "" : ",\"params\":" + params) + "}";
}

// What a reply carries: the error code (0 for none) and the result's JSON text.
struct Answer
{
    int code = 0;
    std::string result;
};

inline Answer answerOf(const std::string& reply)
{
    Answer answer;
    auto object = Poco::JSON::Parser().parse(reply).extract<Poco::JSON::Object::Ptr>();
    if (object->has("error")) {
        auto error = object->getObject("error");
        answer.code =
            error.isNull() ? std::stoi(object->getValue<std::string>("error")) : error->getValue<int>("code");
        return answer;
    }
    std::ostringstream text;
    Poco::JSON::Stringifier::stringify(object->get("result"), text);
    answer.result = text.str();
    return answer;
}

class CmdServiceBus
{
public:
    static constexpr const char* kPrinter = "P";

    // Printers by name and model (all behind the one emulator).
    using Printers = std::map<std::string, nuvara_model_e>;

    explicit CmdServiceBus(reqtest::RequestBus::Rules rules = {},
                           const Printers& printers = {{kPrinter, NUVARA_MODEL_CORVEL_2}})
        : bus_(std::move(rules)), devices_(&bus_.provider(), bus_.server(), factory(emu_.uri(), printers))
    {
        bus_.provider().AddItem("DeviceSliceManager", static_cast<void*>(&devices_));
        for (const auto& printer : printers)
            devices_.AddDevice(QString::fromStdString(printer.first), true);
    }
    ~CmdServiceBus() { bus_.provider().RemoveItem("DeviceSliceManager"); }
    CmdServiceBus(const CmdServiceBus&) = delete;
    CmdServiceBus& operator=(const CmdServiceBus&) = delete;

    // The reply to one request text sent by `peer`.
    std::string ask(const std::string& text, const sliceServer::RequestPeer& peer)
    {
        return bus_.ask(text, false, peer);
    }

    std::shared_ptr<slice::device::DeviceManager> manager() { return devices_.GetDevice(QString(kPrinter)); }
    // Sets or clears a flag of the service's own in the cached status.
    void setFlag(nuvara_esv_flag_e flag, bool on)
    {
        nuvara::NuvHwStatus status = manager()->GetHardwareStatus();
        status.set(flag, on);
        manager()->SetHardwareStatus(status);
    }
    void setManaged(bool on) { setFlag(slice::device::NUVARA_ESV_MANAGED, on); }

    nuvemu::Printer& printer() { return emu_.printer(); }
    reqtest::RequestBus& bus() { return bus_; }
    slice::device::DeviceSliceManager& devices() { return devices_; }

private:
    static slice::device::DeviceSliceManager::ManagerFactory factory(const std::string& uri,
                                                                     const Printers& printers)
    {
        return [uri, printers](const QString& name, slice::device::IRibbonTypeStore*) {
            nuvara::Device device;
            device.setId(name.toStdString());
            device.setName(name.toStdString());
            device.setDisplayName("Printer " + name.toStdString());
            auto model = printers.find(name.toStdString());
            device.setModel(model == printers.end() ? NUVARA_MODEL_CORVEL_2 : model->second);
            device.setLink(NUVARA_LINK_NETWORK);
            device.setUri(uri);
            return std::make_shared<slice::device::DeviceManager>(
                name, nullptr, [device](const std::string&) { return device; }, false);
        };
    }

    nuvtest::TestRoot root_{"nuvcmd"};
    nuvtest::NoCupsServer noCups_;
    nuvemu::Emulator emu_;
    reqtest::RequestBus bus_;
    slice::device::DeviceSliceManager devices_;
};

} // namespace cmdtest
