/*
 * Runs guided tours over the application's window. The constructor builds two fixed lists of
 * steps; startTutorial() picks a printer, keeps the steps that suit it and shows the first, and
 * nextStep() moves on through updateStep(), which leaves the old step before entering the new one.
 * Highlights, triggers and dialog places all follow from _currentStep. Masks must be created
 * before a start, and targets registered again for each tour, because switchMode() deletes them.
 * closeTutorial() merely asks for confirmation; switchMode() is what ends a tour.
 */
#include "TutorialManager.h"

#include "DeviceHandler.h"
#include "DevicesManager.h"
#include "ManagerTimer.h"
#include "RibbonHandler.h"
#include "TutoDialog.h"
#include "TutoInteractiveWidget.h"
#include "TutorialMaskWidget.h"
#include "TutorialMessageWidget.h"
#include "TutorialWarnMessageWidget.h"

#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/NuvaraInstallInfos.h>
#include <nuvcommon/Utils.h>

#include <QCursor>
#include <QEvent>
#include <QSettings>

#include <algorithm>

namespace {

using S = NuvManagerSettings;
using W = InteractiveWidget::ID;

// The hardware family whose printers have colour presets.
constexpr int kColourPresetsFamily = 3;
// Panel widths used by raiseMessageWidget(): the wide one for centred steps, the narrow one for
// the two anchored positions.
constexpr int kCentredWidth = 500;
constexpr int kSideWidth = 300;

// Plain string keys, dropped through removeFreeKey() rather than S::remove(). The first goes when
// a colour tour finds its printer, the second when that tour ends.
const QString kStartTutoCmdLine = QStringLiteral("ColorPresets/StartTutoCmdLine");
const QString kHasToLaunchTuto = QStringLiteral("ColorPresets/HasToLaunchTuto");

// Syncs straight after the removal instead of leaving the write to a later moment.
void removeFreeKey(const QString& key)
{
    QSettings* settings = Utils::appSettings();
    settings->remove(key);
    Utils::syncAppSettings();
}

// Without a ribbon handler the answer is false, the same as for a colour ribbon. A caller to whom
// the difference matters has to test the handler itself, as isPrinterReady() does.
bool monoRibbon(const DeviceHandler& handler)
{
    const RibbonHandler* ribbon = handler.getRibbonHandler();
    return ribbon != nullptr && ribbon->getLastRibbonInfos().isMono();
}

} // namespace

TutorialManager* TutorialManager::_instanceTutoM = nullptr;

// Creates the manager on first use, and again after a deletion, since the destructor resets the
// pointer. A brand without a tour gets null, so callers have to test the result.
TutorialManager* TutorialManager::get()
{
    if constexpr (!BrandIdentity::kHasTuto) {
        return nullptr;
    }
    if (_instanceTutoM == nullptr) {
        _instanceTutoM = new TutorialManager;
    }
    return _instanceTutoM;
}

