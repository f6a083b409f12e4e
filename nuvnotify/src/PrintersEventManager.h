#pragma once

#include "Manager.h"
#include "PrinterInfo.h"

class CommunicationChannel;
class UnexpectedEventUserAction;

// The manager that owns the link to the service: it turns the channel's
// results into dispatcher events and passes the other managers' requests on
// to the channel. Main thread.
class PrintersEventManager : public Manager
{
    Q_OBJECT

public:
    explicit PrintersEventManager(EventDispatcher* dispatcher);

    // Creates the channel, which starts polling every `pollIntervalMs`
    // (1000 ms in the program). The request operations need it to have run.
    void init(int pollIntervalMs = 1000);

    PrinterInfoMap getPrintersInfo() const { return _printersInfo; }
    QString getCmdResponse() const { return _cmdResponse; }
    QString getStatusResponse() const { return _statusResponse; }
    QString getScanResponse() const { return _scanResponse; }

    // Passed unchanged to the channel's operations of the same names;
    // nothing happens before init().
    void setUnexpectedEventUserAction(UnexpectedEventUserAction* action);
    void sendCommand(QString const& printer, QString const& command);
    void sendStatusRequest(QString const& printer);
    void sendScanRequest(QString const& method, QString const& printer);

private slots:
    void _collectPrintersInfo();
    void _collectSendCmdResponse();
    void _collectSendStatusResponse();
    void _collectSendScanResponse();

private:
    CommunicationChannel* _channel = nullptr;
    PrinterInfoMap _printersInfo;
    QString _cmdResponse;
    QString _statusResponse;
    QString _scanResponse;
};
