#pragma once

// Discovery sequences, shared by the libFuzzer harnesses and the unit test
// that replays their corpus. The input is read as steps: a search (its
// printers, from six names so that names repeat within and across
// searches), one shot of the message timer, or every shot until the queue is
// empty. After each step what reached the receiver is checked against what
// the searches found; a broken rule aborts. discoverySequences runs them on
// the discovery thread's queue with a recording receiver,
// managerDiscoverySequences on the device manager itself, whose handlers
// must follow the printers found and gone.

#include "../DevicesManager/tests/DiscoveryRecorder.h"
#include "DeviceHandler.h"
#include "DevicesListThread.h"
#include "DevicesManager.h"
#include "ServiceDetectorThread.h"

#include <nuvara/com/Device.h>
#include <nuvtest/ManualClock.h>

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace nuvmanagerfuzz {

// The steps of the input on `thread`, whose receiver keeps what reached it in
// `arrivals` and its start-up reports in `noDevice`; `fire` gives one shot of
// the message timer (false when none is armed), `armed` tells whether one is
// to come, `check` holds the receiver's own rules, run after each step.
template <typename Fire, typename Armed, typename Check>
void discoverySteps(const uint8_t* data, size_t size, DevicesListThread& thread,
                    const std::vector<discoverytest::Arrival>& arrivals, std::vector<bool>& noDevice,
                    Fire fire, Armed armed, Check check)
{
    constexpr int kNames = 6;
    constexpr std::size_t kMaxPrinters = 8;
    std::vector<std::vector<nuvara::Device>> searches;
    std::vector<std::set<std::string>> found; // per search, the names it found
    std::size_t next = 0;
    auto byte = [&]() -> uint8_t { return next < size ? data[next++] : 0; };

    std::size_t pending = 0; // the search the finder answers next
    thread.setFinder([&] { return searches.at(pending); });

    // A record tells its search by its URI ("s<search>-<position>").
    auto checkArrivals = [&](std::size_t from) {
        for (std::size_t index = from; index < arrivals.size(); ++index) {
            const discoverytest::Arrival& arrival = arrivals[index];
            const std::string name = arrival.name.toStdString();
            const std::size_t last = found.size() - 1;
            const bool inLast = found[last].count(name) > 0;
            const bool inOneBefore = last > 0 && found[last - 1].count(name) > 0;
            if (!arrival.present) {
                // Gone: missing from the last two searches.
                if (inLast || inOneBefore || last == 0 || arrival.record) {
                    std::abort();
                }
                continue;
            }
            // Found: in one of the last two searches, with the record of the
            // latest search that found it (its last one there).
            if (!arrival.record || arrival.record->_deviceID != arrival.name || (!inLast && !inOneBefore)) {
                std::abort();
            }
            const std::size_t search = inLast ? last : last - 1;
            std::string newest;
            for (std::size_t position = 0; position < searches[search].size(); ++position) {
                if (searches[search][position].name() == name) {
                    newest = searches[search][position].uri();
                }
            }
            if (arrival.record->_uri.toStdString() != newest) {
                std::abort();
            }
        }
    };

    std::set<std::string> seen;
    while (next < size) {
        const uint8_t step = byte();
        const std::size_t before = arrivals.size();
        switch (step % 3) {
        case 0: {
            std::vector<nuvara::Device> devices;
            const std::size_t count = byte() % (kMaxPrinters + 1);
            std::set<std::string> names;
            for (std::size_t position = 0; position < count; ++position) {
                const uint8_t what = byte();
                nuvara::Device device;
                device.setName(std::string("P") + static_cast<char>('A' + what % kNames));
                device.setUri("s" + std::to_string(searches.size()) + "-" + std::to_string(position));
                device.setLink(static_cast<nuvara_link_e>(what / kNames % 4));
                device.setModel(NUVARA_MODEL_CORVEL_2);
                names.insert(device.name());
                seen.insert(device.name());
                devices.push_back(device);
            }
            pending = searches.size();
            searches.push_back(devices);
            found.push_back(names);
            noDevice.clear();
            thread.search();
            if (noDevice != std::vector<bool>{devices.empty()}) {
                std::abort();
            }
            break;
        }
        case 1:
            fire();
            break;
        default:
            while (fire()) {
            }
            if (thread.queuedMessages() != 0) {
                std::abort();
            }
            break;
        }
        if (!found.empty()) {
            checkArrivals(before);
        }
        // At most one message per printer, and never a message without a
        // timer shot to come.
        const int queued = thread.queuedMessages();
        if (queued > static_cast<int>(seen.size()) || (queued > 0 && !armed())) {
            std::abort();
        }
        check();
    }
}

inline void discoverySequences(const uint8_t* data, size_t size)
{
    discoverytest::DiscoveryRecorder recorder;
    DevicesListThread thread(&recorder);
    discoverySteps(
        data, size, thread, recorder.arrivals, recorder.noDevice, [&] { return recorder.fireTimer(thread); },
        [&] { return recorder.timerArmed; }, [] {});
}

// The device manager as the window meets it, its discovery driven by the
// steps: the service detector is stopped at once (on a test clock, so that
// its pause does not hold the stop up), the steps play the 250 ms message
// timer, and the window deletes a printer's handler as soon as the manager
// says it has gone.
class DiscoveryManager : public DevicesManager
{
public:
    DiscoveryManager() : DevicesManager(DeviceComStrategy::NuvManager)
    {
        serviceDetectorThread()->stopDetection();
        serviceDetectorThread()->wait();
        connect(this, &DiscoveryReceiver::noDeviceAtStartUp, this,
                [this](bool empty) { noDevice.push_back(empty); });
        connect(this, &DevicesManager::oldDeviceDisapeared, this, [this](const QString& name) {
            ++disappeared[name.toStdString()];
            removeDeviceHandler(name);
        });
    }
    using DevicesManager::devicesListThread;

    void newCreateNewDevice(DeviceOfflineInfos* infos) override
    {
        discoverytest::Arrival arrival;
        arrival.present = true;
        arrival.name = infos->_deviceID;
        arrival.record = std::make_unique<DeviceOfflineInfos>();
        arrival.record->recopy(*infos);
        const QString uri = infos->_uri;
        const bool known = findDeviceHandler(arrival.name) != nullptr;
        const int handlers = devicesHandlerSize();
        DevicesManager::newCreateNewDevice(infos);
        // One handler per printer, created at its first record and given
        // every later one.
        const DeviceHandler* handler = findDeviceHandler(arrival.name);
        if (handler == nullptr || handler->getDeviceOfflineInfos()._uri != uri ||
            devicesHandlerSize() != handlers + (known ? 0 : 1)) {
            std::abort();
        }
        arrivals.push_back(std::move(arrival));
    }
    void deleteOldDevice(QString const& name) override
    {
        const bool known = findDeviceHandler(name) != nullptr;
        const int told = disappeared[name.toStdString()];
        DevicesManager::deleteOldDevice(name);
        // Told once when it has a handler, which the window then deletes.
        if (disappeared[name.toStdString()] != told + (known ? 1 : 0) || findDeviceHandler(name) != nullptr) {
            std::abort();
        }
        discoverytest::Arrival arrival;
        arrival.name = name;
        arrivals.push_back(std::move(arrival));
    }
    // The steps fire the timer.
    void onMessageAvaillable() override { timerArmed = true; }

    bool fireTimer()
    {
        if (!timerArmed) {
            return false;
        }
        timerArmed = false;
        devicesListThread()->sendOneMessage();
        return true;
    }

    std::vector<discoverytest::Arrival> arrivals;
    std::vector<bool> noDevice;
    std::map<std::string, int> disappeared;
    bool timerArmed = false;
};

inline void managerDiscoverySequences(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "manager_devices_discovery";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        new QCoreApplication(argc, argv);
    }
    const nuvtest::ManualClock clock;
    auto* manager = new DiscoveryManager;
    DevicesListThread& thread = *manager->devicesListThread();
    discoverySteps(
        data, size, thread, manager->arrivals, manager->noDevice, [&] { return manager->fireTimer(); },
        [&] { return manager->timerArmed; },
        [&] {
            // The handlers are those of the printers whose last word was
            // "found".
            std::set<std::string> present;
            for (const discoverytest::Arrival& arrival : manager->arrivals) {
                if (arrival.present) {
                    present.insert(arrival.name.toStdString());
                } else {
                    present.erase(arrival.name.toStdString());
                }
            }
            std::set<std::string> handlers;
            for (const DeviceHandler* handler : manager->allDeviceHandler()) {
                handlers.insert(handler->getDeviceName().toStdString());
            }
            if (handlers != present || manager->devicesHandlerSize() != static_cast<int>(present.size())) {
                std::abort();
            }
        });
    manager->shutdownManager();
    if (manager->devicesHandlerSize() != 0) {
        std::abort();
    }
    // What the printers' threads handed back meanwhile, and the deletes it
    // asked for: nothing of this input is left for the next one.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace nuvmanagerfuzz
