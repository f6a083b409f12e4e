/*
 * Implements three pages of the Brisca advanced cleaning: preparing the feeder, the T-shaped card
 * and the feeder roller. The first switches the input to the feeder and hands the earlier tray on
 * when its action runs. The other two share one pattern: a status report triggers the cleaning,
 * the command's result ends it, and the after view then waits for the card to be taken out or the
 * door to be closed. In both, _cleaningDone changes the meaning of a report, from starting the
 * cleaning to releasing Next.
 */
#include "BriscaAdvancedCleaningPages.h"

#include "CommandLink.h"
#include "DeviceHandler.h"
#include "FlowLayout.h"
#include "ImagePane.h"
#include "InfosClasses.h"
#include "PrinterModelCode.h"
#include "SettingInfos.h"

#include <QBoxLayout>

namespace {

constexpr const char* kUnlockText =
    "To carry out this step, please ensure that the printer is unlocked beforehand, either by using the "
    "printer key or by entering the unlock code on the LCD screen.";

// The path must contain %1, which is replaced by the model code: with the code "abc",
// ":/images/printers/%1_gauge.png" becomes ":/images/printers/abc_gauge.png".
QPixmap modelPicture(const char* path, const QString& code)
{
    return QPixmap(QString::fromLatin1(path).arg(code));
}

// Null covers two cases, a page that is not the current one and infos of another type, so callers
// need a single check before they return.
const StatusInfos* statusOf(const GenericWizardStep& page, const GenericInfos& infos)
{
    return page.isCurrentPage() ? dynamic_cast<const StatusInfos*>(&infos) : nullptr;
}

CheckIcon::CheckStatus done(bool yes)
{
    return yes ? CheckIcon::Ok : CheckIcon::Waiting;
}

} // namespace

// --- Preparing printer for cleaning ---------------------------------------------

PrepareForCleaningBrisca::PrepareForCleaningBrisca(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Preparing printer for cleaning", parent)
{
    setupWidget(handler);
    translateUi();
    _hasAction = true;
    _actionsDone = false;
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    connectSetting(handler, GenericInfos::IT_CardInputTraySettingInfos, true);
    // Remembers whether the command has a receiver; GetCardInputTray creates no command when it is
    // false.
    _canSend = connectToCommandHandler(handler, GenericInfos::IT_SendCmdSetFeederInput, this,
                                       &PrepareForCleaningBrisca::sendCommand);
}

void PrepareForCleaningBrisca::internalSetupUi(DeviceHandler& handler)
{
    const QString code = getPrinterModelCode(handler);
    auto* flow = new FlowLayout(2, 12, 14);
    contentLayout()->addLayout(flow);
    const QSize size = ImagePane::kRowOfThreeSize;
    _panes[0] = new ImagePane(this, 1, modelPicture(":/images/printers/%1_loader2.png", code), size, true,
                              "Remove all cards from the feeder", true, false);
    _panes[1] = new ImagePane(this, 2, modelPicture(":/images/printers/%1_gauge.png", code), size, false,
                              "Adjust the card thickness gauge to the maximum position", true, false);
    _panes[2] = new ImagePane(this, 3, modelPicture(":/images/printers/%1_loader11.png", code), size, true,
                              "Close the printer feeder", true, false);
    for (ImagePane* pane : _panes) {
        flow->addWidget(pane);
    }
    setMessage(WarningMessage, kUnlockText, true);
}

void PrepareForCleaningBrisca::translateUi()
{
    GenericWizardStep::translateUi();
}

// A new visit may send the switch once more. The saved tray is not reset here, so coming back with
// the input already on the feeder still leaves the earlier tray to restore.
void PrepareForCleaningBrisca::internalSetAsCurrentPage()
{
    _sentThisVisit = false;
    emit AskStatusInfos();
    emit AskCardInputTray();
}

void PrepareForCleaningBrisca::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusOf(*this, infos);
    if (status == nullptr) {
        return;
    }
    log("GetStatusInfos");
    const bool empty = status->isFeederEmpty();
    const bool closed = !status->isFeederCoverOpened();
    // The message is about unlocking, so it is shown just for printers that report a lock.
    messageArea()->setVisible(status->hasLock());
    _panes[0]->setStatus(done(empty));
    _panes[2]->setStatus(done(closed));
    // Next needs both conditions: an empty feeder with its cover still open gives true and false,
    // so it stays disabled. The thickness gauge pane gets no status here and does not hold the
    // user back.
    _actionsDone = empty && closed;
    emit allActionsDone(_actionsDone);
}

