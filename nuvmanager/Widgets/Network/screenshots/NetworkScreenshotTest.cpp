// The network-only window on a real X server (Xvfb at 1440x900, Qt's xcb
// platform) with the manager's built-in style sheet, grabbed into a PNG file
// of the artefact folder (NUVMANAGER_SCREENSHOT_DIR) for a person to look
// at. Without Xvfb the test is skipped, except in CI, where it fails.

#include "ManagerEntry.h"
#include "NetworkWidget.h"
#include "NetworkWizard.h"

#include "DevicesManager.h"

#include <nuvcommon/FontManager.h>
#include <nuvcommon/PathManager.h>

#include <nuvtest/PreferencesFile.h>
#include <nuvtest/Screenshots.h>
#include <nuvtest/Skip.h>
#include <nuvtest/TestRoot.h>

#include <QApplication>

#include <gtest/gtest.h>

using nuvtest::screen::unavailable;

TEST(NetworkScreenshot, TheNetworkOnlyWindow)
{
    if (!unavailable().empty()) {
        if (nuvtest::runningInCi())
            FAIL() << "Xvfb is needed on the CI machine: " << unavailable();
        GTEST_SKIP() << unavailable();
    }
    nuvtest::PreferencesFile preferences{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
    qApp->setStyleSheet(ManagerEntry::_getAppStyleSheet());
    auto* manager = new DevicesManager(DeviceComStrategy::NuvManager);
    {
        NetworkWidget window;
        window.setDeviceManager(manager, true);
        window.move(40, 40);
        window.show();
        nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), "network-window", window);
        EXPECT_TRUE(window.wizard()->isVisible());
    }
    manager->shutdownManager();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The shared screenshot programs' leak suppressions.
extern "C" const char* __lsan_default_suppressions()
{
    return nuvtest::screen::kLeakSuppressions;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const nuvtest::TestRoot root("nuvmanager-network-shots");
    nuvtest::screen::provideFonts(root, NUVMANAGER_RESOURCE_FILE_FOLDER, NUVMANAGER_FONT_RESOURCE_FILE);
    return nuvtest::screen::runAllOnXvfb(argc, argv, [] { FontManager::setupApplicationFonts(); });
}
