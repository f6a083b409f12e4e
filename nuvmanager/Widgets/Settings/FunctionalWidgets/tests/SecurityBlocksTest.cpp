// The security page's blocks: the print data's erasing switch, the ribbon
// data's masking (Lisquel) with the 300 dpi dialog, and the dialog's
// content; against the emulated Corvel 2 through its real device handler.
#include "DigitalScrambling.h"
#include "LisquelSecurity.h"
#include "ResolutionControlWidget.h"

#include "EmulatedPrinterSet.h"
#include "InfosHandler.h"
#include "NuvHelpWidgets.h"
#include "NuvTranslatedControls.h"
#include "SettingInfos.h"

#include <nuvcommon/WindowedDialog.h>
#include <nuvemu/ControlChannel.h>

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>

#include <InfosClasses.h>

#include <memory>

namespace {

using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using G = GenericInfos;

// The security settings the blocks write and ask, in the order sent.
class SecuritySignals
{
public:
    // The lambdas capture `this`, so a recorder has to stay at one address while its block can
    // still emit. The block is also the context object, so the connections end with it.
    explicit SecuritySignals(ConnectedQWidget& block)
    {
        // An emission is stored as the setting's name with the variant's text in brackets: a bool
        // true on SetLisquel becomes "SetLisquel(true)", the value 1 on SetResolution becomes
        // "SetResolution(1)". The tests compare these strings.
        const auto set = [this, &block](auto signal, const char* name) {
            QObject::connect(&block, signal, &block, [this, name](const NuvVariant& v) {
                sent << QStringLiteral("%1(%2)").arg(QLatin1String(name), v.toString());
            });
        };
        set(&ConnectedQWidget::SetGDigitalScrambling, "SetGDigitalScrambling");
        set(&ConnectedQWidget::SetLisquel, "SetLisquel");
        set(&ConnectedQWidget::SetResolution, "SetResolution");
        // The ask carries no value, so its bare name goes into the same list as the writes; the
        // order between asks and writes is kept that way.
        QObject::connect(&block, &ConnectedQWidget::AskLisquel, &block, [this] { sent << "AskLisquel"; });
    }
    QStringList take()
    {
        // Taking empties the list, so a check covers just what was emitted since the previous
        // take, and an empty result means that no recorded signal came in between.
        QStringList all = sent;
        sent.clear();
        return all;
    }
    QStringList sent;
};

// Builds a delivery with a known current value. The default's fields stay as the constructor
// leaves them, so it stands for a plain value reply.
template <typename Infos>
std::unique_ptr<Infos> boolValue(bool value)
{
    auto infos = std::make_unique<Infos>();
    infos->_value = value;
    infos->_valueKnown = true;
    return infos;
}

// The argument is the setting's enum value, not a number of dots: 1 is 300 dpi here, while 2 and 3
// are resolutions at which the block has to ask first.
std::unique_ptr<ResolutionSettingInfos> resolution(int value)
{
    auto infos = std::make_unique<ResolutionSettingInfos>();
    infos->_enumValue = value;
    infos->_valueKnown = true;
    return infos;
}

std::unique_ptr<DeviceInfos> device(bool lisquel)
{
    auto infos = std::make_unique<DeviceInfos>();
    infos->_hasLisquel = lisquel;
    return infos;
}

// The shown dialogs holding the resolution question among the block's
// descendants.
int shownDialogs(const QWidget& block)
{
    // The search goes through the whole tree under the block. A closed dialog can still be found
    // there until its deferred deletion runs, which is why visibility is tested too.
    int shown = 0;
    for (const WindowedDialog* dialog : block.findChildren<WindowedDialog*>()) {
        if (dialog->isVisible() && dialog->findChild<ResolutionControlWidget*>() != nullptr) {
            ++shown;
        }
    }
    return shown;
}

// Gives the question of the first visible dialog, or null when no dialog is visible or that one
// holds no question. Callers assert on the result before they click its buttons.
ResolutionControlWidget* shownQuestion(const QWidget& block)
{
    for (const WindowedDialog* dialog : block.findChildren<WindowedDialog*>()) {
        if (dialog->isVisible()) {
            return dialog->findChild<ResolutionControlWidget*>();
        }
    }
    return nullptr;
}

void dropDeleted()
{
    // Deferred deletions normally wait for the event loop; sending them by hand makes them happen
    // now. The null receiver means all objects, so a question pointer obtained earlier may dangle
    // after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class SecurityBlocksTest : public blockstest::EmulatedPrinterSet
{
protected:
    nuvemu::Printer& printer() { return emulatorOf(kCorvel2).printer(); }

    void TearDown() override
    {
        // The emulated printer's option and mode are put back here rather than at the end of a
        // test, because a failed ASSERT leaves the test body early and the next test would start
        // with the option raised.
        blockstest::EmulatedPrinterSet::TearDown();
        nuvemu::ControlChannel::execute(printer(), "clear CFG_LISQ");
        printer().update([](nuvemu::PrinterState& s) { s.lisquelMode = "D"; });
    }

    // Cuts a block off from the real handler in both directions, so that the printer's answers
    // can't arrive in the middle of a check. Types missing from `requested` keep their incoming
    // connection.
    static void detach(ConnectedQWidget& block, DeviceHandler& handler,
                       const QMap<G::InfosType, int>& requested)
    {
        // This drops whatever listens to the block's signals, a recorder included. SecuritySignals
        // must therefore be attached after detach(), or it would record nothing and the checks for
        // empty lists would pass for the wrong reason.
        QObject::disconnect(&block, nullptr, nullptr, nullptr);
        for (const G::InfosType type : requested.keys()) {
            // A type for which the handler returns null has no connection to cut and is passed
            // over.
            if (InfosHandler* infos = handler.getInfosHandlerContainer().getInfosHandler(type)) {
                QObject::disconnect(infos, nullptr, &block, nullptr);
            }
        }
    }

    // A Lisquel block on the test's deliveries, on a printer with the option
    // whose resolution is `dpi` (no delivery for a negative one).
    std::unique_ptr<LisquelSecurity> detachedLisquel(int dpi)
    {
        DeviceHandler& handler = handlerOf(kCorvel2);
        auto block = std::make_unique<LisquelSecurity>(handler, nullptr);
        detach(*block, handler, LisquelSecurity::_requestedSetting);
        // The option is reported before the caller attaches a recorder, so an AskLisquel that it
        // triggers does not turn up in the lists the tests compare.
        block->GetDeviceInfos(*device(true));
        // With a negative `dpi` the block keeps its initial resolution of 1, the case of an
        // operator who clicks before the printer has answered.
        if (dpi >= 0) {
            block->GetResolution(*resolution(dpi));
        }
        return block;
    }
};

TEST_F(SecurityBlocksTest, TheBlocksTables)
{
    // These tables also drive detach(), so a type that a block requests without listing it would
    // still bring printer values into the other tests.
    EXPECT_EQ(DigitalScrambling::_requestedSettings,
              (QMap<G::InfosType, int>{{G::IT_GDigitalScramblingSettingInfos, 7}}));
    EXPECT_EQ(LisquelSecurity::_requestedSetting, (QMap<G::InfosType, int>{{G::IT_LisquelSettingInfos, 7},
                                                                           {G::IT_ResolutionSettingInfos, 7},
                                                                           {G::IT_DeviceInfos, 1}}));

    DeviceHandler& handler = handlerOf(kCorvel2);
    DigitalScrambling erasing(handler, nullptr);
    detach(erasing, handler, DigitalScrambling::_requestedSettings);
    ASSERT_NE(erasing.titleSection(), nullptr);
    EXPECT_EQ(erasing.titleSection()->titleLabel()->text(), "Data used for printing (Digital Erasing)");
    EXPECT_EQ(erasing.erasingCheckBox()->text(), "Erase the data used for the printing job");
    EXPECT_EQ(erasing.erasingCheckBox()->objectName(), "digitalErasingCheckBox");
    EXPECT_EQ(erasing.erasingHelp()->objectName(), "digitalErasingHelp");
    // Level 0 belongs to a block that both the normal and the advanced display may show; the short
    // panels block, kept for the advanced display, has level 1.
    EXPECT_EQ(erasing.displayLevel(), 0);

    LisquelSecurity lisquel(handler, nullptr);
    detach(lisquel, handler, LisquelSecurity::_requestedSetting);
    ASSERT_NE(lisquel.titleSection(), nullptr);
    EXPECT_EQ(lisquel.titleSection()->titleLabel()->text(), "Data printed on the ribbon (Lisquel)");
    EXPECT_EQ(lisquel.lisquelCheckBox()->text(), "Hide the data printed on the ribbon");
    EXPECT_EQ(lisquel.lisquelCheckBox()->objectName(), "lisquelCheckBox");
    EXPECT_EQ(lisquel.lisquelLogo()->objectName(), "lisquelLogo");
    EXPECT_FALSE(lisquel.lisquelLogo()->pixmap().isNull());
    EXPECT_EQ(lisquel.displayLevel(), 0);
    // Until device information reports the option, the block counts the printer as lacking it.
    EXPECT_FALSE(lisquel.isDisplayable());
    EXPECT_EQ(lisquel.resolution(), 1) << "300 dpi until the printer's resolution comes";

    ResolutionControlWidget question(nullptr);
    EXPECT_EQ(question.objectName(), "ribbonCheckDialog");
    EXPECT_EQ(question.contentsMargins(), QMargins(17, 17, 17, 17));
    EXPECT_EQ(question.iconLabel()->objectName(), "iconTypeLabel");
    EXPECT_EQ(question.iconLabel()->pixmap().size(), QSize(40, 40));
    EXPECT_EQ(question.titleLabel()->objectName(), "titleDialogLabel");
    EXPECT_EQ(question.titleLabel()->text(), "Current resolution not compatible with Lisquel");
    EXPECT_TRUE(question.titleLabel()->wordWrap());
    EXPECT_EQ(question.textLabel()->objectName(), "textDialogLabel");
    EXPECT_EQ(question.textLabel()->text(),
              "Please note that the Lisquel feature is only compatible for 300 dpi resolution.\n"
              "Activating the feature will switch the system to 300 dpi resolution.\n"
              "Would you like to continue ? ");
    EXPECT_EQ(question.cancelButton()->text(), "Cancel");
    EXPECT_EQ(question.continueButton()->text(), "GEN_Continue");
    // Both buttons carry the same object name, so a lookup by name can't tell them apart; the
    // tests reach them through the accessors, and the highlight property marks the one that
    // continues.
    EXPECT_EQ(question.cancelButton()->objectName(), "settingButton");
    EXPECT_EQ(question.continueButton()->objectName(), "settingButton");
    EXPECT_TRUE(question.continueButton()->property("highlight").toBool());
}

// The printer's value is shown without going back; the operator's toggle
// writes.
TEST_F(SecurityBlocksTest, TheErasingSwitchShowsThePrintersValueAndWritesTheOperatorsToggle)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    DigitalScrambling block(handler, nullptr);
    detach(block, handler, DigitalScrambling::_requestedSettings);
    SecuritySignals recorded(block);
    // The repeated true covers a delivery that changes nothing, and the list ends on true so that
    // the first click below is a switch to off.
    for (const bool value : {true, true, false, true}) {
        block.GetGDigitalScrambling(*boolValue<GDigitalScramblingSettingInfos>(value));
        EXPECT_EQ(block.erasingCheckBox()->isChecked(), value);
    }
    // One check after the loop covers the four deliveries, since the recorder keeps adding until
    // it is taken.
    EXPECT_TRUE(recorded.take().isEmpty());
    block.erasingCheckBox()->click();
    EXPECT_EQ(recorded.take(), QStringList{"SetGDigitalScrambling(false)"});
    block.erasingCheckBox()->click();
    EXPECT_EQ(recorded.take(), QStringList{"SetGDigitalScrambling(true)"});
}

// Switching on at 300 dpi (or before any resolution) writes at once;
// switching off always does; at another resolution the dialog asks first.
TEST_F(SecurityBlocksTest, TheLisquelSwitchAsksBeforeChangingTheResolution)
{
    // `dpi` is the resolution's enum value, with -1 for no delivery at all. In the rows with a
    // dialog `sent` is empty: the click itself must write neither the resolution nor the masking.
    const struct
    {
        int dpi;
        bool startOn;
        bool dialog;
        QStringList sent;
    } cases[] = {
        {1, false, false, {"SetLisquel(true)"}},
        {-1, false, false, {"SetLisquel(true)"}},
        {1, true, false, {"SetLisquel(false)"}},
        {3, true, false, {"SetLisquel(false)"}},
        {3, false, true, {}},
        {2, false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dpi) + (c.startOn ? " on" : " off"));
        const auto block = detachedLisquel(c.dpi);
        // The starting state is delivered before the recorder exists. For {3, true} the box is on
        // at another resolution, and the click then sends SetLisquel(false) with no dialog; for
        // {3, false} the click opens one dialog and sends nothing.
        block->GetLisquel(*boolValue<LisquelSettingInfos>(c.startOn));
        SecuritySignals recorded(*block);
        block->lisquelCheckBox()->click();
        EXPECT_EQ(recorded.take(), c.sent);
        EXPECT_EQ(shownDialogs(*block), c.dialog ? 1 : 0);
    }
}

