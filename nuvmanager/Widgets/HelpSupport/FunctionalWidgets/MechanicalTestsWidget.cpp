/*
 * Fills a two-column grid with test buttons, adds those of optional modules later, and steps
 * through the sensor tests as a sequence. setupList creates the buttons that are known at once and
 * only records the positions of the optional ones; GetStatusInfos inserts these when their module
 * is reported and has the grid laid out again. The status reset and the sequence both lock the
 * reset button through _resetEnabled, which status reports respect. _sequenceIndex is the
 * sequence's whole state: zero means idle, otherwise it is the index of the next button to
 * consider.
 */
#include "MechanicalTestsWidget.h"

#include "InfosClasses.h"
#include "InfosHandler.h"
#include "LaminationConfig.h"
#include "NuvTranslatedControls.h"

#include <QGridLayout>
#include <QIcon>
#include <QVBoxLayout>

#include <utility>

namespace {

using T = DeviceHandler;

// The columns' width in English; a longer test name widens its column.
constexpr int kButtonWidth = 270;
constexpr int kRowHeight = 40;

} // namespace

MechanicalTestsWidget::MechanicalTestsWidget(DeviceHandler& handler, PageType type,
                                             ButtonDiagWidget::PageID page, QWidget* parent)
    : FunctionalWidget(handler, "", parent), _handler(&handler), _type(type), _page(page)
{
    MechanicalTestsWidget::setupWidget();
}

void MechanicalTestsWidget::setupWidget()
{
    mainLayout()->setContentsMargins(0, 8, 0, 0);
    _listTitle = new TitleSectionWidget(
        _type == Motors ? "QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_MotorsTitle"
                        : "QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_SensorsTitle",
        "MechanicalTestsWidget", this);
    _listTitle->translateUi();
    mainLayout()->addWidget(_listTitle);
    _resetButton = new NuvQPushButton(this, "", true);
    _resetButton->setObjectName(QStringLiteral("resetButton"));
    _resetButton->setToolTipID("QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PrinterStatusResetBtn");
    _resetButton->setFixedSize(30, 30);
    _resetButton->setIcon(QIcon(QStringLiteral(":/icons/restoreButton.png")));
    // Apart from the title, as a heading's help icon is.
    _listTitle->titleHBoxLayout()->addSpacing(8);
    _listTitle->addButton(_resetButton);
    connect(_resetButton, &QPushButton::pressed, this, &MechanicalTestsWidget::resetButtonPressed);
    mainLayout()->addSpacing(12);
    _grid = new QGridLayout;
    mainLayout()->addLayout(_grid);
    if (_type == Motors) {
        setObjectName(QStringLiteral("motorsTestsWidget"));
        setupMotorsTests();
    } else {
        setObjectName(QStringLiteral("sensorsAdjustementWidget"));
        setupSensorsTests();
    }
    mainLayout()->addStretch();
    refreshLayout();
    // Connected only after the list is built. A status handled earlier would find the optional
    // positions still at -1, and insertDeferred would mark the modules as added without ever
    // creating their buttons.
    connectSetting(*_handler, GenericInfos::IT_StatusInfos, true);
    // The cast yields null if the handler registered for this command is of another kind, and then
    // nothing is connected. Naming the handler as context object ends the connection when it is
    // destroyed, so the lambda never uses a dangling pointer.
    if (auto* commands = qobject_cast<NotCachedInfosHandler*>(
            _handler->getInfosHandlerContainer()[GenericInfos::IT_SendCmdClearStatus])) {
        connect(this, &MechanicalTestsWidget::sendCmdClearStatus, commands,
                [commands](SendCmdClearStatus* command) { commands->sendCommand(command); });
    }
}

ButtonDiagWidget* MechanicalTestsWidget::addButton(DeviceHandler::TestsType test,
                                                   ButtonDiagWidget::PageID page, int position)
{
    auto* button = new ButtonDiagWidget(*_handler, this, test, page);
    // The position is clamped to the list, so one beyond the end appends: 5 in a list of 3 buttons
    // becomes 3.
    _buttons.insert(qBound(0, position, static_cast<int>(_buttons.size())), button);
    // The all-sensors button is tied to the list both ways: it asks for the sequence's steps and
    // is told when the sequence has ended.
    if (test == T::AllSensors) {
        connect(button, &ButtonDiagWidget::sendRunAllSensors, this, &MechanicalTestsWidget::RunAllSensors);
        connect(this, &MechanicalTestsWidget::sendRunAllSensorsResult, button,
                &ButtonDiagWidget::getRunAllSensorsResult);
    }
    return button;
}

