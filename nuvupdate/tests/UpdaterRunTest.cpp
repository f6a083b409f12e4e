// The updater's program on the offscreen platform in the tests' private root:
// the real window, the real pgrep, dpkg into the root, the preferences file
// and the download folder of the root; the user's clicks made by the test.

#include "KVDInstaller.h"
#include "ManagerStandIn.h"
#include "MessageBoxDialogWidget.h"
#include "SuitePackages.h"
#include "UpdaterPlatform.h"
#include "UpdaterProgram.h"
#include "UpdaterTestEnvironment.h"
#include "com/platform/SystemAdminRunner.h"

#include <nuvcommon/InstallStatusDialogWidget.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/PrinterUpdateDetails.h>
#include <nuvcommon/Utils.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/UpdaterDoubles.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using updatertest::PackageSpec;

// What the user does with each content the dialog shows: the button to click,
// by its object name, once a content of that kind is shown.
struct Click
{
    // The kind is read off the widgets inside the dialog: an InstallStatusDialogWidget gives
    // Status; a MessageBoxDialogWidget gives Question when it has a yes button and Notice when it
    // has none.
    enum Content
    {
        Status,
        Question, // the restart question
        Notice,   // the not-completed notice
    } content;
    // Looked up among the children of the content being shown. A name that matches no button uses
    // up the step without a click, so the dialog stays open until the guard ends the run.
    const char* button;
};

// What the run showed, content after content.
struct Seen
{
    QStringList contents; // "status", "question", "notice"
    QString statusMessage;
    QString exitText;
    QString noticeMessage; // the not-completed notice's message and reason
    QString noticeReason;
    // Stays false when the status shows neither tick nor cross for the suite, so a false alone
    // does not prove that a cross was shown.
    bool suiteTicked = false;
    // Keyed by UpdateType. A type without a result label gets no entry, so read it with value()
    // and a default opposite to what is expected; a missing label then fails the check.
    QMap<int, bool> firmwareTicked; // of the first printer block
};

// Each test builds a package, lists the clicks and calls runProgram(), which fills `seen` while
// the program's event loop runs; the checks then compare `seen`, the log, the dpkg root and the
// recording doubles. The root is shared by all tests, so SetUp() has to clear what an earlier run
// left there.
class UpdaterRunTest : public ::testing::Test
{
protected:
    // Also called by hand at the start of each round in the tests that loop. It resets the files
    // and the preferences but not `seen` nor the counts kept by the doubles: a looping test clears
    // `seen` itself and compares counts with care.
    void SetUp() override
    {
        downloads =
            QString::fromStdString(PathManager::getPathOfFolderEntity(PathManager::AUTO_UPDATE_FOLDER));
        fs::remove_all(downloads.toStdString());
        fs::create_directories(downloads.toStdString());
        fs::remove_all(testRoot().root() + "/var/lib/dpkg");
        // The restart request of a package (run/reboot-required) lies here; left over, it could
        // carry into a later run that asks for no restart.
        fs::remove_all(testRoot().root() + "/run");
        fs::remove_all(testRoot().root() + "/opt/nuvara/share");
        updatertest::makeDpkgDatabase(testRoot().root());
        fs::remove(logFile());
        QSettings* settings = Utils::appSettings();
        // The values set next are the ones expectCleanedUp() judges: the three whose names start
        // with "AutoUpdate" must be gone after a run, while timeForNextCheck must still be 42.
        settings->clear();
        settings->setValue("logEnabled", true);
        settings->setValue("AutoUpdate/CheckForUpdates", 1);
        settings->setValue("AutoUpdate/Downloaded", "x");
        settings->setValue("AutoUpdateStamp", 5);
        settings->setValue("CheckUpdate/timeForNextCheck", 42);
        settings->sync();
    }

    static std::string logFile() { return PathManager::getPathOfEntity(PathManager::NUVUPDATE_LOG); }

