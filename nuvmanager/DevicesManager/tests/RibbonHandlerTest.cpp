// The ribbon handler of a printer: its bindings, the initial state, the
// configuration in force and the settings it writes back, on the real
// request threads against the emulated printer (the handler's model comes
// from its device handler; the printer behind the queue is the emulator).
#include "RibbonHandler.h"
#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"
#include "DeviceThreadFixture.h"
#include "InfosHandler.h"
#include "InfosRequest.h"
#include "RibbonConfig.h"
#include "RibbonReal.h"
#include "SettingInfos.h"
#include "ThreadedDeviceLink.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/PreferencesFile.h>

#include <QTemporaryDir>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace {

using G = GenericInfos;
using devicetest::ThreadedDeviceLink;

// The handler with its protected binding state readable.
class ProbedRibbonHandler : public RibbonHandler
{
public:
    using ConnectedQObject::_initializedSettings;
    using RibbonHandler::RibbonHandler;
};

// The settings the handler writes, by name.
const struct Written
{
    const char* name;
    ConnectedQObject::SetSignal signal;
} kWritten[] = {
    {"IGDuplexPreset", &ConnectedQObject::SetIGDuplexPreset},
    {"GDuplexType", &ConnectedQObject::SetGDuplexType},
    {"GRibbonType", &ConnectedQObject::SetGRibbonType},
    {"FOverlayManagement", &ConnectedQObject::SetFOverlayManagement},
    {"FOverlaySecondManagement", &ConnectedQObject::SetFOverlaySecondManagement},
    {"BOverlayManagement", &ConnectedQObject::SetBOverlayManagement},
    {"BOverlaySecondManagement", &ConnectedQObject::SetBOverlaySecondManagement},
    {"IFNoTransferAreas", &ConnectedQObject::SetIFNoTransferAreas},
    {"IBNoTransferAreas", &ConnectedQObject::SetIBNoTransferAreas},
    {"NoTransfer_FCustomAreas", &ConnectedQObject::SetNoTransfer_FCustomAreas},
    {"NoTransfer_BCustomAreas", &ConnectedQObject::SetNoTransfer_BCustomAreas},
    {"GUvPremium", &ConnectedQObject::SetGUvPremium},
    {"Uv_FUvDesign", &ConnectedQObject::SetUv_FUvDesign},
    {"Uv_BUvDesign", &ConnectedQObject::SetUv_BUvDesign},
};

// The binding of the constructor, in its order: type and whether the
// first delivery is already a value.
const struct Bound
{
    int type;
    bool initialized;
} kBound[] = {
    {137, false}, {52, false}, {19, false},   {106, false},   {40, false},    {10003, true}, {10007, true},
    {54, false},  {91, false}, {68, false},   {10158, false}, {10159, false}, {27, false},   {8, false},
    {28, false},  {9, false},  {10125, true}, {57, false},    {10150, true},  {10151, true},
};

QList<G::InfosType> modelTypes()
{
    QList<G::InfosType> types;
    for (const Bound& b : kBound) {
        types.push_back(static_cast<G::InfosType>(b.type));
    }
    types.push_back(G::IT_Varnish_FApplicationIdSettingInfos);
    return types;
}

