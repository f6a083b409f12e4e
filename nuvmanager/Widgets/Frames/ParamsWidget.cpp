/*
 * Runs the settings menu of one printer: refresh, restore defaults, import, export and
 * synchronization. Import and synchronization finish later, in importDone and
 * syncParametersResult, while export runs straight through in saveParameters. The settings slots
 * keep _extraOptions current; export writes that table into the file, and import merges the file's
 * entries into it and sends them back as settings. One progress dialog serves every action that
 * shows one, and closeAndDeleteProgressDialog ends it together with the confirmation dialogs.
 * Widgets are touched in the GUI thread only; the import task works on copied strings.
 */
#include "ParamsWidget.h"

#include "CentralWidget.h"
#include "DeviceHandler.h"
#include "InfosHandler.h"
#include "ManagerLog.h"
#include "ManagerTimer.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "ParameterFile.h"
#include "SettingInfos.h"
#include "WarnDialogWidget.h"

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/c/nuvara_settings.h>
#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/WindowedDialog.h>

#include <QBoxLayout>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPixmap>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <array>
#include <memory>

namespace {

// How long a refresh or a restore may keep the progress dialog up before onRestoreTimeout closes
// it.
constexpr std::chrono::milliseconds kProgressTimeout{30000};
// These keys are used both in _extraOptions and in the exported files. With a changed key,
// importDone would no longer recognise the entry of a file written before.
constexpr const char* kKeySpeedMode = "SpeedMode";
constexpr const char* kKeyCardOutputSide = "CardOutputSide";
constexpr const char* kKeyFrontImage = "Varnish_FImagePath";
constexpr const char* kKeyBackImage = "Varnish_BImagePath";

// The failures shown to the operator (translation keys of "ParamsWidget").
constexpr const char* kNoSettings = "The settings of this printer are not available.";
constexpr const char* kExportPullFailed =
    "Some settings could not be read: the file holds their default values.";
constexpr const char* kExportWriteFailed = "The parameter file could not be written.";
constexpr const char* kImportPullFailed =
    "Some settings could not be read before the import: those the file leaves out were saved with their "
    "default values.";
constexpr const char* kImportReadFailed =
    "The file could not be read as a parameter file: nothing was imported.";
constexpr const char* kImportPushFailed = "The imported settings could not be saved.";

// The handle of a printer's settings, deleted with its owner.
struct SettingsHandle
{
    // The handle may come back null, so users test ctx before working with it. The temporary UTF-8
    // text lives until the call has returned.
    explicit SettingsHandle(const QString& printer)
        : ctx(NuvSettings_Create(printer.toUtf8().constData(), nullptr))
    {
    }
    ~SettingsHandle() { NuvSettings_Delete(ctx); }
    // A copy would hold the same handle, and the two destructors would delete it twice.
    SettingsHandle(const SettingsHandle&) = delete;
    SettingsHandle& operator=(const SettingsHandle&) = delete;
    nuvsettings_ctx* ctx;
};

// Runs in the pool's thread, so it uses nothing but its arguments and hands everything back in the
// result. The order is pull, import, push: the file's values are laid over the current ones, and
// the whole is then written back.
ParamsWidget::ImportResult runImport(const QString& printer, const QString& path)
{
    ParamsWidget::ImportResult result;
    const SettingsHandle settings(printer);
    if (settings.ctx == nullptr) {
        result.failure = kNoSettings;
        return result;
    }
    NuvSettings_SelectReaders(settings.ctx, NUVSETTINGS_CONNECTOR_DRIVER);
    // A setting that could not be read keeps its default: the settings the
    // file leaves out are written back with it, which the operator is told.
    const bool pulled = NuvSettings_Pull(settings.ctx);
    std::array<nuvsettings_option_s, parameterfile::kMaxImportedOptions> records{};
    const int found = NuvSettings_ImportFile2(settings.ctx, path.toUtf8().constData(), records.data(),
                                              static_cast<int>(records.size()));
    // A negative count means the file could not be read. Returning here, before the push, leaves
    // the saved settings as they were.
    if (found < 0) {
        result.failure = kImportReadFailed;
        return result;
    }
    // The count may exceed what the array holds, so it is cut before reading: with 40 found, only
    // the 32 records present are converted.
    result.options =
        parameterfile::fromRecords(records.data(), std::min(found, parameterfile::kMaxImportedOptions));
    result.pushed = NuvSettings_Push(settings.ctx);
    // A failed push outranks a failed pull, as only one message is shown. After a failed pull and
    // a good push the result carries both pushed = true and a failure text.
    if (!result.pushed) {
        result.failure = kImportPushFailed;
    } else if (!pulled) {
        result.failure = kImportPullFailed;
    }
    return result;
}

// Returns a reference into the given infos, or to a static empty string for another type, so the
// caller must not keep it longer than the infos.
const QString& stringValue(const GenericInfos& infos)
{
    static const QString none;
    const auto* text = dynamic_cast<const StringSettingInfos*>(&infos);
    return text != nullptr ? text->_value : none;
}

// Another type of infos reads as 0, which GetSpeedMode then stores as "PREMIUM".
int intValue(const GenericInfos& infos)
{
    const auto* number = dynamic_cast<const IntSettingInfos*>(&infos);
    return number != nullptr ? number->_value : 0;
}

} // namespace

