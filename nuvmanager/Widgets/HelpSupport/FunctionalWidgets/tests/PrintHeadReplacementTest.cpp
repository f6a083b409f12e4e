// The print head replacement block on the emulated printers' real device
// handlers (widgets offscreen): the kit number rule typed key by key, the
// kit number stored through the emulator's supervision, kit and head
// commands, the confirmation and the restart on the families with a print
// head warranty, the wait for the printer's wake-up with its limit on the
// test clock, the cleaning offer, and a printer without the commands.
#include "PrintHeadReplacement.h"
#include "WizardManager.h"

#include "DeviceHandlerCorvel2.h"
#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "InfosClasses.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/WindowedDialog.h>
#include <nuvemu/PrinterProfile.h>

#include <gtest/gtest.h>

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using framestest::kDirect;
using framestest::kHangGuardMs;
using framestest::kRetransfer;

// Three digits, a hyphen and eight characters. The printer gets the whole number with "Pkn" and
// only the part after the hyphen, "ABCDEFGH", with "Phn".
constexpr const char* kKit = "123-ABCDEFGH";

// A Corvel 2 on the same emulated printer, without advanced cleaning, without
// print head warranty (as the badge printers) or without the kit number
// command.
class VariantHandler : public DeviceHandlerCorvel2
{
public:
    // The three flags only feed the overrides below; everything else behaves as in the base
    // handler, which receives the same record and shared map.
    VariantHandler(const DeviceOfflineInfos& record, QMap<GenericInfos::InfosType, InfosHandler*>& shared,
                   bool advancedCleaning, bool kitCommand, bool warranty)
        : DeviceHandlerCorvel2(record, false, shared, DeviceComStrategy::NuvManager),
          _advancedCleaning(advancedCleaning), _kitCommand(kitCommand), _warranty(warranty)
    {
    }
    bool hasAdvancedCleaning() const override { return _advancedCleaning; }
    bool hasPrintHeadWarranty() const override { return _warranty; }
    QList<GenericInfos::InfosType> getSupportedCommand() const override
    {
        // Starts from the base list so that every other command stays supported. Taking out
        // `IT_SendCmdSetPKN` is what makes the block's `hasCommands` false.
        QList<GenericInfos::InfosType> commands = DeviceHandlerCorvel2::getSupportedCommand();
        if (!_kitCommand) {
            commands.removeAll(GenericInfos::IT_SendCmdSetPKN);
        }
        return commands;
    }

private:
    bool _advancedCleaning;
    bool _kitCommand;
    bool _warranty;
};

// Tests take either a shared handler from `handlerOf` or their own one from `variantHandler`, and
// build the block on the stack, so it is gone before `TearDown` releases the variant.
class PrintHeadReplacementTest : public framestest::FramesTest
{
protected:
    void SetUp() override
    {
        FramesTest::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // The requests are kept statically and outlive a test. The cleaning test compares the
        // whole list, so an entry left by an earlier test would make it fail.
        WizardManager::clearRequests();
    }
    void TearDown() override
    {
        // Both printers get all four lines, whatever the test did and even if it stopped at a
        // failed assertion. The answers are ignored, so one refused line does not keep the others
        // from being sent.
        for (const auto& printer : {kDirect, kRetransfer}) {
            for (const char* line :
                 {"clear INF_CLEAN_LAST_OUTWARRANTY", "reply reset", "fault clear", "power on"}) {
                (void)control(printer, line);
            }
        }
        // Released here and not with the fixture's members, whose destruction comes only after the
        // base `TearDown` has run.
        variant_.reset();
        FramesTest::TearDown();
    }

    // Builds a handler for the `kDirect` emulator and keeps it in `variant_`; the caller only
    // borrows it. A second call in the same test would destroy the first handler and leave its
    // reference and any block on it dangling.
    DeviceHandler& variantHandler(bool advancedCleaning, bool kitCommand, bool warranty = true)
    {
        DeviceOfflineInfos record;
        record._deviceID = QString::fromLatin1(kDirect.queue);
        record._name = record._deviceID;
        record._modelName = QStringLiteral("Nuvara Corvel 2");
        record._model = kDirect.model;
        // The address comes from the running emulator, so the variant talks to the same printer
        // that `control` and `emulatorOf(kDirect)` act on.
        record._uri = QString::fromStdString(emulatorOf(kDirect).uri());
        variant_ =
            std::make_unique<VariantHandler>(record, variantShared_, advancedCleaning, kitCommand, warranty);
        variant_->init(record, variantShared_, DeviceComStrategy::NuvManager);
        return *variant_;
    }

