#include "CommunicationChannel.h"

#include "ReplyFraming.h"
#include "UnexpectedEventUserAction.h"
#include <nuvara/com/io/CommandMask.h>
#include <nuvcommon/Utils.h>
#include <nuvcore/Log.h>
#include <nuvcore/SystemPaths.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace {

constexpr const char* kLogger = "NuvNotify";
constexpr qsizetype kFirmwareLogLimit = 999;
constexpr int kStuckAfter = 5;

const char* const kInfoRequest = R"({"id": "1","jsonrpc": "2.0","method": "SUPERVISION.GetInfos"})";
const char* const kUserActionRequest =
    R"({"id": "1","jsonrpc": "2.0","method": "SUPERVISION.SetEvent","params": {"device":"%1","action": "%2:%3"}})";
const char* const kCmdRequest =
    R"({"id": "1","jsonrpc": "2.0","method": "CMD.SendCommand","params": {"command":"%1","device":"%2","timeout": 120000}})";
const char* const kStatusRequest =
    R"({"id": "1","jsonrpc": "2.0","method": "CMD.GetStatus","params": {"device":"%1"}})";
const char* const kScanRequest =
    R"({"id": "1","jsonrpc": "2.0","method": "SCAN.%1","params": {"device":"%2"}})";

void logLine(Poco::Message::Priority priority, const std::string& text)
{
    nuvcore::LogMessage(kLogger, priority, __FILE__, __LINE__).log() << text;
}

// A debug line, whose text (a masked request or reply) is made only when
// the notifier's log writes debug lines: the requests are polled every second.
void debugLine(const std::function<std::string()>& text)
{
    if (nuvcore::Log::get(kLogger).passes(Poco::Message::PRIO_DEBUG)) {
        logLine(Poco::Message::PRIO_DEBUG, text());
    }
}

// What a log line shows of a request or a reply text: no printer command's
// secret, and in a reply to `request` no secret that the printer read back.
std::string shownText(const QByteArray& text, const QByteArray& request = QByteArray())
{
    return nuvara::maskRpcText(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
        std::string_view(request.constData(), static_cast<std::size_t>(request.size())));
}

// A value written as JSON string content.
QString jsonText(const QString& value)
{
    const QByteArray quoted = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // ["..."] without the brackets and the quotation marks.
    return QString::fromUtf8(quoted.mid(2, quoted.size() - 4));
}

bool isNoEvent(const QString& eventName)
{
    return eventName.isEmpty() || eventName == QLatin1String("NONE");
}

QString resultText(QJsonObject const& reply)
{
    return reply.contains("result") ? reply.value("result").toString() : QString();
}

} // namespace

CommunicationChannel::CommunicationChannel(QObject* parent, int pollIntervalMs) : QObject(parent)
{
    _infoSocket = _newSocket();
    _userActionSocket = _newSocket();
    _cmdSocket = _newSocket();
    _statusSocket = _newSocket();
    _scanSocket = _newSocket();

    _userActionWait = new QTimer(this);
    _userActionWait->setSingleShot(true);
    _userActionWait->setInterval(kAnswerReplyWaitMs);
    connect(_userActionWait, &QTimer::timeout, this, &CommunicationChannel::_onUserActionWaitExpired);

    _pollTimer = new QTimer(this);
    connect(_pollTimer, &QTimer::timeout, this, &CommunicationChannel::_refreshInfo);
    _pollTimer->start(pollIntervalMs);
}

QLocalSocket* CommunicationChannel::_newSocket()
{
    auto* socket = new QLocalSocket(this);
    connect(socket, &QLocalSocket::connected, this, &CommunicationChannel::_onConnected);
    connect(socket, &QLocalSocket::readyRead, this, &CommunicationChannel::_onReadyRead);
    connect(socket, &QLocalSocket::errorOccurred, this, &CommunicationChannel::_onError);
    connect(socket, &QLocalSocket::disconnected, this, &CommunicationChannel::_onDisconnected);
    return socket;
}