TutorialManager::TutorialManager() : _retryTimer(new ManagerTimer(this))
{
    _retryTimer->setInterval(std::chrono::milliseconds(kRetryIntervalMs));
    // The timeout repeats the start with the type last asked for, which startTutorial() stores
    // before it looks at anything else.
    connect(_retryTimer, &ManagerTimer::timeout, this, [this] { startTutorial(_tourType); });

    const bool minimal = NuvaraInstallInfos::isMinimalInstallationType();
    const QString suite = QString::fromUtf8(BrandIdentity::kSuiteName);
    const QString name = QString::fromUtf8(BrandIdentity::kName);
    using P = DialogPosition::ID;
    using A = TutoActions::ID;
    constexpr P kUnderButton = DialogPosition::UnderPreferencesButton;

    // The arguments are listed in the order of the markers at the end of the key, here two of
    // them.
    addTutorialStep(Onboarding, "QVL2_Manager_Tutorial_Home_WelcomeLbl%1%2", {suite, name}, {},
                    DialogPosition::Centered);
    addTutorialStep(Onboarding, "QVL2_Manager_Tutorial_Home_PrinterStatusLbl%1", {name}, {W::StatusBlock},
                    kUnderButton);
    addTutorialStep(Onboarding, "QVL2_Manager_Tutorial_Home_RibbonCapacityLbl", {}, {W::RibbonBlock},
                    DialogPosition::UnderPrinterName);
    // This step and the next share one text. The first highlights the button, which is also its
    // trigger, and opens the dialog on leaving; the second highlights that dialog. The printer
    // information steps below work the same way.
    addTutorialStep(Onboarding, "QVL2_Manager_Tutorial_Home_CleaningShortcutLbl", {}, {W::CleaningButton},
                    kUnderButton, W::CleaningButton, A::OpenCleaningInfoDialog);
    // The last argument makes updateStep() emit closeDialog() when this step is left.
    addTutorialStep(Onboarding, "QVL2_Manager_Tutorial_Home_CleaningShortcutLbl", {}, {W::PrinterInfoDialog},
                    kUnderButton, W::NoWidget, A::NoAction, true);
    addTutorialStep(Onboarding, "QVL2_Manager_Tutorial_Home_PrinterInfoShortcutLbl%1", {name},
                    {W::PrinterInfoButton}, kUnderButton, W::PrinterInfoButton, A::OpenPrinterInfoDialog);
    addTutorialStep(Onboarding, "QVL2_Manager_Tutorial_Home_PrinterInfoShortcutLbl%1", {name},
                    {W::PrinterInfoDialog}, kUnderButton, W::NoWidget, A::NoAction, true);
    addTutorialStep(Onboarding, "QVL2_Manager_Tutorial_PrinterSettings_MenuTransistionLbl", {},
                    {W::SettingsNavButton}, kUnderButton, W::SettingsNavButton, A::GoToSettingsPage);
    // There is no trigger widget, but the action still runs on leaving, so the colours page is
    // asked for before a colour step is shown.
    addTutorialStep(Onboarding, "QVL2_Manager_Tutorial_PrinterSettings_OverviewLbl", {}, {W::SettingsTree},
                    kUnderButton, W::NoWidget, A::GoToColorsPage);
    // adaptTutoSteps() keeps at most one of this step and the next, depending on whether the
    // printer has presets.
    addTutorialStep(Onboarding, "QVL2_Manager_Tutorial_PrinterSettings_ColorProfileLbl", {},
                    {W::ColorProfileBlock}, kUnderButton);
    addTutorialStep(Onboarding, "QVL2_Manager_Tutorial_PrinterSettings_ColorCfgLbl", {},
                    {W::ColorPresetsBlock}, kUnderButton);
    addTutorialStep(Onboarding, "QVL2_Manager_Tutorial_Maintenance_MenuTransistionLbl", {},
                    {W::HelpNavButton}, kUnderButton, W::HelpNavButton, A::GoToHelpPage);
    // The action has to agree with the condition below: the pop-up is opened here only if the step
    // that closes it exists.
    addTutorialStep(Onboarding, "QVL2_Manager_Tutorial_Maintenance_OverviewLbl%1", {name}, {W::HelpTree},
                    kUnderButton, W::NoWidget, minimal ? A::NoAction : A::ShowNotifierPopUp);
    if (!minimal) {
        addTutorialStep(Onboarding, "QVL2_Manager_Tutorial_PopUpLbl%1", {name}, {}, DialogPosition::Centered,
                        W::NoWidget, A::CloseNotifierPopUp);
    }
    addTutorialStep(Onboarding, "QVL2_Manager_Tutorial_EndModalLbl%1%2", {suite, suite},
                    {W::PreferencesButton}, DialogPosition::Centered);

    addTutorialStep(ColorsConfiguration,
                    "QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step1", {},
                    {W::ColorPresetsCombo}, kUnderButton);
    addTutorialStep(ColorsConfiguration,
                    "QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step2", {},
                    {W::AddPresetButton}, kUnderButton);
    addTutorialStep(ColorsConfiguration,
                    "QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step3", {},
                    {W::ColorPresetsHelpLink}, kUnderButton);
}