    // A log that does not exist reads as an empty text, so a search in it fails the check instead
    // of stopping the test.
    std::string logText() const
    {
        std::ifstream file(logFile());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // A package in the download folder, as the notifier leaves it.
    QString download(const std::string& file, const PackageSpec& spec = {})
    {
        return QString::fromStdString(updatertest::buildPackage(downloads.toStdString(), file, spec));
    }

    // Runs the program with `arguments`, making `clicks` in order; the exit
    // code of its event loop.
    int runProgram(const QStringList& arguments, std::vector<Click> clicks)
    {
        // `admin` is read here, once per run: a test that wants another runner must set the
        // pointer before calling runProgram().
        const UpdaterPlatform platform{finder, quitter, restarter, *admin, "nuvmanager"};
        // The user is a timer because runUpdater() does not return until the program ends: the
        // clicks have to come from inside its event loop. The slot works on locals of this
        // function by reference, which holds since they outlive that call.
        QTimer user;
        std::size_t next = 0;
        // The content last dealt with. It keeps a content that is still visible on the next tick
        // from getting a second click; the pointer is compared, never followed.
        QWidget* handled = nullptr;
        QObject::connect(&user, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<WindowedDialog*>(window);
                if (dialog == nullptr || !dialog->isVisible()) {
                    continue;
                }
                QWidget* content = nullptr;
                Click::Content kind = Click::Status;
                if (auto* status = dialog->findChild<InstallStatusDialogWidget*>()) {
                    content = status;
                    noteStatus(*status);
                } else if (auto* box = dialog->findChild<MessageBoxDialogWidget*>()) {
                    content = box;
                    kind = box->yesButton() != nullptr ? Click::Question : Click::Notice;
                    seen.contents.append(kind == Click::Question ? "question" : "notice");
                    if (kind == Click::Notice) {
                        seen.noticeMessage = box->message();
                        seen.noticeReason = box->reason();
                    }
                }
                if (content == nullptr || content == handled) {
                    continue;
                }
                handled = content;
                // Clicks are made strictly in order. With Status then Question planned, a Notice
                // after the status matches nothing: `next` stays at 1, nobody closes the dialog
                // and the run ends with the guard's 99 instead of 0.
                if (next < clicks.size() && clicks[next].content == kind) {
                    auto* button = content->findChild<QPushButton*>(clicks[next].button);
                    ++next;
                    if (button != nullptr) {
                        QTest::mouseClick(button, Qt::LeftButton);
                    }
                }
            }
        });
        user.start(10);
        // A guard against a hang only, gone with the run.
        QTimer guard;
        guard.setSingleShot(true);
        // No test expects 99, so a hang shows up as a wrong exit code.
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(120000);
        return runUpdater(arguments, platform);
    }

    // Called on each tick that finds the status, but records the first sight alone: "status"
    // appears once in `contents`, and the texts are those shown before the click on the button.
    void noteStatus(InstallStatusDialogWidget& status)
    {
        if (seen.contents.contains("status")) {
            return;
        }
        seen.contents.append("status");
        seen.statusMessage = status.message();
        seen.exitText = status.button()->text();
        // Pictures are compared pixel by pixel, so the reference needs the same size, scaling and
        // format as the label's picture: a 16 by 16 smooth scaling, brought to ARGB32 on both
        // sides.
        const auto picture = [](const char* resource) {
            return QPixmap(resource)
                .scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .toImage()
                .convertToFormat(QImage::Format_ARGB32);
        };
        const QImage green = picture(":/icons/greenTick.png");
        const auto ticked = [&](const QLabel* label) {
            return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32) == green;
        };
        // findChild() gives one block, so results of further printers are not recorded.
        if (auto* details = status.findChild<PrinterUpdateDetails*>()) {
            for (int type = UPDATE_PRINTER; type <= UPDATE_SCANNER; ++type) {
                if (QLabel* result = details->resultLabel(static_cast<UpdateType>(type))) {
                    seen.firmwareTicked[type] = ticked(result);
                }
            }
        }
        // The suite's row: the one tick or cross outside the printer blocks.
        const QImage red = picture(":/icons/redCross.png");
        // The search goes through all descendants, so labels placed directly in a printer block
        // are left out by their parent, and labels with text alone by their null pixmap. A picture
        // that is neither tick nor cross changes nothing.
        for (const QLabel* label : status.findChildren<QLabel*>()) {
            if (qobject_cast<PrinterUpdateDetails*>(label->parent()) != nullptr || label->pixmap().isNull()) {
                continue;
            }
            const QImage image = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
            if (image == green || image == red) {
                seen.suiteTicked = image == green;
            }
        }
    }

    // After every run, in the file as another program reads it (the
    // process's own preferences objects share unsaved changes, so the file's
    // text is read): the "AutoUpdate" keys gone but the end mark, the other
    // keys kept; and the download folder empty (it belongs to the package).
    void expectCleanedUp()
    {
        std::ifstream file(PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING));
        std::map<std::string, std::string> keys;
        std::string section;
        for (std::string line; std::getline(file, line);) {
            if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
                section = line.substr(1, line.size() - 2);
            } else if (const auto equals = line.find('='); equals != std::string::npos) {
                const std::string name = line.substr(0, equals);
                // QSettings writes keys without a group under [General], so these keep their bare
                // name. "TimerAfterUpdateDetected=1" under [AutoUpdate] becomes the key
                // "AutoUpdate/TimerAfterUpdateDetected" with the value "1". The cut is at the
                // first '=', so a value may itself contain one.
                keys[section == "General" ? name : section + "/" + name] = line.substr(equals + 1);
            }
        }
        std::vector<std::string> autoUpdate;
        for (const auto& [name, value] : keys) {
            // A test of the prefix, not of the group: it catches "AutoUpdateStamp", which lies
            // outside the AutoUpdate group, as well as "AutoUpdate/Downloaded".
            if (name.rfind("AutoUpdate", 0) == 0) {
                autoUpdate.push_back(name + "=" + value);
            }
        }
        EXPECT_EQ(autoUpdate, std::vector<std::string>{"AutoUpdate/TimerAfterUpdateDetected=1"});
        // operator[] gives an empty string for a key that was lost, which fails the comparison
        // without an exception.
        EXPECT_EQ(keys["CheckUpdate/timeForNextCheck"], "42");
        EXPECT_TRUE(fs::is_directory(downloads.toStdString()));
        EXPECT_TRUE(fs::is_empty(downloads.toStdString()));
    }

    // Not part of the UpdaterPlatform given to the program, yet its count of sleeps is what shows
    // how long the program waited for the manager.
    nuvtest::ManualClock clock;
    QString managerName = updatertest::uniqueManagerName();
    nuvtest::NamedProcessFinder finder{managerName};
    nuvtest::RecordingAppQuitter quitter;
    nuvtest::CountingRestarter restarter;
    nuvtest::PrivateRootAdminRunner runner{testRoot().root()};
    nuvara::platform::AdminRunner* admin = &runner; // what the program's installation runs through
    nuvtest::TempDir folder{"nuvupdate-run"};
    QString downloads;
    Seen seen;
};

