#include "RegularCleaningWizard.h"

#include "AdhesiveCardCleaning.h"
#include "CleaningPreparationPages.h"
#include "DeviceHandler.h"
#include "PreparePrinter.h"
#include "PrintHeadCleaning.h"
#include "TShapedCardCleaning.h"

RegularCleaningWizard::RegularCleaningWizard(DeviceHandler& handler, QWidget* parent)
    : CleaningWizard(handler, "Regular Cleaning",
                     "This wizard will assist you step by step to perform a regular cleaning of the printer",
                     parent)
{
    createPages(handler);
    initFirstPage();
    setObjectTranslator(this);
    translateUi();
    setWizardConnections(handler);
}

void RegularCleaningWizard::createPages(DeviceHandler& handler)
{
    auto* preparePrinter = new PreparePrinter(handler, this);
    auto* prepare = new PrepareForCleaning(handler, this, false);
    prepare->cleaningWizard = this;
    auto* printHead = new PrintHeadCleaning(handler, this);
    auto* finish = new AdvanceCleaningFinish(handler, this, false);
    finish->cleaningWizard = this;
    PreRequestes* prerequisites = nullptr;
    CardCleaningStep* cardPage = nullptr;
    if (handler.hasAdvancedCleaning()) {
        prerequisites = new PreRequestes(handler, PreRequestes::AdhesiveCardPrerequests, this);
        cardPage = new AdhesiveCardCleaning(handler, this);
    } else {
        prerequisites = new PreRequestes(handler, PreRequestes::TShapedCardPrerequests, this);
        cardPage = new TShapedCardCleaning(handler, this);
    }
    for (GenericWizardStep* page : std::initializer_list<GenericWizardStep*>{
             prerequisites, preparePrinter, prepare, cardPage, printHead, finish}) {
        addPage(page);
    }
    connect(cardPage, &CardCleaningStep::hidePreviousButton, this, &CleaningWizard::hidePreviousButton);
    connect(printHead, &PrintHeadCleaning::hidePreviousButton, this, &CleaningWizard::hidePreviousButton);
}
