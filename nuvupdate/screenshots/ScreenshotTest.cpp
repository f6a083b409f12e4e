// The updater's four contents on a real X server (the not-completed notice
// with a reason that has to wrap): Xvfb at 1440x900 on a
// display number it picks itself, the Qt xcb platform, the program's style
// sheet and fonts. The whole screen is grabbed into PNG files of the artefact
// folder (NUVUPDATE_SCREENSHOT_DIR) for a person to look at. Without Xvfb the
// tests are skipped, except in CI, where they fail.

#include "KVDInstaller.h"
#include "MessageBoxDialogWidget.h"
#include "UpdaterPlatform.h"
#include "UpdaterStyle.h"
#include <nuvcommon/FontManager.h>
#include <nuvcommon/UpdateTypes.h>
#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/ScreenshotProgram.h>
#include <nuvtest/Screenshots.h>
#include <nuvtest/Skip.h>
#include <nuvtest/TestRoot.h>
#include <nuvtest/UpdaterDoubles.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using nuvtest::screen::unavailable;

class ScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (unavailable().empty())
            return;
        if (nuvtest::runningInCi())
            FAIL() << "Xvfb is needed on the CI machine: " << unavailable();
        GTEST_SKIP() << unavailable();
    }

    static void keep(const QString& name, QWidget& window)
    {
        nuvtest::screen::keep(NUVUPDATE_SCREENSHOT_DIR, name, window);
    }

    nuvtest::NamedProcessFinder finder{"nuvmg-unused"};
    nuvtest::RecordingAppQuitter quitter;
    nuvtest::CountingRestarter restarter;
    nuvtest::PrivateRootAdminRunner runner{"/nonexistent"};
    UpdaterPlatform platform{finder, quitter, restarter, runner, "nuvmanager"};
};

} // namespace

TEST_F(ScreenshotTest, TheUpdatersContents)
{
    // The run's language as the updater loads it, read from the right in
    // Arabic and Persian.
    const QString code = nuvtest::screen::language();
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(":/Translations/updater_" + code + ".qm")) << code.toStdString();
    QCoreApplication::installTranslator(&catalogue);
    QGuiApplication::setLayoutDirection(QLocale(code).textDirection());
    applyUpdaterStyle();
    {
        KVDInstaller installer("2.1.0", "/nonexistent/suite.deb", {"Corvel=1:1.2.3:OK,4:2.0:KO"}, platform);
        emit installer.displayInstallInfos(UPDATE_KVD, QString(), "2.1.0");
        keep("updater-progress", *installer.dialog());
        // The package is missing: the status shows the suite failed.
        installer.checkPrerequisites();
        keep("updater-status", *installer.dialog());
    }
    for (const bool question : {true, false}) {
        WindowedDialog frame(nullptr, true, false, false, false);
        frame.setAttribute(Qt::WA_TranslucentBackground);
        frame.setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint |
                             Qt::WindowStaysOnTopHint);
        auto* content = new MessageBoxDialogWidget(question);
        if (!question) {
            // dpkg's first failing line, its long path and the line after it.
            content->setReason("dpkg: error processing archive "
                               "/opt/nuvara/etc/autoupdt/nuvara-velora-suite_9.7.0.41250_amd64.deb "
                               "(--install):\n unable to create '/opt/nuvara/share/foss/"
                               "licences-of-the-third-party-components-used-by-the-suite.txt.dpkg-new' "
                               "(while processing './opt/nuvara/share/foss/'): No space left on device");
        }
        frame.addWidget(content);
        KVDInstaller::centerWindowedDLG(&frame);
        frame.show();
        frame.raise();
        keep(question ? "updater-restart-question" : "updater-not-completed", frame);
    }
    QCoreApplication::removeTranslator(&catalogue);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    applyUpdaterStyle();
}

int main(int argc, char** argv)
{
    return nuvtest::screen::runScreenshotProgram(argc, argv,
                                                 {.rootName = "nuvupdate-shots",
                                                  .resourceFolder = NUVUPDATE_RESOURCE_FILE_FOLDER,
                                                  .fontResourceFile = NUVUPDATE_FONT_RESOURCE_FILE,
                                                  .logger = "Nuvupdate",
                                                  .folders = {"/opt/nuvara/etc"},
                                                  .setUp = [] { applyUpdaterStyle(); }});
}
