#pragma once

#include "GenericSettingPage.h"

class FrontBackOptions;
class RibbonInformation;
class RibbonSynchronization;

// The "Ribbon" page: the ribbon information block, then either the ribbon
// synchronisation block (models that synchronise their ribbon) or the
// front / back options (models whose flip module can be fitted), never
// both; each built only when the printer supports one of its settings. The
// page is offered only while the printer prints with a ribbon (printing
// mode other than rewritable cards). The set of blocks is fixed at
// construction. GUI thread.
class RibbonPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit RibbonPage(DeviceHandler& handler, QWidget* parent = nullptr);

    RibbonInformation* ribbonInformation() const { return _ribbonInformation; }
    RibbonSynchronization* ribbonSynchronization() const { return _ribbonSynchronization; }
    FrontBackOptions* frontBackOptions() const { return _frontBackOptions; }

public slots:
    void GetGPrintingMode(const GenericInfos& infos) override;

private:
    RibbonInformation* _ribbonInformation = nullptr;
    RibbonSynchronization* _ribbonSynchronization = nullptr;
    FrontBackOptions* _frontBackOptions = nullptr;
};
