#pragma once

#include "ConnectedQObject.h"
#include "DeviceConfig.h"
#include "InfosClasses.h"

#include <nuvara/utils/ribbons/Ribbon.h>

#include <QMap>
#include <QString>

class DeviceHandler;
class InfosHandlerContainer;
class RibbonConfig;
class RibbonReal;

// The ribbon state of one printer. It follows the settings that describe the
// ribbon (configured ribbon, automatic-ribbon switch, duplex switch,
// configuration id, duplex type, printing mode), the ribbon the printer
// reports and the overlay and UV preferences; from them it works out the
// ribbon configuration in force (a RibbonConfig of the model's ribbons) and
// writes back the settings that must follow it: configuration id, duplex
// type, overlay managements, no-transfer areas and UV parameters. Pages read
// the configuration through the getters and follow the three signals.
//
// It is built on the printer's DeviceLink (the binding and the infos
// handlers) and on its DeviceHandler (model, supported ribbons, flip and
// rewrite capabilities); the device handler, which is both, passes itself
// twice, right after initSupportedRibbon(), and deletes the ribbon handler
// with itself. Main thread only.
class RibbonHandler : public ConnectedQObject
{
    Q_OBJECT

public:
    RibbonHandler(DeviceLink& link, const DeviceHandler& device);
    ~RibbonHandler() override;

    // The configuration in force; null when none is known. Owned by the
    // ribbon table or by this handler: never freed by the caller.
    RibbonConfig* getCurrentRibbonConfig();
    // The model's ribbon of the current type; null when the model has none.
    RibbonReal* getCurrentRibbon();
    // The detected ribbon when automatic, else the configured one; -1 unknown.
    nuvara::Ribbon::Type getRibbonType() const;
    bool isAutoRibbon() const { return _isAutoRibbon; }
    // The Duplex setting is HORIZONTAL (both faces printed).
    bool isDuplexEnabled() const { return _duplexEnabled; }
    // The printing mode is "RW_2IN1".
    bool isRWMode() const { return _rewriteMode == 1; }
    nuvara::Ribbon::Type getDetectedRibbonType() const { return _detectedRibbon; }
    const RibbonInfos& getLastRibbonInfos() const { return _lastRibbonInfos; }
    // The model has the current ribbon, with a configuration for the
    // configuration id whose duplex is the duplex type.
    bool isConfigValid() const;
    // The model's ribbons, shared with the ribbon table.
    const DeviceConfig::ModelRibbons& getModelRibbons() const { return _modelRibbons; }

    // Change the state without signals and without writing settings.
    bool setRibbonType(nuvara::Ribbon::Type type);
    bool setDetectedRibbonType(nuvara::Ribbon::Type type);
    void setAutoRibbon(bool automatic);
    // Selects `id` when the configured ribbon offers it, else that ribbon's
    // last default configuration below it (-1 when none); answers whether
    // `id` differed from the previous id or is -1.
    bool setCurrentDuplexID(nuvara::Ribbon::Config::Type id);
    // Forgets the dual-side state (duplex off, duplex type 0) of a printer
    // without flip module; no signal, no setting written.
    void resetDualSide();
    // The configuration id in force (IGDuplexPreset); -1 when none.
    nuvara::Ribbon::Config::Type currentDuplexID() const { return _configId; }

signals:
    void onConfigChanged();
    void onConfiguredRibbonChanged();
    // The ribbon the printer reports changed, or what it reports of it
    // (what is left).
    void onRealRibbonChanged();

public slots:
    void GetUIRibbonMode(const GenericInfos& infos) override;
    void GetGRibbonType(const GenericInfos& infos) override;
    void GetFOverlayManagement(const GenericInfos& infos) override;
    void GetBOverlayManagement(const GenericInfos& infos) override;
    void GetFOverlaySecondManagement(const GenericInfos& infos) override;
    void GetBOverlaySecondManagement(const GenericInfos& infos) override;
    void GetDuplex(const GenericInfos& infos) override;
    void GetIGDuplexPreset(const GenericInfos& infos) override;
    void GetGDuplexType(const GenericInfos& infos) override;
    void GetRibbonInfos(const GenericInfos& infos) override;
    void GetGPrintingMode(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;
    void GetUv_BUvDesign(const GenericInfos& infos) override;
    void GetVarnish_FApplicationId(const GenericInfos& infos) override;
    void GetVarnish_BApplicationId(const GenericInfos& infos) override;

private:
    // The settings whose first real value is recorded.
    enum Received
    {
        RDuplex,
        RConfigId,
        RRibbonType,
        RRibbonInfos,
        RRibbonMode,
        RDuplexType,
        RPrintingMode,
        RFrontVarnish,
        RBackVarnish,
        ReceivedCount,
    };

    // True for the first delivery of a type bound as not initialised: that
    // delivery only marks the type initialised.
    bool takeFirstDelivery(GenericInfos::InfosType type);
    // The first real value of a gating setting: stored, marked received and
    // followed by the initial-state check; false once it has been taken.
    template <typename T>
    bool takeFirstValue(Received which, T& field, T value);
    void checkInitializedState();
    RibbonConfig* checkApplySpecificSimplexValue(nuvara::Ribbon::Type type);
    void retrieveCorrectConfig(bool force);
    bool configStillFits() const;
    void notifyChangeConfig();
    void notifyConfiguredRibbonChanged();
    void notifyRealRibbonChanged();
    void checkAndUpdateOverlayManagement(const RibbonConfig& config);
    void checkAndUpdateNoTransferAreas(const RibbonConfig& config);
    void checkAndUpdateUvParams();
    void displayDebug(const QString& tag) const;
    void writeInt(SetSignal signal, int value);
    void writeText(SetSignal signal, const QString& value);

    const DeviceHandler& _device;
    const InfosHandlerContainer* _container;
    bool _duplexEnabled = false;
    nuvara::Ribbon::Config::Type _configId = nuvara::Ribbon::Config::Type(-1);
    nuvara::Ribbon::Type _configuredRibbon = nuvara::Ribbon::Type(-1);
    nuvara::Ribbon::Type _detectedRibbon = nuvara::Ribbon::Type(-1);
    RibbonInfos _lastRibbonInfos;
    bool _isAutoRibbon = true;
    nuvara::Ribbon::Duplex _duplexType = nuvara::Ribbon::Duplex(0);
    int _rewriteMode = 0;
    DeviceConfig::ModelRibbons _modelRibbons;
    int _frontOverlayManagement = 1;
    int _frontVarnishApplication = 1;
    int _backVarnishApplication = 1;
    int _backUvDesign = 0;
    bool _received[ReceivedCount] = {};
    bool _frontVarnishLinkDone = false;

    // The simplex configurations of the inhibitor ribbons, built once per
    // handler and ribbon type so that the change checks, which compare
    // configurations by identity, see the same object each time. Owned.
    QMap<nuvara::Ribbon::Type, RibbonReal*> _simplexRibbons;
};