    // The printer's commands of the kit number and the restart, in order.
    static std::vector<std::string> kitCommands(const framestest::PrinterOf& printer)
    {
        std::vector<std::string> found;
        // The outer loop runs over the commands, so the order of sending is kept. No prefix is the
        // start of another, so a command is added at most once.
        for (const std::string& command : emulatorOf(printer).printer().commands()) {
            for (const char* prefix : {"Rsmgr", "Psmgr", "Pkn", "Phn", "Srs"}) {
                if (command.rfind(prefix, 0) == 0) {
                    found.push_back(command);
                }
            }
        }
        return found;
    }

    // Types the kit number and presses Validate; true once the printer
    // answered the whole sequence (the block then asks for the restart).
    static void typeKit(PrintHeadReplacement& block, const QString& text)
    {
        // The line is emptied first so that nothing from an earlier case counts. The text then
        // arrives as single key events, so characters the rule refuses are dropped one by one, as
        // for a user. Clicking Validate is left to the caller.
        block.kitNumberLine()->clear();
        QTest::keyClicks(block.kitNumberLine(), text);
    }

    // A status of the printer on (major state 1), or off, straight to the
    // block (the handler publishes only a changed status).
    static void statusToBlock(PrintHeadReplacement& block, bool on)
    {
        // The call is direct, so the caller can check the controls on its next line without
        // waiting for events.
        StatusInfos status;
        status._majorState = on ? 1 : 0;
        block.GetStatusInfos(status);
    }

    // Counts the results of the block's kit number and restart commands
    // (after the block took each).
    struct Results
    {
        int kit = 0;
        int restart = 0;
    };
    static void countResults(PrintHeadReplacement& block, Results& results)
    {
        // Works in two steps: the block's signal hands over the command object, and the command's
        // own result signal is then connected to the counter. It has to be called before Validate
        // is clicked, or the kit command goes by uncounted. The cast is unchecked and relies on
        // this signal carrying only that command type.
        QObject::connect(
            &block, &PrintHeadReplacement::sendCommandSetPkn, &block, [&results](GenericSendCmdInfos* c) {
                QObject::connect(static_cast<SendCmdSetPKN*>(c), &SendCmdSetPKN::commandResultDone,
                                 [&results] { ++results.kit; });
            });
        QObject::connect(&block, &PrintHeadReplacement::sendCommandRestartPrinter, &block,
                         [&results](GenericSendCmdInfos* c) {
                             QObject::connect(static_cast<SendCmdRestartPrinter*>(c),
                                              &SendCmdRestartPrinter::commandResultDone,
                                              [&results] { ++results.restart; });
                         });
    }

    static void powerCycle(const framestest::PrinterOf& printer, DeviceHandler& handler)
    {
        // The wait for the wake-up closes only after both steps, off and then on. A failed
        // assertion leaves this helper alone; the calling test goes on to its next wait.
        ASSERT_TRUE(switchPower(printer, handler, false));
        ASSERT_TRUE(switchPower(printer, handler, true));
    }

