#pragma once

#include "FunctionalWidget.h"
#include "TranslationTuple.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>

class AddCustomPresetModal;
class DeleteCustomPresetModal;
class DeviceHandler;
class ErrorMessageWidget;
class ManagerTimer;
class MaxCustomPresetModal;
class NuvIconButton;
class NuvQComboBox;
class NuvQLabel;
class QLabel;
class WindowedDialog;

// The colour preset of one card side (0 front, 1 back; the front block
// serves both, 2, while the page does not differentiate the sides): the
// model's built-in colour configurations, shown under their translated
// names and applied by the device library on a worker thread, and the
// custom presets of the preferences file (see ColorPresetRecords.h), whose
// values it sends with its set signals. After
// a preset is applied its id is sent as the side's preset setting; a
// built-in one that could not be applied sends no id: it is logged, the
// combo shows again the preset it showed before, and a dialog tells the
// operator why. The printer's preset is shown without applying anything.
// Deleting the auto-saved preset removes the record shown, never the other
// side's. Once a second the custom presets are reconciled with the
// preferences file, which other blocks and programs share. GUI thread.
class ColorPresets : public FunctionalWidget
{
    Q_OBJECT

public:
    ColorPresets(DeviceHandler& handler, int side, QWidget* parent);
    ~ColorPresets() override;

    void setupWidget() override;
    void translateUi() override;
    void uiAdvancedDisplay(bool advanced) override;

    // false: both sides (2), listening to the back's preset, and the shown
    // preset applied to both at once; true: the front alone (0).
    void connectToVerso(bool toDisconnect);
    // Loads the auto-saved preset of the printer and side, then the custom
    // presets.
    void getCustomInitPreset();
    // Reconciles the combo, the custom presets and the free ids with the
    // preferences file.
    void getCustomPresets();
    // The names of this model's records and of the side's auto-saved one.
    QList<QString> getCustomPresetsNames();
    // The resource of a built-in preset's picture; "" for any other id.
    static QString getDesign(int id);
    // Sends a colour profile file (ICC header, at most 4 MiB) for the
    // side(s); false, and nothing sent, for any other file.
    bool loadCustomProfile(QString path);

    static constexpr qint64 kMaxProfileBytes = 4 * 1024 * 1024;

    int sideMode() const { return _side; }
    QWidget* rowContainer() const { return _row; }
    NuvQComboBox* presetCombo() const { return _presetCombo; }
    NuvIconButton* addButton() const { return _addButton; }
    NuvIconButton* deleteButton() const { return _deleteButton; }
    QLabel* pictureLabel() const { return _pictureLabel; }
    NuvQLabel* helpLabel() const { return _helpLabel; }
    AddCustomPresetModal* addDialog() const { return _addDialog; }
    DeleteCustomPresetModal* deleteDialog() const { return _deleteDialog; }
    MaxCustomPresetModal* maxDialog() const { return _maxDialog; }
    const QList<int>& freeIds() const { return _freeIds; }
    const QMap<int, QString>& customPresets() const { return _customPresets; }
    // The dialog of the last built-in preset that was not applied; null
    // before one.
    WindowedDialog* failureDialog() const { return _failureDialog; }
    ErrorMessageWidget* failureMessage() const { return _failureMessage; }

signals:
    void presetChange(bool isCustom);
    void newPresetSave(int presetId);

public slots:
    void setColorPreset(int id);
    void setNuvPreset(int id);
    void setCustomPreset(int id);
    void saveCustomPreset(QString saveName);
    void deletePreset();
    void openAddPresetDialog();
    void openDeletePresetDialog();
    void onColorPresetChange(int index);
    // Registers the row, the combo, the add button and the help link as
    // targets of the tour running on this block's printer.
    void addInteractiveWidget(QString deviceName);
    void refreshSettings();

    void GetColor_FColorPreset(const GenericInfos& infos) override;
    void GetColor_BColorPreset(const GenericInfos& infos) override;
    void GetIFHeatLevel(const GenericInfos& infos) override;
    void GetIBHeatLevel(const GenericInfos& infos) override;
    void GetIFImageDensity(const GenericInfos& infos) override;
    void GetIBImageDensity(const GenericInfos& infos) override;

protected:
    DeviceHandler& _handler;

private:
    void _sendPresetId(int id);
    // The built-in preset of the last choice was not applied: the combo
    // goes back to the confirmed preset and the dialog shows `textKey`.
    void _notApplied(const char* textKey);
    void _showPreset(const GenericInfos& infos);
    void _keepText(const GenericInfos& infos, QString& text);
    QList<std::pair<TranslationTuple::TupleType, QString>> _helpParts() const;
    int _builtInCount() const;
    // The index of the custom (or auto-saved) preset shown under `name`, -1
    // for none: a built-in preset's translated name may be a custom name.
    int _customIndex(const QString& name) const;
    int _shownId() const;

    int _side;
    WindowedDialog* _addContainer = nullptr;
    WindowedDialog* _deleteContainer = nullptr;
    WindowedDialog* _maxContainer = nullptr;
    AddCustomPresetModal* _addDialog = nullptr;
    DeleteCustomPresetModal* _deleteDialog = nullptr;
    MaxCustomPresetModal* _maxDialog = nullptr;
    QList<std::pair<int, QString>> _builtIns;
    QWidget* _row = nullptr;
    NuvQComboBox* _presetCombo = nullptr;
    NuvIconButton* _addButton = nullptr;
    NuvIconButton* _deleteButton = nullptr;
    NuvQLabel* _helpLabel = nullptr;
    QLabel* _pictureLabel = nullptr;
    QString _heatLevel;
    QString _imageDensity;
    QMap<int, QString> _customPresets;
    QStringList _addDialogNames;
    QList<int> _freeIds;
    QStringList _preferenceNames;
    ManagerTimer* _refreshTimer = nullptr;
    // The preset last known to be the printer's: received from it, or sent
    // after it was applied. The combo returns to it when a built-in preset
    // is not applied.
    int _confirmedId = 0;
    // Counts the choices, so that only the apply of the last one puts the
    // combo back.
    int _choice = 0;
    WindowedDialog* _failureDialog = nullptr;
    ErrorMessageWidget* _failureMessage = nullptr;
};

class ColorPresetsFront : public ColorPresets
{
    Q_OBJECT

public:
    ColorPresetsFront(DeviceHandler& handler, QWidget* parent);
    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};

class ColorPresetsBack : public ColorPresets
{
    Q_OBJECT

public:
    ColorPresetsBack(DeviceHandler& handler, QWidget* parent);
    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};
