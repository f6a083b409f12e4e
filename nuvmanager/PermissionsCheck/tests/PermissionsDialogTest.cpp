// The permissions window offscreen with QTest: its action runs the pkexec
// double of testing/permissions (first on PATH) in a private root, and the
// window shows each outcome; while the command runs the window neither
// closes nor starts it twice. And the catalogues: every text of every state
// is translated in each language, with the same placeholders.

#include "PermissionsDialog.h"
#include "PermissionsCheck.h"
#include "PermissionsTranslation.h"

#include <nuvtest/Files.h>
#include <nuvtest/ModalWindows.h>
#include <nuvtest/TestRoot.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using State = PermissionsCheck::State;

class PermissionsDialogTest : public ::testing::Test
{
protected:
    PermissionsDialogTest()
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        app_ = std::make_unique<QApplication>(argc_, argv_);
        nuvtest::guardModalWindows();
        previousPath_ = qgetenv("PATH");
        qputenv("PATH", QByteArray(NUVTEST_PKEXEC_FOLDER) + ":" + previousPath_);
    }
    ~PermissionsDialogTest() override { qputenv("PATH", previousPath_); }

    // A user outside the group, with the double as pkexec.
    static PermissionsCheck::Facts outside()
    {
        PermissionsCheck::Facts facts;
        facts.groupExists = true;
        facts.user = QStringLiteral("nuvtest-user");
        facts.uid = 4242;
        facts.pkexec = PermissionsCheck::findProgram("pkexec", qEnvironmentVariable("PATH"));
        return facts;
    }

    std::string calls() const
    {
        const std::string path = root_.real("/pkexec-calls");
        return fs::exists(path) ? nuvtest::readFile(path) : std::string();
    }
    void setStatus(int status)
    {
        nuvtest::writeFile(root_.real("/pkexec-status"), std::to_string(status) + "\n");
    }

    static QLabel* label(const PermissionsDialog& dialog, const QString& text)
    {
        for (QLabel* found : dialog.findChildren<QLabel*>()) {
            if (found->text() == text) {
                return found;
            }
        }
        return nullptr;
    }

    nuvtest::TestRoot root_{"nuvpermissions-dialog"};

private:
    static inline int argc_ = 1;
    static inline char name_[] = "permissions_check_tests";
    static inline char* argv_[] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
    QByteArray previousPath_;
};

} // namespace

// The action runs pkexec once with adduser, the user and the group as its
// arguments; the window then shows the outcome, and offers the action again
// only where it may still help.
TEST_F(PermissionsDialogTest, ActionRunsPkexecAndShowsTheOutcome)
{
    ASSERT_FALSE(outside().pkexec.isEmpty()) << NUVTEST_PKEXEC_FOLDER;
    struct Case
    {
        int status;
        State state;
        const char* message;
        bool addShown;
        bool byHand;
    };
    const Case cases[] = {
        {0, State::Added, "The user nuvtest-user is now in the group _nuvara.", false, false},
        {126, State::Refused,
         "The user nuvtest-user was not added to the group _nuvara: the administrator rights were not "
         "granted.",
         true, false},
        {3, State::AddFailed,
         "The user nuvtest-user was not added to the group _nuvara: the command ended with the code 3.", true,
         true},
    };
    for (const Case& c : cases) {
        fs::remove(root_.real("/pkexec-calls"));
        setStatus(c.status);
        PermissionsDialog dialog{PermissionsCheck(outside())};
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ASSERT_TRUE(dialog.addButton()->isVisible());
        EXPECT_EQ(dialog.addButton()->text().toStdString(), "Add me to the group");
        QSignalSpy finished(&dialog, &PermissionsDialog::addFinished);
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
        ASSERT_TRUE(finished.count() == 1 || finished.wait(30000)) << c.status;
        EXPECT_EQ(calls(), "[/usr/sbin/adduser][nuvtest-user][_nuvara]\n") << c.status;
        EXPECT_EQ(dialog.check().state(), c.state) << c.status;
        EXPECT_NE(label(dialog, c.message), nullptr) << c.status;
        EXPECT_EQ(dialog.addButton()->isVisible(), c.addShown) << c.status;
        EXPECT_TRUE(dialog.closeButton()->isEnabled()) << c.status;
        EXPECT_EQ(label(dialog, "An administrator can add the user with this command, run as root:\n"
                                "/usr/sbin/adduser nuvtest-user _nuvara") != nullptr,
                  c.byHand)
            << c.status;
        EXPECT_EQ(dialog.check().exitCode(), 1) << c.status;
    }
}

// While pkexec waits for the password: the action and the close button are
// disabled, neither closing the window nor Escape ends it, and a second
// click starts nothing; the answer then shows, and the window closes.
TEST_F(PermissionsDialogTest, NothingCutsTheCommandOff)
{
    nuvtest::writeFile(root_.real("/pkexec-hold"), "");
    PermissionsDialog dialog{PermissionsCheck(outside())};
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy finished(&dialog, &PermissionsDialog::addFinished);
    QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !calls().empty(); }, 30000));
    EXPECT_EQ(dialog.check().state(), State::Adding);
    EXPECT_FALSE(dialog.addButton()->isEnabled());
    EXPECT_FALSE(dialog.closeButton()->isEnabled());
    EXPECT_NE(label(dialog, "Adding the user nuvtest-user to the group _nuvara: answer the request for an "
                            "administrator's password."),
              nullptr);
    QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
    dialog.close();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(finished.count(), 0);

    fs::remove(root_.real("/pkexec-hold"));
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(dialog.check().state(), State::Added);
    EXPECT_EQ(calls(), "[/usr/sbin/adduser][nuvtest-user][_nuvara]\n");
    QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