ParamsWidget::ParamsWidget(DeviceHandler& handler, QWidget* parent)
    : ConnectedQWidget(handler, parent), _handler(&handler)
{
    // Must come first: the connections below use the buttons and dialogs created there.
    setupWidget();

    InfosHandler* sync = handler.getInfosHandlerContainer()[GenericInfos::IT_SyncParameters];
    // The cast gives null both for a missing handler and for one of another kind; the
    // synchronization signal is connected only to the expected kind.
    if (qobject_cast<NotCachedInfosHandler*>(sync) != nullptr) {
        connect(this, &ParamsWidget::sendSyncParameters, sync, &InfosHandler::sendCommand);
    }
    for (const GenericInfos::InfosType type :
         {GenericInfos::IT_DisplayAdvancedModeSettingInfos, GenericInfos::IT_SpeedModeSettingInfos,
          GenericInfos::IT_DuplexSettingInfos, GenericInfos::IT_Varnish_FImagePathSettingInfos,
          GenericInfos::IT_Varnish_BImagePathSettingInfos, GenericInfos::IT_StatusInfos}) {
        connectSetting(handler, type, true);
    }
    // Only a printer with this option gets the connection, so on others the key enters
    // _extraOptions only through an imported file.
    if (handler.hasCardOutputSide()) {
        connectSetting(handler, GenericInfos::IT_CardOutputSideSettingInfos, true);
    }
    connect(&handler, &DeviceHandler::onPrinterWakeUp, this, &ParamsWidget::closeAndDeleteProgressDialog);
    connect(this, &ParamsWidget::askUpdateAllInfos, &handler, &DeviceHandler::refreshRealSettings);

    connect(_refreshButton, &QPushButton::clicked, this, &ParamsWidget::refreshAllSettings);
    connect(_exportButton, &QPushButton::clicked, this, &ParamsWidget::saveParameters);

    connect(_restoreButton, &QPushButton::clicked, this, [this] {
        emit closeOptionsMenu();
        _restoreDialog->display();
    });
    connect(_restoreWidget, &WarnDialogWidget::cancel, _restoreDialog, &QDialog::close);
    connect(_restoreWidget, &WarnDialogWidget::restoreDefault, this, &ParamsWidget::restoreSettingsToDefault);

    // The import goes through up to two confirmations. This dialog leads to
    // checkVersionLoadParams, which picks the file and either imports it or shows the version
    // dialog, whose own consent goes directly to loadParameters.
    connect(_importButton, &QPushButton::clicked, this, [this] {
        emit closeOptionsMenu();
        _loadDialog->display();
    });
    connect(_loadWidget, &WarnDialogWidget::cancel, _loadDialog, &QDialog::close);
    connect(_loadWidget, &WarnDialogWidget::loadParams, this, &ParamsWidget::checkVersionLoadParams);

    connect(_checkVersionWidget, &WarnDialogWidget::cancel, _checkVersionDialog, &QDialog::close);
    connect(_checkVersionWidget, &WarnDialogWidget::loadParams, this, &ParamsWidget::loadParameters);

    connect(_syncButton, &QPushButton::clicked, this, [this] {
        emit closeOptionsMenu();
        _syncDialog->display();
    });
    connect(_syncWidget, &WarnDialogWidget::cancel, _syncDialog, &QDialog::close);
    connect(_syncWidget, &WarnDialogWidget::syncParams, this, &ParamsWidget::syncWithPrinter);

    _pool = new QThreadPool(this);
    // A single thread keeps imports one after the other, and the private pool lets the destructor
    // wait for this widget's task alone.
    _pool->setMaxThreadCount(1);
    _restoreTimer = new ManagerTimer(this);
    _restoreTimer->setInterval(kProgressTimeout);
    connect(_restoreTimer, &ManagerTimer::timeout, this, &ParamsWidget::onRestoreTimeout);
    // The watcher belongs to this widget's thread, so importDone runs there and not in the pool,
    // and may touch widgets.
    connect(&_importWatcher, &QFutureWatcher<ImportResult>::finished, this, &ParamsWidget::importDone);
}

