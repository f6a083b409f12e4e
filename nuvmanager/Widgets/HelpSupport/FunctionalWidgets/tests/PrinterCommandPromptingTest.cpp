// The printer command block on the emulated printers' real device handlers
// (widgets offscreen): its texts, a raw command typed and run with Execute or
// Return up to the printer's answer, the time-out and no-answer texts, the
// response time kept in the preference "CommandTimeout", the offline rule,
// and the restart with its wait for the printer, ended by the wake-up, by a
// refused restart or after three minutes of the manager's clock; a printer
// without the command handlers keeps the controls disabled.
#include "PrinterCommandPrompting.h"

#include "CapturedLog.h"
#include "DeviceHandlerCorvel2.h"
#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "InfosClasses.h"
#include "InfosHandler.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvemu/Fault.h>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <string>

namespace {

using framestest::kDirect;
using framestest::kHangGuardMs;

class PrinterCommandPromptingTest : public framestest::FramesTest
{
protected:
    void SetUp() override
    {
        FramesTest::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        NuvManagerSettings::remove(NuvManagerSettings::CommandTimeout);
    }
    void TearDown() override
    {
        printer().clearFaults();
        printer().resetCommands();
        NuvManagerSettings::remove(NuvManagerSettings::CommandTimeout);
        FramesTest::TearDown();
    }

    static nuvemu::Printer& printer() { return emulatorOf(kDirect).printer(); }

    static int count(const std::string& command)
    {
        const std::vector<std::string> commands = printer().commands();
        return static_cast<int>(std::count(commands.begin(), commands.end(), command));
    }

    static void status(PrinterCommandPrompting& block, int minor)
    {
        StatusInfos infos;
        infos._majorState = 1;
        infos._minorState = minor;
        block.GetStatusInfos(infos);
    }

    // Types the command and waits for the block's answer.
    static bool run(PrinterCommandPrompting& block, const QString& command, bool withReturn)
    {
        block.commandLine()->setText(command);
        if (!block.executeButton()->isEnabled()) {
            return false;
        }
        if (withReturn) {
            QTest::keyClick(block.commandLine(), Qt::Key_Return);
        } else {
            block.executeButton()->click();
        }
        if (!block.isBusy() || !block.commandLine()->isReadOnly() || block.executeButton()->isEnabled()) {
            return false;
        }
        return QTest::qWaitFor([&] { return !block.isBusy(); }, kHangGuardMs);
    }
};

TEST_F(PrinterCommandPromptingTest, ItsTexts)
{
    PrinterCommandPrompting block(handlerOf(kDirect), true, nullptr);
    const struct
    {
        QString shown;
        const char* text;
    } cases[] = {
        {block.titleSection()->titleLabel()->text(), "Printer command"},
        {block.commandLabel()->text(), "Command:"},
        {block.executeButton()->text(), "Execute command"},
        {block.timeoutLabel()->text(), "Response time (seconds)"},
        {block.answerLabel()->text(), "Answer:"},
        {block.restartLabel()->text(), "Printer restart"},
        {block.restartButton()->text(), "Restart"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.shown, c.text);
    }
    EXPECT_EQ(block.executeButton()->objectName(), "settingButton");
    EXPECT_EQ(block.restartButton()->objectName(), "settingButton");
    EXPECT_EQ(block.restoreButton()->objectName(), "restoreButton");
    EXPECT_TRUE(block.restoreButton()->text().isEmpty());
    EXPECT_TRUE(block.answerLine()->isReadOnly());
    EXPECT_EQ(block.answerLine()->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(block.executeButton()->isEnabled()) << "nothing typed";

    // Advanced mode only when the page asks so.
    block.uiAdvancedDisplay(false);
    EXPECT_TRUE(block.isHidden());
    block.uiAdvancedDisplay(true);
    EXPECT_FALSE(block.isHidden());
    PrinterCommandPrompting everywhere(handlerOf(kDirect), false, nullptr);
    everywhere.uiAdvancedDisplay(false);
    EXPECT_FALSE(everywhere.isHidden());
}

// Execute and Return send the text as typed with the response time of the
// box (60 s without the preference); the answer is shown as it came.
TEST_F(PrinterCommandPromptingTest, ARawCommandAndItsAnswer)
{
    const QString firmware = QString::fromStdString(printer().state().firmwareVersion);
    ASSERT_FALSE(firmware.isEmpty());
    PrinterCommandPrompting block(handlerOf(kDirect), true, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.timeoutBox()->maximum() == 300; }, kHangGuardMs));
    EXPECT_EQ(block.timeoutBox()->minimum(), 5);
    EXPECT_EQ(block.timeoutBox()->value(), 60);
    EXPECT_EQ(block.timeoutSeconds(), 60);

