// The tours on a real X server: Xvfb at 1440x900, the Qt xcb platform, the
// program's fonts and style sheet. The main window on an emulated printer
// found by the real device manager, with the onboarding tour's welcome step,
// the step over the home page's information dialog, a step whose hole shows
// the Settings button, the last step with the round
// hole of the preferences button, the exit confirmation and, with the
// emulator's cover open, the printer-not-operating warning; the whole
// screen is grabbed into PNG files of the artefact folder
// (NUVMANAGER_SCREENSHOT_DIR) for a person to look at. Without Xvfb the
// tests are skipped, except in CI, where they fail.
#include "CentralWidget.h"
#include "DeviceConfig.h"
#include "GlobalTranslator.h"
#include "HomePageCentralWidget.h"
#include "MainWidget.h"
#include "ManagerEntry.h"
#include "NuvTranslatedControls.h"
#include "TutoDialog.h"
#include "TutorialManager.h"
#include "TutorialMessageWidget.h"
#include "TutorialWarnMessageWidget.h"
#include "WindowFixture.h"

#include <nuvcommon/PathManager.h>
#include <nuvtest/Files.h>
#include <nuvtest/ScreenshotProgram.h>
#include <nuvtest/Skip.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

using nuvtest::screen::unavailable;

namespace {

using namespace std::chrono_literals;

class TutorialScreenshotTest : public windowtest::PrinterSuite
{
protected:
    static void SetUpTestSuite()
    {
        // The models' ribbons, as the program reads them at start: without
        // them no ribbon is known and the home page's gauge stays empty.
        if (DeviceConfig::_ribbons.isEmpty()) {
            DeviceConfig::initRibbonConfig();
        }
        if (unavailable().empty()) {
            startPrinters(nullptr, {});
        }
    }
    static void TearDownTestSuite()
    {
        if (unavailable().empty()) {
            stopPrinters();
        }
    }
    void SetUp() override
    {
        if (!unavailable().empty()) {
            if (nuvtest::runningInCi())
                FAIL() << "Xvfb is needed on the CI machine: " << unavailable();
            GTEST_SKIP() << unavailable();
        }
        windowtest::PrinterSuite::SetUp();
        GlobalTranslator::changeLanguage(
            GlobalTranslator::getLanguage(nuvtest::screen::language(), LangEnglish), true);
    }

    // The screen once the tour's dialog is drawn over the window.
    static void keep(const QString& name, QWidget& window, QWidget* dialog)
    {
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, 20000)) << name.toStdString();
        dialog->repaint();
        QCoreApplication::processEvents();
        nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), name, window);
    }
    // Publishes the printer's status until it reads `ready`.
    bool waitReady(DeviceHandler& handler, bool ready)
    {
        for (int attempt = 0; attempt < 10 && handler.isReady() != ready; ++attempt) {
            handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_StatusInfos)->UpdateInfos();
            (void)QTest::qWaitFor(
                [&] {
                    clock_.advance(250ms);
                    return handler.isReady() == ready;
                },
                3000);
        }
        return handler.isReady() == ready;
    }
};

TEST_F(TutorialScreenshotTest, TourStepsAndWarnings)
{
    // A full installation: the tour ends with the notifier's step.
    const std::string file = PathManager::getPathOfEntity(PathManager::UNIX_INSTALLATION_TYPE_FILE);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    nuvtest::writeFile(file, "true\n");
    nuvtest::PrivateCupsd& cupsd = nuvtest::SuiteCupsd::cupsd();
    cupsd.addQueueFromPpd("Desk", uri(), std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd",
                          "Nuvara Corvel 2 CUPS v1.2.3", "Front desk");

    auto* manager = new windowtest::TestManager;
    {
        MainWidget window;
        window.setDeviceManager(manager);
        window.instanciateTutorial();
        window.setGeometry(60, 40, 1080, 756);
        window.show();
        manager->search();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                clock_.advance(250ms);
                return manager->findDeviceHandler("Desk") != nullptr;
            },
            windowtest::kHangGuardMs));
        DeviceHandler& handler = *manager->findDeviceHandler("Desk");
        ASSERT_TRUE(waitReady(handler, true));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
        // The tour is drawn over the home page once it shows the printer's
        // ribbon, as the operator sees it a moment after the start.
        const HomePageCentralWidget* home = window.centralPages()->findDeviceRef("Desk")->home;
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                clock_.advance(250ms);
                return home->ribbonCapacity()->text().endsWith('%');
            },
            windowtest::kHangGuardMs))
            << "the ribbon gauge";

        TutorialManager* tutorial = TutorialManager::get();
        ASSERT_NE(tutorial, nullptr);
        tutorial->setIsUiReady(true);
        tutorial->startTutorial();
        ASSERT_TRUE(tutorial->enabled());
        keep("tutorial-welcome", window, tutorial->messageDialog());

        const auto nextUntil = [&](InteractiveWidget::ID id) {
            for (int i = 0; i < 20 && !tutorial->getCurrentStep()->getInteractiveWidgetIDs().contains(id);
                 ++i) {
                tutorial->messageWidget()->nextButton()->click();
            }
        };
        // The home page's information dialog, opened on its cleaning tab by
        // the step before, under its own mask.
        nextUntil(InteractiveWidget::PrinterInfoDialog);
        keep("tutorial-step-cleaning-dialog", window, tutorial->messageDialog());
        nextUntil(InteractiveWidget::SettingsNavButton);
        keep("tutorial-step-settings", window, tutorial->messageDialog());

        QTest::keyClick(&window, Qt::Key_Escape);
        keep("tutorial-exit-confirmation", window, tutorial->warnDialog());
        tutorial->warnWidget()->cancelButton()->click();

        ASSERT_EQ(nuvemu::ControlChannel::execute(printer(), "cover open"), "ok");
        ASSERT_TRUE(waitReady(handler, false));
        tutorial->messageWidget()->nextButton()->click();
        keep("tutorial-printer-not-operating", window, tutorial->warnDialog());
        ASSERT_EQ(nuvemu::ControlChannel::execute(printer(), "cover close"), "ok");
        ASSERT_TRUE(waitReady(handler, true));
        tutorial->warnWidget()->continueButton()->click();

        nextUntil(InteractiveWidget::PreferencesButton);
        keep("tutorial-last-step", window, tutorial->messageDialog());
        tutorial->switchMode();
    }
    manager->shutdownManager();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cupsd.removeQueue("Desk");
}

} // namespace

int main(int argc, char** argv)
{
    return nuvtest::screen::runScreenshotProgram(argc, argv,
                                                 {.rootName = "nuvmanager-tutorial-shots",
                                                  .resourceFolder = NUVMANAGER_RESOURCE_FILE_FOLDER,
                                                  .fontResourceFile = NUVMANAGER_FONT_RESOURCE_FILE,
                                                  .logger = "NuvManager",
                                                  .widgetStyle = "Windows",
                                                  .styleSheet = ManagerEntry::_getAppStyleSheet});
}