    // Validate, then Continue: the kit number sequence reaches the printer,
    // whose supervision mode reads `mode`; the restart follows and the wait
    // closes when the printer goes off and on. One printer handler per test:
    // a second one on the same printer would compete for its sessions.
    void validateThenRestart(const char* mode, const std::vector<std::string>& sequence)
    {
        // The mode has to be set before Validate, because reading it is the first command of the
        // sequence and decides the rest.
        ASSERT_EQ(control(kDirect, std::string("reply Rsmgr ") + mode), "ok");
        DeviceHandler& handler = handlerOf(kDirect);
        PrintHeadReplacement block(handler, nullptr);
        Results results;
        countResults(block, results);
        // Without a status that says the printer is on, the line is disabled and would take no
        // keys.
        ASSERT_TRUE(publishStatus(handler));
        // Cleared after the status and before typing, so the record starts with the commands that
        // Validate causes.
        emulatorOf(kDirect).printer().clearRecord();
        typeKit(block, QString::fromLatin1(kKit));
        block.validateButton()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return block.confirmationDialog() != nullptr; }, kHangGuardMs));
        // The comparison is exact, so it also shows that no "Srs" has been sent: the restart waits
        // for Continue.
        EXPECT_EQ(kitCommands(kDirect), sequence);
        EXPECT_EQ(block.kitNumberLine()->text(), kKit) << "the line keeps its text";

        // Both pointers are for use before the click on Continue; from then on the block's
        // accessor returns null.
        WindowedDialog* dialog = block.confirmationDialog();
        RestartPrinterControlWidget* confirmation = block.confirmationWidget();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->isModal());
        EXPECT_EQ(confirmation->titleLabel()->text(), "Printer cleaning and print head warranty");
        EXPECT_EQ(
            confirmation->textLabel()->text(),
            "In order to maintain the print head warranty, cleaning of the printer is mandatory (periodic "
            "cleaning may be sufficient, although advanced cleaning is recommended).\nAn automatic restart "
            "of the printer will be performed.");
        EXPECT_EQ(confirmation->continueButton()->text(), "Continue");
        EXPECT_EQ(confirmation->cancelButton()->text(), "Cancel");
        EXPECT_EQ(confirmation->objectName(), "ribbonCheckDialog");

        confirmation->continueButton()->click();
        // No wait is needed here: the click itself closes the confirmation and opens the progress
        // dialog.
        EXPECT_EQ(block.confirmationDialog(), nullptr);
        WindowedDialog* progress = block.progressDialog();
        ASSERT_NE(progress, nullptr);
        EXPECT_TRUE(progress->isVisible() && progress->isModal());
        // The restart's answer leaves the wait open; the printer going off and
        // on closes it and clears the line.
        ASSERT_TRUE(QTest::qWaitFor([&] { return results.restart == 1; }, kHangGuardMs));
        EXPECT_NE(block.progressDialog(), nullptr);
        powerCycle(kDirect, handler);
        ASSERT_TRUE(QTest::qWaitFor([&] { return block.progressDialog() == nullptr; }, kHangGuardMs));
        EXPECT_EQ(block.kitNumberLine()->text(), "");
        EXPECT_FALSE(block.validateButton()->isEnabled());
        // The record has not been cleared since Validate, so this covers the whole run: the
        // printer going off and on must not cause a second restart.
        const std::vector<std::string> sent = kitCommands(kDirect);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string("Srs")), 1);
    }

    // The variant handler receives this map by reference. Declared before `variant_`, it is
    // destroyed after it.
    QMap<GenericInfos::InfosType, InfosHandler*> variantShared_;
    std::unique_ptr<DeviceHandler> variant_;
};

