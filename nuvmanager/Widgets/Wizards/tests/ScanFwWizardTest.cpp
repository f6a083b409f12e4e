// The scanner firmware update wizard on real device handlers of the
// emulated printer with the scanner double fitted: its pages and texts, the
// scanner's current version in the message, the file choice and an update
// that the scanner takes or refuses; a printer that cannot take the update
// command never opens a progress.
#include "EmulatedPrinters.h"
#include "ScanFwUpdateWizard.h"
#include "WizardKit.h"
#include "WizardManager.h"

#include <nuvcommon/PathManager.h>

#include <nuvtest/FileDialogAnswer.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/ScannerDouble.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ScanFwWizardTest : public hometest::EmulatedPrinters
{
protected:
    void SetUp() override
    {
        EmulatedPrinters::SetUp();
        // The update copies the file next to the manager's preferences.
        ASSERT_TRUE(QDir().mkpath(
            QString::fromStdString(PathManager::getPathOfFolderEntity(PathManager::NUVMANAGER_SETTING))));
        ASSERT_TRUE(printer().raiseFlag("CFG_SCANNER"));
        scanner_.script().setFirmwareVersion("NUV SCN 1.2");
    }

    QString fileOf(const QByteArray& bytes)
    {
        const QString path = dir_.filePath(QStringLiteral("scanner-%1.bin").arg(++files_));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static ScanFwUpdateStep* fileStep(ScanFwUpdateWizard& wizard)
    {
        return static_cast<ScanFwUpdateStep*>(wizard.pages().at(1));
    }

    static QString messageOf(const GenericWizardStep& step)
    {
        for (QLabel* label : step.messageArea()->findChildren<QLabel*>("wizardMessageLabel")) {
            if (!label->isHidden()) {
                return label->text();
            }
        }
        return {};
    }

    // The wizard on its file step, the scanner's version read.
    void openFileStep(ScanFwUpdateWizard& wizard)
    {
        wizard.reinitWizard();
        ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
        wizard.onNextPressed();
        ASSERT_EQ(wizard.currentPage(), fileStep(wizard));
        ASSERT_TRUE(waitFor([&] { return fileStep(wizard)->currentVersion() == "1.2"; }));
    }

    // The handler's pauses between its first reads pass at once: the update
    // does not wait behind them in real time.
    nuvtest::ManualClock clock_;
    nuvtest::ScannerDouble scanner_;
    QTemporaryDir dir_;
    int files_ = 0;
    nuvtest::FileDialogSeen seen_;
};

TEST_F(ScanFwWizardTest, PagesTextsAndTheScannerVersion)
{
    ScanFwUpdateWizard wizard(handlerOf(hometest::kCorvel2));
    EXPECT_EQ(wizard.getWizardName(), "ScanFwUpdateWizard");
    EXPECT_EQ(wizard.titleLabel()->text(), "Scanner firmware update wizard");
    EXPECT_EQ(wizard.subtitleLabel()->text(),
              "This wizard will assist you step by step to update the scanner firmware");
    ASSERT_EQ(wizard.pages().size(), 2);
    EXPECT_EQ(wizard.pages().at(0)->titleLabel()->text(), "Preparing the printer");
    ScanFwUpdateStep* step = fileStep(wizard);
    EXPECT_EQ(step->titleLabel()->text(), "Update firmware");
    EXPECT_EQ(step->fileFilter(), "Firmware files (*.bin)");
    // Before the first answer the message ends after its two blanks.
    EXPECT_EQ(messageOf(*step), "Your current version:  ");
    EXPECT_EQ(step->messageType(), GenericWizardStep::WarningMessage);

    openFileStep(wizard);
    EXPECT_EQ(messageOf(*step), "Your current version:  1.2");
    // The status that enabled Next (printer on) reached this step too: no
    // file, no Update.
    EXPECT_FALSE(step->updateButton()->isEnabled());
    EXPECT_TRUE(step->fileLine()->isReadOnly());
}

// Browse offers the ".bin" files; a chosen file enables Update, a cancelled
// dialog keeps the choice and a path naming no file is not taken.
TEST_F(ScanFwWizardTest, TheFileComesFromBrowse)
{
    ScanFwUpdateWizard wizard(handlerOf(hometest::kCorvel2));
    openFileStep(wizard);
    ScanFwUpdateStep* step = fileStep(wizard);
    const QString path = fileOf("scanner firmware");
    nuvtest::answerFileDialog(path, &seen_);
    step->browseButton()->click();
    EXPECT_EQ(seen_.filters, QStringList{"Firmware files (*.bin)"});
    EXPECT_EQ(step->chosenPath(), path);
    EXPECT_EQ(step->fileLine()->text(), path);
    EXPECT_TRUE(step->updateButton()->isEnabled());

    nuvtest::answerFileDialog(QString());
    step->browseButton()->click();
    EXPECT_EQ(step->chosenPath(), path);
    EXPECT_EQ(step->fileLine()->text(), path);
    EXPECT_TRUE(step->updateButton()->isEnabled());

    step->browseTextChanged(dir_.filePath("missing.bin"));
    EXPECT_EQ(step->fileLine()->text(), path);
}

// The scanner takes the file (completion and Finish) or refuses it (the
// file area stays for another try); the progress closes either way.
TEST_F(ScanFwWizardTest, UpdateOutcomeFollowsTheScanner)
{
    for (bool accepted : {true, false}) {
        SCOPED_TRACE(accepted);
        scanner_.script().setFirmwareUpdateResult(accepted);
        const std::size_t before = scanner_.script().firmwareUpdates().size();
        ScanFwUpdateWizard wizard(handlerOf(hometest::kCorvel2));
        openFileStep(wizard);
        ScanFwUpdateStep* step = fileStep(wizard);
        const QByteArray firmware = accepted ? "new scanner firmware" : "refused scanner firmware";
        step->browseTextChanged(fileOf(firmware));
        ASSERT_TRUE(step->updateButton()->isEnabled());
        EXPECT_FALSE(wizard.finishButton()->isEnabled());

        step->updateButton()->click();
        EXPECT_NE(step->progressDialog(), nullptr);
        ASSERT_TRUE(waitFor([&] { return step->progressDialog() == nullptr; }));
        const auto updates = scanner_.script().firmwareUpdates();
        ASSERT_EQ(updates.size(), before + 1);
        EXPECT_EQ(QByteArray::fromStdString(updates.back().bytes), firmware);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(updates.back().path))) << "the copy is gone";
        EXPECT_TRUE(QFile::exists(step->chosenPath())) << "the operator's file stays";
        EXPECT_EQ(step->fileArea()->isHidden(), accepted);
        EXPECT_EQ(step->completionArea()->isHidden(), !accepted);
        EXPECT_EQ(wizard.finishButton()->isEnabled(), accepted);
        EXPECT_EQ(wizard.exitButton()->isHidden(), accepted);
        if (accepted) {
            EXPECT_EQ(step->completionLabel()->text(), "Scanner firmware successfully updated");
        }
        // Entering the step again shows the file area with the file kept.
        wizard.onBackPressed();
        wizard.onNextPressed();
        EXPECT_FALSE(step->fileArea()->isHidden());
        EXPECT_TRUE(step->completionArea()->isHidden());
        EXPECT_EQ(step->fileLine()->text(), step->chosenPath());
        releaseHandlers();
    }
}

