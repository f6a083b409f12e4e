#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class ClockedSpinBox;
class DeviceHandler;
class NuvHelpWidget;
class NuvQCheckBox;
class NuvQLabel;

// The printer's two power-saving delays, standby (StandBy: the printer
// wakes up by itself for the next job) and sleep (SleepMode: the operator
// restarts it with its ON/OFF button). The printer holds seconds, 0 for a
// mode that is off; the block shows each mode as a check box and a delay in
// whole minutes, an unset mode proposing the setting's default delay. A
// typed delay is sent once it stayed unchanged for 1000 ms on the manager's
// clock. Values from the printer never send anything. GUI thread.
class PrinterStandbyMode : public FunctionalWidget
{
    Q_OBJECT

public:
    PrinterStandbyMode(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    // The delay after which a typed value is sent.
    static constexpr int kSettleMs = 1000;

    NuvQCheckBox* standbyCheckBox() const { return _standbyCheckBox; }
    NuvQCheckBox* sleepCheckBox() const { return _sleepCheckBox; }
    ClockedSpinBox* standbyTime() const { return _standbyTime; }
    ClockedSpinBox* sleepTime() const { return _sleepTime; }

public slots:
    void GetStandBy(const GenericInfos& infos) override;
    void GetSleepMode(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;

protected slots:
    void onEnableStandBy();
    void onEnableSleepMode();
    void onValueChangeStandBy(int minutes);
    void onValueChangeSleepMode(int minutes);

private:
    static void _show(const GenericInfos& infos, NuvQCheckBox* box, ClockedSpinBox* time);

    NuvQCheckBox* _standbyCheckBox = nullptr;
    NuvQCheckBox* _sleepCheckBox = nullptr;
    ClockedSpinBox* _standbyTime = nullptr;
    ClockedSpinBox* _sleepTime = nullptr;
    NuvQLabel* _standbyTitle = nullptr;
    NuvQLabel* _standbyAfter = nullptr;
    NuvQLabel* _standbyMinutes = nullptr;
    NuvHelpWidget* _standbyHelp = nullptr;
    NuvQLabel* _sleepTitle = nullptr;
    NuvQLabel* _sleepAfter = nullptr;
    NuvQLabel* _sleepMinutes = nullptr;
    NuvHelpWidget* _sleepHelp = nullptr;
};
