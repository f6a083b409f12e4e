/*
 * Creates, shows and deletes the wizards of the connected printers. A request enters through
 * staticActivateWizard or activateWizard, which looks up the current printer's wizard, builds it
 * from the factory table if there is none, raises it in the stack and emits showWizard. A printer
 * must be registered with addNewDeviceWidget before a wizard can open for it. The factory table
 * and the list of static requests are shared by the whole process, whereas wizards, printers and
 * activations belong to one manager.
 */
#include "WizardManager.h"

#include "AdvancedCleaningBrisca.h"
#include "AdvancedCleaningWizard.h"
#include "DeviceHandler.h"
#include "DeviceHandlerD2T2.h"
#include "DeviceHandlerRT.h"
#include "EncodingTestWizard.h"
#include "FirmwareUpdateWizard.h"
#include "GenericWizardWidget.h"
#include "HoloPrintingWizard.h"
#include "LCDCalibrationWizard.h"
#include "LaminateOnlyWizard.h"
#include "LaminationCleaningWizard.h"
#include "MagneticEncodInstall.h"
#include "ManagerLog.h"
#include "RegularCleaningBrisca.h"
#include "RegularCleaningWizard.h"
#include "RewriteEraseWizard.h"
#include "ScanFwUpdateWizard.h"
#include "ScanOnlyWizard.h"

#include <QStackedWidget>
#include <QVBoxLayout>

WizardManager* WizardManager::_wizardManager = nullptr;

namespace {

// These bounds give the range 1 to 15 that addNewDeviceWidget walks through. A type added after
// HoloPrinting needs kLastType moved with it.
constexpr int kFirstType = WizardManager::PrinterFirmwareUpdate;
constexpr int kLastType = WizardManager::HoloPrinting;

QList<int>& asked()
{
    // The list lives outside any manager, so requests made before one exists, or after it is gone,
    // are kept too.
    static QList<int> types;
    return types;
}

WizardManager::Factory firmwareWizard(FirmwareUpdateWizard::FirmwareType kind)
{
    // The kind is captured by value because the factory stays in the table long after this call
    // has returned.
    return [kind](DeviceHandler& handler) { return new FirmwareUpdateWizard(handler, kind); };
}

// The cleaning wizards of the direct-to-card printers; other printers have
// none of these.
template <typename Wizard>
WizardManager::Factory directToCardWizard()
{
    return [](DeviceHandler& handler) -> GenericWizardWidget* {
        return dynamic_cast<DeviceHandlerD2T2*>(&handler) != nullptr ? new Wizard(handler) : nullptr;
    };
}

// The wizards that can be built, by type; a type without a row opens no
// wizard.
QMap<WizardManager::WizardType, WizardManager::Factory>& factories()
{
    // Filled once, on first use, and changeable afterwards: what setWizardFactory changes holds
    // for every manager until the process ends.
    static QMap<WizardManager::WizardType, WizardManager::Factory> table{
        {WizardManager::PrinterFirmwareUpdate, firmwareWizard(FirmwareUpdateWizard::PrinterFirmware)},
        {WizardManager::LcdFirmwareUpdate, firmwareWizard(FirmwareUpdateWizard::LcdFirmware)},
        {WizardManager::LaminatorFirmwareUpdate, firmwareWizard(FirmwareUpdateWizard::LaminatorFirmware)},
        {WizardManager::LcdResourcesUpdate, firmwareWizard(FirmwareUpdateWizard::LcdResources)},
        {WizardManager::LcdCalibration,
         [](DeviceHandler& handler) { return new LCDCalibrationWizard(handler); }},
        {WizardManager::ScannerFirmwareUpdate,
         [](DeviceHandler& handler) { return new ScanFwUpdateWizard(handler); }},
        {WizardManager::MagneticEncoderInstall,
         [](DeviceHandler& handler) { return new MagneticEncodInstall(handler); }},
        {WizardManager::AdvancedCleaning,
         [](DeviceHandler& handler) -> GenericWizardWidget* {
             // The printer's class picks the wizard: an RT printer gets the Brisca one, a D2T2
             // printer the direct-to-card one, and any other gets null, which activateWizard
             // reports as having no wizard.
             if (dynamic_cast<DeviceHandlerRT*>(&handler) != nullptr) {
                 return new AdvancedCleaningBrisca(handler);
             }
             return directToCardWizard<AdvancedCleaningWizard>()(handler);
         }},
        {WizardManager::RegularCleaning,
         [](DeviceHandler& handler) -> GenericWizardWidget* {
             // Same choice by printer class as for advanced cleaning, null included.
             if (dynamic_cast<DeviceHandlerRT*>(&handler) != nullptr) {
                 return new RegularCleaningBrisca(handler);
             }
             return directToCardWizard<RegularCleaningWizard>()(handler);
         }},
        {WizardManager::LaminationCleaning,
         [](DeviceHandler& handler) { return new LaminationCleaningWizard(handler); }},
        {WizardManager::LaminateOnly, [](DeviceHandler& handler) { return new LaminateOnlyWizard(handler); }},
        {WizardManager::EncoderTest, [](DeviceHandler& handler) { return new EncodingTestWizard(handler); }},
        {WizardManager::RewritableErase,
         [](DeviceHandler& handler) { return new RewriteEraseWizard(handler); }},
        {WizardManager::HoloPrinting, [](DeviceHandler& handler) { return new HoloPrintingWizard(handler); }},
        {WizardManager::ScanOnly, [](DeviceHandler& handler) { return new ScanOnlyWizard(handler); }},
    };
    return table;
}

} // namespace

