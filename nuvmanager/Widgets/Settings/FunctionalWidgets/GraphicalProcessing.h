#pragma once

#include "FunctionalWidget.h"

#include <QList>
#include <QMap>
#include <QPointer>

class DeviceHandler;
class NuvHelpWidget;
class NuvMultiButtonWidget;
class NuvQLabel;
class NuvSliderWidget;
class QCheckBox;
class RibbonHandler;

// The print speed choices a printer has: the printing mode (Standard or
// Fast), automatic card pre-loading (only while the card output is the
// reject box, REAR) and the print speed of monochrome ribbons. A row exists
// only where the printer has its setting; the rows follow the ribbon in
// force and the rewrite mode of a direct-to-card printer. Values from the
// printer are shown without being sent back; the one automatic write is
// pre-loading switched off when another output tray than REAR arrives while
// it is on. GUI thread.
class GraphicalProcessing : public FunctionalWidget
{
    Q_OBJECT

public:
    GraphicalProcessing(DeviceHandler& handler, QWidget* parent = nullptr);

    void setupWidget() override;
    void translateUi() override;
    void uiAdvancedDisplay(bool advanced) override;

    // Enables or disables the pre-loading switch and its label; disabling
    // also switches it off (which is written).
    void setPreLoadEnable(bool enable);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    // The ribbon types whose printing mode may be chosen.
    static const QList<int> _printingModeRibbons;

    NuvMultiButtonWidget* printingModeButtons() const { return _printingModeButtons; }
    NuvQLabel* printingModeLabel() const { return _printingModeLabel; }
    NuvHelpWidget* printingModeHelp() const { return _printingModeHelp; }
    QWidget* printingModeRow() const { return _printingModeRow; }
    QCheckBox* preloadingCheckBox() const { return _preloadingCheckBox; }
    NuvQLabel* preloadingLabel() const { return _preloadingLabel; }
    NuvHelpWidget* preloadingHelp() const { return _preloadingHelp; }
    QWidget* preloadingRow() const { return _preloadingRow; }
    NuvSliderWidget* monochromeSpeedSlider() const { return _monochromeSpeedSlider; }
    NuvHelpWidget* monochromeSpeedHelp() const { return _monochromeSpeedHelp; }
    QWidget* monochromeSpeedRow() const { return _monochromeSpeedRow; }
    bool directRewriteMode() const { return _directRewriteMode; }
    bool monochromeRibbon() const { return _monochromeRibbon; }
    bool holoRibbon() const { return _holoRibbon; }

public slots:
    void GetStatusInfos(const GenericInfos& infos) override;
    void GetSpeedMode(const GenericInfos& infos) override;
    void GetGOutputTray(const GenericInfos& infos) override;
    void GetGCardPreloading(const GenericInfos& infos) override;
    void GetIGMonochromeSpeed(const GenericInfos& infos) override;

    void ribbonConfigChanged();
    void displayAccordingly();

private:
    DeviceHandler& _handler;
    bool _directRewriteMode = false;
    bool _preloadingSupported = false;
    bool _monochromeRibbon = false;
    bool _holoRibbon = false;
    QPointer<RibbonHandler> _ribbonHandler;
    NuvMultiButtonWidget* _printingModeButtons = nullptr;
    NuvQLabel* _printingModeLabel = nullptr;
    NuvHelpWidget* _printingModeHelp = nullptr;
    QWidget* _printingModeRow = nullptr;
    QCheckBox* _preloadingCheckBox = nullptr;
    NuvQLabel* _preloadingLabel = nullptr;
    NuvHelpWidget* _preloadingHelp = nullptr;
    QWidget* _preloadingRow = nullptr;
    NuvQLabel* _monochromeSpeedLabel = nullptr;
    NuvSliderWidget* _monochromeSpeedSlider = nullptr;
    NuvHelpWidget* _monochromeSpeedHelp = nullptr;
    QWidget* _monochromeSpeedRow = nullptr;
};
