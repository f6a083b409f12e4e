// The mechanical tests pages on the emulated printers' real device handlers
// (widgets offscreen): the table of the tests and their confirmations, the
// lists a Rukla shows with the flip-over tests added once, what each test
// sends to the emulator and the outcome it shows, the all-sensors sequence,
// the printer status reset, a test with the laminator fitted, the tests
// without a command list, the card transport block and the tabs.
#include "ButtonDiagWidget.h"
#include "CardTransportation.h"
#include "MechanicalTestsDialogWidget.h"
#include "MechanicalTestsTab.h"
#include "MechanicalTestsWidget.h"

#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "InfosClasses.h"
#include "InfosHandler.h"
#include "NuvQSpinBox.h"
#include "NuvQTabWidget.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/NuvRadialProgress.h>
#include <nuvemu/StatusFlags.h>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTranslator>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using framestest::kDirect;
using framestest::kHangGuardMs;
using T = DeviceHandler;

// A Rukla handler on the direct-to-card emulator (its flip module is
// reported by the default profile).
constexpr framestest::PrinterOf kRukla{"D2T2", static_cast<nuvara_model_e>(36), "Rukla"};

// The start shared by the text keys. The tables below hold only what follows it, such as
// "Motors_FanBtn".
const char* const kPrefix = "QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_";

// A status of a printer that is on, with the named flags ("CFG_FLIP").
std::unique_ptr<StatusInfos> statusWith(std::initializer_list<const char*> flags, bool on = true)
{
    // Each name is looked up and its bit set in the status words, which are then copied field by
    // field; ex[0] to ex[3] become ex1 to ex4. No names give a status without any flag, which
    // still counts as valid.
    nuvemu::StatusWords words;
    for (const char* name : flags) {
        const auto flag = nuvemu::StatusFlags::find(name);
        // An unknown name fails the test but is skipped, so a misspelt flag shows as a clear
        // message and not as a crash on an empty optional.
        EXPECT_TRUE(flag.has_value()) << name;
        if (flag) {
            flag->set(words, true);
        }
    }
    auto owned = std::make_unique<StatusInfos>();
    StatusInfos& status = *owned;
    // The printer counts as on with 1 and as off with 0. The flags do not change with it.
    status._majorState = on ? 1 : 0;
    status._statusValid = true;
    status._status.cfg = words.cfg;
    status._status.inf = words.inf;
    status._status.war = words.war;
    status._status.err = words.err;
    status._status.ex1 = words.ex[0];
    status._status.ex2 = words.ex[1];
    status._status.ex3 = words.ex[2];
    status._status.ex4 = words.ex[3];
    return owned;
}

// The texts come in list order, so comparing the result checks the place of each test as well as
// its presence.
QStringList buttonTexts(const MechanicalTestsWidget& list)
{
    QStringList texts;
    for (const ButtonDiagWidget* button : list.buttons()) {
        texts << button->button()->text();
    }
    return texts;
}

// isHidden() is used and not isVisible(), because most lists here are never shown, and a child of
// a window that is not shown is never visible. isHidden() tells only whether the icon itself was
// hidden. The pictures are compared by their pixels.
bool showsIcon(const ButtonDiagWidget& button, const QPixmap& icon)
{
    return !button.statusIcon()->isHidden() && button.statusIcon()->pixmap().toImage() == icon.toImage();
}

class MechanicalTestsTest : public framestest::FramesTest
{
protected:
    void SetUp() override
    {
        FramesTest::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // Starts each test from the emulator's own answers, before any of them sets a reply.
        printer().resetCommands();
    }
    void TearDown() override
    {
        FramesTest::TearDown();
        printer().resetCommands();
        // GoogleTest runs TearDown even after a fatal assertion, so a laminator fitted by a test
        // that stopped early does not stay for the next one.
        printer().fitModule(1, false);
        printer().fitModule(2, false);
    }
    static nuvemu::Printer& printer() { return emulatorOf(kDirect).printer(); }
    // The status as the printer's status handler hands it to every block
    // bound to it.
    static void publish(DeviceHandler& handler, const StatusInfos& status)
    {
        // The signal is emitted by hand, without asking the emulator, so the status holds exactly
        // the flags given. Tests look at the buttons right after this call and so count on the
        // delivery being immediate.
        emit handler.getInfosHandlerContainer()[GenericInfos::IT_StatusInfos]->newInfos(status);
    }

    // The commands the emulator received that begin with one of `prefixes`.
    static std::vector<std::string> sentWith(std::initializer_list<const char*> prefixes)
    {
        // The result follows the order of the record, not that of the prefixes.
        std::vector<std::string> found;
        for (const std::string& command : printer().commands()) {
            for (const char* prefix : prefixes) {
                if (command.rfind(prefix, 0) == 0) {
                    found.push_back(command);
                    // Without this, a command that begins with two of the prefixes would be listed
                    // twice.
                    break;
                }
            }
        }
        return found;
    }
    // Every motor and sensor test answers "OK", except `failing`.
    static void answerTests(const std::string& failing = {})
    {
        // The handler gets the whole command, so "Sa;o" can fail while the other "Sa" commands
        // pass. `failing` is captured by value because the handler outlives this call. With the
        // default empty text, no real command matches and all of them pass; a later call replaces
        // the handlers of an earlier one.
        for (const char* pattern : {"Mh", "Sa", "Mfan", "Mf", "Mfr", "Mfc"}) {
            printer().setHandler(pattern, [failing](const std::string& command, nuvemu::PrinterState&) {
                return std::string(command == failing ? "ERROR CDE" : "OK");
            });
        }
    }
    // Gives null when the list does not hold the test. Some tests rely on that to check that a
    // button has not been added.
    static ButtonDiagWidget* buttonOf(const MechanicalTestsWidget& list, T::TestsType test)
    {
        for (ButtonDiagWidget* button : list.buttons()) {
            if (button->test() == test) {
                return button;
            }
        }
        return nullptr;
    }
    // Runs the event loop while it waits, which the printer's answers need, and gives false once
    // the guard time is over.
    static bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, kHangGuardMs); }
    // Presses OK in the shown confirmation of `owner`'s tests until `done`.
    static bool confirmUntil(const QWidget& owner, const std::function<bool()>& done)
    {
        // A sequence opens its confirmations one after the other, so the windows are searched
        // again at each poll and not once at the start. The condition is read after the presses,
        // in the same poll.
        return waitFor([&] {
            for (WindowedDialog* window : owner.findChildren<WindowedDialog*>()) {
                // The dialogs of tests whose turn has not come exist too, but hidden. Pressing
                // their OK would start them out of order.
                if (window->isVisible()) {
                    if (auto* dialog = window->findChild<MechanicalTestsDialogWidget*>()) {
                        emit dialog->okButton()->pressed();
                    }
                }
            }
            return done();
        });
    }
};

