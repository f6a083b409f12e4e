/*
 * Shows the suite's version, the firmware versions of the printer and its modules, the computer
 * and the linked libraries, and runs the update check. The constructor lays out the rows, connects
 * them and then sets the button texts, in that order, because the later steps use the widgets made
 * by the first. Reports from the device then fill the values and set four presence flags that
 * decide which update buttons are visible. An update check sets a preference key to 1, waits on a
 * pool thread until it reads 0, and returns to the GUI thread through a future watcher.
 */
#include "SoftwareVersionInfo.h"

#include "WizardManager.h"

#include "BlockingTasks.h"
#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "ManagerClock.h"
#include "NuvQLabelNoTr.h"
#include "NuvTranslatedControls.h"
#include "TranslationTuple.h"

#include <nuvara/com/NuvService.h>
#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/NuvQWidget.h>
#include <nuvcommon/NuvaraHTMLGenerator.h>
#include <nuvcommon/NuvaraInstallInfos.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvcore/SuiteVersion.h>

#include <Poco/Environment.h>
#include <lcms2.h>
#include <libusb.h>
#include <openssl/crypto.h>

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QSysInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The suite version and build number of this program.
constexpr const char* kSuiteVersion = nuvcore::suite::kVersion;
constexpr const char* kSuiteBuild = nuvcore::suite::kBuild;
// The suite's line: its version, build number and installation type.
constexpr const char* kSuiteLine = QT_TRANSLATE_NOOP("SoftwareVersionInfo", "%1 (build %2) - %3");
// The version of the fonts the suite ships.
constexpr const char* kGoogleFontsVersion = "4.0.0";

// setupWidget() pairs each row with the component at the same index: the file becomes the link's
// target and the object name goes to the link.
struct LicenceRow
{
    const char* name;
    PathManager::Entity file;
    const char* objectName;
};

// In the order of components().
constexpr LicenceRow kLicences[] = {
    {"Google Fonts", PathManager::LICENSE_GOOGLEFONTS_FILE, "googleFontsLicense"},
    {"libusb", PathManager::LICENSE_LIBUSB_FILE, "libusbLicense"},
    {"Little CMS", PathManager::LICENSE_LITTLECMS_FILE, "littleCmsLicense"},
    {"OpenSSL", PathManager::LICENSE_OPENSSL_FILE, "openSslLicense"},
    {"Poco", PathManager::LICENSE_POCO_FILE, "pocoLicense"},
    {"Qt", PathManager::LICENSE_QT_FILE, "qtLicense"},
};

// The launch slots pass plain numbers that must match WizardManager::WizardType, because the cast
// takes them without a check.
void openWizard(int type)
{
    WizardManager::staticActivateWizard(static_cast<WizardManager::WizardType>(type));
}

QLabel* sectionTitle(QWidget* parent, const char* key)
{
    auto* title = new NuvQLabel(parent, key, "");
    title->setObjectName(QStringLiteral("titleSectionLabel"));
    title->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    return title;
}

} // namespace

