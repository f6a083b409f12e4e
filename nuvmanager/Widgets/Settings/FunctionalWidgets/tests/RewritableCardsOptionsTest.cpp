// The rewritable cards options block and its ribbon check dialog on a
// Corvel 2 through its real device handler on the emulator: the printing
// mode switch sent to the printer ("Ppmode;") only when the ribbon state
// allows it, otherwise the dialog; GPrintingMode written after a switch the
// printer acknowledged, the buttons put back after a refused one; the Duplex
// of each mode kept in the preferences and restored when the mode changes;
// the card type coupled with Duplex; the custom bitmap names written only
// when the printer holds another name.
#include "RewritableCardsOptions.h"

#include "EmulatedPrinterSet.h"
#include "GlobalTranslator.h"
#include "InfosHandler.h"
#include "NuvComboBox.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "RibbonCheckWidget.h"
#include "SettingInfos.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/WindowedDialog.h>

#include <nuvara/c/nuvara_settings.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <InfosClasses.h>

#include <QPointer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using blockstest::SentSettings;
using G = GenericInfos;
using S = NuvManagerSettings;

constexpr auto kNoWait = std::chrono::milliseconds(0);

template <typename Infos>
std::unique_ptr<Infos> enumInfos(int value, int defaultValue = 0)
{
    auto infos = std::make_unique<Infos>();
    infos->_enumValue = value;
    infos->_enumDefaultValue = defaultValue;
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    return infos;
}

template <typename Infos>
std::unique_ptr<Infos> textInfos(const QString& value)
{
    auto infos = std::make_unique<Infos>();
    infos->_value = value;
    infos->_valueKnown = true;
    return infos;
}

// The button ids are the mode numbers themselves, 0 for D2T2 and 1 for Rewrite, so the checked id
// can be compared with a mode directly. QButtonGroup gives -1 when no button is checked, which
// matches neither mode.
int checkedMode(const RewritableCardsOptions& block)
{
    return block.printingModeButtons()->buttonGroup()->checkedId();
}

// QButtonGroup gives null for an id it does not hold, and the tests click the result directly, so
// the mode has to be one the block has a button for.
QAbstractButton* modeButton(const RewritableCardsOptions& block, int mode)
{
    return block.printingModeButtons()->buttonGroup()->button(mode);
}

// The printing mode commands the printer received, with the error
// management switches around them.
std::vector<std::string> modeCommands(nuvemu::Printer& printer)
{
    std::vector<std::string> sent;
    for (const std::string& command : printer.commands()) {
        // A search backwards from position 0 can only match at the start, so this is a "begins
        // with" test. Order of arrival is kept, because the test looks at the neighbours of a mode
        // command and not only at its presence.
        if (command.rfind("Ppmode", 0) == 0 || command.rfind("Pem;", 0) == 0) {
            sent.push_back(command);
        }
    }
    return sent;
}

bool received(nuvemu::Printer& printer, const std::string& command)
{
    // The list is kept in a local so that both iterators belong to the same vector. The comparison
    // takes the whole command: "Ppmode;1" is not found in a longer command that merely contains
    // it.
    const std::vector<std::string> all = printer.commands();
    return std::find(all.begin(), all.end(), command) != all.end();
}

// Fixture for the tests that need the emulated printer. A mode switch leaves traces in three
// places that outlive a block: the queue's settings, the emulator's state and the stored
// preferences. TearDown puts them back, so that a test can start in D2T2 whatever the one before
// it did.
class RewritableCardsOptionsTest : public blockstest::EmulatedPrinterSet
{
protected:
    void SetUp() override
    {
        // The base comes first, since the rest builds on it. English is forced because the tests
        // compare captions as literal text, and a Duplex value left from an earlier run would
        // otherwise be restored on the first mode change.
        EmulatedPrinterSet::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
        clearPreferences();
    }
    void TearDown() override
    {
        // The results are ignored on purpose: a test may have raised one of these flags, or none.
        for (const char* flag : {"WAR_NO_RIBBON", "WAR_REMOVE_RIBBON"}) {
            (void)printer().clearFlag(flag);
        }
        printer().resetCommands();
        EmulatedPrinterSet::TearDown();
        // The printing mode a switch wrote, in the queue and the printer.
        nuvsettings_ctx* settings = NuvSettings_Create(kCorvel2.queue, nullptr);
        // A fatal assertion leaves only the function it stands in, so with a null context the
        // write below is not attempted.
        ASSERT_NE(settings, nullptr);
        // The mode is held twice and in two notations: by name, "D2T2", in the queue's settings
        // and as "0" in the emulator's state. Both have to go back together, or the next test
        // would find the queue and the printer in different modes.
        EXPECT_TRUE(NuvSettings_SetValue(settings, NUVSETTINGS_KEY_GPrintingMode, "D2T2"));
        NuvSettings_Delete(settings);
        printer().update([](nuvemu::PrinterState& s) { s.settings.printingMode = "0"; });
        clearPreferences();
    }

