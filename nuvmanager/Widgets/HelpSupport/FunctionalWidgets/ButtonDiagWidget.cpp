/*
 * Runs one hardware diagnostic from a push button and shows how it went. A press goes, directly or
 * through a confirmation dialog, to sendTestCmd, which builds a command object, emits it to the
 * handler wired in setInternalConnections and gets the answer back through commandResultDone. In
 * an all-sensors run the same block serves as a step: TestCmd rewires it, the step reports to the
 * owner block, and the owner emits sendRunAllSensors again to ask for the next one. _busy keeps
 * runs from overlapping and _runOwner tells a step from a single run, so the order in which they
 * change matters.
 */
#include "ButtonDiagWidget.h"

#include "InfosClasses.h"
#include "InfosHandler.h"
#include "LaminationConfig.h"
#include "ManagerLog.h"
#include "MechanicalTestsDialogWidget.h"
#include "MechanicalTestsWidget.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/NuvRadialProgress.h>
#include <nuvcommon/WindowedDialog.h>

#include <QHBoxLayout>
#include <QLabel>

// Joins string literals at compile time, so the suffix has to be a literal itself:
// DIAG_KEY("CardTransportTitle") becomes
// "QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle".
#define DIAG_KEY(suffix) "QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_" suffix

namespace {

using T = DeviceHandler;
using E = DiagTestEntry;

constexpr int kIconSize = 24;
// The hardware families whose feeder and cover tests follow the LED.
constexpr int kFamilyLedGuided = 2;
constexpr int kFamilyFeederEmptied = 1;
constexpr int kFamilyThirtyCards = 3;
// Tested beside the hardware family in dialogTextKey, so this model gets the same feeder text as
// kFamilyFeederEmptied whatever its family, except kFamilyLedGuided, which is tested first.
constexpr nuvara_model_e kModelFeederEmptied = static_cast<nuvara_model_e>(24);

const char* const kCardTransportTitle = DIAG_KEY("CardTransportTitle");

// Stretches the picture to a 24 by 24 square without keeping its proportions, so that it fills the
// fixed-size status label. A path that cannot be loaded gives a null pixmap and hence an empty
// label.
QPixmap iconOf(const char* path)
{
    return QPixmap(QString::fromLatin1(path))
        .scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Looks the handler up by the command type's own _infosType, so the caller names only the command
// class. The result is null when the container's entry is null or not a NotCachedInfosHandler;
// callers must test it before connecting.
template <typename Command>
NotCachedInfosHandler* commandHandlerOf(const DeviceHandler& handler)
{
    return qobject_cast<NotCachedInfosHandler*>(handler.getInfosHandlerContainer()[Command::_infosType]);
}

} // namespace

// entryOf uses the enum value as an index into this list, so the position of a row is what ties it
// to its test: BottomFanMotor has to stay at 0 and CardTransportRunTest at 42. A new enum value
// needs its row at the same position, or the later tests get the wrong texts and names. The list
// is built once and not changed afterwards, so pointers to its rows stay valid and a block can
// keep one for life.
const QList<DiagTestEntry>& ButtonDiagWidget::testTable()
{
    static const QList<DiagTestEntry> table = {
        {T::BottomFanMotor, DIAG_KEY("Laminator_BottomFanTitle"), "bottomFanMotorButton",
         "diagWidgetBottomFanMotor", E::WithDialog},
        {T::CardTransportMotor, DIAG_KEY("Motors_CardTransportBtn"), "cardTransportMotorButton",
         "diagWidgetCardTransportationMotor", E::NoDialog},
        {T::CardsFeederMotor, DIAG_KEY("Motors_CardsFeederBtn"), "cardsFeederMotorButton",
         "diagWidgetCardsFeederMotor", E::WithDialog},
        {T::FlipOverMotor, DIAG_KEY("Motors_FlipOverBtn"), "flipOverMotorButton", "diagWidgetFlipOverMotor",
         E::LaminatorDialog},
        {T::FlipOverRollersMotor, DIAG_KEY("Motors_FlipOverRollersBtn"), "flipOverRollersMotorButton",
         "diagWidgetFlipOverRollersMotor", E::NoDialog},
        {T::FanMotor, DIAG_KEY("Motors_FanBtn"), "fanMotorButton", "diagWidgetFanMotor", E::NoDialog},
        {T::PrintHeadFanMotor, DIAG_KEY("Motors_PrintheadFanBtn"), "printHeadFanMotorButton",
         "diagWidgetPrintHeadFanMotor", E::NoDialog},
        {T::HeatRollerMotor, DIAG_KEY("Motors_HeatRollerBtn"), "heatRollerMotorButton",
         "diagWidgetHeatRollerMotor", E::LaminatorDialog},
        {T::HeaterFanMotor, DIAG_KEY("Laminator_HeaterFanTitle"), "heaterFanMotorButton",
         "diagWidgetHeaterFanMotor", E::WithDialog},
        {T::ManualFeederMotor, DIAG_KEY("Motors_ManualFeederBtn"), "manualFeederMotorButton",
         "diagWidgetManualFeederMotor", E::NoDialog},
        {T::MediumFanMotor, DIAG_KEY("Motors_MediumFanBtn"), "mediumFanMotorButton",
         "diagWidgetMediumFanMotorButton", E::NoDialog},
        {T::RibbonBrakeMotor, DIAG_KEY("Laminator_RibbonRotationBrakeTitle"), "ribbonBrakeMotorButton",
         "diagWidgetRibbonBrakeMotor", E::WithDialog},
        {T::RotationRibbonMotor, DIAG_KEY("Motors_RotationRibbonBtn"), "rotationRibbonMotorButton",
         "diagWidgetRotationRibbonMotor", E::WithDialog},
        {T::RibbonPullMotor, DIAG_KEY("Laminator_RibbonRotationPullTitle"), "ribbonPullMotorButton",
         "diagWidgetRibbonPullMotor", E::WithDialog},
        {T::TopFanMotor, DIAG_KEY("Laminator_TopFanTitle"), "topFanMotorButton", "diagWidgetTopFanMotor",
         E::WithDialog},
        {T::UpAndDownMotor, DIAG_KEY("Motors_UpAndDownBtn"), "upAndDownMotorButton",
         "diagWidgetUpAndDownMotorMotor", E::NoDialog},
        {T::AllSensors, DIAG_KEY("Sensors_AllSensorsBtn"), "allSensorsButton", "diagWidgetAllSensors",
         E::NoDialog},
        {T::BlackMarkSensors, DIAG_KEY("Laminator_BlackMarkTitle"), "blackMarkSensorsButton",
         "diagWidgetBlackMarkSensors", E::NoDialog},
        {T::HeatRollerSensors, DIAG_KEY("Sensors_UpAndDownBtn"), "heatRollerSensorsButton",
         "diagWidgetHeatRollerSensors", E::NoDialog},
        {T::CardExitSensors, DIAG_KEY("Laminator_CardExitTitle"), "cardExitSensorsButton",
         "diagWidgetCardExitSensors", E::WithDialog},
        {T::CardsFeederSensors, DIAG_KEY("Sensors_CardsFeederBtn"), "cardsFeederSensorsButton",
         "diagWidgetCardsFeederSensors", E::WithDialog},
        {T::CardFlipExitSensors, DIAG_KEY("Laminator_FlipCardExitTitle"), "cardFlipExitSensorsButton",
         "diagWidgetCardFlipExitSensors", E::WithDialog},
        {T::CardTransportSensors, DIAG_KEY("Sensors_CardTransportBtn"), "cardTransportSensorsButton",
         "diagWidgetCardTransportSensors", E::WithDialog},
        {T::ClearFilmTransportSensors, DIAG_KEY("Sensors_ClearTransportBtn"),
         "clearFilmTransportSensorsButton", "diagWidgetClearFilmTransportSensors", E::WithDialog},
        {T::ColorSensors, DIAG_KEY("Sensors_ColorBtn"), "colorSensorsButton", "diagWidgetColorSensors",
         E::WithDialog},
        {T::ContactPositionSensors, DIAG_KEY("Sensors_ContactPositionBtn"), "contactPositionSensorsButton",
         "diagWidgetContactPositionSensors", E::NoDialog},
        {T::CoverSensors, DIAG_KEY("Sensors_CoverBtn"), "coverSensorsButton", "diagWidgetCoverSensors",
         E::WithDialog},
        {T::FeederOpenSensors, DIAG_KEY("Sensors_FeederOpenBtn"), "feederOpenSensorsButton",
         "diagWidgetFeederOpenSensors", E::NoDialog},
        {T::FeederPositionSensors, DIAG_KEY("Sensors_FeederPositionBtn"), "feederPositionSensorsButton",
         "diagWidgetFeederPositionSensors", E::NoDialog},
        {T::FlipOverSensors, DIAG_KEY("Sensors_FlipOverBtn"), "flipOverSensorsButton",
         "diagWidgetFlipOverSensors", E::NoDialog},
        {T::FullHopperSensors, DIAG_KEY("Sensors_FullHopperBtn"), "fullHopperSensorsButton",
         "diagWidgetFullHopperSensors", E::WithDialog},
        {T::KeySensors, DIAG_KEY("Sensors_LockBtn"), "keySensorsButton", "diagWidgetKeySensors", E::NoDialog},
        {T::LamCoverSensors, DIAG_KEY("Sensors_CoverBtn"), "lamCoverSensorsButton",
         "diagWidgetLamCoverSensors", E::WithDialog},
        {T::LowCardFeederSensors, DIAG_KEY("Sensors_LowCardBtn"), "lowCardFeederSensorsButton",
         "diagWidgetLowCardFeederSensors", E::WithDialog},
        {T::MagHeadPositionSensors, DIAG_KEY("Sensors_MagPositionBtn"), "magHeadPositionSensorsButton",
         "diagWidgetMagHeadPositionSensors", E::NoDialog},
        {T::ManualFeederSensors, DIAG_KEY("Sensors_ManualFeederBtn"), "manualFeederSensorsButton",
         "diagWidgetManualFeederSensors", E::NoDialog},
        {T::RejectBoxSensors, DIAG_KEY("Sensors_RejectBoxBtn"), "rejectBoxSensorsButton",
         "diagWidgetRejectBoxSensors", E::WithDialog},
        {T::RibbonBrakeSensors, DIAG_KEY("Laminator_RibbonRotationBrakeTitle"), "ribbonBrakeSensorsButton",
         "diagWidgetRibbonBrakeSensors", E::NoDialog},
        {T::RibbonPullSensors, DIAG_KEY("Laminator_RibbonRotationPullTitle"), "ribbonPullSensorsButton",
         "diagWidgetRibbonPullSensors", E::NoDialog},
        {T::RotationRibbonSensors, DIAG_KEY("Sensors_RotationRibbonBtn"), "rotationRibbonSensorsButton",
         "diagWidgetRotationRibbonSensors", E::WithDialog},
        {T::SynchCardSensors, DIAG_KEY("CardTransportTitle"), "synchCardSensorsButton",
         "diagWidgetSynchCardSensors", E::WithDialog},
        {T::UpAndDownSensors, DIAG_KEY("Sensors_UpAndDownBtn"), "upAndDownSensorsButton",
         "diagWidgetUpAndDownSensors", E::WithDialog},
        {T::CardTransportRunTest, DIAG_KEY("CardTransport_RunBtn"), "runTestButton",
         "diagWidgetRunTestButton", E::WithDialog},
    };
    return table;
}

const DiagTestEntry* ButtonDiagWidget::entryOf(DeviceHandler::TestsType test)
{
    const QList<DiagTestEntry>& table = testTable();
    const int index = static_cast<int>(test);
    // The enum is range-checked as an integer because a value cast from a number may match no row;
    // the caller then gets null and builds no button.
    return index >= 0 && index < table.size() ? &table[index] : nullptr;
}

// Most tests have one fixed text; the feeder, cover and low-card sensor tests choose by hardware.
// The default branch returns null, so a caller must not use the result as a string unchecked.
const char* ButtonDiagWidget::dialogTextKey(DeviceHandler::TestsType test, int hardwareFamily,
                                            nuvara_model_e model)
{
    switch (test) {
    case T::BottomFanMotor:
    case T::HeaterFanMotor:
    case T::TopFanMotor:
    case T::UpAndDownSensors:
        return DIAG_KEY("CloseCover_ModalText");
    case T::CardsFeederMotor:
        return DIAG_KEY("RemoveCard_ModalText");
    case T::FlipOverMotor:
    case T::HeatRollerMotor:
        return DIAG_KEY("Laminator_CloseLateralDoor_ModalText");
    case T::RibbonBrakeMotor:
    case T::RibbonPullMotor:
        return DIAG_KEY("Laminator_RemoveFilmModalText");
    case T::RotationRibbonMotor:
        return DIAG_KEY("RemoveRibbon_ModalText");
    case T::CardExitSensors:
    case T::CardFlipExitSensors:
    case T::CardTransportSensors:
    case T::SynchCardSensors:
        return DIAG_KEY("FeedFeeder_ModalText");
    case T::CardsFeederSensors:
        // The order decides when several conditions hold. Family 2 gets the W47 text even with
        // model 24; family 1, or model 24 in another family, is asked to remove the cards; family
        // 3 with a different model falls through to the request to feed the feeder.
        if (hardwareFamily == kFamilyLedGuided) {
            return DIAG_KEY("RemoveCardW47_ModalText");
        }
        if (hardwareFamily == kFamilyFeederEmptied || model == kModelFeederEmptied) {
            return DIAG_KEY("RemoveCard_ModalText");
        }
        return DIAG_KEY("FeedFeeder_ModalText");
    case T::ClearFilmTransportSensors:
        return DIAG_KEY("InsertClear_ModalText");
    case T::ColorSensors:
        return DIAG_KEY("InsertColorRibbon_ModalText");
    case T::CoverSensors:
        return hardwareFamily == kFamilyLedGuided ? DIAG_KEY("OpenCoverW47_ModalText")
                                                  : DIAG_KEY("OpenCover_ModalText");
    case T::FullHopperSensors:
        return DIAG_KEY("RemoveHopperCard_ModalText");
    case T::LamCoverSensors:
        return DIAG_KEY("Laminator_OpenCoverModalText");
    case T::LowCardFeederSensors:
        // Only family 3 is asked to load a minimum number of cards; the others run this test with
        // the cards removed.
        return hardwareFamily == kFamilyThirtyCards ? DIAG_KEY("FeedFeeder_MinCardNumber_ModalText")
                                                    : DIAG_KEY("RemoveCard_ModalText");
    case T::RejectBoxSensors:
        return DIAG_KEY("RejectBox_ModalText");
    case T::RotationRibbonSensors:
        return DIAG_KEY("InsertRibbon_ModalText");
    case T::CardTransportRunTest:
        return DIAG_KEY("CardTransport_ModalText");
    default:
        return nullptr;
    }
}

QPixmap ButtonDiagWidget::greyIcon()
{
    return iconOf(":/icons/contrastLow.png");
}

QPixmap ButtonDiagWidget::greenTick()
{
    return iconOf(":/icons/greenTick.png");
}

QPixmap ButtonDiagWidget::redCross()
{
    return iconOf(":/icons/redCross.png");
}

ButtonDiagWidget::ButtonDiagWidget(DeviceHandler& handler, QWidget* parent, DeviceHandler::TestsType test,
                                   PageID page)
    : FunctionalWidget(handler, "", parent), _handler(&handler), _test(test), _page(page),
      _entry(entryOf(test))
{
    _advancedOnly = 1;
    // The card transport run sits in a block of its own rather than on the tests page, so it has
    // no page to notify. For the other tests the cast leaves _testsPage null when the parent is of
    // another type, and setPageResetEnabled then does nothing.
    if (test != T::CardTransportRunTest) {
        _testsPage = qobject_cast<MechanicalTestsWidget*>(parent);
    }
    // The widgets must exist before the connections: setInternalConnections reads _button, _dialog
    // and _dialogWindow. The call is qualified because virtual dispatch in a constructor stops at
    // this class anyway.
    ButtonDiagWidget::setupWidget();
    setInternalConnections();
}

void ButtonDiagWidget::setupWidget()
{
    // A test without a table row leaves _button null. The public entry points and the connection
    // methods check for that, which is why showRunning and showOutcome can use the widgets
    // directly.
    if (_entry == nullptr) {
        return;
    }
    setupButton();
}

void ButtonDiagWidget::setupButton()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    _button = new NuvQPushButton(this, _entry->key, false);
    _button->setObjectName(QString::fromLatin1(_entry->buttonName));
    _button->setProperty("settingButton", true);
    // Stays disabled until GetStatusInfos learns that the printer is on.
    _button->setEnabled(false);
    setObjectName(QString::fromLatin1(_entry->blockName));
    // A LaminatorDialog row depends on the page: FlipOverMotor starts at once on the Printer page,
    // but on LaminationModule1 or LaminationModule2 it first asks for the lateral door to be
    // closed.
    const bool dialog = _entry->dialog == DiagTestEntry::WithDialog ||
                        (_entry->dialog == DiagTestEntry::LaminatorDialog && _page != Printer);
    if (dialog) {
        // The run test's own key is the button text "CardTransport_RunBtn", which would not suit
        // as a dialog title. For SynchCardSensors the table key is already this same title.
        const bool transportTitle = _test == T::SynchCardSensors || _test == T::CardTransportRunTest;
        _dialog = new MechanicalTestsDialogWidget(*_handler, _test,
                                                  transportTitle ? kCardTransportTitle : _entry->key);
    }
    _icon = new QLabel(this);
    _icon->setObjectName(QStringLiteral("currentState"));
    _icon->setFixedSize(kIconSize, kIconSize);
    _icon->setPixmap(greyIcon());
    _progress = new NuvRadialProgress(true, 0, 100, 0, this);
    _progress->setObjectName(QStringLiteral("progressState"));
    _progress->setFixedSize(kIconSize, kIconSize);
    // The icon and the ring share one place in the row, and only one of them shows at a time;
    // showRunning and showOutcome swap them.
    _progress->hide();
    row->addWidget(_button);
    row->addSpacing(6);
    row->addWidget(_icon);
    row->addWidget(_progress);
    mainLayout()->addLayout(row);
    mainLayout()->addStretch();
    if (_dialog != nullptr) {
        _dialogWindow = new WindowedDialog(this, false, false, false, false);
        _dialogWindow->setWindowFlags(_dialogWindow->windowFlags() | Qt::Dialog);
        _dialogWindow->setModal(true);
        _dialogWindow->hide();
        _dialogWindow->addWidget(_dialog);
        // The dialog was created without a parent argument; this makes the window its Qt parent,
        // so it is deleted together with the window.
        _dialog->setParent(_dialogWindow);
    }
}