TEST_F(PrintHeadReplacementTest, TheKitNumberRule)
{
    DeviceHandler& handler = handlerOf(kDirect);
    PrintHeadReplacement block(handler, nullptr);
    // A new block does not assume that the printer is on; both controls wait for the first status.
    EXPECT_FALSE(block.kitNumberLine()->isEnabled()) << "until a status says the printer is on";
    EXPECT_FALSE(block.validateButton()->isEnabled());
    EXPECT_EQ(block.validateButton()->text(), "Validate");
    EXPECT_EQ(block.validateButton()->objectName(), "settingButton");
    ASSERT_TRUE(publishStatus(handler));
    ASSERT_TRUE(block.kitNumberLine()->isEnabled());

    // Refused characters are dropped and the rest stays, so "123-ABCDEFGHI" loses its "I" and
    // still validates. Exactly eight characters must follow the hyphen: "123-ABCDEFG" has seven,
    // so Validate stays disabled. Digits and lower case letters are accepted there, and the case
    // is kept.
    const struct
    {
        const char* typed;
        const char* shown;
        bool validates;
    } cases[] = {
        {"123-ABCDEFGH", "123-ABCDEFGH", true},
        {"123-abcd1234", "123-abcd1234", true},
        {"123-ABCDEFG", "123-ABCDEFG", false},
        {"12-", "12", false},                    // a hyphen after two digits
        {"123-ABCDEFGHI", "123-ABCDEFGH", true}, // a ninth character after the hyphen
        {"123-ABC$", "123-ABC", false},          // any other character
        {"A", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typeKit(block, QString::fromLatin1(c.typed));
        EXPECT_EQ(block.kitNumberLine()->text().toStdString(), c.shown);
        EXPECT_EQ(block.validateButton()->isEnabled(), c.validates);
    }
    // A status while the number is incomplete leaves Validate disabled.
    typeKit(block, QStringLiteral("123-ABC"));
    // Validate needs both a complete number and a printer that is on. The status handler therefore
    // has to look at the text again and not simply enable the button.
    statusToBlock(block, true);
    EXPECT_FALSE(block.validateButton()->isEnabled());
    typeKit(block, QString::fromLatin1(kKit));
    statusToBlock(block, true);
    EXPECT_TRUE(block.validateButton()->isEnabled());
    // The number is still complete here, so only the status can be what disables the button.
    statusToBlock(block, false);
    EXPECT_FALSE(block.validateButton()->isEnabled());
    EXPECT_FALSE(block.kitNumberLine()->isEnabled());
}

// The printer's supervision mode read first: not zero, it is put back as it
// was; zero, the printer is supervised while the kit is written.
TEST_F(PrintHeadReplacementTest, ValidateStoresTheKitThenContinueRestartsAndTheWakeUpClosesTheWait)
{
    // Mode 1 is not zero, so nothing is sent between reading the mode and "Pkn"; the closing
    // "Psmgr;1" writes the value that was read.
    validateThenRestart("1", {"Rsmgr", "Pkn;123-ABCDEFGH", "Phn;ABCDEFGH", "Psmgr;1"});
}

TEST_F(PrintHeadReplacementTest, AnUnsupervisedPrinterIsSupervisedWhileTheKitIsWritten)
{
    // Mode 0 adds "Psmgr;2" before "Pkn", and the closing "Psmgr;0" puts the printer back to what
    // was read at the start.
    validateThenRestart("0", {"Rsmgr", "Psmgr;2", "Pkn;123-ABCDEFGH", "Phn;ABCDEFGH", "Psmgr;0"});
}

TEST_F(PrintHeadReplacementTest, CancelStoresTheKitWithoutRestart)
{
    DeviceHandler& handler = handlerOf(kDirect);
    PrintHeadReplacement block(handler, nullptr);
    int restarts = 0;
    // Counted at the block's signal and not in the printer's record, so a restart would be noticed
    // even before it reached the printer.
    QObject::connect(&block, &PrintHeadReplacement::sendCommandRestartPrinter, [&] { ++restarts; });
    ASSERT_TRUE(publishStatus(handler));
    typeKit(block, QString::fromLatin1(kKit));
    block.validateButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.confirmationDialog() != nullptr; }, kHangGuardMs));
    // Taken before the click, because the accessor returns null afterwards and the test still has
    // to see that the window was hidden.
    WindowedDialog* dialog = block.confirmationDialog();
    block.confirmationWidget()->cancelButton()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(block.confirmationDialog(), nullptr);
    EXPECT_EQ(block.progressDialog(), nullptr);
    EXPECT_EQ(restarts, 0) << "no restart";
    // Cancel keeps the number in the line, whereas the end of a restart wait clears it.
    EXPECT_EQ(block.kitNumberLine()->text(), kKit);
}

