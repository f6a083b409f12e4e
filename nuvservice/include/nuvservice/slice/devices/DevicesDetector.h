#pragma once

#include <nuvcore/IItemManagingEvent.h>
#include <nuvcore/thread/ThreadManager.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace nuvara {
class Device;
}
namespace nuvcore::transversal {
class IProviderTransversalObject;
}
namespace nuvcore::type::dictionary {
class StringStringDictionary;
}

namespace slice::devices {

class IDevicesFinder;

// The Devices slice's detection thread: every detection period it asks the
// finder for the printers and reports to its sink each one that went,
// changed (display name, managed state) or appeared since the last report.
// What it reported (the snapshot) is kept across Stop and Start, so a
// restarted detector reports only changes.
class DevicesDetector : public nuvcore::thread::ThreadManager
{
public:
    using Sink = nuvcore::IItemManagingEvent<nuvcore::type::dictionary::StringStringDictionary*>;

    // "DevicesDetector.shutdowntimeout" (ms, 0: no limit; default 0) and
    // "NuvaraSpoolerDevicesDetector.detectionperiod" (ms, default 3000) from
    // the parameters. The sink may be null; the finder null means the
    // printing system's queues.
    DevicesDetector(Sink* sink, nuvcore::transversal::IProviderTransversalObject* provider,
                    const std::map<std::string, std::string>& parameters,
                    std::shared_ptr<IDevicesFinder> finder = nullptr);
    ~DevicesDetector() override;

    // 0 when running afterwards, 1 when the thread could not start.
    int Start();
    bool IsStarted() const { return running_; }
    // Waits for the thread (a cycle in progress ends first).
    void Stop();

    int DetectionPeriod() const { return detectionPeriod_; }
    int ShutdownTimeout() const { return shutdownTimeout_; }

    nuvcore::transversal::IProviderTransversalObject* Provider() const { return provider_; }

    // The device-data dictionary of a newly found printer, owned by the caller.
    static nuvcore::type::dictionary::StringStringDictionary* BuildDeviceData(const nuvara::Device& device);

protected:
    void run() override;

private:
    // One detection cycle: ask the finder, report the differences.
    void DetectDevices();
    // Waits one period on the suite's clock; true when a stop was asked.
    bool _WaitPeriod();
    void _Report(const std::vector<nuvara::Device>& found);

    Sink* sink_;
    nuvcore::transversal::IProviderTransversalObject* provider_;
    std::shared_ptr<IDevicesFinder> finder_;
    int shutdownTimeout_ = 0;
    int detectionPeriod_ = 3000;
    std::atomic<bool> running_{false};
    std::recursive_mutex lock_;
    std::map<std::string, std::unique_ptr<nuvcore::type::dictionary::StringStringDictionary>> snapshot_;
    bool lastAnswerEmpty_ = false;
};

} // namespace slice::devices