// Called from the constructor and again after each step of an all-sensors run, to put back the
// connections that TestCmd replaced. The button and dialog connections are made on each call, so
// unsetInternalConnection must come first on a repeat. The handler and status connections are
// guarded by _connectedOnce, as unsetInternalConnection leaves them in place.
void ButtonDiagWidget::setInternalConnections()
{
    if (_button == nullptr) {
        return;
    }
    if (_test == T::AllSensors) {
        // This button opens no dialog itself; each step of the sequence shows its own if it has
        // one.
        connect(_button, &QPushButton::pressed, this, &ButtonDiagWidget::sendTestCmd);
    } else if (_test == T::CardTransportRunTest) {
        if (!_connectedOnce) {
            if (auto* commands = commandHandlerOf<SendCmdCardsTransportationTest>(*_handler)) {
                connect(
                    this, &ButtonDiagWidget::sendCardTransportationTestStart, commands,
                    [commands](SendCmdCardsTransportationTest* command) { commands->sendCommand(command); });
                _canSendTransport = true;
            }
        }
        connect(_button, &QPushButton::pressed, _dialogWindow, &WindowedDialog::display);
        connect(_dialog, &MechanicalTestsDialogWidget::okPressed, this, &ButtonDiagWidget::sendTestCmd);
        connect(_dialog, &MechanicalTestsDialogWidget::cancelPressed, this, &ButtonDiagWidget::closeDialog);
    } else {
        // Without this guard, a block that had been a step once would have two connections to the
        // handler, and the next start signal would send the same command twice.
        if (!_connectedOnce) {
            if (auto* commands = commandHandlerOf<SendCmdMechanicalTests>(*_handler)) {
                // The handler is the context object of the connection, so Qt drops the lambda when
                // the handler is destroyed and the captured pointer is not used afterwards.
                connect(this, &ButtonDiagWidget::sendMechanicalTestsStart, commands,
                        [commands](SendCmdMechanicalTests* command) { commands->sendCommand(command); });
                _canSendTests = true;
            }
            if (auto* commands = commandHandlerOf<SendCmdMechanicalTestsLami>(*_handler)) {
                connect(this, &ButtonDiagWidget::sendMechanicalTestsLamiStart, commands,
                        [commands](SendCmdMechanicalTestsLami* command) { commands->sendCommand(command); });
                // Both handlers are looked up whatever the page is; newTestCommand later checks
                // the flag that fits the page.
                _canSendLamiTests = true;
            }
        }
        if (_dialog != nullptr) {
            connect(_button, &QPushButton::pressed, _dialogWindow, &WindowedDialog::display);
            connect(_dialog, &MechanicalTestsDialogWidget::okPressed, this, &ButtonDiagWidget::sendTestCmd);
            connect(_dialog, &MechanicalTestsDialogWidget::cancelPressed, this,
                    &ButtonDiagWidget::closeDialog);
        } else {
            connect(_button, &QPushButton::pressed, this, &ButtonDiagWidget::sendTestCmd);
        }
    }
    if (!_connectedOnce) {
        connectSetting(*_handler, GenericInfos::IT_StatusInfos, true);
        _connectedOnce = true;
    }
}

