#pragma once

#include "FunctionalWidget.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

class DeviceHandler;
class IntSettingInfos;
class NuvQCheckBox;
class NuvQLabel;
class NuvSliderWidget;
class QLabel;
class RibbonHandler;

// The colour adjustment of one card side (0 front, 1 back; the front block
// serves both, 2, while the page does not differentiate the sides): global
// brightness and contrast, and per-panel brightness and contrast of the
// yellow, magenta and cyan panels while the printer uses per-panel values.
// Every change the operator makes is sent to the side(s) and, while a
// custom preset is the side's, written into that preset's record (both
// sides' auto-saved records while linked). Advanced display only. GUI
// thread.
class ColorAdjustment : public FunctionalWidget
{
    Q_OBJECT

public:
    ColorAdjustment(DeviceHandler& handler, int side, QWidget* parent);

    void setupWidget() override;
    void translateUi() override {}

    // Stores the current slider values into the custom preset record `preset`
    // of the model; nothing is sent.
    void setSettings4CustomPreset(int preset);
    // The records that the operator's changes are written to.
    QStringList getCustomPresetKeys() const;

    static const QMap<GenericInfos::InfosType, int> _frontRequestedSettings;
    static const QMap<GenericInfos::InfosType, int> _backRequestedSettings;
    static const QMap<GenericInfos::InfosType, int> _requestedSettings;

    int side() const { return _side; }
    int globalMode() const { return _globalMode; }
    NuvSliderWidget* globalBrightness() const { return _globalBrightness; }
    NuvSliderWidget* globalContrast() const { return _globalContrast; }
    // Yellow brightness, yellow contrast, magenta brightness, magenta
    // contrast, cyan brightness, cyan contrast.
    NuvSliderWidget* panelSlider(int index) const { return _panels[index]; }
    NuvQCheckBox* perPanelBox() const { return _perPanel; }

public slots:
    // false links the block to the back side, true unlinks it.
    void connectToVerso(bool toDisconnect);

    void GetFColorBrightness(const GenericInfos& infos) override;
    void GetBColorBrightness(const GenericInfos& infos) override;
    void GetFColorContrast(const GenericInfos& infos) override;
    void GetBColorContrast(const GenericInfos& infos) override;
    void GetIFIqla(const GenericInfos& infos) override;
    void GetIBIqla(const GenericInfos& infos) override;
    void GetIGIQLABC(const GenericInfos& infos) override;
    void GetIGIQLABM(const GenericInfos& infos) override;
    void GetIGIQLABY(const GenericInfos& infos) override;
    void GetIGIQLACC(const GenericInfos& infos) override;
    void GetIGIQLACM(const GenericInfos& infos) override;
    void GetIGIQLACY(const GenericInfos& infos) override;
    void GetIFSendIQLA(const GenericInfos& infos) override;
    void GetIBSendIQLA(const GenericInfos& infos) override;
    void GetIGSendIQLA(const GenericInfos& infos) override;
    void GetColor_FColorPreset(const GenericInfos& infos) override;
    void GetColor_BColorPreset(const GenericInfos& infos) override;

protected slots:
    void setGlobalLuminosity(int val);
    void setGlobalContrast(int val);
    void setYellowLuminosity(int val);
    void setYellowContrast(int val);
    void setMagentaLuminosity(int val);
    void setMagentaContrast(int val);
    void setCyanLuminosity(int val);
    void setCyanContrast(int val);
    void setSendIqla(bool val);
    void togglePanelsSeparatedAdjustment(bool perPanel);
    void ribbonConfigChanged();

protected:
    DeviceHandler& _handler;

private:
    void setIQLASetting();
    QString _panelText() const;
    void setSliderValue(GenericInfos::InfosType type, NuvSliderWidget* slider, const IntSettingInfos& answer);
    static void setSliderValueIqla(NuvSliderWidget* slider, int value);
    // Takes the first answer of the type: true when this was it.
    bool _firstAnswer(GenericInfos::InfosType type);
    void _applyIqla(GenericInfos::InfosType type, const GenericInfos& infos, bool front);
    void _panelChanged(int index);
    void _applySendIqla(const GenericInfos& infos);
    void _keepGlobal(int index, const GenericInfos& infos);
    void _presetChanged(const GenericInfos& infos, bool front);
    void _writeRecord(const char* key, int value);

    int _side;
    int _globalMode = 1;
    bool _customPreset = false;
    bool _backSetBound = false;
    int _presetIndex = 0;
    // The printer's global per-colour values, IQLA order; -1 until known.
    int _globals[6] = {-1, -1, -1, -1, -1, -1};
    NuvSliderWidget* _globalBrightness = nullptr;
    NuvSliderWidget* _globalContrast = nullptr;
    NuvSliderWidget* _panels[6] = {};
    NuvQCheckBox* _perPanel = nullptr;
    QList<QWidget*> _globalRow;
    QList<QWidget*> _panelRows;
    QPointer<RibbonHandler> _ribbonHandler;
};

class ColorAdjustmentFront : public ColorAdjustment
{
    Q_OBJECT

public:
    ColorAdjustmentFront(DeviceHandler& handler, QWidget* parent);
    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};

class ColorAdjustmentBack : public ColorAdjustment
{
    Q_OBJECT

public:
    ColorAdjustmentBack(DeviceHandler& handler, QWidget* parent);
    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};
