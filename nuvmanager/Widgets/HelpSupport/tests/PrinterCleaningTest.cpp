// The cleaning block of the help pages' cleaning section on the emulated
// printer's real device handler (widgets offscreen): the home's cleaning block
// in its section variant, held at its natural width, whose wizard buttons
// open the regular and the advanced cleaning wizards.
#include "PrinterCleaning.h"
#include "CleaningWidget.h"
#include "HelpPages.h"
#include "HelpPagesFixture.h"
#include "WizardManager.h"

#include <QBoxLayout>

namespace {

using helptest::HelpPagesTest;
using helptest::kDirect;

TEST_F(HelpPagesTest, TheCleaningPageHoldsTheHomeCleaningBlock)
{
    DeviceHandler& handler = handlerOf(kDirect);
    CleaningPage page(handler, nullptr);
    PrinterCleaning* launcher = nullptr;
    for (FunctionalWidget* block : page.blocks()) {
        if (auto* cleaning = qobject_cast<PrinterCleaning*>(block)) {
            launcher = cleaning;
        }
    }
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(launcher->titleSection(), nullptr) << "no title of its own";
    CleaningWidget* cleaning = launcher->cleaningWidget();
    ASSERT_NE(cleaning, nullptr);
    EXPECT_EQ(cleaning->parentWidget(), launcher);
    // The section variant: its titles are the section titles.
    const auto* title = cleaning->findChild<QWidget*>("titleSectionLabel");
    EXPECT_NE(title, nullptr);
    // The block, then a stretch that keeps it at its natural width.
    QLayoutItem* last = launcher->mainLayout()->itemAt(launcher->mainLayout()->count() - 1);
    auto* row = qobject_cast<QHBoxLayout*>(last != nullptr ? last->layout() : nullptr);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->count(), 2);
    EXPECT_EQ(row->itemAt(0)->widget(), cleaning);
    EXPECT_NE(row->itemAt(1)->spacerItem(), nullptr);
    EXPECT_EQ(row->stretch(1), 1);

    WizardManager::clearRequests();
    cleaning->launchRegularCleaningWizard();
    cleaning->launchAdvancedCleaningWizard();
    EXPECT_EQ(WizardManager::requests(),
              (QList<int>{WizardManager::RegularCleaning, WizardManager::AdvancedCleaning}));
}

} // namespace