SoftwareVersionInfo::SoftwareVersionInfo(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Software versions", parent), _handler(handler)
{
    setObjectName(QStringLiteral("softwareVersionsTab"));
    // Must come first: the next two calls use the buttons created here, and a pointer left null
    // tells them that a row or button was not made.
    SoftwareVersionInfo::setupWidget();
    setConnection(handler);
    SoftwareVersionInfo::translateUi();
}

SoftwareVersionInfo::~SoftwareVersionInfo()
{
    // The task sees the flag after its current pause and ends; its outcome
    // goes nowhere.
    if (_cancelCheck) {
        // The task holds its own shared_ptr to the flag, so the flag outlives this object for as
        // long as the task reads it.
        _cancelCheck->store(true);
    }
}

// The order and the number of entries must match kLicences, which setupWidget() reads with the
// same index.
QList<SoftwareVersionInfo::Component> SoftwareVersionInfo::components()
{
    const libusb_version* usb = libusb_get_version();
    // Only two parts are shown: 2131 gives 2131 / 1000 = 2 and 131 / 10 = 13, so "2.13", and the
    // last digit is dropped.
    const int cms = cmsGetEncodedCMMversion();
    // Poco packs one part per byte from the top: 0x010C0400 gives 1, 12 and 4, so "1.12.4"; the
    // lowest byte is not shown.
    const unsigned long poco = Poco::Environment::libraryVersion();
    return {
        {"Google Fonts", QString::fromLatin1(kGoogleFontsVersion)},
        {"libusb", QStringLiteral("%1.%2.%3").arg(usb->major).arg(usb->minor).arg(usb->micro)},
        // Little CMS encodes 2.16 as 2160.
        {"Little CMS", QStringLiteral("%1.%2").arg(cms / 1000).arg((cms % 1000) / 10)},
        {"OpenSSL", QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION_STRING))},
        {"Poco", QStringLiteral("%1.%2.%3")
                     .arg((poco >> 24) & 0xFF)
                     .arg((poco >> 16) & 0xFF)
                     .arg((poco >> 8) & 0xFF)},
        {"Qt", QString::fromLatin1(qVersion())},
    };
}

// With a null buttonName, *button is not written and keeps the nullptr of its member, which the
// other methods test before they use it.
void SoftwareVersionInfo::addVersionRow(const char* title, QLabel** titleLabel, QLabel** value,
                                        const char* buttonName, NuvQPushButton** button)
{
    // Taken once, so that title, value and button share one row; each call of nextRow() moves on
    // to a new one.
    const int row = nextRow();
    *titleLabel = new NuvQLabel(this, title, "");
    *value = new NuvQLabelNoTr(this);
    _grid->addWidget(*titleLabel, row, 0, Qt::AlignLeft);
    _grid->addWidget(*value, row, 1, Qt::AlignLeft);
    if (buttonName != nullptr) {
        *button = new NuvQPushButton(this, "", true);
        (*button)->setObjectName(QString::fromLatin1(buttonName));
        (*button)->hide();
        _grid->addWidget(*button, row, 2, Qt::AlignLeft);
    }
}