void CommunicationChannel::_connectToService(QLocalSocket* socket)
{
    const QString address = Utils::serviceSettings()->value("RequestServer.pipeaddr").toString();
    const std::string path = nuvcore::SystemPaths::resolve("/var/run/" + address.toStdString() + ".sock");
    _replies.insert(socket, QByteArray());
    socket->connectToServer(QString::fromStdString(path), QIODevice::ReadWrite);
}

bool CommunicationChannel::_sendIfIdle(QLocalSocket* socket, QByteArray& pending, int& failed,
                                       const BusyTexts& texts, const QByteArray& request,
                                       const std::function<std::string()>& sentLog)
{
    if (failed >= kStuckAfter) {
        logLine(Poco::Message::PRIO_INFORMATION, texts.stuck);
        _replies.remove(socket);
        socket->abort();
        socket->close();
        failed = 0;
        return false;
    }
    if (socket->state() != QLocalSocket::UnconnectedState) {
        logLine(Poco::Message::PRIO_INFORMATION, texts.stillOpen + std::to_string(failed));
        ++failed;
        return false;
    }
    pending = request;
    debugLine(sentLog);
    _connectToService(socket);
    return true;
}

void CommunicationChannel::_refreshInfo()
{
    const QByteArray request(kInfoRequest);
    _sendIfIdle(_infoSocket, _infoRequest, _askInfoRequestFailed,
                {"Info socket stuck, close it", "Info socket still open, _askInfoRequestFailed="}, request,
                [&request] { return "Send SUPERVISION.GetInfos => " + shownText(request); });
}

QByteArray CommunicationChannel::commandRequest(const QString& printer, const QString& command)
{
    return QString(kCmdRequest).arg(jsonText(command), jsonText(printer)).toUtf8();
}

void CommunicationChannel::sendCommand(QString printer, QString command)
{
    const QByteArray request = commandRequest(printer, command);
    const auto sentLog = [&request] {
        return request.size() > kFirmwareLogLimit ? std::string("Send CMD.SendCommand => Send firmware ")
                                                  : "Send CMD.SendCommand => " + shownText(request);
    };
    if (_sendIfIdle(_cmdSocket, _cmdRequest, _askCmdRequestFailed,
                    {"Cmd socket stuck, close it", "CMD socket still open, _askCmdRequestFailed="}, request,
                    sentLog)) {
        _cmdAsked = request;
    }
}

void CommunicationChannel::sendStatusRequest(QString printer)
{
    const QByteArray request = QString(kStatusRequest).arg(jsonText(printer)).toUtf8();
    _sendIfIdle(_statusSocket, _statusRequest, _askStatusRequestFailed,
                {"Status socket stuck, close it", "Status socket still open, _askStatusRequestFailed="},
                request, [&request] { return "Send CMD.GetStatus => " + shownText(request); });
}

void CommunicationChannel::sendScanRequest(QString const& method, QString const& printer)
{
    const QByteArray request = QString(kScanRequest).arg(jsonText(method), jsonText(printer)).toUtf8();
    _sendIfIdle(_scanSocket, _scanRequest, _askScanRequestFailed,
                {"Scan socket stuck, close it", "Scan socket still open, _askScanRequestFailed="}, request,
                [&] { return "Send SCAN." + method.toStdString() + " => " + shownText(request); });
}

void CommunicationChannel::setUnexpectedEventUserAction(UnexpectedEventUserAction* action)
{
    if (action == nullptr) {
        return;
    }
    const QString eventName = minorStateName(action->getUnexpectedEvent());
    const QString actionName = userActionNames().key(action->getAction(), QString());
    const QByteArray request = QString(kUserActionRequest)
                                   .arg(jsonText(action->getId()), jsonText(eventName), jsonText(actionName))
                                   .toUtf8();
    // An answer given while the previous one is in flight waits for it.
    _userActionQueue.enqueue(request);
    if (_userActionSocket->state() == QLocalSocket::UnconnectedState &&
        !_replies.contains(_userActionSocket)) {
        _sendNextUserAction();
    }
}