    const struct
    {
        const char* command;
        bool withReturn;
        QString answer;
    } cases[] = {
        {"Rfv", true, firmware},
        {"Rfv", false, firmware},
        // A refusal is an answer like any other.
        {"Rbogus;1", false, QStringLiteral("ERR UNKNOWN COMMAND")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + (c.withReturn ? " Return" : " Execute"));
        devicetest::CapturedLog log;
        const int before = count(c.command);
        ASSERT_TRUE(run(block, QString::fromLatin1(c.command), c.withReturn));
        EXPECT_EQ(block.answerLine()->text(), c.answer);
        EXPECT_EQ(count(c.command), before + 1) << "the printer got it once";
        EXPECT_EQ(log.linesWith("doSendCommandWithErrorCode begin: '" + std::string(c.command) +
                                "'  'timeout=60000'"),
                  1u)
            << log.text();
        EXPECT_FALSE(block.commandLine()->isReadOnly());
        EXPECT_TRUE(block.executeButton()->isEnabled());
        EXPECT_EQ(block.commandLine()->text(), c.command) << "kept for the next run";
    }

    // Return while a command runs does nothing: the line is read-only.
    printer().faultOn("Rfv", nuvemu::Fault::delay(std::chrono::milliseconds(500)));
    block.commandLine()->setText(QStringLiteral("Rfv"));
    const int before = count("Rfv");
    block.executeButton()->click();
    ASSERT_TRUE(block.isBusy());
    QTest::keyClick(block.commandLine(), Qt::Key_Return);
    printer().advanceClock(std::chrono::milliseconds(500));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !block.isBusy(); }, kHangGuardMs));
    EXPECT_EQ(count("Rfv"), before + 1);
    EXPECT_EQ(block.answerLine()->text(), firmware);
}

