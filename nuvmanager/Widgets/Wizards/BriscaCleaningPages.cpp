/*
 * Builds the steps of a Brisca cleaning and lets printer status reports, rather than clicks, tell
 * when the operator has finished. A page that depends on the printer subscribes in its
 * constructor, asks for a fresh status when it becomes current, and in GetStatusInfos updates its
 * panes and reports through allActionsDone whether the step is complete. The adhesive card page
 * adds the state machine of CardCleaningStep: a detected card starts the cleaning command, and its
 * result leads to the removal view or back to waiting. That page may also change the output tray
 * setting, which it has to give back.
 */
#include "BriscaCleaningPages.h"

#include "CommandLink.h"
#include "DeviceHandler.h"
#include "FlowLayout.h"
#include "ImagePane.h"
#include "InfosClasses.h"
#include "ManagerTimer.h"
#include "NuvVariant.h"
#include "PrinterModelCode.h"
#include "SettingInfos.h"

#include <QBoxLayout>

namespace {

// These English sentences are also the keys handed to findTrad and setMessage, so a changed word
// here changes the text that is looked up for translation.
constexpr const char* kUnlockText =
    "To carry out this step, please ensure that the printer is unlocked beforehand, either by using the "
    "printer key or by entering the unlock code on the LCD screen.";
// The lock notice and the swab reminder form one string, so they are one key; the space after the
// line break belongs to it. Without a lock the page shows kKeepSwabText alone.
constexpr const char* kAxesLockText =
    "To carry out this step, please ensure that the printer is unlocked beforehand, either by using the "
    "printer key or by entering the unlock code on the LCD screen.\n Keep the swab for the next step (Print "
    "head cleaning)";
constexpr const char* kKeepSwabText = "Keep the swab for the next step (Print head cleaning)";
constexpr const char* kNoImpregnatedText = "Do not use a pre-impregnated card.";
constexpr const char* kRearInsertText =
    "Insert the card through the printer's rear slot and the cleaning will start automatically";
constexpr const char* kFrontInsertText =
    "Insert the card into the printer's front slot insertion and the cleaning will start automatically.";

// The layout is created without a parent; the caller's addLayout gives it one, and with it an
// owner.
FlowLayout* newFlow()
{
    return new FlowLayout(2, 12, 14);
}

// Fills the model code into a resource path, so "%1_cover2.png" with code "X" becomes
// "X_cover2.png". The marker is tested first because QString::arg prints a warning when there is
// nothing to replace, as with the pictures shared by all models.
QPixmap picture(const char* path, const QString& code = QString())
{
    const QString name = QString::fromLatin1(path);
    return QPixmap(name.contains(QLatin1String("%1")) ? name.arg(code) : name);
}

// Gives null both for a page that is not current and for infos of another type, so one null check
// in the caller covers the two cases. A report that arrives while another page is shown is
// therefore dropped, not stored.
const StatusInfos* statusOf(const GenericWizardStep& page, const GenericInfos& infos)
{
    if (!page.isCurrentPage()) {
        return nullptr;
    }
    return dynamic_cast<const StatusInfos*>(&infos);
}

// An unmet condition shows as Waiting, not as an error: the operator simply has not done it yet.
CheckIcon::CheckStatus done(bool yes)
{
    return yes ? CheckIcon::Ok : CheckIcon::Waiting;
}

} // namespace

// --- Prerequisites -------------------------------------------------------------

PreRequestesBrisca::PreRequestesBrisca(DeviceHandler& handler, BriscaCleaningType type, QWidget* parent)
    : GenericWizardStep(handler, "Prerequisites", parent), _type(type)
{
    setupWidget(handler);
    translateUi();
    // This page subscribes to no status and has nothing to check, so it counts as complete from
    // construction on.
    _actionsDone = true;
}

