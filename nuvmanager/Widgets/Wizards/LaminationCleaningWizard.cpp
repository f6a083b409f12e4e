/*
 * Leads through the cleaning of the lamination module with an adhesive card: two pages of
 * preparation, then one where the cleaning runs. On the last page status deliveries note readiness
 * and card, and a seen card is reported as a signal. launchCleaning() sends the command, and
 * commandResult() turns the answer into cleaningOk or cleaningError. The page moves between
 * waiting, cleaning and finished through these signals and a state machine, not through direct
 * calls between its methods. Finishing the wizard emits a signal to the device handler.
 */
#include "LaminationCleaningWizard.h"

#include "CommandLink.h"
#include "DeviceHandler.h"
#include "FlowLayout.h"
#include "ImagePane.h"
#include "InfosClasses.h"
#include "NuvTranslatedControls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStateMachine>

namespace {

const char* const kPrerequisites[] = {
    "Make sure you have Nuvara cleaning adhesive cards for the lamination module.",
    "Cleaning laminations modules ensures lamination quality.",
};

const char* const kPreparation[] = {
    "Make sure that both the printer and lamination module(s) are switched on",
    "Remove the film from the lamination module(s)",
    "Make sure there are no cards left in the lamination module(s)",
    "Close the lamination module(s) door",
};

constexpr const char* kDoneText = "Cleaning of the lamination module(s) has been successfully completed";

} // namespace

LaminationCleaningWizard::LaminationCleaningWizard(DeviceHandler& handler, QWidget* parent)
    : GenericWizardWidget(handler, "Lamination module(s) cleaning wizard", "", parent)
{
    createPages(handler);
    initFirstPage();
    setObjectTranslator(this);
    translateUi();
    connect(this, &LaminationCleaningWizard::cleaningFinished, &handler,
            &DeviceHandler::onWizardLamiCleanFinished);
}

void LaminationCleaningWizard::createPages(DeviceHandler& handler)
{
    addPage(new PreRequestesLamCleaning(handler, this));
    addPage(new PrepareLamForCleaning(handler, this));
    auto* cleaning = new LaminationCleaning(handler, this);
    addPage(cleaning);
    // The page reports that going back is over, and the wizard, which has access to the button,
    // hides it.
    connect(cleaning, &CardCleaningStep::hidePreviousButton, this,
            &LaminationCleaningWizard::hidePreviousButton);
}

void LaminationCleaningWizard::wizardFinished()
{
    log("wizardFinished");
    emit cleaningFinished();
}

void LaminationCleaningWizard::hidePreviousButton()
{
    backButton()->setVisible(false);
}

// --- Prerequisites -------------------------------------------------------------

PreRequestesLamCleaning::PreRequestesLamCleaning(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Prerequisites", parent)
{
    setupWidget(handler);
    translateUi();
    // Nothing has to be checked here, so the page is done from construction; the signal on entry
    // says so again to whoever listens by then.
    _actionsDone = true;
}

void PreRequestesLamCleaning::internalSetupUi(DeviceHandler& /*handler*/)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new ImagePane(this, QPixmap(QStringLiteral(":/images/printers/LAM_carte_adhesive_2.png")),
                                 false, "", true, false),
                   0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    // One label per entry of kPrerequisites; translateUi() reads the array by label position, so
    // the number here and the array have to change together.
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(this);
        label->setWordWrap(true);
        column->addWidget(label);
        _labels.append(label);
    }
    column->addStretch();
    row->addLayout(column, 1);
    contentLayout()->addLayout(row);
}

void PreRequestesLamCleaning::translateUi()
{
    GenericWizardStep::translateUi();
    for (int i = 0; i < _labels.size(); ++i) {
        _labels.at(i)->setText(findTrad(kPrerequisites[i], metaObject()->className()));
    }
}

void PreRequestesLamCleaning::internalSetAsCurrentPage()
{
    emit allActionsDone(true);
}

// --- Preparing the lamination module ---------------------------------------------

PrepareLamForCleaning::PrepareLamForCleaning(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Preparing the lamination module", parent)
{
    setupWidget(handler);
    translateUi();
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
}

void PrepareLamForCleaning::internalSetupUi(DeviceHandler& /*handler*/)
{
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    _pane =
        new ImagePane(this, QPixmap(QStringLiteral(":/images/printers/LAM_switchOn+RemFilm+CloseDoor.png")),
                      true, "", true, false);
    row->addWidget(_pane);
    auto* column = new QVBoxLayout;
    // Each label gets its key and context, so this class needs no translateUi() of its own.
    // metaObject() already gives PrepareLamForCleaning, because this runs from that class's
    // constructor and not from the base's.
    for (const char* key : kPreparation) {
        auto* label = new NuvQLabel(holder, key, metaObject()->className());
        label->setWordWrap(true);
        column->addWidget(label);
    }
    column->addStretch();
    row->addLayout(column, 1);
    contentLayout()->addWidget(holder);
    setMessage(
        InfoMessage,
        "If you have two lamination modules, this wizard will clean both modules during the same cleaning "
        "cycle.",
        true);
}

void PrepareLamForCleaning::internalSetAsCurrentPage()
{
    emit AskStatusInfos();
}

void PrepareLamForCleaning::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusForCurrentPage(infos);
    if (status == nullptr) {
        return;
    }
    // Taken anew from each accepted status, so Next closes again if the module stops being ready
    // while the page is shown.
    _actionsDone = status->lamIsReadyForCleaning();
    _pane->setStatus(_actionsDone ? CheckIcon::Ok : CheckIcon::Waiting);
    emit allActionsDone(_actionsDone);
}