// One printer: its device handler of `model`, its threads and handlers
// against the emulator, its ribbon handler and what the ribbon handler said.
struct Rig
{
    // `modelRecord` is `record` with the device handler's model.
    Rig(const DeviceOfflineInfos& record, const DeviceOfflineInfos& modelRecord) : link(record, modelTypes())
    {
        device.reset(DeviceHandlerFactory::newDeviceHandler(modelRecord, false, managerHandlers,
                                                            DeviceComStrategy::NuvManager));
        device->initSupportedRibbon();
        link.container.createInfosHandlerFromListKey(&link);
        handler = std::make_unique<ProbedRibbonHandler>(link, *device);
        for (const Written& w : kWritten) {
            QObject::connect(handler.get(), w.signal, &receiver,
                             [this, name = std::string(w.name)](const NuvVariant& value) {
                                 writes.push_back(name + "=" + value.toString().toStdString());
                             });
        }
        QObject::connect(handler.get(), &RibbonHandler::onConfigChanged, &receiver,
                         [this] { ++configChanged; });
        QObject::connect(handler.get(), &RibbonHandler::onConfiguredRibbonChanged, &receiver,
                         [this] { ++configuredChanged; });
        QObject::connect(handler.get(), &RibbonHandler::onRealRibbonChanged, &receiver,
                         [this] { ++realChanged; });
        QObject::connect(handler.get(), &ConnectedQObject::AskGRibbonType, &receiver,
                         [this] { ++ribbonAsked; });
        QObject::connect(handler.get(), &ConnectedQObject::AskIGDuplexPreset, &receiver,
                         [this] { ++presetAsked; });
    }
    ~Rig()
    {
        // Every request the handler caused is answered before the threads go.
        (void)link.awaitAnswers();
        handler.reset();
    }

    // The writes whose setting name begins with `prefix`.
    std::vector<std::string> writesOf(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& w : writes) {
            if (w.rfind(prefix, 0) == 0) {
                found.push_back(w);
            }
        }
        return found;
    }

    template <typename Setting>
    static void enumValue(Setting& setting, int value)
    {
        setting._enumValue = value;
        setting._valueKnown = true;
    }

    // Deliveries of one value to a get slot.
    void mode(int value)
    {
        UIRibbonModeSettingInfos s;
        enumValue(s, value);
        handler->GetUIRibbonMode(s);
    }
    void ribbonType(int value)
    {
        GRibbonTypeSettingInfos s;
        enumValue(s, value);
        handler->GetGRibbonType(s);
    }
    void duplex(int value)
    {
        DuplexSettingInfos s;
        enumValue(s, value);
        handler->GetDuplex(s);
    }
    void duplexType(int value)
    {
        GDuplexTypeSettingInfos s;
        enumValue(s, value);
        handler->GetGDuplexType(s);
    }
    void preset(int value)
    {
        IGDuplexPresetSettingInfos s;
        s._value = value;
        s._valueKnown = true;
        handler->GetIGDuplexPreset(s);
    }
    void realRibbon(int type, int progress = 0)
    {
        RibbonInfos infos;
        infos._type = type;
        infos._progress = progress;
        handler->GetRibbonInfos(infos);
    }
    void frontOverlay(int value)
    {
        FOverlayManagementSettingInfos s;
        enumValue(s, value);
        handler->GetFOverlayManagement(s);
    }
    void frontVarnish(int value)
    {
        Varnish_FApplicationIdSettingInfos s;
        s._value = value;
        handler->GetVarnish_FApplicationId(s);
    }

    // The duplex switch taken (off), so that each later switch runs a
    // change notification; counts start again from there.
    void duplexReceived()
    {
        duplex(0);
        duplex(0);
        clear();
    }
    void clear()
    {
        writes.clear();
        configChanged = configuredChanged = realChanged = ribbonAsked = presetAsked = 0;
    }

    QMap<G::InfosType, InfosHandler*> managerHandlers;
    std::unique_ptr<DeviceHandler> device;
    ThreadedDeviceLink link;
    std::unique_ptr<ProbedRibbonHandler> handler;
    QObject receiver;
    std::vector<std::string> writes;
    int configChanged = 0;
    int configuredChanged = 0;
    int realChanged = 0;
    int ribbonAsked = 0;
    int presetAsked = 0;
};

class RibbonHandlerTest : public devicetest::DeviceThreadTest
{
protected:
    static void SetUpTestSuite()
    {
        DeviceThreadTest::SetUpTestSuite();
        if (DeviceConfig::_ribbons.isEmpty()) {
            DeviceConfig::initRibbonConfig();
        }
    }

    std::unique_ptr<Rig> rig(nuvara_model_e model = NUVARA_MODEL_CORVEL_2)
    {
        const auto modelRecord = record();
        modelRecord->_model = model;
        return std::make_unique<Rig>(*record(), *modelRecord);
    }