void PreRequestesBrisca::internalSetupUi(DeviceHandler& /*handler*/)
{
    FlowLayout* flow = newFlow();
    contentLayout()->addLayout(flow);
    flow->addWidget(new ImagePane(this,
                                  picture(_type == BriscaCleaningType::Regular
                                              ? ":/images/printers/carte_nettoyage_1.png"
                                              : ":/images/printers/carteT_1_640x480.png"),
                                  false, "", true, false));
    _swabPane = new ImagePane(this, picture(":/images/printers/teteimpression_nettoyage_3.png"), false,
                              "Please prepare a swab provided by Nuvara", true, false);
    flow->addWidget(_swabPane);
}

void PreRequestesBrisca::translateUi()
{
    GenericWizardStep::translateUi();
    // The message is set here and not in the constructor, so it is set again whenever the page is
    // translated anew.
    setMessage(
        InfoMessage,
        _type == BriscaCleaningType::Regular
            ? "Regular cleaning is a guarantee for optimal printing quality and protects the warranty of "
              "the printer.\nMake sure you always use Nuvara Kelvaro cleaning materials."
            : "Advanced cleaning is required to fully clean all transport rollers.\nMake sure you always "
              "use Nuvara Kelvaro cleaning materials.",
        true);
}

// --- Cassettes axes cleaning ---------------------------------------------------

CassettesAxesCleaningBrisca::CassettesAxesCleaningBrisca(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Cassettes axes cleaning", parent)
{
    setupWidget(handler);
    translateUi();
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    _actionsDone = false;
    // Until the first status tells whether the printer has a lock, the page shows the longer text
    // with the unlock notice; GetStatusInfos then picks the right one.
    setMessage(WarningMessage, kAxesLockText, true);
}

void CassettesAxesCleaningBrisca::internalSetupUi(DeviceHandler& handler)
{
    const QString code = getPrinterModelCode(handler);
    FlowLayout* flow = newFlow();
    contentLayout()->addLayout(flow);
    const QSize size = ImagePane::kRowOfThreeSize;
    // Only this pane is later given a status, since the open door is all the page checks. Taking
    // out the ribbons and rubbing the axes are left to the operator.
    _panes[0] = new ImagePane(this, 1, picture(":/images/printers/%1_remove_cassettes.png", code), size, true,
                              "Open the side door of the printer and remove the 2 cassettes from the printer "
                              "(blue and orange cassettes)",
                              true, false);
    _panes[1] =
        new ImagePane(this, 2, picture(":/images/printers/%1_remove_ribbons.png", code), size, false,
                      "Remove the film and ribbon from the 2 cassettes (blue and orange)", true, false);
    _panes[2] = new ImagePane(this, 3, picture(":/images/printers/%1_clean_axis.png", code), size, false,
                              "Take the swab supplied by Nuvara and rub it along the different axes of the 2 "
                              "cassettes (blue and orange)",
                              true, false);
    for (ImagePane* pane : _panes) {
        flow->addWidget(pane);
    }
}

void CassettesAxesCleaningBrisca::translateUi()
{
    GenericWizardStep::translateUi();
}

void CassettesAxesCleaningBrisca::internalSetAsCurrentPage()
{
    // Reports received before the page became current were ignored, so the door's present state
    // has to be asked for.
    emit AskStatusInfos();
}

void CassettesAxesCleaningBrisca::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusOf(*this, infos);
    if (status == nullptr) {
        return;
    }
    log("GetStatusInfos");
    const bool open = status->isCoverOpen();
    if (status->hasLock()) {
        setMessage(WarningMessage, kAxesLockText, true);
    } else {
        setMessage(InfoMessage, kKeepSwabText, true);
    }
    // The icon, _actionsDone and the signal follow the door in both directions: closing it again
    // on this page takes the completion back.
    _panes[0]->setStatus(done(open));
    _actionsDone = open;
    emit allActionsDone(open);
}

// --- Print head cleaning ---------------------------------------------------------