// Without pkexec the window offers no action and shows the command an
// administrator runs; a pkexec that went after the check fails to start and
// says so.
TEST_F(PermissionsDialogTest, WithoutPkexec)
{
    PermissionsCheck::Facts none = outside();
    none.pkexec.clear();
    PermissionsDialog without{PermissionsCheck(none)};
    without.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&without));
    EXPECT_FALSE(without.addButton()->isVisible());
    EXPECT_NE(label(without, "An administrator can add the user with this command, run as root:\n"
                             "/usr/sbin/adduser nuvtest-user _nuvara"),
              nullptr);

    PermissionsCheck::Facts gone = outside();
    gone.pkexec = QString::fromStdString(root_.real("/no-such-folder/pkexec"));
    PermissionsDialog dialog{PermissionsCheck(gone)};
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy finished(&dialog, &PermissionsDialog::addFinished);
    QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
    ASSERT_TRUE(finished.count() == 1 || finished.wait(30000));
    EXPECT_EQ(dialog.check().state(), State::AddFailed);
    EXPECT_NE(label(dialog, "The user nuvtest-user was not added to the group _nuvara: the command could not "
                            "be started."),
              nullptr);
    EXPECT_TRUE(dialog.closeButton()->isEnabled());
    EXPECT_EQ(calls(), "");
}

// Each catalogue of translations/ translates every text of every state
// (nothing shows in English, or as the source, under it) and keeps the
// placeholders; the window follows a change of language.
TEST_F(PermissionsDialogTest, EveryTextIsTranslated)
{
    // Every state and outcome, each text it shows.
    const auto allTexts = [this] {
        std::vector<QString> texts{PermissionsCheck::addButtonText(), PermissionsCheck::closeButtonText()};
        std::vector<PermissionsCheck> checks;
        PermissionsCheck::Facts facts = outside();
        checks.emplace_back(facts);
        facts.pkexec.clear();
        checks.emplace_back(facts);
        facts = outside();
        facts.listed = true;
        checks.emplace_back(facts);
        facts.groupExists = false;
        checks.emplace_back(facts);
        facts = outside();
        facts.user.clear();
        checks.emplace_back(facts);
        facts = outside();
        facts.processHasGroup = true;
        checks.emplace_back(facts);
        for (const int status : {-2, -1, 0, 126, 3}) {
            PermissionsCheck check(outside());
            check.addStarted();
            if (status == -1) {
                check.addNotStarted();
            } else if (status >= 0) {
                check.addEnded(status, false);
            }
            checks.push_back(check);
        }
        PermissionsCheck killed(outside());
        killed.addStarted();
        killed.addEnded(9, true);
        checks.push_back(killed);
        for (const PermissionsCheck& check : checks) {
            for (const QString& text : {check.heading(), check.message(), check.nextStep(),
                                        check.commandHelp(), check.consoleText()}) {
                if (!text.isEmpty()) {
                    texts.push_back(text);
                }
            }
        }
        return texts;
    };
    const std::vector<QString> english = allTexts();
    const QStringList languages = QDir(PERMISSIONS_CHECK_TRANSLATIONS)
                                      .entryList({"permissions_check_*.ts"}, QDir::Files)
                                      .replaceInStrings(QRegularExpression("^permissions_check_|\\.ts$"), "");
    ASSERT_GE(languages.size(), 2);
    for (const QString& language : languages) {
        const PermissionsTranslation translation(language);
        ASSERT_TRUE(translation.loaded()) << language.toStdString();
        const std::vector<QString> translated = allTexts();
        ASSERT_EQ(translated.size(), english.size());
        for (std::size_t i = 0; i < english.size(); ++i) {
            // The user's name, the group and the command lines are the same in
            // every language.
            for (const char* word : {"nuvtest-user", "_nuvara", "/usr/sbin/adduser nuvtest-user _nuvara"}) {
                EXPECT_EQ(english[i].contains(word), translated[i].contains(word))
                    << language.toStdString() << ": " << translated[i].toStdString();
            }
            if (language != "en") {
                EXPECT_NE(translated[i], english[i]) << language.toStdString() << " lacks a translation";
            } else {
                EXPECT_EQ(translated[i], english[i]);
            }
        }
    }

    PermissionsDialog dialog{PermissionsCheck(outside())};
    dialog.show();
    const auto buttonReads = [&](const char* text) {
        return QTest::qWaitFor([&] { return dialog.addButton()->text() == QString::fromUtf8(text); }, 30000);
    };
    {
        const PermissionsTranslation german("de");
        EXPECT_TRUE(buttonReads("Mich zur Gruppe hinzufügen")) << dialog.addButton()->text().toStdString();
    }
    EXPECT_TRUE(buttonReads("Add me to the group")) << dialog.addButton()->text().toStdString();
}
