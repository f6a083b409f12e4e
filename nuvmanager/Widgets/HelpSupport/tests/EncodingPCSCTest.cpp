// The smart-card test launcher of the encoding tests page on the emulated
// printer's real device handler (widgets offscreen): its row and English
// texts, hidden whatever it is told (this platform lists no PC/SC reader),
// disabled by any status, its label and button enabled by the printer's
// identity, and its button, which opens the smart-card encoder test wizard.
#include "EncodingPCSC.h"
#include "EncodingTestWizard.h"
#include "HelpPages.h"
#include "HelpPagesFixture.h"
#include "NuvHelpWidgets.h"
#include "NuvTranslatedControls.h"
#include "WizardManager.h"

#include "InfosClasses.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using helptest::HelpPagesTest;
using helptest::kDirect;

// The widget's own enabled state, whatever its parent's.
bool ownEnabled(const QWidget* widget)
{
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

TEST_F(HelpPagesTest, TheSmartCardLauncherRowAndTexts)
{
    EncodingPCSC block(handlerOf(kDirect), nullptr);
    ASSERT_NE(block.titleSection(), nullptr);
    EXPECT_EQ(block.titleSection()->titleLabel()->text(), "Contact / contactless encoding");
    EXPECT_EQ(block.caption()->text(), "PC / SC control");
    EXPECT_EQ(block.launchButton()->text(), "Start PC/SC control wizard");
    EXPECT_EQ(block.launchButton()->objectName(), "settingButton");
    const QList<NuvQLabel*>& bubble = block.help()->helpIcon()->bubble()->body()->labels();
    ASSERT_EQ(bubble.size(), 1);
    EXPECT_EQ(
        bubble.at(0)->text(),
        "PC/SC (Personal computer/Smart Card) is an interoperability standard for dialogue between computers "
        "and smart cards, available in most operating systems.");
    EXPECT_FALSE(block.isDisplayable());

    // Caption, 20 pixels, the button, 8 pixels, the help icon, a stretch.
    QLayoutItem* last = block.mainLayout()->itemAt(block.mainLayout()->count() - 1);
    auto* row = qobject_cast<QHBoxLayout*>(last != nullptr ? last->layout() : nullptr);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->count(), 6);
    EXPECT_EQ(row->itemAt(0)->widget(), block.caption());
    ASSERT_NE(row->itemAt(1)->spacerItem(), nullptr);
    EXPECT_EQ(row->itemAt(1)->spacerItem()->sizeHint().width(), 20);
    EXPECT_EQ(row->itemAt(2)->widget(), block.launchButton());
    ASSERT_NE(row->itemAt(3)->spacerItem(), nullptr);
    EXPECT_EQ(row->itemAt(3)->spacerItem()->sizeHint().width(), 8);
    EXPECT_EQ(row->itemAt(4)->widget(), block.help());
    ASSERT_NE(row->itemAt(5)->spacerItem(), nullptr);
    EXPECT_EQ(row->itemAt(5)->spacerItem()->expandingDirections(), Qt::Horizontal);
}

// On the encoding tests page the block stays hidden whatever arrives; any
// status disables it, the printer's identity enables its label and button
// only.
TEST_F(HelpPagesTest, TheSmartCardLauncherStaysHidden)
{
    DeviceHandler& handler = handlerOf(kDirect);
    EncodingTestsPage page(handler, nullptr);
    EncodingPCSC* block = page.contactless();
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->isHidden());
    EXPECT_FALSE(ownEnabled(block->caption())) << "before the printer's identity";
    EXPECT_FALSE(ownEnabled(block->launchButton()));

    StatusInfos on;
    on._majorState = 1;
    on._statusValid = true;
    StatusInfos off;
    DeviceInfos identity;
    identity._hasMagEnc = true;
    DeviceOfflineInfos record;
    const struct
    {
        const char* name;
        std::function<void()> tell;
        bool blockEnabled;
        bool controlsEnabled;
    } steps[] = {
        {"offline infos", [&] { block->GetDeviceOfflineInfos(record); }, true, true},
        {"a status of a printer that is on", [&] { block->GetStatusInfos(on); }, false, true},
        {"a status of a printer that is off", [&] { block->GetStatusInfos(off); }, false, true},
        {"device infos to the page", [&] { page.GetDeviceInfos(identity); }, false, true},
        {"the advanced mode", [&] { page.setAdvancedMode(true); }, false, true},
        {"the simple mode", [&] { page.setAdvancedMode(false); }, false, true},
        {"the block's own advanced display", [&] { block->uiAdvancedDisplay(true); }, false, true},
        {"device infos to the block", [&] { block->GetDeviceInfos(identity); }, false, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.tell();
        EXPECT_TRUE(block->isHidden());
        EXPECT_EQ(block->isEnabled(), s.blockEnabled);
        EXPECT_EQ(ownEnabled(block->caption()), s.controlsEnabled);
        EXPECT_EQ(ownEnabled(block->launchButton()), s.controlsEnabled);
    }
    // The printer's own status and identity, through the handler.
    ASSERT_TRUE(publishStatus(handler));
    handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_DeviceInfos)->UpdateInfos();
    QCoreApplication::processEvents();
    EXPECT_TRUE(block->isHidden());
    EXPECT_FALSE(block->isEnabled());
}

// The button asks the wizard area for the smart-card encoder test of the
// current printer, and nothing else.
TEST_F(HelpPagesTest, TheSmartCardLauncherOpensTheEncoderTestWizard)
{
    DeviceHandler& handler = handlerOf(kDirect);
    WizardManager area;
    area.addNewDeviceWidget(handler);
    EncodingPCSC block(handler, nullptr);
    block.GetDeviceInfos(DeviceInfos());
    QSignalSpy shown(&area, &WizardManager::showWizard);
    WizardManager::clearRequests();
    block.launchButton()->click();
    EXPECT_EQ(WizardManager::requests(), QList<int>{WizardManager::EncoderTest});
    ASSERT_EQ(area.activations().size(), 1);
    EXPECT_EQ(area.activations().at(0), qMakePair(handler.getDeviceName(), int(WizardManager::EncoderTest)));
    auto* wizard =
        qobject_cast<EncodingTestWizard*>(area.wizardOf(handler.getDeviceName(), WizardManager::EncoderTest));
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(area.stack()->currentWidget(), wizard);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_TRUE(shown.at(0).at(0).toBool());
    const std::vector<std::string> commands = emulatorOf(kDirect).printer().commands();
    EXPECT_TRUE(std::none_of(commands.begin(), commands.end(), [](const std::string& c) {
        return c == "Sis" || c == "Sic" || c == "Sce";
    })) << "no card moved by opening the wizard";
}

} // namespace
