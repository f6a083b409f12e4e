// The infos handlers on the printer's real request threads against the
// emulated Corvel 2: caching, broadcasting, re-asking, failures, defaults,
// changes and resets, and the direct delivery to the page that asks.
#include "InfosHandler.h"
#include "DeviceThreadFixture.h"
#include "InfosHandlerConfig.h"
#include "NuvVariant.h"
#include "SettingInfos.h"
#include "SettingReceiver.h"
#include "ThreadedDeviceLink.h"
#include "TimerLooks.h"

#include <QSignalSpy>

#include <algorithm>
#include <chrono>

namespace {

using devicetest::Thread;
using devicetest::ThreadedDeviceLink;
using namespace std::chrono_literals;

// A bound object that asks through its own signal and counts the direct
// deliveries of its get slot.
class Asker : public QObject, public SettingReceiver
{
    Q_OBJECT

public:
    bool deliverSetting(GenericInfos::InfosType type, const GenericInfos& infos) override
    {
        delivered.push_back(type);
        lastValid = infos.isValidData();
        if (const auto* number = qobject_cast<const IntSettingInfos*>(&infos)) {
            lastNumber = number->_value;
        }
        return true;
    }
    std::vector<GenericInfos::InfosType> delivered;
    bool lastValid = false;
    int lastNumber = 0;

signals:
    void ask();
};

class InfosHandlers : public devicetest::DeviceThreadTest
{
protected:
    void SetUp() override
    {
        DeviceThreadTest::SetUp();
        link = std::make_unique<ThreadedDeviceLink>(*record());
    }
    void TearDown() override
    {
        link.reset();
        printer().releaseSession();
        printer().advanceClock(120s);
        DeviceThreadTest::TearDown();
    }
    // The handler the container makes for the type, owned by the container.
    template <typename Handler, typename... Args>
    Handler& add(GenericInfos::InfosType type, Args... args)
    {
        auto* handler = new Handler(link.get(), type, args...);
        link->container.addInfosHandler(type, handler);
        return *handler;
    }
    static std::size_t sent(const std::string& command)
    {
        const auto commands = printer().commands();
        return static_cast<std::size_t>(std::count(commands.begin(), commands.end(), command));
    }

