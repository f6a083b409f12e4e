/*
 * Checks the command objects by themselves, without printer, link or infos thread. Results are
 * carried from one object to another by recopy(), and most of the checks fix which members it
 * takes, which stay with the receiver and what it answers. The rest covers the default values, the
 * type of the running flags shared between threads, and the signals and stop slots found through
 * Qt's meta-object system. Objects are made by number through the factory where the whole command
 * range is walked, and directly elsewhere.
 */
#include "InfosClasses.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <type_traits>

namespace {

// Returns null when the number yields no object or one that is no command, so the caller has to
// check before use.
std::unique_ptr<GenericSendCmdInfos> command(int number)
{
    std::unique_ptr<GenericInfos> infos(
        GenericInfos::createGenericInfos(static_cast<GenericInfos::InfosType>(number)));
    auto* typed = qobject_cast<GenericSendCmdInfos*>(infos.get());
    if (typed != nullptr) {
        // Ownership moves to the returned pointer only if the cast succeeded. Otherwise `infos`
        // keeps the object and deletes it on return, so neither a leak nor a double delete arises.
        infos.release();
    }
    return std::unique_ptr<GenericSendCmdInfos>(typed);
}

TEST(CommandInfos, RecopyAnswersTrueExceptForTheTwoThatCompare)
{
    // The types of SendCmdSetPKN and SendCommandInfos. They answer whether something changed, so
    // copying between two fresh, equal objects gives false; the others answer true even then.
    const std::set<int> comparing = {10055, 10063};
    for (int number = 10009; number <= 10068; ++number) {
        const std::unique_ptr<GenericSendCmdInfos> kept = command(number);
        const std::unique_ptr<GenericSendCmdInfos> result = command(number);
        ASSERT_NE(kept, nullptr) << number;
        EXPECT_FALSE(kept->_commandSent);
        EXPECT_FALSE(kept->_commandSucceeded);
        EXPECT_EQ(kept->genericRecopy(*result), comparing.count(number) == 0) << number;
    }

    SendCommandInfos kept;
    SendCommandInfos result;
    result._command = QStringLiteral("Rfv");
    result._reply = QStringLiteral("5.1.14");
    result._errorCode = -60;
    result._timeout = 5000;
    // True because command and reply differ from the empty defaults. The error code and the
    // timeout are not taken over, which the receiver's unchanged 0 and 60000 show below.
    EXPECT_TRUE(kept.recopy(result));
    EXPECT_EQ(kept._command, "Rfv");
    EXPECT_EQ(kept._reply, "5.1.14");
    EXPECT_EQ(kept._errorCode, 0);
    EXPECT_EQ(kept._timeout, 60000);
    // The same source a second time: command and reply are now equal, so nothing changed. The
    // error code and timeout still differ, which proves that they are left out of the comparison
    // too.
    EXPECT_FALSE(kept.recopy(result));

    SendCmdSetPKN pkn;
    SendCmdSetPKN otherPkn;
    otherPkn._printHeadNumber = QStringLiteral("KH-4521");
    EXPECT_TRUE(pkn.recopy(otherPkn));
    EXPECT_FALSE(pkn.recopy(otherPkn));
}

// In each pair the source gets both a result and a parameter where the class has one, and only the
// result may arrive. Copying a parameter would replace what the caller had asked for.
TEST(CommandInfos, RecopyTakesTheResultsNotTheParameters)
{
    SendCmdAdvancedSupportInfos support;
    SendCmdAdvancedSupportInfos supportResult;
    supportResult._ribbonStatus = QStringLiteral("ok");
    supportResult._cryptoSerial = QStringLiteral("04A1");
    supportResult._hasExtendedCounters = true;
    EXPECT_TRUE(support.recopy(supportResult));
    EXPECT_EQ(support._ribbonStatus, "ok");
    EXPECT_EQ(support._cryptoSerial, "04A1");
    EXPECT_FALSE(support._hasExtendedCounters);

    SendCmdAdvancedDeviceInfos device;
    SendCmdAdvancedDeviceInfos deviceResult;
    // A value beyond 32 bits: if the member or the copy were narrowed to 32 bits, 1LL << 40 would
    // become 0 and the comparison below would fail.
    deviceResult._powerSupply = 1LL << 40;
    deviceResult._os = 3;
    deviceResult._hasRetransferFilm = true;
    device.recopy(deviceResult);
    EXPECT_EQ(device._powerSupply, 1LL << 40);
    EXPECT_EQ(device._os, 3);
    EXPECT_FALSE(device._hasRetransferFilm);

    SendCmdAdvancedCleaningInfos cleaning;
    SendCmdAdvancedCleaningInfos cleaningResult;
    cleaningResult._cardCounter = QStringLiteral("12 (global : 40)");
    cleaningResult._hasExtendedCounters = true;
    cleaning.recopy(cleaningResult);
    EXPECT_EQ(cleaning._cardCounter, "12 (global : 40)");
    EXPECT_FALSE(cleaning._hasExtendedCounters);

    SendCmdAdvancedIpInfos ip;
    SendCmdAdvancedIpInfos ipResult;
    ipResult._dhcp = true;
    ipResult._wifi = QStringLiteral("off");
    ip.recopy(ipResult);
    EXPECT_TRUE(ip._dhcp);
    EXPECT_EQ(ip._wifi, "off");

    SendCmdGetVoltage voltage;
    SendCmdGetVoltage voltageResult;
    voltageResult._reply = QStringLiteral("24.1");
    voltageResult._vph = true;
    voltage.recopy(voltageResult);
    EXPECT_EQ(voltage._reply, "24.1");
    EXPECT_FALSE(voltage._vph);

    SendCmdWriteTracks tracks;
    SendCmdWriteTracks tracksResult;
    // Only the middle entry is set, which also requires the lists to start with three entries.
    // Here the selection is taken along with data and results, so all three lists arrive whole,
    // the outer entries still at their defaults.
    tracksResult._tracksData[1] = QStringLiteral("1234");
    tracksResult._tracksSelected[1] = true;
    tracksResult._tracksResult[1] = 0;
    tracks.recopy(tracksResult);
    EXPECT_EQ(tracks._tracksData, QStringList({"", "1234", ""}));
    EXPECT_EQ(tracks._tracksSelected, QList<bool>({false, true, false}));
    EXPECT_EQ(tracks._tracksResult, QList<int>({-1, 0, -1}));

    // A command without copied members keeps its own values.
    SendCmdEnableBothInput input;
    SendCmdEnableBothInput inputResult;
    inputResult._inputTray = 1;
    // True doesn't mean that anything was copied: the source's tray 1 is ignored and the receiver
    // keeps its default of 16.
    EXPECT_TRUE(input.recopy(inputResult));
    EXPECT_EQ(input._inputTray, 16);
}

// Pins the values a caller gets without setting anything, on which requests run with default
// parameters depend. The holographic batch, for instance, starts with -1 for both trays, which its
// request treats as nothing to put back.
TEST(CommandInfos, Defaults)
{
    const SendCmdReadTracks read;
    EXPECT_EQ(read._tracksData, QStringList({"", "", ""}));
    EXPECT_EQ(read._tracksSelected, QList<bool>({false, false, false}));
    EXPECT_EQ(read._tracksResult, QList<int>({-1, -1, -1}));
    EXPECT_EQ(SendCommandInfos()._timeout, 60000);
    EXPECT_EQ(SendCmdAdjustMagEncod()._inputTray, -1);
    EXPECT_EQ(SendCmdDisableManualInput()._inputTray, 2);
    EXPECT_EQ(SendCmdEnableManualInput()._inputTray, 2);
    EXPECT_EQ(SendCmdCardsTransportationTest()._cardCount, 1);
    EXPECT_EQ(SendCmdMechanicalTestsLami()._module, 1);
    const SendPseudoCmdPrintingHolo holo;
    EXPECT_EQ(holo._keepStatus, 3);
    EXPECT_EQ(holo._inputTray, -1);
    EXPECT_EQ(holo._outputTray, -1);
    EXPECT_FALSE(holo._running);
    EXPECT_EQ(SendPseudoCmdLaminate()._keepStatus, 3);
    EXPECT_EQ(SendCmdRWErase()._outputTray, -1);
    EXPECT_EQ(SendCmdTCardCleaning()._inputTray, -1);
}

// The stop slots run on the application thread while the request reads the
// running flag on the infos thread.
static_assert(std::is_same_v<decltype(SendCmdRWErase::_running), std::atomic<bool>>);
// Checked at compile time, since a plain bool would pass the single-threaded tests below and still
// be a data race in use.
static_assert(std::is_same_v<decltype(SendCmdScanOnly::_running), std::atomic<bool>>);
static_assert(std::is_same_v<decltype(SendPseudoCmdLaminate::_running), std::atomic<bool>>);
static_assert(std::is_same_v<decltype(SendPseudoCmdPrintingHolo::_running), std::atomic<bool>>);

TEST(CommandInfos, ResultSignalAndStopSlots)
{
    SendCmdEject eject;
    QSignalSpy done(&eject, &SendCmdEject::commandResultDone);
    // Emitted through the base class, as code that handles commands in general does, yet the
    // signal has to be the concrete class's own and carry the object as SendCmdEject*.
    GenericSendCmdInfos& base = eject;
    base.emitCommandResultDone();
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done.at(0).at(0).value<SendCmdEject*>(), &eject);

