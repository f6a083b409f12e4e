/*
 * Builds the wizard pages that stand around a card cleaning: the materials to get ready, the
 * preparation of the printer and its return to service. Their constructors call setupWidget to
 * create the panes, then translateUi to fill the captions. The preparation page sends a tray
 * command on entry and saves the reported tray in its CleaningWizard; the finish page only reads
 * the flag that marks a saved tray. On those two pages AskStatusInfos asks for a status and
 * GetStatusInfos turns it into pane icons.
 */
#include "CleaningPreparationPages.h"

#include "AdvancedCleaningWizard.h"
#include "CommandLink.h"
#include "DeviceHandler.h"
#include "FlowLayout.h"
#include "ImagePane.h"
#include "InfosClasses.h"
#include "PrinterModelCode.h"
#include "RegularCleaningWizard.h"

#include <QVBoxLayout>

namespace {

// The value the page puts in the tray field before sending: the request
// writes the tray it read over it, so a read that failed leaves this value
// and no tray is saved (the field's own start value, 2, would read as a
// printer on manual insertion).
constexpr int kTrayNotRead = 0;

// The content layout takes ownership of the new layout, so callers use the returned pointer to add
// panes and never delete it.
FlowLayout* newFlow(QVBoxLayout* content)
{
    auto* flow = new FlowLayout(2, 12, 14);
    content->addLayout(flow);
    return flow;
}

// The code replaces %1 in the resource path: with the code "X", "%1_gauge.png" becomes
// "X_gauge.png". A path that matches no resource gives a null pixmap, not an error.
QPixmap modelPicture(const char* path, const QString& code)
{
    return QPixmap(QString::fromLatin1(path).arg(code));
}

} // namespace

// The cast gives null for a null wizard as well as for one of the other kind, so a single null
// test in the caller covers a page without an owner and a page with an unexpected one.
CleaningWizard* ownerOfKind(CleaningWizard* wizard, bool advanced)
{
    if (advanced) {
        return dynamic_cast<AdvancedCleaningWizard*>(wizard);
    }
    return dynamic_cast<RegularCleaningWizard*>(wizard);
}

// --- Prerequisites -----------------------------------------------------------

PreRequestes::PreRequestes(DeviceHandler& handler, CleanPrerequests kind, QWidget* parent)
    : GenericWizardStep(handler, "Prerequisites", parent), _kind(kind),
      _advanced(handler.hasAdvancedCleaning())
{
    // Called from this constructor and not left to the base one, because a virtual call made
    // during the base construction would not reach this class's internalSetupUi.
    setupWidget(handler);
    translateUi();
    // Nothing on this page is checked by the printer, so it is complete from the start and no
    // status is subscribed to.
    _actionsDone = true;
}

void PreRequestes::internalSetupUi(DeviceHandler& handler)
{
    FlowLayout* flow = newFlow(contentLayout());
    // The adhesive kind decides first; the printer's advanced cleaning only chooses between the
    // two pictures of the T shaped card.
    const char* card = _kind == AdhesiveCardPrerequests ? ":/images/printers/carte_nettoyage_1.png"
                       : _advanced                      ? ":/images/printers/carteT_1_640x480.png"
                                                        : ":/images/printers/carteT_3.png";
    // Three panes in one row: at the default size only two fit side by
    // side and the third fell below the page's height. A blank text keeps
    // the card's caption row, filled by translateUi.
    const QSize size = ImagePane::kRowOfThreeSize;
    _cardPane = new ImagePane(this, QPixmap(QString::fromLatin1(card)), size, false, " ", true, false);
    _penPane = new ImagePane(this,
                             modelPicture(":/images/printers/%1_teteimpression_nettoyage_2.png",
                                          getPrinterTechnologyCode(handler)),
                             size, false, " ", true, false);
    _swabPane =
        new ImagePane(this, QPixmap(QStringLiteral(":/images/printers/teteimpression_nettoyage_3.png")), size,
                      false, " ", true, false);
    for (ImagePane* pane : {_cardPane, _penPane, _swabPane}) {
        flow->addWidget(pane);
    }
}

void PreRequestes::translateUi()
{
    GenericWizardStep::translateUi();
    // The panes are created together, so one null pointer stands for a call that comes before any
    // of them exists.
    if (_penPane == nullptr) {
        return;
    }
    _cardPane->setText(_kind == AdhesiveCardPrerequests ? "Get the Nuvara Kelvaro adhesive cleaning card."
                                                        : "Take the Nuvara Kelvaro 'T' shaped cleaning card");
    _penPane->setText("Please prepare either a pen provided by Nuvara");
    _swabPane->setText("Or a swab provided by Nuvara");
    // The message depends on the printer's capability, not on the card kind alone: without
    // advanced cleaning, neither text is set.
    if (_advanced) {
        setMessage(
            InfoMessage,
            _kind == AdhesiveCardPrerequests
                ? "Regular cleaning is a guarantee for optimal printing quality and protects the warranty "
                  "of the printer.\nMake sure you always use Nuvara Kelvaro cleaning materials."
                : "Advanced cleaning is required to fully clean all transport rollers.\nMake sure you "
                  "always use Nuvara Kelvaro cleaning materials.",
            true);
    }
}