// The table of the tests, value by value.
TEST_F(MechanicalTestsTest, EveryTestHasItsTextNamesAndConfirmation)
{
    // The three cases of the confirmation: on no page, on both pages tried, or on the laminator
    // page alone. Only the flip-over and heat roller motors use the last one.
    enum Dialog
    {
        No,
        Yes,
        Lam // on laminator pages only
    };
    const struct
    {
        // The number behind the enumerator, written out so that inserting or reordering tests is
        // noticed.
        int value;
        T::TestsType test;
        const char* suffix;
        const char* english;
        const char* buttonName;
        const char* blockName;
        Dialog dialog;
    } rows[] = {
        {0, T::BottomFanMotor, "Laminator_BottomFanTitle", "Bottom fan", "bottomFanMotorButton",
         "diagWidgetBottomFanMotor", Yes},
        {1, T::CardTransportMotor, "Motors_CardTransportBtn", "Card transport", "cardTransportMotorButton",
         "diagWidgetCardTransportationMotor", No},
        {2, T::CardsFeederMotor, "Motors_CardsFeederBtn", "Cards feeder", "cardsFeederMotorButton",
         "diagWidgetCardsFeederMotor", Yes},
        {3, T::FlipOverMotor, "Motors_FlipOverBtn", "Flip-over", "flipOverMotorButton",
         "diagWidgetFlipOverMotor", Lam},
        {4, T::FlipOverRollersMotor, "Motors_FlipOverRollersBtn", "Flip-over rollers",
         "flipOverRollersMotorButton", "diagWidgetFlipOverRollersMotor", No},
        {5, T::FanMotor, "Motors_FanBtn", "Fan", "fanMotorButton", "diagWidgetFanMotor", No},
        {6, T::PrintHeadFanMotor, "Motors_PrintheadFanBtn", "Printhead fan", "printHeadFanMotorButton",
         "diagWidgetPrintHeadFanMotor", No},
        {7, T::HeatRollerMotor, "Motors_HeatRollerBtn", "Heat roller up and down", "heatRollerMotorButton",
         "diagWidgetHeatRollerMotor", Lam},
        {8, T::HeaterFanMotor, "Laminator_HeaterFanTitle", "Heater fan", "heaterFanMotorButton",
         "diagWidgetHeaterFanMotor", Yes},
        {9, T::ManualFeederMotor, "Motors_ManualFeederBtn", "Manual feeder", "manualFeederMotorButton",
         "diagWidgetManualFeederMotor", No},
        {10, T::MediumFanMotor, "Motors_MediumFanBtn", "Medium fans", "mediumFanMotorButton",
         "diagWidgetMediumFanMotorButton", No},
        {11, T::RibbonBrakeMotor, "Laminator_RibbonRotationBrakeTitle", "Film rotation brake",
         "ribbonBrakeMotorButton", "diagWidgetRibbonBrakeMotor", Yes},
        {12, T::RotationRibbonMotor, "Motors_RotationRibbonBtn", "Rotation ribbon",
         "rotationRibbonMotorButton", "diagWidgetRotationRibbonMotor", Yes},
        {13, T::RibbonPullMotor, "Laminator_RibbonRotationPullTitle", "Film rotation pull",
         "ribbonPullMotorButton", "diagWidgetRibbonPullMotor", Yes},
        {14, T::TopFanMotor, "Laminator_TopFanTitle", "Top fan", "topFanMotorButton", "diagWidgetTopFanMotor",
         Yes},
        {15, T::UpAndDownMotor, "Motors_UpAndDownBtn", "Print head up and down", "upAndDownMotorButton",
         "diagWidgetUpAndDownMotorMotor", No},
        {16, T::AllSensors, "Sensors_AllSensorsBtn", "All sensors", "allSensorsButton",
         "diagWidgetAllSensors", No},
        {17, T::BlackMarkSensors, "Laminator_BlackMarkTitle", "Black mark", "blackMarkSensorsButton",
         "diagWidgetBlackMarkSensors", No},
        {18, T::HeatRollerSensors, "Sensors_UpAndDownBtn", "Up and down", "heatRollerSensorsButton",
         "diagWidgetHeatRollerSensors", No},
        {19, T::CardExitSensors, "Laminator_CardExitTitle", "Card exit", "cardExitSensorsButton",
         "diagWidgetCardExitSensors", Yes},
        {20, T::CardsFeederSensors, "Sensors_CardsFeederBtn", "Cards feeder", "cardsFeederSensorsButton",
         "diagWidgetCardsFeederSensors", Yes},
        {21, T::CardFlipExitSensors, "Laminator_FlipCardExitTitle", "Flip card exit",
         "cardFlipExitSensorsButton", "diagWidgetCardFlipExitSensors", Yes},
        {22, T::CardTransportSensors, "Sensors_CardTransportBtn", "Card transport",
         "cardTransportSensorsButton", "diagWidgetCardTransportSensors", Yes},
        {23, T::ClearFilmTransportSensors, "Sensors_ClearTransportBtn", "Clear film transport",
         "clearFilmTransportSensorsButton", "diagWidgetClearFilmTransportSensors", Yes},
        {24, T::ColorSensors, "Sensors_ColorBtn", "Color", "colorSensorsButton", "diagWidgetColorSensors",
         Yes},
        {25, T::ContactPositionSensors, "Sensors_ContactPositionBtn", "Contact station position",
         "contactPositionSensorsButton", "diagWidgetContactPositionSensors", No},
        {26, T::CoverSensors, "Sensors_CoverBtn", "Cover", "coverSensorsButton", "diagWidgetCoverSensors",
         Yes},
        {27, T::FeederOpenSensors, "Sensors_FeederOpenBtn", "Feeder open", "feederOpenSensorsButton",
         "diagWidgetFeederOpenSensors", No},
        {28, T::FeederPositionSensors, "Sensors_FeederPositionBtn", "Feeder position",
         "feederPositionSensorsButton", "diagWidgetFeederPositionSensors", No},
        {29, T::FlipOverSensors, "Sensors_FlipOverBtn", "Flip-over", "flipOverSensorsButton",
         "diagWidgetFlipOverSensors", No},
        {30, T::FullHopperSensors, "Sensors_FullHopperBtn", "Full hopper", "fullHopperSensorsButton",
         "diagWidgetFullHopperSensors", Yes},
        {31, T::KeySensors, "Sensors_LockBtn", "Lock key", "keySensorsButton", "diagWidgetKeySensors", No},
        {32, T::LamCoverSensors, "Sensors_CoverBtn", "Cover", "lamCoverSensorsButton",
         "diagWidgetLamCoverSensors", Yes},
        {33, T::LowCardFeederSensors, "Sensors_LowCardBtn", "Low-card feeder", "lowCardFeederSensorsButton",
         "diagWidgetLowCardFeederSensors", Yes},
        {34, T::MagHeadPositionSensors, "Sensors_MagPositionBtn", "Magnetic head position",
         "magHeadPositionSensorsButton", "diagWidgetMagHeadPositionSensors", No},
        {35, T::ManualFeederSensors, "Sensors_ManualFeederBtn", "Manual feeder", "manualFeederSensorsButton",
         "diagWidgetManualFeederSensors", No},
        {36, T::RejectBoxSensors, "Sensors_RejectBoxBtn", "Reject box", "rejectBoxSensorsButton",
         "diagWidgetRejectBoxSensors", Yes},
        {37, T::RibbonBrakeSensors, "Laminator_RibbonRotationBrakeTitle", "Film rotation brake",
         "ribbonBrakeSensorsButton", "diagWidgetRibbonBrakeSensors", No},
        {38, T::RibbonPullSensors, "Laminator_RibbonRotationPullTitle", "Film rotation pull",
         "ribbonPullSensorsButton", "diagWidgetRibbonPullSensors", No},
        {39, T::RotationRibbonSensors, "Sensors_RotationRibbonBtn", "Rotation ribbon",
         "rotationRibbonSensorsButton", "diagWidgetRotationRibbonSensors", Yes},
        {40, T::SynchCardSensors, "CardTransportTitle", "Card transport", "synchCardSensorsButton",
         "diagWidgetSynchCardSensors", Yes},
        {41, T::UpAndDownSensors, "Sensors_UpAndDownBtn", "Up and down", "upAndDownSensorsButton",
         "diagWidgetUpAndDownSensors", Yes},
        {42, T::CardTransportRunTest, "CardTransport_RunBtn", "Run test", "runTestButton",
         "diagWidgetRunTestButton", Yes},
    };
    // Both sizes are checked, the real table here and the rows below. A test added to the table
    // without a row here then fails, instead of going untested.
    ASSERT_EQ(ButtonDiagWidget::testTable().size(), 43);
    for (const QPixmap& icon :
         {ButtonDiagWidget::greyIcon(), ButtonDiagWidget::greenTick(), ButtonDiagWidget::redCross()}) {
        EXPECT_EQ(icon.size(), QSize(24, 24));
    }
    ASSERT_EQ(std::size(rows), 43u);
    DeviceHandler& handler = handlerOf(kRukla);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        // A shifted enumerator stops the test here, since the rows after it would be compared with
        // the wrong texts.
        ASSERT_EQ(static_cast<int>(row.test), row.value);
        const DiagTestEntry* entry = ButtonDiagWidget::entryOf(row.test);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->test, row.test);
        EXPECT_EQ(std::string(entry->key), std::string(kPrefix) + row.suffix);
        // The same test is built once for each page, since the page can decide whether it has a
        // confirmation.
        for (const ButtonDiagWidget::PageID page :
             {ButtonDiagWidget::Printer, ButtonDiagWidget::LaminationModule1}) {
            ButtonDiagWidget block(handler, nullptr, row.test, page);
            ASSERT_NE(block.button(), nullptr);
            EXPECT_EQ(block.button()->text(), QString::fromUtf8(row.english));
            EXPECT_EQ(block.button()->objectName(), row.buttonName);
            EXPECT_EQ(block.objectName(), row.blockName);
            EXPECT_TRUE(block.button()->property("settingButton").toBool());
            EXPECT_FALSE(block.button()->isEnabled());
            // QWIDGETSIZE_MAX is the maximum that Qt gives a widget by default, so no limit has
            // been set on the button.
            EXPECT_EQ(block.button()->maximumWidth(), QWIDGETSIZE_MAX)
                << "as wide as its text in any language";
            EXPECT_EQ(block.displayLevel(), 1);
            EXPECT_EQ(block.statusIcon()->objectName(), "currentState");
            EXPECT_TRUE(showsIcon(block, ButtonDiagWidget::greyIcon()));
            EXPECT_EQ(block.busyIndicator()->objectName(), "progressState");
            EXPECT_TRUE(block.busyIndicator()->isHidden());
            // For the flip-over motor, row 3, this gives false on the printer page and true on the
            // laminator page. For the bottom fan, row 0, it is true on both.
            const bool dialog = row.dialog == Yes || (row.dialog == Lam && page != ButtonDiagWidget::Printer);
            EXPECT_EQ(block.dialog() != nullptr, dialog) << "page " << page;
            EXPECT_EQ(block.dialogWindow() != nullptr, dialog);
        }
    }
    // The values just outside both ends of the table, since 42 is the last one, and one far
    // beyond. Building the block must still work, but it has no button, so code that receives such
    // a block must not use button().
    for (const int outside : {-1, 43, 100}) {
        ButtonDiagWidget block(handler, nullptr, static_cast<T::TestsType>(outside),
                               ButtonDiagWidget::Printer);
        EXPECT_EQ(block.button(), nullptr) << outside;
        EXPECT_EQ(ButtonDiagWidget::entryOf(static_cast<T::TestsType>(outside)), nullptr);
    }
}