// The box at 5 s: the request waits 5000 ms for a printer that keeps
// silent, then the block shows the time-out text (again in the new language
// after a switch). A printer that drops the connection gives no answer.
TEST_F(PrinterCommandPromptingTest, TimeoutAndNoAnswer)
{
    PrinterCommandPrompting block(handlerOf(kDirect), true, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.timeoutBox()->maximum() == 300; }, kHangGuardMs));

    // A connection dropped at once: no reply, not a time-out.
    printer().faultOn("Rfv", nuvemu::Fault::reset());
    ASSERT_TRUE(run(block, QStringLiteral("Rfv"), false));
    EXPECT_EQ(block.answerLine()->text(), "No answer");

    // The shortest response time the box takes; the printer holds the
    // connection without a word for longer than that (its hold ends on the
    // emulator's clock, moved on below), so the device library's own wait of
    // 5 s runs out: the only real wait of the test.
    block.timeoutBox()->setValue(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.timeoutSeconds() == 5; }, kHangGuardMs));
    printer().faultOn("Rfv", nuvemu::Fault::noAnswer(std::chrono::milliseconds(60000)));
    devicetest::CapturedLog log;
    ASSERT_TRUE(run(block, QStringLiteral("Rfv"), true));
    printer().advanceClock(std::chrono::milliseconds(60000));
    EXPECT_EQ(block.answerLine()->text(), "Timeout expired");
    EXPECT_EQ(log.linesWith("doSendCommandWithErrorCode begin: 'Rfv'  'timeout=5000'"), 1u) << log.text();

    GlobalTranslator::changeLanguage(LangFrench, true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(block.answerLine()->text(), QStringLiteral("Délai expiré"));
    EXPECT_EQ(block.executeButton()->text(), QStringLiteral("Exécuter la commande"));
    GlobalTranslator::changeLanguage(LangEnglish, true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(block.answerLine()->text(), "Timeout expired");

    // The next answer replaces the text, and no language change brings it back.
    ASSERT_TRUE(run(block, QStringLiteral("Rfv"), false));
    EXPECT_EQ(block.answerLine()->text(), QString::fromStdString(printer().state().firmwareVersion));
    GlobalTranslator::changeLanguage(LangFrench, true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(block.answerLine()->text(), QString::fromStdString(printer().state().firmwareVersion));
    GlobalTranslator::changeLanguage(LangEnglish, true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// A change of the box writes the preference; its handler's answer sets the
// block's time-out; the restore button goes back to 60 and, already there,
// writes nothing. The box keeps to 5 .. 300.
TEST_F(PrinterCommandPromptingTest, TheResponseTimeIsThePreference)
{
    DeviceHandler& handler = handlerOf(kDirect);
    PrinterCommandPrompting block(handler, true, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.timeoutBox()->maximum() == 300; }, kHangGuardMs));
    QList<int> sets;
    QObject::connect(&block, &PrinterCommandPrompting::SetCommandTimeout,
                     [&](const NuvVariant& value) { sets << value.toInt(); });
    ASSERT_FALSE(NuvManagerSettings::exists(NuvManagerSettings::CommandTimeout));

    const struct
    {
        int typed;
        int kept;
    } cases[] = {{5, 5}, {300, 300}, {2, 5}, {301, 300}, {42, 42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        block.timeoutBox()->setValue(c.typed);
        EXPECT_EQ(block.timeoutBox()->value(), c.kept);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return NuvManagerSettings::getIntValue(NuvManagerSettings::CommandTimeout) == c.kept; },
            kHangGuardMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return block.timeoutSeconds() == c.kept; }, kHangGuardMs));
    }
    // One per change of the value; a value out of bounds is taken as the bound.
    EXPECT_EQ(sets, (QList<int>{5, 300, 5, 300, 42}));
    const int changes = static_cast<int>(sets.size());

    // A new block reads the stored value.
    PrinterCommandPrompting second(handler, true, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.timeoutSeconds() == 42; }, kHangGuardMs));
    EXPECT_EQ(second.timeoutBox()->value(), 42);

    block.restoreButton()->click();
    EXPECT_EQ(block.timeoutBox()->value(), 60);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return NuvManagerSettings::getIntValue(NuvManagerSettings::CommandTimeout) == 60; },
        kHangGuardMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.timeoutSeconds() == 60; }, kHangGuardMs));
    EXPECT_EQ(sets.count(), changes + 1);
    block.restoreButton()->click();
    EXPECT_EQ(sets.count(), changes + 1) << "already at 60";

    block.onTimeoutChanged(7);
    ASSERT_EQ(sets.count(), changes + 2);
    EXPECT_EQ(sets.last(), 7);
}