TEST_F(SecurityBlocksTest, ContinueSets300DpiThenLisquelCancelSendsNothing)
{
    {
        const auto block = detachedLisquel(3);
        SecuritySignals recorded(*block);
        block->lisquelCheckBox()->click();
        ResolutionControlWidget* question = shownQuestion(*block);
        ASSERT_NE(question, nullptr);
        question->continueButton()->click();
        // The order is part of the check: the resolution goes first, so the printer is told to use
        // 300 dpi before the masking that depends on it is switched on.
        EXPECT_EQ(recorded.take(), (QStringList{"SetResolution(1)", "SetLisquel(true)"}));
        EXPECT_EQ(shownDialogs(*block), 0);
        EXPECT_TRUE(block->lisquelCheckBox()->isChecked());
        // Until now the dialog was just hidden. After this call `question` points to a deleted
        // object and must not be used.
        dropDeleted();
        EXPECT_TRUE(block->findChildren<ResolutionControlWidget*>().isEmpty()) << "the dialog is deleted";
    }
    {
        const auto block = detachedLisquel(3);
        SecuritySignals recorded(*block);
        block->lisquelCheckBox()->click();
        ResolutionControlWidget* question = shownQuestion(*block);
        ASSERT_NE(question, nullptr);
        question->cancelButton()->click();
        EXPECT_TRUE(recorded.take().isEmpty());
        // Cancelling takes the box back to off without a SetLisquel(false): the printer was never
        // told to switch on, so there is nothing to undo there.
        EXPECT_FALSE(block->lisquelCheckBox()->isChecked());
        EXPECT_EQ(shownDialogs(*block), 0);
        dropDeleted();
        EXPECT_TRUE(block->findChildren<ResolutionControlWidget*>().isEmpty());
        // A second try asks again.
        block->lisquelCheckBox()->click();
        // The box was put back to off and the resolution is still 3, so this click is again a
        // switch to on at another resolution and needs a new dialog.
        EXPECT_EQ(shownDialogs(*block), 1);
    }
}