void SoftwareVersionInfo::setupWidget()
{
    // Column 0 holds titles, column 1 values and column 2 buttons or links. Column 3 stays empty
    // and takes the spare width, which keeps the others packed to the left.
    _grid = new QGridLayout;
    _grid->setHorizontalSpacing(20);
    _grid->setVerticalSpacing(8);
    for (int column = 0; column < 3; ++column) {
        _grid->setColumnStretch(column, 0);
    }
    _grid->setColumnStretch(3, 1);
    mainLayout()->addLayout(_grid);

    const bool minimal = NuvaraInstallInfos::isMinimalInstallationType();
    int row = nextRow();
    _grid->addWidget(new NuvQLabel(this, BrandIdentity::kSuiteNameFull, ""), row, 0, Qt::AlignLeft);
    // The first tuple is the pattern and the next three stand in the order of its %1, %2 and %3;
    // the version and build carry false because they are not translation keys.
    auto* version = new NuvQLabel(
        this, new ComposeTranslationTuple(
                  {new TranslationTuple(kSuiteLine, true), new TranslationTuple(kSuiteVersion, false),
                   new TranslationTuple(kSuiteBuild, false),
                   new TranslationTuple(
                       minimal ? "QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl"
                               : "QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl",
                       true)}));
    version->setObjectName(QStringLiteral("kvd2Version"));
    _grid->addWidget(version, row, 1, Qt::AlignLeft);

    // The title pointer is not kept because the printer's row is never hidden, unlike the rows of
    // the optional modules.
    QLabel* printerTitle = nullptr;
    addVersionRow("Printer firmware version", &printerTitle, &_printerFirmware, "printerUpdateBtn",
                  &_printerUpdate);
    _printerFirmware->setObjectName(QStringLiteral("printerFirmwareVersion"));
    // addVersionRow() hides each button it makes; the printer is always there, so its button does
    // not wait for a first report.
    _printerUpdate->show();
    // For a retransfer printer this row is left out, so _lcdTitle, _lcdFirmware and _lcdUpdate
    // stay null and need a test wherever they are used.
    if (!_handler.isRetransfer()) {
        addVersionRow("LCD firmware version", &_lcdTitle, &_lcdFirmware, "lcdUpdateBtn", &_lcdUpdate);
    }
    // The two labels exist for each printer; only the button depends on hasLcdResources().
    addVersionRow("LCD graphics resources", &_lcdResourcesTitle, &_lcdResources,
                  _handler.hasLcdResources() ? "lcdResourcesBtn" : nullptr, &_lcdResourcesUpdate);
    addVersionRow("Lamination module 1 firmware", &_lam1Title, &_lam1Firmware, "lam1UpdateBtn", &_lam1Update);
    addVersionRow("Lamination module 2 firmware", &_lam2Title, &_lam2Firmware, "lam2UpdateBtn", &_lam2Update);
    addVersionRow("Scanner firmware", &_scannerTitle, &_scannerFirmware, "scannerUpdateLbl", &_scannerUpdate);

    // Otherwise _checkUpdates stays null, and neither the click nor the service's state gets
    // connected.
    if (!minimal && _handler.canCheckForUpdates()) {
        _checkUpdates = new NuvQPushButton(this, "", true);
        _checkUpdates->setObjectName(QStringLiteral("updateBtn"));
        // The handler's last known state: no liveness request on the GUI
        // thread.
        _checkUpdates->setEnabled(_handler.isServiceRunning());
        auto* box = new QHBoxLayout;
        box->addStretch();
        box->addWidget(_checkUpdates);
        box->addStretch();
        _grid->addLayout(box, nextRow(), 1, Qt::AlignCenter);
    }

    _grid->addWidget(NuvQWidget::createLine(), nextRow(), 0, 1, 3);
    _grid->addWidget(sectionTitle(this, "System"), nextRow(), 0, 1, 3, Qt::AlignLeft);
    // Each entry is the title, then the object name and the text of the value. The texts are read
    // once, when the block is built.
    const std::pair<const char*, std::pair<const char*, QString>> system[] = {
        {"Computer name", {"computerName", QSysInfo::machineHostName()}},
        {"Operating system", {"operatingSystem", QSysInfo::prettyProductName()}},
    };
    for (const auto& [title, value] : system) {
        row = nextRow();
        _grid->addWidget(new NuvQLabel(this, title, ""), row, 0, Qt::AlignLeft);
        auto* label = new NuvQLabelNoTr(this);
        label->setObjectName(QString::fromLatin1(value.first));
        label->setText(value.second);
        _grid->addWidget(label, row, 1, Qt::AlignLeft);
    }

    _grid->addWidget(NuvQWidget::createLine(), nextRow(), 0, 1, 3);
    _grid->addWidget(sectionTitle(this, "Copyrights & Licenses"), nextRow(), 0, 1, 3, Qt::AlignLeft);
    const QList<Component> linked = components();
    // The index runs over components() and is used for kLicences too, so a component added without
    // its licence row would read past that array.
    for (int i = 0; i < linked.size(); ++i) {
        row = nextRow();
        auto* name = new QLabel(this);
        name->setText(QString::fromLatin1(linked[i].name));
        _grid->addWidget(name, row, 0, Qt::AlignLeft);
        _grid->addWidget(new NuvQLabel(this, {new TranslationTuple("Version %1", true),
                                              new TranslationTuple(linked[i].version, false)}),
                         row, 1, Qt::AlignLeft);
        const QString target = QStringLiteral("file:///") +
                               QString::fromStdString(PathManager::getPathOfEntity(kLicences[i].file));
        auto* link = new NuvQLabel(
            this,
            new ComposeTranslationTuple(
                {new TranslationTuple(NuvaraHTMLGenerator::getAStylizedBalise(), false),
                 new TranslationTuple(target, false),
                 new TranslationTuple(
                     "QVL2_Manager_Maintenance_ProductInfo_SoftwareVersions_LicenseDetails_Lbl", true)}));
        link->setObjectName(QString::fromLatin1(kLicences[i].objectName));
        link->setTextFormat(Qt::RichText);
        // The label then opens the licence file itself on a click instead of emitting
        // linkActivated.
        link->setOpenExternalLinks(true);
        _grid->addWidget(link, row, 2, Qt::AlignLeft);
    }
}

