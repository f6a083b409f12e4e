#pragma once

#include "FunctionalWidget.h"

#include <QMap>
#include <QString>

class ColorAdjustment;
class ColorPresets;
class DeviceHandler;
class ProfileColorsSettings;

// The colour section of one card side (0 front, 1 back): the colour presets
// (printers that offer them), the colour profile and the colour adjustment
// blocks. The profile and adjustment blocks stay locked until a custom
// preset is chosen; firmware older than 4.0.6.12 disables the presets. Once
// per run, when the preference "ColorPresets/UpdateColorPresets" asks for
// it, a Brisca printer's former colour settings of the side are moved into
// its auto-saved custom preset, which is then selected. GUI thread.
class ColorsConfig : public FunctionalWidget
{
    Q_OBJECT

public:
    ColorsConfig(DeviceHandler& handler, int side, QWidget* parent);

    void setupWidget() override;
    void translateUi() override {}
    void uiAdvancedDisplay(bool advanced) override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    // The first firmware whose colour presets the block offers.
    static constexpr const char* kPresetsFirmware = "4.0.6.12";

    int side() const { return _side; }
    // Null on printers without colour presets.
    ColorPresets* presetsBlock() const { return _presets; }
    ProfileColorsSettings* profileBlock() const { return _profile; }
    ColorAdjustment* adjustmentBlock() const { return _adjustment; }
    bool updateFlag() const { return _updateFlag; }
    bool temporaryConnections() const { return _temporaryConnections; }
    bool migrationDone() const { return _migrationDone; }

public slots:
    void setWidgetAccess(bool custom);
    void setSettings4CustomPreset(int preset);
    // The page's per-side box (front block only): each child block with the
    // same argument.
    void connectToVerso(bool separateSides);
    void setTemporaryConnections(bool on);
    void checkSettingsMigration();

    void GetDeviceInfos(const GenericInfos& infos) override;
    void GetFColorBrightness(const GenericInfos& infos) override;
    void GetBColorBrightness(const GenericInfos& infos) override;
    void GetFColorContrast(const GenericInfos& infos) override;
    void GetBColorContrast(const GenericInfos& infos) override;
    void GetIGIQLABC(const GenericInfos& infos) override;
    void GetIGIQLABM(const GenericInfos& infos) override;
    void GetIGIQLABY(const GenericInfos& infos) override;
    void GetIGIQLACC(const GenericInfos& infos) override;
    void GetIGIQLACM(const GenericInfos& infos) override;
    void GetIGIQLACY(const GenericInfos& infos) override;
    void GetIGSendIQLA(const GenericInfos& infos) override;
    void GetIFColorProfileMode(const GenericInfos& infos) override;
    void GetIBColorProfileMode(const GenericInfos& infos) override;
    void GetUIColorProfileName(const GenericInfos& infos) override;
    void GetGColorProfileMode(const GenericInfos&) override {}

protected:
    DeviceHandler& _handler;

private:
    // Per-colour values, in the order of the preset keys.
    enum Panel
    {
        YellowBrightness = 0,
        YellowContrast,
        MagentaBrightness,
        MagentaContrast,
        CyanBrightness,
        CyanContrast,
        PanelCount
    };

    void _keepValue(const GenericInfos& infos, int& held);
    void _keepProfileMode(const GenericInfos& infos);
    bool _isBrisca() const;

    int _side;
    ColorPresets* _presets = nullptr;
    ProfileColorsSettings* _profile = nullptr;
    ColorAdjustment* _adjustment = nullptr;

    // The side's former settings, gathered for the migration.
    bool _customised = false;
    int _brightness = -1;
    int _contrast = -1;
    int _panels[PanelCount] = {-1, -1, -1, -1, -1, -1};
    QString _profileName = QStringLiteral("NOT_INIT");
    int _profileMode = -1;
    int _perColour = -1;

    bool _updateFlag = false;
    bool _temporaryConnections = false;
    bool _migrationDone = false;
};

class ColorsConfigFront : public ColorsConfig
{
    Q_OBJECT

public:
    ColorsConfigFront(DeviceHandler& handler, QWidget* parent);
};

class ColorsConfigBack : public ColorsConfig
{
    Q_OBJECT

public:
    ColorsConfigBack(DeviceHandler& handler, QWidget* parent);
};
