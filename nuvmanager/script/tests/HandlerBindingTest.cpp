// The connection tables of the connected objects and widgets, and what
// setConnections, connectSetting and disconnectSetting make and remove on a
// real Corvel 2 device handler talking to the emulated printer behind a
// private cupsd.
#include "CapturedLog.h"
#include "ConnectedQObject.h"
#include "ConnectedQWidget.h"
#include "EmulatedCorvel2Handler.h"
#include "InfosHandler.h"
#include "InfosHandlerConfig.h"
#include "SettingInfos.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

using G = GenericInfos;
using devicetest::CapturedLog;

constexpr int kHangGuardMs = 60000;

// The bindable types: the printer settings 1 to 155 but seven, the eight
// infos types and the device and manager settings.
std::set<int> bindableTypes()
{
    std::set<int> types;
    for (int t = 1; t <= 155; ++t) {
        if (t != 41 && t != 42 && t != 118 && t != 135 && t != 138 && t != 139 && t != 154) {
            types.insert(t);
        }
    }
    for (int t = 10001; t <= 10008; ++t) {
        types.insert(t);
    }
    for (int t = 10069; t <= 10165; ++t) {
        types.insert(t);
    }
    return types;
}

template <typename Map>
std::set<int> keysOf(const Map& map)
{
    std::set<int> keys;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        keys.insert(it.key());
    }
    return keys;
}

template <typename Bound>
void expectTheListedKeys(const char* name)
{
    SCOPED_TRACE(name);
    const std::set<int> expected = bindableTypes();
    ASSERT_EQ(expected.size(), 253u);
    EXPECT_EQ(keysOf(Bound::_askSettingFunc), expected);
    EXPECT_EQ(keysOf(Bound::_setSettingFunc), expected);
    EXPECT_EQ(keysOf(Bound::_getSettingFunc), expected);
}

TEST(BindingTables, EachTableHoldsExactlyTheBindableTypes)
{
    expectTheListedKeys<ConnectedQObject>("ConnectedQObject");
    expectTheListedKeys<ConnectedQWidget>("ConnectedQWidget");
}

// The real handler of the emulated printer, recording which types it is
// asked to support, in order.
class RecordingCorvel2 : public DeviceHandlerCorvel2
{
public:
    using DeviceHandlerCorvel2::DeviceHandlerCorvel2;
    bool isSettingSupported(G::InfosType type) const override
    {
        asked.push_back(type);
        return DeviceHandlerCorvel2::isSettingSupported(type);
    }
    mutable std::vector<G::InfosType> asked;
};

// A bound object or widget that counts what its get slots receive and how
// many connections its signals have.
template <typename Base>
class Subscriber : public Base
{
public:
    template <typename... Args>
    explicit Subscriber(Args&&... args) : Base(std::forward<Args>(args)...)
    {
    }
    const QMap<G::InfosType, bool>& entries() const { return this->_initializedSettings; }
    int askReceivers(G::InfosType type) const
    {
        return this->receivers(signature("2Ask", type, "()").constData());
    }
    int setReceivers(G::InfosType type) const
    {
        return this->receivers(signature("2Set", type, "(NuvVariant)").constData());
    }
    void GetFColorBrightness(const GenericInfos&) override { ++brightness; }
    void GetIGTextRectErr(const GenericInfos&) override { ++rectErr; }
    void GetStatusInfos(const GenericInfos&) override { ++statuses; }

    int brightness = 0;
    int rectErr = 0;
    int statuses = 0;

private:
    // The SIGNAL() form of the type's member: its name without "SettingInfos".
    static QByteArray signature(const char* prefix, G::InfosType type, const char* arguments)
    {
        QString stem = G::_infosTypeToString.value(type);
        if (stem.endsWith(QStringLiteral("SettingInfos"))) {
            stem.chop(12);
        }
        return QByteArray(prefix) + stem.toLatin1() + arguments;
    }
};

// A printer setting that the Corvel 2 offers, a settings handler (the
// emulated queue stores it), an asking infos type, and one it does not have
// (it prints no UV).
constexpr G::InfosType kSetting = G::IT_IGTextRectErrSettingInfos;
constexpr G::InfosType kAsked = G::IT_StatusInfos;
constexpr G::InfosType kUnsupported = G::IT_FUvBrightnessSettingInfos;