// Offline (minor state 1): both lines emptied, the command controls and
// Restart disabled; back on, everything but Execute until text is typed. A
// status while a command runs keeps Execute disabled.
TEST_F(PrinterCommandPromptingTest, TheOfflineRule)
{
    PrinterCommandPrompting block(handlerOf(kDirect), true, nullptr);
    block.commandLine()->setText(QStringLiteral("Rfv"));
    block.answerLine()->setText(QStringLiteral("earlier"));
    status(block, 1);
    EXPECT_TRUE(block.commandLine()->text().isEmpty());
    EXPECT_TRUE(block.answerLine()->text().isEmpty());
    for (QWidget* control :
         {static_cast<QWidget*>(block.commandLabel()), static_cast<QWidget*>(block.commandLine()),
          static_cast<QWidget*>(block.answerLabel()), static_cast<QWidget*>(block.answerLine()),
          static_cast<QWidget*>(block.executeButton()), static_cast<QWidget*>(block.restartButton())}) {
        EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
    }
    EXPECT_TRUE(block.timeoutBox()->isEnabled()) << "the response time is not the printer's";
    EXPECT_TRUE(block.restoreButton()->isEnabled());
    EXPECT_TRUE(block.restartLabel()->isEnabled());

    status(block, 0);
    EXPECT_TRUE(block.commandLine()->isEnabled());
    EXPECT_TRUE(block.restartButton()->isEnabled());
    EXPECT_FALSE(block.executeButton()->isEnabled());
    block.commandLine()->setText(QStringLiteral("Rfv"));
    EXPECT_TRUE(block.executeButton()->isEnabled());

    printer().faultOn("Rfv", nuvemu::Fault::delay(std::chrono::milliseconds(500)));
    block.executeButton()->click();
    status(block, 0);
    EXPECT_FALSE(block.executeButton()->isEnabled());
    printer().advanceClock(std::chrono::milliseconds(500));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !block.isBusy(); }, kHangGuardMs));
    EXPECT_TRUE(block.executeButton()->isEnabled());

    // The printer's own status, read through its handler.
    DeviceHandler& handler = handlerOf(kDirect);
    PrinterCommandPrompting onPrinter(handler, true, nullptr);
    status(onPrinter, 1);
    ASSERT_TRUE(publishStatus(handler));
    EXPECT_TRUE(onPrinter.commandLine()->isEnabled());
}

// Restart: "Srs", then the modal wait, one at a time, until the printer has
// gone off and come back.
TEST_F(PrinterCommandPromptingTest, TheRestartWaitsForThePrinter)
{
    DeviceHandler& handler = handlerOf(kDirect);
    ASSERT_TRUE(publishStatus(handler)) << "the first status's wake-up";
    PrinterCommandPrompting block(handler, true, nullptr);
    QSignalSpy wakeUps(&handler, &DeviceHandler::onPrinterWakeUp);
    block.restartButton()->click();
    WindowedDialog* progress = block.progressDialog();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_TRUE(progress->isModal());
    EXPECT_TRUE(progress->windowFlags().testFlag(Qt::Dialog));
    EXPECT_EQ(progress->findChildren<NuvProgressWidget*>().size(), 1);
    EXPECT_FALSE(block.restartButton()->isEnabled());
    block.sendRestartCommand();
    EXPECT_EQ(block.progressDialog(), progress) << "one wait at a time";
    ASSERT_TRUE(printer().waitForCommand("Srs", std::chrono::milliseconds(kHangGuardMs)));
    // The printer said "OK" and the block has its answer: the wait goes on.
    // (Off before the answer is read, the command would fail and end it.)
    const auto* restart = qobject_cast<const NotCachedInfosHandler*>(
        handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_SendCmdRestartPrinter));
    ASSERT_NE(restart, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return count("Srs") == 1 && !restart->hasCommandInFlight(); }, kHangGuardMs));
    ASSERT_NE(block.progressDialog(), nullptr);

    ASSERT_TRUE(switchPower(kDirect, handler, false));
    EXPECT_NE(block.progressDialog(), nullptr);
    ASSERT_TRUE(switchPower(kDirect, handler, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.progressDialog() == nullptr; }, kHangGuardMs));
    EXPECT_EQ(wakeUps.count(), 1);
    EXPECT_EQ(count("Srs"), 1);
    EXPECT_TRUE(block.restartButton()->isEnabled());
}