// The confirmation texts, test by test, with the three that follow the
// hardware family or the model, and their English.
TEST_F(MechanicalTestsTest, TheConfirmationTextOfEachTest)
{
    const char* const w47Feeder =
        "In order to run the test correctly, please:\n"
        "1. Start with cards in the printer feeder.\n"
        "2. Wait for the LED to flash before removing the cards from the printer feeder.\n"
        "3. Wait for the LED to flash again to put the cards back in the printer feeder.";
    const char* const w47Cover = "In order to run the test correctly, please:\n"
                                 "1. Start by closing the printer cover.\n"
                                 "2. Wait for the LED to flash before opening the printer cover.\n"
                                 "3. Wait for LED to flash again to close the printer cover.";
    const char* const closeCover = "Please close the printer cover before running the test.";
    const char* const removeCard =
        "Please remove the cards from the printer feeder and close the printer cover "
        "before running the test.";
    const char* const lateralDoor = "Please close the laminator lateral door before running the test.";
    const char* const removeFilm =
        "Please remove the lamination film and close the lamination module cover before "
        "running the test.";
    const char* const feedFeeder =
        "Please insert cards in the printer feeder and close the printer cover before "
        "running the test.";
    const nuvara_model_e other = NUVARA_MODEL_CORVEL_2;
    // With family 0 the cards feeder sensors give the "RemoveCard" text for this model and
    // "FeedFeeder" for `other`. This is the case where the model alone decides.
    const nuvara_model_e flex = static_cast<nuvara_model_e>(24);
    const struct
    {
        T::TestsType test;
        // Only three tests are tried with a family other than 0: the cards feeder, cover and
        // low-card feeder sensors. The cards feeder sensors, for example, give "RemoveCardW47" for
        // 2, "RemoveCard" for 1 and "FeedFeeder" for 3.
        int family;
        nuvara_model_e model;
        const char* suffix; // null: no confirmation
        const char* english;
    } cases[] = {
        {T::BottomFanMotor, 0, other, "CloseCover_ModalText", closeCover},
        {T::HeaterFanMotor, 0, other, "CloseCover_ModalText", closeCover},
        {T::TopFanMotor, 0, other, "CloseCover_ModalText", closeCover},
        {T::UpAndDownSensors, 0, other, "CloseCover_ModalText", closeCover},
        {T::CardsFeederMotor, 0, other, "RemoveCard_ModalText", removeCard},
        {T::FlipOverMotor, 0, other, "Laminator_CloseLateralDoor_ModalText", lateralDoor},
        {T::HeatRollerMotor, 0, other, "Laminator_CloseLateralDoor_ModalText", lateralDoor},
        {T::RibbonBrakeMotor, 0, other, "Laminator_RemoveFilmModalText", removeFilm},
        {T::RibbonPullMotor, 0, other, "Laminator_RemoveFilmModalText", removeFilm},
        {T::RotationRibbonMotor, 0, other, "RemoveRibbon_ModalText",
         "Please remove the ribbon and close the printer cover before running the test."},
        {T::CardExitSensors, 0, other, "FeedFeeder_ModalText", feedFeeder},
        {T::CardFlipExitSensors, 0, other, "FeedFeeder_ModalText", feedFeeder},
        {T::CardTransportSensors, 0, other, "FeedFeeder_ModalText", feedFeeder},
        {T::SynchCardSensors, 0, other, "FeedFeeder_ModalText", feedFeeder},
        {T::CardsFeederSensors, 2, other, "RemoveCardW47_ModalText", w47Feeder},
        {T::CardsFeederSensors, 1, other, "RemoveCard_ModalText", removeCard},
        {T::CardsFeederSensors, 0, flex, "RemoveCard_ModalText", removeCard},
        {T::CardsFeederSensors, 0, other, "FeedFeeder_ModalText", feedFeeder},
        {T::CardsFeederSensors, 3, other, "FeedFeeder_ModalText", feedFeeder},
        {T::ClearFilmTransportSensors, 0, other, "InsertClear_ModalText",
         "Please insert a cassette with retransfer film into the printer before running the test."},
        {T::ColorSensors, 0, other, "InsertColorRibbon_ModalText",
         "Please check that there is a color ribbon in the printer and close the printer cover before "
         "running the "
         "test."},
        {T::CoverSensors, 2, other, "OpenCoverW47_ModalText", w47Cover},
        {T::CoverSensors, 1, other, "OpenCover_ModalText",
         "Please open the printer cover before running the test."},
        {T::FullHopperSensors, 0, other, "RemoveHopperCard_ModalText",
         "Please remove the cards from the hopper before running the test."},
        {T::LamCoverSensors, 0, other, "Laminator_OpenCoverModalText",
         "Please open and close the lamination module cover before running the test."},
        {T::LowCardFeederSensors, 3, other, "FeedFeeder_MinCardNumber_ModalText",
         "Please insert 30 cards (PVC 30 MIL) in the printer feeder and close the printer cover before "
         "running the "
         "test."},
        {T::LowCardFeederSensors, 2, other, "RemoveCard_ModalText", removeCard},
        {T::RejectBoxSensors, 0, other, "RejectBox_ModalText",
         "Please insert 15 cards in the reject box before running the test."},
        {T::RotationRibbonSensors, 0, other, "InsertRibbon_ModalText",
         "Please check that there is a ribbon in the printer and close the printer cover before running the "
         "test."},
        {T::CardTransportRunTest, 0, other, "CardTransport_ModalText",
         "Please make sure to have enough cards in the feeder before starting the test"},
        {T::CardTransportMotor, 0, other, nullptr, nullptr},
        {T::AllSensors, 0, other, nullptr, nullptr},
        {T::FlipOverSensors, 0, other, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.test) + " family " + std::to_string(c.family));
        const char* key = ButtonDiagWidget::dialogTextKey(c.test, c.family, c.model);
        if (c.suffix == nullptr) {
            EXPECT_EQ(key, nullptr);
            // Leaves before the key is turned into a std::string, which must not be built from a
            // null pointer.
            continue;
        }
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(std::string(key), std::string(kPrefix) + c.suffix);
        // When Qt finds no translation it returns the key itself, so this comparison also fails
        // for a text missing from the English catalogue or filed under another context.
        EXPECT_EQ(QCoreApplication::translate("MechanicalTestsDialogWidget", key),
                  QString::fromUtf8(c.english));
    }
}

