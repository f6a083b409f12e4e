// The notifier's windows on a real X server: Xvfb at 1440x900 on a display
// number it picks itself, the Qt xcb platform. Every pop-up kind and the four
// update dialogs are shown and the whole screen is grabbed into PNG files of
// the artefact folder (NUVNOTIFY_SCREENSHOT_DIR) for a person to look at.
// Without Xvfb the tests are skipped, except in CI, where they fail.

#include "AutomaticUpdateDialogWidget.h"
#include "EnglishCatalogue.h"
#include "EventDispatcher.h"
#include "PopUp.h"
#include "PopUpManager.h"
#include "PrinterPictures.h"
#include "SystemUpToDateDialogWidget.h"
#include "TutoPopUp.h"
#include "UpdateChecker.h"
#include "UpdatePopUp.h"
#include <nuvcommon/CompositingProbe.h>
#include <nuvcommon/FileDownloadInstallDialogWidget.h>
#include <nuvcommon/FontManager.h>
#include <nuvcommon/InstallStatusDialogWidget.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/PrinterUpdateInfos.h>
#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/ScreenshotProgram.h>
#include <nuvtest/Screenshots.h>
#include <nuvtest/Skip.h>
#include <nuvtest/TestRoot.h>

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#ifdef NUVCOMMON_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using nuvtest::screen::kScreenWidth;
using nuvtest::screen::unavailable;

// Does nothing with what the managers report.
class QuietDispatcher : public EventDispatcher
{
public:
    void notify(Manager* /*sender*/, NotificationEvent const& /*event*/) override {}
};

QString artefactFolder()
{
    return QStringLiteral(NUVNOTIFY_SCREENSHOT_DIR);
}

// The run's language as the program installs it: the English words of the
// keys underneath, the language's catalogue on top.
class RunLanguage
{
public:
    RunLanguage()
    {
        QCoreApplication::installTranslator(&english_);
        const QString code = nuvtest::screen::language();
        if (code != QLatin1String("en")) {
            EXPECT_TRUE(language_.load(QLocale(code), "notifier", "_", ":/translations"))
                << code.toStdString();
            QCoreApplication::installTranslator(&language_);
        }
    }
    ~RunLanguage()
    {
        QCoreApplication::removeTranslator(&language_);
        QCoreApplication::removeTranslator(&english_);
    }
    RunLanguage(const RunLanguage&) = delete;
    RunLanguage& operator=(const RunLanguage&) = delete;

private:
    EnglishCatalogue english_;
    QTranslator language_;
};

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

    // Grabs the whole screen into <artefacts>/<name>.png (see
    // nuvtest::screen::keep).
    static void keep(const QString& name, QWidget& window, const QWidget* text = nullptr)
    {
        nuvtest::screen::keep(artefactFolder(), name, window, text);
    }

    // Shows a sliding window and waits until it rests at the screen's edge,
    // its fade ended.
    template <typename Window>
    static bool slideIn(Window& window)
    {
        window.setTimings(10, 10);
        window.showPopUp();
        return rests(window);
    }
    static bool rests(const SlidingPopUp& window)
    {
        const QPoint rest(kScreenWidth - window.width(), 20);
        return QTest::qWaitFor([&] { return window.pos() == rest && window.opacity() == 1.0; }, 20000);
    }

    // A frame as the update checker makes one, centred, with `dialog` in it.
    static std::unique_ptr<WindowedDialog> framed(QWidget* dialog)
    {
        auto frame = std::make_unique<WindowedDialog>(nullptr, true, false, false, false);
        frame->setAttribute(Qt::WA_TranslucentBackground);
        frame->addWidget(dialog);
        frame->adjustSize();
        UpdateChecker::centerWindowedDLG(frame.get());
        frame->show();
        frame->raise();
        return frame;
    }
};

std::unique_ptr<PrinterUpdateInfos> updates(const QString& name, bool installed)
{
    auto result = std::make_unique<PrinterUpdateInfos>(name);
    for (UpdateType type : {UPDATE_PRINTER, UPDATE_LCD}) {
        result->addInfosFW(type, "https://updates.invalid/fw.bin", "0513", "https://updates.invalid/notes",
                           "ab");
        result->setStatusFW(type, installed);
    }
    result->selectPrinter(true);
    return result;
}

} // namespace

// The pop-up enters from beyond the right edge and rests 505 pixels inside it.
TEST_F(ScreenshotTest, APopUpSlidesInFromTheRightEdge)
{
    PopUp popUp;
    popUp.setTimings(300, 10);
    popUp.showPopUp();
    EXPECT_EQ(popUp.pos(), QPoint(1440, 20));
    EXPECT_TRUE(QTest::qWaitFor([&] { return popUp.pos() == QPoint(935, 20); }, 20000)) << popUp.pos().x();
    popUp.hide();
}

