#include "WizardManager.h"

#include "DeviceHandler.h"
#include "ManagerLog.h"

namespace {

QList<int>& asked()
{
    static QList<int> types;
    return types;
}

} // namespace

WizardManager::WizardManager(QWidget* parent) : QStackedWidget(parent)
{
    setObjectName("WizardManager");
}

void WizardManager::addNewDeviceWidget(DeviceHandler& handler)
{
    const QString id = handler.getDeviceName();
    _handlers.insert(id, &handler);
    if (_current.isEmpty()) {
        _current = id;
    }
}

void WizardManager::removeOldDeviceWidget(const QString& deviceID)
{
    for (auto it = _wizards.begin(); it != _wizards.end();) {
        if (it.key().first == deviceID) {
            removeWidget(it.value());
            delete it.value();
            it = _wizards.erase(it);
        } else {
            ++it;
        }
    }
    _handlers.remove(deviceID);
    if (_current == deviceID) {
        _current.clear();
    }
}

void WizardManager::changeCurrentDevice(const QString& deviceID)
{
    if (_handlers.contains(deviceID)) {
        _current = deviceID;
    }
}

void WizardManager::activateWizard(WizardType type)
{
    if (_current.isEmpty()) {
        return;
    }
    const QPair<QString, int> key(_current, int(type));
    QWidget*& wizard = _wizards[key];
    if (wizard == nullptr) {
        wizard = new QWidget(this);
        wizard->setObjectName(QStringLiteral("wizard%1").arg(int(type)));
        addWidget(wizard);
    }
    setCurrentWidget(wizard);
    _activations.append(key);
    emit showWizard(true);
}

void WizardManager::staticActivateWizard(WizardType type)
{
    managerLog(Poco::Message::PRIO_INFORMATION,
               QStringLiteral("WizardManager::activateWizard wizardType=%1").arg(static_cast<int>(type)));
    asked().append(static_cast<int>(type));
}

const QList<int>& WizardManager::requests()
{
    return asked();
}

void WizardManager::clearRequests()
{
    asked().clear();
}