// A refused restart ends the wait at once; a restart the printer never
// comes back from ends it after 180 s of the manager's clock, the controls
// usable again.
TEST_F(PrinterCommandPromptingTest, TheRestartWaitEnds)
{
    DeviceHandler& handler = handlerOf(kDirect);
    ASSERT_TRUE(publishStatus(handler));
    PrinterCommandPrompting block(handler, true, nullptr);

    printer().setReply("Srs", "ERR");
    block.restartButton()->click();
    ASSERT_NE(block.progressDialog(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.progressDialog() == nullptr; }, kHangGuardMs));
    EXPECT_TRUE(block.restartButton()->isEnabled());
    printer().resetCommands();

    devicetest::CapturedLog log;
    block.restartButton()->click();
    ASSERT_TRUE(printer().waitForCommand("Srs", std::chrono::milliseconds(kHangGuardMs)));
    ASSERT_NE(block.progressDialog(), nullptr);
    clock_.advance(PrinterCommandPrompting::kRestartWait);
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.progressDialog() == nullptr; }, kHangGuardMs));
    EXPECT_TRUE(block.restartButton()->isEnabled());
    EXPECT_EQ(log.linesWith("[D2T2] PrinterCommandPrompting - the printer did not come back within 180 s"),
              1u)
        << log.text();
    block.commandLine()->setText(QStringLiteral("Rfv"));
    EXPECT_TRUE(block.executeButton()->isEnabled());
}

// A Corvel 2 without the raw command's and the restart's handlers.
class WithoutCommandHandlers : public DeviceHandlerCorvel2
{
public:
    using DeviceHandlerCorvel2::DeviceHandlerCorvel2;
    QList<GenericInfos::InfosType> getSupportedCommand() const override
    {
        QList<GenericInfos::InfosType> types = DeviceHandlerCorvel2::getSupportedCommand();
        types.removeAll(GenericInfos::IT_SendCommandInfos);
        types.removeAll(GenericInfos::IT_SendCmdRestartPrinter);
        return types;
    }
};

// Nothing would ever answer: the block never goes busy nor waits.
TEST_F(PrinterCommandPromptingTest, WithoutTheHandlersTheControlsStayDisabled)
{
    DeviceOfflineInfos record;
    record._deviceID = QStringLiteral("P");
    record._name = record._deviceID;
    record._modelName = QStringLiteral("Nuvara Corvel 2");
    record._model = kDirect.model;
    record._uri = QString::fromStdString(emulatorOf(kDirect).uri());
    QMap<GenericInfos::InfosType, InfosHandler*> shared;
    WithoutCommandHandlers handler(record, false, shared, DeviceComStrategy::NuvManager);
    handler.init(record, shared, DeviceComStrategy::NuvManager);
    ASSERT_EQ(handler.getInfosHandlerContainer()[GenericInfos::IT_SendCommandInfos], nullptr);
    {
        PrinterCommandPrompting block(handler, true, nullptr);
        status(block, 0);
        block.commandLine()->setText(QStringLiteral("Rfv"));
        EXPECT_FALSE(block.executeButton()->isEnabled());
        EXPECT_FALSE(block.commandLine()->isEnabled());
        EXPECT_FALSE(block.restartButton()->isEnabled());
        QTest::keyClick(&block, Qt::Key_Return);
        block.prepareCommand();
        EXPECT_FALSE(block.isBusy());
        EXPECT_FALSE(block.commandLine()->isReadOnly());
        block.sendRestartCommand();
        EXPECT_EQ(block.progressDialog(), nullptr);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A result without its command object is logged; the block is usable again.
TEST_F(PrinterCommandPromptingTest, AResultWithoutItsCommand)
{
    PrinterCommandPrompting block(handlerOf(kDirect), true, nullptr);
    devicetest::CapturedLog log;
    block.commandResult(nullptr);
    EXPECT_EQ(
        log.linesWith(
            "W [D2T2] PrinterCommandPrompting::commandResult() - SendCommandInfos PTR creation FAILED!"),
        1u)
        << log.text();
    EXPECT_FALSE(block.commandLine()->isReadOnly());
}

} // namespace