ParamsWidget::~ParamsWidget()
{
    // The task works on copies of its own; its end is no longer taken.
    _importWatcher.disconnect(this);
    // Blocks until a running import has ended, so closing the window during one can take a while.
    _pool->waitForDone();
}

// The dialog belongs to this widget, starts hidden and is modal. It is built once and then shown
// and closed as often as needed.
WindowedDialog* ParamsWidget::makeConfirmation(WarnDialogWidget* widget, const char* dialogName)
{
    auto* dialog = new WindowedDialog(this, false, false, false, false);
    dialog->setObjectName(QString::fromLatin1(dialogName));
    dialog->setWindowFlags(dialog->windowFlags() | Qt::Dialog);
    dialog->setModal(true);
    dialog->addWidget(widget);
    dialog->hide();
    return dialog;
}

void ParamsWidget::setupWidget()
{
    setObjectName(QStringLiteral("paramsDialog"));
    QBoxLayout* main = addMainVLayout();
    main->setContentsMargins(10, 0, 10, 0);
    main->setSpacing(1);

    const auto button = [this](const char* key, const char* name) {
        auto* b = new NuvQPushButton(this, key, false);
        b->setObjectName(QString::fromLatin1(name));
        b->setProperty("advSettingsBt", true);
        return b;
    };
    _refreshButton =
        button("QVL2_Manager_PrinterSettings_SettingsMgt_RefreshSettings", "updateSettingsButton");
    _restoreButton = button("Restore default settings", "restoreDefaultButton");
    _importButton = button("QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettingsBtn", "loadParamsButton");
    _exportButton = button("QVL2_Manager_PrinterSettings_SettingsMgt_ExportSettingsBtn", "saveParamsButton");
    _syncButton =
        button("QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettingsBtn", "syncParamsButton");

    // The line and its spacing sit in a widget of their own so that GetDisplayAdvancedMode can
    // hide them together with the entries below.
    _separator = new QWidget(this);
    auto* separatorLayout = new QVBoxLayout(_separator);
    separatorLayout->setContentsMargins(0, 0, 0, 0);
    separatorLayout->setSpacing(0);
    separatorLayout->addSpacing(5);
    separatorLayout->addWidget(NuvQWidget::createLine());
    separatorLayout->addSpacing(5);

    // The order of this list is the order of the entries in the menu.
    for (QWidget* entry : {static_cast<QWidget*>(_refreshButton), static_cast<QWidget*>(_restoreButton),
                           _separator, static_cast<QWidget*>(_importButton),
                           static_cast<QWidget*>(_exportButton), static_cast<QWidget*>(_syncButton)}) {
        main->addWidget(entry);
    }

    _restoreWidget = new WarnDialogWidget(WarnDialogWidget::RestoreDefault);
    _restoreWidget->setObjectName(QStringLiteral("restoreToDefaulWidget"));
    _restoreDialog = makeConfirmation(_restoreWidget, "restoreToDefaultDialog");
    _loadWidget = new WarnDialogWidget(WarnDialogWidget::LoadParams);
    _loadWidget->setObjectName(QStringLiteral("loadParamsWidget"));
    _loadDialog = makeConfirmation(_loadWidget, "loadParamsDialog");
    _checkVersionWidget = new WarnDialogWidget(WarnDialogWidget::CheckVersion);
    _checkVersionWidget->setObjectName(QStringLiteral("loadCheckVersionParamsWidget"));
    _checkVersionDialog = makeConfirmation(_checkVersionWidget, "loadCheckVersionParamsDialog");
    _syncWidget = new WarnDialogWidget(WarnDialogWidget::SyncParams);
    _syncWidget->setObjectName(QStringLiteral("syncParamsWidget"));
    _syncDialog = makeConfirmation(_syncWidget, "syncParamsDialog");
}

