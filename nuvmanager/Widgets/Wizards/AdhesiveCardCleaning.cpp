/*
 * Guides the user through a cleaning with an adhesive card and sends the printer the command for
 * it. Two views share the page: three instruction panes while it waits for a card, and one pane
 * for taking the card out afterwards. Status reports or Next lead to cardInserted, launchCleaning
 * sends the command, and commandResult turns the answer into cleaningOk or cleaningError for the
 * state machine. The _autoStart flag, read once from the handler at construction, decides which of
 * the two triggers counts.
 */
#include "AdhesiveCardCleaning.h"

#include "CommandLink.h"
#include "DeviceHandler.h"
#include "FlowLayout.h"
#include "ImagePane.h"
#include "InfosClasses.h"
#include "PrinterModelCode.h"

#include <QBoxLayout>
#include <QStateMachine>

AdhesiveCardCleaning::AdhesiveCardCleaning(DeviceHandler& handler, QWidget* parent)
    : CardCleaningStep(handler, "Adhesive cleaning card", parent), _autoStart(handler.hasAutoCleaningStart())
{
    setupWidget(handler);
    translateUi();
    finishConstruction(handler, GenericInfos::IT_SendCmdAdhesiveCardCleaning);
    connect(_machine, &QStateMachine::finished, _machine, &QStateMachine::stop);
}

void AdhesiveCardCleaning::internalSetupUi(DeviceHandler& handler)
{
    const QString code = getPrinterModelCode(handler);
    _beforeView = new QWidget(this);
    auto* flow = new FlowLayout(2, 12, 14, _beforeView);
    const QSize size = ImagePane::kRowOfThreeSize;
    _getCardPane = new ImagePane(this, 1, QPixmap(QStringLiteral(":/images/printers/carte_nettoyage_1.png")),
                                 size, false, "Get the Nuvara Kelvaro adhesive cleaning card.", true, false);
    _filmPane = new ImagePane(
        this, 2, QPixmap(QStringLiteral(":/images/printers/carte_nettoyage_3.png")), size, false,
        "Remove the protective film from the adhesive surface of the card.", true, false);
    // This pane's check mark and text depend on _autoStart, so the flag has to be set before the
    // panes are built; the constructor does that in its initializer list.
    _insertPane = new ImagePane(
        this, 3, QPixmap(QStringLiteral(":/images/printers/%1_insertcartenettoyage.png").arg(code)), size,
        !_autoStart,
        _autoStart
            ? "Click on \"Next\" then insert the card into the printer's front slot insertion to start "
              "cleaning automatically."
            : "Insert the card and the cleaning will start automatically.",
        true, false);
    for (ImagePane* pane : {_getCardPane, _filmPane, _insertPane}) {
        flow->addWidget(pane);
    }
    contentLayout()->addWidget(_beforeView);

    _afterView = new QWidget(this);
    auto* row = new QHBoxLayout(_afterView);
    _removePane = new ImagePane(
        this, QPixmap(QStringLiteral(":/images/printers/%1_removecartenettoyage.png").arg(code)), false,
        "Remove the adhesive card from the printer.", true, false);
    row->addWidget(_removePane);
    row->addStretch(1);
    contentLayout()->addWidget(_afterView);
    _afterView->hide();
    setMessage(InfoMessage, "Do not use a pre-impregnated card.", true);
}

void AdhesiveCardCleaning::internalSetAsCurrentPage()
{
    startMachine();
    emit AskStatusInfos();
    emit hidePreviousButton();
}

// Clears what an earlier round left behind, because the page waits here again after a refused
// cleaning and not just on entry. With _cardDetected false, a new status has to report the card
// before cardInserted can follow.
void AdhesiveCardCleaning::switchToBeforeState()
{
    log("switchToBeforeState");
    _hasAction = _autoStart;
    _cardDetected = false;
    _actionsDone = false;
    showBeforeView(true);
    // Where the printer starts the cleaning itself, Next is what starts it.
    emit allActionsDone(_autoStart);
    askStatusOnFirstWait();
}

void AdhesiveCardCleaning::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusForCurrentPage(infos);
    if (status == nullptr) {
        return;
    }
    if (status->isFeederEmpty()) {
        _cardDetected = false;
        _insertPane->setStatus(CheckIcon::Waiting);
    } else {
        // With _autoStart set, a filled feeder gives false here and the pane stays on Waiting, so
        // no status can start the cleaning. Without it, the same report gives true and Ok.
        _cardDetected = !_autoStart;
        _insertPane->setStatus(_autoStart ? CheckIcon::Waiting : CheckIcon::Ok);
    }
    // Reports keep coming while the card lies in the feeder. The check for the before state keeps
    // a repeated one from emitting cardInserted again once the cleaning is under way.
    if (inBeforeState() && _cardDetected && _canClean) {
        emit cardInserted();
    }
}

void AdhesiveCardCleaning::internalDoAction()
{
    log("internalDoAction");
    // Next counts as the start signal just while the instructions are showing and the command can
    // be sent. No doActionResult is emitted on this path.
    if (_autoStart && !_beforeView->isHidden() && inBeforeState() && _canClean) {
        emit cardInserted();
        return;
    }
    // Nothing started: the frame gets its buttons back and the page stays.
    emit doActionResult(1);
}

void AdhesiveCardCleaning::launchCleaning()
{
    log("launchCleaning");
    auto* command = new SendCmdAdhesiveCardCleaning;
    connect(command, &SendCmdAdhesiveCardCleaning::commandResultDone, this,
            &AdhesiveCardCleaning::commandResult);
    command->_param = QStringLiteral("Adhesive card");
    createAndDisplayProgress(this, false, 1, 0, 0);
    emit sendCommand(command);
}

void AdhesiveCardCleaning::commandResult(SendCmdAdhesiveCardCleaning* command)
{
    log("commandResult", commandResultText(command));
    if (command == nullptr) {
        return;
    }
    if (command->_commandSucceeded) {
        emit cleaningOk();
    } else {
        emit cleaningError();
        emit enableExitBtn();
    }
    // The command is the object whose signal is being handled, so it is released later from the
    // event loop rather than deleted inside its own emission.
    command->deleteLater();
}

void AdhesiveCardCleaning::switchToAfterState()
{
    log("switchToAfterState");
    showBeforeView(false);
    setMessage(NoMessage, QString(), true);
    _hasAction = false;
    _actionsDone = true;
    emit allActionsDone(true);
    emit enableExitBtn();
    // The round is over, so the machine is stopped; internalSetAsCurrentPage starts it again on
    // the next visit.
    stopMachine();
}