// The dialog of a test: its title in the right context, its text, the
// laminator note of the card transport tests, and its buttons.
TEST_F(MechanicalTestsTest, TheConfirmationDialog)
{
    DeviceHandler& handler = handlerOf(kRukla);
    const struct
    {
        T::TestsType test;
        const char* title;
        // The title does not decide this: the third case is also called "Card transport", yet it
        // never shows the note.
        bool laminatorNote;
    } cases[] = {
        {T::CardTransportSensors, "Card transport", true},
        {T::CardTransportRunTest, "Card transport", true},
        {T::SynchCardSensors, "Card transport", false},
        {T::CoverSensors, "Cover", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.test);
        ButtonDiagWidget block(handler, nullptr, c.test, ButtonDiagWidget::Printer);
        // Fetched from a block on the printer page, so the four tests must be ones that have a
        // confirmation there.
        MechanicalTestsDialogWidget* dialog = block.dialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), "mechanicalTestsDialog");
        EXPECT_EQ(dialog->width(), 580);
        EXPECT_EQ(dialog->titleLabel()->text(), c.title);
        EXPECT_EQ(dialog->titleLabel()->objectName(), "titleDialogLabel");
        EXPECT_EQ(dialog->textLabel()->objectName(), "textDialogLabel");
        // Only its presence is checked here; the wording has its own test above.
        EXPECT_FALSE(dialog->textLabel()->text().isEmpty());
        EXPECT_EQ(dialog->okButton()->text(), "OK");
        EXPECT_EQ(dialog->okButton()->objectName(), "retryButton");
        EXPECT_TRUE(dialog->okButton()->property("highlight").toBool());
        EXPECT_EQ(dialog->cancelButton()->text(), "Cancel");
        EXPECT_EQ(dialog->cancelButton()->objectName(), "exitButton");
        EXPECT_FALSE(dialog->cancelButton()->property("highlight").toBool());
        EXPECT_TRUE(dialog->laminatorNote()->isHidden());
        // The status object is a temporary that lives until the end of this statement, so the
        // dialog may use it during the call only.
        dialog->GetStatusInfos(*statusWith({"CFG_LAMINATOR"}));
        EXPECT_EQ(!dialog->laminatorNote()->isHidden(), c.laminatorNote);
        // The note must go again when the laminator does. A dialog that only ever showed it would
        // pass the check before and fail here.
        dialog->GetStatusInfos(*statusWith({}));
        EXPECT_TRUE(dialog->laminatorNote()->isHidden());
    }
}

// A Rukla's lists, and the tests of the optional modules added at their
// places by the first status that reports the module, once.
TEST_F(MechanicalTestsTest, ARuklaListsItsTestsAndTheOptionalOnesOnce)
{
    DeviceHandler& handler = handlerOf(kRukla);
    // Both lists are bound to the same handler, so each status published below reaches the two of
    // them.
    MechanicalTestsWidget motors(handler, MechanicalTestsWidget::Motors, ButtonDiagWidget::Printer, nullptr);
    MechanicalTestsWidget sensors(handler, MechanicalTestsWidget::Sensors, ButtonDiagWidget::Printer,
                                  nullptr);
    EXPECT_EQ(motors.objectName(), "motorsTestsWidget");
    EXPECT_EQ(sensors.objectName(), "sensorsAdjustementWidget");
    EXPECT_EQ(motors.listTitle()->titleLabel()->text(), "Motors");
    EXPECT_EQ(sensors.listTitle()->titleLabel()->text(), "Sensor adjustments");
    EXPECT_EQ(motors.resetButton()->objectName(), "resetButton");
    EXPECT_EQ(motors.resetButton()->toolTip(), "Printer status reset");
    // Before any status, the list holds only the tests that the model always has. The flip-over
    // ones are missing although the emulated printer has the module.
    EXPECT_EQ(buttonTexts(motors), (QStringList{"Card transport", "Print head up and down", "Rotation ribbon",
                                                "Fan", "Cards feeder"}));
    EXPECT_EQ(buttonTexts(sensors),
              (QStringList{"All sensors", "Card transport", "Cards feeder", "Cover", "Up and down",
                           "Full hopper", "Low-card feeder", "Rotation ribbon", "Color"}));

    // No module: nothing added, and nothing marked as added.
    publish(handler, *statusWith({}));
    publish(handler, *statusWith({}));
    // A status without modules must not use up the single addition. If it did, the flip-over tests
    // would never come with the next status.
    EXPECT_EQ(motors.buttons().size(), 5);

    const auto flip = statusWith({"CFG_FLIP", "CFG_MAGNETIC", "CFG_SMART"});
    // The flip status is delivered four times in all. The motors must go from 5 to 7 and the
    // sensors from 9 to 10 at the first, and stay there.
    for (int pass = 0; pass < 2; ++pass) {
        publish(handler, *flip);
        publish(handler, *flip);
        // The two motor tests go between "Rotation ribbon" and "Fan", not to the end, while the
        // sensor test below comes last.
        EXPECT_EQ(buttonTexts(motors),
                  (QStringList{"Card transport", "Print head up and down", "Rotation ribbon", "Flip-over",
                               "Flip-over rollers", "Fan", "Cards feeder"}))
            << pass;
        // The Rukla has no encoder tests: only the flip-over sensor comes.
        EXPECT_EQ(buttonTexts(sensors),
                  (QStringList{"All sensors", "Card transport", "Cards feeder", "Cover", "Up and down",
                               "Full hopper", "Low-card feeder", "Rotation ribbon", "Color", "Flip-over"}))
            << pass;
    }
    // The status that adds a button must also enable it, since no other status is needed to make
    // it usable.
    EXPECT_TRUE(buttonOf(motors, T::FlipOverMotor)->isEnabled());
    EXPECT_EQ(buttonOf(motors, T::FlipOverMotor)->dialog(), nullptr) << "no confirmation on the printer page";
    // A module that goes stays.
    publish(handler, *statusWith({}));
    // Five from the model and the two flip-over tests: buttons are added but not taken out again.
    EXPECT_EQ(motors.buttons().size(), 7);
}