// Without the option the block stays hidden, in the advanced display too;
// the first information that reports it shows the block and asks the value.
TEST_F(SecurityBlocksTest, TheLisquelBlockFollowsTheOptionOfThePrinter)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    QWidget page;
    // The page owns the block and deletes it. The page is also shown, since isVisible() stays
    // false for a child whose window is not.
    auto* block = new LisquelSecurity(handler, &page);
    detach(*block, handler, LisquelSecurity::_requestedSetting);
    page.show();
    SecuritySignals recorded(*block);
    block->GetDeviceInfos(*device(false));
    for (const bool advanced : {true, false}) {
        // A change of display mode must not bring the block up while the option is missing,
        // whichever way the mode goes.
        block->uiAdvancedDisplay(advanced);
        EXPECT_FALSE(block->isVisible());
    }
    block->GetDeviceInfos(*device(true));
    EXPECT_TRUE(block->isVisible());
    // The ask comes from the change from absent to present. The same report a second time is no
    // change, so it must leave the list empty.
    EXPECT_EQ(recorded.take(), QStringList{"AskLisquel"});
    block->GetDeviceInfos(*device(true));
    EXPECT_TRUE(recorded.take().isEmpty()) << "asked once per appearance";
    for (const bool advanced : {true, false}) {
        block->uiAdvancedDisplay(advanced);
        EXPECT_TRUE(block->isVisible());
    }
    block->GetLisquel(*boolValue<LisquelSettingInfos>(true));
    EXPECT_TRUE(block->lisquelCheckBox()->isChecked());
    EXPECT_TRUE(recorded.take().isEmpty()) << "a received value is never written back";
}