TEST_F(PrintHeadReplacementTest, TheWakeUpWaitEndsAfterItsLimitOnTheTestClock)
{
    DeviceHandler& handler = handlerOf(kDirect);
    PrintHeadReplacement block(handler, nullptr);
    ASSERT_TRUE(publishStatus(handler));
    typeKit(block, QString::fromLatin1(kKit));
    block.validateButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.confirmationDialog() != nullptr; }, kHangGuardMs));
    block.confirmationWidget()->continueButton()->click();
    ASSERT_NE(block.progressDialog(), nullptr);
    // The clock may move only once the restart has reached the printer; otherwise the limit could
    // expire before the command was sent.
    ASSERT_TRUE(emulatorOf(kDirect).printer().waitForCommand("Srs", std::chrono::milliseconds(kHangGuardMs)));
    // Fixes the limit at three minutes. The test clock jumps over them, so the test itself does
    // not take that long.
    EXPECT_EQ(PrintHeadReplacement::kWakeUpLimit, std::chrono::seconds(180));
    // The printer never comes back.
    clock_.advance(PrintHeadReplacement::kWakeUpLimit);
    // The expired limit is handled in the event loop, so the dialog is not expected to be gone as
    // soon as the clock has moved.
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.progressDialog() == nullptr; }, kHangGuardMs));
    EXPECT_TRUE(block.kitNumberLine()->isEnabled()) << "the entry is usable again";
    EXPECT_EQ(block.kitNumberLine()->text(), "");
    // Typing a full number again shows that the entry really works after the limit, not just that
    // it looks enabled.
    typeKit(block, QString::fromLatin1(kKit));
    EXPECT_TRUE(block.validateButton()->isEnabled());
}

TEST_F(PrintHeadReplacementTest, AFailedRestartClosesTheWaitAtOnce)
{
    DeviceHandler& handler = handlerOf(kDirect);
    PrintHeadReplacement block(handler, nullptr);
    Results results;
    countResults(block, results);
    ASSERT_TRUE(publishStatus(handler));

    // The restart refused: the wait closes at once with the line cleared.
    ASSERT_EQ(control(kDirect, "reply Srs ERROR CDE"), "ok");
    typeKit(block, QString::fromLatin1(kKit));
    block.validateButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.confirmationDialog() != nullptr; }, kHangGuardMs));
    block.confirmationWidget()->continueButton()->click();
    // The refusal arrives later, through the event loop, so the dialog has to be open at this
    // point. Without this check the next wait would also pass if the dialog had never been shown.
    ASSERT_NE(block.progressDialog(), nullptr);
    // The clock is not moved and the printer is not switched, so neither the limit nor a wake-up
    // can be what closes the dialog.
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.progressDialog() == nullptr; }, kHangGuardMs));
    EXPECT_EQ(block.kitNumberLine()->text(), "");

    EXPECT_TRUE(block.kitRefusal()->isHidden()) << "the kit number was stored";
}

// A kit number the printer did not store, refused ("ERROR CDE", the profile
// "kit-number-refused") or not answered: the sequence stops there, nothing
// is restarted, the warning says so and the line keeps the number; the next
// Validate hides the warning and, the printer taking the number, goes on.
TEST_F(PrintHeadReplacementTest, AKitNumberThePrinterDidNotStoreIsShownAndRestartsNothing)
{
    DeviceHandler& handler = handlerOf(kDirect);
    PrintHeadReplacement block(handler, nullptr);
    Results results;
    countResults(block, results);
    ASSERT_TRUE(publishStatus(handler));
    ASSERT_NE(block.kitRefusal(), nullptr);
    EXPECT_TRUE(block.kitRefusal()->isHidden());
    EXPECT_EQ(block.kitRefusalLabel()->text().toStdString(),
              "The printer did not store the kit number and has not been restarted. Check the number and "
              "click on \"Validate\" again.");

    // Each case prepares the printer through a function, because one changes the replies and the
    // other sets a fault. An assertion inside such a function ends that function only, not the
    // test.
    const struct
    {
        const char* name;
        std::function<void()> refuse;
    } cases[] = {
        {"refused",
         [] {
             for (const auto& [command, reply] :
                  nuvemu::PrinterProfile::loadNamed("kit-number-refused").replies) {
                 emulatorOf(kDirect).printer().setReply(command, reply);
             }
         }},
        {"not answered", [] { ASSERT_EQ(control(kDirect, "fault always on Pkn reset"), "ok"); }},
    };
    // `results.kit` adds up over the cases, so each pass waits for the previous total plus one.
    int kits = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.refuse();
        emulatorOf(kDirect).printer().clearRecord();
        typeKit(block, QString::fromLatin1(kKit));
        block.validateButton()->click();
        // A failed kit number opens no dialog to wait for, so the command's result is the signal
        // that the sequence is over.
        ASSERT_TRUE(QTest::qWaitFor([&] { return results.kit == kits + 1; }, kHangGuardMs));
        ++kits;
        EXPECT_FALSE(block.kitRefusal()->isHidden());
        EXPECT_EQ(block.confirmationDialog(), nullptr);
        EXPECT_EQ(block.progressDialog(), nullptr);
        EXPECT_EQ(block.kitNumberLine()->text(), kKit);
        // The unsupervised printer's mode is put back.
        EXPECT_EQ(kitCommands(kDirect),
                  (std::vector<std::string>{"Rsmgr", "Psmgr;2", "Pkn;123-ABCDEFGH", "Psmgr;0"}))
            << "stops at the kit number, no restart";
        // Both kinds of disturbance are removed after each case, so the second case meets only its
        // own fault and the last try finds a printer that answers normally.
        for (const char* line : {"reply reset", "fault clear"}) {
            ASSERT_EQ(control(kDirect, line), "ok");
        }
    }
    // The printer takes it now.
    block.validateButton()->click();
    // The number was never cleared, so the click sends the same one again without typing. The
    // warning has to go with the click, before any answer can come in.
    EXPECT_TRUE(block.kitRefusal()->isHidden()) << "a new try hides the warning";
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.confirmationDialog() != nullptr; }, kHangGuardMs));
    EXPECT_TRUE(block.kitRefusal()->isHidden());
    // Closes the modal confirmation without a restart, so the test ends with no wait open.
    block.confirmationWidget()->cancelButton()->click();
}