    static const RibbonReal* ribbonOf(nuvara_model_e model, int type)
    {
        return DeviceConfig::_ribbons.value(model).value(nuvara::Ribbon::Type(type), nullptr);
    }

    nuvtest::PreferencesFile preferences{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
};

TEST_F(RibbonHandlerTest, BindsItsSettingsInOrderAndAsksNothing)
{
    const auto r = rig();
    ASSERT_EQ(std::size(kBound), 20u);
    ASSERT_EQ(r->link.supportAsked.size(), std::size(kBound));
    for (std::size_t i = 0; i < std::size(kBound); ++i) {
        const auto type = static_cast<G::InfosType>(kBound[i].type);
        EXPECT_EQ(r->link.supportAsked[i], type) << i;
        ASSERT_TRUE(r->handler->_initializedSettings.contains(type)) << kBound[i].type;
        EXPECT_EQ(r->handler->_initializedSettings.value(type), kBound[i].initialized) << kBound[i].type;
    }
    EXPECT_FALSE(r->handler->_initializedSettings.contains(G::IT_Varnish_FApplicationIdSettingInfos));
    QCoreApplication::processEvents();
    EXPECT_TRUE(r->link.routed.empty());
    // No ribbon known: the unknown ribbon's configuration.
    EXPECT_EQ(r->handler->getRibbonType(), -1);
    ASSERT_NE(ribbonOf(NUVARA_MODEL_CORVEL_2, -1), nullptr);
    EXPECT_EQ(r->handler->getCurrentRibbonConfig(), ribbonOf(NUVARA_MODEL_CORVEL_2, -1)->_defaultConfig);
    EXPECT_TRUE(r->handler->isAutoRibbon());
}

// The front varnish application is bound at the first real front overlay
// management; "no overlay" then also starts its preference at 0 unless it
// holds a value already.
TEST_F(RibbonHandlerTest, FirstFrontOverlayBindsTheFrontVarnishOnce)
{
    const struct
    {
        int overlay;
        const char* stored; // the preference before, null for none
        int expected;
    } cases[] = {
        {0, nullptr, 0},
        {1, nullptr, 1}, // the preference's default
        {0, "2", 2},
    };
    for (const auto& c : cases) {
        preferences.write(c.stored != nullptr ? std::string("[M]\nVarnish_FApplicationId=") + c.stored + "\n"
                                              : "");
        const auto r = rig();
        r->frontOverlay(c.overlay); // the first delivery binds nothing
        EXPECT_FALSE(r->handler->_initializedSettings.contains(G::IT_Varnish_FApplicationIdSettingInfos));
        r->frontOverlay(c.overlay);
        r->frontOverlay(c.overlay);
        EXPECT_EQ(r->link.supportAsked.size(), std::size(kBound) + 1) << c.overlay;
        EXPECT_EQ(r->handler->_initializedSettings.value(G::IT_Varnish_FApplicationIdSettingInfos, false),
                  true);
        EXPECT_EQ(
            NuvManagerSettings::getIntValue(QStringLiteral("M"), NuvManagerSettings::Varnish_FApplicationId),
            c.expected)
            << c.overlay;
    }
}

// Until the four gating settings have come, each first value asks the
// ribbon and the configuration id again and signals nothing; the last one
// signals the configuration twice, the ribbons once, and so does every later
// first value.
TEST_F(RibbonHandlerTest, LastGatingSettingSignalsTheConfigurationTwice)
{
    const auto r = rig();
    const RibbonReal* ymcko = ribbonOf(NUVARA_MODEL_CORVEL_2, 0);
    ASSERT_NE(ymcko, nullptr);
    ASSERT_NE(ymcko->_defaultConfig, nullptr);
    // The first message of each setting is its initialisation only.
    r->mode(0);
    r->ribbonType(0);
    r->preset(ymcko->_defaultConfig->_configType);
    r->duplex(1);
    EXPECT_EQ(r->ribbonAsked + r->presetAsked + r->configChanged + r->configuredChanged + r->realChanged, 0);

    r->mode(0);
    r->ribbonType(0);
    r->preset(ymcko->_defaultConfig->_configType);
    EXPECT_EQ(r->ribbonAsked, 3);
    EXPECT_EQ(r->presetAsked, 3);
    EXPECT_EQ(r->configChanged + r->configuredChanged + r->realChanged, 0);

    r->realRibbon(0);
    EXPECT_EQ(r->configChanged, 2);
    EXPECT_EQ(r->configuredChanged, 1);
    EXPECT_EQ(r->realChanged, 1);
    EXPECT_EQ(r->ribbonAsked, 3);
    EXPECT_FALSE(r->handler->isAutoRibbon());
    EXPECT_EQ(r->handler->getRibbonType(), 0);
    EXPECT_EQ(r->handler->getCurrentRibbonConfig(),
              ymcko->_configs.value(ymcko->_defaultConfig->_configType));

    r->clear();
    r->duplex(1);
    EXPECT_EQ(r->configChanged, 2);
    EXPECT_EQ(r->configuredChanged, 1);
    EXPECT_EQ(r->realChanged, 1);
    EXPECT_EQ(r->ribbonAsked, 0);

    // The same ribbon with less left: the ribbon's pages hear of it once,
    // and the configuration does not change.
    r->clear();
    r->realRibbon(0, 40);
    r->realRibbon(0, 40);
    EXPECT_EQ(r->realChanged, 1);
    EXPECT_EQ(r->configChanged + r->configuredChanged, 0);
    EXPECT_EQ(r->handler->getLastRibbonInfos().getRemainingPercent(), 40);
}

// A configuration id the ribbon does not offer: the correction writes the
// ribbon's default configuration and its duplex, and the printer keeps them.
TEST_F(RibbonHandlerTest, MissingConfigurationIdWritesTheDefault)
{
    const int ribbonType = 0; // YMCKO
    const RibbonReal* ribbon = ribbonOf(NUVARA_MODEL_CORVEL_2, ribbonType);
    ASSERT_NE(ribbon, nullptr) << ribbonType;
    const RibbonConfig* fallback = ribbon->_defaultConfig;
    ASSERT_NE(fallback, nullptr);
    ASSERT_FALSE(ribbon->_configs.contains(nuvara::Ribbon::Config::Type(67)));
    const int otherDuplex = fallback->_duplex == nuvara::Ribbon::DUPLEX_CC ? nuvara::Ribbon::DUPLEX_MM
                                                                           : nuvara::Ribbon::DUPLEX_CC;
    // The printer holds the settings the handler is told and asks again,
    // so that the answers to its asks change nothing (the ribbon the emulator
    // reports is none of the model's: its answer writes nothing).
    GDuplexTypeSettingInfos duplexText;
    duplexText._enumValue = otherDuplex;
    DuplexSettingInfos horizontal;
    horizontal._enumValue = 1;
    const struct
    {
        G::InfosType type;
        QString value;
    } held[] = {
        {G::IT_UIRibbonModeSettingInfos, QStringLiteral("0")},
        {G::IT_DuplexSettingInfos, horizontal.getStringEnumValue()},
    };
    for (const auto& h : held) {
        auto set = make(h.type, NuvRequest::Set);
        qobject_cast<SettingRequest*>(set.get())->setValue(NuvVariant(h.value));
        ASSERT_EQ(run(settingsThread(), set.get()), devicetest::Outcome::Done) << h.type;
    }
    auto presetSet = make(G::IT_IGDuplexPresetSettingInfos, NuvRequest::Set);
    qobject_cast<SettingRequest*>(presetSet.get())->setValue(NuvVariant(int(fallback->_configType)));
    ASSERT_EQ(run(settingsThread(), presetSet.get()), devicetest::Outcome::Done);
    {
        const auto r = rig();
        for (int i = 0; i < 2; ++i) {
            r->mode(0);
            r->ribbonType(ribbonType);
            r->duplexType(otherDuplex);
            r->preset(fallback->_configType);
            r->duplex(1);
        }
        r->realRibbon(ribbonType);
        r->clear();

        r->preset(67);
        duplexText._enumValue = fallback->_duplex;
        // Then the change notification of the new id.
        EXPECT_EQ(r->writes,
                  (std::vector<std::string>{"IGDuplexPreset=" + std::to_string(fallback->_configType),
                                            "GDuplexType=" + duplexText.getStringEnumValue().toStdString(),
                                            "IFNoTransferAreas=NONE", "IBNoTransferAreas=NONE"}));
        EXPECT_EQ(r->configChanged, 1);
        EXPECT_TRUE(r->handler->isConfigValid());
        ASSERT_TRUE(r->link.awaitAnswers());
    }
    // A fresh read of the printer shows the configuration id written.
    auto presetGet = make(G::IT_IGDuplexPresetSettingInfos, NuvRequest::Get);
    ASSERT_EQ(run(settingsThread(), presetGet.get()), devicetest::Outcome::Done);
    EXPECT_EQ(static_cast<const IntSettingInfos*>(presetGet->getInfos())->_value, fallback->_configType);
}

// Duplex off on an inhibitor ribbon: one front-only configuration, the same
// object on each query, whatever the configuration id.
TEST_F(RibbonHandlerTest, InhibitorRibbonsInSimplex)
{
    const struct
    {
        int ribbon;
        int presetId;
        const char* name;
    } cases[] = {
        {1004, 68, "YMCKI"},
        {1005, 74, "YMCKKI"},
    };
    const auto r = rig(NUVARA_MODEL_BRISCA);
    r->handler->setAutoRibbon(false);
    for (const auto& c : cases) {
        r->handler->setRibbonType(nuvara::Ribbon::Type(c.ribbon));
        r->handler->setCurrentDuplexID(nuvara::Ribbon::Config::Type(c.presetId));
        RibbonConfig* config = r->handler->getCurrentRibbonConfig();
        ASSERT_NE(config, nullptr) << c.name;
        EXPECT_EQ(config->_configType, 67) << c.name;
        EXPECT_EQ(config->_rectoMask, 513) << c.name;
        EXPECT_EQ(config->_versoMask, 0) << c.name;
        EXPECT_EQ(config->_duplex, nuvara::Ribbon::DUPLEX_CC) << c.name;
        EXPECT_FALSE(config->isDefault()) << c.name;
        EXPECT_EQ(config->getRibbonType(), c.ribbon) << c.name;
        EXPECT_EQ(config->_ribbon->_name, QString::fromLatin1(c.name));
        EXPECT_EQ(config->_ribbon->_duplex, 1) << c.name;
        EXPECT_EQ(config->_ribbon->_model, NUVARA_MODEL_BRISCA) << c.name;
        EXPECT_EQ(r->handler->getCurrentRibbonConfig(), config) << c.name;
        // The table's own ribbon is left as it is.
        EXPECT_NE(ribbonOf(NUVARA_MODEL_BRISCA, c.ribbon), config->_ribbon) << c.name;
    }
    // Another ribbon in simplex: its default configuration.
    r->handler->setRibbonType(nuvara::Ribbon::Type(1000));
    ASSERT_NE(ribbonOf(NUVARA_MODEL_BRISCA, 1000), nullptr);
    EXPECT_EQ(r->handler->getCurrentRibbonConfig(), ribbonOf(NUVARA_MODEL_BRISCA, 1000)->_defaultConfig);
}

// Each change notification clears the no-transfer areas of the sides that
// print no inhibitor panel; a ribbon without inhibitor clears both printer
// settings and leaves the custom areas.
TEST_F(RibbonHandlerTest, NoTransferAreasFollowTheConfiguration)
{
    const std::vector<std::string> front = {"IFNoTransferAreas=NONE", "NoTransfer_FCustomAreas= "};
    const std::vector<std::string> both = {"IFNoTransferAreas=NONE",
                                           "NoTransfer_FCustomAreas= ", "IBNoTransferAreas=NONE",
                                           "NoTransfer_BCustomAreas= "};
    const std::vector<std::string> back = {"IBNoTransferAreas=NONE", "NoTransfer_BCustomAreas= "};
    const std::vector<std::string> neither = {};
    const struct
    {
        int ribbon;
        int config;
        std::vector<std::string> writes;
    } cases[] = {
        {1004, 67, neither}, {1004, 68, front}, {1004, 69, both}, {1004, 70, front}, {1005, 71, front},
        {1005, 72, neither}, {1005, 73, both},  {1005, 74, back}, {1005, 75, front}, {1005, 76, both},
    };
    const auto r = rig(NUVARA_MODEL_BRISCA);
    r->duplexReceived();
    r->handler->setAutoRibbon(false);
    int enabled = 0;
    for (const auto& c : cases) {
        r->handler->setRibbonType(nuvara::Ribbon::Type(c.ribbon));
        r->handler->setCurrentDuplexID(nuvara::Ribbon::Config::Type(c.config));
        r->clear();
        // Duplex on shows the configuration for the id.
        if (enabled == 0) {
            r->duplex(enabled = 1);
        } else {
            r->duplex(0);
            r->clear();
            r->duplex(1);
        }
        ASSERT_EQ(r->handler->getCurrentRibbonConfig()->_configType, c.config);
        std::vector<std::string> areas;
        for (const std::string& w : r->writes) {
            if (w.find("NoTransfer") != std::string::npos) {
                areas.push_back(w);
            }
        }
        EXPECT_EQ(areas, c.writes) << c.config;
        EXPECT_EQ(r->configChanged, 1) << c.config;
    }
    r->handler->setRibbonType(nuvara::Ribbon::Type(1000));
    r->duplex(0);
    r->clear();
    r->duplex(1);
    std::vector<std::string> areas;
    for (const std::string& w : r->writes) {
        if (w.find("NoTransfer") != std::string::npos) {
            areas.push_back(w);
        }
    }
    EXPECT_EQ(areas, (std::vector<std::string>{"IFNoTransferAreas=NONE", "IBNoTransferAreas=NONE"}));
}

// The front overlay managements by the front varnish application and the
// configuration's front overlays.
TEST_F(RibbonHandlerTest, FrontOverlayManagementsFollowTheVarnishApplication)
{
    const RibbonReal* ymckoo = ribbonOf(NUVARA_MODEL_CORVEL_2, 13);
    const RibbonReal* ymcko = ribbonOf(NUVARA_MODEL_CORVEL_2, 0);
    const RibbonReal* kblack = ribbonOf(NUVARA_MODEL_CORVEL_2, 100);
    ASSERT_TRUE(ymckoo != nullptr && ymcko != nullptr && kblack != nullptr);
    ASSERT_TRUE(ymckoo->_defaultConfig->isRectoDoubleOverlay());
    ASSERT_TRUE(ymcko->_defaultConfig->isRectoOverlay());
    ASSERT_FALSE(ymcko->_defaultConfig->isRectoDoubleOverlay());
    ASSERT_FALSE(kblack->_defaultConfig->isRectoOverlay());
    using V = std::vector<std::string>;
    const struct
    {
        int ribbon;
        int application; // -1: none received
        V writes;
    } cases[] = {
        {13, 0, V{"FOverlayManagement=NOVARNISH", "FOverlaySecondManagement=NOVARNISH"}},
        {13, 1, V{"FOverlayManagement=FULLVARNISH", "FOverlaySecondManagement=FULLVARNISH"}},
        {13, 2, V{"FOverlayManagement=BMPVARNISH", "FOverlaySecondManagement=BMPVARNISH"}},
        {13, 3, V{"FOverlaySecondManagement=BMPVARNISH"}},
        {13, 4, V{}},
        {13, -1, V{}},
        {0, 3, V{"FOverlayManagement=BMPVARNISH"}},
        {0, 1, V{"FOverlayManagement=FULLVARNISH"}},
        {100, 1, V{"FOverlayManagement=NOVARNISH", "FOverlaySecondManagement=NOVARNISH"}},
        {100, -1, V{"FOverlayManagement=NOVARNISH", "FOverlaySecondManagement=NOVARNISH"}},
    };
    for (const auto& c : cases) {
        const auto r = rig();
        r->duplexReceived();
        r->handler->setAutoRibbon(false);
        r->handler->setRibbonType(nuvara::Ribbon::Type(c.ribbon));
        if (c.application >= 0) {
            // Taken, not applied until the next change notification.
            r->frontVarnish(c.application);
            EXPECT_TRUE(r->writes.empty()) << c.ribbon << " " << c.application;
        }
        r->duplex(1);
        ASSERT_EQ(r->configChanged, 1);
        EXPECT_EQ(r->writesOf("FOverlay"), c.writes) << c.ribbon << " " << c.application;
    }
}

// The UV parameters after a change of the configuration id of a YMCFK
// ribbon. No model offers that ribbon yet, so the test gives one to the
// Corvel 2 for its duration.
TEST_F(RibbonHandlerTest, UvParametersFollowTheConfigurationId)
{
    struct ModelWithUvRibbon
    {
        ModelWithUvRibbon()
        {
            ribbon = new RibbonReal(NUVARA_MODEL_CORVEL_2, 0, nuvara::Ribbon::DUPLEX_CC,
                                    nuvara::Ribbon::Type(1002), "YMCFK");
            for (const int type : {77, 78, 79}) {
                ribbon->_configs.insert(nuvara::Ribbon::Config::Type(type),
                                        new RibbonConfig(nuvara::Ribbon::DUPLEX_CC,
                                                         nuvara::Ribbon::Config::Type(type), 0, 0, ribbon,
                                                         type == 77));
            }
            ribbon->_defaultConfig = ribbon->_configs.value(nuvara::Ribbon::Config::Type(77));
            DeviceConfig::_ribbons[NUVARA_MODEL_CORVEL_2].insert(nuvara::Ribbon::Type(1002), ribbon);
        }
        ~ModelWithUvRibbon()
        {
            DeviceConfig::_ribbons[NUVARA_MODEL_CORVEL_2].remove(nuvara::Ribbon::Type(1002));
            delete ribbon;
        }
        RibbonReal* ribbon;
    };
    using V = std::vector<std::string>;
    const struct
    {
        int from;
        int to;
        int backDesign;
        V writes;
    } cases[] = {
        {78, 77, 0, V{"GUvPremium=ON"}},
        {77, 78, 0, V{"GUvPremium=ON", "Uv_BUvDesign=0"}},
        {77, 79, 0, V{"Uv_FUvDesign=0", "Uv_BUvDesign=1"}},
        {77, 79, 2, V{"Uv_FUvDesign=0"}},
    };
    const ModelWithUvRibbon uvRibbon;
    for (const auto& c : cases) {
        const auto r = rig();
        for (int i = 0; i < 2; ++i) {
            r->mode(0);
            r->ribbonType(1002);
            r->duplexType(nuvara::Ribbon::DUPLEX_CC);
            r->preset(c.from);
            r->duplex(1);
        }
        r->realRibbon(1002);
        Uv_BUvDesignSettingInfos design;
        design._value = c.backDesign;
        r->handler->GetUv_BUvDesign(design);
        r->clear();
        r->preset(c.to);
        V uv;
        for (const std::string& w : r->writes) {
            if (w.rfind("GUvPremium", 0) == 0 || w.rfind("Uv_", 0) == 0) {
                uv.push_back(w);
            }
        }
        EXPECT_EQ(uv, c.writes) << c.to << " " << c.backDesign;
        // Unchanged: nothing again.
        r->clear();
        r->preset(c.to);
        EXPECT_TRUE(r->writes.empty());
    }
}

// Where no flip module can be fitted, every correction also runs the
// library's settings rules on the printer and asks the ribbon again.
TEST_F(RibbonHandlerTest, CorrectionRunsTheLibraryRulesWithoutFlip)
{
    using Trigger = void (*)(Rig&, int otherDuplex);
    const struct
    {
        const char* name;
        Trigger trigger;
    } corrections[] = {
        {"duplex type the configuration lacks", [](Rig& r, int otherDuplex) { r.duplexType(otherDuplex); }},
        {"configuration id the ribbon lacks", [](Rig& r, int) { r.preset(67); }},
        {"new configured ribbon", [](Rig& r, int) { r.ribbonType(1); }},
        {"automatic ribbon on another detected ribbon",
         [](Rig& r, int) {
             r.realRibbon(1);
             r.mode(1);
         }},
    };
    const struct
    {
        nuvara_model_e model;
        int rules;
    } models[] = {
        {NUVARA_MODEL_TALMO_2_CLASSIC, 1},
        {NUVARA_MODEL_CORVEL_2, 0},
    };
    for (const auto& m : models) {
        const RibbonReal* ymcko = ribbonOf(m.model, 0);
        ASSERT_NE(ymcko, nullptr);
        ASSERT_NE(ribbonOf(m.model, 1), nullptr);
        ASSERT_FALSE(ribbonOf(m.model, 1)->_configs.contains(ymcko->_defaultConfig->_configType));
        const int duplex = ymcko->_defaultConfig->_duplex;
        const int otherDuplex =
            duplex == nuvara::Ribbon::DUPLEX_CC ? nuvara::Ribbon::DUPLEX_MM : nuvara::Ribbon::DUPLEX_CC;
        for (const auto& c : corrections) {
            const auto r = rig(m.model);
            for (int i = 0; i < 2; ++i) {
                r->mode(0);
                r->ribbonType(0);
                r->duplexType(duplex);
                r->preset(ymcko->_defaultConfig->_configType);
                r->duplex(1);
            }
            r->realRibbon(0);
            ASSERT_TRUE(r->handler->isConfigValid());
            r->clear();
            const QTemporaryDir dir;
            // The device library's calls are logged at debug level.
            const nuvtest::LogCapture log((dir.path() + QStringLiteral("/log.txt")).toStdString(),
                                          Poco::Message::PRIO_TRACE, "%q %t", Poco::Message::PRIO_TRACE);
            c.trigger(*r, otherDuplex);
            EXPECT_TRUE(r->handler->isConfigValid()) << c.name;
            const auto lines = log.lines();
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [](const std::string& line) {
                                        return line.find("NuvSettings_ApplyRules(") != std::string::npos;
                                    }),
                      m.rules)
                << m.model << " " << c.name;
            EXPECT_EQ(r->ribbonAsked, m.rules) << m.model << " " << c.name;
        }
    }
}