void ButtonDiagWidget::unsetInternalConnection()
{
    // These two are not steps of a sequence, so their connections are never swapped; the call is
    // logged and ignored.
    if (_test == T::AllSensors || _test == T::CardTransportRunTest) {
        managerLog(Poco::Message::PRIO_ERROR,
                   QStringLiteral("unsetInternalConnection called in an inappropriate context !"));
        return;
    }
    if (_button == nullptr) {
        return;
    }
    // With a null receiver, Qt drops every connection of the signal. That removes the normal set
    // as well as the step set made in TestCmd, so the same method serves before and after a step.
    disconnect(_button, &QPushButton::pressed, nullptr, nullptr);
    if (_dialog != nullptr) {
        disconnect(_dialog, &MechanicalTestsDialogWidget::okPressed, nullptr, nullptr);
        disconnect(_dialog, &MechanicalTestsDialogWidget::cancelPressed, nullptr, nullptr);
    }
}

void ButtonDiagWidget::closeDialog()
{
    if (_dialogWindow != nullptr) {
        _dialogWindow->close();
    }
}

void ButtonDiagWidget::setPageResetEnabled(bool enabled)
{
    if (_testsPage != nullptr) {
        _testsPage->setResetEnabled(enabled);
    }
}

void ButtonDiagWidget::showRunning()
{
    _button->setEnabled(false);
    _icon->hide();
    _progress->show();
}