bool ParamsWidget::isRestoreTimerActive() const
{
    return _restoreTimer->isActive();
}

// Maps a WarnDialogWidget kind to its dialog, and gives null for any other value.
// confirmationWidget does the same for the content, so a new kind needs a case in both.
WindowedDialog* ParamsWidget::confirmationDialog(int type) const
{
    switch (type) {
    case WarnDialogWidget::RestoreDefault:
        return _restoreDialog;
    case WarnDialogWidget::CheckVersion:
        return _checkVersionDialog;
    case WarnDialogWidget::LoadParams:
        return _loadDialog;
    case WarnDialogWidget::SyncParams:
        return _syncDialog;
    default:
        return nullptr;
    }
}

WarnDialogWidget* ParamsWidget::confirmationWidget(int type) const
{
    switch (type) {
    case WarnDialogWidget::RestoreDefault:
        return _restoreWidget;
    case WarnDialogWidget::CheckVersion:
        return _checkVersionWidget;
    case WarnDialogWidget::LoadParams:
        return _loadWidget;
    case WarnDialogWidget::SyncParams:
        return _syncWidget;
    default:
        return nullptr;
    }
}

void ParamsWidget::GetDisplayAdvancedMode(const GenericInfos& infos)
{
    const auto* flag = dynamic_cast<const BoolSettingInfos*>(&infos);
    // Infos of another type count as the basic display. Refresh and restore are not in the list
    // below and so stay visible in both displays.
    const bool advanced = flag != nullptr && flag->_value;
    for (QWidget* w : {_separator, static_cast<QWidget*>(_importButton), static_cast<QWidget*>(_exportButton),
                       static_cast<QWidget*>(_syncButton)}) {
        w->setVisible(advanced);
    }
}

void ParamsWidget::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    if (status == nullptr) {
        return;
    }
    // Remembered for restoreSettingsToDefault, which resets one group of settings only while the
    // printer is on.
    _printerOn = !status->isPrinterOFF();
    _syncButton->setEnabled(status->_majorState != 0);
}

void ParamsWidget::GetSpeedMode(const GenericInfos& infos)
{
    // Stored as text because the file's records hold text: 0 becomes "PREMIUM", any other number
    // "FAST". importDone turns "FAST" back into true.
    _extraOptions.insert(QString::fromLatin1(kKeySpeedMode),
                         intValue(infos) != 0 ? QStringLiteral("FAST") : QStringLiteral("PREMIUM"));
}

