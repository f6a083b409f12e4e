/*
 * Assembles the main window and keeps its parts on the same printer and page. Device signals
 * create or remove a printer's tile, pages and wizards, and the navigation buttons choose the
 * page. _currentDevice and _currentPage are the shared state: they are set first, and the page,
 * button and wizard updates then read them. Two repeating timers poll the stored settings, where
 * requests such as showing a printer or starting a firmware wizard wait until they can be met.
 * setDeviceManager must supply the manager before printers can appear.
 */
#include "MainWidget.h"

#include "DevicesListWidget.h"
#include "NavPanWidget.h"
#include "NuvQLabelNoTr.h"
#include "OnlineHelp.h"
#include "TitleWidget.h"
#include "TutorialManager.h"
#include "WizardManager.h"

#include "HelpCentralWidget.h"
#include "HomePageCentralWidget.h"
#include "SettingsCentralWidget.h"
#include "ToolsCentralWidget.h"

#include "DeviceHandler.h"
#include "DevicesManager.h"
#include "GlobalTranslator.h"
#include "InfosClasses.h"
#include "ManagerLog.h"
#include "ManagerTimer.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/Utils.h>
#include <nuvcommon/WindowedDialog.h>

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPixmap>
#include <QSettings>
#include <QStackedWidget>

#include <chrono>

using S = NuvManagerSettings;

namespace {

// The models without a tools page; the retransfer models of the Brisca
// family have one only with their laminator.
bool withoutToolsPage(const DeviceHandler& handler)
{
    const int model = handler.getModel();
    // The range test relies on the numeric order of the model constants: any model numbered
    // between these two counts as having no tools page.
    if ((model >= NUVARA_MODEL_DRUMLET_B10 && model <= NUVARA_MODEL_GAVISTO_ENTRY) ||
        model == NUVARA_MODEL_RUKLA || model == NUVARA_MODEL_QTX300) {
        return true;
    }
    return (model == NUVARA_MODEL_BRISCA || model == NUVARA_MODEL_MONTARO2) && !handler.hasLaminator();
}

// The wizard an "UpdateFirmware" request names; 0 for none.
int wizardOf(const QString& name)
{
    if (name == QLatin1String("printerFirmware")) {
        return WizardManager::PrinterFirmware;
    }
    if (name == QLatin1String("lcdFirmware")) {
        return WizardManager::LcdFirmware;
    }
    if (name == QLatin1String("lcdResources")) {
        return WizardManager::LcdResources;
    }
    // Both laminator requests open the same wizard.
    if (name == QLatin1String("laminatorFirmware1") || name == QLatin1String("laminatorFirmware2")) {
        return WizardManager::LaminatorFirmware;
    }
    return 0;
}

constexpr int kBriscaFamily = 3;

} // namespace

MainWidget::MainWidget(QWidget* parent, Qt::WindowFlags flags) : NuvQWidget(parent, flags)
{
    // Builds all child widgets and starts the two polling timers; the restore timer is only
    // created here and is started by F5.
    setupWidget();
    setMinimumSize(_minimumSize);
    _restoreTimer = new ManagerTimer(this);
    _restoreTimer->setInterval(std::chrono::milliseconds(kRestoreTimeoutMs));
    connect(_restoreTimer, &ManagerTimer::timeout, this, &MainWidget::onRestoreTimeout);
}

ManagerTimer* MainWidget::repeating(int intervalMs, void (MainWidget::*tick)())
{
    auto* timer = new ManagerTimer(this);
    timer->setInterval(std::chrono::milliseconds(intervalMs));
    connect(timer, &ManagerTimer::timeout, this, [this, timer, tick] {
        // Re-armed before the tick runs, so a tick that returns early cannot end the cycle.
        timer->start();
        (this->*tick)();
    });
    timer->start();
    return timer;
}

