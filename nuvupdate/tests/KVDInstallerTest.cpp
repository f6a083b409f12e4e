#include "KVDInstaller.h"
#include "MessageBoxDialogWidget.h"
#include "UpdaterTestEnvironment.h"

#include <nuvcommon/FileDownloadInstallDialogWidget.h>
#include <nuvcommon/PrinterUpdateInfos.h>
#include <nuvcommon/Utils.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvtest/UpdaterDoubles.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTextDocument>
#include <QTranslator>

#include <gtest/gtest.h>

#include <utility>

namespace {

class KVDInstallerTest : public ::testing::Test
{
protected:
    std::unique_ptr<KVDInstaller> installer(const QList<QString>& results, const QString& package = {})
    {
        return std::make_unique<KVDInstaller>("2.1.0", package, results, platform);
    }

    nuvtest::NamedProcessFinder finder{"nuvmg-unused"};
    nuvtest::RecordingAppQuitter quitter;
    nuvtest::CountingRestarter restarter;
    nuvtest::PrivateRootAdminRunner runner{testRoot().root()};
    UpdaterPlatform platform{finder, quitter, restarter, runner, "nuvmanager"};
};

TEST_F(KVDInstallerTest, UpdateResultsBecomeSelectedRecordsInArgumentOrder)
{
    const auto updater =
        installer({"Printer A=1:1.0:OK,2:3.0:KO,1:1.1:KO", "Printer B=7:1.0:OK", "Printer A=6:4.0:OK"});
    const QList<PrinterUpdateInfos*>& records = updater->printerUpdates();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0]->getPrinterName(), "Printer A");
    EXPECT_TRUE(records[0]->isSelected());
    // The later part of the same type wins.
    EXPECT_EQ(records[0]->getVersionFW(UPDATE_PRINTER), "1.1");
    EXPECT_FALSE(records[0]->getStatusFW(UPDATE_PRINTER));
    EXPECT_EQ(records[0]->getVersionFW(UPDATE_LCD), "3.0");
    EXPECT_TRUE(records[0]->getFilePathFW(UPDATE_PRINTER).isEmpty());
    EXPECT_EQ(records[1]->getPrinterName(), "Printer A");
    EXPECT_EQ(records[1]->getVersionFW(UPDATE_SCANNER), "4.0");
    EXPECT_TRUE(records[1]->getStatusFW(UPDATE_SCANNER));
}

TEST_F(KVDInstallerTest, ProgressIsShownCentredAtOnceAndTheStatusReplacesIt)
{
    const auto updater = installer({});
    WindowedDialog* dialog = updater->dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->windowFlags() & ~Qt::WindowType_Mask,
              (Qt::BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
    EXPECT_NE(dialog->findChild<FileDownloadInstallDialogWidget*>(), nullptr);
    // An empty package path fails the check: the status, with the suite failed.
    EXPECT_FALSE(updater->checkPrerequisites());
    EXPECT_EQ(dialog->findChild<FileDownloadInstallDialogWidget*>(), nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(updater->installResult(), -1);
}

TEST_F(KVDInstallerTest, LanguageFollowsThePreference)
{
    QSettings* settings = Utils::appSettings();
    settings->setValue("Language", "de");
    settings->sync();
    const auto updater = installer({});
    QTranslator translator;
    updater->init(&translator);
    EXPECT_EQ(updater->currentLanguage(), "de");
    QCoreApplication::processEvents();
    auto* progress = updater->dialog()->findChild<FileDownloadInstallDialogWidget*>();
    ASSERT_NE(progress, nullptr);
    auto* title = progress->findChild<QLabel*>("printerName");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Software-Aktualisierungen");
    // The restart question made now speaks the language too.
    MessageBoxDialogWidget question(true);
    EXPECT_EQ(question.yesButton()->text(), "Ja");
    // Written by another program: read again at the next refresh.
    QSettings other(settings->fileName(), QSettings::IniFormat);
    other.setValue("Language", "en");
    other.sync();
    updater->refreshLanguage();
    EXPECT_EQ(updater->currentLanguage(), "en");
    QCoreApplication::processEvents();
    EXPECT_EQ(title->text(), "Software updates");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    // The right-to-left languages turn the windows round, and back.
    for (const auto& [code, direction] : {std::pair{"ar", Qt::RightToLeft}, std::pair{"fa", Qt::RightToLeft},
                                          std::pair{"en", Qt::LeftToRight}}) {
        other.setValue("Language", code);
        other.sync();
        updater->refreshLanguage();
        EXPECT_EQ(updater->currentLanguage(), code);
        EXPECT_EQ(QGuiApplication::layoutDirection(), direction) << code;
    }
    // The direction's style sheet, set on the way, stays out of the other tests.
    qApp->setStyleSheet(QString());
    QCoreApplication::removeTranslator(&translator);
    settings->remove("Language");
    settings->sync();
}

// An odd remainder rounds toward zero; the screen's own position is not added.
TEST(KVDInstallerCentring, DialogLandsAtTheIntegerMiddleOfTheFirstScreen)
{
    WindowedDialog dialog(nullptr, true, false, false, false);
    dialog.setFixedSize(401, 201);
    KVDInstaller::centerWindowedDLG(&dialog);
    const QSize screen = QGuiApplication::screens().first()->geometry().size();
    EXPECT_EQ(dialog.pos(), QPoint((screen.width() - 401) / 2, (screen.height() - 201) / 2));
    KVDInstaller::centerWindowedDLG(nullptr);
}

TEST(MessageBoxDialogWidget, QuestionHasYesAndNoTheNoticeOnlyExit)
{
    MessageBoxDialogWidget question(true);
    ASSERT_NE(question.yesButton(), nullptr);
    EXPECT_EQ(question.yesButton()->text(), "Yes");
    EXPECT_EQ(question.cancelButton()->text(), "No");
    EXPECT_EQ(question.message(), "To complete Nuvara Velora Suite 2 installation, Setup must restart your "
                                  "computer.\nWould you like to restart now?");
    MessageBoxDialogWidget notice(false);
    EXPECT_EQ(notice.yesButton(), nullptr);
    // A restart does not complete a failed installation: no word of it.
    EXPECT_EQ(notice.message(), "Installation was not completed.");
    int no = 0;
    QObject::connect(&notice, &MessageBoxDialogWidget::onClickNO, [&] { ++no; });
    notice.cancelButton()->click();
    EXPECT_EQ(no, 1);
}

// The notice shows the reason under its message, as given, line for line;
// the restart question has none to show.
TEST(MessageBoxDialogWidget, NoticeShowsTheReason)
{
    const QString reason =
        "dpkg: error processing package nuvara-velora-suite (--install):\n"
        "installed nuvara-velora-suite package post-installation script <b>failed</b> & more";
    MessageBoxDialogWidget notice(false);
    notice.show();
    EXPECT_FALSE(notice.reasonLabel()->isVisible());
    notice.setReason(reason);
    EXPECT_EQ(notice.reason(), reason);
    EXPECT_TRUE(notice.reasonLabel()->isVisible());
    QTextDocument shown;
    shown.setHtml(notice.reasonLabel()->text());
    EXPECT_EQ(shown.toPlainText().replace(QChar::LineSeparator, '\n'), reason);
    notice.setReason({});
    EXPECT_FALSE(notice.reasonLabel()->isVisible());

    MessageBoxDialogWidget question(true);
    question.show();
    question.setReason(reason);
    EXPECT_FALSE(question.reasonLabel()->isVisible());
}

} // namespace
