#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DeviceHandler;
class GenericSendCmdInfos;
class NuvMultiButtonWidget;
class NuvQComboBox;
class QLabel;
class SendCmdSetPrintingMode;
class WindowedDialog;

// The printing mode of a printer that takes rewritable cards, ribbon
// printing (D2T2) or Rewrite, switched with the printer command "Ppmode;"
// and then written to GPrintingMode; a switch the ribbon in the printer
// does not allow asks the operator to insert or remove it first
// (RibbonCheckWidget). In Rewrite mode the block also chooses the card type
// (GRwCard), which decides whether both faces are printed (Duplex). The
// Duplex last used in each mode is kept in the printer's preferences
// ("DuplexModeD2T2", "DuplexModeRW") and restored when the mode changes.
// The custom rewrite bitmaps of the faces are named in IFRwCustom and
// IBRwCustom, written only when the printer holds another name. Shown in the
// advanced display only. GUI thread.
class RewritableCardsOptions : public FunctionalWidget
{
    Q_OBJECT

public:
    RewritableCardsOptions(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    static const QMap<int, const char*> kPrintingModeTexts;
    static const QMap<int, const char*> kCardTypeTexts;
    // The names of the custom rewrite bitmaps of the front and the back.
    static constexpr const char* kFrontBitmapName = "IFRwCustomBitmap";
    static constexpr const char* kBackBitmapName = "IBRwCustomBitmap";

    NuvMultiButtonWidget* printingModeButtons() const { return _printingMode; }
    NuvQComboBox* cardTypeCombo() const { return _cardType; }
    QLabel* printingModeLabel() const { return _printingModeLabel; }
    QLabel* cardTypeLabel() const { return _cardTypeLabel; }
    // The ribbon check dialog while it is open, null otherwise.
    WindowedDialog* ribbonCheckDialog() const { return _dialog; }
    int printingMode() const { return _gPrintingMode; }
    bool printingModeSet() const { return _printingModeSet; }
    bool hasNoRibbon() const { return _hasNoRibbon; }
    bool ribbonMustBeRemoved() const { return _ribbonMustBeRemoved; }

signals:
    void sendCommand(SendCmdSetPrintingMode* command);

public slots:
    void setGPrintingMode(int mode);
    void rwCardTypeChanged(int card);
    void commandResult(GenericSendCmdInfos* command);
    void connectWidgets();

    void GetDeviceInfos(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;
    void GetDuplex(const GenericInfos& infos) override;
    void GetGRwCard(const GenericInfos& infos) override;
    void GetGPrintingMode(const GenericInfos& infos) override;
    void GetIFRwCustom(const GenericInfos& infos) override;
    void GetIBRwCustom(const GenericInfos& infos) override;

private:
    void _sendPrintingMode(int mode);
    void _openRibbonCheck(int presence);
    void _closeRibbonCheck();
    void _checkMode(int mode);
    void _rememberDuplex(int key, int duplex);

    DeviceHandler& _handler;
    QLabel* _printingModeLabel = nullptr;
    NuvMultiButtonWidget* _printingMode = nullptr;
    QLabel* _cardTypeLabel = nullptr;
    NuvQComboBox* _cardType = nullptr;
    QWidget* _cardTypeSection = nullptr;
    WindowedDialog* _dialog = nullptr;
    bool _commandConnected = false;
    bool _hasNoRibbon = false;
    bool _ribbonMustBeRemoved = false;
    // None before the first GPrintingMode delivery: a Duplex delivered
    // earlier is kept under no mode's preference.
    int _gPrintingMode = -1;
    bool _printingModeSet = false;
    bool _printingModeSwitched = false;
};
