/*
 * Moves printer data between the pages and the printer's request threads, with one handler per
 * data type. A page's slot call goes through a virtual internal method, which builds a request,
 * connects its two outcome signals and queues it on the device link. The answer comes back to a
 * handle slot, which takes the request back, merges the result through setInfos or reports the
 * command, and releases the request. Handlers with a cache share the validity flag and the re-ask
 * timer; the command handler has neither a cache nor a re-ask interval.
 */
#include "InfosHandler.h"

#include "CommandRequest.h"
#include "DeviceLink.h"
#include "GenericSendCmdInfos.h"
#include "InfosHandlerConfig.h"
#include "InfosHandlerContainer.h"
#include "InfosRequest.h"
#include "ManagerLog.h"
#include "NuvRequest.h"
#include "NuvVariant.h"
#include "SettingInfos.h"
#include "SettingReceiver.h"

#include <memory>

namespace {

// The Wi-Fi secrets: what a Set wrote is never kept or broadcast.
bool isSecret(GenericInfos::InfosType type)
{
    return type == GenericInfos::IT_WifiPassphraseSettingInfos ||
           type == GenericInfos::IT_WifiPasswordSettingInfos;
}

// Only string settings are cleared; the known flag goes together with the text, so that the empty
// text is not taken for a value read from the printer.
void forgetValue(GenericInfos& infos)
{
    if (auto* setting = qobject_cast<StringSettingInfos*>(&infos)) {
        setting->_valueKnown = false;
        setting->_value.clear();
    }
}

} // namespace

InfosHandler::InfosHandler(DeviceLink* deviceHandler, const GenericInfos::InfosType& type, int interval)
    : _deviceHandler(deviceHandler), _reAskInterval(interval), _infosType(type)
{
    // Commands get no cached object, so _infos stays null for them, and the methods below must
    // test it before use. The timer only receives its interval here; armReAskTimer starts it.
    if (InfosHandlerConfig::getConfig(type).handlerType != NOT_CACHED_HANDLER) {
        _infos = GenericInfos::createGenericInfos(type);
    }
    _askTimer.setInterval(std::chrono::milliseconds(interval));
    connect(&_askTimer, &ManagerTimer::timeout, this, &InfosHandler::timeoutAskRequest);
}

InfosHandler::~InfosHandler()
{
    managerLog(Poco::Message::PRIO_INFORMATION,
               QStringLiteral("Delete InfoHandler : ") + GenericInfos::_infosTypeToString.value(_infosType));
    _askTimer.stop();
    _askTimerLaunched = false;
    delete _infos;
}

void InfosHandler::resetToDefault() {}

bool InfosHandler::hasDefaultInfos() const
{
    return true;
}

// Both request answers and direct callers end here. The merge is skipped for a busy answer, but
// the timer is armed in either case.
void InfosHandler::setInfos(const GenericInfos& infos)
{
    if (_infos == nullptr) {
        return;
    }
    // A busy printer's answer carries no datum: the cache stays as it is,
    // valid or not, and the bound pages hear nothing.
    if (!infos.skipRecopy()) {
        const GenericInfos* source = &infos;
        std::unique_ptr<GenericInfos> scrubbed;
        // The caller's object is const, so the secret is removed from a copy, and the cache merges
        // that copy instead.
        if (isSecret(_infosType)) {
            scrubbed.reset(GenericInfos::createGenericInfos(_infosType));
            if (scrubbed != nullptr) {
                (void)scrubbed->genericRecopy(infos);
                forgetValue(*scrubbed);
                source = scrubbed.get();
            }
        }
        // A setting's value or default that arrives for the first time is
        // news even when it equals the placeholder the cache held (a
        // lamination speed of 10, read after a reading without a value).
        const auto* setting = qobject_cast<const GenericSettingInfos*>(_infos);
        // Both flags must be read before the merge: `setting` points at the cached object itself,
        // which genericRecopy is about to change.
        const bool valueKnown = setting != nullptr && setting->_valueKnown;
        const bool defaultKnown = setting != nullptr && setting->_defaultKnown;
        const bool changed = _infos->genericRecopy(*source);
        const bool arrived = setting != nullptr && ((setting->_valueKnown && !valueKnown) ||
                                                    (setting->_defaultKnown && !defaultKnown));
        if (changed || arrived || !_infos->isValidData()) {
            // Validity is set before the signal, so that receivers that test the record see it as
            // valid. An invalid cache is announced even when the answer equals what it already
            // held.
            _infos->setValidData(true);
            emit newInfos(*_infos);
        }
    }
    // Reached after a busy answer too; otherwise a periodic datum would no longer be asked after
    // the first busy reply.
    armReAskTimer();
}

