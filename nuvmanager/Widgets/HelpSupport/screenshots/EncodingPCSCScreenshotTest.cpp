// The smart-card test launcher on a real X server (Xvfb at 1440x900), on the
// emulated printer's real device handler: the block as it would show were a
// PC/SC reader listed (it is never displayed on this platform), and its help
// bubble. The PNG files go to the artefact folder (NUVMANAGER_SCREENSHOT_DIR).
#include "EncodingPCSC.h"
#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "HelpTestSupport.h"
#include "NuvHelpWidgets.h"

#include "InfosClasses.h"

#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/Screenshots.h>

namespace {

using framestest::kDirect;

class EncodingPCSCScreenshotTest : public framestest::FramesTest
{
protected:
    void SetUp() override
    {
        NUVTEST_SCREEN_NEEDS_XVFB();
        FramesTest::SetUp();
        GlobalTranslator::changeLanguage(
            GlobalTranslator::getLanguage(nuvtest::screen::language(), LangEnglish), true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    static void keep(const QString& name, QWidget& window)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000)) << name.toStdString();
        QTest::qWait(100);
        nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), name, window);
    }
};

TEST_F(EncodingPCSCScreenshotTest, TheLauncherAndItsHelpBubble)
{
    EncodingPCSC block(handlerOf(kDirect), nullptr);
    block.GetDeviceInfos(DeviceInfos());
    block.setGeometry(200, 200, 900, 110);
    block.show();
    keep("help-encoding-pcsc-launcher", block);
    HelpIconWidget* icon = block.help()->helpIcon();
    icon->displayTootip(true);
    ASSERT_NE(icon->popup(), nullptr);
    keep("help-encoding-pcsc-help-bubble", *icon->popup());
    icon->displayTootip(false);
}

} // namespace