// An optional test of the printer gets no button here, only its index in the full list. From A,
// flip-over, B the buttons A and B are created and position 1 is recorded, so inserting there
// later gives A, flip-over, B. On the laminator pages every test gets its button at once.
void MechanicalTestsWidget::setupList(const QList<DeviceHandler::TestsType>& tests)
{
    for (int i = 0; i < tests.size(); ++i) {
        const DeviceHandler::TestsType test = tests[i];
        if (_page == ButtonDiagWidget::Printer) {
            int* deferred = nullptr;
            if (_type == Motors && test == T::FlipOverMotor) {
                deferred = &_flipPosition;
            } else if (_type == Motors && test == T::FlipOverRollersMotor) {
                deferred = &_flipRollersPosition;
            } else if (_type == Sensors && test == T::FlipOverSensors) {
                deferred = &_flipPosition;
            } else if (_type == Sensors && test == T::MagHeadPositionSensors) {
                deferred = &_magPosition;
            } else if (_type == Sensors && test == T::ContactPositionSensors) {
                deferred = &_contactPosition;
            }
            if (deferred != nullptr) {
                *deferred = i;
                continue;
            }
        }
        addButton(test, _page, static_cast<int>(_buttons.size()));
    }
}

void MechanicalTestsWidget::setupMotorsTests()
{
    setupList(_page == ButtonDiagWidget::Printer ? _handler->getSupportedMotorsTests()
                                                 : LaminationConfig::getLamiSupportedMotorsTests());
}

void MechanicalTestsWidget::setupSensorsTests()
{
    setupList(_page == ButtonDiagWidget::Printer ? _handler->getSupportedSensorsTests()
                                                 : LaminationConfig::getLamiSupportedSensorsTests());
}

void MechanicalTestsWidget::refreshLayout()
{
    // Deleting a layout item does not delete the button it holds, so the buttons survive and are
    // added again below.
    while (QLayoutItem* item = _grid->takeAt(0)) {
        delete item;
    }
    // A grid layout never gives up rows, so heights and stretches of the previous pass must be
    // cleared. With five buttons row 3 takes the spare height; with seven it holds a button, which
    // an old stretch would pull away from the others.
    const int rows = _grid->rowCount();
    for (int row = 0; row < rows; ++row) {
        _grid->setRowMinimumHeight(row, 0);
        _grid->setRowStretch(row, 0);
    }
    int row = 0;
    int column = 0;
    for (ButtonDiagWidget* button : _buttons) {
        button->setMinimumHeight(kRowHeight);
        // This touches every button, so inserting the test of a late module also resets the status
        // of the tests already listed.
        button->resetStatus();
        _grid->addWidget(button, row, column);
        if (column == 1) {
            _grid->setRowMinimumHeight(row, kRowHeight);
            ++row;
            column = 0;
        } else {
            column = 1;
        }
    }
    _grid->setHorizontalSpacing(32);
    _grid->setVerticalSpacing(8);
    _grid->setColumnMinimumWidth(0, kButtonWidth);
    _grid->setColumnMinimumWidth(1, kButtonWidth);
    _grid->setColumnStretch(2, 1);
    // The spare height goes to the first row without a button. Four buttons end at row 2, column
    // 0, so it is row 2; five end at row 2, column 1, so it is row 3.
    _grid->setRowStretch(column == 0 ? row : row + 1, 1);
    // No wider than its two columns, which are as wide as their longest test
    // name in the language shown (a fixed width cut the longer languages').
    setSizePolicy(QSizePolicy::Maximum, sizePolicy().verticalPolicy());
}

bool MechanicalTestsWidget::insertDeferred(bool present, bool& added, int position,
                                           DeviceHandler::TestsType test, const GenericInfos& status)
{
    if (!present || added) {
        return false;
    }
    // Marked before the position is checked, so a module whose test is missing from the model's
    // list is dealt with once and not looked at again.
    added = true;
    if (position < 0) {
        return false;
    }
    // The new button is handed the current status directly and need not wait for the next report.
    addButton(test, ButtonDiagWidget::Printer, position)->GetStatusInfos(status);
    return true;
}