void InfosHandler::stopAskTimer()
{
    _askTimer.stop();
    _askTimerLaunched = false;
}

void InfosHandler::launchReAskTimer()
{
    armReAskTimer();
}

void InfosHandler::setValidData(bool valid)
{
    if (_infos != nullptr) {
        _infos->setValidData(valid);
    }
}

// A handler without a cache answers true, so it never looks as if it were waiting for data.
bool InfosHandler::isValidData() const
{
    return _infos == nullptr || _infos->isValidData();
}

void InfosHandler::sendCommand(GenericInfos* genericInfos)
{
    internalSendCommand(genericInfos);
}

// sender() is only meaningful inside a slot run by a signal; it is read here and passed on, so
// that the asker can be given the cache directly. After a plain function call it is normally null,
// and refreshSenderInfo then does nothing.
void InfosHandler::UpdateInfos()
{
    internalUpdateInfos(sender());
}

void InfosHandler::UpdateDefaultInfos()
{
    internalUpdateDefaultInfos();
}

void InfosHandler::changeInfos(const NuvVariant& value)
{
    internalChangeInfos(value);
}

// Without a printer request to make, a valid cache is broadcast again to everyone connected to
// newInfos, not just to the asker. An invalid cache stays silent.
void InfosHandler::internalUpdateInfos(QObject* sender)
{
    (void)sender;
    if (_infos != nullptr && _infos->isValidData()) {
        emit newInfos(*_infos);
    }
}

// Handler kinds that take no commands ignore the object: it is neither deleted nor given a result
// signal.
void InfosHandler::internalSendCommand(GenericInfos* genericInfos)
{
    (void)genericInfos;
}

void InfosHandler::internalChangeInfos(const NuvVariant& value)
{
    (void)value;
}

void InfosHandler::internalUpdateDefaultInfos() {}

// An asker needs this direct delivery because an unchanged answer to a valid cache emits no
// newInfos: a page opened later would otherwise wait for a value that is already here.
void InfosHandler::refreshSenderInfo(QObject* sender, InfosHandlerType callerType)
{
    if (_infos == nullptr || !_infos->isValidData() || sender == nullptr) {
        return;
    }
    if (InfosHandlerConfig::getConfig(_infos->getInfosType()).handlerType != callerType) {
        return;
    }
    if (auto* receiver = dynamic_cast<SettingReceiver*>(sender)) {
        (void)receiver->deliverSetting(_infos->getInfosType(), *_infos);
    }
}

// An interval of 0 turns re-asking off. A running timer is not restarted: with an interval of 5000
// ms, an answer arriving after 2000 ms leaves the shot due at 5000 ms.
void InfosHandler::armReAskTimer()
{
    if (_reAskInterval != 0 && !_askTimerLaunched && !_askTimer.isActive()) {
        _askTimer.start();
        _askTimerLaunched = true;
    }
}

void InfosHandler::timeoutAskRequest()
{
    // Cleared before asking, since armReAskTimer refuses to start while the flag is set.
    _askTimerLaunched = false;
    internalUpdateInfos(&_askTimer);
}

// Takes ownership in every case: after false the request is already deleted and must not be
// touched. Callers connect the outcome signals before calling, because the request may run as soon
// as it is queued.
bool InfosHandler::queueRequest(NuvRequest* request)
{
    if (request == nullptr) {
        return false;
    }
    if (_deviceHandler == nullptr) {
        delete request;
        return false;
    }
    _deviceHandler->addRequestToThread(request);
    return true;
}

