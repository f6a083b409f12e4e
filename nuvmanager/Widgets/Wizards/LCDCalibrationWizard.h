#pragma once

#include "GenericWizardStep.h"
#include "GenericWizardWidget.h"

class GenericSendCmdInfos;
class ImagePane;
class ManagerTimer;
class SendCmdLCDCalib;

// The LCD calibration wizard: the printer's preparation page, then the
// page that has the printer start the calibration of its LCD screen. GUI
// thread.
class LCDCalibrationWizard : public GenericWizardWidget
{
    Q_OBJECT

public:
    LCDCalibrationWizard(DeviceHandler& handler, QWidget* parent = nullptr);

    QString getWizardName() const override { return QStringLiteral("LCDCalibrationWizard"); }
    void createPages(DeviceHandler& handler) override;
};

// The calibration page: each time it becomes current it sends "Clcd;Tcal";
// after the answer a progress ring counts from 0 to 20, one step a second
// on the manager's clock, and closes at the 22nd tick while the operator
// calibrates on the screen. Finish once the printer answered "OK". A
// printer that cannot take the command opens no progress. GUI thread.
class LCDCalibFinishStep : public GenericWizardStep
{
    Q_OBJECT

public:
    static constexpr int kTickMs = 1000;
    static constexpr int kLastValue = 20;

    LCDCalibFinishStep(DeviceHandler& handler, QWidget* parent = nullptr);

    void translateUi() override;

    ImagePane* pane() const { return _pane; }
    // The ticks of the running progress so far (0 between runs).
    int tickCounter() const { return _counter; }
    bool progressRunning() const { return _timer != nullptr; }

signals:
    void sendCommand(GenericSendCmdInfos* command);

public slots:
    void commandResult(SendCmdLCDCalib* command);
    void updateTimer();

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    ImagePane* _pane = nullptr;
    ManagerTimer* _timer = nullptr;
    int _counter = 0;
    // The command reaches the printer (a not-cached handler exists).
    bool _canCalibrate = false;
};
