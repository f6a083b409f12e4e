#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DeviceHandler;
class NuvHelpWidget;
class NuvQLabel;
class NuvSliderWidget;
class QCheckBox;
class QLabel;

// The film position of one lamination module (1 to 20) and the printer's
// parallel mode, in which the next card is printed as soon as the previous
// one has entered the lamination module. Parallel mode can be switched only
// while cards come from the printer's feeder and go out towards the module
// (the model's parallel-mode output tray); each toggle is sent once and
// greys the box until the printer's next answer. Values from the printer
// never send anything. Advanced display only, hidden for "no lamination".
// GUI thread.
class LaminationParameters : public FunctionalWidget
{
    Q_OBJECT

public:
    LaminationParameters(DeviceHandler& handler, int module, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;
    void uiAdvancedDisplay(bool advanced) override;

    // One position value and one parallel-mode value (the setting or the
    // lamination record) have arrived.
    bool isSettingsInit() const { return _asynchronousReceived && _positionReceived; }

    // The shared part of both modules' requested settings.
    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    static constexpr int kNoLamination = 8;

    int module() const { return _module; }
    int laminationMode() const { return _laminationMode; }
    QCheckBox* parallelCheckBox() const { return _parallelCheckBox; }
    NuvSliderWidget* positionSlider() const { return _positionSlider; }
    QLabel* illustration() const { return _illustration; }
    NuvHelpWidget* parallelHelp() const { return _parallelHelp; }

public slots:
    void sendSetLaminationMode(bool on);
    void GetLaminationAsynchronous(const GenericInfos& infos) override;
    void GetLaminationRibbonPos1(const GenericInfos& infos) override;
    void GetLaminationRibbonPos2(const GenericInfos& infos) override;
    void GetCardInputTray(const GenericInfos& infos) override;
    void GetCardOutputTray(const GenericInfos& infos) override;
    void GetLaminationMode1(const GenericInfos& infos) override;
    void GetLaminationMode2(const GenericInfos& infos) override;
    void GetLaminationInfos(const GenericInfos& infos) override;

signals:
    void settingLam1Initialized();
    void settingLam2Initialized();

protected:
    DeviceHandler& _handler;

private:
    void _showPosition(const GenericInfos& infos);
    void _showMode(const GenericInfos& infos);
    void _showParallelMode(bool on);
    void _updateParallelEnabled();
    void _updateVisibility();

    int _module;
    bool _inputTraySuits = false;
    bool _outputTraySuits = false;
    bool _asynchronousReceived = false;
    bool _positionReceived = false;
    NuvQLabel* _parallelLabel = nullptr;
    QCheckBox* _parallelCheckBox = nullptr;
    QLabel* _illustration = nullptr;
    NuvHelpWidget* _parallelHelp = nullptr;
    NuvQLabel* _positionLabel = nullptr;
    NuvSliderWidget* _positionSlider = nullptr;
    int _laminationMode = 0;
};

class Lamination1Parameters : public LaminationParameters
{
    Q_OBJECT

public:
    Lamination1Parameters(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};

class Lamination2Parameters : public LaminationParameters
{
    Q_OBJECT

public:
    Lamination2Parameters(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};
