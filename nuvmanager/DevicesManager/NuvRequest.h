#pragma once

#include "GenericInfos.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <atomic>

class DeviceContext;

// One exchange of the manager with one printer: made on the main thread,
// queued on one of the printer's device threads, run there with the thread's
// DeviceContext and handed back with requestDone or requestFail, after which
// the requester reads the result and deletes the request.
//
// The request id names the concrete class (0 to 656); the registries below
// are filled during static initialisation from RequestTable.txt and only read
// afterwards.
class NuvRequest : public QObject
{
    Q_OBJECT

public:
    enum RequestType : std::int32_t
    {
        Get = 0,
        GetDefault = 1,
        Set = 2,
    };

    // The request id that stands for no request.
    static constexpr int _noRequest = 657;

    using NuvRequestCreator = NuvRequest* (*)();

    NuvRequest();
    ~NuvRequest() override;

    // Runs the request on its device thread; true when the exchange succeeded.
    virtual bool doRequest(DeviceContext& context) = 0;
    // The label of the request id, padded with '_' to 36 characters.
    virtual QString getDebugInfo() const;
    // The unique number with at least five digits.
    virtual QString getDebugUniq() const;
    // The result object.
    virtual GenericInfos* getInfos() = 0;
    // The result object when a caller supplied it, else null.
    virtual GenericInfos* getCallerInfos();
    // Marks the result not to be copied into the requester's cache.
    virtual void setInfosSkipFlag(bool skip);
    virtual int getQueuePolicy() const;

    int getRequestId() const { return _requestId; }
    int getUniqueId() const { return _uniqueId; }
    void setUniqueId(int number) { _uniqueId = number; }
    // 0, 1 the printer answered busy to the reservation, 2 failed.
    int getStatus() const { return _status; }
    void setStatus(int status) { _status = status; }
    // Tells the request's failure to its receivers, which take the request
    // over; one that nobody receives any more (its handler has gone while
    // it waited) is deleted. On the request's own thread.
    void deliverFailure();
    // Called by the device thread after its last write to the request and
    // before it hands the request back (requestDone or requestFail). The
    // hand-back itself is a queued event, whose lock is inside Qt; this
    // release, and the acquire before the deferred delete, make the order of
    // the two threads' accesses explicit for the thread checker too.
    void handBack() { _handedBack.store(true, std::memory_order_release); }
    // Called by a receiver of requestDone or requestFail before it reads the
    // request or the objects its caller gave it: the acquire that pairs with
    // handBack() (a null request is taken as none).
    static void takeBack(const NuvRequest* request)
    {
        if (request != nullptr)
            (void)request->_handedBack.load(std::memory_order_acquire);
    }

    // The request id of the pair, or _noRequest. Never adds an entry.
    static int getCorrespondingRequestID(GenericInfos::InfosType type, RequestType requestType);
    // A new request of the pair owned by the caller, or null.
    static NuvRequest* createNuvRequest(GenericInfos::InfosType type, RequestType requestType);

    // Request id to creator: one for every id from 0 to 656.
    static const QMap<int, NuvRequestCreator> _allConstructor;
    // InfosType to the request id of its Get, GetDefault and Set request.
    static const QMap<GenericInfos::InfosType, int> _allGetRequest;
    static const QMap<GenericInfos::InfosType, int> _allGetDefaultRequest;
    static const QMap<GenericInfos::InfosType, int> _allSetRequest;
    // The log label of every request id.
    static const char* const _labels[_noRequest];

    bool event(QEvent* event) override;

signals:
    void requestDone(NuvRequest* request);
    void requestFail(NuvRequest* request);

protected:
    int _uniqueId = 0;
    int _status = 0;
    int _requestId = 0;
    // What the request thread does with a request of the same id that still
    // waits: 0 queue this one too, 1 replace the waiting ones, 2 drop this one.
    int _queuePolicy = 2;

private:
    std::atomic<bool> _handedBack{false};
};
