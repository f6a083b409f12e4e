/*
 * Assembles the nine pages of the Brisca advanced cleaning and takes care of the trays that the
 * pages change. The input tray saved by the preparation page is passed to the T-shaped card page,
 * whose successful cleaning clears the saved value again. If the wizard is left before that,
 * wizardAborted sends the tray back through the setting. Both ways out restore the output tray
 * through the adhesive card page, and finishing also emits cleaningFinished to the device handler.
 */
#include "AdvancedCleaningBrisca.h"

#include "BriscaAdvancedCleaningPages.h"
#include "BriscaCleaningPages.h"
#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "NuvVariant.h"
#include "PreparePrinter.h"

#include <QPushButton>

AdvancedCleaningBrisca::AdvancedCleaningBrisca(DeviceHandler& handler, QWidget* parent)
    : GenericWizardWidget(
          handler, "Advanced cleaning",
          "This wizard will assist you step by step to perform an advanced cleaning of the printer", parent)
{
    // Sets the page pointers that the other methods use without a null check, so it has to come
    // before anything that can call them. Inside a constructor the virtual call resolves to this
    // class's version.
    createPages(handler);
    initFirstPage();
    setObjectTranslator(this);
    translateUi();
    connect(this, &AdvancedCleaningBrisca::cleaningFinished, &handler, &DeviceHandler::onWizardCleanFinished);
}

void AdvancedCleaningBrisca::createPages(DeviceHandler& handler)
{
    auto* prerequisites = new PreRequestesBrisca(handler, BriscaCleaningType::Advanced, this);
    auto* preparePrinter = new PreparePrinter(handler, this);
    _prepare = new PrepareForCleaningBrisca(handler, this);
    auto* axes = new CassettesAxesCleaningBrisca(handler, this);
    auto* printHead = new PrintHeadCleaningBrisca(handler, BriscaCleaningType::Advanced, this);
    auto* tCard = new TShapedCardCleaningBrisca(handler, this);
    _feederRoller = new CleaningFeederRoller(handler, this);
    _adhesive = new AdhesiveCardCleaningBrisca(handler, this);
    auto* finish = new CleaningFinishBrisca(handler, BriscaCleaningType::Advanced, this);
    for (GenericWizardStep* page :
         std::initializer_list<GenericWizardStep*>{prerequisites, preparePrinter, _prepare, axes, printHead,
                                                   tCard, _feederRoller, _adhesive, finish}) {
        addPage(page);
    }
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    // Exit puts the saved input tray back through the setting.
    connectSetting(handler, GenericInfos::IT_CardInputTraySettingInfos, true);
    connect(tCard, &TShapedCardCleaningBrisca::hidePreviousButton, this,
            &AdvancedCleaningBrisca::hidePreviousButton);
    connect(_feederRoller, &CleaningFeederRoller::hidePreviousButton, this,
            &AdvancedCleaningBrisca::hidePreviousButton);
    connect(_adhesive, &AdhesiveCardCleaningBrisca::hidePreviousButton, this,
            &AdvancedCleaningBrisca::hidePreviousButton);
    connect(finish, &CleaningFinishBrisca::hidePreviousButton, this,
            &AdvancedCleaningBrisca::hidePreviousButton);
    connect(_prepare, &PrepareForCleaningBrisca::sendInputToRestore, tCard,
            &TShapedCardCleaningBrisca::GetInputToRestore);
    // Once the T-shaped card's cleaning has put the tray back, the preparation page must forget
    // it, or Exit would send it a second time.
    connect(tCard, &TShapedCardCleaningBrisca::trayRestored, this,
            [this] { _prepare->clearTrayToRestore(); });
    _tCard = tCard;
}

void AdvancedCleaningBrisca::hidePreviousButton()
{
    backButton()->setVisible(false);
}

void AdvancedCleaningBrisca::GetStatusInfos(const GenericInfos& infos)
{
    if (const auto* status = dynamic_cast<const StatusInfos*>(&infos)) {
        // The laminator is known from the status, so the feeder roller page is shown or hidden
        // when a report arrives and not when the pages are created.
        setStepVisibility(_feederRoller, status->hasLam());
    }
}

// A tray saved in an earlier run is not carried into this one.
void AdvancedCleaningBrisca::reinitWizard()
{
    GenericWizardWidget::reinitWizard();
    _prepare->clearTrayToRestore();
    // The tray is held in two places, the preparation page and the T-shaped card page. Both are
    // cleared, since launchCleaning on the latter would otherwise send the old value.
    _tCard->GetInputToRestore(PrepareForCleaningBrisca::kNoTray);
    emit AskStatusInfos();
}

void AdvancedCleaningBrisca::wizardAborted()
{
    const int tray = _prepare->trayToRestore();
    log("wizardAborted", QStringLiteral("trayToRestore=%1").arg(tray));
    // The same limit applies when the preparation page saves a tray, so a value that was really
    // saved passes. Clearing it after the emit keeps a second abort from repeating the setting.
    if (tray > PrepareForCleaningBrisca::kFeederTray) {
        emit SetCardInputTray(NuvVariant(tray));
        _prepare->clearTrayToRestore();
    }
    _adhesive->restoreOutputTray();
}

void AdvancedCleaningBrisca::wizardFinished()
{
    _adhesive->restoreOutputTray();
    emit cleaningFinished();
}