// --- asking handler ---------------------------------------------------------

AskInfosHandler::AskInfosHandler(DeviceLink* deviceHandler, const GenericInfos::InfosType& type, int interval)
    : InfosHandler(deviceHandler, type, interval)
{
}

AskInfosHandler::~AskInfosHandler() = default;

// The request is queued first, then the asker gets the current cache if it is valid. The printer's
// answer follows later and is broadcast only if it brings news.
void AskInfosHandler::internalUpdateInfos(QObject* sender)
{
    NuvRequest* request = NuvRequest::createNuvRequest(_infosType, NuvRequest::Get);
    if (request != nullptr) {
        connect(request, &NuvRequest::requestDone, this, &AskInfosHandler::handleInfosRequest);
        connect(request, &NuvRequest::requestFail, this, &AskInfosHandler::handleFailedRequest);
        (void)queueRequest(request);
    }
    refreshSenderInfo(sender, ASK_HANDLER);
}

void AskInfosHandler::handleInfosRequest(NuvRequest* request)
{
    // Comes before any other use of the request, as in the other answer slots.
    NuvRequest::takeBack(request);
    if (request == nullptr) {
        return;
    }
    if (GenericInfos* result = request->getInfos()) {
        setInfos(*result);
    }
    // Deletion is left to the event loop because the request is the object whose signal led here.
    request->deleteLater();
}

void AskInfosHandler::handleFailedRequest(NuvRequest* request)
{
    NuvRequest::takeBack(request);
    // Only the change from valid to invalid is broadcast; a second failure in a row emits
    // failToGetInfos alone. The old values stay in the object, and the next usable answer is
    // announced even if it equals them, since the cache is then invalid.
    if (_infos != nullptr && _infos->isValidData()) {
        _infos->setValidData(false);
        emit newInfos(*_infos);
    }
    emit failToGetInfos(_infosType);
    // Keeps periodic asking alive through a failure.
    armReAskTimer();
    if (request != nullptr) {
        request->deleteLater();
    }
}

// --- fixed handler ----------------------------------------------------------

FixedInfosHandler::FixedInfosHandler(DeviceLink* deviceHandler, const GenericInfos::InfosType& type,
                                     int interval)
    : InfosHandler(deviceHandler, type, interval)
{
}

FixedInfosHandler::~FixedInfosHandler() = default;

// --- not-cached handler -----------------------------------------------------

NotCachedInfosHandler::NotCachedInfosHandler(DeviceLink* deviceHandler, const GenericInfos::InfosType& type,
                                             int interval)
    : InfosHandler(deviceHandler, type, 0)
{
    (void)interval;
}

NotCachedInfosHandler::~NotCachedInfosHandler() = default;

void NotCachedInfosHandler::internalSendCommand(GenericInfos* genericInfos)
{
    auto* command = qobject_cast<GenericSendCmdInfos*>(genericInfos);
    if (command == nullptr) {
        return;
    }
    const GenericInfos::InfosType type = command->getInfosType();
    // The test relies on the command types being contiguous in the enum, both bounds included.
    if (type < GenericInfos::IT_SendCmdAdhesiveCardCleaning || type > GenericInfos::IT_SyncParameters) {
        return;
    }
    // The request thread writes the results into the object while the
    // request runs: a second request on the same object would have two
    // threads write it, and would clear the flags under the first.
    if (_inFlight.contains(command)) {
        managerLog(Poco::Message::PRIO_WARNING,
                   QStringLiteral("[") +
                       (_deviceHandler != nullptr ? _deviceHandler->getDeviceName() : QString()) +
                       QStringLiteral("] Command not sent, its previous request is still running : ") +
                       GenericInfos::_infosTypeToString.value(type));
        return;
    }
    // Results of an earlier run are cleared before the request exists, so that a reused object
    // never shows them as the new outcome.
    command->_commandSent = false;
    command->_commandSucceeded = false;
    NuvRequest* request = createCommandRequest(command);
    if (request == nullptr) {
        return;
    }
    connect(request, &NuvRequest::requestDone, this, &NotCachedInfosHandler::handleInfosRequest);
    connect(request, &NuvRequest::requestFail, this, &NotCachedInfosHandler::handleFailedRequest);
    // Entered before queueing and taken out again if queueing fails; an entry left behind would
    // block this object for good.
    _inFlight.insert(command);
    if (!queueRequest(request)) {
        _inFlight.remove(command);
    }
}

