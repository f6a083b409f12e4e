// The infos requests that read the printer's identity, its cleaning counters,
// ribbon, film, laminator modules, retransfer card profiles and status, and
// the free command of the help tool.
#include "DeviceConfig.h"
#include "DeviceContext.h"
#include "ManagerClock.h"
#include "ManagerLog.h"
#include "ReplyParsers.h"
#include "RequestClasses.h"
#include "RequestTools.h"

#include <nuvcommon/Utils.h>

#include <nuvara/c/nuvara.h>

namespace {

// Passed with each fixed command below; the free command of SendCommandInfosRequest brings its own
// timeout instead.
constexpr int kTimeoutMs = 30000;

using replyparsers::recordText;

// A base-10 integer of the reply; 0 when it is not one or does not fit.
int integerOf(const QString& reply)
{
    return decimalReply(reply);
}

// One laminator module's fields of the lamination infos.
struct ModuleFields
{
    // These references point into the caller's LaminationInfos, so readModule writes straight into
    // the lam1 or lam2 members. Their order must match the two brace lists in
    // LaminationInfosRequest::doRequest: neighbours of the same type, such as t1 and t2, could be
    // swapped there without a compile error.
    bool& filmPresent;
    int& rr;
    QString& filmLabel;
    QString& filmRef;
    int& filmProgress;
    int& filmQty;
    int& t1;
    int& t2;
    int& rtr;
    QString& filmM3;
    QString& filmSerial;
    int& filmK7;
    QString& firmware;
    int& cleanPeriodicGlobal;
    int& cleanRemAdvised;
    int& cleanAdvised;
};

// Asks for one value at a time. A command that fails leaves its field as it was and the next ones
// are still sent; nothing is returned, so the caller cannot tell which fields were refreshed.
void readModule(DeviceContext& context, int module, const ModuleFields& fields)
{
    // For module 2 the prefix is "Clam;2;", so ask("Rfv") sends "Clam;2;Rfv".
    const QString tunnel = QStringLiteral("Clam;") + QString::number(module) + QLatin1Char(';');
    QString reply;
    // All the commands share one reply buffer, so an answer has to be stored before the next ask.
    const auto ask = [&](const char* command) {
        return doSendCommand(context, tunnel + QLatin1String(command), reply, kTimeoutMs);
    };
    if (ask("Rfv")) {
        fields.firmware = reply;
    }
    if (ask("Rr")) {
        fields.rr = integerOf(reply);
    }
    if (ask("Rrt;progress")) {
        fields.filmProgress = integerOf(reply);
    }
    if (ask("Rrt;label")) {
        fields.filmLabel = reply;
        // This error text comes as an ordinary answer and is still stored as the label; it just
        // does not mark a film as present. The flag is set to true here but not cleared, so
        // without a film it keeps the value it came in with.
        if (reply != QLatin1String("ERR RIB DETECTION")) {
            fields.filmPresent = true;
        }
    }
    if (ask("Rrt;ref")) {
        fields.filmRef = reply;
    }
    if (ask("Rrt;qty")) {
        fields.filmQty = integerOf(reply);
    }
    if (ask("Rs;T1")) {
        fields.t1 = integerOf(reply);
    }
    if (ask("Rs;T2")) {
        fields.t2 = integerOf(reply);
    }
    if (ask("Rtr;T")) {
        fields.rtr = integerOf(reply);
    }
    if (ask("Rrt;m3")) {
        fields.filmM3 = reply;
    }
    if (ask("Rrt;nuvsn")) {
        fields.filmSerial = reply;
    }
    if (ask("Rrt;k7")) {
        fields.filmK7 = integerOf(reply);
    }
    if (ask("Rco;clean;periodic_global")) {
        fields.cleanPeriodicGlobal = integerOf(reply);
    }
    if (ask("Rco;clean;rem_advised")) {
        fields.cleanRemAdvised = integerOf(reply);
    }
    if (ask("Rco;clean;advised")) {
        fields.cleanAdvised = integerOf(reply);
    }
}

} // namespace

