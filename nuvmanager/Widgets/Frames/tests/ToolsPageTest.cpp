// The tools page on the emulated printers through their real handlers: the
// panes present and shown by the printer's capabilities, its laminators,
// its scanner and its ribbon, and the wizard a pane's button starts
// (widgets offscreen).
#include "FramesFixture.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "ToolPanes.h"
#include "ToolsCentralWidget.h"
#include "WizardManager.h"

#include <QPushButton>
#include <QSignalSpy>

namespace {

using framestest::FramesTest;
using framestest::kDirect;
using framestest::kRetransfer;

class ToolsPage : public FramesTest
{
protected:
    void SetUp() override
    {
        FramesTest::SetUp();
        WizardManager::clearRequests();
    }
    static bool waitFor(const std::function<bool()>& done)
    {
        return QTest::qWaitFor(done, framestest::kHangGuardMs);
    }
};

TEST_F(ToolsPage, ThePanesFollowTheCapabilitiesLaminatorsAndScanner)
{
    // A retransfer printer has no rewrite pane; until something is reported
    // the page shows nothing.
    {
        DeviceHandler& handler = handlerOf(kRetransfer);
        ASSERT_FALSE(handler.isRewriteSupported());
        ToolsCentralWidget page(handler, "Brisca");
        EXPECT_EQ(page.readWritePane(), nullptr);
        EXPECT_TRUE(page.laminationPane()->isHidden());
        EXPECT_TRUE(page.scanPane()->isHidden());
        EXPECT_TRUE(page.holoPane()->isHidden());
    }

    DeviceHandler& handler = handlerOf(kDirect);
    ToolsCentralWidget page(handler, "Corvel 2");
    ASSERT_NE(page.readWritePane(), nullptr);
    EXPECT_FALSE(page.readWritePane()->isHidden());
    EXPECT_TRUE(page.laminationPane()->isHidden());

    // The printer's own answer: one laminator.
    emulatorOf(kDirect).printer().applyProfile(nuvemu::PrinterProfile::loadNamed("laminator"));
    emit page.AskLaminationInfos();
    const bool shown = waitFor([&] { return !page.laminationPane()->isHidden(); });
    emulatorOf(kDirect).printer().applyProfile(nuvemu::PrinterProfile::loadNamed("default"));
    ASSERT_TRUE(shown);

    const struct
    {
        int modules;
        bool shown;
    } cases[] = {{0, false}, {2, true}, {1, true}};
    for (const auto& c : cases) {
        LaminationInfos infos;
        infos._laminatorCount = c.modules;
        page.GetLaminationInfos(infos);
        EXPECT_EQ(!page.laminationPane()->isHidden(), c.shown) << c.modules;
    }
    for (const bool scanner : {true, false}) {
        DeviceInfos infos;
        infos._hasScanner = scanner;
        page.GetDeviceInfos(infos);
        EXPECT_EQ(!page.scanPane()->isHidden(), scanner);
    }
}

TEST_F(ToolsPage, APaneButtonStartsItsWizardOnce)
{
    DeviceHandler& handler = handlerOf(kDirect);
    ToolsCentralWidget page(handler, "Corvel 2");
    const struct
    {
        GenericToolPane* pane;
        int wizard;
    } cases[] = {
        {page.laminationPane(), 6}, {page.scanPane(), 13}, {page.holoPane(), 15}, {page.readWritePane(), 12}};
    QList<int> expected;
    for (const auto& c : cases) {
        int clicks = 0;
        QObject::connect(c.pane, &GenericToolPane::clicked, &page, [&] { ++clicks; });
        c.pane->startButton()->setEnabled(true);
        c.pane->startButton()->click();
        expected.append(c.wizard);
        EXPECT_EQ(WizardManager::requests(), expected);
        EXPECT_EQ(clicks, 1);
        QObject::disconnect(c.pane, &GenericToolPane::clicked, &page, nullptr);
    }
}

TEST_F(ToolsPage, TheHoloPaneWaitsForAKnownRibbon)
{
    DeviceHandler& handler = handlerOf(kDirect);
    ToolsCentralWidget page(handler, "Corvel 2");
    RibbonHandler* ribbons = handler.getRibbonHandler();
    ASSERT_NE(ribbons, nullptr);
    EXPECT_EQ(page.ribbonRetry().interval(), 200);
    const bool known = ribbons->getCurrentRibbonConfig() != nullptr &&
                       ribbons->getCurrentRibbonConfig()->getRibbonType() != -1;
    ASSERT_FALSE(known) << "no ribbon read yet";
    emit ribbons->onConfigChanged();
    EXPECT_TRUE(page.ribbonRetry().isActive());
    EXPECT_TRUE(page.holoPane()->isHidden());
    // Unknown still: every retry arms the next one and the pane keeps its
    // visibility.
    QSignalSpy retries(&page.ribbonRetry(), &QTimer::timeout);
    ASSERT_TRUE(waitFor([&] { return retries.count() >= 2; }));
    EXPECT_TRUE(page.ribbonRetry().isActive());
    EXPECT_TRUE(page.holoPane()->isHidden());
}

} // namespace