// --- Preparing printer for cleaning -------------------------------------------

PrepareForCleaning::PrepareForCleaning(DeviceHandler& handler, QWidget* parent, bool isAdvancedWizard)
    : GenericWizardStep(handler, "Preparing printer for cleaning", parent),
      _isAdvancedWizard(isAdvancedWizard)
{
    setupWidget(handler);
    translateUi();
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    // The result is kept because entry to the page depends on it: without a connected handler, a
    // command would never be answered or released.
    _canSend = connectToCommandHandler(handler, GenericInfos::IT_SendCmdDisableManualInput, this,
                                       &PrepareForCleaning::sendUnsetInputTrayManual);
}

void PrepareForCleaning::internalSetupUi(DeviceHandler& handler)
{
    const QString code = getPrinterModelCode(handler);
    FlowLayout* flow = newFlow(contentLayout());
    // The gauge pane exists only on printers with advanced cleaning. Elsewhere _gaugePane stays
    // null and the two remaining panes use the larger row's default size.
    const bool gauge = handler.hasAdvancedCleaning();
    const QSize size = gauge ? ImagePane::kRowOfThreeSize : ImagePane::kDefaultSize;
    _feederPane = new ImagePane(this, 1, modelPicture(":/images/printers/%1_loader2.png", code), size, true,
                                " ", true, false);
    _ribbonPane = new ImagePane(this, 2, modelPicture(":/images/printers/%1_removeribbon.png", code), size,
                                true, " ", true, false);
    flow->addWidget(_feederPane);
    flow->addWidget(_ribbonPane);
    if (gauge) {
        _gaugePane = new ImagePane(this, 3, modelPicture(":/images/printers/%1_gauge.png", code), size, false,
                                   " ", true, false);
        flow->addWidget(_gaugePane);
    }
}

void PrepareForCleaning::translateUi()
{
    GenericWizardStep::translateUi();
    if (_feederPane == nullptr) {
        return;
    }
    _feederPane->setText("Remove all cards from the feeder");
    _ribbonPane->setText("Remove the ribbon from the printer and close the cover");
    // Null on a printer without advanced cleaning, where the pane is never created.
    if (_gaugePane != nullptr) {
        _gaugePane->setText("Adjust the card thickness gauge to the maximum position");
    }
}

void PrepareForCleaning::internalSetAsCurrentPage()
{
    if (!_canSend) {
        // Nothing would answer: no tray is saved, the page follows the status.
        log("internalSetAsCurrentPage", QStringLiteral("noInputTrayHandler=true"));
        emit AskStatusInfos();
        return;
    }
    auto* command = new SendCmdDisableManualInput;
    command->_inputTray = kTrayNotRead;
    // Connected before the command is emitted, so that even an answer given during the emit
    // reaches the slot.
    connect(command, &SendCmdDisableManualInput::commandResultDone, this,
            &PrepareForCleaning::unsetManualInputTrayResult);
    emit sendUnsetInputTrayManual(command);
}

void PrepareForCleaning::unsetManualInputTrayResult(SendCmdDisableManualInput* command)
{
    log("unsetManualInputTrayResult", commandResultText(command));
    // Asked before the null test, so the icons and the Next button are refreshed whatever the
    // answer was. Asking only now, and not on entry, lets the tray change finish first.
    emit AskStatusInfos();
    if (command == nullptr) {
        return;
    }
    const int tray = command->_inputTray;
    // The owner is looked up at answer time because cleaningWizard is assigned after construction.
    // Reported tray 2 or 16 is saved with its flag; tray 1, or the 0 left by a failed read,
    // changes nothing, so a value saved earlier in the same run survives.
    CleaningWizard* owner = ownerOfKind(cleaningWizard, _isAdvancedWizard);
    // Only a tray the printer reported, and only one it left: a later visit
    // finds the feeder and keeps what the first one saved.
    if (owner != nullptr && (tray == CleaningWizard::kManualTray || tray == CleaningWizard::kBothTray)) {
        owner->isPreviousInputCardValueInit = true;
        owner->previousInputCardValue = tray;
    }
    // The command has no parent, so this slot must release it. The deletion is deferred because
    // the command's own signal may still be running.
    command->deleteLater();
}

void PrepareForCleaning::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusForCurrentPage(infos);
    // Without a usable status the page keeps its last icons and done state.
    if (status == nullptr) {
        return;
    }
    // An S01 type needs an empty feeder and nothing else. Other printers also pass when configured
    // for manual feeding, even with cards in the feeder; an empty feeder alone is not enough for
    // them, since the configuration must also be feeding from it.
    _feederReady = status->isS01Type() ? status->isFeederEmpty()
                                       : (status->isFeederEmpty() && status->isConfigFeedByFeeder()) ||
                                             status->isConfigFeedManually();
    _rewriteMode = status->isConfigRewrite();
    // In rewrite mode the status itself tells whether the ribbon has to come out, so a ribbon may
    // be allowed to stay. Otherwise only an absent ribbon counts as ready. The mode must therefore
    // be read first.
    _ribbonReady = _rewriteMode ? !status->doRibbonMustBeRemove() : status->hasNoRibbon();
    _coverClosed = !status->isCoverOpen();
    _feederPane->setStatus(_feederReady ? CheckIcon::Ok : CheckIcon::Waiting);
    // This pane's caption asks for two actions, so its icon needs both: with the ribbon out but
    // the cover still open, it stays on Waiting.
    _ribbonPane->setStatus(_coverClosed && _ribbonReady ? CheckIcon::Ok : CheckIcon::Waiting);
    // All three conditions are computed afresh from one status, so reopening the cover after
    // everything was ready takes the page back to not done.
    _actionsDone = _feederReady && _ribbonReady && _coverClosed;
    emit allActionsDone(_actionsDone);
}

