// The laminator cleaning block on real device handlers of the emulated
// printer with one and two lamination modules: the module shown, the bar and
// its style, the visibility by the identity, the wizard and the holder's
// signal (widgets offscreen).
#include "LaminatorCleaning.h"
#include "EmulatedPrinters.h"

#include "NuvTranslatedControls.h"

#include <QProgressBar>

namespace {

using hometest::EmulatedPrinters;

// Every test sets the emulated printer up first and takes its handler afterwards; the counters
// travel as text in the form that counters() builds.
class LaminatorCleaningTest : public EmulatedPrinters
{
protected:
    // Lamination modules with these counters: "advised", "rem_advised",
    // "periodic_global" of module 1 and, when `modules` is 2, of module 2.
    static void fitModules(int modules, const std::string& first, const std::string& second)
    {
        // An ASSERT in a helper leaves only the helper, so the calling test goes on after a
        // failure here.
        usePrinter("laminator");
        if (modules == 2) {
            ASSERT_TRUE(printer().raiseFlag("CFG_LAMINATION_MODULE_2"));
        }
        // Both modules get their counters even when only one is fitted. That lets a case give the
        // absent module 2 a smaller remainder and check that it is ignored.
        printer().update([&](nuvemu::PrinterState& s) {
            s.laminationModules[0].cleanCounters = first;
            s.laminationModules[1].cleanCounters = second;
        });
    }
    // One "name: value" pair to a line, with no line break at the end: counters(5000, 120, 6)
    // gives "advised: 5000", "rem_advised: 120" and "periodic_global: 6".
    static std::string counters(int advised, int remaining, int cleanings)
    {
        return "advised: " + std::to_string(advised) + "\nrem_advised: " + std::to_string(remaining) +
               "\nperiodic_global: " + std::to_string(cleanings);
    }
};

TEST_F(LaminatorCleaningTest, TheModuleNearerItsCleaningIsShownWithItsBar)
{
    // The bar is the remainder as a whole percentage of the interval: 120 of 5000 is 2.4 % and
    // stands at 2, 450 of 5000 stands at 9. The style changes to High at 10.
    const struct
    {
        const char* name;
        int modules;
        std::string first;
        std::string second;
        int cleanings;
        int remaining;
        int interval;
        int bar;
        const char* style;
    } cases[] = {
        {"module 2 nearer", 2, counters(5000, 300, 3), counters(5000, 120, 6), 6, 120, 5000, 2,
         "remainingCapacityMedium"},
        {"a tie goes to module 1", 2, counters(5000, 120, 3), counters(4000, 120, 6), 3, 120, 5000, 2,
         "remainingCapacityMedium"},
        {"one module, whatever module 2 says", 1, counters(5000, 450, 3), counters(5000, 10, 6), 3, 450, 5000,
         9, "remainingCapacityMedium"},
        {"10 % and above", 1, counters(5000, 500, 3), counters(5000, 10, 6), 3, 500, 5000, 10,
         "remainingCapacityHigh"},
        // An interval of 0 is no division: the bar stands at 0.
        {"no interval", 1, counters(0, 40, 1), counters(0, 0, 0), 1, 40, 0, 0, "remainingCapacityMedium"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fitModules(c.modules, c.first, c.second);
        DeviceHandler& handler = handlerOf(hometest::kCorvel2);
        LaminatorCleaning block(handler, nullptr);
        emit block.AskLaminationInfos();
        // The answer comes asynchronously. In the tie both modules have 120 left, so only the
        // number of cleanings, 3 or 6, tells which one is shown.
        ASSERT_TRUE(waitFor([&] {
            return block.remaining() == c.remaining && block.cleanings() == c.cleanings;
        })) << block.remaining()
            << " " << block.cleanings();
        EXPECT_EQ(block.interval(), c.interval);
        EXPECT_EQ(block.bar()->value(), c.bar);
        EXPECT_EQ(block.bar()->objectName().toStdString(), c.style);
        EXPECT_EQ(block.cleaningsLabel()->text(),
                  QStringLiteral("Number of cleanings performed: %1").arg(c.cleanings));
        // The '>' that ends the opening tag is part of the search, so a longer number ending in
        // the same digits does not match.
        EXPECT_TRUE(
            block.remainingLabel()->text().contains(QStringLiteral(">%1 cards</span>").arg(c.remaining)))
            << block.remainingLabel()->text().toStdString();
        releaseHandlers();
    }
}

TEST_F(LaminatorCleaningTest, TheBlockShowsWhileTheIdentityReportsALaminator)
{
    usePrinter("laminator");
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    QWidget holder;
    auto* block = new LaminatorCleaning(handler, &holder);
    EXPECT_FALSE(block->isDisplayable()) << "until the first identity";
    emit block->AskDeviceInfos();
    ASSERT_TRUE(waitFor([&] { return block->isDisplayable(); }));
    // The holder is never shown, so isVisible() would be false in any case; isHidden() tells the
    // block's own state.
    EXPECT_FALSE(block->isHidden());

    // A later identity without the laminator must hide the block again, not only the first one
    // decide.
    ASSERT_TRUE(printer().clearFlag("CFG_LAMINATOR"));
    emit block->AskDeviceInfos();
    ASSERT_TRUE(waitFor([&] { return !block->isDisplayable(); }));
    EXPECT_TRUE(block->isHidden());
}

TEST_F(LaminatorCleaningTest, EachClickAsksForTheWizardAndThenTellsTheHolder)
{
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    LaminatorCleaning block(handler, nullptr);
    QList<qsizetype> askedAtSignal;
    // The lambda runs inside the emission, so it notes how many requests existed at that moment.
    // {1, 2} proves that the request comes before the signal; the reverse order would give {0, 1}.
    QObject::connect(&block, &LaminatorCleaning::aButtonWizardClicked,
                     [&] { askedAtSignal.append(WizardManager::requests().size()); });
    block.button()->click();
    block.button()->click();
    EXPECT_EQ(WizardManager::requests(), (QList<int>{10, 10}));
    EXPECT_EQ(askedAtSignal, (QList<qsizetype>{1, 2}));
    block.updateButtonWidth(240);
    EXPECT_EQ(block.button()->width(), 240);
}

} // namespace
