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

#include <nuvcommon/FontManager.h>
#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/Screenshots.h>

namespace {

using framestest::kDirect;

// Stands in for the manager's style sheet.
constexpr const char* kStyleSheet =
    "EncodingPCSC { background: white; }"
    "#titleSectionLabel { color: #005592; font-weight: bold; font-size: 16px; }"
    "#separatorLine { background: rgba(0, 85, 146, 0.25); border: none; }";

class EncodingPCSCScreenshotTest : public framestest::FramesTest
{
protected:
    static void SetUpTestSuite()
    {
        FramesTest::SetUpTestSuite();
        if (nuvtest::SuiteCupsd::startError().empty() && nuvtest::SuiteCupsd::skipReason().empty()) {
            nuvtest::screen::provideFonts(nuvtest::SuiteCupsd::root(), NUVMANAGER_RESOURCE_FILE_FOLDER,
                                          NUVMANAGER_FONT_RESOURCE_FILE);
            FontManager::setupApplicationFonts();
        }
    }
    void SetUp() override
    {
        NUVTEST_SCREEN_NEEDS_XVFB();
        FramesTest::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    const nuvtest::screen::StandInStyleSheet styleSheet_{kStyleSheet};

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