// Takes the third blank-separated word: "AB CD 1.2 x" gives "1.2". When it returns false, version
// is left untouched.
bool scannerFirmwareOf(const QString& text, QString& version)
{
    // Two blanks guarantee three parts, which keeps at(2) in range. Empty parts are kept by split,
    // so two blanks in a row count as two separators.
    if (text.isEmpty() || text.count(QLatin1Char(' ')) < 2) {
        return false;
    }
    version = text.split(QLatin1Char(' ')).at(2);
    return true;
}

bool DeviceInfosRequest::doRequest(DeviceContext& context)
{
    nuvara_info_s info{};
    // One library call supplies the whole record; when it fails, the result object has not been
    // touched.
    if (nuvara_get_info(context._nuvaraContext, &info) != 0) {
        return false;
    }
    DeviceInfos& out = *_infos;
    out._name = recordText(info.name);
    // Derived from _name, so it has to follow the assignment above.
    out._displayName = Utils::handleDeviceDispName(out._name);
    out._firmwareVersion = recordText(info.firmwareVersion);
    out._serialNumber = recordText(info.serialNumber);
    out._printHeadKitNumber = recordText(info.printHeadKitNumber);
    out._hasFlip = info.hasFlip;
    out._hasEthernet = info.hasEthernet;
    out._hasWifi = info.hasWifi;
    out._hasLaminator = info.hasLaminator;
    out._hasLaminator2 = info.hasLaminator2;
    out._hasMagEnc = info.hasMagEnc;
    out._hasContactEnc = info.hasContactEnc;
    out._hasContactLessEnc = info.hasContactLessEnc;
    out._hasLcd = info.hasLcd;
    out._hasLisquel = info.hasLisquel;
    out._hasLock = info.hasLock;
    out._hasScanner = info.hasScanner;
    // An unreadable scanner version is only logged: the request goes on and _scannerFwVersion
    // keeps its earlier value.
    if (info.hasScanner && !scannerFirmwareOf(recordText(info.scannerFwVersion), out._scannerFwVersion)) {
        managerLog(Poco::Message::PRIO_ERROR,
                   QStringLiteral("[DeviceInfosRequest] Scanner FW unbranded version extraction FAILED!"));
    }
    out._zone = recordText(info.zone);
    out._lcdFwVersion = recordText(info.lcdFwVersion);
    // For model 0 no name is looked up and _modelName stays as it was.
    if (info.model != 0) {
        out._modelName = QString::fromUtf8(nuvara_get_model_name(info.model));
    }
    out._model = info.model;
    out._lcdGraphVersion = recordText(info.lcdGraphVersion);
    // A successful call still counts as a failed request when both texts are empty; either one
    // alone is enough. The other fields have been filled by then in both cases.
    return !out._firmwareVersion.isEmpty() || !out._serialNumber.isEmpty();
}

bool LaminationInfosRequest::doRequest(DeviceContext& context)
{
    // A named local, so that it lasts until the method returns and spans every command below; a
    // temporary would be destroyed at once.
    const ErrorManagmentRequester errorManagement(context);
    const int modules = GetLaminationNumber(context);
    // Only -1 is a failure. A count of 0 goes on, skips both modules, still asks "Rlpm" and
    // succeeds.
    if (modules == -1) {
        return false;
    }
    LaminationInfos& out = *_infos;
    out._laminatorCount = modules;
    // The two blocks are cumulative: a count of 2 runs both. A higher count is stored as it is,
    // but only modules 1 and 2 are read.
    if (modules >= 1) {
        readModule(context, 1,
                   {out._lam1FilmPresent, out._lam1Rr, out._lam1FilmLabel, out._lam1FilmRef,
                    out._lam1FilmProgress, out._lam1FilmQty, out._lam1T1, out._lam1T2, out._lam1Rtr,
                    out._lam1FilmM3, out._lam1FilmSerial, out._lam1FilmK7, out._lam1Firmware,
                    out._lam1CleanPeriodicGlobal, out._lam1CleanRemAdvised, out._lam1CleanAdvised});
    }
    if (modules >= 2) {
        readModule(context, 2,
                   {out._lam2FilmPresent, out._lam2Rr, out._lam2FilmLabel, out._lam2FilmRef,
                    out._lam2FilmProgress, out._lam2FilmQty, out._lam2T1, out._lam2T2, out._lam2Rtr,
                    out._lam2FilmM3, out._lam2FilmSerial, out._lam2FilmK7, out._lam2Firmware,
                    out._lam2CleanPeriodicGlobal, out._lam2CleanRemAdvised, out._lam2CleanAdvised});
    }
    QString reply;
    // Both "A" and "a" set the flag and any other answer clears it; a failed command leaves it
    // unchanged.
    if (doSendCommand(context, QStringLiteral("Rlpm"), reply, kTimeoutMs)) {
        out._lpmIsA = reply.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0;
    }
    // The result depends on the module count alone, so success does not mean that each single
    // value was answered.
    return true;
}

