// The capability answers of every handler class, against the table of
// answers the pages rely on.
#include "DeviceHandlerFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

namespace {

using devicehandlertest::handlerOf;
using devicehandlertest::kClasses;

// Expands to two initializers, the query's name as text and a lambda that calls it, so a row's
// label can't drift from the method it tests. The cast to int lets bool, enum and int answers
// share one column type.
#define QUERY(name) #name, [](const DeviceHandler& h) { return static_cast<int>(h.name()); }

// One row of the table. The member order matters, because QUERY fills the first two members by
// position and the braced list fills the third.
struct Capability
{
    const char* query;
    // Takes the handler by const reference, so a query has to be a const method to be listed.
    std::function<int(const DeviceHandler&)> answer;
    // 1 true, 0 false; one column per class of kClasses.
    std::vector<int> answers;
};

TEST(DeviceHandlerCapabilities, EveryClassAnswersItsColumn)
{
    // Columns follow the order of kClasses, so adding or moving a class there means editing each
    // row here. Some rows hold numbers rather than flags: the last class must answer 3 to
    // getHardwareFamily and 300 to getDefaultStartPositionX.
    const Capability table[] = {
        {QUERY(getHardwareFamily), {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 2, 2, 2, 0, 0, 3}},
        {QUERY(isRewriteSupported), {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
        {QUERY(isRetransfer), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {QUERY(isEthernetStandard), {1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 1, 0, 0, 1, 1}},
        {QUERY(isFlipStandard), {0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {QUERY(isFlipAvailable), {1, 1, 1, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1}},
        {QUERY(hasLcdResources), {1, 1, 1, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}},
        {QUERY(isLcdStandard), {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {QUERY(hasDocumentationPage), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1}},
        {QUERY(hasContactPage), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1}},
        {QUERY(hasHelpLinks), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1}},
        {QUERY(isPrintHeadUserReplaceable), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {QUERY(isMagAvailable), {1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 1}},
        {QUERY(isContactlessAvailable), {1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 1}},
        {QUERY(isContactAvailable), {1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 1}},
        {QUERY(isLcdAvailable), {1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1}},
        {QUERY(isWifiAvailable), {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {QUERY(isScannerAvailable), {1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {QUERY(isLockAvailable), {1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1}},
        {QUERY(isLisquelAvailable), {1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0}},
        {QUERY(hasKioskTrays), {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {QUERY(hasSpeedMode), {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
        {QUERY(hasCardOutputSide), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {QUERY(hasCleaning), {1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
        {QUERY(hasFeeder), {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1}},
        {QUERY(hasExtendedCounters), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1}},
        {QUERY(hasMagStationGears), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {QUERY(hasRetransferFilm), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {QUERY(hasDualDeposit), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {QUERY(hasUvEffect), {1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {QUERY(hasAutoCleaningStart), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0}},
        {QUERY(hasAdvancedCleaning), {1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {QUERY(hasCardInputOutput), {1, 1, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {QUERY(hasGraphicalProcessing), {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1}},
        {QUERY(hasRibbonSynchronization), {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {QUERY(isBadgePrinter), {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {QUERY(hasColorProfiles), {1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {QUERY(hasPrintHeadWarranty), {1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {QUERY(canCheckForUpdates), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {QUERY(hasPrintingOptions), {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {QUERY(hasPrintAreaLines), {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {QUERY(getDefaultStartPositionX),
         {0, 0, 234, 202, 202, 234, 234, 0, 0, 234, 234, 234, 234, 234, 0, 300}},
        {QUERY(getDefaultStartPositionY), {0, 0, 12, 18, 18, 12, 12, 0, 0, 12, 12, 12, 12, 12, 0, 25}},
        {QUERY(getDefaultVerticalLines),
         {0, 0, 990, 995, 995, 990, 990, 0, 0, 990, 990, 990, 990, 990, 0, 0}},
        {QUERY(getDefaultHorizontalLines),
         {0, 0, 636, 554, 554, 636, 636, 0, 0, 636, 636, 636, 636, 636, 0, 0}},
        {QUERY(hasColorPresets), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {QUERY(getBuiltInColorPresetCount), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 7}},
    };
    // Pins the number of rows, so one lost or added in an edit shows up even when the remaining
    // answers still match.
    EXPECT_EQ(std::size(table), 47u);
    // Going class by class builds each handler once and puts all 47 queries to it.
    for (std::size_t column = 0; column < std::size(kClasses); ++column) {
        const std::unique_ptr<DeviceHandler> handler = handlerOf(kClasses[column]);
        // Fatal, because the handler is dereferenced below. It ends the whole test, so the classes
        // after this one go unchecked in that run.
        ASSERT_NE(handler, nullptr) << kClasses[column];
        for (const Capability& row : table) {
            // Must come before the indexing below: operator[] of a vector checks no bounds, and a
            // row one answer short would be read past its end. A row with an answer too many fails
            // here as well.
            ASSERT_EQ(row.answers.size(), std::size(kClasses)) << row.query;
            // Not fatal, so one run reports all wrong cells of the table. The message names the
            // class and then the query, which together locate the cell.
            EXPECT_EQ(row.answer(*handler), row.answers[column]) << kClasses[column] << " " << row.query;
        }
    }
}

} // namespace
