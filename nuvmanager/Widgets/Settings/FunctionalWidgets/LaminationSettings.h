#pragma once

#include "FunctionalWidget.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <utility>

class DeviceHandler;
class LaminationEdit;
class NuvQComboBox;
class NuvQLabel;
class NuvSliderWidget;
class QLabel;
class QPushButton;

// The card type and lamination mode of one lamination module, and its four
// process values (front and back speed and temperature). Choosing a card
// type sends the values of its configuration: a built-in one for PVC, PC
// and PET with the module's film, the editable "Custom" one, or one the
// operator saved under a name of his own (shared by every printer and both
// modules; its mode is sent as well). The last choice of each module is
// kept in the preferences ("CardType1", "CardType2") and shown again once
// the printer's values have arrived; values from the printer never send
// anything, only the operator's choices do. A module not covered by the
// printer's EnabledLamination sends nothing. GUI thread.
class LaminationSettings : public FunctionalWidget
{
    Q_OBJECT

public:
    LaminationSettings(DeviceHandler& handler, int module, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;
    void uiAdvancedDisplay(bool advanced) override;

    // All seven values have arrived.
    bool isSettingsInit() const;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    // The mode choices, in the combo's order.
    static const QList<std::pair<int, const char*>> kModeChoices;
    static constexpr int kCustomCardType = 3;
    static constexpr int kFirstConfigurationCardType = 4;
    // Whether the mode laminates that side.
    static bool laminatesFront(int mode);
    static bool laminatesBack(int mode);

    int module() const { return _module; }
    int cardType() const { return _cardType; }
    bool moduleEnabled() const { return _moduleEnabled; }
    bool customConfigSelected() const { return _customConfigSelected; }
    const QMap<int, QString>& cardTypeNames() const { return _cardTypeNames; }
    NuvQComboBox* cardTypeCombo() const { return _cardTypeCombo; }
    NuvQComboBox* modeCombo() const { return _modeCombo; }
    QPushButton* saveButton() const { return _saveButton; }
    QPushButton* deleteButton() const { return _deleteButton; }
    QLabel* speedTempTitle() const { return _speedTempTitle; }
    QLabel* frontLabel() const { return _frontLabel; }
    QLabel* backLabel() const { return _backLabel; }
    NuvSliderWidget* frontSpeedSlider() const { return _frontSpeedSlider; }
    NuvSliderWidget* frontTempSlider() const { return _frontTempSlider; }
    NuvSliderWidget* backSpeedSlider() const { return _backSpeedSlider; }
    NuvSliderWidget* backTempSlider() const { return _backTempSlider; }
    LaminationEdit* laminationEdit() const { return _laminationEdit.data(); }

public slots:
    void updateConfig(int id);
    void openLaminationEdit();
    void deleteAndRefrech();
    void populateCardTypeCmbBox();
    void updateAfterSave(QString& name);
    void checkCustomAndSetLaminationMode1(const NuvVariant& value);
    void checkCustomAndSetFrontLaminationSpeed1(const NuvVariant& value);
    void checkCustomAndSetFrontLaminationTemp1(const NuvVariant& value);
    void checkCustomAndSetBackLaminationSpeed1(const NuvVariant& value);
    void checkCustomAndSetBackLaminationTemp1(const NuvVariant& value);
    void checkCustomAndSetLaminationMode2(const NuvVariant& value);
    void checkCustomAndSetFrontLaminationSpeed2(const NuvVariant& value);
    void checkCustomAndSetFrontLaminationTemp2(const NuvVariant& value);
    void checkCustomAndSetBackLaminationSpeed2(const NuvVariant& value);
    void checkCustomAndSetBackLaminationTemp2(const NuvVariant& value);

    void GetEnabledLamination(const GenericInfos& infos) override;
    void GetFrontLaminationSpeed1(const GenericInfos& infos) override;
    void GetFrontLaminationTemp1(const GenericInfos& infos) override;
    void GetBackLaminationSpeed1(const GenericInfos& infos) override;
    void GetBackLaminationTemp1(const GenericInfos& infos) override;
    void GetLaminationRibbonType1(const GenericInfos& infos) override;
    void GetLaminationMode1(const GenericInfos& infos) override;
    void GetFrontLaminationSpeed2(const GenericInfos& infos) override;
    void GetFrontLaminationTemp2(const GenericInfos& infos) override;
    void GetBackLaminationSpeed2(const GenericInfos& infos) override;
    void GetBackLaminationTemp2(const GenericInfos& infos) override;
    void GetLaminationRibbonType2(const GenericInfos& infos) override;
    void GetLaminationMode2(const GenericInfos& infos) override;

signals:
    void settingLam1Initialized();
    void settingLam2Initialized();

protected:
    // Applies the selected card type's configuration: stores its name and
    // sends its values (the operator's choice). Nothing unless the module
    // is enabled.
    void setConfig();
    void setVisibility();
    void updateCustomSubValues();
    // Once every value has arrived: shows the stored card type again,
    // without sending anything.
    void _updateEnabled();
    void connectWidgets1();
    void connectWidgets2();

private:
    enum Marker
    {
        EnabledReceived,
        FrontSpeedReceived,
        FrontTempReceived,
        BackSpeedReceived,
        BackTempReceived,
        FilmReceived,
        ModeReceived,
        MarkerCount,
    };

    // The save, delete and slider enabling of the selected card type.
    void _applyEnabling();
    void _announce();
    void _showValue(const GenericInfos& infos, NuvSliderWidget* slider, Marker marker);
    void _showFilm(const GenericInfos& infos);
    void _showMode(const GenericInfos& infos);
    void _operatorChange(const NuvVariant& value, void (ConnectedQWidget::*set)(const NuvVariant&));
    QString _selectedName() const;

    bool _received[MarkerCount] = {};
    bool _moduleEnabled = false;
    int _module;
    int _laminationMode = 0;
    int _ribbonType = 0;
    bool _customConfigSelected = false;
    int _cardType = 0;
    QMap<int, QString> _cardTypeNames;

    QLabel* _cardTypeLabel = nullptr;
    NuvQComboBox* _cardTypeCombo = nullptr;
    QPushButton* _saveButton = nullptr;
    QPushButton* _deleteButton = nullptr;
    QLabel* _modeLabel = nullptr;
    NuvQComboBox* _modeCombo = nullptr;
    QLabel* _speedTempTitle = nullptr;
    QLabel* _frontLabel = nullptr;
    QLabel* _backLabel = nullptr;
    QLabel* _speedLabel = nullptr;
    QLabel* _temperatureLabel = nullptr;
    NuvSliderWidget* _frontSpeedSlider = nullptr;
    NuvSliderWidget* _frontTempSlider = nullptr;
    NuvSliderWidget* _backSpeedSlider = nullptr;
    NuvSliderWidget* _backTempSlider = nullptr;
    // The last editor opened (it deletes itself on close).
    QPointer<LaminationEdit> _laminationEdit;
};

class Lamination1Settings : public LaminationSettings
{
    Q_OBJECT

public:
    Lamination1Settings(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};

class Lamination2Settings : public LaminationSettings
{
    Q_OBJECT

public:
    Lamination2Settings(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};