TEST_F(PrintHeadReplacementTest, WithoutWarrantyTheRestartComesAtOnceAndNoCleaningIsOffered)
{
    // No advanced cleaning, the kit number command present and no warranty. The missing warranty
    // takes away the whole cleaning offer, the regular button included, so those accessors return
    // null.
    DeviceHandler& handler = variantHandler(false, true, false);
    PrintHeadReplacement block(handler, nullptr);
    EXPECT_EQ(block.cleaningLabel(), nullptr);
    EXPECT_EQ(block.regularCleaningButton(), nullptr);
    EXPECT_EQ(block.advancedCleaningButton(), nullptr);
    EXPECT_EQ(block.cleaningWarning(), nullptr);
    ASSERT_TRUE(publishStatus(handler));
    emulatorOf(kDirect).printer().clearRecord();
    typeKit(block, QString::fromLatin1(kKit));
    block.validateButton()->click();
    // Nobody clicks Continue here; the progress dialog has to open by itself once the kit number
    // is stored.
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.progressDialog() != nullptr; }, kHangGuardMs));
    EXPECT_EQ(block.confirmationDialog(), nullptr) << "no confirmation";
    // The printer may go off only after it has received the restart, otherwise the command could
    // be lost to the power cut.
    ASSERT_TRUE(emulatorOf(kDirect).printer().waitForCommand("Srs", std::chrono::milliseconds(kHangGuardMs)));
    powerCycle(kDirect, handler);
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.progressDialog() == nullptr; }, kHangGuardMs));
    EXPECT_EQ(block.kitNumberLine()->text(), "");
}

TEST_F(PrintHeadReplacementTest, StepThreeAndTheTexts)
{
    const struct
    {
        framestest::PrinterOf printer;
        const char* stepThree;
    } cases[] = {
        {kDirect, "3. Proceed to the change of the print head."},
        {kRetransfer,
         "3. Proceed to the change of the print head (it is recommended to contact your reseller to "
         "perform this operation)."},
    };
    // Each pass uses a different printer and destroys its block at the end, so two blocks never
    // share a handler.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer.queue);
        DeviceHandler& handler = handlerOf(c.printer);
        PrintHeadReplacement block(handler, nullptr);
        EXPECT_EQ(block.stepThreeLabel()->text().toStdString(), c.stepThree);
        std::vector<std::string> texts;
        // All the labels are collected, so texts without an accessor of their own are checked too.
        // The match is on the whole text, line breaks included, but not on the position in the
        // block.
        for (const QLabel* label : block.findChildren<QLabel*>()) {
            texts.push_back(label->text().toStdString());
        }
        for (const char* text :
             {"To replace the print head, please follow and complete the following steps:",
              "1. Disconnect the printer from the mains.",
              "2. Note the serial number of the new printhead (number starting with 3 digits such as "
              "\"123-XXXXX\")",
              "4. Turn the printer back on.",
              "5. Enter the print head serial number and click on \"Validate\" option.",
              "Enter serial number", "6. Please clean your printer:",
              "Warning: in order to maintain the warranty of the print head, a cleaning of the printer is "
              "mandatory.\nPeriodic cleaning may be sufficient, although advanced cleaning is preferred and "
              "recommended."}) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), std::string(text)), texts.end()) << text;
        }
        EXPECT_EQ(block.regularCleaningButton()->text(), "Start a regular cleaning");
        EXPECT_EQ(block.advancedCleaningButton()->text(), "Start an advanced cleaning");
    }
}

