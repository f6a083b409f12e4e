/*
 * Puts a line of text and a button under the block's title and turns a click into a detached start
 * of the manager binary with two switches. The constructor builds the row first and connects the
 * button afterwards.
 */
#include "NetworkWizardLink.h"

#include "DeviceHandler.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/PathManager.h>
#include <nuvcommon/ProgramLauncher.h>

#include <QBoxLayout>

NetworkWizardLink::NetworkWizardLink(DeviceHandler& handler, QWidget* parent, ProgramLauncher* launcher)
    : FunctionalWidget(handler, "KVD2_Manager_PrinterSettings_Network_WizardWidget_Lbl", parent),
      _launcher(launcher != nullptr ? launcher : &ProgramLauncher::system())
{
    // Must come before the connect below, since it creates _startButton. The class name is spelled
    // out because a virtual call in a constructor does not reach an override in a subclass.
    NetworkWizardLink::setupWidget();
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    connect(_startButton, &QPushButton::clicked, this, &NetworkWizardLink::launchNetworkWizard);
}

void NetworkWizardLink::setupWidget()
{
    _startButton = new NuvQPushButton(this, "KVD2_Manager_PrinterSettings_Network_WizardBtn");
    _startButton->setProperty("settingButton", true);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new NuvQLabel(this, "KVD2_Manager_PrinterSettings_Network_WizardLbl", ""));
    row->addSpacing(20);
    row->addWidget(_startButton);
    row->addStretch();
    mainLayout()->addLayout(row);
}

void NetworkWizardLink::launchNetworkWizard()
{
    // A wizard that does not start is not reported.
    (void)_launcher->startDetached(
        QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_BIN)),
        {QStringLiteral("-n"), QStringLiteral("-o")});
}
