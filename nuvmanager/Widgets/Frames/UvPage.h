#pragma once

#include "GenericSettingPage.h"
#include "UVOptions.h"

#include <QMap>
#include <QPointer>

class NuvQTabWidget;
class RibbonHandler;
class RibbonsDisplayer;
class UvOptimization;

// The "UV" page of a retransfer printer: the ribbon display, the UV
// optimisation switch and one UV options block per card face in "Front" and
// "Back" tabs. Only the faces whose ribbon panels include the F panel get
// their tab (the back one only while the printer prints both sides); without
// any, the page and its tree entry are hidden. A warning strip says that UV
// rendering is reduced unless two retransfer films are used, shown while the
// optimisation is off on a configuration that has a film for it. The page
// writes nothing. GUI thread.
class UvPage : public GenericSettingPage
{
    Q_OBJECT

public:
    using UvOptionsMode = UVOptions::UvOptionsMode;

    explicit UvPage(DeviceHandler& handler, QWidget* parent = nullptr);

    using GenericSettingPage::setupWidget;
    void setupWidget(DeviceHandler& handler);
    void translateUi() override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    // The ribbon configuration without a film of its own for the F panel.
    static constexpr int kConfigYmcFk = 79;

    RibbonsDisplayer* ribbonsDisplayer() const { return _ribbonsDisplayer; }
    UvOptimization* uvOptimization() const { return _uvOptimization; }
    NuvQTabWidget* sidesTabWidget() const { return _sidesTabWidget; }
    UVOptionsFront* uvOptionsFront() const { return _uvOptionsFront; }
    UVOptionsBack* uvOptionsBack() const { return _uvOptionsBack; }
    bool duplex() const { return _duplex; }
    bool uvPremiumOn() const { return _uvPremiumOn; }
    // How many times the tabs were evaluated against a known configuration.
    int tabEvaluations() const { return _tabEvaluations; }

public slots:
    void GetDuplex(const GenericInfos& infos) override;
    void GetGUvPremium(const GenericInfos& infos) override;
    void setWidgetsVisbility();
    void updateUvPremiumMessage();

private:
    RibbonsDisplayer* _ribbonsDisplayer = nullptr;
    UvOptimization* _uvOptimization = nullptr;
    NuvQTabWidget* _sidesTabWidget = nullptr;
    UVOptionsFront* _uvOptionsFront = nullptr;
    UVOptionsBack* _uvOptionsBack = nullptr;
    QPointer<RibbonHandler> _ribbonHandler;
    bool _duplex = false;
    bool _uvPremiumOn = true;
    int _tabEvaluations = 0;
};
