#pragma once

#include "FunctionalWidget.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

class DeviceHandler;
class NuvQComboBox;
class NuvQLabel;
class NuvQPushButton;
class QLabel;

// The ICC colour profile of one card side (0 front, 1 back; the front block
// serves both, 2, while the page does not differentiate the sides): none,
// the printer's standard profile, the Adobe profile (printers with colour
// presets) or a profile file the operator loads, whose bytes go to the
// side's profile contents. The choice is also written into the custom
// colour preset being edited. The former global profile name and contents
// of a printer are moved onto both sides when they arrive non-empty. Values
// from the printer never write, except the named clean-ups. GUI thread.
class ProfileColorsSettings : public FunctionalWidget
{
    Q_OBJECT

public:
    // Combo ids.
    enum ProfileChoice
    {
        DoNotApply = 0,
        StandardProfile = 1,
        AdobeProfile = 2,
        CustomProfile = 3,
    };

    ProfileColorsSettings(DeviceHandler& handler, int side, QWidget* parent);

    void setupWidget() override;
    void translateUi() override {}
    void uiAdvancedDisplay(bool advanced) override;

    // The (profile mode, profile) a combo id stands for; (-1, -1) for any
    // other id.
    static std::pair<int, int> settingsOf(int id);
    // The bytes of a colour profile file: a regular file of at most
    // kMaxProfileBytes with the ICC signature "acsp" at offset 36; none for
    // any other path (logged).
    static std::optional<QByteArray> readProfileFile(const QString& path);
    static constexpr qint64 kMaxProfileBytes = 4 * 1024 * 1024;

    // The preferences group of the custom preset being edited: the side's
    // auto-saved record at the built-in preset count, else the model's
    // record of the preset index.
    QString getCustomPresetKey() const;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;

    int sideMode() const { return _side; }
    int profileMode() const { return _profileMode; }
    int profile() const { return _profile; }
    const QString& customProfilePath() const { return _customProfilePath; }
    bool customProfileKnown() const { return _customProfileKnown; }
    bool customPresetSelected() const { return _customPresetSelected; }
    int presetIndex() const { return _presetIndex; }
    QWidget* container() const { return _container; }
    NuvQComboBox* profileCombo() const { return _profileCombo; }
    NuvQPushButton* loadButton() const { return _loadButton; }
    QLabel* fileNameLabel() const { return _fileNameLabel; }

public slots:
    // Opens the file dialog and sends the chosen profile for the side(s);
    // false when cancelled or the file is not a colour profile.
    bool loadCustomProfile();
    void profileTypeChanged(int id);
    // Registers the block on the tour running on this block's printer.
    void addInteractiveWidget(QString deviceName);
    void updateComboValue();
    void updateVisibilities();
    // false: both sides (2), listening to the back's profile settings too,
    // and the front's profile copied to the back; true: the front alone (0).
    void connectToVerso(bool separateSides);
    // Stores the shown choice into the model's custom preset `preset`.
    void setSettings4CustomPreset(int preset);

    void GetGColorProfileMode(const GenericInfos&) override {}
    void GetIFColorProfileMode(const GenericInfos& infos) override;
    void GetIBColorProfileMode(const GenericInfos& infos) override;
    void GetIFColorProfile(const GenericInfos& infos) override;
    void GetIBColorProfile(const GenericInfos& infos) override;
    void GetUIFColorProfileName(const GenericInfos& infos) override;
    void GetUIBColorProfileName(const GenericInfos& infos) override;
    void GetUIColorProfileName(const GenericInfos& infos) override;
    void GetIGColorProfileContent(const GenericInfos& infos) override;
    void GetColor_FColorPreset(const GenericInfos& infos) override;
    void GetColor_BColorPreset(const GenericInfos& infos) override;

protected:
    DeviceHandler& _handler;

private:
    void _receiveMode(const GenericInfos& infos, bool front);
    void _receiveProfile(const GenericInfos& infos);
    void _receiveName(const GenericInfos& infos);
    void _receivePreset(const GenericInfos& infos, bool front);
    void _sendChoice(int mode, int profile, bool front);
    void _sendProfile(const QString& path, const QByteArray& content, bool front);

    int _side;
    int _profileMode = -1;
    int _profile = -1;
    QString _modelName;
    QString _customProfilePath;
    bool _customProfileKnown = false;
    bool _customPresetSelected = false;
    int _presetIndex = 0;
    bool _backBound = false;
    QWidget* _container = nullptr;
    NuvQLabel* _titleLabel = nullptr;
    NuvQComboBox* _profileCombo = nullptr;
    NuvQPushButton* _loadButton = nullptr;
    QLabel* _fileNameLabel = nullptr;
};

class ProfileColorsSettingsFront : public ProfileColorsSettings
{
    Q_OBJECT

public:
    ProfileColorsSettingsFront(DeviceHandler& handler, QWidget* parent);
    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};

class ProfileColorsSettingsBack : public ProfileColorsSettings
{
    Q_OBJECT

public:
    ProfileColorsSettingsBack(DeviceHandler& handler, QWidget* parent);
    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};