// A Corvel 2 with a contact encoder only: the contact position test comes
// but stays disabled; the magnetic one waits for its module.
TEST_F(MechanicalTestsTest, AContactEncoderAloneLeavesItsTestDisabled)
{
    DeviceHandler& handler = handlerOf(kDirect);
    MechanicalTestsWidget sensors(handler, MechanicalTestsWidget::Sensors, ButtonDiagWidget::Printer,
                                  nullptr);
    // Counted and not written as a number, because only the growth by one matters here, not the
    // length of this model's list.
    const int before = static_cast<int>(sensors.buttons().size());
    publish(handler, *statusWith({"CFG_SMART"}));
    ASSERT_EQ(sensors.buttons().size(), before + 1);
    ButtonDiagWidget* contact = buttonOf(sensors, T::ContactPositionSensors);
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(sensors.buttons().last(), contact) << "at its place: the end of the model's list";
    // Added and enabled are two separate steps: the contact flag alone brings the button but
    // leaves it disabled.
    EXPECT_FALSE(contact->isEnabled());
    EXPECT_EQ(buttonOf(sensors, T::MagHeadPositionSensors), nullptr);
    publish(handler, *statusWith({"CFG_SMART", "CFG_MAGNETIC"}));
    ASSERT_NE(buttonOf(sensors, T::MagHeadPositionSensors), nullptr);
    // With both flags the magnetic test appears and can be used at once, so it does not share the
    // restriction checked above.
    EXPECT_TRUE(buttonOf(sensors, T::MagHeadPositionSensors)->isEnabled());
    // The printer off disables every test and greys it.
    publish(handler, *statusWith({}, false));
    for (const ButtonDiagWidget* button : sensors.buttons()) {
        // Covers the tests of the model and the added ones alike, as the loop runs over the whole
        // list after both additions.
        EXPECT_FALSE(button->isEnabled()) << button->test();
    }
    EXPECT_FALSE(sensors.resetButton()->isEnabled());
}

// "Card transport": "Mc;+;2000" reaches the printer; its answer decides the
// icon.
TEST_F(MechanicalTestsTest, CardTransportSendsItsCommandAndShowsTheAnswer)
{
    DeviceHandler& handler = handlerOf(kRukla);
    const struct
    {
        const char* answer;
        bool passed;
    } cases[] = {{"OK", true}, {"ERROR CDE", false}};
    // Each case builds a new list, so the icon starts grey and cannot still show the result of the
    // case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        printer().setReply("Mc", c.answer);
        printer().clearRecord();
        MechanicalTestsWidget motors(handler, MechanicalTestsWidget::Motors, ButtonDiagWidget::Printer,
                                     nullptr);
        // A new list has its tests disabled; the first status of a printer that is on enables
        // them.
        publish(handler, *statusWith({}));
        ButtonDiagWidget* transport = buttonOf(motors, T::CardTransportMotor);
        ASSERT_TRUE(transport->isEnabled());
        QTest::mouseClick(transport->button(), Qt::LeftButton);
        // Read straight after the click, before the event loop runs, so the printer's answer
        // cannot have ended the test yet. The button and the reset stay disabled meanwhile, which
        // keeps a second command from starting.
        EXPECT_TRUE(transport->busy());
        EXPECT_FALSE(transport->isEnabled());
        EXPECT_FALSE(transport->busyIndicator()->isHidden());
        EXPECT_FALSE(motors.resetButton()->isEnabled());
        const QPixmap expected = c.passed ? ButtonDiagWidget::greenTick() : ButtonDiagWidget::redCross();
        // The answer needs the event loop, which this wait runs.
        ASSERT_TRUE(waitFor([&] { return !transport->busy(); }));
        EXPECT_TRUE(showsIcon(*transport, expected));
        EXPECT_TRUE(transport->busyIndicator()->isHidden());
        EXPECT_TRUE(transport->isEnabled());
        EXPECT_TRUE(motors.resetButton()->isEnabled());
        // Exactly one command: the disabled button let nothing more through, and a failed answer
        // does not cause a second try.
        EXPECT_EQ(sentWith({"Mc;"}), std::vector<std::string>{"Mc;+;2000"});
    }
}

// "Print head up and down": down, the 2000 ms gap on the manager's clock,
// then up.
TEST_F(MechanicalTestsTest, PrintHeadUpAndDownSendsDownThenUp)
{
    // Both "Mh" commands need the answer "OK" for the tick below.
    answerTests();
    DeviceHandler& handler = handlerOf(kRukla);
    MechanicalTestsWidget motors(handler, MechanicalTestsWidget::Motors, ButtonDiagWidget::Printer, nullptr);
    publish(handler, *statusWith({}));
    ButtonDiagWidget* head = buttonOf(motors, T::UpAndDownMotor);
    QTest::mouseClick(head->button(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !head->busy(); }));
    EXPECT_TRUE(showsIcon(*head, ButtonDiagWidget::greenTick()));
    // The order matters as much as the content: "-" must be sent before "+".
    EXPECT_EQ(sentWith({"Mh"}), (std::vector<std::string>{"Mh;-", "Mh;+"}));
    const std::vector<nuvcore::Clock::duration> pauses = clock_.pauses();
    // The pauses are recorded by the test clock, which does not really wait. Exactly one of 2000
    // ms is expected; pauses of other lengths are allowed, since other code may use the same
    // clock.
    EXPECT_EQ(std::count(pauses.begin(), pauses.end(), std::chrono::milliseconds(2000)), 1);
}

// A test with a confirmation runs only after OK; Cancel sends nothing.
TEST_F(MechanicalTestsTest, AConfirmedTestRunsOnOkOnly)
{
    answerTests();
    DeviceHandler& handler = handlerOf(kRukla);
    MechanicalTestsWidget motors(handler, MechanicalTestsWidget::Motors, ButtonDiagWidget::Printer, nullptr);
    publish(handler, *statusWith({}));
    ButtonDiagWidget* feeder = buttonOf(motors, T::CardsFeederMotor);
    ASSERT_NE(feeder->dialog(), nullptr);
    // With a confirmation the click only opens the window; the command waits for OK.
    QTest::mouseClick(feeder->button(), Qt::LeftButton);
    ASSERT_TRUE(feeder->dialogWindow()->isVisible());
    EXPECT_TRUE(feeder->dialogWindow()->isModal());
    // The button's signal is emitted directly, so the dialog reacts within this statement and the
    // checks after it need no wait.
    emit feeder->dialog()->cancelButton()->pressed();
    EXPECT_FALSE(feeder->dialogWindow()->isVisible());
    EXPECT_FALSE(feeder->busy());
    // Cancelling must leave the test ready to be started again, with the same dialog.
    QTest::mouseClick(feeder->button(), Qt::LeftButton);
    emit feeder->dialog()->okButton()->pressed();
    EXPECT_FALSE(feeder->dialogWindow()->isVisible());
    ASSERT_TRUE(waitFor([&] { return !feeder->busy(); }));
    EXPECT_TRUE(showsIcon(*feeder, ButtonDiagWidget::greenTick()));
    // One pair of commands after two clicks: the cancelled click sent nothing, and the confirmed
    // one ran once.
    EXPECT_EQ(sentWith({"Mf;"}), (std::vector<std::string>{"Mf;-", "Mf;!"}));
}

