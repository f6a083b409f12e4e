#include "DeviceThread.h"

#include "InfosClasses.h"
#include "ManagerClock.h"
#include "ManagerLog.h"
#include "NuvRequest.h"

#include <nuvara/c/nuvara_rc.h>

#include <QMutexLocker>

#include <exception>

namespace {

constexpr std::chrono::milliseconds kAttemptPause{250};

QString yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// What the request-done line shows of a few results.
QString statusText(NuvRequest* request)
{
    switch (request->getRequestId()) {
    case 2:
        return QStringLiteral("R:%1").arg(static_cast<RibbonInfos*>(request->getInfos())->_capacity);
    case 4:
        return QStringLiteral("R:%1").arg(static_cast<FilmInfos*>(request->getInfos())->_capacity);
    case 6: {
        const auto* status = static_cast<StatusInfos*>(request->getInfos());
        return QStringLiteral("M:%1 m:%2").arg(status->_majorState).arg(status->_minorState);
    }
    default:
        return QString();
    }
}

} // namespace

DeviceThread::DeviceThread(const DeviceOfflineInfos& infos, bool serviceRunning, const char* prefix,
                           int sessionId, bool usesReservation, bool doneOnBusy, bool needsSettingsManager)
    : _printerSupervised(infos._isSupervised), _serviceRunning(serviceRunning),
      _usesReservation(usesReservation), _doneOnBusy(doneOnBusy), _needsSettingsManager(needsSettingsManager),
      _sessionId(sessionId)
{
    _deviceName = infos._deviceID;
    _context._deviceName = infos._deviceID;
    _context._modelName = infos._modelName;
    _context._model = infos._model;
    _threadName = QString::fromLatin1(prefix).leftJustified(11, QLatin1Char(' ')) + infos._name;
    setObjectName(_threadName);
}

DeviceThread::~DeviceThread()
{
    managerLog(Poco::Message::PRIO_INFORMATION, QStringLiteral("Delete DeviceThread : ") + _deviceName);
    closeConnection();
}

StatusThread::StatusThread(const DeviceOfflineInfos& infos, bool serviceRunning)
    : DeviceThread(infos, serviceRunning, "(Status) ", 4, false, true, false)
{
}

InfosThread::InfosThread(const DeviceOfflineInfos& infos, bool serviceRunning)
    : DeviceThread(infos, serviceRunning, "(Infos) ", 5, true, true, true)
{
}

SettingsThread::SettingsThread(const DeviceOfflineInfos& infos, bool serviceRunning)
    : DeviceThread(infos, serviceRunning, "(Settings) ", 6, false, false, true)
{
}

void DeviceThread::answerUnrun(NuvRequest* request)
{
    request->setStatus(2);
    QMetaObject::invokeMethod(
        request, [request] { request->deliverFailure(); }, Qt::QueuedConnection);
}

void DeviceThread::addInfosRequest(NuvRequest* request)
{
    if (request == nullptr) {
        return;
    }
    if (_offline || !addEventToQueuedList(request, false, InsertAtEnd)) {
        answerUnrun(request);
    }
}

void DeviceThread::dropRequest(NuvRequest* request)
{
    answerUnrun(request);
}

void DeviceThread::setOfflineBehavior(bool offline)
{
    _offline = offline;
    if (offline) {
        QMutexLocker locker(&_mutex);
        clearRequests();
    }
}

void DeviceThread::newServiceStatus(bool running)
{
    _serviceRunning = running;
    _reconnectNeeded = true;
}

void DeviceThread::newPrinterSupervisionStatus(bool supervised)
{
    _printerSupervised = supervised;
    _reconnectNeeded = true;
}

void DeviceThread::beforeLeaveLoop() {}

void DeviceThread::deleteSettingsManager()
{
    if (_context._settings != nullptr) {
        NuvSettings_Delete(_context._settings);
        _context._settings = nullptr;
    }
}

void DeviceThread::closeConnection()
{
    if (_context._nuvaraContext != nullptr) {
        nuvara_close(_context._nuvaraContext);
        _context._nuvaraContext = nullptr;
    }
    _connected = false;
    deleteSettingsManager();
}

void DeviceThread::connectToPrinter(bool withSettingsManager)
{
    if (!_reconnectNeeded.exchange(false) && _connected) {
        return;
    }
    closeConnection();
    const bool supervised = _serviceRunning ? _printerSupervised.load() : false;
    _context._supervised = supervised;
    const QByteArray name = _context._deviceName.toUtf8();
    _context._nuvaraContext = nuvara_open_with_mode(name.constData(), supervised ? NUVARA_OPEN_MODE_SUPERVISED
                                                                                 : NUVARA_OPEN_MODE_DIRECT);
    _connected = _context._nuvaraContext != nullptr;
    if (withSettingsManager) {
        _context._settings = NuvSettings_Create(name.constData(), _context._nuvaraContext);
    }
    managerLog(Poco::Message::PRIO_INFORMATION, QStringLiteral(" [") + _threadName + QStringLiteral("] ") +
                                                    QStringLiteral(" Connecting to printer = ") +
                                                    yesNo(_connected) + QStringLiteral("  supervised : ") +
                                                    yesNo(supervised));
}