void ParamsWidget::GetCardOutputSide(const GenericInfos& infos)
{
    _extraOptions.insert(QString::fromLatin1(kKeyCardOutputSide), QString::number(intValue(infos)));
}

void ParamsWidget::storeImagePath(const QString& key, const GenericInfos& infos)
{
    const QString& path = stringValue(infos);
    // An empty path or one whose file is gone is ignored, and the path stored earlier, if there is
    // one, stays in the table.
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        _extraOptions.insert(key, path);
    }
}

void ParamsWidget::GetVarnish_FImagePath(const GenericInfos& infos)
{
    storeImagePath(QString::fromLatin1(kKeyFrontImage), infos);
}

void ParamsWidget::GetVarnish_BImagePath(const GenericInfos& infos)
{
    storeImagePath(QString::fromLatin1(kKeyBackImage), infos);
}

void ParamsWidget::createAndDisplayProgress(QWidget* parent)
{
    // A dialog already on screen is kept and the new request changes nothing, so two actions share
    // it and the first to finish closes it.
    if (_progressDialog != nullptr) {
        return;
    }
    // There is no progress dialog at this point, so this call only closes the confirmation dialogs
    // before the progress appears.
    closeAndDeleteProgressDialog();
    _progressDialog = new WindowedDialog(parent, false, false, false, false);
    _progressDialog->setObjectName(QStringLiteral("progressDialog"));
    _progressDialog->setWindowFlags(_progressDialog->windowFlags() | Qt::Dialog);
    _progressDialog->setModal(true);
    _progressWidget = new NuvProgressWidget(true, 0, 100, false, nullptr);
    _progressDialog->addWidget(_progressWidget);
    _progressDialog->display();
}

void ParamsWidget::closeAndDeleteProgressDialog()
{
    if (_progressDialog != nullptr) {
        _progressDialog->close();
        // deleteLater and not delete, because this method also runs from slots while events of
        // these objects may still be pending. The pointers are cleared at once, so a second call
        // skips this block and the next action builds a new dialog.
        _progressWidget->deleteLater();
        _progressDialog->deleteLater();
        _progressWidget = nullptr;
        _progressDialog = nullptr;
    }
    // Done even without a progress dialog: whichever way an action ends, its confirmation is
    // closed too.
    _restoreDialog->close();
    _checkVersionDialog->close();
    _loadDialog->close();
    _syncDialog->close();
}

void ParamsWidget::onRestoreTimeout()
{
    closeAndDeleteProgressDialog();
}

void ParamsWidget::refreshAllSettings()
{
    createAndDisplayProgress(this);
    _handler->refreshAllSettings();
    // Nothing here reports the end of a refresh, so the timer limits how long the dialog stays.
    // Import and synchronization do not start it; they close the dialog with their result.
    _restoreTimer->start();
}

void ParamsWidget::restoreSettingsToDefault()
{
    createAndDisplayProgress(_restoreWidget);
    _restoreTimer->start();
    // The resets are made twice, each pass ending with a reload of the QSettings. The progress
    // dialog and its timer are started before them.
    for (int pass = 0; pass < 2; ++pass) {
        _handler->resetToDefaultRealSettings();
        _handler->resetToDefaultUISettings();
        _handler->refreshQSettings();
    }
    if (_printerOn) {
        _handler->resetToDefaultFakeSettings();
    }
}

