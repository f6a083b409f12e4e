#pragma once

#include "GenericInfos.h"
#include "InfosHandlerType.h"
#include "ManagerTimer.h"

#include <QObject>
#include <QSet>

class DeviceLink;
class GenericSendCmdInfos;
class NuvRequest;
class NuvVariant;

// The manager's cache of one kind of printer data of one printer: the pages
// ask it for the datum or hand it a new value through their per-setting
// signals; it makes the printer request, queues it on the printer's threads,
// merges the answer into its cached object and broadcasts each change with
// newInfos. Main thread only; the requests' answers arrive queued.
//
// newInfos comes when the cached content changed or the cache becomes valid,
// or a setting's value or default part arrives for the first time (even one
// equal to the cache's placeholder), never for an unchanged answer to a
// valid cache. An answer marked skip-copy
// (the printer was busy) changes nothing at all: an invalid cache stays
// invalid and nothing is emitted.
class InfosHandler : public QObject, public InfosHandlerKinds
{
    Q_OBJECT

public:
    InfosHandler(DeviceLink* deviceHandler, const GenericInfos::InfosType& type, int interval);
    ~InfosHandler() override;

    virtual void resetToDefault();
    virtual InfosHandlerType getHandlerType() const = 0;
    virtual bool hasDefaultInfos() const;

    // Merges a datum given by the caller, as an answer would be.
    void setInfos(const GenericInfos& infos);
    void stopAskTimer();
    void launchReAskTimer();
    // The cache's validity flag, set without a signal; true without a cache.
    void setValidData(bool valid);
    bool isValidData() const;

    GenericInfos::InfosType getInfosType() const { return _infosType; }
    int getReAskInterval() const { return _reAskInterval; }
    bool isAskTimerLaunched() const { return _askTimerLaunched; }

signals:
    void newInfos(const GenericInfos& infos);
    void failToGetInfos(GenericInfos::InfosType type);
    // A value handed to changeInfos was not written: the printer refused it
    // or did not answer. The cache keeps the printer's value; a page that
    // showed the new value asks again to show the printer's one.
    void failToSetInfos(GenericInfos::InfosType type);

public slots:
    void sendCommand(GenericInfos* genericInfos);
    void UpdateInfos();
    void UpdateDefaultInfos();
    void changeInfos(const NuvVariant& value);

protected:
    virtual void internalUpdateInfos(QObject* sender);
    virtual void internalSendCommand(GenericInfos* genericInfos);
    virtual void internalChangeInfos(const NuvVariant& value);
    virtual void internalUpdateDefaultInfos();

    // Hands the valid cache at once to the asker's get slot of the type,
    // when the asker is a connected object and the table gives the type the
    // calling handler's kind.
    void refreshSenderInfo(QObject* sender, InfosHandlerType callerType);
    void armReAskTimer();
    // Connects the request's answers to this handler and queues it; false,
    // and the request deleted, when there is no request or no printer.
    bool queueRequest(NuvRequest* request);

    GenericInfos* _infos = nullptr;
    DeviceLink* _deviceHandler = nullptr;
    bool _askTimerLaunched = false;
    int _reAskInterval = 0;
    GenericInfos::InfosType _infosType;
    ManagerTimer _askTimer;

private slots:
    void timeoutAskRequest();
};

// Read-only printer data, asked with a Get request, optionally re-asked at
// the table's interval. A failure makes a valid cache invalid.
class AskInfosHandler : public InfosHandler
{
    Q_OBJECT

public:
    AskInfosHandler(DeviceLink* deviceHandler, const GenericInfos::InfosType& type, int interval);
    ~AskInfosHandler() override;

    InfosHandlerType getHandlerType() const override { return ASK_HANDLER; }

public slots:
    void handleInfosRequest(NuvRequest* request);
    void handleFailedRequest(NuvRequest* request);

protected:
    void internalUpdateInfos(QObject* sender) override;
};

// A datum the manager gives (the printer's offline infos); never asked.
class FixedInfosHandler : public InfosHandler
{
    Q_OBJECT

public:
    FixedInfosHandler(DeviceLink* deviceHandler, const GenericInfos::InfosType& type, int interval);
    ~FixedInfosHandler() override;

    InfosHandlerType getHandlerType() const override { return FIXED_HANDLER; }
    GenericInfos* getInfos() const { return _infos; }
};

// The printer commands: no cache. A command object handed to sendCommand is
// sent on the infos thread and reports its end with its own
// commandResultDone in the main thread. An object whose request is still in
// flight is not sent again (the request thread writes into it), and each
// request is released once its result is reported.
class NotCachedInfosHandler : public InfosHandler
{
    Q_OBJECT

public:
    NotCachedInfosHandler(DeviceLink* deviceHandler, const GenericInfos::InfosType& type, int interval);
    ~NotCachedInfosHandler() override;

    InfosHandlerType getHandlerType() const override { return NOT_CACHED_HANDLER; }
    // True while a command sent through this handler waits for its result.
    bool hasCommandInFlight() const { return !_inFlight.isEmpty(); }

public slots:
    void handleInfosRequest(NuvRequest* request);
    void handleFailedRequest(NuvRequest* request);

protected:
    void internalSendCommand(GenericInfos* genericInfos) override;

private:
    void reportResult(NuvRequest* request, bool done);

    QSet<const GenericSendCmdInfos*> _inFlight;
};

// One printer setting: value, default and range, changed with Set requests
// and reset to its default. The settings the printer's rules changed with a
// Set are asked again after the Set's own newInfos; a failed Set tells
// failToSetInfos after failToGetInfos. The Wi-Fi secrets never stay in the
// cache.
class SettingInfosHandler : public InfosHandler
{
    Q_OBJECT

public:
    SettingInfosHandler(DeviceLink* deviceHandler, const GenericInfos::InfosType& type, int interval,
                        bool defaultAsked);
    ~SettingInfosHandler() override;

    void resetToDefault() override;
    InfosHandlerType getHandlerType() const override { return SETTING_HANDLER; }
    bool hasDefaultInfos() const override { return _defaultAsked; }

public slots:
    void handleInfosRequest(NuvRequest* request);
    void handleFailedRequest(NuvRequest* request);

protected:
    void internalUpdateInfos(QObject* sender) override;
    void internalChangeInfos(const NuvVariant& value) override;
    void internalUpdateDefaultInfos() override;
    virtual void internalResetToDefaultInfos();

private:
    bool sendRequest(int requestType);
    void reAskChangedSettings(const QList<GenericInfos::InfosType>& types);

    bool _defaultAsked = false;
};