    std::unique_ptr<ThreadedDeviceLink> link;
};

TEST_F(InfosHandlers, ABusyAnswerLeavesAnInvalidCacheInvalidAndSilent)
{
    nuvtest::ManualClock clock;
    auto& lamination = add<AskInfosHandler>(GenericInfos::IT_LaminationInfos, 0);
    QSignalSpy news(&lamination, &InfosHandler::newInfos);
    printer().holdSession(4321, 45);
    lamination.UpdateInfos();
    ASSERT_TRUE(link->awaitAnswers());
    EXPECT_FALSE(lamination.isValidData());
    EXPECT_EQ(news.count(), 0);

    // Once the printer is free, the answer validates the cache.
    printer().releaseSession();
    lamination.UpdateInfos();
    ASSERT_TRUE(link->awaitAnswers());
    EXPECT_TRUE(lamination.isValidData());
    EXPECT_EQ(news.count(), 1);
}

// A device setting whose default came but whose value the busy printer did
// not give: the cache waits for the value again and the failure is told
// (the device handler asks the setting again then); the next answer brings
// the value to the pages, though it equals the setting's start value.
TEST_F(InfosHandlers, AValueTheBusyPrinterDidNotGiveIsAwaitedAgain)
{
    auto& standby = add<SettingInfosHandler>(GenericInfos::IT_StandBySettingInfos, 0, false);
    standby.UpdateDefaultInfos();
    ASSERT_TRUE(link->awaitAnswers());
    ASSERT_TRUE(standby.isValidData());
    QSignalSpy news(&standby, &InfosHandler::newInfos);
    QSignalSpy fails(&standby, &InfosHandler::failToGetInfos);
    QString published;
    QObject::connect(&standby, &InfosHandler::newInfos, &standby, [&published](const GenericInfos& infos) {
        const auto& delay = static_cast<const IntSettingInfos&>(infos);
        published = delay._valueKnown ? QString::number(delay._value) : QStringLiteral("unknown");
    });
    printer().holdSession(4321, 45);
    standby.UpdateInfos();
    ASSERT_TRUE(link->awaitAnswers());
    EXPECT_FALSE(standby.isValidData());
    EXPECT_EQ(news.count(), 0);
    ASSERT_EQ(fails.count(), 1);
    EXPECT_EQ(fails[0][0].value<GenericInfos::InfosType>(), GenericInfos::IT_StandBySettingInfos);

    printer().releaseSession();
    printer().update([](nuvemu::PrinterState& s) { s.standbySeconds = "600"; });
    standby.UpdateInfos();
    ASSERT_TRUE(link->awaitAnswers());
    EXPECT_TRUE(standby.isValidData());
    EXPECT_EQ(news.count(), 1);
    EXPECT_EQ(published, "600");
    EXPECT_EQ(fails.count(), 1);
}

TEST_F(InfosHandlers, IdenticalAnswersBroadcastOnce)
{
    auto& device = add<AskInfosHandler>(GenericInfos::IT_DeviceInfos, 0);
    QSignalSpy news(&device, &InfosHandler::newInfos);
    for (int round = 0; round < 3; ++round) {
        device.UpdateInfos();
        ASSERT_TRUE(link->awaitAnswers());
    }
    EXPECT_EQ(link->routed.size(), 3u);
    EXPECT_EQ(news.count(), 1);
    EXPECT_TRUE(device.isValidData());
}

TEST_F(InfosHandlers, AFailedStatusInvalidatesTellsAndIsAskedAgainAfterItsInterval)
{
    nuvtest::ManualClock clock;
    const InfosHandlerConfig config = InfosHandlerConfig::getConfig(GenericInfos::IT_StatusInfos);
    auto& status = add<AskInfosHandler>(GenericInfos::IT_StatusInfos, config.reAskInterval);
    status.UpdateInfos();
    ASSERT_TRUE(link->awaitAnswers());
    ASSERT_TRUE(status.isValidData());

    // Only the answer re-arms the timer: let its shot come, then fail the next.
    link->threadOf(Thread::Status).setOfflineBehavior(true);
    std::vector<std::string> order;
    QObject::connect(&status, &InfosHandler::newInfos, [&](const GenericInfos& infos) {
        order.push_back(infos.isValidData() ? "valid" : "invalid");
    });
    QObject::connect(&status, &InfosHandler::failToGetInfos,
                     [&](GenericInfos::InfosType type) { order.push_back("fail " + std::to_string(type)); });
    clock.advance(1000ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return link->routed.size() == 2; }, devicetest::kHangGuardMs));
    ASSERT_TRUE(link->awaitAnswers());
    EXPECT_EQ(order, (std::vector<std::string>{"invalid", "fail 10007"}));
    EXPECT_FALSE(status.isValidData());

    // The failure re-arms the timer: nothing before 1000 ms, one request then.
    link->threadOf(Thread::Status).setOfflineBehavior(false);
    clock.advance(999ms);
    devicetest::letTimersLook();
    EXPECT_EQ(link->routed.size(), 2u);
    clock.advance(1ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return link->routed.size() == 3; }, devicetest::kHangGuardMs));
    ASSERT_TRUE(link->awaitAnswers());
    EXPECT_EQ(link->routed.back().thread, Thread::Status);
    EXPECT_EQ(link->routed.back().requestId, 6);
    EXPECT_TRUE(status.isValidData());
    EXPECT_EQ(order.back(), "valid");
}