void PrepareForCleaningBrisca::GetCardInputTray(const GenericInfos& infos)
{
    if (!isCurrentPage()) {
        return;
    }
    log("GetCardInputTray");
    const auto* tray = dynamic_cast<const IntSettingInfos*>(&infos);
    // A tray that stays off the feeder after the switch is not switched
    // again in the same visit: the printer refused it.
    if (tray == nullptr || tray->_value <= kFeederTray || _sentThisVisit || !_canSend) {
        return;
    }
    // Saved before the switch changes it. A report above kFeederTray is stored here and the
    // command goes out; the report that follows a successful switch is kFeederTray, which returns
    // at the test above and leaves the stored tray alone.
    _trayToRestore = tray->_value;
    _sentThisVisit = true;
    auto* command = new SendCmdSetFeederInput;
    connect(command, &SendCmdSetFeederInput::commandResultDone, this,
            &PrepareForCleaningBrisca::commandResult);
    emit sendCommand(command);
}

void PrepareForCleaningBrisca::commandResult(SendCmdSetFeederInput* command)
{
    log("commandResult", commandResultText(command));
    if (command == nullptr) {
        return;
    }
    // Asked again after success and failure alike. This cannot loop, because _sentThisVisit stops
    // a second switch if the tray is still the old one.
    emit AskCardInputTray();
    command->deleteLater();
}

void PrepareForCleaningBrisca::internalDoAction()
{
    // The tray is handed over before the result is reported, so the T-shaped card page already
    // holds it when the wizard acts on that result.
    emit sendInputToRestore(_trayToRestore);
    emit doActionResult(0);
}

// --- T-shaped cleaning card ---------------------------------------------------------

TShapedCardCleaningBrisca::TShapedCardCleaningBrisca(DeviceHandler& handler, QWidget* parent)
    : CardCleaningStep(handler, "T-shaped cleaning card", parent), _code(getPrinterModelCode(handler))
{
    setupWidget(handler);
    translateUi();
    finishConstruction(handler, GenericInfos::IT_SendCmdTCardCleaning);
}

void TShapedCardCleaningBrisca::internalSetupUi(DeviceHandler& /*handler*/)
{
    _beforeView = new QWidget(this);
    auto* flow = new FlowLayout(2, 12, 14, _beforeView);
    _cardPane = new ImagePane(this, 1, QPixmap(QStringLiteral(":/images/printers/carteT_3.png")), false,
                              "Take the Nuvara Kelvaro «T» shaped cleaning card", true, false);
    _insertPane = new ImagePane(this, 2, modelPicture(":/images/printers/%1_insertcarteT.png", _code), true,
                                "Insert the card as indicated through the printer's rear receptacle and the "
                                "cleaning will start automatically",
                                true, false);
    flow->addWidget(_cardPane);
    flow->addWidget(_insertPane);
    contentLayout()->addWidget(_beforeView);

    _afterView = new QWidget(this);
    auto* row = new QHBoxLayout(_afterView);
    _removePane =
        new ImagePane(this, modelPicture(":/images/printers/%1_removecarteT.png", _code), false,
                      "Remove the «T» shaped card from the printer and click on «Next»", false, true);
    row->addWidget(_removePane);
    row->addStretch(1);
    contentLayout()->addWidget(_afterView);
    _afterView->hide();
}

void TShapedCardCleaningBrisca::internalSetAsCurrentPage()
{
    // Must be false before a new round. If it stayed true, a report without a card would take the
    // last branch of GetStatusInfos and enable Next before any cleaning had run.
    _cleaningDone = false;
    startMachine();
    emit AskStatusInfos();
}

void TShapedCardCleaningBrisca::switchToBeforeState()
{
    waitForCard();
}

void TShapedCardCleaningBrisca::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusOf(*this, infos);
    if (status == nullptr) {
        return;
    }
    log("GetStatusInfos");
    // Printers with a laminator take this card through the front slot, so the pictures, the text
    // and the sensor that is read all differ. The page is built for the rear receptacle and
    // adapted here, once a status tells which kind of printer it is.
    if (status->hasLam()) {
        _insertPane->setPixmap(modelPicture(":/images/printers/%1_insertcardT.png", _code), false);
        _insertPane->setText("Insert the card into the printer's front slot insertion and the cleaning will "
                             "start automatically.");
        _removePane->setPixmap(modelPicture(":/images/printers/%1_removecardT.png", _code), false);
        _cardDetected = status->isCardEject();
    } else {
        _cardDetected = status->isCardHopper();
    }
    _insertPane->setStatus(done(_cardDetected && status->isReadyForCleaning()));
    // While the page waits, a card starts the cleaning. During the run neither branch applies.
    // Afterwards the test is reversed: a card still inside gives _actionsDone false, and once it
    // is out the value is true and Next is released.
    if (inBeforeState() && _cardDetected) {
        if (_canClean) {
            emit cardInserted();
        }
    } else if (_cleaningDone) {
        _actionsDone = !_cardDetected;
        emit allActionsDone(_actionsDone);
    }
}