bool SendCmdLaminationRokRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    const int modules = GetLaminationNumber(context);
    // Here a count of 0 fails as well, unlike in LaminationInfosRequest: without a module there is
    // nothing that could be ready.
    if (modules <= 0) {
        return false;
    }
    bool ready = true;
    // Covers modules 1 and 2 at most, so a count of 3 still asks two. The loop does not stop at a
    // module that is not ready; the other one is asked all the same.
    for (int module = 1; module <= qMin(modules, 2); ++module) {
        QString reply;
        const QString command = QStringLiteral("Clam;") + QString::number(module) + QStringLiteral(";Rok");
        // The answer must be exactly "OK", case included.
        if (!doSendCommand(context, command, reply, kTimeoutMs) || reply != QLatin1String("OK")) {
            ready = false;
        }
    }
    return ready;
}

bool RetransfertProfilsRequest::doRequest(DeviceContext& context)
{
    constexpr int kAttempts = 5;
    const QString failure =
        QStringLiteral("[DeviceInfosRequest] Error while trying to retrieve retransfert card types");
    QString reply;
    bool answered = false;
    // Stops at the first answered try. Each failed try is followed by a 100 ms pause, the fifth
    // included, so a complete failure adds 500 ms to the time of the commands themselves.
    for (int attempt = 0; attempt < kAttempts && !answered; ++attempt) {
        answered = doSendCommand(context, QStringLiteral("Rcard;all"), reply, kTimeoutMs);
        if (!answered) {
            managerclock::pause(std::chrono::milliseconds(100));
        }
    }
    if (!answered) {
        managerLog(Poco::Message::PRIO_ERROR,
                   QStringLiteral("[RetransfertProfilsRequest] error sending command after 5 retries"));
        managerLog(Poco::Message::PRIO_ERROR, failure);
        return false;
    }
    // Only a failed command is retried; an answer that arrives but cannot be parsed fails the
    // request at once.
    if (!replyparsers::readRetransferProfiles(reply, _infos->_profils, _infos->_activeProfilId)) {
        managerLog(Poco::Message::PRIO_ERROR,
                   QStringLiteral("[RetransfertProfilsRequest] Error, invalid line length"));
        managerLog(Poco::Message::PRIO_ERROR, failure);
        return false;
    }
    return true;
}

namespace {

// Serves ribbon and film infos alike, as long as the class has members of these names. It leaves
// _type alone, because each caller judges the record's type by its own rule.
template <typename Infos>
void copyRibbonRecord(Infos& out, const nuvara_ribbon_s& record)
{
    out._description = recordText(record.description);
    out._zone = recordText(record.zone);
    out._capacity = record.capacity;
    out._remaining = record.remaining;
    out._progress = record.progress;
    out._productCode = recordText(record.productCode);
    out._batchNumber = record.batchNumber;
    out._buildAt = recordText(record.buildAt);
    out._serialNumber = recordText(record.serialNumber);
    out._internalCode = recordText(record.internalCode);
}

// The printer's error answer (no ribbon or film fitted, for one) is a valid
// outcome: the type -1 tells that nothing known is there.
constexpr int kPrinterErrorReply = -61;

} // namespace

