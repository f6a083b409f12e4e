/*
 * Logs each wizard request and appends its number to one process-wide list; requests() returns
 * that list by reference, so clearRequests() also empties what a caller still refers to.
 */
#include "WizardManager.h"

#include "ManagerLog.h"

namespace {

QList<int>& asked()
{
    static QList<int> types;
    return types;
}

} // namespace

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
