#include "TShapedCardCleaning.h"

#include "CommandLink.h"
#include "DeviceHandler.h"
#include "FlowLayout.h"
#include "ImagePane.h"
#include "InfosClasses.h"
#include "PrinterModelCode.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr const char* kCardText = "Take the Nuvara Kelvaro 'T' shaped cleaning card";
constexpr const char* kInsertText = "Insert the card as indicated and the cleaning will start automatically";
constexpr const char* kSuccessText =
    "The first stage of the advanced cleaning process has been successfully completed.";
constexpr const char* kRemoveText = "Remove the 'T' shaped card from the printer and click on 'Next'.";

} // namespace

TShapedCardCleaning::TShapedCardCleaning(DeviceHandler& handler, QWidget* parent)
    : CardCleaningStep(handler, "'T'-shaped cleaning card", parent)
{
    setupWidget(handler);
    translateUi();
    finishConstruction(handler, GenericInfos::IT_SendCmdTCardCleaning);
}

void TShapedCardCleaning::internalSetupUi(DeviceHandler& handler)
{
    const QString code = getPrinterModelCode(handler);
    _beforeView = new QWidget(this);
    auto* flow = new FlowLayout(2, 12, 14, _beforeView);
    _cardPane = new ImagePane(this, 1, QPixmap(QStringLiteral(":/images/printers/carteT_3.png")), false, " ",
                              true, false);
    _insertPane =
        new ImagePane(this, 2, QPixmap(QStringLiteral(":/images/printers/%1_insertcarteT.png").arg(code)),
                      true, " ", true, false);
    flow->addWidget(_cardPane);
    flow->addWidget(_insertPane);
    contentLayout()->addWidget(_beforeView);

    _afterView = new QWidget(this);
    auto* row = new QHBoxLayout(_afterView);
    _removePane =
        new ImagePane(this, QPixmap(QStringLiteral(":/images/printers/%1_removecarteT.png").arg(code)), true,
                      " ", true, false);
    row->addWidget(_removePane);
    auto* column = new QVBoxLayout;
    column->addSpacing(16);
    _successLabel = new QLabel(_afterView);
    _successLabel->setWordWrap(true);
    column->addWidget(_successLabel);
    column->addStretch();
    row->addLayout(column);
    row->addStretch(1);
    contentLayout()->addWidget(_afterView);
    _afterView->hide();
    setMessage(NoMessage, QString(), true);
}

void TShapedCardCleaning::translateUi()
{
    GenericWizardStep::translateUi();
    if (_cardPane == nullptr) {
        return;
    }
    _cardPane->setText(kCardText);
    _insertPane->setText(kInsertText);
    _removePane->setText(kRemoveText);
    _successLabel->setText(findTrad(kSuccessText, metaObject()->className()));
}

void TShapedCardCleaning::internalSetAsCurrentPage()
{
    startMachine();
    _cleaningDone = false;
    emit AskStatusInfos();
}

void TShapedCardCleaning::switchToBeforeState()
{
    log("switchToBeforeState");
    _cardDetected = false;
    _actionsDone = false;
    showBeforeView(true);
    emit allActionsDone(false);
    askStatusOnFirstWait();
}

void TShapedCardCleaning::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusForCurrentPage(infos);
    if (status == nullptr) {
        return;
    }
    _cardDetected = !status->isFeederEmpty();
    _insertPane->setStatus(_cardDetected ? CheckIcon::Ok : CheckIcon::Waiting);
    if (inBeforeState() && _cardDetected && _canClean) {
        emit cardInserted();
    }
    if (_cleaningDone) {
        _actionsDone = status->isFeederEmpty();
        _removePane->setStatus(_actionsDone ? CheckIcon::Ok : CheckIcon::Waiting);
    } else {
        _actionsDone = false;
    }
    emit allActionsDone(_actionsDone);
}

void TShapedCardCleaning::launchCleaning()
{
    log("launchCleaning");
    auto* command = new SendCmdTCardCleaning;
    command->_param = QStringLiteral("T card");
    command->_inputTray = -1;
    connect(command, &SendCmdTCardCleaning::commandResultDone, this, &TShapedCardCleaning::commandResult);
    _cleaningDone = false;
    createAndDisplayProgress(this, false, 1, 0, 0);
    emit sendCommand(command);
}

void TShapedCardCleaning::commandResult(SendCmdTCardCleaning* command)
{
    log("commandResult", commandResultText(command));
    if (command == nullptr) {
        return;
    }
    if (command->_commandSucceeded) {
        _cleaningDone = true;
        emit cleaningOk();
    } else {
        emit cleaningError();
    }
    command->deleteLater();
}

void TShapedCardCleaning::switchToAfterState()
{
    log("switchToAfterState");
    showBeforeView(false);
    emit AskStatusInfos();
    emit hidePreviousButton();
    stopMachine();
}