void ButtonDiagWidget::showOutcome(bool passed)
{
    _icon->setPixmap(passed ? greenTick() : redCross());
    _icon->show();
    _progress->hide();
    _button->setEnabled(true);
}

// Returns a new command that the caller must emit; the block's result slot deletes it when the
// answer arrives. Null is returned before anything is allocated, so the failure path has nothing
// to release.
GenericSendCmdInfos* ButtonDiagWidget::newTestCommand(ButtonDiagWidget* owner)
{
    if (_page == Printer) {
        // value() gives an empty list for a test missing from the map, so an unknown test and one
        // with an empty list are treated alike.
        const QStringList commands = _handler->getTestsCommandsMap().value(_test);
        if (commands.isEmpty() || !_canSendTests) {
            return nullptr;
        }
        auto* command = new SendCmdMechanicalTests;
        command->_commands = commands;
        connect(command, &SendCmdMechanicalTests::commandResultDone, this,
                &ButtonDiagWidget::getMechanicalTestsResult);
        // Qt calls slots in the order of their connection. The step's own slot therefore clears
        // _busy and restores its connections before the owner's slot asks for the next step.
        if (owner != nullptr) {
            connect(command, &SendCmdMechanicalTests::commandResultDone, owner,
                    &ButtonDiagWidget::getCurrentRunAllSensorsResult);
        }
        return command;
    }
    const QStringList commands = LaminationConfig::getLamiTestsCommandsMap().value(_test);
    if (commands.isEmpty() || !_canSendLamiTests) {
        return nullptr;
    }
    auto* command = new SendCmdMechanicalTestsLami;
    command->_commands = commands;
    // Only the second module's page gives 2; since the Printer page returned above, the value 1
    // stands for LaminationModule1.
    command->_module = _page == LaminationModule2 ? 2 : 1;
    connect(command, &SendCmdMechanicalTestsLami::commandResultDone, this,
            &ButtonDiagWidget::getMechanicalTestsLamiResult);
    if (owner != nullptr) {
        connect(command, &SendCmdMechanicalTestsLami::commandResultDone, owner,
                &ButtonDiagWidget::getCurrentRunAllSensorsLamiResult);
    }
    return command;
}