PrintHeadCleaningBrisca::PrintHeadCleaningBrisca(DeviceHandler& handler, BriscaCleaningType type,
                                                 QWidget* parent)
    : GenericWizardStep(handler, "Print head cleaning", parent), _type(type)
{
    // The timer separates the door closing from the verdict: GetStatusInfos starts it and
    // checkRibbonsStatus runs when it fires, 5000 ms later.
    _timer = new ManagerTimer(this);
    _timer->setInterval(kCheckDelay);
    connect(_timer, &ManagerTimer::timeout, this, &PrintHeadCleaningBrisca::checkRibbonsStatus);
    setupWidget(handler);
    translateUi();
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    _actionsDone = false;
    setMessage(WarningMessage, "Please keep the cleaning pen for the rest of the cleaning process.", true);
}

void PrintHeadCleaningBrisca::internalSetupUi(DeviceHandler& handler)
{
    const QString code = getPrinterModelCode(handler);
    FlowLayout* flow = newFlow();
    contentLayout()->addLayout(flow);
    _headPane = new ImagePane(this, 1, picture(":/images/printers/%1_clean_printhead.png", code), false,
                              "Rub the swab along the print head for a few seconds", true, false);
    _doorPane = new ImagePane(this, 2, picture(":/images/printers/%1_cover2.png", code), true,
                              "Close the side door of the printer, leaving the cassettes out of the printer",
                              true, false);
    flow->addWidget(_headPane);
    flow->addWidget(_doorPane);
}

void PrintHeadCleaningBrisca::translateUi()
{
    GenericWizardStep::translateUi();
}

void PrintHeadCleaningBrisca::internalSetAsCurrentPage()
{
    emit AskStatusInfos();
}

void PrintHeadCleaningBrisca::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusOf(*this, infos);
    if (status == nullptr) {
        return;
    }
    log("GetStatusInfos");
    // Both values are refreshed by every status handled here, also during the wait, so the verdict
    // uses the latest report and not the one that started the timer. If the door closes at 0 s and
    // a report at 3 s says the film is still in, the verdict at 5 s is negative.
    _coverClosed = !status->isCoverOpen();
    _consumablesRemoved = status->hasNoRibbon() && status->hasNoFilm();
    if (!_coverClosed) {
        // An opened door cancels a running wait. The timer must stop as well as the dialog close,
        // otherwise a verdict would still come for a door that is no longer closed. Clearing
        // _waiting lets the next closing start a new wait.
        _waiting = false;
        _timer->stop();
        closeAndDeleteProgressDialog();
        _doorPane->setStatus(CheckIcon::Waiting);
        _actionsDone = false;
        emit allActionsDone(false);
    } else if (!_waiting) {
        // _waiting stays true after the verdict, so further reports with the door closed neither
        // reopen the dialog nor restart the timer.
        createAndDisplayProgress(this, false, 1, 0, 0);
        _waiting = true;
        _timer->start();
    }
    // The reminder to keep the pen is only of use when more cleaning with it may follow: an
    // advanced cleaning on a printer with a laminator.
    messageArea()->setVisible(status->hasLam() && _type == BriscaCleaningType::Advanced);
}

void PrintHeadCleaningBrisca::checkRibbonsStatus()
{
    closeAndDeleteProgressDialog();
    // Film and ribbon must both be out. With the ribbon removed but the film left in,
    // _consumablesRemoved is false, the pane stays at Waiting and the step is not complete.
    const bool ok = _coverClosed && _consumablesRemoved;
    log("checkRibbonsStatus", QStringLiteral("done=%1").arg(ok ? "true" : "false"));
    _doorPane->setStatus(done(ok));
    _actionsDone = ok;
    emit allActionsDone(ok);
}

// --- Adhesive cleaning card --------------------------------------------------------