void NotCachedInfosHandler::handleInfosRequest(NuvRequest* request)
{
    reportResult(request, true);
}

void NotCachedInfosHandler::handleFailedRequest(NuvRequest* request)
{
    reportResult(request, false);
}

void NotCachedInfosHandler::reportResult(NuvRequest* request, bool done)
{
    NuvRequest::takeBack(request);
    if (request == nullptr) {
        return;
    }
    if (auto* command = qobject_cast<GenericSendCmdInfos*>(request->getCallerInfos())) {
        // Removed before the result signal, so that a slot reacting to commandResultDone can send
        // the same object again at once.
        _inFlight.remove(command);
        // The success flag; the answered flag is the request's own. A
        // command the printer refused to reserve for (busy with another
        // session) ends "done" for the caches' sake, but it was never sent.
        command->_commandSucceeded = done && request->getStatus() != 1;
        command->emitCommandResultDone();
    }
    // The command object stays the caller's; only the request is ours again.
    request->deleteLater();
}

// --- setting handler --------------------------------------------------------

SettingInfosHandler::SettingInfosHandler(DeviceLink* deviceHandler, const GenericInfos::InfosType& type,
                                         int interval, bool defaultAsked)
    : InfosHandler(deviceHandler, type, interval), _defaultAsked(defaultAsked)
{
}

SettingInfosHandler::~SettingInfosHandler() = default;

void SettingInfosHandler::resetToDefault()
{
    internalResetToDefaultInfos();
}

// False means that nothing was queued: no request of this kind could be made for the type, or
// there is no printer.
bool SettingInfosHandler::sendRequest(int requestType)
{
    NuvRequest* request =
        NuvRequest::createNuvRequest(_infosType, static_cast<NuvRequest::RequestType>(requestType));
    if (request == nullptr) {
        return false;
    }
    connect(request, &NuvRequest::requestDone, this, &SettingInfosHandler::handleInfosRequest);
    connect(request, &NuvRequest::requestFail, this, &SettingInfosHandler::handleFailedRequest);
    return queueRequest(request);
}

void SettingInfosHandler::internalUpdateInfos(QObject* sender)
{
    // The flag records that the default was asked, not that it arrived. It is set before sending,
    // so repeated updates ask the value each time but the default once; UpdateDefaultInfos can
    // still ask it again.
    if (!_defaultAsked) {
        _defaultAsked = true;
        (void)sendRequest(NuvRequest::GetDefault);
    }
    (void)sendRequest(NuvRequest::Get);
    refreshSenderInfo(sender, SETTING_HANDLER);
}

// The cache is not touched here: the new value reaches it only with the answer to the Set, so a
// refused value never shows up as the printer's.
void SettingInfosHandler::internalChangeInfos(const NuvVariant& value)
{
    NuvRequest* request = NuvRequest::createNuvRequest(_infosType, NuvRequest::Set);
    auto* setting = qobject_cast<SettingRequest*>(request);
    // Covers both a missing request and one of another class; deleting null does nothing.
    if (setting == nullptr) {
        delete request;
        return;
    }
    // The value must be in place before queueing, as the request is then handled on another
    // thread.
    setting->setValue(value);
    connect(setting, &NuvRequest::requestDone, this, &SettingInfosHandler::handleInfosRequest);
    connect(setting, &NuvRequest::requestFail, this, &SettingInfosHandler::handleFailedRequest);
    (void)queueRequest(setting);
}

