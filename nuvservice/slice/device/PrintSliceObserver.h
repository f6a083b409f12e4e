#pragma once

#include <nuvcore/type/UnexpectedEventEnum.h>

#include "slice/device/SliceObserver.h"

#include <QObject>
#include <QString>

namespace nuvcore::print {
class IJobEvent;
}

namespace slice::device {

// Follows the Print slice's job events ("DeviceSlice.UpdateState") and turns
// every unexpected event raised (type 6) or ended (type 7) into a signal.
// Lives on the slice manager's thread; Notify runs on the job's thread, so
// the signal reaches the slice manager queued. Keeps no printer data.
class PrintSliceObserver : public SliceObserver
{
    Q_OBJECT

public:
    // Makes UnexpectedEventEnum deliverable across threads.
    explicit PrintSliceObserver(QObject* parent = nullptr);

    // Registers with the Print slice; false when it refuses or nothing can be pushed.
    bool Register();
    // Reads the job's "DeviceName" and "UnexpectedEventDescription"; an
    // unknown event name or another event type emits nothing. Not owned.
    void Notify(nuvcore::print::IJobEvent* event);

signals:
    void UnexpectedEventChanged(const QString& deviceName, nuvcore::type::UnexpectedEventEnum event,
                                bool raised);
};

} // namespace slice::device