// Releases what the manager owns. The two full lists own the steps; _runningSteps and _currentStep
// borrow from them and are merely reset.
TutorialManager::~TutorialManager()
{
    S::remove(S::TutorialSelectedDevice);
    removeInteractiveWidgets();
    qDeleteAll(_onboardingSteps);
    qDeleteAll(_colourSteps);
    _onboardingSteps.clear();
    _colourSteps.clear();
    _runningSteps.clear();
    _currentStep = nullptr;
    // Deleting a mask emits destroyed(), whose handler removes it from _masks. Working on a copy
    // of the keys, with the map emptied and the connection cut, keeps the loop clear of that.
    const QList<TutorialMaskWidget*> masks = _masks.keys();
    _masks.clear();
    for (TutorialMaskWidget* mask : masks) {
        disconnect(mask, nullptr, this, nullptr);
        delete mask;
    }
    if (TutoDialog* dialog = messageDialog()) {
        dialog->forceClose();
    }
    if (TutoDialog* dialog = warnDialog()) {
        dialog->forceClose();
    }
    // The pointer is reset so that get() builds a new manager instead of returning this one.
    if (_instanceTutoM == this) {
        _instanceTutoM = nullptr;
    }
}

void TutorialManager::addTutorialStep(TutoType type, const char* instruction, QList<QString> arguments,
                                      QList<InteractiveWidget::ID> highlighted, DialogPosition::ID position,
                                      InteractiveWidget::ID trigger, TutoActions::ID action, bool closeFlag)
{
    // The list of the step's type takes ownership. Steps are played in the order in which they
    // were added.
    auto* step = new TutorialStep(instruction, std::move(arguments), std::move(highlighted), position,
                                  trigger, action, closeFlag);
    (type == Onboarding ? _onboardingSteps : _colourSteps).append(step);
}

// --- Masks, dialogs and targets ----------------------------------------------

void TutorialManager::createOverlayMask(OverlayMaskID::ID id, QWidget* widget, bool withMessage,
                                        MessageType::ID type)
{
    auto* mask = new TutorialMaskWidget(id, widget);
    // The mask is the key and the covered widget the value, so clear() has to search by value.
    _masks.insert(mask, widget);
    // A mask also goes with the widget it covers.
    connect(mask, &QObject::destroyed, this, [this, mask] { _masks.remove(mask); });
    if (!withMessage) {
        return;
    }
    // Both kinds of warning share one dialog; setMessageType() switches its panel between them
    // later.
    if (type == MessageType::ExitConfirmation || type == MessageType::PrinterNotOperating) {
        addDialog(_warnDialogs, widget, mask);
    } else if (type == MessageType::StepMessage) {
        addDialog(_messageDialogs, widget, mask);
    }
}

// Wraps a new panel in a modal dialog and records the two as a pair. The filter installed on the
// dialog is what brings its mouse presses to eventFilter().
template <typename Panel>
void TutorialManager::addDialog(QList<DialogOf<Panel>>& dialogs, QWidget* widget, TutorialMaskWidget* mask)
{
    auto* dialog = new TutoDialog(widget, true, false, false, true);
    dialog->installEventFilter(this);
    dialog->setModal(true);
    auto* panel = new Panel(mask);
    dialog->addWidget(panel);
    // The pair stays in the list when its dialog or panel is deleted; lastAlive() then passes over
    // it.
    dialogs.append({dialog, panel});
    mask->registerMessageWidgetFilter(panel);
}

