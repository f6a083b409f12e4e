#include "NetworkWizard.h"

#include "InstallationType.h"
#include "InstanceCreation.h"
#include "IpAddressingType.h"
#include "NetworkDiscovery.h"
#include "PrinterSelection.h"
#include "UsbDisconnection.h"
#include "WiFiConfiguration.h"
#include "WiFiSteps.h"

#include <nuvcommon/PathManager.h>
#include <nuvcommon/ProgramLauncher.h>

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

NetworkWizard::NetworkWizard(DeviceHandler& handler, DevicesManager& deviceManager, QWidget* parent,
                             ProgramLauncher* launcher)
    : GenericWizardWidget(handler, "Network installation",
                          "This wizard will assist you step by step to install your printer on the network",
                          parent),
      _deviceManager(deviceManager), _launcher(launcher != nullptr ? launcher : &ProgramLauncher::system())
{
    createPages(handler, deviceManager);
    initFirstPage();
    setObjectTranslator(this);
    translateUi();
    _isStandalone = true;
}

NetworkWizard::~NetworkWizard() = default;

void NetworkWizard::createPages(DeviceHandler& handler, DevicesManager& deviceManager)
{
    addPage(new InstallationType(handler, this));
    addPage(new PrinterSelection(handler, deviceManager, this));
    addPage(new PreparePrinterWiFi(handler, deviceManager, this));
    addPage(new WiFiConfiguration(handler, deviceManager, this));
    addPage(new UsbDisconnectionWifi(handler, deviceManager, this));
    addPage(new NetworkDiscovery(handler, this));
    addPage(new IpAddressingType(handler, deviceManager, this));
    addPage(new UsbDisconnectionNetwork(handler, deviceManager, this));
    addPage(new InstanceCreation(handler, deviceManager, this));
    addPage(new InstallationComplete(handler, this));
}

void NetworkWizard::wizardAborted()
{
    log("wizardAborted");
    QCoreApplication::quit();
}

void NetworkWizard::wizardFinished()
{
    log("wizardFinished");
    QCoreApplication::quit();
    if (_isStandalone && openQormOnExit()) {
        // A new manager in its normal mode; the program ends all the same
        // when it cannot be started.
        _launcher->startDetached(
            QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_BIN)), {});
    }
}

InstallationComplete::InstallationComplete(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Setup complete", parent)
{
    setupWidget(handler);
    translateUi();
}

void InstallationComplete::internalSetupUi(DeviceHandler& /*handler*/)
{
    _text = new QLabel(this);
    _text->setWordWrap(true);
    contentLayout()->addWidget(_text);
}

void InstallationComplete::translateUi()
{
    GenericWizardStep::translateUi();
    if (_text != nullptr) {
        _text->setText(findTrad("Your printer has been successfully installed."));
    }
}

void InstallationComplete::internalSetAsCurrentPage()
{
    _actionsDone = true;
    emit allActionsDone(true);
    emit disableBackBtn();
}