// "All sensors" with the cover test failing: the cover and "All sensors"
// show the red cross, every other step its tick; a second sequence starts
// again from passed.
TEST_F(MechanicalTestsTest, AllSensorsWithOneFailingStep)
{
    // Only the exact command of the cover test fails.
    answerTests("Sa;o");
    DeviceHandler& handler = handlerOf(kRukla);
    MechanicalTestsWidget sensors(handler, MechanicalTestsWidget::Sensors, ButtonDiagWidget::Printer,
                                  nullptr);
    // The flip flag adds the flip-over sensor, so the list holds nine steps beside "All sensors"
    // itself.
    publish(handler, *statusWith({"CFG_FLIP"}));
    ButtonDiagWidget* all = buttonOf(sensors, T::AllSensors);
    QTest::mouseClick(all->button(), Qt::LeftButton);
    EXPECT_TRUE(sensors.sequenceRunning());
    EXPECT_FALSE(sensors.resetButton()->isEnabled());
    // Some steps wait for their OK, so the sequence would stand still without the presses. It ends
    // when "All sensors" is no longer busy, which comes after its last step.
    ASSERT_TRUE(confirmUntil(sensors, [&] { return !all->busy(); }));
    EXPECT_FALSE(sensors.sequenceRunning());
    EXPECT_TRUE(sensors.resetButton()->isEnabled());
    EXPECT_TRUE(showsIcon(*all, ButtonDiagWidget::redCross()));
    for (const ButtonDiagWidget* step : sensors.buttons()) {
        // "All sensors" is in the same list as its steps, and its own cross has already been
        // checked.
        if (step == all) {
            continue;
        }
        SCOPED_TRACE(step->test());
        EXPECT_TRUE(showsIcon(*step, step->test() == T::CoverSensors ? ButtonDiagWidget::redCross()
                                                                     : ButtonDiagWidget::greenTick()));
        EXPECT_TRUE(step->isEnabled());
    }
    // The commands follow the order of the buttons, from "Card transport" (p) to "Flip-over"
    // (flip). "Sa;o" is third and fails, yet the six after it are still sent.
    EXPECT_EQ(sentWith({"Sa;"}), (std::vector<std::string>{"Sa;p", "Sa;f", "Sa;o", "Sa;d", "Sa;A", "Sa;n",
                                                           "Sa;r", "Sa;c", "Sa;flip"}));

    // Every step passes now; the cover's own button still runs on its own.
    answerTests();
    printer().clearRecord();
    QTest::mouseClick(all->button(), Qt::LeftButton);
    ASSERT_TRUE(confirmUntil(sensors, [&] { return !all->busy(); }));
    // The failure of the first run must not be carried over: the result of a sequence is built
    // from its own steps only.
    EXPECT_TRUE(showsIcon(*all, ButtonDiagWidget::greenTick()));
    EXPECT_EQ(sentWith({"Sa;"}).size(), 9u);
}

// Cancel in a step's confirmation skips it: the sequence goes on, the
// skipped test keeps its icon and does not count.
TEST_F(MechanicalTestsTest, ACancelledStepIsSkipped)
{
    answerTests();
    DeviceHandler& handler = handlerOf(kRukla);
    MechanicalTestsWidget sensors(handler, MechanicalTestsWidget::Sensors, ButtonDiagWidget::Printer,
                                  nullptr);
    publish(handler, *statusWith({}));
    // The status carried no flip flag, so this sequence has eight steps.
    ButtonDiagWidget* all = buttonOf(sensors, T::AllSensors);
    ButtonDiagWidget* transport = buttonOf(sensors, T::CardTransportSensors);
    QTest::mouseClick(all->button(), Qt::LeftButton);
    // The card transport is the first step with a confirmation. It is awaited alone because
    // confirmUntil would press its OK.
    ASSERT_TRUE(waitFor([&] { return transport->dialogWindow()->isVisible(); }));
    emit transport->dialog()->cancelButton()->pressed();
    ASSERT_TRUE(confirmUntil(sensors, [&] { return !all->busy(); }));
    EXPECT_TRUE(showsIcon(*all, ButtonDiagWidget::greenTick()));
    // Grey and not a cross: a skipped step has no result, and so it does not spoil the tick of
    // "All sensors".
    EXPECT_TRUE(showsIcon(*transport, ButtonDiagWidget::greyIcon()));
    const std::vector<std::string> sent = sentWith({"Sa;"});
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Sa;p"), 0);
    // Eight steps less the cancelled one.
    EXPECT_EQ(sent.size(), 7u);
    // The skipped button runs its test when pressed later.
    printer().clearRecord();
    // The cancelling belonged to that sequence alone. Pressed by itself, the test asks again and
    // sends its one command.
    QTest::mouseClick(transport->button(), Qt::LeftButton);
    emit transport->dialog()->okButton()->pressed();
    ASSERT_TRUE(waitFor([&] { return !transport->busy(); }));
    EXPECT_EQ(sentWith({"Sa;"}), std::vector<std::string>{"Sa;p"});
}

// A sequence on a list whose tests are all disabled ends at once with the
// tick.
TEST_F(MechanicalTestsTest, ASequenceWithoutEnabledStepsEndsAtOnce)
{
    DeviceHandler& handler = handlerOf(kRukla);
    MechanicalTestsWidget sensors(handler, MechanicalTestsWidget::Sensors, ButtonDiagWidget::Printer,
                                  nullptr);
    ButtonDiagWidget* all = buttonOf(sensors, T::AllSensors);
    // No status was published, so all the tests of the list are still disabled. Only "All sensors"
    // is enabled, by hand, so that it can be clicked.
    all->setButtonEnabled(true);
    QTest::mouseClick(all->button(), Qt::LeftButton);
    // Checked without any wait: with no step to run, the sequence must end within the click, or
    // the button would stay busy with no answer to free it.
    EXPECT_FALSE(all->busy());
    EXPECT_FALSE(sensors.sequenceRunning());
    // The result starts as passed and only a failed step changes it, so a sequence with no step
    // ends with the tick.
    EXPECT_TRUE(showsIcon(*all, ButtonDiagWidget::greenTick()));
    EXPECT_TRUE(all->isEnabled());
    EXPECT_TRUE(sentWith({"Sa;"}).empty());
}

// The printer status reset: "Scs", every test disabled and grey until the
// answer, then every test enabled (also those the status left disabled).
TEST_F(MechanicalTestsTest, TheStatusResetDisablesEveryTestUntilItsAnswer)
{
    DeviceHandler& handler = handlerOf(kDirect);
    MechanicalTestsWidget sensors(handler, MechanicalTestsWidget::Sensors, ButtonDiagWidget::Printer,
                                  nullptr);
    publish(handler, *statusWith({"CFG_SMART"}));
    // A button the status left disabled is needed here, so that the end of the test can tell
    // "enable all" from "put back as before".
    ASSERT_FALSE(buttonOf(sensors, T::ContactPositionSensors)->isEnabled());
    printer().clearRecord();
    emit sensors.resetButton()->pressed();
    // Looked at before the event loop runs, while the answer to the reset cannot have come yet.
    for (const ButtonDiagWidget* button : sensors.buttons()) {
        EXPECT_FALSE(button->isEnabled()) << button->test();
        EXPECT_TRUE(showsIcon(*button, ButtonDiagWidget::greyIcon()));
    }
    EXPECT_FALSE(sensors.resetButton()->isEnabled());
    // The reset button comes back with the answer, so it marks the end of the operation.
    ASSERT_TRUE(waitFor([&] { return sensors.resetButton()->isEnabled(); }));
    for (const ButtonDiagWidget* button : sensors.buttons()) {
        // Includes the contact position test, which was disabled before the reset.
        EXPECT_TRUE(button->isEnabled()) << button->test();
    }
    EXPECT_EQ(sentWith({"Scs"}), std::vector<std::string>{"Scs"});
}