// Searches from the newest pair back and takes the first whose dialog and panel both still exist.
// The result points into the list, so it must not be kept across a change to that list. Null means
// that no pair is left.
template <typename Panel>
const TutorialManager::DialogOf<Panel>* TutorialManager::lastAlive(const QList<DialogOf<Panel>>& dialogs)
{
    for (auto it = dialogs.crbegin(); it != dialogs.crend(); ++it) {
        if (!it->dialog.isNull() && !it->panel.isNull()) {
            return &*it;
        }
    }
    return nullptr;
}

TutoDialog* TutorialManager::messageDialog() const
{
    const auto* pair = lastAlive(_messageDialogs);
    return pair != nullptr ? pair->dialog.data() : nullptr;
}

TutorialMessageWidget* TutorialManager::messageWidget() const
{
    const auto* pair = lastAlive(_messageDialogs);
    return pair != nullptr ? pair->panel.data() : nullptr;
}

TutoDialog* TutorialManager::warnDialog() const
{
    const auto* pair = lastAlive(_warnDialogs);
    return pair != nullptr ? pair->dialog.data() : nullptr;
}

TutorialWarnMessageWidget* TutorialManager::warnWidget() const
{
    const auto* pair = lastAlive(_warnDialogs);
    return pair != nullptr ? pair->panel.data() : nullptr;
}

void TutorialManager::registerInteractiveWidget(OverlayMaskID::ID mask, InteractiveWidget::ID id,
                                                QWidget* widget, const QWidget* parent)
{
    // value() gives null for an unknown id without inserting an entry. A target keeps the mask id
    // of its first registration; later ones under the same id add their widget to it.
    TutoInteractiveWidget* target = _targets.value(id);
    if (target == nullptr) {
        target = new TutoInteractiveWidget(mask);
        _targets.insert(id, target);
    }
    target->addInteractiveWidget(widget, parent);
}

// Deleting the targets also drops their signal connections. They have to be registered again
// before another tour can highlight anything.
void TutorialManager::removeInteractiveWidgets()
{
    qDeleteAll(_targets);
    _targets.clear();
}

void TutorialManager::clear(const QWidget* widget)
{
    for (auto it = _masks.cbegin(); it != _masks.cend(); ++it) {
        if (it.value() == widget) {
            TutorialMaskWidget* mask = it.key();
            // The removal invalidates the iterator, hence the mask is read first and the function
            // returns right after. The handler of destroyed() then finds nothing left to remove.
            _masks.remove(mask);
            delete mask;
            return;
        }
    }
}

// The widgets one mask should leave visible for the current step; empty when no step is current.
QList<QWidget*> TutorialManager::getCurrentHighlightWidget(OverlayMaskID::ID mask) const
{
    QList<QWidget*> widgets;
    if (_currentStep == nullptr) {
        return widgets;
    }
    const auto add = [&](InteractiveWidget::ID id) {
        const TutoInteractiveWidget* target = _targets.value(id);
        // A target counts if it belongs to the asking mask and its first widget still exists.
        if (target != nullptr && target->maskId() == mask && target->getActiveWidget() != nullptr) {
            widgets.append(target->getActiveWidget());
        }
    };
    // While the exit question is open, the preferences button takes the place of the step's own
    // targets.
    if (_closeRequested) {
        add(InteractiveWidget::PreferencesButton);
        return widgets;
    }
    for (const InteractiveWidget::ID id : _currentStep->getInteractiveWidgetIDs()) {
        add(id);
    }
    return widgets;
}

// Unlike getCurrentHighlightWidget(), this returns the targets themselves, whatever their mask,
// without looking at the exit question or at whether their widget still exists.
QList<TutoInteractiveWidget*> TutorialManager::getInteractiveWidget() const
{
    QList<TutoInteractiveWidget*> targets;
    if (_currentStep == nullptr) {
        return targets;
    }
    for (const InteractiveWidget::ID id : _currentStep->getInteractiveWidgetIDs()) {
        if (TutoInteractiveWidget* target = _targets.value(id)) {
            targets.append(target);
        }
    }
    return targets;
}