TEST_F(InfosHandlers, AnAskOnAValidCacheGetsTheValueAtOnce)
{
    auto& brightness = add<SettingInfosHandler>(GenericInfos::IT_FColorBrightnessSettingInfos, 0, true);
    Asker asker;
    Asker bystander;
    QObject::connect(&asker, &Asker::ask, &brightness, &InfosHandler::UpdateInfos);
    QObject::connect(&bystander, &Asker::ask, &brightness, &InfosHandler::UpdateInfos);
    // An invalid cache gives nothing directly.
    emit asker.ask();
    EXPECT_TRUE(asker.delivered.empty());
    ASSERT_TRUE(link->awaitAnswers());
    ASSERT_TRUE(brightness.isValidData());

    emit asker.ask();
    // Before the printer has answered the new Get.
    EXPECT_EQ(link->pending(), 1);
    ASSERT_EQ(asker.delivered.size(), 1u);
    EXPECT_EQ(asker.delivered[0], GenericInfos::IT_FColorBrightnessSettingInfos);
    EXPECT_TRUE(asker.lastValid);
    EXPECT_TRUE(bystander.delivered.empty());
    ASSERT_TRUE(link->awaitAnswers());
    // An asking handler's own kind delivers too; a call that is no ask
    // delivers nothing.
    brightness.UpdateInfos();
    EXPECT_EQ(asker.delivered.size(), 1u);
    ASSERT_TRUE(link->awaitAnswers());
}

TEST_F(InfosHandlers, AFirstUpdateAsksTheDefaultFirstWhenTheTableSaysSo)
{
    const struct
    {
        GenericInfos::InfosType type;
        Thread thread;
        std::vector<int> firstIds;
    } cases[] = {
        // GetDefault, then Get; a device-side setting runs on the infos thread.
        {GenericInfos::IT_WifiChannelSettingInfos,
         Thread::Infos,
         {NuvRequest::getCorrespondingRequestID(GenericInfos::IT_WifiChannelSettingInfos,
                                                NuvRequest::GetDefault),
          NuvRequest::getCorrespondingRequestID(GenericInfos::IT_WifiChannelSettingInfos, NuvRequest::Get)}},
        {GenericInfos::IT_FColorBrightnessSettingInfos,
         Thread::Settings,
         {NuvRequest::getCorrespondingRequestID(GenericInfos::IT_FColorBrightnessSettingInfos,
                                                NuvRequest::Get)}},
    };
    for (const auto& c : cases) {
        link->routed.clear();
        const InfosHandlerConfig config = InfosHandlerConfig::getConfig(c.type);
        auto& handler = add<SettingInfosHandler>(c.type, config.reAskInterval,
                                                 (config.flags & InfosHandlerConfig::FLAG_ASK_DEFAULT) == 0);
        handler.UpdateInfos();
        EXPECT_EQ(link->routedIds(), c.firstIds) << c.type;
        handler.UpdateInfos();
        ASSERT_EQ(link->routed.size(), c.firstIds.size() + 1) << c.type;
        EXPECT_EQ(link->routed.back().requestId, c.firstIds.back()) << c.type;
        EXPECT_TRUE(std::all_of(link->routed.begin(), link->routed.end(), [&](const devicetest::Routed& r) {
            return r.thread == c.thread;
        })) << c.type;
        ASSERT_TRUE(link->awaitAnswers());
        EXPECT_TRUE(handler.hasDefaultInfos());
    }
}

