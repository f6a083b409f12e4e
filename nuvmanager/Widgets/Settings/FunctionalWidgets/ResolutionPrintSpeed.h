#pragma once

#include "FunctionalWidget.h"

#include <QList>
#include <QMap>
#include <QPointer>

class DeviceHandler;
class NuvHelpWidget;
class NuvMultiButtonWidget;
class NuvQLabel;
class RibbonConfig;
class RibbonHandler;

// The printing resolution among the values the printer's model allows, and
// the two smoothings of colour printing: pre-smoothing (IPostSmoothing,
// before the black dots are extracted) and smoothing (GSmoothing, after).
// While the Lisquel masking is on, the resolutions 600 dpi of value 2 and
// 1200 dpi are disabled (the masking works at 300 dpi only). The 1200 dpi
// button shows once a ribbon configuration is known outside the rewrite
// mode; the smoothing rows show only for a ribbon that prints colour,
// outside the rewrite mode, in the advanced display. Values from the printer
// never send anything; only the operator's clicks do. GUI thread.
class ResolutionPrintSpeed : public FunctionalWidget
{
    Q_OBJECT

public:
    ResolutionPrintSpeed(DeviceHandler& handler, QWidget* parent = nullptr);

    void setupWidget() override;
    void uiAdvancedDisplay(bool advanced) override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    static const QMap<int, const char*> trad_resolutions;
    static const QMap<int, const char*> trad_preSmoothing;
    static const QMap<int, const char*> trad_smoothing;

    // The help lines of each row for the allowed values.
    static QList<const char*> resolutionHelpLines(const QList<int>& allowed);
    static QList<const char*> preSmoothingHelpLines(const QList<int>& allowed);
    static QList<const char*> smoothingHelpLines(const QList<int>& allowed);

    NuvMultiButtonWidget* resolutionButtons() const { return _resolutionButtons; }
    NuvQLabel* resolutionLabel() const { return _resolutionLabel; }
    NuvHelpWidget* resolutionHelp() const { return _resolutionHelp; }
    NuvMultiButtonWidget* preSmoothingButtons() const { return _preSmoothingButtons; }
    NuvHelpWidget* preSmoothingHelp() const { return _preSmoothingHelp; }
    QWidget* preSmoothingRow() const { return _preSmoothingRow; }
    NuvMultiButtonWidget* smoothingButtons() const { return _smoothingButtons; }
    NuvHelpWidget* smoothingHelp() const { return _smoothingHelp; }
    QWidget* smoothingRow() const { return _smoothingRow; }
    bool lisquelOption() const { return _lisquelOption; }
    bool rewriteMode() const { return _rewriteMode; }

public slots:
    void GetResolution(const GenericInfos& infos) override;
    void GetLisquel(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;
    void GetIPostSmoothing(const GenericInfos& infos) override;
    void GetGSmoothing(const GenericInfos& infos) override;

    void ribbonConfigChanded();
    void diplayAccordingToPrintingMode();

private:
    QList<int> _allowedResolutions() const;
    // The configuration in force, null while none of a known ribbon is.
    const RibbonConfig* _knownConfig() const;
    // Whether the configuration in force prints colour on a face; false
    // without one.
    bool _printsColour() const;
    static void _check(NuvMultiButtonWidget* row, const GenericInfos& infos);

    DeviceHandler& _handler;
    NuvMultiButtonWidget* _resolutionButtons = nullptr;
    NuvQLabel* _resolutionLabel = nullptr;
    NuvHelpWidget* _resolutionHelp = nullptr;
    NuvQLabel* _preSmoothingLabel = nullptr;
    NuvMultiButtonWidget* _preSmoothingButtons = nullptr;
    NuvHelpWidget* _preSmoothingHelp = nullptr;
    QWidget* _preSmoothingRow = nullptr;
    NuvQLabel* _smoothingLabel = nullptr;
    NuvMultiButtonWidget* _smoothingButtons = nullptr;
    NuvHelpWidget* _smoothingHelp = nullptr;
    QWidget* _smoothingRow = nullptr;
    QPointer<RibbonHandler> _ribbonHandler;
    bool _lisquelOption = false;
    bool _rewriteMode = false;
};
