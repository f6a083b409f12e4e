#pragma once

#include "FunctionalWidget.h"

class DeviceHandler;
class NuvHelpWidget;
class NuvQLabel;
class NuvQPushButton;
class QLabel;
class QProgressBar;

// The laminator part of the cleaning block: cleanings performed, cards left
// before the next advised cleaning and a bar of that remainder against the
// advised interval, for the module nearer its cleaning, and a button that
// starts the lamination module cleaning wizard. Shown while the printer's
// identity reports a laminator. Main thread.
class LaminatorCleaning : public FunctionalWidget
{
    Q_OBJECT

public:
    LaminatorCleaning(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    bool isDisplayable() const override { return _displayable; }
    void updateButtonWidth(int width);

    // The counters shown (those of the module chosen).
    int cleanings() const { return _cleanings; }
    int remaining() const { return _remaining; }
    int interval() const { return _interval; }
    QProgressBar* bar() const { return _bar; }
    NuvQPushButton* button() const { return _button; }
    NuvQLabel* cleaningsLabel() const { return _cleaningsLabel; }
    NuvQLabel* remainingLabel() const { return _remainingLabel; }

signals:
    void aButtonWizardClicked();

public slots:
    void GetDeviceInfos(const GenericInfos& infos) override;
    void GetLaminationInfos(const GenericInfos& infos) override;

private:
    struct ModuleCounters
    {
        int cleanings = 0;
        int remaining = 0;
        int interval = 0;
    };

    bool _displayable = false;
    int _cleanings = 0;
    int _remaining = 0;
    int _interval = 0;
    ModuleCounters _modules[2];
    NuvQPushButton* _button = nullptr;
    NuvHelpWidget* _help = nullptr;
    NuvQLabel* _cleaningsLabel = nullptr;
    QLabel* _infoPicture = nullptr;
    NuvQLabel* _nextLabel = nullptr;
    NuvQLabel* _remainingLabel = nullptr;
    QProgressBar* _bar = nullptr;
};