TEST_F(InfosHandlers, TheWifiSecretsAreWrittenButNeverKept)
{
    const struct
    {
        GenericInfos::InfosType type;
        const char* command;
    } cases[] = {
        {GenericInfos::IT_WifiPassphraseSettingInfos, "Pwifi;WPP0;s3cret"},
        {GenericInfos::IT_WifiPasswordSettingInfos, "Pwifi;EPSW;s3cret"},
    };
    for (const auto& c : cases) {
        printer().resetCommands();
        printer().setReply(c.command, "OK");
        auto& secret = add<SettingInfosHandler>(c.type, 0, true);
        std::vector<QString> broadcast;
        QObject::connect(&secret, &InfosHandler::newInfos, [&](const GenericInfos& infos) {
            broadcast.push_back(static_cast<const StringSettingInfos&>(infos)._value);
        });
        secret.changeInfos(NuvVariant(QStringLiteral("s3cret")));
        ASSERT_TRUE(link->awaitAnswers());
        EXPECT_EQ(sent(c.command), 1u) << c.command;
        // A datum handed in with the secret, as from the caller.
        const std::unique_ptr<GenericInfos> given(GenericInfos::createGenericInfos(c.type));
        auto& text = static_cast<StringSettingInfos&>(*given);
        text._value = QStringLiteral("s3cret");
        text._valueKnown = true;
        secret.setInfos(*given);
        EXPECT_FALSE(broadcast.empty()) << c.command;
        for (const QString& value : broadcast) {
            EXPECT_FALSE(value.contains(QStringLiteral("s3cret"))) << c.command;
        }
        EXPECT_TRUE(secret.isValidData());
    }
}

TEST_F(InfosHandlers, AResetSendsTheCachedDefault)
{
    auto& mode = add<SettingInfosHandler>(GenericInfos::IT_LaminationMode1SettingInfos, 0, true);
    printer().setReply("Clam;1;Pslam;R;1", "OK");
    mode.resetToDefault();
    ASSERT_TRUE(link->awaitAnswers());
    EXPECT_EQ(sent("Clam;1;Pslam;R;1"), 1u);
    ASSERT_EQ(link->routed.size(), 1u);
    EXPECT_EQ(link->routed[0].requestId, NuvRequest::getCorrespondingRequestID(
                                             GenericInfos::IT_LaminationMode1SettingInfos, NuvRequest::Set));
}

TEST_F(InfosHandlers, AFailedSettingRequestKeepsTheValue)
{
    auto& brightness = add<SettingInfosHandler>(GenericInfos::IT_FColorBrightnessSettingInfos, 0, true);
    brightness.UpdateInfos();
    ASSERT_TRUE(link->awaitAnswers());
    ASSERT_TRUE(brightness.isValidData());
    QSignalSpy news(&brightness, &InfosHandler::newInfos);
    QSignalSpy fails(&brightness, &InfosHandler::failToGetInfos);
    QSignalSpy refusals(&brightness, &InfosHandler::failToSetInfos);
    link->threadOf(Thread::Settings).setOfflineBehavior(true);
    brightness.changeInfos(NuvVariant(5));
    ASSERT_TRUE(link->awaitAnswers());
    EXPECT_EQ(refusals.count(), 1) << "the write is told apart";
    // A failed read is no failed write.
    brightness.UpdateInfos();
    ASSERT_TRUE(link->awaitAnswers());
    link->threadOf(Thread::Settings).setOfflineBehavior(false);
    EXPECT_EQ(news.count(), 0);
    ASSERT_EQ(fails.count(), 2);
    EXPECT_EQ(fails[0][0].value<GenericInfos::InfosType>(), GenericInfos::IT_FColorBrightnessSettingInfos);
    ASSERT_EQ(refusals.count(), 1);
    EXPECT_EQ(refusals[0][0].value<GenericInfos::InfosType>(), GenericInfos::IT_FColorBrightnessSettingInfos);
    EXPECT_TRUE(brightness.isValidData());
}