void TutorialManager::changeContrast(int delta)
{
    for (TutorialMaskWidget* mask : _masks.keys()) {
        // Each mask moves from its own value and stops at the ends: 250 plus 10 gives 255, and 3
        // minus 10 gives 0.
        mask->setContrast(std::clamp(mask->contrast() + delta, 0, 255));
    }
}

void TutorialManager::repaintMasks()
{
    for (TutorialMaskWidget* mask : _masks.keys()) {
        mask->update();
    }
}

// Shows the current step's dialog. It does nothing unless a live dialog and panel and a current
// step are all there.
void TutorialManager::raiseMessageWidget()
{
    TutoDialog* dialog = messageDialog();
    TutorialMessageWidget* panel = messageWidget();
    if (dialog == nullptr || panel == nullptr || _currentStep == nullptr) {
        return;
    }
    dialog->show();
    dialog->raise();
    const DialogPosition::ID position = _currentStep->dialogPosition();
    // The width depends on the position, and the panel is fitted to it before the dialog is
    // placed, so that the placing works with the final size.
    panel->updateWidth(position == DialogPosition::Centered ? kCentredWidth : kSideWidth);
    panel->adjustSize();
    switch (position) {
    case DialogPosition::Centered:
        dialog->display();
        break;
    case DialogPosition::UnderPrinterName:
        dialog->displayUnderLogo();
        break;
    case DialogPosition::UnderPreferencesButton:
        dialog->displayUnderUserPreferenceBtn();
        break;
    }
}

void TutorialManager::raiseWarnMessageWidget()
{
    TutoDialog* dialog = warnDialog();
    if (dialog == nullptr) {
        return;
    }
    dialog->show();
    dialog->raise();
    dialog->adjustSize();
    dialog->display();
}

bool TutorialManager::eventFilter(QObject* object, QEvent* event)
{
    // A press on the step message itself is taken here: it neither drags
    // the dialog nor reaches the window under it.
    if (event->type() == QEvent::MouseButtonPress) {
        // The filter sits on the message and warning dialogs alike, so the test compares global
        // coordinates: the cursor against the message dialog's area on screen. While that dialog
        // is hidden, presses pass through.
        if (const TutoDialog* dialog = messageDialog(); dialog != nullptr && dialog->isVisible()) {
            const QRect area(dialog->mapToGlobal(QPoint(0, 0)), dialog->size());
            if (area.contains(QCursor::pos())) {
                event->accept();
                return true;
            }
        }
    }
    return QObject::eventFilter(object, event);
}

// --- The tour ------------------------------------------------------------------

DeviceHandler* TutorialManager::tourPrinterHandler() const
{
    return _deviceManager != nullptr && !_tourPrinter.isEmpty()
               ? _deviceManager->findDeviceHandler(_tourPrinter)
               : nullptr;
}

void TutorialManager::setDm(DevicesManager* deviceManager)
{
    // During a tour the hold on printer changes moves from the old device manager to the new one,
    // either of which may be null. Setting the same manager again changes nothing.
    if (_running && _deviceManager != deviceManager) {
        if (_deviceManager != nullptr) {
            _deviceManager->releasePrinterChanges();
        }
        if (deviceManager != nullptr) {
            deviceManager->holdPrinterChanges(_tourPrinter);
        }
    }
    _deviceManager = deviceManager;
}