// The full successful path: the manager is asked to quit and ends, the package is installed, and
// the status is the one content shown. With no restart request there is no question after it.
TEST_F(UpdaterRunTest, SuitePackageIsInstalledAndTheProgramQuitsAfterExit)
{
    updatertest::ManagerStandIn manager(folder, managerName, false);
    ASSERT_TRUE(manager.ready());
    const QString package = download("suite.deb");
    EXPECT_EQ(
        runProgram({"2.1.0", package, "Printer A=1:1.2.3:OK,4:2.0:KO"}, {{Click::Status, "updateButton"}}),
        0);
    EXPECT_TRUE(manager.ended());
    EXPECT_EQ(quitter.calls().size(), 1);
    // SetUp() removed the share folder, so the file can only come from this installation.
    EXPECT_TRUE(fs::exists(testRoot().root() + "/opt/nuvara/share/updated.txt"));
    EXPECT_TRUE(updatertest::installedIn(testRoot().root()));
    EXPECT_EQ(seen.contents, QStringList{"status"});
    // The suite is ticked although the message speaks of errors: one message covers suite and
    // firmware, and a single KO among the firmware results is enough to turn it.
    EXPECT_TRUE(seen.suiteTicked);
    // The firmware results of the command line: one failed, so the error message.
    EXPECT_EQ(seen.statusMessage, "Error(s) occurred during update process:");
    // In the argument, "1:1.2.3:OK" gives the printer's tick and "4:2.0:KO" the laminator's
    // missing one. Each default is the opposite of the expected value, so an absent label fails
    // too.
    EXPECT_TRUE(seen.firmwareTicked.value(UPDATE_PRINTER, false));
    EXPECT_FALSE(seen.firmwareTicked.value(UPDATE_LAMINATOR_1, true));
    EXPECT_EQ(restarter.calls(), 0);
    EXPECT_NE(logText().find("Nuvupdate started !"), std::string::npos);
    EXPECT_NE(logText().find(">Nuvupdate> [KVDInstaller] Prerequisites checked successfully !"),
              std::string::npos)
        << logText();
    expectCleanedUp();
}

