/*
 * Prepares a lamination without printing and then runs a batch of cards through the lamination
 * module. The first page gathers lamination and status deliveries into flags and lets the operator
 * go on when all of them hold. The second page limits the card count, sends one command per batch
 * and keeps that same object alive across its retries until sendCmdLaminateResult() releases it.
 * During a batch _laminating locks the controls, and _retrying holds the command between a failed
 * answer and the retry timer's tick.
 */
#include "LaminateOnlyWizard.h"

#include "CommandLink.h"
#include "DeviceHandler.h"
#include "ImagePane.h"
#include "InfosClasses.h"
#include "ManagerTimer.h"
#include "PrinterModelCode.h"

#include <nuvara/c/nuvara_states.h>
#include <nuvcommon/NuvProgressWidget.h>

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace {

const char* const kPowerText = "1. Make sure that the printer and lamination module(s) are switched on.";
const char* const kLoadTexts[] = {
    "2. Insert cards in the feeder.",
    "3. Insert a film in the lamination module.",
    "4. Close the printer cover and lamination module door.",
};

CheckIcon::CheckStatus mark(bool done)
{
    return done ? CheckIcon::Ok : CheckIcon::Waiting;
}

} // namespace

LaminateOnlyWizard::LaminateOnlyWizard(DeviceHandler& handler, QWidget* parent)
    : GenericWizardWidget(handler, "Welcome to the lamination-only wizard", "", parent)
{
    createPages(handler);
    initFirstPage();
    setObjectTranslator(this);
    translateUi();
}

void LaminateOnlyWizard::createPages(DeviceHandler& handler)
{
    addPage(new PrepareForLamination(handler, this));
    addPage(new CardsNumberToLaminate(handler, this));
}

// --- Preparing the lamination module ---------------------------------------------

PrepareForLamination::PrepareForLamination(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Preparing the lamination module", parent)
{
    // Called from this constructor and not from the base's: a virtual call made while the base is
    // being built would not reach this class's internalSetupUi(). translateUi() follows because it
    // writes into the widgets created there.
    setupWidget(handler);
    translateUi();
    connectSetting(handler, GenericInfos::IT_LaminationInfos, true);
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
}

void PrepareForLamination::internalSetupUi(DeviceHandler& handler)
{
    // Creates a row with a pane on the left and empty, wrapping labels on the right; translateUi()
    // fills in the texts later. The labels go into _labels from firstLabel on, so the row for
    // index 0 has to be added before the row for indexes 1 to 3.
    const auto addRow = [this](ImagePane* pane, int firstLabel, int labels) {
        auto* row = new QHBoxLayout;
        row->addWidget(pane, 0, Qt::AlignTop);
        auto* column = new QVBoxLayout;
        for (int i = 0; i < labels; ++i) {
            auto* label = new QLabel(this);
            label->setWordWrap(true);
            column->addWidget(label);
            _labels.insert(firstLabel + i, label);
        }
        column->addStretch();
        row->addLayout(column, 1);
        contentLayout()->addLayout(row);
    };
    // Two rows one under the other: at the default size the second row's
    // pane went below the page's height.
    const QSize size = ImagePane::kRowOfThreeSize;
    _powerPane =
        new ImagePane(this, QPixmap(QStringLiteral(":/images/printers/LAM_printer+Lam_Switched-on.png")),
                      size, true, "", true, false);
    addRow(_powerPane, 0, 1);
    _loadPane =
        new ImagePane(this,
                      QPixmap(QStringLiteral(":/images/printers/%1_lam_PutCards+PutFilm+CloseDoor.png")
                                  .arg(getPrinterModelCode(handler))),
                      size, true, "", true, false);
    addRow(_loadPane, 1, 3);
    setMessage(
        InfoMessage,
        "The parameters used are those defined in the lamination settings menu. Please make sure that the "
        "printer feeder/hopper param are correct before running this wizard. If you want to modify a "
        "parameter,please exit and relaunch this wizard.",
        true);
}

void PrepareForLamination::translateUi()
{
    GenericWizardStep::translateUi();
    const char* context = metaObject()->className();
    for (int i = 0; i < _labels.size(); ++i) {
        // Index 0 is the power text and the others are shifted by one: i = 3 reads kLoadTexts[2],
        // the last entry.
        _labels.at(i)->setText(findTrad(i == 0 ? kPowerText : kLoadTexts[i - 1], context));
    }
}

void PrepareForLamination::internalSetAsCurrentPage()
{
    // The answers may come in either order, as each handler stores its own flags and then judges
    // the page from both sets.
    emit AskLaminationInfos();
    emit AskStatusInfos();
}

bool PrepareForLamination::ready() const
{
    // All these flags start as false, so the page stays closed until both kinds of delivery have
    // come in at least once.
    return _laminatorPresent && _printerOn && _filmReady && _feederLoaded && _coverClosed &&
           _laminatorDoorClosed;
}

void PrepareForLamination::GetLaminationInfos(const GenericInfos& infos)
{
    if (!isCurrentPage()) {
        return;
    }
    log("GetLaminationInfos");
    const auto* lamination = dynamic_cast<const LaminationInfos*>(&infos);
    if (lamination == nullptr) {
        return;
    }
    _laminatorPresent = lamination->_laminatorCount > 0;
    // With a second module fitted and holding a film, both must be usable.
    _filmReady = lamination->_lam1FilmPresent;
    // A film in the second module can only take readiness away: with film in both and _lam2Rr at 0
    // the result is false, and without film in the first it is false whatever the second holds.
    if (lamination->_lam2FilmPresent) {
        _filmReady = lamination->_lam2Rr != 0 && _filmReady;
    }
    // Each icon mixes flags from both deliveries, so both handlers set both icons; otherwise one
    // would show a state older than its flags.
    _powerPane->setStatus(mark(_laminatorPresent && _printerOn));
    _loadPane->setStatus(mark(_filmReady && _feederLoaded && _coverClosed && _laminatorDoorClosed));
    _actionsDone = ready();
    emit allActionsDone(_actionsDone);
}

void PrepareForLamination::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusForCurrentPage(infos);
    if (status == nullptr) {
        return;
    }
    _printerOn = !status->isPrinterOFF();
    _feederLoaded = !status->isFeederEmpty();
    _coverClosed = !status->isCoverOpen();
    // The door is judged by the minor state only.
    _laminatorDoorClosed = status->_minorState != NUVARA_MINOR_STATE_DEF_LAMI_COVER_OPEN;
    _powerPane->setStatus(mark(_printerOn && _laminatorPresent));
    _loadPane->setStatus(mark(_filmReady && _feederLoaded && _laminatorDoorClosed && _coverClosed));
    _actionsDone = ready();
    emit allActionsDone(_actionsDone);
}