void SoftwareVersionInfo::setConnection(DeviceHandler& handler)
{
    // The reports of these three kinds are handled by GetDeviceInfos(), GetLaminationInfos() and
    // GetStatusInfos().
    connectSetting(handler, GenericInfos::IT_DeviceInfos, true);
    connectSetting(handler, GenericInfos::IT_LaminationInfos, true);
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    connect(_printerUpdate, &QPushButton::clicked, this, &SoftwareVersionInfo::launchFirmwareUpdateWizard);
    // Both lamination buttons lead to the same slot, so the wizard is not told here which module
    // was clicked.
    connect(_lam1Update, &QPushButton::clicked, this, &SoftwareVersionInfo::launchLaminatorFirmwareUpdate);
    connect(_lam2Update, &QPushButton::clicked, this, &SoftwareVersionInfo::launchLaminatorFirmwareUpdate);
    connect(_scannerUpdate, &QPushButton::clicked, this,
            &SoftwareVersionInfo::launchScannerFirmwareUpdateWizard);
    if (_lcdUpdate != nullptr) {
        connect(_lcdUpdate, &QPushButton::clicked, this, &SoftwareVersionInfo::launchLCDFirmwareUpdate);
    }
    if (_lcdResourcesUpdate != nullptr) {
        connect(_lcdResourcesUpdate, &QPushButton::clicked, this,
                &SoftwareVersionInfo::launchLCDGrResourceUpdateWizard);
    }
    if (_checkUpdates != nullptr) {
        connect(_checkUpdates, &QPushButton::clicked, this, &SoftwareVersionInfo::checkForUpdates);
        connect(&handler, &DeviceHandler::serviceRunningChange, this, &SoftwareVersionInfo::serviceRunning);
    }
}

void SoftwareVersionInfo::translateUi()
{
    for (NuvQPushButton* button :
         {_printerUpdate, _lcdUpdate, _lcdResourcesUpdate, _lam1Update, _lam2Update, _scannerUpdate}) {
        // The two LCD buttons can be null, depending on the printer.
        if (button != nullptr) {
            button->setTradID("Start the update wizard", true);
            button->setNuvResize(true);
        }
    }
    if (_checkUpdates != nullptr) {
        _checkUpdates->setTradID("Check for updates", true);
        _checkUpdates->setNuvResize(true);
    }
}