    SendCmdRWErase erase;
    erase._running = true;
    // Called by name to show that the method is known to the meta-object system; with a plain
    // member function the call would fail and the flag stay true.
    QMetaObject::invokeMethod(&erase, "stopErasing");
    EXPECT_FALSE(erase._running);
    SendCmdScanOnly scan;
    scan._running = true;
    scan.stopScanning();
    EXPECT_FALSE(scan._running);
    SendPseudoCmdLaminate laminate;
    laminate._running = true;
    laminate.stopLaminating();
    EXPECT_FALSE(laminate._running);
    SendPseudoCmdPrintingHolo holo;
    holo._running = true;
    holo.stopPrinting();
    EXPECT_FALSE(holo._running);

    QSignalSpy remaining(&scan, &SendCmdScanOnly::nbCardRemainingChanged);
    emit scan.nbCardRemainingChanged(4);
    ASSERT_EQ(remaining.size(), 1);
    EXPECT_EQ(remaining.at(0).at(0).toInt(), 4);
    // The lookup gives -1 if no signal has exactly this name and a single int parameter, so a
    // renamed signal or a changed argument is noticed here.
    EXPECT_TRUE(SendPseudoCmdLaminate::staticMetaObject.indexOfSignal("nbCardLaminateChanged(int)") >= 0);
    EXPECT_TRUE(SendPseudoCmdPrintingHolo::staticMetaObject.indexOfSignal("nbCardPrintingChanged(int)") >= 0);
    EXPECT_TRUE(SendCmdRWErase::staticMetaObject.indexOfSignal("nbCardRemainingChanged(int)") >= 0);
}

} // namespace