// Starts a tour of the given type, or leaves quietly if there are no steps or no suitable printer.
// If the interface is not ready yet, the retry timer is started to call this again.
void TutorialManager::startTutorial(TutorialManager::TutoType tutoType)
{
    _tourType = tutoType;
    if (!_uiReady) {
        _retryTimer->start();
        return;
    }
    if (_onboardingSteps.isEmpty() || _colourSteps.isEmpty()) {
        return;
    }
    // More than a question: this call may also choose the printer and set _tourHandler, which
    // adaptTutoSteps() reads next.
    if (!isPrinterReady()) {
        return;
    }
    adaptTutoSteps();
    // Comes before the first updateStep(), which can connect a trigger only if its target is
    // already registered.
    emit addInteractiveWidgets(QString());
    _closeRequested = false;
    _running = true;
    // The printers the tour shows stay put until it ends; only its own
    // printer's going is announced (and ends it).
    if (_deviceManager != nullptr) {
        _deviceManager->holdPrinterChanges(_tourPrinter);
    }
    for (TutorialMaskWidget* mask : _masks.keys()) {
        mask->setMaskActive(true);
        mask->update();
    }
    // The page is asked for before the step is shown, so that the step's widgets can be on screen
    // when the dialog is placed.
    if (_tourType == ColorsConfiguration) {
        emit goToSettingsPage();
        emit goToColorsPage();
    } else {
        emit goToHomePage();
    }
    // The list cannot be empty here: both full lists were checked above, and the filter drops
    // nothing but the two colour block steps of the onboarding tour.
    updateStep(_runningSteps.first());
}

// Chooses a printer if the tour has none yet, then tells whether the tour may go on with it. On
// success it also stores the handler and writes the printer's name to the settings.
bool TutorialManager::isPrinterReady()
{
    if (!_tourPrinter.isEmpty()) {
        // With a printer already chosen, the continue button is switched off until
        // checkPrinterIsReady() hears from that printer.
        if (TutorialWarnMessageWidget* warning = warnWidget()) {
            warning->enableContinueBtn(false);
        }
    } else if (_deviceManager != nullptr) {
        for (DeviceHandler* handler : _deviceManager->allDeviceHandler()) {
            // Onboarding accepts a printer that is ready. The colour tour does not ask for that,
            // but wants the right hardware family and a ribbon that is not mono and whose type is
            // not -1.
            const bool qualifies =
                _tourType == Onboarding
                    ? handler->isReady()
                    : handler->getHardwareFamily() == kColourPresetsFamily && !monoRibbon(*handler) &&
                          handler->getRibbonHandler() != nullptr &&
                          static_cast<int>(handler->getRibbonHandler()->getRibbonType()) != -1;
            if (qualifies) {
                _tourPrinter = handler->getDeviceName();
                emit tutoDevice(_tourPrinter);
                emit addInteractiveWidgets(_tourPrinter);
                if (_tourType == ColorsConfiguration) {
                    removeFreeKey(kStartTutoCmdLine);
                }
                // The first printer that qualifies is taken, in the order of the device manager's
                // list.
                break;
            }
        }
    }
    if (!_tourPrinter.isEmpty()) {
        DeviceHandler* handler = tourPrinterHandler();
        // The colour tour goes on even when its printer is not ready; for onboarding the printer
        // must be ready at each call.
        if (handler != nullptr && (handler->isReady() || _tourType == ColorsConfiguration)) {
            _tourHandler = handler;
            S::setStringValue(S::TutorialSelectedDevice, _tourPrinter);
            return true;
        }
    }
    // The stored setting goes but _tourPrinter stays, so a later call tests the same printer again
    // instead of choosing another.
    S::remove(S::TutorialSelectedDevice);
    return false;
}