WizardManager::WizardManager(QWidget* parent) : QWidget(parent)
{
    setObjectName("WizardManager");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack);
    // The latest manager built takes over as the one staticActivateWizard reaches.
    _wizardManager = this;
    // The flag follows the signal itself, so it stays right whoever emits showWizard, not just the
    // methods here.
    connect(this, &WizardManager::showWizard, this, [this](bool show) { _onScreen = show; });
}

WizardManager::~WizardManager()
{
    // If a newer manager has taken over, destroying this one must not unregister it.
    if (_wizardManager == this) {
        _wizardManager = nullptr;
    }
}

void WizardManager::addNewDeviceWidget(DeviceHandler& handler)
{
    const QString id = handler.getDeviceName();
    // This also holds after the last printer was removed: the next one registered becomes current,
    // although removal leaves the old id in place.
    if (_deviceHandler.isEmpty() && _deviceIdMapper.isEmpty()) {
        _currentDeviceID = id;
    }
    _deviceHandler.insert(id, &handler);
    QMap<WizardType, GenericWizardWidget*>& wizards = _deviceIdMapper[id];
    for (int type = kFirstType; type <= kLastType; ++type) {
        // An entry for every type; a wizard the printer has already stays.
        wizards.insert(WizardType(type), wizards.value(WizardType(type), nullptr));
    }
}

void WizardManager::removeOldDeviceWidget(const QString& deviceId)
{
    // An unknown id gives an empty map, so nothing is deleted. The _onScreen test below comes
    // first for a reason: with an empty stack currentWidget() is null and could match the null
    // entries of types not yet created.
    QMap<WizardType, GenericWizardWidget*> wizards = _deviceIdMapper.value(deviceId);
    // Deleting the wizard on screen would leave the area empty: the main
    // pages are shown first.
    if (_onScreen && wizards.values().contains(_stack->currentWidget())) {
        emit showWizard(false);
    }
    for (auto it = wizards.cbegin(); it != wizards.cend(); ++it) {
        if (GenericWizardWidget* wizard = it.value()) {
            // removeWidget only takes the page out of the stack and does not delete it, hence the
            // explicit delete.
            _stack->removeWidget(wizard);
            delete wizard;
        }
    }
    _deviceIdMapper.remove(deviceId);
    _deviceHandler.remove(deviceId);
}

