// The printer commands through the not-cached handlers: the command table,
// the request on the infos thread against the emulated Corvel 2, the result
// on the caller's object in the main thread, and an object that is still in
// flight.
#include "CapturedLog.h"
#include "CommandRequest.h"
#include "DeviceThreadFixture.h"
#include "GenericSendCmdInfos.h"
#include "InfosHandler.h"
#include "InfosHandlerConfig.h"
#include "RequestClasses.h"
#include "ThreadedDeviceLink.h"

#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>

namespace {

using devicetest::Thread;
using devicetest::ThreadedDeviceLink;

// The 60 commands in InfosType order from 10009.
const char* const kCommands[] = {
    "SendCmdAdhesiveCardCleaning",
    "SendCmdAdjustMagEncod",
    "SendCmdAdvancedCleaningInfos",
    "SendCmdAdvancedDeviceInfos",
    "SendCmdAdvancedIpInfos",
    "SendCmdAdvancedSupportInfos",
    "SendCmdCardsTransportationTest",
    "SendCmdClearStatus",
    "SendCmdConfigWifi",
    "SendCmdEnableBothInput",
    "SendCmdDisableManualInput",
    "SendCmdEject",
    "SendCmdEnableManualInput",
    "SendCmdFeederCleaning",
    "SendCmdGetAvailableWifiNetworks",
    "SendCmdGetInternalVersion",
    "SendCmdGetIpAddressingType",
    "SendCmdGetLisquel",
    "SendCmdGetNetworkInfo",
    "SendCmdGetVoltage",
    "SendCmdGetWifiStatus",
    "SendCmdInsert",
    "SendCmdInsertBack",
    "SendCmdInsertContact",
    "SendCmdInsertContactless",
    "SendCmdIsWifiOptAvailable",
    "SendCmdLCDCalib",
    "SendCmdLaminationCleaning",
    "SendCmdLaminationRok",
    "SendCmdMechanicalTests",
    "SendCmdMechanicalTestsLami",
    "SendCmdPrintedLines",
    "SendCmdPrintStartPosition",
    "SendCmdPrintTechnicalTestcard",
    "SendCmdRWErase",
    "SendCmdReadTracks",
    "SendCmdResetWifiConfig",
    "SendCmdRestartNetwork",
    "SendCmdRestartPrinter",
    "SendCmdRestorePrinter",
    "SendCmdScanOnly",
    "SendCmdSetDhcp",
    "SendCmdSetFeederInput",
    "SendCmdSetManualFeederInput",
    "SendCmdSetLisquel",
    "SendCmdSetNetworkInfo",
    "SendCmdSetPKN",
    "SendCmdSetPrintingMode",
    "SendCmdSetStandardOutput",
    "SendCmdTCardCleaning",
    "SendCmdUpdateFirmware",
    "SendCmdUpdateScannerFW",
    "SendCmdWriteTracks",
    "SendCommandCTLessScenario",
    "SendCommandInfos",
    "SendCommandSmartScenario",
    "SendFakeCommand",
    "SendPseudoCmdLaminate",
    "SendPseudoCmdPrintingHolo",
    "SyncParameters",
};

// Walks the whole command range and follows each type from its number to its name, its handler
// kind, its object and its request. A command added to the enum but not to the factory, the
// configuration or the request table shows up here.
TEST(CommandTable, EachCommandHasItsRequestWithTheCallersObject)
{
    // The loop below indexes the table up to 59, so a length that differs must stop the test
    // before it reads past the end.
    ASSERT_EQ(std::size(kCommands), 60u);
    for (int i = 0; i < 60; ++i) {
        const auto type = static_cast<GenericInfos::InfosType>(10009 + i);
        // Fatal on purpose: one name out of place shifts all those after it, and only the first
        // mismatch tells where the order broke.
        ASSERT_EQ(GenericInfos::_infosTypeToString.value(type), QString::fromLatin1(kCommands[i])) << type;
        EXPECT_EQ(InfosHandlerConfig::getConfig(type).handlerType, InfosHandler::NOT_CACHED_HANDLER) << type;
        const std::unique_ptr<GenericInfos> command(GenericInfos::createGenericInfos(type));
        // The factory returns the general base type, while createCommandRequest() needs a command
        // object. The cast fails for a type that was registered with a class not derived from
        // GenericSendCmdInfos.
        auto* object = qobject_cast<GenericSendCmdInfos*>(command.get());
        ASSERT_NE(object, nullptr) << kCommands[i];
        const std::unique_ptr<NuvRequest> request(createCommandRequest(object));
        ASSERT_NE(request, nullptr) << kCommands[i];
        EXPECT_EQ(QString::fromLatin1(request->metaObject()->className()),
                  QString::fromLatin1(kCommands[i]) + QStringLiteral("Request"));
        // Request numbers follow the infos types at a fixed distance. SendCmdEject is entry 11, so
        // its type is 10009 + 11 = 10020 and its request id 10020 - 10002 = 18, the number the
        // eject test below expects.
        EXPECT_EQ(request->getRequestId(), 10009 + i - 10002) << kCommands[i];
        EXPECT_EQ(request->getQueuePolicy(), 0) << kCommands[i];
        // The request has to work on the caller's own object and not on a copy, since that object
        // is where the caller looks for the result.
        EXPECT_EQ(request->getCallerInfos(), object) << kCommands[i];
    }
    EXPECT_EQ(createCommandRequest(nullptr), nullptr);
}

// Gives the tests a link to the emulated printer and one eject handler registered with the link's
// container. Commands go in through the handler, `routed` shows which thread they were given to,
// and awaitAnswers() lets their results arrive.
class Commands : public devicetest::DeviceThreadTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the link is built on the record it provides.
        DeviceThreadTest::SetUp();
        link = std::make_unique<ThreadedDeviceLink>(*record());
        eject = new NotCachedInfosHandler(link.get(), GenericInfos::IT_SendCmdEject, 0);
        link->container.addInfosHandler(GenericInfos::IT_SendCmdEject, eject);
    }
    void TearDown() override
    {
        // The reverse of SetUp: the link uses the base fixture's record, so it has to be gone
        // before the base is torn down. `eject` must not be used after this.
        link.reset();
        DeviceThreadTest::TearDown();
    }
    // Declared ahead of the link and constructed before SetUp runs, so the log already captures
    // while the link is being created.
    devicetest::CapturedLog log;
    std::unique_ptr<ThreadedDeviceLink> link;
    NotCachedInfosHandler* eject = nullptr;
};

