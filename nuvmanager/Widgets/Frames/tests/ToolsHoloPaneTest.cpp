// The holographic printing pane of the tools page on the emulated printer:
// the ribbon the printer reports reaches the page through the printer's
// real handler and its ribbon handler (a Corvel 2 follows the detected
// ribbon by default), and only the holographic ribbon shows the pane
// (widgets offscreen).
#include "DeviceConfig.h"
#include "FramesFixture.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "ToolPanes.h"
#include "ToolsCentralWidget.h"

#include <nuvara/utils/ribbons/Ribbon.h>

namespace {

using framestest::FramesTest;
using framestest::kDirect;

class ToolsHoloPane : public FramesTest
{
protected:
    static void SetUpTestSuite()
    {
        FramesTest::SetUpTestSuite();
        // The models' ribbons, as the program reads them at start.
        DeviceConfig::initRibbonConfig();
    }
    void TearDown() override
    {
        // The emulator's own ribbon again, for the suite's other tests.
        (void)control(kDirect, "ribbon type " + std::to_string(nuvara::Ribbon::YMCKO));
        FramesTest::TearDown();
    }

    // A type code of none of the Corvel 2's ribbons: the manager knows it
    // as -1.
    static constexpr int kUnknownRibbonType = 6;

    // Asks the printer's ribbon until `done` holds; false after the hang guard.
    template <typename Done>
    static bool askRibbonUntil(DeviceHandler& handler, Done done)
    {
        InfosHandler* ribbon =
            handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_RibbonInfos);
        return QTest::qWaitFor(
            [&] {
                ribbon->UpdateInfos();
                return QTest::qWaitFor(done, 1000);
            },
            framestest::kHangGuardMs);
    }
    static int ribbonInForce(DeviceHandler& handler)
    {
        const RibbonConfig* config = handler.getRibbonHandler()->getCurrentRibbonConfig();
        return config != nullptr ? static_cast<int>(config->getRibbonType()) : -1;
    }
};

// The pane follows the ribbon the printer reports: hidden while the ribbon
// is not known (the page looking again every 200 ms), shown for the
// holographic ribbon and kept while the ribbon is unknown again, hidden for
// any other ribbon of the model.
TEST_F(ToolsHoloPane, ShownWhileTheReportedRibbonIsHolographicOnly)
{
    ASSERT_EQ(control(kDirect, "ribbon type " + std::to_string(kUnknownRibbonType)), "ok");
    DeviceHandler& handler = handlerOf(kDirect);
    RibbonHandler* ribbons = handler.getRibbonHandler();
    ASSERT_NE(ribbons, nullptr);
    // What the device manager does with a printer it finds: the settings'
    // descriptions first, the printer's pages built, then everything the
    // printer reports and its settings' values.
    handler.prepareDevice();
    ToolsCentralWidget page(handler, "Corvel 2");
    handler.firstDetection();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.ribbonRetry().isActive(); }, framestest::kHangGuardMs))
        << "an unknown ribbon is looked at again";
    EXPECT_EQ(ribbonInForce(handler), -1);
    EXPECT_TRUE(page.holoPane()->isHidden());

    ASSERT_EQ(control(kDirect, "ribbon type 91"), "ok");
    ASSERT_TRUE(askRibbonUntil(handler, [&] { return !page.holoPane()->isHidden(); }))
        << "ribbon in force " << ribbonInForce(handler);
    EXPECT_EQ(ribbonInForce(handler), nuvara::Ribbon::HOLO);
    EXPECT_FALSE(page.ribbonRetry().isActive());

    ASSERT_EQ(control(kDirect, "ribbon type " + std::to_string(kUnknownRibbonType)), "ok");
    ASSERT_TRUE(askRibbonUntil(handler, [&] { return ribbons->getLastRibbonInfos()._type == -1; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(page.holoPane()->isHidden()) << "an unknown ribbon changes nothing";

    ASSERT_EQ(control(kDirect, "ribbon type " + std::to_string(nuvara::Ribbon::YMCKO)), "ok");
    ASSERT_TRUE(askRibbonUntil(handler, [&] { return page.holoPane()->isHidden(); }))
        << "ribbon in force " << ribbonInForce(handler);
    EXPECT_EQ(ribbonInForce(handler), nuvara::Ribbon::YMCKO);
}

} // namespace
