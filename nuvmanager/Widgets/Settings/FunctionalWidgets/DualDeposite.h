#pragma once

#include "FunctionalWidget.h"

#include <QMap>
#include <QPointer>

class DeviceHandler;
class NuvHelpWidget;
class NuvQCheckBox;
class RibbonHandler;

// The per-side switch that applies two retransfer films to the card
// (FDualDeposite, BDualDeposite: 0 on, 1 off). With a YMCFK ribbon it can be
// chosen only while GUvPremium is off; with the other ribbons only on a side
// without an inhibitor panel. The operator's click is sent at once; a value
// from the printer never sends anything. GUI thread.
class DualDeposite : public FunctionalWidget
{
    Q_OBJECT

public:
    // The card side of a block; the retransfer page knows it by this name.
    enum DualDepositeMode
    {
        FRONT = 0,
        BACK = 1,
    };

    DualDeposite(DeviceHandler& handler, DualDepositeMode side, QWidget* parent);

    void setupWidget() override;

    // The ribbon type whose UV premium mode excludes the dual deposit.
    static constexpr int kRibbonYmcfk = 1002;

    DualDepositeMode side() const { return _side; }
    NuvQCheckBox* checkBox() const { return _checkBox; }
    bool uvPremiumNotOff() const { return _uvPremiumNotOff; }

public slots:
    void GetFDualDeposite(const GenericInfos& infos) override;
    void GetBDualDeposite(const GenericInfos& infos) override;
    void GetGUvPremium(const GenericInfos& infos) override;
    void setWidgetsAccess();

protected:
    void showDelivered(const GenericInfos& infos);

    DualDepositeMode _side;
    QPointer<RibbonHandler> _ribbonHandler;
    NuvQCheckBox* _checkBox = nullptr;
    NuvHelpWidget* _help = nullptr;
    bool _uvPremiumNotOff = true;
};

class DualDepositeFront : public DualDeposite
{
    Q_OBJECT

public:
    DualDepositeFront(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};

class DualDepositeBack : public DualDeposite
{
    Q_OBJECT

public:
    DualDepositeBack(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};
