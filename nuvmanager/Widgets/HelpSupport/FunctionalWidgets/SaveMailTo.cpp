// The support report block: its buttons, its copies of the printer's data
// and the collection of the four advanced reads behind a progress dialog.
#include "SaveMailTo.h"

#include "DeviceHandler.h"
#include "InfosHandler.h"
#include "InfosHandlerContainer.h"
#include "NuvTranslatedControls.h"
#include "RibbonReal.h"

#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/NuvQt.h>
#include <nuvcommon/WindowedDialog.h>

#include <QBoxLayout>

namespace {

constexpr const char* kSaveKey = "Save as ...";
constexpr const char* kMailKey = "Send by email";

// Connects one command signal of the block to the printer's command handler
// of the type; false, and nothing connected, without a not-cached handler.
template <typename Command>
bool bindCommand(SaveMailTo* block, DeviceHandler& handler, GenericInfos::InfosType type,
                 void (SaveMailTo::*signal)(Command*))
{
    // qobject_cast gives null both for a null pointer and for a handler of another class, so one
    // test covers the two cases.
    auto* commands = qobject_cast<NotCachedInfosHandler*>(handler.getInfosHandlerContainer()[type]);
    if (commands == nullptr) {
        return false;
    }
    // With the handler as context object, Qt drops the connection when the handler is destroyed.
    QObject::connect(block, signal, commands,
                     [commands](Command* command) { commands->sendCommand(command); });
    return true;
}

} // namespace

SaveMailTo::SaveMailTo(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "", parent), _handler(handler)
{
    // The nine copies start as not valid, so data that was never received can be told from data
    // that was.
    for (GenericInfos* copy : std::initializer_list<GenericInfos*>{
             &_deviceInfos, &_ribbonInfos, &_laminationInfos, &_offlineInfos, &_filmInfos, &_advDevice,
             &_advCleaning, &_advIp, &_advSupport}) {
        copy->setValidData(false);
    }
    const DeviceConfig::ModelRibbons& supported = handler.getSupportedRibbons();
    for (auto it = supported.cbegin(); it != supported.cend(); ++it) {
        const QString name = RibbonReal::_toMarketingName.value(it.key());
        // A supported type without a marketing name still gets an entry, so the table covers all
        // the types in the list.
        _ribbonNames.insert(static_cast<int>(it.key()), name.isNull() ? QString(QLatin1String("")) : name);
    }
    setObjectName(QStringLiteral("saveAndSendEmail"));
    // The buttons must exist before setInternalConnections connects their clicks.
    SaveMailTo::setupWidget();
    setInternalConnections(handler);
    translateUi();
}

SaveMailTo::~SaveMailTo() = default;

void SaveMailTo::setupWidget()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 10, 0, 0);
    row->setSpacing(12);
    _saveButton = new NuvQPushButton(this, kSaveKey, false);
    _saveButton->setObjectName(QStringLiteral("saveAs"));
    _mailButton = new NuvQPushButton(this, kMailKey, false);
    _mailButton->setObjectName(QStringLiteral("sendByEmail"));
    for (NuvQPushButton* button : {_saveButton, _mailButton}) {
        button->setProperty("settingButton", true);
    }
    row->addWidget(_saveButton);
    NuvQt::addSpacing(row, 12);
    row->addWidget(_mailButton);
    row->addStretch(1);
    mainLayout()->addLayout(row);
}

void SaveMailTo::setInternalConnections(DeviceHandler& handler)
{
    using G = GenericInfos;
    for (const G::InfosType type :
         {G::IT_StatusInfos, G::IT_DeviceOfflineInfos, G::IT_DeviceInfos, G::IT_RibbonInfos,
          G::IT_LaminationInfos, G::IT_UIRibbonModeSettingInfos, G::IT_CleanInfos, G::IT_FilmInfos}) {
        connectSetting(handler, type, true);
    }
    // Each result is kept: askAdvancedInfos looks it up to know whether a command will find a
    // handler or has to be ended on the spot.
    _connected[AdvDevice] =
        bindCommand(this, handler, G::IT_SendCmdAdvancedDeviceInfos, &SaveMailTo::sendCommandAdvDevInfos);
    _connected[AdvCleaning] =
        bindCommand(this, handler, G::IT_SendCmdAdvancedCleaningInfos, &SaveMailTo::sendCommandAdvCleanInfos);
    _connected[AdvIp] =
        bindCommand(this, handler, G::IT_SendCmdAdvancedIpInfos, &SaveMailTo::sendCommandAdvIpInfos);
    _connected[AdvSupport] = bindCommand(this, handler, G::IT_SendCmdAdvancedSupportInfos,
                                         &SaveMailTo::sendCommandAdvSupportInfos);
    connect(_saveButton, &QPushButton::clicked, this, &SaveMailTo::SaveAsStart);
    connect(_mailButton, &QPushButton::clicked, this, &SaveMailTo::MailToStart);
}