AdhesiveCardCleaningBrisca::AdhesiveCardCleaningBrisca(DeviceHandler& handler, QWidget* parent)
    : CardCleaningStep(handler, "Adhesive cleaning card", parent), _code(getPrinterModelCode(handler))
{
    // _code is already set in the initializer list because internalSetupUi needs it for the
    // picture paths.
    setupWidget(handler);
    translateUi();
    // Has to run before _canSetStandard is worked out below, since it sets _canClean. Without a
    // cleaning command there is no reason to touch the output tray.
    finishConstruction(handler, GenericInfos::IT_SendCmdAdhesiveCardCleaning);
    connectSetting(handler, GenericInfos::IT_CardOutputTraySettingInfos, true);
    // The output tray command goes through the same signal: a handler builds
    // the request from the command's own type.
    _canSetStandard =
        _canClean &&
        qobject_cast<NotCachedInfosHandler*>(
            handler.getInfosHandlerContainer()[GenericInfos::IT_SendCmdSetStandardOutput]) != nullptr;
}

void AdhesiveCardCleaningBrisca::internalSetupUi(DeviceHandler& /*handler*/)
{
    // The two views are stacked in the same layout and showBeforeView swaps them: instructions
    // while waiting and cleaning, the removal picture afterwards. The panes start out with the
    // rear slot's texts; GetStatusInfos changes them when a laminator is reported.
    _beforeView = new QWidget(this);
    auto* flow = new FlowLayout(2, 12, 14, _beforeView);
    const QSize size = ImagePane::kRowOfThreeSize;
    _getCardPane = new ImagePane(this, 1, picture(":/images/printers/carte_nettoyage_1.png"), size, false,
                                 "Get the Nuvara Kelvaro adhesive cleaning card", true, false);
    _filmPane =
        new ImagePane(this, 2, picture(":/images/printers/carte_nettoyage_3.png"), size, false,
                      "Remove the protective film from the adhesive surface of the card", true, false);
    _insertPane = new ImagePane(this, 3, picture(":/images/printers/%1_insertcartenettoyage.png", _code),
                                size, true, kRearInsertText, true, false);
    for (ImagePane* pane : {_getCardPane, _filmPane, _insertPane}) {
        flow->addWidget(pane);
    }
    contentLayout()->addWidget(_beforeView);

    _afterView = new QWidget(this);
    auto* row = new QHBoxLayout(_afterView);
    _removePane = new ImagePane(this, picture(":/images/printers/%1_removecartenettoyage.png", _code), false,
                                "Remove the adhesive card from the printer", false, false);
    row->addWidget(_removePane);
    row->addStretch(1);
    contentLayout()->addWidget(_afterView);
    _afterView->hide();
    setMessage(InfoMessage, kNoImpregnatedText, true);
}

void AdhesiveCardCleaningBrisca::translateUi()
{
    GenericWizardStep::translateUi();
}

void AdhesiveCardCleaningBrisca::internalSetAsCurrentPage()
{
    // The machine enters its first state only once the event loop runs, so _afterState is cleared
    // below before switchToBeforeState is called. A machine still waiting from an earlier visit
    // just goes on.
    startMachine();
    _afterState = false;
    emit AskStatusInfos();
    emit AskCardOutputTray();
    emit hidePreviousButton();
}

void AdhesiveCardCleaningBrisca::switchToBeforeState()
{
    waitForCard();
}

