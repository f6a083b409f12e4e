#pragma once

// The receiving end of the discovery thread and the service detector as the
// device manager will be: it takes over every record handed to it, keeps
// what arrived in order, and models the 250 ms single-shot message timer
// (armed by onMessageAvaillable, fired by the test with fireTimer()).
#include "DevicesListThread.h"
#include "DiscoveryReceiver.h"
#include "InfosClasses.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace discoverytest {

struct Arrival
{
    bool present = false; // NewDevice (true) or DeletedDevice
    QString name;
    std::unique_ptr<DeviceOfflineInfos> record; // NewDevice only
};

class DiscoveryRecorder : public DiscoveryReceiver
{
public:
    DiscoveryRecorder()
    {
        connect(this, &DiscoveryReceiver::noDeviceAtStartUp, this,
                [this](bool empty) { noDevice.push_back(empty); });
    }

    void newCreateNewDevice(DeviceOfflineInfos* infos) override
    {
        Arrival arrival;
        arrival.present = true;
        arrival.name = infos->_deviceID;
        arrival.record.reset(infos);
        arrivals.push_back(std::move(arrival));
    }
    void deleteOldDevice(QString const& name) override
    {
        Arrival arrival;
        arrival.name = name;
        arrivals.push_back(std::move(arrival));
    }
    void onMessageAvaillable() override { timerArmed = true; }
    void serviceDetectedChange(bool running) override { serviceStates.push_back(running); }

    // One shot of the message timer, if it is armed: the timer is single
    // shot, so it is disarmed before the delivery re-arms it.
    bool fireTimer(DevicesListThread& thread)
    {
        if (!timerArmed) {
            return false;
        }
        timerArmed = false;
        thread.sendOneMessage();
        return true;
    }
    // Fires the timer until nothing is left to deliver; the shots it took.
    int drain(DevicesListThread& thread)
    {
        int shots = 0;
        while (fireTimer(thread)) {
            ++shots;
        }
        return shots;
    }

    // "+name" for a printer found, "-name" for one gone, in arrival order.
    std::vector<std::string> names() const
    {
        std::vector<std::string> all;
        for (const Arrival& arrival : arrivals) {
            all.push_back((arrival.present ? "+" : "-") + arrival.name.toStdString());
        }
        return all;
    }

    std::vector<Arrival> arrivals;
    std::vector<bool> noDevice;
    std::vector<bool> serviceStates;
    bool timerArmed = false;
};

} // namespace discoverytest