// With the laminator fitted, a printer test turns the automatic lamination
// off first and puts the saved settings back afterwards.
TEST_F(MechanicalTestsTest, ATestWithTheLaminatorSavesAndRestoresItsSettings)
{
    ASSERT_TRUE(printer().fitModule(1, true));
    // Values other than those a test sends, "R" and "0", so that putting back the saved settings
    // can be told from leaving the temporary ones. Module 1 is at index 0.
    printer().update([](nuvemu::PrinterState& state) {
        state.laminationModules[0].mode = "RV";
        state.laminationModules[0].automatic = "1";
    });
    printer().clearRecord();
    DeviceHandler& handler = handlerOf(kRukla);
    MechanicalTestsWidget motors(handler, MechanicalTestsWidget::Motors, ButtonDiagWidget::Printer, nullptr);
    publish(handler, *statusWith({"CFG_LAMINATOR"}));
    ButtonDiagWidget* transport = buttonOf(motors, T::CardTransportMotor);
    // The handler's own reads of the module's infos apart.
    ASSERT_TRUE(waitFor([&] { return transport->isEnabled(); }));
    printer().clearRecord();
    QTest::mouseClick(transport->button(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !transport->busy(); }));
    EXPECT_TRUE(showsIcon(*transport, ButtonDiagWidget::greenTick()));
    std::vector<std::string> sent;
    for (const std::string& command : printer().commands()) {
        // Keeps the settings read, the settings written and the motor command; other traffic with
        // the printer is left out of the comparison.
        if (command == "Clam;1;Rslam" || command.rfind("Clam;1;Pslam", 0) == 0 ||
            command.rfind("Mc;", 0) == 0) {
            sent.push_back(command);
        }
    }
    // The four steps in order: read "RV" and "1", write "R" and "0" to turn the automatic
    // lamination off, run the motor, write "RV" and "1" back. The read must come first, as the
    // write would overwrite what has to be restored.
    EXPECT_EQ(sent, (std::vector<std::string>{"Clam;1;Rslam", "Clam;1;Pslam;R;0", "Mc;+;2000",
                                              "Clam;1;Pslam;RV;1"}));
    // The commands show what was sent; the emulator's state shows that the module really ended
    // with its first settings.
    const nuvemu::LaminationModule module = printer().state().laminationModules.at(0);
    EXPECT_EQ(module.mode + " " + module.automatic, "RV 1");
}

// A test without a command list sends nothing and shows the red cross, on
// the printer page and on a laminator page; in a sequence the next step
// follows.
TEST_F(MechanicalTestsTest, ATestWithoutCommandsSendsNothingAndFails)
{
    DeviceHandler& handler = handlerOf(kRukla);
    // The test depends on this motor having no commands. Should it get some one day, this stops
    // with a clear reason.
    ASSERT_FALSE(handler.getTestsCommandsMap().contains(T::ManualFeederMotor));
    const struct
    {
        T::TestsType test;
        ButtonDiagWidget::PageID page;
    } cases[] = {
        {T::ManualFeederMotor, ButtonDiagWidget::Printer},
        {T::FanMotor, ButtonDiagWidget::LaminationModule1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.test);
        printer().clearRecord();
        MechanicalTestsWidget list(handler, MechanicalTestsWidget::Motors, ButtonDiagWidget::Printer,
                                   nullptr);
        // The block stands outside the buttons of the list, so it gets its status by a direct
        // call.
        ButtonDiagWidget block(handler, &list, c.test, c.page);
        block.GetStatusInfos(*statusWith({}));
        ASSERT_TRUE(block.isEnabled());
        QTest::mouseClick(block.button(), Qt::LeftButton);
        // The failure is decided within the click. With nothing sent, no answer could come later
        // to end a busy state.
        EXPECT_FALSE(block.busy());
        EXPECT_TRUE(block.isEnabled());
        EXPECT_TRUE(showsIcon(block, ButtonDiagWidget::redCross()));
        EXPECT_FALSE(block.lastResult());
        // Gives a command that was only queued the chance to reach the record before it is
        // checked.
        QCoreApplication::processEvents();
        // "M" covers the motor commands seen in these tests and "Clam" those passed to a
        // lamination module.
        EXPECT_TRUE(sentWith({"M", "Clam"}).empty());
    }

    // A step without commands in a sequence: its cross, the sequence's
    // cross, and the steps after it still run.
    answerTests();
    MechanicalTestsWidget sensors(handler, MechanicalTestsWidget::Sensors, ButtonDiagWidget::Printer,
                                  nullptr);
    publish(handler, *statusWith({}));
    ButtonDiagWidget* all = buttonOf(sensors, T::AllSensors);
    // Built by hand because the lists of this model hold no test without commands. Its parent is
    // the sensors list, which takes the sequence on from it.
    ButtonDiagWidget orphan(handler, &sensors, T::KeySensors, ButtonDiagWidget::Printer);
    orphan.GetStatusInfos(*statusWith({}));
    printer().clearRecord();
    // Handed a step as the page hands one to its own tests.
    orphan.TestCmd(all);
    // No wait here either: the step fails inside the call, and the list must then go on by itself.
    EXPECT_TRUE(showsIcon(orphan, ButtonDiagWidget::redCross()));
    EXPECT_TRUE(sensors.sequenceRunning());
    ASSERT_TRUE(confirmUntil(sensors, [&] { return !sensors.sequenceRunning(); }));
    // "All sensors" was never clicked, yet it was named as the owner of the sequence, so the
    // failed step counts against it although the eight others pass.
    EXPECT_TRUE(showsIcon(*all, ButtonDiagWidget::redCross()));
    // The eight sensor steps of a printer without the flip module, all run after the failed one.
    EXPECT_EQ(sentWith({"Sa;"}).size(), 8u);
}

// The card transport block: 1 to 99 cards, the flip option on dual-sided
// printers only, and the defaults run one card without flip.
TEST_F(MechanicalTestsTest, TheCardTransportBlock)
{
    DeviceHandler& handler = handlerOf(kRukla);
    CardTransportation block(handler, nullptr);
    EXPECT_EQ(block.titleSection()->titleLabel()->text(), "Card transport");
    EXPECT_EQ(block.cardCountBox()->objectName(), "numberOfCardsInserted");
    EXPECT_EQ(block.cardCountBox()->minimum(), 1);
    EXPECT_EQ(block.cardCountBox()->maximum(), 99);
    EXPECT_EQ(block.cardCountBox()->value(), 1);
    EXPECT_EQ(block.flipBox()->objectName(), "testFlipOver");
    EXPECT_TRUE(block.flipContainer()->isHidden());
    // The device information is handed over directly, so the emulated printer, which has a flip
    // module, does not decide what the block shows.
    DeviceInfos infos;
    infos._hasFlip = true;
    block.GetDeviceInfos(infos);
    EXPECT_FALSE(block.flipContainer()->isHidden());
    EXPECT_FALSE(block.flipLabel()->isHidden());
    // Tried in both directions, because the option must also go when a printer without flip takes
    // the place of one with it.
    infos._hasFlip = false;
    block.GetDeviceInfos(infos);
    EXPECT_TRUE(block.flipContainer()->isHidden());

    ButtonDiagWidget* run = block.runButton();
    EXPECT_EQ(run->button()->text(), "Run test");
    EXPECT_EQ(run->dialog()->titleLabel()->text(), "Card transport");
    // The button holds the count and the flip choice used by the run. They must agree with the
    // controls from the start, before the user has touched anything.
    EXPECT_EQ(run->cardCount(), 1);
    EXPECT_FALSE(run->withFlip());
    // Each change of a control must reach the button at once, as nothing is read again when the
    // run starts.
    block.cardCountBox()->setValue(3);
    EXPECT_EQ(run->cardCount(), 3);
    block.flipBox()->click();
    EXPECT_TRUE(run->withFlip());
    // A second click unchecks the box. With the count set back to 1, the run below uses the
    // defaults.
    block.flipBox()->click();
    block.cardCountBox()->setValue(1);

    printer().clearRecord();
    // The button starts disabled like the other tests and needs the status of a printer that is
    // on.
    run->GetStatusInfos(*statusWith({}));
    QTest::mouseClick(run->button(), Qt::LeftButton);
    ASSERT_TRUE(run->dialogWindow()->isVisible());
    emit run->dialog()->okButton()->pressed();
    ASSERT_TRUE(waitFor([&] { return !run->busy(); }));
    EXPECT_TRUE(showsIcon(*run, ButtonDiagWidget::greenTick()));
    // Both prefixes are searched, so the single "Sie" shows one card inserted and also that no
    // "Sfr" was sent.
    EXPECT_EQ(sentWith({"Sie", "Sfr"}), std::vector<std::string>{"Sie"});
}