// A lamination value the printer refuses: the Set fails, the handler tells
// failToSetInfos, and the cache keeps the printer's value for the page that
// asks again.
TEST_F(InfosHandlers, ARefusedPrinterKeptWriteIsToldAndTheValueKept)
{
    ASSERT_TRUE(printer().fitModule(1, true));
    auto& speed = add<SettingInfosHandler>(GenericInfos::IT_FrontLaminationSpeed1SettingInfos, 0, true);
    speed.UpdateInfos();
    ASSERT_TRUE(link->awaitAnswers());
    QSignalSpy news(&speed, &InfosHandler::newInfos);
    QSignalSpy refusals(&speed, &InfosHandler::failToSetInfos);
    printer().setReply("Clam;1;Pepss", "ERR BAD PARAMETER");
    speed.changeInfos(NuvVariant(15));
    ASSERT_TRUE(link->awaitAnswers());
    printer().resetCommands();
    EXPECT_EQ(sent("Clam;1;Pepss;ss1;15"), 1u);
    EXPECT_EQ(refusals.count(), 1);
    EXPECT_EQ(news.count(), 0);
    Asker asker;
    QObject::connect(&asker, &Asker::ask, &speed, &InfosHandler::UpdateInfos);
    emit asker.ask();
    ASSERT_EQ(asker.delivered.size(), 1u) << "the cache, at once";
    EXPECT_EQ(asker.lastNumber, 10) << "the printer's value, not the refused one";
    ASSERT_TRUE(link->awaitAnswers());
    ASSERT_TRUE(printer().fitModule(1, false));
}

// A setting read first without a value (a lamination module not fitted yet
// refuses the read), then with one equal to the cache's placeholder: the
// value's arrival is news for the pages.
TEST_F(InfosHandlers, AValueArrivingAfterAReadingWithoutOneIsPublishedEvenWhenEqualToThePlaceholder)
{
    auto& speed = add<SettingInfosHandler>(GenericInfos::IT_FrontLaminationSpeed1SettingInfos, 0, true);
    std::vector<std::pair<bool, int>> published;
    QObject::connect(&speed, &InfosHandler::newInfos, [&](const GenericInfos& infos) {
        const auto& value = static_cast<const IntSettingInfos&>(infos);
        published.emplace_back(value._valueKnown, value._value);
    });
    ASSERT_TRUE(printer().fitModule(1, false));
    speed.UpdateInfos();
    ASSERT_TRUE(link->awaitAnswers());
    ASSERT_TRUE(printer().fitModule(1, true));
    printer().update([](nuvemu::PrinterState& s) { s.laminationModules[0].speedFront = "10"; });
    speed.UpdateInfos();
    ASSERT_TRUE(link->awaitAnswers());
    speed.UpdateInfos();
    ASSERT_TRUE(link->awaitAnswers());
    ASSERT_TRUE(printer().fitModule(1, false));
    EXPECT_EQ(published, (std::vector<std::pair<bool, int>>{{false, 10}, {true, 10}}))
        << "once without a value, once with it, not again";
}

TEST_F(InfosHandlers, APausedReAskTimerWaitsUntilItIsLaunchedAgain)
{
    nuvtest::ManualClock clock;
    const InfosHandlerConfig config = InfosHandlerConfig::getConfig(GenericInfos::IT_CheckSettingChanges);
    ASSERT_EQ(config.reAskInterval, 5000);
    auto& check = add<SettingInfosHandler>(GenericInfos::IT_CheckSettingChanges, config.reAskInterval, true);
    check.UpdateInfos();
    ASSERT_TRUE(link->awaitAnswers());
    EXPECT_TRUE(check.isAskTimerLaunched());
    check.stopAskTimer();
    EXPECT_FALSE(check.isAskTimerLaunched());
    clock.advance(20000ms);
    devicetest::letTimersLook();
    EXPECT_EQ(link->routed.size(), 1u);

    check.launchReAskTimer();
    clock.advance(4999ms);
    devicetest::letTimersLook();
    EXPECT_EQ(link->routed.size(), 1u);
    clock.advance(1ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return link->routed.size() == 2; }, devicetest::kHangGuardMs));
    EXPECT_EQ(link->routed.back().requestId,
              NuvRequest::getCorrespondingRequestID(GenericInfos::IT_CheckSettingChanges, NuvRequest::Get));
    ASSERT_TRUE(link->awaitAnswers());
}

} // namespace

#include "InfosHandlerTest.moc"
