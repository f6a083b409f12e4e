#pragma once

#include "DeviceContext.h"
#include "NuvThread.h"

#include <atomic>

class DeviceOfflineInfos;
class NuvRequest;

// A request thread of one printer: opens the printer (through the service
// when the service runs and supervises it), keeps it open from request to
// request, reserves it around the requests that need it, runs each request
// against the thread's DeviceContext and hands it back with requestDone or
// requestFail. Every request handed to the thread gets one of the two, also
// one that is not run (offline, refused, cleared), and stays in the thread it
// was made in.
class DeviceThread : public NuvThread
{
    Q_OBJECT

public:
    ~DeviceThread() override;

    void setOfflineBehavior(bool offline);
    void newServiceStatus(bool running);
    void newPrinterSupervisionStatus(bool supervised);

    const QString& threadName() const { return _threadName; }

    Q_INVOKABLE void addInfosRequest(NuvRequest* request);

protected:
    DeviceThread(const DeviceOfflineInfos& infos, bool serviceRunning, const char* prefix, int sessionId,
                 bool usesReservation, bool doneOnBusy, bool needsSettingsManager);

    void processRequest(NuvRequest* request) override;
    void beforeLeaveLoop() override;
    void dropRequest(NuvRequest* request) override;

private:
    void connectToPrinter(bool withSettingsManager);
    void closeConnection();
    void deleteSettingsManager();
    // requestFail from the receiver's event loop, for a request that is not run.
    static void answerUnrun(NuvRequest* request);
    QString line(const NuvRequest* request, const char* what) const;

    std::atomic<bool> _printerSupervised;
    std::atomic<bool> _serviceRunning;
    std::atomic<bool> _reconnectNeeded{false};
    bool _connected = false;
    const bool _usesReservation;
    const bool _doneOnBusy;
    const bool _needsSettingsManager;
    bool _offline = false;
    DeviceContext _context;
    const int _sessionId;
    const int _attempts = 3;
};

class StatusThread : public DeviceThread
{
    Q_OBJECT

public:
    StatusThread(const DeviceOfflineInfos& infos, bool serviceRunning);
};

class InfosThread : public DeviceThread
{
    Q_OBJECT

public:
    InfosThread(const DeviceOfflineInfos& infos, bool serviceRunning);
};

class SettingsThread : public DeviceThread
{
    Q_OBJECT

public:
    SettingsThread(const DeviceOfflineInfos& infos, bool serviceRunning);
};

// Which of a printer's three threads runs a request, by its id: the settings
// requests (67 to 510, 655 and 656) the settings thread, the status request
// (6) the status thread, every other the infos thread.
enum class RequestThread
{
    Status,
    Infos,
    Settings,
};
RequestThread requestThreadOf(int requestId);
