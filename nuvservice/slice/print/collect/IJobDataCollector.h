#pragma once

#include <nuvcore/type/ActionEventTypeEnum.h>
#include <nuvcore/type/UnexpectedEventEnum.h>
#include <nuvcore/type/print/EventType.h>
#include <nuvservice/nuvprint/print/job/unexpected/IUnexpectedEventCollector.h>

#include <QObject>

#include <string>

namespace nuvprn::bundle {
class Bundle;
}

namespace slice::print::collect {

// The statistics of one print job (faces, bundles, unexpected events and
// their answers, options and page header), sent as one telemetry record when
// the document ends. Fed by the job's supervisor and by the job's
// unexpected-event manager, on their own threads; nothing here blocks on the
// network. After planForDelete() the caller must not touch the collector.
class IJobDataCollector : public QObject, public nuvprint::job::unexpected::IUnexpectedEventCollector
{
    Q_OBJECT

public:
    ~IJobDataCollector() override = default;

    // Deletes the collector at once, or at the end of a send in progress.
    virtual void planForDelete() = 0;
    // Builds and posts the record on a worker of Qt's global pool and returns
    // at once; nothing when telemetry is off or a send is running.
    virtual void sendData() = 0;
    // Keeps a copy of the bundle (null changes nothing); the caller keeps its own.
    virtual void setOptions(nuvprn::bundle::Bundle* options) = 0;
    // Keeps the default options text (line-feed separated keys and values).
    virtual void setDefaultOptions(std::string& defaultOptions) = 0;
    // Keeps a copy of the page-header bundle (null changes nothing).
    virtual void setPublicDevMode(nuvprn::bundle::Bundle* pageHeader) = 0;
    // Type 6 records a raised event of this printer, type 7 marks the newest
    // record of that event as cleared by the user; other printers and types
    // are ignored.
    void addUnexpectedEvent(nuvcore::type::UnexpectedEventEnum event, nuvcore::type::print::EventType type,
                            std::string printerName) override = 0;
    // The operator's answer to the newest recorded event, when it is that event.
    void setUnexpectedEventAction(nuvcore::type::UnexpectedEventEnum event,
                                  nuvcore::type::ActionEventTypeEnum action) override = 0;
    // Restarts the job chrono, the first time only.
    virtual void onStartDoc() = 0;
    // One processed face, failed or not.
    virtual void incrProcessFace(bool failed) = 0;
    // One more bundle of each kind accepted by the print-data processor.
    virtual void incrFaceBitmap() = 0;
    virtual void incrOverlay() = 0;
    virtual void incrBlack() = 0;
    virtual void incrSilver() = 0;
    virtual void incrUv() = 0;
    virtual void incrMagneticData() = 0;
    virtual void incrTextRectangle() = 0;
    virtual void incrPassthrough() = 0;
};

} // namespace slice::print::collect
