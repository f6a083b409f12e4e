#pragma once

// The calls the infos handlers make on a printer's device handler, served by
// the printer's three real request threads (against whatever printer the
// record names, the emulator in the tests), with the printer's handlers in
// a container. Every request routed is recorded (thread and request id, in
// order) and counted until it has been answered and released.
#include "DeviceLink.h"
#include "DeviceThread.h"
#include "InfosClasses.h"
#include "InfosHandlerContainer.h"
#include "NuvRequest.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>

#include <memory>
#include <vector>

namespace devicetest {

using Thread = RequestThread;

struct Routed
{
    Thread thread;
    int requestId;
};

class ThreadedDeviceLink : public DeviceLink
{
public:
    explicit ThreadedDeviceLink(const DeviceOfflineInfos& record, QList<GenericInfos::InfosType> model = {})
        : _name(record.deviceID()), _model(std::move(model)), _status(record, false), _infos(record, false),
          _settings(record, false)
    {
        _status.startNuvThread();
        _infos.startNuvThread();
        _settings.startNuvThread();
    }
    ~ThreadedDeviceLink() override
    {
        for (DeviceThread* thread :
             {static_cast<DeviceThread*>(&_infos), static_cast<DeviceThread*>(&_settings),
              static_cast<DeviceThread*>(&_status)}) {
            thread->prepareStop();
            thread->wait();
        }
        // The last answers reach their handlers before the handlers go.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The device handler's routing, by request id.
    void addRequestToThread(NuvRequest* request) override
    {
        const int id = request->getRequestId();
        const Thread thread = requestThreadOf(id);
        routed.push_back({thread, id});
        ++_pending;
        // Released by its handler after the answer, or by the queue at once
        // when it drops a duplicate.
        QObject::connect(request, &QObject::destroyed, &_receiver, [this] { --_pending; });
        threadOf(thread).addInfosRequest(request);
    }
    QString getDeviceName() const override { return _name; }
    const InfosHandlerContainer& getInfosHandlerContainer() const override { return container; }
    bool isSettingSupported(GenericInfos::InfosType type) const override
    {
        supportAsked.push_back(type);
        return container.isInfoSupported(type);
    }
    QList<GenericInfos::InfosType> getSupportedInfosHandlerToCreate() const override { return _model; }

    // Waits until every routed request has been answered and its handler
    // has taken the answer; false after the hang guard.
    bool awaitAnswers(int guardMs = 60000)
    {
        const bool answered = QTest::qWaitFor([this] { return _pending == 0; }, guardMs);
        QCoreApplication::processEvents();
        return answered && _pending == 0;
    }
    int pending() const { return _pending; }

    std::vector<int> routedIds() const
    {
        std::vector<int> ids;
        for (const Routed& r : routed) {
            ids.push_back(r.requestId);
        }
        return ids;
    }

    DeviceThread& threadOf(Thread thread)
    {
        switch (thread) {
        case Thread::Status:
            return _status;
        case Thread::Infos:
            return _infos;
        case Thread::Settings:
            break;
        }
        return _settings;
    }

    InfosHandlerContainer container;
    std::vector<Routed> routed;
    // The types asked about with isSettingSupported, in order.
    mutable std::vector<GenericInfos::InfosType> supportAsked;

private:
    QString _name;
    QList<GenericInfos::InfosType> _model;
    QObject _receiver;
    int _pending = 0;
    StatusThread _status;
    InfosThread _infos;
    SettingsThread _settings;
};

} // namespace devicetest