TEST_F(UpdaterRunTest, RebootAskedForOffersTheRestart)
{
    PackageSpec spec;
    // The script writes below DPKG_ROOT, so the request lands in the tests' root and not in the
    // /run of the machine.
    spec.postinst = "mkdir -p \"$DPKG_ROOT/run\"\ntouch \"$DPKG_ROOT/run/reboot-required\"";
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        SetUp();
        seen = {};
        // The restarter counts on through both rounds: Yes goes from 0 to 1, No stays at 1, so the
        // difference is what is checked.
        const int restartsBefore = restarter.calls();
        // The clean-up is done by the time the restart is asked for.
        bool cleanedFirst = false;
        restarter.onRestart = [&] {
            QSettings file(
                QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING)),
                QSettings::IniFormat);
            cleanedFirst = fs::is_empty(downloads.toStdString()) &&
                           file.value("AutoUpdate/TimerAfterUpdateDetected").toInt() == 1 &&
                           !file.contains("AutoUpdate/CheckForUpdates");
        };
        const QString package = download("reboot.deb", spec);
        EXPECT_EQ(runProgram({"2.1.0", package}, {{Click::Status, "updateButton"},
                                                  {Click::Question, yes ? "updateButton" : "cancelButton"}}),
                  0);
        EXPECT_EQ(seen.contents, (QStringList{"status", "question"}));
        EXPECT_EQ(seen.statusMessage, "Following components were successfully updated:");
        EXPECT_EQ(restarter.calls() - restartsBefore, yes ? 1 : 0);
        // The hook runs only on a restart, so after No the flag keeps its initial false.
        EXPECT_EQ(cleanedFirst, yes);
        // The hook holds references to locals of this round and must be gone before they are.
        restarter.onRestart = nullptr;
        expectCleanedUp();
    }
}

