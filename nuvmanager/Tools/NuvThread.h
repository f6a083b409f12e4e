#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>

class NuvRequest;

// A worker thread that runs printer requests one after another from a
// first-in, first-out queue. Whether an added request is queued, replaces the
// waiting requests of its id or is dropped follows its queue policy. The loop
// runs while the queue holds requests and ends when it finds it empty; the
// next accepted request starts it again. Running a request is the subclass's.
//
// The queue, the current request, the stopping flag and whether a loop is
// under way are guarded by one mutex; the running flag is atomic.
class NuvThread : public QThread
{
    Q_OBJECT

public:
    enum InsertRequestMode
    {
        InsertAtEnd = 0,
        InsertAtFront = 1,
    };

    NuvThread();
    ~NuvThread() override;

    void startNuvThread();
    void stopNuvThread();
    // Stops for good: empties the queue and emits ThreadShutDown once the
    // thread is no longer running (at once when it is idle).
    void prepareStop();

    // True when the thread took the request over: it is queued, or it was a
    // duplicate of a waiting request and is deleted. False when the thread
    // refused it (stopping, or not running): the caller keeps it.
    bool addEventToQueuedList(NuvRequest* request, bool keepUniqueNumber, InsertRequestMode mode);

    // The last unique number given to a request, for every thread.
    static std::atomic<int> _uniqReqID;

signals:
    void ThreadShutDown();

public slots:
    void checkShutdown();

protected:
    void run() override;
    virtual void processRequest(NuvRequest* request) = 0;
    virtual void beforeLeaveLoop() = 0;
    // A queued request taken out unrun when the queue is cleared; it deletes
    // the request.
    virtual void dropRequest(NuvRequest* request);

    // Drops every queued request. The caller holds _mutex.
    void clearRequests();
    // Takes the next queued request as the current one and returns it (null
    // when the queue is empty, the thread not running or stopping).
    NuvRequest* getNextEventToRequest();

    bool _duplicateCheck = true;
    QString _deviceName;
    QString _threadName;
    QMutex _mutex;

private:
    // Starts a loop unless one is under way. The caller holds _mutex.
    void startLoop();

    NuvRequest* _currentRequest = nullptr;
    QList<NuvRequest*> _queue;
    std::atomic<bool> _running{false};
    bool _stopping = false;
    bool _loopActive = false;
    bool _shutdownSent = false;
};
