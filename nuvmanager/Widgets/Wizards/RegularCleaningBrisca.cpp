#include "RegularCleaningBrisca.h"

#include "BriscaCleaningPages.h"
#include "DeviceHandler.h"
#include "PreparePrinter.h"

#include <QPushButton>

RegularCleaningBrisca::RegularCleaningBrisca(DeviceHandler& handler, QWidget* parent)
    : GenericWizardWidget(
          handler, "Regular Cleaning",
          "This wizard will assist you step by step to perform a regular cleaning of the printer", parent)
{
    createPages(handler);
    initFirstPage();
    setObjectTranslator(this);
    translateUi();
    connect(this, &RegularCleaningBrisca::cleaningFinished, &handler, &DeviceHandler::onWizardCleanFinished);
}

void RegularCleaningBrisca::createPages(DeviceHandler& handler)
{
    auto* prerequisites = new PreRequestesBrisca(handler, BriscaCleaningType::Regular, this);
    auto* preparePrinter = new PreparePrinter(handler, this);
    auto* axes = new CassettesAxesCleaningBrisca(handler, this);
    auto* printHead = new PrintHeadCleaningBrisca(handler, BriscaCleaningType::Regular, this);
    _adhesive = new AdhesiveCardCleaningBrisca(handler, this);
    auto* finish = new CleaningFinishBrisca(handler, BriscaCleaningType::Regular, this);
    for (GenericWizardStep* page : std::initializer_list<GenericWizardStep*>{
             prerequisites, preparePrinter, axes, printHead, _adhesive, finish}) {
        addPage(page);
    }
    connect(_adhesive, &AdhesiveCardCleaningBrisca::hidePreviousButton, this,
            &RegularCleaningBrisca::hidePreviousButton);
    connect(finish, &CleaningFinishBrisca::hidePreviousButton, this,
            &RegularCleaningBrisca::hidePreviousButton);
}

void RegularCleaningBrisca::hidePreviousButton()
{
    backButton()->setVisible(false);
}

void RegularCleaningBrisca::reinitWizard()
{
    GenericWizardWidget::reinitWizard();
}

// The output tray the adhesive card page switched goes back however the
// wizard is left.
void RegularCleaningBrisca::wizardAborted()
{
    _adhesive->restoreOutputTray();
}

void RegularCleaningBrisca::wizardFinished()
{
    _adhesive->restoreOutputTray();
    emit cleaningFinished();
}