void AdhesiveCardCleaningBrisca::GetCardOutputTray(const GenericInfos& infos)
{
    // Before the first status _laminator is false and the tray answer is dropped here;
    // GetStatusInfos asks for it again as soon as it learns of a laminator.
    if (!isCurrentPage() || !_laminator) {
        return;
    }
    log("GetCardOutputTray");
    const auto* tray = dynamic_cast<const IntSettingInfos*>(&infos);
    if (tray == nullptr) {
        return;
    }
    _outputTray = tray->_value;
    // Only once per visit: the tray read after the switch is STANDARD, and a
    // tray already remembered is put back when the page ends.
    if (_outputTray != kManualOutput || _rememberedOutputTray != -1 || !_canSetStandard || _afterState) {
        return;
    }
    // Remembered before the command is sent, so a second answer that still reads 4 finds a value
    // other than -1 and does not send the switch twice.
    _rememberedOutputTray = kManualOutput;
    auto* command = new SendCmdSetStandardOutput;
    // Nothing waits for the answer. The tray is read again once the command
    // has run: the setting's cached value must be STANDARD for MANUAL to be
    // written back at the end.
    connect(command, &SendCmdSetStandardOutput::commandResultDone, this,
            [this](SendCmdSetStandardOutput* done) {
                emit AskCardOutputTray();
                // The command is released with deleteLater because it is still emitting the signal
                // that called this lambda.
                if (done != nullptr) {
                    done->deleteLater();
                }
            });
    emit sendCommand(command);
}

// Can be called repeatedly: the first call writes the remembered tray and resets it to -1, later
// ones return at once. The reset also allows a new switch on the next visit.
void AdhesiveCardCleaningBrisca::restoreOutputTray()
{
    if (_rememberedOutputTray == -1) {
        return;
    }
    log("restoreOutputTray", QStringLiteral("tray=%1").arg(_rememberedOutputTray));
    emit SetCardOutputTray(NuvVariant(_rememberedOutputTray));
    _rememberedOutputTray = -1;
}

void AdhesiveCardCleaningBrisca::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusOf(*this, infos);
    if (status == nullptr) {
        return;
    }
    log("GetStatusInfos");
    if (status->hasLock()) {
        // The two texts are looked up separately and then joined, so the result is already
        // translated and is passed with false, where the plain keys are passed with true.
        setMessage(WarningMessage,
                   findTrad(kUnlockText, metaObject()->className()) + QLatin1Char('\n') +
                       findTrad(kNoImpregnatedText, metaObject()->className()),
                   false);
    } else {
        setMessage(InfoMessage, kNoImpregnatedText, true);
    }
    const bool hadLaminator = _laminator;
    _laminator = status->hasLam();
    if (_laminator) {
        // With a laminator the card goes in and comes out at the front, so pictures, text and the
        // sensor that is read change together. isCardEject then stands for a card present, where
        // isCardHopper does without a laminator.
        _insertPane->setPixmap(picture(":/images/printers/%1_loader21.png", _code), false);
        _insertPane->setText(kFrontInsertText);
        _removePane->setPixmap(picture(":/images/printers/%1_removecard.png", _code), false);
        _cardDetected = status->isCardEject();
    } else {
        _cardDetected = status->isCardHopper();
    }
    if (_laminator && !hadLaminator && !_afterState) {
        // The tray read before the first status could not be judged.
        emit AskCardOutputTray();
    }
    _insertPane->setStatus(done(_cardDetected));
    // The same card reading means opposite things by phase: before the cleaning a card starts it,
    // afterwards a card still there holds the step back. While the cleaning runs, neither branch
    // applies and only the pane's icon is updated.
    if (inBeforeState() && _cardDetected) {
        if (_canClean) {
            emit cardInserted();
        }
    } else if (_afterState) {
        restoreOutputTray();
        _actionsDone = !_cardDetected;
        emit allActionsDone(_actionsDone);
    }
}

void AdhesiveCardCleaningBrisca::launchCleaning()
{
    log("launchCleaning");
    auto* command = new SendCmdAdhesiveCardCleaning;
    command->_param = QStringLiteral("a card");
    connect(command, &SendCmdAdhesiveCardCleaning::commandResultDone, this,
            &AdhesiveCardCleaningBrisca::commandResult);
    // The dialog is not closed here or in commandResult; the machine closes it on leaving the
    // cleaning state, after success and error alike.
    createAndDisplayProgress(this, false, 1, 0, 0);
    emit sendCommand(command);
}