void TShapedCardCleaningBrisca::launchCleaning()
{
    log("launchCleaning", QStringLiteral("inputToRestore=%1").arg(_trayToRestore));
    auto* command = new SendCmdTCardCleaning;
    command->_param = QStringLiteral("t card");
    // The saved tray travels with the cleaning command, so no separate setting is sent for it from
    // this page.
    command->_inputTray = _trayToRestore;
    connect(command, &SendCmdTCardCleaning::commandResultDone, this,
            &TShapedCardCleaningBrisca::commandResult);
    createAndDisplayProgress(this, false, 1, 0, 0);
    emit sendCommand(command);
}

void TShapedCardCleaningBrisca::commandResult(SendCmdTCardCleaning* command)
{
    // The tray is forgotten on success alone. After a failure it is kept, so another attempt can
    // still carry it and Exit can still put it back.
    if (command != nullptr && command->_commandSucceeded) {
        _trayToRestore = PrepareForCleaningBrisca::kNoTray;
        emit trayRestored();
    }
    endCleaning(command);
}

void TShapedCardCleaningBrisca::switchToAfterState()
{
    log("switchToAfterState");
    emit hidePreviousButton();
    showBeforeView(false);
    // Set before the status is requested, so the answer is judged as a check for the card's
    // removal.
    _cleaningDone = true;
    stopMachine();
    emit AskStatusInfos();
}

// --- Loader roller cleaning -------------------------------------------------------------

CleaningFeederRoller::CleaningFeederRoller(DeviceHandler& handler, QWidget* parent)
    : CardCleaningStep(handler, "Loader roller cleaning", parent)
{
    setupWidget(handler);
    translateUi();
    finishConstruction(handler, GenericInfos::IT_SendCmdFeederCleaning);
}

void CleaningFeederRoller::internalSetupUi(DeviceHandler& handler)
{
    const QString code = getPrinterModelCode(handler);
    _beforeView = new QWidget(this);
    auto* flow = new FlowLayout(2, 12, 14, _beforeView);
    _rollerPane =
        new ImagePane(this, modelPicture(":/images/printers/%1_cleanfeeder.png", code), true,
                      "Open the printer feeder door, take the cleaning pen supplied by Nuvara and rub "
                      "it along the feeder roller.",
                      true, false);
    flow->addWidget(_rollerPane);
    contentLayout()->addWidget(_beforeView);

    _afterView = new QWidget(this);
    auto* row = new QHBoxLayout(_afterView);
    _closePane = new ImagePane(this, modelPicture(":/images/printers/%1_loader11.png", code), true,
                               "Close the door of the printer feeder.", true, false);
    row->addWidget(_closePane);
    row->addStretch(1);
    contentLayout()->addWidget(_afterView);
    _afterView->hide();
    setMessage(WarningMessage, kUnlockText, true);
}

void CleaningFeederRoller::internalSetAsCurrentPage()
{
    // Same need as on the T-shaped card page: with the flag left true, a door that is simply
    // closed would count as the finished step and enable Next.
    _cleaningDone = false;
    startMachine();
    emit AskStatusInfos();
}

void CleaningFeederRoller::switchToBeforeState()
{
    waitForCard();
}

void CleaningFeederRoller::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusOf(*this, infos);
    if (status == nullptr) {
        return;
    }
    log("GetStatusInfos");
    messageArea()->setVisible(status->hasLock());
    // The open feeder door plays the card's part.
    _cardDetected = status->isFeederCoverOpened();
    _rollerPane->setStatus(done(_cardDetected));
    // One door serves both halves of the step. Open while waiting, it starts the cleaning; open
    // afterwards, it leaves the pane on Waiting and Next disabled; closed afterwards, it gives Ok
    // and enables Next.
    if (inBeforeState() && _cardDetected) {
        if (_canClean) {
            emit cardInserted();
        }
    } else if (_cleaningDone) {
        _closePane->setStatus(done(!_cardDetected));
        _actionsDone = !_cardDetected;
        emit allActionsDone(_actionsDone);
    }
}

// Unlike the T-shaped card's command, this one is given no input tray, so the saved tray plays no
// part in the roller's cleaning.
void CleaningFeederRoller::launchCleaning()
{
    log("launchFeederCleaning");
    auto* command = new SendCmdFeederCleaning;
    connect(command, &SendCmdFeederCleaning::commandResultDone, this, &CleaningFeederRoller::commandResult);
    createAndDisplayProgress(this, false, 1, 0, 0);
    emit sendCommand(command);
}

void CleaningFeederRoller::commandResult(SendCmdFeederCleaning* command)
{
    endCleaning(command);
}

void CleaningFeederRoller::switchToAfterState()
{
    log("switchToAfterState");
    emit hidePreviousButton();
    showBeforeView(false);
    _cleaningDone = true;
    stopMachine();
    // The door may already be closed by now. Asking at once lets the after view show its real
    // state instead of waiting for the next report.
    emit AskStatusInfos();
}
