#pragma once

#include "FunctionalWidget.h"

#include <QMap>
#include <QPointer>

class DeviceHandler;
class NuvHelpWidget;
class NuvQCheckBox;
class RibbonHandler;

// The UV printing optimisation of a retransfer printer (advanced display
// only): one switch, GUvPremium, that prints the F panel from a retransfer
// film of its own for a stronger UV rendering. The switch is disabled on the
// YMC_FK configuration (79), which has no separate UV film. A value from the
// printer is shown without being sent back; only the operator's click
// writes. GUI thread.
class UvOptimization : public FunctionalWidget
{
    Q_OBJECT

public:
    UvOptimization(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;

    static const char* const trad_titleUvOptimization;
    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    // The ribbon configuration without a film of its own for the F panel.
    static constexpr int kConfigYmcFk = 79;

    NuvQCheckBox* premiumCheckBox() const { return _premiumCheckBox; }
    NuvHelpWidget* premiumHelp() const { return _premiumHelp; }

public slots:
    void GetGUvPremium(const GenericInfos& infos) override;
    void checkRibbonConf();

private:
    NuvQCheckBox* _premiumCheckBox = nullptr;
    NuvHelpWidget* _premiumHelp = nullptr;
    QPointer<RibbonHandler> _ribbonHandler;
};