// Each command class has its own start signal, so the real type is recovered here from the base
// pointer returned by newTestCommand.
void ButtonDiagWidget::emitStart(GenericSendCmdInfos* command)
{
    if (auto* tests = qobject_cast<SendCmdMechanicalTests*>(command)) {
        emit sendMechanicalTestsStart(tests);
    } else if (auto* lamiTests = qobject_cast<SendCmdMechanicalTestsLami*>(command)) {
        emit sendMechanicalTestsLamiStart(lamiTests);
    }
}

void ButtonDiagWidget::sendTestCmd()
{
    // Closed before the busy check, so that OK dismisses the window even when the run is then
    // refused.
    closeDialog();
    if (_busy || _button == nullptr) {
        return;
    }
    _busy = true;
    // Shown first: a sequence without a test to run ends before the signal
    // returns.
    showRunning();
    if (_test == T::AllSensors) {
        emit sendRunAllSensors(this);
        return;
    }
    if (_test == T::CardTransportRunTest) {
        // The transport run exists for the Printer page only and needs its handler. Otherwise it
        // ends as a failure, which also clears _busy.
        if (_page != Printer || !_canSendTransport) {
            failWithoutCommand();
            return;
        }
        auto* command = new SendCmdCardsTransportationTest;
        // The options are read at this moment, so changes made in the surrounding block count up
        // to the press of OK and do not affect a run already sent.
        command->_sfrMode = _withFlip;
        command->_cardCount = _cardCount;
        connect(command, &SendCmdCardsTransportationTest::commandResultDone, this,
                &ButtonDiagWidget::getCardTransportationCmdResult);
        emit sendCardTransportationTestStart(command);
        return;
    }
    GenericSendCmdInfos* command = newTestCommand(nullptr);
    if (command == nullptr) {
        failWithoutCommand();
        return;
    }
    // Done only once a command exists: failWithoutCommand does not re-enable the page's reset,
    // while mechanicalTestsResult does when the run ends.
    setPageResetEnabled(false);
    emitStart(command);
}