void MechanicalTestsWidget::GetStatusInfos(const GenericInfos& gi)
{
    const auto& status = static_cast<const StatusInfos&>(gi);
    bool inserted = false;
    if (_page == ButtonDiagWidget::Printer && _type == Sensors) {
        // The call stands to the left of the || on purpose: with the operands swapped, an earlier
        // insertion would short-circuit it and the test would not be added in this pass.
        inserted =
            insertDeferred(status.hasFlip(), _flipAdded, _flipPosition, T::FlipOverSensors, gi) || inserted;
        inserted = insertDeferred(status.hasMag(), _magAdded, _magPosition, T::MagHeadPositionSensors, gi) ||
                   inserted;
        // Contactless and smart card encoders share this one test, so whichever is reported first
        // brings it and the other adds nothing.
        inserted = insertDeferred(status.hasContactLess() || status.hasSmart(), _contactAdded,
                                  _contactPosition, T::ContactPositionSensors, gi) ||
                   inserted;
    } else if (_page == ButtonDiagWidget::Printer && _type == Motors && status.hasFlip() && !_flipAdded) {
        // Both flip-over tests come with the one module.
        _flipAdded = true;
        // A test missing from the model's list still has position -1 and is skipped. With
        // positions 2 and 3 the first insertion moves the later buttons down, so that 3 is then
        // the place right behind it.
        for (const auto& [position, test] : {std::pair{_flipPosition, T::FlipOverMotor},
                                             std::pair{_flipRollersPosition, T::FlipOverRollersMotor}}) {
            if (position >= 0) {
                addButton(test, ButtonDiagWidget::Printer, position)->GetStatusInfos(gi);
                inserted = true;
            }
        }
    }
    // _resetEnabled keeps a status that arrives during a reset or a sequence from enabling the
    // button too early.
    _resetButton->setEnabled(!status.isPrinterOFF() && _resetEnabled);
    // Laid out once after all insertions, and not on ordinary reports, since refreshLayout also
    // resets the buttons' status.
    if (inserted) {
        refreshLayout();
    }
}

// Locks the tests while the printer clears its status; getCmdClearStatusResult unlocks them.
void MechanicalTestsWidget::resetButtonPressed()
{
    for (ButtonDiagWidget* button : _buttons) {
        button->resetStatus();
        button->setButtonEnabled(false);
    }
    // While a sequence runs, the reset button's lock belongs to RunAllSensors, which releases it
    // at the end.
    if (!sequenceRunning()) {
        _resetEnabled = false;
        _resetButton->setEnabled(false);
    }
    auto* command = new SendCmdClearStatus;
    command->_param = QString();
    // Connected before the command is emitted, so a result that arrives during the emit is not
    // lost.
    connect(command, &SendCmdClearStatus::commandResultDone, this,
            &MechanicalTestsWidget::getCmdClearStatusResult);
    emit sendCmdClearStatus(command);
}

void MechanicalTestsWidget::getCmdClearStatusResult(SendCmdClearStatus* command)
{
    for (ButtonDiagWidget* button : _buttons) {
        button->setButtonEnabled(true);
    }
    if (!sequenceRunning()) {
        _resetEnabled = true;
        _resetButton->setEnabled(true);
    }
    // The command was created in resetButtonPressed and is freed here. It is the sender of the
    // signal being handled, so it must not be deleted before control has returned to it.
    command->deleteLater();
}

void MechanicalTestsWidget::setResetEnabled(bool enabled)
{
    if (sequenceRunning()) {
        return;
    }
    // Stored as well as applied, because the next status report sets the button again from
    // _resetEnabled.
    _resetEnabled = enabled;
    _resetButton->setEnabled(enabled);
}

// Starts at most one test per call and keeps its place in _sequenceIndex for the next call. With
// the buttons all-sensors, A, B (disabled), C, the first call starts A and leaves the index at 2,
// the second skips B, starts C and leaves it at 4, and the third finds no button left and ends the
// sequence.
void MechanicalTestsWidget::RunAllSensors(ButtonDiagWidget* owner)
{
    // Only the call that opens the sequence takes the lock; later calls arrive with an index above
    // zero.
    if (_sequenceIndex == 0) {
        _resetEnabled = false;
        _resetButton->setEnabled(false);
    }
    while (_sequenceIndex < _buttons.size()) {
        ButtonDiagWidget* next = _buttons[_sequenceIndex];
        ++_sequenceIndex;
        // The all-sensors button is itself in the list and is skipped, or the sequence would start
        // itself again as one of its own steps.
        if (next->test() != T::AllSensors && next->isEnabled()) {
            // The index is past the step before it starts: a step that ends
            // at once asks for the next one from inside.
            next->TestCmd(owner);
            return;
        }
    }
    // Back to zero before the signal, so that sequenceRunning() is already false for its receivers
    // and a setResetEnabled call from them is not ignored.
    _sequenceIndex = 0;
    emit sendRunAllSensorsResult();
    _resetEnabled = true;
    _resetButton->setEnabled(true);
}
