// The lamination and magnetic encoding pages on the printers' real device
// handlers: the blocks each page holds, when the pages are offered, the
// lamination modules' tabs and the waiting dialog of the lamination page
// (widgets offscreen).
#include "MagneticEncodingPage.h"

#include "Coercivity.h"
#include "FramesFixture.h"
#include "FunctionalWidget.h"
#include "MagTrackSettings.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTreeWidget>

#include <InfosClasses.h>

namespace {

using framestest::FramesTest;
using framestest::kDirect;
using framestest::kHangGuardMs;
using P = GenericSettingPage;

QStringList kinds(const P& page)
{
    QStringList names;
    for (const FunctionalWidget* block : page.functionalWidgets()) {
        names << block->metaObject()->className();
    }
    return names;
}

class MagneticEncodingPageTest : public FramesTest
{
protected:
    void TearDown() override
    {
        (void)emulatorOf(kDirect).printer().raiseFlag("CFG_MAGNETIC");
        FramesTest::TearDown();
    }
};

TEST_F(MagneticEncodingPageTest, ThePageHoldsTheTrackAndCoercivityBlocks)
{
    DeviceHandler& handler = handlerOf(kDirect);
    MagneticEncodingPage page(handler);
    EXPECT_EQ(page.pageID(), P::MAGNETIC_PAGE);
    EXPECT_FALSE(page.isOptionEnabled()) << "absent until the device infos report the encoder";
    EXPECT_EQ(page.displayMode(), 0) << "advanced display only";
    EXPECT_EQ(page.pageMessage(), nullptr);
    EXPECT_EQ(page.titleLabel()->text(), QCoreApplication::translate("GenericSettingPage", "Magnetic"));
    EXPECT_EQ(kinds(page), (QStringList{"MagTrackSettings", "Coercivity"}));
    ASSERT_NE(page.magTrackSettings(), nullptr);
    ASSERT_NE(page.coercivity(), nullptr);
    for (const FunctionalWidget* block : page.functionalWidgets()) {
        EXPECT_EQ(block->parent(), page.scrollContent());
    }
}

// Absent in the simple display whatever the printer; in the advanced display
// present exactly while the device infos report a magnetic encoder.
TEST_F(MagneticEncodingPageTest, OfferedInTheAdvancedDisplayWhileTheEncoderIsReported)
{
    DeviceHandler& handler = handlerOf(kDirect);
    QTreeWidget tree;
    auto* entry = new QTreeWidgetItem(&tree);
    MagneticEncodingPage page(handler);
    page.setTocItem(entry);
    page.setAdvancedMode(true);
    EXPECT_TRUE(page.isHidden()) << "no encoder reported yet";
    EXPECT_TRUE(entry->isHidden());

    emit page.AskDeviceInfos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.isOptionEnabled(); }, kHangGuardMs));
    EXPECT_FALSE(page.isHidden());
    EXPECT_FALSE(entry->isHidden());
    EXPECT_FALSE(page.magTrackSettings()->isHidden());
    EXPECT_FALSE(page.coercivity()->isHidden());

    page.setAdvancedMode(false);
    EXPECT_TRUE(page.isHidden());
    EXPECT_TRUE(entry->isHidden());
    page.setAdvancedMode(true);
    EXPECT_FALSE(page.isHidden());

    // The encoder taken out: the page and its entry go, in both displays.
    ASSERT_TRUE(emulatorOf(kDirect).printer().clearFlag("CFG_MAGNETIC"));
    emit page.AskDeviceInfos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.isOptionEnabled(); }, kHangGuardMs));
    EXPECT_TRUE(page.isHidden());
    EXPECT_TRUE(entry->isHidden());
    page.setAdvancedMode(false);
    EXPECT_TRUE(page.isHidden());

    // Every delivery counts, the first one included.
    DeviceInfos infos;
    infos._hasMagEnc = true;
    page.GetDeviceInfos(infos);
    EXPECT_TRUE(page.isOptionEnabled());
    EXPECT_TRUE(page.isHidden()) << "simple display";
}

} // namespace