void ButtonDiagWidget::TestCmd(ButtonDiagWidget* runOwner)
{
    _runOwner = runOwner;
    // The normal connections go first. If they stayed, OK would call sendTestCmd as well as
    // sendAllSensorsTestCmd, and cancel would close the window without moving the sequence on.
    unsetInternalConnection();
    if (_dialog == nullptr) {
        sendAllSensorsTestCmd();
        return;
    }
    connect(_dialog, &MechanicalTestsDialogWidget::okPressed, this, &ButtonDiagWidget::sendAllSensorsTestCmd);
    connect(_dialog, &MechanicalTestsDialogWidget::cancelPressed, this, &ButtonDiagWidget::skipStep);
    _dialogWindow->display();
}

// Differs from sendTestCmd in passing _runOwner on, so that the result reaches the owner too, and
// in leaving the page's reset alone.
void ButtonDiagWidget::sendAllSensorsTestCmd()
{
    closeDialog();
    if (_busy || _button == nullptr) {
        return;
    }
    _busy = true;
    showRunning();
    GenericSendCmdInfos* command = newTestCommand(_runOwner);
    if (command == nullptr) {
        failWithoutCommand();
        return;
    }
    emitStart(command);
}

void ButtonDiagWidget::failWithoutCommand()
{
    managerLog(Poco::Message::PRIO_ERROR,
               QStringLiteral("[ButtonDiagWidget::sendTestCmd] No command to send for the test %1 !")
                   .arg(static_cast<int>(_test)));
    showOutcome(false);
    _result = false;
    _busy = false;
    // The owner is copied and _runOwner cleared before the signal, because the emission may start
    // the next step before it returns. The step is restored first for the same reason. The owner's
    // result becomes false, so one step that could not run makes the whole sequence fail.
    ButtonDiagWidget* owner = _runOwner;
    if (owner != nullptr && _test != T::AllSensors) {
        _runOwner = nullptr;
        unsetInternalConnection();
        setInternalConnections();
        owner->_result = false;
        emit owner->sendRunAllSensors(owner);
    }
}

