#pragma once

#include "GenericSettingPage.h"

#include <QMap>
#include <QPointer>

class GraphicalProcessing;
class ManagerTimer;
class RibbonHandler;
class RibbonsDisplayer;
class ResolutionPrintSpeed;

// The "Resolution and Speed" page: the ribbon display, the resolution and
// smoothing block and, on a model with graphical processing, the print
// speed block. Its information strip tells that automatic card pre-loading
// needs the reject box as card output; it shows in the advanced display
// while pre-loading is off and the output tray is not the reject box. The
// resolution block is hidden for the holographic ribbon. GUI thread.
class OptimizationPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit OptimizationPage(DeviceHandler& handler, QWidget* parent = nullptr);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    static const char* const kPreloadingMessage;

    RibbonsDisplayer* ribbonsDisplayer() const { return _ribbonsDisplayer; }
    ResolutionPrintSpeed* resolutionPrintSpeed() const { return _resolutionPrintSpeed; }
    GraphicalProcessing* graphicalProcessing() const { return _graphicalProcessing; }
    bool preloadingMessageActive() const { return _preloadingMessageActive; }
    bool outputTrayIsRear() const { return _outputTrayIsRear; }
    // The look again at the ribbon while none is known.
    const ManagerTimer& ribbonRetry() const { return *_ribbonRetry; }

public slots:
    // The base rule, then the holographic ribbon's: the blocks' display
    // rule would show the resolution block again.
    void updateVisbility() override;
    void GetGOutputTray(const GenericInfos& infos) override;
    void GetGCardPreloading(const GenericInfos& infos) override;
    void setVisibility();
    void ribbonConfigChanged();

private:
    void _showMessage();

    DeviceHandler& _handler;
    RibbonsDisplayer* _ribbonsDisplayer = nullptr;
    ResolutionPrintSpeed* _resolutionPrintSpeed = nullptr;
    GraphicalProcessing* _graphicalProcessing = nullptr;
    bool _preloadingMessageActive = false;
    bool _outputTrayIsRear = false;
    // The ribbon in force is holographic: the resolution block stays hidden.
    bool _holoRibbon = false;
    QPointer<RibbonHandler> _ribbonHandler;
    ManagerTimer* _ribbonRetry = nullptr;
};