// End to end: the printer with the option shows it and its mode; switching
// at 300 dpi reaches the printer; its erasing setting is read and written.
TEST_F(SecurityBlocksTest, EndToEndTheLisquelModeAndTheErasingReachThePrinter)
{
    ASSERT_EQ(nuvemu::ControlChannel::execute(printer(), "raise CFG_LISQ"), "ok");
    // The mode is set in the emulator itself, so a box that becomes checked below shows a value
    // that travelled through the handler.
    printer().update([](nuvemu::PrinterState& s) { s.lisquelMode = "E"; });
    DeviceHandler& handler = handlerOf(kCorvel2);
    ASSERT_TRUE(FunctionalWidget::checkSettingsAvailability(handler, LisquelSecurity::_requestedSetting));
    LisquelSecurity block(handler, nullptr);
    // This block stays connected to the handler. The test asks for the device information alone;
    // the block has to ask for the mode itself once the option is reported, and the wait covers
    // both steps.
    emit block.AskDeviceInfos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.isDisplayable() && block.lisquelCheckBox()->isChecked(); },
                                kHangGuardMs));
    emit block.AskResolution();
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.resolution() == 1; }, kHangGuardMs));

    // Clearing the record after the reading phase leaves in it just the commands that follow, so
    // the two clicks can be compared exactly.
    printer().clearRecord();
    block.lisquelCheckBox()->click();
    // Waiting for the printer to reach "D" before the second click keeps the two writes apart and
    // in order.
    ASSERT_TRUE(QTest::qWaitFor([&] { return printer().state().lisquelMode == "D"; }, kHangGuardMs));
    block.lisquelCheckBox()->click();
    EXPECT_EQ(shownDialogs(block), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return printer().state().lisquelMode == "E"; }, kHangGuardMs));
    std::vector<std::string> written;
    for (const std::string& command : printer().commands()) {
        // rfind with position 0 tests for a prefix without searching further: "Plisq;D" matches at
        // 0, while commands that start otherwise are left out.
        if (command.rfind("Plisq", 0) == 0) {
            written.push_back(command);
        }
    }
    EXPECT_EQ(written, (std::vector<std::string>{"Plisq;D", "Plisq;E"}));

    // The erasing switch written on, then read back from the printer's
    // settings.
    ASSERT_TRUE(FunctionalWidget::checkSettingsAvailability(handler, DigitalScrambling::_requestedSettings));
    DigitalScrambling erasing(handler, nullptr);
    {
        // With the signals blocked the box goes to off without a write, so the click that follows
        // is a switch to on whatever value the box held before.
        const QSignalBlocker blocker(erasing.erasingCheckBox());
        erasing.erasingCheckBox()->setChecked(false);
    }
    erasing.erasingCheckBox()->click();
    {
        // The box is put to off again behind the printer's back. It can then become checked only
        // through a value delivered after the ask, which shows that the printer kept the written
        // one.
        const QSignalBlocker blocker(erasing.erasingCheckBox());
        erasing.erasingCheckBox()->setChecked(false);
    }
    emit erasing.AskGDigitalScrambling();
    ASSERT_TRUE(QTest::qWaitFor([&] { return erasing.erasingCheckBox()->isChecked(); }, kHangGuardMs));
    // Back off for the other tests.
    erasing.erasingCheckBox()->click();
    emit erasing.AskGDigitalScrambling();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !erasing.erasingCheckBox()->isChecked(); }, kHangGuardMs));
}

} // namespace