bool CleanInfosRequest::doRequest(DeviceContext& context)
{
    nuvara_cleaning_s record{};
    if (nuvara_get_cleaning(context._nuvaraContext, &record) != 0) {
        return false;
    }
    CleanInfos& out = *_infos;
    out._cardCount = record.cardCount;
    out._totalCardCount = record.totalCardCount;
    out._cardCountBeforeWarning = record.cardCountBeforeWarning;
    out._cardCountBeforeWarrantyLost = record.cardCountBeforeWarrantyLost;
    out._cardCountAtLastCleaning = record.cardCountAtLastCleaning;
    out._regularCleaningCount = record.regularCleaningCount;
    out._advancedCleaningCount = record.advancedCleaningCount;
    out._warningThreshold = record.warningThreshold;
    out._warrantyLostThreshold = record.warrantyLostThreshold;
    out._printHeadUnderWarranty = record.printHeadUnderWarranty;
    // These models count no cards before a warning.
    for (const int model : {20, 22, 23, 26, 27, 28, 29}) {
        if (static_cast<int>(context._model) == model) {
            return true;
        }
    }
    // For the other models two zero countdowns mean failure, though the counters have already been
    // copied: 0 and 500 succeeds, 0 and 0 fails.
    return record.cardCountBeforeWarning != 0 || record.cardCountBeforeWarrantyLost != 0;
}

bool RibbonInfosRequest::doRequest(DeviceContext& context)
{
    nuvara_ribbon_s record{};
    const int rc = nuvara_get_ribbon(context._nuvaraContext, &record);
    // The type becomes -1 on each error, but only the code -61 counts as success. The other ribbon
    // fields are not reset, so they mean nothing while the type is -1 for this reason.
    if (rc != 0) {
        _infos->_type = -1;
        return rc == kPrinterErrorReply;
    }
    // A model missing from the map gets a default-constructed, empty entry, so whatever ribbon it
    // reports ends up as type -1.
    const DeviceConfig::ModelRibbons ribbons = DeviceConfig::_ribbons.value(context._model);
    // A ribbon not listed for this model loses only its type; its description, capacity and the
    // rest are still copied below.
    _infos->_type = ribbons.contains(static_cast<nuvara::Ribbon::Type>(record.type)) ? record.type : -1;
    copyRibbonRecord(*_infos, record);
    return true;
}

bool FilmInfosRequest::doRequest(DeviceContext& context)
{
    constexpr int kRetransferFilm = 2000;
    nuvara_ribbon_s record{};
    const int rc = nuvara_get_retransfer_film(context._nuvaraContext, &record);
    if (rc != 0) {
        _infos->_type = -1;
        return rc == kPrinterErrorReply;
    }
    copyRibbonRecord(*_infos, record);
    // The film is checked against one fixed type instead of a table per model: 2000 is kept,
    // anything else becomes -1 with the other fields still filled.
    _infos->_type = record.type == kRetransferFilm ? kRetransferFilm : -1;
    return true;
}

bool StatusInfosRequest::doRequest(DeviceContext& context)
{
    nuvara_major_state_e major{};
    nuvara_minor_state_e minor{};
    // Zero and above count as read for both calls here, whereas the other library calls in these
    // requests must return exactly 0.
    const bool stateRead = nuvara_get_state(context._nuvaraContext, &major, &minor) >= 0;
    nuvara_status_s status{};
    const bool statusRead = nuvara_status(context._nuvaraContext, &status) >= 0;
    if (stateRead) {
        _infos->_majorState = static_cast<qint32>(major);
        _infos->_minorState = static_cast<qint32>(minor);
    }
    // When the status read fails, _status keeps its old content, so this flag has to be checked
    // before using it.
    _infos->_statusValid = statusRead;
    if (statusRead) {
        _infos->_status = status;
    }
    // The state alone decides the result: a failed status read still gives success, with
    // _statusValid false.
    return stateRead;
}

bool SendCommandInfosRequest::doRequest(DeviceContext& context)
{
    // The same object carries the input (command and timeout) and the output (reply, flags and
    // error code).
    SendCommandInfos& command = *_infos;
    const int rc = doSendCommandWithErrorCode(context, command._command, command._reply, command._timeout);
    // A code above 0 means sent. Zero or a negative code is stored as the error code, which
    // otherwise stays as it was.
    command._commandSent = rc > 0;
    if (rc <= 0) {
        command._errorCode = rc;
    }
    // Success is judged by the reply, not by the code: a command that was sent but has an empty
    // reply fails with _commandSent true.
    command._commandSucceeded = !command._reply.isEmpty();
    return command._commandSucceeded;
}