void ParamsWidget::saveParameters()
{
    QString path = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save Data parameters"), QString(),
                                                QStringLiteral("dat files (*.dat)"));
    // An empty path means that the operator cancelled.
    if (path.isEmpty()) {
        return;
    }
    // The test is case-sensitive: "office" becomes "office.dat" and "office.DAT" becomes
    // "office.DAT.dat".
    if (!path.endsWith(QStringLiteral(".dat"))) {
        path += QStringLiteral(".dat");
    }
    const SettingsHandle settings(_handler->getDeviceName());
    if (settings.ctx == nullptr) {
        managerLog(Poco::Message::PRIO_WARNING,
                   QStringLiteral("Settings export to %1 FAILED: no settings for printer %2")
                       .arg(path, _handler->getDeviceName()));
        showFailure(kNoSettings);
        return;
    }
    QStringList skipped;
    const std::vector<nuvsettings_option_s> records = parameterfile::toRecords(_extraOptions, &skipped);
    // A left-out option does not stop the export; it is only logged, without a message to the
    // operator.
    for (const QString& key : std::as_const(skipped)) {
        managerLog(
            Poco::Message::PRIO_WARNING,
            QStringLiteral("Settings export: extra option %1 left out, its value is longer than %2 bytes")
                .arg(key)
                .arg(parameterfile::kMaxOptionBytes));
    }
    // A setting that could not be read is exported with its default value.
    const bool pulled = NuvSettings_Pull(settings.ctx);
    if (!pulled) {
        managerLog(Poco::Message::PRIO_WARNING,
                   QStringLiteral("Settings export to %1: some settings could not be read").arg(path));
    }
    // Tried even after a failed pull. If the writing fails too, that message takes precedence,
    // since there is then no file to speak of.
    if (!NuvSettings_ExportFile2(settings.ctx, path.toUtf8().constData(), records.data(),
                                 static_cast<int>(records.size()))) {
        managerLog(Poco::Message::PRIO_WARNING,
                   QStringLiteral("Settings export to %1 FAILED: the file could not be written").arg(path));
        showFailure(kExportWriteFailed);
    } else if (!pulled) {
        showFailure(kExportPullFailed);
    }
}

void ParamsWidget::checkVersionLoadParams()
{
    // Kept in a member because the version dialog may come in between: loadParameters reads it
    // only after the operator has agreed, and importDone names it in the log.
    _importPath = QFileDialog::getOpenFileName(nullptr, QStringLiteral("Data parameters"), QString(),
                                               QStringLiteral("dat files (*.dat)"));
    if (_importPath.isEmpty() || !QFileInfo::exists(_importPath)) {
        return;
    }
    QFile file(_importPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return;
    }
    const QString fileVersion = parameterfile::settingsVersion(file.readAll());
    if (parameterfile::sameRelease(QString::fromLatin1(nuvara_version()), fileVersion)) {
        loadParameters();
        return;
    }
    _loadDialog->close();
    _checkVersionDialog->display();
}

void ParamsWidget::loadParameters()
{
    // The watcher follows one import at a time; a request made meanwhile is dropped.
    if (_importWatcher.isRunning()) {
        return;
    }
    createAndDisplayProgress(_loadWidget);
    // The task gets copies, so it needs neither the handler nor this widget while it runs.
    const QString printer = _handler->getDeviceName();
    const QString path = _importPath;
    _importWatcher.setFuture(QtConcurrent::run(_pool, [printer, path] { return runImport(printer, path); }));
}

void ParamsWidget::importDone()
{
    const ImportResult result = _importWatcher.result();
    // An entry of the file replaces the one with the same key. Keys the file leaves out keep their
    // present value, and unknown ones stay in the table and go into the next export.
    for (auto it = result.options.cbegin(); it != result.options.cend(); ++it) {
        _extraOptions.insert(it.key(), it.value());
    }
    if (result.pushed) {
        emit askUpdateAllInfos();
        // Runs over the whole table and not just the imported entries, so an option missing from
        // the file is sent again with its present value.
        for (auto it = _extraOptions.cbegin(); it != _extraOptions.cend(); ++it) {
            if (it.key() == QLatin1String(kKeySpeedMode)) {
                // Only the exact text "FAST" gives true; any other text, "fast" included, gives
                // false.
                emit SetSpeedMode(NuvVariant(it.value() == QLatin1String("FAST")));
            } else if (it.key() == QLatin1String(kKeyCardOutputSide)) {
                emit SetCardOutputSide(NuvVariant(it.value().toInt()));
            } else if (it.key() == QLatin1String(kKeyFrontImage)) {
                emit SetVarnish_FImagePath(NuvVariant(it.value()));
            } else if (it.key() == QLatin1String(kKeyBackImage)) {
                emit SetVarnish_BImagePath(NuvVariant(it.value()));
            }
        }
    }
    // Closed before the failure message appears, as both dialogs are modal.
    closeAndDeleteProgressDialog();
    // Not the opposite of pushed: an import that was saved after an incomplete pull also has a
    // message to show.
    if (result.failure != nullptr) {
        managerLog(Poco::Message::PRIO_WARNING, QStringLiteral("Settings import of %1: %2")
                                                    .arg(_importPath, QString::fromLatin1(result.failure)));
        showFailure(result.failure);
    }
    emit importFinished(result.pushed);
}