// --- Number of cards to laminate ---------------------------------------------------

CardsNumberToLaminate::CardsNumberToLaminate(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Number of cards to laminate", parent)
{
    setupWidget(handler);
    translateUi();
    _canLaminate = connectToCommandHandler(handler, GenericInfos::IT_SendPseudoCmdLaminate, this,
                                           &CardsNumberToLaminate::sendCommand);
    connect(_button, &QPushButton::clicked, this, &CardsNumberToLaminate::launchLaminating);
    connectSetting(handler, GenericInfos::IT_CleanInfos, true);
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    connect(_spinBox, &QSpinBox::valueChanged, this, &CardsNumberToLaminate::applyButtonRule);
    _retryTimer = new ManagerTimer(this);
    _retryTimer->setInterval(std::chrono::milliseconds(kRetryPauseMs));
    connect(_retryTimer, &ManagerTimer::timeout, this, &CardsNumberToLaminate::retry);
    applyButtonRule();
}

void CardsNumberToLaminate::internalSetupUi(DeviceHandler& /*handler*/)
{
    auto* spacer = new QVBoxLayout;
    spacer->addStretch();
    contentLayout()->addLayout(spacer);
    _container = new QWidget(this);
    auto* column = new QVBoxLayout(_container);
    _label = new QLabel(_container);
    column->addWidget(_label);
    auto* spinRow = new QHBoxLayout;
    _spinBox = new QSpinBox(_container);
    // From 0, not 1: the count goes down to 0 when every card went through
    // (a floor of 1 would show one card left); 0 keeps the button disabled.
    _spinBox->setRange(0, _maximum);
    spinRow->addWidget(_spinBox);
    spinRow->addStretch();
    column->addLayout(spinRow);
    auto* buttonRow = new QHBoxLayout;
    _button = new QPushButton(_container);
    _button->setObjectName(QStringLiteral("settingButton"));
    buttonRow->addWidget(_button);
    buttonRow->addStretch();
    column->addLayout(buttonRow);
    column->addStretch();
    contentLayout()->addWidget(_container);
}

void CardsNumberToLaminate::translateUi()
{
    GenericWizardStep::translateUi();
    const char* context = metaObject()->className();
    _label->setText(findTrad("Please, define the number of cards to laminate (1-%1)", context)
                        .arg(QString::number(_maximum)));
    _button->setText(findTrad("Start laminating", context));
}

void CardsNumberToLaminate::internalSetAsCurrentPage()
{
    _actionsDone = true;
    emit allActionsDone(true);
    emit AskCleanInfos();
    emit AskStatusInfos();
}

void CardsNumberToLaminate::GetCleanInfos(const GenericInfos& infos)
{
    log("GetCleanInfos");
    const auto* clean = dynamic_cast<const CleanInfos*>(&infos);
    if (clean == nullptr) {
        return;
    }
    // A reported 250 gives 99 and a reported 40 gives 40. QSpinBox pulls its value into the new
    // range, so a count of 60 then drops to 40.
    _maximum = std::min(clean->_cardCountBeforeWarning, kMaxCards);
    // A maximum below 1 leaves no count to choose.
    _spinBox->setRange(0, std::max(_maximum, 0));
    translateUi();
    // Called directly because valueChanged does not fire when the new range leaves the count as it
    // was.
    applyButtonRule();
}

void CardsNumberToLaminate::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusForCurrentPage(infos);
    if (status == nullptr) {
        return;
    }
    const bool blocked = status->lamHasHopperFull() || status->lamHasUnsupportedFilm() ||
                         status->lamHasCoverOpen() || status->lamHasFilmEnded() || status->lamHasNoFilm() ||
                         status->lamHasFilmUnknown();
    _laminatorReady = !blocked && !status->lamHasFilmError();
    applyButtonRule();
}