// Sets the texts first and then the visibility, and ends with the buttons. The firmware texts of
// the lamination modules are not set here; they come with GetLaminationInfos().
void SoftwareVersionInfo::GetDeviceInfos(const GenericInfos& gi)
{
    // The cast is unchecked and relies on this slot receiving DeviceInfos reports only.
    const auto& infos = static_cast<const DeviceInfos&>(gi);
    _printerFirmware->setText(infos.firmwareVersion());
    _scannerPresent = infos.hasScanner();
    if (_lcdFirmware != nullptr) {
        _lcdFirmware->setText(infos.lcdFwVersion());
    }
    _lcdResources->setText(infos.lcdGraphVersion());
    // GetLaminationInfos() writes the two laminator flags as well, so the report that arrives last
    // decides.
    _laminator1Present = infos.hasLaminator();
    for (QWidget* widget : {static_cast<QWidget*>(_lam1Title), static_cast<QWidget*>(_lam1Firmware),
                            static_cast<QWidget*>(_lam1Update)}) {
        widget->setVisible(_laminator1Present);
    }
    _laminator2Present = infos.hasLaminator2();
    for (QWidget* widget : {static_cast<QWidget*>(_lam2Title), static_cast<QWidget*>(_lam2Firmware),
                            static_cast<QWidget*>(_lam2Update)}) {
        widget->setVisible(_laminator2Present);
    }
    _scannerTitle->setVisible(infos.hasScanner());
    _scannerFirmware->setText(infos.scannerFwVersion());
    _scannerFirmware->setVisible(infos.hasScanner());
    updateButtonsVisibility();
}

void SoftwareVersionInfo::GetLaminationInfos(const GenericInfos& gi)
{
    const auto& infos = static_cast<const LaminationInfos&>(gi);
    // A count of 0 hides both modules, 1 shows the first, and 2 or more shows both.
    const int modules = infos.laminatorCount();
    _laminator1Present = modules > 0;
    _laminator2Present = modules >= 2;
    _lam1Title->setVisible(modules > 0);
    _lam1Firmware->setVisible(_laminator1Present);
    _lam1Firmware->setText(infos.lam1Firmware());
    _lam2Title->setVisible(_laminator2Present);
    _lam2Firmware->setVisible(_laminator2Present);
    _lam2Firmware->setText(infos.lam2Firmware());
    updateButtonsVisibility();
}

void SoftwareVersionInfo::GetStatusInfos(const GenericInfos& gi)
{
    const auto& status = static_cast<const StatusInfos&>(gi);
    _lcdPresent = status.hasLCD();
    // The LCD versions are fetched once an LCD is reported.
    if (_lcdTitle != nullptr && _lcdPresent && !_lcdTitle->isVisible()) {
        // Asked before the loop below shows the title, since a visible title is the sign that the
        // LCD is already known.
        emit AskDeviceInfos();
    }
    for (QLabel* label : {_lcdTitle, _lcdFirmware, _lcdResourcesTitle, _lcdResources}) {
        if (label != nullptr) {
            label->setVisible(_lcdPresent);
        }
    }
    updateButtonsVisibility();
}

// Applies the four presence flags to the buttons. Each report updates only some of the flags, and
// the others keep the value of an earlier report.
void SoftwareVersionInfo::updateButtonsVisibility()
{
    for (NuvQPushButton* button : {_lcdUpdate, _lcdResourcesUpdate}) {
        if (button != nullptr) {
            button->setVisible(_lcdPresent);
        }
    }
    _lam1Update->setVisible(_laminator1Present);
    _lam2Update->setVisible(_laminator2Present);
    _scannerUpdate->setVisible(_scannerPresent);
    _printerUpdate->setVisible(true);
}

void SoftwareVersionInfo::launchFirmwareUpdateWizard()
{
    openWizard(1);
}

void SoftwareVersionInfo::launchLCDFirmwareUpdate()
{
    openWizard(7);
}

void SoftwareVersionInfo::launchLaminatorFirmwareUpdate()
{
    openWizard(8);
}

void SoftwareVersionInfo::launchLCDGrResourceUpdateWizard()
{
    openWizard(9);
}

void SoftwareVersionInfo::launchScannerFirmwareUpdateWizard()
{
    openWizard(14);
}

void SoftwareVersionInfo::serviceRunning(bool running)
{
    if (_checkUpdates != nullptr) {
        _checkUpdates->setEnabled(running);
    }
}