    static void clearPreferences()
    {
        // The keys are removed rather than set to 0, because a stored 0 is a remembered choice
        // while a missing key means that nothing was kept.
        for (const S::PrinterSettingsKey key : {S::DuplexModeD2T2, S::DuplexModeRW}) {
            S::remove(QString::fromLatin1(kCorvel2.queue), key);
        }
    }
    static int preference(S::PrinterSettingsKey key)
    {
        const QString printer = QString::fromLatin1(kCorvel2.queue);
        return S::exists(printer, key) ? S::getIntValue(printer, key) : -1;
    }

    nuvemu::Printer& printer() { return emulatorOf(kCorvel2).printer(); }

    // The block once the printer's status and current printing mode came
    // through the handler (the first mode delivery after binding is the
    // setting's default).
    static void waitUntilRead(RewritableCardsOptions& block, DeviceHandler& handler)
    {
        InfosHandler* status = handler.getInfosHandlerContainer()[G::IT_StatusInfos];
        InfosHandler* mode = handler.getInfosHandlerContainer()[G::IT_GPrintingModeSettingInfos];
        // Fatal assertions return from this helper alone, so a caller that must stop as well wraps
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(status, nullptr);
        ASSERT_NE(mode, nullptr);
        int statuses = 0;
        int modes = 0;
        // Both counters are connected before the requests below, so that an answer arriving at
        // once is still counted.
        const QMetaObject::Connection counting =
            QObject::connect(status, &InfosHandler::newInfos, &block, [&] { ++statuses; });
        const QMetaObject::Connection modeCounting =
            QObject::connect(mode, &InfosHandler::newInfos, &block, [&] { ++modes; });
        status->UpdateInfos();
        emit block.AskGPrintingMode();
        // Both answers are needed before a click means something: the status tells the block
        // whether a ribbon is in, and the mode tells it which button is current.
        ASSERT_TRUE(QTest::qWaitFor([&] { return statuses > 0 && modes > 0; }, kHangGuardMs));
        // When the first answer was taken as the default only, the mode still counts as not set,
        // and a second request brings the current one.
        if (!block.printingModeSet()) {
            emit block.AskGPrintingMode();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return block.printingModeSet(); }, kHangGuardMs));
        // The lambdas write to counters on this function's stack, so the connections are dropped
        // before it returns while the block lives on.
        QObject::disconnect(counting);
        QObject::disconnect(modeCounting);
    }
    // The status, read again once the printer's flags changed.
    static void readStatus(RewritableCardsOptions& block, DeviceHandler& handler,
                           const std::function<bool()>& until)
    {
        // The wait is on a condition of the block and not on a count of deliveries, so it ends
        // when the block has taken in the new flags, not merely when a status has arrived.
        handler.getInfosHandlerContainer()[G::IT_StatusInfos]->UpdateInfos();
        ASSERT_TRUE(QTest::qWaitFor(until, kHangGuardMs));
        (void)block;
    }

    // A logic case on a block whose printer mode came as `mode` (current).
    static void deliverMode(RewritableCardsOptions& block, int mode)
    {
        block.GetGPrintingMode(*enumInfos<GPrintingModeSettingInfos>(mode, 0));
        block.GetGPrintingMode(*enumInfos<GPrintingModeSettingInfos>(mode, 0));
    }
};

