#pragma once

#include "PrinterInfo.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QLocalSocket>
#include <QObject>
#include <QQueue>
#include <QTimer>

#include <functional>
#include <string>

class UnexpectedEventUserAction;

// The notifier's JSON-RPC 2.0 client of the service's request socket, one
// local socket per request kind, all on the main thread. It polls every
// printer's information every `pollIntervalMs` (1000 ms in the program),
// sends the operator's answers, and printer commands, status and scan
// requests for the update flow. Requests and replies are UTF-8, as JSON and
// the service have them. A reply is read until its braces balance,
// across any number of reads, up to ReplyFraming::kMaxReplyBytes.
//
// A poll, command, status or scan request made while the previous one of
// its kind is in flight is dropped (logged "still open"); the sixth such
// call aborts the socket. The operator's answers are queued and sent one
// after another; an answer whose reply has not come within
// kAnswerReplyWaitMs is dropped (logged) and the next one goes out.
class CommunicationChannel : public QObject
{
    Q_OBJECT

public:
    // How long an answer's exchange may wait for its reply: about as long as
    // the information socket may stay open (five refused polls).
    static constexpr int kAnswerReplyWaitMs = 5000;

    explicit CommunicationChannel(QObject* parent = nullptr, int pollIntervalMs = 1000);

    PrinterInfoMap info() const { return _printersInfo; }
    QString cmdResponse() const { return _cmdResponse; }
    QString statusResponse() const { return _statusResponse; }
    QString scanResponse() const { return _scanResponse; }

    // The "CMD.SendCommand" request of a command, as sent.
    static QByteArray commandRequest(const QString& printer, const QString& command);

    // The printers of a "SUPERVISION.GetInfos" reply; empty when its
    // "result" is no object. Any thread.
    static PrinterInfoMap printersInfoOf(QJsonObject const& reply);

    // Sends "SUPERVISION.SetEvent" with the event's name, ":" and the
    // answer's name; the object is read, not kept.
    void setUnexpectedEventUserAction(UnexpectedEventUserAction* action);
    // "CMD.SendCommand" with the fixed 120000 ms time-out.
    void sendCommand(QString printer, QString command);
    // "CMD.GetStatus".
    void sendStatusRequest(QString printer);
    // "SCAN." + method.
    void sendScanRequest(QString const& method, QString const& printer);

signals:
    void printersInfoAvailable();
    void cmdResponseAvailable();
    void statusResponseAvailable();
    void scanResponseAvailable();

private:
    friend class CommunicationChannelTestAccess;

    // Texts of one request kind that may be refused while in flight.
    struct BusyTexts
    {
        const char* stuck;
        const char* stillOpen;
    };

    QLocalSocket* _newSocket();
    void _refreshInfo();
    void _connectToService(QLocalSocket* socket);
    void _onConnected();
    void _onReadyRead();
    void _onError();
    void _onDisconnected();

    // The busy rule of the polled and update requests; true when `request`
    // was stored and the socket asked to connect.
    bool _sendIfIdle(QLocalSocket* socket, QByteArray& pending, int& failed, const BusyTexts& texts,
                     const QByteArray& request, const std::function<std::string()>& sentLog);
    void _sendNextUserAction();
    // The answer in flight had no reply in time: dropped, the queue goes on.
    void _onUserActionWaitExpired();
    void _handleReply(QLocalSocket* socket, const QByteArray& reply);
    void _handleError(QLocalSocket* socket);
    void _finish(QLocalSocket* socket);

    void _setInfo(QJsonObject const& reply);
    void _setCmdResponse(QJsonObject const& reply);
    void _setStatusResponse(QJsonObject const& reply);
    void _setScanResponse(QJsonObject const& reply);

    PrinterInfoMap _printersInfo;
    QLocalSocket* _infoSocket = nullptr;
    QByteArray _infoRequest;
    QLocalSocket* _userActionSocket = nullptr;
    QByteArray _userActionRequest;
    QLocalSocket* _cmdSocket = nullptr;
    QByteArray _cmdRequest;
    // The command request last sent, which its reply's log line is masked against.
    QByteArray _cmdAsked;
    QString _cmdResponse;
    QLocalSocket* _statusSocket = nullptr;
    QByteArray _statusRequest;
    QString _statusResponse;
    QLocalSocket* _scanSocket = nullptr;
    QByteArray _scanRequest;
    QString _scanResponse;
    int _askInfoRequestFailed = 0;
    int _askStatusRequestFailed = 0;
    int _askScanRequestFailed = 0;
    int _askCmdRequestFailed = 0;

    // The bytes of the reply being read, per socket with a request in flight.
    QHash<QLocalSocket*, QByteArray> _replies;
    // The operator's answers waiting for the previous one's exchange to end.
    QQueue<QByteArray> _userActionQueue;
    // Bounds the wait for the reply to the answer in flight.
    QTimer* _userActionWait = nullptr;
    QTimer* _pollTimer = nullptr;
};
