#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DeviceHandler;
class NuvMultiButtonWidget;
class NuvQComboBox;
class NuvQLabel;
class NuvQProgressBar;
class QLabel;
class RibbonsDisplayer;

// The ribbon page's "Ribbon information" block: automatic detection of the
// ribbon or a ribbon chosen by the operator among the model's ribbons
// (advanced display), and the ribbon in force: its type picture, its
// identification and its remaining capacity, greyed while the choice is
// manual or the printer is off. Hidden while the printer prints rewritable
// cards. A delivered value never writes; the operator's choices write
// UIRibbonMode and GRibbonType at once. GUI thread.
class RibbonInformation : public FunctionalWidget
{
    Q_OBJECT

public:
    RibbonInformation(DeviceHandler& handler, QWidget* parent);
    ~RibbonInformation() override;

    void translateUi() override;
    void uiAdvancedDisplay(bool advanced) override;
    // Not while the printer prints rewritable cards.
    bool isDisplayable() const override { return !_rewritableMode; }

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;

    bool isAutomaticSelection() const { return _automaticSelection; }
    bool isRewritableMode() const { return _rewritableMode; }
    int ribbonTypeCode() const { return _ribbonTypeCode; }
    RibbonsDisplayer* displayer() const { return _displayer; }
    NuvMultiButtonWidget* selectionButtons() const { return _selectionButtons; }
    NuvQComboBox* manualRibbons() const { return _manualRibbons; }
    NuvQLabel* selectionCaption() const { return _selectionCaption; }
    NuvQLabel* selectionNote() const { return _selectionNote; }
    NuvQLabel* choiceCaption() const { return _choiceCaption; }
    NuvQLabel* typeCaption() const { return _typeCaption; }
    NuvQLabel* identificationCaption() const { return _identificationCaption; }
    NuvQLabel* capacityCaption() const { return _capacityCaption; }
    QLabel* identificationLabel() const { return _identificationLabel; }
    NuvQProgressBar* capacityBar() const { return _capacityBar; }
    QLabel* percentLabel() const { return _percentLabel; }

public slots:
    void handleRibbonSelectionMode(int id);
    void GetUIRibbonMode(const GenericInfos& infos) override;
    void GetGRibbonType(const GenericInfos& infos) override;
    void GetRibbonInfos(const GenericInfos& infos) override;
    void GetGPrintingMode(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;

private:
    void internalSetupWidget(DeviceHandler& handler);
    void updateRibbonInfoDisplay();

    bool _automaticSelection = true;
    bool _rewritableMode = false;
    bool _printerOff = false;
    int _ribbonTypeCode = -1;

    RibbonsDisplayer* _displayer = nullptr; // owned, never placed
    NuvQLabel* _selectionCaption = nullptr;
    NuvMultiButtonWidget* _selectionButtons = nullptr;
    NuvQLabel* _selectionNote = nullptr;
    NuvQLabel* _choiceCaption = nullptr;
    NuvQComboBox* _manualRibbons = nullptr;
    NuvQLabel* _typeCaption = nullptr;
    NuvQLabel* _identificationCaption = nullptr;
    NuvQLabel* _capacityCaption = nullptr;
    QLabel* _identificationLabel = nullptr;
    NuvQProgressBar* _capacityBar = nullptr;
    QLabel* _percentLabel = nullptr;
};