TEST_F(PrintHeadReplacementTest, TheCleaningOfferFollowsTheStatus)
{
    DeviceHandler& handler = handlerOf(kDirect);
    PrintHeadReplacement block(handler, nullptr);
    ASSERT_NE(block.cleaningWarning(), nullptr);
    EXPECT_EQ(block.cleaningWarning()->objectName(), "pageMessageWarning");
    EXPECT_TRUE(block.cleaningWarning()->isHidden());
    ASSERT_TRUE(publishStatus(handler));
    // A printer that is on is not enough for the offer: without the cleaning message the warning
    // stays hidden and the buttons stay disabled.
    EXPECT_TRUE(block.cleaningWarning()->isHidden());
    EXPECT_FALSE(block.regularCleaningButton()->isEnabled());

    ASSERT_EQ(control(kDirect, "raise INF_CLEAN_LAST_OUTWARRANTY"), "ok");
    // The message reaches the block through the handler's status, so statuses are published until
    // the warning appears.
    ASSERT_TRUE(publishStatusUntil(handler, [&] { return !block.cleaningWarning()->isHidden(); }));
    EXPECT_TRUE(block.cleaningLabel()->isEnabled());
    EXPECT_TRUE(block.regularCleaningButton()->isEnabled());
    EXPECT_TRUE(block.advancedCleaningButton()->isEnabled());
    // The advanced button is clicked first, so the list also tells the two apart: 2 comes from the
    // advanced cleaning and 4 from the regular one.
    block.advancedCleaningButton()->click();
    block.regularCleaningButton()->click();
    EXPECT_EQ(WizardManager::requests(), (QList<int>{2, 4}));

    // The printer off: both disabled, the warning hidden.
    ASSERT_TRUE(switchPower(kDirect, handler, false));
    // The cleaning message is still raised in the emulator, so it is the power state alone that
    // hides the warning.
    EXPECT_TRUE(block.cleaningWarning()->isHidden());
    EXPECT_FALSE(block.regularCleaningButton()->isEnabled());
    EXPECT_FALSE(block.advancedCleaningButton()->isEnabled());
    EXPECT_FALSE(block.kitNumberLine()->isEnabled());
}

TEST_F(PrintHeadReplacementTest, WithoutAdvancedCleaningOnlyTheRegularButton)
{
    // The warranty argument is left at its default, true. The cleaning offer therefore stays, and
    // only the advanced button is missing.
    PrintHeadReplacement block(variantHandler(false, true), nullptr);
    EXPECT_NE(block.regularCleaningButton(), nullptr);
    EXPECT_EQ(block.advancedCleaningButton(), nullptr);
    EXPECT_TRUE(block.hasCommands());
    EXPECT_TRUE(block.isEnabled());
}

TEST_F(PrintHeadReplacementTest, WithoutTheKitNumberCommandTheBlockStaysDisabled)
{
    // Advanced cleaning is available here, so the missing kit number command alone accounts for
    // the disabled block.
    DeviceHandler& handler = variantHandler(true, false);
    PrintHeadReplacement block(handler, nullptr);
    EXPECT_FALSE(block.hasCommands());
    EXPECT_FALSE(block.isEnabled());
    ASSERT_TRUE(publishStatus(handler));
    EXPECT_FALSE(block.isEnabled()) << "a status does not enable it";
    // Qt reports a child of a disabled widget as disabled, so this holds as long as the block
    // itself stays disabled, whatever the status says.
    EXPECT_FALSE(block.kitNumberLine()->isEnabled());
}

} // namespace