namespace {

// The longest test name and tab titles of the languages offered, the rest in
// English.
class LongNamesCatalogue : public QTranslator
{
public:
    // Without a loaded file QTranslator reports itself as empty, and Qt does not accept such a
    // translator as installed successfully. The texts here come from code, so it must say
    // otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        // Only the end of the key is compared, and the context is ignored, so the text applies
        // wherever this key is translated.
        if (QByteArray(source).endsWith("_Motors_UpAndDownBtn")) {
            return QString::fromUtf8("Подъем и опускание печатающей головки");
        }
        // The number is the last character of the source text: "Lamination module 2" gives the
        // long name followed by "2".
        if (qstrcmp(context, "MechanicalTestsTab") == 0 &&
            QByteArray(source).startsWith("Lamination module")) {
            return QString::fromUtf8("Модуль ламинирования ") + QChar(source[qstrlen(source) - 1]);
        }
        // A null string means "not found", and Qt then asks the translators installed before this
        // one, which give the English text.
        return QString();
    }
};

} // namespace

// In a longer language every test button and tab shows its whole text: the
// columns and tabs widen to them (fixed widths cut "Подъем и опускание
// печатающей головки" and "Модуль ламинирования 1").
TEST_F(MechanicalTestsTest, TheButtonsAndTabsTakeTheWidthOfTheirTexts)
{
    // Declared outside the inner block so that it outlives the tab, whose widgets ask it for their
    // texts.
    LongNamesCatalogue catalogue;
    QCoreApplication::installTranslator(&catalogue);
    {
        DeviceHandler& handler = handlerOf(kRukla);
        MechanicalTestsTab tab(handler, nullptr);
        // Both modules are reported so that the two tabs with the long titles are visible and get
        // a width.
        tab.GetStatusInfos(*statusWith({"CFG_LAMINATOR", "CFG_LAMINATION_MODULE_2"}));
        tab.resize(1200, 900);
        // Widths are worked out by the layouts only once the widget is shown and its events have
        // run. Before that, width() would say nothing about the text.
        tab.show();
        QCoreApplication::processEvents();
        const auto* motors =
            tab.tabs()->widget(0)->findChild<MechanicalTestsWidget*>(QStringLiteral("motorsTestsWidget"));
        ASSERT_NE(motors, nullptr);
        ASSERT_FALSE(motors->buttons().isEmpty());
        // Confirms that the long name is really in use. If the key no longer matched, the short
        // English texts would fit and the rest would prove nothing. The button is the second one
        // in the list of this model.
        EXPECT_EQ(motors->buttons().at(1)->button()->text(),
                  QString::fromUtf8("Подъем и опускание печатающей головки"));
        for (const ButtonDiagWidget* button : motors->buttons()) {
            SCOPED_TRACE(button->button()->text().toStdString());
            // The size hint holds the text together with the margins of the button, so a button at
            // least that wide cuts nothing.
            EXPECT_GE(button->button()->width(), button->button()->sizeHint().width());
        }
        NuvQTabWidget* tabs = tab.tabs();
        for (int i = 0; i < tabs->count(); ++i) {
            SCOPED_TRACE(tabs->tabText(i).toStdString());
            // Here only the width of the text itself is required; the tab adds its own margins to
            // it.
            EXPECT_GE(tabs->tabBar()->tabRect(i).width(),
                      tabs->tabBar()->fontMetrics().horizontalAdvance(tabs->tabText(i)));
        }
    }
    // Removed after the tab is gone, so that the tests that follow get their English texts again.
    QCoreApplication::removeTranslator(&catalogue);
}

// The tab: the printer's blocks, and the laminator tabs while the status
// reports their modules.
TEST_F(MechanicalTestsTest, TheTabsFollowTheLaminators)
{
    DeviceHandler& handler = handlerOf(kRukla);
    MechanicalTestsTab tab(handler, nullptr);
    NuvQTabWidget* tabs = tab.tabs();
    // All three pages exist from the start. A status only shows or hides them, so the indexes used
    // below stay valid.
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "Printer");
    EXPECT_EQ(tabs->tabText(1), "Lamination module 1");
    EXPECT_EQ(tabs->tabText(2), "Lamination module 2");
    EXPECT_EQ(tabs->widget(0)->objectName(), "printerTabWidget");
    EXPECT_EQ(tab.displayLevel(), 1);
    EXPECT_NE(tab.powerSupply(), nullptr);
    EXPECT_NE(tab.cardTransportation(), nullptr);
    const struct
    {
        // The statuses are applied to the same tab one after the other. The last case repeats the
        // first, to check that the laminator tabs go away again.
        std::initializer_list<const char*> flags;
        bool first;
        bool second;
    } cases[] = {
        {{}, false, false},
        {{"CFG_LAMINATOR"}, true, false},
        {{"CFG_LAMINATOR", "CFG_LAMINATION_MODULE_2"}, true, true},
        {{}, false, false},
    };
    for (const auto& c : cases) {
        tab.GetStatusInfos(*statusWith(c.flags));
        EXPECT_TRUE(tabs->isTabVisible(0));
        // Visible and enabled must change together, so that a hidden tab cannot still be selected
        // as an enabled one.
        EXPECT_EQ(tabs->isTabVisible(1), c.first);
        EXPECT_EQ(tabs->isTabEnabled(1), c.first);
        EXPECT_EQ(tabs->isTabVisible(2), c.second);
        EXPECT_EQ(tabs->isTabEnabled(2), c.second);
    }
    // The laminator tabs show motor tests only, in the laminator's order.
    MechanicalTestsWidget* lami = tab.laminatorMotors(1);
    EXPECT_EQ(buttonTexts(*lami), (QStringList{"Card transport", "Heat roller up and down",
                                               "Film rotation pull", "Film rotation brake", "Flip-over",
                                               "Flip-over rollers", "Heater fan", "Top fan", "Bottom fan"}));
    for (const ButtonDiagWidget* button : lami->buttons()) {
        // The page is what makes a button address the laminator and not the printer, so each one
        // in the list must carry it.
        EXPECT_EQ(button->page(), ButtonDiagWidget::LaminationModule1);
    }
    EXPECT_EQ(tab.laminatorMotors(2)->buttons().first()->page(), ButtonDiagWidget::LaminationModule2);
    // These two tests have no confirmation on the printer page. Having one here shows that the
    // page reached the buttons when they were built.
    EXPECT_NE(buttonOf(*lami, T::FlipOverMotor)->dialog(), nullptr);
    EXPECT_NE(buttonOf(*lami, T::HeatRollerMotor)->dialog(), nullptr);
}

} // namespace