QString DeviceThread::line(const NuvRequest* request, const char* what) const
{
    return QStringLiteral(" [") + _threadName + QStringLiteral("] ") + request->getDebugInfo() +
           QString::fromLatin1(what) + QStringLiteral(" - ") + request->getDebugUniq() +
           QStringLiteral(" - ");
}

void DeviceThread::processRequest(NuvRequest* request)
{
    connectToPrinter(_needsSettingsManager);
    if (request == nullptr) {
        managerLog(Poco::Message::PRIO_ERROR,
                   QStringLiteral(" [") + _threadName + QStringLiteral("] ") +
                       QStringLiteral(
                           " == processRequest == Received a null pointer request, that shouldn't append !"));
        return;
    }
    if (_context._nuvaraContext == nullptr) {
        managerLog(Poco::Message::PRIO_INFORMATION,
                   QStringLiteral(" [") + _threadName + QStringLiteral("] ") + request->getDebugInfo() +
                       QStringLiteral("/!\\ Connection to printer FAILED! ") + QStringLiteral(" - ") +
                       request->getDebugUniq() + QStringLiteral(" - "));
        closeConnection();
        request->setStatus(2);
        request->handBack();
        emit request->requestFail(request);
        return;
    }

    const unsigned id = static_cast<unsigned>(request->getRequestId());
    const bool needsReservation = _usesReservation && (id == 3 || id >= 5);
    bool reserved = false;
    bool reserveFailed = false;
    bool busySeen = false;
    bool sessionDisabled = false;
    int failedReservations = 0;
    if (needsReservation) {
        for (int attempt = 0; attempt < _attempts; ++attempt) {
            const int result =
                nuvara_reserve(_context._nuvaraContext, static_cast<unsigned short>(_sessionId), 0);
            if (result > 0) {
                reserved = true;
                break;
            }
            if (result == NUVARA_RC_SESSION_DISABLED) {
                sessionDisabled = true;
                break;
            }
            busySeen = busySeen || result == NUVARA_RC_SESSION_EBUSY;
            ++failedReservations;
            managerclock::pause(kAttemptPause);
        }
        reserveFailed = !reserved && !sessionDisabled;
    }

    const managerclock::time_point start = managerclock::now();
    bool ok = false;
    int failedReleases = 0;
    if (!reserveFailed) {
        ok = request->doRequest(_context);
        if (reserved) {
            while (nuvara_release(_context._nuvaraContext) != 0) {
                ++failedReleases;
                managerclock::pause(kAttemptPause);
                if (failedReleases == _attempts) {
                    break;
                }
            }
        }
    }
    const long long elapsed = managerclock::elapsedMs(start);
    const QString counts = QStringLiteral(" Res=") + QString::number(failedReservations) +
                           QStringLiteral(" Rel=") + QString::number(failedReleases);

    if (ok) {
        managerLog(Poco::Message::PRIO_INFORMATION,
                   line(request, " == request done == ") + QStringLiteral("EC=0 || ") +
                       QString::number(elapsed) + QStringLiteral(" msec ") + statusText(request) + counts +
                       QStringLiteral(" sessionDis=") + yesNo(sessionDisabled));
    } else if (reserveFailed) {
        managerLog(Poco::Message::PRIO_INFORMATION,
                   line(request, busySeen ? " == reserve Busy == " : " == reserve Fail == ") +
                       QStringLiteral("EC=0 || ") + statusText(request) + counts);
    } else {
        managerLog(Poco::Message::PRIO_INFORMATION,
                   line(request, " == request Fail == ") + QStringLiteral("EC=0 || ") +
                       QString::number(elapsed) + QStringLiteral(" msec ") + statusText(request) + counts);
    }
    // A printer that will not let go of its reservation is opened afresh.
    if (failedReleases == _attempts) {
        managerLog(Poco::Message::PRIO_WARNING, QStringLiteral(" [") + _threadName + QStringLiteral("] ") +
                                                    QStringLiteral(" == release failed ") +
                                                    QString::number(failedReleases) +
                                                    QStringLiteral(" times, the connection is closed =="));
        closeConnection();
    }

    try {
        if (ok) {
            request->handBack();
            emit request->requestDone(request);
        } else if (_doneOnBusy && busySeen) {
            request->setStatus(1);
            request->setInfosSkipFlag(true);
            request->handBack();
            emit request->requestDone(request);
        } else {
            closeConnection();
            request->setStatus(reserveFailed && busySeen ? 1 : 2);
            request->handBack();
            emit request->requestFail(request);
        }
    } catch (const std::exception&) {
        managerLog(
            Poco::Message::PRIO_ERROR,
            QStringLiteral(" [") + _threadName + QStringLiteral("] ") +
                QStringLiteral(" == request done == requestDone signal failed. This might be normal if the "
                               "printer is offline."));
    }
}

RequestThread requestThreadOf(int requestId)
{
    if ((requestId >= 67 && requestId <= 510) || requestId == 655 || requestId == 656) {
        return RequestThread::Settings;
    }
    return requestId == 6 ? RequestThread::Status : RequestThread::Infos;
}