void CommunicationChannel::_sendNextUserAction()
{
    if (_userActionQueue.isEmpty() || _userActionSocket->state() != QLocalSocket::UnconnectedState ||
        _replies.contains(_userActionSocket)) {
        return;
    }
    _userActionRequest = _userActionQueue.dequeue();
    debugLine([this] { return "Send SUPERVISION.SetEvent => " + shownText(_userActionRequest); });
    _connectToService(_userActionSocket);
    _userActionWait->start();
}

void CommunicationChannel::_onUserActionWaitExpired()
{
    if (!_replies.contains(_userActionSocket)) {
        return;
    }
    logLine(Poco::Message::PRIO_INFORMATION, "UE action socket: no reply within " +
                                                 std::to_string(kAnswerReplyWaitMs) +
                                                 " ms, answer dropped, closing socket");
    _finish(_userActionSocket);
}

void CommunicationChannel::_onConnected()
{
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    QByteArray* pending = nullptr;
    if (socket == _infoSocket) {
        pending = &_infoRequest;
    } else if (socket == _userActionSocket) {
        pending = &_userActionRequest;
    } else if (socket == _cmdSocket) {
        pending = &_cmdRequest;
    } else if (socket == _statusSocket) {
        pending = &_statusRequest;
    } else if (socket == _scanSocket) {
        pending = &_scanRequest;
    }
    if (pending != nullptr && !pending->isEmpty()) {
        socket->write(*pending);
        pending->clear();
    }
}

void CommunicationChannel::_onReadyRead()
{
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    if (socket == nullptr || !_replies.contains(socket)) {
        // Bytes after a reply was taken, or on a socket without a request.
        if (socket != nullptr) {
            socket->readAll();
        }
        return;
    }
    QByteArray& received = _replies[socket];
    received += socket->readAll();
    if (received.size() > ReplyFraming::kMaxReplyBytes) {
        logLine(Poco::Message::PRIO_INFORMATION,
                "Reply over " + std::to_string(ReplyFraming::kMaxReplyBytes) + " bytes, closing socket");
        socket->abort();
        _handleError(socket);
        return;
    }
    if (ReplyFraming::stateOf(received) == ReplyFraming::State::Incomplete) {
        return;
    }
    const QByteArray reply = _replies.take(socket);
    _handleReply(socket, reply);
}