void ParamsWidget::syncWithPrinter()
{
    // Created without a parent; syncParametersResult disposes of it once the result is in.
    auto* command = new SyncParameters;
    createAndDisplayProgress(this);
    // The focus is moved first, because disabling the button that holds it would let Qt pass it on
    // to another widget.
    _exportButton->setFocus();
    _syncButton->setEnabled(false);
    // Connected before the command is sent, so that a result arriving at once is not missed.
    connect(command, &SyncParameters::commandResultDone, this, &ParamsWidget::syncParametersResult);
    emit sendSyncParameters(command);
}

void ParamsWidget::syncParametersResult(GenericInfos* infos)
{
    if (auto* command = dynamic_cast<SyncParameters*>(infos)) {
        _syncButton->setEnabled(true);
        // A failed synchronization is only logged; the dialog closes as it does after a success.
        if (!command->_commandSucceeded) {
            managerLog(Poco::Message::PRIO_WARNING,
                       QStringLiteral("Settings synchronization with printer FAILED!"));
        }
        // The slot is called from the command's own signal, so the object must outlive this call.
        command->deleteLater();
    }
    closeAndDeleteProgressDialog();
}

// Builds the dialog on the first failure and reuses it afterwards, changing only the text. The key
// must be one of the translation keys of the "ParamsWidget" context.
void ParamsWidget::showFailure(const char* key)
{
    if (_failureDialog == nullptr) {
        _failureDialog = new WindowedDialog(this, false, false, false, false);
        _failureDialog->setObjectName(QStringLiteral("paramsFailureDialog"));
        _failureDialog->setWindowFlags(_failureDialog->windowFlags() | Qt::Dialog);
        _failureDialog->setModal(true);
        auto* content = new NuvQWidget(nullptr);
        content->setTradFixedContext("ParamsWidget");
        QBoxLayout* layout = content->addMainVLayout();
        layout->setContentsMargins(15, 0, 15, 5);
        content->setFixedWidth(580);
        auto* icon = new NuvQLabelImage(content);
        icon->setPixmap(QPixmap(QStringLiteral(":/icons/statusWarning.png"))
                            .scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        icon->setObjectName(QStringLiteral("iconTypeLabel"));
        _failureText = new NuvQLabel(content, key, "ParamsWidget");
        _failureText->setWordWrap(true);
        _failureText->setObjectName(QStringLiteral("textDialogLabel"));
        auto* ok = new NuvQPushButton(content, "ParamsWidget", "OK");
        ok->setObjectName(QStringLiteral("retryButton"));
        ok->setProperty("highlight", true);
        connect(ok, &QPushButton::clicked, _failureDialog, &QDialog::close);
        auto* header = new QHBoxLayout;
        header->addWidget(icon, 0, Qt::AlignTop);
        header->addSpacing(8);
        header->addWidget(_failureText, 1);
        auto* buttons = new QHBoxLayout;
        buttons->setContentsMargins(0, 20, 0, 0);
        buttons->addStretch();
        buttons->addWidget(ok);
        layout->addLayout(header);
        layout->addLayout(buttons);
        _failureDialog->addWidget(content);
    } else {
        _failureText->setTextTR(key);
    }
    _failureDialog->display();
}