void WizardManager::changeCurrentDevice(const QString& deviceId)
{
    // The id is not checked here; activateWizard refuses it if no such printer is registered.
    _currentDeviceID = deviceId;
}

GenericWizardWidget* WizardManager::wizardOf(const QString& deviceId, WizardType type) const
{
    // value() is used rather than operator[], so a lookup for an unknown printer returns null and
    // adds no entry.
    return _deviceIdMapper.value(deviceId).value(type, nullptr);
}

GenericWizardWidget* WizardManager::createWizWidget(WizardType type)
{
    managerLog(Poco::Message::PRIO_DEBUG, "WizardManager::createWizWidget start");
    DeviceHandler* handler = _deviceHandler.value(_currentDeviceID, nullptr);
    const Factory factory = factories().value(type);
    // A type without a row yields an empty factory, which tests false. The new wizard is not
    // stored here; activateWizard puts it into the map and the stack.
    GenericWizardWidget* wizard = handler != nullptr && factory ? factory(*handler) : nullptr;
    if (wizard != nullptr && type == MagneticEncoderInstall) {
        wizard->setObjectName("magneticEncodingModuleWizardPage");
    }
    managerLog(Poco::Message::PRIO_DEBUG, "WizardManager::createWizWidget end");
    return wizard;
}

void WizardManager::activateWizard(WizardType type)
{
    managerLog(Poco::Message::PRIO_DEBUG,
               QStringLiteral("WizardManager::activateWizard wizardType=%1").arg(int(type)));
    // Recorded before the checks, so refused activations appear in the list as well.
    _activations.append(qMakePair(_currentDeviceID, int(type)));
    if (!_deviceHandler.contains(_currentDeviceID)) {
        managerLog(Poco::Message::PRIO_WARNING,
                   "WizardManager::activateWizard no current printer: no wizard shown");
        return;
    }
    // A reference into the map: assigning to it below is what stores the new wizard for later
    // activations.
    GenericWizardWidget*& wizard = _deviceIdMapper[_currentDeviceID][type];
    if (wizard == nullptr) {
        wizard = createWizWidget(type);
        if (wizard == nullptr) {
            managerLog(Poco::Message::PRIO_WARNING,
                       QStringLiteral("WizardManager::activateWizard wizardType=%1 has no wizard: none shown")
                           .arg(int(type)));
            // The entry stays null, so a later activation tries the factory again and succeeds if
            // one has been set by then.
            return;
        }
        _stack->addWidget(wizard);
    }
    // The wizard is raised and reset before the signal, so that it is already at its first page
    // when the main window brings the area to the front.
    _stack->setCurrentWidget(wizard);
    wizard->reinitWizard();
    emit showWizard(true);
}

void WizardManager::setWizardFactory(WizardType type, Factory factory)
{
    // Only wizards created later are affected, since activateWizard calls a factory only where the
    // printer has no wizard of that type yet.
    if (factory) {
        factories().insert(type, std::move(factory));
    } else {
        factories().remove(type);
    }
}

bool WizardManager::hasWizardFactory(WizardType type)
{
    // True means only that a row exists. The factory may still return null for a given printer, as
    // the cleaning ones do.
    return factories().contains(type);
}

WizardManager::Factory WizardManager::wizardFactory(WizardType type)
{
    return factories().value(type);
}

void WizardManager::staticActivateWizard(WizardType type)
{
    // Kept before the instance is looked up, so the request is recorded even when no wizard area
    // exists.
    asked().append(int(type));
    if (_wizardManager != nullptr) {
        _wizardManager->activateWizard(type);
    } else {
        managerLog(
            Poco::Message::PRIO_INFORMATION,
            QStringLiteral("WizardManager::activateWizard wizardType=%1 without wizard area").arg(int(type)));
    }
}

const QList<int>& WizardManager::requests()
{
    // The reference is to the live list: later requests and clearRequests() show through it, so a
    // caller that needs a fixed state must copy it.
    return asked();
}

void WizardManager::clearRequests()
{
    asked().clear();
}
