#include <nuvservice/slice/devices/DevicesDetector.h>

#include "slice/ErrorCode.h"
#include "slice/devices/DevicesFinder.h"
#include <nuvara/com/Device.h>
#include <nuvcore/Clock.h>
#include <nuvcore/Log.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <Poco/Format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

namespace slice::devices {

using nuvcore::ErrorCode;

namespace {

using nuvcore::type::dictionary::StringStringDictionary;

constexpr auto kStopLatency = std::chrono::milliseconds(50);

void trace(Poco::Message::Priority priority, const std::string& text)
{
    nuvcore::LogMessage("NuvService", priority, __FILE__, __LINE__).log() << text;
}

// A decimal number, "," accepted between thousands; nothing for anything else.
std::optional<int> parseNumber(const std::string& text)
{
    std::string digits;
    for (char c : text) {
        if (c == ',') {
            continue;
        }
        if (c < '0' || c > '9' || digits.size() >= 10) {
            return std::nullopt;
        }
        digits += c;
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    const long long value = std::stoll(digits);
    if (value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

int parameter(const std::map<std::string, std::string>& parameters, const std::string& key, int fallback)
{
    const auto it = parameters.find(key);
    if (it == parameters.end()) {
        return fallback;
    }
    return parseNumber(it->second).value_or(fallback);
}

std::string address(const void* object)
{
    return Poco::format("0x%?X", reinterpret_cast<std::uintptr_t>(object));
}

} // namespace

DevicesDetector::DevicesDetector(Sink* sink, nuvcore::transversal::IProviderTransversalObject* provider,
                                 const std::map<std::string, std::string>& parameters,
                                 std::shared_ptr<IDevicesFinder> finder)
    : ThreadManager(0), sink_(sink), provider_(provider),
      finder_(finder ? std::move(finder) : std::make_shared<DevicesFinder>())
{
    shutdownTimeout_ = parameter(parameters, "DevicesDetector.shutdowntimeout", 0);
    detectionPeriod_ = parameter(parameters, "NuvaraSpoolerDevicesDetector.detectionperiod", 3000);
    SetThreadShutdownTimeout(shutdownTimeout_);
    trace(Poco::Message::PRIO_TRACE,
          "~~~ [Object LifeLine] [CONSTRUCT +slice::devices::DevicesDetector " + address(this) + "]");
}

DevicesDetector::~DevicesDetector()
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    TerminateThread(shutdownTimeout_);
    trace(Poco::Message::PRIO_TRACE,
          "~~~ [Object LifeLine] [DESTRUCT -slice::devices::DevicesDetector PTR: " + address(this) + "]");
}

int DevicesDetector::Start()
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    trace(Poco::Message::PRIO_TRACE, "[TRMXSlDevices] [DevicesDetector::Start]");
    if (running_) {
        return ErrorCode::kOk;
    }
    running_ = true;
    if (!StartThread(Poco::Thread::PRIO_NORMAL)) {
        running_ = false;
        trace(Poco::Message::PRIO_ERROR, "[TRMXSlDevices] [DevicesDetector::Start] [fail]");
        return ErrorCode::kFailed;
    }
    return ErrorCode::kOk;
}

void DevicesDetector::Stop()
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    trace(Poco::Message::PRIO_TRACE, "[TRMXSlDevices] [DevicesDetector::Stop]");
    if (running_) {
        TerminateThread(shutdownTimeout_);
    }
}

bool DevicesDetector::_WaitPeriod()
{
    // The wait runs on the suite's clock, looking for a stop between short pauses.
    const auto end = nuvcore::Clock::now() + std::chrono::milliseconds(detectionPeriod_);
    for (;;) {
        if (stopEvent().tryWait(0)) {
            return true;
        }
        const auto now = nuvcore::Clock::now();
        if (now >= end) {
            return false;
        }
        nuvcore::Clock::sleepFor(std::min<nuvcore::Clock::duration>(end - now, kStopLatency));
    }
}

void DevicesDetector::run()
{
    while (!_WaitPeriod()) {
        DetectDevices();
    }
    running_ = false;
}

StringStringDictionary* DevicesDetector::BuildDeviceData(const nuvara::Device& device)
{
    auto* data = new StringStringDictionary();
    data->add("Id", device.id());
    data->add("Name", device.name());
    data->add("DisplayName", device.displayName());
    data->add("DriverName", device.modelName());
    data->add("Type", static_cast<int>(device.model()) == 44 ? "Montaro" : "StdNuvara");
    switch (static_cast<int>(device.link())) {
    case 1:
        data->add("PortType", "IP");
        break;
    case 2:
        data->add("PortType", "USB");
        break;
    case 3:
        data->add("PortType", "FILE");
        break;
    default:
        data->add("PortType", "Unknown");
        break;
    }
    data->add("ManagedModeState", device.isSupervised() ? "Enabled" : "Disabled");
    data->add("PortName", "-");
    data->add("LclPortName", "-");
    return data;
}

void DevicesDetector::DetectDevices()
{
    trace(Poco::Message::PRIO_TRACE, "[TRMXSlDevices] [DevicesDetector::DetectDevices]");
    const std::vector<nuvara::Device> found = finder_->FindAll();
    // The printing system may answer nothing for a moment (a scheduler that
    // restarts): one empty answer removes nobody, a second one in a row does.
    if (found.empty() && !snapshot_.empty() && !lastAnswerEmpty_) {
        lastAnswerEmpty_ = true;
        trace(
            Poco::Message::PRIO_WARNING,
            "[TRMXSlDevices] [DevicesDetector::DetectDevices] [No printer found: nothing removed before the "
            "next answer]");
        return;
    }
    lastAnswerEmpty_ = found.empty();
    _Report(found);
}

void DevicesDetector::_Report(const std::vector<nuvara::Device>& found)
{
    std::vector<const nuvara::Device*> known;
    std::vector<const nuvara::Device*> added;
    for (const nuvara::Device& device : found) {
        (snapshot_.count(device.name()) != 0 ? known : added).push_back(&device);
    }
    std::vector<std::string> removed;
    for (const auto& entry : snapshot_) {
        const bool present = std::any_of(found.begin(), found.end(), [&](const nuvara::Device& device) {
            return device.name() == entry.first;
        });
        if (!present) {
            removed.push_back(entry.first);
        }
    }
    for (const std::string& name : removed) {
        if (sink_ != nullptr) {
            sink_->OnRemovingItem(name);
        }
        snapshot_.erase(name);
    }
    for (const nuvara::Device* device : known) {
        StringStringDictionary& data = *snapshot_.at(device->name());
        const bool managed = data.getValue("ManagedModeState", "") == "Enabled";
        const std::string displayName = data.getValue("DisplayName", "");
        bool changed = false;
        if (managed != device->isSupervised()) {
            data.add("ManagedModeState", device->isSupervised() ? "Enabled" : "Disabled");
            changed = true;
        }
        if (displayName != device->displayName()) {
            data.add("DisplayName", device->displayName());
            changed = true;
        }
        if (changed && sink_ != nullptr) {
            sink_->OnUpdatingItem(device->name(), &data);
        }
    }
    for (const nuvara::Device* device : added) {
        // Two printers of one answer under the same name: the first one counts.
        if (snapshot_.count(device->name()) != 0) {
            continue;
        }
        auto& data = snapshot_[device->name()];
        data.reset(BuildDeviceData(*device));
        if (sink_ != nullptr) {
            sink_->OnAddingItem(data.get());
        }
    }
}

} // namespace slice::devices
