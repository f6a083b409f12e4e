#pragma once

#include "FunctionalWidget.h"
#include "RetransfertConfig.h"

#include <QMap>
#include <QString>

class ConfirmDeleteCustomRT;
class DeviceHandler;
class NuvQComboBox;
class NuvQLabel;
class NuvQPushButton;
class NuvSliderWidget;
class RTCustomNameEdit;
class RTCustomProfilsMax;
class WindowedDialog;

// The retransfer page's "Card type & retransfer configuration" block. One
// list holds the printer's fixed card types (ids 10 and above: their front
// speed, back speed and temperature shown, not editable), the printer's
// custom type "CUSTOM" shown as "Custom" (its three values edited with the
// sliders) and the operator's saved profiles (at most 9, kept in the
// preferences for every printer). Choosing a profile writes its values into
// the printer's custom type and selects that type; moving a slider while a
// profile is chosen updates the saved profile too. A value from the printer
// never writes. Tells the page whether the temperature is above 12. GUI
// thread.
class RetransfertSettings : public FunctionalWidget
{
    Q_OBJECT

public:
    RetransfertSettings(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    // Every text is a self-translating control.
    void translateUi() override {}
    void uiAdvancedDisplay(bool advanced) override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    // The ids of the printer's fixed card types start here.
    static constexpr int kFirstFixedId = 10;
    static constexpr int kMaxProfiles = 9;
    // Above this temperature the heating roller wears faster.
    static constexpr int kTemperatureWarning = 12;

    // The printer's custom type, added with all four values 0 when the
    // printer listed none.
    retransfertCardType_s& customType();
    const QMap<QString, retransfertCardType_s>& cardTypes() const { return _cardTypes; }
    int currentId() const { return _currentId; }
    bool customMode() const { return _customMode; }

    NuvQComboBox* cardTypeCombo() const { return _cardTypeCombo; }
    NuvQPushButton* addButton() const { return _addButton; }
    NuvQPushButton* deleteButton() const { return _deleteButton; }
    NuvSliderWidget* frontSpeed() const { return _frontSpeed; }
    NuvSliderWidget* backSpeed() const { return _backSpeed; }
    NuvSliderWidget* temperature() const { return _temperature; }
    RTCustomNameEdit* nameEdit() const { return _nameEdit; }
    RTCustomProfilsMax* profilesMax() const { return _profilesMax; }
    ConfirmDeleteCustomRT* confirmDelete() const { return _confirmDelete; }

signals:
    void showMessage(bool show);

public slots:
    void setConfig(int id);
    void setSpeedAndTemp(int id, bool send);
    void checkCustomAndSetRetransfertRectoSpeed(const NuvVariant& value);
    void checkCustomAndSetRetransfertVersoSpeed(const NuvVariant& value);
    void checkCustomAndSetRetransfertTemp(const NuvVariant& value);
    void updateCustomSubValues();
    void populateTypeCardComboBox();
    void openRTCustomNameDialog();
    void saveCustomRTSetting(const QString& name);
    void deleteAndrefresh();

    void GetRetransfertProfils(const GenericInfos& infos) override;
    void GetPrinterCardType(const GenericInfos& infos) override;
    void GetRetransfertRectoSpeed(const GenericInfos& infos) override;
    void GetRetransfertVersoSpeed(const GenericInfos& infos) override;
    void GetRetransfertTemp(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;

private:
    // A saved profile's id: at most 9 and above the custom type's id.
    bool isSavedProfileId(int id);
    void updateButtons(int id);
    void showSlider(NuvSliderWidget* slider, const GenericInfos& infos, int retransfertCardType_s::*field);

    QMap<QString, retransfertCardType_s> _cardTypes;
    // Matches no item until the printer's card types arrive.
    int _currentId = -1;
    bool _customMode = false;

    NuvQLabel* _cardTypeCaption = nullptr;
    NuvQComboBox* _cardTypeCombo = nullptr;
    NuvQPushButton* _addButton = nullptr;
    NuvQPushButton* _deleteButton = nullptr;
    NuvQLabel* _frontCaption = nullptr;
    NuvQLabel* _backCaption = nullptr;
    NuvQLabel* _temperatureCaption = nullptr;
    NuvSliderWidget* _frontSpeed = nullptr;
    NuvSliderWidget* _backSpeed = nullptr;
    NuvSliderWidget* _temperature = nullptr;

    WindowedDialog* _nameEditDialog = nullptr;
    WindowedDialog* _profilesMaxDialog = nullptr;
    WindowedDialog* _confirmDeleteDialog = nullptr;
    RTCustomNameEdit* _nameEdit = nullptr;
    RTCustomProfilsMax* _profilesMax = nullptr;
    ConfirmDeleteCustomRT* _confirmDelete = nullptr;
};
