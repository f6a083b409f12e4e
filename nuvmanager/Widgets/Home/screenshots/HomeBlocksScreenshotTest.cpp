// The home page's blocks and the information dialog on a real X server:
// Xvfb at 1440x900, the Qt xcb platform, real device handlers of the
// emulated printer behind a private cupsd. The dialog's two tabs, the dialog
// of a printer without cleaning, the cleaning block of a badge printer with
// its warning option, and the film columns are grabbed into PNG files of the
// artefact folder (NUVMANAGER_SCREENSHOT_DIR) for a person to look at.
// Without Xvfb the tests are skipped, except in CI, where they fail.

#include "CleaningWidget.h"
#include "EmulatedPrinters.h"
#include "FilmWidget.h"
#include "GlobalTranslator.h"
#include "LaminatorCleaning.h"
#include "ManagerEntry.h"
#include "MoreInfosWidget.h"
#include "NumberText.h"
#include "NuvQTabWidget.h"
#include "NuvTranslatedControls.h"
#include "PrinterDetailsWidget.h"

#include <nuvcommon/FontManager.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/PreferencesFile.h>
#include <nuvtest/ScreenshotProgram.h>
#include <nuvtest/TestRoot.h>

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class HomeBlocksScreenshotTest : public hometest::EmulatedPrinters
{
protected:
    void SetUp() override
    {
        NUVTEST_SCREEN_NEEDS_XVFB();
        EmulatedPrinters::SetUp();
        GlobalTranslator::changeLanguage(
            GlobalTranslator::getLanguage(nuvtest::screen::language(), LangEnglish), true);
    }
    // Shows the window at the size its content asks now and keeps its
    // picture.
    static void keep(const QString& picture, QWidget& window)
    {
        if (auto* dialog = qobject_cast<WindowedDialog*>(&window)) {
            // As the home page shows it (fitted to its content), without the
            // main window to centre on.
            dialog->hide();
            dialog->display();
        } else {
            window.adjustSize();
            window.show();
        }
        window.move(300, 120);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), picture, window);
    }

    // Asks each block's printer for what it shows and waits for `ready`.
    static void fill(ConnectedQWidget& block, const std::function<bool()>& ready)
    {
        emit block.AskDeviceOfflineInfos();
        emit block.AskDeviceInfos();
        emit block.AskCleanInfos();
        emit block.AskStatusInfos();
        emit block.AskLaminationInfos();
        ASSERT_TRUE(waitFor(ready));
    }

    nuvtest::PreferencesFile preferences{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
};

TEST_F(HomeBlocksScreenshotTest, TheInformationDialogWithItsTwoTabs)
{
    usePrinter("laminator");
    printer().update([](nuvemu::PrinterState& s) {
        s.cleanCounters = "advised: 1000\nmandatory: 5000\nrem_advised: 620\nlast_periodic: 1000\n"
                          "periodic_global: 12\nadvanced_global: 3";
        s.laminationModules[0].cleanCounters = "advised: 5000\nrem_advised: 450\nperiodic_global: 2";
    });
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    WindowedDialog dialog(nullptr, false, false, false, false);
    auto* content = new MoreInfosWidget(&dialog, handler, nullptr);
    dialog.addWidget(content);
    CleaningWidget* cleaning = content->cleaningWidget();
    fill(*cleaning, [&] {
        return cleaning->cardsBeforeCleaning() == 620 && !cleaning->laminatorCleaning()->isHidden();
    });
    LaminatorCleaning* laminator = cleaning->laminatorCleaning();
    fill(*laminator, [&] { return laminator->remaining() == 450; });
    PrinterDetailsWidget* details = content->printerDetailsWidget();
    fill(*details, [&] {
        return details->serialLine()->text().endsWith("K2A00123") &&
               !details->optionRow(PrinterOption::Flip)[1]->isHidden();
    });
    content->tabWidget()->setCurrentIndex(0);
    keep("home-info-dialog-cleaning", dialog);
    content->tabWidget()->setCurrentIndex(1);
    keep("home-info-dialog-details", dialog);
    dialog.forceClose();
}