// Rebuilds the list of steps to play from the full list. The colour tour keeps all its steps;
// onboarding loses the colour steps that do not suit the printer.
void TutorialManager::adaptTutoSteps()
{
    _runningSteps.clear();
    const QList<TutorialStep*>& all = steps(_tourType);
    for (TutorialStep* step : all) {
        if (_tourType == Onboarding) {
            const QList<InteractiveWidget::ID>& ids = step->getInteractiveWidgetIDs();
            const bool mono = _tourHandler != nullptr && monoRibbon(*_tourHandler);
            const bool presets = _tourHandler != nullptr && _tourHandler->hasColorPresets();
            // The profile step needs profiles, a colour ribbon and no presets; the presets step
            // needs a colour ribbon and presets. Of the 15 onboarding steps of an installation
            // that is not minimal, a mono ribbon therefore leaves 13, and a colour ribbon with
            // presets leaves 14. Without a handler both steps go.
            if (ids.contains(W::ColorProfileBlock)) {
                const bool profiles = _tourHandler != nullptr && _tourHandler->hasColorProfiles();
                if (!(profiles && !mono && !presets)) {
                    continue;
                }
            } else if (ids.contains(W::ColorPresetsBlock) && !(!mono && presets)) {
                continue;
            }
        }
        _runningSteps.append(step);
    }
    // Numbers run from 1 over the kept steps, so a dropped step leaves no gap and the last number
    // equals the total given to the panel.
    for (int i = 0; i < _runningSteps.size(); ++i) {
        _runningSteps.at(i)->setStepNumber(i + 1);
    }
}

// Leaves the current step, if any, then enters the given one, which must not be null.
void TutorialManager::updateStep(TutorialStep* step)
{
    if (_currentStep != nullptr) {
        const InteractiveWidget::ID trigger = _currentStep->getTriggerNextStep();
        if (trigger != W::NoWidget) {
            if (TutoInteractiveWidget* target = _targets.value(trigger)) {
                // Without this, a later click on the old trigger would still reach the slot.
                disconnect(target, &TutoInteractiveWidget::activated, this,
                           &TutorialManager::interactiveWidgetActivated);
            }
        }
        // A step's action belongs to leaving it: it opens the page or dialog that the following
        // step talks about, before that step is shown.
        if (_currentStep->actionToPerform() != TutoActions::NoAction) {
            doAction(_currentStep->actionToPerform());
        }
        if (_currentStep->closeDialogOnLeaving()) {
            emit closeDialog();
        }
    }
    // Set before the panel, the masks and the dialog are refreshed, since
    // getCurrentHighlightWidget() and raiseMessageWidget() read it.
    _currentStep = step;
    if (step->getTriggerNextStep() != W::NoWidget) {
        if (TutoInteractiveWidget* target = _targets.value(step->getTriggerNextStep())) {
            connect(target, &TutoInteractiveWidget::activated, this,
                    &TutorialManager::interactiveWidgetActivated);
        }
    }
    if (TutorialMessageWidget* panel = messageWidget()) {
        panel->updateStep(step, _runningSteps.size(), _tourType == Onboarding);
    }
    repaintMasks();
    raiseMessageWidget();
}

// Translates an action into a signal and does nothing else itself; the dialogs get the handler of
// the tour's printer. NoAction falls through to the default.
void TutorialManager::doAction(TutoActions::ID action)
{
    switch (action) {
    case TutoActions::OpenPrinterInfoDialog:
        emit openPrinterInfoDialog(_tourHandler);
        break;
    case TutoActions::OpenCleaningInfoDialog:
        emit openCleaningInfoDialog(_tourHandler);
        break;
    case TutoActions::GoToSettingsPage:
        emit goToSettingsPage();
        break;
    case TutoActions::GoToColorsPage:
        emit goToColorsPage();
        break;
    case TutoActions::GoToHelpPage:
        emit goToHelpPage();
        break;
    case TutoActions::GoToHomePage:
        emit goToHomePage();
        break;
    case TutoActions::ShowNotifierPopUp:
        emit showPopUp();
        break;
    case TutoActions::CloseNotifierPopUp:
        emit closePopUp();
        break;
    default:
        break;
    }
}

