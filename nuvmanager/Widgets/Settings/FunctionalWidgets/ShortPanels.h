#pragma once

#include "FunctionalWidget.h"

#include <QMap>
#include <QPointer>

class DeviceHandler;
class ManagerTimer;
class NuvHelpWidget;
class NuvMultiButtonWidget;
class NuvQLabel;
class NuvQSpinBox;
class RibbonHandler;

// Where the colour printing of a short-panel ribbon starts on the card:
// automatically at the first coloured dot, from a dot given by the operator,
// or from the start of the card. Shown only in the advanced display and
// only while the ribbon configuration in force is a short-panel one; while
// no configuration is known the block stays hidden and looks again every
// 200 ms on the manager's clock. A mode click is sent at once, a typed shift
// once it has stayed unchanged for 1000 ms; values from the printer never
// write. GUI thread.
class ShortPanels : public FunctionalWidget
{
    Q_OBJECT

public:
    ShortPanels(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    void translateUi() override {}
    void uiAdvancedDisplay(bool advanced) override;

    // Shows the first-dot row exactly for CUSTOM (1); nothing when the row
    // was not built.
    void setFirstColoredpixelVisibility(int mode);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    static const QMap<int, const char*> trad_shortPanelModes;

    NuvQLabel* modeLabel() const { return _modeLabel; }
    NuvMultiButtonWidget* modeButtons() const { return _modeButtons; }
    NuvQLabel* firstDotLabel() const { return _firstDotLabel; }
    NuvQSpinBox* shiftSpinBox() const { return _shiftSpinBox; }
    NuvQLabel* pixelsLabel() const { return _pixelsLabel; }
    ManagerTimer* ribbonRetry() const { return _retry; }

public slots:
    void onShortPanelModeChange(int id);
    void ribbonConfigChanged();
    void GetGShortPanelManagement(const GenericInfos& infos) override;
    void GetIShortPanelShift(const GenericInfos& infos) override;

private:
    DeviceHandler& _handler;
    NuvQLabel* _modeLabel = nullptr;
    NuvMultiButtonWidget* _modeButtons = nullptr;
    NuvHelpWidget* _modeHelp = nullptr;
    NuvQLabel* _firstDotLabel = nullptr;
    NuvQSpinBox* _shiftSpinBox = nullptr;
    NuvQLabel* _pixelsLabel = nullptr;
    QPointer<RibbonHandler> _ribbonHandler;
    ManagerTimer* _retry = nullptr;
};