void SettingInfosHandler::internalUpdateDefaultInfos()
{
    _defaultAsked = true;
    (void)sendRequest(NuvRequest::GetDefault);
}

// A reset is an ordinary Set whose value is built from the cached record, so it has the same
// answers and failure signals as changeInfos.
void SettingInfosHandler::internalResetToDefaultInfos()
{
    if (_infos == nullptr) {
        return;
    }
    NuvVariant value;
    // The two lamination modes are written by the text of their default; other settings fill the
    // variant themselves.
    if (_infosType == GenericInfos::IT_LaminationMode1SettingInfos ||
        _infosType == GenericInfos::IT_LaminationMode2SettingInfos) {
        if (const auto* mode = qobject_cast<const EnumSettingInfos*>(_infos)) {
            value.fromString(mode->getStringEnumDefaultValue());
        }
    } else if (const auto* setting = qobject_cast<const GenericSettingInfos*>(_infos)) {
        setting->toVariant(value);
    }
    internalChangeInfos(value);
}

// Serves Get, GetDefault and Set answers alike; the request type matters only for the busy case
// below.
void SettingInfosHandler::handleInfosRequest(NuvRequest* request)
{
    NuvRequest::takeBack(request);
    if (request == nullptr) {
        return;
    }
    const auto* setting = qobject_cast<const SettingRequest*>(request);
    if (GenericInfos* result = request->getInfos()) {
        if (isSecret(_infosType)) {
            forgetValue(*result);
        }
        setInfos(*result);
        // A read of the value that the busy printer did not answer, while
        // the cache holds no value yet (only the default came): the cache
        // waits for the value again and the failure is told, so that the
        // value is asked again rather than never shown.
        const auto* cached = qobject_cast<const GenericSettingInfos*>(_infos);
        constexpr int kPrinterBusy = 1;
        if (request->getStatus() == kPrinterBusy && setting != nullptr &&
            setting->getRequestType() == NuvRequest::Get && cached != nullptr && !cached->_valueKnown) {
            // Comes after setInfos, which may just have left the cache valid with only a default
            // in it. A busy GetDefault or Set does not enter here, nor does a busy Get once a
            // value is known.
            _infos->setValidData(false);
            emit failToGetInfos(_infosType);
        }
    }
    if (setting != nullptr) {
        reAskChangedSettings(setting->getChangedKeys());
    }
    request->deleteLater();
}

// Unlike the asking handler, this leaves the cache's validity alone, so the last known value stays
// usable. A failed Get emits one signal, a failed Set two.
void SettingInfosHandler::handleFailedRequest(NuvRequest* request)
{
    NuvRequest::takeBack(request);
    emit failToGetInfos(_infosType);
    const auto* setting = qobject_cast<const SettingRequest*>(request);
    if (setting != nullptr && setting->getRequestType() == NuvRequest::Set) {
        emit failToSetInfos(_infosType);
    }
    if (request != nullptr) {
        request->deleteLater();
    }
    armReAskTimer();
}

// Asks each listed setting through its own handler, so the new values reach the pages by the
// normal Get path.
void SettingInfosHandler::reAskChangedSettings(const QList<GenericInfos::InfosType>& types)
{
    if (_deviceHandler == nullptr) {
        return;
    }
    const InfosHandlerContainer& container = _deviceHandler->getInfosHandlerContainer();
    for (const GenericInfos::InfosType type : types) {
        // Types without a table row are dropped before getConfig is called for them.
        if (!InfosHandlerConfig::_allInfosHandlerConfig.contains(type)) {
            continue;
        }
        const int flags = InfosHandlerConfig::getConfig(type).flags;
        // Both flags are required; a type with just one of them is skipped.
        if ((flags & InfosHandlerConfig::FLAG_SETTING) == 0 || (flags & InfosHandlerConfig::FLAG_REAL) == 0) {
            continue;
        }
        // The container may hold no handler for the type on this printer.
        if (InfosHandler* handler = container[type]) {
            handler->UpdateInfos();
        }
    }
}