void TutorialManager::nextStep()
{
    // The result is -1 when the current step is null or not part of the running list; the
    // onboarding tour is then started from the beginning.
    const qsizetype index = _runningSteps.indexOf(_currentStep);
    // Closed first, because whichever way is taken below, an earlier warning is settled. It may be
    // shown again at the end.
    if (TutoDialog* warning = warnDialog()) {
        warning->forceClose();
    }
    if (index == -1) {
        startTutorial(Onboarding);
        return;
    }
    // Past the last step, number 14 of 14 for instance, the tour returns to the home page and
    // ends.
    if (index == _runningSteps.size() - 1) {
        emit goToHomePage();
        switchMode();
        return;
    }
    DeviceHandler* handler = tourPrinterHandler();
    // The step that closes the pop-up can be left even if the printer has stopped being ready, so
    // that the pop-up does not stay open. isPrinterReady() is called first in any case, for its
    // side effects.
    if (isPrinterReady() || _currentStep->actionToPerform() == TutoActions::CloseNotifierPopUp) {
        if (handler != nullptr) {
            disconnect(handler, &DeviceHandler::isPrinterReady, this, &TutorialManager::checkPrinterIsReady);
        }
        updateStep(_runningSteps.at(index + 1));
        return;
    }
    if (handler != nullptr) {
        // The unique connection keeps repeated attempts on the same printer from connecting the
        // slot twice.
        connect(handler, &DeviceHandler::isPrinterReady, this, &TutorialManager::checkPrinterIsReady,
                Qt::UniqueConnection);
    }
    // The step message makes way for the warning. _currentStep is unchanged, so the next call
    // tries the same move again.
    if (TutoDialog* dialog = messageDialog()) {
        dialog->forceClose();
    }
    if (TutorialWarnMessageWidget* warning = warnWidget()) {
        warning->setMessageType(MessageType::PrinterNotOperating);
    }
    raiseWarnMessageWidget();
}

// The name can be ignored because nextStep() connects this slot to the handler of the tour's
// printer alone.
void TutorialManager::checkPrinterIsReady(QString /*name*/, bool ready)
{
    if (TutorialWarnMessageWidget* warning = warnWidget()) {
        warning->enableContinueBtn(ready);
    }
}

// Asks whether to leave the tour rather than ending it: the warning replaces the step message
// while _running stays true. Outside a tour it does nothing.
void TutorialManager::closeTutorial()
{
    if (!_running) {
        return;
    }
    if (TutoDialog* dialog = messageDialog()) {
        dialog->forceClose();
    }
    // Set before the repaint below, so that getCurrentHighlightWidget() already answers with the
    // preferences button.
    _closeRequested = true;
    if (TutorialWarnMessageWidget* warning = warnWidget()) {
        warning->setMessageType(MessageType::ExitConfirmation);
    }
    raiseWarnMessageWidget();
    repaintMasks();
    // The setting goes as soon as the question is asked; if the tour continues, isPrinterReady()
    // writes it again.
    S::remove(S::TutorialSelectedDevice);
}

void TutorialManager::cancelClose()
{
    // Cleared first, so that the masks repainted on the way show the step's own targets again.
    _closeRequested = false;
    nextStep();
}

// Ends the running tour and undoes what startTutorial() set up. A second call returns at once, as
// _running is already false.
void TutorialManager::switchMode()
{
    if (!_running) {
        return;
    }
    _running = false;
    if (_deviceManager != nullptr) {
        _deviceManager->releasePrinterChanges();
    }
    // The masks are switched off but kept, ready for another tour, whereas the targets are deleted
    // at the end.
    for (TutorialMaskWidget* mask : _masks.keys()) {
        mask->setMaskActive(false);
        mask->update();
    }
    if (TutoDialog* dialog = messageDialog()) {
        dialog->forceClose();
    }
    if (TutoDialog* dialog = warnDialog()) {
        dialog->forceClose();
    }
    // Forgetting the printer lets the next start choose one afresh.
    if (!_tourPrinter.isNull()) {
        _tourPrinter = QString();
    }
    S::remove(S::TutorialSelectedDevice);
    if (_tourType == ColorsConfiguration) {
        removeFreeKey(kHasToLaunchTuto);
    }
    removeInteractiveWidgets();
}