// A cancelled dialog counts as neither pass nor failure: the owner's _result is left as it was and
// the step's icon keeps its last picture.
void ButtonDiagWidget::skipStep()
{
    closeDialog();
    ButtonDiagWidget* owner = _runOwner;
    _runOwner = nullptr;
    unsetInternalConnection();
    setInternalConnections();
    if (owner != nullptr) {
        owner->getCurrentRunAllSensorsCanceled();
    }
}

void ButtonDiagWidget::getCurrentRunAllSensorsCanceled()
{
    emit sendRunAllSensors(this);
}

// Common to printer and laminator results. A non-null _runOwner means the block was a step, so its
// normal connections are put back; a single run instead gives the page its reset back.
void ButtonDiagWidget::mechanicalTestsResult(GenericSendCmdInfos* command)
{
    const bool passed = command->_commandSucceeded;
    showOutcome(passed);
    _result = passed;
    _busy = false;
    if (_runOwner != nullptr) {
        _runOwner = nullptr;
        unsetInternalConnection();
        setInternalConnections();
    } else {
        setPageResetEnabled(true);
    }
}

void ButtonDiagWidget::getMechanicalTestsResult(SendCmdMechanicalTests* command)
{
    mechanicalTestsResult(command);
    // Deletion has to be deferred: in an all-sensors run the owner's slot is called after this one
    // for the same signal and still reads _commandSucceeded.
    command->deleteLater();
}

