#pragma once

#include "DiscoveryReceiver.h"

#include <QThread>

#include <atomic>

// The service detector: asks every 5000 ms whether the background service
// answers, and reports the first answer and every change to the receiver's
// serviceDetectedChange (queued). Any failure to reach the service counts as
// a stopped service.
class ServiceDetectorThread : public QThread
{
    Q_OBJECT

public:
    // The pause after each poll.
    static constexpr int kPeriodMs = 5000;

    // Connects serviceDetected to the receiver's serviceDetectedChange. The
    // thread is not started.
    explicit ServiceDetectorThread(DiscoveryReceiver* manager);
    // Stops and joins a thread still running.
    ~ServiceDetectorThread() override;

    void startDetection();
    // The loop ends after its current poll and pause.
    void stopDetection();

signals:
    void serviceDetected(bool running);

protected:
    void run() override;

private:
    int _period = kPeriodMs;
    std::atomic<bool> _running{false};
    DiscoveryReceiver* _manager;
    // Written and read by the detector's thread only.
    bool _lastState = false;
};