void CardsNumberToLaminate::applyButtonRule()
{
    // Status and cleaning data can arrive during a batch and run this rule again; the _laminating
    // term keeps them from enabling the button for a second batch.
    _button->setEnabled(_canLaminate && _spinBox->value() > 0 && _laminatorReady && !_laminating);
}

void CardsNumberToLaminate::launchLaminating()
{
    log("launchLaminating", QStringLiteral("cards=%1").arg(_spinBox->value()));
    if (!_canLaminate || _laminating || _spinBox->value() < 1) {
        return;
    }
    createAndDisplayProgress(this, true, 1, 0, 0);
    auto* command = new SendPseudoCmdLaminate;
    command->_cardCount = _spinBox->value();
    command->_running = true;
    command->_keepStatus = kRetries;
    connect(command, &SendPseudoCmdLaminate::nbCardLaminateChanged, _spinBox, &QSpinBox::setValue);
    // Closing the progress goes straight to the command and not through this page, so both have to
    // exist before they are connected here.
    if (progressWidget() != nullptr) {
        connect(progressWidget(), &NuvProgressWidget::close, command, &SendPseudoCmdLaminate::stopLaminating);
    }
    connect(command, &SendPseudoCmdLaminate::commandResultDone, this,
            &CardsNumberToLaminate::sendCmdLaminateResult);
    // Set before the emit: an answer that arrived during it would clear the flag, and setting it
    // afterwards would lock the page for good.
    _laminating = true;
    _button->setEnabled(false);
    _spinBox->setEnabled(false);
    emit sendCommand(command);
}

void CardsNumberToLaminate::sendCmdLaminateResult(SendPseudoCmdLaminate* command)
{
    log("sendCmdLaminateResult", commandResultText(command));
    if (command == nullptr) {
        return;
    }
    // The batch ends when the command reports itself sent or has no retries left. From 3, three
    // failed answers lead to retries that lower the number to 2, 1 and 0; the fourth failed answer
    // finds 0 and ends it, after four sends in all.
    if (command->_commandSent || command->_keepStatus <= 0) {
        closeAndDeleteProgressDialog();
        _laminating = false;
        // Runs after _laminating is cleared, or the button would stay disabled; a count that went
        // down to 0 disables it all the same.
        applyButtonRule();
        _spinBox->setEnabled(true);
        command->deleteLater();
        return;
    }
    // The same batch again with the cards still to do, after a short pause
    // that lets the printer settle.
    _retrying = command;
    _retryTimer->start();
}

void CardsNumberToLaminate::retry()
{
    SendPseudoCmdLaminate* command = _retrying;
    // Emptied before anything else, so a further tick without a new failed answer finds null and
    // sends nothing.
    _retrying = nullptr;
    if (command == nullptr) {
        return;
    }
    --command->_keepStatus;
    log("retry",
        QStringLiteral("retriesLeft=%1 cards=%2").arg(command->_keepStatus).arg(command->_cardCount));
    emit sendCommand(command);
}
