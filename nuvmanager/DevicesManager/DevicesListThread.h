#pragma once

#include "DiscoveryInfo.h"
#include "DiscoveryReceiver.h"
#include "InfosClasses.h"

#include <nuvara/com/Device.h>

#include <QBasicMutex>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <vector>

// The discovery thread: searches for the brand's printers every 2000 ms and
// queues one message per printer found and one per printer gone; the main
// thread takes them one at a time (sendOneMessage, on the receiver's 250 ms
// timer).
//
// The queue holds at most one message per printer: a printer found again
// while its NewDevice still waits gives that message the newest record (the
// older one is freed) and keeps its place; a message of the other kind
// replaces the waiting one at the end of the queue. A known printer is gone
// only once two searches in a row missed it, so a single empty search (CUPS
// restarting, a lost answer) removes nothing. Messages still queued when the
// thread object is destroyed are freed with their records.
class DevicesListThread : public QThread
{
    Q_OBJECT

public:
    // The pause after each search.
    static constexpr int kPeriodMs = 2000;
    // Searches in a row that must miss a known printer before it is gone.
    static constexpr int kMissesBeforeGone = 2;

    using Finder = std::function<std::vector<nuvara::Device>()>;

    // Connects newDeviceDetected, oldDeviceDeleted and newMessageAvaillable to
    // the receiver's newCreateNewDevice, deleteOldDevice and
    // onMessageAvaillable. The thread is not started.
    explicit DevicesListThread(DiscoveryReceiver* manager);
    // Stops and joins a thread still running, then frees the queued messages.
    ~DevicesListThread() override;

    void startDetection();
    // The loop ends after its current search and pause.
    void stopDetection();

    // Searches with `finder` instead of the device finder. Set before
    // startDetection.
    void setFinder(Finder finder);

    // One search and the messages it queues: one pass of the loop without its
    // pause. The loop runs it in the discovery thread; never two at once.
    void search();

    // The messages waiting. Any thread.
    int queuedMessages() const;

signals:
    void newDeviceDetected(DeviceOfflineInfos* infos);
    void oldDeviceDeleted(QString name);
    void newMessageAvaillable();

public slots:
    // Delivers the first queued message, if any, to the receiver (main
    // thread, with the queue's lock held), then asks for the next shot when
    // more wait.
    void sendOneMessage();

protected:
    void run() override;

private:
    // The discovery record of a found printer, owned by the caller.
    static DeviceOfflineInfos* makeRecord(const nuvara::Device& device);
    // Queues the message for `name` (taking `infos`) under the lock.
    void queueMessage(DiscoveryInfo::MessageType type, const QString& name, DeviceOfflineInfos* infos);

    int _period = kPeriodMs;
    std::atomic<bool> _running{false};
    DiscoveryReceiver* _manager;
    QStringList _knownNames;
    // Per known name: how many searches in a row missed it.
    QHash<QString, int> _misses;
    QList<DiscoveryInfo*> _queue;
    mutable QBasicMutex _lock;
    Finder _finder;
};
