#include "ServiceDetectorThread.h"

#include "ManagerClock.h"

#include <nuvara/com/NuvService.h>

#include <chrono>

ServiceDetectorThread::ServiceDetectorThread(DiscoveryReceiver* manager) : _manager(manager)
{
    connect(this, &ServiceDetectorThread::serviceDetected, _manager,
            &DiscoveryReceiver::serviceDetectedChange);
}

ServiceDetectorThread::~ServiceDetectorThread()
{
    if (isRunning()) {
        stopDetection();
        wait();
    }
}

void ServiceDetectorThread::startDetection()
{
    _running = true;
    start(QThread::NormalPriority);
}

void ServiceDetectorThread::stopDetection()
{
    _running = false;
}

void ServiceDetectorThread::run()
{
    const nuvara::NuvService* service = nuvara::NuvService::getSharedInstance();
    bool first = true;
    while (_running) {
        const bool state = service != nullptr && service->isRunning();
        if (first || state != _lastState) {
            first = false;
            _lastState = state;
            emit serviceDetected(state);
        }
        managerclock::pause(std::chrono::milliseconds(_period));
    }
}