#ifdef NUVCOMMON_HAVE_XCB
// A compositing manager owns the selection "_NET_WM_CM_S0": none runs on
// Xvfb, so the pop-up paints its own background; a window of another X
// client that takes the selection counts as one, until it goes.
TEST_F(ScreenshotTest, TheCompositingManagerIsTheOwnerOfItsSelection)
{
    ASSERT_TRUE(CompositingProbe::x11());
    EXPECT_FALSE(CompositingProbe::compositingManagerRunning());
    PopUp popUp;
    ASSERT_TRUE(slideIn(popUp));
    EXPECT_TRUE(popUp.opaqueBackdrop());
    popUp.hide();

    xcb_connection_t* other = xcb_connect(qgetenv("DISPLAY").constData(), nullptr);
    ASSERT_EQ(xcb_connection_has_error(other), 0);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(other)).data;
    const xcb_window_t owner = xcb_generate_id(other);
    xcb_create_window(other, XCB_COPY_FROM_PARENT, owner, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    static constexpr char kSelection[] = "_NET_WM_CM_S0";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(other, xcb_intern_atom(other, 0, sizeof(kSelection) - 1, kSelection), nullptr);
    ASSERT_NE(atom, nullptr);
    xcb_set_selection_owner(other, owner, atom->atom, XCB_CURRENT_TIME);
    // The reply comes once the server has taken the request before it.
    std::free(xcb_get_selection_owner_reply(other, xcb_get_selection_owner(other, atom->atom), nullptr));
    std::free(atom);
    EXPECT_TRUE(CompositingProbe::compositingManagerRunning());
    xcb_disconnect(other);
    EXPECT_TRUE(QTest::qWaitFor([] { return !CompositingProbe::compositingManagerRunning(); }, 20000));
}
#endif

TEST_F(ScreenshotTest, EveryPopUpKind)
{
    const RunLanguage language;
    {
        QSettings preferences(
            QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING)),
            QSettings::IniFormat);
        preferences.setValue("EnableNotification", true);
        preferences.setValue("Language", nuvtest::screen::language());
    }

    // The three severities, shown in that order by the pop-up manager.
    QuietDispatcher dispatcher;
    PopUpManager manager(&dispatcher);
    manager.init(5);
    manager.popUp()->setTimings(10, 10);
    const QList<QString> answers{"OK", "CANCEL"};
    manager.updatePrintersInfo({
        // The answers the service offers for an open cover: its text asks
        // for Retry.
        {"e", PrinterInfoPtr::create("e", "Corvel", "Nuvara Corvel 2", "ERROR", "ERR_COVER_OPEN",
                                     "ERR_COVER_OPEN", QList<QString>{"RETRY", "CANCEL"})},
        {"w", PrinterInfoPtr::create("w", "Talmo", "Nuvara Talmo 2 Expert", "WARNING", "DEF_FEEDER_EMPTY",
                                     "DEF_FEEDER_EMPTY", answers)},
        {"i", PrinterInfoPtr::create("i", "Brisca", "Nuvara Brisca", "READY", "INF_HEATING", "INF_HEATING",
                                     QList<QString>{"OK"})},
    });
    for (const char* name : {"popup-error", "popup-warning", "popup-information"}) {
        PopUp* popUp = manager.popUp();
        ASSERT_FALSE(popUp->isHidden()) << name;
        ASSERT_TRUE(rests(*popUp)) << name;
        // No compositing manager runs on Xvfb: the pop-up is opaque.
        EXPECT_TRUE(popUp->opaqueBackdrop()) << name;
        keep(name, *popUp, popUp->getUi()->popUpDescription);
        QSignalSpy closed(popUp, &PopUp::popUpClosed);
        // Answered with a button it shows.
        QPushButton* answer =
            popUp->getUi()->okButton->isHidden() ? popUp->getUi()->cancelButton : popUp->getUi()->okButton;
        answer->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return closed.count() >= 1; }, 20000)) << name;
    }

    UpdatePopUp update;
    ASSERT_TRUE(slideIn(update));
    keep("popup-update", update, update.getUi()->popUpDescription);
    update.hide();

    // The tutorial's invitation shows the ready printer's picture, as the
    // tutorial manager puts it in.
    TutoPopUp tutorial;
    tutorial.getUi()->popUpImage->setPixmap(
        QPixmap(PrinterPictures::invitationPicture(QStringLiteral("Nuvara Corvel 2")))
            .scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ASSERT_TRUE(slideIn(tutorial));
    keep("popup-tutorial", tutorial, tutorial.getUi()->popUpDescription);
    tutorial.hide();
}

TEST_F(ScreenshotTest, TheFourUpdateDialogs)
{
    // The update checker's pop-up, made at its start, installs the
    // application's style sheet that the dialogs are drawn with.
    const UpdatePopUp styleSheet;
    const RunLanguage language;
    const auto done = updates("Corvel", true);
    const auto failed = updates("Talmo", false);

    {
        auto dialog = new AutomaticUpdateDialogWidget(true, "9.4.0.33907", "https://updates.invalid/suite",
                                                      {done.get(), failed.get()});
        const auto frame = framed(dialog);
        keep("dialog-updates-found", *frame);
    }
    {
        auto dialog = new FileDownloadInstallDialogWidget;
        dialog->updateCurrentDownload(UPDATE_PRINTER, "Corvel", "0513");
        const auto frame = framed(dialog);
        keep("dialog-download-install", *frame);
    }
    {
        auto dialog = new InstallStatusDialogWidget(false, 0, "", "", {done.get(), failed.get()});
        const auto frame = framed(dialog);
        keep("dialog-install-status", *frame);
    }
    {
        auto dialog = new SystemUpToDateDialogWidget;
        const auto frame = framed(dialog);
        keep("dialog-up-to-date", *frame);
    }
}

int main(int argc, char** argv)
{
    return nuvtest::screen::runScreenshotProgram(argc, argv,
                                                 {.rootName = "nuvnotify-shots",
                                                  .resourceFolder = NUVNOTIFY_RESOURCE_FILE_FOLDER,
                                                  .fontResourceFile = NUVNOTIFY_FONT_RESOURCE_FILE,
                                                  .folders = {"/opt/nuvara/etc"}});
}