void CommunicationChannel::_handleReply(QLocalSocket* socket, const QByteArray& reply)
{
    if (socket == _userActionSocket) {
        _finish(socket);
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    if (socket == _infoSocket) {
        debugLine([&reply] { return "SUPERVISION.GetInfos response => " + shownText(reply); });
        _askInfoRequestFailed = 0;
        _printersInfo.clear();
        if (document.isObject()) {
            _setInfo(document.object());
        }
        _finish(socket);
        emit printersInfoAvailable();
    } else if (socket == _cmdSocket) {
        debugLine([&reply, this] { return "CMD.SendCommand response => " + shownText(reply, _cmdAsked); });
        _askCmdRequestFailed = 0;
        _cmdResponse.clear();
        if (document.isObject()) {
            _setCmdResponse(document.object());
        }
        _finish(socket);
        emit cmdResponseAvailable();
    } else if (socket == _statusSocket) {
        debugLine([&reply] { return "CMD.GetStatus response => " + shownText(reply); });
        _askStatusRequestFailed = 0;
        _statusResponse.clear();
        if (document.isObject()) {
            _setStatusResponse(document.object());
        }
        _finish(socket);
        emit statusResponseAvailable();
    } else if (socket == _scanSocket) {
        debugLine([&reply] { return "SCAN.SendCommand response => " + shownText(reply); });
        _askScanRequestFailed = 0;
        _scanResponse.clear();
        if (document.isObject()) {
            _setScanResponse(document.object());
        }
        _finish(socket);
        emit scanResponseAvailable();
    }
}

void CommunicationChannel::_onError()
{
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    // An error after the reply was taken (the service closing its end) or on
    // an aborted socket ends no exchange.
    if (socket == nullptr || !_replies.contains(socket)) {
        return;
    }
    _handleError(socket);
}

void CommunicationChannel::_onDisconnected()
{
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    // The service closed its end before its reply was whole.
    if (socket != nullptr && _replies.contains(socket)) {
        _handleError(socket);
    }
}

void CommunicationChannel::_handleError(QLocalSocket* socket)
{
    _replies.remove(socket);
    if (socket == _infoSocket) {
        _printersInfo.clear();
        _finish(socket);
        logLine(Poco::Message::PRIO_INFORMATION, "Printer info socket on error, closing socket");
        emit printersInfoAvailable();
    } else if (socket == _userActionSocket) {
        _finish(socket);
        logLine(Poco::Message::PRIO_INFORMATION, "UE action socket on error, closing socket");
    } else if (socket == _cmdSocket) {
        _cmdResponse.clear();
        _finish(socket);
        logLine(Poco::Message::PRIO_INFORMATION, "Command socket on error, closing socket");
    } else if (socket == _scanSocket) {
        _scanResponse.clear();
        _finish(socket);
        logLine(Poco::Message::PRIO_INFORMATION, "Scan socket on error, closing socket");
    } else if (socket == _statusSocket) {
        _statusResponse.clear();
        _finish(socket);
        logLine(Poco::Message::PRIO_INFORMATION, "Status socket on error, closing socket");
    }
}

void CommunicationChannel::_finish(QLocalSocket* socket)
{
    _replies.remove(socket);
    if (socket == _userActionSocket) {
        _userActionWait->stop();
    }
    socket->abort();
    socket->close();
    if (socket == _userActionSocket && !_userActionQueue.isEmpty()) {
        // After the socket has given every signal of the exchange that ended.
        QMetaObject::invokeMethod(this, &CommunicationChannel::_sendNextUserAction, Qt::QueuedConnection);
    }
}

void CommunicationChannel::_setInfo(QJsonObject const& reply)
{
    _printersInfo = printersInfoOf(reply);
}

PrinterInfoMap CommunicationChannel::printersInfoOf(QJsonObject const& reply)
{
    PrinterInfoMap printers;
    if (!reply.contains("result") || !reply.value("result").isObject()) {
        return printers;
    }
    const QJsonObject result = reply.value("result").toObject();
    for (auto it = result.constBegin(); it != result.constEnd(); ++it) {
        const QString name = it.key();
        const QJsonObject entry = it.value().toObject();
        QString eventName;
        QList<QString> actions;
        const QJsonValue event = entry.value("event");
        if (!event.isUndefined() && !event.isNull()) {
            const QStringList parts = event.toString().split(':');
            // The service names no event "NONE"; an empty name is none
            // either. Neither offers an answer.
            if (!isNoEvent(parts.value(0))) {
                eventName = parts.value(0);
                if (parts.size() > 1) {
                    actions = parts.at(1).split(',');
                }
            }
        }
        printers.insert(name, PrinterInfoPtr::create(name, entry.value("displayName").toString(),
                                                     entry.value("model").toString(),
                                                     entry.value("major").toString(),
                                                     entry.value("minor").toString(), eventName, actions));
    }
    return printers;
}

void CommunicationChannel::_setCmdResponse(QJsonObject const& reply)
{
    _cmdResponse = resultText(reply);
}

void CommunicationChannel::_setStatusResponse(QJsonObject const& reply)
{
    _statusResponse = resultText(reply);
}

void CommunicationChannel::_setScanResponse(QJsonObject const& reply)
{
    _scanResponse = resultText(reply);
}