void MainWidget::setupWidget()
{
    setObjectName("MainWidget");
    addMainVLayout();
    mainLayout()->addSpacing(12);
    _titleWidget = new TitleWidget(this);
    mainLayout()->addWidget(_titleWidget);
    _contentStack = new QStackedWidget(this);
    mainLayout()->addWidget(_contentStack, 1);

    auto* printerArea = new NuvQWidget(_contentStack);
    printerArea->addMainVLayout();
    auto* centralFrame = new NuvQWidget(printerArea);
    centralFrame->setObjectName("CentralFrame");
    centralFrame->addMainHLayout();
    _devicesList = new DevicesListWidget(centralFrame);
    // Fixed, so that the pages beside the list get all the remaining width.
    _devicesList->setFixedWidth(135);
    centralFrame->mainLayout()->addWidget(_devicesList);
    auto* pagesColumn = new QVBoxLayout;
    pagesColumn->setContentsMargins(0, 0, 0, 0);
    _centralWidget = new CentralWidget(centralFrame);
    pagesColumn->addWidget(_centralWidget, 1);

    _messageStrip = new QWidget(centralFrame);
    auto* strip = new QHBoxLayout(_messageStrip);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->addSpacing(5);
    auto* icon = new NuvQLabelNoTr(_messageStrip);
    icon->setPixmap(
        QPixmap(":/icons/statusWarning.png").scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    strip->addWidget(icon);
    strip->addSpacing(5);
    _messageLabel = new NuvQLabelNoTr(_messageStrip);
    strip->addWidget(_messageLabel);
    strip->addStretch();
    pagesColumn->addWidget(_messageStrip);
    // Hidden from the start, so the strip takes no space under the pages.
    _messageStrip->hide();
    centralFrame->mainLayout()->addLayout(pagesColumn, 1);

    printerArea->mainLayout()->addWidget(centralFrame, 1);
    _navPan = new NavPanWidget(printerArea);
    printerArea->mainLayout()->addWidget(_navPan);
    // The order of insertion matters: the printer area becomes index 0 and the wizards, added
    // next, index 1. showMainContent selects them by these numbers.
    _contentStack->addWidget(printerArea);

    _wizardManager = new WizardManager(_contentStack);
    _contentStack->addWidget(_wizardManager);

    connect(_navPan, &NavPanWidget::HomePageButtonClicked, this, &MainWidget::homePageClicked);
    connect(_navPan, &NavPanWidget::SettingsButtonClicked, this, &MainWidget::settingsClicked);
    connect(_navPan, &NavPanWidget::ToolsButtonClicked, this, &MainWidget::toolsClicked);
    connect(_navPan, &NavPanWidget::HelpButtonClicked, this, &MainWidget::helpClicked);
    // The navigation bar follows the presence of tiles through this signal, which is sent at each
    // added tile and when the last one is removed.
    connect(_devicesList, &DevicesListWidget::visibilityChanged, _navPan,
            &NavPanWidget::showHideNavPanWidget);
    connect(_wizardManager, &WizardManager::showWizard, this, &MainWidget::showMainContent);
    // Ticks run on this object for as long as it lives, and may come before a device manager is
    // set; both methods therefore test for one.
    repeating(kRefreshIntervalMs, &MainWidget::refreshSettings);
    repeating(kNewFeaturesIntervalMs, &MainWidget::refreshSettingsNewFeatures);
}

void MainWidget::setDeviceManager(DevicesManager* deviceManager)
{
    // Null keeps the manager set earlier, and the rest of the method then works with that one.
    if (deviceManager != nullptr) {
        _deviceManager = deviceManager;
    }
    if (TutorialManager* tutorial = TutorialManager::get()) {
        tutorial->setDm(_deviceManager);
    }
    if (_deviceManager != nullptr) {
        // The unique connections allow the method to be called again with the same manager without
        // a printer being handled twice.
        connect(_deviceManager, &DevicesManager::newDeviceDetected, this, &MainWidget::newDeviceDetected,
                Qt::UniqueConnection);
        connect(_deviceManager, &DevicesManager::oldDeviceDisapeared, this, &MainWidget::oldDeviceDesapeared,
                Qt::UniqueConnection);
        connect(_deviceManager, &DevicesManager::supervisionUpdated, _titleWidget,
                &TitleWidget::updatePreferences, Qt::UniqueConnection);
        connect(_deviceManager, &DevicesManager::noDeviceAtStartUp, _centralWidget,
                &CentralWidget::showItemsUI, Qt::UniqueConnection);
        // The reverse direction: the manager learns from this signal that the window has dropped
        // its widgets for a printer.
        connect(this, &MainWidget::deviceUiDeleted, _deviceManager, &DevicesManager::uiDeviceDelete,
                Qt::UniqueConnection);
    }
    _titleWidget->setMainWidget(this);
}

// Meant to run once for a tutorial manager: each further call would add its connections again, and
// one request would then click a button several times.
void MainWidget::instanciateTutorial()
{
    TutorialManager* tutorial = TutorialManager::get();
    if (tutorial == nullptr) {
        return;
    }
    tutorial->createOverlayMask(OverlayMaskID::MainWindow, this, true, MessageType::StepMessage);
    tutorial->createOverlayMask(OverlayMaskID::MainWindow, this, true, MessageType::ExitConfirmation);
    // The numbers are button indexes of the navigation bar, so a tutorial step takes the same path
    // as a click by the user.
    connect(tutorial, &TutorialManager::goToHomePage, this, [this] { _navPan->buttonClicked(0); });
    connect(tutorial, &TutorialManager::goToSettingsPage, this, [this] { _navPan->buttonClicked(1); });
    connect(tutorial, &TutorialManager::goToHelpPage, this, [this] { _navPan->buttonClicked(3); });
    connect(tutorial, &TutorialManager::tutoDevice, this, &MainWidget::changeDevice);
}

// Locks both ways of leaving the current page: the buttons and the tiles. Only tiles present at
// the time of the call are reached.
void MainWidget::lockNav(bool locked)
{
    _navPan->lockNav(locked);
    _devicesList->lockNav(locked);
}

void MainWidget::showMainContent(bool wizard)
{
    _contentStack->setCurrentIndex(wizard ? 1 : 0);
}

void MainWidget::pageClicked(CentralWidget::PageType page)
{
    // Without a current printer there is no page to show, and _currentPage keeps its value.
    if (_currentDevice.isEmpty()) {
        return;
    }
    _currentPage = page;
    // The rule may replace Tools by Help in _currentPage, so it has to run before the page is
    // activated.
    if (page == CentralWidget::Tools) {
        applyToolsRule();
    }
    activateCurrentPage();
}

void MainWidget::homePageClicked()
{
    pageClicked(CentralWidget::Home);
}

void MainWidget::settingsClicked()
{
    pageClicked(CentralWidget::Settings);
}

void MainWidget::toolsClicked()
{
    pageClicked(CentralWidget::Tools);
}

void MainWidget::helpClicked()
{
    pageClicked(CentralWidget::Help);
}

void MainWidget::applyToolsRule()
{
    if (_currentPage != CentralWidget::Tools || _deviceManager == nullptr) {
        return;
    }
    const DeviceHandler* handler = _deviceManager->findDeviceHandler(_currentDevice);
    if (handler != nullptr && withoutToolsPage(*handler)) {
        // Set before the click below, whose signal comes back through helpClicked; when that
        // returns, the caller activates Help as well and not Tools.
        _currentPage = CentralWidget::Help;
        // Checks the help button; its signal shows the help page.
        _navPan->buttonClicked(CentralWidget::Help);
    }
}

void MainWidget::activateCurrentPage()
{
    _centralWidget->activatePage(_currentDevice, CentralWidget::PageType(_currentPage));
}

// Used when the printer changes. The kind of page is kept: on the settings page of one printer, a
// click on another tile shows the other's settings. From a tools page, a printer without one leads
// to Help.
void MainWidget::updateCentralPage()
{
    applyToolsRule();
    activateCurrentPage();
}

void MainWidget::updateNavPanWidget()
{
    if (_deviceManager != nullptr) {
        _navPan->updateButtonsDisplay(_deviceManager->findDeviceHandler(_currentDevice));
    }
}

void MainWidget::deviceItemClicked(QString id)
{
    // Must come first, since the page and button updates below look up the printer by this member.
    _currentDevice = id;
    // Deselects the others but does not select the tile itself. A click has already done that;
    // other callers follow up with focus().
    _devicesList->unclickOther(id);
    updateCentralPage();
    updateNavPanWidget();
    _wizardManager->changeCurrentDevice(id);
}

// For changes that do not start at a tile. The selection comes last through focus(), which emits
// nothing and so does not lead back here.
void MainWidget::changeDevice(QString id)
{
    deviceItemClicked(id);
    _devicesList->focus(id);
}

void MainWidget::newDeviceDetected(const DeviceOfflineInfos& infos)
{
    const QString name = infos.deviceID();
    managerLog(Poco::Message::PRIO_INFORMATION,
               "[" + name + "] new device detected in MainView -- Start UI creation");
    DeviceHandler* handler = _deviceManager != nullptr ? _deviceManager->findDeviceHandler(name) : nullptr;
    // The pages below take the handler by reference, so nothing may be built without one.
    if (handler == nullptr) {
        // Announced and gone again before the window saw it.
        managerLog(Poco::Message::PRIO_WARNING, "[" + name + "] new device without handler: no UI created");
        return;
    }
    auto* item = new DeviceItemWidget(handler, infos);
    _devicesList->addDeviceItem(item);
    // Connected before the first printer's tile is clicked below; otherwise that click would reach
    // nobody.
    connect(item, &DeviceItemWidget::clicked, this, &MainWidget::deviceItemClicked);

    const QString displayName = infos.displayName();
    auto* home = new HomePageCentralWidget(handler, displayName);
    auto* settings = new SettingsCentralWidget(*handler, displayName);
    auto* tools = new ToolsCentralWidget(*handler, displayName);
    auto* help = new HelpCentralWidget(*handler, displayName, this);
    // The pages and wizards are registered before the printer can become current, as the click on
    // its tile activates both.
    _centralWidget->addNewDeviceWidget(name, home, settings, tools, help);
    _wizardManager->addNewDeviceWidget(*handler);

    if (_devicesList->getDeviceCount() == 1) {
        // Needed before the Home button is clicked, because pageClicked ignores clicks while this
        // is empty.
        _currentDevice = name;
        item->select(true);
        _navPan->buttonClicked(CentralWidget::Home);
        _devicesList->clickItem(name);
    } else {
        // More than a reset: a new tile still has the object names of its construction, and this
        // gives it the normal look for its layout direction.
        item->select(false);
    }
    updateVisibility();
    managerLog(Poco::Message::PRIO_INFORMATION,
               "[" + name + "] new device detected in MainView -- End UI creation");
}

// Decides by the number of handlers in the manager, not by the number of tiles: one printer shows
// the buttons only, two show the list too. Without a manager both are hidden.
void MainWidget::updateVisibility()
{
    const int handlers = _deviceManager != nullptr ? _deviceManager->devicesHandlerSize() : 0;
    _navPan->setVisible(handlers > 0);
    _devicesList->setVisible(handlers > 1);
}

void MainWidget::oldDeviceDesapeared(QString id)
{
    if (TutorialManager* tutorial = TutorialManager::get()) {
        // Done while the printer's widgets still exist, since the tutorial is asked to remove its
        // interactive widgets.
        if (tutorial->tutorialDevice() == id) {
            tutorial->switchMode();
            tutorial->removeInteractiveWidgets();
        }
    }
    // Also yields the printer to switch to: the first one left in the list, or an empty string
    // when none is.
    const QString first = _devicesList->deleteDeviceItem(id);
    if (id == _currentDevice) {
        _currentDevice = first;
        // The switch to the replacement happens before the old pages are removed, so the window
        // has another page to show by then. If the lost printer was not the current one, the
        // selection does not change.
        if (!first.isEmpty()) {
            _devicesList->clickItem(first);
        }
    }
    _centralWidget->removeDeviceWidget(id);
    // Repeats what the click did, but also covers the case of no printer left, where no click
    // takes place and the identifier is empty.
    _wizardManager->changeCurrentDevice(_currentDevice);
    _wizardManager->removeOldDeviceWidget(id);
    _navPan->setVisible(_devicesList->getDeviceCount() > 0);
    // Sent last, when the tile, the pages and the wizards of this printer have all been dealt
    // with.
    emit deviceUiDeleted(id);
}

void MainWidget::restoreWindow()
{
    // Clears every window state, so a maximised window returns to its normal size as well as a
    // minimised one.
    setWindowState(Qt::WindowNoState);
}

void MainWidget::showPrinter(const QString& id)
{
    deviceItemClicked(id);
    _devicesList->focus(id);
}

void MainWidget::refreshSettings()
{
    GlobalTranslator::changeLanguage(GlobalTranslator::getCurrentLanguage(), false);
    // Emitted at every tick, whether or not the language differs, so its listeners should stay
    // cheap.
    emit languageChange();

    const QString printer = S::getStringValue(S::ShowPrinter);
    if (!printer.isEmpty()) {
        restoreWindow();
        // A printer without a handler leaves the key in place, and the next tick tries again.
        if (_deviceManager != nullptr && _deviceManager->findDeviceHandler(printer) != nullptr) {
            showPrinter(printer);
            managerLog(Poco::Message::PRIO_INFORMATION,
                       "[" + printer + "] shown at the request of the preferences file");
            S::remove(S::ShowPrinter);
            // The window has just been restored, so a separate request for that is settled too.
            S::remove(S::ShowWindow);
        }
    }
    if (S::getBoolValue(S::ShowWindow)) {
        restoreWindow();
        S::remove(S::ShowWindow);
    }
    if (S::getBoolValue(S::StartTuto)) {
        if (TutorialManager* tutorial = TutorialManager::get()) {
            tutorial->startTutorial(TutorialManager::Onboarding);
            // Removed only once the tutorial was started; without a tutorial manager the request
            // stays.
            S::remove(S::StartTuto);
        }
    }
    const QString update = S::getStringValue(S::UpdateFirmware);
    if (!update.isEmpty()) {
        // The value is an identifier and a wizard name: "P1;lcdFirmware" selects printer P1 and
        // the LCD firmware wizard. With fewer than two parts, or an unknown name, the result is 0
        // and no wizard opens.
        const QStringList parts = update.split(';');
        const int wizard = parts.size() >= 2 ? wizardOf(parts.at(1)) : 0;
        // The wizard is built for the printer's own handler: a request for a
        // printer not detected (yet) waits in the file, as "ShowPrinter"
        // does, rather than open on the current printer.
        if (wizard != 0 && _deviceManager != nullptr && _deviceManager->findDeviceHandler(parts.at(0))) {
            // Has to precede the wizard, because it makes this printer the current one in the
            // wizard manager.
            showPrinter(parts.at(0));
            _wizardManager->activateWizard(WizardManager::WizardType(wizard));
            S::remove(S::UpdateFirmware);
        }
    }
}

void MainWidget::refreshSettingsNewFeatures()
{
    QSettings* settings = Utils::appSettings();
    Utils::syncAppSettings();
    // The test for at least one printer matters: with none, the count below would be 0, equal to
    // the default of FacesChecked, and the keys would be removed at once.
    if (settings->value("ColorPresets/UpdateColorPresets", false).toBool() && _deviceManager != nullptr &&
        _deviceManager->devicesHandlerSize() > 0) {
        int brisca = 0;
        for (const DeviceHandler* handler : _deviceManager->allDeviceHandler()) {
            if (handler->getHardwareFamily() == kBriscaFamily) {
                ++brisca;
            }
        }
        // Two checked faces are expected for each printer of the family: three printers need a
        // value of 6. If printers are present but none is of this family, 0 is enough.
        if (settings->value("ColorPresets/FacesChecked", 0).toInt() == 2 * brisca) {
            settings->remove("ColorPresets/UpdateColorPresets");
            settings->remove("ColorPresets/FacesChecked");
            settings->remove("ColorPresets/NbMigrationConfig");
            Utils::syncAppSettings();
        }
    }
    if (settings->value("ColorPresets/StartTutoCmdLine", false).toBool()) {
        if (TutorialManager* tutorial = TutorialManager::get()) {
            tutorial->startTutorial(TutorialManager::ColorsConfiguration);
        }
    }
}

void MainWidget::keyPressEvent(QKeyEvent* event)
{
    // Null without a manager, without a current printer, or when that printer's handler is gone.
    DeviceHandler* current = _deviceManager != nullptr && !_currentDevice.isEmpty()
                                 ? _deviceManager->findDeviceHandler(_currentDevice)
                                 : nullptr;
    switch (event->key()) {
    case Qt::Key_Escape:
        if (TutorialManager* tutorial = TutorialManager::get()) {
            tutorial->closeTutorial();
        }
        break;
    case Qt::Key_F5:
        if (current != nullptr) {
            createAndDisplayProgress();
            current->refreshAllSettings();
            // The timeout closes the progress dialog opened above.
            _restoreTimer->start();
        }
        break;
    case Qt::Key_F1:
        // A current printer that is gone has no help address of its own.
        if (_currentDevice.isEmpty() || current != nullptr) {
            (void)openOnlineHelp(current);
        }
        break;
    default:
        NuvQWidget::keyPressEvent(event);
        break;
    }
}

void MainWidget::createAndDisplayProgress()
{
    // The pointer doubles as the open flag, so pressing F5 repeatedly never stacks a second
    // dialog.
    if (_progressDialog != nullptr) {
        return;
    }
    _progressDialog = new WindowedDialog(this, false, false, false, false);
    _progressDialog->setWindowFlag(Qt::Dialog);
    _progressDialog->setModal(true);
    _progressWidget = new NuvProgressWidget(true, 0, 0, false);
    _progressDialog->addWidget(_progressWidget);
    _progressDialog->display();
}

void MainWidget::closeAndDeleteProgressDialog()
{
    if (_progressDialog == nullptr) {
        return;
    }
    _progressDialog->close();
    _progressDialog->deleteLater();
    // Both deletions are deferred. If the dialog owns the widget and goes first, Qt discards the
    // widget's pending deletion along with it.
    _progressWidget->deleteLater();
    // Cleared at once, though the objects live until the event loop runs, so that the next F5
    // builds a new dialog.
    _progressDialog = nullptr;
    _progressWidget = nullptr;
}

// Runs after a fixed time and does not look at whether the refresh has finished. With no dialog
// open it has no effect.
void MainWidget::onRestoreTimeout()
{
    closeAndDeleteProgressDialog();
}
