// The answer to a file dialog, given as the operator gives it, reaches the
// dialog whenever it comes: the dialog's file-name field takes the keyboard
// focus a few milliseconds after the dialog opens.
#include <nuvtest/FileDialogAnswer.h>
#include <nuvtest/ModalWindows.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

class FileDialogAnswerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("profiles")));
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("scans")));
        QFile profile(path(QStringLiteral("profiles/big.icc")));
        ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
        profile.write("acsp");
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

// The dialogs the programs open, each with the path the operator chooses.
struct Dialog
{
    const char* what;
    const char* chosen;
    std::function<QString(const QString& folder)> open;
};

const Dialog kDialogs[] = {
    {"a profile to open", "profiles/big.icc",
     [](const QString& folder) {
         return QFileDialog::getOpenFileName(nullptr, QStringLiteral("Custom profile"), folder,
                                             QStringLiteral("Color Profile (*.icc)"), nullptr,
                                             QFileDialog::ReadOnly);
     }},
    {"a folder", "scans",
     [](const QString& folder) {
         return QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Scans"), folder,
                                                  QFileDialog::ShowDirsOnly |
                                                      QFileDialog::DontResolveSymlinks);
     }},
    {"a report to save", "report.txt",
     [](const QString& folder) {
         return QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save report"), folder,
                                             QStringLiteral("Text (*.txt)"));
     }},
};

TEST_F(FileDialogAnswerTest, TheChosenPathComesBackWheneverTheAnswerComes)
{
    // When the answer comes after the dialog opened: test set-up, not a
    // measure. The last one waits for the name field to hold the focus.
    const struct
    {
        const char* when;
        int afterMs;
        bool onceFocused;
    } moments[] = {{"at once", 0, false},
                   {"after 5 ms", 5, false},
                   {"after 50 ms", 50, false},
                   {"after 200 ms", 200, false},
                   {"once the name field has the focus", 0, true}};
    for (const Dialog& dialog : kDialogs) {
        for (const auto& moment : moments) {
            SCOPED_TRACE(std::string(dialog.what) + ", answered " + moment.when);
            const QString chosen = path(QString::fromLatin1(dialog.chosen));
            bool answered = false;
            nuvtest::answerModalWindow<QFileDialog>([&](QFileDialog& shown) {
                answered = true;
                if (moment.afterMs > 0) {
                    QTest::qWait(moment.afterMs);
                }
                if (moment.onceFocused) {
                    auto* field = shown.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    ASSERT_NE(field, nullptr);
                    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 30000));
                }
                nuvtest::answerFileDialogNow(shown, chosen);
            });
            EXPECT_EQ(dialog.open(dir_.path()).toStdString(), chosen.toStdString());
            EXPECT_TRUE(answered);
        }
    }
}

// What the dialog showed is kept as it opened, before the answer moved it to
// the chosen file's folder; a cancel gives an empty path.
TEST_F(FileDialogAnswerTest, WhatTheDialogShowedAndACancel)
{
    const QString chosen = path(QStringLiteral("profiles/big.icc"));
    nuvtest::FileDialogSeen seen;
    nuvtest::answerFileDialog(chosen, &seen);
    EXPECT_EQ(kDialogs[0].open(dir_.path()).toStdString(), chosen.toStdString());
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.title, "Custom profile");
    EXPECT_EQ(seen.folder, QDir(dir_.path()).absolutePath());
    EXPECT_EQ(seen.filters, QStringList{"Color Profile (*.icc)"});
    EXPECT_TRUE(seen.options.testFlag(QFileDialog::ReadOnly));

    for (const Dialog& dialog : kDialogs) {
        SCOPED_TRACE(dialog.what);
        nuvtest::FileDialogSeen cancelled;
        nuvtest::answerFileDialog(QString(), &cancelled);
        EXPECT_EQ(dialog.open(dir_.path()).toStdString(), "");
        EXPECT_TRUE(cancelled.opened);
    }
}

} // namespace