TEST(RewritableCardsOptionsTables, TheSettingsTextsAndKeys)
{
    // QMap equality compares keys and values, so a setting added, dropped or requested with
    // another number fails here.
    EXPECT_EQ(RewritableCardsOptions::_requestedSettings, (QMap<G::InfosType, int>{
                                                              {G::IT_DeviceInfos, 1},
                                                              {G::IT_StatusInfos, 1},
                                                              {G::IT_DuplexSettingInfos, 7},
                                                              {G::IT_GRwCardSettingInfos, 15},
                                                              {G::IT_GPrintingModeSettingInfos, 15},
                                                              {G::IT_IBRwCustomSettingInfos, 7},
                                                              {G::IT_IFRwCustomSettingInfos, 7},
                                                              {G::IT_SendCmdSetPrintingMode, 4},
                                                          }));
    // The numbers are pinned as well as the names: inserting an enumerator ahead of one of these
    // would shift it, and the map comparison above would not notice, since both of its sides would
    // shift together.
    EXPECT_EQ(int(G::IT_DuplexSettingInfos), 19);
    EXPECT_EQ(int(G::IT_GRwCardSettingInfos), 53);
    EXPECT_EQ(int(G::IT_GPrintingModeSettingInfos), 54);
    EXPECT_EQ(int(G::IT_IBRwCustomSettingInfos), 74);
    EXPECT_EQ(int(G::IT_IFRwCustomSettingInfos), 97);
    EXPECT_EQ(int(G::IT_SendCmdSetPrintingMode), 10056);

    const QMap<int, QString> modes = {{0, "D2T2 printing"}, {1, "Rewrite"}};
    // The loop visits the expected keys only, so the size check is what catches an extra entry. A
    // missing key yields a null text, which differs from the expected one.
    ASSERT_EQ(RewritableCardsOptions::kPrintingModeTexts.size(), modes.size());
    for (auto it = modes.cbegin(); it != modes.cend(); ++it) {
        EXPECT_EQ(QString::fromLatin1(RewritableCardsOptions::kPrintingModeTexts.value(it.key())), it.value());
    }
    const QMap<int, QString> cards = {
        {0, "Nuvara rewritable cards (C7342 - Black)"},
        {1, "Nuvara rewritable cards (C7341 - Blue)"},
        {2, "Custom rewritable cards (Front)"},
        {3, "Custom rewritable cards (Front & Back)"},
    };
    ASSERT_EQ(RewritableCardsOptions::kCardTypeTexts.size(), cards.size());
    for (auto it = cards.cbegin(); it != cards.cend(); ++it) {
        EXPECT_EQ(QString::fromLatin1(RewritableCardsOptions::kCardTypeTexts.value(it.key())), it.value());
    }

    EXPECT_EQ(int(S::DuplexModeD2T2), 22);
    EXPECT_EQ(int(S::DuplexModeRW), 23);
    EXPECT_EQ(S::getName(S::DuplexModeD2T2), "DuplexModeD2T2");
    EXPECT_EQ(S::getName(S::DuplexModeRW), "DuplexModeRW");

    // The texts are C strings, so the characters are compared and not the pointers.
    EXPECT_STREQ(RibbonCheckWidget::kTitle, "Printer configuration incompatible with the requested printing mode!");
    EXPECT_STREQ(RibbonCheckWidget::kInsertText,
                 "To activate the \"D2T2\" printing mode, you must insert a ribbon in the printer and insert "
                 "standard cards (non-rewritable) in the printer feeder. Please check that these conditions "
                 "are met and try again.");
    EXPECT_STREQ(RibbonCheckWidget::kRemoveText,
                 "To activate the \"Rewrite\" printing mode, you must remove the ribbon from the printer and "
                 "insert rewritable cards in the printer feeder. Please check that these conditions are met "
                 "and try again.");
}

TEST_F(RewritableCardsOptionsTest, RewriteWithoutRibbonSwitchesThePrinterThenWritesTheMode)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    RewritableCardsOptions block(corvel, nullptr);
    SentSettings sent;
    sent.watch(block);
    // The flag goes up before the block reads the status. Raised later, it would leave the block
    // believing in a ribbon, and the click would open the dialog.
    ASSERT_TRUE(printer().raiseFlag("WAR_NO_RIBBON"));
    ASSERT_NO_FATAL_FAILURE(waitUntilRead(block, corvel));
    EXPECT_EQ(checkedMode(block), 0);
    EXPECT_TRUE(block.cardTypeCombo()->isHidden());
    // Both faces were last used in Rewrite mode.
    S::setIntValue(QString::fromLatin1(kCorvel2.queue), S::DuplexModeRW, 1);
    // The reads above have already produced traffic. Emptying the printer's record and the list of
    // sent settings here makes the later checks, "first after the click" included, speak of the
    // click alone.
    printer().clearRecord();
    sent.take();

    modeButton(block, 1)->click();
    EXPECT_EQ(block.ribbonCheckDialog(), nullptr) << "no dialog without a ribbon";
    // The setting is written after the printer's acknowledgement, so once it shows up the command
    // is already in the record and needs no wait of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.sent.contains("SetGPrintingMode(1)"); }, kHangGuardMs));
    const std::vector<std::string> commands = modeCommands(printer());
    const auto at = std::find(commands.begin(), commands.end(), "Ppmode;1");
    ASSERT_NE(at, commands.end());
    // The checks against begin and end guard the reads of the neighbours at - 1 and at + 1. The
    // expected run is "Pem;2", "Ppmode;1", "Pem;0".
    ASSERT_NE(at, commands.begin());
    EXPECT_EQ(*(at - 1), "Pem;2");
    ASSERT_NE(at + 1, commands.end());
    EXPECT_EQ(*(at + 1), "Pem;0");
    EXPECT_EQ(printer().state().settings.printingMode, "1");

    // The written mode comes back as a switch: Duplex is asked and takes
    // the value kept for Rewrite.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.sent.contains("SetDuplex(1)"); }, kHangGuardMs))
        << sent.sent.join(", ").toStdString();
    EXPECT_EQ(block.printingMode(), 1);
    EXPECT_FALSE(block.cardTypeCombo()->isHidden());
    // Index 0 proves the order: the mode is written first, and SetDuplex(1), from the preference
    // stored above, follows from it.
    EXPECT_EQ(sent.sent.indexOf("SetGPrintingMode(1)"), 0) << sent.sent.join(", ").toStdString();
}