void SaveMailTo::SaveAsStart()
{
    // The mode is stored because the answers arrive later; finish reads it to choose between the
    // mail and the file.
    _mailMode = false;
    askAdvancedInfos();
}

void SaveMailTo::MailToStart()
{
    _mailMode = true;
    askAdvancedInfos();
}

void SaveMailTo::GetStatusInfos(const GenericInfos& infos)
{
    // Infos of another class leave the flag as it was.
    if (const auto* status = qobject_cast<const StatusInfos*>(&infos)) {
        _printerOff = status->isPrinterOFF();
    }
}

void SaveMailTo::GetDeviceInfos(const GenericInfos& infos)
{
    // This slot and the four like it below keep a copy of the latest report, since a report can be
    // asked for long after the printer sent the data.
    _deviceInfos.setValidData(true);
    _deviceInfos.recopy(infos);
}

void SaveMailTo::GetRibbonInfos(const GenericInfos& infos)
{
    _ribbonInfos.setValidData(true);
    _ribbonInfos.recopy(infos);
}

void SaveMailTo::GetLaminationInfos(const GenericInfos& infos)
{
    _laminationInfos.setValidData(true);
    _laminationInfos.recopy(infos);
}

void SaveMailTo::GetDeviceOfflineInfos(const GenericInfos& infos)
{
    _offlineInfos.setValidData(true);
    _offlineInfos.recopy(infos);
}

void SaveMailTo::GetFilmInfos(const GenericInfos& infos)
{
    _filmInfos.setValidData(true);
    _filmInfos.recopy(infos);
}

// Starts one collection run: four commands go out, each answer passes through takeResult, and the
// last one leads to finish. With the printer off no command is created and finish follows at once.
void SaveMailTo::askAdvancedInfos()
{
    displayProgressDialog();
    // Cleared before the first send, because a command without a handler is marked as received
    // during this very call.
    for (bool& received : _received) {
        received = false;
    }
    if (_printerOff) {
        finish();
        return;
    }
    // A command the printer has no handler for would never answer: it ends
    // now, without data, and the report is made without its rows.
    auto* device = new SendCmdAdvancedDeviceInfos;
    // The options describe the printer and must be set before the command is handed over.
    device->_hasRetransferFilm = _handler.hasRetransferFilm();
    auto* cleaning = new SendCmdAdvancedCleaningInfos;
    cleaning->_hasExtendedCounters = _handler.hasExtendedCounters();
    auto* ip = new SendCmdAdvancedIpInfos;
    auto* support = new SendCmdAdvancedSupportInfos;
    support->_hasExtendedCounters = _handler.hasExtendedCounters();

    // The results are connected before anything is sent, so an answer that comes back during the
    // send is not lost.
    connect(device, &SendCmdAdvancedDeviceInfos::commandResultDone, this,
            &SaveMailTo::commandAdvDevInfosResult);
    connect(cleaning, &SendCmdAdvancedCleaningInfos::commandResultDone, this,
            &SaveMailTo::commandAdvCleanInfosResult);
    connect(ip, &SendCmdAdvancedIpInfos::commandResultDone, this, &SaveMailTo::commandAdvIpInfosResult);
    connect(support, &SendCmdAdvancedSupportInfos::commandResultDone, this,
            &SaveMailTo::commandAdvSupportInfosResult);

    // Each command takes one of two ways. With a handler it is handed over through the signal, and
    // takeResult disposes of it later. Without one it is deleted here and a null result is
    // reported, which still counts as an answer. If none of the four has a handler, the last send
    // completes the run before askAdvancedInfos returns.
    const auto send = [this](Advanced which, auto* command, auto signal, auto result) {
        if (_connected[which]) {
            emit(this->*signal)(command);
        } else {
            delete command;
            (this->*result)(nullptr);
        }
    };
    send(AdvDevice, device, &SaveMailTo::sendCommandAdvDevInfos, &SaveMailTo::commandAdvDevInfosResult);
    send(AdvCleaning, cleaning, &SaveMailTo::sendCommandAdvCleanInfos,
         &SaveMailTo::commandAdvCleanInfosResult);
    send(AdvIp, ip, &SaveMailTo::sendCommandAdvIpInfos, &SaveMailTo::commandAdvIpInfosResult);
    send(AdvSupport, support, &SaveMailTo::sendCommandAdvSupportInfos,
         &SaveMailTo::commandAdvSupportInfosResult);
}