// A printer whose handlers cannot take the scanner update (the Holma has
// no scanner command) keeps Update disabled and opens no progress that
// nothing would close.
TEST_F(ScanFwWizardTest, PrinterWithoutTheCommandOpensNoProgress)
{
    ScanFwUpdateWizard wizard(handlerOf(hometest::kHolma));
    wizard.reinitWizard();
    ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
    wizard.onNextPressed();
    ScanFwUpdateStep* step = fileStep(wizard);
    step->browseTextChanged(fileOf("scanner firmware"));
    EXPECT_EQ(step->fileLine()->text(), step->chosenPath());
    EXPECT_FALSE(step->updateButton()->isEnabled());
    step->updateFW();
    EXPECT_EQ(step->progressDialog(), nullptr);
    EXPECT_TRUE(scanner_.script().firmwareUpdates().empty());
}

TEST_F(ScanFwWizardTest, TheWizardAreaBuildsItForItsType)
{
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    WizardManager area;
    area.addNewDeviceWidget(handler);
    area.activateWizard(WizardManager::ScannerFirmwareUpdate);
    EXPECT_NE(qobject_cast<ScanFwUpdateWizard*>(
                  area.wizardOf(handler.getDeviceName(), WizardManager::ScannerFirmwareUpdate)),
              nullptr);
}

} // namespace