void ButtonDiagWidget::getMechanicalTestsLamiResult(SendCmdMechanicalTestsLami* command)
{
    mechanicalTestsResult(command);
    command->deleteLater();
}

void ButtonDiagWidget::getCardTransportationCmdResult(SendCmdCardsTransportationTest* command)
{
    const bool passed = command->_commandSucceeded;
    showOutcome(passed);
    _result = passed;
    _busy = false;
    command->deleteLater();
}

void ButtonDiagWidget::getCurrentRunAllSensorsResult(SendCmdMechanicalTests* command)
{
    // Runs on the owner, not on the step. A failure sticks: steps that pass, fail and pass take
    // _result through true, false and false, which ends in the red cross.
    _result = _result && command->_commandSucceeded;
    emit sendRunAllSensors(this);
}

void ButtonDiagWidget::getCurrentRunAllSensorsLamiResult(SendCmdMechanicalTestsLami* command)
{
    _result = _result && command->_commandSucceeded;
    emit sendRunAllSensors(this);
}

void ButtonDiagWidget::getRunAllSensorsResult()
{
    if (_button == nullptr) {
        return;
    }
    showOutcome(_result);
    // Set back to true because the next sequence combines its steps with this value; a false left
    // here would make that run fail from the start. After a sequence the outcome therefore remains
    // only in the icon.
    _result = true;
    _busy = false;
}

void ButtonDiagWidget::resetStatus()
{
    if (_icon != nullptr) {
        _icon->setPixmap(greyIcon());
    }
}

// Reports the push button and not this widget. QWidget::isEnabled is not virtual, so a call
// through a QWidget pointer gives the widget's own state instead.
bool ButtonDiagWidget::isEnabled() const
{
    return _button != nullptr && _button->isEnabled();
}

void ButtonDiagWidget::setButtonEnabled(bool enabled)
{
    if (_button != nullptr) {
        _button->setEnabled(enabled);
    }
}

void ButtonDiagWidget::GetStatusInfos(const GenericInfos& gi)
{
    // A status arriving during a run is ignored; otherwise it would enable the button or replace
    // the icon while the command is still under way.
    if (_busy || _button == nullptr) {
        return;
    }
    // The cast is unchecked and relies on this slot being connected for IT_StatusInfos only.
    const auto& status = static_cast<const StatusInfos&>(gi);
    if (status.isPrinterOFF()) {
        _button->setEnabled(false);
        resetStatus();
        return;
    }
    if (_page != Printer) {
        _button->setEnabled(true);
        return;
    }
    // Tests of optional hardware are enabled only when the status reports that option. Without it
    // the button keeps its present state, which is disabled from setupButton on.
    switch (_test) {
    case T::FlipOverMotor:
    case T::FlipOverRollersMotor:
        if (status.hasFlip()) {
            _button->setEnabled(true);
        }
        break;
    case T::ContactPositionSensors:
        if (status.hasContactLess()) {
            _button->setEnabled(true);
        }
        break;
    case T::MagHeadPositionSensors:
        if (status.hasMag()) {
            _button->setEnabled(true);
        }
        break;
    default:
        _button->setEnabled(true);
        break;
    }
}