// The automatic ribbon switch: the detected ribbon is written only when
// one is known and has a name, and with automatic ribbon on a new configured ribbon does
// not change the current ribbon.
TEST_F(RibbonHandlerTest, AutomaticRibbonSwitch)
{
    const auto r = rig();
    for (int i = 0; i < 2; ++i) {
        r->mode(0);
        r->ribbonType(0);
        r->preset(ribbonOf(NUVARA_MODEL_CORVEL_2, 0)->_defaultConfig->_configType);
    }
    r->realRibbon(-1);
    r->clear();
    r->mode(1);
    EXPECT_TRUE(r->writesOf("GRibbonType").empty());
    EXPECT_EQ(r->handler->getRibbonType(), -1);
    EXPECT_EQ(r->configuredChanged, 1);

    r->realRibbon(13);
    EXPECT_EQ(r->realChanged, 1);
    EXPECT_EQ(r->handler->getRibbonType(), 13);
    r->clear();
    r->ribbonType(100);
    EXPECT_EQ(r->configuredChanged, 0);
    EXPECT_EQ(r->handler->getRibbonType(), 13);
    r->clear();
    r->mode(0);
    EXPECT_EQ(r->writesOf("GRibbonType"), std::vector<std::string>{"GRibbonType=RM_KBLACK"});
    EXPECT_EQ(r->handler->getRibbonType(), 100);
    EXPECT_EQ(r->configuredChanged, 1);

    // A reported ribbon type without a name is not written back.
    r->realRibbon(177);
    r->clear();
    r->mode(1);
    EXPECT_TRUE(r->writesOf("GRibbonType").empty());
    EXPECT_EQ(r->handler->getRibbonType(), 177);
    EXPECT_EQ(r->handler->getCurrentRibbonConfig(), nullptr);
}

} // namespace