class HandlerBinding : public devicetest::EmulatedCorvel2Handler<RecordingCorvel2>
{
protected:
    void SetUp() override
    {
        EmulatedCorvel2Handler::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(handler->isSettingSupported(kSetting));
        ASSERT_TRUE(handler->isSettingSupported(G::IT_FColorBrightnessSettingInfos));
        ASSERT_TRUE(handler->isSettingSupported(kAsked));
        ASSERT_FALSE(handler->isSettingSupported(kUnsupported));
        const auto settingKind = InfosHandlerConfig::getConfig(kSetting).handlerType;
        ASSERT_TRUE(settingKind == InfosHandler::SETTING_HANDLER ||
                    settingKind == InfosHandler::QSETTING_HANDLER);
        ASSERT_EQ(InfosHandlerConfig::getConfig(kAsked).handlerType, InfosHandler::ASK_HANDLER);
        handler->asked.clear();
        log.emplace(); // the handler's own bindings at init are not the test's
    }

public:
    InfosHandler& infosHandler(G::InfosType type) { return *handler->getInfosHandlerContainer()[type]; }

    // Changes the setting on the printer through its handler and waits for
    // the handler's one publication of the new value.
    bool publishNewValue(int value)
    {
        QSignalSpy published(&infosHandler(kSetting), &InfosHandler::newInfos);
        infosHandler(kSetting).changeInfos(NuvVariant(value));
        return QTest::qWaitFor([&] { return published.count() == 1; }, kHangGuardMs);
    }

protected:
    std::optional<CapturedLog> log;
};

template <typename Bound>
std::unique_ptr<Subscriber<Bound>> subscriberOn(DeviceHandler& handler);
template <>
std::unique_ptr<Subscriber<ConnectedQObject>> subscriberOn<ConnectedQObject>(DeviceHandler& handler)
{
    return std::make_unique<Subscriber<ConnectedQObject>>(handler);
}
template <>
std::unique_ptr<Subscriber<ConnectedQWidget>> subscriberOn<ConnectedQWidget>(DeviceHandler& handler)
{
    return std::make_unique<Subscriber<ConnectedQWidget>>(handler, nullptr);
}

template <typename Bound>
void bindingTwiceDeliversTwice(HandlerBinding& test, RecordingCorvel2& handler)
{
    auto bound = subscriberOn<Bound>(handler);
    bound->connectSetting(handler, kSetting, true);
    bound->connectSetting(handler, kSetting, 3, true);
    EXPECT_EQ(bound->askReceivers(kSetting), 2);
    EXPECT_EQ(bound->setReceivers(kSetting), 2);
    ASSERT_TRUE(test.publishNewValue(5));
    EXPECT_EQ(bound->rectErr, 2);

    bound->disconnectSetting(handler, kSetting, 3);
    EXPECT_EQ(bound->askReceivers(kSetting), 0);
    EXPECT_EQ(bound->setReceivers(kSetting), 0);
    ASSERT_TRUE(test.publishNewValue(6));
    EXPECT_EQ(bound->rectErr, 2);
}

// First of the suite: after the infos requests of the other tests' handlers
// a Set on this queue fails (as in the device handler's own tests).
TEST_F(HandlerBinding, ASettingBoundTwiceDeliversTwiceAndOneDisconnectRemovesBoth)
{
    bindingTwiceDeliversTwice<ConnectedQObject>(*this, *handler);
    bindingTwiceDeliversTwice<ConnectedQWidget>(*this, *handler);
}

template <typename Bound>
void setConnectionsBindsInOrderAndSkipsTheUnsupported(RecordingCorvel2& handler)
{
    auto bound = subscriberOn<Bound>(handler);
    bound->setConnections({{kAsked, 1}, {kUnsupported, 3}, {G::IT_FColorBrightnessSettingInfos, 3}});
    EXPECT_EQ(handler.asked,
              (std::vector<G::InfosType>{G::IT_FColorBrightnessSettingInfos, kUnsupported, kAsked}));
    EXPECT_EQ(bound->entries(),
              (QMap<G::InfosType, bool>{{G::IT_FColorBrightnessSettingInfos, true}, {kAsked, true}}));
    EXPECT_EQ(bound->askReceivers(G::IT_FColorBrightnessSettingInfos), 1);
    EXPECT_EQ(bound->setReceivers(G::IT_FColorBrightnessSettingInfos), 1);
    EXPECT_EQ(bound->askReceivers(kAsked), 1);
    EXPECT_EQ(bound->setReceivers(kAsked), 0);
    EXPECT_EQ(bound->askReceivers(kUnsupported), 0);
    // The status comes back from the printer to the get slot.
    emit bound->AskStatusInfos();
    EXPECT_TRUE(QTest::qWaitFor([&] { return bound->statuses > 0; }, kHangGuardMs));
    EXPECT_EQ(bound->statuses, 1);
    handler.asked.clear();
}

