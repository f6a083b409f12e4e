#pragma once

#include "FunctionalWidget.h"

class DeviceHandler;
class NuvQPushButton;
class ProgramLauncher;

// Starts the network installation wizard: the manager program again, as a
// process of its own, with "-n" (the wizard) and "-o" (the manager window
// once the wizard is left). GUI thread.
class NetworkWizardLink : public FunctionalWidget
{
    Q_OBJECT

public:
    // A null launcher means the process-wide one.
    NetworkWizardLink(DeviceHandler& handler, QWidget* parent, ProgramLauncher* launcher = nullptr);

    void setupWidget() override;
    void translateUi() override {}

    NuvQPushButton* startButton() const { return _startButton; }

public slots:
    void launchNetworkWizard();

private:
    ProgramLauncher* _launcher;
    NuvQPushButton* _startButton = nullptr;
};