// The notice after a failed installation says why, with no word of a
// restart: dpkg's own line, or that there is no way to administrator rights.
TEST_F(UpdaterRunTest, PackageThatIsNotInstalledEndsWithTheNoticeAndItsReason)
{
    PackageSpec other;
    other.name = "other-package";
    PackageSpec failing;
    failing.postinst = "exit 3";
    nuvara::platform::SystemAdminRunner::Environment noPkexec;
    // An ordinary user's id, so that the case holds even when the tests run as root. With the
    // process's PATH ignored and an empty folder as search path, a pkexec installed on the machine
    // is not found either.
    noPkexec.effectiveUid = 1000;
    noPkexec.useProcessPath = false;
    const nuvtest::TempDir empty{"nuvupdate-no-pkexec"};
    noPkexec.searchPath = empty.path();
    nuvara::platform::SystemAdminRunner withoutPkexec(noPkexec);
    struct Case
    {
        const char* what;
        // A function and not a ready path: SetUp() empties the download folder at the start of
        // each round, so the package can be built only after it.
        std::function<QString()> make;
        nuvara::platform::AdminRunner* admin;
        // Compared as a prefix, since what follows may be the wording of dpkg or other details.
        QString reasonStart;
    };
    const std::vector<Case> cases = {
        {"another package", [&] { return download("other.deb", other); }, &runner,
         downloads + "/other.deb is the package 'other-package'"},
        {"a truncated package",
         [&] {
             return QString::fromStdString(updatertest::truncatedCopy(download("suite.deb").toStdString()));
         },
         &runner, "/usr/bin/dpkg-deb cannot read the package"},
        {"a failing maintainer script", [&] { return download("fails.deb", failing); }, &runner,
         "dpkg: error processing package nuvara-velora-suite (--configure):\ninstalled nuvara-velora-suite "
         "package post-installation script subprocess returned error exit status 3"},
        {"no pkexec", [&] { return download("suite.deb"); }, &withoutPkexec,
         "Administrator rights are needed: this program does not run as root and pkexec (polkit) is not "
         "installed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        seen = {};
        admin = c.admin;
        const QString package = c.make();
        EXPECT_EQ(runProgram({"2.1.0", package},
                             {{Click::Status, "updateButton"}, {Click::Notice, "cancelButton"}}),
                  0);
        EXPECT_EQ(seen.contents, (QStringList{"status", "notice"}));
        EXPECT_FALSE(seen.suiteTicked);
        EXPECT_EQ(seen.statusMessage, "Error(s) occurred during update process:");
        EXPECT_EQ(seen.noticeMessage, "Installation was not completed.");
        EXPECT_TRUE(seen.noticeReason.startsWith(c.reasonStart)) << seen.noticeReason.toStdString();
        // Also holds for the failing script, where dpkg got as far as configuring the package:
        // that state does not count as installed.
        EXPECT_FALSE(updatertest::installedIn(testRoot().root()));
        EXPECT_FALSE(updatertest::installedIn(testRoot().root(), "other-package"));
        EXPECT_NE(logText().find("Unable to upgrade suite with log:\n"), std::string::npos) << logText();
        EXPECT_EQ(restarter.calls(), 0);
        expectCleanedUp();
    }
    // `withoutPkexec` is local to this test; the fixture must not keep a pointer to it.
    admin = &runner;
}

TEST_F(UpdaterRunTest, ManagerThatNeverQuitsIsReportedAndNothingInstalled)
{
    updatertest::ManagerStandIn manager(folder, managerName, true);
    ASSERT_TRUE(manager.ready());
    const QString package = download("suite.deb");
    EXPECT_EQ(
        runProgram({"2.1.0", package}, {{Click::Status, "updateButton"}, {Click::Notice, "cancelButton"}}),
        0);
    // One look at once, then 120 rounds of a sleep and another look: 1 + 120 = 121 calls and 120
    // sleeps.
    EXPECT_EQ(finder.calls(), 121);
    EXPECT_EQ(clock.sleeps(), 120);
    EXPECT_NE(logText().find(
                  "[KVDInstaller::launchInstallProcess] Unable to close printer manager, can't proceed !"),
              std::string::npos);
    // Giving up on the manager comes before any command with administrator rights, so the system
    // is left untouched.
    EXPECT_TRUE(runner.calls().empty());
    EXPECT_EQ(seen.contents, (QStringList{"status", "notice"}));
    EXPECT_EQ(seen.noticeReason,
              "The printer manager (nuvmanager) is still running: it did not quit when asked to.");
    expectCleanedUp();
}

TEST_F(UpdaterRunTest, MissingPackageShowsTheFailureWithoutInstalling)
{
    const QString missing = downloads + "/absent.deb";
    // The second command line is empty: value(1) then yields an empty string, and the expected log
    // line has "SW file ()" with nothing between the parentheses.
    const std::vector<QStringList> commandLines = {{"2.1.0", missing}, {}};
    for (const QStringList& arguments : commandLines) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        SetUp();
        seen = {};
        EXPECT_EQ(runProgram(arguments, {{Click::Status, "updateButton"}, {Click::Notice, "cancelButton"}}),
                  0);
        const std::string line =
            "[KVDInstaller] ERROR - SW file (" + arguments.value(1).toStdString() + ") does NOT exists!";
        EXPECT_NE(logText().find(line), std::string::npos) << logText();
        // The finder is not reset between the rounds, so zero after the second covers both: the
        // package is checked before the manager is looked for.
        EXPECT_EQ(finder.calls(), 0);
        EXPECT_EQ(seen.contents, (QStringList{"status", "notice"}));
        EXPECT_EQ(seen.noticeReason, arguments.isEmpty()
                                         ? QString("No package file was given.")
                                         : "The package file " + missing + " does not exist.");
        expectCleanedUp();
    }
}

// A language the program carries no catalogue for keeps the English words.
TEST_F(UpdaterRunTest, LanguageWithoutCatalogueShowsEnglishWords)
{
    // Set after SetUp(), which clears all preferences, and before the run that reads it.
    Utils::appSettings()->setValue("Language", "sv");
    Utils::appSettings()->sync();
    EXPECT_EQ(runProgram({"2.1.0", downloads + "/absent.deb"},
                         {{Click::Status, "updateButton"}, {Click::Notice, "cancelButton"}}),
              0);
    EXPECT_EQ(seen.exitText, "Exit");
}

TEST_F(UpdaterRunTest, PackagePathWithBackslashesIsReadWithSlashes)
{
    const QString package = download("suite.deb");
    QString written = package;
    written.replace('/', '\\');
    EXPECT_EQ(runProgram({"2.1.0", written}, {{Click::Status, "updateButton"}}), 0);
    EXPECT_TRUE(updatertest::installedIn(testRoot().root()));
    // Fatal on purpose: front() on an empty list of calls would be undefined.
    ASSERT_EQ(runner.calls().size(), 1U);
    // The package path is the last argument of the command run with administrator rights, and it
    // must carry slashes again although the program was given backslashes.
    EXPECT_EQ(runner.calls().front().back(), package.toStdString());
}

} // namespace
