// The permissions window on a real X server: Xvfb at 1440x900, the Qt xcb
// platform, the manager's style sheet and fonts, in English and in German.
// The whole screen is grabbed into PNG files of the artefact folder
// (PERMISSIONS_CHECK_SCREENSHOT_DIR) for a person to look at. Without Xvfb
// the tests are skipped, except in CI, where they fail.

#include "PermissionsCheck.h"
#include "PermissionsDialog.h"
#include "PermissionsProgram.h"
#include "PermissionsTranslation.h"

#include <nuvtest/ScreenshotProgram.h>
#include <nuvtest/Screenshots.h>

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class PermissionsScreenshot : public ::testing::Test
{
protected:
    void SetUp() override { NUVTEST_SCREEN_NEEDS_XVFB(); }

    static PermissionsCheck::Facts outside()
    {
        PermissionsCheck::Facts facts;
        facts.groupExists = true;
        facts.user = QStringLiteral("alice");
        facts.uid = 1000;
        facts.pkexec = QStringLiteral("/usr/bin/pkexec");
        return facts;
    }

    static void keep(const char* name, PermissionsDialog& dialog)
    {
        dialog.show();
        dialog.raise();
        nuvtest::screen::keep(PERMISSIONS_CHECK_SCREENSHOT_DIR, QString::fromLatin1(name), dialog,
                              dialog.findChild<QLabel*>(QStringLiteral("textDialogLabel")));
    }
};

} // namespace

// The question, in English and in German, and the answer once the user was
// added.
TEST_F(PermissionsScreenshot, TheWindow)
{
    for (const char* language : {"en", "de"}) {
        const PermissionsTranslation translation(QString::fromLatin1(language));
        PermissionsDialog dialog{PermissionsCheck(outside())};
        keep(language == std::string("en") ? "permissions-check-question" : "permissions-check-question-de",
             dialog);
    }
    PermissionsCheck added(outside());
    added.addStarted();
    added.addEnded(0, false);
    PermissionsDialog dialog{added};
    keep("permissions-check-added", dialog);
}

int main(int argc, char** argv)
{
    return nuvtest::screen::runScreenshotProgram(argc, argv,
                                                 {.rootName = "permissions-check-shots",
                                                  .resourceFolder = PERMISSIONS_CHECK_RESOURCE_FILE_FOLDER,
                                                  .fontResourceFile = PERMISSIONS_CHECK_FONT_RESOURCE_FILE,
                                                  .logger = PermissionsProgram::kLogger,
                                                  .folders = {"/opt/nuvara/etc"},
                                                  .setUp = [] { PermissionsProgram::applyStyle(); }});
}
