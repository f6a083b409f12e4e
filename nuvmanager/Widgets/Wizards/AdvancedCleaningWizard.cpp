/*
 * Puts together the advanced cleaning from seven pages, which are added in the order the user
 * meets them. The two card pages and the print head page can hide Back through one slot of the
 * base wizard, while the preparation and finish pages hold a pointer to the wizard itself.
 */
#include "AdvancedCleaningWizard.h"

#include "AdhesiveCardCleaning.h"
#include "CleaningPreparationPages.h"
#include "DeviceHandler.h"
#include "PreparePrinter.h"
#include "PrintHeadCleaning.h"
#include "TShapedCardCleaning.h"

AdvancedCleaningWizard::AdvancedCleaningWizard(DeviceHandler& handler, QWidget* parent)
    : CleaningWizard(
          handler, "Advanced cleaning",
          "This wizard will assist you step by step to perform an advanced cleaning of the printer", parent)
{
    createPages(handler);
    initFirstPage();
    setObjectTranslator(this);
    translateUi();
    setWizardConnections(handler);
}

void AdvancedCleaningWizard::createPages(DeviceHandler& handler)
{
    auto* prerequisites = new PreRequestes(handler, PreRequestes::TShapedCardPrerequests, this);
    auto* preparePrinter = new PreparePrinter(handler, this);
    auto* prepare = new PrepareForCleaning(handler, this, true);
    // Set after construction, so the page's constructor cannot use this pointer yet; the finish
    // page below is handled the same way.
    prepare->cleaningWizard = this;
    auto* tCard = new TShapedCardCleaning(handler, this);
    auto* adhesive = new AdhesiveCardCleaning(handler, this);
    auto* printHead = new PrintHeadCleaning(handler, this);
    auto* finish = new AdvanceCleaningFinish(handler, this, true);
    finish->cleaningWizard = this;
    // The element type is spelled out because the pointers have different classes, and a plain
    // braced list would not deduce a common one.
    for (GenericWizardStep* page : std::initializer_list<GenericWizardStep*>{
             prerequisites, preparePrinter, prepare, tCard, adhesive, printHead, finish}) {
        addPage(page);
    }
    connect(tCard, &TShapedCardCleaning::hidePreviousButton, this, &CleaningWizard::hidePreviousButton);
    connect(adhesive, &AdhesiveCardCleaning::hidePreviousButton, this, &CleaningWizard::hidePreviousButton);
    connect(printHead, &PrintHeadCleaning::hidePreviousButton, this, &CleaningWizard::hidePreviousButton);
}
