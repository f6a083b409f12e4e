// The tour's pop-up requests answered by the real notifier: nuvnotify runs
// as a program of its own (offscreen, in the suite's private NUVARA_ROOT, so
// that it reads the same preferences file) while the real main window's tour
// runs here on an emulated printer. A scripted user (a Qt input plugin the
// notifier loads) notes the notifier's windows as the user would see them:
// leaving the tour's step 13 brings the notifier's event pop-up onto the
// screen, leaving step 14 takes it off again.
#include "MainWidget.h"

#include "CentralWidget.h"
#include "DevicesListWidget.h"
#include "GlobalTranslator.h"
#include "TutorialManager.h"
#include "TutorialMessageWidget.h"
#include "TutorialStep.h"
#include "WindowFixture.h"

#include "NuvTranslatedControls.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>
#include <nuvtest/Files.h>
#include <nuvtest/Poll.h>

#include <QPushButton>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using S = NuvManagerSettings;
using windowtest::TestManager;

constexpr const char* kCorvel = "Nuvara Corvel 2 CUPS v1.2.3";
// A guard against a hang only: the notifier reads the preferences every
// second and slides its pop-up in real time.
constexpr auto kHangGuard = 60s;

std::string textOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class TutorialNotifierTest : public windowtest::PrinterSuite
{
protected:
    static void SetUpTestSuite() { startPrinters("nuvmanagertutonotify", {}); }
    static void TearDownTestSuite() { stopPrinters(); }

    void SetUp() override
    {
#if defined(__SANITIZE_THREAD__)
        // As for the main window's own tests: ThreadSanitizer's runtime fails
        // a check of its thread registry as the window's printers start and
        // stop their request threads.
        GTEST_SKIP() << "not under ThreadSanitizer";
#endif
        windowtest::PrinterSuite::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
        folder_ = nuvtest::SuiteCupsd::root().base() + "/notifier";
        std::filesystem::create_directories(folder_);
        windows_ = folder_ + "/windows.txt";
        output_ = folder_ + "/output.txt";
    }
    void TearDown() override
    {
        if (manager_ != nullptr) {
            TutorialManager::get()->switchMode();
            window_.reset();
            manager_->shutdownManager();
            manager_ = nullptr;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (queueAdded_) {
            nuvtest::SuiteCupsd::cupsd().removeQueue("A");
        }
        if (notifier_ > 0) {
            ::kill(notifier_, SIGTERM);
            ::waitpid(notifier_, nullptr, 0);
        }
    }

    // The notifier program on the suite's root, with the scripted user
    // noting its windows (and clicking nothing).
    void startNotifier()
    {
        std::vector<std::string> env;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            const std::string name = text.substr(0, text.find('='));
            if (name.rfind("NUVARA_LOG_", 0) != 0 && name.rfind("QT_", 0) != 0 && name != "XDG_DATA_HOME") {
                env.push_back(text);
            }
        }
        env.insert(env.end(), {"QT_QPA_PLATFORM=offscreen", "XDG_DATA_HOME=" + folder_ + "/xdg",
                               std::string("QT_PLUGIN_PATH=") + NUVTEST_USER_PLUGIN_PATH,
                               "QT_QPA_GENERIC_PLUGINS=nuvtestuser", "NUVTEST_USER_WINDOWS=" + windows_});
        std::vector<char*> envp;
        for (std::string& text : env) {
            envp.push_back(text.data());
        }
        envp.push_back(nullptr);
        std::string program = NUVNOTIFY_PROGRAM;
        char* argv[] = {program.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        ASSERT_EQ(posix_spawn(&notifier_, argv[0], &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
    }

    // What the user saw of the notifier's windows, "<class> shown|gone" in
    // order.
    std::vector<std::string> notifierWindows() const
    {
        std::vector<std::string> seen;
        std::istringstream lines(textOf(windows_));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string program;
            pid_t pid = -1;
            std::string what;
            words >> program >> pid;
            std::getline(words >> std::ws, what);
            if (pid == notifier_) {
                seen.push_back(what);
            }
        }
        return seen;
    }
    bool waitForWindows(const std::vector<std::string>& expected) const
    {
        return nuvtest::pollUntil([&] { return notifierWindows() == expected; }, kHangGuard);
    }
    std::string diagnostics() const
    {
        return "windows:\n" + textOf(windows_) + "\nnotifier's output:\n" + textOf(output_);
    }

    // The main window over a new tutorial manager (a full installation,
    // whose tour asks for the notifier's pop-up) with one printer, found
    // and ready.
    void openWindowOnAPrinter()
    {
        const std::string file = PathManager::getPathOfEntity(PathManager::UNIX_INSTALLATION_TYPE_FILE);
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        nuvtest::writeFile(file, "true\n");
        delete TutorialManager::get();
        manager_ = new TestManager;
        window_ = std::make_unique<MainWidget>();
        window_->setDeviceManager(manager_);
        window_->instanciateTutorial();
        window_->resize(1080, 756);
        window_->show();
        TutorialManager::get()->setIsUiReady(true);

        nuvtest::SuiteCupsd::cupsd().addQueueFromPpd(
            "A", uri(), std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd", kCorvel);
        queueAdded_ = true;
        manager_->search();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                clock_.advance(250ms);
                return window_->devicesList()->getDeviceCount() == 1;
            },
            windowtest::kHangGuardMs));
        DeviceHandler* handler = manager_->findDeviceHandler(QStringLiteral("A"));
        ASSERT_NE(handler, nullptr);
        ASSERT_TRUE(publishUntilReady(*handler, true));
    }

    static int stepNumber()
    {
        const TutorialStep* step = TutorialManager::get()->getCurrentStep();
        return step != nullptr ? step->stepNumber() : 0;
    }
    static void next()
    {
        TutorialManager::get()->messageWidget()->nextButton()->click();
    }

    std::string folder_;
    std::string windows_;
    std::string output_;
    pid_t notifier_ = -1;
    bool queueAdded_ = false;
    TestManager* manager_ = nullptr;
    std::unique_ptr<MainWidget> window_;
};

TEST_F(TutorialNotifierTest, LeavingStep13ShowsTheNotifiersPopUpAndLeaving14TakesItAway)
{
    S::remove(S::TutorialShowPopUp);
    S::remove(S::TutorialClosePopUp);
    startNotifier();
    ASSERT_NO_FATAL_FAILURE(openWindowOnAPrinter());
    TutorialManager* tutorial = TutorialManager::get();
    tutorial->startTutorial();
    ASSERT_TRUE(tutorial->enabled());
    while (stepNumber() < 13 && tutorial->enabled()) {
        next();
    }
    ASSERT_EQ(stepNumber(), 13);
    EXPECT_EQ(notifierWindows(), std::vector<std::string>{}) << diagnostics();

    next();
    ASSERT_EQ(stepNumber(), 14);
    ASSERT_TRUE(waitForWindows({"PopUp shown"})) << diagnostics();
    // The request was served: the notifier removed it.
    EXPECT_TRUE(nuvtest::pollUntil([] { return !S::exists(S::TutorialShowPopUp); }, kHangGuard));

    next();
    EXPECT_FALSE(tutorial->enabled()) << "the last step ends the tour";
    ASSERT_TRUE(waitForWindows({"PopUp shown", "PopUp gone"})) << diagnostics();
    EXPECT_TRUE(nuvtest::pollUntil([] { return !S::exists(S::TutorialClosePopUp); }, kHangGuard));
    EXPECT_EQ(::waitpid(notifier_, nullptr, WNOHANG), 0) << "the notifier still runs";
}

} // namespace
