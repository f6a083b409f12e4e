#pragma once

#include "InfosClasses.h"

#include <QObject>
#include <QString>

// What the discovery thread and the service detector hand to the device
// manager. The device manager derives from this class and implements its
// slots; every slot runs in the main thread, where the receiver lives.
//
// - newCreateNewDevice(infos): a printer found by the last search; the
//   receiver takes ownership of `infos` (a DeviceOfflineInfos record that is
//   not valid yet) and deletes it when done with it. Called directly from
//   DevicesListThread::sendOneMessage, with the discovery lock held: the slot
//   must not call back into the discovery thread.
// - deleteOldDevice(name): the printer of that device name is gone (missing
//   from two searches in a row). Called as newCreateNewDevice is.
// - onMessageAvaillable(): a discovery message waits; the receiver starts its
//   250 ms single-shot message timer unless it is already active, and that
//   timer's shot calls DevicesListThread::sendOneMessage. Queued from the
//   discovery thread, direct from sendOneMessage while messages remain.
// - serviceDetectedChange(running): the first answer of the service detector
//   and every change after it. Queued from the detector's thread.
// - noDeviceAtStartUp(empty): emitted on the receiver by the discovery thread
//   after each search, true when the search found no printer; receivers in
//   the main thread get it queued.
class DiscoveryReceiver : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~DiscoveryReceiver() override = default;

signals:
    void noDeviceAtStartUp(bool empty);

public slots:
    virtual void newCreateNewDevice(DeviceOfflineInfos* infos) = 0;
    virtual void deleteOldDevice(QString const& name) = 0;
    virtual void onMessageAvaillable() = 0;
    virtual void serviceDetectedChange(bool running) = 0;
};