TEST_F(HomeBlocksScreenshotTest, TheDialogOfAPrinterWithoutCleaning)
{
    DeviceHandler& handler = handlerOf(hometest::kKiosk);
    WindowedDialog dialog(nullptr, false, false, false, false);
    auto* content = new MoreInfosWidget(&dialog, handler, nullptr);
    dialog.addWidget(content);
    PrinterDetailsWidget* details = content->printerDetailsWidget();
    fill(*details, [&] { return details->totalLine()->text().endsWith("123456"); });
    keep("home-info-dialog-no-cleaning", dialog);
    dialog.forceClose();
}

TEST_F(HomeBlocksScreenshotTest, TheCleaningBlockOfABadgePrinterWithItsWarning)
{
    printer().update([](nuvemu::PrinterState& s) { s.settings.cleanWarning = "400"; });
    DeviceHandler& handler = handlerOf(hometest::kHolma);
    QWidget window;
    window.setObjectName(QStringLiteral("homeBlocks"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(20, 10, 20, 20);
    auto* block = new CleaningWidget(handler, true, &window);
    layout->addWidget(block);
    emit block->AskCleanWarn();
    fill(*block, [&] { return block->totalCards() == 123456 && block->warningCount()->maximum() == 500; });
    keep("home-cleaning-badge", window);
}

TEST_F(HomeBlocksScreenshotTest, TheFilmColumns)
{
    // Each film as a printer describes it: its label and its reference (a
    // retransfer film's label is its type's name, as a ribbon's is).
    usePrinter("laminator");
    printer().raiseFlag("CFG_LAMINATION_MODULE_2");
    printer().update([](nuvemu::PrinterState& s) {
        s.laminationModules[1].film = "label: Holo patch\nref: LH2002\nqty: 400\nprogress: 12";
        s.filmInfo = "type: 2000\nqty: 1000\ncount: 800\nprogress: 80\nlabel: CLEAR\nref: F2A100";
    });
    DeviceHandler& lamination = handlerOf(hometest::kCorvel2);
    DeviceHandler& retransfer = handlerOf({static_cast<nuvara_model_e>(45), "Nuvara Brisca"}, 2, true);
    emu2_->printer().update([](nuvemu::PrinterState& s) {
        s.filmInfo = "type: 2000\nqty: 1000\ncount: 800\nprogress: 80\nlabel: CLEAR\nref: F2A100";
    });
    QWidget window;
    window.setObjectName(QStringLiteral("homeBlocks"));
    auto* row = new QHBoxLayout(&window);
    row->setContentsMargins(30, 20, 30, 20);
    row->setSpacing(40);
    auto* film = new RetransferFilmWidget(retransfer, &window);
    auto* first = new LaminationFilmWidget(lamination, 1, &window);
    auto* second = new LaminationFilmWidget(lamination, 2, &window);
    for (QWidget* column :
         {static_cast<QWidget*>(film), static_cast<QWidget*>(first), static_cast<QWidget*>(second)}) {
        row->addWidget(column);
    }
    emit film->AskFilmInfos();
    emit first->AskLaminationInfos();
    ASSERT_TRUE(waitFor([&] {
        return film->capacity()->text() == numbertext::percent(80) && !second->isHidden() &&
               second->capacity()->text() == numbertext::percent(12);
    }));
    first->setOnline(true);
    second->setOnline(true);
    keep("home-film-columns", window);
}

} // namespace

int main(int argc, char** argv)
{
    return nuvtest::screen::runScreenshotProgram(argc, argv,
                                                 {.rootName = "nuvmanager-home-shots",
                                                  .resourceFolder = NUVMANAGER_RESOURCE_FILE_FOLDER,
                                                  .fontResourceFile = NUVMANAGER_FONT_RESOURCE_FILE,
                                                  .logger = "NuvManager",
                                                  .widgetStyle = "Windows",
                                                  .styleSheet = ManagerEntry::_getAppStyleSheet});
}