// --- Cleaning phase ------------------------------------------------------------------

LaminationCleaning::LaminationCleaning(DeviceHandler& handler, QWidget* parent)
    : CardCleaningStep(handler, "Cleaning phase", parent)
{
    setupWidget(handler);
    translateUi();
    finishConstruction(handler, GenericInfos::IT_SendCmdLaminationCleaning);
    connect(_machine, &QStateMachine::finished, _machine, &QStateMachine::stop);
}

void LaminationCleaning::internalSetupUi(DeviceHandler& /*handler*/)
{
    // Two views share the content area: the instructions, and the completion text, which starts
    // hidden. The state methods switch between them.
    _beforeView = new QWidget(this);
    auto* flow = new FlowLayout(2, 12, 14, _beforeView);
    _cardPane = new ImagePane(
        this, 1, QPixmap(QStringLiteral(":/images/printers/LAM_carte_adhesive.png")), false,
        "Remove both protective layers from the adhesive lamination cleaninig card", true, false);
    _insertPane = new ImagePane(
        this, 2,
        QPixmap(QStringLiteral(":/images/printers/LAM_led_conso_flashes+Insert_card_in_lam_module.png")),
        true, "Insert the adhesive card in the output slots of the lamination module", true, false);
    flow->addWidget(_cardPane);
    flow->addWidget(_insertPane);
    contentLayout()->addWidget(_beforeView);

    _afterView = new QWidget(this);
    auto* row = new QHBoxLayout(_afterView);
    _doneLabel = new QLabel(_afterView);
    _doneLabel->setWordWrap(true);
    row->addWidget(_doneLabel);
    contentLayout()->addWidget(_afterView);
    _afterView->hide();
    setMessage(InfoMessage, "Do not use a pre-impregnated card.", true);
}

void LaminationCleaning::translateUi()
{
    GenericWizardStep::translateUi();
    if (_doneLabel != nullptr) {
        _doneLabel->setText(findTrad(kDoneText, metaObject()->className()));
    }
}

void LaminationCleaning::internalSetAsCurrentPage()
{
    // The icon may still show a card from an earlier visit; the next status sets it again.
    _insertPane->setStatus(CheckIcon::Waiting);
    // Started before the status is asked for, because GetStatusInfos() reports a card only in the
    // before state.
    startMachine();
    emit AskStatusInfos();
}

void LaminationCleaning::switchToBeforeState()
{
    log("switchToBeforeState");
    // Forgets the earlier card, so that a new status has to confirm one after a refusal.
    _cardDetected = false;
    _actionsDone = false;
    showBeforeView(true);
    emit allActionsDone(false);
    askStatusOnFirstWait();
}

void LaminationCleaning::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusForCurrentPage(infos);
    if (status == nullptr) {
        return;
    }
    // Kept for launchCleaning(), which tests it later; the card signal below is raised without
    // looking at it.
    _readyForCleaning = status->lamIsReadyForCleaning();
    _cardDetected = status->lamHasCard();
    _insertPane->setStatus(_cardDetected ? CheckIcon::Ok : CheckIcon::Waiting);
    // The before-state test keeps further deliveries during a cleaning, which may still report the
    // card, from raising the signal again.
    if (inBeforeState() && _cardDetected && _canClean) {
        emit cardInserted();
    }
}

void LaminationCleaning::launchCleaning()
{
    log("launchCleaning", QStringLiteral("lamReadyForClean=%1").arg(_readyForCleaning ? "true" : "false"));
    // Card and readiness are separate facts: a card may have raised the signal while the module
    // was not ready.
    if (!_readyForCleaning) {
        // Not ready: back to waiting, nothing sent.
        emit cleaningError();
        return;
    }
    auto* command = new SendCmdLaminationCleaning;
    // Connected ahead of the emit, so an early answer is not lost; commandResult() also releases
    // the object.
    connect(command, &SendCmdLaminationCleaning::commandResultDone, this, &LaminationCleaning::commandResult);
    createAndDisplayProgress(this, false, 1, 0, 0);
    emit sendCommand(command);
}

void LaminationCleaning::commandResult(SendCmdLaminationCleaning* command)
{
    log("commandResult", commandResultText(command));
    if (command == nullptr) {
        return;
    }
    // Success and refusal leave here only as signals; this slot changes no view and no flag
    // itself.
    if (command->_commandSucceeded) {
        emit cleaningOk();
    } else {
        emit cleaningError();
    }
    // The command is itself the sender of the signal being handled, so it is deleted later and not
    // on the spot.
    command->deleteLater();
}

void LaminationCleaning::switchToAfterState()
{
    log("switchToAfterState");
    showBeforeView(false);
    // With the machine stopped and the way back hidden, the page stays on its completion text.
    stopMachine();
    emit hidePreviousButton();
    _actionsDone = true;
    emit allActionsDone(true);
}
