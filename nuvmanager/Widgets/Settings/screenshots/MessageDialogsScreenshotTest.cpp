// The wizards' message dialogs on a real X server: Xvfb at 1440x900, the Qt
// xcb platform. The error dialog with OK and with Cancel and Retry, and the
// information, warning and error messages, each in its popup frame, are
// grabbed into PNG files of the artefact folder (NUVMANAGER_SCREENSHOT_DIR)
// for a person to look at. Without Xvfb the tests are skipped, except in CI,
// where they fail.

#include "ErrorMessageWidget.h"
#include "GlobalTranslator.h"
#include "ManagerEntry.h"
#include "MessageWidget.h"

#include <nuvcommon/FontManager.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/PreferencesFile.h>
#include <nuvtest/ScreenshotProgram.h>
#include <nuvtest/Screenshots.h>
#include <nuvtest/Skip.h>
#include <nuvtest/TestRoot.h>

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using nuvtest::screen::unavailable;

namespace {

// The widget whose class name is the context of the dialogs' texts.
class InstallWizardPage : public QWidget
{
    Q_OBJECT
};

class MessageDialogsScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!unavailable().empty()) {
            if (nuvtest::runningInCi())
                FAIL() << "Xvfb is needed on the CI machine: " << unavailable();
            GTEST_SKIP() << unavailable();
        }
        GlobalTranslator::changeLanguage(
            GlobalTranslator::getLanguage(nuvtest::screen::language(), LangEnglish), true);
    }

    // Shows the contents in a popup frame of the given name and keeps its
    // picture.
    void keepInDialog(const QString& picture, const char* dialogName, QWidget* contents)
    {
        WindowedDialog dialog(nullptr, false, false, false, false);
        dialog.setObjectName(dialogName);
        dialog.addWidget(contents);
        dialog.move(400, 200);
        dialog.displayDialog();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 20000));
        nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), picture, dialog);
        dialog.forceClose();
    }

    nuvtest::PreferencesFile preferences{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
    InstallWizardPage page;
};

TEST_F(MessageDialogsScreenshotTest, TheErrorDialogWithOkAndWithRetry)
{
    keepInDialog("message-error-ok", "errorMessageDialog",
                 new ErrorMessageWidget("The printer does not answer",
                                        "Check that the printer is on and connected, then try again.",
                                        "InstallWizardPage", ErrorMessageWidget::Ok));
    keepInDialog(
        "message-error-retry", "errorMessageDialog",
        new ErrorMessageWidget("The firmware could not be sent",
                               "The connection to the printer was lost during the transfer. Retry to "
                               "send the firmware again, or cancel to keep the current one.",
                               "InstallWizardPage", ErrorMessageWidget::RetryCancel));
}

TEST_F(MessageDialogsScreenshotTest, TheThreeMessageTypes)
{
    const struct
    {
        const char* picture;
        MessageWidget::DialogType type;
        const char* title;
        const char* text;
    } cases[] = {
        {"message-information", MessageWidget::Information, "Installation finished",
         "The printer %1 is installed and ready to print."},
        {"message-warning", MessageWidget::Warning, "Open the cover",
         "Open the cover of %1 and take the ribbon out before you go on."},
        {"message-error", MessageWidget::Error, "The printer is not supported",
         "%1 cannot be installed with this version of the manager."},
    };
    for (const auto& c : cases) {
        auto* message = new MessageWidget(c.title, c.type, QStringLiteral("Office printer"));
        message->setInstructions(c.text);
        message->setObjectTranslator(&page);
        message->translateUi();
        keepInDialog(c.picture, "messageDialog", message);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return nuvtest::screen::runScreenshotProgram(argc, argv,
                                                 {.rootName = "nuvmanager-message-shots",
                                                  .resourceFolder = NUVMANAGER_RESOURCE_FILE_FOLDER,
                                                  .fontResourceFile = NUVMANAGER_FONT_RESOURCE_FILE,
                                                  .logger = "NuvManager",
                                                  .widgetStyle = "Windows",
                                                  .styleSheet = ManagerEntry::_getAppStyleSheet});
}

#include "MessageDialogsScreenshotTest.moc"
