#include "NuvThread.h"

#include "ManagerLog.h"
#include "NuvRequest.h"

#include <QMutexLocker>

std::atomic<int> NuvThread::_uniqReqID{0};

NuvThread::NuvThread() = default;
NuvThread::~NuvThread() = default;

void NuvThread::startNuvThread()
{
    _running = true;
    {
        QMutexLocker locker(&_mutex);
        startLoop();
    }
    connect(this, &QThread::finished, this, &NuvThread::checkShutdown, Qt::UniqueConnection);
}

void NuvThread::stopNuvThread()
{
    _running = false;
}

void NuvThread::prepareStop()
{
    bool send = false;
    {
        QMutexLocker locker(&_mutex);
        _running = false;
        _stopping = true;
        clearRequests();
        _currentRequest = nullptr;
        send = !_loopActive && !isRunning() && !_shutdownSent;
        _shutdownSent = _shutdownSent || send;
    }
    // Sent without the lock: its receiver may go on to stop and delete the thread.
    if (send) {
        emit ThreadShutDown();
    }
}

void NuvThread::checkShutdown()
{
    bool send = false;
    {
        QMutexLocker locker(&_mutex);
        send = _stopping && !_loopActive && !isRunning() && !_shutdownSent;
        _shutdownSent = _shutdownSent || send;
    }
    if (send) {
        emit ThreadShutDown();
    }
}

bool NuvThread::addEventToQueuedList(NuvRequest* request, bool keepUniqueNumber, InsertRequestMode mode)
{
    QMutexLocker locker(&_mutex);
    if (_stopping) {
        clearRequests();
        return false;
    }
    if (!_running) {
        managerLog(Poco::Message::PRIO_WARNING, QStringLiteral("[") + _threadName +
                                                    QStringLiteral("] == Not added == ") +
                                                    request->getDebugInfo());
        return false;
    }
    if (_duplicateCheck) {
        const int policy = request->getQueuePolicy();
        if (policy == 1) {
            for (auto it = _queue.begin(); it != _queue.end();) {
                if (*it != nullptr && (*it)->getRequestId() == request->getRequestId()) {
                    managerLog(Poco::Message::PRIO_INFORMATION,
                               QStringLiteral("[") + _threadName +
                                   QStringLiteral("] == Request replace == ") + request->getDebugInfo());
                    delete *it;
                    it = _queue.erase(it);
                } else {
                    ++it;
                }
            }
        } else if (policy == 2) {
            for (NuvRequest* queued : std::as_const(_queue)) {
                if (queued != nullptr && queued->getRequestId() == request->getRequestId()) {
                    managerLog(Poco::Message::PRIO_WARNING,
                               QStringLiteral("[") + _threadName +
                                   QStringLiteral("] == Request already added == ") +
                                   request->getDebugInfo());
                    delete request;
                    return true;
                }
            }
        }
    }
    // The request keeps the thread it was made in, so that whoever receives
    // it back, on whichever path, can release it there with deleteLater.
    if (!keepUniqueNumber) {
        request->setUniqueId(++_uniqReqID);
    }
    if (mode == InsertAtFront) {
        _queue.prepend(request);
    } else {
        _queue.append(request);
    }
    startLoop();
    return true;
}

void NuvThread::startLoop()
{
    if (!_running || _stopping || _loopActive) {
        return;
    }
    _loopActive = true;
    // A loop that has just ended may still be on its way out of run().
    if (isRunning()) {
        wait();
    }
    start(QThread::InheritPriority);
}

void NuvThread::clearRequests()
{
    const QList<NuvRequest*> dropped = std::exchange(_queue, {});
    for (NuvRequest* request : dropped) {
        if (request != nullptr) {
            dropRequest(request);
        }
    }
    managerLog(Poco::Message::PRIO_INFORMATION,
               QStringLiteral(" [") + _threadName + QStringLiteral("] == Clear all requests !!! =="));
}

void NuvThread::dropRequest(NuvRequest* request)
{
    delete request;
}

NuvRequest* NuvThread::getNextEventToRequest()
{
    QMutexLocker locker(&_mutex);
    if (_stopping) {
        clearRequests();
        _currentRequest = nullptr;
    } else if (_running && !_queue.isEmpty()) {
        _currentRequest = _queue.takeFirst();
    } else {
        _currentRequest = nullptr;
    }
    return _currentRequest;
}

void NuvThread::run()
{
    for (;;) {
        // The request taken from the queue is this loop's to run and hand
        // back, even when a stop clears the current one meanwhile.
        for (NuvRequest* request = getNextEventToRequest(); request != nullptr;
             request = getNextEventToRequest()) {
            processRequest(request);
        }
        beforeLeaveLoop();
        QMutexLocker locker(&_mutex);
        // A request accepted while the loop was on its way out runs now.
        if (_running && !_stopping && !_queue.isEmpty()) {
            continue;
        }
        _loopActive = false;
        return;
    }
}