TEST_F(RewritableCardsOptionsTest, ASwitchTheRibbonDoesNotAllowGoesThroughTheDialog)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    RewritableCardsOptions block(corvel, nullptr);
    SentSettings sent;
    sent.watch(block);
    // No flag is raised here, so the block sees a ribbon in the printer, which is the state that
    // forbids Rewrite.
    ASSERT_NO_FATAL_FAILURE(waitUntilRead(block, corvel));
    printer().clearRecord();
    sent.take();

    // A ribbon in the printer: OK while it is still in puts D2T2 back.
    modeButton(block, 1)->click();
    WindowedDialog* dialog = block.ribbonCheckDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isModal());
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::Dialog));
    auto* check = dialog->findChild<RibbonCheckWidget*>();
    ASSERT_NE(check, nullptr);
    // The dialog asks for the opposite of the present state: a ribbon is in and Rewrite was
    // clicked, so it has to come out.
    EXPECT_EQ(check->presence(), RibbonCheckWidget::RemoveRibbon);
    EXPECT_EQ(check->titleLabel()->text(), "Printer configuration incompatible with the requested printing mode!");
    EXPECT_EQ(check->textLabel()->text(), RibbonCheckWidget::kRemoveText);
    check->okButton()->click();
    // The block lets go of the dialog at once, while the object itself lives on until the event
    // loop runs.
    EXPECT_EQ(block.ribbonCheckDialog(), nullptr);
    EXPECT_EQ(checkedMode(block), 0);
    EXPECT_EQ(modeButton(block, 0)->text(), "D2T2 printing");
    // The raw pointer is still valid here because the deletion is deferred. The QPointer has to be
    // made before events are processed; the wait that follows runs them and sees it turn null.
    QPointer<WindowedDialog> gone(dialog);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, kHangGuardMs)) << "deleted once closed";

    // Cancel puts D2T2 back as well.
    modeButton(block, 1)->click();
    ASSERT_NE(block.ribbonCheckDialog(), nullptr);
    block.ribbonCheckDialog()->findChild<RibbonCheckWidget*>()->cancelButton()->click();
    EXPECT_EQ(block.ribbonCheckDialog(), nullptr);
    EXPECT_EQ(checkedMode(block), 0);

    // The operator takes the ribbon out while the dialog is open, then OK.
    modeButton(block, 1)->click();
    ASSERT_NE(block.ribbonCheckDialog(), nullptr);
    // The record was last cleared before the first click, so this covers both abandoned attempts
    // as well as the dialog now open.
    EXPECT_TRUE(modeCommands(printer()).empty()) << "nothing sent while the ribbon was in";
    EXPECT_TRUE(sent.take().isEmpty());
    // Each attempt has a dialog of its own, and the earlier widget went with the first one, so it
    // is looked up again.
    check = block.ribbonCheckDialog()->findChild<RibbonCheckWidget*>();
    ASSERT_TRUE(printer().raiseFlag("WAR_NO_RIBBON"));
    // OK judges by the status the block last read. Without this wait the click could still find
    // the ribbon in and put D2T2 back, as in the first attempt.
    readStatus(block, corvel, [&] { return block.hasNoRibbon(); });
    check->okButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.sent.contains("SetGPrintingMode(1)"); }, kHangGuardMs));
    EXPECT_TRUE(received(printer(), "Ppmode;1"));
}

} // namespace
