#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DeviceHandler;
class NuvHelpWidget;
class NuvMultiButtonWidget;
class NuvQCheckBox;
class NuvQComboBox;
class NuvQLabel;

// Where the printer takes blank cards from (GInputTray), puts printed cards
// (GOutputTray) and rejected cards (GRejectBox), each a combo of the values
// the printer's model allows. A tray left on "Last used configuration" (0)
// is asked of the printer, whose answer (CardInputTray, CardOutputTray,
// CardErrorTray: one bit each) shows beside the combo. Printers with the
// output-side capability choose the side presented at output
// (CardOutputSide); printers with IG10milCardThickness switch the ejection
// mode of thin cards. The kiosk printer names its trays by side. The first
// delivery of a tray setting carries its default and changes no combo;
// values from the printer never send anything. Advanced display only. GUI
// thread.
class CardInputOutput : public FunctionalWidget
{
    Q_OBJECT

public:
    CardInputOutput(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    // The texts of the setting values (combo entries) and of the reported
    // trays, as most printers name them.
    static const QMap<int, const char*> GInputValueToTrad_Combo_Map;
    static const QMap<int, const char*> GOutputValueToTrad_Combo_Map;
    static const QMap<int, const char*> GRejectValueToTrad_Combo_Map;
    static const QMap<int, const char*> inputValueToTrad_Combo_Map;
    static const QMap<int, const char*> outputValueToTrad_Combo_Map;
    static const QMap<int, const char*> rejectValueToTrad_Combo_Map;
    // The same tables with the kiosk printer's names of its trays.
    static QMap<int, const char*> kioskInputTexts();
    static QMap<int, const char*> kioskOutputTexts();
    static QMap<int, const char*> kioskRejectTexts();
    static QMap<int, const char*> kioskDetectedInputTexts();
    static QMap<int, const char*> kioskDetectedOutputTexts();
    static QMap<int, const char*> kioskDetectedErrorTexts();

    NuvQComboBox* inputCombo() const { return _inputCombo; }
    NuvQComboBox* outputCombo() const { return _outputCombo; }
    NuvQComboBox* rejectCombo() const { return _rejectCombo; }
    NuvQLabel* inputDetectedLabel() const { return _inputDetectedLabel; }
    NuvQLabel* outputDetectedLabel() const { return _outputDetectedLabel; }
    NuvQLabel* rejectDetectedLabel() const { return _rejectDetectedLabel; }
    NuvMultiButtonWidget* outputSideButtons() const { return _outputSideButtons; }
    NuvQLabel* outputSideLabel() const { return _outputSideLabel; }
    NuvQCheckBox* thinCardCheckBox() const { return _thinCardCheckBox; }
    NuvHelpWidget* thinCardHelp() const { return _thinCardHelp; }
    int inputTray() const { return _inputTray; }
    int outputTray() const { return _outputTray; }
    int rejectBox() const { return _rejectBox; }

public slots:
    void GetGInputTray(const GenericInfos& infos) override;
    void GetGOutputTray(const GenericInfos& infos) override;
    void GetGRejectBox(const GenericInfos& infos) override;
    void GetIG10milCardThickness(const GenericInfos& infos) override;
    void GetCardOutputSide(const GenericInfos& infos) override;
    void GetCardErrorTray(const GenericInfos& infos) override;
    void GetCardInputTray(const GenericInfos& infos) override;
    void GetCardOutputTray(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;

protected slots:
    void comboBoxChange(int id);

protected:
    // Holds the tray's value (the combo's entry for an operator change,
    // which is sent), asks the printer's tray while it is 0 and shows the
    // value in the combo without a signal.
    void changeComboBox(NuvQComboBox* combo, bool byOperator);

private:
    void _deliverTray(const GenericInfos& infos, NuvQComboBox* combo, int& held);
    static void _showDetected(const GenericInfos& infos, NuvQLabel* label,
                              const QMap<int, const char*>& texts);

    DeviceHandler& _handler;
    int _inputTray = 0;
    int _outputTray = 0;
    int _rejectBox = 0;
    NuvQComboBox* _inputCombo = nullptr;
    NuvQComboBox* _outputCombo = nullptr;
    NuvQComboBox* _rejectCombo = nullptr;
    NuvMultiButtonWidget* _outputSideButtons = nullptr;
    NuvQLabel* _outputSideLabel = nullptr;
    NuvQLabel* _inputLabel = nullptr;
    NuvQLabel* _outputLabel = nullptr;
    NuvQLabel* _rejectLabel = nullptr;
    NuvQLabel* _inputDetectedLabel = nullptr;
    NuvQLabel* _outputDetectedLabel = nullptr;
    NuvQLabel* _rejectDetectedLabel = nullptr;
    NuvQCheckBox* _thinCardCheckBox = nullptr;
    NuvHelpWidget* _thinCardHelp = nullptr;
    // This printer's tables (the kiosk printer's names where it has them).
    QMap<int, const char*> _detectedInputTexts;
    QMap<int, const char*> _detectedOutputTexts;
    QMap<int, const char*> _detectedErrorTexts;
};