// A key that is 0 at the first read gives 1 without a pause, and a reset seen by the fifth read
// gives 5 after four pauses, about one second. Without a reset the result is 120 after 120 pauses
// of 250 ms, about 30 seconds. A flag set beforehand gives 0.
int SoftwareVersionInfo::waitForValueReset(const std::atomic<bool>& cancelled)
{
    // Each read is followed by a pause; after the last pause no read follows.
    int reads = 0;
    for (int pauses = 0; pauses < kPolls && !cancelled.load(); ++pauses) {
        ++reads;
        // The default of 1 makes a missing key count as not yet reset, so the wait goes on.
        if (NuvManagerSettings::getIntValue(NuvManagerSettings::CheckForUpdates, 1) == 0) {
            break;
        }
        managerclock::pause(kPollPause);
    }
    return reads;
}

void SoftwareVersionInfo::checkForUpdates(bool)
{
    // serviceRunning() can enable the button again during a check, so it is the existing watcher
    // that keeps a second check from starting.
    if (_check != nullptr) {
        return;
    }
    _checkUpdates->setEnabled(false);
    createAndDisplayProgress(this);
    // Written before the task starts; otherwise its first read could find the 0 of an earlier
    // check and end the wait at once.
    NuvManagerSettings::setIntValue(NuvManagerSettings::CheckForUpdates, 1);

    // The task owns what it uses: the flag, never the block.
    _cancelCheck = std::make_shared<std::atomic<bool>>(false);
    _check = new QFutureWatcher<CheckOutcome>(this);
    // Connected before setFuture(), so that a task that ends very quickly still reaches
    // finishCheck().
    connect(_check, &QFutureWatcher<CheckOutcome>::finished, this, &SoftwareVersionInfo::finishCheck);
    _check->setFuture(QtConcurrent::run(&blockingTaskPool(), [cancel = _cancelCheck] {
        CheckOutcome outcome;
        outcome.reads = waitForValueReset(*cancel);
        // A cancelled check has no one left to use the answer, so the liveness request is skipped.
        if (!cancel->load()) {
            outcome.serviceAnswers = nuvara::NuvService::getSharedInstance()->isRunning();
        }
        return outcome;
    }));
}

// Runs on the GUI thread, where the watcher lives, and may therefore touch the widgets.
void SoftwareVersionInfo::finishCheck()
{
    _lastCheck = _check->result();
    // Deleted later, because this slot is running from the watcher's own signal.
    _check->deleteLater();
    // From here checkRunning() is false and a new check may start.
    _check = nullptr;
    _cancelCheck.reset();
    _checkUpdates->setEnabled(_lastCheck.serviceAnswers);
    closeAndDeleteProgressDialog();
    // Comes last, so that listeners find the outcome stored, the button set and the dialog closed.
    emit updateCheckFinished();
}

void SoftwareVersionInfo::createAndDisplayProgress(QWidget* parent)
{
    if (_progressDialog != nullptr) {
        return;
    }
    _progressDialog = new WindowedDialog(parent, false, false, false, false);
    _progressDialog->setObjectName(QStringLiteral("progressDialog"));
    _progressDialog->setWindowFlags(_progressDialog->windowFlags() | Qt::Dialog);
    // Flags and modality are set before display(), since modality has no effect on a window that
    // is already visible.
    _progressDialog->setModal(true);
    _progressWidget = new NuvProgressWidget(true, 0, 100, false, nullptr);
    _progressWidget->setWaitText(QT_TRANSLATE_NOOP("NuvProgressWidget", "Checking for updates..."));
    _progressDialog->addWidget(_progressWidget);
    _progressDialog->display();
}

void SoftwareVersionInfo::closeAndDeleteProgressDialog()
{
    if (_progressDialog == nullptr) {
        return;
    }
    _progressDialog->close();
    _progressWidget->deleteLater();
    // Both pointers are cleared at once, although the objects live until the event loop runs, so
    // that the next check builds a new dialog.
    _progressWidget = nullptr;
    _progressDialog->deleteLater();
    _progressDialog = nullptr;
}