void SaveMailTo::displayProgressDialog()
{
    // A dialog left from an earlier run is closed first, so two never stand on top of each other.
    closeProgressDialog();
    _progressDialog = new WindowedDialog(this, false, false, false, false);
    _progressDialog->setWindowFlags(_progressDialog->windowFlags() | Qt::Dialog);
    _progressDialog->setModal(true);
    _progressWidget = new NuvProgressWidget(true, 0, 100, false, _progressDialog);
    _progressDialog->addWidget(_progressWidget);
    _progressDialog->display();
}

void SaveMailTo::closeProgressDialog()
{
    if (_progressDialog != nullptr) {
        _progressDialog->close();
        // Deletion waits for the event loop, as this can run inside the signal of a command that
        // has just answered.
        _progressWidget->deleteLater();
        _progressDialog->deleteLater();
    }
    _progressDialog = nullptr;
    _progressWidget = nullptr;
}

void SaveMailTo::takeResult(Advanced which, GenericSendCmdInfos* received, GenericSendCmdInfos& copy)
{
    // Made invalid first, so that a null result does not leave the data of an earlier run looking
    // current.
    copy.setValidData(false);
    if (received != nullptr) {
        copy.recopy(*received);
        copy.setValidData(true);
        // The two flags are saved apart because the received object is about to be deleted.
        _advFlags[which] = {received->_commandSent, received->_commandSucceeded};
        // The handler is done with the object once it reported it.
        received->deleteLater();
    }
    // Marked only after the copy is complete: finishIfPossible may go straight on to the report,
    // which needs the data.
    _received[which] = true;
    finishIfPossible();
}

// The four result slots differ only in the place and the copy they pass to takeResult; a null
// pointer means that the command had no handler.
void SaveMailTo::commandAdvDevInfosResult(SendCmdAdvancedDeviceInfos* infos)
{
    takeResult(AdvDevice, infos, _advDevice);
}

void SaveMailTo::commandAdvCleanInfosResult(SendCmdAdvancedCleaningInfos* infos)
{
    takeResult(AdvCleaning, infos, _advCleaning);
}

void SaveMailTo::commandAdvIpInfosResult(SendCmdAdvancedIpInfos* infos)
{
    takeResult(AdvIp, infos, _advIp);
}

void SaveMailTo::commandAdvSupportInfosResult(SendCmdAdvancedSupportInfos* infos)
{
    takeResult(AdvSupport, infos, _advSupport);
}

bool SaveMailTo::usable(Advanced which, const GenericSendCmdInfos& copy) const
{
    // A command that was sent but failed has valid data and done set, yet succeeded is false, so
    // its copy is not usable. Validity is tested first, because after a null result the flags
    // still hold those of an earlier run.
    return copy.isValidData() && _advFlags[which].done && _advFlags[which].succeeded;
}

void SaveMailTo::finishIfPossible()
{
    // The answers may come in any order: after three of the four this returns, and the fourth goes
    // on to finish.
    for (const bool received : _received) {
        if (!received) {
            return;
        }
    }
    finish();
}

void SaveMailTo::finish()
{
    // The modal dialog goes first, so it no longer holds the input while the chosen finishing step
    // runs.
    closeProgressDialog();
    if (_mailMode) {
        MailToFinish();
    } else {
        SaveAsFinish();
    }
    // Cleared again so that a single answer after the end cannot complete the old set and start a
    // second report.
    for (bool& received : _received) {
        received = false;
    }
}