TEST_F(HandlerBinding, SetConnectionsBindsInAscendingOrderAndOnlyTheUnsupportedKeyIsLogged)
{
    setConnectionsBindsInOrderAndSkipsTheUnsupported<ConnectedQObject>(*handler);
    setConnectionsBindsInOrderAndSkipsTheUnsupported<ConnectedQWidget>(*handler);
    EXPECT_EQ(log->linesWith("Attempt to connect to unsupported setting"), 2u) << log->text();
    EXPECT_EQ(log->linesWith("WARNING : Printer [ P ] - Attempt to connect to unsupported setting : "
                             "FUvBrightnessSettingInfos"),
              2u)
        << log->text();
}

TEST_F(HandlerBinding, AnEmptyMapBindsNothingAndLogsNothing)
{
    Subscriber<ConnectedQObject> object(*handler);
    object.setConnections({});
    EXPECT_TRUE(handler->asked.empty());
    EXPECT_TRUE(object.entries().isEmpty());
    EXPECT_EQ(log->linesWith("WARNING"), 0u) << log->text();
}

// What each flags value connects, per handler type, and the first-delivery
// entry it leaves; then what disconnectSetting with each flags value removes
// of a full binding.
TEST_F(HandlerBinding, TheFlagsSelectTheConnectionsPerHandlerType)
{
    const struct
    {
        G::InfosType type;
        int flags;
        bool entry;
        int asks;
        int sets;
    } connects[] = {
        {kSetting, 0, true, 0, 0}, {kSetting, 8, false, 0, 0}, {kSetting, 4, true, 0, 0},
        {kSetting, 1, true, 1, 0}, {kSetting, 2, true, 0, 1},  {kSetting, 3 | 8, false, 1, 1},
        {kAsked, 2, true, 0, 0},   {kAsked, 3, true, 1, 0},    {G::IT_SendCmdEject, 7, true, 0, 0},
    };
    for (const auto& c : connects) {
        SCOPED_TRACE(::testing::Message() << "connect " << c.type << " flags " << c.flags);
        Subscriber<ConnectedQObject> object(*handler);
        object.setConnections({{c.type, c.flags}});
        ASSERT_TRUE(object.entries().contains(c.type));
        EXPECT_EQ(object.entries().value(c.type), c.entry);
        if (c.type != G::IT_SendCmdEject) {
            EXPECT_EQ(object.askReceivers(c.type), c.asks);
            EXPECT_EQ(object.setReceivers(c.type), c.sets);
        }
    }

    const struct
    {
        G::InfosType type;
        int flags;
        int asksLeft;
        int setsLeft;
    } disconnects[] = {
        {kSetting, 1, 0, 1}, {kSetting, 2, 1, 0}, {kSetting, 3, 0, 0},
        {kSetting, 8, 1, 1}, {kAsked, 2, 1, 0},   {kAsked, 1, 0, 0},
    };
    for (const auto& d : disconnects) {
        SCOPED_TRACE(::testing::Message() << "disconnect " << d.type << " flags " << d.flags);
        Subscriber<ConnectedQObject> object(*handler);
        object.connectSetting(*handler, d.type, 8 | 3, true);
        object.disconnectSetting(*handler, d.type, d.flags);
        EXPECT_EQ(object.askReceivers(d.type), d.asksLeft);
        EXPECT_EQ(object.setReceivers(d.type), d.setsLeft);
        EXPECT_FALSE(object.entries().value(d.type)) << "disconnecting leaves the entry";
    }

    // Nothing to remove: a command, a type never bound.
    Subscriber<ConnectedQObject> object(*handler);
    object.disconnectSetting(*handler, G::IT_SendCmdEject);
    object.disconnectSetting(*handler, kSetting);
    EXPECT_TRUE(object.entries().isEmpty());
    EXPECT_EQ(log->linesWith("WARNING"), 0u) << log->text();

    // An unsupported type is logged with the same line as connecting.
    object.disconnectSetting(*handler, kUnsupported, 3);
    EXPECT_EQ(log->linesWith("WARNING : Printer [ P ] - Attempt to connect to unsupported setting : "
                             "FUvBrightnessSettingInfos"),
              1u)
        << log->text();
}

} // namespace