// --- Cleaning process end -------------------------------------------------------

AdvanceCleaningFinish::AdvanceCleaningFinish(DeviceHandler& handler, QWidget* parent, bool isAdvancedWizard)
    : GenericWizardStep(handler, "Cleaning process end", parent), _isAdvancedWizard(isAdvancedWizard)
{
    setupWidget(handler);
    translateUi();
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
}

void AdvanceCleaningFinish::internalSetupUi(DeviceHandler& handler)
{
    const QString code = getPrinterModelCode(handler);
    FlowLayout* flow = newFlow(contentLayout());
    const bool gauge = handler.hasAdvancedCleaning();
    const QSize size = gauge ? ImagePane::kRowOfThreeSize : ImagePane::kDefaultSize;
    _ribbonPane =
        new ImagePane(this, 1, modelPicture(":/images/printers/%1_insertribbonclosecover.png", code), size,
                      true, " ", true, false);
    // It carries the same number as the ribbon pane because they are alternatives for the first
    // step: GetStatusInfos shows one and hides the other according to the rewrite mode.
    _coverPane = new ImagePane(this, 1, modelPicture(":/images/printers/%1_closecover_2.png", code), size,
                               true, " ", true, false);
    flow->addWidget(_ribbonPane);
    flow->addWidget(_coverPane);
    // Until a status tells the rewrite mode, the ribbon's pane.
    _coverPane->hide();
    if (gauge) {
        _gaugePane = new ImagePane(this, 2, modelPicture(":/images/printers/%1_gauge2.png", code), size,
                                   false, " ", true, false);
        flow->addWidget(_gaugePane);
    }
    // The cards come last, so their number depends on the gauge step: 3 when it is present, 2 when
    // it is not.
    _cardsPane =
        new ImagePane(this, gauge ? 3 : 2, modelPicture(":/images/printers/%1_loader3_640x480.png", code),
                      size, true, " ", true, false);
    flow->addWidget(_cardsPane);
    contentLayout()->addStretch();
}

void AdvanceCleaningFinish::translateUi()
{
    GenericWizardStep::translateUi();
    if (_ribbonPane == nullptr) {
        return;
    }
    _ribbonPane->setText("Insert the ribbon.");
    _coverPane->setText("Close the printer cover.");
    if (_gaugePane != nullptr) {
        _gaugePane->setText("Adjust the gauge according the thickness of your cards.");
    }
    _cardsPane->setText("Insert cards in the feeder.");
}

void AdvanceCleaningFinish::internalSetAsCurrentPage()
{
    // Set on entry and not changed by GetStatusInfos, so an open cover or an empty feeder shows as
    // Waiting without holding the operator on the page.
    _actionsDone = true;
    emit AskStatusInfos();
}

void AdvanceCleaningFinish::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusForCurrentPage(infos);
    if (status == nullptr) {
        return;
    }
    const CleaningWizard* owner = ownerOfKind(cleaningWizard, _isAdvancedWizard);
    // The flag is true while a manual or both-inputs tray waits to be put back, which
    // CleaningWizard does when the wizard is finished or left.
    const bool restorePending = owner != nullptr && owner->isPreviousInputCardValueInit;
    // An empty feeder is acceptable when the saved tray will be restored, since the printer then
    // goes back to a setting that takes cards by hand. For example, empty with tray 2 saved shows
    // Ok, and empty with nothing saved shows Waiting.
    _cardsPane->setStatus(status->isFeederEmpty() && !restorePending ? CheckIcon::Waiting : CheckIcon::Ok);
    _rewriteMode = status->isConfigRewrite();
    _ribbonPane->setVisible(!_rewriteMode);
    _ribbonPane->setEnabled(!_rewriteMode);
    // Closing the cover is part of this step too, so an inserted ribbon under an open cover still
    // shows Waiting.
    _ribbonPane->setStatus(status->isCoverOpen() || status->hasNoRibbon() ? CheckIcon::Waiting
                                                                          : CheckIcon::Ok);
    _coverPane->setVisible(_rewriteMode);
    _coverPane->setEnabled(_rewriteMode);
    // No ribbon test here: in rewrite mode the closed cover is all this step asks for.
    _coverPane->setStatus(status->isCoverOpen() ? CheckIcon::Waiting : CheckIcon::Ok);
    // Repeats the value set on entry; the icons computed above do not enter into it.
    emit allActionsDone(_actionsDone);
}