void AdhesiveCardCleaningBrisca::commandResult(SendCmdAdhesiveCardCleaning* command)
{
    endCleaning(command);
}

void AdhesiveCardCleaningBrisca::switchToAfterState()
{
    log("switchToAfterState");
    showBeforeView(false);
    // Must be set before the tray is restored. Once restored, the tray reads 4 again with nothing
    // remembered, and without this flag GetCardOutputTray would switch it to STANDARD a second
    // time.
    _afterState = true;
    // The final state ends the machine's run; the next visit starts it again.
    stopMachine();
    setMessage(NoMessage, QString(), true);
    restoreOutputTray();
    // A fresh status is needed to find out whether the card is still in the printer; the answer
    // sets the step's completion.
    emit AskStatusInfos();
}

// --- Cleaning process end ---------------------------------------------------------

CleaningFinishBrisca::CleaningFinishBrisca(DeviceHandler& handler, BriscaCleaningType type, QWidget* parent)
    : GenericWizardStep(handler, "Cleaning process end", parent), _type(type)
{
    setupWidget(handler);
    translateUi();
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    setMessage(WarningMessage, kUnlockText, true);
}

void CleaningFinishBrisca::internalSetupUi(DeviceHandler& handler)
{
    const QString code = getPrinterModelCode(handler);
    FlowLayout* flow = newFlow();
    contentLayout()->addLayout(flow);
    // The advanced cleaning ends in four steps, in two rows (at the size of
    // a row of three, the last step's text went under the page's edge in
    // German and French), the regular one in two.
    const bool advanced = _type == BriscaCleaningType::Advanced;
    const QSize size = advanced ? ImagePane::kTwoRowsOfStepsSize : ImagePane::kDefaultSize;
    _panes[0] = new ImagePane(this, 1, picture(":/images/printers/%1_insert_ribbons.png", code), size, false,
                              "Insert the film and ribbon respectively into the blue and orange cassettes",
                              true, false);
    _panes[1] = new ImagePane(
        this, 2, picture(":/images/printers/%1_insert_cassettes.png", code), size, true,
        "Insert the 2 cassettes (blue and orange) in the printer and close the side door of the printer",
        true, false);
    _panes[2] = new ImagePane(this, 3, picture(":/images/printers/%1_gauge2.png", code), size, false,
                              "Adjust the card thickness gauge to the desired position", true, false);
    _panes[3] = new ImagePane(this, 4, picture(":/images/printers/%1_loader10.png", code), size, true,
                              "Insert cards in the printer feeder and close the feeder", true, false);
    for (ImagePane* pane : _panes) {
        flow->addWidget(pane);
    }
    // All four panes are created for both cleaning types, so the loop above and cardsPane() never
    // meet a null pointer; the regular cleaning just hides the last two.
    _panes[2]->setVisible(advanced);
    _panes[3]->setVisible(advanced);
}

void CleaningFinishBrisca::translateUi()
{
    GenericWizardStep::translateUi();
}

void CleaningFinishBrisca::internalSetAsCurrentPage()
{
    emit AskStatusInfos();
    emit hidePreviousButton();
    // Completion does not depend on the printer here: the status handler below only changes icons
    // and the lock message, so the operator can finish with a pane still at Waiting.
    _actionsDone = true;
    emit allActionsDone(true);
}

void CleaningFinishBrisca::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusOf(*this, infos);
    if (status == nullptr) {
        return;
    }
    log("GetStatusInfos");
    // Needs ribbon and film present and the door closed; one of them missing leaves the pane at
    // Waiting.
    _panes[1]->setStatus(done(!(status->hasNoRibbon() || status->hasNoFilm() || status->isCoverOpen())));
    messageArea()->setVisible(status->hasLock());
    if (_type == BriscaCleaningType::Advanced) {
        _panes[3]->setStatus(done(!(status->isFeederEmpty() || status->isFeederCoverOpened())));
    }
}