TEST_F(Commands, AnEjectRunsOnTheInfosThreadAndEndsInTheMainThread)
{
    SendCmdEject command;
    std::vector<QThread*> ends;
    std::vector<bool> results;
    // Connected without a receiver object, so the lambda runs directly in whichever thread emits
    // the signal. That is what makes currentThread() a valid check of where the result is
    // reported.
    QObject::connect(&command, &SendCmdEject::commandResultDone, [&](SendCmdEject* done) {
        EXPECT_EQ(done, &command);
        ends.push_back(QThread::currentThread());
        results.push_back(done->_commandSucceeded);
    });
    // An earlier run's flags are cleared as it is sent.
    command._commandSent = true;
    command._commandSucceeded = true;
    eject->sendCommand(&command);
    // Checked before any answer is awaited: the flags are cleared by sendCommand() itself, so a
    // caller never sees the previous run's success while the new one is under way.
    EXPECT_FALSE(command._commandSent || command._commandSucceeded);
    ASSERT_EQ(link->routed.size(), 1u);
    EXPECT_EQ(link->routed[0].thread, Thread::Infos);
    EXPECT_EQ(link->routed[0].requestId, 18);
    // The request is released once its result is reported.
    ASSERT_TRUE(link->awaitAnswers());
    // Comparing the whole vector checks two things at once, that the signal came exactly once and
    // that it came in the main thread.
    EXPECT_EQ(ends, std::vector<QThread*>{QCoreApplication::instance()->thread()});
    EXPECT_EQ(results, std::vector<bool>{true});
    {
        const std::vector<std::string> commands = printer().commands();
        EXPECT_EQ(std::count(commands.begin(), commands.end(), "Sce"), 1);
    }

    // A failed request still ends, with the result false.
    link->threadOf(Thread::Infos).setOfflineBehavior(true);
    eject->sendCommand(&command);
    ASSERT_TRUE(link->awaitAnswers());
    // The thread goes back online, otherwise the busy case below would fail for the wrong reason
    // and never reach the reservation.
    link->threadOf(Thread::Infos).setOfflineBehavior(false);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));

    // A printer busy with another session: the eject is not sent, and its
    // result says so, though the request ends as done.
    {
        // Lets the waiting for the busy printer pass at once. It is confined to this block, so the
        // earlier runs use the real clock.
        nuvtest::ManualClock clock;
        printer().holdSession(4321, 45);
        // The first run's "Sce" is still in the record. Without clearing it, the count of 0 at the
        // end could not be met.
        printer().clearRecord();
        eject->sendCommand(&command);
        ASSERT_TRUE(link->awaitAnswers());
        printer().releaseSession();
        printer().advanceClock(std::chrono::seconds(120));
    }
    EXPECT_EQ(results, (std::vector<bool>{true, false, false}));
    // Tells this failure from the offline one before it, which ends with the same false result:
    // the reservation was tried, found busy and logged once.
    EXPECT_EQ(log.linesWith(" == reserve Busy == "), 1u) << log.text();
    const std::vector<std::string> commands = printer().commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "Sce"), 0) << "no eject sent";
}

TEST_F(Commands, AnObjectInFlightIsNotSentAgain)
{
    SendCmdEject command;
    int ends = 0;
    QObject::connect(&command, &SendCmdEject::commandResultDone, [&] { ++ends; });
    eject->sendCommand(&command);
    // Nothing has been awaited between the two calls, and results are reported in this very
    // thread, so the object is certain to be still in flight here.
    eject->sendCommand(&command);
    EXPECT_EQ(link->routed.size(), 1u);
    EXPECT_EQ(log.linesWith("[M] Command not sent, its previous request is still running : SendCmdEject"), 1u)
        << log.text();
    ASSERT_TRUE(link->awaitAnswers());
    EXPECT_EQ(ends, 1);
    // Once it has ended it may go again; another object goes at once.
    SendCmdEject other;
    eject->sendCommand(&command);
    eject->sendCommand(&other);
    // One request from the start plus the two just sent. The second object is accepted while the
    // first is in flight, so the guard works per object and not per command type.
    EXPECT_EQ(link->routed.size(), 3u);
    ASSERT_TRUE(link->awaitAnswers());
    // Only `command` is connected to the counter, so the end of `other` doesn't add to it.
    EXPECT_EQ(ends, 2);
}

// A setting, a status and a null pointer are all accepted by the call without effect. The handler
// has to check what it is given, as its parameter admits any infos object.
TEST_F(Commands, WhatIsNoCommandSendsNothing)
{
    const std::unique_ptr<GenericInfos> setting(
        GenericInfos::createGenericInfos(GenericInfos::IT_DuplexSettingInfos));
    const std::unique_ptr<GenericInfos> status(
        GenericInfos::createGenericInfos(GenericInfos::IT_StatusInfos));
    eject->sendCommand(setting.get());
    eject->sendCommand(status.get());
    eject->sendCommand(nullptr);
    EXPECT_TRUE(link->routed.empty());
}

} // namespace
