/*
 * Turns an infos type and a request type into a concrete request object, and ends a failed
 * request's life on its own thread. createNuvRequest finds the request id in one of the three
 * registries and then the creator for that id; a miss in either lookup gives null. deliverFailure
 * emits the failed request to its receivers, or schedules its deletion when none is connected.
 */
#include "NuvRequest.h"

#include <QEvent>
#include <QMetaMethod>

NuvRequest::NuvRequest() = default;
NuvRequest::~NuvRequest() = default;

QString NuvRequest::getDebugInfo() const
{
    QString label;
    // Any id outside the label table, 657 included, leaves the label empty, so the result is 36
    // underscores.
    if (_requestId >= 0 && _requestId < _noRequest) {
        label = QString::fromLatin1(_labels[_requestId]);
    }
    return label.leftJustified(36, QLatin1Char('_'));
}

QString NuvRequest::getDebugUniq() const
{
    return QStringLiteral("%1").arg(_uniqueId, 5, 10, QLatin1Char('0'));
}

GenericInfos* NuvRequest::getCallerInfos()
{
    return nullptr;
}

void NuvRequest::setInfosSkipFlag(bool skip)
{
    (void)skip;
}

int NuvRequest::getQueuePolicy() const
{
    return _queuePolicy;
}

int NuvRequest::getCorrespondingRequestID(GenericInfos::InfosType type, RequestType requestType)
{
    const QMap<GenericInfos::InfosType, int>* registry = nullptr;
    switch (requestType) {
    case Get:
        registry = &_allGetRequest;
        break;
    case GetDefault:
        registry = &_allGetDefaultRequest;
        break;
    case Set:
        registry = &_allSetRequest;
        break;
    default:
        return _noRequest;
    }
    return registry->value(type, _noRequest);
}

NuvRequest* NuvRequest::createNuvRequest(GenericInfos::InfosType type, RequestType requestType)
{
    const int id = getCorrespondingRequestID(type, requestType);
    if (id == _noRequest) {
        return nullptr;
    }
    const NuvRequestCreator creator = _allConstructor.value(id, nullptr);
    return creator != nullptr ? creator() : nullptr;
}

bool NuvRequest::event(QEvent* event)
{
    // A request handed back is deleted on its requester's thread: the
    // acquire pairs with handBack() before the result's members go.
    if (event->type() == QEvent::DeferredDelete) {
        (void)_handedBack.load(std::memory_order_acquire);
    }
    return QObject::event(event);
}

void NuvRequest::deliverFailure()
{
    // Must precede the emit and the deferred delete, whose receiving side does the matching
    // acquire.
    handBack();
    if (isSignalConnected(QMetaMethod::fromSignal(&NuvRequest::requestFail))) {
        emit requestFail(this);
    } else {
        // Deferred, because this method is still running on the object.
        deleteLater();
    }
}
